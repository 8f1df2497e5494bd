// The timesheet statements: meal tickets by the configuration, the leave days of
// the year, the groups by the configuration and by the boxes the window shows,
// the bonuses by kind with their own element counts, run and read back.
#include "staff/ModSQLs.h"
#include "staff/tests/StaffTestWindows.h"

namespace corvalt::staff {

using namespace staff_test;
using corvalt::Value;

namespace {

// Fixture for the two statement builders. They take the window's form as their argument and the
// configuration from the GCf_ globals, and return SQL text, empty when they refuse. SetUp puts the
// switches in an off state and prepares the May rows of employee 2; a test then raises just the
// switches it needs, fills the boxes, compares the text and usually runs it to read the columns
// back.
class PontajTest : public BuilderTest {
protected:
    void SetUp() override {
        BuilderTest::SetUp();
        // Columns are bonus numbers, rows are the settings of a bonus. Each cell is set to a zero,
        // so no bonus is on until a test turns it on.
        GCf_Sp = ValueMatrix(22, 30);
        for (int n = 0; n < 30; ++n)
            for (int r = 0; r < 22; ++r) GCf_Sp(r, n) = Value(int16_t(0));
        // The globals outlive a test, so all of those the tests change are set again here; a
        // switch left on by one test would add columns to the statement of the next.
        GCf_CuTicMasa = 0;
        GCf_DauTicMasa = 0;
        // Empty values, not zeros: the tests that use these switches give them an int16_t value
        // themselves.
        GCf_CuAcoReg = GCf_CuPrReal = GCf_CuOreGarda = GCf_NrOreSup = GCf_CuMedZCo2 = GCf_CuCompConc =
            Value();
        GCf_CuEvFam = GCf_CuOblig = GCf_CuIntre = GCf_CuDeleg = GCf_CuSoTeh = GCf_ParticConc = Value();
        GCf_CuZile75 = GCf_CuTM = GCf_CuIB = 0;
        CurrentUser.FirstName = QStringLiteral("Maria");
        // The apostrophe is deliberate: the name is written into the statement, which runs only if
        // the quote is escaped, and it must read back as a single one.
        CurrentUser.LastName = QStringLiteral("Pop'escu");
        // Leave days of months 1 to 4 kept in the profile, 4 days in May: 2 + 3 + 0 + 1 + 4.
        exec(QStringLiteral("UPDATE pConcStat SET CoEf=' 2 3 0 1 0 0 0 0 0 0 0 0' WHERE Marca=2 AND Luna=5"));
        exec(QStringLiteral("UPDATE pExtensii SET zConc=4 WHERE Marca=2 AND Luna=5"));
    }
    // Hides the boxes whose groups the extension builder writes only when they are shown. Call it
    // before the builder, which looks at the window at the time of the call. A name such as
    // DBtx_OreSup(0) is one element of an indexed group of boxes.
    static void hideOptional(const TestWindow& w) {
        for (const char* c : {"DBtx_RealBN", "DBtx_Realiz", "DBtx_LeiReal", "DBtx_OreZLib", "DBtx_OreCuOra",
                              "DBtx_OreGarda(0)", "DBtx_OreNoapte", "DBtx_OreSup(0)", "DBtx_ZCon"})
            w.hide(QLatin1String(c));
    }
};

// Both ticket switches are 0 from SetUp, while 18 tickets are typed: the typed number must not
// turn the ticket columns on.
TEST_F(PontajTest, MonthRowWithoutMealTicketsMatchesTheGoldenText) {
    auto w = PontajWindow(0, 0, 0);
    w->text(QStringLiteral("DBtx_Marca"), QStringLiteral("2"));
    w->text(QStringLiteral("DBtx_OreEfLuc"), QStringLiteral("160"));
    w->text(QStringLiteral("DBtx_ZileEfLuc"), QStringLiteral("20"));
    w->text(QStringLiteral("DBtx_SalEfLuc"), QStringLiteral("4000"));
    w->text(QStringLiteral("DBtx_NrTichMasa"), QStringLiteral("18"));
    const QString sql = ModSQLs::UpdPontaj(w->form());
    // The exact text is compared before the run, so a change in column order or number format
    // shows up even where the database would accept it.
    EXPECT_EQ(sql, golden("UpdPontaj_off.sql"));
    ASSERT_TRUE(run(sql));
    // The 10 is in no box of the window; it comes from the leave days that SetUp stored, those of
    // the earlier months and the 4 of May.
    EXPECT_EQ(scalar(QStringLiteral("SELECT zCon_ETot FROM pCorvalt WHERE Marca=2 AND Luna=5")).toDouble(),
              10);
    EXPECT_EQ(scalar(QStringLiteral("SELECT ImportFROMSAP FROM pCorvalt WHERE Marca=2 AND Luna=5")).toText(),
              QStringLiteral("Maria Pop'escu"));
    EXPECT_TRUE(host.boxes.empty());
}

TEST_F(PontajTest, MealTicketsFollowTheConfiguration) {
    auto w = PontajWindow(0, 0, 0);
    w->text(QStringLiteral("DBtx_Marca"), QStringLiteral("2"));
    w->check(QStringLiteral("ck_CuTichMasa"), true);
    w->text(QStringLiteral("DBtx_NrTichMasa"), QStringLiteral("20"));
    w->text(QStringLiteral("DBtx_ValTichMasa"), QStringLiteral("15"));
    struct Case {
        int16_t withTickets, given;
        const char* part;
    };
    // With tickets on, 255 also writes the check box as CuTichMasa=1, while 254 leaves that column
    // out and still writes number and value. With tickets off the number is written as 0 in spite
    // of the typed 20, and the value column is left out. Each part begins or ends with a
    // neighbouring column, so an extra column in between would break the match.
    for (const Case& c : {Case{1, 255, ",CuTichMasa=1,ExcTichMasa=0,NrTichMasa=20,ValTichMasa=15,zCon_ETot="},
                          Case{1, 254, ",SalEfLuc=0,ExcTichMasa=0,NrTichMasa=20,ValTichMasa=15,zCon_ETot="},
                          Case{0, 255, ",SalEfLuc=0,ExcTichMasa=0,NrTichMasa=0,zCon_ETot="}}) {
        // The same window serves the three cases: the switches are read at each call, so changing
        // the globals is enough.
        GCf_CuTicMasa = c.withTickets;
        GCf_DauTicMasa = c.given;
        const QString sql = ModSQLs::UpdPontaj(w->form());
        EXPECT_TRUE(sql.contains(QLatin1String(c.part))) << sql.toStdString();
        EXPECT_TRUE(run(sql));
    }
}

// Only the leave compensation among the optional switches, every optional box hidden.
TEST_F(PontajTest, ExtensionRowBeginsWithTheLeaveCompensation) {
    GCf_CuCompConc = Value(int16_t(1));
    auto w = PontajWindow(0, 0, 0);
    // Without this the shown boxes would bring their own groups into the statement ahead of the
    // compensation.
    hideOptional(*w);
    w->text(QStringLiteral("DBtx_Marca"), QStringLiteral("2"));
    w->text(QStringLiteral("DBtx_ZCompConc"), QStringLiteral("2"));
    w->text(QStringLiteral("DBtx_LeiCompConc"), QStringLiteral("350.75"));
    w->text(QStringLiteral("DBtx_OreReduse"), QStringLiteral("4"));
    const QString sql = ModSQLs::UpdExtPontaj(w->form());
    EXPECT_EQ(sql, golden("UpdExtPontaj_compconc.sql"));
    ASSERT_TRUE(run(sql));
    EXPECT_DOUBLE_EQ(
        scalar(QStringLiteral("SELECT LeiCompConc FROM pExtensii WHERE Marca=2 AND Luna=5")).toDouble(),
        350.75);
}

// Turns on most groups at once to see that each bonus finds its own box. Boxes are indexed within
// a kind, not by bonus number: bonus 1 is the first hourly one, 3 the first percentage one and 8
// the first with a switch, so all three use element (0).
TEST_F(PontajTest, ExtensionRowWithBonusesOfEachKindAndTheShownGroups) {
    GCf_CuAcoReg = GCf_CuPrReal = GCf_CuEvFam = GCf_CuSoTeh = Value(int16_t(1));
    GCf_ParticConc = Value(int16_t(255));  // the daily leave amount typed
    // Two guard-hour columns are in use. The window has a third box, filled with 9 below, to show
    // that a box past this count is not written.
    GCf_CuOreGarda = Value(int16_t(2));
    GCf_NrOreSup = Value(int16_t(1));
    // Row 0 turns a bonus on; the rows set below say how it is entered.
    for (int n : {1, 3, 8}) GCf_Sp(0, n) = Value(int16_t(1));
    GCf_Sp(4, 1) = GCf_Sp(6, 1) = Value(int16_t(1));   // hourly and percentage: hourly only
    GCf_Sp(6, 3) = GCf_Sp(13, 3) = Value(int16_t(1));  // percentage entered on the timesheet
    GCf_Sp(13, 8) = GCf_Sp(8, 8) = Value(int16_t(1));  // with a not-granted switch
    // One element of each bonus kind, to match the bonuses configured above; the other tests open
    // the window with none.
    auto w = PontajWindow(1, 1, 1);
    const std::pair<const char*, const char*> texts[] = {
        {"DBtx_Marca", "2"},       {"DBtx_RealBN", "12abc"},   {"TxFm_ProcReal", "95.5"},
        {"DBtx_OreSp(0)", "10"},   {"DBtx_LeiSp(0)", "150"},   {"DBtx_SalBz", "4000"},
        {"DBtx_PrSp(0)", "12.5"},  {"DBtx_LeiSpPr(0)", "480"}, {"DBtx_OreGarda(0)", "5"},
        {"DBtx_OreGarda(1)", "3"}, {"DBtx_OreGarda(2)", "9"},  {"DBtx_LeiGarda", "200"},
        {"DBtx_OreSup(0)", "2"},   {"DBtx_OreSup(1)", "1"},    {"DBtx_OreSup(2)", "7"},
        {"DBtx_ZCon", "3"},        {"DBtx_MedZCo1", "180"},    {"DBtx_LeiCon", "540"},
        {"DBtx_ZEvFam", "1"}};
    for (const auto& [c, t] : texts) w->text(QLatin1String(c), QLatin1String(t));
    w->check(QStringLiteral("DBck_NeacSp(0)"), true);
    const QString sql = ModSQLs::UpdExtPontaj(w->form());
    EXPECT_EQ(sql, golden("UpdExtPontaj_on.sql"));
    ASSERT_TRUE(run(sql));
    const QString row = QStringLiteral(" FROM pExtensii WHERE Marca=2 AND Luna=5");
    // "12abc" was typed: the leading number is taken and the rest dropped.
    EXPECT_EQ(scalar(QStringLiteral("SELECT RealBN") + row).toDouble(), 12);
    // 4000 x 12.5 / 100 = 500, the base salary by the typed percentage, and not the 480 typed in
    // DBtx_LeiSpPr(0).
    EXPECT_EQ(scalar(QStringLiteral("SELECT Sum_Sp3") + row).toDouble(), 500);
    // Ticked through DBck_NeacSp(0): the first switch box belongs to bonus 8, the only one here
    // with such a switch.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Neac_Sp8") + row).toInt32(), 1);
    // The 9 typed in the third guard box stays out, since the configuration counts two.
    EXPECT_EQ(scalar(QStringLiteral("SELECT OreGarda3") + row).toDouble(), 0);
}

// The leave columns: the daily amount is written only where it is typed (mode 255);
// elsewhere it is the run's, and so is a leave amount the window left empty before
// the run.
TEST_F(PontajTest, TheLeaveColumnsByTheModeOfTheDailyAmount) {
    // Both columns start as Null so that a column the statement leaves alone can be told from one
    // written as 0.
    exec(QStringLiteral("UPDATE pExtensii SET MedZCo1=NULL, LeiConc=NULL WHERE Marca=2 AND Luna=5"));
    // For a refused case the two Null flags are not looked at, as nothing is run.
    struct Case {
        int mode;
        const char *daily, *amount;  // DBtx_MedZCo1, DBtx_LeiCon
        const char* part;            // the leave part of the statement; empty: refused
        bool medNull, leiNull;       // the columns left Null
    };
    const Case cases[] = {
        // Before the run, mode 0: the days only.
        {0, "", "", ",ZConc=2,OreReduse=", true, true},
        // After the run (4420 / 21 = 210.48, whole(2 x 210.48) = 421): the amount with
        // the days, the daily amount the run's.
        {0, "210.48", "421", ",ZConc=2,LeiConc=421,OreReduse=", true, false},
        {2, "", "", ",ZConc=2,OreReduse=", true, true},
        // Typed: 2 x 180 = 360, both written.
        {255, "180", "360", ",ZConc=2,MedZCo1=180,LeiConc=360,OreReduse=", false, false},
        // Typed and left empty: refused, as any empty amount.
        {255, "", "0", "", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        SCOPED_TRACE(c.daily);
        GCf_ParticConc = Value(int16_t(c.mode));
        // A new window for each case, opened after the mode is set, so no text or state of the
        // previous case remains in it.
        auto w = PontajWindow(0, 0, 0);
        w->text(QStringLiteral("DBtx_Marca"), QStringLiteral("2"));
        w->text(QStringLiteral("DBtx_ZCon"), QStringLiteral("2"));
        w->text(QStringLiteral("DBtx_MedZCo1"), QLatin1String(c.daily));
        w->text(QStringLiteral("DBtx_LeiCon"), QLatin1String(c.amount));
        host.boxes.clear();
        const QString sql = ModSQLs::UpdExtPontaj(w->form());
        // In this case the amount box holds 0 and only the daily amount is empty, so the single
        // box shown is about the daily amount. There is no statement to run, hence the continue.
        if (!*c.part) {
            EXPECT_EQ(sql, QString());
            ASSERT_EQ(host.boxes.size(), 1u);
            EXPECT_TRUE(host.boxes[0].text.contains(QStringLiteral("Valoare lipsa")))
                << host.boxes[0].text.toStdString();
            continue;
        }
        EXPECT_TRUE(sql.contains(QLatin1String(c.part))) << sql.toStdString();
        EXPECT_TRUE(host.boxes.empty());
        ASSERT_TRUE(run(sql));
        const QString row = QStringLiteral(" FROM pExtensii WHERE Marca=2 AND Luna=5");
        EXPECT_EQ(scalar(QStringLiteral("SELECT MedZCo1") + row).isNull(), c.medNull);
        EXPECT_EQ(scalar(QStringLiteral("SELECT LeiConc") + row).isNull(), c.leiNull);
        // Back to Null for the next case. Without it the 421 written by the second case would
        // still be there in the third, which expects LeiConc to be Null.
        exec(QStringLiteral("UPDATE pExtensii SET MedZCo1=NULL, LeiConc=NULL WHERE Marca=2 AND Luna=5"));
    }
}

// In an archived month the builder changes both the table and the key: the row is found by unit,
// year, month and employee.
TEST_F(PontajTest, AnArchivedMonthWritesTheArchiveTwins) {
    enterArchive();
    auto w = PontajWindow(0, 0, 0);
    w->text(QStringLiteral("DBtx_Marca"), QStringLiteral("2"));
    const QString ext = ModSQLs::UpdExtPontaj(w->form());
    EXPECT_TRUE(ext.startsWith(QStringLiteral("UPDATE pArhExtensii SET ")));
    EXPECT_TRUE(ext.endsWith(QStringLiteral(" WHERE Cod_Unit=1 AND Anul=2024 AND Luna=4 AND Marca=2")));
    // The checks here are EXPECT, so a failed one doesn't skip leaveArchive() and leave the
    // archive state on for later tests.
    EXPECT_TRUE(run(ext));
    leaveArchive();
}

// One box is removed for each builder: DBtx_ZSuspMan stops UpdPontaj and DBtx_OreGreva stops
// UpdExtPontaj. Each must return an empty text, so that no half-built statement can be run, and
// show one box headed by the employee's number and name, then naming the missing control.
TEST_F(PontajTest, AMissingBoxFailsBothBuilders) {
    auto w = PontajWindow(0, 0, 0);
    w->text(QStringLiteral("DBtx_Marca"), QStringLiteral("2"));
    w->text(QStringLiteral("DBtx_Nume"), QStringLiteral("Ionescu Ion"));
    w->remove(QStringLiteral("DBtx_ZSuspMan"));
    w->remove(QStringLiteral("DBtx_OreGreva"));
    EXPECT_EQ(ModSQLs::UpdPontaj(w->form()), QString());
    EXPECT_EQ(ModSQLs::UpdExtPontaj(w->form()), QString());
    ASSERT_EQ(host.boxes.size(), 2u);
    EXPECT_TRUE(host.boxes[0].text.startsWith(QStringLiteral("Marca:2 - Ionescu Ion\r\r730 - ")));
    EXPECT_TRUE(host.boxes[0].text.contains(QStringLiteral("DBtx_ZSuspMan")));
    EXPECT_TRUE(host.boxes[1].text.contains(QStringLiteral("DBtx_OreGreva")));
    // The caller gets nothing, but the log keeps the statement text under the builder's name,
    // which helps to find where it stopped.
    EXPECT_TRUE(host.logged(HostServices::LogError,
                            QStringLiteral("[EROARE] ModSQL::UpdPontaj=UPDATE pCorvalt SET OreEfLuc=0")));
    EXPECT_TRUE(host.logged(HostServices::LogError,
                            QStringLiteral("[EROARE] ModSQL::UpdExtPontaj=UPDATE pExtensii SET ")));
}

}  // namespace

}  // namespace corvalt::staff
