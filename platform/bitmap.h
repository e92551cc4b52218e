// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture in memory: one of the pictures built into the program, or an
// empty see-through one to draw on and copy onto a window later.

#include "platform/component.h"
#include "platform/types.h"

#include <memory>

class TBitmapDriver;
class TCanvas;
struct TPixels;

class TBitmap : public TObject {
public:
    TBitmap();
    ~TBitmap() override;

    // Throws Exception when no picture of that name is built in.
    void LoadFromResourceName(const String& name);
    // Makes the picture an empty, see-through one of this size in window
    // pixels, at the screen's own resolution so that it copies pixel for pixel.
    void SetSize(int width, int height);
    bool Empty() const;

    int Width() const;
    int Height() const;

    // Draws on the picture; the drawing is finished when the picture is next used.
    TCanvas* Canvas();

    // The built-in picture loaded, or null for one that is drawn on.
    const TPixels* Loaded() const { return loaded_; }
    // The loaded picture with every pixel of the key colour in the brush
    // colour instead, or null for a picture drawn on. Made once for each key
    // and brush and kept, like the picture, for the life of the process.
    const TPixels* LoadedKeyedCopy(TColor key, TColor brush) const;

    // The backend's picture; product code never sees it.
    TBitmapDriver& Driver() const { return *driver_; }

private:
    std::unique_ptr<TBitmapDriver> driver_;
    std::unique_ptr<TCanvas> canvas_;
    const TPixels* loaded_ = nullptr;
};
