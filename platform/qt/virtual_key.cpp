// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/native.h"

#include <QKeyEvent>

#include <utility>

namespace {

// The keys the layer names, as Qt numbers them.
constexpr std::pair<int, TVirtualKey> NamedKeys[] = {
    {Qt::Key_Tab, vkTab},      {Qt::Key_Backtab, vkTab},   {Qt::Key_Return, vkReturn},
    {Qt::Key_Enter, vkReturn}, {Qt::Key_Escape, vkEscape}, {Qt::Key_Space, vkSpace},
    {Qt::Key_Left, vkLeft},    {Qt::Key_Up, vkUp},         {Qt::Key_Right, vkRight},
    {Qt::Key_Down, vkDown},    {Qt::Key_Home, vkHome},     {Qt::Key_End, vkEnd},
};

} // namespace

// The virtual-key code of a key, as Windows numbers it: keypad digits are
// keys of their own there.
TVirtualKey VirtualKey(const QKeyEvent& event) {
    const int key = event.key();
    const bool keypad = event.modifiers() & Qt::KeypadModifier;
    if ((key >= Qt::Key_0 && key <= Qt::Key_9 && !keypad) || (key >= Qt::Key_A && key <= Qt::Key_Z))
        return ReportedKey(static_cast<unsigned>(key));
    for (const auto& [qtKey, virtualKey] : NamedKeys)
        if (key == qtKey)
            return virtualKey;
    return vkUnknown;
}
