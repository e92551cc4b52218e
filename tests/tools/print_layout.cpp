// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the window's client size from the program's layout table, as
// "WIDTH HEIGHT", for the tests in shell that check the window's size.

#include "ui/main_window_layout.h"

#include <cstdio>

int main() {
    std::printf("%d %d\n", MainWindowLayout.ClientWidth, MainWindowLayout.ClientHeight);
    return 0;
}
