// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/backend.h"
#include "platform/button.h"
#include "platform/qt/native.h"

#include <QPushButton>

namespace {

class ButtonDriver : public QtControlDriver<TControlDriver> {
public:
    ButtonDriver(TButton& button, TForm& form) : QtControlDriver(form, new QPushButton) {
        // The focused button looks like the one Enter presses, as in Qt's
        // dialogs; the layer presses it.
        Button()->setAutoDefault(true);
        QObject::connect(Button(), &QPushButton::clicked, [&button] { button.Click(); });
    }

    void ShowText(const String& text) override { Button()->setText(QString::fromStdString(text)); }

private:
    QPushButton* Button() const { return static_cast<QPushButton*>(Widget()); }
};

} // namespace

std::unique_ptr<TControlDriver> NewButtonDriver(TButton& button, TForm& form) {
    return std::make_unique<ButtonDriver>(button, form);
}
