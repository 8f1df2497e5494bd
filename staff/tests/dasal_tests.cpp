// The salary-data statements: golden texts for editions 99 and the others in the
// working and the archived month, the hourly rates by pay grid, the work group,
// the components and bonuses written from their array elements, the leave mode,
// the optional groups on and off, a missing control, run and read back.
#include <QTemporaryFile>

#include "staff/ModSQLs.h"
#include "staff/tests/StaffTestWindows.h"

namespace corvalt::staff {

using namespace staff_test;
using corvalt::Value;

namespace {

class DaSalTest : public BuilderTest {
protected:
    void SetUp() override {
        BuilderTest::SetUp();
        GCf_SBz = ValueMatrix(7, 30);
        GCf_Sp = ValueMatrix(22, 30);
        for (int n = 0; n < 30; ++n) {
            for (int r = 0; r < 7; ++r) GCf_SBz(r, n) = Value(int16_t(0));
            for (int r = 0; r < 22; ++r) GCf_Sp(r, n) = Value(int16_t(0));
        }
        GCf_NMZL = 21;
        GCf_ZiNorm = 22;
        GCf_ModCReal = Value(int16_t(99));
        GCf_CuOreGarda = GCf_CuExcGarda = GCf_KConcIndiv = GCf_ParticConc = Value();
        GCf_CuAvans = GCf_CuAvansPlan = GCf_CuPrAvans = Value();
        GCf_CuL285 = 0;
    }
    void TearDown() override {
        GCf_ModCReal = Value();
        BuilderTest::TearDown();
    }

    static std::unique_ptr<TestWindow> goldenWindow(int components = 0, int bonuses = 0) {
        auto w = GoldenDaSalWindow(components, bonuses);
        w->hide(QStringLiteral("DBck_CuRealiz"));
        w->hide(QStringLiteral("DBcb_CuRealiz"));
        return w;
    }
};

TEST_F(DaSalTest, MonthRowMatchesTheGoldenTextsOfEachEditionAndMonth) {
    auto w = goldenWindow();
    struct Case {
        int edition;
        bool archived;
        const char* file;
        const char* table;
    };
    for (const Case& c : {Case{99, false, "UpdCorvalt_99.sql", "pCorvalt"},
                          Case{21, true, "UpdCorvalt_21_archive.sql", "pArhCorvalt"}}) {
        SCOPED_TRACE(c.file);
        GCf_ModCReal = Value(int16_t(c.edition));
        if (c.archived) enterArchive();
        const QString sql = ModSQLs::UpdCorvalt();
        EXPECT_EQ(sql, golden(c.file));
        ASSERT_TRUE(run(sql));
        const QString row = QStringLiteral(" FROM ") + QLatin1String(c.table) +
                            QStringLiteral(" WHERE Marca=1 AND Luna=") + QString::number(GCf_L_s);
        EXPECT_EQ(scalar(QStringLiteral("SELECT Ind") + row).toText(), QStringLiteral("a'b"));
        // Stored as written: 15 significant digits.
        EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT TOLun") + row).toDouble(), 23.8636363636364);
        EXPECT_EQ(scalar(QStringLiteral("SELECT Grupa") + row).toInt32(), 3);
        EXPECT_EQ(scalar(QStringLiteral("SELECT A_Vec") + row).toDouble(), 12);
        if (c.archived) leaveArchive();
    }
    EXPECT_TRUE(host.boxes.empty());
}

// 8 hours, a mean of 21 days and a base of 4200: 4200 / 168 = 25 by the mean hours.
// An even network takes the rate of the month's working days, an odd one the rate
// of the mean hours, as the window shows it and the run computes it.
TEST_F(DaSalTest, HourlyRateFollowsThePayGrid) {
    auto w = goldenWindow();
    const QString toLun = QStringLiteral("23.8636363636364"), toMed = QStringLiteral("25");
    const std::pair<int, QString> grids[] = {{0, toLun}, {1, toMed}, {2, toLun}, {3, toMed},
                                             {4, toLun}, {5, toMed}, {6, toLun}, {-2, toLun}};
    for (const auto& [grid, rate] : grids) {
        w->code(QStringLiteral("DBcb_Retea"), grid);
        const QString sql = ModSQLs::UpdCorvalt();
        EXPECT_TRUE(
            sql.contains(QStringLiteral(",TarifOrar=") + rate + QStringLiteral(",TOMed=25,TOLun=") + toLun))
            << grid << " " << sql.toStdString();
    }
}

// The statement stores the rates the window works out: in edition 99 a negotiated
// salary of 5040 chosen as the base (MkSal above 0) gives 5040 / (21 x 8) = 30 on the
// mean hours and 5040 / (20 x 8) = 31.5 on the month's days, against 25 and 26.25 on
// the base salary of 4200; network 0 on the negotiated salary follows its kind. Edition
// 252 has no negotiated salary on the window: the base salary.
TEST_F(DaSalTest, NegotiatedSalaryRatesAreTheWindowsInEdition99) {
    auto w = goldenWindow();
    GCf_ZiNorm = 20;
    w->text(QStringLiteral("DBtx_OreZi"), QStringLiteral("8"));
    w->text(QStringLiteral("DBtx_SalBaza"), QStringLiteral("4200"));
    w->text(QStringLiteral("DBtx_SalNeg"), QStringLiteral("5040"));
    const struct {
        int edition, mkSal, network;
        const char *tarif, *toMed, *toLun;
    } cases[] = {
        {99, 1, 0, "30", "30", "31.5"},    {99, 2, 0, "31.5", "30", "31.5"}, {99, 1, 1, "30", "30", "31.5"},
        {99, 2, 2, "31.5", "30", "31.5"},  {99, 0, 0, "26.25", "25", "26.25"}, {252, 1, 0, "26.25", "25", "26.25"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(::testing::Message() << "edition " << k.edition << " MkSal " << k.mkSal << " network " << k.network);
        GCf_ModCReal = Value(int16_t(k.edition));
        w->code(QStringLiteral("DBcb_MkSal"), k.mkSal);
        w->code(QStringLiteral("DBcb_Retea"), k.network);
        const QString sql = ModSQLs::UpdCorvalt();
        EXPECT_TRUE(sql.contains(QStringLiteral(",TarifOrar=%1,TOMed=%2,TOLun=%3,")
                                     .arg(QLatin1String(k.tarif), QLatin1String(k.toMed), QLatin1String(k.toLun))))
            << sql.toStdString();
    }
}

TEST_F(DaSalTest, WorkGroupOutsideOneToThreeIsStoredAsThree) {
    auto w = goldenWindow();
    for (const auto& [typed, stored] :
         {std::pair{"0", "3"}, {"5", "3"}, {"2", "2"}, {"1 grupa", "1"}, {"", "3"}}) {
        w->text(QStringLiteral("DBtx_Grupa"), QLatin1String(typed));
        EXPECT_TRUE(ModSQLs::UpdCorvalt().endsWith(
            QStringLiteral(",Grupa=") + QLatin1String(stored) +
            QStringLiteral(" WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=1")))
            << typed;
    }
}

// Without hours both rates are 0 after the rate's own message, then the month's
// salary at the rate cannot be computed from the empty entry: the builder fails.
TEST_F(DaSalTest, NoHoursGiveZeroRatesThenTheBuilderFails) {
    auto w = goldenWindow();
    w->text(QStringLiteral("DBtx_OreZi"), QString());
    EXPECT_EQ(ModSQLs::UpdCorvalt(), QString());
    ASSERT_EQ(host.boxes.size(), 3u);
    EXPECT_TRUE(
        host.boxes[0].text.startsWith(QStringLiteral("Numarul de ore de calcul trebuie sa fie pozitiv")));
    EXPECT_TRUE(host.boxes[2].text.startsWith(QStringLiteral("Marca:1 - Popescu Ion\r\r13 - ")));
    EXPECT_TRUE(host.boxes[2].text.contains(QStringLiteral("DBtx_OreZi")));
    EXPECT_TRUE(host.logged(HostServices::LogError,
                            QStringLiteral("[EROARE] ModSQL::UpdCorvalt=UPDATE pCorvalt SET ")));
}

TEST_F(DaSalTest, ExtensionRowWritesTheActiveSlotsFromTheirArrayElements) {
    for (int n : {0, 4, 7}) GCf_SBz(0, n) = Value(int16_t(1));
    GCf_SBz(3, 4) = Value(int16_t(1));
    for (int n : {2, 5, 6, 9}) GCf_Sp(0, n) = Value(int16_t(1));
    for (int n : {2, 6}) GCf_Sp(6, n) = GCf_Sp(8, n) = Value(int16_t(1));
    GCf_Sp(9, 5) = Value(int16_t(1));
    GCf_Sp(8, 9) = Value(int16_t(1));
    GCf_CuOreGarda = GCf_CuExcGarda = Value(int16_t(1));
    GCf_CuL285 = 1;
    GCf_KConcIndiv = Value(int16_t(1));
    GCf_ParticConc = Value(int16_t(2));
    GCf_CuAvans = GCf_CuAvansPlan = GCf_CuPrAvans = Value(int16_t(1));
    QTemporaryFile trace;
    ASSERT_TRUE(trace.open());
    TraceFile = trace.fileName();

    auto w = goldenWindow(3, 4);
    const std::pair<const char*, const char*> texts[] = {
        {"DBtx_SBz(0)", "4200"},    {"DBtx_SBz(1)", "500"},   {"DBtx_PrSbz(1)", "10"},
        {"DBtx_SBz(2)", "100"},     {"DBtx_BzGarda", "4200"}, {"DBtx_PrSp(0)", "12.5"},
        {"DBtx_SfSp(0)", "1000"},   {"DBtx_SfSp(1)", "3"},    {"DBtx_PrSp(2)", "12.34"},
        {"DBtx_SfSp(2)", "1000"},   {"DBtx_SumSp(3)", "80"},  {"DBtx_AvaPlan(0)", "40"},
        {"DBtx_AvaPlan(1)", "1500"}};
    for (const auto& [c, t] : texts) w->text(QLatin1String(c), QLatin1String(t));
    w->check(QStringLiteral("ck_ExcGarda"), true);
    w->check(QStringLiteral("DBck_NeacSp(1)"), true);
    w->code(QStringLiteral("DBcb_ModKCO"), 2);
    w->controls().SetVisible(QStringLiteral("DBck_CuRealiz"), true);
    w->check(QStringLiteral("DBck_CuRealiz"), true);

    const QString sql = ModSQLs::UpdExtensii();
    EXPECT_EQ(sql, golden("UpdExtensii_on.sql"));
    ASSERT_TRUE(run(sql));
    const QString row = QStringLiteral(" FROM pExtensii WHERE Marca=1 AND Luna=5");
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT SalBz7") + row).toDouble(), 100);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT Sum_Sp2") + row).toDouble(), 125);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT Sum_Sp6") + row).toDouble(), 123);
    EXPECT_EQ(scalar(QStringLiteral("SELECT ModKConc") + row).toInt32(), -1);

    // Traced once before the leave mode and the advance, once complete.
    modApp::FlushExecLog();
    QFile f(trace.fileName());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString t = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(t.contains(sql.left(sql.indexOf(QStringLiteral(",ModKConc"))) + QLatin1Char('\n')));
    EXPECT_TRUE(t.contains(sql + QLatin1Char('\n')));
    TraceFile.clear();
}

TEST_F(DaSalTest, ExtensionRowWithTheOptionalGroupsOff) {
    auto w = goldenWindow();
    EXPECT_EQ(ModSQLs::UpdExtensii(), golden("UpdExtensii_off.sql"));
    // An individual leave mode other than the general one, and the output switch as a code.
    GCf_KConcIndiv = Value(int16_t(1));
    GCf_ParticConc = Value(int16_t(2));
    w->code(QStringLiteral("DBcb_ModKCO"), 1);
    w->controls().SetVisible(QStringLiteral("DBcb_CuRealiz"), true);
    w->code(QStringLiteral("DBcb_CuRealiz"), 2);
    const QString sql = ModSQLs::UpdExtensii();
    EXPECT_TRUE(sql.endsWith(
        QStringLiteral(",ModKConc=1, CuReal=2 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=1")))
        << sql.toStdString();
    ASSERT_TRUE(run(sql));
}

TEST_F(DaSalTest, PersonalIndexAndMealsOfEveryRowOfTheEmployee) {
    auto w = goldenWindow();
    w->code(QStringLiteral("DBcb_Mese"), 4);
    const QString sql = ModSQLs::UpdPersonIndMese();
    EXPECT_EQ(sql, golden("UpdPersonIndMese.sql"));
    ASSERT_TRUE(run(sql));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Cod_Mese FROM pPerson WHERE Marca=1")).toInt32(), 4);
    // No handler of its own: a missing control reaches the caller.
    w->remove(QStringLiteral("DBcb_Mese"));
    EXPECT_THROW(ModSQLs::UpdPersonIndMese(), corvalt::Error);
    EXPECT_TRUE(host.boxes.empty());
}

// One named control removed: the box names the window and the control, the text is empty.
TEST_F(DaSalTest, AMissingControlFailsTheBuilder) {
    for (const char* control : {"DBck_ScutAsS(1)", "DBtx_SalarNet122017", "cb_ImpozitT"}) {
        SCOPED_TRACE(control);
        host.clear();
        auto w = goldenWindow();
        w->remove(QLatin1String(control));
        EXPECT_EQ(ModSQLs::UpdCorvalt(), QString());
        ASSERT_EQ(host.boxes.size(), 1u);
        EXPECT_TRUE(host.boxes[0].text.startsWith(QStringLiteral("Marca:1 - Popescu Ion\r\r730 - ")));
        EXPECT_TRUE(host.boxes[0].text.contains(QStringLiteral("frmC_DaSal")));
        EXPECT_TRUE(host.boxes[0].text.contains(QLatin1String(control)));
    }
    host.clear();
    auto w = goldenWindow();
    w->remove(QStringLiteral("DBck_CuRealiz"));
    EXPECT_EQ(ModSQLs::UpdExtensii(), QString());
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_TRUE(host.logged(HostServices::LogError,
                            QStringLiteral("[EROARE] ModSQL::UpdExtensii=UPDATE pExtensii SET OpDaSal")));
}

}  // namespace

}  // namespace corvalt::staff
