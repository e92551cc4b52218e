// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Loads a program's icon as Windows does and prints what it draws at each
// size: icon_images <program.exe> <size>...
//
// For each size a line "<size> <format> <width>x<height>", then the icon's
// rows drawn by DrawIconEx over a key colour: # black, o white, . the key
// showing through, ? anything else. <format> is "png" or "bitmap", the form
// of the image Windows picks for that size; that image is decoded on its own
// with CreateIconFromResourceEx and must draw exactly as LoadImage's icon, so
// that a PNG Windows cannot read fails here rather than being stretched
// silently from a smaller bitmap.

// The wide names of the resource types too (RT_ICON, RT_GROUP_ICON).
#define UNICODE
#include <windows.h>

#include <shellapi.h>

#include <cstdio>
#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

namespace {

constexpr COLORREF KeyColour = RGB(255, 0, 255);
constexpr DWORD IconFormatVersion = 0x00030000;
constexpr unsigned char PngSignature[] = {0x89, 'P', 'N', 'G'};

// The icon drawn at its size over the key colour, as rows of letters.
std::string Drawn(HICON icon, int size) {
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = size;
    info.bmiHeader.biHeight = -size; // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const HDC dc = CreateCompatibleDC(nullptr);
    const HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ old = SelectObject(dc, bitmap);
    const RECT all = {0, 0, size, size};
    const HBRUSH key = CreateSolidBrush(KeyColour);
    FillRect(dc, &all, key);
    DeleteObject(key);
    DrawIconEx(dc, 0, 0, icon, size, size, 0, nullptr, DI_NORMAL);
    GdiFlush();
    std::string rows;
    const auto* pixels = static_cast<const DWORD*>(bits);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const DWORD rgb = pixels[y * size + x] & 0xFFFFFF;
            rows += rgb == 0 ? '#' : rgb == 0xFFFFFF ? 'o' : rgb == 0xFF00FF ? '.' : '?';
        }
        rows += '\n';
    }
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return rows;
}

// The width and height of an icon's colour image, or of its mask where it has none.
SIZE IconSize(HICON icon) {
    ICONINFO info = {};
    SIZE size = {0, 0};
    if (!GetIconInfo(icon, &info))
        return size;
    BITMAP bitmap = {};
    GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof(bitmap), &bitmap);
    size = {bitmap.bmWidth, info.hbmColor ? bitmap.bmHeight : bitmap.bmHeight / 2};
    if (info.hbmColor)
        DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    return size;
}

} // namespace

int main() {
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!arguments || count < 3) {
        std::fputs("usage: icon_images <program.exe> <size>...\n", stderr);
        return 2;
    }
    const HMODULE program = LoadLibraryExW(
        arguments[1], nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    const HRSRC group = program ? FindResourceW(program, L"MAINICON", RT_GROUP_ICON) : nullptr;
    if (!group) {
        std::fprintf(stderr, "icon_images: %ls has no MAINICON icon\n", arguments[1]);
        return 1;
    }
    auto* directory = static_cast<BYTE*>(LockResource(LoadResource(program, group)));
    int failures = 0;
    for (int argument = 2; argument < count; ++argument) {
        const int size = std::wcstol(arguments[argument], nullptr, 10);
        const auto loaded = static_cast<HICON>(
            LoadImageW(program, L"MAINICON", IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
        const int id = LookupIconIdFromDirectoryEx(directory, TRUE, size, size, LR_DEFAULTCOLOR);
        const HRSRC image = FindResourceW(program, MAKEINTRESOURCEW(id), RT_ICON);
        auto* bytes =
            image ? static_cast<BYTE*>(LockResource(LoadResource(program, image))) : nullptr;
        const DWORD length = image ? SizeofResource(program, image) : 0;
        const bool png = length >= sizeof(PngSignature) &&
                         std::memcmp(bytes, PngSignature, sizeof(PngSignature)) == 0;
        const HICON decoded = bytes
                                  ? CreateIconFromResourceEx(bytes, length, TRUE, IconFormatVersion,
                                                             size, size, LR_DEFAULTCOLOR)
                                  : nullptr;
        if (!loaded || !decoded) {
            std::printf("%d: Windows could not %s the icon\n", size,
                        loaded ? "decode the chosen image of" : "load");
            ++failures;
            continue;
        }
        const SIZE actual = IconSize(loaded);
        const std::string rows = Drawn(loaded, size);
        if (Drawn(decoded, size) != rows) {
            std::printf("%d: the chosen %s image draws otherwise than the loaded icon\n", size,
                        png ? "png" : "bitmap");
            ++failures;
        }
        std::printf("%d %s %ldx%ld\n%s", size, png ? "png" : "bitmap", actual.cx, actual.cy,
                    rows.c_str());
        DestroyIcon(loaded);
        DestroyIcon(decoded);
    }
    return failures == 0 ? 0 : 1;
}
