// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "layer/key_input.h"

#include "platform/application.h"
#include "platform/form.h"
#include "platform/win32/native.h"

namespace {

// Where the keyboard's messages go: the focused window, or else the form.
HWND KeyTarget(const TForm& form) {
    const HWND focus = GetFocus();
    return focus ? focus : NativeWindow(form);
}

} // namespace

void ActivateForKeys(TForm& form) {
    form.Show();
    SetForegroundWindow(NativeWindow(form));
    SetActiveWindow(NativeWindow(form));
    Application->ProcessMessages();
}

void PressKey(TForm& form, TVirtualKey key) {
    // A key that types a character brings its WM_CHAR with it when
    // translated, before the key's release, as a real key's comes.
    PostMessageW(KeyTarget(form), WM_KEYDOWN, key, 1);
    Application->ProcessMessages();
    PostMessageW(KeyTarget(form), WM_KEYUP, key, 0xC0000001);
    Application->ProcessMessages();
}

void TypeCharacter(TForm& form, char32_t character) {
    // Characters come as UTF-16 units, one message each.
    wchar_t units[2];
    int count = 1;
    if (character >= 0x10000) {
        const char32_t offset = character - 0x10000;
        units[0] = static_cast<wchar_t>(0xD800 + (offset >> 10));
        units[1] = static_cast<wchar_t>(0xDC00 + (offset & 0x3FF));
        count = 2;
    } else {
        units[0] = static_cast<wchar_t>(character);
    }
    const HWND target = KeyTarget(form);
    for (int i = 0; i < count; ++i)
        PostMessageW(target, WM_CHAR, units[i], 1);
    Application->ProcessMessages();
}
