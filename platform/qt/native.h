// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Qt objects behind the layer's classes. For the Qt backend itself and for
// its tests; the program never includes it.

#include "platform/application.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/control.h"
#include "platform/form.h"

#include <QColor>
#include <QElapsedTimer>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QWidget>

#include <memory>

class QApplication;
class QKeyEvent;
class FormWidget;

class TApplication::Native {
public:
    std::unique_ptr<QApplication> desktop;
};

// The control owns its widget; the window's widget is the widget's Qt parent,
// and the window frees its controls before its widget, so Qt never frees a
// widget that a control still holds.
class TControl::Native {
public:
    explicit Native(QWidget* control) : widget(control) {}
    ~Native();
    Native(const Native&) = delete;
    Native& operator=(const Native&) = delete;

    // The control deletes its widget. The window's widget, as the widget's Qt
    // parent, would delete it too if it went first; the pointer then turns
    // null, and nothing is deleted twice whichever goes first.
    const QPointer<QWidget> widget;
    // Started each time the program gives the control the focus.
    QElapsedTimer focusedByProgram;
};

class TForm::Native {
public:
    FormWidget* widget = nullptr;
};

class TCanvas::Native {
public:
    // Set while the window or the picture is drawn on, cleared afterwards.
    QPainter* painter = nullptr;
    QFont font;
};

class TBitmap::Native {
public:
    // Ends the drawing on the picture, so that its pixels are complete.
    void EndDrawing() {
        if (!painter)
            return;
        canvas->painter = nullptr;
        painter.reset();
    }

    QImage image;
    std::unique_ptr<QPainter> painter;
    TCanvas::Native* canvas = nullptr;
};

inline QWidget* NativeWidget(const TControl& control) {
    return control.NativeData().widget;
}
inline FormWidget* NativeForm(const TForm& form) {
    return form.NativeData().widget;
}

// An RGB colour as it is, a system colour from the application's palette.
QColor NativeColor(TColor color);

// The picture's pixels, with any drawing on it finished.
const QImage& NativeImage(const TBitmap& bitmap);

// The virtual-key code of a key, as the layer reports it.
TVirtualKey VirtualKey(const QKeyEvent& event);
