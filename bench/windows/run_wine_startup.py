#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Start-up under Wine, side by side: time from process start to the first paint of the editor's
recipe list, and of a bare Win32 window. Each program runs alternately, several times; the Wine
server started by the first run serves the next ones, which follow at once. The medians are reported
with their ratio.

Usage: run_wine_startup.py WINE_RUN PREFIX QUILLAX_EXE BARE_EXE [RUNS]
Runs under Xvfb when it is installed and no display is given."""

import os
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "startup"))
from run_startup import start_display  # noqa: E402


def run_once(command, env):
    started = time.time_ns()
    child = subprocess.run(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, timeout=60)
    if child.returncode != 0 or not child.stdout.strip():
        raise SystemExit(f"{command[-1]} did not report its first paint (exit code {child.returncode})")
    return (int(child.stdout.split()[0]) - started) / 1e6


def main():
    if len(sys.argv) < 5:
        raise SystemExit(__doc__)
    wine_run, prefix = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    programs = {"quillax.exe": sys.argv[3], "bare window": sys.argv[4]}
    runs = int(sys.argv[5]) if len(sys.argv) > 5 else 15
    env = dict(os.environ)
    server = start_display(env)
    try:
        for program in programs.values():
            run_once([wine_run, prefix, program], env)  # makes the prefix, warms the file cache
        figures = {name: [] for name in programs}
        for _ in range(runs):
            for name, program in programs.items():
                figures[name].append(run_once([wine_run, prefix, program], env))
    finally:
        if server:
            server.terminate()
            server.wait()

    medians = {name: statistics.median(times) for name, times in figures.items()}
    print(f"start-up under Wine to first paint, median of {runs} runs (X on {env.get('DISPLAY', '?')})")
    for name, ms in medians.items():
        print(f"{name:<16}{ms:>10.1f} ms")
    print(f"{'ratio':<16}{medians['quillax.exe'] / medians['bare window']:>10.2f}")


if __name__ == "__main__":
    main()
