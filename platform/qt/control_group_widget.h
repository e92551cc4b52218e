// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Qt widget behind a TControlGroup: a see-through widget as large as the
// window, under its other controls, that holds the group's controls at their
// places on the window.

#include <QWidget>

class ControlGroupWidget : public QWidget {
public:
    explicit ControlGroupWidget(QWidget* form);

    // Takes the control's widget from the window, at the same place.
    void Add(QWidget* member);
    // Gives it back to the window.
    void Remove(QWidget* member);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
