// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The result screen's paint handler alone, drawing into an image of the
// window's size as it would into the window.

#include "support/window_driver.h"

#include "platform/canvas.h"
#include "platform/qt/canvas_driver.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <benchmark/benchmark.h>

namespace {

void ResultPaint(benchmark::State& state) {
    WindowDriver driver;
    driver.Show();
    driver.TakeTestScoring(static_cast<int>(state.range(0)));
    QWidget* window = driver.Window();
    QImage surface(window->size(), QImage::Format_RGB32);
    surface.fill(window->palette().color(QPalette::Window));
    QPainter painter(&surface);
    auto& canvas = static_cast<QtCanvasDriver&>(driver.Form().Canvas()->Driver());
    canvas.Painter = &painter;
    for (auto _ : state)
        driver.Form().FormPaint(nullptr);
    canvas.Painter = nullptr;
}

} // namespace

// The scores of the reference pictures: the marker at either end and in the middle.
BENCHMARK(ResultPaint)->Arg(0)->Arg(60)->Arg(120)->Unit(benchmark::kMicrosecond);
