// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads and closes every error box that opens while it lives, so that a test
// whose action fails goes on and can say what the box said.

#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

#include <utility>

class ErrorBoxWatcher {
public:
    ErrorBoxWatcher() {
        poller_.setInterval(5);
        QObject::connect(&poller_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shown_.append(box->text());
                box->accept();
            }
        });
        poller_.start();
    }
    const QStringList& Shown() const { return shown_; }
    // The texts shown since the last call.
    QStringList Take() { return std::exchange(shown_, {}); }

private:
    QTimer poller_;
    QStringList shown_;
};
