// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Texts fetched by number: the capacity counts characters, not bytes, and an
// unknown number gives an empty text.

#include "platform/string_table.h"
#include "platform/string_table_text.h"

#include <QTest>

#include <string_view>

namespace {
// Characters, not UTF-8 bytes.
int Length(const String& text) {
    // QString counts UTF-16 units, which equal characters for the Cyrillic and ASCII used here.
    return static_cast<int>(QString::fromStdString(text).size());
}
} // namespace

// Tests the lookup at two levels: LoadString on the program's own texts, and ParseStringTable with
// TextWithin on small files written in the rows.
class StringTableTest : public QObject {
    Q_OBJECT

private slots:
    void capacityCountsCharacters_data() {
        QTest::addColumn<int>("capacity");
        QTest::addColumn<int>("expectedLength");
        // The whole text has 35 characters. The capacity includes a terminator, so at most
        // capacity - 1 characters come back: 36 gives all 35, and 35 gives 34. A capacity of 0
        // gives 0, not -1.
        QTest::newRow("roomy") << 256 << 35;
        QTest::newRow("exact fit") << 36 << 35;
        QTest::newRow("one short") << 35 << 34;
        // Nine characters, "14. Я сте", take 13 bytes in UTF-8; a cut by bytes would end earlier.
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

    // The data file as every build reads it: each case gives the one right
    // text, or stops with the line at fault and what is wrong there.
    void dataFileGivesTheRightTextOrNamesTheFault_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("capacity");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("faultLine");
        QTest::addColumn<QString>("fault");
        // A fault line of -1 marks a file that must be read without an error.
        const auto textRow = [](const char* name, const char* file, int capacity,
                                const char* text) {
            QTest::newRow(name) << QByteArray(file) << capacity << QString::fromUtf8(text) << -1
                                << QString();
        };
        // The capacity is only a filler here, since parsing has to throw before any text is cut.
        const auto faultRow = [](const char* name, const char* file, int line, const char* fault) {
            QTest::newRow(name) << QByteArray(file) << 256 << QString() << line
                                << QString::fromUtf8(fault);
        };
        textRow("plain", "10100\tАбв\n", 256, "Абв");
        textRow("CR LF line ends", "# note\r\n10100\tАбв\r\n10101\tг\r\n", 256, "Абв");
        textRow("no line end at the end", "10100\tАбв", 256, "Абв");
        textRow("notes and empty lines", "# note\n\n10100\tАбв\n", 256, "Абв");
        // Capacity 3 leaves room for two characters, which are four bytes.
        textRow("over the capacity, counted in characters", "10100\tАбвгд\n", 3, "Аб");
        // The test looks up only 10100, which this file does not have.
        textRow("a missing number", "10101\tАбв\n", 256, "");
        // The line reported is that of the second entry, not of the first.
        faultRow("a number given twice", "10100\tа\n10101\tб\n10100\tв\n", 3, "given twice");
        faultRow("bytes that are not UTF-8", "10100\tа\xff\n", 1, "not valid UTF-8");
        // These two bytes would spell a slash, which fits in one byte; UTF-8 forbids such longer
        // forms.
        faultRow("an overlong form", "10100\t\xc0\xaf\n", 1, "not valid UTF-8");
        faultRow("a line with no TAB", "10100\tа\n10101 б\n", 2, "no TAB");
        faultRow("a number that is not one", "# note\n1O100\tа\n", 2, "is not a number");
        faultRow("a number too large", "65536\tа\n", 1, "larger than 65535");
        faultRow("no number", "\tа\n", 1, "is not a number");
        faultRow("a number with a minus", "# note\n-1\tа\n", 2, "is not a number");
        faultRow("a number with a plus", "+10100\tа\n", 1, "is not a number");
        faultRow("a number with a blank", " 10100\tа\n", 1, "is not a number");
        // This is 2 to the power 32 plus 10100, so a 32-bit number that wrapped round would be
        // taken for 10100.
        faultRow("a number past any identifier", "4294977396\tа\n", 1, "is not a number");
        faultRow("a TAB inside the text", "10100\tа\tб\n", 1, "TAB inside");
        faultRow("notes only", "# note\n", 0, "holds no texts");
    }
    void dataFileGivesTheRightTextOrNamesTheFault() {
        QFETCH(QByteArray, file);
        QFETCH(int, capacity);
        QFETCH(QString, text);
        QFETCH(int, faultLine);
        QFETCH(QString, fault);
        try {
            const std::vector<StringEntry> entries =
                ParseStringTable(std::string_view(file.constData(), std::size_t(file.size())));
            // Reached only when parsing did not throw, which is wrong for a row that names a
            // fault.
            QVERIFY2(faultLine < 0, "the fault went unnoticed");
            // Stays empty if no entry has the number, which is what the missing number row
            // expects.
            String found;
            for (const StringEntry& entry : entries)
                if (entry.Identifier == 10100)
                    found = TextWithin(entry.Text, capacity);
            QCOMPARE(QString::fromStdString(found), text);
        } catch (const StringTableError& error) {
            // An error in a row that should be read fails with the parser's own message.
            QVERIFY2(faultLine >= 0, error.what());
            QCOMPARE(error.Line, faultLine);
            // Only a part of the message is compared, so the rest of its wording may change.
            QVERIFY2(QString::fromUtf8(error.what()).contains(fault), error.what());
        }
    }

    void unknownNumberGivesAnEmptyText() {
        QVERIFY(LoadString(10099, 256).empty());
        QVERIFY(LoadString(10131, 256).empty());
        // A negative number has to count as unknown too, and not wrap round to a valid identifier.
        QVERIFY(LoadString(-1, 256).empty());
    }
};

QTEST_MAIN(StringTableTest)
#include "test_string_table.moc"
