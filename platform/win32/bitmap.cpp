#include "platform/bitmap.h"

#include "platform/canvas.h"
#include "platform/exception.h"
#include "platform/win32/native.h"

void TBitmap::Native::EndDrawing() {
    if (!dc)
        return;
    canvas->dc = nullptr;
    SelectObject(dc, previous);
    DeleteDC(dc);
    dc = nullptr;
}

TBitmap::TBitmap() : native_(std::make_unique<Native>()), canvas_(std::make_unique<TCanvas>()) {
    native_->canvas = &canvas_->NativeData();
}

TBitmap::~TBitmap() {
    native_->EndDrawing();
    if (native_->handle)
        DeleteObject(native_->handle);
}

namespace {

void Replace(TBitmap::Native& picture, HBITMAP handle, int width, int height, bool seeThrough) {
    picture.EndDrawing();
    if (picture.handle)
        DeleteObject(picture.handle);
    picture.handle = handle;
    picture.width = width;
    picture.height = height;
    picture.seeThrough = seeThrough;
}

} // namespace

void TBitmap::LoadFromResourceName(const String& name) {
    const auto picture = static_cast<HBITMAP>(LoadImageW(NativeInstance(), Wide(name).c_str(),
                                                         IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    if (!picture)
        throw Exception("The picture \"" + name + "\" is not built into the program.");
    BITMAP size = {};
    GetObjectW(picture, sizeof(size), &size);
    Replace(*native_, picture, size.bmWidth, size.bmHeight, false);
}

void TBitmap::SetSize(int width, int height) {
    // At the screen's resolution, so that it copies pixel for pixel.
    BITMAPINFO format = {};
    format.bmiHeader.biSize = sizeof(format.bmiHeader);
    format.bmiHeader.biWidth = Scaled(width);
    format.bmiHeader.biHeight = -Scaled(height);
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const HBITMAP picture = CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!picture)
        throw Exception("A picture of that size could not be made.");
    const DWORD key = static_cast<DWORD>(GetRValue(SeeThroughKey)) << 16 |
                      GetGValue(SeeThroughKey) << 8 | GetBValue(SeeThroughKey);
    auto* pixel = static_cast<DWORD*>(bits);
    for (auto* end = pixel + Scaled(width) * Scaled(height); pixel != end; ++pixel)
        *pixel = key;
    Replace(*native_, picture, width, height, true);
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
    if (!native_->dc) {
        native_->dc = CreateCompatibleDC(nullptr);
        native_->previous = SelectObject(native_->dc, native_->handle);
        if (native_->seeThrough)
            ScaleDrawing(native_->dc);
        native_->canvas->dc = native_->dc;
    }
    return canvas_.get();
}
