// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/backend.h"
#include "platform/label.h"
#include "platform/qt/native.h"

#include <QLabel>

namespace {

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

class LabelDriver : public QtControlDriver<TLabelDriver> {
public:
    explicit LabelDriver(TForm& form) : QtControlDriver(form, new QLabel) {
        // Texts are shown as they stand, never read as markup.
        Label()->setTextFormat(Qt::PlainText);
    }

    void ShowText(const String& text) override { Label()->setText(QString::fromStdString(text)); }

    void ShowAlignment(TAlignment alignment, bool wordWrap) override {
        Label()->setAlignment(NativeAlignment(alignment));
        Label()->setWordWrap(wordWrap);
    }

    // Measured by the label itself, which lays out what it draws. The text is
    // the label's own, which ShowText has set.
    TPoint MeasureText(const String&, int wrapWidth) override {
        if (wrapWidth > 0)
            return {wrapWidth, Label()->heightForWidth(wrapWidth)};
        const QSize fitted = Label()->sizeHint();
        return {fitted.width(), fitted.height()};
    }

private:
    QLabel* Label() const { return static_cast<QLabel*>(Widget()); }
};

} // namespace

std::unique_ptr<TLabelDriver> NewLabelDriver(TLabel&, TForm& form) {
    return std::make_unique<LabelDriver>(form);
}
