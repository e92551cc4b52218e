#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows test program under Wine in a private X server: the test
# program's own output and exit code are the test's.
set -u
prefix=$1
program=$2
source "$(dirname "$0")/../app/x_session.sh"
source "$(dirname "$0")/wine_session.sh"
use_wine_prefix "$prefix"
start_x_session
timeout 120 "$WINE" "$program"
