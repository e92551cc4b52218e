// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A two-colour picture as the PBM files hold it: one flag a pixel, rows top
// to bottom.

#include <filesystem>
#include <vector>

struct Picture {
    int Width = 0;
    int Height = 0;
    std::vector<bool> Black;

    bool IsBlack(int x, int y) const { return Black[y * Width + x]; }
};

// Reads a plain PBM file (P1); throws InputError naming the line at fault.
Picture ReadPbm(const std::filesystem::path& file);
