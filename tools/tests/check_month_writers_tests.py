#!/usr/bin/env python3
"""The month writers' check (tools/check-month-writers.py) on small trees of its own:
which statements it takes for a write of an employee's month rows, and which writers
its list of sanctioned ones lets through, by file or by function.

    tools/tests/check_month_writers_tests.py
"""
import importlib.util
import os
import sys
import tempfile
import unittest
from unittest import mock

sys.dont_write_bytecode = True  # nothing written into the checkout
HERE = os.path.dirname(os.path.abspath(__file__))
SPEC = importlib.util.spec_from_file_location("check_month_writers", os.path.join(HERE, "..",
                                                                                  "check-month-writers.py"))
writers = importlib.util.module_from_spec(SPEC)
SPEC.loader.exec_module(writers)


def make_tree(root, files):
    for path, text in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)


def in_function(body, name="save"):
    return f"void {name}() {{\n    {body}\n}}\n"


# The closing's two lists, as small as a tree needs them: the tables the closing carries
# to the next month and the steps that archive them (the month table, a copier of its own,
# and the step whose table is not in its label).
CLOSING = {
    "month/modArhivareClose.cpp": 'constexpr const char* kCarried[] = {"pCorvalt",\n'
                                  '                                    "pExtensii",\n'
                                  '                                    "pDatorii"};\n',
    "month/modArhivareSteps.cpp": "const std::vector<ArchiveStep>& ArchiveSteps() {\n"
                                  "    static const std::vector<ArchiveStep> steps = {\n"
                                  '        generic("pCfgLuna"),\n'
                                  '        named("pConcStat", PutInArh_pConcStat),\n'
                                  '        named("pBazeCAS", PutInArh_pBazeCAS),\n'
                                  '        named("pFoiBoala", PutInArh_pFoiBoala),\n'
                                  '        {QStringLiteral("pTimbraturi -> pArhTimbraturi"), '
                                  'QStringLiteral("p_PontajPerechi"), PutInArh_Timbraturi},\n'
                                  "    };\n"
                                  "    return steps;\n"
                                  "}\n",
}


def with_closing(files):
    return {**CLOSING, **files}


class WhatIsAWriteTest(unittest.TestCase):
    # (the statement's line in a function of an unsanctioned file, the month table
    # it writes, or None)
    CASES = [
        ('DBConn->Execute(QStringLiteral("UPDATE pCorvalt SET Salar=1") + where);', "pCorvalt"),
        ('DBConn->Execute(QStringLiteral("INSERT INTO pDatorii (Marca) VALUES (1)"));', "pDatorii"),
        ('DBConn->Execute(QStringLiteral("DELETE FROM pFoiBoala WHERE Marca=1"));', "pFoiBoala"),
        ('DBConn->Execute(QStringLiteral("delete  from   pconcstat") + w);', "pConcStat"),
        # The table by the month table helper, after the literal that ends with the verb.
        ('DBConn->Execute(QStringLiteral("UPDATE ") + DBUtils::MonthTable(QStringLiteral("Extensii")) + s);',
         "pExtensii"),
        ('sql = QStringLiteral("INSERT INTO ") + MonthTable(QStringLiteral("BazeCAS"));', "pBazeCAS"),
        # A table of no employee's month, an archive twin, a read, a comment.
        ('DBConn->Execute(QStringLiteral("UPDATE pPerson SET Nume=1"));', None),
        ('DBConn->Execute(QStringLiteral("UPDATE pArhCorvalt SET Salar=1"));', None),
        ('DBConn->Execute(QStringLiteral("INSERT INTO pCorvaltCopie SELECT 1"));', None),
        ('auto rs = DBConn->Execute(QStringLiteral("SELECT Salar FROM pCorvalt WHERE Marca=1"));', None),
        ('// "UPDATE pCorvalt SET <column>=<value>" of the employee\'s row', None),
        # The helper of a table of no employee's month.
        ('DBConn->Execute(QStringLiteral("UPDATE ") + DBUtils::MonthTable(QStringLiteral("CaLun")) + s);', None),
    ]

    def test_a_write_of_a_month_table_is_found_and_named(self):
        for line, table in self.CASES:
            with self.subTest(line=line), tempfile.TemporaryDirectory() as root:
                make_tree(root, with_closing({"time/Window.cpp": in_function(line)}))
                found = writers.outside(root, {})
                self.assertEqual([w[3] for w in found], [table] if table else [])
                if table:
                    self.assertEqual(found[0][:3], ("time/Window.cpp", 2, "save"))


class TheClosingsTablesTest(unittest.TestCase):
    def test_the_tables_are_those_of_the_closings_two_lists(self):
        with tempfile.TemporaryDirectory() as root:
            make_tree(root, CLOSING)
            self.assertEqual(writers.closing_tables(root),
                             sorted(["pCorvalt", "pExtensii", "pDatorii", "pCfgLuna", "pConcStat", "pBazeCAS",
                                     "pFoiBoala", "p_PontajPerechi"]))
            # A table the closing archives is watched whatever else it is: a writer of
            # the month's parameters is one.
            make_tree(root, {"setup/Window.cpp": in_function('DBConn->Execute(QStringLiteral("UPDATE pCfgLuna SET '
                                                             'ZiNorm=20"));')})
            self.assertEqual([w[3] for w in writers.outside(root, {})], ["pCfgLuna"])

    def test_a_tree_whose_closing_lists_are_not_found_fails(self):
        # (what is missing or rewritten) -> the check fails, saying where it read
        cases = [
            {"month/modArhivareClose.cpp": None},
            {"month/modArhivareSteps.cpp": None},
            {"month/modArhivareClose.cpp": "const QStringList carried = carriedTables();\n"},
        ]
        for change in cases:
            with self.subTest(change=change), tempfile.TemporaryDirectory() as root:
                make_tree(root, CLOSING)
                for path, text in change.items():
                    if text is None:
                        os.remove(os.path.join(root, path))
                    else:
                        make_tree(root, {path: text})
                self.assertIsNone(writers.closing_tables(root))
                with mock.patch.dict(writers.SANCTIONED, {}, clear=True), \
                        mock.patch.dict(writers.PENDING, {}, clear=True):
                    self.assertEqual(writers.main(["check", root]), 1)

    def test_the_programs_own_lists_are_read(self):
        # The tree this check runs on: tables of each list and of the step named apart.
        tables = writers.closing_tables(os.path.join(HERE, "..", ".."))
        self.assertIsNotNone(tables)
        for t in ["pCorvalt", "pDatorii", "pCfgLuna", "pCfgExt", "pDeduceri", "pProduse", "pTarife", "pEProduse",
                  "pRealizat", "pPontZi", "CFGCorvalt", "p_PontajPerechi"]:
            self.assertIn(t, tables)


class ATablePassedAlongTest(unittest.TestCase):
    # (the files of a tree besides the closing's lists, the writers found as
    # (file, line, function, table))
    CASES = [
        # The month table helper over a parameter: each call that passes a month table.
        ({"staff/NewRows.cpp":
          "bool insertKey(const char* builder, const char* base, int marca) {\n"
          '    const QString sql = QStringLiteral("INSERT INTO ") + DBUtils::MonthTable(QLatin1String(base)) +\n'
          '                        QStringLiteral(" (Marca) VALUES (1)");\n'
          "}\n"
          "bool InsBazeCASGol(int marca) {\n"
          '    return insertKey("InsBazeCASGol", "BazeCAS", marca);\n'
          "}\n"
          "bool InsCaLunGol(int marca) {\n"
          '    return insertKey("InsCaLunGol", "CaLun", marca);\n'
          "}\n"},
         [("staff/NewRows.cpp", 6, "InsBazeCASGol", "pBazeCAS")]),
        # The table's name as the parameter, the call in another file, over two lines.
        ({"time/Rows.cpp": "void clear(const QString& table, int marca) {\n"
                           '    DBConn->Execute(QStringLiteral("DELETE FROM ") + table + where(marca));\n'
                           "}\n",
          "pay/Window.cpp": "void frmC_Window::drop() {\n"
                            "    clear(\n"
                            '        QStringLiteral("pDatorii"), 1);\n'
                            "}\n"},
         [("pay/Window.cpp", 2, "drop", "pDatorii")]),
        # The table in a "%1" of the statement.
        ({"time/Rows.cpp": "void mark(const QString& t) {\n"
                           '    DBConn->Execute(QStringLiteral("UPDATE %1 SET Oper=1").arg(t));\n'
                           "}\n"
                           "void save() {\n"
                           '    mark(QStringLiteral("pFoiBoala"));\n'
                           "}\n"},
         [("time/Rows.cpp", 5, "save", "pFoiBoala")]),
        # A function of the file that gives the table back, and a name given it before.
        ({"time/Daily.cpp": "QString table() {\n"
                            '    return DBUtils::MonthTable(QStringLiteral("Extensii"));\n'
                            "}\n"
                            "void save() {\n"
                            '    DBConn->Execute(QStringLiteral("UPDATE ") + table() + set);\n'
                            "}\n"
                            "void other() {\n"
                            '    const QString t = QStringLiteral("pConcStat");\n'
                            '    DBConn->Execute(QStringLiteral("UPDATE ") + t + set);\n'
                            "}\n"},
         [("time/Daily.cpp", 5, "save", "pExtensii"), ("time/Daily.cpp", 9, "other", "pConcStat")]),
        # A helper named with the table's name in its call.
        ({"declarations/Decl.cpp": "void save() {\n"
                                   '    DBConn->Execute(QStringLiteral("UPDATE ") + table(prefix, "Corvalt") + s);\n'
                                   "}\n"},
         [("declarations/Decl.cpp", 2, "save", "pCorvalt")]),
        # Neither a month table passed, nor one given: nothing.
        ({"time/Rows.cpp": "void clear(const QString& table) {\n"
                           '    DBConn->Execute(QStringLiteral("DELETE FROM ") + table);\n'
                           "}\n"
                           "void save() {\n"
                           '    clear(QStringLiteral("pCaLun"));\n'
                           "}\n"},
         []),
    ]

    def test_a_table_passed_along_is_found_where_it_is_named(self):
        for files, expected in self.CASES:
            with self.subTest(files=sorted(files)), tempfile.TemporaryDirectory() as root:
                make_tree(root, with_closing(files))
                found = [w[:4] for w in writers.outside(root, {})]
                self.assertEqual(sorted(found), sorted(expected))

    def test_a_violation_through_a_parameter_fails_the_check(self):
        with tempfile.TemporaryDirectory() as root:
            make_tree(root, with_closing(self.CASES[0][0]))
            with mock.patch.dict(writers.SANCTIONED, {}, clear=True), \
                    mock.patch.dict(writers.PENDING, {}, clear=True):
                self.assertEqual(writers.main(["check", root]), 1)
                # The caller let through: the check passes.
                with mock.patch.dict(writers.SANCTIONED, {"staff/NewRows.cpp:InsBazeCASGol": "door"}):
                    self.assertEqual(writers.main(["check", root]), 0)


class WhoPassesTest(unittest.TestCase):
    WRITE = 'DBConn->Execute(QStringLiteral("UPDATE pCorvalt SET Salar=1"));'
    TREE = {
        "staff/frmC_Window.cpp": in_function(WRITE, "frmC_Window::ValWindow") +
        in_function(WRITE, "frmC_Window::DelWindow"),
        "staff/modSQLsWindow.cpp": in_function(WRITE, "UpdWindow"),
        "staff/tests/window_tests.cpp": in_function(WRITE, "TestBody"),
        "staff/bench/window_bench.cpp": in_function(WRITE, "run"),
    }
    # (the sanctioned entries, the writers still found as "file:function")
    CASES = [
        ({}, ["staff/frmC_Window.cpp:ValWindow", "staff/frmC_Window.cpp:DelWindow", "staff/modSQLsWindow.cpp:UpdWindow"]),
        # A file: every statement of it.
        ({"staff/modSQLsWindow.cpp": "door"}, ["staff/frmC_Window.cpp:ValWindow", "staff/frmC_Window.cpp:DelWindow"]),
        # A function: its statements alone, not its neighbour's in the file.
        ({"staff/frmC_Window.cpp:ValWindow": "door", "staff/modSQLsWindow.cpp": "door"},
         ["staff/frmC_Window.cpp:DelWindow"]),
        # A function of that name in another file passes nothing there.
        ({"staff/modSQLsWindow.cpp:ValWindow": "door"},
         ["staff/frmC_Window.cpp:ValWindow", "staff/frmC_Window.cpp:DelWindow", "staff/modSQLsWindow.cpp:UpdWindow"]),
    ]

    def test_a_writer_passes_by_its_file_or_its_function(self):
        for sanctioned, left in self.CASES:
            with self.subTest(sanctioned=sanctioned), tempfile.TemporaryDirectory() as root:
                make_tree(root, with_closing(self.TREE))
                found = [f"{w[0]}:{w[2]}" for w in writers.outside(root, sanctioned)]
                self.assertEqual(found, left)

    def test_an_entry_whose_file_is_gone_is_named(self):
        with tempfile.TemporaryDirectory() as root:
            make_tree(root, self.TREE)
            sanctioned = {"staff/frmC_Window.cpp:ValWindow": "door", "staff/frmC_Gone.cpp": "door",
                          "time/Moved.cpp:Save": "door"}
            self.assertEqual(writers.missing(root, sanctioned), ["staff/frmC_Gone.cpp", "time/Moved.cpp:Save"])


class TheTreeTest(unittest.TestCase):
    def test_the_check_of_a_tree_fails_on_one_writer_outside_the_door(self):
        with tempfile.TemporaryDirectory() as root:
            make_tree(root, {"pay/frmC_Window.cpp": in_function(WhoPassesTest.WRITE)})
            for path in {**writers.SANCTIONED, **writers.PENDING}:
                make_tree(root, {path.split(":")[0]: "\n"})
            make_tree(root, CLOSING)
            self.assertEqual(writers.main(["check", root]), 1)
            os.remove(os.path.join(root, "pay/frmC_Window.cpp"))
            self.assertEqual(writers.main(["check", root]), 0)
            # A writer of the pending list is let through, until the list lets it go.
            with mock.patch.dict(writers.PENDING, {"time/Pending.cpp:save": "on its way"}, clear=True):
                make_tree(root, {"time/Pending.cpp": in_function(WhoPassesTest.WRITE, "save")})
                self.assertEqual(writers.main(["check", root]), 0)
                self.assertEqual(len(writers.outside(root, writers.SANCTIONED)), 1)
            self.assertEqual(writers.main(["check", root]), 1)
            os.remove(os.path.join(root, "time/Pending.cpp"))
            # A sanctioned file moved away: its entry is named, and fails.
            os.remove(os.path.join(root, next(iter(writers.SANCTIONED)).split(":")[0]))
            self.assertEqual(writers.main(["check", root]), 1)


if __name__ == "__main__":
    sys.argv[1:] = []
    unittest.main(verbosity=1)
