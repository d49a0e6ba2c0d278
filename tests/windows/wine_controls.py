#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""On Windows the system gives the real controls to screen readers: this checks under Wine that
nothing of the program's own stands in for them. The Windows program is started on a recipe file
under Xvfb, and control_check.exe, run beside it in the same Wine prefix, lists the controls of the
main window and of the Edit Row, Show Recipe and About dialogs while each is open: every one must
be a system control, none drawn by its owner, and each dialog of the system's dialog class.

Usage: wine_controls.py WINE_RUN PREFIX PROGRAM.exe CONTROL_CHECK.exe"""

import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from run_e2e import TIMEOUT, Desktop, record, start_display  # noqa: E402

# The window each check is made in, and the keys that bring it up from the main window.
WINDOWS = [("Quillax - [recipes.txt]", []), ("Edit Row", ["Down", "ctrl+e"]), ("Show Recipe", ["ctrl+r"]),
           ("About", ["alt+slash"])]


def check_controls(wine, check, caption, env):
    done = subprocess.run([*wine, check, caption], env=env, capture_output=True, text=True, timeout=TIMEOUT * 3)
    if done.returncode != 0:
        raise AssertionError(f"the controls of {caption!r} are not all the system's own:\n{done.stdout}{done.stderr}")


def main():
    if len(sys.argv) != 5:
        raise SystemExit(__doc__)
    wine_run, prefix, program, check = (os.path.abspath(argument) for argument in sys.argv[1:])
    for tool in ("Xvfb", "xdotool", "wine"):
        if not shutil.which(tool):
            raise SystemExit(f"{tool} is missing; scripts/setup installs it")
    server, display = start_display()
    folder = tempfile.mkdtemp(prefix="quillax-wine-controls-")
    env = {key: value for key, value in os.environ.items() if not key.startswith(("QT_", "WAYLAND", "XDG_SESSION"))}
    env.update(DISPLAY=display)
    desktop = Desktop(env)
    editor = None
    wine = [wine_run, prefix]
    try:
        with open(os.path.join(folder, "recipes.txt"), "wb") as out:
            out.write(record("Milk", 0, "Churn", 0, "Butter", True))
        editor = subprocess.Popen([*wine, program, "recipes.txt"], env=env, cwd=folder)
        main_window = desktop.wait_for_window(r"^Quillax - \[recipes\.txt\]$")
        desktop.focus(main_window)
        for caption, keys in WINDOWS:
            if keys:
                desktop.keys(*keys)
            desktop.wait_for_window(f"^{re.escape(caption)}$")
            check_controls(wine, check, caption, env)
            if caption != WINDOWS[0][0]:
                desktop.keys("Escape")
                desktop.wait_until_gone(f"^{re.escape(caption)}$")
        desktop.close(main_window)
        exit_code = editor.wait(timeout=TIMEOUT)
        if exit_code != 0:
            raise AssertionError(f"the program ended with exit code {exit_code}")
    finally:
        if editor is not None and editor.poll() is None:
            editor.kill()
            editor.wait()
        server.terminate()
        server.wait()
        shutil.rmtree(folder, ignore_errors=True)
    print("Wine: the main window and the dialogs are made of the system's own controls, none owner-drawn")


if __name__ == "__main__":
    main()
