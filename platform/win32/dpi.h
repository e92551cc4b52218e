// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window's resolution and its frame at a resolution, from the functions
// Windows has for each monitor where it has them (Windows 10 since 1607),
// and from the system's otherwise, where every monitor has the system's.

#include <windows.h>

// The system's resolution, which a window takes until it is made on a monitor.
int SystemDpi();

// The resolution of the monitor the window stands on, as Windows scales it.
int WindowDpi(HWND window);

// The client rectangle made the window's outer rectangle, with the frame's
// metrics at the resolution.
void AdjustFrameForDpi(RECT& rectangle, DWORD style, DWORD extendedStyle, int dpi);
