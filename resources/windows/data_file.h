// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading the data files in resources/ and reporting what is wrong in them.

#include <filesystem>
#include <stdexcept>
#include <string>

// A fault in a data file, told as "file:line: what is wrong" (or without the
// line where the whole file is at fault).
class InputError : public std::runtime_error {
public:
    InputError(const std::filesystem::path& file, int line, const std::string& message);
    InputError(const std::filesystem::path& file, const std::string& message);
};

// The file's bytes as they are; throws InputError if it cannot be read.
std::string ReadDataFile(const std::filesystem::path& file);
