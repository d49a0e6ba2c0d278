#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The built program under a file-size limit, with SIGXFSZ at its default as a new process gets it:
a save past the limit must show its error box and leave the program running with the edits, the
file as it was and no temporary file beside it; then the window is closed and the exit code must
be 0.

Usage: file_size_limit.py PROGRAM"""

import os
import resource
import sys
import tempfile

sys.dont_write_bytecode = True  # importing the shared steps leaves no cache in the source tree
from run_e2e import TIMEOUT, open_through_dialog, program_on_display, record  # noqa: E402

LIMIT_BYTES = 8 * 1024  # ulimit -f 8


def limit_file_size():
    resource.setrlimit(resource.RLIMIT_FSIZE, (LIMIT_BYTES, LIMIT_BYTES))


def main():
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    program = os.path.abspath(sys.argv[1])
    folder = tempfile.mkdtemp(prefix="quillax-e2e-")
    recipes = os.path.join(folder, "recipes.txt")
    original = record("Flour", 0, "Water", 0, "Dough", False) * 300
    with open(recipes, "wb") as out:
        out.write(original)
    # restore_signals, the default, gives the program SIGXFSZ at its default, not Python's SIG_IGN.
    with program_on_display(program, folder, preexec_fn=limit_file_size, restore_signals=True) as (desktop, editor):
        main_window = desktop.wait_for_window("^Quillax$")
        open_through_dialog(desktop, main_window, recipes, "recipes.txt")
        desktop.focus(main_window)
        desktop.keys("Insert")
        desktop.wait_for_window(r"^Quillax - \[recipes\.txt \(changed\)\]$")
        desktop.keys("ctrl+s")
        try:
            box = desktop.wait_for_window("^Error$")
        except AssertionError:
            if editor.poll() is not None:
                raise AssertionError(f"the save ended the program with exit code {editor.returncode}") from None
            raise
        with open(recipes, "rb") as kept:
            if kept.read() != original:
                raise AssertionError("the failed save changed the file")
        leftovers = sorted(set(os.listdir(folder)) - {"recipes.txt"})
        if leftovers:
            raise AssertionError(f"the failed save left files behind: {leftovers}")
        desktop.focus(box)
        desktop.keys("Return")
        desktop.wait_until_gone("^Error$")
        desktop.wait_for_window(r"^Quillax - \[recipes\.txt \(changed\)\]$")

        # The row is still unsaved, so closing asks; No ends the program without writing.
        desktop.close(main_window)
        question = desktop.wait_for_window("^Quillax$")
        desktop.focus(question)
        desktop.keys("alt+n")
        exit_code = editor.wait(timeout=TIMEOUT)
        if exit_code != 0:
            raise AssertionError(f"the program ended with exit code {exit_code}")
    print("end to end: a save past the file-size limit was reported and the program kept running")


if __name__ == "__main__":
    main()
