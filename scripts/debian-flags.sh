#!/bin/sh
# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints, for `env`, Debian's hardening flags as a Debian package's build
# gets them: stack protector, fortified functions, format checks, full RELRO
# and immediate binding. CMake takes CXXFLAGS and LDFLAGS from the
# environment when it first configures a build folder, as debhelper passes
# them (with CPPFLAGS folded into CXXFLAGS); the build type keeps choosing
# the optimisation and debug information. Prints nothing without dpkg-dev.
command -v dpkg-buildflags >/dev/null 2>&1 || exit 0
export DEB_BUILD_MAINT_OPTIONS=hardening=+all DEB_CXXFLAGS_MAINT_STRIP="-O2 -g"
printf "CXXFLAGS='%s %s' LDFLAGS='%s'\n" "$(dpkg-buildflags --get CPPFLAGS)" \
    "$(dpkg-buildflags --get CXXFLAGS)" "$(dpkg-buildflags --get LDFLAGS)"
