// The monthly parameters window offscreen, driven by keys: the month's values in
// view mode, the write right, the save into the month row and the program-wide
// values (or neither when it is refused), abandoning an edit, the period and
// mode rules, the archived month, and the conversion to the new leu.
#include "platform/widgets/testing/WindowWaits.h"
#include "setup/frmC_CfgPL.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QTest>
#include <QTimer>

#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBComboBox.h"
#include "controls/text/TextNrFormat.h"
#include "platform/value/Regional.h"
#include "schema/testing/OtherProgram.h"
#include "setup/CfgControls.h"
#include "setup/CfgPLData.h"
#include "setup/TrecRON.h"
#include "setup/tests/SetupTestSupport.h"
#include "shell/modInit.h"
#include "shell/tests/ShellTestSupport.h"
#include "shell/wfActions.h"
#include "shell/wfMsgBox.h"

namespace corvalt::setup {

namespace fixture = corvalt::fixture;
using corvalt::Value;
using setup::testing::BoxAnswerer;

namespace {

class CfgPLWindowTest : public FixtureTest {
protected:
    void SetUp() override {
        FixtureTest::SetUp();
        ASSERT_TRUE(modInit::InitPer());
        GCf_2023 = 0;
        GCf_CuPontZi = 0;
        GCf_CuTicMasa = 0;
        GCf_LimTicMasa = 0;
        GCf_InRon = 1;
        savedEnd = setup::frmC_CfgPL::EndProgram();
        setup::frmC_CfgPL::EndProgram() = [this] { ++ended; };
    }
    void TearDown() override {
        delete window;
        setup::frmC_CfgPL::EndProgram() = savedEnd;
        FixtureTest::TearDown();
    }
    void open(bool writable = true) {
        delete window;
        window = writable ? new setup::testing::Writable<setup::frmC_CfgPL>() : new setup::frmC_CfgPL();
        window->show();
        QApplication::processEvents();
    }
    QWidget* box(const char* name) const { return window->findChild<QWidget*>(QLatin1String(name)); }
    // The editor that takes the keys of a box.
    QWidget* editor(const char* name) const { return setup::controls::Editor(box(name)); }
    QString text(const char* name) const { return setup::controls::Text(box(name)); }
    fernholt::DBCheckBox* check(const char* name) const {
        return window->findChild<fernholt::DBCheckBox*>(QLatin1String(name));
    }
    void type(const char* name, const QString& t) {
        auto* b = qobject_cast<QLineEdit*>(editor(name));
        b->setFocus();
        b->selectAll();
        QTest::keyClick(b, Qt::Key_Delete);
        // Each key goes where the focus is, as it does for the clerk: the decimal mark
        // of a number box moves it to the decimals.
        for (QChar c : t) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    }
    void press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window.data();
        QTest::keyClick(target, key, mods);
        QApplication::processEvents();
    }
    QStringList actions() const {
        QStringList names;
        for (const auto& a : window->Actions()->NewEnum()) names << a->Name();
        return names;
    }
    static Value month(const char* column) {
        return scalar(QStringLiteral("SELECT %1 FROM pCfgLuna WHERE Cod_Unit=%2 AND Anul=%3 AND Luna=%4")
                          .arg(QLatin1String(column))
                          .arg(fixture::kUnit)
                          .arg(fixture::kYear)
                          .arg(fixture::kMonth));
    }
    QColor background() const { return window->palette().color(QPalette::Window); }

    QPointer<setup::frmC_CfgPL> window;
    std::function<void()> savedEnd;
    int ended = 0;
};

// A unit created for December 2026 shows the law of its first month in the boxes
// of the month's parameters.
TEST_F(CfgPLWindowTest, ANewUnitShowsTheLawOfItsFirstMonth) {
    QString error;
    ASSERT_TRUE(setup::testing::CreateAndLoadUnit(7, 2026, 12, &error)) << error.toStdString();
    GCf_2023 = 1;
    open();
    const std::pair<const char*, const char*> shown[] = {
        {"DBtx_SalMin", "4325"},       {"TxFm_CASin", "25.00"},     {"TxFm_CAS3", "25.00"},
        {"TxFm_CAS2", "29.00"},        {"TxFm_CAS1", "33.00"},      {"TxFm_CaAsS", "10.00"},
        {"TxFm_pCAsM", "2.25"},        {"TxFm_CaSom", "0.00"},      {"TxFm_SumaDedCAS", "200"},
        {"TxFm_SumaDedCASS", "200"},   {"TxFm_SumaDedImp", "200"},  {"TxFm_SumaDedCAM", "200"},
        {"TxFm_SalMax", "4600"},       {"TxFm_PrDedSupli", "15.00"}, {"TxFm_SumaDedSupli", "100"},
        {"TxFm_VarstaDedSupli", "26"},
    };
    for (const auto& [name, value] : shown) EXPECT_EQ(text(name), QLatin1String(value)) << name;
}

TEST_F(CfgPLWindowTest, OpensInViewModeWithTheMonthsValues) {
    open();
    EXPECT_EQ(window->mode(), setup::frmC_CfgPL::Viewing);
    EXPECT_EQ(text("DBtx_ZiNorm"), QString::number(GCf_ZiNorm));
    EXPECT_EQ(text("TxFm_NMZL"), QStringLiteral("21.000"));
    EXPECT_EQ(text("TxFm_CAS1"), QStringLiteral("25.00"));
    EXPECT_EQ(text("TxFm_pCAsMConstructii"), QStringLiteral("0.3375"));
    EXPECT_EQ(text("DBtx_SalMin"), QStringLiteral("3700"));
    EXPECT_EQ(text("TxFm_NrSMin"), QStringLiteral("0.00"));  // a column without a value
    EXPECT_EQ(window->findChild<fernholt::DBComboBox*>(QStringLiteral("DBcb_BenefConstructii"))->Value(),
              QStringLiteral("Constructii"));
    // The flags "1010000001": mobility, rent and early education in gross.
    EXPECT_TRUE(check("DBck_Mobilitate")->Value() == 1);
    EXPECT_FALSE(check("DBck_Hrana")->Value() == 1);
    EXPECT_TRUE(check("DBck_Chirie")->Value() == 1);
    EXPECT_FALSE(check("DBck_Diurna")->Value() == 1);
    EXPECT_TRUE(check("DBck_EDUUnitate")->Value() == 1);
    EXPECT_TRUE(check("DBck_RON")->Value() == 1);
    for (QLineEdit* e : window->findChildren<QLineEdit*>())
        EXPECT_FALSE(e->isEnabled()) << qPrintable(e->objectName());
    EXPECT_EQ(actions(), QStringList({"actHelp", "actModific", "actCancel"}));
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("lb_LunAn"))->text(), QStringLiteral("05.2024"));
    EXPECT_TRUE(window->windowTitle().startsWith(
        QStringLiteral(" Parametrii lunii - Configurare parametri generali de calcul - ")));
    EXPECT_EQ(background(), QColor(235, 235, 235));
    EXPECT_FALSE(window->showsGroup2());
}

// The controls of the window as its documentation lists them: the parameters of both
// groups, the benefit table and the RON mark.
const char* const kDocumentedControls[] = {
        "DBtx_ZiNorm", "TxFm_NMZL", "TxFm_CAS1", "TxFm_CAS2", "TxFm_CAS3", "TxFm_CASin", "TxFm_CAmBp",
        "TxFm_pFUSan", "DBtx_SalMed", "DBcb_CASplaf", "TxFm_NrSMed", "DBcb_CASSplaf", "TxFm_NrSMedASS",
        "DBtx_SalMin", "TxFm_NrSMin", "TxFm_CuSom", "TxFm_CuSomN", "TxFm_pFGarS", "TxFm_CuAsS", "TxFm_pCAsM",
        "TxFm_CuITM", "TxFm_CaSom", "TxFm_CaAsS", "TxFm_CaPen", "DBtx_DedPersBz", "TxFm_PrChProf",
        "TxFm_PlfCDC", "TxFm_PrDedSindi", "TxFm_PrDedAsPro", "DBtx_LimDedPPriv", "DBtx_LimDedPS",
        "DBtx_PretTichMasa", "DBcb_TipAcoTichMasa", "DBcb_TipRotTichMasa", "DBtx_ZecValTichMasa",
        "DBtx_IndemnLunaraHrana", "TxFm_PCastigMed", "DBcb_BenefConstructii", "DBtx_SalMinConstructii",
        "DBtx_SalMaxConstructii", "DBtx_SalMinStudiiSuperioare", "TxFm_pCAsMConstructii",
        "TxFm_CASinConstructii", "DBcb_RecalculImpozit", "DBcb_TichetCadouNumerar", "DBtx_DenListeTC",
        "TxFm_VarstaDedSupli", "TxFm_PrDedSupli", "TxFm_SumaDedSupli", "TxFm_SumaDedCAS", "TxFm_SumaDedCASS",
        "TxFm_SumaDedImp", "TxFm_SumaDedCAM", "TxFm_SalMax", "DBtx_PrAlteDed", "DBtx_LimDedSportAngajat",
        "DBtx_LimDedEDUAngajat", "DBck_ContribPlAngajator", "DBtx_DiurnaRO_LeiPeZi", "DBtx_DiurnaDed_NrSal",
        "DBck_BMIncluse", "DBck_OUG168ORD16_exclusive", "DBtx_Mobilitate", "DBtx_MaxMobilitate",
        "DBck_Mobilitate", "DBck_MobilitateInAvans", "DBtx_Hrana", "DBtx_MaxHrana", "DBck_Hrana",
        "DBck_HranaInAvans", "DBtx_Chirie", "DBtx_MaxChirie", "DBck_Chirie", "DBck_ChirieInAvans",
        "DBtx_Turism", "DBtx_MaxTurism", "DBck_Turism", "DBck_TurismInAvans", "DBtx_PensieF",
        "DBtx_MaxPensie", "DBck_Pensie", "DBck_PensieInAvans", "DBtx_SanatateF", "DBtx_MaxSanatate",
        "DBck_Sanatate", "DBck_SanatateInAvans", "DBtx_TeleMunca", "DBtx_MaxTeleMunca", "DBck_TeleMunca",
        "DBck_TeleMuncaInAvans", "DBtx_Sport", "DBtx_MaxSport", "DBck_Sport", "DBck_SportInAvans",
        "DBck_Diurna", "DBck_DiurnaInAvans", "DBtx_EduUnitate", "DBtx_MaxEduUnitate", "DBck_EDUUnitate",
        "DBck_EDUUnitateInAvans", "DBck_RON",
};

// The kind of control a documented name stands for: the formatted number boxes (the
// TxFm_ names and two money boxes), the text, combo and check boxes by their prefix.
QString DocumentedKind(const QString& name) {
    if (name.startsWith(QLatin1String("TxFm_")) || name == QLatin1String("DBtx_PretTichMasa") ||
        name == QLatin1String("DBtx_IndemnLunaraHrana"))
        return QStringLiteral("TextNrFormat");
    if (name.startsWith(QLatin1String("DBtx_"))) return QStringLiteral("DBTextBox");
    if (name.startsWith(QLatin1String("DBcb_"))) return QStringLiteral("DBComboBox");
    return QStringLiteral("DBCheckBox");
}

TEST_F(CfgPLWindowTest, EveryDocumentedControlIsTheProgramsControlOfItsKind) {
    open();
    const QMap<QString, QString> shown = setup::testing::ControlKinds(window);
    QMap<QString, QString> documented;
    for (const char* name : kDocumentedControls)
        documented.insert(QLatin1String(name), DocumentedKind(QLatin1String(name)));
    EXPECT_EQ(shown, documented);
}

TEST_F(CfgPLWindowTest, AFormattedNumberBoxTakesTheMarkAndRefusesMinusAndLetters) {
    open();
    press(Qt::Key_F6);
    auto* cas = qobject_cast<zenthor::TextNrFormat*>(box("TxFm_CAS1"));
    ASSERT_TRUE(cas);
    cas->box(0)->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(cas->box(0)->selectedText(), QStringLiteral("25")) << "the integer part is selected on entry";
    for (QChar c : QStringLiteral("-3x0.7y5")) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    press(Qt::Key_Tab);
    EXPECT_EQ(text("TxFm_CAS1"), QStringLiteral("30.75"));
}

TEST_F(CfgPLWindowTest, WithoutTheWriteRightF6ChangesNothing) {
    open(false);
    EXPECT_FALSE(window->Actions()->Contains(QStringLiteral("actModific")));
    press(Qt::Key_F6);
    EXPECT_EQ(window->mode(), setup::frmC_CfgPL::Viewing);
    EXPECT_FALSE(box("DBtx_ZiNorm")->isEnabled());
}

TEST_F(CfgPLWindowTest, F9WritesTheMonthRowAndThenTheProgramWideValues) {
    GCf_2023 = 1;                // the benefit table is edited too
    // More decimals than the box shows, in the row the window is filled from.
    exec(QStringLiteral("UPDATE pCfgLuna SET C_CAS2=25.126 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5"));
    open();
    press(Qt::Key_F6);
    ASSERT_EQ(window->mode(), setup::frmC_CfgPL::Editing);
    EXPECT_EQ(background(), QColor(255, 225, 205));
    EXPECT_EQ(actions(), QStringList({"actHelp", "actValidez", "actRenunt", "actInitParam"}));
    EXPECT_EQ(QApplication::focusWidget(), editor("DBtx_ZiNorm"));
    type("DBtx_ZiNorm", QStringLiteral("2-0."));  // "-" and "." are refused
    EXPECT_EQ(text("DBtx_ZiNorm"), QStringLiteral("20"));
    press(Qt::Key_Return);  // Enter moves on
    EXPECT_EQ(QApplication::focusWidget(), editor("TxFm_NMZL"));
    type("TxFm_CAS1", QStringLiteral("26.5"));
    press(Qt::Key_Tab);
    EXPECT_EQ(text("TxFm_CAS1"), QStringLiteral("26.50"));
    type("DBtx_DenListeTC", QStringLiteral("Cadou-o'brien."));
    type("DBtx_Hrana", QStringLiteral("3"));
    type("DBtx_Mobilitate", QString());
    press(Qt::Key_Tab);
    EXPECT_EQ(text("DBtx_Mobilitate"), QStringLiteral("0"));
    check("DBck_Hrana")->setFocus();
    press(Qt::Key_Space);
    type("TxFm_PrDedSupli", QStringLiteral("12.5"));  // still focused when F9 validates it
    press(Qt::Key_F9);

    EXPECT_EQ(window->mode(), setup::frmC_CfgPL::Viewing);
    EXPECT_FALSE(box("DBtx_ZiNorm")->isEnabled());
    EXPECT_EQ(text("TxFm_PrDedSupli"), QStringLiteral("12.50"));
    EXPECT_EQ(month("ZiNorm").toInt32(), 20);
    EXPECT_EQ(month("C_CAS1").toDouble(), 26.5);
    EXPECT_EQ(month("C_CAS2").toDouble(), 25.13);
    EXPECT_EQ(month("SalMin").toDouble(), 3700.0);
    EXPECT_EQ(month("DenListeTichetCadou").toText(), QStringLiteral("Cadouo'brien"));
    EXPECT_EQ(month("OrdineaAlteDed").toText(), QStringLiteral("030000000"));
    EXPECT_EQ(month("AlteDedInNumerar").toText(), QStringLiteral("1110000001"));
    EXPECT_EQ(month("PrDedSupli").toDouble(), 12.5);
    EXPECT_EQ(GCf_ZiNorm, 20);
    EXPECT_EQ(GCf_C_CAS1.toDouble(), 26.5);
    EXPECT_EQ(GCf_denlistetichetcadou.toText(), QStringLiteral("Cadouo'brien"));
    EXPECT_EQ(GCf_OrdineaAlteDed, QStringLiteral("030000000"));
    EXPECT_EQ(GCf_PrDedSupli.toDouble(), 12.5);
    EXPECT_EQ(GCf_AlteDedNumerar[2], 1);
    EXPECT_EQ(GCf_AlteDedNumerar[4], 0);
    EXPECT_EQ(GCf_AlteDedNumerar[10], 1);
}

// A decimal typed with the regional separator (the comma of the Romanian setting) is
// read as one: "Procent deducere" 2,25 was read as 2 and shown 2.00 on leaving the box.
// The text boxes write their decimals after the separator; the formatted boxes draw it
// between their parts and read it as the point; a whole-number box refuses it as it
// refuses the point.
TEST_F(CfgPLWindowTest, ADecimalTypedWithTheRegionalSeparatorIsReadAsOne) {
    const QChar sep = corvalt::Regional::current().decimalSeparator;
    ASSERT_EQ(sep, QLatin1Char(',')) << "the tests run under the Romanian setting";
    GCf_2023 = 1;
    open();
    press(Qt::Key_F6);
    ASSERT_EQ(window->mode(), setup::frmC_CfgPL::Editing);
    struct Case {
        const char* box;
        const char* typed;
        const char* shown;  // after leaving the box
    };
    const Case cases[] = {
        {"DBtx_PrAlteDed", "2,25", "2,25"},   // two decimals, as typed
        {"DBtx_PrAlteDed", "2.5", "2,50"},    // the point still goes in, written with the comma
        {"TxFm_pCAsM", "2,25", "2.25"},       // the value text of a formatted box keeps the point
        {"DBtx_SalMin", "4325,5", "43255"},   // a whole number: the comma is refused
    };
    for (const Case& c : cases) {
        type(c.box, QLatin1String(c.typed));
        press(Qt::Key_Tab);
        EXPECT_EQ(text(c.box), QLatin1String(c.shown)) << c.box << " " << c.typed;
    }
    type("DBtx_PrAlteDed", QStringLiteral("2,25"));
    type("TxFm_pCAsM", QStringLiteral("2,25"));
    type("DBtx_SalMin", QStringLiteral("4325"));
    press(Qt::Key_F9);
    ASSERT_EQ(window->mode(), setup::frmC_CfgPL::Viewing);
    EXPECT_EQ(month("PrAlteDed").toDouble(), 2.25);
    EXPECT_EQ(month("pCAsM").toDouble(), 2.25);
    EXPECT_EQ(month("SalMin").toDouble(), 4325.0);
    EXPECT_EQ(GCf_PrAlteDed.toDouble(), 2.25);
    // Opened again, the stored percentage is shown with the separator.
    open();
    EXPECT_EQ(text("DBtx_PrAlteDed"), QStringLiteral("2,25"));
}

TEST_F(CfgPLWindowTest, TheVoucherCountFollowsTheWorkingDaysOnlyWhenCountedSo) {
    const struct {
        int16_t cuTicMasa;
        int16_t limTicMasa;
        bool counted;
    } cases[] = {{1, 0, true}, {1, 1, true}, {1, 2, false}, {0, 0, false}};
    for (const auto& c : cases) {
        exec(QStringLiteral("UPDATE pCfgExt SET NrTicMasa=7"));
        GCf_CuTicMasa = c.cuTicMasa;
        GCf_LimTicMasa = c.limTicMasa;
        open();
        press(Qt::Key_F6);
        type("DBtx_ZiNorm", QStringLiteral("19"));
        press(Qt::Key_F9);
        EXPECT_EQ(window->mode(), setup::frmC_CfgPL::Viewing);
        EXPECT_EQ(
            scalar(QStringLiteral("SELECT NrTicMasa FROM pCfgExt WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5"))
                .toInt32(),
            c.counted ? 19 : 7)
            << c.cuTicMasa << "/" << c.limTicMasa;
    }
}

TEST_F(CfgPLWindowTest, ARefusedSaveChangesNeitherTheDatabaseNorTheValues) {
    const Value storedDays = month("ZiNorm");
    const int16_t days = GCf_ZiNorm;
    const Value cas = GCf_C_CAS1;

    // A number box left empty fails before anything is written (a formatted box
    // cannot be: it shows 0 once it is left).
    open();
    press(Qt::Key_F6);
    type("DBtx_ZiNorm", QStringLiteral("18"));
    type("TxFm_CAS1", QString());
    type("DBtx_ZecValTichMasa", QString());
    {
        BoxAnswerer answers;
        press(Qt::Key_F9);
        EXPECT_TRUE(
            answers.last().contains(QStringLiteral("Eroare la validarea parametrilor lunari - "
                                                   "frm_CfgPl::ValCfgPl [")))
            << answers.last().toStdString();
    }
    EXPECT_EQ(window->mode(), setup::frmC_CfgPL::Editing);
    EXPECT_EQ(text("DBtx_ZiNorm"), QStringLiteral("18"));
    EXPECT_EQ(month("ZiNorm"), storedDays);
    EXPECT_EQ(GCf_ZiNorm, days);
    EXPECT_TRUE(host.logged(HostServices::LogError, QStringLiteral("frm_CfgPl::ValCfgPl")));

    // The second statement fails: the month row written by the first is rolled back.
    GCf_CuTicMasa = 1;
    // Out of the way under another name (the slips' views read it: a server refuses to
    // drop a table a view depends on).
    exec(QStringLiteral("ALTER TABLE pCfgExt RENAME TO pCfgExtAway"));
    open();
    press(Qt::Key_F6);
    type("DBtx_ZiNorm", QStringLiteral("18"));
    type("TxFm_CAS1", QStringLiteral("30"));
    {
        BoxAnswerer answers;
        press(Qt::Key_F9);
        EXPECT_TRUE(answers.last().contains(QStringLiteral("Eroare la validarea parametrilor lunari")));
    }
    EXPECT_EQ(window->mode(), setup::frmC_CfgPL::Editing);
    EXPECT_EQ(month("ZiNorm"), storedDays);
    EXPECT_EQ(GCf_ZiNorm, days);
    EXPECT_EQ(GCf_C_CAS1, cas);
}

// Two programs on one database: the other (this program again, as a child) saves the
// month's row as "Parametrii lunii" stores it, one UPDATE of pCfgLuna committed, while
// this program's window shows the month.
const char* const kOtherDatabaseVar = "CORVALT_TEST_CFGPL_OTHER_DATABASE";
const char* const kOtherStatementVar = "CORVALT_TEST_CFGPL_OTHER_STATEMENT";

// The other program: skipped unless a test of this file started it.
TEST(CfgPLOtherProgram, SavesTheMonthsRow) {
    if (qEnvironmentVariableIsEmpty(kOtherDatabaseVar)) GTEST_SKIP() << "run by the tests of two programs only";
    schema::fixture::StoreInParents(kOtherDatabaseVar, {qEnvironmentVariable(kOtherStatementVar)});
}

class CfgPLTwoProgramsTest : public CfgPLWindowTest {
protected:
    // The other program's save of `assignments` into May 2024's row of unit 1.
    static void savedElsewhere(const QString& assignments) {
        schema::fixture::StoreByOtherProgram(QStringLiteral("CfgPLOtherProgram.SavesTheMonthsRow"), kOtherDatabaseVar,
                                             DBConn->ConnectionString(), kOtherStatementVar,
                                             QStringLiteral("UPDATE pCfgLuna SET ") + assignments +
                                                 QStringLiteral(" WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5"));
    }
    // The question of a save over the month's row another program changed since.
    static QString question() {
        return QStringLiteral("Parametrii lunii 05.2024 au fost modificati de la afisare (de alt utilizator).") +
               QStringLiteral("\r\r") +
               QStringLiteral("Salvati numai ce ati modificat? Ceilalti parametri raman cum sunt acum.");
    }
    // The box as the answerer reads it: its labels, the icon's empty one first.
    static bool asks(const QString& box) {
        return box.split(QLatin1Char('|')).contains(question()) ||
               box.split(QLatin1Char('|')).contains(QString(question()).replace(QStringLiteral("\r"), QStringLiteral("\n")));
    }
};

// The window opened after the other program saved the employee's CAS 25 -> 26 shows
// the row's 26, not the 25 this program loaded at its start (the program-wide value
// is left as loaded: only a save or the next work reads the month again).
TEST_F(CfgPLTwoProgramsTest, TheWindowShowsTheRowAsStoredNotTheValuesLoadedAtTheStart) {
    exec(QStringLiteral("UPDATE pCfgLuna SET C_CASin=25 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5"));
    GCf_C_CASin = Value(25.0);
    savedElsewhere(QStringLiteral("C_CASin=26"));
    if (HasFatalFailure()) return;
    open();
    EXPECT_EQ(text("TxFm_CASin"), QStringLiteral("26.00"));
}

// Both showed CAS 25 and a minimum wage of 3700. The other program saves CAS 26; this
// clerk, who changed only the minimum wage (4000), saves after it and is asked.
// Saved anyway: the minimum wage his 4000, the CAS the other's 26, in the row, in the
// program-wide values and in the window shown again. Declined: nothing written, the
// window still editing with what he typed. A save that followed the other's with no
// question put CAS back to 25.
TEST_F(CfgPLTwoProgramsTest, ASaveAfterAnotherProgramsSaveWritesOnlyWhatTheClerkChanged) {
    struct Case {
        const char* name;
        Qt::Key answer;  // F9 "Da", F10 "Nu"
        double salMin;   // stored after the save
        setup::frmC_CfgPL::Mode mode;
    };
    for (const Case& c : {Case{"saved anyway", Qt::Key_F9, 4000, setup::frmC_CfgPL::Viewing},
                          Case{"declined", Qt::Key_F10, 3700, setup::frmC_CfgPL::Editing}}) {
        SCOPED_TRACE(c.name);
        exec(QStringLiteral("UPDATE pCfgLuna SET C_CASin=25, SalMin=3700 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5"));
        GCf_C_CASin = Value(25.0);
        open();
        ASSERT_EQ(text("TxFm_CASin"), QStringLiteral("25.00"));
        press(Qt::Key_F6);
        type("DBtx_SalMin", QStringLiteral("4000"));
        savedElsewhere(QStringLiteral("C_CASin=26"));
        if (HasFatalFailure()) return;
        {
            BoxAnswerer answers({c.answer});
            press(Qt::Key_F9);
            ASSERT_EQ(answers.texts.size(), 1) << answers.texts.join(QStringLiteral(" / ")).toStdString();
            EXPECT_TRUE(asks(answers.last())) << answers.last().toStdString();
        }
        EXPECT_EQ(window->mode(), c.mode);
        EXPECT_EQ(month("C_CASin").toDouble(), 26.0);
        EXPECT_EQ(month("SalMin").toDouble(), c.salMin);
        if (c.mode == setup::frmC_CfgPL::Viewing) {
            EXPECT_EQ(GCf_C_CASin.toDouble(), 26.0);
            EXPECT_EQ(text("TxFm_CASin"), QStringLiteral("26.00"));
            EXPECT_EQ(text("DBtx_SalMin"), QStringLiteral("4000"));
            // Shown again from the saved row: the next save asks nothing and keeps 26.
            press(Qt::Key_F6);
            type("DBtx_SalMin", QStringLiteral("4100"));
            BoxAnswerer none;
            press(Qt::Key_F9);
            EXPECT_TRUE(none.texts.isEmpty()) << none.last().toStdString();
            EXPECT_EQ(month("C_CASin").toDouble(), 26.0);
            EXPECT_EQ(month("SalMin").toDouble(), 4100.0);
        } else {
            EXPECT_EQ(text("DBtx_SalMin"), QStringLiteral("4000"));
            EXPECT_EQ(GCf_C_CASin.toDouble(), 25.0);
        }
    }
}

// The other program only wrote a parameter's empty text over its NULL (the gift
// vouchers' name in lists): no parameter changed, no question.
TEST_F(CfgPLTwoProgramsTest, AnEmptyTextWrittenOverANullIsNoChange) {
    exec(QStringLiteral("UPDATE pCfgLuna SET DenListeTichetCadou=NULL WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5"));
    open();
    press(Qt::Key_F6);
    type("DBtx_SalMin", QStringLiteral("4000"));
    savedElsewhere(QStringLiteral("DenListeTichetCadou=''"));
    if (HasFatalFailure()) return;
    BoxAnswerer none;
    press(Qt::Key_F9);
    EXPECT_TRUE(none.texts.isEmpty()) << none.last().toStdString();
    EXPECT_EQ(window->mode(), setup::frmC_CfgPL::Viewing);
    EXPECT_EQ(month("SalMin").toDouble(), 4000.0);
}

TEST_F(CfgPLWindowTest, EscAbandonsTheEditThenClosesTheWindow) {
    open();
    press(Qt::Key_F6);
    // Without meal vouchers their price stays closed.
    EXPECT_FALSE(box("DBtx_PretTichMasa")->isEnabled());
    type("DBtx_ZiNorm", QStringLiteral("5"));
    type("TxFm_CAS1", QStringLiteral("1"));
    press(Qt::Key_Escape);
    EXPECT_EQ(window->mode(), setup::frmC_CfgPL::Viewing);
    EXPECT_EQ(text("DBtx_ZiNorm"), QString::number(GCf_ZiNorm));
    EXPECT_EQ(text("TxFm_CAS1"), QStringLiteral("25.00"));
    EXPECT_FALSE(box("DBtx_ZiNorm")->isEnabled());
    EXPECT_EQ(actions().last(), QStringLiteral("actCancel"));
    press(Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window || !window->isVisible(); }, corvalt::widgets::testing::kWaitMs));
}

TEST_F(CfgPLWindowTest, TheSecondGroupFollowsThePeriodAndTheServerFlag) {
    GCf_2023 = 0;
    open();
    press(Qt::Key_F6);
    EXPECT_FALSE(window->showsGroup2());
    EXPECT_FALSE(box("TxFm_PrDedSupli")->isVisible());
    EXPECT_FALSE(box("TxFm_PrDedSupli")->isEnabled());
    EXPECT_FALSE(box("DBtx_Hrana")->isEnabled());

    GCf_2023 = 1;
    open();
    EXPECT_TRUE(window->showsGroup2());
    bool sport2024 = false;
    for (QLabel* l : window->findChildren<QLabel*>())
        sport2024 |= l->text() == QLatin1String("Sume pentru practicare sport in limita a 100 euro/pers/an");
    EXPECT_TRUE(sport2024);
    press(Qt::Key_F6);
    EXPECT_TRUE(box("TxFm_PrDedSupli")->isEnabled());
    type("DBtx_MaxHrana", QString());
    press(Qt::Key_Tab);
    EXPECT_EQ(text("DBtx_MaxHrana"), QStringLiteral("0"));
}

TEST_F(CfgPLWindowTest, DailyTimekeepingTakesTheWorkingDaysFromTheCalendar) {
    GCf_CuPontZi = 1;
    GCf_CuTicMasa = 1;
    open();
    EXPECT_TRUE(window->Actions()->Contains(QStringLiteral("actZileLuc")));
    int calendars = 0;
    setup::frmC_CfgPL::MonthCalendar() = [&calendars](setup::frmC_CfgPL* w) {
        ++calendars;
        // The calendar writes the month's new working days into the window.
        setup::controls::SetText(w->findChild<QWidget*>(QStringLiteral("DBtx_ZiNorm")), QStringLiteral("22"));
    };
    press(Qt::Key_F4);
    setup::frmC_CfgPL::MonthCalendar() = nullptr;
    EXPECT_EQ(calendars, 1);
    EXPECT_EQ(text("DBtx_ZiNorm"), QStringLiteral("22"));
    press(Qt::Key_F6);
    EXPECT_FALSE(box("DBtx_ZiNorm")->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), editor("TxFm_NMZL"));
    EXPECT_TRUE(box("DBtx_PretTichMasa")->isEnabled());
    press(Qt::Key_F9);
    EXPECT_EQ(month("ZiNorm").toInt32(), 22);
}

TEST_F(CfgPLWindowTest, AnArchivedMonthOnlyShows) {
    enterArchive();
    ASSERT_TRUE(modInit::InitPer());
    GCf_InRon = 0;
    open();
    EXPECT_EQ(actions(), QStringList({"actHelp", "actCancel"}));
    EXPECT_TRUE(
        window->findChild<QLabel*>(QStringLiteral("lb_LunAn"))->text().endsWith(QStringLiteral(" (A)")));
    press(Qt::Key_F6);
    EXPECT_EQ(window->mode(), setup::frmC_CfgPL::Viewing);
    leaveArchive();
}

class TrecRONWindowTest : public CfgPLWindowTest {
protected:
    void SetUp() override {
        CfgPLWindowTest::SetUp();
        setup::RegisterTrecRON();
        GCf_InRon = 0;
        // A month of June 2005 still in old lei.
        exec(QStringLiteral(
            "INSERT INTO pArhCfgLuna (Cod_Unit, Anul, Luna, InRON, SalMin) VALUES (1, 2005, 6, 0, "
            "37000000)"));
    }
    static double oldSalMin() {
        return scalar(QStringLiteral("SELECT SalMin FROM pArhCfgLuna WHERE Cod_Unit=1 AND Anul=2005"))
            .toDouble();
    }
};

TEST_F(TrecRONWindowTest, AnyNoStopsBeforeTheConversion) {
    const struct {
        std::vector<Qt::Key> answers;
        const char* lastBox;
    } cases[] = {
        {{Qt::Key_F10}, "S-a renuntat la trecerea la RON ..."},
        {{Qt::Key_F9, Qt::Key_F10}, "S-a renuntat la trecerea la RON ..."},
        {{Qt::Key_F9, Qt::Key_F9, Qt::Key_F10}, "Nu se face trecerea la RON fara copie de siguranta ..."},
    };
    open();
    ASSERT_TRUE(window->Actions()->Contains(QStringLiteral("actRON")));
    for (const auto& c : cases) {
        BoxAnswerer answers(c.answers);
        press(Qt::Key_F3, Qt::ControlModifier);
        EXPECT_EQ(answers.texts.size(), qsizetype(c.answers.size() + 1));
        EXPECT_TRUE(answers.last().contains(QLatin1String(c.lastBox))) << answers.last().toStdString();
    }
    EXPECT_EQ(oldSalMin(), 37000000.0);
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(TrecRONWindowTest, ConvertsOnceAndRefusesTheSecondTime) {
    open();
    {
        BoxAnswerer answers({Qt::Key_F9, Qt::Key_F9, Qt::Key_F9});
        press(Qt::Key_F3, Qt::ControlModifier);
        EXPECT_TRUE(answers.last().contains(QStringLiteral("Denominarea s-a efectuat cu succes ...")))
            << answers.last().toStdString();
    }
    EXPECT_EQ(oldSalMin(), 3700.0);
    EXPECT_EQ(ended, 1);  // the program ends; the unit is loaded afresh at the next start
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window || !window->isVisible(); }, corvalt::widgets::testing::kWaitMs));

    // Nothing is left in old lei: the routine refuses and the transaction is undone.
    open();
    {
        BoxAnswerer answers({Qt::Key_F9, Qt::Key_F9, Qt::Key_F9});
        press(Qt::Key_F3, Qt::ControlModifier);
        EXPECT_TRUE(
            answers.last().contains(QStringLiteral("Au fost erori la DENOMINARE !!! Se refac datele ...")))
            << answers.last().toStdString();
    }
    EXPECT_EQ(oldSalMin(), 3700.0);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->Actions()->Contains(QStringLiteral("actRON")));
    EXPECT_TRUE(host.logged(HostServices::LogError, QStringLiteral("Eroare Ofrm_CfgPL::TrecRON")));
}

}  // namespace

}  // namespace corvalt::setup
