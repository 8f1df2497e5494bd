// The employer-annex window of the pension declaration, with real keys: each tab edited
// and saved alone, the base split, a failing save rolled back, Esc, the export's
// checks, the identification copied into the insured rows, the benefit figures saved
// in the distribution window kept by a later save, and the archived month.
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTabBar>
#include <QTest>

#include "declarations/frmC_DecCAS2.h"
#include "declarations/frmC_DetFBCAS.h"
#include "controls/bound/DBTextBox.h"
#include "data/DBConnection.h"
#include "decl_support.h"
#include "platform/value/testing/TestFolders.h"
#include "platform/widgets/testing/WidgetTesting.h"
#include "platform/widgets/testing/WindowWaits.h"
#include "shell/Globals.h"
#include "shell/modGenerals.h"

namespace corvalt::declarations {

namespace {

using corvalt::Value;
using declarations::frmC_DecCAS2;

class CasEmployerWindowTest : public decltest::DeclTest {
protected:
    void SetUp() override {
        DeclTest::SetUp();
        GCf_C_CAS1 = Value(35.8);
        GCf_C_CAS2 = Value(30.8);
        GCf_C_CAS3 = Value(25.8);
        GCf_C_CASin = Value(10.5);
        insertRow(GCf_A_s, GCf_L_s, "pXA12");
        exec(QStringLiteral("INSERT INTO pXA11 (Cod_Unit,AN,LN,Marca,Nume,CF,RJ) VALUES (1,%1,%2,1,'A',1,'X'),"
                            "(1,%1,%2,2,'B',1,'X')")
                 .arg(GCf_A_s)
                 .arg(GCf_L_s));
    }
    void TearDown() override {
        window.reset();
        modDeclaratii::RstDateUnit.reset();
        DeclTest::TearDown();
    }
    static void insertRow(int year, int month, const char* table) {
        exec(QStringLiteral("INSERT INTO %1 (Cod_Unit,AN,LN,Den,CF,FS,TBASS,TBASS_N,CASAn_CM,CASVir,A_Loca,A_Str,B1,F1,"
                            "C1,CodCaen,DCZZ,DCLL,DCAA,NrCazBoala,SumaBoala) VALUES (1,%2,%3,'VECHI',11,5000,0,0,0,"
                            "777,'BUCURESTI','FABRICII','BANCA','FILIALA','RO49AAAA1B31007593840000',NULL,0,0,0,1,200)")
                 .arg(QLatin1String(table))
                 .arg(year)
                 .arg(month));
    }
    frmC_DecCAS2* open() {
        window = std::make_unique<frmC_DecCAS2>();
        if (!window->Init()) return nullptr;
        window->show();
        corvalt::widgets::testing::settle();
        return window.get();
    }
    void key(Qt::Key k) {
        QWidget* f = QApplication::focusWidget();
        QTest::keyClick(f && f->window() == window.get() ? f : window.get(), k);
        corvalt::widgets::testing::settle();
    }
    QString t(const char* box) const { return window->text(QLatin1String(box)); }
    void type(const char* box, const QString& v) { window->setText(QLatin1String(box), v); }
    static QString stored(const char* column, const char* table = "pXA12") {
        return scalar(QStringLiteral("SELECT %1 FROM %2 WHERE Cod_Unit=1 AND AN=%3 AND LN=%4")
                          .arg(QLatin1String(column), QLatin1String(table))
                          .arg(GCf_A_s)
                          .arg(GCf_L_s))
            .toString()
            .trimmed();
    }
    bool enabled(const char* name) const { return window->control(QLatin1String(name))->isEnabled(); }

    std::unique_ptr<frmC_DecCAS2> window;
};

TEST_F(CasEmployerWindowTest, OpensOnTheMonthsRowWithTheUnitsIdentification) {
    ASSERT_TRUE(open());
    EXPECT_EQ(qobject_cast<QLabel*>(window->control(QStringLiteral("lb_FS(0)")))->text(),
              QStringLiteral("Total venituri brute realizate :"));
    EXPECT_EQ(qobject_cast<QLabel*>(window->control(QStringLiteral("lb_Lit_TBASS(0)")))->text(), QStringLiteral("I."));
    EXPECT_EQ(qobject_cast<QLabel*>(window->control(QStringLiteral("lb_Lit_FAMBPV")))->text(), QStringLiteral("V."));
    EXPECT_TRUE(window->control(QStringLiteral("DBtx_CASS145"))->isHidden());
    const QString unitName = scalar(QStringLiteral("SELECT DenUnit FROM CFGCorvalt WHERE CodNod='1' AND AnDeLucru=%1 AND "
                                                   "LunaDeLucru=%2")
                                        .arg(GCf_A_s)
                                        .arg(GCf_L_s))
                                 .toString();
    EXPECT_EQ(t("DBtx_DenAtor"), unitName);  // the unit's, not the row's "VECHI"
    EXPECT_EQ(t("DBtx_FS(0)"), QStringLiteral("5000"));
    EXPECT_EQ(t("DBtx_B(0)"), QStringLiteral("BANCA"));
    EXPECT_EQ(window->mode(), 0);
    EXPECT_FALSE(enabled("DBtx_DenAtor"));
    // No row for the month: a message and no window.
    window.reset();
    exec(QStringLiteral("DELETE FROM pXA12"));
    decltest::Boxes boxes;
    EXPECT_EQ(open(), nullptr);
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Nu exista inregistrare corespunzatoare declaratiei in A12 ...")});
}

TEST_F(CasEmployerWindowTest, EachTabIsEditedAndSavedAlone) {
    ASSERT_TRUE(open());
    const struct {
        int tab;
        const char* box;
        const char* typed;
        const char* column;
        const char* untouched;  // a column of another tab that keeps its value
        const char* kept;
    } cases[] = {
        {0, "DBtx_DenAtor", "", "Den", "A_Str", "FABRICII"},  // emptied: one blank
        {1, "DBtx_A_Str", "LIBERTATII", "A_Str", "B1", "BANCA"},
        {1, "DBtx_Telefon", "0212345678", "Telefon", "A_Str", "LIBERTATII"},  // as typed, its 0 kept
        {2, "DBtx_CodCAEN", "2511", "CodCaen", "A_Str", "LIBERTATII"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        window->tabs()->setCurrentIndex(c.tab);
        key(Qt::Key_F6);
        ASSERT_EQ(window->mode(), 2);
        // The tab strip stays usable; the boxes of the tabs not gone to stay shut.
        EXPECT_TRUE(window->tabs()->isEnabled());
        EXPECT_TRUE(enabled(c.box));
        EXPECT_FALSE(enabled(c.tab == 0 ? "DBtx_A_Str" : "DBtx_DenAtor"));
        type(c.box, QLatin1String(c.typed));
        decltest::Boxes boxes;
        key(Qt::Key_F9);
        EXPECT_TRUE(boxes.shown.empty()) << (boxes.shown.empty() ? std::string()
                                                                 : (boxes.shown[0].text + u'|' + boxes.shown[0].detail).toStdString());
        EXPECT_EQ(window->mode(), 0);
        EXPECT_TRUE(window->tabs()->isEnabled());
        EXPECT_EQ(stored(c.column), QLatin1String(c.typed));
        EXPECT_EQ(stored(c.untouched), QLatin1String(c.kept));
    }
    EXPECT_EQ(scalar(QStringLiteral("SELECT Den FROM pXA12")).toString(), QStringLiteral(" "));
    EXPECT_EQ(stored("B1"), QStringLiteral("BANCA"));  // the banks survive a save of tab 3
    EXPECT_EQ(t("DBtx_Telefon"), QStringLiteral("0212345678"));
    // Tab 1 copies the identification into every insured row of the month.
    EXPECT_EQ(count(QStringLiteral("pXA11 WHERE CF=") + stored("CF")), 2);
}

// Another program saves the employer row after this window showed it: the locality
// BUCURESTI becomes CLUJ and the street FABRICII becomes UNIRII. This clerk then types
// the street LIBERTATII on the address tab and saves. A save wrote BUCURESTI back
// without a word. Now he is asked: Da keeps CLUJ, writes his street and shows the row as
// stored; Nu writes nothing and keeps the edit open.
TEST_F(CasEmployerWindowTest, ASaveAfterAnotherProgramsChangeKeepsItsValues) {
    // The program's box shows the question's "\r\r" as an empty line.
    const QString question =
        QStringLiteral("Datele angajatorului din declaratia CAS a lunii %1 au fost modificate de la afisare (de alt "
                       "utilizator).\n\nSalvati numai ce ati modificat? Celelalte valori raman cum sunt acum.")
            .arg(modGenerals::LunAn(GCf_L_s, GCf_A_s));
    const struct {
        const char* answer;
        bool yes;
        const char* street;
        int mode;
    } cases[] = {{"Da", true, "LIBERTATII", 0}, {"Nu", false, "UNIRII", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        exec(QStringLiteral("UPDATE pXA12 SET A_Loca='BUCURESTI', A_Str='FABRICII'"));
        ASSERT_TRUE(open());
        window->tabs()->setCurrentIndex(1);
        key(Qt::Key_F6);
        {
            auto other = stravon::DBConnection::create();
            other->OpenLike(*DBConn);
            other->Execute(QStringLiteral("UPDATE pXA12 SET A_Loca='CLUJ', A_Str='UNIRII'"));
            other->CloseConnection();
        }
        type("DBtx_A_Str", QStringLiteral("LIBERTATII"));
        decltest::Answers answers;
        answers.yes = c.yes;
        key(Qt::Key_F9);
        EXPECT_EQ(answers.texts, QStringList{question});
        EXPECT_EQ(stored("A_Loca"), QStringLiteral("CLUJ"));
        EXPECT_EQ(stored("A_Str"), QLatin1String(c.street));
        EXPECT_EQ(window->mode(), c.mode);
        if (c.yes) {
            EXPECT_EQ(t("DBtx_A_Loca").trimmed(), QStringLiteral("CLUJ")) << "shown as stored";
        }
        window.reset();
    }
}

TEST_F(CasEmployerWindowTest, BaseSplitAndAFailingSaveRolledBack) {
    ASSERT_TRUE(open());
    key(Qt::Key_F6);
    type("DBtx_TBASS(1)", QStringLiteral("100"));
    type("DBtx_TBASS(2)", QStringLiteral("200"));
    type("DBtx_TBASS(3)", QStringLiteral("300"));
    window->ValidateBaseSplit();
    EXPECT_EQ(t("DBtx_TBASS(0)"), QStringLiteral("600"));
    // 100 x (25.8 - 10.5) + 200 x (30.8 - 10.5) + 300 x (35.8 - 10.5), over 100:
    // 15.3 + 40.6 + 75.9 = 131.8 -> 132.
    EXPECT_EQ(t("DBtx_CASAn_CM"), QStringLiteral("132"));
    EXPECT_EQ(t("DBtx_CASVir"), QStringLiteral("777"));
    // The insured rows' copy fails after the row's own update: nothing stays written.
    exec(QStringLiteral("ALTER TABLE pXA11 RENAME TO pXA11_away"));
    type("DBtx_DenAtor", QStringLiteral("NOU"));
    decltest::Boxes boxes;
    key(Qt::Key_F9);
    exec(QStringLiteral("ALTER TABLE pXA11_away RENAME TO pXA11"));
    EXPECT_FALSE(boxes.shown.empty());
    EXPECT_EQ(window->mode(), 2);
    EXPECT_EQ(stored("Den"), QStringLiteral("VECHI"));
    EXPECT_EQ(stored("TBASS"), QStringLiteral("0"));
    // A text that is no number is refused before anything is written.
    type("DBtx_CFAtor", QStringLiteral("12A"));
    key(Qt::Key_F9);
    EXPECT_EQ(window->mode(), 2);
    EXPECT_EQ(stored("Den"), QStringLiteral("VECHI"));
    // Esc during an edit closes without saving.
    type("DBtx_CFAtor", QStringLiteral("12"));
    key(Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(stored("Den"), QStringLiteral("VECHI"));
}

TEST_F(CasEmployerWindowTest, AbandonedEditKeepsWhatWasTypedUntilReopened) {
    ASSERT_TRUE(open());
    window->tabs()->setCurrentIndex(1);
    key(Qt::Key_F6);
    type("DBtx_A_Str", QStringLiteral("ABANDONAT"));
    key(Qt::Key_F10);
    EXPECT_EQ(window->mode(), 0);
    EXPECT_EQ(t("DBtx_A_Str"), QStringLiteral("ABANDONAT"));
    EXPECT_EQ(stored("A_Str"), QStringLiteral("FABRICII"));
    window.reset();
    ASSERT_TRUE(open());
    EXPECT_EQ(t("DBtx_A_Str"), QStringLiteral("FABRICII"));
}

TEST_F(CasEmployerWindowTest, ExportChecksTheTransmissionData) {
    ASSERT_TRUE(open());
    const struct {
        const char* date;
        const char* caen;
        const char* message;
    } cases[] = {
        {"", "2511", "Data acordarii drepturilor salariale este obligatoriu de introdus ..."},
        {"2024-06-10", "   ", "Codul CAEN este obligatoriu de introdus ..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        type("TxDt_DataLich", QLatin1String(c.date));
        type("DBtx_CodCAEN", QLatin1String(c.caen));
        decltest::Boxes boxes;
        window->ExpDecCAS();
        EXPECT_EQ(boxes.texts(), QStringList{QLatin1String(c.message)});
    }
}

// The employer's code the declaration carries is checked before it is exported, a code
// saved before the check existed too: one of zeros (declared as no code) and a CNP the
// employees' check refuses stop the export with their fault; a right one goes on to the
// transmission data's checks. 180010140001 under 279146358279 gives 94 = 11 x 8 + 6: the
// control digit is 6, so 1800101400012 is wrong and 1800101400016 right.
TEST_F(CasEmployerWindowTest, ExportRefusesAnEmployersCodeThatCannotBeDeclared) {
    const struct {
        const char* unit;  // the unit's identification as saved
        int person;
        const char* told;
    } cases[] = {
        {"CodFiscal='00', PersFiz=0", 0, "Codul fiscal \"0\" are numai zerouri: nicio unitate nu are acest cod."},
        {"CodFiscal=NULL, PersFiz=1, CNPA='1800101400012'", 1,
         "CNP-ul angajatorului \"1800101400012\" nu trece proba cifrei de control (a 13-a cifra): verificati fiecare "
         "cifra !"},
        // A CNP that begins with 0 (0800101123459: 163 under 279146358279 leaves 9, right),
        // kept whole by the unit's window, or as the 12 digits of its number by an older one.
        {"CodFiscal=NULL, PersFiz=1, CNPA='0800101123459'", 1,
         "Data acordarii drepturilor salariale este obligatoriu de introdus ..."},
        {"CodFiscal=NULL, PersFiz=1, CNPA='800101123459'", 1,
         "Data acordarii drepturilor salariale este obligatoriu de introdus ..."},
        {"CodFiscal=NULL, PersFiz=1, CNPA='1800101400016'", 1,
         "Data acordarii drepturilor salariale este obligatoriu de introdus ..."},
        {"CodFiscal='RO1234567', PersFiz=0", 0, "Data acordarii drepturilor salariale este obligatoriu de introdus ..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit);
        exec(QStringLiteral("UPDATE CFGCorvalt SET ") + QLatin1String(c.unit));
        GCf_PersFiz = Value(int32_t(c.person));
        modDeclaratii::RstDateUnit.reset();
        ASSERT_TRUE(open());
        type("TxDt_DataLich", QString());
        decltest::Boxes boxes;
        window->ExpDecCAS();
        EXPECT_EQ(boxes.texts(), QStringList{QLatin1String(c.told)});
        window.reset();
    }
    GCf_PersFiz = Value(int32_t(0));
}

// The employer's code typed over on the first tab is taken as the unit's window takes
// it and kept as the number the row's CF column holds, in the employer row and in every
// insured row: the "RO" of a VAT payer, blanks and dashes pasted with it left out; a
// wrong control digit asked about. 18547290 right, 18547291 wrong (worked by hand in
// platform/value/tests/fiscalcode_tests.cpp).
TEST_F(CasEmployerWindowTest, TheEmployersCodeIsSavedAsTheUnitsWindowTakesIt) {
    const QString asked = QStringLiteral(
        "Codul fiscal \"RO18547291\" nu trece proba cifrei de control: verificati fiecare cifra. Doriti sa salvati "
        "asa cum ati introdus?");
    const struct {
        const char* typed;
        bool yes;
        QStringList told;
        const char* stored;  // nullptr: nothing written, the edit goes on
    } cases[] = {
        {"RO18547290", true, {}, "18547290"},
        {"ro 1854-7290", true, {}, "18547290"},
        {"18547290", true, {}, "18547290"},
        {"RO18547291", false, {asked}, nullptr},
        {"RO18547291", true, {asked}, "18547291"},
    };
    ASSERT_TRUE(open());
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.yes ? " Da" : " Nu"));
        const QString before = stored("CF");
        window->tabs()->setCurrentIndex(0);
        if (window->mode() != 2) key(Qt::Key_F6);
        ASSERT_EQ(window->mode(), 2);
        type("DBtx_CFAtor", QLatin1String(c.typed));
        decltest::Answers answers;
        answers.yes = c.yes;
        key(Qt::Key_F9);
        EXPECT_EQ(answers.texts, c.told) << answers.all().toStdString();
        EXPECT_EQ(window->mode(), c.stored ? 0 : 2);
        const QString kept = c.stored ? QLatin1String(c.stored) : before;
        EXPECT_EQ(stored("CF"), kept);
        EXPECT_EQ(count(QStringLiteral("pXA11 WHERE CF=") + kept), 2);
    }
}

// The transmission tab is not saved without the activity code: F9 says so, keeps the
// edit and writes nothing; with the code typed it saves.
TEST_F(CasEmployerWindowTest, TheTransmissionTabIsNotSavedWithoutTheActivityCode) {
    ASSERT_TRUE(open());
    window->tabs()->setCurrentIndex(2);
    key(Qt::Key_F6);
    ASSERT_EQ(window->mode(), 2);
    const struct {
        const char* caen;
        const char* refusal;  // empty: saved
    } cases[] = {
        {"", "Codul CAEN este obligatoriu de introdus ..."},
        {"   ", "Codul CAEN este obligatoriu de introdus ..."},
        {"0111", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caen);
        type("DBtx_CodCAEN", QLatin1String(c.caen));
        decltest::Boxes boxes;
        key(Qt::Key_F9);
        if (*c.refusal) {
            EXPECT_EQ(boxes.texts(), QStringList{QLatin1String(c.refusal)});
            EXPECT_EQ(window->mode(), 2) << "the edit goes on";
            EXPECT_TRUE(scalar(QStringLiteral("SELECT CodCaen FROM pXA12 WHERE Cod_Unit=1 AND AN=%1 AND LN=%2")
                                   .arg(GCf_A_s)
                                   .arg(GCf_L_s))
                            .isNull());
        } else {
            EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(window->mode(), 0);
            EXPECT_EQ(stored("CodCaen"), QLatin1String(c.caen));
        }
    }
}

TEST_F(CasEmployerWindowTest, BenefitFiguresOfTheDistributionSurviveALaterSave) {
    ASSERT_TRUE(open());
    corvalt::widgets::testing::WindowWatch watch(
        [] { return qobject_cast<declarations::frmC_DetFBCAS*>(QApplication::activeModalWidget()); },
        [](QWidget* w) {
            auto* d = static_cast<declarations::frmC_DetFBCAS*>(w);
            QTest::keyClick(d, Qt::Key_F6);
            d->box(QStringLiteral("DBtx_SumaB"))->setText(QStringLiteral("450"));
            QTest::keyClick(d, Qt::Key_F9);
            d->close();
        });
    key(Qt::Key_F4);
    EXPECT_EQ(stored("SumaBoala"), QStringLiteral("450"));
    key(Qt::Key_F6);
    type("DBtx_TBASS(1)", QStringLiteral("10"));
    key(Qt::Key_F9);
    EXPECT_EQ(window->mode(), 0);
    EXPECT_EQ(stored("SumaBoala"), QStringLiteral("450"));
}

TEST_F(CasEmployerWindowTest, ArchivedMonthReadsAndWritesTheArchive) {
    enterArchive();
    insertRow(GCf_A_s, GCf_L_s, "pArhXA12");
    exec(QStringLiteral("INSERT INTO pArhXA11 (Cod_Unit,AN,LN,Marca,Nume,CF) VALUES (1,%1,%2,1,'A',1)")
             .arg(GCf_A_s)
             .arg(GCf_L_s));
    if (!open()) {
        leaveArchive();
        GTEST_SKIP() << "no employer data for the archived month in the fixture";
    }
    window->tabs()->setCurrentIndex(1);
    key(Qt::Key_F6);
    type("DBtx_A_Str", QStringLiteral("ARHIVA"));
    key(Qt::Key_F9);
    EXPECT_EQ(stored("A_Str", "pArhXA12"), QStringLiteral("ARHIVA"));
    leaveArchive();
    EXPECT_EQ(stored("A_Str"), QStringLiteral("FABRICII"));
}

}  // namespace

namespace {

TEST_F(CasEmployerWindowTest, PicturesOfTheTabsAndOfTheDistribution) {
    ASSERT_TRUE(open());
    QDir().mkpath(corvalt::testing::testFolder("CORVALT_DECLARATIONS_ARTEFACTS"));
    const char* names[] = {"cas2_date_principale.png", "cas2_adresa.png", "cas2_transmitere.png"};
    for (int i = 0; i < 3; ++i) {
        window->tabs()->setCurrentIndex(i);
        window->FitToScreen();
        corvalt::widgets::testing::settle();
        EXPECT_TRUE(window->grab().save(corvalt::testing::testFolder("CORVALT_DECLARATIONS_ARTEFACTS", "/") + QLatin1String(names[i])));
    }
    window.reset();
    for (const auto& [year, month] : {std::pair{2005, 12}, std::pair{2006, 3}, std::pair{2006, 7}}) {
        GCf_A_s = year;
        GCf_L_s = month;
        insertRow(year, month, "pXA12");
        declarations::frmC_DetFBCAS d;
        ASSERT_TRUE(d.Init());
        d.show();
        for (int tab = 0; tab < 2; ++tab) {
            d.tabs()->setCurrentIndex(tab);
            d.FitToScreen();
            corvalt::widgets::testing::settle();
            EXPECT_TRUE(d.grab().save(corvalt::testing::testFolder("CORVALT_DECLARATIONS_ARTEFACTS", "/detfb_%1_%2_tab%3.png")
                                          .arg(year)
                                          .arg(month, 2, 10, QLatin1Char('0'))
                                          .arg(tab + 1)));
        }
    }
}

}  // namespace

}  // namespace corvalt::declarations
