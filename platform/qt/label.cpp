// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/label.h"
#include "platform/qt/native.h"

#include <QLabel>

namespace {
QLabel* AsLabel(const TControl& control) {
    return static_cast<QLabel*>(NativeWidget(control));
}

Qt::Alignment NativeAlignment(TAlignment alignment) {
    switch (alignment) {
    case taRightJustify:
        return Qt::AlignRight | Qt::AlignTop;
    case taCenter:
        return Qt::AlignHCenter | Qt::AlignTop;
    case taLeftJustify:
    default:
        return Qt::AlignLeft | Qt::AlignTop;
    }
}
} // namespace

TLabel::TLabel(TForm* form) : TControl(form, std::make_unique<Native>(new QLabel)) {
    // Texts are shown as they stand, never read as markup.
    AsLabel(*this)->setTextFormat(Qt::PlainText);
    AsLabel(*this)->setAlignment(NativeAlignment(alignment_));
}

String TLabel::Caption() const {
    return AsLabel(*this)->text().toStdString();
}

void TLabel::SetCaption(const String& caption) {
    AsLabel(*this)->setText(QString::fromStdString(caption));
    FitText();
}

void TLabel::SetAlignment(TAlignment alignment) {
    alignment_ = alignment;
    AsLabel(*this)->setAlignment(NativeAlignment(alignment));
}

void TLabel::SetWordWrap(bool wordWrap) {
    wordWrap_ = wordWrap;
    AsLabel(*this)->setWordWrap(wordWrap);
    FitText();
}

void TLabel::FitText() {
    if (!autoSize_)
        return;
    QLabel* label = AsLabel(*this);
    const TRect& box = givenBox_;
    if (label->wordWrap()) {
        label->setGeometry(box.Left, box.Top, box.Width(), label->heightForWidth(box.Width()));
        return;
    }
    // A right-justified label keeps its right edge where it was given.
    const QSize fitted = label->sizeHint();
    const int left = alignment_ == taRightJustify ? box.Right - fitted.width() : box.Left;
    label->setGeometry(left, box.Top, fitted.width(), fitted.height());
}
