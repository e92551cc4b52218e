// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing surface: shapes are drawn here, pixel by pixel, with the
// desktop's rules (see surface.h); only text is left to the browser, which
// renders each text cell for it. Every coordinate is scaled here, once.

#include "platform/canvas.h"

#include "platform/arc_sweep.h"

#include "platform/bitmap.h"
#include "platform/exception.h"
#include "platform/web/dom.h"
#include "platform/web/native.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace {

Surface& Target(const TCanvas& canvas) {
    Surface* surface = canvas.NativeData().surface;
    if (!surface)
        throw Exception("The window can be drawn on only while it paints.");
    return *surface;
}

DeviceBox Scaled(const Surface& surface, int left, int top, int right, int bottom) {
    const double scale = surface.Scale;
    return {left * scale, top * scale, right * scale, bottom * scale};
}

double PenWidth(const Surface& surface, const TPen& pen) {
    return std::max(1.0, std::round(pen.Width * surface.Scale));
}

int CellPixels(int windowPixels, double scale) {
    return static_cast<int>(std::lround(windowPixels * scale));
}

// The browser renders a text cell far slower than it is copied, and a paint
// shows the same texts each time: each cell is rendered once and kept.
const Surface& TextCell(const String& font, const String& text, double scale, std::uint32_t brush,
                        std::uint32_t color, int width, int height) {
    // Enough for every text of a window several times over.
    constexpr std::size_t MostCells = 256;
    static std::map<std::tuple<String, String, double, std::uint32_t, std::uint32_t>, Surface>
        cells;
    const auto key = std::make_tuple(font, text, scale, brush, color);
    if (const auto found = cells.find(key); found != cells.end())
        return found->second;
    if (cells.size() >= MostCells)
        cells.clear();
    Surface cell;
    cell.Resize(width, height, scale, SeeThroughPixel);
    RenderTextCell(font, text, scale, brush, color, cell.Pixels.data(), width, height);
    return cells.emplace(key, std::move(cell)).first->second;
}

// On a picture, keeps the step with the pens and brush it was drawn with.
template <class Step> void Keep(const TCanvas& canvas, Step step) {
    DrawingRecord* record = canvas.NativeData().record;
    if (!record)
        return;
    record->Steps.push_back([pen = canvas.Pen, brush = canvas.Brush, font = canvas.Font,
                             face = canvas.NativeData().font, step](TCanvas& again) {
        again.Pen = pen;
        again.Brush = brush;
        again.Font = font;
        again.NativeData().font = face;
        step(again);
    });
}

// A copy of another picture cannot be kept: that picture may be gone.
void KeepNothingMore(const TCanvas& canvas) {
    if (DrawingRecord* record = canvas.NativeData().record)
        record->Complete = false;
}

} // namespace

TCanvas::TCanvas() : native_(std::make_unique<Native>()) {}
TCanvas::~TCanvas() = default;

void TCanvas::Arc(int left, int top, int right, int bottom, int startX, int startY, int endX,
                  int endY) {
    Surface& surface = Target(*this);
    Keep(*this,
         [=](TCanvas& again) { again.Arc(left, top, right, bottom, startX, startY, endX, endY); });
    const ArcSweep arc = ArcBetweenRays(left, top, right, bottom, startX, startY, endX, endY);
    StrokeArc(surface, Scaled(surface, left, top, right, bottom), PenWidth(surface, Pen),
              surface.Scale, OpaquePixel(ResolvedColor(Pen.Color)), arc.Start, arc.Sweep);
}

void TCanvas::Ellipse(int left, int top, int right, int bottom) {
    Surface& surface = Target(*this);
    Keep(*this, [=](TCanvas& again) { again.Ellipse(left, top, right, bottom); });
    FillEllipse(surface, Scaled(surface, left, top, right, bottom), PenWidth(surface, Pen),
                surface.Scale, OpaquePixel(ResolvedColor(Pen.Color)),
                OpaquePixel(ResolvedColor(Brush.Color)));
}

void TCanvas::TextOut(int x, int y, const String& text) {
    Surface& surface = Target(*this);
    Keep(*this, [=](TCanvas& again) { again.TextOut(x, y, text); });
    const int width = CellPixels(TextWidth(text), surface.Scale);
    const int height = CellPixels(TextHeight(text), surface.Scale);
    if (width <= 0 || height <= 0)
        return;
    const Surface& cell =
        TextCell(native_->font, text, surface.Scale, OpaquePixel(ResolvedColor(Brush.Color)),
                 OpaquePixel(ResolvedColor(Font.Color)), width, height);
    const double left = x * surface.Scale;
    const double top = y * surface.Scale;
    CopyPixels(surface, {left, top, left + width, top + height}, cell,
               {0, 0, 1.0 * width, 1.0 * height});
}

int TCanvas::TextWidth(const String& text) const {
    // Measured once for each font and text, as the cells are rendered.
    static std::map<std::pair<String, String>, int> widths;
    const auto key = std::make_pair(native_->font, text);
    if (const auto found = widths.find(key); found != widths.end())
        return found->second;
    if (widths.size() >= 256)
        widths.clear();
    const int width = static_cast<int>(std::lround(MeasureTextWidth(native_->font, text)));
    widths.emplace(key, width);
    return width;
}

int TCanvas::TextHeight(const String&) const {
    static std::map<String, int> heights;
    const auto found = heights.find(native_->font);
    if (found != heights.end())
        return found->second;
    const int height = static_cast<int>(std::ceil(MeasureFontHeight(native_->font)));
    heights.emplace(native_->font, height);
    return height;
}

void TCanvas::Draw(int x, int y, const TBitmap& bitmap) {
    Surface& surface = Target(*this);
    KeepNothingMore(*this);
    RedrawAtScale(bitmap.NativeData(), surface.Scale);
    const Surface& picture = bitmap.NativeData().surface;
    CopyPixels(surface, Scaled(surface, x, y, x + bitmap.Width(), y + bitmap.Height()), picture,
               {0, 0, 1.0 * picture.Width, 1.0 * picture.Height});
}

void TCanvas::BrushCopy(const TRect& destination, const TBitmap& bitmap, const TRect& source,
                        TColor keyColor) {
    Surface& surface = Target(*this);
    const Surface& picture = bitmap.NativeData().surface;
    CopyPixels(
        surface,
        Scaled(surface, destination.Left, destination.Top, destination.Right, destination.Bottom),
        picture, Scaled(picture, source.Left, source.Top, source.Right, source.Bottom),
        OpaquePixel(ResolvedColor(keyColor)), OpaquePixel(ResolvedColor(Brush.Color)));
}

TColor TCanvas::Pixel(int x, int y) const {
    const Surface& surface = Target(*this);
    const int deviceX = static_cast<int>(std::floor(x * surface.Scale));
    const int deviceY = static_cast<int>(std::floor(y * surface.Scale));
    if (!surface.Contains(deviceX, deviceY))
        return clBlack;
    return PixelColor(surface.At(deviceX, deviceY));
}
