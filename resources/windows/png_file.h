// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An icon image as a PNG file, the form Windows Vista and later read for an
// icon's 256-pixel image. RGBA at 8 bits a channel, the layout of the icons
// Windows itself ships: not every Windows reads other PNG layouts in an icon.

#include "icon_image.h"

#include <cstdint>
#include <vector>

std::vector<std::uint8_t> PngFile(const IconImage& image);
