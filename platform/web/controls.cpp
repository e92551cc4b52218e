// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The controls as the page's own elements: a <button>, an <input type=radio>
// in its <label>, a <progress>; their clicks come back here.

#include "platform/button.h"
#include "platform/event_dispatch.h"
#include "platform/progress_bar.h"
#include "platform/radio_button.h"
#include "platform/web/dom.h"
#include "platform/web/native.h"

#include <emscripten.h>

// The form's own element must exist already, as the control's is created in it.
std::unique_ptr<TControl::Native> NewControlElement(TForm& form, ControlKind kind) {
    return std::make_unique<TControl::Native>(
        kind, kv_control_create(form.NativeData().element, static_cast<int>(kind)));
}

// The form is dereferenced before the base is constructed, so it must not be null.
TButton::TButton(TForm* form) : TControl(form, NewControlElement(*form, ControlKind::Button)) {}

String TButton::Caption() const {
    // Answered from the kept copy, without asking the page; SetCaption changes both together.
    return NativeData().caption;
}

void TButton::SetCaption(const String& caption) {
    NativeData().caption = caption;
    kv_control_set_text(NativeData().element, caption.c_str());
}

TRadioButton::TRadioButton(TForm* form)
    : TControl(form, NewControlElement(*form, ControlKind::Option)) {}

String TRadioButton::Caption() const {
    return NativeData().caption;
}

void TRadioButton::SetCaption(const String& caption) {
    NativeData().caption = caption;
    kv_control_set_text(NativeData().element, caption.c_str());
}

// The page unchecks the window's other options too, which share one name.
void TRadioButton::ShowChecked(bool checked) {
    kv_option_set_checked(NativeData().element, checked);
}

TProgressBar::TProgressBar(TForm* form)
    : TControl(form, NewControlElement(*form, ControlKind::Bar)) {
    // Sends the whole state, range and orientation included, so the page's bar agrees with the
    // kept values from the start.
    SetPosition(0);
}

namespace {
// The page takes the four values together, so each setter stores its own first and then sends them
// all.
void ShowBar(const TControl::Native& bar) {
    kv_bar_set(bar.element, bar.minimum, bar.maximum, bar.position, bar.upright);
}
} // namespace

// The position set earlier is kept and sent again with the new limits.
void TProgressBar::SetRange(int min, int max) {
    NativeData().minimum = min;
    NativeData().maximum = max;
    ShowBar(NativeData());
}

int TProgressBar::Position() const {
    return NativeData().position;
}
void TProgressBar::SetPosition(int position) {
    NativeData().position = position;
    ShowBar(NativeData());
}

void TProgressBar::SetOrientation(TProgressBarOrientation orientation) {
    // Any value other than pbVertical lays the bar flat.
    NativeData().upright = orientation == pbVertical;
    ShowBar(NativeData());
}

// The page calls this by its plain name, which extern "C" preserves, and EMSCRIPTEN_KEEPALIVE
// stops the linker from dropping it. A handle that is unknown or belongs to another kind of
// control gives null, and the click is ignored.
extern "C" EMSCRIPTEN_KEEPALIVE void kv_on_click(int element) {
    if (auto* button = dynamic_cast<TButton*>(ControlOfElement(element)))
        Dispatch(button->OnClick, button);
}

extern "C" EMSCRIPTEN_KEEPALIVE void kv_on_option_checked(int element) {
    // Only the user's choice comes this way; ShowChecked carries the program's choice to the page.
    if (auto* option = dynamic_cast<TRadioButton*>(ControlOfElement(element)))
        option->CheckedByUser();
}
