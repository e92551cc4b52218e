// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/control_group_widget.h"

#include "platform/backend.h"
#include "platform/control_group_driver.h"
#include "platform/form.h"
#include "platform/qt/accessible_roles.h"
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

void ControlGroupWidget::Add(QWidget* member) {
    // A new parent hides a widget; the control keeps what it had.
    const bool hidden = member->isHidden();
    const QRect place = member->geometry();
    member->setParent(this);
    member->setGeometry(place);
    member->setVisible(!hidden);
}

// The control goes back to the window rather than down with the group.
void ControlGroupWidget::Remove(QWidget* member) {
    if (!member || member->parentWidget() != this)
        return;
    const bool hidden = member->isHidden();
    member->setParent(parentWidget());
    member->setVisible(!hidden);
}

bool ControlGroupWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

namespace {

class ControlGroupDriver : public TControlGroupDriver {
public:
    explicit ControlGroupDriver(TForm& form) : widget_(new ControlGroupWidget(NativeForm(form))) {}
    ~ControlGroupDriver() override { delete widget_; }

    void Add(TControlDriver& member) override { widget_->Add(WidgetOf(member)); }
    void Remove(TControlDriver& member) override { widget_->Remove(WidgetOf(member)); }
    void ShowVisible(bool visible) override { widget_->setVisible(visible); }
    void ShowAccessibleName(const String& name) override {
        widget_->setAccessibleName(QString::fromStdString(name));
    }
    void ShowAccessibleDescription(const String& description) override {
        widget_->setAccessibleDescription(QString::fromStdString(description));
    }

private:
    static QWidget* WidgetOf(TControlDriver& member) {
        return dynamic_cast<QtWidget&>(member).Widget();
    }

    QPointer<ControlGroupWidget> widget_;
};

} // namespace

std::unique_ptr<TControlGroupDriver> NewControlGroupDriver(TControlGroup&, TForm& form) {
    return std::make_unique<ControlGroupDriver>(form);
}
