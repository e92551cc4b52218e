// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How one answer moves the score; plain arithmetic, no window involved.

#include <string_view>

inline constexpr int BaseScore = 72;
inline constexpr int LowestAnswer = 1;
inline constexpr int HighestAnswer = 5;

// Agreeing with a "+" statement raises the score by the answer's value, with a
// "-" statement lowers it by as much.
constexpr int ScoreChange(char keyCharacter, int answerValue) {
    return keyCharacter == '+' ? answerValue : -answerValue;
}

// The key character of statement n (counted from 1), or '\0' when the key is too short.
constexpr char KeyCharacter(std::string_view scoringKey, int questionNo) {
    const auto index = static_cast<std::string_view::size_type>(questionNo - 1);
    return questionNo >= 1 && index < scoringKey.size() ? scoringKey[index] : '\0';
}
