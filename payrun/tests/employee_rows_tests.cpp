// What the run knows of the employees with debts, sick-leave certificates and
// dependants of the month: read a stretch at a time, each employee answered from the stretch that
// holds him, the month and the archive told apart, and nothing known outside a scope
// or in the literal mode.
#include "data/DBSavepoint.h"
#include "data/ExecutionSeam.h"
#include "pay/EmployeeRows.h"
#include "pay/myModSF.h"
#include "payrun/tests/net_TestSupport.h"
#include "staff/ModSQLs.h"

namespace corvalt::payrun {

namespace ModSQLs = staff::ModSQLs;

using myModSF::EmployeeTable;
using corvalt::Value;
using myModSF::HasNoRows;

namespace {

class EmployeeRowsTest : public NetTest {
protected:
    static void certificate(int marca, int year = 2024, int month = 5, const char* table = "pFoiBoala") {
        exec(QStringLiteral("INSERT INTO %1 (Cod_Unit,Anul,Luna,Marca,CodBoala) VALUES (1,%2,%3,%4,0)")
                 .arg(QLatin1String(table))
                 .arg(year)
                 .arg(month)
                 .arg(marca));
    }
    // The employees from 1 to `last` the run takes for having no rows, asked in rising order.
    static QList<int> without(EmployeeTable t, int last) {
        QList<int> out;
        for (int m = 1; m <= last; ++m)
            if (HasNoRows(MonthParams::Current(), t, m)) out << m;
        return out;
    }
};

TEST_F(EmployeeRowsTest, EachEmployeeIsAnsweredFromTheStretchThatHoldsHim) {
    // Two rows for 7 count once; the stretch ends on an employee with rows, or on the
    // last one, or holds them all.
    for (const int m : {3, 4, 7, 7, 20}) debt(nettest::kCodeLoan, QStringLiteral("Rata_Plan=1"), m);
    // Of another month and of the archive: not this month's.
    exec(QStringLiteral("INSERT INTO pDatorii (Cod_Unit,Anul,Luna,Marca,Cod_Dato) VALUES (1,2024,4,5,%1)")
             .arg(nettest::kCodeLoan));
    exec(QStringLiteral("INSERT INTO pDatorii (Cod_Unit,Anul,Luna,Marca,Cod_Dato) VALUES (2,2024,5,6,%1)")
             .arg(nettest::kCodeLoan));
    QList<int> expected;
    for (int m = 1; m <= 25; ++m)
        if (m != 3 && m != 4 && m != 7 && m != 20) expected << m;
    for (const int stretch : {1, 2, 3, 4, 256}) {
        SCOPED_TRACE(stretch);
        const myModSF::EmployeeRowsScope scope(DBConn, stretch);
        EXPECT_EQ(without(EmployeeTable::Debts, 25), expected);
        // Asked again out of order: the stretch is read again from there.
        EXPECT_FALSE(HasNoRows(MonthParams::Current(), EmployeeTable::Debts, 4));
        EXPECT_TRUE(HasNoRows(MonthParams::Current(), EmployeeTable::Debts, 2));
    }
}

TEST_F(EmployeeRowsTest, TheTablesTheMonthAndTheArchiveAreToldApart) {
    debt(nettest::kCodeLoan, QStringLiteral("Rata_Plan=1"), 2);
    certificate(3);
    certificate(5, 2024, 4, "pArhFoiBoala");
    dependant(QStringLiteral("2015-06-01"), 1, 1, 4);
    const myModSF::EmployeeRowsScope scope(DBConn, 2);
    EXPECT_EQ(without(EmployeeTable::Debts, 6), QList<int>({1, 3, 4, 5, 6}));
    EXPECT_EQ(without(EmployeeTable::SickLeave, 6), QList<int>({1, 2, 4, 5, 6}));
    EXPECT_EQ(without(EmployeeTable::Dependants, 6), QList<int>({1, 2, 3, 5, 6}));
    // The archived month reads the archive's rows of that month.
    InArh = true;
    GCf_L_s = 4;
    EXPECT_EQ(without(EmployeeTable::SickLeave, 6), QList<int>({1, 2, 3, 4, 6}));
    InArh = false;
    GCf_L_s = 5;
    EXPECT_EQ(without(EmployeeTable::SickLeave, 6), QList<int>({1, 2, 4, 5, 6}));
}

TEST_F(EmployeeRowsTest, NothingIsKnownOutsideAScopeInTheLiteralModeOrWithoutTheTable) {
    EXPECT_FALSE(HasNoRows(MonthParams::Current(), EmployeeTable::Debts, 1));
    {
        const myModSF::EmployeeRowsScope scope(DBConn);
        stravon::seam::SetLiteral(true);
        EXPECT_FALSE(HasNoRows(MonthParams::Current(), EmployeeTable::Debts, 1));
        stravon::seam::SetLiteral(false);
        EXPECT_TRUE(HasNoRows(MonthParams::Current(), EmployeeTable::Debts, 1));
    }
    EXPECT_FALSE(HasNoRows(MonthParams::Current(), EmployeeTable::Debts, 1));
    // A table that cannot be read: every statement is sent, and the reason logged.
    exec(QStringLiteral("ALTER TABLE pFoiBoala RENAME COLUMN Marca TO Marca_x"));
    const myModSF::EmployeeRowsScope scope(DBConn);
    EXPECT_FALSE(HasNoRows(MonthParams::Current(), EmployeeTable::SickLeave, 1));
    EXPECT_FALSE(HasNoRows(MonthParams::Current(), EmployeeTable::SickLeave, 2));
    EXPECT_TRUE(host.logged(HostServices::LogDebug, QStringLiteral("Randurile angajatilor din pFoiBoala")));
}

TEST_F(EmployeeRowsTest, AnEmployeesValueIsTheOneHisOwnStatementReads) {
    const QString expression = QStringLiteral("Marca*10+CodBanca");
    exec(QStringLiteral("UPDATE pPerson SET CodBanca=Marca WHERE Cod_Unit=1"));
    // What each employee's own statement reads: Empty without his row.
    const auto alone = [&](int marca) {
        auto rs = DBConn->Execute(
            QStringLiteral("SELECT %1 FROM pPerson WHERE Cod_Unit=1 AND Marca=%2").arg(expression).arg(marca));
        return rs->Eof() ? Value() : rs->Fields()->Item(0)->Value();
    };
    for (const int stretch : {1, 2, 3, 256}) {
        SCOPED_TRACE(stretch);
        const myModSF::EmployeeRowsScope scope(DBConn, stretch);
        int known = 0;
        for (int m = 1; m <= 8; ++m) {
            const std::optional<Value> v = myModSF::EmployeeValue(expression, QStringLiteral("pPerson"),
                                                                  QStringLiteral("Cod_Unit=?"), {Value(1)}, m);
            if (!v) continue;
            ++known;
            EXPECT_EQ(v->toInvariantString(), alone(m).toInvariantString()) << m;
            EXPECT_EQ(v->isEmpty(), alone(m).isEmpty()) << m;
        }
        // A stretch of one tells nothing of an employee with a row, for his row could
        // be one of several; a longer one tells of all of them.
        if (stretch >= 256) {
            EXPECT_EQ(known, 8);
        }
    }
    // Two rows of one employee: nothing is known of the table.
    dependant(QStringLiteral("2015-01-01"), 1, 1, 1);
    dependant(QStringLiteral("2016-01-01"), 1, 1, 1);
    const myModSF::EmployeeRowsScope scope(DBConn);
    EXPECT_FALSE(myModSF::EmployeeValue(QStringLiteral("InFisFis"), QStringLiteral("pPersIn"),
                                        QStringLiteral("Cod_Unit=? AND Anul=? AND Luna=?"),
                                        {Value(1), Value(2024), Value(5)}, 1)
                     .has_value());
}

TEST_F(EmployeeRowsTest, AnEmployeesDebtsAreTheRowsHisOwnStatementReads) {
    // Employees 2, 3 and 5 have debts (5 two of them, one above its ceiling); the run
    // reads them for several employees at once.
    debt(nettest::kCodeLoan, QStringLiteral("Rata_Plan=10"), 2);
    const int third = debt(nettest::kCodeLoan, QStringLiteral("Rata_Plan=20"), 3);
    debt(nettest::kCodeLoan, QStringLiteral("Rata_Plan=30"), 5);
    debt(nettest::kCodeUnion, QStringLiteral("Rata_Plan=45,Rata_Max=40"), 5);
    const auto setThird = [&](int plan) {
        exec(QStringLiteral("UPDATE pDatorii SET Rata_Plan=%1 WHERE IdDato=%2").arg(plan).arg(third));
    };
    const auto owed = [](int marca) {
        myModSF::NextEmployee();
        return myModSF::CalcDeRetinut(MonthParams::Current(), marca).toDouble();
    };
    for (const int stretch : {1, 2, 256}) {
        SCOPED_TRACE(stretch);
        setThird(20);
        {
            const myModSF::EmployeeRowsScope scope(DBConn, stretch);
            QList<double> each;
            for (int m = 1; m <= 6; ++m) each << owed(m);
            EXPECT_EQ(each, QList<double>({0, 10, 20, 0, 70, 0}));
            // Employee 3 again, after his rows changed: his own rows as they are now.
            setThird(25);
            EXPECT_EQ(owed(3), 25);
        }
        setThird(20);
        {
            // Employee 3's rows are read with employee 2's, and changed before the next run.
            const myModSF::EmployeeRowsScope scope(DBConn, stretch);
            EXPECT_EQ(owed(2), 10);
        }
        setThird(21);
        const myModSF::EmployeeRowsScope next(DBConn, stretch);
        EXPECT_EQ(owed(3), 21);
    }
}

// The leave profile stored and the leave days taken, for the employees from 1 to 4 in
// turn, as "marca:stored:days:profile".
QStringList leaveOfEmployees() {
    QStringList out;
    for (int m = 1; m <= 4; ++m) {
        myModSF::NextEmployee();
        const bool stored = ModSQLs::UpdConcEf_12(m);
        const int days = myModSF::kZiConcEf(MonthParams::Current(), m);
        auto rs = DBConn->Execute(
            QStringLiteral("SELECT CoEf FROM pConcStat WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=%1").arg(m));
        out << QStringLiteral("%1:%2:%3:%4")
                   .arg(m)
                   .arg(stored)
                   .arg(days)
                   .arg(rs->Eof() ? QStringLiteral("-") : rs->Fields()->Item(0)->Value().toText());
    }
    return out;
}

TEST_F(EmployeeRowsTest, TheLeaveOfARunIsWhatEachEmployeesOwnStatementsStoreAndRead) {
    // A short profile, a full one, none (the days of the month alone), and no profile row.
    for (const auto& [marca, profile] : std::vector<std::pair<int, QString>>{
             {1, QStringLiteral(" 1 2")}, {2, QStringLiteral(" 1 2 3 4 5 6 7 8 9101112")}, {4, QString()}}) {
        exec(QStringLiteral("UPDATE pConcStat SET CoEf=%1 WHERE Cod_Unit=1 AND Marca=%2")
                 .arg(profile.isNull() ? QStringLiteral("NULL") : QLatin1Char('\'') + profile + QLatin1Char('\''))
                 .arg(marca));
    }
    exec(QStringLiteral("DELETE FROM pConcStat WHERE Cod_Unit=1 AND Marca=3"));
    exec(QStringLiteral("UPDATE pExtensii SET zConc=Marca+2 WHERE Cod_Unit=1"));
    QStringList alone;
    {
        stravon::DBSavepoint unit(*DBConn);
        alone = leaveOfEmployees();
        unit.Rollback();
    }
    for (const int stretch : {1, 3, 256}) {
        SCOPED_TRACE(stretch);
        stravon::DBSavepoint unit(*DBConn);
        const myModSF::EmployeeRowsScope scope(DBConn, stretch);
        EXPECT_EQ(leaveOfEmployees(), alone);
        unit.Rollback();
    }
    // An employee computed again after his work was undone, or after his days changed:
    // his row as it is now, not as the first computation stored it.
    const myModSF::EmployeeRowsScope scope(DBConn);
    {
        stravon::DBSavepoint unit(*DBConn);
        myModSF::NextEmployee();
        ASSERT_TRUE(ModSQLs::UpdConcEf_12(1));
        unit.Rollback();
    }
    myModSF::NextEmployee();
    exec(QStringLiteral("UPDATE pConcStat SET CoEf=' 7' WHERE Cod_Unit=1 AND Marca=1"));
    exec(QStringLiteral("UPDATE pExtensii SET zConc=1 WHERE Cod_Unit=1 AND Marca=1"));
    EXPECT_TRUE(ModSQLs::UpdConcEf_12(1));
    EXPECT_EQ(myModSF::kZiConcEf(MonthParams::Current(), 1), 7 + 0 + 0 + 0 + 1);
}

}  // namespace

}  // namespace corvalt::payrun
