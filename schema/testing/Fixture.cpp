/*
 * Fills test databases with a small payroll data set and hands out connections to them. Row
 * functions list cells as column and SQL literal, insert() joins them into one INSERT, and Exec()
 * runs it under a FixtureWriter. Most of the data is written twice by the same functions, once for
 * the current month and once for the archived one, the table prefix telling them apart. Databases
 * come from templates: the schema is built first, the fixture rows are added on a copy of it, and
 * tests get copies of either. Each template's key is derived from the schema steps and SQL
 * function names, and a copy goes through PrepareDatabase before a test receives it.
 */
#include "schema/testing/Fixture.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

#include "data/DBConnection.h"
#include "data/Dialect.h"
#include "data/SqlFunctions.h"
#include "data/WriteDoor.h"
#include "data/testing/TestDatabase.h"
#include "schema/Schema.h"

namespace corvalt::schema::fixture {

namespace {

using Cells = std::vector<std::pair<QString, QString>>;

// Fixed notation with four decimals always leaves a decimal point, so the pattern strips only
// zeros after it: 0.25 gives "0.2500" and then "0.25", while 100 gives "100.0000" and then "100",
// its own zeros kept. A fifth decimal is rounded away.
QString num(double v) {
    return QString::number(v, 'f', 4).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}
// Chosen for int arguments; a value with a fraction must arrive as a double to reach the other
// overload.
QString num(int v) {
    return QString::number(v);
}
// Makes a quoted SQL literal, each inner quote doubled: O'Neil becomes 'O''Neil'. An empty string
// gives '', which is a value and not NULL; for NULL use kNull.
QString text(const QString& v) {
    QString s = v;
    s.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + s + QLatin1Char('\'');
}
// Decodes the literal as UTF-8, which names with Romanian letters such as Ș need.
QString text(const char* v) {
    return text(QString::fromUtf8(v));
}
// Goes into a cell as a bare keyword. Passing the word through text() would store a four-letter
// string instead.
const QString kNull = QStringLiteral("NULL");

// Cell values are pasted into the statement as they stand, so each must already be SQL, made by
// num(), text() or kNull. Columns not listed get whatever the table gives by default. Names and
// values are gathered in one pass, which keeps the two lists in step.
void insert(stravon::DBConnection& conn, const QString& table, const Cells& cells) {
    QStringList columns;
    QStringList values;
    for (const auto& [column, value] : cells) {
        columns << column;
        values << value;
    }
    Exec(conn, QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") +
                   columns.join(QLatin1Char(',')) + QStringLiteral(") VALUES (") +
                   values.join(QLatin1Char(',')) + QLatin1Char(')'));
}

// The cells that begin every row kept per month. The callers append the row's own columns with
// operator+.
Cells monthKey(int year, int month) {
    return {{"Cod_Unit", num(kUnit)}, {"Anul", num(year)}, {"Luna", num(month)}};
}

// Takes the left list by value, so a shared list such as `unit` or `key` stays unchanged and can
// be used again. Nothing is merged: a column present in both lists would be named twice in the
// INSERT. The right operand has to be spelled Cells{...}, because a bare brace list can't follow a
// + in C++.
Cells operator+(Cells a, const Cells& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The archive of a monthly table has the same name with another prefix: CfgLuna is pCfgLuna for
// the current month and pArhCfgLuna for an archived one. The unit's configuration tables don't
// follow this and are named in full in unitRows().
QString prefix(bool archived) {
    return archived ? QStringLiteral("pArh") : QStringLiteral("p");
}

// Writes the unit twice, as current configuration and as its archive, from one shared list of
// identity cells.
void unitRows(stravon::DBConnection& conn) {
    // Shared by both rows below, so a change here reaches the current and the archived unit alike.
    const Cells unit = {{"CodFiscal", text("RO1234567")},
                        {"Rj", text("J40")},
                        {"Rn", text("123")},
                        {"Ra", text("2005")},
                        {"PersFiz", num(0)},
                        {"CNPA", kNull},
                        {"DenUnit", text("SC Exemplu Productie SRL")},
                        {"AntetLinia1", text("SC Exemplu Productie SRL")},
                        {"AntetLinia2", text("Str. Fabricii nr. 1, Bucuresti")},
                        {"Semn1", text("Director")},
                        {"NumeSemn1", text("Ionescu Maria")},
                        {"Semn2", text("Contabil sef")},
                        {"NumeSemn2", text("Stănescu Ștefan")},
                        {"CuActi", num(1)},
                        {"CuSSec", num(0)},
                        {"CodBalans", text("B01")},
                        {"AccLimLM", num(1)},
                        {"AccLimVIP", num(1)}};
    // The current row carries the working month kYear/kMonth and Curent 1.
    insert(conn, QStringLiteral("CFGCorvalt"),
           Cells{{"CodNod", num(kUnit)},
                 {"AnDeLucru", num(kYear)},
                 {"LunaDeLucru", num(kMonth)},
                 {"Curent", num(1)},
                 {"AnStart", num(2023)},
                 {"LunaStart", num(1)}} +
               unit);
    // Same unit and same start, January 2023, but set on the archived month and with Curent 0.
    insert(conn, QStringLiteral("ArhCFGCorvalt"),
           Cells{{"CodNod", num(kUnit)},
                 {"AnDeLucru", num(kArchivedYear)},
                 {"LunaDeLucru", num(kArchivedMonth)},
                 {"Curent", num(0)},
                 {"AnStart", num(2023)},
                 {"LunaStart", num(1)}} +
               unit);
}

// One row of parameters for the month. Only normDays varies between the calls, 21 for the current
// month and 20 for the archived one; it lands in ZiNorm, while NMZL stays 21 in both.
void monthParameters(stravon::DBConnection& conn, bool archived, int year, int month, int normDays) {
    // Rates go through num(double), and 0.3375 uses all four decimals it keeps. The ten-digit
    // strings go through text() because they are character strings, in which leading zeros must
    // survive.
    insert(conn, prefix(archived) + QStringLiteral("CfgLuna"),
           monthKey(year, month) + Cells{{"InRON", num(1)},
                                         {"ZiNorm", num(normDays)},
                                         {"NMZL", num(21)},
                                         {"NMOL", num(168)},
                                         {"C_CAS1", num(25)},
                                         {"C_CAS2", num(25)},
                                         {"C_CAS3", num(25)},
                                         {"C_CASin", num(25)},
                                         {"C_CASamBp", num(0)},
                                         {"pFUSan", num(0)},
                                         {"SalMed", num(8050)},
                                         {"CASplaf", num(0)},
                                         {"NrSMed", num(0)},
                                         {"CASSplaf", num(0)},
                                         {"NrSMedASS", num(0)},
                                         {"ZecValTichMasa", num(2)},
                                         {"IndemnLunaraHrana", num(0)},
                                         {"Cu_Som", num(0)},
                                         {"Cu_SomN", num(0)},
                                         {"pFGarS", num(0.25)},
                                         {"pCAsM", num(2.25)},
                                         {"Cu_AsS", num(0)},
                                         {"Cu_ITM", num(0)},
                                         {"Ca_Som", num(0)},
                                         {"Ca_AsS", num(10)},
                                         {"Ca_Pen", num(25)},
                                         {"SalMin", num(3700)},
                                         {"SalMinConstructii", num(4582)},
                                         {"SalMaxConstructii", num(10000)},
                                         {"BenefConstructii", num(1)},
                                         {"pCAsMConstructii", num(0.3375)},
                                         {"C_CASinConstructii", num(21.25)},
                                         {"VarstaDedSupli", num(26)},
                                         {"maxpensie", num(400)},
                                         {"maxsanatate", num(400)},
                                         {"maxtelemunca", num(400)},
                                         {"AlteDedInNumerar", text("1010000001")},
                                         {"AlteDedInAvans", text("0000000000")},
                                         {"DedPersBz", num(1)},
                                         {"PretTichMasa", num(40)},
                                         {"PCastigMed", num(35)}});
}

// One row of settings, the same for both months. Retea is written as an empty string, not left
// out.
void switches(stravon::DBConnection& conn, bool archived, int year, int month) {
    insert(conn, prefix(archived) + QStringLiteral("CfgExt"),
           monthKey(year, month) +
               Cells{{"CuSalVal", num(0)},     {"SBzRot", num(1)},      {"SumRotSBz", num(1)},
                     {"ModRotSBz", num(0)},    {"CuVechSpor", num(1)},  {"CuOreSupli", num(1)},
                     {"NrOreSup", num(1)},     {"PrOreSup0", num(75)},  {"PrOreSup1", num(100)},
                     {"CuOreNoapte", num(1)},  {"PrSpNoapte", num(25)}, {"NrTImpo", num(0)},
                     {"CuAvans", num(1)},      {"CuAvansPlan", num(1)}, {"CuPrAvans", num(1)},
                     {"CuPrGenAvans", num(1)}, {"PrGenAvans", num(40)}, {"CuRotAvans", num(1)},
                     {"RotAvans", num(10)},    {"NrTConc", num(1)},     {"ParticConc", num(3)},
                     {"CuOreGarda", num(2)},   {"CuDeleg", num(1)},     {"Bz75", num(99)},
                     {"BzTM", num(1)},         {"BzIB", num(99)},       {"BzOreReduse", num(99)},
                     {"Vacant", num(9000)},    {"CuTicMasa", num(1)},   {"Retea", text("")}});
}

// Components are told apart by the number at the end of the column name. Those with Tran_ set to
// 1, SBz1 and Sp3, get no Pr_ value here, unlike SBz0 and Sp0; tranches() writes amounts by band
// under Cod 1 and 3.
void payComponents(stravon::DBConnection& conn, bool archived, int year, int month) {
    insert(conn, prefix(archived) + QStringLiteral("CfgSBzSp"),
           monthKey(year, month) + Cells{// Two base-salary components, the second paid by tranches.
                                         {"Activ_SBz0", num(1)},
                                         {"DenScr_SBz0", text("Indemnizatie conducere")},
                                         {"DenRep_SBz0", text("Ind.cond.")},
                                         {"Pr_SBz0", num(10)},
                                         {"Tran_SBz0", num(0)},
                                         {"Activ_SBz1", num(1)},
                                         {"DenScr_SBz1", text("Spor de fidelitate")},
                                         {"DenRep_SBz1", text("Fidel.")},
                                         {"Tran_SBz1", num(1)},
                                         // Bonuses: seniority, and one paid by tranches.
                                         {"Activ_Sp0", num(1)},
                                         {"Perm_Sp0", num(1)},
                                         {"DenScr_Sp0", text("Spor vechime")},
                                         {"DenRep_Sp0", text("Sp.vech.")},
                                         {"Pr_Sp0", num(5)},
                                         {"Activ_Sp3", num(1)},
                                         {"DenScr_Sp3", text("Spor conditii")},
                                         {"Tran_Sp3", num(1)},
                                         {"RetineCAS", text("101")},
                                         {"AcordatTM", text("1")}});
}

// Writes the bands with their limits and amounts, one row each, keyed by Tip, Cod and Ord within
// the month.
void tranches(stravon::DBConnection& conn, bool archived, int year, int month) {
    // from and to become LimInf and LimSup. They are doubles, so num() writes 10 as "10" and would
    // keep a fraction if a band had one.
    struct Band {
        const char* tip;
        int cod;
        int ord;
        double from;
        double to;
        double amount;
    };
    // The first two rows are stored with Ord 2 ahead of Ord 1, so a reader that relies on
    // insertion order meets 10 to 99 before 0 to 10. Neighbouring bands share their limit (10 for
    // "S" 1, 5 for "C" 0), and the data doesn't say which side the shared value belongs to.
    const Band bands[] = {{"S", 1, 2, 10, 99, 300},
                          {"S", 1, 1, 0, 10, 100},
                          {"S", 3, 1, 0, 99, 50},
                          {"C", 0, 1, 0, 5, 21},
                          {"C", 0, 2, 5, 99, 25}};
    for (const Band& b : bands)
        insert(conn, prefix(archived) + QStringLiteral("Transe"),
               monthKey(year, month) + Cells{{"Tip", text(b.tip)},
                                             {"Cod", num(b.cod)},
                                             {"Ord", num(b.ord)},
                                             {"LimInf", num(b.from)},
                                             {"LimSup", num(b.to)},
                                             {"Valoare", num(b.amount)}});
}

// Writes a single tax band, 10 percent from 0 up, and five deduction rows.
void taxTables(stravon::DBConnection& conn, bool archived, int year, int month) {
    // The upper limit is written 9999999999.0 because it doesn't fit an int: the decimal point
    // selects num(double), which still yields "9999999999". Without it the literal would be a long
    // integer, and the call ambiguous between the two overloads.
    insert(conn, prefix(archived) + QStringLiteral("Impozite"),
           monthKey(year, month) + Cells{{"Tip", text("L")},
                                         {"Cod", num(0)},
                                         {"Ord", num(1)},
                                         {"LimInf", num(0)},
                                         {"LimSup", num(9999999999.0)},
                                         {"ParteFixa", num(0)},
                                         {"Procent", num(10)},
                                         {"Plafon", num(0)}});
    // Deductions by number of dependants, stored out of order.
    const std::pair<int, double> deductions[] = {{2, 810}, {0, 510}, {4, 1110}, {1, 660}, {3, 960}};
    // Sorted by NrPers the amounts climb by 150 a person, from 510 for none to 1110 for four, so a
    // row taken for the wrong number of persons shows at once in the result.
    for (const auto& [persons, amount] : deductions)
        insert(conn, prefix(archived) + QStringLiteral("Deduceri"),
               monthKey(year, month) + Cells{{"NrPers", num(persons)}, {"DedMax", num(amount)}});
}

// One row of sick-leave settings, equal in both months. The certificates themselves are not part
// of the basic fixture; AddHealthCertificateCases() adds them.
void sickLeave(stravon::DBConnection& conn, bool archived, int year, int month) {
    insert(conn, prefix(archived) + QStringLiteral("CfgFB"),
           monthKey(year, month) + Cells{{"BzFBPlaf", num(1)},
                                         {"NrLuniBoSp", num(12)},
                                         {"NrLuniBoRm", num(8)},
                                         {"RotFB", num(1)},
                                         {"CuDetFB", num(1)},
                                         {"PrFB_ob", num(75)},
                                         {"PrFB_SarLeh", num(85)},
                                         {"PrFB_AccM", num(80)},
                                         {"PrFB_ob2", num(80)},
                                         {"PrFB_ob3", num(100)},
                                         {"CuFB_obU", num(1)},
                                         {"CuFB_obA", num(1)},
                                         {"CuFB_SarLehA", num(1)},
                                         {"BoIcScImp", num(1)}});
}

// Fills the lookup tables. Each of them gets a code 0 named "-nedefinit", so a row that refers to
// code 0 finds a name.
void codeTables(stravon::DBConnection& conn, bool archived, int year, int month) {
    // The suffix builds both column names: "Functii" with "Func" and 10 becomes a row in pFunctii
    // with Cod_Func 10 and Den_Func 'INGINER'.
    struct Code {
        const char* table;
        const char* suffix;
        int code;
        const char* name;
    };
    // Codes 1 and 2 of LocMunca are the places used by kEmployees and by the LMAcces rows in
    // employeeMonth(); removing one would leave those rows without a name.
    const Code codes[] = {
        {"Activitati", "Acti", 0, "-nedefinit"}, {"Activitati", "Acti", 1, "Productie"},
        {"CoPlata", "CoPl", 0, "-nedefinit"},    {"FuncCon", "FCon", 0, "-nedefinit"},
        {"Functii", "Func", 0, "-nedefinit"},    {"Functii", "Func", 10, "INGINER"},
        {"LocFunc", "LocF", 0, "-nedefinit"},    {"LocMunca", "LocM", 0, "-nedefinit"},
        {"LocMunca", "LocM", 1, "Atelier"},      {"LocMunca", "LocM", 2, "Birou"},
        {"Meserii", "Mese", 0, "-nedefinit"},    {"Specializari", "Spec", 0, "-nedefinit"},
        {"SSectii", "SSec", 0, "-nedefinit"},
    };
    for (const Code& c : codes)
        insert(
            conn, prefix(archived) + QLatin1String(c.table),
            monthKey(year, month) + Cells{{QStringLiteral("Cod_") + QLatin1String(c.suffix), num(c.code)},
                                          {QStringLiteral("Den_") + QLatin1String(c.suffix), text(c.name)}});
    // Written apart from the list because this table takes a third column, Codif.
    insert(conn, prefix(archived) + QStringLiteral("CaseAsS"),
           monthKey(year, month) +
               Cells{{"Cod_CAsS", num(0)}, {"Den_CAsS", text("-nedefinit")}, {"Codif", text("XX")}});
    insert(conn, prefix(archived) + QStringLiteral("CaseAsS"),
           monthKey(year, month) +
               Cells{{"Cod_CAsS", num(1)}, {"Den_CAsS", text("CAS Bucuresti")}, {"Codif", text("_B")}});
}

// One source for both the person's row and the monthly rows: hired goes to DataUnit, place to
// Cod_LocM, and hours to both OreEfLuc and Ore_Sp0.
struct Employee {
    int marca;
    const char* hired;
    int place;
    int vip;
    double hours;
};

// Covers both places, one VIP and one fractional number of hours (160.5). Whoever is listed here
// gets monthly rows in the current and in the archived month.
const Employee kEmployees[] = {
    {kMarcaPopescu, "2020-03-01", 1, 0, 168},
    {kMarcaIonescu, "2015-09-15", 2, 0, 160.5},
    {kMarcaVip, "2022-01-10", 1, 1, 168},
};

// pPerson has no month in its key, so persons are written once and not by month(). The archive
// copy at the end selects every row then in pPerson, so it must come after all the inserts here; a
// person added later is not in it.
void employees(stravon::DBConnection& conn) {
    for (const Employee& e : kEmployees)
        insert(conn, QStringLiteral("pPerson"),
               Cells{{"Cod_Unit", num(kUnit)}, {"Marca", num(e.marca)}, {"DataUnit", text(e.hired)}});
    // A person who has left. Not being in kEmployees, this one has a person row but no rows in the
    // monthly tables that employeeMonth() fills.
    insert(conn, QStringLiteral("pPerson"),
           Cells{{"Cod_Unit", num(kUnit)},
                 {"Marca", num(kMarcaLeft)},
                 {"DataUnit", text("2019-06-01")},
                 {"DataPlec", text("2024-03-31")},
                 {"Plecat", num(1)}});
    // The archived month keeps the same persons, as its closing left them (on a schema
    // that has their archive).
    if (stravon::Dialect::ObjectExists(conn, QStringLiteral("pArhPerson")))
        Exec(conn, QStringLiteral("INSERT INTO pArhPerson (Cod_Unit, Anul, Luna, Marca, DataUnit, DataPlec, Plecat) "
                                   "SELECT Cod_Unit, %1, %2, Marca, DataUnit, DataPlec, Plecat FROM pPerson")
                        .arg(kArchivedYear)
                        .arg(kArchivedMonth));
}

// Writes the rows of each listed employee for one month, then who has access to which place.
void employeeMonth(stravon::DBConnection& conn, bool archived, int year, int month) {
    for (const Employee& e : kEmployees) {
        // Shared by the four inserts below, so the employee's rows agree on unit, month and Marca.
        const Cells key = monthKey(year, month) + Cells{{"Marca", num(e.marca)}};
        insert(conn, prefix(archived) + QStringLiteral("Corvalt"),
               key + Cells{{"VIP", num(e.vip)}, {"Cod_LocM", num(e.place)}, {"OreEfLuc", num(e.hours)}});
        // Ore_Sp3 is derived from the Marca (a Marca of 4 would give 10), so employees with
        // different numbers have different hours and a mix-up between them is visible.
        insert(
            conn, prefix(archived) + QStringLiteral("Extensii"),
            key + Cells{{"Ore_Sp0", num(e.hours)}, {"Ore_Sp3", num(e.marca * 2.5)}, {"oregarda", num(12.5)}});
        // This row and the next hold only the key; the remaining columns are left to the table's
        // defaults.
        insert(conn, prefix(archived) + QStringLiteral("BazeCAS"), key);
        insert(conn, prefix(archived) + QStringLiteral("ConcStat"), key);
    }
    // kUser is tied to place 1, which holds two of the employees, one of them the VIP.
    insert(conn, prefix(archived) + QStringLiteral("LMAcces"),
           monthKey(year, month) + Cells{{"Cod_LocM", num(1)}, {"CUser", text(kUser)}});
    // The second user is tied to place 2 alone, with its single employee. A quote in a user name
    // is doubled by text(), so the name is stored as it is.
    insert(conn, prefix(archived) + QStringLiteral("LMAcces"),
           monthKey(year, month) + Cells{{"Cod_LocM", num(2)}, {"CUser", text(kQuotedUser)}});
}

// Writes all the monthly tables for one month. The two calls in PopulateFixture() differ only in
// table prefix, month key and normDays, so other differences a test finds between the months don't
// come from these rows.
void month(stravon::DBConnection& conn, bool archived, int year, int month, int normDays) {
    monthParameters(conn, archived, year, month, normDays);
    switches(conn, archived, year, month);
    payComponents(conn, archived, year, month);
    tranches(conn, archived, year, month);
    taxTables(conn, archived, year, month);
    sickLeave(conn, archived, year, month);
    codeTables(conn, archived, year, month);
    employeeMonth(conn, archived, year, month);
}

// Opens a connection on the test database without preparing it: no schema is built here.
std::shared_ptr<stravon::DBConnection> open() {
    auto conn = stravon::DBConnection::create();
    conn->OpenConnection(stravon::testing::testConnectionString());
    return conn;
}

}  // namespace

// Holds a FixtureWriter for the length of the statement, so callers may use it without one of
// their own. Under PopulateFixture() the two simply nest. The text is run as given, with no
// binding of values.
void Exec(stravon::DBConnection& conn, const QString& sql) {
    const stravon::door::FixtureWriter fixture;
    conn.Execute(sql);
}

// Expects a database whose schema is already built. All rows go in within one transaction: either
// the whole fixture is there or nothing of it. It doesn't look for existing rows, so it is meant
// to run once on a database.
void PopulateFixture(stravon::DBConnection& conn) {
    // Declared before the transaction begins, so it is still held during the commit or the
    // rollback.
    const stravon::door::FixtureWriter fixture;
    conn.BeginTrans();
    try {
        unitRows(conn);
        month(conn, false, kYear, kMonth, 21);
        month(conn, true, kArchivedYear, kArchivedMonth, 20);
        employees(conn);
        // Exists for the current month only, with no archived counterpart.
        insert(conn, QStringLiteral("pSetAvaPrem"),
               monthKey(kYear, kMonth) + Cells{{"DenPremBrut1", text("Prima de productivitate")}});
        // PValue is a text column value holding the unit's number, hence the number is turned to a
        // string and then quoted.
        insert(conn, QStringLiteral("resParam"),
               Cells{{"ResID", text("Corvalt.CuPontZi")},
                     {"UName", text("")},
                     {"StartDate", text("2023-01-01")},
                     {"Flag", num(1)},
                     {"PValue", text(QString::number(kUnit))},
                     {"CData", text("")}});
        // Two roots of the occupation tree, with ParentCorID 0 and their own id as code.
        const std::pair<int, const char*> occupations[] = {{1, "Membri ai corpului legislativ"},
                                                           {2, "Specialisti"}};
        for (const auto& [id, name] : occupations)
            insert(conn, QStringLiteral("pITMCOR"),
                   Cells{{"CorID", num(id)},
                         {"ParentCorID", num(0)},
                         {"CorCod", text(QString::number(id))},
                         {"CorDenumire", text(name)}});
        // The leaf hangs under occupation 2 and is inserted after it, so the parent row exists
        // first.
        insert(conn, QStringLiteral("pITMCOR"),
               Cells{{"CorID", num(3)},
                     {"ParentCorID", num(2)},
                     {"CorCod", text("214401")},
                     {"CorDenumire", text("Inginer mecanic")}});
        // Inside the try, so a commit that throws also leads to the rollback.
        conn.CommitTrans();
    } catch (...) {
        conn.RollbackTrans();
        // Passes the failure on after the rollback, so a half-made database isn't taken for a
        // finished fixture.
        throw;
    }
}

// For tests that need to start before the schema exists; the other Create functions return a
// prepared database.
std::shared_ptr<stravon::DBConnection> OpenBlankDatabase() {
    return open();
}

namespace {

// Builds the schema on the database `source` (no rows), then `fill`s it.
std::function<void(const QString&)> builder(const std::function<void(stravon::DBConnection&)>& fill) {
    // fill is captured by copy, since the function object passed in may be a temporary that is
    // gone when the callback runs.
    return [fill](const QString& source) {
        auto conn = stravon::DBConnection::create();
        conn->OpenConnection(source);
        schema::PrepareDatabase(*conn);
        // Taken only after the schema is built, so it covers the filling and not PrepareDatabase.
        const stravon::door::FixtureWriter fixture;
        // SchemaTemplate() passes nullptr, which makes an empty function; calling that would throw
        // std::bad_function_call.
        if (fill) fill(*conn);
        // Closed before the callback returns, so this connection no longer holds the database when
        // it is used as a template.
        conn->CloseConnection();
    };
}

// Unlike open(), takes the connection string from its caller and runs PrepareDatabase before
// handing the connection over.
std::shared_ptr<stravon::DBConnection> openPrepared(const QString& cs) {
    auto conn = stravon::DBConnection::create();
    conn->OpenConnection(cs);
    schema::PrepareDatabase(*conn);
    return conn;
}

}  // namespace

// The database with the schema alone, and the one that PopulateFixture makes on a copy
// of it: each is made once per test pass (once per process when the processes share
// no template folder).
QString SchemaTemplate() {
    // The key is returned as well as used, so that callers can ask for a copy of the template or
    // build another on top of it.
    const QString key = TemplateKey(QStringLiteral("schema"));
    stravon::testing::ensureTestTemplate(key, builder(nullptr));
    return key;
}

QString FixtureTemplate() {
    const QString key = TemplateKey(QStringLiteral("fixture"));
    // SchemaTemplate() is evaluated as an argument, so the base template is ensured before this
    // one is asked for. The builder then runs PrepareDatabase on the copy and adds the rows.
    stravon::testing::ensureTestTemplate(key, builder(PopulateFixture), SchemaTemplate());
    return key;
}

// A copy of a template is prepared again, which only makes the names known.
std::shared_ptr<stravon::DBConnection> CreateFromTemplate(const QString& name,
                                                          const std::function<void(stravon::DBConnection&)>& fill,
                                                          const QString& baseKey) {
    // name is turned into a key here, but baseKey is used as it comes, so it must be a finished
    // key such as FixtureTemplate() returns. The key doesn't depend on what fill does: two
    // different fills need two different names. Here fill is called without a test for empty, so
    // it must be a real function.
    return openPrepared(stravon::testing::testConnectionStringFromTemplate(
        TemplateKey(name),
        [fill](const QString& source) {
            // Works on the template itself and closes it; the connection returned to the caller is
            // a separate one, opened by the outer openPrepared().
            auto conn = openPrepared(source);
            const stravon::door::FixtureWriter fixture;
            fill(*conn);
            conn->CloseConnection();
        },
        baseKey));
}

// Ties a template to the schema it was built with. Steps A, B and functions f, g give "A,B;f,g",
// and the key is the name, a dash and the first 12 hex digits of its SHA-1, so "schema" yields 19
// characters. Adding, renaming or reordering a step gives a new key; a change that leaves all the
// names alone keeps the old one.
QString TemplateKey(const QString& name) {
    QStringList steps;
    for (const schema::Step& step : schema::Steps()) steps << step.name();
    QStringList functions = stravon::SqlFunctionNames();
    // Sorted so that the order in which functions are listed doesn't matter. The steps are not
    // sorted, because their order is part of the schema.
    functions.sort(Qt::CaseInsensitive);
    const QString made = steps.join(QLatin1Char(',')) + QLatin1Char(';') + functions.join(QLatin1Char(','));
    return name + QLatin1Char('-') +
           QString::fromLatin1(QCryptographicHash::hash(made.toUtf8(), QCryptographicHash::Sha1).toHex().left(12));
}

// Has the schema but none of the fixture rows. The builder is nullptr because SchemaTemplate() has
// already ensured the template.
std::shared_ptr<stravon::DBConnection> CreateEmptyDatabase() {
    return openPrepared(stravon::testing::testConnectionStringFromTemplate(SchemaTemplate(), nullptr));
}

// The same path from the filled template: each call asks for a copy, so the rows are not inserted
// again.
std::shared_ptr<stravon::DBConnection> CreateFixtureDatabase() {
    return openPrepared(stravon::testing::testConnectionStringFromTemplate(FixtureTemplate(), nullptr));
}

}  // namespace corvalt::schema::fixture

namespace corvalt::schema::fixture {

namespace {

// One medical certificate as a test case, stored in pFoiBoala or pArhFoiBoala according to its
// month.
struct Certificate {
    int year, month, marca;
    const char* code;  // empty: stored without its code, counted by `index`
    int index;
    // Calendar days with both ends counted: 2023-04-03 to 2023-04-11 is 9. It is stored as given
    // and not computed, so it must be changed together with the dates.
    int days;
    const char* diagnosis;
    const char* series;
    const char* number;
    const char* firstSeries;  // the initial certificate of a continuation
    const char* firstNumber;
    const char* from;
    const char* to;
};

// Archived rows are numbered in the order of this list, which is not fully by date, so a row put
// in the middle shifts the Id_FB of those after it; append instead. One row has no code and only
// its index, 6. One is a continuation, and its initial certificate, CCMAB 1000, has no row of its
// own.
const Certificate kHealthCertificates[] = {
    {2023, 4, kMarcaMarin, "01", 0, 9, "100", "AA", "0001", "", "", "2023-04-03", "2023-04-11"},
    {2023, 5, kMarcaMarin, "01", 0, 5, "101", "AA", "0002", "", "", "2023-05-16", "2023-05-20"},
    {2023, 6, kMarcaMarinBis, "01", 0, 3, "102", "AB", "0003", "", "", "2023-06-07", "2023-06-09"},
    {2023, 8, kMarcaMarin, "02", 7, 4, "201", "AB", "0004", "", "", "2023-08-01", "2023-08-04"},
    {2023, 9, kMarcaMarin, "", 6, 6, "301", "AB", "0005", "", "", "2023-09-11", "2023-09-16"},
    {2023, 10, kMarcaMarin, "04", 8, 3, "401", "AC", "0006", "", "", "2023-10-02", "2023-10-04"},
    {2023, 11, kMarcaMarin, "05", 9, 2, "501", "AC", "0007", "", "", "2023-11-20", "2023-11-21"},
    {2023, 12, kMarcaMarin, "06", 4, 7, "601", "AC", "0008", "", "", "2023-12-04", "2023-12-10"},
    {2024, 1, kMarcaMarin, "08", 3, 10, "821", "CCMXY", "2001", "CCMAB", "1000", "2024-01-05", "2024-01-14"},
    {2024, 2, kMarcaMarin, "10", 17, 1, "910", "AD", "0010", "", "", "2024-02-12", "2024-02-12"},
    {2024, 2, kMarcaMarinBis, "12", 12, 2, "120", "AD", "0011", "", "", "2024-02-20", "2024-02-21"},
    {2024, 3, kMarcaMarin, "11", 18, 8, "111", "AD", "0012", "", "", "2024-03-04", "2024-03-11"},
    {2024, 4, kMarcaMarinBis, "51", 20, 5, "510", "AE", "0013", "", "", "2024-04-08", "2024-04-12"},
    {2024, 4, kMarcaMarinBis, "91", 19, 4, "910", "AE", "0014", "", "", "2024-04-15", "2024-04-18"},
    {2024, 3, kMarcaDobre, "01", 0, 4, "103", "BA", "0101", "", "", "2024-03-12", "2024-03-15"},
    {2024, 1, kMarcaDobre, "15", 10, 2, "150", "BA", "0102", "", "", "2024-01-22", "2024-01-23"},
    {2024, 2, kMarcaStan, "01", 0, 7, "104", "BB", "0201", "", "", "2024-02-05", "2024-02-11"},
    {2024, 5, kMarcaMarinBis, "01", 0, 6, "105", "AF", "0015", "", "", "2024-05-06", "2024-05-11"},
    {2024, 5, kMarcaMarin, "02", 7, 2, "202", "AF", "0016", "", "", "2024-05-20", "2024-05-21"},
};

// Personal cells shared by pPerson and each month of pArhPerson. kMarcaMarin and kMarcaMarinBis
// are one person employed twice: all cells are equal except DataUnit.
Cells healthPerson(int marca) {
    if (marca == kMarcaMarin || marca == kMarcaMarinBis)
        return {{"Nume", text("Marin")},          {"Prenume", text("Gheorghe")},     {"CNP", text("1700707120071")},
                {"Sex", num(0)},                  {"DataNast", text("1970-07-07")},
                {"DataUnit", text(marca == kMarcaMarin ? "2010-02-01" : "2022-09-01")},
                {"AI_Tip", num(0)},               {"AI_Ser", text("CJ")},            {"AI_Nr", text("445566")},
                {"AI_Elib", text("SPCLEP Cluj")}, {"AI_DatEl", text("2018-04-12")},  {"Adr_Loc", text("Cluj-Napoca")},
                {"Adr_Str", text("Horea")},       {"Adr_Nr", text("5")},             {"Adr_Bloc", text("B2")},
                {"Adr_Ap", text("7")},            {"Adr_Jud", text("Cluj")},         {"Adr_Sec", num(0)}};
    // A person with an empty CNP, no DataNast cell and an identity document dated 1900-01-01, but
    // a full address.
    if (marca == kMarcaDobre)
        return {{"Nume", text("Dobre")},        {"Prenume", text("Elena")},        {"CNP", text("")},
                {"Sex", num(1)},                {"DataUnit", text("2019-11-04")},  {"AI_Tip", num(0)},
                {"AI_Ser", text("RD")},         {"AI_Nr", text("778899")},         {"AI_Elib", text("SPCEP S3")},
                {"AI_DatEl", text("1900-01-01")}, {"Adr_Loc", text("Bucuresti")},  {"Adr_Str", text("Baba Novac")},
                {"Adr_Nr", text("12")},         {"Adr_Bloc", text("G4")},          {"Adr_Ap", text("31")},
                {"Adr_Jud", text("Bucuresti")}, {"Adr_Sec", num(3)}};
    // The fewest cells, for kMarcaStan. It is also what any other Marca gets, so a person added to
    // the list of people needs a branch of their own above.
    return {{"Nume", text("Stan")}, {"Prenume", text("Vasile")}, {"CNP", text("")}, {"Sex", num(0)},
            {"DataUnit", text("2021-05-17")}};
}

}  // namespace

// Adds four employment records, their certificates and co-insured persons in one transaction of
// its own. It writes to pArhPerson without checking that it exists, as employees() does, so the
// schema must have that table.
void AddHealthCertificateCases(stravon::DBConnection& conn) {
    const stravon::door::FixtureWriter fixture;
    conn.BeginTrans();
    try {
        const int people[] = {kMarcaMarin, kMarcaMarinBis, kMarcaDobre, kMarcaStan};
        // Each record gets a current person row, a current month row and one archived person row
        // per month. April 2023 is m = 24280; taking 1 off first gives 24279, so year 2023 and
        // remainder 3, plus 1 is month 4. Without that step December would come out as month 0 of
        // the next year.
        for (int marca : people) {
            insert(conn, QStringLiteral("pPerson"),
                   Cells{{"Cod_Unit", num(kUnit)}, {"Marca", num(marca)}} + healthPerson(marca));
            // Only this monthly row is written, at place 1 and not VIP; the other tables that
            // employeeMonth() fills get nothing for these people.
            insert(conn, QStringLiteral("pCorvalt"),
                   monthKey(kYear, kMonth) + Cells{{"Marca", num(marca)}, {"VIP", num(0)}, {"Cod_LocM", num(1)}});
            // Months counted from 1 (January of year 0): April 2023 to the archived month.
            for (int m = 2023 * 12 + 4; m <= kArchivedYear * 12 + kArchivedMonth; ++m)
                insert(conn, QStringLiteral("pArhPerson"),
                       monthKey((m - 1) / 12, (m - 1) % 12 + 1) + Cells{{"Marca", num(marca)}} + healthPerson(marca));
        }
        // Explicit ids for archived certificates, from 7001 up. The counter moves only when an
        // archived row uses it, so current rows leave no gaps.
        int id = 7001;
        for (const Certificate& c : kHealthCertificates) {
            // Year and month must both match, since the list spans two years and the same month
            // number can occur in each.
            const bool current = c.year == kYear && c.month == kMonth;
            Cells row = monthKey(c.year, c.month) +
                        Cells{{"Marca", num(c.marca)},          {"CodIAS", text(c.code)},
                              {"CodBoala", num(c.index)},       {"ZBCal", num(c.days)},
                              {"Cod_Diag", text(c.diagnosis)},  {"Se_CCM", text(c.series)},
                              {"Nr_CCM", text(c.number)},       {"Se_CCMi", text(c.firstSeries)},
                              {"Nr_CCMi", text(c.firstNumber)}, {"D_InFB", text(c.from)},
                              {"D_SfFB", text(c.to)}};
            // Only the archive is given an Id_FB; in pFoiBoala the column is left to the table.
            // The cell may stand anywhere in the row, as name and value move together.
            if (!current) row.insert(row.begin(), {QStringLiteral("Id_FB"), num(id++)});
            insert(conn, current ? QStringLiteral("pFoiBoala") : QStringLiteral("pArhFoiBoala"), row);
        }
        const std::pair<const char*, const char*> coInsured[] = {
            {"Ana", "2720808120082"}, {"Ioana", "6050505120055"}, {"Vlad", "5080808120088"}, {"Maria", "2450404120044"}};
        // Co-insured persons hang on kMarcaMarin in the current month, not on the second
        // employment of the same person. These four have InDecAsS 1.
        for (const auto& [first, cnp] : coInsured)
            insert(conn, QStringLiteral("pPersIn"),
                   monthKey(kYear, kMonth) + Cells{{"Marca", num(kMarcaMarin)}, {"Nume", text("Marin")},
                                                   {"Prenume", text(first)}, {"CNP_PersIn", text(cnp)},
                                                   {"InDecAsS", num(1)}});
        // The counter-case, equal in kind but with InDecAsS 0, so that a reader filtering on the
        // flag has a row to leave out.
        insert(conn, QStringLiteral("pPersIn"),
               monthKey(kYear, kMonth) + Cells{{"Marca", num(kMarcaMarin)}, {"Nume", text("Marin")},
                                               {"Prenume", text("Petru")}, {"CNP_PersIn", text("1400303120033")},
                                               {"InDecAsS", num(0)}});
        conn.CommitTrans();
    } catch (...) {
        // Undoes all the cases together, persons included, before the error goes on to the caller.
        conn.RollbackTrans();
        throw;
    }
}

}  // namespace corvalt::schema::fixture
