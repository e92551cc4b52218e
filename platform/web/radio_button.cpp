// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// An <input type=radio> in its <label>; the page's change to it comes back here.

#include "platform/radio_button.h"
#include "platform/backend.h"
#include "platform/web/dom.h"
#include "platform/web/native.h"

#include <emscripten.h>

namespace {

class RadioButtonDriver : public WebControlDriver<TRadioButtonDriver> {
public:
    RadioButtonDriver(TRadioButton& option, TForm& form)
        : WebControlDriver(option, form, ControlKind::Option) {}

    // The window's options share one name, so the page unchecks the others
    // too, as the layer does.
    void ShowChecked(bool checked) override { kv_option_set_checked(Element(), checked); }
};

} // namespace

std::unique_ptr<TRadioButtonDriver> NewRadioButtonDriver(TRadioButton& option, TForm& form) {
    return std::make_unique<RadioButtonDriver>(option, form);
}

extern "C" EMSCRIPTEN_KEEPALIVE void kv_on_option_checked(int element) {
    if (auto* option = dynamic_cast<TRadioButton*>(ControlOfElement(element)))
        option->CheckedByUser();
}
