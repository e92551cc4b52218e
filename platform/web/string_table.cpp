// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/string_table.h"

#include "platform/string_table_text.h"
#include "platform/web/built_in_data.h"

String LoadString(int identifier, int capacity) {
    // The texts built into the program, read once.
    static const StringTexts texts(BuiltInData("strings"));
    return texts.Find(identifier, capacity);
}
