// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/canvas.h"

#include "platform/arc_sweep.h"
#include "platform/bitmap.h"
#include "platform/exception.h"
#include "platform/qt/native.h"

#include <QBackingStore>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Qt outlines a rectangle one pixel wider and higher than its size; the box's
// right and bottom edges are exclusive, so the outline's rectangle is one less.
QRectF OutlineRect(int left, int top, int right, int bottom) {
    return QRectF(left, top, right - left - 1, bottom - top - 1);
}

// A wide line ends flat at its end points, not a half width beyond them.
QPen NativePen(const TPen& pen) {
    return QPen(NativeColor(pen.Color), pen.Width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
}

// Degrees counter-clockwise on the screen from the positive x axis.
// QPainter takes its angles in degrees.
double Degrees(double radians) {
    return radians * 180.0 / std::numbers::pi;
}

QString ToQString(const String& text) {
    return QString::fromStdString(text);
}

QPainter& Painter(const TCanvas& canvas) {
    QPainter* painter = canvas.NativeData().painter;
    if (!painter)
        throw Exception("The window can be drawn on only while it paints.");
    return *painter;
}

} // namespace

TCanvas::TCanvas() : native_(std::make_unique<Native>()) {}
TCanvas::~TCanvas() = default;

void TCanvas::Arc(int left, int top, int right, int bottom, int startX, int startY, int endX,
                  int endY) {
    QPainter& painter = Painter(*this);
    const ArcSweep arc = ArcBetweenRays(left, top, right, bottom, startX, startY, endX, endY);

    const QRectF rect = OutlineRect(left, top, right, bottom);
    painter.setPen(NativePen(Pen));
    painter.setBrush(Qt::NoBrush);
    // The whole ellipse is drawn as Ellipse draws its outline, on the very
    // same pixels: Qt's path for it is lopsided and strays past the box.
    if (IsWholeTurn(arc)) {
        painter.drawEllipse(rect);
        return;
    }
    QPainterPath path;
    path.arcMoveTo(rect, Degrees(arc.Start));
    path.arcTo(rect, Degrees(arc.Start), Degrees(arc.Sweep));
    // The arc ends on its rays, whatever the pen's width and ends: a short
    // stroke is added across each ray and the whole is cut at the rays. They
    // are taken in the layer's coordinates, where a point names a pixel, and Qt
    // fills the pixels whose middles, half a pixel right and down of that
    // point, lie inside the cut; it is widened by a sixteenth of a pixel so
    // that a pixel right on a ray is inside.
    const double radius = std::max(1.0, std::min(rect.width(), rect.height()) / 2);
    const double margin = 2.0 * std::max(1, Pen.Width) / radius;
    for (const double end : {arc.Start, arc.Start + arc.Sweep}) {
        path.arcMoveTo(rect, Degrees(end - margin));
        path.arcTo(rect, Degrees(end - margin), Degrees(2 * margin));
    }
    const QPointF centre((left + right + 1) / 2.0, (top + bottom + 1) / 2.0);
    const double reach = 2.0 * (std::abs(right - left) + std::abs(bottom - top) + 1);
    const double widening = 1.0 / 16 / radius;
    const double cutStart = arc.Start - widening;
    const double cutSweep = std::min(arc.Sweep + 2 * widening, 2 * std::numbers::pi);
    constexpr int CutSteps = 8;
    QPolygonF cut{centre};
    for (int step = 0; step <= CutSteps; ++step) {
        const double angle = cutStart + cutSweep * step / CutSteps;
        cut << centre + reach * QPointF(std::cos(angle), -std::sin(angle));
    }
    QPainterPath cutPath;
    cutPath.addPolygon(cut);
    painter.save();
    painter.setClipPath(cutPath, Qt::IntersectClip);
    painter.drawPath(path);
    painter.restore();
}

void TCanvas::Ellipse(int left, int top, int right, int bottom) {
    QPainter& painter = Painter(*this);
    painter.setPen(NativePen(Pen));
    painter.setBrush(NativeColor(Brush.Color));
    painter.drawEllipse(OutlineRect(left, top, right, bottom));
}

void TCanvas::TextOut(int x, int y, const String& text) {
    QPainter& painter = Painter(*this);
    const QString string = ToQString(text);
    const QFontMetrics metrics(native_->font);
    painter.fillRect(QRect(x, y, metrics.horizontalAdvance(string), metrics.height()),
                     NativeColor(Brush.Color));
    painter.setFont(native_->font);
    painter.setPen(NativeColor(Font.Color));
    painter.drawText(x, y + metrics.ascent(), string);
}

int TCanvas::TextWidth(const String& text) const {
    return QFontMetrics(native_->font).horizontalAdvance(ToQString(text));
}

int TCanvas::TextHeight(const String&) const {
    return QFontMetrics(native_->font).height();
}

void TCanvas::Draw(int x, int y, const TBitmap& bitmap) {
    Painter(*this).drawImage(QPoint(x, y), NativeImage(bitmap));
}

void TCanvas::BrushCopy(const TRect& destination, const TBitmap& bitmap, const TRect& source,
                        TColor keyColor) {
    QPainter& painter = Painter(*this);
    const QRect target(destination.Left, destination.Top, destination.Width(),
                       destination.Height());
    const QRect part(source.Left, source.Top, source.Width(), source.Height());
    const QRgb key = NativeColor(keyColor).rgb();
    const QRgb brush = NativeColor(Brush.Color).rgb();
    QImage image = NativeImage(bitmap);
    // Qt draws 32-bit pixels far faster than 1-bit ones, which it hands to
    // other threads; a 1-bit picture changes colour in its table before.
    if (image.colorCount() > 0) {
        QList<QRgb> colors = image.colorTable();
        std::replace(colors.begin(), colors.end(), key, brush);
        image.setColorTable(colors);
        image.convertTo(QImage::Format_RGB32);
    } else {
        image.convertTo(QImage::Format_RGB32);
        const QRect inside = part & image.rect();
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = inside.left(); x <= inside.right(); ++x)
                if (line[x] == key)
                    line[x] = brush;
        }
    }
    painter.drawImage(target, image, part);
}

TColor TCanvas::Pixel(int x, int y) const {
    QPainter& painter = Painter(*this);
    const QImage* image = dynamic_cast<const QImage*>(painter.device());
    QPoint place(x, y);
    // A window is painted into its top-level window's backing store, which
    // is a picture in memory on every platform Qt draws on with its raster engine.
    if (const auto* widget = dynamic_cast<const QWidget*>(painter.device())) {
        const QWidget* window = widget->window();
        if (QBackingStore* store = window->backingStore())
            image = dynamic_cast<const QImage*>(store->paintDevice());
        place = widget->mapTo(window, place);
    }
    if (!image)
        throw Exception("The pixels of this drawing surface cannot be read back.");
    const double pixelRatio = image->devicePixelRatio();
    const QColor color = image->pixelColor(static_cast<int>(place.x() * pixelRatio),
                                           static_cast<int>(place.y() * pixelRatio));
    return RgbColor(color.red(), color.green(), color.blue());
}
