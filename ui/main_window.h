// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's one window: the intro, the thirty statements and the result
// are three screens of it.

#include "platform/bitmap.h"
#include "platform/form.h"

#include <array>

class TButton;
class TControlGroup;
class TLabel;
class TProgressBar;
class TRadioButton;

class TForm1 : public TForm {
public:
    TLabel* Label1 = nullptr;
    TRadioButton* RadioButton1 = nullptr;
    TRadioButton* RadioButton2 = nullptr;
    TRadioButton* RadioButton3 = nullptr;
    TRadioButton* RadioButton4 = nullptr;
    TRadioButton* RadioButton5 = nullptr;
    TButton* Button1 = nullptr;
    TLabel* Label2 = nullptr;
    TProgressBar* ProgressBar1 = nullptr;
    // The five options as one group to a screen reader, named by the statement.
    TControlGroup* AnswerGroup = nullptr;

    explicit TForm1(TComponent* Owner);

    void Button1Click(TObject* Sender);
    void RadioButton5Click(TObject* Sender);
    void FormPaint(TObject* Sender);
    void FormKeyPress(TObject* Sender, char& Key);

    bool IsResultShown() const { return ResultShown; }

private:
    // The answer options from the top of the window down, strongest agreement first.
    std::array<TRadioButton*, 5> AnswerOptions() const;
    void ShowResult(int score);

    bool ResultShown = false;
    // The result's band, drawn on the first paint of the result and copied after.
    TBitmap BandPicture;
};

extern TForm1* Form1;
