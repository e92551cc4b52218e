// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/form.h"

#include "platform/application.h"
#include "platform/canvas.h"
#include "platform/control.h"
#include "platform/event_dispatch.h"
#include "platform/exception.h"
#include "platform/font_family.h"
#include "platform/placement.h"
#include "platform/win32/accessibility.h"
#include "platform/win32/native.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr wchar_t FormClassName[] = L"TForm";
// A fixed border has no sizing frame; the maximise box stays.
constexpr DWORD SizeableStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
constexpr DWORD SingleStyle = SizeableStyle & ~WS_THICKFRAME;

TForm* FormOf(HWND window) {
    return reinterpret_cast<TForm*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

void FillBackground(HWND window, HDC dc, const TForm::Native& native) {
    RECT client;
    GetClientRect(window, &client);
    FillRect(dc, &client, native.background);
}

void Paint(HWND window, TForm& form) {
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(window, &paint);
    // Windows has erased the background with the window colour already.
    TCanvas::Native& canvas = form.Canvas()->NativeData();
    const int saved = SaveDC(dc);
    ScaleDrawing(dc);
    canvas.dc = dc;
    const std::optional<String> failure = RunHandler(form.OnPaint, &form);
    canvas.dc = nullptr;
    RestoreDC(dc, saved);
    EndPaint(window, &paint);
    // An error box opened inside a paint would paint over itself, so it waits.
    if (failure) {
        form.NativeData().paintFailure = failure;
        PostMessageW(window, WM_SHOWPAINTFAILURE, 0, 0);
    }
}

// Where the focus goes when the window becomes active: back to the control
// that had it, or else to the first control Tab reaches.
void RestoreFocus(HWND window, TForm::Native& native) {
    HWND focus = native.focus;
    if (!focus || !IsWindow(focus) || !IsWindowVisible(focus) || !IsWindowEnabled(focus))
        focus = GetNextDlgTabItem(window, nullptr, FALSE);
    SetFocus(focus ? focus : window);
}

LRESULT CALLBACK FormProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
    }
    TForm* form = FormOf(window);
    if (!form)
        return DefWindowProcW(window, message, wParam, lParam);
    TForm::Native& native = form->NativeData();

    switch (message) {
    case WM_ERASEBKGND:
        FillBackground(window, reinterpret_cast<HDC>(wParam), native);
        return 1;
    case WM_PRINTCLIENT:
        FillBackground(window, reinterpret_cast<HDC>(wParam), native);
        return 0;
    case WM_PAINT:
        Paint(window, *form);
        return 0;
    case WM_SHOWPAINTFAILURE:
        if (native.paintFailure) {
            const String failure = *native.paintFailure;
            native.paintFailure.reset();
            ShowPaintFailure(failure);
        }
        return 0;
    case WM_COMMAND:
        if (lParam) {
            const HWND source = reinterpret_cast<HWND>(lParam);
            auto* control = reinterpret_cast<TControl*>(GetWindowLongPtrW(source, GWLP_USERDATA));
            if (control && GetParent(source) == window && control->NativeData().OnCommand)
                control->NativeData().OnCommand(HIWORD(wParam));
        }
        return 0;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: {
        const HDC dc = reinterpret_cast<HDC>(wParam);
        SetTextColor(dc, NativeColor(clWindowText));
        SetBkColor(dc, NativeColor(form->Color()));
        return reinterpret_cast<LRESULT>(native.background);
    }
    case WM_FORMKEYDOWN:
        if (form->OnKeyDown)
            Dispatch([form, key = ReportedKey(static_cast<unsigned>(wParam))](
                         TObject* sender) { form->OnKeyDown(sender, key); },
                     form);
        return 0;
    case WM_FORMKEYPRESS: {
        const std::optional<char32_t> typed = native.typed.Take(static_cast<wchar_t>(wParam));
        if (!form->OnKeyPress || !typed || !IsTypedCharacter(*typed))
            return 0;
        char32_t key = *typed;
        Dispatch([form, &key](TObject* sender) { form->OnKeyPress(sender, key); }, form);
        return key == U'\0';
    }
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            const HWND focus = GetFocus();
            native.focus = IsChild(window, focus) ? focus : nullptr;
        } else {
            RestoreFocus(window, native);
        }
        return 0;
    case WM_DESTROY:
        if (Application->MainForm() == form)
            PostQuitMessage(0);
        return 0;
    case WM_NCDESTROY:
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        native.handle = nullptr;
        break;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void RegisterFormClass() {
    static const bool registered = [] {
        WNDCLASSEXW windowClass = {};
        windowClass.cbSize = sizeof(windowClass);
        windowClass.style = CS_HREDRAW | CS_VREDRAW;
        windowClass.lpfnWndProc = FormProcedure;
        windowClass.hInstance = NativeInstance();
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.lpszClassName = FormClassName;
        return RegisterClassExW(&windowClass) != 0;
    }();
    if (!registered)
        throw Exception("The window class could not be registered.");
}

int CALLBACK NoteFamily(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}

bool HasFamily(const std::wstring& family) {
    LOGFONTW font = {};
    font.lfCharSet = DEFAULT_CHARSET;
    family.copy(font.lfFaceName, LF_FACESIZE - 1);
    bool found = false;
    const HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(screen, &font, NoteFamily, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    return found;
}

} // namespace

TForm::TForm(TComponent* owner)
    : TComponent(owner), native_(std::make_unique<Native>()), canvas_(std::make_unique<TCanvas>()) {
    RegisterFormClass();
    native_->handle = CreateWindowExW(WS_EX_CONTROLPARENT, FormClassName, L"", SizeableStyle,
                                      CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                      nullptr, nullptr, NativeInstance(), this);
    if (!native_->handle)
        throw Exception("The window could not be created.");
    SetColor(color_);
}

TForm::~TForm() {
    DestroyComponents();
    if (native_->handle)
        DestroyWindow(native_->handle);
    for (HGDIOBJ object :
         {static_cast<HGDIOBJ>(native_->font), static_cast<HGDIOBJ>(native_->ownedBackground)})
        if (object)
            DeleteObject(object);
    for (HICON icon : {native_->bigIcon, native_->smallIcon})
        if (icon)
            DestroyIcon(icon);
}

String TForm::Caption() const {
    const int length = GetWindowTextLengthW(native_->handle);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(native_->handle, text.data(), length + 1);
    return Narrow(text.data(), copied);
}
void TForm::SetCaption(const String& caption) {
    SetWindowTextW(native_->handle, Wide(caption).c_str());
}

int TForm::ClientWidth() const {
    RECT client;
    GetClientRect(native_->handle, &client);
    return Unscaled(client.right);
}
int TForm::ClientHeight() const {
    RECT client;
    GetClientRect(native_->handle, &client);
    return Unscaled(client.bottom);
}
void TForm::SetClientSize(int width, int height) {
    native_->clientWidth = width;
    native_->clientHeight = height;
    RECT frame = {0, 0, Scaled(width), Scaled(height)};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(native_->handle, GWL_STYLE)),
                       FALSE, static_cast<DWORD>(GetWindowLongPtrW(native_->handle, GWL_EXSTYLE)));
    SetWindowPos(native_->handle, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm::SetDesignedPlace(int left, int top) {
    SetWindowPos(native_->handle, nullptr, Scaled(left), Scaled(top), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
void TForm::SetPosition(TPosition position) {
    position_ = position;
}

void TForm::SetBorderStyle(TFormBorderStyle style) {
    SetWindowLongPtrW(native_->handle, GWL_STYLE, style == bsSingle ? SingleStyle : SizeableStyle);
    SetWindowPos(native_->handle, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    // A new frame keeps the outer size; the client area must keep its own.
    if (native_->clientWidth > 0)
        SetClientSize(native_->clientWidth, native_->clientHeight);
}

void TForm::SetColor(TColor color) {
    color_ = color;
    if (native_->ownedBackground)
        DeleteObject(native_->ownedBackground);
    native_->ownedBackground = nullptr;
    if (color & clSystemColor) {
        native_->background =
            GetSysColorBrush(color == clWindowText ? COLOR_WINDOWTEXT : COLOR_BTNFACE);
    } else {
        native_->ownedBackground = CreateSolidBrush(NativeColor(color));
        native_->background = native_->ownedBackground;
    }
    InvalidateRect(native_->handle, nullptr, TRUE);
}

void TForm::SetFont(std::span<const char* const> families, int height, const String& sample,
                    int sampleWidth) {
    const char* family = FirstInstalledFamily(
        families, [](const char* candidate) { return HasFamily(Wide(candidate)); });
    // No family named: the font mapper's sans-serif face.
    const std::wstring face = family ? Wide(family) : std::wstring();
    const DWORD pitchAndFamily = family ? DEFAULT_PITCH | FF_DONTCARE : VARIABLE_PITCH | FF_SWISS;
    const auto makeFont = [&face, pitchAndFamily](int size) {
        return CreateFontW(size < 0 ? -Scaled(-size) : Scaled(size), 0, 0, 0, FW_NORMAL, FALSE,
                           FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                           DEFAULT_QUALITY, pitchAndFamily, face.c_str());
    };
    const std::wstring sampleText = Wide(sample);
    const HDC screen = GetDC(nullptr);
    const int fitting = FittingFontHeight(height, sampleWidth, [&](int size) {
        const HFONT trial = makeFont(size);
        const HGDIOBJ previous = SelectObject(screen, trial);
        SIZE extent = {};
        GetTextExtentPoint32W(screen, sampleText.c_str(), static_cast<int>(sampleText.size()),
                              &extent);
        SelectObject(screen, previous);
        DeleteObject(trial);
        return Unscaled(extent.cx);
    });
    ReleaseDC(nullptr, screen);
    const HFONT font = makeFont(fitting);
    if (!font)
        throw Exception("The window's font could not be made.");
    for (TControl* control : controls_)
        SendMessageW(NativeWindow(*control), WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    if (native_->font)
        DeleteObject(native_->font);
    native_->font = font;
    canvas_->NativeData().font = font;
}

void TForm::SetIcon(const String& resourceName) {
    const std::wstring name = Wide(resourceName);
    const auto load = [&name](int widthMetric, int heightMetric) {
        return static_cast<HICON>(LoadImageW(NativeInstance(), name.c_str(), IMAGE_ICON,
                                             GetSystemMetrics(widthMetric),
                                             GetSystemMetrics(heightMetric), LR_DEFAULTCOLOR));
    };
    const HICON big = load(SM_CXICON, SM_CYICON);
    const HICON small = load(SM_CXSMICON, SM_CYSMICON);
    if (!big || !small)
        throw Exception("The icon \"" + resourceName + "\" is not built into the program.");
    SendMessageW(native_->handle, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));
    SendMessageW(native_->handle, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
    for (HICON icon : {native_->bigIcon, native_->smallIcon})
        if (icon)
            DestroyIcon(icon);
    native_->bigIcon = big;
    native_->smallIcon = small;
}

void TForm::SetAccessibleDescription(const String& description) {
    SetAccessibleText(native_->handle, AccessibleText::Description, description);
}

void TForm::Show() {
    if (position_ == poDesktopCenter) {
        // The whole window, frame included, is centred on the desktop's work area.
        RECT desktop;
        RECT frame;
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &desktop, 0);
        GetWindowRect(native_->handle, &frame);
        const TPoint place =
            DesktopCentredPlace({desktop.left, desktop.top, desktop.right, desktop.bottom},
                                frame.right - frame.left, frame.bottom - frame.top);
        SetWindowPos(native_->handle, nullptr, place.X, place.Y, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // The first show takes the state the program was started with.
    ShowWindow(native_->handle, SW_SHOWDEFAULT);
    UpdateWindow(native_->handle);
    if (!GetFocus())
        RestoreFocus(native_->handle, *native_);
}

void TForm::Repaint() {
    RedrawWindow(native_->handle, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

TControl* TForm::ActiveControl() const {
    const HWND focus = GetFocus();
    const auto active =
        std::find_if(controls_.begin(), controls_.end(), [focus](TControl* control) {
            return focus && NativeWindow(*control) == focus;
        });
    return active == controls_.end() ? nullptr : *active;
}

void TForm::ControlAdded(TControl& control) {
    if (native_->font)
        SendMessageW(NativeWindow(control), WM_SETFONT, reinterpret_cast<WPARAM>(native_->font),
                     FALSE);
}

HWND NativeWindow(const TForm& form) {
    return form.NativeData().handle;
}

void TForm::ApplyTabOrder(const std::vector<TControl*>& order) {
    // Tab follows the windows' order.
    HWND previous = HWND_TOP;
    for (const TControl* control : order) {
        const HWND window = NativeWindow(*control);
        // Each move costs a round of messages; a window already in place stays.
        const HWND above = GetWindow(window, GW_HWNDPREV);
        if (previous == HWND_TOP ? above != nullptr : above != previous)
            SetWindowPos(window, previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        previous = window;
    }
    UpdateKeyboardGroups(native_->handle);
}

void UpdateKeyboardGroups(HWND form) {
    const auto setStyle = [](HWND window, LONG_PTR flag, bool on) {
        const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
        const LONG_PTR wanted = on ? style | flag : style & ~flag;
        if (wanted != style)
            SetWindowLongPtrW(window, GWL_STYLE, wanted);
    };
    // Each run of options is one group that the arrows move in and Tab enters
    // once: at the checked option, or at the first when none is checked.
    HWND previous = nullptr;
    HWND groupStart = nullptr;
    bool groupChecked = false;
    for (HWND child = GetWindow(form, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const auto* control =
            reinterpret_cast<const TControl*>(GetWindowLongPtrW(child, GWLP_USERDATA));
        const bool option = IsOptionWindow(child);
        const bool startsGroup = !(option && IsOptionWindow(previous));
        setStyle(child, WS_GROUP, startsGroup);
        if (!option) {
            // Only what can take the focus is a stop: not a label or a bar.
            const auto keys = SendMessageW(child, WM_GETDLGCODE, 0, 0);
            const bool focusable = keys & (DLGC_BUTTON | DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON);
            setStyle(child, WS_TABSTOP, control && control->TabOrder() >= 0 && focusable);
        } else {
            if (startsGroup) {
                groupStart = child;
                groupChecked = false;
            }
            const bool checked = SendMessageW(child, BM_GETCHECK, 0, 0) == BST_CHECKED;
            setStyle(child, WS_TABSTOP, checked);
            groupChecked = groupChecked || checked;
            const HWND next = GetWindow(child, GW_HWNDNEXT);
            if (!IsOptionWindow(next) && !groupChecked)
                setStyle(groupStart, WS_TABSTOP, true);
        }
        previous = child;
    }
}
