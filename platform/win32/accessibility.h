// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader says for a window besides its own text.

#include "platform/types.h"
#include "platform/win32/accessible_texts.h"

#include <windows.h>

// From now on a screen reader gets the window's texts and role with the
// system's own object. Where the system takes annotations (IAccPropServices,
// every Windows since 7), the texts are annotated on the window; elsewhere
// (Wine) the window answers with the system's object wrapped, whose role and
// state are the control's even where the system knows only a window.
void AnswerForAccessibleObject(HWND window);

// Also answers for the window. A screen reader on the window is told of each
// change but of a group's, which it hears as the focus comes into the group.
void SetAccessibleText(HWND window, AccessibleText which, const String& text);

// Tells a screen reader on the window its description anew.
void AnnounceAccessibleDescription(HWND window);

// Tells a screen reader what changed; the message loop calls it whenever it
// has nothing else to do, so that a screen reader asks about what is drawn.
void ApplyAccessibleTexts();
