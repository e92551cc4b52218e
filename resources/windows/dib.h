// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The device-independent bitmap pieces that BMP and ICO files share: the
// 40-byte BITMAPINFOHEADER, palette entries and bottom-up rows.

#include "byte_buffer.h"

#include <cstdint>
#include <functional>

constexpr std::uint32_t InfoHeaderSize = 40;
constexpr std::uint32_t PaletteEntrySize = 4;

struct Rgb {
    std::uint8_t Red = 0;
    std::uint8_t Green = 0;
    std::uint8_t Blue = 0;
};
constexpr Rgb White{0xFF, 0xFF, 0xFF};
constexpr Rgb Black{0, 0, 0};

// Bytes of one 1-bit row: every row is padded to a multiple of 4 bytes.
std::uint32_t OneBitRowBytes(int width);

// storedHeight is the height the header states: an icon image states twice
// its own, counting its mask.
void AppendInfoHeader(ByteBuffer& out, int width, int storedHeight, int bitsPerPixel,
                      std::uint32_t imageBytes, std::uint32_t paletteColours);
void AppendPaletteEntry(ByteBuffer& out, Rgb colour);

// 1-bit rows from the bottom up, the leftmost pixel in the highest bit; a bit
// is set where isSet(x, y) holds, y counted from the top.
void AppendOneBitRows(ByteBuffer& out, int width, int height,
                      const std::function<bool(int, int)>& isSet);
