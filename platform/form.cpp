// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/form.h"

#include "platform/canvas.h"
#include "platform/control.h"
#include "platform/exception.h"
#include "platform/form_widget.h"

#include <QFont>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <algorithm>
#include <cstdlib>

namespace {

// Families of the original desktop that Linux lacks, each with a stand-in
// that has Cyrillic letters and close to the same widths.
struct FontStandIn {
    const char* family;
    const char* standIn;
};
constexpr FontStandIn FontStandIns[] = {
    {"MS Sans Serif", "Liberation Sans"},
};

QString ResolveFamily(const String& family) {
    for (const FontStandIn& entry : FontStandIns)
        if (family == entry.family)
            return QString::fromLatin1(entry.standIn);
    return QString::fromStdString(family);
}

} // namespace

TForm::TForm(TComponent* owner)
    : TComponent(owner), widget_(new FormWidget(*this)), canvas_(std::make_unique<TCanvas>()) {
    SetColor(color_);
}

TForm::~TForm() {
    // The controls delete their widgets, which must happen while the window exists.
    DestroyComponents();
    delete widget_;
}

String TForm::Caption() const {
    return widget_->windowTitle().toStdString();
}
void TForm::SetCaption(const String& caption) {
    widget_->setWindowTitle(QString::fromStdString(caption));
}

int TForm::ClientWidth() const {
    return widget_->width();
}
int TForm::ClientHeight() const {
    return widget_->height();
}
void TForm::SetClientSize(int width, int height) {
    widget_->SetClientSize(QSize(width, height));
}

void TForm::SetDesignedPlace(int left, int top) {
    widget_->move(left, top);
}
void TForm::SetPosition(TPosition position) {
    position_ = position;
}

void TForm::SetBorderStyle(TFormBorderStyle style) {
    widget_->KeepClientSize(style == bsSingle);
}

void TForm::SetColor(TColor color) {
    color_ = color;
    QPalette palette = widget_->palette();
    palette.setColor(QPalette::Window, NativeColor(color));
    widget_->setPalette(palette);
}

void TForm::SetFont(const String& name, int height) {
    QFont font(ResolveFamily(name));
    font.setPixelSize(std::abs(height));
    widget_->setFont(font);
    SetCanvasFont(*canvas_, font);
}

void TForm::SetIcon(const String& resourceName) {
    const QImage icon(QStringLiteral(":/icons/") + QString::fromStdString(resourceName));
    if (icon.isNull())
        throw Exception("The icon \"" + resourceName + "\" is not built into the program.");
    widget_->setWindowIcon(QIcon(QPixmap::fromImage(icon)));
}

void TForm::SetAccessibleDescription(const String& description) {
    widget_->setAccessibleDescription(QString::fromStdString(description));
}

void TForm::Show() {
    if (position_ == poDesktopCenter)
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            widget_->move(screen->availableGeometry().center() - widget_->frameGeometry().center() +
                          widget_->frameGeometry().topLeft());
    widget_->show();
}

void TForm::Repaint() {
    widget_->repaint();
}

void TForm::AddControl(TControl* control) {
    controls_.push_back(control);
}

void TForm::RemoveControl(TControl* control) {
    controls_.erase(std::remove(controls_.begin(), controls_.end(), control), controls_.end());
}

void TForm::UpdateTabOrder() {
    std::vector<TControl*> stops;
    std::copy_if(controls_.begin(), controls_.end(), std::back_inserter(stops),
                 [](const TControl* control) { return control->TabOrder() >= 0; });
    std::stable_sort(stops.begin(), stops.end(), [](const TControl* a, const TControl* b) {
        return a->TabOrder() < b->TabOrder();
    });
    for (std::size_t i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(NativeWidget(*stops[i - 1]), NativeWidget(*stops[i]));
}

FormWidget* NativeForm(const TForm& form) {
    return form.widget_;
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
