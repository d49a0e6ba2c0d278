#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""quillax-term as a user runs it, in tmux: a recipe file is opened through the file dialog, a row
inserted and edited through Tab, Space and Enter, the list sorted by a click on a heading, Show
Recipe looked at, the table saved under a new name with Save As, changed again and left through
Exit with No to the question. The bytes saved must equal those the desktop program saves for the
same keys, when it is given, and the file opened must be untouched. Resized to 80 x 24 it must
show the caption line, the headings and the rows whole, and Ctrl with the arrows and Space
select several rows; a double-click on a heading's end fits its column; under the C locale on a terminal without
colours a name that is not ASCII shows as "?", and copied and pasted in Edit Row it is saved
as it was. Then: SIGHUP with unsaved
changes writes nothing, SIGTERM and a crash give the terminal back as it was, and without a
terminal the program says so in one line.

Usage: terminal_session.py PROGRAM [DESKTOP_PROGRAM]"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # importing the shared steps leaves no cache in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from run_e2e import TIMEOUT, close_with_exit_code_zero, open_insert_and_edit, program_on_display, record  # noqa: E402

ORIGINAL = record("Milk", 0, "Churn", 0, "Butter", True) + record("Bread", 0, "Butter", 1, "Toast", True)
# The new row is named Sugar and made sellable; sorted by Use Item and saved in that order.
EXPECTED = (record("Bread", 0, "Butter", 1, "Toast", True) + record("Milk", 0, "Churn", 0, "Butter", True) +
            record("Sugar", 0, "Water", 0, "Dough", True))
# Where the desktop program's Use Item heading is, from its window's top left corner.
USE_ITEM_HEADING = (150, 28)


class Tmux:
    """One tmux server of the test's own, with the program in its only pane."""

    def __init__(self, folder, command, width, height):
        self.sockets = tempfile.mkdtemp(prefix="quillax-term-tmux-")
        self.socket = os.path.join(self.sockets, "socket")
        # A pane of a known type, whatever terminal the test runs in; tmux reports the mouse. The
        # program keeps its settings beside the socket, never in the user's home folder.
        env = dict(os.environ, TERM="xterm-256color", LANG="C.UTF-8", LC_ALL="C.UTF-8",
                   XDG_CONFIG_HOME=self.sockets)
        subprocess.run(["tmux", "-S", self.socket, "-f", "/dev/null", "new-session", "-d", "-x", str(width), "-y",
                        str(height), "-c", folder, command], check=True, env=env)

    def run(self, *arguments):
        return subprocess.run(["tmux", "-S", self.socket, *arguments], check=True, capture_output=True,
                              text=True).stdout

    def keys(self, *names):
        self.run("send-keys", *names)

    def type(self, text):
        self.run("send-keys", "-l", text)

    def screen(self):
        return self.run("capture-pane", "-p")

    def lines(self):
        return self.screen().split("\n")

    def wait_for(self, pattern, what=None):
        deadline = time.monotonic() + TIMEOUT
        while time.monotonic() < deadline:
            screen = self.screen()
            if re.search(pattern, screen, re.MULTILINE):
                return screen
            time.sleep(0.05)
        raise AssertionError(f"{what or pattern} did not show; the screen is:\n{self.screen()}")

    def click(self, line, column):
        """A press and release of the left button, as xterm's mouse protocol reports it."""
        for button in (0, 3):
            report = bytes([0x1B, ord("["), ord("M"), 32 + button, 33 + column, 33 + line])
            self.run("send-keys", "-H", *(f"{byte:02x}" for byte in report))

    def pane_pid(self):
        return int(self.run("display-message", "-p", "#{pane_pid}").strip())

    def close(self):
        subprocess.run(["tmux", "-S", self.socket, "kill-server"], capture_output=True)
        shutil.rmtree(self.sockets, ignore_errors=True)


def desktop_session(program, folder):
    """The same keys in the desktop program; returns the bytes it saved."""
    recipes = os.path.join(folder, "recipes.txt")
    with open(recipes, "wb") as out:
        out.write(ORIGINAL)
    with program_on_display(program, folder) as (desktop, editor):
        main_window = open_insert_and_edit(desktop, "recipes", ("Tab", "Tab", "Tab", "space", "Tab", "Return"))
        where = desktop.geometry(main_window)
        desktop.click_at(where["X"] + USE_ITEM_HEADING[0], where["Y"] + USE_ITEM_HEADING[1])
        desktop.focus(main_window)
        desktop.keys("ctrl+s")
        desktop.wait_for_window(r"^Quillax - \[recipes\.txt\]$")
        close_with_exit_code_zero(desktop, main_window, editor)
        with open(recipes, "rb") as saved:
            return saved.read()


def terminal_session(program, folder):
    """The session in quillax-term; returns the bytes Save As wrote."""
    recipes = os.path.join(folder, "recipes.txt")
    with open(recipes, "wb") as out:
        out.write(ORIGINAL)
    exit_file = os.path.join(folder, "exit-status")
    tmux = Tmux(folder, f"'{program}'; echo $? > '{exit_file}'", 100, 30)
    try:
        tmux.wait_for(r"^ +Quillax +\[x\]$", "the caption line")
        tmux.keys("C-o")
        tmux.wait_for(r"Look in: ", "the open dialog")
        tmux.type("recipes")
        tmux.keys("Enter")
        tmux.wait_for(r"Quillax - \[recipes\.txt\]")

        tmux.keys("IC")
        tmux.wait_for(r"Quillax - \[recipes\.txt \(changed\)\]")
        tmux.click(20, 50)  # below the rows: the list takes the keyboard
        tmux.keys("End", "C-e")
        tmux.wait_for(r"Edit Row", "the Edit Row dialog")
        tmux.type("Sugar")
        tmux.keys("Tab", "Tab", "Tab", "Space", "Tab", "Enter")
        screen = tmux.wait_for(r"^3 +Sugar", "the edited row")
        if "Edit Row" in screen:
            raise AssertionError(f"Edit Row is still open:\n{screen}")

        heading = tmux.lines()[1]
        tmux.click(1, heading.index("Use Item"))
        tmux.wait_for(r"Use Item \u25b2", "the sort arrow")
        rows = [line.split()[1] for line in tmux.lines()[2:5]]
        if rows != ["Bread", "Milk", "Sugar"]:
            raise AssertionError(f"the rows are not sorted by Use Item: {rows}")

        tmux.keys("Home", "C-r")
        tmux.wait_for(r"Use Bread on Butter to produce Toast", "the recipe's steps")
        tmux.keys("Enter")
        tmux.keys("M-f")
        tmux.wait_for(r"Save As\.\.\.", "the File menu")
        tmux.keys("a")
        tmux.wait_for(r"Save As .*\n(.*\n)*.*Look in: ", "the Save As dialog")
        tmux.type("copy.txt")
        tmux.keys("Enter")
        tmux.wait_for(r"Quillax - \[copy\.txt\]")

        tmux.keys("DC")
        tmux.wait_for(r"Quillax - \[copy\.txt \(changed\)\]")
        tmux.keys("M-f", "x")
        tmux.wait_for(r"Save changes to copy\.txt\?", "the question")
        tmux.keys("n")
        deadline = time.monotonic() + TIMEOUT
        while not os.path.exists(exit_file) and time.monotonic() < deadline:
            time.sleep(0.05)
    finally:
        tmux.close()
    with open(exit_file) as status:
        if status.read().strip() != "0":
            raise AssertionError("quillax-term did not end with 0")
    with open(recipes, "rb") as opened:
        if opened.read() != ORIGINAL:
            raise AssertionError("the file opened was changed")
    with open(os.path.join(folder, "copy.txt"), "rb") as saved:
        return saved.read()


def check_small_terminal(program, folder):
    recipes = os.path.join(folder, "recipes.txt")
    with open(recipes, "wb") as out:
        out.write(ORIGINAL)
    tmux = Tmux(folder, f"'{program}' recipes.txt", 100, 30)
    try:
        tmux.wait_for(r"Quillax - \[recipes\.txt\]", "the caption line")
        # The program follows the terminal's new size.
        tmux.run("resize-window", "-x", "80", "-y", "24")
        screen = tmux.wait_for(r"\A(.*\n){23} *Quillax - \[recipes\.txt\] *\[x\]", "the caption line at 80 x 24")
        lines = screen.split("\n")
        expected_headings = ["Recipe #", "Use Item", "Use Index", "On Item", "On Index", "To Produce", "Sellable?"]
        positions = [lines[1].find(heading) for heading in expected_headings]
        if -1 in positions or positions != sorted(positions):
            raise AssertionError(f"the headings are not all whole at 80 x 24:\n{screen}")
        for line, cells in ((lines[2], ["1", "Milk", "Churn", "Butter", "True"]),
                            (lines[3], ["2", "Bread", "Butter", "1", "Toast", "True"])):
            if line.split() != cells:
                raise AssertionError(f"a row is cut at 80 x 24: {line!r}\n{screen}")
        if not re.fullmatch(r" *Quillax - \[recipes\.txt\] *\[x\]", lines[23]):
            raise AssertionError(f"the caption is not on the last line:\n{screen}")
        # A double-click on the blank that ends the Use Item heading fits the column to its names.
        divider = lines[1].index("Use Index") - 1
        tmux.click(1, divider)
        tmux.click(1, divider)
        tmux.wait_for(r"Use Item {1,3}Use Index", "the Use Item column fitted")
        # Ctrl with an arrow moves the focus alone and Ctrl+Space adds its row: Delete takes both.
        tmux.keys("Down", "C-Down", "C-Space", "DC")
        screen = tmux.wait_for(r"\(changed\)", "the rows deleted")
        if any(line.strip() for line in screen.split("\n")[2:23]):
            raise AssertionError(f"not both rows were deleted:\n{screen}")
    finally:
        tmux.close()


def check_plain_terminal(program, folder):
    """Under the C locale on a terminal without colours a name that is not ASCII shows as "?", it is
    copied and pasted in Edit Row with its own bytes, and a save writes them."""
    recipes = os.path.join(folder, "recipes.txt")
    original = record("Crxme", 0, "Churn", 0, "Butter", False).replace(b"Crxme", b"Cr\xe8me")  # 1252 e grave
    with open(recipes, "wb") as out:
        out.write(original)
    tmux = Tmux(folder, f"env TERM=vt100 LANG=C LC_ALL=C '{program}' recipes.txt", 80, 24)
    try:
        tmux.wait_for(r"^1 +Cr\?me +Churn +Butter +False", "the name with its accent shown as ?")
        tmux.keys("Down", "C-e")
        tmux.wait_for(r"Use Item: Cr\?me", "Edit Row")
        # The Use Item opens selected: Ctrl+C copies it and Ctrl+V puts it in place of the On Item.
        tmux.keys("C-c", "Tab", "C-v")
        tmux.wait_for(r"On Item: Cr\?me", "the pasted name")
        tmux.keys("Enter")
        tmux.wait_for(r"\(changed\)")
        tmux.keys("C-s")
        tmux.wait_for(r"Quillax - \[recipes\.txt\] +\[x\]$")
    finally:
        tmux.close()
    pasted = original.replace(b"Churn" + b" " * 39, b"Cr\xe8me" + b" " * 39)
    with open(recipes, "rb") as saved:
        if saved.read() != pasted:
            raise AssertionError("a save under the C locale did not keep the name's bytes")


def check_signals(program, folder):
    """SIGHUP with unsaved changes writes nothing; SIGTERM leaves the terminal as it found it."""
    recipes = os.path.join(folder, "recipes.txt")
    with open(recipes, "wb") as out:
        out.write(ORIGINAL)
    tmux = Tmux(folder, f"'{program}' recipes.txt", 100, 30)
    try:
        tmux.wait_for(r"Quillax - \[recipes\.txt\]")
        tmux.keys("IC")
        tmux.wait_for(r"\(changed\)")
        pid = tmux.pane_pid()
        os.kill(pid, 1)
        deadline = time.monotonic() + TIMEOUT
        while time.monotonic() < deadline and os.path.exists(f"/proc/{pid}") and \
                open(f"/proc/{pid}/stat").read().split()[2] != "Z":
            time.sleep(0.05)
    finally:
        tmux.close()
    with open(recipes, "rb") as kept:
        if kept.read() != ORIGINAL:
            raise AssertionError("SIGHUP changed the file")
    if sorted(os.listdir(folder)) != ["recipes.txt"]:
        raise AssertionError(f"SIGHUP left files behind: {os.listdir(folder)}")

    # SIGTERM, and a crash, give the terminal back in the mode it was found in; each ends the
    # program as the signal does. No core file is written.
    for signal, what in ((15, "SIGTERM"), (11, "a crash (SIGSEGV)")):
        report = os.path.join(folder, "after")
        tmux = Tmux(folder, f"ulimit -c 0; '{program}' recipes.txt; echo $? > '{report}'; stty -a >> '{report}'; "
                    "sleep 60", 100, 30)
        try:
            tmux.wait_for(r"Quillax - \[recipes\.txt\]")
            shell = tmux.pane_pid()
            editor = int(subprocess.run(["pgrep", "-P", str(shell)], capture_output=True, text=True,
                                        check=True).stdout.split()[0])
            os.kill(editor, signal)
            deadline = time.monotonic() + TIMEOUT
            while time.monotonic() < deadline and not (os.path.exists(report) and "speed" in open(report).read()):
                time.sleep(0.05)
            with open(report) as after:
                status, settings = after.read().split("\n", 1)
            if status != str(128 + signal):
                raise AssertionError(f"after {what} the exit status is {status}, not {128 + signal}")
            for setting in ("icanon", "echo", "isig", "icrnl"):
                if not re.search(rf"(?<![-\w]){setting}\b", settings):
                    raise AssertionError(f"after {what} the terminal lacks {setting}:\n{settings}")
        finally:
            tmux.close()
        os.remove(report)


def check_command_lines(program):
    ran = subprocess.run([program], stdin=subprocess.DEVNULL, capture_output=True, text=True, timeout=TIMEOUT)
    if ran.returncode != 1 or ran.stdout or \
            ran.stderr != "quillax-term: standard input and output must be a terminal\n":
        raise AssertionError(f"without a terminal: {ran.returncode} {ran.stdout!r} {ran.stderr!r}")
    for option, start in (("--help", "Usage: quillax-term [OPTION]... [FILE]\n"), ("--version", "quillax-term ")):
        ran = subprocess.run([program, option], stdin=subprocess.DEVNULL, capture_output=True, text=True,
                             timeout=TIMEOUT)
        if ran.returncode != 0 or not ran.stdout.startswith(start):
            raise AssertionError(f"{option}: {ran.returncode} {ran.stdout!r}")


def main():
    if len(sys.argv) not in (2, 3):
        raise SystemExit(__doc__)
    if not shutil.which("tmux"):
        raise SystemExit("tmux is missing; scripts/setup installs it")
    program = os.path.abspath(sys.argv[1])
    check_command_lines(program)
    folders = [tempfile.mkdtemp(prefix="quillax-term-e2e-") for _ in range(4)]
    try:
        saved = terminal_session(program, folders[0])
        if saved != EXPECTED:
            raise AssertionError(f"quillax-term saved\n{saved!r}\nnot\n{EXPECTED!r}")
        if len(sys.argv) == 3:
            desktop = desktop_session(os.path.abspath(sys.argv[2]), tempfile.mkdtemp(prefix="quillax-term-e2e-"))
            if desktop != saved:
                raise AssertionError(f"the desktop program saved\n{desktop!r}\nquillax-term\n{saved!r}")
        check_small_terminal(program, folders[1])
        check_plain_terminal(program, folders[2])
        check_signals(program, folders[3])
    finally:
        for folder in folders:
            shutil.rmtree(folder, ignore_errors=True)
    print("quillax-term: open, insert, edit, sort, Show Recipe, Save As and Exit as in the desktop program; "
          "whole at 80 x 24; plain under the C locale; signals leave the file and the terminal as they were")


if __name__ == "__main__":
    main()
