// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/win32/form_driver.h"

#include "platform/application.h"
#include "platform/backend.h"
#include "platform/canvas.h"
#include "platform/control.h"
#include "platform/control_driver.h"
#include "platform/event_dispatch.h"
#include "platform/exception.h"
#include "platform/form.h"
#include "platform/layer_texts.h"
#include "platform/placement.h"
#include "platform/tab_stops.h"
#include "platform/win32/accessibility.h"
#include "platform/win32/bitmap_driver.h"
#include "platform/win32/canvas_driver.h"
#include "platform/win32/dpi.h"

namespace {

constexpr wchar_t FormClassName[] = L"TForm";
// A fixed border has no sizing frame; the maximise box stays.
constexpr DWORD SizeableStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
constexpr DWORD SingleStyle = SizeableStyle & ~WS_THICKFRAME;

// The forms' window class, once it is registered.
ATOM formClass = 0;

void RegisterFormClass(WNDPROC procedure) {
    if (formClass)
        return;
    WNDCLASSEXW windowClass = {};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = NativeInstance();
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = FormClassName;
    formClass = RegisterClassExW(&windowClass);
    if (!formClass)
        throw Exception(LayerText::WindowNotCreated());
}

// The whole window, frame included, is centred on the desktop's work area.
TPoint CentredPlace(int width, int height) {
    RECT desktop;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &desktop, 0);
    return DesktopCentredPlace({desktop.left, desktop.top, desktop.right, desktop.bottom}, width,
                               height);
}

Win32FormDriver* DriverOf(HWND window) {
    return reinterpret_cast<Win32FormDriver*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

int CALLBACK NoteFamily(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}

// The window's font at the screen's scale; no family named: the font
// mapper's sans-serif face.
HFONT MakeFont(const char* family, int height) {
    const std::wstring face = family ? Wide(family) : std::wstring();
    const DWORD pitchAndFamily = family ? DEFAULT_PITCH | FF_DONTCARE : VARIABLE_PITCH | FF_SWISS;
    return CreateFontW(height < 0 ? -Scaled(-height) : Scaled(height), 0, 0, 0, FW_NORMAL, FALSE,
                       FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                       DEFAULT_QUALITY, pitchAndFamily, face.c_str());
}

} // namespace

std::optional<char32_t> TypedCharacters::Take(wchar_t unit) {
    if (unit >= 0xD800 && unit < 0xDC00) {
        highSurrogate_ = unit;
        return std::nullopt;
    }
    const wchar_t high = highSurrogate_;
    highSurrogate_ = 0;
    if (unit >= 0xDC00 && unit < 0xE000)
        return high ? std::optional<char32_t>(static_cast<char32_t>(
                          0x10000 + ((high - 0xD800) << 10) + (unit - 0xDC00)))
                    : std::nullopt;
    return static_cast<char32_t>(unit);
}

Win32FormDriver::Win32FormDriver(TForm& form) : form_(form) {
    RegisterFormClass(Procedure);
}

HWND Win32FormDriver::Handle() const {
    if (!handle_)
        Make(std::nullopt);
    return handle_;
}

DWORD Win32FormDriver::Style() const {
    return borderStyle_ == bsSingle ? SingleStyle : SizeableStyle;
}

// The frame is drawn at the window's own resolution, which Windows has
// changed by the time it tells of a new one; before the window is made, at
// the resolution it will be made at.
SIZE Win32FormDriver::FrameSize(DWORD style, DWORD extendedStyle) const {
    RECT frame = {0, 0, Scaled(clientWidth_), Scaled(clientHeight_)};
    AdjustFrameForDpi(frame, style, extendedStyle, handle_ ? WindowDpi(handle_) : ScreenDpi());
    return {frame.right - frame.left, frame.bottom - frame.top};
}

void Win32FormDriver::Make(std::optional<TPosition> position) const {
    const DWORD style = Style();
    // Without a client size or a place, Windows chooses them.
    SIZE frame = {CW_USEDEFAULT, CW_USEDEFAULT};
    if (clientWidth_ > 0)
        frame = FrameSize(style, WS_EX_CONTROLPARENT);
    TPoint place = {CW_USEDEFAULT, CW_USEDEFAULT};
    if (position == poDesktopCenter && clientWidth_ > 0)
        place = CentredPlace(frame.cx, frame.cy);
    else if (designedPlace_)
        place = {Scaled(designedPlace_->X), Scaled(designedPlace_->Y)};
    auto& self = const_cast<Win32FormDriver&>(*this);
    const HWND made = CreateWindowExW(WS_EX_CONTROLPARENT, MAKEINTATOM(formClass), caption_.c_str(),
                                      style, place.X, place.Y, frame.cx, frame.cy, nullptr, nullptr,
                                      NativeInstance(), &self);
    if (!made)
        throw Exception(LayerText::WindowNotCreated());
    // The focus rectangle shows, or waits for a key, as the user's setting
    // and the last input say, as in a dialog box.
    SendMessageW(made, WM_CHANGEUISTATE, MAKEWPARAM(UIS_INITIALIZE, UISF_HIDEFOCUS | UISF_HIDEACCEL),
                 0);
    for (const auto& [kind, icon] :
         {std::pair{ICON_BIG, bigIcon_}, std::pair{ICON_SMALL, smallIcon_}})
        if (icon)
            SendMessageW(made, WM_SETICON, kind, reinterpret_cast<LPARAM>(icon));
    if (accessibleDescription_) {
        SetAccessibleText(made, AccessibleText::Description, *accessibleDescription_);
        self.accessibleDescription_.reset();
    }
    // The layout so far is at the system's resolution; a window made on a
    // monitor of another takes that monitor's, as if moved there.
    if (const int dpi = WindowDpi(made); dpi != ScreenDpi()) {
        RECT madeAt;
        GetWindowRect(made, &madeAt);
        self.Rescale(dpi, madeAt);
    }
}

// The controls have gone with their windows before the window goes; the
// rest of the form has too, so the window no longer answers for it.
Win32FormDriver::~Win32FormDriver() {
    if (handle_) {
        SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
        DestroyWindow(handle_);
    }
    for (HGDIOBJ object : {static_cast<HGDIOBJ>(font_), static_cast<HGDIOBJ>(ownedBackground_)})
        if (object)
            DeleteObject(object);
    for (HICON icon : {bigIcon_, smallIcon_})
        if (icon)
            DestroyIcon(icon);
}

LRESULT CALLBACK Win32FormDriver::Procedure(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        auto* created = static_cast<Win32FormDriver*>(creation->lpCreateParams);
        created->handle_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
    }
    Win32FormDriver* driver = DriverOf(window);
    if (!driver)
        return DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        driver->handle_ = nullptr;
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return driver->Answer(message, wParam, lParam);
}

LRESULT Win32FormDriver::Answer(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ERASEBKGND:
        FillBackground(reinterpret_cast<HDC>(wParam));
        return 1;
    case WM_PRINTCLIENT:
        FillBackground(reinterpret_cast<HDC>(wParam));
        return 0;
    case WM_PAINT:
        Paint();
        return 0;
    case WM_SHOWPAINTFAILURE:
        if (paintFailure_) {
            const String failure = *paintFailure_;
            paintFailure_.reset();
            ShowPaintFailure(failure);
        }
        return 0;
    case WM_COMMAND:
        if (Win32Window* control = Win32Window::Of(reinterpret_cast<HWND>(lParam)))
            control->Command(HIWORD(wParam));
        return 0;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: {
        const HDC dc = reinterpret_cast<HDC>(wParam);
        SetTextColor(dc, NativeColor(clWindowText));
        SetBkColor(dc, NativeColor(form_.Color()));
        return reinterpret_cast<LRESULT>(background_);
    }
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            const HWND focus = GetFocus();
            focus_ = IsChild(handle_, focus) ? focus : nullptr;
        } else {
            RestoreFocus();
        }
        return 0;
    case WM_DPICHANGED:
        Rescale(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return 0;
    case WM_DESTROY:
        if (Application->MainForm() == &form_)
            PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(handle_, message, wParam, lParam);
    }
}

// On a monitor of another resolution the window takes the place Windows
// suggests and lays itself out again as it would have started there: its
// font, its controls' places and sizes, and the pictures it paints.
void Win32FormDriver::Rescale(int dpi, const RECT& suggested) {
    std::vector<TRect> boxes;
    for (const TControl* control : form_.Controls())
        boxes.push_back(control->Bounds());
    UseScreenDpi(dpi);
    SetWindowPos(handle_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    if (clientWidth_ > 0)
        SetClientSize(clientWidth_, clientHeight_);
    form_.FitFontAgain();
    // Each control is placed again at its box; a label fits its text anew.
    for (std::size_t index = 0; index < boxes.size(); ++index) {
        const TRect& box = boxes[index];
        form_.Controls()[index]->SetBounds(box.Left, box.Top, box.Width(), box.Height());
    }
    Win32BitmapDriver::DropDrawnPictures();
    // The controls too: the window clips its children, so its own repaint
    // would leave each with what it drew at the old scale.
    RedrawWindow(handle_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void Win32FormDriver::FillBackground(HDC dc) const {
    RECT client;
    GetClientRect(handle_, &client);
    FillRect(dc, &client, background_);
}

void Win32FormDriver::Paint() {
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(handle_, &paint);
    // Windows has erased the background with the window colour already.
    Win32CanvasDriver& canvas = NativeCanvas(*form_.Canvas());
    canvas.Dc = dc;
    const std::optional<String> failure = form_.Paint();
    canvas.Dc = nullptr;
    EndPaint(handle_, &paint);
    // An error box opened inside a paint would paint over itself, so it waits.
    if (failure) {
        paintFailure_ = failure;
        PostMessageW(handle_, WM_SHOWPAINTFAILURE, 0, 0);
    }
}

// Windows gives an activated window the focus itself; the control that had
// it gets it back, or else the first stop Tab reaches.
void Win32FormDriver::RestoreFocus() {
    const HWND focus = focus_;
    if (focus && IsWindow(focus) && IsWindowVisible(focus) && IsWindowEnabled(focus)) {
        SetFocus(focus);
        return;
    }
    if (TControl* first = NextTabStop(form_, nullptr, false))
        first->Driver().TakeFocus(TFocusReason::Program);
    else
        SetFocus(handle_);
}

HWND Win32FormDriver::FocusedWindow() const {
    if (!handle_)
        return nullptr;
    const HWND focus = GetFocus();
    if (focus == handle_)
        return nullptr;
    if (focus && IsChild(handle_, focus))
        return focus;
    return GetActiveWindow() == handle_ ? nullptr : focus_;
}

void Win32FormDriver::ShowCaption(const String& caption) {
    caption_ = Wide(caption);
    if (handle_)
        SetWindowTextW(handle_, caption_.c_str());
}

TPoint Win32FormDriver::ClientSize() const {
    // The size the window will be made with, in the pixels it will have.
    if (!handle_ && clientWidth_ > 0)
        return {Unscaled(Scaled(clientWidth_)), Unscaled(Scaled(clientHeight_))};
    RECT client;
    GetClientRect(Handle(), &client);
    return {Unscaled(client.right), Unscaled(client.bottom)};
}

void Win32FormDriver::SetClientSize(int width, int height) {
    clientWidth_ = width;
    clientHeight_ = height;
    if (!handle_)
        return;
    const SIZE frame = FrameSize(static_cast<DWORD>(GetWindowLongPtrW(handle_, GWL_STYLE)),
                                 static_cast<DWORD>(GetWindowLongPtrW(handle_, GWL_EXSTYLE)));
    SetWindowPos(handle_, nullptr, 0, 0, frame.cx, frame.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32FormDriver::SetDesignedPlace(int left, int top) {
    designedPlace_ = TPoint{left, top};
    if (!handle_)
        return;
    SetWindowPos(handle_, nullptr, Scaled(left), Scaled(top), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32FormDriver::SetBorderStyle(TFormBorderStyle style) {
    borderStyle_ = style;
    if (!handle_)
        return;
    SetWindowLongPtrW(handle_, GWL_STYLE, Style());
    SetWindowPos(handle_, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    // A new frame keeps the outer size; the client area must keep its own.
    if (clientWidth_ > 0)
        SetClientSize(clientWidth_, clientHeight_);
}

void Win32FormDriver::ShowColor(TColor color) {
    if (ownedBackground_)
        DeleteObject(ownedBackground_);
    ownedBackground_ = nullptr;
    if (color & clSystemColor) {
        background_ = GetSysColorBrush(color == clWindowText ? COLOR_WINDOWTEXT : COLOR_BTNFACE);
    } else {
        ownedBackground_ = CreateSolidBrush(NativeColor(color));
        background_ = ownedBackground_;
    }
    if (handle_)
        InvalidateRect(handle_, nullptr, TRUE);
}

bool Win32FormDriver::HasFontFamily(const char* family) const {
    LOGFONTW font = {};
    font.lfCharSet = DEFAULT_CHARSET;
    Wide(family).copy(font.lfFaceName, LF_FACESIZE - 1);
    bool found = false;
    const HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(screen, &font, NoteFamily, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    return found;
}

int Win32FormDriver::TextWidthInFont(const char* family, int height, const String& text) const {
    const std::wstring wide = Wide(text);
    const HFONT trial = MakeFont(family, height);
    const HDC screen = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(screen, trial);
    SIZE extent = {};
    GetTextExtentPoint32W(screen, wide.c_str(), static_cast<int>(wide.size()), &extent);
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    DeleteObject(trial);
    return Unscaled(extent.cx);
}

void Win32FormDriver::UseFont(const char* family, int height) {
    const HFONT font = MakeFont(family, height);
    if (!font)
        throw Exception(LayerText::FontNotMade());
    // A control not made yet is made with the font.
    for (TControl* control : form_.Controls())
        if (const auto& window = dynamic_cast<const Win32Window&>(control->Driver()); window.Made())
            SendMessageW(window.Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    NativeCanvas(*form_.Canvas()).Font = font;
    if (font_)
        DeleteObject(font_);
    font_ = font;
}

// GDI places each letter at a whole pixel and draws it hinted, so a letter
// may ink a pixel past its measured advance (a face's overhang, its hinting),
// and the last letter must not touch a focus rectangle drawn around a control's
// text: two pixels are kept free, at 96 dots per inch.
int Win32FormDriver::TextInkBeyondMeasure() const {
    return 2;
}

void Win32FormDriver::ShowIcon(const String& resourceName) {
    const std::wstring name = Wide(resourceName);
    const auto load = [&name](int widthMetric, int heightMetric) {
        return static_cast<HICON>(LoadImageW(NativeInstance(), name.c_str(), IMAGE_ICON,
                                             GetSystemMetrics(widthMetric),
                                             GetSystemMetrics(heightMetric), LR_DEFAULTCOLOR));
    };
    const HICON big = load(SM_CXICON, SM_CYICON);
    const HICON small = load(SM_CXSMICON, SM_CYSMICON);
    if (!big || !small) {
        for (HICON icon : {big, small})
            if (icon)
                DestroyIcon(icon);
        throw Exception(LayerText::IconNotBuiltIn(resourceName));
    }
    // A window not made yet is made with them.
    if (handle_) {
        SendMessageW(handle_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));
        SendMessageW(handle_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
    }
    for (HICON icon : {bigIcon_, smallIcon_})
        if (icon)
            DestroyIcon(icon);
    bigIcon_ = big;
    smallIcon_ = small;
}

void Win32FormDriver::ShowAccessibleDescription(const String& description) {
    if (handle_)
        SetAccessibleText(handle_, AccessibleText::Description, description);
    else
        accessibleDescription_ = description;
}

void Win32FormDriver::Show(TPosition position) {
    if (!handle_)
        Make(position);
    if (position == poDesktopCenter) {
        // A window made before it was placed moves to the centre now.
        RECT frame;
        GetWindowRect(handle_, &frame);
        const TPoint place = CentredPlace(frame.right - frame.left, frame.bottom - frame.top);
        if (place.X != frame.left || place.Y != frame.top)
            SetWindowPos(handle_, nullptr, place.X, place.Y, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // The controls' windows not made yet are made now, in the tab order,
    // so that they need no moving into it.
    for (const TControl* control : form_.TabOrder())
        NativeWindow(*control);
    if (tabOrderWaiting_)
        PlaceInTabOrder();
    // The first show takes the state the program was started with.
    ShowWindow(handle_, SW_SHOWDEFAULT);
    UpdateWindow(handle_);
}

void Win32FormDriver::Repaint() {
    if (handle_)
        RedrawWindow(handle_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void Win32FormDriver::FocusWindow() {
    SetFocus(handle_);
}

// Each move of a window costs a round of messages: while the window is
// hidden, only the last order counts.
void Win32FormDriver::ApplyTabOrder(const std::vector<TControl*>&) {
    tabOrderWaiting_ = true;
    if (IsWindowVisible(handle_))
        PlaceInTabOrder();
}

// Screen readers go through a window's children in their order, so the
// windows follow the layer's tab order.
void Win32FormDriver::PlaceInTabOrder() {
    tabOrderWaiting_ = false;
    HWND previous = HWND_TOP;
    for (const TControl* control : form_.TabOrder()) {
        const HWND window = NativeWindow(*control);
        // A window already in place stays.
        const HWND above = GetWindow(window, GW_HWNDPREV);
        if (previous == HWND_TOP ? above != nullptr : above != previous)
            SetWindowPos(window, previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        previous = window;
    }
}

std::unique_ptr<TFormDriver> NewFormDriver(TForm& form) {
    return std::make_unique<Win32FormDriver>(form);
}

HWND NativeWindow(const TForm& form) {
    return static_cast<const Win32FormDriver&>(form.Driver()).Handle();
}

TForm* FormOfWindow(HWND window) {
    if (!window || !formClass || GetClassWord(window, GCW_ATOM) != formClass)
        return nullptr;
    const Win32FormDriver* driver = DriverOf(window);
    return driver ? &driver->Form() : nullptr;
}
