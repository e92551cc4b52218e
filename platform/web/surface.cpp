// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web/surface.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double FullTurn = 2 * std::numbers::pi;
// A pen this narrow in device pixels is one pixel wide.
constexpr double WidestThinPen = 1.5;

// An ellipse by its centre and half-axes, in device pixels.
struct Oval {
    double CentreX = 0;
    double CentreY = 0;
    double HalfWidth = 0;
    double HalfHeight = 0;

    Oval Grown(double by) const { return {CentreX, CentreY, HalfWidth + by, HalfHeight + by}; }
};

Oval OvalOf(const DeviceBox& box) {
    return {(box.Left + box.Right) / 2, (box.Top + box.Bottom) / 2, (box.Right - box.Left) / 2,
            (box.Bottom - box.Top) / 2};
}

// The pixels of a row whose centres lie strictly inside the ellipse.
struct Span {
    int First = 0;
    int Last = -1;
    bool Has(int x) const { return x >= First && x <= Last; }
};

Span RowSpan(const Oval& oval, int y) {
    if (oval.HalfWidth <= 0 || oval.HalfHeight <= 0)
        return {};
    const double dy = (y + 0.5 - oval.CentreY) / oval.HalfHeight;
    if (std::abs(dy) >= 1)
        return {};
    const double half = oval.HalfWidth * std::sqrt(1 - dy * dy);
    return {static_cast<int>(std::floor(oval.CentreX - half - 0.5)) + 1,
            static_cast<int>(std::ceil(oval.CentreX + half - 0.5)) - 1};
}

// Whether the pixel's centre lies between the rays, counter-clockwise on the
// screen from the start.
bool WithinSweep(const Oval& oval, int x, int y, double start, double sweep) {
    if (sweep >= FullTurn)
        return true;
    double angle = std::atan2(oval.CentreY - (y + 0.5), x + 0.5 - oval.CentreX) - start;
    angle = std::fmod(angle, FullTurn);
    if (angle < 0)
        angle += FullTurn;
    return angle <= sweep;
}

template <class Plot> void ForRows(const Surface& surface, const Oval& outer, Plot plot) {
    const int top = std::max(0, static_cast<int>(std::floor(outer.CentreY - outer.HalfHeight)));
    const int bottom =
        std::min(surface.Height - 1, static_cast<int>(std::ceil(outer.CentreY + outer.HalfHeight)));
    for (int y = top; y <= bottom; ++y)
        plot(y);
}

void PlotSpan(Surface& surface, int y, int first, int last, const Oval& oval, double start,
              double sweep, std::uint32_t pixel) {
    first = std::max(first, 0);
    last = std::min(last, surface.Width - 1);
    for (int x = first; x <= last; ++x)
        if (WithinSweep(oval, x, y, start, sweep))
            surface.Set(x, y, pixel);
}

// A one-pixel outline: the filled pixels with a side on an unfilled one, so
// that the ring is closed and never doubled.
void ThinOutline(Surface& surface, const Oval& oval, std::uint32_t pen, double start,
                 double sweep) {
    ForRows(surface, oval, [&](int y) {
        const Span row = RowSpan(oval, y);
        const Span above = RowSpan(oval, y - 1);
        const Span below = RowSpan(oval, y + 1);
        for (int x = std::max(row.First, 0); x <= std::min(row.Last, surface.Width - 1); ++x) {
            const bool edge = x == row.First || x == row.Last || !above.Has(x) || !below.Has(x);
            if (edge && WithinSweep(oval, x, y, start, sweep))
                surface.Set(x, y, pen);
        }
    });
}

// A wide outline: the pixels between two ellipses the pen's width apart,
// centred on the one-pixel outline's middle.
void WideOutline(Surface& surface, const Oval& oval, double penWidth, double pixelWidth,
                 std::uint32_t pen, double start, double sweep) {
    const Oval middle = oval.Grown(-pixelWidth / 2);
    const Oval outer = middle.Grown(penWidth / 2);
    const Oval inner = middle.Grown(-penWidth / 2);
    ForRows(surface, outer, [&](int y) {
        const Span out = RowSpan(outer, y);
        const Span in = RowSpan(inner, y);
        if (in.Last < in.First) {
            PlotSpan(surface, y, out.First, out.Last, oval, start, sweep, pen);
            return;
        }
        PlotSpan(surface, y, out.First, in.First - 1, oval, start, sweep, pen);
        PlotSpan(surface, y, in.Last + 1, out.Last, oval, start, sweep, pen);
    });
}

} // namespace

void Surface::Resize(int width, int height, double scale, std::uint32_t fill) {
    Width = std::max(width, 0);
    Height = std::max(height, 0);
    Scale = scale;
    Pixels.assign(std::size_t(Width) * std::size_t(Height), fill);
}

void StrokeArc(Surface& surface, const DeviceBox& box, double penWidth, double pixelWidth,
               std::uint32_t pen, double start, double sweep) {
    const Oval oval = OvalOf(box);
    if (penWidth < WidestThinPen)
        ThinOutline(surface, oval, pen, start, sweep);
    else
        WideOutline(surface, oval, penWidth, pixelWidth, pen, start, sweep);
}

void FillEllipse(Surface& surface, const DeviceBox& box, double penWidth, double pixelWidth,
                 std::uint32_t pen, std::uint32_t brush) {
    const Oval oval = OvalOf(box);
    ForRows(surface, oval, [&](int y) {
        const Span row = RowSpan(oval, y);
        for (int x = std::max(row.First, 0); x <= std::min(row.Last, surface.Width - 1); ++x)
            surface.Set(x, y, brush);
    });
    StrokeArc(surface, box, penWidth, pixelWidth, pen, 0, FullTurn);
}

void CopyPixels(Surface& target, const DeviceBox& to, const Surface& source, const DeviceBox& from,
                std::uint32_t key, std::uint32_t replacement) {
    const double width = to.Right - to.Left;
    const double height = to.Bottom - to.Top;
    if (width <= 0 || height <= 0)
        return;
    const double stepX = (from.Right - from.Left) / width;
    const double stepY = (from.Bottom - from.Top) / height;
    const int top = std::max(0, static_cast<int>(std::lround(to.Top)));
    const int bottom = std::min(target.Height, static_cast<int>(std::lround(to.Bottom)));
    const int left = std::max(0, static_cast<int>(std::lround(to.Left)));
    const int right = std::min(target.Width, static_cast<int>(std::lround(to.Right)));
    // Pixel for pixel, as a picture drawn at the screen's resolution copies.
    if (stepX == 1 && stepY == 1 && to.Left == std::floor(to.Left) &&
        to.Top == std::floor(to.Top) && from.Left == std::floor(from.Left) &&
        from.Top == std::floor(from.Top)) {
        const int shiftX = static_cast<int>(from.Left - to.Left);
        const int shiftY = static_cast<int>(from.Top - to.Top);
        for (int y = std::max(top, -shiftY); y < std::min(bottom, source.Height - shiftY); ++y) {
            const std::uint32_t* in = &source.Pixels[std::size_t(y + shiftY) * source.Width];
            std::uint32_t* out = &target.Pixels[std::size_t(y) * target.Width];
            for (int x = std::max(left, -shiftX); x < std::min(right, source.Width - shiftX); ++x) {
                std::uint32_t pixel = in[x + shiftX];
                if (pixel == SeeThroughPixel)
                    continue;
                out[x] = key != SeeThroughPixel && pixel == key ? replacement : pixel;
            }
        }
        return;
    }
    for (int y = top; y < bottom; ++y) {
        const int sourceY = static_cast<int>(std::floor(from.Top + (y + 0.5 - to.Top) * stepY));
        for (int x = left; x < right; ++x) {
            const int sourceX =
                static_cast<int>(std::floor(from.Left + (x + 0.5 - to.Left) * stepX));
            if (!source.Contains(sourceX, sourceY))
                continue;
            std::uint32_t pixel = source.At(sourceX, sourceY);
            if (pixel == SeeThroughPixel)
                continue;
            if (key != SeeThroughPixel && pixel == key)
                pixel = replacement;
            target.Set(x, y, pixel);
        }
    }
}
