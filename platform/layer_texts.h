// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every text of the layer's own that a user can see, in the program's
// language: the failures the error box reports, and what a screen reader
// reads of a bar. A failure while the program
// runs says that it goes on; one at start-up says that it cannot start.

#include "platform/types.h"

#include <string>

namespace LayerText {

inline constexpr const char* GoesOn = " Программа продолжает работу.";
inline constexpr const char* CannotStart = " Программа не может быть запущена.";

inline String PictureNotBuiltIn(const String& name) {
    return "Картинка «" + name + "» не встроена в программу." + GoesOn;
}
inline String IconNotBuiltIn(const String& name) {
    return "Значок «" + name + "» не встроен в программу." + CannotStart;
}
inline String NotAWholeNumber(const String& text) {
    return "«" + text + "» — не целое число." + GoesOn;
}
inline String GroupOfOtherControls() {
    return String("В группу входят только элементы её окна, не входящие в другую группу.") +
           GoesOn;
}
inline String PictureWithoutSize() {
    return String("На картинке нельзя рисовать, пока у неё нет размера.") + GoesOn;
}
inline String PictureNotMade() {
    return String("Не удалось создать картинку такого размера.") + GoesOn;
}
inline String PictureNotCopied() {
    return String("Не удалось скопировать картинку.") + GoesOn;
}
inline String DrawingOutsidePaint() {
    return String("В окне можно рисовать только во время его перерисовки.") + GoesOn;
}
inline String PixelsNotReadable() {
    return String("Точки этой поверхности рисования нельзя прочитать.") + GoesOn;
}
// A bar's value as a screen reader reads it: how far of how far it goes,
// "3 из 30".
inline String ProgressValue(int done, int whole) {
    return std::to_string(done) + " из " + std::to_string(whole);
}
inline String WindowNotCreated() {
    return String("Не удалось создать окно программы.") + CannotStart;
}
inline String ControlNotCreated() {
    return String("Не удалось создать элемент окна.") + CannotStart;
}
inline String FontNotMade() {
    return String("Не удалось создать шрифт окна.") + CannotStart;
}

} // namespace LayerText
