// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The windows and controls by their elements' handles, so that an event of
// the page finds what it belongs to.

#include "platform/web/native.h"

#include <map>

namespace {

struct Registry {
    std::map<int, TForm*> forms;
    std::map<int, TControl*> controls;
};

Registry& Elements() {
    static Registry registry;
    return registry;
}

} // namespace

void RegisterElement(int element, TForm* form) {
    Elements().forms[element] = form;
}
void RegisterElement(int element, TControl* control) {
    Elements().controls[element] = control;
}
void ForgetElement(int element) {
    Elements().forms.erase(element);
    Elements().controls.erase(element);
}

TForm* FormOfElement(int element) {
    const auto found = Elements().forms.find(element);
    return found == Elements().forms.end() ? nullptr : found->second;
}
TControl* ControlOfElement(int element) {
    const auto found = Elements().controls.find(element);
    return found == Elements().controls.end() ? nullptr : found->second;
}

std::vector<TForm*> AllForms() {
    std::vector<TForm*> forms;
    for (const auto& [element, form] : Elements().forms)
        forms.push_back(form);
    return forms;
}
