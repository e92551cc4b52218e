// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An arc as the drawing surface takes it, alike on every platform: the box of
// its ellipse and two points, whose rays from the box's centre bound it. It
// runs counter-clockwise on the screen from the first ray to the second; when
// the rays coincide it is the whole ellipse.

struct ArcSweep {
    // Radians counter-clockwise on the screen from the positive x axis.
    double Start;
    // Radians, more than 0 and at most a whole turn.
    double Sweep;
};

// The screen angle of the ray from the box's centre through the point.
double RayAngle(int left, int top, int right, int bottom, int x, int y);

ArcSweep ArcBetweenRays(int left, int top, int right, int bottom, int startX, int startY,
                        int endX, int endY);

// Whether the sweep is the whole ellipse.
bool IsWholeTurn(const ArcSweep& arc);
