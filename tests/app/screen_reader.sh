#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program with the real Orca screen reader, as a blind person takes
# the test: the keyboard alone, and what Orca says after each key. Orca's
# speech goes to a file instead of a synthesiser (orca/kvornel_speech_log.py);
# everything else is the desktop's own: the accessibility bus, Orca and its
# scripts, and the program started with nothing that switches its
# accessibility on. It checks that Orca reads the intro as the window
# appears, every statement and the number of statements left as the focus
# comes to the options and not again while the arrows move among them, each
# option with its state and place among the five, the button, and the
# result in words; why "Дальше" cannot be pressed while no answer is chosen;
# and that the window closes with exit code 0.
#
#   screen_reader.sh PROGRAM STRINGS_TXT
#
# ORCA_DEBUG_FILE=path keeps Orca's own debug log there.
set -u
program=$1
strings=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x_session.sh"

source "$here/../support/checks.sh"
finish() {
    if ((failures > 0)); then
        echo "--- what Orca said:"
        grep -P '^speak\t' "$speech" | cut -f 2 | tail -n 60
        echo "--- the program's errors (last lines):"
        tail -n 20 "$work/program.err"
    fi
    echo "took ${SECONDS} s"
    finish_checks
}

if ! command -v orca >/dev/null; then
    fail "Orca is not installed; scripts/install-deps.sh installs it"
    finish_checks
fi

# Orca refuses to start while another Orca of the same user runs, and its
# --replace would kill that one, which may be the user's own screen reader.
# So Orca gets a process namespace of its own, where it sees no other.
isolated=(unshare --pid --fork --mount-proc)
((EUID == 0)) || isolated=(unshare --user --map-current-user --pid --fork --mount-proc)
if ! "${isolated[@]}" true 2>/dev/null; then
    isolated=()
    if pgrep -u "$(id -u)" -x orca >/dev/null; then
        fail "another Orca runs for this user and this system gives no process namespace to start a second"
        finish_checks
    fi
fi

start_x_session
work=$(mktemp -d)
speech=$work/speech.log
: >"$speech"
: >"$work/program.err"

stop_screen_reader() {
    [[ -n "${PROGRAM_PID:-}" ]] && kill "$PROGRAM_PID" 2>/dev/null
    # unshare waits out signals; Orca, first in its namespace, takes them, and
    # the namespace ends with it.
    local orca=${ORCA_PID:-}
    ((${#isolated[@]})) && [[ -n "$orca" ]] && orca=$(ps -o pid= --ppid "$ORCA_PID")
    [[ -n "$orca" ]] && kill $orca 2>/dev/null
    for _ in $(seq 50); do
        [[ -n "${ORCA_PID:-}" ]] && kill -0 "$ORCA_PID" 2>/dev/null || break
        sleep 0.1
    done
    [[ -n "$orca" ]] && kill -KILL $orca 2>/dev/null
    for pid in ${A11Y_BUS_PID:-} ${SESSION_BUS_PID:-}; do
        kill "$pid" 2>/dev/null
    done
    # Only these: the X server is still up, and stop_x_session ends it.
    wait ${ORCA_PID:-} ${A11Y_BUS_PID:-} ${SESSION_BUS_PID:-} 2>/dev/null
    rm -rf "$work"
}
trap 'stop_screen_reader; stop_x_session' EXIT

# A session of its own: a private session bus, the accessibility bus on it,
# and a home with nothing of the user's settings.
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$work/orca"
export GSETTINGS_BACKEND=memory
unset AT_SPI_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_ACCESSIBILITY NO_AT_BRIDGE
dbus-daemon --session --nofork --nopidfile --print-address=4 4>"$work/bus" 2>/dev/null &
SESSION_BUS_PID=$!
for _ in $(seq 100); do
    [[ -s "$work/bus" ]] && break
    sleep 0.1
done
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus")
export DBUS_SESSION_BUS_ADDRESS
[[ -n "$DBUS_SESSION_BUS_ADDRESS" ]] || { fail "no session bus"; finish; }
/usr/libexec/at-spi-bus-launcher --launch-immediately 2>/dev/null &
A11Y_BUS_PID=$!

# Orca with its defaults, less braille and sound, speaking into the file.
cat >"$work/orca/user-settings.conf" <<'EOF'
{
    "general": {
        "speechServerFactory": "kvornel_speech_log",
        "speechServerInfo": null,
        "enableBraille": false,
        "enableSound": false
    },
    "profiles": {"default": {"profile": ["Default", "default"]}},
    "pronunciations": {},
    "keybindings": {}
}
EOF
orca_options=(--user-prefs "$work/orca")
[[ -n "${ORCA_DEBUG_FILE:-}" ]] && orca_options+=(--debug-file "$ORCA_DEBUG_FILE")
KVORNEL_SPEECH_LOG=$speech PYTHONPATH="$here/orca${PYTHONPATH:+:$PYTHONPATH}" \
    "${isolated[@]}" orca "${orca_options[@]}" >"$work/orca.out" 2>&1 &
ORCA_PID=$!

# What Orca has said since the last thing looked for is read from this line on.
mark=0
# Waits up to half a minute (or the seconds given second) for Orca to say
# something that contains the text. HEARD is then all it said from the mark
# up to that, one utterance after the other, each followed by " | "; the mark
# moves past it. Without the text in time, HEARD is all it said since the
# mark, and the mark stays.
wait_for_speech() {
    local text=$1 seconds=${2:-30} found
    for _ in $(seq $((seconds * 10))); do
        found=$(awk -F '\t' -v from="$mark" -v text="$text" \
            'NR > from && $1 == "speak" && index($2, text) { print NR; exit }' "$speech")
        [[ -n "$found" ]] && break
        sleep 0.1
    done
    HEARD=$(awk -F '\t' -v from="$mark" -v to="${found:-0}" \
        'NR > from && (to == 0 || NR <= to) && $1 == "speak" { printf "%s | ", $2 }' "$speech")
    [[ -n "$found" ]] || return 1
    mark=$found
}
# Whether HEARD holds the texts in this order.
heard_in_order() {
    local rest=$HEARD text
    for text in "$@"; do
        [[ "$rest" == *"$text"* ]] || return 1
        rest=${rest#*"$text"}
    done
}
# Presses a key and checks what Orca says: up to the last text, the texts in
# their order, and none of those given after --not.
press_and_expect() {
    local what=$1 key=$2
    shift 2
    local expected=() refused=()
    while (($#)) && [[ "$1" != --not ]]; do
        expected+=("$1")
        shift
    done
    (($#)) && shift
    refused=("$@")
    [[ -n "$key" ]] && xdotool key "$key"
    if ! wait_for_speech "${expected[-1]}"; then
        fail "$what: Orca never said \"${expected[-1]}\"; it said: $HEARD"
        return 1
    fi
    if ! heard_in_order "${expected[@]}"; then
        fail "$what: Orca said \"$HEARD\", not in order: ${expected[*]}"
        return 1
    fi
    local text
    for text in "${refused[@]}"; do
        if [[ "$HEARD" == *"$text"* ]]; then
            fail "$what: Orca said \"$text\" again: $HEARD"
            return 1
        fi
    done
    pass "$what: $HEARD"
}

# Orca takes 10 to 15 seconds to start on a quiet machine.
if wait_for_speech "Screen reader on" 90; then
    pass "Orca is running"
else
    fail "Orca did not start: $(tail -n 5 "$work/orca.out")"
    finish
fi

# The texts the window shows, from the program's string table.
text_of() { awk -F '\t' -v id="$1" '$1 == id { print $2 }' "$strings"; }
key=$(text_of 10100)
statements=()
for n in $(seq 30); do
    statements[n]=$(text_of $((10100 + n)))
done
why_the_button_waits="Кнопка Дальше недоступна, пока не выбран ответ."
options=("" "описание совсем не верно" "скорее нет, чем да" "50 на 50" "скорее да, нем нет"
    "очень характерно для меня")

# Nothing tells Qt that a screen reader listens but the bus itself.
start_program bash -c 'exec "$@" 2>>"$0"' "$work/program.err" "$program"
press_and_expect "the window appears" "" "Кворнел frame" \
    "Запущенная вами программа является тестом определения степени уверенности в себе." \
    "В конце теста Вы увидите на 120 бальной шкале" "Начать push button"

# Each statement is answered in one of three ways: with its digit, with the
# arrows from the top option down, or with the digit after going back from
# "Дальше" to the options with Shift+Tab, which reads the statement again.
answers=(0 5 1 3 4 2 2 5 3 1 4 4 1 2 5 3 3 2 5 4 1 1 3 5 2 4 5 2 1 3 4)
score=72
for n in $(seq 30); do
    answer=${answers[n]}
    statement=${statements[n]}
    if ((n == 1)); then button=Начать; else button=Дальше; fi
    press_and_expect "statement $n after \"$button\"" Return \
        "$statement" "Осталось вопросов:$((30 - n))" "${options[5]}" "not selected radio button" \
        "1 из 5" || break
    # With no answer chosen, Tab and Enter find "Дальше" disabled and leave
    # the focus where it is; Orca says why, again at each press.
    case $n in
    1) keys_without_answer=(Tab Tab shift+Tab) ;;
    2) keys_without_answer=(Return Return) ;;
    *) keys_without_answer=() ;;
    esac
    for key_without_answer in "${keys_without_answer[@]}"; do
        press_and_expect "statement $n: $key_without_answer with no answer" "$key_without_answer" \
            "$why_the_button_waits" --not "$statement" "Дальше push button" || break 2
    done
    # Orca's own "where am I" (keypad Enter) tells it too, with the statement.
    if ((n == 2)); then
        press_and_expect "statement $n: where am I with no answer" KP_Enter \
            "$statement" "${options[5]}" "$why_the_button_waits" || break
    fi
    case $((n % 3)) in
    0)
        if ((answer == 5)); then
            # Orca tells a change of the focused option only when Space made it.
            # Space within the double-click time after the focus moved here
            # counts as a second press of the key that moved it, and is
            # ignored; a person who answers has listened longer than that.
            sleep 0.6
            press_and_expect "statement $n: Space on the top option" space \
                "selected" --not "$statement" || break
        else
            press_and_expect "statement $n: digit $answer" "$answer" \
                "${options[answer]}" "selected radio button" "$((6 - answer)) из 5" \
                --not "$statement" || break
        fi
        ;;
    1)
        # The arrows check the option they reach; the top one is reached
        # again from the one below it.
        position=5
        ((answer == 5)) && moves=(Down Up) || moves=()
        for ((v = 4; v >= answer; v--)); do moves+=(Down); done
        for move in "${moves[@]}"; do
            [[ "$move" == Down ]] && position=$((position - 1)) || position=$((position + 1))
            press_and_expect "statement $n: $move" "$move" \
                "${options[position]}" "selected radio button" "$((6 - position)) из 5" \
                --not "$statement" || break 2
        done
        ;;
    2)
        if ((answer == 5)); then
            # The digit of the focused option checks it without a word from
            # Orca, which tells such a change only when Space made it; going
            # back from the button tells it.
            xdotool key 5
        else
            press_and_expect "statement $n: digit $answer" "$answer" \
                "${options[answer]}" "selected radio button" "$((6 - answer)) из 5" \
                --not "$statement" || break
        fi
        press_and_expect "statement $n: Tab" Tab "Дальше push button" || break
        press_and_expect "statement $n: Shift+Tab back to the options" shift+Tab \
            "$statement" "Осталось вопросов:$((30 - n))" "${options[answer]}" \
            "selected radio button" "$((6 - answer)) из 5" || break
        ;;
    esac
    press_and_expect "statement $n: Tab" Tab "Дальше push button" --not "$statement" || break
    if [[ "${key:n-1:1}" == + ]]; then
        score=$((score + answer))
    else
        score=$((score - answer))
    fi
done

if ((n == 30 && failures == 0)); then
    if ((score <= 24)); then band="0-24: очень неуверен в себе"
    elif ((score <= 48)); then band="25-48: скорее не уверен, чем уверен"
    elif ((score <= 72)); then band="49-72: среднее значение уверенности"
    elif ((score <= 96)); then band="73-96: уверен в себе"
    else band="97-120: слишком самоуверен"; fi
    press_and_expect "the result" Return "Кворнел frame" "Ваш результат: $score из 120. $band"
fi

xdotool key alt+F4
wait_for_exit
[[ "$EXIT_CODE" == 0 ]] && pass "closed with Orca listening, exit code 0" ||
    fail "closed with Orca listening, exit code $EXIT_CODE"
finish
