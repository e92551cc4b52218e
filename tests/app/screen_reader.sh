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
# option with its state and the digit that chooses it, the button, and the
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
client="the program"
source "$here/orca_session.sh"
source "$here/../support/scored_answers.sh"

# The texts the window shows, from the program's string table.
text_of() { awk -F '\t' -v id="$1" '$1 == id { print $2 }' "$strings"; }
statements=()
for n in $(seq 30); do
    statements[n]=$(text_of $((10100 + n)))
done
why_the_button_waits="Кнопка Дальше недоступна, пока не выбран ответ."
options=("" "описание совсем не верно" "скорее нет, чем да" "50 на 50" "скорее да, чем нет"
    "очень характерно для меня")

# Nothing tells Qt that a screen reader listens but the bus itself.
start_program bash -c 'exec "$@" 2>>"$0"' "$work/client.err" "$program"
press_and_expect "the window appears" "" "Кворнел frame" \
    "Запущенная вами программа является тестом определения степени уверенности в себе." \
    "В конце теста Вы увидите на 120 бальной шкале" "Начать push button"

# Each statement is answered in one of three ways: with its digit, with the
# arrows from the top option down, or with the digit after going back from
# "Дальше" to the options with Shift+Tab, which reads the statement again.
answers=(0 5 1 3 4 2 2 5 3 1 4 4 1 2 5 3 3 2 5 4 1 1 3 5 2 4 5 2 1 3 4)
for n in $(seq 30); do
    answer=${answers[n]}
    statement=${statements[n]}
    if ((n == 1)); then button=Начать; else button=Дальше; fi
    press_and_expect "statement $n after \"$button\"" Return \
        "$statement" "Осталось вопросов:$((30 - n))" "${options[5]}" "not selected radio button" \
        "клавиша 5" || break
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
                "selected" --not "$statement" "not selected" || break
        else
            press_and_expect "statement $n: digit $answer" "$answer" \
                "${options[answer]}" "selected radio button" "клавиша $answer" \
                --not "$statement" "not selected" || break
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
                "${options[position]}" "selected radio button" "клавиша $position" \
                --not "$statement" "not selected" || break 2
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
                "${options[answer]}" "selected radio button" "клавиша $answer" \
                --not "$statement" "not selected" || break
        fi
        press_and_expect "statement $n: Tab" Tab "Дальше push button" || break
        press_and_expect "statement $n: Shift+Tab back to the options" shift+Tab \
            "$statement" "Осталось вопросов:$((30 - n))" "${options[answer]}" \
            "selected radio button" "клавиша $answer" --not "not selected" || break
        ;;
    esac
    press_and_expect "statement $n: Tab" Tab "Дальше push button" --not "$statement" || break
done

if ((n == 30 && failures == 0)); then
    score=$(score_of "$(IFS=; echo "${answers[*]:1}")")
    band=$(range_in_words "$score")
    press_and_expect "the result" Return "Кворнел frame" "Ваш результат: $score из 120. $band"
fi

xdotool key alt+F4
wait_for_exit
[[ "$EXIT_CODE" == 0 ]] && pass "closed with Orca listening, exit code 0" ||
    fail "closed with Orca listening, exit code $EXIT_CODE"
finish
