#!/usr/bin/env python3
"""Every project path the guide names exists.

ARCHITECTURE.md sends the reader to files and folders by name, written in
backticks. Each such name is looked up in the tree:
- a path ("time/sickleave/PanelRules.cpp", "lists/bank/", "payrun/Run*.h") whose
  first folder is a top folder of the project must name a file or a folder there
  (a "*" stands for any part of a name);
- a bare file name ("CertificateChecks.cpp", "modDecCAS*.cpp") must be the name of
  a file somewhere in the tree, outside the build folders;
- a path written from inside its folder ("golden/cas_dbf.py", "tests/") must be the
  end of a path of the tree;
- a path without its ending names a header and its source ("data/socket/SocketKeys"):
  one of them must be there.
A name with a placeholder in angle brackets ("schema/Steps<Area>.cpp",
"<folder>/tests/") stands for a kind of file, not one file, and is not looked up;
nor are the few names of NOT_IN_THE_TREE, which the guide writes in backticks but
which are not the project's files.

Prints each name that is not there as "ARCHITECTURE.md:line: name" and exits 1
when there is one.

    tools/check-guide-paths.py [source tree] [guide ...]
        (default: the tree this script is in, and its ARCHITECTURE.md)
"""
import fnmatch
import os
import re
import sys

# Folders of the tree that hold no sources of the project (nor do the build folders,
# build, build-package, ...).
SKIPPED_FOLDERS = {".git", ".cache", "__pycache__"}
# Names in the guide's backticks that look like paths and are not files of the tree.
NOT_IN_THE_TREE = {
    "Log/exec_corv.log",  # the SQL trace, written by the program in the host's folder
    "CP/SF",              # a word of the glossary: comisie de plata / sursa de finantare
}
# The endings that make a bare name a file's name ("PanelRules.cpp", not "kBrut").
FILE_ENDINGS = (".cpp", ".h", ".py", ".sh", ".cmake", ".txt", ".md", ".json", ".sql", ".dbf", ".in")
QUOTED = re.compile(r"`([^`\n]+)`")
# A file's or folder's name as the guide writes it: no spaces, no call or scope.
PATH_LIKE = re.compile(r"^[A-Za-z0-9_.*/+-]+$")


def tree_files(root):
    """Every file of the tree, as paths relative to it, and the set of their names."""
    paths, names = [], set()
    for path, dirs, files in os.walk(root):
        dirs[:] = [d for d in dirs if d not in SKIPPED_FOLDERS and not d.startswith("build")]
        for name in files:
            rel = os.path.relpath(os.path.join(path, name), root)
            paths.append(rel.replace(os.sep, "/"))
            names.add(name)
    return paths, names


def top_folders(root):
    return {d for d in os.listdir(root)
            if os.path.isdir(os.path.join(root, d)) and d not in SKIPPED_FOLDERS
            and not d.startswith("build")}


def named_paths(text):
    """(line, name) of each backticked name in the text that reads as a path or a file."""
    for number, line in enumerate(text.splitlines(), 1):
        for quoted in QUOTED.findall(line):
            name = quoted.strip()
            if "<" in name or name in NOT_IN_THE_TREE or name.startswith(".") and "/" not in name \
                    or not PATH_LIKE.match(name):
                continue
            if "/" in name or name.endswith(FILE_ENDINGS):
                yield number, name


def exists(root, name, tops, paths, names):
    """True when the name is there."""
    if "/" not in name:
        return any(fnmatch.fnmatchcase(n, name) for n in names)
    pattern = name.rstrip("/")
    if pattern.split("/", 1)[0] in tops:
        candidates = [pattern]
    else:
        candidates = ["*/" + pattern]
    if not os.path.splitext(pattern)[1] and not name.endswith("/"):
        candidates += [c + ".h" for c in candidates] + [c + ".cpp" for c in candidates]
    for candidate in candidates:
        if "*" not in candidate and os.path.exists(os.path.join(root, candidate)):
            return True
        # A pattern names a file, or a folder holding files.
        if any(fnmatch.fnmatchcase(p, candidate) or fnmatch.fnmatchcase(p, candidate + "/*")
               for p in paths):
            return True
    return False


def missing_names(root, guides):
    tops = top_folders(root)
    paths, names = tree_files(root)
    for guide in guides:
        with open(os.path.join(root, guide), encoding="utf-8") as f:
            text = f.read()
        for number, name in named_paths(text):
            if not exists(root, name, tops, paths, names):
                yield guide, number, name


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    guides = argv[2:] or ["ARCHITECTURE.md"]
    found = list(missing_names(root, guides))
    for guide, number, name in found:
        print(f"{guide}:{number}: {name}")
    if found:
        print(f"{len(found)} name(s) of the guide name no file or folder of the tree", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
