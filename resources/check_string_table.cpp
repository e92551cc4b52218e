// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// A build step: the texts' data file is read as the program reads it, and a
// fault stops the build with "file:line: what is wrong".
//
// Usage: check_string_table <strings.txt> <stamp file written when all is well>

#include "platform/string_table_text.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <strings.txt> <stamp>\n", argv[0]);
        return 2;
    }
    std::ifstream file(argv[1], std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "%s: cannot be read\n", argv[1]);
        return 1;
    }
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    try {
        ParseStringTable(bytes);
    } catch (const StringTableError& error) {
        if (error.Line > 0)
            std::fprintf(stderr, "%s:%d: %s\n", argv[1], error.Line, error.what());
        else
            std::fprintf(stderr, "%s: %s\n", argv[1], error.what());
        return 1;
    }
    std::ofstream(argv[2]) << "checked\n";
    return 0;
}
