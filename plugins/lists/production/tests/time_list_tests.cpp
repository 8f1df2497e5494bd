// The man-hour, shift and achievement lists on the production month, on both
// engines: phase rows and detail rows, the shift totals and the hidden hour and
// minute columns, the consolidated shift list against its hand-written dump and
// by the month switches, the percentages as returned, and the failures.
#include <QFile>
#include <QRegularExpression>

#include "platform/value/testing/TestFolders.h"
#include "platform/widgets/testing/WindowWaits.h"
#include "plugins/lists/production/tests/production_support.h"

namespace corvalt::plugins::productiontest {
namespace {

// Tests here set a period, print one list and compare the dump row by row, with the first data row
// at 3 except in the achievement list, where it is 1. Clock times, durations and piece counts come
// from the month that ProductionTest prepares, and the expected totals can be worked out from the
// detail rows in the same table. Most tests call init() once and reuse the month for several
// prints; the one on month switches leaves that to printWithSwitches(). The failure test alters
// tables, so its empty-list checks must come before that.
class TimeListTest : public ProductionTest {
protected:
    static QString row(const QString& dump, int r) { return RowCells(dump, r); }
};

TEST_F(TimeListTest, ManHoursOfOneDayByModelAndPhase) {
    ASSERT_TRUE(init());
    struct Case {
        const char* day;
        std::vector<const char*> rows;  // from row 3
    };
    // Detail numbers run on across phases: on 16 May the row under M2 is number 2, not 1. Phase
    // rows carry no number, only model, phase code and name.
    const Case cases[] = {
        // Two employees on one phase: one phase row, a detail row each by employee.
        {"2024-05-02",
         {"C3=M1 C7=0001 C8=Taiere",
          "C3=1 C5=1 C6=Popescu Ion C9=8:00 C10=- C11=12:00 C12=4:00 C13=10 C14=04:10",
          "C3=2 C5=2 C6=Ionescu Maria C9=13:00 C10=- C11=15:30 C12=2:30 C13=6 C14=02:40"}},
        // Phase 12 with its leading zeros; 8.00 and 0.45 hours.
        {"2024-05-16",
         {"C3=M1 C7=0002 C8=Coasere",
          "C3=1 C5=1 C6=Popescu Ion C9=6:00 C10=- C11=14:00 C12=8:00 C13=20 C14=08:00",
          "C3=M2 C7=0012 C8=Calcat fin",
          "C3=2 C5=2 C6=Ionescu Maria C9=14:00 C10=- C11=14:45 C12=0:45 C13=1 C14=00:45"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        period(c.day, "");
        const Shown s = print(OmOre());
        ASSERT_EQ(s.previews, 1);
        for (size_t i = 0; i < c.rows.size(); ++i) EXPECT_EQ(row(s.cells, int(i) + 3), QLatin1String(c.rows[i])) << i;
        EXPECT_EQ(row(s.cells, int(c.rows.size()) + 3), QString());
        // Skipping 8 characters of "2024-05-02" leaves the day, "02", for the heading "data :
        // 02/05/2024". Month and year are fixed text, so a new case must also lie in May 2024.
        EXPECT_TRUE(s.cells.contains(QStringLiteral("H7.2 |data : ") + QLatin1String(c.day + 8) +
                                     QStringLiteral("/05/2024|")));
    }
}

TEST_F(TimeListTest, TheShiftListTotalsEachPhaseAndTheWholePeriod) {
    ASSERT_TRUE(init());
    period("2024-05-02", "2024-05-03");
    const Shown s = print(PeSchimb());
    ASSERT_EQ(s.previews, 1);
    // Within a phase the rows go by employee, then by date. C16 and C17 repeat the duration of C13
    // as whole hours and minutes, so 2:30 gives 2 and 30. The grand total adds the phase totals:
    // 540 + 105 = 645 minutes is 10:45, and 550 + 110 = 660 is 11:00. It has no piece count, and
    // totals print equivalent time without the leading zero that detail rows have (9:10 against
    // 04:10).
    const char* rows[] = {
        "C3=M1 C7=0001 C8=Taiere",
        "C3=1 C5=1 C6=Popescu Ion C9=02/05/2024 C10=8:00 C11=- C12=12:00 C13=4:00 C14=10 C15=04:10 C16=4 C17=0",
        "C3=2 C5=1 C6=Popescu Ion C9=03/05/2024 C10=8:00 C11=- C12=10:30 C13=2:30 C14=5 C15=02:20 C16=2 C17=30",
        "C3=3 C5=2 C6=Ionescu Maria C9=02/05/2024 C10=13:00 C11=- C12=15:30 C13=2:30 C14=6 C15=02:40 C16=2 C17=30",
        // 240 + 150 + 150 = 540 minutes; 250 + 140 + 160 = 550 minutes of equivalent time.
        "C3=TOTAL M1 C7=0001 C12=9:00 C14=21 C15=9:10 C16=9 C17=0",
        "C3=M1 C7=0002 C8=Coasere",
        "C3=4 C5=1 C6=Popescu Ion C9=03/05/2024 C10=10:30 C11=- C12=12:15 C13=1:45 C14=3 C15=01:50 C16=1 C17=45",
        "C3=TOTAL M1 C7=0002 C12=1:45 C14=3 C15=1:50 C16=1 C17=45",
        "C3=TOTAL GENERAL C12=10:45 C15=11:00 C16=10 C17=45",
    };
    for (int i = 0; i < int(std::size(rows)); ++i) EXPECT_EQ(row(s.cells, i + 3), QLatin1String(rows[i])) << i;
    EXPECT_EQ(row(s.cells, int(std::size(rows)) + 3), QString());
    EXPECT_TRUE(s.cells.contains(QStringLiteral("H7.2 |perioada : 02/05/2024 - 03/05/2024|")));
}

TEST_F(TimeListTest, TheConsolidatedShiftListByModelAndPhase) {
    // Held for the whole test, as the dump must match the stored file in full, including any print
    // time.
    corvalt::testing::FixedLocalNow clock(corvalt::Date::fromYmdHms(2024, 6, 3, 9, 5, 7));
    ASSERT_TRUE(init());
    // The period ends on the 15th, so the M2 phase of 16 May, which the next test prints, stays
    // out of this dump.
    period("2024-05-01", "2024-05-15");
    const Shown s = print(PeSchimbCent());
    ASSERT_EQ(s.previews, 1);
    QFile f(corvalt::testing::testFolder("CORVALT_QUILLAR929_GOLDEN", "/pe_schimb_cent.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(s.cells.toStdString(), QString::fromUtf8(f.readAll()).toStdString());
}

TEST_F(TimeListTest, TheConsolidatedShiftListFollowsTheMonthSwitches) {
    struct Case {
        int cuSalVal, inRon;
        int cols;
        const char* phase;  // the phase row of 16 May's M2 phase 12: 0.45 h, 00:45, 0.2 euro, 12.5 lei
    };
    // With cuSalVal at 1 the euro amount takes C10 and moves lei to C11, and the hour and minute
    // columns from C11 and C12 to C12 and C13. inRon turns 12,50 into 12,5000 without touching the
    // layout. Euro keeps six decimals.
    const Case cases[] = {
        {0, 0, 12, "C4=0012 C5=Calcat fin C6=C2 C7=0:45 C8=1 C9=0:45 C10=12,50 C11=0 C12=45"},
        {0, 1, 12, "C4=0012 C5=Calcat fin C6=C2 C7=0:45 C8=1 C9=0:45 C10=12,5000 C11=0 C12=45"},
        {1, 0, 13, "C4=0012 C5=Calcat fin C6=C2 C7=0:45 C8=1 C9=0:45 C10=0,200000 C11=12,50 C12=0 C13=45"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase);
        const Shown s = printWithSwitches(PeSchimbCent(), -1, c.cuSalVal, c.inRon, "2024-05-16");
        ASSERT_EQ(s.previews, 1);
        EXPECT_EQ(s.colCount, c.cols);
        // Row 3 M1, 4 its phase, 5 its total, 6 M2, 7 its phase 12.
        EXPECT_EQ(row(s.cells, 7), QLatin1String(c.phase));
        // Checked both ways: the euro heading must be there with the switch on and absent with it
        // off.
        EXPECT_EQ(s.cells.contains(QStringLiteral("|Realizat euro|")), c.cuSalVal > 0);
    }
}

TEST_F(TimeListTest, TheAchievementListShowsThePercentAsReturned) {
    // One init() serves both periods, since period() alone changes between the prints.
    ASSERT_TRUE(init());
    // Two periods, the same rows: only the heading differs.
    for (const char* last : {"2024-05-10", "2024-05-31"}) {
        SCOPED_TRACE(last);
        period("2024-05-01", last);
        const Shown s = print(ProcReal());
        ASSERT_EQ(s.previews, 1);
        // The value's own text (the regional decimal comma), neither rounded nor padded.
        EXPECT_EQ(row(s.cells, 1), QStringLiteral("C1=1 C2=Popescu Ion C3=103,25"));
        EXPECT_EQ(row(s.cells, 2), QStringLiteral("C1=2 C2=Ionescu Maria C3=95,5"));
        EXPECT_EQ(row(s.cells, 3), QString());  // Georgescu is not paid by output
        // As with the man-hours, the day is cut from the ISO date at offset 8, so "2024-05-31"
        // ends the heading with 31/05/2024.
        EXPECT_TRUE(s.cells.contains(QStringLiteral("H7.2 |perioada : 01/05/2024 - ") + QLatin1String(last + 8) +
                                     QStringLiteral("/05/2024|")));
    }
}

TEST_F(TimeListTest, AFailedQueryIsLoggedAndShownAndAnEmptyPeriodListsNothing) {
    ASSERT_TRUE(init());
    // The 8th is not an idle day: the daily tariff list has a T2 line on it. It has no phase work,
    // which is what these three lists read.
    period("2024-05-08", "2024-05-08");
    for (const QString& list : {OmOre(), PeSchimb(), PeSchimbCent()}) {
        SCOPED_TRACE(list.toStdString());
        ws->setTextLCD(QString());
        EXPECT_EQ(print(list).previews, 0);
        EXPECT_EQ(ws->TextLCD(), QStringLiteral("Nu exista inregistrari pentru aceste conditii..."));
    }
    // Nobody paid by output: no achievement list.
    exec(*conn, QStringLiteral("UPDATE pExtensii SET CuReal=0"));
    ws->setTextLCD(QString());
    EXPECT_EQ(print(ProcReal()).previews, 0);
    EXPECT_EQ(ws->TextLCD(), QStringLiteral("Nu exista inregistrari pentru aceste conditii..."));

    // Both tables go missing before the loop, so all four lists fail on their query. From here on
    // the month cannot be printed again in this test.
    exec(*conn, QStringLiteral("ALTER TABLE pProduse RENAME TO pProduseAlt"));
    exec(*conn, QStringLiteral("ALTER TABLE pExtensii RENAME TO pExtensiiAlt"));
    struct Case {
        QString list;
        const char* name;
        bool logged;
    };
    // The two shift lists report under the same name, PeSchimb, which is why the trace below uses
    // the list text instead. The man-hour list is expected to show its box but to leave no such
    // error entry in the log.
    for (const Case& c : {Case{OmOre(), "OmOre", false}, Case{PeSchimb(), "PeSchimb", true},
                          Case{PeSchimbCent(), "PeSchimb", true}, Case{ProcReal(), "ProcReal", true}}) {
        SCOPED_TRACE(c.list.toStdString());
        const size_t before = ws->log().size();
        boxes.texts.clear();
        EXPECT_EQ(print(c.list).previews, 0);
        const QString text = QStringLiteral("Eroare la obtinerea recordset-ului ") + QLatin1String(c.name);
        bool logged = false;
        for (size_t i = before; i < ws->log().size(); ++i)
            if (ws->log()[i].level == QLatin1String("e") && ws->log()[i].message == text) logged = true;
        // Compared with the expected value and not just asserted true, so an entry appearing for
        // the man-hour list would fail as well.
        EXPECT_EQ(logged, c.logged);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.texts.isEmpty(); }, corvalt::widgets::testing::kWaitMs));
        // The box must carry the same text for all four lists, whether or not it was logged.
        EXPECT_TRUE(boxes.texts[0].contains(text)) << boxes.texts[0].toStdString();
        // No list form may stay current after a failure; one left over from this pass would still
        // be there when the next list prints.
        EXPECT_FALSE(corvalt::plugins::listcore::frmC_Tabulor::Current());
    }
}

}  // namespace
}  // namespace corvalt::plugins::productiontest
