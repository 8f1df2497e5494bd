#!/usr/bin/env python3
"""The guide's map check (tools/check-guide-map.py) on small trees of its own: which
files are product modules, which entries of a guide cover them, and the failure that
names a module on no entry; with the path check (tools/check-guide-paths.py), the two
failures of the map: a file it names that is gone, a module it does not name.

    tools/tests/check_guide_map_tests.py
"""
import contextlib
import io
import os
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True  # nothing written into the checkout
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from small_trees import load_check, make_tree  # noqa: E402

guide_map = load_check("check-guide-map.py", "check_guide_map")
guide_paths = load_check("check-guide-paths.py", "check_guide_paths")

# A tree whose product modules each rule of the map is tried on.
TREE = [
    "time/sickleave/PanelRules.cpp",
    "time/sickleave/PanelRules.h",
    "time/sickleave/CertificateChecks.cpp",
    "time/sickleave/CertificatePanel.h",
    "time/sickleave/CertificatePanel.cpp",
    "time/sickleave/frmC_FB.cpp",
    "lists/bank/modExBanciText.cpp",
    "lists/bank/modExBanciDbf.cpp",
    "lists/bank/frmRezBanci.cpp",
    "lists/bank/sub/Deeper.cpp",
    "payrun/run/RunUnit.h",
    "payrun/run/RunUnit.cpp",
    "data/socket/SocketKeys.h",
    "pay/Fields.h",
    "shell/Fields.h",
    "staff/EmployeeFrame.h",
]


def run_map(root):
    out, err = io.StringIO(), io.StringIO()
    with contextlib.redirect_stdout(out), contextlib.redirect_stderr(err):
        code = guide_map.main(["check-guide-map.py", root])
    return code, out.getvalue().splitlines()


def left_off(lines):
    return [line.split(":", 1)[0] for line in lines if ": on no entry" in line]


class WhatAnEntryCoversTest(unittest.TestCase):
    # (what the guide writes in backticks, the modules it covers)
    CASES = [
        # a path from a top folder: the module, with or without its ending, its pair too
        ("time/sickleave/PanelRules.cpp", {"time/sickleave/PanelRules"}),
        ("data/socket/SocketKeys", {"data/socket/SocketKeys"}),
        ("time/sickleave/CertificatePanel.h", {"time/sickleave/CertificatePanel"}),
        # a pattern stands for a part of one name, never for a folder below
        ("lists/bank/modExBanci*.cpp", {"lists/bank/modExBanciText", "lists/bank/modExBanciDbf"}),
        ("time/sickleave/Certificate*", {"time/sickleave/CertificateChecks",
                                         "time/sickleave/CertificatePanel"}),
        ("lists/bank/*", {"lists/bank/modExBanciText", "lists/bank/modExBanciDbf",
                          "lists/bank/frmRezBanci"}),
        ("lists/*", set()),
        # a folder as a place covers none of its files
        ("lists/bank/", set()),
        ("time/sickleave/", set()),
        # from inside its folder, or a bare name: where it lies in one folder only
        ("run/RunUnit.h", {"payrun/run/RunUnit"}),
        ("PanelRules.cpp", {"time/sickleave/PanelRules"}),
        ("modExBanci*.cpp", {"lists/bank/modExBanciText", "lists/bank/modExBanciDbf"}),
        ("EmployeeFrame", {"staff/EmployeeFrame"}),
        ("frmC_FB", {"time/sickleave/frmC_FB"}),
        ("Fields.h", set()),  # pay/ and shell/ both have one: the entry must write the path
        ("pay/Fields.h", {"pay/Fields"}),
        # a placeholder, a word, a gone file: nothing
        ("schema/Steps<Area>.cpp", set()),
        ("kBrut", set()),
        ("time/sickleave/frmC_FBPanel.cpp", set()),
    ]

    def test_each_entry_covers_its_modules(self):
        files = sorted(TREE)
        tops = {f.split("/", 1)[0] for f in files}
        for name, expected in self.CASES:
            with self.subTest(name=name):
                self.assertEqual(guide_map.covered_by(name, files, tops), expected)

    def test_a_qualified_name_gives_an_entry_for_each_part(self):
        text = "The rules `mod_FB::PanelRules`, called as `RunUnit::open(frmC_FB)`.\n"
        self.assertEqual([name for _, name in guide_map.entries(text)],
                         ["mod_FB", "PanelRules", "RunUnit", "open", "frmC_FB"])


class ProductFilesTest(unittest.TestCase):
    def test_tests_testing_bench_and_build_folders_hold_no_product_file(self):
        with tempfile.TemporaryDirectory() as root:
            make_tree(root, {path: "" for path in [
                "pay/Fields.h", "pay/tests/fields_tests.cpp", "schema/testing/Fixture.h",
                "lists/bank/tests/golden/x.h", "payrun/bench/run_bench.cpp",
                "build/gen/moc_x.cpp", "build-pg/y.h", "pay/notes.md", "tools/check.py"]})
            self.assertEqual(guide_map.product_files(root), ["pay/Fields.h"])


class TheMapsTwoFailuresTest(unittest.TestCase):
    GUIDE = ("# Map\n"
             "The rules `time/sickleave/PanelRules.cpp`, the checks `CertificateChecks.cpp`.\n"
             "| `lists/bank/*` | the bank lists |\n")
    FILES = ["time/sickleave/PanelRules.cpp", "time/sickleave/PanelRules.h",
             "time/sickleave/CertificateChecks.cpp", "lists/bank/modExBanciText.cpp",
             "lists/bank/tests/banklists_tests.cpp"]

    def tree(self, root, files, guide=GUIDE):
        make_tree(root, {**{path: "" for path in files}, "ARCHITECTURE.md": guide})

    def test_a_tree_whose_every_module_is_on_the_map_passes_both(self):
        with tempfile.TemporaryDirectory() as root:
            self.tree(root, self.FILES)
            code, lines = run_map(root)
            self.assertEqual((code, lines), (0, ["3 of 3 modules on the map of ARCHITECTURE.md"]))
            out = io.StringIO()
            with contextlib.redirect_stdout(out):
                self.assertEqual(guide_paths.main(["check-guide-paths.py", root]), 0)

    def test_a_module_on_no_entry_is_named_with_how_to_add_it(self):
        with tempfile.TemporaryDirectory() as root:
            self.tree(root, self.FILES + ["time/sickleave/ZileFBPlatite.cpp", "time/sickleave/ZileFBPlatite.h",
                                          "lists/bank/sub/Deeper.cpp"])
            code, lines = run_map(root)
            self.assertEqual(code, 1)
            self.assertEqual(left_off(lines), ["lists/bank/sub/Deeper.cpp", "time/sickleave/ZileFBPlatite.cpp",
                                               "time/sickleave/ZileFBPlatite.h"])
            self.assertEqual(lines[1], "time/sickleave/ZileFBPlatite.cpp: on no entry of ARCHITECTURE.md; add "
                                       "`time/sickleave/ZileFBPlatite.cpp` (or a pattern of its family, "
                                       "`time/sickleave/<Family>*`) with what it does to the table of `time/` "
                                       "under \"The modules of each folder\"")
            self.assertEqual(lines[-1], "3 of 5 modules on the map of ARCHITECTURE.md")

    def test_a_file_the_map_names_that_is_gone_fails_the_path_check(self):
        with tempfile.TemporaryDirectory() as root:
            self.tree(root, [f for f in self.FILES if "CertificateChecks" not in f])
            out, err = io.StringIO(), io.StringIO()
            with contextlib.redirect_stdout(out), contextlib.redirect_stderr(err):
                code = guide_paths.main(["check-guide-paths.py", root])
            self.assertEqual((code, out.getvalue()), (1, "ARCHITECTURE.md:2: CertificateChecks.cpp\n"))


if __name__ == "__main__":
    sys.exit(0 if unittest.main(exit=False).result.wasSuccessful() else 1)
