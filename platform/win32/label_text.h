// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A label's text, broken into lines and drawn by the same measure, so that
// every line's ink ends inside the label. The static control's own drawing
// breaks lines by GDI's measure and then, under Wine, draws wider letters.

#include <windows.h>

#include <string>
#include <vector>

// The lines of the text in the font selected into the context: broken at
// spaces to fit a box of the width when one is given, and at line ends.
std::vector<std::wstring> LabelLines(HDC dc, const std::wstring& text, int boxWidth);

// The size of the box the lines take, in screen pixels.
SIZE LabelTextSize(HDC dc, const std::vector<std::wstring>& lines);

// Lets the label draw its text by these rules instead of the static control's.
void DrawLabelTextItself(HWND label);
