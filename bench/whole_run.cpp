// A whole test through real clicks: "Начать", then an option and "Дальше" for
// each of the thirty statements, every screen painted, until the result is.

#include "support/window_driver.h"

#include "ui/main_window.h"

#include <QCoreApplication>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void WholeRun(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto driver = std::make_unique<WindowDriver>();
        driver->Show();
        state.ResumeTiming();

        driver->ClickButton();
        driver->Window()->repaint();
        QCoreApplication::processEvents();
        for (int statement = 1; statement <= 30; ++statement) {
            driver->ClickAnswer(1 + statement % 5);
            driver->ClickButton();
            // The last press paints the result itself.
            if (statement < 30)
                driver->Window()->repaint();
            QCoreApplication::processEvents();
        }
        if (!driver->Form().IsResultShown())
            state.SkipWithError("the run did not reach the result");

        state.PauseTiming();
        driver.reset();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(WholeRun)->Unit(benchmark::kMillisecond);
