// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/canvas.h"

#include "platform/arc_sweep.h"
#include "platform/bitmap.h"
#include "platform/exception.h"
#include "platform/win32/native.h"
#include "platform/win32/smooth_text.h"
#include "platform/win32/wide_stroke.h"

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

// A one-pixel pen stays one screen pixel at every scale, so that an outline
// lies on its box's edge pixels. Wider pens are filled by FillWideArc.
HPEN MakePen(const TPen& pen) {
    return CreatePen(PS_SOLID, 1, NativeColor(pen.Color));
}

// The layer's box on the screen: each edge at its scaled place.
RECT ScreenBox(int left, int top, int right, int bottom) {
    return {Scaled(left), Scaled(top), Scaled(right), Scaled(bottom)};
}

// The window's font; a picture not yet drawn on a window has the desktop's.
HGDIOBJ CanvasFont(const TCanvas::Native& canvas) {
    return canvas.font ? static_cast<HGDIOBJ>(canvas.font) : GetStockObject(DEFAULT_GUI_FONT);
}

// Text is measured where it will be drawn, or else on the screen, in the
// canvas's font: the window's, made at the screen's scale.
template <class Measure> auto MeasureText(const TCanvas::Native& canvas, Measure measure) {
    const bool drawing = canvas.dc != nullptr;
    const HDC dc = drawing ? canvas.dc : GetDC(nullptr);
    auto result = [&] {
        Selected font(dc, CanvasFont(canvas), false);
        return measure(dc);
    }();
    if (!drawing)
        ReleaseDC(nullptr, dc);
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

// Copies part of a picture into a box of the screen. A picture enlarged by
// a whole factor keeps its pixels square; by any other factor, each screen
// pixel takes the average of the picture's pixels under it, so that lines
// keep an even weight instead of alternating between one and two pixels.
void StretchPicture(HDC dc, const RECT& to, HDC source, const RECT& from) {
    const int width = to.right - to.left;
    const int height = to.bottom - to.top;
    const int fromWidth = from.right - from.left;
    const int fromHeight = from.bottom - from.top;
    const bool whole =
        fromWidth > 0 && fromHeight > 0 && width % fromWidth == 0 && height % fromHeight == 0;
    const int previousMode = SetStretchBltMode(dc, whole ? COLORONCOLOR : HALFTONE);
    POINT previousOrigin = {};
    SetBrushOrgEx(dc, 0, 0, &previousOrigin);
    StretchBlt(dc, to.left, to.top, width, height, source, from.left, from.top, fromWidth,
               fromHeight, SRCCOPY);
    SetBrushOrgEx(dc, previousOrigin.x, previousOrigin.y, nullptr);
    SetStretchBltMode(dc, previousMode);
}

} // namespace

TCanvas::TCanvas() : native_(std::make_unique<Native>()) {}
TCanvas::~TCanvas() = default;

void TCanvas::Arc(int left, int top, int right, int bottom, int startX, int startY, int endX,
                  int endY) {
    const HDC dc = Context(*this);
    if (Pen.Width > 1) {
        const ArcSweep arc = ArcBetweenRays(left, top, right, bottom, startX, startY, endX, endY);
        FillWideArc(dc, {left, top, right, bottom, arc.Start, arc.Sweep, Pen.Width}, ScreenScale(),
                    NativeColor(Pen.Color));
        return;
    }
    Selected pen(dc, MakePen(Pen));
    SetArcDirection(dc, AD_COUNTERCLOCKWISE);
    const RECT box = ScreenBox(left, top, right, bottom);
    ::Arc(dc, box.left, box.top, box.right, box.bottom, Scaled(startX), Scaled(startY),
          Scaled(endX), Scaled(endY));
}

void TCanvas::Ellipse(int left, int top, int right, int bottom) {
    const HDC dc = Context(*this);
    Selected pen(dc, MakePen(Pen));
    Selected brush(dc, CreateSolidBrush(NativeColor(Brush.Color)));
    const RECT box = ScreenBox(left, top, right, bottom);
    ::Ellipse(dc, box.left, box.top, box.right, box.bottom);
}

void TCanvas::TextOut(int x, int y, const String& text) {
    const HDC dc = Context(*this);
    Selected font(dc, CanvasFont(*native_), false);
    DrawSmoothText(dc, Scaled(x), Scaled(y), Wide(text), NativeColor(Font.Color),
                   NativeColor(Brush.Color));
}

int TCanvas::TextWidth(const String& text) const {
    const std::wstring wide = Wide(text);
    return MeasureText(*native_, [&wide](HDC dc) { return Unscaled(SmoothTextSize(dc, wide).cx); });
}

int TCanvas::TextHeight(const String&) const {
    return MeasureText(*native_, [](HDC dc) {
        TEXTMETRICW metrics = {};
        GetTextMetricsW(dc, &metrics);
        return Unscaled(static_cast<int>(metrics.tmHeight));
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
    const int left = Scaled(x);
    const int top = Scaled(y);
    // A see-through picture is drawn at the screen's resolution already.
    if (picture.seeThrough) {
        const HGDIOBJ picturePixels = SelectObject(source, picture.mask);
        BitBlt(dc, left, top, size.bmWidth, size.bmHeight, source, 0, 0, SRCAND);
        SelectObject(source, picturePixels);
        BitBlt(dc, left, top, size.bmWidth, size.bmHeight, source, 0, 0, SRCPAINT);
    } else {
        const RECT box = ScreenBox(x, y, x + bitmap.Width(), y + bitmap.Height());
        StretchPicture(dc, box, source, {0, 0, size.bmWidth, size.bmHeight});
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
    StretchPicture(
        dc, ScreenBox(destination.Left, destination.Top, destination.Right, destination.Bottom),
        copyContext, {source.Left, source.Top, source.Right, source.Bottom});
    SelectObject(copyContext, previous);
    DeleteDC(copyContext);
    if (!picture.builtIn)
        DeleteObject(copy);
}

TColor TCanvas::Pixel(int x, int y) const {
    return GetPixel(Context(*this), Scaled(x), Scaled(y));
}
