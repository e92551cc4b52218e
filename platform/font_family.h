// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which of a window's font families is used and at what height, the same on
// every platform; the backend only says whether the desktop has a family and
// how wide a text is.

#include "platform/text_room.h"
#include "platform/types.h"

#include <cstdlib>
#include <span>

// The first family the desktop has; null when it has none of them.
template <class HasFamily>
const char* FirstInstalledFamily(std::span<const char* const> families, HasFamily hasFamily) {
    for (const char* family : families)
        if (hasFamily(family))
            return family;
    return nullptr;
}

// Below this many pixels the letters are too small to read.
inline constexpr int SmallestFontHeight = 8;

// The lines of the text wrapped at the width between words, as the platforms
// wrap a label's text; the blanks that begin it stay with its first word.
template <class WidthOf> int WrappedLineCount(const String& text, int width, WidthOf widthOf) {
    int lines = 1;
    String::size_type start = text.find_first_not_of(' ');
    if (start == String::npos)
        return lines;
    String::size_type end = text.find(' ', start);
    String line = text.substr(0, end);
    while (end != String::npos) {
        start = text.find_first_not_of(' ', end);
        if (start == String::npos)
            break;
        end = text.find(' ', start);
        const String word = text.substr(start, end == String::npos ? end : end - start);
        const String longer = line + " " + word;
        if (widthOf(longer) <= width) {
            line = longer;
        } else {
            ++lines;
            line = word;
        }
    }
    return lines;
}

// Whether the text keeps the margin free in its room: on one line, or
// wrapped short of the margin onto no more lines than the room has.
template <class WidthOf> bool KeepsMargin(const TTextRoom& room, int margin, WidthOf widthOf) {
    const int width = room.Width - margin;
    if (room.Lines <= 1)
        return widthOf(room.Text) <= width;
    return WrappedLineCount(room.Text, width, widthOf) <= room.Lines;
}

// The height, from the one given down, at which fits(height) holds; the
// smallest readable height if it holds at none. The sign of the height is
// kept.
template <class Fits> int FittingFontHeight(int height, Fits fits) {
    const int sign = height < 0 ? -1 : 1;
    int size = std::abs(height);
    while (size > SmallestFontHeight && !fits(sign * size))
        --size;
    return sign * size;
}
