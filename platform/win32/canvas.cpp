// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/win32/canvas_driver.h"

#include "platform/backend.h"
#include "platform/canvas.h"
#include "platform/ellipse_pixels.h"
#include "platform/exception.h"
#include "platform/layer_texts.h"
#include "platform/pixels.h"
#include "platform/win32/bitmap_driver.h"
#include "platform/win32/native.h"

#include <cmath>
#include <string>

namespace {

// How far from the box's centre the points that mark an arc's rays lie, in
// screen pixels: only their direction counts.
constexpr double RayPointDistance = 10000;

HDC Context(HDC dc) {
    if (!dc)
        throw Exception(LayerText::DrawingOutsidePaint());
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
// lies on its box's edge pixels. Wider arcs are filled pixel by pixel.
HPEN MakePen(const TPen& pen) {
    return CreatePen(PS_SOLID, 1, NativeColor(pen.Color));
}

// The layer's box on the screen: each edge at its scaled place.
RECT ScreenBox(const TRect& box) {
    return {Scaled(box.Left), Scaled(box.Top), Scaled(box.Right), Scaled(box.Bottom)};
}

// GDI strokes each arc on its own, and the flat ends of neighbours leave
// hairline cracks between them; filled pixel by pixel, arcs that meet on a
// ray share it without a gap or an overlap.
void FillWideArc(HDC dc, const RECT& screen, const ArcSweep& sweep, double penWidth,
                 COLORREF colour) {
    Selected brush(dc, CreateSolidBrush(colour));
    const int reach = static_cast<int>(std::ceil(penWidth)) + 1;
    const PixelArea area{static_cast<int>(screen.right) + reach,
                         static_cast<int>(screen.bottom) + reach};
    EllipseOutline({static_cast<double>(screen.left), static_cast<double>(screen.top),
                    static_cast<double>(screen.right), static_cast<double>(screen.bottom)},
                   penWidth, ScreenScale(), sweep.Start, sweep.Sweep, area,
                   [dc](int row, int first, int last) {
                       PatBlt(dc, first, row, last - first + 1, 1, PATCOPY);
                   });
}

// The window's font; a picture not yet drawn on a window has the desktop's.
HGDIOBJ FontOf(HFONT font) {
    return font ? static_cast<HGDIOBJ>(font) : GetStockObject(DEFAULT_GUI_FONT);
}

// A point on the ray from the box's centre at the screen angle.
POINT RayPoint(const RECT& box, double angle) {
    return {static_cast<LONG>(
                std::lround((box.left + box.right) / 2.0 + RayPointDistance * std::cos(angle))),
            static_cast<LONG>(
                std::lround((box.top + box.bottom) / 2.0 - RayPointDistance * std::sin(angle)))};
}

// The pixels as a 32-bit picture in memory; a picture has few colours, and
// each is looked up once.
HBITMAP PictureOf(const TPixels& pixels) {
    DWORD* bits = nullptr;
    const HBITMAP picture = CreatePixels(pixels.Width, pixels.Height, bits);
    if (!picture)
        throw Exception(LayerText::PictureNotCopied());
    TColor last = pixels.Empty() ? 0 : pixels.Colors.front();
    DWORD lastPixel = PixelOf(NativeColor(last));
    for (std::size_t index = 0; index < pixels.Colors.size(); ++index) {
        if (const TColor color = pixels.Colors[index]; color != last) {
            last = color;
            lastPixel = PixelOf(NativeColor(color));
        }
        bits[index] = lastPixel;
    }
    return picture;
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

void Win32CanvasDriver::Arc(const TRect& box, const ArcSweep& sweep, const TPen& pen) {
    const HDC dc = Context(Dc);
    if (pen.Width > 1) {
        FillWideArc(dc, ScreenBox(box), sweep, pen.Width * ScreenScale(), NativeColor(pen.Color));
        return;
    }
    Selected stroke(dc, MakePen(pen));
    SetArcDirection(dc, AD_COUNTERCLOCKWISE);
    const RECT screen = ScreenBox(box);
    // The same point twice draws the whole ellipse.
    const POINT start = RayPoint(screen, sweep.Start);
    const POINT end = IsWholeTurn(sweep) ? start : RayPoint(screen, sweep.Start + sweep.Sweep);
    ::Arc(dc, screen.left, screen.top, screen.right, screen.bottom, start.x, start.y, end.x, end.y);
}

void Win32CanvasDriver::Ellipse(const TRect& box, const TPen& pen, TColor brush) {
    const HDC dc = Context(Dc);
    Selected stroke(dc, MakePen(pen));
    Selected fill(dc, CreateSolidBrush(NativeColor(brush)));
    const RECT screen = ScreenBox(box);
    ::Ellipse(dc, screen.left, screen.top, screen.right, screen.bottom);
}

// GDI draws the text with the user's smoothing, on its cell filled at once.
void Win32CanvasDriver::TextOut(int x, int y, const String& text, TColor font, TColor brush) {
    const HDC dc = Context(Dc);
    const std::wstring wide = Wide(text);
    Selected selected(dc, FontOf(Font), false);
    SIZE cell = {};
    GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &cell);
    const RECT box = {Scaled(x), Scaled(y), Scaled(x) + cell.cx, Scaled(y) + cell.cy};
    SetTextAlign(dc, TA_LEFT | TA_TOP | TA_NOUPDATECP);
    SetTextColor(dc, NativeColor(font));
    SetBkColor(dc, NativeColor(brush));
    SetBkMode(dc, OPAQUE);
    ExtTextOutW(dc, box.left, box.top, ETO_OPAQUE, &box, wide.c_str(),
                static_cast<UINT>(wide.size()), nullptr);
}

// Measured on the surface it is drawn on, or else on the screen, in the
// canvas's font: the window's, made at the screen's scale.
TPoint Win32CanvasDriver::TextSize(const String& text) const {
    const std::wstring wide = Wide(text);
    const HDC dc = Dc ? Dc : GetDC(nullptr);
    SIZE size = {};
    {
        Selected selected(dc, FontOf(Font), false);
        GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
    }
    if (!Dc)
        ReleaseDC(nullptr, dc);
    return {UnscaledUp(size.cx), UnscaledUp(size.cy)};
}

void Win32CanvasDriver::DrawPixels(const TRect& destination, const TPixels& pixels,
                                   const TRect& source) {
    const HDC dc = Context(Dc);
    const HBITMAP picture = PictureOf(pixels);
    const HDC pictureContext = CreateCompatibleDC(dc);
    const HGDIOBJ previous = SelectObject(pictureContext, picture);
    StretchPicture(dc, ScreenBox(destination), pictureContext,
                   {source.Left, source.Top, source.Right, source.Bottom});
    SelectObject(pictureContext, previous);
    DeleteDC(pictureContext);
    DeleteObject(picture);
}

// A picture drawn on is at the screen's resolution already, and copied as a
// sprite: its mask clears the drawn part of the target, and its pixels are
// laid over it.
void Win32CanvasDriver::DrawBitmap(int x, int y, const TBitmapDriver& picture) {
    const HDC dc = Context(Dc);
    const auto& drawn = static_cast<const Win32BitmapDriver&>(picture);
    if (!drawn.Pixels())
        return;
    const HBITMAP pixels = drawn.Pixels();
    BITMAP size = {};
    GetObjectW(pixels, sizeof(size), &size);
    const HDC source = CreateCompatibleDC(dc);
    const HGDIOBJ previous = SelectObject(source, drawn.Mask());
    BitBlt(dc, Scaled(x), Scaled(y), size.bmWidth, size.bmHeight, source, 0, 0, SRCAND);
    SelectObject(source, pixels);
    BitBlt(dc, Scaled(x), Scaled(y), size.bmWidth, size.bmHeight, source, 0, 0, SRCPAINT);
    SelectObject(source, previous);
    DeleteDC(source);
}

TColor Win32CanvasDriver::Pixel(int x, int y) const {
    return GetPixel(Context(Dc), Scaled(x), Scaled(y));
}

std::unique_ptr<TCanvasDriver> NewFormCanvasDriver(TForm&) {
    return std::make_unique<Win32CanvasDriver>();
}
