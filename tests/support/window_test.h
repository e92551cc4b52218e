// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A test case whose every test function starts on a fresh window, shown.

#include "support/window_driver.h"

#include <QObject>

#include <memory>

class WindowTest : public QObject {
    Q_OBJECT

protected:
    std::unique_ptr<WindowDriver> driver;

    TForm1& Form() { return driver->Form(); }

private slots:
    void init() {
        driver = std::make_unique<WindowDriver>();
        driver->Show();
    }
    void cleanup() { driver.reset(); }
};
