// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/bitmap_driver.h"

#include "platform/backend.h"
#include "platform/exception.h"
#include "platform/pixels.h"
#include "platform/qt/native.h"

#include <QGuiApplication>

#include <cmath>

namespace {

int ScreenPixels(int windowPixels, double pixelRatio) {
    return static_cast<int>(std::ceil(windowPixels * pixelRatio));
}

} // namespace

void QtBitmapDriver::SetSize(int width, int height) {
    EndDrawing();
    const double pixelRatio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    QImage picture(ScreenPixels(width, pixelRatio), ScreenPixels(height, pixelRatio),
                   QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(pixelRatio);
    picture.fill(Qt::transparent);
    image_ = std::move(picture);
}

TPoint QtBitmapDriver::Size() const {
    const double pixelRatio = image_.devicePixelRatio();
    return {static_cast<int>(image_.width() / pixelRatio),
            static_cast<int>(image_.height() / pixelRatio)};
}

void QtBitmapDriver::BeginDrawing() {
    if (!painter_ && !image_.isNull()) {
        painter_ = std::make_unique<QPainter>(&image_);
        canvas_.Painter = painter_.get();
    }
}

const QImage& QtBitmapDriver::Image() const {
    EndDrawing();
    return image_;
}

void QtBitmapDriver::EndDrawing() const {
    if (!painter_)
        return;
    canvas_.Painter = nullptr;
    painter_.reset();
}

std::unique_ptr<TBitmapDriver> NewBitmapDriver(TBitmap&) {
    return std::make_unique<QtBitmapDriver>();
}

// Qt reads the PBM files built into its resources itself.
TPixels ReadBuiltInPicture(const String& name) {
    const QImage image(QStringLiteral(":/bitmaps/") + QString::fromStdString(name));
    if (image.isNull())
        return {};
    TPixels pixels{image.width(), image.height(), {}};
    pixels.Colors.reserve(static_cast<std::size_t>(image.width() * image.height()));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor color = image.pixelColor(x, y);
            pixels.Colors.push_back(RgbColor(color.red(), color.green(), color.blue()));
        }
    return pixels;
}

const QImage& NativeImage(const TBitmap& bitmap) {
    return static_cast<const QtBitmapDriver&>(bitmap.Driver()).Image();
}
