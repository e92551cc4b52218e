// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads a picture in the plain PBM format (P1): 1 is black, 0 white.

#include "platform/pixels.h"

#include <optional>
#include <string_view>

// Nothing for anything that is not a whole plain PBM picture.
std::optional<TPixels> ReadPbm(std::string_view text);
