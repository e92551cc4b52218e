// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/bitmap.h"

#include "platform/canvas.h"
#include "platform/exception.h"
#include "platform/win32/native.h"

#include <algorithm>
#include <map>

namespace {

DWORD KeyPixel() {
    return PixelOf(SeeThroughKey);
}

// A drawn picture is copied as a sprite: its mask, white where it is
// see-through, clears the drawn part of the target, and its pixels, black
// where see-through, are laid over it. Drawing on it again needs the key back.
void MakeSprite(DWORD* pixel, DWORD* end, DWORD* mask) {
    for (; pixel != end; ++pixel, ++mask) {
        const bool seeThrough = *pixel == KeyPixel();
        *mask = seeThrough ? 0xFFFFFF : 0;
        if (seeThrough)
            *pixel = 0;
    }
}
void MakeKeyed(DWORD* pixel, DWORD* end, const DWORD* mask) {
    for (; pixel != end; ++pixel, ++mask)
        if (*mask)
            *pixel = KeyPixel();
}

} // namespace

void TBitmap::Native::EndDrawing() {
    if (!dc)
        return;
    canvas->dc = nullptr;
    SelectObject(dc, previous);
    DeleteDC(dc);
    dc = nullptr;
    if (seeThrough) {
        GdiFlush();
        MakeSprite(pixels, pixels + Scaled(width) * Scaled(height), maskPixels);
    }
}

TBitmap::TBitmap() : native_(std::make_unique<Native>()), canvas_(std::make_unique<TCanvas>()) {
    native_->canvas = &canvas_->NativeData();
}

TBitmap::~TBitmap() {
    native_->EndDrawing();
    if (native_->handle && !native_->builtIn)
        DeleteObject(native_->handle);
    if (native_->mask)
        DeleteObject(native_->mask);
}

namespace {

void Replace(TBitmap::Native& picture, HBITMAP handle, int width, int height) {
    picture.EndDrawing();
    if (picture.handle && !picture.builtIn)
        DeleteObject(picture.handle);
    picture.handle = handle;
    picture.width = width;
    picture.height = height;
    picture.builtIn = false;
    if (picture.mask)
        DeleteObject(picture.mask);
    picture.seeThrough = false;
    picture.pixels = nullptr;
    picture.mask = nullptr;
    picture.maskPixels = nullptr;
}

// Loading a picture costs more than drawing it, and the built-in ones never
// change: each is loaded once and then shared.
HBITMAP BuiltInPicture(const String& name) {
    static std::map<String, HBITMAP> loaded;
    auto picture = loaded.find(name);
    if (picture == loaded.end())
        picture = loaded.emplace(name, static_cast<HBITMAP>(LoadImageW(
                                           NativeInstance(), Wide(name).c_str(), IMAGE_BITMAP, 0,
                                           0, LR_CREATEDIBSECTION)))
                      .first;
    return picture->second;
}

} // namespace

void TBitmap::LoadFromResourceName(const String& name) {
    const HBITMAP picture = BuiltInPicture(name);
    if (!picture)
        throw Exception("The picture \"" + name + "\" is not built into the program.");
    BITMAP size = {};
    GetObjectW(picture, sizeof(size), &size);
    Replace(*native_, picture, size.bmWidth, size.bmHeight);
    native_->builtIn = true;
}

void TBitmap::SetSize(int width, int height) {
    // At the screen's resolution, so that it copies pixel for pixel.
    DWORD* pixels = nullptr;
    const HBITMAP picture = CreatePixels(Scaled(width), Scaled(height), pixels);
    if (!picture)
        throw Exception("A picture of that size could not be made.");
    DWORD* maskPixels = nullptr;
    const HBITMAP mask = CreatePixels(Scaled(width), Scaled(height), maskPixels);
    if (!mask) {
        DeleteObject(picture);
        throw Exception("A picture of that size could not be made.");
    }
    std::fill(pixels, pixels + Scaled(width) * Scaled(height), KeyPixel());
    std::fill(maskPixels, maskPixels + Scaled(width) * Scaled(height), 0xFFFFFF);
    Replace(*native_, picture, width, height);
    native_->seeThrough = true;
    native_->pixels = pixels;
    native_->mask = mask;
    native_->maskPixels = maskPixels;
}

bool TBitmap::Empty() const {
    return native_->handle == nullptr;
}

int TBitmap::Width() const {
    return native_->width;
}
int TBitmap::Height() const {
    return native_->height;
}

TCanvas* TBitmap::Canvas() {
    if (Empty())
        throw Exception("A picture can be drawn on only once it has a size.");
    if (native_->builtIn)
        throw Exception("A built-in picture cannot be drawn on.");
    if (!native_->dc) {
        if (native_->seeThrough)
            MakeKeyed(native_->pixels,
                      native_->pixels + Scaled(native_->width) * Scaled(native_->height),
                      native_->maskPixels);
        native_->dc = CreateCompatibleDC(nullptr);
        native_->previous = SelectObject(native_->dc, native_->handle);
        native_->canvas->dc = native_->dc;
    }
    return canvas_.get();
}
