// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ellipse_pixels.h"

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

Oval OvalOf(const EllipseBox& box) {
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

// Where an arc's rays start: the box's centre as the layer names points,
// where a point is the window pixel right and down of it, so half a window
// pixel right and down of the ellipse's middle. Measured from there, the
// rays run through the middles of the window pixels the arc's points name,
// and a run of arcs on moved boxes ends on the same column and row.
struct RayOrigin {
    double X = 0;
    double Y = 0;
};

RayOrigin RayOriginOf(const Oval& oval, double pixelWidth) {
    return {oval.CentreX + pixelWidth / 2, oval.CentreY + pixelWidth / 2};
}

// Whether the pixel's centre lies between the rays, counter-clockwise on the
// screen from the start.
bool WithinSweep(const RayOrigin& origin, int x, int y, double start, double sweep) {
    if (sweep >= FullTurn)
        return true;
    double angle = std::atan2(origin.Y - (y + 0.5), x + 0.5 - origin.X) - start;
    angle = std::fmod(angle, FullTurn);
    if (angle < 0)
        angle += FullTurn;
    return angle <= sweep;
}

template <class Row> void ForRows(const PixelArea& area, const Oval& outer, Row row) {
    const int top = std::max(0, static_cast<int>(std::floor(outer.CentreY - outer.HalfHeight)));
    const int bottom =
        std::min(area.Rows - 1, static_cast<int>(std::ceil(outer.CentreY + outer.HalfHeight)));
    for (int y = top; y <= bottom; ++y)
        row(y);
}

// Hands on the pixels from first to last that lie within the sweep, as runs.
void PlotWithinSweep(const PixelArea& area, int y, int first, int last, const RayOrigin& origin,
                     double start, double sweep, const PixelRun& plot) {
    first = std::max(first, 0);
    last = std::min(last, area.Columns - 1);
    int runStart = first;
    for (int x = first; x <= last + 1; ++x) {
        const bool covered = x <= last && WithinSweep(origin, x, y, start, sweep);
        if (covered)
            continue;
        if (x > runStart)
            plot(y, runStart, x - 1);
        runStart = x + 1;
    }
}

// A one-pixel outline: the filled pixels with a side on an unfilled one, so
// that the ring is closed and never doubled.
void ThinOutline(const Oval& oval, double pixelWidth, double start, double sweep,
                 const PixelArea& area, const PixelRun& plot) {
    const RayOrigin origin = RayOriginOf(oval, pixelWidth);
    ForRows(area, oval, [&](int y) {
        const Span row = RowSpan(oval, y);
        const Span above = RowSpan(oval, y - 1);
        const Span below = RowSpan(oval, y + 1);
        const int last = std::min(row.Last, area.Columns - 1);
        for (int x = std::max(row.First, 0); x <= last; ++x) {
            const bool edge = x == row.First || x == row.Last || !above.Has(x) || !below.Has(x);
            if (edge && WithinSweep(origin, x, y, start, sweep))
                plot(y, x, x);
        }
    });
}

// A wide outline: the pixels between two ellipses the pen's width apart,
// centred on the one-pixel outline's middle.
void WideOutline(const Oval& oval, double penWidth, double pixelWidth, double start, double sweep,
                 const PixelArea& area, const PixelRun& plot) {
    const RayOrigin origin = RayOriginOf(oval, pixelWidth);
    const Oval middle = oval.Grown(-pixelWidth / 2);
    const Oval outer = middle.Grown(penWidth / 2);
    const Oval inner = middle.Grown(-penWidth / 2);
    ForRows(area, outer, [&](int y) {
        const Span out = RowSpan(outer, y);
        const Span in = RowSpan(inner, y);
        if (in.Last < in.First) {
            PlotWithinSweep(area, y, out.First, out.Last, origin, start, sweep, plot);
            return;
        }
        PlotWithinSweep(area, y, out.First, in.First - 1, origin, start, sweep, plot);
        PlotWithinSweep(area, y, in.Last + 1, out.Last, origin, start, sweep, plot);
    });
}

} // namespace

void EllipseInterior(const EllipseBox& box, const PixelArea& area, const PixelRun& plot) {
    const Oval oval = OvalOf(box);
    ForRows(area, oval, [&](int y) {
        const Span row = RowSpan(oval, y);
        const int first = std::max(row.First, 0);
        const int last = std::min(row.Last, area.Columns - 1);
        if (first <= last)
            plot(y, first, last);
    });
}

void EllipseOutline(const EllipseBox& box, double penWidth, double pixelWidth, double start,
                    double sweep, const PixelArea& area, const PixelRun& plot) {
    const Oval oval = OvalOf(box);
    if (penWidth < WidestThinPen)
        ThinOutline(oval, pixelWidth, start, sweep, area, plot);
    else
        WideOutline(oval, penWidth, pixelWidth, start, sweep, area, plot);
}
