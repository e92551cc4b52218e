// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/event_dispatch.h"

#include "platform/application.h"
#include "platform/exception.h"

// Turns whatever a handler throws into a message. Dispatch shows it at once; a paint handler's
// goes back through TForm::Paint, for ShowPaintFailure to show later.
std::optional<String> RunHandler(const TNotifyEvent& handler, TObject* sender) {
    if (!handler)
        return std::nullopt;
    // Exception derives from std::exception, so its clause must stand first to be reached.
    try {
        handler(sender);
    } catch (const Exception& error) {
        return error.Message();
    } catch (const std::exception& error) {
        return String(error.what());
    } catch (...) {
        return String("Действие прервано непредвиденной ошибкой. Программа продолжает работу.");
    }
    return std::nullopt;
}

void Dispatch(const TNotifyEvent& handler, TObject* sender) {
    if (const std::optional<String> failure = RunHandler(handler, sender))
        Application->ShowException(Exception(*failure));
}

void ShowPaintFailure(const String& message) {
    // One flag for all windows: while a box is open, another window's paint failure is dropped
    // too.
    static bool showing = false;
    if (showing)
        return;
    showing = true;
    Application->ShowException(Exception(message));
    showing = false;
}
