#!/usr/bin/env python3
"""The layer check's rule of the internal folders (tools/check-layers.py, INTERNAL),
on small trees of its own: an include of payrun/run/ is refused from every folder but
payrun/ and its tests, and a public header of payrun/ stays open to the others.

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


if __name__ == "__main__":
    unittest.main()
