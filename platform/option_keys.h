// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the arrows, Home and End do on a focused option, alike on every
// backend: the focus moves among the window's enabled options in their order
// on the screen, top to bottom, and chooses the option it comes to. Up and
// Left go to the option above, Down and Right to the one below, both round
// from one end to the other; Home goes to the top option, End to the bottom.

#include "platform/types.h"

class TRadioButton;

// The option the key moves to from the given one, the same one again where
// the key leads back to it; null for any other key.
TRadioButton* OptionForKey(const TRadioButton& from, TVirtualKey key);

// Moves the focus to that option and checks it; whether the key was one of these.
bool TakeOptionKey(TRadioButton& focused, TVirtualKey key);
