// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/accessible_roles.h"

#include "platform/qt/announcer_widget.h"
#include "platform/qt/control_group_widget.h"
#include "platform/qt/form_widget.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace {

class AccessibleGroup : public QAccessibleWidget {
public:
    explicit AccessibleGroup(QWidget* group) : QAccessibleWidget(group, QAccessible::Grouping) {}

    // The group's widget spans the window, so that the controls keep their
    // places in it; its extent is that of the controls shown.
    QRect rect() const override {
        QRect extent;
        for (const QWidget* member : widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (member->isVisible())
                extent |= QRect(member->mapToGlobal(QPoint(0, 0)), member->size());
        return extent;
    }
};

QAccessibleInterface* BackendAccessible(const QString&, QObject* object) {
    if (auto* form = dynamic_cast<FormWidget*>(object))
        return new QAccessibleWidget(form, QAccessible::Window);
    if (auto* group = dynamic_cast<ControlGroupWidget*>(object))
        return new AccessibleGroup(group);
    if (auto* announcer = dynamic_cast<AnnouncerWidget*>(object))
        return new QAccessibleWidget(announcer, QAccessible::Notification);
    return nullptr;
}

} // namespace

void InstallAccessibleRoles() {
    static const bool installed = [] {
        QAccessible::installFactory(BackendAccessible);
        return true;
    }();
    (void)installed;
}
