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

// The keys of the message loop go to the layer first, which keeps every rule
// of the keyboard; what it leaves goes on to the focused control, which acts
// on it as Windows users know it (Space pressing the button or choosing the
// option). There is no dialog manager: its Tab, arrows and default button
// would be a second copy of the layer's order.
bool TakeKey(const MSG& message, TForm& form) {
    const auto key = static_cast<unsigned>(message.wParam);
    switch (message.message) {
    case WM_KEYDOWN:
        return form.TakeKeyDown(ReportedKey(key), GetKeyState(VK_SHIFT) < 0);
    case WM_KEYUP:
        return form.TakeKeyUp(ReportedKey(key));
    case WM_CHAR: {
        auto& driver = static_cast<Win32FormDriver&>(form.Driver());
        const std::optional<char32_t> typed = driver.Typed().Take(static_cast<wchar_t>(key));
        return typed && form.TakeCharacter(*typed);
    }
    default:
        return false;
    }
}

// One message of the loop, for the window it is sent to.
void HandleMessage(MSG& message) {
    TForm* form = message.hwnd ? FormOfWindow(GetAncestor(message.hwnd, GA_ROOT)) : nullptr;
    if (form && TakeKey(message, *form))
        return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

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
            HandleMessage(message);
        }
    }

    void ProcessMessages() override {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) {
                PostQuitMessage(static_cast<int>(message.wParam));
                break;
            }
            HandleMessage(message);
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
};

} // namespace

std::unique_ptr<TApplicationDriver> NewApplicationDriver(TApplication&) {
    return std::make_unique<ApplicationDriver>();
}
