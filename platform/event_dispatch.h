// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs the program's event handlers so that no exception ever reaches Qt's
// event loop: a failure is shown in the error box and the loop goes on.

#include "platform/types.h"

#include <optional>

// Runs the handler, if any, and returns the message of a failure that escaped it.
std::optional<String> RunHandler(const TNotifyEvent& handler, TObject* sender);

// Runs the handler and shows a failure in the application's error box.
void Dispatch(const TNotifyEvent& handler, TObject* sender);

// Shows a failure of the paint handler, once the paint has ended. While its
// box is open, the window is painted again behind it and may fail again:
// those failures open no second box.
void ShowPaintFailure(const String& message);
