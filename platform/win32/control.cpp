// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/win32/control_driver.h"

#include "platform/exception.h"
#include "platform/layer_texts.h"
#include "platform/form.h"
#include "platform/win32/accessibility.h"
#include "platform/win32/form_driver.h"

Win32Window::Win32Window(TForm& form, TControl& control, const wchar_t* className, DWORD style)
    : control_(control),
      handle_(CreateWindowExW(0, className, L"", WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0,
                              NativeWindow(form), nullptr, NativeInstance(), nullptr)) {
    if (!handle_)
        throw Exception(LayerText::ControlNotCreated());
    SetWindowLongPtrW(handle_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    AnswerForAccessibleObject(handle_);
}

// The form's window takes its child windows with it when it is closed.
Win32Window::~Win32Window() {
    if (!IsWindow(handle_))
        return;
    SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
    DestroyWindow(handle_);
}

Win32Window* Win32Window::Of(HWND window) {
    if (!window || !FormOfWindow(GetParent(window)))
        return nullptr;
    return reinterpret_cast<Win32Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

template <class Interface>
Win32ControlDriver<Interface>::Win32ControlDriver(TForm& form, TControl& control,
                                                  const wchar_t* className, DWORD style)
    : Win32Window(form, control, className, style),
      form_(static_cast<const Win32FormDriver&>(form.Driver())) {}

template <class Interface> void Win32ControlDriver<Interface>::ShowText(const String& text) {
    SetWindowTextW(Handle(), Wide(text).c_str());
}

template <class Interface> void Win32ControlDriver<Interface>::ShowVisible(bool visible) {
    ShowWindow(Handle(), visible ? SW_SHOWNA : SW_HIDE);
}

template <class Interface> void Win32ControlDriver<Interface>::ShowEnabled(bool enabled) {
    EnableWindow(Handle(), enabled);
}

template <class Interface> void Win32ControlDriver<Interface>::Place(const TRect& box) {
    MoveWindow(Handle(), Scaled(box.Left), Scaled(box.Top), Scaled(box.Width()),
               Scaled(box.Height()), TRUE);
}

template <class Interface> TRect Win32ControlDriver<Interface>::PlacedBox() const {
    RECT box;
    GetWindowRect(Handle(), &box);
    MapWindowPoints(nullptr, GetParent(Handle()), reinterpret_cast<POINT*>(&box), 2);
    return {Unscaled(box.left), Unscaled(box.top), Unscaled(box.right), Unscaled(box.bottom)};
}

// Windows keeps one focus for the thread; an inactive window's is the one
// it will give back when it is active again.
template <class Interface> bool Win32ControlDriver<Interface>::Focused() const {
    return form_.FocusedWindow() == Handle();
}

template <class Interface> void Win32ControlDriver<Interface>::TakeFocus() {
    SetFocus(Handle());
}

template <class Interface>
void Win32ControlDriver<Interface>::ShowAccessibleName(const String& name) {
    SetAccessibleText(Handle(), AccessibleText::Name, name);
}

template <class Interface>
void Win32ControlDriver<Interface>::ShowAccessibleDescription(const String& description) {
    SetAccessibleText(Handle(), AccessibleText::Description, description);
}

template <class Interface> void Win32ControlDriver<Interface>::AnnounceDescription(const String&) {
    AnnounceAccessibleDescription(Handle());
}

template class Win32ControlDriver<TControlDriver>;
template class Win32ControlDriver<TLabelDriver>;
template class Win32ControlDriver<TRadioButtonDriver>;
template class Win32ControlDriver<TProgressBarDriver>;
