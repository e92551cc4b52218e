// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// On Windows the controls stay plain children of the window. Windows screen
// readers take a group only from a group box drawn around the controls,
// which the design has not; so each control carries the group's texts at the
// head of its description, which a screen reader reads as it takes the focus.

#include "platform/control_group.h"

#include "platform/control.h"
#include "platform/exception.h"
#include "platform/form.h"
#include "platform/win32/accessibility.h"
#include "platform/win32/native.h"

#include <vector>

class TControlGroup::Native {
public:
    std::vector<HWND> members;

    void SetText(AccessibleText which, const String& text) const {
        for (const HWND member : members)
            if (IsWindow(member))
                SetAccessibleText(member, which, text);
    }
};

TControlGroup::TControlGroup(TForm* form, std::initializer_list<TControl*> members)
    : TComponent(form), native_(std::make_unique<Native>()) {
    for (const TControl* member : members)
        if (GetParent(NativeWindow(*member)) != NativeWindow(*form))
            throw Exception("A group takes only controls of its own window.");
    for (const TControl* member : members)
        native_->members.push_back(NativeWindow(*member));
}

TControlGroup::~TControlGroup() {
    native_->SetText(AccessibleText::GroupName, {});
    native_->SetText(AccessibleText::GroupDescription, {});
}

void TControlGroup::SetAccessibleName(const String& name) {
    native_->SetText(AccessibleText::GroupName, name);
}

void TControlGroup::SetAccessibleDescription(const String& description) {
    native_->SetText(AccessibleText::GroupDescription, description);
}
