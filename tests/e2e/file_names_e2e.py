#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""File names in the real window: a file named café.txt on the command line is shown as café.txt in
the caption; Save As onto another file that exists asks first, No (the default, Enter) goes back to
the dialog and keeps the file, Yes replaces it. The question has a title bar with a close button and
no minimise or maximise button.

Usage: file_names_e2e.py PROGRAM"""

import os
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # importing the shared steps leaves no cache in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from run_e2e import TIMEOUT, close_with_exit_code_zero, program_on_display, record  # noqa: E402

# _MOTIF_WM_HINTS: which functions and decorations the window asks the window manager for.
MWM_FUNC_MINIMIZE, MWM_FUNC_MAXIMIZE, MWM_FUNC_CLOSE = 0x08, 0x10, 0x20
MWM_DECOR_TITLE, MWM_DECOR_MINIMIZE, MWM_DECOR_MAXIMIZE = 0x08, 0x20, 0x40


def expect_dialog_frame(desktop, window):
    text = subprocess.run(["xprop", "-id", window, "_MOTIF_WM_HINTS"], env=desktop.env, check=True,
                          capture_output=True, text=True, timeout=TIMEOUT).stdout
    values = [int(value.strip(), 0) for value in text.split("=", 1)[1].split(",")]
    functions, decorations = values[1], values[2]
    if not functions & MWM_FUNC_CLOSE or functions & (MWM_FUNC_MINIMIZE | MWM_FUNC_MAXIMIZE):
        raise AssertionError(f"the question's frame offers the wrong buttons: {text.strip()}")
    if not decorations & MWM_DECOR_TITLE or decorations & (MWM_DECOR_MINIMIZE | MWM_DECOR_MAXIMIZE):
        raise AssertionError(f"the question's frame has the wrong decorations: {text.strip()}")


def save_as_onto(desktop, main_window, path, answer, seen):
    """Save As with the path typed, and the replace question answered by the keys given."""
    dialog = desktop.choose_save_as(main_window, seen)
    desktop.focus(dialog)
    desktop.keys("ctrl+a")
    desktop.type(path)
    desktop.keys("Return")
    question = desktop.wait_for_new_window("^Save As$", seen)
    expect_dialog_frame(desktop, question)
    desktop.focus(question)
    desktop.keys(answer)


def main():
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    program = os.path.abspath(sys.argv[1])
    folder = tempfile.mkdtemp(prefix="quillax-e2e-names-")
    cafe = os.path.join(folder, "café.txt")
    other = os.path.join(folder, "other.txt")
    original = record("Milk", 0, "Churn", 0, "Butter", True)
    others = record("Salt", 0, "Salt", 0, "Salt", False) * 2
    for path, content in ((cafe, original), (other, others)):
        with open(path, "wb") as out:
            out.write(content)

    with program_on_display(program, folder, [cafe]) as (desktop, editor):
        main_window = desktop.wait_for_window(r"^Quillax - \[café\.txt\]$")

        # No, the default, goes back to the dialog with the name in it; Esc then leaves all as it was.
        seen = set()
        save_as_onto(desktop, main_window, other, "Return", seen)
        dialog = desktop.wait_for_new_window("^Save As$", seen)
        desktop.focus(dialog)
        desktop.keys("Escape")
        desktop.wait_until_gone("^Save As$")
        with open(other, "rb") as kept:
            if kept.read() != others:
                raise AssertionError("No replaced the other file")
        desktop.wait_for_window(r"^Quillax - \[café\.txt\]$")

        save_as_onto(desktop, main_window, other, "alt+y", seen)
        desktop.wait_for_window(r"^Quillax - \[other\.txt\]$")
        with open(other, "rb") as replaced:
            if replaced.read() != original:
                raise AssertionError("Yes did not replace the other file")
        close_with_exit_code_zero(desktop, main_window, editor)
    print("end to end: café.txt in the caption; Save As asked before replacing a file, No kept it, Yes replaced it")


if __name__ == "__main__":
    main()
