// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "resource_script_text.h"

#include "rc_string.h"

#include <sstream>
#include <utility>

namespace {

// Neutral resources are found whatever language the user runs Windows in.
constexpr const char* NeutralLanguage = "LANGUAGE 0, 0";
constexpr const char* FileOsWindowsNt = "0x40004"; // VOS_NT_WINDOWS32
constexpr const char* FileTypeApplication = "1";   // VFT_APP
constexpr const char* FileFlagsMask = "0x3f";      // VS_FFI_FILEFLAGSMASK
constexpr const char* ManifestResource = "1 24";   // id 1 of RT_MANIFEST: the program's own
// Russian (0x419) in UTF-16 (code page 1200), in both the block name and the
// translation list.
constexpr const char* StringBlock = "041904B0";
// 1200 is 0x04B0, the second half of the block name above: change the two together, or readers
// look for a block that is not there.
constexpr const char* Translation = "0x419, 1200";

constexpr const char32_t* Company = U"Kvornel maintainers";
constexpr const char32_t* Description = U"Тест определения степени уверенности в себе";
// Held as code points, so that RcWideString can escape each letter: the first, U+041A, is written
// as \x041a.
constexpr const char32_t* ProductName = U"Кворнел";

// Widens char by char, which is right for ASCII only; here it gets just digits and dots.
std::u32string Ascii(const std::string& text) {
    return {text.begin(), text.end()};
}

void WriteStringTable(std::ostream& out, const std::vector<StringEntry>& strings) {
    out << "STRINGTABLE\nBEGIN\n";
    for (const StringEntry& entry : strings)
        out << "    " << entry.Identifier << ", " << RcWideString(entry.Text) << "\n";
    out << "END\n\n";
}

// The resource names go out bare, without quotes or escapes, so each must be a single plain word;
// only the file names are quoted.
void WritePictures(std::ostream& out, const ResourceScriptContents& contents) {
    for (const ResourceFile& bitmap : contents.Bitmaps)
        out << bitmap.Name << " BITMAP " << RcFileName(bitmap.FileName) << "\n";
    out << contents.Icon.Name << " ICON " << RcFileName(contents.Icon.FileName) << "\n\n";
}

void WriteVersion(std::ostream& out, const VersionNumber& version) {
    // The numeric fields take four parts separated by commas: 1.2.3 becomes 1,2,3,0.
    const std::string numbers = std::to_string(version.Major) + "," +
                                std::to_string(version.Minor) + "," +
                                std::to_string(version.Patch) + ",0";
    const std::string threeParts = std::to_string(version.Major) + "." +
                                   std::to_string(version.Minor) + "." +
                                   std::to_string(version.Patch);
    const std::pair<const char*, std::u32string> values[] = {
        {"CompanyName", Company},
        {"FileDescription", Description},
        {"FileVersion", Ascii(threeParts + ".0")},
        {"InternalName", U"kvornel"},
        {"LegalCopyright", Company},
        {"OriginalFilename", U"kvornel.exe"},
        {"ProductName", ProductName},
        {"ProductVersion", Ascii(threeParts)},
    };
    // Windows looks for the version block under id 1. The fields before BEGIN are its binary part,
    // the strings inside are the text shown to users.
    out << "1 VERSIONINFO\n"
        << "FILEVERSION " << numbers << "\n"
        << "PRODUCTVERSION " << numbers << "\n"
        << "FILEFLAGSMASK " << FileFlagsMask << "\n"
        << "FILEFLAGS 0\n"
        << "FILEOS " << FileOsWindowsNt << "\n"
        << "FILETYPE " << FileTypeApplication << "\n"
        << "FILESUBTYPE 0\n"
        << "BEGIN\n"
        << "    BLOCK \"StringFileInfo\"\n"
        << "    BEGIN\n"
        << "        BLOCK \"" << StringBlock << "\"\n"
        << "        BEGIN\n";
    for (const auto& [key, value] : values)
        out << "            VALUE \"" << key << "\", " << RcWideString(value) << "\n";
    // The translation entry tells a reader which string block to open.
    out << "        END\n"
        << "    END\n"
        << "    BLOCK \"VarFileInfo\"\n"
        << "    BEGIN\n"
        << "        VALUE \"Translation\", " << Translation << "\n"
        << "    END\n"
        << "END\n\n";
}

} // namespace

// Builds the whole script in memory and leaves writing it to the caller. The language line must
// come before the resources, as it applies to those that follow it.
std::string ResourceScriptText(const ResourceScriptContents& contents) {
    std::ostringstream out;
    out << "// Written by kvornel_resource_script from the files in resources/;\n"
        << "// change those, not this.\n\n"
        << NeutralLanguage << "\n\n";
    WriteStringTable(out, contents.Strings);
    WritePictures(out, contents);
    WriteVersion(out, contents.Version);
    // The path goes through RcFileName because a Windows path has backslashes: C:\a is written as
    // C:\\a.
    out << ManifestResource << " " << RcFileName(contents.ManifestPath) << "\n";
    return out.str();
}
