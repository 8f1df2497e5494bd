// The output window driven as a clerk drives it: opened through the dispatcher,
// items clicked, function keys and Esc pressed, on a host whose rights the tests
// set. A picture of each face is saved beside the test program (to look at, not
// checked).
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QTest>

#include "controls/grid/DBGrid.h"
#include "data/DBRecordset.h"
#include "output/OutputWindows.h"
#include "output/frmC_Real.h"
#include "output/tests/output_support.h"
#include "output/tests/window_support.h"
#include "platform/host/HostData.h"
#include "shell/Session.h"
#include "shell/modApp.h"
#include "shell/wfMainForm.h"
#include "shell/wfForm.h"
#include "shell/wfActions.h"

namespace corvalt::output {

using namespace outputtest;
using output::frmC_Real;

namespace {

// Level 0 with ModEditare -1 is the state of the kinds list. The rights are then changed while the
// window stays open: the next click on the same item follows the new mask, so a grant needs no
// reopening to take effect.
TEST_F(WindowTest, OpensOnTheKindsListAndOffersSelectezOnlyWithTheRight) {
    ASSERT_TRUE(open());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Intretinere realizari - SC Exemplu Productie SRL"));
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("lb_LunAn"))->text(), QStringLiteral("Luna : 05.2024"));
    EXPECT_EQ(window->NivelLista(), 0);
    EXPECT_EQ(window->ModEditare(), -1);
    EXPECT_TRUE(kinds()->isVisible());
    EXPECT_FALSE(level(0)->isVisible());
    EXPECT_FALSE(offered("actSel")) << "before the first click";
    EXPECT_TRUE(offered("actCancel"));
    picture(QStringLiteral("kinds"));

    // Without right 4 on the window's identifier a click does not offer F9, and a
    // double-click does nothing.
    grant("idRealiz", 2);
    // The right of kind 0 itself is granted in full here, so the refusal that follows can come
    // only from idRealiz, whose mask 2 does not contain 4.
    grant("idAcoAng", 6);
    click(0);
    EXPECT_FALSE(offered("actSel"));
    QListWidget* l = kinds();
    // Item views take mouse events on their viewport, and visualItemRect gives its rectangle in
    // viewport coordinates, so the click must go there and not to the list itself.
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(0)).center());
    QApplication::processEvents();
    EXPECT_EQ(window->NivelLista(), 0);
    grant("idRealiz", 4);
    click(0);
    EXPECT_TRUE(offered("actSel"));
    EXPECT_EQ(zhost->statusText(), QStringLiteral("Selectati tipul dorit..."));
}

// A table of rights run through one loop, with the window opened and closed anew for each row. The
// refused rows show which part of a mask is not enough: 4 alone fails for kinds 0 and 2, and 2
// alone fails for kinds 1, 3 and 4. Kind 3 opens with 4. As a foreman, kind 0 still opens, while
// kinds 1 and 3 are refused with the very masks that open them for others.
TEST_F(WindowTest, EachKindNeedsItsRightAndSomeAreClosedToAForeman) {
    struct Case {
        int kind;
        const char* id;
        int mask;
        bool foreman;
        const char* heading;  // null: refused
    };
    const Case cases[] = {
        {0, "idAcoAng", 6, false, "Acord la angajati (din faze si bucati)"},
        {0, "idAcoAng", 4, false, nullptr},
        {0, "idAcoAng", 6, true, "Acord la angajati (din faze si bucati)"},
        {1, "idEProd", 6, false, "Produse in urmarire"},
        {1, "idEProd", 2, false, nullptr},
        {1, "idEProd", 6, true, nullptr},
        {2, "idRegAng", 6, false, "Regie la angajati (din tarife orare)"},
        {2, "idRegAng", 4, false, nullptr},
        {3, "idTar", 4, false, "Tarife orare de regie (lei)"},
        {3, "idTar", 2, false, nullptr},
        {3, "idTar", 4, true, nullptr},
        {4, "idAcoAng", 6, false,
         "Acord la angajati (din faze si bucati) / Regie la angajati (din tarife orare)"},
        {4, "idAcoAng", 2, false, nullptr},
    };
    for (const Case& c : cases) {
        // Zeroing the four identifiers keeps a row from passing on a right left by an earlier one.
        // It also shows that kind 4 opens with idAcoAng at 6 while idRegAng is 0, although its
        // heading names both. idRealiz is not touched, since without its right 4 a double-click
        // opens nothing.
        for (const char* id : {"idAcoAng", "idEProd", "idRegAng", "idTar"}) grant(id, 0);
        grant(c.id, c.mask);
        CurrentUser.Role = c.foreman ? QStringLiteral("idMaistru") : QString();
        ASSERT_TRUE(open());
        // The refusal text is the same for each refused row, so a text left from an earlier row
        // would satisfy the check below.
        zhost->setStatusText(QString());
        choose(c.kind);
        // Names the row in a failure message, as all rows fail on the same source lines; the third
        // row gives "idAcoAng 6 foreman".
        const std::string what = std::string(c.id) + " " + std::to_string(c.mask) + (c.foreman ? " foreman" : "");
        if (c.heading) {
            EXPECT_EQ(window->NivelLista(), 1) << what;
            EXPECT_EQ(level(0)->text(), QLatin1String(c.heading)) << what;
            EXPECT_TRUE(level(0)->isVisible()) << what;
            EXPECT_FALSE(kinds()->isVisible()) << what;
            EXPECT_EQ(window->ModEditare(), 0) << what;
            // The file name carries only the kind, so the foreman row of kind 0 would write over
            // the picture of the first row.
            if (!c.foreman) picture(QStringLiteral("first_list_%1").arg(c.kind));
        } else {
            EXPECT_EQ(window->NivelLista(), 0) << what;
            EXPECT_EQ(zhost->statusText(), QStringLiteral("Nu aveti drepturi de acces la acest meniu...")) << what;
            EXPECT_TRUE(kinds()->isVisible()) << what;
        }
        // 7 answers No to the recomputation question asked on closing, so one row does not change
        // the month's data for the next.
        host.answer = 7;
        window->close();
        QApplication::processEvents();
    }
}

// Walks down the employee levels and back up with Esc. The level stays at 1 when the chosen
// employee's CuReal is 0 and goes to 2 when the employee has individual output.
TEST_F(WindowTest, AnEmployeeWithoutIndividualOutputKeepsTheEmployeesList) {
    grant("idAcoAng", 6);
    ASSERT_TRUE(open());
    choose(0);
    ASSERT_EQ(window->NivelLista(), 1);
    // Move takes an absolute row counted from 0, not an offset from the current one: Move(2)
    // reaches the third employee, and the later Move(0) goes back to the first.
    window->RcsAngajati()->Move(2);  // employee 3, CuReal 0
    // Drops the boxes recorded so far, so that the count of exactly one below belongs to F9.
    host.clear();
    press(Qt::Key_F9);
    EXPECT_EQ(window->NivelLista(), 1);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, QStringLiteral("Marca : 3 - Vasile Dan\r\rnu e cu realizari individuale..."));
    EXPECT_EQ(host.boxes[0].flags, 64);
    picture(QStringLiteral("employees"));

    // Employee 1's piece-work records, with his heading.
    window->RcsAngajati()->Move(0);
    press(Qt::Key_F9);
    EXPECT_EQ(window->NivelLista(), 2);
    EXPECT_EQ(level(1)->text(), QStringLiteral("Marca : 1 - Popescu Ion"));
    EXPECT_EQ(window->Shown()->HeldRecCount(), 3);
    EXPECT_TRUE(offered("actMod"));
    EXPECT_TRUE(offered("actDel"));
    EXPECT_FALSE(offered("actSel"));
    picture(QStringLiteral("piecework"));

    // Esc goes back one level, then to the kinds list, then closes the window.
    press(Qt::Key_Escape);
    EXPECT_EQ(window->NivelLista(), 1);
    EXPECT_EQ(window->Shown(), window->RcsAngajati());
    // Going back keeps the row from which the second list was opened, here row 0 of the same
    // recordset.
    EXPECT_EQ(window->RcsAngajati()->RecNo(), 0);
    press(Qt::Key_Escape);
    EXPECT_EQ(window->NivelLista(), 0);
    EXPECT_TRUE(kinds()->isVisible());
    host.answer = 7;
    press(Qt::Key_Escape);
    // The window may be deleted on closing or only hidden. The null test must come first, or the
    // second half would go through a null pointer.
    EXPECT_TRUE(window.isNull() || !window->isVisible());
}

TEST_F(WindowTest, TerminFromThePhasesShowsTheProductsAgainAtTheSameRow) {
    grant("idEProd", 6);
    ASSERT_TRUE(open());
    choose(1);
    // Keeping this pointer lets the later comparison with Shown() prove that the window returned
    // to the same recordset object, with its row, and not to a fresh one.
    const auto products = window->RcsProduse();
    ASSERT_EQ(products->HeldRecCount(), 2);
    products->Move(1);  // P1
    press(Qt::Key_F9);
    ASSERT_EQ(window->NivelLista(), 2);
    // On the second level the first label names the list now shown and the second label names the
    // record it belongs to. Stepping back restores the first and hides the second.
    EXPECT_EQ(level(0)->text(), QStringLiteral("Faze de productie"));
    EXPECT_EQ(level(1)->text(), QStringLiteral("Produs : P1 - Produs unu"));
    picture(QStringLiteral("phases"));
    // A product added meanwhile is not read: the list is the one kept.
    exec(QStringLiteral("INSERT INTO pEProduse (Cod_Unit, Anul, Luna, Model) VALUES (1, 2024, 5, 'A0')"));
    // A fresh read would hold three products with A0 added; the count of 2 and row 1 below show
    // that the kept list came back.
    press(Qt::Key_F10);
    EXPECT_EQ(window->NivelLista(), 1);
    EXPECT_EQ(window->Shown(), products);
    EXPECT_EQ(products->HeldRecCount(), 2);
    EXPECT_EQ(products->RecNo(), 1);
    EXPECT_EQ(level(0)->text(), QStringLiteral("Produse in urmarire"));
    EXPECT_FALSE(level(1)->isVisible());
    EXPECT_TRUE(offered("actSel"));
}

TEST_F(WindowTest, TerminFromTheRatesGoesStraightToTheKindsList) {
    grant("idTar", 4);
    ASSERT_TRUE(open());
    choose(3);
    ASSERT_EQ(window->NivelLista(), 1);
    EXPECT_FALSE(offered("actSel")) << "the rates have no second list";
    EXPECT_TRUE(offered("actAdd"));
    picture(QStringLiteral("rates"));
    press(Qt::Key_F10);
    EXPECT_EQ(window->NivelLista(), 0);
    // Back to the value of the kinds list; a shown list has 0 here, so both the level and this
    // value must be reset on leaving it.
    EXPECT_EQ(window->ModEditare(), -1);
    EXPECT_TRUE(offered("actCancel"));
}

TEST_F(WindowTest, AnEmptyListOffersOnlyAdding) {
    // Runs before open(), so the window finds no product at whatever point it reads them.
    exec(QStringLiteral("DELETE FROM pEProduse WHERE Cod_Unit=1"));
    grant("idEProd", 6);
    ASSERT_TRUE(open());
    choose(1);
    ASSERT_EQ(window->NivelLista(), 1);
    EXPECT_TRUE(offered("actAdd"));
    EXPECT_FALSE(offered("actDel"));
    EXPECT_FALSE(offered("actMod"));
    EXPECT_FALSE(offered("actSel"));
    // The key is pressed although actSel is withdrawn: the function key must follow what is
    // offered and not open a second list for a record that does not exist.
    press(Qt::Key_F9);
    EXPECT_EQ(window->NivelLista(), 1) << "F9 is not offered";
}

// Visits all five kinds in one window on an archived month. Reading still works down to the second
// list, while adding and modifying are offered on neither level.
TEST_F(WindowTest, AnArchivedMonthIsMarkedAndOffersNoChange) {
    enterArchive();
    // Kind 1 needs at least one product in the archived month, since an empty list does not offer
    // actSel and the second level could not be reached.
    exec(QStringLiteral("INSERT INTO pArhEProduse (Cod_Unit, Anul, Luna, Model, Den_Model) VALUES (1, 2024, 4, 'P1', "
                        "'Produs unu')"));
    // An employee with CuReal 0 is refused with a message and the level stays at 1, so the
    // archived employees are given 1 for the kinds that start from them.
    exec(QStringLiteral("UPDATE pArhExtensii SET CuReal=1 WHERE Anul=2024 AND Luna=4"));
    // Full rights on all four identifiers, so the missing change actions come from the archive and
    // not from a lacking right.
    for (const char* id : {"idAcoAng", "idEProd", "idRegAng", "idTar"}) grant(id, 6);
    ASSERT_TRUE(open());
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("lb_LunAn"))->text(), QStringLiteral("Luna : 04.2024(A)"));
    for (int kind : {0, 1, 2, 3, 4}) {
        choose(kind);
        ASSERT_EQ(window->NivelLista(), 1) << kind;
        EXPECT_FALSE(offered("actAdd")) << kind;
        EXPECT_FALSE(offered("actMod")) << kind;
        EXPECT_FALSE(offered("actDel")) << kind;
        // The rates have no second list, so kind 3 skips the F9 step and needs one F10 to return,
        // where the other kinds need two.
        if (kind != 3) {
            EXPECT_TRUE(offered("actSel")) << kind;
            press(Qt::Key_F9);
            EXPECT_EQ(window->NivelLista(), 2) << kind;
            EXPECT_FALSE(offered("actAdd")) << kind;
            EXPECT_FALSE(offered("actMod")) << kind;
            press(Qt::Key_F10);
        }
        press(Qt::Key_F10);
        // The next pass chooses from the kinds list again, so the test stops here if the window
        // did not come back to it.
        ASSERT_EQ(window->NivelLista(), 0) << kind;
    }
    host.clear();
    window->close();
    QApplication::processEvents();
    EXPECT_FALSE(host.boxed(QStringLiteral("Doriti sa recalculati realizarile ?"))) << "nothing asked";
    leaveArchive();
}

// Three closings on the same data. Yes (6) computes 5 hours for employee 1; the hours are then set
// to 0, so that a recomputation by the foreman's closing or after No (7) would show as a value
// other than 0.
TEST_F(WindowTest, ClosingOffersTheMonthsRecomputation) {
    ASSERT_TRUE(open());
    host.answer = 6;
    // clear() empties the recorded boxes but leaves the answer set just before it: the
    // recomputation checked below still runs on 6.
    host.clear();
    press(Qt::Key_F10);
    EXPECT_TRUE(host.boxed(QStringLiteral("Doriti sa recalculati realizarile ?")));
    EXPECT_EQ(scalar(QStringLiteral("SELECT OreAcord FROM pExtensii WHERE Marca=1")).toDouble(), 5.0);
    EXPECT_EQ(count(QStringLiteral("pRealizat WHERE Marca=4")), 0);

    // A foreman is not asked; answering No recomputes nothing.
    exec(QStringLiteral("UPDATE pExtensii SET OreAcord=0"));
    CurrentUser.Role = QStringLiteral("idMaistru");
    ASSERT_TRUE(open());
    host.clear();
    press(Qt::Key_F10);
    EXPECT_FALSE(host.boxed(QStringLiteral("Doriti sa recalculati realizarile ?")));
    // With the foreman's role still set the question would not be asked, and the 0 at the end
    // would say nothing about the answer No.
    CurrentUser.Role.clear();
    ASSERT_TRUE(open());
    host.answer = 7;
    press(Qt::Key_F10);
    EXPECT_EQ(scalar(QStringLiteral("SELECT OreAcord FROM pExtensii WHERE Marca=1")).toDouble(), 0.0);
}

TEST_F(WindowTest, AFailedRecomputationIsShownAndTheWindowStillCloses) {
    ASSERT_TRUE(open());
    // The table is dropped after open(), so the window comes up normally and the failure falls in
    // the recomputation started by closing.
    exec(QStringLiteral("DROP TABLE pTarife"));
    host.answer = 6;
    host.clear();
    press(Qt::Key_F10);
    EXPECT_TRUE(window.isNull() || !window->isVisible());
    bool stop = false;
    // The recomputation question is recorded in the same list, so all boxes are searched instead
    // of looking at the first.
    for (const auto& b : host.boxes) stop = stop || b.flags == 16;
    EXPECT_TRUE(stop);
    // A successful run gives 5 here, as in the test before; 0 shows that the failed one left no
    // hours behind.
    EXPECT_EQ(scalar(QStringLiteral("SELECT OreAcord FROM pExtensii WHERE Marca=1")).toDouble(), 0.0);
}

// The entry panel as the picker sees it.
struct FakePanel : output::PickerPanel {
    // The span has a default of eight hours and the other fields start empty, which the picker
    // takes as no prefix typed. The tests write and read these fields directly, in place of a
    // clerk typing.
    QString model, nrFaza, codTar, tipReal, start = QStringLiteral("08:00"), end = QStringLiteral("16:00");
    QString decoNorm, leiNorm, timpNorm;
    // A count and not a flag, so that a test can tell one refresh from several.
    int refreshed = 0;
    // Name of the control that last received the focus, written by the two focus methods; empty
    // until the picker moves the focus.
    QString focus;
    QString Model() const override { return model; }
    void setModel(const QString& v) override { model = v; }
    QString NrFaza() const override { return nrFaza; }
    void setNrFaza(const QString& v) override { nrFaza = v; }
    QString CodTar() const override { return codTar; }
    void setCodTar(const QString& v) override { codTar = v; }
    QString TipReal() const override { return tipReal; }
    QString Start() const override { return start; }
    QString End() const override { return end; }
    QString DecoNorm() const override { return decoNorm; }
    void setDecoNorm(const QString& v) override { decoNorm = v; }
    void setLeiNorm(const QString& v) override { leiNorm = v; }
    void setTimpNorm(const QString& v) override { timpNorm = v; }
    void focusModel() override { focus = QStringLiteral("DBtx_Model"); }
    void focusBucReal() override { focus = QStringLiteral("DBtx_BucReal"); }
    void refreshPhase() override { ++refreshed; }
};

// Adds to the window fixture an entry panel that the window reaches by pointer, so fields changed
// between two calls are seen by the next call.
class PickerTest : public WindowTest {
protected:
    // The records of employee 1 at the kind `item`, the entry panel open for adding.
    void openPanel(int item, int16_t mode = 1) {
        // Covers both record kinds the tests open, 0 for piece-work and 2 for hourly work.
        for (const char* id : {"idAcoAng", "idRegAng"}) grant(id, 6);
        ASSERT_TRUE(open());
        choose(item);
        press(Qt::Key_F9);
        // ASSERT macros return from the function they stand in, which is why this helper must
        // return void.
        ASSERT_EQ(window->NivelLista(), 2);
        window->setPickerPanel(&panel);
        // Mode 1 is adding and 2 is modifying. The mode decides what stepping back from the phases
        // puts into the panel.
        window->setEditing(mode, window->Shown());
    }
    QString validCaption() const { return window->Actions()->Item(QStringLiteral("actValid"))->Caption(); }
    // Reads one column of all rows. It moves the recordset's own cursor and leaves it on the first
    // row, so a test that picks another row must call Move after this.
    QStringList listed(const std::shared_ptr<stravon::DBRecordset>& rs, const char* field) const {
        QStringList out;
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) out << rs->Fields()->Item(field)->Value().toText();
        rs->MoveFirst();
        return out;
    }
    // Width in twips, rounded to the nearest by adding 0.5 before the cut to int. Widths are whole
    // pixels, so the result can miss the requested value: at 15 twips a pixel, 233 pixels give
    // 3495 for 3500. The checks therefore allow 20.
    int gridTwips() const { return int(window->PickerGrid()->width() * API::TwipsPerPixelX() + 0.5); }
    FakePanel panel;
};

// Follows the picker through its states: product codes, phases, back to the codes, phases again, a
// pick, and last a step back that closes it. The caption of actValid follows along, "Selectez"
// while the picker is open and "Validez" once it is closed.
TEST_F(PickerTest, ProductCodesThenPhasesThenAPick) {
    openPanel(0);
    struct Step {
        const char* typed;
        const char* message;  // null: the picker opens
    };
    // The prefix X matches no product and gives a message; the empty prefix lists them all. The
    // second step leaves the picker open for the checks after the loop.
    for (const Step& s : {Step{"X", "Nu exista produse cu acest prefix ..."}, Step{"", nullptr}}) {
        panel.model = QLatin1String(s.typed);
        host.clear();
        window->ExecRezSel();
        if (s.message) {
            ASSERT_EQ(host.boxes.size(), 1u);
            EXPECT_EQ(host.boxes[0].text, QLatin1String(s.message));
            EXPECT_EQ(host.boxes[0].flags, 64);
            EXPECT_FALSE(window->PickerOpen());
            EXPECT_EQ(validCaption(), QStringLiteral("Validez"));
        }
    }
    ASSERT_EQ(window->PickerState(), QStringLiteral("Modele"));
    EXPECT_EQ(listed(window->RcsSel(), "Model"), (QStringList{"O'K", "P1"})) << "the unit's products";
    EXPECT_EQ(validCaption(), QStringLiteral("Selectez"));
    EXPECT_NEAR(gridTwips(), 3500, 20);
    picture(QStringLiteral("picker_models"));

    // Another product than the panel's resets the computed values.
    panel.model = QStringLiteral("O'K");
    panel.timpNorm = QStringLiteral("01:30");
    // Row 1 is P1 while the panel holds O'K, so the product changes and the time of 01:30 goes
    // back to " 0:00", its leading space included.
    window->RcsSel()->Move(1);
    press(Qt::Key_F9);
    ASSERT_EQ(window->PickerState(), QStringLiteral("Faze"));
    EXPECT_EQ(panel.model, QStringLiteral("P1"));
    EXPECT_EQ(panel.timpNorm, QStringLiteral(" 0:00"));
    EXPECT_EQ(panel.decoNorm, QStringLiteral("0.000000"));
    EXPECT_EQ(panel.leiNorm, QStringLiteral("0.00"));
    EXPECT_NEAR(gridTwips(), 3100, 20);
    EXPECT_EQ(validCaption(), QStringLiteral("Selectez"));
    picture(QStringLiteral("picker_phases"));

    // Stepping back: the phase values put back, the product codes again, still open.
    press(Qt::Key_F10);
    EXPECT_EQ(window->PickerState(), QStringLiteral("Modele"));
    // When adding there is no record to restore from and the phase becomes "0"; when modifying,
    // the same step restores the record's phase.
    EXPECT_EQ(panel.nrFaza, QStringLiteral("0"));
    // The codes are narrower after a step back than when first opened, 2500 against 3500, so the
    // width depends on the way in and not on the state alone.
    EXPECT_NEAR(gridTwips(), 2500, 20);

    // The product already in the panel keeps the computed values.
    panel.timpNorm = QStringLiteral("01:30");
    // The panel already holds P1 from the first pick, so choosing it again counts as no change.
    window->RcsSel()->Move(1);
    press(Qt::Key_F9);
    ASSERT_EQ(window->PickerState(), QStringLiteral("Faze"));
    EXPECT_EQ(panel.timpNorm, QStringLiteral("01:30"));

    // A phase picked goes into the panel and closes the picker.
    ASSERT_FALSE(window->RcsSelFaze()->Eof());
    // Read before F9, because the pick closes the picker.
    const QString phase = window->RcsSelFaze()->Fields()->Item("Faza")->Value().toText();
    press(Qt::Key_F9);
    EXPECT_FALSE(window->PickerOpen());
    EXPECT_EQ(panel.nrFaza, phase);
    // One refresh in the whole walk: neither picking a product nor stepping back has caused one.
    EXPECT_EQ(panel.refreshed, 1);
    EXPECT_EQ(panel.focus, QStringLiteral("DBtx_BucReal"));
    EXPECT_EQ(validCaption(), QStringLiteral("Validez"));

    // From the product codes a step back closes the picker.
    window->ExecRezSel();
    press(Qt::Key_F10);
    EXPECT_FALSE(window->PickerOpen());
    EXPECT_EQ(panel.focus, QStringLiteral("DBtx_Model"));
    EXPECT_EQ(validCaption(), QStringLiteral("Validez"));
}

TEST_F(PickerTest, APrefixIsMatchedWithoutRegardToCase) {
    openPanel(0);
    panel.model = QStringLiteral("p");
    window->ExecRezSel();
    ASSERT_TRUE(window->PickerOpen());
    EXPECT_EQ(listed(window->RcsSel(), "Model"), (QStringList{"P1"}));
}

// The typed code is trimmed before use, as the message shows ZZ without its spaces. A refusal also
// clears the phase typed earlier, here 3, and sends the focus back to the product.
TEST_F(PickerTest, ATypedProductWithoutPhasesIsRefused) {
    openPanel(0);
    panel.model = QStringLiteral(" ZZ ");
    panel.nrFaza = QStringLiteral("3");
    EXPECT_FALSE(window->SelFaze());
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, QStringLiteral("SELECTIE FAZE\n\nNu exista faze asociate la MODEL: ZZ ..."));
    EXPECT_EQ(panel.nrFaza, QString());
    EXPECT_EQ(panel.focus, QStringLiteral("DBtx_Model"));
    EXPECT_FALSE(window->PickerOpen());

    // A product with phases goes straight to them, without the product codes first; the grid is
    // then 4000 wide, against 3100 when reached from the codes.
    panel.model = QStringLiteral("P1");
    EXPECT_TRUE(window->SelFaze());
    EXPECT_EQ(window->PickerState(), QStringLiteral("Faze"));
    EXPECT_NEAR(gridTwips(), 4000, 20);
    EXPECT_EQ(validCaption(), QStringLiteral("Selectez"));
}

// The panel's phase is left empty, so the 2 on which the picker opens, and the 2 put back by F10,
// can come only from the current record.
TEST_F(PickerTest, ModifyingOpensThePhasesOnTheRecordsPhase) {
    openPanel(0, 2);
    window->Shown()->Move(1);  // the record of phase 2
    panel.model = QStringLiteral("P1");
    ASSERT_TRUE(window->SelFaze());
    EXPECT_EQ(window->RcsSelFaze()->Fields()->Item("Faza")->Value().toText(), QStringLiteral("2"));
    // Stepping back puts the record's own values back.
    press(Qt::Key_F10);
    EXPECT_EQ(panel.nrFaza, QStringLiteral("2"));
}

TEST_F(PickerTest, ARateIsValuedForTheSpanOfThePanel) {
    struct Case {
        const char *start, *end;
        int cuSalVal;
        const char *decoNorm, *leiNorm;
    };
    // T1 is 20 an hour; equal start and end are a whole day; the euro rate is 4.9.
    const Case cases[] = {
        {"08:00", "08:00", 0, "", "480.0000"},
        {"08:00", "09:30", 0, "", "30.0000"},
        {"08:00", "09:30", 1, "30", "147.0000"},
    };
    openPanel(2);
    for (const Case& c : cases) {
        GCf_CuSalVal = int16_t(c.cuSalVal);
        // Assigned in place, so the window's pointer stays valid. Without it the T1 picked by the
        // row before would stay in codTar as a prefix, and an old decoNorm could pass for a new
        // one.
        panel = FakePanel();
        panel.start = QLatin1String(c.start);
        panel.end = QLatin1String(c.end);
        window->ExecRezSel();
        ASSERT_EQ(window->PickerState(), QStringLiteral("Tarife"));
        EXPECT_NEAR(gridTwips(), 4500, 20);
        press(Qt::Key_F9);
        EXPECT_FALSE(window->PickerOpen());
        EXPECT_EQ(panel.codTar, QStringLiteral("T1"));
        EXPECT_EQ(panel.decoNorm, QLatin1String(c.decoNorm)) << c.start << "-" << c.end;
        // The decimal sign may be a comma or a point, so it is made a point before comparing.
        // replace() changes the panel's own string, which the next row renews.
        EXPECT_EQ(panel.leiNorm.replace(QLatin1Char(','), QLatin1Char('.')), QLatin1String(c.leiNorm))
            << c.start << "-" << c.end;
        EXPECT_EQ(validCaption(), QStringLiteral("Validez"));
    }
    // No rate with the prefix, or none at all.
    panel.codTar = QStringLiteral("Q");
    host.clear();
    window->ExecRezSel();
    EXPECT_TRUE(host.boxed(QStringLiteral("Nu exista tarife cu acest prefix ...")));
    exec(QStringLiteral("DELETE FROM pTarife"));
    // An empty prefix matches any rate, so finding none now means that the table holds no rates,
    // and the message differs from the one for an unknown prefix.
    panel.codTar.clear();
    window->ExecRezSel();
    EXPECT_TRUE(host.boxed(QStringLiteral("Nu exista tarife definite ...")));
    EXPECT_FALSE(window->PickerOpen());
}

}  // namespace

}  // namespace corvalt::output
