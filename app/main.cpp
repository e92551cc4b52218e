// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the program: the application, its one window and the event loop.

#include "app/run_application.h"
#include "ui/main_window.h"

int main() {
    return RunApplication("Кворнел", Form1);
}
