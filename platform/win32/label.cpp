// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/label.h"

#include "platform/win32/label_text.h"
#include "platform/win32/native.h"
#include "platform/win32/window_text.h"

namespace {

// Texts are shown as they stand: an ampersand is no keyboard shortcut.
DWORD LabelStyle(TAlignment alignment, bool wordWrap) {
    switch (alignment) {
    case taRightJustify:
        return SS_RIGHT | SS_NOPREFIX;
    case taCenter:
        return SS_CENTER | SS_NOPREFIX;
    case taLeftJustify:
    default:
        return (wordWrap ? SS_LEFT : SS_LEFTNOWORDWRAP) | SS_NOPREFIX;
    }
}

void SetLabelStyle(HWND label, TAlignment alignment, bool wordWrap) {
    const LONG_PTR style = GetWindowLongPtrW(label, GWL_STYLE);
    SetWindowLongPtrW(label, GWL_STYLE,
                      (style & ~static_cast<LONG_PTR>(SS_TYPEMASK | SS_NOPREFIX)) |
                          LabelStyle(alignment, wordWrap));
    InvalidateRect(label, nullptr, TRUE);
}

} // namespace

TLabel::TLabel(TForm* form)
    : TControl(form, std::make_unique<Native>(
                         CreateControlWindow(*form, L"STATIC", LabelStyle(taLeftJustify, false)))) {
    DrawLabelTextItself(NativeWindow(*this));
}

String TLabel::Caption() const {
    return ControlText(NativeWindow(*this));
}

void TLabel::SetCaption(const String& caption) {
    SetControlText(NativeWindow(*this), caption);
    FitText();
}

void TLabel::SetAlignment(TAlignment alignment) {
    alignment_ = alignment;
    SetLabelStyle(NativeWindow(*this), alignment_, wordWrap_);
}

void TLabel::SetWordWrap(bool wordWrap) {
    wordWrap_ = wordWrap;
    SetLabelStyle(NativeWindow(*this), alignment_, wordWrap_);
    FitText();
}

void TLabel::FitText() {
    if (!autoSize_)
        return;
    const HWND label = NativeWindow(*this);
    const RECT box = {Scaled(givenBox_.Left), Scaled(givenBox_.Top), Scaled(givenBox_.Right),
                      Scaled(givenBox_.Bottom)};
    // Measured as the label draws: same font, same line breaking.
    const HDC dc = GetDC(label);
    const HGDIOBJ previous =
        SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(label, WM_GETFONT, 0, 0)));
    const SIZE needed =
        LabelTextSize(dc, LabelLines(dc, Wide(Caption()), wordWrap_ ? box.right - box.left : 0));
    SelectObject(dc, previous);
    ReleaseDC(label, dc);

    // A right-justified label keeps its right edge where it was given.
    const int width = wordWrap_ ? box.right - box.left : needed.cx;
    const int left = wordWrap_ || alignment_ != taRightJustify ? box.left : box.right - width;
    SetWindowPos(label, nullptr, left, box.top, width, needed.cy, SWP_NOZORDER | SWP_NOACTIVATE);
}
