// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dib.h"

namespace {

// Appends the parts of an uncompressed bitmap to the caller's buffer, which must ask for them in
// file order: info header, palette, rows. OneBitRowBytes gives the row length both for the sizes
// callers state in headers and for the padding written here, so the two agree.
constexpr std::uint16_t Planes = 1;
constexpr std::uint32_t UncompressedRgb = 0; // BI_RGB
constexpr int BitsPerByte = 8;
constexpr int RowAlignment = 4;

} // namespace

std::uint32_t OneBitRowBytes(int width) {
    // Rounds up twice, to whole bytes and then to 4: 33 pixels need 5 bytes and are stored in 8.
    const int bytes = (width + BitsPerByte - 1) / BitsPerByte;
    return static_cast<std::uint32_t>((bytes + RowAlignment - 1) / RowAlignment * RowAlignment);
}

void AppendInfoHeader(ByteBuffer& out, int width, int storedHeight, int bitsPerPixel,
                      std::uint32_t imageBytes, std::uint32_t paletteColours) {
    out.U32(InfoHeaderSize);
    out.I32(width);
    out.I32(storedHeight); // positive: rows run bottom-up
    out.U16(Planes);
    out.U16(static_cast<std::uint16_t>(bitsPerPixel));
    out.U32(UncompressedRgb);
    out.U32(imageBytes);
    out.I32(0); // no stated resolution: the pictures are drawn pixel for pixel
    out.I32(0);
    out.U32(paletteColours);
    out.U32(paletteColours);
}

void AppendPaletteEntry(ByteBuffer& out, Rgb colour) {
    // The format wants blue first and a reserved zero last, not the order of Rgb's fields.
    out.U8(colour.Blue);
    out.U8(colour.Green);
    out.U8(colour.Red);
    out.U8(0);
}

void AppendOneBitRows(ByteBuffer& out, int width, int height,
                      const std::function<bool(int, int)>& isSet) {
    const std::uint32_t rowBytes = OneBitRowBytes(width);
    for (int y = height - 1; y >= 0; --y) {
        std::uint32_t written = 0;
        for (int x = 0; x < width; x += BitsPerByte) {
            std::uint8_t bits = 0;
            // The width test keeps isSet from being asked about columns past the right edge. With
            // 10 pixels the second byte holds 2 of them, and its low 6 bits stay clear.
            for (int bit = 0; bit < BitsPerByte && x + bit < width; ++bit)
                if (isSet(x + bit, y))
                    bits |= static_cast<std::uint8_t>(0x80u >> bit);
            out.U8(bits);
            ++written;
        }
        for (; written < rowBytes; ++written)
            out.U8(0);
    }
}
