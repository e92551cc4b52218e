// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's one window: the intro, the thirty statements and the result
// are three screens of it. Its parts live with the screen they serve:
// - ui/main_window.cpp: the controls, placed from ui/main_window_layout.cpp;
// - questionnaire/question_flow.cpp: Button1Click, RadioButton5Click and
//   FormKeyPress and FormKeyDown, which take the test and keep the score;
// - result/result_screen.cpp: ShowResult, the switch to the result screen;
// - result/result_paint.cpp: FormPaint, which draws the result.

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
    void FormKeyPress(TObject* Sender, char32_t& Key);
    void FormKeyDown(TObject* Sender, TVirtualKey Key);

    bool IsResultShown() const { return ResultShown; }

private:
    // The answer options from the top of the window down, strongest agreement first.
    std::array<TRadioButton*, 5> AnswerOptions() const;
    // The option that answers with the value, 1 to 5.
    TRadioButton* OptionOfValue(int value) const;
    // Gives the option its place among the five for a screen reader to read.
    void DescribeOptionKey(TRadioButton* option) const;
    void ShowResult(int score);

    bool ResultShown = false;
    // The option that told a screen reader why "Дальше" waits, until an answer
    // is chosen.
    TRadioButton* OptionTellingWhy = nullptr;
    // The result's band, drawn on the first paint of the result and copied after.
    TBitmap BandPicture;
};

extern TForm1* Form1;
