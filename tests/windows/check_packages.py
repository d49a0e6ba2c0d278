#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The Windows packages as a user gets them. CPack makes the zip and the installer into a scratch
folder; the zip must hold the program and its documents and nothing else, the installer must
install the program with a Start menu entry and an uninstaller under Wine, and the uninstaller
must take all of it away again.

Usage: check_packages.py WINE_RUN PREFIX BUILD_FOLDER"""

import os
import shutil
import subprocess
import sys
import tempfile
import time
import zipfile

NAME = "quillax-1.0-windows-x86_64"
ZIP_CONTENTS = {"quillax.exe", "LICENSE", "README.md", "docs/", "docs/file-format.md", "docs/user-guide.md"}
INSTALLED = ["Program Files/Quillax/quillax.exe", "Program Files/Quillax/Uninstall.exe",
             "ProgramData/Microsoft/Windows/Start Menu/Programs/Quillax/Quillax.lnk"]


def wait_for(condition, what):
    deadline = time.monotonic() + 30
    while not condition():
        if time.monotonic() > deadline:
            raise AssertionError(what)
        time.sleep(0.2)


def main():
    if len(sys.argv) != 4:
        raise SystemExit(__doc__)
    wine_run, prefix, build = (os.path.abspath(argument) for argument in sys.argv[1:])
    drive = os.path.join(prefix, "drive_c")
    scratch = tempfile.mkdtemp(prefix="quillax-packages-")
    try:
        subprocess.run(["cpack", "-B", scratch, "--config", os.path.join(build, "CPackConfig.cmake")], check=True,
                       stdout=subprocess.DEVNULL)
        with zipfile.ZipFile(os.path.join(scratch, NAME + ".zip")) as archive:
            names = {name.removeprefix(NAME + "/") for name in archive.namelist()}
        if names != ZIP_CONTENTS:
            raise AssertionError(f"the zip holds {sorted(names)}")

        subprocess.run([wine_run, prefix, os.path.join(scratch, NAME + ".exe"), "/S"], check=True)
        for path in INSTALLED:
            wait_for(lambda: os.path.exists(os.path.join(drive, path)), f"the installer left out {path}")
        # The uninstaller runs a copy of itself and returns at once; the copy removes everything.
        subprocess.run([wine_run, prefix, "C:\\Program Files\\Quillax\\Uninstall.exe", "/S"], check=True)
        for path in INSTALLED:
            wait_for(lambda: not os.path.exists(os.path.join(drive, path)), f"the uninstaller left {path}")
        wait_for(lambda: not os.path.exists(os.path.join(drive, "Program Files/Quillax")),
                 "the uninstaller left the program's folder")
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    print("packages: the zip holds the program and its documents; install and uninstall under Wine")


if __name__ == "__main__":
    main()
