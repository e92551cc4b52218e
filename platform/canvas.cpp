// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a drawing surface works out alike on every platform: the arc between
// two rays, and the colour-keyed copy of a built-in picture. The driver strokes,
// fills, draws text and copies pixels.

#include "platform/canvas.h"

#include "platform/arc_sweep.h"
#include "platform/bitmap.h"
#include "platform/bitmap_driver.h"
#include "platform/canvas_driver.h"
#include "platform/pixels.h"

TCanvas::TCanvas(TCanvasDriver& driver) : driver_(&driver) {}
TCanvas::~TCanvas() = default;

void TCanvas::Arc(int left, int top, int right, int bottom, int startX, int startY, int endX,
                  int endY) {
    driver_->Arc({left, top, right, bottom},
                 ArcBetweenRays(left, top, right, bottom, startX, startY, endX, endY), Pen);
}

void TCanvas::Ellipse(int left, int top, int right, int bottom) {
    driver_->Ellipse({left, top, right, bottom}, Pen, Brush.Color);
}

void TCanvas::TextOut(int x, int y, const String& text) {
    driver_->TextOut(x, y, text, Font.Color, Brush.Color);
}

int TCanvas::TextWidth(const String& text) const {
    return driver_->TextSize(text).X;
}

int TCanvas::TextHeight(const String& text) const {
    return driver_->TextSize(text).Y;
}

void TCanvas::Draw(int x, int y, const TBitmap& bitmap) {
    if (const TPixels* picture = bitmap.Loaded()) {
        driver_->DrawPixels({x, y, x + picture->Width, y + picture->Height}, *picture,
                            {0, 0, picture->Width, picture->Height});
        return;
    }
    driver_->DrawBitmap(x, y, bitmap.Driver());
}

// Only a built-in picture has pixels the layer can key; a picture drawn on
// is copied as it is, its see-through pixels being its key.
void TCanvas::BrushCopy(const TRect& destination, const TBitmap& bitmap, const TRect& source,
                        TColor keyColor) {
    if (const TPixels* copy = bitmap.LoadedKeyedCopy(keyColor, Brush.Color)) {
        driver_->DrawPixels(destination, *copy, source);
        return;
    }
    driver_->DrawBitmap(destination.Left - source.Left, destination.Top - source.Top,
                        bitmap.Driver());
}

TColor TCanvas::Pixel(int x, int y) const {
    return driver_->Pixel(x, y);
}
