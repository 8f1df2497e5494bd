#!/usr/bin/env python3
"""The class-file check's counting (tools/check-class-files.py), on small trees of its
own: which lines are a member's definition, how a class is named, and when it fails.

    tools/tests/check_class_files_tests.py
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

check = load_check("check-class-files.py", "check_class_files")

HEADER = """#pragma once
namespace corvalt::shell {
class Grid : public QWidget {
public:
    struct Row {
        int size() const;
    };
    void draw();
};
}
namespace corvalt::lists {
class Grid;
class Form {
};
}
namespace corvalt::shell::modApp {
void Run();
}
"""


def split_classes(files):
    """{class: {file: count}} of the classes over several files, in a tree of `files`."""
    with tempfile.TemporaryDirectory() as root:
        make_tree(root, dict(files, **{"shell/Grid.h": HEADER}))
        found = check.definitions(root, check.class_names(root))
    return {name: f for name, f in found.items() if len(f) > 1}


class CountingTest(unittest.TestCase):
    def test_definitions_and_what_is_no_definition(self):
        # (the line, in a .cpp of namespace corvalt::shell, counted for Grid)
        cases = [
            ("void Grid::draw() {", True),
            ("QVariant\nGrid::draw()", True),                    # the return type on the line before
            ("Grid::Grid(QWidget* parent) : QWidget(parent) {", True),
            ("Grid::~Grid() = default;", True),
            ("bool Grid::operator==(const Grid& o) const {", True),
            ("std::vector<int> Grid::draw() const {", True),
            ("    Grid::draw();", False),                        # a call in a body
            ("const QString Grid::kName = QString();", False),   # a static datum
            ("// Grid::draw() draws", False),
            ("void modApp::Run() {", False),                     # a legacy module's namespace
        ]
        for line, counted in cases:
            with self.subTest(line=line):
                files = {"shell/GridA.cpp": "namespace corvalt::shell {\n" + line + "\n}\n",
                         "shell/GridB.cpp": "namespace corvalt::shell {\nvoid Grid::draw() {}\nvoid modApp::Run() {}\n}\n"}
                self.assertEqual("corvalt::shell::Grid" in split_classes(files), counted)

    def test_a_class_is_named_with_its_namespace_and_outer_class(self):
        files = {
            # Two classes Grid, one a file each: neither is over several files.
            "shell/Grid.cpp": "namespace corvalt::shell {\nvoid Grid::draw() {}\n}\n",
            "lists/Grid.cpp": "namespace corvalt::lists {\nvoid Grid::draw() {}\n}\n",
            # A nested class over two files; the namespace written out from an enclosing one.
            "shell/RowA.cpp": "namespace corvalt::shell {\nint Grid::Row::size() const { return 0; }\n}\n",
            "shell/RowB.cpp": "namespace corvalt {\nint shell::Grid::Row::size() const { return 1; }\n}\n",
        }
        self.assertEqual(split_classes(files),
                         {"corvalt::shell::Grid::Row": {"shell/RowA.cpp": 1, "shell/RowB.cpp": 1}})

    def test_fails_on_a_class_over_several_files_beyond_the_list(self):
        files = {"shell/GridA.cpp": "namespace corvalt::shell {\nvoid Grid::draw() {}\n}\n",
                 "shell/GridB.cpp": "namespace corvalt::shell {\nvoid Grid::draw() {}\n}\n",
                 "shell/tests/grid_tests.cpp": "namespace corvalt::shell {\nvoid Grid::draw() {}\n}\n"}
        for allowed, code in ((set(), 1), ({"corvalt::shell::Grid"}, 0)):
            with self.subTest(allowed=allowed), tempfile.TemporaryDirectory() as root:
                make_tree(root, dict(files, **{"shell/Grid.h": HEADER}))
                check.ALLOWED, saved = allowed, check.ALLOWED
                out = io.StringIO()
                try:
                    sys.argv = ["check-class-files.py", root]
                    with contextlib.redirect_stdout(out):
                        self.assertEqual(check.main(), code)
                finally:
                    check.ALLOWED = saved
                # The tests' file is left out: two files, not three.
                self.assertIn("corvalt::shell::Grid: 2 .cpp files", out.getvalue())
                self.assertTrue(out.getvalue().rstrip().endswith(
                    f"1 classes over several .cpp files, {code} not allowed"))


if __name__ == "__main__":
    unittest.main()
