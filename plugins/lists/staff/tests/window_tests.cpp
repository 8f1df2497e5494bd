// Both editions installed in the plug-in folder, loaded by the client-list window
// through the dispatcher (idLsPart) and driven with keys and clicks: the period
// label, a month Init refuses, printing without a chosen list, the filter boxes
// left empty, the second edition's lists, contract-type filter and orientation.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

#include "controls/bound/DBTextBox.h"
#include "lists/tests/struct_support.h"
#include "platform/widgets/Twips.h"
#include "platform/widgets/testing/WidgetTesting.h"
#include "platform/widgets/testing/WindowWaits.h"
#include "plugins/lists/staff/tests/staff_support.h"
#include "shell/PluginLoader.h"

namespace corvalt::plugins::stafftest {
namespace {

class StaffWindowTest : public lists::structtest::StrucHostedTest {
protected:
    void SetUp() override {
        StrucHostedTest::SetUp();
        lists::frmC_CfgLstPart::SetPluginLoader(nullptr);  // the program's plug-in folder
        StaffMonth(*DBConn);
        GCf_SBz = hospitaltest::ComponentMatrix(false, hospitaltest::HospitalComponents());
        GCf_Sp = hospitaltest::ComponentMatrix(true, hospitaltest::HospitalIncrements());
        GCf_ReteaMat = hospitaltest::Networks();
        GCf_TipAngaMat = hospitaltest::EmployeeTypes();
        GCf_TipContrMat = hospitaltest::ContractTypes();
    }
    lists::frmC_CfgLstPart* open(const char* library) {
        stafftest::exec(*DBConn, QStringLiteral("DELETE FROM resParam WHERE ResID='Corvalt.ParticList'"));
        stafftest::exec(*DBConn, QStringLiteral("INSERT INTO resParam (ResID, PValue) VALUES ('Corvalt.ParticList', '%1')")
                          .arg(QLatin1String(library)));
        return qobject_cast<lists::frmC_CfgLstPart*>(openThrough("idLsPart", lists::kPartWindowName));
    }
    template <class T = QWidget>
    static T* control(lists::frmC_CfgLstPart* w, const char* name) {
        T* c = w->findChild<T*>(QLatin1String(name));
        EXPECT_TRUE(c) << name;
        return c;
    }
    void printKey(lists::frmC_CfgLstPart* w) {
        QApplication::setActiveWindow(w);
        w->activateWindow();
        QApplication::processEvents();
        workspace()->clickHotKey(21);
        QApplication::processEvents();
    }
    void tick(QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2)); }
    // Gives `input` (or its line edit) the focus, then Tab leaves it.
    void focusAndLeave(lists::frmC_CfgLstPart* w, QWidget* input, const QString& typed = QString()) {
        QApplication::setActiveWindow(w);
        w->activateWindow();
        auto inside = [input](QWidget* f) { return f && (f == input || input->isAncestorOf(f)); };
        QWidget* editor = input->findChild<QLineEdit*>();
        if (editor && editor->isVisible()) editor->setFocus();
        else input->setFocus();
        QApplication::processEvents();
        editor = QApplication::focusWidget();
                ASSERT_TRUE(inside(editor));
        if (!typed.isEmpty()) QTest::keyClicks(editor, typed);
        QTest::keyClick(editor, Qt::Key_Tab);
        QApplication::processEvents();
    }
    static double twipsOf(int px) { return corvalt::widgets::twips(px); }
};

TEST_F(StaffWindowTest, TheFirstEditionShowsItsMonthAndItsFourLists) {
    lists::frmC_CfgLstPart* w = open("Quillar880.ListPart");
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->PluginReady()) << boxes.texts.join(QLatin1Char('#')).toStdString();
    EXPECT_EQ(control<QLabel>(w, "lb_LunAn")->text(), QStringLiteral(" 05.2024 "));
    QWidget* panel = w->ParticList()->widget();
    EXPECT_NEAR(twipsOf(panel->width()), 5955, corvalt::widgets::TwipsPerPixel);
    EXPECT_NEAR(twipsOf(panel->height()), 4860, corvalt::widgets::TwipsPerPixel);
    auto* list = control<QListWidget>(w, "ls_TipLista");
    ASSERT_EQ(list->count(), 4);
    EXPECT_EQ(list->item(3)->text(), QStringLiteral("stat de plata pe activitati"));
    EXPECT_EQ(control<QLabel>(w, "lb_Filt(0)")->text(), QStringLiteral("Activitatea :"));
    // No orientation and no signature choice; no fourth filter.
    EXPECT_FALSE(control<QRadioButton>(w, "opt_Pag(0)")->isVisibleTo(panel));
    EXPECT_FALSE(control<QCheckBox>(w, "x_SaltSemn(0)")->isVisibleTo(panel));
    EXPECT_FALSE(w->findChild<QCheckBox*>(QStringLiteral("ck_Filt(3)")));

    // Printing with no list chosen.
    boxes.texts.clear();
    printKey(w);
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.texts.size() >= 1; }, corvalt::widgets::testing::kWaitMs));
    EXPECT_TRUE(boxes.texts[0].contains(QStringLiteral("Lista neimplementata la liste particulare ...")));

    // The statement by activity chosen and printed with the host's key.
    list->setCurrentRow(3);
    const Shown statement = Capture([&] { printKey(w); });
    ASSERT_EQ(statement.previews, 1);
    EXPECT_TRUE(statement.cells.contains(QStringLiteral("|State de plata extinse pe activitati|")));
    EXPECT_FALSE(workspace()->busy());
    list->clearSelection();

    // 0 typed into the commission box and left: the filter unticks and the box empties.
    auto* check = control<QCheckBox>(w, "ck_Filt(0)");
    auto* box = control<fernholt::DBTextBox>(w, "DBtx_CoSF");
    tick(check);
    ASSERT_TRUE(check->isChecked());
    ASSERT_TRUE(box->isEnabled());
    focusAndLeave(w, box, QStringLiteral("0"));
    EXPECT_FALSE(check->isChecked());
    EXPECT_TRUE(box->Text().isEmpty());
    EXPECT_FALSE(box->isEnabled());
}

TEST_F(StaffWindowTest, AnArchivedMonthReadsTheArchivedParametersAndEndsItsLabelWithA) {
    // Only the archive holds April's parameters: the label comes only when Init read pArhCfgLuna.
    stafftest::exec(*DBConn, QStringLiteral("DELETE FROM pCfgLuna WHERE Cod_Unit=1 AND Anul=2024 AND Luna=4"));
    InArh = true;
    GCf_A_s = 2024;
    GCf_L_s = 4;
    lists::frmC_CfgLstPart* w = open("Quillar880.ListPart");
    ASSERT_TRUE(w && w->PluginReady()) << boxes.texts.join(QLatin1Char('#')).toStdString();
    EXPECT_EQ(control<QLabel>(w, "lb_LunAn")->text(), QStringLiteral(" 04.2024 (A)"));
}

TEST_F(StaffWindowTest, AMonthWithoutItsParametersIsRefusedByEitherEdition) {
    for (const char* library : {"Quillar880.ListPart", "Quillar904s.ListPart"}) {
        SCOPED_TRACE(library);
        boxes.texts.clear();
        GCf_A_s = 2023;
        GCf_L_s = 1;
        lists::frmC_CfgLstPart* w = open(library);
        ASSERT_TRUE(w);
        EXPECT_FALSE(w->PluginReady());
        ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.texts.size() >= 2; }, corvalt::widgets::testing::kWaitMs))
            << boxes.texts.join(QLatin1Char('#')).toStdString();
        EXPECT_TRUE(boxes.texts[0].contains(QStringLiteral("Nu exista inregistrari pentru aceasta perioada  %U, %A...")));
        EXPECT_TRUE(boxes.texts[1].contains(QStringLiteral("Eroare la incarcarea machetei pentru liste particulare...")));
        delete w;
        QApplication::processEvents();
    }
}

TEST_F(StaffWindowTest, TheSecondEditionOffersThreeListsAContractFilterAndTheOrientation) {
    lists::frmC_CfgLstPart* w = open("Quillar904s.ListPart");
    ASSERT_TRUE(w && w->PluginReady()) << boxes.texts.join(QLatin1Char('#')).toStdString();
    QWidget* panel = w->ParticList()->widget();
    EXPECT_NEAR(twipsOf(panel->height()), 6015, corvalt::widgets::TwipsPerPixel);
    auto* list = control<QListWidget>(w, "ls_TipLista");
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(2)->text(), QStringLiteral("stat de functii pe patru randuri"));
    EXPECT_EQ(control<QLabel>(w, "lb_Filt(0)")->text(), QStringLiteral("Comisia de plata :"));
    EXPECT_EQ(control<QLabel>(w, "lb_Filt(3)")->text(), QStringLiteral("Tip de contract :"));
    EXPECT_EQ(control<QCheckBox>(w, "x_Niv(2)")->text(), QStringLiteral("Comisie de plata"));
    auto* portrait = control<QRadioButton>(w, "opt_Pag(0)");
    auto* landscape = control<QRadioButton>(w, "opt_Pag(1)");
    EXPECT_TRUE(portrait->isChecked());
    EXPECT_TRUE(portrait->isVisibleTo(panel));
    auto* part = dynamic_cast<quillarstaff::ListPart*>(w->ParticList());
    ASSERT_TRUE(part);
    EXPECT_EQ(part->GetPozPag(), 0);
    QTest::mouseClick(landscape, Qt::LeftButton, {}, QPoint(4, landscape->height() / 2));
    EXPECT_EQ(part->GetPozPag(), -1);
    QTest::mouseClick(portrait, Qt::LeftButton, {}, QPoint(4, portrait->height() / 2));
    EXPECT_EQ(part->GetPozPag(), 0);

    auto* check = control<QCheckBox>(w, "ck_Filt(3)");
    auto* combo = control<fernholt::DBComboBox>(w, "DBcb_TipContract");
    EXPECT_FALSE(combo->isEnabled());
    EXPECT_TRUE(combo->ID().isNull());
    // Ticked and left without a choice: unticked, and no clause.
    tick(check);
    ASSERT_TRUE(combo->isEnabled());
    focusAndLeave(w, combo);
    EXPECT_FALSE(check->isChecked());
    EXPECT_FALSE(combo->isEnabled());
    EXPECT_FALSE(part->GetExtraWhere().contains(QStringLiteral("TipContr")));

    // A contract type chosen with its filter ticked: the clause after the work-place
    // and employee-type ones.
    tick(check);
    combo->setID(Value(int32_t(1)));
    tick(control<QCheckBox>(w, "ck_Filt(1)"));
    control<fernholt::DBTextBox>(w, "DBtx_LocM")->setText(QStringLiteral("40000"));
    tick(control<QCheckBox>(w, "ck_Filt(2)"));
    control<fernholt::DBComboBox>(w, "DBcb_TipAnga")->setID(Value(int32_t(0)));
    EXPECT_EQ(part->GetExtraWhere(), QStringLiteral(" AND Ps.Cod_LocM=40000 AND Ps.TipAnga=0 AND Ps.TipContr=1"));

    // The staff list printed through the window with contract type 0: work place
    // 40000 with employee type 0 holds Cazan Ion (commission 1) and the VIP Dinu Mara
    // (commission 2, function 20) for a user with the VIP right in a unit that hides
    // VIP employees; without the right she is left out. The others are filtered out.
    list->setCurrentRow(0);
    combo->setID(Value(int32_t(0)));
    GCf_AccLimVIP = 1;
    for (bool right : {true, false}) {
        SCOPED_TRACE(right ? "with the VIP right" : "without the VIP right");
        AccesVIP = right;
        const Shown s = Capture([&] { printKey(w); });
        ASSERT_EQ(s.previews, 1);
        EXPECT_TRUE(s.cells.contains(QStringLiteral("|Cazan Ion|")));
        EXPECT_EQ(s.cells.contains(QStringLiteral("|Dinu Mara|")), right);
        EXPECT_EQ(s.cells.contains(QStringLiteral("|COMISIA DE PLATA : 2|")), right);
        for (const char* other : {"Avram", "Barbu", "Enea", "Fratila"})
            EXPECT_FALSE(s.cells.contains(QLatin1String(other))) << other;
        EXPECT_FALSE(workspace()->busy());
    }
}

}  // namespace
}  // namespace corvalt::plugins::stafftest
