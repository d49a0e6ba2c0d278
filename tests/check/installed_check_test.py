#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The installed quillax-check as a user runs it: installed with cmake --install into a folder of
its own, run on a file with a finding of every kind in both formats, and on clean, missing and
wrongly named files for its exit statuses. Usage: installed_check_test.py CMAKE BUILD_DIR

The program's folder and the packaging folder are installed one by one: an install of the whole
build tree writes its list of installed files into the tree, which a user without root may not
write to."""

import json
import os
import re
import subprocess
import sys
import tempfile
import time

KINDS = {"blank", "length", "nul", "lone-cr", "no-line-end", "after-end-mark", "byte-order-mark",
         "long-line", "over-limit", "link", "not-a-number", "sellable", "end-mark",
         "duplicate-product", "cycle"}


def record(use, on, product, use_link="0", on_link="0", sellable="F", end="*"):
    return (use.ljust(44) + use_link.ljust(4) + on.ljust(44) + on_link.ljust(4) + product.ljust(44)
            + sellable + end).encode()


def every_kind():
    lines = [
        b"\xef\xbb\xbf" + record("Flour", "Water", "Dough"),       # 1 byte-order-mark
        record("Flour", "Water", "Dough"),                          # 2 row 1
        record("Dough", "Oven", "Bread", use_link="2"),             # 3 link: Dough is row 1
        b"",                                                        # 4 blank
        b"too short",                                               # 5 length
        b"nul\0byte",                                               # 6 nul
        b"lone\rcr",                                                # 7 lone-cr
        b"x" * 300,                                                 # 8 long-line
        record("Milk", "Churn", "Butter", use_link="ab"),           # 9 not-a-number
        record("Milk", "Churn", "Cream", sellable="t"),             # 10 sellable
        record("Milk", "Churn", "Whey", end="#"),                   # 11 end-mark
        record("Wheat", "Mill", "Dough"),                           # 12 duplicate-product
        record("Salt", "Salt", "Salt"),                             # 13 cycle
    ]
    lines += [record("Use %d" % n, "On", "Item %d" % n) for n in range(1, 1025)]  # over-limit
    return b"\r\n".join(lines) + b"\r\nno line end\x1a" + record("After", "The", "Mark") + b"\r\n"


def run(program, *arguments):
    return subprocess.run([program, *arguments], capture_output=True, check=False)


def check(condition, what, result=None):
    if not condition:
        detail = ""
        if result is not None:
            detail = "\nstatus %d\nstdout:\n%s\nstderr:\n%s" % (
                result.returncode, result.stdout.decode(errors="replace")[:4000],
                result.stderr.decode(errors="replace"))
        sys.exit("FAILED: " + what + detail)


CLEAN = record("Flour", "Water", "Dough") + b"\r\n" + record("Dough", "Oven", "Bread", use_link="1") + b"\r\n"
SHORT = b"short\n"
CLEAN_SUMMARY = b": 2 records read, 0 lines skipped, no findings\n"
SHORT_FINDING = b":1: line has 5 bytes; a record has 142 before its line end\n"
SHORT_SUMMARY = b": 0 records read, 1 line skipped, 1 finding (1 length)\n"
HOSTILE = b"a\x1b]0;title\x07\nb.txt"   # sets a terminal's title, and breaks the line
LATIN = b"cr\xe8me.txt"                 # Windows-1252, no UTF-8
REAL = "cr\u00e8me.txt".encode()        # the same name as UTF-8

# name, arguments, standard input, where standard output goes ("pipe", "closed" or "full"),
# expected standard output, expected standard error, expected exit status.
COMMAND_LINE_CASES = [
    ("closed standard output, JSON", ["--format=json", b"clean.txt"], None, "closed", b"",
     b"quillax-check: write error: Bad file descriptor\n", 2),
    ("closed standard output, text", [b"short.txt"], None, "closed", b"",
     b"quillax-check: write error: Bad file descriptor\n", 2),
    ("closed standard output, quiet", ["-q", b"short.txt"], None, "closed", b"", b"", 1),
    ("a full device", [b"short.txt"], None, "full", b"",
     b"quillax-check: write error: No space left on device\n", 2),
    ("a full device, JSON", ["--format=json", b"clean.txt"], None, "full", b"",
     b"quillax-check: write error: No space left on device\n", 2),
    ("control bytes in a name", [HOSTILE], None, "pipe",
     b'"a\\x1B]0;title\\x07\\x0Ab.txt"' + SHORT_FINDING + b'"a\\x1B]0;title\\x07\\x0Ab.txt"' + SHORT_SUMMARY,
     b"", 1),
    ("control bytes in a missing name", [HOSTILE + b".gone"], None, "pipe", b"",
     b'quillax-check: "a\\x1B]0;title\\x07\\x0Ab.txt.gone": No such file or directory\n', 2),
    ("bytes that are no UTF-8 in a name", [LATIN, REAL], None, "pipe",
     b'"cr\\xE8me.txt"' + CLEAN_SUMMARY + REAL + CLEAN_SUMMARY, b"", 0),
    ("names in JSON", ["--format=json", HOSTILE, LATIN, REAL], None, "pipe",
     b'[\n  {\n    "file": "a\\u001b]0;title\\u0007\\u000ab.txt",\n    "records": [],\n    "findings": [\n'
     b'      {"line": 1, "kind": "length", "message": "line has 5 bytes; a record has 142 before its line end"}\n'
     b'    ]\n  },\n  {\n    "file": "cr\\\\xe8me.txt",\n    "records": [\n      {"row": 1, "line": 1},\n'
     b'      {"row": 2, "line": 2}\n    ],\n    "findings": []\n  },\n  {\n    "file": "' + REAL +
     b'",\n    "records": [\n      {"row": 1, "line": 1},\n      {"row": 2, "line": 2}\n    ],\n'
     b'    "findings": []\n  }\n]\n', b"", 1),
    ("standard input from a pipe", ["-"], CLEAN, "pipe", b"-" + CLEAN_SUMMARY, b"", 0),
    ("/dev/stdin from a pipe", ["/dev/stdin"], SHORT, "pipe",
     b"/dev/stdin" + SHORT_FINDING + b"/dev/stdin" + SHORT_SUMMARY, b"", 1),
    ("a file that cannot be read, in JSON", ["--format=json", b"missing.txt", b"clean.txt"], None, "pipe",
     b'[\n  {\n    "file": "missing.txt",\n    "error": "No such file or directory"\n  },\n  {\n'
     b'    "file": "clean.txt",\n    "records": [\n      {"row": 1, "line": 1},\n'
     b'      {"row": 2, "line": 2}\n    ],\n    "findings": []\n  }\n]\n',
     b"quillax-check: missing.txt: No such file or directory\n", 2),
    ("a device", [b"/dev/null"], None, "pipe", b"", b"quillax-check: /dev/null: Not a regular file or FIFO\n", 2),
    ("short options", ["-q", b"short.txt", b"clean.txt"], None, "pipe", b"", b"", 1),
    ("an unknown option, by the program's name alone", ["--frobnicate"], None, "pipe", b"",
     b'quillax-check: unrecognized option "--frobnicate"\nTry \'quillax-check --help\' for more information.\n',
     2),
]


def command_line_cases(program, folder):
    """Runs each case in folder, made with the files the cases name."""
    os.mkdir(folder)
    for name, content in ((b"clean.txt", CLEAN), (b"short.txt", SHORT), (HOSTILE, SHORT), (LATIN, CLEAN),
                          (REAL, CLEAN)):
        with open(os.path.join(os.fsencode(folder), name), "wb") as out:
            out.write(content)
    for name, arguments, given, output, stdout, stderr, status in COMMAND_LINE_CASES:
        targets = {"pipe": subprocess.PIPE, "closed": None, "full": open("/dev/full", "wb")}
        result = subprocess.run([program, *arguments], cwd=folder, input=given,
                                stdin=None if given is not None else subprocess.DEVNULL,
                                stdout=targets[output], stderr=subprocess.PIPE, check=False,
                                pass_fds=(), preexec_fn=(lambda: os.close(1)) if output == "closed" else None)
        if output == "full":
            targets["full"].close()
        result.stdout = result.stdout or b""
        check((result.stdout, result.stderr, result.returncode) == (stdout, stderr, status),
              "%s: expected status %d, stdout %r, stderr %r" % (name, status, stdout, stderr), result)

    # A FIFO is read once a writer comes, as cat reads it.
    fifo = os.path.join(folder, "pipe.txt")
    os.mkfifo(fifo)
    waiting = subprocess.Popen([program, fifo], stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    time.sleep(0.2)
    check(waiting.poll() is None, "a FIFO without a writer waits")
    with open(fifo, "wb") as writer:
        writer.write(CLEAN)
    out, err = waiting.communicate(timeout=30)
    check((out, err, waiting.returncode) == (fifo.encode() + CLEAN_SUMMARY, b"", 0), "a FIFO is read: %r %r" % (out, err))
    os.remove(fifo)


def main():
    cmake, build = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory() as folder:
        prefix = os.path.join(folder, "prefix")
        for part in ("check", "packaging"):
            installed = subprocess.run([cmake, "--install", os.path.join(build, part), "--prefix", prefix],
                                       capture_output=True, check=False)
            check(installed.returncode == 0, "cmake --install of " + part, installed)
        program = os.path.join(prefix, "bin", "quillax-check")
        check(os.access(program, os.X_OK), "quillax-check is installed in bin")
        if os.path.exists(os.path.join(prefix, "bin", "quillax")):
            check(os.path.exists(os.path.join(prefix, "share", "man", "man1", "quillax-check.1.gz")),
                  "the manual page is installed beside the editor's")

        files = os.path.join(folder, "files")
        os.mkdir(files)
        kinds_file = os.path.join(files, "every kind.txt")
        clean_file = os.path.join(files, "clean.txt")
        with open(kinds_file, "wb") as out:
            out.write(every_kind())
        with open(clean_file, "wb") as out:
            out.write(record("Flour", "Water", "Dough") + b"\r\n"
                      + record("Dough", "Oven", "Bread", use_link="1") + b"\n")
        before = {path: (open(path, "rb").read(), os.stat(path).st_mtime_ns)
                  for path in (kinds_file, clean_file)}

        text = run(program, kinds_file)
        check(text.returncode == 1, "findings give status 1", text)
        text_lines = text.stdout.decode().splitlines()
        summary = text_lines.pop()
        check(summary.startswith(kinds_file + ": 1024 records read, "), "the summary line comes last", text)
        for kind in KINDS:
            check(re.search(r"\b\d+ %s\b" % re.escape(kind), summary) is not None,
                  "the summary counts " + kind, text)

        structured = run(program, "--format=json", kinds_file)
        check(structured.returncode == 1, "JSON: findings give status 1", structured)
        document = json.loads(structured.stdout)
        check(len(document) == 1 and document[0]["file"] == kinds_file, "JSON: one object per file",
              structured)
        found = document[0]["findings"]
        check({finding["kind"] for finding in found} == KINDS, "JSON: a finding of every kind", structured)
        check(["%s:%d: %s" % (kinds_file, finding["line"], finding["message"]) for finding in found]
              == text_lines, "text and JSON give the same findings in the same order", text)
        lines_of = {finding["kind"]: finding["line"] for finding in found}
        check(lines_of["byte-order-mark"] == 1 and lines_of["blank"] == 4 and lines_of["cycle"] == 13
              and lines_of["over-limit"] == 1031 and lines_of["no-line-end"] == 1038
              and lines_of["after-end-mark"] == 1038, "JSON: findings on their lines", structured)
        records = document[0]["records"]
        check(len(records) == 1024 and records[0] == {"row": 1, "line": 2}
              and records[-1] == {"row": 1024, "line": 1030}, "JSON: the records and their lines",
              structured)

        clean = run(program, clean_file)
        check(clean.returncode == 0 and clean.stdout.decode()
              == clean_file + ": 2 records read, 0 lines skipped, no findings\n", "a clean file", clean)

        quiet = run(program, "--quiet", "--format=json", kinds_file)
        check(quiet.returncode == 1 and quiet.stdout == b"" and quiet.stderr == b"", "--quiet", quiet)

        missing = os.path.join(files, "missing.txt")
        mixed = run(program, missing, clean_file)
        check(mixed.returncode == 2, "a missing file gives status 2", mixed)
        check(mixed.stderr.decode() == "quillax-check: %s: No such file or directory\n" % missing,
              "the missing file is named with the reason", mixed)
        check(mixed.stdout.decode().startswith(clean_file + ": 2 records read"),
              "the other files are still checked", mixed)
        unreadable = run(program, "--format=json", files)
        check(unreadable.returncode == 2
              and json.loads(unreadable.stdout) == [{"file": files, "error": "Is a directory"}]
              and unreadable.stderr.decode() == "quillax-check: %s: Is a directory\n" % files,
              "a folder is no file to read", unreadable)
        command_line_cases(program, os.path.join(folder, "cases"))

        for arguments in (["--format=xml", clean_file], [], ["--frobnicate", clean_file], ["-x", clean_file]):
            refused = run(program, *arguments)
            check(refused.returncode == 2 and refused.stdout == b""
                  and b"Try 'quillax-check --help'" in refused.stderr, "wrong usage: %s" % arguments, refused)
        shown = run(program, "--help")
        check(shown.returncode == 0 and shown.stdout.startswith(b"Usage: quillax-check "), "--help", shown)
        shown = run(program, "--version")
        check(shown.returncode == 0 and shown.stdout.startswith(b"quillax-check "), "--version", shown)

        for path, (content, modified) in before.items():
            check(open(path, "rb").read() == content and os.stat(path).st_mtime_ns == modified,
                  "the checked file is left as it was: " + path)
    print("installed quillax-check: all cases passed")


if __name__ == "__main__":
    main()
