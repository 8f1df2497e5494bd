// The salary data window showing an employee while another clerk's closing holds the
// month (its calendar waiting: the month's hold and its rows' write lock), with two
// programs on one database: this program again as a child holds the month as the
// closing does (payrun/testing/MonthHolder.h). An employee whose month lacks his
// extension, bases and leave rows is shown at once, and none of them is written (the
// window made them, and waited a minute for each on SQLite before "database is
// locked"). Once the closing let go, his save makes them inside its transaction.
#include <QProcess>

#include "payrun/MonthHold.h"
#include "payrun/testing/MonthHolder.h"
#include "staff/tests/DaSalTestSupport.h"

namespace corvalt::staff {

namespace staff_test {
namespace {

TEST(DaSalHoldChild, HoldsTheMonth) {
    corvalt::payrun::testing::HoldTheMonthUntilTold();
}

const char* const kRows[] = {"pExtensii", "pBazeCAS", "pConcStat"};

class DaSalHeldLoad : public DaSalWindowTest {};

TEST_F(DaSalHeldLoad, AnEmployeeWithoutHisRowsIsShownAtOnceAndNothingIsWritten) {
    for (const char* t : kRows)
        exec(QStringLiteral("DELETE FROM %1 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=1")
                 .arg(QLatin1String(t)));
    const QString name = stored(1, QStringLiteral("Nume_Pren")).toText().trimmed();
    QProcess child;
    ASSERT_TRUE(corvalt::payrun::testing::StartMonthHolder(child, QStringLiteral("DaSalHoldChild.HoldsTheMonth"),
                                                           corvalt::payrun::kWorkClose, nullptr, true));
    open();
    host.clear();
    load(QStringLiteral("1"));
    EXPECT_EQ(window->mode(), frmC_DaSal::Shown) << shownBoxes();
    EXPECT_EQ(text(QStringLiteral("DBtx_NuPre")).trimmed(), name);
    EXPECT_TRUE(host.boxes.empty()) << shownBoxes();
    for (const char* t : kRows) EXPECT_EQ(monthRows(1, QLatin1String(t)), 0) << t << " written during the closing";
    corvalt::payrun::testing::LetGoOfTheMonth(child);

    // The closing gone, the clerk edits him and saves (F9): the save makes the rows it
    // writes, his salary stored with them.
    press(Qt::Key_F6);
    ASSERT_EQ(window->mode(), frmC_DaSal::Editing) << shownBoxes();
    enter(QStringLiteral("DBtx_Salar"), QStringLiteral("3000"));
    press(Qt::Key_F9);
    EXPECT_EQ(window->mode(), frmC_DaSal::Shown) << shownBoxes();
    EXPECT_EQ(stored(1, QStringLiteral("Salar")).toDouble(), 3000);
    for (const char* t : kRows) EXPECT_EQ(monthRows(1, QLatin1String(t)), 1) << t;
}

}  // namespace
}  // namespace staff_test

}  // namespace corvalt::staff
