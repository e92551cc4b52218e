// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web/surface.h"

#include "platform/ellipse_pixels.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double FullTurn = 2 * std::numbers::pi;

EllipseBox EllipseBoxOf(const DeviceBox& box) {
    return {box.Left, box.Top, box.Right, box.Bottom};
}

// Sets the runs of pixels handed on to the colour.
PixelRun Filler(Surface& surface, std::uint32_t pixel) {
    // Holds the surface by reference, so the run must not outlive it. The last pixel is included,
    // hence the + 1 below. Nothing is clipped here: the callers hand the surface's size to the
    // ellipse functions along with this.
    return [&surface, pixel](int y, int first, int last) {
        std::uint32_t* row = &surface.Pixels[std::size_t(y) * std::size_t(surface.Width)];
        std::fill(row + first, row + last + 1, pixel);
    };
}

} // namespace

void Surface::Resize(int width, int height, double scale, std::uint32_t fill) {
    Width = std::max(width, 0);
    Height = std::max(height, 0);
    Scale = scale;
    // Drops whatever was drawn before. The factors are widened before they are multiplied, so a
    // large picture does not overflow an int.
    Pixels.assign(std::size_t(Width) * std::size_t(Height), fill);
}

void StrokeArc(Surface& surface, const DeviceBox& box, double penWidth, double pixelWidth,
               std::uint32_t pen, double start, double sweep) {
    EllipseOutline(EllipseBoxOf(box), penWidth, pixelWidth, start, sweep,
                   {surface.Width, surface.Height}, Filler(surface, pen));
}

void FillEllipse(Surface& surface, const DeviceBox& box, double penWidth, double pixelWidth,
                 std::uint32_t pen, std::uint32_t brush) {
    const PixelArea area{surface.Width, surface.Height};
    // The interior goes first, so that the pen's pixels lie over the brush's where both cover the
    // same place.
    EllipseInterior(EllipseBoxOf(box), area, Filler(surface, brush));
    EllipseOutline(EllipseBoxOf(box), penWidth, pixelWidth, 0, FullTurn, area,
                   Filler(surface, pen));
}

void CopyPixels(Surface& target, const DeviceBox& to, const Surface& source, const DeviceBox& from,
                std::uint32_t key, std::uint32_t replacement) {
    const double width = to.Right - to.Left;
    const double height = to.Bottom - to.Top;
    // An empty or reversed target box draws nothing, and the divisions below never meet a zero.
    if (width <= 0 || height <= 0)
        return;
    // Source pixels per target pixel: 10 source columns shown over 20 give 0.5. A reversed source
    // box gives a negative step, which mirrors the picture.
    const double stepX = (from.Right - from.Left) / width;
    const double stepY = (from.Bottom - from.Top) / height;
    const int top = std::max(0, static_cast<int>(std::lround(to.Top)));
    const int bottom = std::min(target.Height, static_cast<int>(std::lround(to.Bottom)));
    const int left = std::max(0, static_cast<int>(std::lround(to.Left)));
    const int right = std::min(target.Width, static_cast<int>(std::lround(to.Right)));
    // Pixel for pixel, as a picture drawn at the screen's resolution copies.
    if (stepX == 1 && stepY == 1 && to.Left == std::floor(to.Left) &&
        to.Top == std::floor(to.Top) && from.Left == std::floor(from.Left) &&
        from.Top == std::floor(from.Top)) {
        // Added to a target column to get the source's: from 3 to 10 the shift is -7, so column 10
        // reads column 3. The edges are whole here, so the cast loses nothing.
        const int shiftX = static_cast<int>(from.Left - to.Left);
        const int shiftY = static_cast<int>(from.Top - to.Top);
        // The bounds keep both y and y + shiftY inside their surfaces, as the inner loop does for
        // x, so the rows can be read and written without a check for each pixel.
        for (int y = std::max(top, -shiftY); y < std::min(bottom, source.Height - shiftY); ++y) {
            const std::uint32_t* in = &source.Pixels[std::size_t(y + shiftY) * source.Width];
            std::uint32_t* out = &target.Pixels[std::size_t(y) * target.Width];
            for (int x = std::max(left, -shiftX); x < std::min(right, source.Width - shiftX); ++x) {
                std::uint32_t pixel = in[x + shiftX];
                if (pixel == SeeThroughPixel)
                    continue;
                // The whole pixel is compared, alpha included, so a key has to be in the form
                // OpaquePixel gives to match an opaque pixel.
                out[x] = key != SeeThroughPixel && pixel == key ? replacement : pixel;
            }
        }
        return;
    }
    for (int y = top; y < bottom; ++y) {
        // Takes the source pixel under the middle of the target's. At a step of 0.5 from 0, rows 0
        // and 1 give 0.25 and 0.75, both source row 0; row 2 gives 1.25, row 1. Rounding down, not
        // towards zero, keeps -0.5 outside the source.
        const int sourceY = static_cast<int>(std::floor(from.Top + (y + 0.5 - to.Top) * stepY));
        for (int x = left; x < right; ++x) {
            const int sourceX =
                static_cast<int>(std::floor(from.Left + (x + 0.5 - to.Left) * stepX));
            // The source box may reach past the picture; the target keeps its pixels there.
            if (!source.Contains(sourceX, sourceY))
                continue;
            std::uint32_t pixel = source.At(sourceX, sourceY);
            if (pixel == SeeThroughPixel)
                continue;
            if (key != SeeThroughPixel && pixel == key)
                pixel = replacement;
            target.Set(x, y, pixel);
        }
    }
}
