// The sick-leave certificate window showing an employee while another clerk's closing
// holds the month, with two programs on one database: the other program is this one
// again, holding the month as a closing does (time/tests/closing_holder.h). An employee without his
// bases' row is shown at once, his bases as the row made with its key alone holds them
// (Bz_CAS01 0, its default), and the row is not written (it was, the window waiting a
// minute for it on SQLite); shown again once the closing let go, the row is made.
#include <QProcess>

#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "time/tests/closing_holder.h"
#include "time/tests/sick_window_support.h"

namespace corvalt::time {

namespace {

TEST_F(SickWindowTest, AnEmployeeWithoutHisBasesShownDuringAnotherClerksClosingIsShownAndNothingWritten) {
    exec(QStringLiteral("DELETE FROM pBazeCAS") + where(kMarcaPopescu));
    open();
    QProcess other;
    QByteArray out;
    ASSERT_TRUE(closingholder::Start(other, out)) << out.toStdString();
    host.boxes.clear();
    load(QStringLiteral("1"));
    EXPECT_EQ(window->MyActions(), 0);
    EXPECT_EQ(text(QStringLiteral("DBtx_Nume")), QStringLiteral("POPESCU ION"));
    EXPECT_TRUE(host.boxes.empty()) << host.boxes.front().text.toStdString();
    EXPECT_EQ(count(QStringLiteral("pBazeCAS") + where(kMarcaPopescu)), 0) << "written during the closing";
    ASSERT_TRUE(window->RcsBazeCAS() && !window->RcsBazeCAS()->Eof());
    EXPECT_EQ(window->RcsBazeCAS()->Fields()->Item(QStringLiteral("Marca"))->Value().toInt32(), kMarcaPopescu);
    EXPECT_EQ(window->RcsBazeCAS()->Fields()->Item(QStringLiteral("Bz_CAS01"))->Value().toDouble(), 0);
    closingholder::LetGo(other);
    if (HasFatalFailure()) return;
    box(QStringLiteral("DBtx_Marca"))->setText(QStringLiteral("2"));
    load(QStringLiteral("1"));
    EXPECT_EQ(window->MyActions(), 0);
    EXPECT_EQ(count(QStringLiteral("pBazeCAS") + where(kMarcaPopescu)), 1) << "not made once let go";
}

}  // namespace

}  // namespace corvalt::time
