// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The result screen, drawn whole on every paint from the score that the
// hidden Label1 carries.

#include "result/figures.h"
#include "result/gauge.h"
#include "result/legend.h"
#include "ui/main_window.h"

#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/exception.h"
#include "platform/label.h"

void TForm1::FormPaint(TObject*) {
    if (!ResultShown)
        return;
    // Form1 is this window: the program has no other.
    TCanvas& canvas = *Form1->Canvas();
    TBitmap picture; // freed when the paint returns

    canvas.Brush.Color = clBtnFace;
    DrawFigures(canvas, picture, ClientWidth(), ClientHeight());

    const String scoreText = Label1->Caption();
    const int score = StrToInt(scoreText);
    DrawBand(canvas, BandPicture);
    DrawMarker(canvas, score, scoreText);
    DrawCaptions(canvas);
    DrawLegend(canvas);
}
