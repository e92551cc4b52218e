// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// A group is an element with the radio group's role over the whole window;
// its controls move into it and keep their places.

#include "platform/control_group.h"
#include "platform/backend.h"
#include "platform/control_group_driver.h"
#include "platform/web/dom.h"
#include "platform/web/native.h"

namespace {

class ControlGroupDriver : public TControlGroupDriver {
public:
    explicit ControlGroupDriver(TForm& form)
        : form_(NativeElement(form)), element_(kv_group_create(form_)) {}
    ~ControlGroupDriver() override { kv_element_remove(element_); }

    void Add(TControlDriver& member) override { kv_group_add(element_, ElementOf(member)); }
    // The control goes back to the window rather than down with the group.
    void Remove(TControlDriver& member) override { kv_group_add(form_, ElementOf(member)); }
    void ShowVisible(bool visible) override { kv_group_set_visible(element_, visible); }
    void ShowAccessibleName(const String& name) override {
        kv_group_set_name(element_, name.c_str());
    }
    void ShowAccessibleDescription(const String& description) override {
        kv_control_set_description(element_, description.c_str());
    }

private:
    static int ElementOf(TControlDriver& member) {
        return dynamic_cast<WebElement&>(member).Element();
    }

    const int form_;
    const int element_;
};

} // namespace

std::unique_ptr<TControlGroupDriver> NewControlGroupDriver(TControlGroup&, TForm& form) {
    return std::make_unique<ControlGroupDriver>(form);
}
