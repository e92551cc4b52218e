# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# 32-bit Windows, the original program's target.
set(KVORNEL_MINGW_TARGET i686-w64-mingw32)
set(KVORNEL_MINGW_PROCESSOR X86)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
