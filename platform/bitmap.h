// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture in memory: one of the pictures built into the program, or an
// empty see-through one to draw on and copy onto a window later.

#include "platform/component.h"
#include "platform/types.h"

#include <memory>

class QImage;
class QPainter;
class TCanvas;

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

private:
    friend const QImage& NativeImage(const TBitmap& bitmap);
    void EndDrawing() const;

    std::unique_ptr<QImage> image_;
    mutable std::unique_ptr<QPainter> painter_;
    std::unique_ptr<TCanvas> canvas_;
};
