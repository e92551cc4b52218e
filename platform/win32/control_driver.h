// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every control's child window does alike; Interface is the layer's
// driver of the control's kind.

#include "platform/control_driver.h"
#include "platform/win32/native.h"

template <class Interface> class Win32ControlDriver : public Interface, public Win32Window {
public:
    Win32ControlDriver(TForm& form, TControl& control, const wchar_t* className, DWORD style);

    void ShowText(const String& text) override;
    void ShowVisible(bool visible) override;
    void ShowEnabled(bool enabled) override;
    void Place(const TRect& box) override;
    TRect PlacedBox() const override;
    bool Focused() const override;
    void TakeFocus(TFocusReason reason) override;
    void ShowAccessibleName(const String& name) override;
    void ShowAccessibleDescription(const String& description) override;
    void AnnounceDescription(const String& description) override;
};
