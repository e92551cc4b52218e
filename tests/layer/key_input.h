// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keys for the layer's suites, sent the way the backend's keyboard sends them
// to the focused control of a shown window, and handled before these return.

#include "platform/types.h"

class TForm;

// Shows the window and makes it the one that has the keyboard.
void ActivateForKeys(TForm& form);
// Presses and releases a key.
void PressKey(TForm& form, TVirtualKey key);
// Types one character, as a keyboard layout would deliver it.
void TypeCharacter(TForm& form, char32_t character);
