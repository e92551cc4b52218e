// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture.h"

#include "data_file.h"

#include <string>
#include <string_view>
#include <utility>

namespace {

// A side longer than this is a fault in the file rather than a drawing.
constexpr int LargestSide = 4096;

// Walks a plain PBM's text: numbers and pixels between blanks and '#' notes,
// counting lines so that a fault can be pointed at.
class PbmText {
public:
    PbmText(const std::filesystem::path& file, std::string text)
        : file_(file), text_(std::move(text)) {}

    [[noreturn]] void Fail(const std::string& message) const {
        throw InputError(file_, line_, message);
    }
    // At the end of the text, the line its last character is on.
    [[noreturn]] void FailAtEnd(const std::string& message) const {
        const bool endsWithNewline = !text_.empty() && text_.back() == '\n';
        throw InputError(file_, endsWithNewline ? line_ - 1 : line_, message);
    }

    // The magic number of a plain PBM, followed by a blank or a note.
    bool ReadMagic() {
        constexpr std::string_view Magic = "P1";
        if (text_.compare(0, Magic.size(), Magic) != 0 ||
            (text_.size() > Magic.size() && !IsSeparator(text_[Magic.size()])))
            return false;
        position_ = Magic.size();
        return true;
    }

    // Moves past blanks and notes; false once the text has ended.
    bool SkipToData() {
        while (position_ < text_.size()) {
            const char c = text_[position_];
            if (c == '#') {
                while (position_ < text_.size() && text_[position_] != '\n')
                    ++position_;
            } else if (c == '\n') {
                ++line_;
                ++position_;
            } else if (IsSeparator(c)) {
                ++position_;
            } else {
                return true;
            }
        }
        return false;
    }

    int ReadSide(const char* name) {
        if (!SkipToData())
            FailAtEnd(std::string("the file ends before the ") + name);
        long long value = 0;
        const std::size_t start = position_;
        while (position_ < text_.size() && IsDigit(text_[position_]) && value <= LargestSide)
            value = value * 10 + (text_[position_++] - '0');
        if (position_ == start || (position_ < text_.size() && !IsSeparator(text_[position_])))
            Fail(std::string("the ") + name + " is not a number");
        if (value < 1 || value > LargestSide)
            Fail(std::string("the ") + name + " is not between 1 and " +
                 std::to_string(LargestSide));
        return static_cast<int>(value);
    }

    // The next pixel: true for black.
    bool ReadPixel(std::size_t index, std::size_t count) {
        if (!SkipToData())
            FailAtEnd("the pixels end after " + std::to_string(index) + " of " +
                      std::to_string(count));
        const char c = text_[position_++];
        if (c != '0' && c != '1')
            Fail(std::string("'") + c + "' is not a pixel (0 or 1)");
        return c == '1';
    }

private:
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
    static bool IsSeparator(char c) {
        return c == '#' || c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' ||
               c == '\f';
    }

    std::filesystem::path file_;
    std::string text_;
    std::size_t position_ = 0;
    int line_ = 1;
};

} // namespace

Picture ReadPbm(const std::filesystem::path& file) {
    PbmText text(file, ReadDataFile(file));
    if (!text.ReadMagic())
        text.Fail("not a plain PBM picture (it must start with P1)");
    Picture picture;
    picture.Width = text.ReadSide("width");
    picture.Height = text.ReadSide("height");
    const std::size_t count = std::size_t(picture.Width) * std::size_t(picture.Height);
    picture.Black.reserve(count);
    for (std::size_t index = 0; index < count; ++index)
        picture.Black.push_back(text.ReadPixel(index, count));
    if (text.SkipToData())
        text.Fail("more pixels than " + std::to_string(picture.Width) + " x " +
                  std::to_string(picture.Height));
    return picture;
}
