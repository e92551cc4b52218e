// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The result scale: a thick quarter circle in coloured bands from 0 to 120
// points, and the round marker that carries the score.

#include "platform/types.h"

class TBitmap;
class TCanvas;

// The pixel of the scale circle at the angle, measured from straight down
// towards the right.
TPoint GaugePoint(double angle);

// The box of the marker disc for the score; right and bottom edges exclusive.
TRect MarkerBox(int score);

// The band's first column on the rows from top down to bottom, exclusive:
// where a text beside it must have ended.
int BandStartOnRows(int top, int bottom);

// Draws the band through the picture, which keeps it from one paint to the next.
void DrawBand(TCanvas& canvas, TBitmap& picture);
void DrawMarker(TCanvas& canvas, int score, const String& scoreText);
