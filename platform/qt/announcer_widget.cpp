// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/announcer_widget.h"

#include "platform/qt/accessible_roles.h"

#include <QAccessible>

AnnouncerWidget::AnnouncerWidget(QWidget* window) : QWidget(window) {
    InstallAccessibleRoles();
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    // Starts hidden, so that the first Announce takes the show() path.
    hide();
}

void AnnouncerWidget::Announce(const QString& text) {
    // The name is set before the widget is shown or the event sent, so that a reader answering
    // either finds the new text.
    setAccessibleName(text);
    if (!isVisible()) {
        show();
        return;
    }
    // Shown already: told as shown once more.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
