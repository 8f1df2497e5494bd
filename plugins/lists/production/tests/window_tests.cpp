// The installed production library in the client-list window, opened through the
// dispatcher (idLsPart) and driven with clicks and keys: the filter boxes of each
// list, the period combo and the week box, the trace file of the host folder
// beside the program's own trace, and a list printed from the host's print key.
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

#include "lists/tests/struct_support.h"
#include "platform/widgets/Twips.h"
#include "platform/widgets/testing/WidgetTesting.h"
#include "plugins/lists/production/tests/production_support.h"
#include "shell/modApp.h"

namespace corvalt::plugins::productiontest {
namespace {

// The controls are addressed by object name below panel, so open() has to succeed before
// control(), shown(), date() or clickList() is used. For that reason every test asserts the
// returned window before it touches a control.
class ProductionWindowTest : public lists::structtest::StrucHostedTest {
protected:
    void SetUp() override {
        StrucHostedTest::SetUp();
        lists::frmC_CfgLstPart::SetPluginLoader(nullptr);  // the program's plug-in folder
        ProductionMonth(*DBConn);
        // The delete makes the insert leave one row for this key, whatever the database held
        // before. Both run here so that the row is in place before a test calls open().
        productiontest::exec(*DBConn, QStringLiteral("DELETE FROM resParam WHERE ResID='Corvalt.ParticList'"));
        productiontest::exec(*DBConn, QStringLiteral("INSERT INTO resParam (ResID, PValue) VALUES ('Corvalt.ParticList', "
                                     "'Quillar929.ListPart')"));
    }
    lists::frmC_CfgLstPart* open() {
        // The cast gives null when nothing was opened or when the window is of another class;
        // panel then keeps its old value, and the caller's assertion ends the test.
        auto* w = qobject_cast<lists::frmC_CfgLstPart*>(openThrough("idLsPart", lists::kPartWindowName));
        if (w) panel = w->ParticList()->widget();
        return w;
    }
    template <class T = QWidget>
    T* control(const QString& name) const {
        // The search goes through all levels below panel and also checks the class, so a control
        // with the right name but another type counts as absent. The expectation records the
        // failure but does not stop the test; null is still returned, and a caller that must stop
        // has to assert on the result itself.
        T* c = panel->findChild<T*>(name);
        EXPECT_TRUE(c) << name.toStdString();
        return c;
    }
    // Visibility is asked relative to the panel, so the answer does not depend on whether the
    // window itself is on screen.
    bool shown(const QString& name) const { return control(name)->isVisibleTo(panel); }
    // Chooses the list with a real mouse click, so the panel reacts through the same signals as
    // for a user. The assertion on the name leaves only this helper, not the calling test.
    void clickList(const QString& name) {
        auto* list = control<QListWidget>(QStringLiteral("ls_TipLista"));
        const auto items = list->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << name.toStdString();
        // An item scrolled out of view has its rectangle outside the viewport, where the click
        // would miss it, so the scroll has to come first.
        list->scrollToItem(items[0]);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items[0]).center());
        QApplication::processEvents();
    }
    // Focus into a control's editor, as a click there gives it.
    QWidget* focusInto(QWidget* w) {
        // Keyboard focus takes effect only in the active window, so the window is activated before
        // setFocus.
        QApplication::setActiveWindow(w->window());
        QWidget* target = w;
        // A composite control takes its keys in an inner line edit, and the last visible one is
        // used. A control without one, such as a plain QLineEdit, is its own target.
        for (QLineEdit* e : w->findChildren<QLineEdit*>())
            if (e->isVisibleTo(w)) target = e;
        target->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        // Returns the widget that really holds the focus, which can differ from the target when
        // the focus is passed on, and is null when nothing has it.
        return QApplication::focusWidget();
    }
    // The date comes back as year, month and day with dashes, such as 2026-12-15, so the tests
    // compare it as plain text.
    QString date(int i) const {
        return control<zenthor::TextDate>(QStringLiteral("TxDt_Interval(%1)").arg(i))->GetCDateYMD();
    }
    // The first round of events lets the activation take effect before the workspace receives the
    // hot key; the second runs what the key has queued.
    void printKey(lists::frmC_CfgLstPart* w) {
        QApplication::setActiveWindow(w);
        w->activateWindow();
        QApplication::processEvents();
        workspace()->clickHotKey(21);
        QApplication::processEvents();
    }
    // Set by open() and not owned here; it is valid only while the opened window lives.
    QWidget* panel = nullptr;
};

// Goes through ten lists in one window without reopening it, so a caption or box left over from
// the list before makes the next case fail.
TEST_F(ProductionWindowTest, TheFilterBoxesFollowTheChosenList) {
    lists::frmC_CfgLstPart* w = open();
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->PluginReady()) << boxes.texts.join(QLatin1Char('#')).toStdString();
    // Sizes given in twips are rounded to whole pixels, so the value converted back may be off by
    // up to one pixel's worth of twips.
    EXPECT_NEAR(corvalt::widgets::twips(panel->width()), 5955, corvalt::widgets::TwipsPerPixel);
    EXPECT_NEAR(corvalt::widgets::twips(panel->height()), 4830, corvalt::widgets::TwipsPerPixel);
    EXPECT_EQ(control<QListWidget>(QStringLiteral("ls_TipLista"))->count(), 20);
    EXPECT_EQ(control<QLabel>(QStringLiteral("lb_LunAn"))->text(), QStringLiteral(" 05.2024 "));

    // The boxes checked for each list. DBMarca and DBtx_Marca are two different controls, used by
    // different lists.
    const QStringList inputs{QStringLiteral("DBcb_Per"),         QStringLiteral("DBTx_Sapt"),
                             QStringLiteral("TxDt_Interval(0)"), QStringLiteral("lb_lin"),
                             QStringLiteral("TxDt_Interval(1)"), QStringLiteral("DBtx_Marca"),
                             QStringLiteral("DBtx_DescFaza"),    QStringLiteral("DBMarca"),
                             QStringLiteral("lb_expFilt(2)")};
    // The captions are the expected texts of lb_expFilt(0) and lb_expFilt(1), where an empty
    // string means a label without text. A name from inputs that is missing in visible must be
    // hidden.
    struct Case {
        const char* list;
        const char* caption0;
        const char* caption1;
        QStringList visible;
    };
    const QStringList interval{QStringLiteral("TxDt_Interval(0)"), QStringLiteral("lb_lin"),
                               QStringLiteral("TxDt_Interval(1)")};
    // The two lists with DBcb_Per expect only the first date box, because the combo still stands
    // on its day entry here.
    const Case cases[] = {
        {"la angajati - detaliat pe zile si modele", "In perioada :", "",
         interval + QStringList{QStringLiteral("DBMarca"), QStringLiteral("lb_expFilt(2)")}},
        {"om-ore", "In data :", "", {QStringLiteral("TxDt_Interval(0)")}},
        {"pe schimb", "In perioada :", "", interval},
        {"la angajati - cu total pe modele si faze", "In perioada :", "", interval},
        {"angajati - procent realizare", "In perioada :", "", interval},
        {"la angajati - tarife cu total", "In perioada :", "", interval},
        {"capacitate personal", "In perioada :", "Marca :",
         {QStringLiteral("DBcb_Per"), QStringLiteral("TxDt_Interval(0)"), QStringLiteral("lb_lin"),
          QStringLiteral("DBtx_Marca")}},
        {"faze de lucru", "In perioada :", "Descriere faza :",
         {QStringLiteral("DBcb_Per"), QStringLiteral("TxDt_Interval(0)"), QStringLiteral("lb_lin"),
          QStringLiteral("DBtx_DescFaza")}},
        {"norme", "", "", {}},
        {"productivity metric grupa 2", "", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        clickList(QLatin1String(c.list));
        EXPECT_EQ(control<QLabel>(QStringLiteral("lb_expFilt(0)"))->text(), QLatin1String(c.caption0));
        EXPECT_EQ(control<QLabel>(QStringLiteral("lb_expFilt(1)"))->text(), QLatin1String(c.caption1));
        for (const QString& name : inputs) EXPECT_EQ(shown(name), c.visible.contains(name)) << name.toStdString();
    }
    // The places: the interval reads left to right; a single date stands where the
    // second one does; the phase box ends where the employee box does.
    auto x = [&](const char* name) { return control(QLatin1String(name))->x(); };
    clickList(QStringLiteral("pe schimb"));
    // The right edge of the first box has to lie before lb_lin, so the check covers an overlap as
    // well as the order.
    EXPECT_LT(x("TxDt_Interval(0)") + control(QStringLiteral("TxDt_Interval(0)"))->width(), x("lb_lin"));
    EXPECT_LT(x("lb_lin"), x("TxDt_Interval(1)"));
    EXPECT_TRUE(control(QStringLiteral("TxDt_Interval(0)"))->isEnabled());
    clickList(QStringLiteral("om-ore"));
    // The second date box is hidden for this list, but a hidden widget keeps its geometry, so its
    // position can still be compared.
    EXPECT_EQ(x("TxDt_Interval(0)"), x("TxDt_Interval(1)"));
    clickList(QStringLiteral("faze de lucru"));
    EXPECT_EQ(control(QStringLiteral("DBtx_DescFaza"))->geometry().right(),
              control(QStringLiteral("DBtx_Marca"))->geometry().right());

    // The employee box empties when another list is chosen.
    clickList(QStringLiteral("la angajati - detaliat pe zile si modele"));
    QTest::keyClicks(focusInto(control(QStringLiteral("DBMarca"))), QStringLiteral("12"));
    // Proves that the keys arrived; without it the empty text after the next click would show
    // nothing.
    EXPECT_EQ(control<fernholt::DBTextBox>(QStringLiteral("DBMarca"))->Text(), QStringLiteral("12"));
    clickList(QStringLiteral("pe schimb"));
    EXPECT_TRUE(control<fernholt::DBTextBox>(QStringLiteral("DBMarca"))->Text().isEmpty());
}

// Walks the combo from day to week to month and back, so each step starts from the state the one
// before has left.
TEST_F(ProductionWindowTest, ThePeriodComboSetsTheDayTheWeekAndTheMonth) {
    // December 2026: 1 January 2026 is a Thursday.
    SetMonthRow(*DBConn, QStringLiteral("pCfgLuna"), 2026, 12, QString());
    SetMonthRow(*DBConn, QStringLiteral("pCfgExt"), 2026, 12, QString());
    // The month stands in two tables and in these globals. All are set before open(), so that the
    // window finds December 2026 wherever it looks.
    GCf_A_s = 2026;
    GCf_L_s = 12;
    // The clock is fixed before the window opens and stays so until the test ends, which makes the
    // expected date of the day entry constant.
    corvalt::testing::FixedLocalNow clock(corvalt::Date::fromYmdHms(2026, 12, 15, 10, 0, 0));
    lists::frmC_CfgLstPart* w = open();
    ASSERT_TRUE(w && w->PluginReady()) << boxes.texts.join(QLatin1Char('#')).toStdString();
    clickList(QStringLiteral("capacitate personal"));
    // Day: today, one date box, in the place of the second.
    EXPECT_EQ(date(0), QStringLiteral("2026-12-15"));
    EXPECT_FALSE(shown(QStringLiteral("DBTx_Sapt")));
    EXPECT_TRUE(control(QStringLiteral("TxDt_Interval(0)"))->isEnabled());

    // Down to "1-Saptamana", week 1: from Monday 29 December 2025 to Sunday 4 January.
    auto* per = control<fernholt::DBComboBox>(QStringLiteral("DBcb_Per"));
    QTest::keyClick(focusInto(per), Qt::Key_Down);
    QApplication::processEvents();
    // An assertion rather than an expectation, since the checks that follow only make sense on the
    // week entry.
    ASSERT_EQ(per->ID().toInt32(), 1);
    EXPECT_TRUE(shown(QStringLiteral("DBTx_Sapt")));
    EXPECT_TRUE(shown(QStringLiteral("TxDt_Interval(1)")));
    QWidget* week = focusInto(control(QStringLiteral("DBTx_Sapt")));
    // Selects the text already in the box, so that the typed digits replace the old week number
    // instead of being added to it.
    QTest::keyClick(week, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(week, QStringLiteral("1"));
    QTest::keyClick(week, Qt::Key_Return);  // Enter leaves the box as Tab does
    QApplication::processEvents();
    // 1 January 2026 is a Thursday, so the Monday of its week lies three days earlier, in the year
    // before: 29 December 2025. The Sunday is six days after that.
    EXPECT_EQ(date(0), QStringLiteral("2025-12-29"));
    EXPECT_EQ(date(1), QStringLiteral("2026-01-04"));
    // In week mode the dates follow from the week number, so neither box may be edited.
    EXPECT_FALSE(control(QStringLiteral("TxDt_Interval(0)"))->isEnabled());
    EXPECT_FALSE(control(QStringLiteral("TxDt_Interval(1)"))->isEnabled());

    // Week 53 starts 52 weeks later.
    week = focusInto(control(QStringLiteral("DBTx_Sapt")));
    QTest::keyClick(week, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(week, QStringLiteral("53"));
    QTest::keyClick(week, Qt::Key_Tab);
    QApplication::processEvents();
    // 52 weeks are 364 days, and 29 December 2025 plus 364 days is 28 December 2026. The week then
    // ends in the next year, on 3 January 2027.
    EXPECT_EQ(date(0), QStringLiteral("2026-12-28"));
    EXPECT_EQ(date(1), QStringLiteral("2027-01-03"));

    // "2-Luna": the working month, 1 to 31 December.
    QTest::keyClick(focusInto(per), Qt::Key_Down);
    QApplication::processEvents();
    ASSERT_EQ(per->ID().toInt32(), 2);
    EXPECT_FALSE(shown(QStringLiteral("DBTx_Sapt")));
    EXPECT_EQ(date(0), QStringLiteral("2026-12-01"));
    EXPECT_EQ(date(1), QStringLiteral("2026-12-31"));

    // Back to the week, then a tariff list: the week box keeps its state.
    QTest::keyClick(focusInto(per), Qt::Key_Up);
    QApplication::processEvents();
    ASSERT_EQ(per->ID().toInt32(), 1);
    EXPECT_TRUE(shown(QStringLiteral("DBTx_Sapt")));
    clickList(QStringLiteral("la angajati - tarife cu total"));
    // The same list shows no week box in the first test, where the combo stood on the day entry.
    // Here the combo is hidden but still stands on the week.
    EXPECT_TRUE(shown(QStringLiteral("DBTx_Sapt")));
    EXPECT_FALSE(shown(QStringLiteral("DBcb_Per")));
    // The boxes were locked in week mode; a list without the combo has to unlock them again.
    EXPECT_TRUE(control(QStringLiteral("TxDt_Interval(0)"))->isEnabled());
}

// Each case chooses a list, types its dates, prints through the hot key and compares one row of
// the captured preview.
TEST_F(ProductionWindowTest, ListsPrintFromThePrintKeyWithTheDatesTyped) {
    lists::frmC_CfgLstPart* w = open();
    ASSERT_TRUE(w && w->PluginReady());
    // Day, month and year typed into the boxes of a date box, as a clerk types them.
    auto typeDate = [&](int i, const char* day, const char* month, const char* year) {
        auto* box = control<zenthor::TextDate>(QStringLiteral("TxDt_Interval(%1)").arg(i));
        // Typing starts in the day box. The focused widget is asked for again at each character,
        // so 16, 05 and 2024 land in three different boxes.
        auto* edit = box->findChild<QLineEdit*>(QStringLiteral("tx_date(0)"));
        ASSERT_TRUE(edit);
        focusInto(edit);
        // The box moves on to the month and the year as they fill up.
        for (QChar ch : QLatin1String(day) + QLatin1String(month) + QLatin1String(year))
            QTest::keyClicks(QApplication::focusWidget(), QString(ch));
    };
    // The dates are split into day, month and year. The cells are the expected column and text
    // pairs of the given row, in the form RowCells returns.
    struct Case {
        const char* list;
        const char* from[3];
        const char* to[3];
        int row;
        const char* cells;
    };
    // The durations come in two forms: from 14:00 to 14:45 the first list shows 0:45 in minutes,
    // while from 8:00 to 15:45 the last one shows 7:75, which is 7 hours 45 minutes in hundredths
    // of an hour.
    const Case cases[] = {
        {"om-ore", {"16", "05", "2024"}, {"", "", ""}, 6,
         "C3=2 C5=2 C9=14:00 C10=- C11=14:45 C12=0:45 C13=1 C14=00:45"},  // no names in this database
        {"la angajati - tarife centralizat", {"10", "05", "2024"}, {"10", "05", "2024"}, 4,
         "C5=T1 C6=Ora normala C7=8:15 C9=80,8500"},
        {"la angajati - detaliat pe modele si faze", {"06", "05", "2024"}, {"06", "05", "2024"}, 4,
         "C2=1 C5=06/05/2024 C7=M2 C8=0001 C9=Calcat C10=8:00 C11=- C12=15:45 C13=7:75 C14=12 C15=07:30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        clickList(QLatin1String(c.list));
        typeDate(0, c.from[0], c.from[1], c.from[2]);
        // An empty day marks a list with a single date, whose second box is hidden and cannot take
        // keys.
        if (*c.to[0]) typeDate(1, c.to[0], c.to[1], c.to[2]);
        const Shown s = Capture([&] { printKey(w); });
        // A print has to open exactly one preview. When it does not, the collected message box
        // texts are shown, as they may tell why.
        ASSERT_EQ(s.previews, 1) << boxes.texts.join(QLatin1Char('#')).toStdString();
        EXPECT_EQ(RowCells(s.cells, c.row), QLatin1String(c.cells)) << s.cells.toStdString();
    }
}

// Alternates records of the two writers in one file, then reads it line by line: every stamp must
// be whole and must be followed by its statement.
TEST_F(ProductionWindowTest, TheTraceFileOfTheHostFolderHoldsWholeRecordsOfBothWriters) {
    // The month, day, hour, minute and second are all below ten, so the plug-in's stamp 2024-6-3
    // 9:5:7 shows that no leading zeros are written.
    corvalt::testing::FixedLocalNow clock(corvalt::Date::fromYmdHms(2024, 6, 3, 9, 5, 7));
    lists::frmC_CfgLstPart* w = open();
    ASSERT_TRUE(w && w->PluginReady());
    // The program's trace is on, into the same file.
    const QString file = zhost->hostFolder() + QStringLiteral("Log/exec_corv.log");
    // If the two paths differed, the writers would never meet and the test would prove nothing.
    ASSERT_EQ(TraceFile, file);
    QDir().mkpath(zhost->hostFolder() + QStringLiteral("Log"));
    // Pending records are written out before the file is removed; otherwise they would turn up in
    // the new file and blur the counts.
    modApp::FlushExecLog();
    QFile::remove(file);

    clickList(QStringLiteral("la angajati - cu total pe modele si faze"));
    for (int i = 0; i < 2; ++i) {
        modApp::WriteExecLog(QStringLiteral("SELECT 'program %1'").arg(i));
        auto* from = control<zenthor::TextDate>(QStringLiteral("TxDt_Interval(0)"));
        auto* to = control<zenthor::TextDate>(QStringLiteral("TxDt_Interval(1)"));
        from->setCDateYMD(QStringLiteral("2024/05/01"));
        to->setCDateYMD(QStringLiteral("2024/05/31"));
        const Shown s = Capture([&] { printKey(w); });
        ASSERT_EQ(s.previews, 1);
    }
    // Written after the last print, so its presence shows that the program's records still arrive
    // once the plug-in has written. The flush has to come before the file is read.
    modApp::WriteExecLog(QStringLiteral("SELECT 'program end'"));
    modApp::FlushExecLog();

    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Latin-1 turns each byte into one character, so no content can fail to decode. A final
    // newline gives one empty last element, which no branch below picks up.
    const QStringList lines = QString::fromLatin1(f.readAll()).split(QLatin1Char('\n'));
    // The plug-in's stamp: the numbers without leading zeros.
    const QRegularExpression plugin(QStringLiteral("^/\\*2024-6-3 9:5:7 Corvalt \\*/$"));
    // The program's: its own clock, the same form without the program's name.
    const QRegularExpression program(QStringLiteral("^/\\*\\d{4}-[1-9]\\d?-[1-9]\\d? \\d{1,2}:\\d{1,2}:\\d{1,2} \\*/$"));
    int pluginRecords = 0, programRecords = 0;
    // The two patterns exclude each other and are anchored at both ends, so a stamp with anything
    // joined to it matches neither and reaches the failure branch.
    for (int i = 0; i < lines.size(); ++i) {
        if (plugin.match(lines[i]).hasMatch()) {
            ++pluginRecords;
            ASSERT_LT(i + 1, lines.size());
            EXPECT_TRUE(lines[i + 1].startsWith(QStringLiteral("SELECT Ps.Marca, Ps.Nume_Pren"))) << lines[i + 1].toStdString();
        } else if (program.match(lines[i]).hasMatch()) {
            ++programRecords;
            ASSERT_LT(i + 1, lines.size());
            // Two stamps in a row would mean a record that lost its statement or was split by the
            // other writer.
            EXPECT_FALSE(lines[i + 1].startsWith(QStringLiteral("/*"))) << i;
        } else if (lines[i].startsWith(QStringLiteral("/*"))) {
            ADD_FAILURE() << "a stamp of neither writer: " << lines[i].toStdString();
        }
    }
    EXPECT_EQ(pluginRecords, 2);
    // The test itself writes three program records, two in the loop and one at the end; the
    // program may trace statements of its own, so this is only a lower bound.
    EXPECT_GE(programRecords, 3);
    EXPECT_TRUE(lines.contains(QStringLiteral("SELECT 'program end'")));
}

// These lists take a text box beside the date, or no input at all, and are checked in the same
// way, by one row of the preview.
TEST_F(ProductionWindowTest, TheCapacityPhaseAndNormListsPrintFromThePrintKeyWithTheBoxesTyped) {
    lists::frmC_CfgLstPart* w = open();
    ASSERT_TRUE(w && w->PluginReady());
    auto type = [&](const QString& name, const QString& text) {
        QWidget* box = control(name);
        ASSERT_TRUE(box);
        focusInto(box);
        QTest::keyClicks(QApplication::focusWidget(), text);
    };
    struct Case {
        const char* list;
        const char* box;  // null: none
        const char* text;
        const char* day;  // ddmmyyyy, null: no date
        int row;
        const char* cells;
    };
    const Case cases[] = {
        // Popescu's 3 May: his two records and their total (no names in this database).
        {"capacitate personal", "DBtx_Marca", "1", "03052024", 5, "C1=TOTAL : C6=4:15 C11=16,5000 C12=4:10"},
        // "taiere" in another letter case finds the phase "Taiere" of 2 May.
        {"faze de lucru", "DBtx_DescFaza", "taiere", "02052024", 3,
         "C1=1 C3=1 C5=8:00 C6=- C7=12:00 C8=4:00 C9=M1 C10=0001 C11=10 C12=1,500000 C13=20,0000 C14=04:10"},
        {"norme", nullptr, nullptr, nullptr, 3, "C3=1 C4=M1 C6=Camasa"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        clickList(QLatin1String(c.list));
        // The norms list has neither box nor date and prints as soon as it is chosen.
        if (c.box) type(QLatin1String(c.box), QLatin1String(c.text));
        if (c.day) {
            // Only the first date box is filled, as the period combo stands on the day entry. The
            // eight digits of 03052024 spread over the day, month and year boxes as the focus
            // moves on.
            auto* date = control<zenthor::TextDate>(QStringLiteral("TxDt_Interval(0)"));
            auto* edit = date->findChild<QLineEdit*>(QStringLiteral("tx_date(0)"));
            ASSERT_TRUE(edit);
            focusInto(edit);
            for (QChar ch : QLatin1String(c.day)) QTest::keyClicks(QApplication::focusWidget(), QString(ch));
        }
        const Shown s = Capture([&] { printKey(w); });
        ASSERT_EQ(s.previews, 1) << boxes.texts.join(QLatin1Char('#')).toStdString();
        EXPECT_EQ(RowCells(s.cells, c.row), QLatin1String(c.cells)) << s.cells.toStdString();
    }
}

}  // namespace
}  // namespace corvalt::plugins::productiontest
