// The pay results from a recordset shaped like the payroll run's (the employee's
// extension and month rows joined): the golden statements of the dump, the
// negotiated salary, the tax-mode groups, the recordset left as it was, a Null
// field that stores nothing of that employee, inside and outside a transaction.
#include "data/DBConnection.h"
#include "staff/ModSQLs.h"
#include "staff/tests/StaffTestSupport.h"

using namespace staff_test;
using corvalt::Value;

namespace {

class CalcBrutTest : public BuilderTest {
protected:
    void SetUp() override {
        BuilderTest::SetUp();
        GCf_ModImp = Value(int16_t(1));
        GCf_DimBrutL118 = 0;
        exec(QStringLiteral("UPDATE pCorvalt SET OreEfLuc=0, Norma=1"));
        exec(QStringLiteral("UPDATE pExtensii SET Ore_Sp0=0, Ore_Sp3=0, OreGarda=0"));
        exec(QStringLiteral(
            "UPDATE pCorvalt SET Salar=4200, SalNeg=0, TarifOrar=25.123456789012345, Brut=4523.75, "
            "Impozit=312 WHERE Marca=1 AND Luna=5"));
        exec(QStringLiteral("UPDATE pExtensii SET Lei_Sp3=150.5, SalBz0=4200 WHERE Marca=1 AND Luna=5"));
    }
    void TearDown() override {
        GCf_ModImp = Value();
        BuilderTest::TearDown();
    }
    // The run's recordset of the working month, one row per employee.
    static std::shared_ptr<stravon::DBRecordset> results() {
        return DBConn->Execute(
            QStringLiteral("SELECT Ex.*, Co.* FROM pExtensii Ex JOIN pCorvalt Co ON Co.Cod_Unit=Ex.Cod_Unit "
                           "AND Co.Anul=Ex.Anul AND "
                           "Co.Luna=Ex.Luna AND Co.Marca=Ex.Marca WHERE Ex.Cod_Unit=1 AND Ex.Anul=2024 AND "
                           "Ex.Luna=5 ORDER BY Ex.Marca"));
    }
    // The columns the results change, read back for every employee.
    static QString stored() {
        QStringList out;
        auto rs =
            DBConn->Execute(QStringLiteral("SELECT Co.Marca, Co.SalNeg, Co.Brut, Co.TarifOrar, Ex.Lei_Sp3, "
                                           "Ex.Net_nec FROM pCorvalt Co JOIN pExtensii Ex "
                                           "ON Ex.Cod_Unit=Co.Cod_Unit AND Ex.Anul=Co.Anul AND "
                                           "Ex.Luna=Co.Luna AND Ex.Marca=Co.Marca WHERE Co.Luna=5 "
                                           "ORDER BY Co.Marca"));
        for (; !rs->Eof(); rs->MoveNext()) {
            QStringList cells;
            for (int i = 0; i < rs->Fields()->Count(); ++i)
                cells << rs->Fields()->Item(i)->Value().toInvariantString();
            out << cells.join(QLatin1Char('|'));
        }
        return out.join(QLatin1Char(';'));
    }
};

TEST_F(CalcBrutTest, StatementsMatchTheGoldenDumpAndAreStored) {
    TestMode = true;
    auto rs = results();
    ModSQLs::UpdCalcBrut(*rs);
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_EQ(dumpBytes("UpdCalcBrut.txt"), goldenBytes("UpdCalcBrut.txt"));
    // A negotiated salary of 0 takes the salary.
    EXPECT_EQ(scalar(QStringLiteral("SELECT SalNeg FROM pCorvalt WHERE Marca=1 AND Luna=5")).toDouble(),
              4200);
    EXPECT_DOUBLE_EQ(
        scalar(QStringLiteral("SELECT TarifOrar FROM pCorvalt WHERE Marca=1 AND Luna=5")).toDouble(),
        25.1234567890123);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Brut FROM pCorvalt WHERE Marca=1 AND Luna=5")).toCurrency(),
              corvalt::Currency::parse(QStringLiteral("4523.75")));
    EXPECT_DOUBLE_EQ(
        scalar(QStringLiteral("SELECT Lei_Sp3 FROM pExtensii WHERE Marca=1 AND Luna=5")).toDouble(), 150.5);
    for (const char* tag :
         {"SqlStmtCorvalt=UPDATE pCorvalt SET Norma=1,",
          "SqlStmtExtSBzSp=UPDATE pExtensii SET Pr_SalBz0=", "SqlStmtExtensii=UPDATE pExtensii SET PrAva="})
        EXPECT_TRUE(host.logged(HostServices::LogDebug, QLatin1String(tag))) << tag;
}

TEST_F(CalcBrutTest, TaxModeAndGrossReductionGroups) {
    TestMode = true;
    struct Case {
        int16_t modImp, dimBrut;
        bool deductions, reduction;
    };
    for (const Case& c : {Case{0, 0, false, false}, Case{1, 0, true, false}, Case{0, 1, false, true}}) {
        GCf_ModImp = Value(c.modImp);
        GCf_DimBrutL118 = c.dimBrut;
        auto rs = results();
        ModSQLs::UpdCalcBrut(*rs);
        const QString dump = QString::fromLatin1(dumpBytes("UpdCalcBrut.txt"));
        EXPECT_EQ(dump.contains(QStringLiteral(",DedPersMax=")), c.deductions) << c.modImp;
        EXPECT_EQ(dump.contains(
                      QStringLiteral(",AlteDed=0,PrimaSanDedLC=0,AlteDedSP=0,AlteDedEf=0,PrimaSanDedLCEf=0,"
                                     "PrimaSanDedLCSP=0,CotSind=0,RestPlCard=")),
                  c.deductions);
        EXPECT_EQ(dump.contains(
                      QStringLiteral(",CastigBrut=0,ValBrutDimL118=0,ValCastigBrutDimL118=0,Baza_CiSom=")),
                  c.reduction);
        EXPECT_TRUE(host.boxes.empty());
    }
}

TEST_F(CalcBrutTest, TheRecordsetIsNeitherMovedNorChanged) {
    auto rs = results();
    rs->MoveNext();
    const Value salNeg = rs->Fields()->Item(QStringLiteral("SalNeg"))->Value();
    ModSQLs::UpdCalcBrut(*rs);
    EXPECT_EQ(rs->RecNo(), 1);
    EXPECT_EQ(rs->Fields()->Item(QStringLiteral("SalNeg"))->Value(), salNeg);
    EXPECT_EQ(rs->Fields()->Item(QStringLiteral("Marca"))->Value().toInt32(), 2);
}

// A Null field stores nothing of that employee, whose box names him; the run goes on
// with the next, inside the caller's transaction or without one.
TEST_F(CalcBrutTest, ANullFieldStoresNothingOfThatEmployee) {
    for (bool inTransaction : {false, true}) {
        SCOPED_TRACE(inTransaction);
        host.clear();
        exec(QStringLiteral("UPDATE pExtensii SET Sum_Sp5=NULL WHERE Marca=1 AND Luna=5"));
        auto rs = results();
        rs->MoveLast();
        rs->MoveFirst();
        // Changed after the run read it: storing employee 2 sets it back.
        exec(QStringLiteral("UPDATE pExtensii SET Net_nec=77 WHERE Marca=2 AND Luna=5"));
        const QString before = stored();
        TestMode = true;
        if (inTransaction) DBConn->BeginTrans();
        for (; !rs->Eof(); rs->MoveNext()) ModSQLs::UpdCalcBrut(*rs);
        if (inTransaction) DBConn->CommitTrans();
        TestMode = false;
        ASSERT_EQ(host.boxes.size(), 1u);
        EXPECT_TRUE(host.boxes[0].text.startsWith(QStringLiteral(
            "Eroare la generarea sirului de update/update CalcBrut - Marca:1 - eroare\r\r94 - ")));
        EXPECT_TRUE(host.boxes[0].text.contains(QStringLiteral("Sum_Sp5")));
        EXPECT_TRUE(host.logged(HostServices::LogError, QStringLiteral("[EROARE] ModSQL::UpdCalcBrut=")));
        const QStringList after = stored().split(QLatin1Char(';'));
        EXPECT_EQ(after[0], before.split(QLatin1Char(';'))[0]);  // employee 1 as he was
        EXPECT_TRUE(after[1].endsWith(QStringLiteral("|0"))) << after[1].toStdString();  // employee 2 stored
        // The dump holds the last employee's three lines.
        const QStringList lines =
            QString::fromLatin1(dumpBytes("UpdCalcBrut.txt")).split(QStringLiteral("\r\n"));
        ASSERT_EQ(lines.size(), 4);
        EXPECT_TRUE(lines[2].endsWith(QStringLiteral(" AND Marca=3")));
    }
}

}  // namespace
