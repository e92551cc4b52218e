// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "layer/key_input.h"

#include "platform/form.h"

#include <emscripten.h>

#include <string>
#include <utility>

namespace {

// The browser's name of the key and of its place on the keyboard.
constexpr std::pair<TVirtualKey, std::pair<const char*, const char*>> BrowserKeys[] = {
    {vkTab, {"Tab", "Tab"}},
    {vkReturn, {"Enter", "Enter"}},
    {vkEscape, {"Escape", "Escape"}},
    {vkSpace, {" ", "Space"}},
    {vkEnd, {"End", "End"}},
    {vkHome, {"Home", "Home"}},
    {vkLeft, {"ArrowLeft", "ArrowLeft"}},
    {vkUp, {"ArrowUp", "ArrowUp"}},
    {vkRight, {"ArrowRight", "ArrowRight"}},
    {vkDown, {"ArrowDown", "ArrowDown"}},
};

// Sends the key down and up to the focused element, as the keyboard does;
// the page's listeners run before this returns. An event made by a script
// has no default action, so what the browser does with a real key that the
// page leaves alone is done here: Space checks the focused option or presses
// the focused button, Enter presses it, and Tab takes the focus out of the
// window, to the browser's next stop.
EM_JS(void, SendKey, (const char* key, const char* code), {
    var target = document.activeElement || document.body;
    var init =
        {key : UTF8ToString(key), code : UTF8ToString(code), bubbles : true, cancelable : true};
    var down = new KeyboardEvent('keydown', init);
    target.dispatchEvent(down);
    var focused = document.activeElement || document.body;
    var up = new KeyboardEvent('keyup', init);
    focused.dispatchEvent(up);
    if (down.defaultPrevented)
        return;
    var pressable = !focused.disabled && (focused.type === 'radio' || focused.tagName === 'BUTTON');
    if (init.key === ' ' && !up.defaultPrevented && pressable)
        focused.click();
    else if (init.key === 'Enter' && pressable && focused.tagName === 'BUTTON')
        focused.click();
    else if (init.key === 'Tab' && focused !== document.body)
        focused.blur();
});

} // namespace

void ActivateForKeys(TForm& form) {
    form.Show();
}

void PressKey(TForm&, TVirtualKey key) {
    for (const auto& [virtualKey, names] : BrowserKeys)
        if (virtualKey == key)
            return SendKey(names.first, names.second);
    if (key >= '0' && key <= '9') {
        const std::string digit(1, static_cast<char>(key));
        return SendKey(digit.c_str(), ("Digit" + digit).c_str());
    }
    if (key >= 'A' && key <= 'Z') {
        const std::string letter(1, static_cast<char>(key));
        const std::string typed(1, static_cast<char>(key - 'A' + 'a'));
        return SendKey(typed.c_str(), ("Key" + letter).c_str());
    }
}

void TypeCharacter(TForm&, char32_t character) {
    // A character no key's place is known for, in UTF-8.
    std::string text;
    if (character < 0x80) {
        text += static_cast<char>(character);
    } else if (character < 0x800) {
        text += static_cast<char>(0xC0 | character >> 6);
        text += static_cast<char>(0x80 | (character & 0x3F));
    } else if (character < 0x10000) {
        text += static_cast<char>(0xE0 | character >> 12);
        text += static_cast<char>(0x80 | (character >> 6 & 0x3F));
        text += static_cast<char>(0x80 | (character & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | character >> 18);
        text += static_cast<char>(0x80 | (character >> 12 & 0x3F));
        text += static_cast<char>(0x80 | (character >> 6 & 0x3F));
        text += static_cast<char>(0x80 | (character & 0x3F));
    }
    SendKey(text.c_str(), "");
}
