// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a label does alike on every platform: it fits its text again whenever
// its box or its sizing changes. The backend measures and places it.

#include "platform/label.h"

void TLabel::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    FitText();
}

void TLabel::SetBounds(int left, int top, int width, int height) {
    givenBox_ = {left, top, left + width, top + height};
    TControl::SetBounds(left, top, width, height);
    FitText();
}
