// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/backend.h"
#include "platform/canvas.h"
#include "platform/control.h"
#include "platform/exception.h"
#include "platform/layer_texts.h"
#include "platform/pixels.h"
#include "platform/form_driver.h"
#include "platform/qt/canvas_driver.h"
#include "platform/qt/form_widget.h"
#include "platform/qt/native.h"
#include "platform/qt/x11_frame.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <cstdlib>

namespace {

// Turns what the layer asks of a window into calls on one FormWidget, which the driver creates and
// deletes. Size, border style and place are set beforehand, and Show relies on them when it
// negotiates the frame with the window manager. One helper makes the fonts both for measuring and
// for drawing, so measured widths match the drawn text. The free functions at the end give the
// other Qt drivers the window's widget and translate the layer's colours.
QFont FontOf(const char* family, int height) {
    QFont font = family ? QFont(QString::fromUtf8(family))
                        : QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    // Qt takes only positive pixel sizes, so the sign is dropped: -13 and 13 both give 13 pixels.
    font.setPixelSize(std::abs(height));
    return font;
}

class FormDriver : public TFormDriver {
public:
    explicit FormDriver(TForm& form) : form_(form), widget_(new FormWidget(form)) {}
    // The controls have gone with their widgets before the window's goes.
    ~FormDriver() override { delete widget_; }

    FormWidget* Widget() const { return widget_; }

    void ShowCaption(const String& caption) override {
        widget_->setWindowTitle(QString::fromStdString(caption));
    }
    TPoint ClientSize() const override { return {widget_->width(), widget_->height()}; }
    void SetClientSize(int width, int height) override {
        widget_->SetClientSize(QSize(width, height));
    }
    void SetDesignedPlace(int left, int top) override { widget_->move(left, top); }
    void SetBorderStyle(TFormBorderStyle style) override {
        widget_->KeepClientSize(style == bsSingle);
    }
    // Only the Window role changes, in a copy of the palette; the widget fills its background from
    // that role before each paint event.
    void ShowColor(TColor color) override {
        QPalette palette = widget_->palette();
        palette.setColor(QPalette::Window, NativeColor(color));
        widget_->setPalette(palette);
    }

    bool HasFontFamily(const char* family) const override {
        return QFontDatabase::hasFamily(QString::fromUtf8(family));
    }
    int TextWidthInFont(const char* family, int height, const String& text) const override {
        return QFontMetrics(FontOf(family, height)).horizontalAdvance(QString::fromStdString(text));
    }
    // Lines and fills stay aliased (QPainter's default); text keeps the font's
    // smoothing, as the stand-in font is hard to read without it at this size.
    void UseFont(const char* family, int height) override {
        // Child widgets without a font of their own inherit the widget's; the canvas driver holds
        // its font separately, so both must be set together.
        const QFont font = FontOf(family, height);
        widget_->setFont(font);
        static_cast<QtCanvasDriver&>(form_.Canvas()->Driver()).Font = font;
    }

    void ShowIcon(const String& resourceName) override {
        const TPixels icon =
            BuiltInPixels(QStringLiteral(":/icons/") + QString::fromStdString(resourceName));
        // Throwing here leaves the window's present icon in place.
        if (icon.Empty())
            throw Exception(LayerText::IconNotBuiltIn(resourceName));
        widget_->setWindowIcon(QIcon(QPixmap::fromImage(ImageOfPixels(icon))));
    }
    void ShowAccessibleDescription(const String& description) override {
        widget_->setAccessibleDescription(QString::fromStdString(description));
    }

    // The border hints and the centred place must be set before the window appears, while the
    // maximise check needs a window the manager has taken in. Asking for the frame can block for
    // about a second if no answer comes. Other positions keep the place set earlier.
    void Show(TPosition position) override {
        FormWidget& window = *widget_;
        if (window.KeepsClientSize())
            X11OfferBorder(window, X11Border::FixedSize);
        if (position == poDesktopCenter)
            window.PlaceCentred(X11FrameExtents(window));
        window.show();
        if (window.KeepsClientSize())
            window.KeepMaximiseWithFixedBorder();
    }
    void Repaint() override { widget_->repaint(); }

    void FocusWindow() override {
        if (QWidget* focus = widget_->focusWidget())
            focus->clearFocus();
        widget_->setFocus(Qt::OtherFocusReason);
    }

    // Qt chains only the stops, for its own keyboard handling and for
    // assistive technology; the others keep out of Tab by their focus policy,
    // and still take the focus by a click or from the program.
    void ApplyTabOrder(const std::vector<TControl*>& order) override {
        // The last stop seen, not the last control: with tab orders 0, -1, 1 the first control is
        // linked straight to the third.
        const TControl* previous = nullptr;
        for (const TControl* control : order) {
            QWidget* widget = NativeWidget(*control);
            const Qt::FocusPolicy policy = widget->focusPolicy();
            if (control->TabOrder() < 0) {
                widget->setFocusPolicy(Qt::FocusPolicy(policy & ~Qt::TabFocus));
                continue;
            }
            // The click bit survives when Tab is taken away, so it marks a control that can become
            // a stop again; one without it gains no Tab focus.
            if (policy & Qt::ClickFocus)
                widget->setFocusPolicy(Qt::FocusPolicy(policy | Qt::TabFocus));
            if (previous)
                QWidget::setTabOrder(NativeWidget(*previous), widget);
            previous = control;
        }
    }

private:
    TForm& form_;
    FormWidget* widget_;
};

} // namespace

std::unique_ptr<TFormDriver> NewFormDriver(TForm& form) {
    return std::make_unique<FormDriver>(form);
}

FormWidget* NativeForm(const TForm& form) {
    return static_cast<const FormDriver&>(form.Driver()).Widget();
}

QColor NativeColor(TColor color) {
    // System colours other than the window text share the button colour.
    if (color & clSystemColor) {
        const QPalette palette = QGuiApplication::palette();
        switch (color) {
        case clWindowText:
            return palette.color(QPalette::WindowText);
        case clBtnFace:
        default:
            return palette.color(QPalette::Button);
        }
    }
    // Red is in the lowest byte: 0xFF8000 gives red 0, green 128, blue 255.
    return QColor(color & 0xFF, color >> 8 & 0xFF, color >> 16 & 0xFF);
}
