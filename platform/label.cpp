// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/label.h"

#include <QLabel>

namespace {
QLabel* AsLabel(QWidget* widget) {
    return static_cast<QLabel*>(widget);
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

TLabel::TLabel(TForm* form) : TControl(form, new QLabel) {
    // Texts are shown as they stand, never read as markup.
    AsLabel(Widget())->setTextFormat(Qt::PlainText);
    AsLabel(Widget())->setAlignment(NativeAlignment(alignment_));
}

String TLabel::Caption() const {
    return AsLabel(Widget())->text().toStdString();
}

void TLabel::SetCaption(const String& caption) {
    AsLabel(Widget())->setText(QString::fromStdString(caption));
    FitText();
}

void TLabel::SetAlignment(TAlignment alignment) {
    alignment_ = alignment;
    AsLabel(Widget())->setAlignment(NativeAlignment(alignment));
}

bool TLabel::WordWrap() const {
    return AsLabel(Widget())->wordWrap();
}

void TLabel::SetWordWrap(bool wordWrap) {
    AsLabel(Widget())->setWordWrap(wordWrap);
    FitText();
}

void TLabel::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    FitText();
}

void TLabel::SetBounds(int left, int top, int width, int height) {
    TControl::SetBounds(left, top, width, height);
    FitText();
}

void TLabel::FitText() {
    if (!autoSize_)
        return;
    QLabel* label = AsLabel(Widget());
    if (label->wordWrap()) {
        label->resize(label->width(), label->heightForWidth(label->width()));
        return;
    }
    // A right-justified label keeps its right edge where it was.
    const QSize fitted = label->sizeHint();
    const int right = label->x() + label->width();
    const int left = alignment_ == taRightJustify ? right - fitted.width() : label->x();
    label->setGeometry(left, label->y(), fitted.width(), fitted.height());
}
