// The per-activity salary window: the other-sums, advances, salary-data and sick-leave
// panels, arranged by the unit's switches and on screen.
#include "paysums/tests/RealSFTestSupport.h"

namespace corvalt::paysums {

namespace {

// Every optional item of the three panels off, no component and no bonus slot used.
void panelsBare() {
    allSwitchesOff();
    GCf_CuPremProc = Value(int16_t(0));
    GCf_NrTConc = Value(int16_t(1));
    for (int slot = 0; slot < 30; ++slot) {
        for (int column : {0, 3}) GCf_SBz(column, slot) = Value(int16_t(0));
        for (int column : {0, 1, 4, 6, 7, 8, 9}) GCf_Sp(column, slot) = Value(int16_t(0));
    }
}

// One item more in each panel: incentives, the holiday premium and the seniority for
// bonuses (with night hours in the timesheet).
void panelsOneItem() {
    panelsBare();
    for (corvalt::Value* v : {&GCf_CuStimul, &GCf_CuPremVac, &GCf_CuVechSpor, &GCf_CuOreNoapte}) *v = Value(int16_t(1));
}

// A full unit: every switch of the three panels on (reductions without their
// percentage), all four difference bits, two leave tables, tax by dependants; the
// components of slots 0 (a percentage), 4 (a sum) and 7 (a percentage); slot 0 of the
// bonuses unused, 1 a percentage of a fixed sum, 2 a percentage of the base salary,
// 3 a sum per day, 5 a plain sum, 6 paid by the hour (its row in the timesheet too).
void panelsFull() {
    panelsBare();
    for (corvalt::Value* v :
         {&GCf_CuAdaos, &GCf_CuPrAdaos, &GCf_CuDimin, &GCf_CuPenal, &GCf_CuPrPenal, &GCf_CuPremProc, &GCf_CuStimul,
          &GCf_CuAlteFond, &GCf_CuAlteImpo, &GCf_CuAlteDed, &GCf_CuNeimpo, &GCf_CuRegImpo, &GCf_CuDifRestPl,
          &GCf_CuDifCM, &GCf_CuAvans, &GCf_CuAvansPlan, &GCf_CuPrAvans, &GCf_CuAvaCon, &GCf_CuPremCon, &GCf_CuPremVac,
          &GCf_CuPremAn, &GCf_CuBenef, &GCf_CuPremSpec, &GCf_CuVechSpor, &GCf_CuVechBoal, &GCf_ModImp,
          &GCf_CuOreNoapte, &GCf_CuOreSupli, &GCf_CuDeleg})
        *v = Value(int16_t(1));
    GCf_CuDifConImp = Value(int16_t(15));
    GCf_NrTConc = Value(int16_t(2));
    GCf_CuDeleg = Value(int16_t(2));
    GCf_NrOreSup = Value(int16_t(2));
    GCf_PrOreSup = {Value(int16_t(75)), Value(int16_t(100)), Value(int16_t(150))};
    const std::pair<int, const char*> components[] = {{0, "Ind. conducere"}, {4, "Ind. fidelitate"}, {7, "Ind. toxicitate"}};
    for (const auto& [slot, caption] : components) {
        GCf_SBz(0, slot) = Value(int16_t(1));
        GCf_SBz(1, slot) = Value(QString::fromLatin1(caption));
        GCf_SBz(3, slot) = Value(int16_t(slot == 4 ? 0 : 1));
    }
    const std::pair<int, const char*> bonuses[] = {
        {1, "Spor tura"}, {2, "Spor noapte"}, {3, "Spor zilnic"}, {5, "Spor fix"}, {6, "Spor ore"}};
    for (const auto& [slot, caption] : bonuses) {
        GCf_Sp(0, slot) = Value(int16_t(1));
        GCf_Sp(2, slot) = Value(QString::fromLatin1(caption));
    }
    GCf_Sp(6, 1) = GCf_Sp(8, 1) = Value(int16_t(1));  // percentage of a fixed sum
    GCf_Sp(6, 2) = Value(int16_t(1));                 // percentage of the base salary
    GCf_Sp(9, 3) = Value(int16_t(1));                 // a sum per day
    GCf_Sp(4, 6) = Value(int16_t(1));                 // paid by the hour
    GCf_Sp(5, 6) = Value(QStringLiteral("Ore spor"));
}

}  // namespace

// The golden arrangements, written by hand from the panels' rules. Each line is
// "row column caption: controls" ("lb:" a caption between boxes, "room" a hidden row
// that keeps its place); the boxes' order is the tab order.
//
// Other sums. Frame of other sums: the items in their order, two to a row, the first
// on the left; the additions first. Frame of differences: "La brut :" always first
// (left of row 0), then the unemployment, pension, health and tax bits in that order
// and the rest to pay, by the same flow. Sick-leave differences: shown only under
// their switch, the unit's amount and days on the left, the insurer's on the right.
// Advances: planned advance (advance and plan switches), advance drawn, leave advance,
// other sums in advance, by the flow. Bonuses: rows 0 and 1 the two gross bonuses and
// their advance parts, row 2 the holiday bonus when used, then the holiday premium,
// yearly bonus and benefits by the flow, the special bonuses starting a new row when
// the flow stands in the right column, their persons' amount on the right.
TEST_F(RealSFTest, TheOtherSumsAndAdvancesPanelsArrangement) {
    // Every switch off: other rights on the left and death aid on the right of one
    // row; the difference to gross alone; no sick-leave differences. Only the other
    // sums in advance, and the two gross bonuses.
    panelsBare();
    EXPECT_EQ(realsf::Describe(realsf::DiveLayout()),
              QStringLiteral("[fr_AlteSume]\n"
                             "0 left Alte drepturi : : DBtx_AlteDrept\n"
                             "0 right Ajutor de deces :: DBtx_AjutDeces\n"
                             "[fr_Dif]\n"
                             "0 left La brut :: DBtx_Diferente\n"
                             "[fr_DifCM hidden]\n"));
    const QString bareBonuses = QStringLiteral(
        "[fr_Prem]\n"
        "0 left Premiu brut (1) :: DBtx_PremBr(0)\n"
        "0 right Din care in avans (1) :: DBtx_PremAv(0)\n"
        "1 left Premiu brut (2) :: DBtx_PremBr(1)\n"
        "1 right Din care in avans (2) :: DBtx_PremAv(1)\n");
    EXPECT_EQ(realsf::Describe(realsf::AvaPremLayout()),
              QStringLiteral("[fr_Ava]\n0 left Alte sume in avans :: DBtx_AlteAva\n") + bareBonuses);

    // One item more: incentives follow other rights on the right, so death aid opens
    // row 1; the holiday premium opens row 2 of the bonuses on the left.
    panelsOneItem();
    EXPECT_EQ(realsf::Describe(realsf::DiveLayout()),
              QStringLiteral("[fr_AlteSume]\n"
                             "0 left Alte drepturi : : DBtx_AlteDrept\n"
                             "0 right Stimulente :: DBtx_Stimul\n"
                             "1 left Ajutor de deces :: DBtx_AjutDeces\n"
                             "[fr_Dif]\n"
                             "0 left La brut :: DBtx_Diferente\n"
                             "[fr_DifCM hidden]\n"));
    EXPECT_EQ(realsf::Describe(realsf::AvaPremLayout()),
              QStringLiteral("[fr_Ava]\n0 left Alte sume in avans :: DBtx_AlteAva\n") + bareBonuses +
                  QStringLiteral("2 left Prima de vacanta :: DBtx_PrimVaca\n"));

    // The full unit: twelve items in six rows (additions and penalties with their
    // percentage and "%=", reductions without; the percentage bonus always with its
    // percentage); the differences 15 and the rest to pay in three rows; both
    // sick-leave differences. Planned, drawn, leave advance and other sums in two rows;
    // the holiday bonus on row 2, premium and yearly bonus on row 3, benefits on the
    // left of row 4, so the special bonuses open row 5.
    panelsFull();
    EXPECT_EQ(realsf::Describe(realsf::DiveLayout()),
              QStringLiteral("[fr_AlteSume]\n"
                             "0 left Adaosuri :: DBtx_Adaos(0) lb:%= DBtx_Adaos(1)\n"
                             "0 right Diminuari : : DBtx_Dimin(1)\n"
                             "1 left Penalizari :: DBtx_Penal(0) lb:%= DBtx_Penal(1)\n"
                             "1 right Premiu procentual :: DBtx_PremProc(0) lb:%= DBtx_PremProc(1)\n"
                             "2 left Alte drepturi : : DBtx_AlteDrept\n"
                             "2 right Stimulente :: DBtx_Stimul\n"
                             "3 left Alte fonduri :: DBtx_AlteFond\n"
                             "3 right Alte sume impozabile :: DBtx_AlteImpo\n"
                             "4 left Alte deduceri :: DBtx_AlteDed\n"
                             "4 right Sume neimpozabile :: DBtx_Neimpo\n"
                             "5 left Ajutor de deces :: DBtx_AjutDeces\n"
                             "5 right Regularizare impozit :: DBtx_RegulImpo\n"
                             "[fr_Dif]\n"
                             "0 left La brut :: DBtx_Diferente\n"
                             "0 right Somaj :: DBtx_DifSom\n"
                             "1 left Contr. individuala CAS :: DBtx_DifCAS\n"
                             "1 right Asigurari sanatate :: DBtx_DifAsS\n"
                             "2 left Impozit :: DBtx_DifImp\n"
                             "2 right La rest de plata :: DBtx_DifRestP\n"
                             "[fr_DifCM]\n"
                             "0 left Unitate :: DBtx_LDCMFS lb:zile DBtx_ZDCMFS\n"
                             "0 right Asigurari :: DBtx_LDCMCAS lb:zile DBtx_ZDCMCAS\n"));
    EXPECT_EQ(realsf::Describe(realsf::AvaPremLayout()),
              QStringLiteral("[fr_Ava]\n"
                             "0 left Avans planificat :: DBtx_AvaPlanif\n"
                             "0 right Avans ridicat :: DBtx_Avans\n"
                             "1 left Avans concediu :: DBtx_AvaCon\n"
                             "1 right Alte sume in avans :: DBtx_AlteAva\n") +
                  bareBonuses +
                  QStringLiteral("2 left Prima de concediu :: DBtx_PrCoBr\n"
                                 "2 right Din care in avans :: DBtx_PrCoNet\n"
                                 "3 left Prima de vacanta :: DBtx_PrimVaca\n"
                                 "3 right Premiu anual :: DBtx_PremAn\n"
                                 "4 left Beneficii :: DBtx_Benef\n"
                                 "5 left Premii speciale :: DBtx_PremSpec\n"
                                 "5 right Pentru persoane :: DBtx_PremSpecPers\n"));

    // The differences' bits alone: tax only sits right of "La brut :"; unemployment and
    // health put unemployment on the right of row 0 and health on the left of row 1.
    struct Bits {
        int16_t value;
        const char* frame;
    };
    const Bits bits[] = {
        {8, "[fr_Dif]\n0 left La brut :: DBtx_Diferente\n0 right Impozit :: DBtx_DifImp\n"},
        {5, "[fr_Dif]\n0 left La brut :: DBtx_Diferente\n0 right Somaj :: DBtx_DifSom\n"
            "1 left Asigurari sanatate :: DBtx_DifAsS\n"},
    };
    panelsBare();
    for (const Bits& b : bits) {
        GCf_CuDifConImp = Value(b.value);
        const std::vector<realsf::PanelFrame> frames = realsf::DiveLayout();
        EXPECT_EQ(realsf::Describe({frames[1]}), QLatin1String(b.frame)) << b.value;
    }
    // No advance: the leave advance and the other sums only. The holiday premium and
    // the yearly bonus fill a row, so the special bonuses start the next.
    panelsBare();
    GCf_CuAvansPlan = GCf_CuAvaCon = GCf_CuPremVac = GCf_CuPremAn = GCf_CuPremSpec = Value(int16_t(1));
    EXPECT_EQ(realsf::Describe(realsf::AvaPremLayout()),
              QStringLiteral("[fr_Ava]\n"
                             "0 left Avans concediu :: DBtx_AvaCon\n"
                             "0 right Alte sume in avans :: DBtx_AlteAva\n") +
                  bareBonuses +
                  QStringLiteral("2 left Prima de vacanta :: DBtx_PrimVaca\n"
                                 "2 right Premiu anual :: DBtx_PremAn\n"
                                 "3 left Premii speciale :: DBtx_PremSpec\n"
                                 "3 right Pentru persoane :: DBtx_PremSpecPers\n"));
}

// Salary data. Conditions: the fixed part (daily hours and norm hours, then norm and
// group), then one row each for the seniority for bonuses, the seniority for sick
// leave, the leave (the leave-table box from two tables on, then the three leave-day
// boxes and their total) and the planned advance (advance and plan switches; its
// percentage under its own switch), whose row keeps its room when it is not shown.
// Exemptions: the employee's and the employer's columns, the three exemption rows, the
// deductions, the computed coefficient (tax mode 0) or the dependants, the personal,
// supplementary and total deduction. Base salary: the salary, row 0 for component slot
// 0 (its room kept when the slot is unused), one row per later slot in use (the
// percentage and "% =" for a percentage), the base salary. Bonuses: row 0 for slot 0
// likewise, then per slot in use its percentage, "% x" (of a fixed sum), "% =" or "/zi",
// and the fixed sum (a percentage of a fixed sum, a sum per day) or else the amount.
// Boxes are numbered by the slots in use.
TEST_F(RealSFTest, TheSalaryDataPanelsArrangement) {
    const QString scut = QStringLiteral(
        "[fr_Scut]\n"
        "0 row : lb:Angajat lb:Angajator\n"
        "1 row Somaj :: DBck_ScutSomA DBck_ScutSomU\n"
        "2 row Asig. de sanatate :: DBck_ScutAsSA DBck_ScutAsSU\n"
        "3 row Impozit :: DBck_ScutImpA\n"
        "4 row Cu deduceri :: DBck_CuDeduceri\n"
        "5 row %1\n"
        "6 row Deducere personala :: DBtx_DedPersBz\n"
        "7 row Deducere suplimentara :: DBtx_DedSupli\n"
        "8 row Total deducere :: DBtx_DedTot\n");
    const QString fixed = QStringLiteral(
        "[fr_Alte]\n"
        "0 left Ore/zi :: DBtx_OreZi\n"
        "0 right Ore norma/zi :: DBtx_OreNormZi\n"
        "1 left Norma :: DBtx_Norma\n"
        "1 right Grupa :: DBtx_Grupa\n");
    const QString leave = QStringLiteral("row Concediu:: DBtx_ZConc(0) DBtx_ZConc(1) DBtx_ZConc(2) DBtx_ZConc(3)\n");
    const QString coefficient = QStringLiteral("Coeficient de deducere calculat :: TxFm_CfDedC");

    // Every switch off: the leave on row 2, the planned advance's room on row 3; no
    // component (row 0's room), no bonus (row 0's room).
    panelsBare();
    EXPECT_EQ(realsf::Describe(realsf::ConditiiLayout()),
              fixed + QStringLiteral("2 ") + leave + QStringLiteral("3 room\n") + scut.arg(coefficient) +
                  QStringLiteral("[fr_SalBaza]\n"
                                 "0 row Salar :: DBtx_Salar\n"
                                 "1 room\n"
                                 "2 row Salar de baza :: DBtx_SalBaza\n"
                                 "[fr_Spor]\n"
                                 "0 room\n"));

    // One item more: the seniority for bonuses on row 2 pushes the leave to row 3.
    panelsOneItem();
    EXPECT_EQ(realsf::Describe({realsf::ConditiiLayout().front()}),
              fixed + QStringLiteral("2 row Vechime spor :: DBtx_Vec lb:ani, TxFm_vec lb:luni\n3 ") + leave +
                  QStringLiteral("4 room\n"));

    // The full unit: both seniorities, the leave-table box, the planned advance with
    // its percentage; the dependants; components 0, 4, 7 on rows 1 to 3 as boxes 0 to 2;
    // bonus slot 0's room, then slots 1, 2, 3, 5, 6 as boxes 0 to 4.
    panelsFull();
    EXPECT_EQ(realsf::Describe(realsf::ConditiiLayout()),
              fixed +
                  QStringLiteral("2 row Vechime spor :: DBtx_Vec lb:ani, TxFm_vec lb:luni\n"
                                 "3 row Vechime boala :: DBtx_VecB lb:ani, TxFm_vecB lb:luni\n"
                                 "4 row Concediu:: DBtx_NrTbCon DBtx_ZConc(0) DBtx_ZConc(1) DBtx_ZConc(2) "
                                 "DBtx_ZConc(3)\n"
                                 "5 row Avans planificat :: DBtx_AvaPlan(0) DBtx_AvaPlan(1)\n") +
                  scut.arg(QStringLiteral("Persoane in intretinere :: DBtx_NrPrsIntr")) +
                  QStringLiteral("[fr_SalBaza]\n"
                                 "0 row Salar :: DBtx_Salar\n"
                                 "1 row Ind. conducere: DBtx_PrSbz(0) lb:% = DBtx_SBz(0)\n"
                                 "2 row Ind. fidelitate: DBtx_SBz(1)\n"
                                 "3 row Ind. toxicitate: DBtx_PrSbz(2) lb:% = DBtx_SBz(2)\n"
                                 "4 row Salar de baza :: DBtx_SalBaza\n"
                                 "[fr_Spor]\n"
                                 "0 room\n"
                                 "1 row Spor tura: DBtx_PrSp(0) lb:% x DBtx_SfSp(0)\n"
                                 "2 row Spor noapte: DBtx_PrSp(1) lb:% = DBtx_SumSp(1)\n"
                                 "3 row Spor zilnic: lb:/zi DBtx_SfSp(2)\n"
                                 "4 row Spor fix: DBtx_SumSp(3)\n"
                                 "5 row Spor ore: DBtx_SumSp(4)\n"));

    // A planned advance switched on without the advance keeps only its room; one leave
    // table hides the table box.
    panelsBare();
    GCf_CuAvansPlan = Value(int16_t(1));
    EXPECT_EQ(realsf::Describe({realsf::ConditiiLayout().front()}), fixed + QStringLiteral("2 ") + leave +
                                                                         QStringLiteral("3 room\n"));
    // Slot 0 used: its row is the first, with no room before it.
    cfg(GCf_SBz, 0, 0, 1);
    GCf_SBz(1, 0) = Value(QStringLiteral("Ind. conducere"));
    EXPECT_EQ(realsf::Describe({realsf::ConditiiLayout()[2]}),
              QStringLiteral("[fr_SalBaza]\n0 row Salar :: DBtx_Salar\n1 row Ind. conducere: DBtx_SBz(0)\n"
                             "2 row Salar de baza :: DBtx_SalBaza\n"));
}

// The sick-leave frame: the certificates' grid, and the totals frame (nine day totals,
// then four amount totals, two to a row) at its left with their bottoms level. No
// switch changes it and no action shows it.
TEST_F(RealSFTest, TheSickLeavePanelsArrangement) {
    EXPECT_EQ(realsf::Describe(realsf::FoiBLayout()),
              QStringLiteral("[fr_Boli]\n"
                             "0 row : DBgr_FB\n"
                             "[fr_BoliT]\n"
                             "0 left Calendaristice :: DBtx_zBT(0)\n"
                             "0 right Neplatite :: DBtx_zBT(1)\n"
                             "1 left Unitate :: DBtx_zBT(2)\n"
                             "1 right Unitate majorat :: DBtx_zBT(3)\n"
                             "2 left CAS :: DBtx_zBT(4)\n"
                             "2 right CAS majorat :: DBtx_zBT(5)\n"
                             "3 left Total platite :: DBtx_zBT(6)\n"
                             "3 right Total majorat :: DBtx_zBT(7)\n"
                             "4 left Ingrijire copil :: DBtx_zBT(8)\n"
                             "5 left Suma unitate :: DBtx_LBT(0)\n"
                             "5 right Suma CAS :: DBtx_LBT(1)\n"
                             "6 left Total sume :: DBtx_LBT(2)\n"
                             "6 right Suma ingrijire copil :: DBtx_LBT(3)\n"));
    open();
    choose(kPacking);
    key(Qt::Key_F6);  // "Detalii": no action shows the sick leave
    EXPECT_FALSE(window->Actions()->Contains(QStringLiteral("actFoiB")));
    auto* foiB = window->findChild<QGroupBox*>(QStringLiteral("fr_FoiB"));
    auto* boli = window->findChild<QGroupBox*>(QStringLiteral("fr_Boli"));
    auto* totals = window->findChild<QGroupBox*>(QStringLiteral("fr_BoliT"));
    ASSERT_TRUE(foiB && boli && totals);
    EXPECT_FALSE(foiB->isVisible());
    foiB->show();
    window->adjustSize();
    foiB->layout()->activate();
    QApplication::processEvents();
    EXPECT_EQ(totals->geometry().left(), boli->geometry().left());
    EXPECT_EQ(totals->geometry().bottom(), boli->geometry().bottom());
    QDir().mkpath(corvalt::testing::testFolder("CORVALT_PAY_ARTEFACTS"));
    foiB->grab().save(corvalt::testing::testFolder("CORVALT_PAY_ARTEFACTS", "/realsf_sick_leave.png"));
    foiB->hide();
}

namespace {

// The placed controls of an arrangement in the window: each shown, the rows top to
// bottom, one row's items level, a right item right of the left one; a row whose
// room is kept lies between its neighbours.
void expectPlaced(QWidget* window, const std::vector<realsf::PanelFrame>& frames,
                  const std::function<QWidget*(const QString&)>& box) {
    for (const realsf::PanelFrame& f : frames) {
        auto* frame = window->findChild<QGroupBox*>(f.name);
        ASSERT_TRUE(frame) << f.name.toStdString();
        EXPECT_EQ(frame->isVisible(), f.shown) << f.name.toStdString();
        int lastRow = -1, lastTop = -1;
        QWidget* left = nullptr;
        for (const realsf::PanelItem& it : f.items) {
            if (it.controls.isEmpty()) continue;
            QString first;
            for (const QString& c : it.controls)
                if (!c.startsWith(QLatin1String("lb:"))) {
                    first = c;
                    break;
                }
            if (first.isEmpty()) continue;  // captions only
            QWidget* w = box(first);
            ASSERT_TRUE(w) << first.toStdString();
            for (const QString& c : it.controls)
                if (!c.startsWith(QLatin1String("lb:"))) {
                    EXPECT_TRUE(box(c) && box(c)->isVisible()) << c.toStdString();
                }
            const int top = w->mapTo(frame, QPoint(0, 0)).y();
            if (it.row == lastRow) {
                EXPECT_NEAR(top, lastTop, 4) << first.toStdString();
                if (left && it.column == 1) {
                    EXPECT_GT(w->mapTo(frame, QPoint(0, 0)).x(), left->mapTo(frame, QPoint(0, 0)).x());
                }
            } else {
                EXPECT_GT(top, lastTop) << first.toStdString();
            }
            if (it.column != 1) left = w;
            lastRow = it.row;
            lastTop = top;
        }
    }
}

}  // namespace

// The window lays the panels out as their arrangement says, Tab follows the
// arrangement while modifying, and a picture of each is kept.
TEST_F(RealSFTest, ThePanelsOnScreenFollowTheirArrangement) {
    panelsFull();
    open();
    choose(kPacking);
    key(Qt::Key_F6);  // "Detalii"
    QDir().mkpath(corvalt::testing::testFolder("CORVALT_PAY_ARTEFACTS"));
    struct View {
        Qt::Key key;
        std::vector<realsf::PanelFrame> frames;
        const char* picture;
    };
    const View views[] = {
        {Qt::Key_F5, realsf::DiveLayout(), "/realsf_other_sums.png"},
        {Qt::Key_F8, realsf::AvaPremLayout(), "/realsf_advances.png"},
        {Qt::Key_F9, realsf::ConditiiLayout(), "/realsf_salary_data.png"},
    };
    auto box = [&](const QString& n) { return window->Box(n); };
    for (const View& v : views) {
        key(v.key);
        SCOPED_TRACE(v.picture);
        expectPlaced(window, v.frames, box);
        window->grab().save(corvalt::testing::testFolder("CORVALT_PAY_ARTEFACTS", v.picture));
        key(Qt::Key_F6);  // "Modific"
        ASSERT_EQ(window->Mode(), 2);
        const QStringList order = realsf::TabOrder(v.frames);
        window->Box(order.front())->setFocus();
        QApplication::processEvents();
        QStringList walked = {order.front()};
        for (int i = 1; i < order.size(); ++i) {
            key(Qt::Key_Tab);
            walked << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
        }
        EXPECT_EQ(walked, order);
        key(Qt::Key_F10);  // "Renunt"
    }
}

}  // namespace corvalt::paysums
