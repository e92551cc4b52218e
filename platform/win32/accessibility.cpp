// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/win32/accessibility.h"

#include "platform/win32/annotated_accessible.h"
#include "platform/win32/native.h"

#include <commctrl.h>
#include <oleacc.h>

#include <array>
#include <map>
#include <string_view>
#include <vector>

namespace {

// One place for each kind of text, the last kind last.
constexpr std::size_t TextKinds = static_cast<std::size_t>(AccessibleText::GroupDescription) + 1;
using WindowTexts = std::array<std::optional<std::wstring>, TextKinds>;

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

// COM carries the object to the screen reader's process (LresultFromObject
// marshals it); the first request starts COM on the window's thread, so that
// a program nobody reads pays nothing for it.
bool StartCom() {
    static const bool started = [] {
        const HRESULT result = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        return SUCCEEDED(result) || result == RPC_E_CHANGED_MODE;
    }();
    return started;
}

LRESULT AnswerObjectRequest(HWND window, WPARAM flags) {
    if (!StartCom())
        return 0;
    IAccessible* standard = nullptr;
    if (FAILED(CreateStdAccessibleObject(window, OBJID_CLIENT, __uuidof(IAccessible),
                                         reinterpret_cast<void**>(&standard))))
        return 0;
    IAccessible* annotated = new AnnotatedAccessible(window, standard);
    standard->Release();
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
        TextsOfWindows().erase(window);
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

} // namespace

void AnswerForAccessibleObject(HWND window) {
    const auto [place, added] = TextsOfWindows().try_emplace(window);
    if (added && !SetWindowSubclass(window, AnnotatedWindowProcedure, 0, 0))
        TextsOfWindows().erase(place);
}

void SetAccessibleText(HWND window, AccessibleText which, const String& text) {
    AnswerForAccessibleObject(window);
    const auto place = TextsOfWindows().find(window);
    if (place == TextsOfWindows().end())
        return;
    Slot(place->second, which) = Wide(text);
    if (which != AccessibleText::GroupName && which != AccessibleText::GroupDescription)
        WaitingEvents().push_back({window, ChangeEvent(which)});
}

void AnnounceAccessibleDescription(HWND window) {
    WaitingEvents().push_back({window, EVENT_OBJECT_DESCRIPTIONCHANGE});
}

void ApplyAccessibleTexts() {
    std::vector<WaitingEvent>& waiting = WaitingEvents();
    for (const WaitingEvent& event : waiting)
        if (IsWindow(event.Window))
            NotifyWinEvent(event.Event, event.Window, OBJID_CLIENT, CHILDID_SELF);
    waiting.clear();
}

std::optional<std::wstring> AccessibleTextOf(HWND window, AccessibleText which) {
    const auto found = TextsOfWindows().find(window);
    if (found == TextsOfWindows().end())
        return std::nullopt;
    if (which == AccessibleText::Description)
        return Description(found->second);
    return Slot(found->second, which);
}
