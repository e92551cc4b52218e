// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What only the platform can do for a control: make the native control, show
// what the layer decided, measure a text and move the focus. The layer's
// classes keep every rule and the state; a backend implements these and
// nothing more. Product code never sees a driver.

#include "platform/driver.h"
#include "platform/types.h"

class TControlDriver : public TDriver {
public:
    virtual void ShowText(const String& text) = 0;
    virtual void ShowVisible(bool visible) = 0;
    virtual void ShowEnabled(bool enabled) = 0;
    // The box in window pixels at 96 dots per inch; the driver scales it.
    virtual void Place(const TRect& box) = 0;
    // Where the control stands now, in window pixels.
    virtual TRect PlacedBox() const = 0;

    // Whether the control has its window's focus, whether the window is active or not.
    virtual bool Focused() const = 0;
    virtual void TakeFocus(TFocusReason reason) = 0;

    virtual void ShowAccessibleName(const String& name) = 0;
    virtual void ShowAccessibleDescription(const String& description) = 0;
    // Has a screen reader present the description now, even if unchanged.
    virtual void AnnounceDescription(const String& description) = 0;
};

class TLabelDriver : public TControlDriver {
public:
    virtual void ShowAlignment(TAlignment alignment, bool wordWrap) = 0;
    // The size of the text as the label draws it, in window pixels, rounded
    // up; broken into lines no wider than wrapWidth when that is positive.
    virtual TPoint MeasureText(const String& text, int wrapWidth) = 0;
};

class TRadioButtonDriver : public TControlDriver {
public:
    virtual void ShowChecked(bool checked) = 0;
};

class TProgressBarDriver : public TControlDriver {
public:
    virtual void ShowProgress(int minimum, int maximum, int position,
                              TProgressBarOrientation orientation) = 0;
};
