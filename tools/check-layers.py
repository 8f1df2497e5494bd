#!/usr/bin/env python3
"""The layers of the sources: a folder includes only folders below it, and a library
links only libraries below it.

Every #include of a project file ("folder/..."), in the sources outside the tests,
the test libraries and the benchmarks (folders tests/, testing/, bench/), is checked
against the floors below: an include of another folder must name one on a lower
floor. The same holds for the link lines of the CMakeLists.txt files: a library or
the program links only the project's libraries of a lower floor.

Prints each include and each link that runs back up (or sideways, to another folder
of the same floor), as "file:line: from -> to", and exits 1 when there is one; 2 when
a source folder is in no floor (place it in FLOORS).

The same includes and links are counted by top folder too (platform/host and
platform/value are both "platform"): the top folders, each pointing at those its
files include or link, must form no circle. A circle is printed as
"circle of top folders: a -> b -> a", with one include or link line of each arrow,
and fails as well; it shows a folder that the floors place between two floors of
another top folder (a contract under plugins/ that shell/ includes, while
plugins/ stands on shell/).

An internal folder or header of an area (INTERNAL) is included only from inside
that area: a file of any other folder, its tests and benchmarks too, that includes
one is printed as "file:line: includes <internal>, internal to <area>/" and fails.
A header whose opening comment says "Internal to <area>/." is on that list with
that area; one that is not, or is there under another area, is printed as
"header: says internal to <area>/, INTERNAL has ..." and fails.

Between files there is no circle either: a file's header and source (X.h and
X.cpp) are one node, pointing at the nodes they include; a group of nodes that
reach each other round a loop is printed as "circle of files: ..." with one loop
and its include lines, and fails. Only a library whose classes form one
interface may keep a group, named in ALLOWED_CIRCLES with its reason.

    tools/check-layers.py [source tree]   (default: the tree this script is in)
"""
import os
import re
import sys

# The floors, lowest first. A file belongs to the longest folder of the table its
# path starts with; folders on one floor include none of each other.
FLOORS = [
    ["platform/value"],
    ["platform/widgets", "platform/dbf"],
    ["platform/flexgrid", "platform/host", "platform/print"],
    ["data"],
    # The plug-ins' contract (the interfaces both the program and a plug-in link)
    # stands on the platform alone, below the shell whose loader creates plug-ins.
    ["schema", "controls/text", "controls/bound", "pluginsdk"],
    ["controls/grid"],
    ["shell"],
    # The areas: the code tables, and the plug-ins themselves.
    ["codes", "plugins"],
    # The pay elements (the pay record, the element functions, the calculator),
    # the slips and the outputs, on the code tables.
    ["pay", "slips", "output"],
    ["staff"],
    ["setup", "time"],
    # What orchestrates staff and time: the payroll run and the pay-sums windows.
    ["payrun", "paysums"],
    # What stands on them too: the month, the lists, the declarations.
    ["month", "lists", "declarations"],
    # The program: its main and the registry of every area's windows.
    ["app"],
]

# The groups of files that may include each other in a circle: only inside a
# library (LIBRARY_FOLDERS) whose classes form one interface. A group found passes
# when all its files are in one entry (a group that shrinks still passes).
# ARCHITECTURE.md ("Circles that stay") says why each may stay.
LIBRARY_FOLDERS = ("platform", "data", "controls", "schema")
ALLOWED_CIRCLES = [
    ("data: the connection's object model",
     "a connection opens recordsets and statements, a recordset holds its connection and fields;"
     " a recordset holds its parts (editor, post writer), each works on the recordset's state",
     {"data/DBCommon", "data/DBConnection", "data/DBField", "data/DBFields", "data/DBProperties",
      "data/DBRecordset", "data/DBRecordsetEditor", "data/DBRecordsetPostWriter", "data/DBStatement",
      "data/Dialect", "data/RoutineRegistry", "data/socket/SocketKeys"}),
    ("data/provider: the engine factory and its engines",
     "openEngine makes the engines that implement the interface it declares",
     {"data/provider/Engine", "data/provider/SqliteEngine", "data/provider/PostgresEngine"}),
    ("controls/grid: the grid, its columns and its parts",
     "a grid owns its columns, a column draws and edits in its grid; the grid holds its parts"
     " (binding, rows, notices, edit row, editors, input, search, marks), each works on the grid's state",
     {"controls/grid/DBGrid", "controls/grid/Column", "controls/grid/GridBinding", "controls/grid/GridRows",
      "controls/grid/GridNotices", "controls/grid/GridEditRow", "controls/grid/GridEditors",
      "controls/grid/GridInput", "controls/grid/GridSearch", "controls/grid/GridMarks"}),
    ("platform/host: the host and the two sides it connects",
     "the client and the workspace forward every call to the host, which raises their events",
     {"platform/host/ZorvexHost", "platform/host/ZorvexClient", "platform/host/ZorvexWorkSpace"}),
    ("platform/print: the print control, its two views and its late-bound members",
     "the grid makes and drives its on-screen view and its preview, which draw its sheet and raise its events;"
     " its late-bound calls go to its member table, which calls its typed methods",
     {"platform/print/TabulorGrid", "platform/print/GridView", "platform/print/PreviewDialog",
      "platform/print/TabulorMembers"}),
]

# The folders and headers that hold an area's internals, each with the area whose
# files alone (sources, tests and benchmarks) include them: what the area offers the
# others is in the headers outside them.
INTERNAL = {
    # The payroll run's parts (its groups of employees, their units of work, what it
    # holds back from the host, its state, its columns): PayRun.h is their face.
    "payrun/run": "payrun",
    # The contributions' record and number helpers the run's steps share.
    "payrun/ContribSupport.h": "payrun",
    # The salary data window's parts: frmC_DaSal.h is their face.
    "staff/DaSalBoxes.h": "staff",
    "staff/DaSalLayout.h": "staff",
    "staff/DaSalLoad.h": "staff",
    "staff/DaSalPluginHost.h": "staff",
    "staff/DaSalRules.h": "staff",
    "staff/DaSalSave.h": "staff",
    "staff/frmC_DaSalCommon.h": "staff",
    # The salary sheet's parts, behind its window.
    "staff/FisaSalIdent.h": "staff",
    "staff/FisaSalSheet.h": "staff",
    # What the statement builders and the personal-data windows share.
    "staff/ModSQLsCommon.h": "staff",
    "staff/PersonValues.h": "staff",
    "staff/SatelliteGrid.h": "staff",
    # What the timesheet and the sick-leave windows' modules share.
    "time/monthly/frmC_PontajCommon.h": "time/monthly",
    "time/sickleave/frmC_FBCommon.h": "time/sickleave",
}

# Folders whose files are not part of the layered code.
LEFT_OUT = {"tests", "testing", "bench"}
# Top folders without C++ sources of the program, or with none that is layered.
NOT_CODE = {"cmake", "tools", "packaging", ".git", ".ci"}

TEST_SOURCE = re.compile(r"(^|/)(tests|testing|bench)/")
SOURCE = (".h", ".hpp", ".cpp", ".cc")
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]')

FLOOR = {folder: n for n, folders in enumerate(FLOORS) for folder in folders}
BY_LENGTH = sorted(FLOOR, key=len, reverse=True)


def folder_of(path):
    for folder in BY_LENGTH:
        if path == folder or path.startswith(folder + "/"):
            return folder
    return None


def tree_files(root, wanted, with_tests=False):
    """The files of the tree (relative paths) for which wanted(name) holds, outside
    any build folder, and outside the left-out folders unless with_tests."""
    for top, dirs, files in os.walk(root):
        rel_top = os.path.relpath(top, root)
        dirs[:] = sorted(
            d for d in dirs
            if (with_tests or d not in LEFT_OUT) and not d.startswith(".")
            and not (rel_top == "." and d in NOT_CODE)
            and not os.path.exists(os.path.join(top, d, "CMakeCache.txt")))
        for name in sorted(files):
            if wanted(name):
                yield os.path.normpath(os.path.join(rel_top, name))


def is_up(a, b):
    """An arrow from folder a to folder b that does not go down."""
    return a != b and FLOOR[b] >= FLOOR[a]


def top_of(folder):
    return folder.split("/", 1)[0]


def check_includes(root, report, unplaced, arrows):
    for path in tree_files(root, lambda n: n.endswith(SOURCE)):
        here = folder_of(path)
        if here is None:
            unplaced.add(os.path.dirname(path) or path)
            continue
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                there = folder_of(m.group(1))
                if there is None:
                    continue
                if is_up(here, there):
                    report.append(f"{path}:{number}: {here} -> {there}")
                add_arrow(arrows, here, there, f"{path}:{number}")


def within(path, folder):
    return path == folder or path.startswith(folder + "/")


def check_internal(root, report):
    """Every include of an internal folder (INTERNAL) from a file outside its area,
    the tests and benchmarks of every folder included."""
    for path in tree_files(root, lambda n: n.endswith(SOURCE), with_tests=True):
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                # As written from the tree's root, or beside the file.
                names = (os.path.normpath(m.group(1)),
                         os.path.normpath(os.path.join(os.path.dirname(path), m.group(1))))
                for internal, area in sorted(INTERNAL.items()):
                    if any(within(n, internal) for n in names) and not within(path, area):
                        shown = internal if internal.endswith(SOURCE) else internal + "/"
                        report.append(f"{path}:{number}: includes {shown}, internal to {area}/")
                        break


# "Internal to staff/." in a header's opening comment, across its line breaks.
SAYS_INTERNAL = re.compile(r"\bInternal to\s+([\w/]+?)/?\.")


def opening_comment(path):
    """The text of a file's comment lines before its first line of code."""
    lines = []
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f:
            text = line.strip()
            if text.startswith("//"):
                lines.append(text[2:].strip())
            elif text:
                break
    return " ".join(lines)


def check_internal_headers(root, report):
    """Every header that says in its opening comment that it is internal to an area
    is on the INTERNAL list with that area."""
    for path in tree_files(root, lambda n: n.endswith((".h", ".hpp"))):
        m = SAYS_INTERNAL.search(opening_comment(os.path.join(root, path)))
        if not m:
            continue
        area = m.group(1)
        held = next((a for internal, a in sorted(INTERNAL.items()) if within(path, internal)), None)
        if held != area:
            listed = f"it under {held}/" if held else "no entry for it"
            report.append(f"{path}: says internal to {area}/, INTERNAL has {listed}")


def add_arrow(arrows, here, there, where):
    """Keeps the first line that makes an arrow between two top folders."""
    a, b = top_of(here), top_of(there)
    if a != b:
        arrows.setdefault(a, {}).setdefault(b, where)


# --- the link lines -----------------------------------------------------------

COMMAND = re.compile(r"\b([A-Za-z_][A-Za-z0-9_]*)\s*\(", re.S)
KEYWORDS = {"PUBLIC", "PRIVATE", "INTERFACE", "LINK_PUBLIC", "LINK_PRIVATE", "LINK_INTERFACE_LIBRARIES",
            "STATIC", "SHARED", "MODULE", "OBJECT", "ALIAS", "IMPORTED", "GLOBAL", "EXCLUDE_FROM_ALL",
            "IN", "LISTS", "ITEMS", "WIN32", "MACOSX_BUNDLE"}


def commands(text):
    """The commands of a CMake file: (name, arguments, line), comments dropped."""
    text = re.sub(r"#[^\n]*", "", text)
    pos = 0
    while True:
        m = COMMAND.search(text, pos)
        if not m:
            return
        depth, i = 1, m.end()
        while i < len(text) and depth:
            depth += {"(": 1, ")": -1}.get(text[i], 0)
            i += 1
        args = re.findall(r'"[^"]*"|[^\s]+', text[m.end():i - 1])
        yield m.group(1).lower(), [a.strip('"') for a in args], text.count("\n", 0, m.start()) + 1
        pos = i


def expand(words, variables):
    out = []
    for w in words:
        m = re.fullmatch(r"\$\{(\w+)\}", w)
        out.extend(variables.get(m.group(1), [w]) if m else [w])
    return out


def check_links(root, report, unplaced, arrows):
    owner = {}  # target -> folder of the CMakeLists.txt that makes it
    links = []  # (file, line, target, libraries)
    for path in tree_files(root, lambda n: n == "CMakeLists.txt"):
        folder = os.path.dirname(path)
        variables = {}
        for name, args, line in commands(open(os.path.join(root, path), encoding="utf-8").read()):
            if name == "set" and args:
                variables[args[0]] = [a for a in args[1:] if a not in ("CACHE", "PARENT_SCOPE")]
            elif name == "foreach" and len(args) > 1:
                # The loop variable stands for every item of the loop.
                items = args[3:] if args[1:3] == ["IN", "LISTS"] else args[1:]
                if args[1:3] == ["IN", "LISTS"]:
                    items = [v for var in items for v in variables.get(var, [])]
                variables[args[0]] = expand(items, variables)
            elif name == "file" and len(args) > 2 and args[0] in ("GLOB", "GLOB_RECURSE"):
                variables[args[1]] = [a for a in args[2:] if a not in ("CONFIGURE_DEPENDS",)]
            elif name in ("add_library", "add_executable") and args:
                sources = [a for a in expand(args[1:], variables) if a not in KEYWORDS]
                if "IMPORTED" in args or "ALIAS" in args:
                    continue
                if sources and all(TEST_SOURCE.search(a) for a in sources):
                    continue  # a test library: left out as its sources are
                owner[args[0]] = folder
            elif name == "target_link_libraries" and args:
                for target in expand(args[:1], variables):
                    links.append((path, line, target,
                                  [a for a in expand(args[1:], variables) if a not in KEYWORDS]))
    for path, line, target, libraries in links:
        if target not in owner:
            continue  # a test or a benchmark (corvalt_add_test), or not the project's
        here = folder_of(owner[target])
        if here is None:
            unplaced.add(owner[target])
            continue
        for lib in libraries:
            if lib not in owner or folder_of(owner[lib]) is None:
                continue  # a library of the system, or a test library
            there = folder_of(owner[lib])
            if is_up(here, there):
                report.append(f"{path}:{line}: {here} -> {there} (target {target} links {lib})")
            add_arrow(arrows, here, there, f"{path}:{line} (target {target} links {lib})")


# --- the circles --------------------------------------------------------------


def circles(graph):
    """The groups of nodes that reach each other (strongly connected, of more than
    one node), each as a sorted list; graph maps a node to the nodes it points at."""
    index, low, stack, on_stack, groups = {}, {}, [], set(), []
    for start in sorted(graph):
        if start in index:
            continue
        # Tarjan's walk, without recursion: (node, the nodes it points at still to visit).
        work = [(start, iter(sorted(graph.get(start, ()))))]
        index[start] = low[start] = len(index)
        stack.append(start)
        on_stack.add(start)
        while work:
            node, todo = work[-1]
            step = next(todo, None)
            if step is not None:
                if step not in index:
                    index[step] = low[step] = len(index)
                    stack.append(step)
                    on_stack.add(step)
                    work.append((step, iter(sorted(graph.get(step, ())))))
                elif step in on_stack:
                    low[node] = min(low[node], index[step])
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[node])
            if low[node] == index[node]:
                group = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    group.append(member)
                    if member == node:
                        break
                if len(group) > 1:
                    groups.append(sorted(group))
    return sorted(groups)


def loop_in(graph, group):
    """One circle through the group's first node, as the list of its nodes (the
    first again at the end): the shortest way back, found breadth first."""
    first, members = group[0], set(group)
    came_from = {first: None}
    queue = [first]
    while queue:
        node = queue.pop(0)
        for step in sorted(graph.get(node, ())):
            if step == first:
                path = [node]
                while came_from[path[-1]] is not None:
                    path.append(came_from[path[-1]])
                return list(reversed(path)) + [first]
            if step in members and step not in came_from:
                came_from[step] = node
                queue.append(step)
    return group + [first]


def check_file_circles(root, report):
    files = set(tree_files(root, lambda n: n.endswith(SOURCE)))
    stem = lambda path: os.path.splitext(path)[0]
    graph, where = {}, {}
    for path in sorted(files):
        here = stem(path)
        graph.setdefault(here, set())
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                name = m.group(1)
                beside = os.path.normpath(os.path.join(os.path.dirname(path), name))
                target = name if name in files else beside if beside in files else None
                if target is None or stem(target) == here:
                    continue
                graph[here].add(stem(target))
                where.setdefault((here, stem(target)), f"{path}:{number}")
    for name, _, members in ALLOWED_CIRCLES:
        outside = sorted(m for m in members if top_of(m) not in LIBRARY_FOLDERS)
        if outside:
            report.append(f"allowed circle '{name}': {', '.join(outside)} not in a library folder")
    for group in circles(graph):
        if any(set(group) <= members for _, _, members in ALLOWED_CIRCLES):
            continue
        loop = loop_in(graph, group)
        report.append(f"circle of files ({len(group)}): " + " ".join(group))
        for a, b in zip(loop, loop[1:]):
            report.append(f"    {a} -> {b}: {where[(a, b)]}")


def check_top_circles(arrows, report):
    for group in circles(arrows):
        loop = loop_in(arrows, group)
        report.append("circle of top folders: " + " -> ".join(loop))
        for a, b in zip(loop, loop[1:]):
            report.append(f"    {a} -> {b}: {arrows[a][b]}")


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    root = os.path.abspath(root)
    includes, link_lines, unplaced, arrows, top_circles, file_circles = [], [], set(), {}, [], []
    internal = []
    check_includes(root, includes, unplaced, arrows)
    check_internal(root, internal)
    check_internal_headers(root, internal)
    check_links(root, link_lines, unplaced, arrows)
    check_top_circles(arrows, top_circles)
    check_file_circles(root, file_circles)
    for line in includes + internal + link_lines + top_circles + file_circles:
        print(line)
    for folder in sorted(unplaced):
        print(f"{folder}: in no floor of tools/check-layers.py")
    if includes or link_lines:
        print(f"{len(includes)} includes and {len(link_lines)} links run back up", file=sys.stderr)
    if internal:
        print(f"{len(internal)} includes of an area's internals from outside it, or internal headers off the list",
              file=sys.stderr)
    if top_circles:
        print(f"{len(circles(arrows))} circles of top folders", file=sys.stderr)
    if file_circles:
        print(f"{sum(line.startswith('circle of files') for line in file_circles)} circles of files",
              file=sys.stderr)
    if unplaced:
        return 2
    return 1 if includes or internal or link_lines or top_circles or file_circles else 0


if __name__ == "__main__":
    sys.exit(main())
