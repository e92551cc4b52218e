// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/string_table.h"

#include <QFile>
#include <QHash>
#include <QString>
#include <QStringList>

namespace {

// One entry a line: the number, a tab, the text. Lines starting with '#' are notes.
QHash<int, QString> ReadTable() {
    QHash<int, QString> table;
    QFile file(QStringLiteral(":/strings"));
    if (!file.open(QIODevice::ReadOnly))
        return table;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        bool isNumber = false;
        const int identifier = line.left(tab).toInt(&isNumber);
        if (tab > 0 && isNumber)
            table.insert(identifier, line.mid(tab + 1));
    }
    return table;
}

const QHash<int, QString>& Table() {
    static const QHash<int, QString> table = ReadTable();
    return table;
}

} // namespace

String LoadString(int identifier, int capacity) {
    if (capacity <= 1)
        return {};
    const QList<uint> characters = Table().value(identifier).toUcs4();
    const qsizetype kept = std::min<qsizetype>(characters.size(), capacity - 1);
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()), kept)
        .toStdString();
}
