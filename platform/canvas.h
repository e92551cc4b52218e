// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawing surface of a window, with the drawing rules of the original
// desktop: boxes whose right and bottom edges are exclusive, arcs drawn
// counter-clockwise between two rays, and text on an opaque cell.

#include "platform/types.h"

#include <memory>

class TBitmap;
class TCanvasDriver;

struct TPen {
    TColor Color = clBlack;
    // A line wider than one pixel ends flat at its end points.
    int Width = 1;
};

struct TBrush {
    TColor Color = clWhite;
};

struct TFont {
    TColor Color = clWindowText;
};

class TCanvas {
public:
    // The canvas draws through the driver, which its window or picture keeps.
    explicit TCanvas(TCanvasDriver& driver);
    ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TPen Pen;
    TBrush Brush;
    TFont Font;

    // The arc of the ellipse in the box, counter-clockwise on the screen from
    // the ray through the start point to the ray through the end point; the
    // whole ellipse when the two rays coincide.
    void Arc(int left, int top, int right, int bottom, int startX, int startY, int endX, int endY);
    // The ellipse in the box, filled with the brush and outlined with the pen.
    void Ellipse(int left, int top, int right, int bottom);
    // The text with the top-left corner of its cell at (x, y), on a cell filled
    // with the brush.
    void TextOut(int x, int y, const String& text);
    int TextWidth(const String& text) const;
    int TextHeight(const String& text) const;
    // Copies the bitmap with its top-left corner at (x, y); where it is
    // see-through, what was there stays.
    void Draw(int x, int y, const TBitmap& bitmap);
    // Copies part of the bitmap, pixels of the key colour replaced by the brush.
    void BrushCopy(const TRect& destination, const TBitmap& bitmap, const TRect& source,
                   TColor keyColor);

    // The colour of one pixel; for checking what was drawn.
    TColor Pixel(int x, int y) const;

    // The backend's surface; product code never sees it.
    TCanvasDriver& Driver() const { return *driver_; }

private:
    TCanvasDriver* driver_;
};
