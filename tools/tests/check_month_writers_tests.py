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
                make_tree(root, {"time/Window.cpp": in_function(line)})
                found = writers.outside(root, {})
                self.assertEqual([w[3] for w in found], [table] if table else [])
                if table:
                    self.assertEqual(found[0][:3], ("time/Window.cpp", 2, "save"))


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
                make_tree(root, self.TREE)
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
