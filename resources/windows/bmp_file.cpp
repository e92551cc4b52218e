// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bmp_file.h"

#include "dib.h"

namespace {

// Builds a BMP file front to back in one buffer: file header, info header, palette, pixel rows.
// Both sizes are worked out first, because the headers state them before any pixel is written.
constexpr std::uint16_t BmpSignature = 0x4D42; // "BM"
constexpr std::uint32_t FileHeaderSize = 14;
constexpr std::uint32_t PaletteColours = 2;

} // namespace

std::vector<std::uint8_t> BmpFile(const Picture& picture) {
    // 14 + 40 + 2 * 4 = 62 bytes.
    const std::uint32_t pixelOffset =
        FileHeaderSize + InfoHeaderSize + PaletteColours * PaletteEntrySize;
    const std::uint32_t imageBytes =
        OneBitRowBytes(picture.Width) * static_cast<std::uint32_t>(picture.Height);

    ByteBuffer out;
    out.U16(BmpSignature);
    out.U32(pixelOffset + imageBytes);
    out.U32(0); // two reserved words
    out.U32(pixelOffset);
    AppendInfoHeader(out, picture.Width, picture.Height, 1, imageBytes, PaletteColours);
    // White goes first: a set bit, meaning black, picks entry 1.
    AppendPaletteEntry(out, White);
    AppendPaletteEntry(out, Black);
    AppendOneBitRows(out, picture.Width, picture.Height,
                     [&](int x, int y) { return picture.IsBlack(x, y); });
    return out.Bytes();
}
