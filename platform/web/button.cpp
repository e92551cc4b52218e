// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// A <button>; the page's click on it comes back here.

#include "platform/button.h"
#include "platform/backend.h"
#include "platform/web/native.h"

#include <emscripten.h>

namespace {

class ButtonDriver : public WebControlDriver<TControlDriver> {
public:
    ButtonDriver(TButton& button, TForm& form)
        : WebControlDriver(button, form, ControlKind::Button) {}
};

} // namespace

std::unique_ptr<TControlDriver> NewButtonDriver(TButton& button, TForm& form) {
    return std::make_unique<ButtonDriver>(button, form);
}

extern "C" EMSCRIPTEN_KEEPALIVE void kv_on_click(int element) {
    if (auto* button = dynamic_cast<TButton*>(ControlOfElement(element)))
        button->Click();
}
