// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drives the main window in tests as a person would: mouse clicks on the
// real widgets, pixels read back from the painted window.

#include "ui/main_window.h"

#include <QImage>
#include <QString>

#include <QSize>

#include <memory>
#include <string_view>

class QWidget;
class TControl;

// "+" where agreeing shows self-assurance; the n-th character is statement n's.
inline constexpr std::string_view ExpectedScoringKey = "--+--+++-+-------+-+++--+-+++-";

// The program's UTF-8 text, for comparing and printing in tests.
inline QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// A fresh window on a fresh test: program-wide state back at its start.
class WindowDriver {
public:
    WindowDriver();
    ~WindowDriver();

    TForm1& Form() { return *form_; }
    QWidget* Window() const;
    static QWidget* Widget(const TControl* control);
    // The client size the window is laid out for.
    static QSize DesignedSize();

    void Show();
    void ClickButton();
    // 5 for "очень характерно для меня" down to 1 for "описание совсем не верно".
    void ClickAnswer(int answerValue);
    TRadioButton* Option(int answerValue) const;
    // "Начать", then one answer per statement; returns the final score.
    int TakeTest(const int (&answers)[30]);
    // Takes the whole test with answers that end at the score.
    void TakeTestScoring(int score);
    // Renders the window afresh.
    QImage Grab() const;
    // What the window last put on the screen, without painting it again.
    QImage Screen() const;

private:
    std::unique_ptr<TForm1> form_;
};
