// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reads, from a process of its own as a screen reader does, what the window
// of the given title tells assistive technology: one line for the window and
// one for each of its controls, in the window's order, with the fields
// separated by tabs: role, name, description, value, and the states that
// matter here (focused, checked, unavailable). Then the same for each child
// that the window's object gives when walked down, as a screen reader that
// walks objects reaches them, each line led by "child".
// Usage: accessible_objects <window title>; exit code 1 when there is no
// such window or it gives no object.

#include <windows.h>

#include <oleacc.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string Utf8(const std::wstring& text) {
    if (text.empty())
        return {};
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), length,
                        nullptr, nullptr);
    return utf8;
}

VARIANT Self() {
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    return self;
}

using TextGetter = HRESULT (STDMETHODCALLTYPE IAccessible::*)(VARIANT, BSTR*);

std::string Text(IAccessible* object, TextGetter getter) {
    BSTR text = nullptr;
    if ((object->*getter)(Self(), &text) != S_OK || !text)
        return {};
    const std::wstring wide(text, SysStringLen(text));
    SysFreeString(text);
    return Utf8(wide);
}

struct RoleName {
    long Role;
    const char* Name;
};
constexpr RoleName RoleNames[] = {
    {ROLE_SYSTEM_CLIENT, "client"},
    {ROLE_SYSTEM_WINDOW, "window"},
    {ROLE_SYSTEM_RADIOBUTTON, "radio button"},
    {ROLE_SYSTEM_PUSHBUTTON, "push button"},
    {ROLE_SYSTEM_STATICTEXT, "text"},
    {ROLE_SYSTEM_PROGRESSBAR, "progress bar"},
    {ROLE_SYSTEM_DIALOG, "dialog"},
};

std::string Role(IAccessible* object) {
    VARIANT role;
    VariantInit(&role);
    if (object->get_accRole(Self(), &role) != S_OK)
        return "no role";
    std::string name = "role " + std::to_string(role.vt == VT_I4 ? role.lVal : -1);
    for (const RoleName& known : RoleNames)
        if (role.vt == VT_I4 && role.lVal == known.Role)
            name = known.Name;
    VariantClear(&role);
    return name;
}

struct StateName {
    long State;
    const char* Name;
};
constexpr StateName StateNames[] = {
    {STATE_SYSTEM_FOCUSED, "focused"},
    {STATE_SYSTEM_CHECKED, "checked"},
    {STATE_SYSTEM_UNAVAILABLE, "unavailable"},
};

std::string States(IAccessible* object) {
    VARIANT state;
    VariantInit(&state);
    std::string names;
    if (object->get_accState(Self(), &state) == S_OK && state.vt == VT_I4)
        for (const StateName& known : StateNames)
            if (state.lVal & known.State)
                names += names.empty() ? known.Name : std::string(" ") + known.Name;
    VariantClear(&state);
    return names;
}

// A script's screen reader calls the object through IDispatch: where the
// object claims it, the name read that way must be the one read directly.
// False, said on standard error, when they differ.
bool DispatchAgrees(IAccessible* object) {
    IDispatch* dispatch = nullptr;
    if (object->QueryInterface(__uuidof(IDispatch), reinterpret_cast<void**>(&dispatch)) != S_OK)
        return true;
    wchar_t property[] = L"accName";
    LPOLESTR names[] = {property};
    DISPID id = 0;
    VARIANT argument = Self();
    DISPPARAMS parameters = {&argument, nullptr, 1, 0};
    VARIANT result;
    VariantInit(&result);
    const HRESULT found = dispatch->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id);
    const HRESULT read =
        SUCCEEDED(found) ? dispatch->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET,
                                            &parameters, &result, nullptr, nullptr)
                         : found;
    dispatch->Release();
    std::string name;
    if (result.vt == VT_BSTR && result.bstrVal)
        name = Utf8(std::wstring(result.bstrVal, SysStringLen(result.bstrVal)));
    VariantClear(&result);
    const std::string direct = Text(object, &IAccessible::get_accName);
    if (FAILED(read) || name != direct) {
        std::fprintf(stderr, "IDispatch reads the name '%s' (0x%08lx), the object '%s'\n",
                     name.c_str(), static_cast<unsigned long>(read), direct.c_str());
        return false;
    }
    return true;
}

void PrintObject(IAccessible* object, const char* lead) {
    std::printf("%s%s\t%s\t%s\t%s\t%s\n", lead, Role(object).c_str(),
                Text(object, &IAccessible::get_accName).c_str(),
                Text(object, &IAccessible::get_accDescription).c_str(),
                Text(object, &IAccessible::get_accValue).c_str(), States(object).c_str());
}

IAccessible* ClientObject(HWND window) {
    IAccessible* object = nullptr;
    const HRESULT found =
        AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                   reinterpret_cast<void**>(&object));
    if (FAILED(found) || !object) {
        std::fprintf(stderr, "no object for window %p: error 0x%08lx\n", static_cast<void*>(window),
                     static_cast<unsigned long>(found));
        return nullptr;
    }
    return object;
}

// One line for the client object of the window; false when it has none.
bool Describe(HWND window) {
    IAccessible* object = ClientObject(window);
    if (!object)
        return false;
    PrintObject(object, "");
    const bool agrees = DispatchAgrees(object);
    object->Release();
    return agrees;
}

// One line for each child the window's object gives, walked down from it as
// AccessibleChildren does; false when it gives one that is no object.
bool DescribeChildren(HWND window) {
    IAccessible* parent = ClientObject(window);
    if (!parent)
        return false;
    long count = 0;
    parent->get_accChildCount(&count);
    std::vector<VARIANT> children(static_cast<std::size_t>(count > 0 ? count : 0));
    long obtained = 0;
    const HRESULT walked = count > 0 ? AccessibleChildren(parent, 0, count, children.data(), &obtained)
                                     : S_OK;
    bool described = SUCCEEDED(walked);
    if (FAILED(walked))
        std::fprintf(stderr, "the window's children could not be walked: error 0x%08lx\n",
                     static_cast<unsigned long>(walked));
    for (long index = 0; index < obtained; ++index) {
        VARIANT& child = children[static_cast<std::size_t>(index)];
        IAccessible* object = nullptr;
        if (child.vt == VT_DISPATCH && child.pdispVal)
            child.pdispVal->QueryInterface(__uuidof(IAccessible), reinterpret_cast<void**>(&object));
        if (object) {
            PrintObject(object, "child\t");
            object->Release();
        } else {
            std::fprintf(stderr, "child %ld is no object (variant type %d)\n", index + 1, child.vt);
            described = false;
        }
        VariantClear(&child);
    }
    parent->Release();
    return described;
}

BOOL CALLBACK CollectChild(HWND child, LPARAM children) {
    reinterpret_cast<std::vector<HWND>*>(children)->push_back(child);
    return TRUE;
}

} // namespace

int main() {
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (count != 2) {
        std::fputs("usage: accessible_objects <window title>\n", stderr);
        return 2;
    }
    const HWND window = FindWindowW(nullptr, arguments[1]);
    LocalFree(arguments);
    if (!window) {
        std::fputs("no such window\n", stderr);
        return 1;
    }
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    bool described = Describe(window);
    std::vector<HWND> children;
    EnumChildWindows(window, CollectChild, reinterpret_cast<LPARAM>(&children));
    for (const HWND child : children)
        described = Describe(child) && described;
    described = DescribeChildren(window) && described;
    CoUninitialize();
    return described ? 0 : 1;
}
