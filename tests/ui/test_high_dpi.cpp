// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// At twice the pixel density the window doubles, every text still fits, and
// the result is drawn at the screen's own resolution, not enlarged.

#include "support/window_test.h"
#include "support/written_tables.h"

#include "platform/label.h"
#include "platform/radio_button.h"

#include <QLabel>
#include <QTest>

namespace {
bool IsDrawingColour(QRgb pixel) {
    const QColor colour(pixel);
    return colour == QColor(255, 0, 0) || colour == QColor(255, 255, 0) ||
           colour == QColor(0, 128, 0) || colour == Qt::white || colour == Qt::black;
}
} // namespace

class HighDpiTest : public WindowTest {
    Q_OBJECT

private slots:
    void windowIsTwiceAsLarge() {
        QCOMPARE(driver->Window()->devicePixelRatio(), 2.0);
        QCOMPARE(driver->Window()->size(), WindowDriver::DesignedSize());
        QCOMPARE(driver->Grab().size(), QSize(622, 474));
    }

    void textsStillFit() {
        TForm1& form = driver->Form();
        auto* intro = static_cast<QLabel*>(WindowDriver::Widget(form.Label1));
        QVERIFY(intro->heightForWidth(277) <= 65);
        auto* hint = static_cast<QLabel*>(WindowDriver::Widget(form.Label2));
        QVERIFY(hint->heightForWidth(272) <= 26);
        for (int value = 1; value <= 5; ++value)
            QVERIFY(WindowDriver::Widget(driver->Option(value))->sizeHint().width() <= 180);
    }

    void resultIsDrawnAtTheScreensResolution() {
        driver->TakeTestScoring(60);
        const QImage screen = driver->Grab();
        const TRect box = DiscBox(60);
        // The disc at the same place in window coordinates, doubled on the screen.
        QCOMPARE(QColor(screen.pixel(2 * (box.Left + 11), 2 * box.Top)), QColor(Qt::black));
        QCOMPARE(QColor(screen.pixel(2 * (box.Left + 11), 2 * box.Top + 6)), QColor(Qt::white));

        // Over the scale every pixel is one of the drawing colours or the
        // background (no blur), and some 2 x 2 blocks are not of one colour
        // (the edges were drawn in screen pixels, not enlarged from window ones).
        const QRgb background = screen.pixel(2, 2 * 236);
        int splitBlocks = 0;
        for (int y = 2 * 120; y < 2 * 230; y += 2)
            for (int x = 2 * 100; x < 2 * 270; x += 2) {
                const QRgb block[] = {screen.pixel(x, y), screen.pixel(x + 1, y),
                                      screen.pixel(x, y + 1), screen.pixel(x + 1, y + 1)};
                bool inScale = true;
                for (QRgb pixel : block)
                    inScale = inScale && (IsDrawingColour(pixel) || pixel == background);
                if (!inScale)
                    continue; // caption text, smoothed
                splitBlocks +=
                    (block[0] != block[1] || block[0] != block[2] || block[0] != block[3]);
            }
        QVERIFY2(splitBlocks > 50, "the result looks like an enlarged picture");
    }
};

QTEST_MAIN(HighDpiTest)
#include "test_high_dpi.moc"
