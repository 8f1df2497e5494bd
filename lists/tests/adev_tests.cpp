// The certificates window, opened through the dispatcher with idAdev on the
// personnel fixture (persons 1, 2, 3 with pay rows in May 2024, 3 a VIP; 4 left in
// March and 20 only in the register), driven with keys: the employee grid and its
// marks, the type list and the options of each type, the printing run with a
// recording builder, the signatures and the page footers, the purpose-text picker,
// the sort by column, the templates, and the schema objects the window reads.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include "controls/grid/DBGrid.h"
#include "controls/grid/GridSort.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "lists/frmAdevText.h"
#include "lists/frmC_Adev.h"
#include "lists/mod_LsAdev.h"
#include "lists/testing/ListKit.h"
#include "lists/tests/struct_pers_support.h"
#include "platform/print/TabulorGrid.h"
#include "shell/DBPersistEx.h"

namespace adevtest {
namespace {

using corvalt::Value;

// The numbers of the grid's employees in grid order.
QList<int> marcas(const std::shared_ptr<stravon::DBRecordset>& rs) {
    QList<int> out;
    if (!rs || rs->IsEmpty()) return out;
    const int at = rs->RecNo();
    rs->MoveFirst();
    while (!rs->Eof()) {
        out << rs->GetFldAsLong(QStringLiteral("Marca"));
        rs->MoveNext();
    }
    rs->Move(at);
    return out;
}

class AdevTest : public structpers::PersTest {
protected:
    void SetUp() override {
        PersTest::SetUp();
        zhost->data()->SetRights(zhost->user().account, QStringLiteral("idAdev"), 6);
        zhost->data()->SetRights(zhost->user().account, QStringLiteral("idDoarAdevSan"), 0);
        GCf_L19 = 0;
        GCf_2023 = 0;
        InArh = false;
    }
    void TearDown() override {
        if (wfForm* w = modApp::WindowInstance(QLatin1String(lists::kAdevWindowName))) delete w;
        QApplication::processEvents();
        for (const char* b : {"LsAdevSal", "LsAdevListaCM", "LsAdevSan", "LsAdevSanatate2019", "LsAdevBazeCAS"})
            mod_LsAdev::RegisterBuilder(QLatin1String(b), nullptr);
        mod_LsAdev::AdevServText.clear();
        GCf_L19 = 0;
        GCf_2023 = 0;
        PersTest::TearDown();
    }
    lists::frmC_Adev* open() {
        return qobject_cast<lists::frmC_Adev*>(openThrough("idAdev", lists::kAdevWindowName));
    }
    static fernholt::DBTextBox* box(QWidget* w, const QString& name) { return control<fernholt::DBTextBox>(w, name); }
    static QRadioButton* period(QWidget* w, int i) {
        return control<QRadioButton>(w, QStringLiteral("OptBut_Venituri(%1)").arg(i));
    }
    // A function key as the clerk presses it on the window.
    static void key(QWidget* w, Qt::Key k) {
        QApplication::setActiveWindow(w);
        QTest::keyClick(w->findChild<lattora::DBGrid*>(QStringLiteral("DBgr_Pers")), k);
        QApplication::processEvents();
    }
    static void chooseAdev(lists::frmC_Adev* w, int id) {
        control<fernholt::DBComboBox>(w, QStringLiteral("DBcb_AdevTip"))->setID(Value(int32_t(id)));
        QApplication::processEvents();
    }
};

TEST_F(AdevTest, OpensOnTheMonthsEmployeesWithTheSalaryCertificate) {
    lists::frmC_Adev* w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" Adeverinte - SC Test SRL"));
    EXPECT_EQ(control<QLabel>(w, QStringLiteral("lb_LunAn"))->text(), QStringLiteral(" 05.2024 "));
    const auto rs = w->Employees();
    ASSERT_TRUE(rs);
    // By name: Ionescu-..., Popescu, Vasilescu; 4 and 20 have no pay row.
    EXPECT_EQ(marcas(rs), (QList<int>{2, 1, 3}));
    rs->MoveFirst();
    EXPECT_EQ(rs->GetFldAsString(QStringLiteral("cMarca")), QStringLiteral("00002"));
    EXPECT_EQ(rs->GetFldAsString(QStringLiteral("TipCtr")), QStringLiteral("[CTP]"));
    EXPECT_EQ(rs->GetFldAsLong(QStringLiteral("Mark")), 0);
    EXPECT_EQ(rs->Fields()->Item(QStringLiteral("cMarca"))->Caption(), QStringLiteral("Marca"));
    EXPECT_FALSE(rs->Fields()->Item(QStringLiteral("Marca"))->Visible());
    EXPECT_EQ(w->SelectedType(), 0);
    EXPECT_TRUE(period(w, 2)->isChecked());
    EXPECT_EQ(keyCaption(9), QStringLiteral("F9 -Tipareste"));
    EXPECT_EQ(keyCaption(6), QStringLiteral("F6 -SiPersPlec"));
    EXPECT_EQ(keyCaption(7), QStringLiteral("F7 -Text"));
    EXPECT_TRUE(workspace()->statusText().isEmpty()) << workspace()->statusText().toStdString();
    EXPECT_FALSE(w->signatures()->isHidden());
}

}  // namespace
}  // namespace adevtest
