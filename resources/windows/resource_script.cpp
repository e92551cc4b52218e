// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the Windows resource script, kvornel.rc, and the BMP and ICO files it
// names from the data files in resources/, so that those stay the one source
// of the texts and pictures on Windows too.
//
// Usage: kvornel_resource_script <resources-dir> <output-dir> <version a.b.c> <manifest-file>
//
// Everything is read and checked before anything is written, and the script
// is written last: a fault leaves no script behind that would build a program
// with missing resources.

#include "bmp_file.h"
#include "data_file.h"
#include "ico_file.h"
#include "icon_image.h"
#include "output_file.h"
#include "picture.h"
#include "resource_script_text.h"
#include "string_table.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr const char* ToolName = "kvornel_resource_script";
constexpr int InputFailure = 1;
constexpr int UsageFailure = 2;

constexpr const char* StringsFile = "strings.txt";
// The pictures the program loads by name: the name is the file's, upper-cased.
constexpr const char* BitmapStems[] = {"assured", "diffident"};
constexpr const char* IconStem = "mainicon";
// Title bars and lists show the icon at 16 pixels, 20 at 125 % and 24 at
// 150 %: each is drawn for its size in mainicon<size>.pbm, since the 32-pixel
// lines shrunk that far run together.
constexpr int SmallIconSizes[] = {16, 20, 24};
constexpr const char* ScriptFile = "kvornel.rc";
// a.b.c; the version resource's fields are 16 bits each.
constexpr int VersionParts = 3;
constexpr int LargestVersionPart = 0xFFFF;

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::optional<VersionNumber> ParseVersion(std::string_view text) {
    int parts[VersionParts] = {};
    const char* position = text.data();
    const char* const end = text.data() + text.size();
    for (int i = 0; i < VersionParts; ++i) {
        if (i > 0) {
            if (position == end || *position != '.')
                return std::nullopt;
            ++position;
        }
        const auto [next, error] = std::from_chars(position, end, parts[i]);
        if (error != std::errc() || next == position || parts[i] < 0 ||
            parts[i] > LargestVersionPart)
            return std::nullopt;
        position = next;
    }
    if (position != end)
        return std::nullopt;
    return VersionNumber{parts[0], parts[1], parts[2]};
}

std::string UpperCase(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

IconImage ReadIcon(const fs::path& file) {
    const Picture picture = ReadPbm(file);
    if (picture.Width != picture.Height || picture.Width > LargestIconSize)
        throw InputError(file, "an icon must be square and at most " +
                                   std::to_string(LargestIconSize) + " pixels wide");
    return IconFromPicture(picture);
}

std::vector<IconImage> ReadSmallIcons(const fs::path& resources, int drawingSize) {
    std::vector<IconImage> icons;
    for (const int size : SmallIconSizes) {
        const fs::path file = resources / (IconStem + std::to_string(size) + ".pbm");
        IconImage icon = ReadIcon(file);
        if (icon.Size != size)
            throw InputError(file, "the icon is " + std::to_string(icon.Size) +
                                       " pixels wide, not " + std::to_string(size));
        if (size >= drawingSize)
            throw InputError(file,
                             "a small icon must be smaller than " + std::string(IconStem) + ".pbm");
        icons.push_back(std::move(icon));
    }
    return icons;
}

int Run(int argc, char** argv) {
    if (argc != 5)
        throw UsageError("expected 4 arguments, got " + std::to_string(argc - 1));
    const fs::path resources = argv[1];
    const fs::path output = argv[2];
    const std::optional<VersionNumber> version = ParseVersion(argv[3]);
    if (!version)
        throw UsageError(std::string("the version \"") + argv[3] +
                         "\" is not three numbers a.b.c from 0 to 65535");
    const fs::path manifest = fs::absolute(argv[4]);
    if (!fs::is_regular_file(manifest))
        throw InputError(manifest, "no such file");

    ResourceScriptContents contents;
    contents.Strings = ReadStringTable(resources / StringsFile);
    contents.Version = *version;
    contents.ManifestPath = manifest.string();
    std::vector<std::pair<fs::path, std::vector<std::uint8_t>>> pictures;
    for (const std::string stem : BitmapStems) {
        const std::string fileName = stem + ".bmp";
        pictures.emplace_back(output / fileName, BmpFile(ReadPbm(resources / (stem + ".pbm"))));
        contents.Bitmaps.push_back({UpperCase(stem), fileName});
    }
    const std::string iconFileName = std::string(IconStem) + ".ico";
    const IconImage icon = ReadIcon(resources / (std::string(IconStem) + ".pbm"));
    pictures.emplace_back(output / iconFileName,
                          IcoFile(icon, ReadSmallIcons(resources, icon.Size)));
    contents.Icon = {UpperCase(IconStem), iconFileName};

    fs::create_directories(output);
    for (const auto& [file, bytes] : pictures)
        WriteOutputFile(file, bytes);
    WriteOutputFile(output / ScriptFile, ResourceScriptText(contents));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const UsageError& error) {
        std::fprintf(stderr,
                     "%s: %s\nusage: %s <resources-dir> <output-dir> <version a.b.c> "
                     "<manifest-file>\n",
                     ToolName, error.what(), ToolName);
        return UsageFailure;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", ToolName, error.what());
        return InputFailure;
    }
}
