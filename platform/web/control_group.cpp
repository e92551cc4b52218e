// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/control_group.h"

#include "platform/control.h"
#include "platform/exception.h"
#include "platform/form.h"
#include "platform/web/dom.h"
#include "platform/web/native.h"

// The group is an element with the radio group's role, over the whole
// window; its controls move into it and keep their places.
TControlGroup::TControlGroup(TForm* form, std::initializer_list<TControl*> members)
    : TComponent(form), native_(std::make_unique<Native>()) {
    for (const TControl* member : members)
        if (member->Form() != form || member->NativeData().group)
            throw Exception(
                "A group takes only controls of its own window that are in no other group.");
    native_->element = kv_group_create(form->NativeData().element);
    for (TControl* member : members) {
        kv_group_add(native_->element, member->NativeData().element);
        member->NativeData().group = this;
        native_->members.push_back(member);
    }
    UpdateGroupVisibility(*this);
}

TControlGroup::~TControlGroup() {
    // The controls go back to the window rather than down with the group.
    for (TControl* member : native_->members) {
        member->NativeData().group = nullptr;
        kv_group_add(member->Form()->NativeData().element, member->NativeData().element);
    }
    kv_element_remove(native_->element);
}

void TControlGroup::SetAccessibleName(const String& name) {
    kv_control_set_name(native_->element, name.c_str());
}

void TControlGroup::SetAccessibleDescription(const String& description) {
    kv_control_set_description(native_->element, description.c_str());
}

void UpdateGroupVisibility(TControlGroup& group) {
    bool anyShown = false;
    for (const TControl* member : group.NativeData().members)
        anyShown = anyShown || member->Visible();
    kv_group_set_visible(group.NativeData().element, anyShown);
}
