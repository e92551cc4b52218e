// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which of a window's font families is used, the same on every platform; the
// backend only says whether the desktop has a family.

#include <span>

// The first family the desktop has; the last one when it has none of them.
template <class HasFamily>
const char* FirstInstalledFamily(std::span<const char* const> families, HasFamily hasFamily) {
    for (const char* family : families)
        if (hasFamily(family))
            return family;
    return families.empty() ? "" : families.back();
}
