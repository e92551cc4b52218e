// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The five ranges of the score, which the band, the legend and the result in
// words all follow.

#include "platform/types.h"

inline constexpr int HighestScore = 120;

struct ScoreRange {
    int Lowest;
    int Highest;
    TColor Colour;
    // The legend row: its text, on the range's colour, and where it stands.
    TColor LegendTextColour;
    const char* LegendText;
    int LegendY;
};

// In the order of drawing; on the screen the legend runs from 97-120 at the
// top down to 0-24. The blanks are part of the coloured cells.
inline constexpr ScoreRange ScoreRanges[] = {
    {0, 24, clRed, clWhite, " 0-24: очень неуверен в себе ", 90},
    {97, 120, clRed, clWhite, " 97-120: слишком самоуверен ", 10},
    {25, 48, clYellow, clBlack, " 25-48: скорее не уверен, чем уверен ", 70},
    {73, 96, clYellow, clBlack, " 73-96: уверен в себе", 30},
    {49, 72, clGreen, clWhite, " 49-72: среднее значение уверенности ", 50},
};
