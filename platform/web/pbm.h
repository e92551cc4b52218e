// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads a picture in the plain PBM format (P1): 1 is black, 0 white.

#include "platform/web/surface.h"

#include <string_view>

// Opaque pixels at one device pixel per window pixel; false for anything
// that is not a whole plain PBM picture.
bool ReadPbm(std::string_view text, Surface& picture);
