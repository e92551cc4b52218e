// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What only the platform can do for a picture that is drawn on: hold its
// pixels in the platform's form and give a drawing surface on them. A
// built-in picture is read once into TPixels and needs no driver.

#include "platform/driver.h"
#include "platform/types.h"

class TCanvasDriver;

class TBitmapDriver : public TDriver {
public:
    // An empty, see-through picture of this size in window pixels, at the
    // screen's resolution.
    virtual void SetSize(int width, int height) = 0;
    // In window pixels.
    virtual TPoint Size() const = 0;
    // The surface that draws on the picture.
    virtual TCanvasDriver& CanvasDriver() = 0;
    // Readies the surface to draw; the drawing is finished when the picture
    // is next used.
    virtual void BeginDrawing() = 0;
};
