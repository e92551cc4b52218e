// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture drawn on, on Qt: a QImage at the screen's resolution and the
// painter that draws on it.

#include "platform/bitmap_driver.h"
#include "platform/qt/canvas_driver.h"

#include <QImage>
#include <QPainter>

#include <memory>

class QtBitmapDriver : public TBitmapDriver {
public:
    void SetSize(int width, int height) override;
    TPoint Size() const override;
    TCanvasDriver& CanvasDriver() override { return canvas_; }
    void BeginDrawing() override;

    // The pixels, with any drawing on them finished.
    const QImage& Image() const;

private:
    void EndDrawing() const;

    mutable QImage image_;
    mutable std::unique_ptr<QPainter> painter_;
    mutable QtCanvasDriver canvas_;
};
