#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# What a Windows screen reader reads of the program under Wine, read from a
# process of its own through AccessibleObjectFromWindow as a screen reader
# does it: on each statement every option's name, and its description with
# the statement, the count left and the digit that chooses the option; the
# progress bar's name and its value, the statement's number of 30; the intro
# and the result in words as the window's description; and the window's
# object walked down to its children, each the same object, with the same
# name and role, as its own window gives. The test is taken by keyboard.
#
# Usage: screen_reader.sh <wine-prefix> <kvornel.exe> <locale-dir> <strings.txt>
#                         <accessible_objects.exe> <accessibility_events.exe>
set -u
prefix=$1
program=$2
locale_dir=$3
strings=$4
accessible_objects=$5
accessibility_events=$6
here=$(dirname "$0")
source "$here/../app/x_session.sh"
source "$here/wine_session.sh"
source "$here/../support/scored_answers.sh"
start_wine_session "$prefix"

source "$here/../support/checks.sh"

text_of() { awk -F'\t' -v id="$1" '$1 == id {print $2}' "$strings"; }
statement() { text_of $((10100 + $1)); }

# The ranges of the score and what the result says of each.
ranges=(
    "0 24 0-24: очень неуверен в себе"
    "25 48 25-48: скорее не уверен, чем уверен"
    "49 72 49-72: среднее значение уверенности"
    "73 96 73-96: уверен в себе"
    "97 120 97-120: слишком самоуверен"
)
result_in_words() {
    local range lowest highest words
    for range in "${ranges[@]}"; do
        read -r lowest highest words <<<"$range"
        ((lowest <= $1 && $1 <= highest)) && echo "Ваш результат: $1 из 120. $words"
    done
}

# The options from the top, and the digit a screen reader is told for each.
options=("очень характерно для меня" "скорее да, чем нет" "50 на 50" "скорее нет, чем да"
    "описание совсем не верно")
digits=(5 4 3 2 1)
progress_name="Номер вопроса"

objects="$scratch/objects.txt"
children="$scratch/children.txt"
# What the screen reader reads now, one object a line: role, name,
# description, value and states, separated by tabs; the window first, then
# its controls. The children reached from the window's object go apart.
read_objects() {
    timeout 30 "$WINE" "$accessible_objects" Кворнел 2>"$scratch/errors.txt" | tr -d '\r' >"$scratch/read.txt"
    grep -v "^child"$'\t' "$scratch/read.txt" >"$objects"
    grep "^child"$'\t' "$scratch/read.txt" | cut -f2- >"$children"
}
# The children walked down from the window's object are its controls as each
# window gives itself, line for line.
check_children() {
    local screen=$1 controls
    controls=$(tail -n +2 "$objects")
    if [[ -s "$children" && "$(cat "$children")" == "$controls" ]]; then
        pass "$screen: the window's $(wc -l <"$children") children, walked down from it, are its controls as they give themselves"
    else
        fail "$screen: walked down from the window: '$(cut -f1,2 "$children" | tr '\t\n' ' |')', its controls: '$(cut -f1,2 <<<"$controls" | tr '\t\n' ' |')' $(unread)"
    fi
}
unread() { tr -d '\r' <"$scratch/errors.txt" | tr '\n' ' '; }
# A field of the object of the given name: 1 role, 3 description, 4 value, 5 states.
field_of() { awk -F'\t' -v name="$1" -v field="$2" '$2 == name {print $field; exit}' "$objects"; }
window_description() { awk -F'\t' 'NR == 1 {print $3}' "$objects"; }
# Reads until the given command succeeds, for up to the seconds in
# PATIENCE; each reading keeps the program busy, so they come half a
# second apart.
PATIENCE=15
read_until() {
    local end=$((SECONDS + PATIENCE))
    while ((SECONDS < end)); do
        read_objects
        "$@" && return 0
        sleep 0.5
    done
    return 1
}

# Statement n: each option's description is the statement, the count left
# and the digit that chooses it; the top option has the focus; the bar tells how far.
check_statement() {
    local n=$1 expected place description progress
    local group="$(statement "$n") Осталось вопросов:$((30 - n))"
    # The keys sent before may still be on their way: all five must be there.
    has_statement() {
        local option
        for option in "${options[@]}"; do
            [[ $(field_of "$option" 3) == "$group. "* ]] || return 1
        done
    }
    if ! read_until has_statement; then
        fail "statement $n never came; the options are described as: $(cut -f3 "$objects" | tr '\n' '|') $(unread)"
        return
    fi
    grep -q IDispatch "$scratch/errors.txt" &&
        fail "statement $n: a name read through IDispatch differs: $(unread)" ||
        pass "statement $n: every object's IDispatch, where it has one, reads its own name"
    for place in 1 2 3 4 5; do
        expected="radio button: $group. клавиша ${digits[place - 1]}"
        description="$(field_of "${options[place - 1]}" 1): $(field_of "${options[place - 1]}" 3)"
        [[ "$description" == "$expected" ]] &&
            pass "statement $n, option $place ${options[place - 1]}: $description" ||
            fail "statement $n, option $place ${options[place - 1]}: '$description', not '$expected'"
    done
    expected="push button unavailable"
    description="$(field_of Дальше 1) $(field_of Дальше 5)"
    [[ "$description" == "$expected" ]] && pass "statement $n: Дальше is a $description" ||
        fail "statement $n: Дальше is '$description', not '$expected'"
    [[ $(field_of "${options[0]}" 5) == focused ]] &&
        pass "statement $n: the top option has the focus" ||
        fail "statement $n: the top option's states are '$(field_of "${options[0]}" 5)'"
    expected="progress bar at $n из 30"
    progress="$(field_of "$progress_name" 1) at $(field_of "$progress_name" 4)"
    [[ "$progress" == "$expected" ]] && pass "statement $n: '$progress_name' is a $progress" ||
        fail "statement $n: '$progress_name' is '$progress', not '$expected'"
    description=$(window_description)
    [[ -z "$description" ]] && pass "statement $n: the window has no description of its own" ||
        fail "statement $n: the window is described as '$description'"
}

answers=312453124531245312453124531245
start_program env LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 LOCPATH="$locale_dir" "$WINE" "$program"

# The intro: the window says what the test is; the bar has its name.
intro_read() { [[ $(window_description) == "Запущенная вами программа является тестом"* ]]; }
read_until intro_read && pass "intro: the window is described as '$(window_description)'" ||
    fail "intro: the window is described as '$(window_description)'"
progress="$(field_of "$progress_name" 1) at $(field_of "$progress_name" 4)"
[[ "$progress" == "progress bar at 0 из 30" ]] && pass "intro: '$progress_name' is a $progress" ||
    fail "intro: '$progress_name' is '$progress', not a progress bar at 0 из 30"
check_children intro

xdotool key space
check_statement 1
check_children "statement 1"
# The digit chooses an option; only that one says it is chosen.
xdotool key "${answers:0:1}"
chosen=${options[5 - ${answers:0:1}]}
chosen_read() { [[ $(awk -F'\t' '$5 ~ /checked/ {print $2}' "$objects") == "$chosen" ]]; }
read_until chosen_read && pass "statement 1: '$chosen' alone is checked" ||
    fail "statement 1: checked are '$(awk -F'\t' '$5 ~ /checked/ {print $2}' "$objects" | tr '\n' '|')', not '$chosen'"
xdotool key --delay 20 Tab space
check_statement 2

# Tab with no answer: the focused option says why "Дальше" waits, after the
# statement it answers.
xdotool key Tab
why="$(statement 2) Осталось вопросов:28. Кнопка Дальше недоступна, пока не выбран ответ."
telling_why() { [[ $(field_of "${options[0]}" 3) == "$why"* ]]; }
read_until telling_why && pass "Tab with no answer: the top option tells why: '$(field_of "${options[0]}" 3)'" ||
    fail "Tab with no answer: the top option is described as '$(field_of "${options[0]}" 3)'"

xdotool key --delay 20 "${answers:1:1}" Tab space
check_statement 3
for ((n = 2; n < 29; n++)); do
    xdotool key --delay 20 "${answers:n:1}" Tab space
done
# Twenty-seven statements' keys take a loaded machine a while.
PATIENCE=90 check_statement 30

# The result: a screen reader is told that the window's description changed,
# and reads the result in words there.
events="$scratch/events.txt"
"$WINE" "$accessibility_events" 60 >"$events" 2>/dev/null &
listener=$!
told() { tr -d '\r' <"$events" | grep -qxF "$1"; }
for _ in $(seq 100); do
    told listening && break
    sleep 0.1
done
told listening || fail "the accessibility event listener never started"
xdotool key --delay 20 "${answers:29:1}" Tab space
expected=$(result_in_words "$(score_of "$answers")")
result_read() { [[ $(window_description) == "$expected" ]]; }
read_until result_read && pass "result: the window is described as '$expected'" ||
    fail "result: the window is described as '$(window_description)', not '$expected' $(unread)"
check_children result
for _ in $(seq 100); do
    told "description Кворнел" && break
    sleep 0.1
done
told "description Кворнел" && pass "result: a screen reader is told the window's description changed" ||
    fail "result: no change of the window's description told; told: $(tr '\r\n' ' |' <"$events")"
kill "$listener" 2>/dev/null
wait "$listener" 2>/dev/null

finish_checks
