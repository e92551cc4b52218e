// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/string_table.h"

#include "platform/string_table_text.h"

#include <QFile>

#include <string_view>

namespace {

// The texts built into the program, read once; the build has checked them.
// A build without them has no texts.
const StringTexts* Texts() {
    static const QByteArray bytes = [] {
        QFile file(QStringLiteral(":/strings"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    if (bytes.isEmpty())
        return nullptr;
    static const StringTexts texts(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    return &texts;
}

} // namespace

String LoadString(int identifier, int capacity) {
    const StringTexts* texts = Texts();
    return texts ? texts->Find(identifier, capacity) : String();
}
