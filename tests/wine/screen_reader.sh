#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# What a Windows screen reader reads of the program under Wine, read from a
# process of its own through AccessibleObjectFromWindow as a screen reader
# does it: on each statement every option's name, and its description with
# the statement, the count left and the option's place among the five; the
# progress bar's name and value; the intro and the result in words as the
# window's description. The test is taken by keyboard.
#
# Usage: screen_reader.sh <wine-prefix> <kvornel.exe> <locale-dir> <strings.txt>
#                         <accessible_objects.exe>
set -u
prefix=$1
program=$2
locale_dir=$3
strings=$4
accessible_objects=$5
here=$(dirname "$0")
source "$here/../app/x_session.sh"
source "$here/wine_session.sh"
use_wine_prefix "$prefix"
start_x_session
work=$(mktemp -d)
trap 'stop_x_session; rm -rf "$work"' EXIT

passes=0
failures=0
pass() { echo "PASS: $*"; passes=$((passes + 1)); }
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

text_of() { awk -F'\t' -v id="$1" '$1 == id {print $2}' "$strings"; }
key=$(text_of 10100)
[[ ${#key} == 30 ]] || { echo "FAIL: no scoring key in $strings"; exit 1; }
statement() { text_of $((10100 + $1)); }

# The score of thirty answers (digits 1 to 5), from the base of 72 and the key.
score_of() {
    local answers=$1 score=72 n
    for ((n = 0; n < 30; n++)); do
        if [[ ${key:n:1} == + ]]; then
            score=$((score + ${answers:n:1}))
        else
            score=$((score - ${answers:n:1}))
        fi
    done
    echo "$score"
}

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

# The options from the top, and the place a screen reader is told for each.
options=("очень характерно для меня" "скорее да, нем нет" "50 на 50" "скорее нет, чем да"
    "описание совсем не верно")
progress_name="Пройдено вопросов"

objects="$work/objects.txt"
# What the screen reader reads now, one object a line: role, name,
# description, value and states, separated by tabs.
read_objects() {
    timeout 30 "$WINE" "$accessible_objects" Кворнел 2>/dev/null | tr -d '\r' >"$objects"
}
# A field of the object of the given name: 1 role, 3 description, 4 value, 5 states.
field_of() { awk -F'\t' -v name="$1" -v field="$2" '$2 == name {print $field; exit}' "$objects"; }
window_description() { awk -F'\t' 'NR == 1 {print $3}' "$objects"; }
# Reads until the given command succeeds, for up to fifteen seconds.
read_until() {
    local end=$((SECONDS + 15))
    while ((SECONDS < end)); do
        read_objects
        "$@" && return 0
        sleep 0.2
    done
    return 1
}

# Statement n: each option's description is the statement, the count left
# and its own place; the top option has the focus; the bar tells how far.
check_statement() {
    local n=$1 expected place description progress
    local group="$(statement "$n") Осталось вопросов:$((30 - n))"
    has_statement() { [[ $(field_of "${options[0]}" 3) == "$group. 1 из 5" ]]; }
    if ! read_until has_statement; then
        fail "statement $n: the top option is described as '$(field_of "${options[0]}" 3)'"
        return
    fi
    for place in 1 2 3 4 5; do
        expected="$group. $place из 5"
        description=$(field_of "${options[place - 1]}" 3)
        [[ "$description" == "$expected" ]] &&
            pass "statement $n, option $place ${options[place - 1]}: described as '$description'" ||
            fail "statement $n, option $place ${options[place - 1]}: described as '$description', not '$expected'"
    done
    [[ $(field_of "${options[0]}" 5) == focused ]] &&
        pass "statement $n: the top option has the focus" ||
        fail "statement $n: the top option's states are '$(field_of "${options[0]}" 5)'"
    expected="$((n * 100 / 30))%"
    progress=$(field_of "$progress_name" 4)
    [[ "$progress" == "$expected" ]] && pass "statement $n: the bar '$progress_name' is at $progress" ||
        fail "statement $n: the bar '$progress_name' is at '$progress', not $expected ($(cut -f1,2,4 "$objects" | grep progress))"
    description=$(window_description)
    [[ -z "$description" ]] && pass "statement $n: the window has no description of its own" ||
        fail "statement $n: the window is described as '$description'"
}

answers=531245312453124531245312453124
start_program env LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 LOCPATH="$locale_dir" "$WINE" "$program"

# The intro: the window says what the test is; the bar has its name.
intro_read() { [[ $(window_description) == "Запущенная вами программа является тестом"* ]]; }
read_until intro_read && pass "intro: the window is described as '$(window_description)'" ||
    fail "intro: the window is described as '$(window_description)'"
progress=$(field_of "$progress_name" 4)
[[ "$progress" == 0% ]] && pass "intro: the bar '$progress_name' is at 0%" ||
    fail "intro: no bar '$progress_name' at 0%: $(cut -f1,2,4 "$objects" | tr '\n' '|')"

xdotool key space
check_statement 1
xdotool key --delay 20 "${answers:0:1}" Tab space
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
check_statement 30
xdotool key --delay 20 "${answers:29:1}" Tab space

expected=$(result_in_words "$(score_of "$answers")")
result_read() { [[ $(window_description) == "$expected" ]]; }
read_until result_read && pass "result: the window is described as '$expected'" ||
    fail "result: the window is described as '$(window_description)', not '$expected'"

echo "$passes passed, $failures failed"
exit $((failures > 0))
