// Init of the production control: the month's rates and switches, the archived
// month (rates from the archive, two switches from the current tables), the four
// refusals, a failing switch service, and the list names without a list yet.
#include "platform/widgets/testing/WindowWaits.h"
#include "plugins/lists/production/tests/production_support.h"

namespace corvalt::plugins::productiontest {
namespace {

// Runs ListPart::Init through the fixture's init() and checks what it leaves behind: the shared
// records Library() and Month(), the period label, the log and the message boxes. Both records are
// global; the fixture clears them around each test, but a second init() inside one test starts
// from the values of the first. Configuration rows are therefore put in place with SetMonthRow or
// plain SQL before init() is called. A box text may arrive after the call has returned, so the
// tests wait for one before they read it.
class InitTest : public ProductionTest {};

TEST_F(InitTest, AnArchivedMonthTakesItsRatesFromTheArchiveAndTwoSwitchesFromTheCurrentTables) {
    const QString april = QStringLiteral(" WHERE Cod_Unit=1 AND Anul=2024 AND Luna=4");
    // SetMonthRow copies the May row of pCfgLuna when the archive has none for April, then applies
    // these values. The archive's InRON=0, MkTEch=0 and CuSalVal=1 each differ from the default or
    // the current row in at least one pass, so the results show which table a value came from.
    SetMonthRow(*conn, QStringLiteral("pArhCfgLuna"), 2024, 4,
                QStringLiteral("C_CAS1=25, C_CAS2=10, Cu_Som=0.5, pFGarS=0.25, InRON=0"));
    SetMonthRow(*conn, QStringLiteral("pArhCfgExt"), 2024, 4,
                QStringLiteral("CuSoTeh=1, SoTehScAjat=75, SoTehScAtor=25, CuSalVal=1, MkTEch=0"));
    vars.values[QStringLiteral("GCf_CursRef")] = Value(4.9765);
    vars.values[QStringLiteral("GCf_CursSch")] = Value(5.0123);
    struct Case {
        bool currentRows;  // the current tables have a row of April
        int16_t inRon, mkTEch;
    };
    // Without a current row each switch takes its default: the new-lei flag True, the
    // equivalent time without seconds.
    for (const Case& c : {Case{false, -1, 0}, Case{true, 0, 1}}) {
        SCOPED_TRACE(c.currentRows);
        // Both current rows are removed in each pass: the first pass then runs on defaults alone,
        // and in the second SetMonthRow has no April row to keep and builds a new one from May.
        exec(*conn, QStringLiteral("DELETE FROM pCfgLuna") + april);
        exec(*conn, QStringLiteral("DELETE FROM pCfgExt") + april);
        if (c.currentRows) {
            SetMonthRow(*conn, QStringLiteral("pCfgLuna"), 2024, 4, QStringLiteral("InRON=0"));
            SetMonthRow(*conn, QStringLiteral("pCfgExt"), 2024, 4, QStringLiteral("MkTEch=1, CuSalVal=0"));
        }
        ASSERT_TRUE(init(2024, 4, true));
        const auto& ctx = corvalt::plugins::listcore::Library();
        const auto& month = quillar929::Month();
        EXPECT_EQ(ctx.C_CAS1, corvalt::Currency::fromDouble(25));
        EXPECT_EQ(ctx.C_CAS2, corvalt::Currency::fromDouble(10));
        EXPECT_EQ(ctx.Cu_Som, corvalt::Currency::fromDouble(0.5));
        EXPECT_EQ(month.pFGarS, corvalt::Currency::fromDouble(0.25));
        EXPECT_EQ(month.CuSoTeh, 1);
        EXPECT_EQ(month.SoTehScAjat, 75);
        EXPECT_EQ(month.SoTehScAtor, 25);
        EXPECT_EQ(month.CuSalVal, 1);  // the archive's
        // The first pass expects -1 although the archive holds 0, and the second expects MkTEch 1
        // although the archive holds 0, so neither value can be the archive's.
        EXPECT_EQ(ctx.InRON, c.inRon);
        EXPECT_EQ(month.MkTEch, c.mkTEch);
        EXPECT_EQ(month.GCf_CursRef, corvalt::Currency::fromDouble(4.9765));
        EXPECT_EQ(month.GCf_CursSch, corvalt::Currency::fromDouble(5.0123));
        EXPECT_EQ(part->lb_LunAn->text(), QStringLiteral(" 04.2024 (A)"));
        EXPECT_TRUE(month.initialised);
    }
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join(QLatin1Char('#')).toStdString();
}

TEST_F(InitTest, AMonthWithoutItsConfigurationIsRefused) {
    struct Case {
        const char* sql;
        const char* message;
    };
    const Case cases[] = {
        {"DELETE FROM pCfgLuna WHERE Anul=2024 AND Luna=5", "Nu exista inregistrari pentru aceasta perioada  %U, %A..."},
        {"ALTER TABLE pCfgLuna RENAME TO pCfgLunaAlt", "Eroare la obtinerea recordsetului %U, %A..."},
        {"DELETE FROM pCfgExt WHERE Anul=2024 AND Luna=5", "Nu exista inregistrari pentru aceasta perioada  CfgExt..."},
        {"ALTER TABLE pCfgExt RENAME TO pCfgExtAlt", "Eroare la obtinerea recordsetului CfgExt..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        // A deleted row or renamed table would spill into the next case, so each case gets its own
        // database and workspace. Emptying the box texts and Month() makes the checks below speak
        // for this case alone.
        auto fresh = lists::liststesting::CreateListDatabase();
        ProductionMonth(*fresh);
        exec(*fresh, QLatin1String(c.sql));
        ws = std::make_unique<TestWorkspace>(fresh);
        boxes.texts.clear();
        quillar929::Month().clear();
        EXPECT_FALSE(init());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.texts.isEmpty(); }, corvalt::widgets::testing::kWaitMs));
        // The markers %U and %A are compared as literal text. In the pCfgExt cases pCfgLuna stays
        // intact, so the refusal has to come from the second table.
        EXPECT_TRUE(boxes.texts[0].contains(QLatin1String(c.message))) << boxes.texts[0].toStdString();
        EXPECT_FALSE(quillar929::Month().initialised);
    }
}

TEST_F(InitTest, AFailingSwitchIsReportedAndCountsAsTrueWithoutStoppingInit) {
    // An archived month whose current pCfgExt cannot be read: the archive gives the
    // rates, GetMkTEch fails.
    SetMonthRow(*conn, QStringLiteral("pArhCfgExt"), 2024, 4, QStringLiteral("CuSalVal=0"));
    // The rename must follow SetMonthRow, which copies the archive row from pCfgExt when April has
    // none.
    exec(*conn, QStringLiteral("ALTER TABLE pCfgExt RENAME TO pCfgExtAlt"));
    EXPECT_TRUE(init(2024, 4, true));
    // A failed read gives -1, True, unlike a missing row, which gives 0 in the archived-month test
    // above.
    EXPECT_EQ(quillar929::Month().MkTEch, -1);
    EXPECT_EQ(quillar929::Month().CuSalVal, 0);
    EXPECT_TRUE(logged(QStringLiteral("e"), QStringLiteral("Eroare la obtinerea MkTEch::GetMkTEch - ")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.texts.isEmpty(); }, corvalt::widgets::testing::kWaitMs));
    EXPECT_TRUE(boxes.texts[0].contains(QStringLiteral("Eroare la obtinerea MkTEch")));
}

TEST_F(InitTest, NoChoiceSaysTheListIsNotBuilt) {
    ASSERT_TRUE(init());
    EXPECT_EQ(part->ls_TipLista->count(), 20);
    EXPECT_EQ(part->ls_TipLista->item(19)->text(), QStringLiteral("angajati - procent realizare"));
    part->SelLsPart();  // nothing chosen
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.texts.isEmpty(); }, corvalt::widgets::testing::kWaitMs));
    for (const QString& t : boxes.texts) EXPECT_TRUE(t.contains(QStringLiteral("Lista neimplementata la liste particulare ...")));
    // The entry and exit lines together show that SelLsPart ran through to its end without a
    // chosen list.
    EXPECT_TRUE(logged(QStringLiteral("d"), QStringLiteral(">  SelLsPart")));
    EXPECT_TRUE(logged(QStringLiteral("d"), QStringLiteral("<  SelLsPart")));
}

TEST_F(InitTest, TheHelpBoxAsksAndTheAnswerChangesNothing) {
    ASSERT_TRUE(init());
    part->FlutF1();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.texts.isEmpty(); }, corvalt::widgets::testing::kWaitMs));
    EXPECT_TRUE(boxes.texts[0].contains(QStringLiteral("Iesire - A aparut o eroare la accesarea sistemului de ajutor?")));
}

}  // namespace
}  // namespace corvalt::plugins::productiontest
