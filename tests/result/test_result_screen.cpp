// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The painted result, read back pixel by pixel: the disc at the score, the
// band and its colours, the figures, the captions and the legend.

#include "support/window_test.h"
#include "support/written_tables.h"

#include "result/gauge.h"
#include "result/score_ranges.h"

#include "platform/canvas.h"
#include "platform/label.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPalette>
#include <QTest>
#include <algorithm>

#include <unistd.h>

#include <array>
#include <cmath>
#include <numbers>

namespace {

const QColor Red(255, 0, 0);
const QColor Yellow(255, 255, 0);
const QColor Green(0, 128, 0);
const QColor White(255, 255, 255);
const QColor Black(0, 0, 0);
QColor ButtonFace() {
    return QGuiApplication::palette().color(QPalette::Button);
}

QColor RangeColour(int score) {
    if (score <= 24 || score >= 97)
        return Red;
    if (score <= 48 || score >= 73)
        return Yellow;
    return Green;
}

QString Name(const QColor& colour) {
    if (colour == Red)
        return "red";
    if (colour == Yellow)
        return "yellow";
    if (colour == Green)
        return "green";
    if (colour == White)
        return "white";
    if (colour == Black)
        return "black";
    if (colour == ButtonFace())
        return "button face";
    return colour.name();
}

// Where a copy of the scale circle moved by `shift` pixels right and down
// passes at the angle, measured from that copy's centre.
QPoint BandPoint(double angle, double shift) {
    return QPoint(int(std::floor(57 + shift + 200 * std::sin(angle))),
                  int(std::floor(12 + shift + 200 * std::cos(angle))));
}

QColor At(const QImage& image, QPoint point) {
    return image.pixelColor(point);
}

// The picture as the window shows it: black stays, white becomes the button face.
QImage Figure(const char* name) {
    QImage picture(QString(":/bitmaps/") + name);
    picture = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixelColor(x, y) == White)
                picture.setPixelColor(x, y, ButtonFace());
    return picture;
}

// The angle of the scale's ray through the disc's centre, from the written-out
// box: the scale's centre is (57, 12), and angles run from straight down
// towards the right.
double DiscAngle(const TRect& box) {
    return std::atan2(box.Left + 11 - 57, box.Top + 11 - 12);
}

QString Corners(const TRect& box) {
    return QString("%1,%2,%3,%4").arg(box.Left).arg(box.Top).arg(box.Right).arg(box.Bottom);
}

} // namespace

class ResultScreenTest : public WindowTest {
    Q_OBJECT

    QImage ResultFor(int score) {
        driver->TakeTestScoring(score);
        return driver->Screen();
    }

    void VerifyFigures(const QImage& screen, int width, int height) {
        const QImage upright = Figure("ASSURED");
        const QImage stooped = Figure("DIFFIDENT");
        QCOMPARE(upright.size(), QSize(35, 120));
        QCOMPARE(stooped.size(), QSize(46, 90));
        QCOMPARE(screen.copy(width - 35, 0, 35, 120), upright);
        QCOMPARE(screen.copy(0, height - 90 - 30, 46, 90), stooped);
    }

private slots:
    // The disc's box of every score, as tests/support/disc_boxes.txt writes it out.
    void markerBoxOfEveryScore() {
        for (int score = 0; score <= 120; ++score) {
            const TRect written = DiscBox(score);
            QVERIFY2(written.Right > 0, qPrintable(QString("no box for %1 points").arg(score)));
            QCOMPARE(Corners(MarkerBox(score)), Corners(written));
        }
    }

    void markerStandsOnTheScaleAtTheScore_data() {
        QTest::addColumn<int>("score");
        for (int score : {0, 24, 25, 40, 48, 49, 60, 72, 73, 80, 96, 97, 120})
            QTest::newRow(qPrintable(QString::number(score))) << score;
    }
    void markerStandsOnTheScaleAtTheScore() {
        QFETCH(int, score);
        const QImage screen = ResultFor(score);
        // The disc is looked for where the table puts it, not where the code says.
        const TRect box = DiscBox(score);
        const double angle = DiscAngle(box);
        const int centreX = box.Left + 11;
        const int centreY = box.Top + 11;

        // Outline on all four edges of the box, white inside it.
        QCOMPARE(Name(At(screen, {centreX, box.Top})), QString("black"));
        QCOMPARE(Name(At(screen, {centreX, box.Bottom - 1})), QString("black"));
        QCOMPARE(Name(At(screen, {box.Left, centreY})), QString("black"));
        QCOMPARE(Name(At(screen, {box.Right - 1, centreY})), QString("black"));
        QCOMPARE(Name(At(screen, {centreX, box.Top + 2})), QString("white"));
        QCOMPARE(Name(At(screen, {centreX, box.Bottom - 3})), QString("white"));
        QCOMPARE(Name(At(screen, {box.Left + 2, centreY})), QString("white"));
        // The ring is one pixel wide all round.
        QCOMPARE(Name(At(screen, {box.Right - 2, centreY})), QString("white"));
        QCOMPARE(Name(At(screen, {centreX, box.Bottom - 2})), QString("white"));
        QCOMPARE(Name(At(screen, {centreX, box.Top + 1})), QString("white"));

        // Nothing of the disc outside its box.
        for (int x = box.Left - 1; x <= box.Right; ++x)
            for (int y : {box.Top - 1, box.Bottom}) {
                const QString outside = Name(At(screen, {x, y}));
                QVERIFY2(outside != "black" && outside != "white",
                         qPrintable(QString("disc pixel at %1,%2").arg(x).arg(y)));
            }
        for (int y = box.Top - 1; y <= box.Bottom; ++y)
            for (int x : {box.Left - 1, box.Right}) {
                const QString outside = Name(At(screen, {x, y}));
                QVERIFY2(outside != "black" && outside != "white",
                         qPrintable(QString("disc pixel at %1,%2").arg(x).arg(y)));
            }

        // The disc sits in its range's colour: the band just beside it, on the
        // side away from the nearest boundary, has that colour.
        const double beside = (11.5 + 3) / 200;
        const int range = std::max(0, (score - 1) / 24);
        const double rangeMiddle = range * 24 + 12.5;
        const double side = score < rangeMiddle ? beside : -beside;
        QCOMPARE(Name(At(screen, BandPoint(angle + side, 0))), Name(RangeColour(score)));

        // The digits stand centred on the disc by their own width.
        const TCanvas& canvas = *driver->Form().Canvas();
        const String text = std::to_string(score);
        const int width = canvas.TextWidth(text);
        const int height = canvas.TextHeight(text);
        const QRect cell(centreX - width / 2, centreY - height / 2, width, height);
        QRect ink;
        for (int y = box.Top + 1; y < box.Bottom - 1; ++y)
            for (int x = box.Left + 1; x < box.Right - 1; ++x) {
                const QColor colour = At(screen, {x, y});
                if (colour.lightness() < 160 &&
                    (x - centreX) * (x - centreX) + (y - centreY) * (y - centreY) < 81)
                    ink |= QRect(x, y, 1, 1);
            }
        QVERIFY2(!ink.isEmpty(), "no digits on the disc");
        QVERIFY2(cell.contains(ink), "digits outside their text cell");
        QVERIFY2(std::abs((ink.left() + ink.right()) / 2.0 - centreX) <= 1.5,
                 "digits not centred on the disc");
        QCOMPARE(driver->Form().Label1->Caption(), text);
    }

    void bandIsSolidFromFirstToLastArc() {
        const QImage screen = ResultFor(0);
        const auto isBand = [](const QColor& colour) {
            return colour == Red || colour == Yellow || colour == Green;
        };
        QStringList holes;
        // Along every ray of the scale, clear of the disc at 0 points and of
        // the legend inside the arc.
        for (double angle = 0.08; angle < std::numbers::pi / 2 - 0.005; angle += 0.001) {
            const auto pixel = [angle](double radius) {
                return QPoint(int(std::floor(57 + radius * std::sin(angle))),
                              int(std::floor(12 + radius * std::cos(angle))));
            };
            double first = 0;
            double last = 0;
            for (double radius = 178; radius < 240; radius += 0.25)
                if (isBand(At(screen, pixel(radius)))) {
                    first = first == 0 ? radius : first;
                    last = radius;
                }
            QVERIFY2(last - first >= 22,
                     qPrintable(QString("the band is only %1 pixels thick at angle %2")
                                    .arg(last - first)
                                    .arg(angle)));
            for (double radius = first; radius <= last; radius += 0.25)
                if (!isBand(At(screen, pixel(radius))) && holes.size() < 10)
                    holes << QString("%1,%2").arg(pixel(radius).x()).arg(pixel(radius).y());
        }
        QVERIFY2(holes.isEmpty(), qPrintable("background inside the band at " + holes.join(' ')));
    }

    void bandChangesColourAtTheBoundaries_data() {
        QTest::addColumn<double>("boundary");
        QTest::addColumn<QColor>("below");
        QTest::addColumn<QColor>("above");
        QTest::addColumn<int>("highest");
        // The boundaries' angles as the design gave them, rounded by hand.
        QTest::newRow("24.5") << 0.320705 << Red << Yellow << 24;
        QTest::newRow("48.5") << 0.634865 << Yellow << Green << 48;
        QTest::newRow("72.5") << 0.949025 << Green << Yellow << 72;
        QTest::newRow("96.5") << 1.263185 << Yellow << Red << 96;
    }
    void bandChangesColourAtTheBoundaries() {
        QFETCH(double, boundary);
        QFETCH(QColor, below);
        QFETCH(QColor, above);
        QFETCH(int, highest);
        // The range table puts each boundary halfway to the next score, on
        // the same pixel of the scale as the design's angle.
        const auto range =
            std::find_if(std::begin(ScoreRanges), std::end(ScoreRanges),
                         [highest](const ScoreRange& r) { return r.Highest == highest; });
        QVERIFY(range != std::end(ScoreRanges));
        const TPoint fromTable =
            GaugePoint((range->Highest + 0.5) * std::numbers::pi / 2 / HighestScore);
        const TPoint designed = GaugePoint(boundary);
        QCOMPARE(fromTable.X, designed.X);
        QCOMPARE(fromTable.Y, designed.Y);
        const QImage screen = ResultFor(120);
        // Every moved copy of the circle changes colour on the ray from its own
        // centre through the boundary's pixel on the unmoved circle.
        const QPoint end =
            QPoint(int(57 + 200 * std::sin(boundary)), int(12 + 200 * std::cos(boundary)));
        for (double shift : {-10.0, 0.0, 11.0}) {
            const double ownBoundary = std::atan2(end.x() - 57 - shift, end.y() - 12 - shift);
            QCOMPARE(Name(At(screen, BandPoint(ownBoundary - 0.02, shift))), Name(below));
            QCOMPARE(Name(At(screen, BandPoint(ownBoundary + 0.02, shift))), Name(above));
        }
    }

    // A score's disc centre lies on the band of its own range; the boundaries
    // fall halfway between two scores. The disc of 60 stands well away.
    void bandUnderEachDiscCentreHasItsRangeColour_data() {
        QTest::addColumn<int>("score");
        for (int score : {24, 25, 48, 49, 72, 73, 96, 97})
            QTest::newRow(qPrintable(QString::number(score))) << score;
    }
    void bandUnderEachDiscCentreHasItsRangeColour() {
        QFETCH(int, score);
        const QImage screen = ResultFor(60);
        QCOMPARE(Name(At(screen, BandPoint(DiscAngle(DiscBox(score)), 0))),
                 Name(RangeColour(score)));
    }

    // The band ends on the rays of 0 and 120 points: the scale's centre is
    // (57, 12), the ray of 0 points runs straight down from it along column 57
    // and the ray of 120 straight right along row 12. No band pixel lies
    // left of the one or above the other, and the band reaches both.
    void bandEndsOnTheRaysOfNoneAndAllPoints() {
        constexpr int RayOfNoneX = 57;
        constexpr int RayOfAllY = 12;
        const QImage screen = ResultFor(60);
        const auto isBand = [&screen](int x, int y) {
            const QColor colour = At(screen, {x, y});
            return colour == Red || colour == Yellow || colour == Green;
        };
        QStringList pastNone;
        QStringList onNone;
        for (int y = 150; y < screen.height(); ++y) {
            for (int x = 0; x < RayOfNoneX; ++x)
                if (isBand(x, y))
                    pastNone << QString("%1,%2").arg(x).arg(y);
            if (isBand(RayOfNoneX, y))
                onNone << QString::number(y);
        }
        QStringList pastAll;
        QStringList onAll;
        for (int x = 200; x < screen.width(); ++x) {
            for (int y = 0; y < RayOfAllY; ++y)
                if (isBand(x, y))
                    pastAll << QString("%1,%2").arg(x).arg(y);
            if (isBand(x, RayOfAllY))
                onAll << QString::number(x);
        }
        QVERIFY2(pastNone.isEmpty() && pastAll.isEmpty(),
                 qPrintable(QString("%1 band pixels left of the ray of 0 points (%2); %3 above "
                                    "the ray of 120 points (%4)")
                                .arg(pastNone.size())
                                .arg(pastNone.join(' '))
                                .arg(pastAll.size())
                                .arg(pastAll.join(' '))));
        // The band's 24 copies of the circle, each two pixels wide, cross the
        // rays in 24 rows and columns and more.
        QVERIFY2(
            onNone.size() >= 24,
            qPrintable("the band reaches the ray of 0 points only in rows " + onNone.join(' ')));
        QVERIFY2(onAll.size() >= 24,
                 qPrintable("the band reaches the ray of 120 points only in columns " +
                            onAll.join(' ')));
    }

    void legendAndCaptionsStandInTheirCells_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("ink");
        const QColor windowText = QGuiApplication::palette().color(QPalette::WindowText);
        const auto row = [](const char* text, QPoint place, QColor background, QColor ink) {
            QTest::newRow(text) << QString::fromUtf8(text) << place << background << ink;
        };
        row(" 97-120: слишком самоуверен ", {20, 10}, Red, White);
        row(" 73-96: уверен в себе", {20, 30}, Yellow, Black);
        row(" 49-72: среднее значение уверенности ", {20, 50}, Green, White);
        row(" 25-48: скорее не уверен, чем уверен ", {20, 70}, Yellow, Black);
        row(" 0-24: очень неуверен в себе ", {20, 90}, Red, White);
        row("Ваш результат", {220, 165}, ButtonFace(), windowText);
        row("на шкале,", {198, 185}, ButtonFace(), windowText);
        row("чем выше, тем вы увереннее.", {158, 205}, ButtonFace(), windowText);
    }
    void legendAndCaptionsStandInTheirCells() {
        QFETCH(QString, text);
        QFETCH(QPoint, place);
        QFETCH(QColor, background);
        QFETCH(QColor, ink);
        const QImage screen = ResultFor(60);
        const TCanvas& canvas = *driver->Form().Canvas();
        const QRect cell(place, QSize(canvas.TextWidth(text.toStdString()),
                                      canvas.TextHeight(text.toStdString())));
        QCOMPARE(Name(At(screen, cell.topLeft())), Name(background));
        QCOMPARE(Name(At(screen, cell.bottomRight())), Name(background));
        QCOMPARE(Name(At(screen, cell.topLeft() - QPoint(1, 0))), Name(ButtonFace()));
        if (cell.right() + 1 < screen.width())
            QCOMPARE(Name(At(screen, cell.topRight() + QPoint(1, 0))), Name(ButtonFace()));
        // Smoothed glyphs: count the pixels much nearer the ink than the background.
        const auto distance = [](const QColor& a, const QColor& b) {
            return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                   std::abs(a.blue() - b.blue());
        };
        int inked = 0;
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x) {
                const QColor colour = At(screen, {x, y});
                inked += distance(colour, ink) * 3 < distance(colour, background) ? 1 : 0;
            }
        QVERIFY2(inked >= text.trimmed().size(), "the text is missing from its cell");
    }

    void figuresStandInTheirCornersOnTheButtonFace() {
        const QImage screen = ResultFor(60);
        VerifyFigures(screen, WindowDriver::DesignedSize().width(),
                      WindowDriver::DesignedSize().height());
    }

    // The figures keep their own pixels from paint to paint, and their ground
    // still follows the user's colours when those change.
    void figuresFollowAChangedButtonFace() {
        ResultFor(60);
        struct PaletteKept {
            const QPalette Before = QGuiApplication::palette();
            ~PaletteKept() { QGuiApplication::setPalette(Before); }
        } kept;
        QPalette changed = kept.Before;
        changed.setColor(QPalette::Button, QColor(0x12, 0x34, 0x56));
        QGuiApplication::setPalette(changed);
        driver->Form().Repaint();
        QCOMPARE(ButtonFace(), QColor(0x12, 0x34, 0x56));
        VerifyFigures(driver->Screen(), WindowDriver::DesignedSize().width(),
                      WindowDriver::DesignedSize().height());
    }

    void maximisedFiguresFollowTheEdgesAndTheRestStays() {
        const QImage normal = ResultFor(60);
        QWidget* window = driver->Window();
        window->showMaximized();
        QTRY_VERIFY(window->width() > 400 && window->height() > 300);
        driver->Form().Repaint();
        const QImage maximised = driver->Screen();
        VerifyFigures(maximised, window->width(), window->height());
        // Legend, scale, marker and captions: the design area but for the two figures.
        QImage normalRest = normal.copy(0, 0, WindowDriver::DesignedSize().width() - 35,
                                        WindowDriver::DesignedSize().height());
        QImage maximisedRest = maximised.copy(0, 0, WindowDriver::DesignedSize().width() - 35,
                                              WindowDriver::DesignedSize().height());
        for (QImage* image : {&normalRest, &maximisedRest})
            for (int y = 117; y < 207; ++y)
                for (int x = 0; x < 46; ++x)
                    image->setPixelColor(x, y, ButtonFace());
        QCOMPARE(maximisedRest, normalRest);
    }

    void nothingIsPaintedBeforeTheResult() {
        for (const QImage& screen : {driver->Grab(), (driver->ClickButton(), driver->Grab())})
            for (int y = 0; y < screen.height(); ++y)
                for (int x = 0; x < screen.width(); ++x) {
                    const QColor colour = screen.pixelColor(x, y);
                    QVERIFY2(colour != Red && colour != Green && colour != Yellow,
                             qPrintable(QString("painted pixel at %1,%2").arg(x).arg(y)));
                }
    }

    void lastAnswerPaintsTheResultAtOnce() {
        driver->TakeTestScoring(90);
        // No event processed since the click: what is on the screen was painted by it.
        const QImage screen = driver->Screen();
        const TRect box = DiscBox(90);
        QCOMPARE(Name(At(screen, {box.Left + 11, box.Top})), QString("black"));
        QCOMPARE(Name(At(screen, BandPoint(DiscAngle(box), 11))), QString("yellow"));
    }

    void repaintsDoNotGrowMemory() {
#ifdef __SANITIZE_ADDRESS__
        QSKIP("AddressSanitizer holds freed memory back on purpose; its leak check covers this");
#endif
        driver->TakeTestScoring(60);
        // The resident set in KiB, from Linux's count of pages; -1 where it cannot be read.
        const auto residentKiB = []() -> long {
            QFile status("/proc/self/statm");
            if (!status.open(QIODevice::ReadOnly))
                return -1;
            const QList<QByteArray> fields = status.readAll().split(' ');
            bool read = false;
            const long pages = fields.value(1).toLong(&read);
            return read ? pages * (sysconf(_SC_PAGESIZE) / 1024) : -1;
        };
        for (int i = 0; i < 200; ++i)
            driver->Form().Repaint();
        const long before = residentKiB();
        QVERIFY2(before > 0, "the resident memory cannot be read from /proc/self/statm");
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < 10000; ++i)
            driver->Form().Repaint();
        const long after = residentKiB();
        QVERIFY2(after > 0, "the resident memory cannot be read from /proc/self/statm");
        const long grown = after - before;
        qInfo("10000 repaints in %lld ms; resident memory %ld KiB before, grew by %ld KiB",
              timer.elapsed(), before, grown);
        QVERIFY2(grown < 2048, qPrintable(QString("resident memory grew by %1 KiB").arg(grown)));
    }
};

QTEST_MAIN(ResultScreenTest)
#include "test_result_screen.moc"
