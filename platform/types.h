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
// Key is the character typed; a handler that uses it sets it to '\0'.
using TKeyPressEvent = std::function<void(TObject* Sender, char& Key)>;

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
