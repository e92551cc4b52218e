# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The layer suites' harness (suite.h): doctest, header-only, from Debian's
# doctest-dev. Its folder alone goes on the include path, so that a cross
# toolchain sees no other header of the host.
find_path(KVORNEL_DOCTEST_DIR doctest.h PATHS /usr/include/doctest
    NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)

function(kvornel_layer_suite target)
    target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests/layer/suite.cpp)
    target_include_directories(${target} SYSTEM PRIVATE ${KVORNEL_DOCTEST_DIR})
endfunction()
