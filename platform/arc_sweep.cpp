// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/arc_sweep.h"

#include <cmath>
#include <numbers>

namespace {
constexpr double FullTurn = 2 * std::numbers::pi;
}

double RayAngle(int left, int top, int right, int bottom, int x, int y) {
    // From the box's centre, as the coordinates are given; y grows downwards.
    return std::atan2((top + bottom) / 2.0 - y, x - (left + right) / 2.0);
}

ArcSweep ArcBetweenRays(int left, int top, int right, int bottom, int startX, int startY,
                        int endX, int endY) {
    const double start = RayAngle(left, top, right, bottom, startX, startY);
    double sweep = RayAngle(left, top, right, bottom, endX, endY) - start;
    while (sweep <= 0)
        sweep += FullTurn;
    return {start, sweep};
}

bool IsWholeTurn(const ArcSweep& arc) {
    return arc.Sweep >= FullTurn;
}
