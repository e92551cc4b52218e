// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <initguid.h> // defines the accessibility GUIDs in this file

#include "platform/win32/accessibility.h"

#include "platform/win32/native.h"

#include <oleacc.h>

#include <string>
#include <vector>

namespace {

IAccPropServices* PropertyServices() {
    static IAccPropServices* const services = [] {
        IAccPropServices* created = nullptr;
        // Once per thread; a second call only counts up.
        const HRESULT started = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        if (FAILED(started) && started != RPC_E_CHANGED_MODE)
            return created;
        CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                         reinterpret_cast<void**>(&created));
        return created;
    }();
    return services;
}

struct WaitingText {
    HWND Window;
    AccessibleText Which;
    std::wstring Text;
    // Only tells the text the window has.
    bool Announce = false;
};

std::vector<WaitingText>& WaitingTexts() {
    static std::vector<WaitingText> waiting;
    return waiting;
}

} // namespace

void SetAccessibleText(HWND window, AccessibleText which, const String& text) {
    WaitingTexts().push_back({window, which, Wide(text)});
}

void AnnounceAccessibleDescription(HWND window) {
    WaitingTexts().push_back({window, AccessibleText::Description, {}, true});
}

void ApplyAccessibleTexts() {
    std::vector<WaitingText>& waiting = WaitingTexts();
    if (waiting.empty())
        return;
    IAccPropServices* services = PropertyServices();
    for (const WaitingText& text : waiting) {
        if (!IsWindow(text.Window))
            continue;
        const bool name = text.Which == AccessibleText::Name;
        if (services && !text.Announce)
            services->SetHwndPropStr(text.Window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                     name ? PROPID_ACC_NAME : PROPID_ACC_DESCRIPTION,
                                     text.Text.c_str());
        // A screen reader on the window reads the text out when told.
        NotifyWinEvent(name ? EVENT_OBJECT_NAMECHANGE : EVENT_OBJECT_DESCRIPTIONCHANGE, text.Window,
                       OBJID_CLIENT, CHILDID_SELF);
    }
    waiting.clear();
}
