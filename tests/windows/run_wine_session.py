#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The Windows program as a user runs it under Wine, beside the Linux program. Each is started on
the same recipe file under one Xvfb and driven by xdotool through the same session: open the file
through the open dialog, insert a row, edit it, insert one more and take it back with Ctrl+Z, cut
the first two rows selected with Shift+Down and paste them after the last, sort by a column, save, Show Recipe, Save As onto another file that exists (No keeps it, Yes replaces
it), Save As café.txt, and close. Both must exit with 0, and the bytes the Windows program saved
must equal those the Linux program saved and those the file format gives, in all three files.
The Windows program then refuses to open ā.txt, a name its code page cannot hold.

Usage: run_wine_session.py WINE_RUN PREFIX PROGRAM.exe LINUX_PROGRAM [--screenshot PNG]
WINE_RUN is scripts/wine-run, which runs PROGRAM.exe in the Wine prefix PREFIX."""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from run_e2e import TIMEOUT, Desktop, open_insert_and_edit, record, start_display  # noqa: E402

ORIGINAL = record("Milk", 0, "Churn", 0, "Butter", True) + record("Bread", 0, "Butter", 1, "Toast", True)
OTHER = record("Salt", 0, "Salt", 0, "Salt", False)
# Sorted by Use Item and saved in that order; the links keep the table's own row numbers, which
# the move through the clipboard made Sugar 1, Milk 2 and Bread 3.
EXPECTED = (record("Bread", 0, "Butter", 2, "Toast", True) + record("Milk", 0, "Churn", 0, "Butter", True) +
            record("Sugar", 0, "Water", 0, "Dough", False))

# Where the Use Item heading is, from the window's top left corner: below the menu bar, past the
# "Recipe #" column. Both programs lay out the menu bar and the list's header alike.
USE_ITEM_HEADING = (150, 28)


# The question whether to replace a file that exists comes over the dialog: the Linux program's
# titles it as the dialog, Windows "Confirm Save As", Wine's dialog "Error".
REPLACE_QUESTION = "^(Save As|Confirm Save As|Error)$"


def save_as(desktop, main_window, path_as_typed, replace_answer=None):
    """Save As with the path typed. With an answer, the replace question must come and is answered
    with it (alt+y or alt+n); after No the dialog, back again, is cancelled."""
    seen = set(desktop.windows_named(REPLACE_QUESTION))
    dialog = desktop.choose_save_as(main_window, seen)
    desktop.focus(dialog)
    desktop.keys("ctrl+a")
    desktop.type(path_as_typed)
    desktop.keys("Return")
    if replace_answer is None:
        return
    question = desktop.wait_for_new_window(REPLACE_QUESTION, seen)
    desktop.focus(question)
    desktop.keys(replace_answer)
    if replace_answer == "alt+n":
        deadline = time.monotonic() + TIMEOUT
        while question in desktop.windows_named(REPLACE_QUESTION) and time.monotonic() < deadline:
            time.sleep(0.1)
        desktop.focus(desktop.wait_for_window("^Save As$"))
        desktop.keys("Escape")
        desktop.wait_until_gone("^Save As$")


def session(desktop, program, recipes_as_typed, screenshot):
    """Drives one program through the session and returns its exit code."""
    main_window = open_insert_and_edit(desktop, recipes_as_typed)
    # A row inserted by mistake goes again with Ctrl+Z.
    desktop.keys("Insert")
    desktop.keys("ctrl+z")
    # Milk and Bread go to the end: cut, the selection taken from the row left (Ctrl+Space), and
    # pasted where no row is selected.
    desktop.keys("Home", "shift+Down", "ctrl+x", "ctrl+space", "ctrl+v")
    where = desktop.geometry(main_window)
    desktop.click_at(where["X"] + USE_ITEM_HEADING[0], where["Y"] + USE_ITEM_HEADING[1])
    desktop.focus(main_window)
    desktop.keys("ctrl+s")
    desktop.wait_for_window(r"^Quillax - \[recipes\.txt\]$")
    if screenshot:
        desktop.screenshot(main_window, screenshot)

    # The selected row is the new one, now last in the sorted list.
    desktop.keys("ctrl+r")
    desktop.wait_for_window("^Show Recipe$")
    desktop.keys("Return")
    desktop.wait_until_gone("^Show Recipe$")

    other_as_typed = recipes_as_typed.replace("recipes.txt", "other.txt")
    save_as(desktop, main_window, other_as_typed, "alt+n")
    desktop.wait_for_window(r"^Quillax - \[recipes\.txt\]$")
    save_as(desktop, main_window, other_as_typed, "alt+y")
    desktop.wait_for_window(r"^Quillax - \[other\.txt\]$")
    save_as(desktop, main_window, recipes_as_typed.replace("recipes.txt", "café.txt"))
    desktop.wait_for_window(r"^Quillax - \[café\.txt\]$")

    desktop.close(main_window)
    return program.wait(timeout=TIMEOUT)


def refuses_a_name_the_code_page_cannot_hold(desktop, wine, env):
    """Windows maps ā.txt to a.txt on the way to the program; the program says so and asks again,
    rather than open or save another file."""
    folder = tempfile.mkdtemp(prefix="quillax-wine-names-")
    try:
        with open(os.path.join(folder, "ā.txt"), "wb") as out:
            out.write(ORIGINAL)
        program = subprocess.Popen(wine, env=env, cwd=folder)
        try:
            main_window = desktop.wait_for_window("^Quillax$")
            desktop.focus(main_window)
            desktop.keys("ctrl+o")
            dialog = desktop.wait_for_window("^Open$")
            desktop.focus(dialog)
            desktop.type("Z:" + os.path.join(folder, "ā.txt").replace("/", "\\"))
            desktop.keys("Return")
            desktop.press_until_gone("^Error$", "Return")
            desktop.press_until_gone("^Open$", "Escape")
            desktop.wait_for_window("^Quillax$")
            desktop.close(main_window)
            exit_code = program.wait(timeout=TIMEOUT)
        finally:
            if program.poll() is None:
                program.kill()
                program.wait()
        if exit_code != 0:
            raise AssertionError(f"{wine[-1]} ended with exit code {exit_code}")
        if sorted(os.listdir(folder)) != ["ā.txt"]:
            raise AssertionError(f"files changed beside ā.txt: {sorted(os.listdir(folder))}")
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def run_one(desktop, command, env, folder, recipes_as_typed, screenshot=None):
    recipes = os.path.join(folder, "recipes.txt")
    with open(recipes, "wb") as out:
        out.write(ORIGINAL)
    with open(os.path.join(folder, "other.txt"), "wb") as out:
        out.write(OTHER)
    started = time.monotonic()
    program = subprocess.Popen(command, env=env, cwd=folder)
    try:
        exit_code = session(desktop, program, recipes_as_typed, screenshot)
    finally:
        if program.poll() is None:
            program.kill()
            program.wait()
    seconds = time.monotonic() - started
    if exit_code != 0:
        raise AssertionError(f"{command[-1]} ended with exit code {exit_code}")
    saved_files = ["recipes.txt", "other.txt", "café.txt"]
    leftovers = sorted(set(os.listdir(folder)) - set(saved_files))
    if leftovers:
        raise AssertionError(f"{command[-1]} left files behind: {leftovers}")
    saved = []
    for name in saved_files:
        with open(os.path.join(folder, name), "rb") as written:
            saved.append(written.read())
    if len(set(saved)) != 1:
        raise AssertionError(f"{command[-1]} saved different bytes in {saved_files}: {saved!r}")
    return saved[0], seconds


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("wine_run")
    parser.add_argument("prefix")
    parser.add_argument("program")
    parser.add_argument("linux_program")
    parser.add_argument("--screenshot", help="a PNG of the Windows program's window once it has saved")
    arguments = parser.parse_args()
    for tool in ("Xvfb", "xdotool", "wine"):
        if not shutil.which(tool):
            raise SystemExit(f"{tool} is missing; scripts/setup installs it")
    if not os.access(arguments.linux_program, os.X_OK):
        raise SystemExit(f"{arguments.linux_program} is missing: build the default preset first")

    server, display = start_display()
    folders = [tempfile.mkdtemp(prefix="quillax-wine-session-") for _ in range(4)]
    windows_folder, linux_folder, caches, settings = folders
    env = {key: value for key, value in os.environ.items() if not key.startswith(("QT_", "WAYLAND", "XDG_SESSION"))}
    env.update(DISPLAY=display, XDG_CACHE_HOME=caches)
    desktop = Desktop(env)
    try:
        # Wine shows the root of the Linux file system as drive Z:.
        typed = "Z:" + os.path.join(windows_folder, "recipes.txt").replace("/", "\\")
        wine = [os.path.abspath(arguments.wine_run), os.path.abspath(arguments.prefix),
                os.path.abspath(arguments.program)]
        screenshot = os.path.abspath(arguments.screenshot) if arguments.screenshot else None
        windows_bytes, windows_seconds = run_one(desktop, wine, env, windows_folder, typed, screenshot)
        refuses_a_name_the_code_page_cannot_hold(desktop, wine, env)
        linux_env = dict(env, HOME=linux_folder, XDG_RUNTIME_DIR=linux_folder, XDG_CONFIG_HOME=settings)
        linux_bytes, _ = run_one(desktop, [os.path.abspath(arguments.linux_program)], linux_env, linux_folder,
                                 os.path.join(linux_folder, "recipes.txt"))
    finally:
        server.terminate()
        server.wait()
        for folder in folders:
            shutil.rmtree(folder, ignore_errors=True)
    if windows_bytes != linux_bytes:
        raise AssertionError(f"the programs saved different bytes:\n{windows_bytes!r}\n{linux_bytes!r}")
    if windows_bytes != EXPECTED:
        raise AssertionError(f"the saved file differs:\n{windows_bytes!r}\nexpected:\n{EXPECTED!r}")
    print(f"Wine session: open, insert, edit, Ctrl+Z, sort, save, Show Recipe, Save As with its replace "
          f"question and a name in another language, and close as on Linux, and a name the code page "
          f"cannot hold refused "
          f"in {windows_seconds:.1f} s")


if __name__ == "__main__":
    main()
