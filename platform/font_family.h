// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which of a window's font families is used and at what height, the same on
// every platform; the backend only says whether the desktop has a family and
// how wide a text is.

#include <cstdlib>
#include <span>

// The first family the desktop has; null when it has none of them.
template <class HasFamily>
const char* FirstInstalledFamily(std::span<const char* const> families, HasFamily hasFamily) {
    for (const char* family : families)
        if (hasFamily(family))
            return family;
    return nullptr;
}

// Below this many pixels the letters are too small to read.
inline constexpr int SmallestFontHeight = 8;

// The height, from the one given down, at which widthAt(height) measures no
// more than the limit; the smallest readable height if none does. The sign
// of the height is kept.
template <class WidthAt> int FittingFontHeight(int height, int limit, WidthAt widthAt) {
    const int sign = height < 0 ? -1 : 1;
    int size = std::abs(height);
    while (size > SmallestFontHeight && widthAt(sign * size) > limit)
        --size;
    return sign * size;
}
