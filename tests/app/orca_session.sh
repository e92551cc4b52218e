# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that listen to the real Orca: an X session, a private
# session bus with the accessibility bus on it, a home with nothing of the
# user's settings, and Orca speaking into a file
# (orca/kvornel_speech_log.py), started and heard saying it is on. It gives
# $work (a folder removed at the end), $speech (what Orca said), and
# wait_for_speech, heard_in_order and press_and_expect to check it, and
# finish to end the test. The test that sources it has sourced x_session.sh
# and ../support/checks.sh, names its client in $client ("the program",
# "Chromium") and sends the client's errors to $work/client.err.

orca_session_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# Ends the test; when a check failed, first shows what Orca said and the end
# of what the client wrote.
finish() {
    if ((failures > 0)); then
        echo "--- what Orca said:"
        grep -P '^speak\t' "$speech" | cut -f 2 | tail -n 60
        echo "--- $client's errors (last lines):"
        tail -n 20 "$work/client.err"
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
: >"$work/client.err"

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
KVORNEL_SPEECH_LOG=$speech PYTHONPATH="$orca_session_dir/orca${PYTHONPATH:+:$PYTHONPATH}" \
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
# The range of the score in words, as the result tells it.
range_in_words() {
    if (($1 <= 24)); then echo "0-24: очень неуверен в себе"
    elif (($1 <= 48)); then echo "25-48: скорее не уверен, чем уверен"
    elif (($1 <= 72)); then echo "49-72: среднее значение уверенности"
    elif (($1 <= 96)); then echo "73-96: уверен в себе"
    else echo "97-120: слишком самоуверен"; fi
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
