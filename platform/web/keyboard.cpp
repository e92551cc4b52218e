// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of a window: the layer hears each key first and takes what its
// rules take (TForm::TakeKeyDown); a character typed that no control took
// goes to the window whole. What is left is the page's: Space and Enter on
// a button, Space on an option, and Tab past the window's last stop.

#include "platform/button.h"
#include "platform/form.h"
#include "platform/radio_button.h"
#include "platform/web/native.h"

#include <emscripten.h>

// Whether the page must leave the key alone, having been taken here.
extern "C" EMSCRIPTEN_KEEPALIVE int kv_on_key_down(int formElement, int code, int character,
                                                   int shift) {
    TForm* form = FormOfElement(formElement);
    if (!form)
        return 0;
    const TVirtualKey key = ReportedKey(static_cast<unsigned>(code));
    if (form->TakeKeyDown(key, shift != 0))
        return 1;
    // The keys the page's own controls act on type nothing: Space and Enter
    // press a button, Space chooses an option.
    const TControl* focused = form->ActiveControl();
    const bool controlKey =
        (dynamic_cast<const TButton*>(focused) && (key == vkSpace || key == vkReturn)) ||
        (dynamic_cast<const TRadioButton*>(focused) && key == vkSpace);
    return !controlKey && form->TakeCharacter(static_cast<char32_t>(character));
}
