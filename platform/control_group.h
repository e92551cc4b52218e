// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Controls of a window that a screen reader presents as one group, such as
// the options that answer one question: the group's name is read as the focus
// comes into the group from outside, and not again while it moves within it.
// The controls keep their places, looks and behaviour.

#include "platform/component.h"
#include "platform/types.h"

#include <initializer_list>
#include <memory>
#include <vector>

class TControl;
class TControlGroupDriver;
class TForm;

class TControlGroup : public TComponent {
public:
    // The window owns the group; the controls must be the window's.
    TControlGroup(TForm* form, std::initializer_list<TControl*> members);
    ~TControlGroup() override;

    // What a screen reader says for the group, and what it reads after that.
    void SetAccessibleName(const String& name);
    void SetAccessibleDescription(const String& description);

    const std::vector<TControl*>& Members() const { return members_; }
    // The group shows while any of its controls does; called by them.
    void MemberVisibilityChanged();
    // A control leaves its group before it is freed.
    void Remove(TControl* member);

    // The backend's group; product code never sees it.
    TControlGroupDriver& Driver() const { return *driver_; }

private:
    std::vector<TControl*> members_;
    std::unique_ptr<TControlGroupDriver> driver_;
};
