// The daily presence lists: the list window offscreen with real keys, the
// statements over the edge cases of who is on the books and who is present, the
// five lists drawn and read back page by page against their golden texts (and
// through the PDF export), the page budget of a long list, and a date without
// presence rows.
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <optional>

#include "controls/bound/DBTextBox.h"
#include "controls/text/TextDate.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/testing/TestFolders.h"
#include "platform/widgets/testing/WindowWaits.h"
#include "shell/Globals.h"
#include "shell/modLsUtils.h"
#include "time/presence/frmC_LsPontZi.h"
#include "time/presence/mod_DPontZiLists.h"
#include "lists/testing/ListKit.h"
#include "time/tests/presence_lists_support.h"

namespace corvalt::time {

using corvalt::Value;
using corvalt::print::TabulorGrid;
using liststest::kDay;
using timepresence::frmC_LsPontZi;

namespace {

// Compared with the whole status list, so a run that also reported drawn rows would not match.
const QString kEmptyText = QStringLiteral("Nu exista inregistrari pentru conditiile date...");

// A file that cannot be opened yields a marker with its name, so the comparison fails and says
// which golden text was wanted instead of comparing with nothing.
QString golden(const QString& name) {
    QFile f(corvalt::testing::testFolder("CORVALT_TIME_GOLDEN") + QStringLiteral("/presence_lists/") + name);
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("<missing golden %1>").arg(name);
    return QString::fromUtf8(f.readAll());
}

// Owns the list window of a test. Tests work it through the helpers by control name, then either
// query mod_DPontZi, which must first be given the window with SetListWindow, or print through
// printList.
class ListWindowTest : public liststest::ListsTest {
protected:
    void TearDown() override {
        // The window goes before the fixture beneath it is torn down, and pending events are
        // handled while the application state of the test still stands. Deleting null is harmless
        // for a test that opened none.
        delete window;
        QApplication::processEvents();
        InArh = false;
        ListsTest::TearDown();
    }
    // Replaces an earlier window, so a test can open again after changing a global that Init
    // reads. Pointers to controls of the former window are invalid afterwards.
    frmC_LsPontZi* open() {
        delete window;
        window = new frmC_LsPontZi();
        EXPECT_TRUE(window->Init());
        return window;
    }
    // EXPECT is used because ASSERT cannot stand in a function that returns a value; a wrong name
    // is reported with its text and null is returned.
    template <class T>
    T* find(const QString& name) const {
        T* w = window->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    // Index 0 is the start of the period, index 1 its end. The lists for a single date read index
    // 1, which is why most tests set only that one.
    zenthor::TextDate* date(int i) const { return find<zenthor::TextDate>(QStringLiteral("TxDt_FiltPer(%1)").arg(i)); }
    QCheckBox* tick(const char* n) const { return find<QCheckBox>(QLatin1String(n)); }
    fernholt::DBTextBox* box(const char* n) const { return find<fernholt::DBTextBox>(QLatin1String(n)); }
    // Asks whether the control would show if the window did, so the answer is right in the tests
    // that never call show().
    bool shown(const char* n) const { return find<QWidget>(QLatin1String(n))->isVisibleTo(window); }
    void choose(int list) const { window->list()->setCurrentRow(list); }
    void setDate(int i, const QString& ymd) const { date(i)->setCDateYMD(ymd); }
    // Ticks first, as a user has to: the text box is disabled while its tick is off. The suffix is
    // the common end of both control names, such as Marca or LocM.
    void filterBy(const char* suffix, const QString& text) const {
        tick((QByteArray("ck_Filt") + suffix).constData())->setChecked(true);
        box((QByteArray("DBtx_Filt") + suffix).constData())->setText(text);
    }

    frmC_LsPontZi* window = nullptr;
};

// ---------------------------------------------------------------- the window

TEST_F(ListWindowTest, OpensOnTheWorkingMonthWithTheFirstListAndClearFilters) {
    // Both dates follow from the year and month in the globals: 2024 and 3 give 1 to 31 March.
    open();
    EXPECT_EQ(date(0)->GetCDateYMD(), QStringLiteral("2024-03-01"));
    EXPECT_EQ(date(1)->GetCDateYMD(), QStringLiteral("2024-03-31"));
    EXPECT_EQ(window->list()->count(), 5);
    EXPECT_EQ(window->list()->currentItem()->text(), QStringLiteral("Pontaj zilnic detaliat"));
    for (const char* n : {"lb_FiltMarca", "ck_FiltMarca", "DBtx_FiltMarca", "lb_FiltLocM", "ck_FiltLocM", "DBtx_FiltLocM"})
        EXPECT_TRUE(shown(n)) << n;
    for (const char* n : {"ck_FiltMarca", "ck_FiltLocM"}) EXPECT_FALSE(tick(n)->isChecked()) << n;
    for (const char* n : {"DBtx_FiltMarca", "DBtx_FiltLocM"}) {
        EXPECT_TRUE(box(n)->Text().isEmpty()) << n;
        EXPECT_FALSE(box(n)->isEnabled()) << n;
    }
    EXPECT_EQ(find<QLabel>(QStringLiteral("lb_LunAn"))->text(), QStringLiteral(" 03.2024 "));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Liste pontaj zilnic - SC Test SRL"));
    EXPECT_TRUE(host.status.contains(QStringLiteral("Incarcarea machetei de listare a pontajului zilnic finalizata...")));
    EXPECT_FALSE(find<QWidget>(QStringLiteral("xSgr_Lst1"))->isVisibleTo(window));

    // The flag is set before a second window is opened, since the label is checked right after
    // Init. TearDown clears it again.
    InArh = true;
    open();
    EXPECT_EQ(find<QLabel>(QStringLiteral("lb_LunAn"))->text(), QStringLiteral(" 03.2024 (A) "));
}

TEST_F(ListWindowTest, EachListShowsTheDateAndFiltersItReads) {
    // The first list comes back at the end, so controls hidden by the lists between must reappear
    // and the label must change back.
    struct Case {
        int list;
        const char* firstLabel;
        bool period, employee, workPlace;
    } cases[] = {
        {0, "In perioada :", true, true, true},   {1, "In data :", false, false, true},
        {2, "In data :", false, false, false},    {3, "In data :", false, false, false},
        {4, "In data :", false, false, false},    {0, "In perioada :", true, true, true},
    };
    open();
    for (const Case& c : cases) {
        choose(c.list);
        EXPECT_EQ(find<QLabel>(QStringLiteral("lb_FiltPer(0)"))->text(), QLatin1String(c.firstLabel)) << c.list;
        EXPECT_EQ(shown("TxDt_FiltPer(0)"), c.period) << c.list;
        EXPECT_EQ(shown("lb_FiltPer(1)"), c.period) << c.list;
        EXPECT_TRUE(shown("TxDt_FiltPer(1)")) << c.list;
        for (const char* n : {"lb_FiltMarca", "ck_FiltMarca", "DBtx_FiltMarca"}) EXPECT_EQ(shown(n), c.employee) << n;
        for (const char* n : {"lb_FiltLocM", "ck_FiltLocM", "DBtx_FiltLocM"}) EXPECT_EQ(shown(n), c.workPlace) << n;
    }
}

// Hiding a filter must neither untick it nor let it narrow a list that does not offer it, so the
// tick is checked alongside the rows.
TEST_F(ListWindowTest, AHiddenEmployeeFilterKeepsItsStateAndIsNotApplied) {
    open();
    filterBy("Marca", QStringLiteral("1"));
    // The record set functions take dates, ticks and filter texts from this window at the time of
    // the call, so later changes to the controls apply without setting it again.
    mod_DPontZi::SetListWindow(window);
    auto marcas = [](const std::shared_ptr<stravon::DBRecordset>& rs) {
        QList<int> out;
        for (; rs && !rs->Eof(); rs->MoveNext()) out << rs->Fields()->Item(QStringLiteral("Marca"))->Value().toInt32();
        return out;
    };
    // Popescu has two rows on the 5th and one on the 6th, and the period is still the whole month.
    EXPECT_EQ(marcas(mod_DPontZi::GetRcsPontZiDet()), (QList<int>{1, 1, 1}));
    choose(1);
    setDate(1, kDay);
    EXPECT_FALSE(shown("ck_FiltMarca"));
    EXPECT_TRUE(tick("ck_FiltMarca")->isChecked());
    // All nine rows of the 5th, though the hidden filter still holds 1. Marin is among them before
    // his hiring date: this list follows the recordings, not the books.
    EXPECT_EQ(marcas(mod_DPontZi::GetRcsPrezZilDet()), (QList<int>{1, 1, 2, 2, 3, 3, 4, 5, 9}));
    // The work-place filter of the same list applies.
    filterBy("LocM", QStringLiteral("1"));
    // The filter goes by the place of recording, which leaves the two rows each of Popescu and
    // Vasile.
    EXPECT_EQ(marcas(mod_DPontZi::GetRcsPrezZilDet()), (QList<int>{1, 1, 3, 3}));
    // Released before TearDown deletes the window, so the module keeps no pointer to it.
    mod_DPontZi::SetListWindow(nullptr);
}

TEST_F(ListWindowTest, FilterBoxesRefuseDashAndDotAndClearTheTickWhenLeftWithoutDigits) {
    open();
    // Focus changes and key presses reach the controls as they would for a user only in an active
    // window, so the test stops if activation does not come in time.
    window->show();
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window, corvalt::widgets::testing::kWaitMs));
    for (const char* suffix : {"LocM", "Marca"}) {
        QCheckBox* k = tick((QByteArray("ck_Filt") + suffix).constData());
        fernholt::DBTextBox* b = box((QByteArray("DBtx_Filt") + suffix).constData());
        // The tick is set with the space bar rather than by setChecked, so the path from key to
        // enabled box is covered too.
        k->setFocus();
        QTest::keyClick(k, Qt::Key_Space);
        ASSERT_TRUE(k->isChecked()) << suffix;
        EXPECT_TRUE(b->isEnabled());
        QWidget* editor = b->getTextBox();
        editor->setFocus();
        // The dash and the dot are dropped as typed, which leaves 1 and 2.
        QTest::keyClicks(editor, QStringLiteral("-1.2"));
        EXPECT_EQ(b->Text(), QStringLiteral("12")) << suffix;
        // Emptied and left: the tick clears (and the box with it).
        QTest::keyClick(editor, Qt::Key_End);
        QTest::keyClick(editor, Qt::Key_Backspace);
        QTest::keyClick(editor, Qt::Key_Backspace);
        // Taking the focus away is what triggers the check of the emptied box; without it the tick
        // would stay on.
        window->list()->setFocus();
        QApplication::processEvents();
        EXPECT_FALSE(k->isChecked()) << suffix;
        EXPECT_FALSE(b->isEnabled()) << suffix;
    }
    // A text without digits counts as empty: left so, it clears the tick too.
    QCheckBox* k = tick("ck_FiltLocM");
    k->setFocus();
    QTest::keyClick(k, Qt::Key_Space);
    ASSERT_TRUE(k->isChecked());
    box("DBtx_FiltLocM")->getTextBox()->setFocus();
    QTest::keyClicks(box("DBtx_FiltLocM")->getTextBox(), QStringLiteral("ab"));
    window->list()->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(k->isChecked());
    int64_t v = 0;
    // The same rule without the window: no digit gives false, while a leading blank and leading
    // zeros are accepted and 0012 becomes 12.
    EXPECT_FALSE(mod_DPontZi::FilterNumber(QStringLiteral("abc"), v));
    EXPECT_TRUE(mod_DPontZi::FilterNumber(QStringLiteral(" 0012"), v));
    EXPECT_EQ(v, 12);
}

TEST_F(ListWindowTest, ADateBoxLeftWithoutADateWarnsAndKeepsTheFocus) {
    open();
    window->show();
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window, corvalt::widgets::testing::kWaitMs));
    // Only the separators remain, which is how an empty date looks in year-month-day order.
    setDate(1, QStringLiteral("    -  -  "));
    // The date control is made of inner editors, and the focus has to be in one of them for
    // leaving to count. value(0) gives null instead of failing when there is none, and the next
    // line catches that.
    QWidget* part = date(1)->findChildren<QLineEdit*>().value(0);
    ASSERT_NE(part, nullptr);
    part->setFocus();
    window->list()->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(host.boxed(QStringLiteral("Data introdusa este invalida ...\r\nVa rugam sa corectati.")));
    EXPECT_EQ(host.boxes.back().flags, 48);
    QWidget* f = QApplication::focusWidget();
    // Any inner editor of the date box will do, so the test asks for an ancestor and not for one
    // particular part.
    EXPECT_TRUE(f && date(1)->isAncestorOf(f));
}

// ---------------------------------------------------------------- the statements

TEST_F(ListWindowTest, WhoIsOnTheBooksAndWhoIsPresent) {
    // Counts for the 5th are taken per pair of work place and shift, once by place of recording
    // (plp) and once by home work place (pla).
    open();
    setDate(1, kDay);
    mod_DPontZi::SetListWindow(window);
    auto count = [](const QString& sql) {
        auto rs = DBConn->Execute(sql);
        return rs->Fields()->Item(QStringLiteral("Rezult"))->Value().toInt32();
    };
    // The summary record sets with the current row moved to a pair.
    auto at = [](const std::shared_ptr<stravon::DBRecordset>& rs, int locM, int sch) {
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
            if (rs->GetFldAsLong(QStringLiteral("Cod_LocM")) == locM && rs->GetFldAsLong(QStringLiteral("Sch")) == sch)
                return true;
        return false;
    };
    auto plp = mod_DPontZi::GetRcsPrezZilPLP();
    auto pla = mod_DPontZi::GetRcsPrezZilPLA();
    ASSERT_TRUE(plp && pla);
    auto nepon = [] {
        // Radu and Enache are the two with a month row, on the books on the 5th, who have no
        // recording that day.
        QList<int> out;
        for (auto rs = mod_DPontZi::GetRcsNePonPonZi(); rs && !rs->Eof(); rs->MoveNext())
            out << rs->GetFldAsLong(QStringLiteral("Marca"));
        return out;
    };
    // The values are functions so that each case moves the shared record set just before its own
    // count. A pair that is not found gives -1, which cannot be mistaken for a count of 0.
    // Yes-or-no results are turned into 1 or 0 to fit the same table, and 10 for Depozit means
    // pair found (1 x 10) plus nobody on the books (0).
    struct Case {
        const char* what;
        std::function<int()> value;
        int expected;
    } cases[] = {
        {"joined after, left before, removed: not on the books; hired long ago: on them",
         [&] { return count(mod_DPontZi::NrScrSql(1, 1)); }, 2},
        {"left on the date itself: still on the books", [&] { return count(mod_DPontZi::NrScrSql(2, 1)); }, 2},
        {"on the books without a month row: work place 0, shift 0", [&] { return count(mod_DPontZi::NrScrSql(0, 0)); }, 1},
        {"without a month row: not in the list without presence",
         [&] { return int(nepon() == (QList<int>{8, 10})); }, 1},
        {"3 and 2 of daily hours 8, by place of recording: neither present",
         [&] { return at(plp, 1, 1) ? mod_DPontZi::GetPrezDPontZi(plp) : -1; }, 0},
        {"3 and 2 of daily hours 8, by home work place: present",
         [&] { return at(pla, 1, 1) ? mod_DPontZi::GetPrezPLA(pla, QStringLiteral("p")) : -1; }, 1},
        {"4 of daily hours 8: present (a 7.5 beside it counts nowhere and fails nothing)",
         [&] { return at(plp, 2, 1) ? mod_DPontZi::GetPrezDPontZi(plp) : -1; }, 1},
        {"a 0 is recorded without presence", [&] { return at(plp, 2, 1) ? mod_DPontZi::GetNePonDPontZi(plp) : -1; }, 1},
        {"a recording where nobody is on the books adds its pair",
         [&] { return int(at(plp, 3, 1)) * 10 + count(mod_DPontZi::NrScrSql(3, 1)); }, 10},
        {"... to the summary by place of recording only", [&] { return int(at(pla, 3, 1)); }, 0},
        {"a code counts where it was recorded", [&] { return count(mod_DPontZi::NrCodPLPSql(2, 1, QStringLiteral("CM"))); }, 1},
        {"a code of a person not on the books counts at no home work place",
         [&] { return at(pla, 2, 1) ? count(mod_DPontZi::GetSqlNrCodPLA(pla, QStringLiteral("p"), QStringLiteral("CM"))) : -1; },
         0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.value(), c.expected) << c.what;
    EXPECT_FALSE(host.logged(HostServices::LogError, QString())) << "no count failed";

    // A reversed period gives no rows.
    setDate(0, QStringLiteral("2024-03-31"));
    setDate(1, QStringLiteral("2024-03-01"));
    auto reversed = mod_DPontZi::GetRcsPontZiDet();
    ASSERT_TRUE(reversed);
    EXPECT_TRUE(reversed->Eof());
    mod_DPontZi::SetListWindow(nullptr);
}

// The summaries count all pairs of the date at once; the statements of one pair
// are the reference, over more than the golden month holds: a person on the
// books recorded at another pair, rows of a number that is no person, daily hours
// of 6 and 7, digits with a blank, ten digits, and each kind of access
// restriction.
TEST_F(ListWindowTest, TheCountsOfAllPairsAtOnceAreThoseOfEachPair) {
    // Ene and Pop share Depozit, shift 1, and differ in daily hours (6 and 7) and in Pop being
    // VIP, so the same recorded 3 makes one present and the other not.
    person(11, "Ene", "Rodica", "2020-01-01");
    monthRow(11, 3, 1, 0, 0, 6);
    person(12, "Pop", "Luca", "2020-01-01");
    monthRow(12, 3, 1, 0, 1, 7);
    presence(11, kDay, QStringLiteral("3"), 3, 1);   // 2 x 3 reaches 6
    presence(12, kDay, QStringLiteral("3"), 3, 1);   // 2 x 3 is under 7
    presence(8, kDay, QStringLiteral("5"), 2, 1);    // Radu of Atelier recorded at Birou
    presence(8, kDay, QStringLiteral("N"), 1, 1);
    // Enache's home pair is Birou, shift 3. The blank must not keep 6 from being read as hours: 2
    // x 6 = 12 is over 8.
    presence(10, kDay, QStringLiteral(" 6"), 2, 3);
    presence(99, kDay, QStringLiteral("CO"), 1, 1);  // 99 is nobody
    presence(99, kDay, QStringLiteral("8"), 1, 1);
    presence(4, kDay, QStringLiteral("9999999999"), 0, 0);  // ten digits: hours, on both engines
    // Atelier and Depozit are granted and Birou is not, so the work place limit has something to
    // leave out.
    exec(QStringLiteral("INSERT INTO pLMAcces (Cod_Unit, Anul, Luna, Cod_LocM, CUser) VALUES (1, 2024, 3, 1, 'operator')"));
    exec(QStringLiteral("INSERT INTO pLMAcces (Cod_Unit, Anul, Luna, Cod_LocM, CUser) VALUES (1, 2024, 3, 3, 'operator')"));
    // The two flags are put off so that the limits below take hold, and their values are restored
    // at the end because they are globals that outlive the test.
    const bool lm = AccesLM, vip = AccesVIP;
    AccesLM = AccesVIP = false;
    open();
    mod_DPontZi::SetListWindow(window);
    auto count = [](const QString& sql) {
        return DBConn->Execute(sql)->Fields()->Item(QStringLiteral("Rezult"))->Value().toInt32();
    };
    // The order of this list is the order of the codes array in PairCounts: entry i of one belongs
    // to entry i of the other.
    const QStringList& codes = mod_DPontZi::SummaryCodes();
    struct Access {
        int16_t limLM, limVIP;
        int vacant;
    } access[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 9}};
    // Four kinds of access on two days make eight passes. Limits and date are set before any count
    // is taken, since both ways of counting read them at the time of the call.
    for (const Access& a : access)
        for (const QString& day : {kDay, liststest::kNextDay}) {
            GCf_AccLimLM = a.limLM;
            GCf_AccLimVIP = a.limVIP;
            GCf_Vacant = a.vacant;
            setDate(1, day);
            const std::string what =
                QStringLiteral("%1 LM %2 VIP %3 vacant %4").arg(day).arg(a.limLM).arg(a.limVIP).arg(a.vacant).toStdString();
            const mod_DPontZi::SummaryCounts recorded = mod_DPontZi::CountsByPlaceOfRecording();
            int pairs = 0;
            // The pair loop counts its rounds, and the check after it keeps a pass with no pairs
            // from succeeding without having compared anything.
            for (auto rs = mod_DPontZi::GetRcsPrezZilPLP(); rs && !rs->Eof(); rs->MoveNext(), ++pairs) {
                const int l = rs->GetFldAsLong(QStringLiteral("Cod_LocM")), sch = rs->GetFldAsLong(QStringLiteral("Sch"));
                const mod_DPontZi::PairCounts c = recorded.value({l, sch});
                EXPECT_EQ(c.nrScr, count(mod_DPontZi::NrScrSql(l, sch))) << what << " at " << l << "/" << sch;
                for (qsizetype i = 0; i < codes.size(); ++i)
                    EXPECT_EQ(c.codes[size_t(i)], count(mod_DPontZi::NrCodPLPSql(l, sch, codes[i])))
                        << what << " at " << l << "/" << sch << " " << codes[i].toStdString();
                // These two take the pair from the current row of rs, so they have to be called
                // inside the loop, before MoveNext.
                EXPECT_EQ(c.prez, mod_DPontZi::GetPrezDPontZi(rs)) << what << " at " << l << "/" << sch;
                EXPECT_EQ(c.nePon, mod_DPontZi::GetNePonDPontZi(rs)) << what << " at " << l << "/" << sch;
            }
            EXPECT_GT(pairs, 0) << what;
            const mod_DPontZi::SummaryCounts home = mod_DPontZi::CountsByHomeWorkPlace();
            pairs = 0;
            for (auto rs = mod_DPontZi::GetRcsPrezZilPLA(); rs && !rs->Eof(); rs->MoveNext(), ++pairs) {
                const int l = rs->GetFldAsLong(QStringLiteral("Cod_LocM")), sch = rs->GetFldAsLong(QStringLiteral("Sch"));
                const mod_DPontZi::PairCounts c = home.value({l, sch});
                EXPECT_EQ(c.nrScr, count(mod_DPontZi::NrScrSql(l, sch))) << what << " at " << l << "/" << sch;
                int coded = 0;
                for (qsizetype i = 0; i < codes.size(); ++i) {
                    const int n = count(mod_DPontZi::GetSqlNrCodPLA(rs, QStringLiteral("p"), codes[i]));
                    coded += n;
                    EXPECT_EQ(c.codes[size_t(i)], n) << what << " at " << l << "/" << sch << " " << codes[i].toStdString();
                }
                const int prez = mod_DPontZi::GetPrezPLA(rs, QStringLiteral("p"));
                EXPECT_EQ(c.prez, prez) << what << " at " << l << "/" << sch;
                // There is no single statement for this number by home work place, so it is
                // derived: on the books, less the coded ones, less the present ones. Someone with
                // both a code and enough hours is taken off twice, so the result can fall below
                // zero.
                EXPECT_EQ(c.nePon, c.nrScr - coded - prez) << what << " at " << l << "/" << sch;
            }
            EXPECT_GT(pairs, 0) << what;
        }
    EXPECT_FALSE(host.logged(HostServices::LogError, QString())) << "no count failed";

    // What the added rows must give on the 5th without restrictions.
    GCf_AccLimLM = GCf_AccLimVIP = 0;
    GCf_Vacant = 0;
    setDate(1, kDay);
    const mod_DPontZi::SummaryCounts recorded = mod_DPontZi::CountsByPlaceOfRecording();
    const mod_DPontZi::SummaryCounts home = mod_DPontZi::CountsByHomeWorkPlace();
    const int co = int(codes.indexOf(QStringLiteral("CO"))), n = int(codes.indexOf(QStringLiteral("N")));
    // Fixed numbers beside the comparison above, which would also pass if both ways of counting
    // were wrong alike. Atelier by home shows the subtraction: Popescu and Radu are on the books
    // (2), Radu has an N (1), both reach half their hours (2), and 2 - 1 - 2 = -1.
    struct Expected {
        const char* what;
        int value, expected;
    } expected[] = {
        {"Depozit by recording: Toma's 8 and Ene's 3 of 6", recorded.value({3, 1}).prez, 2},
        {"Depozit by home: Ene and Pop on the books", home.value({3, 1}).nrScr, 2},
        {"Depozit by home: Ene present, Pop not", home.value({3, 1}).prez, 1},
        {"Depozit by home: Pop not present", home.value({3, 1}).nePon, 1},
        {"Atelier by recording: the CO of nobody counts", recorded.value({1, 1}).codes[size_t(co)], 1},
        {"Atelier by recording: the 8 of nobody is no presence", recorded.value({1, 1}).prez, 0},
        {"Atelier by recording: Radu's N", recorded.value({1, 1}).codes[size_t(n)], 1},
        {"Birou by recording: Radu's 5 and Ionescu's 4", recorded.value({2, 1}).prez, 2},
        {"Atelier by home: Popescu's 3 + 2 and Radu's 5 from Birou", home.value({1, 1}).prez, 2},
        {"Atelier by home: Radu's N at home", home.value({1, 1}).codes[size_t(n)], 1},
        {"Atelier by home: more than on the books", home.value({1, 1}).nePon, -1},
        {"Birou shift 3 by home: a blank before the 6", home.value({2, 3}).prez, 1},
        {"work place 0 by recording: Lungu's ten digits", recorded.value({0, 0}).prez, 1},
        {"work place 0 by home: Lungu's 0 and ten digits", home.value({0, 0}).prez, 1},
        {"work place 0 by home: nobody left not present", home.value({0, 0}).nePon, 0},
    };
    for (const Expected& e : expected) EXPECT_EQ(e.value, e.expected) << e.what;
    mod_DPontZi::SetListWindow(nullptr);
    AccesLM = lm;
    AccesVIP = vip;
}

TEST_F(ListWindowTest, TheListsShowOnlyTheWorkPlacesAndVipEmployeesTheUserMaySee) {
    // Only Atelier is granted here, unlike in the test before, so Depozit is closed as well.
    exec(QStringLiteral("INSERT INTO pLMAcces (Cod_Unit, Anul, Luna, Cod_LocM, CUser) VALUES (1, 2024, 3, 1, 'operator')"));
    const bool lm = AccesLM, vip = AccesVIP;
    AccesLM = AccesVIP = false;
    open();
    setDate(1, kDay);
    choose(1);
    mod_DPontZi::SetListWindow(window);
    // Runs the query anew on each call, so it sees the limits set just before.
    auto marcas = [] {
        QList<int> out;
        for (auto rs = mod_DPontZi::GetRcsPrezZilDet(); rs && !rs->Eof(); rs->MoveNext())
            out << rs->GetFldAsLong(QStringLiteral("Marca"));
        return out;
    };
    // The work place limit goes by the month row and not by the recording: Marin stays although
    // recorded at Birou. The VIP limit takes away Vasile, the only VIP of the month. Neither
    // touches Popescu and Radu, so the count for Atelier, shift 1 stays 2.
    struct Case {
        int16_t limLM, limVIP;
        QList<int> rows;
        int booksAtAtelier;
    } cases[] = {
        {0, 0, {1, 1, 2, 2, 3, 3, 4, 5, 9}, 2},
        // Work place 1 only: Ionescu and Toma have month rows at 2; Lungu has none, Marin's is at 1.
        {1, 0, {1, 1, 3, 3, 4, 5}, 2},
        {0, 1, {1, 1, 2, 2, 4, 5, 9}, 2},
    };
    for (const Case& c : cases) {
        GCf_AccLimLM = c.limLM;
        GCf_AccLimVIP = c.limVIP;
        EXPECT_EQ(marcas(), c.rows) << c.limLM << c.limVIP;
        auto rs = DBConn->Execute(mod_DPontZi::NrScrSql(1, 1));
        EXPECT_EQ(rs->Fields()->Item(QStringLiteral("Rezult"))->Value().toInt32(), c.booksAtAtelier);
    }
    // The VIP limit is still on from the last case, but neither Ionescu nor Toma is VIP, so the 0
    // comes from the work place alone.
    GCf_AccLimLM = 1;
    auto rs = DBConn->Execute(mod_DPontZi::NrScrSql(2, 1));
    EXPECT_EQ(rs->Fields()->Item(QStringLiteral("Rezult"))->Value().toInt32(), 0) << "Birou is not granted";
    mod_DPontZi::SetListWindow(nullptr);
    AccesLM = lm;
    AccesVIP = vip;
}

// ---------------------------------------------------------------- the printed lists

// Runs the chosen list with the preview answered: the list's text and
// LsPageRows are read while the preview is open, the PDF is written from it.
struct Printed {
    // Stays 0 when the list had no rows and no preview came up; the other members then say nothing
    // about a drawn list.
    int previews = 0;
    QString text;
    // Optional, so that page rows never set while the preview was open can be told from an empty
    // list of them.
    std::optional<std::vector<int32_t>> pageRows;
    // Empty when no PDF was asked for, and the checks on it are skipped whenever it is empty.
    QString pdfText;
    std::vector<int> rowStarts;
};

// The list printed through the list kit, with the text of its pages as the grid
// paginates it while the preview is up.
Printed printList(frmC_LsPontZi* w, bool withPdf) {
    Printed out;
    // The text has to be taken in the last callback, while the preview is open, because the grid
    // is emptied once it closes. The window must already have its list, dates and filters chosen,
    // as the drawing function reads them.
    const lists::liststesting::Printed p = lists::liststesting::PrintGrid(
        w->grid(), withPdf, [w] { mod_DPontZi::SelLsPontZi(w); }, 0,
        [&out](const TabulorGrid& g) { out.text = liststest::listText(g); });
    out.previews = p.previews;
    out.pageRows = p.pageRows;
    out.pdfText = p.pdfText;
    out.rowStarts = p.rowStarts;
    return out;
}

TEST_F(ListWindowTest, EachListPrintsItsGoldenText) {
    struct Case {
        int list;
        const char* golden;
        const char* pdfLine;     // a row as the PDF shows it
        const char* lastStatus;  // the status line once the list is drawn
    } cases[] = {
        {0, "LsPontZiDet.txt", "Popescu Ion", "Marca : 9"},
        {1, "LsPrezZilDet.txt", "Toma Ilie", "Marca : 9"},
        {2, "LsPrezZilCentPLP.txt", "Depozit", "Loc Munca : Depozit"},
        {3, "LsPrezZilCentPLA.txt", "TOTAL", "Loc Munca : Birou"},
        {4, "LsNePonZi.txt", "Enache Vlad", "LocM : Birou"},
    };
    // The first heading line is a global, so it is given a known text to look for in the PDF and
    // cleared after the loop.
    GCf_AntetLinia[0] = Value(QStringLiteral("SC Test SRL"));
    open();
    // Landscape: the widest list's columns fit on one page across.
    find<QRadioButton>(QStringLiteral("opt_Pag(1)"))->setChecked(true);
    for (const Case& c : cases) {
        choose(c.list);
        // The first list covers the whole period and keeps both month dates; the others read the
        // second date box only.
        if (c.list != 0) setDate(1, kDay);
        const Printed p = printList(window, true);
        ASSERT_EQ(p.previews, 1) << c.golden;
        // Drawing reports progress in the status line, so the last entry names the last row drawn.
        // value() returns an empty text if nothing was reported, and the comparison fails without
        // a crash.
        EXPECT_EQ(host.status.value(host.status.size() - 1), QLatin1String(c.lastStatus)) << c.golden;
        EXPECT_EQ(p.text, golden(QLatin1String(c.golden))) << c.golden << "\n" << p.text.toStdString();
        ASSERT_TRUE(p.pageRows.has_value());
        // The first entry is the row where the data start, the second the row where the last page
        // starts. On a single page both are 3.
        EXPECT_EQ(*p.pageRows, (std::vector<int32_t>{3, 3})) << c.golden;
        // Page rows or grid rows left over would still be there when the next case of this loop
        // draws into the same grid.
        EXPECT_FALSE(LsPageRows.has_value()) << "cleared after the preview";
        EXPECT_EQ(window->grid()->GetRowCount(), 0) << "the grid is emptied after the preview";
        if (!p.pdfText.isEmpty()) {
            for (const QString& t : {QStringLiteral("SC Test SRL"), QStringLiteral("Pagina: 1/1"),
                                     QString::fromLatin1(c.pdfLine)})
                EXPECT_TRUE(p.pdfText.contains(t)) << c.golden << ": " << t.toStdString();
        }
        // The title and subtitle of the golden file, as the PDF prints them.
        const QStringList lines = golden(QLatin1String(c.golden)).split(QLatin1Char('\n'));
        if (!p.pdfText.isEmpty()) {
            for (int i : {1, 2}) EXPECT_TRUE(p.pdfText.contains(lines.value(i))) << lines.value(i).toStdString();
        }
        // Back to the full month and the first list, so each case starts from the state in which
        // the window opened.
        setDate(1, QStringLiteral("2024-03-31"));
        choose(0);
    }
    GCf_AntetLinia[0] = Value();
}

TEST_F(ListWindowTest, ALongListBreaksItsPagesByTheBudget) {
    // 120 rows of one person on the 8th: 120 detail rows under one person.
    for (int i = 0; i < 120; ++i) presence(8, QStringLiteral("2024-03-08"), QStringLiteral("%1").arg(i % 9), 1, 1);
    open();
    choose(1);
    setDate(1, QStringLiteral("2024-03-08"));
    // A separate grid in portrait is measured, the orientation this test prints in, since it
    // leaves the page option as the window opened it.
    TabulorGrid probe;
    probe.SetLandscape(false);
    const int rows = modLsUtils::GetRowsPerPage(window, &probe, 2);
    // This must stop the test: with 3 rows or fewer the budget would be 0 or negative, and the
    // loop that collects the page starts would never end.
    ASSERT_GT(rows, 3);
    const int budget = rows - 3;
    ASSERT_LT(budget, 120) << "the list must run over a page";
    // Data start in row 3; each page takes the budget's rows.
    std::vector<int> starts;
    // With 50 rows to a page the budget would be 47 and the pages would start at rows 3, 50 and
    // 97, the last one holding the remaining 26 of the 120.
    for (int first = 3; first < 3 + 120; first += budget) starts.push_back(first);
    const Printed p = printList(window, false);
    ASSERT_EQ(p.previews, 1);
    EXPECT_EQ(p.rowStarts, starts);
    ASSERT_TRUE(p.pageRows.has_value());
    // Only the start of the data and the start of the last page are kept here; the pages between
    // show in rowStarts alone.
    EXPECT_EQ(*p.pageRows, (std::vector<int32_t>{3, starts.back()}));
    EXPECT_GT(starts.size(), 1u);
}

TEST_F(ListWindowTest, ADateWithoutPresenceRowsPrintsNothing) {
    open();
    // The list of persons without presence is not among these, as a date without recordings is not
    // an empty case for it.
    for (int list : {1, 2, 3}) {
        choose(list);
        setDate(1, liststest::kNoRowsDay);
        // Cleared after the list and date are chosen, so that the comparison sees only what the
        // print run itself reports.
        host.status.clear();
        const Printed p = printList(window, false);
        EXPECT_EQ(p.previews, 0) << list;
        EXPECT_EQ(host.status, QStringList{kEmptyText}) << list;
    }
    // The work-place filter of the detailed presence excludes every row of the date.
    choose(1);
    setDate(1, kDay);
    filterBy("LocM", QStringLiteral("3"));
    // Removes Toma's 8, the one row of the 5th recorded at work place 3. Eight rows of that date
    // remain, so it is the filter that leaves the list empty.
    exec(QStringLiteral("DELETE FROM pDPontZi WHERE Cod_LocM=3"));
    host.status.clear();
    EXPECT_EQ(printList(window, false).previews, 0);
    EXPECT_EQ(host.status, QStringList{kEmptyText});
    // A reversed period of the detailed timesheet.
    choose(0);
    // Start after end counts as no rows, with the same message as an empty date, and opens no
    // preview.
    setDate(0, QStringLiteral("2024-03-31"));
    setDate(1, QStringLiteral("2024-03-01"));
    host.status.clear();
    EXPECT_EQ(printList(window, false).previews, 0);
    EXPECT_EQ(host.status, QStringList{kEmptyText});
}

}  // namespace

}  // namespace corvalt::time
