// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The captions under the scale and the colour legend of the five score ranges.

#include "platform/types.h"

class TCanvas;

void DrawCaptions(TCanvas& canvas);
void DrawLegend(TCanvas& canvas);

// The result in words: "Ваш результат: 72 из 120. 49-72: среднее значение уверенности".
String ResultSummary(int score);
