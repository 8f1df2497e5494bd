#!/usr/bin/env python3
"""The month's door stands where every write goes through, and nothing goes around it.

Every INSERT, UPDATE and DELETE of a table the month closing archives or carries asks
the month's door inside its transaction at the data layer (data/WriteDoor.h): the
statements run as text (DBConnection::Execute, Send), the statements prepared
(DBStatement) and the record sets' posts. So no writer needs to be named here any more:
in the tests a write that no door asks fails at run time. What this check holds is what
the run-time guard rests on:

- the tables: schema/MonthTables.h names the tables the closing archives (in the order
  of its steps) and carries, and the closing itself takes them from there: the steps of
  ArchiveSteps (month/modArhivareSteps.cpp) are the archived list in its order, and
  month/modArhivareClose.cpp carries schema::kCarriedTables, with no list of its own;
- the one way in: no code outside data/ runs statements on the engine's session itself
  (the engine's execute, prepare, send or replayJournal reached through
  DBConnection::engine() or the session handle), which would pass by the door.

Each fault is printed as "file:line: what" and fails.

    tools/check-month-writers.py [source tree]   (default: the tree this script is in)
"""
import os
import re
import sys

TABLES = "schema/MonthTables.h"
STEPS = "month/modArhivareSteps.cpp"
CLOSE = "month/modArhivareClose.cpp"
SKIPPED_FOLDERS = {"tests", "testing", "bench", "build", ".git"}

LIST = r"{name}\[\]\s*=\s*\{{(?P<body>.*?)\}};"
STEP_SOURCES = re.compile(r'(?:generic|named)\(\s*"(\w+)"|\{\s*QStringLiteral\("[^"]*"\),\s*QStringLiteral\("(\w+)"\)')
ENGINE_CALL = re.compile(r"(?:engine\(\)|\bsession_?|\bengine_?|\beng)\s*(?:->|\.)\s*(execute|prepare|send|replayJournal)\s*\(")
ENGINE_HANDLE = re.compile(r"any_cast<\s*std::shared_ptr<\s*(?:stravon::)?engine::Engine\s*>\s*>")


def read(root, path):
    try:
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            return f.read()
    except OSError:
        return None


def named_list(text, name):
    m = re.search(LIST.format(name=re.escape(name)), text or "", re.S)
    return re.findall(r'"(\w+)"', m.group("body")) if m else None


def faults_of_tables(root):
    faults = []
    tables = read(root, TABLES)
    archived, carried = named_list(tables, "kArchivedTables"), named_list(tables, "kCarriedTables")
    if not archived or not carried:
        return [f"{TABLES}:1: the lists kArchivedTables and kCarriedTables are not found"]
    steps_text = read(root, STEPS) or ""
    m = re.search(r"ArchiveSteps\(\)\s*\{(?P<body>.*?)\n\}", steps_text, re.S)
    steps = [a or b for a, b in STEP_SOURCES.findall(m.group("body"))] if m else []
    if steps != archived:
        faults.append(f"{STEPS}:1: the archive steps' tables {steps} are not {TABLES}'s kArchivedTables {archived}")
    close = read(root, CLOSE) or ""
    if "schema::kCarriedTables" not in close or named_list(close, "kCarried") is not None:
        faults.append(f"{CLOSE}:1: the closing carries a list of its own, not schema::kCarriedTables")
    return faults


def source_files(root):
    for path, dirs, files in os.walk(root):
        dirs[:] = sorted(d for d in dirs if d not in SKIPPED_FOLDERS and not d.startswith("build"))
        for name in sorted(files):
            if name.endswith((".cpp", ".h")):
                yield os.path.join(path, name)


def faults_around_the_door(root):
    faults = []
    for path in source_files(root):
        rel = os.path.relpath(path, root).replace(os.sep, "/")
        if rel.startswith(("data/", "tools/")):
            continue
        with open(path, encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                if line.lstrip().startswith("//"):
                    continue
                if ENGINE_CALL.search(line) or ENGINE_HANDLE.search(line):
                    faults.append(f"{rel}:{number}: runs statements on the engine's session past the month's door: "
                                  f"{line.strip()}")
    return faults


def faults(root):
    return faults_of_tables(root) + faults_around_the_door(root)


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    found = faults(root)
    for f in found:
        print(f)
    if found:
        print(f"{len(found)} fault(s) of the month's door (tools/check-month-writers.py)", file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
