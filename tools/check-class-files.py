#!/usr/bin/env python3
"""One class in one file pair: the classes whose member functions are defined in
more than one .cpp file.

How it counts. A class is a name that some source of the tree defines with a body
("class X ... {" or "struct X ... {", not a declaration ahead "class X;"); a legacy
module written as a namespace ("modApp::WindowInstance") is no class and is not
counted. In every .cpp outside the tests, the test libraries and the benchmarks
(folders tests/, testing/, bench/), each line that starts at its first column with
a member function's definition counts: an optional return type, then
"Class::member(" ("Class::~Class(", "Class::operator==(", "Class<T>::member(" too).
Lines of a function's body are indented and so never count; a definition whose
return type stands on the line before starts with "Class::member(" and counts. A
class is named with the namespace the file opens last before the definition
("namespace corvalt::shell {"), so that two classes of one name in two namespaces
are two classes; a nested class is named with its outer class. A class whose
definitions sit in two or more .cpp files is printed with the number of files and
each file with its number of definitions.

It exits 1 when such a class is not in ALLOWED (a class split again, or a new one
written over several files), and prints the count of classes over several files
on the last line either way. ALLOWED names the classes that are still over several
files: it may only shrink; a name of it that the tree no longer splits is printed
too, so that the list is kept true.

    tools/check-class-files.py [source tree] [--quiet]
        (default: the tree this script is in; --quiet prints the failures and the
        count only)
"""
import os
import re
import sys

# The classes still defined over several .cpp files, by their full name. Each is to
# become one file pair, its parts classes of their own; a name leaves the list when
# its class is one pair.
ALLOWED = set()

LEFT_OUT = {"tests", "testing", "bench"}
NOT_CODE = {"cmake", "tools", "packaging", ".git", ".ci"}
SOURCE = (".h", ".hpp", ".cpp", ".cc")

# "class X" / "struct X" with a body on that line or a later one (a base list, a
# final, an export macro between): not "class X;" nor "friend class X;".
CLASS = re.compile(r"^\s*(?:template\s*<[^>]*>\s*)?(?:class|struct)\s+(?:[A-Z_]+_EXPORT\s+)?(\w+)\b(?!\s*;)")
# A member function's definition at the first column: an optional return type (words,
# scopes, template arguments, "*", "&"), then the qualified name and "(".
DEFINITION = re.compile(
    r"^(?:[A-Za-z_][\w:<>,*&\s]*?[\s*&])?"
    r"((?:\w+(?:<[^<>()]*>)?::)+)"
    r"(~?\w+|operator\s*(?:\(\)|[^\s(]+))\s*\(")
NAMESPACE = re.compile(r"^\s*namespace\s+([A-Za-z_][\w:]*)\s*\{")
# Words that may open a first-column line and are no return type of a definition.
NOT_A_TYPE = {"return", "else", "case", "using", "typedef", "namespace", "delete", "new", "throw"}


def tree_files(root, endings):
    for top, dirs, files in os.walk(root):
        rel_top = os.path.relpath(top, root)
        dirs[:] = sorted(
            d for d in dirs
            if d not in LEFT_OUT and not d.startswith(".")
            and not (rel_top == "." and d in NOT_CODE)
            and not os.path.exists(os.path.join(top, d, "CMakeCache.txt")))
        for name in sorted(files):
            if name.endswith(endings):
                yield os.path.normpath(os.path.join(rel_top, name))


def read(root, path):
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
        return f.read().splitlines()


def class_names(root):
    """The names the sources define as classes or structs, with a body."""
    names = set()
    for path in tree_files(root, SOURCE):
        lines = read(root, path)
        for number, line in enumerate(lines):
            m = CLASS.match(line)
            if not m:
                continue
            # The body opens on this line or on one of the next few (a long base list).
            rest = " ".join(lines[number:number + 4])
            head = rest[:rest.find(";")] if ";" in rest else rest
            if "{" in head:
                names.add(m.group(1))
    return names


def definitions(root, classes):
    """{full class name: {file: number of member definitions}}."""
    found = {}
    for path in tree_files(root, (".cpp", ".cc")):
        namespace = ""
        for line in read(root, path):
            n = NAMESPACE.match(line)
            if n:
                namespace = n.group(1)
                continue
            if not line or line[0].isspace() or line.startswith(("//", "#", "/*", "*")):
                continue
            m = DEFINITION.match(line)
            if not m:
                continue
            first = line.split(None, 1)[0]
            if first in NOT_A_TYPE:
                continue
            scopes = [re.sub(r"<.*", "", s) for s in m.group(1).split("::") if s]
            if scopes[-1] not in classes:
                continue  # a namespace's function (modApp::WindowInstance)
            # The scopes written before the first class are namespaces, named from one
            # that encloses the file's ("shell::X::" inside corvalt::shell::detail).
            first_class = next(i for i, s in enumerate(scopes) if s in classes)
            written = scopes[:first_class]
            outer = namespace.split("::") if namespace else []
            if written and written[0] in outer:
                outer = outer[:len(outer) - outer[::-1].index(written[0]) - 1]
            outer = outer + written
            full = "::".join(outer + scopes[first_class:])
            files = found.setdefault(full, {})
            files[path] = files.get(path, 0) + 1
    return found


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    quiet = "--quiet" in sys.argv[1:]
    root = os.path.abspath(args[0] if args else os.path.join(os.path.dirname(__file__), ".."))
    found = definitions(root, class_names(root))
    split = {name: files for name, files in found.items() if len(files) > 1}
    failed = []
    for name in sorted(split):
        files = split[name]
        new = name not in ALLOWED
        if new:
            failed.append(name)
        if new or not quiet:
            mark = "" if not new else "  (not allowed: one class, one file pair)"
            print(f"{name}: {len(files)} .cpp files{mark}")
            for path in sorted(files):
                print(f"    {path}: {files[path]}")
    for name in sorted(ALLOWED - set(split)):
        print(f"{name}: allowed over several files, now in one: take it out of ALLOWED")
    print(f"{len(split)} classes over several .cpp files, {len(failed)} not allowed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
