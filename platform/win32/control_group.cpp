// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// On Windows the controls stay plain children of the window. Windows screen
// readers take a group only from a group box drawn around the controls,
// which the design has not; so each control carries the group's texts at the
// head of its description, which a screen reader reads as it takes the focus.

#include "platform/backend.h"
#include "platform/control_driver.h"
#include "platform/control_group_driver.h"
#include "platform/win32/accessibility.h"
#include "platform/win32/native.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

class ControlGroupDriver : public TControlGroupDriver {
public:
    void Add(TControlDriver& member) override {
        Win32Window& window = WindowOf(member);
        members_.push_back(&window);
        if (name_)
            window.ShowAccessibleText(AccessibleText::GroupName, *name_);
        if (description_)
            window.ShowAccessibleText(AccessibleText::GroupDescription, *description_);
    }

    void Remove(TControlDriver& member) override {
        Win32Window& window = WindowOf(member);
        members_.erase(std::remove(members_.begin(), members_.end(), &window), members_.end());
        if (!window.Made() || IsWindow(window.Handle())) {
            window.ShowAccessibleText(AccessibleText::GroupName, {});
            window.ShowAccessibleText(AccessibleText::GroupDescription, {});
        }
    }

    // No native window stands for the group.
    void ShowVisible(bool) override {}

    void ShowAccessibleName(const String& name) override {
        name_ = name;
        SetText(AccessibleText::GroupName, name);
    }
    void ShowAccessibleDescription(const String& description) override {
        description_ = description;
        SetText(AccessibleText::GroupDescription, description);
    }

private:
    static Win32Window& WindowOf(TControlDriver& member) {
        return dynamic_cast<Win32Window&>(member);
    }

    void SetText(AccessibleText which, const String& text) const {
        for (Win32Window* member : members_)
            if (!member->Made() || IsWindow(member->Handle()))
                member->ShowAccessibleText(which, text);
    }

    // The members' windows, made or not yet; each leaves the group before
    // its window goes.
    std::vector<Win32Window*> members_;
    std::optional<String> name_;
    std::optional<String> description_;
};

} // namespace

std::unique_ptr<TControlGroupDriver> NewControlGroupDriver(TControlGroup&, TForm&) {
    return std::make_unique<ControlGroupDriver>();
}
