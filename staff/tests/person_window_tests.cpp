// The personal-data window driven by keys, opened through the dispatcher: loading,
// the number proposal, vacant posts, the duplicate warnings, the checks of a save,
// hiring and modifying, the missing working days and cancelling.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "controls/bound/DBCheckBox.h"
#include "data/DBConnection.h"
#include "platform/widgets/testing/WindowWaits.h"
#include "shell/WindowControls.h"
#include "shell/wfActions.h"
#include "shell/wfMain.h"
#include "staff/tests/PersonTestSupport.h"

namespace corvalt::staff {

namespace staff_test {
namespace {

// Adds nothing to the base fixture: it only gives these tests a suite name of their own, while the
// helpers that open the window, type, press keys and read the tables come from the shared test
// support.
class PersonWindow : public PersonWindowTest {};

// Loads one employee whose row holds the awkward values: blanks around the mark, a sector of 0, no
// insurance code. It then tries the two numbers that load nobody, to see that the first employee's
// data is gone.
TEST_F(PersonWindow, LeadingZerosAreDroppedAndTheEmployeeLoads) {
    person(12, QStringLiteral("Dinu"), QStringLiteral("Ana"));
    // Each value has its check below: the mark ' B ' must show as "B", the sector 0 as empty, the
    // null CPA as the personal code, and the leaving date with slashes.
    exec(QStringLiteral("UPDATE pPerson SET Ind=' B ', Adr_Sec=0, Adr_CP=700100, CPA=NULL, "
                        "DataPlec='2024-06-30' WHERE Marca=12"));
    open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Date personale - SC Test SRL"));
    EXPECT_EQ(window->mode(), staff::frmC_DaPers::None);
    load(QStringLiteral("0012"));
    EXPECT_EQ(text(QStringLiteral("DBtx_Marca")), QStringLiteral("12"));
    EXPECT_EQ(window->mode(), staff::frmC_DaPers::Shown);
    EXPECT_EQ(text(QStringLiteral("DBtx_Nume(0)")), QStringLiteral("Dinu"));
    EXPECT_EQ(text(QStringLiteral("DBtx_Ind")), QStringLiteral("B"));
    // The insurance code falls back to the personal code; a sector of 0 shows empty.
    EXPECT_EQ(text(QStringLiteral("DBtx_CPA")), QStringLiteral("1960101123456"));
    EXPECT_EQ(text(QStringLiteral("DBtx_AdrSec")), QString());
    EXPECT_EQ(text(QStringLiteral("DBtx_Adresa(0)")), QStringLiteral("700100"));
    EXPECT_EQ(text(QStringLiteral("txDt_DaNast")), QStringLiteral("1996/01/01"));
    EXPECT_EQ(text(QStringLiteral("txDt_DataPlec")), QStringLiteral("2024/06/30"));
    // The background follows the mode: this grey while an employee is shown, and 252, 252, 245
    // while one is being added, as the next test checks.
    EXPECT_EQ(window->palette().color(QPalette::Window), QColor(235, 235, 235));
    for (const char* a : {"actModDaPer", "actDelDaPer", "actDelDaPerDef", "actPersIn", "actAddDaPer"})
        EXPECT_TRUE(visible(QLatin1String(a))) << a;

    // 0 and an unknown number load nothing.
    load(QStringLiteral("0"));
    // The number 0 empties its own box as well, so that no number stays beside an empty form.
    EXPECT_EQ(text(QStringLiteral("DBtx_Marca")), QString());
    load(QStringLiteral("77"));
    ASSERT_FALSE(host.boxes.empty());
    // The last box is read because the unknown number is the latest thing to have put one up. The
    // form must also drop employee 12, otherwise his name would stand under the number 77.
    EXPECT_EQ(host.boxes.back().text, QStringLiteral("Marca : 77 nu este in date personale ..."));
    EXPECT_EQ(window->mode(), staff::frmC_DaPers::None);
    EXPECT_EQ(text(QStringLiteral("DBtx_Nume(0)")), QString());
    EXPECT_FALSE(visible(QStringLiteral("actModDaPer")));
}

// The proposal is the highest number under the threshold for vacant posts plus one. With employees
// up to 41 and a post at 950, it is 41 + 1 = 42, and the post does not push it to 951.
TEST_F(PersonWindow, AddingProposesTheNextNumberUnderTheThreshold) {
    for (int m = 5; m <= 41; ++m) person(m, QStringLiteral("P%1").arg(m), QStringLiteral("X"));
    person(950, QStringLiteral("- POST -"), QStringLiteral("- VACANT -"));
    open();
    press(Qt::Key_F8);
    EXPECT_EQ(window->mode(), staff::frmC_DaPers::Adding);
    EXPECT_EQ(text(QStringLiteral("DBtx_Marca")), QStringLiteral("42"));
    EXPECT_EQ(window->palette().color(QPalette::Window), QColor(252, 252, 245));
    // Only the post 950 is left, which does not count, so numbering starts again at 1.
    exec(QStringLiteral("DELETE FROM pPerson WHERE Marca <= 900"));
    EXPECT_EQ(window->NextMarca(), 1);
    // With the threshold raised to 100000, the number 99999 counts as the highest. The next would
    // be 100000, which is not proposed, and 0 is returned in its place.
    person(99999, QStringLiteral("Ultimul"), QStringLiteral("X"));
    GCf_Vacant = corvalt::Value(int32_t(100000));
    EXPECT_EQ(window->NextMarca(), 0) << "no proposal at 100000";
    GCf_IncMarcaAut = 0;
    press(Qt::Key_F10);
    answers = {IDYES};
    press(Qt::Key_F10);
}

// Entering a number of the vacant range turns the addition into a post: the window fills in fixed
// names, code and birth date itself, and the clerk can only save or cancel.
TEST_F(PersonWindow, AVacantNumberFillsThePostAndLocksTheBoxes) {
    open();
    press(Qt::Key_F8);
    type(QStringLiteral("DBtx_Marca"), QStringLiteral("950"));
    press(Qt::Key_Return);
    EXPECT_EQ(text(QStringLiteral("DBtx_Nume(0)")), QStringLiteral("- POST -"));
    EXPECT_EQ(text(QStringLiteral("DBtx_Nume(1)")), QStringLiteral("- VACANT -"));
    // The post's code is its number padded with zeros to the 13 digits of a personal code: ten
    // zeros, then 950.
    EXPECT_EQ(text(QStringLiteral("DBtx_CNP")), QStringLiteral("0000000000950"));
    EXPECT_EQ(text(QStringLiteral("txDt_DaNast")), QStringLiteral("1900/01/01"));
    for (const char* c : {"DBtx_Marca", "DBtx_Nume(0)", "DBtx_CNP", "DBtx_AdrStr", "TxDt_DataUnit", "DBck_Plecat"})
        EXPECT_FALSE(control(QLatin1String(c))->isEnabled()) << c;
    // The filled values are saved as they stand. The window then shows the post, but without the
    // actions for modifying it or opening its dependants.
    press(Qt::Key_F9);
    EXPECT_EQ(column(950, QStringLiteral("Nume")).toText(), QStringLiteral("- POST -")) << shownBoxes();
    EXPECT_EQ(window->mode(), staff::frmC_DaPers::Shown);
    EXPECT_FALSE(visible(QStringLiteral("actModDaPer"))) << "a vacant post is not modified";
    EXPECT_FALSE(visible(QStringLiteral("actPersIn")));
}

// Two employees already have the same name and code, so each warning must list both of them. These
// are warnings only, one for the name and one for the code, in that order.
TEST_F(PersonWindow, DuplicateCodeAndNameAreListed) {
    person(7, QStringLiteral("Pop"), QStringLiteral("Ion"), QStringLiteral("1960101123456"));
    person(8, QStringLiteral("Pop"), QStringLiteral("Ion"), QStringLiteral("1960101123456"));
    open();
    press(Qt::Key_F8);
    // The blanks typed around the name must not hide the match with the stored "Pop".
    type(QStringLiteral("DBtx_Nume(0)"), QStringLiteral(" Pop "));
    type(QStringLiteral("DBtx_Nume(1)"), QStringLiteral("Ion"));
    type(QStringLiteral("DBtx_CNP"), QStringLiteral("1960101123456"));
    // Tab leaves the code box, so the check made on leaving it has run before the boxes are
    // counted.
    press(Qt::Key_Tab);
    ASSERT_EQ(host.boxes.size(), 2u) << shownBoxes();
    EXPECT_EQ(host.boxes[0].text, QStringLiteral("ATENTIE !!! Acest nume mai este la marcile :\r\r7 : Pop Ion \r8 : Pop Ion "));
    EXPECT_EQ(host.boxes[1].text,
              QStringLiteral("ATENTIE !!! Acest CNP mai este la marcile :\r\r7 : Pop Ion \r8 : Pop Ion "));
    EXPECT_EQ(host.boxes[1].flags, 64);
}


// One way to spoil a valid form. The pairs are applied in order, and a name starting with DBck_ is
// a check box, for which "1" means ticked and anything else unticked.
struct Refusal {
    const char* what;
    std::vector<std::pair<const char*, const char*>> values;
    QString box;  // the refusing box's whole text
    int flags;
};

// Every case starts from a valid form and changes only the listed boxes, so the refusal can come
// only from them. A refusal must leave the window adding and write no row. The code, name and
// birth date refusals carry flags 16, the other date refusals 48.
TEST_F(PersonWindow, EachCheckRefusesWithItsBox) {
    const QString fix = QStringLiteral("\r\rVa rugam sa corectati.");
    // The last digit of a code is a weighted sum modulo 11: for 196010112345 the sum is 226, which
    // leaves 6, so a final 0 is refused. 5010229123451 has a right digit (166 leaves 1) but means
    // 29 February 2001, which does not exist, so it reaches the date check. 1899-12-31 and
    // 1850-01-01 are real days and still invalid, so a lower limit holds too. Equal dates are
    // refused for issue and expiry, and for hire and fixed term.
    const Refusal cases[] = {
        {"control digit", {{"DBtx_CNP", "1960101123450"}}, QStringLiteral("CNP incorect ...\r\r marca:50"), 16},
        {"no first name", {{"DBtx_Nume(1)", "  "}},
         QStringLiteral("Nu se permite introducerea fara nume si prenume ...\r\r marca:50"), 16},
        {"no last name", {{"DBtx_Nume(0)", ""}},
         QStringLiteral("Nu se permite introducerea fara nume si prenume ...\r\r marca:50"), 16},
        {"birth date from code", {{"DBtx_CNP", "5010229123451"}},
         QStringLiteral("CNP incorect - data nasterii invalida ...\r\r marca:50"), 16},
        {"issue date", {{"txDt_AiDatElib", "1899-12-31"}},
         QStringLiteral("Data eliberarii actului de identitate invalida ...") + fix, 48},
        {"expiry date", {{"txDt_AIDatExp", "2020-02-30"}},
         QStringLiteral("Data expirarii actului de identitate invalida ...") + fix, 48},
        {"issue not before expiry", {{"txDt_AiDatElib", "2020-01-10"}, {"txDt_AIDatExp", "2020-01-10"}},
         QStringLiteral("Data eliberarii actului de identitate trebuie sa fie mai mica decat data expirarii ...") + fix,
         48},
        {"first employment", {{"txDt_PrimAnga", "2010-13-01"}}, QStringLiteral("Data primei angajari invalida ...") + fix,
         48},
        {"hire", {{"TxDt_DataUnit", "1850-01-01"}}, QStringLiteral("Data angajarii in unitate invalida ...") + fix, 48},
        {"first employment after hire", {{"txDt_PrimAnga", "2010-05-01"}, {"TxDt_DataUnit", "2009-01-01"}},
         QStringLiteral("Data primei angajari nu poate fi mai mare ca data angajarii in unitate ...") + fix, 48},
        {"fixed term on the hire day", {{"TxDt_DataUnit", "2010-05-01"}, {"TxDt_DataDurDet", "2010-05-01"}},
         QStringLiteral("Data pana la care e pe perioada determinata trebuie sa fie > ca 01.05.2010 ...") + fix, 48},
        {"fixed term invalid", {{"TxDt_DataDurDet", "2010-02-31"}},
         QStringLiteral("Data pana la care e pe perioada determinata invalida ...") + fix, 48},
        {"resignation before hire",
         {{"txDt_PrimAnga", "2009-01-01"}, {"TxDt_DataUnit", "2010-05-01"}, {"TxDt_DataDemisie", "2010-04-30"}},
         QStringLiteral("Data demisiei trebuie sa fie >= ca 01.05.2010 ...") + fix, 48},
        {"resignation invalid", {{"TxDt_DataDemisie", "2010-04-31"}}, QStringLiteral("Data demisiei invalida ...") + fix,
         48},
        {"leaving before resignation", {{"TxDt_DataDemisie", "2011-03-01"}, {"txDt_DataPlec", "2011-02-28"}},
         QStringLiteral("Data plecarii nu poate fi < decat 01.03.2011 ...") + fix, 48},
        {"leaving invalid", {{"txDt_DataPlec", "2011-02-29"}}, QStringLiteral("Data plecarii invalida ...") + fix, 48},
        {"birth date typed by hand", {{"DBck_AcceptDaNast", "0"}, {"txDt_DaNast", "1990-02-30"}},
         QStringLiteral("Data nasterii introdusa este invalida la marca:50\r\r13 - Data este incorecta ..."), 16},
    };
    // One window serves all the cases, so each must end with its addition cancelled for the next
    // F8 to begin on an empty form.
    open();
    for (const Refusal& c : cases) {
        press(Qt::Key_F8);
        fillValid(QStringLiteral("50"));
        // The order counts for the birth date typed by hand: its box is unticked first, so that
        // the date is taken as typed and not from the code.
        for (const auto& [name, value] : c.values) {
            if (QLatin1String(name).startsWith(QLatin1String("DBck_")))
                tick(QLatin1String(name), QLatin1String(value) == QLatin1String("1"));
            else
                set(QLatin1String(name), QLatin1String(value));
        }
        // Filling the boxes may have put up warnings of its own; only what the check shows is
        // wanted.
        host.clear();
        // The save is called directly with the number, without the key. The refusal is the last
        // box it shows, hence back() below.
        window->ValDaPer(50);
        ASSERT_FALSE(host.boxes.empty()) << c.what;
        EXPECT_EQ(host.boxes.back().text, c.box) << c.what;
        EXPECT_EQ(host.boxes.back().flags, c.flags) << c.what;
        EXPECT_EQ(window->mode(), staff::frmC_DaPers::Adding) << c.what;
        EXPECT_EQ(count(QStringLiteral("pPerson WHERE Marca=50")), 0) << c.what;
        // Dropping the addition asks first, and Yes lets the next case start.
        answers = {IDYES};
        press(Qt::Key_F10);
    }
}

// A hire date whose year the clerk deleted and did not type again is an invalid date,
// refused with the date's own message rather than as a failure of the check.
TEST_F(PersonWindow, AHireDatePartlyTypedIsRefusedAsInvalid) {
    open();
    press(Qt::Key_F8);
    fillValid(QStringLiteral("52"));
    set(QStringLiteral("TxDt_DataUnit"), QStringLiteral("2025-03-01"));
    // The date control has separate boxes for its parts, and box 2 holds the year. Day and month
    // stay filled, which is what makes the date partly typed rather than empty.
    auto* year = qobject_cast<zenthor::TextDate*>(control(QStringLiteral("TxDt_DataUnit")))->box(2);
    year->setFocus(Qt::TabFocusReason);
    // End puts the cursor behind the last digit, so that four Backspaces remove the four digits of
    // 2025.
    QTest::keyClick(year, Qt::Key_End);
    for (int i = 0; i < 4; ++i) QTest::keyClick(year, Qt::Key_Backspace);
    // Without an empty year the check below would test a different case, so the test stops here
    // and prints what is left.
    ASSERT_TRUE(year->text().isEmpty()) << year->text().toStdString() << "|" << year->selectedText().toStdString();
    host.clear();
    window->ValDaPer(52);
    ASSERT_FALSE(host.boxes.empty());
    EXPECT_EQ(host.boxes.back().text, QStringLiteral("Data angajarii in unitate invalida ...\r\rVa rugam sa corectati."));
    EXPECT_EQ(host.boxes.back().flags, 48);
    EXPECT_EQ(count(QStringLiteral("pPerson WHERE Marca=52")), 0);
}

// The counterpart of the refusals: dates in the right order are saved without a box. Resignation
// and leaving fall on the same day, 2011-03-01, which is allowed.
TEST_F(PersonWindow, DatesInOrderPassAndTheBirthDateComesFromTheCode) {
    open();
    press(Qt::Key_F8);
    fillValid(QStringLiteral("51"));
    set(QStringLiteral("txDt_DaNast"), QStringLiteral("1970-07-07"));
    choose(QStringLiteral("DBcb_Sex"), 0);
    set(QStringLiteral("txDt_PrimAnga"), QStringLiteral("2009-01-01"));
    set(QStringLiteral("TxDt_DataUnit"), QStringLiteral("2010-05-01"));
    set(QStringLiteral("TxDt_DataDemisie"), QStringLiteral("2011-03-01"));
    set(QStringLiteral("txDt_DataPlec"), QStringLiteral("2011-03-01"));
    host.clear();
    press(Qt::Key_F9);
    EXPECT_TRUE(host.boxes.empty()) << shownBoxes();
    EXPECT_EQ(window->mode(), staff::frmC_DaPers::Shown);
    // The 1970-07-07 typed above is not what is stored: the birth date is taken from the personal
    // code at the save.
    EXPECT_EQ(column(51, QStringLiteral("DataNast")).toDate().toIso(), QStringLiteral("1996-05-15"));
    EXPECT_EQ(column(51, QStringLiteral("Sex")).toInt32(), 1);
    // The test types no DataVen; it is stored equal to the hire date.
    EXPECT_EQ(column(51, QStringLiteral("DataVen")).toDate().toIso(), QStringLiteral("2010-05-01"));
}

// A code of the single digit 9 is let through with one box, unlike a full code with a wrong
// control digit, which is refused.
TEST_F(PersonWindow, ACodeOfNineOnlyWarnsAboutItsFormat) {
    open();
    press(Qt::Key_F8);
    fillValid(QStringLiteral("52"));
    set(QStringLiteral("DBtx_CNP"), QStringLiteral("9"));
    // With the box unticked the birth date is not read from the code, which holds none. The date
    // left empty is then stored as 1900-01-01.
    tick(QStringLiteral("DBck_AcceptDaNast"), false);
    set(QStringLiteral("txDt_DaNast"), QString());
    host.clear();
    window->ValDaPer(52);
    ASSERT_EQ(host.boxes.size(), 1u) << shownBoxes();
    EXPECT_EQ(host.boxes[0].text, QStringLiteral("CNP - ul nu are formatul asteptat ...\r\r marca:52"));
    EXPECT_EQ(column(52, QStringLiteral("DataNast")).toDate().toIso(), QStringLiteral("1900-01-01"));
}

// The insertion meets an existing number 17. The window must explain it, leave the stored employee
// as he was, and keep everything typed so that the clerk can choose another number.
TEST_F(PersonWindow, ATakenNumberIsRefusedAndNothingIsWritten) {
    person(17, QStringLiteral("Vechi"), QStringLiteral("Angajat"));
    open();
    press(Qt::Key_F8);
    fillValid(QStringLiteral("17"));
    set(QStringLiteral("DBtx_AdrStr"), QStringLiteral("Florilor"));
    host.clear();
    press(Qt::Key_F9);
    // Two boxes come in order: the precise reason first, then the general message that the
    // addition failed.
    ASSERT_EQ(host.boxes.size(), 2u) << shownBoxes();
    EXPECT_EQ(firstLine(0), QStringLiteral("Marca : 17 exista deja in Person !"));
    EXPECT_EQ(host.boxes[0].flags, 48);
    EXPECT_EQ(firstLine(1), QStringLiteral("Eroare neasteptata la adaugarea datelor personale - marca:17"));
    EXPECT_EQ(column(17, QStringLiteral("Nume")).toText(), QStringLiteral("Vechi"));
    EXPECT_EQ(count(QStringLiteral("pPerson WHERE Marca=17")), 1);
    EXPECT_EQ(window->mode(), staff::frmC_DaPers::Adding);
    // The street typed for this addition is still there, and the window still offers the save.
    EXPECT_EQ(text(QStringLiteral("DBtx_AdrStr")), QStringLiteral("Florilor"));
    EXPECT_TRUE(window->Actions()->Contains(QStringLiteral("actValid")));
    // The connection is usable again.
    EXPECT_EQ(count(QStringLiteral("pPerson")), 5);
}

// The month row holds a copy of the name and the mark, so a modification has to write both tables
// or the two would disagree.
TEST_F(PersonWindow, AModificationCarriesNameAndIndexIntoTheMonthRow) {
    exec(QStringLiteral("UPDATE pPerson SET Nume='Popescu', Prenume='Ion', CNP='1960101123456' WHERE Marca=1"));
    open();
    load(QStringLiteral("1"));
    press(Qt::Key_F6);
    EXPECT_EQ(window->mode(), staff::frmC_DaPers::Modifying);
    // The number identifies the row being modified, so it is locked during the edit.
    EXPECT_FALSE(control(QStringLiteral("DBtx_Marca"))->isEnabled());
    type(QStringLiteral("DBtx_Nume(0)"), QStringLiteral("Popescu-Lungu"));
    type(QStringLiteral("DBtx_Ind"), QStringLiteral("7A"));
    host.clear();
    press(Qt::Key_F9);
    EXPECT_TRUE(host.boxes.empty()) << shownBoxes();
    // The month row has one column for both names, last name first with a blank between:
    // "Popescu-Lungu" and "Ion".
    EXPECT_EQ(scalar(QStringLiteral("SELECT Nume_Pren FROM pCorvalt WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND "
                                    "Marca=1"))
                  .toText(),
              QStringLiteral("Popescu-Lungu Ion"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Ind FROM pCorvalt WHERE Anul=2024 AND Luna=5 AND Marca=1")).toText(),
              QStringLiteral("7A"));
    EXPECT_EQ(column(1, QStringLiteral("Ind")).toText(), QStringLiteral("7A"));
    EXPECT_EQ(window->mode(), staff::frmC_DaPers::Shown);
    // Cancelling a later modification shows the stored values again.
    press(Qt::Key_F6);
    type(QStringLiteral("DBtx_Nume(0)"), QStringLiteral("Altul"));
    answers = {IDYES};
    press(Qt::Key_F10);
    EXPECT_EQ(text(QStringLiteral("DBtx_Nume(0)")), QStringLiteral("Popescu-Lungu"));
    EXPECT_EQ(window->mode(), staff::frmC_DaPers::Shown);
}

// "In salarizare" shows whether the employee has an active row of the working month
// (the pickers' "In salarizare"), is never editable and never saved.
TEST_F(PersonWindow, InThePayrollShowsTheEmployeesStateOfTheMonth) {
    person(12, QStringLiteral("Dinu"), QStringLiteral("Ana"));  // no row of the month
    exec(QStringLiteral("UPDATE pPerson SET Nume='Popescu', Prenume='Ion', CNP='1960101123456' WHERE Marca=1"));
    open();
    auto* box = qobject_cast<fernholt::DBCheckBox*>(control(QStringLiteral("DBck_InSal")));
    ASSERT_NE(box, nullptr);
    const struct {
        const char* marca;
        const char* inact;  // pCorvalt.InAct of employee 1 before loading, "" to leave it
        bool ticked;
    } cases[] = {{"1", "", true}, {"12", "", false}, {"1", "1", false}, {"1", "0", true}};
    // The order matters: the third case marks employee 1 inactive and the fourth makes him active
    // again, so the modification that follows starts from a ticked box.
    for (const auto& c : cases) {
        if (*c.inact) exec(QStringLiteral("UPDATE pCorvalt SET InAct=%1 WHERE Marca=1").arg(QLatin1String(c.inact)));
        load(QLatin1String(c.marca));
        EXPECT_EQ(box->innerBox()->isChecked(), c.ticked) << c.marca << " InAct " << c.inact;
    }
    press(Qt::Key_F6);
    EXPECT_EQ(window->mode(), staff::frmC_DaPers::Modifying);
    EXPECT_FALSE(box->isEnabled());
    host.clear();
    // A save with nothing changed must go through without a box and leave the tick as it was.
    press(Qt::Key_F9);
    EXPECT_TRUE(host.boxes.empty()) << shownBoxes();
    EXPECT_EQ(window->mode(), staff::frmC_DaPers::Shown);
    EXPECT_TRUE(box->innerBox()->isChecked());
}

// Hired on the 15th, the employee misses the weekdays before it, but no more than the month's
// norm: with a norm of 23 he misses 10, with a norm of 8 the 10 are cut to 8.
TEST_F(PersonWindow, MissingWorkingDaysOfAHireOnTheFifteenth) {
    // July 2024 begins on a Monday: the 1st to the 14th hold ten weekdays.
    GCf_L_s = 7;
    // The missing days are stored in the employee's month row, so July needs one for him.
    exec(QStringLiteral("INSERT INTO pCorvalt (Cod_Unit, Anul, Luna, Marca) VALUES (1, 2024, 7, 2)"));
    exec(QStringLiteral("UPDATE pPerson SET Nume='Ionescu', Prenume='Maria', CNP='2960515123459' WHERE Marca=2"));
    struct Case {
        int ziNorm;
        int expected;
    };
    // The second pass finds the 10 stored by the first, so reading 8 shows that the days were
    // computed again.
    for (const Case c : {Case{23, 10}, Case{8, 8}}) {
        GCf_ZiNorm = int16_t(c.ziNorm);
        open();
        load(QStringLiteral("2"));
        press(Qt::Key_F6);
        set(QStringLiteral("TxDt_DataUnit"), QStringLiteral("2024-07-15"));
        set(QStringLiteral("txDt_DataPlec"), QString());
        press(Qt::Key_F9);
        EXPECT_EQ(scalar(QStringLiteral("SELECT ZLipsa FROM pCorvalt WHERE Anul=2024 AND Luna=7 AND Marca=2")).toInt32(),
                  c.expected)
            << shownBoxes();
        // The window is closed and deleted so that the next pass opens a new one under the other
        // norm.
        window->close();
        delete window.data();
    }
}

// Weekdays before the hire day and from the leaving day on are missing. Leaving on the 27th gives
// 5 (27 to 31), hired on the 6th gives 3 (1 to 3), hired on the 6th and leaving on the 30th gives
// 3 + 2 = 5. A hire on 1 April adds nothing, so leaving on 30 May gives 2.
TEST_F(PersonWindow, MissingDaysByHireAndLeaving) {
    // May 2024: 23 weekdays; the 1st is a Wednesday.
    GCf_ZiNorm = 23;
    open();
    struct Case {
        const char* hire;
        const char* leave;
        int expected;  // -1: nothing written
    };
    // Nothing is written without dates, for a hire after the month, or when the hire is in May but
    // the leaving date is in June.
    const Case cases[] = {
        {"", "", -1},
        {"", "2024-05-27", 5},
        {"2024-05-06", "", 3},
        {"2024-04-01", "2024-05-30", 2},
        {"2024-05-06", "2024-05-30", 5},
        {"2024-05-06", "2024-06-30", -1},
        {"2024-06-01", "", -1},
    };
    for (const Case& c : cases) {
        // 99 is not a possible result, so finding it afterwards proves that the row was not
        // written.
        exec(QStringLiteral("UPDATE pCorvalt SET ZLipsa=99 WHERE Marca=1 AND Anul=2024 AND Luna=5"));
        window->UpdZLipsa(1, *c.hire ? corvalt::Value(QLatin1String(c.hire)) : corvalt::Value::null(),
                          *c.leave ? corvalt::Value(QLatin1String(c.leave)) : corvalt::Value::null());
        EXPECT_EQ(scalar(QStringLiteral("SELECT ZLipsa FROM pCorvalt WHERE Anul=2024 AND Luna=5 AND Marca=1")).toInt32(),
                  c.expected < 0 ? 99 : c.expected)
            << c.hire << " " << c.leave;
    }
}

// Typing over the number of a shown employee must break the link at once: otherwise the actions
// would work on employee 1 while the box reads 4.
TEST_F(PersonWindow, TypingAnotherNumberOverAnEmployeeEmptiesTheWindow) {
    exec(QStringLiteral("UPDATE pPerson SET Nume='Popescu', Prenume='Ion', CNP='1960101123456' WHERE Marca=1"));
    open();
    load(QStringLiteral("1"));
    ASSERT_TRUE(visible(QStringLiteral("actPersIn")));
    type(QStringLiteral("DBtx_Marca"), QStringLiteral("4"));
    EXPECT_EQ(window->mode(), staff::frmC_DaPers::None);
    EXPECT_EQ(text(QStringLiteral("DBtx_Nume(0)")), QString());
    EXPECT_EQ(text(QStringLiteral("DBtx_Marca")), QStringLiteral("4"));
    for (const char* a : {"actDaSupli", "actPersIn", "actDrepturi", "actModDaPer", "actDelDaPer", "actDelDaPerDef"})
        EXPECT_FALSE(visible(QLatin1String(a))) << a;
    // "-" and "." are refused in the number box.
    type(QStringLiteral("DBtx_Marca"), QStringLiteral("-1.2"));
    EXPECT_EQ(text(QStringLiteral("DBtx_Marca")), QStringLiteral("12"));
}

// The opening of the dependants' window is replaced by a function that notes the number in the
// box, so the test sees for whom it was asked without opening it.
TEST_F(PersonWindow, TheDependantsOpenForTheShownEmployee) {
    exec(QStringLiteral("UPDATE pPerson SET Nume='Popescu', Prenume='Ion', CNP='1960101123456' WHERE Marca=1"));
    QString opened;
    staff::frmC_DaPers::OpenPersIn() = [&opened](staff::frmC_DaPers* w) {
        opened = WindowControls(w).Text(QStringLiteral("DBtx_Marca"));
    };
    open();
    press(Qt::Key_F4);
    EXPECT_TRUE(opened.isEmpty()) << "nobody shown";
    load(QStringLiteral("1"));
    press(Qt::Key_F4);
    // The hook is shared by all windows and refers to a local of this test, so it is taken out
    // before the test ends.
    staff::frmC_DaPers::OpenPersIn() = nullptr;
    EXPECT_EQ(opened, QStringLiteral("1"));
    EXPECT_TRUE(host.logged(HostServices::LogDebug, QStringLiteral("Apel PersIn - ShowFormPersIn::FrmC_DaPers")));
}

// Cancelling asks first. No returns to the typing, Yes empties the form, the proposed number
// included, and offers the addition again.
TEST_F(PersonWindow, CancellingAnAdditionLeavesTheWindowEmpty) {
    open();
    press(Qt::Key_F8);
    type(QStringLiteral("DBtx_Nume(0)"), QStringLiteral("Nou"));
    answers = {IDNO};
    press(Qt::Key_F10);
    EXPECT_EQ(window->mode(), staff::frmC_DaPers::Adding) << "No keeps the edit";
    answers = {IDYES};
    press(Qt::Key_F10);
    EXPECT_EQ(text(QStringLiteral("DBtx_Nume(0)")), QString());
    EXPECT_EQ(text(QStringLiteral("DBtx_Marca")), QString());
    EXPECT_TRUE(window->Actions()->Contains(QStringLiteral("actAddDaPer")));
}

// An employee being added or modified is reported to the workspace's close, which
// names the window and asks before it gives the typing up; an employee only shown,
// or one whose changes were dropped, lets it close at once.
TEST_F(PersonWindow, AnEmployeeBeingTypedIsReportedToTheWorkspacesClose) {
    open();
    ASSERT_TRUE(window->isVisible());
    namespace wt = corvalt::widgets::testing;
    // The question answered No (its button tagged 7), as a clerk keeping his typing.
    const auto closeAsks = [this](const char* step) {
        QStringList asked;
        // The watch is set before the close is tried, because the question holds that call until
        // somebody answers it.
        wt::WindowWatch box([] { return wfCommon::OpenMsgBox(); },
                            [&asked](QWidget* b) {
                                if (auto* l = b->findChild<QLabel*>(QStringLiteral("lblMsg"))) asked << l->text();
                                for (QPushButton* p : b->findChildren<QPushButton*>())
                                    if (p->property("tag").toString() == QLatin1String("7")) return p->click();
                                // A box without the No button is closed all the same, so that the
                                // test does not hang.
                                b->close();
                            },
                            wt::WindowWatch::Each);
        const bool ends = wfMain::MayEndSession();
        if (!asked.isEmpty()) {
            EXPECT_TRUE(asked.front().contains(window->windowTitle())) << step << ": " << asked.front().toStdString();
        }
        // The close may go on exactly when nothing was asked, since the answer to any question is
        // No.
        EXPECT_EQ(ends, asked.isEmpty()) << step;
        return !asked.isEmpty();
    };
    EXPECT_FALSE(window->HasUnsavedChanges());
    EXPECT_FALSE(closeAsks("empty"));
    load(QStringLiteral("1"));
    EXPECT_FALSE(closeAsks("shown"));
    press(Qt::Key_F6);
    ASSERT_EQ(window->mode(), staff::frmC_DaPers::Modifying);
    // Nothing has been typed yet: being in the modifying mode is enough for the question.
    EXPECT_TRUE(closeAsks("modifying"));
    answers = {IDYES};
    press(Qt::Key_F10);
    ASSERT_EQ(window->mode(), staff::frmC_DaPers::Shown);
    EXPECT_FALSE(closeAsks("modification dropped"));
    press(Qt::Key_F8);
    ASSERT_EQ(window->mode(), staff::frmC_DaPers::Adding);
    EXPECT_TRUE(closeAsks("adding"));
    answers = {IDYES};
    press(Qt::Key_F10);
    EXPECT_FALSE(closeAsks("addition dropped"));
}

}  // namespace
}  // namespace staff_test

}  // namespace corvalt::staff
