// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "data_file.h"

#include <fstream>
#include <iterator>

// Reads a data file whole, and words a fault with the file's path first and the line number, where
// one is known, right after it.
InputError::InputError(const std::filesystem::path& file, int line, const std::string& message)
    : std::runtime_error(file.string() + ":" + std::to_string(line) + ": " + message) {}

InputError::InputError(const std::filesystem::path& file, const std::string& message)
    : std::runtime_error(file.string() + ": " + message) {}

std::string ReadDataFile(const std::filesystem::path& file) {
    // Binary mode keeps CR LF as it stands; text mode on Windows would turn it into LF.
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw InputError(file, "cannot be opened");
    std::string bytes{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    if (stream.bad())
        throw InputError(file, "cannot be read");
    return bytes;
}
