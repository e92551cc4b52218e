// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing the generated files so that a failed run never leaves a half-written
// one behind for the next build step to pick up.

#include <filesystem>
#include <string_view>

// Writes a temporary file beside the target and renames it into place;
// throws std::runtime_error naming the file if that fails.
void WriteOutputFile(const std::filesystem::path& file, std::string_view bytes);
