// The month calendar window over the fixture's unit, worked by keys, and the month
// reset that opens it. The fixture's month is May 2024 (23 working days in the
// closing month's calendar of month_support.h); July 2024 has no calendar.
#include <gtest/gtest.h>

#include <QDate>

#include <vector>

#include <QTest>

#include "controls/grid/Column.h"
#include <QScrollBar>
#include "platform/widgets/Twips.h"
#include "controls/grid/DBGrid.h"
#include "month/MonthWindows.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/widgets/testing/WindowWaits.h"
#include "month/tests/close_support.h"
#include "setup/frmC_CfgPL.h"
#include "shell/wfActions.h"
#include "shell/wfForm.h"

namespace corvalt::month {

using namespace monthtest;
namespace wt = corvalt::widgets::testing;

namespace {

constexpr int kNo = 7;

class CalendarWindowTest : public CloseTest {
protected:
    void SetUp() override {
        CloseTest::SetUp();
        RegisterMonthWindows();
        closing(false);
        RecalculSalariiCerut = false;
    }
    void TearDown() override {
        if (window) {
            window->setAttribute(Qt::WA_DeleteOnClose, false);
            delete window.data();
        }
        QApplication::processEvents();
        GCf_ModCReal = corvalt::Value(int16_t(0));
        CloseTest::TearDown();
    }
    // The window over a month, shown without modality so that the test drives it.
    frmC_InitLuna* open(int16_t an, int16_t luna, bool inArhivare, bool cuInitLuna) {
        window = new frmC_InitLuna();
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        if (!window->Init(an, luna, inArhivare, cuInitLuna)) return nullptr;
        window->show();
        QApplication::setActiveWindow(window);
        QApplication::processEvents();
        return window;
    }
    // F6, then a day's tick flipped (row `day`, 0 the first day).
    void flip(int day) {
        Press(window, Qt::Key_F6);
        for (int i = 0; i < day; ++i) Press(window, Qt::Key_Down);
        Press(window, Qt::Key_Right);
        Press(window, Qt::Key_Space, Qt::ControlModifier);
        Press(window, Qt::Key_Space);
    }
    int count() const { return window->ziNorm()->text().toInt(); }
    static QString may(const char* extra = "") {
        return QStringLiteral("pCaLun WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5") + QLatin1String(extra);
    }
    static int zinorm(int luna) {
        return FixtureTest::scalar(
                   QStringLiteral("SELECT ZiNorm FROM pCfgLuna WHERE Cod_Unit=1 AND Anul=2024 AND Luna=%1")
                       .arg(luna))
            .toInt32();
    }
    QPointer<frmC_InitLuna> window;
};

TEST_F(CalendarWindowTest, AMonthWithoutCalendarGetsOneOnOpeningThatStaysWithoutConfirming) {
    ASSERT_EQ(FixtureTest::count(QStringLiteral("pCaLun WHERE Anul=2024 AND Luna=7")), 0);
    ASSERT_TRUE(open(2024, 7, false, true));
    // July 2024: the 1st a Monday; 23 weekdays, 4 Saturdays, 4 Sundays.
    struct Day {
        int ziua;
        int tipZ, ziSrb;
        const char* obs;
    } days[] = {{1, 1, 0, "Luni"},   {2, 1, 0, "Marti"},   {3, 1, 0, "Miercuri"}, {4, 1, 0, "Joi"},
                {5, 1, 0, "Vineri"}, {6, 0, 0, "Sambata"}, {7, 0, 1, "Duminica"}, {31, 1, 0, "Miercuri"}};
    for (const Day& d : days) {
        auto rs = DBConn->Execute(QStringLiteral("SELECT TipZ, ZiSrb, Obs, Oper FROM pCaLun WHERE Cod_Unit=1 "
                                                 "AND Anul=2024 AND Luna=7 AND Ziua=%1")
                                      .arg(d.ziua));
        ASSERT_TRUE(rs && !rs->Eof()) << d.ziua;
        EXPECT_EQ(rs->GetFldAsLong(QStringLiteral("TipZ")), d.tipZ) << d.ziua;
        EXPECT_EQ(rs->GetFldAsLong(QStringLiteral("ZiSrb")), d.ziSrb) << d.ziua;
        EXPECT_EQ(rs->GetFldAsString(QStringLiteral("Obs")), QLatin1String(d.obs));
        EXPECT_EQ(rs->GetFldAsString(QStringLiteral("Oper")), corvalt::fixture::kUser);
    }
    EXPECT_EQ(count(), 23);
    EXPECT_FALSE(DBConn->InTransaction()) << "the calendar's own transaction is over";
    // Closed without confirming (Yes to the question): the calendar stays, nothing initialised.
    answers = {6};
    window->close();
    EXPECT_TRUE(host.boxed(QStringLiteral("Renuntati la initializarea pontajelor?")));
    EXPECT_EQ(FixtureTest::count(QStringLiteral("pCaLun WHERE Anul=2024 AND Luna=7")), 31);
}

// A new month's calendar marks the public holidays of the Labour Code as free days
// and holidays, whatever their weekday, with the holiday's name after the weekday's.
// Orthodox Easter 2027 is 2 May (Julian 19 April + 13 days), so Good Friday is 30
// April, Easter Monday 3 May, Pentecost 20 June (Easter + 49 days) and its Monday 21
// June; in the leap year 2028 Easter is 16 April (Julian 3 April + 13).
TEST_F(CalendarWindowTest, ANewMonthsCalendarMarksThePublicHolidaysAsFreeDays) {
    struct Holiday {
        int ziua;
        const char* obs;
    };
    struct Month {
        int16_t an, luna;
        int days, working;  // days of the month; weekdays less the holidays that fall on them
        std::vector<Holiday> holidays;
    };
    const Month months[] = {
        // 1 January a Friday: 21 weekdays, less 1, 6 and 7 January; 2 January a
        // Saturday and 24 January a Sunday.
        {2027, 1, 31, 18,
         {{1, "Vineri - Anul Nou"}, {2, "Sambata - Anul Nou"}, {6, "Miercuri - Boboteaza"},
          {7, "Joi - Sfantul Ioan"}, {24, "Duminica - Unirea Principatelor"}}},
        // 1 April a Thursday: 22 weekdays, less Good Friday.
        {2027, 4, 30, 21, {{30, "Vineri - Vinerea Mare"}}},
        // 1 May a Saturday: 21 weekdays, less Easter Monday.
        {2027, 5, 31, 20, {{1, "Sambata - Ziua Muncii"}, {2, "Duminica - Pastele"}, {3, "Luni - Pastele"}}},
        // 1 June a Tuesday: 22 weekdays, less 1 June and Pentecost Monday.
        {2027, 6, 30, 20,
         {{1, "Marti - Ziua Copilului"}, {20, "Duminica - Rusaliile"}, {21, "Luni - Rusaliile"}}},
        // The leap year: 29 days from a Tuesday, 21 weekdays, no holiday.
        {2028, 2, 29, 21, {}},
        // 1 April 2028 a Saturday: 20 weekdays, less Good Friday 14 and Easter Monday 17.
        {2028, 4, 30, 18,
         {{14, "Vineri - Vinerea Mare"}, {16, "Duminica - Pastele"}, {17, "Luni - Pastele"}}},
    };
    for (const Month& m : months) {
        SCOPED_TRACE(QStringLiteral("%1.%2").arg(m.luna).arg(m.an).toStdString());
        const QString month = QStringLiteral("pCaLun WHERE Cod_Unit=1 AND Anul=%1 AND Luna=%2").arg(m.an).arg(m.luna);
        ASSERT_EQ(FixtureTest::count(month), 0);
        ASSERT_TRUE(open(m.an, m.luna, false, true));
        EXPECT_EQ(FixtureTest::count(month), m.days);
        EXPECT_EQ(count(), m.working);
        EXPECT_EQ(FixtureTest::count(month + QStringLiteral(" AND TipZ<>0")), m.working);
        for (const Holiday& h : m.holidays) {
            auto rs = DBConn->Execute(QStringLiteral("SELECT TipZ, ZiSrb, Obs FROM ") + month +
                                      QStringLiteral(" AND Ziua=%1").arg(h.ziua));
            ASSERT_TRUE(rs && !rs->Eof()) << h.ziua;
            EXPECT_EQ(rs->GetFldAsLong(QStringLiteral("TipZ")), 0) << h.ziua;
            EXPECT_EQ(rs->GetFldAsLong(QStringLiteral("ZiSrb")), 1) << h.ziua;
            EXPECT_EQ(rs->GetFldAsString(QStringLiteral("Obs")), QLatin1String(h.obs));
        }
        // The holidays and the Sundays, nothing else, are holidays.
        int sundays = 0;
        for (int d = 1; d <= m.days; ++d) sundays += QDate(m.an, m.luna, d).dayOfWeek() == 7 ? 1 : 0;
        int sundayHolidays = 0;
        for (const Holiday& h : m.holidays) sundayHolidays += QDate(m.an, m.luna, h.ziua).dayOfWeek() == 7 ? 1 : 0;
        EXPECT_EQ(FixtureTest::count(month + QStringLiteral(" AND ZiSrb<>0")),
                  sundays + int(m.holidays.size()) - sundayHolidays);
        answers = {6};
        window->close();
        delete window.data();
        QApplication::processEvents();
    }
}

// The remarks' column is as wide as its longest text, the holiday's name after the
// weekday's ("Duminica - Unirea Principatelor" of 24 January 2027, above), and the
// window as wide as its columns: the remark is read whole without a sideways scroll.
TEST_F(CalendarWindowTest, TheRemarksColumnHoldsItsLongestTextWhole) {
    ASSERT_TRUE(open(2027, 1, false, false));
    // Fitted to the screen as its modal showing fits it.
    window->FitToScreen();
    auto* grid = window->findChild<lattora::DBGrid*>(QStringLiteral("DBgr_Zile"));
    ASSERT_TRUE(grid);
    const auto obs = grid->GetColumnForField(QStringLiteral("Obs"));
    ASSERT_TRUE(obs);
    const QString longest = QStringLiteral("Duminica - Unirea Principatelor");
    EXPECT_GE(double(obs->Width()), grid->hFlex()->TextWidth(longest));
    // Its whole width within what the grid shows: no sideways scroll to read it.
    auto* flex = grid->hFlex();
    const int32_t last = obs->FlexCol();
    QApplication::processEvents();
    EXPECT_LE((flex->ColPos(last) + flex->colWidthShown(last)) / corvalt::widgets::TwipsPerPixel,
              flex->viewport()->width())
        << "the grid scrolls sideways";
    EXPECT_FALSE(flex->horizontalScrollBar()->isVisible());
    answers = {6};
    window->close();
}

// In editing, every click on a day's "Lucratoare" box turns that day over: the clerk
// corrects one day after another, and the same day back again.
TEST_F(CalendarWindowTest, EveryClickInTheGridTogglesTheDayItHits) {
    ASSERT_TRUE(open(2024, 7, false, false));
    ASSERT_EQ(count(), 23);
    auto* grid = window->findChild<lattora::DBGrid*>(QStringLiteral("DBgr_Zile"));
    ASSERT_NE(grid, nullptr);
    corvalt::flexgrid::FlexGrid* fx = grid->hFlex();
    int tipZ = -1;
    for (int c = 0; c < fx->Cols(); ++c)
        if (fx->TextMatrix(0, c) == QLatin1String("Lucratoare")) tipZ = c;
    ASSERT_GE(tipZ, 0) << "no \"Lucratoare\" column";
    Press(window, Qt::Key_F6);
    ASSERT_EQ(window->Stare(), frmC_InitLuna::Editing);
    const auto clickDay = [&](int ziua) {
        const QRect r = fx->cellRect(fx->FixedRows() + ziua - 1, tipZ);
        ASSERT_FALSE(r.isEmpty()) << ziua;
        QTest::mouseClick(fx->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
        QApplication::processEvents();
    };
    struct Step {
        int ziua;
        int count;
    } steps[] = {{2, 22}, {3, 21}, {4, 20}, {2, 21}, {6, 22}, {6, 21}};  // 6 July a Saturday
    for (const Step& st : steps) {
        SCOPED_TRACE(st.ziua);
        clickDay(st.ziua);
        EXPECT_TRUE(QTest::qWaitFor([&] { return count() == st.count; }, wt::kWaitMs));
        EXPECT_EQ(count(), st.count);
    }
    Press(window, Qt::Key_F9);
    EXPECT_EQ(window->Stare(), frmC_InitLuna::Viewing);
    EXPECT_EQ(FixtureTest::count(QStringLiteral("pCaLun WHERE Anul=2024 AND Luna=7 AND TipZ<>0")), 21);
    for (int ziua : {3, 4}) EXPECT_EQ(scalar(QStringLiteral("SELECT TipZ FROM pCaLun WHERE Anul=2024 AND Luna=7 AND Ziua=%1").arg(ziua)).toInt32(), 0) << ziua;
    EXPECT_EQ(scalar(QStringLiteral("SELECT TipZ FROM pCaLun WHERE Anul=2024 AND Luna=7 AND Ziua=2")).toInt32(), 1);
}

TEST_F(CalendarWindowTest, TheFocusHolderShowsNothing) {
    ASSERT_TRUE(open(2024, 5, false, false));
    auto* holder = window->findChild<QWidget*>(QStringLiteral("ck_ForFocus"));
    ASSERT_NE(holder, nullptr);
    EXPECT_TRUE(holder->size().isEmpty()) << holder->width() << "x" << holder->height();
}

TEST_F(CalendarWindowTest, AFailedCalendarLeavesNoRowsAndTheWindowIsNotShown) {
    // One Monday a month at most: the calendar of July fails on the 8th.
    exec(QStringLiteral("CREATE UNIQUE INDEX ix_test_calendar_obs ON pCaLun (Cod_Unit, Anul, Luna, Obs)"));
    EXPECT_FALSE(frmC_InitLuna::InitCaLun(2024, 7));
    EXPECT_EQ(FixtureTest::count(QStringLiteral("pCaLun WHERE Anul=2024 AND Luna=7")), 0)
        << "no partial calendar";
    EXPECT_TRUE(host.boxed(QStringLiteral("Eroare la initializarea calendarului lunii 07.2024")));
    exec(QStringLiteral("DROP INDEX ix_test_calendar_obs"));
}

TEST_F(CalendarWindowTest, UntickingLowersTheCountAndF10PutsTheStoredDaysBack) {
    ASSERT_TRUE(open(2024, 5, false, true));
    EXPECT_EQ(count(), 23);
    flip(1);  // 2 May, a Thursday
    EXPECT_EQ(count(), 22);
    EXPECT_EQ(window->Stare(), frmC_InitLuna::Editing);
    Press(window, Qt::Key_F10);
    EXPECT_EQ(window->Stare(), frmC_InitLuna::Viewing);
    EXPECT_EQ(count(), 23);
    EXPECT_EQ(FixtureTest::count(may(" AND TipZ<>0")), 23);
}

TEST_F(CalendarWindowTest, ValidationWritesOnlyTheChangedRowsWithZeroOrOneAndTheAccount) {
    exec(QStringLiteral("UPDATE pCaLun SET Oper='old', Obs='x' WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5"));
    ASSERT_TRUE(open(2024, 5, false, false));
    flip(3);  // 4 May, a Saturday: ticked now
    Press(window, Qt::Key_F9);
    EXPECT_EQ(window->Stare(), frmC_InitLuna::Viewing);
    EXPECT_EQ(count(), 24);
    EXPECT_EQ(FixtureTest::count(may(" AND Oper<>'old'")), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT TipZ FROM ") + may(" AND Ziua=4")).toInt32(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Oper FROM ") + may(" AND Ziua=4")).toText(),
              corvalt::fixture::kUser);
    EXPECT_EQ(FixtureTest::count(may(" AND TipZ NOT IN (0, 1)")), 0);
    EXPECT_FALSE(DBConn->InTransaction());
}

TEST_F(CalendarWindowTest, ClosingWhileEditingIsRefused) {
    ASSERT_TRUE(open(2024, 5, false, true));
    Press(window, Qt::Key_F6);
    window->close();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(
        host.boxed(QStringLiteral("Nu puteti parasi macheta in modificare ...\r\rValidati sau renuntati.")));
    Press(window, Qt::Key_F10);
}

TEST_F(CalendarWindowTest, ConfirmingInInitialisationModeChecksTheCountAndInitialisesTheMonth) {
    struct Case {
        int working;   // working days laid in the calendar of May
        int expected;  // GCf_ZiNorm and the month's ZiNorm after the confirmation
        bool refused;
    } cases[] = {{9, 20, true}, {23, 23, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.working);
        BoxRecorder recorder;
        exec(QStringLiteral("UPDATE pCaLun SET TipZ=0 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5"));
        exec(QStringLiteral("UPDATE pCaLun SET TipZ=1 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Ziua<=%1")
                 .arg(c.working));
        ASSERT_TRUE(open(2024, 5, false, true));
        Press(window, Qt::Key_F9);
        EXPECT_FALSE(window->isVisible());
        EXPECT_TRUE(window->Confirmat());
        EXPECT_EQ(GCf_ZiNorm, c.expected);
        EXPECT_EQ(zinorm(5), c.expected) << "initialised, and committed";
        EXPECT_FALSE(DBConn->InTransaction());
        const bool told = !recorder.boxes.empty() &&
                          recorder.boxes.front().text == QLatin1String("Numar de zile lucratoare incorect");
        EXPECT_EQ(told, c.refused) << recorder.texts();
        if (c.refused) {
            EXPECT_EQ(recorder.boxes.front().detail,
                      QStringLiteral("Luna 05.2024 se initializeaza cu 20 de zile lucratoare"));
        }
        delete window.data();
    }
}

TEST_F(CalendarWindowTest, ClosingUnconfirmedWithoutDailyTimesheetAsksWhetherToInitialise) {
    struct Case {
        int answer;
        bool initialised;
    } cases[] = {{6, false}, {kNo, true}};
    for (const Case& c : cases) {
        exec(QStringLiteral("UPDATE pCfgLuna SET ZiNorm=1 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5"));
        GCf_CuPontZi = 0;
        ASSERT_TRUE(open(2024, 5, false, true));
        answers = {c.answer};
        host.clear();
        Press(window, Qt::Key_F10);
        EXPECT_FALSE(window->isVisible());
        EXPECT_TRUE(host.boxed(QStringLiteral("Renuntati la initializarea pontajelor?")));
        EXPECT_EQ(zinorm(5) == 23, c.initialised) << zinorm(5);
        delete window.data();
    }
}

TEST_F(CalendarWindowTest, TheNextMonthInEdition252WithDailyTimesheetIsCreatedAfterTwoYes) {
    GCf_ModCReal = corvalt::Value(int16_t(252));
    GCf_CuPontZi = 1;
    ASSERT_TRUE(open(2024, 5, false, false));
    auto act = window->Actions()->Item(QStringLiteral("actLunaUrm"));
    ASSERT_TRUE(act->Visible());
    EXPECT_EQ(act->Caption(), QStringLiteral("Luna urm."));
    answers = {6, 6};
    Press(window, Qt::Key_F2);
    ASSERT_GE(host.boxes.size(), 2u);
    EXPECT_EQ(host.boxes[0].text,
              QStringLiteral("Luna 06.2024 nu a fost initializata ...\r\rDoriti sa o initializati acum ?"));
    EXPECT_EQ(
        host.boxes[1].text,
        QStringLiteral("Luna 06.2024 nu a fost initializata ...\r\rSigur doriti sa o initializati acum ?"));
    EXPECT_TRUE(window->PtLunaUrm());
    EXPECT_EQ(window->Actions()->Item(QStringLiteral("actLunaUrm"))->Caption(), QStringLiteral("Luna crt."));
    EXPECT_EQ(FixtureTest::count(QStringLiteral("pCaLun WHERE Anul=2024 AND Luna=6")), 30);
    // June 2024: 20 weekdays, less Pentecost Monday (Easter 5 May + 50 days: 24 June).
    EXPECT_EQ(count(), 19);
    EXPECT_TRUE(RecalculSalariiCerut);
    // Confirming while the next month is shown stores nothing into the month's parameters.
    exec(QStringLiteral("UPDATE pCfgLuna SET ZiNorm=1 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5"));
    GCf_ZiNorm = 1;
    Press(window, Qt::Key_F2);
    EXPECT_FALSE(window->PtLunaUrm());
    EXPECT_EQ(count(), 23);
}

TEST_F(CalendarWindowTest, FromTheMonthParametersConfirmingStoresTheDaysThenInitialisesTheMonth) {
    exec(QStringLiteral("UPDATE pCfgLuna SET ZiNorm=1 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5"));
    ASSERT_TRUE(setup::frmC_CfgPL::MonthCalendar()) << "ZileLuc opens the calendar";
    ModalDriver driver;
    driver.handlers[QStringLiteral("frmC_InitLuna")] = [](QWidget* w) {
        Press(w, Qt::Key_F6);
        Press(w, Qt::Key_Down);
        Press(w, Qt::Key_Right);
        Press(w, Qt::Key_Space, Qt::ControlModifier);
        Press(w, Qt::Key_Space);  // 2 May unticked: 22
        Press(w, Qt::Key_F9);
        Press(w, Qt::Key_F9);
    };
    setup::frmC_CfgPL::MonthCalendar()(nullptr);
    EXPECT_EQ(driver.shown, QStringList{QStringLiteral("frmC_InitLuna")});
    EXPECT_EQ(zinorm(5), 22);
    EXPECT_EQ(GCf_ZiNorm, 22);
    EXPECT_TRUE(host.boxed(QStringLiteral("S-a incheiat initializarea lunii.")));
    EXPECT_FALSE(DBConn->InTransaction());
}

TEST_F(CalendarWindowTest, OpenedByTheClosingItNeitherBeginsNorEndsATransaction) {
    DBConn->BeginTrans();
    exec(QStringLiteral("UPDATE pCfgLuna SET ZiNorm=1 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5"));
    ASSERT_TRUE(open(2024, 6, true, true));
    EXPECT_EQ(FixtureTest::count(QStringLiteral("pCaLun WHERE Anul=2024 AND Luna=6")), 30);
    Press(window, Qt::Key_F9);
    EXPECT_TRUE(DBConn->InTransaction());
    EXPECT_EQ(GCf_ZiNorm, 19) << "June 2024 without Pentecost Monday";
    EXPECT_EQ(zinorm(5), 1) << "no month initialised";
    DBConn->RollbackTrans();
    EXPECT_EQ(FixtureTest::count(QStringLiteral("pCaLun WHERE Anul=2024 AND Luna=6")), 0);
}

// ---- The month reset ----

TEST_F(CalendarWindowTest, TheMonthResetAsksTwiceThenInitialisesFromTheCalendar) {
    struct Case {
        std::deque<int> answers;
        bool shown;
    } cases[] = {{{kNo}, false}, {{6, kNo}, false}, {{6, 6}, true}};
    for (const Case& c : cases) {
        exec(QStringLiteral("UPDATE pCfgLuna SET ZiNorm=1 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5"));
        host.clear();
        answers = c.answers;
        ModalDriver driver;
        int16_t an = 2024, ln = 5;
        modResetLuna::ResetareLuna(an, ln);
        ASSERT_GE(host.boxes.size(), 1u);
        EXPECT_TRUE(host.boxes[0].text.startsWith(QStringLiteral("Initializati luna : 05.2024?\r\nAtentie")));
        EXPECT_EQ(host.boxes[0].flags, 292);
        if (c.answers.size() > 1) {
            EXPECT_TRUE(host.boxes[1].text.startsWith(QStringLiteral("Sigur initializati luna : 05.2024?")));
        }
        EXPECT_EQ(driver.shown.size(), c.shown ? 1 : 0);
        EXPECT_EQ(zinorm(5), c.shown ? 23 : 1);
    }
}

}  // namespace

}  // namespace corvalt::month
