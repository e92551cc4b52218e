// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/win32/accessible_texts.h"

#include <commctrl.h>
#include <oleacc.h>

#include <array>
#include <map>
#include <mutex>
#include <string_view>

namespace {

// One place for each kind of text, the last kind last.
constexpr std::size_t TextKinds = static_cast<std::size_t>(AccessibleText::GroupDescription) + 1;
using WindowTexts = std::array<std::optional<std::wstring>, TextKinds>;

// The wrapped objects read the texts from whatever thread COM calls them on.
std::mutex& TextsLock() {
    static std::mutex lock;
    return lock;
}

// To be used only with TextsLock held, as must be any reference into the map.
std::map<HWND, WindowTexts>& TextsOfWindows() {
    static std::map<HWND, WindowTexts> texts;
    return texts;
}

// The parts of a control's description, read in this order.
constexpr std::array DescriptionParts = {
    AccessibleText::GroupName, AccessibleText::GroupDescription, AccessibleText::Description};
// Makes a screen reader pause between the parts.
constexpr std::wstring_view PartSeparator = L". ";

// No value if no part was ever stored, an empty text if the stored ones are all empty. A group
// "Size" with an empty description around a control described as "Large" gives "Size. Large".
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
        // Only between two texts, so an empty part leaves no stray separator.
        if (!description->empty())
            *description += PartSeparator;
        *description += *text;
    }
    return description;
}

struct ClassRole {
    const wchar_t* ClassName;
    long Role;
};
// The classes whose name alone settles the role; a Button's depends on its style too.
constexpr ClassRole ClassRoles[] = {
    {L"Static", ROLE_SYSTEM_STATICTEXT},
    {PROGRESS_CLASSW, ROLE_SYSTEM_PROGRESSBAR},
};

} // namespace

bool KeepAccessibleTexts(HWND window) {
    const std::lock_guard<std::mutex> guard(TextsLock());
    // Texts already kept stay untouched. The answer is true only for a new window, by which
    // AnswerForAccessibleObject subclasses each window just once.
    return TextsOfWindows().try_emplace(window).second;
}

// Has to happen when the window is destroyed: Windows may give its handle to a later window, which
// would otherwise start with these texts. Does nothing for a window without any.
void ForgetAccessibleTexts(HWND window) {
    const std::lock_guard<std::mutex> guard(TextsLock());
    TextsOfWindows().erase(window);
}

bool StoreAccessibleText(HWND window, AccessibleText which, std::wstring text) {
    const std::lock_guard<std::mutex> guard(TextsLock());
    const auto place = TextsOfWindows().find(window);
    // No entry is made here, so a text for a window already forgotten is dropped rather than kept
    // with nothing to erase it.
    if (place == TextsOfWindows().end())
        return false;
    place->second[static_cast<std::size_t>(which)] = std::move(text);
    return true;
}

// Hands out a copy, made under the lock, so the caller can use it while another thread stores a
// new text.
std::optional<std::wstring> AccessibleTextOf(HWND window, AccessibleText which) {
    const std::lock_guard<std::mutex> guard(TextsLock());
    const auto found = TextsOfWindows().find(window);
    if (found == TextsOfWindows().end())
        return std::nullopt;
    const WindowTexts& texts = found->second;
    return which == AccessibleText::Description ? Description(texts)
                                                : texts[static_cast<std::size_t>(which)];
}

std::optional<long> ControlRole(HWND window) {
    // Stays empty if the window is gone, which then matches no class and gives no role.
    wchar_t className[64] = L"";
    GetClassNameW(window, className, 64);
    if (lstrcmpiW(className, L"Button") == 0) {
        // The button types are numbers, not separate flags, so the masked value is compared whole:
        // a group box is 7, which shares bits with a check box, 2.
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
        // Every other type, such as default and owner-drawn buttons.
        default:
            return ROLE_SYSTEM_PUSHBUTTON;
        }
    }
    for (const ClassRole& known : ClassRoles)
        if (lstrcmpiW(className, known.ClassName) == 0)
            return known.Role;
    return std::nullopt;
}
