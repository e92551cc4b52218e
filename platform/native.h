// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reaches the Qt objects behind the platform's classes. For the platform layer
// itself and for tests; the program never includes it.

#include "platform/types.h"

#include <QColor>

class QFont;
class QImage;
class QPainter;
class QWidget;
class TBitmap;
class FormWidget;
class TCanvas;
class TControl;
class TForm;

QWidget* NativeWidget(const TControl& control);
FormWidget* NativeForm(const TForm& form);

// An RGB colour as it is, a system colour from the application's palette.
QColor NativeColor(TColor color);

// The painter is set while the window paints and cleared afterwards.
void AttachPainter(TCanvas& canvas, QPainter* painter);
void SetCanvasFont(TCanvas& canvas, const QFont& font);

const QImage& NativeImage(const TBitmap& bitmap);
