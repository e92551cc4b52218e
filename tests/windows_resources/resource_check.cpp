// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reads back what kvornel_resource_script wrote and what windres made of it,
// with readers of its own, so that a mistake in the tool is not repeated here.
//
//   kvornel_resource_check bmp <file.bmp> <picture.pbm>
//   kvornel_resource_check ico <file.ico> <icon.pbm> <x> <y> [<small.pbm>...]
//       (x, y): a white pixel of the drawing closed in by its outline;
//       each small.pbm is a smaller drawing the icon must hold as it is;
//       the 256-pixel image is PNG, which zlib unpacks here
//   kvornel_resource_check strings <file.res>     prints "id<TAB>UTF-16LE hex" a line
//   kvornel_resource_check list <file.res>        prints "type name language bytes" a line
//   kvornel_resource_check data <file.res> <type> <name>   writes the resource's bytes
//
// A failed check prints what a user would see go wrong and exits with 1.

#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void Expect(bool condition, const std::string& what) {
    if (!condition)
        throw Failure(what);
}

Bytes ReadFile(const std::string& name) {
    std::ifstream stream(name, std::ios::binary);
    Expect(bool(stream), name + ": cannot be read");
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

std::uint32_t Read(const Bytes& bytes, std::size_t at, int size) {
    Expect(at + size <= bytes.size(), "a field lies past the end of the data");
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | bytes[at + i];
    return value;
}

// The plain PBM the picture came from: true for black, rows from the top.
struct Pbm {
    int Width = 0;
    int Height = 0;
    std::vector<bool> Black;
    bool At(int x, int y) const { return Black[y * Width + x]; }
};

Pbm ReadPbm(const std::string& name) {
    std::ifstream stream(name);
    std::string text, line;
    while (std::getline(stream, line))
        text += line.substr(0, line.find('#')) + "\n";
    std::istringstream words(text);
    std::string magic;
    Pbm pbm;
    words >> magic >> pbm.Width >> pbm.Height;
    Expect(magic == "P1" && pbm.Width > 0 && pbm.Height > 0, name + ": not a plain PBM");
    char c = 0;
    while (words >> c) {
        Expect(c == '0' || c == '1', name + ": not a pixel");
        pbm.Black.push_back(c == '1');
    }
    Expect(pbm.Black.size() == std::size_t(pbm.Width * pbm.Height), name + ": pixel count");
    return pbm;
}

// A DIB as BMP files and icon entries hold it, read at `at`.
struct Dib {
    int Width = 0;
    int StoredHeight = 0;
    int BitsPerPixel = 0;
    std::uint32_t Colours = 0;
    std::size_t Palette = 0;
    std::size_t Pixels = 0;
};

Dib ReadDib(const Bytes& bytes, std::size_t at) {
    Expect(Read(bytes, at, 4) == 40, "the header is not a BITMAPINFOHEADER");
    Dib dib;
    dib.Width = static_cast<int>(Read(bytes, at + 4, 4));
    dib.StoredHeight = static_cast<int>(Read(bytes, at + 8, 4));
    Expect(Read(bytes, at + 12, 2) == 1, "planes is not 1");
    dib.BitsPerPixel = static_cast<int>(Read(bytes, at + 14, 2));
    Expect(Read(bytes, at + 16, 4) == 0, "the pixels are compressed");
    dib.Colours = Read(bytes, at + 32, 4);
    if (dib.Colours == 0 && dib.BitsPerPixel <= 8)
        dib.Colours = 1u << dib.BitsPerPixel;
    dib.Palette = at + 40;
    dib.Pixels = dib.Palette + 4 * dib.Colours;
    return dib;
}

std::uint32_t Colour(const Bytes& bytes, const Dib& dib, int index) {
    return Read(bytes, dib.Palette + 4 * index, 3); // blue, green, red
}
constexpr std::uint32_t WhiteRgb = 0xFFFFFF;

int Stride(int width, int bits) {
    return (width * bits + 31) / 32 * 4;
}

// A bit of a bottom-up 1-bit image starting at `start`, y from the top.
bool Bit(const Bytes& bytes, std::size_t start, int width, int height, int x, int y) {
    const std::size_t row = start + std::size_t(height - 1 - y) * Stride(width, 1);
    return Read(bytes, row + x / 8, 1) & (0x80 >> (x % 8));
}

int CheckBmp(const std::string& bmpName, const std::string& pbmName) {
    const Bytes bmp = ReadFile(bmpName);
    const Pbm pbm = ReadPbm(pbmName);
    Expect(Read(bmp, 0, 2) == 0x4D42, "no BM signature");
    Expect(Read(bmp, 2, 4) == bmp.size(), "the stated file size is wrong");
    const Dib dib = ReadDib(bmp, 14);
    Expect(dib.Width == pbm.Width && dib.StoredHeight == pbm.Height,
           "the picture has another size than the PBM (or is stored top-down)");
    Expect(dib.BitsPerPixel == 1 && dib.Colours == 2, "not a 2-colour 1-bit picture");
    Expect(Colour(bmp, dib, 0) == WhiteRgb && Colour(bmp, dib, 1) == 0,
           "the palette is not white, then black");
    Expect(Read(bmp, 10, 4) == dib.Pixels, "the pixel offset does not follow the palette");
    Expect(dib.Pixels + std::size_t(Stride(pbm.Width, 1)) * pbm.Height == bmp.size(),
           "the pixel rows do not fill the file to its end");
    for (int y = 0; y < pbm.Height; ++y)
        for (int x = 0; x < pbm.Width; ++x)
            Expect(Bit(bmp, dib.Pixels, pbm.Width, pbm.Height, x, y) == pbm.At(x, y),
                   "pixel " + std::to_string(x) + "," + std::to_string(y) + " differs");
    std::cout << bmpName << ": " << pbm.Width << "x" << pbm.Height << ", every pixel as drawn\n";
    return 0;
}

enum class Seen { Transparent, White, Black };

// What the screen shows at (x, y) of an icon entry, checking that the mask and
// the colours agree with each other.
Seen IconPixel(const Bytes& ico, const Dib& dib, int size, int x, int y) {
    const std::size_t mask = dib.Pixels + std::size_t(Stride(size, dib.BitsPerPixel)) * size;
    const bool seeThrough = Bit(ico, mask, size, size, x, y);
    std::uint32_t rgb = 0;
    if (dib.BitsPerPixel == 1) {
        rgb = Colour(ico, dib, Bit(ico, dib.Pixels, size, size, x, y) ? 1 : 0);
    } else {
        const std::size_t at = dib.Pixels + std::size_t(size - 1 - y) * Stride(size, 32) + 4 * x;
        rgb = Read(ico, at, 3);
        const std::uint32_t alpha = Read(ico, at + 3, 1);
        Expect(alpha == (seeThrough ? 0u : 255u), "alpha and mask disagree");
    }
    // Under a set mask bit the colour is XORed onto the screen: only black
    // leaves the screen as it is.
    if (seeThrough) {
        Expect(rgb == 0, "a see-through pixel would invert the screen");
        return Seen::Transparent;
    }
    Expect(rgb == 0 || rgb == WhiteRgb, "a colour other than white and black");
    return rgb == 0 ? Seen::Black : Seen::White;
}

// A drawing made for its own size: in two colours, black exactly where the
// picture is, and see-through in the corners.
void CheckSmallDrawing(const Bytes& ico, const Dib& dib, const Pbm& small,
                       const std::string& name) {
    Expect(dib.BitsPerPixel == 1 && dib.Colours == 2, name + "the drawing is not in 2 colours");
    for (int y = 0; y < small.Width; ++y)
        for (int x = 0; x < small.Width; ++x)
            Expect((IconPixel(ico, dib, small.Width, x, y) == Seen::Black) == small.At(x, y),
                   name + "pixel " + std::to_string(x) + "," + std::to_string(y) +
                       ": not as drawn in its own picture");
    const int last = small.Width - 1;
    for (const auto& [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}})
        Expect(IconPixel(ico, dib, small.Width, x, y) == Seen::Transparent,
               name + "a corner is not see-through");
}

// A PNG image of an icon entry: 8-bit RGBA, as Windows takes it, its rows
// unfiltered; what the screen shows at each pixel, rows from the top.
std::vector<Seen> PngPixels(const Bytes& ico, std::size_t at, std::size_t length, int size,
                            const std::string& name) {
    const Bytes png(ico.begin() + static_cast<std::ptrdiff_t>(at),
                    ico.begin() + static_cast<std::ptrdiff_t>(at + length));
    const auto big = [&](std::size_t from) {
        return Read(png, from, 1) << 24 | Read(png, from + 1, 1) << 16 |
               Read(png, from + 2, 1) << 8 | Read(png, from + 3, 1);
    };
    Bytes compressed;
    bool header = false, ended = false;
    for (std::size_t chunk = 8; chunk + 12 <= png.size() && !ended;) {
        const std::uint32_t chunkLength = big(chunk);
        const std::string type(png.begin() + static_cast<std::ptrdiff_t>(chunk + 4),
                               png.begin() + static_cast<std::ptrdiff_t>(chunk + 8));
        const std::size_t data = chunk + 8;
        Expect(data + chunkLength + 4 <= png.size(), name + "a PNG chunk lies past the end");
        Expect(crc32(0, png.data() + chunk + 4, chunkLength + 4) == big(data + chunkLength),
               name + "the PNG chunk " + type + " is damaged");
        if (type == "IHDR") {
            Expect(int(big(data)) == size && int(big(data + 4)) == size,
                   name + "the PNG's size differs from its entry");
            Expect(Read(png, data + 8, 1) == 8 && Read(png, data + 9, 1) == 6 &&
                       Read(png, data + 12, 1) == 0,
                   name + "the PNG is not 8-bit RGBA without interlacing");
            header = true;
        } else if (type == "IDAT") {
            compressed.insert(compressed.end(), png.begin() + static_cast<std::ptrdiff_t>(data),
                              png.begin() + static_cast<std::ptrdiff_t>(data + chunkLength));
        }
        ended = type == "IEND";
        chunk = data + chunkLength + 4;
    }
    Expect(header && ended, name + "the PNG lacks its header or its end");
    const std::size_t rowBytes = 1 + 4 * std::size_t(size);
    Bytes rows(rowBytes * size);
    uLongf rowsLength = static_cast<uLongf>(rows.size());
    Expect(uncompress(rows.data(), &rowsLength, compressed.data(),
                      static_cast<uLong>(compressed.size())) == Z_OK &&
               rowsLength == rows.size(),
           name + "the PNG's pixels do not unpack to its size");
    std::vector<Seen> pixels;
    for (int y = 0; y < size; ++y) {
        const std::size_t row = y * rowBytes;
        Expect(rows[row] == 0, name + "a PNG row is filtered, which this reader does not undo");
        for (int x = 0; x < size; ++x) {
            const std::size_t at4 = row + 1 + 4 * std::size_t(x);
            const std::uint32_t rgb =
                std::uint32_t(rows[at4]) << 16 | std::uint32_t(rows[at4 + 1]) << 8 | rows[at4 + 2];
            const std::uint8_t alpha = rows[at4 + 3];
            Expect(alpha == 0 || alpha == 255, name + "a pixel is partly transparent");
            Expect(rgb == 0 || rgb == WhiteRgb, name + "a colour other than white and black");
            pixels.push_back(alpha == 0 ? Seen::Transparent : rgb == 0 ? Seen::Black : Seen::White);
        }
    }
    return pixels;
}

int CheckIco(const std::string& icoName, const std::string& pbmName, int insideX, int insideY,
             const std::vector<std::string>& smallNames) {
    const Bytes ico = ReadFile(icoName);
    const Pbm pbm = ReadPbm(pbmName);
    std::vector<Pbm> smallDrawings;
    for (const std::string& smallName : smallNames)
        smallDrawings.push_back(ReadPbm(smallName));
    Expect(Read(ico, 0, 2) == 0 && Read(ico, 2, 2) == 1, "not an icon file");
    const int count = static_cast<int>(Read(ico, 4, 2));
    std::vector<int> sizes;
    std::vector<Seen> drawing; // the first image, which the larger ones enlarge
    for (int entry = 0; entry < count; ++entry) {
        const std::size_t at = 6 + 16 * std::size_t(entry);
        const int size = Read(ico, at, 1) == 0 ? 256 : static_cast<int>(Read(ico, at, 1));
        const std::string name = icoName + " entry " + std::to_string(size) + ": ";
        Expect(Read(ico, at + 1, 1) == Read(ico, at, 1), name + "not square");
        const std::uint32_t length = Read(ico, at + 8, 4);
        const std::uint32_t offset = Read(ico, at + 12, 4);
        Expect(offset + std::size_t(length) <= ico.size(), name + "lies past the end");
        const Pbm* small = nullptr;
        for (const Pbm& smallDrawing : smallDrawings)
            if (smallDrawing.Width == size)
                small = &smallDrawing;

        // Windows' own icons hold their 256-pixel image as PNG and the
        // smaller ones as bitmaps; so must ours.
        const bool png = Read(ico, offset, 4) == 0x474E5089; // "\x89PNG"
        Expect(png == (size == 256),
               name + (png ? "a PNG image below 256 pixels" : "the 256-pixel image is not PNG"));
        std::vector<Seen> pngPixels;
        Dib dib;
        if (png) {
            Expect(entry > 0 && !small && Read(ico, at + 6, 2) == 32,
                   name + "a PNG image that is not a larger 32-bit copy of the drawing");
            pngPixels = PngPixels(ico, offset, length, size, name);
        } else {
            dib = ReadDib(ico, offset);
            Expect(dib.Width == size && dib.StoredHeight == 2 * size,
                   name + "the image's size differs from its entry");
            Expect(int(Read(ico, at + 6, 2)) == dib.BitsPerPixel, name + "bit counts disagree");
            if (entry == 0) {
                Expect(size == pbm.Width && dib.BitsPerPixel == 1 && Read(ico, at + 2, 1) == 2 &&
                           dib.Colours == 2,
                       name + "the first image is not the drawing in 2 colours");
                Expect(Colour(ico, dib, 0) == WhiteRgb && Colour(ico, dib, 1) == 0,
                       name + "the palette is not white, then black");
            } else if (!small) {
                Expect(dib.BitsPerPixel == 32 && size > pbm.Width,
                       name + "an image not drawn for its size is not a larger 32-bit copy");
            }
            const std::size_t end = dib.Pixels +
                                    std::size_t(Stride(size, dib.BitsPerPixel)) * size +
                                    std::size_t(Stride(size, 1)) * size;
            Expect(end == offset + std::size_t(length), name + "colours and mask miss its length");
        }
        if (small) {
            Expect(entry > 0, name + "a small drawing comes before the drawing itself");
            CheckSmallDrawing(ico, dib, *small, name);
            sizes.push_back(size);
            continue;
        }
        const auto seenAt = [&](int x, int y) {
            return png ? pngPixels[std::size_t(y) * size + x] : IconPixel(ico, dib, size, x, y);
        };

        // Nearest neighbour back to the drawing: black stays black, white
        // stays white or becomes see-through, never black, and the larger
        // images see through where the first one does.
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const Seen seen = seenAt(x, y);
                const int fromX = x * pbm.Width / size;
                const int fromY = y * pbm.Width / size;
                const std::string where =
                    name + "pixel " + std::to_string(x) + "," + std::to_string(y) + ": ";
                Expect((seen == Seen::Black) == pbm.At(fromX, fromY), where + "not as drawn");
                if (entry == 0)
                    drawing.push_back(seen);
                else
                    Expect(seen == drawing[fromY * pbm.Width + fromX],
                           where + "differs from the first image");
            }
        }
        const int last = size - 1;
        for (const auto& [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}})
            Expect(seenAt(x, y) == Seen::Transparent, name + "a corner is not see-through");
        const int scale = size / pbm.Width;
        Expect(seenAt(insideX * size / pbm.Width + scale / 2,
                      insideY * size / pbm.Width + scale / 2) == Seen::White,
               name + "the white inside the outline is not opaque white");
        sizes.push_back(size);
    }
    std::cout << icoName << ": sizes";
    for (const int size : sizes)
        std::cout << " " << size;
    std::cout << "\n";
    return 0;
}

// The resources of a .res file as windres writes it.
struct Resource {
    std::string Type;
    std::string Name;
    std::uint32_t Language = 0;
    std::size_t Data = 0;
    std::uint32_t Length = 0;
};

// A type or name: 0xFFFF and a number, or a zero-ended UTF-16 string
// (ASCII here).
std::string ReadNameOrId(const Bytes& res, std::size_t& at) {
    if (Read(res, at, 2) == 0xFFFF) {
        at += 4;
        return std::to_string(Read(res, at - 2, 2));
    }
    std::string name;
    for (; Read(res, at, 2) != 0; at += 2)
        name += static_cast<char>(Read(res, at, 2));
    at += 2;
    return name;
}

std::vector<Resource> ReadRes(const std::string& name) {
    const Bytes res = ReadFile(name);
    std::vector<Resource> resources;
    std::size_t at = 0;
    while (at < res.size()) {
        const std::size_t start = at;
        Resource resource;
        resource.Length = Read(res, at, 4);
        const std::uint32_t headerLength = Read(res, at + 4, 4);
        at += 8;
        resource.Type = ReadNameOrId(res, at);
        resource.Name = ReadNameOrId(res, at);
        at = (at + 3) / 4 * 4;
        resource.Language = Read(res, at + 6, 2);
        resource.Data = start + headerLength;
        Expect(resource.Data + resource.Length <= res.size(), name + ": a resource is cut off");
        at = (resource.Data + resource.Length + 3) / 4 * 4;
        if (resource.Length > 0) // the empty first entry marks a 32-bit .res
            resources.push_back(resource);
    }
    return resources;
}

int PrintStrings(const std::string& name) {
    const Bytes res = ReadFile(name);
    constexpr const char* StringTable = "6";
    for (const Resource& block : ReadRes(name)) {
        if (block.Type != StringTable)
            continue;
        // A block holds 16 strings, counted units each; block n starts at id (n-1)*16.
        std::size_t at = block.Data;
        const int first = (std::stoi(block.Name) - 1) * 16;
        for (int i = 0; i < 16; ++i) {
            const std::uint32_t units = Read(res, at, 2);
            at += 2;
            if (units == 0)
                continue;
            std::printf("%d\t", first + i);
            for (std::uint32_t unit = 0; unit < 2 * units; ++unit)
                std::printf("%02x", Read(res, at + unit, 1));
            std::printf("\n");
            at += 2 * units;
        }
    }
    return 0;
}

int PrintList(const std::string& name) {
    for (const Resource& resource : ReadRes(name))
        std::cout << resource.Type << " " << resource.Name << " " << resource.Language << " "
                  << resource.Length << "\n";
    return 0;
}

int WriteData(const std::string& name, const std::string& type, const std::string& id) {
    const Bytes res = ReadFile(name);
    for (const Resource& resource : ReadRes(name))
        if (resource.Type == type && resource.Name == id) {
            std::cout.write(reinterpret_cast<const char*>(res.data() + resource.Data),
                            resource.Length);
            return 0;
        }
    throw Failure(name + ": no resource " + type + " " + id);
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if (args.size() == 3 && args[0] == "bmp")
            return CheckBmp(args[1], args[2]);
        if (args.size() >= 5 && args[0] == "ico")
            return CheckIco(args[1], args[2], std::stoi(args[3]), std::stoi(args[4]),
                            std::vector<std::string>(args.begin() + 5, args.end()));
        if (args.size() == 2 && args[0] == "strings")
            return PrintStrings(args[1]);
        if (args.size() == 2 && args[0] == "list")
            return PrintList(args[1]);
        if (args.size() == 4 && args[0] == "data")
            return WriteData(args[1], args[2], args[3]);
    } catch (const Failure& failure) {
        std::cerr << "FAIL: " << failure.what() << "\n";
        return 1;
    }
    std::cerr << "usage: see the top of resource_check.cpp\n";
    return 2;
}
