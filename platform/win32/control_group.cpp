// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// On Windows the controls stay plain children of the window. Windows screen
// readers take a group from a group box drawn around the controls, which the
// design has not; so the group's name and description are kept, and not yet
// given to the accessibility services.

#include "platform/control_group.h"

#include "platform/control.h"
#include "platform/exception.h"
#include "platform/form.h"
#include "platform/win32/native.h"

class TControlGroup::Native {
public:
    String name;
    String description;
};

TControlGroup::TControlGroup(TForm* form, std::initializer_list<TControl*> members)
    : TComponent(form), native_(std::make_unique<Native>()) {
    for (const TControl* member : members)
        if (GetParent(NativeWindow(*member)) != NativeWindow(*form))
            throw Exception("A group takes only controls of its own window.");
}

TControlGroup::~TControlGroup() = default;

void TControlGroup::SetAccessibleName(const String& name) {
    native_->name = name;
}

void TControlGroup::SetAccessibleDescription(const String& description) {
    native_->description = description;
}
