// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the program's scalable icon from its icon image at the drawing's own
// size: each row's runs of opaque black and of opaque white become squares,
// and the see-through pixels are left out, so that the icon stays as sharp as
// its drawing at any size.
//
// Usage: kvornel_svg_icon <icon.png> <icon.svg>

#include <QImage>
#include <QSaveFile>

#include <cstdio>
#include <utility>

namespace {

// One path for each colour, made of a rectangle for each run of it in a row.
QByteArray Svg(const QImage& icon) {
    QByteArray svg = QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    svg += QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" "
                          "viewBox=\"0 0 %1 %2\" shape-rendering=\"crispEdges\">\n")
               .arg(icon.width())
               .arg(icon.height())
               .toUtf8();
    for (const auto& [colour, fill] :
         {std::pair{qRgba(255, 255, 255, 255), "#ffffff"}, {qRgba(0, 0, 0, 255), "#000000"}}) {
        QByteArray path;
        for (int y = 0; y < icon.height(); ++y) {
            for (int x = 0; x < icon.width();) {
                int end = x;
                while (end < icon.width() && icon.pixel(end, y) == colour)
                    ++end;
                if (end > x)
                    path += QStringLiteral("M%1 %2h%3v1h-%3z").arg(x).arg(y).arg(end - x).toUtf8();
                x = end > x ? end : x + 1;
            }
        }
        if (!path.isEmpty())
            svg += "<path fill=\"" + QByteArray(fill) + "\" d=\"" + path + "\"/>\n";
    }
    svg += "</svg>\n";
    return svg;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <icon.png> <icon.svg>\n", argv[0]);
        return 2;
    }
    const QImage icon =
        QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_ARGB32);
    if (icon.isNull()) {
        std::fprintf(stderr, "%s: cannot read the icon %s\n", argv[0], argv[1]);
        return 1;
    }
    const QByteArray svg = Svg(icon);
    QSaveFile file(QString::fromLocal8Bit(argv[2]));
    if (!file.open(QIODevice::WriteOnly) || file.write(svg) != svg.size() || !file.commit()) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
