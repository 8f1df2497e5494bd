#!/usr/bin/env python3
"""Every product module is on the guide's map.

A product file is a .cpp or .h of the tree outside the folders named tests/,
testing/ and bench/ (at any depth) and outside the build folders (build, build-*).
A module is a header and its source of one name in one folder
("time/sickleave/PanelRules.h" and "PanelRules.cpp"): an entry that covers one of
them covers both.

An entry is a name ARCHITECTURE.md writes in backticks; a qualified name or a call
("mod_FB::PanelRules", "RunGroup::commitWhenDue") gives an entry for each of its
parts. What an entry covers:
- a path from a top folder covers the module it names, with or without its ending
  ("time/sickleave/PanelRules.cpp", "data/socket/SocketKeys"); a "*" in it stands
  for any part of one name, never for a "/" ("lists/certificates/LsAdev*" covers
  the certificates' builders, "payrun/run/Run*.h" the run's parts);
- a folder's own files are covered only by a pattern written for them: "lists/bank/*"
  covers every module directly in lists/bank/ and none below it; a folder written
  as a place ("lists/bank/", "time/sickleave/") covers nothing;
- a path written from inside its folder ("run/RunUnit.h") and a bare name, with or
  without its ending, pattern or not ("PontajFill.cpp", "modDecCAS*.cpp",
  "EmployeeFrame", "frmC_Pontaj"), cover the modules whose path ends with it when
  they all lie in one folder; a name that files of several folders carry covers
  none of them (the entry then writes the path).
A name with a placeholder in angle brackets ("schema/Steps<Area>.cpp") covers
nothing.

Prints each product file that no entry covers, with how to add one, then the count
of modules and of those on the map, and exits 1 when a file is left off.
(tools/check-guide-paths.py checks the other way: every name the guide writes is a
file or folder of the tree.)

    tools/check-guide-map.py [source tree] [guide]
        (default: the tree this script is in, and its ARCHITECTURE.md)
"""
import fnmatch
import os
import re
import sys

# Folders whose files are not product sources, at any depth (and the build folders).
NOT_PRODUCT_FOLDERS = {"tests", "testing", "bench", ".git", ".cache", "__pycache__"}
SOURCE_ENDINGS = (".cpp", ".h")
QUOTED = re.compile(r"`([^`\n]+)`")
# The parts of a qualified name or a call: "a::b(c, d)" gives a, b, c and d.
PARTS = re.compile(r"::|[()\s,]+")
NAME_LIKE = re.compile(r"^[A-Za-z0-9_.*/+-]+$")
# Where the lead adds a module the check reports.
MAP_SECTION = '"The modules of each folder"'


def product_files(root):
    """Every product source of the tree, as paths relative to it, sorted."""
    found = []
    for path, dirs, files in os.walk(root):
        dirs[:] = [d for d in dirs if d not in NOT_PRODUCT_FOLDERS and not d.startswith("build")]
        for name in files:
            if name.endswith(SOURCE_ENDINGS):
                found.append(os.path.relpath(os.path.join(path, name), root).replace(os.sep, "/"))
    return sorted(found)


def module_of(path):
    """The module a file belongs to: its path without the ending."""
    return os.path.splitext(path)[0]


def entries(text):
    """(line, name) of each name the guide's backticks hold, the parts of a qualified name apart."""
    for number, line in enumerate(text.splitlines(), 1):
        for quoted in QUOTED.findall(line):
            quoted = quoted.strip()
            if "<" in quoted:
                continue
            parts = PARTS.split(quoted) if ("::" in quoted or "(" in quoted) else [quoted]
            for part in parts:
                if part and NAME_LIKE.match(part) and part.strip("./*"):
                    yield number, part


def matches(path, pattern):
    """The path matches the pattern name by name ("*" never crosses a "/"), with or
    without its ending."""
    names, wanted = path.split("/"), pattern.split("/")
    if len(names) != len(wanted):
        return False
    last = names[-1]
    return all(fnmatch.fnmatchcase(n, w) for n, w in zip(names[:-1], wanted[:-1])) and (
        fnmatch.fnmatchcase(last, wanted[-1]) or fnmatch.fnmatchcase(os.path.splitext(last)[0], wanted[-1]))


def covered_by(name, files, tops):
    """The modules one entry covers."""
    if name.endswith("/"):
        return set()  # a folder as a place
    if "/" in name and name.split("/", 1)[0] in tops:
        return {module_of(f) for f in files if matches(f, name)}
    depth = name.count("/") + 1
    hits = {module_of(f) for f in files if f.count("/") + 1 >= depth
            and matches("/".join(f.split("/")[-depth:]), name)}
    if len({os.path.dirname(m) for m in hits}) > 1:
        return set()  # carried by files of several folders: the entry must write the path
    return hits


def unmapped(root, guide="ARCHITECTURE.md"):
    """(the product files no entry covers, the number of modules, the number covered)."""
    files = product_files(root)
    tops = {f.split("/", 1)[0] for f in files if "/" in f}
    with open(os.path.join(root, guide), encoding="utf-8") as f:
        text = f.read()
    covered = set()
    for _, name in entries(text):
        covered |= covered_by(name, files, tops)
    modules = {module_of(f) for f in files}
    return [f for f in files if module_of(f) not in covered], len(modules), len(modules & covered)


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    guide = argv[2] if len(argv) > 2 else "ARCHITECTURE.md"
    left, modules, covered = unmapped(root, guide)
    for path in left:
        folder = path.split("/", 1)[0]
        print(f"{path}: on no entry of {guide}; add `{path}` (or a pattern of its family, "
              f"`{os.path.dirname(path)}/<Family>*`) with what it does to the table of `{folder}/` "
              f"under {MAP_SECTION}")
    print(f"{covered} of {modules} modules on the map of {guide}")
    if left:
        print(f"{len(left)} product file(s) on no entry of {guide}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
