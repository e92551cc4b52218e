// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/radio_button.h"
#include "platform/backend.h"
#include "platform/win32/control_driver.h"

namespace {

class RadioButtonDriver : public Win32ControlDriver<TRadioButtonDriver> {
public:
    RadioButtonDriver(TRadioButton& option, TForm& form)
        : Win32ControlDriver(form, option, L"BUTTON", BS_AUTORADIOBUTTON), option_(option) {}

    // The button sends BN_CLICKED for every click, and also when it merely
    // takes the focus; only a change to checked is the user's choice.
    void Command(int code) override {
        if (code == BN_CLICKED && SendMessageW(Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED)
            option_.CheckedByUser();
    }

    void ShowChecked(bool checked) override {
        if (!Made()) {
            checked_ = checked;
            return;
        }
        SendMessageW(Handle(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
    }

private:
    // An option is made unchecked.
    void FinishMaking() override {
        if (checked_)
            SendMessageW(Handle(), BM_SETCHECK, BST_CHECKED, 0);
    }

    TRadioButton& option_;
    bool checked_ = false;
};

} // namespace

std::unique_ptr<TRadioButtonDriver> NewRadioButtonDriver(TRadioButton& option, TForm& form) {
    return std::make_unique<RadioButtonDriver>(option, form);
}
