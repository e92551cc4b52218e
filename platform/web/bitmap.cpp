// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web/bitmap_driver.h"

#include "platform/backend.h"
#include "platform/pbm.h"
#include "platform/web/built_in_data.h"
#include "platform/web/native.h"

#include <cmath>

WebBitmapDriver::WebBitmapDriver() {
    // The canvas keeps pointers to these two members, so SetSize changes them in place.
    canvas_.Target = &surface_;
    canvas_.Record = &record_;
}

void WebBitmapDriver::SetSize(int width, int height) {
    width_ = width;
    height_ = height;
    // The old steps go with the old pixels; otherwise a later change of scale would draw the
    // former picture again.
    record_ = {};
    MakeEmpty(ScreenScale());
}

void WebBitmapDriver::MakeEmpty(double scale) const {
    // Rounded up so that a part of a device pixel still gets a whole one: 15 at a scale of 1.25 is
    // 18.75, so 19.
    surface_.Resize(static_cast<int>(std::ceil(width_ * scale)),
                    static_cast<int>(std::ceil(height_ * scale)), scale, SeeThroughPixel);
}

const Surface& WebBitmapDriver::PixelsAtScale(double scale) const {
    // Without a complete record the pixels stay at their old scale, so the result's Scale may
    // differ from the one asked for.
    if (surface_.Scale == scale || !record_.Complete || record_.Steps.empty())
        return surface_;
    MakeEmpty(scale);
    // A separate canvas, because drawing through canvas_ would involve the very record the loop is
    // walking.
    WebCanvasDriver again;
    again.Target = &surface_;
    for (const auto& step : record_.Steps)
        step(again);
    return surface_;
}

std::unique_ptr<TBitmapDriver> NewBitmapDriver(TBitmap&) {
    return std::make_unique<WebBitmapDriver>();
}

// The pictures are built into the page as the PBM files they are.
TPixels ReadBuiltInPicture(const String& name) {
    return ReadPbm(BuiltInData("bitmaps/" + name)).value_or(TPixels{});
}
