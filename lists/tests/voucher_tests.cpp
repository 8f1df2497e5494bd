// The meal-voucher and gift-voucher lists: their record sets, the day and voucher
// counts, the calculated count of the unit's rule, the grouping by payment
// commission and work place, and the pages without the signature footer.
#include <gtest/gtest.h>

#include <QFile>

#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "lists/VoucherListLayout.h"
#include "lists/VoucherLists.h"
#include "lists/modLsDive.h"
#include "lists/tests/dive_support.h"
#include "lists/testing/ListKit.h"
#include "platform/print/TabulorGrid.h"
#include "shell/Globals.h"
#include "shell/frmC_Tabulor.h"
#include "shell/modLsUtils.h"

#ifndef CORVALT_LISTS_GOLDEN
#define CORVALT_LISTS_GOLDEN ""
#endif

namespace {

using corvalt::Value;

QString golden(const char* name) {
    QFile f(QStringLiteral(CORVALT_LISTS_GOLDEN) + QStringLiteral("/vouchers/") + QLatin1String(name) +
            QStringLiteral(".txt"));
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("<missing %1>").arg(QLatin1String(name));
    return QString::fromUtf8(f.readAll());
}

class VoucherListsTest : public divetest::DiveMonthTest {
protected:
    void SetUp() override {
        DiveMonthTest::SetUp();
        modLsDive::RegisterVoucherListBuilders();
        saved_ = {GCf_LimTicMasa, GCf_NrTicMasa, GCf_ZiNorm, GCf_RotTicMasa};
        GCf_CuDeleg = Value(int32_t(0));
        exec(QStringLiteral("UPDATE pCorvalt SET Ore_Normat=8"));
    }
    void TearDown() override {
        GCf_LimTicMasa = saved_[0];
        GCf_NrTicMasa = saved_[1];
        GCf_ZiNorm = saved_[2];
        GCf_RotTicMasa = saved_[3];
        GCf_CuDeleg = Value();
        modLsDive::fLsDive = nullptr;
        if (frm_Tabulor) delete frm_Tabulor.data();
        DiveMonthTest::TearDown();
    }

    void exec(const QString& sql) {
        int32_t n = 0;
        DBConn->Execute(sql, n, 0);
    }
    liststesting::ListState state() { return liststesting::ListState(dive); }
    // Levels as letters: P persons, W work place, C commission, G grand total.
    void levels(const char* on) {
        const QString l = QLatin1String(on);
        int i = 0;
        for (QChar c : {u'P', u'W', u'C', u'G'}) state().level(i++, l.contains(c));
    }
    // The persons by number.
    void byNumber() {
        for (int k = 0; k < 4; ++k) state().tick(QStringLiteral("x_Ord(%1)").arg(k), k == 2);
    }
    // Only the employees of these work places, by number.
    void workPlaces(const char* codes) {
        state().tick(QStringLiteral("ck_Filt(1)")).text(QStringLiteral("DBtx_LocM"), QLatin1String(codes));
    }
    // Prints through the dispatcher (or `run`) and keeps what the preview showed.
    liststesting::Printed print(const std::function<void()>& run = {},
                                const std::function<void(const corvalt::print::TabulorGrid&)>& onPreview = {}) {
        if (!frm_Tabulor) frm_Tabulor = new frmC_Tabulor();
        return liststesting::PrintGrid(
            frm_Tabulor->xSgr_Lst1(), false,
            [&] {
                if (run) {
                    modLsDive::fLsDive = dive;
                    run();
                    modLsDive::fLsDive = nullptr;
                } else {
                    modLsDive::SelLsDive(dive);
                }
            },
            0, onPreview);
    }

    std::array<int16_t, 4> saved_{};
};

// Work place 1 over two commissions, every level on, by number: 170, 172 and 180
// hours of 8 make 21, 22 and 22 days (halves to even); 160 hours less 3 delegation
// days give 17; the commission change under the same work-place code closes the work
// place first, its sum starts again, the counter runs on. Marca 1 receives no meal
// vouchers in the payroll run and is listed all the same.
TEST_F(VoucherListsTest, TheGenericListCountsDaysLessDelegations) {
    exec(QStringLiteral("UPDATE pCorvalt SET CuTichMasa=CASE WHEN Marca=1 THEN 0 ELSE 1 END, OreEfLuc=CASE Marca "
                        "WHEN 1 THEN 170 WHEN 7 THEN 172 WHEN 10 THEN 180 ELSE 160 END"));
    exec(QStringLiteral("UPDATE pExtensii SET zDeleg=3, ODeleg=24 WHERE Marca=3"));
    state().type(0, 1);
    byNumber();
    levels("PWCG");
    workPlaces("1");
    const auto p = print();
    ASSERT_EQ(p.previews, 1);
    EXPECT_EQ(p.cells, golden("generic_atelier"));
}

// With the delegations kept in hours the cell shows the hours while the count still
// subtracts the days, a negative count is printed and summed, and a row whose norm
// hours are 0 shows empty day and voucher cells without stopping the list.
TEST_F(VoucherListsTest, TheGenericListShowsDelegationHoursAndGoesOnPastNoNormHours) {
    GCf_CuDeleg = Value(int32_t(2));
    exec(QStringLiteral("UPDATE pCorvalt SET Ore_Normat=0 WHERE Marca=5"));
    exec(QStringLiteral("UPDATE pExtensii SET zDeleg=CASE Marca WHEN 8 THEN 25 ELSE 2 END, "
                        "ODeleg=CASE Marca WHEN 8 THEN 200 ELSE 16 END WHERE Marca IN (5,8)"));
    state().type(0, 1);
    byNumber();
    levels("PWG");
    workPlaces("3");
    const auto p = print();
    ASSERT_EQ(p.previews, 1);
    EXPECT_EQ(p.cells, golden("generic_depozit_hours"));
}

TEST(VoucherDaysTest, DaysAreRoundedHalvesToEven) {
    const struct {
        double hours, norm;
        bool known;
        int days;
    } cases[] = {{170, 8, true, 21}, {172, 8, true, 22}, {180, 8, true, 22}, {164, 8, true, 20}, {0, 8, true, 0},
                 {168, 0, false, 0}, {84, 4, true, 21}};
    for (const auto& c : cases) {
        int16_t days = 0;
        EXPECT_EQ(modLsDive::GenericDays(c.hours, c.norm, days), c.known) << c.hours << "/" << c.norm;
        if (c.known) EXPECT_EQ(days, c.days) << c.hours << "/" << c.norm;
    }
}

}  // namespace
