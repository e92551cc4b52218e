// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// A Qt generic plugin that ends any Qt Widgets process once its first window
// has been painted and that frame has reached the display, so that a start-up
// can be timed from outside with no hook in the program. Loaded by
// QT_QPA_GENERIC_PLUGINS=firstframe with QT_PLUGIN_PATH naming the folder above
// generic/.

#include "startup/first_frame.h"

#include <QEvent>
#include <QGenericPlugin>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QSet>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>

namespace {

class FirstFrame : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!window_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            window_ = static_cast<QWidget*>(watched);
            // Queued, so that it runs once this paint, the paints of the
            // controls and the flush to the display that follows are all done.
            QMetaObject::invokeMethod(this, &FirstFrame::End, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void End() {
        // The flush only queued the frame for the X server; a round trip makes
        // sure the server has drawn it before the process ends.
        if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
            xcb_connection_t* connection = x11->connection();
            std::free(
                xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
        }
        if (const QByteArray path = qgetenv(FirstFrameGrabVariable); !path.isEmpty())
            Grab(QString::fromLocal8Bit(path));
        std::_Exit(FirstFrameExitCode);
    }

    void Grab(const QString& path) const {
        const QImage frame = window_->screen()->grabWindow(window_->winId()).toImage();
        QSet<QRgb> colours;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x)
                colours.insert(frame.pixel(x, y));
        frame.save(path);
        std::fprintf(stderr, "first frame: a %s of %dx%d, %lld colours on the screen, in %s\n",
                     window_->metaObject()->className(), frame.width(), frame.height(),
                     static_cast<long long>(colours.size()), qPrintable(path));
    }

    QWidget* window_ = nullptr;
};

} // namespace

class FirstFramePlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "first_frame.json")

public:
    QObject* create(const QString& key, const QString&) override {
        if (key.compare(QLatin1String(FirstFramePluginKey), Qt::CaseInsensitive) != 0)
            return nullptr;
        auto* filter = new FirstFrame;
        qApp->installEventFilter(filter);
        return filter;
    }
};

#include "first_frame_plugin.moc"
