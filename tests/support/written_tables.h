// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The numbers tests/support writes out by hand (scored_answers.txt,
// disc_boxes.txt), read the way the shell and JavaScript tests read them.

#include "platform/types.h"

#include "written_tables_text.h"

#include <sstream>
#include <string>
#include <vector>

// Thirty answers, statement 1 first, and the score they end on.
struct TScoredAnswers {
    std::string Answers;
    int Score = 0;
    std::string What;
};

// The table's rows: blank lines and lines opening with "#" are not rows.
inline std::vector<std::string> WrittenRows(std::string_view text) {
    std::vector<std::string> rows;
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line[0] != '#')
            rows.push_back(line);
    return rows;
}

inline std::vector<TScoredAnswers> ScoredAnswers() {
    std::vector<TScoredAnswers> table;
    for (const std::string& row : WrittenRows(ScoredAnswersText)) {
        std::istringstream fields(row);
        TScoredAnswers answers;
        fields >> answers.Answers >> answers.Score >> std::ws;
        std::getline(fields, answers.What);
        table.push_back(answers);
    }
    return table;
}

// The score the table gives the answers, or -1 where it has none.
inline int ScoreOf(std::string_view answers) {
    for (const TScoredAnswers& row : ScoredAnswers())
        if (row.Answers == answers)
            return row.Score;
    return -1;
}

// The disc's box at the score, right and bottom edges excluded; all zero
// where the table has no such score.
inline TRect DiscBox(int score) {
    for (const std::string& row : WrittenRows(DiscBoxesText)) {
        std::istringstream fields(row);
        int rowScore = -1;
        int left = 0;
        int top = 0;
        fields >> rowScore >> left >> top;
        if (rowScore == score)
            return {left, top, left + 23, top + 23};
    }
    return {};
}
