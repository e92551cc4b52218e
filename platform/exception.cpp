// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/exception.h"

#include "platform/layer_texts.h"

#include <charconv>

// Skips a leading plus, which std::from_chars does not accept, then parses the rest; a number
// beyond int's range throws too.
int StrToInt(const String& text) {
    int value = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    if (first != last && *first == '+')
        ++first;
    const auto [end, error] = std::from_chars(first, last, value);
    // For "12a" parsing stops at the a, so end falls short of last.
    if (first == last || error != std::errc() || end != last)
        throw Exception(LayerText::NotAWholeNumber(text));
    return value;
}
