// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/canvas.h"

#include "platform/bitmap.h"
#include "platform/exception.h"
#include "platform/win32/native.h"

#include <climits>
#include <map>
#include <tuple>
#include <vector>

// The layer's name, not the API's narrow or wide variant.
#undef TextOut

namespace {

HDC Context(const TCanvas& canvas) {
    const HDC dc = canvas.NativeData().dc;
    if (!dc)
        throw Exception("The window can be drawn on only while it paints.");
    return dc;
}

// A pen, brush or font selected into a context for one drawing call.
class Selected {
public:
    Selected(HDC dc, HGDIOBJ object, bool owned = true)
        : dc_(dc), object_(object), previous_(SelectObject(dc, object)), owned_(owned) {}
    ~Selected() {
        SelectObject(dc_, previous_);
        if (owned_)
            DeleteObject(object_);
    }
    Selected(const Selected&) = delete;
    Selected& operator=(const Selected&) = delete;

private:
    HDC dc_;
    HGDIOBJ object_;
    HGDIOBJ previous_;
    bool owned_;
};

// A wide line ends flat at its end points, where GDI's plain wide pen would
// round it off a half width beyond them.
HPEN MakePen(const TPen& pen) {
    if (pen.Width <= 1)
        return CreatePen(PS_SOLID, pen.Width, NativeColor(pen.Color));
    const LOGBRUSH brush = {BS_SOLID, NativeColor(pen.Color), 0};
    return ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_FLAT | PS_JOIN_MITER, pen.Width, &brush,
                        0, nullptr);
}

// Text is measured where it will be drawn, or else on the screen at the
// layer's scale.
template <class Measure> auto MeasureText(const TCanvas::Native& canvas, Measure measure) {
    if (canvas.dc) {
        Selected font(canvas.dc, canvas.font ? canvas.font : GetCurrentObject(canvas.dc, OBJ_FONT),
                      false);
        return measure(canvas.dc);
    }
    const HDC screen = GetDC(nullptr);
    const int saved = SaveDC(screen);
    ScaleDrawing(screen);
    auto result = [&] {
        Selected font(screen, canvas.font ? canvas.font : GetStockObject(DEFAULT_GUI_FONT), false);
        return measure(screen);
    }();
    RestoreDC(screen, saved);
    ReleaseDC(nullptr, screen);
    return result;
}

// The picture as 32-bit pixels, whatever its own depth, with the key colour
// replaced by the brush's. A built-in picture's copy is made once for each
// key and brush and kept, as the picture itself is.
HBITMAP KeyedCopy(HDC dc, const TBitmap::Native& picture, COLORREF key, COLORREF brush) {
    using CopyName = std::tuple<HBITMAP, COLORREF, COLORREF>;
    static std::map<CopyName, HBITMAP> keptCopies;
    const CopyName name{picture.handle, key, brush};
    if (picture.builtIn)
        if (const auto kept = keptCopies.find(name); kept != keptCopies.end())
            return kept->second;

    BITMAP size = {};
    GetObjectW(picture.handle, sizeof(size), &size);
    DWORD* pixels = nullptr;
    const HBITMAP copy = CreatePixels(size.bmWidth, size.bmHeight, pixels);
    if (!copy)
        throw Exception("The picture could not be copied.");
    // Copying into 32-bit pixels converts from the picture's own depth.
    const HDC from = CreateCompatibleDC(dc);
    const HDC to = CreateCompatibleDC(dc);
    const HGDIOBJ previousFrom = SelectObject(from, picture.handle);
    const HGDIOBJ previousTo = SelectObject(to, copy);
    BitBlt(to, 0, 0, size.bmWidth, size.bmHeight, from, 0, 0, SRCCOPY);
    SelectObject(from, previousFrom);
    SelectObject(to, previousTo);
    DeleteDC(from);
    DeleteDC(to);
    GdiFlush();
    for (DWORD *pixel = pixels, *end = pixels + size.bmWidth * size.bmHeight; pixel != end; ++pixel)
        if ((*pixel & 0xFFFFFF) == PixelOf(key))
            *pixel = PixelOf(brush);
    if (picture.builtIn)
        keptCopies.emplace(name, copy);
    return copy;
}

} // namespace

TCanvas::TCanvas() : native_(std::make_unique<Native>()) {}
TCanvas::~TCanvas() = default;

void TCanvas::Arc(int left, int top, int right, int bottom, int startX, int startY, int endX,
                  int endY) {
    const HDC dc = Context(*this);
    Selected pen(dc, MakePen(Pen));
    SetArcDirection(dc, AD_COUNTERCLOCKWISE);
    ::Arc(dc, left, top, right, bottom, startX, startY, endX, endY);
}

void TCanvas::Ellipse(int left, int top, int right, int bottom) {
    const HDC dc = Context(*this);
    Selected pen(dc, MakePen(Pen));
    Selected brush(dc, CreateSolidBrush(NativeColor(Brush.Color)));
    ::Ellipse(dc, left, top, right, bottom);
}

void TCanvas::TextOut(int x, int y, const String& text) {
    const HDC dc = Context(*this);
    const std::wstring wide = Wide(text);
    const int length = static_cast<int>(wide.size());
    Selected font(dc, native_->font ? native_->font : GetCurrentObject(dc, OBJ_FONT), false);
    // Each letter goes where the measure put it, so that the glyphs stay in
    // the cell that TextWidth reports; some GDIs advance drawn glyphs
    // differently from their own measures.
    std::vector<int> ends(wide.size());
    SIZE cell = {};
    int fitted = 0;
    GetTextExtentExPointW(dc, wide.c_str(), length, INT_MAX, &fitted, ends.data(), &cell);
    std::vector<int> advances(wide.size());
    for (std::size_t i = 0; i < wide.size(); ++i)
        advances[i] = ends[i] - (i ? ends[i - 1] : 0);
    TEXTMETRICW metrics = {};
    GetTextMetricsW(dc, &metrics);
    const RECT cellBox = {x, y, x + cell.cx, y + metrics.tmHeight};
    SetTextAlign(dc, TA_LEFT | TA_TOP | TA_NOUPDATECP);
    SetTextColor(dc, NativeColor(Font.Color));
    SetBkColor(dc, NativeColor(Brush.Color));
    ExtTextOutW(dc, x, y, ETO_OPAQUE, &cellBox, wide.c_str(), static_cast<UINT>(length),
                advances.data());
}

int TCanvas::TextWidth(const String& text) const {
    const std::wstring wide = Wide(text);
    return MeasureText(*native_, [&wide](HDC dc) {
        SIZE size = {};
        GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
        return static_cast<int>(size.cx);
    });
}

int TCanvas::TextHeight(const String&) const {
    return MeasureText(*native_, [](HDC dc) {
        TEXTMETRICW metrics = {};
        GetTextMetricsW(dc, &metrics);
        return static_cast<int>(metrics.tmHeight);
    });
}

void TCanvas::Draw(int x, int y, const TBitmap& bitmap) {
    const HDC dc = Context(*this);
    TBitmap::Native& picture = bitmap.NativeData();
    picture.EndDrawing();
    BITMAP size = {};
    GetObjectW(picture.handle, sizeof(size), &size);
    const HDC source = CreateCompatibleDC(dc);
    const HGDIOBJ previous = SelectObject(source, picture.handle);
    // The picture is in screen pixels, the target in the layer's.
    if (picture.seeThrough) {
        const HGDIOBJ picturePixels = SelectObject(source, picture.mask);
        StretchBlt(dc, x, y, bitmap.Width(), bitmap.Height(), source, 0, 0, size.bmWidth,
                   size.bmHeight, SRCAND);
        SelectObject(source, picturePixels);
        StretchBlt(dc, x, y, bitmap.Width(), bitmap.Height(), source, 0, 0, size.bmWidth,
                   size.bmHeight, SRCPAINT);
    } else {
        StretchBlt(dc, x, y, bitmap.Width(), bitmap.Height(), source, 0, 0, size.bmWidth,
                   size.bmHeight, SRCCOPY);
    }
    SelectObject(source, previous);
    DeleteDC(source);
}

void TCanvas::BrushCopy(const TRect& destination, const TBitmap& bitmap, const TRect& source,
                        TColor keyColor) {
    const HDC dc = Context(*this);
    TBitmap::Native& picture = bitmap.NativeData();
    picture.EndDrawing();
    const HBITMAP copy = KeyedCopy(dc, picture, NativeColor(keyColor), NativeColor(Brush.Color));
    const HDC copyContext = CreateCompatibleDC(dc);
    const HGDIOBJ previous = SelectObject(copyContext, copy);
    StretchBlt(dc, destination.Left, destination.Top, destination.Width(), destination.Height(),
               copyContext, source.Left, source.Top, source.Width(), source.Height(), SRCCOPY);
    SelectObject(copyContext, previous);
    DeleteDC(copyContext);
    if (!picture.builtIn)
        DeleteObject(copy);
}

TColor TCanvas::Pixel(int x, int y) const {
    return GetPixel(Context(*this), x, y);
}
