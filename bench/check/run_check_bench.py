#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Whole runs of quillax-check on a 100 MB file of mixed lines, beside `wc -l` on the same file in
the same run: the two run alternately, several times, and the medians are reported with their
ratio, which is to stay within 3. Peak memory is compared with a check of a file a hundredth the
size, since it is to follow one line and the 1024 records, not the file. The files are made in a
folder of their own, which is removed afterwards.

Usage: run_check_bench.py QUILLAX_CHECK [RUNS]
Exits with 1 when a target is missed."""

import os
import random
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

TARGET_BYTES = 100 * 1000 * 1000
RATIO_TARGET = 3.0
# Peak memory may grow by this much from the small file to the large one: allocator noise, not the file.
MEMORY_SLACK_KB = 1024


def record(use, on, product, sellable="F"):
    return (use.ljust(44) + "0   " + on.ljust(44) + "0   " + product.ljust(44) + sellable + "*").encode()


def mixed_block(randomness):
    """About a megabyte of lines as a file kept by hand may hold them: mostly records, with CR LF or
    LF, and one line in ten of another kind."""
    names = ["Flour", "Water", "Dough", "Bread", "Milk", "Churn", "Butter", "Salt", "Ice", "Steam"]
    others = [
        lambda: b"",
        lambda: b"# recipes kept by hand",
        lambda: b" \t ",
        lambda: record("Flour", "Water", "Dough")[:141],
        lambda: record("Flour", "Water", "Dough") + b"x",
        lambda: b"x" * randomness.randint(256, 600),
        lambda: b"y" * 255 + record("Salt", "Water", "Brine"),
        lambda: b"half a record\rand the other half",
        lambda: b"name with a NUL\0byte" + b" " * 130,
        lambda: record("Milk", "Churn", "Cream", sellable="t"),
    ]
    lines = []
    size = 0
    while size < 1000 * 1000:
        if randomness.random() < 0.9:
            line = record(randomness.choice(names), randomness.choice(names), randomness.choice(names),
                          randomness.choice("TF"))
        else:
            line = randomness.choice(others)()
        line += b"\r\n" if randomness.random() < 0.8 else b"\n"
        lines.append(line)
        size += len(line)
    return b"".join(lines)


def write_file(path, block, total_bytes):
    with open(path, "wb") as out:
        written = 0
        while written < total_bytes:
            out.write(block)
            written += len(block)


def run_once(command):
    started = time.monotonic()
    status = subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False).returncode
    elapsed = time.monotonic() - started
    if status not in (0, 1):
        raise SystemExit(f"{command[0]} failed with status {status}")
    return elapsed


def peak_memory_kb(command, folder):
    """Through GNU time, which starts the program from a process of its own: a child of this one
    would count this interpreter's memory as its own until it runs the program."""
    report = os.path.join(folder, "peak-memory")
    run_once(["/usr/bin/time", "-f", "%M", "-o", report, *command])
    with open(report) as numbers:
        return int(numbers.read().split()[-1])


def main():
    if len(sys.argv) < 2:
        raise SystemExit(__doc__)
    check = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 11
    folder = tempfile.mkdtemp(prefix="quillax-check-bench-")
    try:
        block = mixed_block(random.Random(13))
        large = os.path.join(folder, "mixed-100MB.txt")
        small = os.path.join(folder, "mixed-1MB.txt")
        write_file(large, block, TARGET_BYTES)
        write_file(small, block, TARGET_BYTES // 100)
        commands = {"wc -l": ["wc", "-l", large], "quillax-check": [check, large]}
        for command in commands.values():
            run_once(command)  # warm the file cache
        times = {name: [] for name in commands}
        for _ in range(runs):
            for name, command in commands.items():
                times[name].append(run_once(command))
        json_time = statistics.median(run_once([check, "--format=json", large]) for _ in range(3))
        small_memory = max(peak_memory_kb([check, small], folder) for _ in range(3))
        large_memory = max(peak_memory_kb([check, large], folder) for _ in range(3))
        json_memory = peak_memory_kb([check, "--format=json", large], folder)
    finally:
        shutil.rmtree(folder)

    wc_time = statistics.median(times["wc -l"])
    check_time = statistics.median(times["quillax-check"])
    ratio = check_time / wc_time
    megabytes = TARGET_BYTES / 1e6
    print(f"file: {megabytes:.0f} MB of mixed lines, {runs} runs each, medians")
    print(f"wc -l:                {wc_time * 1000:8.1f} ms")
    print(f"quillax-check:        {check_time * 1000:8.1f} ms  ({megabytes / check_time:.0f} MB/s)")
    print(f"ratio:                {ratio:8.2f}  (target: at most {RATIO_TARGET:.0f})")
    print(f"quillax-check, JSON:  {json_time * 1000:8.1f} ms")
    print(f"peak memory:          {small_memory} KB on 1 MB, {large_memory} KB on 100 MB, "
          f"{json_memory} KB on 100 MB as JSON")
    missed = ratio > RATIO_TARGET or max(large_memory, json_memory) > small_memory + MEMORY_SLACK_KB
    if missed:
        print("a target is missed")
    return 1 if missed else 0


if __name__ == "__main__":
    sys.exit(main())
