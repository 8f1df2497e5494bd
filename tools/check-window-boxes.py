#!/usr/bin/env python3
"""No computing file of pay/ and payrun/ names a window's box.

The element functions and the payroll run compute from rows and from the figures a
window hands them (pay/Entries.h); only the window files themselves (frmC_*) read
and write boxes. Every .cpp and .h of pay/ and payrun/ outside the window files and
the test folders (tests/, testing/, bench/) is searched for what names a box: the
box accessors (Boxes::Of, WindowControls) and the quoted names of the controls of
the windows ("DBtx_..., "DBck_..., "DBcb_..., "TxFm_...).

Prints each such line as "file:line: text" and exits 1 when there is one.

    tools/check-window-boxes.py [source tree]   (default: the tree this script is in)
"""
import os
import re
import sys

FOLDERS = ["pay", "payrun"]
SKIPPED_FOLDERS = {"tests", "testing", "bench"}
WINDOW_FILE = re.compile(r"^frmC_")
NAMES_A_BOX = re.compile(r'Boxes::Of|\bWindowControls\b|"(?:DBtx|DBck|DBcb|TxFm)_')


def computing_files(root):
    for folder in FOLDERS:
        top = os.path.join(root, folder)
        for path, dirs, files in os.walk(top):
            dirs[:] = sorted(d for d in dirs if d not in SKIPPED_FOLDERS)
            for name in sorted(files):
                if name.endswith((".cpp", ".h")) and not WINDOW_FILE.match(name):
                    yield os.path.join(path, name)


def offending_lines(root):
    for path in computing_files(root):
        with open(path, encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                if NAMES_A_BOX.search(line):
                    yield os.path.relpath(path, root), number, line.rstrip("\n")


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    found = list(offending_lines(root))
    for path, number, text in found:
        print(f"{path}:{number}: {text.strip()}")
    if found:
        print(f"{len(found)} line(s) of pay/ and payrun/ outside the window files name a window's box",
              file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
