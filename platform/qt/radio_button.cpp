// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/radio_button.h"

#include "platform/option_keys.h"
#include "platform/qt/native.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QRadioButton>
#include <QStyleHints>

namespace {

QRadioButton* AsRadio(const TControl& control) {
    return static_cast<QRadioButton*>(NativeWidget(control));
}

// An option as on the original desktop: its whole box takes a click, where
// Qt's takes only the circle and the caption; and the arrows, Home and End
// follow the layer's rule, where Qt's move by the widgets' places and check
// only when the option left was checked.
class OptionWidget : public QRadioButton {
public:
    explicit OptionWidget(TRadioButton& option) : option_(option) {}

    // The clock of the option's control, started when the program focuses it.
    void SetFocusClock(const QElapsedTimer* focusedByProgram) {
        focusedByProgram_ = focusedByProgram;
    }

protected:
    bool hitButton(const QPoint& point) const override { return rect().contains(point); }

    bool IsStraySpace(const QKeyEvent* event) const {
        return (event->key() == Qt::Key_Space || event->key() == Qt::Key_Select) &&
               focusedByProgram_ && focusedByProgram_->isValid() &&
               !focusedByProgram_->hasExpired(
                   QGuiApplication::styleHints()->mouseDoubleClickInterval());
    }

    void keyReleaseEvent(QKeyEvent* event) override {
        if (IsStraySpace(event))
            return event->accept();
        QRadioButton::keyReleaseEvent(event);
    }

    void keyPressEvent(QKeyEvent* event) override {
        if (IsStraySpace(event) || TakeOptionKey(option_, VirtualKey(*event)))
            return event->accept();
        QRadioButton::keyPressEvent(event);
    }

    // Qt keeps Tab from moving within the group by taking the other options
    // out of the Tab chain when one gets a focus-in event, which a window
    // that is not active never sends; Tab takes them out itself.
    bool focusNextPrevChild(bool next) override {
        for (QRadioButton* other :
             parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
            if (other->autoExclusive())
                other->setFocusPolicy(other == this
                                          ? Qt::FocusPolicy(other->focusPolicy() | Qt::TabFocus)
                                          : Qt::FocusPolicy(other->focusPolicy() & ~Qt::TabFocus));
        return QRadioButton::focusNextPrevChild(next);
    }

private:
    TRadioButton& option_;
    const QElapsedTimer* focusedByProgram_ = nullptr;
};

} // namespace

TRadioButton::TRadioButton(TForm* form)
    : TControl(form, std::make_unique<Native>(new OptionWidget(*this))) {
    static_cast<OptionWidget*>(AsRadio(*this))->SetFocusClock(&NativeData().focusedByProgram);
    QObject::connect(AsRadio(*this), &QRadioButton::toggled, [this](bool checked) {
        if (checked)
            CheckedByUser();
    });
}

String TRadioButton::Caption() const {
    return AsRadio(*this)->text().toStdString();
}

void TRadioButton::SetCaption(const String& caption) {
    AsRadio(*this)->setText(QString::fromStdString(caption));
}

// The widget stays auto-exclusive for Qt's keyboard handling of a group
// (Tab enters it at its checked option), which also unchecks its siblings.
void TRadioButton::ShowChecked(bool checked) {
    QRadioButton* radio = AsRadio(*this);
    if (checked || !radio->isChecked()) {
        radio->setChecked(checked);
        return;
    }
    // Qt refuses to uncheck the checked member of an exclusive group, so the
    // option leaves the group for the moment it takes.
    radio->setAutoExclusive(false);
    radio->setChecked(false);
    radio->setAutoExclusive(true);
}
