#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The built program as a user runs it, for what a desktop gives: a recipe file dragged from a file
manager and dropped on the window is opened; after a restart the File menu offers it as its first
recent file, and choosing it by keyboard opens it again. The settings live in a folder of the
test's own.

Usage: drop_and_recent_e2e.py PROGRAM"""

import os
import shutil
import sys
import tempfile

sys.dont_write_bytecode = True  # importing the shared steps leaves no cache in the source tree
from run_e2e import close_with_exit_code_zero, program_on_display, record  # noqa: E402
from xdnd import drop_files  # noqa: E402


def drop_on(desktop, window, path):
    """Drops the file on the middle of the window's list."""
    where = desktop.geometry(window)
    if not drop_files(desktop.env["DISPLAY"], window, [path], where["X"] + where["WIDTH"] // 2,
                      where["Y"] + where["HEIGHT"] // 2):
        raise AssertionError("the window did not take the dropped file")


def reopen_first_recent_file(desktop, window):
    desktop.focus(window)
    desktop.keys("alt+f")
    desktop.keys("1")


def main():
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    program = os.path.abspath(sys.argv[1])
    files = tempfile.mkdtemp(prefix="quillax-e2e-files-")
    settings = tempfile.mkdtemp(prefix="quillax-e2e-config-")
    try:
        recipes = os.path.join(files, "my recipes.txt")
        with open(recipes, "wb") as out:
            out.write(record("Milk", 0, "Churn", 0, "Butter", True))
        for start in ("drop", "restart"):
            home = tempfile.mkdtemp(prefix="quillax-e2e-")
            with program_on_display(program, home, config_home=settings) as (desktop, editor):
                main_window = desktop.wait_for_window("^Quillax$")
                if start == "drop":
                    drop_on(desktop, main_window, recipes)
                else:
                    reopen_first_recent_file(desktop, main_window)
                desktop.wait_for_window(r"^Quillax - \[my recipes\.txt\]$")
                close_with_exit_code_zero(desktop, main_window, editor)
        if not os.path.isfile(os.path.join(settings, "quillax", "settings")):
            raise AssertionError("the settings were not kept in XDG_CONFIG_HOME")
    finally:
        shutil.rmtree(files, ignore_errors=True)
        shutil.rmtree(settings, ignore_errors=True)
    print("end to end: a dropped file was opened, and opened again from the recent files after a restart")


if __name__ == "__main__":
    main()
