// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/types.h"

// A text the window shows in a room of a fixed width: on one line, or
// wrapped at the room's width onto at most the given number of lines.
struct TTextRoom {
    String Text;
    int Width = 0;
    int Lines = 1;
};
