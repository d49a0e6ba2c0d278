#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Rows moved through the clipboard in the built program under Xvfb, driven by xdotool: three rows
selected with Shift+Down are cut, the selection moves to the last row, the rows are pasted before
it and the file is saved; its bytes must hold the rows in their new place.

Usage: move_rows_e2e.py PROGRAM"""

import os
import sys
import tempfile

sys.dont_write_bytecode = True  # importing the shared steps leaves no cache in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from run_e2e import close_with_exit_code_zero, open_through_dialog, program_on_display, record  # noqa: E402

ROWS = [("Anise", "Pot", "Tea"), ("Basil", "Oil", "Pesto"), ("Chive", "Egg", "Omelette"),
        ("Dill", "Fish", "Supper"), ("Elder", "Sugar", "Syrup")]


def file_of(rows):
    return b"".join(record(use, 0, on, 0, product, False) for use, on, product in rows)


def main():
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    program = os.path.abspath(sys.argv[1])
    folder = tempfile.mkdtemp(prefix="quillax-e2e-move-")
    recipes = os.path.join(folder, "herbs.txt")
    with open(recipes, "wb") as out:
        out.write(file_of(ROWS))

    with program_on_display(program, folder) as (desktop, editor):
        main_window = desktop.wait_for_window("^Quillax$")
        open_through_dialog(desktop, main_window, "herbs", "herbs.txt")

        # Down selects the first row, Shift+Down twice the next two; Ctrl+X cuts all three. End
        # goes to the last row, and Ctrl+V pastes the three before it.
        desktop.focus(main_window)
        desktop.keys("Down", "shift+Down", "shift+Down", "ctrl+x")
        desktop.wait_for_window(r"^Quillax - \[herbs\.txt \(changed\)\]$")
        desktop.keys("End", "ctrl+v", "ctrl+s")
        desktop.wait_for_window(r"^Quillax - \[herbs\.txt\]$")
        with open(recipes, "rb") as saved:
            written = saved.read()
        expected = file_of([ROWS[3], ROWS[0], ROWS[1], ROWS[2], ROWS[4]])
        if written != expected:
            raise AssertionError(f"the saved file differs:\n{written!r}\nexpected:\n{expected!r}")

        close_with_exit_code_zero(desktop, main_window, editor)
    print("end to end: three rows cut and pasted before the last row were saved in their new place")


if __name__ == "__main__":
    main()
