/*
 * Builds a payroll month of a chosen size, deriving each employee's values from his number, so
 * that the same options write the same rows. FillBenchMonth writes the people, their month rows,
 * leave, certificates and debts, then netRows adds what the net pay reads and the tables are
 * analysed. ApplyBenchConfiguration is the other half: it sets process-wide globals and writes
 * nothing to the database. The two halves share numbers that must be kept equal by hand, such as
 * the 21 working days and the minimum wage of 3700.
 */
#include "payrun/testing/BenchMonth.h"

#include "payrun/testing/MonthRows.h"

#include <QString>
#include <QStringList>

#include <vector>

#include "data/Catalogue.h"
#include "data/DBConnection.h"
#include "data/DBStatement.h"
#include "platform/value/Value.h"
#include "schema/testing/Fixture.h"
#include "shell/Globals.h"

namespace corvalt::payrun::testing {

using corvalt::Value;

namespace {

namespace fixture = corvalt::fixture;

// What the net pay reads of the month: the birth dates (a spread of ages, some young
// enough for the supplementary deduction), the personal deductions of the main
// employments, and the two debt codes of the debts (1 union dues, 2 a loan).
void netRows(stravon::DBConnection& conn, const BenchMonthOptions& o) {
    const QString month = QStringLiteral("Cod_Unit=%1 AND Anul=%2 AND Luna=%3")
                              .arg(fixture::kUnit)
                              .arg(fixture::kYear)
                              .arg(fixture::kMonth);
    stravon::DBStatement born(conn.shared_from_this(),
                              QStringLiteral("UPDATE pPerson SET DataNast=? WHERE Cod_Unit=? AND Marca=?"));
    conn.BeginTrans();
    try {
        // The day stays within 1 to 28, so the date is valid in any month: employee 1000 is born
        // on 21 May 1960, and the years end at 1999. The year follows m % 40, as the salary in
        // FillBenchMonth does, so the youngest are also the best paid.
        for (int m = o.firstMarca; m < o.firstMarca + o.employees; ++m)
            born.Execute({Value(corvalt::Date::fromYmd(1960 + m % 40, 1 + m % 12, 1 + m % 28)),
                          Value(int32_t(fixture::kUnit)), Value(int32_t(m))});
        conn.CommitTrans();
    } catch (...) {
        conn.RollbackTrans();
        throw;
    }
    // The number goes into the last piece alone, after month has had its own three filled in, so
    // the two uses of %1 do not mix. There is no upper bound: the month's rows from firstMarca up
    // are all updated, those below it left alone.
    conn.Execute(QStringLiteral("UPDATE pCorvalt SET CuDeduceri=1 WHERE ") + month +
                 QStringLiteral(" AND Marca>=%1").arg(o.firstMarca));
    // Codes 1 and 2 are the ones the debts carry in Cod_Dato; only code 1 gets Se_Ded 1. arg fills
    // both places of %4, so the name of code 1 is 'Cod 1'.
    for (const auto& [code, seDed] : {std::pair<int, int>{1, 1}, std::pair<int, int>{2, 0}})
        conn.Execute(QStringLiteral("INSERT INTO pCodDat (Cod_Unit,Anul,Luna,Cod_Dato,Den_Dato,Se_Ded) VALUES "
                                    "(%1,%2,%3,%4,'Cod %4',%5)")
                         .arg(fixture::kUnit)
                         .arg(fixture::kYear)
                         .arg(fixture::kMonth)
                         .arg(code)
                         .arg(seDed));
}

// The net pay of the year: the current regime with the tax recomputed (one bracket
// of 10 %), the deductions of 2023 as percentages of the minimum wage, the
// supplementary deduction, and union dues deductible up to 1 %.
void netConfiguration() {
    GCf_ModImp = Value(int16_t(1));
    GCf_curecalculimpozit = Value(int16_t(1));
    // Also the lowest salary FillBenchMonth gives; raise one without the other and some salaries
    // fall below the minimum wage.
    GCf_SalMin = Value(corvalt::Currency::fromInt(3700));
    GCf_LimInfDeg = Value(2000.0);
    GCf_LimSupDeg = Value(6000.0);
    GCf_RotDed = Value(0.5);
    GCf_ImpRot = Value(int16_t(0));
    GCf_MajImpoLa1 = Value(int16_t(0));
    // One column is one bracket, and its rate of 10 stands in row 3. Both variables below take the
    // same table.
    ValueMatrix brackets(5, 1);
    const double bracket[5] = {0, 9999999999.0, 0, 10, 0};
    for (int r = 0; r < 5; ++r) brackets(r, 0) = Value(bracket[r]);
    GCf_Impo0 = GCf_Impo1 = brackets;
    ValueMatrix deductions(2, 5);
    const double percents[5] = {20, 25, 30, 35, 45};
    // Column c pairs the number c in row 0 with its percentage in row 1: column 2 holds 2 and 30,
    // column 4 holds 4 and 45.
    for (int c = 0; c < 5; ++c) {
        deductions(0, c) = Value(int16_t(c));
        deductions(1, c) = Value(corvalt::Currency::fromDouble(percents[c]));
    }
    GCf_Deduceri = deductions;
    GCf_PrDedSupli = corvalt::Currency::fromInt(15);
    GCf_SumaDedSupli = corvalt::Currency::fromInt(100);
    GCf_VarstaDedSupli = corvalt::Currency::fromInt(26);
    GCf_AlteDedLa = Value(int16_t(0));
    GCf_Pr_DedSindi = Value(1.0);
    GCf_Pr_DedAsPro = Value(1.0);
    // Every increment taxed and counted for the deduction.
    for (int i = 0; i < 30; ++i) GCf_Sp(17, i) = GCf_Sp(20, i) = Value(QStringLiteral("1"));
}

}  // namespace

void FillBenchMonth(stravon::DBConnection& conn, const BenchMonthOptions& o) {
    stravon::CatalogueSnapshot::Of(conn)->Refresh();
    const Value unit(int32_t(fixture::kUnit)), year(int16_t(fixture::kYear)), month(int16_t(fixture::kMonth));
    // The values given to add in the loop below are matched to these columns by position, so a
    // column added or moved here needs the same change there.
    RowInserter person(conn, QStringLiteral("pPerson"), {QStringLiteral("Cod_Unit"), QStringLiteral("Marca"),
                                                      QStringLiteral("NumePren"), QStringLiteral("CodBanca")});
    const QStringList corvaltColumns = {
        QStringLiteral("Cod_Unit"), QStringLiteral("Anul"),      QStringLiteral("Luna"),
        QStringLiteral("Marca"),    QStringLiteral("NumePren"),  QStringLiteral("Salar"),
        QStringLiteral("Ore_Zi"),   QStringLiteral("Ore_Normat"), QStringLiteral("OreEfLuc"),
        QStringLiteral("ZileEfLuc"), QStringLiteral("A_Vec"),    QStringLiteral("NrPrsIntr"),
        QStringLiteral("CuTichMasa")};
    RowInserter corvalt(conn, QStringLiteral("pCorvalt"), corvaltColumns);
    const QStringList extColumns = {QStringLiteral("Cod_Unit"), QStringLiteral("Anul"),    QStringLiteral("Luna"),
                                    QStringLiteral("Marca"),    QStringLiteral("SalBz0"),  QStringLiteral("Pr_SalBz1"),
                                    QStringLiteral("SalBz2"),   QStringLiteral("Pr_Sp0"),  QStringLiteral("Pr_Sp1"),
                                    QStringLiteral("Sum_Sp3"),  QStringLiteral("Ore_Sp4"), QStringLiteral("SFL_Sp4"),
                                    QStringLiteral("zConc"),    QStringLiteral("MedZCo1"), QStringLiteral("CoNrTransa"),
                                    QStringLiteral("A_Vec"),    QStringLiteral("NrPrsIntr")};
    RowInserter ext(conn, QStringLiteral("pExtensii"), extColumns);
    RowInserter leave(conn, QStringLiteral("pConcStat"),
                   {QStringLiteral("Cod_Unit"), QStringLiteral("Anul"), QStringLiteral("Luna"), QStringLiteral("Marca"),
                    QStringLiteral("CoNrTransa")});
    RowInserter sick(conn, QStringLiteral("pFoiBoala"),
                  {QStringLiteral("Cod_Unit"), QStringLiteral("Anul"), QStringLiteral("Luna"), QStringLiteral("Marca"),
                   QStringLiteral("CodBoala"), QStringLiteral("CodIAS"), QStringLiteral("Se_CCM"),
                   QStringLiteral("Nr_CCM"), QStringLiteral("zBCal"), QStringLiteral("zBu"), QStringLiteral("zBa"),
                   QStringLiteral("PrClcFB"), QStringLiteral("ZBCalTotale")});
    RowInserter debt(conn, QStringLiteral("pDatorii"),
                  {QStringLiteral("Cod_Unit"), QStringLiteral("Anul"), QStringLiteral("Luna"), QStringLiteral("Marca"),
                   QStringLiteral("Cod_Dato"), QStringLiteral("Mod_Calc"), QStringLiteral("Proc_Dato"),
                   QStringLiteral("Rata_Plan")});

    // The rows of all the employees stand or fall together: an exception in the loop rolls them
    // back and goes on to the caller.
    conn.BeginTrans();
    try {
        for (int m = o.firstMarca; m < o.firstMarca + o.employees; ++m) {
            const Value marca{int32_t(m)};
            const QString name = QStringLiteral("Angajat %1").arg(m);
            // The thresholds compared with Bucket are the percentages of employees that have a
            // trait. Each trait passes its own second argument, 1 to 5, so that a new trait should
            // take a number not yet used.
            const bool partTime = Bucket(m, 1) < 5;
            const int oreZi = partTime ? 4 : 8;
            const int seniority = m % 35;
            const int dependants = Bucket(m, 2) < 30 ? 1 + m % 3 : 0;
            // From 3700 to 8575 in steps of 125: employee 1000 gets 3700, employee 1039 gets 3700
            // + 39 * 125 = 8575. Part-time work does not lower it.
            const double salar = 3700 + (m % 40) * 125;
            // One to ten days, so at least 11 of the 21 days remain worked.
            const int leaveDays = Bucket(m, 3) < 15 ? 1 + m % 10 : 0;
            person.add({unit, marca, Value(name), Value(int16_t(1 + m % 7))});
            // Hours worked follow from the days left: with 4 days of leave, 8 * 17 = 136 hours, or
            // 68 at 4 hours a day. The norm stays 8 for part-time employees too. The 21 is the
            // GCf_ZiNorm of ApplyBenchConfiguration.
            corvalt.add({unit, year, month, marca, Value(name), Money(salar), Value(int16_t(oreZi)), Value(int16_t(8)),
                         Value(double(oreZi * (21 - leaveDays))), Value(int16_t(21 - leaveDays)),
                         Value(int16_t(seniority)), Value(int16_t(dependants)), Value(int16_t(1))});
            // Leave days, seniority and dependants repeat what the other rows of this employee say
            // and must agree with them. Increment 2 has no amount here, since it comes from the
            // seniority tranche. Increment 4 varies from 0 to 11 hours at 25 each: employee 1000
            // has 4 hours, so 100.
            ext.add({unit, year, month, marca, Money(200), Value(10.0), Money(150), Value(10.0), Value(5.0),
                     Money(300), Value(double(m % 12)), Money(25), Value(int16_t(leaveDays)), Money(0),
                     Value(int16_t(1)), Value(int16_t(seniority)), Value(int16_t(dependants))});
            leave.add({unit, year, month, marca, Value(int16_t(1))});
            // The 5 days in zBCal are the 3 of zBu and the 2 of zBa, and equal the total, as this
            // is his only certificate. The employee's number serves as the certificate's, so no
            // two share one.
            if (Bucket(m, 4) < 10)
                sick.add({unit, year, month, marca, Value(int16_t(0)), Value(QStringLiteral("01")),
                          Value(QStringLiteral("CCM")), Value(QString::number(m)), Money(5), Money(3), Money(2),
                          Value(75.0), Money(5)});
            // The first debt is a fixed 150 with no percentage, the second 10 percent with no
            // fixed amount; Mod_Calc tells them apart.
            if (Bucket(m, 5) < 20) {
                debt.add({unit, year, month, marca, Value(int16_t(1)), Value(int16_t(0)), Value(0.0), Money(150)});
                debt.add({unit, year, month, marca, Value(int16_t(2)), Value(int16_t(1)), Value(10.0), Money(0)});
            }
        }
        // The fixture's own employees of the month work the same 8-hour norm.
        conn.Execute(QStringLiteral("UPDATE pCorvalt SET Ore_Zi=8, Ore_Normat=8 WHERE Cod_Unit=%1 AND Anul=%2 AND "
                                    "Luna=%3 AND Marca<%4")
                         .arg(fixture::kUnit)
                         .arg(fixture::kYear)
                         .arg(fixture::kMonth)
                         .arg(o.firstMarca));
        conn.CommitTrans();
    } catch (...) {
        conn.RollbackTrans();
        throw;
    }
    // Runs after the loop, because it updates the pPerson and pCorvalt rows added there; earlier,
    // its updates would find none of the new employees.
    netRows(conn, o);
    // The statistics an office database keeps of its tables.
    AnalyzeTables(conn);
}

// The globals keep these values afterwards: nothing here saves or restores the earlier ones.
void ApplyBenchConfiguration() {
    CCod_Unit = fixture::kUnit;
    GCf_A_s = fixture::kYear;
    GCf_L_s = fixture::kMonth;
    InArh = false;
    GCf_InRon = 1;
    GCf_ZiNorm = 21;
    GCf_NMZL = 21.0f;
    GCf_ZiNormAnt = Value(int16_t(20));
    GCf_Vacant = Value(int32_t(900000));
    GCf_ModCReal = Value(int16_t(0));
    // Base-salary components: 0 and 2 fixed sums, 1 a percentage that joins the base.
    ValueMatrix sbz(7, 30);
    // Each cell gets a number first, so the components not switched on below read as 0.0.
    for (int i = 0; i < 30; ++i)
        for (int r = 0; r < 7; ++r) sbz(r, i) = Value(0.0);
    for (int i : {0, 1, 2}) sbz(0, i) = Value(1.0);
    sbz(3, 1) = Value(1.0);  // a percentage
    sbz(4, 1) = Value(1.0);  // joins the base of the following ones
    GCf_SBz = sbz;
    // Increments: 0 and 1 percentages, 2 by seniority tranche, 3 a fixed sum, 4 by the hour.
    ValueMatrix sp(22, 30);
    for (int i = 0; i < 30; ++i)
        for (int r = 0; r < 22; ++r) sp(r, i) = Value(0.0);
    // Row 0 switches an increment on; the other 25 stay off.
    for (int i : {0, 1, 2, 3, 4}) sp(0, i) = Value(1.0);
    sp(1, 0) = sp(1, 1) = sp(1, 2) = Value(1.0);  // permanent
    sp(6, 0) = sp(6, 1) = sp(6, 2) = Value(1.0);  // percentages
    sp(7, 2) = Value(1.0);                        // by tranche
    sp(4, 4) = Value(1.0);                        // by the hour
    sp(8, 4) = Value(1.0);                        // a sum per hour
    GCf_Sp = sp;
    // Clears all the tranche tables before the one of increment 2 is set; done after it, this
    // would wipe that table.
    for (auto& t : GCf_TranseS) t = Value(int16_t(0));
    ValueMatrix seniority(3, 4);
    // Each line is a band: from, to, percentage. The loop turns it on its side, band c becoming
    // column c. Employee 1000 has a seniority of 1000 % 35 = 20 and falls in the last band, 15
    // percent. The bands leave no gap over the 0 to 34 years FillBenchMonth gives.
    const double bands[4][3] = {{0, 2, 0}, {3, 9, 5}, {10, 19, 10}, {20, 99, 15}};
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 3; ++r) seniority(r, c) = Value(bands[c][r]);
    GCf_TranseS[2] = MatrixValue(seniority);
    GCf_SBzRot = GCf_SumRotSBz = GCf_ModRotSBz = Value(int16_t(0));
    GCf_ModKSpor = GCf_ModRotSpor = GCf_BzInvo = GCf_VRSp = Value(int16_t(0));
    GCf_CuTicMasa = 1;
    GCf_RotTicMasa = 0;
    GCf_LimTicMasa = 0;
    GCf_NrTicMasa = 0;
    // The legal switches of the year, as the unit's configuration has them.
    GCf_2023 = 1;
    GCf_CuOreSupli = GCf_CuOreNoapte = Value(int16_t(1));
    GCf_CuPremProc = Value(int16_t(1));
    GCf_CuVechSpor = GCf_NrTConc = Value(int16_t(0));
    // Must follow the assignment of GCf_Sp: it sets rows 17 and 20 of that matrix, which the
    // assignment would put back to zero.
    netConfiguration();
}

}  // namespace corvalt::payrun::testing
