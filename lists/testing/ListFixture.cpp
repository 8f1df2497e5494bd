/*
 * Builds the databases and the global settings that tests and benchmarks of the payroll lists run
 * on. A database comes by one of three routes: a hand-written list month laid over the shared
 * fixture, a generated month of a chosen size, or a first start that creates the unit through the
 * program's own routines. Each is built by a callback into a named template. Called program code
 * that takes no connection works on DBConn, so two of the builders lend it theirs for a while. The
 * other functions set or undo process-wide state, which has to agree with the database in use.
 */
#include "lists/testing/ListFixture.h"

#include <QStringList>

#include <functional>
#include <vector>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "data/RoutineRegistry.h"
#include "data/testing/TestDatabase.h"
#include "lists/ReteaText.h"
#include "payrun/PayRun.h"
#include "payrun/testing/BenchMonth.h"
#include "schema/Schema.h"
#include "schema/testing/Fixture.h"
#include "setup/UnitData.h"
#include "shell/Globals.h"
#include "shell/Session.h"
#include "shell/modInit.h"
#include "staff/ModSQLs.h"


namespace corvalt::lists::liststesting {

namespace ModSQLs = staff::ModSQLs;

namespace {

using corvalt::Value;

void exec(stravon::DBConnection& conn, const QString& sql) {
    conn.Execute(sql);
}

// Makes an SQL literal of a text that may be absent: a null pointer becomes the bare word NULL,
// not an empty string. Quotes inside are doubled, so O'Neil gives 'O''Neil'.
QString quoted(const char* text) {
    if (!text) return QStringLiteral("NULL");
    QString s = QString::fromUtf8(text);
    s.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + s + QLatin1Char('\'');
}

// Fixed notation with two decimals: 4300 gives 4300.00. The default format of QString::number
// keeps six significant digits and would turn 1234567 into 1.23457e+06.
QString num(double v) {
    return QString::number(v, 'f', 2);
}

struct Person {
    int marca;
    const char* nume;
    const char* prenume;
    const char* cnp;
    const char* dataUnit;
    int codMese;  // -1: no trade code
    int codBanca; // -1: none
    const char* cont;
};

// The persons of the list month; 1 to 4 are the shared fixture's.
const Person kPersons[] = {
    {kPopescu, "Popescu", "Ion", "1800101400011", "2020-03-01", 5, 10, "RO49AAAA1B31007593840000"},
    {kIonescu, "Ionescu", "Maria", "2850202400022", "2015-09-15", 0, 20, "RO66BBBB1B31007593840001"},
    {kVip, "Vasilescu", "Dan", "1750303400033", "2022-01-10", 0, -1, nullptr},
    {4, "Lungeanu", "Petre", "1690404400044", "2019-06-01", 0, -1, nullptr},
    {kMarin, "Marin", "Ana", "2900505400055", "2023-02-01", 0, -1, nullptr},
    {kStan, "Stan", "Gheorghe", "1700606400066", "2018-01-01", -1, -1, nullptr},
    {kDobre, "Dobre", "Elena", "2880707400077", "2018-01-01", 0, -1, nullptr},
    {kRadu, "Radu", "Mihai", "1650808400088", "2010-02-01", 5, 10, "RO49AAAA1B31007593840002"},
    {kToma, "Toma", "Ilie", "1770909400099", "2017-05-01", 0, -1, nullptr},
    {kEnache, "Enache", "Vlad", "1951010400010", "2024-06-10", 0, -1, nullptr},
    {kLungu, "Lungu", "Petru", "1821111400011", "2019-06-01", 0, -1, nullptr},
    {kGeorgescu, "Georgescu", "Dan", "1831212400012", "2021-11-01", 0, -1, nullptr},
    {kVacantPost, "Post", "vacant", nullptr, nullptr, 0, -1, nullptr},
};

// One pay row of a month: what the lists read. Net realised = brut - cas - ass - imp.
struct Pay {
    int marca;
    int locm;
    int cosf;
    int func;
    int tipAnga;
    int vip;
    int inAct;
    double oreZi;
    double oreEfLuc;
    double salBaza;
    double brut;
    double cas;
    double ass;
    double imp;
    // For Ionescu in May the net is 4500 - 1125 - 450 - 293 = 2632, and the advance of 1000 leaves
    // 1632 here. Marin and Georgescu have theirs in restPlCard instead, and Toma has 0 in both.
    double restPlata;
    double restPlCard;
    double sbz[5];  // SalBz0, SalBz2, SalBz3, SalBz7, SalBz9
    double hrana;   // LeiHranaDedLC, one of the other deductions
    double avans;
};

// The SalBz column number for each place of Pay::sbz, in the same order; UseListConfiguration
// marks the same five as in use. Popescu's 3000, 500, 400, 250 and 150 go to columns 0, 2, 3, 7
// and 9 and add up to the salBaza of 4300.
const int kSlots[5] = {0, 2, 3, 7, 9};

// Several rows differ in one mark a list may select by: Ionescu has tipAnga 1, kVip has vip 1,
// Dobre no daily hours, Lungu inAct 1, and the vacant post no hours worked and no earnings. Person
// 4 has no row, having left in March. The figures are written out, not computed, so a changed
// gross amount needs its deductions and rest redone by hand.
const Pay kMay[] = {
    {kPopescu, 1, 1, 10, 0, 0, 0, 8, 168, 4300, 6000, 1500, 600, 390, 3510, 0, {3000, 500, 400, 250, 150}, 100, 0},
    {kIonescu, 2, 1, 20, 1, 0, 0, 8, 84, 2301, 4500, 1125, 450, 293, 1632, 0, {2000, 301, 0, 0, 0}, 0, 1000},
    {kVip, 1, 2, 10, 0, 1, 0, 8, 168, 12000, 15000, 3750, 1500, 975, 8775, 0, {12000, 0, 0, 0, 0}, 0, 0},
    {kMarin, 3, 2, 20, 0, 0, 0, 8, 168, 3000, 3700, 925, 370, 241, 0, 2164, {3000, 0, 0, 0, 0}, 0, 0},
    {kStan, 2, 1, 10, 0, 0, 0, 8, 168, 3200, 4000, 1000, 400, 260, 2340, 0, {3200, 0, 0, 0, 0}, 0, 0},
    {kDobre, 1, 1, 20, 0, 0, 0, 0, 160, 2400, 3000, 750, 300, 195, 1755, 0, {2400, 0, 0, 0, 0}, 0, 0},
    {kRadu, 3, 1, 10, 0, 0, 0, 8, 168, 16000, 20000, 5000, 2000, 1300, 11700, 0, {16000, 0, 0, 0, 0}, 0, 0},
    {kToma, 2, 2, 20, 0, 0, 0, 8, 168, 8400, 10500, 2625, 1050, 683, 0, 0, {8400, 0, 0, 0, 0}, 0, 0},
    {kEnache, 1, 1, 10, 0, 0, 0, 8, 168, 3000, 3700, 925, 370, 241, 2164, 0, {3000, 0, 0, 0, 0}, 0, 0},
    {kLungu, 1, 1, 10, 0, 0, 1, 8, 168, 3000, 3700, 925, 370, 241, 2164, 0, {3000, 0, 0, 0, 0}, 0, 0},
    {kGeorgescu, 2, 1, 20, 0, 0, 0, 8, 168, 6500, 8100, 2025, 810, 527, 0, 4738, {6500, 0, 0, 0, 0}, 0, 0},
    {kVacantPost, 1, 1, 0, 0, 0, 0, 8, 0, 3000, 0, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0}, 0, 0},
};

// April 2024, archived: four of the employees, other amounts.
const Pay kApril[] = {
    {kPopescu, 1, 1, 10, 0, 0, 0, 8, 160, 4300, 5800, 1450, 580, 377, 3393, 0, {3000, 500, 400, 250, 150}, 0, 0},
    {kIonescu, 2, 1, 20, 1, 0, 0, 8, 160, 2301, 4400, 1100, 440, 286, 2574, 0, {2000, 301, 0, 0, 0}, 0, 0},
    {kVip, 1, 2, 10, 0, 1, 0, 8, 160, 12000, 14800, 3700, 1480, 962, 8658, 0, {12000, 0, 0, 0, 0}, 0, 0},
    {kMarin, 3, 2, 20, 0, 0, 0, 8, 160, 3000, 3600, 900, 360, 234, 0, 2106, {3000, 0, 0, 0, 0}, 0, 0},
};

QString key(int year, int month) {
    return QStringLiteral("Cod_Unit=%1 AND Anul=%2 AND Luna=%3").arg(kUnit).arg(year).arg(month);
}

// The suffix names both columns: LocMunca with LocM fills Cod_LocM and Den_LocM. The row is
// inserted without a look for an earlier one, so the code must be new to that month. The three
// texts go in by one arg call, and the numbers after it take the markers from %4 up.
void codeRow(stravon::DBConnection& conn, const QString& p, int year, int month, const char* table, const char* suffix,
             int code, const char* name) {
    exec(conn, QStringLiteral("INSERT INTO %1%2 (Cod_Unit, Anul, Luna, Cod_%3, Den_%3) VALUES (%4, %5, %6, %7, %8)")
                   .arg(p, QLatin1String(table), QLatin1String(suffix))
                   .arg(kUnit)
                   .arg(year)
                   .arg(month)
                   .arg(code)
                   .arg(quoted(name)));
}

// The pay rows also use work places 1 and 2, function 10 and commission 2, which must already be
// in the database being filled.
void codes(stravon::DBConnection& conn, bool archived, int year, int month) {
    const QString p = archived ? QStringLiteral("pArh") : QStringLiteral("p");
    codeRow(conn, p, year, month, "LocMunca", "LocM", 3, "Depozit");
    codeRow(conn, p, year, month, "CoPlata", "CoPl", 1, "Comisia 1");
    codeRow(conn, p, year, month, "Functii", "Func", 20, "ECONOMIST");
    codeRow(conn, p, year, month, "Meserii", "Mese", 5, "Strungar");
}

// Replaces the pay and extension rows of the employees in `rows` and leaves those of others as
// they are. `n` must be the length of `rows`, as a pointer does not carry it.
void payRows(stravon::DBConnection& conn, bool archived, int year, int month, const Pay* rows, size_t n) {
    const QString p = archived ? QStringLiteral("pArh") : QStringLiteral("p");
    for (size_t k = 0; k < n; ++k) {
        const Pay& r = rows[k];
        const QString where = key(year, month) + QStringLiteral(" AND Marca=%1").arg(r.marca);
        // The shared fixture has rows for its own employees: they take the list's amounts.
        exec(conn, QStringLiteral("DELETE FROM %1Corvalt WHERE %2").arg(p, where));
        exec(conn, QStringLiteral("DELETE FROM %1Extensii WHERE %2").arg(p, where));
        QString name;
        for (const Person& person : kPersons)
            if (person.marca == r.marca) name = QString::fromUtf8(person.nume) + QLatin1Char(' ') +
                                                QString::fromUtf8(person.prenume);
        // Chained arg calls fill the lowest marker left each time, so they must follow the order
        // of the markers. %14 comes twice: SalBaza and Salar both take salBaza, while CastigBrut
        // takes brut. TipContr is 0 for everyone.
        exec(conn, QStringLiteral("INSERT INTO %1Corvalt (Cod_Unit, Anul, Luna, Marca, Nume_Pren, Cod_LocM, Cod_Func, "
                                  "TipAnga, TipContr, VIP, InAct, Ore_Zi, OreEfLuc, SalBaza, Salar, CastigBrut, CiCAS, "
                                  "CiAsS, Impozit, RestPlata, LeiHranaDedLC) VALUES (%2, %3, %4, %5, '%6', %7, %8, %9, 0, "
                                  "%10, %11, %12, %13, %14, %14, %15, %16, %17, %18, %19, %20)")
                       .arg(p)
                       .arg(kUnit)
                       .arg(year)
                       .arg(month)
                       .arg(r.marca)
                       .arg(name)
                       .arg(r.locm)
                       .arg(r.func)
                       .arg(r.tipAnga)
                       .arg(r.vip)
                       .arg(r.inAct)
                       .arg(num(r.oreZi), num(r.oreEfLuc), num(r.salBaza), num(r.brut), num(r.cas), num(r.ass),
                            num(r.imp), num(r.restPlata))
                       .arg(num(r.hrana)));
        QString columns;
        QString values;
        // Both lists begin with a comma because they are glued on behind Gradatia and behind its
        // value. A slot at zero is written too, as 0.00, not left out.
        for (int i = 0; i < 5; ++i) {
            columns += QStringLiteral(", SalBz%1").arg(kSlots[i]);
            values += QStringLiteral(", ") + num(r.sbz[i]);
        }
        // Clasa and Gradatia are filled for kPopescu alone and are NULL for the others. Cod_Acti
        // is 1 at work place 1 and 0 elsewhere.
        exec(conn, QStringLiteral("INSERT INTO %1Extensii (Cod_Unit, Anul, Luna, Marca, CoSF, Cod_Acti, RestPlCard, "
                                  "Avans, Clasa, Gradatia%2) VALUES (%3, %4, %5, %6, %7, %8, %9, %10, %11, %12%13)")
                       .arg(p, columns)
                       .arg(kUnit)
                       .arg(year)
                       .arg(month)
                       .arg(r.marca)
                       .arg(r.cosf)
                       .arg(r.locm == 1 ? 1 : 0)
                       .arg(num(r.restPlCard), num(r.avans))
                       .arg(r.marca == kPopescu ? QStringLiteral("'II'") : QStringLiteral("NULL"),
                            r.marca == kPopescu ? QStringLiteral("'3'") : QStringLiteral("NULL"), values));
    }
}

// Each person is deleted and inserted anew, which also replaces those the shared fixture brought.
// Number 4 alone is marked as departed, on 2024-03-31. The archive is copied from these rows, so
// that step has to come after the loop.
void persons(stravon::DBConnection& conn) {
    for (const Person& p : kPersons) {
        exec(conn, QStringLiteral("DELETE FROM pPerson WHERE Cod_Unit=%1 AND Marca=%2").arg(kUnit).arg(p.marca));
        exec(conn, QStringLiteral("INSERT INTO pPerson (Cod_Unit, Marca, Nume, Prenume, CNP, DataUnit, Cod_Mese, "
                                  "CodBanca, ContPers, Plecat, DataPlec) VALUES (%1, %2, %3, %4, %5, %6, %7, %8, %9, "
                                  "%10, %11)")
                       .arg(kUnit)
                       .arg(p.marca)
                       .arg(quoted(p.nume), quoted(p.prenume), quoted(p.cnp), quoted(p.dataUnit),
                            p.codMese < 0 ? QStringLiteral("NULL") : QString::number(p.codMese),
                            p.codBanca < 0 ? QStringLiteral("NULL") : QString::number(p.codBanca), quoted(p.cont),
                            p.marca == 4 ? QStringLiteral("1") : QStringLiteral("0"),
                            p.marca == 4 ? QStringLiteral("'2024-03-31'") : QStringLiteral("NULL")));
    }
    // The archived month keeps the persons it had: those of its pay rows and 4.
    exec(conn, QStringLiteral("DELETE FROM pArhPerson WHERE %1").arg(key(kArchivedYear, kArchivedMonth)));
    // The year and month are constants put into the SELECT, because pPerson has neither. The marca
    // list repeats the employees of kApril and has to change with it.
    exec(conn, QStringLiteral("INSERT INTO pArhPerson (Cod_Unit, Anul, Luna, Marca, Nume, Prenume, CNP, DataUnit, "
                              "Cod_Mese, CodBanca, ContPers, Plecat, DataPlec) SELECT Cod_Unit, %1, %2, Marca, Nume, "
                              "Prenume, CNP, DataUnit, Cod_Mese, CodBanca, ContPers, Plecat, DataPlec FROM pPerson "
                              "WHERE Cod_Unit=%3 AND Marca IN (%4, %5, %6, %7, 4)")
                   .arg(kArchivedYear)
                   .arg(kArchivedMonth)
                   .arg(kUnit)
                   .arg(kPopescu)
                   .arg(kIonescu)
                   .arg(kVip)
                   .arg(kMarin));
}

// The flags agree with kSlots: 1 is off, and 2, 3, 7 and 9 are on with a caption. The sick-leave
// certificates start on the 6th and count both ends, hence the end day 5 + days: 3 days run to
// 2024-05-08 and 5 days to 2024-05-10, with LBu at 100 a day.
void configuration(stravon::DBConnection& conn) {
    for (const char* p : {"p", "pArh"})
        exec(conn, QStringLiteral("UPDATE %1CfgSBzSp SET Activ_SBz1=0, Activ_SBz2=1, DenRep_SBz2='Sp.noapte', "
                                  "Activ_SBz3=1, DenRep_SBz3='Sp.toxic', Activ_SBz7=1, DenRep_SBz7='Ind.hrana', "
                                  "Activ_SBz9=1, DenRep_SBz9='Sp.munte'")
                       .arg(QLatin1String(p)));
    exec(conn, QStringLiteral("UPDATE CFGCorvalt SET Semn3='Sef personal', NumeSemn3='Dumitru Ana' WHERE CodNod=%1")
                   .arg(kUnit));
    // Sick-leave certificates of May.
    for (const auto& [marca, days] : {std::pair{kIonescu, 3}, std::pair{kStan, 5}})
        exec(conn, QStringLiteral("INSERT INTO pFoiBoala (Cod_Unit, Anul, Luna, Marca, CodBoala, zBu, zBa, LBu, LBa, "
                                  "D_InFB, D_SfFB) VALUES (%1, %2, %3, %4, 1, %5, 0, %6, 0, '2024-05-06', '2024-05-%7')")
                       .arg(kUnit)
                       .arg(kYear)
                       .arg(kMonth)
                       .arg(marca)
                       .arg(days)
                       .arg(days * 100)
                       .arg(5 + days, 2, 10, QLatin1Char('0')));
}

// A list template: the fixture's database (a copy of its template) with `fill`.
std::shared_ptr<stravon::DBConnection> fromTemplate(const QString& name,
                                                    const std::function<void(stravon::DBConnection&)>& fill) {
    // The new template starts from the shared fixture's, so `fill` finds that fixture's rows in
    // place and adds to or replaces them.
    return corvalt::fixture::CreateFromTemplate(name, fill, corvalt::fixture::FixtureTemplate());
}

}  // namespace

// One transaction covers the fill: an error undoes all of it and reaches the caller. The code rows
// are plain inserts, so this is meant to run once on a database, not to refresh it.
void PopulateLists(stravon::DBConnection& conn) {
    conn.BeginTrans();
    try {
        codes(conn, false, kYear, kMonth);
        codes(conn, true, kArchivedYear, kArchivedMonth);
        persons(conn);
        payRows(conn, false, kYear, kMonth, kMay, std::size(kMay));
        payRows(conn, true, kArchivedYear, kArchivedMonth, kApril, std::size(kApril));
        configuration(conn);
        conn.CommitTrans();
    } catch (...) {
        conn.RollbackTrans();
        throw;
    }
}

std::shared_ptr<stravon::DBConnection> CreateListDatabase() {
    return fromTemplate(QStringLiteral("lists"), PopulateLists);
}

// Copies unit kUnit's fixed list month to another month within the working tables. Nothing is
// cleared at the target, so it should have no such rows yet. Persons are not copied, since pPerson
// is not kept by month.
void CopyWorkingMonth(stravon::DBConnection& conn, int year, int month) {
    const QStringList tables = {QStringLiteral("pCorvalt"), QStringLiteral("pExtensii"), QStringLiteral("pFunctii"),
                                QStringLiteral("pLocMunca"), QStringLiteral("pMeserii"),  QStringLiteral("pCoPlata"),
                                QStringLiteral("pLMAcces")};
    for (const QString& t : tables) {
        QStringList columns;
        // The condition is never true, so this reads the column names without a row, and the copy
        // follows whatever columns the table has.
        auto rs = conn.Execute(QStringLiteral("SELECT * FROM %1 WHERE 1=0").arg(t));
        for (int i = 0; i < rs->Fields()->Count(); ++i) columns << rs->Fields()->Item(i)->Name();
        QStringList select = columns;
        // The target year and month take the place of the column names in the SELECT part:
        // Cod_Unit, Anul, Luna, Marca becomes Cod_Unit, 2024, 6, Marca. Each table listed must
        // have both columns, as indexOf gives -1 for a name it does not find.
        select[columns.indexOf(QStringLiteral("Anul"))] = QString::number(year);
        select[columns.indexOf(QStringLiteral("Luna"))] = QString::number(month);
        exec(conn, QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %1 WHERE %4")
                       .arg(t, columns.join(QLatin1Char(',')), select.join(QLatin1Char(',')), key(kYear, kMonth)));
    }
}

// Replaces GCf_SBz as a whole, so a call forgets the earlier choice and an empty list leaves no
// component in use. Row 0 holds the mark and the column is the component's number, which must lie
// between 0 and 29.
void UseComponents(std::initializer_list<int> inUse) {
    ValueMatrix sbz(7, 30);
    for (int i = 0; i < 30; ++i)
        for (int r = 0; r < 7; ++r) sbz(r, i) = Value(0.0);
    for (int i : inUse) sbz(0, i) = Value(1.0);
    GCf_SBz = sbz;
}

// Points the globals at the working or the archived month, with the access limits off. They are
// process-wide and last until set again, so a test that wants other limits or components changes
// them after this call. DBConn is left alone.
void UseListConfiguration(bool archived) {
    CCod_Unit = kUnit;
    InArh = archived;
    GCf_A_s = int16_t(archived ? kArchivedYear : kYear);
    GCf_L_s = int16_t(archived ? kArchivedMonth : kMonth);
    GCf_ZiNorm = int16_t(archived ? kZiNormArh : kZiNorm);
    GCf_Vacant = Value(int32_t(kVacant));
    GCf_AccLimLM = 0;
    GCf_AccLimVIP = 0;
    AccesLM = false;
    AccesVIP = false;
    UseComponents({0, 2, 3, 7, 9});
}

// Registers the body under the name for as long as this object lives. The registry is one for the
// process. The connection it passes is dropped, so the body sees just the arguments.
ClientFunction::ClientFunction(const QString& name, Body body) : name_(name) {
    stravon::RoutineRegistry::instance().AddFunction(
        name, [body = std::move(body)](stravon::DBConnection&, const stravon::RoutineArgs& args) { return body(args); });
}

ClientFunction::~ClientFunction() {
    stravon::RoutineRegistry::instance().Remove(name_);
}

ClientObjects::ClientObjects(stravon::DBConnection& conn) : conn_(conn) {
    ReteaText::Install(conn_);
    corvalt::schema::StepContext(conn_).createMarker(QStringLiteral("Corvalt_SuntBrenlow"));
}

ClientObjects::~ClientObjects() {
    // A destructor is noexcept by default, so an exception leaving it would end the program. The
    // steps undo the constructor's in reverse order, on the same connection, which is why the
    // constructor keeps it.
    try {
        conn_.Execute(QStringLiteral("DROP VIEW Corvalt_SuntBrenlow"));
        ReteaText::Remove(conn_);
    } catch (const corvalt::Error&) {
        // A test that closed its database has nothing left to drop.
    }
}

std::shared_ptr<stravon::DBConnection> CreateBenchListDatabase(int employees) {
    // The employee count is part of the name, so months of different sizes do not share a
    // template.
    return fromTemplate(QStringLiteral("lists-bench-%1").arg(employees), [employees](stravon::DBConnection& conn) {
        payrun::testing::FillBenchMonth(conn, {employees, 1000});
        payrun::testing::ApplyBenchConfiguration();
        const auto kept = DBConn;
        // PayRun is handed no connection, so DBConn has to point at the database being filled
        // before it runs. shared_from_this needs a connection that a shared_ptr already owns.
        DBConn = conn.shared_from_this();
        payrun::PayRun run;
        run.Run();
        DBConn = kept;
    });
}

// Reads the unit through DBConn, which must be set first. The steps run in this order and stop at
// the first that fails, and the result is then false.
bool LoadUnitConfiguration() {
    CCod_Unit = kUnit;
    auto unit =
        DBConn->Execute(QStringLiteral("SELECT * FROM CfgCorvalt WHERE CodNod=%1 AND Curent>0").arg(kUnit));
    return modInit::InitCfgUnit(unit) && modInit::InitCodeZeroRows() && modInit::InitConfig();
}

// The build goes from schema to unit, parameters, codes, employees and payroll run, each step
// resting on the rows of those before it. The caller gets a separate connection and has to set
// DBConn to it before using routines that work on DBConn.
std::shared_ptr<stravon::DBConnection> CreateFirstStartDatabase(int employees) {
    const QString key = corvalt::fixture::TemplateKey(QStringLiteral("lists-first-start-%1").arg(employees));
    const auto build = [employees](const QString& source) {
        auto conn = stravon::DBConnection::create();
        conn->OpenConnection(source);
        // The program's routines below work on DBConn: the template's connection while
        // it is built, the caller's again afterwards whatever happens.
        struct Lent {
            std::shared_ptr<stravon::DBConnection> kept = DBConn;
            ~Lent() { DBConn = kept; }
        } lent;
        // `lent` has to be declared before this line, or it would keep the template's connection
        // instead of the caller's.
        DBConn = conn;
        corvalt::schema::PrepareDatabase(*conn);
        // The unit, as the initialisation window creates it at the first start.
        setup::UnitInput in;
        in.startYear = QString::number(kFirstStartYear);
        in.startMonth = QString::number(kFirstStartMonth);
        in.cf = QStringLiteral("14186770");
        in.den = QStringLiteral("Prima Luna SRL");
        QString error;
        // CreateUnit reports failure by its result and a text. Throwing stops the build before
        // later steps work on a unit that is not there.
        if (!setup::CreateUnit(*conn, kUnit, in, QStringLiteral("operator"),
                               QStringLiteral("2025-03-01 09:00:00"), &error))
            throw corvalt::Error(5, QStringLiteral("CreateFirstStartDatabase"), error);
        if (!LoadUnitConfiguration())
            throw corvalt::Error(5, QStringLiteral("CreateFirstStartDatabase"), QStringLiteral("start-up"));
        // Holds the WHERE and begins with a space, so it is appended to a finished UPDATE, and
        // further conditions follow it with AND.
        const QString month = QStringLiteral(" WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3")
                                  .arg(kUnit)
                                  .arg(kFirstStartYear)
                                  .arg(kFirstStartMonth);
        // What the clerk types in the month's and the general parameters, the work
        // places and the functions.
        exec(*conn,
             QStringLiteral("UPDATE pCfgLuna SET ZiNorm=21, NMZL=21, C_CAS3=25, C_CASin=25, Ca_AsS=10, "
                            "pCAsM=2.25, SalMin=4050, SalMed=8000, CuRecalculImpozit=1") +
                 month);
        exec(*conn, QStringLiteral("UPDATE pCfgExt SET Vacant=99999") + month);
        // The parameters windows store 0 for a number box left empty: no number of
        // the month's rows stays Null as the unit's creation left it.
        for (const char* table : {"pCfgLuna", "pCfgExt"}) {
            // Just the columns' names and types are read here. The IS NULL condition below
            // protects what was typed in: ZiNorm stays 21, while a numeric column still Null
            // becomes 0. Columns of other types are skipped.
            auto rs = conn->Execute(QStringLiteral("SELECT * FROM %1 WHERE 1=0").arg(QLatin1String(table)));
            for (int i = 0; i < rs->Fields()->Count(); ++i) {
                const auto field = rs->Fields()->Item(i);
                if (!stravon::IsNumericDataType(field->DataType())) continue;
                exec(*conn, QStringLiteral("UPDATE %1 SET %2=0").arg(QLatin1String(table), field->Name()) +
                                month + QStringLiteral(" AND %1 IS NULL").arg(field->Name()));
            }
        }
        const QString monthKey =
            QStringLiteral("%1, %2, %3, ").arg(kUnit).arg(kFirstStartYear).arg(kFirstStartMonth);
        // The 10 % tax band comes with the unit, as the law of its first month.
        exec(*conn,
             QStringLiteral("INSERT INTO pLocMunca (Cod_Unit, Anul, Luna, Cod_LocM, Den_LocM) VALUES (") +
                 monthKey + QStringLiteral("1, 'Atelier')"));
        exec(*conn,
             QStringLiteral("INSERT INTO pFunctii (Cod_Unit, Anul, Luna, Cod_Func, Den_Func) VALUES (") +
                 monthKey + QStringLiteral("1, 'LACATUS')"));
        // The first load ran before the parameters were typed in. This one brings the globals up
        // to date for the employees' rows and the payroll run.
        if (!LoadUnitConfiguration())
            throw corvalt::Error(5, QStringLiteral("CreateFirstStartDatabase"), QStringLiteral("parameters"));
        // The employees: their personal data, then their rows of the month as the
        // salary window adds them, with a work place, a function, a salary and hours.
        const QString hired = stravon::Dialect::DateLiteral(
            *conn, corvalt::Date::fromYmd(kFirstStartYear, kFirstStartMonth, 1));
        for (int marca = 1; marca <= employees; ++marca) {
            const QString name = QStringLiteral("Angajat%1").arg(marca);
            exec(*conn, QStringLiteral(
                            "INSERT INTO pPerson (Cod_Unit, Marca, Nume, Prenume, DataUnit) VALUES (%1, %2, "
                            "'%3', 'Ion', %4)")
                            .arg(kUnit)
                            .arg(marca)
                            .arg(name, hired));
            const int16_t y = kFirstStartYear;
            const int16_t m = kFirstStartMonth;
            // These four calls take no connection. They have to come before the UPDATE below,
            // which can only change a pCorvalt row that exists and would otherwise match nothing.
            ModSQLs::InsCorvaltGol(y, m, marca, name + QStringLiteral(" Ion"));
            ModSQLs::InsExtensiiGol(y, m, marca);
            ModSQLs::InsBazeCASGol(y, m, marca);
            ModSQLs::InsConcStatGol(y, m, marca);
            // Salaries differ by employee: marca 1 gets 4000 + 1000 = 5000, marca 3 gets 7000. The
            // 168 hours are the month's 21 working days at 8 hours.
            exec(*conn, QStringLiteral("UPDATE pCorvalt SET Cod_LocM=1, Cod_Func=1, Salar=%1, OreEfLuc=168")
                                .arg(4000 + 1000 * marca) +
                            month + QStringLiteral(" AND Marca=%1").arg(marca));
        }
        payrun::PayRun run;
        run.Run();
        conn->CloseConnection();
    };
    auto conn = stravon::DBConnection::create();
    // Built on a copy of the schema's template, where the preparation above finds every
    // step made.
    conn->OpenConnection(
        stravon::testing::testConnectionStringFromTemplate(key, build, corvalt::fixture::SchemaTemplate()));
    corvalt::schema::PrepareDatabase(*conn);
    return conn;
}

}  // namespace corvalt::lists::liststesting
