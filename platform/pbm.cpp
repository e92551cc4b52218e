// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/pbm.h"

#include <cctype>
#include <charconv>

namespace {

// More than any picture built into a program; a larger size is a fault in the file.
constexpr int MostPixels = 999999;

// The PBM text read a token at a time; '#' starts a note to the line's end.
class Tokens {
public:
    explicit Tokens(std::string_view text) : text_(text) {}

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

    // A size: digits alone, small enough for a picture built into a program.
    std::optional<int> Number() {
        const std::string_view digits = Next();
        int value = 0;
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (digits.empty() || digits.front() == '-' || error != std::errc() ||
            end != digits.data() + digits.size() || value > MostPixels)
            return std::nullopt;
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

std::optional<TPixels> ReadPbm(std::string_view text) {
    Tokens tokens(text);
    if (tokens.Next() != "P1")
        return std::nullopt;
    const std::optional<int> width = tokens.Number();
    const std::optional<int> height = tokens.Number();
    if (!width || !height || *width <= 0 || *height <= 0 ||
        static_cast<long long>(*width) * *height > MostPixels)
        return std::nullopt;
    TPixels read{*width, *height, {}};
    read.Colors.resize(static_cast<std::size_t>(*width) * static_cast<std::size_t>(*height));
    for (TColor& pixel : read.Colors) {
        const std::string_view bit = tokens.Next(true);
        if (bit != "0" && bit != "1")
            return std::nullopt;
        pixel = bit == "1" ? clBlack : clWhite;
    }
    return read;
}
