// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/win32/native.h"

#include "platform/canvas.h"
#include "platform/control.h"
#include "platform/control_driver.h"
#include "platform/win32/canvas_driver.h"
#include "platform/win32/dpi.h"

String Narrow(const wchar_t* text, int length) {
    if (length <= 0)
        return {};
    // The first call only counts the bytes. As the length is given explicitly, no terminator is
    // counted or written.
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    String narrow(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, narrow.data(), size, nullptr, nullptr);
    return narrow;
}

std::wstring Wide(const String& text) {
    if (text.empty())
        return {};
    const int length = static_cast<int>(text.size());
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), length, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), length, wide.data(), size);
    return wide;
}

String WindowText(HWND window) {
    const int length = GetWindowTextLengthW(window);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(window, text.data(), length + 1);
    // Narrows the characters really copied, as the length reported beforehand may be too large.
    return Narrow(text.data(), copied);
}

namespace {

// The program has one window: its monitor's resolution is the program's.
// It starts as the system's, until the window is made on its monitor.
int& CurrentDpi() {
    // The system is asked once, at the first use; after that only UseScreenDpi changes the value.
    static int dpi = SystemDpi();
    return dpi;
}

} // namespace

int ScreenDpi() {
    return CurrentDpi();
}

void UseScreenDpi(int dpi) {
    // Zero or less is ignored, as Unscaled and UnscaledUp divide by this value.
    if (dpi > 0)
        CurrentDpi() = dpi;
}

int Scaled(int pixels) {
    // MulDiv rounds to the nearest and multiplies in 64 bits: at 144 dpi, 5 becomes 8 (from 7.5).
    return MulDiv(pixels, ScreenDpi(), USER_DEFAULT_SCREEN_DPI);
}

int Unscaled(int pixels) {
    return MulDiv(pixels, USER_DEFAULT_SCREEN_DPI, ScreenDpi());
}

int UnscaledUp(int pixels) {
    // At 240 dpi, 11 screen pixels are 4.4 layer pixels: Unscaled gives 4, which scales back to
    // only 10, while this gives 5. The rounding up holds for sizes of zero or more.
    return (pixels * USER_DEFAULT_SCREEN_DPI + ScreenDpi() - 1) / ScreenDpi();
}

double ScreenScale() {
    return static_cast<double>(ScreenDpi()) / USER_DEFAULT_SCREEN_DPI;
}

COLORREF NativeColor(TColor color) {
    // Any system colour other than clWindowText comes out as the button face.
    if (color & clSystemColor)
        return GetSysColor(color == clWindowText ? COLOR_WINDOWTEXT : COLOR_BTNFACE);
    // The layer keeps colours as Windows does: 0x00BBGGRR.
    return color;
}

DWORD PixelOf(COLORREF color) {
    // Red and blue change places: RGB(1, 2, 3) is 0x00030201 as a COLORREF and becomes 0x00010203.
    return static_cast<DWORD>(GetRValue(color)) << 16 | GetGValue(color) << 8 | GetBValue(color);
}

HBITMAP CreatePixels(int width, int height, DWORD*& pixels) {
    BITMAPINFO format = {};
    format.bmiHeader.biSize = sizeof(format.bmiHeader);
    format.bmiHeader.biWidth = width;
    // The negative height puts the top row first; at 32 bits rows have no padding, so a pixel is
    // at y * width + x.
    format.bmiHeader.biHeight = -height;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const HBITMAP picture = CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    // The pixels belong to the bitmap and are valid until the caller deletes it.
    pixels = static_cast<DWORD*>(bits);
    return picture;
}

HWND NativeWindow(const TControl& control) {
    // Throws std::bad_cast if the driver is no Win32Window. Asking for the handle makes the window
    // if need be.
    return dynamic_cast<const Win32Window&>(control.Driver()).Handle();
}

Win32CanvasDriver& NativeCanvas(const TCanvas& canvas) {
    // Unlike the cast in NativeWindow, this one is unchecked: the canvas must have a
    // Win32CanvasDriver.
    return static_cast<Win32CanvasDriver&>(canvas.Driver());
}

HINSTANCE NativeInstance() {
    return GetModuleHandleW(nullptr);
}
