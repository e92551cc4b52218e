// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The common ground of the controls placed on a window.

#include "platform/component.h"
#include "platform/types.h"

#include <chrono>
#include <memory>
#include <optional>

class TControlDriver;
class TControlGroup;
class TForm;

class TControl : public TComponent {
public:
    ~TControl() override;

    // The window the control stands on.
    TForm* Form() const { return form_; }

    String Caption() const { return caption_; }
    virtual void SetCaption(const String& caption);

    // The control's own visibility: a control of a window not yet shown can
    // be visible.
    bool Visible() const;
    void SetVisible(bool visible);

    bool Enabled() const;
    void SetEnabled(bool enabled);

    virtual void SetBounds(int left, int top, int width, int height);
    // Where the control stands now, in its window's client area.
    TRect Bounds() const;

    // Tab moves from the smallest number to the largest; -1 leaves the control out.
    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int tabOrder);

    void SetFocus(TFocusReason reason = TFocusReason::Program);
    // Whether the control can have the focus now: a kind that takes it,
    // visible and enabled.
    bool CanFocus() const { return TakesFocus() && Visible() && Enabled(); }

    // The name a screen reader says for the control, and what it reads after it.
    void SetAccessibleName(const String& name);
    void SetAccessibleDescription(const String& description);
    // Has a screen reader present the control's description now, the same
    // one again too, if the control has the focus; otherwise does nothing.
    void AnnounceDescription();

    // Whether the program gave the control the focus within the desktop's
    // double-click time: a Space then is the quick second press of the key
    // that moved the focus, and must not also act.
    bool FocusedByProgramJustNow() const;

    // The group the control is in, if any.
    TControlGroup* Group() const { return group_; }

    // The backend's control; product code never sees it.
    TControlDriver& Driver() const { return *driver_; }

    // A key pressed while the control has the focus, before the window's
    // own moves between controls; what the control makes of it.
    virtual TKeyUse KeyDown(TVirtualKey) { return TKeyUse::Unused; }

protected:
    // The window owns the control, the control its driver.
    TControl(TForm* form, std::unique_ptr<TControlDriver> driver);

    // Whether the user can give a control of this kind the focus.
    virtual bool TakesFocus() const { return false; }

private:
    friend class TControlGroup;

    void LeaveFocusWithWindow();

    TForm* form_;
    TControlGroup* group_ = nullptr;
    std::unique_ptr<TControlDriver> driver_;
    String caption_;
    String description_;
    bool visible_ = true;
    bool enabled_ = true;
    int tabOrder_ = -1;
    std::optional<std::chrono::steady_clock::time_point> focusedByProgramAt_;
};
