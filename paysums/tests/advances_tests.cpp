// The advances and bonuses window, offscreen, on the fixture's working month: the
// arrangement of its fields, the rounding of typed amounts, the card rule of an
// employee without a bank, and the save with its cancel.
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include "paysums/frmC_Avans.h"
#include "paysums/tests/SumsTestSupport.h"
#include "platform/value/testing/TestFolders.h"
#include "platform/widgets/testing/WindowWaits.h"

namespace corvalt::paysums {

namespace {

using namespace sumstest;
using corvalt::fixture::kMarcaPopescu;

// Drives the advances and bonuses window by keys and compares what its boxes show with the
// employee's row in pExtensii. Tests set the switches and seed the rows first, then open the
// window, load an employee by number, press F6 to edit, and F9 to save or F10 to cancel. Mode()
// tells the state they rely on: -1 with no employee shown, 0 for one being viewed, 2 while
// editing. Seeding must come before the load, because the window then shows what it read.
class AdvancesTest : public SumsTest {
protected:
    void SetUp() override {
        SumsTest::SetUp();
        // The bank code lets the card flags stand; with CodBanca 0 a load clears them, as the test
        // of the employee without a bank shows.
        exec(QStringLiteral("UPDATE pPerson SET CodBanca=4 WHERE Marca=1"));
    }
    // The expectation does not stop the test, so a failed opening returns null to the caller. Each
    // opening also grants right 6 again through open(), so a test that wants fewer rights must set
    // them afterwards.
    frmC_Avans* openAdvances() {
        auto* w = qobject_cast<frmC_Avans*>(open("idAvaPrem", "frmC_Avans"));
        EXPECT_NE(w, nullptr);
        return w;
    }
    // The number is typed without the closing Tab, so that Enter is the key that loads the
    // employee. The window is activated first because typed keys need its boxes to take the focus.
    void load(frmC_Avans* w, int marca = kMarcaPopescu) {
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w, corvalt::widgets::testing::kWaitMs));
        type(w, QStringLiteral("DBtx_Marca"), QString::number(marca), false);
        QTest::keyClick(box(w, "DBtx_Marca")->getTextBox(), Qt::Key_Return);
        QApplication::processEvents();
    }
    // Needs an employee who can be loaded and the right to change him. A failed ASSERT leaves only
    // this helper, not the test that called it.
    void edit(frmC_Avans* w) {
        load(w);
        ASSERT_EQ(w->Mode(), 0);
        ASSERT_TRUE(offers(w, "actModAvans"));
        key(w, Qt::Key_F6);
        ASSERT_EQ(w->Mode(), 2);
    }
    // A value pasted into the box, which is then left.
    static void paste(QWidget* w, const char* name, const char* value) {
        auto* inner = qobject_cast<QLineEdit*>(box(w, QLatin1String(name))->getTextBox());
        inner->setFocus();
        QApplication::processEvents();
        // setText replaces the whole content without key events, so the value arrives in one
        // piece; the Tab that follows makes the box treat it as finished.
        inner->setText(QLatin1String(value));
        QTest::keyClick(inner, Qt::Key_Tab);
        QApplication::processEvents();
    }
    static fernholt::DBCheckBox* card(QWidget* w, const char* name) {
        return w->findChild<fernholt::DBCheckBox*>(QLatin1String(name));
    }
    // The label of the first cell of the frame's first row.
    static QString firstLabel(frmC_Avans* w, const char* frame) {
        auto* grid = static_cast<QGridLayout*>(w->findChild<QGroupBox*>(QLatin1String(frame))->layout());
        QLayoutItem* item = grid->itemAtPosition(0, 0);
        // An empty cell gives an empty name, so the comparison fails with a readable message.
        return item && item->widget() ? item->widget()->objectName() : QString();
    }
    // A null column reads as 0, so an expected 0 does not tell a cleared value from one that was
    // never stored.
    static double ext(const char* column) {
        return num(QStringLiteral("SELECT COALESCE(%1,0) FROM pExtensii").arg(QLatin1String(column)) + where());
    }
};

TEST_F(AdvancesTest, TheFirstFieldAndTheRowsThatAlwaysBegin) {
    struct Case {
        int advances;
        const char* first;
    };
    // The window is built anew for each case, since its first row depends on the switch: other
    // advances lead when advances are off, the advance itself when they are on.
    for (const Case& c : {Case{0, "lb_AlteAva"}, Case{1, "lb_Avans"}}) {
        GCf_CuAvans = sw(c.advances);
        GCf_CuPremSpec = GCf_CuPremCadou = sw(1);
        frmC_Avans* w = openAdvances();
        EXPECT_EQ(firstLabel(w, "fr_Ava"), QLatin1String(c.first));
        auto* grid = static_cast<QGridLayout*>(w->findChild<QGroupBox*>(QStringLiteral("fr_Prem"))->layout());
        int r, col, rs, cs, r2, col2, r3, col3;
        // indexOf finds only widgets placed directly in the grid, so these boxes must not be
        // wrapped in a nested layout.
        grid->getItemPosition(grid->indexOf(box(w, "DBtx_PremSpec")), &r, &col, &rs, &cs);
        grid->getItemPosition(grid->indexOf(box(w, "DBtx_PremSpecPers")), &r2, &col2, &rs, &cs);
        grid->getItemPosition(grid->indexOf(box(w, "DBtx_PremCadou")), &r3, &col3, &rs, &cs);
        EXPECT_EQ(col, 3);  // the box of the first cell
        EXPECT_EQ(r2, r);
        // A cell spans four grid columns with its box in the last, so the second cell's box is at
        // 3 + 4 = 7.
        EXPECT_EQ(col2, 7);
        EXPECT_EQ(r3, r + 1);
        EXPECT_EQ(col3, 3);
        EXPECT_TRUE(w->findChild<QGroupBox*>(QStringLiteral("fr_BonusBrevik"))->isHidden());
        delete w;
    }
}

TEST_F(AdvancesTest, TypedAmountsAreRoundedAndSaved) {
    GCf_CuAvans = sw(1);
    struct Case {
        const char* box;
        const char* pasted;
        const char* shown;
        const char* column;
        double saved;
    };
    // Halves go up, towards the larger number, and not away from zero: 150.5 becomes 151 but
    // -150.5 becomes -150. An emptied box counts as 0.
    const Case cases[] = {{"DBtx_PremBr(0)", "150.5", "151", "PremBrut1", 151},
                          {"DBtx_Avans", "-150.5", "-150", "Avans", -150},
                          {"DBtx_AlteAva", "", "0", "AlteAvans", 0}};
    // The stored 40 makes the empty case meaningful: the 0 read back can only come from the save.
    exec(QStringLiteral("UPDATE pExtensii SET AlteAvans=40") + where());
    for (const Case& c : cases) {
        frmC_Avans* w = openAdvances();
        edit(w);
        paste(w, c.box, c.pasted);
        EXPECT_EQ(text(w, QLatin1String(c.box)), QLatin1String(c.shown)) << c.box;
        key(w, Qt::Key_F9);
        EXPECT_EQ(w->Mode(), 0) << c.box;
        EXPECT_DOUBLE_EQ(ext(c.column), c.saved) << c.box;
        delete w;
    }
}

TEST_F(AdvancesTest, SaveEditAndCancelShowTheSavedValues) {
    GCf_CuPremAn = sw(1);
    // Not deleted here; TearDown deletes the instance that open() registered.
    frmC_Avans* w = openAdvances();
    edit(w);
    paste(w, "DBtx_PremAn", "1000");
    paste(w, "DBtx_PremAnAva", "400");
    card(w, "ck_PremAnAvaPC")->setValue(1);
    key(w, Qt::Key_F9);
    ASSERT_EQ(w->Mode(), 0);
    EXPECT_DOUBLE_EQ(ext("PremAnAva"), 400);
    EXPECT_DOUBLE_EQ(ext("PremAnAvaPC"), 1);
    // The second edit changes both the amount and the flag, so the cancel has to bring back 400
    // and 1 from the first save, not the values from before it.
    key(w, Qt::Key_F6);
    paste(w, "DBtx_PremAnAva", "5");
    card(w, "ck_PremAnAvaPC")->setValue(0);
    key(w, Qt::Key_F10);
    EXPECT_EQ(w->Mode(), 0);
    EXPECT_EQ(text(w, "DBtx_PremAnAva"), QStringLiteral("400"));
    EXPECT_EQ(card(w, "ck_PremAnAvaPC")->Value(), 1);
    EXPECT_DOUBLE_EQ(ext("PremAnAva"), 400);
}

TEST_F(AdvancesTest, AnEmployeeWithoutABankPaysNothingByCard) {
    exec(QStringLiteral("UPDATE pPerson SET CodBanca=0 WHERE Marca=1"));
    exec(QStringLiteral("UPDATE pExtensii SET AlteAvansPC=1, PremAva1PC=1") + where());
    frmC_Avans* w = openAdvances();
    load(w);
    // Read before F6, so the clearing comes from the load itself and not from a save.
    EXPECT_DOUBLE_EQ(ext("AlteAvansPC"), 0);  // cleared as soon as he is shown
    EXPECT_DOUBLE_EQ(ext("PremAva1PC"), 0);
    key(w, Qt::Key_F6);
    // Even in edit mode the flags stay locked, so the save below cannot bring them back.
    EXPECT_FALSE(card(w, "ck_AlteAvaPC")->isEnabled());
    EXPECT_FALSE(card(w, "ck_PremAvaPC(0)")->isEnabled());
    key(w, Qt::Key_F9);
    EXPECT_DOUBLE_EQ(ext("AlteAvansPC"), 0);
}

TEST_F(AdvancesTest, WithoutTheRightToChangeOrInAnArchivedMonthTheLoadWritesNothing) {
    exec(QStringLiteral("UPDATE pPerson SET CodBanca=0 WHERE Marca=1"));
    exec(QStringLiteral("UPDATE pExtensii SET AlteAvansPC=1") + where());
    exec(QStringLiteral("UPDATE pArhExtensii SET AlteAvansPC=1 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=4 AND Marca=1"));
    frmC_Avans* w = openAdvances();
    // Comes after the opening because open() grants 6; set earlier, the 2 would be overwritten.
    grant("idAvaPrem", 2);
    load(w);
    // The box shows the flag cleared while the row keeps its 1: the card rule still applies to the
    // display, but nothing is written.
    EXPECT_EQ(card(w, "ck_AlteAvaPC")->Value(), 0);
    EXPECT_DOUBLE_EQ(ext("AlteAvansPC"), 1);
    EXPECT_FALSE(offers(w, "actModAvans"));
    delete w;
    enterArchive();
    // This opening grants the full right again, so here the archived month alone has to hold back
    // the write.
    w = openAdvances();
    load(w);
    EXPECT_EQ(w->Mode(), 0);
    leaveArchive();
    EXPECT_DOUBLE_EQ(num(QStringLiteral("SELECT AlteAvansPC FROM pArhExtensii WHERE Cod_Unit=1 AND Anul=2024 AND "
                                        "Luna=4 AND Marca=1")),
                     1);
}

TEST_F(AdvancesTest, LockedAndHiddenFieldsKeepTheirStoredValues) {
    GCf_CuAvans = GCf_CuAvansPlan = GCf_CuPrAvans = sw(1);
    // 800 sits behind a locked box and 77 behind a hidden one, whose switch SetUp turned off.
    // Neither is typed, so a save that wrote zeros for them would show up below.
    exec(QStringLiteral("UPDATE pExtensii SET AvaPlan=800, PremVac=77") + where());
    frmC_Avans* w = openAdvances();
    edit(w);
    EXPECT_FALSE(box(w, "DBtx_AvaPlan")->isEnabled());
    EXPECT_TRUE(box(w, "DBtx_PremVac")->isHidden());
    paste(w, "DBtx_Avans", "10");
    key(w, Qt::Key_F9);
    ASSERT_EQ(w->Mode(), 0);
    EXPECT_DOUBLE_EQ(ext("AvaPlan"), 800);
    EXPECT_DOUBLE_EQ(ext("PremVac"), 77);
    EXPECT_DOUBLE_EQ(ext("Avans"), 10);
}

// As the dispatcher shows it, every field shown: no caption lies over another,
// nothing of the focus holder is seen, and the window holds its content.
TEST_F(AdvancesTest, NoCaptionOverlapsAnother) {
    GCf_CuAvans = GCf_CuPremSpec = GCf_CuPremCadou = sw(1);
    frmC_Avans* w = openAdvances();
    ASSERT_NE(w, nullptr);
    w->FitToScreen();
    QApplication::processEvents();
    load(w);
    QDir().mkpath(corvalt::testing::testFolder("CORVALT_PAY_ARTEFACTS"));
    w->grab().save(corvalt::testing::testFolder("CORVALT_PAY_ARTEFACTS", "/avansuri.png"));
    struct Shown {
        QString name;
        QRect at;
    };
    std::vector<Shown> labels;
    // Hidden and blank labels cannot collide visibly and are left out. Positions are mapped to the
    // window because the labels have different parents, and the name carries frame, label and text
    // for the failure message.
    for (QLabel* l : w->findChildren<QLabel*>())
        if (l->isVisible() && !l->text().trimmed().isEmpty())
            labels.push_back({l->parentWidget()->objectName() + QLatin1Char('/') + l->objectName() + QStringLiteral(" \"") +
                                  l->text() + QLatin1Char('"'),
                              QRect(l->mapTo(w, QPoint(0, 0)), l->size())});
    // With too few labels the pair loop would pass without checking anything.
    ASSERT_GT(labels.size(), 10u);
    // Starting j after i compares each pair once and no label with itself. Rectangles that merely
    // touch do not intersect.
    for (size_t i = 0; i < labels.size(); ++i)
        for (size_t j = i + 1; j < labels.size(); ++j)
            EXPECT_FALSE(labels[i].at.intersects(labels[j].at))
                << labels[i].name.toStdString() << " over " << labels[j].name.toStdString();
    // The boxes with their captions do not run into one another either.
    std::vector<Shown> boxes;
    for (auto* b : w->findChildren<fernholt::DBTextBox*>())
        if (b->isVisible()) boxes.push_back({b->objectName(), QRect(b->mapTo(w, QPoint(0, 0)), b->size())});
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j)
            EXPECT_FALSE(boxes[i].at.intersects(boxes[j].at))
                << boxes[i].name.toStdString() << " over " << boxes[j].name.toStdString();
    QWidget* holder = w->findChild<QWidget*>(QStringLiteral("ck_ForFocus"));
    ASSERT_NE(holder, nullptr);
    EXPECT_TRUE(holder->size().isEmpty()) << holder->width() << "x" << holder->height();
    // A disabled widget cannot take the focus, so the holder is enabled for this check and
    // disabled again after it. The focus may also land on a child of the holder, which counts too.
    holder->setEnabled(true);
    holder->setFocus();
    QWidget* focused = QApplication::focusWidget();
    EXPECT_TRUE(focused == holder || holder->isAncestorOf(focused))
        << "out of sight, it still takes the focus; it is on "
        << (focused ? focused->objectName().toStdString() + "/" + focused->parentWidget()->objectName().toStdString() : "nothing");
    holder->setEnabled(false);
    EXPECT_GE(w->width(), w->minimumSizeHint().width());
    EXPECT_GE(w->height(), w->minimumSizeHint().height());
}

TEST_F(AdvancesTest, AnEmployeeWithoutPersonalDataIsNotShown) {
    exec(QStringLiteral("DELETE FROM pPerson WHERE Marca=2"));
    frmC_Avans* w = openAdvances();
    load(w, corvalt::fixture::kMarcaIonescu);
    EXPECT_TRUE(host.boxed(QStringLiteral("Eroare la obtinere date salarizare...")));
    // The failed load leaves no employee shown, so the mode is -1 and not 0.
    EXPECT_EQ(w->Mode(), -1);
}

}  // namespace

}  // namespace corvalt::paysums
