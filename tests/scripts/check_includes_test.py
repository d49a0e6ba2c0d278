#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""scripts/check-includes on a small tree of its own: each case is one file with one include, and
the check must name exactly the forbidden ones and fail for them, and pass a tree without them."""

import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "check-includes")

# (file, include, what the check must say: "ok" or "forbidden")
CASES = [
    ("recipe/a.cpp", "<vector>", "ok"),
    ("recipe/b.cpp", "<unistd.h>", "ok"),
    ("recipe/c.cpp", "<sys/stat.h>", "ok"),
    ("recipe/d.cpp", '"recipe/recipe_table.h"', "ok"),
    ("recipe/file_calls_windows.cpp", "<windows.h>", "ok"),
    ("recipe/e.cpp", "<windows.h>", "forbidden"),
    ("recipe/f.cpp", '"platform/win32.h"', "forbidden"),
    ("recipe/g.cpp", "<QString>", "forbidden"),
    ("recipe/h.cpp", '"recipe/files/file_replace.h"', "ok"),
    ("recipe/files/a.cpp", '"recipe/files/file_calls.h"', "ok"),
    ("recipe/files/b.cpp", "<fcntl.h>", "ok"),
    ("recipe/files/c_windows.cpp", "<io.h>", "ok"),
    ("recipe/files/d.cpp", '"recipe/recipe_table.h"', "forbidden"),
    ("recipe/files/e.cpp", "<windows.h>", "forbidden"),
    ("platform/core/a.cpp", '"platform/driver.h"', "ok"),
    ("platform/core/b.cpp", '"platform/core/listview/listview.h"', "ok"),
    ("platform/core/c.cpp", '"platform/headless/session.h"', "forbidden"),
    ("platform/core/d.cpp", "<QWidget>", "forbidden"),
    ("platform/core/e.cpp", '"ui/win_main.h"', "forbidden"),
    ("platform/headless/a.cpp", '"platform/driver.h"', "ok"),
    ("platform/headless/b.cpp", '"platform/core/window.h"', "forbidden"),
    ("platform/qt/a.cpp", "<QWidget>", "ok"),
    ("platform/qt/b.cpp", '"platform/program.h"', "ok"),
    ("platform/qt/c.cpp", '"platform/core/window.h"', "forbidden"),
    ("platform/qt/d.cpp", '"platform/resource.h"', "forbidden"),
    ("platform/qt/e.cpp", '"platform/headless/session.h"', "forbidden"),
    ("platform/terminal/a.cpp", "<curses.h>", "ok"),
    ("platform/terminal/b.cpp", '"platform/command_line.h"', "ok"),
    ("platform/terminal/c.cpp", '"platform/core/window.h"', "forbidden"),
    ("platform/terminal/d.cpp", "<QWidget>", "forbidden"),
    ("platform/terminal/e.cpp", '"platform/qt/ansi_text.h"', "forbidden"),
    ("platform/win32.h", "<windows.h>", "ok"),
    ("platform/driver.h", "<windows.h>", "forbidden"),
    ("ui/a.cpp", '"recipe/recipe_table.h"', "ok"),
    ("ui/b.cpp", '"resources/resource_ids.h"', "ok"),
    ("ui/c.cpp", '"resources/resource_parts.h"', "forbidden"),
    ("ui/d.cpp", '"platform/core/window.h"', "forbidden"),
    ("ui/e.cpp", '"platform/headless/session.h"', "forbidden"),
    ("ui/f.cpp", "<unistd.h>", "forbidden"),
    ("resources/a.cpp", '"platform/resource.h"', "ok"),
    ("resources/b.cpp", '"ui/win_main.h"', "forbidden"),
    ("check/a.cpp", '"recipe/line_splitter.h"', "ok"),
    ("check/b.cpp", '"platform/win32.h"', "forbidden"),
]


def run_check(root):
    return subprocess.run([sys.executable, SCRIPT, root], capture_output=True, text=True)


def write_tree(root, cases):
    for path, include, _ in cases:
        os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
        with open(os.path.join(root, path), "w") as source:
            source.write(f"// one include\n#include {include}\n")


class CheckIncludesTest(unittest.TestCase):
    def test_each_include_is_judged_by_its_layer(self):
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, CASES)
            result = run_check(root)
        lines = result.stdout.splitlines()
        for path, include, expected in CASES:
            with self.subTest(path=path, include=include):
                forbidden = any(line.startswith(f"{path}:2: ") for line in lines)
                self.assertEqual(forbidden, expected == "forbidden", result.stdout)
        self.assertEqual(result.returncode, 1)

    def test_a_tree_without_forbidden_includes_passes(self):
        allowed = [case for case in CASES if case[2] != "forbidden"]
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, allowed)
            result = run_check(root)
        self.assertEqual(result.returncode, 0, result.stdout)
        self.assertIn("0 forbidden includes", result.stdout)


if __name__ == "__main__":
    unittest.main()
