// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Win32 handles behind the layer's classes. For the Win32 backend itself
// and for its tests; the program never includes it.

#include "platform/application.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/control.h"
#include "platform/form.h"

#include <windows.h>

#include <functional>
#include <optional>
#include <string>

class TApplication::Native {
public:
    HINSTANCE instance = nullptr;
    bool initialized = false;
};

// A control is a child window of its form's window; the window's user data
// points back at the control, so that the form can hand it its notifications.
class TControl::Native {
public:
    explicit Native(HWND control) : handle(control) {}
    ~Native();
    Native(const Native&) = delete;
    Native& operator=(const Native&) = delete;

    HWND const handle;
    // Called with the notification code of each WM_COMMAND the control sends.
    std::function<void(int code)> OnCommand;
    // When the program last gave the control the focus (GetTickCount).
    std::optional<DWORD> focusedByProgramAt;
};

// Characters typed arrive as UTF-16 units, one message each; a character
// outside the Basic Multilingual Plane comes as two.
class TypedCharacters {
public:
    // The whole character once it is complete.
    std::optional<char32_t> Take(wchar_t unit) {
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

private:
    wchar_t highSurrogate_ = 0;
};

class TForm::Native {
public:
    HWND handle = nullptr;
    HFONT font = nullptr;
    // The window colour's brush; a system colour's brush is the desktop's own.
    HBRUSH background = nullptr;
    HBRUSH ownedBackground = nullptr;
    // The client size in layer pixels, kept when the border changes.
    int clientWidth = 0;
    int clientHeight = 0;
    HICON bigIcon = nullptr;
    HICON smallIcon = nullptr;
    // The control that had the focus when the window was last deactivated.
    HWND focus = nullptr;
    // A failure in the paint handler waits until the paint has ended.
    std::optional<String> paintFailure;
    TypedCharacters typed;
};

class TCanvas::Native {
public:
    // Set while the window or the picture is drawn on, cleared afterwards.
    HDC dc = nullptr;
    HFONT font = nullptr;
};

class TBitmap::Native {
public:
    // Ends the drawing on the picture, so that its pixels are complete.
    void EndDrawing();

    HBITMAP handle = nullptr;
    // A built-in picture is loaded once per process and shared, never freed.
    bool builtIn = false;
    // The size in layer pixels; a see-through picture has more screen pixels
    // on a desktop of more than 96 dots per inch.
    int width = 0;
    int height = 0;
    // A see-through picture: while drawn on, pixels never drawn keep the key
    // colour below; once drawn, the mask is white where they are.
    bool seeThrough = false;
    DWORD* pixels = nullptr;
    HBITMAP mask = nullptr;
    DWORD* maskPixels = nullptr;
    HDC dc = nullptr;
    HGDIOBJ previous = nullptr;
    TCanvas::Native* canvas = nullptr;
};

// The custom message that shows a failure of the paint handler afterwards.
inline constexpr UINT WM_SHOWPAINTFAILURE = WM_APP + 1;
// Offers the form a character typed anywhere on it; answers 1 when taken.
inline constexpr UINT WM_FORMKEYPRESS = WM_APP + 2;
// Tells the form of a key pressed anywhere on it, before any control has it.
inline constexpr UINT WM_FORMKEYDOWN = WM_APP + 3;

// The colour a see-through picture starts with; a drawing in exactly this
// colour would be see-through too.
inline constexpr COLORREF SeeThroughKey = RGB(1, 2, 3);

std::wstring Wide(const String& text);
String Narrow(const wchar_t* text, int length);

// The layer's coordinates are pixels at 96 dots per inch; the program is
// aware of the desktop's resolution and scales them to it.
int ScreenDpi();
int Scaled(int pixels);
int Unscaled(int pixels);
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
HINSTANCE NativeInstance();

// Marks the groups of options and the Tab stops after the tab order or a
// checked option changed.
void UpdateKeyboardGroups(HWND form);

// Whether the window is one of the options of a form.
bool IsOptionWindow(HWND window);

// Creates a child window of the form for a control.
HWND CreateControlWindow(TForm& form, const wchar_t* className, DWORD style);
