/*
 * Builds the descriptions of the schema's tables in memory, with their keys, columns, widths and
 * defaults, without touching a database. One builder per table chains add calls, mostly on top of
 * MonthlyTable, and small helpers turn lists of names into columns of one type and give a whole
 * list its default. ConfigurationTables, CodeTables and EmployeeTables gather the results, and
 * AllTables joins the three groups. The tables are built anew at each call, so a caller may change
 * its copy. TextWidth answers from the same descriptions, so a width changed in a builder changes
 * its answer.
 */
#include "schema/Tables.h"

#include <initializer_list>

namespace corvalt::schema {

namespace {

const QString kZero = QStringLiteral("0");
const QString kEmpty = QStringLiteral("''");

// Gives the columns no default; a caller that needs one wraps the list in zeroed or defaulted.
std::vector<Column> ints(std::initializer_list<const char*> names) {
    std::vector<Column> cs;
    for (const char* n : names) cs.push_back(Int(QString::fromLatin1(n)));
    return cs;
}

std::vector<Column> moneys(std::initializer_list<const char*> names) {
    std::vector<Column> cs;
    for (const char* n : names) cs.push_back(Money(QString::fromLatin1(n)));
    return cs;
}

// Columns the loaders convert to a number without a default of their own: a new row
// must hold 0 there.
std::vector<Column> zeroed(std::vector<Column> cs) {
    for (Column& c : cs) c.requiredDefault(kZero);
    return cs;
}

// Sets its value through byDefault where zeroed uses requiredDefault. Both work on a copy of the
// list, so they can wrap one that has just been built by ints or moneys.
std::vector<Column> defaulted(std::vector<Column> cs, const QString& value) {
    for (Column& c : cs) c.byDefault(value);
    return cs;
}

QString slot(const char* stem, int i) {
    return QString::fromLatin1(stem) + QString::number(i);
}

// CFGCorvalt: one row per unit and working month; Curent marks the unit's current row.
Table unitTable() {
    // Built by hand and not by MonthlyTable, because the month is kept under CodNod, AnDeLucru and
    // LunaDeLucru and the twin's name puts Arh before the whole name.
    Table t;
    t.name = QStringLiteral("CFGCorvalt");
    t.archiveName = QStringLiteral("ArhCFGCorvalt");
    // Curent starts at 0, so a new month's row is not the current one until it is marked; the
    // daily comparison finds its month by this mark.
    t.add(Int(QStringLiteral("CodNod")).required())
        .add(Int(QStringLiteral("AnDeLucru")).required())
        .add(Int(QStringLiteral("LunaDeLucru")).required())
        .add(Int(QStringLiteral("Curent")).requiredDefault(kZero))
        .add(Int(QStringLiteral("AnStart")))
        .add(Int(QStringLiteral("LunaStart")))
        .add(Text(QStringLiteral("CodFiscal"), 20))
        .add(Text(QStringLiteral("Rj"), 3))
        .add(Text(QStringLiteral("Rn"), 10))
        .add(Text(QStringLiteral("Ra"), 4))
        .add(Int(QStringLiteral("PersFiz")))
        .add(Text(QStringLiteral("CNPA"), 20))
        .add(Text(QStringLiteral("DenUnit"), 100));
    for (int i = 1; i <= 4; ++i) t.add(Text(slot("AntetLinia", i), 100));
    for (int i = 1; i <= 5; ++i) t.add(Text(slot("Semn", i), 50));
    for (int i = 1; i <= 5; ++i) t.add(Text(slot("NumeSemn", i), 50));
    t.add(zeroed(ints({"CuActi", "CuSSec"})))
        .add(Text(QStringLiteral("CodBalans"), 20))
        .add(zeroed(ints({"AccLimLM", "AccLimVIP"})));
    // A unit has one row per month; Curent stays out of the key because it moves from row to row.
    t.primaryKey = {QStringLiteral("CodNod"), QStringLiteral("AnDeLucru"), QStringLiteral("LunaDeLucru")};
    return t;
}

// p[Arh]CfgLuna: the month's parameters.
Table monthParameters() {
    // Whether a name stands in a plain or a zeroed list decides what a fresh month holds: the
    // plain lists set no default here, the zeroed ones give 0, and three of the text columns start
    // as empty text. MonthlyTable brings the unit, year and month, so they are not added.
    Table t = MonthlyTable(QStringLiteral("pCfgLuna"));
    // A new month is in the current currency (RON) from the start.
    t.add(Int(QStringLiteral("InRON")).requiredDefault(QStringLiteral("1")))
        .add(Int(QStringLiteral("ZiNorm")).requiredDefault(kZero))
        .add(Numeric(QStringLiteral("NMZL"), 18, 4).requiredDefault(kZero))
        .add(Numeric(QStringLiteral("NMOL"), 18, 4).requiredDefault(kZero))
        .add(moneys(
            {"C_CAS1", "C_CAS2", "C_CAS3", "C_CASin", "C_CASamBp", "pFUSan", "SalMed", "CASplaf", "NrSMed"}))
        .add(zeroed(ints({"CASSplaf", "NrSMedASS", "TipAcoTichMAsa", "TipRotTichMAsa", "ZecValTichMasa"})))
        .add(Money(QStringLiteral("IndemnLunaraHrana")).requiredDefault(kZero))
        .add(moneys({"Cu_Som", "Cu_SomN", "pFGarS", "pCAsM", "Cu_AsS", "Cu_ITM", "Ca_Som", "Ca_AsS", "Ca_Pen",
                     "SalMin", "SalMinConstructii", "SalMaxConstructii", "SalMinStudiiSuperioare"}))
        .add(Int(QStringLiteral("BenefConstructii")))
        .add(moneys({"pCAsMConstructii", "C_CASinConstructii"}))
        .add(zeroed(moneys({"PrDedSupli", "SumaDedSupli", "VarstaDedSupli", "SumaDedCAS", "SumaDedCASS",
                            "SumaDedIMP", "SumaDedCAM", "SalMax", "PrAlteDed"})))
        .add(Text(QStringLiteral("OrdineaAlteDed"), 20).requiredDefault(kEmpty))
        .add(zeroed(moneys({"maxmobilitate", "maxhrana", "maxchirie", "maxturism", "maxpensie", "maxsanatate",
                            "maxtelemunca", "maxsport", "LimDedEduUnitate", "limdedsportangajat",
                            "limdededuangajat"})))
        .add(Text(QStringLiteral("AlteDedInNumerar"), 10).requiredDefault(kEmpty))
        .add(Text(QStringLiteral("AlteDedInAvans"), 10).requiredDefault(kEmpty))
        .add(Int(QStringLiteral("ContributiiPlAngajator")).requiredDefault(kZero))
        .add(Money(QStringLiteral("DiurnaRO_LeiPeZi")).requiredDefault(kZero))
        .add(Int(QStringLiteral("DiurnaDed_NrSal")).requiredDefault(kZero))
        .add(ints({"BMIncluseInLimita", "OUG168ORD16_exclusive", "curecalculimpozit", "tichetcadounumerar"}))
        .add(Text(QStringLiteral("denlistetichetcadou"), 100))
        .add(moneys({"NrSMin", "Pr_ChProf", "DedPersBz", "PlfCDC", "Pr_DedSindi", "Pr_DedAsPro",
                     "LimDedPPriv", "LimDedPS", "PretTichMasa", "PCastigMed"}));
    return t;
}

// p[Arh]CfgExt: the calculation switches. A new row has the key only, so the switches
// the loader takes "as stored" carry the value a new month needs: 0, or 99 ("not
// granted") for the elements whose base 99 switches them off.
Table calculationSwitches() {
    // Defaults differ by group: plain lists have none here, one long list and the single columns
    // KConcIndiv, CuCompConc and BzDeleg get 0, and Bz75, BzTM, BzIB and BzOreReduse get 99.
    // Moving a switch to another group gives new months another starting value. ModCReal has no
    // default, and the daily comparison reads its null as 0, which is not edition 252.
    Table t = MonthlyTable(QStringLiteral("pCfgExt"));
    t.add(Int(QStringLiteral("CuSalVal")))
        .add(moneys({"CursSch", "CursRef"}))
        .add(Int(QStringLiteral("CuVRSp")))
        .add(Money(QStringLiteral("VRSp")))
        .add(Int(QStringLiteral("SBzRot")))
        .add(Money(QStringLiteral("SumRotSBz")))
        .add(ints({"ModRotSBz", "OreZiCuZec"}))
        .add(ints({"CuVechSpor", "CuVechBoal", "ModKSpor", "CuVechZile", "ModRotSpor", "SporExprimat"}))
        .add(ints({"CuOreSupli", "BzOreSup", "TipKOreSup", "NrOreSup"}))
        .add(moneys({"PrOreSup0", "PrOreSup1", "PrOreSup2"}))
        .add(Int(QStringLiteral("CuOreNoapte")))
        .add(Money(QStringLiteral("PrSpNoapte")))
        .add(Int(QStringLiteral("BzSpNoapte")))
        .add(ints({"NrTImpo", "ModImp"}))
        .add(moneys({"LimInfDeg", "LimSupDeg", "RotDed"}))
        .add(Int(QStringLiteral("ImpRot")))
        .add(Money(QStringLiteral("SumImpRot")))
        .add(ints({"ModRotImp", "ModDedFB", "MajImpoLa1"}))
        .add(ints({"CuAvans", "CuAvansPlan", "CuPrAvans", "CuPrGenAvans", "PrGenAvans", "CuRotAvans"}))
        .add(Money(QStringLiteral("RotAvans")))
        .add(ints({"NrTConc", "CuMedZCo2"}))
        .add(Int(QStringLiteral("KConcIndiv")).byDefault(kZero))
        .add(Int(QStringLiteral("ParticConc")))
        .add(Int(QStringLiteral("CuCompConc")).byDefault(kZero))
        .add(ints({"CuAdaos", "CuPrAdaos", "CuDimin", "CuPrDimin", "CuPenal", "CuPrPenal"}))
        .add(ints({"CuAcoReg", "CuRealiz", "CuPrReal", "ModCReal", "MkTEch"}))
        .add(Int(QStringLiteral("CuOreZLib")))
        .add(Money(QStringLiteral("PrSpZLib")))
        .add(ints({"BzSpZLib", "CuPlCuOra", "BzPlCuOra", "CuOreGarda"}))
        .add(Text(QStringLiteral("BzGarda"), 100))
        .add(Int(QStringLiteral("CuExcGarda")))
        .add(moneys({"PrGarda", "PrGarda2", "PrGarda3", "PrGarda4"}))
        .add(ints({"CuEvFam", "BzEvFam", "CuOblig", "BzOblig", "BzInvo"}))
        .add(ints({"CuIntre", "CuPrGenIntre"}))
        .add(Money(QStringLiteral("PrGenIntre")))
        .add(ints({"BzIntre", "CuSoTeh"}))
        .add(Money(QStringLiteral("PrSoTeh")))
        .add(ints({"BzSoTeh", "SoTehScAjat", "SoTehScAtor", "SoTehPlafonat", "SoTehCalcDedPers",
                   "SoTehAplicDedPers", "SoTehCaStagiu"}))
        .add(Int(QStringLiteral("CuDeleg")))
        .add(Int(QStringLiteral("BzDeleg")).byDefault(kZero))
        .add(defaulted(ints({"Bz75", "BzTM", "BzIB", "BzOreReduse"}), QStringLiteral("99")))
        .add(defaulted(ints({"CuOreGreva",  "CuStudPl",    "BzStudPl",   "PlafonarePensSanInEuro",
                             "CuStimul",    "CuAlteFond",  "CuAlteImpo", "CuAlteDed",
                             "AlteDedLa",   "CuRegImpo",   "CuComExam",  "CASComExam",
                             "SomComExam",  "AssComExam",  "AccComExam", "GarComExam",
                             "CAsMComExam", "CuDifRestPl", "CuNeimpo",   "CuRestPlCard"}),
                       kZero))
        .add(Int(QStringLiteral("CuPremProc")))
        .add(Money(QStringLiteral("PrPremProc")))
        .add(ints({"CuPremVac", "PremVacImpSep", "CuPremCon", "CuPremAn", "PremAnImpSep", "CuBenef",
                   "BenefImpSep", "CuPremSpec", "CuPremCadou"}))
        .add(Money(QStringLiteral("LimPremSpec")))
        .add(Int(QStringLiteral("CuAvaCon")))
        .add(ints({"ModKSom", "CASAltFond", "FUSAltFond", "MkFGar", "MajContLa1"}))
        .add(ints(
            {"CuDifConImp", "CuDifCM", "CuDifBCCiSom", "CuDifBCCiAsS", "CuDifBCCiCAS", "CuDifBCImpozit"}))
        .add(ints({"Vacant", "DimBrutL118", "DimBrutL118FaraStim", "DimBrutL118FaraPrimaVac",
                   "DimBrutL118CuDif", "CuL285", "CuL285_OUG19", "CuL285_OUG19_74"}))
        .add(ints({"CuTicMasa", "LimTicMasa", "NrTicMasa", "RotTicMasa", "DauTicMasa", "CuFdSolidaritate",
                   "TichMasaImpoz", "TichCadouImpoz", "TichCadouContrib", "TichMasaContrib",
                   "TichMasaImpozSiScut", "CASS_CMOug158", "IncMarcaAut"}))
        // The unit's staff networks: empty keeps the built-in list.
        .add(Text(QStringLiteral("Retea"), 255).requiredDefault(kEmpty));
    return t;
}

// p[Arh]CfgSBzSp: 30 base-salary components and 30 bonuses, one column per slot.
Table payComponents() {
    // Changing kPaySlots changes the number of columns from both loops, the width of the per-bonus
    // texts at the end and the number of Ore_Sp columns in pExtensii, so these tables have to
    // follow together.
    Table t = MonthlyTable(QStringLiteral("pCfgSBzSp"));
    for (int i = 0; i < kPaySlots; ++i) {
        t.add(Int(slot("Activ_SBz", i)))
            .add(Text(slot("DenScr_SBz", i), 30))
            .add(Text(slot("DenRep_SBz", i), 30))
            .add(Money(slot("Pr_SBz", i)))
            .add(Int(slot("RapAnt_SBz", i)))
            .add(Int(slot("InSpor_SBz", i)))
            .add(Int(slot("Tran_SBz", i)));
    }
    for (int i = 0; i < kPaySlots; ++i) {
        // Fourteen columns per bonus, 420 at 30 slots, beside seven per base-salary component, 210
        // in all. The slot number is what links them, so Pr_Sp4 belongs to Activ_Sp4.
        t.add(Int(slot("Activ_Sp", i)))
            .add(Int(slot("Perm_Sp", i)))
            .add(Text(slot("DenScr_Sp", i), 30))
            .add(Text(slot("DenRep_Sp", i), 30))
            .add(Int(slot("PeOre_Sp", i)))
            .add(Text(slot("DenOre_Sp", i), 30))
            .add(Money(slot("Pr_Sp", i)))
            .add(Int(slot("Tran_Sp", i)))
            .add(Int(slot("SFL_Sp", i)))
            .add(Int(slot("SFZ_Sp", i)))
            .add(Int(slot("NeacN_Sp", i)))
            .add(Int(slot("NeacP_Sp", i)))
            .add(Int(slot("AcInt_Sp", i)))
            .add(Int(slot("InPon_Sp", i)));
    }
    // One character per bonus slot.
    for (const char* name : {"AcordatTM", "RetineCAS", "RetineCASS", "RetineIMP", "RetineCAM", "Pastreaza",
                             "Deducere", "PragOUG168"})
        t.add(Text(QString::fromLatin1(name), kPaySlots));
    return t;
}

// p[Arh]Transe: amounts by bands, per tranche type ("S" pay components, "C" leave) and code.
Table tranches() {
    // Tip, Cod and Ord go to MonthlyTable as part of the key: a code can hold several bands in a
    // month, told apart by Ord.
    Table t = MonthlyTable(
        QStringLiteral("pTranse"),
        {Text(QStringLiteral("Tip"), 1), Int(QStringLiteral("Cod")), Int(QStringLiteral("Ord"))});
    t.add(moneys({"LimInf", "LimSup", "Valoare"}));
    return t;
}

// p[Arh]Impozite: income-tax brackets per type and code.
Table taxBrackets() {
    Table t = MonthlyTable(
        QStringLiteral("pImpozite"),
        {Text(QStringLiteral("Tip"), 1), Int(QStringLiteral("Cod")), Int(QStringLiteral("Ord"))});
    t.add(moneys({"LimInf", "LimSup", "ParteFixa", "Procent", "Plafon"}));
    return t;
}

// p[Arh]Deduceri: personal deductions by number of dependants.
Table deductions() {
    Table t = MonthlyTable(QStringLiteral("pDeduceri"), {Int(QStringLiteral("NrPers"))});
    t.add(Money(QStringLiteral("DedMax")));
    return t;
}

}  // namespace

// Five digits, two of them decimals, so values up to 999.99 and part months such as 1.5 fit. It
// stands between two unnamed namespaces, so it can be called from other files, and
// sickLeaveParameters takes its four month counts from it.
Column MonthCountColumn(const QString& name) {
    return Numeric(name, 5, 2);
}

namespace {

// p[Arh]CfgFB: sick-leave parameters.
Table sickLeaveParameters() {
    Table t = MonthlyTable(QStringLiteral("pCfgFB"));
    t.add(ints({"BzFBPlaf", "BzPSPlaf", "BzFBPrest"}));
    for (const char* months : {"NrLuniBoOb", "NrLuniBoSp", "NrLuniBoIc", "NrLuniBoRm"})
        t.add(MonthCountColumn(QLatin1String(months)));
    t.add(Money(QStringLiteral("RotFB")))
        .add(ints({"iCop2DTM", "FBdAsS", "CuDetFB", "TaiePrimaZiToateCM", "InsumeazaZileToateCM",
                   "TaiePrimaZiLucratoare"}));
    const auto& kinds = SickLeaveKinds();
    // The percentage exists for each of the 18 kinds, ob2 and ob3 included. The column names are
    // derived from the list, so renaming a kind renames its columns.
    for (const char* kind : kinds) t.add(Int(QStringLiteral("PrFB_") + QLatin1String(kind)));
    // ob2 and ob3 have a percentage of their own and share the payer flags of ob.
    for (size_t k = 0; k + 2 < kinds.size(); ++k) {
        // With 18 kinds the loop ends after k = 15 (CodIAS17), which gives 16 kinds a U and an A
        // column, CuFB_obU and CuFB_obA first. Adding 2 to k instead of taking it from the
        // unsigned size keeps a list shorter than two from wrapping round.
        t.add(Int(QStringLiteral("CuFB_") + QLatin1String(kinds[k]) + QLatin1Char('U')));
        t.add(Int(QStringLiteral("CuFB_") + QLatin1String(kinds[k]) + QLatin1Char('A')));
    }
    t.add(ints({"BoSLScImp", "BoIcScSom", "BoIcScAsS", "BoIcScImp", "BoCbScImp", "BoRmScImp", "ModC145A",
                "Bo17ScImp"}));
    return t;
}

// resParam: named parameters of the program (selections, modes, plug-in identifiers).
Table parameterTable() {
    // Not a monthly table: no unit, year or month, no archive name, and rows numbered by the
    // database.
    Table t;
    t.name = QStringLiteral("resParam");
    t.add(Identity(QStringLiteral("ID")))
        .add(Text(QStringLiteral("ResID"), 100).required())
        .add(Text(QStringLiteral("UName"), 100))
        .add(DateCol(QStringLiteral("StartDate")))
        .add(DateCol(QStringLiteral("EndDate")))
        .add(Int(QStringLiteral("Flag")))
        .add(Text(QStringLiteral("PValue"), 100))
        .add(LongText(QStringLiteral("CData")));
    return t;
}

// pSetAvaPrem: the unit's caption of the first gross bonus, per month.
Table bonusCaption() {
    Table t = MonthlyTable(QStringLiteral("pSetAvaPrem"));
    // MonthlyTable gives an archive name; clearing it leaves this table without a twin.
    t.archiveName.clear();
    t.add(Text(QStringLiteral("DenPremBrut1"), 50));
    return t;
}

// The arguments Functii, Func and 100 give pFunctii with the key Cod_Func and a Den_Func of 100
// characters. The suffix LocM must match the Cod_LocM used in pCorvalt and pLMAcces.
Table codeTable(const char* name, const char* suffix, int nameSize) {
    Table t = MonthlyTable(QStringLiteral("p") + QLatin1String(name),
                           {Int(QStringLiteral("Cod_") + QLatin1String(suffix))});
    t.add(Text(QStringLiteral("Den_") + QLatin1String(suffix), nameSize));
    return t;
}

}  // namespace

// The order matters: sickLeaveParameters leaves out the last two for the payer flags, so a new
// kind belongs before ob2. The list is built on the first call and lives to the end of the
// program, so the reference can be kept.
const std::vector<const char*>& SickLeaveKinds() {
    static const std::vector<const char*> kinds = {
        "ob",   "iCop2", "iCop3", "SarLeh", "Cron",       "Caran",    "AccM",     "Acc", "Prof",
        "CtgA", "RiscM", "UCAcM", "RDNL",   "AlteArsuri", "CodIAS92", "CodIAS17", "ob2", "ob3"};
    return kinds;
}

// A builder takes effect only when it is listed here; AllTables and TextWidth know no other
// configuration tables.
std::vector<Table> ConfigurationTables() {
    return {unitTable(),   monthParameters(), calculationSwitches(), payComponents(),  tranches(),
            taxBrackets(), deductions(),      sickLeaveParameters(), parameterTable(), bonusCaption()};
}

std::vector<Table> CodeTables() {
    // CaseAsS must stay second, because Codif is added below to tables[1] by position.
    std::vector<Table> tables = {
        codeTable("Activitati", "Acti", 50),   codeTable("CaseAsS", "CAsS", 20),
        codeTable("CoPlata", "CoPl", 50),      codeTable("FuncCon", "FCon", 30),
        codeTable("Functii", "Func", 100),     codeTable("LocFunc", "LocF", 128),
        codeTable("LocMunca", "LocM", 128),    codeTable("Meserii", "Mese", 30),
        codeTable("Specializari", "Spec", 30), codeTable("SSectii", "SSec", 30),
    };
    // The house's two-character coding ("XX" for the undefined row).
    tables[1].add(Text(QStringLiteral("Codif"), 2));

    // One list for all units and months, without MonthlyTable, so the key is set by hand. A row
    // added without a parent gets ParentCorID 0.
    Table cor;
    cor.name = QStringLiteral("pITMCOR");
    cor.add(Int(QStringLiteral("CorID")).required())
        .add(Int(QStringLiteral("ParentCorID")).requiredDefault(kZero))
        .add(Text(QStringLiteral("CorCod"), 10))
        .add(Text(QStringLiteral("CorDenumire"), 255));
    cor.primaryKey = {QStringLiteral("CorID")};
    tables.push_back(cor);
    return tables;
}

std::vector<Table> EmployeeTables() {
    // The employee tables list only part of their columns; steps such as time-monthly, time-leave
    // and time-sick add others through ensureColumn. A column absent here may therefore exist in
    // the database, like Nume and Prenume, which the daily comparison reads from pPerson.
    Table person;
    person.name = QStringLiteral("pPerson");
    person.add(Int(QStringLiteral("Cod_Unit")).required())
        .add(Int(QStringLiteral("Marca")).required())
        .add(DateCol(QStringLiteral("DataUnit")))
        .add(DateCol(QStringLiteral("DataPlec")))
        .add(zeroed(ints({"Plecat", "Sters", "CuPrZiLuc", "LuniIntrer"})));
    person.primaryKey = {QStringLiteral("Cod_Unit"), QStringLiteral("Marca")};

    const Column marca = Int(QStringLiteral("Marca"));
    Table corvalt = MonthlyTable(QStringLiteral("pCorvalt"), {marca});
    // The time-monthly step names VIP and OreEfLuc too, but ensures only what is missing, so a
    // table made from this description keeps the definitions given here.
    corvalt.add(Int(QStringLiteral("VIP")).requiredDefault(kZero))
        .add(Int(QStringLiteral("Cod_LocM")).byDefault(kZero))
        .add(Money(QStringLiteral("OreEfLuc")).requiredDefault(kZero));

    Table extensii = MonthlyTable(QStringLiteral("pExtensii"), {marca});
    for (int i = 0; i < kPaySlots; ++i) extensii.add(Money(slot("Ore_Sp", i)).requiredDefault(kZero));
    extensii.add(Numeric(QStringLiteral("oregarda"), 5, 2).requiredDefault(kZero));
    // The first guard column carries no number, so the loop starts at 2: oregarda, oregarda2,
    // oregarda3, oregarda4.
    for (int k = 2; k <= 4; ++k) extensii.add(Numeric(slot("oregarda", k), 5, 2).requiredDefault(kZero));

    // No column is added beyond the key: that a row exists for a Cod_LocM and a CUser is all it
    // says.
    Table access = MonthlyTable(QStringLiteral("pLMAcces"),
                                {Int(QStringLiteral("Cod_LocM")), Text(QStringLiteral("CUser"), 50)});

    // pBazeCAS and pConcStat are described by their key alone; time-sick and time-leave add
    // further columns to them.
    return {person,
            corvalt,
            extensii,
            MonthlyTable(QStringLiteral("pBazeCAS"), {marca}),
            MonthlyTable(QStringLiteral("pConcStat"), {marca}),
            access};
}

std::vector<Table> AllTables() {
    std::vector<Table> all = ConfigurationTables();
    // Each group is called once through a function pointer; its temporary list lives until the
    // inner loop ends, so the tables can be moved out of it.
    for (auto* group : {&CodeTables, &EmployeeTables})
        for (Table& t : (*group)()) all.push_back(std::move(t));
    return all;
}

// Gives 0 for an unknown table, an unknown column and a column that is not text. Only the main
// name is compared, so an archive name finds nothing, and a column added by a step alone, such as
// CNP of pPerson, gives 0 as well. Each call builds all the tables again.
int TextWidth(const QString& table, const QString& column) {
    for (const Table& t : AllTables()) {
        if (t.name.compare(table, Qt::CaseInsensitive) != 0) continue;
        const Column* c = t.find(column);
        return c && c->type == ColumnType::Text ? c->size : 0;
    }
    return 0;
}

}  // namespace corvalt::schema
