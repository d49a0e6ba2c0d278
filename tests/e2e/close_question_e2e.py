#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The close box of the real window with unsaved changes: the program opens a recipe file, a row is
inserted, the window is closed through its close box, the question is answered Yes with Enter (its
default button), and the program must end with exit code 0 and the file on disk hold the new row.

Usage: close_question_e2e.py PROGRAM"""

import os
import sys
import tempfile

sys.dont_write_bytecode = True  # importing the shared steps leaves no cache in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from run_e2e import TIMEOUT, open_through_dialog, program_on_display, record  # noqa: E402


def main():
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    program = os.path.abspath(sys.argv[1])
    folder = tempfile.mkdtemp(prefix="quillax-e2e-close-")
    recipes = os.path.join(folder, "recipes.txt")
    original = record("Milk", 0, "Churn", 0, "Butter", True)
    with open(recipes, "wb") as out:
        out.write(original)

    with program_on_display(program, folder) as (desktop, editor):
        main_window = desktop.wait_for_window("^Quillax$")
        open_through_dialog(desktop, main_window, recipes, "recipes.txt")

        desktop.focus(main_window)
        desktop.keys("Insert")
        desktop.wait_for_window(r"^Quillax - \[recipes\.txt \(changed\)\]$")

        desktop.close(main_window)
        # The question carries the program's title; the main window's caption names the file.
        question = desktop.wait_for_window("^Quillax$")
        if editor.poll() is not None:
            raise AssertionError("the program ended before the question was answered")
        desktop.focus(question)
        desktop.keys("Return")

        exit_code = editor.wait(timeout=TIMEOUT)
        if exit_code != 0:
            raise AssertionError(f"the program ended with exit code {exit_code}")
        with open(recipes, "rb") as saved:
            written = saved.read()
        expected = original + record("Flour", 0, "Water", 0, "Dough", False)
        if written != expected:
            raise AssertionError(f"the saved file differs:\n{written!r}\nexpected:\n{expected!r}")
    print("end to end: the close box asked, Yes saved the change and the program ended")


if __name__ == "__main__":
    main()
