// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/control_group.h"

#include "platform/control.h"
#include "platform/exception.h"
#include "platform/form.h"
#include "platform/qt/accessible_roles.h"
#include "platform/qt/control_group_widget.h"
#include "platform/qt/form_widget.h"
#include "platform/qt/native.h"

#include <QEvent>

ControlGroupWidget::ControlGroupWidget(QWidget* form) : QWidget(form) {
    InstallAccessibleRoles();
    setGeometry(form->rect());
    // Under the window's other controls, which keep their clicks; a click on
    // the group between its controls goes on to the window, as before.
    lower();
    form->installEventFilter(this);
}

ControlGroupWidget::~ControlGroupWidget() {
    // The controls belong to their TControls, which free them; they go back
    // to the window rather than down with the group.
    for (const QPointer<QWidget>& member : members_)
        if (member) {
            member->removeEventFilter(this);
            const bool hidden = member->isHidden();
            member->setParent(parentWidget());
            member->setVisible(!hidden);
        }
}

void ControlGroupWidget::Add(QWidget* member) {
    // A new parent hides a widget; the control keeps what it had.
    const bool hidden = member->isHidden();
    const QRect place = member->geometry();
    member->setParent(this);
    member->setGeometry(place);
    member->setVisible(!hidden);
    member->installEventFilter(this);
    members_.emplace_back(member);
    ShowIfAnyMemberIs();
}

bool ControlGroupWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    else if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
        ShowIfAnyMemberIs();
    return QWidget::eventFilter(watched, event);
}

void ControlGroupWidget::ShowIfAnyMemberIs() {
    bool anyShown = false;
    for (const QPointer<QWidget>& member : members_)
        anyShown = anyShown || (member && !member->isHidden());
    if (anyShown == isHidden())
        setVisible(anyShown);
}

TControlGroup::TControlGroup(TForm* form, std::initializer_list<TControl*> members)
    : TComponent(form), native_(std::make_unique<Native>()) {
    for (const TControl* member : members)
        if (NativeWidget(*member)->parentWidget() != NativeForm(*form))
            throw Exception(
                "A group takes only controls of its own window that are in no other group.");
    native_->widget = new ControlGroupWidget(NativeForm(*form));
    for (const TControl* member : members)
        native_->widget->Add(NativeWidget(*member));
}

TControlGroup::~TControlGroup() {
    delete native_->widget;
}

void TControlGroup::SetAccessibleName(const String& name) {
    native_->widget->setAccessibleName(QString::fromStdString(name));
}

void TControlGroup::SetAccessibleDescription(const String& description) {
    native_->widget->setAccessibleDescription(QString::fromStdString(description));
}
