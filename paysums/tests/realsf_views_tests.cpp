// The per-activity salary window's detail views: what each view reads under the
// switches, every view's statement, the details opened and saved.
#include "paysums/tests/RealSFTestSupport.h"

namespace corvalt::paysums {

// The switches are globals that columnsOf reads at each call, so the steps build on one another:
// what an earlier step sets stays on for the later ones. allSwitchesOff gives the known start from
// which the short lists below follow.
TEST_F(RealSFTest, WhatEachViewReadsUnderTheSwitches) {
    allSwitchesOff();
    EXPECT_EQ(columnsOf(QStringLiteral("Dive")), QStringList({"AlteDrept", "AjutDeces", "Diferente"}));
    EXPECT_EQ(columnsOf(QStringLiteral("Avans")),
              QStringList({"AlteAvans", "PremBrut1", "PremAva1", "PremBrut2", "PremAva2"}));
    EXPECT_TRUE(columnsOf(QStringLiteral("DaSal")).contains(QStringLiteral("CfDedC")));
    EXPECT_FALSE(columnsOf(QStringLiteral("DaSal")).contains(QStringLiteral("NrPrsIntr")));
    // One switch swaps two columns: at 1 the DaSal view gains NrPrsIntr and loses CfDedC, so the
    // two are checked as alternatives, both before and after the change.
    GCf_ModImp = Value(int16_t(1));
    EXPECT_TRUE(columnsOf(QStringLiteral("DaSal")).contains(QStringLiteral("NrPrsIntr")));
    EXPECT_FALSE(columnsOf(QStringLiteral("DaSal")).contains(QStringLiteral("CfDedC")));

    struct Bits {
        int16_t value;
        QStringList differences;
    };
    // The value is a set of bits, each standing for one difference column. 5 is 1 + 4 and gives
    // two columns; 15 is 1 + 2 + 4 + 8 and gives all four. The expected lists follow the view's
    // column order, not the order of the bits.
    for (const Bits& b : {Bits{5, {"DifCiSom", "DifCiAsS"}}, Bits{15, {"DifCiSom", "DifCiAsS", "DifCiCAS", "DifImp"}}}) {
        GCf_CuDifConImp = Value(b.value);
        QStringList got;
        // Diferente starts with the same three letters but is there with the switches off, as the
        // first check shows, so it is left out of the comparison.
        for (const QString& c : columnsOf(QStringLiteral("Dive")))
            if (c.startsWith(QLatin1String("Dif")) && c != QLatin1String("Diferente")) got << c;
        EXPECT_EQ(got, b.differences) << b.value;
    }

    // Bonus slots: 2 a percentage of a fixed sum, 4 a plain sum, 6 paid by the hour,
    // 7 by the hour but permanent.
    for (int slot : {2, 4, 6, 7}) cfg(GCf_Sp, 0, slot, 1);
    // The first index picks the property and the second the slot. Property 0 puts a slot in use, 6
    // and 8 bring in the percentage columns of slot 2, 4 makes slots 6 and 7 hourly, and 1 marks
    // slot 7 as permanent. Slot 4 has property 0 alone.
    cfg(GCf_Sp, 6, 2, 1);
    cfg(GCf_Sp, 8, 2, 1);
    cfg(GCf_Sp, 4, 6, 1);
    cfg(GCf_Sp, 4, 7, 1);
    cfg(GCf_Sp, 1, 7, 1);
    QStringList bonus;
    for (const QString& c : columnsOf(QStringLiteral("DaSal")))
        if (c.contains(QLatin1String("_Sp"))) bonus << c;
    // Each slot in use has its Sum_ column here, whatever its kind. The two extra columns belong
    // to slot 2 alone, and the order is by slot number.
    EXPECT_EQ(bonus, QStringList({"Pr_Sp2", "SFL_Sp2", "Sum_Sp2", "Sum_Sp4", "Sum_Sp6", "Sum_Sp7"}));
    QStringList hours;
    for (const QString& c : columnsOf(QStringLiteral("Pont")))
        if (c.contains(QLatin1String("_Sp"))) hours << c;
    // Slots 6 and 7 are both hourly, yet the timesheet takes hours for slot 6 alone: the permanent
    // mark on slot 7 keeps its hours out of this view.
    EXPECT_EQ(hours, QStringList({"Ore_Sp6", "Lei_Sp6"}));

    // The statement of a view reads the open month's detail pair.
    const QString sql = realsf::ViewSql(QStringLiteral("Avans"), 1, 3);
    EXPECT_TRUE(sql.startsWith(QStringLiteral("SELECT DEx.AlteAvans,DEx.PremBrut1,")));
    EXPECT_TRUE(sql.endsWith(QStringLiteral(" AND DPs.Cod_Deta=3 AND DPs.Cod_Deta=DEx.Cod_Deta")));
    // The text checks above can't show that the database accepts the statement, so it is also run,
    // for an employee who has a pair in this activity.
    EXPECT_FALSE(DBConn->Execute(realsf::ViewSql(QStringLiteral("Avans"), fx::kMarcaIonescu, kPacking))->IsEmpty());
}

// With the switches on, the optional columns enter the SELECT lists, so a column name that the
// tables don't have makes Execute throw here.
TEST_F(RealSFTest, EveryViewsStatementRunsWithEverySwitchOn) {
    allSwitchesOff();
    // The list holds pointers because the loop must write to the globals themselves; a list of
    // values would change copies and leave the switches off.
    for (corvalt::Value* v : {&GCf_CuAcoReg, &GCf_CuOreZLib, &GCf_CuPlCuOra, &GCf_CuOreGarda, &GCf_CuOreNoapte,
                              &GCf_CuOreSupli, &GCf_CuMedZCo2, &GCf_CuEvFam, &GCf_CuOblig, &GCf_CuIntre, &GCf_CuDeleg,
                              &GCf_CuAdaos, &GCf_CuPrAdaos, &GCf_CuDimin, &GCf_CuPrDimin, &GCf_CuPenal, &GCf_CuPrPenal,
                              &GCf_CuStimul, &GCf_CuAlteFond, &GCf_CuAlteImpo, &GCf_CuAlteDed, &GCf_CuNeimpo,
                              &GCf_CuRegImpo, &GCf_CuDifRestPl, &GCf_CuDifCM, &GCf_CuAvans, &GCf_CuAvansPlan,
                              &GCf_CuAvaCon, &GCf_CuPremCon, &GCf_CuPremVac, &GCf_CuPremAn, &GCf_CuBenef,
                              &GCf_CuPremSpec, &GCf_CuVechSpor, &GCf_CuVechBoal, &GCf_CuPrAvans})
        *v = corvalt::Value(int16_t(1));
    GCf_CuDifConImp = Value(int16_t(15));
    // Column names carry the slot number, as in Sum_Sp2, so slots 0 and 29 try both a one-digit
    // and a two-digit name.
    for (int slot : {0, 29}) {
        cfg(GCf_Sp, 0, slot, 1);
        cfg(GCf_SBz, 0, slot, 1);
        cfg(GCf_SBz, 3, slot, 1);
    }
    // Slot 0 gets the percentage properties and slot 29 the hourly one without the permanent mark,
    // so the percentage columns of DaSal and the hour columns of Pont are part of the statements
    // run below.
    cfg(GCf_Sp, 6, 0, 1);
    cfg(GCf_Sp, 8, 0, 1);
    cfg(GCf_Sp, 4, 29, 1);
    cfg(GCf_Sp, 9, 29, 1);
    for (const char* view : {"Pont", "Dive", "Avans", "DaSal"}) {
        std::shared_ptr<stravon::DBRecordset> rs;
        // When Execute throws, rs stays null; the test for it below avoids a null dereference and
        // lets the loop go on to the remaining views.
        EXPECT_NO_THROW(rs = DBConn->Execute(realsf::ViewSql(QLatin1String(view), fx::kMarcaIonescu, kPacking)))
            << view;
        if (rs) {
            EXPECT_FALSE(rs->IsEmpty()) << view;
        }
    }
}

// A key's meaning depends on where the window stands. F6 opens the details from the list, but
// starts editing inside a view. F9 saves while editing, and otherwise goes to the salary
// conditions. F10 first leaves editing, then the details, then the employee list. The key order
// below relies on this.
TEST_F(RealSFTest, TheDetailsOpenOnTheLastViewAndSaveWhatTheClerkTyped) {
    allSwitchesOff();
    // The percentage for the professional expenses: 15 of the 250 stored just below is 37.5, which
    // the save checked further down stores as 38.
    GCf_Pr_ChProf = Value(15.0);
    exec(QStringLiteral("UPDATE pDCorvalt SET Salar=2000, DedPersBz=250, DedSupli=0, CuDeduceri=1 "
                        "WHERE Marca=2 AND Cod_Deta=3"));
    exec(QStringLiteral("UPDATE pDExtensii SET AlteAvans=10, PremBrut1=300 WHERE Marca=2 AND Cod_Deta=3"));
    open();
    choose(kPacking);
    key(Qt::Key_F6);  // "Detalii": the timesheet first
    ASSERT_TRUE(window->DetailsShown());
    EXPECT_EQ(window->View(), QStringLiteral("Pont"));
    EXPECT_EQ(static_cast<QLineEdit*>(window->Box(QStringLiteral("DBtx_OreEfLuc")))->text().toDouble(), 40.0);
    // The view on screen doesn't offer its own action, while the other three views and the change
    // action are offered.
    EXPECT_FALSE(offered("actPont"));
    for (const char* a : {"actDive", "actAvans", "actDaSal", "actModD"}) EXPECT_TRUE(offered(a)) << a;
    // The timesheet is not saved.
    key(Qt::Key_F6);
    boxes.yes = {};
    // Messages recorded so far are dropped, so the one checked below must come from the attempt to
    // save.
    host.clear();
    key(Qt::Key_F9);
    ASSERT_FALSE(host.boxes.empty());
    EXPECT_EQ(host.boxes.back().text, QStringLiteral("de tratat"));
    key(Qt::Key_F10);  // "Renunt"

    // The advances: a save writes the boxes, with a point and 0 for an empty box.
    key(Qt::Key_F8);
    EXPECT_EQ(window->View(), QStringLiteral("Avans"));
    auto* alte = static_cast<QLineEdit*>(window->Box(QStringLiteral("DBtx_AlteAva")));
    EXPECT_EQ(alte->text().toDouble(), 10.0);
    key(Qt::Key_F6);
    EXPECT_EQ(window->Mode(), 2);
    EXPECT_FALSE(alte->isReadOnly());
    alte->setText(QStringLiteral("12.5"));
    static_cast<QLineEdit*>(window->Box(QStringLiteral("DBtx_PremBr(0)")))->setText(QString());
    key(Qt::Key_F9);
    EXPECT_EQ(window->Mode(), 0);
    EXPECT_TRUE(alte->isReadOnly());
    EXPECT_EQ(scalar(QStringLiteral("SELECT AlteAvans FROM pDExtensii WHERE Marca=2 AND Cod_Deta=3")).toDouble(), 12.5);
    // The column held 300 before, so this 0 can only have been written from the emptied box.
    EXPECT_EQ(scalar(QStringLiteral("SELECT PremBrut1 FROM pDExtensii WHERE Marca=2 AND Cod_Deta=3")).toDouble(), 0.0);

    // The salary conditions: professional expenses from the stored base deduction.
    key(Qt::Key_F9);  // "DateSal"
    EXPECT_EQ(window->View(), QStringLiteral("DaSal"));
    EXPECT_EQ(static_cast<QLineEdit*>(window->Box(QStringLiteral("DBtx_Salar")))->text().toDouble(), 2000.0);
    key(Qt::Key_F6);
    static_cast<QLineEdit*>(window->Box(QStringLiteral("DBtx_Grupa")))->setText(QStringLiteral("4"));
    key(Qt::Key_F9);
    // Nobody typed this amount: the save worked it out from the stored base deduction, 250 * 15 /
    // 100 = 37.5, rounded to 38, although the group was the one box changed.
    EXPECT_EQ(scalar(QStringLiteral("SELECT CheltProf FROM pDCorvalt WHERE Marca=2 AND Cod_Deta=3")).toDouble(), 38.0);
    // The untouched boxes are written back with the values they were loaded with.
    EXPECT_EQ(scalar(QStringLiteral("SELECT DedPersBz FROM pDCorvalt WHERE Marca=2 AND Cod_Deta=3")).toDouble(), 250.0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Salar FROM pDCorvalt WHERE Marca=2 AND Cod_Deta=3")).toDouble(), 2000.0);
    EXPECT_EQ(window->RcsPersActi()->Fields()->Item(QStringLiteral("Grupa"))->Value().toInt32(), 4)
        << "the list shows what was saved";
    // Without deductions the stored deductions become 0.
    key(Qt::Key_F6);
    static_cast<QCheckBox*>(window->Box(QStringLiteral("DBck_CuDeduceri")))->setChecked(false);
    key(Qt::Key_F9);
    // The base deduction goes to 0 in the table itself, so the 250 is gone, and the expenses
    // follow as 15 percent of 0.
    EXPECT_EQ(scalar(QStringLiteral("SELECT DedPersBz FROM pDCorvalt WHERE Marca=2 AND Cod_Deta=3")).toDouble(), 0.0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT CheltProf FROM pDCorvalt WHERE Marca=2 AND Cod_Deta=3")).toDouble(), 0.0);

    // Back to the list; the next employee opens on the salary conditions.
    key(Qt::Key_F10);
    EXPECT_FALSE(window->DetailsShown());
    key(Qt::Key_F10);
    choose(kPainting);
    // The window remembers the last view across a change of activity: DaSal was on screen when F10
    // left the details, so the timesheet doesn't come first this time.
    key(Qt::Key_F6);
    EXPECT_EQ(window->View(), QStringLiteral("DaSal"));
}

TEST_F(RealSFTest, AnArchivedMonthsDetailsOpenFromTheDetailTables) {
    // The archived month's pair sits beside the working month's, keyed by its month.
    exec(QStringLiteral("INSERT INTO pDCorvalt (Cod_Unit,Anul,Luna,Marca,Cod_Deta,OreEfLuc,Salar) "
                        "VALUES (1,2024,4,1,1,24,1800)"));
    exec(QStringLiteral("INSERT INTO pDExtensii (Cod_Unit,Anul,Luna,Marca,Cod_Deta,AlteAvans) VALUES (1,2024,4,1,1,7)"));
    // The name comes from the archive table, the hours and sums from the detail tables; the first
    // view checked below needs both.
    exec(QStringLiteral("UPDATE pArhCorvalt SET Nume_Pren='POPESCU ION' WHERE Marca=1"));
    exec(QStringLiteral("UPDATE pArhExtensii SET CuReal=1, Cod_Acti=1 WHERE Marca=1"));
    allSwitchesOff();
    // The switch to the archived month comes before the window is opened, and leaveArchive at the
    // end takes the shared state back to the working month.
    enterArchive();
    open();
    choose(kSewing);
    ASSERT_TRUE(offered("actViz"));
    key(Qt::Key_F6);  // "Detalii"
    ASSERT_TRUE(window->DetailsShown());
    EXPECT_EQ(window->View(), QStringLiteral("Pont"));
    EXPECT_EQ(static_cast<QLineEdit*>(window->Box(QStringLiteral("DBtx_NuPre")))->text(), QStringLiteral("POPESCU ION"));
    EXPECT_EQ(static_cast<QLineEdit*>(window->Box(QStringLiteral("DBtx_OreEfLuc")))->text().toDouble(), 24.0);
    key(Qt::Key_F8);
    EXPECT_EQ(window->View(), QStringLiteral("Avans"));
    EXPECT_EQ(static_cast<QLineEdit*>(window->Box(QStringLiteral("DBtx_AlteAva")))->text().toDouble(), 7.0);
    key(Qt::Key_F9);
    EXPECT_EQ(window->View(), QStringLiteral("DaSal"));
    EXPECT_EQ(static_cast<QLineEdit*>(window->Box(QStringLiteral("DBtx_Salar")))->text().toDouble(), 1800.0);
    key(Qt::Key_F10);
    EXPECT_FALSE(window->DetailsShown());
    leaveArchive();
}

// A save writes two tables, so a failure in the second statement must also take back what the
// first has done, while the window stays in editing with the typed amounts.
TEST_F(RealSFTest, AFailedSaveChangesNeitherTableAndKeepsTheTypedValues) {
    allSwitchesOff();
    // With this switch off the Dive view doesn't read the Adaos amounts, and the oversized amount
    // typed below would have no column to fail on.
    GCf_CuAdaos = Value(int16_t(1));
    open();
    choose(kPacking);
    key(Qt::Key_F6);
    key(Qt::Key_F5);  // "AlteSume"
    ASSERT_EQ(window->View(), QStringLiteral("Dive"));
    key(Qt::Key_F6);
    // This value is valid and belongs to pDCorvalt, so it shows whether the first statement was
    // undone.
    static_cast<QLineEdit*>(window->Box(QStringLiteral("DBtx_AlteDrept")))->setText(QStringLiteral("77"));
    // An amount no column can hold makes the second statement fail.
    auto* adaos = static_cast<QLineEdit*>(window->Box(QStringLiteral("DBtx_Adaos(1)")));
    adaos->setText(QStringLiteral("99999999999999999999"));
    boxes.yes = {false};
    key(Qt::Key_F9);
    EXPECT_EQ(window->Mode(), 2);
    // The box still holds the amount typed, shown by its format.
    auto* held = qobject_cast<realsf::NumberBox*>(adaos);
    ASSERT_NE(held, nullptr);
    // Exact comparison works although a double can't hold twenty nines: the typed text and this
    // literal both round to the same nearest double, 1e20.
    EXPECT_EQ(held->Value(), 99999999999999999999.0);
    // The text is the typed one while the clerk is in the box, else the format's.
    const QString shown = adaos->text();
    EXPECT_TRUE(shown == QStringLiteral("99999999999999999999") ||
                shown == realsf::ShownText(99999999999999999999.0, held->Format()))
        << shown.toStdString();
    EXPECT_EQ(realsf::BoxNumber(window->Box(QStringLiteral("DBtx_AlteDrept"))), 77.0);
    // Still 0 and not 77: the first table's change was undone with the failed one.
    EXPECT_EQ(scalar(QStringLiteral("SELECT AlteDrept FROM pDCorvalt WHERE Marca=2 AND Cod_Deta=3")).toDouble(), 0.0);
    ASSERT_FALSE(boxes.texts.isEmpty());
    EXPECT_TRUE(boxes.texts.back().startsWith(QStringLiteral("Eroare la validare frmC_RealSF::ValidDiver")));
    // Renunt leaves editing; the view read again shows the stored values.
    key(Qt::Key_F10);
    EXPECT_EQ(window->Mode(), 0);
    // Going to the advances and back makes the window read the Dive view anew, so the 0 below
    // comes from the table and not from a box left as it was.
    key(Qt::Key_F8);
    key(Qt::Key_F5);
    EXPECT_EQ(static_cast<QLineEdit*>(window->Box(QStringLiteral("DBtx_AlteDrept")))->text().toDouble(), 0.0);
}

}  // namespace corvalt::paysums
