// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/control.h"

#include "platform/exception.h"
#include "platform/form.h"
#include "platform/win32/accessibility.h"
#include "platform/win32/native.h"

TControl::Native::~Native() {
    // The form's window takes its child windows with it when it is closed.
    if (IsWindow(handle))
        DestroyWindow(handle);
}

TControl::TControl(TForm* form, std::unique_ptr<Native> native)
    : TComponent(form), form_(form), native_(std::move(native)) {
    SetWindowLongPtrW(native_->handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    form_->AddControl(this);
}

TControl::~TControl() {
    SetWindowLongPtrW(native_->handle, GWLP_USERDATA, 0);
    form_->RemoveControl(this);
}

bool TControl::Visible() const {
    return (GetWindowLongPtrW(native_->handle, GWL_STYLE) & WS_VISIBLE) != 0;
}
void TControl::SetVisible(bool visible) {
    const bool hadFocus = GetFocus() == native_->handle;
    ShowWindow(native_->handle, visible ? SW_SHOWNA : SW_HIDE);
    // A hidden control must not keep the keys; the window takes them instead.
    if (!visible && hadFocus)
        ::SetFocus(GetParent(native_->handle));
}

bool TControl::Enabled() const {
    return IsWindowEnabled(native_->handle) != FALSE;
}
void TControl::SetEnabled(bool enabled) {
    const bool hadFocus = GetFocus() == native_->handle;
    EnableWindow(native_->handle, enabled);
    if (!enabled && hadFocus && GetFocus() == nullptr)
        ::SetFocus(GetParent(native_->handle));
}

void TControl::SetBounds(int left, int top, int width, int height) {
    MoveWindow(native_->handle, Scaled(left), Scaled(top), Scaled(width), Scaled(height), TRUE);
}

TRect TControl::Bounds() const {
    RECT box;
    GetWindowRect(native_->handle, &box);
    MapWindowPoints(nullptr, GetParent(native_->handle), reinterpret_cast<POINT*>(&box), 2);
    return {Unscaled(box.left), Unscaled(box.top), Unscaled(box.right), Unscaled(box.bottom)};
}

void TControl::SetTabOrder(int tabOrder) {
    tabOrder_ = tabOrder;
    form_->UpdateTabOrder();
}

void TControl::SetFocus() {
    native_->focusedByProgramAt = GetTickCount();
    ::SetFocus(native_->handle);
}

void TControl::SetAccessibleName(const String& name) {
    SetAccessibleText(native_->handle, AccessibleText::Name, name);
}

void TControl::SetAccessibleDescription(const String& description) {
    SetAccessibleText(native_->handle, AccessibleText::Description, description);
}

void TControl::AnnounceDescription() {
    if (GetFocus() == native_->handle)
        AnnounceAccessibleDescription(native_->handle);
}

HWND NativeWindow(const TControl& control) {
    return control.NativeData().handle;
}

HWND CreateControlWindow(TForm& form, const wchar_t* className, DWORD style) {
    const HWND control = CreateWindowExW(0, className, L"", WS_CHILD | WS_VISIBLE | style, 0, 0, 0,
                                         0, NativeWindow(form), nullptr, NativeInstance(), nullptr);
    if (!control)
        throw Exception("A control of the window could not be created.");
    AnswerForAccessibleObject(control);
    return control;
}
