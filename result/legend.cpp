// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "result/legend.h"

#include "result/gauge.h"
#include "result/score_ranges.h"

#include "platform/canvas.h"

#include <string>
#include <string_view>

namespace {

// Puts the result into words and rows: captions, the coloured legend, the room each text has, and
// one sentence for a score. Drawing and measuring walk the same two tables, Captions and
// ScoreRanges, so a text or place changed there changes in both.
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

constexpr int LegendX = 20;
// The rows stand this far apart; a cell is no taller.
constexpr int LegendRowPitch = 20;

} // namespace

void DrawCaptions(TCanvas& canvas) {
    canvas.Brush.Color = clBtnFace;
    for (const TextLine& line : Captions)
        canvas.TextOut(line.X, line.Y, line.Text);
}

void DrawLegend(TCanvas& canvas) {
    for (const ScoreRange& range : ScoreRanges) {
        canvas.Font.Color = range.LegendTextColour;
        canvas.Brush.Color = range.Colour;
        canvas.TextOut(LegendX, range.LegendY, range.LegendText);
    }
}

std::vector<TTextRoom> ResultTextRooms(int clientWidth) {
    std::vector<TTextRoom> rooms;
    for (const TextLine& line : Captions)
        rooms.push_back({line.Text, clientWidth - line.X});
    // A row's room ends at the band, not at the window's edge: a row at 90 asks for the band's
    // start on rows 90 to 109 and takes LegendX off it.
    for (const ScoreRange& range : ScoreRanges)
        rooms.push_back({range.LegendText,
                         BandStartOnRows(range.LegendY, range.LegendY + LegendRowPitch) - LegendX});
    return rooms;
}

String ResultSummary(int score) {
    String summary = "Ваш результат: ";
    summary += std::to_string(score);
    summary += " из ";
    summary += std::to_string(HighestScore);
    summary += ".";
    // The ranges neither overlap nor leave gaps from 0 to 120, so 72 matches 49-72 alone. A score
    // outside them gets just the first sentence.
    for (const ScoreRange& range : ScoreRanges)
        if (score >= range.Lowest && score <= range.Highest) {
            const std::string_view text = range.LegendText;
            // The blanks pad the coloured cell and are cut here. A text of blanks alone would make
            // substr throw.
            const auto first = text.find_first_not_of(' ');
            const auto last = text.find_last_not_of(' ');
            summary += ' ';
            summary += text.substr(first, last - first + 1);
        }
    return summary;
}
