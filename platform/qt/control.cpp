// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/control.h"

#include "platform/form.h"
#include "platform/qt/form_widget.h"
#include "platform/qt/native.h"

#include <QWidget>

TControl::Native::~Native() {
    delete widget;
}

TControl::TControl(TForm* form, std::unique_ptr<Native> native)
    : TComponent(form), form_(form), native_(std::move(native)) {
    native_->widget->setParent(NativeForm(*form));
    native_->widget->setVisible(true);
    form_->AddControl(this);
}

TControl::~TControl() {
    form_->RemoveControl(this);
}

bool TControl::Visible() const {
    return !NativeWidget(*this)->isHidden();
}
void TControl::SetVisible(bool visible) {
    NativeWidget(*this)->setVisible(visible);
    if (!visible)
        NativeForm(*form_)->MoveFocusOffHidden(NativeWidget(*this));
}

bool TControl::Enabled() const {
    return NativeWidget(*this)->isEnabled();
}
void TControl::SetEnabled(bool enabled) {
    QWidget* widget = NativeWidget(*this);
    // Qt would pass the focus on to the next control; the layer leaves it
    // with the window, for the program to place.
    if (!enabled && widget->window()->focusWidget() == widget)
        widget->clearFocus();
    widget->setEnabled(enabled);
}

void TControl::SetBounds(int left, int top, int width, int height) {
    NativeWidget(*this)->setGeometry(left, top, width, height);
}

void TControl::SetTabOrder(int tabOrder) {
    tabOrder_ = tabOrder;
    form_->UpdateTabOrder();
}

TRect TControl::Bounds() const {
    const QRect box = NativeWidget(*this)->geometry();
    return {box.left(), box.top(), box.left() + box.width(), box.top() + box.height()};
}

void TControl::SetFocus() {
    native_->focusedByProgram.start();
    NativeWidget(*this)->setFocus(Qt::OtherFocusReason);
}

void TControl::SetAccessibleName(const String& name) {
    NativeWidget(*this)->setAccessibleName(QString::fromStdString(name));
}

void TControl::SetAccessibleDescription(const String& description) {
    NativeWidget(*this)->setAccessibleDescription(QString::fromStdString(description));
}

void TControl::AnnounceDescription() {
    QWidget* widget = NativeWidget(*this);
    if (widget->window()->focusWidget() != widget)
        return;
    // Qt tells a screen reader that a description changed, but not what it
    // says now, so Orca has nothing to read out; a notice says it instead.
    if (auto* form = dynamic_cast<FormWidget*>(widget->window()))
        form->Announce(widget->accessibleDescription());
}
