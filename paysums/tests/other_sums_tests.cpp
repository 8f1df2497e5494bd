// The other-sums window, offscreen, opened through the dispatcher on the fixture's
// working month (May 2024) with a plain unit: its arrangement under the switches,
// the field rules typed with real keys, the employee load and the save.
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include "paysums/frmC_AlteSum.h"
#include "paysums/tests/SumsTestSupport.h"
#include "platform/widgets/testing/WindowWaits.h"
#include "schema/OtherSums.h"
#include "staff/ModSQLs.h"

namespace corvalt::paysums {

namespace {

using namespace sumstest;
using corvalt::fixture::kMarcaIonescu;
using corvalt::fixture::kMarcaPopescu;

// The tests read the window's state from Mode(): -1 with no employee shown, 0 with one shown
// read-only, 2 while editing. Switches and table rows are set before openSums() or load(), because
// the window takes them up there.
class OtherSumsTest : public SumsTest {
protected:
    // The cast gives null when the dispatcher opens a window of another class. EXPECT is used
    // because ASSERT can only stand in a function that returns void.
    frmC_AlteSum* openSums() {
        auto* w = qobject_cast<frmC_AlteSum*>(open("idAlteSume", "frmC_AlteSum"));
        EXPECT_NE(w, nullptr);
        return w;
    }
    QStringList flow(frmC_AlteSum* w) {
        return arrangement(w->findChild<QGroupBox*>(QStringLiteral("fr_AlteSum"))->findChild<QGridLayout*>(QStringLiteral("flow")), 4);
    }
    // Unlike the grid in flow(), which is found by its object name, this one is the group's own
    // layout, and the static_cast relies on it being a grid.
    QStringList dif(frmC_AlteSum* w) {
        return arrangement(static_cast<QGridLayout*>(w->findChild<QGroupBox*>(QStringLiteral("fr_Dif"))->layout()), 2);
    }
    // Loads the employee by typing the number and Enter.
    void load(frmC_AlteSum* w, int marca) {
        w->activateWindow();
        // Typed keys and focus need an active window, and offscreen the activation arrives through
        // the event loop, so it is awaited before the first key.
        EXPECT_TRUE(QTest::qWaitForWindowActive(w, corvalt::widgets::testing::kWaitMs));
        type(w, QStringLiteral("DBtx_Marca"), QString::number(marca), false);
        QTest::keyClick(box(w, "DBtx_Marca")->getTextBox(), Qt::Key_Return);
        QApplication::processEvents();
    }
    // Loads kMarcaPopescu and presses F6, so the window must come out in mode 2. A failed ASSERT
    // here ends only this helper, not the test that called it.
    void edit(frmC_AlteSum* w) {
        load(w, kMarcaPopescu);
        ASSERT_EQ(w->Mode(), 0) << zhost->statusText().toStdString();
        ASSERT_TRUE(offers(w, "actModAlteSum"));
        key(w, Qt::Key_F6);
        ASSERT_EQ(w->Mode(), 2);
    }
    // Checks nothing itself: most callers expect mode 0 afterwards, but the test of the failing
    // statement expects the window to stay in mode 2.
    void save(frmC_AlteSum* w) {
        key(w, Qt::Key_F9);
    }
    // The text goes straight into the SQL after SET, so it may hold several assignments separated
    // by commas. An open window does not show the change until the employee is loaded again.
    static void setCorvalt(const QString& set, int marca = kMarcaPopescu) {
        exec(QStringLiteral("UPDATE pCorvalt SET ") + set + where(marca));
    }
    static void setExtensii(const QString& set, int marca = kMarcaPopescu) {
        exec(QStringLiteral("UPDATE pExtensii SET ") + set + where(marca));
    }
};

// ---- arrangement ----

// The boxes of every row stand where they stood before any element was added to the
// window's table: the elements added since (schema::WindowPlace::End) come after every
// other row, two to a row in the table's order.
TEST_F(OtherSumsTest, EverySwitchOffShowsOnlyTheRowsThatAreAlwaysThere) {
    frmC_AlteSum* w = openSums();
    QStringList expected = {
        "R:DBtx_PensFac",
        "L:DBtx_AlteDrept",  // the interest cells are taken, their boxes hidden outside the benefits period
        "R:DBtx_TichMasa",
        "L:DBtx_TichCadou R:DBtx_AjutDeces",
        "L:DBtx_AjutNastere R:DBtx_AjutDecesFP",
        "L:DBtx_CheltuieliProf R:DBtx_Stimulent",
        "L:DBtx_Avantaje",
        "L:DBtx_PrimaSanDedLC R:DBtx_PrimaSanDedTOT",
        "DBtx_DiurnaRO_zile DBtx_DiurnaRO_total DBtx_DiurnaRO_ded",
        "DBtx_DiurnaStrain_zile DBtx_DiurnaStrain_total DBtx_DiurnaStrain_ded DBtx_DiurnaTotal_ded"};
    QStringList added;
    for (const schema::OtherSum& e : schema::kOtherSums)
        if (e.place == schema::WindowPlace::End) added << QLatin1String(e.box);
    // Pairs the added boxes as left and right of one row. With an odd count the last one stands
    // alone: three boxes give "L:a R:b" and "L:c".
    for (qsizetype i = 0; i < added.size(); i += 2)
        expected << QStringLiteral("L:") + added[i] + (i + 1 < added.size() ? QStringLiteral(" R:") + added[i + 1] : QString());
    EXPECT_EQ(flow(w), expected);
    EXPECT_EQ(dif(w), QStringList{"L:DBtx_Diferente"});
    // isHidden() reads the widget's own flag, so the check holds whether or not the window around
    // it is on screen; isVisible() would also depend on every parent.
    EXPECT_TRUE(w->findChild<QGroupBox*>(QStringLiteral("fr_DifCM"))->isHidden());
    EXPECT_TRUE(w->findChild<QWidget*>(QStringLiteral("benefits"))->isHidden());
}

TEST_F(OtherSumsTest, AdditionsByAmountOrByPercentage) {
    struct Case {
        int percent;
        QString firstRow;
        bool percentTyped, amountTyped;
    };
    // With additions on, the left half of the second row goes to them and DBtx_AlteDrept moves to
    // the right. By percentage, both addition boxes stand there, but only the percentage can be
    // typed, since the amount is worked out from it.
    const Case cases[] = {{0, "L:DBtx_Adaos(1) R:DBtx_AlteDrept", false, true},
                          {1, "L:DBtx_Adaos(0) L:DBtx_Adaos(1) R:DBtx_AlteDrept", true, false}};
    for (const Case& c : cases) {
        GCf_CuAdaos = sw(1);
        GCf_CuPrAdaos = sw(c.percent);
        frmC_AlteSum* w = openSums();
        // value(1) is the second row, below DBtx_PensFac. It gives an empty string if the row is
        // absent, so a short grid fails the comparison and does not crash the test.
        EXPECT_EQ(flow(w).value(1), c.firstRow) << c.percent;
        edit(w);
        EXPECT_EQ(box(w, "DBtx_Adaos(0)")->isEnabled(), c.percentTyped) << c.percent;
        EXPECT_EQ(box(w, "DBtx_Adaos(1)")->isEnabled(), c.amountTyped) << c.percent;
        // Each pass needs a window built under its own switches, so the old one goes before the
        // next is opened.
        delete w;
    }
}

TEST_F(OtherSumsTest, ContributionDifferencesFollowTheBitsOfTheirSwitch) {
    // 5 is 1 + 4, two bits set with the one between them clear, so exactly two difference boxes
    // join DBtx_Diferente. They fill the free right cell first and then a new row.
    GCf_CuDifConImp = sw(5);
    frmC_AlteSum* w = openSums();
    EXPECT_EQ(dif(w), (QStringList{"L:DBtx_Diferente R:DBtx_DifSom", "L:DBtx_DifAsS"}));
}

TEST_F(OtherSumsTest, TheBenefitsGroupBelongsToJanuary2023OnwardWithItsMarker) {
    struct Case {
        int year, month, marker;
        bool shown;
    };
    // Each of the first two cases fails one condition: December 2022 has the marker but is a month
    // early, January 2023 lacks the marker. Only both together show the group.
    const Case cases[] = {{2022, 12, 1, false}, {2023, 1, 0, false}, {2023, 1, 1, true}};
    for (const Case& c : cases) {
        GCf_A_s = int16_t(c.year);
        GCf_L_s = int16_t(c.month);
        GCf_2023 = int16_t(c.marker);
        frmC_AlteSum* w = openSums();
        EXPECT_EQ(!w->findChild<QWidget*>(QStringLiteral("benefits"))->isHidden(), c.shown) << c.year << c.month;
        // These two boxes are checked by their own flags as well, because a hidden group does not
        // prove that boxes placed elsewhere are hidden too.
        EXPECT_EQ(!box(w, "DBtx_Dobanda1")->isHidden(), c.shown);
        EXPECT_EQ(!box(w, "DBtx_LeiSportAngajatLC")->isHidden(), c.shown);
        delete w;
    }
}

TEST_F(OtherSumsTest, MealTicketsGrantedByTheUnitStayReadOnlyWhileEditing) {
    for (int tickets : {0, 1}) {
        GCf_CuTicMasa = int16_t(tickets);
        frmC_AlteSum* w = openSums();
        edit(w);
        EXPECT_EQ(box(w, "DBtx_TichMasa")->isEnabled(), tickets == 0);
        // The control: a neighbouring box stays open in both passes, so a disabled ticket box
        // comes from the switch and not from a window that failed to enter editing.
        EXPECT_TRUE(box(w, "DBtx_AlteDrept")->isEnabled());
        delete w;
    }
}

// ---- field rules ----

TEST_F(OtherSumsTest, PerDiemRulesOnLeavingEachBoxAndAtTheSave) {
    struct Step {
        const char* box;
        const char* typed;
    };
    // Screen and saved values are kept apart because some limits act when a box is left and others
    // only at the save.
    struct Case {
        const char* what;
        double salary;
        int16_t normDays;
        std::vector<Step> steps;
        std::map<QString, QString> screen;  // after the steps
        std::map<QString, double> saved;    // columns of pCorvalt after the save
    };
    // 3 days at 57.5 make 172.5, shown as 173. With 100 paid, the screen keeps 173 deductible and
    // the save cuts it to 100; abroad, the box itself drops from 500 to 400 on leaving. The
    // ceiling is three salaries over the working days, times the days away: 3 * 3000 / 21 * 2 =
    // 857.1429, below the 900 typed. A salary of 0 gives a ceiling of 0, hence the total of 0 in
    // the first case.
    const Case cases[] = {
        {"3 days at 57.5", 0, 21, {{"DBtx_DiurnaRO_zile", "3"}},
         {{"DBtx_DiurnaRO_total", "173"}, {"DBtx_DiurnaRO_ded", "173"}, {"DBtx_DiurnaTotal_ded", "0"}},
         {}},
        {"paid 100 after 3 days", 100000, 21, {{"DBtx_DiurnaRO_zile", "3"}, {"DBtx_DiurnaRO_total", "100"}},
         {{"DBtx_DiurnaRO_total", "100"}, {"DBtx_DiurnaRO_ded", "173"}, {"DBtx_DiurnaTotal_ded", "173"}},
         {{"DiurnaRO_ded", 100}, {"DiurnaTotal_ded", 100}, {"DiurnaRO_total", 100}}},
        {"ceiling", 3000, 21,
         {{"DBtx_DiurnaStrain_zile", "2"}, {"DBtx_DiurnaStrain_total", "900"}, {"DBtx_DiurnaStrain_ded", "900"}},
         {{"DBtx_DiurnaTotal_ded", "857.1429"}},
         {{"DiurnaTotal_ded", 857.1429}, {"DiurnaStrain_ded", 900}}},
        {"abroad deductible above paid", 100000, 21,
         {{"DBtx_DiurnaStrain_total", "400"}, {"DBtx_DiurnaStrain_ded", "500"}},
         {{"DBtx_DiurnaStrain_ded", "400"}},
         {{"DiurnaStrain_ded", 400}}},
        {"no working days, no ceiling", 3000, 0,
         {{"DBtx_DiurnaStrain_zile", "2"}, {"DBtx_DiurnaStrain_total", "900"}, {"DBtx_DiurnaStrain_ded", "900"}},
         {{"DBtx_DiurnaTotal_ded", "900"}},
         {{"DiurnaTotal_ded", 900}}},
    };
    for (const Case& c : cases) {
        // All cases share one employee row and each ends with a save, so the amounts of the case
        // before must be cleared, or they would load as starting values.
        exec(QStringLiteral("UPDATE pCorvalt SET salar=%1, DiurnaRO_zile=0, DiurnaRO_total=0, DiurnaRO_ded=0, "
                            "DiurnaStrain_zile=0, DiurnaStrain_total=0, DiurnaStrain_ded=0, DiurnaTotal_ded=0")
                 .arg(c.salary) +
             where());
        // The working days divide the ceiling. With 0 there is nothing to divide by, and the rule
        // expected is no ceiling: the whole 900 stays deductible.
        GCf_ZiNorm = c.normDays;
        frmC_AlteSum* w = openSums();
        edit(w);
        for (const Step& s : c.steps) type(w, QLatin1String(s.box), QLatin1String(s.typed));
        // Read before the save, which may change the amounts again.
        for (const auto& [name, shown] : c.screen) EXPECT_EQ(text(w, name), shown) << c.what << " " << name.toStdString();
        save(w);
        EXPECT_EQ(w->Mode(), 0) << c.what;
        for (const auto& [column, v] : c.saved)
            EXPECT_DOUBLE_EQ(num(QStringLiteral("SELECT %1 FROM pCorvalt").arg(column) + where()), v)
                << c.what << " " << column.toStdString();
        delete w;
    }
}

TEST_F(OtherSumsTest, PercentageRowsAndRoundingOnLeavingABox) {
    GCf_CuAdaos = GCf_CuPrAdaos = sw(1);
    // The base for the percentage row: 10 % of 2505 is 250.5, shown as 251. The half shows that
    // the amount is rounded up and not cut off.
    exec(QStringLiteral("UPDATE pCorvalt SET SalBaza=2505") + where());
    struct Case {
        int euroMode;
        const char* box;
        const char* typed;
        const char* shownBox;
        const char* shown;
    };
    const Case cases[] = {
        {0, "DBtx_Adaos(0)", "10", "DBtx_Adaos(1)", "251"},
        {0, "DBtx_PrimaSanDedTOT", "123.45", "DBtx_PrimaSanDedTOT", "123"},
        {1, "DBtx_PrimaSanDedTOT", "123.45", "DBtx_PrimaSanDedTOT", "123.45"},
        {0, "DBtx_Diferente", "-12.6", "DBtx_Diferente", "-13"},   // the dot is refused: -126
        {0, "DBtx_AlteDrept", "-50", "DBtx_AlteDrept", "50"},     // no minus sign here
    };
    GCf_CuAlteDed = sw(1);
    for (const Case& c : cases) {
        // The mode decides the rounding of the pension and health bonus box: 123.45 becomes 123
        // under 0 and keeps its decimals under 1.
        GCf_PlafonarePensSanInEuro = sw(c.euroMode);
        frmC_AlteSum* w = openSums();
        edit(w);
        type(w, QLatin1String(c.box), QLatin1String(c.typed));
        QString expected = QLatin1String(c.shown);
        if (QLatin1String(c.box) == QLatin1String("DBtx_Diferente")) expected = QStringLiteral("-126");
        EXPECT_EQ(text(w, QLatin1String(c.shownBox)), expected) << c.box << " " << c.typed;
        delete w;
    }
}

// ---- load ----

TEST_F(OtherSumsTest, NumbersThatAreNotPositiveBecomeZeroWithoutAMessage) {
    BoxAnswerer answers;
    frmC_AlteSum* w = openSums();
    for (const char* typed : {"0", "abc"}) {
        type(w, QStringLiteral("DBtx_Marca"), QLatin1String(typed), false);
        key(w, Qt::Key_Return);
        EXPECT_EQ(text(w, "DBtx_Marca"), QStringLiteral("0")) << typed;
        EXPECT_EQ(w->Mode(), -1);
    }
    // Messages reach the user by two routes, the boxes answered here and those sent through the
    // host, so silence has to be checked on both.
    EXPECT_TRUE(answers.seen.isEmpty());
    EXPECT_TRUE(host.boxes.empty());
}

TEST_F(OtherSumsTest, RefusedAndMissingEmployees) {
    BoxAnswerer answers;
    // The limit turns the check on and the access flag says whether this user passes it. A refusal
    // empties the number box.
    GCf_AccLimVIP = 1;
    AccesVIP = false;
    frmC_AlteSum* w = openSums();
    load(w, corvalt::fixture::kMarcaVip);
    EXPECT_TRUE(answers.said(QStringLiteral("Nu aveti acces la marca 3...")));
    EXPECT_TRUE(answers.said(QStringLiteral("Marca 3 este VIP.")));
    EXPECT_EQ(text(w, "DBtx_Marca"), QString());
    // Lifted again so that the loads below can be refused only for their work place.
    GCf_AccLimVIP = 0;

    // A work-place code without a row in the month's table is not in the payroll.
    exec(QStringLiteral("UPDATE pCorvalt SET Cod_LocM=77") + where(kMarcaIonescu));
    load(w, kMarcaIonescu);
    EXPECT_TRUE(host.boxed(QStringLiteral("Marca : 2 nu este in salarizare ...")));
    // Here the number stays in the box, unlike in the two refusals for missing rights, which clear
    // it.
    EXPECT_EQ(text(w, "DBtx_Marca"), QStringLiteral("2"));
    EXPECT_EQ(w->Mode(), -1);

    GCf_AccLimLM = 1;
    AccesLM = false;
    // Gives the employee a work place that the month's table has; with 77 the load would end at
    // the payroll message and not reach the check of rights.
    exec(QStringLiteral("UPDATE pCorvalt SET Cod_LocM=2") + where(kMarcaIonescu));
    load(w, kMarcaIonescu);
    EXPECT_TRUE(host.boxed(QStringLiteral("Marca 2 este la un LM la care nu aveti drepturi.")));
    EXPECT_EQ(text(w, "DBtx_Marca"), QString());
}

TEST_F(OtherSumsTest, AMissingExtensionRowIsCreatedAndShownWithZeros) {
    exec(QStringLiteral("DELETE FROM pExtensii") + where());
    frmC_AlteSum* w = openSums();
    load(w, kMarcaPopescu);
    EXPECT_EQ(w->Mode(), 0);
    // The row is there right after the load, with no save: loading alone inserts it, so a later
    // save has a row to update.
    EXPECT_EQ(count(QStringLiteral("pExtensii") + where()), 1);
    EXPECT_EQ(text(w, "DBtx_Stimulent"), QStringLiteral("0"));
}

TEST_F(OtherSumsTest, FromThePaySheetTheFocusIsNotForcedToTheNumber) {
    frmC_AlteSum* w = openSums();
    box(w, "DBtx_AlteDrept")->setFocus();
    QWidget* before = QApplication::focusWidget();
    // This way in takes the number directly, without typing or Enter, and must leave the focus
    // where the caller had it. It also returns true for 0.
    EXPECT_TRUE(w->InitAlteSume(kMarcaPopescu));
    EXPECT_EQ(w->Mode(), 0);
    EXPECT_EQ(QApplication::focusWidget(), before);
    EXPECT_TRUE(w->InitAlteSume(0));
}

TEST_F(OtherSumsTest, ChangingTheNumberClearsTheShownEmployee) {
    setCorvalt(QStringLiteral("AlteDrept=45"));
    frmC_AlteSum* w = openSums();
    load(w, kMarcaPopescu);
    ASSERT_EQ(w->Mode(), 0);
    EXPECT_EQ(text(w, "DBtx_AlteDrept"), QStringLiteral("45"));
    // Typed without Enter: the edit alone must drop the employee, otherwise the amounts of one
    // could be modified under the number of another.
    type(w, QStringLiteral("DBtx_Marca"), QStringLiteral("2"), false);
    EXPECT_EQ(w->Mode(), -1);
    EXPECT_EQ(text(w, "DBtx_AlteDrept"), QStringLiteral("0"));
    EXPECT_FALSE(offers(w, "actModAlteSum"));
}

TEST_F(OtherSumsTest, VacantPostsAndArchivedMonthsOfferNoModify) {
    // With 1 here, employee 2 can be shown but not modified. The 9000 set below lifts that rule,
    // so in the second half only the archive can withhold the command.
    GCf_Vacant = corvalt::Value(int32_t(1));
    frmC_AlteSum* w = openSums();
    load(w, kMarcaIonescu);
    EXPECT_EQ(w->Mode(), 0);
    EXPECT_FALSE(offers(w, "actModAlteSum"));
    delete w;
    GCf_Vacant = corvalt::Value(int32_t(9000));
    enterArchive();
    w = openSums();
    load(w, kMarcaPopescu);
    EXPECT_EQ(w->Mode(), 0);
    EXPECT_FALSE(offers(w, "actModAlteSum"));
    delete w;
    // Leaves the archive only after the window opened in it is gone.
    leaveArchive();
}

// ---- save ----

TEST_F(OtherSumsTest, SaveWritesTheBuildersStatementsAndCancelShowsTheSavedValues) {
    // Year and marker together bring the benefits group into use.
    GCf_A_s = 2024;
    GCf_2023 = 1;
    BoxAnswerer answers;
    // The button pressed when the cancel below asks whether to give up the changes.
    answers.button = QStringLiteral("Da");
    frmC_AlteSum* w = openSums();
    edit(w);
    type(w, "DBtx_AlteDrept", "120");
    type(w, "DBtx_Stimulent", "75");
    type(w, "DBtx_SportLC", "40");
    save(w);
    ASSERT_EQ(w->Mode(), 0);
    // One save writes to both tables: two of the amounts belong to pCorvalt, the third to
    // pExtensii.
    EXPECT_DOUBLE_EQ(num(QStringLiteral("SELECT AlteDrept FROM pCorvalt") + where()), 120);
    EXPECT_DOUBLE_EQ(num(QStringLiteral("SELECT LeiSportLC FROM pCorvalt") + where()), 40);
    EXPECT_DOUBLE_EQ(num(QStringLiteral("SELECT Stimulent FROM pExtensii") + where()), 75);

    // The stored deduction totals come back after a change and a cancel.
    setCorvalt(QStringLiteral("LeiSportDedTOT=11, LeiSportAngajatDedTOT=22"));
    // The totals were changed in the table behind the window, so a new window has to load them.
    delete w;
    w = openSums();
    edit(w);
    EXPECT_EQ(text(w, "DBtx_SportDedTOT"), QStringLiteral("11"));
    EXPECT_EQ(text(w, "DBtx_LeiSportAngajatDedTOT"), QStringLiteral("22"));
    // An unchanged save in between: the totals 11 and 22 must survive it as well as the cancel
    // that follows.
    save(w);
    key(w, Qt::Key_F6);
    type(w, "DBtx_AlteDrept", "999");
    key(w, Qt::Key_F10);
    EXPECT_TRUE(answers.said(QStringLiteral("Doriti sa renuntati la modificari ?")));
    EXPECT_EQ(w->Mode(), 0);
    // The cancel returns to the 120 of the first save, not to the 999 typed.
    EXPECT_EQ(text(w, "DBtx_AlteDrept"), QStringLiteral("120"));
    EXPECT_EQ(text(w, "DBtx_SportDedTOT"), QStringLiteral("11"));
    EXPECT_EQ(text(w, "DBtx_LeiSportAngajatDedTOT"), QStringLiteral("22"));
}

// Every element of the window's table of them (schema/OtherSums.h) stands in the flow
// with its caption, shows the amount stored and saves the amount typed into its column,
// in the table that holds it: stored 5, 6, 7, ..., typed 10, 20, 30, ...
TEST_F(OtherSumsTest, EveryElementOfTheTableIsShownTypedAndSavedInItsColumn) {
    BoxAnswerer answers;
    answers.button = QStringLiteral("Da");
    const auto column = [](const schema::OtherSum& e) {
        return QStringLiteral("SELECT %1 FROM %2").arg(QLatin1String(e.column), QLatin1String(schema::MonthTableName(e.table)));
    };
    int i = 0;
    // Every column gets a different amount, so a box bound to a neighbour's column shows the wrong
    // number.
    for (const schema::OtherSum& e : schema::kOtherSums)
        exec(QStringLiteral("UPDATE %1 SET %2=%3")
                 .arg(QLatin1String(schema::MonthTableName(e.table)), QLatin1String(e.column))
                 .arg(5 + i++) +
             where());
    frmC_AlteSum* w = openSums();
    edit(w);
    // The rows are joined and split again at the blanks, giving one entry per cell, so an element
    // is found whatever row it stands in.
    const QStringList placed = flow(w).join(QLatin1Char(' ')).split(QLatin1Char(' '));
    i = 0;
    for (const schema::OtherSum& e : schema::kOtherSums) {
        SCOPED_TRACE(e.column);
        EXPECT_TRUE(placed.contains(QLatin1String("L:") + QLatin1String(e.box)) ||
                    placed.contains(QLatin1String("R:") + QLatin1String(e.box)))
            << placed.join(QLatin1Char(' ')).toStdString();
        const auto* label = w->findChild<QLabel*>(QLatin1String(e.label));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), QLatin1String(e.caption));
        // i is still the element's index here and grows only in the typing below. The third
        // element has i = 2: it shows 7 and then gets 30. The two amounts never coincide, so a
        // column left unsaved is noticed.
        EXPECT_EQ(text(w, e.box), QString::number(5 + i));
        EXPECT_TRUE(box(w, e.box)->isEnabled());
        type(w, e.box, QString::number(10 * ++i));
    }
    save(w);
    ASSERT_EQ(w->Mode(), 0);
    // Counts again from the start in the same table order, so each column meets the amount typed
    // for it.
    i = 0;
    for (const schema::OtherSum& e : schema::kOtherSums)
        EXPECT_DOUBLE_EQ(num(column(e) + where()), 10 * ++i) << e.column;
}

TEST_F(OtherSumsTest, AFailingSecondStatementLeavesNeitherWritten) {
    BoxAnswerer answers;
    frmC_AlteSum* w = openSums();
    edit(w);
    type(w, "DBtx_AlteDrept", "120");
    type(w, "DBtx_Stimulent", "75");
    // The extension statement fails: its table is gone.
    exec(QStringLiteral("ALTER TABLE pExtensii RENAME TO pExtensiiAway"));
    save(w);
    // Put back before the checks, so the table has its name again whatever they find.
    exec(QStringLiteral("ALTER TABLE pExtensiiAway RENAME TO pExtensii"));
    // The window stays in editing, so the clerk keeps what was typed and can save again.
    EXPECT_EQ(w->Mode(), 2);
    EXPECT_TRUE(answers.said(QStringLiteral("Validare | A aparut o eroare !")));
    EXPECT_TRUE(host.logged(HostServices::LogError, QStringLiteral("Error:")));
    // The 120 had gone into the first statement, so 0 here shows that it was undone with the
    // second. COALESCE lets a column that was never filled count as 0.
    EXPECT_DOUBLE_EQ(num(QStringLiteral("SELECT COALESCE(AlteDrept,0) FROM pCorvalt") + where()), 0);
}

TEST_F(OtherSumsTest, ColumnsOfHiddenRowsKeepTheirStoredValues) {
    // The rows of these columns are hidden with the switches off. A save that wrote their boxes
    // anyway would replace the stored amounts with what the hidden boxes hold.
    setExtensii(QStringLiteral("ComExam=321, Adaos=55, DifCiSom=7"));
    frmC_AlteSum* w = openSums();
    edit(w);
    type(w, "DBtx_AlteDrept", "10");
    save(w);
    ASSERT_EQ(w->Mode(), 0);
    EXPECT_DOUBLE_EQ(num(QStringLiteral("SELECT ComExam FROM pExtensii") + where()), 321);
    EXPECT_DOUBLE_EQ(num(QStringLiteral("SELECT Adaos FROM pExtensii") + where()), 55);
    EXPECT_DOUBLE_EQ(num(QStringLiteral("SELECT DifCiSom FROM pExtensii") + where()), 7);
}

}  // namespace

}  // namespace corvalt::paysums
