// The month-calendar reads over the fixture's working month, May 2024: 23 working
// days (the 1st is a Wednesday; Saturdays and Sundays free).
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTimer>

#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "platform/widgets/testing/Answers.h"
#include "shell/DBUtils.h"
#include "shell/wfActions.h"
#include "time/daily/mod_PontZiCaLun.h"
#include "time/tests/time_support.h"

namespace corvalt::time {

using namespace corvalt::fixture;

namespace {

// Adds nothing to the shared fixture; it only gives these tests their own suite name. Each test
// sets up its own calendar rows and then calls the static reads directly, without opening a
// window.
class CalendarTest : public timetest::TimeTest {};

// A month with no calendar rows is an ordinary result: the three counts give 0 and no box appears.
// That keeps it apart from a failed read, for which two of these counts give -1.
TEST_F(CalendarTest, CountsOfAMonthWithoutCalendar) {
    EXPECT_EQ(mod_PontZi::GetCountCaLun(kYear, kMonth), 0);
    EXPECT_EQ(mod_PontZi::GetNrZLucLunaFrCaLun(kYear, kMonth), 0);
    EXPECT_EQ(mod_PontZi::GetNrZLucIntervFrCaLun(kYear, kMonth, 1, 31), 0);
    EXPECT_TRUE(host.boxes.empty());
}

TEST_F(CalendarTest, WorkingDaysOfTheMonthAndOfAnInterval) {
    workingCalendar();
    EXPECT_EQ(mod_PontZi::GetCountCaLun(kYear, kMonth), 31);
    EXPECT_EQ(mod_PontZi::GetNrZLucLunaFrCaLun(kYear, kMonth), 23);
    // Both ends of an interval count: 1..1 gives 1. 3..6 covers Friday, Saturday, Sunday and
    // Monday, so 2. A reversed interval gives 0 rather than an error.
    struct Case {
        int from, to, days;
    } cases[] = {
        {1, 31, 23}, {1, 1, 1},   // Wednesday
        {4, 5, 0},               // a weekend
        {3, 6, 2},               // Friday .. Monday
        {20, 10, 0},             // reversed
        {31, 31, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1..%2").arg(c.from).arg(c.to).toStdString());
        EXPECT_EQ(mod_PontZi::GetNrZLucIntervFrCaLun(kYear, kMonth, c.from, c.to), c.days);
    }
    auto rs = mod_PontZi::GetRcsCaLun(kYear, kMonth);
    ASSERT_TRUE(rs);
    int days = 0;
    // Counting inside the comparison also checks the order: the rows must come as day 1, 2, 3 and
    // so on without a gap.
    for (; !rs->Eof(); rs->MoveNext()) EXPECT_EQ(rs->Fields()->Item(QStringLiteral("Ziua"))->Value().toInt32(), ++days);
    EXPECT_EQ(days, 31);
}

TEST_F(CalendarTest, ArchivedMonthReadsTheArchive) {
    enterArchive();
    // The rows go into the archive table only, so the same call finds 30 days inside the archive
    // and none after leaving it.
    calendar(kArchivedYear, kArchivedMonth, QStringLiteral("pArhCaLun"));
    EXPECT_EQ(mod_PontZi::GetCountCaLun(kArchivedYear, kArchivedMonth), 30);
    leaveArchive();
    EXPECT_EQ(mod_PontZi::GetCountCaLun(kArchivedYear, kArchivedMonth), 0);
}

TEST_F(CalendarTest, AFailingReadIsShownAndGivesItsFailureValue) {
    // With the table renamed away, every read below fails in the database itself. The last line of
    // the test gives the name back.
    exec(QStringLiteral("ALTER TABLE pCaLun RENAME TO pCaLunAway"));
    EXPECT_EQ(mod_PontZi::GetCountCaLun(kYear, kMonth), -1);
    EXPECT_TRUE(host.boxed(QStringLiteral("Eroare la obtinere numar inregistrari din CaLun, 05.2024")));
    EXPECT_EQ(mod_PontZi::GetNrZLucIntervFrCaLun(kYear, kMonth, 1, 5), -1);
    EXPECT_TRUE(host.logged(HostServices::LogError,
                            QStringLiteral("mod_PontZi::GetNrZLucIntervFrCaLun, 05.2024")));
    // This count gives 0 on failure, so its value alone does not tell a failed read from an empty
    // month.
    EXPECT_EQ(mod_PontZi::GetNrZLucLunaFrCaLun(kYear, kMonth), 0);
    // The calendar read asks the program's own box: answered as closing it answers, its text kept.
    QString shown;
    // The scope answers questions until the end of the test. The lambda writes to shown by
    // reference, so shown has to be declared first and outlive it.
    const corvalt::widgets::testing::AnswerScope closer(
        [&shown](const corvalt::widgets::Question& q) -> std::optional<corvalt::widgets::Answer> {
            if (q.kind != corvalt::widgets::Question::Box || q.boxName != QLatin1String("wfMsgBox")) return std::nullopt;
            shown += q.text + QLatin1Char('|') + q.detail + QLatin1Char('|');
            return corvalt::widgets::Answer{q.escapeButton, {}};
        });
    EXPECT_FALSE(mod_PontZi::GetRcsCaLun(kYear, kMonth));
    EXPECT_TRUE(shown.contains(QStringLiteral("Eroare obtinere calendar lunar - modPontZi::GetRcsCaLun()")))
        << shown.toStdString();
    exec(QStringLiteral("ALTER TABLE pCaLunAway RENAME TO pCaLun"));
}

}  // namespace

}  // namespace corvalt::time
