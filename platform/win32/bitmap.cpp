// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/win32/bitmap_driver.h"

#include "platform/backend.h"
#include "platform/exception.h"
#include "platform/layer_texts.h"
#include "platform/pixels.h"
#include "platform/win32/native.h"

#include <algorithm>
#include <set>
#include <vector>

namespace {

// Keeps a drawable picture as two 32-bit bitmaps, pixels and mask, that switch between two forms.
// BeginDrawing puts the key colour into the see-through pixels and opens a context for the canvas;
// EndDrawing closes it and turns the result back into a sprite. Asking for the pixels or the mask
// ends the drawing first, so a copier meets the sprite form. The live pictures are listed, so that
// all can be emptied together. Apart from this, pictures built into the program are read into
// plain colours.
DWORD KeyPixel() {
    return PixelOf(SeeThroughKey);
}

// Copied as a sprite, the picture's mask is white where it is see-through
// and its pixels are black there; drawn on, those pixels have the key
// colour, which no drawing touched once it is done.
void MakeSprite(DWORD* pixel, DWORD* end, DWORD* mask) {
    for (; pixel != end; ++pixel, ++mask) {
        const bool seeThrough = *pixel == KeyPixel();
        *mask = seeThrough ? 0xFFFFFF : 0;
        // See-through pixels must be black, because copying combines them with the target by OR. A
        // pixel drawn black is also 0, but its mask is 0 too, which keeps the two apart.
        if (seeThrough)
            *pixel = 0;
    }
}
void MakeKeyed(DWORD* pixel, DWORD* end, const DWORD* mask) {
    for (; pixel != end; ++pixel, ++mask)
        if (*mask)
            *pixel = KeyPixel();
}

// Made on first use, so a picture constructed before main can already enter itself. The set does
// not own the pictures.
std::set<Win32BitmapDriver*>& LivePictures() {
    static std::set<Win32BitmapDriver*> live;
    return live;
}

} // namespace

Win32BitmapDriver::Win32BitmapDriver() {
    LivePictures().insert(this);
}

Win32BitmapDriver::~Win32BitmapDriver() {
    LivePictures().erase(this);
    Free();
}

void Win32BitmapDriver::DropDrawnPictures() {
    // Free leaves the set alone, so the loop stays valid; the pictures remain listed and can be
    // given a size again.
    for (Win32BitmapDriver* picture : LivePictures())
        picture->Free();
}

void Win32BitmapDriver::Free() {
    // Has to come first: GDI does not delete a bitmap that is selected into a context, and ending
    // the drawing still needs the pixel data and the size.
    EndDrawing();
    for (HBITMAP picture : {pixels_, mask_})
        if (picture)
            DeleteObject(picture);
    pixels_ = mask_ = nullptr;
    pixelData_ = maskData_ = nullptr;
    width_ = height_ = 0;
}

int Win32BitmapDriver::ScreenPixelCount() const {
    // Each side is scaled before multiplying, to match the bitmaps as created: if 10 scales to 15,
    // a 10 by 10 picture has 225 pixels.
    return Scaled(width_) * Scaled(height_);
}

// At the screen's resolution, so that it copies pixel for pixel.
void Win32BitmapDriver::SetSize(int width, int height) {
    Free();
    DWORD* pixelData = nullptr;
    DWORD* maskData = nullptr;
    const HBITMAP pixels = CreatePixels(Scaled(width), Scaled(height), pixelData);
    const HBITMAP mask = pixels ? CreatePixels(Scaled(width), Scaled(height), maskData) : nullptr;
    // A null mask covers both failures. The old picture is already freed, so after the exception
    // the driver is empty with size 0.
    if (!mask) {
        if (pixels)
            DeleteObject(pixels);
        throw Exception(LayerText::PictureNotMade());
    }
    pixels_ = pixels;
    mask_ = mask;
    pixelData_ = pixelData;
    maskData_ = maskData;
    // The size must be set before the fills below, which count their pixels by it.
    width_ = width;
    height_ = height;
    std::fill(pixelData_, pixelData_ + ScreenPixelCount(), 0);
    std::fill(maskData_, maskData_ + ScreenPixelCount(), 0xFFFFFF);
}

void Win32BitmapDriver::BeginDrawing() {
    // A second call during a drawing changes nothing and the drawing goes on; without a size there
    // is nothing to draw on.
    if (dc_ || !pixels_)
        return;
    MakeKeyed(pixelData_, pixelData_ + ScreenPixelCount(), maskData_);
    dc_ = CreateCompatibleDC(nullptr);
    previous_ = SelectObject(dc_, pixels_);
    canvas_.Dc = dc_;
}

void Win32BitmapDriver::EndDrawing() const {
    if (!dc_)
        return;
    // From here the canvas refuses to draw until BeginDrawing is called again.
    canvas_.Dc = nullptr;
    SelectObject(dc_, previous_);
    DeleteDC(dc_);
    dc_ = nullptr;
    // GDI may still hold drawing calls back; they must reach the memory before it is read
    // directly.
    GdiFlush();
    MakeSprite(pixelData_, pixelData_ + ScreenPixelCount(), maskData_);
}

HBITMAP Win32BitmapDriver::Pixels() const {
    EndDrawing();
    return pixels_;
}

HBITMAP Win32BitmapDriver::Mask() const {
    EndDrawing();
    return mask_;
}

std::unique_ptr<TBitmapDriver> NewBitmapDriver(TBitmap&) {
    return std::make_unique<Win32BitmapDriver>();
}

// The pictures are BITMAP resources of the program; Windows reads them, and
// hands their pixels over as 32-bit rows from the top down.
TPixels ReadBuiltInPicture(const String& name) {
    const auto picture = static_cast<HBITMAP>(
        LoadImageW(NativeInstance(), Wide(name).c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    if (!picture)
        return {};
    BITMAP size = {};
    GetObjectW(picture, sizeof(size), &size);
    BITMAPINFO format = {};
    format.bmiHeader.biSize = sizeof(format.bmiHeader);
    format.bmiHeader.biWidth = size.bmWidth;
    // A negative height asks for the rows from the top down.
    format.bmiHeader.biHeight = -size.bmHeight;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    std::vector<DWORD> rows(static_cast<std::size_t>(size.bmWidth) *
                            static_cast<std::size_t>(size.bmHeight));
    const HDC screen = GetDC(nullptr);
    const int read = GetDIBits(screen, picture, 0, static_cast<UINT>(size.bmHeight), rows.data(),
                               &format, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    DeleteObject(picture);
    if (read != size.bmHeight)
        return {};
    TPixels pixels{size.bmWidth, size.bmHeight, {}};
    pixels.Colors.reserve(rows.size());
    // Blue is the lowest byte: 0x00FF8000 gives red 255, green 128 and blue 0.
    for (const DWORD pixel : rows)
        pixels.Colors.push_back(RgbColor(static_cast<int>(pixel >> 16 & 0xFF),
                                         static_cast<int>(pixel >> 8 & 0xFF),
                                         static_cast<int>(pixel & 0xFF)));
    return pixels;
}
