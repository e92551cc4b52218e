// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The whole result screen against reference pictures kept with the tests.
// Run with KVORNEL_WRITE_REFERENCES=1 (make references) to write them anew
// after an intended change of the picture.

#include "support/window_driver.h"

#include <QDir>
#include <QTest>

namespace {

const QString ReferenceFolder = QStringLiteral(KVORNEL_REFERENCE_DIR);

QString Describe(const QImage& actual, const QImage& expected) {
    QStringList differing;
    int count = 0;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y) && count++ < 8)
                differing << QString("%1,%2 is %3 instead of %4")
                                 .arg(x)
                                 .arg(y)
                                 .arg(QColor(actual.pixel(x, y)).name())
                                 .arg(QColor(expected.pixel(x, y)).name());
    return QString("%1 pixels differ: %2").arg(count).arg(differing.join("; "));
}

} // namespace

class ResultReferencesTest : public QObject {
    Q_OBJECT

private slots:
    void resultLooksAsItsReference_data() {
        QTest::addColumn<int>("score");
        for (int score : {0, 60, 120})
            QTest::newRow(qPrintable(QString::number(score))) << score;
    }
    void resultLooksAsItsReference() {
        QFETCH(int, score);
        WindowDriver driver;
        driver.Show();
        driver.TakeTestScoring(score);
        const QImage actual = driver.Screen();
        const QString path = ReferenceFolder + QString("/result_%1.png").arg(score);

        if (qEnvironmentVariableIsSet("KVORNEL_WRITE_REFERENCES")) {
            QVERIFY(actual.save(path));
            qInfo("wrote %s", qPrintable(path));
            return;
        }
        const QImage expected = QImage(path).convertToFormat(QImage::Format_RGB32);
        QVERIFY2(!expected.isNull(), qPrintable("no reference picture " + path));
        QCOMPARE(actual.size(), expected.size());
        if (actual != expected) {
            const QString saved =
                QDir::current().filePath(QString("result_%1.actual.png").arg(score));
            actual.save(saved);
            QFAIL(qPrintable(Describe(actual, expected) + "; the rendering is in " + saved));
        }
    }
};

QTEST_MAIN(ResultReferencesTest)
#include "test_result_references.moc"
