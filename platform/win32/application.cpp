// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/application.h"

#include "platform/exception.h"
#include "platform/form.h"
#include "platform/option_keys.h"
#include "platform/radio_button.h"
#include "platform/win32/accessibility.h"
#include "platform/win32/native.h"

#include <commctrl.h>

namespace {

TApplication theApplication;

// Space on an option the program has just given the focus: the quick second
// press of the key that moved the focus there.
bool IsStraySpace(const MSG& message, HWND form) {
    const bool space = ((message.message == WM_KEYDOWN || message.message == WM_KEYUP) &&
                        message.wParam == VK_SPACE) ||
                       (message.message == WM_CHAR && message.wParam == L' ');
    // Only the form's own controls carry a control in their user data.
    if (!space || !form || !IsChild(form, message.hwnd) || !IsOptionWindow(message.hwnd))
        return false;
    const auto* control =
        reinterpret_cast<const TControl*>(GetWindowLongPtrW(message.hwnd, GWLP_USERDATA));
    if (!control)
        return false;
    const std::optional<DWORD> focusedAt = control->NativeData().focusedByProgramAt;
    return focusedAt && GetTickCount() - *focusedAt < GetDoubleClickTime();
}

// Whether the window is among the options of the group the option starts or is in.
bool InGroupOfOption(HWND form, HWND option, HWND window) {
    HWND member = option;
    do {
        if (member == window)
            return true;
        member = GetNextDlgGroupItem(form, member, FALSE);
    } while (member && member != option);
    return false;
}

// Tab that would only move the focus to another option of its own group, as
// when nothing else can take the focus: the focus stays where it is.
bool IsTabWithinGroup(const MSG& message, HWND form) {
    if (message.message != WM_KEYDOWN || message.wParam != VK_TAB)
        return false;
    const HWND focus = GetFocus();
    if (!IsChild(form, focus) || !IsOptionWindow(focus))
        return false;
    const HWND next = GetNextDlgTabItem(form, focus, GetKeyState(VK_SHIFT) < 0);
    return next && next != focus && IsOptionWindow(next) && InGroupOfOption(form, focus, next);
}

// An arrow, Home or End on the focused option moves by the layer's rule,
// where the dialog manager would move by the windows' order.
bool TakeKeyOnOption(const MSG& message, HWND form) {
    if (message.message != WM_KEYDOWN)
        return false;
    const HWND focus = GetFocus();
    if (!IsChild(form, focus) || !IsOptionWindow(focus))
        return false;
    auto* option = dynamic_cast<TRadioButton*>(
        reinterpret_cast<TControl*>(GetWindowLongPtrW(focus, GWLP_USERDATA)));
    return option && TakeOptionKey(*option, ReportedKey(static_cast<unsigned>(message.wParam)));
}

// The keys a dialog box gives its controls, for the form that has the focus:
// Tab and Shift+Tab, which leave a group of options but never move within it,
// the arrows, Home and End among the options, and Enter on the focused push
// button, which the dialog manager would leave to a default one.
bool TakeDialogKey(MSG& message, HWND form) {
    if (!form || (message.hwnd != form && !IsChild(form, message.hwnd)))
        return false;
    if (IsTabWithinGroup(message, form) || TakeKeyOnOption(message, form))
        return true;
    if (message.message == WM_KEYDOWN && message.wParam == VK_RETURN) {
        const HWND focus = GetFocus();
        const bool pushButton =
            IsChild(form, focus) && (SendMessageW(focus, WM_GETDLGCODE, 0, 0) &
                                     (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON));
        if (pushButton && IsWindowEnabled(focus) && IsWindowVisible(focus))
            SendMessageW(focus, BM_CLICK, 0, 0);
        return true;
    }
    return IsDialogMessageW(form, &message) != FALSE;
}

// One message of the loop, for the window that has the keyboard.
void Handle(MSG& message, HWND form) {
    const bool toForm = form && (message.hwnd == form || IsChild(form, message.hwnd));
    if (message.message == WM_KEYDOWN && toForm)
        SendMessageW(form, WM_FORMKEYDOWN, message.wParam, 0);
    if (IsStraySpace(message, form))
        return;
    // Characters typed reach the form's key handler before any control.
    if (message.message == WM_CHAR && toForm &&
        SendMessageW(form, WM_FORMKEYPRESS, message.wParam, 0) != 0)
        return;
    if (TakeDialogKey(message, form))
        return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

} // namespace

TApplication* const Application = &theApplication;

TApplication::TApplication() : TComponent(nullptr), native_(std::make_unique<Native>()) {}

TApplication::~TApplication() = default;

bool TApplication::Initialize() {
    if (native_->initialized)
        return true;
    native_->instance = GetModuleHandleW(nullptr);
    INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_STANDARD_CLASSES | ICC_PROGRESS_CLASS};
    InitCommonControlsEx(&controls);
    native_->initialized = true;
    return true;
}

void TApplication::SetTitle(const String& title) {
    title_ = title;
}

void TApplication::Run() {
    if (!mainForm_ || !native_->initialized)
        return;
    mainForm_->Show();
    MSG message;
    for (;;) {
        if (!PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE))
            ApplyAccessibleTexts();
        if (GetMessageW(&message, nullptr, 0, 0) <= 0)
            break;
        Handle(message, NativeWindow(*mainForm_));
    }
    mainForm_ = nullptr;
    DestroyComponents();
}

void TApplication::ProcessMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        Handle(message, mainForm_      ? NativeWindow(*mainForm_)
                        : message.hwnd ? GetAncestor(message.hwnd, GA_ROOT)
                                       : nullptr);
    }
    ApplyAccessibleTexts();
}

void TApplication::ShowException(const Exception& error) {
    const HWND owner = mainForm_ ? NativeWindow(*mainForm_) : GetActiveWindow();
    MessageBoxW(owner && IsWindow(owner) ? owner : nullptr, Wide(error.Message()).c_str(),
                Wide(title_).c_str(), MB_OK | MB_ICONERROR);
}

HINSTANCE NativeInstance() {
    return GetModuleHandleW(nullptr);
}
