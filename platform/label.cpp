// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a label does alike on every platform: it fits its text again whenever
// its text, box or sizing changes. The driver measures and shows it.

#include "platform/label.h"

#include "platform/backend.h"
#include "platform/control_driver.h"

TLabel::TLabel(TForm* form) : TControl(form, NewLabelDriver(*this, *form)) {
    LabelDriver().ShowAlignment(alignment_, wordWrap_);
}

TLabelDriver& TLabel::LabelDriver() const {
    return static_cast<TLabelDriver&>(Driver());
}

void TLabel::SetCaption(const String& caption) {
    TControl::SetCaption(caption);
    FitText();
}

void TLabel::SetAlignment(TAlignment alignment) {
    alignment_ = alignment;
    LabelDriver().ShowAlignment(alignment_, wordWrap_);
    FitText();
}

void TLabel::SetWordWrap(bool wordWrap) {
    wordWrap_ = wordWrap;
    LabelDriver().ShowAlignment(alignment_, wordWrap_);
    FitText();
}

void TLabel::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    FitText();
}

void TLabel::SetBounds(int left, int top, int width, int height) {
    givenBox_ = {left, top, left + width, top + height};
    TControl::SetBounds(left, top, width, height);
    FitText();
}

// A wrapping label keeps its width and takes its text's height; one that
// does not wrap takes its text's size, and a right-justified one keeps its
// right edge where it was given.
void TLabel::FitText() {
    if (!autoSize_)
        return;
    const TRect& box = givenBox_;
    const TPoint text = LabelDriver().MeasureText(Caption(), wordWrap_ ? box.Width() : 0);
    if (wordWrap_) {
        TControl::SetBounds(box.Left, box.Top, box.Width(), text.Y);
        return;
    }
    const int left = alignment_ == taRightJustify ? box.Right - text.X : box.Left;
    TControl::SetBounds(left, box.Top, text.X, text.Y);
}
