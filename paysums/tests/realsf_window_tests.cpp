// The per-activity salary window: the activity picker, the employees of an activity,
// the candidates that may join it, adding one (his main activity's pair first) and
// removing one, and what an archived month allows.
#include "paysums/tests/RealSFTestSupport.h"

namespace corvalt::paysums {

// Level tells which list is in front: 0 the activities, 1 the employees of one, 2 the candidates.
// Mode goes with it: -1 in the picker, 0 when browsing, 1 when choosing a candidate; the detail
// views use 2 for editing.
TEST_F(RealSFTest, ThePickerListsTheMonthsActivitiesAndF9ShowsTheEmployeesOfOne) {
    open();
    EXPECT_EQ(window->Level(), 0);
    EXPECT_EQ(window->Mode(), -1);
    EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral(" - SC Test SRL")));
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("lb_LunAn"))->text(), QStringLiteral("Luna : 05.2024"));
    QStringList names;
    for (auto rs = window->RcsActi(); !rs->Eof(); rs->MoveNext())
        names << rs->Fields()->Item(QStringLiteral("Den_Acti"))->Value().toText();
    // The order is by name and not by code: Ambalare is activity 3, yet it comes first.
    EXPECT_EQ(names, QStringList({"Ambalare", "Croitorie", "Vopsitorie"}));
    EXPECT_TRUE(offered("actSel"));
    EXPECT_FALSE(offered("actAdd"));

    choose(kPacking);
    EXPECT_EQ(window->Mode(), 0);
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("lb_Level(0)"))->text(),
              QStringLiteral("Activitatea : 3 - Ambalare"));
    EXPECT_EQ(marcas(window->RcsPersActi()), std::vector<int>({fx::kMarcaIonescu}));
    auto rs = window->RcsPersActi();
    // 0 means that this isn't the employee's main activity. The same employee shows 1 under
    // painting in the next test.
    EXPECT_EQ(rs->Fields()->Item(QStringLiteral("ActPrinc"))->Value().toInt32(), 0);
    EXPECT_EQ(rs->Fields()->Item(QStringLiteral("cMarca"))->Value().toText(), QStringLiteral("2"));
    EXPECT_EQ(window->findChild<QLineEdit*>(QStringLiteral("DBtx_Grupa"))->text(), QStringLiteral("2"));
    for (const char* a : {"actAdd", "actDel", "actViz"}) EXPECT_TRUE(offered(a)) << a;
    EXPECT_FALSE(offered("actSel"));
    // One action serves both levels and changes its caption: Termin among the employees, Iesire in
    // the picker.
    EXPECT_EQ(window->Actions()->Item(QStringLiteral("actCancel"))->Caption(), QStringLiteral("Termin"));

    // F10 goes back to the picker; only there does it close the window.
    key(Qt::Key_F10);
    EXPECT_EQ(window->Level(), 0);
    EXPECT_EQ(window->Actions()->Item(QStringLiteral("actCancel"))->Caption(), QStringLiteral("Iesire"));
    EXPECT_TRUE(window->isVisible());
    // The answer must be queued before the key, because the question comes up while the key press
    // is still being handled. False answers No.
    boxes.yes = {false};  // the recalculation question on closing
    key(Qt::Key_F10);
    // Closing may destroy the window or just hide it, and both pass; testing the pointer first
    // avoids a call on a window that is gone.
    EXPECT_FALSE(window && window->isVisible());
    // One question in all, so the earlier F10, from the employees to the picker, didn't ask.
    ASSERT_EQ(boxes.texts.size(), 1);
    EXPECT_TRUE(boxes.texts.front().contains(QStringLiteral("Doriti sa recalculati realizarile ?")));
}

TEST_F(RealSFTest, ADoubleClickOnAnActivityChoosesIt) {
    open();
    // The row is made current but not chosen, so the move to level 1 below is the work of the
    // double click.
    pointAt(kPainting);
    auto* grid = window->findChild<lattora::DBGrid*>(QStringLiteral("DBgr_Acti"));
    auto* flex = grid->hFlex();
    const QRect r = flex->cellRect(flex->Row(), grid->firstDataCol());
    // With an empty rectangle the click would miss the row, and the failure would look like one of
    // the window.
    ASSERT_FALSE(r.isEmpty());
    // The click goes to the viewport because a Qt scroll area takes its mouse events there, and
    // the cell rectangle is used in the same coordinates.
    QTest::mouseDClick(flex->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    QApplication::processEvents();
    EXPECT_EQ(window->Level(), 1);
    EXPECT_EQ(marcas(window->RcsPersActi()), std::vector<int>({fx::kMarcaIonescu}));
    EXPECT_EQ(window->RcsPersActi()->Fields()->Item(QStringLiteral("ActPrinc"))->Value().toInt32(), 1);
}

// Three rules keep an employee off the list: it is his main activity, he is in it already, or he
// has two pairs. The last one shows under sewing, where Ionescu is missing although he neither
// works there nor has it as main activity. An employee not paid by activity appears in none of the
// cases.
TEST_F(RealSFTest, WhoIsOfferedToJoinAnActivity) {
    struct Case {
        int acti;
        std::vector<int> offered;
        const char* why;
    };
    const Case cases[] = {
        // Popescu's main activity; Ionescu has two pairs; the VIP employee is not paid by activity.
        {kSewing, {}, "main activity, two pairs, CuReal 0"},
        {kPacking, {fx::kMarcaPopescu}, "Ionescu is in it already"},
        {kPainting, {fx::kMarcaPopescu}, "Ionescu's main activity"},
    };
    for (const Case& c : cases) {
        open();
        choose(c.acti);
        key(Qt::Key_F8);
        ASSERT_EQ(window->Level(), 2) << c.why;
        EXPECT_EQ(window->Mode(), 1);
        EXPECT_EQ(marcas(window->RcsPers()), c.offered) << c.why;
        // With an empty list there is nobody to select, so that action is withdrawn, but the way
        // back stays open.
        EXPECT_EQ(offered("actRezSel"), !c.offered.empty()) << c.why;
        EXPECT_TRUE(offered("actRezRen"));
        key(Qt::Key_F10);  // "Renunt": back to the employees
        EXPECT_EQ(window->Level(), 1) << c.why;
        EXPECT_TRUE(offered("actAdd"));
        // Each case gets its own window, so neither the level nor the chosen activity carries over
        // to the next one.
        delete window;
    }
}

// A pair is one row in pDCorvalt and one in pDExtensii for the same employee, month and activity,
// so pairs() gives 2 for one whole pair. An employee's first addition writes two pairs, since the
// main activity must have its own.
TEST_F(RealSFTest, AddingMakesTheMainPairFirstAndTheNewEmployeeIsCurrent) {
    open();
    choose(kPacking);
    key(Qt::Key_F8);
    // He is the only candidate, so F9 takes him without a row being picked first.
    ASSERT_EQ(marcas(window->RcsPers()), std::vector<int>({fx::kMarcaPopescu}));
    key(Qt::Key_F9);  // "Selectez"
    EXPECT_EQ(window->Level(), 1);
    // No pair of his main activity yet: four rows, with his conditions.
    EXPECT_EQ(pairs(fx::kMarcaPopescu, kSewing), 2);
    EXPECT_EQ(pairs(fx::kMarcaPopescu, kPacking), 2);
    // The working conditions (8 hours a day, norm 1, group 3) are filled in on the new rows, while
    // worked amounts such as the night hours start at 0.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Ore_Zi FROM pDCorvalt WHERE Marca=1 AND Cod_Deta=3")).toDouble(), 8.0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Norma FROM pDCorvalt WHERE Marca=1 AND Cod_Deta=1")).toDouble(), 1.0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Grupa FROM pDCorvalt WHERE Marca=1 AND Cod_Deta=3")).toInt32(), 3);
    EXPECT_EQ(scalar(QStringLiteral("SELECT OreNoapte FROM pDExtensii WHERE Marca=1 AND Cod_Deta=3")).toDouble(), 0.0);

    auto rs = window->RcsPersActi();
    EXPECT_EQ(marcas(rs), std::vector<int>({fx::kMarcaPopescu, fx::kMarcaIonescu}));
    ASSERT_FALSE(rs->Eof());
    EXPECT_EQ(rs->Fields()->Item(QStringLiteral("Marca"))->Value().toInt32(), fx::kMarcaPopescu);
    EXPECT_EQ(rs->Fields()->Item(QStringLiteral("ActPrinc"))->Value().toInt32(), 0);
    EXPECT_EQ(rs->Fields()->Item(QStringLiteral("OreEfLuc"))->Value().toDouble(), 0.0);
    for (const char* a : {"actDel", "actViz", "actAdd"}) EXPECT_TRUE(offered(a)) << a;
    EXPECT_FALSE(window->findChild<lattora::DBGrid*>(QStringLiteral("DBgr_Datas(1)"))->isVisible());

    // With his main pair there, joining a second activity adds one pair.
    exec(QStringLiteral("DELETE FROM pDCorvalt WHERE Marca=1 AND Cod_Deta=3"));
    exec(QStringLiteral("DELETE FROM pDExtensii WHERE Marca=1 AND Cod_Deta=3"));
    // F10 returns to the picker, where the next activity is chosen.
    key(Qt::Key_F10);
    choose(kPainting);
    key(Qt::Key_F8);
    key(Qt::Key_F9);
    // Still 2, so the main pair was found and not inserted again; with the 2 new painting rows the
    // total is 4.
    EXPECT_EQ(pairs(fx::kMarcaPopescu, kSewing), 2);
    EXPECT_EQ(pairs(fx::kMarcaPopescu, kPainting), 2);
    EXPECT_EQ(pairs(fx::kMarcaPopescu), 4);
}

TEST_F(RealSFTest, AFailedInsertLeavesNeitherPairAndTheCandidatesStay) {
    // A pDExtensii row of the chosen activity already there: the last INSERT fails.
    exec(QStringLiteral("INSERT INTO pDExtensii (Cod_Unit,Anul,Luna,Marca,Cod_Deta) VALUES (1,2024,5,1,3)"));
    open();
    choose(kPacking);
    key(Qt::Key_F8);
    boxes.yes = {false};  // the error box
    key(Qt::Key_F9);
    EXPECT_EQ(window->Level(), 2);
    EXPECT_EQ(pairs(fx::kMarcaPopescu, kSewing), 0) << "the main pair went with the failed one";
    // Counted in pDCorvalt alone, because the planted pDExtensii row is still there and would
    // spoil a count over both tables.
    EXPECT_EQ(count(QStringLiteral("pDCorvalt WHERE Marca=1")), 0);
    ASSERT_EQ(boxes.texts.size(), 1);
    EXPECT_TRUE(boxes.texts.front().startsWith(QStringLiteral("Eroare la adaugarea persoanei frmC_RealSF::RezSelPers")));
    // The employee list is unchanged too: Popescu doesn't show up in it after the failure.
    EXPECT_EQ(marcas(window->RcsPersActi()), std::vector<int>({fx::kMarcaIonescu}));
}

TEST_F(RealSFTest, RemovingAsksWithNoAsTheDefaultAndTakesOnlyThatPair) {
    open();
    choose(kPacking);
    // Enter answers the default button: No.
    {
        namespace wt = corvalt::widgets::testing;
        // Real message boxes are on just for this block, since a scripted answer would bypass the
        // default button. The watch finds the open box and presses Enter in it.
        const wt::RealDialogs real;
        wt::WindowWatch enter([] { return wfCommon::OpenMsgBox(); },
                              [](QWidget* box) { QTest::keyClick(box, Qt::Key_Return); });
        // No scripted answer is queued, so the answer has to come from the Enter key.
        boxes.yes = {};
        key(Qt::Key_F5);
    }  // the watch ends with the question: the Enter reaches no later one of the test
    EXPECT_EQ(pairs(fx::kMarcaIonescu, kPacking), 2);
    // From here on the answers are scripted again, and the text of the question can be checked.
    boxes.yes = {false};
    key(Qt::Key_F5);
    EXPECT_EQ(pairs(fx::kMarcaIonescu, kPacking), 2);
    ASSERT_FALSE(boxes.texts.isEmpty());
    EXPECT_TRUE(boxes.texts.back().contains(QStringLiteral("Sigur stergeti marca : 2 - IONESCU ANA ?")));
    EXPECT_TRUE(boxes.texts.back().contains(QStringLiteral("Activitatea : 3 - Ambalare")));

    boxes.yes = {true};
    key(Qt::Key_F5);
    EXPECT_EQ(pairs(fx::kMarcaIonescu, kPacking), 0);
    // The deletion is limited to the chosen activity; the same employee's painting rows share his
    // number and month and must survive.
    EXPECT_EQ(pairs(fx::kMarcaIonescu, kPainting), 2) << "the other pair stays";
    EXPECT_TRUE(marcas(window->RcsPersActi()).empty());
    // The list is empty now, so the actions that need a current employee are withdrawn, while
    // adding remains possible.
    EXPECT_FALSE(offered("actDel"));
    EXPECT_FALSE(offered("actViz"));
    EXPECT_TRUE(offered("actAdd"));
}

TEST_F(RealSFTest, AnArchivedMonthOnlyShows) {
    // The detail rows of every month stay in the detail tables, keyed by their month.
    exec(QStringLiteral("INSERT INTO pDCorvalt (Cod_Unit,Anul,Luna,Marca,Cod_Deta) VALUES (1,2024,4,1,1)"));
    exec(QStringLiteral("INSERT INTO pDExtensii (Cod_Unit,Anul,Luna,Marca,Cod_Deta) VALUES (1,2024,4,1,1)"));
    exec(QStringLiteral("UPDATE pArhCorvalt SET Nume_Pren='POPESCU ION' WHERE Marca=1"));
    exec(QStringLiteral("UPDATE pArhExtensii SET CuReal=1, Cod_Acti=1 WHERE Marca=1"));
    enterArchive();
    open();
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("lb_LunAn"))->text(), QStringLiteral("Luna : 04.2024(A)"));
    choose(kSewing);
    EXPECT_EQ(marcas(window->RcsPersActi()), std::vector<int>({fx::kMarcaPopescu}));
    EXPECT_TRUE(offered("actViz"));
    for (const char* a : {"actAdd", "actDel"}) EXPECT_FALSE(offered(a)) << a;
    // The keys for adding and removing are pressed although neither action is offered: they must
    // change neither the level nor the rows.
    key(Qt::Key_F8);
    key(Qt::Key_F5);
    EXPECT_EQ(window->Level(), 1);
    EXPECT_EQ(pairs(fx::kMarcaPopescu), 0) << "the working month is untouched";
    EXPECT_EQ(count(QStringLiteral("pDCorvalt WHERE Anul=2024 AND Luna=4")), 1);
    // No recalculation question in an archived month.
    key(Qt::Key_F10);
    key(Qt::Key_F10);
    EXPECT_TRUE(boxes.texts.isEmpty());
    leaveArchive();
}

// With this right the details can still be viewed, but the actions that change rows are withdrawn.
TEST_F(RealSFTest, WithoutTheWriteRightNothingIsAddedOrRemoved) {
    grant(2);
    open();
    choose(kPacking);
    for (const char* a : {"actAdd", "actDel"}) EXPECT_FALSE(offered(a)) << a;
    EXPECT_TRUE(offered("actViz"));
    // Called directly, past the hidden action: the method refuses by itself and returns false, so
    // the rule doesn't rest on the buttons alone.
    EXPECT_FALSE(window->DelPersActi());
    EXPECT_EQ(pairs(fx::kMarcaIonescu, kPacking), 2);
}

}  // namespace corvalt::paysums
