#!/usr/bin/env python3
"""The guide's path check (tools/check-guide-paths.py) on a small tree of its own:
which names of a guide it looks up, and which of them it finds.

    tools/tests/check_guide_paths_tests.py
"""
import contextlib
import importlib.util
import io
import os
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True  # nothing written into the checkout
HERE = os.path.dirname(os.path.abspath(__file__))
SPEC = importlib.util.spec_from_file_location("check_guide_paths", os.path.join(HERE, "..", "check-guide-paths.py"))
guide_paths = importlib.util.module_from_spec(SPEC)
SPEC.loader.exec_module(guide_paths)

TREE = [
    "time/sickleave/CertificateChecks.cpp",
    "time/sickleave/CertificateChecks.h",
    "data/socket/SocketKeys.h",
    "declarations/tests/golden/cas_dbf.py",
    "declarations/modDecCASPrel.cpp",
    "lists/bank/PaymentListLayout.cpp",
    ".ci/run",
]


class GuidePathsTest(unittest.TestCase):
    # (what the guide writes in backticks, whether the check reports it)
    CASES = [
        # a path from a top folder: a file or a folder of the tree
        ("time/sickleave/CertificateChecks.cpp", False),
        ("time/sickleave/", False),
        ("time/sickleave/frmC_FBPanel.cpp", True),  # a file that is gone
        ("time/annualleave/", True),
        ("lists/bank/Payment*.cpp", False),
        ("lists/bank/Voucher*", True),
        (".ci/run", False),
        # a header and its source named together, without the ending
        ("data/socket/SocketKeys", False),
        ("data/socket/SocketKey", True),
        # a path written from inside its folder
        ("golden/cas_dbf.py", False),
        ("tests/", False),
        ("golden/itm.py", True),
        # a bare file name, anywhere in the tree
        ("CertificateChecks.cpp", False),
        ("modDecCAS*.cpp", False),
        ("PanelRules.cpp", True),
        # not looked up: a kind of file, a name that is not the tree's, code, a word
        ("schema/Steps<Area><Topic>.cpp", False),
        ("<folder>/tests/", False),
        ("Log/exec_corv.log", False),
        ("CP/SF", False),
        ("modApp::WindowInstance(\"frmC_ProgBar\")", False),
        (".cpp", False),
        ("kInsuredPension", False),
    ]

    def test_each_name_is_found_or_reported(self):
        with tempfile.TemporaryDirectory() as root:
            for path in TREE:
                full = os.path.join(root, path)
                os.makedirs(os.path.dirname(full), exist_ok=True)
                open(full, "w").close()
            lines = [f"A line naming `{name}` in backticks." for name, _ in self.CASES]
            with open(os.path.join(root, "ARCHITECTURE.md"), "w", encoding="utf-8") as f:
                f.write("\n".join(lines) + "\n")
            out, err = io.StringIO(), io.StringIO()
            with contextlib.redirect_stdout(out), contextlib.redirect_stderr(err):
                code = guide_paths.main(["check-guide-paths.py", root])
            reported = out.getvalue().splitlines()
            expected = [f"ARCHITECTURE.md:{n}: {name}"
                        for n, (name, missing) in enumerate(self.CASES, 1) if missing]
            self.assertEqual(reported, expected)
            self.assertEqual(code, 1)

    def test_a_guide_whose_names_are_all_there_passes(self):
        with tempfile.TemporaryDirectory() as root:
            os.makedirs(os.path.join(root, "pay"))
            open(os.path.join(root, "pay", "Fields.h"), "w").close()
            with open(os.path.join(root, "ARCHITECTURE.md"), "w", encoding="utf-8") as f:
                f.write("The catalogue `pay/Fields.h` (`Fields.h`), in `pay/`.\n")
            out = io.StringIO()
            with contextlib.redirect_stdout(out):
                code = guide_paths.main(["check-guide-paths.py", root])
            self.assertEqual((code, out.getvalue()), (0, ""))


if __name__ == "__main__":
    sys.exit(0 if unittest.main(exit=False).result.wasSuccessful() else 1)
