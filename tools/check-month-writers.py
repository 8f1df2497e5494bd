#!/usr/bin/env python3
"""Every writer of an employee's month rows goes through the month's door.

The month rows the payroll run computes and the closing archives (MONTH_TABLES) are
written by a save through the door (staff::BeginWatchedSave, which tests the month's
hold and the rows as shown), by a month-wide work under the month's hold
(payrun::MonthHold: the run's own store, the closing, the opening, the import, the
reset, ...), or by nobody. Every .cpp and .h outside the test folders (tests/,
testing/, bench/) is searched for the statements that write one of those tables: an
UPDATE, INSERT INTO or DELETE FROM whose table is a quoted name ("UPDATE pCorvalt
SET ...") or the month table helper's (DBUtils::MonthTable("Corvalt")). Each one
found in a file or a function that SANCTIONED does not name is printed as
"file:line: function: text" and fails. PENDING names the writers being brought
through the door in changes of their own: let through meanwhile, counted in a note.

SANCTIONED names a writer as "folder/file.cpp" (every statement of the file) or
"folder/file.cpp:Function" (the statements of the function of that name, as its
definition line names it: "bool frmC_DaSal::ValDaSal() {" is "ValDaSal"), each with
the door it passes.

    tools/check-month-writers.py [source tree]   (default: the tree this script is in)
    tools/check-month-writers.py --count [source tree]   the count alone, by function
    tools/check-month-writers.py --count --all [source tree]   every writer, none let through
"""
import os
import re
import sys

# The employees' month rows: the pay record and its satellites, which the payroll run
# writes and the closing archives and carries.
MONTH_TABLES = ["pCorvalt", "pExtensii", "pConcStat", "pBazeCAS", "pDatorii", "pFoiBoala"]

# The writers that pass a door, and which. A save of one employee's rows passes
# staff::BeginWatchedSave (the rows as shown, the run's columns kept) or, where the
# window keeps no image of the rows, shell::BeginMonthSave / shell::PassMonthDoor; a
# work that rewrites the whole month's rows holds the month (payrun::MonthHold, or
# from below the run's area shell::HoldWorkingMonth). An entry names a file, or a file and a function.
SANCTIONED = {
    # The door itself: a save over rows changed since shown puts back what it must.
    "staff/SavedRows.cpp": "the door (KeepOthers)",
    # Saves through the door with the rows watched (BeginWatchedSave).
    "staff/frmC_DaSalSave.cpp:ValDaSal": "BeginWatchedSave (frmC_DaSal::beginSave)",
    "staff/modSQLsDaSal.cpp": "built for frmC_DaSal::ValDaSal",
    "time/monthly/frmC_PontajSave.cpp": "BeginWatchedSave (frmC_Pontaj::PutValuesInDB)",
    "staff/modSQLsPontaj.cpp": "built for frmC_Pontaj::PutValuesInDB",
    "paysums/frmC_Avans.cpp": "BeginWatchedSave (the save); the loading's card flags: MonthDoorRefusal",
    "paysums/frmC_AlteSum.cpp": "BeginWatchedSave",
    "time/annualleave/mod_Conced.cpp:SaveDays": "BeginWatchedSave (frmC_Conced::ValConc)",
    "time/annualleave/mod_Conced.cpp:SaveBases": "BeginWatchedSave (frmC_Conced::ValConc)",
    "time/annualleave/mod_Conced.cpp:PrelBzConc": "BeginWatchedSave (frmC_Conced::PrelBzConc)",
    # Month-wide works under the month's hold (shell::HoldWorkingMonth, the run's
    # payrun::MonthHold taken through its hook).
    "pay/frmC_CompIndx.cpp:RunIndx": "HoldWorkingMonth (the indexation)",
    "paysums/frmC_PrelPrem.cpp:PrelPremValid": "HoldWorkingMonth (the bonus take-over)",
    "pay/frmC_DatoAnga.cpp:ImportCAR": "HoldWorkingMonth (the import of the card readings)",
    "pay/frmC_DatoDel.cpp:DeleteSql": "built for frmC_DatoDel::DelDatoGr (HoldWorkingMonth)",
    "setup/CfgSlots.cpp:ClearExtension": "built for frmCfgSlots::WriteSlots (HoldWorkingMonth)",
    "lists/statements/BonusNetLists.cpp:writeBack": "HoldWorkingMonth (the take-over of the nets)",
    "lists/timesheet/modLsPontCorec.cpp:storeCorrections": "HoldWorkingMonth (the leave corrections)",
    "pay/mod_CalcTurbo.cpp": "MonthHold (frmC_ProgBar's actTurbo holds the month for kT_CalcTurbo)",
    "time/annualleave/mod_Conced.cpp:PrelGenBzConc": "MonthHold (the leave bases' take-over of the month)",
    # Saves of one employee's rows through the door (BeginMonthSave, PassMonthDoor).
    "staff/frmC_DaSalSave.cpp:DelDaSal": "BeginMonthSave",
    "staff/frmC_DaSalSelect.cpp:recountDependants": "MonthDoorRefusal (left undone while shut)",
    "staff/frmC_DaSalRules.cpp:UpdTichMasa": "MonthDoorRefusal (left undone while shut)",
    "staff/modSQLsNewRows.cpp:InsCorvaltGol": "built for frmC_DaSal::InitStrictDaSal (BeginMonthSave)",
    "staff/MissingDays.cpp:StartMonthHours": "called by frmC_DaSal::InitStrictDaSal (BeginMonthSave)",
    "staff/DaPersSave.cpp:UpdZLipsa": "PassMonthDoor",
    "staff/modSQLsDaPers.cpp:corvaltRow": "built for frmC_DaPers::ValDaPer (BeginMonthSave)",
    "staff/modSQLsFB.cpp:InsFoiBoala": "built for frmC_FB::salveazaFB (PassMonthDoor)",
    "time/sickleave/FoaieBoala.cpp:SqlStergeFB": "built for frmC_FB's delete (PassMonthDoor)",
    "time/sickleave/frmC_BzCAS.cpp:ValidBzCAS": "PassMonthDoor",
    "time/sickleave/frmC_BzCAS.cpp:PreiaBzCAS": "PassMonthDoor",
    "time/presence/DPontZiStore.cpp:Totals": "built for DPontZiStore::WriteTotals (BeginMonthSave)",
    "pay/frmC_DatoAnga.cpp:DelDato": "PassMonthDoor",
    "pay/frmC_DatoAnga.cpp:ValDato": "PassMonthDoor",
    "output/RealRecalc.cpp:recalcAcord": "called by frmC_Real::saveRecord (PassMonthDoor) and RecalcLuna (HoldWorkingMonth)",
    "output/RealRecalc.cpp:recalcRegie": "called by frmC_Real::saveRecord (PassMonthDoor) and RecalcLuna (HoldWorkingMonth)",
    # The payroll run's own store, under the month's hold (PayRun::Run).
    "staff/modSQLsCalcBrut.cpp": "hold: the run's store (UpdCalcBrut); the pay sheet's (frmC_FisaSal::Recalcul, HoldWorkingMonth)",
    "staff/modSQLsConcEf.cpp": "hold: the run's leave figures",
    "payrun/CalcBrut.cpp": "hold: the run",
    "payrun/PayRun.cpp": "hold: the run",
    # The month-wide works, each under the month's hold.
    "month/modArhivareClose.cpp": "hold: the closing (ArhivareLuna)",
    "month/modArhivareRoll.cpp": "hold: the closing's carry into the next month",
    "month/modInitLuna.cpp": "hold: the closing's start of the next month, the opening",
    "month/frmC_InitLuna.cpp": "hold: the opening and the reset",
    "month/modImpEx.cpp:ReadScript": "hold: the import of a work place's month",
    "month/WorkPlaceScript.cpp": "hold: the import's statements (ReadScript)",
    # The closing's window of the employees who left, inside the closing.
    "staff/frmDelPersPlecate.cpp": "hold: inside the closing",
    # A schema step: the database's preparation, before any work of the program.
    "schema/StepsTime.cpp:centralise": "the schema's preparation",
}

# Writers being brought through the door or under the hold in changes of their own:
# let through meanwhile, and printed as a note. An entry leaves this list when its
# writer passes a door (into SANCTIONED) or is gone.
PENDING = {
}

SKIPPED_FOLDERS = {"tests", "testing", "bench", "build", ".git"}
WRITE = re.compile(r"\b(UPDATE|INSERT\s+INTO|DELETE\s+FROM)\s+(\w+)?", re.IGNORECASE)
HELPER = re.compile(r'^[\s")+]*(?:DBUtils::)?MonthTable\(\s*(?:QStringLiteral\(|QLatin1String\()?"(\w+)"')
DEFINITION = re.compile(r"^(?!\s)(?!namespace\b|#|//|}|static_assert\b)[^;=]*?\b([A-Za-z_]\w*)\s*\([^;]*$")
STRING = re.compile(r'"(?:[^"\\]|\\.)*"')


def source_files(root):
    for path, dirs, files in os.walk(root):
        dirs[:] = sorted(d for d in dirs if d not in SKIPPED_FOLDERS and not d.startswith("build"))
        for name in sorted(files):
            if name.endswith((".cpp", ".h")):
                yield os.path.join(path, name)


MONTH_NAMES = {t.lower(): t for t in MONTH_TABLES}


def written_tables(line):
    """The month tables a line's statements write (a comment's line writes none)."""
    found = []
    if line.lstrip().startswith(("//", "/*", "*")):
        return found
    for literal in STRING.finditer(line):
        text = literal.group(0)[1:-1]
        for m in WRITE.finditer(text):
            table = m.group(2)
            if table is None or m.end() == len(text.rstrip()) and not text[m.end(1):].strip():
                # The statement's table follows the literal: the month table helper's.
                helper = HELPER.match(line[literal.end():])
                table = "p" + helper.group(1) if helper else None
            if table and table.lower() in MONTH_NAMES:
                found.append(MONTH_NAMES[table.lower()])
    return found


def writers(root):
    """Every statement writing a month table: (file, line, function, table, text)."""
    for path in source_files(root):
        rel = os.path.relpath(path, root).replace(os.sep, "/")
        if rel.startswith("tools/"):
            continue
        function = ""
        with open(path, encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                d = DEFINITION.match(line)
                if d and not line.lstrip().startswith(("return", "if", "for", "while", "switch")):
                    function = d.group(1)
                for table in written_tables(line):
                    yield rel, number, function, table, line.strip()


def passes(path, function, sanctioned):
    return path in sanctioned or bool(function and f"{path}:{function}" in sanctioned)


def outside(root, sanctioned=None):
    """The writers of a month table that `sanctioned` (SANCTIONED and PENDING) does not name."""
    sanctioned = {**SANCTIONED, **PENDING} if sanctioned is None else sanctioned
    return [w for w in writers(root) if not passes(w[0], w[2], sanctioned)]


def missing(root, sanctioned=None):
    """The entries of `sanctioned` whose file is not in the tree (moved or renamed: the
    entry would let in whatever comes to bear the name)."""
    sanctioned = {**SANCTIONED, **PENDING} if sanctioned is None else sanctioned
    return sorted(e for e in sanctioned if not os.path.isfile(os.path.join(root, e.split(":")[0])))


def main(argv):
    args = argv[1:]
    count = "--count" in args
    args = [a for a in args if a not in ("--count", "--all")]
    root = args[0] if args else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    found = outside(root, {} if "--all" in argv else None)
    if count:
        by_file = {}
        for path, _, function, _, _ in found:
            by_file.setdefault(f"{path}:{function}", 0)
            by_file[f"{path}:{function}"] += 1
        for name, n in sorted(by_file.items()):
            print(f"{n:4} {name}")
        print(f"{len(found)} statement(s) in {len(by_file)} function(s)")
        return 0
    for path, number, function, table, text in found:
        print(f"{path}:{number}: {function}: {text}")
    pending = [w for w in writers(root) if not passes(w[0], w[2], SANCTIONED) and passes(w[0], w[2], PENDING)]
    if pending:
        print(f"note: {len(pending)} statement(s) of PENDING writers let through meanwhile", file=sys.stderr)
    gone = missing(root)
    for entry in gone:
        print(f"{entry}: named by SANCTIONED or PENDING, not in the tree")
    if gone:
        print(f"{len(gone)} entry(ies) of SANCTIONED or PENDING name a file that is not there", file=sys.stderr)
    if found:
        print(f"{len(found)} statement(s) write a month table ({', '.join(MONTH_TABLES)}) outside the month's door "
              "(SANCTIONED in tools/check-month-writers.py names the writers that pass it)", file=sys.stderr)
    return 1 if found or gone else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
