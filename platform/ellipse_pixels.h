// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which device pixels an ellipse, its outline and its arcs cover, without
// smoothing and with the desktop's rules: the ellipse fills its box up to,
// not including, the right and bottom edges; its 1-pixel outline is the ring
// of the filled pixels' edge; a wider pen is a ring centred on that outline;
// an arc keeps the pixels whose centres lie counter-clockwise between its
// rays. Plain C++, for any backend that fills the pixels itself: each run of
// covered pixels in a row is handed to the caller to plot.

#include <functional>

// The ellipse's box in device pixels, edges between pixels; right and bottom
// exclusive.
struct EllipseBox {
    double Left = 0;
    double Top = 0;
    double Right = 0;
    double Bottom = 0;
};

// The pixels from first to last, both included, of the row.
using PixelRun = std::function<void(int row, int first, int last)>;

// Only pixels within columns [0, columns) and rows [0, rows) are handed on.
struct PixelArea {
    int Columns = 0;
    int Rows = 0;
};

// The pixels the ellipse fills.
void EllipseInterior(const EllipseBox& box, const PixelArea& area, const PixelRun& plot);

// The outline of the arc from the start angle, counter-clockwise on the
// screen, through the sweep, in radians (2 pi or more: the whole outline),
// with a pen of the width in device pixels; pixelWidth is how many device
// pixels one window pixel of the outline spans.
void EllipseOutline(const EllipseBox& box, double penWidth, double pixelWidth, double start,
                    double sweep, const PixelArea& area, const PixelRun& plot);
