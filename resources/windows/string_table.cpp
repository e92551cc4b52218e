// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "string_table.h"

#include "data_file.h"

// Joins the file reader to the parser and rethrows a parse fault as an InputError naming the file,
// without a line when that is 0.
std::vector<StringEntry> ReadStringTable(const std::filesystem::path& file) {
    try {
        return ParseStringTable(ReadDataFile(file));
    } catch (const StringTableError& error) {
        if (error.Line == 0)
            throw InputError(file, error.what());
        throw InputError(file, error.Line, error.what());
    }
}
