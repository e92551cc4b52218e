// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "png_file.h"

#include <zlib.h>

#include <array>
#include <stdexcept>
#include <string_view>

namespace {

// Builds a PNG in memory from an icon image. PngFile lays out the header and the unpacked rows,
// Compressed packs the rows into one zlib stream, and AppendChunk frames each part behind the
// signature. The format wants IHDR first and IEND last, so the order of the calls matters.
constexpr std::array<std::uint8_t, 8> Signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::uint8_t BitDepth = 8;
constexpr std::uint8_t TrueColourWithAlpha = 6;
constexpr std::uint8_t NoFilter = 0;
constexpr std::uint8_t Opaque = 0xFF;

// PNG numbers are big-endian, unlike the ICO around it.
void AppendU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// Length, type, data and the CRC of type and data.
void AppendChunk(std::vector<std::uint8_t>& out, std::string_view type,
                 const std::vector<std::uint8_t>& data) {
    // The length counts the data alone, 13 for the header below, while the CRC starts at the type.
    AppendU32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeStart = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(crc32(0, nullptr, 0), out.data() + typeStart,
                            static_cast<uInt>(out.size() - typeStart));
    AppendU32(out, static_cast<std::uint32_t>(crc));
}

std::vector<std::uint8_t> Compressed(const std::vector<std::uint8_t>& raw) {
    // The bound is the worst case; compress2 overwrites size with the length it used, and the
    // resize cuts off the rest.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> compressed(size);
    if (compress2(compressed.data(), &size, raw.data(), static_cast<uLong>(raw.size()),
                  Z_BEST_COMPRESSION) != Z_OK)
        throw std::runtime_error("zlib could not compress the icon's image");
    compressed.resize(size);
    return compressed;
}

} // namespace

std::vector<std::uint8_t> PngFile(const IconImage& image) {
    std::vector<std::uint8_t> header;
    AppendU32(header, static_cast<std::uint32_t>(image.Size));
    AppendU32(header, static_cast<std::uint32_t>(image.Size));
    header.insert(header.end(), {BitDepth, TrueColourWithAlpha, 0, 0, 0}); // deflate, no interlace

    // Rows top to bottom, each behind its filter byte; see-through pixels are
    // transparent black, as in the bitmap images.
    std::vector<std::uint8_t> rows;
    for (int y = 0; y < image.Size; ++y) {
        // The filter byte makes a row 1 + 4 * Size bytes: 1025 at 256 pixels, 262400 for the whole
        // image.
        rows.push_back(NoFilter);
        for (int x = 0; x < image.Size; ++x) {
            const IconPixel pixel = image.At(x, y);
            // Black and transparent pixels share level 0, so only the alpha byte tells them apart.
            const std::uint8_t level = pixel == IconPixel::White ? 0xFF : 0;
            rows.insert(rows.end(), {level, level, level,
                                     pixel == IconPixel::Transparent ? std::uint8_t{0} : Opaque});
        }
    }

    std::vector<std::uint8_t> out(Signature.begin(), Signature.end());
    AppendChunk(out, "IHDR", header);
    AppendChunk(out, "IDAT", Compressed(rows));
    // The end marker has no data but still carries its length of 0 and a CRC.
    AppendChunk(out, "IEND", {});
    return out;
}
