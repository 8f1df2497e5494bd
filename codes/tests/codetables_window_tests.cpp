// The code-table windows offscreen, driven by keys against the shared fixture:
// the look-up, adding with the next code, saving, the in-use test and the two
// confirmations of a delete, the write right, the archived month, and the
// openers' right test.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QToolTip>
#include <QTreeWidget>

#include "codes/CodeTableForm.h"
#include "codes/frmC_NActi.h"
#include "codes/frmC_NBenD.h"
#include "codes/frmC_NCodD.h"
#include "codes/frmC_NFunc.h"
#include "codes/frmC_NLocM.h"
#include "codes/frmC_NSpec.h"
#include "codes/mod_Stru.h"
#include "shell/frmNCOR.h"
#include "codes/tests/codetables_support.h"
#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include "data/DBConnection.h"
#include "data/testing/TestDatabase.h"
#include "platform/host/HostData.h"
#include "platform/host/ZorvexHost.h"
#include "platform/widgets/testing/WindowWaits.h"
#include "shell/DBUtils.h"
#include "shell/Session.h"
#include "shell/modApp.h"

namespace corvalt::codes {

namespace fixture = corvalt::fixture;
using codes::CodeTableForm;

namespace {

// The window with the write right granted, as the host gives it to a clerk.
template <class W>
class Writable : public W {
protected:
    bool canWrite() const override { return true; }
};

class CodeTableWindowTest : public codes::testing::CodesTest {
protected:
    template <class W>
    W* open(bool writable = true) {
        W* w = writable ? new Writable<W>() : new W();
        own(w);
        window = w;
        w->show();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w, corvalt::widgets::testing::kWaitMs));
        QApplication::processEvents();
        return w;
    }
    fernholt::DBTextBox* box(const char* name) const {
        return window->findChild<fernholt::DBTextBox*>(QLatin1String(name));
    }
    // Types a code and leaves the box with Enter, which looks it up.
    void lookUp(const QString& code) {
        type(window->codeBox(), code);
        press(Qt::Key_Return, window);
    }
    void key(Qt::Key k) { press(k, window); }
    bool visible(const char* action) const {
        return window->Actions()->Contains(QLatin1String(action)) &&
               window->Actions()->Item(QLatin1String(action))->Visible();
    }
    bool has(const char* action) const { return window->Actions()->Contains(QLatin1String(action)); }
    int rows(const QString& table, const QString& where = QString()) const {
        return count(table + monthWhere() + where);
    }

    QPointer<CodeTableForm> window;
};

TEST_F(CodeTableWindowTest, LookUpShowsTheRowAndOffersChangesAboveCodeZero) {
    open<codes::frmC_NActi>();
    EXPECT_EQ(window->mode(), CodeTableForm::Empty);
    EXPECT_EQ(window->windowTitle(), QStringLiteral(" Activitati - SC Test SRL"));
    lookUp(QStringLiteral("1"));
    EXPECT_EQ(window->mode(), CodeTableForm::Shown) << hostBoxes();
    EXPECT_EQ(window->nameBox()->Text(), QStringLiteral("Productie"));
    EXPECT_FALSE(window->nameBox()->isEnabled());
    EXPECT_TRUE(visible("actDel"));
    EXPECT_TRUE(visible("actMod"));

    // Typing over a shown code empties the window at the first keystroke.
    type(window->codeBox(), QStringLiteral("0"));
    EXPECT_EQ(window->mode(), CodeTableForm::Empty);
    EXPECT_TRUE(window->nameBox()->Text().isEmpty());
    EXPECT_FALSE(visible("actDel"));

    window->codeBox()->setText(QStringLiteral("0"));
    window->CodeCheck();
    EXPECT_EQ(window->nameBox()->Text(), QStringLiteral("-nedefinit"));
    EXPECT_FALSE(visible("actDel")) << "code 0 is never deleted";
    EXPECT_FALSE(visible("actMod"));
}

TEST_F(CodeTableWindowTest, MissingAndEmptyCodesAreReportedAndChangeNothing) {
    open<codes::frmC_NActi>();
    lookUp(QStringLiteral("77"));
    EXPECT_EQ(window->mode(), CodeTableForm::Empty);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, QStringLiteral("Codul 77 negasit ..."));
    EXPECT_EQ(host.boxes[0].flags, 64);

    window->codeBox()->setText(QStringLiteral("  "));
    window->CodeCheck();
    ASSERT_EQ(host.boxes.size(), 2u);
    EXPECT_EQ(host.boxes[1].text,
              QStringLiteral("Cod invalid ...\r\rCodul activitatii trebuie sa fie numeric, >=0 ..."));
    EXPECT_EQ(window->mode(), CodeTableForm::Empty);
}

TEST_F(CodeTableWindowTest, CodeBoxRefusesSignsAndNameBoxRefusesQuotes) {
    open<codes::frmC_NActi>();
    type(window->codeBox(), QStringLiteral("-1.2"));
    EXPECT_EQ(window->codeBox()->Text(), QStringLiteral("12"));
    window->codeBox()->setText(QString());
    key(Qt::Key_F8);
    ASSERT_EQ(window->mode(), CodeTableForm::Adding);
    type(window->nameBox(), QStringLiteral("Rob'ot\"x"));
    EXPECT_EQ(window->nameBox()->Text(), QStringLiteral("Robotx"));
}

// Types every character as a key carrying its text, as a keyboard with the Romanian
// layout sends the letters that have no key of their own in the test library.
void typeAnyText(QWidget* box, const QString& text) {
    QLineEdit* e = box->findChild<QLineEdit*>(QStringLiteral("txtValueS"));
    e->setFocus();
    QApplication::processEvents();
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(QApplication::focusWidget(), &press);
        QApplication::sendEvent(QApplication::focusWidget(), &release);
    }
    QApplication::processEvents();
}

// What the clerk types in a name is kept as typed, or refused with a note at the box,
// never changed without a word; an entry stops at the column's length.
TEST_F(CodeTableWindowTest, TypedNamesAreKeptOrVisiblyRefused) {
    struct Case {
        const char* typed;
        const char* kept;
        const char* note;  // the refusal shown, or null
    } cases[] = {
        {"d'Est", "dEst", "Caracterul ' nu este permis in acest camp"},
        {"Sala \"Mare\"", "Sala Mare", "Caracterul \" nu este permis in acest camp"},
        {"Întreţinere și Țesătorie", "Întreţinere și Țesătorie", nullptr},
        {"Ambalare 100% & 50_%", "Ambalare 100% & 50_%", nullptr},
        // 50 characters fit; the rest of a longer entry is not taken.
        {"Productie de serie mare, in doua schimburi, cu ambalare", "Productie de serie mare, in doua schimburi, cu amb", nullptr},
    };
    open<codes::frmC_NActi>();
    int code = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        QToolTip::hideText();
        QApplication::processEvents();
        key(Qt::Key_F8);
        ASSERT_EQ(window->mode(), CodeTableForm::Adding) << hostBoxes();
        type(window->codeBox(), QString::number(++code));
        typeAnyText(window->nameBox(), QString::fromUtf8(c.typed));
        EXPECT_EQ(window->nameBox()->Text(), QString::fromUtf8(c.kept));
        EXPECT_EQ(QToolTip::isVisible() ? QToolTip::text() : QString(),
                  c.note ? QString::fromUtf8(c.note) : QString());
        key(Qt::Key_F9);
        ASSERT_EQ(window->mode(), CodeTableForm::Shown) << hostBoxes();
        EXPECT_EQ(rows(QStringLiteral("pActivitati"), QStringLiteral(" AND Cod_Acti=%1 AND Den_Acti='%2'")
                                                        .arg(code)
                                                        .arg(DBUtils::QuoteSql(QString::fromUtf8(c.kept)))),
                  1);
        window->codeBox()->setText(QString());
    }
}

TEST_F(CodeTableWindowTest, AddingAWorkPlaceProposesTheNextCodeAndSavesIt) {
    open<codes::frmC_NLocM>();
    key(Qt::Key_F8);
    ASSERT_EQ(window->mode(), CodeTableForm::Adding);
    EXPECT_EQ(window->codeBox()->Text(), QStringLiteral("3")) << "the month's largest code is 2";
    EXPECT_TRUE(window->codeBox()->isEnabled()) << "the proposal may be replaced";
    EXPECT_FALSE(has("actAdd"));
    type(window->nameBox(), QStringLiteral("Depozit"));
    type(box("DBtx_Loc"), QStringLiteral(" RO'123 "));
    key(Qt::Key_F9);
    EXPECT_EQ(window->mode(), CodeTableForm::Shown) << hostBoxes();
    EXPECT_EQ(rows(QStringLiteral("pLocMunca"),
                   QStringLiteral(" AND Cod_LocM=3 AND Den_LocM='Depozit' AND Localizare='RO''123'")),
              1);
    EXPECT_TRUE(visible("actDel"));
    EXPECT_FALSE(window->codeBox()->Text().isEmpty());
    EXPECT_FALSE(window->nameBox()->isEnabled());

    // The next proposal follows the saved row; cancelling leaves the window empty.
    key(Qt::Key_F8);
    EXPECT_EQ(window->codeBox()->Text(), QStringLiteral("4"));
    key(Qt::Key_Escape);
    EXPECT_EQ(window->mode(), CodeTableForm::Empty);
    EXPECT_TRUE(window->codeBox()->Text().isEmpty());
    EXPECT_FALSE(visible("actDel"));
    EXPECT_EQ(rows(QStringLiteral("pLocMunca")), 4);
}

TEST_F(CodeTableWindowTest, WorkPlaceEditionsDecideTheBoxesWritten) {
    GCf_ModCReal = corvalt::Value(int32_t(21));
    open<codes::frmC_NLocM>();
    EXPECT_FALSE(box("DBtx_NrPat")->isHidden());
    EXPECT_TRUE(box("DBtx_CentCost")->isHidden());
    key(Qt::Key_F8);
    type(window->nameBox(), QStringLiteral("Salon"));
    type(box("DBtx_NrPat"), QStringLiteral("12"));
    key(Qt::Key_F9);
    EXPECT_EQ(rows(QStringLiteral("pLocMunca"), QStringLiteral(" AND Cod_LocM=3 AND Nr_Paturi=12")), 1)
        << hostBoxes();
    // An emptied beds box is saved as 0.
    key(Qt::Key_F6);
    ASSERT_EQ(window->mode(), CodeTableForm::Modifying);
    EXPECT_FALSE(window->codeBox()->isEnabled()) << "a modification keeps its code";
    box("DBtx_NrPat")->setText(QString());
    key(Qt::Key_F9);
    EXPECT_EQ(rows(QStringLiteral("pLocMunca"), QStringLiteral(" AND Cod_LocM=3 AND Nr_Paturi=0")), 1);
    delete window;

    GCf_ModCReal = corvalt::Value(int32_t(252));
    open<codes::frmC_NLocM>();
    EXPECT_TRUE(box("DBtx_NrPat")->isHidden());
    lookUp(QStringLiteral("3"));
    key(Qt::Key_F6);
    type(box("DBtx_CentCostSAP"), QStringLiteral("SAP-9"));
    key(Qt::Key_F9);
    EXPECT_EQ(rows(QStringLiteral("pLocMunca"), QStringLiteral(" AND Cod_LocM=3 AND CodSAP='SAP-9'")), 1);
    // Modific then Renunt shows the saved value.
    key(Qt::Key_F6);
    box("DBtx_CentCostSAP")->setText(QStringLiteral("other"));
    key(Qt::Key_Escape);
    EXPECT_EQ(window->mode(), CodeTableForm::Shown);
    EXPECT_EQ(box("DBtx_CentCostSAP")->Text(), QStringLiteral("SAP-9"));
}

TEST_F(CodeTableWindowTest, DuplicateCodeKeepsTheEdit) {
    open<codes::frmC_NActi>();
    key(Qt::Key_F8);
    type(window->codeBox(), QStringLiteral("1"));
    type(window->nameBox(), QStringLiteral("Dublura"));
    key(Qt::Key_F9);
    EXPECT_EQ(window->mode(), CodeTableForm::Adding);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_TRUE(host.boxes[0].text.startsWith(
        QStringLiteral("Eroare la adaugarea activitatii cod : 1\r> Dublura...\r\r")))
        << hostBoxes();
    EXPECT_TRUE(host.boxes[0].text.endsWith(QStringLiteral(" - Acest cod exista deja ..."))) << hostBoxes();
    EXPECT_EQ(window->nameBox()->Text(), QStringLiteral("Dublura"));
    EXPECT_EQ(rows(QStringLiteral("pActivitati"), QStringLiteral(" AND Cod_Acti=1 AND Den_Acti='Productie'")),
              1);
}

// A debt beneficiary's account is kept as the IBAN check reads it: typed in groups
// in small letters, "ro10 ingb 0000 9999 1111 1111" is saved "RO10INGB0000999911111111"
// (the right check digits, worked in platform/value/tests/iban_tests.cpp). One whose
// check digits are wrong (RO49 for the same account) is asked about naming the box:
// No keeps the edit open and writes nothing, Yes saves it, compacted too.
TEST_F(CodeTableWindowTest, ABeneficiarysAccountIsSavedWholeAndAWrongOneIsAsked) {
    struct Case {
        const char* code;
        const char* typed;
        std::vector<bool> answers;  // to the question, when it is asked
        const char* saved;          // the account saved; null: nothing written
    };
    const Case cases[] = {
        {"71", "ro10 ingb 0000 9999 1111 1111", {}, "RO10INGB0000999911111111"},
        {"72", "RO49 INGB 0000 9999 1111 1111", {false}, nullptr},
        {"73", "RO49.INGB.0000.9999.1111.1111", {true}, "RO49INGB0000999911111111"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        open<codes::frmC_NBenD>();
        key(Qt::Key_F8);
        ASSERT_EQ(window->mode(), CodeTableForm::Adding);
        window->codeBox()->setText(QString());
        type(window->codeBox(), QLatin1String(c.code));
        type(window->nameBox(), QStringLiteral("Banca Test"));
        type(box("DBtx_Cont"), QLatin1String(c.typed));
        testing::ProgramBoxes boxes;
        boxes.yes.assign(c.answers.begin(), c.answers.end());
        key(Qt::Key_F9);
        ASSERT_EQ(boxes.texts.size(), c.answers.size());
        if (!c.answers.empty()) {
            EXPECT_TRUE(boxes.texts.front().startsWith(
                QStringLiteral("IBAN-ul din \"Contul\" nu trece proba cifrelor de control")))
                << boxes.texts.front().toStdString();
        }
        const QString where = QStringLiteral(" AND Cod_Bene=") + QLatin1String(c.code);
        if (c.saved) {
            EXPECT_EQ(window->mode(), CodeTableForm::Shown) << hostBoxes();
            EXPECT_EQ(rows(QStringLiteral("pBenDat"), where + QStringLiteral(" AND Cont='") + QLatin1String(c.saved) +
                                                        QLatin1Char('\'')),
                      1);
        } else {
            EXPECT_EQ(window->mode(), CodeTableForm::Adding) << "the edit stays open";
            EXPECT_EQ(rows(QStringLiteral("pBenDat"), where), 0);
        }
        delete window.data();
    }
}

TEST_F(CodeTableWindowTest, ModifyThenCancelShowsTheSavedName) {
    open<codes::frmC_NActi>();
    lookUp(QStringLiteral("1"));
    key(Qt::Key_F6);
    ASSERT_EQ(window->mode(), CodeTableForm::Modifying);
    window->nameBox()->setText(QStringLiteral("Montaj"));
    key(Qt::Key_F9);
    EXPECT_EQ(rows(QStringLiteral("pActivitati"), QStringLiteral(" AND Cod_Acti=1 AND Den_Acti='Montaj'")),
              1);
    key(Qt::Key_F6);
    window->nameBox()->setText(QStringLiteral("Altceva"));
    key(Qt::Key_Escape);
    EXPECT_EQ(window->mode(), CodeTableForm::Shown);
    EXPECT_EQ(window->nameBox()->Text(), QStringLiteral("Montaj"));
}

// Two clerks on one code. The window shows work place 1 "Atelier" and function 10
// "INGINER" (no COR code); another clerk's program then renames the work place to
// "Sectia Noua" and gives the function the COR code 214401. This clerk renames both
// and saves. A save put "Atelier"'s other values and the empty COR code back without a
// word (the COR code lost). Now he is asked: Da writes his name only, the other's COR
// code stays, and the window shows the stored row; Nu writes nothing and keeps his
// edit open. A code the other clerk deleted meanwhile is told, nothing written.
TEST_F(CodeTableWindowTest, ASaveAfterAnotherClerksChangeWritesOnlyWhatThisClerkChanged) {
    const auto otherClerk = [](const QString& sql) {
        auto other = stravon::DBConnection::create();
        other->OpenLike(*DBConn);
        other->Execute(sql);
        other->CloseConnection();
    };
    struct Case {
        const char* answer;
        int button;
        const char* workPlace;  // Den_LocM afterwards
        const char* function;   // Den_Func afterwards
    };
    for (const Case& c : {Case{"Da", corvalt::host::IDYES, "Montaj", "PROIECTANT"},
                          Case{"Nu", corvalt::host::IDNO, "Sectia Noua", "INGINER"}}) {
        SCOPED_TRACE(c.answer);
        exec(QStringLiteral("UPDATE pLocMunca SET Den_LocM='Atelier' WHERE Cod_LocM=1"));
        exec(QStringLiteral("UPDATE pFunctii SET Den_Func='INGINER', CORCod=NULL WHERE Cod_Func=10"));

        open<codes::frmC_NLocM>();
        lookUp(QStringLiteral("1"));
        key(Qt::Key_F6);
        otherClerk(QStringLiteral("UPDATE pLocMunca SET Den_LocM='Sectia Noua' WHERE Cod_LocM=1"));
        window->nameBox()->setText(QStringLiteral("Montaj"));
        host.boxes.clear();
        answers = {c.button};
        key(Qt::Key_F9);
        ASSERT_EQ(host.boxes.size(), size_t(1)) << hostBoxes();
        EXPECT_EQ(host.boxes[0].text,
                  QStringLiteral("Datele codului 1 din Locuri de munca au fost modificate de la afisare (de alt "
                                 "utilizator).\r\rSalvati numai ce ati modificat? Celelalte valori raman cum sunt acum."));
        EXPECT_EQ(host.boxes[0].flags, 4 + 256 + 32);
        EXPECT_EQ(scalar(QStringLiteral("SELECT Den_LocM FROM pLocMunca") + monthWhere() +
                         QStringLiteral(" AND Cod_LocM=1"))
                      .toText(),
                  QLatin1String(c.workPlace));
        EXPECT_EQ(window->mode(), c.button == corvalt::host::IDYES ? CodeTableForm::Shown : CodeTableForm::Modifying);
        delete window;

        open<codes::frmC_NFunc>();
        lookUp(QStringLiteral("10"));
        key(Qt::Key_F6);
        otherClerk(QStringLiteral("UPDATE pFunctii SET CORCod='214401' WHERE Cod_Func=10"));
        window->nameBox()->setText(QStringLiteral("PROIECTANT"));
        host.boxes.clear();
        answers = {c.button};
        key(Qt::Key_F9);
        ASSERT_EQ(host.boxes.size(), size_t(1)) << hostBoxes();
        EXPECT_EQ(host.boxes[0].text,
                  QStringLiteral("Datele codului 10 din Functii au fost modificate de la afisare (de alt "
                                 "utilizator).\r\rSalvati numai ce ati modificat? Celelalte valori raman cum sunt acum."));
        EXPECT_EQ(rows(QStringLiteral("pFunctii"), QStringLiteral(" AND Cod_Func=10 AND Den_Func='%1' AND CORCod='214401'")
                                                         .arg(QLatin1String(c.function))),
                  1);
        if (c.button == corvalt::host::IDYES) {
            auto* func = static_cast<codes::frmC_NFunc*>(window.data());
            EXPECT_EQ(func->corCodeBox()->Text(), QStringLiteral("214401")) << "shown as stored";
        }
        delete window;
    }

    open<codes::frmC_NLocM>();
    lookUp(QStringLiteral("2"));
    key(Qt::Key_F6);
    otherClerk(QStringLiteral("DELETE FROM pLocMunca WHERE Cod_LocM=2"));
    window->nameBox()->setText(QStringLiteral("Contabilitate"));
    codes::testing::ProgramBoxes programBoxes;
    key(Qt::Key_F9);
    EXPECT_EQ(programBoxes.texts.join(QStringLiteral(" // ")).toStdString(),
              QStringList{QStringLiteral("Eroare la modificarea locului de munca cod : 2\n> Contabilitate...|3021 - Codul 2 "
                                         "(Locuri de munca) lipseste din pLocMunca, nu s-a salvat nimic")}
                  .join(QStringLiteral(" // "))
                  .toStdString())
        << hostBoxes();
    EXPECT_EQ(rows(QStringLiteral("pLocMunca"), QStringLiteral(" AND Cod_LocM=2")), 0);
    EXPECT_EQ(window->mode(), CodeTableForm::Modifying);
}

// A code referred to by an employee row is never deleted; the member's message says why.
TEST_F(CodeTableWindowTest, DeletingACodeInUseIsRefused) {
    open<codes::frmC_NLocM>();
    lookUp(QStringLiteral("1"));
    key(Qt::Key_F5);
    ASSERT_EQ(host.boxes.size(), 1u) << hostBoxes();
    EXPECT_EQ(host.boxes[0].text, QStringLiteral("Locul de munca Cod : 1 nu poate fi sters intrucat are "
                                                 "legaturi ...\r\nPentru a-l putea sterge nu trebuie sa fie "
                                                 "angajati la acest loc de munca."));
    EXPECT_EQ(host.boxes[0].flags, 64);
    EXPECT_EQ(rows(QStringLiteral("pLocMunca"), QStringLiteral(" AND Cod_LocM=1")), 1);
    delete window;

    // The activities are tested on the employees' extension rows of the month.
    exec(QStringLiteral("UPDATE pExtensii SET Cod_Acti=1") + monthWhere() + QStringLiteral(" AND Marca=2"));
    host.boxes.clear();
    open<codes::frmC_NActi>();
    lookUp(QStringLiteral("1"));
    key(Qt::Key_F5);
    ASSERT_EQ(host.boxes.size(), 1u) << hostBoxes();
    EXPECT_TRUE(host.boxes[0].text.startsWith(
        QStringLiteral("Activitatea Cod : 1 nu poate fi stearsa intrucat are legaturi ...\r\r")));
    EXPECT_EQ(rows(QStringLiteral("pActivitati"), QStringLiteral(" AND Cod_Acti=1")), 1);
}

// In an archived month the in-use test reads the persons as that month kept them.
TEST_F(CodeTableWindowTest, ArchivedMonthTestsTheArchivedPersonalRecords) {
    exec(QStringLiteral("INSERT INTO pArhSpecializari (Cod_Unit, Anul, Luna, Cod_Spec, Den_Spec) VALUES (%1, %2, %3, "
                        "5, 'Sudor')")
             .arg(fixture::kUnit)
             .arg(fixture::kArchivedYear)
             .arg(fixture::kArchivedMonth));
    exec(QStringLiteral("UPDATE pArhPerson SET Cod_Spec=5 WHERE Marca=%1").arg(fixture::kMarcaIonescu));
    enterArchive();
    codes::testing::ProgramBoxes boxes;
    open<codes::frmC_NSpec>();
    lookUp(QStringLiteral("5"));
    key(Qt::Key_F5);
    ASSERT_GE(boxes.texts.size(), 1);
    EXPECT_TRUE(boxes.texts[0].startsWith(QStringLiteral("Specialitatea Cod : 5 nu poate fi stearsa")))
        << boxes.texts.join(QStringLiteral(" // ")).toStdString();
    leaveArchive();
}

TEST_F(CodeTableWindowTest, SpecialityUsedByAnyPersonalRecordOfTheUnitIsRefused) {
    // The departed employee has no row in the month; the personal record still names the speciality.
    exec(QStringLiteral(
             "INSERT INTO pSpecializari (Cod_Unit, Anul, Luna, Cod_Spec, Den_Spec) VALUES (%1, %2, %3, 5, "
             "'Sudor')")
             .arg(fixture::kUnit)
             .arg(GCf_A_s)
             .arg(GCf_L_s));
    exec(QStringLiteral("UPDATE pPerson SET Cod_Spec=5 WHERE Marca=%1").arg(fixture::kMarcaLeft));
    codes::testing::ProgramBoxes boxes;
    open<codes::frmC_NSpec>();
    lookUp(QStringLiteral("5"));
    key(Qt::Key_F5);
    ASSERT_EQ(boxes.texts.size(), 1);
    EXPECT_EQ(
        boxes.texts[0],
        QStringLiteral("Specialitatea Cod : 5 nu poate fi stearsa intrucat are legaturi ...|Pentru a o putea "
                       "sterge nu trebuie sa fie persoane la aceasta specialitate."));
    EXPECT_EQ(rows(QStringLiteral("pSpecializari"), QStringLiteral(" AND Cod_Spec=5")), 1);

    // Once no record names it, it goes after two Yes answers.
    exec(QStringLiteral("UPDATE pPerson SET Cod_Spec=0"));
    boxes.yes = {true, true, false};
    key(Qt::Key_F5);
    ASSERT_EQ(boxes.texts.size(), 4) << boxes.texts.join(QStringLiteral(" // ")).toStdString();
    EXPECT_EQ(boxes.texts[1], QStringLiteral("Stergeti specialitatea : 5 ?|Denumire : Sudor"));
    EXPECT_EQ(boxes.texts[2], QStringLiteral("Sigur stergeti specialitatea : 5 ?|Denumire : Sudor"));
    EXPECT_EQ(boxes.texts[3], QStringLiteral("Specialitatea a fost stearsa ..."));
    EXPECT_EQ(rows(QStringLiteral("pSpecializari"), QStringLiteral(" AND Cod_Spec=5")), 0);
}

TEST_F(CodeTableWindowTest, DeletingAnUnusedCodeAsksTwice) {
    struct Case {
        std::deque<int> answers;
        bool deleted;
        const char* last;  // the message after the questions
    };
    const Case cases[] = {
        {{corvalt::host::IDNO}, false, "Ati renuntat la stergerea activitatii ..."},
        {{corvalt::host::IDYES, corvalt::host::IDNO}, false, "Ati renuntat la stergerea activitatii ..."},
        {{corvalt::host::IDYES, corvalt::host::IDYES}, true, "Activitatea a fost stearsa ..."},
    };
    for (const Case& c : cases) {
        host.boxes.clear();
        answers = c.answers;
        open<codes::frmC_NActi>();
        lookUp(QStringLiteral("1"));
        key(Qt::Key_F5);
        const size_t asked = c.answers.size();
        ASSERT_EQ(host.boxes.size(), asked + 1) << hostBoxes();
        EXPECT_EQ(host.boxes[0].text, QStringLiteral("Stergeti activitatea : 1 ?\r\rDenumire : Productie"));
        EXPECT_EQ(host.boxes[0].flags, 292);
        if (asked > 1) {
            EXPECT_EQ(host.boxes[1].text,
                      QStringLiteral("Sigur stergeti activitatea : 1 ?\r\rDenumire : Productie"));
        }
        EXPECT_EQ(host.boxes[asked].text, QLatin1String(c.last));
        EXPECT_EQ(rows(QStringLiteral("pActivitati"), QStringLiteral(" AND Cod_Acti=1")), c.deleted ? 0 : 1);
        EXPECT_EQ(window->mode(), c.deleted ? CodeTableForm::Empty : CodeTableForm::Shown);
        EXPECT_EQ(window->codeBox()->Text().isEmpty(), c.deleted);
        delete window;
    }
    // Only the working month's row went: the archive keeps the code.
    EXPECT_EQ(count(QStringLiteral("pArhActivitati WHERE Cod_Acti=1")), 1);
}

TEST_F(CodeTableWindowTest, WithoutTheWriteRightNothingCanBeChanged) {
    open<codes::frmC_NActi>(false);
    EXPECT_FALSE(has("actAdd"));
    EXPECT_TRUE(has("actRez"));
    lookUp(QStringLiteral("1"));
    ASSERT_EQ(window->mode(), CodeTableForm::Shown);
    EXPECT_FALSE(has("actDel"));
    EXPECT_FALSE(has("actMod"));
    key(Qt::Key_F8);
    key(Qt::Key_F6);
    EXPECT_EQ(window->mode(), CodeTableForm::Shown);
    // The write actions are refused when run, whatever runs them.
    wfActions foreign;
    for (const char* name : {"actAdd", "actMod", "actDel"}) {
        auto a = foreign.Append(QLatin1String(name), 0, QString(), false, true, true);
        window->Actions()->RaiseOnExecute(a.get());
        QApplication::processEvents();
        EXPECT_EQ(window->mode(), CodeTableForm::Shown) << name;
    }
    EXPECT_TRUE(host.boxes.empty()) << hostBoxes();
    EXPECT_EQ(rows(QStringLiteral("pActivitati"), QStringLiteral(" AND Cod_Acti=1")), 1);
}

TEST_F(CodeTableWindowTest, ArchivedMonthReadsAndWritesTheArchiveTable) {
    enterArchive();
    exec(QStringLiteral(
             "INSERT INTO pArhLocMunca (Cod_Unit, Anul, Luna, Cod_LocM, Den_LocM) VALUES (%1, %2, %3, 7, "
             "'Vechi')")
             .arg(fixture::kUnit)
             .arg(GCf_A_s)
             .arg(GCf_L_s));
    open<codes::frmC_NLocM>();
    EXPECT_TRUE(
        window->findChild<QLabel*>(QStringLiteral("lb_LunAn"))->text().endsWith(QStringLiteral("(A) ")));
    lookUp(QStringLiteral("7"));
    EXPECT_EQ(window->nameBox()->Text(), QStringLiteral("Vechi")) << hostBoxes();
    key(Qt::Key_F8);
    EXPECT_EQ(window->codeBox()->Text(), QStringLiteral("8")) << "the archived month's largest code plus 1";
    type(window->nameBox(), QStringLiteral("Nou"));
    key(Qt::Key_F9);
    EXPECT_EQ(count(QStringLiteral("pArhLocMunca") + monthWhere() + QStringLiteral(" AND Cod_LocM=8")), 1);
    EXPECT_EQ(count(QStringLiteral("pLocMunca WHERE Cod_LocM=8")), 0);
}

TEST_F(CodeTableWindowTest, FunctionsKeepTheCorCodeAndItsName) {
    exec(QStringLiteral(
        "INSERT INTO pITMCOR (CorID, ParentCorID, CorCod, CorDenumire) VALUES (9001, 0, '214401', "
        "'inginer mecanic')"));
    open<codes::frmC_NFunc>();
    auto* func = static_cast<codes::frmC_NFunc*>(window.data());
    key(Qt::Key_F8);
    EXPECT_EQ(window->codeBox()->Text(), QStringLiteral("11"));
    type(window->nameBox(), QStringLiteral("mecanic"));
    EXPECT_EQ(window->nameBox()->Text(), QStringLiteral("MECANIC"));
    type(func->corCodeBox(), QStringLiteral("214401"));
    key(Qt::Key_Tab);
    EXPECT_EQ(func->corNameBox()->Text().toLower(), QStringLiteral("inginer mecanic"));
    key(Qt::Key_F9);
    EXPECT_EQ(rows(QStringLiteral("pFunctii"), QStringLiteral(" AND Cod_Func=11 AND CORCod='214401'")), 1)
        << hostBoxes();
    // An emptied COR code is stored as NULL.
    key(Qt::Key_F6);
    type(func->corCodeBox(), QString());
    QTest::keyClick(editorOf(func->corCodeBox()), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editorOf(func->corCodeBox()), Qt::Key_Backspace);
    key(Qt::Key_Tab);
    EXPECT_TRUE(func->corCodeBox()->Text().isEmpty());
    key(Qt::Key_F9);
    EXPECT_EQ(rows(QStringLiteral("pFunctii"), QStringLiteral(" AND Cod_Func=11 AND CORCod IS NULL")), 1);
    EXPECT_TRUE(func->corNameBox()->Text().isEmpty());
}

// The COR picker fills the COR code and the occupation's own name (as the
// classification holds it, here without diacritics) and leaves the function's name
// as the clerk typed it, diacritics included, when adding and when modifying; the
// picker left with Esc changes nothing.
TEST_F(CodeTableWindowTest, ChoosingACorCodeKeepsTheFunctionNameTyped) {
    exec(QStringLiteral(
        "INSERT INTO pITMCOR (CorID, ParentCorID, CorCod, CorDenumire) VALUES (9001, 0, '4', 'FUNCTIONARI'), "
        "(9002, 9001, '411001', 'FUNCTIONAR ADMINISTRATIV')"));
    open<codes::frmC_NFunc>();
    auto* func = static_cast<codes::frmC_NFunc*>(window.data());
    // Typed key by key, as a keyboard with Romanian letters sends them.
    const auto typeName = [this](const QString& text) {
        QLineEdit* e = editorOf(window->nameBox());
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(e, &press);
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(e, &release);
        }
        QApplication::processEvents();
    };
    // A click on the COR code box's button (the name box keeps the focus) or Alt+Down
    // in the box opens the picker; `node` is clicked there, or Esc leaves it.
    const auto pick = [func](const char* node, bool click) {
        auto* button = func->corCodeBox()->findChild<QLabel*>(QStringLiteral("imgBut"));
        ASSERT_TRUE(button && button->isVisible());
        QLineEdit* editor = editorOf(func->corCodeBox());
        if (!click) editor->setFocus();
        const bool shown = corvalt::widgets::testing::driveModal(
            [&] {
                if (click)
                    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
                else
                    QTest::keyClick(editor, Qt::Key_Down, Qt::AltModifier);
            },
            [node](QWidget* m) {
                auto* t = qobject_cast<shell::frmNCOR*>(m);
                ASSERT_TRUE(t);
                if (!node) {
                    QTest::keyClick(t->trvCOR, Qt::Key_Escape);
                    return;
                }
                QTreeWidgetItem* item = t->Node(QLatin1String(node));
                ASSERT_TRUE(item);
                for (QTreeWidgetItem* up = item->parent(); up; up = up->parent()) up->setExpanded(true);
                t->trvCOR->scrollToItem(item);
                QTest::mouseClick(t->trvCOR->viewport(), Qt::LeftButton, Qt::NoModifier,
                                  t->trvCOR->visualItemRect(item).center());
            });
        EXPECT_TRUE(shown) << "the picker came up";
        QApplication::processEvents();
    };
    const QString typed = QStringLiteral("FUNCȚIONAR ADMINISTRATIV ÎN ȘANTIER");
    struct Case {
        const char* what;
        Qt::Key start;  // F8 adds, F6 modifies the function shown
    };
    for (const Case& c : {Case{"adding", Qt::Key_F8}, Case{"modifying", Qt::Key_F6}}) {
        SCOPED_TRACE(c.what);
        key(c.start);
        typeName(QStringLiteral("Funcționar administrativ în șantier"));
        ASSERT_EQ(window->nameBox()->Text(), typed);
        pick(nullptr, false);
        EXPECT_EQ(window->nameBox()->Text(), typed);
        pick("R9002", true);
        EXPECT_EQ(window->nameBox()->Text(), typed) << "the function's name stays as typed";
        EXPECT_EQ(func->corCodeBox()->Text(), QStringLiteral("411001"));
        EXPECT_EQ(func->corNameBox()->Text(), QStringLiteral("FUNCTIONAR ADMINISTRATIV"));
        key(Qt::Key_F9);
        EXPECT_EQ(scalar(QStringLiteral("SELECT Den_Func FROM pFunctii") + monthWhere() +
                         QStringLiteral(" AND Cod_Func=11 AND CORCod='411001'"))
                      .toText(),
                  typed)
            << hostBoxes();
        EXPECT_EQ(window->nameBox()->Text(), typed) << "shown again as stored";
        exec(QStringLiteral("UPDATE pFunctii SET Den_Func='X', CORCod=NULL") + monthWhere() +
             QStringLiteral(" AND Cod_Func=11"));
        lookUp(QStringLiteral("11"));
    }
}

// In the COR picker the clerk goes to an occupation with the arrows and takes it with
// Enter or with F9 ("Select"): either key only picks, the code and its name reaching
// the function's boxes, and the function is saved only by the clerk's own F9 after.
TEST_F(CodeTableWindowTest, TheCorPickersKeysPickTheCurrentOccupationAndSaveNothing) {
    exec(QStringLiteral(
        "INSERT INTO pITMCOR (CorID, ParentCorID, CorCod, CorDenumire) VALUES (9001, 0, '4', 'FUNCTIONARI'), "
        "(9002, 9001, '411001', 'FUNCTIONAR ADMINISTRATIV'), (9003, 9001, '411002', 'REFERENT')"));
    open<codes::frmC_NFunc>();
    auto* func = static_cast<codes::frmC_NFunc*>(window.data());
    for (const Qt::Key taking : {Qt::Key_Return, Qt::Key_F9}) {
        SCOPED_TRACE(taking == Qt::Key_F9 ? "F9" : "Enter");
        const int before = rows(QStringLiteral("pFunctii"));
        key(Qt::Key_F8);
        const QString code = window->codeBox()->Text();
        QLineEdit* name = editorOf(window->nameBox());
        name->setFocus();
        QTest::keyClicks(name, QStringLiteral("REFERENT DE SANTIER"));
        QLineEdit* editor = editorOf(func->corCodeBox());
        editor->setFocus();
        QApplication::processEvents();
        const bool shown = corvalt::widgets::testing::driveModal(
            [&] { QTest::keyClick(editor, Qt::Key_Down, Qt::AltModifier); },
            [taking](QWidget* m) {
                auto* t = qobject_cast<shell::frmNCOR*>(m);
                ASSERT_TRUE(t);
                QTreeWidgetItem* item = t->Node(QStringLiteral("R9003"));
                ASSERT_TRUE(item);
                item->parent()->setExpanded(true);
                t->trvCOR->setFocus();
                t->trvCOR->setCurrentItem(item->parent());
                QTest::keyClick(t->trvCOR, Qt::Key_Down);  // the first occupation
                QTest::keyClick(t->trvCOR, Qt::Key_Down);  // the second, "REFERENT"
                ASSERT_EQ(t->trvCOR->currentItem(), item);
                QTest::keyClick(t->trvCOR, taking);
                QApplication::processEvents();
            });
        ASSERT_TRUE(shown);
        QApplication::processEvents();
        EXPECT_EQ(func->corCodeBox()->Text(), QStringLiteral("411002"));
        EXPECT_EQ(func->corNameBox()->Text(), QStringLiteral("REFERENT"));
        EXPECT_EQ(rows(QStringLiteral("pFunctii")), before) << "picking saved the function" << hostBoxes();
        key(Qt::Key_F9);
        EXPECT_EQ(rows(QStringLiteral("pFunctii"), QStringLiteral(" AND Cod_Func=") + code +
                                                      QStringLiteral(" AND CORCod='411002'")),
                  1)
            << hostBoxes();
    }
}

TEST_F(CodeTableWindowTest, DebtTypesOfferPrivatePensionsFromJanuary2008WithOtherDeductions) {
    struct Case {
        int year, month;
        double others;
        bool pension;
    };
    const Case cases[] = {{2024, 5, 1, true}, {2007, 12, 1, false}, {2024, 5, 0, false}, {2008, 1, 1, true}};
    for (const Case& c : cases) {
        GCf_A_s = int16_t(c.year);
        GCf_L_s = int16_t(c.month);
        GCf_CuAlteDed = corvalt::Value(c.others);
        const QString items = codes::frmC_NCodD::DeductionItems();
        EXPECT_EQ(items.contains(QStringLiteral("3-Pensie pr.")), c.pension) << c.year << "/" << c.month;
        EXPECT_TRUE(items.endsWith(QStringLiteral(";4-Sanatate pr.")));
    }
    GCf_A_s = fixture::kYear;
    GCf_L_s = fixture::kMonth;
    GCf_CuAlteDed = corvalt::Value(1.0);
    // The debt type saves the deductibility chosen in the combo.
    open<codes::frmC_NCodD>();
    auto* codd = static_cast<codes::frmC_NCodD*>(window.data());
    key(Qt::Key_F8);
    EXPECT_EQ(window->codeBox()->Text(), QStringLiteral("1")) << "a month without debt types";
    window->nameBox()->setText(QStringLiteral("Sindicat"));
    codd->deductionCombo()->setID(corvalt::Value(int32_t(1)));
    key(Qt::Key_F9);
    EXPECT_EQ(rows(QStringLiteral("pCodDat"), QStringLiteral(" AND Cod_Dato=1 AND Se_Ded=1")), 1)
        << hostBoxes();
}

// ---- the openers ----

class CodeOpenerTest : public codes::testing::CodesTest {
protected:
    // A host on the fixture's database, whose rights the test sets.
    void startHost() {
        ASSERT_TRUE(session.dir.isValid());
        session.writeSettings(DBConn->ConnectionString());
        session.startHost();
        zhost = session.host.get();
    }
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("frmC_NLocM")) own(w);
        CodesTest::TearDown();
        session.host.reset();
    }
    HostSession session;
    corvalt::host::ZorvexHost* zhost = nullptr;
};

TEST_F(CodeOpenerTest, OpenerTestsTheWindowsMaskAgainstTheHostsRights) {
    startHost();
    struct Case {
        int32_t hostRights;
        int32_t claimed;  // the access type the request carries
        bool opens;
    };
    // The mask is 6 whatever the request claims: a claim of 0 does not make it pass.
    const Case cases[] = {{0, 0, false}, {2, 0, false}, {4, 6, false}, {6, 0, true}, {14, 2, true}};
    for (const Case& c : cases) {
        zhost->data()->SetRights(zhost->user().account, QStringLiteral("idLocMunca"), c.hostRights);
        zhost->setStatusText(QString());
        wfForm* w =
            mod_Stru::RunCodeTable(QStringLiteral("LocM"), corvalt::Value(int32_t(5)),
                                   QStringLiteral("idLocMunca"), QStringLiteral("path"), c.claimed, 0);
        QApplication::processEvents();
        EXPECT_EQ(w != nullptr, c.opens) << "rights " << c.hostRights << " claimed " << c.claimed;
        if (!w) {
            EXPECT_EQ(zhost->statusText(), QStringLiteral("Nu aveti acces la acest meniu..."))
                << c.hostRights;
            continue;
        }
        own(w);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->aId(), QStringLiteral("idLocMunca"));
        EXPECT_EQ(w->aCod().toInt32(), 5);
        EXPECT_TRUE(host.logged(HostServices::LogDebug, QStringLiteral("RunAction [5] idLocMunca")));
        EXPECT_EQ(zhost->statusText(), QStringLiteral("Macheta locurilor de munca incarcata"));
        // The window's write right is the host's bit 4 on the action.
        EXPECT_EQ(w->Actions()->Contains(QStringLiteral("actAdd")), (c.hostRights & 4) != 0);
        delete w;
    }
}

TEST_F(CodeOpenerTest, TheWorkPlaceAccessIsOfferedByTheHostsRightsAndTheUnitsLimit) {
    startHost();
    struct Case {
        int32_t windowRights;  // on idLocMunca
        int32_t accessRights;  // on idAccesLM
        int16_t limit;         // GCf_AccLimLM
        bool writes;           // the window opens, with Adaug
        bool access;           // F3 AccesLM offered on a shown work place
    };
    // The window opens only with 6, which holds the write bit 4 as well.
    const Case cases[] = {
        {2, 14, 1, false, false}, {6, 0, 1, true, false},   {6, 14, 1, true, true},
        {14, 14, 1, true, true},  {14, 6, 1, true, false},  // the access right wants the full mask 14
        {14, 14, 0, true, false},                           // a unit that does not limit the work places
    };
    const int16_t savedLimit = GCf_AccLimLM;
    for (const Case& c : cases) {
        const std::string what = "rights " + std::to_string(c.windowRights) + "/" +
                                 std::to_string(c.accessRights) + " limit " + std::to_string(c.limit);
        zhost->data()->SetRights(zhost->user().account, QStringLiteral("idLocMunca"), c.windowRights);
        zhost->data()->SetRights(zhost->user().account, QStringLiteral("idAccesLM"), c.accessRights);
        // As the module's start reads them.
        GCf_AccLimLM = c.limit;
        AccesLM = GCf_AccLimLM != 0 ? modApp::HasAccessLM(QStringLiteral("idAccesLM"), 14) : true;
        wfForm* w = mod_Stru::RunCodeTable(QStringLiteral("LocM"), corvalt::Value(int32_t(5)),
                                           QStringLiteral("idLocMunca"), QString(), 6, 0);
        QApplication::processEvents();
        EXPECT_EQ(w != nullptr, c.writes) << what;
        if (!w) continue;
        own(w);
        auto* form = static_cast<CodeTableForm*>(w);
        EXPECT_EQ(w->Actions()->Contains(QStringLiteral("actAdd")), c.writes) << what;
        type(form->codeBox(), QStringLiteral("1"));
        press(Qt::Key_Return, w);
        const bool offered = w->Actions()->Contains(QStringLiteral("actAccesLM")) &&
                             w->Actions()->Item(QStringLiteral("actAccesLM"))->Visible();
        EXPECT_EQ(offered, c.access) << what;
        delete w;
    }
    GCf_AccLimLM = savedLimit;
    AccesLM = false;
}

TEST_F(CodeOpenerTest, OpenerRefusesWithoutTheRightWhateverTheRequestClaims) {
    // Without a host session the user holds no right at all.
    for (int32_t claimed : {0, 2, 6, 14}) {
        mod_Stru::RunLocMunca(corvalt::Value(int32_t(5)), QStringLiteral("idLocMunca"), QString(), claimed,
                              0);
        QApplication::processEvents();
        EXPECT_EQ(modApp::WindowInstance(QStringLiteral("frmC_NLocM")), nullptr) << "claimed " << claimed;
        for (QWidget* w : QApplication::topLevelWidgets())
            EXPECT_NE(w->objectName(), QStringLiteral("frmC_NLocM")) << "claimed " << claimed;
    }
}

}  // namespace

}  // namespace corvalt::codes
