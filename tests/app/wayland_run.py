# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Takes the whole test in the real program on a Wayland compositor through
the accessibility bus, as a screen reader user would: "Начать", then "50 на 50"
and "Дальше" for every statement. Checks the score the window describes and
finds the result screen, pixel for pixel, on the compositor's screenshot.

usage: wayland_run.py PROGRAM REFERENCE_PNG WORK_FOLDER
Runs inside a private session bus, with WAYLAND_DISPLAY set.
"""
import glob
import os
import subprocess
import sys
import time

import pyatspi

ANSWER = "50 на 50"
# Every answer "50 на 50" gives this score; its result screen is the reference.
SCORE = 60
STATEMENTS = 30
STEP_LIMIT_SECONDS = 20
POLL_SECONDS = 0.05

failures = 0


def report(passed, message):
    global failures
    print(("PASS: " if passed else "FAIL: ") + message, flush=True)
    failures += 0 if passed else 1


def wait_for(what, condition, limit=STEP_LIMIT_SECONDS):
    """Polls until condition() gives a true value and returns it; fails the
    run, saying what it waited for, once the limit has passed."""
    deadline = time.monotonic() + limit
    while time.monotonic() < deadline:
        try:
            value = condition()
        except Exception:  # the tree changes under the query while the screen changes
            value = None
        if value:
            return value
        time.sleep(POLL_SECONDS)
    report(False, f"waited {limit} s for {what}")
    sys.exit(1)


def find_application(process):
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.get_process_id() == process.pid:
            return application
    return None


def find(root, role, name):
    return pyatspi.findDescendant(root, lambda o: o.getRole() == role and o.name == name)


def do_action(accessible, action_name):
    actions = accessible.queryAction()
    for index in range(actions.nActions):
        if actions.getName(index) == action_name:
            return actions.doAction(index)
    return False


def checked(accessible):
    return accessible.getState().contains(pyatspi.STATE_CHECKED)


def progress(bar):
    return round(bar.queryValue().currentValue)


def read_ppm(path):
    """Width, height and RGB bytes of a picture, read through ImageMagick."""
    data = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], check=True,
                          capture_output=True).stdout
    fields = data.split(maxsplit=4)
    width, height = int(fields[1]), int(fields[2])
    return width, height, fields[4][-width * height * 3:]


def find_picture(screen, picture):
    """The top-left corner where the picture appears whole on the screen."""
    screen_width, screen_height, screen_pixels = screen
    width, height, pixels = picture
    rows = [pixels[y * width * 3:(y + 1) * width * 3] for y in range(height)]
    # The row with the most different colours is the one to look for.
    key = max(range(height), key=lambda y: len({rows[y][x:x + 3] for x in range(0, width * 3, 3)}))
    for y in range(key, screen_height - height + key + 1):
        line = screen_pixels[y * screen_width * 3:(y + 1) * screen_width * 3]
        start = line.find(rows[key])
        while start >= 0:
            if start % 3 == 0:
                left, top = start // 3, y - key
                if all(screen_pixels[((top + row) * screen_width + left) * 3:
                                     ((top + row) * screen_width + left + width) * 3] == rows[row]
                       for row in range(height)):
                    return left, top
            start = line.find(rows[key], start + 1)
    return None


def screenshot(folder):
    before = set(glob.glob(os.path.join(folder, "wayland-screenshot-*.png")))
    subprocess.run(["weston-screenshooter"], cwd=folder, check=True, timeout=STEP_LIMIT_SECONDS)
    taken = set(glob.glob(os.path.join(folder, "wayland-screenshot-*.png"))) - before
    return taken.pop() if taken else None


def main():
    program, reference, folder = sys.argv[1:4]
    environment = dict(os.environ, QT_QPA_PLATFORM="wayland",
                       # Qt offers its accessibility tree when a screen reader
                       # asks for it; no screen reader runs here.
                       QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    process = subprocess.Popen([program], env=environment, stderr=subprocess.PIPE, text=True)
    try:
        application = wait_for("the program on the accessibility bus", lambda: find_application(process))
        window = wait_for("its window", lambda: find(application, pyatspi.ROLE_FILLER, "Кворнел")
                          or find(application, pyatspi.ROLE_FRAME, "Кворнел"))
        button = wait_for("\"Начать\"", lambda: find(window, pyatspi.ROLE_PUSH_BUTTON, "Начать"))
        bar = find(window, pyatspi.ROLE_PROGRESS_BAR, "Номер вопроса")
        do_action(button, "Press")
        wait_for("\"Дальше\" and statement 1", lambda: button.name == "Дальше" and progress(bar) == 1)
        for statement in range(1, STATEMENTS + 1):
            option = wait_for(f"\"{ANSWER}\" on statement {statement}",
                              lambda: find(window, pyatspi.ROLE_RADIO_BUTTON, ANSWER))
            wait_for(f"\"{ANSWER}\" to be choosable on statement {statement}",
                     lambda: do_action(option, "Toggle"))
            wait_for(f"\"{ANSWER}\" to be checked on statement {statement}", lambda: checked(option))
            do_action(button, "Press")
            if statement < STATEMENTS:
                wait_for(f"statement {statement + 1} on the progress bar",
                         lambda: progress(bar) == statement + 1)
        report(True, f"{STATEMENTS} statements answered with \"{ANSWER}\" through the accessibility bus")

        summary = f"Ваш результат: {SCORE} из 120."
        description = wait_for("the result's description",
                               lambda: window.description.startswith(summary) and window.description)
        report(True, f"the window describes the result: {description}")

        shot = screenshot(folder)
        report(shot is not None, "the compositor took a screenshot")
        if shot:
            place = find_picture(read_ppm(shot), read_ppm(reference))
            report(place is not None,
                   f"the screenshot shows the result screen of {SCORE} points pixel for pixel"
                   + (f" at {place[0]},{place[1]}" if place else f"; see {shot}"))
    finally:
        process.terminate()
        _, errors = process.communicate(timeout=STEP_LIMIT_SECONDS)
    # Falling back to X11 or another platform would be said on the error output.
    report("wayland" not in errors.lower() and "xcb" not in errors.lower(),
           "Qt ran on Wayland without complaint" + (f"; it said: {errors.strip()}" if errors.strip() else ""))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
