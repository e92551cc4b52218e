// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/control.h"

#include "platform/form.h"
#include "platform/form_widget.h"

#include <QWidget>

TControl::TControl(TForm* form, QWidget* widget) : TComponent(form), form_(form), widget_(widget) {
    widget_->setParent(NativeForm(*form));
    widget_->setVisible(true);
    form_->AddControl(this);
}

TControl::~TControl() {
    form_->RemoveControl(this);
    delete widget_;
}

bool TControl::Visible() const {
    return !widget_->isHidden();
}
void TControl::SetVisible(bool visible) {
    widget_->setVisible(visible);
    // Qt leaves the focus on a hidden control when no other can take it, and
    // the keys would still press it; the window takes the keys instead.
    if (!visible && widget_->hasFocus()) {
        widget_->clearFocus();
        NativeForm(*form_)->setFocus();
    }
}

bool TControl::Enabled() const {
    return widget_->isEnabled();
}
void TControl::SetEnabled(bool enabled) {
    widget_->setEnabled(enabled);
}

void TControl::SetBounds(int left, int top, int width, int height) {
    widget_->setGeometry(left, top, width, height);
}

void TControl::SetTabOrder(int tabOrder) {
    tabOrder_ = tabOrder;
    form_->UpdateTabOrder();
}

void TControl::SetFocus() {
    widget_->setFocus(Qt::OtherFocusReason);
}

void TControl::SetAccessibleName(const String& name) {
    widget_->setAccessibleName(QString::fromStdString(name));
}

void TControl::SetAccessibleDescription(const String& description) {
    widget_->setAccessibleDescription(QString::fromStdString(description));
}

QWidget* NativeWidget(const TControl& control) {
    return control.widget_;
}
