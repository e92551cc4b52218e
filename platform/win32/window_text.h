// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text of a control's window, in the program's UTF-8.

#include "platform/types.h"

#include <windows.h>

String ControlText(HWND window);
void SetControlText(HWND window, const String& text);
