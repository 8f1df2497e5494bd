/*
 * Loads a unit's settings and one month's payroll parameters from the configuration tables into
 * the GCf_ globals. InitCfgUnit sets the working year and month, which the month loaders run by
 * InitConfig rely on. Those keep a fixed order: the rule flags found by InitPer steer
 * InitParamCalcul, and the tax table count stored there decides whether a second bracket table is
 * read. Values come out of a result through Row, often with a conversion function that settles
 * what Null becomes. The globals are assigned one at a time, so a failed load can leave old and
 * new values mixed.
 */
#include "shell/modInit.h"

#include <QStringList>

#include <map>
#include <optional>
#include <vector>

#include "data/DBCommon.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "data/RoutineRegistry.h"
#include "shell/BoxTexts.h"
#include "shell/CodeNameLists.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/MonthParams.h"
#include "shell/OwnMonthWrite.h"
#include "shell/OthersUtils.h"
#include "shell/modGenerals.h"

namespace corvalt::shell {

using corvalt::Value;
using OthersUtils::TraceIn;
using OthersUtils::TraceOut;

namespace modInit {

namespace {

// The default is a 16-bit integer Value, so a setting that was Null in the table still counts as
// numeric in tests such as isNullOrZero.
Value zero() {
    return Value(int16_t(0));
}
Value one() {
    return Value(int16_t(1));
}

// The working month as the message boxes show it, built from the globals and not from a row: year
// 2024 and month 3 give "03.2024". InitCfgUnit must have set both before a loader can report
// anything sensible.
QString monthText() {
    return modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral("."));
}
// For the trace: error 13 reads as "13 - " followed by its description.
QString numberDash(const corvalt::Error& e) {
    return QString::number(e.number()) + QStringLiteral(" - ") + e.description();
}

// Runs the statement on the program's shared connection DBConn. Errors are not handled here, so a
// caller without its own try block passes them on.
std::shared_ptr<stravon::DBRecordset> execute(const QString& sql) {
    return DBConn->Execute(sql);
}

// Accepts a null pointer, so that error paths can call it whether or not the query had produced a
// result.
void close(const std::shared_ptr<stravon::DBRecordset>& rs) {
    if (rs) rs->CloseRecordset();
}

// The current row of a result, read by column name. A value may be overridden, so
// that what the loader changed in the table is what the values see.
class Row {
public:
    // Shares ownership of the recordset but does not copy its row: values are fetched when asked
    // for. The recordset must therefore stay open and on the same row until the last column has
    // been read.
    explicit Row(std::shared_ptr<stravon::DBRecordset> rs, const char* source) : rs_(std::move(rs)) {
        // Reading a result without rows fails at the first column, as reading any
        // column of a missing row does.
        if (!rs_ || rs_->Eof()) stravon::RaiseDBError(4003, QString::fromLatin1(source));
    }
    // Overrides win over the stored column. Their keys are lower case on both sides, so a value
    // set as "InRON" is also found under "inron"; the recordset itself gets the name as written.
    Value operator()(const QString& name) const {
        auto it = overrides_.find(name.toLower());
        if (it != overrides_.end()) return it->second;
        return rs_->Fields()->Item(name)->Value();
    }
    Value operator()(const char* name) const { return (*this)(QString::fromLatin1(name)); }
    // Changes what later reads of this Row give and writes nothing to the database. It has to come
    // before the column is read into its global.
    void set(const QString& name, const Value& v) { overrides_[name.toLower()] = v; }

private:
    std::shared_ptr<stravon::DBRecordset> rs_;
    std::map<QString, Value> overrides_;
};

bool isNullOrZero(const Value& v) {
    return v.isNull() || v.isEmpty() || (v.isNumeric() && v.toDouble() == 0);
}
// For rounding steps, where 0 would be no usable step: modGenerals::Rot raises 11 on a zero step.
// Null and 0 give 1, while 0.5 or 10 stays as stored.
Value orOne(const Value& v) {
    return isNullOrZero(v) ? one() : v;
}
// Tests for the stored value 99, which InitParamCalcul reads as "not in use" for several options.
// Null is not 99, so an option left Null does not count as switched off by this test.
bool is99(const Value& v) {
    return !v.isNull() && v.isNumeric() && v.toDouble() == 99;
}
double number(const Value& v) {
    return v.isNull() || v.isEmpty() ? 0.0 : v.toDouble();
}

// The load rules of the configuration columns.
// N0: as stored, NULL or an empty text gives 0.
Value N0(const Row& row, const QString& name) {
    // NzZero takes its argument by reference and may replace it, so it is given a local copy. The
    // result is what counts: for Null the copy itself stays Null and 0 comes back.
    Value v = row(name);
    return modGenerals::NzZero(v);
}
// I0: 16-bit integer, NULL or an empty text gives 0.
int16_t I0(const Row& row, const QString& name) {
    // Goes through N0 first, so the conversion meets a 0 and not an empty text.
    return N0(row, name).toInt16();
}
// C0: Currency, NULL or an empty text gives 0.
corvalt::Currency C0(const Row& row, const QString& name) {
    return N0(row, name).toCurrency();
}
// V0: as stored, NULL gives 0.
Value V0(const Row& row, const QString& name) {
    // Unlike N0 this leaves an empty text as it is. For a column that may hold one, the choice
    // between the two changes what is stored in the global.
    const Value v = row(name);
    return v.isNull() ? zero() : v;
}
// J0: 16-bit integer, NULL gives 0.
int16_t J0(const Row& row, const QString& name) {
    // The 16-bit conversion follows the Null default, so a Null column cannot fail here; an empty
    // text gets no such default and reaches toInt16 unchanged.
    return V0(row, name).toInt16();
}
// S0: Single, NULL gives 0.
float S0(const Row& row, const QString& name) {
    return V0(row, name).toSingle();
}
// R: as stored.
Value R(const Row& row, const QString& name) {
    return row(name);
}

// Integer, Single, Currency and text columns without a default must hold a value.
int16_t asInt(const Row& row, const char* name) {
    // No default is put in, so a Null reaches the conversion. Use it for columns the table
    // guarantees to fill; a column that may be Null belongs with I0 or J0.
    return row(name).toInt16();
}
float asSingle(const Row& row, const char* name) {
    return row(name).toSingle();
}
corvalt::Currency asCurrency(const Row& row, const char* name) {
    return row(name).toCurrency();
}
QString asText(const Row& row, const char* name) {
    return row(name).toString();
}

// Digit k of a flag string (1-based); a missing or non-numeric character gives 0.
int16_t digitFlag(const QString& text, int k) {
    if (k > text.size()) return 0;
    return int16_t(modGenerals::Val(text.mid(k - 1, 1)));
}

// Rows of a result read into a matrix of `fields` rows and one column per row.
ValueMatrix readColumns(const std::shared_ptr<stravon::DBRecordset>& rs,
                        const std::vector<const char*>& fields) {
    // The rows are collected first because the matrix needs its size when it is made and the
    // number of rows is known only after the last one.
    std::vector<std::vector<Value>> rows;
    // A null result is treated like one without rows. The loop reads to the end, so the recordset
    // has no current row afterwards; closing it is left to the caller.
    while (rs && !rs->Eof()) {
        std::vector<Value> row;
        for (const char* f : fields) row.push_back(rs->Fields()->Item(f)->Value());
        rows.push_back(std::move(row));
        rs->MoveNext();
    }
    // Fields go down and records go across: three tranche columns and four records make a 3 by 4
    // matrix, with the second field of the third record at (1, 2). Without records it has no
    // columns, which InitTranse and the logging loops rely on.
    ValueMatrix m(int(fields.size()), int(rows.size()));
    for (int c = 0; c < int(rows.size()); ++c)
        for (int r = 0; r < int(fields.size()); ++r) m(r, c) = rows[size_t(c)][size_t(r)];
    return m;
}

// The table name and the filter both come from DBUtils, so the loaders agree on the month they
// read. The text ends with the WHERE clause, which lets callers append " AND ..." or " ORDER BY
// ...".
QString monthSql(const char* table) {
    return QStringLiteral("SELECT * FROM ") + DBUtils::MonthTable(QLatin1String(table)) +
           DBUtils::MonthWhere();
}

// Names just the unit, year and month, leaving the other columns to the defaults of the table. A
// configuration column without a usable default would make the insert, and so the month's first
// load, fail.
QString insertKeySql(const char* table) {
    return QStringLiteral("INSERT INTO ") + DBUtils::MonthTable(QLatin1String(table)) +
           QStringLiteral(" (Cod_Unit,Anul,Luna) VALUES (%1,%2,%3)").arg(CCod_Unit).arg(GCf_A_s).arg(GCf_L_s);
}

// The month's missing row of `table` made with the table's defaults, through the month's
// door; while another work holds the month it is not made, and the clerk is told the
// load cannot go on without it.
bool missingRow(const char* table) {
    // The insert is passed as a function, so it runs only if WriteOwnOrLeave gets to it. A true
    // result tells the caller to run its query again, since the result it already holds has no
    // row.
    if (WriteOwnOrLeave(QStringLiteral("Randul lunii din ") + QLatin1String(table),
                        [table] { execute(insertKeySql(table)); }))
        return true;
    Host().messageBox(QStringLiteral("Nu exista in ") + QLatin1String(table) +
                          QStringLiteral(" date pentru aceasta perioada, iar luna este ocupata de alta lucrare: "
                                         "initializarea se face la urmatoarea pornire.") +
                          kCr + kCr + monthText(),
                      kTitle, 48);
    return false;
}

// A caption the unit may replace through a function of its own.
struct Caption {
    // Points at the global to fill, so that one loop can serve the whole table of captions.
    QString* value;
    const char* function;
    // Handed to the function, so that one function can supply several texts: Corvalt_NumeCampTM is
    // called with 2 for one caption and with 3 for another.
    int argument;
    // Used when the database has no function of that name.
    const char* defaultText;
};

}  // namespace

// ---- The unit's row ----

bool InitCfgUnit(const std::shared_ptr<stravon::DBRecordset>& rs) {
    // Raises 4003 when the unit has no row. There is no try block in this method, so that error
    // and conversion errors go to the caller, which also keeps the task of closing the recordset.
    const Row row(rs, "modInit::InitCfgUnit");
    // Year and month are needed by the month loaders: monthText, insertKeySql, the old-lei test
    // and the previous month's query are built from these two globals.
    GCf_A_s = asInt(row, "AnDeLucru");
    GCf_L_s = asInt(row, "LunaDeLucru");
    {
        // Null and an empty text both become "0", so the global holds some text in either case.
        const Value v = row("CodFiscal");
        const QString text = v.isNull() ? QString() : v.toString();
        GCf_CodFiscal = text.isEmpty() ? QStringLiteral("0") : text;
    }
    {
        // "Rj/Rn/Ra": Rn right-aligned in 5, Ra in 4; a longer part is kept whole.
        const Value rj = row("Rj");
        // Example: Rj "J12", Rn "345" and Ra "1999" give "J12/  345/1999". Null parts are replaced
        // by 3, 5 and 4 blanks, which keeps the slashes in the same columns.
        const Value rn = row("Rn");
        const Value ra = row("Ra");
        const QString j = rj.isNull() ? QStringLiteral("   ") : rj.toString();
        const QString n =
            rn.isNull() ? QString(5, QLatin1Char(' ')) : rn.toString().trimmed().rightJustified(5);
        const QString a =
            ra.isNull() ? QString(4, QLatin1Char(' ')) : ra.toString().trimmed().rightJustified(4);
        GCf_RC = Value(j + QLatin1Char('/') + n + QLatin1Char('/') + a);
    }
    GCf_PersFiz = row("PersFiz");
    GCf_CNPA = N0(row, QStringLiteral("CNPA"));
    GCf_DenUnit = row("DenUnit");
    // Column names count from 1 and the arrays from 0: AntetLinia1 lands in element 0.
    for (int i = 0; i < 4; ++i) GCf_AntetLinia[size_t(i)] = row(QStringLiteral("AntetLinia%1").arg(i + 1));
    // Semn1 to Semn5 fill the first row and NumeSemn1 to NumeSemn5 the second, so one index picks
    // a matching pair out of both.
    for (int i = 0; i < 5; ++i) GCf_Semn[0][size_t(i)] = row(QStringLiteral("Semn%1").arg(i + 1));
    for (int i = 0; i < 5; ++i) GCf_Semn[1][size_t(i)] = row(QStringLiteral("NumeSemn%1").arg(i + 1));
    GCf_CuActi = asInt(row, "CuActi");
    GCf_CuSSec = asInt(row, "CuSSec");
    GCf_CodBalans = row("CodBalans");
    GCf_AccLimLM = asInt(row, "AccLimLM");
    GCf_AccLimVIP = asInt(row, "AccLimVIP");
    return true;
}

// ---- The month's parameters ----

bool InitPer() {
    // Loads the CfgLuna row, then the rule flags and the previous month's norm days. Each return
    // path is paired with a TraceOut, which a new exit has to keep up. A false result means that
    // the parameters must not be relied on, as assignment may have stopped halfway.
    TraceIn(QStringLiteral("InitPer"));
    try {
        const QString sql = monthSql("CfgLuna");
        Host().logDebug(sql, QStringLiteral("InitPer"));
        auto rs = execute(sql);
        // Tested before a Row is made, because Row would raise 4003 and the clerk would get the
        // general failure text instead of the advice to choose an existing month. No row is
        // created here, unlike in InitExt.
        if (!rs || rs->Eof()) {
            const QString text = QStringLiteral("Tabela CfgLuna e goala pentru ") + monthText();
            Host().logWarn(text);
            Host().messageBox(text + kCr + kCr + QStringLiteral("Selectati o luna existenta ..."), kTitle,
                              64);
            close(rs);
            TraceOut(QStringLiteral("InitPer"));
            return false;
        }
        // Not const, because the conversion to new lei below overrides some of its values.
        Row row(rs, "modInit::InitPer");

        // A month of July 2005 or later still in old lei gets the values of the new
        // currency. An archived month that is only consulted is not written to.
        if (row("InRON").toInt16() == 0 && GCf_A_s * 12 + GCf_L_s > 24066) {
            // Left undone while another work holds the month: the values below are the
            // load's all the same, and the next start writes them.
            if (!InArh)
                WriteOwnOrLeave(QStringLiteral("Trecerea la RON a lunii ") + monthText(), [] {
                    // Writes the same four values that are set on the row afterwards. The two
                    // lists must stay equal, or this run would calculate with other figures than
                    // the next one reads from the table.
                    execute(QStringLiteral("UPDATE ") + DBUtils::MonthTable(QStringLiteral("CfgLuna")) +
                            QStringLiteral(" SET InRON=1,SalMed=1077,SalMin=330,DedPersBz=0") +
                            DBUtils::MonthWhere());
                });
            // The recordset was opened before the UPDATE, and the UPDATE may not have run, so the
            // new values are laid over the row. This must precede the reads of these columns
            // below. For the test above, July 2005 is 2005*12+7 = 24067 and passes; June gives
            // 24066 and does not.
            row.set(QStringLiteral("InRON"), Value(int16_t(1)));
            row.set(QStringLiteral("SalMed"), Value(int16_t(1077)));
            row.set(QStringLiteral("SalMin"), Value(int16_t(330)));
            row.set(QStringLiteral("DedPersBz"), Value(int16_t(0)));
        }

        GCf_InRon = asInt(row, "InRON");
        FmtSuma = QStringLiteral("########0");
        // Taken from the calendar, not from the table: February 2024 gives 29.
        GCf_ZileLuna = modGenerals::GetZileLuna(GCf_A_s, GCf_L_s);
        GCf_ZiNorm = asInt(row, "ZiNorm");
        GCf_NMZL = asSingle(row, "NMZL");
        GCf_NMOL = asSingle(row, "NMOL");
        // Columns read without a conversion keep the stored type, and Null stays Null in the
        // global. Those read through asInt, asSingle, asCurrency or asText have to hold a value,
        // otherwise the load of the month fails.
        GCf_C_CAS1 = row("C_CAS1");
        GCf_C_CAS2 = row("C_CAS2");
        GCf_C_CAS3 = row("C_CAS3");
        GCf_C_CASin = row("C_CASin");
        GCf_C_CASamBp = row("C_CASamBp");
        GCf_pFUSan = row("pFUSan");
        GCf_SalMed = row("SalMed");
        GCf_CASplaf = row("CASplaf");
        GCf_NrSMed = row("NrSMed");
        GCf_CASSplaf = asInt(row, "CASSplaf");
        GCf_NrSMedASS = asInt(row, "NrSMedASS");
        GCf_TipAcoTichMasa = asInt(row, "TipAcoTichMAsa");
        GCf_TipRotTichMasa = asInt(row, "TipRotTichMAsa");
        GCf_ZecValTichMasa = asInt(row, "ZecValTichMasa");
        GCf_IndemnLunaraHrana = asCurrency(row, "IndemnLunaraHrana");
        GCf_Cu_Som = row("Cu_Som");
        GCf_Cu_SomN = row("Cu_SomN");
        GCf_pFGarS = row("pFGarS");
        GCf_pCAsM = row("pCAsM");
        GCf_Cu_AsS = row("Cu_AsS");
        GCf_Cu_ITM = row("Cu_ITM");
        GCf_Ca_Som = row("Ca_Som");
        GCf_Ca_AsS = row("Ca_AsS");
        GCf_Ca_Pen = row("Ca_Pen");
        GCf_SalMin = row("SalMin");
        GCf_SalMinConstructii = row("SalMinConstructii");
        GCf_SalMaxConstructii = row("SalMaxConstructii");
        GCf_SalMinStudiiSuperioare = row("SalMinStudiiSuperioare");
        GCf_BenefConstructii = row("BenefConstructii");
        GCf_pCAsMConstructii = row("pCAsMConstructii");
        GCf_C_CASinConstructii = row("C_CASinConstructii");
        GCf_C_CASinBenef = row("C_CASinConstructii");
        GCf_SalMaxBenef = Value(int16_t(10000));
        GCf_PrDedSupli = asCurrency(row, "PrDedSupli");
        GCf_SumaDedSupli = asCurrency(row, "SumaDedSupli");
        GCf_VarstaDedSupli = asCurrency(row, "VarstaDedSupli");
        GCf_SumaDedCAS = asCurrency(row, "SumaDedCAS");
        GCf_SumaDedCASS = asCurrency(row, "SumaDedCASS");
        GCf_SumaDedIMP = asCurrency(row, "SumaDedIMP");
        GCf_SumaDedCAM = asCurrency(row, "SumaDedCAM");
        GCf_SalMax = asCurrency(row, "SalMax");
        GCf_PrAlteDed = asCurrency(row, "PrAlteDed");
        GCf_OrdineaAlteDed = asText(row, "OrdineaAlteDed");
        GCf_maxmobilitate = asCurrency(row, "maxmobilitate");
        GCf_maxhrana = asCurrency(row, "maxhrana");
        GCf_maxchirie = asCurrency(row, "maxchirie");
        GCf_maxturism = asCurrency(row, "maxturism");
        GCf_maxpensie = asCurrency(row, "maxpensie");
        GCf_maxsanatate = asCurrency(row, "maxsanatate");
        GCf_maxtelemunca = asCurrency(row, "maxtelemunca");
        GCf_maxsport = asCurrency(row, "maxsport");
        GCf_LimDedEduUnitate = asCurrency(row, "LimDedEduUnitate");
        GCf_limdedsportangajat = asCurrency(row, "limdedsportangajat");
        GCf_limdededuangajat = asCurrency(row, "limdededuangajat");
        GCf_AlteDedInNumerar = asText(row, "AlteDedInNumerar");
        // The flags are stored under their 1-based position, the same numbering digitFlag uses, so
        // element 0 is not set. A text shorter than ten characters leaves the remaining flags at
        // 0.
        for (int k = 1; k <= 10; ++k) GCf_AlteDedNumerar[size_t(k)] = digitFlag(GCf_AlteDedInNumerar, k);
        GCf_AlteDedInAvans = asText(row, "AlteDedInAvans");
        for (int k = 1; k <= 10; ++k) GCf_AlteDedAvans[size_t(k)] = digitFlag(GCf_AlteDedInAvans, k);
        GCf_ContributiiPlAngajator = asInt(row, "ContributiiPlAngajator");
        GCf_DiurnaRO_LeiPeZi = asCurrency(row, "DiurnaRO_LeiPeZi");
        GCf_DiurnaDed_NrSal = asInt(row, "DiurnaDed_NrSal");
        GCf_BMIncluseInLimita = row("BMIncluseInLimita");
        GCf_OUG168ORD16_exclusive = row("OUG168ORD16_exclusive");
        GCf_curecalculimpozit = row("curecalculimpozit");
        GCf_tichetcadounumerar = row("tichetcadounumerar");
        GCf_denlistetichetcadou = row("denlistetichetcadou");
        GCf_NrSMin = row("NrSMin");
        GCf_Pr_ChProf = row("Pr_ChProf");
        GCf_DedPersBz = row("DedPersBz");
        GCf_PlfCDC = row("PlfCDC");
        GCf_Pr_DedSindi = row("Pr_DedSindi");
        GCf_Pr_DedAsPro = row("Pr_DedAsPro");
        GCf_LimDedPPriv = row("LimDedPPriv");
        GCf_LimDedPS = row("LimDedPS");
        GCf_PretTichMasa = row("PretTichMasa");
        GCf_PCastigMed = row("PCastigMed");

        // Rules switched on by the presence of an object of the database.
        auto probe = [](const char* object) -> int16_t {
            // Looks for the object by name and does not read it. The answer is kept as 1 or 0, the
            // form in which the flags are compared and logged.
            return stravon::Dialect::ObjectExists(*DBConn, QLatin1String(object)) ? 1 : 0;
        };
        GCf_Oug91din2025 = probe("Oug91din2025");
        GCf_OUG79 = probe("OUG79Din2017");
        GCf_OUG3 = probe("OUG3Din2018");
        GCf_OUG8 = probe("OUG8Din2018");
        GCf_OUG114 = probe("OUG114Din2018");
        // InitParamCalcul tests this flag for GCf_CuZile75 and GCf_CuTM, and GCf_2023 for
        // GCf_CuIB, so the flags have to be found before InitExt runs.
        GCf_L19 = probe("L19Din2020");
        Host().logDebug(QStringLiteral("initper"), QString::number(GCf_L19));
        GCf_Ordin1166Din2022 = probe("Ordin1166Din2022");
        Host().logDebug(QStringLiteral("Ordin1166Din2022"), QString::number(GCf_Ordin1166Din2022));
        GCf_Ord16Din2022 = probe("Ordonanta16Din2022");
        Host().logDebug(QStringLiteral("Ord16Din2022"), QString::number(GCf_Ord16Din2022));
        GCf_2023 = probe("Configurari2023");
        Host().logDebug(QStringLiteral("GCf_2023"), QString::number(GCf_2023));
        GCf_OUG34din2024 = probe("FN_OUG34Din2024");
        Host().logDebug(QStringLiteral("GCf_OUG34din2024"), QString::number(GCf_OUG34din2024));
        // The date is queried only when the object exists, since selecting from a missing one
        // would fail the whole load. When the flag is 0, GCf_DataOUG34 is not touched, so test the
        // flag before using it.
        if (GCf_OUG34din2024 == 1) {
            const QString dateSql =
                QStringLiteral("SELECT CAST(data AS VARCHAR(20)) AS data FROM FN_OUG34Din2024");
            Host().execLog(dateSql);
            auto date = execute(dateSql);
            // Row raises 4003 if the object exists but holds no row, which makes InitPer fail.
            GCf_DataOUG34 = Row(date, "modInit::InitPer")("data").toText();
            close(date);
            Host().logDebug(QStringLiteral("GCf_DataOUG34"), GCf_DataOUG34);
        }
        GCf_ZileContractActivPersonal = probe("Corvalt_ZileContractActiv_Personal");
        GCf_Ord42017 = probe("Ordonata4Din2017");
        GCf_CuAcordRegie = 0;
        GCf_CuAcordRegie = probe("Corvalt_CuAcordRegieInD112");

        // The previous month's norm days come from the archive whatever the context.
        const QString previous =
            QStringLiteral(
                "SELECT COALESCE((SELECT ZiNorm FROM pArhCfgLuna WHERE Cod_Unit=%1 AND (Anul*12+Luna)="
                "((%2*12+%3)-1)),10) AS Ant")
                .arg(CCod_Unit)
                .arg(GCf_A_s)
                .arg(GCf_L_s);
        Host().logDebug(previous, QStringLiteral("-----InitPerANT"));
        auto ant = execute(previous);
        GCf_ZiNormAnt = Row(ant, "modInit::InitPer")("Ant");
        close(ant);

        // Closed this late because Row has been reading the columns straight from this recordset.
        close(rs);
        TraceOut(QStringLiteral("InitPer"));
        return true;
    } catch (const corvalt::Error& e) {
        // An error is turned into a false result here, so InitConfig goes on with the other
        // loaders and reports the failure at the end.
        TraceOut(QStringLiteral("InitPer"), e.description());
        Host().messageBox(QStringLiteral("Nu se poate initializa perioada !"), QStringLiteral("Eroare"), 48);
        Host().statusText(QStringLiteral("Nu se poate initializa perioada !"));
        return false;
    }
}

// ---- The load sequence ----

namespace {

// What the configuration tables hold now, or none when they cannot be read.
std::optional<StoredConfiguration> storedNow() {
    // Failing to read the tables is no reason to stop the load. An empty result just tells
    // InitConfig that it has nothing dependable to compare or remember.
    try {
        return StoredConfiguration::Read();
    } catch (const corvalt::Error&) {
        return std::nullopt;
    }
}

// Runs the loaders in the order their data needs. The call stands to the left of "&& ok", so a
// loader still runs after an earlier one has failed, and one failure is enough for a false result.
// An error raised by a loader ends the sequence.
bool loadConfig() {
    bool ok = InitPer();
    ok = InitExt() && ok;
    ok = InitImpo(QStringLiteral("L"), 0) && ok;
    // GCf_NrTImpo is set by InitParamCalcul, within InitExt, so the count has to be loaded before
    // this test. Emptying the second table otherwise keeps the brackets of a previously loaded
    // month from staying in use.
    if (number(GCf_NrTImpo) > 0)
        ok = InitImpo(QStringLiteral("L"), 1) && ok;
    else
        GCf_Impo1 = ValueMatrix();  // no second table in this month
    ok = InitDed() && ok;
    ok = InitCuPontZi() && ok;
    ok = InitDenPremBrut1() && ok;
    return ok;
}

}  // namespace

// Loads the month at most twice and returns whether the last load succeeded. The state of the
// tables is remembered only after a successful load whose starting state could be read.
bool InitConfig() {
    // What the tables hold as the load begins is remembered with it: a work over the
    // month loads again what changed since (ReloadStoredConfiguration). A load that
    // wrote rows of its own (a month's missing row) is done once more over them, so
    // that what is remembered is what the values were loaded from.
    for (int pass = 0;; ++pass) {
        // Read before loading, not after: a change made by someone else during the load then shows
        // up as a difference later instead of being taken as already loaded.
        const std::optional<StoredConfiguration> before = storedNow();
        const bool ok = loadConfig();
        // After a failed load nothing is remembered, so the record of what was loaded stays as it
        // was. The same holds when the tables could not be read at the start.
        if (!ok || !before) return ok;
        // If the first pass inserted a CfgExt row, the tables differ from "before" and a second
        // pass runs, now with that row in its starting state. The second pass ends the loop
        // whatever the comparison would say, so steady changes by others cannot keep it going. A
        // failed second read also counts as a difference.
        if (pass > 0 || storedNow() == before) {
            RememberLoadedConfiguration(*before);
            return ok;
        }
    }
}

// ---- Pay components, switches, sick-leave parameters ----

bool InitExt() {
    // Reads CfgSBzSp for the pay components and CfgExt for the calculation switches, creating a
    // missing row in either, then has InitFB load the sick-leave parameters. The loaders' results
    // are combined, so one failure does not keep the next from running, but the method then
    // returns false.
    TraceIn(QStringLiteral("InitExt"));
    bool result = false;  // every loader's result counts
    // Declared outside the try block so that the catch below can close it.
    std::shared_ptr<stravon::DBRecordset> ext;
    try {
        const QString sql = monthSql("CfgSBzSp");
        Host().execLog(sql);
        auto rs = execute(sql);
        if (!rs || rs->Eof()) {
            // When the row could not be made there is nothing to load, and missingRow has already
            // told the clerk.
            if (!missingRow("CfgSBzSp")) {
                TraceOut(QStringLiteral("InitExt"));
                return false;
            }
            Host().messageBox(QStringLiteral("Nu exista in CfgSBzSp date pentru aceasta perioada - s-a facut "
                                             "initializarea...") +
                                  kCr + kCr + monthText(),
                              kTitle, 16);
            // The first result was opened before the insert and holds no row, so the same query is
            // run again.
            rs = execute(sql);  // the new row, with the table's defaults
        }
        // Both loaders read the same row of this one result and neither moves it. InitSalBaza has
        // to come first: it renews the tranche entry of every slot, and InitSporuri keeps an entry
        // that is already filled.
        result = InitSalBaza(rs);
        result = InitSporuri(rs) && result;
        close(rs);

        const QString extSql = monthSql("CfgExt");
        ext = execute(extSql);
        if (!ext || ext->Eof()) {
            Host().logWarn(QStringLiteral("Nu exista date pentru ") + monthText() +
                           QStringLiteral("... Se face initalizarea"));
            // The row goes into the table of the month context (the archive when consulted).
            if (!missingRow("CfgExt")) {
                close(ext);
                TraceOut(QStringLiteral("InitExt"));
                return false;
            }
            Host().messageBox(QStringLiteral("Nu exista in CfgExt date pentru aceasta perioada - s-a facut "
                                             "initializarea...") +
                                  kCr + kCr + monthText(),
                              kTitle, 64);
            ext = execute(extSql);
        }
        // Must precede InitFB and the on-call columns below, because it sets GCf_CuOreGarda, the
        // count that the loop tests.
        result = InitParamCalcul(ext) && result;
        close(ext);
        // Dropped once closed, so that a later error does not make the catch close it a second
        // time.
        ext.reset();
        result = InitFB() && result;

        static const char* const guardColumns[] = {"oregarda", "oregarda2", "oregarda3", "oregarda4"};
        for (int k = 1; k <= 4; ++k) {
            // GCf_CuOreGarda is used as a count: 2 handles oregarda and oregarda2 and skips the
            // other two.
            if (number(GCf_CuOreGarda) < k) continue;
            const auto format = stravon::Dialect::ColumnNumericFormat(
                *DBConn, DBUtils::MonthTable(QStringLiteral("extensii")), QLatin1String(guardColumns[k - 1]));
            // The slot keeps its earlier width and decimals when the column's format cannot be
            // found.
            if (!format.found) continue;
            const int16_t scale = format.scale.toInt16();
            const int16_t precision = format.precision.toInt16();
            // Row 1 holds the decimals and row 0 the total width. A column of precision 5 and
            // scale 2 gives 2 and 6, one place being added for the decimal point; with scale 0
            // there is no point and the width stays 5.
            GCf_FmtOreGarda[1][size_t(k - 1)] = scale;
            GCf_FmtOreGarda[0][size_t(k - 1)] = int16_t(precision + (scale > 0 ? 1 : 0));
        }
        TraceOut(QStringLiteral("InitExt"));
        return result;
    } catch (const corvalt::Error& e) {
        // Something of the month was not loaded in this run: the load has failed.
        close(ext);
        TraceOut(QStringLiteral("Eroare in InitExt::modInit"), numberDash(e));
        return false;
    }
}

// Copies the CfgExt row into the globals and derives a number of switches from it. InitPer must
// have run, since its rule flags take part. The caller owns the recordset and closes it. An error
// shows a box and gives false, with the globals assigned up to that point already changed.
bool InitParamCalcul(const std::shared_ptr<stravon::DBRecordset>& rs) {
    TraceIn(QStringLiteral("InitParamCalcul"));
    Host().statusText(QStringLiteral("Initializare parametri generali de calcul..."));
    try {
        const Row row(rs, "modInit::InitParamCalcul");
        GCf_CuSalVal = I0(row, "CuSalVal");
        GCf_CursSch = C0(row, "CursSch");
        GCf_CursRef = C0(row, "CursRef");
        GCf_CuVRSp = N0(row, "CuVRSp");
        GCf_VRSp = N0(row, "VRSp");
        // Set before the rounding step, whose choice depends on it.
        GCf_SBzRot = V0(row, "SBzRot");
        // Rounding step of the base salary: 1 unless rounding is on and a step is set.
        {
            // Three cases: SBzRot 0 gives step 1 whatever is stored; SBzRot 1 with a step of 0 or
            // Null also gives 1; SBzRot 1 with a step of 10 gives 10.
            const corvalt::Value step = row("SumRotSBz");
            if (isNullOrZero(GCf_SBzRot))
                GCf_SumRotSBz = one();
            else if (isNullOrZero(step) && GCf_SBzRot.toDouble() > 0)
                GCf_SumRotSBz = one();
            else
                GCf_SumRotSBz = step;
        }
        GCf_ModRotSBz = V0(row, "ModRotSBz");
        GCf_OreZiCuZec = J0(row, "OreZiCuZec");
        GCf_CuVechSpor = N0(row, "CuVechSpor");
        GCf_CuVechBoal = N0(row, "CuVechBoal");
        GCf_ModKSpor = N0(row, "ModKSpor");
        GCf_CuVechZile = N0(row, "CuVechZile");
        GCf_ModRotSpor = V0(row, "ModRotSpor");
        GCf_SporExprimat = V0(row, "SporExprimat");
        GCf_CuOreSupli = V0(row, "CuOreSupli");
        GCf_BzOreSup = V0(row, "BzOreSup");
        GCf_TipKOreSup = V0(row, "TipKOreSup");
        GCf_NrOreSup = V0(row, "NrOreSup");
        // The columns PrOreSup0 to PrOreSup2 are numbered from 0, like the array.
        for (int k = 0; k < 3; ++k) GCf_PrOreSup[size_t(k)] = V0(row, QStringLiteral("PrOreSup%1").arg(k));
        GCf_CuOreNoapte = V0(row, "CuOreNoapte");
        GCf_PrSpNoapte = S0(row, "PrSpNoapte");
        GCf_BzSpNoapte = V0(row, "BzSpNoapte");
        GCf_NrTImpo = V0(row, "NrTImpo");
        GCf_ModImp = V0(row, "ModImp");
        GCf_LimInfDeg = V0(row, "LimInfDeg");
        GCf_LimSupDeg = V0(row, "LimSupDeg");
        // Null or 0 becomes 1 here and for SumImpRot below, so neither step is left at zero.
        GCf_RotDed = orOne(row("RotDed"));
        GCf_ImpRot = V0(row, "ImpRot");
        GCf_SumImpRot = orOne(row("SumImpRot"));
        GCf_ModRotImp = V0(row, "ModRotImp");
        GCf_ModDedFB = V0(row, "ModDedFB");
        GCf_MajImpoLa1 = V0(row, "MajImpoLa1");
        GCf_CuAvans = V0(row, "CuAvans");
        // The advance's options count only while the unit pays an advance at all.
        GCf_CuAvansPlan = GCf_CuAvans.toDouble() > 0 ? V0(row, "CuAvansPlan") : zero();
        // The options form a chain, and the order of these lines matters: CuPrAvans depends on
        // CuAvans, CuPrGenAvans on CuPrAvans, and PrGenAvans on CuPrGenAvans. With CuAvans 1 and
        // CuPrAvans 0, a stored PrGenAvans of 40 is loaded as 0. The rounding pair below follows
        // the same pattern.
        GCf_CuPrAvans = GCf_CuAvans.toDouble() > 0 ? V0(row, "CuPrAvans") : zero();
        GCf_CuPrGenAvans = GCf_CuPrAvans.toDouble() > 0 ? V0(row, "CuPrGenAvans") : zero();
        GCf_PrGenAvans = GCf_CuPrGenAvans.toDouble() > 0 ? V0(row, "PrGenAvans") : zero();
        GCf_CuRotAvans = GCf_CuAvans.toDouble() > 0 ? V0(row, "CuRotAvans") : zero();
        GCf_RotAvans = GCf_CuRotAvans.toDouble() > 0 ? V0(row, "RotAvans") : zero();
        GCf_NrTConc = V0(row, "NrTConc");
        if (GCf_NrTConc.toDouble() > 0) {
            // The tables are numbered from 0: a count of 3 loads the tranches of type C with codes
            // 0, 1 and 2. The vector is sized anew, so entries of an earlier, longer list are
            // dropped.
            const int count = GCf_NrTConc.toInt16();
            GCf_TranseC.assign(size_t(count), corvalt::Value());
            for (int i = 0; i < count; ++i)
                GCf_TranseC[size_t(i)] = InitTranse(QStringLiteral("C"), int16_t(i));
        }
        GCf_CuMedZCo2 = V0(row, "CuMedZCo2");
        // Columns read through R keep Null, so code that uses such a global has to allow for it,
        // unlike those read through V0 or N0.
        GCf_KConcIndiv = R(row, "KConcIndiv");
        GCf_ParticConc = V0(row, "ParticConc");
        GCf_CuCompConc = R(row, "CuCompConc");
        GCf_CuAdaos = V0(row, "CuAdaos");
        GCf_CuPrAdaos = V0(row, "CuPrAdaos");
        GCf_CuDimin = V0(row, "CuDimin");
        GCf_CuPrDimin = V0(row, "CuPrDimin");
        GCf_CuPenal = V0(row, "CuPenal");
        GCf_CuPrPenal = V0(row, "CuPrPenal");
        GCf_CuAcoReg = V0(row, "CuAcoReg");
        GCf_CuRealiz = V0(row, "CuRealiz");
        GCf_CuPrReal = V0(row, "CuPrReal");
        GCf_ModCReal = V0(row, "ModCReal");
        GCf_MkTEch = J0(row, "MkTEch");
        GCf_CuOreZLib = V0(row, "CuOreZLib");
        GCf_PrSpZLib = V0(row, "PrSpZLib");
        GCf_BzSpZLib = V0(row, "BzSpZLib");
        GCf_CuPlCuOra = V0(row, "CuPlCuOra");
        GCf_BzPlCuOra = V0(row, "BzPlCuOra");
        GCf_CuOreGarda = V0(row, "CuOreGarda");
        {
            // The default here is an empty text and not 0, unlike the V0 columns around it.
            const corvalt::Value v = row("BzGarda");
            GCf_BzGarda = v.isNull() ? corvalt::Value(QString()) : v;
        }
        GCf_CuExcGarda = V0(row, "CuExcGarda");
        {
            // Null means 100 for this first percentage, while the second to fourth below fall back
            // to 0. A stored 0 stays 0.
            const corvalt::Value v = row("PrGarda");
            GCf_PrGarda = v.isNull() ? corvalt::Value(int16_t(100)) : v;
        }
        GCf_PrGarda2 = V0(row, "PrGarda2");
        GCf_PrGarda3 = V0(row, "PrGarda3");
        GCf_PrGarda4 = V0(row, "PrGarda4");
        GCf_CuEvFam = V0(row, "CuEvFam");
        GCf_BzEvFam = V0(row, "BzEvFam");
        GCf_CuOblig = V0(row, "CuOblig");
        GCf_BzOblig = V0(row, "BzOblig");
        GCf_BzInvo = V0(row, "BzInvo");
        GCf_CuIntre = V0(row, "CuIntre");
        GCf_CuPrGenIntre = V0(row, "CuPrGenIntre");
        GCf_PrGenIntre = V0(row, "PrGenIntre");
        GCf_BzIntre = V0(row, "BzIntre");
        GCf_CuSoTeh = V0(row, "CuSoTeh");
        GCf_PrSoTeh = V0(row, "PrSoTeh");
        GCf_BzSoTeh = V0(row, "BzSoTeh");
        GCf_SoTehScAjat = V0(row, "SoTehScAjat");
        GCf_SoTehScAtor = V0(row, "SoTehScAtor");
        GCf_SoTehPlafonat = V0(row, "SoTehPlafonat");
        GCf_SoTehCalcDedPers = V0(row, "SoTehCalcDedPers");
        GCf_SoTehAplicDedPers = V0(row, "SoTehAplicDedPers");
        GCf_SoTehCaStagiu = V0(row, "SoTehCaStagiu");
        GCf_CuDeleg = V0(row, "CuDeleg");
        GCf_BzDeleg = R(row, "BzDeleg");
        // CuDeleg 0 or 1 gives 0, and 2 or more gives 1.
        GCf_DelegMod2 = GCf_CuDeleg.toDouble() < 2 ? 0 : 1;
        GCf_Bz75 = R(row, "Bz75");
        GCf_Bz75_2 = R(row, "Bz75");
        // In use only when the database has the L19 object and the base is not 99. With the object
        // present, a base of 0 or Null still gives 1. GCf_CuTM and GCf_CuIB follow the same rule,
        // the latter with GCf_2023.
        GCf_CuZile75 = (GCf_L19 == 0 || is99(GCf_Bz75)) ? 0 : 1;
        GCf_BzTM = R(row, "BzTM");
        GCf_CuTM = (GCf_L19 == 0 || is99(GCf_BzTM)) ? 0 : 1;
        GCf_BzIB = R(row, "BzIB");
        GCf_CuIB = (GCf_2023 == 0 || is99(GCf_BzIB)) ? 0 : 1;
        GCf_BzOreReduse = R(row, "BzOreReduse");
        // Depends on the stored 99 alone; no rule flag is involved.
        GCf_CuOreReduse = is99(GCf_BzOreReduse) ? 0 : 1;
        GCf_CuOreGreva = R(row, "CuOreGreva");
        GCf_CuStudPl = R(row, "CuStudPl");
        GCf_BzStudPl = R(row, "BzStudPl");
        GCf_PlafonarePensSanInEuro = R(row, "PlafonarePensSanInEuro");
        GCf_CuStimul = R(row, "CuStimul");
        GCf_CuAlteFond = R(row, "CuAlteFond");
        GCf_CuAlteImpo = R(row, "CuAlteImpo");
        GCf_CuAlteDed = R(row, "CuAlteDed");
        GCf_AlteDedLa = R(row, "AlteDedLa");
        GCf_CuRegImpo = R(row, "CuRegImpo");
        GCf_CuComExam = R(row, "CuComExam");
        GCf_CASComExam = R(row, "CASComExam");
        GCf_SomComExam = R(row, "SomComExam");
        GCf_AssComExam = R(row, "AssComExam");
        GCf_AccComExam = R(row, "AccComExam");
        GCf_GarComExam = R(row, "GarComExam");
        GCf_CAsMComExam = R(row, "CAsMComExam");
        GCf_CuDifRestPl = R(row, "CuDifRestPl");
        GCf_CuNeimpo = R(row, "CuNeimpo");
        GCf_CuRestPlCard = R(row, "CuRestPlCard");
        GCf_CuPremProc = V0(row, "CuPremProc");
        GCf_PrPremProc = V0(row, "PrPremProc");
        GCf_CuPremVac = V0(row, "CuPremVac");
        GCf_PremVacImpSep = V0(row, "PremVacImpSep");
        GCf_CuPremCon = V0(row, "CuPremCon");
        GCf_CuPremAn = V0(row, "CuPremAn");
        GCf_PremAnImpSep = V0(row, "PremAnImpSep");
        GCf_CuBenef = V0(row, "CuBenef");
        GCf_BenefImpSep = V0(row, "BenefImpSep");
        GCf_CuPremSpec = V0(row, "CuPremSpec");
        GCf_CuPremCadou = V0(row, "CuPremCadou");
        GCf_LimPremSpec = V0(row, "LimPremSpec");
        GCf_CuAvaCon = V0(row, "CuAvaCon");
        GCf_ModKSom = I0(row, "ModKSom");
        GCf_CASAltFond = I0(row, "CASAltFond");
        GCf_FUSAltFond = I0(row, "FUSAltFond");
        GCf_MkFGar = I0(row, "MkFGar");
        GCf_MajContLa1 = J0(row, "MajContLa1");
        GCf_CuDifConImp = N0(row, "CuDifConImp");
        GCf_CuDifCM = N0(row, "CuDifCM");
        GCf_CuDifBCCiSom = N0(row, "CuDifBCCiSom");
        GCf_CuDifBCCiAsS = N0(row, "CuDifBCCiAsS");
        GCf_CuDifBCCiCAS = N0(row, "CuDifBCCiCAS");
        GCf_CuDifBCImpozit = N0(row, "CuDifBCImpozit");
        GCf_Vacant = N0(row, "Vacant");
        GCf_DimBrutL118 = I0(row, "DimBrutL118");
        GCf_DimBrutL118FaraStim = I0(row, "DimBrutL118FaraStim");
        GCf_DimBrutL118FaraPrimaVac = I0(row, "DimBrutL118FaraPrimaVac");
        GCf_DimBrutL118CuDif = I0(row, "DimBrutL118CuDif");
        GCf_CuL285 = I0(row, "CuL285");
        GCf_CuL285_OUG19 = I0(row, "CuL285_OUG19");
        GCf_CuL285_OUG19_74 = I0(row, "CuL285_OUG19_74");
        GCf_CuTicMasa = I0(row, "CuTicMasa");
        GCf_LimTicMasa = I0(row, "LimTicMasa");
        GCf_NrTicMasa = I0(row, "NrTicMasa");
        GCf_RotTicMasa = I0(row, "RotTicMasa");
        GCf_DauTicMasa = I0(row, "DauTicMasa");
        GCf_CuFdSolidaritate = I0(row, "CuFdSolidaritate");
        GCf_TichMasaImpoz = I0(row, "TichMasaImpoz");
        GCf_TichCadouImpoz = I0(row, "TichCadouImpoz");
        GCf_TichCadouContrib = I0(row, "TichCadouContrib");
        GCf_TichMasaContrib = I0(row, "TichMasaContrib");
        GCf_TichMasaImpozSiScut = I0(row, "TichMasaImpozSiScut");
        GCf_CASS_CMOug158 = I0(row, "CASS_CMOug158");
        GCf_IncMarcaAut = I0(row, "IncMarcaAut");

        Host().logDebug(QStringLiteral("initparamcalcul"), QString::number(GCf_L19));
        Host().logDebug(QStringLiteral("aRcs.Fields(Bz75).Value="), GCf_Bz75.toText());
        Host().logDebug(QStringLiteral("GCf_CuZile75="), QString::number(GCf_CuZile75));
        Host().logDebug(QStringLiteral("initparamcalcul GCf_CuOreGreva=") + GCf_CuOreGreva.toText());

        // The built-in list is kept as text and also as a matrix of codes and names. The matrix is
        // made from the text, so a change of the text has to be followed by a new conversion.
        GCf_TipAnga = QString::fromLatin1(codeLists::kTipAnga);
        GCf_TipAngaMat = modGenerals::CodeListToMat(GCf_TipAnga);

        // The unit's staff networks: a text beginning with ";" extends the built-in
        // list, any other text replaces it.
        GCf_Retea = QString::fromLatin1(codeLists::kRetea);
        const QString retea = asText(row, "Retea").trimmed();
        if (!retea.isEmpty()) GCf_Retea = retea.startsWith(QLatin1Char(';')) ? GCf_Retea + retea : retea;
        // Converted after the unit's text has been applied, so that the matrix contains the unit's
        // networks as well.
        GCf_ReteaMat = modGenerals::CodeListToMat(GCf_Retea);

        GCf_TipContr = QString::fromLatin1(codeLists::kTipContr);
        GCf_ListaParticConc = QString::fromLatin1(codeLists::kListaParticConc);

        int version = 0;
        // The list depends on the month, passed as year*12+month. The version that comes back
        // through the pointer is used for the log alone.
        GCf_TipAsigD112_AB = TipAsigD112_AB(GCf_A_s * 12 + GCf_L_s, &version);
        Host().execLog(QStringLiteral(" GCf_TipAsigD112_AB %1 ").arg(version));
        Host().execLog(GCf_TipAsigD112_AB);
        GCf_TipAsigD112_C = TipAsigD112_C();
        Host().execLog(GCf_TipAsigD112_C);

        const Caption captions[] = {
            {&GCf_NumeCampPlataCuOra1, "Corvalt_NumeCampPlataCuOra", 1, "Plata cu ora: "},
            {&GCf_NumeCampPlataCuOra2, "Corvalt_NumeCampPlataCuOra", 2, "PlCuOra"},
            {&GCf_NumeCampPlataCuOra3, "Corvalt_NumeCampPlataCuOra", 3, "Sume pentru timp lucrat cu ora"},
            {&GCf_NumeCampTM2, "Corvalt_NumeCampTM", 2, "TM"},
            {&GCf_NumeCampTM3, "Corvalt_NumeCampTM", 3, "telemunca"},
            {&GCf_NumeCampIB2, "Corvalt_NumeCampIB", 2, "IB_in_lista"},
            {&GCf_NumeCampIB3, "Corvalt_NumeCampIB", 3, "IB_in_centralizator"},
        };
        // The default goes in first and is replaced when the database has the function. A unit
        // without these functions thus gets the built-in captions, and a text from an earlier load
        // does not stay behind.
        for (const Caption& caption : captions) {
            *caption.value = QString::fromLatin1(caption.defaultText);
            if (stravon::Dialect::ObjectExists(*DBConn, QLatin1String(caption.function)))
                *caption.value = stravon::CallFunction(DBConn, QLatin1String(caption.function),
                                                       {Value(int16_t(caption.argument))})
                                     .toString();
        }

        GCf_TipContrMat = modGenerals::CodeListToMat(GCf_TipContr);
        TraceOut(QStringLiteral("InitParamCalcul"));
        return true;
    } catch (const corvalt::Error& e) {
        TraceOut(QStringLiteral("Eroare in InitParamCalcul::modInit"), e.description());
        Host().messageBox(QStringLiteral("Eroare la initializarea parametrilor de calcul") + kCr + kCr +
                              QString::number(e.number()) + QLatin1Char('-') + e.description(),
                          kTitle, 16);
        return false;
    }
}

// Fills one column of GCf_SBz per slot from numbered columns of the CfgSBzSp row, with the tranche
// table of the slots that use one. A corvalt::Error ends in a box and a false result, and the
// slots after the failing one keep their earlier content.
bool InitSalBaza(const std::shared_ptr<stravon::DBRecordset>& rs) {
    TraceIn(QStringLiteral("InitSalBaza"));
    Host().statusText(QStringLiteral("Initializare salarii de baza"));
    try {
        const Row row(rs, "modInit::InitSalBaza");
        for (int i = 0; i < 30; ++i) {
            // Builds the column name from its stem and the slot number: slot 0 reads Activ_SBz0
            // and slot 29 reads Activ_SBz29.
            auto col = [i](const char* stem) { return QLatin1String(stem) + QString::number(i); };
            GCf_SBz(0, i) = V0(row, col("Activ_SBz"));
            const Value screen = row(col("DenScr_SBz"));
            // The two name rows default to an empty text, the numeric rows to 0, so a Null never
            // reaches the matrix.
            GCf_SBz(1, i) = screen.isNull() ? Value(QString()) : screen;
            const Value report = row(col("DenRep_SBz"));
            GCf_SBz(2, i) = report.isNull() ? Value(QString()) : report;
            GCf_SBz(3, i) = V0(row, col("Pr_SBz"));
            GCf_SBz(4, i) = V0(row, col("RapAnt_SBz"));
            GCf_SBz(5, i) = V0(row, col("InSpor_SBz"));
            GCf_SBz(6, i) = V0(row, col("Tran_SBz"));
            // Row 6 says whether the slot has tranches. Writing a 0 in the other case clears a
            // table left from a previously loaded month, which InitSporuri would otherwise find
            // filled and keep.
            GCf_TranseS[size_t(i)] =
                number(GCf_SBz(6, i)) > 0 ? InitTranse(QStringLiteral("S"), int16_t(i)) : zero();
        }
        TraceOut(QStringLiteral("InitSalBaza"));
        return true;
    } catch (const corvalt::Error& e) {
        TraceOut(QStringLiteral("Eroare in InitSalBaza::modInit"), e.description());
        Host().messageBox(QStringLiteral("Eroare la initializarea indemnizatiilor incluse in salar de baza - "
                                         "[ModInit::InitSalBaza]") +
                              kCr + kCr + QString::number(e.number()) + QLatin1Char(',') + e.description(),
                          kTitle, 16);
        return false;
    }
}

// Fills one column of GCf_Sp per slot: rows 0 to 13 from numbered columns, rows 14 to 21 from flag
// strings with one character per slot. InitSalBaza must have run first for the tranche entries.
// There is no try block, so an error goes on to InitExt, which fails the whole load.
bool InitSporuri(const std::shared_ptr<stravon::DBRecordset>& rs) {
    TraceIn(QStringLiteral(" InitSporuri"));
    Host().statusText(QStringLiteral("Initializare sporuri..."));
    const Row row(rs, "modInit::InitSporuri");
    // The position in this list is the row number in GCf_Sp, so reordering or inserting a name
    // shifts the rows for the code that reads the matrix. The flags in isText have to keep the
    // same order and length.
    static const char* const perSlot[] = {"Activ_Sp",  "Perm_Sp",  "DenScr_Sp", "DenRep_Sp", "PeOre_Sp",
                                          "DenOre_Sp", "Pr_Sp",    "Tran_Sp",   "SFL_Sp",    "SFZ_Sp",
                                          "NeacN_Sp",  "NeacP_Sp", "AcInt_Sp",  "InPon_Sp"};
    static const bool isText[] = {false, false, true,  true,  false, true,  false,
                                  false, false, false, false, false, false, false};
    // Each of these columns holds a string whose character i belongs to slot i, in contrast to the
    // columns above, which exist once per slot.
    static const char* const perCharacter[] = {"AcordatTM", "RetineCAS", "RetineCASS", "RetineIMP",
                                               "RetineCAM", "Pastreaza", "Deducere",   "PragOUG168"};
    for (int i = 0; i < 30; ++i) {
        for (int c = 0; c < 14; ++c) {
            const Value v = row(QLatin1String(perSlot[c]) + QString::number(i));
            GCf_Sp(c, i) = v.isNull() ? (isText[c] ? Value(QString()) : zero()) : v;
            // Row 7 is Tran_Sp. Its tranches are read with type S and the slot number, the same
            // key InitSalBaza uses, so both lead to the same table for a slot.
            if (c == 7) {
                // The slot's tranche table, unless the base-salary component has one.
                if (number(GCf_Sp(7, i)) > 0)
                    GCf_TranseS[size_t(i)] = InitTranse(QStringLiteral("S"), int16_t(i));
                else if (GCf_TranseS[size_t(i)].isEmpty())
                    GCf_TranseS[size_t(i)] = zero();
            }
        }
        for (int c = 0; c < 8; ++c) {
            // With "0100", slot 1 gets the text "1" and slot 2 the text "0". A string shorter than
            // the slot number gives an empty text, while a Null column gives a numeric 0, so
            // readers of these rows meet both texts and numbers.
            const Value v = row(perCharacter[c]);
            GCf_Sp(14 + c, i) = v.isNull() ? zero() : Value(v.toText().mid(i, 1));
        }
    }
    TraceOut(QStringLiteral("InitSporuri"));
    return true;
}

// Reads the bands of one tranche table, chosen by type and code, as a matrix with lower limit,
// upper limit and value in rows 0 to 2. Errors go to the calling loader.
Value InitTranse(const QString& tip, int16_t cod) {
    // The ".arg" applies to the last literal alone, so a percent sign in the month filter or the
    // type could not be taken for the placeholder.
    auto rs = execute(monthSql("Transe") + QStringLiteral(" AND Tip='") + DBUtils::QuoteSql(tip) +
                      QStringLiteral("' AND Cod=%1 ORDER BY Tip, Cod, Ord, LimInf").arg(cod));
    ValueMatrix bands = readColumns(rs, {"LimInf", "LimSup", "Valoare"});
    close(rs);
    // A table without bands is replaced by a single band from 0 to 99 with value 0, so a lookup
    // within that range finds a band and gets 0. The tax brackets in InitImpo get no such
    // replacement.
    if (bands.cols() == 0) {
        bands = ValueMatrix(3, 1);
        bands(0, 0) = zero();
        bands(1, 0) = Value(int16_t(99));
        bands(2, 0) = zero();
    }
    return MatrixValue(std::move(bands));
}

// Loads the CfgFB row: bases, look-back months, percentages per kind of leave and the exemption
// switches. The query runs before the try block, so its error goes to InitExt; a missing row or a
// bad value is caught here and gives a box and false. No missing row is created for this table.
bool InitFB() {
    auto rs = execute(monthSql("CfgFB"));
    TraceIn(QStringLiteral("InitFB"));
    Host().statusText(QStringLiteral("Initializare parametri foi de boala..."));
    try {
        const Row row(rs, "modInit::InitFB");
        GCf_BzFBPlaf = N0(row, QStringLiteral("BzFBPlaf"));
        GCf_BzPSPlaf = N0(row, QStringLiteral("BzPSPlaf"));
        GCf_BzFBPrest = N0(row, QStringLiteral("BzFBPrest"));
        // The fallback replaces Null only: a stored 0 months stays 0.
        auto months = [&row](const char* name, int16_t fallback) {
            const Value v = row(name);
            return v.isNull() ? Value(fallback) : v;
        };
        GCf_NrLuniBoOb = months("NrLuniBoOb", 6);
        GCf_NrLuniBoSp = months("NrLuniBoSp", 6);
        GCf_NrLuniBoIc = months("NrLuniBoIc", 10);
        GCf_NrLuniBoRm = months("NrLuniBoRm", 10);
        GCf_RotFB = C0(row, QStringLiteral("RotFB"));
        GCf_iCop2DTM = I0(row, QStringLiteral("iCop2DTM"));
        GCf_FBdAsS = I0(row, QStringLiteral("FBdAsS"));
        GCf_CuDetFB = I0(row, QStringLiteral("CuDetFB"));
        GCf_TaiePrimaZiToateCM = N0(row, QStringLiteral("TaiePrimaZiToateCM"));
        GCf_InsumeazaZileToateCM = I0(row, QStringLiteral("InsumeazaZileToateCM"));
        GCf_TaiePrimaZiLucratoare = N0(row, QStringLiteral("TaiePrimaZiLucratoare"));
        // The position here is the column in GCf_PrFB, and the names complete the database columns
        // PrFB_, CuFB_...U and CuFB_...A. The order must not change. Row 0 has a percentage column
        // for each name; for k = 16 and 17 the rows below read CuFB_obU and CuFB_obA instead.
        static const char* const kinds[18] = {"ob",   "iCop2",      "iCop3",    "SarLeh",   "Cron",  "Caran",
                                              "AccM", "Acc",        "Prof",     "CtgA",     "RiscM", "UCAcM",
                                              "RDNL", "AlteArsuri", "CodIAS92", "CodIAS17", "ob2",   "ob3"};
        for (int k = 0; k < 18; ++k)
            GCf_PrFB[0][size_t(k)] = I0(row, QStringLiteral("PrFB_") + QLatin1String(kinds[k]));
        // ob2 and ob3 are paid by whoever may pay ob.
        for (int r = 1; r <= 2; ++r)
            for (int k = 0; k < 18; ++k)
                GCf_PrFB[size_t(r)][size_t(k)] =
                    I0(row, QStringLiteral("CuFB_") + QLatin1String(kinds[k < 16 ? k : 0]) +
                                QLatin1Char(r == 1 ? 'U' : 'A'));
        // These exemption switches go through I0 or N0, so Null or an empty text loads as 0.
        GCf_BoSLScImp = I0(row, QStringLiteral("BoSLScImp"));
        GCf_BoIcScSom = I0(row, QStringLiteral("BoIcScSom"));
        GCf_BoIcScAsS = I0(row, QStringLiteral("BoIcScAsS"));
        GCf_BoIcScImp = I0(row, QStringLiteral("BoIcScImp"));
        GCf_BoCbScImp = I0(row, QStringLiteral("BoCbScImp"));
        GCf_BoRmScImp = I0(row, QStringLiteral("BoRmScImp"));
        GCf_ModC145A = N0(row, QStringLiteral("ModC145A"));
        GCf_Bo17ScImp = N0(row, QStringLiteral("Bo17ScImp"));
        close(rs);
        TraceOut(QStringLiteral("InitFB"));
        return true;
    } catch (const corvalt::Error& e) {
        // Closed on the error path too, since this method opened the result itself.
        close(rs);
        TraceOut(QStringLiteral("Eroare in InitFB::modInit"), e.description());
        Host().messageBox(QStringLiteral("Eroare la initializarea parametrilor foilor de boala ...") + kCr +
                              kCr + QString::number(e.number()) + QLatin1Char('-') + e.description(),
                          kTitle, 16);
        return false;
    }
}

// ---- Tax tables ----

bool InitImpo(const QString& tip, int16_t cod) {
    // Loads one bracket table, code 0 into GCf_Impo0 and any other code into GCf_Impo1. The type
    // narrows the query but does not choose the global, so a call with another type would
    // overwrite the same table. Ordering by LimInf puts the brackets in rising order of income.
    const QString sql = monthSql("Impozite") + QStringLiteral(" AND Tip='") + DBUtils::QuoteSql(tip) +
                        QStringLiteral("' and cod= %1 ORDER BY Tip, Cod, LimInf, Ord").arg(cod);
    Host().logDebug(QStringLiteral("InitImpo(") + tip + QLatin1Char(')'), QStringLiteral("SQL:") + sql);
    auto rs = execute(sql);
    // The order of the names fixes the matrix rows: lower limit 0, upper limit 1, fixed part 2,
    // percentage 3, ceiling 4.
    ValueMatrix brackets = readColumns(rs, {"LimInf", "LimSup", "ParteFixa", "Procent", "Plafon"});
    close(rs);
    // A month without brackets gets an empty table: it never inherits another month's
    // table, and no bracket of 0 % is made up for it, so that the tax of each employee
    // says that his income falls in no bracket instead of coming out as 0.
    for (int c = 0; c < brackets.cols(); ++c)
        Host().logDebug(brackets(0, c).toText() + QLatin1Char(',') + brackets(1, c).toText() +
                        QLatin1Char(',') + brackets(2, c).toText() + QLatin1Char(',') +
                        brackets(3, c).toText() + QLatin1Char(',') + brackets(4, c).toText());
    (cod != 0 ? GCf_Impo1 : GCf_Impo0) = std::move(brackets);
    // True even when no bracket was found, so an empty table does not fail the load. A database
    // error is raised instead of giving false.
    return true;
}

// Loads the deduction table of the month, sorted by number of persons, with the number in row 0
// and the maximum in row 1. As in InitImpo, the result is true for an empty table and errors are
// raised.
bool InitDed() {
    const QString sql = monthSql("Deduceri") + QStringLiteral(" ORDER BY NrPers");
    Host().logDebug(QStringLiteral("InitDed"), QStringLiteral("SQL:") + sql);
    auto rs = execute(sql);
    ValueMatrix deductions = readColumns(rs, {"NrPers", "DedMax"});
    close(rs);
    // Likewise an empty table for a month without deduction rows: the maximum
    // deduction then says it could not be found instead of being a silent 0.
    for (int c = 0; c < deductions.cols(); ++c)
        Host().logDebug(deductions(0, c).toText() + QLatin1Char(',') + deductions(1, c).toText());
    // Assigned after the result was read completely, so an error while reading leaves the previous
    // table whole.
    GCf_Deduceri = std::move(deductions);
    return true;
}

}  // namespace modInit

}  // namespace corvalt::shell
