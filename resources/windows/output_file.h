// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing the generated files so that a failed run never leaves a half-written
// one behind for the next build step to pick up.

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

// Writes a temporary file beside the target and renames it into place;
// throws std::runtime_error naming the file if that fails.
void WriteOutputFile(const std::filesystem::path& file, std::string_view bytes);

inline void WriteOutputFile(const std::filesystem::path& file,
                            const std::vector<std::uint8_t>& bytes) {
    WriteOutputFile(file, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}
