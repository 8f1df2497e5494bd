// Every kind of sick-leave certificate a new unit pays by the law it starts with: a
// unit created for December 2026, one employee, and for each kind one certificate of
// the same daily base typed in the certificate window (its days from F6, its amounts
// from the window's own computation, stored by F9), then the employee's month
// computed by the payroll run. Each row: the percentage, who pays which days and
// amounts, and whether the indemnity is in the pension (CAS) base, the health (CASS)
// base and the taxable income.
//
// The law of December 2026, as the new unit's defaults carry it (shared legal values):
// - percentage of the daily base: ordinary illness (01) by the episode's length, 55 %
//   up to 7 days, 65 % for 8 to 14, 75 % from 15 (Law 141/2025); cardiovascular (13)
//   75 %; emergencies, tuberculosis, neoplasia, infectious diseases of group A (06,
//   12, 14, 05) 100 %; quarantine (07) 75 %; maternity (08) and the care of a sick
//   child (09) 85 %; maternal risk (15) 75 %; reduced working time and temporary
//   transfer (10, 11) 25 % (OUG 158/2005); accidents at work, on the way to or from
//   work and occupational diseases (03, 02, 04) 80 %, their emergencies 100 % (Law
//   346/2002);
// - who pays: an illness of 01, 05, 06, 12, 13, 14 the employer its first five working
//   days, the fund the rest; 07, 08, 09, 10, 11, 15 the fund the whole (OUG 158/2005
//   art. 12); an accident or occupational disease the employer its first three days,
//   the work-accident insurance from the fourth (Law 346/2002);
// - the first day of a certificate of temporary incapacity (01, 05, 06, 12, 13, 14)
//   granted from 1 February 2026 is not paid (OUG 91/2025): the employer then pays
//   days 2 to 6. Every other kind keeps its first day: the accidents and occupational
//   diseases (Law 346/2002), quarantine, maternity, child care, reduced working time,
//   transfer to other work, maternal risk, the care of an oncology patient;
// - CAS on every indemnity of OUG 158/2005 (Law 227/2015 art. 139 (1) lit. o); the
//   indemnities of Law 346/2002 are not among them (their period counts for the
//   pension as an assimilated one, without contribution);
// - CASS only on 01, 07 and 10 (OUG 34/2024);
// - no income tax on 08, 09, 15 and 17 (Law 227/2015 art. 62 lit. c); the CAS on such
//   an indemnity belongs to it and does not lower the salary's taxable income either.
//
// The fixture: December 2026 has 21 working days (1 December and 25 December are
// public holidays); every certificate starts on Monday 7 December and is granted that
// day by the family doctor; the bases of the certificate are 10000 lei over 21 days,
// a daily base of 10000 / 21 = 476.190476 -> 476.19 (0.01 from February 2011). The
// employee's salary is 12600 for 21 days of 8 hours, 600 lei a day; he works the
// working days the certificate leaves him (W days ill: (21 - W) x 600 lei). His gross
// is above the minimum wage and his base salary is not the minimum wage (no untaxed
// part); he has no personal deduction (a new hire's "Cu deduceri" is not ticked). An
// amount is the daily amount times the days, half up to a whole leu; a contribution
// is its rate of its base, half up to a whole leu: CAS 25 %, CASS 10 %, tax 10 % of
// the taxable income (gross - CAS - CASS - what the tax leaves out).

#include <cmath>
#include <optional>

#include "data/Catalogue.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "payrun/PayRun.h"
#include "payrun/tests/CertificateClerk.h"
#include "payrun/tests/NewUnitSupport.h"
#include "schema/PublicHolidays.h"
#include "setup/UnitData.h"
#include "shell/modApp.h"
#include "shell/modInit.h"
#include "shell/tests/ShellTestSupport.h"
#include "staff/ModSQLs.h"

namespace corvalt::payrun {

namespace ModSQLs = staff::ModSQLs;

namespace sickkinds {

using corvalt::Value;

constexpr int kUnit = 1, kYear = 2026, kMonth = 12, kMarca = 1;

// One kind of certificate and what the law pays for it.
struct Kind {
    const char* name;
    int16_t type;       // the certificate's type (CodBoala)
    const char* code;   // the indemnity code the type gives
    bool opinion;       // the labour inspectorate's opinion ticked (accidents)
    int lastDay;        // of December; the first is Monday 7
    int workingDays;    // W of the certificate
    int percent;
    int zbu, zba;       // paid working days: the employer's, the fund's
    int unpaid, unpaidUnit, unpaidFund;  // the unpaid first day, and on whose side it lies
    double lbu, lba;    // the amounts
    bool cas, cass, taxFree;
    double cicas, ciass, venitBC, impozit;
    // The kind's row in "Parametri generali" ("col=value, ..."), typed by the clerk
    // where the law the unit starts with does not give it.
    const char* typed = nullptr;
};

// The daily amounts: 476.19 x 55 % = 261.9045, x 65 % = 309.5235, x 75 % = 357.1425,
// x 80 % = 380.952, x 85 % = 404.7615, x 100 % = 476.19, x 25 % = 119.0475.
// Salary of W = 10: 11 x 600 = 6600, its CAS 1650, its CASS 660.
// clang-format off
const Kind kKinds[] = {
    // 5 calendar days (7-11), W = 5, 55 %. Day 1 unpaid on the employer's side (W <= 5),
    // the employer days 2 to 5: 4 x 261.9045 = 1047.618 -> 1048. Salary 16 x 600 = 9600;
    // gross 10648: CAS 2662, CASS 1064.8 -> 1065, taxable 10648 - 2662 - 1065 = 6921,
    // tax 692.1 -> 692.
    {"ordinary illness of 5 days", 0, "01", false, 11, 5, 55, 4, 0, 1, 1, 0, 1048, 0, true, true, false,
     2662, 1065, 6921, 692},
    // 12 days (7-18), W = 10, 65 %. Day 1 unpaid (the fund's side, W > 5), the employer
    // days 2 to 6 (8, 9, 10, 11, 14 December), the fund 15 to 18: 5 x 309.5235 =
    // 1547.6175 -> 1548, 4 x 309.5235 = 1238.094 -> 1238. Gross 6600 + 2786 = 9386: CAS
    // 2346.5 -> 2347, CASS 938.6 -> 939, taxable 9386 - 2347 - 939 = 6100, tax 610.
    {"ordinary illness of 12 days", 0, "01", false, 18, 10, 65, 5, 4, 1, 0, 1, 1548, 1238, true, true, false,
     2347, 939, 6100, 610},
    // 15 days (7-21), W = 11, 75 %: 5 x 357.1425 = 1785.7125 -> 1786 by each side.
    // Salary 10 x 600 = 6000; gross 9572: CAS 2393, CASS 957.2 -> 957, taxable 6222,
    // tax 622.2 -> 622.
    {"ordinary illness of 15 days", 0, "01", false, 21, 11, 75, 5, 5, 1, 0, 1, 1786, 1786, true, true, false,
     2393, 957, 6222, 622},
    // 75 % whatever the length: 1786 and 4 x 357.1425 = 1428.57 -> 1429. Gross 9815: CAS
    // 2453.75 -> 2454, CASS on the salary 660, taxable 9815 - 2454 - 660 = 6701, tax 670.
    {"cardiovascular disease", 13, "13", false, 18, 10, 75, 5, 4, 1, 0, 1, 1786, 1429, true, false, false,
     2454, 660, 6701, 670},
    // 100 %: 5 x 476.19 = 2380.95 -> 2381, 4 x 476.19 = 1904.76 -> 1905. Gross 10886: CAS
    // 2721.5 -> 2722, CASS 660, taxable 10886 - 2722 - 660 = 7504, tax 750.4 -> 750.
    {"medical-surgical emergency", 4, "06", false, 18, 10, 100, 5, 4, 1, 0, 1, 2381, 1905, true, false, false,
     2722, 660, 7504, 750},
    {"tuberculosis", 12, "12", false, 18, 10, 100, 5, 4, 1, 0, 1, 2381, 1905, true, false, false,
     2722, 660, 7504, 750},
    {"neoplasia, AIDS", 14, "14", false, 18, 10, 100, 5, 4, 1, 0, 1, 2381, 1905, true, false, false,
     2722, 660, 7504, 750},
    {"infectious disease of group A", 9, "05", false, 18, 10, 100, 5, 4, 1, 0, 1, 2381, 1905, true, false, false,
     2722, 660, 7504, 750},
    // The fund alone, no unpaid day (no incapacity): 10 x 357.1425 = 3571.425 -> 3571.
    // Gross 10171: CAS 2542.75 -> 2543, CASS 1017.1 -> 1017, taxable 10171 - 2543 - 1017
    // = 6611, tax 661.1 -> 661.
    {"quarantine", 5, "07", false, 18, 10, 75, 0, 10, 0, 0, 0, 0, 3571, true, true, false, 2543, 1017, 6611, 661},
    // No unpaid day: 10 x 119.0475 = 1190.475 -> 1190. Gross 7790: CAS 1947.5 -> 1948;
    // CASS 779 on code 10 (taxable 7790 - 1948 - 779 = 5063, tax 506.3 -> 506), 660 on
    // code 11 (taxable 5182, tax 518.2 -> 518).
    {"reduced working time", 17, "10", false, 18, 10, 25, 0, 10, 0, 0, 0, 0, 1190, true, true, false,
     1948, 779, 5063, 506},
    {"temporary transfer to other work", 18, "11", false, 18, 10, 25, 0, 10, 0, 0, 0, 0, 1190, true, false, false,
     1948, 660, 5182, 518},
    // Untaxed: the taxable income is the salary's, 6600 - 1650 - 660 = 4290, tax 429.
    // No unpaid day: 10 x 404.7615 = 4047.615 -> 4048; CAS 25 % of 10648 = 2662.
    {"care of a sick child", 2, "09", false, 18, 10, 85, 0, 10, 0, 0, 0, 0, 4048, true, false, true,
     2662, 660, 4290, 429},
    // No unpaid day: 10 x 404.7615 = 4047.615 -> 4048; CAS 25 % of 10648 = 2662.
    {"maternity", 3, "08", false, 18, 10, 85, 0, 10, 0, 0, 0, 0, 4048, true, false, true,
     2662, 660, 4290, 429},
    // 10 x 357.1425 = 3571.425 -> 3571; CAS 25 % of 10171 = 2542.75 -> 2543.
    {"maternal risk", 10, "15", false, 18, 10, 75, 0, 10, 0, 0, 0, 0, 3571, true, false, true,
     2543, 660, 4290, 429},
    // With the opinion, no unpaid day; the employer days 1 to 3 (7, 8, 9 December), the
    // insurance 10 to 18: 3 x 380.952 = 1142.856 -> 1143, 7 x 380.952 = 2666.664 -> 2667.
    // Neither CAS nor CASS on them: gross 10410, CAS 1650, CASS 660, taxable 8100, tax 810.
    {"accident at work", 6, "03", true, 18, 10, 80, 3, 7, 0, 0, 0, 1143, 2667, false, false, false,
     1650, 660, 8100, 810},
    {"accident on the way to work", 7, "02", true, 18, 10, 80, 3, 7, 0, 0, 0, 1143, 2667, false, false, false,
     1650, 660, 8100, 810},
    {"occupational disease", 8, "04", true, 18, 10, 80, 3, 7, 0, 0, 0, 1143, 2667, false, false, false,
     1650, 660, 8100, 810},
    // Their emergencies, 100 %: 3 x 476.19 = 1428.57 -> 1429, 7 x 476.19 = 3333.33 ->
    // 3333. Gross 11362: taxable 11362 - 1650 - 660 = 9052, tax 905.2 -> 905.
    {"emergency of an accident at work", 11, "03", true, 18, 10, 100, 3, 7, 0, 0, 0, 1429, 3333, false, false,
     false, 1650, 660, 9052, 905},
    {"emergency of an accident on the way to work", 15, "02", true, 18, 10, 100, 3, 7, 0, 0, 0, 1429, 3333, false,
     false, false, 1650, 660, 9052, 905},
    {"emergency of an occupational disease", 16, "04", true, 18, 10, 100, 3, 7, 0, 0, 0, 1429, 3333, false, false,
     false, 1650, 660, 9052, 905},
    // The care of an oncology patient: the unit starts with its exemption from tax, not
    // with its percentage and payers, which the clerk types (85 %, the fund). No unpaid
    // day; 10 x 404.7615 -> 4048 as maternity, and the same bases and tax.
    {"care of an oncology patient", 23, "17", false, 18, 10, 85, 0, 10, 0, 0, 0, 0, 4048, true, false, true,
     2662, 660, 4290, 429, "PrFB_CodIAS17=85, CuFB_CodIAS17A=1"},
};
// clang-format on

class SickKindsTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        payruntest::MakeNewUnit(kUnit, kYear, kMonth, QStringLiteral("Toate Felurile SRL"));
        if (HasFatalFailure()) return;
        // What the clerk types: the month's working days (no law gives them), a work
        // place and a function.
        exec(QStringLiteral("UPDATE pCfgLuna SET ZiNorm=21, NMZL=21") + month());
        exec(QStringLiteral("INSERT INTO pLocMunca (Cod_Unit, Anul, Luna, Cod_LocM, Den_LocM) VALUES (") + key() +
             QStringLiteral("1, 'Atelier')"));
        exec(QStringLiteral("INSERT INTO pFunctii (Cod_Unit, Anul, Luna, Cod_Func, Den_Func) VALUES (") + key() +
             QStringLiteral("1, 'LACATUS')"));
        // The new unit's first month has its calendar: 21 working days (31 less 8 days
        // of weekend, 1 and 25 December).
        ASSERT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM pCaLun") + month() + QStringLiteral(" AND TipZ=1"))
                      .toInt32(),
                  21);
        ASSERT_TRUE(loadConfiguration());
        // The employee, as the personal and the salary windows add him.
        // Born in 1985 (the personal window takes the date from the personal code): no
        // supplementary deduction for age, nor any personal deduction at his gross.
        exec(QStringLiteral("INSERT INTO pPerson (Cod_Unit, Marca, Nume, Prenume, DataUnit, DataNast) VALUES (%1, %2, "
                            "'POPA', 'ANA', %3, %4)")
                 .arg(kUnit)
                 .arg(kMarca)
                 .arg(stravon::Dialect::DateLiteral(*DBConn, corvalt::Date::fromYmd(2026, 1, 5)),
                      stravon::Dialect::DateLiteral(*DBConn, corvalt::Date::fromYmd(1985, 3, 12))));
        ASSERT_TRUE(ModSQLs::InsCorvaltGol(kYear, kMonth, kMarca, QStringLiteral("POPA ANA")));
        ASSERT_TRUE(ModSQLs::InsExtensiiGol(kYear, kMonth, kMarca));
        ASSERT_TRUE(ModSQLs::InsBazeCASGol(kYear, kMonth, kMarca));
        ASSERT_TRUE(ModSQLs::InsConcStatGol(kYear, kMonth, kMarca));
        exec(QStringLiteral("UPDATE pCorvalt SET Cod_LocM=1, Cod_Func=1, Salar=12600") + employee());
    }
    void TearDown() override {
        clerk.reset();
        DBConn.reset();
        HostTest::TearDown();
    }

    static QString month() {
        return QStringLiteral(" WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3").arg(kUnit).arg(kYear).arg(kMonth);
    }
    static QString employee() { return month() + QStringLiteral(" AND Marca=%1").arg(kMarca); }
    static QString key() { return QStringLiteral("%1, %2, %3, ").arg(kUnit).arg(kYear).arg(kMonth); }
    static void exec(const QString& sql) { DBConn->Execute(sql); }
    static Value scalar(const QString& sql) {
        auto rs = DBConn->Execute(sql);
        return rs && !rs->Eof() ? rs->Fields()->Item(0)->Value() : Value();
    }
    static double number(const QString& sql) {
        const Value v = scalar(sql);
        return v.isNull() || v.isEmpty() ? 0.0 : v.toDouble();
    }
    // A column of the employee's month, in the table of the two that has it.
    static double monthly(const char* column) {
        const QString c = QLatin1String(column);
        const bool row = stravon::CatalogueSnapshot::Of(*DBConn)->ColumnExists(QStringLiteral("pCorvalt"), c);
        return number(QStringLiteral("SELECT %1 FROM %2").arg(c, row ? QStringLiteral("pCorvalt")
                                                                    : QStringLiteral("pExtensii")) +
                      employee());
    }
    static double certificate(const char* column) {
        return number(QStringLiteral("SELECT %1 FROM pFoiBoala").arg(QLatin1String(column)) + employee());
    }
    // The unit's configuration as the program loads it when the month opens.
    static bool loadConfiguration() {
        auto unit =
            DBConn->Execute(QStringLiteral("SELECT * FROM CfgCorvalt WHERE CodNod=%1 AND Curent>0").arg(kUnit));
        return modInit::InitCfgUnit(unit) && modInit::InitCodeZeroRows() && modInit::InitConfig();
    }

    // The kind's certificate typed in the window, its days by F6, stored by F9; the
    // employee works the other working days; the month computed by the run.
    void payMonth(const Kind& k, int serial) {
        exec(QStringLiteral("DELETE FROM pFoiBoala") + month());
        if (k.typed) {
            exec(QStringLiteral("UPDATE pCfgFB SET ") + QLatin1String(k.typed) + month());
            ASSERT_TRUE(loadConfiguration());
        }
        exec(QStringLiteral("UPDATE pCorvalt SET OreEfLuc=%1").arg((21 - k.workingDays) * 8) + employee());
        clerk->type({kMarca, k.type, k.code, k.opinion, serial, QStringLiteral("10000"), QDate(kYear, kMonth, 7),
                    QDate(kYear, kMonth, k.lastDay)});
        if (HasFatalFailure()) return;
        ASSERT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM pFoiBoala") + employee()), 1);
        payrun::PayRun run;
        run.Run();
        for (const payrun::RunFailure& f : run.Failures())
            ADD_FAILURE() << "the run failed at " << f.step.toStdString() << ": " << f.text.toStdString();
        if (k.typed) {
            // The next kind finds the row as the unit started.
            QStringList cleared;
            for (const QString& a : QString::fromLatin1(k.typed).split(QLatin1Char(',')))
                cleared << a.section(QLatin1Char('='), 0, 0).trimmed() + QStringLiteral("=NULL");
            exec(QStringLiteral("UPDATE pCfgFB SET ") + cleared.join(QLatin1Char(',')) + month());
            ASSERT_TRUE(loadConfiguration());
        }
    }

    // The certificate as saved, and the employee's month.
    void checkPay(const Kind& k) {
        const std::pair<const char*, double> saved[] = {
            {"PrClcFB", k.percent},      {"BazaZil", 476.19},         {"ZBCal", k.lastDay - 7 + 1},
            {"zBu", k.zbu},              {"zBa", k.zba},              {"zBLNp", k.unpaid},
            {"zBLNp_unit", k.unpaidUnit}, {"zBLNp_ass", k.unpaidFund}, {"LBu", k.lbu},
            {"LBa", k.lba}};
        for (const auto& [name, value] : saved) EXPECT_DOUBLE_EQ(certificate(name), value) << name;
        const double indemnity = k.lbu + k.lba;
        const double salary = (21 - k.workingDays) * 600.0;
        const std::pair<const char*, double> fields[] = {
            {"ZB_Uni", k.zbu},
            {"LB_Uni", k.lbu},
            {"ZB_CAS", k.zba},
            {"LB_CAS", k.lba},
            {"CastigBrut", salary + indemnity},
            // The indemnity's part of the pension base and of the health base.
            {"Bc_CiCASFB", k.cas ? indemnity : 0},
            {"LB_BCCiAsS", k.cass ? indemnity : 0},
            {"CiCAS", k.cicas},
            {"CiAsS", k.ciass},
        };
        for (const auto& [name, value] : fields) EXPECT_DOUBLE_EQ(monthly(name), value) << name;
    }
    // What the tax leaves out (an untaxed indemnity less its own CAS) and the tax.
    void checkTax(const Kind& k) {
        const double indemnity = k.lbu + k.lba;
        const double ownCas = k.cas ? std::floor(indemnity * 0.25 + 0.5) : 0;
        EXPECT_EQ(monthly("SumeScutImp"), k.taxFree ? indemnity - ownCas : 0);
        EXPECT_EQ(monthly("VenitBC"), k.venitBC);
        EXPECT_EQ(monthly("Impozit"), k.impozit);
    }

    std::optional<payruntest::CertificateClerk> clerk{std::in_place, host};
};

TEST_F(SickKindsTest, EachKindIsPaidAndBasedAsTheLawSays) {
    int serial = 100;
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.name);
        payMonth(k, ++serial);
        if (HasFatalFailure()) return;
        checkPay(k);
        checkTax(k);
    }
}

}  // namespace sickkinds

}  // namespace corvalt::payrun
