// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/string_table.h"

#include "platform/string_table_text.h"
#include "platform/web/built_in_data.h"

#include <unordered_map>

namespace {

// The texts built into the program, read once.
const std::unordered_map<int, std::u32string>& Table() {
    static const std::unordered_map<int, std::u32string> table = [] {
        std::unordered_map<int, std::u32string> texts;
        for (StringEntry& entry : ParseStringTable(BuiltInData("strings")))
            texts.emplace(entry.Identifier, std::move(entry.Text));
        return texts;
    }();
    return table;
}

} // namespace

String LoadString(int identifier, int capacity) {
    const auto found = Table().find(identifier);
    return found == Table().end() ? String() : TextWithin(found->second, capacity);
}
