// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The result screen's paint handler under GDI, per call: the window driven
// to its result by its own handlers, then painted into a window-sized bitmap
// as it would be into the window. Medians of five runs of 2,000 paints.

#include "ui/main_window.h"

#include "platform/application.h"
#include "platform/canvas.h"
#include "platform/win32/canvas_driver.h"
#include "platform/win32/native.h"

#include "windows/clock.h"

#include "tests/support/whole_test.h"

#include <algorithm>
#include <cstdio>
#include <vector>

int main() {
    constexpr int Runs = 5;
    constexpr int PaintsPerRun = 2000;
    if (!Application->Initialize())
        return 1;
    TForm1 form(nullptr);
    // Every answer 3: 60 points, the disc in the band's middle.
    AnswerEveryStatement(form, &TForm1::RadioButton3);

    // A 32-bit picture in memory, as the window's own surface is.
    const HDC screen = GetDC(nullptr);
    const HDC surface = CreateCompatibleDC(screen);
    BITMAPINFO format = {};
    format.bmiHeader.biSize = sizeof(format.bmiHeader);
    format.bmiHeader.biWidth = Scaled(form.ClientWidth());
    format.bmiHeader.biHeight = -Scaled(form.ClientHeight());
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const HBITMAP pixels = CreateDIBSection(screen, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ previous = SelectObject(surface, pixels);
    // The canvas scales the layer's coordinates to the screen's itself.
    Win32CanvasDriver& canvas = NativeCanvas(*form.Canvas());
    canvas.Dc = surface;

    std::vector<double> perPaint;
    for (int run = 0; run < Runs; ++run) {
        const double begin = Now();
        for (int paint = 0; paint < PaintsPerRun; ++paint)
            form.FormPaint(nullptr);
        GdiFlush();
        perPaint.push_back((Now() - begin) / PaintsPerRun);
    }
    canvas.Dc = nullptr;
    SelectObject(surface, previous);
    DeleteObject(pixels);
    DeleteDC(surface);
    ReleaseDC(nullptr, screen);

    std::sort(perPaint.begin(), perPaint.end());
    std::printf("result paint (GDI) median %.3f ms per call (%.3f-%.3f), %d runs of %d paints\n",
                perPaint[Runs / 2], perPaint.front(), perPaint.back(), Runs, PaintsPerRun);
    return 0;
}
