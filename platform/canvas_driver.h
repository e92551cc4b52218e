// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What only the platform can do on a drawing surface: stroke, fill, draw and
// measure text, copy pixels, in window pixels. Which arc a box and two rays
// give, and what a colour-keyed copy makes, are worked out in TCanvas.

#include "platform/driver.h"
#include "platform/arc_sweep.h"
#include "platform/types.h"

struct TPen;
struct TPixels;
class TBitmapDriver;

class TCanvasDriver : public TDriver {
public:
    // The arc of the ellipse inscribed in the box; a whole turn is the ellipse.
    virtual void Arc(const TRect& box, const ArcSweep& sweep, const TPen& pen) = 0;
    virtual void Ellipse(const TRect& box, const TPen& pen, TColor brush) = 0;
    // The text in the font colour on its cell filled with the brush.
    virtual void TextOut(int x, int y, const String& text, TColor font, TColor brush) = 0;
    // The size of the text's cell.
    virtual TPoint TextSize(const String& text) const = 0;
    // Copies the part of the pixels into the box, stretched to fill it. The
    // pixels are a built-in picture or its keyed copy, which the layer keeps
    // unchanged at the same place for the life of the process, so a driver
    // may keep its own form of them.
    virtual void DrawPixels(const TRect& destination, const TPixels& pixels,
                            const TRect& source) = 0;
    // Copies a picture drawn on, its top-left corner at (x, y); where it is
    // see-through, what was there stays.
    virtual void DrawBitmap(int x, int y, const TBitmapDriver& picture) = 0;
    virtual TColor Pixel(int x, int y) const = 0;
};
