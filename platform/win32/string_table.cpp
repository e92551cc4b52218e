// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/string_table.h"

#include "platform/win32/native.h"

// The layer's name, not the API's narrow or wide variant.
#undef LoadString

String LoadString(int identifier, int capacity) {
    // String identifiers are 16 bits wide; others would find a wrong text.
    if (capacity <= 1 || identifier < 0 || identifier > 0xFFFF)
        return {};
    std::wstring buffer(static_cast<std::size_t>(capacity), L'\0');
    const int length =
        LoadStringW(NativeInstance(), static_cast<UINT>(identifier), buffer.data(), capacity);
    return Narrow(buffer.data(), length);
}
