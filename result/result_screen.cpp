// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The switch from the last statement to the result screen.

#include "result/legend.h"
#include "ui/main_window.h"

#include "platform/button.h"
#include "platform/label.h"
#include "platform/progress_bar.h"
#include "platform/radio_button.h"

#include <initializer_list>
#include <string>

void TForm1::ShowResult(int score) {
    for (TControl* control :
         std::initializer_list<TControl*>{RadioButton5, RadioButton4, RadioButton3, RadioButton2,
                                          RadioButton1, Button1, Label2, ProgressBar1})
        control->SetVisible(false);
    // The hidden label carries the score to every later paint.
    Label1->SetCaption(std::to_string(score));
    Label1->SetVisible(false);
    // The picture says nothing to a screen reader; the window's description does.
    SetAccessibleDescription(ResultSummary(score));
    ResultShown = true;
    Repaint();
}
