// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The icon drawing with its see-through part: the white reaching the border is
// the background and lets the desktop show through; white closed in by the
// outline stays white, so the icon reads the same on a dark panel.

#include "picture.h"

#include <cstdint>
#include <vector>

enum class IconPixel : std::uint8_t { Transparent, White, Black };

struct IconImage {
    int Size = 0;
    std::vector<IconPixel> Pixels;

    IconPixel At(int x, int y) const { return Pixels[y * Size + x]; }
};

// The white joined side by side (not corner to corner) to the border becomes
// transparent. The picture must be square.
IconImage IconFromPicture(const Picture& picture);

// The image at another size, each pixel taken from the nearest source pixel:
// whole multiples repeat every pixel alike, 1.5 times repeats every other one.
IconImage Resized(const IconImage& image, int size);
