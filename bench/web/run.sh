#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The web page's speed and size against its floor, the same first screen in
# plain HTML, and a one-statement jsPsych page, all opened from the disk in
# the system's headless Chromium; then where the page's start-up goes. The
# tools come from the lock file, installed into the work folder, never into
# the source tree; no browser is downloaded.
#
# Usage: run.sh <web build's index.html> <work folder> [loads of each page]
set -euo pipefail
page=$1
work=$(mkdir -p "$2" && cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)

tools="$work/npm"
mkdir -p "$tools"
# A changed lock file installs anew; an unchanged one installs nothing.
if ! cmp -s "$here/package-lock.json" "$tools/package-lock.json" || [[ ! -d "$tools/node_modules" ]]; then
    cp "$here/package.json" "$here/package-lock.json" "$tools/"
    (cd "$tools" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
fi

node "$here/bench.mjs" "$page" "$here/../../resources/strings.txt" "$tools" "$work/peer" ${3:+"$3"}
node "$here/start_phases.mjs" "$page" "$tools" ${3:+"$3"}
