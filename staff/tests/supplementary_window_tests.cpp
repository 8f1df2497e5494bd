// The supplementary data of an employee: the bank and IBAN questions, the values
// as they are stored (blanks, NULLs, apostrophes), the route row of the client
// edition, the archived month, the switches that hide boxes, and the studies panel
// with its cell and row checks and the new row's key read back.
#include <gtest/gtest.h>

#include <QAbstractItemView>

#include "controls/grid/Column.h"
#include "controls/grid/DBGrid.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "platform/widgets/testing/WindowClicks.h"
#include "shell/WindowControls.h"
#include "shell/wfActions.h"
#include "shell/SavedRows.h"
#include "staff/frmC_DaSupli.h"
#include "staff/tests/OwnBoxesTestSupport.h"
#include "staff/tests/SatelliteTestSupport.h"

namespace corvalt::staff {

namespace staff_test {
namespace {

const QString kQuestion = QStringLiteral(" Doriti sa salvati asa cum ati introdus?");

class SupplementaryWindow : public PersonWindowTest {
protected:
    void TearDown() override {
        delete supli.data();
        GCf_ModCReal = corvalt::Value(int32_t(0));
        GCf_A_s = 2024;
        GCf_L_s = 5;
        PersonWindowTest::TearDown();
        leaveNoTrace();
    }
    void openSupli(int marca) {
        delete supli.data();
        supli = new staff::frmC_DaSupli();
        ASSERT_TRUE(supli->Init(marca));
        supli->show();
        supli->activateWindow();
        QApplication::setActiveWindow(supli);
        QApplication::processEvents();
        QApplication::processEvents();
    }
    void key(Qt::Key k) { pressKey(supli, k); }
    QWidget* box(const QString& name) const { return supli->findChild<QWidget*>(name); }
    void put(const QString& name, const QString& value) {
        if (auto* d = qobject_cast<zenthor::TextDate*>(box(name))) {
            if (value.isEmpty())
                for (int i = 0; i < 3; ++i) {
                    const QSignalBlocker quiet(d->box(i));
                    d->box(i)->clear();
                }
            else
                d->setCDateYMD(value);
            return;
        }
        auto* t = qobject_cast<fernholt::DBTextBox*>(box(name));
        ASSERT_NE(t, nullptr) << name.toStdString();
        QLineEdit* e = qobject_cast<QLineEdit*>(t->getTextBox());
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, value);
        QApplication::processEvents();
    }
    void choose(const QString& name, const corvalt::Value& id) {
        auto* c = qobject_cast<fernholt::DBComboBox*>(box(name));
        ASSERT_NE(c, nullptr) << name.toStdString();
        if (id.isNull())
            c->setListIndex(-1);
        else
            c->setID(id);
    }
    QString shown(const QString& name) const { return WindowControls(supli).Text(name); }
    bool offered(const char* action) const {
        return supli->Actions()->Contains(QLatin1String(action)) &&
               supli->Actions()->Item(QLatin1String(action))->Visible() &&
               supli->Actions()->Item(QLatin1String(action))->Enabled();
    }
    static QString stored(int marca, const char* c) {
        const corvalt::Value v = column(marca, QLatin1String(c));
        return v.isNull() ? QStringLiteral("NULL") : v.toText();
    }
    QPointer<staff::frmC_DaSupli> supli;
};

TEST_F(SupplementaryWindow, BankAndIbanQuestions) {
    struct Case {
        int bank;
        const char* account;
        std::vector<const char*> questions;
        int answer;     // to every question
        bool written;
        // The account as stored, when not as typed: without the blanks and dots it
        // was typed in groups with, as the check reads it.
        const char* stored = nullptr;
    };
    // The check digits of the accounts below, by hand: the account from its fifth
    // character, then its first four, letters as numbers (A 10 ... Z 35), divided
    // by 97 leaves 1 (platform/value/tests/iban_tests.cpp works "RO49AAAA..." and
    // the ING account out piece by piece). RO90 is right for ...RNCB1B31...,
    // RO39 for ...BTRL1B31..., RO10 for ...INGB0000999911111111; RO49 is right only
    // for ...AAAA1B31....
    const QString digits =
        QStringLiteral("IBAN-ul din \"Cont personal (IBAN)\" nu trece proba cifrelor de control: verificati fiecare "
                       "caracter al contului.");
    const std::string check = digits.toStdString();
    const Case cases[] = {
        {0, "", {}, IDYES, true},
        {1, "RO49 AAAA 1B31 0075 9384 0000", {}, IDYES, true, "RO49AAAA1B31007593840000"},
        {20, "RO49AAAA1B31007593840000", {}, IDYES, true},
        {2, "RO90.rncb.1B31.0075.9384.0000", {}, IDYES, true, "RO90RNCB1B31007593840000"},
        {2, "RO39BTRL1B31007593840000", {"IBAN-ul pentru BCR contine RNCB."}, IDYES, true},
        // The length question alone: the check digits of an account of the wrong
        // length are not asked about again.
        {8, "RO49XXXX1B3100759384000", {"IBAN-ul trebuie sa aiba 24 de caractere."}, IDYES, true},
        {6, "RO10 INGB 0000 9999 1111 1111", {}, IDYES, true, "RO10INGB0000999911111111"},
        // The account as typed there (29 characters): asked about its check
        // digits, not its length, and kept whole.
        {6, " RO49 INGB 0000 9999 1111 1111", {check.c_str()}, IDYES, true, "RO49INGB0000999911111111"},
        // The account: 49 where the check digits are 10.
        {6, "RO49INGB0000999911111111", {check.c_str()}, IDYES, true},
        {6, "RO49INGB0000999911111111", {check.c_str()}, IDNO, false},
        {6, "RO10INGB0000999911111112", {check.c_str()}, IDNO, false},
        {0, "RO49INGB0000999911111111", {"Ati completat contul dar nu ati selectat banca.", check.c_str()}, IDYES,
         true},
        // Both the bank's code and the check digits wrong: two questions.
        {2, "RO49BTRL1B31007593840000", {"IBAN-ul pentru BCR contine RNCB.", check.c_str()}, IDYES, true},
        {255, "FARA CONT", {"IBAN-ul trebuie sa aiba 24 de caractere."}, IDYES, true},
        {3, "",
         {"Nu ati completat contul dar ati selectat banca.", "IBAN-ul trebuie sa aiba 24 de caractere."},
         IDYES,
         true},
        {0, "RO49RNCB1B31007593840000", {"Ati completat contul dar nu ati selectat banca."}, IDNO, false},
        {11, "RO49RNCB1B31007593840000", {"IBAN-ul pentru Banca Transilvania contine BTRL."}, IDNO, false},
        {19, "RO49RNCB1B31007593840000", {"IBAN-ul pentru Banca Romaneasca contine BRMA."}, IDNO, false},
    };
    openSupli(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("bank %1, account '%2'").arg(c.bank).arg(QLatin1String(c.account)).toStdString());
        exec(QStringLiteral("UPDATE pPerson SET ContPers='vechi', CodBanca=99 WHERE Cod_Unit=1 AND Marca=1"));
        // The window shows the row as now stored: its save asks about no change since.
        openSupli(1);
        key(Qt::Key_F6);
        ASSERT_EQ(supli->mode(), staff::frmC_DaSupli::Modifying);
        put(QStringLiteral("DBtx_Cont"), QLatin1String(c.account));
        choose(QStringLiteral("DBcb_Banca"), corvalt::Value(QString::number(c.bank)));
        host.clear();
        answers.assign(c.questions.size(), c.answer);
        key(Qt::Key_F9);
        QStringList expected;
        for (const char* q : c.questions) expected << QLatin1String(q) + kQuestion;
        EXPECT_EQ(boxTexts(), expected) << shownBoxes();
        for (const auto& l : host.logs)
            if (l.level == 3) ADD_FAILURE() << l.message.toStdString() << " | " << l.context.toStdString();
        for (const auto& b : host.boxes) EXPECT_EQ(b.flags, 292);
        if (c.written) {
            EXPECT_EQ(supli->mode(), staff::frmC_DaSupli::View);
            EXPECT_EQ(stored(1, "ContPers"), c.stored ? QLatin1String(c.stored)
                                             : c.account[0] ? QLatin1String(c.account) : QStringLiteral(" "));
            if (c.stored) {
                EXPECT_EQ(shown(QStringLiteral("DBtx_Cont")), QLatin1String(c.stored)) << "the box shows it saved";
            }
            EXPECT_EQ(stored(1, "CodBanca"), QString::number(c.bank));
        } else {
            EXPECT_EQ(supli->mode(), staff::frmC_DaSupli::Modifying);
            EXPECT_TRUE(offered("actValid")) << "the edit set stays";
            EXPECT_EQ(stored(1, "ContPers"), QStringLiteral("vechi"));
            key(Qt::Key_F10);
            EXPECT_EQ(supli->mode(), staff::frmC_DaSupli::View);
        }
    }
}

// The further data's grid takes its headings from the columns' names: the same on
// both engines, as the table names them ("NrCrt", "Denumire"), though the server folds
// the names of a statement's result to lower case.
TEST_F(SupplementaryWindow, TheFurtherDataGridHeadsItsColumnsAsTheTableNamesThem) {
    exec(QStringLiteral("INSERT INTO pDaSupli (Cod_Unit, Marca, NrCrt, Denumire, Valoare) VALUES (1, 1, 1, 'Permis', 'B')"));
    openSupli(1);
    auto* grid = supli->findChild<lattora::DBGrid*>(QStringLiteral("DBgr_DaSupli"));
    ASSERT_TRUE(grid);
    QStringList headings;
    for (int16_t i = 0; i < grid->Columns()->Count(); ++i)
        if (grid->Columns()->Item(i)->Visible()) headings << grid->Columns()->Item(i)->Caption();
    EXPECT_EQ(headings, (QStringList{QStringLiteral("Cod_Unit"), QStringLiteral("NrCrt"), QStringLiteral("Denumire"),
                                     QStringLiteral("Valoare"), QStringLiteral("DataInreg")}));
}

TEST_F(SupplementaryWindow, EmptyBoxesAreStoredAsBlanksOrNullAndTextsIntact) {
    exec(QStringLiteral("UPDATE pPerson SET CMSer='AB', Competente1='sudura', CMdin='2010-01-02', StareCivila=1, "
                        "TipOpITM='A', ContTicheteMasa='T1' WHERE Cod_Unit=1 AND Marca=1"));
    GCf_CuTicMasa = 1;
    openSupli(1);
    EXPECT_EQ(shown(QStringLiteral("DBtx_Competente(0)")), QStringLiteral("sudura"));
    EXPECT_EQ(qobject_cast<zenthor::TextDate*>(box(QStringLiteral("TxDt_DataCM")))->CDateYMD(),
              QStringLiteral("2010/01/02"));
    key(Qt::Key_F6);
    for (const char* b : {"DBtx_CarMun(0)", "DBtx_Cont", "DBtx_ContTicheteMasa", "DBtx_Competente(0)"})
        put(QLatin1String(b), QString());
    put(QStringLiteral("TxDt_DataCM"), QString());
    put(QStringLiteral("DBtx_Natio"), QStringLiteral("Coasta d'Ivoire"));
    put(QStringLiteral("DBtx_NrCop"), QString());
    choose(QStringLiteral("DBcb_StaCiv"), corvalt::Value::null());
    choose(QStringLiteral("DBcb_TipOpITM"), corvalt::Value::null());
    key(Qt::Key_F9);
    ASSERT_EQ(supli->mode(), staff::frmC_DaSupli::View) << shownBoxes();
    const std::pair<const char*, const char*> expected[] = {
        {"CMSer", " "},        {"ContPers", " "},   {"ContTicheteMasa", " "}, {"Competente1", "NULL"},
        {"Competente2", "NULL"}, {"CMdin", "NULL"}, {"StareCivila", "NULL"},  {"TipOpITM", "NULL"},
        {"Natio", "Coasta d'Ivoire"}, {"NrCop", "0"}};
    for (const auto& [c, v] : expected) EXPECT_EQ(stored(1, c), QLatin1String(v)) << c;
    EXPECT_EQ(shown(QStringLiteral("DBtx_Natio")), QStringLiteral("Coasta d'Ivoire"));
    GCf_CuTicMasa = 0;
}

// A new unit's table of funds holds only the undefined one: the clerk opens the
// health fund list of an employee with a click and finds the funds, picks Cluj's with
// another click, and F9 stores its code (12, Cluj's county number) for him.
TEST_F(SupplementaryWindow, ANewUnitsFundListOffersTheFunds) {
    exec(QStringLiteral("DELETE FROM pCaseAsS WHERE Cod_CAsS<>0"));
    exec(QStringLiteral("UPDATE pPerson SET CodCasaSan=0 WHERE Cod_Unit=1 AND Marca=1"));
    openSupli(1);
    key(Qt::Key_F6);
    ASSERT_EQ(supli->mode(), staff::frmC_DaSupli::Modifying);
    auto* funds = qobject_cast<fernholt::DBComboBox*>(box(QStringLiteral("DBcb_CAsS")));
    ASSERT_TRUE(funds);
    // The undefined fund, the 42 counties' (Bucharest's among them) and the two national ones.
    EXPECT_EQ(funds->ListCount(), 45);
    EXPECT_EQ(funds->Value(), QStringLiteral("-nedefinit"));
    auto* value = funds->findChild<QLabel*>(QStringLiteral("lblValue"));
    corvalt::widgets::testing::windowClick(value, value->rect().center());
    ASSERT_TRUE(funds->IsDropDown());
    auto* view = funds->GetComboBox()->view();
    int cluj = -1;
    for (int i = 0; i < view->model()->rowCount(); ++i)
        if (view->model()->index(i, 0).data().toString() == QLatin1String("CAS Cluj")) cluj = i;
    ASSERT_GE(cluj, 0) << "no fund of Cluj in the list";
    view->scrollTo(view->model()->index(cluj, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      view->visualRect(view->model()->index(cluj, 0)).center());
    QApplication::processEvents();
    EXPECT_EQ(funds->Value(), QStringLiteral("CAS Cluj"));
    QApplication::setActiveWindow(supli);
    key(Qt::Key_F9);
    ASSERT_EQ(supli->mode(), staff::frmC_DaSupli::View) << shownBoxes();
    EXPECT_EQ(stored(1, "CodCasaSan"), QStringLiteral("12"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Codif FROM pCaseAsS WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND "
                                    "Cod_CAsS=12"))
                  .toText(),
              QStringLiteral("CJ"));
}

TEST_F(SupplementaryWindow, TheClientEditionSavesTheRouteRow) {
    GCf_ModCReal = corvalt::Value(int32_t(252));
    exec(QStringLiteral("INSERT INTO pRuteTransport (Cod_Unit, Den_Ruta) VALUES (1, 'RUTA 1')"));
    exec(QStringLiteral("UPDATE pPerson SET NrTraseu=7, idTransportator=3 WHERE Cod_Unit=1 AND Marca=1"));
    openSupli(1);
    EXPECT_FALSE(box(QStringLiteral("Fr_Itm"))->isVisibleTo(supli));
    auto* g = supli->routeGrid();
    ASSERT_TRUE(g->isVisibleTo(supli));
    ASSERT_EQ(g->GetRowCount(), 1);
    EXPECT_EQ(g->xbGetCellValue(1, QStringLiteral("NrTraseu")), QStringLiteral("7"));
    EXPECT_FALSE(typeCell(g, 1, QStringLiteral("NrLegitimTransp"), QStringLiteral("X"))) << "read-only in view";
    key(Qt::Key_F6);
    ASSERT_TRUE(pickCell(g, 1, QStringLiteral("Ruta"), QStringLiteral("RUTA 1")));
    ASSERT_TRUE(typeCell(g, 1, QStringLiteral("NrLegitimTransp"), QStringLiteral("L-77")));
    ASSERT_TRUE(typeCell(g, 1, QStringLiteral("NrTraseu"), QString()));
    g->SetCellValueByName(1, QStringLiteral("idTransportator"), QString());
    put(QStringLiteral("DBtx_Natio"), QStringLiteral("romana"));
    key(Qt::Key_F9);
    EXPECT_EQ(supli->mode(), staff::frmC_DaSupli::View) << shownBoxes();
    EXPECT_EQ(stored(1, "Den_Ruta"), QStringLiteral("RUTA 1"));
    EXPECT_EQ(stored(1, "NrLegitimTransp"), QStringLiteral("L-77"));
    EXPECT_EQ(stored(1, "NrTraseu"), QStringLiteral("NULL"));
    EXPECT_EQ(stored(1, "idTransportator"), QStringLiteral("NULL"));
    savePicture(supli, QStringLiteral("frmC_DaSupli_252"));

    // A route statement that fails leaves the supplementary data saved.
    key(Qt::Key_F6);
    ASSERT_TRUE(pickCell(g, 1, QStringLiteral("idTransportator"), QStringLiteral("4")));
    ASSERT_TRUE(typeCell(g, 1, QStringLiteral("NrLegitimTransp"), QString(25, QLatin1Char('9'))));
    put(QStringLiteral("DBtx_Natio"), QStringLiteral("maghiara"));
    host.clear();
    key(Qt::Key_F9);
    EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("Eroare la salvarea informatiilor de transport.")}) << shownBoxes();
    EXPECT_EQ(supli->mode(), staff::frmC_DaSupli::View);
    EXPECT_EQ(stored(1, "Natio"), QStringLiteral("maghiara"));
    EXPECT_EQ(stored(1, "idTransportator"), QStringLiteral("NULL"));
    EXPECT_EQ(stored(1, "NrLegitimTransp"), QStringLiteral("L-77"));
}

TEST_F(SupplementaryWindow, AnArchivedMonthIsReadOnlyAndStillOpensTheStudies) {
    exec(QStringLiteral("UPDATE pArhPerson SET Natio='din arhiva' WHERE Cod_Unit=1 AND Anul=2024 AND Luna=4 AND "
                        "Marca=1"));
    exec(QStringLiteral("UPDATE pPerson SET Natio='curenta' WHERE Cod_Unit=1 AND Marca=1"));
    exec(QStringLiteral("INSERT INTO pStudii (Cod_Unit, Marca, Ord, Niv, SubGr, Scoala) VALUES (1, 1, 1, 20, 'A', "
                        "'LICEUL 1')"));
    InArh = true;
    GCf_A_s = 2024;
    GCf_L_s = 4;
    openSupli(1);
    EXPECT_EQ(shown(QStringLiteral("DBtx_Natio")), QStringLiteral("din arhiva"));
    EXPECT_FALSE(offered("actModDaSupli"));
    key(Qt::Key_F6);
    EXPECT_EQ(supli->mode(), staff::frmC_DaSupli::View);
    key(Qt::Key_F3);
    ASSERT_TRUE(supli->studiesShown());
    EXPECT_EQ(supli->studies()->RecCount(), 1);
    EXPECT_FALSE(offered("actAddDaSupli"));
    EXPECT_FALSE(offered("actDelDaSupli"));
    key(Qt::Key_F8);
    EXPECT_EQ(supli->studyMode(), staff::frmC_DaSupli::View);
}

TEST_F(SupplementaryWindow, EachSwitchHidesItsBoxes) {
    struct Case {
        const char* column;
        std::vector<const char*> hidden;
    };
    const Case cases[] = {
        {"AscContrITM", {"DBtx_NrContr", "TxDt_DataContr"}},
        {"AscCarteMunca", {"DBtx_CarMun(0)", "DBtx_CarMun(1)", "TxDt_DataCM"}},
        {"AscNationalitate", {"DBtx_Natio"}},
        {"AscCompetente", {"DBtx_Competente(0)", "DBtx_Competente(1)", "DBtx_Competente(2)", "DBtx_Competente(3)"}},
    };
    const char* all[] = {"DBtx_NrContr",       "TxDt_DataContr",     "DBtx_CarMun(0)",     "DBtx_CarMun(1)",
                         "TxDt_DataCM",        "DBtx_Natio",         "DBtx_Competente(0)", "DBtx_Competente(1)",
                         "DBtx_Competente(2)", "DBtx_Competente(3)"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        exec(QStringLiteral("UPDATE pCfgExt SET AscContrITM=0, AscCarteMunca=0, AscNationalitate=0, AscCompetente=0"));
        exec(QStringLiteral("UPDATE pCfgExt SET %1=1 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5")
                 .arg(QLatin1String(c.column)));
        openSupli(1);
        for (const char* n : all) {
            const bool hidden = std::find_if(c.hidden.begin(), c.hidden.end(), [n](const char* h) {
                                    return QLatin1String(h) == QLatin1String(n);
                                }) != c.hidden.end();
            EXPECT_EQ(box(QLatin1String(n))->isVisibleTo(supli), !hidden) << n;
            EXPECT_EQ(box(QStringLiteral("lb_") + QLatin1String(n))->isVisibleTo(supli), !hidden) << n;
        }
    }
}

TEST_F(SupplementaryWindow, AnotherNumberTypedShowsThatEmployee) {
    exec(QStringLiteral("UPDATE pPerson SET Nume='Ionescu', Natio='romana' WHERE Cod_Unit=1 AND Marca=2"));
    openSupli(1);
    struct Case {
        const char* typed;
        const char* name;
        const char* natio;
        bool modify;  // offered
    };
    const Case cases[] = {{"2", "Ionescu", "romana", true}, {"77", "", "", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        put(QStringLiteral("DBtx_Marca"), QLatin1String(c.typed));
        key(Qt::Key_Return);
        EXPECT_EQ(shown(QStringLiteral("DBtx_Nume(0)")).trimmed(), QLatin1String(c.name));
        EXPECT_EQ(shown(QStringLiteral("DBtx_Natio")), QLatin1String(c.natio));
        EXPECT_EQ(offered("actModDaSupli"), c.modify);
    }
}

TEST_F(SupplementaryWindow, OpenedFromThePersonalData) {
    open();
    load(QStringLiteral("1"));
    bool shown_ = false;
    driveModal([this] { press(Qt::Key_F3); },
               [&](QWidget* w) {
                   auto* f = qobject_cast<staff::frmC_DaSupli*>(w);
                   ASSERT_NE(f, nullptr);
                   shown_ = true;
                   EXPECT_EQ(f->windowTitle(), QStringLiteral("Date suplimentare - SC Test SRL"));
                   EXPECT_EQ(WindowControls(f).Text(QStringLiteral("DBtx_Marca")), QStringLiteral("1"));
                   EXPECT_EQ(f->Frames().first(), QStringLiteral("fr_IdAng"));
                   savePicture(f, QStringLiteral("frmC_DaSupli"));
               });
    EXPECT_TRUE(shown_);
}

// ---- a save over a row another program changed since it was shown ----

// The other program's store, skipped unless a test of the windows around the personal
// data started it.
TEST(EmployeeRowOther, Stores) {
    if (qEnvironmentVariableIsEmpty(kOtherDatabaseVar)) GTEST_SKIP() << "run by another test only";
    corvalt::schema::fixture::StoreInParents(kOtherDatabaseVar, {qEnvironmentVariable(kOtherStatementVar)});
}

// Employee 1 shown with nationality "romana", remarks "vechi" and no first competence; the
// clerk edits, another program stores `other`, the clerk saves, answering the
// question as the case says. The values as the case's hand-made table expects them:
// "saved anyway" keeps the other's value in every column the clerk left as shown and
// writes the clerk's in the columns he typed; "declined" writes nothing.
TEST_F(SupplementaryWindow, ASaveOverAnotherProgramsChangeAsksAndKeepsItsColumns) {
    struct Case {
        const char* name;
        const char* other;  // SET ... of employee 1's pPerson row
        const char* box;    // the box the clerk types into
        const char* typed;
        int answer;         // to the question
        const char* natio;  // the three columns as stored after the save
        const char* mentiuni;
        const char* competente1;
    };
    const Case cases[] = {
        // Another column: the other's nationality kept beside the clerk's remark.
        {"other column, saved anyway", "Natio='maghiara'", "DBtx_Ment", "nota", IDYES, "maghiara", "nota",
         "NULL"},
        {"other column, declined", "Natio='maghiara'", "DBtx_Ment", "nota", IDNO, "maghiara", "vechi",
         "NULL"},
        // The same column: the clerk's value when he saves anyway, the other's if not.
        {"same column, saved anyway", "Natio='maghiara'", "DBtx_Natio", "germana", IDYES, "germana", "vechi",
         "NULL"},
        {"same column, declined", "Natio='maghiara'", "DBtx_Natio", "germana", IDNO, "maghiara", "vechi",
         "NULL"},
        // A column shown empty (NULL) that the window writes back empty: not the
        // clerk's change, the other's competence stays.
        {"an empty column filled", "Competente1='sudura'", "DBtx_Ment", "nota", IDYES, "romana", "nota",
         "sudura"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec(QStringLiteral(
            "UPDATE pPerson SET Natio='romana', Mentiuni='vechi', Competente1=NULL WHERE Cod_Unit=1 AND "
            "Marca=1"));
        openSupli(1);
        key(Qt::Key_F6);
        ASSERT_EQ(supli->mode(), staff::frmC_DaSupli::Modifying);
        put(QLatin1String(c.box), QLatin1String(c.typed));
        storeByAnotherProgram(QStringLiteral("UPDATE pPerson SET ") + QLatin1String(c.other) +
                              QStringLiteral(" WHERE Cod_Unit=1 AND Marca=1"));
        host.clear();
        answers = {c.answer};
        key(Qt::Key_F9);
        EXPECT_EQ(boxTexts(),
                  QStringList{shell::ChangedSinceShown(QStringLiteral("Datele suplimentare ale marcii 1"))})
            << shownBoxes();
        for (const auto& b : host.boxes) EXPECT_EQ(b.flags, shell::kSaveAnywayButtons);
        EXPECT_EQ(stored(1, "Natio"), QLatin1String(c.natio));
        EXPECT_EQ(stored(1, "Mentiuni"), QLatin1String(c.mentiuni));
        EXPECT_EQ(stored(1, "Competente1"), QLatin1String(c.competente1));
        if (c.answer == IDYES) {
            // Saved: the window shows the row as the save left it, and its next save
            // asks nothing.
            EXPECT_EQ(supli->mode(), staff::frmC_DaSupli::View);
            EXPECT_EQ(shown(QStringLiteral("DBtx_Natio")), QLatin1String(c.natio));
            host.clear();
            key(Qt::Key_F6);
            put(QStringLiteral("DBtx_Ment"), QStringLiteral("a doua"));
            key(Qt::Key_F9);
            EXPECT_EQ(boxTexts(), QStringList()) << shownBoxes();
            EXPECT_EQ(stored(1, "Natio"), QLatin1String(c.natio));
            EXPECT_EQ(stored(1, "Competente1"), QLatin1String(c.competente1));
        } else {
            EXPECT_EQ(supli->mode(), staff::frmC_DaSupli::Modifying) << "the edit goes on";
        }
    }
}

// The employee's row deleted by another program while the clerk edits: his save says
// that nothing was saved and makes no row.
TEST_F(SupplementaryWindow, ARowDeletedMeanwhileIsToldNotSaved) {
    openSupli(1);
    key(Qt::Key_F6);
    put(QStringLiteral("DBtx_Ment"), QStringLiteral("nota"));
    storeByAnotherProgram(QStringLiteral("DELETE FROM pPerson WHERE Cod_Unit=1 AND Marca=1"));
    host.clear();
    key(Qt::Key_F9);
    expectToldMissing(host, 1);
    EXPECT_EQ(supli->mode(), staff::frmC_DaSupli::Modifying);
    EXPECT_EQ(count(QStringLiteral("pPerson WHERE Cod_Unit=1 AND Marca=1")), 0);
}

// ---- the studies panel ----

class StudiesPanel : public SupplementaryWindow {
protected:
    void openPanel() {
        openSupli(1);
        key(Qt::Key_F3);
        ASSERT_TRUE(supli->studiesShown());
    }
    int16_t columnOf(const char* field) const {
        auto* g = supli->studiesGrid();
        for (int16_t i = 0; i < g->Columns()->Count(); ++i)
            if (g->Columns()->Item(i)->DataField() == QLatin1String(field)) return i;
        return -1;
    }
    // A cell edited as the grid reports it; the value as it stands after the check.
    bool edit(const char* field, const QString& typed, QString* after = nullptr) {
        corvalt::Value v(typed);
        bool cancel = false;
        supli->studiesGrid()->RaiseAfterColEdit(columnOf(field), v, cancel);
        if (!cancel) setField(field, v);
        if (after) *after = v.toText();
        return !cancel;
    }
public:
    // Types into the order number's cell and leaves it with Enter (the next cell opens).
    void typeOrd(const QString& typed) {
        auto* g = supli->studiesGrid();
        g->setActiveColumn(g->GetColumnForField(QStringLiteral("Ord")));
        g->enterActiveCell();
        QApplication::processEvents();
        QWidget* editor = QApplication::focusWidget();
        ASSERT_NE(editor, nullptr);
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_Delete);
        QTest::keyClicks(editor, typed);
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
    }

public:
    void setField(const char* field, const corvalt::Value& v) {
        supli->studies()->Fields()->Item(QLatin1String(field))->setValue(v);
    }
    corvalt::Value field(const char* name) const {
        return supli->studies()->Fields()->Item(QLatin1String(name))->Value();
    }
};

TEST_F(StudiesPanel, CellChecks) {
    openPanel();
    EXPECT_TRUE(offered("actAddDaSupli"));
    EXPECT_FALSE(offered("actModDaSupli")) << "no study yet";
    key(Qt::Key_F8);
    ASSERT_EQ(supli->studyMode(), staff::frmC_DaSupli::Adding);
    struct Case {
        const char* field;
        const char* typed;
        const char* box;  // nullptr: accepted
    };
    const Case cases[] = {
        {"Ord", "0", "Numarul de ordine trebuie sa fie pozitiv (0 - 99) ..."},
        {"Ord", "", "Numarul de ordine trebuie sa fie pozitiv (0 - 99) ..."},
        {"Ord", "100", "Numarul de ordine trebuie sa fie pozitiv (0 - 99) ..."},
        {"Ord", "99", nullptr},
        {"Nota", "20.01", "Nota trebuie sa fie pozitiva intre 0.00 si 20.00 ..."},
        {"Nota", "-1", "Nota trebuie sa fie pozitiva intre 0.00 si 20.00 ..."},
        {"Nota", "", nullptr},
        {"Nota", "9.50", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.typed);
        host.clear();
        EXPECT_EQ(edit(c.field, QLatin1String(c.typed)), c.box == nullptr);
        if (c.box)
            EXPECT_EQ(boxTexts(), QStringList{QLatin1String(c.box)}) << shownBoxes();
        else
            EXPECT_TRUE(host.boxes.empty());
    }
    QString after;
    ASSERT_TRUE(edit("SubGr", QStringLiteral(" b "), &after));
    EXPECT_EQ(after, QStringLiteral("B"));
    ASSERT_TRUE(edit("Scoala", QString(), &after));
    EXPECT_EQ(after, QStringLiteral(" ")) << "an emptied school holds one blank";
    key(Qt::Key_F10);
    EXPECT_EQ(supli->studyMode(), staff::frmC_DaSupli::View);
    EXPECT_EQ(count(QStringLiteral("pStudii")), 0);
}

TEST_F(StudiesPanel, RowChecks) {
    openPanel();
    key(Qt::Key_F8);
    // A new row whose order number was left empty: its cell refuses it first.
    host.clear();
    key(Qt::Key_F9);
    EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("Numarul de ordine trebuie sa fie pozitiv (0 - 99) ...")})
        << shownBoxes();
    EXPECT_EQ(supli->studyMode(), staff::frmC_DaSupli::Adding);
    struct Case {
        const char* what;
        std::function<void(StudiesPanel*)> set;
        const char* box;
        const char* column;  // made active
    };
    const auto valid = [](StudiesPanel* t) {
        t->typeOrd(QStringLiteral("1"));
        t->setField("SubGr", corvalt::Value(QStringLiteral("A")));
        t->setField("NumeLung", corvalt::Value(QStringLiteral("Mate-info")));
        t->setField("DataAbs", corvalt::Value(corvalt::Date::fromYmd(2024, 6, 30)));
        t->setField("Nota", corvalt::Value(9.5));
        t->setField("Calif", corvalt::Value(QStringLiteral("BINE")));
        t->setField("NrDipl", corvalt::Value(QStringLiteral("D123")));
    };
    const Case cases[] = {
        {"profile of 121", [](StudiesPanel* t) { t->setField("NumeLung", corvalt::Value(QString(121, QLatin1Char('x')))); },
         "Unitatea de invatamant poate avea maxim 120 caractere ...", "NumeLung"},
        {"completed next year",
         [](StudiesPanel* t) { t->setField("DataAbs", corvalt::Value(corvalt::Date::fromYmd(2025, 1, 10))); },
         "Data absolvirii nu poate fi mai mare ca data curenta", "DataAbs"},
        {"mark of a row completed this year", [](StudiesPanel* t) { t->setField("Nota", corvalt::Value(21.0)); },
         "Nota trebuie sa fie pozitiva intre 0.00 si 20.00 ...", "Nota"},
        {"long diploma number of a row completed this year",
         [](StudiesPanel* t) { t->setField("NrDipl", corvalt::Value(QStringLiteral("1234567890123"))); },
         "Numarul diplomei poate avea maxim 12 caractere ...", "NrDipl"},
    };
    // Each case on a new row of its own.
    const auto fresh = [this, &valid] {
        key(Qt::Key_F10);
        key(Qt::Key_F8);
        valid(this);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        c.set(this);
        host.clear();
        key(Qt::Key_F9);
        EXPECT_EQ(boxTexts(), QStringList{QLatin1String(c.box)}) << shownBoxes();
        EXPECT_EQ(supli->studyMode(), staff::frmC_DaSupli::Adding) << "the row is not posted";
        auto active = supli->studiesGrid()->ActiveColumn();
        ASSERT_TRUE(active);
        EXPECT_EQ(active->DataField(), QLatin1String(c.column));
    }
    // The long profile is cut to 120 characters by the refusal.
    fresh();
    setField("NumeLung", corvalt::Value(QString(121, QLatin1Char('x'))));
    key(Qt::Key_F9);
    EXPECT_EQ(field("NumeLung").toText().size(), 120);
    EXPECT_EQ(count(QStringLiteral("pStudii")), 0);
}

TEST_F(StudiesPanel, ANewRowIsFoundAgainForModifyAndDelete) {
    openPanel();
    key(Qt::Key_F8);
    // The order number typed into the grid's cell, the rest as the grid posts them.
    typeOrd(QStringLiteral("3"));
    EXPECT_EQ(field("Ord").toInt32(), 3);
    QString after;
    ASSERT_TRUE(edit("SubGr", QStringLiteral("ab"), &after));
    setField("Scoala", corvalt::Value(QStringLiteral("LICEUL TEORETIC")));
    setField("DataAbs", corvalt::Value(corvalt::Date::fromYmd(2024, 6, 30)));
    host.clear();
    key(Qt::Key_F9);
    ASSERT_EQ(supli->studyMode(), staff::frmC_DaSupli::View) << shownBoxes();
    EXPECT_EQ(scalar(QStringLiteral("SELECT Ord FROM pStudii WHERE Marca=1")).toInt32(), 3);
    EXPECT_EQ(scalar(QStringLiteral("SELECT SubGr FROM pStudii WHERE Marca=1")).toText(), QStringLiteral("AB"));
    const int32_t id = scalar(QStringLiteral("SELECT StudId FROM pStudii WHERE Marca=1")).toInt32();
    EXPECT_EQ(field("StudId").toInt32(), id);
    EXPECT_TRUE(offered("actModDaSupli"));
    EXPECT_TRUE(offered("actDelDaSupli"));

    key(Qt::Key_F6);
    ASSERT_EQ(supli->studyMode(), staff::frmC_DaSupli::Modifying);
    setField("Calif", corvalt::Value(QStringLiteral("FB")));
    key(Qt::Key_F9);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Calif FROM pStudii WHERE StudId=%1").arg(id)).toText(), QStringLiteral("FB"))
        << shownBoxes();
    host.clear();
    answers = {IDYES};
    key(Qt::Key_F5);
    EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("Sigur stergeti inregistrarea selectata ?")}) << shownBoxes();
    EXPECT_EQ(count(QStringLiteral("pStudii")), 0);
    EXPECT_FALSE(offered("actModDaSupli"));
    EXPECT_FALSE(offered("actDelDaSupli"));
    savePicture(supli, QStringLiteral("frmC_DaSupli_studii"));
    key(Qt::Key_F10);
    EXPECT_FALSE(supli->studiesShown());
}

// A study row that another program changes or deletes while the clerk edits it: the
// clerk changed the qualification (NULL -> FB) of study nr. 1; Da writes only it over
// the row as it now is (the other's school stays), Nu writes nothing and the edit goes
// on; a row deleted meanwhile is told, nothing saved, no row made.
TEST_F(StudiesPanel, AnotherProgramsChangeOrDeletionIsNotWrittenOver) {
    corvalt::widgets::testing::AnswerScope ownBoxes{ownBoxesAnswerer(host, answers)};
    // The box shows the question's breaks as new lines.
    const QString question =
        shell::ChangedSinceShown(QStringLiteral("Datele studiului nr. 1 al marcii 1")).replace(u'\r', u'\n');
    const QString gone = QStringLiteral("Randul studiului nr. 1 al marcii 1 lipseste din pStudii, nu s-a salvat nimic");
    struct Case {
        const char* name;
        const char* other;  // the other program's statement; "" none
        int answer;
        QString box;         // the one box, "" none
        int rows;            // pStudii rows after
        const char* calif;   // stored after
        const char* scoala;
        bool saved;
    };
    const Case cases[] = {
        {"changed, saved anyway", "UPDATE pStudii SET Scoala='LICEUL 2' WHERE Marca=1", IDYES, question, 1, "FB",
         "LICEUL 2", true},
        {"changed, kept off", "UPDATE pStudii SET Scoala='LICEUL 2' WHERE Marca=1", IDNO, question, 1, "",
         "LICEUL 2", false},
        {"deleted", "DELETE FROM pStudii WHERE Marca=1", IDYES, gone, 0, "", "", false},
        {"no other change", "", IDYES, QString(), 1, "FB", "LICEUL 1", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec(QStringLiteral("DELETE FROM pStudii"));
        exec(QStringLiteral("INSERT INTO pStudii (Cod_Unit, Marca, Ord, Niv, SubGr, Scoala) VALUES (1, 1, 1, 20, 'A', "
                            "'LICEUL 1')"));
        openPanel();
        key(Qt::Key_F6);
        ASSERT_EQ(supli->studyMode(), staff::frmC_DaSupli::Modifying);
        setField("Calif", corvalt::Value(QStringLiteral("FB")));
        if (*c.other) storeByAnotherProgram(QLatin1String(c.other));
        host.clear();
        answers = {c.answer};
        key(Qt::Key_F9);
        EXPECT_EQ(boxTexts(), c.box.isEmpty() ? QStringList() : QStringList{c.box}) << shownBoxes();
        EXPECT_EQ(count(QStringLiteral("pStudii WHERE Marca=1")), c.rows);
        if (c.rows) {
            const corvalt::Value calif = scalar(QStringLiteral("SELECT Calif FROM pStudii WHERE Marca=1"));
            EXPECT_EQ(calif.isNull() ? QString() : calif.toText().trimmed(), QLatin1String(c.calif));
            EXPECT_EQ(scalar(QStringLiteral("SELECT Scoala FROM pStudii WHERE Marca=1")).toText().trimmed(),
                      QLatin1String(c.scoala));
        }
        if (c.saved) {
            // The record holds the row as stored.
            EXPECT_EQ(supli->studyMode(), staff::frmC_DaSupli::View);
            EXPECT_EQ(field("Scoala").toText().trimmed(), QLatin1String(c.scoala));
        } else {
            EXPECT_EQ(supli->studyMode(), staff::frmC_DaSupli::Modifying) << "the edit goes on";
        }
    }
}

}  // namespace
}  // namespace staff_test

}  // namespace corvalt::staff
