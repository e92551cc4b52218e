// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts built into the program, found by number.

#include "platform/types.h"

// At most capacity - 1 characters (not bytes) of the text; an empty text when
// the number is unknown or the capacity leaves no room.
String LoadString(int identifier, int capacity);
