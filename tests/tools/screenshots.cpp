// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes pictures of the three screens, rendered offscreen, for the README.

#include "support/window_driver.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>

// Clicks through real windows and saves each picture into the folder named by the first argument,
// or docs, stopping at the first failed save.
int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs");
    QDir().mkpath(folder);
    const auto save = [&folder](const QImage& image, const char* name) {
        const QString path = folder + QLatin1Char('/') + QLatin1String(name);
        if (!image.save(path))
            qFatal("Cannot write %s", qPrintable(path));
        QTextStream(stdout) << path << '\n';
    };

    WindowDriver driver;
    driver.Show();
    save(driver.Grab(), "intro.png");
    driver.ClickButton();
    // Chosen but not confirmed, so the picture still shows statement 1.
    driver.ClickAnswer(4);
    save(driver.Grab(), "question.png");

    // Constructing this driver resets QuestionNo and Score and repoints Form1, so the first window
    // must not be clicked afterwards.
    WindowDriver result;
    result.Show();
    // 72 raises the first 18 answers by four points each.
    result.TakeTestScoring(72);
    save(result.Grab(), "result.png");
    return 0;
}
