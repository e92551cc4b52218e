// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's texts as strings.txt lists them, read by the program's own
// reader of that file.

#include "platform/string_table_text.h"

#include <filesystem>
#include <vector>

// The entries in the file's order; throws InputError naming the line at fault.
std::vector<StringEntry> ReadStringTable(const std::filesystem::path& file);
