// The insured-persons window of the health declarations driven by keys: opening once
// through the dispatcher with the employer records made once, a new row and its
// defaults, the fund picker, the deletion guards, the take-over from the window, every
// way of leaving recomputing the totals, and a picture.
#include "ass_support.h"
#include "platform/value/testing/TestFolders.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

#include "controls/grid/Column.h"
#include "controls/grid/DBGrid.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "declarations/DeclarationWindows.h"
#include "declarations/frmC_DeclAsS1.h"
#include "declarations/frmC_DeclAsS3.h"
#include "declarations/modDeclAsS.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/host/HalmereMessageBox.h"
#include "platform/host/HostData.h"
#include "platform/host/ZorvexHost.h"
#include "platform/widgets/Twips.h"
#include "platform/widgets/testing/Answers.h"
#include "platform/widgets/testing/WidgetTesting.h"
#include "schema/testing/Fixture.h"
#include "shell/modApp.h"
#include "shell/wfActions.h"
#include "shell/wfMain.h"

namespace corvalt::declarations {

namespace {

using asstest::rows;
using asstest::text;
using corvalt::Value;
using declarations::frmC_DeclAsS1;

// The program's boxes while it lives: their texts and details; Yes when `yes` holds
// and the box has it, else closed (its escape button: No).
struct Answers : decltest::Answers {
    // The host's own box (the take-over's question): Yes or No.
    QStringList hostTexts;
    // The lambda reads `yes` when a box appears, not when this object is made, so a test can
    // change its answer between two key presses. It also holds `this`, so the object must stay
    // where it was built.
    corvalt::widgets::testing::EveryBox hostAnswers{
        [this](const corvalt::widgets::Question& q) {
            hostTexts << q.text;
            // The button is chosen by its caption, "Da" or "Nu", so the answer does not depend on
            // the order of the buttons.
            return corvalt::widgets::testing::EveryBox::buttonOf(q, yes ? QStringLiteral("Da") : QStringLiteral("Nu"));
        },
        corvalt::widgets::testing::EveryBox::named(QString::fromLatin1(corvalt::host::kHalmereMessageBoxName))};
};

// Opens the window on May 2024 and drives it by keys. The open window is reached through the
// global modDeclAsS::frm_DeclAsS1, and the employer window is replaced by a hook that does nothing
// unless a test puts its own in. Tests create their Answers before the window opens, so that a box
// raised on the way is answered.
class AssWindowTest : public asstest::AssTest {
protected:
    void SetUp() override {
        AssTest::SetUp();
        asstest::UseMonth(2024, 5);
        asstest::StoreMonth(2024, 5);
        GCf_DenUnit = Value(QStringLiteral("SC Exemplu SRL"));
        // A pointer left from elsewhere would make openWindow() report a window that this test did
        // not open.
        modDeclAsS::frm_DeclAsS1 = nullptr;
        // The employer window has tests of its own.
        frmC_DeclAsS1::OpenEmployer = [](frmC_DeclAsS1*) {};
    }
    void TearDown() override {
        // The window goes first, while the hook and the globals it was opened with are still in
        // place.
        closeWindow();
        // Putting this opener back also drops a test's own lambda, which may hold references to
        // locals of a test body that has ended.
        frmC_DeclAsS1::OpenEmployer = [](frmC_DeclAsS1* owner) { declarations::frmC_DeclAsS3::OpenFrom(owner); };
        GCf_DenUnit = Value();
        AssTest::TearDown();
    }
    // Returns what the global holds after the call, so a window that did not open gives null.
    // Callers assert on it before they use it.
    frmC_DeclAsS1* openWindow() {
        modDeclAsS::OpenDeclAss(Value(int32_t(7)), QStringLiteral("idDeclAss"), QString(), 6, 6);
        QApplication::processEvents();
        return modDeclAsS::frm_DeclAsS1;
    }
    // Works with or without an open window, so a test may call it between rounds and TearDown can
    // call it again.
    void closeWindow() {
        if (modDeclAsS::frm_DeclAsS1) modDeclAsS::frm_DeclAsS1->close();
        QApplication::processEvents();
        // Outside a running event loop processEvents() may leave deferred deletions waiting.
        // Sending them here destroys the old window before the next one opens.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Cleared even when the window refused to close, so that the next opening starts from
        // null.
        modDeclAsS::frm_DeclAsS1 = nullptr;
    }
    // Sends the key to the focused widget when it belongs to `w`, as a keyboard would, so a cell
    // editor sees it before the window does. With the focus elsewhere or nowhere the window itself
    // gets it. Settling afterwards lets the checks that follow see the result.
    static void key(QWidget* w, Qt::Key k) {
        QWidget* f = QApplication::focusWidget();
        QTest::keyClick(f && f->window() == w ? f : w, k);
        corvalt::widgets::testing::settle();
    }
    // Keeps the order of the window's action collection, so comparing with a list checks the order
    // as well as the names. It looks at visibility and not at whether an action is enabled.
    static QStringList shownActions(frmC_DeclAsS1* w) {
        QStringList out;
        for (const auto& a : w->Actions()->NewEnum())
            if (a->Visible()) out << a->Name();
        return out;
    }
    // Finds the column by its data field, ignoring case, since captions may differ from field
    // names. The result is -1 when no column shows the field.
    static int16_t column(frmC_DeclAsS1* w, const char* field) {
        for (int16_t i = 0; i < w->grid()->Columns()->Count(); ++i)
            if (w->grid()->Columns()->Item(i)->DataField().compare(QLatin1String(field), Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    }
    // Brings the month's insured persons in through the window's take-over.
    frmC_DeclAsS1* openTaken() {
        // F9 takes over without a question because the month starts empty. With rows already
        // present the answer in force would decide.
        auto* w = openWindow();
        // The null goes on to the caller's ASSERT_NE, and no key is sent to a window that is not
        // there.
        if (!w) return nullptr;
        key(w, Qt::Key_F9);
        return w;
    }
};

// Presses F9 three times: on the empty month, then over rows with No, then over rows with Yes.
TEST_F(AssWindowTest, AnEmptyMonthShowsTheFiveActionsAndTakesOverWithoutAQuestion) {
    Answers answers;
    auto* w = openWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(shownActions(w),
              (QStringList{QStringLiteral("actHelp"), QStringLiteral("actAdd"), QStringLiteral("actPrelGen"),
                           QStringLiteral("actCancel"), QStringLiteral("actDeclAtor")}));
    // The employer window's key says what it opens in words (it read "DeclAsSAngajator").
    EXPECT_EQ(w->Actions()->Item(QStringLiteral("actDeclAtor"))->Caption(), QStringLiteral("&Angajator"));
    // The unit name comes from GCf_DenUnit, set in SetUp.
    EXPECT_TRUE(w->windowTitle().endsWith(QStringLiteral(" - SC Exemplu SRL")));
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("lb_LunAn"))->text(), QStringLiteral(" 05.2024 "));
    key(w, Qt::Key_F9);
    EXPECT_TRUE(answers.hostTexts.isEmpty());
    ASSERT_TRUE(w->persons());
    EXPECT_EQ(w->persons()->RecCount(), 2);
    // The four further actions appear once there are rows to work on.
    EXPECT_EQ(shownActions(w).size(), 9);
    // With rows, the question; No leaves them.
    answers.yes = false;
    // The changed name is a marker: it survives a refused take-over, and an accepted one writes
    // POPA over it.
    exec(QStringLiteral("UPDATE pXAs3a SET Nume='ALTUL' WHERE Marca=101"));
    key(w, Qt::Key_F9);
    // The count covers the whole test, so one text means that the first F9 asked nothing and this
    // one asked once.
    EXPECT_EQ(answers.hostTexts.size(), 1);
    // The question is a host box and lands in hostTexts. The notice after No is one of the
    // program's own boxes and lands in texts.
    EXPECT_TRUE(answers.texts.contains(QStringLiteral("Ati renuntat la preluarea generala ...")));
    EXPECT_EQ(text(QStringLiteral("SELECT Nume FROM pXAs3a WHERE Marca=101")), QStringLiteral("ALTUL"));
    answers.yes = true;
    key(w, Qt::Key_F9);
    EXPECT_EQ(text(QStringLiteral("SELECT Nume FROM pXAs3a WHERE Marca=101")), QStringLiteral("POPA"));
}

TEST_F(AssWindowTest, ANewRowStartsWithItsDefaultsAndGetsItsOwnKey) {
    Answers answers;
    auto* w = openWindow();
    ASSERT_NE(w, nullptr);
    // F8 starts a new row and swaps the action set. From here F9 validates and F10 gives up, while
    // in browsing F9 takes over and F10 closes the window.
    key(w, Qt::Key_F8);
    ASSERT_EQ(w->mode(), frmC_DeclAsS1::Adding);
    EXPECT_EQ(shownActions(w), (QStringList{QStringLiteral("actHelp"), QStringLiteral("actValid"),
                                            QStringLiteral("actRenunt")}));
    // Reads the current row at the time of each call, so the same helper serves for the defaults
    // before saving and for the key after it.
    auto f = [&](const char* n) { return w->persons()->Fields()->Item(QLatin1String(n))->Value().toInvariantString(); };
    EXPECT_EQ(f("Marca"), QStringLiteral("0"));
    // No personal code until the clerk types one: the row showed "0" before.
    EXPECT_EQ(f("CNP"), QString());
    EXPECT_EQ(f("Nume"), QStringLiteral("NUME"));
    EXPECT_EQ(f("Prenume"), QStringLiteral("PRENUME"));
    EXPECT_EQ(f("CtgAs"), QStringLiteral("0"));
    key(w, Qt::Key_F9);
    EXPECT_EQ(w->mode(), frmC_DeclAsS1::Browsing) << answers.texts.join(QLatin1Char('|')).toStdString();
    // The month was empty, so the query finds just the new row. The recordset must carry the key
    // that the database holds, or later edits of the row would miss it.
    const QString id = text(QStringLiteral("SELECT Id FROM pXAs3a WHERE Cod_Unit=1 AND An=2024 AND Ln=5"));
    EXPECT_EQ(f("Id"), id);
    // Fields are joined with a bar, so the missing personal code shows as nothing between the
    // first two bars.
    EXPECT_EQ(rows(QStringLiteral("SELECT Marca,CNP,Nume,Prenume,Cod_CAsS,CtgAs,SDL FROM pXAs3a")),
              QStringList{QStringLiteral("0||NUME|PRENUME|0|0|0")});
    // F10 in the edit set gives the row up.
    key(w, Qt::Key_F8);
    key(w, Qt::Key_F10);
    EXPECT_EQ(w->mode(), frmC_DeclAsS1::Browsing);
    EXPECT_EQ(text(QStringLiteral("SELECT COUNT(*) FROM pXAs3a")), QStringLiteral("1"));
    // The same F10 closes the window when browsing, so the window must be seen to have outlived
    // it.
    EXPECT_NE(modDeclAsS::frm_DeclAsS1, nullptr);
}

// Follows one row from fund 1 to fund 2. F6 edits, F7 opens the picker on the Codif column, the
// first F9 takes the fund and the second F9 saves the row.
TEST_F(AssWindowTest, TheFundPickerWritesTheChosenFundIntoTheRow) {
    Answers answers;
    auto* w = openTaken();
    ASSERT_NE(w, nullptr);
    key(w, Qt::Key_F6);  // the first row, 101 of fund 1 "B"
    ASSERT_EQ(w->mode(), frmC_DeclAsS1::Editing);
    EXPECT_FALSE(shownActions(w).contains(QStringLiteral("actRez")));
    // An output argument of the grid's event. The test does not look at it, as it wants the effect
    // on the actions.
    bool cancel = false;
    // Another column comes first, to show that being in edit mode is not enough to offer the
    // picker.
    w->grid()->RaiseBeforeColEdit(column(w, "CNP"), cancel);
    EXPECT_FALSE(shownActions(w).contains(QStringLiteral("actRez")));
    w->grid()->RaiseBeforeColEdit(column(w, "Codif"), cancel);
    ASSERT_TRUE(shownActions(w).contains(QStringLiteral("actRez")));
    key(w, Qt::Key_F7);
    ASSERT_TRUE(w->pickerOpen());
    // Validation keeps its action and its key while the picker is open, and the caption tells the
    // clerk what F9 now does.
    EXPECT_EQ(w->Actions()->Item(QStringLiteral("actValid"))->Caption(), QStringLiteral("Selectez"));
    // With the grid disabled the edited row cannot change under the picker.
    EXPECT_FALSE(w->grid()->isEnabled());
    EXPECT_EQ(w->fundGrid()->DBDataSource()->Fields()->Item(QStringLiteral("Cod_CAsS"))->Value().toInvariantString(),
              QStringLiteral("1"));  // on the row's own fund
    w->fundGrid()->DBDataSource()->MoveNext();  // "CJ"
    key(w, Qt::Key_F9);
    EXPECT_FALSE(w->pickerOpen());
    // Choosing a fund writes into the row being edited and does not save it. The database is
    // checked after the second F9.
    EXPECT_EQ(w->mode(), frmC_DeclAsS1::Editing);
    EXPECT_EQ(w->Actions()->Item(QStringLiteral("actValid"))->Caption(), QStringLiteral("Validez"));
    key(w, Qt::Key_F9);
    EXPECT_EQ(w->mode(), frmC_DeclAsS1::Browsing);
    // The table stores the fund's number, while the grid's Codif column shows its code, so both
    // must move together: 2 and "CJ".
    EXPECT_EQ(text(QStringLiteral("SELECT Cod_CAsS FROM pXAs3a WHERE Marca=101")), QStringLiteral("2"));
    EXPECT_EQ(w->persons()->Fields()->Item(QStringLiteral("Codif"))->Value().toText(), QStringLiteral("CJ"));
    EXPECT_TRUE(answers.texts.isEmpty()) << answers.texts.join(QLatin1Char('|')).toStdString();
}

TEST_F(AssWindowTest, WithoutFundsThePickerDoesNotOpen) {
    Answers answers;
    auto* w = openTaken();
    ASSERT_NE(w, nullptr);
    // The funds are removed after the take-over, so the insured rows are there and editing works,
    // and the picker alone meets an empty list.
    exec(QStringLiteral("DELETE FROM pCaseAsS WHERE Anul=2024 AND Luna=5"));
    key(w, Qt::Key_F6);
    bool cancel = false;
    w->grid()->RaiseBeforeColEdit(column(w, "Codif"), cancel);
    key(w, Qt::Key_F7);
    EXPECT_FALSE(w->pickerOpen());
    // Comparing the whole list proves that there was one box and no other.
    EXPECT_EQ(answers.texts, QStringList{QStringLiteral("Nu exista case de sanatate...")});
    EXPECT_EQ(answers.details, QStringList{QStringLiteral("Introduceti-le la Structuri -> Case Sanatate")});
}

// The checks run in a fixed order: co-insured persons, then certificates, then the question. Each
// step removes the obstacle just reported, so the next F5 reaches the following check.
TEST_F(AssWindowTest, DeletionIsRefusedWhileDependantsOrCertificatesRemain) {
    Answers answers;
    auto* w = openTaken();
    ASSERT_NE(w, nullptr);
    // Row 101 has co-insured and certificates: the co-insured message.
    key(w, Qt::Key_F5);
    EXPECT_EQ(answers.texts.last(), QStringLiteral("Asiguratul are coasigurati si nu se sterge"));
    EXPECT_EQ(answers.details.last(), QStringLiteral("Stergeti intai coasiguratii ..."));
    exec(QStringLiteral("DELETE FROM pXAs3b"));
    key(w, Qt::Key_F5);
    EXPECT_EQ(answers.texts.last(), QStringLiteral("Asiguratul are concedii medicale si nu se sterge"));
    // Certificates of other employees stay, since those of the row's own employee are what block
    // it.
    exec(QStringLiteral("DELETE FROM pXAsCMA2 WHERE Marca=101"));
    answers.yes = false;
    key(w, Qt::Key_F5);
    // Two boxes come up after this F5. The question is recorded first and the notice about giving
    // up is the last.
    EXPECT_EQ(answers.texts.last(), QStringLiteral("Ati renuntat la stergerea asiguratului ..."));
    EXPECT_TRUE(answers.texts.contains(QStringLiteral("Stergeti asiguratul : POPA ANA ?")));
    EXPECT_EQ(text(QStringLiteral("SELECT COUNT(*) FROM pXAs3a")), QStringLiteral("2"));
    answers.yes = true;
    key(w, Qt::Key_F5);
    // Naming the remaining employee shows that the current row went and not its neighbour.
    EXPECT_EQ(rows(QStringLiteral("SELECT Marca FROM pXAs3a")), QStringList{QStringLiteral("102")});
}

// 101 2000 + 102 3000 + 103 1500 = 6500, 5.2 % = 338. No way of leaving opens the
// employer window.
TEST_F(AssWindowTest, EveryWayOfLeavingRecomputesTheTotalsFirst) {
    // Counts openings instead of showing a window. It stands outside the loop, so one opening in
    // any of the three rounds fails the last check.
    int employerShown = 0;
    frmC_DeclAsS1::OpenEmployer = [&](frmC_DeclAsS1*) { ++employerShown; };
    const char* ways[] = {"F10", "close box", "host close"};
    for (const char* way : ways) {
        SCOPED_TRACE(way);
        Answers answers;
        auto* w = openWindow();
        ASSERT_NE(w, nullptr);
        // Wrong totals are planted after the opening, so the right ones can come only from the
        // leaving itself. No take-over is made, so the totals come out with the list of insured
        // persons still empty.
        exec(QStringLiteral("UPDATE pXAs3c SET BzAsSU=1, SDLA=1"));
        if (QLatin1String(way) == QLatin1String("F10"))
            key(w, Qt::Key_F10);
        else if (QLatin1String(way) == QLatin1String("close box"))
            w->close();
        else
            w->WindowProc(corvalt::host::WindowHandle{}, 16, 0, 0);
        QApplication::processEvents();
        EXPECT_EQ(modDeclAsS::frm_DeclAsS1, nullptr);
        // SVTA was not planted but must agree too: 5.2 % of 6500 is 338.
        EXPECT_EQ(rows(QStringLiteral("SELECT BzAsSU,SDLA,SVTA FROM pXAs3c WHERE Cod_CAsS=255")),
                  QStringList{QStringLiteral("6500|338|338")});
        // Finishes the pending deletion, and clears up if a way of leaving left the window open,
        // so that the next round gets a window of its own.
        closeWindow();
    }
    EXPECT_EQ(employerShown, 0);
}

// The employer window opens on its key (fx 22, F14 on the keyboard) over the totals
// recomputed, and its F10 "Iesire" goes back to the insured persons; their F10
// "Iesire" then closes and opens nothing.
TEST_F(AssWindowTest, TheEmployerWindowOpensOnItsKeyAndF10Closes) {
    int shown = 0;
    // The totals are read inside the hook, at the moment of opening, which proves that they were
    // recomputed before the employer window appears. Then the real window is opened.
    frmC_DeclAsS1::OpenEmployer = [&shown](frmC_DeclAsS1* owner) {
        ++shown;
        EXPECT_EQ(text(QStringLiteral("SELECT BzAsSU FROM pXAs3c WHERE Cod_CAsS=255")),
                  QStringLiteral("6500"));
        declarations::frmC_DeclAsS3::OpenFrom(owner);
    };
    Answers answers;
    auto* w = openWindow();
    ASSERT_NE(w, nullptr);
    exec(QStringLiteral("UPDATE pXAs3c SET BzAsSU=1"));
    // Becomes null by itself when the window is deleted, so it can be tested after the window has
    // gone.
    QPointer<QWidget> employer;
    QString shownCaption;
    // Must stand before the key is pressed. The employer window runs its own loop inside that key
    // press, so code placed after it would not run until the window had closed.
    corvalt::widgets::testing::WindowWatch clerk(
        [] { return corvalt::widgets::testing::activeModal(QStringLiteral("frmC_DeclAsS3")); },
        [&](QWidget* t) {
            employer = t;
            // The caption is read while the window lives, before the key that ends it.
            if (auto* form = qobject_cast<wfForm*>(t); form && form->Actions()->Contains(QStringLiteral("actCancel")))
                shownCaption = form->Actions()->Item(QStringLiteral("actCancel"))->Caption();
            // The key alone: the window's own loop ends it and deletes it.
            QWidget* f = QApplication::focusWidget();
            QTest::keyClick(f && f->window() == t ? f : t, Qt::Key_F10);
        });
    key(w, Qt::Key_F14);
    EXPECT_EQ(clerk.acted(), 1) << "the employer window was not shown on its key";
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(shownCaption, QStringLiteral("Iesire"));
    // Either deleted or just hidden counts as gone, since the deletion may come later than the
    // closing.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !employer || !employer->isVisible(); },
                                corvalt::widgets::testing::kWaitMs));
    EXPECT_EQ(modDeclAsS::frm_DeclAsS1, w) << "the insured-persons window went with the employer window";
    key(w, Qt::Key_F10);
    QApplication::processEvents();
    EXPECT_EQ(modDeclAsS::frm_DeclAsS1, nullptr) << "the insured-persons window stayed open";
    // Still one: closing the insured persons did not bring the employer window back.
    EXPECT_EQ(shown, 1);
}

TEST_F(AssWindowTest, AFailedRecomputationKeepsTheWindowOpen) {
    Answers answers;
    auto* w = openWindow();
    ASSERT_NE(w, nullptr);
    {
        // The failure lasts as long as this object, so the second F10, after the block, finds the
        // recomputation working again.
        asstest::FailFaambp fail;
        key(w, Qt::Key_F10);
    }
    EXPECT_EQ(modDeclAsS::frm_DeclAsS1, w);
    ASSERT_FALSE(answers.texts.isEmpty());
    // The box names the step that failed. A window that just stayed open without a word would not
    // pass.
    EXPECT_TRUE(answers.texts.last().contains(QStringLiteral("pasul 5")));
    key(w, Qt::Key_F10);
    EXPECT_EQ(modDeclAsS::frm_DeclAsS1, nullptr);
}

// The two cases lie on either side of the change between September and October 2007, where the
// total columns disappear and the list of categories changes.
TEST_F(AssWindowTest, ColumnsAndCategoriesByPeriod) {
    const struct {
        int year, month;
        bool totals;
        const char* list;
    } cases[] = {{2007, 9, true, "0-?;1-S;2-ACC;3-CM"}, {2007, 10, false, "0-?;1-S;2-CT;3-CM;4-AM"}};
    for (const auto& c : cases) {
        // Gives 200709 or 200710 in a failure message.
        SCOPED_TRACE(c.year * 100 + c.month);
        Answers answers;
        // Replaces the May 2024 set in SetUp and must come before the opening, as the columns are
        // checked right after it.
        asstest::UseMonth(c.year, c.month);
        asstest::StoreMonth(c.year, c.month);
        // The employer records of an old month, made before.
        exec(QStringLiteral("INSERT INTO pXAs3c (Cod_Unit,An,Ln,Cod_CAsS) VALUES (1,%1,%2,255)").arg(c.year).arg(c.month));
        exec(QStringLiteral("INSERT INTO pXAsCMA1 (Cod_Unit,An,Ln) VALUES (1,%1,%2)").arg(c.year).arg(c.month));
        auto* w = openWindow();
        ASSERT_NE(w, nullptr);
        auto fields = w->persons()->Fields();
        EXPECT_EQ(fields->Item(QStringLiteral("SDT"))->Visible(), c.totals);
        EXPECT_EQ(fields->Item(QStringLiteral("SVT"))->Visible(), c.totals);
        EXPECT_EQ(fields->Item(QStringLiteral("CtgAs"))->StyleData(), QLatin1String(c.list));
        EXPECT_TRUE(fields->Item(QStringLiteral("Codif"))->ReadOnly());
        // Without this the next round could be handed the window built for the earlier month.
        closeWindow();
    }
}

// The grid shows each of its columns once: one "Marca" (the frozen read-only copy of
// the employee number, the row's own number staying in the rows for the co-insured and
// certificate windows), no caption twice, every header whole in its column.
TEST_F(AssWindowTest, TheGridShowsEachColumnOnce) {
    Answers answers;
    auto* w = openTaken();
    ASSERT_NE(w, nullptr);
    corvalt::widgets::testing::settle();
    QStringList captions, marca;
    // Collects visible columns only, so a field kept in the rows but hidden from the clerk does
    // not count as shown.
    for (int16_t i = 0; i < w->grid()->Columns()->Count(); ++i) {
        const auto c = w->grid()->Columns()->Item(i);
        if (!c->Visible()) continue;
        captions << c->Caption();
        // The match on part of the name catches both Marca and xMarca, so showing the two together
        // would give a list of two.
        if (c->DataField().contains(QLatin1String("Marca"), Qt::CaseInsensitive)) marca << c->DataField();
    }
    EXPECT_EQ(marca, QStringList{QStringLiteral("xMarca")}) << captions.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(captions.count(QStringLiteral("Marca")), 1) << captions.join(QLatin1Char('|')).toStdString();
    // A set drops repeats, so equal sizes mean that no caption occurs twice.
    EXPECT_EQ(QSet<QString>(captions.begin(), captions.end()).size(), captions.size())
        << captions.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(captions.contains(QStringLiteral("xMarca")));
    // The row's own number is still there for the windows that read it.
    EXPECT_EQ(w->persons()->Fields()->Item(QStringLiteral("Marca"))->Value().toInvariantString(),
              w->persons()->Fields()->Item(QStringLiteral("xMarca"))->Value().toInvariantString());
}

// A double click on a header sorts by its column, the second the other way.
TEST_F(AssWindowTest, HeaderDoubleClickSorts) {
    Answers answers;
    auto* w = openTaken();
    ASSERT_NE(w, nullptr);
    // Goes to the first record each time, because a sort need not leave the current row at the
    // top.
    const auto firstName = [&] {
        w->persons()->MoveFirst();
        return w->persons()->Fields()->Item(QStringLiteral("Nume"))->Value().toText();
    };
    EXPECT_EQ(firstName(), QStringLiteral("POPA"));
    // The signal is emitted directly, which tests the window's answer to it without depending on
    // where the header is drawn.
    emit w->grid()->HeaderDBLClick(column(w, "Nume"), 0);
    EXPECT_EQ(firstName(), QStringLiteral("IONESCU"));
    emit w->grid()->HeaderDBLClick(column(w, "Nume"), 0);
    EXPECT_EQ(firstName(), QStringLiteral("POPA"));
    // Grid and window must still share one recordset after sorting, or edits and keys would work
    // on different rows.
    EXPECT_EQ(w->grid()->DBDataSource(), w->persons());
}

// The window opens wide enough for its columns side by side, as far as the screen
// allows (it opened about 640 px wide and scrolled sideways on a screen with room):
// wholly on the screen, and without a sideways scroll where the columns fit in it.
TEST_F(AssWindowTest, OpensWideEnoughForItsColumnsWithinTheScreen) {
    Answers answers;
    auto* w = openTaken();
    ASSERT_NE(w, nullptr);
    corvalt::widgets::testing::settle();
    const corvalt::flexgrid::FlexGrid* flex = w->grid()->hFlex();
    // The widths are added up in twips and converted once, so that rounding is not repeated for
    // each column.
    int64_t twips = 0;
    for (int32_t c = 0; c < flex->Cols(); ++c) twips += flex->colWidthShown(c);
    const int columns = int(twips / corvalt::widgets::TwipsPerPixel);
    const QSize room = w->RoomOnScreen();
    QDir().mkpath(corvalt::testing::testFolder("CORVALT_DECLARATIONS_ARTEFACTS"));
    // The picture is saved before the checks, so that it is there to look at when one of them
    // fails.
    w->grab().save(corvalt::testing::testFolder("CORVALT_DECLARATIONS_ARTEFACTS", "/ass_asigurati_opened.png"));
    // With narrower columns the width checks below would prove nothing, so the test stops here.
    ASSERT_GT(columns, 640) << "the columns ask for more than the window had";
    // The smaller of need and room is asked for. Columns of 900 px with room for 1400 need 900,
    // and columns of 1600 px need the full 1400.
    EXPECT_GE(w->width(), std::min(columns, room.width()));
    EXPECT_TRUE(w->screen()->availableGeometry().contains(w->frameGeometry())) << "within the screen";
    EXPECT_FALSE(w->findChild<QWidget*>(QStringLiteral("wfFormScroll"))) << "the window itself scrolls";
    // The grid also needs room for a vertical scroll bar and its frame on both sides. With 900 px
    // of columns, a 16 px bar and a 1 px frame that makes 918. Below that a sideways scroll is
    // accepted, provided the window fills its room.
    if (flex->width() >= columns + flex->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2 * flex->frameWidth())
        EXPECT_FALSE(flex->IsHScroll()) << "the columns fit, yet the grid scrolls sideways";
    else
        EXPECT_EQ(w->width(), room.width()) << "the columns do not fit, yet the window is narrower than its room";
}

TEST_F(AssWindowTest, PictureOfTheWindow) {
    Answers answers;
    auto* w = openTaken();
    ASSERT_NE(w, nullptr);
    // A fixed size keeps the picture's dimensions independent of the screen.
    w->resize(1100, 420);
    corvalt::widgets::testing::settle();
    QDir().mkpath(corvalt::testing::testFolder("CORVALT_DECLARATIONS_ARTEFACTS"));
    EXPECT_TRUE(w->grab().save(corvalt::testing::testFolder("CORVALT_DECLARATIONS_ARTEFACTS", "/ass_asigurati.png")));
}

// ---- Through the host's session

class AssDispatchTest : public ::testing::Test, public HostSession {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The program's folder lies in the temporary folder, so each test starts with an empty one
        // of its own.
        modApp::SetProgramFolder(dir.filePath(QStringLiteral("prog")));
        QDir().mkpath(dir.filePath(QStringLiteral("prog")));
        // Answers a host box at once with 1, so that none waits for a user.
        Host().onMessageBox = [](const QString&, const QString&, int) { return 1; };
        UnitLoaded = false;
        modDeclAsS::frm_DeclAsS1 = nullptr;
        RegisterDeclarationWindows();
        frmC_DeclAsS1::OpenEmployer = [](frmC_DeclAsS1*) {};
    }
    // The window is closed and deleted while the session still exists. The session ends after
    // that, and the host services are reset last, which removes the message box handler.
    void TearDown() override {
        if (modDeclAsS::frm_DeclAsS1) modDeclAsS::frm_DeclAsS1->close();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        modDeclAsS::frm_DeclAsS1 = nullptr;
        GCf_Semn[1][0] = Value();
        end();
        frmC_DeclAsS1::OpenEmployer = [](frmC_DeclAsS1* owner) { declarations::frmC_DeclAsS3::OpenFrom(owner); };
        Host() = HostServices();
    }
};

// Runs the action three times: with a right that is too low, with enough, and again with the
// window already open. The closing queries see what all three runs wrote together.
TEST_F(AssDispatchTest, OpensOnceWithTheRightAndMakesTheEmployerRecordsOnce) {
    {
        auto conn = corvalt::fixture::CreateFixtureDatabase();
        conn->Execute(QStringLiteral("UPDATE CFGCorvalt SET PersFiz=1, CNPA='1800101400011'"));
        // The host's side gets the database through the settings, so they are written before the
        // host starts, and this connection is closed first.
        writeSettings(conn->ConnectionString());
        conn->CloseConnection();
    }
    startHost();
    ASSERT_TRUE(wfMain::Main({QStringLiteral("corvalt"), QStringLiteral("7")}));
    GCf_Semn[1][0] = Value(QStringLiteral("POPESCU ION"));
    // With the value 4 the action is refused by a text in the status line and no window appears.
    // With 6, below, the same call opens it.
    host->data()->SetRights(host->user().account, QStringLiteral("idDeclAss"), 4);
    modApp::RunAction(Value(int32_t(1)), QStringLiteral("idDeclAss"), QString(), 6, 0);
    EXPECT_EQ(modDeclAsS::frm_DeclAsS1, nullptr);
    EXPECT_EQ(host->statusText(), QStringLiteral("Nu aveti acces la acest meniu..."));

    host->data()->SetRights(host->user().account, QStringLiteral("idDeclAss"), 6);
    modApp::RunAction(Value(int32_t(1)), QStringLiteral("idDeclAss"), QString(), 6, 0);
    QApplication::processEvents();
    frmC_DeclAsS1* first = modDeclAsS::frm_DeclAsS1;
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(modApp::WindowInstance(QStringLiteral("frmC_DeclAsS1")), first);
    modApp::RunAction(Value(int32_t(1)), QStringLiteral("idDeclAss"), QString(), 6, 0);
    // The same pointer shows that the second run used the window already open.
    EXPECT_EQ(modDeclAsS::frm_DeclAsS1, first);
    // The whole result is compared, so a second record would fail. The name "POPESCU ION" is split
    // after the blank, which stays with the first part, and the personal code set above arrives in
    // CNPA with CF at 0.
    EXPECT_EQ(asstest::rows(QStringLiteral("SELECT Cod_CAsS,CF,CNPA,NRep,PRep FROM pXAs3c WHERE Cod_Unit=1")),
              QStringList{QStringLiteral("255|0|1800101400011|POPESCU |ION")});
    EXPECT_EQ(asstest::rows(QStringLiteral("SELECT CUI FROM pXAsCMA1 WHERE Cod_Unit=1")),
              QStringList{QStringLiteral("1800101400011")});
}

}  // namespace

}  // namespace corvalt::declarations
