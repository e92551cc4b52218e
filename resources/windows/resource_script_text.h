// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text of kvornel.rc: the string table, the pictures, the icon, the
// version block and the manifest. Needs no Windows headers: the few
// constants it uses are written as numbers.

#include "string_table.h"

#include <string>
#include <vector>

struct VersionNumber {
    int Major = 0;
    int Minor = 0;
    int Patch = 0;
};

struct ResourceFile {
    std::string Name;     // the name the program loads it by, e.g. ASSURED
    std::string FileName; // next to the script, e.g. assured.bmp
};

struct ResourceScriptContents {
    std::vector<StringEntry> Strings;
    std::vector<ResourceFile> Bitmaps;
    ResourceFile Icon;
    VersionNumber Version;
    std::string ManifestPath;
};

std::string ResourceScriptText(const ResourceScriptContents& contents);
