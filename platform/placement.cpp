// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/placement.h"

#include <algorithm>

namespace {

int CentredStart(int areaStart, int areaLength, int length) {
    // In an area from 0 to 800, a length of 600 starts at 100; a length of 1000 starts at 0, not
    // -100.
    return areaStart + std::max(0, (areaLength - length) / 2);
}

} // namespace

TPoint DesktopCentredPlace(const TRect& workArea, int frameWidth, int frameHeight) {
    return {CentredStart(workArea.Left, workArea.Width(), frameWidth),
            CentredStart(workArea.Top, workArea.Height(), frameHeight)};
}
