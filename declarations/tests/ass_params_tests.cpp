// The health declaration's employer totals work with the month's parameters as stored
// when they are made: another program (this test program again, as a child on the same
// database) saves May's "Parametrii lunii" after this program loaded them; this
// program's next totals take the rate the other saved.
#include "ass_support.h"

#include "declarations/modDeclAsS.h"
#include "schema/testing/OtherProgram.h"
#include "shell/modInit.h"

namespace corvalt::declarations {

namespace {

namespace fixture = corvalt::schema::fixture;

using asstest::AssTest;
using asstest::rows;

const char* const kDatabaseVar = "CORVALT_TEST_DECL_PARAMS_DATABASE";
const char* const kStatementVar = "CORVALT_TEST_DECL_PARAMS_STATEMENT";
const QString kMay = QStringLiteral(" WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5");

// The other program: skipped unless the test below started it.
TEST(DeclParamsElsewhere, SavesTheMonthsParameters) {
    if (qEnvironmentVariable(kDatabaseVar).isEmpty()) GTEST_SKIP() << "run by DeclParamsTest only";
    fixture::StoreInParents(kDatabaseVar, {qEnvironmentVariable(kStatementVar)});
}

class DeclParamsTest : public AssTest {
protected:
    void SetUp() override {
        AssTest::SetUp();
        asstest::UseMonth(2024, 5);
        asstest::StoreMonth(2024, 5);
        // May's parameters stored as the figures below take them, and loaded from there as
        // the program loads them at its start.
        asstest::exec(
            QStringLiteral("UPDATE pCfgLuna SET Cu_AsS=5.2, Ca_AsS=5.5, pFUSan=0.85, SalMin=600, NrSMin=12, "
                           "CASSplaf=0") +
            kMay);
        asstest::exec(
            QStringLiteral("UPDATE pCfgExt SET MajContLa1=0, FUSAltFond=0, DimBrutL118=0, SoTehScAtor=0, "
                           "CuComExam=0, Vacant=9000") +
            kMay);
        asstest::exec(QStringLiteral("UPDATE pCfgFB SET BzPSPlaf=0, CuDetFB=0") + kMay);
        auto unit = DBConn->Execute(QStringLiteral("SELECT * FROM CfgCorvalt WHERE CodNod=1 AND Curent>0"));
        ASSERT_TRUE(shell::modInit::InitCfgUnit(unit) && shell::modInit::InitConfig());
        asstest::exec(QStringLiteral("INSERT INTO pXAs3c (Cod_Unit,An,Ln,Cod_CAsS) VALUES (1,2024,5,255)"));
        asstest::exec(QStringLiteral("INSERT INTO pXAsCMA1 (Cod_Unit,An,Ln) VALUES (1,2024,5)"));
    }
    static void saveElsewhere(const QString& statement) {
        fixture::StoreByOtherProgram(QStringLiteral("DeclParamsElsewhere.SavesTheMonthsParameters"),
                                     kDatabaseVar, DBConn->ConnectionString(), kStatementVar, statement);
    }
    static QStringList row255() {
        return rows(
            QStringLiteral("SELECT BzAsSU,SDLA,SVTA FROM pXAs3c WHERE An=2024 AND Ln=5 AND Cod_CAsS=255"));
    }
};

// The unit's health base is 101 2000 + 102 3000 + 103 1500 (exempt only from the
// insured's part) = 6500. At the loaded 5.2 % the employer's contribution is
// 6500 x 5.2 / 100 = 338; once the other program has saved 6 %, 6500 x 6 / 100 = 390.
// Today's code made the second totals with the 5.2 % it had loaded: 338 again.
TEST_F(DeclParamsTest, TheEmployersTotalsTakeTheRateAnotherProgramSaved) {
    ASSERT_TRUE(modDeclAsS::UpdDecAsSator());
    EXPECT_EQ(row255(), QStringList{QStringLiteral("6500|338|338")});

    saveElsewhere(QStringLiteral("UPDATE pCfgLuna SET Cu_AsS=6") + kMay);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(modDeclAsS::UpdDecAsSator());
    EXPECT_EQ(row255(), QStringList{QStringLiteral("6500|390|390")});
}

}  // namespace

}  // namespace corvalt::declarations
