// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// What every control does alike on every platform; the driver only shows it.

#include "platform/control.h"

#include "platform/application.h"
#include "platform/application_driver.h"
#include "platform/control_driver.h"
#include "platform/control_group.h"
#include "platform/form.h"
#include "platform/form_driver.h"

TControl::TControl(TForm* form, std::unique_ptr<TControlDriver> driver)
    : TComponent(form), form_(form), driver_(std::move(driver)) {
    form_->AddControl(this);
}

TControl::~TControl() {
    if (group_)
        group_->Remove(this);
    form_->RemoveControl(this);
}

void TControl::SetCaption(const String& caption) {
    caption_ = caption;
    driver_->ShowText(caption);
}

bool TControl::Visible() const {
    return visible_;
}

void TControl::SetVisible(bool visible) {
    if (!visible)
        LeaveFocusWithWindow();
    visible_ = visible;
    driver_->ShowVisible(visible);
    if (group_)
        group_->MemberVisibilityChanged();
}

bool TControl::Enabled() const {
    return enabled_;
}

void TControl::SetEnabled(bool enabled) {
    if (!enabled)
        LeaveFocusWithWindow();
    enabled_ = enabled;
    driver_->ShowEnabled(enabled);
}

// A control that can no longer take keys leaves the focus with its window,
// for the program to place; no platform is left to pass it on its own way.
void TControl::LeaveFocusWithWindow() {
    if (driver_->Focused())
        form_->Driver().FocusWindow();
}

void TControl::SetBounds(int left, int top, int width, int height) {
    driver_->Place({left, top, left + width, top + height});
}

TRect TControl::Bounds() const {
    return driver_->PlacedBox();
}

void TControl::SetTabOrder(int tabOrder) {
    tabOrder_ = tabOrder;
    form_->UpdateTabOrder();
}

void TControl::SetFocus(TFocusReason reason) {
    focusedByProgramAt_ = std::chrono::steady_clock::now();
    driver_->TakeFocus(reason);
}

bool TControl::FocusedByProgramJustNow() const {
    if (!focusedByProgramAt_)
        return false;
    const auto since = std::chrono::steady_clock::now() - *focusedByProgramAt_;
    return since < std::chrono::milliseconds(Application->Driver().DoubleClickMilliseconds());
}

void TControl::SetAccessibleName(const String& name) {
    driver_->ShowAccessibleName(name);
}

void TControl::SetAccessibleDescription(const String& description) {
    description_ = description;
    driver_->ShowAccessibleDescription(description);
}

void TControl::AnnounceDescription() {
    if (driver_->Focused())
        driver_->AnnounceDescription(description_);
}
