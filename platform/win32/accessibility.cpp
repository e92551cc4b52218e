// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The texts a screen reader gets for each window are kept here, once; they
// reach it by one of two routes, both taken from these texts.

// The annotation properties' identifiers are defined in this file.
#include <initguid.h>

#include "platform/win32/accessibility.h"

#include "platform/win32/annotated_accessible.h"
#include "platform/win32/native.h"

#include <commctrl.h>
#include <oleacc.h>

#include <array>
#include <map>
#include <mutex>
#include <set>
#include <string_view>
#include <vector>

namespace {

// One place for each kind of text, the last kind last.
constexpr std::size_t TextKinds = static_cast<std::size_t>(AccessibleText::GroupDescription) + 1;
using WindowTexts = std::array<std::optional<std::wstring>, TextKinds>;

// The wrapped objects read the texts from whatever thread COM calls them on.
std::mutex& TextsLock() {
    static std::mutex lock;
    return lock;
}

std::map<HWND, WindowTexts>& TextsOfWindows() {
    static std::map<HWND, WindowTexts> texts;
    return texts;
}

std::optional<std::wstring>& Slot(WindowTexts& texts, AccessibleText which) {
    return texts[static_cast<std::size_t>(which)];
}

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

// The parts of a control's description, read in this order.
constexpr std::array DescriptionParts = {
    AccessibleText::GroupName, AccessibleText::GroupDescription, AccessibleText::Description};
// Makes a screen reader pause between the parts.
constexpr std::wstring_view PartSeparator = L". ";

std::optional<std::wstring> Description(const WindowTexts& texts) {
    std::optional<std::wstring> description;
    for (const AccessibleText part : DescriptionParts) {
        const std::optional<std::wstring>& text = texts[static_cast<std::size_t>(part)];
        if (!text)
            continue;
        if (!description)
            description.emplace();
        if (text->empty())
            continue;
        if (!description->empty())
            *description += PartSeparator;
        *description += *text;
    }
    return description;
}

std::optional<std::wstring> TextOf(const WindowTexts& texts, AccessibleText which) {
    return which == AccessibleText::Description ? Description(texts)
                                                : texts[static_cast<std::size_t>(which)];
}

// Annotates the window with its texts and role; an empty text is no text.
void Annotate(IAccPropServices& service, HWND window, const WindowTexts& texts) {
    const std::pair<AccessibleText, MSAAPROPID> properties[] = {
        {AccessibleText::Name, PROPID_ACC_NAME},
        {AccessibleText::Description, PROPID_ACC_DESCRIPTION},
        {AccessibleText::Value, PROPID_ACC_VALUE}};
    const auto client = static_cast<DWORD>(OBJID_CLIENT);
    for (const auto& [which, property] : properties) {
        const std::optional<std::wstring> text = TextOf(texts, which);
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
    IAccessible* annotated = WrappedClientObject(window);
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
        {
            const std::lock_guard<std::mutex> guard(TextsLock());
            TextsOfWindows().erase(window);
        }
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

struct ClassRole {
    const wchar_t* ClassName;
    long Role;
};
constexpr ClassRole ClassRoles[] = {
    {L"Static", ROLE_SYSTEM_STATICTEXT},
    {PROGRESS_CLASSW, ROLE_SYSTEM_PROGRESSBAR},
};

} // namespace

IAccessible* WrappedClientObject(HWND window) {
    IAccessible* standard = nullptr;
    if (FAILED(CreateStdAccessibleObject(window, OBJID_CLIENT, __uuidof(IAccessible),
                                         reinterpret_cast<void**>(&standard))))
        return nullptr;
    IAccessible* annotated = new AnnotatedAccessible(window, standard);
    standard->Release();
    return annotated;
}

std::optional<long> ControlRole(HWND window) {
    wchar_t className[64] = L"";
    GetClassNameW(window, className, 64);
    if (lstrcmpiW(className, L"Button") == 0) {
        switch (GetWindowLongPtrW(window, GWL_STYLE) & BS_TYPEMASK) {
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON:
            return ROLE_SYSTEM_RADIOBUTTON;
        case BS_CHECKBOX:
        case BS_AUTOCHECKBOX:
        case BS_3STATE:
        case BS_AUTO3STATE:
            return ROLE_SYSTEM_CHECKBUTTON;
        case BS_GROUPBOX:
            return ROLE_SYSTEM_GROUPING;
        default:
            return ROLE_SYSTEM_PUSHBUTTON;
        }
    }
    for (const ClassRole& known : ClassRoles)
        if (lstrcmpiW(className, known.ClassName) == 0)
            return known.Role;
    return std::nullopt;
}

void AnswerForAccessibleObject(HWND window) {
    bool added = false;
    {
        const std::lock_guard<std::mutex> guard(TextsLock());
        added = TextsOfWindows().try_emplace(window).second;
    }
    if (!added)
        return;
    if (!SetWindowSubclass(window, AnnotatedWindowProcedure, 0, 0)) {
        const std::lock_guard<std::mutex> guard(TextsLock());
        TextsOfWindows().erase(window);
        return;
    }
    WaitingAnnotations().insert(window);
}

void SetAccessibleText(HWND window, AccessibleText which, const String& text) {
    AnswerForAccessibleObject(window);
    {
        const std::lock_guard<std::mutex> guard(TextsLock());
        const auto place = TextsOfWindows().find(window);
        if (place == TextsOfWindows().end())
            return;
        Slot(place->second, which) = Wide(text);
    }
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
            const std::lock_guard<std::mutex> guard(TextsLock());
            for (const HWND window : annotations)
                if (const auto texts = TextsOfWindows().find(window);
                    texts != TextsOfWindows().end() && IsWindow(window))
                    Annotate(*service, window, texts->second);
        }
        annotations.clear();
    }
    std::vector<WaitingEvent>& waiting = WaitingEvents();
    for (const WaitingEvent& event : waiting)
        if (IsWindow(event.Window))
            NotifyWinEvent(event.Event, event.Window, OBJID_CLIENT, CHILDID_SELF);
    waiting.clear();
}

std::optional<std::wstring> AccessibleTextOf(HWND window, AccessibleText which) {
    const std::lock_guard<std::mutex> guard(TextsLock());
    const auto found = TextsOfWindows().find(window);
    if (found == TextsOfWindows().end())
        return std::nullopt;
    return TextOf(found->second, which);
}
