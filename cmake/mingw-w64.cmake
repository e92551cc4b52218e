# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds for Windows with Debian's MinGW-w64. Included by the
# toolchain file of each target, which sets KVORNEL_MINGW_TARGET first.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${KVORNEL_MINGW_PROCESSOR})

# The POSIX-threads flavour of the compiler; its thread library is linked
# statically with the rest of the runtime.
set(CMAKE_C_COMPILER ${KVORNEL_MINGW_TARGET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KVORNEL_MINGW_TARGET}-g++-posix)
set(CMAKE_RC_COMPILER ${KVORNEL_MINGW_TARGET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${KVORNEL_MINGW_TARGET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
