// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ico_file.h"

#include "dib.h"
#include "png_file.h"

namespace {

// Packs the drawing, its smaller versions and enlarged copies into one icon file. Each image is
// first built as bytes of its own, in two colours, in 32-bit colour or as PNG. Only then can the
// directory be written, since it states every image's length and offset; the image bytes follow it
// in the same order.
constexpr std::uint16_t IconResourceType = 1;
constexpr std::uint32_t DirectoryHeaderSize = 6;
constexpr std::uint32_t DirectoryEntrySize = 16;
constexpr int TwoColourBits = 1;
constexpr int TrueColourBits = 32;
constexpr std::uint32_t TwoColours = 2;
constexpr std::uint8_t Opaque = 0xFF;

// One finished image, with the size and depth its directory entry has to repeat.
struct EntryImage {
    int Size = 0;
    int BitsPerPixel = 0;
    std::vector<std::uint8_t> Bytes;
};

// Where the mask bit is set the screen shows through, and the colour image
// must be black there so that it leaves the screen's colour as it is.
void AppendMask(ByteBuffer& out, const IconImage& image) {
    AppendOneBitRows(out, image.Size, image.Size,
                     [&](int x, int y) { return image.At(x, y) == IconPixel::Transparent; });
}

std::uint32_t MaskBytes(int size) {
    return OneBitRowBytes(size) * static_cast<std::uint32_t>(size);
}

EntryImage TwoColourImage(const IconImage& image) {
    // The colour rows and the mask are both 1-bit and equally long: at size 32 each takes 4 * 32 =
    // 128 bytes, 256 together.
    const std::uint32_t imageBytes = 2 * MaskBytes(image.Size);
    ByteBuffer out;
    AppendInfoHeader(out, image.Size, 2 * image.Size, TwoColourBits, imageBytes, TwoColours);
    AppendPaletteEntry(out, White);
    AppendPaletteEntry(out, Black);
    // Transparent pixels count as black here, as the mask needs.
    AppendOneBitRows(out, image.Size, image.Size,
                     [&](int x, int y) { return image.At(x, y) != IconPixel::White; });
    AppendMask(out, image);
    return {image.Size, TwoColourBits, out.Bytes()};
}

EntryImage TrueColourImage(const IconImage& image) {
    const auto pixels = static_cast<std::uint32_t>(image.Size * image.Size);
    // At size 48: 2304 * 4 = 9216 bytes of colour and 8 * 48 = 384 of mask, 9600 in all. Rows of
    // 4-byte pixels need no padding.
    const std::uint32_t imageBytes = pixels * 4 + MaskBytes(image.Size);
    ByteBuffer out;
    AppendInfoHeader(out, image.Size, 2 * image.Size, TrueColourBits, imageBytes, 0);
    for (int y = image.Size - 1; y >= 0; --y) {
        for (int x = 0; x < image.Size; ++x) {
            const IconPixel pixel = image.At(x, y);
            const Rgb colour = pixel == IconPixel::White ? White : Black;
            out.U8(colour.Blue);
            out.U8(colour.Green);
            out.U8(colour.Red);
            // Transparency is told twice, by this alpha and by the mask below.
            out.U8(pixel == IconPixel::Transparent ? 0 : Opaque);
        }
    }
    AppendMask(out, image);
    return {image.Size, TrueColourBits, out.Bytes()};
}

EntryImage PngImage(const IconImage& image) {
    // The PNG bytes go in as they are, with no info header or mask added.
    return {image.Size, TrueColourBits, PngFile(image)};
}

} // namespace

std::vector<std::uint8_t> IcoFile(const IconImage& drawing,
                                  const std::vector<IconImage>& smallerDrawings) {
    std::vector<EntryImage> images{TwoColourImage(drawing)};
    for (const IconImage& smaller : smallerDrawings)
        images.push_back(TwoColourImage(smaller));
    // Sizes not above the drawing's own are skipped, so these copies are only ever enlarged, and
    // from the main drawing.
    for (const int size : LargerIconSizes)
        if (size > drawing.Size)
            images.push_back(size >= SmallestPngIconSize ? PngImage(Resized(drawing, size))
                                                         : TrueColourImage(Resized(drawing, size)));

    ByteBuffer out;
    out.U16(0);
    out.U16(IconResourceType);
    out.U16(static_cast<std::uint16_t>(images.size()));
    // The first image starts right after the directory: with 5 images, at 6 + 16 * 5 = 86.
    std::uint32_t offset =
        DirectoryHeaderSize + DirectoryEntrySize * static_cast<std::uint32_t>(images.size());
    for (const EntryImage& image : images) {
        // A side has one byte in the entry; the largest size wraps to 0, which the format reads as
        // 256.
        const auto sizeByte = static_cast<std::uint8_t>(image.Size % LargestIconSize);
        out.U8(sizeByte);
        out.U8(sizeByte);
        out.U8(image.BitsPerPixel == TwoColourBits ? std::uint8_t{TwoColours} : std::uint8_t{0});
        out.U8(0);
        out.U16(1); // planes
        out.U16(static_cast<std::uint16_t>(image.BitsPerPixel));
        out.U32(static_cast<std::uint32_t>(image.Bytes.size()));
        out.U32(offset);
        // The next image starts where this one ends, so the loop that appends the bytes must keep
        // this order and put nothing in between.
        offset += static_cast<std::uint32_t>(image.Bytes.size());
    }
    // Bytes() gives a const reference, so the images are added to a copy.
    std::vector<std::uint8_t> bytes = out.Bytes();
    for (const EntryImage& image : images)
        bytes.insert(bytes.end(), image.Bytes.begin(), image.Bytes.end());
    return bytes;
}
