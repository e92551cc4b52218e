// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "layer/key_input.h"

#include "platform/form.h"
#include "platform/qt/form_widget.h"
#include "platform/qt/native.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include <cstdio>
#include <utility>

namespace {

// Turns the layer's keys into Qt key events and sends them to the focused widget. Named keys,
// digits, letters and typed characters all end in Send, which delivers press and release
// synchronously. ActivateForKeys belongs before the others, since with no focused widget the
// events go to the window itself.
constexpr std::pair<TVirtualKey, Qt::Key> QtKeys[] = {
    {vkTab, Qt::Key_Tab},     {vkReturn, Qt::Key_Return}, {vkEscape, Qt::Key_Escape},
    {vkSpace, Qt::Key_Space}, {vkEnd, Qt::Key_End},       {vkHome, Qt::Key_Home},
    {vkLeft, Qt::Key_Left},   {vkUp, Qt::Key_Up},         {vkRight, Qt::Key_Right},
    {vkDown, Qt::Key_Down},
};

// The character a key types, as Qt's keyboard reports it with the key.
QString TextOfKey(TVirtualKey key) {
    switch (key) {
    case vkSpace:
        return QStringLiteral(" ");
    case vkReturn:
        return QStringLiteral("\r");
    case vkTab:
        return QStringLiteral("\t");
    case vkEscape:
        return QStringLiteral("\x1b");
    default:
        return QString();
    }
}

// Where the keyboard's events go: the focused widget, or else the window.
QWidget* KeyTarget(const TForm& form) {
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus : NativeForm(form);
}

void Send(TForm& form, Qt::Key key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(KeyTarget(form), &press);
    // The target is looked up anew, for the press may have moved the focus: after a Tab the
    // release goes to the widget that now has it.
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(KeyTarget(form), &release);
    // Runs what the handlers posted, so that a case can check the outcome at once.
    QApplication::processEvents();
}

} // namespace

void ActivateForKeys(TForm& form) {
    form.Show();
    QWidget* window = NativeForm(form);
    window->activateWindow();
    QApplication::setActiveWindow(window);
    // Waits up to two seconds. A timeout is only printed, so the checks that follow may fail for
    // want of focus.
    if (!QTest::qWaitForWindowActive(window, 2000))
        std::printf("  the window never became active\n");
}

void PressKey(TForm& form, TVirtualKey key) {
    for (const auto& [virtualKey, qtKey] : QtKeys)
        if (virtualKey == key)
            return Send(form, qtKey, TextOfKey(key));
    // Qt's codes for digits and capital letters equal their ASCII codes, so the cast is enough.
    // The text is lower case because no Shift is held: 'A' types "a". A key found neither here nor
    // in the table sends nothing.
    if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z'))
        return Send(form, static_cast<Qt::Key>(key), QString(QChar(key)).toLower());
}

void TypeCharacter(TForm& form, char32_t character) {
    // The text alone carries the character. One beyond U+FFFF becomes two UTF-16 units within a
    // single event.
    Send(form, Qt::Key_unknown, QString::fromUcs4(&character, 1));
}
