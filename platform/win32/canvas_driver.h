// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A drawing surface on Win32: a device context, set while the window or the
// picture is drawn on, and the window's font. It scales the layer's
// coordinates to the screen's pixels itself, in the one step that scales the
// font too.

#include "platform/canvas_driver.h"

#include <windows.h>

// The layer's names, not the API's narrow or wide variants.
#undef TextOut

class Win32CanvasDriver : public TCanvasDriver {
public:
    void Arc(const TRect& box, const ArcSweep& sweep, const TPen& pen) override;
    void Ellipse(const TRect& box, const TPen& pen, TColor brush) override;
    void TextOut(int x, int y, const String& text, TColor font, TColor brush) override;
    TPoint TextSize(const String& text) const override;
    void DrawPixels(const TRect& destination, const TPixels& pixels, const TRect& source) override;
    void DrawBitmap(int x, int y, const TBitmapDriver& picture) override;
    TColor Pixel(int x, int y) const override;

    HDC Dc = nullptr;
    // The window's font; a picture not drawn with one has the desktop's.
    HFONT Font = nullptr;
};
