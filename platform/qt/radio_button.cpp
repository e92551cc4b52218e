// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/backend.h"
#include "platform/qt/native.h"
#include "platform/radio_button.h"

#include <QRadioButton>

namespace {

// An option as on the original desktop: its whole box takes a click, where
// Qt's takes only the circle and the caption.
class OptionWidget : public QRadioButton {
protected:
    bool hitButton(const QPoint& point) const override { return rect().contains(point); }
};

class RadioButtonDriver : public QtControlDriver<TRadioButtonDriver> {
public:
    RadioButtonDriver(TRadioButton& option, TForm& form) : QtControlDriver(form, new OptionWidget) {
        QObject::connect(Radio(), &QRadioButton::toggled, [&option](bool checked) {
            if (checked)
                option.CheckedByUser();
        });
    }

    void ShowText(const String& text) override { Radio()->setText(QString::fromStdString(text)); }

    // The widget stays auto-exclusive, which also unchecks its siblings, so
    // that Qt presents the options to a screen reader as one group.
    void ShowChecked(bool checked) override {
        QRadioButton* radio = Radio();
        if (checked || !radio->isChecked()) {
            radio->setChecked(checked);
            return;
        }
        // Qt refuses to uncheck the checked member of an exclusive group, so
        // the option leaves the group for the moment it takes.
        radio->setAutoExclusive(false);
        radio->setChecked(false);
        radio->setAutoExclusive(true);
    }

private:
    QRadioButton* Radio() const { return static_cast<QRadioButton*>(Widget()); }
};

} // namespace

std::unique_ptr<TRadioButtonDriver> NewRadioButtonDriver(TRadioButton& option, TForm& form) {
    return std::make_unique<RadioButtonDriver>(option, form);
}
