#pragma once
// A picture in memory, loaded from the pictures built into the program.

#include "platform/component.h"
#include "platform/types.h"

#include <memory>

class QImage;

class TBitmap : public TObject {
public:
    TBitmap();
    ~TBitmap() override;

    // Throws Exception when no picture of that name is built in.
    void LoadFromResourceName(const String& name);

    int Width() const;
    int Height() const;

private:
    friend const QImage& NativeImage(const TBitmap& bitmap);

    std::unique_ptr<QImage> image_;
};
