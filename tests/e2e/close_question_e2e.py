#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The close box of the real window with unsaved changes: the program opens a recipe file, a row is
inserted, the window is closed through its close box, the question is answered Yes with Enter (its
default button), and the program must end with exit code 0 and the file on disk hold the new row.

Usage: close_question_e2e.py PROGRAM"""

import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from run_e2e import TIMEOUT, Desktop, record, start_display  # noqa: E402


def main():
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    program = os.path.abspath(sys.argv[1])
    for tool in ("Xvfb", "xdotool"):
        if not shutil.which(tool):
            raise SystemExit(f"{tool} is missing; scripts/setup installs it")

    folder = tempfile.mkdtemp(prefix="quillax-e2e-close-")
    caches = tempfile.mkdtemp(prefix="quillax-e2e-cache-")
    recipes = os.path.join(folder, "recipes.txt")
    original = record("Milk", 0, "Churn", 0, "Butter", True)
    with open(recipes, "wb") as out:
        out.write(original)

    server, display = start_display()
    env = {key: value for key, value in os.environ.items() if not key.startswith(("QT_", "WAYLAND", "XDG_SESSION"))}
    env.update(DISPLAY=display, HOME=folder, XDG_RUNTIME_DIR=folder, XDG_CACHE_HOME=caches)
    desktop = Desktop(env)
    editor = subprocess.Popen([program], env=env, cwd=folder)
    try:
        main_window = desktop.wait_for_window("^Quillax$")
        desktop.focus(main_window)
        desktop.keys("ctrl+o")
        dialog = desktop.wait_for_window("^Open$")
        desktop.focus(dialog)
        desktop.type(recipes)
        desktop.keys("Return")
        desktop.wait_for_window(r"^Quillax - \[recipes\.txt\]$")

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
    finally:
        if editor.poll() is None:
            editor.kill()
            editor.wait()
        server.terminate()
        server.wait()
        shutil.rmtree(folder, ignore_errors=True)
        shutil.rmtree(caches, ignore_errors=True)
    print("end to end: the close box asked, Yes saved the change and the program ended")


if __name__ == "__main__":
    main()
