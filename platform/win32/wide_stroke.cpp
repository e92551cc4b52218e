// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/win32/wide_stroke.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>

namespace {

constexpr double FullTurn = 2 * std::numbers::pi;

// The outline is the ellipse through the box's outer pixels, its centre and
// radii in pixel coordinates; a pixel is covered when its centre is.
struct Outline {
    double CentreX;
    double CentreY;
    double RadiusX;
    double RadiusY;
};

Outline OutlineOf(const WideArc& arc) {
    return {(arc.Left + arc.Right - 1) / 2.0, (arc.Top + arc.Bottom - 1) / 2.0,
            (arc.Right - arc.Left - 1) / 2.0, (arc.Bottom - arc.Top - 1) / 2.0};
}

// Whether the angle lies in [start, start + sweep), whole turns aside.
bool WithinSweep(double angle, double start, double sweep) {
    double offset = std::fmod(angle - start, FullTurn);
    if (offset < 0)
        offset += FullTurn;
    return offset < sweep;
}

// Whether the point, in layer coordinates, is under the pen: within half the
// pen's width of the outline and between the arc's rays.
bool UnderPen(const WideArc& arc, const Outline& outline, double x, double y) {
    const double dx = x - outline.CentreX;
    const double dy = y - outline.CentreY;
    // An ellipse is measured as the circle it is stretched from.
    const double stretch = outline.RadiusY > 0 ? outline.RadiusX / outline.RadiusY : 1;
    const double distance = std::hypot(dx, dy * stretch);
    if (std::abs(distance - outline.RadiusX) > arc.Width / 2.0)
        return false;
    return WithinSweep(std::atan2(-dy * stretch, dx), arc.Start, arc.Sweep);
}

} // namespace

void FillWideArc(HDC dc, const WideArc& arc, double scale, COLORREF colour) {
    const Outline outline = OutlineOf(arc);
    const double reach = arc.Width / 2.0 + 1;
    const int firstRow = static_cast<int>(std::floor((arc.Top - reach) * scale));
    const int lastRow = static_cast<int>(std::ceil((arc.Bottom + reach) * scale));
    const int firstColumn = static_cast<int>(std::floor((arc.Left - reach) * scale));
    const int lastColumn = static_cast<int>(std::ceil((arc.Right + reach) * scale));
    const HBRUSH brush = CreateSolidBrush(colour);
    const HGDIOBJ previous = SelectObject(dc, brush);
    const double stretch = outline.RadiusY > 0 ? outline.RadiusX / outline.RadiusY : 1;
    const double outer = outline.RadiusX + arc.Width / 2.0 + 1;
    const double inner = std::max(0.0, outline.RadiusX - arc.Width / 2.0 - 1);
    for (int row = firstRow; row <= lastRow; ++row) {
        // A screen pixel is under the pen when its centre is.
        const double y = (row + 0.5) / scale;
        const double dy = (y - outline.CentreY) * stretch;
        if (std::abs(dy) > outer)
            continue;
        // Only the columns near the ring are looked at, on either side.
        const double outerHalf = std::sqrt(outer * outer - dy * dy);
        const double innerHalf = std::abs(dy) < inner ? std::sqrt(inner * inner - dy * dy) : 0;
        const double spans[2][2] = {{outline.CentreX - outerHalf, outline.CentreX - innerHalf},
                                    {outline.CentreX + innerHalf, outline.CentreX + outerHalf}};
        int runStart = 0;
        int runLength = 0;
        const auto endRun = [&] {
            if (runLength > 0)
                PatBlt(dc, runStart, row, runLength, 1, PATCOPY);
            runLength = 0;
        };
        int lastLooked = INT_MIN;
        for (const auto& span : spans) {
            const int from = std::max(
                {firstColumn, lastLooked + 1, static_cast<int>(std::floor(span[0] * scale)) - 1});
            const int to = std::min(lastColumn, static_cast<int>(std::ceil(span[1] * scale)) + 1);
            for (int column = from; column <= to; ++column) {
                lastLooked = column;
                if (UnderPen(arc, outline, (column + 0.5) / scale, y)) {
                    if (runLength == 0 || runStart + runLength != column) {
                        endRun();
                        runStart = column;
                    }
                    ++runLength;
                }
            }
        }
        endRun();
    }
    SelectObject(dc, previous);
    DeleteObject(brush);
}
