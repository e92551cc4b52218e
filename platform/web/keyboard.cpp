// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of a window: the layer hears each key first and takes what its
// rules take (TForm); what is left is the page's: Space on a button or an
// option, and Tab past the window's last stop.

#include "platform/form.h"
#include "platform/web/native.h"

#include <emscripten.h>

// Whether the page must leave the key alone, having been taken here.
extern "C" EMSCRIPTEN_KEEPALIVE int kv_on_key_down(int formElement, int code, int character,
                                                   int shift) {
    TForm* form = FormOfElement(formElement);
    if (!form)
        return 0;
    return form->TakeKeyDown(ReportedKey(static_cast<unsigned>(code)), shift != 0) ||
           form->TakeCharacter(static_cast<char32_t>(character));
}

// Whether the page must leave the key's release alone.
extern "C" EMSCRIPTEN_KEEPALIVE int kv_on_key_up(int formElement, int code) {
    TForm* form = FormOfElement(formElement);
    return form && form->TakeKeyUp(ReportedKey(static_cast<unsigned>(code)));
}
