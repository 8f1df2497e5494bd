#!/usr/bin/env python3
"""The guide's path check (tools/check-guide-paths.py) on a small tree of its own:
which names of a guide it looks up, and which of them it finds: the files and
folders, and the code (a member in its scope, a name or a part of one).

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
sys.path.insert(0, HERE)
from small_trees import make_tree  # noqa: E402

TREE = [
    "time/sickleave/CertificateChecks.cpp",
    "time/sickleave/CertificateChecks.h",
    "data/socket/SocketKeys.h",
    "declarations/tests/golden/cas_dbf.py",
    "declarations/modDecCASPrel.cpp",
    "lists/bank/PaymentListLayout.cpp",
    ".ci/run",
]
# The code the names of GuidePathsTest's cases hold (a name of the guide that is code
# is looked up in the tree's text).
TREE_CODE = {
    "shell/modApp.h": "namespace corvalt::shell::modApp {\nQWidget* WindowInstance(const QString& name);\n}\n",
    "schema/PensionDeclarationFields.h": "inline constexpr FieldRow kInsuredPension[] = {};\n",
}


def check_guide(root, text):
    """The check run on the tree at `root` with `text` as its ARCHITECTURE.md: its exit
    code and the lines it prints."""
    with open(os.path.join(root, "ARCHITECTURE.md"), "w", encoding="utf-8") as f:
        f.write(text)
    out = io.StringIO()
    with contextlib.redirect_stdout(out), contextlib.redirect_stderr(io.StringIO()):
        code = guide_paths.main(["check-guide-paths.py", root])
    return code, out.getvalue().splitlines()


def naming_each(cases):
    """A guide of one line for each case, naming its name in backticks."""
    return "\n".join(f"A line naming `{name}` in backticks." for name, _ in cases) + "\n"


def told_of(cases):
    """What the check prints of that guide: each case's line that it reports, with the
    name it tells (True: the name as written)."""
    return [f"ARCHITECTURE.md:{n}: {name if told is True else told}"
            for n, (name, told) in enumerate(cases, 1) if told]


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
        # not looked up: a kind of file, a name that is not the tree's, a word
        ("schema/Steps<Area><Topic>.cpp", False),
        ("<folder>/tests/", False),
        ("Log/exec_corv.log", False),
        ("CP/SF", False),
        (".cpp", False),
        # code the tree holds: looked up as code, not as a file
        ("modApp::WindowInstance(\"frmC_ProgBar\")", False),
        ("kInsuredPension", False),
    ]

    def test_each_name_is_found_or_reported(self):
        with tempfile.TemporaryDirectory() as root:
            for path in TREE:
                full = os.path.join(root, path)
                os.makedirs(os.path.dirname(full), exist_ok=True)
                open(full, "w").close()
            make_tree(root, TREE_CODE)
            self.assertEqual(check_guide(root, naming_each(self.CASES)), (1, told_of(self.CASES)))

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


# The code of a small tree: a class in a namespace with members declared in it and
# one defined outside it, a class's alias of a type declared in another file, a free function, a constant, a
# window's file whose name holds the glossary's pieces, and this check's own text.
CODE_TREE = {
    "payrun/run/RunGroup.h": ("namespace corvalt::payrun {\nclass RunGroup {\npublic:\n"
                              "    void commitWhenDue();\n    struct Pending {};\n};\n}\n"),
    "payrun/run/RunGroup.cpp": "namespace corvalt::payrun {\nvoid RunGroup::commit() {}\n}\n",
    "payrun/RunResults.h": "struct RunTiming {\n    std::vector<int> groups;\n};\n",
    "payrun/PayRun.h": "class PayRun {\npublic:\n    using Timing = corvalt::payrun::RunTiming;\n};\n",
    "shell/SavedRows.h": "namespace corvalt::shell {\nbool SaveShownRows(ShownRows& shown);\n}\n",
    "data/DBRecordset.h": "namespace stravon {\nclass DBRecordset {\n    void setWatched(bool on);\n};\n}\n",
    "pay/Fields.h": "namespace corvalt::pay::fields {\ninline constexpr int kOtherSumColumns = 3;\n}\n",
    "pay/frmC_DatoAnga.h": "class frmC_DatoAnga;\n",
    "tools/check-guide-paths.py": "# a name of its own examples: GoneFromTheTree\n",
}


class GuideCodeTest(unittest.TestCase):
    # (what the guide writes in backticks, what the check reports of it; None: nothing)
    CASES = [
        # a member in its scope: declared in the scope, or written Scope::member
        ("RunGroup::commitWhenDue", None),
        ("RunGroup::commit", None),                  # defined outside its class
        ("RunGroup::Pending", None),                 # a type inside the class
        ("RunGroup::commitGroup", "RunGroup::commitGroup"),  # a member it has no more
        ("payrun::RunGroup", None),                  # in `namespace corvalt::payrun`
        ("PayRun::Timing::groups", None),            # through an alias, to its type's file
        ("PayRun::Timing::figures", "Timing::figures"),
        ("DBRecordset::setWatched", None),
        ("DBRecordsetEditor::edit", "DBRecordsetEditor::edit"),  # a scope declared nowhere
        # a call: its scope and name looked up, never its arguments
        ("shell::SaveShownRows(shown, write)", None),
        ("shell::SaveWatchedRows(shown)", "shell::SaveWatchedRows"),
        # a name alone: a name of the tree, or a part of one
        ("kOtherSumColumns", None),
        ("Anga", None),                              # a piece of frmC_DatoAnga
        ("CommitGroup", "CommitGroup"),              # in no name of the tree
        ("GoneFromTheTree", "GoneFromTheTree"),      # only in the check's own text
        # not looked up: a number, a word of the language, a placeholder, a gone name
        ("75", None),
        ("arhivă", None),
        ("k<Table>Words", None),
        ("PontajCheckHost", None),
    ]

    def test_each_name_of_code_is_found_or_reported(self):
        with tempfile.TemporaryDirectory() as root:
            make_tree(root, CODE_TREE)
            self.assertEqual(check_guide(root, naming_each(self.CASES)), (1, told_of(self.CASES)))

    def test_a_name_written_twice_on_a_line_is_told_once(self):
        with tempfile.TemporaryDirectory() as root:
            make_tree(root, CODE_TREE)
            told = check_guide(root, "`CommitGroup` and again `CommitGroup`; `RunGroup::commit`.\n")
            self.assertEqual(told, (1, ["ARCHITECTURE.md:1: CommitGroup"]))


if __name__ == "__main__":
    sys.exit(0 if unittest.main(exit=False).result.wasSuccessful() else 1)
