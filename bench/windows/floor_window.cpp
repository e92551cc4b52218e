// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of the start-up measure: the program's first screen as plain
// Win32 makes it, a window of the same size, style and title with the nine
// standard controls at the same places, with the same texts and font, and
// nothing of the program's own. It reads the places and texts from the
// program's layout table, which is data only; no layer, no program code.

#include "questionnaire/test_content.h"
#include "ui/main_window_layout.h"

#include <windows.h>

#include <commctrl.h>

#include <string>

namespace {

constexpr wchar_t FloorClassName[] = L"Floor";
constexpr DWORD FormStyle = (WS_OVERLAPPEDWINDOW & ~WS_THICKFRAME) | WS_CLIPCHILDREN;
constexpr DWORD LabelStyle = SS_LEFT | SS_NOPREFIX;

std::wstring Wide(const char* text) {
    const int size = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text, -1, wide.data(), size);
    wide.resize(static_cast<std::size_t>(size > 0 ? size - 1 : 0));
    return wide;
}

int Scaled(int pixels, int dpi) {
    return MulDiv(pixels, dpi, USER_DEFAULT_SCREEN_DPI);
}

int CALLBACK NoteFamily(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}

// The face the program settles on: the first of its families the system has.
std::wstring InstalledFace() {
    const HDC screen = GetDC(nullptr);
    std::wstring face;
    for (const char* family : MainWindowLayout.FontFamilies) {
        LOGFONTW font = {};
        font.lfCharSet = DEFAULT_CHARSET;
        Wide(family).copy(font.lfFaceName, LF_FACESIZE - 1);
        bool found = false;
        EnumFontFamiliesExW(screen, &font, NoteFamily, reinterpret_cast<LPARAM>(&found), 0);
        if (found) {
            face = font.lfFaceName;
            break;
        }
    }
    ReleaseDC(nullptr, screen);
    return face;
}

LRESULT CALLBACK FloorProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

HWND AddControl(HWND form, const wchar_t* className, DWORD style, const ControlLayout& layout,
                HFONT font, int dpi) {
    const DWORD state = layout.Enabled ? 0 : WS_DISABLED;
    const HWND control = CreateWindowExW(
        0, className, Wide(layout.Caption).c_str(), WS_CHILD | WS_VISIBLE | state | style,
        Scaled(layout.Left, dpi), Scaled(layout.Top, dpi), Scaled(layout.Width, dpi),
        Scaled(layout.Height, dpi), form, nullptr, GetModuleHandleW(nullptr), nullptr);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return control;
}

} // namespace

int main() {
    INITCOMMONCONTROLSEX classes = {sizeof(classes), ICC_STANDARD_CLASSES | ICC_PROGRESS_CLASS};
    InitCommonControlsEx(&classes);
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass = {};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = FloorProcedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = FloorClassName;
    RegisterClassExW(&windowClass);

    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    const WindowLayout& layout = MainWindowLayout;
    RECT frame = {0, 0, Scaled(layout.ClientWidth, dpi), Scaled(layout.ClientHeight, dpi)};
    AdjustWindowRectEx(&frame, FormStyle, FALSE, WS_EX_CONTROLPARENT);
    const HWND form =
        CreateWindowExW(WS_EX_CONTROLPARENT, FloorClassName, Wide(layout.Caption).c_str(),
                        FormStyle, CW_USEDEFAULT, CW_USEDEFAULT, frame.right - frame.left,
                        frame.bottom - frame.top, nullptr, nullptr, instance, nullptr);
    const std::wstring face = InstalledFace();
    const HFONT font =
        CreateFontW(-Scaled(-layout.FontHeight, dpi), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                    DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                    DEFAULT_PITCH | FF_DONTCARE, face.c_str());

    const MainWindowControls& controls = MainWindowControlLayout;
    AddControl(form, L"STATIC", LabelStyle, controls.Label1, font, dpi);
    for (const ControlLayout* option :
         {&controls.RadioButton5, &controls.RadioButton4, &controls.RadioButton3,
          &controls.RadioButton2, &controls.RadioButton1})
        AddControl(form, L"BUTTON", BS_AUTORADIOBUTTON, *option, font, dpi);
    const HWND button =
        AddControl(form, L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, controls.Button1, font, dpi);
    AddControl(form, L"STATIC", LabelStyle, controls.Label2, font, dpi);
    const HWND bar =
        AddControl(form, PROGRESS_CLASSW, PBS_VERTICAL, controls.ProgressBar1, font, dpi);
    // The bar counts the statements, none shown yet.
    SendMessageW(bar, PBM_SETRANGE32, 0, QuestionCount);

    ShowWindow(form, SW_SHOWDEFAULT);
    UpdateWindow(form);
    // The first screen has the focus on its one enabled control.
    SetFocus(button);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (IsDialogMessageW(form, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    DeleteObject(font);
    return 0;
}
