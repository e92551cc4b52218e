// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What only the platform can do for a window: make the native window, show
// its caption, size, colour, font and icon, place it, paint it and hold its
// focus. The window's rules (its controls, their tab order, the keys it
// takes) stay in TForm.

#include "platform/driver.h"
#include "platform/types.h"

#include <vector>

class TControl;

class TFormDriver : public TDriver {
public:
    virtual void ShowCaption(const String& caption) = 0;
    // The client size in window pixels, as it is now (a maximised window's too).
    virtual TPoint ClientSize() const = 0;
    virtual void SetClientSize(int width, int height) = 0;
    virtual void SetDesignedPlace(int left, int top) = 0;
    virtual void SetBorderStyle(TFormBorderStyle style) = 0;
    virtual void ShowColor(TColor color) = 0;

    // Whether the desktop has the font family.
    virtual bool HasFontFamily(const char* family) const = 0;
    // How wide the text is in the family (null: the desktop's usual face) at
    // the height, in window pixels.
    virtual int TextWidthInFont(const char* family, int height, const String& text) const = 0;
    virtual void UseFont(const char* family, int height) = 0;
    // How many window pixels a text's letters may ink beyond the width the
    // text measures, which its room must keep free: none where text is drawn
    // at the places it is measured at.
    virtual int TextInkBeyondMeasure() const { return 0; }

    // Throws Exception when no icon of that name is built in.
    virtual void ShowIcon(const String& resourceName) = 0;
    virtual void ShowAccessibleDescription(const String& description) = 0;

    virtual void Show(TPosition position) = 0;
    // Paints the whole client area before it returns.
    virtual void Repaint() = 0;

    // The window itself takes the focus, from whichever control had it.
    virtual void FocusWindow() = 0;
    // The native chain follows the layer's tab order: the stops by number,
    // then the controls that Tab leaves out.
    virtual void ApplyTabOrder(const std::vector<TControl*>& order) = 0;
    // Whether Tab past the last stop, or Shift+Tab before the first, leaves
    // the window rather than going round: a page hands the focus back to the
    // browser, a desktop window keeps it.
    virtual bool TabLeavesAtEnds() const { return false; }
};
