// The initialisation window offscreen, driven by keys: a new unit through its two
// confirmations, a renounced creation, a refused month, the edit of the current
// unit and the archived month that only shows.
#include "platform/widgets/testing/WindowWaits.h"
#include "setup/frmC_InitUnit.h"

#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QComboBox>
#include <QMap>

#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "controls/text/TextDate.h"
#include "setup/tests/SetupTestSupport.h"
#include "shell/tests/ShellTestSupport.h"
#include "shell/wfActions.h"
#include "shell/wfMsgBox.h"

namespace corvalt::setup {

namespace fixture = corvalt::fixture;
using setup::testing::BoxAnswerer;

namespace {

class InitUnitWindowTest : public FixtureTest {
protected:
    void TearDown() override {
        delete window;
        UnitLoaded = false;
        FixtureTest::TearDown();
    }
    void open() {
        window = new setup::frmC_InitUnit();
        window->show();
        QApplication::processEvents();
    }
    fernholt::DBTextBox* box(const char* name) const {
        return window->findChild<fernholt::DBTextBox*>(QLatin1String(name));
    }
    void type(const char* name, const QString& text) {
        auto* b = qobject_cast<QLineEdit*>(box(name)->getTextBox());
        b->setFocus();
        b->selectAll();
        QTest::keyClick(b, Qt::Key_Delete);
        QTest::keyClicks(b, text);
    }
    void press(Qt::Key key) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window.data();
        QTest::keyClick(target, key);
        QApplication::processEvents();
    }
    void snapshot(const char* name) { window->grab().save(setup::testing::PicturePath(QLatin1String(name))); }

    QPointer<setup::frmC_InitUnit> window;
};

class NewUnitWindowTest : public InitUnitWindowTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        DBConn = fixture::CreateEmptyDatabase();
        CCod_Unit = 7;
        UnitLoaded = false;
        InArh = false;
        GCf_A_s = 0;
        GCf_L_s = 0;
        open();
        ASSERT_EQ(window->mode(), setup::frmC_InitUnit::ModeNew);
    }
};

// The fiscal codes the new unit is typed with have the right control digit: 1234567
// under 3217532 (the key 753217532's last seven) gives 3 + 4 + 3 + 28 + 25 + 18 + 14
// = 95; 950 = 11 x 86 + 4: control 4, so 12345674 (platform/value/tests/
// fiscalcode_tests.cpp works the rule out).
TEST_F(NewUnitWindowTest, TwoYesAnswersCreateTheUnitAndItsMonth) {
    EXPECT_TRUE(box("DBtx_Start(0)")->isEnabled());
    EXPECT_EQ(box("DBtx_Start(1)")->Text(), QString::number(QDate::currentDate().month()));
    type("DBtx_Start(0)", QStringLiteral("2025"));
    type("DBtx_Start(1)", QStringLiteral("3"));
    type("DBtx_CF", QStringLiteral("12-34.5674"));      // "-" and "." are dropped
    type("DBtx_Den", QStringLiteral("fabrica' noua"));  // capitals, no apostrophe
    EXPECT_EQ(box("DBtx_CF")->Text(), QStringLiteral("12345674"));
    EXPECT_EQ(box("DBtx_Den")->Text(), QStringLiteral("FABRICA NOUA"));
    snapshot("frmC_InitUnit-new");

    BoxAnswerer answers({Qt::Key_F9, Qt::Key_F9});
    press(Qt::Key_F9);
    ASSERT_TRUE(QTest::qWaitFor([&] { return UnitLoaded; }, corvalt::widgets::testing::kWaitMs));
    ASSERT_GE(answers.texts.size(), 2);
    EXPECT_TRUE(answers.texts[0].contains(
        QStringLiteral("Se initializeaza pentru anul : 2025, luna : 3. Confirmati ?")));
    EXPECT_TRUE(answers.texts[1].contains(QStringLiteral("Sigur initializati unitatea")));
    EXPECT_EQ(GCf_A_s, 2025);
    EXPECT_EQ(GCf_L_s, 3);
    EXPECT_EQ(
        count(QStringLiteral("CFGCorvalt WHERE CodNod=7 AND Curent=1 AND AnDeLucru=2025 AND LunaDeLucru=3")),
        1);
    for (const char* table : {"pCfgLuna", "pCfgSBzSp", "pCfgExt", "pCfgFB"})
        EXPECT_EQ(count(QLatin1String(table) + QStringLiteral(" WHERE Cod_Unit=7 AND Anul=2025 AND Luna=3")),
                  1);
    EXPECT_TRUE(!window || !window->isVisible());
}

// The register number typed whole into its first box as a clerk types it (each key
// where the focus is), or pasted there: each part lands in its own box, a "/" typed
// in the number's box moves on to the year's, and the unit is stored with the three
// parts. A first part longer than its column (3) is refused by the save, naming it.
TEST_F(NewUnitWindowTest, ARegisterNumberTypedWholeGoesIntoItsThreeBoxes) {
    struct Case {
        const char* name;
        const char* box;  // where the text goes
        const char* text;
        bool paste;
        const char* rj;
        const char* rn;
        const char* ra;
    };
    const Case cases[] = {
        {"typed whole", "DBtx_RC(0)", "j40/1234/2020", false, "J40", "1234", "2020"},
        {"pasted whole", "DBtx_RC(0)", "J40/1234/2020", true, "J40", "1234", "2020"},
        {"pasted with blanks", "DBtx_RC(0)", " J40 / 1234 / 2020 ", true, "J40", "1234", "2020"},
        {"the year after a \"/\" typed in the number's box", "DBtx_RC(1)", "1234/2020", false, "", "1234", "2020"},
        {"without the year", "DBtx_RC(0)", "J40/1234", false, "J40", "1234", ""},
        // A number longer than its box is not spread: it stays as pasted, for the save.
        {"a number of six digits", "DBtx_RC(0)", "J40/123456/2020", true, "J40/123456/2020", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        delete window;
        open();
        for (const char* b : {"DBtx_RC(0)", "DBtx_RC(1)", "DBtx_RC(2)"}) box(b)->setText(QString());
        auto* editor = qobject_cast<QLineEdit*>(box(c.box)->getTextBox());
        editor->setFocus();
        if (c.paste) {
            QApplication::clipboard()->setText(QLatin1String(c.text));
            QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        } else {
            for (const QChar ch : QLatin1String(c.text)) QTest::keyClick(QApplication::focusWidget(), ch.toLatin1());
        }
        QApplication::processEvents();
        EXPECT_EQ(box("DBtx_RC(0)")->Text(), QLatin1String(c.rj));
        EXPECT_EQ(box("DBtx_RC(1)")->Text(), QLatin1String(c.rn));
        EXPECT_EQ(box("DBtx_RC(2)")->Text(), QLatin1String(c.ra));
    }

    // The first case once more, saved: the unit row holds the three parts.
    delete window;
    open();
    type("DBtx_CF", QStringLiteral("12345674"));
    type("DBtx_Den", QStringLiteral("UNITATE"));
    qobject_cast<QLineEdit*>(box("DBtx_RC(0)")->getTextBox())->setFocus();
    for (const QChar ch : QStringLiteral("J40/1234/2020")) QTest::keyClick(QApplication::focusWidget(), ch.toLatin1());
    BoxAnswerer answers({Qt::Key_F9, Qt::Key_F9});
    press(Qt::Key_F9);
    ASSERT_TRUE(QTest::qWaitFor([&] { return UnitLoaded; }, corvalt::widgets::testing::kWaitMs))
        << answers.texts.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(count(QStringLiteral("CFGCorvalt WHERE CodNod=7 AND Rj='J40' AND TRIM(Rn)='1234' AND TRIM(Ra)='2020'")), 1);
}

TEST_F(NewUnitWindowTest, AFirstRegisterPartLongerThanItsColumnIsRefusedByName) {
    type("DBtx_CF", QStringLiteral("12345674"));
    type("DBtx_Den", QStringLiteral("UNITATE"));
    type("DBtx_RC(0)", QStringLiteral("J401234"));
    EXPECT_EQ(box("DBtx_RC(0)")->Text(), QStringLiteral("J401234"));  // kept, never cut
    BoxAnswerer answers({Qt::Key_F10});
    press(Qt::Key_F9);
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers.texts.size() >= 1; }, corvalt::widgets::testing::kWaitMs));
    EXPECT_TRUE(answers.texts[0].contains(QStringLiteral("prima parte (de forma J40) are cel mult 3 caractere")))
        << answers.texts[0].toStdString();
    EXPECT_FALSE(UnitLoaded);
    EXPECT_EQ(count(QStringLiteral("CFGCorvalt")), 0);
}

TEST_F(NewUnitWindowTest, NoAtTheSecondQuestionWritesNothing) {
    type("DBtx_CF", QStringLiteral("12345674"));
    type("DBtx_Den", QStringLiteral("UNITATE"));
    BoxAnswerer answers({Qt::Key_F9, Qt::Key_F10, Qt::Key_F10});
    press(Qt::Key_F9);
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers.texts.size() >= 3; }, corvalt::widgets::testing::kWaitMs));
    EXPECT_TRUE(answers.texts[2].contains(QStringLiteral("S-a renuntat la initializarea unitatii...")));
    EXPECT_FALSE(UnitLoaded);
    EXPECT_EQ(count(QStringLiteral("CFGCorvalt")), 0);
    EXPECT_EQ(count(QStringLiteral("pCfgLuna")), 0);
}

TEST_F(NewUnitWindowTest, SpecialConfigurationIsNotOffered) {
    ASSERT_TRUE(window->Actions()->Contains(QStringLiteral("actCfgSpec")));
    EXPECT_FALSE(window->Actions()->Item(QStringLiteral("actCfgSpec"))->Visible());
    press(Qt::Key_F6);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, Qt::ControlModifier);
    EXPECT_FALSE(window->specialOpen());
}

TEST_F(NewUnitWindowTest, RefusedStartMonthLeavesEverythingUnchanged) {
    type("DBtx_Start(1)", QStringLiteral("13"));
    type("DBtx_CF", QStringLiteral("12345674"));
    type("DBtx_Den", QStringLiteral("UNITATE"));
    BoxAnswerer answers({Qt::Key_F10});
    press(Qt::Key_F9);
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers.texts.size() >= 1; }, corvalt::widgets::testing::kWaitMs));
    EXPECT_TRUE(answers.texts[0].contains(QStringLiteral("Luna de start trebuie sa fie intre 1 si 12")));
    EXPECT_FALSE(UnitLoaded);
    EXPECT_EQ(GCf_L_s, 0);
    EXPECT_EQ(count(QStringLiteral("CFGCorvalt")), 0);
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
}

class CurrentUnitWindowTest : public InitUnitWindowTest {
protected:
    void SetUp() override {
        FixtureTest::SetUp();
        UnitLoaded = true;
    }
};

TEST_F(CurrentUnitWindowTest, EditSavesIdentificationAndKeepsTheMonth) {
    open();
    ASSERT_EQ(window->mode(), setup::frmC_InitUnit::ModeEdit);
    EXPECT_FALSE(box("DBtx_Start(0)")->isEnabled());
    EXPECT_EQ(box("DBtx_Start(0)")->Text(), QString::number(fixture::kYear));
    EXPECT_FALSE(box("DBtx_Den")->Text().isEmpty());
    snapshot("frmC_InitUnit-edit");
    type("DBtx_Adr(0)", QStringLiteral("cluj"));
    type("DBtx_RC(1)", QStringLiteral("   "));
    BoxAnswerer answers({Qt::Key_F10});  // a refusal would otherwise wait for an answer
    press(Qt::Key_F9);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window || !window->isVisible(); }, corvalt::widgets::testing::kWaitMs));
    EXPECT_EQ(scalar(QStringLiteral("SELECT AdrLoc FROM CFGCorvalt WHERE CodNod=1 AND Curent>0")).toText(),
              QStringLiteral("CLUJ"));
    EXPECT_TRUE(scalar(QStringLiteral("SELECT RN FROM CFGCorvalt WHERE CodNod=1 AND Curent>0")).isNull());
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT AnDeLucru FROM CFGCorvalt WHERE CodNod=1 AND Curent>0")).toInt32(),
        fixture::kYear);
    EXPECT_EQ(scalar(QStringLiteral("SELECT CodFiscal FROM CFGCorvalt WHERE CodNod=1 AND Curent>0")).toText(),
              QStringLiteral("RO1234567"));
    EXPECT_TRUE(answers.texts.isEmpty()) << answers.texts.join(QLatin1Char('\n')).toStdString();
}

// The fiscal code's control digit is asked about when the code typed differs from
// the one the window showed, before anything is written (the codes worked out by
// hand in platform/value/tests/fiscalcode_tests.cpp: 18547290 right, 18547291 wrong):
// No keeps the window open with the code as typed, Yes saves it as typed; the blank
// after "RO" is taken out; a code left as the window showed it is not asked about.
TEST_F(CurrentUnitWindowTest, AFiscalCodeWithAWrongControlDigitIsAskedAbout) {
    struct Case {
        const char* typed;  // nullptr: left as shown
        const char* asked;  // the question's opening, empty when none
        Qt::Key answer;
        const char* stored;  // nullptr: not saved, the window open
    };
    const Case cases[] = {
        {"18547290", "", Qt::Key_F9, "18547290"},
        {"RO 18547290", "", Qt::Key_F9, "RO18547290"},
        {"18547291", "Codul fiscal \"18547291\" nu trece proba cifrei de control", Qt::Key_F10, nullptr},
        {"18547291", "Codul fiscal \"18547291\" nu trece proba cifrei de control", Qt::Key_F9, "18547291"},
        {"7", "Codul fiscal \"7\" are o cifra; un cod fiscal are intre 2 si 10 cifre.", Qt::Key_F10, nullptr},
        {"12345678901", "Codul fiscal \"12345678901\" are 11 cifre", Qt::Key_F10, nullptr},
        {nullptr, "", Qt::Key_F9, "RO1234567"},  // the fixture's own code, wrong, but not typed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed ? c.typed : "left as shown");
        exec(QStringLiteral("UPDATE CFGCorvalt SET CodFiscal='RO1234567' WHERE CodNod=1"));
        open();
        if (c.typed) type("DBtx_CF", QLatin1String(c.typed));
        {
            BoxAnswerer answers({c.answer});
            press(Qt::Key_F9);
            if (c.stored) {
                ASSERT_TRUE(QTest::qWaitFor([&] { return !window || !window->isVisible(); },
                                            corvalt::widgets::testing::kWaitMs))
                    << answers.texts.join(QLatin1Char('\n')).toStdString();
            } else {
                ASSERT_TRUE(QTest::qWaitFor([&] { return !answers.texts.isEmpty(); }, corvalt::widgets::testing::kWaitMs));
            }
            if (*c.asked) {
                ASSERT_EQ(answers.texts.size(), 1) << answers.texts.join(QLatin1Char('\n')).toStdString();
                EXPECT_TRUE(answers.texts.front().contains(QLatin1String(c.asked))) << answers.texts.front().toStdString();
                EXPECT_TRUE(answers.texts.front().contains(QStringLiteral("Doriti sa salvati asa cum ati introdus?")));
            } else {
                EXPECT_TRUE(answers.texts.isEmpty()) << answers.texts.join(QLatin1Char('\n')).toStdString();
            }
        }
        const QString stored = scalar(QStringLiteral("SELECT CodFiscal FROM CFGCorvalt WHERE CodNod=1 AND Curent>0")).toText();
        if (c.stored) {
            EXPECT_EQ(stored, QLatin1String(c.stored));
        } else {
            EXPECT_EQ(stored, QStringLiteral("RO1234567")) << "nothing written";
            ASSERT_TRUE(window);
            EXPECT_TRUE(window->isVisible());
            EXPECT_EQ(box("DBtx_CF")->Text(), QLatin1String(c.typed));
        }
        delete window;
    }
}

// A fiscal code of zeros would be declared as no code (CF 0): it is refused where it is
// typed, with no question to save it as typed, and nothing is written; a code pasted
// with blanks and dashes among its digits is saved without them, with no question
// (18547290 is right, worked by hand in platform/value/tests/fiscalcode_tests.cpp).
TEST_F(CurrentUnitWindowTest, AFiscalCodeOfZerosIsRefusedAndAPastedOneTakenWhole) {
    struct Case {
        const char* typed;
        const char* refused;  // the message, empty when saved
        const char* stored;
    };
    const Case cases[] = {
        {"00", "Codul fiscal \"00\" are numai zerouri: nicio unitate nu are acest cod.", "RO1234567"},
        {"0000000000", "Codul fiscal \"0000000000\" are numai zerouri: nicio unitate nu are acest cod.",
         "RO1234567"},
        {"RO00", "Codul fiscal \"RO00\" are numai zerouri: nicio unitate nu are acest cod.", "RO1234567"},
        {"18 54-72 90", "", "18547290"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        exec(QStringLiteral("UPDATE CFGCorvalt SET CodFiscal='RO1234567' WHERE CodNod=1"));
        open();
        type("DBtx_CF", QLatin1String(c.typed));
        {
            BoxAnswerer answers({Qt::Key_Return});
            press(Qt::Key_F9);
            if (*c.refused) {
                ASSERT_TRUE(QTest::qWaitFor([&] { return !answers.texts.isEmpty(); }, corvalt::widgets::testing::kWaitMs));
                ASSERT_EQ(answers.texts.size(), 1);
                EXPECT_TRUE(answers.texts.front().contains(QLatin1String(c.refused))) << answers.texts.front().toStdString();
                EXPECT_FALSE(answers.texts.front().contains(QStringLiteral("Doriti sa salvati")));
                ASSERT_TRUE(window);
                EXPECT_TRUE(window->isVisible());
            } else {
                ASSERT_TRUE(QTest::qWaitFor([&] { return !window || !window->isVisible(); },
                                            corvalt::widgets::testing::kWaitMs))
                    << answers.texts.join(QLatin1Char('\n')).toStdString();
                EXPECT_TRUE(answers.texts.isEmpty()) << answers.texts.join(QLatin1Char('\n')).toStdString();
            }
        }
        EXPECT_EQ(scalar(QStringLiteral("SELECT CodFiscal FROM CFGCorvalt WHERE CodNod=1 AND Curent>0")).toText(),
                  QLatin1String(c.stored));
        delete window;
    }
}

// The accounts of the commercial data are IBANs: each box whose account fails the
// check digits asks, naming the box, before anything is written; No keeps the window
// open with the account as typed, Yes saves it as typed; an account typed in groups
// is saved as the check reads it, whole. The accounts' check digits
// by hand (platform/value/tests/iban_tests.cpp works them out piece by piece): RO10
// is right for ...INGB0000999911111111, the RO49 leaves 40, not 1.
TEST_F(CurrentUnitWindowTest, AnAccountWithWrongCheckDigitsIsAskedAboutNamingItsBox) {
    const QString tail = QStringLiteral(
        "\" nu trece proba cifrelor de control: verificati fiecare caracter al contului. Doriti sa salvati asa cum "
        "ati introdus?");
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, const char*>> typed;  // box, account
        std::vector<const char*> asked;                          // the boxes named, in order
        std::vector<Qt::Key> answers;
        bool saved;
        const char* ing = nullptr;  // "Cont plata ING" as saved
    };
    const Case cases[] = {
        {"right check digits, grouped", {{"DBtx_ContING", "RO10 INGB 0000 9999 1111 1111"}}, {}, {}, true,
         "RO10INGB0000999911111111"},
        {"right check digits, small letters and dots", {{"DBtx_ContING", "ro10.ingb.0000.9999.1111.1111"}}, {}, {}, true,
         "RO10INGB0000999911111111"},
        {"wrong, answered No", {{"DBtx_ContING", "RO49INGB0000999911111111"}}, {"Cont plata ING"}, {Qt::Key_F10}, false},
        {"wrong, answered Yes", {{"DBtx_ContING", "RO49 INGB 0000 9999 1111 1111"}}, {"Cont plata ING"}, {Qt::Key_F9},
         true, "RO49INGB0000999911111111"},
        {"the unit's own account and the payment orders' one",
         {{"DBtx_Banca(2)", "RO49INGB0000999911111111"}, {"DBtx_ContOP", "RO49INGB0000999911111112"}},
         {"Cont (banca unitatii)", "Cont (ordine de plata)"},
         {Qt::Key_F9, Qt::Key_F9},
         true},
        {"No at the first of two stops the save",
         {{"DBtx_ContBCR", "RO49RNCB0000999911111111"}, {"DBtx_ContPatria", "FARA CONT"}},
         {"Cont plata BCR"},
         {Qt::Key_F10},
         false},
        // A text without a digit is no account ("FARA CONT"): nothing asked about it.
        {"Raiffeisen and Patria Bank",
         {{"DBtx_ContRaiff", "RO49RZBR0000999911111111"}, {"DBtx_ContPatria", "FARA CONT"}},
         {"Cont plata Raiffeisen"},
         {Qt::Key_F9},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        exec(QStringLiteral("UPDATE CFGCorvalt SET ContBancar=NULL, ContBancarOP=NULL, ContPlataING=NULL, "
                            "ContPlataBCR=NULL, ContPlataRaiff=NULL, ContPlataPatria=NULL WHERE CodNod=1"));
        open();
        for (const auto& [name, account] : c.typed) type(name, QLatin1String(account));
        {
            BoxAnswerer answers(c.answers);
            press(Qt::Key_F9);
            if (c.saved) {
                ASSERT_TRUE(QTest::qWaitFor([&] { return !window || !window->isVisible(); },
                                            corvalt::widgets::testing::kWaitMs))
                    << answers.texts.join(QLatin1Char('\n')).toStdString();
            }
            QStringList expected;
            for (const char* b : c.asked)
                expected << QStringLiteral("IBAN-ul din \"") + QLatin1String(b) + tail;
            ASSERT_EQ(answers.texts.size(), expected.size()) << answers.texts.join(QLatin1Char('\n')).toStdString();
            for (qsizetype i = 0; i < expected.size(); ++i)
                EXPECT_TRUE(answers.texts[i].contains(expected[i])) << answers.texts[i].toStdString();
        }
        const corvalt::Value ing = scalar(QStringLiteral("SELECT ContPlataING FROM CFGCorvalt WHERE CodNod=1 AND Curent>0"));
        if (c.saved) {
            if (c.ing) {
                EXPECT_EQ(ing.toText(), QString::fromLatin1(c.ing));
            }
        } else {
            ASSERT_TRUE(window);
            EXPECT_TRUE(window->isVisible()) << "the window stays open with what was typed";
            EXPECT_EQ(box(c.typed.front().first)->Text(), QLatin1String(c.typed.front().second));
            for (const char* column : {"ContPlataING", "ContPlataBCR", "ContPlataPatria"})
                EXPECT_TRUE(scalar(QStringLiteral("SELECT %1 FROM CFGCorvalt WHERE CodNod=1 AND Curent>0")
                                       .arg(QLatin1String(column)))
                                .isNull())
                    << column;
        }
        delete window;
    }
}

// F10 is "Renunt": the window closes and the typed change is not written, without a
// question (as Esc, which the keyboard turns into F10).
TEST_F(CurrentUnitWindowTest, F10AndEscLeaveWithoutSaving) {
    const QString before =
        scalar(QStringLiteral("SELECT DenUnit FROM CFGCorvalt WHERE CodNod=1 AND Curent>0")).toText();
    for (Qt::Key key : {Qt::Key_F10, Qt::Key_Escape}) {
        SCOPED_TRACE(key == Qt::Key_F10 ? "F10" : "Esc");
        open();
        BoxAnswerer answers;
        type("DBtx_Den", QStringLiteral("ALT NUME"));
        press(key);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window || !window->isVisible(); }, corvalt::widgets::testing::kWaitMs));
        EXPECT_TRUE(answers.texts.isEmpty()) << answers.texts.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(scalar(QStringLiteral("SELECT DenUnit FROM CFGCorvalt WHERE CodNod=1 AND Curent>0")).toText(),
                  before);
        delete window;
    }
}

TEST_F(CurrentUnitWindowTest, EveryDocumentedBoxIsTheProgramsControlOfItsKind) {
    open();
    QMap<QString, QString> documented;
    // With the post code's box, which the declarations' employer rows read.
    for (const char* name : {"DBtx_CodNod", "DBtx_CF", "DBtx_Den", "DBtx_CapSoc", "DBtx_BancaOP", "DBtx_FilialaOP",
                             "DBtx_ContOP", "DBtx_CodBancaOP", "DBtx_ContING", "DBtx_ContBCR", "DBtx_ContRaiff",
                             "DBtx_ContPatria", "DBtx_AdrCP"})
        documented.insert(QLatin1String(name), QStringLiteral("DBTextBox"));
    const std::pair<const char*, int> arrays[] = {{"DBtx_Start", 2}, {"DBtx_RC", 3},    {"DBtx_Adr", 12},
                                                  {"DBtx_Banca", 3}, {"DBtx_Antet", 4}, {"DBtx_Cal", 5},
                                                  {"DBtx_Semn", 5}};
    for (const auto& [array, n] : arrays)
        for (int i = 0; i < n; ++i)
            documented.insert(QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(i), QStringLiteral("DBTextBox"));
    documented.insert(QStringLiteral("DBck_AtorPersFiz"), QStringLiteral("DBCheckBox"));
    documented.insert(QStringLiteral("DBcb_CuPontZi"), QStringLiteral("DBComboBox"));
    documented.insert(QStringLiteral("TxDt_CuPontZiDin"), QStringLiteral("TextDate"));
    EXPECT_EQ(setup::testing::ControlKinds(window), documented);
}

// The post code: six digits, its leading 0 kept (Bucharest's), stored as text and
// shown again; letters and a seventh digit are refused, a blank box stores NULL.
TEST_F(CurrentUnitWindowTest, ThePostCodeIsKeptAsTypedAndShownAgain) {
    for (const auto& [typed, shown] : {std::pair{"01a00119", "010011"}, std::pair{"", ""}}) {
        SCOPED_TRACE(typed);
        open();
        type("DBtx_AdrCP", QLatin1String(typed));
        EXPECT_EQ(box("DBtx_AdrCP")->Text(), QLatin1String(shown));
        BoxAnswerer answers({Qt::Key_F10});
        press(Qt::Key_F9);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window || !window->isVisible(); }, corvalt::widgets::testing::kWaitMs))
            << answers.texts.join(QLatin1Char('|')).toStdString();
        const corvalt::Value stored = scalar(QStringLiteral("SELECT AdrCP FROM CFGCorvalt WHERE CodNod=1 AND Curent>0"));
        if (*shown)
            EXPECT_EQ(stored.toText(), QLatin1String(shown));
        else
            EXPECT_TRUE(stored.isNull());
        delete window;
        open();
        EXPECT_EQ(box("DBtx_AdrCP")->Text(), QLatin1String(shown));
        delete window;
    }
}

TEST_F(CurrentUnitWindowTest, ANumberBoxRefusesLettersAndSignsAndTheFiscalCodeTakesRO) {
    open();
    type("DBtx_CapSoc", QStringLiteral("12a-3.4"));
    EXPECT_EQ(box("DBtx_CapSoc")->Text(), QStringLiteral("1234"));
    type("DBtx_CF", QStringLiteral("ro12x34"));
    EXPECT_EQ(box("DBtx_CF")->Text(), QStringLiteral("ro1234"));
    type("DBtx_CF", QStringLiteral("1r2"));
    EXPECT_EQ(box("DBtx_CF")->Text(), QStringLiteral("12"));
}

TEST_F(CurrentUnitWindowTest, ArchivedMonthOnlyShows) {
    enterArchive();
    open();
    ASSERT_EQ(window->mode(), setup::frmC_InitUnit::ModeArchive);
    EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral(" (Arhiva)")));
    for (fernholt::DBTextBox* b : window->findChildren<fernholt::DBTextBox*>())
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_FALSE(window->Actions()->Contains(QStringLiteral("actConfirm")));
    EXPECT_EQ(window->Actions()->Item(QStringLiteral("actCancel"))->Caption(), QStringLiteral("Iesire"));
    leaveArchive();
}

// The special-configuration panel over the current unit: the fixture's unit has
// one open timesheet-mode row from 2023-01-01 with mode 1.
class SpecialPanelTest : public CurrentUnitWindowTest {
protected:
    void SetUp() override {
        CurrentUnitWindowTest::SetUp();
        GCf_CuPontZi = 1;
        GCf_CuActi = 1;
        GCf_CuSSec = 0;
    }
    void openPanel() {
        open();
        BoxAnswerer answers;
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window.data(), Qt::Key_F6,
                        Qt::ControlModifier);
        QApplication::processEvents();
        ASSERT_TRUE(window->specialOpen());
        ASSERT_EQ(answers.texts.size(), 1);
        EXPECT_TRUE(answers.texts[0].contains(
            QStringLiteral("ATENTIE - O configurare incorecta poate duce la pierderi de date")));
    }
    fernholt::DBComboBox* modes() const {
        return window->findChild<fernholt::DBComboBox*>(QStringLiteral("DBcb_CuPontZi"));
    }
    // Moves the combo to its first (Home) or last (End) item with the arrow keys; from
    // no item chosen the first Down chooses the first item.
    void choose(Qt::Key key) {
        modes()->setFocus();
        QTest::keyClick(modes(), Qt::Key_Down);
        for (int i = 0; i < modes()->ListCount(); ++i)
            QTest::keyClick(modes(), key == Qt::Key_Home ? Qt::Key_Up : Qt::Key_Down);
    }
    QString from() const {
        return window->findChild<zenthor::TextDate*>(QStringLiteral("TxDt_CuPontZiDin"))->CDateYMD();
    }
    static int rows(const QString& where = QString()) {
        return count(QStringLiteral("resParam WHERE ResID='Corvalt.CuPontZi' AND PValue='1'") + where);
    }
};

TEST_F(SpecialPanelTest, OpensOverTheFramesAndRenuntLeavesItUnchanged) {
    openPanel();
    EXPECT_TRUE(window->findChild<QCheckBox*>(QStringLiteral("ck_CuActi"))->isChecked());
    EXPECT_FALSE(window->findChild<QCheckBox*>(QStringLiteral("ck_CuSSec"))->isChecked());
    EXPECT_EQ(from(), QStringLiteral("2023/01/01"));
    EXPECT_FALSE(window->findChild<QGroupBox*>(QStringLiteral("fr_Adr"))->isEnabled());
    EXPECT_EQ(window->Actions()->Item(QStringLiteral("actSpConfirm"))->Caption(), QStringLiteral("Confirm"));
    snapshot("frmC_InitUnit-special");
    choose(Qt::Key_End);
    EXPECT_EQ(from(), QStringLiteral("2024/05/01"));  // a new mode starts with the working month
    press(Qt::Key_Escape);
    EXPECT_FALSE(window->specialOpen());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->findChild<QGroupBox*>(QStringLiteral("fr_Adr"))->isEnabled());
    EXPECT_TRUE(window->Actions()->Contains(QStringLiteral("actConfirm")));
    EXPECT_EQ(GCf_CuPontZi, 1);
    EXPECT_EQ(rows(), 1);
}

TEST_F(SpecialPanelTest, ConfirmStoresTheModeFromTheWorkingMonth) {
    const struct {
        const char* rowStart;  // start of the row in force
        Qt::Key key;           // Home: "0-Nu", End: "2-Detaliat"
        int16_t mode;
        int rows;
        int closedAtWorkingMonth;
    } cases[] = {
        {"2023-01-01", Qt::Key_End, 2, 2, 1},  // the old row ends where the new one starts
        {"2023-01-01", Qt::Key_Home, 0, 2, 1},
        {"2024-05-01", Qt::Key_End, 2, 1, 0},  // the row of the working month takes the new mode
    };
    for (const auto& c : cases) {
        exec(QStringLiteral("DELETE FROM resParam WHERE ResID='Corvalt.CuPontZi'"));
        exec(QStringLiteral(
                 "INSERT INTO resParam (ResID, UName, StartDate, EndDate, Flag, PValue, CData) VALUES "
                 "('Corvalt.CuPontZi', '', '%1', NULL, 1, '1', '')")
                 .arg(QLatin1String(c.rowStart)));
        // Another parameter of the unit on the same day is not touched.
        exec(QStringLiteral(
            "INSERT INTO resParam (ResID, UName, StartDate, EndDate, Flag, PValue, CData) VALUES "
            "('Corvalt.Alta', '', '2024-05-01', NULL, 5, '1', '')"));
        GCf_CuPontZi = 1;
        openPanel();
        choose(c.key);
        press(Qt::Key_F9);
        EXPECT_FALSE(window->specialOpen()) << c.rowStart;
        EXPECT_EQ(GCf_CuPontZi, c.mode);
        EXPECT_EQ(rows(), c.rows);
        EXPECT_EQ(
            rows(QStringLiteral(" AND StartDate='2024-05-01' AND EndDate IS NULL AND Flag=%1").arg(c.mode)),
            1);
        EXPECT_EQ(rows(QStringLiteral(" AND EndDate='2024-05-01'")), c.closedAtWorkingMonth);
        EXPECT_EQ(count(QStringLiteral("resParam WHERE ResID='Corvalt.Alta' AND Flag=5")), 1);
        exec(QStringLiteral("DELETE FROM resParam WHERE ResID='Corvalt.Alta'"));
        delete window;
    }
}

TEST_F(SpecialPanelTest, AnUnchangedModeWritesNothing) {
    GCf_CuPontZi = 2;
    openPanel();
    EXPECT_EQ(modes()->Value(), QStringLiteral("Detaliat"));
    press(Qt::Key_F9);
    EXPECT_FALSE(window->specialOpen());
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(rows(QStringLiteral(" AND Flag=1 AND EndDate IS NULL")), 1);
    EXPECT_EQ(GCf_CuPontZi, 2);
}

TEST_F(SpecialPanelTest, AFailedConfirmKeepsThePanelAndTheMode) {
    openPanel();
    exec(QStringLiteral("DROP TABLE resParam"));
    choose(Qt::Key_End);
    BoxAnswerer answers;
    press(Qt::Key_F9);
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers.texts.size() >= 2; }, corvalt::widgets::testing::kWaitMs));
    EXPECT_TRUE(
        answers.texts.last().contains(QStringLiteral("Eroare la validarea configurarilor speciale ...")))
        << answers.texts.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(window->specialOpen());
    EXPECT_EQ(GCf_CuPontZi, 1);
}

}  // namespace

}  // namespace corvalt::setup
