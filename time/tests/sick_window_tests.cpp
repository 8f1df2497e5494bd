// The sick-leave certificate window offscreen over the fixture: the opening, the
// employee chosen by number, by name and from the lookup, the access refusals, the
// layout of the panel by detail level, a new certificate and the type rules, the
// opening of a stored certificate, the cancel, the delete with the totals it
// stores, and the actions that are not there yet.
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>

#include "controls/text/TextNrFormat.h"
#include "data/DBRecordset.h"
#include "platform/flexgrid/FlexGrid.h"
#include "data/DBFields.h"
#include "data/DBField.h"
#include "shell/frmLookUp.h"
#include "time/sickleave/TotaluriFB.h"
#include "time/sickleave/frmC_RezAngFB.h"
#include "codes/RezBase.h"
#include "time/tests/sick_window_support.h"

namespace corvalt::time {

namespace {

TEST_F(SickWindowTest, NumberLoadsTheEmployeeAndItsTotals) {
    certificates();
    // Without its bases row the employee can be loaded only if the window creates the row itself,
    // which is checked below.
    exec(QStringLiteral("DELETE FROM pBazeCAS") + where(kMarcaPopescu));
    open();
    EXPECT_EQ(window->MyActions(), -1);
    EXPECT_EQ(ctl<QLabel>(QStringLiteral("lb_LunAn"))->text(), QStringLiteral(" 05.2024  "));
    // The leading zeros are dropped: the box shows "1" afterwards.
    load(QStringLiteral("0001"));
    EXPECT_EQ(window->MyActions(), 0);
    EXPECT_EQ(text(QStringLiteral("DBtx_Marca")), QStringLiteral("1"));
    EXPECT_EQ(text(QStringLiteral("DBtx_Nume")), QStringLiteral("POPESCU ION"));
    EXPECT_EQ(text(QStringLiteral("DBtx_LocM")), QStringLiteral("Atelier"));
    EXPECT_EQ(window->RcsFB()->RecCount(), 2);
    // The missing bases row is created empty and read.
    EXPECT_EQ(count(QStringLiteral("pBazeCAS") + where(kMarcaPopescu)), 1);
    ASSERT_TRUE(window->RcsBazeCAS() && !window->RcsBazeCAS()->IsEmpty());
    // Calendar 10, unpaid 1, employer 3, fund 7 less the child care's 5 = 2, child care 5.
    const std::pair<int, const char*> days[] = {{0, "10"}, {1, "1"}, {2, "3"}, {4, "2"}, {6, "10"}, {8, "5"}};
    // The boxes are named by index, such as DBtx_zBT(4). Index 4 is the fund without child care, 7
    // - 5 = 2, and the child-care days stand apart at index 8.
    for (const auto& [i, v] : days) EXPECT_EQ(text(WindowControls::ElementName(QStringLiteral("DBtx_zBT"), i)), QLatin1String(v)) << i;
    // New lei: the amounts keep their cents.
    EXPECT_EQ(text(QStringLiteral("DBtx_LBT(0)")), amount("300.45"));
    EXPECT_EQ(text(QStringLiteral("DBtx_LBT(3)")), amount("400.00"));
    EXPECT_EQ(text(QStringLiteral("DBtx_LBT(4)")), amount("10.00"));
    EXPECT_TRUE(offers("actAddFB"));
    EXPECT_TRUE(offers("actFBant"));
    // The same number again only moves to the grid.
    const int before = int(host.exec.size());
    validate();
    EXPECT_EQ(int(host.exec.size()), before);

    // A changed number empties the employee and the grid.
    box(QStringLiteral("DBtx_Marca"))->setText(QStringLiteral("2"));
    // No Enter was pressed. The change of the text alone drops the employee, so the totals of one
    // number never stand beside another.
    EXPECT_EQ(window->MyActions(), -1);
    EXPECT_EQ(text(QStringLiteral("DBtx_Nume")), QString());
    EXPECT_EQ(text(QStringLiteral("DBtx_zBT(0)")), QStringLiteral("0"));
    EXPECT_FALSE(offers("actFBant"));

    // Above the vacancy threshold the employee is shown, without adding.
    load(QStringLiteral("9001"));
    EXPECT_EQ(window->MyActions(), 0);
    // State 0 means an employee is loaded and no certificate is being edited. What is missing here
    // is only the action for a new one.
    EXPECT_FALSE(offers("actAddFB"));

    load(QStringLiteral("777"));
    EXPECT_TRUE(boxed(QStringLiteral("Marca : 777 nu este in date personale ...")));
    // An unknown number is cleared from the box after the message.
    EXPECT_EQ(text(QStringLiteral("DBtx_Marca")), QString());
}

// An amount is written one way in the window: 1512 lei paid by the employer reads
// the same in the grid's "PlatitUnit" and in the totals' "Suma unitate :". And an
// amount in a number box shows its whole part: 75 % of a daily base of 403.11 is
// 302.3325, shown "302.33" with its three digits in the box's whole part.
TEST_F(SickWindowTest, AmountsReadAlikeAndWhole) {
    // RecalculProcFB 0 keeps the stored 75 %, so the daily amount shown comes from these numbers
    // alone.
    store(kMarcaPopescu, {{"CodBoala", "0"}, {"CodIAS", "'01'"}, {"D_InFB", "'2024-05-06'"}, {"D_SfFB", "'2024-05-10'"},
                          {"zBCal", "5"}, {"zBu", "5"}, {"LBu", "1512"}, {"BazaZil", "403.11"}, {"PrClcFB", "75"},
                          {"RecalculProcFB", "0"}});
    open();
    load(QStringLiteral("1"));
    const auto* grid = ctl<lattora::DBGrid>(QStringLiteral("DBgr_FB"))->hFlex();
    QStringList cells;
    // Goes through all columns of the first certificate's row. The list must hold exactly one
    // cell, so an amount in another form or repeated in a second column fails.
    for (int c = 0; c < grid->Cols(); ++c)
        if (grid->TextMatrix(1, c).startsWith(QLatin1String("1512"))) cells << grid->TextMatrix(1, c);
    EXPECT_EQ(cells, QStringList{amount("1512.00")});
    EXPECT_EQ(text(QStringLiteral("DBtx_LBT(0)")), amount("1512.00"));

    focusGrid();
    window->RcsFB()->MoveFirst();
    press(Qt::Key_F6);
    ASSERT_EQ(window->MyActions(), 2);
    EXPECT_EQ(text(QStringLiteral("DBtx_LB(0)")), amount("1512.00"));
    auto* suma = ctl<zenthor::TextNrFormat>(QStringLiteral("txFm_SumaZilClc"));
    // The value text keeps the point whatever the regional settings are. The separator drawn on
    // the screen is a label between two boxes, so the drawn amount is put together from the three
    // pieces below.
    EXPECT_EQ(text(QStringLiteral("txFm_SumaZilClc")), QStringLiteral("302.33"));
    QLineEdit* whole = suma->box(0);
    EXPECT_EQ(whole->text(), QStringLiteral("302"));
    // The text can be right while the box is too narrow to show it, so the width is measured
    // against the font.
    EXPECT_GE(whole->width(), whole->fontMetrics().horizontalAdvance(QStringLiteral("302")));
    // The number box draws its amount as the grid and the text boxes write theirs (the
    // regional separator between the lei and the bani), its value text keeping the point.
    EXPECT_EQ(whole->text() + suma->markLabel(0)->text() + suma->box(1)->text(), amount("302.33"));
    const auto* daily = ctl<zenthor::TextNrFormat>(QStringLiteral("txFm_BazaZil"));
    EXPECT_EQ(daily->box(0)->text() + daily->markLabel(0)->text() + daily->box(1)->text(), amount("403.11"));
}

TEST_F(SickWindowTest, AccessRulesRefuseTheEmployee) {
    struct Case {
        int limVip, accesVip, limLm, accesLm, marca;
        const char* box;  // null: loaded
    } cases[] = {
        {1, 0, 0, 0, kMarcaVip, "Marca 3 este VIP."},
        {1, 1, 0, 0, kMarcaVip, nullptr},            // the user's VIP right
        {0, 0, 0, 0, kMarcaVip, nullptr},            // the unit does not hide them
        {0, 0, 1, 0, kMarcaIonescu, "Marca 2 este la un LM la care nu aveti drepturi."},
        {0, 0, 1, 1, kMarcaIonescu, nullptr},        // the user's work-place right
        {0, 0, 1, 0, kMarcaPopescu, nullptr},        // a work place granted to the user
        {1, 0, 1, 0, kMarcaVip, "Marca 3 este VIP."},  // the VIP rule comes first
    };
    // Opened once for all cases, so the limits and rights set in the loop must be read at each
    // load and not kept from the opening.
    open();
    for (const Case& c : cases) {
        GCf_AccLimVIP = c.limVip;
        AccesVIP = c.accesVip != 0;
        GCf_AccLimLM = c.limLm;
        AccesLM = c.accesLm != 0;
        // The granted cases require that no text at all is shown, so those of a refused case must
        // be gone.
        boxes.texts.clear();
        box(QStringLiteral("DBtx_Marca"))->setText(QString());
        load(QString::number(c.marca));
        if (c.box) {
            EXPECT_TRUE(boxed(QLatin1String(c.box))) << c.marca << boxes.texts.join('/').toStdString();
            // A refusal shows two texts, the reason and then the general one with the number. It
            // also leaves the window without an employee.
            EXPECT_TRUE(boxed(QStringLiteral("Nu aveti acces la marca %1...").arg(c.marca)));
            EXPECT_EQ(text(QStringLiteral("DBtx_Marca")), QString());
            EXPECT_EQ(window->MyActions(), -1);
        } else {
            EXPECT_TRUE(boxes.texts.isEmpty()) << c.marca << boxes.texts.join('/').toStdString();
            EXPECT_EQ(window->MyActions(), 0) << c.marca;
        }
    }
}

TEST_F(SickWindowTest, NameSearchListsTheTypedTextLiterally) {
    open();
    // The typed text may stand anywhere in the name, and the letter after the name takes part:
    // "N_A" is tried because a wildcard would match "ION A".
    struct Case {
        const char* typed;
        std::vector<int> listed;
    } cases[] = {
        {"ESC", {kMarcaPopescu, kMarcaVip}},  // IONESCU is on a work place the user may not see
        {"ION", {kMarcaPopescu}},
        {"'AR", {12}},
        {"0%", {15}},
        {"N_A", {}},  // "_" is no wildcard ("ION A" would match it)
        {"C%R", {}},  // nor is "%" ("PROC 100% RADU")
        {"B_L", {16}},
    };
    auto* nume = box(QStringLiteral("DBtx_Nume"));
    auto* edit = nume->findChild<QLineEdit*>(QStringLiteral("txtValueS"));
    for (const Case& c : cases) {
        edit->setFocus();
        edit->clear();
        QApplication::processEvents();
        // Typed key by key into the inner edit, because the list follows the typing. Each case
        // starts from an emptied box.
        QTest::keyClicks(edit, QLatin1String(c.typed));
        QApplication::processEvents();
        // The list is shown even when nothing matches, as for "N_A". Only an empty box hides it.
        ASSERT_TRUE(window->NameList()->isVisible()) << c.typed;
        auto rs = window->NameList()->DBDataSource();
        std::vector<int> got;
        // A null or empty recordset leaves `got` empty, which is what the cases without a match
        // expect.
        if (rs && !rs->IsEmpty())
            for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
                got.push_back(rs->Fields()->Item(QStringLiteral("Marca"))->Value().toInt32());
        EXPECT_EQ(got, c.listed) << c.typed;
    }
    // Emptying the box hides the list; choosing a row loads its employee.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QApplication::processEvents();
    EXPECT_FALSE(window->NameList()->isVisible());
    // The apostrophe has to survive the search once more, and this time the row found is also
    // loaded.
    QTest::keyClicks(edit, QStringLiteral("D'A"));
    QApplication::processEvents();
    ASSERT_TRUE(window->NameList()->isVisible());
    // press() sends Enter to the focused widget, so the list must have the focus or the key would
    // go to the name box.
    window->NameList()->setFocus();
    press(Qt::Key_Return);
    EXPECT_EQ(text(QStringLiteral("DBtx_Marca")), QStringLiteral("12"));
    EXPECT_EQ(window->MyActions(), 0);
    EXPECT_FALSE(window->NameList()->isVisible());
}

// The lookup dialog, driven from inside its loop once it is modal, while the watch lives.
[[nodiscard]] std::unique_ptr<wt::WindowWatch> driveLookUp(const std::function<void(frmLookUp*)>& drive) {
    // The watch works only while it lives, so the caller must keep the pointer in a variable until
    // the dialog is closed. `drive` is captured by copy, because the reference may point to a
    // temporary that ends with this call.
    return std::make_unique<wt::WindowWatch>([] { return wt::activeModal<frmLookUp>(); },
                                             [drive](QWidget* l) { drive(static_cast<frmLookUp*>(l)); });
}

TEST_F(SickWindowTest, EnterInTheEmptyNameBoxOpensTheLookupOfTheMonth) {
    // Employee 1 also has a row of the next month: the lookup lists the working month.
    exec(QStringLiteral("INSERT INTO pCorvalt (Cod_Unit,Anul,Luna,Marca,Nume_Pren,Cod_LocM) VALUES (1,2024,6,1,'POPESCU ION',1)"));
    open();
    QList<int> listed;
    // This runs inside the press() below, which returns only when the dialog is closed. `listed`
    // is therefore filled by the time it is checked. The ASSERT inside leaves only the lambda.
    const auto lookUp = driveLookUp([&listed](frmLookUp* l) {
        auto rs = l->dGrid->DBDataSource();
        ASSERT_TRUE(rs);
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) listed << rs->Fields()->Item(0)->Value().toInt32();
        // The second row by name: "POPESCU ION A", after "D'ARCY ANA B".
        rs->Move(1);
        l->ChooseRow();
    });
    auto* edit = box(QStringLiteral("DBtx_Nume"))->findChild<QLineEdit*>(QStringLiteral("txtValueS"));
    edit->setFocus();
    QApplication::processEvents();
    press(Qt::Key_Return);
    // Work place 1 only: D'ARCY, POPESCU, POST VACANT, PROC 100%, SUB_LINIE, VIPESCU; each once.
    EXPECT_EQ(listed, (QList<int>{12, kMarcaPopescu, 9001, 15, 16, kMarcaVip}));
    EXPECT_EQ(text(QStringLiteral("DBtx_Marca")), QStringLiteral("1"));
    // The name box adds the Ind letter that employees() gave, here "A".
    EXPECT_EQ(text(QStringLiteral("DBtx_Nume")), QStringLiteral("POPESCU ION A"));
}

// The panel's shown controls, row by row, and its tab order, at each level.
TEST_F(SickWindowTest, PanelLayoutByDetailLevel) {
    struct Case {
        int level;
        QStringList order;  // the panel's focusable controls in tab order
        QStringList hidden;
    } cases[] = {
        {1,
         {"DBcb_TipBoala", "DBtx_CodIAS", "DBtx_CMser(0)", "DBtx_CMnr(0)", "DBtx_CodDiag", "TxDt_FB(0)", "TxDt_FB(1)",
          "DBtx_zBCal", "TxDt_Acordarii", "DBtx_zBCalTotale", "DBck_InContin", "DBtx_CMser(1)", "DBtx_CMnr(1)",
          "TxDt_CMI(1)", "TxDt_CMI(0)", "txtCNPCopil", "DBck_ProgramNational", "TxDt_AvizDSP", "DBck_Aviz",
          "DBck_Urg_mc", "txFm_SLuniFB", "DBtx_zClcFB", "DBck_IntroMan", "DBck_Neplatita", "txFm_SumaZilClc",
          "txFm_BazaZil", "DBck_CC_CFP", "DBck_AcceptSZil", "txFm_SumaZil", "DBcb_LocPrescriere", "txFm_NrAvizMedic",
          "DBtx_zB(9)", "DBtx_zB(10)", "DBtx_zB(1)", "DBtx_zBU", "DBtx_zBA"},
         {"DBtx_zB(3)", "DBtx_zB(4)", "DBtx_zB(6)", "DBtx_PrMaj", "TxDt_PlAsig", "DBck_Baza2", "DBtx_CodPonU",
          "DBtx_Cod_Urg", "DBtx_Cod_Contag", "DBtx_zBT(3)", "DBtx_zBT(5)", "DBtx_zBT(7)"}},
        {0,
         {"DBcb_TipBoala", "txFm_BazaZil", "DBtx_zBCal", "DBtx_zBCalTotale", "DBtx_zB(9)", "DBtx_zB(10)", "DBtx_zB(1)",
          "DBtx_zBU", "DBtx_zB(3)", "DBtx_zB(4)", "DBtx_LB(0)", "DBtx_LB(3)", "DBtx_PrMaj", "DBtx_zBA", "DBtx_zB(6)",
          "DBtx_LB(1)", "DBtx_LB(4)", "DBtx_zB(7)", "DBtx_zB(8)", "DBtx_LB(2)", "DBtx_LB(5)"},
         {"DBtx_CodIAS", "TxDt_FB(0)", "DBck_Aviz", "txtCNPCopil", "DBcb_LocPrescriere", "DBck_ProgramNational"}},
    };
    certificates();
    for (const Case& c : cases) {
        // The level is set before the window is created, and each level gets a new window.
        GCf_CuDetFB = int16_t(c.level);
        open();
        load(QStringLiteral("1"));
        press(Qt::Key_F8);
        ASSERT_EQ(window->MyActions(), 1) << c.level;
        auto* panel = ctl<QWidget>(QStringLiteral("fr_Boli"));
        ASSERT_TRUE(panel->isVisible());
        // The totals give way to the panel while a certificate is edited.
        EXPECT_FALSE(ctl<QWidget>(QStringLiteral("fr_BoliT"))->isVisible());
        // The chain of the focus, each widget named by the panel's control that holds it.
        QStringList seen;
        QWidget* first = ctl<QWidget>(c.order.front());
        int steps = 0;
        // Qt's focus chain is a ring, so the walk ends when a control already seen comes round
        // again. The limit of 2000 steps covers a ring that never meets one.
        for (QWidget* w = first; w && steps < 2000; w = w->nextInFocusChain(), ++steps) {
            QString owner;
            // The chain holds the inner edits of each composite control. Climbing up to the panel
            // finds the listed control they belong to, and the outermost match is kept.
            for (QWidget* p = w; p && p != panel; p = p->parentWidget())
                if (c.order.contains(p->objectName())) owner = p->objectName();
            // Widgets outside the expected list are skipped, as are further inner widgets of the
            // same control. The comparison therefore checks the order of the listed controls, not
            // that no other control can take the focus.
            if (owner.isEmpty() || (!seen.isEmpty() && seen.last() == owner)) continue;
            if (seen.contains(owner)) break;
            seen << owner;
        }
        EXPECT_EQ(seen.join(QLatin1Char(',')).toStdString(), c.order.join(QLatin1Char(',')).toStdString()) << c.level;
        for (const QString& n : c.order) EXPECT_TRUE(ctl<QWidget>(n)->isVisible()) << c.level << n.toStdString();
        for (const QString& n : c.hidden) EXPECT_FALSE(ctl<QWidget>(n)->isVisible()) << c.level << n.toStdString();
        // Leaves a picture of each level in the temporary folder for viewing. Its result is not
        // checked.
        window->grab().save(QDir::temp().filePath(QStringLiteral("sick_window_level%1.png").arg(c.level)));
    }
}

// Every tick of the detailed level is named on the screen: by its own caption, or by
// a label just before it on its line (the two ticked at a new certificate, the
// percentage that follows the type and the accepted daily amount, most of all).
TEST_F(SickWindowTest, EveryTickOfTheDetailedLevelIsNamed) {
    certificates();
    GCf_CuDetFB = 1;
    open();
    load(QStringLiteral("1"));
    press(Qt::Key_F8);
    ASSERT_EQ(window->MyActions(), 1);
    auto* panel = ctl<QWidget>(QStringLiteral("fr_Boli"));
    const auto labels = panel->findChildren<QLabel*>();
    int ticks = 0;
    for (auto* tick : panel->findChildren<fernholt::DBCheckBox*>()) {
        if (!tick->isVisible()) continue;
        ++ticks;
        if (!tick->Caption().trimmed().isEmpty()) continue;
        // The tick and the labels may have different parents, so both rectangles are brought into
        // the panel's coordinates before they are compared.
        const QRect at(tick->mapTo(panel, QPoint(0, 0)), tick->size());
        bool named = false;
        for (QLabel* l : labels) {
            // Hidden and empty labels name nothing, and a label inside the tick itself is not a
            // label before it.
            if (!l->isVisible() || l->text().trimmed().isEmpty() || tick->isAncestorOf(l)) continue;
            const QRect lr(l->mapTo(panel, QPoint(0, 0)), l->size());
            const bool sameLine = lr.top() < at.bottom() && lr.bottom() > at.top();
            // Right before the box: nothing wider than a gap between them.
            if (sameLine && lr.right() <= at.left() && at.left() - lr.right() <= 16) named = true;
        }
        EXPECT_TRUE(named) << tick->objectName().toStdString();
    }
    // Keeps the test from passing when no tick is found and the loop has nothing to check.
    EXPECT_GE(ticks, 8);
}

TEST_F(SickWindowTest, OtherDetailLevelIsNotImplemented) {
    GCf_CuDetFB = 2;
    open();
    // The message comes during open(), and Init still succeeds there. The type list is filled all
    // the same, with entries written as index, code and name.
    EXPECT_TRUE(boxed(QStringLiteral("Eroare configurare foi de boala.")));
    EXPECT_TRUE(tip()->ListItems().startsWith(QStringLiteral("0-01.Obisnuita;")));
}

TEST_F(SickWindowTest, NewCertificateStartsByLevel) {
    open();
    load(QStringLiteral("1"));
    press(Qt::Key_F8);
    ASSERT_EQ(window->MyActions(), 1);
    // The focus may be on the combo itself or on an edit inside it.
    EXPECT_TRUE(tip()->hasFocus() || tip()->isAncestorOf(QApplication::focusWidget()));
    // The defaults belong together: type 0 gives the code "01" and 75 %, and both ticks are on, so
    // the percentage follows the type and the computed daily amount is taken.
    EXPECT_EQ(tip()->ID().toInt32(), 0);
    EXPECT_EQ(text(QStringLiteral("DBtx_CodIAS")), QStringLiteral("01"));
    EXPECT_EQ(ctl<fernholt::DBComboBox>(QStringLiteral("DBcb_LocPrescriere"))->ID().toInt32(), 1);
    EXPECT_EQ(text(QStringLiteral("DBtx_PrClcFB")), QStringLiteral("75"));
    EXPECT_EQ(checked(QStringLiteral("DBck_RecalcProcFB")), 1);
    EXPECT_EQ(checked(QStringLiteral("DBck_AcceptSZil")), 1);
    for (const char* n : {"DBtx_zB(9)", "DBtx_zB(10)", "DBtx_zB(1)"}) EXPECT_EQ(text(QLatin1String(n)), QStringLiteral("0"));
    EXPECT_FALSE(box(QStringLiteral("DBtx_zB(1)"))->isEnabled());
    EXPECT_FALSE(ctl<fernholt::DBCheckBox>(QStringLiteral("DBck_Aviz"))->Enabled());
    EXPECT_FALSE(ctl<fernholt::DBCheckBox>(QStringLiteral("DBck_Urg_mc"))->Enabled());
    EXPECT_FALSE(ctl<zenthor::TextNrFormat>(QStringLiteral("txFm_BazaZil"))->isEnabled());
    // While a certificate is edited, neither the employee nor the current row can change beneath
    // it.
    EXPECT_FALSE(box(QStringLiteral("DBtx_Marca"))->isEnabled());
    EXPECT_FALSE(ctl<lattora::DBGrid>(QStringLiteral("DBgr_FB"))->isEnabled());
    EXPECT_EQ(caption("actConfirm"), QStringLiteral("Salvez"));

    // F10 asks; No keeps the panel, Yes closes it.
    boxes.yes = {false};
    press(Qt::Key_F10);
    EXPECT_TRUE(boxed(QStringLiteral("Doriti sa renuntati la modificari ?")));
    EXPECT_EQ(window->MyActions(), 1);
    boxes.yes = {true};
    press(Qt::Key_F10);
    EXPECT_EQ(window->MyActions(), 0);
    EXPECT_FALSE(ctl<QWidget>(QStringLiteral("fr_Boli"))->isVisible());
    EXPECT_TRUE(ctl<QWidget>(QStringLiteral("fr_BoliT"))->isVisible());
    EXPECT_TRUE(box(QStringLiteral("DBtx_Marca"))->isEnabled());

    GCf_CuDetFB = 0;
    // The new level needs a new window. open() deletes the detailed one.
    open();
    load(QStringLiteral("1"));
    press(Qt::Key_F8);
    ASSERT_EQ(window->MyActions(), 1);
    EXPECT_EQ(tip()->ID().toInt32(), 0);
    // DBtx_zB(3) tells the levels apart: it is shown here and hidden at the detailed level.
    EXPECT_TRUE(box(QStringLiteral("DBtx_zB(3)"))->isVisible());
}

TEST_F(SickWindowTest, TypeChangesAtTheDetailedLevel) {
    GCf_Ordin1166Din2022 = 1;
    open();
    load(QStringLiteral("1"));
    press(Qt::Key_F8);
    ASSERT_EQ(window->MyActions(), 1);
    // The type is set by program, and the events are processed so that the changes that follow
    // from it are done before the checks.
    auto set = [this](int t) {
        tip()->setID(Value(int32_t(t)));
        QApplication::processEvents();
    };
    // The cases run on one certificate, so their order matters. Type 1, then 0, then 1 again shows
    // the series and number text being put in, removed and put in again. Type 11 sets the
    // emergency flag and type 6 after it must clear it.
    struct Case {
        int type;
        const char* codIAS;
        const char* serie;
        const char* numar;
        const char* cnpLabel;
        bool cnp, cfp, aviz, urg;
        int16_t urgValue;
        const char* zBA;  // after the type: "0" when the fund does not pay
    } cases[] = {
        {1, "00", "- F -", "- FARA -", "CNP pacient", false, true, false, false, 0, nullptr},  // row 1: the fund
        {0, "01", "", "", "CNP pacient", false, false, false, false, 0, nullptr},
        {1, "00", "- F -", "- FARA -", "CNP pacient", false, true, false, false, 0, nullptr},
        {2, "09", "", "", "CNP copil", true, false, false, false, 0, nullptr},
        {23, "17", "", "", "CNP pacient", true, false, false, false, 0, nullptr},
        {11, "03", "", "", "CNP pacient", false, false, true, true, 1, nullptr},
        {6, "03", "", "", "CNP pacient", false, false, true, true, 0, "0"},  // row 6: the employer alone
    };
    for (const Case& c : cases) {
        // Four days are put back before each type, so "0" afterwards can only come from the type
        // change and "4" means the days were left alone.
        box(QStringLiteral("DBtx_zBA"))->setText(QStringLiteral("4"));
        set(c.type);
        EXPECT_EQ(text(QStringLiteral("DBtx_CodIAS")), QLatin1String(c.codIAS)) << c.type;
        EXPECT_EQ(text(QStringLiteral("DBtx_CMser(0)")), QLatin1String(c.serie)) << c.type;
        EXPECT_EQ(text(QStringLiteral("DBtx_CMnr(0)")), QLatin1String(c.numar)) << c.type;
        EXPECT_EQ(ctl<QLabel>(QStringLiteral("lblCNPCopil"))->text(), QLatin1String(c.cnpLabel)) << c.type;
        EXPECT_EQ(box(QStringLiteral("txtCNPCopil"))->isEnabled(), c.cnp) << c.type;
        EXPECT_EQ(ctl<fernholt::DBCheckBox>(QStringLiteral("DBck_CC_CFP"))->Enabled(), c.cfp) << c.type;
        EXPECT_EQ(ctl<fernholt::DBCheckBox>(QStringLiteral("DBck_Aviz"))->Enabled(), c.aviz) << c.type;
        EXPECT_EQ(ctl<fernholt::DBCheckBox>(QStringLiteral("DBck_Urg_mc"))->Enabled(), c.urg) << c.type;
        EXPECT_EQ(checked(QStringLiteral("DBck_Urg_mc")), c.urgValue) << c.type;
        if (c.zBA) {
            EXPECT_EQ(text(QStringLiteral("DBtx_zBA")), QLatin1String(c.zBA)) << c.type;
            EXPECT_FALSE(box(QStringLiteral("DBtx_zBA"))->isEnabled()) << c.type;
        } else {
            EXPECT_EQ(text(QStringLiteral("DBtx_zBA")), QStringLiteral("4")) << c.type;
        }
    }
    // Type 11: clearing the emergency box gives 6, ticking it again 11.
    set(11);
    // Types 6 and 11 share the code "03", and the emergency box chooses between them. The box
    // changes the type as well as the type changing the box.
    ctl<fernholt::DBCheckBox>(QStringLiteral("DBck_Urg_mc"))->setValue(0);
    QApplication::processEvents();
    EXPECT_EQ(tip()->ID().toInt32(), 6);
    ctl<fernholt::DBCheckBox>(QStringLiteral("DBck_Urg_mc"))->setValue(1);
    QApplication::processEvents();
    EXPECT_EQ(tip()->ID().toInt32(), 11);
    // The emergency code for type 4, the contagion code for 12, from August 2007.
    set(4);
    EXPECT_TRUE(box(QStringLiteral("DBtx_Cod_Urg"))->isVisible());
    EXPECT_FALSE(box(QStringLiteral("DBtx_Cod_Contag"))->isVisible());
    set(12);
    EXPECT_FALSE(box(QStringLiteral("DBtx_Cod_Urg"))->isVisible());
    EXPECT_TRUE(box(QStringLiteral("DBtx_Cod_Contag"))->isVisible());
    // Clearing the opinion of a type 16 certificate warns; of type 17 not.
    for (int t : {16, 17}) {
        set(t);
        // The box must be ticked first, otherwise clearing it would be no change. Texts shown by
        // the ticking are dropped before the step under test.
        ctl<fernholt::DBCheckBox>(QStringLiteral("DBck_Aviz"))->setValue(1);
        boxes.texts.clear();
        ctl<fernholt::DBCheckBox>(QStringLiteral("DBck_Aviz"))->setValue(0);
        QApplication::processEvents();
        // Type 16 has the code "04", one of those named in the warning. Type 17 has "10", so its
        // opinion can be cleared without a word.
        EXPECT_EQ(boxed(QStringLiteral("Pentru codurile 02, 03, 04 fara aviz ITM/DSP devin boala obisnuita ...")),
                  t == 16);
    }
    GCf_Ordin1166Din2022 = 0;
}

TEST_F(SickWindowTest, TypeChangesAtTheSimpleLevel) {
    GCf_CuDetFB = 0;
    open();
    load(QStringLiteral("1"));
    press(Qt::Key_F8);
    // Filled before the change, so the 0 that follows shows that the days were removed and not
    // merely absent.
    box(QStringLiteral("DBtx_zBA"))->setText(QStringLiteral("3"));
    tip()->setID(Value(int32_t(6)));  // row 6: the employer alone
    QApplication::processEvents();
    EXPECT_EQ(text(QStringLiteral("DBtx_zBA")), QStringLiteral("0"));
    EXPECT_FALSE(box(QStringLiteral("DBtx_zBA"))->isEnabled());
    EXPECT_FALSE(box(QStringLiteral("DBtx_zB(3)"))->isVisible());
    tip()->setID(Value(int32_t(0)));
    QApplication::processEvents();
    // Going back to type 0 opens both boxes again, so a mistaken choice of type does not leave
    // them locked.
    EXPECT_TRUE(box(QStringLiteral("DBtx_zBA"))->isEnabled());
    EXPECT_TRUE(box(QStringLiteral("DBtx_zB(3)"))->isVisible());
}

TEST_F(SickWindowTest, OpeningAStoredCertificate) {
    certificates();
    // Both codes are stored, but the certificate is of code "12", so the window must show "A15"
    // and leave the emergency box empty.
    store(kMarcaPopescu, {{"CodBoala", "12"}, {"CodIAS", "'12'"}, {"D_InFB", "'2024-05-20'"}, {"D_SfFB", "'2024-05-21'"},
                          {"zBCal", "2"}, {"Cod_Contag", "'A15'"}, {"Cod_Urg", "'U9'"}});
    open();
    load(QStringLiteral("1"));
    focusGrid();
    EXPECT_TRUE(offers("actModFB"));
    EXPECT_TRUE(offers("actDelFB"));
    window->RcsFB()->MoveFirst();
    press(Qt::Key_F6);
    ASSERT_EQ(window->MyActions(), 2);
    EXPECT_EQ(tip()->ID().toInt32(), 0);
    EXPECT_EQ(text(QStringLiteral("DBtx_CMser(0)")), QStringLiteral("CCMAM"));
    // The sums in the panel come from the stored parts: 3 + 2 = 5 days and, below, 300.45 + 200 =
    // 500.45. The difference of 10 has a box of its own.
    EXPECT_EQ(text(QStringLiteral("DBtx_zB(7)")), QStringLiteral("5"));
    EXPECT_EQ(text(QStringLiteral("DBtx_LB(2)")), amount("500.45"));
    EXPECT_EQ(text(QStringLiteral("DBtx_LB(5)")), amount("10.00"));
    // New lei after January 2011: two decimals; 75 % of 133.3333 is 99.9999750 -> 100.00.
    EXPECT_EQ(text(QStringLiteral("txFm_BazaZil")), QStringLiteral("133.33"));
    EXPECT_EQ(text(QStringLiteral("txFm_SumaZilClc")), QStringLiteral("100.00"));
    EXPECT_FALSE(box(QStringLiteral("DBtx_PrClcFB"))->isEnabled());  // follows the type
    EXPECT_TRUE(ctl<zenthor::TextDate>(QStringLiteral("TxDt_FB(0)"))->isEnabled());
    EXPECT_EQ(ctl<fernholt::DBComboBox>(QStringLiteral("DBcb_LocPrescriere"))->ID().toInt32(), 3);
    EXPECT_EQ(caption("actZile"), QStringLiteral("CalcZile"));
    // Leaving with F10 asks even though nothing was edited. The panel has to close before the next
    // row can be opened, since the grid is disabled meanwhile.
    boxes.yes = {true};
    press(Qt::Key_F10);
    ASSERT_EQ(window->MyActions(), 0);

    // Without a stored code the type's own; a code "12" certificate keeps its contagion code.
    focusGrid();
    window->RcsFB()->MoveFirst();
    window->RcsFB()->MoveNext();
    press(Qt::Key_F6);
    // The stored code is a blank, so the one shown is that of type 1.
    EXPECT_EQ(text(QStringLiteral("DBtx_CodIAS")), QStringLiteral("00"));
    boxes.yes = {true};
    press(Qt::Key_F10);
    focusGrid();
    window->RcsFB()->MoveLast();
    press(Qt::Key_F6);
    EXPECT_EQ(text(QStringLiteral("DBtx_CodIAS")), QStringLiteral("12"));
    EXPECT_EQ(text(QStringLiteral("DBtx_Cod_Contag")), QStringLiteral("A15"));
    EXPECT_EQ(text(QStringLiteral("DBtx_Cod_Urg")), QString());
    EXPECT_TRUE(box(QStringLiteral("DBtx_Cod_Contag"))->isVisible());
}

TEST_F(SickWindowTest, DailyBaseDecimalsInNewLeiByMonth) {
    for (int month : {1, 2}) {
        // January 2011 is the last month with four decimals and February the first with two, so
        // 12.3456 is shown whole in one and as 12.35 in the other.
        GCf_A_s = 2011;
        GCf_L_s = int16_t(month);
        exec(QStringLiteral("INSERT INTO pCorvalt (Cod_Unit,Anul,Luna,Marca,Nume_Pren,Cod_LocM) VALUES (1,2011,%1,1,'X',1)").arg(month));
        // The month under test is not the fixture's, so its work place 1 and function 0 are added
        // for that month too.
        for (const char* t : {"pLocMunca", "pFunctii"}) {
            const QString c = QLatin1String(t) == QLatin1String("pLocMunca") ? QStringLiteral("LocM") : QStringLiteral("Func");
            // The two texts go into one arg() call, so %1 and both places of %2 are filled in a
            // single pass before the numbers.
            exec(QStringLiteral("INSERT INTO %1 (Cod_Unit,Anul,Luna,Cod_%2,Den_%2) VALUES (1,2011,%3,%4,'x')")
                     .arg(QLatin1String(t), c)
                     .arg(month)
                     .arg(c == QLatin1String("LocM") ? 1 : 0));
        }
        store(1, {{"CodBoala", "0"}, {"BazaZil", "12.3456"}, {"D_InFB", "'2011-01-03'"}, {"D_SfFB", "'2011-01-04'"}},
              QStringLiteral("pFoiBoala"), 2011, month);
        open();
        load(QStringLiteral("1"));
        focusGrid();
        window->RcsFB()->MoveFirst();
        press(Qt::Key_F6);
        EXPECT_EQ(text(QStringLiteral("txFm_BazaZil")), month == 1 ? QStringLiteral("12.3456") : QStringLiteral("12.35"));
        boxes.yes = {true};
        press(Qt::Key_F10);
    }
    GCf_A_s = kYear;
    GCf_L_s = kMonth;
}

TEST_F(SickWindowTest, ArchivedMonthOpensReadOnly) {
    store(kMarcaPopescu, {{"CodBoala", "0"}, {"D_InFB", "'2024-04-08'"}, {"D_SfFB", "'2024-04-09'"}, {"zBCal", "2"}},
          QStringLiteral("pArhFoiBoala"), kArchivedYear, kArchivedMonth, 900);
    exec(QStringLiteral("UPDATE pArhCorvalt SET Nume_Pren='POPESCU ION' WHERE Marca=1"));
    // The archive is entered before the window opens. The heading then shows the archived month
    // with "(A)".
    enterArchive();
    open();
    EXPECT_EQ(ctl<QLabel>(QStringLiteral("lb_LunAn"))->text(), QStringLiteral(" 04.2024 (A) "));
    load(QStringLiteral("1"));
    ASSERT_EQ(window->MyActions(), 0);
    // In the archive the actions stay in the list but are disabled. Without the write right, by
    // contrast, the test below finds them not offered.
    EXPECT_FALSE(window->Actions()->Item(QStringLiteral("actAddFB"))->Enabled());
    EXPECT_FALSE(window->Actions()->Item(QStringLiteral("actDelFB"))->Enabled());
    EXPECT_FALSE(window->Actions()->Item(QStringLiteral("actFBant"))->Enabled());
    EXPECT_EQ(caption("actModFB"), QStringLiteral("Vizualizare"));
    focusGrid();
    window->RcsFB()->MoveFirst();
    // F6 still opens the panel, now only for viewing: the status line says so and the confirmation
    // is disabled.
    press(Qt::Key_F6);
    EXPECT_TRUE(ctl<QWidget>(QStringLiteral("fr_Boli"))->isVisible());
    EXPECT_EQ(lastStatus(), QStringLiteral("Vizualizare"));
    EXPECT_FALSE(window->Actions()->Item(QStringLiteral("actConfirm"))->Enabled());
    // The controls are of several classes, so they are asked through WindowControls by name and
    // not by a cast for each.
    for (const char* n : {"DBcb_TipBoala", "DBtx_CodIAS", "TxDt_FB(0)", "DBck_Aviz", "txFm_BazaZil", "DBtx_zBU",
                          "DBtx_LB(3)", "txtCNPCopil", "DBcb_LocPrescriere"})
        EXPECT_FALSE(WindowControls(window.data()).Enabled(QLatin1String(n))) << n;
    leaveArchive();
}

TEST_F(SickWindowTest, WithoutTheWriteRightNothingChanges) {
    certificates();
    open(false);
    load(QStringLiteral("1"));
    EXPECT_FALSE(offers("actAddFB"));
    focusGrid();
    // Asked again because the offered actions change with the focus: moving to the grid must not
    // bring the new certificate back.
    EXPECT_FALSE(offers("actAddFB"));
    EXPECT_FALSE(offers("actDelFB"));
    EXPECT_EQ(caption("actModFB"), QStringLiteral("Vizualizare"));
}

TEST_F(SickWindowTest, DeleteAsksTwiceAndStoresTheTotalsOfTheRest) {
    certificates();
    // The stored child-care pair is larger than what this month's certificates give. Only a
    // subtraction from the stored pair can therefore lead to 4 days and 500, while a fresh count
    // of the remaining rows would give 0.
    exec(QStringLiteral("UPDATE pCorvalt SET ZB_iCop=9, LB_iCop=900") + where(kMarcaPopescu));
    open();
    load(QStringLiteral("1"));
    focusGrid();
    window->RcsFB()->MoveLast();  // the child-care certificate
    // The first answer is No, so the second question is not reached and needs no answer.
    boxes.yes = {false};
    press(Qt::Key_F5);
    EXPECT_EQ(lastStatus(), QStringLiteral("Stergere"));
    EXPECT_TRUE(boxed(QStringLiteral("Stergeti foaia de boala selectata ?")));
    // The stored code is blank, so nothing stands between the two spaces after "indemnizatie".
    EXPECT_TRUE(boxed(QStringLiteral(", cod indemnizatie  zile: calendaristice=5 / lucratoare neplatite=1")))
        << boxes.texts.join('/').toStdString();
    // Yes and then No: the second question alone must still stop the deletion, and both rows
    // remain.
    boxes.yes = {true, false};
    press(Qt::Key_F5);
    EXPECT_EQ(lastStatus(), QStringLiteral("Vizualizare"));
    EXPECT_EQ(count(QStringLiteral("pFoiBoala") + where(kMarcaPopescu)), 2);

    boxes.yes = {true, true};
    press(Qt::Key_F5);
    EXPECT_EQ(lastStatus(), QStringLiteral("Foaia de boala a fost stearsa..."));
    EXPECT_EQ(count(QStringLiteral("pFoiBoala") + where(kMarcaPopescu)), 1);
    // The rest: the ordinary certificate; the stored child-care pair (9 days, 900) less
    // the deleted certificate's 5 days and 400.
    auto rest = mod_FB::GetRcsFB(kMarcaPopescu);
    // The expected totals come from the same function, given the rows left after the deletion, the
    // pair stored before it and the deleted certificate.
    mod_FB::PerecheICop before{9, corvalt::Currency::fromDouble(900)};
    mod_FB::FoaieBoala gone;
    gone.CodBoala = 1;
    gone.ZBA = 5;
    gone.LBA = corvalt::Currency::fromDouble(400);
    const mod_FB::TotaluriFB t = mod_FB::ClcTotaluriFB(rest, before, gone);
    auto stored = DBConn->Execute(QStringLiteral("SELECT zB_Cal,zB_LNp,zB_Uni,LB_Uni,zB_CAS,LB_CAS,zB_ICop,LB_ICop FROM pCorvalt") +
                                  where(kMarcaPopescu));
    auto v = [&](const char* c) { return stored->Fields()->Item(QLatin1String(c))->Value().toDouble(); };
    EXPECT_EQ(v("zB_Cal"), t.zB_Cal());
    EXPECT_EQ(v("zB_LNp"), t.zB_LNp());
    EXPECT_EQ(v("zB_Uni"), t.zB_Uni());
    EXPECT_DOUBLE_EQ(v("LB_Uni"), t.LB_Uni().toDouble());  // 300.45 + 10 differences
    EXPECT_EQ(v("zB_CAS"), t.zB_CAS());
    EXPECT_DOUBLE_EQ(v("LB_CAS"), t.LB_CAS().toDouble());
    EXPECT_EQ(v("zB_ICop"), t.zB_ICop());
    EXPECT_DOUBLE_EQ(v("LB_ICop"), t.LB_ICop().toDouble());
    // These are also compared with plain numbers, so an error in ClcTotaluriFB, which would shift
    // both sides alike, is still caught: 9 - 5 = 4, 900 - 400 = 500 and 300.45 + 10 = 310.45.
    EXPECT_EQ(v("zB_ICop"), 4);
    EXPECT_DOUBLE_EQ(v("LB_ICop"), 500);
    EXPECT_DOUBLE_EQ(v("LB_Uni"), 310.45);
    // The totals on the screen follow the deletion: 10 calendar days less 5.
    EXPECT_EQ(text(QStringLiteral("DBtx_zBT(0)")), QStringLiteral("5"));

    // The last one: F5 and F6 go.
    focusGrid();
    window->RcsFB()->MoveFirst();
    boxes.yes = {true, true};
    press(Qt::Key_F5);
    EXPECT_EQ(count(QStringLiteral("pFoiBoala") + where(kMarcaPopescu)), 0);
    // With no certificate left there is no row to delete or open. The stored totals must be
    // written as 0 and not keep the last values.
    EXPECT_FALSE(offers("actDelFB"));
    EXPECT_FALSE(offers("actModFB"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT zB_Cal FROM pCorvalt") + where(kMarcaPopescu)).toInt32(), 0);
}

TEST_F(SickWindowTest, FailingTotalsKeepTheCertificate) {
    certificates();
    // The trigger refuses every update of pCorvalt, so the deletion itself can work and only the
    // storing of the totals fails. PostgreSQL needs a function for its trigger, while the other
    // database raises the error in the trigger body. It is created after SetUp, whose own updates
    // of pCorvalt would be refused too.
    if (stravon::testing::onPostgres()) {
        exec(QStringLiteral("CREATE FUNCTION tfail_f() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'refuzat'; END $$ "
                            "LANGUAGE plpgsql"));
        exec(QStringLiteral("CREATE TRIGGER tfail_t BEFORE UPDATE ON pCorvalt FOR EACH ROW EXECUTE FUNCTION tfail_f()"));
    } else {
        exec(QStringLiteral("CREATE TRIGGER tfail_t BEFORE UPDATE ON pCorvalt BEGIN SELECT RAISE(ABORT, 'refuzat'); END"));
    }
    open();
    load(QStringLiteral("1"));
    focusGrid();
    window->RcsFB()->MoveFirst();
    boxes.yes = {true, true};
    press(Qt::Key_F5);
    EXPECT_TRUE(boxed(QStringLiteral("Eroare la stergerea foii de boala ...")));
    // The deletion and the totals stand or fall together: when the update fails, the certificate
    // must be back in the table.
    EXPECT_EQ(count(QStringLiteral("pFoiBoala") + where(kMarcaPopescu)), 2);
    int rows = 0;
    // The window's own recordset is walked as well, since the grid must go on showing both rows
    // and not only the table hold them.
    for (window->RcsFB()->MoveFirst(); !window->RcsFB()->Eof(); window->RcsFB()->MoveNext()) ++rows;
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(text(QStringLiteral("DBtx_zBT(0)")), QStringLiteral("10"));
}

TEST_F(SickWindowTest, FailingBuilderRunsNothing) {
    certificates();
    open();
    load(QStringLiteral("1"));
    focusGrid();
    window->RcsFB()->MoveFirst();
    // The totals statement reads the open window by name: without it the builder fails.
    modApp::RegisterInstance(QStringLiteral("frmC_FB"), nullptr);
    boxes.yes = {true, true};
    press(Qt::Key_F5);
    EXPECT_TRUE(host.boxed(QStringLiteral("UpdCorvaltFB")) || boxed(QStringLiteral("UpdCorvaltFB")));
    // This text belongs to a failure in the database. Here the builder fails earlier, so no
    // statement may run and the certificates stay untouched.
    EXPECT_FALSE(boxed(QStringLiteral("Eroare la stergerea foii de boala")));
    EXPECT_EQ(count(QStringLiteral("pFoiBoala") + where(kMarcaPopescu)), 2);
}

TEST_F(SickWindowTest, DailyModeOneCreatesTheTimesheetRowOnce) {
    GCf_CuPontZi = 1;
    exec(QStringLiteral("DELETE FROM pPontZi") + where(kMarcaPopescu));
    open();
    for (int i = 0; i < 2; ++i) {
        // Emptying the number drops the employee, so the second round is a full load and not the
        // shortcut for a number already loaded. It must find the row and not add another.
        box(QStringLiteral("DBtx_Marca"))->setText(QString());
        load(QStringLiteral("1"));
        ASSERT_EQ(window->MyActions(), 0);
        EXPECT_EQ(count(QStringLiteral("pPontZi") + where(kMarcaPopescu)), 1);
    }
    GCf_CuPontZi = 0;
}

TEST_F(SickWindowTest, PaySheetOpensWithItsEmployee) {
    open();
    // With 0 the call succeeds and leaves the window without an employee. With a number it loads
    // the employee without any typing.
    EXPECT_TRUE(window->InitFrmFM(0));
    EXPECT_EQ(window->MyActions(), -1);
    EXPECT_EQ(text(QStringLiteral("DBtx_Marca")), QString());
    EXPECT_TRUE(window->InitFrmFM(kMarcaIonescu));
    EXPECT_EQ(window->MyActions(), 0);
    EXPECT_EQ(text(QStringLiteral("DBtx_Nume")), QStringLiteral("IONESCU MARIA"));
}

using SickOpenerTest = SickWindowTest;

TEST_F(SickOpenerTest, DispatcherOpensTheWindowWithTheFocusOnTheNumber) {
    modApp::RunAction(Value(int32_t(7)), QStringLiteral("idFoiBoala"), QStringLiteral("path"), 6, 0);
    QApplication::processEvents();
    // The dispatcher builds a plain frmC_FB, not the Writable of open(), so it is found by its
    // registered name. `window` stays null and TearDown deletes this one by name.
    QPointer<frmC_FB> w = qobject_cast<frmC_FB*>(modApp::WindowInstance(QStringLiteral("frmC_FB")));
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" Foi de boala - SC Test SRL"));
    auto* marca = w->findChild<QWidget*>(QStringLiteral("DBtx_Marca"));
    ASSERT_TRUE(marca);
    // The focus may arrive only after the window is shown, so the test waits for it, up to
    // kWaitMs. The focused widget may also be the edit inside the number box.
    EXPECT_TRUE(QTest::qWaitFor(
        [marca] {
            QWidget* f = QApplication::focusWidget();
            return f && (f == marca || marca->isAncestorOf(f));
        },
        wt::kWaitMs));
    EXPECT_EQ(w->aId(), QStringLiteral("idFoiBoala"));
}

// ---- the employee lookup ----

// Drives the modal lookup opened by F7 from inside its loop, once it has loaded, while
// the watch lives.
[[nodiscard]] std::unique_ptr<wt::WindowWatch> driveRezAngFB(
    const std::function<void(timesick::frmC_RezAngFB*)>& drive) {
    return std::make_unique<wt::WindowWatch>(
        []() -> QWidget* {
            auto* l = wt::activeModal<timesick::frmC_RezAngFB>();
            // Null until the dialog has loaded, so the drive does not start on a list still being
            // filled.
            return l && l->Loaded() ? l : nullptr;
        },
        [drive](QWidget* l) { drive(static_cast<timesick::frmC_RezAngFB*>(l)); });
}

TEST_F(SickWindowTest, EmployeeLookupMarksCertificatesAndHidesSalaries) {
    certificates();  // employee 1 has two
    // Salaries other than 0 are stored, so a 0 in the list can only mean that they were hidden.
    exec(QStringLiteral("UPDATE pCorvalt SET SalBaza=4000, SalNeg=2500") + where(kMarcaPopescu));
    for (int m : {12, 15, 16})
        exec(QStringLiteral("INSERT INTO pPerson (Cod_Unit,Marca,CNP) VALUES (1,%1,'19001011234%2')").arg(m).arg(m));
    // The order choice is shared under this name and outlives the dialog. It starts from 0 so that
    // the 2 found at the end is known to come from this test, and the last line puts it back.
    codes::RezBase::PickerChoice(QStringLiteral("frmC_RezAng")).OrderIdx = 0;
    open();
    load(QStringLiteral("15"));
    // The values are copied out while the dialog is open, because its recordset cannot be counted
    // on after press() returns.
    struct Seen {
        int rows = 0, listedOnce = 0;
        QString current, areFB, salBaza, afterOrder;
    } seen;
    zhost->data()->SetRights(zhost->user().account, QStringLiteral("idDaSal"), 0);
    const auto lookUp = driveRezAngFB([&seen](timesick::frmC_RezAngFB* l) {
        auto rs = l->recordset();
        seen.current = rs->Fields()->Item(QStringLiteral("Marca"))->Value().toText();
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
            ++seen.rows;
            if (rs->Fields()->Item(QStringLiteral("Marca"))->Value().toInt32() == kMarcaPopescu) {
                // Employee 1 has two certificates, so a plain join would list it twice. Exactly
                // one row is expected.
                ++seen.listedOnce;
                seen.areFB = rs->Fields()->Item(QStringLiteral("AreFB"))->Value().toText();
                seen.salBaza = rs->Fields()->Item(QStringLiteral("SalBaza"))->Value().toText();
            }
        }
        // Ordered by work place and name, the same employee current; then employee 1 is chosen.
        l->GoToCod(Value(int32_t(15)));
        // A new order gives a new list, so the recordset is fetched again below. Employee 15 must
        // still be the current one in it.
        l->orderCombo()->setID(Value(int32_t(2)));
        QApplication::processEvents();
        rs = l->recordset();
        seen.afterOrder = rs->Fields()->Item(QStringLiteral("Marca"))->Value().toText();
        // Moves the recordset to employee 1, the row that SelCod then takes.
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
            if (rs->Fields()->Item(QStringLiteral("Marca"))->Value().toInt32() == kMarcaPopescu) break;
        l->SelCod();
    });
    press(Qt::Key_F7);
    EXPECT_EQ(seen.current, QStringLiteral("15"));  // opened on the typed number
    EXPECT_GT(seen.rows, 3);
    EXPECT_EQ(seen.listedOnce, 1);
    EXPECT_EQ(seen.afterOrder, QStringLiteral("15"));
    EXPECT_EQ(seen.areFB, QStringLiteral("DA"));
    EXPECT_EQ(seen.salBaza.toDouble(), 0.0);  // no right to the salary data
    EXPECT_EQ(text(QStringLiteral("DBtx_Marca")), QStringLiteral("1"));
    // Choosing in the lookup loads the employee fully, its two certificates included, and does not
    // just write the number.
    EXPECT_EQ(window->RcsFB()->RecCount(), 2);
    // The general picker's order follows the choice.
    EXPECT_EQ(codes::RezBase::PickerChoice(QStringLiteral("frmC_RezAng")).OrderIdx, 2);
    EXPECT_TRUE(timesick::frmC_RezAngFB::QuerySql(2).contains(QStringLiteral("ORDER BY LM.Den_LocM,Ps.Nume_Pren")));

    // With the right, the salaries show.
    zhost->data()->SetRights(zhost->user().account, QStringLiteral("idDaSal"), 6);
    EXPECT_EQ(timesick::frmC_RezAngFB::VedeSalarFB(), 1);
    codes::RezBase::PickerChoice(QStringLiteral("frmC_RezAng")).OrderIdx = 0;
}

}  // namespace

}  // namespace corvalt::time
