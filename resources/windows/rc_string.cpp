// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rc_string.h"

namespace {

constexpr char32_t FirstPrintable = 0x20;
constexpr char32_t LastPrintable = 0x7E;
constexpr char32_t LastBasicPlane = 0xFFFF;
constexpr char32_t SupplementaryStart = 0x10000;
constexpr char32_t HighSurrogateStart = 0xD800;
constexpr char32_t LowSurrogateStart = 0xDC00;
constexpr int SurrogateBits = 10;
constexpr char32_t SurrogateMask = 0x3FF;

bool IsHexDigit(char32_t c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Always four digits, the most an escape in a wide string takes; characters
// past the basic plane as their surrogate pair.
void AppendEscapes(std::string& out, char32_t c) {
    const auto append = [&out](char32_t unit) {
        constexpr std::string_view HexDigits = "0123456789abcdef";
        constexpr int DigitBits = 4;
        out += "\\x";
        for (int shift = 3 * DigitBits; shift >= 0; shift -= DigitBits)
            out += HexDigits[(unit >> shift) & 0xF];
    };
    if (c <= LastBasicPlane) {
        append(c);
        return;
    }
    const char32_t offset = c - SupplementaryStart;
    append(HighSurrogateStart + (offset >> SurrogateBits));
    append(LowSurrogateStart + (offset & SurrogateMask));
}

} // namespace

std::string RcWideString(std::u32string_view text) {
    std::string out = "L\"";
    bool afterEscape = false;
    char32_t previous = 0;
    for (const char32_t c : text) {
        // A hex digit right after an escape could be read as part of it, so
        // it is escaped as well; so is the second of two question marks, of
        // which the preprocessor windres runs would warn as a trigraph.
        const bool escaped = c < FirstPrintable || c > LastPrintable ||
                             (afterEscape && IsHexDigit(c)) || (c == '?' && previous == '?');
        if (escaped)
            AppendEscapes(out, c);
        else if (c == '"')
            out += "\"\"";
        else if (c == '\\')
            out += "\\\\";
        else
            out += static_cast<char>(c);
        afterEscape = escaped;
        previous = c;
    }
    out += '"';
    return out;
}

std::string RcFileName(std::string_view name) {
    std::string out = "\"";
    for (const char c : name) {
        if (c == '"')
            out += "\"\"";
        else if (c == '\\')
            out += "\\\\";
        else
            out += c;
    }
    out += '"';
    return out;
}
