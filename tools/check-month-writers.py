#!/usr/bin/env python3
"""Every writer of a table the month closing archives or carries goes through the month's door.

The tables (read from the closing's own lists: kCarried in month/modArhivareClose.cpp,
the steps of ArchiveSteps in month/modArhivareSteps.cpp) are written by a save through
the door (staff::BeginWatchedSave, which tests the month's hold and the rows as shown;
shell::BeginMonthSave / shell::MonthSave, the door's test inside the save's
transaction), by a month-wide work under the month's hold (payrun::MonthHold: the
run's own store, the closing, the opening, the import, the reset, ...), or by nobody.
Every .cpp and .h outside the test folders (tests/, testing/, bench/) is searched for
the statements that write one of those tables: an UPDATE, INSERT INTO or DELETE FROM
whose table is a quoted name ("UPDATE pCorvalt SET ..."), the month table helper's
(DBUtils::MonthTable("Corvalt")), a call that names it ("table(prefix, "XA12ST")"), a
function of the file that returns it ("table()"), a name given it before in the
function, or a parameter: then each call that passes the table there is the writer
("insertKey(..., "BazeCAS", ...)" of a function whose statement is
"INSERT INTO " + DBUtils::MonthTable(base)). Each one found in a file or a function
that SANCTIONED does not name is printed as "file:line: function: text" and fails.
PENDING names the writers being brought through the door in changes of their own: let
through meanwhile, counted in a note. A tree whose closing lists are not found fails.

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

# The writers that pass a door, and which. A save of one employee's rows passes
# staff::BeginWatchedSave (the rows as shown, the run's columns kept) or, where the
# window keeps no image of the rows, shell::BeginMonthSave / shell::MonthSave (the
# door's test inside the save's transaction) or shell::PassMonthDoor; a
# work that rewrites the whole month's rows holds the month (payrun::MonthHold, or
# from below the run's area shell::HoldWorkingMonth). An entry names a file, or a file and a function.
SANCTIONED = {
    # The door itself: a save over rows changed since shown puts back what it must.
    "shell/SavedRows.cpp": "the door (KeepOthers)",
    # Saves through the door with the rows watched (BeginWatchedSave).
    "staff/DaSalSave.cpp:save": "BeginWatchedSave (DaSalSave::begin, for frmC_DaSal::ValDaSal)",
    "staff/modSQLsDaSal.cpp": "built for frmC_DaSal::ValDaSal",
    "time/monthly/PontajSave.cpp": "BeginWatchedSave (PontajSave::PutValuesInDB)",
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
    "pay/CarImport.cpp:Run": "HoldWorkingMonth (the import of the card readings, for frmC_DatoAnga::ImportCAR)",
    "pay/frmC_DatoDel.cpp:DeleteSql": "built for frmC_DatoDel::DelDatoGr (HoldWorkingMonth)",
    "setup/CfgSlots.cpp:ClearExtension": "built for frmCfgSlots::WriteSlots (HoldWorkingMonth)",
    "setup/CfgPGModel.cpp:ClearStatements": "built for frmC_CfgPG::ValCfgPG (HoldWorkingMonth)",
    "setup/CfgPGRows.cpp:UpdateLinkCodeSql": "built for frmC_CfgPG::ValCfgPG (HoldWorkingMonth, BeginWatchedSave)",
    # The unit's creation and first month, under the new month's lock (shell::UnitCreationHold).
    "setup/UnitData.cpp": "UnitCreationHold (CreateUnit); the identification's change: the unit's row only",
    "setup/MonthCalendar.cpp:WorkingDaysSql": "built for UnitData's CreateUnit (UnitCreationHold)",
    "setup/MonthCalendar.cpp:MeanWorkingDaysSql": "built for CreateUnit (UnitCreationHold) and the opening (the closing's hold)",
    "shell/frmC_InitUnit.cpp:CreateUnit": "UnitCreationHold",
    "time/edition252/mod_Brevik.cpp:PutInActLCrt": "WriteOwnOrLeave (the door; left undone while shut)",
    "shell/CodeZeroRows.cpp": "WriteOwnOrLeave (the door; left undone while shut)",
    "shell/modInit.cpp": "WriteOwnOrLeave (the door; a missing parameters' row left unmade while shut)",
    "plugins/rules/medrune/ParticDaSal.cpp:ValDaSal": "called by DaSalSave::save inside its BeginWatchedSave",
    "plugins/rules/tervald/ParticDaSal.cpp:ValDaSal": "called by DaSalSave::save inside its BeginWatchedSave",
    "plugins/rules/tervald/ParticPont.cpp:ValPontaj": "called by PontajSave::PutValuesInDB inside its BeginWatchedSave",
    "plugins/rules/tervald/ParticCalcBrut.cpp:recompute": "called by the payroll run for each employee (MonthHold)",
    "lists/statements/BonusNetLists.cpp:writeBack": "HoldWorkingMonth (the take-over of the nets)",
    "lists/timesheet/modLsPontCorec.cpp:storeCorrections": "HoldWorkingMonth (the leave corrections)",
    "pay/mod_CalcTurbo.cpp": "MonthHold (frmC_ProgBar's actTurbo holds the month for kT_CalcTurbo)",
    "time/annualleave/mod_Conced.cpp:PrelGenBzConc": "MonthHold (the leave bases' take-over of the month)",
    # Saves of one employee's rows through the door (BeginMonthSave, PassMonthDoor).
    "staff/DaSalSave.cpp:remove": "BeginMonthSave (for frmC_DaSal::DelDaSal)",
    "staff/DaSalLoad.cpp:recountDependants": "MonthDoorRefusal (left undone while shut)",
    "staff/DaSalRules.cpp:UpdTichMasa": "MonthDoorRefusal (left undone while shut)",
    "staff/modSQLsNewRows.cpp:InsCorvaltGol": "built for frmC_DaSal::InitStrictDaSal (BeginMonthSave)",
    "staff/MissingDays.cpp:StartMonthHours": "called by frmC_DaSal::InitStrictDaSal (BeginMonthSave)",
    "staff/DaPersSave.cpp:UpdZLipsa": "PassMonthDoor",
    "staff/modSQLsDaPers.cpp:corvaltRow": "built for frmC_DaPers::ValDaPer (BeginMonthSave)",
    "staff/modSQLsFB.cpp:InsFoiBoala": "built for frmC_FB::salveazaFB (MonthSave)",
    "time/sickleave/FoaieBoala.cpp:SqlStergeFB": "built for frmC_FB's delete (MonthSave)",
    "time/sickleave/frmC_BzCAS.cpp:ValidBzCAS": "MonthSave",
    "time/sickleave/frmC_BzCAS.cpp:PreiaBzCAS": "MonthSave",
    "time/presence/DPontZiStore.cpp:Totals": "built for DPontZiStore::WriteTotals (BeginMonthSave)",
    "pay/frmC_DatoAnga.cpp:DelDato": "MonthSave (BeginMonthSave)",
    "pay/frmC_DatoAnga.cpp:ValDato": "BeginWatchedSave (a changed debt), BeginMonthSave (a new one)",
    "output/RealRecalc.cpp:recalcAcord": "called by frmC_Real::saveRecord (MonthSave) and RecalcLuna (HoldWorkingMonth)",
    "output/RealRecalc.cpp:recalcRegie": "called by frmC_Real::saveRecord (MonthSave) and RecalcLuna (HoldWorkingMonth)",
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
    "schema/StepsPresence.cpp:reinit": "the schema's preparation",
    "schema/StepsTimeDaily.cpp:initPontZi": "the schema's preparation",
    "schema/StepsCoreChecks.cpp": "the schema's preparation",
    # The month's own tables of parameters, bands and catalogues, saved through the door
    # with its test inside the save's transaction (BeginThroughMonthDoor, MonthSave).
    "setup/CfgPLData.cpp:UpdateCfgLunaSql": "built for SaveMonthParams (BeginThroughMonthDoor)",
    "setup/CfgPLData.cpp:UpdateNrTicMasaSql": "built for SaveMonthParams (BeginThroughMonthDoor)",
    "setup/frmC_Transe.cpp:ValidTran": "MonthSave",
    "setup/frmC_Transe.cpp:deleteRow": "MonthSave",
    "output/frmC_RealSave.cpp:saveCatalogue": "MonthSave",
    "output/frmC_RealSave.cpp:saveRecord": "MonthSave",
    "output/frmC_RealSave.cpp:ExecDel": "MonthSave",
    "output/RealRecalc.cpp:nextMonthStart": "the per-row statements of recalcAcord and recalcRegie (below)",
    "output/RealRecalc.cpp:RecalcLuna": "HoldWorkingMonth (frmC_Real's recalculation of the month)",
    "output/frmC_ImpSAPTervald.cpp:DelRealImp": "BeginThroughMonthDoor (frmC_ImpSAPTervald::ImportSAP)",
    "output/SapOutputFiles.cpp:InsertFm": "called in frmC_ImpSAPTervald::ImportSAP's transaction (BeginThroughMonthDoor)",
    "output/SapOutputFiles.cpp:InsertTm": "called in frmC_ImpSAPTervald::ImportSAP's transaction (BeginThroughMonthDoor)",
    # The daily timesheet's saves.
    "time/daily/mod_PontZi.cpp:UpdPontZiOm": "BeginMonthSave",
    "time/daily/frmC_PonDet.cpp:UpdPontZiDet": "MonthSave",
    "time/edition252/ExtTimesheet.cpp:WriteRow": "MonthSave",
    "time/edition252/ExtTimesheet.cpp:DelExc": "MonthSave",
    "time/edition252/frmC_Excep.cpp:ValExcep": "MonthSave",
    "time/edition252/mod_Brevik.cpp:UpdPontZiFromFB_Brevik": "called by frmC_FB::salveazaFB (MonthSave)",
}

# Writers being brought through the door or under the hold in changes of their own:
# let through meanwhile, and printed as a note. An entry leaves this list when its
# writer passes a door (into SANCTIONED) or is gone.
PENDING = {
    # The rows a window makes at its load while the month is held: the loads are being
    # changed to make none then.
    "staff/modSQLsNewRows.cpp:InsExtensiiGol": "the companion rows made at a load (frmC_DaSal::openRecordsets)",
    "staff/modSQLsNewRows.cpp:InsBazeCASGol": "the companion rows made at a load (frmC_DaSal::openRecordsets)",
    "staff/modSQLsNewRows.cpp:InsConcStatGol": "the companion rows made at a load (frmC_DaSal::openRecordsets)",
    "time/daily/mod_PontZi.cpp:writeCell": "the daily rows made at a load (PutPontZiMarca)",
    "time/daily/mod_PontZi.cpp:InsPontZiOm": "the daily rows made at a load (PutPontZiMarca)",
    "time/daily/mod_PontZi.cpp:DelPontZiOm": "the daily rows made at a load (PutPontZiMarca)",
    # Writers of the tables the closing archives as they stand (codes, employees, cards,
    # declarations, the unit's first month): found once the check took the closing's
    # whole lists, not yet brought through the door.
    "codes/frmC_RezAccLM.cpp": "the work places' access rights (pLMAcces)",
    "codes/frmC_RezPerson.cpp": "the employees' picker (pPerson)",
    "declarations/frmC_DecCas2ST.cpp": "the declaration's window (pXA12ST)",
    "declarations/frmC_DeclCAS1.cpp": "the declaration's window (pXA11)",
    "declarations/frmC_DetFBCAS.cpp": "the declaration's window (pXA12)",
    "declarations/modDecCASPrel.cpp": "the declaration's take-over (pXA11, pXA12)",
    "declarations/modDecCASRefresh.cpp": "the declaration's refresh (pXA12)",
    "declarations/modDecCASST.cpp": "the declaration's take-over (pXA11ST, pXA12ST)",
    "declarations/modDecSom.cpp": "the unemployment declaration (pXA1, pXA2)",
    "declarations/modDecSomAtor.cpp": "the unemployment declaration (pXA2)",
    "declarations/modDeclAsS.cpp": "the health declaration (pXAs3*, pXAsCMA*)",
    "declarations/modDeclAsS3.cpp": "the health declaration (pXAs3*, pXAsCMA*)",
    "declarations/modDeclAsSPrel.cpp": "the health declaration's take-over",
    "declarations/modDeclAsSRoutines.cpp": "the health declaration's routines",
    "month/modArhivare.cpp:PutInArh_pDPontZi": "the closing's own archive step (under its hold)",
    "output/frmC_RealDelmiro.cpp:RealValid": "the work places' settled flag (pLocMunca)",
    "pay/LeaveBases.cpp": "the leave statistics the run and the leave window work out (pConcStat)",
    "setup/frmC_CfgSBz.cpp:UpdCfgSBz": "the base salaries' increments window (pCfgSBzSp)",
    "staff/frmC_DaPers.cpp:recover": "the employees' window (pPerson)",
    "staff/DaPersSave.cpp:Remove": "the employees' window (pPerson)",
    "staff/frmC_DaSupli.cpp:saveRoute": "the employees' supplements (pPerson)",
    "staff/frmContracteSusp.cpp:LoadSave": "the suspended contracts (pContracteSuspendate)",
    "staff/frmDrepturiSupl.cpp:ValidDrepturi": "the employees' rights (pPerson)",
    "staff/frmRuteTransport.cpp:LoadSave": "the employees' routes (pPerson)",
    "staff/modSQLsDaPers.cpp:InsDaPer": "the employees' window (pPerson)",
    "staff/modSQLsDaPers.cpp:UpdDaPerUnitHealthFund": "the employees' window (pPerson)",
    "time/cards/PontElCore.cpp": "the electronic cards (pPontEl, pPontElCent)",
    "time/cards/frmC_PontEl.cpp:saveEdit": "the electronic cards (pPontElCent)",
}

SKIPPED_FOLDERS = {"tests", "testing", "bench", "build", ".git"}
WRITE = re.compile(r"\b(UPDATE|INSERT\s+INTO|DELETE\s+FROM)\s+(\w+)?", re.IGNORECASE)
HELPER = re.compile(r'^[\s")+]*(?:DBUtils::)?MonthTable\(\s*(?:QStringLiteral\(|QLatin1String\()?"(\w+)"')
DEFINITION = re.compile(r"^(?!\s)(?!namespace\b|#|//|}|static_assert\b)[^;=]*?\b([A-Za-z_]\w*)\s*\([^;]*$")
STRING = re.compile(r'"(?:[^"\\]|\\.)*"')
# The table after the statement's literal, when it is not a quoted name: the month table
# helper over a name ("MonthTable(base)"), a call ("table()", "SomTable("XA1")",
# "ctx.tableName(...)"), or a name ("table", "t"), each after the "+" that joins it.
AFTER = re.compile(r'^[\s")]*\+\s*(?:(?:DBUtils::)?MonthTable\(\s*(?:QStringLiteral\(|QLatin1String\()?(?P<helped>\w+)\b(?!\s*\()'
                   r'|(?P<expr>(?:[A-Za-z_]\w*(?:::|\.|->))*(?P<name>[A-Za-z_]\w*)\s*(?P<call>\()?))')
ARG = re.compile(r'\.arg\(\s*(?P<expr>(?:[A-Za-z_]\w*(?:::|\.|->))*(?P<name>[A-Za-z_]\w*)\s*(?P<call>\()?)')
WORD = re.compile(r"[A-Za-z_]\w*")

# Where the closing names the tables it archives and carries to the next month: the
# tables this check watches are theirs, read from there.
CLOSING_LISTS = {
    "month/modArhivareClose.cpp": re.compile(r"kCarried\[\]\s*=\s*\{(?P<body>.*?)\};", re.S),
    "month/modArhivareSteps.cpp": re.compile(r"ArchiveSteps\(\)\s*\{(?P<body>.*?)\n\}", re.S),
}
LISTED = re.compile(r'(?:^|[\s,{(])(?:generic|named)\(\s*"(\w+)"|QStringLiteral\("[^"]*"\),\s*QStringLiteral\("(\w+)"\)'
                    r'|^\s*"(\w+)"\s*[,}]?\s*$|\{\s*"(\w+)"', re.M)


def closing_tables(root):
    """The tables the closing archives or carries, read from its own lists; None when a
    list is not found (moved or rewritten: the check would watch nothing)."""
    tables = set()
    for path, pattern in CLOSING_LISTS.items():
        try:
            with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
                m = pattern.search(f.read())
        except OSError:
            return None
        if not m:
            return None
        found = {next(g for g in t if g) for t in LISTED.findall(m.group("body"))}
        if not found:
            return None
        tables |= found
    return sorted(tables)


def source_files(root):
    for path, dirs, files in os.walk(root):
        dirs[:] = sorted(d for d in dirs if d not in SKIPPED_FOLDERS and not d.startswith("build"))
        for name in sorted(files):
            if name.endswith((".cpp", ".h")):
                yield os.path.join(path, name)


def month_name(word, names, helped):
    """The month table `word` names: itself, or by the month table helper "p" + it."""
    if helped and ("p" + word).lower() in names:
        return names[("p" + word).lower()]
    return names.get(word.lower())


def literal_tables(text, names, helped):
    found = []
    for literal in STRING.finditer(text):
        word = literal.group(0)[1:-1]
        table = month_name(word, names, helped) if WORD.fullmatch(word) else None
        if table and table not in found:
            found.append(table)
    return found


def call_arguments(text, start):
    """The arguments of the call whose "(" is at `start` in `text`, split at its own commas."""
    depth, args, current, i = 0, [], "", start
    in_string = False
    while i < len(text):
        c = text[i]
        if in_string:
            current += c
            if c == "\\":
                current += text[i + 1:i + 2]
                i += 1
            elif c == '"':
                in_string = False
        elif c == '"':
            in_string = True
            current += c
        elif c == "(":
            depth += 1
            if depth > 1:
                current += c
        elif c == ")":
            depth -= 1
            if depth == 0:
                args.append(current.strip())
                return args
            current += c
        elif c == "," and depth == 1:
            args.append(current.strip())
            current = ""
        else:
            current += c
        i += 1
    args.append(current.strip())
    return args


class Function:
    def __init__(self, path, name, line):
        self.path, self.name, self.line = path, name, line
        self.header = ""
        self.lines = []  # (number, text)

    def parameters(self):
        at = self.header.find(self.name + "(")
        if at < 0:
            return []
        names = []
        for arg in call_arguments(self.header, at + len(self.name)):
            words = WORD.findall(arg.split("=")[0])
            names.append(words[-1] if words else "")
        return names


def read_functions(root):
    """Every file's lines, each with the function it is in (as its definition line names
    it), and the functions with their headers and lines."""
    files, functions = {}, []
    for path in source_files(root):
        rel = os.path.relpath(path, root).replace(os.sep, "/")
        if rel.startswith("tools/"):
            continue
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read().splitlines()
        current, rows = None, []
        for number, line in enumerate(text, 1):
            d = DEFINITION.match(line)
            if d and not line.lstrip().startswith(("return", "if", "for", "while", "switch")):
                current = Function(rel, d.group(1), number)
                current.header = " ".join(text[number - 1:number + 5])
                functions.append(current)
            if current:
                current.lines.append((number, line))
            rows.append((number, line, current))
        files[rel] = rows
    return files, functions


class Resolver:
    """The month tables a statement's table expression names, followed through the calls
    and names of its file: a helper with the table's name, a function that returns one, a
    name given one before; a parameter is followed to the calls that pass the table."""

    def __init__(self, root, tables):
        self.names = {t.lower(): t for t in tables}
        self.files, self.functions = read_functions(root)
        self.by_name = {}
        for fn in self.functions:
            self.by_name.setdefault((fn.path, fn.name), []).append(fn)

    def returned(self, path, name, depth):
        """The month tables the function `name` of file `path` gives back."""
        found = []
        for fn in self.by_name.get((path, name), []):
            helped = any("MonthTable(" in text for _, text in fn.lines)
            for _, text in fn.lines:
                if text.lstrip().startswith("return") or "?" in text:
                    for t in literal_tables(text, self.names, helped) + self.expression_in(fn, text, depth):
                        if t not in found:
                            found.append(t)
        return found

    def expression_in(self, fn, text, depth):
        m = re.search(r"return\s+(?P<expr>(?:[A-Za-z_]\w*(?:::|\.|->))*(?P<name>[A-Za-z_]\w*)\s*(?P<call>\()?)", text)
        if not m or depth > 2 or m.group("name") in ("QStringLiteral", "QLatin1String", "QString"):
            return []
        found, _ = self.resolve(fn, m, text[m.start("expr"):], text, 0, depth + 1)
        return found

    def resolve(self, fn, m, rest, line, number, depth=0, helped=False):
        """(tables, parameter index or None) of the expression matched by `m`."""
        name = m.group("name")
        if m.group("call"):
            args_at = rest.find("(", rest.find(name) + len(name) - 1)
            args = " ".join(call_arguments(rest, args_at)) if args_at >= 0 else ""
            found = literal_tables(args, self.names, True)
            if found:
                return found, None
            if fn is not None and depth <= 2:
                return self.returned(fn.path, name, depth), None
            return [], None
        if fn is None:
            return [], None
        params = fn.parameters()
        if name in params and fn.line != number:
            return [], params.index(name)
        # A name given its table before, in the same function.
        for n, text in reversed([r for r in fn.lines if r[0] < number]):
            a = re.search(r"\b" + re.escape(name) + r"\s*(?:=|\(|\{)(?!=)\s*(?P<rhs>.*)", text)
            if not a or re.search(r"\b" + re.escape(name) + r"\s*==", text):
                continue
            rhs = a.group("rhs")
            found = literal_tables(rhs, self.names, helped or "MonthTable(" in rhs)
            if found:
                return found, None
            r = re.match(r"(?P<expr>(?:[A-Za-z_]\w*(?:::|\.|->))*(?P<name>[A-Za-z_]\w*)\s*(?P<call>\()?)", rhs)
            if r and r.group("call") and depth <= 2 and r.group("name") not in ("QStringLiteral", "QLatin1String"):
                return self.resolve(fn, r, rhs, text, n, depth + 1)[0], None
            return [], None
        return [], None

    def statements(self):
        """Every statement writing a month table: (file, line, function, table, text);
        and the writers whose table is a parameter: (function, index, helped)."""
        found, by_parameter = [], []
        for path, rows in self.files.items():
            for number, line, fn in rows:
                if line.lstrip().startswith(("//", "/*", "*")):
                    continue
                function = fn.name if fn else ""
                for literal in STRING.finditer(line):
                    text = literal.group(0)[1:-1]
                    for w in WRITE.finditer(text):
                        table = w.group(2)
                        follows = table is None or w.end() == len(text.rstrip()) and not text[w.end(1):].strip()
                        if not follows:
                            t = self.names.get(table.lower())
                            if t:
                                found.append((path, number, function, t, line.strip()))
                            continue
                        rest = line[literal.end():]
                        helper = HELPER.match(rest)
                        if helper:
                            t = month_name(helper.group(1), self.names, True)
                            if t:
                                found.append((path, number, function, t, line.strip()))
                            continue
                        if text[w.end(1):].lstrip().startswith("%"):
                            m = ARG.search(rest)
                            at = m.start("expr") if m else 0
                        else:
                            m = AFTER.match(rest)
                            at = m.start("expr") if m and m.group("expr") else 0
                        if not m:
                            continue
                        if m.groupdict().get("helped"):
                            tables, index = self.resolve(fn, re.match(r"(?P<expr>(?P<name>\w+)(?P<call>)?)",
                                                                      m.group("helped")),
                                                         m.group("helped"), line, number, helped=True)
                            helped = True
                        else:
                            tables, index = self.resolve(fn, m, rest[at:], line, number)
                            helped = False
                        for t in tables:
                            found.append((path, number, function, t, line.strip()))
                        if index is not None and fn:
                            by_parameter.append((fn, index, helped))
        return found, by_parameter

    def calls(self, fn, index, helped):
        """The calls of `fn` (in any file) that pass a month table as its parameter
        `index`: (file, line, function, table, text)."""
        call = re.compile(r"(?<![\w.>:])" + re.escape(fn.name) + r"\s*\(")
        found = []
        for path, rows in self.files.items():
            for i, (number, line, caller) in enumerate(rows):
                if line.lstrip().startswith(("//", "/*", "*")):
                    continue
                for m in call.finditer(line):
                    if caller is not None and caller.line == number and caller.name == fn.name:
                        continue
                    text = " ".join(r[1] for r in rows[i:i + 4])
                    args = call_arguments(text, m.end() - 1)
                    if index < len(args):
                        for t in literal_tables(args[index], self.names, helped):
                            found.append((path, number, caller.name if caller else "", t, line.strip()))
        return found


def writers(root, tables=None):
    """Every statement writing a month table, and every call that passes one to a writer
    whose table is a parameter: (file, line, function, table, text)."""
    tables = closing_tables(root) if tables is None else tables
    if tables is None:
        raise LookupError("the closing's table lists are not found in " + ", ".join(CLOSING_LISTS))
    resolver = Resolver(root, tables)
    found, by_parameter = resolver.statements()
    for fn, index, helped in by_parameter:
        for w in resolver.calls(fn, index, helped):
            if w not in found:
                found.append(w)
    return found


def passes(path, function, sanctioned):
    return path in sanctioned or bool(function and f"{path}:{function}" in sanctioned)


def outside(root, sanctioned=None, tables=None):
    """The writers of a month table that `sanctioned` (SANCTIONED and PENDING) does not name."""
    sanctioned = {**SANCTIONED, **PENDING} if sanctioned is None else sanctioned
    return [w for w in writers(root, tables) if not passes(w[0], w[2], sanctioned)]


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
    try:
        every = writers(root)
    except LookupError as e:
        print(f"{e}: the tables the closing archives and carries are read from them", file=sys.stderr)
        return 1
    sanctioned = {} if "--all" in argv else {**SANCTIONED, **PENDING}
    found = [w for w in every if not passes(w[0], w[2], sanctioned)]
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
    pending = [w for w in every if not passes(w[0], w[2], SANCTIONED) and passes(w[0], w[2], PENDING)]
    if pending:
        print(f"note: {len(pending)} statement(s) of PENDING writers let through meanwhile", file=sys.stderr)
    gone = missing(root)
    for entry in gone:
        print(f"{entry}: named by SANCTIONED or PENDING, not in the tree")
    if gone:
        print(f"{len(gone)} entry(ies) of SANCTIONED or PENDING name a file that is not there", file=sys.stderr)
    if found:
        print(f"{len(found)} statement(s) write a table the closing archives or carries outside the month's door "
              "(SANCTIONED in tools/check-month-writers.py names the writers that pass it)", file=sys.stderr)
    return 1 if found or gone else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
