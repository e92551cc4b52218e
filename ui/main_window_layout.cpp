// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window_layout.h"

#include "platform/exception.h"

// The design's face, "MS Sans Serif", is a bitmap font with Cyrillic letters
// only on Cyrillic systems. Its TrueType successor has them on every Windows;
// Liberation Sans, of nearly the same widths, stands in where neither is. In
// it the intro, set on one line, is 1202 pixels wide; the boxes leave a little
// room beyond that, and a wider face, such as DejaVu Sans, is set smaller.
const WindowLayout MainWindowLayout = {
    "Кворнел", 216, 120, 311, 237, {"Microsoft Sans Serif", "Liberation Sans"}, -11, 1230, "MAINICON",
};

namespace {

// The options stand 16 pixels apart, strongest agreement on top; Tab runs
// from the bottom one up.
const ControlLayout Controls[] = {
    {"Label1", 8, 8, 277, 65,
     "        Запущенная вами программа является тестом определения степени уверенности в "
     "себе. Если у Вас хватит уверенности пройти тест, - жмите начать и отвечайте на 30 "
     "вопросов, выражая степень своего согласия или не согласия.",
     true, -1, true, false},
    {"RadioButton5", 24, 80, 180, 17, "очень характерно для меня", false, 4},
    {"RadioButton4", 24, 96, 180, 17, "скорее да, нем нет", false, 3},
    {"RadioButton3", 24, 112, 180, 17, "50 на 50", false, 2},
    {"RadioButton2", 24, 128, 180, 17, "скорее нет, чем да", false, 1},
    {"RadioButton1", 24, 144, 180, 17, "описание совсем не верно", false, 0},
    {"Button1", 8, 168, 281, 25, "Начать", true, 5},
    {"Label2", 8, 200, 272, 26,
     "В конце теста Вы увидите на 120 бальной шкале - на сколько вы себя оцениваете.", true, -1,
     true, true},
    {"ProgressBar1", 296, 8, 9, 225, "", true, 6, false, false, "Пройдено вопросов"},
};

} // namespace

const ControlLayout& MainWindowControl(const String& name) {
    for (const ControlLayout& control : Controls)
        if (name == control.Name)
            return control;
    throw Exception("The window has no control named " + name + ".");
}
