// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole test taken through the window's own handlers, every statement
// answered with the same option: the result screen with a score known in
// advance, for the tests and benchmarks that start from it.

#include "questionnaire/test_content.h"
#include "ui/main_window.h"

#include "platform/radio_button.h"

// Makes the form the program's window and answers all the statements.
inline void AnswerEveryStatement(TForm1& form, TRadioButton* TForm1::*option) {
    Form1 = &form;
    form.Button1Click(nullptr);
    for (int questionNo = 1; questionNo <= QuestionCount; ++questionNo) {
        (form.*option)->SetChecked(true);
        form.Button1Click(nullptr);
    }
}
