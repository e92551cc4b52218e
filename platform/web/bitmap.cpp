// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/bitmap.h"

#include "platform/canvas.h"
#include "platform/exception.h"
#include "platform/web/built_in_data.h"
#include "platform/web/native.h"
#include "platform/web/pbm.h"

#include <cmath>
#include <map>

namespace {

// Decoding a picture costs more than copying it, and the built-in ones never
// change: each is decoded once.
const Surface* BuiltInPicture(const String& name) {
    static std::map<String, Surface> decoded;
    if (const auto found = decoded.find(name); found != decoded.end())
        return &found->second;
    Surface picture;
    if (!ReadPbm(BuiltInData("bitmaps/" + name), picture))
        return nullptr;
    return &decoded.emplace(name, std::move(picture)).first->second;
}

} // namespace

TBitmap::TBitmap() : native_(std::make_unique<Native>()), canvas_(std::make_unique<TCanvas>()) {}

TBitmap::~TBitmap() = default;

void TBitmap::LoadFromResourceName(const String& name) {
    const Surface* picture = BuiltInPicture(name);
    if (!picture)
        throw Exception("The picture \"" + name + "\" is not built into the program.");
    native_->surface = *picture;
    native_->width = picture->Width;
    native_->height = picture->Height;
    // Its pixels are the picture's own, at any resolution.
    native_->record = {{}, false};
}

namespace {
void MakeEmpty(TBitmap::Native& picture, int width, int height, double scale) {
    picture.surface.Resize(static_cast<int>(std::ceil(width * scale)),
                           static_cast<int>(std::ceil(height * scale)), scale, SeeThroughPixel);
    picture.width = width;
    picture.height = height;
}
} // namespace

void TBitmap::SetSize(int width, int height) {
    MakeEmpty(*native_, width, height, ScreenScale());
    native_->record = {};
}

bool TBitmap::Empty() const {
    return native_->width <= 0 || native_->height <= 0;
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
    canvas_->NativeData().surface = &native_->surface;
    canvas_->NativeData().record = &native_->record;
    return canvas_.get();
}

void RedrawAtScale(TBitmap::Native& picture, double scale) {
    if (picture.surface.Scale == scale || !picture.record.Complete || picture.record.Steps.empty())
        return;
    MakeEmpty(picture, picture.width, picture.height, scale);
    TCanvas again;
    again.NativeData().surface = &picture.surface;
    for (const auto& step : picture.record.Steps)
        step(again);
}
