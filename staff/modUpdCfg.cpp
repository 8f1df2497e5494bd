/*
 * Composes the UPDATE statements of three monthly configuration tables from the GCf_* globals,
 * loads two of those tables back into the globals, and runs a list of statements as one unit. For
 * CfgExt and CfgFB, closures tie a column to its global; buildColumns gathers them into the one
 * list that LoadCfgPG and UpdCfgPGColumns walk, while UpdCfgParamCalcul and UpdCfgFB use the
 * underlying lists directly. CfgSBzSp has no such list: UpdCfgSp reads the GCf_Sp matrix by row
 * number. The globals are the shared state, so a statement reflects what they hold when it is
 * composed. ExecuteInTransaction refuses the empty text that a failed builder returns.
 */
#include "staff/modUpdCfg.h"

#include <functional>
#include <optional>
#include <vector>

#include "data/DBConnection.h"
#include "data/DBSavepoint.h"
#include "platform/value/Error.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/OthersUtils.h"
#include "shell/Session.h"
#include "shell/modApp.h"
#include "staff/ModSQLsCommon.h"

namespace corvalt::staff {

using corvalt::Currency;
using corvalt::Value;

namespace ModSQLs {

namespace {

using internal::Dump;
using internal::number;
using internal::text;
using internal::Update;

// Filled at the top of each builder, outside its try, so that the catch can still read it.
// UpdCfgSp leaves traceOut empty and so writes no trace on a failure.
struct Failure {
    const char* name;      // "UpdCfgParamCalcul"
    QString boxLine;       // first line of the box
    bool contextIsNumber;  // log context "<n> - <d>" or the description alone
    QString traceOut;      // test-mode trace-out text, empty for none
};

// soFar is the statement as composed up to the failure, which shows the last column that was set.
// The builders return this result as their own, so it must stay the empty text that tells their
// callers to write nothing.
QString fail(const Failure& f, const QString& soFar, const corvalt::Error& e) {
    if (TestMode && !f.traceOut.isEmpty()) OthersUtils::TraceOut(f.traceOut, e.description(), 1);
    return internal::failText(QLatin1String(f.name), soFar, e, f.boxLine, f.contextIsNumber);
}

// A program-wide value from a stored one, in its own type.
void assign(Value& g, const Value& v) {
    g = v;
}
// The declared type of the global picks the overload: a Value takes the stored value as it is,
// null included, while the others convert it. A global of a type without an overload does not
// compile in NUM, because a non-const reference binds to no converted argument.
void assign(int16_t& g, const Value& v) {
    g = v.toInt16();
}
void assign(float& g, const Value& v) {
    g = v.toSingle();
}
void assign(Currency& g, const Value& v) {
    g = v.toCurrency();
}

// Ties one column to one global. The closures capture nothing and touch the global only when
// called, so a list built once keeps giving current values. value gives the SQL text, get and set
// the value itself.
struct Assignment {
    const char* column;
    std::function<QString()> value;
    std::function<Value()> get;
    std::function<void(const Value&)> set;
};

#define NUM(col) NUM_AS(col, col)
// Takes column and global apart for names that differ in case, such as column LimsupDeg and
// GCf_LimSupDeg: C++ names are case-sensitive, and the column goes into the statement as spelled
// here.
#define NUM_AS(col, var)                                                                      \
    Assignment {                                                                              \
#col, [] { return number(GCf_##var); }, [] { return Value(GCf_##var); },              \
            [](const Value& v) { assign(GCf_##var, v); }                                    \
    }

// The order of the entries is the column order of the CfgExt statement. BzGarda is the one entry
// formatted with text(); the others go through number(), which a global holding free text would
// not suit.
const std::vector<Assignment>& cfgExtAssignments() {
    static const std::vector<Assignment> list = {
        NUM(SBzRot),
        NUM(SumRotSBz),
        NUM_AS(ModRotSbz, ModRotSBz),
        NUM(OreZiCuZec),
        NUM(CuVechSpor),
        NUM(ModKSpor),
        NUM(CuVechZile),
        NUM(ModRotSpor),
        NUM(SporExprimat),
        NUM(CuOreSupli),
        NUM(BzOreSup),
        NUM(TipKOreSup),
        NUM(NrOreSup),
        Assignment{"PrOreSup0", [] { return number(GCf_PrOreSup[0]); }, [] { return GCf_PrOreSup[0]; },
                   [](const Value& v) { GCf_PrOreSup[0] = v; }},
        Assignment{"PrOreSup1", [] { return number(GCf_PrOreSup[1]); }, [] { return GCf_PrOreSup[1]; },
                   [](const Value& v) { GCf_PrOreSup[1] = v; }},
        Assignment{"PrOreSup2", [] { return number(GCf_PrOreSup[2]); }, [] { return GCf_PrOreSup[2]; },
                   [](const Value& v) { GCf_PrOreSup[2] = v; }},
        NUM(NrTImpo),
        NUM(ModImp),
        NUM(LimInfDeg),
        NUM_AS(LimsupDeg, LimSupDeg),
        NUM(RotDed),
        NUM(ImpRot),
        NUM(SumImpRot),
        NUM(ModRotImp),
        NUM(ModDedFB),
        NUM(MajImpoLa1),
        NUM(CuOreNoapte),
        NUM(PrSpNoapte),
        NUM(BzSpNoapte),
        NUM(CuOreZLib),
        NUM(PrSpZLib),
        NUM(BzSpZLib),
        NUM(CuPlCuOra),
        NUM(BzPlCuOra),
        NUM(CuOreGarda),
        Assignment{"BzGarda", [] { return text(GCf_BzGarda); }, [] { return GCf_BzGarda; },
                   [](const Value& v) { GCf_BzGarda = v; }},
        NUM(CuExcGarda),
        NUM(PrGarda),
        NUM(PrGarda2),
        NUM(CuEvFam),
        NUM(BzEvFam),
        NUM(CuOblig),
        NUM(BzOblig),
        NUM(CuIntre),
        NUM(CuPrGenIntre),
        NUM(PrGenIntre),
        NUM(BzIntre),
        NUM(CuSoTeh),
        NUM(PrSoTeh),
        NUM(BzSoTeh),
        NUM(SoTehScAjat),
        NUM(SoTehScAtor),
        NUM(SoTehPlafonat),
        NUM(SoTehCalcDedPers),
        NUM(SoTehAplicDedPers),
        NUM(SoTehCaStagiu),
        NUM(CuStimul),
        NUM(CuPremVac),
        NUM(PremVacImpSep),
        NUM(CuPremCon),
        NUM(CuPremAn),
        NUM(PremAnImpSep),
        NUM(CuBenef),
        NUM(BenefImpSep),
        NUM(CuPremSpec),
        NUM(CuPremCadou),
        NUM(LimPremSpec),
        NUM(NrTConc),
        NUM(CuMedZCo2),
        NUM(ParticConc),
        NUM(KConcIndiv),
        NUM(CuAvaCon),
        NUM(CuCompConc),
        NUM(CuAvans),
        NUM(CuAvansPlan),
        NUM(CuPrAvans),
        NUM(CuPrGenAvans),
        NUM(PrGenAvans),
        NUM(CuRotAvans),
        NUM(RotAvans),
        NUM(CuAdaos),
        NUM(CuPrAdaos),
        NUM(CuDimin),
        NUM(CuPrDimin),
        NUM(CuPenal),
        NUM(CuPrPenal),
        NUM(CuNeimpo),
        NUM(CuDeleg),
        NUM(CuStudPl),
        NUM(BzStudPl),
        NUM(PlafonarePensSanInEuro),
        NUM(BzDeleg),
        NUM(Bz75),
        NUM(BzTM),
        NUM(BzIB),
        NUM(BzOreReduse),
        NUM(CuOreGreva),
        NUM(CuRegImpo),
        NUM(CuDifRestPl),
        NUM(CuAlteDed),
        NUM(AlteDedLa),
        NUM(CuAlteFond),
        NUM(CuComExam),
        NUM(CASComExam),
        NUM(SomComExam),
        NUM(AssComExam),
        NUM(AccComExam),
        NUM(GarComExam),
        NUM(CAsMComExam),
        NUM(CuRestPlCard),
        NUM(ModKSom),
        NUM(CASAltFond),
        NUM(FUSAltFond),
        NUM(MkFGar),
        NUM(MajContLa1),
        NUM(CuPrReal),
        NUM(CuAcoReg),
        NUM(CuRealiz),
        NUM(CuDifConImp),
        NUM(CuDifCM),
        NUM(CuDifBCCiSom),
        NUM(CuDifBCCiAsS),
        NUM(CuDifBCCiCAS),
        NUM(CuDifBCImpozit),
        NUM(CuSalVal),
        NUM(CursRef),
        NUM(CursSch),
        NUM(CuVRSp),
        NUM(VRSp),
        NUM(Vacant),
        NUM(DimBrutL118),
        NUM(DimBrutL118FaraStim),
        NUM(DimBrutL118FaraPrimaVac),
        NUM(DimBrutL118CuDif),
        NUM(CuL285),
        NUM(CuL285_OUG19),
        NUM(CuL285_OUG19_74),
        NUM(CuTicMasa),
        NUM(DauTicMasa),
        NUM(LimTicMasa),
        NUM(NrTicMasa),
        NUM(RotTicMasa),
        NUM(CuFdSolidaritate),
        NUM(TichMasaImpoz),
        NUM(TichCadouImpoz),
        NUM(TichCadouContrib),
        NUM(TichMasaContrib),
        NUM(CASS_CMOug158),
        NUM(TichMasaImpozSiScut),
    };
    return list;
}

// CfgFB needs two lists because the loop-generated PrFB_ and CuFB_ columns stand between them.
// UpdCfgFB and buildColumns both follow this sequence: 11 head columns, 18 percentages, 32 payer
// flags, 11 tail columns.
const std::vector<Assignment>& cfgFBHead() {
    static const std::vector<Assignment> list = {
        NUM(BzFBPlaf),
        NUM(BzPSPlaf),
        NUM(BzFBPrest),
        NUM(NrLuniBoOb),
        NUM(NrLuniBoSp),
        NUM(NrLuniBoIc),
        NUM_AS(NrLuniBoRM, NrLuniBoRm),
        NUM(RotFB),
        NUM(FBdAsS),
        NUM(iCop2DTM),
        NUM(CuDetFB),
    };
    return list;
}

const std::vector<Assignment>& cfgFBTail() {
    static const std::vector<Assignment> list = {
        NUM(BoIcScSom),
        NUM(BoIcScAsS),
        NUM(BoSLScImp),
        NUM(BoIcScImp),
        NUM(BoCbScImp),
        NUM(BoRmScImp),
        NUM(Bo17ScImp),
        NUM(ModC145A),
        NUM(TaiePrimaZiToateCM),
        NUM(InsumeazaZileToateCM),
        NUM(TaiePrimaZiLucratoare),
    };
    return list;
}

#undef NUM
#undef NUM_AS

// The sick-leave kinds in the order of the percentage row; the last two have a
// percentage of their own and share the payer flags of the first.
const char* const kSickKinds[18] = {"ob",   "iCop2",      "iCop3",    "SarLeh",   "Cron",  "Caran",
                                    "AccM", "Acc",        "Prof",     "CtgA",     "RiscM", "UCAcM",
                                    "RDNL", "AlteArsuri", "CodIAS92", "CodIAS17", "ob2",   "ob3"};

// Values are formatted here, one by one. If one raises, u keeps the columns set before it, and the
// builder's catch reports that partial text.
void apply(Update& u, const std::vector<Assignment>& list) {
    for (const Assignment& a : list) u.set(QLatin1String(a.column), a.value());
}

// The first character of a flag cell, "0" for an empty cell, so that every slot
// keeps its own position in the 30-character text.
QChar flagChar(const Value& v) {
    const QString t = v.isNull() || v.isEmpty() ? QString() : v.toText();
    // A longer text is cut to its first character, so a cell holding "12" adds "1" and the slots
    // after it do not shift.
    return t.isEmpty() ? QLatin1Char('0') : t.at(0);
}

// The columns whose empty value the loaders keep empty (a list with nothing chosen),
// and those they give a value of their own; every other empty column is loaded as 0.
const QStringList& keptEmpty() {
    static const QStringList columns = {
        "KConcIndiv", "CuCompConc", "BzDeleg",    "Bz75",       "BzTM",        "BzIB",
        "BzOreReduse", "CuOreGreva", "CuStudPl",  "BzStudPl",   "PlafonarePensSanInEuro",
        "CuStimul",   "CuAlteFond", "CuAlteDed",  "AlteDedLa",  "CuRegImpo",   "CuComExam",
        "CASComExam", "SomComExam", "AssComExam", "AccComExam", "GarComExam",  "CAsMComExam",
        "CuDifRestPl", "CuNeimpo",  "CuRestPlCard"};
    return columns;
}

// The kept-empty list is tried first, then the defaults, then 0; names match in any case. An empty
// Bz75 thus becomes null, an empty PrGarda 100, an empty NrLuniBoIc 10 and an empty SBzRot 0.
Value emptyAs(const QString& column) {
    static const std::vector<std::pair<const char*, Value>> defaults = {
        {"BzGarda", Value(QString())}, {"PrGarda", Value(int16_t(100))}, {"NrLuniBoOb", Value(int16_t(6))},
        {"NrLuniBoSp", Value(int16_t(6))}, {"NrLuniBoIc", Value(int16_t(10))}, {"NrLuniBoRM", Value(int16_t(10))}};
    if (keptEmpty().contains(column, Qt::CaseInsensitive)) return Value::null();
    for (const auto& [name, value] : defaults)
        if (column.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return value;
    return Value(int16_t(0));
}

// Text of blanks only counts as empty, but a stored 0 does not: PrGarda stored as 0 stays 0 and is
// not replaced by its default of 100.
bool emptyValue(const Value& v) {
    return v.isNull() || v.isEmpty() || (v.isString() && v.toText().trimmed().isEmpty());
}

std::vector<CfgPGColumn> buildColumns() {
    std::vector<CfgPGColumn> out;
    // Builds the key as table, dot, column, for example "CfgFB.RotFB"; callers of UpdCfgPGColumns
    // must use exactly this spelling. Inside this lambda, text is the parameter and hides the
    // formatting function of the same name.
    const auto add = [&out](const char* table, const QString& column, std::function<QString()> text,
                            std::function<Value()> get, std::function<void(const Value&)> set) {
        out.push_back({QLatin1String(table), column, QLatin1String(table) + QLatin1Char('.') + column,
                       std::move(text), std::move(get), std::move(set)});
    };
    for (const Assignment& a : cfgExtAssignments()) add("CfgExt", QLatin1String(a.column), a.value, a.get, a.set);
    for (const Assignment& a : cfgFBHead()) add("CfgFB", QLatin1String(a.column), a.value, a.get, a.set);
    // k is captured by value because the closures outlive the loop. This loop and the next are
    // repeated in UpdCfgFB, so a change to the kinds or the column names must be made in both
    // places.
    for (int k = 0; k < 18; ++k)
        add("CfgFB", QStringLiteral("PrFB_") + QLatin1String(kSickKinds[k]),
            [k] { return number(GCf_PrFB[0][size_t(k)]); }, [k] { return Value(GCf_PrFB[0][size_t(k)]); },
            [k](const Value& v) { GCf_PrFB[0][size_t(k)] = v.toInt16(); });
    // Row 1 gives the columns ending in U and row 2 those ending in A: r = 1, k = 2 is
    // CuFB_iCop3U, held in GCf_PrFB[1][2]. The loop stops at 16 because ob2 and ob3 have no payer
    // columns.
    for (int r = 1; r <= 2; ++r)
        for (int k = 0; k < 16; ++k)
            add("CfgFB",
                QStringLiteral("CuFB_") + QLatin1String(kSickKinds[k]) + QLatin1Char(r == 1 ? 'U' : 'A'),
                [r, k] { return number(GCf_PrFB[size_t(r)][size_t(k)]); },
                [r, k] { return Value(GCf_PrFB[size_t(r)][size_t(k)]); },
                [r, k](const Value& v) { GCf_PrFB[size_t(r)][size_t(k)] = v.toInt16(); });
    for (const Assignment& a : cfgFBTail()) add("CfgFB", QLatin1String(a.column), a.value, a.get, a.set);
    return out;
}

// The emptiness test comes first so that a null or blank value is never converted to a number.
bool is99(const Value& v) {
    return !emptyValue(v) && v.toDouble() == 99;
}

}  // namespace

// Built on the first call and kept for the whole run, so the returned reference stays valid. It
// holds closures, not values, and needs no rebuilding when the globals change.
const std::vector<CfgPGColumn>& CfgPGColumns() {
    static const std::vector<CfgPGColumn> columns = buildColumns();
    return columns;
}

QString UpdCfgPGColumns(const QString& table, const QStringList& keys) {
    Update u(DBUtils::MonthTable(table));
    bool any = false;
    for (const CfgPGColumn& c : CfgPGColumns()) {
        // Keys of the other table and unknown keys are skipped, so one mixed list can serve both
        // tables: with "CfgExt.SBzRot" and "CfgFB.RotFB", table "CfgFB" sets RotFB only. A key
        // given twice still sets its column once, and the columns keep the order of the list, not
        // of keys.
        if (c.table != table || !keys.contains(c.key)) continue;
        u.set(c.column, c.text());
        any = true;
    }
    // Without this test a list that matches nothing would yield an UPDATE with no column to set.
    return any ? u.finish(DBUtils::MonthWhere()) : QString();
}

void LoadCfgPG(const shell::RowImage& ext, const shell::RowImage& fb) {
    for (const CfgPGColumn& c : CfgPGColumns()) {
        const shell::RowImage& row = c.table == QLatin1String("CfgExt") ? ext : fb;
        if (row.empty()) continue;
        // The row's names must be in lower case for this lookup to succeed. A column absent from
        // the row leaves its global untouched, unlike a column that is present but empty, which
        // gets its default.
        const auto it = row.find(c.column.toLower());
        if (it == row.end()) continue;
        c.set(emptyValue(it->second) ? emptyAs(c.column) : it->second);
    }
    if (!ext.empty()) {
        // The base salary's rounding step: 1 unless rounding is on and a step is set.
        const auto step = ext.find(QStringLiteral("sumrotsbz"));
        // The stored step is read from the row, not from the global, so an absent column counts as
        // no step. SBzRot 0 with step 10 gives 1; SBzRot 1 with step 10 keeps 10; SBzRot 1 with an
        // empty step gives 1.
        if (emptyValue(GCf_SBzRot) || GCf_SBzRot.toDouble() == 0 ||
            ((step == ext.end() || emptyValue(step->second) || step->second.toDouble() == 0) &&
             GCf_SBzRot.toDouble() > 0))
            GCf_SumRotSBz = Value(int16_t(1));
        // This flag and those below read globals that the loop above sets, so they must stay after
        // it. CuDeleg 2 gives 1 here; 1 or an empty column gives 0.
        GCf_DelegMod2 = !emptyValue(GCf_CuDeleg) && GCf_CuDeleg.toDouble() >= 2 ? 1 : 0;
        GCf_Bz75_2 = GCf_Bz75;
        // Only 99 in the list switches a flag off; an empty list leaves it on. With GCf_L19 at 1,
        // an empty Bz75 gives 1 and 99 gives 0. GCf_L19 and GCf_2023 are not among the loaded
        // columns, so they must be set before this call.
        GCf_CuZile75 = GCf_L19 == 0 || is99(GCf_Bz75) ? 0 : 1;
        GCf_CuTM = GCf_L19 == 0 || is99(GCf_BzTM) ? 0 : 1;
        GCf_CuIB = GCf_2023 == 0 || is99(GCf_BzIB) ? 0 : 1;
        GCf_CuOreReduse = is99(GCf_BzOreReduse) ? 0 : 1;
    }
    // The rows by length of leave are paid by whoever may pay ordinary sickness.
    if (!fb.empty())
        for (size_t r = 1; r <= 2; ++r) GCf_PrFB[r][16] = GCf_PrFB[r][17] = GCf_PrFB[r][0];
}

QString UpdCfgParamCalcul() {
    const Failure failure{
        "UpdCfgParamCalcul",
        QStringLiteral("Eroare la generarea sirului de update configurare parametri calcul - "
                       "ModSQLs::UpdCfgParamCalcul"),
        true, QStringLiteral("Eroare in ModSQLs::UpdCfgParamCalcul")};
    if (TestMode) OthersUtils::TraceIn(QStringLiteral(" UpdCfgParamCalcul"));
    Dump dump("UpdCfgParamCalcul.txt", "UpdCfgParamCalcul");
    // Declared outside the try so that the catch can still read the partial text.
    Update u(DBUtils::MonthTable(QStringLiteral("CfgExt")));
    try {
        apply(u, cfgExtAssignments());
        const QString sql = u.finish(DBUtils::MonthWhere());
        modApp::WriteExecLog(sql);
        dump.write(QStringLiteral("UpdCfgParamCalcul="), sql);
        if (TestMode) OthersUtils::TraceOut(QStringLiteral(" UpdCfgParamCalcul"));
        return sql;
    } catch (const corvalt::Error& e) {
        return fail(failure, u.text(), e);
    }
}

QString UpdCfgFB() {
    const Failure failure{
        "UpdCfgFB",
        QStringLiteral("Eroare la generarea sirului de update configurare parametri FB - ModSQLs::UpdCfgFB"),
        true, QStringLiteral("Eroare in UpdCfgFB::modInit")};
    if (TestMode) OthersUtils::TraceIn(QStringLiteral(" UpdCfgFB"));
    Dump dump("UpdCfgFB.txt", "UpdCfgFB");
    Update u(DBUtils::MonthTable(QStringLiteral("CfgFB")));
    try {
        apply(u, cfgFBHead());
        for (int k = 0; k < 18; ++k)
            u.set(QStringLiteral("PrFB_") + QLatin1String(kSickKinds[k]), number(GCf_PrFB[0][size_t(k)]));
        for (int r = 1; r <= 2; ++r)
            for (int k = 0; k < 16; ++k)
                u.set(
                    QStringLiteral("CuFB_") + QLatin1String(kSickKinds[k]) + QLatin1Char(r == 1 ? 'U' : 'A'),
                    number(GCf_PrFB[size_t(r)][size_t(k)]));
        apply(u, cfgFBTail());
        const QString sql = u.finish(DBUtils::MonthWhere());
        modApp::WriteExecLog(sql);
        dump.write(QStringLiteral("UpdCfgFB="), sql);
        if (TestMode) OthersUtils::TraceOut(QStringLiteral(" UpdCfgFB"));
        return sql;
    } catch (const corvalt::Error& e) {
        return fail(failure, u.text(), e);
    }
}

QString UpdCfgSp() {
    const Failure failure{
        "UpdCfgSp",
        QStringLiteral("Eroare la generarea sirului de update configurare sporuri - ModSQLs::UpdCfgSp ..."),
        false, QString()};
    Dump dump("UpdCfgSp.txt", "UpdCfgSp");
    Update u(DBUtils::MonthTable(QStringLiteral("CfgSBzSp")));
    // The position in this array is the row of GCf_Sp, and kFlags continues at row 14, so neither
    // may be reordered without the matrix. A cell's column name is this name plus the slot: row 6,
    // slot 3 is Pr_Sp3.
    static const char* const kCells[14] = {"Activ_Sp",  "Perm_Sp",  "DenScr_Sp", "DenRep_Sp", "PeOre_Sp",
                                           "DenOre_Sp", "Pr_Sp",    "Tran_Sp",   "SFL_Sp",    "SFZ_Sp",
                                           "NeacN_Sp",  "NeacP_Sp", "AcInt_Sp",  "InPon_Sp"};
    static const char* const kFlags[8] = {"AcordatTM", "RetineCAS", "RetineCASS", "RetineIMP",
                                          "RetineCAM", "Pastreaza", "Deducere",   "PragOUG168"};
    try {
        // The loops below reach row 14 + 7 = 21 and slot 29, hence at least 22 rows and 30
        // columns. Thrown inside the try, so a matrix that is too small ends like any other
        // failure of this builder.
        if (GCf_Sp.rows() < 22 || GCf_Sp.cols() < 30)
            throw corvalt::Error(9, QStringLiteral("UpdCfgSp"), QStringLiteral("Subscript out of range"));
        for (int n = 0; n < 30; ++n)
            for (int c = 0; c < 14; ++c) {
                // Rows 2, 3 and 5 (DenScr_Sp, DenRep_Sp, DenOre_Sp) hold text and are written as
                // text; the rest are written as numbers.
                const bool isText = c == 2 || c == 3 || c == 5;
                const Value& v = GCf_Sp(c, n);
                u.set(QLatin1String(kCells[c]) + QString::number(n), isText ? text(v) : number(v));
            }
        for (int f = 0; f < 8; ++f) {
            QString flags;
            // The character at position n belongs to slot n. Slots 0 to 3 holding 1, empty, 0 and
            // 1 start the text with "1001", and 26 more characters follow.
            for (int n = 0; n < 30; ++n) flags += flagChar(GCf_Sp(14 + f, n));
            u.set(QLatin1String(kFlags[f]), text(Value(flags)));
        }
        const QString sql = u.finish(DBUtils::MonthWhere());
        modApp::WriteExecLog(sql);
        dump.write(QStringLiteral("UpdCfgSp="), sql);
        return sql;
    } catch (const corvalt::Error& e) {
        return fail(failure, u.text(), e);
    }
}

bool ExecuteInTransaction(stravon::DBConnection& conn, const QStringList& statements, QString* error) {
    try {
        // Inside the caller's transaction a savepoint of it, else a transaction of its own.
        stravon::DBSavepoint unit(conn);
        for (const QString& sql : statements) {
            // Checked as the loop reaches it, so earlier statements may already have run; they are
            // undone with the unit. This is how one failed builder in a list keeps the others from
            // being stored, with error set to "5 - Empty statement".
            if (sql.isEmpty())
                throw corvalt::Error(5, QStringLiteral("ModSQLs"), QStringLiteral("Empty statement"));
            conn.Execute(sql);
        }
        unit.Release();
        return true;
    } catch (const corvalt::Error& e) {
        if (error) *error = QString::number(e.number()) + QStringLiteral(" - ") + e.description();
        return false;
    }
}

}  // namespace ModSQLs

}  // namespace corvalt::staff
