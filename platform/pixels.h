// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture as the layer handles it in plain C++: one colour a pixel, row by row.

#include "platform/types.h"

#include <vector>

struct TPixels {
    int Width = 0;
    int Height = 0;
    std::vector<TColor> Colors;

    bool Empty() const { return Width <= 0 || Height <= 0; }
    TColor At(int x, int y) const { return Colors[static_cast<std::size_t>(y * Width + x)]; }
};

// A copy in which every pixel of the key colour is the brush colour instead.
TPixels KeyedCopy(const TPixels& picture, TColor key, TColor brush);
