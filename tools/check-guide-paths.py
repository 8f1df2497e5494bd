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

The code the guide names in backticks is looked up too, in the text of the tree's
files (its sources, scripts and build files; never the guides themselves, nor this
check and its tests, whose texts hold names that are nowhere else):
- a member or a name in a scope ("RunGroup::commitWhenDue", "shell::SaveShownRows",
  "modApp::WriteExecLog(text)": each "Scope::name" of the text) must be written so
  in a file, or be a word of a file that declares the scope (a class, a struct, an
  enum, a namespace or an alias of that name);
- a name alone ("kOtherSums", "RunGroup") must be a name of the tree or
  a part of one: the glossary's pieces ("Anga", "Dato") are parts of names, so a
  part is enough, and a name that no name of the tree holds is gone.
Text that is no name (a number, a word with letters outside ASCII, a call with its
arguments but for its scopes) is not looked up.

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
# Names in the guide's backticks that are not the tree's files or code.
NOT_IN_THE_TREE = {
    "Log/exec_corv.log",  # the SQL trace, written by the program in the host's folder
    "CP/SF",              # a word of the glossary: comisie de plata / sursa de finantare
    "PontajCheckHost",    # the interface "How the circles were cut" tells is gone
}
# The check and its tests: their texts are not the tree's code.
SELF = ("tools/check-guide-paths.py", "tools/tests/check_guide_paths_tests.py")
# The files whose text holds the code the guide names.
CODE_ENDINGS = (".cpp", ".h", ".py", ".sh", ".cmake", ".txt", ".in", ".json", ".sql")
IDENTIFIER = re.compile(r"[A-Za-z_][A-Za-z0-9_]*", re.ASCII)
# A name in its scopes ("PayRun::Timing::groups"): each scope and the name after it.
SCOPED = re.compile(r"(?:[A-Za-z_][A-Za-z0-9_]*::)+~?[A-Za-z_][A-Za-z0-9_]*", re.ASCII)
# What declares a scope: "class X", "struct X", "enum class X", "namespace a::X",
# "namespace X = ...", and an alias "using X = a::Y", whose members are Y's too.
DECLARES = re.compile(r"\b(?:class|struct|union|enum|namespace)\s+(?:class\s+|struct\s+)?"
                      r"(?:[A-Za-z_][A-Za-z0-9_]*::)*([A-Za-z_][A-Za-z0-9_]*)"
                      r"|\busing\s+([A-Za-z_][A-Za-z0-9_]*)\s*=\s*(?:typename\s+)?"
                      r"(?:[A-Za-z_][A-Za-z0-9_]*::)*([A-Za-z_][A-Za-z0-9_]*)", re.ASCII)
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


class TreeCode:
    """The code of the tree's files: their words, the scopes each file declares."""

    def __init__(self, root, paths, guides):
        skipped = {g.replace(os.sep, "/") for g in guides} | set(SELF)
        self.texts = []
        for rel in paths:
            if rel in skipped or not rel.endswith(CODE_ENDINGS):
                continue
            try:
                with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as f:
                    self.texts.append(f.read())
            except OSError:
                continue
        self.words = set()
        self.declaring = {}  # a scope's name -> the indexes of the texts that declare it
        self.aliases = {}  # an alias's name -> the names it stands for
        for index, text in enumerate(self.texts):
            self.words.update(IDENTIFIER.findall(text))
            for match in DECLARES.finditer(text):
                self.declaring.setdefault(match.group(1) or match.group(2), set()).add(index)
                if match.group(2):
                    self.aliases.setdefault(match.group(2), set()).add(match.group(3))
        self.words.update(os.path.splitext(os.path.basename(p))[0] for p in paths)
        # Every word on a line of its own, for the search of a part of a name.
        self.all_words = "\n".join(sorted(self.words))
        self.all_text = "\n".join(self.texts)

    def has_member(self, scope, member):
        if scope + "::" + member in self.all_text:
            return True
        member = member.lstrip("~")
        word = re.compile(r"\b" + re.escape(member) + r"\b")
        scopes = {scope} | self.aliases.get(scope, set())
        return any(word.search(self.texts[i]) for s in scopes for i in self.declaring.get(s, ()))

    def has_name(self, name):
        return name in self.words or name in self.all_words


def named_code(text):
    """(line, name, scope or None) of the code the text names in backticks."""
    for number, line in enumerate(text.splitlines(), 1):
        for quoted in QUOTED.findall(line):
            name = quoted.strip()
            if "<" in name or name in NOT_IN_THE_TREE:
                continue
            chains = SCOPED.findall(name)
            if chains:
                for chain in chains:
                    parts = chain.split("::")
                    for scope, member in zip(parts, parts[1:]):
                        yield number, f"{scope}::{member}", (scope, member)
            elif IDENTIFIER.fullmatch(name):
                yield number, name, None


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
    code = TreeCode(root, paths, guides)
    for guide in guides:
        with open(os.path.join(root, guide), encoding="utf-8") as f:
            text = f.read()
        for number, name, scoped in named_code(text):
            found = code.has_member(*scoped) if scoped else code.has_name(name)
            if not found:
                yield guide, number, name


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    guides = argv[2:] or ["ARCHITECTURE.md"]
    found = []
    for miss in missing_names(root, guides):
        if miss not in found:  # a name written twice on a line is told once
            found.append(miss)
    found.sort(key=lambda miss: (guides.index(miss[0]), miss[1]))
    for guide, number, name in found:
        print(f"{guide}:{number}: {name}")
    if found:
        print(f"{len(found)} name(s) of the guide name no file, folder or code of the tree", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
