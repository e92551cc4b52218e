// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application object: owns the windows, runs the event loop and shows
// failures in the standard error box.

#include "platform/component.h"
#include "platform/types.h"

#include <memory>

class Exception;
class TApplicationDriver;
class TForm;

class TApplication : public TComponent {
public:
    TApplication();
    ~TApplication() override;

    // Connects to the desktop. Without a graphical display it says so on
    // standard error and returns false.
    bool Initialize();

    const String& Title() const { return title_; }
    void SetTitle(const String& title);

    // The first window created becomes the main window.
    template <class FormClass> void CreateForm(FormClass*& reference) {
        reference = new FormClass(this);
        if (!mainForm_)
            mainForm_ = reference;
    }
    TForm* MainForm() const { return mainForm_; }

    // Shows the main window and dispatches events until it is closed; then
    // frees the windows.
    void Run();
    // Handles the events that are waiting, as the loop would, and returns.
    void ProcessMessages();

    void ShowException(const Exception& error);

    // The backend's desktop connection; product code never sees it.
    TApplicationDriver& Driver() const { return *driver_; }

private:
    String title_;
    TForm* mainForm_ = nullptr;
    bool connected_ = false;
    std::unique_ptr<TApplicationDriver> driver_;
};

extern TApplication* const Application;
