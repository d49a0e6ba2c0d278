#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The built program as a user runs it: under Xvfb, driven by xdotool. It opens a recipe file by
typing its path into the open dialog, inserts a row, edits it, saves, and the file's bytes are
compared with the expected ones; then the window is closed and the exit code must be 0.

Usage: run_e2e.py PROGRAM"""

import contextlib
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

from x11 import give_keys, send_client_message
from x11 import library as x11_library

TIMEOUT = 20


def record(use_item, use_index, on_item, on_index, to_produce, sellable):
    line = f"{use_item:<44}{use_index:<4}{on_item:<44}{on_index:<4}{to_produce:<44}{'T' if sellable else 'F'}*\r\n"
    return line.encode("ascii")


def start_display():
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                              pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        number = pipe.readline().strip()
    if not number:
        raise SystemExit("Xvfb did not start")
    return server, ":" + number


class Desktop:
    def __init__(self, env):
        self.env = env

    def xdotool(self, *arguments):
        return subprocess.run(["xdotool", *arguments], env=self.env, check=True, capture_output=True, text=True,
                              timeout=TIMEOUT).stdout

    def wait_for_window(self, name_pattern):
        deadline = time.monotonic() + TIMEOUT
        while time.monotonic() < deadline:
            found = self.windows_named(name_pattern)
            if found:
                return found[-1]
            time.sleep(0.1)
        raise AssertionError(f"no window named {name_pattern!r} appeared; shown: {self.names_shown()}")

    def windows_named(self, name_pattern):
        return subprocess.run(["xdotool", "search", "--onlyvisible", "--name", name_pattern], env=self.env,
                              capture_output=True, text=True).stdout.split()

    def names_shown(self):
        return [self.xdotool("getwindowname", window).strip() for window in self.windows_named(".")]

    def wait_for_new_window(self, name_pattern, seen, timeout=TIMEOUT):
        """A window of that name not among those seen, which it joins: a question over a dialog of
        the same name, or a dialog shown again as a new window."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            found = [window for window in self.windows_named(name_pattern) if window not in seen]
            if found:
                seen.update(found)
                return found[-1]
            time.sleep(0.1)
        raise AssertionError(f"no new window named {name_pattern!r} appeared")

    def choose_save_as(self, main_window, seen):
        """File, Save As by its mnemonics; returns the dialog. Under load the menu may open after
        the second key has gone to the window, so the menu is closed and tried again."""
        for _ in range(3):
            self.focus(main_window)
            self.keys("alt+f")
            time.sleep(0.5)
            self.keys("a")
            try:
                return self.wait_for_new_window("^Save As$", seen, timeout=TIMEOUT / 2)
            except AssertionError:
                self.keys("Escape")
        raise AssertionError("File, Save As did not open the dialog")

    def wait_until_gone(self, name_pattern, timeout=TIMEOUT):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if not self.windows_named(name_pattern):
                return
            time.sleep(0.1)
        raise AssertionError(f"the window named {name_pattern!r} stayed")

    def press_until_gone(self, name_pattern, key):
        """Presses the key in the window of that name until the window has gone. A window only
        just shown may not take its first key yet (Wine, under load), so the key is pressed again."""
        for _ in range(3):
            self.focus(self.wait_for_window(name_pattern))
            self.keys(key)
            try:
                self.wait_until_gone(name_pattern, timeout=TIMEOUT / 4)
                return
            except AssertionError:
                pass
        raise AssertionError(f"{key} did not close the window named {name_pattern!r}")

    def focus(self, window):
        self.xdotool("windowfocus", "--sync", window)

    def keys(self, *names):
        self.xdotool("key", "--delay", "30", *names)

    def type(self, text):
        give_keys(self.env["DISPLAY"], text)
        self.xdotool("type", "--delay", "20", text)

    def click_at(self, x, y):
        self.xdotool("mousemove", "--sync", str(x), str(y))
        self.xdotool("click", "1")

    def geometry(self, window):
        values = {}
        for line in self.xdotool("getwindowgeometry", "--shell", window).splitlines():
            key, _, value = line.partition("=")
            values[key] = int(value)
        return values

    # The screen's pixels where window is, so that dialogs over it show too.
    def screenshot(self, window, path):
        where = self.geometry(window)
        subprocess.run(["import", "-window", "root", "-crop", f"{where['WIDTH']}x{where['HEIGHT']}+{where['X']}+{where['Y']}",
                        "+repage", path], env=self.env, check=True, timeout=TIMEOUT)

    # The close box: the window manager's WM_DELETE_WINDOW message, sent as a window manager would.
    def close(self, window):
        x11 = x11_library()
        display = x11.XOpenDisplay(self.env["DISPLAY"].encode())
        send_client_message(x11, display, window, x11.XInternAtom(display, b"WM_PROTOCOLS", 0),
                            [x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)])
        x11.XCloseDisplay(display)


@contextlib.contextmanager
def program_on_display(program, folder, arguments=(), config_home=None, **options):
    """Starts the program on a display of its own and yields the desktop and the program's process;
    on the way out both are ended and the folder is removed, whatever happened. The program's home
    is the folder, so anything else it stores shows there; caches the font libraries may write go
    elsewhere, as they are not the program's. Its settings go to config_home, which the caller
    removes, or else to a folder of this run's own."""
    for tool in ("Xvfb", "xdotool"):
        if not shutil.which(tool):
            raise SystemExit(f"{tool} is missing; scripts/setup installs it")
    caches = tempfile.mkdtemp(prefix="quillax-e2e-cache-")
    settings = config_home or tempfile.mkdtemp(prefix="quillax-e2e-config-")
    server = editor = None
    try:
        server, display = start_display()
        env = {key: value for key, value in os.environ.items() if not key.startswith(("QT_", "WAYLAND", "XDG_SESSION"))}
        env.update(DISPLAY=display, HOME=folder, XDG_RUNTIME_DIR=folder, XDG_CACHE_HOME=caches,
                   XDG_CONFIG_HOME=settings)
        editor = subprocess.Popen([program, *arguments], env=env, cwd=folder, **options)
        yield Desktop(env), editor
    finally:
        if editor is not None and editor.poll() is None:
            editor.kill()
            editor.wait()
        if server is not None:
            server.terminate()
            server.wait()
        shutil.rmtree(folder, ignore_errors=True)
        shutil.rmtree(caches, ignore_errors=True)
        if config_home is None:
            shutil.rmtree(settings, ignore_errors=True)


# Types the path into the open dialog, and waits until the caption names the file. A program that
# has only just shown its window may not take the first key yet (Wine, under load), so Ctrl+O is
# tried again; once the dialog is up it has the keys, and the main window gets no second one.
def open_through_dialog(desktop, main_window, path_as_typed, name):
    for _ in range(3):
        desktop.focus(main_window)
        desktop.keys("ctrl+o")
        try:
            dialog = desktop.wait_for_new_window("^Open$", set(), timeout=TIMEOUT / 2)
            break
        except AssertionError:
            pass
    else:
        raise AssertionError("Ctrl+O did not open the dialog")
    desktop.focus(dialog)
    desktop.type(path_as_typed)
    desktop.keys("Return")
    desktop.wait_for_window(rf"^Quillax - \[{re.escape(name)}\]$")


def close_with_exit_code_zero(desktop, main_window, editor):
    desktop.close(main_window)
    exit_code = editor.wait(timeout=TIMEOUT)
    if exit_code != 0:
        raise AssertionError(f"the program ended with exit code {exit_code}")


def open_insert_and_edit(desktop, recipes_as_typed, closing_keys=("Return",)):
    """Opens recipes.txt through the open dialog, inserts a row at the end and names its used item
    "Sugar", then presses the closing keys in Edit Row (Return: OK); returns the main window."""
    main_window = desktop.wait_for_window("^Quillax$")
    open_through_dialog(desktop, main_window, recipes_as_typed, "recipes.txt")

    desktop.focus(main_window)
    desktop.keys("Insert")
    desktop.wait_for_window(r"^Quillax - \[recipes\.txt \(changed\)\]$")
    # A click below the rows gives the list the focus; End then selects the new last row.
    where = desktop.geometry(main_window)
    desktop.click_at(where["X"] + where["WIDTH"] // 2, where["Y"] + where["HEIGHT"] - 30)
    desktop.keys("End", "ctrl+e")
    edit_row = desktop.wait_for_window("^Edit Row$")
    desktop.focus(edit_row)
    desktop.type("Sugar")
    desktop.keys(*closing_keys)
    desktop.wait_until_gone("^Edit Row$")
    return main_window


def main():
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    program = os.path.abspath(sys.argv[1])
    folder = tempfile.mkdtemp(prefix="quillax-e2e-")
    with program_on_display(program, folder) as (desktop, editor):
        recipes = os.path.join(folder, "recipes.txt")
        with open(recipes, "wb") as out:
            out.write(record("Milk", 0, "Churn", 0, "Butter", True) + record("Bread", 0, "Butter", 1, "Toast", True))
        main_window = open_insert_and_edit(desktop, recipes)

        desktop.focus(main_window)
        desktop.keys("ctrl+s")
        desktop.wait_for_window(r"^Quillax - \[recipes\.txt\]$")
        with open(recipes, "rb") as saved:
            written = saved.read()
        expected = (record("Milk", 0, "Churn", 0, "Butter", True) + record("Bread", 0, "Butter", 1, "Toast", True) +
                    record("Sugar", 0, "Water", 0, "Dough", False))
        if written != expected:
            raise AssertionError(f"the saved file differs:\n{written!r}\nexpected:\n{expected!r}")

        close_with_exit_code_zero(desktop, main_window, editor)
        leftovers = sorted(set(os.listdir(folder)) - {"recipes.txt"})
        if leftovers:
            raise AssertionError(f"the program left files behind: {leftovers}")
    print("end to end: open, insert, edit, save and close behaved as expected")


if __name__ == "__main__":
    main()
