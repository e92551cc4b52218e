// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/string_table.h"

#include "platform/string_table_text.h"

#include <QFile>

#include <string_view>
#include <unordered_map>

namespace {

// The texts built into the program, read once; the build has checked them.
const std::unordered_map<int, std::u32string>& Table() {
    static const std::unordered_map<int, std::u32string> table = [] {
        std::unordered_map<int, std::u32string> texts;
        QFile file(QStringLiteral(":/strings"));
        if (!file.open(QIODevice::ReadOnly))
            return texts;
        const QByteArray bytes = file.readAll();
        for (StringEntry& entry :
             ParseStringTable(std::string_view(bytes.constData(), std::size_t(bytes.size()))))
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
