// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The page's elements behind the layer's drivers. For the web backend itself
// and for its tests; the program never includes it.

#include "platform/control_driver.h"
#include "platform/types.h"

#include <vector>

class TControl;
class TForm;
struct Surface;

// What kind of element a control is; dom.js makes each kind by this number.
enum class ControlKind { Label, Option, Button, Bar };

// A control's element in the page (see dom.js), removed with the driver.
class WebElement {
public:
    explicit WebElement(int element) : element_(element) {}
    virtual ~WebElement();
    WebElement(const WebElement&) = delete;
    WebElement& operator=(const WebElement&) = delete;

    int Element() const { return element_; }

private:
    const int element_;
};

// What every control's element does alike; Interface is the layer's driver
// of the control's kind. The element is registered for the page's events
// to find the control.
template <class Interface> class WebControlDriver : public Interface, public WebElement {
public:
    WebControlDriver(TControl& control, TForm& form, ControlKind kind);

    void ShowText(const String& text) override;
    void ShowVisible(bool visible) override;
    void ShowEnabled(bool enabled) override;
    void Place(const TRect& box) override;
    TRect PlacedBox() const override { return box_; }
    bool Focused() const override;
    void TakeFocus(TFocusReason reason) override;
    void ShowAccessibleName(const String& name) override;
    void ShowAccessibleDescription(const String& description) override;
    void AnnounceDescription(const String& description) override;

private:
    const int formElement_;
    TRect box_{};
};

// The page's element of a window or a control.
int NativeElement(const TForm& form);
int NativeElement(const TControl& control);
// What the window shows, at the screen's resolution, as last painted.
const Surface& NativeSurface(const TForm& form);

// The windows and controls by their elements' handles, for the page's events.
void RegisterElement(int element, TForm* form);
void RegisterElement(int element, TControl* control);
void ForgetElement(int element);
TForm* FormOfElement(int element);
TControl* ControlOfElement(int element);
std::vector<TForm*> AllForms();

// An RGB colour as it is, a system colour as the browser's palette has it.
TColor ResolvedColor(TColor color);
// A system colour's name in CSS; null for an RGB colour.
const char* SystemColorName(TColor color);

// The device pixels per window pixel of the screen the page is on.
double ScreenScale();
