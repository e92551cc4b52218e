// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "string_table.h"

#include "data_file.h"

#include <optional>
#include <set>
#include <string_view>

namespace {

// String table identifiers are 16-bit numbers in a Windows resource.
constexpr int LargestIdentifier = 0xFFFF;

// Strict UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
std::optional<std::u32string> DecodeUtf8(std::string_view bytes) {
    std::u32string text;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        int length = 0;
        char32_t c = 0;
        char32_t smallest = 0;
        if (lead < 0x80) {
            length = 1;
            c = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            c = lead & 0x1Fu;
            smallest = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            c = lead & 0x0Fu;
            smallest = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            c = lead & 0x07u;
            smallest = 0x10000;
        } else {
            return std::nullopt;
        }
        if (i + length > bytes.size())
            return std::nullopt;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            c = (c << 6) | (next & 0x3Fu);
        }
        if (c < smallest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return std::nullopt;
        text.push_back(c);
        i += length;
    }
    return text;
}

std::optional<int> ParseIdentifier(std::string_view digits) {
    if (digits.empty() || digits.size() > 5)
        return std::nullopt;
    int value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

} // namespace

std::vector<StringEntry> ReadStringTable(const std::filesystem::path& file) {
    const std::string bytes = ReadDataFile(file);
    std::vector<StringEntry> entries;
    std::set<int> seen;
    std::size_t start = 0;
    for (int lineNumber = 1; start < bytes.size(); ++lineNumber) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos)
            end = bytes.size();
        std::string_view line(bytes.data() + start, end - start);
        start = end + 1;
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (line.empty() || line.starts_with('#'))
            continue;

        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos)
            throw InputError(file, lineNumber, "no TAB between the identifier and the text");
        const std::string_view digits = line.substr(0, tab);
        const std::optional<int> identifier = ParseIdentifier(digits);
        if (!identifier)
            throw InputError(file, lineNumber,
                             "the identifier \"" + std::string(digits) + "\" is not a number");
        if (*identifier > LargestIdentifier)
            throw InputError(file, lineNumber,
                             "the identifier " + std::string(digits) + " is larger than " +
                                 std::to_string(LargestIdentifier));
        if (!seen.insert(*identifier).second)
            throw InputError(file, lineNumber,
                             "the identifier " + std::string(digits) + " is given twice");
        const std::string_view text = line.substr(tab + 1);
        if (text.find('\t') != std::string_view::npos)
            throw InputError(file, lineNumber, "the text has a TAB inside");
        std::optional<std::u32string> decoded = DecodeUtf8(text);
        if (!decoded)
            throw InputError(file, lineNumber, "the text is not valid UTF-8");
        entries.push_back({*identifier, std::move(*decoded)});
    }
    if (entries.empty())
        throw InputError(file, "holds no texts");
    return entries;
}
