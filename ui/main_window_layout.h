// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the window's controls stand, what they say and how they start.

#include <array>

struct WindowLayout {
    const char* Caption = "";
    // Where the window would stand if it were not centred on the desktop.
    int DesignedLeft = 0;
    int DesignedTop = 0;
    int ClientWidth = 0;
    int ClientHeight = 0;
    // The first of these the desktop has.
    std::array<const char*, 2> FontFamilies{};
    int FontHeight = 0;
    // The height of a line of text in the design, by which a label's box
    // holds its lines.
    int TextLineHeight = 0;
    // What an option's circle and the gap after it take of its box, at most,
    // on the desktops the program runs on.
    int OptionMarkWidth = 0;
    const char* IconName = "";
};

struct ControlLayout {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    const char* Caption = "";
    bool Enabled = true;
    int TabOrder = -1; // -1 for controls Tab never reaches
    bool WordWrap = false;
    bool AutoSize = false;
    // For controls whose caption does not say what they are.
    const char* AccessibleName = nullptr;
};

// One entry for each control of the window, from the top of it down.
struct MainWindowControls {
    ControlLayout Label1;
    ControlLayout RadioButton5;
    ControlLayout RadioButton4;
    ControlLayout RadioButton3;
    ControlLayout RadioButton2;
    ControlLayout RadioButton1;
    ControlLayout Button1;
    ControlLayout Label2;
    ControlLayout ProgressBar1;
};

extern const WindowLayout MainWindowLayout;
extern const MainWindowControls MainWindowControlLayout;
