// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Qt widget behind a TControlGroup: a see-through widget as large as the
// window, under its other controls, that holds the group's controls at their
// places on the window. It is shown while any of them is.

#include "platform/control_group.h"

#include <QPointer>
#include <QWidget>

#include <vector>

class ControlGroupWidget : public QWidget {
public:
    explicit ControlGroupWidget(QWidget* form);
    ~ControlGroupWidget() override;

    // Takes the control's widget from the window, at the same place.
    void Add(QWidget* member);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowIfAnyMemberIs();

    std::vector<QPointer<QWidget>> members_;
};

class TControlGroup::Native {
public:
    QPointer<ControlGroupWidget> widget;
};
