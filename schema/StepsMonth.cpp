// The tables of the month closing ("month" steps).
//
// Step month.1: the network codes p[Arh]Retea and the entry/exit pairs
// p_PontajPerechi/p_ArhPontajPerechi (owned here, each with its twin), and, ensured
// on tables that other areas own, the columns of the month calendar p[Arh]CaLun
// (time-daily's) that the month initialisation writes, the columns the archive copies
// and the month initialisation write or read: who archived the unit's row and when,
// the operator and deletion flags of the deductions, tranches and debts, the working
// days and meal tickets of the month's parameters, and the month inputs of the pay
// rows that the initialisation clears or sets.
//
// Step month.2: the columns the closing's next-month preparation reads or writes on
// tables other areas own: the sixty slots of the contribution bases, the sick-leave
// day windows and three-month history of the leave state, and the pay-row and
// extension columns of the bases, the seniority, the leave balance and the deduction
// totals.
//
// Step month.3: the columns of the work place's month script (month/WorkPlaceScript)
// that no other step gives the personal data, pay, extension tables: the work
// clothes, the medical card, the studies and the insurance category of a person, the
// pay row's operator and deletion flag, the extension row's schedule, training and
// operator columns. The month tests check that every column the script names exists.
#include "data/provider/Engine.h"
#include "schema/Schema.h"
#include "schema/Tables.h"

namespace corvalt::schema {

namespace {

const QString kZero = QStringLiteral("0");

Table existing(const char* name) {
    Table t;
    t.name = QLatin1String(name);
    t.archiveName = ArchiveNameOf(t.name);
    return t;
}

Table monthCalendar() {
    Table t = MonthlyTable(QStringLiteral("pCaLun"), {Int(QStringLiteral("Ziua"))});
    t.add(Int(QStringLiteral("TipZ")).requiredDefault(QStringLiteral("1")))
        .add(Int(QStringLiteral("ZiSrb")).requiredDefault(kZero))
        .add(Int(QStringLiteral("ZiLbP")).requiredDefault(kZero))
        .add(Text(QStringLiteral("Obs"), 255))
        .add(Text(QStringLiteral("Oper"), 50));
    return t;
}

Table network() {
    Table t = MonthlyTable(QStringLiteral("pRetea"), {Int(QStringLiteral("CodRetea"))});
    t.add(Text(QStringLiteral("Retea"), 100));
    return t;
}

// One entry/exit pair of an employee's day; the unit is CodDiagrama, the month AnI/LunaI.
Table punchPairs() {
    Table t;
    t.name = QStringLiteral("p_PontajPerechi");
    t.archiveName = QStringLiteral("p_ArhPontajPerechi");
    t.add(Identity(QStringLiteral("ID")));
    for (const char* key : {"CodDiagrama", "AnI", "LunaI", "Marca", "ZiuaI"})
        t.add(Int(QLatin1String(key)).required());
    t.add(Text(QStringLiteral("Intrare"), 10).requiredDefault(QStringLiteral("''")))
        .add(Text(QStringLiteral("Iesire"), 10).requiredDefault(QStringLiteral("''")));
    return t;
}

// The pay-row columns that the month initialisation clears or sets, in the schema's
// spelling where another area declares them already.
constexpr const char* kExtensiiColumns[] = {
    "ProcReal", "OreAcord", "LeiAcord", "OreRegie", "LeiRegie", "OreRegieAcordate", "OreRealizari", "RealAco",
    "RealReg", "OreNoapA", "OreNoapR", "OreZLib", "LeiZLib", "OreCuOra", "LeiOra", "LeiCuOra", "OreNoapte",
    "LeiNoapte", "oregarda", "OreGarda2", "OreGarda3", "OreGarda4", "LeiGarda", "OreSup0", "OreSup1",
    "OreSup2", "LeiSupli", "ZEvFam", "LZEvFam", "ZOblig", "LZOblig", "ZDeleg", "LZDeleg", "ODeleg", "LODeleg",
    "Zile75", "LZ75", "Lei_75", "Zile75Plus", "LZ75Plus", "Lei_75Plus", "ZileTM", "LZTM", "LeiTM", "OreIntre",
    "LeiIntre", "ZSoTeh", "LeiSoTeh", "ZConc", "LeiConc", "ZCompConc", "LeiCompConc", "ProcAdaos", "Adaos",
    "ProcDimin", "Dimin", "ProcPenal", "Penal", "PremBrut1", "PremBrut2", "PremAva1", "PremAva2", "PremAva3",
    "PremAva4", "PremAva5", "PremAva6", "PremNet", "DifPrem", "BzPremProc", "PrPremProc", "PremProc",
    "ComExam", "Stimulente", "StimAva", "AlteFond", "AlteImpo", "SumeScutImp", "LDCMFS", "ZDCMFS", "LDCMCAS",
    "ZDCMCAS", "DifBCCiSom", "DifBCCiAsS", "DifBCCiCAS", "DifCiSom", "DifCiCAS", "DifCiAsS", "DifImp",
    "CotSind", "CotAsPr", "AlteDed", "PremVac", "PremVacAva", "PremCon", "PremConNet", "PremAn", "PremAnAva",
    "Benef", "AlteAvans", "RestPlCard", "AvaCon", "PremSpec", "PremSpecNI", "Neimpo", "B_TotalR", "B_Sarb",
    "B_SfAn", "B_Comp", "B_1", "B_2", "B_3", "Productiv", "ProcConsum", "PremCadou", "ValTichCadou",
    "AjutNastereFP", "AjutDecesFP", "CheltuieliProf", "Stimulent", "orereduse", "bzorereduse", "leiorereduse",
    "oregreva", "AvaPlan", "Avans", "RealBN", "Realiz", "LeiReal",
};
constexpr const char* kCorvaltColumns[] = {
    "ZileEfLuc", "AlteDrept", "OreInvo", "ZStudii", "LeiStudii", "zCFS_CV", "OreNemot", "ZCFS_FV", "ZLipsa",
    "zSuspClc", "zSuspMan", "zSuspTot", "zB_Uni", "LB_Uni", "zB_CAS", "LB_CAS", "ZB_ICop", "LB_ICop",
    "ValTichMasa", "Diferente", "AltePlati", "AjutDeces", "RegulImpo", "DifRestPl", "DifRestPl2",
    "leimobilitate", "leihrana", "leichirie", "leiturism", "leipensielc", "leisanatatelc", "leitelemunca",
    "leisportlc", "leisportangajatlc", "leieduangajatlc", "Dobanda1", "Dobanda2", "leitransport",
    "LeiEduUnitateLC", "LeiEduUnitateDED", "LeiEduUnitateLC_nrcopii", "leimobilitatededlc", "leihranadedlc",
    "leichiriededlc", "leiturismdedlc", "leipensiededlc", "leisanatatededlc", "leitelemuncadedlc",
    "leisportdedlc", "leisportangajatdedlc", "leieduangajatded", "Ore_Zi", "ExcTichMasa", "OreEfLuc",
};
// The debt-row columns the archive copy names, beyond the month key.
constexpr const char* kDatoriiMoney[] = {"Tot_Dato", "Tot_Plat", "Rata_Plan", "Proc_Dato", "Rata_Plat", "Rata_Max"};
constexpr const char* kDatoriiInts[] = {"Cod_Dato", "Secv", "Tip_Dato", "Cod_Bene", "Mod_Calc", "Sters"};

Column operatorColumn() {
    return Text(QStringLiteral("Oper"), 50);
}

// Every column the step ensures on a table another area owns.
std::vector<std::pair<Table, Column>> ensuredColumns() {
    std::vector<std::pair<Table, Column>> out;
    const Table unit = [] {
        Table t;
        t.name = QStringLiteral("CFGCorvalt");
        t.archiveName = QStringLiteral("ArhCFGCorvalt");
        return t;
    }();
    out.emplace_back(unit, operatorColumn());
    out.emplace_back(unit, TimestampCol(QStringLiteral("DataOper")));
    out.emplace_back(existing("pDeduceri"), operatorColumn());
    out.emplace_back(existing("pTranse"), operatorColumn());
    out.emplace_back(existing("pTranse"), Int(QStringLiteral("Sters")).requiredDefault(kZero));

    const Table debts = existing("pDatorii");
    for (const char* c : kDatoriiInts) out.emplace_back(debts, Int(QLatin1String(c)).requiredDefault(kZero));
    for (const char* c : kDatoriiMoney) out.emplace_back(debts, Money(QLatin1String(c)).requiredDefault(kZero));
    out.emplace_back(debts, Text(QStringLiteral("Doc_Dato"), 50));
    out.emplace_back(debts, DateCol(QStringLiteral("Data_Doc")));
    out.emplace_back(debts, Text(QStringLiteral("Nr_Carnet"), 20));
    out.emplace_back(debts, operatorColumn());

    const Table month = existing("pCfgLuna");
    out.emplace_back(month, Int(QStringLiteral("ZiNorm")).requiredDefault(kZero));
    out.emplace_back(month, Numeric(QStringLiteral("NMZL"), 9, 4).requiredDefault(kZero));
    out.emplace_back(month, Money(QStringLiteral("PretTichMasa")).requiredDefault(kZero));
    out.emplace_back(existing("pCfgExt"), Int(QStringLiteral("NrTicMasa")).requiredDefault(kZero));

    const Table pay = existing("pCorvalt");
    for (const char* c : kCorvaltColumns) out.emplace_back(pay, Money(QLatin1String(c)).requiredDefault(kZero));
    out.emplace_back(pay, Int(QStringLiteral("InAct")).requiredDefault(kZero));
    out.emplace_back(pay, Int(QStringLiteral("TipContr")).requiredDefault(kZero));
    const Table ext = existing("pExtensii");
    for (const char* c : kExtensiiColumns) out.emplace_back(ext, Money(QLatin1String(c)).requiredDefault(kZero));
    for (int i = 0; i < kPaySlots; ++i)
        out.emplace_back(ext, Money(QStringLiteral("sum_sp") + QString::number(i)).requiredDefault(kZero));
    return out;
}

void spellings() {
    using stravon::engine::registerSpelling;
    for (const Table& t : {monthCalendar(), network(), punchPairs()}) {
        registerSpelling(t.name);
        registerSpelling(t.archiveName);
        for (const Column& c : t.columns) registerSpelling(c.name);
    }
    for (const auto& [t, c] : ensuredColumns()) registerSpelling(c.name);
}

void apply(StepContext& step) {
    for (const Column& c : monthCalendar().columns) step.ensureColumn(monthCalendar(), c);
    step.ensureTable(network());
    const Table pairs = punchPairs();
    step.ensureTable(pairs);
    // One pair a day and entry: a month's pairs cannot reach the archive twice.
    step.ensureIndex(pairs, QStringLiteral("p_PontajPerechi_Luna"),
                     {QStringLiteral("CodDiagrama"), QStringLiteral("AnI"), QStringLiteral("LunaI"),
                      QStringLiteral("Marca"), QStringLiteral("ZiuaI"), QStringLiteral("Intrare")},
                     true);
    for (const auto& [t, c] : ensuredColumns()) step.ensureColumn(t, c);
}

// ---- month.2: the histories the closing moves on by one month ----

// The pay-row, extension and debt columns that the roll of the bases, the leave state,
// the debts, the seniority and the deduction totals read or write.
constexpr const char* kRollCorvalt[] = {
    "Brut", "LB_UNI", "LB_CAS", "OreNemot", "ZLipsa", "ZCFS_FV", "zB_Uni", "zB_CAS", "zB_Cal", "SalBaza",
    "SumSpPerm", "CastigBrut", "CiSom", "CiAsS", "CiCAS", "Impozit", "LeiSpNepe", "SalEfLuc", "LeiSpPerm",
    "ZSuspMan", "Ore_Normat", "A_Vec", "L_Vec", "ZCon_Ntot", "ZCon_Stot", "ZCon_S2tot", "ZCon_Rtot", "ZCon_Ctot",
    "ZCon_Etot", "LeiPensieDedTOT", "LeiSanatateDedTOT", "LeiSportDedTOT", "LeiSportAngajatDedTOT",
    "LeiPensieDedLC", "LeiSanatateDedLC", "LeiSportDedLC", "LeiSportAngajatDedLC", "LeiEDUAngajatLC",
    "LeiEDUAngajatDED", "LeiPensieLC", "LeiSanatateLC", "LeiSportLC", "LeiSportAngajatLC", "LeiMobilitate",
    "LeiHrana", "LeiChirie", "LeiTurism", "LeiTeleMunca", "LeiMobilitateDedLC", "LeiHranaDedLC",
    "LeiChirieDedLC", "LeiTurismDedLC", "LeiTeleMuncaDedLC", "diurnaro_zile", "diurnaro_total", "diurnaro_ded",
    "diurnastrain_zile", "diurnastrain_total", "diurnastrain_ded", "diurnatotal_ded",
};
constexpr const char* kRollExtensii[] = {
    "Stimulente", "AlteFond", "LeiSoTeh", "DifBCCiCAS", "zConc", "LeiReal", "LeiZLib", "OreAcord", "OreRegie",
    "PremBrut1", "PremBrut2", "PremCon", "PremAn", "DifCiSom", "DifCiAsS", "DifCiCAS", "OreRegieAcordate",
    "LeiNoapte", "LeiCompConc", "PremAva1", "PremAva5", "LeiConc", "ZCompCoAnt", "AlteDed", "AlteDedSP",
    "AlteDedEf", "AlteDedEfCum", "PrimaSanDedLC", "PrimaSanDedLCEf", "PrimaSanDedLCSP", "PrimaSanDedTOT",
};
constexpr const char* kBaseSlots[] = {"Z_CAS", "Z_Con", "Bz_CAS", "Z_PSan", "Bz_PSan"};
// Twelve empty months in the two-character cells of the leave day strings.
const QString kEmptyYear = QStringLiteral("' 0 0 0 0 0 0 0 0 0 0 0 0'");

std::vector<std::pair<Table, Column>> rollColumns() {
    std::vector<std::pair<Table, Column>> out;
    const Table bases = existing("pBazeCAS");
    for (const char* stem : kBaseSlots)
        for (int i = 1; i <= 12; ++i)
            out.emplace_back(bases, Money(QLatin1String(stem) + QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')))
                                        .requiredDefault(kZero));
    const Table leave = existing("pConcStat");
    for (const char* c : {"zB_LucLun", "zB_CalLun"})
        out.emplace_back(leave, Text(QLatin1String(c), 24).requiredDefault(kEmptyYear));
    for (const char* c : {"CoPl", "CoEf"}) out.emplace_back(leave, Text(QLatin1String(c), 24));
    for (int m = 1; m <= 3; ++m) {
        for (const char* stem : {"BCc", "BTc", "SbSP", "ZL", "VenBr", "VenNt"})
            out.emplace_back(leave, Money(QLatin1String(stem) + QString::number(m)).byDefault(kZero));
        out.emplace_back(leave, Double(QStringLiteral("CoefLu_%1").arg(m)).byDefault(kZero));
    }
    const Table pay = existing("pCorvalt");
    for (const char* c : kRollCorvalt) out.emplace_back(pay, Money(QLatin1String(c)).requiredDefault(kZero));
    out.emplace_back(pay, Double(QStringLiteral("TarifOrar")).byDefault(kZero));
    const Table ext = existing("pExtensii");
    for (const char* c : kRollExtensii) out.emplace_back(ext, Money(QLatin1String(c)).requiredDefault(kZero));
    out.emplace_back(ext, Int(QStringLiteral("ZSoTeh")).requiredDefault(kZero));
    out.emplace_back(ext, Int(QStringLiteral("ZCompConc")).requiredDefault(kZero));
    return out;
}

// A step that only ensures columns on tables other areas own.
void ensureAll(StepContext& step, const std::vector<std::pair<Table, Column>>& columns) {
    for (const auto& [t, c] : columns) step.ensureColumn(t, c);
}
void spellAll(const std::vector<std::pair<Table, Column>>& columns) {
    for (const auto& [t, c] : columns)
        if (stravon::engine::registeredSpelling(c.name).isEmpty()) stravon::engine::registerSpelling(c.name);
}

const StepRegistration month2{"month", 2, "Bazele, concediile, datoriile si totalurile purtate in luna urmatoare",
                              [](StepContext& step) { ensureAll(step, rollColumns()); },
                              [] { spellAll(rollColumns()); }};

// ---- month.3: the columns of the work place's month script ----

std::vector<std::pair<Table, Column>> scriptColumns() {
    std::vector<std::pair<Table, Column>> out;
    const Table person = [] {
        Table t;
        t.name = QStringLiteral("pPerson");
        t.archiveName = QStringLiteral("pArhPerson");
        return t;
    }();
    for (const char* c : {"EPTalie", "EPPantof", "GrSang", "Rh", "CodStudii", "CatAsig"})
        out.emplace_back(person, Int(QLatin1String(c)).requiredDefault(kZero));
    out.emplace_back(person, Int(QStringLiteral("Handic")));
    out.emplace_back(person, Text(QStringLiteral("CMSer"), 10));
    out.emplace_back(person, Text(QStringLiteral("CMNr"), 20));
    out.emplace_back(person, Text(QStringLiteral("UltStudii"), 100));
    out.emplace_back(person, Text(QStringLiteral("ContPers"), 50));
    out.emplace_back(person, Text(QStringLiteral("CtgAsig"), 10));
    const Table pay = existing("pCorvalt");
    out.emplace_back(pay, Int(QStringLiteral("Ind_CS")).requiredDefault(kZero));
    out.emplace_back(pay, Int(QStringLiteral("Sters")).requiredDefault(kZero));
    out.emplace_back(pay, operatorColumn());
    const Table ext = existing("pExtensii");
    for (const char* c : {"Sch", "Ech", "Deleg", "AsocCont"})
        out.emplace_back(ext, Int(QLatin1String(c)).requiredDefault(kZero));
    for (const char* c : {"TrProf", "Grad", "CentCost", "OpPont", "OpAltSum", "OpAvaPr", "OpConc"})
        out.emplace_back(ext, Text(QLatin1String(c), 50));
    out.emplace_back(ext, DateCol(QStringLiteral("TrProfDin")));
    out.emplace_back(ext, DateCol(QStringLiteral("GradDin")));
    return out;
}

const StepRegistration month3{"month", 3, "Coloanele scriptului de export al locului de munca",
                              [](StepContext& step) { ensureAll(step, scriptColumns()); },
                              [] { spellAll(scriptColumns()); }};

const StepRegistration month1{"month", 1, "Calendarul lunii, reteaua, perechile de pontaj si coloanele inchiderii",
                              apply, spellings};

}  // namespace

}  // namespace corvalt::schema
