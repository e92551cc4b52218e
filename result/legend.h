#pragma once
// The captions under the scale and the colour legend of the five score ranges.

class TCanvas;

void DrawCaptions(TCanvas& canvas);
void DrawLegend(TCanvas& canvas);
