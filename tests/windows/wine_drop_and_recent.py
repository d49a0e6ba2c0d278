#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The Windows program under Wine, for what the desktop gives it: a recipe file dropped on its
window from an X file manager reaches it as WM_DROPFILES and is opened; the file is then kept in
the registry (HKEY_CURRENT_USER\\Software\\Quillax) as the first recent file, and after a restart
choosing it from the File menu by keyboard opens it again. The key is removed before and after.

Usage: wine_drop_and_recent.py WINE_RUN PREFIX PROGRAM.exe
WINE_RUN is scripts/wine-run, which runs PROGRAM.exe in the Wine prefix PREFIX."""

import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
sys.dont_write_bytecode = True  # importing the shared steps leaves no cache in the source tree
from drop_and_recent_e2e import drop_on, reopen_first_recent_file  # noqa: E402
from run_e2e import TIMEOUT, Desktop, record, start_display  # noqa: E402

KEY = r"HKCU\Software\Quillax"


def registry(wine, *arguments):
    return subprocess.run([*wine[:2], "reg", *arguments], capture_output=True, text=True, timeout=120)


def run_once(desktop, wine, env, folder, step):
    program = subprocess.Popen(wine, env=env, cwd=folder)
    try:
        main_window = desktop.wait_for_window("^Quillax$")
        step(main_window)
        desktop.wait_for_window(r"^Quillax - \[my recipes\.txt\]$")
        desktop.close(main_window)
        exit_code = program.wait(timeout=TIMEOUT)
    finally:
        if program.poll() is None:
            program.kill()
            program.wait()
    if exit_code != 0:
        raise AssertionError(f"the program ended with exit code {exit_code}")


def main():
    if len(sys.argv) != 4:
        raise SystemExit(__doc__)
    wine = [os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]), os.path.abspath(sys.argv[3])]
    for tool in ("Xvfb", "xdotool", "wine"):
        if not shutil.which(tool):
            raise SystemExit(f"{tool} is missing; scripts/setup installs it")
    registry(wine, "delete", KEY, "/f")
    server, display = start_display()
    folder = tempfile.mkdtemp(prefix="quillax-wine-drop-")
    env = {key: value for key, value in os.environ.items() if not key.startswith(("QT_", "WAYLAND", "XDG_SESSION"))}
    env.update(DISPLAY=display, XDG_CACHE_HOME=folder)
    desktop = Desktop(env)
    try:
        recipes = os.path.join(folder, "my recipes.txt")
        with open(recipes, "wb") as out:
            out.write(record("Milk", 0, "Churn", 0, "Butter", True))
        run_once(desktop, wine, env, folder, lambda window: drop_on(desktop, window, recipes))
        # Wine shows the root of the Linux file system as drive Z:.
        kept = registry(wine, "query", KEY, "/v", "Recent1").stdout
        if "Z:" + recipes.replace("/", "\\") not in kept:
            raise AssertionError(f"the registry does not hold the recent file:\n{kept}")
        run_once(desktop, wine, env, folder, lambda window: reopen_first_recent_file(desktop, window))
    finally:
        server.terminate()
        server.wait()
        shutil.rmtree(folder, ignore_errors=True)
        registry(wine, "delete", KEY, "/f")
    print("Wine: a dropped file was opened, kept in the registry and opened again from the recent files")


if __name__ == "__main__":
    main()
