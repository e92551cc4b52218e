// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's texts as strings.txt lists them: one entry a line, the
// identifier, one TAB, the UTF-8 text; lines starting with '#' are notes.

#include <filesystem>
#include <string>
#include <vector>

struct StringEntry {
    int Identifier = 0;
    std::u32string Text;
};

// The entries in the file's order; throws InputError naming the line at
// fault (no TAB, an identifier that is not a number, a TAB inside the text,
// bytes that are not UTF-8, an identifier given twice).
std::vector<StringEntry> ReadStringTable(const std::filesystem::path& file);
