// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Texts fetched by number: the capacity counts characters, not bytes, and an
// unknown number gives an empty text.

#include "platform/string_table.h"

#include <QTest>

namespace {
// Characters, not UTF-8 bytes.
int Length(const String& text) {
    return static_cast<int>(QString::fromStdString(text).size());
}
} // namespace

class StringTableTest : public QObject {
    Q_OBJECT

private slots:
    void capacityCountsCharacters_data() {
        QTest::addColumn<int>("capacity");
        QTest::addColumn<int>("expectedLength");
        QTest::newRow("roomy") << 256 << 35;
        QTest::newRow("exact fit") << 36 << 35;
        QTest::newRow("one short") << 35 << 34;
        QTest::newRow("inside the Cyrillic") << 10 << 9;
        QTest::newRow("room for the terminator only") << 1 << 0;
        QTest::newRow("no room") << 0 << 0;
    }
    void capacityCountsCharacters() {
        QFETCH(int, capacity);
        QFETCH(int, expectedLength);
        const QString whole = QString::fromUtf8("14. Я стесняюсь возвратить покупку.");
        const String text = LoadString(10114, capacity);
        QCOMPARE(Length(text), expectedLength);
        QCOMPARE(QString::fromStdString(text), whole.left(expectedLength));
    }

    void unknownNumberGivesAnEmptyText() {
        QVERIFY(LoadString(10099, 256).empty());
        QVERIFY(LoadString(10131, 256).empty());
        QVERIFY(LoadString(-1, 256).empty());
    }
};

QTEST_MAIN(StringTableTest)
#include "test_string_table.moc"
