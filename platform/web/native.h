// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The page's elements and pixel buffers behind the layer's classes. For the
// web backend itself and for its tests; the program never includes it.

#include "platform/application.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/control.h"
#include "platform/control_group.h"
#include "platform/form.h"
#include "platform/web/surface.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TApplication::Native {};

// What kind of element a control is, for the keyboard's rules.
enum class ControlKind { Label, Option, Button, Bar };

class TControl::Native {
public:
    Native(ControlKind controlKind, int elementHandle)
        : kind(controlKind), element(elementHandle) {}
    ~Native();
    Native(const Native&) = delete;
    Native& operator=(const Native&) = delete;

    const ControlKind kind;
    // The control's element in the page; see dom.js.
    const int element;
    String caption;
    String description;
    TRect bounds{};
    bool visible = true;
    bool enabled = true;
    // When the program last gave the control the focus, in milliseconds.
    double focusedByProgramAt = -1e9;
    TControlGroup* group = nullptr;
    // A progress bar's range and place in it.
    int minimum = 0;
    int maximum = 100;
    int position = 0;
    bool upright = false;
};

class TForm::Native {
public:
    int element = 0;
    String caption;
    int width = 0;
    int height = 0;
    bool shown = false;
    bool centred = false;
    TPoint designedPlace{};
    // The order Tab follows: the stops, then the controls it leaves out.
    std::vector<TControl*> tabOrder;
    // What the window shows, at the screen's resolution.
    Surface surface;
};

class TControlGroup::Native {
public:
    int element = 0;
    std::vector<TControl*> members;
};

// What was drawn on a picture, step by step, so that it can be drawn again
// when the screen's resolution changes (the browser zooms, or the page moves
// to another screen). A copy of another picture, which may be gone by then,
// makes the record incomplete.
struct DrawingRecord {
    std::vector<std::function<void(TCanvas&)>> Steps;
    bool Complete = true;
};

class TCanvas::Native {
public:
    // Set while the window or the picture is drawn on, cleared afterwards.
    Surface* surface = nullptr;
    // The font as CSS gives it; a window sets its own.
    std::string font = "11px sans-serif";
    // The record of the picture being drawn on; null for a window.
    DrawingRecord* record = nullptr;
};

class TBitmap::Native {
public:
    // In window pixels; the surface holds device pixels.
    int width = 0;
    int height = 0;
    Surface surface;
    DrawingRecord record;
};

// Draws the picture again from its record at the scale, if the record is
// complete and the picture is at another scale.
void RedrawAtScale(TBitmap::Native& picture, double scale);

// A new element of the kind on the window, for a control to own.
std::unique_ptr<TControl::Native> NewControlElement(TForm& form, ControlKind kind);

// The page's elements by handle, for its events.
void RegisterElement(int element, TForm* form);
void RegisterElement(int element, TControl* control);
void ForgetElement(int element);
TForm* FormOfElement(int element);
TControl* ControlOfElement(int element);
std::vector<TForm*> AllForms();

// Places the window in the page: centred on what the page shows, or at its
// designed place.
void PlaceForm(TForm& form);
// Fills the window's surface with its colour, runs its paint event on it and
// puts it on the page.
void PaintForm(TForm& form);

// An RGB colour as it is, a system colour as the browser's palette has it.
TColor ResolvedColor(TColor color);

// The device pixels per window pixel of the screen the page is on.
double ScreenScale();

// The form's control whose element has the page's focus, if any.
TControl* FocusedControl(const TForm& form);

// Gives the control the focus, as a key or the program does; false when it
// cannot take it.
bool FocusControl(TControl& control);

// Moves the focus as Tab or Shift+Tab does from the control (null: from the
// window itself): the next stop in tab order that can take it, never within
// the options, where the checked one, else the first one met, takes it.
void MoveFocusByTab(TForm& form, TControl* from, bool backwards);

// The focus leaves a control that was hidden for the next stop, or else for
// the window.
void MoveFocusOff(TControl& control);

// A group's element shows while any of its controls does.
void UpdateGroupVisibility(TControlGroup& group);
