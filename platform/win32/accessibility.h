// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader says for a window besides its own text.

#include "platform/types.h"

#include <windows.h>

#include <oleacc.h>

#include <optional>
#include <string>

// A group's texts are given to each of its controls: Windows screen readers
// read no group around plain child windows, but read a control's
// description whenever it takes the focus.
enum class AccessibleText { Name, Description, Value, GroupName, GroupDescription };

// From now on a screen reader gets the window's texts and role with the
// system's own object. Where the system takes annotations (IAccPropServices,
// every Windows since 7), the texts are annotated on the window; elsewhere
// (Wine) the window answers with the system's object wrapped, whose role and
// state are the control's even where the system knows only a window.
void AnswerForAccessibleObject(HWND window);

// The object the window answers a screen reader with where the system
// takes no annotations: the system's own, with the window's texts and role.
// Null when the system makes none.
IAccessible* WrappedClientObject(HWND window);

// The role Windows' own objects give a control of the window's class; none
// for another window.
std::optional<long> ControlRole(HWND window);

// Also answers for the window. A screen reader on the window is told of each
// change but of a group's, which it hears as the focus comes into the group.
void SetAccessibleText(HWND window, AccessibleText which, const String& text);

// Tells a screen reader on the window its description anew.
void AnnounceAccessibleDescription(HWND window);

// Tells a screen reader what changed; the message loop calls it whenever it
// has nothing else to do, so that a screen reader asks about what is drawn.
void ApplyAccessibleTexts();

// The texts a screen reader gets for the window, where the program gave any.
std::optional<std::wstring> AccessibleTextOf(HWND window, AccessibleText which);
