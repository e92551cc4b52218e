// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A wide arc, filled pixel by pixel, so that arcs which meet on a common ray
// share it without a gap or an overlap. GDI strokes each arc on its own, and
// the flat ends of neighbours then leave hairline cracks between them.

#include <windows.h>

struct WideArc {
    // The ellipse's box in layer pixels, right and bottom exclusive.
    int Left;
    int Top;
    int Right;
    int Bottom;
    // Screen angles in radians, counter-clockwise from the positive x axis:
    // the arc covers [Start, Start + Sweep).
    double Start;
    double Sweep;
    // The pen's width in layer pixels.
    int Width;
};

// Fills the arc's pixels on a context of screen pixels, scale times the
// layer's, with the colour.
void FillWideArc(HDC dc, const WideArc& arc, double scale, COLORREF colour);
