// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "layer/pointer_input.h"

#include "platform/qt/form_widget.h"

#include <QApplication>
#include <QTest>

// Clicks the child widget under the point, or the window where there is none, with the point
// mapped into that widget's own coordinates.
void ClickAt(TForm& form, int x, int y) {
    QWidget* window = NativeForm(form);
    const QPoint point(x, y);
    QWidget* target = window->childAt(point);
    if (!target)
        target = window;
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(window, point));
    QApplication::processEvents();
}
