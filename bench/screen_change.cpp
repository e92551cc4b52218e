// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// One screen change as a person makes it: the press of "Дальше" until the
// window shows the next statement.

#include "support/window_driver.h"

#include "questionnaire/question_flow.h"

#include <QCoreApplication>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The last statement's "Дальше" leads to the result, not to a statement.
constexpr int LastStatementBeforeResult = 29;

void ScreenChange(benchmark::State& state) {
    std::unique_ptr<WindowDriver> driver;
    for (auto _ : state) {
        state.PauseTiming();
        if (!driver || QuestionNo > LastStatementBeforeResult) {
            driver.reset();
            driver = std::make_unique<WindowDriver>();
            driver->Show();
            driver->ClickButton();
        }
        driver->ClickAnswer(3);
        // What the option's click left to do happens before the press.
        driver->Window()->repaint();
        QCoreApplication::processEvents();
        state.ResumeTiming();

        driver->ClickButton();
        // Paints the window and its controls now, as the next event loop turn would.
        driver->Window()->repaint();
    }
}

} // namespace

BENCHMARK(ScreenChange)->Unit(benchmark::kMicrosecond);
