// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two figures of the result screen: a stooped one at the low end of the
// scale, an upright one at the high end.

class TBitmap;
class TCanvas;

// Draws both through the one bitmap, their white taken by the canvas brush.
void DrawFigures(TCanvas& canvas, TBitmap& picture, int clientWidth, int clientHeight);
