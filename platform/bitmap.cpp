#include "platform/bitmap.h"

#include "platform/exception.h"
#include "platform/native.h"

#include <QImage>

TBitmap::TBitmap() : image_(std::make_unique<QImage>()) {}
TBitmap::~TBitmap() = default;

void TBitmap::LoadFromResourceName(const String& name) {
    QImage picture(QStringLiteral(":/bitmaps/") + QString::fromStdString(name));
    if (picture.isNull())
        throw Exception("The picture \"" + name + "\" is not built into the program.");
    *image_ = std::move(picture);
}

int TBitmap::Width() const {
    return image_->width();
}
int TBitmap::Height() const {
    return image_->height();
}

const QImage& NativeImage(const TBitmap& bitmap) {
    return *bitmap.image_;
}
