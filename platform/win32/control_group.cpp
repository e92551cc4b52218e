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
        const HWND window = WindowOf(member);
        members_.push_back(window);
        if (name_)
            SetAccessibleText(window, AccessibleText::GroupName, *name_);
        if (description_)
            SetAccessibleText(window, AccessibleText::GroupDescription, *description_);
    }

    void Remove(TControlDriver& member) override {
        const HWND window = WindowOf(member);
        members_.erase(std::remove(members_.begin(), members_.end(), window), members_.end());
        if (IsWindow(window)) {
            SetAccessibleText(window, AccessibleText::GroupName, {});
            SetAccessibleText(window, AccessibleText::GroupDescription, {});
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
    static HWND WindowOf(TControlDriver& member) {
        return dynamic_cast<Win32Window&>(member).Handle();
    }

    void SetText(AccessibleText which, const String& text) const {
        for (const HWND member : members_)
            if (IsWindow(member))
                SetAccessibleText(member, which, text);
    }

    std::vector<HWND> members_;
    std::optional<String> name_;
    std::optional<String> description_;
};

} // namespace

std::unique_ptr<TControlGroupDriver> NewControlGroupDriver(TControlGroup&, TForm&) {
    return std::make_unique<ControlGroupDriver>();
}
