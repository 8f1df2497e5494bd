#!/usr/bin/env python3
"""The layer check's rule of the internal folders and headers (tools/check-layers.py,
INTERNAL), on small trees of its own: an include of payrun/run/ is refused from every
folder but payrun/ and its tests, and a public header of payrun/ stays open to the
others; an internal header of staff/ is refused outside staff/; a header that says it
is internal to an area is on the list with that area.

    tools/tests/check_layers_tests.py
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

layers = load_check("check-layers.py", "check_layers")


# The internal headers the trees hold, so that an include names a file that is there.
RUN_FILES = {
    "payrun/run/RunGroup.h": "#pragma once\n",
    "payrun/run/RunState.h": '#pragma once\n#include "payrun/run/RunGroup.h"\n',
    "payrun/RunResults.h": "#pragma once\n",
}


class InternalFolderTest(unittest.TestCase):
    # (the including file, the line it includes with, reported)
    CASES = [
        ("month/MonthClose.cpp", '#include "payrun/run/RunGroup.h"', True),
        ("month/MonthClose.h", '  #  include <payrun/run/RunState.h>', True),
        # A test of another area reaches the internals through PayRun.h only.
        ("month/tests/month_hold_tests.cpp", '#include "payrun/run/RunGroup.h"', True),
        ("lists/bench/lists_bench.cpp", '#include "payrun/run/RunGroup.h"', True),
        # Spelt from beside the file, the same folder.
        ("lists/ListRun.cpp", '#include "../payrun/run/RunGroup.h"', True),
        # The run's own files and tests.
        ("payrun/PayRun.cpp", '#include "payrun/run/RunGroup.h"', False),
        ("payrun/PayRun.h", '#include "payrun/run/RunState.h"', False),
        ("payrun/tests/run_tests.cpp", '#include "payrun/run/RunGroup.h"', False),
        ("payrun/run/RunUnit.cpp", '#include "payrun/run/RunGroup.h"', False),
        # What payrun/ offers the others.
        ("month/MonthClose.cpp", '#include "payrun/RunResults.h"', False),
        ("month/MonthClose.cpp", '#include "payrun/PayRun.h"', False),
    ]

    def test_an_include_of_the_run_s_internals_is_refused_outside_payrun(self):
        for path, line, reported in self.CASES:
            with self.subTest(path=path, line=line), tempfile.TemporaryDirectory() as root:
                make_tree(root, {**RUN_FILES, path: "// a file\n" + line + "\n"})
                report = []
                layers.check_internal(root, report)
                want = [f"{path}:2: includes payrun/run/, internal to payrun/"] if reported else []
                self.assertEqual(report, want)

    def test_the_whole_check_fails_on_such_an_include(self):
        with tempfile.TemporaryDirectory() as root:
            make_tree(root, {**RUN_FILES, "month/MonthClose.cpp": '#include "payrun/run/RunGroup.h"\n'})
            out = io.StringIO()
            argv = sys.argv
            sys.argv = ["check-layers.py", root]
            try:
                with contextlib.redirect_stdout(out), contextlib.redirect_stderr(io.StringIO()):
                    code = layers.main()
            finally:
                sys.argv = argv
            self.assertEqual(code, 1)
            self.assertIn("month/MonthClose.cpp:1: includes payrun/run/, internal to payrun/", out.getvalue())


class InternalHeaderTest(unittest.TestCase):
    SAYS = "// The salary window's layout.\n// Internal to staff/.\n#pragma once\n"

    def test_an_include_of_an_internal_header_is_refused_outside_its_area(self):
        # (the including file, reported)
        cases = [
            ("declarations/frmC_DecITM.cpp", True),
            ("declarations/tests/decitm_tests.cpp", True),
            ("staff/frmC_DaSal.cpp", False),
            ("staff/tests/dasal_tests.cpp", False),
        ]
        for path, reported in cases:
            with self.subTest(path=path), tempfile.TemporaryDirectory() as root:
                make_tree(root, {"staff/DaSalLayout.h": self.SAYS,
                                 path: '// a file\n#include "staff/DaSalLayout.h"\n'})
                report = []
                layers.check_internal(root, report)
                want = [f"{path}:2: includes staff/DaSalLayout.h, internal to staff/"] if reported else []
                self.assertEqual(report, want)

    def test_a_header_that_says_it_is_internal_is_on_the_list_with_its_area(self):
        # (header, its opening comment, reported)
        cases = [
            ("staff/DaSalLayout.h", self.SAYS, None),
            # The area named across a line break of the comment.
            ("staff/DaSalRules.h", "// The rules. Internal to\n// staff/.\n#pragma once\n", None),
            ("staff/DaSalHelpers.h", self.SAYS, "staff/DaSalHelpers.h: says internal to staff/, "
                                                "INTERNAL has no entry for it"),
            ("staff/DaSalLayout.h", "// Internal to time/monthly/.\n#pragma once\n",
             "staff/DaSalLayout.h: says internal to time/monthly/, INTERNAL has it under staff/"),
            # Said further down, not in the opening comment: not a claim of the header.
            ("staff/Other.h", "#pragma once\n// Internal to staff/.\n", None),
        ]
        for path, text, line in cases:
            with self.subTest(path=path, text=text), tempfile.TemporaryDirectory() as root:
                make_tree(root, {path: text})
                report = []
                layers.check_internal_headers(root, report)
                self.assertEqual(report, [line] if line else [])



if __name__ == "__main__":
    unittest.main()
