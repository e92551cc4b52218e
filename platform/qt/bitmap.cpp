// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/bitmap.h"

#include "platform/canvas.h"
#include "platform/exception.h"
#include "platform/qt/native.h"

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

TBitmap::TBitmap() : native_(std::make_unique<Native>()), canvas_(std::make_unique<TCanvas>()) {
    native_->canvas = &canvas_->NativeData();
}

TBitmap::~TBitmap() {
    native_->EndDrawing();
}

void TBitmap::LoadFromResourceName(const String& name) {
    QImage picture = BuiltInPicture(name);
    if (picture.isNull())
        throw Exception("The picture \"" + name + "\" is not built into the program.");
    native_->EndDrawing();
    native_->image = std::move(picture);
}

void TBitmap::SetSize(int width, int height) {
    native_->EndDrawing();
    const double pixelRatio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    QImage picture(ScreenPixels(width, pixelRatio), ScreenPixels(height, pixelRatio),
                   QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(pixelRatio);
    picture.fill(Qt::transparent);
    native_->image = std::move(picture);
}

bool TBitmap::Empty() const {
    return native_->image.isNull();
}

int TBitmap::Width() const {
    return static_cast<int>(native_->image.width() / native_->image.devicePixelRatio());
}
int TBitmap::Height() const {
    return static_cast<int>(native_->image.height() / native_->image.devicePixelRatio());
}

TCanvas* TBitmap::Canvas() {
    if (Empty())
        throw Exception("A picture can be drawn on only once it has a size.");
    if (!native_->painter) {
        native_->painter = std::make_unique<QPainter>(&native_->image);
        canvas_->NativeData().painter = native_->painter.get();
    }
    return canvas_.get();
}

const QImage& NativeImage(const TBitmap& bitmap) {
    TBitmap::Native& picture = bitmap.NativeData();
    picture.EndDrawing();
    return picture.image;
}
