#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Input latency in the real window, from the key to the pixels. Each program runs on an Xvfb
display of its own with the same 1024-recipe file, its window placed at 0,0 in the size under
test; a damage probe sends keys and clicks through XTest and times the window's first damage, and
its last damage before the window has been quiet for the quiet period. The programs take turns
sample by sample, so the machine's load falls on all of them alike.

For every action the table gives the median and 99th percentile of both times, the number of
samples and the ratio of the medians to the reference program's (the bare Qt table), where the
reference has the action; then each program's resident memory once all actions have run. With
--timeline, one more sample of every action follows, with each damage of the window: its time and
the part of the window it covers, so that what is drawn, and when, can be told apart.

Usage: run_latency.py --probe PROBE [--samples N] [--quiet MS] [--sizes 955x1040,1920x1080@2]
                      [--actions Down,End,...] [--timeline] NAME=PROGRAM ... [bare=BARE_TABLE]
A program named "bare" is the reference; any number of others (such as an older build, to compare
before and after a change) are measured beside it."""

import argparse
import contextlib
import os
import random
import shutil
import statistics
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "startup"))
from run_startup import start_display  # noqa: E402

RECORDS = 1024
REFERENCE = "bare"
SCREEN = "2400x1600x24"
PARKED_POINTER = (2300, 1500)  # off every window, so that no row or heading is hovered

WORDS = ["Flour", "Water", "Dough", "Oven", "Bread", "Milk", "Churn", "Butter", "Toast", "Apple", "Knife",
         "Slices", "Pie", "Grapes", "Press", "Juice", "Cream", "Whisk", "Sugar", "Honey", "Salt", "Pepper",
         "Cheese", "Ham", "Egg", "Pan", "Pot", "Stove", "Mill", "Wheat", "Barley", "Malt", "Yeast", "Barrel"]


def recipe_file(path):
    """A full file whose names have everyday lengths and whose inputs mostly link to earlier rows."""
    chooser = random.Random(23)
    products = []
    with open(path, "wb") as file:
        for row in range(RECORDS):
            product = f"{chooser.choice(WORDS)} {chooser.choice(WORDS)} {row + 1}"
            use = chooser.choice(products) if products and chooser.random() < 0.7 else chooser.choice(WORDS)
            on = chooser.choice(products) if products and chooser.random() < 0.4 else chooser.choice(WORDS)
            use_index = products.index(use) + 1 if use in products else 0
            on_index = products.index(on) + 1 if on in products else 0
            sellable = "T" if chooser.random() < 0.5 else "F"
            line = f"{use:<44}{use_index:<4}{on:<44}{on_index:<4}{product:<44}{sellable}*\r\n"
            file.write(line.encode("ascii"))
            products.append(product)


class Subject:
    """One program on its own display, with its probe."""

    def __init__(self, name, program, recipes, size, scale, quiet, probe, stack):
        self.name = name
        self.width, self.height = size
        self.scale = scale
        home = stack.enter_context(tempfile.TemporaryDirectory(prefix="quillax-latency-"))
        env = {key: value for key, value in os.environ.items()
               if key not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        server = start_display(env, SCREEN)
        stack.callback(self.stop, server)
        env.update(HOME=home, XDG_RUNTIME_DIR=home, XDG_CONFIG_HOME=home, QT_QPA_PLATFORM="xcb",
                   QT_SCALE_FACTOR=str(scale))
        self.env = env
        self.program = subprocess.Popen([program, recipes], env=env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        stack.callback(self.stop, self.program)
        self.probe = subprocess.Popen([probe, str(quiet)], env=env, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                      text=True)
        stack.callback(self.stop, self.probe)
        self.ask(f"window {self.program.pid} {self.width} {self.height}")
        self.ask(f"pointer {PARKED_POINTER[0]} {PARKED_POINTER[1]}")
        # The heading row ends where the white of the list's rows begins, right of the columns
        # and left of the scroll bar.
        list_top = int(self.ask(f"white-from {self.width - 40 * scale}"))
        if list_top <= 0:
            raise SystemExit(f"{name}: the list's rows were not found in the window")
        self.heading = (100 * scale, list_top - 6 * scale)

    def memory(self):
        """The program's resident memory and its peak, in kB."""
        with open(f"/proc/{self.program.pid}/status") as status:
            fields = dict(line.split(":", 1) for line in status)
        return int(fields["VmRSS"].split()[0]), int(fields["VmHWM"].split()[0])

    @staticmethod
    def stop(process):
        if process.poll() is None:
            process.terminate()
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()

    def ask(self, command):
        self.probe.stdin.write(command + "\n")
        self.probe.stdin.flush()
        answer = self.probe.stdout.readline().strip()
        if not answer or answer.startswith("error"):
            picture = os.path.abspath(f"latency-failure-{self.name}.png")
            subprocess.run(["import", "-window", "root", picture], env=self.env, check=False,
                           stderr=subprocess.DEVNULL)
            raise SystemExit(f"{self.name}: {command!r} failed: {answer or 'the probe ended'}; "
                             f"the screen is in {picture}")
        return answer

    def command(self, step):
        return step.replace("HEADING", f"{self.heading[0]} {self.heading[1]}")


# Each action runs its set-up once, then its cycle of steps again and again. A step whose label is
# not None is a measured one and gives a sample of that label. Programs that lack one of the
# commands (the bare table has no undo, no dialogs, no re-index) skip the action.
ACTIONS = [
    ("line", ["key Home"], [("Down", "measure-key Down"), ("Up", "measure-key Up")], {"bare"}),
    ("page", ["key Home"], [("PageDown", "measure-key Page_Down"), ("PageUp", "measure-key Page_Up")], {"bare"}),
    ("ends", ["key Home"], [("End", "measure-key End"), ("Home", "measure-key Home")], {"bare"}),
    ("heading", ["pointer HEADING"], [("heading click", "measure-click HEADING")], {"bare"}),
    # A deleted row leaves no selection behind, and an insert goes before the selected row.
    ("rows", ["key Home"], [("Delete", "measure-key Delete"), (None, "key Down"), (None, "key Up"),
                            ("Insert", "measure-key Insert")], {"bare"}),
    # The list comes back from an undo without a selection: Down and Up select the first row again.
    # Undo is timed from its menu, where closing the menu is drawn too, and from its key.
    ("undo", ["key Home"], [(None, "key Delete"), (None, "key-opens alt+e"), ("Undo", "measure-key u"),
                            (None, "key Down"), (None, "key Up")], set()),
    ("undo key", ["key Home"], [(None, "key Delete"), ("Undo (Ctrl+Z)", "measure-key ctrl+z"), (None, "key Down"),
                                (None, "key Up")], set()),
    ("edit", ["key Home"], [(None, "key-opens ctrl+e"), ("Edit Row OK", "measure-key Return"), (None, "focus")], set()),
    # Up wraps round to the Tools menu's last item, Re-Index Recipes, which has no key of its own.
    ("reindex", [], [(None, "key-opens alt+t"), (None, "key Up 20"), ("Re-Index", "measure-key Return"),
                     (None, "focus")], set()),
]


def percentile(values, fraction):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, max(0, int(round(fraction * len(ordered) + 0.5)) - 1))]


def measure(subjects, samples, wanted, timeline):
    figures = {}  # (label, name) -> [(first, last)]
    missed = {}
    timelines = {}  # (label, name) -> the probe's timeline of one sample
    for action, setup, cycle, others in ACTIONS:
        labels = [label for label, _ in cycle if label]
        if wanted and not any(label in wanted for label in labels):
            continue
        taking = [s for s in subjects if s.name != REFERENCE or REFERENCE in others]
        for subject in taking:
            for step in setup:
                subject.ask(subject.command(step))
        counts = {label: 0 for label in labels}
        while min(counts.values()) < samples:
            for label, step in cycle:
                for subject in taking:
                    answer = subject.ask(subject.command(step))
                    if not label:
                        continue
                    if answer == "none":
                        missed[(label, subject.name)] = missed.get((label, subject.name), 0) + 1
                    else:
                        first, last = (float(x) for x in answer.split())
                        figures.setdefault((label, subject.name), []).append((first, last))
                if label:
                    counts[label] += 1
        if timeline:
            for label, step in cycle:
                for subject in taking:
                    answer = subject.ask(subject.command(step.replace("measure-", "timeline-")))
                    if label:
                        timelines[(label, subject.name)] = answer
        for subject in taking:
            subject.ask(f"pointer {PARKED_POINTER[0]} {PARKED_POINTER[1]}")
    return figures, missed, timelines


def report(figures, missed, names, title):
    print(f"\n{title}", flush=True)
    print(f"{'action':<14}{'program':<12}{'first median':>13}{'p99':>8}{'last median':>13}{'p99':>8}"
          f"{'samples':>9}{'ratio first':>13}{'last':>7}")
    labels = list(dict.fromkeys(label for label, _ in figures))
    for label in labels:
        reference = figures.get((label, REFERENCE))
        for name in names:
            values = figures.get((label, name))
            if not values:
                continue
            first = [f for f, _ in values]
            last = [l for _, l in values]
            ratio = ""
            if reference and name != REFERENCE:
                ratio = (f"{statistics.median(first) / statistics.median([f for f, _ in reference]):>13.2f}"
                         f"{statistics.median(last) / statistics.median([l for _, l in reference]):>7.2f}")
            lost = missed.get((label, name), 0)
            print(f"{label:<14}{name:<12}{statistics.median(first):>13.2f}{percentile(first, 0.99):>8.2f}"
                  f"{statistics.median(last):>13.2f}{percentile(last, 0.99):>8.2f}{len(values):>9}{ratio}"
                  + (f"   ({lost} drew nothing)" if lost else ""), flush=True)


def report_timelines(timelines):
    print("\none more sample: every damage, in ms from the input, and the part of the window it covers")
    for (label, name), timeline in timelines.items():
        print(f"{label:<14}{name:<12}{timeline}", flush=True)


def report_memory(memory):
    """Resident memory after every action has run its samples, and its peak, with the ratio to the
    reference program's."""
    reference = memory.get(REFERENCE)
    print(f"{'memory':<14}{'program':<12}{'resident MB':>13}{'peak MB':>9}{'ratio':>8}")
    for name, (resident, peak) in memory.items():
        ratio = f"{resident / reference[0]:>8.2f}" if reference and name != REFERENCE else ""
        print(f"{'':<14}{name:<12}{resident / 1024:>13.1f}{peak / 1024:>9.1f}{ratio}", flush=True)


def parse_size(text):
    size, _, scale = text.partition("@")
    width, height = (int(x) for x in size.split("x"))
    return (width, height), int(scale or 1)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--probe", required=True)
    parser.add_argument("--samples", type=int, default=200)
    parser.add_argument("--quiet", type=int, default=50, help="milliseconds without damage that end an input")
    parser.add_argument("--sizes", default="955x1040,1920x1080,1920x1080@2")
    parser.add_argument("--actions", default="", help="labels to measure, comma-separated; all by default")
    parser.add_argument("--timeline", action="store_true", help="one more sample of each action, with every damage")
    parser.add_argument("programs", nargs="+", help="NAME=PROGRAM")
    options = parser.parse_args()
    if not shutil.which("Xvfb"):
        raise SystemExit("Xvfb is needed (scripts/setup installs it)")
    programs = dict(entry.split("=", 1) for entry in options.programs)
    wanted = {label for label in options.actions.split(",") if label}
    load = os.getloadavg()
    with tempfile.TemporaryDirectory(prefix="quillax-latency-") as work:
        recipes = os.path.join(work, "recipes.txt")
        recipe_file(recipes)
        for text in options.sizes.split(","):
            size, scale = parse_size(text)
            with contextlib.ExitStack() as stack:
                subjects = [Subject(name, program, recipes, size, scale, options.quiet, options.probe, stack)
                            for name, program in programs.items()]
                figures, missed, timelines = measure(subjects, options.samples, wanted, options.timeline)
                memory = {subject.name: subject.memory() for subject in subjects}
            report(figures, missed, list(programs),
                   f"{size[0]} x {size[1]}, scale {scale}, {RECORDS} recipes, times in ms from the input "
                   f"(last: before {options.quiet} ms quiet)")
            report_memory(memory)
            if timelines:
                report_timelines(timelines)
    print(f"\nload average at the start: {load[0]:.1f} {load[1]:.1f} {load[2]:.1f} on {os.cpu_count()} cores; "
          f"at the end: {' '.join(f'{x:.1f}' for x in os.getloadavg())}")


if __name__ == "__main__":
    sys.exit(main())
