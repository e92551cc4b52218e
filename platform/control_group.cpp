// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/control_group.h"

#include "platform/backend.h"
#include "platform/control.h"
#include "platform/control_group_driver.h"
#include "platform/exception.h"
#include "platform/layer_texts.h"
#include "platform/form.h"

#include <algorithm>

// Links each control and its group both ways, through group_ and members_, and passes changes on
// to the driver. Either side may go first: a control being freed calls Remove, while a group being
// freed clears group_ so its controls stop calling back. Visibility is worked out afresh from the
// members after each change.
TControlGroup::TControlGroup(TForm* form, std::initializer_list<TControl*> members)
    : TComponent(form), driver_(NewControlGroupDriver(*this, *form)) {
    // Every member is checked before any is changed: after a throw the group's destructor does not
    // run, so nothing would reset group_.
    for (const TControl* member : members)
        if (member->Form() != form || member->Group())
            throw Exception(LayerText::GroupOfOtherControls());
    for (TControl* member : members) {
        member->group_ = this;
        members_.push_back(member);
        driver_->Add(member->Driver());
    }
    MemberVisibilityChanged();
}

TControlGroup::~TControlGroup() {
    for (TControl* member : members_) {
        member->group_ = nullptr;
        driver_->Remove(member->Driver());
    }
}

void TControlGroup::Remove(TControl* member) {
    members_.erase(std::remove(members_.begin(), members_.end(), member), members_.end());
    member->group_ = nullptr;
    driver_->Remove(member->Driver());
    MemberVisibilityChanged();
}

void TControlGroup::MemberVisibilityChanged() {
    // With no members left any_of gives false, so removing the last one hides the group.
    const bool anyShown = std::any_of(members_.begin(), members_.end(),
                                      [](const TControl* member) { return member->Visible(); });
    driver_->ShowVisible(anyShown);
}

void TControlGroup::SetAccessibleName(const String& name) {
    driver_->ShowAccessibleName(name);
}

void TControlGroup::SetAccessibleDescription(const String& description) {
    driver_->ShowAccessibleDescription(description);
}
