// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture drawn on, in the page: its pixels at the screen's resolution and
// the record of what was drawn, to draw it again at another.

#include "platform/bitmap_driver.h"
#include "platform/web/canvas_driver.h"
#include "platform/web/surface.h"

class WebBitmapDriver : public TBitmapDriver {
public:
    WebBitmapDriver();

    void SetSize(int width, int height) override;
    TPoint Size() const override { return {width_, height_}; }
    TCanvasDriver& CanvasDriver() override { return canvas_; }
    void BeginDrawing() override {}

    // The pixels at the scale, drawn again from the record if it is complete
    // and the picture is at another scale.
    const Surface& PixelsAtScale(double scale) const;

private:
    void MakeEmpty(double scale) const;

    // In window pixels; the surface holds device pixels.
    int width_ = 0;
    int height_ = 0;
    mutable Surface surface_;
    DrawingRecord record_;
    WebCanvasDriver canvas_;
};
