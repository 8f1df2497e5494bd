// The list window as the clerk opens it: through the host's menu command, with the
// values it starts from, once; refused without the right; in an archived month; for
// a unit without activities or with the foreman; the captions that follow the month
// and the configuration; every control the lists and the pay slips read.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>
#include <typeinfo>

#include "lists/statements/ListCatalogue.h"
#include "platform/host/ZorvexHost.h"
#include "platform/print/PreviewDialog.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/testing/TestFolders.h"
#include "slips/FlutLayout.h"
#include "slips/frmC_Flut.h"
#include "slips/tests/slips_support.h"
#include "lists/tests/lists_support.h"

namespace corvalt::lists::liststest {
namespace {

using corvalt::Value;

// Adds nothing to its base. The separate name groups the tests that start through run(), the menu
// command, while ListWindowOpenTest groups those that call open().
class OpenerTest : public HostedListTest {};

// Everything up to the second run() reads the window untouched, so the values checked are the ones
// a clerk finds before the first click.
TEST_F(OpenerTest, TheMenuCommandOpensTheWindowOnceWithItsStartValues) {
    run();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral(" Configurare liste de salarizare - SC Test SRL"));
    EXPECT_EQ(window->aId(), QStringLiteral("idLsSal"));
    // The window is read in two ways here: through w, the reading interface the lists use, and
    // through the controls themselves where item lists and enabled states are wanted.
    const lists::ListWindow w = list();
    namespace ctl = lists::ctl;
    EXPECT_EQ(w.ListType().toInt32(), 0);
    EXPECT_EQ(w.SubTypeText(), QStringLiteral("Extinse (4rd)"));
    // A filter with nothing chosen must read -1 and not 0, because 0 is a real choice: in
    // DBcb_TipAnga it stands for "de baza (FF1)". cb_Op, cb_OpLM and DBcb_Banca start on their
    // item 0 instead.
    for (const lists::Combo& none : {ctl::DBcb_TipAnga, ctl::DBcb_TipContr, ctl::DBcb_SubSectia, ctl::DBcb_Functia})
        EXPECT_EQ(w.Code(none), -1) << none.name;
    EXPECT_EQ(combo(QStringLiteral("DBcb_TipAnga"))->ListItems(),
              QStringLiteral("0-de baza (FF1);1-secundar (FF2);2-sec. cumul (FF2)"));
    EXPECT_EQ(combo(QStringLiteral("DBcb_TipContr"))->ListItems(), QStringLiteral("0-Nedeterminat;1-Determinat"));
    EXPECT_EQ(w.Code(ctl::cb_Op, 0), 0);
    EXPECT_EQ(w.Code(ctl::cb_OpLM, 0), 0);
    EXPECT_EQ(combo(QStringLiteral("cb_Op(0)"))->ListItems(), QStringLiteral("0-=;1-<>"));
    EXPECT_EQ(w.Code(ctl::DBcb_Banca), 0);
    // The number before the dash is the item's code, not its position. The two agree up to
    // 23-First Bank, but 255-Alta stands at position 24, so a bank has to be read by code.
    EXPECT_EQ(combo(QStringLiteral("DBcb_Banca"))->ListItems(),
              QStringLiteral("0-Fara;1-Banc Post;2-B.C.R.;3-Raiffeissen;4-MIND;5-Finans Bank;6-Ing Bank;"
                             "7-Banca Tiriac;8-B.R.D.;9-RBS Romania;10-Unicredit Bank;11-Banca Transilvania;"
                             "12-Alpha Bank;13-Leumi;14-Romexterra;15-Garanti;16-Millenium;17-SanPaolo;18-CEC Bank;"
                             "19-Banca Romaneasca;20-OTP;21-Patria bank;22-Libra Bank;23-First Bank;255-Alta"));
    EXPECT_EQ(w.Value(ctl::DBcb_Font), QStringLiteral("Arial Narrow"));
    EXPECT_EQ(w.Value(ctl::DBcb_DimFont), QStringLiteral("8.25"));
    EXPECT_EQ(w.Value(ctl::DBcb_Spat), QStringLiteral("1.0"));
    EXPECT_EQ(w.Text(ctl::dbtx_margS), QStringLiteral("70"));
    EXPECT_EQ(w.Text(ctl::dbtx_margJ), QStringLiteral("50"));
    // These four are the exception to the unticked switches checked below: they start ticked.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(w.On(ctl::x_Niv, i)) << i;
    // The spaces around the month belong to the caption. The plain form marks the working month;
    // an archived one carries "(A)" as well.
    EXPECT_EQ(controls().Text(QStringLiteral("lb_LunAn")), QStringLiteral(" 05.2024 "));
    // every switch unticked, its input closed
    for (const char* s : {"ck_FiltActi", "ck_Filt(0)", "ck_Filt(1)", "ck_Filt(2)", "ck_Filt(3)", "ck_FiltMarca",
                          "ck_FiltSubSectia", "ck_FiltFunctia", "ck_FiltBanca", "ck_FiltMaistru", "ck_SemnInFooter"})
        EXPECT_FALSE(ticked(QLatin1String(s))) << s;
    for (const char* i : {"DBtx_Acti", "DBtx_CoSF", "cb_Op(0)", "DBtx_LocM", "cb_OpLM(0)", "DBcb_TipAnga",
                          "DBcb_TipContr", "DBtx_Marca", "DBcb_SubSectia", "DBcb_Functia", "DBcb_Banca"})
        EXPECT_FALSE(controls().Enabled(QLatin1String(i))) << i;
    // the grid's own commands 3 to 5 are off
    for (int command : {3, 4, 5}) EXPECT_FALSE(window->grid()->commandEnabled(command)) << command;
    EXPECT_EQ(workspace()->statusText(),
              QStringLiteral("Incarcarea machetei de configurare liste salarizare finalizata..."));

    // A weak pointer, so a second run() that destroyed the first window and built another would
    // leave first null and the comparison would fail. Were both null the comparison would pass,
    // and the count of shown windows below catches that case.
    const QPointer<lists::frmC_CfgLst1> first = window;
    run();
    EXPECT_EQ(window, first);
    int shownLists = 0;
    // Counts by object name over all top-level widgets, so a second list window is found even if
    // the fixture's pointer doesn't lead to it. Hidden windows don't count.
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->isVisible() && t->objectName() == QLatin1String(lists::kListWindowName)) ++shownLists;
    EXPECT_EQ(shownLists, 1);
}

TEST_F(OpenerTest, WithoutTheRightNoWindowOpens) {
    // The right is set for the host's current user on idLsSal, the same id the opened window
    // reports as its aId(), and before run(), since the refusal has to happen at opening.
    zhost->data()->SetRights(zhost->user().account, QStringLiteral("idLsSal"), 2);
    run();
    EXPECT_FALSE(window);
    // The refusal shows in the status bar, the same place where a successful opening reports that
    // it has finished.
    EXPECT_EQ(workspace()->statusText(), QStringLiteral("Nu aveti acces la acest meniu..."));
}

// Adds nothing to its base; it groups the tests that change settings or data first and then call
// open(), often several times in one test.
class ListWindowOpenTest : public ListWindowTest {};

TEST_F(ListWindowOpenTest, AnArchivedMonthListsItsOwnSectionsAndFunctions) {
    // Both rows belong to April 2024, the month that enterArchive() leads to, while the working
    // month is May. Function 77 and section 5 thus tell which month's lists the window has loaded.
    exec(QStringLiteral("INSERT INTO pArhFunctii (Cod_Unit, Anul, Luna, Cod_Func, Den_Func) VALUES (1, 2024, 4, 77, "
                        "'ARHIVAT')"));
    exec(QStringLiteral("INSERT INTO pArhSSectii (Cod_Unit, Anul, Luna, Cod_SSec, Den_SSec) VALUES (1, 2024, 4, 5, "
                        "'Sectia veche')"));
    open();
    EXPECT_EQ(controls().Text(QStringLiteral("lb_LunAn")), QStringLiteral(" 05.2024 "));
    combo(QStringLiteral("DBcb_Functia"))->setID(Value(int32_t(77)));
    // Setting a code that the list doesn't hold leaves ID() null. The check with function 10 that
    // follows shows the list is filled, so the null comes from 77 being absent and not from an
    // empty list.
    EXPECT_TRUE(combo(QStringLiteral("DBcb_Functia"))->ID().isNull()) << "the working month has no function 77";
    combo(QStringLiteral("DBcb_Functia"))->setID(Value(int32_t(10)));
    EXPECT_EQ(combo(QStringLiteral("DBcb_Functia"))->Value(), QStringLiteral("INGINER"));
    // The next open() has to start without a window, because the test is about what a window loads
    // as it opens.
    delete window.data();

    enterArchive();
    open();
    EXPECT_EQ(controls().Text(QStringLiteral("lb_LunAn")), QStringLiteral(" 04.2024 (A) "));
    combo(QStringLiteral("DBcb_Functia"))->setID(Value(int32_t(77)));
    EXPECT_EQ(combo(QStringLiteral("DBcb_Functia"))->Value(), QStringLiteral("ARHIVAT"));
    combo(QStringLiteral("DBcb_SubSectia"))->setID(Value(int32_t(5)));
    EXPECT_EQ(combo(QStringLiteral("DBcb_SubSectia"))->Value(), QStringLiteral("Sectia veche"));
    // The same choice read back through the lists' own interface: setID(77) on the control has to
    // give Code 77 there.
    EXPECT_EQ(list().Code(lists::ctl::DBcb_Functia), 77);
    // Undoes enterArchive(). The checks in between are EXPECTs, so a failed one doesn't skip this
    // step.
    leaveArchive();
}

TEST_F(ListWindowOpenTest, AUnitWithoutActivitiesHasNoActivityRow) {
    // One setting of GCf_CuActi and whether the activity row is expected with it.
    struct Case {
        int16_t activities;
        bool row;
    };
    for (const Case& c : {Case{0, false}, Case{1, true}}) {
        SCOPED_TRACE(c.activities);
        // Set before open(), and the window is deleted at the end of each round, so each case is
        // seen by a window built under its own setting.
        GCf_CuActi = c.activities;
        open();
        for (const char* n : {"lb_FiltActi", "ck_FiltActi", "DBtx_Acti"}) EXPECT_EQ(shown(QLatin1String(n)), c.row) << n;
        EXPECT_TRUE(shown(QStringLiteral("ck_Filt(0)")));
        // the payment-commission row is then the first on screen
        int top = INT_MAX;
        // Finds the highest visible label of the filter frame. Only direct children are taken
        // because y() is relative to the parent, so labels nested deeper couldn't be compared;
        // hidden labels would keep a position nobody sees.
        for (QLabel* l : child(QStringLiteral("fr_Filt"))->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            if (l->isVisible()) top = std::min(top, l->y());
        // Checked both ways: with 0 activities lb_Filt(0) must be at the top, so no gap is left
        // where the activity row was; with 1 it must not be, since the activity row stands above
        // it.
        EXPECT_EQ(child(QStringLiteral("lb_Filt(0)"))->y() == top, !c.row);
        delete window.data();
    }
}

// The order option x_Ord(6) goes with the foreman's label, switch and input: all four show for 255
// and are hidden for 0, 99 and 252.
TEST_F(ListWindowOpenTest, TheForemanComesWithEdition255Only) {
    for (int edition : {0, 99, 252, 255}) {
        SCOPED_TRACE(edition);
        GCf_ModCReal = Value(int32_t(edition));
        open();
        for (const char* n : {"lbMaistru", "ck_FiltMaistru", "DBtx_Maistru", "x_Ord(6)"})
            EXPECT_EQ(shown(QLatin1String(n)), edition == 255) << n;
        delete window.data();
    }
}

TEST_F(ListWindowOpenTest, CaptionsThatFollowTheMonthAndTheConfiguration) {
    // The year, month and GCf_CuDeleg to set, then the three captions expected from them.
    struct Case {
        int16_t year;
        int16_t month;
        int deleg;
        const char* above;
        const char* below;
        const char* delegations;
    };
    // The first two cases are neighbouring months on either side of the change: December 2025
    // gives 8000, January 2026 gives 6000. The delegation caption says hours for 2 and days for 0
    // and 1.
    const Case cases[] = {
        {2025, 12, 1, "Doar cei cu realizat net peste 8000", "Doar cei cu realizat net sub 8000", "Cu zile delegatii"},
        {2026, 1, 2, "Doar cei cu realizat net peste 6000", "Doar cei cu realizat net sub 6000", "Cu ore delegatii"},
        {2024, 5, 0, "Doar cei cu realizat net peste 8000", "Doar cei cu realizat net sub 8000", "Cu zile delegatii"},
    };
    for (const Case& c : cases) {
        // Names the failing case as one number, for example 202512 for December 2025.
        SCOPED_TRACE(c.year * 100 + c.month);
        GCf_A_s = c.year;
        GCf_L_s = c.month;
        GCf_CuDeleg = Value(int32_t(c.deleg));
        open();
        // Looks the control up at each call, because each round has a new window. The object names
        // keep their 8000 even when the caption says 6000.
        auto caption = [this](const char* n) { return child<fernholt::DBCheckBox>(QLatin1String(n))->Caption(); };
        EXPECT_EQ(caption("ck_CeiCuRealizatNetPeste8000"), QLatin1String(c.above));
        EXPECT_EQ(caption("ck_CeiCuRealizatNetSub8000"), QLatin1String(c.below));
        EXPECT_EQ(caption("ck_CuZileDelegatii"), QLatin1String(c.delegations));
        delete window.data();
    }
}

// Every control the lists read through the contract, of the kind its reading takes.
TEST_F(ListWindowOpenTest, TheWindowOffersEveryNameTheListsAndThePaySlipsRead) {
    namespace ctl = lists::ctl;
    open();
    // The ASSERT leaves only this lambda, so one missing name doesn't stop the check of the names
    // after it. The kind is the full class name with its namespace, as the meta object knows it,
    // and a derived class passes too.
    auto has = [this](const QString& name, const char* kind) {
        QWidget* w = window->findChild<QWidget*>(name);
        ASSERT_TRUE(w) << name.toStdString();
        EXPECT_TRUE(w->inherits(kind)) << name.toStdString() << " is a " << w->metaObject()->className();
    };
    for (const lists::Check& c :
         {ctl::ck_PuneCentralizator, ctl::ck_PuneCentralizatorCoSF, ctl::ck_SemnInFooter, ctl::ck_FiltActi,
          ctl::ck_FiltMarca, ctl::ck_FiltSubSectia, ctl::ck_FiltFunctia, ctl::ck_FiltBanca, ctl::ck_FiltMaistru,
          ctl::ck_FaraPersNoi, ctl::ck_CuRestPlata, ctl::ck_ZileSuspMan, ctl::ck_ZileConcFS, ctl::ck_OreNemotivate,
          ctl::ck_OreRealizari, ctl::ck_AjutDeces, ctl::ck_CuZileDelegatii, ctl::ck_CuOreInZileLibere,
          ctl::ck_CuZileEvFam, ctl::ck_CuZileOblig, ctl::ck_CuOreSpor, ctl::ck_CuRealizatNet,
          ctl::ck_CeiCuRealizatNetPeste8000, ctl::ck_CeiCuRealizatNetSub8000, ctl::ck_CeiCuEmail,
          ctl::ck_CeiFaraEmail})
        has(QLatin1String(c.name), "fernholt::DBCheckBox");
    // Elements of control arrays are found by the object name ElementOf gives for an index. The
    // bound is the array's own count, so a longer array in the contract is checked to its end
    // without a change here.
    for (int i = 0; i < ctl::ck_Filt.count; ++i) has(lists::ElementOf(ctl::ck_Filt, i), "fernholt::DBCheckBox");
    for (const lists::LevelArray& a : {ctl::x_Niv, ctl::x_SaltSemn})
        for (int i = 0; i < a.count; ++i) has(lists::ElementOf(a, i), "fernholt::DBCheckBox");
    // The option arrays are plain Qt radio buttons, unlike the other inputs, which must be of the
    // fernholt classes.
    for (const lists::OptionArray& a : {ctl::x_Ord, ctl::x_Disp, ctl::opt_Pag})
        for (int i = 0; i < a.count; ++i) has(lists::ElementOf(a, i), "QRadioButton");
    for (const lists::Combo& c : {ctl::DBcb_Font, ctl::DBcb_DimFont, ctl::DBcb_Spat, ctl::DBcb_TipAnga,
                                  ctl::DBcb_TipContr, ctl::DBcb_SubSectia, ctl::DBcb_Functia, ctl::DBcb_Banca})
        has(QLatin1String(c.name), "fernholt::DBComboBox");
    for (const lists::ComboArray& a : {ctl::DBcb_TipLista, ctl::cb_Op, ctl::cb_OpLM})
        for (int i = 0; i < a.count; ++i) has(lists::ElementOf(a, i), "fernholt::DBComboBox");
    for (const lists::TextBox& t :
         {ctl::dbtx_margS, ctl::dbtx_margJ, ctl::DBtx_Acti, ctl::DBtx_CoSF, ctl::DBtx_LocM, ctl::DBtx_Marca,
          ctl::DBtx_Maistru})
        has(QLatin1String(t.name), "fernholt::DBTextBox");
    for (const lists::GridName& g : {ctl::xSgr_Lst1, ctl::xSgr_Lst2}) has(QLatin1String(g.name), "corvalt::print::TabulorGrid");
    has(QLatin1String(ctl::img.name), "QLabel");
    // Finding the grid and the picture by name isn't enough: the lists' own way of reading them
    // must also succeed without an exception.
    EXPECT_NO_THROW(list().Grid(ctl::xSgr_Lst1));
    EXPECT_NO_THROW(list().Picture(ctl::img));

    // The pay slips' stand-in of this window: each of its controls, of the same kind.
    const QPointer<lists::frmC_CfgLst1> real = window;
    {
        corvalt::slips::slipstest::StandInList standIn;
        for (QWidget* c : standIn.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // A child without an object name can't be looked up in the real window, so there is
            // nothing to compare.
            if (c->objectName().isEmpty()) continue;
            SCOPED_TRACE(c->objectName().toStdString());
            QWidget* mine = real->findChild<QWidget*>(c->objectName());
            ASSERT_TRUE(mine);
            if (qobject_cast<fernholt::DBComboBox*>(c)) {
                EXPECT_TRUE(qobject_cast<fernholt::DBComboBox*>(mine));
            }
            if (qobject_cast<QRadioButton*>(c)) {
                EXPECT_TRUE(qobject_cast<QRadioButton*>(mine));
            }
            if (qobject_cast<QCheckBox*>(c)) {
                EXPECT_TRUE(qobject_cast<fernholt::DBCheckBox*>(mine));
            }
            if (qobject_cast<QLineEdit*>(c)) {
                EXPECT_TRUE(qobject_cast<fernholt::DBTextBox*>(mine));
            }
            if (qobject_cast<QLabel*>(c)) {
                EXPECT_TRUE(qobject_cast<QLabel*>(mine));
            }
        }
    }
    modApp::RegisterInstance(real->objectName(), real);
}

// The clerk's first click on the statement models opens their list below the box,
// through the window system as his mouse sends it: the model chosen stays as it
// was, and the next click takes the model he clicks.
TEST_F(ListWindowOpenTest, TheModelsListOpensBelowItsBoxAndTheFirstClickPicksNothing) {
    open();
    chooseType(0);
    fernholt::DBComboBox* models = subType();
    const QString before = models->Value();
    ASSERT_FALSE(before.isEmpty());
    // The click has to land where the clerk's does, on the label that shows the chosen model
    // inside the box.
    auto* value = models->findChild<QLabel*>(QStringLiteral("lblValue"));
    ASSERT_TRUE(value);
    corvalt::widgets::testing::windowClick(value, value->rect().center());
    ASSERT_TRUE(models->IsDropDown());
    QWidget* list = QApplication::activePopupWidget();
    ASSERT_TRUE(list);
    // The popup is a top-level window, so its frame is in screen coordinates and the box's lower
    // edge must be mapped to the screen before the two are compared.
    EXPECT_GT(list->frameGeometry().top(), models->mapToGlobal(models->rect().bottomLeft()).y());
    EXPECT_EQ(models->Value(), before);
    auto* view = models->GetComboBox()->view();
    // The row after the current one, so that taking it shows as a change: from index 0 the test
    // clicks row 1. Clicking the current row would look the same as a click that did nothing.
    const int next = models->ListIndex() + 1;
    ASSERT_LT(next, models->ListCount());
    // The row may lie outside the visible part of the list, and then its rectangle wouldn't be a
    // place that can be clicked.
    view->scrollTo(view->model()->index(next, 0));
    const QRect item = view->visualRect(view->model()->index(next, 0));
    // visualRect() gives viewport coordinates, so the click goes to the viewport and not to the
    // view.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, item.center());
    QApplication::processEvents();
    EXPECT_FALSE(models->IsDropDown());
    EXPECT_EQ(models->ListIndex(), next);

    // The list opened again with a click, and a key pressed in it.
    const auto reopenAndPress = [&](Qt::Key k) {
        QApplication::setActiveWindow(window);
        corvalt::widgets::testing::windowClick(value, value->rect().center());
        EXPECT_TRUE(models->IsDropDown());
        // The key goes to whichever widget holds the focus while the list is open, so the test
        // also covers how the key travels from there. The window is activated first for the focus
        // to be in place.
        QTest::keyClick(QApplication::focusWidget(), k);
    };
    // Esc closes the list and nothing else: the window (whose F10, which Esc stands
    // for, closes it) stays, with the model chosen.
    reopenAndPress(Qt::Key_Escape);
    // The top-level window that holds the view, which is the open list itself. Its disappearance
    // is waited for, as it need not be gone when the key press returns.
    QWidget* shown = view->window();
    EXPECT_TRUE(QTest::qWaitFor([shown] { return !shown->isVisible(); }, corvalt::widgets::testing::kWaitMs));
    EXPECT_FALSE(models->IsDropDown());
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(models->ListIndex(), next);

    // A function key pressed in the open list closes it and is the window's: F10
    // ("Iesire") closes the window.
    reopenAndPress(Qt::Key_F10);
    // The window may be hidden or already destroyed by closing, and either counts as closed.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !window || !window->isVisible(); }, corvalt::widgets::testing::kWaitMs))
        << "F10 in the open list did not reach the window";
}

// The clerk's click on "Fluturas" with each model the list offers: the pay slips
// of the model chosen among the pay slips (the grid models on their window of
// their own), and with any other list chosen, whose models are no pay slips, the
// month's own slip; never "Modelul de fluturas ... nu poate fi afisat".
TEST_F(ListWindowOpenTest, FluturasPrintsTheSlipsOfEveryModelTheListOffers) {
    // Employees with an amount to be paid: the grid models show no others.
    exec(QStringLiteral("UPDATE pCorvalt SET RestPlata=1500"));
    exec(QStringLiteral("UPDATE pExtensii SET RestPlCard=0"));
    // The grid models' header picture, in the folder of the host's installation.
    QTemporaryDir hostDir;
    ASSERT_TRUE(hostDir.isValid());
    corvalt::host::HostOptions options;
    options.hostFolder = hostDir.path();
    options.settingsFile = hostDir.filePath(QStringLiteral("corvalt-host.ini"));
    // A host of the test's own, pointed at the temporary folder; the variable hides the fixture's
    // workspace() for the rest of the test.
    const auto workspace = std::make_unique<corvalt::host::ZorvexHost>(options);
    // The subfolder has to exist before the picture is saved, as QImage::save() creates no
    // folders.
    ASSERT_TRUE(QDir(hostDir.path()).mkpath(QStringLiteral("Antet")));
    QImage header(8, 4, QImage::Format_RGB32);
    header.fill(Qt::blue);
    ASSERT_TRUE(header.save(hostDir.filePath(QStringLiteral("Antet/Antet_fluturas.bmp")), "BMP"));
    for (int32_t edition : {0, 255, 99}) {
        SCOPED_TRACE(edition);
        GCf_ModCReal = Value(edition);
        open();
        auto* button = child<QPushButton>(QStringLiteral("Bt_Flut"));
        ASSERT_TRUE(button);
        const QStringList types = lists::catalogue::TypeItems().split(QLatin1Char(';'));
        for (const QString& typeItem : types) {
            // Items have the form code-text, and the part before the first dash is the type's
            // code.
            const int type = typeItem.section(QLatin1Char('-'), 0, 0).toInt();
            chooseType(type);
            const QStringList subs = subType()->ListItems().split(QLatin1Char(';'));
            // Every pay-slip model; of the other lists the first model (the button
            // reads no model of theirs).
            for (int i = 0; i < (type == 3 ? subs.size() : 1); ++i) {
                const int code = subs[i].section(QLatin1Char('-'), 0, 0).trimmed().toInt();
                // Takes everything after the first dash, so a text with dashes of its own stays
                // whole: "12-A-B" gives "A-B".
                const QString text = subs[i].section(QLatin1Char('-'), 1);
                SCOPED_TRACE((typeItem + QStringLiteral(" / ") + subs[i]).toStdString());
                // Chosen by position, not by code: a model with code 252 doesn't stand at position
                // 252.
                subType()->setListIndex(int16_t(i));
                // Whether the grid window is expected. Among the pay slips, type 3, the model
                // decides: 11, 252 and 253 open it in each edition tried. For the other types the
                // edition decides: type 0 opens the grid with 99 and the plain preview with 0 and
                // 255.
                const bool grid = type == 3 ? code == 11 || code == 252 || code == 253 : edition == 99;
                // The layout the slips of the model are laid out by.
                QString typeWord;
                // The expected layout is asked for by the model's text; for other list types it is
                // the one for "Lichidare", the month's own slip. typeWord is only an output the
                // call requires.
                const auto layout = corvalt::slips::frmPPFlut::LayoutFor(type == 3 ? text : QStringLiteral("Lichidare"), typeWord);
                // Each window the click brings up, closed as it shows: the preview of
                // the slips, or the grid window and the preview of its sheet.
                QStringList shown;
                bool sameLayout = false;
                // Messages of the model before must not be taken for this one's.
                boxes.texts.clear();
                {
                    // Set up before the click, because the windows are modal and the click doesn't
                    // return until they are closed. The block ends the watch before the results
                    // are checked.
                    corvalt::widgets::testing::WindowWatch watch(
                        [] {
                            QWidget* m = corvalt::widgets::testing::activeModal();
                            // Only these three kinds are reported. Another modal window, such as a
                            // message box, gives null and so never gets into shown; messages are
                            // checked through boxes.texts.
                            return qobject_cast<corvalt::slips::frmPPFlut*>(m) || qobject_cast<corvalt::slips::frmC_Flut*>(m) ||
                                           qobject_cast<corvalt::print::PreviewDialog*>(m)
                                       ? m
                                       : nullptr;
                        },
                        [&](QWidget* w) {
                            shown << w->objectName();
                            // The preview has a layout object of its own, so the classes are
                            // compared, not the pointers. Both are tested first, since typeid on a
                            // dereferenced null pointer throws.
                            if (auto* p = qobject_cast<corvalt::slips::frmPPFlut*>(w))
                                sameLayout = layout && p->flut() && typeid(*p->flut()) == typeid(*layout);
                            const QPointer<QWidget> guard(w);
                            // Closing waits for the next turn of the event loop, so that the
                            // watch's callback returns before its window goes. The guard covers a
                            // window that has been closed or destroyed by then.
                            QTimer::singleShot(0, w, [guard] {
                                if (guard && guard->isVisible()) guard->close();
                            });
                        },
                        corvalt::widgets::testing::WindowWatch::Each);
                    QTest::mouseClick(button, Qt::LeftButton);
                }
                const bool opened = !shown.isEmpty();
                EXPECT_TRUE(opened) << boxes.texts.join(QLatin1Char('|')).toStdString();
                EXPECT_FALSE(boxed(QStringLiteral("nu poate fi afisat"))) << boxes.texts.join(QLatin1Char('|')).toStdString();
                // The grid window may be followed by the preview of its sheet, so it only has to
                // be among the windows shown. The plain way must show exactly one window, the
                // preview, with the expected layout.
                if (grid) {
                    EXPECT_TRUE(shown.contains(QStringLiteral("frmC_Flut"))) << shown.join(QLatin1Char(' ')).toStdString();
                } else {
                    EXPECT_EQ(shown, QStringList{QStringLiteral("frmPPFlut")});
                    EXPECT_TRUE(sameLayout);
                }
            }
        }
        // The next edition needs a new window, and the events still queued for this one are
        // handled before GCf_ModCReal changes.
        delete window.data();
        QApplication::processEvents();
    }
}

// A picture of the window for each list type.
TEST_F(ListWindowOpenTest, APictureOfEachListType) {
    // With 255 the foreman's row is there too, so the pictures include it.
    GCf_ModCReal = Value(int32_t(255));
    open();
    window->FitToScreen();
    // The folder must exist beforehand, because saving a picture into a missing one fails.
    QDir().mkpath(corvalt::testing::testFolder("CORVALT_LISTS_ARTEFACTS"));
    for (int t = 0; t <= 6; ++t) {
        chooseType(t);
        QApplication::processEvents();
        const QString path = corvalt::testing::testFolder("CORVALT_LISTS_ARTEFACTS", "/list-type-%1.png").arg(t);
        // the whole content, also where the screen would scroll it
        QWidget* content = window->findChild<QWidget*>(QStringLiteral("wfFormContent"));
        // Falls back to the window itself if it has no wfFormContent child.
        EXPECT_TRUE((content ? content : static_cast<QWidget*>(window))->grab().save(path)) << path.toStdString();
    }
}

}  // namespace
}  // namespace corvalt::lists::liststest
