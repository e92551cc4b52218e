#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The web page in Debian's Chromium with the real Orca screen reader, as a
# blind person takes the test: the keyboard alone, and what Orca says after
# each key. Chromium runs in an X session (headless Chromium has no AT-SPI)
# on the same private buses as Orca (../app/orca_session.sh), and reaches
# Orca the way it does on a desktop, through AT-SPI. It checks that Orca
# reads the intro, each statement once with the number left as the focus
# comes to the options, each option chosen with its state and the digit
# that chooses it, the button, and the result in words; why "Дальше" waits once on
# Enter with no answer, the result once, and, on the result, say-all without
# the instruction that no longer holds.
#
#   screen_reader.sh INDEX_HTML STRINGS_TXT
#
# ORCA_DEBUG_FILE=path keeps Orca's own debug log there.
set -u
page=$(realpath "$1")
strings=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../app/x_session.sh"
source "$here/../support/checks.sh"
client=Chromium

if [[ ! -f "$page" ]]; then
    echo "SKIP: there is no web build at $page (make web)"
    exit 77
fi
source "$here/../app/orca_session.sh"
source "$here/../support/scored_answers.sh"

text_of() { awk -F '\t' -v id="$1" '$1 == id { print $2 }' "$strings"; }
options=("" "описание совсем не верно" "скорее нет, чем да" "50 на 50" "скорее да, чем нет"
    "очень характерно для меня")

# A profile of its own, with nothing that asks the visitor anything first.
mkdir -p "$work/chromium/Default"
echo '{"translate": {"enabled": false}}' >"$work/chromium/Default/Preferences"
start_program chromium --no-sandbox --disable-gpu --no-first-run --no-default-browser-check \
    --user-data-dir="$work/chromium" --window-size=900,700 \
    "file://$page" 2>"$work/client.err"
# Orca reads the window's description, the intro, and the focused button,
# in either order as the page and the program come.
press_and_expect "the page opens" "" \
    "Запущенная вами программа является тестом определения степени уверенности в себе."
# Two seconds or so after the page has loaded, Chromium reports its tab's
# memory use, and with it the document as loaded once more; Orca then reads
# the page again from the focus, as it does when a page loads. A person is
# still listening to the intro by then; this test's keys are quicker, so it
# waits for that report, up to half a minute, before the first key.
if /usr/bin/python3 - 2>"$work/memory_wait.err" <<'PYTHON'
import sys, time
import pyatspi
end = time.monotonic() + 30
while time.monotonic() < end:
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.name == "Chromium":
            tabs = pyatspi.findAllDescendants(
                application, lambda node: node.getRole() == pyatspi.ROLE_PAGE_TAB)
            if any("Memory usage" in tab.name for tab in tabs):
                sys.exit(0)
    time.sleep(0.2)
sys.exit(1)
PYTHON
then
    pass "Chromium reported the page's memory use"
else
    fail "Chromium never reported the page's memory use on its tab: $(tail -n 3 "$work/memory_wait.err")"
fi

# Waits until Orca has said nothing for a second and a half, ten seconds at
# most, and counts the utterances since the line given that hold the text.
said_since() {
    local from=$1 text=$2 size=-1
    for _ in $(seq 100); do
        [[ $(stat -c %s "$speech") == "$size" ]] && break
        size=$(stat -c %s "$speech")
        sleep 1.5
    done
    awk -F '\t' -v from="$from" -v text="$text" \
        'NR > from && $1 == "speak" && index($2, text) { n++ } END { print n + 0 }' "$speech"
}
waits="Кнопка Дальше недоступна, пока не выбран ответ"

# Each statement is answered with a digit, then Tab goes to "Дальше".
answers=(0 5 1 3 4 2 2 5 3 1 4 4 1 2 5 3 3 2 5 4 1 1 3 5 2 4 5 2 1 3 4)
for n in $(seq 30); do
    answer=${answers[n]}
    statement=$(text_of $((10100 + n)))
    if ((n == 1)); then button=Начать; else button=Дальше; fi
    previous=""
    ((n > 1)) && previous=$(text_of $((10100 + n - 1)))
    press_and_expect "statement $n after \"$button\"" Return \
        "$statement" "Осталось вопросов:$((30 - n))" "${options[5]}" "not selected" "radio button" \
        "клавиша 5" ${previous:+--not "$previous"} || break
    # Once: the statement is not told again as a name or a description.
    told=$(grep -o -F -- "$statement" <<<"$HEARD" | wc -l)
    ((told == 1)) || { fail "statement $n: Orca said it $told times: $HEARD"; break; }
    # On a page Orca starts in its browse mode, where a digit goes to the
    # next heading of that level; the visitor keeps it in focus mode for the
    # whole test (Orca+A twice).
    if ((n == 1)); then
        xdotool key Insert+a
        press_and_expect "sticky focus mode" Insert+a "sticky" || break
        # Enter with no answer: Orca is told why "Дальше" waits, once.
        from=$(wc -l <"$speech")
        press_and_expect "statement 1: Enter with no answer" Return "$waits" || break
        told=$(said_since "$from" "$waits")
        ((told == 1)) && pass "Orca said why \"Дальше\" waits once" ||
            { fail "Orca said why \"Дальше\" waits $told times"; break; }
    fi
    if ((answer == 5)); then
        # The digit of the focused option checks it without a word from Orca,
        # which tells such a change only when Space made it.
        xdotool key 5
    else
        press_and_expect "statement $n: digit $answer" "$answer" \
            "${options[answer]}" "selected" "radio button" "клавиша $answer" \
            --not "$statement" "not selected" || break
    fi
    press_and_expect "statement $n: Tab" Tab "Дальше" "push button" --not "$statement" || break
done

if ((n == 30 && failures == 0)); then
    score=$(score_of "$(IFS=; echo "${answers[*]:1}")")
    band=$(range_in_words "$score")
    from=$(wc -l <"$speech")
    press_and_expect "the result" Return "Ваш результат: $score из 120. $band"
    told=$(said_since "$from" "Ваш результат: $score из 120.")
    ((told == 1)) && pass "Orca said the result once" || fail "Orca said the result $told times"
    # Orca's say-all reads the page from the focus: the result, and nothing
    # that no longer holds.
    from=$(wc -l <"$speech")
    xdotool key KP_Add
    said_since "$from" "" >/dev/null
    heard=$(awk -F '\t' -v from="$from" 'NR > from && $1 == "speak" { printf "%s | ", $2 }' "$speech")
    [[ "$heard" == *"Ваш результат: $score из 120."* && "$heard" != *"$waits"* ]] &&
        pass "say-all reads the result and not why \"Дальше\" waited: $heard" ||
        fail "say-all read: $heard"
fi
finish
