// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of a window, as the desktop backends take them: the window hears
// each key first; a focused option takes Space, the arrows, Home and End by
// the layer's rule; Tab moves the focus; a character typed that no control
// took goes to the window whole.

#include "platform/button.h"
#include "platform/event_dispatch.h"
#include "platform/form.h"
#include "platform/option_keys.h"
#include "platform/radio_button.h"
#include "platform/web/dom.h"
#include "platform/web/native.h"

#include <emscripten.h>

namespace {

// The desktop's usual double-click time: a second press of Space within it,
// after the program moved the focus to an option, belongs to the first.
constexpr double DoubleClickMilliseconds = 500;

bool IsStraySpace(const TControl& option) {
    return kv_now() - option.NativeData().focusedByProgramAt < DoubleClickMilliseconds;
}

} // namespace

// Whether the page must leave the key alone, having been taken here.
extern "C" EMSCRIPTEN_KEEPALIVE int kv_on_key_down(int formElement, int code, int character,
                                                   int shift) {
    TForm* form = FormOfElement(formElement);
    if (!form)
        return 0;
    const TVirtualKey key = ReportedKey(static_cast<unsigned>(code));
    if (form->OnKeyDown)
        Dispatch([form, key](TObject* sender) { form->OnKeyDown(sender, key); }, form);

    TControl* focused = FocusedControl(*form);
    if (auto* option = dynamic_cast<TRadioButton*>(focused)) {
        if (key == vkSpace) {
            if (!IsStraySpace(*option))
                option->SetChecked(true);
            return 1;
        }
        if (TakeOptionKey(*option, key))
            return 1;
    }
    if (key == vkTab) {
        MoveFocusByTab(*form, focused, shift != 0);
        return 1;
    }
    const bool buttonKey = dynamic_cast<TButton*>(focused) && (key == vkSpace || key == vkReturn);
    const auto typed = static_cast<char32_t>(character);
    if (buttonKey || !form->OnKeyPress || !IsTypedCharacter(typed))
        return 0;
    char32_t taken = typed;
    Dispatch([form, &taken](TObject* sender) { form->OnKeyPress(sender, taken); }, form);
    return taken == U'\0';
}
