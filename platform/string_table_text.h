// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's texts as their data file lists them: one entry a line, the
// number, one TAB, the UTF-8 text; lines starting with '#' are notes, and a
// line may end in CR LF. The one reader of that file, for every backend and
// for the build's tools, so that a text reads the same wherever it is built in.
// Plain C++ with the standard library only.

#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct StringEntry {
    int Identifier = 0;
    std::u32string Text;
};

// A fault in the file, with the line it is on (0 for the whole file).
class StringTableError : public std::runtime_error {
public:
    StringTableError(int line, const std::string& message)
        : std::runtime_error(message), Line(line) {}
    int Line;
};

// The entries in the file's order. Throws StringTableError for a line with no
// TAB, an identifier that is not a number or too large for a string table,
// an identifier given twice, a TAB inside the text, bytes that are not UTF-8,
// or a file with no texts at all.
std::vector<StringEntry> ParseStringTable(std::string_view bytes);

// At most capacity - 1 characters of the text, as UTF-8; empty when the
// capacity leaves no room.
std::string TextWithin(const std::u32string& text, int capacity);

// A file's texts by number, for a backend that looks them up as it runs.
class StringTexts {
public:
    explicit StringTexts(std::string_view bytes);
    // The text of the number, as TextWithin gives it; empty for a number the
    // file does not have.
    std::string Find(int identifier, int capacity) const;

private:
    std::unordered_map<int, std::u32string> texts_;
};
