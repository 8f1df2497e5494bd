// The closing works with the month's parameters as stored when it starts: another
// program (this test program again, as a child on the same database) saves May's
// "Parametrii lunii" after this program loaded them; this program's closing of May
// then goes on with what the other saved, not with what it loaded at its start.
#include <gtest/gtest.h>

#include "month/tests/close_support.h"
#include "schema/testing/OtherProgram.h"
#include "shell/MonthParams.h"
#include "shell/modInit.h"

namespace corvalt::month {

using namespace monthtest;

namespace {

namespace fixture = corvalt::schema::fixture;

const char* const kDatabaseVar = "CORVALT_TEST_CLOSE_PARAMS_DATABASE";
const char* const kStatementVar = "CORVALT_TEST_CLOSE_PARAMS_STATEMENT";
const QString kMay = QStringLiteral(" WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5");
const QString kJune = QStringLiteral(" WHERE Cod_Unit=1 AND Anul=2024 AND Luna=6");

// The other program: skipped unless the test below started it.
TEST(CloseParamsElsewhere, SavesTheMonthsParameters) {
    if (qEnvironmentVariable(kDatabaseVar).isEmpty()) GTEST_SKIP() << "run by CloseParamsTest only";
    fixture::StoreInParents(kDatabaseVar, {qEnvironmentVariable(kStatementVar)});
}

class CloseParamsTest : public CloseTest {
protected:
    static void saveElsewhere(const QString& statement) {
        fixture::StoreByOtherProgram(QStringLiteral("CloseParamsElsewhere.SavesTheMonthsParameters"),
                                     kDatabaseVar, DBConn->ConnectionString(), kStatementVar, statement);
    }
};

// This program loads May as it starts (23 working days, CAS 25 %); the other program
// then saves May with 20 working days and CAS 26 %, before this program's closing
// starts. The closing's archive copies the rows as stored (20, 26) and June is carried
// from them (26); the program goes on into June with what it closed: 20 as the working
// days of the month before, and the 26 % June holds. Today's code went on with what it
// had loaded: 23 days before and 25 %, while June's row said 26.
TEST_F(CloseParamsTest, TheClosingGoesOnWithTheParametersAnotherProgramSaved) {
    closing();
    exec(QStringLiteral("UPDATE pCfgLuna SET ZiNorm=23, C_CASin=25") + kMay);
    ASSERT_TRUE(shell::modInit::InitConfig()) << texts();
    ASSERT_EQ(GCf_ZiNorm, 23);
    ASSERT_DOUBLE_EQ(GCf_C_CASin.toDouble(), 25);

    saveElsewhere(QStringLiteral("UPDATE pCfgLuna SET ZiNorm=20, C_CASin=26") + kMay);
    if (HasFatalFailure()) return;
    host.clear();
    ModalDriver driver;
    ASSERT_TRUE(modArhivare::ArhivareLuna()) << texts();
    ASSERT_EQ(GCf_L_s, 6);

    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT ZiNorm FROM pArhCfgLuna") + kMay).toDouble(), 20);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT C_CASin FROM pArhCfgLuna") + kMay).toDouble(), 26);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT C_CASin FROM pCfgLuna") + kJune).toDouble(), 26);
    EXPECT_DOUBLE_EQ(GCf_ZiNormAnt.toDouble(), 20);
    EXPECT_DOUBLE_EQ(GCf_C_CASin.toDouble(), 26);
}

// After this program's own closing of May the next work's start finds June's parameters
// as the closing left them: it tells nothing (the closing wrote them, no other program),
// and the values in force are June's rows (CAS 25 % carried from May). A save of June by
// another program after that is still told at the next work. Today's code remembered
// May's load past the closing, so that the first work in June told the clerk another
// program had changed the parameters.
TEST_F(CloseParamsTest, AfterThisProgramsClosingTheNextWorkTellsNoChangeFromElsewhere) {
    closing();
    exec(QStringLiteral("UPDATE pCfgLuna SET C_CASin=25") + kMay);
    ASSERT_TRUE(shell::modInit::InitConfig()) << texts();
    {
        ModalDriver driver;
        ASSERT_TRUE(modArhivare::ArhivareLuna()) << texts();
    }
    ASSERT_EQ(GCf_L_s, 6);
    const QString told = QStringLiteral(
        "Parametrii lunii 06.2024 au fost schimbati de alt program dupa ultima lucrare a acestuia; lucrarea ii "
        "foloseste asa cum sunt salvati acum.");
    const auto toldTimes = [&] {
        int n = 0;
        for (const auto& l : host.logs) n += l.message == told ? 1 : 0;
        return n;
    };

    host.clear();
    ASSERT_TRUE(shell::ReloadStoredConfiguration()) << texts();
    EXPECT_EQ(toldTimes(), 0) << texts();
    EXPECT_DOUBLE_EQ(GCf_C_CASin.toDouble(), 25);

    saveElsewhere(QStringLiteral("UPDATE pCfgLuna SET C_CASin=26") + kJune);
    if (HasFatalFailure()) return;
    host.clear();
    ASSERT_TRUE(shell::ReloadStoredConfiguration()) << texts();
    EXPECT_EQ(toldTimes(), 1) << texts();
    EXPECT_DOUBLE_EQ(GCf_C_CASin.toDouble(), 26);
}

}  // namespace

}  // namespace corvalt::month
