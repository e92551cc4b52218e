// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The data files built into the program, by the names the other backends
// give them ("strings", "bitmaps/ASSURED", "icons/MAINICON"). The build
// writes the definition from resources/.

#include <string_view>

// The file's bytes; empty when none of that name is built in.
std::string_view BuiltInData(std::string_view name);
