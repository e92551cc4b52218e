#!/usr/bin/env bash
# Closing the window ends the program at once with exit code 0, on the intro
# screen and in the middle of the test.
set -u
program=$1
source "$(dirname "$0")/x_session.sh"
start_x_session

failures=0
check_close() {
    local where=$1
    xdotool key alt+F4
    wait_for_exit
    if [[ "$EXIT_CODE" == 0 ]]; then
        echo "PASS: closed $where, exit code 0"
    else
        echo "FAIL: closed $where, exit code $EXIT_CODE"
        failures=$((failures + 1))
    fi
}

start_program "$program"
check_close "on the intro screen"

start_program "$program"
click_at 150 180   # "Начать"
click_at 30 88     # the top option
click_at 150 180   # "Дальше"
check_close "in the middle of the test"

exit $((failures > 0))
