// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the window's controls stand, what they say and how they start.

#include "platform/types.h"

#include <array>

struct WindowLayout {
    const char* Caption;
    int DesignedLeft;
    int DesignedTop;
    int ClientWidth;
    int ClientHeight;
    // The first of these the desktop has.
    std::array<const char*, 2> FontFamilies;
    int FontHeight;
    // A face in which the intro, set on one line, is wider than this is set
    // smaller, for the texts to keep fitting their boxes.
    int FontIntroWidth;
    const char* IconName;
};

struct ControlLayout {
    const char* Name;
    int Left;
    int Top;
    int Width;
    int Height;
    const char* Caption;
    bool Enabled;
    int TabOrder; // -1 for controls Tab never reaches
    bool WordWrap = false;
    bool AutoSize = false;
    // For controls whose caption does not say what they are.
    const char* AccessibleName = nullptr;
};

extern const WindowLayout MainWindowLayout;

// Finds the row of the control with this name; an unknown name is a fault of the program.
const ControlLayout& MainWindowControl(const String& name);
