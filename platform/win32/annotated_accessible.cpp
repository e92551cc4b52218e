// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/win32/annotated_accessible.h"

#include <commctrl.h>

#include <optional>
#include <vector>

namespace {

// Wraps the system's standard accessible object of a window's client area and answers some
// questions itself. OfWindow makes the standard object and puts the wrapper round it; the getters
// first ask what the program or the control's class has to say and fall back to the standard
// object. The children are the window's own child windows, listed anew on each call, and each is
// handed out as another wrapper; only a window without any leaves them to the standard object. The
// enumeration position is kept in the object, so Next, Skip and Reset depend on the calls before
// them.
bool IsSelf(const VARIANT& child) {
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// The type information of IAccessible, from the system's own type library,
// by which the object's IDispatch calls its own methods; null where the
// library is not registered, and then the object claims no IDispatch.
ITypeInfo* AccessibleTypeInfo() {
    // Looked up once, on the first call, and the result is kept, a failure too. The reference is
    // held for as long as the program runs, so callers that hand the pointer out must add one of
    // their own.
    static ITypeInfo* const info = []() -> ITypeInfo* {
        ITypeLib* library = nullptr;
        if (FAILED(LoadRegTypeLib(LIBID_Accessibility, 1, 1, LOCALE_NEUTRAL, &library)))
            return nullptr;
        ITypeInfo* found = nullptr;
        if (FAILED(library->GetTypeInfoOfGuid(__uuidof(IAccessible), &found)))
            found = nullptr;
        library->Release();
        return found;
    }();
    return info;
}

// Where the system's object knows the control only as a window.
bool IsPlainClient(IAccessible* standard, const VARIANT& child) {
    // A role may also come as a string, which VariantClear frees; only the numeric client role
    // counts as plain.
    VARIANT role;
    VariantInit(&role);
    const bool plain = standard->get_accRole(child, &role) == S_OK && role.vt == VT_I4 &&
                       role.lVal == ROLE_SYSTEM_CLIENT;
    VariantClear(&role);
    return plain;
}

// The window's child windows, in the order Windows keeps them.
std::vector<HWND> ChildWindows(HWND window) {
    std::vector<HWND> children;
    // Only direct children are listed, hidden ones included. The list is a snapshot: windows made,
    // destroyed or reordered later change what an index means in the next call.
    for (HWND child = ::GetWindow(window, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    return children;
}

// A child window as it answers a screen reader itself, with the name and
// role its own object gives; the standard object of the parent knows it only
// as a window. IAccessible is an IDispatch.
IDispatch* ChildObject(HWND child) {
    return AnnotatedAccessible::OfWindow(child);
}

} // namespace

// The object returned has a count of one, which belongs to the caller.
IAccessible* AnnotatedAccessible::OfWindow(HWND window) {
    IAccessible* standard = nullptr;
    if (FAILED(CreateStdAccessibleObject(window, OBJID_CLIENT, __uuidof(IAccessible),
                                         reinterpret_cast<void**>(&standard))))
        return nullptr;
    IAccessible* annotated = new AnnotatedAccessible(window, standard);
    // The wrapper has taken its own reference by now, so the one from the creation is given back;
    // from here the standard object lives as long as the wrapper.
    standard->Release();
    return annotated;
}

AnnotatedAccessible::AnnotatedAccessible(HWND window, IAccessible* standard)
    : window_(window), standard_(standard) {
    standard_->AddRef();
    // The standard object need not be an enumerator. Then children_ stays null, and each use of it
    // has to check.
    standard_->QueryInterface(__uuidof(IEnumVARIANT), reinterpret_cast<void**>(&children_));
}

AnnotatedAccessible::~AnnotatedAccessible() {
    if (children_)
        children_->Release();
    standard_->Release();
}

HRESULT AnnotatedAccessible::QueryInterface(REFIID id, void** object) {
    if (!object)
        return E_POINTER;
    *object = nullptr;
    // IUnknown and IAccessible give the same pointer, since COM tells objects apart by their
    // IUnknown and this class inherits it by three paths. IEnumVARIANT is claimed only where there
    // is something to enumerate. A refused IDispatch gets its own branch below, or the request
    // would reach the standard object and return its IDispatch, which knows nothing of the
    // program's texts. The global GetWindow needs its colons, as the method of that name hides it.
    if (id == __uuidof(IUnknown) || id == __uuidof(IAccessible) ||
        (id == __uuidof(IDispatch) && AccessibleTypeInfo()))
        *object = static_cast<IAccessible*>(this);
    else if (id == __uuidof(IOleWindow))
        *object = static_cast<IOleWindow*>(this);
    else if (id == __uuidof(IEnumVARIANT) && (children_ || ::GetWindow(window_, GW_CHILD)))
        *object = static_cast<IEnumVARIANT*>(this);
    else if (id == __uuidof(IDispatch))
        return E_NOINTERFACE;
    else
        // The standard object's other interfaces (IServiceProvider, the way
        // to IAccIdentity, among them) are passed on as they are: what they
        // tell is the system's, not the program's.
        return standard_->QueryInterface(id, object);
    AddRef();
    return S_OK;
}

ULONG AnnotatedAccessible::AddRef() {
    return static_cast<ULONG>(InterlockedIncrement(&references_));
}

ULONG AnnotatedAccessible::Release() {
    // The count is taken into a local because the members are gone after the delete.
    const LONG left = InterlockedDecrement(&references_);
    if (left == 0)
        delete this;
    return static_cast<ULONG>(left);
}

// IDispatch calls this object's own methods by IAccessible's type information.
HRESULT AnnotatedAccessible::GetTypeInfoCount(UINT* count) {
    if (!count)
        return E_POINTER;
    *count = AccessibleTypeInfo() ? 1 : 0;
    return S_OK;
}
// Only index 0 exists. The pointer is the shared one of AccessibleTypeInfo, hence the added
// reference, which the caller releases.
HRESULT AnnotatedAccessible::GetTypeInfo(UINT index, LCID, ITypeInfo** info) {
    if (!info)
        return E_POINTER;
    *info = nullptr;
    ITypeInfo* accessible = AccessibleTypeInfo();
    if (index != 0 || !accessible)
        return DISP_E_BADINDEX;
    accessible->AddRef();
    *info = accessible;
    return S_OK;
}
HRESULT AnnotatedAccessible::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
    ITypeInfo* accessible = AccessibleTypeInfo();
    return accessible ? DispGetIDsOfNames(accessible, names, count, ids) : E_NOTIMPL;
}
// The type information describes IAccessible's method table, so the object is passed as exactly
// that base. The calls go through the virtual methods and thus reach the overrides here, texts and
// role included.
HRESULT AnnotatedAccessible::Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* parameters,
                                    VARIANT* result, EXCEPINFO* exception, UINT* badArgument) {
    ITypeInfo* accessible = AccessibleTypeInfo();
    return accessible ? DispInvoke(static_cast<IAccessible*>(this), accessible, id, flags,
                                   parameters, result, exception, badArgument)
                      : E_NOTIMPL;
}

// Answers for the three text getters. The member pointer names the getter to call on the standard
// object when the program gave no text or the question is about a numbered child. With "Save"
// given as the name, CHILDID_SELF yields a new four-character BSTR, while child 3 goes to the
// standard object.
HRESULT AnnotatedAccessible::Text(VARIANT child, BSTR* text, AccessibleText which,
                                  HRESULT (STDMETHODCALLTYPE IAccessible::*standard)(VARIANT,
                                                                                     BSTR*)) {
    if (!text)
        return E_POINTER;
    const std::optional<std::wstring> given =
        IsSelf(child) ? AccessibleTextOf(window_, which) : std::nullopt;
    // No value and an empty value differ: the first leaves the answer to the system, the second
    // suppresses the system's text.
    if (!given)
        return (standard_->*standard)(child, text);
    // An empty text is no text, as the standard objects report it.
    if (given->empty()) {
        *text = nullptr;
        return S_FALSE;
    }
    *text = SysAllocStringLen(given->data(), static_cast<UINT>(given->size()));
    // The empty text is dealt with above, so null here can only mean that the allocation failed.
    // The caller frees the string.
    return *text ? S_OK : E_OUTOFMEMORY;
}

HRESULT AnnotatedAccessible::get_accName(VARIANT child, BSTR* name) {
    return Text(child, name, AccessibleText::Name, &IAccessible::get_accName);
}
HRESULT AnnotatedAccessible::get_accDescription(VARIANT child, BSTR* description) {
    return Text(child, description, AccessibleText::Description, &IAccessible::get_accDescription);
}
HRESULT AnnotatedAccessible::get_accValue(VARIANT child, BSTR* value) {
    return Text(child, value, AccessibleText::Value, &IAccessible::get_accValue);
}

// The rest is the standard object's.
HRESULT AnnotatedAccessible::get_accParent(IDispatch** parent) {
    return standard_->get_accParent(parent);
}
// Must count the same windows that get_accChild and Next hand out, so all of them use
// ChildWindows.
HRESULT AnnotatedAccessible::get_accChildCount(long* count) {
    const std::vector<HWND> children = ChildWindows(window_);
    if (children.empty() || !count)
        return standard_->get_accChildCount(count);
    *count = static_cast<long>(children.size());
    return S_OK;
}
HRESULT AnnotatedAccessible::get_accChild(VARIANT child, IDispatch** object) {
    const std::vector<HWND> children = ChildWindows(window_);
    // Child numbers start at 1, as 0 is the object itself. With three child windows, 1 to 3 become
    // indexes 0 to 2, and 0 or 4 goes to the standard object.
    if (children.empty() || !object || child.vt != VT_I4 || child.lVal < 1 ||
        child.lVal > static_cast<long>(children.size()))
        return standard_->get_accChild(child, object);
    *object = ChildObject(children[static_cast<std::size_t>(child.lVal - 1)]);
    // Each call makes a new object that the caller releases, so two calls for one child give
    // different pointers.
    return *object ? S_OK : E_FAIL;
}
HRESULT AnnotatedAccessible::get_accRole(VARIANT child, VARIANT* role) {
    const std::optional<long> control = IsSelf(child) ? ControlRole(window_) : std::nullopt;
    // The control's role replaces only the bare client role; where the standard object already
    // knows something more exact, its answer stands.
    if (!control || !role || !IsPlainClient(standard_, child))
        return standard_->get_accRole(child, role);
    VariantInit(role);
    role->vt = VT_I4;
    role->lVal = *control;
    return S_OK;
}
HRESULT AnnotatedAccessible::get_accState(VARIANT child, VARIANT* state) {
    const HRESULT result = standard_->get_accState(child, state);
    // A chosen option or ticked box says so, as on Windows.
    const long role =
        IsSelf(child) ? ControlRole(window_).value_or(ROLE_SYSTEM_CLIENT) : ROLE_SYSTEM_CLIENT;
    // The role is checked before the message is sent, because BM_GETCHECK has its meaning only for
    // buttons. The flag is added to the standard state, not put in its place, and a box in the
    // indeterminate state does not get it.
    if (result == S_OK && state->vt == VT_I4 &&
        (role == ROLE_SYSTEM_RADIOBUTTON || role == ROLE_SYSTEM_CHECKBUTTON) &&
        SendMessageW(window_, BM_GETCHECK, 0, 0) == BST_CHECKED)
        state->lVal |= STATE_SYSTEM_CHECKED;
    return result;
}
HRESULT AnnotatedAccessible::get_accHelp(VARIANT child, BSTR* help) {
    return standard_->get_accHelp(child, help);
}
HRESULT AnnotatedAccessible::get_accHelpTopic(BSTR* file, VARIANT child, long* topic) {
    return standard_->get_accHelpTopic(file, child, topic);
}
HRESULT AnnotatedAccessible::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) {
    return standard_->get_accKeyboardShortcut(child, shortcut);
}
HRESULT AnnotatedAccessible::get_accFocus(VARIANT* child) {
    return standard_->get_accFocus(child);
}
HRESULT AnnotatedAccessible::get_accSelection(VARIANT* children) {
    return standard_->get_accSelection(children);
}
HRESULT AnnotatedAccessible::get_accDefaultAction(VARIANT child, BSTR* action) {
    return standard_->get_accDefaultAction(child, action);
}
HRESULT AnnotatedAccessible::accSelect(long flags, VARIANT child) {
    return standard_->accSelect(flags, child);
}
HRESULT AnnotatedAccessible::accLocation(long* left, long* top, long* width, long* height,
                                         VARIANT child) {
    return standard_->accLocation(left, top, width, height, child);
}
HRESULT AnnotatedAccessible::accNavigate(long direction, VARIANT start, VARIANT* end) {
    return standard_->accNavigate(direction, start, end);
}
HRESULT AnnotatedAccessible::accHitTest(long left, long top, VARIANT* child) {
    return standard_->accHitTest(left, top, child);
}
HRESULT AnnotatedAccessible::accDoDefaultAction(VARIANT child) {
    return standard_->accDoDefaultAction(child);
}
HRESULT AnnotatedAccessible::put_accName(VARIANT child, BSTR name) {
    return standard_->put_accName(child, name);
}
HRESULT AnnotatedAccessible::put_accValue(VARIANT child, BSTR value) {
    return standard_->put_accValue(child, value);
}

HRESULT AnnotatedAccessible::GetWindow(HWND* window) {
    if (!window)
        return E_POINTER;
    *window = window_;
    return S_OK;
}
HRESULT AnnotatedAccessible::ContextSensitiveHelp(BOOL) {
    return E_NOTIMPL;
}

// Gives up to count children from nextChild_ on. With three windows and nextChild_ at 2, a request
// for two gives one object, sets fetched to 1 and returns S_FALSE.
HRESULT AnnotatedAccessible::Next(ULONG count, VARIANT* children, ULONG* fetched) {
    const std::vector<HWND> windows = ChildWindows(window_);
    if (windows.empty())
        return children_ ? children_->Next(count, children, fetched) : S_FALSE;
    if (!children)
        return E_POINTER;
    ULONG given = 0;
    for (; given < count && nextChild_ < windows.size(); ++given, ++nextChild_) {
        VariantInit(&children[given]);
        children[given].vt = VT_DISPATCH;
        children[given].pdispVal = ChildObject(windows[nextChild_]);
        if (!children[given].pdispVal) {
            // The caller gets nothing on failure, so the objects already made for this call are
            // released here.
            for (ULONG made = 0; made < given; ++made)
                VariantClear(&children[made]);
            return E_FAIL;
        }
    }
    if (fetched)
        *fetched = given;
    return given == count ? S_OK : S_FALSE;
}
HRESULT AnnotatedAccessible::Skip(ULONG count) {
    const std::size_t windows = ChildWindows(window_).size();
    if (windows == 0)
        return children_ ? children_->Skip(count) : S_FALSE;
    // The position stops at the end of the list. With three windows and the position at 1,
    // skipping 2 gives 3 and S_OK; skipping 5 gives 6, cut back to 3, and S_FALSE.
    nextChild_ += count;
    if (nextChild_ <= windows)
        return S_OK;
    nextChild_ = static_cast<ULONG>(windows);
    return S_FALSE;
}
HRESULT AnnotatedAccessible::Reset() {
    // Both positions go back, since child windows may appear or vanish between calls and so change
    // which enumeration answers.
    nextChild_ = 0;
    return children_ ? children_->Reset() : S_OK;
}
HRESULT AnnotatedAccessible::Clone(IEnumVARIANT** copy) {
    if (!copy)
        return E_POINTER;
    // The copy is a full object with its own count of one, which goes to the caller, and its own
    // nextChild_, which moves apart from this one's afterwards.
    auto* clone = new AnnotatedAccessible(window_, standard_);
    clone->nextChild_ = nextChild_;
    *copy = static_cast<IEnumVARIANT*>(clone);
    return S_OK;
}
