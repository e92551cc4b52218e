// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the first-frame plugin and the start-up runner agree on.

// The plugin ends the process with this code, so that the runner can tell its
// end from any other.
inline constexpr int FirstFrameExitCode = 86;

// The key that QT_QPA_GENERIC_PLUGINS names the plugin by.
inline constexpr const char* FirstFramePluginKey = "firstframe";

// When set, the plugin also saves what the screen shows of the window to this
// PNG file and writes a line about it to standard error; for checking, not timing.
inline constexpr const char* FirstFrameGrabVariable = "FIRST_FRAME_GRAB";
