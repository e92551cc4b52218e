// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web/pbm.h"

#include <cctype>
#include <optional>

namespace {

// The PBM text read a token at a time; '#' starts a note to the line's end.
class Tokens {
public:
    explicit Tokens(std::string_view text) : text_(text) {}

    // An empty token means the text has ended. With singleDigit a token is one character, because
    // a picture's digits may run together: "101" is three pixels. Otherwise it runs to the next
    // blank or '#'.
    std::string_view Next(bool singleDigit = false) {
        SkipBlanks();
        const std::size_t start = place_;
        if (singleDigit && place_ < text_.size())
            ++place_;
        else
            while (place_ < text_.size() &&
                   !std::isspace(static_cast<unsigned char>(text_[place_])) && text_[place_] != '#')
                ++place_;
        return text_.substr(start, place_ - start);
    }

    // Next takes any characters, so each is checked here, which also refuses a sign. Six digits at
    // most keep the value to 999999, so the sum below cannot overflow an int.
    std::optional<int> Number() {
        const std::string_view digits = Next();
        if (digits.empty() || digits.size() > 6)
            return std::nullopt;
        int value = 0;
        for (const char c : digits) {
            if (c < '0' || c > '9')
                return std::nullopt;
            value = value * 10 + (c - '0');
        }
        return value;
    }

private:
    void SkipBlanks() {
        while (place_ < text_.size()) {
            if (text_[place_] == '#')
                while (place_ < text_.size() && text_[place_] != '\n')
                    ++place_;
            else if (std::isspace(static_cast<unsigned char>(text_[place_])))
                ++place_;
            else
                return;
        }
    }

    std::string_view text_;
    std::size_t place_ = 0;
};

} // namespace

bool ReadPbm(std::string_view text, Surface& picture) {
    Tokens tokens(text);
    if (tokens.Next() != "P1")
        return false;
    const std::optional<int> width = tokens.Number();
    const std::optional<int> height = tokens.Number();
    if (!width || !height || *width <= 0 || *height <= 0)
        return false;
    // Filled apart from the caller's picture, which stays as it was if a pixel turns out bad.
    Surface read;
    read.Resize(*width, *height, 1, 0);
    for (std::uint32_t& pixel : read.Pixels) {
        const std::string_view bit = tokens.Next(true);
        // A text that ends too early gives an empty token, which fails here, so a picture with
        // pixels lacking is refused.
        if (bit != "0" && bit != "1")
            return false;
        pixel = OpaquePixel(bit == "1" ? clBlack : clWhite);
    }
    picture = std::move(read);
    return true;
}
