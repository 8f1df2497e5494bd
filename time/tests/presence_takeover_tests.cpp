// The monthly timesheet's view of the presence register's sums ("VizPontZi") and
// their take-over into the month ("Preia"), over the fixture in daily mode 2.
#include "time/tests/monthly_support.h"
#include "time/tests/presence_support.h"

namespace corvalt::time {

using namespace corvalt::fixture;
using monthlytest::TestPontaj;

namespace {

// Drives the monthly timesheet by keys through the two steps of one action: the first F2 shows the
// sums of the presence register, the second asks whether to copy them into the month. A test
// inserts presence rows, calls `view()` for the first step, sets `host.answer` for the question
// and presses F2 again. What follows is read from the boxes, the action captions and the stored
// pay rows. The answer has to be set before the second press, because the question is put during
// it.
constexpr int kIdYes = 6;
constexpr int kIdNo = 7;

class TakeOverTest : public monthlytest::MonthlyTest {
protected:
    // Daily mode 2 is set before `view()` opens the window, which then has to offer the action.
    void SetUp() override {
        MonthlyTest::SetUp();
        keep(GCf_CuPontZi, int16_t(2));
    }
    // Opens the timesheet on Popescu and shows the register's sums.
    void view() {
        open();
        load(kMarcaPopescu);
        // A failed ASSERT leaves only this helper, not the test that called it, so the checks
        // after `view()` still run and may fail as well.
        ASSERT_TRUE(offers("actVizPontZi"));
        press(Qt::Key_F2);
    }
    // The caption tells which step the action is at: "VizPontZi" before the sums are shown,
    // "Preia" while they are.
    QString caption(const char* action) const {
        return window->Actions()->Item(QLatin1String(action))->Caption();
    }
    // Reads the database and not the boxes, so it tells a value that was saved from one that is
    // only displayed.
    double stored(const char* table, const char* column) const {
        return scalar(QStringLiteral("SELECT %1 FROM %2").arg(QLatin1String(column), QLatin1String(table)) +
                      where(kMarcaPopescu))
            .toDouble();
    }
};

// Iv is shown in days (2) and worked time in hours (3 x 8 = 24). While the sums are on view the
// month cannot be modified.
TEST_F(TakeOverTest, TheFirstPressShowsTheSums) {
    presencetest::rows(kMarcaPopescu, 1, 2, QStringLiteral("Iv"));
    presencetest::rows(kMarcaPopescu, 6, 3, QStringLiteral("8"));
    view();
    EXPECT_EQ(text(QStringLiteral("DBtx_DpZInvo")), QStringLiteral("2"));
    EXPECT_EQ(text(QStringLiteral("DBtx_DpOreEfLuc")), QStringLiteral("24"));
    EXPECT_EQ(caption("actVizPontZi"), QStringLiteral("Preia"));
    EXPECT_EQ(caption("actCancel"), QStringLiteral("Revin"));
    EXPECT_FALSE(actionEnabled("actModPontaj"));
}

TEST_F(TakeOverTest, NoChangesNothing) {
    presencetest::rows(kMarcaPopescu, 1, 2, QStringLiteral("Iv"));
    // 3 hours differ from the 16 that a take-over of two Iv days would store, so an unwanted copy
    // would show.
    setCorvalt(kMarcaPopescu, QStringLiteral("OreInvo=3"));
    view();
    const QString before = text(QStringLiteral("DBtx_OreInvo"));
    host.answer = kIdNo;
    press(Qt::Key_F2);
    EXPECT_TRUE(host.boxed(QStringLiteral("Ati renuntat la preluarea datelor rezultate din pontajul detaliat")));
    EXPECT_EQ(text(QStringLiteral("DBtx_OreInvo")), before);
    EXPECT_EQ(stored("pCorvalt", "OreInvo"), 3.0);
    EXPECT_EQ(caption("actVizPontZi"), QStringLiteral("VizPontZi"));
    // A No ends the view of the sums but not the whole state: cancel still reads "Revin", and it
    // takes the F10 below to bring back "Iesire".
    EXPECT_EQ(caption("actCancel"), QStringLiteral("Revin"));
    EXPECT_TRUE(actionEnabled("actModPontaj"));
    press(Qt::Key_F10);
    EXPECT_EQ(caption("actCancel"), QStringLiteral("Iesire"));
}

// Absences shown in days are stored in hours at 8 a day: 2 Iv give 16, 1 N gives 8. CO stays in
// days, 2 in ZConc, and the three worked days give 24 hours.
TEST_F(TakeOverTest, YesCopiesRecomputesAndSaves) {
    presencetest::rows(kMarcaPopescu, 1, 2, QStringLiteral("Iv"));
    presencetest::rows(kMarcaPopescu, 6, 1, QStringLiteral("N"));
    presencetest::rows(kMarcaPopescu, 7, 2, QStringLiteral("CO"));
    presencetest::rows(kMarcaPopescu, 13, 3, QStringLiteral("8"));
    view();
    host.answer = kIdYes;
    press(Qt::Key_F2);
    EXPECT_TRUE(host.boxed(QStringLiteral("Doriti preluarea datelor rezultate din pontajul detaliat ?")));
    EXPECT_EQ(text(QStringLiteral("DBtx_OreInvo")), QStringLiteral("16"));
    EXPECT_EQ(text(QStringLiteral("DBtx_OreNemot")), QStringLiteral("8"));
    EXPECT_EQ(stored("pCorvalt", "OreInvo"), 16.0);
    EXPECT_EQ(stored("pCorvalt", "OreNemot"), 8.0);
    EXPECT_EQ(stored("pCorvalt", "OreEfLuc"), 24.0);
    EXPECT_EQ(stored("pExtensii", "ZConc"), 2.0);
    // Saving is part of the take-over: the window is back in mode 0 without a further key.
    EXPECT_EQ(window->Mode(), 0);
    EXPECT_EQ(caption("actVizPontZi"), QStringLiteral("VizPontZi"));
}

TEST_F(TakeOverTest, PieceAndDayWorkHoursOnlyWithTheOutputSwitch) {
    presencetest::rows(kMarcaPopescu, 1, 1, QStringLiteral("5"), QStringLiteral("0"));
    presencetest::rows(kMarcaPopescu, 2, 1, QStringLiteral("8"), QStringLiteral("1"));
    presencetest::rows(kMarcaPopescu, 3, 1, QStringLiteral("4"), QStringLiteral("1"));
    // OreRegieAcordate is set once and stays 5 in both cases, because the reset in the loop does
    // not name it.
    setExtensii(kMarcaPopescu, QStringLiteral("OreAcord=7, OreRegie=9, OreRegieAcordate=5"));
    // With the switch at 0 the stored 7 and 9 survive the take-over. With 1 the piece hours become
    // 5, and the others the 8 + 4 hours of the register plus the 5 granted, 17.
    struct Case {
        int acoReg;
        double acord, regie;
    } cases[] = {{0, 7, 9}, {1, 5, 17}};
    for (const Case& c : cases) {
        GCf_CuAcoReg = corvalt::Value(int32_t(c.acoReg));
        // Both cases start from the same 7 and 9, whatever the one before has saved.
        setExtensii(kMarcaPopescu, QStringLiteral("OreAcord=7, OreRegie=9"));
        view();
        host.answer = kIdYes;
        press(Qt::Key_F2);
        EXPECT_EQ(stored("pExtensii", "OreAcord"), c.acord) << c.acoReg;
        EXPECT_EQ(stored("pExtensii", "OreRegie"), c.regie) << c.acoReg;
    }
}

TEST_F(TakeOverTest, TheAbsenceWarningDoesNotStopTheSave) {
    // NA rows on 21 calendar days, one more than the month's limit of 20. The message only
    // informs: the 21 is stored all the same.
    presencetest::rows(kMarcaPopescu, 1, 21, QStringLiteral("NA"));  // 21 days, over the 20 of the month
    view();
    host.answer = kIdYes;
    press(Qt::Key_F2);
    EXPECT_TRUE(host.boxed(QStringLiteral("Atentie!!! Nr. zile lipsa/suspendare peste nr. de zile din luna (20)")));
    EXPECT_EQ(stored("pCorvalt", "ZLipsa"), 21.0);
}

TEST_F(TakeOverTest, WithoutTheModifyRightPreiaDoesNothing) {
    presencetest::rows(kMarcaPopescu, 1, 2, QStringLiteral("Iv"));
    setCorvalt(kMarcaPopescu, QStringLiteral("OreInvo=3"));
    // The right is withdrawn before the window opens. The sums can still be viewed without it;
    // only the second step is refused, and silently.
    TestPontaj::modify = false;
    view();
    host.answer = kIdYes;
    // Empties the messages gathered so far, so that the check below speaks of the second press
    // alone.
    host.clear();
    press(Qt::Key_F2);
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_EQ(stored("pCorvalt", "OreInvo"), 3.0);
    EXPECT_EQ(caption("actVizPontZi"), QStringLiteral("Preia"));
}

}  // namespace

}  // namespace corvalt::time
