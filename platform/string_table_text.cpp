// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/string_table_text.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <set>

namespace {

// String table identifiers are 16-bit numbers in a Windows resource.
constexpr int LargestIdentifier = 0xFFFF;

// Strict UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
std::optional<std::u32string> DecodeUtf8(std::string_view bytes) {
    std::u32string text;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        std::size_t length = 0;
        char32_t c = 0;
        // The least code point that needs this many bytes. A smaller result means an overlong
        // form: C1 81 decodes to 0x41, below 0x80, and is refused further down.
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
            // A continuation byte (0x80 to 0xBF) cannot start a character, and neither can 0xF8 or
            // above.
            return std::nullopt;
        }
        // Checked before the loop below reads ahead, so a character cut off by the end of the text
        // fails instead of being read past it.
        if (i + length > bytes.size())
            return std::nullopt;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            c = (c << 6) | (next & 0x3Fu);
        }
        // The bit patterns alone let these through: ED A0 80 gives the surrogate 0xD800, and F4 90
        // 80 80 gives 0x110000, just past the last code point.
        if (c < smallest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return std::nullopt;
        text.push_back(c);
        i += length;
    }
    return text;
}

// Does not check the code point; here it gets those DecodeUtf8 let through. U+00E9 takes the
// two-byte branch: 0xC0 | 3 is C3, and 0x80 | 0x29 is A9.
void AppendUtf8(std::string& bytes, char32_t c) {
    const auto byte = [&bytes](char32_t value) { bytes.push_back(static_cast<char>(value)); };
    if (c < 0x80) {
        byte(c);
    } else if (c < 0x800) {
        byte(0xC0 | c >> 6);
        byte(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        byte(0xE0 | c >> 12);
        byte(0x80 | (c >> 6 & 0x3F));
        byte(0x80 | (c & 0x3F));
    } else {
        byte(0xF0 | c >> 18);
        byte(0x80 | (c >> 12 & 0x3F));
        byte(0x80 | (c >> 6 & 0x3F));
        byte(0x80 | (c & 0x3F));
    }
}

// Up to five digits and nothing else; an unsigned number takes no sign.
std::optional<int> ParseIdentifier(std::string_view digits) {
    // Five digits reach 99999 at most, so the value fits an int. A number such as 70000 still
    // passes here, and ParseStringTable refuses it with its own message.
    constexpr std::size_t MostDigits = 5;
    if (digits.size() > MostDigits)
        return std::nullopt;
    unsigned value = 0;
    const char* last = digits.data() + digits.size();
    const auto [end, error] = std::from_chars(digits.data(), last, value);
    // Empty input sets the error; "12a" parses as 12 but stops before the end, so both checks are
    // needed.
    if (error != std::errc() || end != last)
        return std::nullopt;
    return static_cast<int>(value);
}

} // namespace

std::vector<StringEntry> ParseStringTable(std::string_view bytes) {
    std::vector<StringEntry> entries;
    std::set<int> seen;
    std::size_t start = 0;
    // Blank lines and notes are counted too, so that the number in an error matches the line an
    // editor shows.
    for (int lineNumber = 1; start < bytes.size(); ++lineNumber) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos)
            end = bytes.size();
        std::string_view line = bytes.substr(start, end - start);
        // Moved on before any continue below, or a skipped line would be read forever. After a
        // last line without a line feed, start is one past the size, which ends the loop.
        start = end + 1;
        // Done before the test for an empty line, so that a blank line ending in CR LF is skipped
        // as well.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty() || line.front() == '#')
            continue;

        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos)
            throw StringTableError(lineNumber, "no TAB between the identifier and the text");
        const std::string digits(line.substr(0, tab));
        const std::optional<int> identifier = ParseIdentifier(digits);
        if (!identifier)
            throw StringTableError(lineNumber, "the identifier \"" + digits + "\" is not a number");
        if (*identifier > LargestIdentifier)
            throw StringTableError(lineNumber, "the identifier " + digits + " is larger than " +
                                                   std::to_string(LargestIdentifier));
        // Compares the numbers, not their digits: "7" and "007" count as the same identifier.
        if (!seen.insert(*identifier).second)
            throw StringTableError(lineNumber, "the identifier " + digits + " is given twice");
        // May be empty: a line that ends right after its TAB gives an entry with an empty text.
        const std::string_view text = line.substr(tab + 1);
        if (text.find('\t') != std::string_view::npos)
            throw StringTableError(lineNumber, "the text has a TAB inside");
        std::optional<std::u32string> decoded = DecodeUtf8(text);
        if (!decoded)
            throw StringTableError(lineNumber, "the text is not valid UTF-8");
        entries.push_back({*identifier, std::move(*decoded)});
    }
    if (entries.empty())
        throw StringTableError(0, "holds no texts");
    return entries;
}

std::string TextWithin(const std::u32string& text, int capacity) {
    std::string bytes;
    // Must come before the cast below, where capacity - 1 for a capacity of 0 would turn into a
    // huge unsigned number.
    if (capacity <= 1)
        return bytes;
    // Counts code points, so the cut never splits a UTF-8 sequence. A capacity of 4 keeps three
    // characters, which may take up to twelve bytes.
    const std::size_t kept = std::min(text.size(), static_cast<std::size_t>(capacity - 1));
    for (std::size_t i = 0; i < kept; ++i)
        AppendUtf8(bytes, text[i]);
    return bytes;
}

StringTexts::StringTexts(std::string_view bytes) {
    // The parsed entries live only as long as this loop, so their texts can be moved out. A fault
    // in the file leaves the constructor as a StringTableError.
    for (StringEntry& entry : ParseStringTable(bytes))
        texts_.emplace(entry.Identifier, std::move(entry.Text));
}

std::string StringTexts::Find(int identifier, int capacity) const {
    const auto found = texts_.find(identifier);
    return found == texts_.end() ? std::string() : TextWithin(found->second, capacity);
}
