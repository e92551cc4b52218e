// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The common ground of the controls placed on a window.

#include "platform/component.h"
#include "platform/types.h"

class TForm;

class TControl : public TComponent {
public:
    ~TControl() override;

    // The window the control stands on.
    TForm* Form() const { return form_; }

    virtual String Caption() const { return {}; }
    virtual void SetCaption(const String&) {}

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

    void SetFocus();

    // The name a screen reader says for the control, and what it reads after it.
    void SetAccessibleName(const String& name);
    void SetAccessibleDescription(const String& description);
    // Has a screen reader present the control's description now, the same
    // one again too, if the control has the focus; otherwise does nothing.
    void AnnounceDescription();

    // The backend's control; product code never sees it.
    class Native;
    Native& NativeData() const { return *native_; }

protected:
    // The window owns the control, the control its native part.
    TControl(TForm* form, std::unique_ptr<Native> native);

private:
    TForm* form_;
    std::unique_ptr<Native> native_;
    int tabOrder_ = -1;
};
