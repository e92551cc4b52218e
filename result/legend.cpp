// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "result/legend.h"

#include "platform/canvas.h"

#include <string>
#include <string_view>

namespace {

struct TextLine {
    const char* Text;
    int X;
    int Y;
};
constexpr TextLine Captions[] = {
    {"Ваш результат", 220, 165},
    {"на шкале,", 198, 185},
    {"чем выше, тем вы увереннее.", 158, 205},
};

struct LegendRow {
    const char* Text;
    int Y;
    TColor TextColor;
    TColor Background;
    int LowestScore;
    int HighestScore;
};
constexpr int LegendX = 20;
constexpr int HighestScore = 120;
// In the order of drawing; on the screen the rows run from 97-120 at the top
// down to 0-24. The blanks are part of the coloured cells.
constexpr LegendRow LegendRows[] = {
    {" 0-24: очень неуверен в себе ", 90, clWhite, clRed, 0, 24},
    {" 97-120: слишком самоуверен ", 10, clWhite, clRed, 97, 120},
    {" 25-48: скорее не уверен, чем уверен ", 70, clBlack, clYellow, 25, 48},
    {" 73-96: уверен в себе", 30, clBlack, clYellow, 73, 96},
    {" 49-72: среднее значение уверенности ", 50, clWhite, clGreen, 49, 72},
};

} // namespace

void DrawCaptions(TCanvas& canvas) {
    canvas.Brush.Color = clBtnFace;
    for (const TextLine& line : Captions)
        canvas.TextOut(line.X, line.Y, line.Text);
}

void DrawLegend(TCanvas& canvas) {
    for (const LegendRow& row : LegendRows) {
        canvas.Font.Color = row.TextColor;
        canvas.Brush.Color = row.Background;
        canvas.TextOut(LegendX, row.Y, row.Text);
    }
}

String ResultSummary(int score) {
    String summary = "Ваш результат: ";
    summary += std::to_string(score);
    summary += " из ";
    summary += std::to_string(HighestScore);
    summary += ".";
    for (const LegendRow& row : LegendRows)
        if (score >= row.LowestScore && score <= row.HighestScore) {
            const std::string_view text = row.Text;
            const auto first = text.find_first_not_of(' ');
            const auto last = text.find_last_not_of(' ');
            summary += ' ';
            summary += text.substr(first, last - first + 1);
        }
    return summary;
}
