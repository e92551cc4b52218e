// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text drawn from the same glyphs it is measured by, smoothed in greys.
//
// GDI measures a text with the glyphs hinted for smoothing. Where the face's
// own table turns smoothing off at small sizes (Liberation Sans below 18
// pixels), Wine draws the bi-level glyphs instead, hinted for black and white
// and up to a pixel wider each, at their own advances: a text then runs past
// its measured width, and drawn at the measured places its letters collide.
// Here every letter is the grey glyph of the measure, laid at the measured
// advance and blended over the cell's colour.

#include <windows.h>

#include <string>

// The text's width, from its start to the end of its last letter's ink, and
// its cell's height, in screen pixels, in the font selected into the context.
SIZE SmoothTextSize(HDC dc, const std::wstring& text);

// Fills the text's cell at (x, y) with the background and draws the text on it.
void DrawSmoothText(HDC dc, int x, int y, const std::wstring& text, COLORREF colour,
                    COLORREF background);
