// The month calendar window over the fixture's unit, worked by keys, and the month
// reset that opens it. The fixture's month is May 2024 (23 working days in the
// closing month's calendar of month_support.h); July 2024 has no calendar.
#include <gtest/gtest.h>

#include "month/MonthWindows.h"
#include "month/tests/close_support.h"
#include "setup/frmC_CfgPL.h"
#include "shell/wfActions.h"

using namespace monthtest;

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
        if (c.refused)
            EXPECT_EQ(recorder.boxes.front().detail,
                      QStringLiteral("Luna 05.2024 se initializeaza cu20 de zile lucratoare"));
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
    EXPECT_EQ(count(), 20);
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
    EXPECT_EQ(GCf_ZiNorm, 20);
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
        if (c.answers.size() > 1)
            EXPECT_TRUE(host.boxes[1].text.startsWith(QStringLiteral("Sigur initializati luna : 05.2024?")));
        EXPECT_EQ(driver.shown.size(), c.shown ? 1 : 0);
        EXPECT_EQ(zinorm(5), c.shown ? 23 : 1);
    }
}

}  // namespace
