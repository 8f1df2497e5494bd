// The pay sheet's recalculation (F3) while another clerk's work holds the month, with
// two programs on one database: this program again as a child holds the month as a
// closing or an opening holds it (payrun/testing/MonthHolder.h). The sheet is told
// what holds the month, stores nothing and shows what it showed; once the child has
// let go, the same F3 computes and stores. The month stays held from the computation
// to the store's commit: a closing another program starts between the two is refused,
// naming the sheet's recalculation.
#include <QProcess>
#include <QSysInfo>

#include "payrun/MonthHold.h"
#include "payrun/PayRunWindows.h"
#include "payrun/testing/MonthHolder.h"
#include "staff/tests/FisaSalTestSupport.h"

namespace corvalt::staff {

namespace staff_test {
namespace {

TEST(FisaSalHoldChild, HoldsTheMonth) {
    corvalt::payrun::testing::HoldTheMonthUntilTold();
}

class FisaSalHeldTest : public FisaSalTest {
protected:
    void SetUp() override {
        FisaSalTest::SetUp();
        // The recalculation as the run's area sets it at start-up, with the program's
        // own net-pay routines.
        corvalt::payrun::RegisterFisaSalRecalculation();
        // A full-time day of 8 hours.
        store(QStringLiteral("Ore_Zi=8, Ore_Normat=8"));
    }
    static corvalt::Value stored(const char* column) {
        return scalar(
            QStringLiteral("SELECT %1 FROM pCorvalt WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=1")
                .arg(QLatin1String(column)));
    }
};

class FisaSalHoldTest : public FisaSalHeldTest, public ::testing::WithParamInterface<const QString*> {};

TEST_P(FisaSalHoldTest, TheRecalculationIsRefusedWhileTheMonthIsHeldAndRunsOnceLetGo) {
    const QString& work = *GetParam();
    QProcess child;
    ASSERT_TRUE(corvalt::payrun::testing::StartMonthHolder(
        child, QStringLiteral("FisaSalHoldChild.HoldsTheMonth"), work));
    open();
    select(QStringLiteral("1"));
    ASSERT_EQ(sheet->sheetState(), 0) << shownBoxes();
    host.clear();
    wfZorvexInterface::SetTextLCD(QString());
    key(Qt::Key_F3);
    // One box: the unit, the month, the work that holds it, this machine's workstation
    // and the fixture's account, since when.
    ASSERT_EQ(host.boxes.size(), size_t(1)) << shownBoxes();
    EXPECT_TRUE(host.boxes[0].text.startsWith(
        QStringLiteral("Luna 05.2024 a unitatii 1 este ocupata: ") + work + QStringLiteral(", statia ") +
        QSysInfo::machineHostName() + QStringLiteral(", utilizatorul ") + corvalt::fixture::kUser +
        QStringLiteral(", din ")))
        << shownBoxes();
    // The fixture's stored run stays, and the sheet shows it.
    EXPECT_DOUBLE_EQ(stored("Brut").toDouble(), 5000);
    EXPECT_DOUBLE_EQ(stored("RestPlata").toDouble(), 2925);
    EXPECT_EQ(value(QStringLiteral("DBtx_RestPlata")), QStringLiteral("2925"));
    EXPECT_FALSE(sheet->progressOn());
    EXPECT_NE(wfZorvexInterface::GetTextLCD(), QStringLiteral("Calcul efectuat ..."));
    corvalt::payrun::testing::LetGoOfTheMonth(child);
    host.clear();
    key(Qt::Key_F3);
    EXPECT_EQ(wfZorvexInterface::GetTextLCD(), QStringLiteral("Calcul efectuat ...")) << shownBoxes();
}

TEST_F(FisaSalHeldTest, AClosingStartedBetweenTheComputationAndTheStoreIsRefused) {
    open();
    select(QStringLiteral("1"));
    ASSERT_EQ(sheet->sheetState(), 0) << shownBoxes();
    // The other program tries to close the month once the employee is computed, before
    // the sheet stores him.
    const FisaSalCompute compute = FisaSalComputeHook();
    struct Restore {
        FisaSalCompute hook;
        ~Restore() { FisaSalComputeHook() = hook; }
    } restore{compute};
    int tried = 0;
    bool closingHeld = true;
    QByteArray told;
    FisaSalComputeHook() = [&](const std::shared_ptr<stravon::DBRecordset>& rcs, int32_t marca) {
        const bool complete = compute(rcs, marca);
        ++tried;
        QProcess closing;
        closingHeld = corvalt::payrun::testing::StartMonthHolder(
            closing, QStringLiteral("FisaSalHoldChild.HoldsTheMonth"), corvalt::payrun::kWorkClose, &told);
        corvalt::payrun::testing::LetGoOfTheMonth(closing);
        return complete;
    };
    host.clear();
    key(Qt::Key_F3);
    ASSERT_EQ(tried, 1);
    EXPECT_FALSE(closingHeld);
    EXPECT_TRUE(QString::fromUtf8(told).contains(
        QStringLiteral("REFUSED Luna 05.2024 a unitatii 1 este ocupata: Recalcul pentru marca 1, statia ") +
        QSysInfo::machineHostName()))
        << told.toStdString();
    EXPECT_EQ(wfZorvexInterface::GetTextLCD(), QStringLiteral("Calcul efectuat ...")) << shownBoxes();
    // Let go of with the store: the closing holds the month now.
    QProcess closing;
    EXPECT_TRUE(corvalt::payrun::testing::StartMonthHolder(
        closing, QStringLiteral("FisaSalHoldChild.HoldsTheMonth"), corvalt::payrun::kWorkClose));
    corvalt::payrun::testing::LetGoOfTheMonth(closing);
}

INSTANTIATE_TEST_SUITE_P(Holders, FisaSalHoldTest,
                         ::testing::Values(&corvalt::payrun::kWorkClose, &corvalt::payrun::kWorkOpen));

}  // namespace
}  // namespace staff_test

}  // namespace corvalt::staff
