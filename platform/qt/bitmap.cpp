// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/bitmap_driver.h"

#include "platform/backend.h"
#include "platform/exception.h"
#include "platform/pbm.h"
#include "platform/pixels.h"
#include "platform/qt/native.h"

#include <QFile>
#include <QGuiApplication>

#include <cmath>
#include <string_view>

namespace {

int ScreenPixels(int windowPixels, double pixelRatio) {
    // Rounds up so that a fraction of a screen pixel still has room: 101 window pixels at a ratio
    // of 1.25 are 126.25, which makes 127.
    return static_cast<int>(std::ceil(windowPixels * pixelRatio));
}

} // namespace

void QtBitmapDriver::SetSize(int width, int height) {
    // The painter points at image_, so it has to be gone before the picture is replaced.
    EndDrawing();
    const double pixelRatio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    QImage picture(ScreenPixels(width, pixelRatio), ScreenPixels(height, pixelRatio),
                   QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(pixelRatio);
    // A new QImage holds uninitialised pixels until it is filled.
    picture.fill(Qt::transparent);
    image_ = std::move(picture);
}

TPoint QtBitmapDriver::Size() const {
    // Back to window pixels with the fraction dropped: 127 / 1.25 is 101.6, which gives the 101
    // asked for.
    const double pixelRatio = image_.devicePixelRatio();
    return {static_cast<int>(image_.width() / pixelRatio),
            static_cast<int>(image_.height() / pixelRatio)};
}

void QtBitmapDriver::BeginDrawing() {
    // A second call keeps the painter in use. Before SetSize, or after a size of zero, the image
    // is null and the canvas gets no painter, so drawing on it throws.
    if (!painter_ && !image_.isNull()) {
        painter_ = std::make_unique<QPainter>(&image_);
        canvas_.Painter = painter_.get();
    }
}

const QImage& QtBitmapDriver::Image() const {
    // Reading the picture ends the drawing; BeginDrawing must come again before more is drawn.
    EndDrawing();
    return image_;
}

void QtBitmapDriver::EndDrawing() const {
    if (!painter_)
        return;
    // Cleared before the painter is destroyed, so that the canvas is not left pointing at a freed
    // one.
    canvas_.Painter = nullptr;
    painter_.reset();
}

std::unique_ptr<TBitmapDriver> NewBitmapDriver(TBitmap&) {
    return std::make_unique<QtBitmapDriver>();
}

// The pictures are read by the layer's own reader, as on the other
// platforms; Qt's would first load every image plugin to guess the format.
TPixels BuiltInPixels(const QString& resourcePath) {
    QFile file(resourcePath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray text = file.readAll();
    // The view borrows the bytes of text, which lives until the reading is done. A file that is
    // not a whole picture gives the same empty result as one that cannot be opened.
    return ReadPbm(std::string_view(text.constData(), static_cast<std::size_t>(text.size())))
        .value_or(TPixels{});
}

TPixels ReadBuiltInPicture(const String& name) {
    return BuiltInPixels(QStringLiteral(":/bitmaps/") + QString::fromStdString(name));
}

QImage ImageOfPixels(const TPixels& pixels) {
    QImage image(pixels.Width, pixels.Height, QImage::Format_RGB32);
    // A picture has few colours; each is looked up once.
    TColor last = pixels.Empty() ? 0 : pixels.At(0, 0);
    QRgb lastRgb = NativeColor(last).rgb();
    for (int y = 0; y < pixels.Height; ++y) {
        // Format_RGB32 keeps each pixel as one QRgb, so a row can be written in place.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < pixels.Width; ++x) {
            // Only a change of colour along the scan costs a lookup: black, black, white takes one
            // before the loop and one at the white pixel.
            if (const TColor color = pixels.At(x, y); color != last) {
                last = color;
                lastRgb = NativeColor(color).rgb();
            }
            line[x] = lastRgb;
        }
    }
    return image;
}

const QImage& NativeImage(const TBitmap& bitmap) {
    return static_cast<const QtBitmapDriver&>(bitmap.Driver()).Image();
}
