// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Win32 windows behind the layer's drivers. For the Win32 backend itself
// and for its tests; the program never includes it.

#include "platform/types.h"

#include <windows.h>

// The layer's names, not the API's narrow or wide variants.
#undef TextOut

#include <string>
#include <utility>
#include <vector>

class TCanvas;
class TControl;
class TForm;
class Win32CanvasDriver;

enum class AccessibleText;
class Win32FormDriver;

// A control's child window. The window's user data points back here, so
// that the form hands the control its notifications.
//
// The window is made the first time it is needed, at the latest when its
// form is shown, with the text, place, state and style the control has been
// given by then: one CreateWindowEx instead of a round of messages for each.
class Win32Window {
public:
    Win32Window(TForm& form, TControl& control, const wchar_t* className, DWORD style);
    virtual ~Win32Window();
    Win32Window(const Win32Window&) = delete;
    Win32Window& operator=(const Win32Window&) = delete;

    // Makes the window if it is not made yet.
    HWND Handle() const;
    bool Made() const { return handle_ != nullptr; }
    // Only read once the control has been made.
    const TControl& Control() const { return control_; }
    // Called with the notification code of each WM_COMMAND the control sends.
    virtual void Command(int) {}
    // The text a screen reader gets, kept until the window is made.
    void ShowAccessibleText(AccessibleText which, const String& text);
    // The font the window draws with, or will be made with.
    HFONT Font() const;

    // The control's driver of the child window, or null for another window.
    static Win32Window* Of(HWND window);

protected:
    // What the window is made with; changed only while it is not made.
    struct Making {
        std::wstring Text;
        TRect Box;
        DWORD Style = 0;
    };
    Making& ToMake() { return making_; }
    const Making& ToMake() const { return making_; }
    const Win32FormDriver& FormDriver() const { return form_; }
    // What a window of the kind is told once it is made.
    virtual void FinishMaking() {}

private:
    TControl& control_;
    const Win32FormDriver& form_;
    const wchar_t* const className_;
    Making making_;
    std::vector<std::pair<AccessibleText, String>> accessibleTexts_;
    // Made on demand, from const readers too, as the handle is the window's
    // own and not a state of the control.
    mutable HWND handle_ = nullptr;
};

// The custom message that shows a failure of the paint handler afterwards.
inline constexpr UINT WM_SHOWPAINTFAILURE = WM_APP + 1;

// The colour a see-through picture starts with; a drawing in exactly this
// colour would be see-through too.
inline constexpr COLORREF SeeThroughKey = RGB(1, 2, 3);

std::wstring Wide(const String& text);
String Narrow(const wchar_t* text, int length);
// The text of a window, in the program's UTF-8.
String WindowText(HWND window);

// The layer's coordinates are pixels at 96 dots per inch; the program is
// aware of each monitor's resolution and scales them to its window's.
int ScreenDpi();
// The window has moved to a monitor of this resolution.
void UseScreenDpi(int dpi);
int Scaled(int pixels);
int Unscaled(int pixels);
// Window pixels for screen pixels, rounded up: what holds them all.
int UnscaledUp(int pixels);
// Screen pixels per layer pixel, for what is placed finer than a pixel.
double ScreenScale();

// An RGB colour as it is, a system colour from the desktop's settings.
COLORREF NativeColor(TColor color);

// A colour as a pixel of a 32-bit picture: 0x00RRGGBB.
DWORD PixelOf(COLORREF color);

// A 32-bit picture in memory of the size in screen pixels, its rows from the
// top down; pixels points at them. Null when it cannot be made.
HBITMAP CreatePixels(int width, int height, DWORD*& pixels);

HWND NativeWindow(const TControl& control);
HWND NativeWindow(const TForm& form);
// The layer's window of a top-level window, or null for another window.
TForm* FormOfWindow(HWND window);
Win32CanvasDriver& NativeCanvas(const TCanvas& canvas);
HINSTANCE NativeInstance();
