// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program icon as an ICO file: first the drawing at its own size as a
// 1-bit image with a mask, then the smaller drawings made for title bars and
// lists the same way, then larger 32-bit copies of the first for high-DPI
// screens and Explorer's large views, the 256-pixel one compressed as PNG.

#include "icon_image.h"

#include <cstdint>
#include <vector>

// The larger sizes written after the drawing's own.
constexpr int LargerIconSizes[] = {48, 64, 256};
// An ICO entry states its size in one byte, 0 meaning 256.
constexpr int LargestIconSize = 256;
// Windows Vista and later read PNG images in an icon. As in Windows' own
// icons, only the 256-pixel one is PNG, where it saves the most: the smaller
// ones stay bitmaps, which every reader of icons takes.
constexpr int SmallestPngIconSize = 256;

std::vector<std::uint8_t> IcoFile(const IconImage& drawing,
                                  const std::vector<IconImage>& smallerDrawings);
