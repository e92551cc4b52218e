#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The web page's speed and size against its floor, the same first screen in
# plain HTML, and a one-statement jsPsych page, all opened from the disk in
# the system's headless Chromium; then where the page's start-up goes; then
# the served site against the same pages served alike, as they come and
# through a slow network (served.mjs). The
# tools are the web tests' own, from their lock file, installed into the work
# folder, never into the source tree; no browser is downloaded.
#
# Usage: run.sh <web build's index.html> <work folder> [loads of each page]
set -euo pipefail
page=$1
work=$(mkdir -p "$2" && cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)

tools="$work/npm"
"$here/../../tests/web/install_tools.sh" "$tools"

node "$here/bench.mjs" "$page" "$here/../../resources/strings.txt" "$tools" "$work/peer" ${3:+"$3"}
node "$here/start_phases.mjs" "$page" "$tools" ${3:+"$3"}
node "$here/served.mjs" "$(dirname "$page")" "$here/../../resources/strings.txt" "$tools" "$work/served" ${3:+"$3"}
