#!/usr/bin/env python3
"""The window-box check (tools/check-window-boxes.py) on small trees of its own: every
way a computing file of pay/ or payrun/ reaches a window's box is reported, with its
line; what only looks like one (a log line's text, a comment, a window's own file)
is not.

    tools/tests/check_window_boxes_tests.py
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

boxes = load_check("check-window-boxes.py", "check_window_boxes")


def reported(files):
    with tempfile.TemporaryDirectory() as root:
        make_tree(root, files)
        return [(path, number) for path, number, _ in boxes.offending_lines(root)]


WINDOW_HEADER = "#pragma once\nclass frmC_CalcX : public wfForm {\n};\n"


class ComputingFileTest(unittest.TestCase):
    # (the file, its second line, reported): the first line is a comment of its own.
    CASES = [
        # By a control's name, quoted, of each kind of prefix.
        ("pay/Leave.cpp", 'auto t = controls.text(QStringLiteral("TxDt_DataInc"));', True),
        ("pay/Leave.cpp", 'bool rest = value(QLatin1String("chk_Rest")).toBool();', True),
        ("pay/Leave.cpp", 'read("DBtx_Suma");', True),
        ("payrun/CalcFB.cpp", 'read("DBcb_TipFB");', True),
        ("payrun/CalcFB.cpp", 'read("TxFm_Baza");', True),
        ("payrun/run/RunUnit.cpp", 'read("opt_Lunar");', True),
        ("pay/Leave.h", 'constexpr const char* kBox = "ck_Avans";', True),
        # By a window's member box, through its pointer or a reference.
        ("pay/Leave.cpp", "double d = w->DBtx_Zile->text().toDouble();", True),
        ("pay/Leave.cpp", "bool b = form.chk_Rest.isChecked();", True),
        # By a search of a window's children.
        ("pay/Leave.cpp", "auto* e = modApp::WindowInstance(QStringLiteral(\"frmC_Pontaj\"))->findChild<QLineEdit*>(n);", True),
        ("pay/Leave.cpp", "auto* e = parent->findChild<QLineEdit*>(name);", True),
        ("payrun/PayRun.cpp", "for (auto* b : top->findChildren<QCheckBox*>()) n += b->isChecked();", True),
        # Through a window's instance.
        ("pay/Leave.cpp", "wfForm* w = modApp::WindowInstance(QStringLiteral(\"frmC_Pontaj\"));", True),
        ("pay/Leave.cpp", "Value v = WindowControls::Get(w, name, WindowControls::Property::Text);", True),
        ("pay/Leave.cpp", "auto* p = qobject_cast<frmC_Pontaj*>(w);", True),
        ("pay/Leave.h", "double Days(const frmC_Pontaj& window);", True),
        ("pay/Leave.cpp", "double d = frmC_Pontaj::Current()->Zile();", True),
        # A file named as a window that declares none is a computing file.
        ("pay/frmC_Helpers.cpp", 'read("DBtx_Suma");', True),
        # What only looks like a box: a trace line's text, a comment, a window's name.
        ("pay/MealTickets.cpp", 'log(QStringLiteral("11. DBtx_NrTichMasa.text=") + n);', False),
        ("payrun/FisaSalHook.cpp", 'warn(text, QStringLiteral("frmC_FisaSal::Recalcul"));', False),
        ("pay/Leave.cpp", "// the clerk's DBtx_Zile, read once by the window (findChild)", False),
        ("pay/Leave.cpp", "/* WindowInstance(\"frmC_Pontaj\") */ int days = 0;", False),
        ("pay/PayWindows.cpp", 'RegisterWindow(QStringLiteral("frmC_CalcX"), [] { return new frmC_CalcX(); });', False),
        ("pay/Leave.cpp", "const double frmC_total = a * b;", False),
        ("pay/Leave.cpp", 'q.bind("cod_Unit", unit);', False),
        # Outside the computing folders, or in their tests.
        ("time/monthly/PontajChecks.cpp", 'read("DBtx_Zile");', False),
        ("pay/tests/leave_tests.cpp", 'read("DBtx_Zile");', False),
        ("payrun/testing/Clerk.h", "auto* e = w->findChild<QLineEdit*>(n);", False),
        ("payrun/bench/run_bench.cpp", "auto* w = modApp::WindowInstance(n);", False),
    ]

    def test_each_way_to_a_box_is_reported_at_its_line(self):
        for path, line, want in self.CASES:
            with self.subTest(path=path, line=line):
                got = reported({path: "// a file\n" + line + "\n"})
                self.assertEqual(got, [(path, 2)] if want else [])

    def test_a_string_left_open_keeps_the_lines_after_it_counted(self):
        text = 'auto s = "a text with no end\nint x = 0;\nread("TxDt_DataSf");\n'
        self.assertEqual(reported({"pay/Leave.cpp": text}), [("pay/Leave.cpp", 3)])

    def test_a_comment_over_several_lines_keeps_the_lines_after_it_counted(self):
        text = "/* the window's\n   TxDt_DataInc box\n*/\nauto* e = w->findChild<QLineEdit*>(n);\n"
        self.assertEqual(reported({"pay/Leave.cpp": text}), [("pay/Leave.cpp", 4)])


class WindowFileTest(unittest.TestCase):
    OWN_BOXES = 'auto* b = findChild<DBTextBox*>(QStringLiteral("DBtx_Suma"));\n'

    def test_a_window_s_own_files_read_its_boxes(self):
        self.assertEqual(reported({"pay/frmC_CalcX.h": WINDOW_HEADER, "pay/frmC_CalcX.cpp": self.OWN_BOXES}), [])

    def test_a_file_named_as_a_window_whose_header_declares_no_window_is_checked(self):
        cases = [
            # No header beside it.
            {"pay/frmC_CalcX.cpp": self.OWN_BOXES},
            # A header of plain functions.
            {"pay/frmC_CalcX.h": "#pragma once\ndouble Days();\n", "pay/frmC_CalcX.cpp": self.OWN_BOXES},
            # A header declaring another class, or the window only in a comment.
            {"pay/frmC_CalcX.h": "#pragma once\nclass CalcX : public wfForm {};\n", "pay/frmC_CalcX.cpp": self.OWN_BOXES},
            {"pay/frmC_CalcX.h": "#pragma once\n// class frmC_CalcX : public wfForm\n", "pay/frmC_CalcX.cpp": self.OWN_BOXES},
        ]
        for files in cases:
            with self.subTest(files=sorted(files)):
                self.assertEqual(reported(files), [("pay/frmC_CalcX.cpp", 1)])


class MainTest(unittest.TestCase):
    def run_main(self, files):
        with tempfile.TemporaryDirectory() as root:
            make_tree(root, files)
            out = io.StringIO()
            with contextlib.redirect_stdout(out), contextlib.redirect_stderr(io.StringIO()):
                code = boxes.main(["check-window-boxes.py", root])
            return code, out.getvalue()

    def test_the_check_fails_and_names_the_line(self):
        code, out = self.run_main({"pay/Leave.cpp": '// a file\nread("TxDt_DataInc");\n'})
        self.assertEqual(code, 1)
        self.assertEqual(out, 'pay/Leave.cpp:2: read("TxDt_DataInc");\n')

    def test_a_tree_with_no_reach_passes(self):
        code, out = self.run_main({"pay/Leave.cpp": "int Days(int worked) { return worked; }\n"})
        self.assertEqual((code, out), (0, ""))


if __name__ == "__main__":
    unittest.main()
