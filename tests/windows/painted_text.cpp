// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "painted_text.h"

#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/form.h"
#include "platform/win32/canvas_driver.h"
#include "platform/win32/native.h"

namespace {

// Taller than any line of the window's font at the scales tested.
constexpr int PictureHeight = 40;

} // namespace

TPoint PaintInWindowFont(const TForm& form, TBitmap& picture, const String& text) {
    picture.SetSize(form.ClientWidth(), PictureHeight);
    TCanvas& canvas = *picture.Canvas();
    NativeCanvas(canvas).Font = NativeCanvas(*form.Canvas()).Font;
    canvas.Brush.Color = clWhite;
    canvas.Font.Color = clBlack;
    canvas.TextOut(0, 0, text);
    return {canvas.TextWidth(text), canvas.TextHeight(text)};
}
