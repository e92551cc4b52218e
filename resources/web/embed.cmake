# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the C++ source of BuiltInData (platform/web/built_in_data.h) with the
# bytes of data files. cmake -DOUTPUT=<file.cpp> -DFILES=<name;path;name;path...> -P embed.cmake
set(arrays "")
set(table "")
set(index 0)
set(files ${FILES})
while(files)
    list(POP_FRONT files name path)
    file(READ ${path} bytes HEX)
    string(LENGTH "${bytes}" digits)
    math(EXPR size "${digits} / 2")
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${bytes}")
    string(APPEND arrays "const unsigned char file${index}[] = {${bytes}0};\n")
    string(APPEND table "    {\"${name}\", file${index}, ${size}},\n")
    math(EXPR index "${index} + 1")
endwhile()
file(WRITE ${OUTPUT}.new "// Written by resources/web/embed.cmake from resources/; do not edit.
#include \"platform/web/built_in_data.h\"

#include <cstddef>

namespace {
${arrays}
struct BuiltInFile {
    std::string_view Name;
    const unsigned char* Bytes;
    std::size_t Size;
};
const BuiltInFile Files[] = {
${table}};
} // namespace

std::string_view BuiltInData(std::string_view name) {
    for (const BuiltInFile& file : Files)
        if (file.Name == name)
            return {reinterpret_cast<const char*>(file.Bytes), file.Size};
    return {};
}
")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
