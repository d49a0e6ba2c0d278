#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""A whole session by keyboard alone, in the built program under Xvfb driven by xdotool: a file is
opened by its name typed without the extension (it exists as basic.txt), a row is selected with
the arrow keys and deleted, another is edited through Tab, Space and Enter, and the file is saved;
its bytes are compared with the expected ones. The window must open inside the screen.

Usage: keyboard_session.py PROGRAM"""

import os
import sys
import tempfile

sys.dont_write_bytecode = True  # importing the shared steps leaves no cache in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from run_e2e import close_with_exit_code_zero, open_through_dialog, program_on_display, record  # noqa: E402

SCREEN_WIDTH, SCREEN_HEIGHT = 1280, 1024


def main():
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    program = os.path.abspath(sys.argv[1])
    folder = tempfile.mkdtemp(prefix="quillax-e2e-keys-")
    recipes = os.path.join(folder, "basic.txt")
    with open(recipes, "wb") as out:
        out.write(record("Milk", 0, "Churn", 0, "Butter", True) + record("Flour", 0, "Water", 0, "Dough", False) +
                  record("Bread", 0, "Butter", 1, "Toast", True))

    with program_on_display(program, folder) as (desktop, editor):
        main_window = desktop.wait_for_window("^Quillax$")
        where = desktop.geometry(main_window)
        if where["X"] < 0 or where["Y"] < 0 or where["X"] + where["WIDTH"] > SCREEN_WIDTH or \
                where["Y"] + where["HEIGHT"] > SCREEN_HEIGHT:
            raise AssertionError(f"the window does not fit the screen: {where}")
        # The open dialog starts in the program's folder; "basic" finds basic.txt there.
        open_through_dialog(desktop, main_window, "basic", "basic.txt")

        # No click: the list has the keyboard. Down twice selects the second row, Delete removes it.
        desktop.focus(main_window)
        desktop.keys("Down", "Down", "Delete")
        desktop.wait_for_window(r"^Quillax - \[basic\.txt \(changed\)\]$")

        # End selects the last row; in Edit Row the typed name replaces the selected Use Item, Tab
        # goes on to the check box, Space clears it, and Enter on the focused OK saves the row.
        desktop.keys("End", "ctrl+e")
        edit_row = desktop.wait_for_window("^Edit Row$")
        desktop.focus(edit_row)
        desktop.type("Rye")
        desktop.keys("Tab", "Tab", "Tab", "space", "Tab", "Return")
        desktop.wait_until_gone("^Edit Row$")

        desktop.focus(main_window)
        desktop.keys("ctrl+s")
        desktop.wait_for_window(r"^Quillax - \[basic\.txt\]$")
        with open(recipes, "rb") as saved:
            written = saved.read()
        expected = record("Milk", 0, "Churn", 0, "Butter", True) + record("Rye", 0, "Butter", 1, "Toast", False)
        if written != expected:
            raise AssertionError(f"the saved file differs:\n{written!r}\nexpected:\n{expected!r}")

        close_with_exit_code_zero(desktop, main_window, editor)
    print("end to end: a keyboard-only session opened, deleted, edited and saved as expected")


if __name__ == "__main__":
    main()
