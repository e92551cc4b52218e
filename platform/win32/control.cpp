// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/win32/control_driver.h"

#include "platform/exception.h"
#include "platform/form.h"
#include "platform/layer_texts.h"
#include "platform/win32/accessibility.h"
#include "platform/win32/form_driver.h"

// No window is made here. The style waits in making_ with WS_VISIBLE set, so a control that nobody
// hides appears with its form.
Win32Window::Win32Window(TForm& form, TControl& control, const wchar_t* className, DWORD style)
    : control_(control), form_(static_cast<const Win32FormDriver&>(form.Driver())),
      className_(className) {
    making_.Style = WS_VISIBLE | style;
}

// The first call makes the window and later calls return the same one. Making it also makes the
// form's window if there is none yet, so code that must not cause this asks Made() first.
HWND Win32Window::Handle() const {
    if (handle_)
        return handle_;
    const TRect& box = making_.Box;
    const HWND made =
        CreateWindowExW(0, className_, making_.Text.c_str(), WS_CHILD | making_.Style,
                        Scaled(box.Left), Scaled(box.Top), Scaled(box.Width()),
                        Scaled(box.Height()), form_.Handle(), nullptr, NativeInstance(), nullptr);
    if (!made)
        throw Exception(LayerText::ControlNotCreated());
    // Kept before the steps below, so that anything they run that asks for Handle() gets this
    // window and does not make a second.
    handle_ = made;
    auto& self = const_cast<Win32Window&>(*this);
    // Of() reads this pointer back as a Win32Window, so exactly that base's address must be
    // stored; a driver has another base beside it.
    SetWindowLongPtrW(made, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&self));
    if (const HFONT font = form_.Font())
        SendMessageW(made, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    AnswerForAccessibleObject(made);
    // Texts given before the window existed are handed over once; from now on ShowAccessibleText
    // sets them on the window directly.
    for (const auto& [which, text] : accessibleTexts_)
        SetAccessibleText(made, which, text);
    self.accessibleTexts_.clear();
    self.FinishMaking();
    return made;
}

void Win32Window::ShowAccessibleText(AccessibleText which, const String& text) {
    if (handle_) {
        SetAccessibleText(handle_, which, text);
        return;
    }
    // One entry is kept for each kind: a name "A" followed by a name "B" leaves only "B" for the
    // window.
    for (auto& [kept, keptText] : accessibleTexts_)
        if (kept == which) {
            keptText = text;
            return;
        }
    accessibleTexts_.emplace_back(which, text);
}

HFONT Win32Window::Font() const {
    return handle_ ? reinterpret_cast<HFONT>(SendMessageW(handle_, WM_GETFONT, 0, 0))
                   : form_.Font();
}

// The form's window takes its child windows with it when it is closed.
Win32Window::~Win32Window() {
    if (!handle_ || !IsWindow(handle_))
        return;
    // Cleared first, so that a message arriving during DestroyWindow finds null through Of() and
    // not an object being destroyed.
    SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
    DestroyWindow(handle_);
}

Win32Window* Win32Window::Of(HWND window) {
    // Only a direct child of a form's window is taken, since another window may keep something
    // else in its user data.
    if (!window || !FormOfWindow(GetParent(window)))
        return nullptr;
    return reinterpret_cast<Win32Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

template <class Interface>
Win32ControlDriver<Interface>::Win32ControlDriver(TForm& form, TControl& control,
                                                  const wchar_t* className, DWORD style)
    : Win32Window(form, control, className, style) {}

template <class Interface> void Win32ControlDriver<Interface>::ShowText(const String& text) {
    if (Made())
        SetWindowTextW(Handle(), Wide(text).c_str());
    else
        ToMake().Text = Wide(text);
}

template <class Interface> void Win32ControlDriver<Interface>::ShowVisible(bool visible) {
    // SW_SHOWNA shows the control without activating it.
    if (Made())
        ShowWindow(Handle(), visible ? SW_SHOWNA : SW_HIDE);
    else
        ToMake().Style = visible ? ToMake().Style | WS_VISIBLE : ToMake().Style & ~WS_VISIBLE;
}

template <class Interface> void Win32ControlDriver<Interface>::ShowEnabled(bool enabled) {
    // The style bit is the reverse of the argument: enabling clears WS_DISABLED.
    if (Made())
        EnableWindow(Handle(), enabled);
    else
        ToMake().Style = enabled ? ToMake().Style & ~WS_DISABLED : ToMake().Style | WS_DISABLED;
}

template <class Interface> void Win32ControlDriver<Interface>::Place(const TRect& box) {
    if (Made())
        MoveWindow(Handle(), Scaled(box.Left), Scaled(box.Top), Scaled(box.Width()),
                   Scaled(box.Height()), TRUE);
    else
        ToMake().Box = box;
}

template <class Interface> TRect Win32ControlDriver<Interface>::PlacedBox() const {
    if (!Made())
        return ToMake().Box;
    RECT box;
    GetWindowRect(Handle(), &box);
    // Both corners go from screen to parent coordinates: a left edge at 110 becomes 10 when the
    // parent's client area starts at 100.
    MapWindowPoints(nullptr, GetParent(Handle()), reinterpret_cast<POINT*>(&box), 2);
    return {Unscaled(box.left), Unscaled(box.top), Unscaled(box.right), Unscaled(box.bottom)};
}

// Windows keeps one focus for the thread; an inactive window's is the one
// it will give back when it is active again.
template <class Interface> bool Win32ControlDriver<Interface>::Focused() const {
    // Made() comes first because Handle() would make the window just to answer.
    return Made() && FormDriver().FocusedWindow() == Handle();
}

// A key's move shows the focus rectangle from then on, as the dialog
// manager's own moves do, whatever the user's setting hid before.
template <class Interface> void Win32ControlDriver<Interface>::TakeFocus(TFocusReason reason) {
    // Sent to the form's window, whose default handling passes the change on to its children.
    if (reason == TFocusReason::Keyboard)
        SendMessageW(FormDriver().Handle(), WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS),
                     0);
    SetFocus(Handle());
}

template <class Interface>
void Win32ControlDriver<Interface>::ShowAccessibleName(const String& name) {
    ShowAccessibleText(AccessibleText::Name, name);
}

template <class Interface>
void Win32ControlDriver<Interface>::ShowAccessibleDescription(const String& description) {
    ShowAccessibleText(AccessibleText::Description, description);
}

// A window not made yet has nobody listening to it.
template <class Interface> void Win32ControlDriver<Interface>::AnnounceDescription(const String&) {
    if (Made())
        AnnounceAccessibleDescription(Handle());
}

// The members are defined in this file and not in the header, so an interface without a line here
// fails to link.
template class Win32ControlDriver<TControlDriver>;
template class Win32ControlDriver<TLabelDriver>;
template class Win32ControlDriver<TRadioButtonDriver>;
template class Win32ControlDriver<TProgressBarDriver>;
