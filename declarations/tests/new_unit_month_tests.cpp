// The declaration windows of a new unit's month: a month row whose rates were never
// typed (the program's older rows hold them empty) exports A12 and opens the health
// declaration's employer window without a box; the working days of the declarations
// come from the month; the unemployment declaration and the labour inspectorate's take
// the authorised person from the unit's first signatory, and the inspectorate's
// take-over keeps the rate the clerk chose where the month gives none.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include "ass_support.h"
#include "cas_support.h"
#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include "declarations/frmC_DeclAsS3.h"
#include "declarations/frmC_DeclCAS1.h"
#include "declarations/frmC_ExDecCAS.h"
#include "declarations/frmC_ZileLucrLuna.h"
#include "declarations/modDecITM.h"
#include "declarations/modDecSom.h"
#include "declarations/modDeclAsS.h"
#include "declarations/modDeclAsS3.h"
#include "declarations/modDeclAsSPrel.h"
#include "itm_support.h"
#include "platform/dbf/DbfReader.h"
#include "platform/widgets/testing/WindowWaits.h"
#include "shell/Globals.h"
#include "shell/modDBF.h"
#include "shell/modDeclaratii.h"
#include "shell/tests/ClerkHands.h"
#include "somaj_support.h"

namespace corvalt::declarations {

namespace {

using corvalt::Value;

// ---- A12 of a month row without the accident rate

class EmptyRateExportTest : public decltest::DeclTest {
protected:
    void SetUp() override {
        DeclTest::SetUp();
        GCf_ZiNorm = 21;
        // As an older month row holds the rate no act gives since 2018 (CAM took it).
        GCf_C_CASamBp = Value::null();
        GCf_DenUnit = Value(QStringLiteral("PRIMA LUNA SRL"));
        exec(
            QStringLiteral("INSERT INTO pXA12 (Cod_Unit,AN,LN,Den,CF,CASAn,CASVir,NrM,FS) VALUES "
                           "(1,2024,5,'PRIMA LUNA SRL',14186770,1081,1081,1,4325)"));
        exec(QStringLiteral(
            "INSERT INTO pXA11 (Cod_Unit,AN,LN,Marca,CF,RJ,Nume,CNP,CM,Norma,TT,NN,DD,SS,PP,TV,TVN,"
            "TVD,TVS,CASAT,CASTOT,BASS,PPBASS,TIPD,TIPR,Ind_CS) VALUES (1,2024,5,201,14186770,'XXX',"
            "'POPA ION',1850312400012,0,8,21,21,0,0,0,4325,4325,0,0,1081,1081,0,0,'0',NULL,0)"));
        modDBF::SetMessageBox([](const QString&, const QString&, int) { return 1; });
        modDecITM::SetFileChooser([this](const QString&, const QString&, const QString&) {
            return folder.filePath(QStringLiteral("A11.DBF"));
        });
    }
    void TearDown() override {
        modDecITM::SetFileChooser({});
        modDBF::SetMessageBox({});
        GCf_C_CASamBp = Value();
        GCf_DenUnit = Value();
        DeclTest::TearDown();
    }
    QTemporaryDir folder;
};

// The file takes an empty rate as 0, as the month window stores a box left empty:
// PCAMBP 0.000; the rest of the row as stored.
TEST_F(EmptyRateExportTest, A12IsWrittenWithTheEmptyRateAsZero) {
    frmC_ExDecCAS w;
    ASSERT_TRUE(w.Init(0));
    for (int i = 0; i < 4; ++i) w.box(i)->setChecked(i < 2);
    decltest::Boxes boxes;
    w.Export();
    EXPECT_EQ(boxes.texts(), (QStringList{QStringLiteral("Fisierul ") + folder.filePath(QStringLiteral("A11.dbf")) +
                                              QStringLiteral(" a fost creat."),
                                          QStringLiteral("Fisierul ") + folder.filePath(QStringLiteral("A12.dbf")) +
                                              QStringLiteral(" a fost creat.")}));
    corvalt::DbfReader reader;
    reader.Open(folder.filePath(QStringLiteral("A12.dbf")));
    ASSERT_EQ(reader.GetRecordCount(), 1);
    reader.Seek(0);
    const auto field = [&](const char* name) {
        return reader.GetValue(reader.GetFieldIndex(QLatin1String(name))).trimmed();
    };
    EXPECT_EQ(field("PCAMBP").toDouble(), 0.0);
    EXPECT_EQ(field("CASVIR"), QStringLiteral("1081"));
}

// ---- The health declaration's employer window

class EmptyRateHealthWindowTest : public asstest::AssTest {
protected:
    void TearDown() override {
        if (w) {
            w->close();
            delete w;
        }
        QApplication::processEvents();
        GCf_DenUnit = Value();
        AssTest::TearDown();
    }
    frmC_DeclAsS3* w = nullptr;
};

// The employer's health rate and the sick-leave fund's rate empty, as in a month whose
// parameters were never saved: the window opens without a box, the employer's
// contribution 0 % x 6500 = 0.
TEST_F(EmptyRateHealthWindowTest, OpensWithoutABoxAndShowsZero) {
    asstest::UseMonth(2024, 5);
    asstest::StoreMonth(2024, 5);
    GCf_DenUnit = Value(QStringLiteral("SC Exemplu SRL"));
    ASSERT_EQ(modDeclAsS::RunPrelGenAsS(), modDeclAsS::PrelResult::Done);
    ASSERT_TRUE(modDeclAsS::SolveRecXAs3c(modDeclAsS::Infix()));
    ASSERT_TRUE(modDeclAsS::UpdDecAsSator());
    GCf_pFUSan = Value::null();
    GCf_Cu_AsS = Value::null();
    decltest::Boxes boxes;
    w = new frmC_DeclAsS3();
    ASSERT_TRUE(w->Init()) << boxes.texts().join(QLatin1Char('\n')).toStdString();
    w->show();
    corvalt::widgets::testing::settle();
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(w->text(QStringLiteral("DBtx_BzClcAsSU(1)")), QStringLiteral("6500"));
    EXPECT_EQ(w->text(QStringLiteral("DBtx_ConAsSClc")), QStringLiteral("0"));
}

// ---- The working days of the declarations

class WorkingDaysTest : public castest::CasTest {};

// A month without its row: the caption names the 21 working days the declarations
// take from the month's calendar; F8 adds the working month with them, F9 keeps them,
// and the caption says no more; F5 removes the row and the caption says so again.
TEST_F(WorkingDaysTest, TheNewRowHasTheMonthsWorkingDays) {
    castest::UseMonth(2024, 5);
    exec(QStringLiteral("DELETE FROM pZileLuna WHERE Cod_Unit=1 AND An=2024 AND Ln=5"));
    decltest::Answers answers;
    frmC_ZileLucrLuna dialog;
    ASSERT_TRUE(dialog.Init());
    dialog.FormLoad();
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    const QString caption = dialog.findChild<QLabel*>(QStringLiteral("lbCaption"))->text();
    EXPECT_TRUE(caption.startsWith(QStringLiteral("Luna si anul curent: 5.2024")));
    EXPECT_TRUE(caption.contains(QStringLiteral("declaratiile iau cele 21 zile lucratoare din calendarul lunii")))
        << caption.toStdString();
    clerk::click(dialog.grid()->hFlex()->viewport());
    corvalt::widgets::testing::settle();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F8);
    corvalt::widgets::testing::settle();
    ASSERT_TRUE(dialog.gridSetCurrent());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
    corvalt::widgets::testing::settle();
    EXPECT_FALSE(dialog.gridSetCurrent());
    EXPECT_EQ(count(QStringLiteral("pZileLuna WHERE Cod_Unit=1 AND An=2024 AND Ln=5 AND ZiNorm=21")), 1);
    // Saved, the month has its row: the line no longer says it lacks one.
    const auto shown = [&dialog] { return dialog.findChild<QLabel*>(QStringLiteral("lbCaption"))->text(); };
    EXPECT_EQ(shown(), QStringLiteral("Luna si anul curent: 5.2024"));
    // Removed again (F5, the grid's question answered Yes), the line says so again.
    using corvalt::widgets::testing::EveryBox;
    EveryBox gridAsks{[](const corvalt::widgets::Question& q) { return EveryBox::buttonOf(q, QStringLiteral("Yes")); },
                      EveryBox::named(QStringLiteral("askQuestion"))};
    dialog.MainF5();
    corvalt::widgets::testing::settle();
    EXPECT_EQ(count(QStringLiteral("pZileLuna WHERE Cod_Unit=1 AND An=2024 AND Ln=5")), 0);
    EXPECT_TRUE(shown().contains(QStringLiteral("din calendarul lunii"))) << shown().toStdString();
    dialog.close();
}

// The declarations' working days of a month: the row the clerk typed in "Zile lucr. in
// luna" where there is one; else the working days the month's calendar gave the
// month's parameters (its window may have made a working day free: 20 of May 2024's
// 21); else the month's norm in use. None of them asks the clerk to open "Zile lucr.
// in luna" first: the insured annex adds a row (F8) with no "Completati Nr. zile
// lucratoare in luna ..." box.
TEST_F(WorkingDaysTest, TheDeclarationsTakeTheMonthsCalendarUnlessTheClerkTypedOwn) {
    castest::UseMonth(2024, 5);
    const struct {
        const char* name;
        const char* row;       // pZileLuna's ZiNorm, nullptr: no row
        const char* calendar;  // pCfgLuna's ZiNorm
        int expected;
    } cases[] = {
        {"the calendar's", nullptr, "20", 20},
        {"the clerk's own row", "19", "20", 19},
        {"a month whose calendar kept nothing", nullptr, "0", 21},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        exec(QStringLiteral("DELETE FROM pZileLuna WHERE Cod_Unit=1 AND An=2024 AND Ln=5"));
        if (c.row)
            exec(QStringLiteral("INSERT INTO pZileLuna (Cod_Unit,An,Ln,ZiNorm) VALUES (1,2024,5,%1)").arg(QLatin1String(c.row)));
        exec(QStringLiteral("UPDATE pCfgLuna SET ZiNorm=%1 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5")
                 .arg(QLatin1String(c.calendar)));
        ASSERT_EQ(count(QStringLiteral("pCfgLuna WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5")), 1);
        EXPECT_EQ(modDeclaratii::GetZiNorm(), c.expected);
        EXPECT_EQ(modDeclaratii::DeclZiNorm, c.expected);
    }
    exec(QStringLiteral("DELETE FROM pZileLuna WHERE Cod_Unit=1 AND An=2024 AND Ln=5"));
    exec(QStringLiteral("UPDATE pCfgLuna SET ZiNorm=20 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5"));
    decltest::Boxes boxes;
    frmC_DeclCAS1 annex;
    ASSERT_TRUE(annex.Init());
    annex.MainF8();
    corvalt::widgets::testing::settle();
    for (const QString& t : boxes.texts())
        EXPECT_FALSE(t.startsWith(QStringLiteral("Completati Nr. zile lucratoare"))) << t.toStdString();
    annex.close();
}

// ---- The authorised person from the unit's signatures

void signatories() {
    GCf_Semn[0][0] = Value(QStringLiteral("ADMINISTRATOR"));
    GCf_Semn[1][0] = Value(QStringLiteral("IONESCU MARIA ELENA"));
}
void noSignatories() {
    GCf_Semn = {};
}

class SignatoryTest : public somtest::SomTest {
protected:
    void TearDown() override {
        noSignatories();
        SomTest::TearDown();
    }
};

// The unemployment declaration's employer row: the surname to the first blank, the
// rest, the title; a person the clerk typed stays.
TEST_F(SignatoryTest, TheUnemploymentEmployerRowTakesTheFirstSignatory) {
    somtest::UsePeriod(2024, 5);
    somtest::StorePay();
    signatories();
    ASSERT_TRUE(solve());
    EXPECT_EQ(cell("NumeA").toText(), QStringLiteral("IONESCU"));
    EXPECT_EQ(cell("PrenA").toText(), QStringLiteral("MARIA ELENA"));
    EXPECT_EQ(cell("FuncA").toText(), QStringLiteral("ADMINISTRATOR"));
    exec(QStringLiteral("UPDATE pXA2 SET NumeA='POP', PrenA='DAN', FuncA='DIRECTOR'") +
         somtest::periodWhere());
    modDecSom::SignatoryFromUnit(QString());
    EXPECT_EQ(cell("NumeA").toText(), QStringLiteral("POP"));
    EXPECT_EQ(cell("FuncA").toText(), QStringLiteral("DIRECTOR"));
}

// The authorised person every declaration takes from the unit's first signature
// (the CAS declaration's "Nume :" and "Prenume :", the unemployment's and the
// inspectorate's): a person of the unit of that name gives his surname and given
// name as his personal data has them, whichever order the signature names them in;
// a name of nobody there is split at its first blank.
TEST_F(SignatoryTest, TheSignatorysSurnameAndGivenNameAreThoseOfHisPersonalData) {
    exec(QStringLiteral("INSERT INTO pPerson (Cod_Unit, Marca, Nume, Prenume, Plecat) VALUES (1, 90, 'Popa', 'Ion', 0)"));
    exec(QStringLiteral("INSERT INTO pPerson (Cod_Unit, Marca, Nume, Prenume, Plecat) VALUES "
                        "(1, 91, 'Ștefănescu', 'Ana Maria', 0)"));
    struct Case {
        const char* signature;
        const char* surname;
        const char* given;
    };
    const Case cases[] = {
        {"Ion Popa", "Popa", "Ion"},              // the issue's: given name first
        {"Popa Ion", "Popa", "Ion"},              // surname first
        {"ION  POPA", "Popa", "Ion"},             // capitals, a blank doubled
        {"Ana Maria Ștefănescu", "Ștefănescu", "Ana Maria"},
        {"Ionescu Maria Elena", "Ionescu", "Maria Elena"},  // nobody of that name
        {"Director", "Director", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.signature);
        GCf_Semn[0][0] = Value(QStringLiteral("ADMINISTRATOR"));
        GCf_Semn[1][0] = Value(QString::fromUtf8(c.signature));
        const modDecSom::Signatory s = modDecSom::UnitSignatory(50);
        EXPECT_EQ(s.surname, QString::fromUtf8(c.surname));
        EXPECT_EQ(s.firstName, QString::fromUtf8(c.given));
        EXPECT_EQ(s.title, QStringLiteral("ADMINISTRATOR"));
    }
}

class InspectorateTakeOverTest : public itmtest::ItmTest {
protected:
    void TearDown() override {
        noSignatories();
        ItmTest::TearDown();
    }
};

// A month without the commission rate (0): the take-over keeps the 0.75 the clerk chose
// and computes with it: 0.75 % x 5000 = 37.5, rounded half up to 38; the representative
// comes from the unit's first signatory. With nothing chosen the box says what to do.
TEST_F(InspectorateTakeOverTest, KeepsTheChosenRateAndTakesTheRepresentative) {
    exec(QStringLiteral("UPDATE pCorvalt SET TipAnga=1"));
    exec(QStringLiteral("INSERT INTO pPerson (Cod_Unit, Marca, Plecat) VALUES (1, 10, 0)"));
    exec(QStringLiteral(
             "INSERT INTO pCorvalt (Cod_Unit, Anul, Luna, Marca, Brut, TipAnga, TipContr, InAct) VALUES "
             "(1, %1, %2, 10, 5000, 0, 0, 0)")
             .arg(GCf_A_s)
             .arg(GCf_L_s));
    insertRow({{"CodProc", "0"}});
    GCf_Cu_ITM = Value(int16_t(0));
    signatories();
    itmtest::Answers answers;
    auto* w = openWindow();
    ASSERT_NE(w, nullptr);
    key(w, Qt::Key_F9);
    EXPECT_EQ(answers.texts.value(1), QStringLiteral("Preluarea datelor pt. declaratia ITM finalizata ..."));
    EXPECT_EQ(cell("ComDat").toInvariantString(), QStringLiteral("38"));
    EXPECT_EQ(qobject_cast<fernholt::DBComboBox*>(w->control(QStringLiteral("DBcb_PrITM")))->ID().toText(),
              QStringLiteral("0"));
    EXPECT_EQ(cell("NRep").toText(), QStringLiteral("IONESCU"));
    EXPECT_EQ(cell("PRep").toText(), QStringLiteral("MARIA ELENA"));
    EXPECT_EQ(cell("FRep").toText(), QStringLiteral("ADMINISTRATOR"));
    EXPECT_EQ(qobject_cast<fernholt::DBTextBox*>(w->control(QStringLiteral("DBtx_NRep")))->Text(),
              QStringLiteral("IONESCU"));
    closeWindow();

    exec(QStringLiteral("UPDATE pXITM SET CodProc=-1") + monthWhere());
    answers.texts.clear();
    w = openWindow();
    ASSERT_NE(w, nullptr);
    key(w, Qt::Key_F9);
    EXPECT_TRUE(answers.texts.value(1).contains(QStringLiteral("alegeti \"Procent comision ITM (%) :\"")))
        << answers.all().toStdString();
    EXPECT_EQ(cell("ComDat").toInvariantString(), QStringLiteral("0"));
}

}  // namespace

}  // namespace corvalt::declarations
