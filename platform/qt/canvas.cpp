// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/canvas_driver.h"

#include "platform/backend.h"
#include "platform/canvas.h"
#include "platform/exception.h"
#include "platform/layer_texts.h"
#include "platform/form.h"
#include "platform/pixels.h"
#include "platform/qt/bitmap_driver.h"
#include "platform/qt/native.h"

#include <QBackingStore>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <map>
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

QPainter& PainterOf(QPainter* painter) {
    if (!painter)
        throw Exception(LayerText::DrawingOutsidePaint());
    return *painter;
}

QRectF OutlineRect(const TRect& box) {
    return OutlineRect(box.Left, box.Top, box.Right, box.Bottom);
}

// The layer keeps the pixels it draws unchanged for the life of the process,
// so each is converted once; again only when the user's colours change, which
// the system colours among them follow.
const QImage& ImageOf(const TPixels& pixels) {
    struct Converted {
        QImage Image;
        qint64 PaletteKey = 0;
    };
    static std::map<const TPixels*, Converted> converted;
    const qint64 paletteKey = QGuiApplication::palette().cacheKey();
    Converted& image = converted[&pixels];
    if (image.Image.isNull() || image.PaletteKey != paletteKey)
        image = {ImageOfPixels(pixels), paletteKey};
    return image.Image;
}

} // namespace

void QtCanvasDriver::Arc(const TRect& box, const ArcSweep& arc, const TPen& pen) {
    QPainter& painter = PainterOf(Painter);
    const QRectF rect = OutlineRect(box);
    painter.setPen(NativePen(pen));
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
    const double margin = 2.0 * std::max(1, pen.Width) / radius;
    for (const double end : {arc.Start, arc.Start + arc.Sweep}) {
        path.arcMoveTo(rect, Degrees(end - margin));
        path.arcTo(rect, Degrees(end - margin), Degrees(2 * margin));
    }
    const QPointF centre((box.Left + box.Right + 1) / 2.0, (box.Top + box.Bottom + 1) / 2.0);
    const double reach = 2.0 * (std::abs(box.Width()) + std::abs(box.Height()) + 1);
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

void QtCanvasDriver::Ellipse(const TRect& box, const TPen& pen, TColor brush) {
    QPainter& painter = PainterOf(Painter);
    painter.setPen(NativePen(pen));
    painter.setBrush(NativeColor(brush));
    painter.drawEllipse(OutlineRect(box));
}

void QtCanvasDriver::TextOut(int x, int y, const String& text, TColor fontColor, TColor brush) {
    QPainter& painter = PainterOf(Painter);
    const QString string = ToQString(text);
    const QFontMetrics metrics(Font);
    painter.fillRect(QRect(x, y, metrics.horizontalAdvance(string), metrics.height()),
                     NativeColor(brush));
    painter.setFont(Font);
    painter.setPen(NativeColor(fontColor));
    painter.drawText(x, y + metrics.ascent(), string);
}

TPoint QtCanvasDriver::TextSize(const String& text) const {
    const QFontMetrics metrics(Font);
    return {metrics.horizontalAdvance(ToQString(text)), metrics.height()};
}

void QtCanvasDriver::DrawPixels(const TRect& destination, const TPixels& pixels,
                                const TRect& source) {
    PainterOf(Painter).drawImage(
        QRect(destination.Left, destination.Top, destination.Width(), destination.Height()),
        ImageOf(pixels), QRect(source.Left, source.Top, source.Width(), source.Height()));
}

void QtCanvasDriver::DrawBitmap(int x, int y, const TBitmapDriver& picture) {
    PainterOf(Painter).drawImage(QPoint(x, y), static_cast<const QtBitmapDriver&>(picture).Image());
}

TColor QtCanvasDriver::Pixel(int x, int y) const {
    QPainter& painter = PainterOf(Painter);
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
        throw Exception(LayerText::PixelsNotReadable());
    const double pixelRatio = image->devicePixelRatio();
    const QColor color = image->pixelColor(static_cast<int>(place.x() * pixelRatio),
                                           static_cast<int>(place.y() * pixelRatio));
    return RgbColor(color.red(), color.green(), color.blue());
}

std::unique_ptr<TCanvasDriver> NewFormCanvasDriver(TForm&) {
    return std::make_unique<QtCanvasDriver>();
}
