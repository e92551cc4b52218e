// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a window centred on the desktop stands, for every backend.

#include "platform/types.h"

// The top-left corner of the whole window, frame included, centred on the
// work area. Where the window is wider or taller than the work area, its left
// or top edge lies on the work area's, so that the title bar and the controls
// near the top-left stay on the screen.
TPoint DesktopCentredPlace(const TRect& workArea, int frameWidth, int frameHeight);
