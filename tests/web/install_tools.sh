#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the web tests' tools from npm into the folder, at the versions of
# the lock file; again only when the lock file changed. No browser is
# downloaded: the tests drive the system's Chromium.
# Usage: install_tools.sh <folder>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
tools=$1
mkdir -p "$tools"
if cmp -s "$here/package-lock.json" "$tools/package-lock.json" && [[ -d "$tools/node_modules" ]]; then
    exit 0
fi
cp "$here/package.json" "$here/package-lock.json" "$tools/"
cd "$tools"
PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error
