#!/usr/bin/env python3
"""The month door's check (tools/check-month-writers.py) on small trees of its own: the
closing takes its tables from the schema's lists, and no code outside the data layer runs
statements on the engine's session.

    tools/tests/check_month_writers_tests.py
"""
import importlib.util
import os
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True  # nothing written into the checkout
HERE = os.path.dirname(os.path.abspath(__file__))
SPEC = importlib.util.spec_from_file_location("check_month_writers", os.path.join(HERE, "..",
                                                                                  "check-month-writers.py"))
check = importlib.util.module_from_spec(SPEC)
SPEC.loader.exec_module(check)

TABLES = ('inline constexpr const char* kArchivedTables[] = {\n    "CFGCorvalt", "pCorvalt", "p_PontajPerechi"};\n'
          'inline constexpr const char* kCarriedTables[] = {"pCorvalt"};\n')
STEPS = ('const std::vector<ArchiveStep>& ArchiveSteps() {\n    static const std::vector<ArchiveStep> steps = {\n'
         '        {QStringLiteral("CFGCorvalt -> ArhCFGCorvalt"), QStringLiteral("CFGCorvalt"), PutInArh_CFGCorvalt},\n'
         '        named("pCorvalt", PutInArh_pCorvalt),\n'
         '        {QStringLiteral("pTimbraturi -> pArhTimbraturi"), QStringLiteral("p_PontajPerechi"), PutInArh_T},\n'
         '    };\n    return steps;\n}\n')
CLOSE = "constexpr const auto& kCarried = schema::kCarriedTables;\n"


def make_tree(root, files):
    for path, text in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)


class CheckTest(unittest.TestCase):
    def faults(self, **changed):
        files = {check.TABLES: TABLES, check.STEPS: STEPS, check.CLOSE: CLOSE}
        files.update({k.replace("__", "/").replace("_cpp", ".cpp"): v for k, v in changed.items()})
        with tempfile.TemporaryDirectory() as root:
            make_tree(root, files)
            return check.faults(root)

    def test_a_tree_that_keeps_to_the_door_passes(self):
        self.assertEqual(self.faults(), [])

    def test_the_closing_lists_are_the_schemas(self):
        cases = {
            "a step missing": {check.STEPS: STEPS.replace('        named("pCorvalt", PutInArh_pCorvalt),\n', "")},
            "the steps out of order": {check.STEPS: STEPS.replace('named("pCorvalt"', 'named("pCorvaltX"')},
            "a carried list of its own": {check.CLOSE: 'constexpr const char* kCarried[] = {"pCorvalt"};\n'},
            "no lists in the schema": {check.TABLES: "// moved\n"},
        }
        for name, files in cases.items():
            with self.subTest(name), tempfile.TemporaryDirectory() as root:
                tree = {check.TABLES: TABLES, check.STEPS: STEPS, check.CLOSE: CLOSE}
                tree.update(files)
                make_tree(root, tree)
                self.assertEqual(len(check.faults(root)), 1, check.faults(root))

    def test_statements_on_the_engines_session_outside_the_data_layer_fail(self):
        cases = {
            "payrun/Run.cpp": ("    DBConn->engine()->execute(sql);\n", 1),
            "staff/Save.cpp": ("    auto p = session->prepare(sql);\n", 1),
            "pay/Take.cpp": ("    if (auto* e = std::any_cast<std::shared_ptr<stravon::engine::Engine>>(&h)) {}\n", 1),
            # Allowed: the engine's marks of what was sent, the data layer's own calls, a note.
            "payrun/Mark.cpp": ("    DBConn->engine()->setSendMark(0);\n", 0),
            "data/DBStatement.cpp": ("    prepared_ = session_->prepare(sql_);\n", 0),
            "staff/Note.cpp": ("    // engine()->execute(sql) would pass by the door\n", 0),
            "staff/tests/Child.cpp": ("    DBConn->engine()->execute(sql);\n", 0),
        }
        for path, (line, expected) in cases.items():
            with self.subTest(path), tempfile.TemporaryDirectory() as root:
                make_tree(root, {check.TABLES: TABLES, check.STEPS: STEPS, check.CLOSE: CLOSE, path: line})
                self.assertEqual(len(check.faults(root)), expected, check.faults(root))


if __name__ == "__main__":
    unittest.main()
