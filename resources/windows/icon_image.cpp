// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "icon_image.h"

#include <utility>

// Floods the background inwards from the border with a stack of its own, then paints the black
// pixels on, so white that the flood missed stays White. Resized copies pixels without blending,
// so its result holds the same three values.
IconImage IconFromPicture(const Picture& picture) {
    const int size = picture.Width;
    IconImage image{size, std::vector<IconPixel>(picture.Black.size(), IconPixel::White)};
    std::vector<std::pair<int, int>> pending;
    const auto reach = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= size || y >= size)
            return;
        IconPixel& pixel = image.Pixels[y * size + x];
        if (picture.IsBlack(x, y) || pixel == IconPixel::Transparent)
            return;
        // Marked before it is stacked, so each pixel is stacked at most once and the loop below
        // ends.
        pixel = IconPixel::Transparent;
        pending.emplace_back(x, y);
    };
    for (int i = 0; i < size; ++i) {
        reach(i, 0);
        reach(i, size - 1);
        reach(0, i);
        reach(size - 1, i);
    }
    while (!pending.empty()) {
        const auto [x, y] = pending.back();
        pending.pop_back();
        reach(x + 1, y);
        reach(x - 1, y);
        reach(x, y + 1);
        reach(x, y - 1);
    }
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (picture.IsBlack(x, y))
                image.Pixels[y * size + x] = IconPixel::Black;
    return image;
}

IconImage Resized(const IconImage& image, int size) {
    IconImage resized{size, std::vector<IconPixel>(std::size_t(size) * std::size_t(size))};
    // From 32 to 48, columns 0, 1, 2, 3 take source columns 0, 0, 1, 2.
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            resized.Pixels[y * size + x] = image.At(x * image.Size / size, y * image.Size / size);
    return resized;
}
