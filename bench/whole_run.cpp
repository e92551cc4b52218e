// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// A whole test through real clicks: "Начать", then an option and "Дальше" for
// each of the thirty statements, until the result is painted. After each click
// the pending events run, and with them the paints that the click asked for,
// as the event loop would run them.

#include "support/window_driver.h"

#include "ui/main_window.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int StatementCount = 30;

void WholeRun(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto driver = std::make_unique<WindowDriver>();
        driver->Show();
        QCoreApplication::processEvents();
        state.ResumeTiming();

        driver->ClickButton();
        QCoreApplication::processEvents();
        for (int statement = 1; statement <= StatementCount; ++statement) {
            driver->ClickAnswer(1 + statement % 5);
            QCoreApplication::processEvents();
            // The last press paints the result before it returns.
            driver->ClickButton();
            QCoreApplication::processEvents();
        }

        state.PauseTiming();
        if (!driver->Form().IsResultShown())
            state.SkipWithError("the run did not reach the result");
        driver.reset();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(WholeRun)->Unit(benchmark::kMillisecond);
