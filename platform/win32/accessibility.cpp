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
};

std::vector<WaitingText>& WaitingTexts() {
    static std::vector<WaitingText> waiting;
    return waiting;
}

} // namespace

void SetAccessibleText(HWND window, AccessibleText which, const String& text) {
    WaitingTexts().push_back({window, which, Wide(text)});
}

void ApplyAccessibleTexts() {
    std::vector<WaitingText>& waiting = WaitingTexts();
    if (waiting.empty())
        return;
    IAccPropServices* services = PropertyServices();
    for (const WaitingText& text : waiting)
        if (services && IsWindow(text.Window))
            services->SetHwndPropStr(
                text.Window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                text.Which == AccessibleText::Name ? PROPID_ACC_NAME : PROPID_ACC_DESCRIPTION,
                text.Text.c_str());
    waiting.clear();
}
