// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window_layout.h"

// The design's face, "MS Sans Serif", is a bitmap font with Cyrillic letters
// only on Cyrillic systems. Its TrueType successor has them on every Windows;
// Liberation Sans, of nearly the same widths, stands in where neither is. A
// wider face, such as DejaVu Sans, is set smaller, for every text to keep
// within its box (ui/main_window.cpp).
const WindowLayout MainWindowLayout = {
    .Caption = "Кворнел",
    .DesignedLeft = 216,
    .DesignedTop = 120,
    .ClientWidth = 311,
    .ClientHeight = 237,
    .FontFamilies = {"Microsoft Sans Serif", "Liberation Sans"},
    .FontHeight = -11,
    .TextLineHeight = 13,
    .OptionMarkWidth = 20,
    .IconName = "MAINICON",
};

// The options stand 16 pixels apart, strongest agreement on top; Tab runs
// from the bottom one up. The options and the button wait for "Начать".
const MainWindowControls MainWindowControlLayout = {
    .Label1 = {.Left = 8,
               .Top = 8,
               .Width = 277,
               .Height = 65,
               .Caption = "        Запущенная вами программа является тестом определения степени "
                          "уверенности в себе. Если у Вас хватит уверенности пройти тест, - жмите "
                          "начать и отвечайте на 30 вопросов, выражая степень своего согласия или "
                          "не согласия.",
               .WordWrap = true},
    .RadioButton5 = {.Left = 24,
                     .Top = 80,
                     .Width = 180,
                     .Height = 17,
                     .Caption = "очень характерно для меня",
                     .Enabled = false,
                     .TabOrder = 4},
    .RadioButton4 = {.Left = 24,
                     .Top = 96,
                     .Width = 180,
                     .Height = 17,
                     .Caption = "скорее да, чем нет",
                     .Enabled = false,
                     .TabOrder = 3},
    .RadioButton3 = {.Left = 24,
                     .Top = 112,
                     .Width = 180,
                     .Height = 17,
                     .Caption = "50 на 50",
                     .Enabled = false,
                     .TabOrder = 2},
    .RadioButton2 = {.Left = 24,
                     .Top = 128,
                     .Width = 180,
                     .Height = 17,
                     .Caption = "скорее нет, чем да",
                     .Enabled = false,
                     .TabOrder = 1},
    .RadioButton1 = {.Left = 24,
                     .Top = 144,
                     .Width = 180,
                     .Height = 17,
                     .Caption = "описание совсем не верно",
                     .Enabled = false,
                     .TabOrder = 0},
    .Button1 =
        {.Left = 8, .Top = 168, .Width = 281, .Height = 25, .Caption = "Начать", .TabOrder = 5},
    .Label2 = {.Left = 8,
               .Top = 200,
               .Width = 272,
               .Height = 26,
               .Caption = "В конце теста Вы увидите на 120 бальной шкале - на сколько вы себя "
                          "оцениваете.",
               .WordWrap = true,
               .AutoSize = true},
    .ProgressBar1 = {.Left = 296,
                     .Top = 8,
                     .Width = 9,
                     .Height = 225,
                     .TabOrder = 6,
                     .AccessibleName = "Номер вопроса"},
};
