// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/form.h"

#include "platform/canvas.h"
#include "platform/control.h"
#include "platform/event_dispatch.h"
#include "platform/exception.h"
#include "platform/font_family.h"
#include "platform/placement.h"
#include "platform/web/built_in_data.h"
#include "platform/web/dom.h"
#include "platform/web/native.h"
#include "platform/web/pbm.h"

#include <emscripten.h>

#include <cmath>
#include <cstdlib>

namespace {

// The name the page's own face goes by, set by the build.
constexpr const char* PageFontFamily = KVORNEL_PAGE_FONT_FAMILY;

// The face by CSS, at a height in pixels; the browser's sans-serif face where
// no family is found.
String CssFont(const char* family, int height) {
    const String size = std::to_string(std::abs(height)) + "px ";
    return family ? size + "\"" + family + "\", sans-serif" : size + "sans-serif";
}

int DevicePixels(int windowPixels, double scale) {
    return static_cast<int>(std::lround(windowPixels * scale));
}

} // namespace

TForm::TForm(TComponent* owner)
    : TComponent(owner), native_(std::make_unique<Native>()), canvas_(std::make_unique<TCanvas>()) {
    native_->element = kv_form_create();
    RegisterElement(native_->element, this);
    SetColor(color_);
}

TForm::~TForm() {
    DestroyComponents();
    ForgetElement(native_->element);
    kv_element_remove(native_->element);
}

String TForm::Caption() const {
    return native_->caption;
}
void TForm::SetCaption(const String& caption) {
    native_->caption = caption;
    kv_form_set_caption(native_->element, caption.c_str());
    kv_document_set_title(caption.c_str());
}

int TForm::ClientWidth() const {
    return native_->width;
}
int TForm::ClientHeight() const {
    return native_->height;
}
void TForm::SetClientSize(int width, int height) {
    native_->width = width;
    native_->height = height;
    kv_form_set_size(native_->element, width, height);
    if (native_->shown) {
        PlaceForm(*this);
        PaintForm(*this);
    }
}

void TForm::SetDesignedPlace(int left, int top) {
    native_->designedPlace = {left, top};
}
void TForm::SetPosition(TPosition position) {
    position_ = position;
    native_->centred = position == poDesktopCenter;
}

// A box in a page has no border to drag: it keeps its size anyway.
void TForm::SetBorderStyle(TFormBorderStyle) {}

void TForm::SetColor(TColor color) {
    color_ = color;
    kv_form_set_color(native_->element, ResolvedColor(color));
}

void TForm::SetFont(std::span<const char* const> families, int height, const String& sample,
                    int sampleWidth) {
    // The page carries the face the layout is measured in, so that the
    // visitor's own fonts change nothing; the window's families stand in
    // only for a page built without it.
    const char* family = kv_has_family(PageFontFamily) ? PageFontFamily
                                                       : FirstInstalledFamily(families, kv_has_family);
    const int fitted = FittingFontHeight(height, sampleWidth, [family, &sample](int size) {
        return MeasureTextWidth(CssFont(family, size), sample);
    });
    const String font = CssFont(family, fitted);
    kv_form_set_font(native_->element, font.c_str());
    canvas_->NativeData().font = font;
}

void TForm::SetIcon(const String& resourceName) {
    const std::string_view data = BuiltInData("icons/" + resourceName);
    // The page's own icon, if it has one, is better than a picture made here,
    // and the picture is not decoded for nothing.
    if (!data.empty() && kv_page_has_icon())
        return;
    Surface icon;
    if (!ReadPbm(data, icon))
        throw Exception("The icon \"" + resourceName + "\" is not built into the program.");
    kv_offer_icon(icon.Pixels.data(), icon.Width, icon.Height);
}

void TForm::SetAccessibleDescription(const String& description) {
    kv_form_set_description(native_->element, description.c_str());
}

void TForm::Show() {
    native_->shown = true;
    kv_form_show(native_->element);
    PlaceForm(*this);
    PaintForm(*this);
    // The first control Tab reaches takes the focus, unless one has it.
    if (!ActiveControl())
        MoveFocusByTab(*this, nullptr, false);
    if (!ActiveControl())
        kv_form_focus(native_->element);
}

void TForm::Repaint() {
    if (native_->shown)
        PaintForm(*this);
}

TControl* TForm::ActiveControl() const {
    return FocusedControl(*this);
}

void TForm::ControlAdded(TControl&) {}

void TForm::ApplyTabOrder(const std::vector<TControl*>& order) {
    native_->tabOrder = order;
}

void PlaceForm(TForm& form) {
    TForm::Native& native = form.NativeData();
    TPoint place = native.designedPlace;
    if (native.centred) {
        int viewport[2] = {};
        kv_viewport_size(viewport);
        place = DesktopCentredPlace({0, 0, viewport[0], viewport[1]}, native.width, native.height);
    }
    kv_form_place(native.element, place.X, place.Y);
}

void PaintForm(TForm& form) {
    TForm::Native& native = form.NativeData();
    Surface& surface = native.surface;
    const double scale = ScreenScale();
    surface.Resize(DevicePixels(native.width, scale), DevicePixels(native.height, scale), scale,
                   OpaquePixel(ResolvedColor(form.Color())));
    TCanvas::Native& canvas = form.Canvas()->NativeData();
    canvas.surface = &surface;
    const std::optional<String> failure = RunHandler(form.OnPaint, &form);
    canvas.surface = nullptr;
    kv_form_present(native.element, surface.Pixels.data(), surface.Width, surface.Height);
    if (failure)
        ShowPaintFailure(*failure);
}

double ScreenScale() {
    return kv_screen_scale();
}

TColor ResolvedColor(TColor color) {
    if (!(color & clSystemColor))
        return color;
    // The browser's own colours for its controls and text.
    static const TColor buttonFace = kv_system_color("ButtonFace");
    static const TColor windowText = kv_system_color("CanvasText");
    return color == clWindowText ? windowText : buttonFace;
}

extern "C" EMSCRIPTEN_KEEPALIVE void kv_on_viewport_changed() {
    for (TForm* form : AllForms()) {
        if (!form->NativeData().shown)
            continue;
        PlaceForm(*form);
        if (form->NativeData().surface.Scale != ScreenScale())
            PaintForm(*form);
    }
}

// Every shown window painted again at once; the page's bench times the
// result's paint through it.
extern "C" EMSCRIPTEN_KEEPALIVE void kv_repaint_forms() {
    for (TForm* form : AllForms())
        if (form->NativeData().shown)
            form->Repaint();
}
