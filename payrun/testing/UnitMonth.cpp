/*
 * Builds a test unit's January 2027 in a template database, opens copies of it and compares the
 * parameters in force with what the database gives. A month is made in a fixed order: the unit and
 * its pay settings, the catalogue refresh, the configuration load, the employees' rows, then the
 * table statistics, since later steps read what earlier ones left. The program's routines take
 * their connection and context from globals (DBConn, CCod_Unit, InArh, CurrentUser), so building
 * and opening both set these first.
 */
#include "payrun/testing/UnitMonth.h"

#include <QDate>
#include <QString>

#include <algorithm>
#include <type_traits>
#include <vector>

#include "data/Catalogue.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "payrun/PayRun.h"
#include "payrun/testing/MonthRows.h"
#include "platform/value/Error.h"
#include "platform/value/Value.h"
#include "schema/Schema.h"
#include "schema/testing/Fixture.h"
#include "setup/UnitData.h"
#include "shell/Globals.h"
#include "shell/MonthParams.h"
#include "shell/modInit.h"
#include "staff/ModSQLs.h"

namespace corvalt::payrun::testing {

using corvalt::Value;

namespace {

namespace modInit = shell::modInit;

const QString kOperator = QStringLiteral("operator");

// Begins with a space and ends open, so callers append it to a statement and may add further AND
// conditions. It fits the tables keyed by Cod_Unit, Anul and Luna; CfgCorvalt is read by CodNod
// and has its own condition.
QString monthWhere() {
    return QStringLiteral(" WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3")
        .arg(kUnitMonthUnit)
        .arg(kUnitMonthYear)
        .arg(kUnitMonthMonth);
}

void exec(stravon::DBConnection& conn, const QString& sql) {
    conn.Execute(sql);
}

// The program's routines below work on DBConn: `conn` while the month is made, the
// caller's connection again afterwards whatever happens.
struct Lent {
    // `kept` copies DBConn in the initialiser list, before the body replaces it; the copy also
    // keeps the caller's connection alive meanwhile.
    explicit Lent(stravon::DBConnection& conn) : kept(DBConn) { DBConn = conn.shared_from_this(); }
    ~Lent() { DBConn = kept; }
    std::shared_ptr<stravon::DBConnection> kept;
};

// LoadUnitMonthConfiguration calls this first, so a caller that changed the unit, the archive flag
// or the user gets these values back with the next load.
void context() {
    CCod_Unit = kUnitMonthUnit;
    InArh = false;
    CurrentUser = UserRecord{kOperator, QString(), QString(), QString()};
}

// The unit as the clerk makes it, with its work places and a function, and the pay
// components the clerk types in its first month's windows: base-salary components 0
// and 2 fixed sums, 1 a percentage that joins the base; increments 0 and 1
// percentages, 2 by seniority tranche, 3 a fixed sum, 4 paid by the hour; every
// increment taxed, under the contributions and counted for the deduction; meal
// tickets of 40 lei; two debt codes (1 union dues, deductible; 2 a loan).
void makeUnit(stravon::DBConnection& conn) {
    setup::UnitInput in;
    in.startYear = QString::number(kUnitMonthYear);
    in.startMonth = QString::number(kUnitMonthMonth);
    in.cf = QStringLiteral("14186770");
    in.den = QStringLiteral("Unitate de Productie SRL");
    QString error;
    if (!setup::CreateUnit(conn, kUnitMonthUnit, in, kOperator, QStringLiteral("2026-12-28 09:00:00"), &error))
        throw corvalt::Error(5, QStringLiteral("OpenUnitMonth"), error);
    // The first three values of each INSERT below: "1, 2027, 1" for Cod_Unit, Anul and Luna. It
    // fills %1, so a statement's own values start at %2.
    const QString key = QStringLiteral("%1, %2, %3").arg(kUnitMonthUnit).arg(kUnitMonthYear).arg(kUnitMonthMonth);
    for (const auto& [code, name] : {std::pair<int, const char*>{1, "Atelier"}, {2, "Birou"}})
        exec(conn, QStringLiteral("INSERT INTO pLocMunca (Cod_Unit, Anul, Luna, Cod_LocM, Den_LocM) VALUES (%1, %2, '%3')")
                       .arg(key)
                       .arg(code)
                       .arg(QLatin1String(name)));
    exec(conn, QStringLiteral("INSERT INTO pFunctii (Cod_Unit, Anul, Luna, Cod_Func, Den_Func) VALUES (%1, 1, 'LACATUS')")
                   .arg(key));
    const QString all(30, QLatin1Char('1'));
    // An update, because the setup has already written the month's row; if there were none, the
    // statement would change nothing and raise no error. `%1` stands five times, and one arg()
    // fills them all with the same thirty ones.
    exec(conn, QStringLiteral("UPDATE pCfgSBzSp SET Activ_SBz0=1, DenScr_SBz0='Indemnizatie conducere', "
                              "Activ_SBz1=1, DenScr_SBz1='Spor de fidelitate', Pr_SBz1=1, RapAnt_SBz1=1, "
                              "Activ_SBz2=1, DenScr_SBz2='Indemnizatie de dispozitiv', "
                              "Activ_Sp0=1, Perm_Sp0=1, Pr_Sp0=1, DenScr_Sp0='Spor conditii', "
                              "Activ_Sp1=1, Perm_Sp1=1, Pr_Sp1=1, DenScr_Sp1='Spor de izolare', "
                              "Activ_Sp2=1, Perm_Sp2=1, Pr_Sp2=1, Tran_Sp2=1, DenScr_Sp2='Spor vechime', "
                              "Activ_Sp3=1, DenScr_Sp3='Spor fix', "
                              "Activ_Sp4=1, PeOre_Sp4=1, SFL_Sp4=1, DenScr_Sp4='Spor pe ora', "
                              "RetineCAS='%1', RetineCASS='%1', RetineIMP='%1', RetineCAM='%1', Deducere='%1'")
                   .arg(all) +
                   monthWhere());
    // Lower limit, upper limit and value of each tranche. The limits meet without a gap (2 then 3,
    // 9 then 10, 19 then 20), and the seniority fillEmployees gives, 0 to 34, reaches all four:
    // employee 40 has 5 years, so falls in 3 to 9, with the value 5.
    const double bands[4][3] = {{0, 2, 0}, {3, 9, 5}, {10, 19, 10}, {20, 99, 15}};
    for (int b = 0; b < 4; ++b)
        exec(conn, QStringLiteral("INSERT INTO pTranse (Cod_Unit, Anul, Luna, Tip, Cod, Ord, LimInf, LimSup, Valoare) "
                                  "VALUES (%1, 'S', 2, %2, %3, %4, %5)")
                       .arg(key)
                       .arg(b + 1)
                       .arg(bands[b][0])
                       .arg(bands[b][1])
                       .arg(bands[b][2]));
    exec(conn, QStringLiteral("UPDATE pCfgExt SET CuTicMasa=1") + monthWhere());
    exec(conn, QStringLiteral("UPDATE pCfgLuna SET PretTichMasa=40") + monthWhere());
    // `%2` stands twice in the statement, so code 1 is also named 'Cod 1'. fillEmployees gives its
    // debts these two codes; change them together.
    for (const auto& [code, deducted] : {std::pair<int, int>{1, 1}, {2, 0}})
        exec(conn, QStringLiteral("INSERT INTO pCodDat (Cod_Unit, Anul, Luna, Cod_Dato, Den_Dato, Se_Ded) VALUES "
                                  "(%1, %2, 'Cod %2', %3)")
                       .arg(key)
                       .arg(code)
                       .arg(deducted));
}

// The working days of the month by day number, as its calendar holds them.
std::vector<bool> workingDays(stravon::DBConnection& conn) {
    const QDate first(kUnitMonthYear, kUnitMonthMonth, 1);
    // One element more than the month has days, so that a day number is its own index; element 0
    // is never set. A day without a TipZ=1 row stays false.
    std::vector<bool> working(size_t(first.daysInMonth() + 1), false);
    auto rs = conn.Execute(QStringLiteral("SELECT Ziua FROM pCaLun") + monthWhere() + QStringLiteral(" AND TipZ=1"));
    for (; rs && !rs->Eof(); rs->MoveNext()) {
        const int day = rs->Fields()->Item(0)->Value().toInt32();
        if (day >= 1 && day < int(working.size())) working[size_t(day)] = true;
    }
    return working;
}

// The working days of [from, to] that lie in the month.
int workingIn(const std::vector<bool>& working, const QDate& from, const QDate& to) {
    int n = 0;
    const QDate first(kUnitMonthYear, kUnitMonthMonth, 1);
    // Both ends count, and the part outside the month is cut off: from 28 December to 8 January
    // only 1 to 8 January are looked at. A range that ends before the month gives 0.
    for (QDate d = std::max(from, first); d <= to && d.month() == kUnitMonthMonth; d = d.addDays(1))
        if (working[size_t(d.day())]) ++n;
    return n;
}

// An invalid date becomes null; that is how an employee who isn't leaving gets an empty DataPlec.
Value date(const QDate& d) {
    return d.isValid() ? Value(corvalt::Date::fromYmd(d.year(), d.month(), d.day())) : Value::null();
}

// A certificate of the month: its code, the index the month's table gives it, and
// its dates (the first ones of a certificate begun in December).
struct Certificate {
    // Stored in CodIAS, while `index` goes to CodBoala; the two must stay paired as certificateOf
    // gives them.
    const char* code;
    int index;
    QDate from, to;
    bool employerPays;  // the first days are the employer's
};

// The remainder by 3 picks the kind and the parity picks the start: employee 93 gets "01" from 11
// to 15 January, employee 70 gets "08" from 23 November. Every certificate ends within January, so
// fillEmployees cuts only the start to the month when it counts calendar days.
Certificate certificateOf(int marca) {
    const bool fromDecember = marca % 2 == 0;
    switch (marca % 3) {
        case 0:
            return {"01", 0, fromDecember ? QDate(2026, 12, 28) : QDate(2027, 1, 11),
                    fromDecember ? QDate(2027, 1, 8) : QDate(2027, 1, 15), true};
        case 1:
            return {"08", 3, fromDecember ? QDate(2026, 11, 23) : QDate(2027, 1, 18), QDate(2027, 1, 31), false};
        default:
            return {"06", 4, fromDecember ? QDate(2026, 12, 30) : QDate(2027, 1, 19),
                    fromDecember ? QDate(2027, 1, 12) : QDate(2027, 1, 22), true};
    }
}

// An employee's traits come from the number alone, by remainders and Bucket, so the same options
// give the same mix again. The caller must have loaded the configuration, since GCf_SalMin is read
// here, and made `conn` the program's connection, since InsCorvaltGol isn't passed one.
void fillEmployees(stravon::DBConnection& conn, const UnitMonthOptions& o) {
    const std::vector<bool> working = workingDays(conn);
    const QDate first(kUnitMonthYear, kUnitMonthMonth, 1);
    const QDate last(kUnitMonthYear, kUnitMonthMonth, first.daysInMonth());
    const double minimumWage = GCf_SalMin.toDouble();

    // The switches a new hire's month row takes, as the program gives them.
    if (!staff::ModSQLs::InsCorvaltGol(int16_t(kUnitMonthYear), int16_t(kUnitMonthMonth), o.firstMarca,
                                       QStringLiteral("Model")))
        throw corvalt::Error(5, QStringLiteral("OpenUnitMonth"), QStringLiteral("the new hire's row"));
    // Read back in the order of hireColumns, which also closes the column list of the pCorvalt
    // inserter; the loop appends the values to each row in that same order.
    std::vector<Value> hire;
    const QStringList hireColumns = {QStringLiteral("Norma"), QStringLiteral("CuDeduceri"), QStringLiteral("DedDinPin"),
                                     QStringLiteral("CufGarS"), QStringLiteral("CuCAsM")};
    {
        auto rs = conn.Execute(QStringLiteral("SELECT %1 FROM pCorvalt").arg(hireColumns.join(QLatin1Char(','))) +
                               monthWhere() + QStringLiteral(" AND Marca=%1").arg(o.firstMarca));
        for (int i = 0; i < hireColumns.size(); ++i) hire.push_back(rs->Fields()->Item(i)->Value());
        rs->CloseRecordset();
    }
    // The model row has served its purpose. The loop inserts firstMarca like any other employee,
    // so leaving it would give that number two rows in the month.
    exec(conn, QStringLiteral("DELETE FROM pCorvalt") + monthWhere() + QStringLiteral(" AND Marca=%1").arg(o.firstMarca));

    const Value unit{int32_t(kUnitMonthUnit)}, year{int16_t(kUnitMonthYear)}, month{int16_t(kUnitMonthMonth)};
    RowInserter person(conn, QStringLiteral("pPerson"),
                       {QStringLiteral("Cod_Unit"), QStringLiteral("Marca"), QStringLiteral("Nume"),
                        QStringLiteral("Prenume"), QStringLiteral("CodBanca"), QStringLiteral("DataNast"),
                        QStringLiteral("DataUnit"), QStringLiteral("DataPlec")});
    // RowInserter matches values to columns by position and leaves out the columns the table
    // lacks. A column added or moved here needs the same change in `row` below; hireColumns stays
    // last.
    RowInserter corvalt(conn, QStringLiteral("pCorvalt"),
                        QStringList{QStringLiteral("Cod_Unit"), QStringLiteral("Anul"), QStringLiteral("Luna"),
                                    QStringLiteral("Marca"), QStringLiteral("Nume_Pren"), QStringLiteral("Salar"),
                                    QStringLiteral("Ore_Zi"), QStringLiteral("Ore_Normat"), QStringLiteral("OreEfLuc"),
                                    QStringLiteral("ZileEfLuc"), QStringLiteral("A_Vec"), QStringLiteral("NrPrsIntr"),
                                    QStringLiteral("CuTichMasa"), QStringLiteral("Cod_LocM"), QStringLiteral("Cod_Func"),
                                    QStringLiteral("ZCFS_FV")} +
                            hireColumns);
    RowInserter ext(conn, QStringLiteral("pExtensii"),
                    {QStringLiteral("Cod_Unit"), QStringLiteral("Anul"), QStringLiteral("Luna"), QStringLiteral("Marca"),
                     QStringLiteral("SalBz0"), QStringLiteral("Pr_SalBz1"), QStringLiteral("SalBz2"),
                     QStringLiteral("Pr_Sp0"), QStringLiteral("Pr_Sp1"), QStringLiteral("Sum_Sp3"),
                     QStringLiteral("Ore_Sp4"), QStringLiteral("SFL_Sp4"), QStringLiteral("zConc"),
                     QStringLiteral("CoNrTransa"), QStringLiteral("A_Vec"), QStringLiteral("NrPrsIntr")});
    const QStringList keyColumns = {QStringLiteral("Cod_Unit"), QStringLiteral("Anul"), QStringLiteral("Luna"),
                                    QStringLiteral("Marca")};
    RowInserter bases(conn, QStringLiteral("pBazeCAS"), keyColumns);
    RowInserter leave(conn, QStringLiteral("pConcStat"), keyColumns + QStringList{QStringLiteral("CoNrTransa")});
    RowInserter sick(conn, QStringLiteral("pFoiBoala"),
                     keyColumns + QStringList{QStringLiteral("CodBoala"), QStringLiteral("CodIAS"),
                                              QStringLiteral("Se_CCM"), QStringLiteral("Nr_CCM"),
                                              QStringLiteral("Se_CCMi"), QStringLiteral("Nr_CCMi"),
                                              QStringLiteral("D_InFB"), QStringLiteral("D_SfFB"),
                                              QStringLiteral("zBCal"), QStringLiteral("zBu"), QStringLiteral("zBa"),
                                              QStringLiteral("ZBCalTotale")});
    RowInserter suspended(conn, QStringLiteral("pContracteSuspendate"),
                          keyColumns + QStringList{QStringLiteral("idTipSuspendare"), QStringLiteral("DataStart"),
                                                   QStringLiteral("DataEnd")});
    RowInserter debt(conn, QStringLiteral("pDatorii"),
                     keyColumns + QStringList{QStringLiteral("Cod_Dato"), QStringLiteral("Mod_Calc"),
                                              QStringLiteral("Proc_Dato"), QStringLiteral("Rata_Plan")});

    // One transaction for all the employees: they are stored together or, on any exception, not at
    // all. The unit's own rows were written before it and aren't part of it.
    conn.BeginTrans();
    try {
        for (int m = o.firstMarca; m < o.firstMarca + o.employees; ++m) {
            const Value marca{int32_t(m)};
            const QString surname = QStringLiteral("ANGAJAT%1").arg(m);
            const QString name = QStringLiteral("ION");
            // One case of absence or movement at most for each employee.
            const int kind = Bucket(m, 10);
            // The ranges don't overlap, so the deductions from `worked` below never add up for one
            // person. Employee 11 gets 1, a certificate; employee 75 gets 5, annual leave;
            // employee 21 gets 11, hired in the month; employee 1 gets 91 and, like all from 13
            // up, has a plain month.
            const bool certificate = kind < 5, annualLeave = kind >= 5 && kind < 10, unpaid = kind == 10,
                       hired = kind == 11, leaving = kind == 12;
            // Other salts than the one above, so these traits fall on other numbers. Employee 1
            // gets 64, 67 and 70 for salts 1, 2 and 3: above the minimum wage, full-time and
            // without dependants.
            const bool minimum = Bucket(m, 1) < 10;
            const bool partTime = Bucket(m, 2) < 5;
            const int hoursADay = partTime ? 4 : 8;
            const int seniority = m % 35;
            const int dependants = Bucket(m, 3) < 30 ? 1 + m % 3 : 0;
            // Above the minimum the salary runs from 200 to 5075 over it, in steps of 125:
            // employee 1 gets the minimum plus 325.
            const double salary = minimum ? minimumWage : minimumWage + 200 + (m % 40) * 125;
            // Days stop at 28, so every month has them, and years run from 2000 to 2025, so
            // whoever isn't `hired` was there before the month began. Employee 1 comes out as 2
            // February 2001.
            const QDate hiredOn = hired ? QDate(2027, 1, 11) : QDate(2000 + m % 26, 1 + m % 12, 1 + m % 28);
            const QDate leftOn = leaving ? QDate(2027, 1, 20) : QDate();
            // Counted from the later of the month's first day and the hiring, up to the leaving
            // day included. An invalid leftOn has to be replaced by the month's end: it sorts
            // before any real date and would give no days.
            int worked = workingIn(working, std::max(first, hiredOn), leftOn.isValid() ? leftOn : last);
            int leaveDays = 0, unpaidDays = 0;
            if (annualLeave) {
                leaveDays = 1 + m % 5;
                worked -= leaveDays;
            }
            if (certificate) {
                const Certificate c = certificateOf(m);
                const int days = workingIn(working, c.from, c.to);
                // Calendar days within the month, both ends counted: a certificate from 28
                // December to 8 January gives 8 here, while its whole length, stored last in the
                // row, is 12.
                const int calendar = int(std::max(c.from, first).daysTo(c.to)) + 1;
                // At most five of the month's working days, and none when the certificate began
                // before the month. From 11 to 15 January, if all five are working days, the
                // employer has 5 and the remainder is 0; for one begun in December all its working
                // days go to the remainder.
                const int employer = c.employerPays ? std::min(days, c.from < first ? 0 : 5) : 0;
                const bool continued = c.from < first;
                // A continued certificate also names an initial one, numbered 200000 + m against
                // its own 100000 + m; otherwise both of those fields are empty text. The last four
                // values are calendar days, the employer's working days, the other working days
                // and the whole length.
                sick.add({unit, year, month, marca, Value(int16_t(c.index)), Value(QString::fromLatin1(c.code)),
                          Value(QStringLiteral("CCM")), Value(QString::number(100000 + m)),
                          Value(continued ? QStringLiteral("CCM") : QString()),
                          Value(continued ? QString::number(200000 + m) : QString()), date(c.from), date(c.to),
                          Money(calendar), Money(employer), Money(days - employer),
                          Money(int(c.from.daysTo(c.to)) + 1)});
                worked -= days;
            }
            if (unpaid) {
                // Even: three days of unpaid leave; odd: the contract suspended from the 18th.
                const bool leaveOnly = m % 2 == 0;
                const QDate from = leaveOnly ? QDate(2027, 1, 11) : QDate(2027, 1, 18);
                const QDate to = leaveOnly ? QDate(2027, 1, 13) : last;
                suspended.add({unit, year, month, marca, Value(int32_t(leaveOnly ? 2 : 7)), date(from), date(to)});
                unpaidDays = leaveOnly ? workingIn(working, from, to) : 0;
                worked -= workingIn(working, from, to);
            }
            // A certificate that covers the whole month brings this to 0; the floor keeps the days
            // and hours stored below from going negative.
            worked = std::max(worked, 0);
            person.add({unit, marca, Value(surname), Value(name), Value(int16_t(1 + m % 7)),
                        date(QDate(1960 + m % 45, 1 + m % 12, 1 + m % 28)), date(hiredOn), date(leftOn)});
            // In the order of the `corvalt` inserter's columns; add() takes values by index, so a
            // shifted one would land in another column. The hours follow the employee's own day,
            // so 20 days part-time give 80, while Ore_Normat stays 8.
            std::vector<Value> row = {unit,
                                      year,
                                      month,
                                      marca,
                                      Value(surname + QLatin1Char(' ') + name),
                                      Money(salary),
                                      Value(int16_t(hoursADay)),
                                      Value(int16_t(8)),
                                      Value(double(hoursADay * worked)),
                                      Value(int16_t(worked)),
                                      Value(int16_t(seniority)),
                                      Value(int16_t(dependants)),
                                      Value(int16_t(1)),
                                      Value(int32_t(1 + m % 2)),
                                      Value(int32_t(1)),
                                      Value(int16_t(unpaidDays))};
            row.insert(row.end(), hire.begin(), hire.end());
            corvalt.add(row);
            // At the minimum wage: the base salary alone.
            const double k = minimum ? 0 : 1;
            // Only the pay components are multiplied by `k`. Leave days, seniority and dependants
            // are kept at the minimum wage too, and the last two repeat what the pCorvalt row
            // holds.
            ext.add({unit, year, month, marca, Money(200 * k), Value(10.0 * k), Money(150 * k), Value(10.0 * k),
                     Value(5.0 * k), Money(300 * k), Value(double(m % 12) * k), Money(25 * k),
                     Value(int16_t(leaveDays)), Value(int16_t(1)), Value(int16_t(seniority)),
                     Value(int16_t(dependants))});
            // Each employee gets a row here and in pConcStat, whatever the case of absence. The
            // latter carries CoNrTransa 1, the same as the pExtensii row.
            bases.add({unit, year, month, marca});
            leave.add({unit, year, month, marca, Value(int16_t(1))});
            if (Bucket(m, 5) < 20) {
                // Both debts or neither: employee 13 gets 8 from salt 5 and has them. The first is
                // a sum of 150 with Mod_Calc 0, the second 10 in Proc_Dato with Mod_Calc 1 and no
                // sum.
                debt.add({unit, year, month, marca, Value(int16_t(1)), Value(int16_t(0)), Value(0.0), Money(150)});
                debt.add({unit, year, month, marca, Value(int16_t(2)), Value(int16_t(1)), Value(10.0), Money(0)});
            }
        }
        conn.CommitTrans();
    } catch (...) {
        // Rolled back before the error goes on, so that the connection isn't left inside an open
        // transaction.
        conn.RollbackTrans();
        throw;
    }
}

void makeMonth(stravon::DBConnection& conn, const UnitMonthOptions& o) {
    // Must come first: the setup and the loaders called below work on DBConn, and its destructor
    // gives back the caller's connection even when one of them throws.
    const Lent lent(conn);
    context();
    makeUnit(conn);
    // Refreshed before fillEmployees, whose RowInserters ask this catalogue which columns exist;
    // one it didn't know would be left out of the INSERT without an error.
    stravon::CatalogueSnapshot::Of(conn)->Refresh();
    if (!LoadUnitMonthConfiguration())
        throw corvalt::Error(5, QStringLiteral("OpenUnitMonth"), QStringLiteral("the unit's configuration"));
    fillEmployees(conn, o);
    // Last, so that the statistics are taken over the employees' rows and not over empty tables.
    AnalyzeTables(conn);
}

// A value as text, its type with it, so that two loads that give the same text gave
// the same value.
template <class T>
QString describe(const T& v);

// The matrix test comes first, as a matrix is written cell by cell. For the rest the type name
// keeps apart values that print alike, such as a number 1 and a text "1". It and describe() call
// each other, hence the declaration above.
QString describeValue(const Value& v) {
    if (auto m = shell::AsMatrix(v)) return QStringLiteral("M") + describe(*m);
    return QLatin1String(Value::typeName(v.type())) + QLatin1Char(':') + v.toInvariantString();
}

// The order of the branches matters: the last takes anything that can be iterated, and a QString
// can be, so it has to be caught earlier. A parameter of a new type must fit one of these branches
// or the code won't compile.
template <class T>
QString describe(const T& v) {
    if constexpr (std::is_same_v<T, Value>) {
        return describeValue(v);
    } else if constexpr (std::is_same_v<T, shell::ValueMatrix>) {
        QStringList cells;
        for (int r = 0; r < v.rows(); ++r)
            for (int c = 0; c < v.cols(); ++c) cells << describeValue(v(r, c));
        // The size is written before the cells, so a 2x3 matrix and a 3x2 one with the same cells
        // still differ.
        return QStringLiteral("%1x%2[").arg(v.rows()).arg(v.cols()) + cells.join(QLatin1Char(',')) + QLatin1Char(']');
    } else if constexpr (std::is_same_v<T, QString>) {
        return QLatin1Char('"') + v + QLatin1Char('"');
    } else if constexpr (std::is_same_v<T, corvalt::Currency>) {
        return describeValue(Value(v));
    } else if constexpr (std::is_arithmetic_v<T>) {
        return QString::number(v);
    } else {
        QStringList parts;
        for (const auto& e : v) parts << describe(e);
        return QLatin1Char('[') + parts.join(QLatin1Char(',')) + QLatin1Char(']');
    }
}

// Each value of the month's parameters, by name.
std::vector<std::pair<QString, QString>> described(const shell::MonthParams& p) {
    std::vector<std::pair<QString, QString>> out;
// The list of parameters calls one of these two macros for each entry, and both describe the
// member of `p` under its own name. A parameter added to that list is therefore compared by
// UnitMonthDrift with no change here.
#define CORVALT_DESCRIBE(name) out.emplace_back(QStringLiteral(#name), describe(p.name));
#define CORVALT_DESCRIBE_AS(member, name) out.emplace_back(QStringLiteral(#member), describe(p.member));
    CORVALT_MONTH_PARAMS(CORVALT_DESCRIBE, CORVALT_DESCRIBE_AS)
#undef CORVALT_DESCRIBE
#undef CORVALT_DESCRIBE_AS
    return out;
}

}  // namespace

namespace {

// The configuration loaded afresh from DBConn as the program's load gives it; `who`
// names the failure.
void loadAfresh(const char* who) {
    context();
    // Both calls come before the load, as in UnitMonthDrift; LoadUnitMonthConfiguration itself
    // clears nothing.
    shell::ResetUnitConfiguration();
    shell::ForgetLoadedConfiguration();
    if (!LoadUnitMonthConfiguration())
        throw corvalt::Error(5, QLatin1String(who), QStringLiteral("the unit's configuration"));
}

// `conn` made the program's connection, its configuration loaded.
std::shared_ptr<stravon::DBConnection> opened(std::shared_ptr<stravon::DBConnection> conn, const char* who) {
    // Set before loadAfresh, which reads through DBConn. It stays set if the load throws.
    DBConn = conn;
    loadAfresh(who);
    return conn;
}

}  // namespace

std::shared_ptr<stravon::DBConnection> OpenUnitMonth(const UnitMonthOptions& o) {
    // The template's name carries every option, "unit-month-10003-1" for the defaults, so months
    // of different make-up don't share one. An option added to UnitMonthOptions has to be added
    // here and to the computed month's name.
    const QString name = QStringLiteral("unit-month-%1-%2").arg(o.employees).arg(o.firstMarca);
    return opened(corvalt::fixture::CreateFromTemplate(
                      name, [o](stravon::DBConnection& c) { makeMonth(c, o); }, corvalt::fixture::SchemaTemplate()),
                  "OpenUnitMonth");
}

std::shared_ptr<stravon::DBConnection> OpenComputedUnitMonth(const UnitMonthOptions& o) {
    const QString name = QStringLiteral("unit-month-run-%1-%2").arg(o.employees).arg(o.firstMarca);
    const auto compute = [o](stravon::DBConnection& c) {
        makeMonth(c, o);
        // makeMonth gave DBConn back when it returned, so it is lent again for the load and the
        // run. `run` is declared after it and so is destroyed while DBConn is still `c`.
        const Lent lent(c);
        loadAfresh("OpenComputedUnitMonth");
        payrun::PayRun run;
        // Reaching the end isn't enough: a run that finished but recorded a failure is refused
        // too, so the benchmarks never read a month computed in part.
        if (run.Run() != payrun::RunEnd::Finished || !run.Failures().empty())
            throw corvalt::Error(5, QStringLiteral("OpenComputedUnitMonth"),
                                 QStringLiteral("the month's payroll run did not finish cleanly"));
    };
    return opened(corvalt::fixture::CreateFromTemplate(name, compute, corvalt::fixture::SchemaTemplate()),
                  "OpenComputedUnitMonth");
}

bool LoadUnitMonthConfiguration() {
    context();
    auto unit =
        DBConn->Execute(QStringLiteral("SELECT * FROM CfgCorvalt WHERE CodNod=%1 AND Curent>0").arg(kUnitMonthUnit));
    // No current row for the unit counts as a failed load, reported by false like the others;
    // callers decide whether to raise it.
    if (!unit || unit->Eof()) return false;
    // The loaders run in this order and stop at the first that fails, so after false the
    // configuration may be loaded in part.
    const bool ok = modInit::InitCfgUnit(unit) && modInit::InitCodeZeroRows() && modInit::InitConfig();
    unit->CloseRecordset();
    return ok;
}

QStringList UnitMonthDrift() {
    QStringList differ;
    for (const QString& marker : schema::RuleMarkers())
        if (!stravon::Dialect::ObjectExists(*DBConn, marker)) differ << QStringLiteral("marker ") + marker;
    // Taken as text before the reset, because the load below replaces the parameters in force and
    // nothing could be compared afterwards.
    const auto held = described(shell::MonthParams::Current());
    const QString heldContext = QStringLiteral("%1/%2/%3/%4").arg(CCod_Unit).arg(GCf_A_s).arg(GCf_L_s).arg(InArh);
    shell::ResetUnitConfiguration();
    shell::ForgetLoadedConfiguration();
    // A failed load is named and the comparison still goes on, so the list may then also hold the
    // parameters that were left unset.
    if (!LoadUnitMonthConfiguration()) differ << QStringLiteral("the load failed");
    const auto loaded = described(shell::MonthParams::Current());
    // Four values compared as one text: whichever of the unit, GCf_A_s, GCf_L_s or the archive
    // flag differs, a single entry is added.
    if (heldContext != QStringLiteral("%1/%2/%3/%4").arg(CCod_Unit).arg(GCf_A_s).arg(GCf_L_s).arg(InArh))
        differ << QStringLiteral("the month context");
    // Compared by position: both lists come from the same list of parameters, so equal indexes
    // hold the same name.
    for (size_t i = 0; i < held.size() && i < loaded.size(); ++i)
        if (held[i].second != loaded[i].second) differ << held[i].first;
    return differ;
}

}  // namespace corvalt::payrun::testing
