// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A text painted by the layer as the result screen paints its captions: in
// the window's font, black on its white cell, at the top left of a picture as
// wide as the window.

#include "platform/types.h"

class TBitmap;
class TForm;

// Paints the text into the picture and gives the size of its cell, in
// layer pixels.
TPoint PaintInWindowFont(const TForm& form, TBitmap& picture, const String& text);
