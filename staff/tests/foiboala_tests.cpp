// The sick-leave certificate statements: golden inserts and updates of both models,
// the contagion and emergency codes by indemnity code and month, the client
// edition's timesheet codes, empty dates as NULL, the month's totals with their
// sums left to the database; each run and read back.
#include "staff/ModSQLs.h"
#include "staff/tests/StaffTestWindows.h"

namespace corvalt::staff {

using namespace staff_test;
using corvalt::Value;

namespace {

class FoiBoalaTest : public BuilderTest {
protected:
    void SetUp() override {
        BuilderTest::SetUp();
        // 1 selects the detailed model and 0 the simple one. These three values are the starting
        // point of every test; a test wanting another edition overrides them before it calls a
        // builder.
        GCf_CuDetFB = 1;
        GCf_ModCReal = Value(int16_t(0));
        GCf_CuPontZi = 0;
    }
    void TearDown() override {
        // Drops the edition value before the base class tears down; the other two globals are
        // simply set again by the next SetUp.
        GCf_ModCReal = Value();
        BuilderTest::TearDown();
    }
    // The certificate of the golden texts (derivations in golden/DERIVATIONS.md).
    static std::unique_ptr<TestWindow> certificate() {
        auto w = FBWindow();
        // Some values are awkward on purpose. The apostrophe in 12'34 must survive quoting, and
        // the spaces around the name, J06 and CM must be trimmed: the tests expect 'CM' in the
        // text and J06 in the table. Both a contagion and an emergency code are filled in, so
        // whichever one appears in a statement was chosen by the indemnity code and not by an
        // empty field.
        const std::pair<const char*, const char*> texts[] = {{"DBtx_Marca", "2"},
                                                             {"DBtx_Nume", "Ionescu Ion "},
                                                             {"DBtx_zBU", "5"},
                                                             {"DBtx_zBA", "3"},
                                                             {"DBtx_CodIAS", "12"},
                                                             {"DBtx_Cod_Contag", "A15"},
                                                             {"DBtx_Cod_Urg", "U1"},
                                                             {"DBtx_CMser(0)", "CCMAM"},
                                                             {"DBtx_CMnr(0)", "12'34"},
                                                             {"DBtx_CMser(1)", ""},
                                                             {"DBtx_CMnr(1)", ""},
                                                             {"TxDt_FB(0)", "2024-05-06"},
                                                             {"TxDt_FB(1)", "2024-05-13"},
                                                             {"txFm_SLuniFB", "25000"},
                                                             {"DBtx_zClcFB", "120"},
                                                             {"DBtx_PrClcFB", "75"},
                                                             {"txFm_SumaZil", "208.33"},
                                                             {"DBtx_CodDiag", " J06 "},
                                                             {"txFm_BazaZil", "208.33"},
                                                             {"DBtx_LB(0)", "625"},
                                                             {"DBtx_LB(1)", "375"},
                                                             {"DBtx_zBCal", "8"},
                                                             {"DBtx_zBCalTotale", "8"},
                                                             {"TxDt_Acordarii", "2024-05-06"},
                                                             {"DBtx_zB(3)", "2"},
                                                             {"DBtx_zB(4)", "1"},
                                                             {"DBtx_zB(6)", "1"},
                                                             {"DBtx_PrMaj", "100"},
                                                             {"DBtx_CodPonU", " CM "},
                                                             {"DBtx_CodPonA", "BO"}};
        for (const auto& [c, t] : texts) w->text(QLatin1String(c), QString::fromUtf8(t));
        w->code(QStringLiteral("DBcb_TipBoala"), 1);
        w->check(QStringLiteral("DBck_RecalcProcFB"), true);
        w->check(QStringLiteral("DBck_ProgramNational"), true);
        return w;
    }
    static QString certificateOf(const TestWindow& w) {
        // Highest Id_FB first, so the row the recordset opens on is the certificate inserted last
        // for employee 2. At least one such row must exist before the call.
        auto rs =
            DBConn->Execute(QStringLiteral("SELECT Id_FB FROM pFoiBoala WHERE Marca=2 ORDER BY Id_FB DESC"));
        // The binding matters as much as the returned id: UpdFoiBoala depends on this grid, and
        // fails with a box when it is absent.
        w.grid(QStringLiteral("DBgr_FB"))->setDBDataSource(rs);
        return rs->Fields()->Item(QStringLiteral("Id_FB"))->Value().toInvariantString();
    }
    // Reads one column of one certificate as text. Comparing the result with QString() accepts a
    // NULL and an empty string alike, because Qt treats null and empty strings as equal.
    static QString field(const QString& column, const QString& id) {
        return scalar(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM pFoiBoala WHERE Id_FB=") +
                      id)
            .toInvariantString();
    }
};

TEST_F(FoiBoalaTest, DetailedCertificateInsertedThenChanged) {
    auto w = certificate();
    const QString insert = ModSQLs::InsFoiBoala();
    EXPECT_EQ(insert, golden("InsFoiBoala_detailed.sql"));
    ASSERT_TRUE(run(insert));
    const QString id = certificateOf(*w);
    // The stored value has a single apostrophe again, which shows that the quoting in the
    // statement was undone by the database and not kept as data.
    EXPECT_EQ(field(QStringLiteral("Nr_CCM"), id), QStringLiteral("12'34"));
    EXPECT_EQ(field(QStringLiteral("Cod_Contag"), id), QStringLiteral("A15"));
    EXPECT_EQ(field(QStringLiteral("ProgramNational"), id), QStringLiteral("1"));
    EXPECT_EQ(field(QStringLiteral("RecalculProcFB"), id), QStringLiteral("1"));
    EXPECT_EQ(field(QStringLiteral("D_SfFB"), id), QStringLiteral("2024-05-13"));
    // The window's text for this date is never filled in by certificate(), so nothing may be
    // stored.
    EXPECT_EQ(field(QStringLiteral("DataAvizDSP"), id), QString());

    // Going from 12 to 06 swaps the two codes: the contagion code A15 stored by the insert must be
    // emptied and the emergency code U1 written instead.
    w->text(QStringLiteral("DBtx_CodIAS"), QStringLiteral("06"));
    const QString update = ModSQLs::UpdFoiBoala();
    // The id is given by the database at insert time, so the golden text holds a placeholder that
    // is filled in before comparing.
    EXPECT_EQ(update, golden("UpdFoiBoala_detailed.sql").replace(QStringLiteral("<Id_FB>"), id));
    ASSERT_TRUE(run(update));
    EXPECT_EQ(field(QStringLiteral("Cod_Urg"), id), QStringLiteral("U1"));
    EXPECT_EQ(field(QStringLiteral("Cod_Contag"), id), QString());
    EXPECT_EQ(field(QStringLiteral("Cod_Diag"), id), QStringLiteral("J06"));
    EXPECT_TRUE(host.boxes.empty());
}

// The simple model's update keeps the certificate's codes, dates and flags but
// stores its type, which the clerk may have changed.
TEST_F(FoiBoalaTest, SimpleCertificateInsertedThenChanged) {
    // Must come before the first builder call, as the model is chosen while the text is built.
    GCf_CuDetFB = 0;
    auto w = certificate();
    const QString insert = ModSQLs::InsFoiBoala();
    EXPECT_EQ(insert, golden("InsFoiBoala_simple.sql"));
    ASSERT_TRUE(run(insert));
    const QString id = certificateOf(*w);
    // Makes the row differ from the window, which still says 12 for CodIAS. If the update wrote
    // that column, the read-back below would give 12 and not 01; IntroMan=1 guards its flag in the
    // same way.
    exec(QStringLiteral("UPDATE pFoiBoala SET CodIAS='01', IntroMan=1 WHERE Id_FB=") + id);
    w->code(QStringLiteral("DBcb_TipBoala"), 1);
    const QString update = ModSQLs::UpdFoiBoala();
    EXPECT_EQ(update, golden("UpdFoiBoala_simple.sql").replace(QStringLiteral("<Id_FB>"), id));
    // The golden comparison above was made with type 1 and never run; the statement is built
    // afresh here so that type 4 is what reaches the table.
    w->code(QStringLiteral("DBcb_TipBoala"), 4);
    ASSERT_TRUE(run(ModSQLs::UpdFoiBoala()));
    EXPECT_EQ(field(QStringLiteral("CodBoala"), id), QStringLiteral("4"));
    EXPECT_EQ(field(QStringLiteral("CodIAS"), id), QStringLiteral("01"));
    EXPECT_EQ(field(QStringLiteral("IntroMan"), id), QStringLiteral("1"));
    EXPECT_EQ(field(QStringLiteral("zBu50"), id), QStringLiteral("2"));
}

// Only builds texts and runs none of them, so one window and one stored row serve every case.
TEST_F(FoiBoalaTest, ContagionAndEmergencyCodesByIndemnityCodeAndMonth) {
    auto w = certificate();
    // A bare row is enough, because the update needs a certificate in the grid but the statement
    // is not executed.
    exec(QStringLiteral("INSERT INTO pFoiBoala (Cod_Unit,Anul,Luna,Marca) VALUES (1,2024,5,2)"));
    // Called for its binding of the grid; the id is not needed.
    certificateOf(*w);
    struct Case {
        const char* cod;
        int year, month;
        const char* insertPart;  // what the insert writes after Cod_Diag
        const char* updatePart;
    };
    // Codes 05, 07, 51 and 12 carry the contagion code, 06 the emergency code, and 01 neither. An
    // insert leaves out a code that does not apply, while an update writes it as '' to clear an
    // older value. The last two rows pin the boundary: for 05 in July 2007 neither column is
    // mentioned, so zBLNp_ass=0 is followed directly by Oper, and from August 2007 Cod_Contag
    // appears.
    const Case cases[] = {
        {"05", 2024, 5, ",RecalculProcFB,Cod_Contag,BazaZil", ",Cod_Contag='A15',Cod_Urg='',Oper="},
        {"07", 2024, 5, ",RecalculProcFB,Cod_Contag,BazaZil", ",Cod_Contag='A15',Cod_Urg='',Oper="},
        {"51", 2024, 5, ",RecalculProcFB,Cod_Contag,BazaZil", ",Cod_Contag='A15',Cod_Urg='',Oper="},
        {"12", 2024, 5, ",RecalculProcFB,Cod_Contag,BazaZil", ",Cod_Contag='A15',Cod_Urg='',Oper="},
        {"06", 2024, 5, ",RecalculProcFB,Cod_Urg,BazaZil", ",Cod_Urg='U1',Cod_Contag='',Oper="},
        {"01", 2024, 5, ",RecalculProcFB,BazaZil", ",Cod_Contag='',Cod_Urg='',Oper="},
        {"05", 2007, 7, ",RecalculProcFB,BazaZil", ",zBLNp_ass=0,Oper="},
        {"05", 2007, 8, ",RecalculProcFB,Cod_Contag,BazaZil", ",Cod_Contag='A15',Cod_Urg='',Oper="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cod) + " " + std::to_string(c.year) + "-" + std::to_string(c.month));
        GCf_A_s = int16_t(c.year);
        GCf_L_s = int16_t(c.month);
        w->text(QStringLiteral("DBtx_CodIAS"), QLatin1String(c.cod));
        // Each fragment includes the neighbouring columns, so an extra column slipped in between
        // would fail the match too.
        EXPECT_TRUE(ModSQLs::InsFoiBoala().contains(QLatin1String(c.insertPart)));
        EXPECT_TRUE(ModSQLs::UpdFoiBoala().contains(QLatin1String(c.updatePart)));
    }
}

TEST_F(FoiBoalaTest, ClientEditionWithTheDetailedTimesheetWritesItsCodes) {
    // Both settings differ from SetUp's zeros. With those zeros BazaZil follows Cod_Contag
    // directly; here four more columns come between them.
    GCf_ModCReal = Value(int16_t(252));
    GCf_CuPontZi = 2;
    auto w = certificate();
    w->check(QStringLiteral("DBck_Baza2"), true);
    const QString insert = ModSQLs::InsFoiBoala();
    EXPECT_TRUE(insert.contains(QStringLiteral(",Cod_Contag,D_PlAsig,EBaza2,CodPonU,CodPonA,BazaZil,")));
    // The plan date has not been typed yet and so goes in as an unquoted NULL, and the ticked box
    // becomes 1. Once a date is typed, the update below writes it in quotes.
    EXPECT_TRUE(insert.contains(QStringLiteral(",'A15',NULL,1,'CM','BO',208.33,")));
    ASSERT_TRUE(run(insert));
    const QString id = certificateOf(*w);
    w->text(QStringLiteral("TxDt_PlAsig"), QStringLiteral("2024-05-09"));
    const QString update = ModSQLs::UpdFoiBoala();
    EXPECT_TRUE(
        update.contains(QStringLiteral(",D_PlAsig='2024-05-09',EBaza2=1,CodPonU='CM',CodPonA='BO',Oper=")));
    ASSERT_TRUE(run(update));
    EXPECT_EQ(field(QStringLiteral("D_PlAsig"), id), QStringLiteral("2024-05-09"));
}

TEST_F(FoiBoalaTest, MonthTotalsLeaveTheirSumsToTheDatabase) {
    auto w = certificate();
    const std::pair<const char*, const char*> totals[] = {{"DBtx_zBT(0)", "8"},  {"DBtx_zBT(2)", "5"},
                                                          {"DBtx_zBT(4)", "3"},  {"DBtx_LBT(0)", "625"},
                                                          {"DBtx_LBT(4)", "10"}, {"DBtx_LBT(1)", "375"}};
    for (const auto& [c, t] : totals) w->text(QLatin1String(c), QLatin1String(t));
    const QString sql = ModSQLs::UpdCorvaltFB();
    EXPECT_EQ(sql, golden("UpdCorvaltFB.sql"));
    ASSERT_TRUE(run(sql));
    // The database does the addition: 625 from DBtx_LBT(0) plus 10 from DBtx_LBT(4) gives 635. The
    // 375 in DBtx_LBT(1) is not part of this sum.
    EXPECT_EQ(scalar(QStringLiteral("SELECT LB_Uni FROM pCorvalt WHERE Marca=2 AND Luna=5")).toDouble(), 635);
}

TEST_F(FoiBoalaTest, FailuresGiveTheEmptyTextWithTheirBoxes) {
    // A case either removes a control or overwrites a text; the members of the other kind stay
    // null and are skipped in the loop.
    struct Case {
        const char* remove;
        const char* text;
        const char* typed;
        QString (*build)();
        const char* boxLine;
    };
    // A removed control ends in 730, and a text that cannot be converted in 13. The certificate's
    // start and end dates are mandatory: an empty end date fails, unlike the optional plan date
    // that becomes NULL, and 30 February fails as no real day.
    const Case cases[] = {
        {"DBck_Aviz", nullptr, nullptr, ModSQLs::InsFoiBoala,
         "Eroare la generarea sirului de insert InsFoiBoala Marca:2 - Ionescu Ion\r\r730 - "},
        {nullptr, "TxDt_FB(1)", "", ModSQLs::InsFoiBoala,
         "Eroare la generarea sirului de insert InsFoiBoala Marca:2 - Ionescu Ion\r\r13 - "},
        {nullptr, "TxDt_FB(0)", "2024-02-30", ModSQLs::InsFoiBoala,
         "Eroare la generarea sirului de insert InsFoiBoala Marca:2 - Ionescu Ion\r\r13 - "},
        {"DBgr_FB", nullptr, nullptr, ModSQLs::UpdFoiBoala,
         "Eroare la generarea sirului de update UpdFoiBoala - Marca:2 - Ionescu Ion\r\r730 - "},
        {nullptr, "DBtx_LBT(5)", "x", ModSQLs::UpdCorvaltFB,
         "Eroare la generarea sirului de update UpdCorvaltFB - Marca:2 - Ionescu Ion\r\r13 - "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remove ? c.remove : c.text);
        // Without this the boxes of earlier cases would add up and the count of one below would
        // fail from the second case on.
        host.clear();
        // A new window for each case, so that a removed control or a bad text does not carry over
        // into the next.
        auto w = certificate();
        if (c.remove) w->remove(QLatin1String(c.remove));
        if (c.text) w->text(QLatin1String(c.text), QLatin1String(c.typed));
        EXPECT_EQ(c.build(), QString());
        // Has to be an ASSERT, since the next check indexes the first box; a failure here ends the
        // whole test, including the remaining cases.
        ASSERT_EQ(host.boxes.size(), 1u);
        // Only the start is compared, up to the error number and dash, which leaves the wording of
        // the error's description open.
        EXPECT_TRUE(host.boxes[0].text.startsWith(QLatin1String(c.boxLine)))
            << host.boxes[0].text.toStdString();
    }
}

}  // namespace

}  // namespace corvalt::staff
