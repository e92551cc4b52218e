// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The whole result screen against reference pictures kept with the tests.
// With KVORNEL_WRITE_REFERENCES=1 (make references) it writes them anew after
// an intended change of the picture instead, compares nothing and ends with
// 77, which CTest reports as skipped, not passed.

#include "support/window_driver.h"

#include <QApplication>
#include <QDir>
#include <QTest>

namespace {

const QString ReferenceFolder = QStringLiteral(KVORNEL_REFERENCE_DIR);
constexpr int Scores[] = {0, 60, 120};
// What CTest is told to count as a skip.
constexpr int NothingCompared = 77;

QImage ResultFor(int score) {
    WindowDriver driver;
    driver.Show();
    driver.TakeTestScoring(score);
    return driver.Screen();
}

QString ReferencePath(int score) {
    return ReferenceFolder + QString("/result_%1.png").arg(score);
}

int WriteReferences() {
    for (int score : Scores) {
        const QString path = ReferencePath(score);
        if (!ResultFor(score).save(path)) {
            qCritical("could not write %s", qPrintable(path));
            return 1;
        }
        qInfo("wrote %s", qPrintable(path));
    }
    qInfo("KVORNEL_WRITE_REFERENCES is set: the pictures were written, nothing was compared");
    return NothingCompared;
}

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
        for (int score : Scores)
            QTest::newRow(qPrintable(QString::number(score))) << score;
    }
    void resultLooksAsItsReference() {
        QFETCH(int, score);
        const QImage actual = ResultFor(score);
        const QString path = ReferencePath(score);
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

int main(int argc, char* argv[]) {
    // Set up as QTEST_MAIN sets up a widget test, so that both modes render alike.
    QApplication application(argc, argv);
    application.setAttribute(Qt::AA_Use96Dpi, true);
    if (qEnvironmentVariableIsSet("KVORNEL_WRITE_REFERENCES"))
        return WriteReferences();
    ResultReferencesTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_result_references.moc"
