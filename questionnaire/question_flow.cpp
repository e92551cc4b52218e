// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The test's flow: "Начать" starts it, each "Дальше" scores the answer on screen
// and shows the next statement, the thirtieth shows the result.

#include "questionnaire/question_flow.h"

#include "questionnaire/scoring.h"
#include "questionnaire/test_content.h"
#include "ui/main_window.h"

#include "platform/button.h"
#include "platform/control_group.h"
#include "platform/exception.h"
#include "platform/label.h"
#include "platform/progress_bar.h"
#include "platform/radio_button.h"

#include <algorithm>
#include <string>

std::int32_t QuestionNo = 0;
std::int32_t Score = 0;

namespace {

constexpr int ResultQuestionNo = QuestionCount + 1;
const String StatementIndent(8, ' ');
const String RemainingQuestionsText = "Осталось вопросов:";
// Why Tab and Enter do nothing while no answer is chosen, for a screen reader.
const String ChooseAnAnswerFirstText = "Кнопка Дальше недоступна, пока не выбран ответ. "
                                       "Ответ выбирают стрелками или цифрой от " +
                                       std::to_string(LowestAnswer) + " до " +
                                       std::to_string(HighestAnswer) + ".";

bool IsAsking() {
    return QuestionNo >= 1 && QuestionNo <= QuestionCount;
}

} // namespace

String StatementCaption(int questionNo) {
    return StatementIndent + LoadStatement(questionNo);
}

String RemainingQuestionsCaption(int left) {
    return RemainingQuestionsText + std::to_string(left);
}

void TForm1::RadioButton5Click(TObject*) {
    Button1->SetEnabled(true);
    if (OptionTellingWhy) {
        DescribeOptionKey(OptionTellingWhy);
        OptionTellingWhy = nullptr;
    }
}

void TForm1::Button1Click(TObject*) {
    if (QuestionNo == 0) {
        Score = BaseScore;
        Button1->SetCaption("Дальше");
        for (TRadioButton* option : AnswerOptions())
            option->SetEnabled(true);
        Label2->SetAlignment(taRightJustify);
        // The intro is gone; the options' group names each statement.
        SetAccessibleDescription("");
    } else {
        int answerValue = 0;
        for (int value = LowestAnswer; value <= HighestAnswer; ++value)
            if (OptionOfValue(value)->Checked())
                answerValue = value;
        const char keyCharacter = KeyCharacter(LoadScoringKey(), QuestionNo);
        if (keyCharacter == '\0')
            throw Exception("Ответ на вопрос " + std::to_string(QuestionNo) +
                            " не удалось засчитать: для него нет ключа. "
                            "Программа продолжает работу.");
        Score += ScoreChange(keyCharacter, answerValue);
    }

    ++QuestionNo;
    if (QuestionNo == ResultQuestionNo) {
        ShowResult(Score);
        return;
    }

    for (TRadioButton* option : AnswerOptions())
        option->SetChecked(false);
    ProgressBar1->SetPosition(QuestionNo);
    const String statement = LoadStatement(QuestionNo);
    const String remaining = RemainingQuestionsCaption(QuestionCount - QuestionNo);
    Label1->SetCaption(StatementIndent + statement);
    Label2->SetCaption(remaining);
    // A screen reader says the group's name as the focus comes into it.
    AnswerGroup->SetAccessibleName(statement + " " + remaining);
    // The next answer is chosen among the options. The focus goes there
    // straight from the button, so that a screen reader hears the new
    // statement with the group's name and nothing in between.
    RadioButton5->SetFocus();
    Button1->SetEnabled(false);
}

void TForm1::FormKeyPress(TObject*, char32_t& Key) {
    // While a statement is on screen, the digits choose the option of that value.
    if (!IsAsking() || Key < U'0' + LowestAnswer || Key > U'0' + HighestAnswer)
        return;
    TRadioButton* option = OptionOfValue(static_cast<int>(Key - U'0'));
    option->SetChecked(true);
    option->SetFocus();
    Key = U'\0';
}

void TForm1::FormKeyDown(TObject*, TVirtualKey Key) {
    // Tab and Enter look for "Дальше", which waits for an answer; nothing
    // moves on the screen, so the focused option tells a screen reader why.
    if (!IsAsking() || Button1->Enabled() || (Key != vkTab && Key != vkReturn))
        return;
    const std::array<TRadioButton*, 5> options = AnswerOptions();
    const auto focused = std::find(options.begin(), options.end(), ActiveControl());
    if (focused == options.end())
        return;
    if (OptionTellingWhy != *focused) {
        if (OptionTellingWhy)
            DescribeOptionKey(OptionTellingWhy);
        OptionTellingWhy = *focused;
        OptionTellingWhy->SetAccessibleDescription(ChooseAnAnswerFirstText);
    }
    OptionTellingWhy->AnnounceDescription();
}
