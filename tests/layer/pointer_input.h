// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A click for the layer's suites, sent the way the backend's mouse sends it to
// the control under a point of a shown window, and handled before it returns.

class TForm;

// Presses and releases the left button at (x, y) of the window's client area.
void ClickAt(TForm& form, int x, int y);
