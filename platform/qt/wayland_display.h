// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether the Wayland display the environment names can be reached, checked
// before Qt tries: Qt reports one it cannot reach as a plugin that would not
// load, which blames the installation and never names the setting.

#include <optional>
#include <string>

// Why the Wayland display cannot be the program's, naming WAYLAND_DISPLAY and
// its value; nothing where it can, or where Qt would not use it or would fall
// back to X11.
std::optional<std::string> UnreachableWaylandDisplay();
