// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/label.h"

#include "platform/web/dom.h"
#include "platform/web/native.h"

TLabel::TLabel(TForm* form) : TControl(form, NewControlElement(*form, ControlKind::Label)) {}

String TLabel::Caption() const {
    return NativeData().caption;
}

void TLabel::SetCaption(const String& caption) {
    NativeData().caption = caption;
    kv_control_set_text(NativeData().element, caption.c_str());
    FitText();
}

void TLabel::SetAlignment(TAlignment alignment) {
    alignment_ = alignment;
    kv_label_set_alignment(NativeData().element, static_cast<int>(alignment));
}

void TLabel::SetWordWrap(bool wordWrap) {
    wordWrap_ = wordWrap;
    kv_label_set_wrap(NativeData().element, wordWrap);
    FitText();
}

void TLabel::FitText() {
    if (!autoSize_)
        return;
    const TRect& box = givenBox_;
    int size[2] = {};
    kv_label_measure(NativeData().element, wordWrap_, box.Width(), size);
    if (wordWrap_) {
        TControl::SetBounds(box.Left, box.Top, box.Width(), size[1]);
        return;
    }
    // A right-justified label keeps its right edge where it was given.
    const int left = alignment_ == taRightJustify ? box.Right - size[0] : box.Left;
    TControl::SetBounds(left, box.Top, size[0], size[1]);
}
