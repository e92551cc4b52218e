// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The captions under the scale and the colour legend of the five score ranges.

#include "platform/text_room.h"
#include "platform/types.h"

#include <vector>

class TCanvas;

void DrawCaptions(TCanvas& canvas);
void DrawLegend(TCanvas& canvas);

// The captions and the legend's rows with the room each has in a client
// area of the width: up to its right edge, or the legend up to the band.
std::vector<TTextRoom> ResultTextRooms(int clientWidth);

// The result in words: "Ваш результат: 72 из 120. 49-72: среднее значение уверенности".
String ResultSummary(int score);
