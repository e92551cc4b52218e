// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <initguid.h> // defines the accessibility GUIDs in this file

#include "platform/win32/accessibility.h"

#include "platform/win32/native.h"

#include <oleacc.h>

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

} // namespace

void SetAccessibleText(HWND window, AccessibleText which, const String& text) {
    IAccPropServices* services = PropertyServices();
    if (!services)
        return;
    const MSAAPROPID property =
        which == AccessibleText::Name ? PROPID_ACC_NAME : PROPID_ACC_DESCRIPTION;
    services->SetHwndPropStr(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, property,
                             Wide(text).c_str());
}
