// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Qt widgets and painters behind the layer's drivers. For the Qt backend
// itself and for its tests; the program never includes it.

#include "platform/bitmap.h"
#include "platform/control.h"
#include "platform/control_driver.h"
#include "platform/form.h"
#include "platform/types.h"

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QWidget>

class FormWidget;
class QKeyEvent;
struct TPixels;
class QPainter;

// A control's widget. The driver deletes it; the window's widget, as its Qt
// parent, would delete it too if it went first: the pointer then turns null,
// and nothing is deleted twice whichever goes first.
class QtWidget {
public:
    explicit QtWidget(QWidget* widget) : widget_(widget) {}
    virtual ~QtWidget() { delete widget_; }
    QtWidget(const QtWidget&) = delete;
    QtWidget& operator=(const QtWidget&) = delete;

    QWidget* Widget() const { return widget_; }

private:
    const QPointer<QWidget> widget_;
};

// What every control's widget does alike; Interface is the layer's driver of
// the control's kind.
template <class Interface> class QtControlDriver : public Interface, public QtWidget {
public:
    QtControlDriver(TForm& form, QWidget* widget);

    void ShowVisible(bool visible) override { Widget()->setVisible(visible); }
    void ShowEnabled(bool enabled) override { Widget()->setEnabled(enabled); }
    void Place(const TRect& box) override {
        Widget()->setGeometry(box.Left, box.Top, box.Width(), box.Height());
    }
    TRect PlacedBox() const override {
        const QRect box = Widget()->geometry();
        return {box.left(), box.top(), box.left() + box.width(), box.top() + box.height()};
    }
    // The window's own focus, whether the window is active or not.
    bool Focused() const override { return Widget()->window()->focusWidget() == Widget(); }
    // A key's move marks the window as Qt does its own Tab and arrows, so
    // that the style draws the focus frame from then on.
    void TakeFocus(TFocusReason reason) override {
        if (reason == TFocusReason::Keyboard) {
            Widget()->window()->setAttribute(Qt::WA_KeyboardFocusChange);
            Widget()->setFocus(Qt::TabFocusReason);
        } else {
            Widget()->setFocus(Qt::OtherFocusReason);
        }
    }
    void ShowAccessibleName(const String& name) override {
        Widget()->setAccessibleName(QString::fromStdString(name));
    }
    void ShowAccessibleDescription(const String& description) override {
        Widget()->setAccessibleDescription(QString::fromStdString(description));
    }
    void AnnounceDescription(const String& description) override;
};

inline QWidget* NativeWidget(const TControl& control) {
    return dynamic_cast<const QtWidget&>(control.Driver()).Widget();
}
FormWidget* NativeForm(const TForm& form);

// An RGB colour as it is, a system colour from the application's palette.
QColor NativeColor(TColor color);

// The picture's pixels, with any drawing on it finished.
const QImage& NativeImage(const TBitmap& bitmap);

// The layer's pixels as a Qt picture, which Qt draws fast as 32-bit pixels.
QImage ImageOfPixels(const TPixels& pixels);

// A built-in picture as the layer reads it, or nothing when none of that
// name is built in.
TPixels BuiltInPixels(const QString& resourcePath);

// The virtual-key code of a key, as the layer reports it.
TVirtualKey VirtualKey(const QKeyEvent& event);
