// The pay results from a recordset shaped like the payroll run's (the employee's
// extension and month rows joined): the golden statements of the dump, the
// negotiated salary, the tax-mode groups, the recordset left as it was, a Null
// field that stores nothing of that employee, inside and outside a transaction;
// against the record as read, the columns written, whichever way it is stored.
#include "data/DBConnection.h"
#include "data/DBRecordCopy.h"
#include "data/testing/TestDatabase.h"
#include "staff/ModSQLs.h"
#include "staff/tests/StaffTestSupport.h"

namespace corvalt::staff {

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


void setCell(stravon::DBRecordset& rs, const char* field, const Value& v) {
    rs.SetMatrixValueRaw(rs.RecNo(), rs.Fields()->Item(QLatin1String(field))->index32(), v);
}

// Against the record as read, each table's statement writes the columns whose cell the
// computation changed in value or in kind, the negotiated salary always, and at least
// the table's first column; the others keep what the table holds, even when that is
// no longer what was read. The same columns whichever way the employee is stored (a
// group's statement is the server's alone).
TEST_F(CalcBrutTest, WithTheRecordAsReadOnlyTheChangedColumnsAreWritten) {
    enum class Way { InTheCallersUnit, InAUnitOfItsOwn, StagedAlone, StagedInAGroup };
    const char* names[] = {"in the caller's unit", "in a unit of its own", "staged alone", "staged in a group"};
    int n = 0;
    for (const Way way : {Way::InTheCallersUnit, Way::InAUnitOfItsOwn, Way::StagedAlone, Way::StagedInAGroup})
        for (const bool extensionChanged : {true, false}) {
            ++n;
            SCOPED_TRACE(::testing::Message() << names[int(way)] << (extensionChanged ? ", extension changed" : ""));
            auto rs = results();
            const stravon::DBRecordCopy asRead(*rs);
            ASSERT_EQ(rs->Fields()->Item(QStringLiteral("Marca"))->Value().toInt32(), 1);
            // The computation: a new gross; a cell of the same figure but another kind;
            // in the extension, a new amount or nothing.
            const Value brut(corvalt::Currency::fromRaw(int64_t(6000 + n) * corvalt::Currency::Scale));
            setCell(*rs, "Brut", brut);
            const Value diferente = rs->Fields()->Item(QStringLiteral("Diferente"))->Value();
            setCell(*rs, "Diferente",
                    diferente.type() == Value::Type::Double ? Value(diferente.toCurrency()) : Value(diferente.toDouble()));
            const double leiSp3 = rs->Fields()->Item(QStringLiteral("Lei_Sp3"))->Value().toDouble() + 1;
            if (extensionChanged) setCell(*rs, "Lei_Sp3", Value(leiSp3));
            const double prSalBz0 = rs->Fields()->Item(QStringLiteral("Pr_SalBz0"))->Value().toDouble();
            // What the table holds now differs from what was read.
            const int drift = 1000 + n;
            exec(QStringLiteral("UPDATE pCorvalt SET Impozit=%1, SalNeg=%1, Diferente=%1 WHERE Marca=1 AND Luna=5")
                     .arg(drift));
            exec(QStringLiteral("UPDATE pExtensii SET Net_nec=%1, Pr_SalBz0=%1 WHERE Marca=1 AND Luna=5").arg(drift));

            corvalt::Error failure(0, QString(), QString());
            bool stored = false;
            switch (way) {
                case Way::InTheCallersUnit:
                    DBConn->BeginTrans();
                    stored = ModSQLs::SendCalcBrut(*rs, &failure, &asRead);
                    DBConn->CommitTrans();
                    break;
                case Way::InAUnitOfItsOwn: stored = ModSQLs::UpdCalcBrut(*rs, &failure, &asRead); break;
                case Way::StagedAlone:
                case Way::StagedInAGroup: {
                    ModSQLs::StagedStore staged;
                    stored = ModSQLs::StageCalcBrut(*rs, asRead, staged, &failure);
                    if (!stored) break;
                    EXPECT_EQ(staged.marca, 1);
                    if (way == Way::StagedAlone)
                        ModSQLs::StoreStagedOne(staged);
                    else
                        ModSQLs::StoreStaged({&staged});
                    break;
                }
            }
            ASSERT_TRUE(stored) << failure.description().toStdString();
            EXPECT_TRUE(host.boxes.empty());
            const auto at = [](const char* column, const char* table) {
                return scalar(QStringLiteral("SELECT %1 FROM %2 WHERE Marca=1 AND Luna=5")
                                  .arg(QLatin1String(column), QLatin1String(table)))
                    .toDouble();
            };
            EXPECT_EQ(at("Brut", "pCorvalt"), 6000 + n);
            EXPECT_EQ(at("Diferente", "pCorvalt"), diferente.toDouble());
            EXPECT_EQ(at("SalNeg", "pCorvalt"), 4200);  // 0 as read: the salary
            EXPECT_EQ(at("Impozit", "pCorvalt"), drift);
            EXPECT_EQ(at("Net_nec", "pExtensii"), drift);
            EXPECT_DOUBLE_EQ(at("Lei_Sp3", "pExtensii"), extensionChanged ? leiSp3 : leiSp3 - 1);
            // Nothing else of the extension changed: its first column is written.
            EXPECT_EQ(at("Pr_SalBz0", "pExtensii"), extensionChanged ? drift : prSalBz0);
            exec(QStringLiteral("UPDATE pCorvalt SET SalNeg=0 WHERE Marca=1 AND Luna=5"));
        }
}

// A group's members write different columns: each row takes the columns its employee
// changed and keeps, in the others, what the table holds, even when another member
// of the group writes them and the table no longer holds what was read.
TEST_F(CalcBrutTest, AGroupsMembersEachWriteTheirOwnColumns) {
    auto rs = results();
    ModSQLs::StagedStore staged[2];
    // Employee 1: a new gross and a new amount in slot 3; employee 2: a new gross and
    // new differences. Figures apart from anything the fixture holds.
    const struct {
        int brut;
        const char* other;
        double value;
    } changes[2] = {{6101, "Lei_Sp3", 151.25}, {6202, "Diferente", 33.5}};
    for (int i = 0; i < 2; ++i) {
        if (i) rs->MoveNext();
        ASSERT_EQ(rs->Fields()->Item(QStringLiteral("Marca"))->Value().toInt32(), i + 1);
        const stravon::DBRecordCopy asRead(*rs);
        setCell(*rs, "Brut", Value(corvalt::Currency::fromRaw(int64_t(changes[i].brut) * corvalt::Currency::Scale)));
        setCell(*rs, changes[i].other, Value(changes[i].value));
        corvalt::Error failure(0, QString(), QString());
        ASSERT_TRUE(ModSQLs::StageCalcBrut(*rs, asRead, staged[i], &failure)) << failure.description().toStdString();
    }
    // What the table holds now differs from what was read, in the column the other
    // member writes.
    exec(QStringLiteral("UPDATE pCorvalt SET Diferente=901 WHERE Marca=1 AND Luna=5"));
    exec(QStringLiteral("UPDATE pExtensii SET Lei_Sp3=902 WHERE Marca=2 AND Luna=5"));
    DBConn->BeginTrans();
    ModSQLs::StoreStaged({&staged[0], &staged[1]});
    DBConn->CommitTrans();
    EXPECT_TRUE(host.boxes.empty());
    const auto at = [](const char* column, const char* table, int marca) {
        return scalar(QStringLiteral("SELECT %1 FROM %2 WHERE Marca=%3 AND Luna=5")
                          .arg(QLatin1String(column), QLatin1String(table))
                          .arg(marca))
            .toDouble();
    };
    EXPECT_EQ(at("Brut", "pCorvalt", 1), 6101);
    EXPECT_EQ(at("Brut", "pCorvalt", 2), 6202);
    EXPECT_DOUBLE_EQ(at("Lei_Sp3", "pExtensii", 1), 151.25);
    EXPECT_EQ(at("Lei_Sp3", "pExtensii", 2), 902);
    EXPECT_EQ(at("Diferente", "pCorvalt", 1), 901);
    EXPECT_DOUBLE_EQ(at("Diferente", "pCorvalt", 2), 33.5);
}

// A Null field the computation left as it was read stores nothing either: the whole
// employee is refused, the field named.
TEST_F(CalcBrutTest, AnUnchangedNullFieldStillRefusesTheEmployee) {
    exec(QStringLiteral("UPDATE pExtensii SET Sum_Sp5=NULL WHERE Marca=1 AND Luna=5"));
    auto rs = results();
    const stravon::DBRecordCopy asRead(*rs);
    setCell(*rs, "Brut", Value(corvalt::Currency::fromRaw(int64_t(7000) * corvalt::Currency::Scale)));
    const QString before = stored();
    corvalt::Error failure(0, QString(), QString());
    ModSQLs::StagedStore staged;
    EXPECT_FALSE(ModSQLs::StageCalcBrut(*rs, asRead, staged, &failure));
    EXPECT_EQ(failure.number(), 94);
    EXPECT_TRUE(failure.description().contains(QStringLiteral("Sum_Sp5")));
    DBConn->BeginTrans();
    EXPECT_FALSE(ModSQLs::SendCalcBrut(*rs, &failure, &asRead));
    DBConn->CommitTrans();
    EXPECT_FALSE(ModSQLs::UpdCalcBrut(*rs, &failure, &asRead));
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(host.boxes.size(), 3u);
}

// Against the record as read, a Null the computation wrote refuses the employee as a
// Null it left does, naming the field; a Null as read that the computation gave a
// value is written. Whichever way the employee is stored.
TEST_F(CalcBrutTest, ANullWrittenRefusesTheEmployeeAndANullGivenAValueIsWritten) {
    for (const bool madeNull : {true, false}) {
        for (int way = 0; way < 3; ++way) {
            SCOPED_TRACE(::testing::Message() << (madeNull ? "made Null" : "given a value") << ", way " << way);
            host.clear();
            exec(madeNull ? QStringLiteral("UPDATE pExtensii SET Sum_Sp5=40 WHERE Marca=1 AND Luna=5")
                          : QStringLiteral("UPDATE pExtensii SET Sum_Sp5=NULL WHERE Marca=1 AND Luna=5"));
            auto rs = results();
            const stravon::DBRecordCopy asRead(*rs);
            setCell(*rs, "Sum_Sp5", madeNull ? Value::null() : Value(12.5));
            const QString before = stored();
            corvalt::Error failure(0, QString(), QString());
            bool ok = false;
            if (way == 0) {
                ModSQLs::StagedStore staged;
                ok = ModSQLs::StageCalcBrut(*rs, asRead, staged, &failure);
                if (ok) ModSQLs::StoreStagedOne(staged);
            } else if (way == 1) {
                DBConn->BeginTrans();
                ok = ModSQLs::SendCalcBrut(*rs, &failure, &asRead);
                DBConn->CommitTrans();
            } else {
                ok = ModSQLs::UpdCalcBrut(*rs, &failure, &asRead);
            }
            const Value sumSp5 = scalar(QStringLiteral("SELECT Sum_Sp5 FROM pExtensii WHERE Marca=1 AND Luna=5"));
            if (madeNull) {
                EXPECT_FALSE(ok);
                EXPECT_EQ(failure.number(), 94);
                EXPECT_TRUE(failure.description().contains(QStringLiteral("Sum_Sp5")));
                EXPECT_EQ(stored(), before);
                EXPECT_EQ(sumSp5.toDouble(), 40);
                EXPECT_EQ(host.boxes.size(), 1u);
            } else {
                ASSERT_TRUE(ok) << failure.description().toStdString();
                EXPECT_DOUBLE_EQ(sumSp5.toDouble(), 12.5);
                EXPECT_TRUE(host.boxes.empty());
            }
        }
    }
}

// Each recordset's columns are its own: stored from a recordset whose columns lie in
// another order than the one stored before it, the employee's changed cells are read
// where that recordset holds them, and the columns left as read stay as the table has
// them.
TEST_F(CalcBrutTest, ARecordsetOfAnotherLayoutIsReadByItsOwnColumns) {
    const QString swapped = QStringLiteral(
        "SELECT Co.*, Ex.* FROM pCorvalt Co JOIN pExtensii Ex ON Ex.Cod_Unit=Co.Cod_Unit AND Ex.Anul=Co.Anul "
        "AND Ex.Luna=Co.Luna AND Ex.Marca=Co.Marca WHERE Co.Cod_Unit=1 AND Co.Anul=2024 AND Co.Luna=5 "
        "ORDER BY Co.Marca");
    const struct {
        bool swappedOrder;
        int brut;
        double leiSp3;
    } cases[] = {{false, 6401, 161.25}, {true, 6502, 172.5}, {false, 6603, 183.75}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.brut);
        auto rs = c.swappedOrder ? DBConn->Execute(swapped) : results();
        ASSERT_EQ(rs->Fields()->Item(QStringLiteral("Marca"))->Value().toInt32(), 1);
        const stravon::DBRecordCopy asRead(*rs);
        setCell(*rs, "Brut", Value(corvalt::Currency::fromRaw(int64_t(c.brut) * corvalt::Currency::Scale)));
        setCell(*rs, "Lei_Sp3", Value(c.leiSp3));
        // Not to be written: the table's value stays.
        exec(QStringLiteral("UPDATE pCorvalt SET Impozit=%1 WHERE Marca=1 AND Luna=5").arg(c.brut + 1));
        corvalt::Error failure(0, QString(), QString());
        DBConn->BeginTrans();
        const bool ok = ModSQLs::SendCalcBrut(*rs, &failure, &asRead);
        DBConn->CommitTrans();
        ASSERT_TRUE(ok) << failure.description().toStdString();
        const auto at = [](const char* column, const char* table) {
            return scalar(QStringLiteral("SELECT %1 FROM %2 WHERE Marca=1 AND Luna=5")
                              .arg(QLatin1String(column), QLatin1String(table)))
                .toDouble();
        };
        EXPECT_EQ(at("Brut", "pCorvalt"), c.brut);
        EXPECT_DOUBLE_EQ(at("Lei_Sp3", "pExtensii"), c.leiSp3);
        EXPECT_EQ(at("Impozit", "pCorvalt"), c.brut + 1);
        EXPECT_EQ(at("SalNeg", "pCorvalt"), 4200);  // 0 as read: the salary
        exec(QStringLiteral("UPDATE pCorvalt SET SalNeg=0 WHERE Marca=1 AND Luna=5"));
    }
}

}  // namespace

}  // namespace corvalt::staff
