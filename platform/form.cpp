// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// What every window does alike on every platform: it keeps its controls,
// their tab order, its font choice and the keys it takes. The driver only
// shows the window and paints it.

#include "platform/form.h"

#include "platform/backend.h"
#include "platform/canvas.h"
#include "platform/canvas_driver.h"
#include "platform/control.h"
#include "platform/control_driver.h"
#include "platform/event_dispatch.h"
#include "platform/font_family.h"
#include "platform/form_driver.h"
#include "platform/tab_stops.h"

#include <algorithm>
#include <optional>
#include <utility>

TForm::TForm(TComponent* owner)
    : TComponent(owner), driver_(NewFormDriver(*this)), canvasDriver_(NewFormCanvasDriver(*this)),
      canvas_(std::make_unique<TCanvas>(*canvasDriver_)) {
    driver_->ShowColor(color_);
}

TForm::~TForm() {
    // The controls go first, each with its native control, then the window.
    DestroyComponents();
}

void TForm::SetCaption(const String& caption) {
    caption_ = caption;
    driver_->ShowCaption(caption);
}

int TForm::ClientWidth() const {
    return driver_->ClientSize().X;
}

int TForm::ClientHeight() const {
    return driver_->ClientSize().Y;
}

void TForm::SetClientSize(int width, int height) {
    driver_->SetClientSize(width, height);
}

void TForm::SetDesignedPlace(int left, int top) {
    driver_->SetDesignedPlace(left, top);
}

void TForm::SetPosition(TPosition position) {
    position_ = position;
}

void TForm::SetBorderStyle(TFormBorderStyle style) {
    driver_->SetBorderStyle(style);
}

void TForm::SetColor(TColor color) {
    color_ = color;
    driver_->ShowColor(color);
}

void TForm::SetFont(std::span<const char* const> families, int height,
                    std::vector<TTextRoom> rooms) {
    font_ = FontRequest{{families.begin(), families.end()}, height, std::move(rooms)};
    FitFont();
}

void TForm::FitFontAgain() {
    if (font_)
        FitFont();
}

void TForm::FitFont() {
    const FontRequest& font = *font_;
    const char* family = FirstInstalledFamily(
        std::span<const char* const>(font.Families),
        [this](const char* candidate) { return driver_->HasFontFamily(candidate); });
    // Every text keeps free what the platform may ink beyond its measure.
    const int margin = driver_->TextInkBeyondMeasure();
    const int fitting = FittingFontHeight(font.Height, [this, family, &font, margin](int size) {
        const auto widthAt = [this, family, size](const String& text) {
            return driver_->TextWidthInFont(family, size, text);
        };
        return std::all_of(font.Rooms.begin(), font.Rooms.end(),
                           [&widthAt, margin](const TTextRoom& room) {
                               return KeepsMargin(room, margin, widthAt);
                           });
    });
    driver_->UseFont(family, fitting);
}

void TForm::SetIcon(const String& resourceName) {
    driver_->ShowIcon(resourceName);
}

void TForm::SetAccessibleDescription(const String& description) {
    driver_->ShowAccessibleDescription(description);
}

// The first control that can take the focus has it once the window shows,
// unless the program gave it to one already.
void TForm::Show() {
    driver_->Show(position_);
    if (!ActiveControl())
        if (TControl* first = NextTabStop(*this, nullptr, false))
            first->Driver().TakeFocus(TFocusReason::Program);
}

void TForm::Repaint() {
    driver_->Repaint();
}

TControl* TForm::ActiveControl() const {
    const auto active = std::find_if(controls_.begin(), controls_.end(), [](TControl* control) {
        return control->Driver().Focused();
    });
    return active == controls_.end() ? nullptr : *active;
}

std::optional<String> TForm::Paint() {
    return RunHandler(OnPaint, this);
}

bool TForm::TakeKeyDown(TVirtualKey key, bool shift) {
    if (OnKeyDown)
        Dispatch([this, key](TObject* sender) { OnKeyDown(sender, key); }, this);
    TControl* focused = ActiveControl();
    lastKeyUse_ = focused ? focused->KeyDown(key) : TKeyUse::Unused;
    if (lastKeyUse_ == TKeyUse::Unused && key == vkTab && MoveByTab(focused, shift))
        lastKeyUse_ = TKeyUse::Taken;
    spaceTaken_ = key == vkSpace && lastKeyUse_ == TKeyUse::Taken;
    return lastKeyUse_ == TKeyUse::Taken;
}

bool TForm::MoveByTab(TControl* focused, bool backwards) {
    const bool leavesAtEnds = driver_->TabLeavesAtEnds();
    TControl* next = NextTabStop(*this, focused, backwards, !leavesAtEnds);
    if (!next)
        return !leavesAtEnds;
    next->Driver().TakeFocus(TFocusReason::Keyboard);
    return true;
}

// Controls act on Space as it comes up; one the layer took as it went down
// must not act then.
bool TForm::TakeKeyUp(TVirtualKey key) {
    const bool swallowed = key == vkSpace && spaceTaken_;
    if (key == vkSpace)
        spaceTaken_ = false;
    return swallowed;
}

bool TForm::TakeCharacter(char32_t character) {
    // The character of a key taken or acted on is no typing.
    const TKeyUse keyUse = std::exchange(lastKeyUse_, TKeyUse::Unused);
    if (keyUse != TKeyUse::Unused)
        return keyUse == TKeyUse::Taken;
    if (!OnKeyPress || !IsTypedCharacter(character))
        return false;
    char32_t taken = character;
    Dispatch([this, &taken](TObject* sender) { OnKeyPress(sender, taken); }, this);
    return taken == U'\0';
}

void TForm::AddControl(TControl* control) {
    controls_.push_back(control);
    // Every control has its place in the order from the start, so that a
    // window shown without any tab order set still has all its controls.
    // A new control is no stop yet, so its place is the last, where
    // UpdateTabOrder would sort it; the driver hears of the order once a
    // stop is set.
    tabOrder_.push_back(control);
}

void TForm::RemoveControl(TControl* control) {
    controls_.erase(std::remove(controls_.begin(), controls_.end(), control), controls_.end());
    tabOrder_.erase(std::remove(tabOrder_.begin(), tabOrder_.end(), control), tabOrder_.end());
}

void TForm::UpdateTabOrder() {
    tabOrder_ = controls_;
    // The stops by number, in the order they were made where numbers are equal,
    // then the controls that Tab leaves out.
    std::stable_sort(tabOrder_.begin(), tabOrder_.end(), [](const TControl* a, const TControl* b) {
        const bool aStops = a->TabOrder() >= 0;
        const bool bStops = b->TabOrder() >= 0;
        if (aStops != bStops)
            return aStops;
        return a->TabOrder() < b->TabOrder();
    });
    driver_->ApplyTabOrder(tabOrder_);
}
