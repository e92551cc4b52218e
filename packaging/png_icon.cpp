// Writes the program's 1-bit icon as a PNG file for the desktop's icon theme.
// Larger sizes repeat each pixel, so the picture stays as sharp as it is in
// the window's title bar.
//
// Usage: kvornel_png_icon <icon.pbm> <icon.png> <size>

#include <QImage>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <icon.pbm> <icon.png> <size>\n", argv[0]);
        return 2;
    }
    const QImage icon(QString::fromLocal8Bit(argv[1]));
    if (icon.isNull()) {
        std::fprintf(stderr, "%s: cannot read the picture %s\n", argv[0], argv[1]);
        return 1;
    }
    bool isNumber = false;
    const int size = QByteArray(argv[3]).toInt(&isNumber);
    // Only whole multiples keep every pixel a square of the same size.
    if (!isNumber || icon.width() != icon.height() || size < icon.width() ||
        size % icon.width() != 0) {
        std::fprintf(stderr, "%s: a %dx%d picture cannot become %s pixels square\n", argv[0],
                     icon.width(), icon.height(), argv[3]);
        return 1;
    }
    const QImage scaled = icon.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (!scaled.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
