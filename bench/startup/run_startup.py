#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Start-up figures, side by side: time from process start to the first painted main window, and
peak memory, for the editor and for a bare Qt window. Each program runs alternately, several
times; the medians are reported with their ratio.

Usage: run_startup.py EDITOR BARE [RUNS]
Runs under Xvfb when it is installed and no display is given, otherwise as the environment says
(QT_QPA_PLATFORM=offscreen works everywhere)."""

import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


def start_display(env, screen="1280x1024x24"):
    if env.get("DISPLAY") or env.get("QT_QPA_PLATFORM") or not shutil.which("Xvfb"):
        return None
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", screen, "-nolisten", "tcp"],
                              pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        env["DISPLAY"] = ":" + pipe.readline().strip()
    return server


def run_once(program, env):
    started = time.monotonic_ns()
    child = subprocess.Popen([program], env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    output = child.stdout.read()
    _, status, usage = os.wait4(child.pid, 0)
    if os.waitstatus_to_exitcode(status) != 0 or not output.strip():
        raise SystemExit(f"{program} did not report its first paint (status {status})")
    painted = int(output.split()[0])
    return (painted - started) / 1e6, usage.ru_maxrss / 1024.0


def main():
    if len(sys.argv) < 3:
        raise SystemExit(__doc__)
    programs = {"quillax": sys.argv[1], "bare Qt window": sys.argv[2]}
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 15
    settings = tempfile.mkdtemp(prefix="quillax-startup-config-")
    env = dict(os.environ, XDG_CONFIG_HOME=settings)  # a first start, as on a fresh account
    server = start_display(env)
    try:
        for program in programs.values():
            run_once(program, env)  # warm the file cache
        figures = {name: [] for name in programs}
        for _ in range(runs):
            for name, program in programs.items():
                figures[name].append(run_once(program, env))
    finally:
        if server:
            server.terminate()
            server.wait()
        shutil.rmtree(settings, ignore_errors=True)

    medians = {name: (statistics.median(t for t, _ in runs_), statistics.median(m for _, m in runs_))
               for name, runs_ in figures.items()}
    where = env.get("QT_QPA_PLATFORM") or ("xcb on " + env.get("DISPLAY", "?"))
    print(f"start-up to first paint and peak memory, median of {runs} runs ({where})")
    print(f"{'program':<16}{'first paint ms':>16}{'peak RSS MiB':>16}")
    for name, (ms, mib) in medians.items():
        print(f"{name:<16}{ms:>16.1f}{mib:>16.1f}")
    ours, bare = medians["quillax"], medians["bare Qt window"]
    print(f"{'ratio':<16}{ours[0] / bare[0]:>16.2f}{ours[1] / bare[1]:>16.2f}   (target: 1.15 or less)")


if __name__ == "__main__":
    main()
