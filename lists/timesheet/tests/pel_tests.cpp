// The lists of the electronic timekeeping, printed from the access-card list
// window into the list output window: the clauses the window's filters and orders
// give, the time helpers, each list's rows on the card fixture (pel_support.h),
// the empty, failing and unknown choices, the two golden dumps (golden/PEL.md
// derives them), and the output window with its menu and its PDF.
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

#include "lists/timesheet/frmC_CfgLstPEl.h"
#include "lists/timesheet/modLsPEl.h"
#include "lists/testing/ListKit.h"
#include "lists/tests/lists_support.h"
#include "lists/timesheet/tests/pel_support.h"
#include "platform/print/GridView.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/testing/TestFolders.h"
#include "shell/frmC_Tabulor.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::lists::peltest {
namespace {

using corvalt::Value;
using corvalt::print::TabulorGrid;
namespace wt = corvalt::widgets::testing;

// What the list output window showed.
struct Shown {
    // Print adds one for each output window it catches, so 0 stands for a choice that showed
    // nothing. The fields below then keep their defaults, which is why the tests assert the count
    // before reading rows.
    int windows = 0;
    bool modal = false;
    QWidget* owner = nullptr;
    QString cells;       // the cell dump
    QStringList rows;    // rows 3 on: columns 2 to the last, joined by "|", trailing empties cut
    QStringList header;  // rows 1 and 2 the same way
    int columns = 0;
};

// Both row bounds are 1-based and inclusive. Inner and leading empty cells stay as bare bars, so a
// title row reads "1|12|Albu Ana|||Atelier PE|||C0012" and a movement row starts with "|12|". A
// row without any text still adds an empty string, which keeps list positions in step with grid
// rows.
QStringList rowsOf(const TabulorGrid& g, int from, int to) {
    QStringList out;
    for (int r = from; r <= to; ++r) {
        QStringList cells;
        for (int c = 2; c <= g.GetColCount(); ++c) cells << g.GetCellValue(r, c);
        while (!cells.isEmpty() && cells.last().isEmpty()) cells.removeLast();
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

// The same window handling runs over two base fixtures, and the aliases after the class pick one.
// Base members need the explicit Base:: here because the base depends on the template parameter.
template <class Base>
class PElTest : public Base {
protected:
    // PopulateCards deletes its own months' rows of unit 1 before inserting, so each test starts
    // from the same cards and movements whatever the previous one left. The window factories must
    // be registered before open() asks for one.
    void SetUp() override {
        Base::SetUp();
        RegisterListsWindows();
        PopulateCards();
        GCf_AntetLinia = {Value(QStringLiteral("SC Test SRL")), Value(QString()), Value(QString()), Value(QString())};
    }
    // The windows go first, while the base fixture is still up, and the pending events are run
    // before it is torn down. Some tests set frmLsPEl by hand, so it is cleared here along with
    // the program-wide heading lines.
    void TearDown() override {
        if (pel) delete pel.data();
        if (frm_Tabulor) delete frm_Tabulor.data();
        modLsPEl::frmLsPEl = nullptr;
        QApplication::processEvents();
        GCf_AntetLinia = {};
        Base::TearDown();
    }
    // The working month is program-wide state that the tests set before open(). Tests that skip
    // this call expect the May 2024 rows, so the base fixture has to leave May 2024, not archived,
    // as the month.
    static void month(int year, int luna, bool archived) {
        GCf_A_s = int16_t(year);
        GCf_L_s = int16_t(luna);
        InArh = archived;
    }
    // Any earlier window is deleted first, so a case in a loop starts without the ticks, texts and
    // options of the one before. The instance is registered under its object name before it is
    // shown.
    lists::frmC_CfgLstPEl* open() {
        if (pel) delete pel.data();
        pel = qobject_cast<lists::frmC_CfgLstPEl*>(modApp::WindowFactoryOf(QLatin1String(lists::kPElWindowName))());
        EXPECT_TRUE(pel->Init());
        modApp::RegisterInstance(pel->objectName(), pel);
        // Qt looks at this attribute when the widget is shown, so it has to be set before show().
        // The window then counts as visible without appearing on the screen.
        pel->setAttribute(Qt::WA_DontShowOnScreen);
        pel->show();
        QApplication::processEvents();
        return pel;
    }
    // Wraps the current window anew on each call, so a wrapper is not kept across open(), which
    // deletes the window it would point to.
    WindowControls c() const { return WindowControls(pel.data()); }
    // The list and sub-type by their codes, as the clerk picks them.
    void choose(int type, int sub) {
        c().SetID(QStringLiteral("DBcb_TipLista(0)"), Value(int32_t(type)));
        c().SetID(QStringLiteral("DBcb_TipLista(1)"), Value(int32_t(sub)));
    }
    // Option i chosen, or none (-1).
    void order(int i) {
        // Qt refuses to uncheck the checked button of an auto-exclusive group, so -1 would leave
        // the old option chosen. Exclusivity is therefore switched off on both buttons before
        // either is changed, and stays off until open() builds a new window.
        for (int k = 0; k < 2; ++k) pel->findChild<QRadioButton*>(QStringLiteral("x_Ord(%1)").arg(k))->setAutoExclusive(false);
        for (int k = 0; k < 2; ++k) pel->findChild<QRadioButton*>(QStringLiteral("x_Ord(%1)").arg(k))->setChecked(k == i);
    }
public:
    // Index k covers the three text filters, 0 to 2; the fourth is a combo box and goes through
    // tracked(). Both are public because the case tables' lambdas call them through a PElListsTest
    // reference, which a derived test class could not do with protected members. The box is ticked
    // even for an empty text, which lets a test check that it gets unticked.
    void filter(int k, const QString& text) {
        static const char* const inputs[] = {"DBtx_Marca", "DBtx_LocM", "DBtx_Func"};
        c().SetValue(QStringLiteral("ck_Filt(%1)").arg(k), Value(int32_t(1)));
        c().SetText(QLatin1String(inputs[k]), text);
    }
    // Id 0 asks for the cards not followed (Tracked=0) and id 1 for the followed ones
    // (Tracked<>0), so 0 is a real choice here, unlike in the number filters.
    void tracked(int id) {
        c().SetValue(QStringLiteral("ck_Filt(3)"), Value(int32_t(1)));
        c().SetID(QStringLiteral("DBcb_Tracked"), Value(int32_t(id)));
    }

protected:

    // Prints the window's list; the output window is read and closed as it comes up.
    Shown print(const std::function<void(frmC_Tabulor*)>& more = {}) {
        Shown out;
        // The watch must exist before SelLsPEl runs, because the output window is modal and is
        // gone by the time the call returns. Everything a test needs from the grid is therefore
        // copied inside the callback, and the extra step gets the window while it is still open.
        wt::WindowWatch watch([] { return wt::activeModal<frmC_Tabulor>(); },
                              [&](QWidget* m) {
                                  auto* t = static_cast<frmC_Tabulor*>(m);
                                  ++out.windows;
                                  out.modal = t->windowModality() == Qt::ApplicationModal;
                                  out.owner = t->parentWidget();
                                  const TabulorGrid& g = *t->xSgr_Lst1();
                                  out.cells = liststesting::CellDump(g);
                                  out.columns = g.GetColCount();
                                  out.header = rowsOf(g, 1, 2);
                                  out.rows = rowsOf(g, 3, g.GetRowCount());
                                  if (more) more(t);
                                  // The close is queued, so the callback finishes before the
                                  // window goes. With the window as the timer's context, the call
                                  // is dropped if the window is destroyed earlier.
                                  QTimer::singleShot(0, t, [t] { t->close(); });
                              },
                              wt::WindowWatch::Each);
        modLsPEl::SelLsPEl(pel);
        QApplication::processEvents();
        return out;
    }
    // A missing file fails the expectation here and yields an empty text, so the comparison in the
    // caller fails too instead of stopping the run. The file is read without text mode, so its
    // line ends count.
    static QString golden(const char* name) {
        QFile f(corvalt::testing::testFolder("CORVALT_LISTS_GOLDEN", "/") + QLatin1String(name));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
        return QString::fromUtf8(f.readAll());
    }

    // Becomes null by itself when the window is deleted, which open() and TearDown rely on before
    // deleting.
    QPointer<lists::frmC_CfgLstPEl> pel;
};

using PElListsTest = PElTest<liststest::ListWindowTest>;
// In a host session, for the status line and the busy flag the host shows.
using PElHostedTest = PElTest<liststest::HostedListTest>;

// ---------------------------------------------------------------- clauses and helpers

TEST_F(PElListsTest, TheFilterTailReadsTheLeadingNumberAndUnticksEmptyFilters) {
    open();
    struct Case {
        const char* name;
        QString marca, locm, func;
        int tracked;  // -1: none chosen
        QString where;
        bool marcaTicked;
    };
    // Blanks before the number and text after it are dropped: " 7abc" gives 7, and "12' OR 1=1"
    // gives 12. Three inputs count as no value: no leading digit, zero, and a number past the
    // 32-bit range such as 99999999999. Conditions follow the order Marca, Cod_LocM, Cod_Func,
    // Tracked.
    const Case cases[] = {
        {"leading zeros", "0012", "", "", -1, " AND Ps.Marca=12", true},
        {"text after the number", " 7abc", "61", "61", -1, " AND Ps.Marca=7 AND Ps.Cod_LocM=61 AND Ps.Cod_Func=61", true},
        {"no leading digit", "abc", "", "", -1, "", false},
        {"zero", "0", "", "", 0, " AND PeC.Tracked=0", false},
        {"followed", "", "", "62", 1, " AND Ps.Cod_Func=62 AND PeC.Tracked<>0", false},
        {"a quote cannot pass", "12' OR 1=1", "", "", -1, " AND Ps.Marca=12", true},
        {"too long a number", "99999999999", "", "", -1, "", false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // One window serves all the cases, so every tick is taken off first; otherwise the choice
        // of a "followed" case would add its Tracked condition to the next one.
        for (int i = 0; i < 4; ++i) c().SetValue(QStringLiteral("ck_Filt(%1)").arg(i), Value(int32_t(0)));
        filter(0, k.marca);
        filter(1, k.locm);
        filter(2, k.func);
        if (k.tracked >= 0) tracked(k.tracked);
        // The clause functions read the window from this pointer. The test calls them directly,
        // not through SelLsPEl, so it sets the pointer itself.
        modLsPEl::frmLsPEl = pel;
        EXPECT_EQ(modLsPEl::GetExtraWherePEl(), k.where);
        // Unticking is a side effect of building the clause, so the box can be checked only after
        // the call above.
        EXPECT_EQ(c().Value(QStringLiteral("ck_Filt(0)")).toInt32() == 1, k.marcaTicked);
        if (!k.marcaTicked) {
            EXPECT_TRUE(c().Text(QStringLiteral("DBtx_Marca")).isEmpty());
            EXPECT_FALSE(c().Enabled(QStringLiteral("DBtx_Marca")));
        }
        EXPECT_EQ(c().Value(QStringLiteral("ck_Filt(3)")).toInt32() == 1, k.tracked >= 0);
        // Unticking has to clear the choice as well. The case after "followed" shows it, since id
        // 1 was still chosen when that case began.
        if (k.tracked < 0) {
            EXPECT_TRUE(c().ID(QStringLiteral("DBcb_Tracked")).isNull());
        }
    }
}

TEST_F(PElListsTest, TheOrderFollowsTheOptionAndTheList) {
    open();
    modLsPEl::frmLsPEl = pel;
    struct Case {
        int type, sub, option;
        const char* order;
    };
    // With no option chosen the order is that of option 0. In the list of movements not allocated,
    // the options swap the leading keys, card or time, and the other keys remain as tie-breakers,
    // so equal cards or equal times still come out in a fixed order.
    const Case cases[] = {
        {0, 0, -1, " ORDER BY Ps.Nume_Pren"},
        {0, 1, 1, " ORDER BY Ps.Marca"},
        {1, 0, 0, " ORDER BY Ps.Nume_Pren"},
        {2, 0, 1, " ORDER BY Ps.Marca"},
        {1, 3, -1, " ORDER BY Pe.CardAcces,Pe.CardActual,Pe.Data,Pe.Ora,Pe.Marca"},
        {1, 3, 0, " ORDER BY Pe.CardAcces,Pe.CardActual,Pe.Data,Pe.Ora,Pe.Marca"},
        {1, 3, 1, " ORDER BY Pe.Data,Pe.Ora,Pe.CardAcces,Pe.CardActual,Pe.Marca"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.type << "/" << k.sub << " option " << k.option);
        choose(k.type, k.sub);
        order(k.option);
        EXPECT_EQ(modLsPEl::GetOrderPEl(), QLatin1String(k.order));
    }
}

TEST_F(PElListsTest, HoursMinutesPairsAndDayCaptions) {
    // Hours do not wrap at a day, because totals of several pairs pass 24 hours: 1500 minutes are
    // 25:00. Only the minutes are padded to two digits.
    const std::pair<int, const char*> hm[] = {{0, "0:00"}, {5, "0:05"}, {75, "1:15"}, {480, "8:00"}, {1500, "25:00"}};
    for (const auto& [minutes, text] : hm) EXPECT_EQ(modLsPEl::HoursMinutes(minutes), QLatin1String(text)) << minutes;
    struct Pair {
        const char* entry;
        const char* exit;
        int minutes;
    };
    // An exit earlier than its entry belongs to the next day: 22:00 to 06:00 is 360 - 1320 = -960,
    // plus 1440 gives 480. An empty entry counts from midnight, so 05:15 gives 315. Seconds are
    // ignored, and a pair can reach at most 1439 minutes.
    const Pair pairs[] = {{"22:00", "06:00", 480}, {"08:00", "16:30", 510}, {"", "05:15", 315},
                          {"08:00:00", "08:00:59", 0}, {"23:59", "00:01", 2}, {"09:00", "08:59", 1439}};
    for (const Pair& p : pairs) EXPECT_EQ(modLsPEl::PairMinutes(QLatin1String(p.entry), QLatin1String(p.exit)), p.minutes)
        << p.entry << "-" << p.exit;
    struct Day {
        int y, m, d;
        const char* caption;
    };
    const Day days[] = {{2024, 4, 1, "1-Lu"}, {2024, 2, 29, "29-Jo"}, {2024, 5, 1, "1-Mi"},
                        {2024, 5, 4, "4-Sa"}, {2024, 5, 5, "5-Du"}, {2024, 5, 31, "31-Vi"}};
    for (const Day& d : days) EXPECT_EQ(modLsPEl::DayCaption(d.y, d.m, d.d), QLatin1String(d.caption));
}

// ---------------------------------------------------------------- the lists' rows

TEST_F(PElListsTest, EachListsRowsOnTheCardFixture) {
    struct Case {
        const char* name;
        int type, sub, option;
        std::function<void(PElListsTest&)> choices;
        QStringList rows;
    };
    const QString B = kBlankCard;
    // In the paired lists the movement number runs on across blocks, and a block's total stands on
    // its last row: 5:15 + 8:00 + 8:30 = 21:45 for employee 12. In the split Popa blocks an exit
    // does not use up the entry: both exits, 12:00 and 13:00, are measured from 09:00, giving 3:00
    // and 4:00. A block without an exit totals 0:00.
    const Case cases[] = {
        {"cards by name, followed only", 0, 0, 0, [](PElListsTest& t) { t.tracked(1); },
         {"1||12|Albu Ana|Atelier PE|C0012", "2||31|Popa Mihai|Atelier PE|C0031"}},
        {"cards by number", 0, 0, 1, {},
         {"1||12|Albu Ana|Atelier PE|C0012", "2||15|Barbu Dan|Birou PE|C0015", "3||31|Popa Mihai|Atelier PE|C0031",
          "4||32|Popa Mihai|Birou PE|C0032"}},
        {"cards of 0012", 0, 0, 0, [](PElListsTest& t) { t.filter(0, QStringLiteral("0012")); },
         {"1||12|Albu Ana|Atelier PE|C0012"}},
        {"cards not followed in work place 62", 0, 0, 1,
         [](PElListsTest& t) {
             t.tracked(0);
             t.filter(1, QStringLiteral("62"));
         },
         {"1||15|Barbu Dan|Birou PE|C0015", "2||32|Popa Mihai|Birou PE|C0032"}},
        // '' and 14 blanks are no card; employee 23 has no card row and is in neither list.
        {"without a card", 0, 1, 0, {}, {"1||21|Costea Ion|Atelier PE", "2||22|Dinu Radu|Birou PE"}},
        // By name: the two Popa's movements interleave in time, so each change of
        // number starts a block; the exit of 31 is measured from 32's entry, the
        // last seen.
        {"paired by name", 1, 0, 0, {},
         {"1|12|Albu Ana|||Atelier PE|||C0012",
          "|12|1|001|Iesire|03/05/2024|05:15|5:15",
          "|12|2|001|Intrare|06/05/2024|22:00",
          "|12|3|002|Iesire|07/05/2024|06:00|8:00",
          "|12|4|001|Intrare|08/05/2024|08:00",
          "|12|5|002|Iesire|08/05/2024|16:30|8:30|21:45",
          "2|15|Barbu Dan|||Birou PE|||C0015",
          "|15|6|001|Intrare|09/05/2024|09:00",
          "|15|7|002|Iesire|09/05/2024|17:00|8:00|8:00",
          "3|31|Popa Mihai|||Atelier PE|||C0031",
          "|31|8|001|Intrare|10/05/2024|08:00||0:00",
          "4|32|Popa Mihai|||Birou PE|||C0032",
          "|32|9|001|Intrare|10/05/2024|09:00||0:00",
          "5|31|Popa Mihai|||Atelier PE|||C0031",
          "|31|10|002|Iesire|10/05/2024|12:00|3:00|3:00",
          "6|32|Popa Mihai|||Birou PE|||C0032",
          "|32|11|002|Iesire|10/05/2024|13:00|4:00|4:00"}},
        {"paired of one employee", 1, 0, 0, [](PElListsTest& t) { t.filter(0, QStringLiteral("15")); },
         {"1|15|Barbu Dan|||Birou PE|||C0015", "|15|1|001|Intrare|09/05/2024|09:00",
          "|15|2|002|Iesire|09/05/2024|17:00|8:00|8:00"}},
        {"unpaired", 1, 1, 0, {},
         {"1|12|Albu Ana|||Atelier PE|||C0012", "|12|1|003|Intrare|14/05/2024|07:00|C0012",
          "2|15|Barbu Dan|||Birou PE|||C0015", "|15|2|003|Iesire|15/05/2024|18:00|C0015"}},
        // The first day of June is still listed, the second is not.
        {"not processed", 1, 2, 0, {},
         {"1|12|Albu Ana|||Atelier PE|||C0012", "|12|1|001|Intrare|31/05/2024|22:00|C0012",
          "|12|2|002|Iesire|01/06/2024|06:00|C0012"}},
        // The filters are hidden and ignored, also when filled before.
        {"not allocated by card", 1, 3, 0, [](PElListsTest& t) { t.filter(0, QStringLiteral("12")); },
         {"1|004|C0023|C0023|Intrare|21/05/2024|08:00", "2|004|X9998|X9998|Iesire|01/06/2024|07:00",
          "3|004|X9999|X9999|Intrare|20/05/2024|10:00"}},
        {"not allocated by time", 1, 3, 1, {},
         {"1|004|X9999|X9999|Intrare|20/05/2024|10:00", "2|004|C0023|C0023|Intrare|21/05/2024|08:00",
          "3|004|X9998|X9998|Iesire|01/06/2024|07:00"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        open();
        choose(k.type, k.sub);
        order(k.option);
        // The choices run after the list is picked, so each filter is set on the window as that
        // list left it. An empty function means no filter.
        if (k.choices) k.choices(*this);
        const Shown s = print();
        ASSERT_EQ(s.windows, 1);
        // Joined into one text with a row per line, so a failure shows which rows differ.
        EXPECT_EQ(s.rows.join(QLatin1Char('\n')).toStdString(), k.rows.join(QLatin1Char('\n')).toStdString());
    }
}

TEST_F(PElListsTest, TheProcessedTimesheetHasADayColumnForEachDayOfTheMonth) {
    struct Case {
        const char* name;
        int year, luna;
        bool archived;
        int columns;
        const char* first;
        const char* last;
    };
    // The grid has D + 6 columns for a month of D days: five before the days, then the days, then
    // the total. That gives 35 for 29 days, 36 for 30 and 37 for 31.
    const Case cases[] = {
        {"leap February", 2024, 2, false, 35, "1-Jo", "29-Jo"},
        {"a 31-day month", 2024, 5, false, 37, "1-Mi", "31-Vi"},
        {"archived April, starting on a Monday", 2024, 4, true, 36, "1-Lu", "30-Ma"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        month(k.year, k.luna, k.archived);
        open();
        choose(2, 0);
        const Shown s = print();
        ASSERT_EQ(s.windows, 1);
        EXPECT_EQ(s.columns, k.columns);
        // The dump starts at grid column 2, so index i holds column i + 2: index 4 is column 6,
        // and columns - 2 is the last one. Missing entries read as empty through value(), so a
        // short header fails the comparison without an out-of-range access.
        const QStringList head = s.header.value(0).split(QLatin1Char('|'));
        EXPECT_EQ(head.value(4), QLatin1String(k.first));           // column 6
        EXPECT_EQ(head.value(k.columns - 3), QLatin1String(k.last));  // column 5 + D
        EXPECT_EQ(head.value(k.columns - 2), QStringLiteral("Total"));
    }
    // April's one card row: the processed value as stored, the edited one trimmed.
    const Shown april = print();
    // The window is still that of the loop's last case, archived April. Day 1 stands at index 4
    // and the total 30 columns further on, hence 29 bars plus the one written before the total;
    // days 2 to 30 are empty. The stored " 7:30" keeps its blank, while "7 " comes out as "7".
    EXPECT_EQ(april.rows, (QStringList{"1|12|Albu Ana|C0012| 7:30" + QString(29, QLatin1Char('|')) + "| 7:30",
                                       "||||7" + QString(29, QLatin1Char('|')) + "|7"}));
}

TEST_F(PElListsTest, AnArchivedMonthReadsTheArchiveTwins) {
    month(2024, 4, true);
    open();
    choose(0, 0);
    EXPECT_EQ(print().rows, QStringList{"1||12|Albu Ana|Atelier PE|C0012"});
    // Not allocated in April: 15 is not an April employee, C0031 no April card.
    choose(1, 3);
    // Time order puts 3 April before 4 April. The movement of 2 April is left out, because
    // employee 12 and card C0012 both have their April rows.
    order(1);
    EXPECT_EQ(print().rows, (QStringList{"1|001|C0012|C0012|Intrare|03/04/2024|09:00",
                                         "2|001|C0031|C0031|Intrare|04/04/2024|10:00"}));
    modLsPEl::frmLsPEl = pel;
    const QString sql = modLsPEl::SqlCardOm();
    for (const char* t : {"pArhCorvalt Ps", "pArhLocMunca Lm", "pArhFunctii Fu", "pArhPontElCent PeC"})
        EXPECT_TRUE(sql.contains(QLatin1String(t))) << t;
}

// ---------------------------------------------------------------- nothing to show

TEST_F(PElHostedTest, NoRowsAFailedQueryAndChoicesWithoutAList) {
    open();
    // No unpaired movement of 21: the status line says so, nothing is shown.
    choose(1, 1);
    // Employee 21 has a card row but no movement at all in the fixture, so the query succeeds and
    // returns nothing.
    filter(0, QStringLiteral("21"));
    host.clear();
    Shown s = print();
    EXPECT_EQ(s.windows, 0);
    EXPECT_EQ(zhost->statusText(), QStringLiteral("Nu exista inregistrari pentru aceste conditii..."));
    EXPECT_FALSE(zhost->busy());
    EXPECT_TRUE(boxes.texts.isEmpty());

    // A type with a sub-type outside the lists: nothing at all.
    auto* sub = pel->findChild<fernholt::DBComboBox*>(QStringLiteral("DBcb_TipLista(0)"));
    // A listed choice is made first, then the sub-type box alone gets a list with a code 5 that
    // the dispatcher has no list for.
    choose(0, 0);
    pel->findChild<fernholt::DBComboBox*>(QStringLiteral("DBcb_TipLista(1)"))
        ->setListItems(QStringLiteral("0-Alocate;1-Personal fara;5-Altele"));
    c().SetID(QStringLiteral("DBcb_TipLista(1)"), Value(int32_t(5)));
    // A marker in the status line: finding it unchanged after the print shows that no list started
    // or reported anything.
    wfZorvexInterface::SetTextLCD(QStringLiteral("-"));
    s = print();
    EXPECT_EQ(s.windows, 0);
    EXPECT_TRUE(boxes.texts.isEmpty());
    EXPECT_EQ(zhost->statusText(), QStringLiteral("-"));

    // An unknown type: the information box.
    {
        // Blocking the signals keeps the window from reacting to the swapped type list while it is
        // being replaced.
        const QSignalBlocker quiet(sub);
        sub->setListItems(QStringLiteral("0-Carduri;1-Miscari;2-Pontaj;7-Altele"));
        sub->setID(Value(int32_t(7)));
    }
    s = print();
    EXPECT_EQ(s.windows, 0);
    // The box texts add up over the whole test: none so far, one here, and two after the failing
    // query below.
    ASSERT_EQ(boxes.texts.size(), 1);
    EXPECT_TRUE(boxes.texts[0].contains(QStringLiteral("Neimplementat in modLsPEl::SelLsPEl ...")));

    // A query the database refuses: the getter's name in the log and in the box.
    DBConn->Execute(QStringLiteral("DROP TABLE pPontElCent"));
    // The swapped type list still holds code 0, so this choice works. Dropping the table comes
    // last because the card lists read it, and PopulateCards needs it back for the next test.
    choose(0, 1);
    host.clear();
    s = print();
    EXPECT_EQ(s.windows, 0);
    EXPECT_TRUE(host.logged(HostServices::LogError, QStringLiteral("Eroare la obtinerea recordset-ului GetRcsOmFaraCard")));
    // The busy flag has to fall on the failure path too, or the host would go on showing a running
    // job.
    EXPECT_FALSE(zhost->busy());
    ASSERT_EQ(boxes.texts.size(), 2);
    EXPECT_TRUE(boxes.texts[1].contains(QStringLiteral("Eroare la obtinerea recordset-ului GetRcsOmFaraCard")));
}

// ---------------------------------------------------------------- whole lists

// The paired movements of May by employee number, with a pair across midnight and
// an exit before any entry, and the processed timesheet of the leap February for
// two employees (golden/PEL.md derives both).
TEST_F(PElListsTest, TwoListsComparedWhole) {
    struct Case {
        int luna, type;
        const char* golden;
    };
    for (const Case& k : {Case{5, 1, "pel_married_by_marca.txt"}, Case{2, 2, "pel_timesheet_feb2024.txt"}}) {
        SCOPED_TRACE(k.golden);
        month(2024, k.luna, false);
        open();
        choose(k.type, 0);
        // By employee number, so the two Popa do not interleave and each has one block, unlike in
        // the list by name.
        order(1);
        const Shown s = print();
        ASSERT_EQ(s.windows, 1);
        EXPECT_EQ(s.cells.toStdString(), golden(k.golden).toStdString());
    }
}

// A new page per person: every employee but the first starts a page (titles of May
// by number at rows 3, 9, 12 and 15); without it the list is one page.
TEST_F(PElListsTest, NewPagePerPersonBreaksBeforeEachTitleButTheFirst) {
    for (const bool salt : {true, false}) {
        SCOPED_TRACE(salt);
        open();
        choose(1, 0);
        order(1);
        c().SetValue(QStringLiteral("Ck_Salt"), Value(int32_t(salt ? 1 : 0)));
        std::vector<int> starts;
        print([&](frmC_Tabulor* t) { starts = t->xSgr_Lst1()->layout().rowStarts(); });
        // Title rows follow from the fixture: employee 12 takes rows 3 to 8 (a title and five
        // movements), 15 rows 9 to 11, 31 rows 12 to 14, and 32 starts at 15. Another paired
        // movement in May would shift these numbers.
        EXPECT_EQ(starts, salt ? (std::vector<int>{3, 9, 12, 15}) : (std::vector<int>{3}));
    }
}

// ---------------------------------------------------------------- the output window

TEST_F(PElListsTest, TheOutputWindowIsModalOverTheListWindowWithItsMenuAndPdf) {
    // Both tools are needed for the PDF part. Without them the menu and modality checks still run,
    // and the test is skipped only after those.
    const bool tools = !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
                       !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty();
    open();
    choose(1, 0);
    QStringList menu;
    QStringList enabled;
    QString pdfText;
    QDir().mkpath(corvalt::testing::testFolder("CORVALT_LISTS_ARTEFACTS"));
    const QString pdf = corvalt::testing::testFolder("CORVALT_LISTS_ARTEFACTS", "/pel-married.pdf");
    const Shown s = print([&](frmC_Tabulor* t) {
        // Built without a parent, so the menu is owned here and freed when the callback ends.
        std::unique_ptr<QMenu> m(t->xSgr_Lst1()->view()->buildContextMenu(nullptr));
        for (QAction* a : m->actions()) {
            if (a->isSeparator()) continue;
            menu << a->text();
            if (a->isEnabled()) enabled << a->text();
        }
        if (!tools) return;
        // A failed ASSERT leaves only this lambda, not the test. The text then stays empty and the
        // searches further down fail as well.
        ASSERT_TRUE(t->xSgr_Lst1()->WritePdf(pdf));
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        text.waitForFinished(30000);
        pdfText = QString::fromUtf8(text.readAllStandardOutput());
        QProcess png;
        png.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                               QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                               QStringLiteral("1"), QStringLiteral("-singlefile"), pdf,
                                               corvalt::testing::testFolder("CORVALT_LISTS_ARTEFACTS", "/pel-married")});
        png.waitForFinished(30000);
    });
    ASSERT_EQ(s.windows, 1);
    EXPECT_TRUE(s.modal);
    EXPECT_EQ(s.owner, pel.data());
    // Preview and print, and export, also with the grid's own commands off.
    EXPECT_TRUE(enabled.contains(QStringLiteral("Previzualizare si tiparire...")));
    EXPECT_TRUE(enabled.contains(QStringLiteral("Export PDF...")));
    EXPECT_TRUE(menu.contains(QStringLiteral("Transfer to")));
    // Each print gets a fresh output window.
    EXPECT_TRUE(frm_Tabulor.isNull());
    if (!tools) GTEST_SKIP() << "poppler tools not installed";
    // Names and durations in list order.
    int at = 0;
    // The search moves forward from the last hit, so the order counts and the repeated name must
    // occur twice. A text that is missing leaves the position where it was, so it does not make
    // the later ones fail.
    for (const char* t : {"Lista miscarilor angajatilor: intrari - iesiri imperecheate", "Albu Ana", "5:15", "8:00",
                          "8:30", "21:45", "Barbu Dan", "Popa Mihai", "3:00", "Popa Mihai", "4:00"}) {
        const int found = pdfText.indexOf(QLatin1String(t), at);
        EXPECT_GE(found, 0) << t;
        if (found >= 0) at = found + 1;
    }
    EXPECT_TRUE(QFile::exists(corvalt::testing::testFolder("CORVALT_LISTS_ARTEFACTS", "/pel-married.png")));
}

}  // namespace
}  // namespace corvalt::lists::peltest
