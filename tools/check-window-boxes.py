#!/usr/bin/env python3
"""No computing file of pay/ and payrun/ reaches a window's box.

The element functions and the payroll run compute from rows and from the figures a
window hands them (pay/Entries.h); only the windows themselves read and write boxes.
Every .cpp and .h of pay/ and payrun/ outside the test folders (tests/, testing/,
bench/) is searched, its comments left out, for each way code reaches a box:

- by its name: a quoted name of a control ("DBtx_..., "TxDt_..., "chk_..., every
  prefix of the guide's table of control prefixes), or a window's member box reached
  through a pointer or a reference (w->DBtx_Suma, w.chk_Rest);
- by a search of a window's children: findChild, findChildren;
- through a window's instance: modApp::WindowInstance, the accessor of another
  window's controls (WindowControls, Boxes::Of), or a window's class held as a
  pointer or a reference or named for its members (frmC_Pontaj*,
  qobject_cast<frmC_Pontaj*>, frmC_Pontaj::Current()).

A window file is left out: frmC_X.cpp or frmC_X.h beside the header frmC_X.h that
declares the window (class frmC_X : public wfForm). A file named frmC_ that declares
no window is a computing file like any other.

Prints each such line as "file:line: text" and exits 1 when there is one.

    tools/check-window-boxes.py [source tree]   (default: the tree this script is in)
"""
import os
import re
import sys

FOLDERS = ["pay", "payrun"]
SKIPPED_FOLDERS = {"tests", "testing", "bench"}
WINDOW_STEM = re.compile(r"^(frmC_\w+)\.(?:cpp|h)$")

# The prefixes of the controls (ARCHITECTURE.md, "Control prefixes").
PREFIXES = r"(?:DBtx|DBcb|DBck|DBgr|TxDt|TxFm|ck|chk|cb|opt|lb|fr|frm|grp|bt)_"
# Looked for in the code with its strings: a control's quoted name.
QUOTED_NAME = re.compile(r'"' + PREFIXES)
# Looked for in the code with its strings' contents blanked (a log line's text that
# names a box reaches none).
REACHES_A_BOX = re.compile(
    r'(?:->|\.)\s*' + PREFIXES + r'\w' +      # a window's member box
    r'|\bfindChild(?:ren)?\b' +                 # a search of a window's children
    r'|\bWindowInstance\b|\bWindowControls\b|\bBoxes::Of\b' +
    r'|\bfrmC_\w+\s*(?:[*&]|::)'                # a window's class as a pointer, a reference, or its members
)


def without_comments(text, blank_strings=False):
    """The text with its comments blanked (line numbers kept), and the contents of
    its strings too when blank_strings."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if c == '"' or c == "'":
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            end = j + 1 if j < n and text[j] == c else j  # an unclosed string ends with its line
            out.append(c + c if blank_strings else text[i:end])
            i = end
        elif text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append("".join(ch for ch in text[i:j] if ch == "\n"))
            i = j
        else:
            out.append(c)
            i += 1
    return "".join(out)


def is_window_file(folder, name):
    m = WINDOW_STEM.match(name)
    if not m:
        return False
    header = os.path.join(folder, m.group(1) + ".h")
    if not os.path.isfile(header):
        return False
    with open(header, encoding="utf-8", errors="replace") as f:
        declares = re.compile(r"\bclass\s+" + m.group(1) + r"\s*(?:final\s*)?:[^{;]*\bwfForm\b")
        return bool(declares.search(without_comments(f.read())))


def computing_files(root):
    for folder in FOLDERS:
        top = os.path.join(root, folder)
        for path, dirs, files in os.walk(top):
            dirs[:] = sorted(d for d in dirs if d not in SKIPPED_FOLDERS)
            for name in sorted(files):
                if name.endswith((".cpp", ".h")) and not is_window_file(path, name):
                    yield os.path.join(path, name)


def offending_lines(root):
    for path in computing_files(root):
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read()
        shown = text.split("\n")
        quoted = without_comments(text).split("\n")
        code = without_comments(text, blank_strings=True).split("\n")
        for number, (with_strings, bare) in enumerate(zip(quoted, code), 1):
            if QUOTED_NAME.search(with_strings) or REACHES_A_BOX.search(bare):
                yield os.path.relpath(path, root), number, shown[number - 1].rstrip()


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    found = list(offending_lines(root))
    for path, number, text in found:
        print(f"{path}:{number}: {text.strip()}")
    if found:
        print(f"{len(found)} line(s) of pay/ and payrun/ outside the windows reach a window's box",
              file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
