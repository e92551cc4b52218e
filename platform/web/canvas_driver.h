// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A drawing surface in the page: shapes are drawn pixel by pixel into a
// Surface, set while the window or the picture is drawn on; only text is
// left to the browser, which renders each text cell. Every coordinate is
// scaled here, once.

#include "platform/canvas_driver.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

struct Surface;
class WebCanvasDriver;

// What was drawn on a picture, step by step, so that it can be drawn again
// when the screen's resolution changes (the browser zooms, or the page moves
// to another screen). A copy of another picture drawn on, which may be gone
// by then, makes the record incomplete.
struct DrawingRecord {
    std::vector<std::function<void(WebCanvasDriver&)>> Steps;
    bool Complete = true;
};

class WebCanvasDriver : public TCanvasDriver {
public:
    void Arc(const TRect& box, const ArcSweep& sweep, const TPen& pen) override;
    void Ellipse(const TRect& box, const TPen& pen, TColor brush) override;
    void TextOut(int x, int y, const String& text, TColor font, TColor brush) override;
    TPoint TextSize(const String& text) const override;
    void DrawPixels(const TRect& destination, const TPixels& pixels, const TRect& source) override;
    void DrawBitmap(int x, int y, const TBitmapDriver& picture) override;
    TColor Pixel(int x, int y) const override;

    // Set while the window or the picture is drawn on, cleared afterwards.
    Surface* Target = nullptr;
    // The font as CSS gives it; a window sets its own.
    std::string Font = "11px sans-serif";
    // The record of the picture being drawn on; null for a window.
    DrawingRecord* Record = nullptr;

    // A window's paint: its texts are also laid over the picture as the
    // page's own text, which grows with the visitor's settings.
    void BeginWindowPaint(Surface& surface, int windowElement);
    void EndWindowPaint();

private:
    template <class Step> void Keep(Step step);
    // Lays the text over the window's picture; whether the picture shows it too.
    bool PlaceWord(int x, int y, const String& text, TColor font, TColor brush);

    int windowElement_ = 0;
    // The ellipse drawn last in the window's paint: a text inside it grows
    // it on the page as it grows.
    struct DrawnEllipse {
        TRect Box;
        int PenWidth;
        TColor PenColor;
        TColor Brush;
    };
    std::optional<DrawnEllipse> lastEllipse_;
};
