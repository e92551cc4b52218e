// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the program: the application, its one window and the event loop.

#include "ui/main_window.h"

#include "platform/application.h"
#include "platform/exception.h"

#include <cstdlib>

int main() {
    try {
        if (!Application->Initialize())
            return EXIT_FAILURE;
        Application->SetTitle("Кворнел");
        Application->CreateForm(Form1);
        Application->Run();
    } catch (const Exception& error) {
        Application->ShowException(error);
    }
    return 0;
}
