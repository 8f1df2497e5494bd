// The salary data window's employee selection driven by keys: the number box, the
// VIP and work-place checks, adding a person to the month, the refusals, the
// archived month, the fixed-employee mode, the insurance-type list by contract,
// and the meal-ticket flag that opening an employee stores.
#include <gtest/gtest.h>

#include <QLabel>

#include <tuple>

#include "platform/host/HalmereMessageBox.h"
#include "platform/host/WorkspaceWindow.h"
#include "platform/widgets/testing/WindowWaits.h"
#include "shell/WindowControls.h"
#include "staff/tests/DaSalTestSupport.h"

namespace corvalt::staff {

namespace staff_test {
namespace {

namespace wt = corvalt::widgets::testing;

// Adds nothing to its base; the separate name only groups these tests in gtest's report and
// filter.
class DaSalSelect : public DaSalWindowTest {};

TEST_F(DaSalSelect, TheNumberBoxRefusesSignsAndEmptiesWhatIsNoNumber) {
    open();
    // The sign and the point are dropped and the digits kept, so "-1.2" ends as "12" and the box
    // isn't emptied.
    type(QStringLiteral("DBtx_Marca"), QStringLiteral("-1.2"));
    EXPECT_EQ(text(QStringLiteral("DBtx_Marca")), QStringLiteral("12"));
    for (const char* typed : {"0", "abc"}) {
        SCOPED_TRACE(typed);
        // Cleared on each pass, so that the check for no boxes speaks for this input alone.
        host.boxes.clear();
        load(QLatin1String(typed));
        EXPECT_EQ(text(QStringLiteral("DBtx_Marca")), QString());
        EXPECT_TRUE(host.boxes.empty()) << shownBoxes();
        EXPECT_EQ(window->mode(), staff::frmC_DaSal::None);
    }
    load(QStringLiteral("1"));
    EXPECT_EQ(window->mode(), staff::frmC_DaSal::Shown);
    // The background follows the mode: 235, 235, 235 while an employee is shown, 255, 255, 204
    // when there is none, as checked again at the end.
    EXPECT_EQ(window->palette().color(QPalette::Window), QColor(235, 235, 235));
    for (const char* a : {"actPersIn", "actDelDaSal", "actModDaSal"}) EXPECT_TRUE(visible(QLatin1String(a))) << a;
    // A keystroke in the number clears what was shown.
    type(QStringLiteral("DBtx_Marca"), QStringLiteral("2"));
    EXPECT_EQ(window->mode(), staff::frmC_DaSal::None);
    EXPECT_FALSE(visible(QStringLiteral("actModDaSal"))) << shownBoxes();
    EXPECT_EQ(window->palette().color(QPalette::Window), QColor(255, 255, 204));
}

TEST_F(DaSalSelect, VipAndWorkPlaceAreRefusedOnlyWhenTheUnitLimitsAndTheUserLacksTheRight) {
    // One row sets both limits and both rights; `why` is the second half of the refusal and stays
    // empty where the employee opens.
    struct Case {
        int marca;
        int16_t limitVip, limitLM;
        bool accesVip, accesLM;
        bool refused;
        const char* why;
    };
    // Three rows for each check: limit on without the right refuses, limit on with the right
    // opens, limit off opens even without the right. The other limit stays 0 throughout, so a
    // refusal can come from one check only.
    const Case cases[] = {
        {corvalt::fixture::kMarcaVip, 1, 0, false, false, true, "Marca 3 este VIP."},
        {corvalt::fixture::kMarcaVip, 1, 0, true, false, false, ""},
        {corvalt::fixture::kMarcaVip, 0, 0, false, false, false, ""},
        {corvalt::fixture::kMarcaIonescu, 0, 1, false, false, true,
         "Marca 2 este la un LM la care nu aveti drepturi."},
        {corvalt::fixture::kMarcaIonescu, 0, 1, false, true, false, ""},
        {corvalt::fixture::kMarcaIonescu, 0, 0, false, false, false, ""},
    };
    // Opened once, before the loop changes the limits and rights, so the window has to consult
    // them at each load. Values remembered from its opening would fail the later rows.
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.marca) + " vip " + std::to_string(c.limitVip) + " lm " + std::to_string(c.limitLM));
        GCf_AccLimVIP = c.limitVip;
        GCf_AccLimLM = c.limitLM;
        AccesVIP = c.accesVip;
        AccesLM = c.accesLM;
        host.boxes.clear();
        load(QString::number(c.marca));
        if (c.refused) {
            // An ASSERT, because the next line reads the first box and an empty list has none.
            ASSERT_EQ(host.boxes.size(), 1u) << shownBoxes();
            // The text is a common part with the number, two carriage returns and the reason; for
            // 3 it reads "Nu aveti acces la marca 3...", then "Marca 3 este VIP."
            EXPECT_EQ(host.boxes[0].text, QStringLiteral("Nu aveti acces la marca %1...").arg(c.marca) +
                                              QStringLiteral("\r\r") + QLatin1String(c.why));
            EXPECT_EQ(text(QStringLiteral("DBtx_Marca")), QString());
            EXPECT_EQ(window->mode(), staff::frmC_DaSal::None);
        } else {
            EXPECT_EQ(window->mode(), staff::frmC_DaSal::Shown) << shownBoxes();
        }
    }
}

TEST_F(DaSalSelect, APersonWithoutAMonthRowIsAddedOnYesAndNothingIsWrittenOnNo) {
    person(50, QStringLiteral("Marin"), QStringLiteral("Elena"));
    open();
    // Adding a person writes one row to each of these tables. All four are counted after both
    // answers, so a half-done addition or a leftover row after No shows up.
    const QStringList tables = {QStringLiteral("pCorvalt"), QStringLiteral("pExtensii"), QStringLiteral("pBazeCAS"),
                                QStringLiteral("pConcStat")};
    answers = {IDNO};
    load(QStringLiteral("50"));
    // Two boxes: the question, which takes the IDNO, and then the notice that the addition was
    // given up.
    ASSERT_EQ(host.boxes.size(), 2u) << shownBoxes();
    EXPECT_EQ(host.boxes[0].text, QStringLiteral("Marca : 50 - CNP : 1960101123456 are DATE PERSONALE.\r\r"
                                                 "Adaugati in SALARIZARE ?\r\rNume : Marin Elena"));
    EXPECT_EQ(host.boxes[1].text, QStringLiteral("Ati renuntat la introducerea in salarizare a marcii 50 ..."));
    for (const QString& t : tables) EXPECT_EQ(monthRows(50, t), 0) << t.toStdString();
    EXPECT_EQ(window->mode(), staff::frmC_DaSal::None);

    // The same number is loaded again: having answered No before must not keep the person from
    // being offered and added now.
    host.boxes.clear();
    answers = {IDYES};
    load(QStringLiteral("50"));
    for (const QString& t : tables) EXPECT_EQ(monthRows(50, t), 1) << t.toStdString();
    // The month row stores one name made of the two personal ones, "Marin" and "Elena" giving
    // "Marin Elena"; trimming keeps padding out of the comparison.
    EXPECT_EQ(stored(50, QStringLiteral("Nume_Pren")).toText().trimmed(), QStringLiteral("Marin Elena"));
    EXPECT_EQ(window->mode(), staff::frmC_DaSal::Shown) << shownBoxes();
    EXPECT_EQ(text(QStringLiteral("DBtx_NuPre")).trimmed(), QStringLiteral("Marin Elena"));
}

// The question is the host's own box, answered as the clerk answers the program's
// boxes: F9 for "Da", F10 for "Nu".
TEST_F(DaSalSelect, TheQuestionToAddAPersonTakesF9AndF10) {
    // Two persons, one for each key, so neither pass starts with rows that the other one added.
    person(53, QStringLiteral("Dobre"), QStringLiteral("Ana"));
    person(54, QStringLiteral("Dobre"), QStringLiteral("Ion"));
    open();
    // The handler in place is kept, and the replacement passes it every box except the question.
    // Only the question becomes a real window; the others go on being recorded and answered from
    // `answers`.
    const auto recorded = Host().onMessageBox;
    Host().onMessageBox = [&](const QString& t, const QString& title, int flags) {
        if (!t.contains(QStringLiteral("Adaugati in SALARIZARE ?"))) return recorded(t, title, flags);
        return int(corvalt::host::HalmereMessageBox(t, title, flags));
    };
    for (const auto& [marca, key, rows] : {std::tuple{53, Qt::Key_F9, 1}, std::tuple{54, Qt::Key_F10, 0}}) {
        SCOPED_TRACE(marca);
        // The watch has to exist before load() is called, since load() doesn't return until the
        // modal question is answered. The first function finds the box, or gives null while it
        // isn't up; the second one answers it.
        wt::WindowWatch clerk(
            [] {
                // Matched by object name, so that another modal window is not taken for the
                // question and sent the key.
                QWidget* box = QApplication::activeModalWidget();
                return box && box->objectName() == QLatin1String(corvalt::host::kHalmereMessageBoxName) ? box
                                                                                                       : nullptr;
            },
            [key](QWidget* box) { QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, key); });
        load(QString::number(marca));
        // Proves that the question really came up. Without this the F10 pass, which expects no
        // row, would also succeed if nothing had been asked.
        EXPECT_EQ(clerk.acted(), 1);
        EXPECT_EQ(monthRows(marca, QStringLiteral("pCorvalt")), rows);
        // `rows` serves as the expected mode too: 1 means the person was added and is shown, 0
        // that nobody is.
        EXPECT_EQ(window->mode(), rows ? staff::frmC_DaSal::Shown : staff::frmC_DaSal::None) << shownBoxes();
    }
    // Put back before the test returns: the replacement refers to the local `recorded`, which ends
    // with this function.
    Host().onMessageBox = recorded;
}

// While the question is up the host's key bar shows its keys, F9 "Da" and F10 "Nu",
// as it shows the keys of the program's own boxes, and a key of the bar answers it;
// once it is answered the bar shows the window's keys again and no key of the box.
TEST_F(DaSalSelect, TheQuestionToAddAPersonShowsItsKeysOnTheKeyBarWhileItIsUp) {
    person(55, QStringLiteral("Ene"), QStringLiteral("Ana"));
    person(56, QStringLiteral("Ene"), QStringLiteral("Ion"));
    open();
    corvalt::host::WorkspaceWindow* bar = zhost->window();
    // Reads the bar from F1 to F10 and keeps the captions of the visible keys in that order, which
    // is why the exact list below has F9 ahead of F10.
    const auto keys = [bar] {
        QStringList shown;
        for (int fx = 1; fx <= 10; ++fx)
            if (bar->hotKeyVisible(fx)) shown << bar->hotKeyCaption(fx);
        return shown;
    };
    const auto recorded = Host().onMessageBox;
    Host().onMessageBox = [&](const QString& t, const QString& title, int flags) {
        if (!t.contains(QStringLiteral("Adaugati in SALARIZARE ?"))) return recorded(t, title, flags);
        return int(corvalt::host::HalmereMessageBox(t, title, flags));
    };
    // The bar with the window open and nobody loaded, which is what it must return to after a No.
    const QStringList before = keys();
    // If the window itself showed "F9 -Da", waiting for that caption would prove nothing about the
    // box.
    ASSERT_FALSE(before.contains(QStringLiteral("F9 -Da")));
    // No by the bar's F10, then Yes by its F9.
    for (const auto& [marca, fx, rows] : {std::tuple{55, 10, 0}, std::tuple{56, 9, 1}}) {
        SCOPED_TRACE(marca);
        // Both are set inside the watch while the box is up and checked after load() returns.
        QStringList whileUp;
        bool answered = false;
        wt::WindowWatch clerk(
            [] {
                QWidget* box = QApplication::activeModalWidget();
                return box && box->objectName() == QLatin1String(corvalt::host::kHalmereMessageBoxName) ? box
                                                                                                       : nullptr;
            },
            [&, fx = fx](QWidget* box) {
                (void)QTest::qWaitFor([&] { return keys().contains(QStringLiteral("F9 -Da")); }, wt::kWaitMs);
                // Taken before answering, which takes the box's keys away. If they never appeared,
                // the key goes to the box itself, F10 as Key_F1 + 10 - 1, because an unanswered
                // box would keep load() from returning.
                whileUp = keys();
                // A key of the bar that is not the box's would reach the window under it.
                if (whileUp.contains(QStringLiteral("F9 -Da")))
                    answered = bar->clickHotKey(fx);
                else
                    QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_F1 + fx - 1);
            });
        load(QString::number(marca));
        EXPECT_EQ(clerk.acted(), 1);
        // Stays false when the clerk had to press the key on the box, so that way out can't pass
        // for a working bar.
        EXPECT_TRUE(answered) << "the bar's key was hidden or disabled";
        EXPECT_EQ(whileUp, (QStringList{QStringLiteral("F9 -Da"), QStringLiteral("F10 -Nu")}))
            << whileUp.join(QStringLiteral(", ")).toStdString();
        EXPECT_EQ(monthRows(marca, QStringLiteral("pCorvalt")), rows);
        // Polled, as the bar may change only after load() is back. After No nobody is shown and
        // the bar must equal `before`; after Yes an employee is on screen and the window's keys
        // may differ, so only the absence of the box's keys is required.
        const auto boxKeysGone = [&] {
            const QStringList now = keys();
            return !now.contains(QStringLiteral("F9 -Da")) && !now.contains(QStringLiteral("F10 -Nu")) &&
                   (rows != 0 || now == before);
        };
        EXPECT_TRUE(QTest::qWaitFor(boxKeysGone, wt::kWaitMs)) << keys().join(QStringLiteral(", ")).toStdString();
        // An empty bar would also satisfy the wait above, so some key must be visible.
        EXPECT_FALSE(keys().isEmpty()) << "the window's own keys are back";
    }
    // The replacement refers to locals of this test and must not outlive them.
    Host().onMessageBox = recorded;
}

TEST_F(DaSalSelect, RefusedPersonsAndTheArchivedMonthWriteNothing) {
    // 51 has personal data but is refused as STERS, while 77 is never created, so the two loads
    // reach different refusals.
    person(51, QStringLiteral("Stan"), QStringLiteral("Ion"), 1);
    open();
    load(QStringLiteral("51"));
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, QStringLiteral("Marca : 51 - CNP : 1960101123456 are DATE PERSONALE dar este STERS."
                                                 "\r\rNume : Stan Ion\r\rpoate fi recuperat de la DATE PERSONALE."));
    host.boxes.clear();
    load(QStringLiteral("77"));
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, QStringLiteral("Marca : 77 nu este in date personale ..."));
    // Counts can't be negative, so a sum of 0 means that neither number has a row.
    EXPECT_EQ(monthRows(51, QStringLiteral("pCorvalt")) + monthRows(77, QStringLiteral("pCorvalt")), 0);
    window->close();
    // The first window goes away before the month changes, so the next one starts its life in the
    // archive.
    delete window.data();

    // The archived month: an employee of its rows is shown for reading, one without
    // a row cannot be added there.
    person(52, QStringLiteral("Vasile"), QStringLiteral("Ana"));
    // Both are set before open(), and the 4 comes back in the window's label as "04.2024 (A)".
    InArh = true;
    GCf_L_s = 4;
    open();
    host.boxes.clear();
    load(QStringLiteral("1"));
    EXPECT_EQ(window->mode(), staff::frmC_DaSal::Shown) << shownBoxes();
    // Of the three actions seen in the working month this one stays, while those that modify and
    // delete are hidden.
    EXPECT_TRUE(visible(QStringLiteral("actPersIn")));
    EXPECT_FALSE(visible(QStringLiteral("actModDaSal")));
    EXPECT_FALSE(visible(QStringLiteral("actDelDaSal")));
    EXPECT_TRUE(text(QStringLiteral("lb_LunAn")).contains(QStringLiteral("04.2024 (A)")));
    load(QStringLiteral("52"));
    ASSERT_FALSE(host.boxes.empty());
    // Only the last box is compared, so boxes shown ahead of it don't matter here.
    EXPECT_EQ(host.boxes.back().text,
              QStringLiteral("S-a schimbat luna de lucru ...\r\rTrebuie sa iesiti din program si sa reintrati."));
    // Looks in the archive and in the working month, since a row added to either would be wrong.
    EXPECT_EQ(count(QStringLiteral("pArhCorvalt WHERE Marca=52")) + count(QStringLiteral("pCorvalt WHERE Marca=52")), 0);
    GCf_L_s = 5;
}

TEST_F(DaSalSelect, OpenedForAFixedEmployeeTheWindowEditsAtOnceAndF10ClosesIt) {
    person(53, QStringLiteral("Dobre"), QStringLiteral("Mihai"));
    // Built here and not by open(), because InitStrictDaSal has to run before the window is shown.
    // Handing it to `window` lets the test see later whether it was deleted.
    auto* w = new staff::frmC_DaSal;
    window = w;
    // No question for a fixed employee: his rows are added and he is edited.
    EXPECT_TRUE(w->InitStrictDaSal(53)) << shownBoxes();
    EXPECT_TRUE(host.boxes.empty()) << shownBoxes();
    EXPECT_EQ(monthRows(53, QStringLiteral("pExtensii")), 1);
    EXPECT_EQ(w->mode(), staff::frmC_DaSal::Editing);
    EXPECT_EQ(w->strictMarca(), 53);
    w->show();
    QApplication::processEvents();
    answers = {IDNO};
    // Runs the cancel action directly. IDNO is ready in case it asks, and the window must close
    // all the same.
    w->Actions()->Item(QStringLiteral("actRenunt"))->Execute();
    QApplication::processEvents();
    // Closing may delete the window or only hide it; the null test comes first because a deleted
    // one can't be asked whether it is visible.
    EXPECT_TRUE(window.isNull() || !window->isVisible()) << "the window closes whatever the answer";
}

TEST_F(DaSalSelect, ContractTypeTenSwitchesTheInsuranceListAndBack) {
    // Created without rows, so the window can learn nothing from it but that it exists.
    exec(QStringLiteral("CREATE TABLE Ordin1024Din2017 (x INTEGER)"));
    // Each list holds code and caption pairs split by semicolons. Code 3 is only in the C list and
    // code 2 only in the A,B list, which lets the test tell them apart.
    GCf_TipContr = QStringLiteral("1-CIM;10-Zilier;2-Altul");
    GCf_TipAsigD112_AB = QStringLiteral("1-A;2-B");
    GCf_TipAsigD112_C = QStringLiteral("1-C1;3-C3");
    open();
    ASSERT_TRUE(shown(QStringLiteral("DBcb_TipAsigD112")));
    auto* label = window->findChild<QLabel*>(QStringLiteral("lbTipAsigD112"));
    ASSERT_NE(label, nullptr);
    auto* combo = qobject_cast<fernholt::DBComboBox*>(control(QStringLiteral("DBcb_TipAsigD112")));
    struct Case {
        int contract;
        const char* caption;
        const char* secondItem;
    };
    // There, back and there again, so the list has to be refilled on every change and not just on
    // the first.
    const Case cases[] = {{10, "Tip asig 112 (C)", "3"}, {2, "Tip asig 112 (A,B)", "2"}, {10, "Tip asig 112 (C)", "3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.contract);
        choose(QStringLiteral("DBcb_TipContr"), c.contract);
        EXPECT_EQ(label->text(), QLatin1String(c.caption));
        EXPECT_EQ(id(QStringLiteral("DBcb_TipAsigD112")).toText().toInt(), 1) << "reset to the first contract code";
        // Selecting a code that only the expected list has proves which one is loaded. It also
        // leaves the combo off code 1, so the reset on the next pass is a real change.
        combo->setID(corvalt::Value(QLatin1String(c.secondItem)));
        EXPECT_EQ(id(QStringLiteral("DBcb_TipAsigD112")).toText(), QLatin1String(c.secondItem));
    }
}

TEST_F(DaSalSelect, TheMealTicketFlagIsStoredOnlyInTheWorkingMonthForAUserWithTheRight) {
    GCf_CuTicMasa = 1;
    GCf_DauTicMasa = 0;
    struct Case {
        int rights;
        bool archived;
        int stored;
    };
    // Rights 2 in the working month store nothing, rights 6 in the archive store nothing, and only
    // rights 6 in the working month store 1.
    const Case cases[] = {{2, false, 0}, {6, true, 0}, {6, false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rights) + (c.archived ? " archived" : ""));
        // Both tables start from 0 on each pass, so a 1 found later was written by this load.
        exec(QStringLiteral("UPDATE pCorvalt SET CuTichMasa=0"));
        exec(QStringLiteral("UPDATE pArhCorvalt SET CuTichMasa=0"));
        InArh = c.archived;
        GCf_L_s = c.archived ? 4 : 5;
        grant(QStringLiteral("idDaSal"), 6);
        open();
        // The window opens with rights 6 and they are changed before the load, so what counts is
        // the right held when the employee is opened.
        grant(QStringLiteral("idDaSal"), c.rights);
        load(QStringLiteral("1"));
        // Ticked in all three cases, even where the stored value stays 0: the screen shows the
        // computed flag whether or not it may be written.
        EXPECT_TRUE(ticked(QStringLiteral("DBck_CuTichMasa"))) << "the box shows the computed flag";
        EXPECT_EQ(stored(1, QStringLiteral("CuTichMasa")).toInt32(), c.stored);
        // The maximum covers the whole archive, so no row there may have been set, not only that
        // of employee 1.
        EXPECT_EQ(scalar(QStringLiteral("SELECT MAX(CuTichMasa) FROM pArhCorvalt")).toInt32(), 0);
        window->close();
        delete window.data();
        QApplication::processEvents();
    }
    // These globals outlive the test, and later ones in the same run expect the working month.
    InArh = false;
    GCf_L_s = 5;
}

}  // namespace
}  // namespace staff_test

namespace staff_test {
namespace {

// The client edition with the daily timesheet prepares the employee's daily rows
// when he is opened; a refusal of the daily timesheet shows nobody.
TEST_F(DaSalSelect, TheDailyTimesheetOfTheClientEditionIsPreparedOnOpening) {
    GCf_CuPontZi = 2;
    GCf_ModCReal = corvalt::Value(int32_t(252));
    // The test keeps its own shared pointer, so the recorded calls can still be read after the
    // object is handed over.
    auto daily = std::make_shared<RecordingDaily>();
    corvalt::SetDailyTimesheet(daily);
    open();
    load(QStringLiteral("1"));
    EXPECT_EQ(window->mode(), staff::frmC_DaSal::Shown) << shownBoxes();
    // Comparing whole lists fixes the order and the number of calls as well as their arguments:
    // year 2024, month 5, employee 1.
    EXPECT_EQ(daily->calls, (QStringList{QStringLiteral("PutInActLCrt 1"), QStringLiteral("PutPontZiMarca 2024 5 1")}));
}

}  // namespace
}  // namespace staff_test

}  // namespace corvalt::staff
