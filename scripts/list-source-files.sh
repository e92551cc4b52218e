#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Lists the project's source and build files, those that carry an SPDX header:
# C++ sources and headers, shell and Python scripts, CMake files and the
# Makefile. Build folders are left out.
set -euo pipefail
cd "$(dirname "$0")/.."
find . \( -path './build*' -o -path './.git' \) -prune -o -type f \
    \( -name '*.cpp' -o -name '*.h' -o -name '*.sh' -o -name '*.py' -o -name '*.cmake' \
    -o -name CMakeLists.txt -o -name Makefile -o -path ./.ci/run \) -print |
    sed 's|^\./||' | LC_ALL=C sort
