// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "result/gauge.h"

#include "result/score_ranges.h"

#include "platform/bitmap.h"
#include "platform/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace {

// 0 points lie straight below the centre, 120 straight to its right.
constexpr int CentreX = 57;
constexpr int CentreY = 12;
constexpr int Radius = 200;
constexpr double QuarterTurn = std::numbers::pi / 2;
constexpr double RadiansPerPoint = QuarterTurn / HighestScore;

// A range's colour starts and ends halfway between two scores, and at the
// ends of the scale.
double RangeStart(const ScoreRange& range) {
    return range.Lowest == 0 ? 0 : (range.Lowest - 0.5) * RadiansPerPoint;
}
double RangeEnd(const ScoreRange& range) {
    return range.Highest == HighestScore ? QuarterTurn : (range.Highest + 0.5) * RadiansPerPoint;
}

// The band is 24 arcs on copies of the scale circle moved one pixel right and
// down each; every copy keeps the segment ends of the unmoved circle.
constexpr int FirstBandShift = -11;
constexpr int LastBandShift = 12;
// Consecutive arcs lie up to 1.4 pixels apart where the scale runs
// diagonally; arcs two pixels wide overlap there and leave no gap.
constexpr int BandPenWidth = 2;

// The band's picture reaches to the last copy's right and bottom edges and a
// pen's width beyond; its top-left corner is the window's.
constexpr int BandPictureWidth = CentreX + Radius + LastBandShift + BandPenWidth;
constexpr int BandPictureHeight = CentreY + Radius + LastBandShift + BandPenWidth;

// The marker is a disc 23 pixels across, centred on the scale at the score.
constexpr int MarkerDiameter = 23;
constexpr int MarkerHalf = 11;
constexpr TColor MarkerFill = clWhite;
constexpr TColor MarkerOutline = clBlack;

// The marker's angle per point, as the design writes it. It is a bit away
// from pi / 240 in the last place, and the truncation below follows that bit:
// at 40 and 80 points the disc stands one pixel apart from where pi / 240
// would put it.
constexpr double MarkerRadiansPerPoint = 0.013089969389957472;

// Unlike GaugePoint, the offset from the centre is truncated: at 120 points
// the cosine is a hair below zero, and the disc must still sit at its top.
TPoint MarkerCentre(int score) {
    const double angle = score * MarkerRadiansPerPoint;
    return {CentreX + static_cast<int>(Radius * std::sin(angle)),
            CentreY + static_cast<int>(Radius * std::cos(angle))};
}

void DrawBandArcs(TCanvas& canvas) {
    struct Ends {
        TPoint From;
        TPoint To;
    };
    Ends ends[std::size(ScoreRanges)];
    for (std::size_t i = 0; i < std::size(ScoreRanges); ++i)
        ends[i] = {GaugePoint(RangeStart(ScoreRanges[i])), GaugePoint(RangeEnd(ScoreRanges[i]))};

    canvas.Pen.Width = BandPenWidth;
    for (int shift = FirstBandShift; shift <= LastBandShift; ++shift) {
        const int left = CentreX - Radius + shift;
        const int top = CentreY - Radius + shift;
        const int right = CentreX + Radius + shift;
        const int bottom = CentreY + Radius + shift;
        for (std::size_t i = 0; i < std::size(ScoreRanges); ++i) {
            canvas.Pen.Color = ScoreRanges[i].Colour;
            canvas.Arc(left, top, right, bottom, ends[i].From.X, ends[i].From.Y, ends[i].To.X,
                       ends[i].To.Y);
        }
    }
    canvas.Pen.Width = 1;
}

} // namespace

TPoint GaugePoint(double angle) {
    return {static_cast<int>(CentreX + Radius * std::sin(angle)),
            static_cast<int>(CentreY + Radius * std::cos(angle))};
}

// The innermost copy of the circle, less its pen, bounds the band on the left.
int BandStartOnRows(int top, int bottom) {
    const int centreX = CentreX + FirstBandShift;
    const int centreY = CentreY + FirstBandShift;
    const int inner = Radius - BandPenWidth;
    const int rise = std::max(std::abs(top - centreY), std::abs(bottom - 1 - centreY));
    if (rise >= inner)
        return centreX;
    return centreX + static_cast<int>(std::sqrt(inner * inner - rise * rise));
}

TRect MarkerBox(int score) {
    const TPoint centre = MarkerCentre(score);
    const int left = centre.X - MarkerHalf;
    const int top = centre.Y - MarkerHalf;
    return {left, top, left + MarkerDiameter, top + MarkerDiameter};
}

void DrawBand(TCanvas& canvas, TBitmap& picture) {
    // The band is the same on every paint and slow to draw: it is drawn into
    // the picture once, and every paint copies the picture.
    if (picture.Empty()) {
        picture.SetSize(BandPictureWidth, BandPictureHeight);
        DrawBandArcs(*picture.Canvas());
    }
    canvas.Draw(0, 0, picture);
}

void DrawMarker(TCanvas& canvas, int score, const String& scoreText) {
    const TRect box = MarkerBox(score);
    const TPoint centre = MarkerCentre(score);
    canvas.Brush.Color = MarkerFill;
    canvas.Pen.Color = MarkerOutline;
    canvas.Font.Color = clWindowText;
    canvas.Ellipse(box.Left, box.Top, box.Right, box.Bottom);

    canvas.TextOut(centre.X - canvas.TextWidth(scoreText) / 2,
                   centre.Y - canvas.TextHeight(scoreText) / 2, scoreText);

    // The text cell's white corners cut the outline; an arc whose ends coincide
    // draws the whole outline again.
    canvas.Arc(box.Left, box.Top, box.Right, box.Bottom, 0, 0, 0, 0);
}
