# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Hardens every binary with the flags Debian's own packages are built with, as
# dpkg-buildflags gives them with all hardening features on: stack protector,
# fortified functions, format checks, full RELRO and immediate binding. The
# build type keeps choosing the optimisation and the debug information. Left
# out when dpkg-dev is missing (make run needs only the program's packages)
# and under the sanitizers, whose instrumentation replaces these checks.
find_program(KVORNEL_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT KVORNEL_DPKG_BUILDFLAGS OR KVORNEL_SANITIZE)
    return()
endif()

function(kvornel_debian_flags kind output)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
            ${KVORNEL_DPKG_BUILDFLAGS} --get ${kind}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        OUTPUT_VARIABLE flags
        OUTPUT_STRIP_TRAILING_WHITESPACE
        COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^-g$|^-O")
    set(${output} ${flags} PARENT_SCOPE)
endfunction()

kvornel_debian_flags(CPPFLAGS KVORNEL_DEBIAN_CPPFLAGS)
kvornel_debian_flags(CXXFLAGS KVORNEL_DEBIAN_CXXFLAGS)
kvornel_debian_flags(LDFLAGS KVORNEL_DEBIAN_LDFLAGS)
foreach(flag IN LISTS KVORNEL_DEBIAN_CPPFLAGS KVORNEL_DEBIAN_CXXFLAGS)
    # Fortified functions need an optimised build; without one the C library
    # warns in every file.
    if(flag MATCHES "^-D_FORTIFY_SOURCE")
        add_compile_options($<$<NOT:$<CONFIG:Debug>>:${flag}>)
    else()
        add_compile_options(${flag})
    endif()
endforeach()
add_link_options(${KVORNEL_DEBIAN_LDFLAGS})
string(REPLACE ";" " " shown "${KVORNEL_DEBIAN_CPPFLAGS};${KVORNEL_DEBIAN_CXXFLAGS};${KVORNEL_DEBIAN_LDFLAGS}")
message(STATUS "Hardening flags from dpkg-buildflags: ${shown}")
