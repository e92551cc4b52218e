// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What only the platform can do for a group of controls: gather the native
// controls under one object that a screen reader presents as a group.

#include "platform/driver.h"
#include "platform/types.h"

class TControlDriver;

class TControlGroupDriver : public TDriver {
public:
    virtual void Add(TControlDriver& member) = 0;
    // A member leaves the group before it is freed.
    virtual void Remove(TControlDriver& member) = 0;
    virtual void ShowVisible(bool visible) = 0;
    virtual void ShowAccessibleName(const String& name) = 0;
    virtual void ShowAccessibleDescription(const String& description) = 0;
};
