// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// What every control's element does alike: it stands in its window's element,
// shows what the layer decided, and takes the page's focus.

#include "platform/web/native.h"

#include "platform/control.h"
#include "platform/form.h"
#include "platform/web/dom.h"

WebElement::~WebElement() {
    ForgetElement(element_);
    kv_element_remove(element_);
}

template <class Interface>
WebControlDriver<Interface>::WebControlDriver(TControl& control, TForm& form, ControlKind kind)
    : WebElement(kv_control_create(NativeElement(form), static_cast<int>(kind))),
      formElement_(NativeElement(form)) {
    RegisterElement(Element(), &control);
}

template <class Interface> void WebControlDriver<Interface>::ShowText(const String& text) {
    kv_control_set_text(Element(), text.c_str());
}

template <class Interface> void WebControlDriver<Interface>::ShowVisible(bool visible) {
    kv_control_set_visible(Element(), visible);
}

template <class Interface> void WebControlDriver<Interface>::ShowEnabled(bool enabled) {
    kv_control_set_enabled(Element(), enabled);
}

template <class Interface> void WebControlDriver<Interface>::Place(const TRect& box) {
    box_ = box;
    kv_control_set_bounds(Element(), box.Left, box.Top, box.Width(), box.Height());
}

template <class Interface> bool WebControlDriver<Interface>::Focused() const {
    return kv_focused_control() == Element();
}

template <class Interface> void WebControlDriver<Interface>::TakeFocus(TFocusReason reason) {
    kv_control_focus(Element(), reason == TFocusReason::Keyboard);
}

template <class Interface>
void WebControlDriver<Interface>::ShowAccessibleName(const String& name) {
    kv_control_set_name(Element(), name.c_str());
}

template <class Interface>
void WebControlDriver<Interface>::ShowAccessibleDescription(const String& description) {
    kv_control_set_description(Element(), description.c_str());
}

// The window's assertive region says it; the element's own description
// changing is not read out again by every screen reader.
template <class Interface>
void WebControlDriver<Interface>::AnnounceDescription(const String& description) {
    kv_form_announce(formElement_, description.c_str());
}

template class WebControlDriver<TControlDriver>;
template class WebControlDriver<TLabelDriver>;
template class WebControlDriver<TRadioButtonDriver>;
template class WebControlDriver<TProgressBarDriver>;

int NativeElement(const TControl& control) {
    return dynamic_cast<const WebElement&>(control.Driver()).Element();
}
