// A certificate edited in the sick-leave window and saved: the paid days F6 computes
// from the dates (the date checks, the day functions, the unpaid first day), the
// day boxes by daily mode, leaving the dates, the save with its refusals and rules,
// Esc, the differences and the timesheet codes it writes, the percentage typed by the
// clerk, and the simple level's refusal of a certificate the declaration cannot carry
// or that lacks its codes.
#include <QApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QTest>

#include "controls/grid/Column.h"
#include "controls/grid/DBGrid.h"
#include "controls/text/TextDate.h"
#include "controls/text/TextNrFormat.h"
#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "data/DBFields.h"
#include "data/DBField.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/value/testing/TestFolders.h"
#include "platform/widgets/Twips.h"
#include "time/tests/sick_window_support.h"

namespace corvalt::time {

namespace {

// A new certificate of employee 1, Monday 6 to Friday 10 May 2024, ready for F6.
class SickPaidDaysTest : public SickWindowTest {
protected:
    void SetUp() override {
        SickWindowTest::SetUp();
        workingCalendar();
        GCf_Oug91din2025 = 1;
        GCf_TaiePrimaZiToateCM = Value(int32_t(0));
        GCf_TaiePrimaZiLucratoare = Value(int32_t(0));
        open();
        load(QStringLiteral("1"));
        press(Qt::Key_F8);
        date("TxDt_FB(0)", "2024-05-06");
        date("TxDt_FB(1)", "2024-05-10");
        date("TxDt_Acordarii", "2024-05-06");
        box(QStringLiteral("DBtx_CMser(0)"))->setText(QStringLiteral("CCMAM"));
        box(QStringLiteral("DBtx_CMnr(0)"))->setText(QStringLiteral("1"));
        // The months of the base, so that the days are paid: 3000 over 30 days, 100 a day.
        ctl<zenthor::TextNrFormat>(QStringLiteral("txFm_SLuniFB"))->setText(QStringLiteral("3000"));
        box(QStringLiteral("DBtx_zClcFB"))->setText(QStringLiteral("30"));
    }
    void TearDown() override {
        GCf_Oug91din2025 = 0;
        SickWindowTest::TearDown();
    }
    void date(const char* n, const char* ymd) {
        ctl<zenthor::TextDate>(QLatin1String(n))->setCDateYMD(QLatin1String(ymd));
    }
    void f6() {
        // What setting the boxes set in motion (a date box left) ends first.
        QApplication::processEvents();
        host.exec.clear();
        host.boxes.clear();
        window->CalcZilePlatite();
        QApplication::processEvents();
    }
    QString trace() const { return host.exec.join(QLatin1Char('\n')); }
};

TEST_F(SickPaidDaysTest, DateChecksStopBeforeAnyDay) {
    struct Case {
        const char* grant;
        const char* from;
        const char* to;
        int contin;
        const char* initialGrant;
        const char* box;
    } cases[] = {
        {"", "2024-05-06", "2024-05-10", 0, "", "Atentie: Completati data acordarii!"},
        {"2024-05-06", "2024-05-06", "2024-05-10", 1, "", "Atentie: Completati data acordarii CM initial!"},
        {"2024-05-06", "", "2024-05-10", 0, "", "Atentie: Completati data de inceput!"},
        {"2024-05-06", "2024-04-30", "2024-05-10", 0, "", "Atentie: Data de inceput in trecut.\rNu se poate plati CM!"},
        {"2024-05-06", "2024-06-03", "2024-06-04", 0, "", "Atentie: Data de inceput in viitor.\rNu se poate plati CM!"},
        {"2024-05-06", "2024-05-06", "", 0, "", "Atentie: Completati data de sfarsit"},
        {"2024-05-06", "2024-05-06", "2024-04-30", 0, "", "Atentie: Data de sfarsit in trecut.\rNu se poate plati CM!"},
        {"2024-05-06", "2024-05-06", "2024-06-03", 0, "", "Atentie: Data de sfarsit in viitor!\rNu se poate plati CM!"},
        {"2024-05-06", "2024-05-10", "2024-05-06", 0, "",
         "Atentie: Data de inceput mai mare decat data de sfarsit!\rNu se poate plati CM!"},
    };
    for (const Case& c : cases) {
        box(QStringLiteral("DBtx_zBU"))->setText(QStringLiteral("7"));
        date("TxDt_Acordarii", c.grant);
        // The end emptied first, so that no box is left with its dates out of order on
        // the way (which is refused as it is left).
        date("TxDt_FB(1)", "");
        date("TxDt_FB(0)", c.from);
        date("TxDt_FB(1)", c.to);
        ctl<fernholt::DBCheckBox>(QStringLiteral("DBck_InContin"))->setValue(int16_t(c.contin));
        date("TxDt_CMI(1)", c.initialGrant);
        f6();
        ASSERT_EQ(host.boxes.size(), 1u) << c.box << " / " << hostBoxesText();
        EXPECT_EQ(host.boxes[0].text, QLatin1String(c.box));
        EXPECT_EQ(host.boxes[0].flags, 16);
        EXPECT_EQ(text(QStringLiteral("DBtx_zBU")), QStringLiteral("7")) << c.box;
    }
}

TEST_F(SickPaidDaysTest, FunctionByGrantDateCodeAndException) {
    const QString dated = QStringLiteral(
        "select dbo.GetNrZileFBPlatite_202602( 0,1,2024,5,'2024-05-06','2024-05-10',0,'','','CCMAM','1',1 '01', 0, 0) as Zile ");
    const QString old = QStringLiteral(
        "select dbo.GetNrZileFBPlatite( 0,1,2024,5,'2024-05-06','2024-05-10',0,'','','CCMAM','1',1 '01') as Zile ");
    struct Case {
        const char* grant;
        int type, aviz, programme, oug;
        bool datedFn, exceptionCalled;
        const char* zBU;
        const char* zBA;
        const char* unpaid;
    } cases[] = {
        {"2026-01-31", 0, 0, 0, 1, false, false, "5", "0", "0"},
        {"2026-02-01", 0, 0, 0, 1, true, false, "4", "0", "1"},
        {"2027-12-31", 0, 0, 0, 1, true, true, "4", "0", "1"},
        {"2028-01-01", 0, 0, 0, 1, false, true, "5", "0", "0"},
        {"2026-05-31", 0, 0, 0, 1, true, false, "4", "0", "1"},
        {"2026-06-01", 0, 0, 0, 1, true, true, "4", "0", "1"},
        {"2026-06-01", 0, 0, 1, 1, false, true, "5", "0", "0"},  // a national programme is exempt
        {"2026-03-02", 0, 0, 0, 0, false, false, "5", "0", "0"},  // the rule's object is missing
        {"2026-03-02", 20, 0, 0, 1, false, false, "5", "0", "0"}, // code 51
        {"2026-03-02", 6, 1, 0, 1, false, false, "5", "0", "0"},  // code 03 with the notice
        // An accident at work is paid under Law 346/2002, outside the first-day rule,
        // with or without the notice (before, without it the day was cut until June).
        {"2026-03-02", 6, 0, 0, 1, false, false, "5", "0", "0"},
        // Reduced working time is no incapacity: its first day is paid at any grant
        // date (before, cut until June, when the exception of the database kept it).
        {"2026-03-02", 17, 0, 0, 1, false, false, "0", "5", "0"},
        {"2026-03-02", 13, 0, 0, 1, true, false, "4", "0", "1"},  // code 13, an incapacity
    };
    for (const Case& c : cases) {
        tip()->setID(Value(int32_t(c.type)));
        QApplication::processEvents();
        ctl<fernholt::DBCheckBox>(QStringLiteral("DBck_Aviz"))->setValue(int16_t(c.aviz));
        ctl<fernholt::DBCheckBox>(QStringLiteral("DBck_ProgramNational"))->setValue(int16_t(c.programme));
        GCf_Oug91din2025 = int16_t(c.oug);
        date("TxDt_Acordarii", c.grant);
        f6();
        EXPECT_TRUE(host.boxes.empty()) << c.grant << " " << hostBoxesText();
        const QString code = text(QStringLiteral("DBtx_CodIAS"));
        QString expected = c.datedFn ? dated : old;
        // The kind's code, and the employer's flag: 0 for a kind the fund pays whole.
        const QString employer = QLatin1String(c.zBU) == QLatin1String("0") ? QStringLiteral("0") : QStringLiteral("1");
        expected.replace(QStringLiteral("1 '01'"), employer + QStringLiteral(" '") + code + QLatin1Char('\''));
        EXPECT_TRUE(trace().contains(expected)) << c.grant << " type " << c.type << "\n" << trace().toStdString();
        EXPECT_EQ(trace().contains(QStringLiteral("select dbo.ExceptieOUG91Din2025(")), c.exceptionCalled) << c.grant;
        EXPECT_EQ(text(QStringLiteral("DBtx_zBU")), QLatin1String(c.zBU)) << c.grant << " type " << c.type;
        EXPECT_EQ(text(QStringLiteral("DBtx_zBA")), QLatin1String(c.zBA)) << c.grant << " type " << c.type;
        EXPECT_EQ(text(QStringLiteral("DBtx_zB(1)")), QLatin1String(c.unpaid)) << c.grant << " type " << c.type;
        EXPECT_EQ(text(QStringLiteral("DBtx_zB(9)")), QLatin1String(c.unpaid)) << c.grant;
        EXPECT_EQ(text(QStringLiteral("DBtx_zB(10)")), QStringLiteral("0")) << c.grant;
    }
}

TEST_F(SickPaidDaysTest, UnpaidFirstDayByCalendarAndContinuation) {
    date("TxDt_Acordarii", "2026-03-02");
    struct Case {
        const char* from;
        const char* to;
        int lucratoare, contin, toate;
        const char* initialGrant;
        const char* zBU;
        const char* zBA;
        const char* unpaid;
        const char* unit;
        const char* asig;
    } cases[] = {
        {"2024-05-06", "2024-05-10", 0, 0, 0, "", "4", "0", "1", "1", "0"},  // W = 5, Monday
        {"2024-05-06", "2024-05-13", 0, 0, 0, "", "5", "0", "1", "0", "1"},  // W = 6: the fund's part
        {"2024-05-04", "2024-05-10", 0, 0, 0, "", "5", "0", "0", "0", "0"},  // a Saturday is no working day
        {"2024-05-04", "2024-05-10", 1, 0, 0, "", "4", "0", "1", "1", "0"},  // unless every first day is cut
        // Continuations in May 2026 (18 May a Monday), granted when they start.
        {"2026-05-18", "2026-05-22", 0, 1, 1, "2026-05-18", "4", "0", "1", "1", "0"},
        {"2026-05-19", "2026-05-22", 0, 1, 1, "2026-05-19", "4", "0", "0", "0", "0"},  // W = 4, all paid
        {"2026-05-18", "2026-05-22", 0, 1, 0, "2026-05-18", "5", "0", "0", "0", "0"},
    };
    calendar(2026, 5);
    for (const Case& c : cases) {
        GCf_A_s = int16_t(QString::fromLatin1(c.from).left(4).toInt());
        date("TxDt_FB(0)", c.from);
        date("TxDt_FB(1)", c.to);
        GCf_TaiePrimaZiLucratoare = Value(int32_t(c.lucratoare));
        GCf_TaiePrimaZiToateCM = Value(int32_t(c.toate));
        ctl<fernholt::DBCheckBox>(QStringLiteral("DBck_InContin"))->setValue(int16_t(c.contin));
        if (c.contin) {
            box(QStringLiteral("DBtx_CMser(1)"))->setText(QStringLiteral("CCMAM"));
            box(QStringLiteral("DBtx_CMnr(1)"))->setText(QStringLiteral("0"));
        }
        date("TxDt_CMI(1)", c.initialGrant);
        // The continuation's own grant date stands in for the dated function's start date.
        date("TxDt_Acordarii", c.contin ? c.initialGrant : "2026-03-02");
        f6();
        const std::string what = std::string(c.from) + " " + c.to + " contin " + std::to_string(c.contin);
        EXPECT_TRUE(host.boxes.empty()) << what << " " << hostBoxesText();
        EXPECT_EQ(text(QStringLiteral("DBtx_zBU")), QLatin1String(c.zBU)) << what;
        EXPECT_EQ(text(QStringLiteral("DBtx_zBA")), QLatin1String(c.zBA)) << what;
        EXPECT_EQ(text(QStringLiteral("DBtx_zB(1)")), QLatin1String(c.unpaid)) << what;
        EXPECT_EQ(text(QStringLiteral("DBtx_zB(9)")), QLatin1String(c.unit)) << what;
        EXPECT_EQ(text(QStringLiteral("DBtx_zB(10)")), QLatin1String(c.asig)) << what;
    }
    GCf_A_s = kYear;
}

// ---- editing and saving a certificate ----

TEST_F(SickEditTest, PaidDaysFollowTheWorkingDaysInDailyModeTwo) {
    GCf_CuPontZi = 2;
    start();
    // W = 5, both pay.
    type("DBtx_zBA", QStringLiteral("0"));
    host.clear();
    type("DBtx_zBU", QStringLiteral("2"));
    EXPECT_EQ(text(QStringLiteral("DBtx_zBA")), QStringLiteral("3"));
    EXPECT_TRUE(host.boxes.empty()) << hostBoxesText();
    EXPECT_EQ(text(QStringLiteral("DBtx_zB(7)")), QStringLiteral("5"));
    type("DBtx_zBU", QStringLiteral("7"));
    EXPECT_EQ(text(QStringLiteral("DBtx_zBU")), QStringLiteral("5"));
    EXPECT_EQ(text(QStringLiteral("DBtx_zBA")), QStringLiteral("0"));
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_TRUE(host.boxes[0].text.endsWith(QStringLiteral("de asigurari = 0."))) << hostBoxesText();
    host.clear();
    type("DBtx_zBU", QStringLiteral("2"));
    host.clear();
    type("DBtx_zBA", QStringLiteral("4"));
    EXPECT_EQ(text(QStringLiteral("DBtx_zBU")), QStringLiteral("1"));
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_TRUE(host.boxes[0].text.endsWith(QStringLiteral("Zile platite de unitate au fost diminuate.")));
    EXPECT_EQ(host.boxes[0].flags, 64);
    EXPECT_EQ(lastStatus(), QStringLiteral("inegalitati respectate..."));
}

TEST_F(SickEditTest, DayFieldsOutsideDailyModeTwo) {
    start();
    // Nothing is reduced; only the status line tells.
    type("DBtx_zBCal", QStringLiteral("8"));
    type("DBtx_zBU", QStringLiteral("10"));
    EXPECT_EQ(text(QStringLiteral("DBtx_zBU")), QStringLiteral("10"));
    EXPECT_TRUE(host.boxes.empty()) << hostBoxesText();
    EXPECT_EQ(lastStatus(), QStringLiteral("ATENTIE - incorectitudine in date, inegalitati nerespectate..."));
    EXPECT_EQ(text(QStringLiteral("DBtx_zB(7)")), QStringLiteral("12"));
    // A leading zero goes; "." and "-" cannot be typed.
    type("DBtx_zBCal", QStringLiteral("007"));
    EXPECT_EQ(text(QStringLiteral("DBtx_zBCal")), QStringLiteral("7"));
    type("DBtx_zB(9)", QStringLiteral("-1.5"));
    EXPECT_EQ(text(QStringLiteral("DBtx_zB(9)")), QStringLiteral("15"));
    EXPECT_EQ(text(QStringLiteral("DBtx_zB(1)")), QStringLiteral("15"));
    type("DBtx_zB(9)", QStringLiteral("0"));

    // A check box with the focus takes the highlight colour, and loses it with the focus.
    auto* neplatita = ctl<fernholt::DBCheckBox>(QStringLiteral("DBck_Neplatita"));
    neplatita->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(neplatita->palette().color(QPalette::Window), window->palette().color(QPalette::Highlight));
    box(QStringLiteral("DBtx_zBU"))->findChild<QLineEdit*>(QStringLiteral("txtValueS"))->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(neplatita->palette().color(QPalette::Window), window->palette().color(QPalette::Window));

    // Not paid: the paid days and the amounts go, their shown sum stays until the next day edit.
    type("DBtx_zBU", QStringLiteral("3"));
    ctl<fernholt::DBCheckBox>(QStringLiteral("DBck_Neplatita"))->setValue(1);
    QApplication::processEvents();
    EXPECT_EQ(text(QStringLiteral("DBtx_zBU")), QStringLiteral("0"));
    EXPECT_EQ(text(QStringLiteral("DBtx_zBA")), QStringLiteral("0"));
    EXPECT_EQ(text(QStringLiteral("DBtx_zB(7)")), QStringLiteral("5"));
    EXPECT_EQ(text(QStringLiteral("DBtx_LB(2)")), amount("0.00"));

    // A certificate of the previous month: a paid count left other than 0 clears the days and amounts.
    date("TxDt_FB(0)", "2024-04-10");
    date("TxDt_FB(1)", "2024-04-12");
    box(QStringLiteral("DBtx_zBA"))->setText(QStringLiteral("2"));
    box(QStringLiteral("DBtx_LB(1)"))->setText(QStringLiteral("50.00"));
    type("DBtx_zBU", QStringLiteral("0"));
    EXPECT_EQ(text(QStringLiteral("DBtx_zBA")), QStringLiteral("2"));
    type("DBtx_zBU", QStringLiteral("3"));
    for (const char* n : {"DBtx_zBU", "DBtx_zBA", "DBtx_zB(7)"}) EXPECT_EQ(text(QLatin1String(n)), QStringLiteral("0")) << n;
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(text(WindowControls::ElementName(QStringLiteral("DBtx_LB"), i)), amount("0.00")) << i;
}

// The certificate's calendar days are those it covers in the working month (May 2024:
// 31 days): a number over the month's days is refused when the box is left, with Tab as
// with Enter, the box's limits told and the caret back in it, the number as typed for
// the clerk to mend; up to 31 the box is left as before.
TEST_F(SickEditTest, CalendarDaysOverTheMonthsDaysAreRefusedWhereTyped) {
    start();
    const struct {
        const char* typed;
        Qt::Key leave;
        const char* told;  // the box's first line, empty when none
    } cases[] = {
        {"60000", Qt::Key_Tab, "Zile cal. : cel mult 31 (zilele lunii 5.2024), nu 60000 !"},
        {"32", Qt::Key_Return, "Zile cal. : cel mult 31 (zilele lunii 5.2024), nu 32 !"},
        {"31", Qt::Key_Tab, ""},
        {"0", Qt::Key_Tab, ""},
        {"05", Qt::Key_Tab, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        host.clear();
        auto* edit = box(QStringLiteral("DBtx_zBCal"))->findChild<QLineEdit*>(QStringLiteral("txtValueS"));
        ASSERT_TRUE(edit);
        edit->setFocus();
        QApplication::processEvents();
        edit->selectAll();
        QTest::keyClicks(edit, QLatin1String(c.typed));
        QTest::keyClick(edit, c.leave);
        QApplication::processEvents();
        if (*c.told) {
            ASSERT_EQ(host.boxes.size(), 1u) << hostBoxesText();
            EXPECT_EQ(host.boxes[0].text,
                      QLatin1String(c.told) +
                          QStringLiteral("\r\rZilele calendaristice ale certificatului in luna sunt intre 0 si 31 ..."));
            EXPECT_EQ(host.boxes[0].flags, 48);
            EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == edit; },
                                        corvalt::widgets::testing::kWaitMs));
            EXPECT_EQ(text(QStringLiteral("DBtx_zBCal")), QLatin1String(c.typed));
        } else {
            EXPECT_TRUE(host.boxes.empty()) << hostBoxesText();
            EXPECT_EQ(text(QStringLiteral("DBtx_zBCal")), QString::number(QString::fromLatin1(c.typed).toInt()));
        }
    }
}

TEST_F(SickEditTest, LeavingTheDates) {
    start();
    // A blank grant date takes the first day; a typed one stays.
    date("TxDt_Acordarii", "0000-00-00");
    date("TxDt_FB(0)", "2024-05-07");
    leaveDate("TxDt_FB(0)");
    EXPECT_EQ(text(QStringLiteral("TxDt_Acordarii")), QStringLiteral("2024/05/07"));
    EXPECT_EQ(text(QStringLiteral("DBtx_zBCal")), QStringLiteral("4"));
    date("TxDt_FB(0)", "2024-05-06");
    leaveDate("TxDt_FB(0)");
    EXPECT_EQ(text(QStringLiteral("TxDt_Acordarii")), QStringLiteral("2024/05/07"));
    EXPECT_TRUE(host.boxes.empty()) << hostBoxesText();

    EXPECT_EQ(text(QStringLiteral("DBtx_zBCal")), QStringLiteral("5"));  // 6 to 10 May

    // An end before the start is refused as the end box is left, not only at the save:
    // the clerk is told, the focus goes back to the end box, and the days stay as they
    // were (6 to 10 May, 5) instead of going to 0.
    date("TxDt_FB(1)", "2024-05-03");
    auto* end = ctl<zenthor::TextDate>(QStringLiteral("TxDt_FB(1)"));
    end->findChildren<QLineEdit*>().value(0)->setFocus();
    QApplication::processEvents();
    for (int i = 0; i < 3 && host.boxes.empty(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
    }
    ASSERT_EQ(host.boxes.size(), 1u) << hostBoxesText();
    EXPECT_EQ(host.boxes[0].text, QStringLiteral("Data de sfarsit este inaintea celei de inceput ..."));
    EXPECT_TRUE(QTest::qWaitFor(
        [end] {
            QWidget* f = QApplication::focusWidget();
            return f && (f == end || end->isAncestorOf(f));
        },
        5000));
    EXPECT_EQ(text(QStringLiteral("DBtx_zBCal")), QStringLiteral("5"));
    // F9 refuses the same, and sends the clerk to the end box.
    host.boxes.clear();
    window->findChild<QWidget*>(QStringLiteral("DBtx_zBU"))->setFocus();
    QApplication::processEvents();
    host.boxes.clear();
    press(Qt::Key_F9);
    EXPECT_TRUE(host.boxed(QStringLiteral("Data de sfarsit este inaintea celei de inceput ..."))) << hostBoxesText();
    EXPECT_EQ(count(QStringLiteral("pFoiBoala")), 0);
    EXPECT_TRUE(QTest::qWaitFor(
        [end] {
            QWidget* f = QApplication::focusWidget();
            return f && (f == end || end->isAncestorOf(f));
        },
        5000));
    host.boxes.clear();
    date("TxDt_FB(1)", "2024-05-10");
    leaveDate("TxDt_FB(1)");
    EXPECT_TRUE(host.boxes.empty()) << hostBoxesText();
    EXPECT_EQ(text(QStringLiteral("DBtx_zBCal")), QStringLiteral("5"));

    // An ordinary-illness continuation may start in the previous month, without a box.
    ctl<fernholt::DBCheckBox>(QStringLiteral("DBck_InContin"))->setValue(1);
    date("TxDt_FB(0)", "2024-04-29");
    leaveDate("TxDt_FB(0)");
    EXPECT_TRUE(host.boxes.empty()) << hostBoxesText();
    EXPECT_EQ(text(QStringLiteral("DBtx_zBCal")), QStringLiteral("0"));  // two months
    // Any other type gets the box.
    tip()->setID(Value(int32_t(5)));
    QApplication::processEvents();
    leaveDate("TxDt_FB(0)");
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text,
              QStringLiteral("Atentie, datele trebuie sa fie din luna de calcul ...\r\rZile calendaristice se pun pe 0 ..."));

    // Clearing the continuation box empties the initial certificate's fields.
    box(QStringLiteral("DBtx_CMser(1)"))->setText(QStringLiteral("X"));
    date("TxDt_CMI(0)", "2024-04-01");
    ctl<fernholt::DBCheckBox>(QStringLiteral("DBck_InContin"))->setValue(0);
    QApplication::processEvents();
    EXPECT_EQ(text(QStringLiteral("DBtx_CMser(1)")), QString());
    EXPECT_FALSE(box(QStringLiteral("DBtx_CMser(1)"))->isEnabled());
    EXPECT_EQ(text(QStringLiteral("TxDt_CMI(0)")), QStringLiteral("0000/00/00"));
}

// An end before the start, refused as the end date is left with Tab and at F9: after
// the box the caret stands in the end date's day with the day selected, so that the
// digits typed next replace it. Typing "10" there mends the date (6 to 10 May, five
// calendar days) and the next Tab passes without a box.
TEST_F(SickEditTest, RefusedEndDateTakesTheCaretIntoItsDay) {
    start();
    auto* end = ctl<zenthor::TextDate>(QStringLiteral("TxDt_FB(1)"));
    QLineEdit* day = end->box(0);
    const auto caretInTheDay = [day] {
        return QTest::qWaitFor([day] { return QApplication::focusWidget() == day && day->selectedText() == day->text(); },
                               5000);
    };
    // Tab through the date's parts until the focus leaves it or a box is shown.
    const auto tabOut = [this, end] {
        for (int i = 0; i < 3 && host.boxes.empty() && end->isAncestorOf(QApplication::focusWidget()); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QApplication::processEvents();
        }
    };
    enum class Path { Tab, F9 };
    for (Path path : {Path::Tab, Path::F9}) {
        SCOPED_TRACE(path == Path::Tab ? "Tab" : "F9");
        date("TxDt_FB(1)", "2024-05-03");
        host.clear();
        if (path == Path::Tab) {
            day->setFocus();
            QApplication::processEvents();
            tabOut();
        } else {
            window->findChild<QWidget*>(QStringLiteral("DBtx_zBU"))->setFocus();
            QApplication::processEvents();
            host.clear();
            press(Qt::Key_F9);
        }
        ASSERT_TRUE(host.boxed(QStringLiteral("Data de sfarsit este inaintea celei de inceput"))) << hostBoxesText();
        EXPECT_EQ(count(QStringLiteral("pFoiBoala")), 0);
        ASSERT_TRUE(caretInTheDay()) << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                                                     : std::string("no focus"));
        EXPECT_EQ(day->text(), QStringLiteral("03"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("10"));
        QApplication::processEvents();
        EXPECT_EQ(text(QStringLiteral("TxDt_FB(1)")), QStringLiteral("2024/05/10"));
        host.clear();
        tabOut();
        EXPECT_FALSE(end->isAncestorOf(QApplication::focusWidget()));
        EXPECT_TRUE(host.boxes.empty()) << hostBoxesText();
        EXPECT_EQ(text(QStringLiteral("DBtx_zBCal")), QStringLiteral("5"));
        EXPECT_EQ(window->MyActions(), 1);
    }
}

TEST_F(SickEditTest, SavedCertificateJoinsTheGridAndTheTotals) {
    start();
    press(Qt::Key_F9);
    ASSERT_TRUE(host.boxes.empty()) << hostBoxesText();
    ASSERT_EQ(window->MyActions(), 0);
    EXPECT_FALSE(ctl<QWidget>(QStringLiteral("fr_Boli"))->isVisible());
    const int32_t id = scalar(QStringLiteral("SELECT MAX(Id_FB) FROM pFoiBoala WHERE Marca=1")).toInt32();
    ASSERT_GT(id, 0);
    ASSERT_EQ(window->RcsFB()->RecCount(), 1);
    window->RcsFB()->MoveFirst();
    EXPECT_EQ(window->RcsFB()->Fields()->Item(QStringLiteral("Id_FB"))->Value().toInt32(), id);
    EXPECT_EQ(stored(QStringLiteral("zB_Cal")).toInt(), 5);
    EXPECT_EQ(stored(QStringLiteral("zB_Uni")).toInt(), 3);
    EXPECT_EQ(stored(QStringLiteral("zB_CAS")).toInt(), 2);
    EXPECT_EQ(text(QStringLiteral("DBtx_zBT(0)")), QStringLiteral("5"));

    // Opened again, it shows what was typed; saved again, it stays one certificate.
    focusGrid();
    window->RcsFB()->MoveFirst();
    press(Qt::Key_F6);
    ASSERT_EQ(window->MyActions(), 2);
    EXPECT_EQ(text(QStringLiteral("DBtx_CMnr(0)")), QStringLiteral("12'34"));
    EXPECT_EQ(text(QStringLiteral("DBtx_CodDiag")), QStringLiteral("J06"));
    EXPECT_EQ(text(QStringLiteral("TxDt_FB(1)")), QStringLiteral("2024/05/10"));
    EXPECT_EQ(text(QStringLiteral("DBtx_zBU")), QStringLiteral("3"));
    box(QStringLiteral("DBtx_zBA"))->setText(QStringLiteral("1"));
    host.clear();
    press(Qt::Key_F9);
    EXPECT_TRUE(host.boxes.empty()) << hostBoxesText();
    EXPECT_EQ(window->MyActions(), 0);
    EXPECT_EQ(count(QStringLiteral("pFoiBoala WHERE Marca=1")), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT zBa FROM pFoiBoala WHERE Id_FB=%1").arg(id)).toInt32(), 1);
    EXPECT_EQ(stored(QStringLiteral("zB_CAS")).toInt(), 1);
}

// Two clerks on one certificate: this window saves it with diagnosis J06, then (the
// window left open, or opened again after the diagnosis was cleared to NULL) shows it
// for F6; another program (a session of its own) stores diagnosis K21 meanwhile; this
// clerk changes only the paid days of the unit (2 -> 1) and saves. He is asked, saves
// anyway: the diagnosis stays the other's K21, his 1 is stored, and the grid shows
// K21. A save of the diagnosis box as shown (J06, or '' for the NULL) undid K21.
TEST_F(SickEditTest, ASaveAfterAnotherClerksSaveKeepsHisDiagnosis) {
    struct Case {
        const char* name;
        bool cleared;  // the diagnosis NULL and the window opened again
    };
    for (const Case& c : {Case{"shown J06", false}, Case{"shown NULL", true}}) {
        SCOPED_TRACE(c.name);
        exec(QStringLiteral("DELETE FROM pFoiBoala WHERE Marca=1"));
        start();
        press(Qt::Key_F9);
        ASSERT_EQ(window->MyActions(), 0) << hostBoxesText();
        const int32_t id = scalar(QStringLiteral("SELECT MAX(Id_FB) FROM pFoiBoala WHERE Marca=1")).toInt32();
        if (c.cleared) {
            exec(QStringLiteral("UPDATE pFoiBoala SET Cod_Diag=NULL WHERE Id_FB=%1").arg(id));
            modifyFirst();
        } else {
            focusGrid();
            window->RcsFB()->MoveFirst();
            press(Qt::Key_F6);
        }
        ASSERT_EQ(window->MyActions(), 2);
        {
            auto other = stravon::DBConnection::create();
            other->OpenLike(*DBConn);
            other->Execute(QStringLiteral("UPDATE pFoiBoala SET Cod_Diag='K21' WHERE Id_FB=%1").arg(id));
            other->CloseConnection();
        }
        box(QStringLiteral("DBtx_zBA"))->setText(QStringLiteral("1"));
        host.clear();
        host.answer = 6;  // "Da"
        press(Qt::Key_F9);
        const QString question = QStringLiteral("Datele foii de boala marcii 1 - ") +
                                 text(QStringLiteral("DBtx_Nume")).trimmed() +
                                 QStringLiteral(" au fost modificate de la afisare (de alt utilizator sau de calculul "
                                                "salariilor).\r\rSalvati numai ce ati modificat? Celelalte valori, si "
                                                "cele calculate, raman cum sunt acum.");
        // Without a diagnosis the checks ask first whether to go on ("Da" too).
        ASSERT_EQ(host.boxes.size(), size_t(c.cleared ? 2 : 1)) << hostBoxesText();
        EXPECT_EQ(host.boxes.back().text, question);
        EXPECT_EQ(window->MyActions(), 0);
        EXPECT_EQ(scalar(QStringLiteral("SELECT Cod_Diag FROM pFoiBoala WHERE Id_FB=%1").arg(id)).toText(),
                  QStringLiteral("K21"));
        EXPECT_EQ(scalar(QStringLiteral("SELECT zBa FROM pFoiBoala WHERE Id_FB=%1").arg(id)).toInt32(), 1);
        window->RcsFB()->MoveFirst();
        EXPECT_EQ(window->RcsFB()->Fields()->Item(QStringLiteral("Cod_Diag"))->Value().toText(), QStringLiteral("K21"));
        host.answer = 1;
    }
}

// A saved certificate's row shows each of its texts whole: the grid paints a cell's
// text 3 pixels in from each side, so each text's width in the grid's font and those
// 6 pixels fit in its column. The dates are shown "dd/MM/yyyy", ten characters: the
// first day "06/05/2024" and the last "10/05/2024" (the window's figures share one
// width, so "11/12/2026" takes as much), which the 1100 twips of the columns cut in
// the grid's font; the caption of each column whole as well.
// A certificate saved takes its working days out of the worked hours of the month, so
// that the timesheet shows no more than his days and the run pays no day twice; what
// the clerk took out already is not taken out again; modified to fewer days, or
// deleted, it gives them back. May 2024 has 23 working days, 8 hours a day: his days
// are 23 x 8 = 184 hours. The certificate of 6-10 May holds 5 working days (3 paid by
// the employer, 2 by the fund), 5 x 8 = 40 hours.
TEST_F(SickEditTest, ASavedCertificateTakesItsDaysOutOfTheWorkedHours) {
    struct Case {
        int before;  // the worked hours when the certificate is saved
        int saved;   // after the save: 184 + 40 timed, the 40 beyond his days taken out
    };
    const Case cases[] = {
        {184, 144},  // the whole month worked: 184 - 40
        {144, 144},  // the clerk lowered them by hand first: 144 + 40 = 184, nothing beyond
        {168, 144},  // two days lowered by hand: 168 + 40 - 184 = 24 beyond, 168 - 24
        {20, 20},    // hours of a few days only: 20 + 40 is under 184, nothing beyond his days
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        exec(QStringLiteral("DELETE FROM pFoiBoala WHERE Marca=1"));
        exec(QStringLiteral("UPDATE pCorvalt SET Ore_Zi=8, ZLipsa=0, OreEfLuc=%1, ZB_LNp=0, ZB_Uni=0, ZB_CAS=0")
                 .arg(c.before) +
             where(kMarcaPopescu));
        start();
        press(Qt::Key_F9);
        ASSERT_TRUE(host.boxes.empty()) << hostBoxesText();
        ASSERT_EQ(window->MyActions(), 0);
        EXPECT_EQ(stored(QStringLiteral("OreEfLuc")).toInt(), c.saved);
        delete window.data();
        QApplication::processEvents();
    }
    // From the whole month: saved (144), modified to 3 days (2 given back: 144 + 16 =
    // 160), deleted (the 3 given back: 160 + 24 = 184).
    exec(QStringLiteral("DELETE FROM pFoiBoala WHERE Marca=1"));
    exec(QStringLiteral("UPDATE pCorvalt SET Ore_Zi=8, ZLipsa=0, OreEfLuc=184, ZB_LNp=0, ZB_Uni=0, ZB_CAS=0") +
         where(kMarcaPopescu));
    start();
    press(Qt::Key_F9);
    ASSERT_EQ(window->MyActions(), 0) << hostBoxesText();
    EXPECT_EQ(stored(QStringLiteral("OreEfLuc")).toInt(), 144);
    focusGrid();
    window->RcsFB()->MoveFirst();
    press(Qt::Key_F6);
    ASSERT_EQ(window->MyActions(), 2);
    box(QStringLiteral("DBtx_zBA"))->setText(QStringLiteral("0"));
    host.clear();
    press(Qt::Key_F9);
    ASSERT_EQ(window->MyActions(), 0) << hostBoxesText();
    EXPECT_EQ(stored(QStringLiteral("zB_Uni")).toInt() + stored(QStringLiteral("zB_CAS")).toInt(), 3);
    EXPECT_EQ(stored(QStringLiteral("OreEfLuc")).toInt(), 160);
    focusGrid();
    window->RcsFB()->MoveFirst();
    boxes.yes = {true, true};
    press(Qt::Key_F5);
    EXPECT_EQ(count(QStringLiteral("pFoiBoala WHERE Marca=1")), 0);
    EXPECT_EQ(stored(QStringLiteral("OreEfLuc")).toInt(), 184);
}

TEST_F(SickEditTest, SavedCertificatesRowShowsEveryTextWhole) {
    start();
    press(Qt::Key_F9);
    ASSERT_TRUE(host.boxes.empty()) << hostBoxesText();
    ASSERT_EQ(window->MyActions(), 0);
    auto* grid = ctl<lattora::DBGrid>(QStringLiteral("DBgr_FB"));
    ASSERT_TRUE(grid);
    corvalt::flexgrid::FlexGrid* flex = grid->hFlex();
    const int32_t row = flex->FixedRows();
    ASSERT_LT(row, flex->Rows());
    const QFontMetricsF metrics(flex->font());
    const auto fits = [&](const QString& text, int32_t col) {
        return metrics.horizontalAdvance(text) + 6 <= double(flex->colWidthShown(col)) / corvalt::widgets::TwipsPerPixel;
    };
    for (const auto& [field, text] : {std::pair{"D_InFB", "06/05/2024"}, std::pair{"D_SfFB", "10/05/2024"}}) {
        const auto column = grid->GetColumnForField(QLatin1String(field));
        ASSERT_TRUE(column) << field;
        EXPECT_EQ(flex->TextMatrix(row, column->FlexCol()), QLatin1String(text)) << field;
        EXPECT_TRUE(fits(QLatin1String(text), column->FlexCol()))
            << field << ": " << metrics.horizontalAdvance(QLatin1String(text)) << " px in "
            << flex->colWidthShown(column->FlexCol()) / corvalt::widgets::TwipsPerPixel << " px";
        // The width the columns are given stays the least.
        EXPECT_GE(column->Width(), 1100) << field;
    }
    for (const auto& column : *grid->Columns()) {
        if (!column->Visible()) continue;
        const int32_t c = column->FlexCol();
        EXPECT_TRUE(fits(flex->TextMatrix(row, c), c))
            << column->DataField().toStdString() << ": \"" << flex->TextMatrix(row, c).toStdString() << "\"";
        EXPECT_TRUE(fits(column->Caption(), c)) << column->DataField().toStdString() << " caption";
    }
    QDir().mkpath(corvalt::testing::testFolder("CORVALT_TIME_ARTEFACTS"));
    window->grab().save(corvalt::testing::testFolder("CORVALT_TIME_ARTEFACTS", "/sick-certificate-grid.png"));
}

// Esc hides the name list and is then F10 of the set shown: while adding or modifying
// "Renunt" (asked, No keeps what was typed), while viewing "Iesire".
TEST_F(SickEditTest, EscHidesTheNameListThenCountsAsF10) {
    struct Case {
        const char* what;
        int mode;
    } cases[] = {{"adding (F8)", 1}, {"modifying (F6)", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.mode == 1) {
            start();
        } else {
            certificates();
            open();
            load(QStringLiteral("1"));
            focusGrid();
            window->RcsFB()->MoveFirst();
            press(Qt::Key_F6);
        }
        ASSERT_EQ(window->MyActions(), c.mode);
        box(QStringLiteral("DBtx_CodDiag"))->setText(QStringLiteral("K02"));
        window->NameList()->show();
        boxes.texts.clear();
        boxes.yes = {false};
        press(Qt::Key_Escape);
        ASSERT_TRUE(window);
        EXPECT_FALSE(window->NameList()->isVisible());
        EXPECT_TRUE(boxed(QStringLiteral("Doriti sa renuntati la modificari ?"))) << boxes.texts.join('/').toStdString();
        EXPECT_EQ(window->MyActions(), c.mode);
        EXPECT_TRUE(ctl<QWidget>(QStringLiteral("fr_Boli"))->isVisible());
        EXPECT_EQ(text(QStringLiteral("DBtx_CodDiag")), QStringLiteral("K02"));

        const int stored = count(QStringLiteral("pFoiBoala WHERE Marca=1"));
        boxes.yes = {true};
        press(Qt::Key_Escape);
        ASSERT_TRUE(window);
        EXPECT_EQ(window->MyActions(), 0);
        EXPECT_FALSE(ctl<QWidget>(QStringLiteral("fr_Boli"))->isVisible());
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(count(QStringLiteral("pFoiBoala WHERE Marca=1")), stored);

        // Viewing, it leaves the window, the focus still in its grid.
        focusGrid();
        press(Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor([this] { return window.isNull(); }, wt::kWaitMs)) << "the window stays open";
        exec(QStringLiteral("DELETE FROM pFoiBoala"));
    }
}

TEST_F(SickEditTest, RefusalsAndNoKeepThePanel) {
    struct Case {
        const char* field;
        const char* value;
        int answer;
        const char* box;
    } cases[] = {
        {"DBtx_CMser(0)", "", 1, "Seria certificatului medical e obligatorie ..."},
        {"DBtx_zBU", "9", 1, "Zile platite > zile disponibile"},
        {"DBtx_zBU", "0", 7, "Atentie, zile boala platite 0 ..."},           // with zBA 0 below
        {"DBtx_CodDiag", "", 7, "Atentie, cod diagnostic neintrodus ..."},
    };
    for (const Case& c : cases) {
        start();
        box(QLatin1String(c.field))->setText(QLatin1String(c.value));
        if (QLatin1String(c.value) == QLatin1String("0")) box(QStringLiteral("DBtx_zBA"))->setText(QStringLiteral("0"));
        boxes.texts.clear();
        host.answer = c.answer;
        press(Qt::Key_F9);
        EXPECT_TRUE(host.boxed(QLatin1String(c.box)) || boxed(QLatin1String(c.box)))
            << c.box << " got " << hostBoxesText() << " / " << boxes.texts.join('/').toStdString();
        EXPECT_EQ(window->MyActions(), 1) << c.box;
        EXPECT_TRUE(ctl<QWidget>(QStringLiteral("fr_Boli"))->isVisible()) << c.box;
        EXPECT_EQ(text(QLatin1String(c.field)), QLatin1String(c.value)) << c.box;
        EXPECT_EQ(count(QStringLiteral("pFoiBoala WHERE Marca=1")), 0) << c.box;
        host.answer = 1;
    }
}

TEST_F(SickEditTest, FailingTotalsSaveNothing) {
    start();
    if (stravon::testing::onPostgres()) {
        exec(QStringLiteral("CREATE FUNCTION corvalt_refuse() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'refused'; "
                            "END $$ LANGUAGE plpgsql"));
        exec(QStringLiteral("CREATE TRIGGER corvalt_refuse_t BEFORE UPDATE ON pCorvalt FOR EACH ROW EXECUTE FUNCTION "
                            "corvalt_refuse()"));
    } else {
        exec(QStringLiteral("CREATE TRIGGER corvalt_refuse_t BEFORE UPDATE ON pCorvalt BEGIN SELECT RAISE(ABORT, "
                            "'refused'); END"));
    }
    press(Qt::Key_F9);
    EXPECT_TRUE(host.boxed(QStringLiteral("Eroare Ofrm_FB::ValidFB"))) << hostBoxesText();
    EXPECT_EQ(count(QStringLiteral("pFoiBoala WHERE Marca=1")), 0);
    EXPECT_EQ(window->MyActions(), 1);
    EXPECT_TRUE(window->RcsFB()->IsEmpty());
    EXPECT_EQ(text(QStringLiteral("DBtx_zBT(0)")), QStringLiteral("0"));
}

TEST_F(SickEditTest, SaveRulesByCodePlaceAndNumber) {
    constexpr int kIdYes = 6;
    struct Case {
        const char* what;
        int type;
        const char* cnp;
        int place;
        const char* grant;
        int answer;
        const char* box;  // the box shown (null: none)
        bool saved;
    } cases[] = {
        {"code 09 with a 12-digit child number", 2, "123456789012", 1, "2024-05-06", kIdYes,
         "Certificatul medical cu codul de indemnizatie 09/91/92 nu se poate salva fara CNP Copil.", false},
        {"code 09 with 13 digits", 2, "1234567890123", 1, "2024-05-06", kIdYes, nullptr, true},
        {"code 01 drops the child number", 0, "1234567890123", 1, "2024-05-06", kIdYes, nullptr, true},
        {"hospital, 22 days after the grant, No", 0, "", 2, "2024-04-18", 7,
         "Nr. de zile CM acordat la externarea din spital: 22 depaseste 21 zile. \r\nContinuati salvarea datelor?",
         false},
        {"hospital, 22 days, Yes", 0, "", 2, "2024-04-18", kIdYes, "depaseste 21 zile", true},
        {"hospital, 21 days", 0, "", 2, "2024-04-19", kIdYes, nullptr, true},
        {"code 03 without the notice, Yes", 6, "", 1, "2024-05-06", kIdYes,
         "Atentie, codurile 02, 03, 04 fara aviz ITM/DSP ...\rAr trebui sa fie boli obisnuite ...\r\rContinuati "
         "salvarea ?",
         true},
    };
    for (const Case& c : cases) {
        exec(QStringLiteral("DELETE FROM pFoiBoala"));
        start();
        tip()->setID(Value(int32_t(c.type)));
        QApplication::processEvents();
        if (*c.cnp) box(QStringLiteral("txtCNPCopil"))->setText(QLatin1String(c.cnp));
        ctl<fernholt::DBComboBox>(QStringLiteral("DBcb_LocPrescriere"))->setID(Value(int32_t(c.place)));
        date("TxDt_Acordarii", c.grant);
        if (box(QStringLiteral("DBtx_zBA"))->Text() == QLatin1String("0")) box(QStringLiteral("DBtx_zBU"))->setText(QStringLiteral("5"));
        host.clear();
        host.answer = c.answer;
        press(Qt::Key_F9);
        host.answer = 1;
        if (c.box) {
            EXPECT_TRUE(host.boxed(QLatin1String(c.box))) << c.what << ": " << hostBoxesText();
        } else {
            EXPECT_TRUE(host.boxes.empty()) << c.what << ": " << hostBoxesText();
        }
        EXPECT_EQ(count(QStringLiteral("pFoiBoala WHERE Marca=1")), c.saved ? 1 : 0) << c.what;
        EXPECT_EQ(window->MyActions(), c.saved ? 0 : 1) << c.what;
        if (c.saved) {
            EXPECT_EQ(scalar(QStringLiteral("SELECT COALESCE(CNPCopil,'') FROM pFoiBoala WHERE Marca=1")).toText(),
                      c.type == 2 ? QLatin1String(c.cnp) : QString())
                << c.what;
        }
        if (!c.saved && c.place == 2) {
            auto* place = ctl<QWidget>(QStringLiteral("DBcb_LocPrescriere"));
            EXPECT_TRUE(place->isAncestorOf(QApplication::focusWidget()) || place->hasFocus()) << c.what;
        }
    }
}

TEST_F(SickEditTest, DifferencesAndUnpaidDaysFromJuly2026) {
    for (int month : {6, 7}) {
        GCf_A_s = 2026;
        GCf_L_s = int16_t(month);
        exec(QStringLiteral("INSERT INTO pCorvalt (Cod_Unit,Anul,Luna,Marca,Nume_Pren,Cod_LocM) VALUES (1,2026,%1,1,'X',1)").arg(month));
        exec(QStringLiteral("INSERT INTO pLocMunca (Cod_Unit,Anul,Luna,Cod_LocM,Den_LocM) VALUES (1,2026,%1,1,'x')").arg(month));
        exec(QStringLiteral("INSERT INTO pFunctii (Cod_Unit,Anul,Luna,Cod_Func,Den_Func) VALUES (1,2026,%1,0,'x')").arg(month));
        const QString from = QStringLiteral("2026-%1-08").arg(month, 2, 10, QLatin1Char('0'));
        const QString to = QStringLiteral("2026-%1-12").arg(month, 2, 10, QLatin1Char('0'));
        struct Case {
            int type;
            const char* field;
            const char* refusal;
            const char* focus;
        } cases[] = {
            {0, "DBtx_LB(4)", "Atentie: Doar pe CM de tip 01, in continuare pot exista diferente platite!", "DBtx_LB(4)"},
            {3, "DBtx_zB(10)",
             "Atentie: Doar pe CM initiale, exceptand tip (51, 08, 15, 17, 03, 04) sau neeliberat de spital poate "
             "exista zi neplatita!",
             "DBtx_zB(10)"},
        };
        for (const Case& c : cases) {
            exec(QStringLiteral("DELETE FROM pFoiBoala"));
            start();
            date("TxDt_FB(0)", from.toLatin1().constData());
            date("TxDt_FB(1)", to.toLatin1().constData());
            date("TxDt_Acordarii", from.toLatin1().constData());
            tip()->setID(Value(int32_t(c.type)));
            QApplication::processEvents();
            box(QStringLiteral("DBtx_zBU"))->setText(QStringLiteral("2"));
            box(QStringLiteral("DBtx_zBA"))->setText(QStringLiteral("2"));
            box(QLatin1String(c.field))->setText(QStringLiteral("1"));
            host.clear();
            press(Qt::Key_F9);
            const std::string what = std::to_string(month) + " " + c.field;
            if (month == 7) {
                EXPECT_TRUE(host.boxed(QLatin1String(c.refusal))) << what << ": " << hostBoxesText();
                EXPECT_EQ(window->MyActions(), 1) << what;
                auto* f = ctl<QWidget>(QLatin1String(c.focus));
                EXPECT_TRUE(f->hasFocus() || f->isAncestorOf(QApplication::focusWidget())) << what;
                EXPECT_EQ(count(QStringLiteral("pFoiBoala")), 0) << what;
            } else {
                EXPECT_FALSE(host.boxed(QStringLiteral("Atentie: Doar pe CM"))) << what << ": " << hostBoxesText();
                EXPECT_EQ(count(QStringLiteral("pFoiBoala")), 1) << what << ": " << hostBoxesText();
            }
        }
    }
    GCf_A_s = kYear;
    GCf_L_s = kMonth;
}

TEST_F(SickEditTest, Edition252WritesTheTimesheetCodes) {
    GCf_ModCReal = Value(int32_t(252));
    GCf_CuPontZi = 2;
    dailyRow(kMarcaPopescu, {{6, "8"}, {7, "8"}});
    start();
    date("TxDt_PlAsig", "2024-05-08");
    box(QStringLiteral("DBtx_zBU"))->setText(QStringLiteral("2"));
    box(QStringLiteral("DBtx_zBA"))->setText(QStringLiteral("3"));
    box(QStringLiteral("DBtx_CodPonU"))->setText(QString());
    box(QStringLiteral("DBtx_CodPonA"))->setText(QString());
    host.answer = 6;
    press(Qt::Key_F9);
    host.answer = 1;
    // The two worked days disagree with the certificate's codes: asked, Yes.
    EXPECT_TRUE(host.boxed(QStringLiteral("Atentie ! Exista 2 necorelati intre codurile exitente in pontajul zilnic")))
        << hostBoxesText();
    ASSERT_EQ(window->MyActions(), 0) << hostBoxesText();
    EXPECT_EQ(text(QStringLiteral("DBtx_CodPonU")), QStringLiteral("BC"));
    const std::pair<int, const char*> cells[] = {{6, "BC"}, {7, "BC"}, {8, "BA"}, {10, "BA"}};
    for (const auto& [d, code] : cells) EXPECT_EQ(cell(kMarcaPopescu, d).trimmed(), QLatin1String(code)) << d;
    EXPECT_EQ(scalar(QStringLiteral("SELECT CodPonA FROM pFoiBoala WHERE Marca=1")).toText().trimmed(), QStringLiteral("BA"));
    GCf_ModCReal = Value(int32_t(255));
}

// The percentage follows the type while its box is ticked; cleared, the box opens and
// keeps what the clerk types. Type 3 ("08.Sarcina si lauzie") pays by row 3 of the
// matrix: 85 %. The base months give a daily base of 3000 / 30 = 100.00, so the daily
// amount is 75 % x 100.00 = 75.00 with the typed percentage and 85 % x 100.00 = 85.00
// with the type's.
TEST_F(SickEditTest, PercentageTypedWhileItsBoxIsCleared) {
    start();
    tip()->setID(Value(int32_t(3)));
    QApplication::processEvents();
    ctl<zenthor::TextNrFormat>(QStringLiteral("txFm_SLuniFB"))->setText(QStringLiteral("3000"));
    box(QStringLiteral("DBtx_zClcFB"))->setText(QStringLiteral("30"));
    EXPECT_EQ(text(QStringLiteral("DBtx_PrClcFB")), QStringLiteral("85"));
    EXPECT_FALSE(box(QStringLiteral("DBtx_PrClcFB"))->isEnabled());

    // Cleared: the box opens, its percentage as it was.
    clickBox("DBck_RecalcProcFB");
    ASSERT_EQ(checked(QStringLiteral("DBck_RecalcProcFB")), 0);
    EXPECT_TRUE(box(QStringLiteral("DBtx_PrClcFB"))->isEnabled());
    EXPECT_EQ(text(QStringLiteral("DBtx_PrClcFB")), QStringLiteral("85"));
    type("DBtx_PrClcFB", QStringLiteral("75"));
    press(Qt::Key_F9);
    ASSERT_TRUE(host.boxes.empty()) << hostBoxesText();
    ASSERT_EQ(window->MyActions(), 0);
    const auto column = [](const char* c) {
        return scalar(QStringLiteral("SELECT %1 FROM pFoiBoala WHERE Marca=1").arg(QLatin1String(c))).toDouble();
    };
    EXPECT_EQ(column("PrClcFB"), 75);
    EXPECT_EQ(column("RecalculProcFB"), 0);
    EXPECT_EQ(column("BazaZil"), 100);
    EXPECT_EQ(column("BzZClc"), 75);

    // Opened again, the box is open with the clerk's percentage; ticked, it closes and
    // the type's comes back with its amount.
    focusGrid();
    window->RcsFB()->MoveFirst();
    press(Qt::Key_F6);
    ASSERT_EQ(window->MyActions(), 2);
    EXPECT_EQ(checked(QStringLiteral("DBck_RecalcProcFB")), 0);
    EXPECT_TRUE(box(QStringLiteral("DBtx_PrClcFB"))->isEnabled());
    EXPECT_EQ(text(QStringLiteral("DBtx_PrClcFB")), QStringLiteral("75"));
    clickBox("DBck_RecalcProcFB");
    ASSERT_EQ(checked(QStringLiteral("DBck_RecalcProcFB")), 1);
    EXPECT_FALSE(box(QStringLiteral("DBtx_PrClcFB"))->isEnabled());
    EXPECT_EQ(text(QStringLiteral("DBtx_PrClcFB")), QStringLiteral("85"));
    EXPECT_EQ(text(QStringLiteral("txFm_SumaZilClc")), QStringLiteral("85.00"));
    host.clear();
    press(Qt::Key_F9);
    ASSERT_TRUE(host.boxes.empty()) << hostBoxesText();
    ASSERT_EQ(window->MyActions(), 0);
    EXPECT_EQ(column("PrClcFB"), 85);
    EXPECT_EQ(column("RecalculProcFB"), 1);
    EXPECT_EQ(column("BzZClc"), 85);
}

// The percentage box is open exactly while the percentage does not follow the type and
// the month is the working one.
TEST_F(SickEditTest, PercentageBoxOpensByItsFlagAndTheMonth) {
    const struct {
        const char* what;
        int flag;  // the stored certificate's RecalculProcFB; -1: a new certificate
        bool archived;
        bool open;
    } cases[] = {
        {"a new certificate follows its type", -1, false, false},
        {"stored following its type", 1, false, false},
        {"stored with the clerk's percentage", 0, false, true},
        {"the clerk's percentage in an archived month", 0, true, false},
    };
    exec(QStringLiteral("UPDATE pArhCorvalt SET Nume_Pren='POPESCU ION' WHERE Marca=1"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        exec(QStringLiteral("DELETE FROM pFoiBoala"));
        exec(QStringLiteral("DELETE FROM pArhFoiBoala"));
        if (c.flag >= 0) {
            const QString month = QString::number(c.archived ? kArchivedMonth : kMonth).rightJustified(2, QLatin1Char('0'));
            const sicktest::Fields row = {{"CodBoala", "3"}, {"CodIAS", "'08'"},
                                          {"D_InFB", QStringLiteral("'2024-%1-08'").arg(month)},
                                          {"D_SfFB", QStringLiteral("'2024-%1-09'").arg(month)}, {"PrClcFB", "70"},
                                          {"RecalculProcFB", QString::number(c.flag)}};
            if (c.archived) {
                store(kMarcaPopescu, row, QStringLiteral("pArhFoiBoala"), kArchivedYear, kArchivedMonth, 900);
                enterArchive();
            } else {
                store(kMarcaPopescu, row);
            }
        }
        open();
        load(QStringLiteral("1"));
        if (c.flag < 0) {
            press(Qt::Key_F8);
        } else {
            focusGrid();
            window->RcsFB()->MoveFirst();
            press(Qt::Key_F6);
        }
        EXPECT_EQ(window->MyActions(), c.flag < 0 ? 1 : 2);
        EXPECT_EQ(checked(QStringLiteral("DBck_RecalcProcFB")), c.flag < 0 ? 1 : c.flag);
        EXPECT_EQ(box(QStringLiteral("DBtx_PrClcFB"))->isEnabled(), c.open);
        if (c.archived) leaveArchive();
    }
}

// The simple level has no box for the dates, the series and the number that the
// sick-leave declaration carries: a new certificate is refused there, naming what it
// lacks and the setting of the detailed level; one stored with them (typed at the
// detailed level) is changed and saved there, and opens again as saved.
TEST_F(SickEditTest, SimpleLevelRefusesACertificateTheDeclarationCannotCarry) {
    GCf_CuDetFB = 0;
    open();
    load(QStringLiteral("1"));
    press(Qt::Key_F8);
    ASSERT_EQ(window->MyActions(), 1);
    const std::pair<const char*, const char*> texts[] = {{"DBtx_zBCal", "6"}, {"DBtx_zBU", "3"}, {"DBtx_zBA", "2"},
                                                         {"DBtx_zB(3)", "1"}};
    for (const auto& [n, t] : texts) box(QLatin1String(n))->setText(QLatin1String(t));
    ctl<zenthor::TextNrFormat>(QStringLiteral("txFm_BazaZil"))->setText(QStringLiteral("100.00"));
    host.clear();
    press(Qt::Key_F9);
    EXPECT_EQ(window->MyActions(), 1);
    ASSERT_EQ(host.boxes.size(), 1u) << hostBoxesText();
    EXPECT_TRUE(host.boxes[0].text.startsWith(
        QStringLiteral("Foaia de boala nu se poate salva fara data de inceput: declaratia de concedii medicale o cere.")))
        << hostBoxesText();
    EXPECT_TRUE(host.boxes[0].text.contains(QStringLiteral("\"Foile de boala se detaliaza :\""))) << hostBoxesText();
    EXPECT_EQ(count(QStringLiteral("pFoiBoala WHERE Marca=1")), 0);
    EXPECT_EQ(stored(QStringLiteral("zB_Cal")).toInt(), 0);
    boxes.yes = {true};
    press(Qt::Key_F10);  // "Doriti sa renuntati la modificari ?"
    ASSERT_EQ(window->MyActions(), 0);

    // Stored certificates, each opened at the simple level, its days changed, F9.
    const QString full = QStringLiteral("'2024-05-06'");
    const struct {
        const char* what;
        std::vector<std::pair<const char*, QString>> row;
        const char* lacks;  // what the refusal names; null: saved
    } cases[] = {
        {"typed in full",
         {{"CodBoala", "0"}, {"CodIAS", "'01'"}, {"D_InFB", full}, {"D_SfFB", "'2024-05-11'"},
          {"DataAcordCM", full}, {"Se_CCM", "'CCMAM'"}, {"Nr_CCM", "'123'"}, {"Cod_Diag", "'J06'"}},
         nullptr},
        {"no grant date",
         {{"CodBoala", "0"}, {"CodIAS", "'01'"}, {"D_InFB", full}, {"D_SfFB", "'2024-05-11'"},
          {"Se_CCM", "'CCMAM'"}, {"Nr_CCM", "'123'"}},
         "data acordarii"},
        {"no number",
         {{"CodBoala", "0"}, {"CodIAS", "'01'"}, {"D_InFB", full}, {"D_SfFB", "'2024-05-11'"},
          {"DataAcordCM", full}, {"Se_CCM", "'CCMAM'"}},
         "numarul certificatului"},
        {"child care, code 00, without series and number",
         {{"CodBoala", "1"}, {"CodIAS", "'00'"}, {"D_InFB", full}, {"D_SfFB", "'2024-05-11'"},
          {"DataAcordCM", full}},
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        exec(QStringLiteral("DELETE FROM pFoiBoala WHERE Marca=1"));
        sicktest::Fields row;
        for (const auto& [n, v] : c.row) row[QLatin1String(n)] = v;
        store(kMarcaPopescu, row);
        modifyFirst();
        ASSERT_EQ(window->MyActions(), 2);
        for (const auto& [n, t] : texts) box(QLatin1String(n))->setText(QLatin1String(t));
        ctl<zenthor::TextNrFormat>(QStringLiteral("txFm_BazaZil"))->setText(QStringLiteral("100.00"));
        host.clear();
        press(Qt::Key_F9);
        if (c.lacks) {
            EXPECT_EQ(window->MyActions(), 2);
            EXPECT_TRUE(host.boxed(QStringLiteral("Foaia de boala nu se poate salva fara ") + QLatin1String(c.lacks) +
                                   QLatin1Char(':')))
                << hostBoxesText();
            EXPECT_EQ(scalar(QStringLiteral("SELECT zBCal FROM pFoiBoala WHERE Marca=1")).toInt32(), 0);
            continue;
        }
        ASSERT_EQ(window->MyActions(), 0) << hostBoxesText();
        EXPECT_EQ(scalar(QStringLiteral("SELECT zBCal FROM pFoiBoala WHERE Marca=1")).toInt32(), 6);
        EXPECT_EQ(stored(QStringLiteral("zB_Cal")).toInt(), 6);
        focusGrid();
        window->RcsFB()->MoveFirst();
        press(Qt::Key_F6);
        ASSERT_EQ(window->MyActions(), 2);
        for (const auto& [n, t] : texts) EXPECT_EQ(text(QLatin1String(n)), QLatin1String(t)) << n;
        EXPECT_EQ(text(QStringLiteral("txFm_BazaZil")), QStringLiteral("100.00"));
    }
}

// The simple level has no box for the indemnity code and the diagnosis code either,
// and its statements keep those of the stored row: a certificate stored without them
// is refused there with the detailed level's messages, naming the setting of the
// detailed level; the diagnosis is not asked of maternal risk, as at the detailed level.
TEST_F(SickEditTest, SimpleLevelRefusesACertificateWithoutItsCodes) {
    GCf_CuDetFB = 0;
    const QString hint = QStringLiteral("\r\rFoile de boala nedetaliate nu au aceasta caseta");
    const struct {
        const char* what;
        const char* codBoala;
        const char* codIAS;
        const char* codDiag;
        QString refusal;  // the box's text up to the hint; empty: saved
        const char* serie = "'CCMAM'";
    } cases[] = {
        {"no indemnity code", "0", "NULL", "'J06'",
         QStringLiteral("Eroare foi boala: va rugam verificati datele introduse...\r\r"
                        "Cod indemnizatie de asigurari de sanatate invalid ...")},
        {"a blank indemnity code", "0", "'  '", "'J06'",
         QStringLiteral("Eroare foi boala: va rugam verificati datele introduse...\r\r"
                        "Cod indemnizatie de asigurari de sanatate invalid ...")},
        {"no diagnosis code", "0", "'01'", "NULL", QStringLiteral("Atentie, cod diagnostic neintrodus ...")},
        {"a blank diagnosis code", "0", "'01'", "' '", QStringLiteral("Atentie, cod diagnostic neintrodus ...")},
        {"both codes", "0", "'01'", "'J06'", QString()},
        {"maternal risk without a diagnosis", "10", "'15'", "NULL", QString()},
        // Child care has no series (its type's code is "00") and no diagnosis; its row
        // still needs its code.
        {"child care without its code", "1", "' '", "NULL",
         QStringLiteral("Eroare foi boala: va rugam verificati datele introduse...\r\r"
                        "Cod indemnizatie de asigurari de sanatate invalid ..."),
         "NULL"},
        {"child care with its code", "1", "'00'", "NULL", QString(), "NULL"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        exec(QStringLiteral("DELETE FROM pFoiBoala WHERE Marca=1"));
        store(kMarcaPopescu, {{"CodBoala", QLatin1String(c.codBoala)}, {"CodIAS", QLatin1String(c.codIAS)},
                              {"Cod_Diag", QLatin1String(c.codDiag)}, {"D_InFB", "'2024-05-06'"},
                              {"D_SfFB", "'2024-05-10'"}, {"DataAcordCM", "'2024-05-06'"},
                              {"Se_CCM", QLatin1String(c.serie)}, {"Nr_CCM", "'123'"}, {"zBCal", "5"},
                              {"BazaZil", "100"}});
        modifyFirst();
        ASSERT_EQ(window->MyActions(), 2);
        for (const auto& [n, t] : {std::pair{"DBtx_zBCal", "4"}, std::pair{"DBtx_zBU", "2"}, std::pair{"DBtx_zBA", "2"}})
            box(QLatin1String(n))->setText(QLatin1String(t));
        host.clear();
        press(Qt::Key_F9);
        if (!c.refusal.isEmpty()) {
            ASSERT_EQ(host.boxes.size(), 1u) << hostBoxesText();
            EXPECT_TRUE(host.boxes[0].text.startsWith(c.refusal + hint)) << hostBoxesText();
            EXPECT_EQ(host.boxes[0].flags, 48);
            EXPECT_EQ(window->MyActions(), 2);
            EXPECT_TRUE(ctl<QWidget>(QStringLiteral("fr_Boli"))->isVisible());
            EXPECT_EQ(text(QStringLiteral("DBtx_zBCal")), QStringLiteral("4"));
            EXPECT_EQ(scalar(QStringLiteral("SELECT zBCal FROM pFoiBoala WHERE Marca=1")).toInt32(), 5);
        } else {
            EXPECT_EQ(window->MyActions(), 0) << hostBoxesText();
            EXPECT_EQ(scalar(QStringLiteral("SELECT zBCal FROM pFoiBoala WHERE Marca=1")).toInt32(), 4);
        }
    }
}

}  // namespace

}  // namespace corvalt::time
