// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/control.h"

#include "platform/control_group.h"
#include "platform/form.h"
#include "platform/web/dom.h"
#include "platform/web/native.h"

#include <algorithm>

TControl::Native::~Native() {
    ForgetElement(element);
    kv_element_remove(element);
}

TControl::TControl(TForm* form, std::unique_ptr<Native> native)
    : TComponent(form), form_(form), native_(std::move(native)) {
    RegisterElement(native_->element, this);
    form_->AddControl(this);
}

TControl::~TControl() {
    if (TControlGroup* group = native_->group) {
        std::vector<TControl*>& members = group->NativeData().members;
        members.erase(std::remove(members.begin(), members.end(), this), members.end());
    }
    std::vector<TControl*>& tabOrder = form_->NativeData().tabOrder;
    tabOrder.erase(std::remove(tabOrder.begin(), tabOrder.end(), this), tabOrder.end());
    form_->RemoveControl(this);
}

bool TControl::Visible() const {
    return native_->visible;
}
void TControl::SetVisible(bool visible) {
    const bool hadFocus = FocusedControl(*form_) == this;
    native_->visible = visible;
    kv_control_set_visible(native_->element, visible);
    if (native_->group)
        UpdateGroupVisibility(*native_->group);
    if (hadFocus && !visible)
        MoveFocusOff(*this);
}

bool TControl::Enabled() const {
    return native_->enabled;
}
// The focus of a control that is disabled stays with the window, for the
// program to place; the page would drop it on the document.
void TControl::SetEnabled(bool enabled) {
    if (!enabled && FocusedControl(*form_) == this)
        kv_form_focus(form_->NativeData().element);
    native_->enabled = enabled;
    kv_control_set_enabled(native_->element, enabled);
}

void TControl::SetBounds(int left, int top, int width, int height) {
    native_->bounds = {left, top, left + width, top + height};
    kv_control_set_bounds(native_->element, left, top, width, height);
}

TRect TControl::Bounds() const {
    return native_->bounds;
}

void TControl::SetTabOrder(int tabOrder) {
    tabOrder_ = tabOrder;
    form_->UpdateTabOrder();
}

void TControl::SetFocus() {
    native_->focusedByProgramAt = kv_now();
    FocusControl(*this);
}

void TControl::SetAccessibleName(const String& name) {
    kv_control_set_name(native_->element, name.c_str());
}

void TControl::SetAccessibleDescription(const String& description) {
    native_->description = description;
    kv_control_set_description(native_->element, description.c_str());
}

void TControl::AnnounceDescription() {
    if (FocusedControl(*form_) == this)
        kv_form_announce(form_->NativeData().element, native_->description.c_str());
}
