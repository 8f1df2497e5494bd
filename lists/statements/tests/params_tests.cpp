// A list is made of the month's parameters as stored when it is asked for: another
// program (this test program again, as a child on the same database) saves May's
// general parameters after this program loaded them; this program's next list takes
// what the other saved.
#include <QString>

#include <algorithm>

#include "lists/ListWindow.h"
#include "lists/tests/listcore_support.h"
#include "schema/testing/OtherProgram.h"

namespace corvalt::lists::listparamstest {
namespace {

namespace fixture = corvalt::schema::fixture;

const char* const kDatabaseVar = "CORVALT_TEST_LIST_PARAMS_DATABASE";
const char* const kStatementVar = "CORVALT_TEST_LIST_PARAMS_STATEMENT";
const QString kMay = QStringLiteral(" WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5");

// The other program: skipped unless the test below started it.
TEST(ListParamsElsewhere, SavesTheMonthsParameters) {
    if (qEnvironmentVariable(kDatabaseVar).isEmpty()) GTEST_SKIP() << "run by ListParamsTest only";
    fixture::StoreInParents(kDatabaseVar, {qEnvironmentVariable(kStatementVar)});
}

class ListParamsTest : public listcoretest::ListCoreTest {
protected:
    void SetUp() override {
        ListCoreTest::SetUp();
        // The persons of work place 3 alone: Marin (5) and Radu (8).
        for (int i = 0; i < 4; ++i) state().level(i, i == 0 || i == 1 || i == 3);
        state().tick(QStringLiteral("ck_Filt(1)")).text(QStringLiteral("DBtx_LocM"), QStringLiteral("3"));
        // The program loads May as it starts, the unit's row and May's parameters as the
        // list fixture uses them: employee numbers up to 9000 are persons, 21 working days,
        // no limit of access.
        exec(QStringLiteral("UPDATE CFGCorvalt SET AccLimLM=0, AccLimVIP=0 WHERE CodNod=1"));
        exec(QStringLiteral("UPDATE pCfgLuna SET ZiNorm=21") + kMay);
        exec(QStringLiteral("UPDATE pCfgExt SET Vacant=9000") + kMay);
        ASSERT_TRUE(liststesting::LoadUnitConfiguration());
    }
    static void saveElsewhere(const QString& statement) {
        fixture::StoreByOtherProgram(QStringLiteral("ListParamsElsewhere.SavesTheMonthsParameters"),
                                     kDatabaseVar, DBConn->ConnectionString(), kStatementVar, statement);
    }
    QString listed() {
        state().type(0, 1, QStringLiteral("1-Extinse (2rd)"));
        const liststesting::Printed p = liststesting::PrintList(window);
        EXPECT_EQ(p.previews, 1) << p.boxes.join(QLatin1Char('\n')).toStdString();
        return p.cells;
    }
};

// "Parametri generali" of the other program: employee numbers above 7 are vacant posts.
// The statement lists the persons of work place 3 up to the limit: Marin (5) and Radu
// (8) while it is 9000, Marin alone once the other program saved 7. Today's code went
// on with the 9000 it had loaded and listed Radu again.
TEST_F(ListParamsTest, TheNextListTakesTheVacantLimitAnotherProgramSaved) {
    const QString before = listed();
    EXPECT_TRUE(before.contains(QLatin1String("Marin"))) << before.toStdString();
    EXPECT_TRUE(before.contains(QLatin1String("Radu"))) << before.toStdString();

    saveElsewhere(QStringLiteral("UPDATE pCfgExt SET Vacant=7") + kMay);
    if (HasFatalFailure()) return;
    const QString after = listed();
    EXPECT_TRUE(after.contains(QLatin1String("Marin"))) << after.toStdString();
    EXPECT_FALSE(after.contains(QLatin1String("Radu"))) << after.toStdString();
}

}  // namespace
}  // namespace corvalt::lists::listparamstest
