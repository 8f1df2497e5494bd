// A minimum-wage employee of a new unit in the last month of the untaxed amount and
// in the first month after its act's end: the unit is made through CreateUnit for
// that month, so it starts with the law the table gives it, and only the working days
// (from the unit's own calendar), the employee and his hours are typed.
#include <QApplication>

#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "payrun/PayRun.h"
#include "payrun/tests/NewUnitSupport.h"
#include "setup/UnitData.h"
#include "shell/modInit.h"
#include "shell/tests/ShellTestSupport.h"
#include "staff/ModSQLs.h"

namespace {

using corvalt::Value;

constexpr int kUnit = 1, kMarca = 1;

class NewUnitUntaxedTest : public HostTest {
protected:
    void TearDown() override {
        DBConn.reset();
        HostTest::TearDown();
    }
    static Value scalar(const QString& sql) {
        auto rs = DBConn->Execute(sql);
        return rs && !rs->Eof() ? rs->Fields()->Item(0)->Value() : Value();
    }
    static double number(const QString& sql) {
        const Value v = scalar(sql);
        return v.isNull() || v.isEmpty() ? 0.0 : v.toDouble();
    }
    // The unit made for the month, its employee at the minimum wage for the whole month.
    static void newUnit(int year, int month) {
        payruntest::MakeNewUnit(kUnit, year, month, QStringLiteral("Salar Minim SRL"));
        if (HasFatalFailure()) return;
        const QString where = QStringLiteral(" WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3").arg(kUnit).arg(year).arg(month);
        const int days = int(number(QStringLiteral("SELECT COUNT(*) FROM pCaLun") + where + QStringLiteral(" AND TipZ=1")));
        ASSERT_GT(days, 15);
        DBConn->Execute(QStringLiteral("UPDATE pCfgLuna SET ZiNorm=%1, NMZL=%1").arg(days) + where);
        DBConn->Execute(QStringLiteral("INSERT INTO pLocMunca (Cod_Unit, Anul, Luna, Cod_LocM, Den_LocM) VALUES (%1, %2, %3, "
                                       "1, 'Atelier')")
                            .arg(kUnit)
                            .arg(year)
                            .arg(month));
        DBConn->Execute(QStringLiteral("INSERT INTO pFunctii (Cod_Unit, Anul, Luna, Cod_Func, Den_Func) VALUES (%1, %2, %3, "
                                       "1, 'LACATUS')")
                            .arg(kUnit)
                            .arg(year)
                            .arg(month));
        auto unit = DBConn->Execute(QStringLiteral("SELECT * FROM CfgCorvalt WHERE CodNod=%1 AND Curent>0").arg(kUnit));
        ASSERT_TRUE(modInit::InitCfgUnit(unit) && modInit::InitCodeZeroRows() && modInit::InitConfig());
        DBConn->Execute(QStringLiteral("INSERT INTO pPerson (Cod_Unit, Marca, Nume, Prenume, DataUnit, DataNast) VALUES "
                                       "(%1, %2, 'POPA', 'ANA', %3, %4)")
                            .arg(kUnit)
                            .arg(kMarca)
                            .arg(stravon::Dialect::DateLiteral(*DBConn, corvalt::Date::fromYmd(2026, 1, 5)),
                                 stravon::Dialect::DateLiteral(*DBConn, corvalt::Date::fromYmd(1985, 3, 12))));
        ASSERT_TRUE(ModSQLs::InsCorvaltGol(int16_t(year), int16_t(month), kMarca, QStringLiteral("POPA ANA")));
        ASSERT_TRUE(ModSQLs::InsExtensiiGol(int16_t(year), int16_t(month), kMarca));
        ASSERT_TRUE(ModSQLs::InsBazeCASGol(int16_t(year), int16_t(month), kMarca));
        ASSERT_TRUE(ModSQLs::InsConcStatGol(int16_t(year), int16_t(month), kMarca));
        DBConn->Execute(QStringLiteral("UPDATE pCorvalt SET Cod_LocM=1, Cod_Func=1, Salar=4325, OreEfLuc=%1").arg(days * 8) +
                        where + QStringLiteral(" AND Marca=%1").arg(kMarca));
    }
};

// December 2026: the untaxed 200 lei (gross 4325 up to 4600): CAS 25 % of 4125 =
// 1031.25 -> 1031, CASS 412.5 -> 413, the deduction of no dependant 20 % of 4325 =
// 865, taxable 4325 - 200 - 1031 - 413 - 865 = 1816, tax 181.6 -> 182.
// January 2027: the act set the amount until 31.12.2026 and no later act is known:
// no untaxed part. CAS 1081.25 -> 1081, CASS 432.5 -> 433, deduction 865, taxable
// 4325 - 1081 - 433 - 865 = 1946, tax 194.6 -> 195.
TEST_F(NewUnitUntaxedTest, TheUntaxedAmountEndsWithItsAct) {
    const struct {
        int year, month;
        double untaxed, cas, cass, deduction, tax;
    } months[] = {{2026, 12, 200, 1031, 413, 865, 182}, {2027, 1, 0, 1081, 433, 865, 195}};
    for (const auto& m : months) {
        SCOPED_TRACE(std::to_string(m.year) + "-" + std::to_string(m.month));
        newUnit(m.year, m.month);
        if (HasFatalFailure()) return;
        payrun::PayRun run;
        run.Run();
        for (const payrun::RunFailure& f : run.Failures())
            ADD_FAILURE() << "the run failed at " << f.step.toStdString() << ": " << f.text.toStdString();
        const QString row = QStringLiteral(" FROM pCorvalt WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3 AND Marca=%4")
                                .arg(kUnit)
                                .arg(m.year)
                                .arg(m.month)
                                .arg(kMarca);
        EXPECT_DOUBLE_EQ(number(QStringLiteral("SELECT CuDeduceri") + row), 1);
        EXPECT_DOUBLE_EQ(number(QStringLiteral("SELECT SumaDedCAS") + row), m.untaxed);
        EXPECT_DOUBLE_EQ(number(QStringLiteral("SELECT CiCAS") + row), m.cas);
        EXPECT_DOUBLE_EQ(number(QStringLiteral("SELECT CiAsS") + row), m.cass);
        EXPECT_DOUBLE_EQ(number(QStringLiteral("SELECT DedPersBz") + row), m.deduction);
        EXPECT_DOUBLE_EQ(number(QStringLiteral("SELECT ImpozitLC") + row), m.tax);
        EXPECT_DOUBLE_EQ(number(QStringLiteral("SELECT CAS_ORD162022") + row), 0);
    }
}

}  // namespace
