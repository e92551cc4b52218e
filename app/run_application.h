// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's life: the application, its one window and the event loop.

#include "platform/application.h"
#include "platform/exception.h"

#include <cstdlib>
#include <exception>

// Runs until the main window is closed, then returns 0. A failure before the
// loop runs is shown in the error box, and then the exit code says so: 1.
template <class FormClass> int RunApplication(const String& title, FormClass*& mainForm) {
    try {
        if (!Application->Initialize())
            return EXIT_FAILURE;
        Application->SetTitle(title);
        Application->CreateForm(mainForm);
        Application->Run();
        return EXIT_SUCCESS;
    } catch (const Exception& error) {
        Application->ShowException(error);
    } catch (const std::exception& error) {
        Application->ShowException(Exception(error.what()));
    }
    return EXIT_FAILURE;
}
