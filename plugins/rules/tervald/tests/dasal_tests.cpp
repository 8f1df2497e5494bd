// The salary-data panel in the real salary-data window, offscreen, driven by the
// clerk's keys: its shape by the currency switch, the negotiated salary and the
// host's salary, the rate difference, the cost-centre lookup, the refused keys, a
// save the database refuses and the archived month. Every expected figure is worked
// out beside its case.
#include <gtest/gtest.h>

#include "plugins/rules/tervald/tests/TervaldTestSupport.h"
#include "plugins/tests/TestHosts.h"
#include "pluginsdk/IRuleControls.h"
#include "shell/PluginLoader.h"
#include "shell/wfForm.h"
#include "staff/tests/DaSalTestSupport.h"

namespace corvalt::plugins {

namespace {

using namespace tervaldtest;

// Fixture for the salary-data window with the Tervald.ParticDaSal panel in it. Each test starts in
// the working month, in RON, with the salary in currency switched on and a rate of 4.3217; a case
// that needs other settings changes them before it calls open().
class TervaldDaSal : public staff::staff_test::DaSalWindowTest {
protected:
    void SetUp() override {
        DaSalWindowTest::SetUp();
        // The parameter's old rows go first, so that the insert below leaves one row for this
        // ResID and the window cannot find another plug-in's name under it.
        run(QStringLiteral("DELETE FROM resParam WHERE ResID='Corvalt.ParticDaSal'"));
        run(QStringLiteral("INSERT INTO resParam (ResID, PValue) VALUES ('Corvalt.ParticDaSal', 'Tervald.ParticDaSal')"));
        // The worked figures of the tests that set no rate of their own rest on this one, for
        // example 100 x 4.3217 -> 432.
        rate(4.3217);
        setSwitches(false, QStringLiteral("1"), QStringLiteral("1"));
    }
    void TearDown() override {
        // InArh and GCf_L_s are globals that outlive the test. Left on the archived month, they
        // would send the next test to the wrong tables. The rate needs no reset here, because
        // SetUp gives it again.
        InArh = false;
        GCf_L_s = corvalt::fixture::kMonth;
        DaSalWindowTest::TearDown();
    }
    static void rate(double r) { GCf_CursRef = corvalt::Currency::fromDouble(r); }
    // Null while the window has no plug-in, so a test asserts on it before it measures the widget.
    QWidget* panel() const { return window->plugin() ? window->plugin()->widget() : nullptr; }
    double number(const QString& name) const { return text(name).trimmed().toDouble(); }
    // Reads one column of employee 1's extension row, from the working table or from the archive.
    // monthOf supplies the WHERE part, so further conditions are added with AND. The column name
    // goes into the statement as it is and has to be a plain identifier.
    static corvalt::Value extension(const char* column, bool archived = false) {
        return scalar(QStringLiteral("SELECT %1 FROM %2").arg(QLatin1String(column),
                                                             archived ? QStringLiteral("pArhExtensii")
                                                                      : QStringLiteral("pExtensii")) +
                      monthOf(archived) + QStringLiteral(" AND Marca=1"));
    }
    // Looks for a box with exactly this text, at any place among those shown since host.boxes was
    // last cleared.
    bool boxed(const QString& text) const {
        for (const auto& b : host.boxes)
            if (b.text == text) return true;
        return false;
    }
};

// Each case sets the month's switch, opens a new window and checks the panel's height and fields.
// It then loads an employee who has currency values stored, to see whether they are used.
TEST_F(TervaldDaSal, TheCurrencySwitchShapesThePanel) {
    struct Case {
        const char* name;
        const char* cuSalVal;  // "" removes the month's row
        bool currencyShown;
        int heightTwips;
        const char* box;  // the report of an unreadable switch (none expected)
        bool salaryEnabled;
    };
    for (const Case& c : {
             Case{"off", "0", false, 1675, nullptr, true},  // 1320 + 255 + 100
             Case{"on", "1", true, 2685, nullptr, false},
             // No row reads -1: the fields are kept, and hold 0; the host's salary stays its own.
             Case{"no row", "", true, 2685, nullptr, true},
             // A new unit's first month leaves it unset: off, as its default, without a box.
             Case{"unset", "NULL", false, 1675, nullptr, true},
         }) {
        SCOPED_TRACE(c.name);
        // An empty string stands for the missing row, which is a different case from a row whose
        // switch is NULL: the first shows the currency fields, the second hides them.
        if (*c.cuSalVal)
            setSwitches(false, QStringLiteral("1"), QLatin1String(c.cuSalVal));
        else
            run(QStringLiteral("DELETE FROM pCfgExt") + monthOf(false));
        host.boxes.clear();
        open();
        ASSERT_NE(panel(), nullptr);
        EXPECT_EQ(c.box != nullptr, boxed(QLatin1String(c.box ? c.box : "-"))) << shownBoxes();
        // The widget's height is in whole pixels, so the expected twips can be met only to within
        // one pixel.
        EXPECT_NEAR(panel()->height() * API::TwipsPerPixelY(), c.heightTwips, API::TwipsPerPixelY());
        for (const char* f : {"DBtx_SalVal", "DBtx_SalNeg", "DBtx_DifCurs"})
            EXPECT_EQ(shown(QLatin1String(f)), c.currencyShown) << f;
        // The row gets its values before edit(1) loads the employee. A field that still shows 0
        // afterwards was therefore left alone by the panel and not filled from an empty row.
        run(QStringLiteral("UPDATE pExtensii SET SalVal=100, CursSal=5") + monthOf(false) + QStringLiteral(" AND Marca=1"));
        edit(1);
        // The host's salary is locked only when the switch reads 1. In the "no row" case the
        // currency fields are visible and the salary can still be typed.
        EXPECT_EQ(control(QStringLiteral("DBtx_Salar"))->isEnabled(), c.salaryEnabled);
        if (c.salaryEnabled) {
            // Without the currency in use nothing of it is loaded or recomputed.
            EXPECT_EQ(text(QStringLiteral("DBtx_SalVal")), QStringLiteral("0"));
            EXPECT_EQ(text(QStringLiteral("DBtx_SalNeg")), QStringLiteral("0"));
        } else {
            // 100 x 4.3217 = 432.17 -> 432, shown with the month's two decimals.
            EXPECT_EQ(text(QStringLiteral("DBtx_SalNeg")), QStringLiteral("432.00"));
        }
        window->close();
        delete window.data();
        QApplication::processEvents();
        // Puts back the row that the "no row" case deleted, so that the next case has a row to set
        // its switch in. NOT EXISTS keeps the other cases from getting a second row for the month.
        run(QStringLiteral("INSERT INTO pCfgExt (Cod_Unit, Anul, Luna) SELECT 1, 2024, 5 WHERE NOT EXISTS "
                           "(SELECT 1 FROM pCfgExt") + monthOf(false) + QStringLiteral(")"));
    }
}

// The negotiated salary is the currency salary times the rate, rounded to whole units by the
// month's currency; the host's salary adds the rate difference to it. Both are checked on the
// screen first and then in the database after F9.
TEST_F(TervaldDaSal, TheNegotiatedSalaryAndTheHostsSalary) {
    struct Case {
        const char* name;
        const char* inRON;
        double rate;
        const char* salVal;
        const char* difCurs;
        double salNeg, salar;
    };
    for (const Case& c : {
             // 1000.50 x 4.3217 = 4323.86 -> 4324; + 12 = 4336.
             Case{"RON", "1", 4.3217, "1000.50", "12", 4324, 4336},
             // 1 x 2.5: half up to 3 in RON, to the even 2 in old lei; 1 x 3.5 gives 4 both ways.
             Case{"RON half", "1", 2.5, "1", "0", 3, 3},
             Case{"old lei half to even", "0", 2.5, "1", "0", 2, 2},
             Case{"old lei half to even up", "0", 3.5, "1", "0", 4, 4},
         }) {
        SCOPED_TRACE(c.name);
        setSwitches(false, QLatin1String(c.inRON), QStringLiteral("1"));
        rate(c.rate);
        open();
        edit(1);
        enter(QStringLiteral("DBtx_SalVal"), QLatin1String(c.salVal));
        enter(QStringLiteral("DBtx_DifCurs"), QLatin1String(c.difCurs));
        EXPECT_DOUBLE_EQ(number(QStringLiteral("DBtx_SalNeg")), c.salNeg);
        EXPECT_DOUBLE_EQ(number(QStringLiteral("DBtx_Salar")), c.salar);
        press(Qt::Key_F9);
        // The window returns to Shown when the save went through and stays in Editing when it was
        // refused. The assert keeps the checks below from reading rows that were never written.
        ASSERT_EQ(window->mode(), staff::frmC_DaSal::Shown) << shownBoxes();
        EXPECT_DOUBLE_EQ(stored(1, QStringLiteral("SalNeg")).toDouble(), c.salNeg);
        EXPECT_DOUBLE_EQ(stored(1, QStringLiteral("Salar")).toDouble(), c.salar);
        // The two typed amounts belong to the extension row, with the difference in CursSal, while
        // the two computed salaries above are read from the host's own row.
        EXPECT_DOUBLE_EQ(extension("SalVal").toDouble(), QString::fromLatin1(c.salVal).toDouble());
        EXPECT_DOUBLE_EQ(extension("CursSal").toDouble(), QString::fromLatin1(c.difCurs).toDouble());
        window->close();
        delete window.data();
        QApplication::processEvents();
    }
}

// A difference loaded with decimals in an old-lei month becomes whole, half up, when
// the clerk leaves it: -12.5 gives -12 and 12.5 gives 13.
TEST_F(TervaldDaSal, LeavingTheRateDifferenceRoundsItHalfUp) {
    setSwitches(false, QStringLiteral("0"), QStringLiteral("1"));
    // The two values together tell half up from its neighbours: rounding away from zero would give
    // -13 for the first, and half to even would give 12 for the second. In the loop the names
    // stored and shown hide the fixture's helpers of the same names.
    for (const auto& [stored, shown] : {std::pair{"-12.5", "-12"}, std::pair{"12.5", "13"}}) {
        SCOPED_TRACE(stored);
        // The decimals have to come from the database, since the box refuses the point when the
        // clerk types it.
        run(QStringLiteral("UPDATE pExtensii SET CursSal=") + QLatin1String(stored) + monthOf(false) +
            QStringLiteral(" AND Marca=1"));
        open();
        edit(1);
        EXPECT_EQ(text(QStringLiteral("DBtx_DifCurs")), QLatin1String(stored));
        // Tab leaves the box that has the focus, so the focus must have arrived here before the
        // key is pressed. The check above shows that loading alone does not round.
        editor(QStringLiteral("DBtx_DifCurs"))->setFocus();
        QApplication::processEvents();
        press(Qt::Key_Tab);
        EXPECT_EQ(text(QStringLiteral("DBtx_DifCurs")), QLatin1String(shown));
        window->close();
        delete window.data();
        QApplication::processEvents();
    }
}

// A code is padded on the left to four characters, "12" to "  12", and looked up among the month's
// cost centres for its SAP code and ledger. "a'bc" already has four and stays as typed.
TEST_F(TervaldDaSal, TheCostCentreIsPaddedAndLookedUpInTheMonth) {
    const QString none = QStringLiteral("Nu exista CentCostSAP atasat centrului de cost precizat: ");
    const QString many = QStringLiteral("Exista mai multe CentreCostSAP atasate centrului de cost precizat: ");
    struct Case {
        const char* name;
        const char* typed;
        const char* storedCode;  // as the field and the extension row keep it
        const char* sap;
        const char* ledger;
        QString box;
    };
    // The table: "12" once in May (its April row is another month's), "77" twice in
    // May, "a'bc" once.
    costCentre(QStringLiteral("12"), QStringLiteral("SAP12"), QStringLiteral("L12"));
    // Without the month in the lookup this April row would make "12" ambiguous and bring up the
    // message for several rows.
    costCentre(QStringLiteral("12"), QStringLiteral("SAPAPR"), QStringLiteral("LAPR"), 4);
    costCentre(QStringLiteral("77"), QStringLiteral("S1"), QStringLiteral("L1"));
    costCentre(QStringLiteral("77"), QStringLiteral("S2"), QStringLiteral("L2"));
    // The apostrophes are in the typed code and in the SAP code found, so both the lookup and the
    // save have to carry one through their statements.
    costCentre(QStringLiteral("a'bc"), QStringLiteral("SAP'Q"), QStringLiteral("LQ"));
    // The ledger is filled with "typed" before the lookup because the two failures differ there:
    // no row empties the SAP code and keeps the ledger, two rows empty both.
    for (const Case& c : {
             Case{"one row", "12", "  12", "SAP12", "L12", QString()},
             Case{"no row", "99", "  99", "", "typed", none + QStringLiteral("  99")},
             Case{"two rows", "77", "  77", "", "", many + QStringLiteral("  77")},
             Case{"apostrophe", "a'bc", "a'bc", "SAP'Q", "LQ", QString()},
         }) {
        SCOPED_TRACE(c.name);
        open();
        edit(1);
        set(QStringLiteral("DBtx_Ledger"), QStringLiteral("typed"));
        host.boxes.clear();
        enter(QStringLiteral("DBtx_CCost"), QLatin1String(c.typed));
        EXPECT_EQ(text(QStringLiteral("DBtx_CCost")), QLatin1String(c.storedCode));
        EXPECT_EQ(text(QStringLiteral("DBtx_CCostSAP")), QLatin1String(c.sap));
        EXPECT_EQ(text(QStringLiteral("DBtx_Ledger")), QLatin1String(c.ledger));
        if (c.box.isEmpty())
            EXPECT_TRUE(host.boxes.empty()) << shownBoxes();
        else
            EXPECT_TRUE(boxed(c.box)) << shownBoxes();
        // A code with no match or with several is reported but does not block the save; the padded
        // code is stored with an empty SAP code.
        press(Qt::Key_F9);
        ASSERT_EQ(window->mode(), staff::frmC_DaSal::Shown) << shownBoxes();
        EXPECT_EQ(extension("CentCost").toText(), QLatin1String(c.storedCode));
        EXPECT_EQ(extension("CentCostSAP").toText(), QLatin1String(c.sap));
        window->close();
        delete window.data();
        QApplication::processEvents();
    }
}

TEST_F(TervaldDaSal, TheNumberBoxesRefuseTheirCharacters) {
    struct Case {
        const char* box;
        const char* typed;
        const char* kept;
    };
    open();
    edit(1);
    // A refused key is dropped and the typing goes on, so the characters after it close up: "-1.2"
    // becomes "-12" and not "-1".
    for (const Case& c : {
             Case{"DBtx_Comisia", "1-2.3", "123"},
             Case{"DBtx_AsocCont", "-.4", "4"},
             Case{"DBtx_CCost", "1-2.", "12"},
             Case{"DBtx_MarcaSAP", "A-B.C", "ABC"},
             Case{"DBtx_SalVal", "1-2.5", "12.5"},   // the point is the salary's decimals
             Case{"DBtx_DifCurs", "-1.2", "-12"},    // a minus, no decimals
         }) {
        SCOPED_TRACE(c.box);
        type(QLatin1String(c.box), QLatin1String(c.typed));
        EXPECT_EQ(editor(QLatin1String(c.box))->text(), QLatin1String(c.kept));
    }
}

// The save touches the host's row and the extension row. With the second refused, the salary
// already computed for the first must not stay in the database either.
TEST_F(TervaldDaSal, ASaveTheDatabaseRefusesRollsTheWholeSaveBack) {
    open();
    edit(1);
    // Taken before anything is typed, as the value the rollback has to bring back.
    const double salar = stored(1, QStringLiteral("Salar")).toDouble();
    refuseUpdates(QStringLiteral("pExtensii"), 1);
    enter(QStringLiteral("DBtx_SalVal"), QStringLiteral("1000"));  // 4322 into the host's salary
    enter(QStringLiteral("DBtx_Comisia"), QStringLiteral("5"));
    host.boxes.clear();
    press(Qt::Key_F9);
    EXPECT_EQ(window->mode(), staff::frmC_DaSal::Editing);
    // Two boxes are expected: the panel's report of the failed statement comes first, and the
    // window's report of the failed save comes last. The assert also guards the indexing below.
    ASSERT_GE(host.boxes.size(), 2u) << shownBoxes();
    EXPECT_TRUE(host.boxes[0].text.startsWith(QStringLiteral("Eroare ValDaSal:UPDATE ParticDaSal...")));
    EXPECT_TRUE(host.boxes.back().text.endsWith(
        QStringLiteral("1 - Eroare actualizare BD - Tervald.OCX::ParticDaSal::ValDaSal")))
        << shownBoxes();
    EXPECT_DOUBLE_EQ(stored(1, QStringLiteral("Salar")).toDouble(), salar);
    EXPECT_DOUBLE_EQ(stored(1, QStringLiteral("SalNeg")).toDouble(), 0);
    // CoSF is the column behind DBtx_Comisia, where the 5 typed above would have gone.
    EXPECT_DOUBLE_EQ(extension("CoSF").toDouble(), 0);
}

// The archived month is shown from the archive (the window only consults it), and
// a save made in its context goes to the archive too: the working month's rows keep
// what they had.
TEST_F(TervaldDaSal, AnArchivedMonthShowsAndSavesItsOwnRows) {
    setSwitches(true, QStringLiteral("1"), QStringLiteral("1"));
    // The archive and the working table get different figures for the same employee, so a read or
    // a write that goes to the wrong one shows up in the checks.
    run(QStringLiteral("UPDATE pArhExtensii SET CoSF=4, SalVal=10, CentCost='  12'") + monthOf(true) +
        QStringLiteral(" AND Marca=1"));
    run(QStringLiteral("UPDATE pExtensii SET CoSF=9, SalVal=20") + monthOf(false) + QStringLiteral(" AND Marca=1"));
    // The globals are switched before open(), so that the window starts in the archived month;
    // TearDown sets them back.
    InArh = true;
    GCf_L_s = corvalt::fixture::kArchivedMonth;
    rate(2);
    open();
    load(QStringLiteral("1"));
    EXPECT_EQ(text(QStringLiteral("DBtx_Comisia")), QStringLiteral("4"));
    EXPECT_EQ(text(QStringLiteral("DBtx_SalVal")), QStringLiteral("10.00"));
    EXPECT_EQ(text(QStringLiteral("DBtx_SalNeg")), QStringLiteral("20.00"));  // 10 x 2
    EXPECT_EQ(text(QStringLiteral("DBtx_CCost")), QStringLiteral("  12"));

    // The save, on the salary-data test host of the archived month.
    run(QStringLiteral("CREATE TABLE tHostSave (Who VARCHAR(50))"));
    TestWorkspace ws(DBConn);
    TestDaSalHost h(ws);
    h.CCod_Unit = corvalt::Value(int32_t(1));
    h.InArh = true;
    h.GCf_A_s = 2024;
    h.GCf_L_s = int16_t(corvalt::fixture::kArchivedMonth);
    // This host hands the rate over as a named value, and a rate it does not offer reads as zero,
    // which would make the negotiated salary 0.
    h.values[QStringLiteral("GCf_CursRef")] = corvalt::Value(corvalt::Currency::fromInt(2));
    h.DBtx_Marca().setText(QStringLiteral("1"));
    auto* panel = h.Load(PluginLoader::program(), QStringLiteral("Tervald.ParticDaSal"));
    int16_t how = 1;
    // The employee's row is loaded before the boxes are changed; a later refresh would put the
    // stored values back over the 6 and the 15.
    panel->RefreshValues(how);
    auto box = [&](const char* name) { return panel->widget()->findChild<fernholt::DBTextBox*>(QLatin1String(name)); };
    box("DBtx_Comisia")->setText(QStringLiteral("6"));
    box("DBtx_SalVal")->setText(QStringLiteral("15"));
    // The texts are set from code and not typed, so the test asks for the recalculation itself
    // before it saves.
    panel->xReCalc();  // 15 x 2 = 30
    ASSERT_TRUE(h.Save()) << h.lastBox.toStdString();
    EXPECT_EQ(extension("CoSF", true).toInt32(), 6);
    EXPECT_DOUBLE_EQ(extension("SalVal", true).toDouble(), 15);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT SalNeg FROM pArhCorvalt") + monthOf(true) +
                            QStringLiteral(" AND Marca=1"))
                         .toDouble(),
                     30);
    EXPECT_EQ(extension("CoSF").toInt32(), 9);
    EXPECT_DOUBLE_EQ(extension("SalVal").toDouble(), 20);
    EXPECT_DOUBLE_EQ(stored(1, QStringLiteral("SalNeg")).toDouble(), 0);
    // The save must not have added a row for the archived month to the working table either.
    EXPECT_EQ(count(QStringLiteral("pExtensii WHERE Luna=4")), 0);
}

}  // namespace

}  // namespace corvalt::plugins
