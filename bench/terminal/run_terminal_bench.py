#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""quillax-term on a pseudo-terminal of 100 x 40 with a file of 1024 rows: the bytes the program
writes to the terminal, and the time from the input to its last byte, for a Down key, a PageDown and
a click on a heading (the sort, both ways in turn). Each action is repeated; the medians are printed.
An answer ends when the program has written nothing for a while, which is not counted.

Usage: run_terminal_bench.py PROGRAM [REPEATS]"""

import curses
import fcntl
import os
import pty
import select
import shutil
import statistics
import struct
import sys
import tempfile
import termios
import time

COLUMNS, LINES = 100, 40
QUIET = 0.15  # seconds without output that end an answer
TERM = "xterm-256color"


def record(number):
    names = [f"Item {number:04d}", f"Base {number % 97:04d}", f"Product {number:04d}"]
    return f"{names[0]:<44}0   {names[1]:<44}0   {names[2]:<44}T*\r\n".encode()


def click(line, column):
    """A press and a release of the left button, each as the terminal writes it, in the mouse
    protocol the terminal type names."""
    if curses.tigetstr("kmous") == b"\x1b[<":
        return [f"\x1b[<0;{column + 1};{line + 1}{end}".encode() for end in "Mm"]
    return [bytes([0x1B, ord("["), ord("M"), 32 + button, 33 + column, 33 + line]) for button in (0, 3)]


def answer(fd):
    """Reads until the program is quiet; returns the bytes and the time to the last one."""
    started = time.monotonic()
    last = started
    total = 0
    while True:
        ready, _, _ = select.select([fd], [], [], QUIET)
        if not ready:
            return total, last - started
        chunk = os.read(fd, 65536)
        if not chunk:
            return total, last - started
        total += len(chunk)
        last = time.monotonic()


def main():
    if len(sys.argv) not in (2, 3):
        raise SystemExit(__doc__)
    program = os.path.abspath(sys.argv[1])
    # The keys as this terminal type sends them while the program has its keypad on.
    curses.setupterm(TERM, sys.stdout.fileno() if sys.stdout.isatty() else os.open(os.devnull, os.O_WRONLY))
    keys = {"Down": [curses.tigetstr("kcud1")], "PageDown": [curses.tigetstr("knp")]}
    repeats = int(sys.argv[2]) if len(sys.argv) == 3 else 15
    folder = tempfile.mkdtemp(prefix="quillax-term-bench-")
    recipes = os.path.join(folder, "recipes.txt")
    with open(recipes, "wb") as out:
        out.write(b"".join(record(number) for number in range(1, 1025)))
    pid, fd = pty.fork()
    if pid == 0:
        os.chdir(folder)
        # The program's settings stay in the run's folder, not in the user's home.
        os.environ.update(TERM=TERM, LANG="C.UTF-8", LC_ALL="C.UTF-8", XDG_CONFIG_HOME=folder)
        os.execv(program, [program, "recipes.txt"])
    try:
        fcntl.ioctl(fd, termios.TIOCSWINSZ, struct.pack("HHHH", LINES, COLUMNS, 0, 0))
        os.kill(pid, 28)  # SIGWINCH: the size is set after the program may have read it
        first, _ = answer(fd)
        print(f"first screen: {first} bytes")
        results = {}
        for name, data in (("Down", keys["Down"]), ("PageDown", keys["PageDown"]),
                           ("heading click", click(1, 12))):
            counts, times = [], []
            for _ in range(repeats):
                for part in data:
                    os.write(fd, part)
                sent, took = answer(fd)
                counts.append(sent)
                times.append(took)
            results[name] = (statistics.median(counts), statistics.median(times) * 1000)
        for name, (sent, took) in results.items():
            print(f"{name:>14}: {sent:8.0f} bytes  {took:7.2f} ms  (median of {repeats})")
    finally:
        os.kill(pid, 15)
        os.waitpid(pid, 0)
        os.close(fd)
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
