// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web/canvas_driver.h"

#include "platform/canvas.h"
#include "platform/exception.h"
#include "platform/layer_texts.h"
#include "platform/pixels.h"
#include "platform/web/bitmap_driver.h"
#include "platform/web/dom.h"
#include "platform/web/native.h"
#include "platform/web/surface.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace {

// Enough for every text of a window several times over.
constexpr std::size_t MostKeptTexts = 256;

// A null Target means no window or picture is being drawn on, and drawing then throws. The drawing
// methods call this before Keep, so a refused call leaves no step in a record.
Surface& TargetOf(Surface* surface) {
    if (!surface)
        throw Exception(LayerText::DrawingOutsidePaint());
    return *surface;
}

// The edges stay fractional: at scale 1.5 a left edge of 3 becomes 4.5.
DeviceBox Scaled(double scale, const TRect& box) {
    return {box.Left * scale, box.Top * scale, box.Right * scale, box.Bottom * scale};
}

// A whole number of device pixels and at least one, so that a thin pen never vanishes: width 1
// gives 1 at scale 1.25 and 2 at scale 1.5.
double PenWidth(const Surface& surface, const TPen& pen) {
    return std::max(1.0, std::round(pen.Width * surface.Scale));
}

int DevicePixels(int windowPixels, double scale) {
    return static_cast<int>(std::lround(windowPixels * scale));
}

// System colours must be resolved to real ones before they can be stored as pixels.
std::uint32_t PixelOf(TColor color) {
    return OpaquePixel(ResolvedColor(color));
}

// The browser renders a text cell far slower than it is copied, and a paint
// shows the same texts each time: each cell is rendered once and kept.
const Surface& TextCell(const String& font, const String& text, double scale, std::uint32_t brush,
                        std::uint32_t color, int width, int height) {
    // Width and height are not in the key because TextOut derives them from the font, text and
    // scale, which are.
    static std::map<std::tuple<String, String, double, std::uint32_t, std::uint32_t>, Surface>
        cells;
    const auto key = std::make_tuple(font, text, scale, brush, color);
    if (const auto found = cells.find(key); found != cells.end())
        return found->second;
    // Clearing ends the life of every cell handed out before, so a caller must finish with its
    // reference before asking for another cell. TextOut copies its cell at once.
    if (cells.size() >= MostKeptTexts)
        cells.clear();
    Surface cell;
    // The browser writes straight into this buffer, so it must have its full size before the
    // rendering.
    cell.Resize(width, height, scale, SeeThroughPixel);
    RenderTextCell(font, text, scale, brush, color, cell.Pixels.data(), width, height);
    // A map's entries do not move when others are added, so the reference holds until the next
    // clear.
    return cells.emplace(key, std::move(cell)).first->second;
}

// Measured once for each font and text, as the cells are rendered.
int TextWidth(const String& font, const String& text) {
    static std::map<std::pair<String, String>, int> widths;
    const auto key = std::make_pair(font, text);
    if (const auto found = widths.find(key); found != widths.end())
        return found->second;
    if (widths.size() >= MostKeptTexts)
        widths.clear();
    const int width = static_cast<int>(std::lround(MeasureTextWidth(font, text)));
    widths.emplace(key, width);
    return width;
}

int TextHeight(const String& font) {
    static std::map<String, int> heights;
    if (const auto found = heights.find(font); found != heights.end())
        return found->second;
    // Rounded up so that the cell holds the font's full height: 12.2 gives 13, where the width of
    // a text goes to the nearest pixel.
    const int height = static_cast<int>(std::ceil(MeasureFontHeight(font)));
    heights.emplace(font, height);
    return height;
}

// The pixels as the surface holds them, at one device pixel each.
Surface SurfaceOf(const TPixels& pixels) {
    Surface surface;
    surface.Resize(pixels.Width, pixels.Height, 1, SeeThroughPixel);
    // front() may not be called on an empty vector, so 0 stands in for the first colour.
    TColor last = pixels.Empty() ? 0 : pixels.Colors.front();
    std::uint32_t lastPixel = PixelOf(last);
    for (std::size_t i = 0; i < pixels.Colors.size(); ++i) {
        // A run of equal colours is converted once: for A, A, B the conversion runs for A before
        // the loop and for B within it.
        if (pixels.Colors[i] != last) {
            last = pixels.Colors[i];
            lastPixel = PixelOf(last);
        }
        surface.Pixels[i] = lastPixel;
    }
    return surface;
}

} // namespace

// On a picture, keeps the step with the font it was drawn in.
template <class Step> void WebCanvasDriver::Keep(Step step) {
    // The step calls the public drawing method again, which itself comes back to Keep. A driver
    // that replays a record must therefore not have its own Record set to it, or the list would
    // grow while it is walked.
    if (Record)
        Record->Steps.push_back([font = Font, step](WebCanvasDriver& again) {
            again.Font = font;
            step(again);
        });
}

void WebCanvasDriver::Arc(const TRect& box, const ArcSweep& sweep, const TPen& pen) {
    Surface& surface = TargetOf(Target);
    // The arguments are captured by value, as the caller's objects may be gone at the replay. They
    // are kept unscaled, so the replay fits them to the scale of its own surface.
    Keep([=](WebCanvasDriver& again) { again.Arc(box, sweep, pen); });
    StrokeArc(surface, Scaled(surface.Scale, box), PenWidth(surface, pen), surface.Scale,
              PixelOf(pen.Color), sweep.Start, sweep.Sweep);
}

void WebCanvasDriver::Ellipse(const TRect& box, const TPen& pen, TColor brush) {
    Surface& surface = TargetOf(Target);
    Keep([=](WebCanvasDriver& again) { again.Ellipse(box, pen, brush); });
    // Only a window's paint has an element, so pictures skip this. The box stays in window pixels,
    // the unit PlaceWord compares in, and a later ellipse replaces an earlier one.
    if (windowElement_)
        lastEllipse_ = DrawnEllipse{box, pen.Width, pen.Color, brush};
    FillEllipse(surface, Scaled(surface.Scale, box), PenWidth(surface, pen), surface.Scale,
                PixelOf(pen.Color), PixelOf(brush));
}

void WebCanvasDriver::TextOut(int x, int y, const String& text, TColor font, TColor brush) {
    Surface& surface = TargetOf(Target);
    Keep([=](WebCanvasDriver& again) { again.TextOut(x, y, text, font, brush); });
    // The page is told of each text in a window's paint, even when its answer is that the picture
    // must leave the text out. A picture has no element and goes straight on to the pixels.
    if (windowElement_ && !PlaceWord(x, y, text, font, brush))
        return;
    const TPoint size = TextSize(text);
    const int width = DevicePixels(size.X, surface.Scale);
    const int height = DevicePixels(size.Y, surface.Scale);
    // A text without width, such as an empty one, has no cell to render.
    if (width <= 0 || height <= 0)
        return;
    const Surface& cell =
        TextCell(Font, text, surface.Scale, PixelOf(brush), PixelOf(font), width, height);
    const double left = x * surface.Scale;
    const double top = y * surface.Scale;
    // Source and destination have the same size in device pixels, so the text is not stretched,
    // though its corner may fall on a fraction.
    CopyPixels(surface, {left, top, left + width, top + height}, cell,
               {0, 0, 1.0 * width, 1.0 * height});
}

void WebCanvasDriver::BeginWindowPaint(Surface& surface, int windowElement) {
    Target = &surface;
    windowElement_ = windowElement;
    // An ellipse from an earlier paint must not be taken for the surroundings of this paint's
    // texts.
    lastEllipse_.reset();
    kv_form_words_begin(windowElement);
}

void WebCanvasDriver::EndWindowPaint() {
    // Taken before the field is cleared, since the page needs the handle to close the list of
    // words.
    const int element = windowElement_;
    Target = nullptr;
    windowElement_ = 0;
    lastEllipse_.reset();
    kv_form_words_end(element);
}

bool WebCanvasDriver::PlaceWord(int x, int y, const String& text, TColor font, TColor brush) {
    const TPoint size = TextSize(text);
    const TRect cell{x, y, x + size.X, y + size.Y};
    const DrawnEllipse* ellipse = lastEllipse_ ? &*lastEllipse_ : nullptr;
    // The cell must lie wholly within the ellipse's box, edges included; the curve itself is not
    // tested. In a box from 10 to 90 across, a cell from 20 to 90 counts and one from 20 to 91
    // does not.
    if (ellipse && !(cell.Left >= ellipse->Box.Left && cell.Top >= ellipse->Box.Top &&
                     cell.Right <= ellipse->Box.Right && cell.Bottom <= ellipse->Box.Bottom))
        ellipse = nullptr;
    const int around[] = {ellipse ? ellipse->Box.Left : 0, ellipse ? ellipse->Box.Top : 0,
                          ellipse ? ellipse->Box.Right : 0, ellipse ? ellipse->Box.Bottom : 0,
                          ellipse ? ellipse->PenWidth : 0};
    return kv_form_word(windowElement_, x, y, size.X, size.Y, text.c_str(), Font.c_str(),
                        ResolvedColor(font), ResolvedColor(brush), ellipse ? around : nullptr,
                        ellipse ? ResolvedColor(ellipse->PenColor) : 0,
                        ellipse ? ResolvedColor(ellipse->Brush) : 0) != 0;
}

TPoint WebCanvasDriver::TextSize(const String& text) const {
    return {TextWidth(Font, text), TextHeight(Font)};
}

void WebCanvasDriver::DrawPixels(const TRect& destination, const TPixels& pixels,
                                 const TRect& source) {
    Surface& surface = TargetOf(Target);
    Keep([=](WebCanvasDriver& again) { again.DrawPixels(destination, pixels, source); });
    // SurfaceOf holds one device pixel for each of the picture's, so the source is scaled by 1 and
    // only the destination by the screen's scale.
    CopyPixels(surface, Scaled(surface.Scale, destination), SurfaceOf(pixels), Scaled(1, source));
}

// A copy of another picture drawn on cannot be kept: that picture may be gone.
void WebCanvasDriver::DrawBitmap(int x, int y, const TBitmapDriver& picture) {
    Surface& surface = TargetOf(Target);
    if (Record)
        Record->Complete = false;
    const TPoint size = picture.Size();
    const Surface& pixels =
        static_cast<const WebBitmapDriver&>(picture).PixelsAtScale(surface.Scale);
    // The whole source is fitted to the picture's size in window pixels times the scale: a width
    // of 32 at scale 1.25 covers 40 device pixels, however many the source has.
    CopyPixels(surface, Scaled(surface.Scale, {x, y, x + size.X, y + size.Y}), pixels,
               {0, 0, 1.0 * pixels.Width, 1.0 * pixels.Height});
}

TColor WebCanvasDriver::Pixel(int x, int y) const {
    const Surface& surface = TargetOf(Target);
    // Rounding down keeps negative coordinates outside the surface: -1 at scale 0.5 gives -1,
    // where a plain cast would give 0. Outside the surface the answer is black.
    const int deviceX = static_cast<int>(std::floor(x * surface.Scale));
    const int deviceY = static_cast<int>(std::floor(y * surface.Scale));
    if (!surface.Contains(deviceX, deviceY))
        return clBlack;
    return PixelColor(surface.At(deviceX, deviceY));
}

std::unique_ptr<TCanvasDriver> NewFormCanvasDriver(TForm&) {
    // The new driver has no Target, so drawing fails until BeginWindowPaint sets one.
    return std::make_unique<WebCanvasDriver>();
}
