// The settlement window of edition 253 and the dispatcher's choice of the output
// window by edition. The fixture's work places 1 "Atelier" and 2 "Birou" carry
// settlements in May 2024 (and different ones in the archived April); employees 1
// and 2 have settlement rows at work place 1.
#include "controls/bound/DBTextBox.h"
#include "controls/grid/DBGrid.h"
#include "output/OutputBoxes.h"
#include "output/frmC_RealDelmiro.h"
#include "output/tests/window_support.h"
#include "platform/flexgrid/FlexGrid.h"

namespace corvalt::output::outputtest {
namespace {

using output::frmC_RealDelmiro;

// Opens the window through the same action the menu uses, drives it with keys and clicks, and
// reads the result from the grid, the offered actions and the database. The amounts set in SetUp
// are the numbers the tests expect, so changing one there changes the expectations below.
class DelmiroTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        GCf_ModCReal = corvalt::Value(int32_t(253));
        exec(QStringLiteral("UPDATE pLocMunca SET LeiEfLuc=100, Decontat=90, Proc_F=90 WHERE Cod_LocM=1"));
        exec(QStringLiteral("UPDATE pLocMunca SET LeiEfLuc=200, Decontat=150, Proc_F=75 WHERE Cod_LocM=2"));
        // The archived row gets another name and amount than the current one, so a test can tell
        // which of the two tables was read or written.
        exec(QStringLiteral("UPDATE pArhLocMunca SET Den_LocM='Atelier vechi', Decontat=7 WHERE Cod_LocM=1"));
        // Employee 2 also has a row at work place 2; it must not show up in the list of work place
        // 1.
        exec(QStringLiteral("INSERT INTO pDecont (Cod_Unit, Anul, Luna, Marca, Cod_LocM, LeiEfLuc, Decontat) VALUES "
                            "(1, 2024, 5, 1, 1, 60, 55), (1, 2024, 5, 2, 1, 40, 35), (1, 2024, 5, 2, 2, 5, 5)"));
        // Messages are collected as "message|description" and answered with 1, so no box waits for
        // a user. The hook captures the fixture, which is why TearDown removes it first.
        output::MsgBoxHook = [this](const QString& m, const QString& d, int32_t, const QString&) -> int16_t {
            boxes << (d.isEmpty() ? m : m + QLatin1Char('|') + d);
            return 1;
        };
    }
    void TearDown() override {
        output::MsgBoxHook = nullptr;
        if (del) del->close();
        // The pointer is a QPointer: if closing has already destroyed the window it reads null,
        // and deleting null does nothing.
        delete del.data();
        WindowTest::TearDown();
    }
    frmC_RealDelmiro* openDelmiro() {
        modApp::RunAction(corvalt::Value(int32_t(7)), QStringLiteral("idRealiz"), QStringLiteral("path"), 6, 0);
        QApplication::processEvents();
        // The cast yields null when no window of this class is open, so callers assert on the
        // result.
        del = qobject_cast<frmC_RealDelmiro*>(modApp::WindowInstance(QStringLiteral("frmC_RealDelmiro")));
        return del.data();
    }
    void key(Qt::Key k) {
        QWidget* target = QApplication::focusWidget();
        // Without a focused widget inside this window the key goes to the window itself, so the
        // shortcuts still arrive.
        if (!target || target->window() != del) target = del.data();
        QTest::keyClick(target, k);
        QApplication::processEvents();
    }
    // Works from the first level, where the list is in view. Item 0 leads to the work places and
    // on to their employees (right idAcoAng), item 1 to the work places' own amounts (right
    // idEProd).
    void chooseLevel(int item) {
        auto* l = del->findChild<QListWidget*>(QStringLiteral("ls_SeleReal"));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(item)).center());
        QApplication::processEvents();
        key(Qt::Key_F9);
    }
    bool shows(const char* action) const {
        // An action that is absent and one that is present but hidden both count as not shown.
        wfActions* a = del->Actions();
        return a->Contains(QLatin1String(action)) && a->Item(QLatin1String(action))->Visible();
    }
    QStringList offered() const {
        QStringList out;
        for (const auto& a : del->Actions()->NewEnum())
            if (a->Visible()) out << a->Caption();
        return out;
    }
    // The text the grid shows (in the regional number format) in the column of that
    // caption, for each row.
    QStringList column(const QString& caption) const {
        auto* g = del->findChild<lattora::DBGrid*>(QStringLiteral("DBgr_Datas(0)"));
        auto* f = g->hFlex();
        QStringList out;
        for (int c = 0; c < f->Cols(); ++c) {
            if (f->TextMatrix(0, c) != caption) continue;
            // Starting at FixedRows keeps the caption row out of the result. A caption that is not
            // found gives an empty list, which fails a comparison with expected values.
            for (int r = f->FixedRows(); r < f->Rows(); ++r) out << f->TextMatrix(r, c);
        }
        return out;
    }
    void type(const QString& text) {
        // Sets the text directly, without key events, so what reaches the save is exactly the
        // given string.
        del->findChild<fernholt::DBTextBox*>(QStringLiteral("DBtx_DecoLM"))->setText(text);
    }

    QPointer<frmC_RealDelmiro> del;
    QStringList boxes;
};

TEST_F(DelmiroTest, TheWorkPlacesLevelNeedsItsRightAndSavesOnlyThatWorkPlacesAmount) {
    // The window is open before the right is granted, and the second attempt succeeds without
    // reopening it: the right is looked up when the level is chosen.
    grant("idEProd", 0);
    ASSERT_TRUE(openDelmiro());
    chooseLevel(1);
    EXPECT_EQ(del->NivelLista(), 0);
    EXPECT_EQ(zhost->statusText(), QStringLiteral("Nu aveti drepturi de acces la acest meniu..."));
    grant("idEProd", 6);
    chooseLevel(1);
    ASSERT_EQ(del->NivelLista(), 1);
    EXPECT_EQ(offered(), (QStringList{QStringLiteral("Ajutor"), QStringLiteral("Modific"), QStringLiteral("Termin")}));
    // Three rows, because the month also has a work place 0 without an amount; 90 and 150 come
    // from SetUp.
    EXPECT_EQ(column(QStringLiteral("Decontat")),
              (QStringList{QStringLiteral("0,0000"), QStringLiteral("90,0000"), QStringLiteral("150,0000")}));
    EXPECT_EQ(del->ModEditare(), -1) << "the list colour while the work places are browsed";
    // The list starts on work place 0, so one step leads to work place 1.
    del->Shown()->MoveNext();  // work place 1
    key(Qt::Key_F6);
    EXPECT_EQ(del->ModEditare(), 2);
    // Typed with a point and shown in the grid with the regional comma, as 12,5000.
    type(QStringLiteral("12.5"));
    key(Qt::Key_F9);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(del->ModEditare(), 0);
    // The neighbouring rows are read too, since an update with too wide a condition would change
    // them as well.
    EXPECT_EQ(rows(QStringLiteral("SELECT Cod_LocM, Decontat FROM pLocMunca WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 "
                                  "ORDER BY Cod_LocM")),
              (QStringList{QStringLiteral("0|0"), QStringLiteral("1|12.5"), QStringLiteral("2|150")}));
    // The archived row of the same work place keeps its 7.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Decontat FROM pArhLocMunca WHERE Cod_LocM=1")).toDouble(), 7.0);
    EXPECT_EQ(column(QStringLiteral("Decontat")).value(1), QStringLiteral("12,5000")) << "shown at once";
}

TEST_F(DelmiroTest, AnAmountThatIsNotANumberChangesNothing) {
    grant("idEProd", 6);
    ASSERT_TRUE(openDelmiro());
    chooseLevel(1);
    del->Shown()->MoveNext();
    // Nothing, blanks, a number with a letter behind it and plain text are to be refused alike,
    // not read as 0 or 12,5.
    for (const char* typed : {"", "  ", "12,5x", "abc"}) {
        // Emptied in each round so that the count of one belongs to this save.
        boxes.clear();
        key(Qt::Key_F6);
        type(QLatin1String(typed));
        key(Qt::Key_F9);
        ASSERT_EQ(boxes.size(), 1) << typed;
        EXPECT_TRUE(boxes.first().startsWith(QStringLiteral("Eroare la actualizare... RealValid|[13] - "))) << typed;
        EXPECT_EQ(del->ModEditare(), 2) << "the edit stays open";
        EXPECT_EQ(scalar(QStringLiteral("SELECT Decontat FROM pLocMunca WHERE Cod_LocM=1")).toDouble(), 90.0);
        EXPECT_EQ(column(QStringLiteral("Decontat")).value(1), QStringLiteral("90,0000"));
        // F10 abandons the edit, so the next round can start a new one with F6.
        key(Qt::Key_F10);
        EXPECT_EQ(del->ModEditare(), 0);
    }
}

// The employees of a work place: reached from the first level, offered no adding
// or deleting, and Termin goes back one level at a time.
TEST_F(DelmiroTest, TheEmployeesOfAWorkPlaceAndTheWayBack) {
    grant("idAcoAng", 6);
    // Old lei affect the work places' amounts, shown as 90,00; the employees' amounts further down
    // keep four decimals.
    GCf_InRon = 0;
    ASSERT_TRUE(openDelmiro());
    chooseLevel(0);
    ASSERT_EQ(del->NivelLista(), 1);
    // On this path a work place is a step towards its employees, so Selectez stands where the
    // other path offers Modific.
    EXPECT_EQ(offered(), (QStringList{QStringLiteral("Ajutor"), QStringLiteral("Selectez"), QStringLiteral("Termin")}));
    EXPECT_EQ(column(QStringLiteral("Decontat")).value(1), QStringLiteral("90,00")) << "old lei: two decimals";
    del->Shown()->MoveNext();
    key(Qt::Key_F9);
    ASSERT_EQ(del->NivelLista(), 2);
    EXPECT_EQ(del->findChild<QLabel*>(QStringLiteral("lb_Level(1)"))->text(), QStringLiteral("Loc munca : 1 - Atelier"));
    // Two rows and not three: employee 2's row at work place 2 is left out.
    EXPECT_EQ(column(QStringLiteral("Marca")), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(column(QStringLiteral("Decontat")), (QStringList{QStringLiteral("55,0000"), QStringLiteral("35,0000")}));
    EXPECT_EQ(offered(), (QStringList{QStringLiteral("Ajutor"), QStringLiteral("Modific"), QStringLiteral("Termin")}));
    key(Qt::Key_F10);
    EXPECT_EQ(del->NivelLista(), 1);
    key(Qt::Key_F10);
    EXPECT_EQ(del->NivelLista(), 0);
    EXPECT_TRUE(del->findChild<QListWidget*>(QStringLiteral("ls_SeleReal"))->isVisible());
}

// A month without work places: an empty grid offers neither Modific nor Selectez.
TEST_F(DelmiroTest, AMonthWithoutWorkPlacesOffersNothingToChooseOrChange) {
    grant("idAcoAng", 6);
    grant("idEProd", 6);
    exec(QStringLiteral("DELETE FROM pLocMunca WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5"));
    ASSERT_TRUE(openDelmiro());
    for (int level : {1, 0}) {
        chooseLevel(level);
        ASSERT_EQ(del->NivelLista(), 1) << level;
        EXPECT_EQ(offered(), (QStringList{QStringLiteral("Ajutor"), QStringLiteral("Termin")})) << level;
        // Back to the first level, where the next item can be chosen.
        key(Qt::Key_F10);
    }
}

// A foreman never edits a work place's amount; on the employees Modific answers
// with the message of the service.
TEST_F(DelmiroTest, AForemanSeesBothLevelsButEditsNothing) {
    grant("idAcoAng", 6);
    grant("idEProd", 6);
    CurrentUser.Role = QStringLiteral("idMaistru");
    ASSERT_TRUE(openDelmiro());
    chooseLevel(1);
    // Hidden although idEProd is granted at 6: the role outweighs the right.
    EXPECT_FALSE(shows("actMod"));
    key(Qt::Key_F10);
    chooseLevel(0);
    del->Shown()->MoveNext();
    key(Qt::Key_F9);
    ASSERT_EQ(del->NivelLista(), 2);
    key(Qt::Key_F6);
    // The whole list is compared, so a second message would fail the test too.
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Nu mai aveti acces la aceasta inregistrare...|Apelati la SERVICIUL "
                                                "SALARIZARE")});
}

TEST_F(DelmiroTest, AnArchivedMonthShowsTheArchivedWorkPlacesAndNeverOffersModific) {
    grant("idEProd", 6);
    enterArchive();
    ASSERT_TRUE(openDelmiro());
    chooseLevel(1);
    ASSERT_EQ(del->NivelLista(), 1);
    EXPECT_FALSE(shows("actMod"));
    // This name exists in the archive table alone; the current month calls the work place
    // "Atelier".
    EXPECT_TRUE(column(QStringLiteral("Denumire")).contains(QStringLiteral("Atelier vechi")));
    del->close();
    // processEvents does not carry out deferred deletions, so they are sent explicitly; the window
    // is gone before the archive is left.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(boxes.isEmpty()) << "closing asks nothing";
    leaveArchive();
}

// "idRealiz" opens the window of the unit's edition; a second request shows the
// window already open, whatever the edition.
TEST_F(DelmiroTest, TheOutputActionOpensTheWindowOfTheEditionOnce) {
    frmC_RealDelmiro* first = openDelmiro();
    ASSERT_TRUE(first);
    EXPECT_EQ(openDelmiro(), first);
    // The edition changes while the window of 253 is open. The action must keep to the open window
    // and not add one of the standard class.
    GCf_ModCReal = corvalt::Value(int32_t(255));
    modApp::RunAction(corvalt::Value(int32_t(7)), QStringLiteral("idRealiz"), QStringLiteral("path"), 6, 0);
    EXPECT_EQ(modApp::WindowInstance(QStringLiteral("frmC_Real")), nullptr) << "one window for the three editions";
    del->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // With the first window destroyed, the same action now follows the edition, 255, and asking
    // again returns the same window.
    ASSERT_TRUE(open());
    EXPECT_EQ(open(), window.data());
    window->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    host.boxes.clear();
    // 252 has no output window. The refusal arrives in the host's boxes, not in those of the hook,
    // hence the clearing just before.
    GCf_ModCReal = corvalt::Value(int32_t(252));
    modApp::RunAction(corvalt::Value(int32_t(7)), QStringLiteral("idRealiz"), QStringLiteral("path"), 6, 0);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, QStringLiteral("Nu aveti realizari pe faze prin configurare ..."));
}

}  // namespace
}  // namespace corvalt::output::outputtest
