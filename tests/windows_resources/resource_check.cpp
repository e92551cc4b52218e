// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reads back what windres made of the script kvornel_resource_script wrote,
// with a reader of its own, so that a mistake in the tool is not repeated here.
//
//   kvornel_resource_check strings <file.res>     prints "id<TAB>UTF-16LE hex" a line
//   kvornel_resource_check list <file.res>        prints "type name language bytes" a line
//   kvornel_resource_check data <file.res> <type> <name>   writes the resource's bytes
//
// A failed check prints what a user would see go wrong and exits with 1.

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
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
