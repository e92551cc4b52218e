// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where Tab takes the focus, alike on every backend: to the next stop in the
// window's tab order that can take it, never from one option to another, and
// into the options at the checked one if it can take the focus.

class TControl;
class TForm;

// The control Tab (Shift+Tab: backwards) moves the focus to from the given
// one (null: from the window itself). Past the last stop it goes round to
// the first where wrapping is asked for; null where it would not move, or
// would leave the window.
TControl* NextTabStop(const TForm& form, const TControl* from, bool backwards, bool wrap = true);
