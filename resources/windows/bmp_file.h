// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture as a 1-bit BMP file: white is colour 0, black colour 1.

#include "picture.h"

#include <cstdint>
#include <vector>

std::vector<std::uint8_t> BmpFile(const Picture& picture);
