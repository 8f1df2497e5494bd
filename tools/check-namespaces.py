#!/usr/bin/env python3
"""The top-level namespaces of the sources, per folder.

An area folder's code sits in one namespace, corvalt::<area> (AREAS below); the
legacy module names and the test helpers stay as namespaces nested in it
(corvalt::lists::modLsStPl, corvalt::slips::test). For every folder of the tree the
script lists the namespaces its files open at the top level (outside any other
namespace, class or function), with the number of files that open each, and the
number of files that declare something at global scope besides what must stay
there (main, extern "C" factories, Q_DECLARE_METATYPE, ...). A namespace alias
(namespace wt = ...;) opens nothing.

A top-level block that reopens the namespace of a lower library (a forward
declaration "namespace stravon { class DBConnection; }") is listed too, marked
"(forward)": it declares nothing of the folder's own.

For the folders of AREAS it fails (exit 1) when one of their files opens a
top-level namespace that is neither the area's nor a forward one, or declares
something at global scope, printing "file:line: ..." for each.

    tools/check-namespaces.py [source tree] [--quiet]
"""
import os
import re
import sys

# The area folders and their namespace. A file belongs to the longest folder of the
# table its path starts with.
AREAS = {
    "app": "corvalt::app",
    "lists": "corvalt::lists",
    # The plug-ins' code and their contract share one namespace; the contract's
    # names are those a plug-in built apart links, and stay as they are.
    "plugins": "corvalt::plugins",
    "pluginsdk": "corvalt::plugins",
    "codes": "corvalt::codes",
    # The data layer is the database library and keeps its name, as the controls do;
    # its print filling is the print engine's.
    "data": "stravon",
    "data/print": "corvalt::print",
    # The controls are three libraries, each with the namespace its name gives
    # (shell/ and the grid's cell editors find their classes by those names).
    "controls/bound": "fernholt",
    "controls/grid": "lattora",
    "controls/text": "zenthor",
    "declarations": "corvalt::declarations",
    "month": "corvalt::month",
    "output": "corvalt::output",
    "payrun": "corvalt::payrun",
    "pay": "corvalt::pay",
    "paysums": "corvalt::paysums",
    "schema": "corvalt::schema",
    "setup": "corvalt::setup",
    "shell": "corvalt::shell",
    "slips": "corvalt::slips",
    "staff": "corvalt::staff",
    "time": "corvalt::time",
}

# The namespaces of the lower libraries, which a file may reopen to declare one of
# their names ahead (or, in a test, to give a printer of one of their types).
FORWARD = (
    "stravon", "fernholt", "lattora", "zenthor", "corvalt::print", "corvalt::host",
    "corvalt::widgets", "corvalt::value", "corvalt::plugins", "corvalt::flexgrid",
    "corvalt::dbf", "corvalt::shell", "std", "testing",
)

NOT_CODE = {"cmake", "tools", "packaging", ".git", ".ci"}
SOURCE = (".h", ".hpp", ".cpp", ".cc")

# What stays at global scope by its nature: the entry points and the macros that
# must stand outside any namespace.
GLOBAL_OK = re.compile(
    r"^(int\s+main\s*\(|extern\s+\"C\"|extern\s+\"\"|Q_DECLARE_METATYPE|Q_DECLARE_OPAQUE_POINTER|"
    r"QTEST_MAIN|QTEST_APPLESS_MAIN|BENCHMARK_MAIN|Q_IMPORT_PLUGIN|"
    r"Q_DECLARE_INTERFACE|using\s+namespace\b|using\s+[A-Za-z_:]+\s*;|"
    r"template\s*<\s*>\s*struct\s+(std::|fmt::)|Q_INIT_RESOURCE|[A-Z_]*_MAIN\b|"
    # a forward declaration of a class of another folder or of Qt
    r"(class|struct)\s+\w+\s*$|"
    # gtest's printers of Qt's types stand beside the types, at global scope
    r"(inline\s+|static\s+)?(void\s+PrintTo|std::ostream\s*&\s*operator\s*<<)\s*\(\s*(const\s+)?"
    r"(Q[A-Z]|std::ostream\s*&\s*\w*\s*,\s*const\s+Q[A-Z]))")



def is_char_quote(text, i):
    """A quote that opens a character literal ('x', u'x'), not a digit separator (1'000)."""
    j = i
    while j > 0 and (text[j - 1].isalnum() or text[j - 1] == "_"):
        j -= 1
    return text[j:i] in ("", "u", "U", "L", "u8")

def scan(text):
    """The top-level items of a C++ source: a list of (kind, name, line), kind being
    "namespace", "anonymous", "alias" or "global" (the first line of a run of code at
    global scope, with its first words as name)."""
    items = []
    i, n, line, depth = 0, len(text), 1, 0
    at_line_start = True
    pending = ""  # the words of the current top-level statement
    pending_line = 1
    stack = []  # for each open brace: whether it opened a top-level namespace
    while i < n:
        c = text[i]
        if c == "\n":
            line += 1
            at_line_start = True
            i += 1
            if depth == 0:
                pending += " "
            continue
        if at_line_start and c == "#":
            # A preprocessor line, with its continuations.
            while i < n and text[i] != "\n":
                if text[i] == "\\" and i + 1 < n and text[i + 1] == "\n":
                    line += 1
                    i += 1
                i += 1
            continue
        if c in " \t\r":
            i += 1
            if depth == 0:
                pending += " "
            continue
        at_line_start = False
        if text.startswith("//", i):
            while i < n and text[i] != "\n":
                i += 1
            continue
        if text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            line += text.count("\n", i, end)
            i = end
            continue
        m = re.match(r'(u8|u|U|L)?R"([^(\s]*)\(', text[i:i + 40])
        if m:
            close = ")" + m.group(2) + '"'
            end = text.find(close, i + m.end())
            end = n if end < 0 else end + len(close)
            line += text.count("\n", i, end)
            i = end
            if depth == 0:
                pending += ' "" '
            continue
        if c == '"' or (c == "'" and is_char_quote(text, i)):
            j = i + 1
            while j < n and text[j] != c:
                if text[j] == "\\":
                    j += 1
                elif text[j] == "\n":
                    break
                j += 1
            i = j + 1
            if depth == 0:
                pending += ' "" '
            continue
        if c == "{":
            if depth == 0:
                words = pending.split()
                m = re.match(r"^(inline\s+)?namespace\s*([A-Za-z_][A-Za-z_0-9:]*)?\s*$", " ".join(words))
                if m:
                    kind = "namespace" if m.group(2) else "anonymous"
                    items.append((kind, m.group(2) or "", pending_line))
                elif " ".join(words).startswith('extern ""'):
                    items.append(("global", 'extern "C"', pending_line))
                else:
                    items.append(("global", " ".join(words)[:60], pending_line))
                pending = ""
            depth += 1
            i += 1
            continue
        if c == "}":
            depth = max(0, depth - 1)
            i += 1
            if depth == 0:
                pending = ""
            continue
        if c == ";" and depth == 0:
            stmt = " ".join(pending.split())
            m = re.match(r"^namespace\s+([A-Za-z_][A-Za-z_0-9:]*)\s*=", stmt)
            if m:
                items.append(("alias", m.group(1), pending_line))
            elif stmt:
                items.append(("global", stmt[:60], pending_line))
            pending = ""
            i += 1
            continue
        if depth == 0:
            if not pending.strip():
                pending_line = line
            pending += c
        i += 1
    # A macro call at global scope without a semicolon (TEST(...) bodies have a
    # brace and are caught above).
    if pending.strip():
        items.append(("global", " ".join(pending.split())[:60], pending_line))
    return items


def folder_of(path):
    parts = path.split("/")
    if parts[0] in ("platform", "controls") and len(parts) > 2:
        return parts[0] + "/" + parts[1]
    return parts[0] if len(parts) > 1 else "."


def top_name(name):
    """The top-level namespace a name stands in: corvalt::<area> for the
    corvalt::<area>::... of the areas, the first word for the others."""
    parts = name.split("::")
    return "::".join(parts[:2]) if parts[0] == "corvalt" and len(parts) > 1 else parts[0]


def area_of(path):
    for area in sorted(AREAS, key=len, reverse=True):
        if path.startswith(area + "/"):
            return area
    return None


def is_forward(name):
    if name == "corvalt":  # platform/value's Value, Error, ... declared ahead
        return True
    return any(name == f or name.startswith(f + "::") for f in FORWARD)


def tree_files(root):
    for top, dirs, files in os.walk(root):
        rel_top = os.path.relpath(top, root)
        dirs[:] = sorted(
            d for d in dirs
            if not d.startswith(".") and not (rel_top == "." and d in NOT_CODE)
            and not os.path.exists(os.path.join(top, d, "CMakeCache.txt")))
        for name in sorted(files):
            if name.endswith(SOURCE):
                yield os.path.normpath(os.path.join(rel_top, name))


def main(argv):
    quiet = "--quiet" in argv
    args = [a for a in argv[1:] if not a.startswith("--")]
    root = os.path.abspath(args[0] if args else os.path.join(os.path.dirname(__file__), ".."))
    per_folder = {}
    global_files = {}
    failures = []
    for path in tree_files(root):
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            items = scan(f.read())
        folder = folder_of(path)
        names = per_folder.setdefault(folder, {})
        seen = set()
        has_global = False
        area = area_of(path)
        for kind, name, line in items:
            if kind == "namespace" and name not in seen:
                seen.add(name)
                names[name] = names.get(name, 0) + 1
            if area is None:
                if kind == "global" and not GLOBAL_OK.match(name):
                    has_global = True
                continue
            own = AREAS[area]
            if kind == "namespace" and not (name == own or name.startswith(own + "::")) \
                    and not is_forward(name):
                failures.append(f"{path}:{line}: namespace {name} outside {own}")
            elif kind in ("global", "anonymous") and not GLOBAL_OK.match(name):
                has_global = True
                failures.append(f"{path}:{line}: at global scope: {name if kind == 'global' else 'namespace {'}")
        if has_global:
            global_files[folder] = global_files.get(folder, 0) + 1
    distinct = set()
    own_distinct = set()
    for folder in sorted(per_folder):
        names = per_folder[folder]
        mine = AREAS.get(folder, AREAS.get(folder.split("/")[0]))
        own = {k: v for k, v in names.items() if not is_forward(k) or top_name(k) == mine}
        distinct.update(top_name(k) for k in names)
        own_distinct.update(top_name(k) for k in own)
        if quiet:
            continue
        tops = {}
        for k, v in own.items():
            tops.setdefault(top_name(k), set())
            if top_name(k) != k:
                tops[top_name(k)].add(k[len(top_name(k)) + 2:])
        listed = ", ".join(
            t + (f" (nested: {', '.join(sorted(n))})" if n else "") for t, n in sorted(tops.items()))
        forward = ", ".join(sorted({top_name(k) for k in names if is_forward(k)} - set(tops)))
        g = global_files.get(folder, 0)
        print(f"{folder}: {len(tops)} top-level namespace(s): {listed or '-'}"
              + (f"; reopened: {forward}" if forward else "")
              + (f"; {g} file(s) with code at global scope" if g else ""))
    print(f"top-level namespaces: {len(own_distinct)} of the tree's own, "
          f"{len(distinct)} with the lower libraries' reopened ones; "
          f"files with code at global scope: {sum(global_files.values())}")
    for f in failures:
        print(f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
