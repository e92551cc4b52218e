#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Plants each fault of faults.tsv in the source tree, one at a time, rebuilds
# the three backends, runs on each the tests that can catch such a fault and
# puts the source back; then says which tests failed, per fault and backend.
# Every fault must fail at least one test on every backend. The first row is
# the tree without a fault, where none may fail. Slow (three rebuilds a
# fault), so it is not part of make test: make planted-faults runs it.
#
# Usage: plant_faults.sh [--no-baseline] [build-folder [fault name...]]
set -u
baseline=yes
if [[ "${1:-}" == --no-baseline ]]; then
    baseline=""
    shift
fi
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$source_dir/build}" && pwd)
shift $(($# > 0))
faults=$source_dir/tests/faults/faults.tsv
jobs=${JOBS:-2}
work=$(mktemp -d)
report=$build/planted_faults.md

backends=(Qt Wine Chromium)
# Each backend's build folder, and the tests that read back what a fault of
# these kinds changes: scores, the disc, the captions, the legend, the options.
declare -A build_of=([Qt]=$build [Wine]=$build/windows/x86_64 [Chromium]=$build/web)
# What those tests run: the program and the test programs, nothing else.
declare -A targets_of=(
    [Qt]='kvornel kvornel_print_layout test_test_content test_question_flow test_keyboard test_main_window test_high_dpi test_result_screen test_result_references'
    [Wine]='kvornel test_windows_window'
    [Chromium]='kvornel'
)
declare -A tests_of=(
    [Qt]='test_test_content|test_question_flow|test_keyboard|test_main_window|test_high_dpi|test_result_screen|test_result_references|test_end_to_end'
    [Wine]='test_wine_window_ru_RU.UTF-8|test_wine_end_to_end'
    [Chromium]='test_web_clicks|test_web_keyboard|test_web_reference|test_web_screens'
)

# The files a fault touched, put back as they were, whatever ends the run.
restore() {
    local saved
    for saved in "$work"/saved/*; do
        [[ -e "$saved" ]] || continue
        cp "$saved" "$source_dir/$(basename "$saved" | tr '%' '/')"
    done
    rm -rf "$work/saved"
}
trap 'restore; rm -rf "$work"' EXIT

# Plants the fault of that name; fails when a text is not found once.
plant() {
    local name=$1 fault_name file old new
    mkdir -p "$work/saved"
    while IFS=$'\t' read -r fault_name file old new; do
        [[ "$fault_name" == "$name" ]] || continue
        local saved=$work/saved/${file//\//%}
        [[ -e "$saved" ]] || cp "$source_dir/$file" "$saved"
        python3 - "$source_dir/$file" "$old" "$new" <<'PLANT' || return 1
import sys
path, old, new = sys.argv[1:]
text = open(path, encoding='utf-8').read()
if text.count(old) != 1:
    sys.exit(f'"{old}" occurs {text.count(old)} times in {path}')
open(path, 'w', encoding='utf-8').write(text.replace(old, new))
PLANT
    done < <(grep -v '^#' "$faults")
}

# Rebuilds every backend and runs their tests; prints one line per backend:
# "backend<TAB>what failed".
build_and_test() {
    local backend log=$work/ctest.log regex="" built=()
    for backend in "${backends[@]}"; do
        # shellcheck disable=SC2086 # the list of targets
        if cmake --build "${build_of[$backend]}" -j "$jobs" --target ${targets_of[$backend]} \
            >"$work/build-$backend.log" 2>&1; then
            built+=("$backend")
            regex+="${regex:+|}${tests_of[$backend]}"
        else
            printf '%s\tthe build failed (%s)\n' "$backend" \
                "$(grep -m1 -E 'error' "$work/build-$backend.log" | cut -c1-160)"
        fi
    done
    ((${#built[@]})) || return
    ctest --test-dir "$build" -R "^($regex)\$" -j "$jobs" >"$log" 2>&1
    for backend in "${built[@]}"; do
        local failed
        failed=$(sed -n 's/^[[:space:]]*[0-9]* - \([^ ]*\) (.*/\1/p' "$log" |
            grep -E "^(${tests_of[$backend]})\$" | sort | paste -sd' ')
        local ran
        ran=$(grep -cE "Test +#[0-9]+: ($(printf '%s' "${tests_of[$backend]}"))[ .]" "$log")
        printf '%s\t%s\n' "$backend" "${failed:-none of $ran}"
    done
}

if (($#)); then
    names=("$@")
else
    mapfile -t names < <(grep -v '^#' "$faults" | cut -f1 | awk '!seen[$0]++')
fi
uncaught=0
{
    echo "| Fault |$(printf ' %s |' "${backends[@]}")"
    echo "|---|$(printf -- '---|%.0s' "${backends[@]}")"
} >"$report"
for name in ${baseline:+""} "${names[@]}"; do
    echo "== ${name:-no fault}" >&2
    if [[ -n "$name" ]] && ! plant "$name"; then
        restore
        echo "| $name | could not be planted |" >>"$report"
        uncaught=$((uncaught + 1))
        continue
    fi
    declare -A found=()
    while IFS=$'\t' read -r backend what; do
        found[$backend]=$what
        echo "   $backend: $what" >&2
        # A fault must fail a test; the tree without one must fail none.
        if [[ -n "$name" && "$what" == "none of "* ]] || [[ -z "$name" && "$what" != "none of "* ]]; then
            uncaught=$((uncaught + 1))
        fi
    done < <(build_and_test)
    row="| ${name:-no fault} |"
    for backend in "${backends[@]}"; do row+=" ${found[$backend]:-not run} |"; done
    echo "$row" >>"$report"
    restore
    unset found
done
# The builds made from the tree as it is again.
for backend in "${backends[@]}"; do
    cmake --build "${build_of[$backend]}" -j "$jobs" >/dev/null 2>&1 ||
        echo "note: the $backend build of the restored tree failed" >&2
done
cat "$report"
echo "written to $report; $uncaught rows wrong" >&2
((uncaught == 0))
