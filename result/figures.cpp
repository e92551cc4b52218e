// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "result/figures.h"

#include "platform/bitmap.h"
#include "platform/canvas.h"

namespace {

constexpr const char* UprightFigure = "ASSURED";
constexpr const char* StoopedFigure = "DIFFIDENT";
// The stooped figure stands this far above the bottom edge.
constexpr int StoopedFigureLift = 30;
constexpr TColor FigureBackground = clWhite;

void DrawPicture(TCanvas& canvas, const TBitmap& picture, int left, int top) {
    const int width = picture.Width();
    const int height = picture.Height();
    canvas.BrushCopy({left, top, left + width, top + height}, picture, {0, 0, width, height},
                     FigureBackground);
}

} // namespace

void DrawFigures(TCanvas& canvas, TBitmap& picture, int clientWidth, int clientHeight) {
    // Top-right corner.
    picture.LoadFromResourceName(UprightFigure);
    DrawPicture(canvas, picture, clientWidth - picture.Width(), 0);

    // Left edge, above the bottom.
    picture.LoadFromResourceName(StoopedFigure);
    DrawPicture(canvas, picture, 0, clientHeight - picture.Height() - StoopedFigureLift);
}
