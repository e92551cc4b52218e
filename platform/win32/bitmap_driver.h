// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture drawn on, on Win32: 32-bit pixels at the screen's resolution that
// start see-through, and the mask that copies them as a sprite.

#include "platform/bitmap_driver.h"
#include "platform/win32/canvas_driver.h"

class Win32BitmapDriver : public TBitmapDriver {
public:
    Win32BitmapDriver();
    ~Win32BitmapDriver() override;

    // The window has moved to a monitor of another resolution: every picture
    // drawn at the old one is emptied, for the program to draw it anew.
    static void DropDrawnPictures();

    void SetSize(int width, int height) override;
    TPoint Size() const override { return {width_, height_}; }
    TCanvasDriver& CanvasDriver() override { return canvas_; }
    void BeginDrawing() override;

    // The pixels, black where see-through, and the mask, white there; the
    // drawing on them is finished first.
    HBITMAP Pixels() const;
    HBITMAP Mask() const;

private:
    void EndDrawing() const;
    void Free();
    int ScreenPixelCount() const;

    // The size in layer pixels; the picture has more screen pixels on a
    // desktop of more than 96 dots per inch.
    int width_ = 0;
    int height_ = 0;
    HBITMAP pixels_ = nullptr;
    DWORD* pixelData_ = nullptr;
    HBITMAP mask_ = nullptr;
    DWORD* maskData_ = nullptr;
    mutable HDC dc_ = nullptr;
    mutable HGDIOBJ previous_ = nullptr;
    mutable Win32CanvasDriver canvas_;
};
