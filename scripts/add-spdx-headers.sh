#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Gives every source and build file that lacks one the project's SPDX header:
# the copyright holder and the licence, as comments at the top (after the
# "#!" line of a script). Idempotent; data files (texts, pictures) are covered
# by packaging/copyright instead.
#
# Usage: scripts/add-spdx-headers.sh [file...]   (default: every such file)
set -euo pipefail
cd "$(dirname "$0")/.."
holder="2026 Kvornel maintainers"
licence=GPL-3.0-or-later

if (($# == 0)); then
    mapfile -t files < <(scripts/list-source-files.sh)
else
    files=("$@")
fi

for file in "${files[@]}"; do
    head -n 4 "$file" | grep -qE '^(//|#) SPDX-License-Identifier:' && continue
    case "$file" in
    *.cpp | *.h) comment=// ;;
    *) comment='#' ;;
    esac
    header="$comment SPDX-FileCopyrightText: $holder"$'\n'"$comment SPDX-License-Identifier: $licence"
    if [[ "$(head -c 2 "$file")" == '#!' ]]; then
        { head -n 1 "$file"; echo "$header"; tail -n +2 "$file"; } >"$file.spdx"
    else
        { echo "$header"; cat "$file"; } >"$file.spdx"
    fi
    chmod --reference="$file" "$file.spdx"
    mv "$file.spdx" "$file"
    echo "$file"
done
