// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "output_file.h"

#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>

// Writes the bytes under a sibling name and renames that over the target only once the stream has
// closed without error.
void WriteOutputFile(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::path temporary = file;
    temporary += ".partial";
    {
        std::ofstream stream(temporary, std::ios::binary | std::ios::trunc);
        stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the buffer, so a full disk may show only here; the check must follow it.
        stream.close();
        if (!stream) {
            // With an error code, a failed removal cannot throw in place of the error below.
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            throw std::runtime_error(file.string() + ": cannot be written");
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        throw std::runtime_error(file.string() + ": cannot be written");
    }
}
