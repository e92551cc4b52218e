// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The test's texts as the program fetches them.

#include "support/window_driver.h"

#include "questionnaire/scoring.h"
#include "questionnaire/test_content.h"

#include "platform/label.h"

#include <QLabel>
#include <QTest>

#include <algorithm>
#include <clocale>

// Loads the scoring key and the statements through the program's own loaders and holds them
// against written-out values, lengths and score limits. The slots share no fields: each loads what
// it needs, and only the last builds a window, to measure the statements in the label that shows
// them. The locale check stands apart and tells whether a run under a given LC_ALL means anything.
class TestContentTest : public QObject {
    Q_OBJECT

private slots:
    // The runs under other locales prove nothing if the locale silently fell back to C.
    void runsUnderTheLocaleItIsGiven() {
        const QByteArray given = qgetenv("LC_ALL");
        if (given.isEmpty())
            QSKIP("No locale is given.");
        // A null locale only asks for the current one; the QByteArray copies the answer, since a
        // later setlocale may overwrite it.
        const QByteArray inEffect = std::setlocale(LC_CTYPE, nullptr);
        // Qt moves a C locale to C.UTF-8 of its own accord where the machine has one.
        QVERIFY2(inEffect == given || (given == "C" && inEffect == "C.UTF-8"),
                 qPrintable("asked for " + given + ", running under " + inEffect));
    }

    void keyKeepsEveryFinalScoreOnTheScale() {
        const String key = LoadScoringKey();
        QVERIFY2(key == ExpectedScoringKey, qPrintable("the key is " + Text(key)));
        const auto raising = std::count(key.begin(), key.end(), '+');
        const auto lowering = std::count(key.begin(), key.end(), '-');
        QCOMPARE(raising + lowering, 30);
        QCOMPARE(BaseScore + raising * LowestAnswer - lowering * HighestAnswer, 0);
        // Taken from the line before, this leaves 30 * (HighestAnswer - LowestAnswer) = 120, so
        // the answers must span exactly 4 points.
        QCOMPARE(BaseScore + raising * HighestAnswer - lowering * LowestAnswer, 120);
    }

    void everyStatementStartsWithItsNumber() {
        for (int n = 1; n <= QuestionCount; ++n) {
            const QString statement = QString::fromStdString(LoadStatement(n));
            QVERIFY2(statement.startsWith(QString("%1. ").arg(n)), qPrintable(statement));
            // QString counts a Cyrillic letter once, where UTF-8 takes two bytes, so these limits
            // are in characters.
            QVERIFY2(statement.size() >= 30 && statement.size() <= 130, qPrintable(statement));
        }
        QCOMPARE(QString::fromStdString(LoadStatement(14)),
                 QString::fromUtf8("14. Я стесняюсь возвратить покупку."));
    }

    void longestStatementArrivesWhole() {
        const QString longest = QString::fromStdString(LoadStatement(18));
        QCOMPARE(longest.size(), 130);
        QVERIFY(longest.endsWith(QLatin1Char('.')));
        // Strictly shorter, so a second statement of 130 characters fails too.
        for (int n = 1; n <= QuestionCount; ++n)
            if (n != 18)
                QVERIFY(QString::fromStdString(LoadStatement(n)).size() < longest.size());
    }

    void everyStatementFitsTheWindowBehindItsIndent() {
        WindowDriver driver;
        auto* label = static_cast<QLabel*>(WindowDriver::Widget(driver.Form().Label1));
        for (int n = 1; n <= QuestionCount; ++n) {
            driver.Form().Label1->SetCaption(String(8, ' ') + LoadStatement(n));
            // The height the text needs once wrapped at the label's width; one line too many
            // exceeds the label's own height.
            QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                     qPrintable(QString("statement %1 is cut off").arg(n)));
        }
    }
};

QTEST_MAIN(TestContentTest)
#include "test_test_content.moc"
