// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the program's icon for the desktop's icon theme from its 1-bit
// picture: a PNG file of any size, or a scalable SVG file.
//
// The white around the drawing, that is every white pixel reachable from the
// border without crossing black (sideways, not diagonally), becomes
// transparent, so the icon shows its outline on any panel; white enclosed by
// the outline stays white. A PNG pixel is the average of the picture's area
// under it, so whole multiples of the picture's size repeat each pixel
// exactly, and other sizes soften only the edges that fall inside a pixel.
// The SVG draws each row's runs of black and of enclosed white as squares.
//
// Usage: kvornel_png_icon <icon.pbm> <icon.png> <size>
//        kvornel_png_icon <icon.pbm> <icon.svg>

#include <QImage>
#include <QSaveFile>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

enum class Ink { Transparent, White, Black };

constexpr QRgb InkColour[] = {qRgba(0, 0, 0, 0), qRgba(255, 255, 255, 255), qRgba(0, 0, 0, 255)};

class Drawing {
public:
    explicit Drawing(const QImage& picture)
        : width_(picture.width()), height_(picture.height()),
          ink_(std::size_t(width_) * std::size_t(height_), Ink::White) {
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                if (qGray(picture.pixel(x, y)) < 128)
                    At(x, y) = Ink::Black;
        ClearWhiteFromTheBorder();
    }

    int Width() const { return width_; }
    int Height() const { return height_; }
    Ink At(int x, int y) const { return ink_[std::size_t(y * width_ + x)]; }

private:
    Ink& At(int x, int y) { return ink_[std::size_t(y * width_ + x)]; }

    // A flood fill of the white from every border pixel, with an explicit
    // stack so that no picture is too large for it.
    void ClearWhiteFromTheBorder() {
        std::vector<QPoint> pending;
        for (int x = 0; x < width_; ++x)
            pending.insert(pending.end(), {QPoint(x, 0), QPoint(x, height_ - 1)});
        for (int y = 0; y < height_; ++y)
            pending.insert(pending.end(), {QPoint(0, y), QPoint(width_ - 1, y)});
        while (!pending.empty()) {
            const QPoint point = pending.back();
            pending.pop_back();
            if (point.x() < 0 || point.y() < 0 || point.x() >= width_ || point.y() >= height_ ||
                At(point.x(), point.y()) != Ink::White)
                continue;
            At(point.x(), point.y()) = Ink::Transparent;
            pending.insert(pending.end(), {point + QPoint(1, 0), point - QPoint(1, 0),
                                           point + QPoint(0, 1), point - QPoint(0, 1)});
        }
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<Ink> ink_;
};

// How much of a source pixel's span [source, source + 1) lies under a target
// pixel's span [target, target + 1), both counted in units of one over
// sourceSize * targetSize of the whole width: a source pixel is targetSize
// units wide, a target pixel sourceSize units.
int Overlap(int source, int target, int sourceSize, int targetSize) {
    const int start = std::max(source * targetSize, target * sourceSize);
    const int end = std::min((source + 1) * targetSize, (target + 1) * sourceSize);
    return std::max(0, end - start);
}

QImage Rendered(const Drawing& drawing, int size) {
    const int width = drawing.Width();
    const int height = drawing.Height();
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Premultiplied sums of red, green, blue and alpha, weighted by area.
            long long sum[4] = {};
            for (int sourceY = y * height / size; sourceY < height; ++sourceY) {
                const int rowWeight = Overlap(sourceY, y, height, size);
                if (rowWeight == 0)
                    break;
                for (int sourceX = x * width / size; sourceX < width; ++sourceX) {
                    const int weight = rowWeight * Overlap(sourceX, x, width, size);
                    if (weight == 0)
                        break;
                    const QRgb colour = InkColour[int(drawing.At(sourceX, sourceY))];
                    sum[0] += qRed(colour) * weight;
                    sum[1] += qGreen(colour) * weight;
                    sum[2] += qBlue(colour) * weight;
                    sum[3] += qAlpha(colour) * weight;
                }
            }
            const long long area = (long long)width * height;
            const auto average = [&](long long value) { return int((value + area / 2) / area); };
            image.setPixel(
                x, y, qRgba(average(sum[0]), average(sum[1]), average(sum[2]), average(sum[3])));
        }
    }
    return image;
}

// One path for each ink, made of a rectangle for each run of it in a row.
QByteArray Svg(const Drawing& drawing) {
    QByteArray svg = QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    svg += QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" "
                          "viewBox=\"0 0 %1 %2\" shape-rendering=\"crispEdges\">\n")
               .arg(drawing.Width())
               .arg(drawing.Height())
               .toUtf8();
    for (const auto& [ink, fill] : {std::pair{Ink::White, "#ffffff"}, {Ink::Black, "#000000"}}) {
        QByteArray path;
        for (int y = 0; y < drawing.Height(); ++y) {
            for (int x = 0; x < drawing.Width();) {
                int end = x;
                while (end < drawing.Width() && drawing.At(end, y) == ink)
                    ++end;
                if (end > x)
                    path += QStringLiteral("M%1 %2h%3v1h-%3z").arg(x).arg(y).arg(end - x).toUtf8();
                x = std::max(end, x + 1);
            }
        }
        if (!path.isEmpty())
            svg += "<path fill=\"" + QByteArray(fill) + "\" d=\"" + path + "\"/>\n";
    }
    svg += "</svg>\n";
    return svg;
}

bool WriteFile(const char* name, const QByteArray& contents) {
    QSaveFile file(QString::fromLocal8Bit(name));
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size() &&
           file.commit();
}

} // namespace

int main(int argc, char** argv) {
    const bool svg = argc == 3;
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr,
                     "usage: %s <icon.pbm> <icon.png> <size>\n       %s <icon.pbm> <icon.svg>\n",
                     argv[0], argv[0]);
        return 2;
    }
    const QImage picture(QString::fromLocal8Bit(argv[1]));
    if (picture.isNull()) {
        std::fprintf(stderr, "%s: cannot read the picture %s\n", argv[0], argv[1]);
        return 1;
    }
    const Drawing drawing(picture);
    if (svg) {
        if (!WriteFile(argv[2], Svg(drawing))) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
            return 1;
        }
        return 0;
    }
    bool isNumber = false;
    const int size = QByteArray(argv[3]).toInt(&isNumber);
    if (!isNumber || size < 1 || size > 4096 || picture.width() != picture.height()) {
        std::fprintf(stderr, "%s: a %dx%d picture cannot become %s pixels square\n", argv[0],
                     picture.width(), picture.height(), argv[3]);
        return 1;
    }
    if (!Rendered(drawing, size).save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
