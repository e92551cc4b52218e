// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// A window is a <section> of its client size in the page, its controls'
// elements standing in it over the <canvas> it is painted on.

#include "platform/form.h"
#include "platform/backend.h"
#include "platform/canvas.h"
#include "platform/event_dispatch.h"
#include "platform/exception.h"
#include "platform/layer_texts.h"
#include "platform/form_driver.h"
#include "platform/pbm.h"
#include "platform/placement.h"
#include "platform/web/built_in_data.h"
#include "platform/web/canvas_driver.h"
#include "platform/web/dom.h"
#include "platform/web/native.h"
#include "platform/web/surface.h"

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

// The picture's pixels as a canvas takes them.
std::vector<std::uint32_t> CanvasPixels(const TPixels& picture) {
    std::vector<std::uint32_t> pixels;
    pixels.reserve(picture.Colors.size());
    for (const TColor color : picture.Colors)
        pixels.push_back(OpaquePixel(color));
    return pixels;
}

class FormDriver : public TFormDriver {
public:
    explicit FormDriver(TForm& form) : form_(form), element_(kv_form_create()) {
        RegisterElement(element_, &form);
    }
    ~FormDriver() override {
        ForgetElement(element_);
        kv_element_remove(element_);
    }

    int Element() const { return element_; }
    bool Shown() const { return shown_; }
    const Surface& Pixels() const { return surface_; }

    void ShowCaption(const String& caption) override {
        kv_form_set_caption(element_, caption.c_str());
        kv_document_set_title(caption.c_str());
    }
    TPoint ClientSize() const override { return size_; }
    void SetClientSize(int width, int height) override {
        size_ = {width, height};
        kv_form_set_size(element_, width, height);
        if (shown_) {
            Place();
            Paint();
        }
    }
    void SetDesignedPlace(int left, int top) override { designedPlace_ = {left, top}; }
    // A box in a page has no border to drag: it keeps its size anyway.
    void SetBorderStyle(TFormBorderStyle) override {}
    void ShowColor(TColor color) override {
        color_ = color;
        kv_form_set_color(element_, ResolvedColor(color), SystemColorName(color));
    }

    bool HasFontFamily(const char* family) const override { return kv_has_family(family) != 0; }
    int TextWidthInFont(const char* family, int height, const String& text) const override {
        return static_cast<int>(std::lround(MeasureTextWidth(CssFont(Face(family), height), text)));
    }
    void UseFont(const char* family, int height) override {
        const String font = CssFont(Face(family), height);
        kv_form_set_font(element_, font.c_str());
        static_cast<WebCanvasDriver&>(form_.Canvas()->Driver()).Font = font;
    }

    void ShowIcon(const String& resourceName) override {
        const std::string_view data = BuiltInData("icons/" + resourceName);
        // The page's own icon, if it has one, is better than a picture made
        // here, and the picture is not decoded for nothing.
        if (!data.empty() && kv_page_has_icon())
            return;
        const std::optional<TPixels> icon = ReadPbm(data);
        if (!icon)
            throw Exception(LayerText::IconNotBuiltIn(resourceName));
        kv_offer_icon(CanvasPixels(*icon).data(), icon->Width, icon->Height);
    }
    void ShowAccessibleDescription(const String& description) override {
        kv_form_set_description(element_, description.c_str());
    }

    void Show(TPosition position) override {
        shown_ = true;
        centred_ = position == poDesktopCenter;
        kv_form_show(element_);
        Place();
        Paint();
    }
    void Repaint() override {
        if (shown_)
            Paint();
    }

    void FocusWindow() override { kv_form_focus(element_); }
    // The page's own Tab is not used within the window: the layer moves the
    // focus by its tab order (TForm::TakeKeyDown).
    void ApplyTabOrder(const std::vector<TControl*>&) override {}
    // A page must not keep the keyboard: Tab past the last stop goes on to
    // the browser, as on any page.
    bool TabLeavesAtEnds() const override { return true; }

    // Centred on what the page shows, or at the designed place.
    void Place() {
        TPoint place = designedPlace_;
        if (centred_) {
            int viewport[2] = {};
            kv_viewport_size(viewport);
            place = DesktopCentredPlace({0, 0, viewport[0], viewport[1]}, size_.X, size_.Y);
        }
        kv_form_place(element_, place.X, place.Y);
    }

    // Fills the surface with the window's colour, runs the paint event on it
    // and puts it on the page.
    void Paint() {
        const double scale = ScreenScale();
        surface_.Resize(DevicePixels(size_.X, scale), DevicePixels(size_.Y, scale), scale,
                        OpaquePixel(ResolvedColor(color_)));
        auto& canvas = static_cast<WebCanvasDriver&>(form_.Canvas()->Driver());
        canvas.BeginWindowPaint(surface_, element_);
        const std::optional<String> failure = form_.Paint();
        kv_form_present(element_, surface_.Pixels.data(), surface_.Width, surface_.Height);
        canvas.EndWindowPaint();
        if (failure)
            ShowPaintFailure(*failure);
    }

    // Whether the screen's resolution has changed since the last paint.
    bool PaintedAtAnotherScale() const { return surface_.Scale != ScreenScale(); }

private:
    // The page carries the face the layout is measured in, so that the
    // visitor's own fonts change nothing; the window's families stand in
    // only for a page built without it.
    const char* Face(const char* family) const {
        if (!pageFaceKnown_) {
            hasPageFace_ = kv_has_family(PageFontFamily) != 0;
            pageFaceKnown_ = true;
        }
        return hasPageFace_ ? PageFontFamily : family;
    }

    TForm& form_;
    const int element_;
    TPoint size_{};
    TColor color_ = clBtnFace;
    bool shown_ = false;
    bool centred_ = false;
    TPoint designedPlace_{};
    // What the window shows, at the screen's resolution.
    Surface surface_;
    mutable bool pageFaceKnown_ = false;
    mutable bool hasPageFace_ = false;
};

FormDriver& DriverOf(const TForm& form) {
    return static_cast<FormDriver&>(form.Driver());
}

} // namespace

std::unique_ptr<TFormDriver> NewFormDriver(TForm& form) {
    return std::make_unique<FormDriver>(form);
}

int NativeElement(const TForm& form) {
    return DriverOf(form).Element();
}

const Surface& NativeSurface(const TForm& form) {
    return DriverOf(form).Pixels();
}

double ScreenScale() {
    return kv_screen_scale();
}

// The browser's own colours for its controls and text, by their CSS names.
const char* SystemColorName(TColor color) {
    if (!(color & clSystemColor))
        return nullptr;
    return color == clWindowText ? "CanvasText" : "ButtonFace";
}

TColor ResolvedColor(TColor color) {
    if (!(color & clSystemColor))
        return color;
    static const TColor buttonFace = kv_system_color(SystemColorName(clBtnFace));
    static const TColor windowText = kv_system_color(SystemColorName(clWindowText));
    return color == clWindowText ? windowText : buttonFace;
}

extern "C" EMSCRIPTEN_KEEPALIVE void kv_on_viewport_changed() {
    for (TForm* form : AllForms()) {
        FormDriver& driver = DriverOf(*form);
        if (!driver.Shown())
            continue;
        driver.Place();
        if (driver.PaintedAtAnotherScale())
            driver.Paint();
    }
}

// The page has moved the window's texts into or out of its picture, or grown
// the picture with them: it is painted again at once.
extern "C" EMSCRIPTEN_KEEPALIVE void kv_on_form_words_moved(int element) {
    if (TForm* form = FormOfElement(element))
        form->Repaint();
}

// Every shown window painted again at once; the page's bench times the
// result's paint through it.
extern "C" EMSCRIPTEN_KEEPALIVE void kv_repaint_forms() {
    for (TForm* form : AllForms())
        form->Repaint();
}
