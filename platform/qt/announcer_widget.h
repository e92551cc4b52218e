// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A notice for a screen reader alone: a widget of no size that draws nothing,
// a notification to assistive technology, which Orca reads out each time it
// is shown. Qt 6.4 has no announcement of its own to give.

#include <QWidget>

class AnnouncerWidget : public QWidget {
public:
    explicit AnnouncerWidget(QWidget* window);

    // Has a screen reader read the text out now, the same text again too.
    void Announce(const QString& text);
};
