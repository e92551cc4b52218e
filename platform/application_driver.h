// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What only the platform can do for the application: connect to the desktop,
// run its event loop and show the error box.

#include "platform/driver.h"
#include "platform/types.h"

class TForm;

class TApplicationDriver : public TDriver {
public:
    // False, having said why on standard error, where there is no desktop.
    virtual bool Connect() = 0;
    // The application's name, where the desktop shows one beside the windows' captions.
    virtual void ShowTitle(const String& title) = 0;
    // Dispatches events until the window is closed.
    virtual void RunLoop(TForm& mainForm) = 0;
    // Lets go of the desktop once the loop has ended and the windows are freed.
    virtual void Disconnect() {}
    virtual void ProcessMessages() = 0;
    virtual void ShowErrorBox(const String& title, const String& message) = 0;
    // How soon a second press counts as part of the first, in milliseconds:
    // the desktop's double-click time.
    virtual int DoubleClickMilliseconds() const = 0;
    // False where the toolkit cannot be torn down once main has returned:
    // whatever the loop did not free is then left to the ending process.
    virtual bool FreesAtExit() const { return true; }
};
