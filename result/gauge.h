#pragma once
// The result scale: a thick quarter circle in coloured bands from 0 to 120
// points, and the round marker that carries the score.

#include "platform/types.h"

class TCanvas;

// The pixel of the scale circle at the angle, measured from straight down
// towards the right.
TPoint GaugePoint(double angle);

// The box of the marker disc for the score; right and bottom edges exclusive.
TRect MarkerBox(int score);

void DrawBand(TCanvas& canvas);
void DrawMarker(TCanvas& canvas, int score, const String& scoreText);
