// The certificates window, opened through the dispatcher with idAdev on the
// personnel fixture (persons 1, 2, 3 with pay rows in May 2024, 3 a VIP; 4 left in
// March and 20 only in the register), driven with keys: the employee grid and its
// marks, the type list and the options of each type, the printing run with a
// recording builder, the signatures and the page footers, the purpose-text picker,
// the sort by column, the templates, and the schema objects the window reads.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include "controls/grid/DBGrid.h"
#include "platform/flexgrid/FlexGrid.h"
#include "controls/grid/GridSort.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "data/testing/TestDatabase.h"
#include "lists/certificates/frmAdevText.h"
#include "lists/certificates/frmC_Adev.h"
#include "lists/certificates/LsAdevSal.h"
#include "lists/certificates/mod_LsAdev.h"
#include "lists/testing/ListKit.h"
#include "lists/tests/struct_pers_support.h"
#include "platform/print/TabulorGrid.h"
#include "shell/DBPersistEx.h"
#include "shell/wfZorvexInterface.h"
#include "platform/host/ZorvexWorkSpace.h"

namespace corvalt::lists::adevtest {
namespace {

using corvalt::Value;
namespace wt = corvalt::widgets::testing;

// The numbers of the grid's employees in grid order.
QList<int> marcas(const std::shared_ptr<stravon::DBRecordset>& rs) {
    QList<int> out;
    if (!rs || rs->IsEmpty()) return out;
    // The walk below ends past the last row, so the position is taken first and put back at the
    // end. Callers depend on the current row staying put; a typed-number run, for example, checks
    // that the grid is still on row 2.
    const int at = rs->RecNo();
    rs->MoveFirst();
    while (!rs->Eof()) {
        out << rs->GetFldAsLong(QStringLiteral("Marca"));
        rs->MoveNext();
    }
    rs->Move(at);
    return out;
}

// Fixture of the window tests. SetUp brings the rights and the globals to a known state, and
// TearDown deletes a window left open and undoes what a test registered in the module. The helpers
// reach the controls by object name and press keys or click, so that the window's own handlers
// run.
class AdevTest : public structpers::PersTest {
protected:
    void SetUp() override {
        PersTest::SetUp();
        // Level 6 on idAdev lets the window open, where 2 is refused. Level 0 on idDoarAdevSan
        // leaves the type list free, where 4 locks it on one health certificate.
        zhost->data()->SetRights(zhost->user().account, QStringLiteral("idAdev"), 6);
        zhost->data()->SetRights(zhost->user().account, QStringLiteral("idDoarAdevSan"), 0);
        // With both flags at 0, types 10, 11, 13 and 14 stay out of the type list. A test that
        // needs them sets the flags before it opens the window.
        GCf_L19 = 0;
        GCf_2023 = 0;
        InArh = false;
    }
    void TearDown() override {
        // A window still open goes first, while the builders and the base fixture's state are
        // still there. The events it leaves are run before anything else is taken down.
        if (wfForm* w = modApp::WindowInstance(QLatin1String(lists::kAdevWindowName))) delete w;
        QApplication::processEvents();
        // The builders registered by tests are lambdas that hold the fixture or locals of the test
        // body, so one left behind would be called with dead references. A name missing from this
        // list, such as LsAdevSalClient, has to be put back by the test that replaced it.
        for (const char* b : {"LsAdevSal", "LsAdevListaCM", "LsAdevSan", "LsAdevSanatate2019", "LsAdevBazeCAS", "LsAdevSanatate2016"})
            mod_LsAdev::RegisterBuilder(QLatin1String(b), nullptr);
        mod_LsAdev::RegisterLsAdevSal();
        // This text belongs to the module and not to the window, so it would outlive the deleted
        // window and reach the next test.
        mod_LsAdev::AdevServText.clear();
        GCf_L19 = 0;
        GCf_2023 = 0;
        PersTest::TearDown();
    }
    // Takes the dispatcher's way in, so the rights are checked as well. The result is null when no
    // window came, which is why the tests assert it before use.
    lists::frmC_Adev* open() {
        return qobject_cast<lists::frmC_Adev*>(openThrough("idAdev", lists::kAdevWindowName));
    }
    static fernholt::DBTextBox* box(QWidget* w, const QString& name) { return control<fernholt::DBTextBox>(w, name); }
    // Option 0 takes a count of months (DBtx_NrL), 1 a single month (dbTxLuna) and 2 a span from
    // one month to another (dbTxLuna_dela to dbTxLuna_panala).
    static QRadioButton* period(QWidget* w, int i) {
        return control<QRadioButton>(w, QStringLiteral("OptBut_Venituri(%1)").arg(i));
    }
    // A function key as the clerk presses it on the window.
    static void key(QWidget* w, Qt::Key k) {
        // The focus widget is one for the whole application, so the window is made active first.
        // The key goes to the focused control if that lies inside the window, and otherwise to the
        // window itself. Sent straight to the window, it would pass by the control that gets it
        // first in use.
        QApplication::setActiveWindow(w);
        QWidget* f = QApplication::focusWidget();
        QTest::keyClick(f && (f == w || w->isAncestorOf(f)) ? f : w, k);
        QApplication::processEvents();
    }
    // The option boxes the type shows, in the order of the flags.
    static QStringList shownBoxes(QWidget* w) {
        // The place in this list is the number of the flag, counted from 1: chk_TabelZileCM is 1,
        // chk_CuZile 9, chk_Fara567 15 and chk_FaraSalar 17. The expected lists are compared in
        // this order, so a new box has to go in at its flag's place.
        static const char* const boxes[] = {
            "chk_TabelZileCM", "chk_ValTichete", "chk_CuCoasig", "chk_LocMunca", "chk_Functia", "chk_ToateMarcile",
            "chk_ToateMarcileBz", "chk_CuContBanca", "chk_CuZile", "chk_CuZileBOL", "chk_CuRetineri",
            "chk_CuTichetCadou", "chk_CuUltCM", "chk_CuDataAng", "chk_Fara567", "chk_CuBazaSomCam", "chk_FaraSalar",
            "chk_CuZileSeparat", "chk_CuContributii", "chk_CuBeneficii"};
        QStringList out;
        for (const char* b : boxes)
            if (!tick(w, QLatin1String(b))->isHidden()) out << QLatin1String(b);
        return out;
    }
    // Gives -1 when no option is selected, which is what types 3, 11 and 13 expect, as they show
    // none of the three.
    static int selectedPeriod(QWidget* w) {
        for (int i = 0; i < 3; ++i)
            if (period(w, i)->isChecked()) return i;
        return -1;
    }
    // Asks for isHidden() and not isVisible(), so the answer is about the option's own state and
    // does not hang on whether its parents are on the screen.
    static QList<int> shownPeriods(QWidget* w) {
        QList<int> out;
        for (int i = 0; i < 3; ++i)
            if (!period(w, i)->isHidden()) out << i;
        return out;
    }
    static void marker(const char* name) {
        // Creating a view that exists would fail, so a marker already in the schema is left as it
        // is. The name goes into the statement unquoted and has to be a plain identifier.
        if (stravon::Dialect::ObjectExists(*DBConn, QLatin1String(name))) return;
        DBConn->Execute(QStringLiteral("CREATE VIEW %1 AS SELECT 1 AS Marker").arg(QLatin1String(name)));
    }
    static bool enabled(lists::frmC_Adev* w, const char* action) {
        return w->Actions()->Item(QLatin1String(action))->Enabled();
    }
    // The templates of the certificates in the host folder, each a grid with its name in
    // its first cell; `except` is a file that cannot be read as a template (one the
    // program ships would otherwise be copied in at start-up).
    static void writeTemplates(const QString& except = QString()) {
        const QString folder = lists::AdevTemplateFolder();
        // The host folder may not have the template folder yet; mkpath also succeeds when it is
        // there.
        QDir().mkpath(folder);
        for (const lists::AdevTemplate& t : lists::kAdevTemplates) {
            if (except == QLatin1String(t.name)) {
                QFile broken(folder + QLatin1String(t.name) + QStringLiteral(".ogl"));
                if (broken.open(QIODevice::WriteOnly | QIODevice::Truncate)) broken.write("not a layout");
                continue;
            }
            corvalt::print::TabulorGrid g;
            g.SetColCount(3);
            // The name in the first cell lets a test tell which template was loaded into which of
            // the window's grids.
            g.SetCellValue(1, 1, QLatin1String(t.name));
            g.SaveLayoutFile(folder + QLatin1String(t.name) + QStringLiteral(".ogl"));
        }
    }
    // A double click on the grid's cell, as the clerk does it.
    static void doubleClick(lists::frmC_Adev* w, int row, int col) {
        // Row 1 is the first employee, as row 0 holds the headings: doubleClick(w, 2, 3) hits the
        // second row, person 2 being on the first and person 1 on the second. The cell has to be
        // in view, since the click goes to its centre on the viewport.
        corvalt::flexgrid::FlexGrid* fx = w->persGrid()->hFlex();
        QTest::mouseDClick(fx->viewport(), Qt::LeftButton, Qt::NoModifier, fx->cellRect(row, col).center());
        QApplication::processEvents();
    }
    static QList<int> marks(lists::frmC_Adev* w) {
        QList<int> out;
        // Expects a recordset to be there, unlike marcas(). A Mark other than 0 comes out as 1, so
        // the expected lists do not depend on how the column stores true, and the position is put
        // back as in marcas().
        const auto rs = w->Employees();
        const int at = rs->RecNo();
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) out << (rs->GetFldAsLong(QStringLiteral("Mark")) != 0 ? 1 : 0);
        rs->Move(at);
        return out;
    }
    static void chooseAdev(lists::frmC_Adev* w, int id) {
        // The choice goes by the type's number and not by its place in the list, where type 10 can
        // stand second. The events are run so that the options have followed before the caller
        // looks at them.
        control<fernholt::DBComboBox>(w, QStringLiteral("DBcb_AdevTip"))->setID(Value(int32_t(id)));
        QApplication::processEvents();
    }
};

// The state before a key is pressed: who is listed and in what order, the type and period chosen
// at the start, the captions of the function keys, and an empty status line.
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
    // The grid shows cMarca, the number padded to five digits, under the heading Marca. The
    // numeric Marca stays in the recordset but hidden, and that is the one the helpers and the
    // recording builders read.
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


// Opens a new window for each combination of month, VIP limit, work-place limit and account, and
// compares the employees listed.
TEST_F(AdevTest, TheGridKeepsToTheUsersVipAndWorkPlaceLimitsInEitherMonth) {
    struct Case {
        const char* what;
        bool archived;
        bool hideVip;
        bool limitPlaces;
        // The work-place limit goes by account. The apostrophe in o'brien would end an SQL string
        // too early if the name went into the query as it is.
        const char* account;
        // Numbers above this threshold are left out and the threshold itself stays: with 2,
        // persons 2 and 1 are listed and 3 is not, while 9000 leaves out none of the fixture.
        int vacant;
        QList<int> marcas;
    };
    const Case cases[] = {
        {"working month, no limit", false, false, false, "operator", 9000, {2, 1, 3}},
        {"working month, VIP hidden", false, true, false, "operator", 9000, {2, 1}},
        {"working month, work place 1", false, false, true, "operator", 9000, {1, 3}},
        {"working month, work place 2 of o'brien", false, false, true, "o'brien", 9000, {2}},
        {"working month, above the vacant threshold", false, false, false, "operator", 2, {2, 1}},
        // The archived persons carry no names: by number.
        {"archived month, no limit", true, false, false, "operator", 9000, {1, 2, 3}},
        {"archived month, VIP and work place 1", true, true, true, "operator", 9000, {1}},
        {"archived month, work place 2 of o'brien", true, false, true, "o'brien", 9000, {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The window builds its list as it opens, so the month, the limits and the account all
        // have to be set before open().
        InArh = c.archived;
        GCf_A_s = 2024;
        GCf_L_s = c.archived ? 4 : 5;
        // Limit and exemption are set against each other: hiding the VIPs means GCf_AccLimVIP on
        // and AccesVIP off. The work-place pair below works the same way.
        GCf_AccLimVIP = c.hideVip ? 1 : 0;
        AccesVIP = !c.hideVip;
        GCf_AccLimLM = c.limitPlaces ? 1 : 0;
        AccesLM = !c.limitPlaces;
        CurrentUser.Account = QLatin1String(c.account);
        GCf_Vacant = Value(int32_t(c.vacant));
        lists::frmC_Adev* w = open();
        ASSERT_TRUE(w);
        EXPECT_EQ(marcas(w->Employees()), c.marcas);
        EXPECT_EQ(control<QLabel>(w, QStringLiteral("lb_LunAn"))->text().endsWith(QStringLiteral("(A) ")), c.archived);
        // Without this the next round would find the window of this one still open, listing
        // employees under the old settings.
        delete w;
        QApplication::processEvents();
    }
    InArh = false;
    GCf_L_s = 5;
}

// F6 switches between the month's employees and the whole register, and F3 and F4 work on whatever
// is listed then, the departed included.
TEST_F(AdevTest, F6ShowsTheDepartedAndF3F4MarkAndClearEveryRow) {
    lists::frmC_Adev* w = open();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->Employees()->Fields()->Item(QStringLiteral("TipCtr")));
    key(w, Qt::Key_F6);
    // Every person of the register, by name: Albu, Ionescu, Lungeanu, Popescu, Vasilescu.
    EXPECT_EQ(marcas(w->Employees()), (QList<int>{20, 2, 4, 1, 3}));
    // The caption tells what the next press will do and not what is shown now: SiPersPlec while
    // the departed are hidden, FaraPersPlec while they are listed.
    EXPECT_EQ(keyCaption(6), QStringLiteral("F6 -FaraPersPlec"));
    EXPECT_FALSE(w->departedHidden());
    bool tagged = false;
    // The fields are walked by index, which shows that TipCtr is gone without asking Item() for a
    // name that is not there.
    for (int32_t i = 0; i < w->Employees()->Fields()->Count(); ++i)
        tagged = tagged || w->Employees()->Fields()->Item(Value(i))->Name() == QLatin1String("TipCtr");
    EXPECT_FALSE(tagged) << "the reload has no contract-type tag";
    key(w, Qt::Key_F3);
    EXPECT_EQ(marks(w), (QList<int>{1, 1, 1, 1, 1}));
    // Marking walks the whole recordset and then leaves the grid on the first row, position 0.
    EXPECT_EQ(w->Employees()->RecNo(), 0);
    key(w, Qt::Key_F4);
    EXPECT_EQ(marks(w), (QList<int>{0, 0, 0, 0, 0}));
    key(w, Qt::Key_F6);
    EXPECT_EQ(marcas(w->Employees()), (QList<int>{2, 1, 3}));
    EXPECT_EQ(keyCaption(6), QStringLiteral("F6 -SiPersPlec"));
}

// The purpose text belongs to the marked row that is current, so it has to go both when the mark
// is cleared and when the clerk moves to a row without one.
TEST_F(AdevTest, ADoubleClickMarksTheRowAndASecondClearsItAndThePurpose) {
    lists::frmC_Adev* w = open();
    ASSERT_TRUE(w);
    auto* serv = control<QLineEdit>(w, QStringLiteral("Tx_Serv"));
    doubleClick(w, 2, 3);
    EXPECT_EQ(marks(w), (QList<int>{0, 1, 0}));
    // Typed after the mark is set and before the second double click, so the empty box below can
    // only come from clearing the mark.
    serv->setText(QStringLiteral("la banca"));
    doubleClick(w, 2, 3);
    EXPECT_EQ(marks(w), (QList<int>{0, 0, 0}));
    EXPECT_TRUE(serv->text().isEmpty());
    // Moving onto an unmarked row empties the purpose too.
    doubleClick(w, 1, 3);
    serv->setText(QStringLiteral("la banca"));
    // Moves the recordset and not the grid's cursor. Row 0 is the marked one and position 2, the
    // third row, has no mark, so the change of current row alone has to empty the box.
    w->Employees()->Move(2);
    QApplication::processEvents();
    EXPECT_TRUE(serv->text().isEmpty());
}

TEST_F(AdevTest, AUserWithoutTheRightGetsNoWindow) {
    // Set after SetUp gave level 6 and before the window is asked for; the refusal shows as a null
    // window and a status text.
    zhost->data()->SetRights(zhost->user().account, QStringLiteral("idAdev"), 2);
    EXPECT_FALSE(open());
    EXPECT_EQ(workspace()->statusText(), QStringLiteral("Nu aveti acces la acest meniu..."));
}


// The same list read twice, first with both month flags off and then with both on; the entries
// have the form number-text, parted by semicolons.
TEST_F(AdevTest, TheTypeListFollowsTheMarkersAndTheMonthsFlags) {
    {
        lists::frmC_Adev* w = open();
        ASSERT_TRUE(w);
        // Types 1 and 3 come from AdeverintaRetinere(1), types 4, 5, 7, 8, 9 and 12 from the
        // markers AdeverintaSanatate2016, AdeverintaVechime, AdeverintaSporNoapte,
        // AdeverintaSanatate2019 and AdeverintaXXX, which every database has.
        EXPECT_EQ(combo(w, QStringLiteral("DBcb_AdevTip"))->ListItems(),
                  QStringLiteral("0-Salarizare;2-Lista Certificatelor Medicale;6-Baze CAsS;1-Sanatate;3-Retineri;"
                                 "4-Sanatate din 2016;5-Adeverinta vechime;7-Adeverinta spor noapte;"
                                 "8-Sanatate din 2019;9-Adeverinta COVID-19;12-Adev COVID-19 noapte"));
        delete w;
    }
    // The schema already has both markers, so nothing is created here. What the second list has
    // more than the first, types 10, 11, 13 and 14, comes from the two flags.
    for (const char* m : {"AdeverintaSanatate2016", "AdeverintaSanatate2019"})
        marker(m);
    // Set only after the first window is gone, as a window fills its type list while opening.
    GCf_L19 = 1;
    GCf_2023 = 1;
    lists::frmC_Adev* w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(combo(w, QStringLiteral("DBcb_AdevTip"))->ListItems(),
              QStringLiteral("0-Salarizare;10-Sanatate din 2020;2-Lista Certificatelor Medicale;6-Baze CAsS;"
                             "1-Sanatate;3-Retineri;4-Sanatate din 2016;5-Adeverinta vechime;"
                             "7-Adeverinta spor noapte;8-Sanatate din 2019;9-Adeverinta COVID-19;"
                             "12-Adev COVID-19 noapte;11-Anexa Somaj Tehnic;13-Declaratie - Oug16/2022;"
                             "14-Adeverinta coasigurat"));
    chooseAdev(w, 13);
    EXPECT_EQ(w->SelectedType(), 13);
    EXPECT_EQ(combo(w, QStringLiteral("DBcb_AdevTip"))->Value(), QStringLiteral("Declaratie - Oug16/2022"));
}

// One table for what choosing a type does to the window: which boxes and period options show, what
// is selected, whether F7 works, and that the purpose text is emptied.
TEST_F(AdevTest, EachTypeShowsItsOptionsAndSelectsItsPeriod) {
    // The templates have to be in the folder before the window opens, since it notes the missing
    // ones at that moment and shows a message box when such a type is chosen.
    writeTemplates();
    marker("AdeverintaSanatate2016");
    GCf_L19 = 1;
    GCf_2023 = 1;
    lists::frmC_Adev* w = open();
    ASSERT_TRUE(w);
    const QStringList salary = {"chk_ValTichete", "chk_LocMunca", "chk_Functia", "chk_ToateMarcile",
                                "chk_ToateMarcileBz", "chk_CuContBanca", "chk_CuZile", "chk_CuZileBOL",
                                "chk_CuRetineri", "chk_CuTichetCadou", "chk_Fara567", "chk_CuBazaSomCam",
                                "chk_FaraSalar", "chk_CuZileSeparat", "chk_CuContributii", "chk_CuBeneficii"};
    const QStringList health = {"chk_CuCoasig", "chk_CuUltCM", "chk_CuDataAng", "chk_Fara567"};
    struct Case {
        int type;
        QStringList boxes;
        QList<int> periods;
        // Index of the selected period option, or -1 where the type shows none.
        int selected;
        const char* months;  // DBtx_NrL
        bool f7;
        // Caption of period option 0, or null for the types that hide the options, where it is not
        // compared.
        const char* option0;
    };
    const Case cases[] = {
        {0, salary, {0, 1, 2}, 2, "", true, "Venituri pe mai multe luni"},
        {1, {"chk_TabelZileCM"}, {0, 1}, 1, "", true, "CM pe mai multe luni"},
        {2, {}, {0, 1}, 1, "", false, "CM pe mai multe luni"},
        {6, {"chk_LocMunca", "chk_Functia", "chk_ToateMarcile", "chk_ToateMarcileBz"}, {0}, 0, "12", true,
         "Venituri pe mai multe luni"},
        {7, {"chk_LocMunca", "chk_Functia"}, {0}, 0, "12", true, "Venituri pe mai multe luni"},
        {4, health, {0, 1}, 1, "", true, "CM pe mai multe luni"},
        {10, health, {0, 1}, 1, "", true, "CM pe mai multe luni"},
        {3, {}, {}, -1, "12", true, nullptr},
        {11, {}, {}, -1, "12", true, nullptr},
        {13, {}, {}, -1, "12", true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // F7 as the type before left it: type 2 disables it, the others enable it.
        chooseAdev(w, 2);
        // Type 2 goes by way of type 0, so its F7 has to change from on to off. Types 3 and 13
        // come from type 0 after the next line, and the others are chosen twice in a row, where
        // the second choice must still empty the purpose text.
        chooseAdev(w, c.type == 2 ? 0 : c.type);
        if (c.type == 3 || c.type == 13) chooseAdev(w, 0);
        control<QLineEdit>(w, QStringLiteral("Tx_Serv"))->setText(QStringLiteral("x"));
        chooseAdev(w, c.type);
        EXPECT_EQ(shownBoxes(w), c.boxes);
        EXPECT_EQ(shownPeriods(w), c.periods);
        EXPECT_EQ(selectedPeriod(w), c.selected);
        EXPECT_EQ(box(w, QStringLiteral("DBtx_NrL"))->Text(), QLatin1String(c.months));
        // The month box opens for typing with option 0 only. Types 3, 11 and 13 hold 12 in it all
        // the same, but disabled.
        EXPECT_EQ(box(w, QStringLiteral("DBtx_NrL"))->isEnabled(), c.selected == 0);
        EXPECT_EQ(enabled(w, "actText"), c.f7);
        EXPECT_TRUE(control<QLineEdit>(w, QStringLiteral("Tx_Serv"))->text().isEmpty());
        if (c.option0) {
            EXPECT_EQ(period(w, 0)->text(), QLatin1String(c.option0));
        }
        // The decision number shows for type 11 alone of the types in the table.
        EXPECT_EQ(!w->findChild<QWidget*>(QStringLiteral("DBtx_NrDecizie"))->isHidden(), c.type == 11);
    }
    chooseAdev(w, 0);
    // One box, flag 15, serves several types under different captions, so its tick means something
    // else for type 0 than for type 4.
    EXPECT_EQ(tick(w, QStringLiteral("chk_Fara567"))->Caption(), QStringLiteral("Cu difierenta rest plata"));
    chooseAdev(w, 4);
    EXPECT_EQ(tick(w, QStringLiteral("chk_Fara567"))->Caption(), QStringLiteral("Fara 05, 06, 07, 09, 17, 51, 91, 92"));
    // Nothing in this test ticks the box; choosing the health type does.
    EXPECT_EQ(tick(w, QStringLiteral("chk_CuUltCM"))->Value(), 1);
    // A period option blanks the boxes of the other two.
    chooseAdev(w, 0);
    box(w, QStringLiteral("dbTxLuna_dela"))->setText(QStringLiteral("1"));
    // A click and not setChecked(), so the option is changed the way the clerk changes it and the
    // handlers that blank and disable the other boxes run.
    period(w, 1)->click();
    EXPECT_TRUE(box(w, QStringLiteral("dbTxLuna_dela"))->Text().isEmpty());
    EXPECT_FALSE(box(w, QStringLiteral("dbTxLuna_dela"))->isEnabled());
    EXPECT_TRUE(box(w, QStringLiteral("dbTxLuna"))->isEnabled());
    // A hidden box keeps its value across types.
    tick(w, QStringLiteral("ck_IncLC"))->setValue(1);
    chooseAdev(w, 3);
    EXPECT_EQ(tick(w, QStringLiteral("ck_IncLC"))->Value(), 1);
}

// Level 4 on idDoarAdevSan fixes the type as the window opens and disables the list. The type is
// 4, or 10 when GCf_L19 is on.
TEST_F(AdevTest, AHealthOnlyUserIsLockedOnTheHealthCertificate) {
    writeTemplates();
    zhost->data()->SetRights(zhost->user().account, QStringLiteral("idDoarAdevSan"), 4);
    marker("AdeverintaSanatate2016");
    struct Case {
        int l19;
        int type;
    };
    for (const Case& c : {Case{0, 4}, Case{1, 10}}) {
        SCOPED_TRACE(c.type);
        GCf_L19 = int16_t(c.l19);
        lists::frmC_Adev* w = open();
        ASSERT_TRUE(w);
        EXPECT_TRUE(w->healthOnly());
        EXPECT_EQ(w->SelectedType(), c.type);
        EXPECT_FALSE(combo(w, QStringLiteral("DBcb_AdevTip"))->isEnabled());
        // The locked window starts on the count of months, filled with 12. The same types chosen
        // from the free list start on option 1 with the count empty.
        EXPECT_EQ(selectedPeriod(w), 0);
        EXPECT_EQ(box(w, QStringLiteral("DBtx_NrL"))->Text(), QStringLiteral("12"));
        EXPECT_EQ(period(w, 0)->text(), QStringLiteral("CM pe mai multe luni"));
        EXPECT_TRUE(enabled(w, "actText"));
        delete w;
        QApplication::processEvents();
    }
}


// What a recording builder saw of one certificate.
struct Issued {
    // The type whose builder name was called, taken from the registration and not from what the
    // window shows.
    int type;
    int marca;
    // The certificate's number, 0 when the clerk gave no first number.
    int nrAdev;
    int current;  // Marca of the grid's current row during the call
    // In the order of the type's own flag list and not by flag number: for type 0 the first place
    // holds flag 2.
    std::vector<bool> flags;
};

// Puts recorders in the place of four builders, so a run with F9 leaves a list of what was handed
// to them instead of printed pages. A test that needs other behaviour registers its own builder
// over the recorder, and AdevTest::TearDown clears them again.
class AdevRunTest : public AdevTest {
protected:
    void SetUp() override {
        AdevTest::SetUp();
        // The type is copied into the lambda by name because a structured binding cannot be
        // captured directly before C++20.
        for (const auto& [type, name] : std::vector<std::pair<int, const char*>>{
                 {0, "LsAdevSal"}, {2, "LsAdevListaCM"}, {1, "LsAdevSan"}, {6, "LsAdevBazeCAS"}})
            mod_LsAdev::RegisterBuilder(QLatin1String(name), [this, type = type](mod_LsAdev::AdevWindow& w,
                                                                                  const mod_LsAdev::BuilderCall& c) {
                // The module holds the window in FormObj for the length of the call. The tests
                // check that it is null again afterwards.
                EXPECT_EQ(mod_LsAdev::FormObj(), &w);
                const auto rs = w.Employees();
                issued.push_back({type, c.marca, c.nrAdev, rs->GetFldAsLong(QStringLiteral("Marca")), c.flags});
                // Thrown after the record is made, so a failing call still counts as issued.
                if (raise) throw corvalt::Error(5, QStringLiteral("test"), QStringLiteral("Nu merge"));
            });
    }
    // F9, with the message boxes on the way answered and kept. These runs are not
    // about the salary certificate's income period: one left empty is filled (the
    // year's months up to the working one), as the window refuses to print without it.
    liststesting::Printed print(lists::frmC_Adev* w) {
        // Each run starts with empty records, so what a test reads afterwards belongs to its last
        // print() alone.
        issued.clear();
        boxes.texts.clear();
        // In the fixture's month this gives 1/2024 to 5/2024. A box that already holds something
        // keeps it, and the values filled in stay in the window for the runs that follow.
        const std::pair<const char*, int> period[] = {{"dbTxLuna_dela", 1},
                                                      {"dbTxAnul_dela", GCf_A_s},
                                                      {"dbTxLuna_panala", GCf_L_s},
                                                      {"dbTxAnul_panala", GCf_A_s}};
        for (const auto& [name, v] : period)
            if (auto* b = box(w, QLatin1String(name)); b->Text().isEmpty()) b->setText(QString::number(v));
        // Output is watched on grid 1 while F9 is pressed, so certificates drawn into the other
        // grids do not show in the returned record.
        return liststesting::PrintGrid(w->printGrid(1), false, [&] { key(w, Qt::Key_F9); });
    }
    // The member pointer picks the column: numbers(issued, &Issued::nrAdev) gives the certificate
    // numbers in the order of issue.
    static QList<int> numbers(const std::vector<Issued>& v, int Issued::*member) {
        QList<int> out;
        for (const Issued& i : v) out << i.*member;
        return out;
    }
    std::vector<Issued> issued;
    // Set by a test to make the recorders fail with error 5.
    bool raise = false;
};

// Numbering counts on from the typed first number, one per marked row: 100 gives 100, 101 and 102
// to persons 2, 1 and 3.
TEST_F(AdevRunTest, MarkedRowsAreNumberedFromTheFirstNumberInGridOrder) {
    lists::frmC_Adev* w = open();
    ASSERT_TRUE(w);
    key(w, Qt::Key_F3);
    box(w, QStringLiteral("DBtx_NrAdev"))->setText(QStringLiteral("100"));
    print(w);
    EXPECT_EQ(numbers(issued, &Issued::marca), (QList<int>{2, 1, 3}));
    EXPECT_EQ(numbers(issued, &Issued::nrAdev), (QList<int>{100, 101, 102}));
    // The grid moves along with the run, so a builder finds its own employee on the current row.
    EXPECT_EQ(numbers(issued, &Issued::current), (QList<int>{2, 1, 3}));
    box(w, QStringLiteral("DBtx_NrAdev"))->setText(QString());
    print(w);
    // With no first number there is nothing to count from, so the three certificates get 0 and not
    // 0, 1, 2.
    EXPECT_EQ(numbers(issued, &Issued::nrAdev), (QList<int>{0, 0, 0}));
    // An employee number of 0 prints the marks as well.
    box(w, QStringLiteral("DBtx_Marca"))->setText(QStringLiteral("0"));
    print(w);
    EXPECT_EQ(issued.size(), 3u);
    // Nothing marked, nothing typed: nothing issued, the actions given back.
    box(w, QStringLiteral("DBtx_Marca"))->setText(QString());
    key(w, Qt::Key_F4);
    print(w);
    EXPECT_TRUE(issued.empty());
    for (const char* a : {"actTipar", "actCancel", "actText"}) EXPECT_TRUE(enabled(w, a)) << a;
}

TEST_F(AdevRunTest, ATypedEmployeeNumberPrintsThatEmployeeOnly) {
    lists::frmC_Adev* w = open();
    ASSERT_TRUE(w);
    // All three rows are marked, so a single certificate shows that the typed number takes
    // precedence over the marks.
    key(w, Qt::Key_F3);
    w->Employees()->Move(2);  // Vasilescu is current
    box(w, QStringLiteral("DBtx_Marca"))->setText(QStringLiteral("1"));
    box(w, QStringLiteral("DBtx_NrAdev"))->setText(QStringLiteral("7"));
    print(w);
    ASSERT_EQ(issued.size(), 1u);
    EXPECT_EQ(issued[0].marca, 1);
    EXPECT_EQ(issued[0].nrAdev, 7);
    EXPECT_EQ(issued[0].current, 1) << "the builders read the typed employee from the grid";
    EXPECT_EQ(w->Employees()->RecNo(), 2) << "the grid goes back to where the clerk left it";
}

// The flags are read from the boxes whether they are shown or not. What decides is the type's flag
// list.
TEST_F(AdevRunTest, AHiddenTickedBoxStillTravelsWithItsFlag) {
    lists::frmC_Adev* w = open();
    ASSERT_TRUE(w);
    tick(w, QStringLiteral("chk_FaraSalar"))->setValue(1);  // shown for type 0
    tick(w, QStringLiteral("chk_TabelZileCM"))->setValue(1);
    // Type 6 hides both ticked boxes. chk_FaraSalar is flag 17, the last in this type's list, so
    // the fifth place is true; chk_TabelZileCM is flag 1, which the list does not have, so that
    // tick is dropped.
    chooseAdev(w, 6);
    EXPECT_TRUE(tick(w, QStringLiteral("chk_TabelZileCM"))->isHidden());
    box(w, QStringLiteral("DBtx_Marca"))->setText(QStringLiteral("2"));
    print(w);
    ASSERT_EQ(issued.size(), 1u);
    // Type 6 takes flags 4, 5, 8, 6 and 17.
    EXPECT_EQ(issued[0].flags, (std::vector<bool>{false, false, false, false, true}));
    // Type 1 takes flag 1 alone, and the tick set before the run with type 6 is still there.
    chooseAdev(w, 1);
    print(w);
    ASSERT_EQ(issued.size(), 1u);
    EXPECT_EQ(issued[0].type, 1);
    EXPECT_EQ(issued[0].flags, (std::vector<bool>{true}));
    // A greyed "Cu zile" box counts as unticked; type 0 has it as its seventh flag.
    chooseAdev(w, 0);
    tick(w, QStringLiteral("chk_CuZile"))->setValue(2);
    print(w);
    ASSERT_EQ(issued.size(), 1u);
    EXPECT_FALSE(issued[0].flags[6]);
    tick(w, QStringLiteral("chk_CuZile"))->setValue(1);
    print(w);
    EXPECT_TRUE(issued[0].flags[6]);
}

// An error thrown inside a builder ends in one message box with its number and text, and the
// window can be used again afterwards.
TEST_F(AdevRunTest, ABuilderThatFailsIsReportedAndTheActionsComeBack) {
    lists::frmC_Adev* w = open();
    ASSERT_TRUE(w);
    raise = true;
    box(w, QStringLiteral("DBtx_Marca"))->setText(QStringLiteral("2"));
    print(w);
    EXPECT_EQ(boxes.texts.size(), 1);
    EXPECT_TRUE(boxed(QStringLiteral("5 - Nu merge"))) << boxes.texts.join(QLatin1Char('/')).toStdString();
    for (const char* a : {"actTipar", "actCancel", "actText"}) EXPECT_TRUE(enabled(w, a)) << a;
    // The module lets go of the window on the error path too. A pointer kept here would outlive
    // the window.
    EXPECT_EQ(mod_LsAdev::FormObj(), nullptr);
    // After the list of medical certificates F7 stays off, after a salary one it is back.
    raise = false;
    chooseAdev(w, 2);
    print(w);
    // Type 2 has F7 disabled from the moment it is chosen, so giving the actions back after a run
    // must not switch it on.
    EXPECT_FALSE(enabled(w, "actText"));
    chooseAdev(w, 0);
    print(w);
    EXPECT_TRUE(enabled(w, "actText"));
}

TEST_F(AdevRunTest, AMissingTemplateDisablesOnlyItsType) {
    marker("AdeverintaSanatate2019");
    marker("AdeverintaSanatate2016");
    // The 2019 template is there but unreadable, which has to count as missing; the remaining ones
    // load.
    writeTemplates(QStringLiteral("AdeverintaSanatate2019"));
    lists::frmC_Adev* w = open();
    ASSERT_TRUE(w);
    const QString missing = lists::AdevTemplateFolder() + QStringLiteral("AdeverintaSanatate2019.ogl");
    // The map goes by certificate type, while printGrid() below goes by grid number: grid 2 holds
    // the template of type 4.
    EXPECT_EQ(w->missingTemplates().value(8), missing);
    EXPECT_EQ(w->missingTemplates().size(), 1);
    // The others are in their grids.
    EXPECT_EQ(w->printGrid(2)->GetCellValue(1, 1), QStringLiteral("AdeverintaSanatate2016"));
    EXPECT_EQ(w->printGrid(10)->GetCellValue(1, 1), QStringLiteral("AdeverintaCoasigurat"));
    // Counts calls of the builder and not registrations. It must stay 0, as the missing template
    // stops the run before the builder.
    int registered = 0;
    mod_LsAdev::RegisterBuilder(QStringLiteral("LsAdevSanatate2019"),
                                [&](mod_LsAdev::AdevWindow&, const mod_LsAdev::BuilderCall&) { ++registered; });
    boxes.texts.clear();
    // Choosing the type already reports the file once. print() then clears the kept boxes, so the
    // single one after it comes from the run.
    chooseAdev(w, 8);
    EXPECT_EQ(boxes.texts.size(), 1);
    EXPECT_TRUE(boxed(missing)) << boxes.texts.join(QLatin1Char('/')).toStdString();
    box(w, QStringLiteral("DBtx_Marca"))->setText(QStringLiteral("2"));
    print(w);
    EXPECT_EQ(boxes.texts.size(), 1);
    EXPECT_TRUE(boxed(missing));
    EXPECT_EQ(registered, 0);
    EXPECT_FALSE(enabled(w, "actText")) << "F7 stays off after a 2019 certificate";
    // The fault stays with type 8: the salary certificate prints in the same window right after
    // it.
    chooseAdev(w, 0);
    print(w);
    EXPECT_EQ(issued.size(), 1u);
}


TEST_F(AdevRunTest, TheSignatureGridKeepsEachSignerOnOneSide) {
    lists::frmC_Adev* w = open();
    ASSERT_TRUE(w);
    corvalt::print::TabulorGrid* g = w->signatures();
    // Two signers in rows 1 and 2, with the headings in row 0. Columns 1 and 4 are the ticks for
    // the two sides, 2 the name and 3 the title.
    ASSERT_EQ(g->GetRowCount(), 2);
    EXPECT_EQ(g->GetCellValue(0, 2), QStringLiteral("Numele celui care semneaza"));
    EXPECT_EQ(g->GetCellValue(1, 2), QStringLiteral("Ionescu Maria"));
    EXPECT_EQ(g->GetCellValue(2, 3), QStringLiteral("Contabil sef"));
    EXPECT_EQ(g->GetCellValue(1, 1), QStringLiteral("0"));
    EXPECT_EQ(g->GetColWidth(2), 200);
    // The side chosen first wins, both ways.
    g->userEdit(1, 4, QStringLiteral("1"), true);
    g->userEdit(1, 1, QStringLiteral("1"), true);
    EXPECT_EQ(g->GetCellValue(1, 1), QStringLiteral("0"));
    EXPECT_EQ(g->GetCellValue(1, 4), QStringLiteral("1"));
    g->userEdit(2, 1, QStringLiteral("1"), true);
    g->userEdit(2, 4, QStringLiteral("1"), true);
    EXPECT_EQ(g->GetCellValue(2, 4), QStringLiteral("0"));
    EXPECT_EQ(g->GetCellValue(2, 1), QStringLiteral("1"));

    // Indexed by side, then name (0) or title (1), then signer. Side 0 is column 1 and side 1 is
    // column 4, so the first signer, ticked in column 4, lands in seen[1][0][0] and seen[1][1][0],
    // and the second in seen[0][0][1] and seen[0][1][1].
    mod_LsAdev::Signers seen;
    mod_LsAdev::RegisterBuilder(QStringLiteral("LsAdevSal"), [&](mod_LsAdev::AdevWindow&, const mod_LsAdev::BuilderCall&) {
        // Called inside the builder, where the signatures are read from the window that is
        // printing, and copied out before the dispatch ends.
        mod_LsAdev::LoadAdevSemnaturi();
        seen = mod_LsAdev::AdevSemnaturi;
    });
    box(w, QStringLiteral("DBtx_Marca"))->setText(QStringLiteral("2"));
    print(w);
    EXPECT_EQ(seen[1][0][0], QStringLiteral("Ionescu Maria"));
    EXPECT_EQ(seen[1][1][0], QStringLiteral("Director"));
    EXPECT_EQ(seen[0][0][0], QString());
    EXPECT_EQ(seen[0][0][1], QStringLiteral("Stănescu Ștefan"));
    EXPECT_EQ(seen[0][1][1], QStringLiteral("Contabil sef"));
    EXPECT_EQ(seen[1][0][1], QString());
    // A row ticked on both sides by other means fills both sides.
    g->SetCellValue(1, 1, QStringLiteral("1"));
    print(w);
    EXPECT_EQ(seen[0][0][0], QStringLiteral("Ionescu Maria"));
    EXPECT_EQ(seen[1][0][0], QStringLiteral("Ionescu Maria"));
}

TEST_F(AdevRunTest, TheFooterOfTheCodeDrawnCertificatesFollowsTheEdition) {
    // The client texts are the installation's.
    QDir().mkpath(lists::AdevTemplateFolder());
    QFile ini(lists::AdevTemplateFolder() + QStringLiteral("editie.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // The first two entries appear in the footer of edition 252, the last two in the notice of
    // edition 255.
    ini.write("[Adeverinte]\ncompanyLine=Client SA, Str. Unu 1, Cluj 400001\ncontactLine=Tel 0264 000 000\n"
              "legalName=Client SA\nnotification=1234\n");
    ini.close();
    struct Case {
        int edition;
        int type;
        // A list with one empty string means one page printed without a footer, not that nothing
        // was printed.
        QStringList footer;  // the footer cells of the page
    };
    const QString notice = QStringLiteral(
        "F1.2 |Client SA este operator de date cu caracter personal, potrivit notificarii 1234. Prin completarea "
        "documentelor sunteti|; F2.2 |de acord cu prelucrarea datelor dumneavoastra cu caracter personal. Datele "
        "sunt protejate conform legislatiei in vigoare pentru confidentialitatea si|; F3.2 |securitatea "
        "prelucrarii datelor si nu vor fi folosite in alte scopuri decat cele mentionate in continutul "
        "documentului.|");
    const Case cases[] = {
        {0, 0, {QString()}},
        {255, 0, {notice}},
        {252, 0,
         {QStringLiteral("F1.1 |") + QString(89, QLatin1Char('_')) +
          QStringLiteral("|; F3.2 |Client SA, Str. Unu 1, Cluj 400001|; F4.2 |Tel 0264 000 000|")}},
        {252, 2, {QString()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edition * 100 + c.type);
        // Set before open(), because the signature grid is hidden or shown according to the
        // edition while the window is set up.
        GCf_ModCReal = Value(int32_t(c.edition));
        lists::frmC_Adev* w = open();
        ASSERT_TRUE(w);
        EXPECT_EQ(w->signatures()->isHidden(), c.edition == 252);
        for (const char* name : {"LsAdevSal", "LsAdevSalClient", "LsAdevListaCM"})
            mod_LsAdev::RegisterBuilder(QLatin1String(name), [](mod_LsAdev::AdevWindow& win, const mod_LsAdev::BuilderCall&) {
                corvalt::print::TabulorGrid* g = win.printGrid(1);
                g->SetColCount(2);
                g->SetCellValue(1, 1, QStringLiteral("ADEVERINTA"));
                g->PrintPreview(0);
            });
        chooseAdev(w, c.type);
        box(w, QStringLiteral("DBtx_Marca"))->setText(QStringLiteral("2"));
        const liststesting::Printed out = print(w);
        EXPECT_EQ(out.previews, 1);
        EXPECT_EQ(out.footers, c.footer);
        delete w;
        QApplication::processEvents();
    }
    // TearDown does not clear this name, so the builder proper is put back here.
    mod_LsAdev::RegisterLsAdevSalClient();
}


// Adds purpose texts of two kinds and one without a kind, together with sick leave for the
// placeholders to count. The tests open the picker with F7 and compare the texts it lists,
// placeholders already filled in.
class AdevTextTest : public AdevTest {
protected:
    void SetUp() override {
        AdevTest::SetUp();
        // The working month's leave lies in pFoiBoala and that of earlier months in pArhFoiBoala,
        // so a period that ends in May 2024 has to add up both tables.
        const char* const rows[] = {
            "INSERT INTO pSetAdeverinte (Tip, Descriere) VALUES ('SAL', 'Banca, perioada @@perioada@@')",
            "INSERT INTO pSetAdeverinte (Tip, Descriere) VALUES ('SAN', 'Medic, @@aNrFoiBoala@@ zile CM')",
            "INSERT INTO pSetAdeverinte (Tip, Descriere) VALUES ('', 'Text general')",
            // Popescu's sick leave: May 2024 5 days, June 2023 3, May 2023 7, January 2024 10 of code 1.
            "INSERT INTO pFoiBoala (Cod_Unit, Anul, Luna, Marca, CodBoala, ZBCal) VALUES (1, 2024, 5, 1, 0, 5)",
            "INSERT INTO pArhFoiBoala (Id_FB, Cod_Unit, Anul, Luna, Marca, CodBoala, ZBCal) VALUES (901, 1, 2023, 6, 1, 0, 3)",
            "INSERT INTO pArhFoiBoala (Id_FB, Cod_Unit, Anul, Luna, Marca, CodBoala, ZBCal) VALUES (902, 1, 2023, 5, 1, 0, 7)",
            "INSERT INTO pArhFoiBoala (Id_FB, Cod_Unit, Anul, Luna, Marca, CodBoala, ZBCal) VALUES (903, 1, 2024, 1, 1, 1, 10)",
            // Another employee's days are not Popescu's.
            "INSERT INTO pArhFoiBoala (Id_FB, Cod_Unit, Anul, Luna, Marca, CodBoala, ZBCal) VALUES (904, 1, 2024, 2, 2, 0, 4)",
        };
        for (const char* r : rows) DBConn->Execute(QLatin1String(r));
    }
    // F7 with the picker answered by `answer` (F9 or F10); the texts it listed, or
    // nothing when no picker came.
    std::optional<QStringList> pick(lists::frmC_Adev* w, Qt::Key answer) {
        // Stays without a value when no picker opens, which is not the same as a picker with an
        // empty list.
        std::optional<QStringList> listed;
        // The picker is modal, so key() does not come back until it is closed. The watch therefore
        // has to be in place before F7 is pressed, and it answers from inside.
        wt::WindowWatch watch(
            [] { return qobject_cast<lists::frmAdevText*>(QApplication::activeModalWidget()); },
            [&](QWidget* found) {
                auto* picker = static_cast<lists::frmAdevText*>(found);
                QStringList texts;
                // The texts are copied before the answering key, since that key closes the picker.
                for (int r = 1; r <= picker->grid()->GetRowCount(); ++r) texts << picker->grid()->GetCellValue(r, 1);
                listed = texts;
                QTest::keyClick(picker->grid(), answer);
            });
        key(w, Qt::Key_F7);
        QApplication::processEvents();
        return listed;
    }
    QString serv(lists::frmC_Adev* w) { return control<QLineEdit>(w, QStringLiteral("Tx_Serv"))->text(); }
};

TEST_F(AdevTextTest, ThePeriodAndTheDaysOfTheMonthsCounted) {
    lists::frmC_Adev* w = open();
    ASSERT_TRUE(w);
    doubleClick(w, 2, 3);  // Popescu marked and current
    struct Case {
        int type;
        bool including;
        const char* text;
    };
    // The count is 12 months. With ck_IncLC ticked they run from June 2023 to May 2024 and hold 3
    // + 5 = 8 days; without it, from May 2023 to April 2024 with 7 + 3 = 10. The 10 days of
    // January 2024 lie in both periods but have code 1 and are not counted.
    const Case cases[] = {
        {0, true, "Banca, perioada 01.06.2023 - 31.05.2024"},
        {0, false, "Banca, perioada 01.05.2023 - 30.04.2024"},
        {1, true, "Medic, 8 zile CM"},
        {1, false, "Medic, 10 zile CM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        chooseAdev(w, c.type);
        // Clicked after the type is chosen, because choosing a type selects that type's own period
        // option again.
        period(w, 0)->click();
        tick(w, QStringLiteral("ck_IncLC"))->setValue(c.including ? 1 : 0);
        const auto listed = pick(w, Qt::Key_F9);
        ASSERT_TRUE(listed);
        EXPECT_EQ(*listed, QStringList{QLatin1String(c.text)});
        EXPECT_EQ(serv(w), QLatin1String(c.text));
    }
    // A type without a kind lists the texts without one.
    chooseAdev(w, 0);
    chooseAdev(w, 3);
    EXPECT_EQ(pick(w, Qt::Key_F9), (QStringList{QStringLiteral("Text general")}));
    // Cancelling keeps what the box holds (not the last text picked).
    control<QLineEdit>(w, QStringLiteral("Tx_Serv"))->setText(QStringLiteral("tastat"));
    // A value here means that the picker did open. F10 then closes it without touching the box.
    EXPECT_TRUE(pick(w, Qt::Key_F10));
    EXPECT_EQ(serv(w), QStringLiteral("tastat"));
}


// The text picker and the signatures read over connections of their own: after a
// sign-in with a password on a server that asks for it, the picker lists the text of
// the first case above and no connection is refused. Only a PostgreSQL server asks
// for a password.
TEST_F(AdevTextTest, ThePickerListsAfterASignInWithAPassword) {
    const stravon::testing::PasswordAccount signIn;
    // Where no account with a password can be had, the test is skipped with the reason and does
    // not fail.
    if (signIn.account.isEmpty()) GTEST_SKIP() << signIn.why.toStdString();
    // Holds the fixture's connection while the global one points to the signed-in account, so it
    // can be put back at the end.
    const std::shared_ptr<stravon::DBConnection> fixture = DBConn;
    DBConn = stravon::testing::openSignedIn(fixture->ConnectionString(), signIn);
    lists::frmC_Adev* w = open();
    ASSERT_TRUE(w);
    doubleClick(w, 2, 3);
    chooseAdev(w, 0);
    period(w, 0)->click();
    tick(w, QStringLiteral("ck_IncLC"))->setValue(1);
    const auto listed = pick(w, Qt::Key_F9);
    ASSERT_TRUE(listed);
    EXPECT_EQ(*listed, QStringList{QStringLiteral("Banca, perioada 01.06.2023 - 31.05.2024")});
    // A refused side connection might leave only a log entry behind, so the log is searched as
    // well as the picker's list.
    for (const auto& l : host.logs)
        EXPECT_FALSE(l.message.contains(QStringLiteral("no password supplied"))) << l.message.toStdString();
    // The window was opened on the signed-in connection, so it is closed before the fixture's one
    // returns.
    w->close();
    DBConn = fixture;
}

TEST_F(AdevTextTest, AHireInsideThePeriodStartsIt) {
    // The twelve months would start on 01.06.2023. A hire date later than that becomes the start
    // of the period, and the end stays at 31.05.2024.
    DBConn->Execute(QStringLiteral("UPDATE pPerson SET DataUnit = '2023-09-15' WHERE Cod_Unit = 1 AND Marca = 1"));
    lists::frmC_Adev* w = open();
    ASSERT_TRUE(w);
    doubleClick(w, 2, 3);
    period(w, 0)->click();
    tick(w, QStringLiteral("ck_IncLC"))->setValue(1);
    EXPECT_EQ(pick(w, Qt::Key_F9), (QStringList{QStringLiteral("Banca, perioada 15.09.2023 - 31.05.2024")}));
}

// Each half takes away one condition: first the month count is there but the mark is not, then the
// row is marked but option 2 leaves the count empty.
TEST_F(AdevTextTest, NoPickerOnAnUnmarkedRowOrWithoutAMonthCount) {
    lists::frmC_Adev* w = open();
    ASSERT_TRUE(w);
    period(w, 0)->click();
    EXPECT_FALSE(pick(w, Qt::Key_F9)) << "the current row is not marked";
    doubleClick(w, 2, 3);
    period(w, 2)->click();  // the month count is empty
    EXPECT_FALSE(pick(w, Qt::Key_F9));
    EXPECT_TRUE(serv(w).isEmpty());
}


// Plain text work, with no window and no database. Sorting a grid means replacing the statement's
// own ordering, so the cut has to find the right ORDER BY and leave the rest as it was.
TEST(AdevSortStatement, TheOwnOrderingIsCutAtTheOuterLevelOnly) {
    struct Case {
        const char* sql;
        const char* cut;
    };
    // An ORDER BY counts only outside string literals, quoted or bracketed names and parentheses.
    // A doubled quote does not end a literal, a line break may part the two words, and a comment
    // after the ordering goes with it.
    const Case cases[] = {
        {"SELECT a FROM t ORDER BY a", "SELECT a FROM t"},
        {"SELECT a FROM t order\n by a, b DESC", "SELECT a FROM t"},
        {"SELECT OrderNr, Reorder FROM t", "SELECT OrderNr, Reorder FROM t"},
        {"SELECT a FROM t WHERE n = 'x ORDER BY y'", "SELECT a FROM t WHERE n = 'x ORDER BY y'"},
        {"SELECT a FROM t WHERE n = 'it''s ORDER BY' ORDER BY a", "SELECT a FROM t WHERE n = 'it''s ORDER BY'"},
        {"SELECT a FROM (SELECT a FROM t ORDER BY a LIMIT 5) s ORDER BY a DESC",
         "SELECT a FROM (SELECT a FROM t ORDER BY a LIMIT 5) s"},
        {"SELECT \"ORDER BY\", [Order By] FROM t ORDER BY 1", "SELECT \"ORDER BY\", [Order By] FROM t"},
        {"SELECT a FROM t ORDER BY a -- ORDER BY b", "SELECT a FROM t"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lattora::StatementWithoutOrder(QLatin1String(c.sql)), QLatin1String(c.cut)) << c.sql;
    // The second argument asks for lower case, which suits an engine like PostgreSQL that folds
    // unquoted names. A name with a blank can only have been made in quotes, so it keeps its case.
    // A double quote inside the name is doubled.
    EXPECT_EQ(lattora::QuotedFieldName(QStringLiteral("Nume"), false), QStringLiteral("\"Nume\""));
    EXPECT_EQ(lattora::QuotedFieldName(QStringLiteral("Nume"), true), QStringLiteral("\"nume\""));
    EXPECT_EQ(lattora::QuotedFieldName(QStringLiteral("Nume complet"), true), QStringLiteral("\"Nume complet\""));
    EXPECT_EQ(lattora::QuotedFieldName(QStringLiteral("a\"b"), false), QStringLiteral("\"a\"\"b\""));
}

class AdevSortTest : public AdevTest {
protected:
    // Compared without regard to case, since engines differ in how they give back a column's name.
    // An unknown field fails the test but does not stop it, and -1 goes back to the caller.
    static int16_t columnOf(lattora::DBGrid* g, const char* field) {
        for (int16_t i = 0; i < g->Columns()->Count(); ++i)
            if (g->Columns()->Item(i)->DataField().compare(QLatin1String(field), Qt::CaseInsensitive) == 0) return i;
        ADD_FAILURE() << "no column " << field;
        return -1;
    }
    // The header double click of the window's grid.
    static void sortBy(lists::frmC_Adev* w, const char* field) {
        // The grid's signal is raised directly, so the test does not depend on where the heading
        // lies on the screen.
        emit w->persGrid()->HeaderDBLClick(columnOf(w->persGrid(), field), 0);
        QApplication::processEvents();
    }
};

TEST_F(AdevSortTest, ASecondDoubleClickSortsTheOtherWayAndAnotherColumnStartsAscending) {
    lists::frmC_Adev* w = open();
    ASSERT_TRUE(w);
    // A property that is not part of the window's own definition, to show that the sort carries
    // over what others have added.
    w->Employees()->AddProperty(QStringLiteral("Eticheta"), Value(QStringLiteral("adeverinte")));
    struct Step {
        const char* field;
        QList<int> marcas;
    };
    // The direction turns with each double click on the same column. Another column starts
    // ascending, and so does cMarca when it is chosen again after Nume, although it was last
    // descending.
    const Step steps[] = {
        {"cMarca", {1, 2, 3}}, {"cMarca", {3, 2, 1}}, {"cMarca", {1, 2, 3}}, {"cMarca", {3, 2, 1}},
        {"Nume", {2, 1, 3}},   {"cMarca", {1, 2, 3}}, {"CNP", {3, 1, 2}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.field);
        sortBy(w, s.field);
        EXPECT_EQ(marcas(w->Employees()), s.marcas);
    }
    // Fetched again after the sorts, as each of them gives the window a new recordset.
    const auto rs = w->Employees();
    // The definition travelled: captions, hidden fields, the tick box, widths, own properties.
    EXPECT_EQ(rs->Fields()->Item(QStringLiteral("cMarca"))->Caption(), QStringLiteral("Marca"));
    EXPECT_FALSE(rs->Fields()->Item(QStringLiteral("Marca"))->Visible());
    EXPECT_EQ(rs->Fields()->Item(QStringLiteral("Mark"))->DataType(), 11);
    EXPECT_EQ(rs->Properties()->Item(Value(QStringLiteral("Eticheta")))->Value().toText(), QStringLiteral("adeverinte"));
    EXPECT_EQ(rs->Fields()->Item(QStringLiteral("Nume"))->Properties()->Item(Value(QStringLiteral("DisplayWidth")))
                  ->Value().toInt32(),
              3000);
    // The marks go on in the new recordset.
    doubleClick(w, 1, 3);
    // The last sort was by CNP with the order 3, 1, 2, so the first row marked here is person 3.
    EXPECT_EQ(marks(w), (QList<int>{1, 0, 0}));
}

TEST_F(AdevSortTest, TheCurrentColumnStaysAndAnEditIsKeptWithABeep) {
    lists::frmC_Adev* w = open();
    ASSERT_TRUE(w);
    corvalt::flexgrid::FlexGrid* fx = w->persGrid()->hFlex();
    fx->setCol(3);
    sortBy(w, "cMarca");
    EXPECT_EQ(fx->Col(), 3);
    // The sort switches drawing off while it changes the recordset. Left off, the grid would no
    // longer show changes.
    EXPECT_TRUE(w->persGrid()->Redraw());
    // A row being edited: the sort only beeps.
    const auto before = DBConn->Execute(QStringLiteral("SELECT Cod_Unit, Marca, Nume FROM pPerson WHERE Cod_Unit = 1"));
    w->persGrid()->setDBDataSource(before);
    before->MoveFirst();
    before->Edit();
    before->Fields()->Item(QStringLiteral("Nume"))->setValue(Value(QStringLiteral("Schimbat")));
    // Anything other than 0 means that an edit is pending. Without one the sort below would go
    // ahead and prove nothing.
    ASSERT_NE(before->State(), 0);
    lattora::SortGridByColumn(w->persGrid(), columnOf(w->persGrid(), "Nume"));
    // Swapping the recordset would lose the typed value, so the same object must still be in the
    // grid with the edit in it.
    EXPECT_EQ(w->persGrid()->DBDataSource(), before) << "a pending edit keeps the recordset";
    EXPECT_EQ(before->GetFldAsString(QStringLiteral("Nume")), QStringLiteral("Schimbat"));
    EXPECT_TRUE(w->persGrid()->Redraw());
}

TEST_F(AdevSortTest, AStatementOfItsOwnWithOrderInANameAndAQuotedAlias) {
    lists::frmC_Adev* w = open();
    ASSERT_TRUE(w);
    lattora::DBGrid* g = w->persGrid();
    // ORDER BY stands in a literal, in a subselect with a LIMIT and at the end. Only the last may
    // go: losing the one in the subselect could change which three persons are picked, and keeping
    // the last would leave them as 3, 2, 1.
    const auto rs = DBConn->Execute(QStringLiteral(
        "SELECT Marca AS OrderNr, TRIM(Nume) AS \"Nume complet\" FROM pPerson WHERE Cod_Unit = 1 AND Nume <> "
        "'x ORDER BY y' AND Marca IN (SELECT Marca FROM pPerson ORDER BY Marca LIMIT 3) ORDER BY Marca DESC"));
    g->setDBDataSource(rs);
    QApplication::processEvents();
    lattora::SortGridByColumn(g, columnOf(g, "OrderNr"));
    QList<int> got;
    // The loop does not rewind, so the sorted recordset has to arrive standing on its first row.
    for (const auto& r = g->DBDataSource(); !r->Eof(); r->MoveNext()) got << r->GetFldAsLong(QStringLiteral("OrderNr"));
    EXPECT_EQ(got, (QList<int>{1, 2, 3}));
    lattora::SortGridByColumn(g, columnOf(g, "Nume complet"));
    QStringList names;
    for (const auto& r = g->DBDataSource(); !r->Eof(); r->MoveNext())
        names << r->GetFldAsString(QStringLiteral("Nume complet"));
    EXPECT_EQ(names, (QStringList{"Ionescu-Dumitrescu-Popovici", "Popescu", "Vasilescu"}));
    // A statement the engine refuses leaves the grid drawing.
    g->DBDataSource()->SetSQLStatement(QStringLiteral("SELECT Nope FROM Nowhere"));
    // The sort runs the recordset's statement again with a new ordering, so a bad statement comes
    // out here as an error. It is passed on to the caller, but only after drawing is switched on
    // again.
    EXPECT_THROW(lattora::SortGridByColumn(g, 0), corvalt::Error);
    EXPECT_TRUE(g->Redraw());
}


TEST_F(AdevRunTest, TheDispatcherPicksTheBuilderOfTheTypeAndEdition) {
    // The trace goes into a folder that is deleted at the end of the test; the global trace
    // settings are put back before that.
    QTemporaryDir dir;
    TraceFile = dir.filePath(QStringLiteral("trace.sql"));
    modApp::SetSynchronousExecLog(true);
    lists::frmC_Adev* w = open();
    ASSERT_TRUE(w);
    mod_LsAdev::AdevFlags flags;
    // Flag n lies at index n - 1. Flags 1 and 3 are set too, although type 0 does not take them,
    // to show that they are left out.
    for (int n : {1, 2, 3, 15, 21}) flags.values[size_t(n - 1)] = true;
    struct Case {
        int edition;
        int type;
        const char* builder;
        std::vector<int> flags;
    };
    // The last column is the order in which the flags reach the builder. The client builders of
    // edition 252 and the one of type 9 take none, and a type without a row, such as 15 or -1,
    // gives an empty name.
    const Case cases[] = {
        {0, 0, "LsAdevSal", {2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 16, 17, 18, 19, 20, 15, 21}},
        {252, 0, "LsAdevSalClient", {}},
        {0, 1, "LsAdevSan", {1}},
        {252, 1, "LsAdevSanClient", {}},
        {0, 4, "LsAdevSanatate2016", {3, 13, 14, 15}},
        {0, 6, "LsAdevBazeCAS", {4, 5, 8, 6, 17}},
        {252, 9, "LsAdevCovid", {}},
        {0, 15, "", {}},
        {0, -1, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edition * 100 + c.type);
        GCf_ModCReal = Value(int32_t(c.edition));
        std::vector<int> taken;
        EXPECT_EQ(mod_LsAdev::BuilderOf(c.type, &taken), QLatin1String(c.builder));
        if (*c.builder) {
            EXPECT_EQ(taken, c.flags);
        }
    }
    // The call itself: the flags by their numbers, FormObj only during it, the trace.
    GCf_ModCReal = Value(int32_t(0));
    issued.clear();
    // Person 2 with certificate number 9, dispatched directly without F9, so no marks or typed
    // numbers come into it.
    mod_LsAdev::SelLsAdev(w->handOver(), 2, 9, flags);
    ASSERT_EQ(issued.size(), 1u);
    // Type 0 takes 17 flags, with 15 and 21 at the end. So index 0 is flag 2, index 1 flag 4,
    // index 15 flag 15 and index 16 flag 21.
    EXPECT_EQ(issued[0].flags.size(), 17u);
    EXPECT_TRUE(issued[0].flags[15]) << "flag 15 travels in the sixteenth place";
    EXPECT_TRUE(issued[0].flags[16]);
    EXPECT_TRUE(issued[0].flags[0]) << "flag 2 first";
    EXPECT_FALSE(issued[0].flags[1]) << "flag 4";
    EXPECT_EQ(mod_LsAdev::FormObj(), nullptr);
    chooseAdev(w, 6);
    mod_LsAdev::SelLsAdev(w->handOver(), 2, 9, flags);
    // The trace has to be written out before the file is read.
    modApp::FlushExecLog();
    QFile trace(TraceFile);
    ASSERT_TRUE(trace.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(trace.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("FormObj.DBcb_AdevTip.ID0")));
    EXPECT_TRUE(text.contains(QStringLiteral("FormObj.DBcb_AdevTip.ID6")));
    EXPECT_EQ(text.count(QStringLiteral("aNrAdev=9")), 1) << "type 6 traces its number, type 0 does not";
    modApp::SetSynchronousExecLog(false);
    TraceFile.clear();
}

// A window that counts what is read of it: the module must work on what the window
// handed when the dispatch began (its type, its employees, its controls) and read
// nothing of it again, whatever the window shows by then.
class CountedWindow final : public mod_LsAdev::AdevWindow {
public:
    QWidget* form() override {
        ++reads;
        return controls;
    }
    int SelectedType() const override {
        ++reads;
        return type;
    }
    std::shared_ptr<stravon::DBRecordset> Employees() const override {
        ++reads;
        return employees;
    }
    corvalt::print::TabulorGrid* printGrid(int) const override {
        ++reads;
        return nullptr;
    }
    QWidget* controls = nullptr;
    int type = 0;
    std::shared_ptr<stravon::DBRecordset> employees;
    // Mutable because three of the counted methods are const.
    mutable int reads = 0;
};

TEST_F(AdevRunTest, TheDispatchRunsOnWhatTheWindowHandedAndReadsNothingOfItAgain) {
    GCf_ModCReal = Value(int32_t(0));
    struct Ran {
        QString builder;
        bool formObj = false;
        int person = 0;  // the person record's number, from the handed employees' row
    };
    std::vector<Ran> ran;
    for (const char* name : {"LsAdevSal", "LsAdevListaCM"})
        mod_LsAdev::RegisterBuilder(QLatin1String(name), [&ran, name](mod_LsAdev::AdevWindow& w,
                                                                      const mod_LsAdev::BuilderCall&) {
            // Takes no argument, so the person has to come from the employees handed over with the
            // dispatch: it is the one on their current row.
            const auto rs = mod_LsAdev::GetRcsLsAdevSan();
            ran.push_back({QLatin1String(name), mod_LsAdev::FormObj() == &w,
                           rs && !rs->Eof() ? rs->GetFldAsLong(QStringLiteral("marca")) : 0});
        });
    struct Case {
        const char* what;
        int handedType;
        // Differs from the handed type in the first two cases. If the module asked the window
        // again, it would run the other builder.
        int typeShownAfter;  // the window's type changed once it handed its dispatch
        bool controlsGone;
        const char* builder;  // empty: nothing runs
    };
    const Case cases[] = {
        {"salary, the window since on a list", 0, 2, false, "LsAdevSal"},
        {"list of certificates, the window since on salary", 2, 0, false, "LsAdevListaCM"},
        {"a type without a row", 15, 0, false, ""},
        {"the window closed before the dispatch", 0, 0, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ran.clear();
        CountedWindow win;
        // Owned by the test, which deletes it either before the dispatch, in the case of the
        // closed window, or at the end of the round.
        auto* controls = new QWidget;
        win.controls = controls;
        win.type = c.handedType;
        // The employees' current row is the second person of the unit.
        win.employees = DBConn->Execute(QStringLiteral("SELECT Marca FROM pPerson WHERE Cod_Unit = 1 ORDER BY Marca"));
        // Moves off the first row, so a dispatch that went back to the start would give the wrong
        // person.
        win.employees->MoveNext();
        const int current = win.employees->GetFldAsLong(QStringLiteral("Marca"));
        // The one moment when the module may read the window: type, employees and controls are
        // taken here.
        const mod_LsAdev::Dispatch handed = win.handOver();
        win.type = c.typeShownAfter;
        // Forgets the reads of the handover, so the count below covers the dispatch alone.
        win.reads = 0;
        // The handed dispatch must notice that the controls are gone. The window object itself is
        // still alive, but no builder may run.
        if (c.controlsGone) delete controls;
        mod_LsAdev::SelLsAdev(handed, current, 0, {});
        EXPECT_EQ(win.reads, 0);
        EXPECT_EQ(mod_LsAdev::FormObj(), nullptr) << "held only during the dispatch";
        if (*c.builder) {
            ASSERT_EQ(ran.size(), 1u);
            EXPECT_EQ(ran[0].builder, QLatin1String(c.builder));
            EXPECT_TRUE(ran[0].formObj) << "the builder is handed the window";
            EXPECT_EQ(ran[0].person, current);
        } else {
            EXPECT_TRUE(ran.empty());
        }
        if (!c.controlsGone) delete controls;
    }
}

TEST_F(AdevRunTest, ThePersonRecordHasARowPerCoInsuredPersonOfTheMonth) {
    // Person 1 has two declared co-insured in May and one not declared (InDecAsS 0), who must not
    // appear. Person 2 has one in the April archive only, and person 3 loses the hire date. The
    // blanks around the first name must be trimmed.
    const char* const rows[] = {
        "INSERT INTO pPersIn (Cod_Unit, Anul, Luna, Marca, Nume, Prenume, CNP_PersIn, InDecAsS) VALUES "
        "(1, 2024, 5, 1, ' Popescu ', 'Ana', '6100101400011', 1)",
        "INSERT INTO pPersIn (Cod_Unit, Anul, Luna, Marca, Nume, Prenume, CNP_PersIn, InDecAsS) VALUES "
        "(1, 2024, 5, 1, 'Popescu', 'Dan', '5100101400012', 1)",
        "INSERT INTO pPersIn (Cod_Unit, Anul, Luna, Marca, Nume, Prenume, CNP_PersIn, InDecAsS) VALUES "
        "(1, 2024, 5, 1, 'Popescu', 'Nedeclarat', '5100101400013', 0)",
        "INSERT INTO pArhPersIn (PersInId, Cod_Unit, Anul, Luna, Marca, Nume, Prenume, CNP_PersIn, InDecAsS) VALUES "
        "(900, 1, 2024, 4, 2, 'Ionescu', 'Ioana', '6100101400014', 1)",
        "UPDATE pPerson SET DataUnit = NULL WHERE Cod_Unit = 1 AND Marca = 3",
    };
    for (const char* r : rows) DBConn->Execute(QLatin1String(r));
    lists::frmC_Adev* w = open();
    ASSERT_TRUE(w);
    struct Seen {
        QStringList coInsured;
        QString hired;
        QString birthPlace;
        QString name;
    };
    std::vector<Seen> seen;
    mod_LsAdev::RegisterBuilder(QStringLiteral("LsAdevSal"), [&](mod_LsAdev::AdevWindow&, const mod_LsAdev::BuilderCall&) {
        const auto rs = mod_LsAdev::GetRcsLsAdevSan();
        Seen one;
        // There is a row for each co-insured person with the employee's own data repeated on it,
        // so the single values can be taken from whichever row comes last.
        for (; rs && !rs->Eof(); rs->MoveNext()) {
            one.coInsured << rs->GetFldAsString(QStringLiteral("PINume")) + QLatin1Char('/') +
                                 rs->GetFldAsString(QStringLiteral("CNP_PersIn"));
            one.hired = rs->GetFldAsString(QStringLiteral("DataUnit"));
            one.birthPlace = rs->GetFldAsString(QStringLiteral("ln_loc"));
            one.name = rs->GetFldAsString(QStringLiteral("Nume"));
        }
        seen.push_back(one);
    });
    key(w, Qt::Key_F3);
    print(w);
    ASSERT_EQ(seen.size(), 3u);
    // In grid order: Ionescu (none declared this month), Popescu (two), Vasilescu (no hire date).
    EXPECT_EQ(seen[0].coInsured, QStringList{QStringLiteral("/")});
    EXPECT_EQ(seen[0].hired, QStringLiteral("15.09.2015"));
    EXPECT_EQ(seen[1].coInsured,
              (QStringList{QStringLiteral("Popescu Ana/6100101400011"), QStringLiteral("Popescu Dan/5100101400012")}));
    EXPECT_EQ(seen[1].birthPlace, QStringLiteral("Voluntari"));
    EXPECT_EQ(seen[1].name, QStringLiteral("Popescu Ion"));
    // A missing hire date comes as a line to be filled in by hand, not as an empty text.
    EXPECT_EQ(seen[2].hired, QStringLiteral("__________"));
    // Closed before the month is changed. The registered builder stays and records for the next
    // window too.
    delete w;
    QApplication::processEvents();
    // In the archived month the co-insured persons come from the archive.
    InArh = true;
    GCf_L_s = 4;
    w = open();
    ASSERT_TRUE(w);
    seen.clear();
    box(w, QStringLiteral("DBtx_Marca"))->setText(QStringLiteral("2"));
    print(w);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].coInsured, QStringList{QStringLiteral("Ionescu Ioana/6100101400014")});
    InArh = false;
    GCf_L_s = 5;
}

TEST_F(AdevTest, TheUnitBlockReadsTheUnitRowOfTheMonthInContext) {
    // Only the archived row gets this name, so the name read back shows which of the two tables
    // the statement used.
    DBConn->Execute(QStringLiteral("UPDATE ArhCFGCorvalt SET DenUnit = 'SC Exemplu (aprilie) SRL' WHERE CodNod = 1"));
    for (bool archived : {false, true}) {
        SCOPED_TRACE(archived);
        InArh = archived;
        GCf_L_s = archived ? 4 : 5;
        for (int type : {0, 6, 7, 10, 3}) {
            const auto rs = DBConn->Execute(mod_LsAdev::UnitBlockSql(type));
            ASSERT_FALSE(rs->IsEmpty()) << type;
            EXPECT_EQ(rs->GetFldAsString(QStringLiteral("denunit")),
                      archived ? QStringLiteral("SC Exemplu (aprilie) SRL") : QStringLiteral("SC Exemplu Productie SRL"));
            EXPECT_EQ(rs->GetFldAsString(QStringLiteral("reg")), QStringLiteral("J40/123/2005"));
            // The block is read as a single record, so a second row would mean that a join
            // multiplies the unit.
            rs->MoveNext();
            EXPECT_TRUE(rs->Eof()) << "one row";
        }
    }
    InArh = false;
    GCf_L_s = 5;
    const QString ten = mod_LsAdev::UnitBlockSql(10);
    // The commas around ra match it as a column of its own and not as a part of another name. Type
    // 10 has it and type 8 does not.
    EXPECT_TRUE(ten.contains(QStringLiteral(", ra,")) && ten.contains(QStringLiteral("email")));
    EXPECT_FALSE(mod_LsAdev::UnitBlockSql(8).contains(QStringLiteral(", ra,")));
}

TEST(AdevFormats, TheValuesEveryCertificateWritesAlike) {
    EXPECT_EQ(mod_LsAdev::FormatDate(Value(corvalt::Date::fromYmd(2024, 5, 31))), QStringLiteral("31.05.2024"));
    // The first of January 1900 counts as no date and is written as nothing, the same as null.
    EXPECT_EQ(mod_LsAdev::FormatDate(Value(corvalt::Date::fromYmd(1900, 1, 1))), QString());
    EXPECT_EQ(mod_LsAdev::FormatDate(Value::null()), QString());
    // The leading SPCLEP is cut in either case of letters, and the rest is put in capitals with
    // one blank before it, ready to follow other text.
    EXPECT_EQ(mod_LsAdev::IssuerText(QStringLiteral(" spclep Voluntari ")), QStringLiteral(" VOLUNTARI"));
    EXPECT_EQ(mod_LsAdev::IssuerText(QStringLiteral("SPCLEP Sector 1")), QStringLiteral(" SECTOR 1"));
    // A county number other than 0 is written in place of the name; with 0 the trimmed name is
    // used.
    EXPECT_EQ(mod_LsAdev::CountyText(3, QStringLiteral("Bucuresti")), QStringLiteral("3"));
    EXPECT_EQ(mod_LsAdev::CountyText(0, QStringLiteral(" Cluj ")), QStringLiteral("Cluj"));
    EXPECT_EQ(mod_LsAdev::BySex(0, QStringLiteral("domnul"), QStringLiteral("doamna")), QStringLiteral("domnul"));
    EXPECT_EQ(mod_LsAdev::BySex(2, QStringLiteral("domnul"), QStringLiteral("doamna")), QStringLiteral("doamna"));
    // The kind selects the purpose texts. Types 1, 4 and 10 share the health texts, and an empty
    // kind selects the texts stored without one.
    for (const auto& [type, kind] : std::vector<std::pair<int, const char*>>{
             {0, "SAL"}, {1, "SAN"}, {4, "SAN"}, {10, "SAN"}, {8, ""}, {2, ""}})
        EXPECT_EQ(mod_LsAdev::KindOfType(type), QLatin1String(kind)) << type;
}

TEST_F(AdevTest, PictureNamesStayInsideTheAntetFolder) {
    struct Case {
        const char* name;
        const char* file;
    };
    // Slashes, backslashes and double dots are taken out and the rest is joined, so a/b.bmp
    // becomes ab.bmp. The single dot before the extension and the apostrophe stay.
    const Case cases[] = {{"semnatura_../x.bmp", "semnatura_x.bmp"}, {"semnatura_a/b.bmp", "semnatura_ab.bmp"},
                          {"..\\..\\etc\\passwd", "etcpasswd"}, {"SemnaturaAdevSal_o'brien.bmp",
                                                                     "SemnaturaAdevSal_o'brien.bmp"}};
    QString folder;
    wfZorvexInterface::Wrk().GetHostFolder(folder);
    for (const Case& c : cases) {
        EXPECT_EQ(mod_LsAdev::SafeFileName(QLatin1String(c.name)), QLatin1String(c.file)) << c.name;
        const QString path = mod_LsAdev::AntetPath(QLatin1String(c.name));
        EXPECT_TRUE(path.endsWith(QStringLiteral("Antet/") + QLatin1String(c.file))) << path.toStdString();
        EXPECT_TRUE(path.startsWith(folder));
    }
    // A picture is used only when it can be read.
    corvalt::print::TabulorGrid grid;
    // The file does not exist yet, so nothing is set and the answer is false.
    EXPECT_FALSE(mod_LsAdev::SetHeaderPictureIfUsable(&grid, QStringLiteral("antet.jpg")));
    // An empty name gives the folder itself.
    QDir().mkpath(mod_LsAdev::AntetPath(QString()));
    QFile picture(mod_LsAdev::AntetPath(QStringLiteral("antet.jpg")));
    ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
    picture.write("not a picture, but readable");
    picture.close();
    // Being readable is all that is asked. The content written above is no picture, and the file
    // still counts as usable.
    EXPECT_TRUE(mod_LsAdev::PictureUsable(mod_LsAdev::AntetPath(QStringLiteral("antet.jpg"))));
}

// A unit may have changed its templates, so the copy fills gaps and does not overwrite. The source
// has two files, one of which the folder already holds, and so the count is 1.
TEST_F(AdevTest, TheStartUpCopyWritesMissingTemplatesOnly) {
    QTemporaryDir source;
    for (const char* name : {"AdeverintaVechime", "AdeverintaXXX"}) {
        QFile f(source.filePath(QLatin1String(name) + QStringLiteral(".ogl")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("built ") + name);
    }
    const QString folder = lists::AdevTemplateFolder();
    QDir().mkpath(folder);
    QFile edited(folder + QStringLiteral("AdeverintaXXX.ogl"));
    ASSERT_TRUE(edited.open(QIODevice::WriteOnly));
    edited.write("the unit's own");
    edited.close();
    EXPECT_EQ(lists::InstallAdevTemplates(folder, source.path() + QLatin1Char('/')), 1);
    auto content = [&](const char* name) {
        QFile f(folder + QLatin1String(name) + QStringLiteral(".ogl"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    EXPECT_EQ(content("AdeverintaVechime"), QByteArray("built AdeverintaVechime"));
    EXPECT_EQ(content("AdeverintaXXX"), QByteArray("the unit's own"));
    // A second copy finds both files in place and has nothing to do.
    EXPECT_EQ(lists::InstallAdevTemplates(folder, source.path() + QLatin1Char('/')), 0);
    // No half-written file may be left beside the finished template under the name with .part.
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("AdeverintaVechime.ogl.part")));
}

TEST_F(AdevTest, TheCertificatesSchemaObjects) {
    // First column of the first row, as text; the statement has to give a row.
    auto one = [](const QString& sql) { return DBConn->Execute(sql)->Fields()->Item(0)->Value().toText(); };
    // The argument selects what comes back: 1 the entries for the type list, 2 an empty text, 3
    // the name of the view with the withheld sums.
    EXPECT_EQ(one(QStringLiteral("SELECT AdeverintaRetinere(1)")), QStringLiteral("1-Sanatate;3-Retineri"));
    EXPECT_EQ(one(QStringLiteral("SELECT AdeverintaRetinere(2)")), QString());
    const QString view = one(QStringLiteral("SELECT AdeverintaRetinere(3)"));
    EXPECT_EQ(view, QStringLiteral("V_CorvaltPrinting_AdevRetineri"));
    DBConn->Execute(QStringLiteral("INSERT INTO pDatorii (Cod_Unit, Anul, Luna, Marca, Rata_Plat) VALUES (1, 2024, 5, 1, 150)"));
    // The view is addressed by the name the function gave, so a change of that name in the schema
    // is followed here.
    const auto withheld = DBConn->Execute(QStringLiteral("SELECT Cod_Unit, Anul, Luna, Marca, Suma, sex, nume, cnp FROM ") +
                                          view + QStringLiteral(" WHERE Marca = 1"));
    ASSERT_FALSE(withheld->IsEmpty());
    EXPECT_EQ(withheld->GetFldAsLong(QStringLiteral("Suma")), 150);
    EXPECT_EQ(withheld->GetFldAsString(QStringLiteral("nume")), QStringLiteral("Popescu Ion"));
    EXPECT_EQ(withheld->GetFldAsString(QStringLiteral("cnp")), QStringLiteral("1800101400011"));
    // A new database has no purpose texts, which is why AdevTextTest inserts its own.
    EXPECT_TRUE(DBConn->Execute(QStringLiteral("SELECT Tip, Descriere FROM pSetAdeverinte"))->IsEmpty());
    for (const char* v : {"V_CorvaltPrinting_AllpExtensii", "V_CorvaltPrinting_AllpDatorii", "V_CorvaltPrinting_AllpCodDat",
                          "V_CorvaltPrinting_AllpBenDat"})
        EXPECT_TRUE(stravon::Dialect::ObjectExists(*DBConn, QLatin1String(v))) << v;
    // The month rows of both months, with every column of the month row.
    const auto months = DBConn->Execute(QStringLiteral(
        "SELECT Luna, COUNT(*) AS n, SUM(OreEfLuc) AS ore FROM V_CorvaltPrinting_AllpCorvalt WHERE Cod_Unit = 1 "
        "GROUP BY Luna ORDER BY Luna"));
    QStringList got;
    for (; !months->Eof(); months->MoveNext())
        got << months->GetFldAsString(QStringLiteral("Luna")) + QLatin1Char(':') + months->GetFldAsString(QStringLiteral("n"));
    EXPECT_EQ(got, (QStringList{"4:3", "5:3"}));
    // The view must have as many columns as the table, so a column added to pCorvalt has to reach
    // the view as well.
    EXPECT_EQ(stravon::Dialect::ColumnNames(*DBConn, QStringLiteral("V_CorvaltPrinting_AllpCorvalt")).size(),
              stravon::Dialect::ColumnNames(*DBConn, QStringLiteral("pCorvalt")).size());
    EXPECT_FALSE(stravon::Dialect::ObjectExists(*DBConn, QStringLiteral("Corvalt_AdevCuTotal")));
    for (const char* m : {"AdeverintaSporNoapte", "AdeverintaVechime", "AdeverintaXXX", "AdeverintaSanatate2016",
                          "AdeverintaSanatate2019"})
        EXPECT_TRUE(stravon::Dialect::ObjectExists(*DBConn, QLatin1String(m))) << m;
}


// The work-place table is dropped before the window opens, so the window's query fails. PostgreSQL
// refuses to drop a table that views depend on, hence the CASCADE there.
TEST_F(AdevRunTest, FailingQueriesAreReportedWithTheirNumber) {
    // The window's own query: no window.
    DBConn->Execute(stravon::testing::onPostgres() ? QStringLiteral("DROP TABLE pLocMunca CASCADE")
                                                   : QStringLiteral("DROP TABLE pLocMunca"));
    boxes.texts.clear();
    EXPECT_FALSE(open());
    EXPECT_TRUE(boxed(QStringLiteral("Eroare la initializarea Ofrm_Adev")))
        << boxes.texts.join(QLatin1Char('/')).toStdString();
    // A window that failed to set itself up must not stay registered, or the next call would find
    // it.
    EXPECT_EQ(modApp::WindowInstance(QLatin1String(lists::kAdevWindowName)), nullptr);
}

TEST_F(AdevRunTest, APersonRecordThatCannotBeReadIsReportedAndGivesNone) {
    lists::frmC_Adev* w = open();
    ASSERT_TRUE(w);
    // Dropped after the window is open, since only reading the person record needs this table.
    DBConn->Execute(QStringLiteral("DROP TABLE pPersIn"));
    bool none = false;
    mod_LsAdev::RegisterBuilder(QStringLiteral("LsAdevSal"), [&](mod_LsAdev::AdevWindow&, const mod_LsAdev::BuilderCall&) {
        const auto rs = mod_LsAdev::GetRcsLsAdevSan();
        // The builder is still called: the failed read reaches it as a null recordset and not as
        // an exception, and StopsOn() tells it to give up.
        none = !rs;
        EXPECT_TRUE(mod_LsAdev::StopsOn(rs));
    });
    box(w, QStringLiteral("DBtx_Marca"))->setText(QStringLiteral("1"));
    print(w);
    EXPECT_TRUE(none);
    EXPECT_TRUE(boxed(QStringLiteral("Eroare la obtinerea recordset-ului mod_LsAdev::GetRcsLsAdevSan")));
    // The message box is the whole report; the status line must not keep a text from the failed
    // read.
    EXPECT_TRUE(workspace()->statusText().isEmpty());
}

// The unit's lines go into the first part of the page header, one line each, in the font given.
TEST_F(AdevRunTest, TheTextPageHeaderCarriesTheUnitsLines) {
    GCf_AntetLinia = {Value(QStringLiteral("SC Test SRL")), Value(QStringLiteral("Str. Unu 1")), Value(QString()),
                      Value(QStringLiteral("CUI RO1"))};
    corvalt::print::TabulorGrid grid;
    grid.SetHeaderFooterLines(5, 3);
    QFont font(QStringLiteral("Arial"), 9);
    mod_LsAdev::TextPageHeader(&grid, font);
    QStringList lines;
    const auto& h = grid.pageSetup().header;
    // Lists the filled parts as line.part and text, both counted from 1, so stray text in another
    // part would show up too.
    for (size_t line = 0; line < h.size(); ++line)
        for (size_t part = 0; part < h[line].size(); ++part)
            if (!h[line][part].text.isEmpty()) lines << QStringLiteral("%1.%2 %3").arg(line + 1).arg(part + 1).arg(h[line][part].text);
    // The third unit line is empty and its header line stays blank; the fourth does not move up.
    EXPECT_EQ(lines, (QStringList{"1.1 SC Test SRL", "2.1 Str. Unu 1", "4.1 CUI RO1"}));
    EXPECT_EQ(h[0][0].family, QStringLiteral("Arial"));
    EXPECT_EQ(h[3][0].size, 9);
}

}  // namespace
}  // namespace corvalt::lists::adevtest
