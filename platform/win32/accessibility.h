// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader says for a window besides its own text.

#include "platform/types.h"

#include <windows.h>

enum class AccessibleText { Name, Description };

// Set through the desktop's accessibility services; where they are missing,
// the window keeps what the system derives for it. The services take tens of
// milliseconds to start, so the texts wait until the program is first idle,
// after the window has been drawn.
// A screen reader on the window is told of each change.
void SetAccessibleText(HWND window, AccessibleText which, const String& text);

// Tells a screen reader on the window its description anew, once the texts
// given before have been set.
void AnnounceAccessibleDescription(HWND window);

// Hands the waiting texts to the services; the message loop calls it whenever
// it has nothing else to do.
void ApplyAccessibleTexts();
