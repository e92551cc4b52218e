// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/form.h"

#include "platform/canvas.h"
#include "platform/control.h"
#include "platform/exception.h"
#include "platform/font_family.h"
#include "platform/qt/form_widget.h"
#include "platform/qt/native.h"
#include "platform/qt/x11_frame.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <algorithm>
#include <cstdlib>

TForm::TForm(TComponent* owner)
    : TComponent(owner), native_(std::make_unique<Native>()), canvas_(std::make_unique<TCanvas>()) {
    native_->widget = new FormWidget(*this);
    SetColor(color_);
}

TForm::~TForm() {
    // The controls go first, each with its widget, then the window's widget.
    DestroyComponents();
    delete native_->widget;
}

String TForm::Caption() const {
    return native_->widget->windowTitle().toStdString();
}
void TForm::SetCaption(const String& caption) {
    native_->widget->setWindowTitle(QString::fromStdString(caption));
}

int TForm::ClientWidth() const {
    return native_->widget->width();
}
int TForm::ClientHeight() const {
    return native_->widget->height();
}
void TForm::SetClientSize(int width, int height) {
    native_->widget->SetClientSize(QSize(width, height));
}

void TForm::SetDesignedPlace(int left, int top) {
    native_->widget->move(left, top);
}
void TForm::SetPosition(TPosition position) {
    position_ = position;
}

void TForm::SetBorderStyle(TFormBorderStyle style) {
    native_->widget->KeepClientSize(style == bsSingle);
}

void TForm::SetColor(TColor color) {
    color_ = color;
    QPalette palette = native_->widget->palette();
    palette.setColor(QPalette::Window, NativeColor(color));
    native_->widget->setPalette(palette);
}

void TForm::SetFont(std::span<const char* const> families, int height, const String& sample,
                    int sampleWidth) {
    const char* family = FirstInstalledFamily(families, [](const char* candidate) {
        return QFontDatabase::hasFamily(QString::fromUtf8(candidate));
    });
    QFont font = family ? QFont(QString::fromUtf8(family))
                        : QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    const QString sampleText = QString::fromStdString(sample);
    font.setPixelSize(
        std::abs(FittingFontHeight(height, sampleWidth, [&font, &sampleText](int size) {
            font.setPixelSize(std::abs(size));
            return QFontMetrics(font).horizontalAdvance(sampleText);
        })));
    native_->widget->setFont(font);
    // Lines and fills stay aliased (QPainter's default); text keeps the font's
    // smoothing, as the stand-in font is hard to read without it at this size.
    canvas_->NativeData().font = font;
}

void TForm::SetIcon(const String& resourceName) {
    const QImage icon(QStringLiteral(":/icons/") + QString::fromStdString(resourceName));
    if (icon.isNull())
        throw Exception("The icon \"" + resourceName + "\" is not built into the program.");
    native_->widget->setWindowIcon(QIcon(QPixmap::fromImage(icon)));
}

void TForm::SetAccessibleDescription(const String& description) {
    native_->widget->setAccessibleDescription(QString::fromStdString(description));
}

void TForm::Show() {
    FormWidget& window = *native_->widget;
    if (window.KeepsClientSize())
        X11OfferBorder(window, X11Border::FixedSize);
    if (position_ == poDesktopCenter)
        window.PlaceCentred(X11FrameExtents(window));
    window.show();
    window.FocusFirstControl();
    if (window.KeepsClientSize())
        window.KeepMaximiseWithFixedBorder();
}

void TForm::Repaint() {
    native_->widget->repaint();
}

TControl* TForm::ActiveControl() const {
    // The window's own focus, whether the window is active or not.
    const QWidget* focus = native_->widget->focusWidget();
    const auto active =
        std::find_if(controls_.begin(), controls_.end(), [focus](TControl* control) {
            return focus && NativeWidget(*control) == focus;
        });
    return active == controls_.end() ? nullptr : *active;
}

void TForm::ControlAdded(TControl&) {}

void TForm::ApplyTabOrder(const std::vector<TControl*>& order) {
    // Qt chains only the stops; the others keep out of Tab by their focus
    // policy, and still take the focus by a click or from the program.
    const TControl* previous = nullptr;
    for (const TControl* control : order) {
        QWidget* widget = NativeWidget(*control);
        const Qt::FocusPolicy policy = widget->focusPolicy();
        if (control->TabOrder() < 0) {
            widget->setFocusPolicy(Qt::FocusPolicy(policy & ~Qt::TabFocus));
            continue;
        }
        if (policy & Qt::ClickFocus)
            widget->setFocusPolicy(Qt::FocusPolicy(policy | Qt::TabFocus));
        if (previous)
            QWidget::setTabOrder(NativeWidget(*previous), widget);
        previous = control;
    }
}

QColor NativeColor(TColor color) {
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
    return QColor(color & 0xFF, color >> 8 & 0xFF, color >> 16 & 0xFF);
}
