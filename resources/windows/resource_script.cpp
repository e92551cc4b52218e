// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the Windows resource script, kvornel.rc, from the data files in
// resources/, so that those stay the one source of the texts on Windows too.
// The script names the pictures the build writes beside it.
//
// Usage: kvornel_resource_script <resources-dir> <output-dir> <version a.b.c> <manifest-file>
//
// Everything is read and checked before the script is written: a fault
// leaves no script behind that would build a program with missing texts.

#include "data_file.h"
#include "output_file.h"
#include "resource_script_text.h"
#include "string_table.h"

#include <charconv>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace fs = std::filesystem;

namespace {

constexpr const char* ToolName = "kvornel_resource_script";
constexpr int InputFailure = 1;
constexpr int UsageFailure = 2;

constexpr const char* StringsFile = "strings.txt";
// The pictures the program loads by name: the name is the file's, upper-cased.
constexpr const char* BitmapStems[] = {"assured", "diffident"};
constexpr const char* IconStem = "mainicon";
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
    for (const std::string stem : BitmapStems)
        contents.Bitmaps.push_back({UpperCase(stem), stem + ".bmp"});
    contents.Icon = {UpperCase(IconStem), std::string(IconStem) + ".ico"};

    fs::create_directories(output);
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
