#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The DLLs the program delay-loads must not be among the ones the system loads before it starts:
a call into one of them that the link takes from the ordinary import library puts the DLL, and
every DLL it loads in turn, back into start-up.

Usage: start_up_imports.py OBJDUMP PROGRAM.exe DLL..."""

import subprocess
import sys


def main():
    if len(sys.argv) < 4:
        raise SystemExit(__doc__)
    objdump, program, delay_loaded = sys.argv[1], sys.argv[2], {name.lower() for name in sys.argv[3:]}
    headers = subprocess.run([objdump, "-p", program], check=True, stdout=subprocess.PIPE, text=True).stdout
    imported = {line.split(":", 1)[1].strip().lower() for line in headers.splitlines() if "DLL Name:" in line}
    if not imported:
        raise SystemExit(f"no imports read from {program}")
    loaded_at_start = sorted(imported & {name + ".dll" for name in delay_loaded})
    if loaded_at_start:
        raise SystemExit(f"{program} imports {', '.join(loaded_at_start)} at start-up")


if __name__ == "__main__":
    main()
