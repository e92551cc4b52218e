// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/bitmap.h"

#include "platform/backend.h"
#include "platform/bitmap_driver.h"
#include "platform/canvas.h"
#include "platform/canvas_driver.h"
#include "platform/exception.h"
#include "platform/layer_texts.h"
#include "platform/pixels.h"

#include <map>
#include <tuple>

namespace {

// Reading a picture costs more than drawing it, and the built-in ones never
// change: each is read once and then shared.
const TPixels* BuiltInPicture(const String& name) {
    static std::map<String, TPixels> read;
    auto picture = read.find(name);
    if (picture == read.end())
        picture = read.emplace(name, ReadBuiltInPicture(name)).first;
    return picture->second.Empty() ? nullptr : &picture->second;
}

// A picture is copied with the same key and brush on every paint; the copies
// are as few as the colours the program keys with.
const TPixels& KeptKeyedCopy(const TPixels& picture, TColor key, TColor brush) {
    static std::map<std::tuple<const TPixels*, TColor, TColor>, TPixels> made;
    const auto name = std::make_tuple(&picture, key, brush);
    auto copy = made.find(name);
    if (copy == made.end())
        copy = made.emplace(name, KeyedCopy(picture, key, brush)).first;
    return copy->second;
}

} // namespace

TBitmap::TBitmap()
    : driver_(NewBitmapDriver(*this)), canvas_(std::make_unique<TCanvas>(driver_->CanvasDriver())) {}

TBitmap::~TBitmap() = default;

void TBitmap::LoadFromResourceName(const String& name) {
    const TPixels* picture = BuiltInPicture(name);
    if (!picture)
        throw Exception(LayerText::PictureNotBuiltIn(name));
    loaded_ = picture;
}

const TPixels* TBitmap::LoadedKeyedCopy(TColor key, TColor brush) const {
    return loaded_ ? &KeptKeyedCopy(*loaded_, key, brush) : nullptr;
}

void TBitmap::SetSize(int width, int height) {
    loaded_ = nullptr;
    driver_->SetSize(width, height);
}

bool TBitmap::Empty() const {
    return !loaded_ && (driver_->Size().X <= 0 || driver_->Size().Y <= 0);
}

int TBitmap::Width() const {
    return loaded_ ? loaded_->Width : driver_->Size().X;
}

int TBitmap::Height() const {
    return loaded_ ? loaded_->Height : driver_->Size().Y;
}

// A built-in picture is drawn on as a copy, which keeps the shared one as it is.
TCanvas* TBitmap::Canvas() {
    if (const TPixels* picture = loaded_) {
        SetSize(picture->Width, picture->Height);
        driver_->BeginDrawing();
        canvas_->Driver().DrawPixels({0, 0, picture->Width, picture->Height}, *picture,
                                     {0, 0, picture->Width, picture->Height});
    }
    if (Empty())
        throw Exception(LayerText::PictureWithoutSize());
    driver_->BeginDrawing();
    return canvas_.get();
}
