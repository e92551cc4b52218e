// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/win32/smooth_text.h"

#include "platform/win32/native.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

namespace {

constexpr MAT2 Identity = {{0, 1}, {0, 0}, {0, 0}, {0, 1}};
// GGO_GRAY8_BITMAP's coverage runs from 0 to this.
constexpr int FullCoverage = 64;

bool IsSurrogate(wchar_t character) {
    return character >= 0xD800 && character <= 0xDFFF;
}

// The ends of the text's letters in the face's own units, measured on the
// font made as large as its em square, where hinting no longer rounds them.
// Empty for a face without outlines.
std::vector<int> DesignEnds(HDC dc, const std::wstring& text, double& pixelsPerUnit) {
    OUTLINETEXTMETRICW outline = {};
    outline.otmSize = sizeof(outline);
    LOGFONTW font = {};
    if (!GetOutlineTextMetricsW(dc, sizeof(outline), &outline) ||
        !GetObjectW(GetCurrentObject(dc, OBJ_FONT), sizeof(font), &font))
        return {};
    const int emSquare = static_cast<int>(outline.otmEMSquare);
    const int pixelsPerEm =
        outline.otmTextMetrics.tmHeight - outline.otmTextMetrics.tmInternalLeading;
    font.lfHeight = -emSquare;
    font.lfWidth = 0;
    const HFONT large = CreateFontIndirectW(&font);
    if (!large)
        return {};
    const HGDIOBJ previous = SelectObject(dc, large);
    std::vector<int> ends(text.size());
    SIZE extent = {};
    int fitted = 0;
    GetTextExtentExPointW(dc, text.c_str(), static_cast<int>(text.size()), INT_MAX, &fitted,
                          ends.data(), &extent);
    SelectObject(dc, previous);
    DeleteObject(large);
    pixelsPerUnit = static_cast<double>(pixelsPerEm) / emSquare;
    return ends;
}

// Where each letter starts and where the ink ends. Letters stand at their
// designed advances, rounded to whole pixels where each starts, as the Qt
// build lays them out; GDI's own measure rounds every advance and runs a
// pixel or two longer on a line.
struct Layout {
    std::vector<int> Starts;
    int Width = 0;
};

Layout LayOut(HDC dc, const std::wstring& text) {
    Layout layout;
    const int length = static_cast<int>(text.size());
    if (length == 0)
        return layout;
    double pixelsPerUnit = 1;
    std::vector<int> ends = DesignEnds(dc, text, pixelsPerUnit);
    if (ends.empty()) {
        ends.resize(text.size());
        SIZE extent = {};
        int fitted = 0;
        GetTextExtentExPointW(dc, text.c_str(), length, INT_MAX, &fitted, ends.data(), &extent);
    }
    const auto pixels = [pixelsPerUnit](int units) {
        return static_cast<int>(std::lround(units * pixelsPerUnit));
    };
    layout.Starts.resize(text.size());
    layout.Width = pixels(ends.back());
    for (std::size_t i = 0; i < text.size(); ++i) {
        layout.Starts[i] = i ? pixels(ends[i - 1]) : 0;
        // A letter's ink may reach past its advance: its grey glyph's box,
        // smoothed edges and all, is where it ends.
        GLYPHMETRICS glyph = {};
        if (!IsSurrogate(text[i]) && text[i] != L' ' &&
            GetGlyphOutlineW(dc, text[i], GGO_GRAY8_BITMAP, &glyph, 0, nullptr, &Identity) !=
                GDI_ERROR)
            layout.Width = std::max(layout.Width, layout.Starts[i] +
                                                      static_cast<int>(glyph.gmptGlyphOrigin.x) +
                                                      static_cast<int>(glyph.gmBlackBoxX));
    }
    return layout;
}

BYTE Blend(BYTE from, BYTE to, int coverage) {
    return static_cast<BYTE>(from + (to - from) * coverage / FullCoverage);
}

} // namespace

SIZE SmoothTextSize(HDC dc, const std::wstring& text) {
    TEXTMETRICW metrics = {};
    GetTextMetricsW(dc, &metrics);
    return {LayOut(dc, text).Width, metrics.tmHeight};
}

void DrawSmoothText(HDC dc, int x, int y, const std::wstring& text, COLORREF colour,
                    COLORREF background) {
    const Layout layout = LayOut(dc, text);
    TEXTMETRICW metrics = {};
    GetTextMetricsW(dc, &metrics);
    const int width = layout.Width;
    const int height = metrics.tmHeight;
    if (width <= 0 || height <= 0)
        return;
    // A face without outlines, such as a bitmap font, is drawn by GDI itself.
    if (!(metrics.tmPitchAndFamily & TMPF_TRUETYPE)) {
        std::vector<int> advances(text.size());
        for (std::size_t i = 0; i < text.size(); ++i)
            advances[i] = (i + 1 < text.size() ? layout.Starts[i + 1] : width) - layout.Starts[i];
        const RECT box = {x, y, x + width, y + height};
        SetTextAlign(dc, TA_LEFT | TA_TOP | TA_NOUPDATECP);
        SetTextColor(dc, colour);
        SetBkColor(dc, background);
        ExtTextOutW(dc, x, y, ETO_OPAQUE, &box, text.c_str(), static_cast<UINT>(text.size()),
                    advances.data());
        return;
    }
    DWORD* pixels = nullptr;
    const HBITMAP cell = CreatePixels(width, height, pixels);
    if (!cell)
        return;
    std::fill(pixels, pixels + width * height, PixelOf(background));
    std::vector<BYTE> coverage;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsSurrogate(text[i]))
            continue;
        GLYPHMETRICS glyph = {};
        const DWORD size =
            GetGlyphOutlineW(dc, text[i], GGO_GRAY8_BITMAP, &glyph, 0, nullptr, &Identity);
        if (size == GDI_ERROR || size == 0)
            continue;
        coverage.resize(size);
        GetGlyphOutlineW(dc, text[i], GGO_GRAY8_BITMAP, &glyph, size, coverage.data(), &Identity);
        // Rows of the glyph's picture are padded to whole double words.
        const int stride = (static_cast<int>(glyph.gmBlackBoxX) + 3) & ~3;
        const int left = layout.Starts[i] + glyph.gmptGlyphOrigin.x;
        const int top = metrics.tmAscent - glyph.gmptGlyphOrigin.y;
        for (int row = 0; row < static_cast<int>(glyph.gmBlackBoxY); ++row) {
            const int cellY = top + row;
            if (cellY < 0 || cellY >= height)
                continue;
            for (int column = 0; column < static_cast<int>(glyph.gmBlackBoxX); ++column) {
                const int cellX = left + column;
                const int cover = std::min<int>(coverage[row * stride + column], FullCoverage);
                if (cellX < 0 || cellX >= width || cover == 0)
                    continue;
                DWORD& pixel = pixels[cellY * width + cellX];
                const BYTE red = Blend(static_cast<BYTE>(pixel >> 16), GetRValue(colour), cover);
                const BYTE green = Blend(static_cast<BYTE>(pixel >> 8), GetGValue(colour), cover);
                const BYTE blue = Blend(static_cast<BYTE>(pixel), GetBValue(colour), cover);
                pixel = PixelOf(RGB(red, green, blue));
            }
        }
    }
    const HDC source = CreateCompatibleDC(dc);
    const HGDIOBJ previous = SelectObject(source, cell);
    BitBlt(dc, x, y, width, height, source, 0, 0, SRCCOPY);
    SelectObject(source, previous);
    DeleteDC(source);
    DeleteObject(cell);
}
