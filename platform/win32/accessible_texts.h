// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts and role a screen reader gets for a window, kept once, whichever
// route then carries them to it.

#include <windows.h>

#include <optional>
#include <string>

// A group's texts are given to each of its controls: Windows screen readers
// read no group around plain child windows, but read a control's
// description whenever it takes the focus.
enum class AccessibleText { Name, Description, Value, GroupName, GroupDescription };

// Starts keeping texts for the window; false if they were kept already.
bool KeepAccessibleTexts(HWND window);
void ForgetAccessibleTexts(HWND window);
// False where the window's texts are not kept.
bool StoreAccessibleText(HWND window, AccessibleText which, std::wstring text);

// The text a screen reader gets for the window, where the program gave any.
// The description is the group's name and description before the
// control's own.
std::optional<std::wstring> AccessibleTextOf(HWND window, AccessibleText which);

// The role Windows' own objects give a control of the window's class; none
// for another window.
std::optional<long> ControlRole(HWND window);
