// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window's or a picture's pixels at the screen's resolution, drawn without
// smoothing; which pixels a shape covers is the shared layer's
// (platform/ellipse_pixels.h). Plain C++, no browser.

#include "platform/types.h"

#include <cstdint>
#include <vector>

// A picture in device pixels. Each pixel is four bytes R, G, B, A in memory,
// as a canvas takes them; alpha 0 is see-through.
struct Surface {
    int Width = 0;
    int Height = 0;
    // Device pixels per window pixel.
    double Scale = 1;
    std::vector<std::uint32_t> Pixels;

    void Resize(int width, int height, double scale, std::uint32_t fill);
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < Width && y < Height; }
    std::uint32_t At(int x, int y) const { return Pixels[std::size_t(y) * Width + x]; }
    void Set(int x, int y, std::uint32_t pixel) {
        if (Contains(x, y))
            Pixels[std::size_t(y) * Width + x] = pixel;
    }
};

// An opaque pixel of the colour, and back.
constexpr std::uint32_t OpaquePixel(TColor rgb) {
    return (rgb & 0xFFFFFFu) | 0xFF000000u;
}
constexpr TColor PixelColor(std::uint32_t pixel) {
    return pixel & 0xFFFFFFu;
}
inline constexpr std::uint32_t SeeThroughPixel = 0;

// A box in device pixels, edges between pixels; right and bottom exclusive.
struct DeviceBox {
    double Left = 0;
    double Top = 0;
    double Right = 0;
    double Bottom = 0;
};

// The ellipse in the box: filled with the brush, outlined with a pen of
// the width in device pixels, which a window pixel of the outline spans.
void FillEllipse(Surface& surface, const DeviceBox& box, double penWidth, double pixelWidth,
                 std::uint32_t pen, std::uint32_t brush);
// The arc from the start angle, counter-clockwise on the screen, through the
// sweep, in radians; 2 pi or more is the whole outline.
void StrokeArc(Surface& surface, const DeviceBox& box, double penWidth, double pixelWidth,
               std::uint32_t pen, double start, double sweep);

// The part of the source copied into the box of the target, each pixel
// from the nearest one; see-through pixels leave the target as it was.
// Pixels of the key become the replacement unless the key is see-through.
void CopyPixels(Surface& target, const DeviceBox& to, const Surface& source, const DeviceBox& from,
                std::uint32_t key = SeeThroughPixel, std::uint32_t replacement = SeeThroughPixel);
