// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/button.h"
#include "platform/backend.h"
#include "platform/win32/control_driver.h"

namespace {

// Space on the focused button presses it natively; Enter is the layer's.
class ButtonDriver : public Win32ControlDriver<TControlDriver> {
public:
    ButtonDriver(TButton& button, TForm& form)
        : Win32ControlDriver(form, button, L"BUTTON", BS_PUSHBUTTON), button_(button) {}

    void Command(int code) override {
        if (code == BN_CLICKED)
            button_.Click();
    }

private:
    TButton& button_;
};

} // namespace

std::unique_ptr<TControlDriver> NewButtonDriver(TButton& button, TForm& form) {
    return std::make_unique<ButtonDriver>(button, form);
}
