// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The two routes by which a window's kept texts reach a screen reader.

// The annotation properties' identifiers are defined in this file.
#include <initguid.h>

#include "platform/win32/accessibility.h"

#include "platform/win32/annotated_accessible.h"
#include "platform/win32/native.h"

#include <commctrl.h>
#include <oleacc.h>

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

struct WaitingEvent {
    HWND Window;
    DWORD Event;
};

std::vector<WaitingEvent>& WaitingEvents() {
    static std::vector<WaitingEvent> waiting;
    return waiting;
}

// The windows whose annotations wait for the loop to be idle.
std::set<HWND>& WaitingAnnotations() {
    static std::set<HWND> waiting;
    return waiting;
}

// COM carries the object to the screen reader's process; it is started on
// the windows' thread only once the loop is idle or a screen reader asks, so
// that the window shows as soon without one.
bool StartCom() {
    static const bool started = [] {
        const HRESULT result = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        return SUCCEEDED(result) || result == RPC_E_CHANGED_MODE;
    }();
    return started;
}

// The system's annotation service, or null where it takes no annotations:
// Wine's answers that it does not implement them.
IAccPropServices* AnnotationService(HWND probe) {
    static IAccPropServices* const service = [probe]() -> IAccPropServices* {
        IAccPropServices* found = nullptr;
        if (!StartCom() ||
            FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                    IID_IAccPropServices, reinterpret_cast<void**>(&found))))
            return nullptr;
        const MSAAPROPID name = PROPID_ACC_NAME;
        if (found->ClearHwndProps(probe, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, &name,
                                  1) != S_OK) {
            found->Release();
            return nullptr;
        }
        return found;
    }();
    return service;
}

// Annotates the window with its texts and role; an empty text is no text.
void Annotate(IAccPropServices& service, HWND window) {
    const std::pair<AccessibleText, MSAAPROPID> properties[] = {
        {AccessibleText::Name, PROPID_ACC_NAME},
        {AccessibleText::Description, PROPID_ACC_DESCRIPTION},
        {AccessibleText::Value, PROPID_ACC_VALUE}};
    const auto client = static_cast<DWORD>(OBJID_CLIENT);
    for (const auto& [which, property] : properties) {
        const std::optional<std::wstring> text = AccessibleTextOf(window, which);
        if (text && !text->empty())
            service.SetHwndPropStr(window, client, CHILDID_SELF, property, text->c_str());
        else
            service.ClearHwndProps(window, client, CHILDID_SELF, &property, 1);
    }
    if (const std::optional<long> role = ControlRole(window)) {
        VARIANT value;
        VariantInit(&value);
        value.vt = VT_I4;
        value.lVal = *role;
        service.SetHwndProp(window, client, CHILDID_SELF, PROPID_ACC_ROLE, value);
    }
}

LRESULT AnswerObjectRequest(HWND window, WPARAM flags) {
    if (!StartCom() || AnnotationService(window))
        return 0;
    IAccessible* annotated = AnnotatedAccessible::OfWindow(window);
    if (!annotated)
        return 0;
    const LRESULT answer = LresultFromObject(__uuidof(IAccessible), flags, annotated);
    annotated->Release();
    return answer < 0 ? 0 : answer;
}

LRESULT CALLBACK AnnotatedWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                          UINT_PTR id, DWORD_PTR) {
    if (message == WM_GETOBJECT && static_cast<DWORD>(lParam) == static_cast<DWORD>(OBJID_CLIENT)) {
        if (const LRESULT answer = AnswerObjectRequest(window, wParam))
            return answer;
    } else if (message == WM_NCDESTROY) {
        ForgetAccessibleTexts(window);
        WaitingAnnotations().erase(window);
        RemoveWindowSubclass(window, AnnotatedWindowProcedure, id);
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

DWORD ChangeEvent(AccessibleText which) {
    switch (which) {
    case AccessibleText::Name:
        return EVENT_OBJECT_NAMECHANGE;
    case AccessibleText::Value:
        return EVENT_OBJECT_VALUECHANGE;
    default:
        return EVENT_OBJECT_DESCRIPTIONCHANGE;
    }
}

} // namespace

void AnswerForAccessibleObject(HWND window) {
    if (!KeepAccessibleTexts(window))
        return;
    if (!SetWindowSubclass(window, AnnotatedWindowProcedure, 0, 0)) {
        ForgetAccessibleTexts(window);
        return;
    }
    WaitingAnnotations().insert(window);
}

void SetAccessibleText(HWND window, AccessibleText which, const String& text) {
    AnswerForAccessibleObject(window);
    if (!StoreAccessibleText(window, which, Wide(text)))
        return;
    WaitingAnnotations().insert(window);
    if (which != AccessibleText::GroupName && which != AccessibleText::GroupDescription)
        WaitingEvents().push_back({window, ChangeEvent(which)});
}

void AnnounceAccessibleDescription(HWND window) {
    WaitingEvents().push_back({window, EVENT_OBJECT_DESCRIPTIONCHANGE});
}

void ApplyAccessibleTexts() {
    std::set<HWND>& annotations = WaitingAnnotations();
    if (!annotations.empty()) {
        if (IAccPropServices* service = AnnotationService(*annotations.begin())) {
            for (const HWND window : annotations)
                if (IsWindow(window))
                    Annotate(*service, window);
        }
        annotations.clear();
    }
    std::vector<WaitingEvent>& waiting = WaitingEvents();
    for (const WaitingEvent& event : waiting)
        if (IsWindow(event.Window))
            NotifyWinEvent(event.Event, event.Window, OBJID_CLIENT, CHILDID_SELF);
    waiting.clear();
}
