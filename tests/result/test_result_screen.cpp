// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The painted result, read back pixel by pixel: the disc at the score, the
// band and its colours, the figures, the captions and the legend.

#include "support/window_test.h"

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

// The disc's box at every score, written out from the design's rule: the
// angle is score x 0.013089969389957472 radian, bx = trunc(200 sin angle),
// cy = trunc(200 cos angle), and the box runs from (bx + 46, cy + 1) to
// (bx + 69, cy + 24). The design names the boxes of 0, 60, 72 and 120 points:
// (46, 201, 69, 224), (187, 142, 210, 165), (207, 118, 230, 141) and
// (246, 1, 269, 24).
constexpr std::pair<int, TRect> MarkerBoxes[] = {
    {0, {46, 201, 69, 224}},    {1, {48, 200, 71, 223}},    {2, {51, 200, 74, 223}},
    {3, {53, 200, 76, 223}},    {4, {56, 200, 79, 223}},    {5, {59, 200, 82, 223}},
    {6, {61, 200, 84, 223}},    {7, {64, 200, 87, 223}},    {8, {66, 199, 89, 222}},
    {9, {69, 199, 92, 222}},    {10, {72, 199, 95, 222}},   {11, {74, 198, 97, 221}},
    {12, {77, 198, 100, 221}},  {13, {79, 198, 102, 221}},  {14, {82, 197, 105, 220}},
    {15, {85, 197, 108, 220}},  {16, {87, 196, 110, 219}},  {17, {90, 196, 113, 219}},
    {18, {92, 195, 115, 218}},  {19, {95, 194, 118, 217}},  {20, {97, 194, 120, 217}},
    {21, {100, 193, 123, 216}}, {22, {102, 192, 125, 215}}, {23, {105, 192, 128, 215}},
    {24, {107, 191, 130, 214}}, {25, {110, 190, 133, 213}}, {26, {112, 189, 135, 212}},
    {27, {115, 188, 138, 211}}, {28, {117, 187, 140, 210}}, {29, {120, 186, 143, 209}},
    {30, {122, 185, 145, 208}}, {31, {124, 184, 147, 207}}, {32, {127, 183, 150, 206}},
    {33, {129, 182, 152, 205}}, {34, {132, 181, 155, 204}}, {35, {134, 180, 157, 203}},
    {36, {136, 179, 159, 202}}, {37, {139, 177, 162, 200}}, {38, {141, 176, 164, 199}},
    {39, {143, 175, 166, 198}}, {40, {146, 174, 169, 197}}, {41, {148, 172, 171, 195}},
    {42, {150, 171, 173, 194}}, {43, {152, 170, 175, 193}}, {44, {154, 168, 177, 191}},
    {45, {157, 167, 180, 190}}, {46, {159, 165, 182, 188}}, {47, {161, 164, 184, 187}},
    {48, {163, 162, 186, 185}}, {49, {165, 161, 188, 184}}, {50, {167, 159, 190, 182}},
    {51, {169, 158, 192, 181}}, {52, {171, 156, 194, 179}}, {53, {173, 154, 196, 177}},
    {54, {175, 153, 198, 176}}, {55, {177, 151, 200, 174}}, {56, {179, 149, 202, 172}},
    {57, {181, 147, 204, 170}}, {58, {183, 146, 206, 169}}, {59, {185, 144, 208, 167}},
    {60, {187, 142, 210, 165}}, {61, {189, 140, 212, 163}}, {62, {191, 138, 214, 161}},
    {63, {192, 136, 215, 159}}, {64, {194, 134, 217, 157}}, {65, {196, 132, 219, 155}},
    {66, {198, 130, 221, 153}}, {67, {199, 128, 222, 151}}, {68, {201, 126, 224, 149}},
    {69, {203, 124, 226, 147}}, {70, {204, 122, 227, 145}}, {71, {206, 120, 229, 143}},
    {72, {207, 118, 230, 141}}, {73, {209, 116, 232, 139}}, {74, {210, 114, 233, 137}},
    {75, {212, 112, 235, 135}}, {76, {213, 109, 236, 132}}, {77, {215, 107, 238, 130}},
    {78, {216, 105, 239, 128}}, {79, {217, 103, 240, 126}}, {80, {219, 100, 242, 123}},
    {81, {220, 98, 243, 121}},  {82, {221, 96, 244, 119}},  {83, {222, 94, 245, 117}},
    {84, {224, 91, 247, 114}},  {85, {225, 89, 248, 112}},  {86, {226, 87, 249, 110}},
    {87, {227, 84, 250, 107}},  {88, {228, 82, 251, 105}},  {89, {229, 79, 252, 102}},
    {90, {230, 77, 253, 100}},  {91, {231, 75, 254, 98}},   {92, {232, 72, 255, 95}},
    {93, {233, 70, 256, 93}},   {94, {234, 67, 257, 90}},   {95, {235, 65, 258, 88}},
    {96, {236, 62, 259, 85}},   {97, {237, 60, 260, 83}},   {98, {237, 57, 260, 80}},
    {99, {238, 55, 261, 78}},   {100, {239, 52, 262, 75}},  {101, {239, 50, 262, 73}},
    {102, {240, 47, 263, 70}},  {103, {241, 45, 264, 68}},  {104, {241, 42, 264, 65}},
    {105, {242, 40, 265, 63}},  {106, {242, 37, 265, 60}},  {107, {243, 34, 266, 57}},
    {108, {243, 32, 266, 55}},  {109, {243, 29, 266, 52}},  {110, {244, 27, 267, 50}},
    {111, {244, 24, 267, 47}},  {112, {244, 21, 267, 44}},  {113, {245, 19, 268, 42}},
    {114, {245, 16, 268, 39}},  {115, {245, 14, 268, 37}},  {116, {245, 11, 268, 34}},
    {117, {245, 8, 268, 31}},   {118, {245, 6, 268, 29}},   {119, {245, 3, 268, 26}},
    {120, {246, 1, 269, 24}}};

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
    // The disc's box of every score, as the table above writes it out.
    void markerBoxOfEveryScore() {
        for (const auto& [score, box] : MarkerBoxes) {
            const TRect drawn = MarkerBox(score);
            QVERIFY2(drawn.Left == box.Left && drawn.Top == box.Top && drawn.Right == box.Right &&
                         drawn.Bottom == box.Bottom,
                     qPrintable(QString("%1 points: the box is %2,%3,%4,%5 instead of %6,%7,%8,%9")
                                    .arg(score)
                                    .arg(drawn.Left)
                                    .arg(drawn.Top)
                                    .arg(drawn.Right)
                                    .arg(drawn.Bottom)
                                    .arg(box.Left)
                                    .arg(box.Top)
                                    .arg(box.Right)
                                    .arg(box.Bottom)));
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
        // The disc is looked for where the design puts it, not where the code says.
        const auto& [tableScore, box] = MarkerBoxes[std::size_t(score)];
        QCOMPARE(tableScore, score);
        const double angle = score * 0.013089969389957472;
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
        QCOMPARE(Name(At(screen, BandPoint(score * std::numbers::pi / 240, 0))),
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
        const TRect box = MarkerBox(90);
        QCOMPARE(Name(At(screen, {box.Left + 11, box.Top})), QString("black"));
        QCOMPARE(Name(At(screen, BandPoint(90 * std::numbers::pi / 240, 11))), QString("yellow"));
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
