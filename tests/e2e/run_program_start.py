#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""How the built program starts: --help, --version and a wrong command line without any display;
one line and exit status 1 when there is no display or it cannot be opened; and, under Xvfb, a file
named on the command line, blanks and quotes in its name, opened in a window whose class is the one
the desktop entry names.

Usage: run_program_start.py PROGRAM DESKTOP_ENTRY"""

import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # importing the shared steps leaves no cache in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from run_e2e import TIMEOUT, program_on_display, record  # noqa: E402

TRY_HELP = "Try 'quillax --help' for more information.\n"


def without_display():
    return {key: value for key, value in os.environ.items()
            if not key.startswith(("QT_", "WAYLAND", "XDG_SESSION")) and key != "DISPLAY"}


def unused_display_number():
    number = 100
    while os.path.exists(f"/tmp/.X11-unix/X{number}") or os.path.exists(f"/tmp/.X{number}-lock"):
        number += 1
    return number


def check_command_lines(program):
    bare = without_display()
    unopenable = dict(bare, DISPLAY=f":{unused_display_number()}")
    # (what, arguments, environment, exit status, standard output, standard error): patterns
    cases = [
        ("help", ["--help"], bare, 0, r"Usage: quillax \[OPTION\]\.\.\. \[FILE\]\n(.*\n)+", ""),
        ("version after a file", ["recipes.txt", "--version"], bare, 0,
         r"quillax \d+\.\d+\nCopyright \(C\) \d{4} The Quillax developers\n(.*\n)+", ""),
        ("a wrong option", ["--bogus"], bare, 2, "", r"quillax: unrecognized option '--bogus'\n" + re.escape(TRY_HELP)),
        ("two files", ["a.txt", "b.txt"], bare, 2, "", r"quillax: extra operand 'b\.txt'\n" + re.escape(TRY_HELP)),
        ("no display", [], bare, 1, "", r"quillax: no display to open: [^\n]*DISPLAY[^\n]*\n"),
        ("a display that cannot be opened", ["recipes.txt"], unopenable, 1, "",
         r"quillax: cannot open the display \(DISPLAY=:\d+\)\n"),
    ]
    for what, arguments, env, status, output, errors in cases:
        ran = subprocess.run([program, *arguments], env=env, capture_output=True, text=True, timeout=TIMEOUT)
        if ran.returncode != status or not re.fullmatch(output, ran.stdout) or not re.fullmatch(errors, ran.stderr):
            raise AssertionError(f"{what}: exit status {ran.returncode} (expected {status})\n"
                                 f"standard output:\n{ran.stdout}\nstandard error:\n{ran.stderr}")


def desktop_entry_window_class(path):
    with open(path) as entry:
        for line in entry:
            key, _, value = line.strip().partition("=")
            if key == "StartupWMClass":
                return value
    raise AssertionError(f"{path} names no window class")


def window_class(env, window):
    shown = subprocess.run(["xprop", "-id", window, "WM_CLASS"], env=env, check=True, capture_output=True,
                           text=True, timeout=TIMEOUT).stdout
    found = re.fullmatch(r'WM_CLASS\(STRING\) = "([^"]*)", "([^"]*)"\n', shown)
    if not found:
        raise AssertionError(f"no WM_CLASS on the main window: {shown!r}")
    return found.group(2)


def check_window(program, desktop_entry):
    folder = tempfile.mkdtemp(prefix="quillax-start-")
    # named as a user would type it in the file's folder
    name = '"two words"'
    with open(os.path.join(folder, name), "wb") as out:
        out.write(record("Milk", 0, "Churn", 0, "Butter", True))
    with program_on_display(program, folder, arguments=[name]) as (desktop, _):
        main_window = desktop.wait_for_window(r'^Quillax - \["two words"\]$')
        shown, expected = window_class(desktop.env, main_window), desktop_entry_window_class(desktop_entry)
        if shown != expected:
            raise AssertionError(f"the window's class is {shown!r}, the desktop entry's {expected!r}")


def main():
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    program = os.path.abspath(sys.argv[1])
    if not shutil.which("xprop"):
        raise SystemExit("xprop is missing; scripts/setup installs it")
    check_command_lines(program)
    check_window(program, sys.argv[2])
    print("program start: command lines, missing displays and the window's class behaved as expected")


if __name__ == "__main__":
    main()
