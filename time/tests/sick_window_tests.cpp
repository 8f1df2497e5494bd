// The sick-leave certificate window offscreen over the fixture: the opening, the
// employee chosen by number, by name and from the lookup, the access refusals, the
// layout of the panel by detail level, a new certificate and the type rules, the
// opening of a stored certificate, the cancel, the delete with the totals it
// stores, and the actions that are not there yet.
#include <QApplication>
#include <QCheckBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>

#include "codes/tests/codetables_support.h"
#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include "controls/grid/DBGrid.h"
#include "controls/text/TextDate.h"
#include "controls/text/TextNrFormat.h"
#include "data/DBRecordset.h"
#include "data/RoutineRegistry.h"
#include "data/DBFields.h"
#include "data/DBField.h"
#include "platform/host/HostData.h"
#include "platform/host/ZorvexHost.h"
#include "platform/widgets/testing/WindowWaits.h"
#include "shell/WindowControls.h"
#include "shell/frmLookUp.h"
#include "shell/modApp.h"
#include "shell/wfActions.h"
#include "shell/wfMain.h"
#include "shell/wfZorvexInterface.h"
#include "time/TimeWindows.h"
#include "time/sickleave/TotaluriFB.h"
#include "time/sickleave/frmC_BzCAS.h"
#include "time/sickleave/frmC_FB.h"
#include "shell/modGenerals.h"
#include "time/sickleave/frmC_RezAngFB.h"
#include "codes/RezBase.h"
#include "time/sickleave/frmC_RezFB.h"
#include "time/tests/sick_support.h"
#include "shell/tests/ClerkHands.h"
#include "platform/value/testing/TestFolders.h"

// Failures name the texts.
static void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

using corvalt::Value;
using timesick::frmC_FB;
using namespace corvalt::fixture;
namespace wt = corvalt::widgets::testing;

namespace {

class Writable : public frmC_FB {
public:
    bool write = true;

protected:
    bool canWrite() const override { return write; }
};

// The fixture's employees get names; a few more join them on work place 1.
void employees(const std::function<void(const QString&)>& exec) {
    const std::pair<int, const char*> names[] = {
        {kMarcaPopescu, "POPESCU ION"}, {kMarcaIonescu, "IONESCU MARIA"}, {kMarcaVip, "VIPESCU DAN"}};
    for (const auto& [m, n] : names)
        exec(QStringLiteral("UPDATE pCorvalt SET Nume_Pren='%1', Ind='A' WHERE Marca=%2")
                              .arg(QLatin1String(n))
                              .arg(m));
    const std::pair<int, const char*> more[] = {
        {12, "D''ARCY ANA"}, {15, "PROC 100% RADU"}, {16, "SUB_LINIE GELU"}, {9001, "POST VACANT"}};
    for (const auto& [m, n] : more)
        exec(QStringLiteral("INSERT INTO pCorvalt (Cod_Unit,Anul,Luna,Marca,Nume_Pren,Ind,Cod_LocM,VIP) "
                                         "VALUES (1,%1,%2,%3,'%4','B',1,0)")
                              .arg(kYear)
                              .arg(kMonth)
                              .arg(m)
                              .arg(QLatin1String(n)));
}

class SickWindowTest : public sicktest::SickTest {
protected:
    void SetUp() override {
        SickTest::SetUp();
        // The host, for the status line and the rights (none on every work place).
        RegisterTimeWindows();
        ASSERT_TRUE(session.dir.isValid());
        session.writeSettings(DBConn->ConnectionString());
        session.startHost();
        zhost = session.host.get();
        zhost->data()->SetRights(zhost->user().account, QStringLiteral("idFoiBoala"), 6);
        zhost->data()->SetRights(zhost->user().account, QStringLiteral("idAccesLM"), 0);
        ASSERT_TRUE(wfMain::Main({QStringLiteral("corvalt"), QStringLiteral("7")}));
        sicktest::SetupSickLeave();
        GCf_DenUnit = Value(QStringLiteral("SC Test SRL"));
        GCf_AccLimLM = 0;
        GCf_AccLimVIP = 0;
        AccesVIP = false;
        AccesLM = false;
        GCf_Vacant = Value(int32_t(9000));
        GCf_InRon = 1;
        employees([](const QString& sql) { exec(sql); });
    }
    void TearDown() override {
        delete window.data();
        if (wfForm* w = modApp::WindowInstance(QStringLiteral("frmC_FB"))) delete w;
        QApplication::processEvents();
        session.end();
        host.install();
        GCf_Vacant = Value();
        AccesVIP = false;
        SickTest::TearDown();
    }
    Writable* open(bool write = true) {
        delete window.data();
        window = new Writable();
        window->write = write;
        EXPECT_TRUE(window->Init());
        // The statement builders read the open window by name.
        modApp::RegisterInstance(QStringLiteral("frmC_FB"), window);
        window->show();
        QApplication::setActiveWindow(window);
        QApplication::processEvents();
        return window;
    }
    template <class T = QWidget>
    T* ctl(const QString& n) const {
        return window->findChild<T*>(n);
    }
    fernholt::DBTextBox* box(const QString& n) const { return ctl<fernholt::DBTextBox>(n); }
    QString text(const QString& n) const { return WindowControls(window.data()).Text(n); }
    int16_t checked(const QString& n) const { return ctl<fernholt::DBCheckBox>(n)->Value(); }
    fernholt::DBComboBox* tip() const { return ctl<fernholt::DBComboBox>(QStringLiteral("DBcb_TipBoala")); }
    void load(const QString& typed) {
        auto* m = box(QStringLiteral("DBtx_Marca"));
        QApplication::setActiveWindow(window);
        m->setFocus();
        QApplication::processEvents();
        m->setText(QString());
        auto* edit = m->findChild<QLineEdit*>(QStringLiteral("txtValueS"));
        QTest::keyClicks(edit, typed);
        QTest::keyClick(edit, Qt::Key_Return);
        QApplication::processEvents();
    }
    // Enter in the number box as it stands.
    void validate() {
        auto* edit = box(QStringLiteral("DBtx_Marca"))->findChild<QLineEdit*>(QStringLiteral("txtValueS"));
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Return);
        QApplication::processEvents();
    }
    void press(Qt::Key key) {
        QWidget* f = QApplication::focusWidget();
        QTest::keyClick(f && window->isAncestorOf(f) ? f : window.data(), key);
        QApplication::processEvents();
    }
    void focusGrid() {
        ctl<lattora::DBGrid>(QStringLiteral("DBgr_FB"))->setFocus();
        QApplication::processEvents();
    }
    bool offers(const char* action) const {
        return window->Actions()->Contains(QLatin1String(action)) &&
               window->Actions()->Item(QLatin1String(action))->Visible();
    }
    QString caption(const char* action) const {
        return window->Actions()->Item(QLatin1String(action))->Caption();
    }
    std::string hostBoxesText() const {
        QStringList t;
        for (const auto& b : host.boxes) t << b.text;
        return t.join(QStringLiteral(" // ")).toStdString();
    }
    static QString lastStatus() { return wfZorvexInterface::GetTextLCD(); }
    bool boxed(const QString& part) const { return boxes.texts.join(QLatin1Char('\n')).contains(part); }
    static QString where(int marca) {
        return QStringLiteral(" WHERE Cod_Unit=1 AND Anul=%1 AND Luna=%2 AND Marca=%3").arg(kYear).arg(kMonth).arg(marca);
    }
    // Two certificates of employee 1: an ordinary one and a child-care one.
    void certificates() {
        store(kMarcaPopescu, {{"CodBoala", "0"}, {"CodIAS", "'01'"}, {"D_InFB", "'2024-05-06'"},
                              {"D_SfFB", "'2024-05-10'"}, {"zBCal", "5"}, {"zBu", "3"}, {"zBa", "2"},
                              {"LBu", "300.45"}, {"LBa", "200"}, {"LBu_diferente", "10"}, {"BazaZil", "133.3333"},
                              {"PrClcFB", "75"}, {"BzZClc", "100"}, {"Se_CCM", "'CCMAM'"}, {"Nr_CCM", "'123'"},
                              {"RecalculProcFB", "1"}, {"LocPrescriere", "3"}});
        store(kMarcaPopescu, {{"CodBoala", "1"}, {"CodIAS", "' '"}, {"D_InFB", "'2024-05-13'"},
                              {"D_SfFB", "'2024-05-17'"}, {"zBCal", "5"}, {"zBa", "5"}, {"LBa", "400"},
                              {"zBLNp", "1"}});
    }
    QPointer<Writable> window;
    codes::testing::ProgramBoxes boxes;
    HostSession session;
    corvalt::host::ZorvexHost* zhost = nullptr;
};

TEST_F(SickWindowTest, NumberLoadsTheEmployeeAndItsTotals) {
    certificates();
    exec(QStringLiteral("DELETE FROM pBazeCAS") + where(kMarcaPopescu));
    open();
    EXPECT_EQ(window->MyActions(), -1);
    EXPECT_EQ(ctl<QLabel>(QStringLiteral("lb_LunAn"))->text(), QStringLiteral(" 05.2024  "));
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
    for (const auto& [i, v] : days) EXPECT_EQ(text(WindowControls::ElementName(QStringLiteral("DBtx_zBT"), i)), QLatin1String(v)) << i;
    // New lei: the amounts keep their cents.
    EXPECT_EQ(text(QStringLiteral("DBtx_LBT(0)")), QStringLiteral("300.45"));
    EXPECT_EQ(text(QStringLiteral("DBtx_LBT(3)")), QStringLiteral("400.00"));
    EXPECT_EQ(text(QStringLiteral("DBtx_LBT(4)")), QStringLiteral("10.00"));
    EXPECT_TRUE(offers("actAddFB"));
    EXPECT_TRUE(offers("actFBant"));
    // The same number again only moves to the grid.
    const int before = int(host.exec.size());
    validate();
    EXPECT_EQ(int(host.exec.size()), before);

    // A changed number empties the employee and the grid.
    box(QStringLiteral("DBtx_Marca"))->setText(QStringLiteral("2"));
    EXPECT_EQ(window->MyActions(), -1);
    EXPECT_EQ(text(QStringLiteral("DBtx_Nume")), QString());
    EXPECT_EQ(text(QStringLiteral("DBtx_zBT(0)")), QStringLiteral("0"));
    EXPECT_FALSE(offers("actFBant"));

    // Above the vacancy threshold the employee is shown, without adding.
    load(QStringLiteral("9001"));
    EXPECT_EQ(window->MyActions(), 0);
    EXPECT_FALSE(offers("actAddFB"));

    load(QStringLiteral("777"));
    EXPECT_TRUE(boxed(QStringLiteral("Marca : 777 nu este in date personale ...")));
    EXPECT_EQ(text(QStringLiteral("DBtx_Marca")), QString());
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
    open();
    for (const Case& c : cases) {
        GCf_AccLimVIP = c.limVip;
        AccesVIP = c.accesVip != 0;
        GCf_AccLimLM = c.limLm;
        AccesLM = c.accesLm != 0;
        boxes.texts.clear();
        box(QStringLiteral("DBtx_Marca"))->setText(QString());
        load(QString::number(c.marca));
        if (c.box) {
            EXPECT_TRUE(boxed(QLatin1String(c.box))) << c.marca << boxes.texts.join('/').toStdString();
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
        QTest::keyClicks(edit, QLatin1String(c.typed));
        QApplication::processEvents();
        ASSERT_TRUE(window->NameList()->isVisible()) << c.typed;
        auto rs = window->NameList()->DBDataSource();
        std::vector<int> got;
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
    QTest::keyClicks(edit, QStringLiteral("D'A"));
    QApplication::processEvents();
    ASSERT_TRUE(window->NameList()->isVisible());
    window->NameList()->setFocus();
    press(Qt::Key_Return);
    EXPECT_EQ(text(QStringLiteral("DBtx_Marca")), QStringLiteral("12"));
    EXPECT_EQ(window->MyActions(), 0);
    EXPECT_FALSE(window->NameList()->isVisible());
}

// The lookup dialog, driven from inside its loop once it is modal, while the watch lives.
[[nodiscard]] std::unique_ptr<wt::WindowWatch> driveLookUp(const std::function<void(frmLookUp*)>& drive) {
    return std::make_unique<wt::WindowWatch>([] { return wt::activeModal<frmLookUp>(); },
                                             [drive](QWidget* l) { drive(static_cast<frmLookUp*>(l)); });
}

TEST_F(SickWindowTest, EnterInTheEmptyNameBoxOpensTheLookupOfTheMonth) {
    // Employee 1 also has a row of the next month: the lookup lists the working month.
    exec(QStringLiteral("INSERT INTO pCorvalt (Cod_Unit,Anul,Luna,Marca,Nume_Pren,Cod_LocM) VALUES (1,2024,6,1,'POPESCU ION',1)"));
    open();
    QList<int> listed;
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
        GCf_CuDetFB = int16_t(c.level);
        open();
        load(QStringLiteral("1"));
        press(Qt::Key_F8);
        ASSERT_EQ(window->MyActions(), 1) << c.level;
        auto* panel = ctl<QWidget>(QStringLiteral("fr_Boli"));
        ASSERT_TRUE(panel->isVisible());
        EXPECT_FALSE(ctl<QWidget>(QStringLiteral("fr_BoliT"))->isVisible());
        // The chain of the focus, each widget named by the panel's control that holds it.
        QStringList seen;
        QWidget* first = ctl<QWidget>(c.order.front());
        int steps = 0;
        for (QWidget* w = first; w && steps < 2000; w = w->nextInFocusChain(), ++steps) {
            QString owner;
            for (QWidget* p = w; p && p != panel; p = p->parentWidget())
                if (c.order.contains(p->objectName())) owner = p->objectName();
            if (owner.isEmpty() || (!seen.isEmpty() && seen.last() == owner)) continue;
            if (seen.contains(owner)) break;
            seen << owner;
        }
        EXPECT_EQ(seen.join(QLatin1Char(',')).toStdString(), c.order.join(QLatin1Char(',')).toStdString()) << c.level;
        for (const QString& n : c.order) EXPECT_TRUE(ctl<QWidget>(n)->isVisible()) << c.level << n.toStdString();
        for (const QString& n : c.hidden) EXPECT_FALSE(ctl<QWidget>(n)->isVisible()) << c.level << n.toStdString();
        window->grab().save(QDir::temp().filePath(QStringLiteral("sick_window_level%1.png").arg(c.level)));
    }
}

TEST_F(SickWindowTest, OtherDetailLevelIsNotImplemented) {
    GCf_CuDetFB = 2;
    open();
    EXPECT_TRUE(boxed(QStringLiteral("Eroare configurare foi de boala.")));
    EXPECT_TRUE(tip()->ListItems().startsWith(QStringLiteral("0-01.Obisnuita;")));
}

TEST_F(SickWindowTest, NewCertificateStartsByLevel) {
    open();
    load(QStringLiteral("1"));
    press(Qt::Key_F8);
    ASSERT_EQ(window->MyActions(), 1);
    EXPECT_TRUE(tip()->hasFocus() || tip()->isAncestorOf(QApplication::focusWidget()));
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
    open();
    load(QStringLiteral("1"));
    press(Qt::Key_F8);
    ASSERT_EQ(window->MyActions(), 1);
    EXPECT_EQ(tip()->ID().toInt32(), 0);
    EXPECT_TRUE(box(QStringLiteral("DBtx_zB(3)"))->isVisible());
}

TEST_F(SickWindowTest, TypeChangesAtTheDetailedLevel) {
    GCf_Ordin1166Din2022 = 1;
    open();
    load(QStringLiteral("1"));
    press(Qt::Key_F8);
    ASSERT_EQ(window->MyActions(), 1);
    auto set = [this](int t) {
        tip()->setID(Value(int32_t(t)));
        QApplication::processEvents();
    };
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
        ctl<fernholt::DBCheckBox>(QStringLiteral("DBck_Aviz"))->setValue(1);
        boxes.texts.clear();
        ctl<fernholt::DBCheckBox>(QStringLiteral("DBck_Aviz"))->setValue(0);
        QApplication::processEvents();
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
    box(QStringLiteral("DBtx_zBA"))->setText(QStringLiteral("3"));
    tip()->setID(Value(int32_t(6)));  // row 6: the employer alone
    QApplication::processEvents();
    EXPECT_EQ(text(QStringLiteral("DBtx_zBA")), QStringLiteral("0"));
    EXPECT_FALSE(box(QStringLiteral("DBtx_zBA"))->isEnabled());
    EXPECT_FALSE(box(QStringLiteral("DBtx_zB(3)"))->isVisible());
    tip()->setID(Value(int32_t(0)));
    QApplication::processEvents();
    EXPECT_TRUE(box(QStringLiteral("DBtx_zBA"))->isEnabled());
    EXPECT_TRUE(box(QStringLiteral("DBtx_zB(3)"))->isVisible());
}

TEST_F(SickWindowTest, OpeningAStoredCertificate) {
    certificates();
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
    EXPECT_EQ(text(QStringLiteral("DBtx_zB(7)")), QStringLiteral("5"));
    EXPECT_EQ(text(QStringLiteral("DBtx_LB(2)")), QStringLiteral("500.45"));
    EXPECT_EQ(text(QStringLiteral("DBtx_LB(5)")), QStringLiteral("10.00"));
    // New lei after January 2011: two decimals; 75 % of 133.3333 is 99.9999750 -> 100.00.
    EXPECT_EQ(text(QStringLiteral("txFm_BazaZil")), QStringLiteral("133.33"));
    EXPECT_EQ(text(QStringLiteral("txFm_SumaZilClc")), QStringLiteral("100.00"));
    EXPECT_FALSE(box(QStringLiteral("DBtx_PrClcFB"))->isEnabled());  // follows the type
    EXPECT_TRUE(ctl<zenthor::TextDate>(QStringLiteral("TxDt_FB(0)"))->isEnabled());
    EXPECT_EQ(ctl<fernholt::DBComboBox>(QStringLiteral("DBcb_LocPrescriere"))->ID().toInt32(), 3);
    EXPECT_EQ(caption("actZile"), QStringLiteral("CalcZile"));
    boxes.yes = {true};
    press(Qt::Key_F10);
    ASSERT_EQ(window->MyActions(), 0);

    // Without a stored code the type's own; a code "12" certificate keeps its contagion code.
    focusGrid();
    window->RcsFB()->MoveFirst();
    window->RcsFB()->MoveNext();
    press(Qt::Key_F6);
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
        GCf_A_s = 2011;
        GCf_L_s = int16_t(month);
        exec(QStringLiteral("INSERT INTO pCorvalt (Cod_Unit,Anul,Luna,Marca,Nume_Pren,Cod_LocM) VALUES (1,2011,%1,1,'X',1)").arg(month));
        for (const char* t : {"pLocMunca", "pFunctii"}) {
            const QString c = QLatin1String(t) == QLatin1String("pLocMunca") ? QStringLiteral("LocM") : QStringLiteral("Func");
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
    enterArchive();
    open();
    EXPECT_EQ(ctl<QLabel>(QStringLiteral("lb_LunAn"))->text(), QStringLiteral(" 04.2024 (A) "));
    load(QStringLiteral("1"));
    ASSERT_EQ(window->MyActions(), 0);
    EXPECT_FALSE(window->Actions()->Item(QStringLiteral("actAddFB"))->Enabled());
    EXPECT_FALSE(window->Actions()->Item(QStringLiteral("actDelFB"))->Enabled());
    EXPECT_FALSE(window->Actions()->Item(QStringLiteral("actFBant"))->Enabled());
    EXPECT_EQ(caption("actModFB"), QStringLiteral("Vizualizare"));
    focusGrid();
    window->RcsFB()->MoveFirst();
    press(Qt::Key_F6);
    EXPECT_TRUE(ctl<QWidget>(QStringLiteral("fr_Boli"))->isVisible());
    EXPECT_EQ(lastStatus(), QStringLiteral("Vizualizare"));
    EXPECT_FALSE(window->Actions()->Item(QStringLiteral("actConfirm"))->Enabled());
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
    EXPECT_FALSE(offers("actAddFB"));
    EXPECT_FALSE(offers("actDelFB"));
    EXPECT_EQ(caption("actModFB"), QStringLiteral("Vizualizare"));
}

TEST_F(SickWindowTest, DeleteAsksTwiceAndStoresTheTotalsOfTheRest) {
    certificates();
    exec(QStringLiteral("UPDATE pCorvalt SET ZB_iCop=9, LB_iCop=900") + where(kMarcaPopescu));
    open();
    load(QStringLiteral("1"));
    focusGrid();
    window->RcsFB()->MoveLast();  // the child-care certificate
    boxes.yes = {false};
    press(Qt::Key_F5);
    EXPECT_EQ(lastStatus(), QStringLiteral("Stergere"));
    EXPECT_TRUE(boxed(QStringLiteral("Stergeti foaia de boala selectata ?")));
    EXPECT_TRUE(boxed(QStringLiteral(", cod indemnizatie  zile: calendaristice=5 / lucratoare neplatite=1")))
        << boxes.texts.join('/').toStdString();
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
    EXPECT_EQ(v("zB_ICop"), 4);
    EXPECT_DOUBLE_EQ(v("LB_ICop"), 500);
    EXPECT_DOUBLE_EQ(v("LB_Uni"), 310.45);
    EXPECT_EQ(text(QStringLiteral("DBtx_zBT(0)")), QStringLiteral("5"));

    // The last one: F5 and F6 go.
    focusGrid();
    window->RcsFB()->MoveFirst();
    boxes.yes = {true, true};
    press(Qt::Key_F5);
    EXPECT_EQ(count(QStringLiteral("pFoiBoala") + where(kMarcaPopescu)), 0);
    EXPECT_FALSE(offers("actDelFB"));
    EXPECT_FALSE(offers("actModFB"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT zB_Cal FROM pCorvalt") + where(kMarcaPopescu)).toInt32(), 0);
}

TEST_F(SickWindowTest, FailingTotalsKeepTheCertificate) {
    certificates();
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
    EXPECT_EQ(count(QStringLiteral("pFoiBoala") + where(kMarcaPopescu)), 2);
    int rows = 0;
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
    EXPECT_FALSE(boxed(QStringLiteral("Eroare la stergerea foii de boala")));
    EXPECT_EQ(count(QStringLiteral("pFoiBoala") + where(kMarcaPopescu)), 2);
}

TEST_F(SickWindowTest, DailyModeOneCreatesTheTimesheetRowOnce) {
    GCf_CuPontZi = 1;
    exec(QStringLiteral("DELETE FROM pPontZi") + where(kMarcaPopescu));
    open();
    for (int i = 0; i < 2; ++i) {
        box(QStringLiteral("DBtx_Marca"))->setText(QString());
        load(QStringLiteral("1"));
        ASSERT_EQ(window->MyActions(), 0);
        EXPECT_EQ(count(QStringLiteral("pPontZi") + where(kMarcaPopescu)), 1);
    }
    GCf_CuPontZi = 0;
}

TEST_F(SickWindowTest, PaySheetOpensWithItsEmployee) {
    open();
    EXPECT_TRUE(window->InitFrmFM(0));
    EXPECT_EQ(window->MyActions(), -1);
    EXPECT_EQ(text(QStringLiteral("DBtx_Marca")), QString());
    EXPECT_TRUE(window->InitFrmFM(kMarcaIonescu));
    EXPECT_EQ(window->MyActions(), 0);
    EXPECT_EQ(text(QStringLiteral("DBtx_Nume")), QStringLiteral("IONESCU MARIA"));
}

// A new certificate of employee 1, Monday 6 to Friday 10 May 2024, ready for F6.
class SickPaidDaysTest : public SickWindowTest {
protected:
    void SetUp() override {
        SickWindowTest::SetUp();
        workingCalendar();
        GCf_Oug91din2025 = 1;
        GCf_TaiePrimaZiToateCM = Value(int32_t(0));
        GCf_TaiePrimaZiLucratoare = Value(int32_t(0));
        open();
        load(QStringLiteral("1"));
        press(Qt::Key_F8);
        date("TxDt_FB(0)", "2024-05-06");
        date("TxDt_FB(1)", "2024-05-10");
        date("TxDt_Acordarii", "2024-05-06");
        box(QStringLiteral("DBtx_CMser(0)"))->setText(QStringLiteral("CCMAM"));
        box(QStringLiteral("DBtx_CMnr(0)"))->setText(QStringLiteral("1"));
    }
    void TearDown() override {
        GCf_Oug91din2025 = 0;
        SickWindowTest::TearDown();
    }
    void date(const char* n, const char* ymd) {
        ctl<zenthor::TextDate>(QLatin1String(n))->setCDateYMD(QLatin1String(ymd));
    }
    void f6() {
        host.exec.clear();
        host.boxes.clear();
        window->CalcZilePlatite();
        QApplication::processEvents();
    }
    QString trace() const { return host.exec.join(QLatin1Char('\n')); }
};

TEST_F(SickPaidDaysTest, DateChecksStopBeforeAnyDay) {
    struct Case {
        const char* grant;
        const char* from;
        const char* to;
        int contin;
        const char* initialGrant;
        const char* box;
    } cases[] = {
        {"", "2024-05-06", "2024-05-10", 0, "", "Atentie: Completati data acordarii!"},
        {"2024-05-06", "2024-05-06", "2024-05-10", 1, "", "Atentie: Completati data acordarii CM initial!"},
        {"2024-05-06", "", "2024-05-10", 0, "", "Atentie: Completati data de inceput!"},
        {"2024-05-06", "2024-04-30", "2024-05-10", 0, "", "Atentie: Data de inceput in trecut.\rNu se poate plati CM!"},
        {"2024-05-06", "2024-06-03", "2024-06-04", 0, "", "Atentie: Data de inceput in viitor.\rNu se poate plati CM!"},
        {"2024-05-06", "2024-05-06", "", 0, "", "Atentie: Completati data de sfarsit"},
        {"2024-05-06", "2024-05-06", "2024-04-30", 0, "", "Atentie: Data de sfarsit in trecut.\rNu se poate plati CM!"},
        {"2024-05-06", "2024-05-06", "2024-06-03", 0, "", "Atentie: Data de sfarsit in viitor!\rNu se poate plati CM!"},
        {"2024-05-06", "2024-05-10", "2024-05-06", 0, "",
         "Atentie: Data de inceput mai mare decat data de sfarsit!\rNu se poate plati CM!"},
    };
    for (const Case& c : cases) {
        box(QStringLiteral("DBtx_zBU"))->setText(QStringLiteral("7"));
        date("TxDt_Acordarii", c.grant);
        date("TxDt_FB(0)", c.from);
        date("TxDt_FB(1)", c.to);
        ctl<fernholt::DBCheckBox>(QStringLiteral("DBck_InContin"))->setValue(int16_t(c.contin));
        date("TxDt_CMI(1)", c.initialGrant);
        f6();
        ASSERT_EQ(host.boxes.size(), 1u) << c.box;
        EXPECT_EQ(host.boxes[0].text, QLatin1String(c.box));
        EXPECT_EQ(host.boxes[0].flags, 16);
        EXPECT_EQ(text(QStringLiteral("DBtx_zBU")), QStringLiteral("7")) << c.box;
    }
}

TEST_F(SickPaidDaysTest, FunctionByGrantDateCodeAndException) {
    const QString dated = QStringLiteral(
        "select dbo.GetNrZileFBPlatite_202602( 0,1,2024,5,'2024-05-06','2024-05-10',0,'','','CCMAM','1',1 '01', 0, 0) as Zile ");
    const QString old = QStringLiteral(
        "select dbo.GetNrZileFBPlatite( 0,1,2024,5,'2024-05-06','2024-05-10',0,'','','CCMAM','1',1 '01') as Zile ");
    struct Case {
        const char* grant;
        int type, aviz, programme, oug;
        bool datedFn, exceptionCalled;
        const char* zBU;
        const char* zBA;
        const char* unpaid;
    } cases[] = {
        {"2026-01-31", 0, 0, 0, 1, false, false, "5", "0", "0"},
        {"2026-02-01", 0, 0, 0, 1, true, false, "4", "0", "1"},
        {"2027-12-31", 0, 0, 0, 1, true, true, "4", "0", "1"},
        {"2028-01-01", 0, 0, 0, 1, false, true, "5", "0", "0"},
        {"2026-05-31", 0, 0, 0, 1, true, false, "4", "0", "1"},
        {"2026-06-01", 0, 0, 0, 1, true, true, "4", "0", "1"},
        {"2026-06-01", 0, 0, 1, 1, false, true, "5", "0", "0"},  // a national programme is exempt
        {"2026-03-02", 0, 0, 0, 0, false, false, "5", "0", "0"},  // the rule's object is missing
        {"2026-03-02", 20, 0, 0, 1, false, false, "5", "0", "0"}, // code 51
        {"2026-03-02", 6, 1, 0, 1, false, false, "5", "0", "0"},  // code 03 with the notice
        {"2026-03-02", 6, 0, 0, 1, true, false, "4", "0", "1"},   // code 03 without it
    };
    for (const Case& c : cases) {
        tip()->setID(Value(int32_t(c.type)));
        QApplication::processEvents();
        ctl<fernholt::DBCheckBox>(QStringLiteral("DBck_Aviz"))->setValue(int16_t(c.aviz));
        ctl<fernholt::DBCheckBox>(QStringLiteral("DBck_ProgramNational"))->setValue(int16_t(c.programme));
        GCf_Oug91din2025 = int16_t(c.oug);
        date("TxDt_Acordarii", c.grant);
        f6();
        EXPECT_TRUE(host.boxes.empty()) << c.grant << " " << hostBoxesText();
        const QString code = text(QStringLiteral("DBtx_CodIAS"));
        QString expected = c.datedFn ? dated : old;
        expected.replace(QStringLiteral("'01'"), QLatin1Char('\'') + code + QLatin1Char('\''));
        EXPECT_TRUE(trace().contains(expected)) << c.grant << " type " << c.type << "\n" << trace().toStdString();
        EXPECT_EQ(trace().contains(QStringLiteral("select dbo.ExceptieOUG91Din2025(")), c.exceptionCalled) << c.grant;
        EXPECT_EQ(text(QStringLiteral("DBtx_zBU")), QLatin1String(c.zBU)) << c.grant << " type " << c.type;
        EXPECT_EQ(text(QStringLiteral("DBtx_zBA")), QLatin1String(c.zBA)) << c.grant << " type " << c.type;
        EXPECT_EQ(text(QStringLiteral("DBtx_zB(1)")), QLatin1String(c.unpaid)) << c.grant << " type " << c.type;
        EXPECT_EQ(text(QStringLiteral("DBtx_zB(9)")), QLatin1String(c.unpaid)) << c.grant;
        EXPECT_EQ(text(QStringLiteral("DBtx_zB(10)")), QStringLiteral("0")) << c.grant;
    }
}

TEST_F(SickPaidDaysTest, UnpaidFirstDayByCalendarAndContinuation) {
    date("TxDt_Acordarii", "2026-03-02");
    struct Case {
        const char* from;
        const char* to;
        int lucratoare, contin, toate;
        const char* initialGrant;
        const char* zBU;
        const char* zBA;
        const char* unpaid;
        const char* unit;
        const char* asig;
    } cases[] = {
        {"2024-05-06", "2024-05-10", 0, 0, 0, "", "4", "0", "1", "1", "0"},  // W = 5, Monday
        {"2024-05-06", "2024-05-13", 0, 0, 0, "", "5", "0", "1", "0", "1"},  // W = 6: the fund's part
        {"2024-05-04", "2024-05-10", 0, 0, 0, "", "5", "0", "0", "0", "0"},  // a Saturday is no working day
        {"2024-05-04", "2024-05-10", 1, 0, 0, "", "4", "0", "1", "1", "0"},  // unless every first day is cut
        // Continuations in May 2026 (18 May a Monday), granted when they start.
        {"2026-05-18", "2026-05-22", 0, 1, 1, "2026-05-18", "4", "0", "1", "1", "0"},
        {"2026-05-19", "2026-05-22", 0, 1, 1, "2026-05-19", "4", "0", "0", "0", "0"},  // W = 4, all paid
        {"2026-05-18", "2026-05-22", 0, 1, 0, "2026-05-18", "5", "0", "0", "0", "0"},
    };
    calendar(2026, 5);
    for (const Case& c : cases) {
        GCf_A_s = int16_t(QString::fromLatin1(c.from).left(4).toInt());
        date("TxDt_FB(0)", c.from);
        date("TxDt_FB(1)", c.to);
        GCf_TaiePrimaZiLucratoare = Value(int32_t(c.lucratoare));
        GCf_TaiePrimaZiToateCM = Value(int32_t(c.toate));
        ctl<fernholt::DBCheckBox>(QStringLiteral("DBck_InContin"))->setValue(int16_t(c.contin));
        if (c.contin) {
            box(QStringLiteral("DBtx_CMser(1)"))->setText(QStringLiteral("CCMAM"));
            box(QStringLiteral("DBtx_CMnr(1)"))->setText(QStringLiteral("0"));
        }
        date("TxDt_CMI(1)", c.initialGrant);
        // The continuation's own grant date stands in for the dated function's start date.
        date("TxDt_Acordarii", c.contin ? c.initialGrant : "2026-03-02");
        f6();
        const std::string what = std::string(c.from) + " " + c.to + " contin " + std::to_string(c.contin);
        EXPECT_TRUE(host.boxes.empty()) << what << " " << hostBoxesText();
        EXPECT_EQ(text(QStringLiteral("DBtx_zBU")), QLatin1String(c.zBU)) << what;
        EXPECT_EQ(text(QStringLiteral("DBtx_zBA")), QLatin1String(c.zBA)) << what;
        EXPECT_EQ(text(QStringLiteral("DBtx_zB(1)")), QLatin1String(c.unpaid)) << what;
        EXPECT_EQ(text(QStringLiteral("DBtx_zB(9)")), QLatin1String(c.unit)) << what;
        EXPECT_EQ(text(QStringLiteral("DBtx_zB(10)")), QLatin1String(c.asig)) << what;
    }
    GCf_A_s = kYear;
}

TEST_F(SickWindowTest, PreviousCertificatesOfAnEmployeeWithoutAny) {
    certificates();  // employee 1's; employee 2 has none
    open();
    load(QStringLiteral("2"));
    press(Qt::Key_F3);
    EXPECT_TRUE(QTest::qWaitFor(
        [this] {
            return boxed(QStringLiteral("Nu exista inregistrari in luna anterioara pt. marca : 2 ..."));
        },
        wt::kWaitMs))
        << boxes.texts.join('/').toStdString();
    EXPECT_EQ(window->MyActions(), 0);
    press(Qt::Key_F8);
    ASSERT_EQ(window->MyActions(), 1);
}

using SickOpenerTest = SickWindowTest;

TEST_F(SickOpenerTest, DispatcherOpensTheWindowWithTheFocusOnTheNumber) {
    modApp::RunAction(Value(int32_t(7)), QStringLiteral("idFoiBoala"), QStringLiteral("path"), 6, 0);
    QApplication::processEvents();
    QPointer<frmC_FB> w = qobject_cast<frmC_FB*>(modApp::WindowInstance(QStringLiteral("frmC_FB")));
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" Foi de boala - SC Test SRL"));
    auto* marca = w->findChild<QWidget*>(QStringLiteral("DBtx_Marca"));
    ASSERT_TRUE(marca);
    EXPECT_TRUE(QTest::qWaitFor(
        [marca] {
            QWidget* f = QApplication::focusWidget();
            return f && (f == marca || marca->isAncestorOf(f));
        },
        wt::kWaitMs));
    EXPECT_EQ(w->aId(), QStringLiteral("idFoiBoala"));
}

}  // namespace

// ---- editing and saving a certificate ----

// A new certificate of employee 1 in the panel, Monday 6 to Friday 10 May 2024.
class SickEditTest : public SickWindowTest {
protected:
    void SetUp() override {
        SickWindowTest::SetUp();
        workingCalendar();
        GCf_ZiNorm = 23;
        GCf_ZileLuna = 31;
    }
    void TearDown() override {
        GCf_CuPontZi = 0;
        SickWindowTest::TearDown();
    }
    void start() {
        open();
        load(QStringLiteral("1"));
        press(Qt::Key_F8);
        ASSERT_EQ(window->MyActions(), 1);
        date("TxDt_FB(0)", "2024-05-06");
        date("TxDt_FB(1)", "2024-05-10");
        date("TxDt_Acordarii", "2024-05-06");
        const std::pair<const char*, const char*> texts[] = {{"DBtx_CMser(0)", "CCMAM"}, {"DBtx_CMnr(0)", "12'34"},
                                                             {"DBtx_CodDiag", "J06"},    {"DBtx_zBCal", "5"},
                                                             {"DBtx_zBCalTotale", "5"},  {"DBtx_zBU", "3"},
                                                             {"DBtx_zBA", "2"}};
        for (const auto& [n, t] : texts) box(QLatin1String(n))->setText(QLatin1String(t));
        host.clear();
    }
    void date(const char* n, const char* ymd) {
        ctl<zenthor::TextDate>(QLatin1String(n))->setCDateYMD(QLatin1String(ymd));
    }
    // Types into a box as the clerk does and leaves it with Enter.
    void type(const char* n, const QString& t) {
        auto* edit = box(QLatin1String(n))->findChild<QLineEdit*>(QStringLiteral("txtValueS"));
        ASSERT_TRUE(edit) << n;
        edit->setFocus();
        QApplication::processEvents();
        edit->selectAll();
        QTest::keyClicks(edit, t);
        QTest::keyClick(edit, Qt::Key_Return);
        QApplication::processEvents();
    }
    // Enters a date box and leaves it with Enter.
    void leaveDate(const char* n) {
        auto* d = ctl<zenthor::TextDate>(QLatin1String(n));
        QWidget* first = d->findChildren<QLineEdit*>().value(0);
        ASSERT_TRUE(first) << n;
        first->setFocus();
        QApplication::processEvents();
        for (int i = 0; i < 3 && d->isAncestorOf(QApplication::focusWidget()); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QApplication::processEvents();
        }
    }
    std::vector<std::pair<QString, int>> shown() const {
        std::vector<std::pair<QString, int>> out;
        for (const auto& b : host.boxes) out.emplace_back(b.text, b.flags);
        return out;
    }
    static QString stored(const QString& column, int marca = kMarcaPopescu) {
        return scalar(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM pCorvalt") + where(marca)).toText();
    }
};

TEST_F(SickEditTest, PaidDaysFollowTheWorkingDaysInDailyModeTwo) {
    GCf_CuPontZi = 2;
    start();
    // W = 5, both pay.
    type("DBtx_zBA", QStringLiteral("0"));
    host.clear();
    type("DBtx_zBU", QStringLiteral("2"));
    EXPECT_EQ(text(QStringLiteral("DBtx_zBA")), QStringLiteral("3"));
    EXPECT_TRUE(host.boxes.empty()) << hostBoxesText();
    EXPECT_EQ(text(QStringLiteral("DBtx_zB(7)")), QStringLiteral("5"));
    type("DBtx_zBU", QStringLiteral("7"));
    EXPECT_EQ(text(QStringLiteral("DBtx_zBU")), QStringLiteral("5"));
    EXPECT_EQ(text(QStringLiteral("DBtx_zBA")), QStringLiteral("0"));
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_TRUE(host.boxes[0].text.endsWith(QStringLiteral("de asigurari = 0."))) << hostBoxesText();
    host.clear();
    type("DBtx_zBU", QStringLiteral("2"));
    host.clear();
    type("DBtx_zBA", QStringLiteral("4"));
    EXPECT_EQ(text(QStringLiteral("DBtx_zBU")), QStringLiteral("1"));
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_TRUE(host.boxes[0].text.endsWith(QStringLiteral("Zile platite de unitate au fost diminuate.")));
    EXPECT_EQ(host.boxes[0].flags, 64);
    EXPECT_EQ(lastStatus(), QStringLiteral("inegalitati respectate..."));
}

TEST_F(SickEditTest, DayFieldsOutsideDailyModeTwo) {
    start();
    // Nothing is reduced; only the status line tells.
    type("DBtx_zBCal", QStringLiteral("8"));
    type("DBtx_zBU", QStringLiteral("10"));
    EXPECT_EQ(text(QStringLiteral("DBtx_zBU")), QStringLiteral("10"));
    EXPECT_TRUE(host.boxes.empty()) << hostBoxesText();
    EXPECT_EQ(lastStatus(), QStringLiteral("ATENTIE - incorectitudine in date, inegalitati nerespectate..."));
    EXPECT_EQ(text(QStringLiteral("DBtx_zB(7)")), QStringLiteral("12"));
    // A leading zero goes; "." and "-" cannot be typed.
    type("DBtx_zBCal", QStringLiteral("007"));
    EXPECT_EQ(text(QStringLiteral("DBtx_zBCal")), QStringLiteral("7"));
    type("DBtx_zB(9)", QStringLiteral("-1.5"));
    EXPECT_EQ(text(QStringLiteral("DBtx_zB(9)")), QStringLiteral("15"));
    EXPECT_EQ(text(QStringLiteral("DBtx_zB(1)")), QStringLiteral("15"));
    type("DBtx_zB(9)", QStringLiteral("0"));

    // A check box with the focus takes the highlight colour, and loses it with the focus.
    auto* neplatita = ctl<fernholt::DBCheckBox>(QStringLiteral("DBck_Neplatita"));
    neplatita->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(neplatita->palette().color(QPalette::Window), window->palette().color(QPalette::Highlight));
    box(QStringLiteral("DBtx_zBU"))->findChild<QLineEdit*>(QStringLiteral("txtValueS"))->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(neplatita->palette().color(QPalette::Window), window->palette().color(QPalette::Window));

    // Not paid: the paid days and the amounts go, their shown sum stays until the next day edit.
    type("DBtx_zBU", QStringLiteral("3"));
    ctl<fernholt::DBCheckBox>(QStringLiteral("DBck_Neplatita"))->setValue(1);
    QApplication::processEvents();
    EXPECT_EQ(text(QStringLiteral("DBtx_zBU")), QStringLiteral("0"));
    EXPECT_EQ(text(QStringLiteral("DBtx_zBA")), QStringLiteral("0"));
    EXPECT_EQ(text(QStringLiteral("DBtx_zB(7)")), QStringLiteral("5"));
    EXPECT_EQ(text(QStringLiteral("DBtx_LB(2)")), QStringLiteral("0.00"));

    // A certificate of the previous month: a paid count left other than 0 clears the days and amounts.
    date("TxDt_FB(0)", "2024-04-10");
    date("TxDt_FB(1)", "2024-04-12");
    box(QStringLiteral("DBtx_zBA"))->setText(QStringLiteral("2"));
    box(QStringLiteral("DBtx_LB(1)"))->setText(QStringLiteral("50.00"));
    type("DBtx_zBU", QStringLiteral("0"));
    EXPECT_EQ(text(QStringLiteral("DBtx_zBA")), QStringLiteral("2"));
    type("DBtx_zBU", QStringLiteral("3"));
    for (const char* n : {"DBtx_zBU", "DBtx_zBA", "DBtx_zB(7)"}) EXPECT_EQ(text(QLatin1String(n)), QStringLiteral("0")) << n;
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(text(WindowControls::ElementName(QStringLiteral("DBtx_LB"), i)), QStringLiteral("0.00")) << i;
}

TEST_F(SickEditTest, LeavingTheDates) {
    start();
    // A blank grant date takes the first day; a typed one stays.
    date("TxDt_Acordarii", "0000-00-00");
    date("TxDt_FB(0)", "2024-05-07");
    leaveDate("TxDt_FB(0)");
    EXPECT_EQ(text(QStringLiteral("TxDt_Acordarii")), QStringLiteral("2024/05/07"));
    EXPECT_EQ(text(QStringLiteral("DBtx_zBCal")), QStringLiteral("4"));
    date("TxDt_FB(0)", "2024-05-06");
    leaveDate("TxDt_FB(0)");
    EXPECT_EQ(text(QStringLiteral("TxDt_Acordarii")), QStringLiteral("2024/05/07"));
    EXPECT_TRUE(host.boxes.empty()) << hostBoxesText();

    // An ordinary-illness continuation may start in the previous month, without a box.
    ctl<fernholt::DBCheckBox>(QStringLiteral("DBck_InContin"))->setValue(1);
    date("TxDt_FB(0)", "2024-04-29");
    leaveDate("TxDt_FB(0)");
    EXPECT_TRUE(host.boxes.empty()) << hostBoxesText();
    EXPECT_EQ(text(QStringLiteral("DBtx_zBCal")), QStringLiteral("0"));  // two months
    // Any other type gets the box.
    tip()->setID(Value(int32_t(5)));
    QApplication::processEvents();
    leaveDate("TxDt_FB(0)");
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text,
              QStringLiteral("Atentie, datele trebuie sa fie din luna de calcul ...\r\rZile calendaristice se pun pe 0 ..."));

    // Clearing the continuation box empties the initial certificate's fields.
    box(QStringLiteral("DBtx_CMser(1)"))->setText(QStringLiteral("X"));
    date("TxDt_CMI(0)", "2024-04-01");
    ctl<fernholt::DBCheckBox>(QStringLiteral("DBck_InContin"))->setValue(0);
    QApplication::processEvents();
    EXPECT_EQ(text(QStringLiteral("DBtx_CMser(1)")), QString());
    EXPECT_FALSE(box(QStringLiteral("DBtx_CMser(1)"))->isEnabled());
    EXPECT_EQ(text(QStringLiteral("TxDt_CMI(0)")), QStringLiteral("0000/00/00"));
}

TEST_F(SickEditTest, SavedCertificateJoinsTheGridAndTheTotals) {
    start();
    press(Qt::Key_F9);
    ASSERT_TRUE(host.boxes.empty()) << hostBoxesText();
    ASSERT_EQ(window->MyActions(), 0);
    EXPECT_FALSE(ctl<QWidget>(QStringLiteral("fr_Boli"))->isVisible());
    const int32_t id = scalar(QStringLiteral("SELECT MAX(Id_FB) FROM pFoiBoala WHERE Marca=1")).toInt32();
    ASSERT_GT(id, 0);
    ASSERT_EQ(window->RcsFB()->RecCount(), 1);
    window->RcsFB()->MoveFirst();
    EXPECT_EQ(window->RcsFB()->Fields()->Item(QStringLiteral("Id_FB"))->Value().toInt32(), id);
    EXPECT_EQ(stored(QStringLiteral("zB_Cal")).toInt(), 5);
    EXPECT_EQ(stored(QStringLiteral("zB_Uni")).toInt(), 3);
    EXPECT_EQ(stored(QStringLiteral("zB_CAS")).toInt(), 2);
    EXPECT_EQ(text(QStringLiteral("DBtx_zBT(0)")), QStringLiteral("5"));

    // Opened again, it shows what was typed; saved again, it stays one certificate.
    focusGrid();
    window->RcsFB()->MoveFirst();
    press(Qt::Key_F6);
    ASSERT_EQ(window->MyActions(), 2);
    EXPECT_EQ(text(QStringLiteral("DBtx_CMnr(0)")), QStringLiteral("12'34"));
    EXPECT_EQ(text(QStringLiteral("DBtx_CodDiag")), QStringLiteral("J06"));
    EXPECT_EQ(text(QStringLiteral("TxDt_FB(1)")), QStringLiteral("2024/05/10"));
    EXPECT_EQ(text(QStringLiteral("DBtx_zBU")), QStringLiteral("3"));
    box(QStringLiteral("DBtx_zBA"))->setText(QStringLiteral("1"));
    host.clear();
    press(Qt::Key_F9);
    EXPECT_TRUE(host.boxes.empty()) << hostBoxesText();
    EXPECT_EQ(window->MyActions(), 0);
    EXPECT_EQ(count(QStringLiteral("pFoiBoala WHERE Marca=1")), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT zBa FROM pFoiBoala WHERE Id_FB=%1").arg(id)).toInt32(), 1);
    EXPECT_EQ(stored(QStringLiteral("zB_CAS")).toInt(), 1);
}

// Esc hides the name list and is then F10 of the set shown: while adding or modifying
// "Renunt" (asked, No keeps what was typed), while viewing "Iesire".
TEST_F(SickEditTest, EscHidesTheNameListThenCountsAsF10) {
    struct Case {
        const char* what;
        int mode;
    } cases[] = {{"adding (F8)", 1}, {"modifying (F6)", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.mode == 1) {
            start();
        } else {
            certificates();
            open();
            load(QStringLiteral("1"));
            focusGrid();
            window->RcsFB()->MoveFirst();
            press(Qt::Key_F6);
        }
        ASSERT_EQ(window->MyActions(), c.mode);
        box(QStringLiteral("DBtx_CodDiag"))->setText(QStringLiteral("K02"));
        window->NameList()->show();
        boxes.texts.clear();
        boxes.yes = {false};
        press(Qt::Key_Escape);
        ASSERT_TRUE(window);
        EXPECT_FALSE(window->NameList()->isVisible());
        EXPECT_TRUE(boxed(QStringLiteral("Doriti sa renuntati la modificari ?"))) << boxes.texts.join('/').toStdString();
        EXPECT_EQ(window->MyActions(), c.mode);
        EXPECT_TRUE(ctl<QWidget>(QStringLiteral("fr_Boli"))->isVisible());
        EXPECT_EQ(text(QStringLiteral("DBtx_CodDiag")), QStringLiteral("K02"));

        const int stored = count(QStringLiteral("pFoiBoala WHERE Marca=1"));
        boxes.yes = {true};
        press(Qt::Key_Escape);
        ASSERT_TRUE(window);
        EXPECT_EQ(window->MyActions(), 0);
        EXPECT_FALSE(ctl<QWidget>(QStringLiteral("fr_Boli"))->isVisible());
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(count(QStringLiteral("pFoiBoala WHERE Marca=1")), stored);

        // Viewing, it leaves the window, the focus still in its grid.
        focusGrid();
        press(Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor([this] { return window.isNull(); }, wt::kWaitMs)) << "the window stays open";
        exec(QStringLiteral("DELETE FROM pFoiBoala"));
    }
}

TEST_F(SickEditTest, RefusalsAndNoKeepThePanel) {
    struct Case {
        const char* field;
        const char* value;
        int answer;
        const char* box;
    } cases[] = {
        {"DBtx_CMser(0)", "", 1, "Seria certificatului medical e obligatorie ..."},
        {"DBtx_zBU", "9", 1, "Zile platite > zile disponibile"},
        {"DBtx_zBU", "0", 7, "Atentie, zile boala platite 0 ..."},           // with zBA 0 below
        {"DBtx_CodDiag", "", 7, "Atentie, cod diagnostic neintrodus ..."},
    };
    for (const Case& c : cases) {
        start();
        box(QLatin1String(c.field))->setText(QLatin1String(c.value));
        if (QLatin1String(c.value) == QLatin1String("0")) box(QStringLiteral("DBtx_zBA"))->setText(QStringLiteral("0"));
        boxes.texts.clear();
        host.answer = c.answer;
        press(Qt::Key_F9);
        EXPECT_TRUE(host.boxed(QLatin1String(c.box)) || boxed(QLatin1String(c.box)))
            << c.box << " got " << hostBoxesText() << " / " << boxes.texts.join('/').toStdString();
        EXPECT_EQ(window->MyActions(), 1) << c.box;
        EXPECT_TRUE(ctl<QWidget>(QStringLiteral("fr_Boli"))->isVisible()) << c.box;
        EXPECT_EQ(text(QLatin1String(c.field)), QLatin1String(c.value)) << c.box;
        EXPECT_EQ(count(QStringLiteral("pFoiBoala WHERE Marca=1")), 0) << c.box;
        host.answer = 1;
    }
}

TEST_F(SickEditTest, FailingTotalsSaveNothing) {
    start();
    if (stravon::testing::onPostgres()) {
        exec(QStringLiteral("CREATE FUNCTION corvalt_refuse() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'refused'; "
                            "END $$ LANGUAGE plpgsql"));
        exec(QStringLiteral("CREATE TRIGGER corvalt_refuse_t BEFORE UPDATE ON pCorvalt FOR EACH ROW EXECUTE FUNCTION "
                            "corvalt_refuse()"));
    } else {
        exec(QStringLiteral("CREATE TRIGGER corvalt_refuse_t BEFORE UPDATE ON pCorvalt BEGIN SELECT RAISE(ABORT, "
                            "'refused'); END"));
    }
    press(Qt::Key_F9);
    EXPECT_TRUE(host.boxed(QStringLiteral("Eroare Ofrm_FB::ValidFB"))) << hostBoxesText();
    EXPECT_EQ(count(QStringLiteral("pFoiBoala WHERE Marca=1")), 0);
    EXPECT_EQ(window->MyActions(), 1);
    EXPECT_TRUE(window->RcsFB()->IsEmpty());
    EXPECT_EQ(text(QStringLiteral("DBtx_zBT(0)")), QStringLiteral("0"));
}

TEST_F(SickEditTest, SaveRulesByCodePlaceAndNumber) {
    constexpr int kIdYes = 6;
    struct Case {
        const char* what;
        int type;
        const char* cnp;
        int place;
        const char* grant;
        int answer;
        const char* box;  // the box shown (null: none)
        bool saved;
    } cases[] = {
        {"code 09 with a 12-digit child number", 2, "123456789012", 1, "2024-05-06", kIdYes,
         "Certificatul medical cu codul de indemnizatie 09/91/92 nu se poate salva fara CNP Copil.", false},
        {"code 09 with 13 digits", 2, "1234567890123", 1, "2024-05-06", kIdYes, nullptr, true},
        {"code 01 drops the child number", 0, "1234567890123", 1, "2024-05-06", kIdYes, nullptr, true},
        {"hospital, 22 days after the grant, No", 0, "", 2, "2024-04-18", 7,
         "Nr. de zile CM acordat la externarea din spital: 22 depaseste 21 zile. \r\nContinuati salvarea datelor?",
         false},
        {"hospital, 22 days, Yes", 0, "", 2, "2024-04-18", kIdYes, "depaseste 21 zile", true},
        {"hospital, 21 days", 0, "", 2, "2024-04-19", kIdYes, nullptr, true},
        {"code 03 without the notice, Yes", 6, "", 1, "2024-05-06", kIdYes,
         "Atentie, codurile 02, 03, 04 fara aviz ITM/DSP ...\rAr trebui sa fie boli obisnuite ...\r\rContinuati "
         "salvarea ?",
         true},
    };
    for (const Case& c : cases) {
        exec(QStringLiteral("DELETE FROM pFoiBoala"));
        start();
        tip()->setID(Value(int32_t(c.type)));
        QApplication::processEvents();
        if (*c.cnp) box(QStringLiteral("txtCNPCopil"))->setText(QLatin1String(c.cnp));
        ctl<fernholt::DBComboBox>(QStringLiteral("DBcb_LocPrescriere"))->setID(Value(int32_t(c.place)));
        date("TxDt_Acordarii", c.grant);
        if (box(QStringLiteral("DBtx_zBA"))->Text() == QLatin1String("0")) box(QStringLiteral("DBtx_zBU"))->setText(QStringLiteral("5"));
        host.clear();
        host.answer = c.answer;
        press(Qt::Key_F9);
        host.answer = 1;
        if (c.box) {
            EXPECT_TRUE(host.boxed(QLatin1String(c.box))) << c.what << ": " << hostBoxesText();
        } else {
            EXPECT_TRUE(host.boxes.empty()) << c.what << ": " << hostBoxesText();
        }
        EXPECT_EQ(count(QStringLiteral("pFoiBoala WHERE Marca=1")), c.saved ? 1 : 0) << c.what;
        EXPECT_EQ(window->MyActions(), c.saved ? 0 : 1) << c.what;
        if (c.saved) {
            EXPECT_EQ(scalar(QStringLiteral("SELECT COALESCE(CNPCopil,'') FROM pFoiBoala WHERE Marca=1")).toText(),
                      c.type == 2 ? QLatin1String(c.cnp) : QString())
                << c.what;
        }
        if (!c.saved && c.place == 2) {
            auto* place = ctl<QWidget>(QStringLiteral("DBcb_LocPrescriere"));
            EXPECT_TRUE(place->isAncestorOf(QApplication::focusWidget()) || place->hasFocus()) << c.what;
        }
    }
}

TEST_F(SickEditTest, DifferencesAndUnpaidDaysFromJuly2026) {
    for (int month : {6, 7}) {
        GCf_A_s = 2026;
        GCf_L_s = int16_t(month);
        exec(QStringLiteral("INSERT INTO pCorvalt (Cod_Unit,Anul,Luna,Marca,Nume_Pren,Cod_LocM) VALUES (1,2026,%1,1,'X',1)").arg(month));
        exec(QStringLiteral("INSERT INTO pLocMunca (Cod_Unit,Anul,Luna,Cod_LocM,Den_LocM) VALUES (1,2026,%1,1,'x')").arg(month));
        exec(QStringLiteral("INSERT INTO pFunctii (Cod_Unit,Anul,Luna,Cod_Func,Den_Func) VALUES (1,2026,%1,0,'x')").arg(month));
        const QString from = QStringLiteral("2026-%1-08").arg(month, 2, 10, QLatin1Char('0'));
        const QString to = QStringLiteral("2026-%1-12").arg(month, 2, 10, QLatin1Char('0'));
        struct Case {
            int type;
            const char* field;
            const char* refusal;
            const char* focus;
        } cases[] = {
            {0, "DBtx_LB(4)", "Atentie: Doar pe CM de tip 01, in continuare pot exista diferente platite!", "DBtx_LB(4)"},
            {3, "DBtx_zB(10)",
             "Atentie: Doar pe CM initiale, exceptand tip (51, 08, 15, 17, 03, 04) sau neeliberat de spital poate "
             "exista zi neplatita!",
             "DBtx_zB(10)"},
        };
        for (const Case& c : cases) {
            exec(QStringLiteral("DELETE FROM pFoiBoala"));
            start();
            date("TxDt_FB(0)", from.toLatin1().constData());
            date("TxDt_FB(1)", to.toLatin1().constData());
            date("TxDt_Acordarii", from.toLatin1().constData());
            tip()->setID(Value(int32_t(c.type)));
            QApplication::processEvents();
            box(QStringLiteral("DBtx_zBU"))->setText(QStringLiteral("2"));
            box(QStringLiteral("DBtx_zBA"))->setText(QStringLiteral("2"));
            box(QLatin1String(c.field))->setText(QStringLiteral("1"));
            host.clear();
            press(Qt::Key_F9);
            const std::string what = std::to_string(month) + " " + c.field;
            if (month == 7) {
                EXPECT_TRUE(host.boxed(QLatin1String(c.refusal))) << what << ": " << hostBoxesText();
                EXPECT_EQ(window->MyActions(), 1) << what;
                auto* f = ctl<QWidget>(QLatin1String(c.focus));
                EXPECT_TRUE(f->hasFocus() || f->isAncestorOf(QApplication::focusWidget())) << what;
                EXPECT_EQ(count(QStringLiteral("pFoiBoala")), 0) << what;
            } else {
                EXPECT_FALSE(host.boxed(QStringLiteral("Atentie: Doar pe CM"))) << what << ": " << hostBoxesText();
                EXPECT_EQ(count(QStringLiteral("pFoiBoala")), 1) << what << ": " << hostBoxesText();
            }
        }
    }
    GCf_A_s = kYear;
    GCf_L_s = kMonth;
}

TEST_F(SickEditTest, Edition252WritesTheTimesheetCodes) {
    GCf_ModCReal = Value(int32_t(252));
    GCf_CuPontZi = 2;
    dailyRow(kMarcaPopescu, {{6, "8"}, {7, "8"}});
    start();
    date("TxDt_PlAsig", "2024-05-08");
    box(QStringLiteral("DBtx_zBU"))->setText(QStringLiteral("2"));
    box(QStringLiteral("DBtx_zBA"))->setText(QStringLiteral("3"));
    box(QStringLiteral("DBtx_CodPonU"))->setText(QString());
    box(QStringLiteral("DBtx_CodPonA"))->setText(QString());
    host.answer = 6;
    press(Qt::Key_F9);
    host.answer = 1;
    // The two worked days disagree with the certificate's codes: asked, Yes.
    EXPECT_TRUE(host.boxed(QStringLiteral("Atentie ! Exista 2 necorelati intre codurile exitente in pontajul zilnic")))
        << hostBoxesText();
    ASSERT_EQ(window->MyActions(), 0) << hostBoxesText();
    EXPECT_EQ(text(QStringLiteral("DBtx_CodPonU")), QStringLiteral("BC"));
    const std::pair<int, const char*> cells[] = {{6, "BC"}, {7, "BC"}, {8, "BA"}, {10, "BA"}};
    for (const auto& [d, code] : cells) EXPECT_EQ(cell(kMarcaPopescu, d).trimmed(), QLatin1String(code)) << d;
    EXPECT_EQ(scalar(QStringLiteral("SELECT CodPonA FROM pFoiBoala WHERE Marca=1")).toText().trimmed(), QStringLiteral("BA"));
    GCf_ModCReal = Value(int32_t(255));
}

// ---- previous certificates ----

class SickPreviousTest : public SickEditTest {
protected:
    // Employee 1: one certificate 25 months back (left out), one 24 months back, one
    // archived in April and one of the working month.
    void previous() {
        store(kMarcaPopescu, {{"Se_CCM", "'OLD'"}, {"Nr_CCM", "'1'"}, {"D_InFB", "'2022-04-04'"}},
              QStringLiteral("pArhFoiBoala"), 2022, 4, 801);
        store(kMarcaPopescu, {{"Se_CCM", "'MAI'"}, {"Nr_CCM", "'2'"}, {"D_InFB", "'2022-05-09'"}},
              QStringLiteral("pArhFoiBoala"), 2022, 5, 802);
        store(kMarcaPopescu,
              {{"Se_CCM", "'APR'"}, {"Nr_CCM", "'3'"}, {"D_InFB", "'2024-04-15'"}, {"D_SfFB", "'2024-04-19'"},
               {"Cod_Diag", "'K29'"}, {"SLuniFB", "3600"}, {"zClcFB", "90"}, {"IntroMan", "1"}, {"BazaZil", "41.5"},
               {"AccBzZClc", "0"}, {"BzZClc", "30.25"}},
              QStringLiteral("pArhFoiBoala"), kArchivedYear, kArchivedMonth, 803);
        store(kMarcaPopescu, {{"Se_CCM", "'CUR'"}, {"Nr_CCM", "'4'"}, {"D_InFB", "'2024-05-02'"},
                              {"D_SfFB", "'2024-05-03'"}, {"DataAcordCM", "'2024-05-02'"}});
        store(kMarcaIonescu, {{"Se_CCM", "'OLD'"}, {"Nr_CCM", "'9'"}, {"D_InFB", "'2022-04-04'"}},
              QStringLiteral("pArhFoiBoala"), 2022, 4, 805);
    }
    static QString col(const std::shared_ptr<stravon::DBRecordset>& rs, const char* n) {
        return rs->Fields()->Item(QLatin1String(n))->Value().toText().trimmed();
    }
};

TEST_F(SickPreviousTest, ListOfTheTwentyFiveMonths) {
    previous();
    start();
    timesick::frmC_RezFB list;
    ASSERT_TRUE(list.Init(window, kYear, kMonth, 1));
    auto rs = list.rcsFBant();
    ASSERT_EQ(rs->RecCount(), 3);
    // Opened on the latest first day: the working month's certificate.
    EXPECT_EQ(col(rs, "Se_CCM"), QStringLiteral("CUR"));
    QStringList order;
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) order << col(rs, "Se_CCM");
    EXPECT_EQ(order, (QStringList{QStringLiteral("MAI"), QStringLiteral("APR"), QStringLiteral("CUR")}));
    EXPECT_EQ(rs->Fields()->Count(), 34);
    EXPECT_EQ(list.findChild<QLabel*>(QStringLiteral("lb_info"))->text(), QStringLiteral("1 - POPESCU ION"));
    EXPECT_TRUE(list.Actions()->Item(QStringLiteral("actSelCePrelFB"))->Visible());

    // Only certificates 25 months back: the information, no list.
    boxes.yes = {true};
    window->RenuntFB();
    timesick::frmC_RezFB none;
    load(QStringLiteral("2"));
    EXPECT_FALSE(none.Init(window, kYear, kMonth, 0));
    EXPECT_TRUE(boxed(QStringLiteral("Nu exista inregistrari in luna anterioara pt. marca : 2 ..."))) << boxes.texts.join('/').toStdString();
}

TEST_F(SickPreviousTest, ViewModeOffersNoTakeOver) {
    previous();
    open();
    load(QStringLiteral("1"));
    bool offered = true;
    const wt::WindowWatch list([] { return wt::activeModal<timesick::frmC_RezFB>(); },
                               [&offered](QWidget* w) {
                                   auto* l = static_cast<timesick::frmC_RezFB*>(w);
                                   offered = l->Actions()->Item(QStringLiteral("actSelCePrelFB"))->Visible();
                                   QTest::keyClick(l->Grid(), Qt::Key_Escape);
                               });
    press(Qt::Key_F3);
    EXPECT_EQ(list.acted(), 1);
    EXPECT_FALSE(offered);
    EXPECT_EQ(window->MyActions(), 0);
}

TEST_F(SickPreviousTest, TakeOverCopiesTheTickedGroups) {
    previous();
    struct Case {
        std::vector<const char*> ticked;
        std::map<QString, QString> changed;  // control -> text after
    } cases[] = {
        {{"ck_CodDiagn"}, {{"DBtx_CodDiag", "K29"}}},
        {{"ck_SumSiZilClc"}, {{"txFm_SLuniFB", "3600"}, {"DBtx_zClcFB", "90"}}},
        {{"ck_IntroMan"}, {{"txFm_BazaZil", "41.50"}}},
        {{"ck_AccSumaZClc"}, {{"txFm_SumaZil", "30.25"}}},
        // No grant date on the chosen certificate: the initial grant date stays empty.
        {{"ck_SeNrCaIni"},
         {{"DBtx_CMser(1)", "APR"}, {"DBtx_CMnr(1)", "3"}, {"TxDt_CMI(0)", "2024/04/15"}, {"TxDt_CMI(1)", "0000/00/00"}}},
    };
    const char* const watched[] = {"DBtx_CodDiag", "txFm_SLuniFB", "DBtx_zClcFB", "txFm_BazaZil", "txFm_SumaZil",
                                   "DBtx_CMser(1)", "DBtx_CMnr(1)", "TxDt_CMI(0)", "TxDt_CMI(1)"};
    for (const Case& c : cases) {
        start();
        std::map<QString, QString> before;
        for (const char* n : watched) before[QLatin1String(n)] = text(QLatin1String(n));
        timesick::frmC_RezFB list;
        ASSERT_TRUE(list.Init(window, kYear, kMonth, 1));
        list.rcsFBant()->MoveFirst();
        list.rcsFBant()->MoveNext();  // the April certificate
        timesick::frmC_SelCePrelFB choice;
        ASSERT_TRUE(choice.Init(&list));
        for (const char* t : c.ticked) choice.findChild<fernholt::DBCheckBox*>(QLatin1String(t))->setValue(1);
        ASSERT_TRUE(choice.PrelValFB()) << c.ticked[0];
        for (const char* n : watched) {
            const QString name = QLatin1String(n);
            const auto it = c.changed.find(name);
            EXPECT_EQ(text(name), it == c.changed.end() ? before[name] : it->second) << c.ticked[0] << " " << n;
        }
        if (QLatin1String(c.ticked[0]) == QLatin1String("ck_IntroMan"))
            EXPECT_EQ(checked(QStringLiteral("DBck_IntroMan")), 1);
        if (QLatin1String(c.ticked[0]) == QLatin1String("ck_SeNrCaIni"))
            EXPECT_EQ(checked(QStringLiteral("DBck_InContin")), 1);
    }
    // Nothing ticked: the box, nothing copied.
    start();
    timesick::frmC_RezFB list;
    ASSERT_TRUE(list.Init(window, kYear, kMonth, 1));
    timesick::frmC_SelCePrelFB choice;
    ASSERT_TRUE(choice.Init(&list));
    boxes.texts.clear();
    EXPECT_FALSE(choice.PrelValFB());
    EXPECT_TRUE(QTest::qWaitFor(
        [this] {
            return boxed(
                QStringLiteral("Nu ati bifat nimic de preluat ...|Va rugam selectati ceva sau renuntati."));
        },
        wt::kWaitMs))
        << boxes.texts.join('/').toStdString();
}

// ---- the employee lookup ----

// Drives the modal lookup opened by F7 from inside its loop, once it has loaded, while
// the watch lives.
[[nodiscard]] std::unique_ptr<wt::WindowWatch> driveRezAngFB(
    const std::function<void(timesick::frmC_RezAngFB*)>& drive) {
    return std::make_unique<wt::WindowWatch>(
        []() -> QWidget* {
            auto* l = wt::activeModal<timesick::frmC_RezAngFB>();
            return l && l->Loaded() ? l : nullptr;
        },
        [drive](QWidget* l) { drive(static_cast<timesick::frmC_RezAngFB*>(l)); });
}

TEST_F(SickWindowTest, EmployeeLookupMarksCertificatesAndHidesSalaries) {
    certificates();  // employee 1 has two
    exec(QStringLiteral("UPDATE pCorvalt SET SalBaza=4000, SalNeg=2500") + where(kMarcaPopescu));
    for (int m : {12, 15, 16})
        exec(QStringLiteral("INSERT INTO pPerson (Cod_Unit,Marca,CNP) VALUES (1,%1,'19001011234%2')").arg(m).arg(m));
    codes::RezBase::PickerChoice(QStringLiteral("frmC_RezAng")).OrderIdx = 0;
    open();
    load(QStringLiteral("15"));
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
                ++seen.listedOnce;
                seen.areFB = rs->Fields()->Item(QStringLiteral("AreFB"))->Value().toText();
                seen.salBaza = rs->Fields()->Item(QStringLiteral("SalBaza"))->Value().toText();
            }
        }
        // Ordered by work place and name, the same employee current; then employee 1 is chosen.
        l->GoToCod(Value(int32_t(15)));
        l->orderCombo()->setID(Value(int32_t(2)));
        QApplication::processEvents();
        rs = l->recordset();
        seen.afterOrder = rs->Fields()->Item(QStringLiteral("Marca"))->Value().toText();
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
    EXPECT_EQ(window->RcsFB()->RecCount(), 2);
    // The general picker's order follows the choice.
    EXPECT_EQ(codes::RezBase::PickerChoice(QStringLiteral("frmC_RezAng")).OrderIdx, 2);
    EXPECT_TRUE(timesick::frmC_RezAngFB::QuerySql(2).contains(QStringLiteral("ORDER BY LM.Den_LocM,Ps.Nume_Pren")));

    // With the right, the salaries show.
    zhost->data()->SetRights(zhost->user().account, QStringLiteral("idDaSal"), 6);
    EXPECT_EQ(timesick::frmC_RezAngFB::VedeSalarFB(), 1);
    codes::RezBase::PickerChoice(QStringLiteral("frmC_RezAng")).OrderIdx = 0;
}

// ---- the bases ----

class SickBasesWindowTest : public SickEditTest {
protected:
    // Employee 1's bases: 20 insured days (health), 21 working days and 1000 + 100 k lei
    // in month k; the accident columns hold 1 day and 1 leu.
    void bases() {
        exec(QStringLiteral("DELETE FROM pBazeCAS WHERE Marca=1"));
        QStringList cols{QStringLiteral("Cod_Unit"), QStringLiteral("Anul"), QStringLiteral("Luna"), QStringLiteral("Marca")};
        QStringList vals{QStringLiteral("1"), QString::number(kYear), QString::number(kMonth), QStringLiteral("1")};
        for (int k = 1; k <= 12; ++k) {
            const QString i = QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0'));
            cols << QStringLiteral("Z_PSan") + i << QStringLiteral("Bz_PSan") + i << QStringLiteral("Z_Con") + i
                 << QStringLiteral("Z_CAS") + i << QStringLiteral("Bz_CAS") + i;
            vals << QStringLiteral("20") << QString::number(1000 + 100 * k) << QStringLiteral("21") << QStringLiteral("1")
                 << QStringLiteral("1");
        }
        exec(QStringLiteral("INSERT INTO pBazeCAS (%1) VALUES (%2)").arg(cols.join(','), vals.join(',')));
    }
    static QString bt(timesick::frmC_BzCAS& b, const QString& n) {
        return b.findChild<fernholt::DBTextBox*>(n)->Text();
    }
    static void put(timesick::frmC_BzCAS& b, const QString& n, const QString& t) {
        b.findChild<fernholt::DBTextBox*>(n)->setText(t);
    }
    static int marked(timesick::frmC_BzCAS& b, int i) {
        return b.findChild<fernholt::DBCheckBox*>(WindowControls::ElementName(QStringLiteral("ck_Lu"), i))->Value();
    }
};

TEST_F(SickBasesWindowTest, MonthsUsedTotalsAndDailyBase) {
    bases();
    start();
    timesick::frmC_BzCAS b;
    ASSERT_TRUE(b.FormInit(window, 0, 0, 0));
    // Row 0 is April, row 11 May of the year before.
    EXPECT_EQ(b.findChild<QLabel*>(QStringLiteral("LB_Lu(0)"))->text().trimmed(),
              modGenerals::GetMonthName(4, false, 0, 0).trimmed());
    EXPECT_EQ(b.findChild<QLabel*>(QStringLiteral("LB_Lu(11)"))->text().trimmed(),
              modGenerals::GetMonthName(5, false, 0, 0).trimmed());
    // An ordinary illness uses 6 months: 120 days, 1100 + ... + 1600 = 8100 lei.
    EXPECT_EQ(bt(b, QStringLiteral("DBtx_LuCalc")), QStringLiteral("6"));
    EXPECT_EQ(bt(b, QStringLiteral("DBtx_TzC(0)")), QStringLiteral("240"));
    EXPECT_EQ(bt(b, QStringLiteral("DBtx_TZCon")), QStringLiteral("120"));
    EXPECT_EQ(bt(b, QStringLiteral("DBtx_TzC(1)")), QStringLiteral("126"));
    EXPECT_EQ(bt(b, QStringLiteral("DBtx_TLCon")), QStringLiteral("8100.0000"));
    EXPECT_EQ(bt(b, QStringLiteral("DBtx_BzZi")), QStringLiteral("67.50"));
    EXPECT_EQ(bt(b, QStringLiteral("DBtx_BzLun")), QStringLiteral("1553"));  // 67.50 x 23 = 1552.5, half up
    EXPECT_EQ(marked(b, 5), 1);
    EXPECT_EQ(marked(b, 6), 0);
    // 10 months, then 6 again: rows 6 to 9 unmarked and out of the totals.
    put(b, QStringLiteral("DBtx_LuCalc"), QStringLiteral("10"));
    b.CalcBzCAS();
    EXPECT_EQ(marked(b, 9), 1);
    EXPECT_EQ(bt(b, QStringLiteral("DBtx_TZCon")), QStringLiteral("200"));
    put(b, QStringLiteral("DBtx_LuCalc"), QStringLiteral("6"));
    b.CalcBzCAS();
    for (int i = 6; i < 10; ++i) EXPECT_EQ(marked(b, i), 0) << i;
    EXPECT_EQ(bt(b, QStringLiteral("DBtx_TZCon")), QStringLiteral("120"));
    // No insured days but earnings: a zero base, no division error; no months: no base.
    for (int i = 0; i < 12; ++i) put(b, WindowControls::ElementName(QStringLiteral("DBtx_zcCAS"), i), QStringLiteral("0"));
    b.CalcBzCAS();
    EXPECT_EQ(bt(b, QStringLiteral("DBtx_BzZi")), QStringLiteral("0.00"));
    put(b, QStringLiteral("DBtx_LuCalc"), QStringLiteral("0"));
    b.CalcBzCAS();
    EXPECT_EQ(bt(b, QStringLiteral("DBtx_BzLun")), QStringLiteral("0"));
    EXPECT_EQ(marked(b, 0), 0);

    // An accident type reads the accident columns.
    timesick::frmC_BzCAS accident;
    ASSERT_TRUE(accident.FormInit(window, 6, 6, 0));
    EXPECT_EQ(bt(accident, QStringLiteral("DBtx_zcCAS(0)")), QStringLiteral("1"));
    // Opened from the view mode: no calculation, no hand-over.
    timesick::frmC_BzCAS view;
    ASSERT_TRUE(view.FormInit(window, -1, 0, 0));
    EXPECT_TRUE(view.findChild<QWidget*>(QStringLiteral("calcul"))->isHidden());
    EXPECT_FALSE(view.Actions()->Item(QStringLiteral("actDepunBzCAS"))->Visible());
    EXPECT_EQ(bt(view, QStringLiteral("DBtx_TZCon")), QStringLiteral("0"));
}

TEST_F(SickBasesWindowTest, SaveWritesTheColumnsOfThePeriodAndTheAccount) {
    bases();
    start();
    timesick::frmC_BzCAS b;
    ASSERT_TRUE(b.FormInit(window, 0, 0, 0));
    b.ModBzCAS();
    ASSERT_EQ(b.Mode(), 2);
    put(b, QStringLiteral("DBtx_zcCAS(0)"), QStringLiteral("22"));
    put(b, QStringLiteral("DBtx_BzCASi(0)"), QStringLiteral("2500.5"));
    put(b, QStringLiteral("DBtx_zLu(11)"), QStringLiteral("19"));
    b.ValidBzCAS();
    EXPECT_EQ(b.Mode(), 0);
    const auto col = [](const char* c) {
        return scalar(QStringLiteral("SELECT %1 FROM pBazeCAS WHERE Marca=1").arg(QLatin1String(c)));
    };
    EXPECT_EQ(col("Z_PSan01").toDouble(), 22.0);
    EXPECT_EQ(col("Bz_PSan01").toDouble(), 2500.5);
    EXPECT_EQ(col("Z_Con12").toDouble(), 19.0);
    EXPECT_EQ(col("Z_CAS01").toDouble(), 1.0);  // the accident columns stay
    EXPECT_EQ(col("Oper").toText(), wfZorvexInterface::GetUserName().Account);
    // A failed save keeps the typed values and the edit mode.
    if (stravon::testing::onPostgres()) {
        exec(QStringLiteral("CREATE FUNCTION bz_refuse() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'refused'; END $$ "
                            "LANGUAGE plpgsql"));
        exec(QStringLiteral("CREATE TRIGGER bz_refuse_t BEFORE UPDATE ON pBazeCAS FOR EACH ROW EXECUTE FUNCTION bz_refuse()"));
    } else {
        exec(QStringLiteral("CREATE TRIGGER bz_refuse_t BEFORE UPDATE ON pBazeCAS BEGIN SELECT RAISE(ABORT,'refused'); END"));
    }
    b.ModBzCAS();
    put(b, QStringLiteral("DBtx_zcCAS(1)"), QStringLiteral("7"));
    host.clear();
    b.ValidBzCAS();
    EXPECT_TRUE(host.boxed(QStringLiteral("Eroare la modificarea bazelor de calcul pentru foi de boala !")));
    EXPECT_EQ(b.Mode(), 2);
    EXPECT_EQ(bt(b, QStringLiteral("DBtx_zcCAS(1)")), QStringLiteral("7"));
    EXPECT_EQ(col("Z_PSan02").toDouble(), 20.0);
    // Cancel shows the saved values again.
    b.RenuntBzCAS();
    EXPECT_EQ(bt(b, QStringLiteral("DBtx_zcCAS(1)")), QStringLiteral("20"));
    EXPECT_EQ(bt(b, QStringLiteral("DBtx_zcCAS(0)")), QStringLiteral("22"));
}

TEST_F(SickBasesWindowTest, HandOverToTheCertificate) {
    bases();
    start();
    for (int manual : {0, 1}) {
        ctl<fernholt::DBCheckBox>(QStringLiteral("DBck_IntroMan"))->setValue(int16_t(manual));
        ctl<zenthor::TextNrFormat>(QStringLiteral("txFm_BazaZil"))->setText(QStringLiteral("1.00"));
        timesick::frmC_BzCAS b;
        ASSERT_TRUE(b.FormInit(window, 0, 0, 0));
        b.DepunBzCAS();
        EXPECT_EQ(text(QStringLiteral("txFm_SLuniFB")).remove(QLatin1Char(',')).toDouble(), 8100.0) << manual;
        EXPECT_EQ(text(QStringLiteral("DBtx_zClcFB")), QStringLiteral("120")) << manual;
        EXPECT_EQ(text(QStringLiteral("txFm_BazaZil")), manual ? QStringLiteral("1.00") : QStringLiteral("67.50")) << manual;
    }
    // A base past the range: the warning, nothing handed over.
    timesick::frmC_BzCAS b;
    ASSERT_TRUE(b.FormInit(window, 0, 0, 0));
    put(b, QStringLiteral("DBtx_BzZi"), QStringLiteral("100000"));
    box(QStringLiteral("DBtx_zClcFB"))->setText(QStringLiteral("3"));
    host.clear();
    b.DepunBzCAS();
    EXPECT_TRUE(host.boxed(QStringLiteral("Baza zilnica de calcul nu se incadreaza in limite 0 - 99999.9999")));
    EXPECT_EQ(text(QStringLiteral("DBtx_zClcFB")), QStringLiteral("3"));
}

TEST_F(SickBasesWindowTest, TakeOverFromTheArchivedPay) {
    bases();
    // April is archived with 20 working days; March is added here; the other ten
    // months are missing.
    exec(QStringLiteral("UPDATE pArhCorvalt SET CastigBrut=3210.5 WHERE Marca=1 AND Anul=2024 AND Luna=4"));
    exec(QStringLiteral("INSERT INTO pArhCfgLuna (Cod_Unit,Anul,Luna,InRON,ZiNorm) VALUES (1,2024,3,1,21)"));
    exec(QStringLiteral("INSERT INTO pArhCorvalt (Cod_Unit,Anul,Luna,Marca,Nume_Pren,CastigBrut) VALUES "
                        "(1,2024,3,1,'X',2900)"));
    start();
    timesick::frmC_BzCAS b;
    ASSERT_TRUE(b.FormInit(window, 6, 6, 0));  // an accident: the columns the take-over writes
    // No: nothing changes.
    host.answer = 7;
    b.PreiaBzCAS();
    EXPECT_TRUE(host.boxed(QStringLiteral("Ati renuntat la reluarea bazelor FB din arhive...")));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Bz_CAS01 FROM pBazeCAS WHERE Marca=1")).toDouble(), 1.0);
    host.clear();
    host.answer = 6;
    b.PreiaBzCAS();
    host.answer = 1;
    int missing = 0;
    for (const auto& x : host.boxes)
        if (x.text.startsWith(QStringLiteral("Nu exista date in arhiva pentru \r\rLuna : "))) ++missing;
    EXPECT_EQ(missing, 10) << hostBoxesText();
    EXPECT_TRUE(host.boxed(QStringLiteral("Luna : 02.2024 - Marca : 1")));
    const auto col = [](const char* c) {
        return scalar(QStringLiteral("SELECT %1 FROM pBazeCAS WHERE Marca=1").arg(QLatin1String(c))).toDouble();
    };
    EXPECT_EQ(col("Bz_CAS01"), 3210.5);
    EXPECT_EQ(col("Z_Con01"), 20.0);
    EXPECT_EQ(col("Z_CAS01"), 0.0);  // no pension declaration kept: no insured days
    EXPECT_EQ(col("Bz_CAS02"), 2900.0);
    EXPECT_EQ(col("Z_Con02"), 21.0);
    EXPECT_EQ(col("Bz_CAS03"), 1.0);  // a missing month keeps its values
    EXPECT_EQ(col("Bz_PSan01"), 1100.0);  // the health columns never change
    EXPECT_EQ(bt(b, QStringLiteral("DBtx_BzCASi(0)")), QStringLiteral("3210.5000"));
}

TEST_F(SickBasesWindowTest, F4RunsTheDatabasesRecalculationWhenThereIsOne) {
    bases();
    start();
    const auto f4 = [this] {
        const wt::WindowWatch bases([] { return wt::activeModal<timesick::frmC_BzCAS>(); },
                                    [](QWidget* w) { w->close(); });
        press(Qt::Key_F4);
        return bases.acted() > 0;
    };
    // Absent: the window opens all the same.
    EXPECT_TRUE(f4());
    std::vector<int> calls;
    stravon::RoutineRegistry::instance().AddProcedure(
        QStringLiteral("Corvalt_RecalculBazeCAS"), [&calls](stravon::DBConnection&, stravon::RoutineArgs& a) {
            calls.push_back(a.at(1).toInt32());
            return std::shared_ptr<stravon::DBRecordset>();
        });
    EXPECT_TRUE(f4());
    stravon::RoutineRegistry::instance().Remove(QStringLiteral("Corvalt_RecalculBazeCAS"));
    EXPECT_EQ(calls, std::vector<int>{kMarcaPopescu});
    EXPECT_EQ(window->MyActions(), 1);
}

// The simple level has no box for the dates, the series and the number that the
// sick-leave declaration carries: a new certificate is refused there, naming what it
// lacks and the setting of the detailed level; one stored with them (typed at the
// detailed level) is changed and saved there, and opens again as saved.
TEST_F(SickEditTest, SimpleLevelRefusesACertificateTheDeclarationCannotCarry) {
    GCf_CuDetFB = 0;
    open();
    load(QStringLiteral("1"));
    press(Qt::Key_F8);
    ASSERT_EQ(window->MyActions(), 1);
    const std::pair<const char*, const char*> texts[] = {{"DBtx_zBCal", "6"}, {"DBtx_zBU", "3"}, {"DBtx_zBA", "2"},
                                                         {"DBtx_zB(3)", "1"}};
    for (const auto& [n, t] : texts) box(QLatin1String(n))->setText(QLatin1String(t));
    ctl<zenthor::TextNrFormat>(QStringLiteral("txFm_BazaZil"))->setText(QStringLiteral("100.00"));
    host.clear();
    press(Qt::Key_F9);
    EXPECT_EQ(window->MyActions(), 1);
    ASSERT_EQ(host.boxes.size(), 1u) << hostBoxesText();
    EXPECT_TRUE(host.boxes[0].text.startsWith(
        QStringLiteral("Foaia de boala nu se poate salva fara data de inceput: declaratia de concedii medicale o cere.")))
        << hostBoxesText();
    EXPECT_TRUE(host.boxes[0].text.contains(QStringLiteral("\"Foile de boala se detaliaza :\""))) << hostBoxesText();
    EXPECT_EQ(count(QStringLiteral("pFoiBoala WHERE Marca=1")), 0);
    EXPECT_EQ(stored(QStringLiteral("zB_Cal")).toInt(), 0);
    boxes.yes = {true};
    press(Qt::Key_F10);  // "Doriti sa renuntati la modificari ?"
    ASSERT_EQ(window->MyActions(), 0);

    // Stored certificates, each opened at the simple level, its days changed, F9.
    const QString full = QStringLiteral("'2024-05-06'");
    const struct {
        const char* what;
        std::vector<std::pair<const char*, QString>> row;
        const char* lacks;  // what the refusal names; null: saved
    } cases[] = {
        {"typed in full",
         {{"CodBoala", "0"}, {"CodIAS", "'01'"}, {"D_InFB", full}, {"D_SfFB", "'2024-05-11'"},
          {"DataAcordCM", full}, {"Se_CCM", "'CCMAM'"}, {"Nr_CCM", "'123'"}},
         nullptr},
        {"no grant date",
         {{"CodBoala", "0"}, {"CodIAS", "'01'"}, {"D_InFB", full}, {"D_SfFB", "'2024-05-11'"},
          {"Se_CCM", "'CCMAM'"}, {"Nr_CCM", "'123'"}},
         "data acordarii"},
        {"no number",
         {{"CodBoala", "0"}, {"CodIAS", "'01'"}, {"D_InFB", full}, {"D_SfFB", "'2024-05-11'"},
          {"DataAcordCM", full}, {"Se_CCM", "'CCMAM'"}},
         "numarul certificatului"},
        {"child care, code 00, without series and number",
         {{"CodBoala", "1"}, {"CodIAS", "'00'"}, {"D_InFB", full}, {"D_SfFB", "'2024-05-11'"},
          {"DataAcordCM", full}},
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        exec(QStringLiteral("DELETE FROM pFoiBoala WHERE Marca=1"));
        sicktest::Fields row;
        for (const auto& [n, v] : c.row) row[QLatin1String(n)] = v;
        store(kMarcaPopescu, row);
        open();
        load(QStringLiteral("1"));
        focusGrid();
        window->RcsFB()->MoveFirst();
        press(Qt::Key_F6);
        ASSERT_EQ(window->MyActions(), 2);
        for (const auto& [n, t] : texts) box(QLatin1String(n))->setText(QLatin1String(t));
        ctl<zenthor::TextNrFormat>(QStringLiteral("txFm_BazaZil"))->setText(QStringLiteral("100.00"));
        host.clear();
        press(Qt::Key_F9);
        if (c.lacks) {
            EXPECT_EQ(window->MyActions(), 2);
            EXPECT_TRUE(host.boxed(QStringLiteral("Foaia de boala nu se poate salva fara ") + QLatin1String(c.lacks) +
                                   QLatin1Char(':')))
                << hostBoxesText();
            EXPECT_EQ(scalar(QStringLiteral("SELECT zBCal FROM pFoiBoala WHERE Marca=1")).toInt32(), 0);
            continue;
        }
        ASSERT_EQ(window->MyActions(), 0) << hostBoxesText();
        EXPECT_EQ(scalar(QStringLiteral("SELECT zBCal FROM pFoiBoala WHERE Marca=1")).toInt32(), 6);
        EXPECT_EQ(stored(QStringLiteral("zB_Cal")).toInt(), 6);
        focusGrid();
        window->RcsFB()->MoveFirst();
        press(Qt::Key_F6);
        ASSERT_EQ(window->MyActions(), 2);
        for (const auto& [n, t] : texts) EXPECT_EQ(text(QLatin1String(n)), QLatin1String(t)) << n;
        EXPECT_EQ(text(QStringLiteral("txFm_BazaZil")), QStringLiteral("100.00"));
    }
}

TEST_F(SickBasesWindowTest, ArchivedMonthReadsTheArchiveAndChangesNothing) {
    exec(QStringLiteral("DELETE FROM pArhBazeCAS WHERE Marca=1"));
    exec(QStringLiteral("INSERT INTO pArhBazeCAS (Cod_Unit,Anul,Luna,Marca,Z_PSan01,Bz_PSan01) VALUES (1,%1,%2,1,33,999)")
             .arg(kArchivedYear)
             .arg(kArchivedMonth));
    open();
    load(QStringLiteral("1"));
    enterArchive();
    timesick::frmC_BzCAS b;
    ASSERT_TRUE(b.FormInit(window, 0, 0, 0));
    EXPECT_EQ(bt(b, QStringLiteral("DBtx_zcCAS(0)")), QStringLiteral("33"));
    for (const char* a : {"actModBzCAS", "actPreiaBzCAS", "actDepunBzCAS"})
        EXPECT_FALSE(b.Actions()->Item(QLatin1String(a))->Enabled()) << a;
    b.ModBzCAS();
    EXPECT_EQ(b.Mode(), 0);
    leaveArchive();
}

// ---- the clerk's hands: the window as the menu opens it, mouse clicks and keys only ----

class SickClerkTest : public SickEditTest {
protected:
    void TearDown() override {
        if (w) {
            w->close();
            QApplication::processEvents();
            delete w.data();
        }
        SickEditTest::TearDown();
    }
    // The window from the menu (shown and fitted as the dispatcher shows it), employee 1
    // typed, F8.
    void addFor1(int16_t level) {
        sicktest::SetupSickLeave(level);
        modApp::RunAction(Value(int32_t(7)), QStringLiteral("idFoiBoala"), QStringLiteral("path"), 6, 0);
        QApplication::processEvents();
        w = qobject_cast<frmC_FB*>(modApp::WindowInstance(QStringLiteral("frmC_FB")));
        ASSERT_TRUE(w);
        QApplication::setActiveWindow(w);
        click(QStringLiteral("DBtx_Marca"));
        typeText(QStringLiteral("1"));
        key(Qt::Key_Return);
        ASSERT_EQ(w->MyActions(), 0);
        key(Qt::Key_F8);
        ASSERT_EQ(w->MyActions(), 1);
    }
    void click(const QString& control) {
        QWidget* c = w->findChild<QWidget*>(control);
        ASSERT_TRUE(c) << control.toStdString();
        ASSERT_TRUE(c->isVisible() && c->isEnabled()) << control.toStdString();
        // A date or a number is clicked on its first part, a check box on its square.
        if (auto* f = qobject_cast<zenthor::TextFrame*>(c)) c = f->box(0);
        if (auto* check = c->findChild<QCheckBox*>(); check && qobject_cast<fernholt::DBCheckBox*>(c)) {
            QStyleOptionButton option;
            option.initFrom(check);
            const QRect square = check->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, check);
            QApplication::setActiveWindow(w);
            QTest::mouseClick(check, Qt::LeftButton, Qt::NoModifier, square.center());
            QApplication::processEvents();
            return;
        }
        clerk::click(c);
        QApplication::processEvents();
    }
    static void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), k, m);
        QApplication::processEvents();
    }
    // Each key goes where the focus is when it is pressed: a date's part that is full
    // passes the next keys to the following part.
    static void typeText(const QString& t) {
        for (const QChar c : t) {
            QTest::keyClicks(QApplication::focusWidget(), QString(c));
            QApplication::processEvents();
        }
    }
    // The control of the panel (or of the employee frame) that holds the focus.
    QString focused() const {
        for (QWidget* f = QApplication::focusWidget(); f && f != w; f = f->parentWidget()) {
            const QString n = f->objectName();
            if (n.startsWith(QLatin1String("DB")) || n.startsWith(QLatin1String("Tx")) ||
                n.startsWith(QLatin1String("tx")) && !n.startsWith(QLatin1String("tx_")) && n != QLatin1String("txtValueS"))
                return n;
        }
        return QString();
    }
    QString shownText(const char* n) const { return WindowControls(w.data()).Text(QLatin1String(n)); }
    void setDate(const char* n, const char* ymd) const {
        w->findChild<zenthor::TextDate*>(QLatin1String(n))->setCDateYMD(QLatin1String(ymd));
    }
    QPointer<frmC_FB> w;
};

// Tab and Enter walk the panel in the order of the level, through each part of a date
// and of a number, past the boxes the new certificate keeps closed; at the simple
// level F6 is not offered, since its days come from dates that level does not keep.
TEST_F(SickClerkTest, TabAndEnterWalkThePanelInTheOrderOfTheLevel) {
    const QStringList detailed = {
        "DBcb_TipBoala",     "DBtx_CodIAS",    "DBtx_CMser(0)",  "DBtx_CMnr(0)",      "DBtx_CodDiag",
        "TxDt_FB(0)",        "TxDt_FB(1)",     "DBtx_zBCal",     "TxDt_Acordarii",    "DBtx_zBCalTotale",
        "DBck_InContin",     "DBtx_CMser(1)",  "DBtx_CMnr(1)",   "TxDt_CMI(1)",       "TxDt_CMI(0)",
        "DBck_ProgramNational", "TxDt_AvizDSP", "txFm_SLuniFB",  "DBtx_zClcFB",       "DBck_IntroMan",
        "DBck_Neplatita",    "txFm_SumaZilClc", "DBck_AcceptSZil", "DBcb_LocPrescriere", "txFm_NrAvizMedic",
        "DBtx_zB(9)",        "DBtx_zB(10)",    "DBtx_zBU",       "DBtx_zBA"};
    const QStringList simple = {"DBcb_TipBoala", "txFm_BazaZil", "DBtx_zBCal", "DBtx_zBCalTotale", "DBtx_zB(9)",
                                "DBtx_zB(10)",   "DBtx_zBU",     "DBtx_zB(3)", "DBtx_zB(4)"};
    struct Case {
        int16_t level;
        Qt::Key key;
        const QStringList* order;
    };
    for (const Case& c : {Case{1, Qt::Key_Tab, &detailed}, Case{1, Qt::Key_Return, &detailed},
                          Case{0, Qt::Key_Tab, &simple}, Case{0, Qt::Key_Return, &simple}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " key " << c.key);
        addFor1(c.level);
        ASSERT_FALSE(HasFatalFailure());
        // The dates of the certificate, so that leaving them asks nothing.
        if (c.level == 1) {
            setDate("TxDt_FB(0)", "2024-05-06");
            setDate("TxDt_FB(1)", "2024-05-10");
            setDate("TxDt_Acordarii", "2024-05-06");
            w->findChild<QWidget*>(QStringLiteral("DBcb_TipBoala"))->setFocus();
            QApplication::processEvents();
        }
        QStringList walked{focused()};
        for (int i = 0; i < 80 && walked.size() < c.order->size(); ++i) {
            key(c.key);
            if (focused() != walked.last()) walked << focused();
        }
        EXPECT_EQ(walked.join(QLatin1Char(' ')), c.order->join(QLatin1Char(' ')));
        EXPECT_EQ(w->Actions()->Contains(QStringLiteral("actZile")), c.level == 1);
        host.clear();
        key(Qt::Key_F6);
        EXPECT_TRUE(host.boxes.empty()) << hostBoxesText();
        w->close();
        QApplication::processEvents();
        delete w.data();
    }
}

// A certificate typed in full with the mouse and the keys: every box clicked takes what
// is typed, F6 computes the paid days from the dates, F9 stores the certificate.
TEST_F(SickClerkTest, ACertificateTypedInFullIsStored) {
    addFor1(1);
    ASSERT_FALSE(HasFatalFailure());
    click(QStringLiteral("DBtx_CMser(0)"));
    typeText(QStringLiteral("CCMAM"));
    key(Qt::Key_Tab);
    typeText(QStringLiteral("1234567"));
    click(QStringLiteral("DBtx_CodDiag"));
    typeText(QStringLiteral("J06"));
    click(QStringLiteral("TxDt_FB(0)"));
    typeText(QStringLiteral("06052024"));
    click(QStringLiteral("TxDt_FB(1)"));
    typeText(QStringLiteral("10052024"));
    key(Qt::Key_Return);
    // Leaving the first day gave the grant date; the clerk types another one.
    EXPECT_EQ(shownText("TxDt_Acordarii"), QStringLiteral("2024/05/06"));
    click(QStringLiteral("TxDt_Acordarii"));
    typeText(QStringLiteral("07052024"));
    key(Qt::Key_Return);
    EXPECT_EQ(shownText("DBtx_zBCal"), QStringLiteral("5"));
    click(QStringLiteral("DBck_ProgramNational"));
    EXPECT_EQ(w->findChild<fernholt::DBCheckBox*>(QStringLiteral("DBck_ProgramNational"))->Value(), 1);
    click(QStringLiteral("txFm_NrAvizMedic"));
    typeText(QStringLiteral("77"));
    key(Qt::Key_Return);
    host.clear();
    key(Qt::Key_F6);
    EXPECT_TRUE(host.boxes.empty()) << hostBoxesText();
    EXPECT_EQ(shownText("DBtx_zBU"), QStringLiteral("5"));
    EXPECT_EQ(shownText("DBtx_zBA"), QStringLiteral("0"));
    key(Qt::Key_F9);
    EXPECT_TRUE(host.boxes.empty()) << hostBoxesText();
    EXPECT_EQ(w->MyActions(), 0);
    const QString row = QStringLiteral(" FROM pFoiBoala WHERE Cod_Unit=1 AND Marca=1");
    ASSERT_EQ(count(QStringLiteral("pFoiBoala WHERE Cod_Unit=1 AND Marca=1")), 1);
    const std::pair<const char*, const char*> stored[] = {
        {"Se_CCM", "CCMAM"}, {"Nr_CCM", "1234567"}, {"Cod_Diag", "J06"}, {"CodIAS", "01"},
        {"NrAvizMedicExp", "77"}, {"ZBCal", "5"}, {"zBu", "5"}, {"zBa", "0"}, {"ProgramNational", "1"},
        {"LocPrescriere", "1"}};
    for (const auto& [column, value] : stored)
        EXPECT_EQ(scalar(QStringLiteral("SELECT ") + QLatin1String(column) + row).toText().trimmed(),
                  QLatin1String(value))
            << column;
    for (const auto& [column, day] : {std::pair{"D_InFB", "2024-05-06"}, std::pair{"D_SfFB", "2024-05-10"},
                                      std::pair{"DataAcordCM", "2024-05-07"}})
        EXPECT_EQ(count(QStringLiteral("pFoiBoala WHERE Cod_Unit=1 AND Marca=1 AND %1='%2'")
                            .arg(QLatin1String(column), QLatin1String(day))),
                  1)
            << column;
    QDir().mkpath(corvalt::testing::testFolder("CORVALT_TIME_ARTEFACTS"));
    w->grab().save(corvalt::testing::testFolder("CORVALT_TIME_ARTEFACTS", "/sick-certificate-typed.png"));
}

// Each control of the detailed panel that a new certificate opens takes the click: the
// focus lands in it and what is typed there is its own (a box, a date, a number), a
// check box changes with the click, the place of prescription is chosen from its list.
TEST_F(SickClerkTest, EveryControlOfThePanelTakesTheClickAndWhatIsTyped) {
    addFor1(1);
    ASSERT_FALSE(HasFatalFailure());
    struct Typed {
        const char* control;
        const char* keys;
        const char* shown;  // the control's text while the focus is still in it
    };
    const Typed typed[] = {
        {"DBtx_CMser(0)", "CCMAM", "CCMAM"},  {"DBtx_CMnr(0)", "1234567", "1234567"},
        {"DBtx_CodDiag", "J06", "J06"},       {"TxDt_FB(0)", "06052024", "2024/05/06"},
        {"TxDt_FB(1)", "10052024", "2024/05/10"}, {"DBtx_zBCal", "5", "5"},
        {"TxDt_Acordarii", "07052024", "2024/05/07"}, {"DBtx_zBCalTotale", "5", "5"},
        {"DBtx_CMser(1)", "XY", "XY"},        {"DBtx_CMnr(1)", "99", "99"},
        {"TxDt_CMI(1)", "01042024", "2024/04/01"}, {"TxDt_CMI(0)", "02042024", "2024/04/02"},
        {"TxDt_AvizDSP", "08052024", "2024/05/08"}, {"txFm_SLuniFB", "6000", "6000"},
        {"DBtx_zClcFB", "60", "60"},          {"txFm_NrAvizMedic", "77", "77"},
        {"DBtx_zB(9)", "1", "1"},             {"DBtx_zB(10)", "0", "0"},
        {"DBtx_zBU", "3", "3"},               {"DBtx_zBA", "1", "1"},
        {"DBtx_LB(3)", "10", "10"},           {"DBtx_LB(4)", "5", "5"},
    };
    for (const Typed& t : typed) {
        SCOPED_TRACE(t.control);
        click(QLatin1String(t.control));
        EXPECT_EQ(focused(), QLatin1String(t.control));
        key(Qt::Key_A, Qt::ControlModifier);
        typeText(QLatin1String(t.keys));
        EXPECT_EQ(focused(), QLatin1String(t.control));
        const QString shown = shownText(t.control);
        EXPECT_TRUE(shown == QLatin1String(t.shown) || shown.startsWith(QLatin1String(t.shown) + QLatin1Char('.')))
            << shown.toStdString();
    }
    for (const char* check : {"DBck_ProgramNational", "DBck_Neplatita", "DBck_IntroMan", "DBck_InContin"}) {
        SCOPED_TRACE(check);
        auto* box = w->findChild<fernholt::DBCheckBox*>(QLatin1String(check));
        const int16_t before = box->Value();
        click(QLatin1String(check));
        EXPECT_EQ(focused(), QLatin1String(check));
        EXPECT_EQ(box->Value(), 1 - before);
    }
    // The manual base, opened by its box, takes the base typed.
    click(QStringLiteral("txFm_BazaZil"));
    EXPECT_EQ(focused(), QStringLiteral("txFm_BazaZil"));
    typeText(QStringLiteral("150"));
    EXPECT_TRUE(shownText("txFm_BazaZil").startsWith(QLatin1String("150"))) << shownText("txFm_BazaZil").toStdString();
    // The place of prescription from its list: the click opens it, Down and Enter choose.
    auto* place = w->findChild<fernholt::DBComboBox*>(QStringLiteral("DBcb_LocPrescriere"));
    click(QStringLiteral("DBcb_LocPrescriere"));
    key(Qt::Key_Down);
    key(Qt::Key_Return);
    QApplication::setActiveWindow(w);
    EXPECT_EQ(place->ID().toText(), QStringLiteral("2"));
    EXPECT_TRUE(host.boxes.empty()) << hostBoxesText();
}
