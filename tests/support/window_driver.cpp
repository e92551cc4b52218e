// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/window_driver.h"

#include "questionnaire/question_flow.h"
#include "ui/main_window_layout.h"

#include "platform/button.h"
#include "platform/qt/form_widget.h"
#include "platform/radio_button.h"

#include <QScreen>
#include <QTest>

#include <QWidget>
#include <algorithm>

WindowDriver::WindowDriver() {
    QuestionNo = 0;
    Score = 0;
    form_ = std::make_unique<TForm1>(nullptr);
    Form1 = form_.get();
}

WindowDriver::~WindowDriver() {
    if (Form1 == form_.get())
        Form1 = nullptr;
    form_.reset();
}

QWidget* WindowDriver::Window() const {
    return NativeForm(*form_);
}
QWidget* WindowDriver::Widget(const TControl* control) {
    return NativeWidget(*control);
}

void WindowDriver::Show() {
    form_->Show();
    if (!QTest::qWaitForWindowExposed(Window()))
        qFatal("The window was never shown.");
}

void WindowDriver::ClickButton() {
    QTest::mouseClick(Widget(form_->Button1), Qt::LeftButton);
}

TRadioButton* WindowDriver::Option(int answerValue) const {
    TRadioButton* const options[] = {form_->RadioButton1, form_->RadioButton2, form_->RadioButton3,
                                     form_->RadioButton4, form_->RadioButton5};
    return options[answerValue - 1];
}

void WindowDriver::ClickAnswer(int answerValue) {
    QWidget* option = Widget(Option(answerValue));
    // The round mark sits at the left of the option.
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
}

int WindowDriver::TakeTest(const int (&answers)[30]) {
    ClickButton();
    for (int answer : answers) {
        ClickAnswer(answer);
        ClickButton();
    }
    return Score;
}

void WindowDriver::TakeTestScoring(int score) {
    // Start from the lowest score, every answer as diffident as it can be, then
    // move answers towards assurance, up to four points each, until the score is met.
    int raise[30] = {};
    int missing = score;
    for (int& points : raise) {
        points = std::min(4, missing);
        missing -= points;
    }
    int answers[30];
    for (int i = 0; i < 30; ++i)
        answers[i] = ExpectedScoringKey[i] == '+' ? 1 + raise[i] : 5 - raise[i];
    TakeTest(answers);
}

QImage WindowDriver::Grab() const {
    return Window()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage WindowDriver::Screen() const {
    QWidget* window = Window();
    return window->screen()
        ->grabWindow(window->winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QSize WindowDriver::DesignedSize() {
    // The design's client area, as the program's layout table has it; the
    // reference pictures of the result, kept apart, hold it too.
    return QSize(MainWindowLayout.ClientWidth, MainWindowLayout.ClientHeight);
}
