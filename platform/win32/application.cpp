// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/application.h"
#include "platform/application_driver.h"
#include "platform/backend.h"
#include "platform/form.h"
#include "platform/win32/accessibility.h"
#include "platform/win32/form_driver.h"

#include <commctrl.h>

namespace {

// The keys of the message loop. The layer sees each key pressed first and
// its decisions win: Tab, the arrows, Home and End on an option, and a
// stray Space. The dialog manager (IsDialogMessage) still handles the rest
// as Windows users know it: Space pressing the focused button or choosing
// the focused option, the default button's look and the focus rectangle.
class KeyLoop {
public:
    // One message of the loop, for the window it is sent to.
    void Handle(MSG& message) {
        TForm* form = message.hwnd ? FormOfWindow(GetAncestor(message.hwnd, GA_ROOT)) : nullptr;
        if (form && TakeKey(message, *form))
            return;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }

private:
    bool TakeKey(MSG& message, TForm& form) {
        const auto key = static_cast<unsigned>(message.wParam);
        switch (message.message) {
        case WM_KEYDOWN:
            swallowedSpace_ = false;
            if (form.TakeKeyDown(ReportedKey(key), GetKeyState(VK_SHIFT) < 0)) {
                // The characters and the release of a Space the layer took
                // would still press the control.
                swallowedSpace_ = key == VK_SPACE;
                return true;
            }
            break;
        case WM_KEYUP:
            if (swallowedSpace_ && key == VK_SPACE) {
                swallowedSpace_ = false;
                return true;
            }
            break;
        case WM_CHAR:
            if (swallowedSpace_ && key == L' ')
                return true;
            if (TakeCharacter(form, static_cast<wchar_t>(key)))
                return true;
            break;
        default:
            break;
        }
        return TakeDialogKey(message, form);
    }

    static bool TakeCharacter(TForm& form, wchar_t unit) {
        auto& driver = static_cast<Win32FormDriver&>(form.Driver());
        const std::optional<char32_t> typed = driver.Typed().Take(unit);
        return typed && form.TakeCharacter(*typed);
    }

    // Enter presses the focused push button, which the dialog manager would
    // leave to a default one; the rest is the dialog manager's.
    static bool TakeDialogKey(MSG& message, TForm& form) {
        const HWND window = NativeWindow(form);
        if (message.message == WM_KEYDOWN && message.wParam == VK_RETURN) {
            const HWND focus = GetFocus();
            const bool pushButton =
                IsChild(window, focus) && (SendMessageW(focus, WM_GETDLGCODE, 0, 0) &
                                           (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON));
            if (pushButton && IsWindowEnabled(focus) && IsWindowVisible(focus))
                SendMessageW(focus, BM_CLICK, 0, 0);
            return true;
        }
        return IsDialogMessageW(window, &message) != FALSE;
    }

    bool swallowedSpace_ = false;
};

class ApplicationDriver : public TApplicationDriver {
public:
    bool Connect() override {
        INITCOMMONCONTROLSEX controls = {sizeof(controls),
                                         ICC_STANDARD_CLASSES | ICC_PROGRESS_CLASS};
        InitCommonControlsEx(&controls);
        return true;
    }

    // Windows shows the windows' captions alone.
    void ShowTitle(const String&) override {}

    void RunLoop(TForm&) override {
        MSG message;
        for (;;) {
            if (!PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE))
                ApplyAccessibleTexts();
            if (GetMessageW(&message, nullptr, 0, 0) <= 0)
                break;
            keys_.Handle(message);
        }
    }

    void ProcessMessages() override {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) {
                PostQuitMessage(static_cast<int>(message.wParam));
                break;
            }
            keys_.Handle(message);
        }
        ApplyAccessibleTexts();
    }

    void ShowErrorBox(const String& title, const String& message) override {
        // The main window owns the box if it has been made; a box is no
        // reason to make it.
        const TForm* main = Application->MainForm();
        const auto* mainWindow =
            main ? &static_cast<const Win32FormDriver&>(main->Driver()) : nullptr;
        const HWND owner =
            mainWindow && mainWindow->Made() ? mainWindow->Handle() : GetActiveWindow();
        MessageBoxW(owner && IsWindow(owner) ? owner : nullptr, Wide(message).c_str(),
                    Wide(title).c_str(), MB_OK | MB_ICONERROR);
    }

    int DoubleClickMilliseconds() const override { return static_cast<int>(GetDoubleClickTime()); }

private:
    KeyLoop keys_;
};

} // namespace

std::unique_ptr<TApplicationDriver> NewApplicationDriver(TApplication&) {
    return std::make_unique<ApplicationDriver>();
}
