// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/bitmap.h"

#include "platform/canvas.h"
#include "platform/exception.h"
#include "platform/native.h"

#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>

#include <cmath>

namespace {

// Decoding a picture costs more than drawing it, and the built-in ones never
// change: each is decoded once and then shared, as QImage shares its pixels.
QImage BuiltInPicture(const String& name) {
    static QHash<QString, QImage> decoded;
    const QString path = QStringLiteral(":/bitmaps/") + QString::fromStdString(name);
    auto picture = decoded.constFind(path);
    if (picture == decoded.cend())
        picture = decoded.insert(path, QImage(path));
    return *picture;
}

int ScreenPixels(int windowPixels, double pixelRatio) {
    return static_cast<int>(std::ceil(windowPixels * pixelRatio));
}

} // namespace

TBitmap::TBitmap() : image_(std::make_unique<QImage>()), canvas_(std::make_unique<TCanvas>()) {}

TBitmap::~TBitmap() {
    EndDrawing();
}

void TBitmap::LoadFromResourceName(const String& name) {
    QImage picture = BuiltInPicture(name);
    if (picture.isNull())
        throw Exception("The picture \"" + name + "\" is not built into the program.");
    EndDrawing();
    *image_ = std::move(picture);
}

void TBitmap::SetSize(int width, int height) {
    EndDrawing();
    const double pixelRatio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    QImage picture(ScreenPixels(width, pixelRatio), ScreenPixels(height, pixelRatio),
                   QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(pixelRatio);
    picture.fill(Qt::transparent);
    *image_ = std::move(picture);
}

bool TBitmap::Empty() const {
    return image_->isNull();
}

int TBitmap::Width() const {
    return static_cast<int>(image_->width() / image_->devicePixelRatio());
}
int TBitmap::Height() const {
    return static_cast<int>(image_->height() / image_->devicePixelRatio());
}

TCanvas* TBitmap::Canvas() {
    if (Empty())
        throw Exception("A picture can be drawn on only once it has a size.");
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(image_.get());
        AttachPainter(*canvas_, painter_.get());
    }
    return canvas_.get();
}

void TBitmap::EndDrawing() const {
    if (!painter_)
        return;
    AttachPainter(*canvas_, nullptr);
    painter_.reset();
}

const QImage& NativeImage(const TBitmap& bitmap) {
    bitmap.EndDrawing();
    return *bitmap.image_;
}
