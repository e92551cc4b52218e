// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// String literals for a resource script that windres reads back exactly.

#include <string>
#include <string_view>

// A wide literal, L"...", holding only ASCII: windres garbles UTF-8 in wide
// strings, so every other character is written as a UTF-16 escape.
std::string RcWideString(std::u32string_view text);

// A narrow literal for a file name, "...", with its quotes and backslashes
// escaped; the bytes are kept as they are.
std::string RcFileName(std::string_view name);
