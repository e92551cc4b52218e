// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plain value types shared by the platform layer and the program.

#include <cstdint>
#include <functional>
#include <string>

// Every text in the program is UTF-8.
using String = std::string;

class TObject;
using TNotifyEvent = std::function<void(TObject* Sender)>;
// Key is the whole character typed, a Unicode code point, so that a letter
// of any alphabet is never taken for a digit; a handler that uses it sets it
// to U'\0'.
using TKeyPressEvent = std::function<void(TObject* Sender, char32_t& Key)>;

// Whether a code point is a character typed, rather than a control such as
// Tab, Enter, Backspace or Escape, or half of a surrogate pair.
constexpr bool IsTypedCharacter(char32_t character) {
    return character >= 0x20 && character != 0x7F && !(character >= 0x80 && character < 0xA0) &&
           !(character >= 0xD800 && character < 0xE000) && character <= 0x10FFFF;
}

// A key by its virtual-key code, as Windows numbers keys: the digits and the
// letters by their ASCII capitals, and these by name. Keys the layer does not
// name are reported as vkUnknown.
using TVirtualKey = std::uint16_t;
inline constexpr TVirtualKey vkUnknown = 0x00;
inline constexpr TVirtualKey vkTab = 0x09;
inline constexpr TVirtualKey vkReturn = 0x0D;
inline constexpr TVirtualKey vkEscape = 0x1B;
inline constexpr TVirtualKey vkSpace = 0x20;
inline constexpr TVirtualKey vkEnd = 0x23;
inline constexpr TVirtualKey vkHome = 0x24;
inline constexpr TVirtualKey vkLeft = 0x25;
inline constexpr TVirtualKey vkUp = 0x26;
inline constexpr TVirtualKey vkRight = 0x27;
inline constexpr TVirtualKey vkDown = 0x28;
// Key is the key pressed; the handler only looks.
using TKeyEvent = std::function<void(TObject* Sender, TVirtualKey Key)>;

inline constexpr TVirtualKey NamedVirtualKeys[] = {vkTab,  vkReturn, vkEscape, vkSpace, vkEnd,
                                                   vkHome, vkLeft,   vkUp,     vkRight, vkDown};

// A virtual-key code as the layer reports it: vkUnknown unless a digit, a
// letter or named above.
constexpr TVirtualKey ReportedKey(unsigned code) {
    if ((code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z'))
        return static_cast<TVirtualKey>(code);
    for (const TVirtualKey named : NamedVirtualKeys)
        if (code == named)
            return named;
    return vkUnknown;
}

// An RGB colour is stored as 0x00BBGGRR; a system colour has the top bit set and
// names a role of the desktop's palette, resolved when it is drawn.
using TColor = std::uint32_t;

constexpr TColor RgbColor(int red, int green, int blue) {
    return static_cast<TColor>(red) | static_cast<TColor>(green) << 8 |
           static_cast<TColor>(blue) << 16;
}

inline constexpr TColor clBlack = RgbColor(0, 0, 0);
inline constexpr TColor clRed = RgbColor(255, 0, 0);
inline constexpr TColor clGreen = RgbColor(0, 128, 0);
inline constexpr TColor clYellow = RgbColor(255, 255, 0);
inline constexpr TColor clWhite = RgbColor(255, 255, 255);
inline constexpr TColor clSystemColor = 0x80000000;
inline constexpr TColor clWindowText = clSystemColor | 8;
inline constexpr TColor clBtnFace = clSystemColor | 15;

enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TFormBorderStyle { bsSizeable, bsSingle };
enum TPosition { poDesigned, poDesktopCenter };
enum TProgressBarOrientation { pbHorizontal, pbVertical };
// Who moved the focus: a key the user pressed, which every platform marks
// for the eye, or the program, which leaves the mark as the platform has it.
enum class TFocusReason { Program, Keyboard };
// What became of a key pressed on a control: nothing, taken by a rule of the
// layer, or left to the platform's own control, which acts on it (Space
// pressing a button); a key taken or acted on types no character.
enum class TKeyUse { Unused, Taken, ControlActs };

struct TPoint {
    int X = 0;
    int Y = 0;
};

// A rectangle whose right and bottom edges are exclusive.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
};
