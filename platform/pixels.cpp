// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/pixels.h"

#include <algorithm>

TPixels KeyedCopy(const TPixels& picture, TColor key, TColor brush) {
    TPixels copy = picture;
    // Only exact matches of the key change; the size and the source picture stay as they were.
    std::replace(copy.Colors.begin(), copy.Colors.end(), key, brush);
    return copy;
}
