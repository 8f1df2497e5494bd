// The salary certificate's recordsets on the personnel fixture: the person row of the
// latest month, the income rows of one or every month (working and archive tables,
// latest first), per employee number and per person, the day counts divided in
// decimals, the net income with and without the bonuses, and the bank names.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QStandardPaths>
#include <QRegularExpression>

#include "controls/text/TextDate.h"
#include "platform/value/testing/TestFolders.h"

#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "data/testing/TestDatabase.h"
#include "lists/certificates/AdevSalRecordsets.h"
#include "lists/certificates/LsAdevSal.h"
#include "lists/certificates/frmC_Adev.h"
#include "lists/certificates/mod_LsAdev.h"
#include "lists/testing/ListKit.h"
#include "platform/print/PreviewDialog.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Regional.h"
#include "lists/tests/struct_pers_support.h"

namespace corvalt::lists::adevsaltest {
namespace {

using corvalt::Value;

// Seeds one employee with round figures so that each expected day count and amount can be worked
// out by hand. The tests call the recordset functions directly. Number 5 repeats the CNP of number
// 1, which is what the per-person sums go by.
class AdevSalTest : public structpers::PersTest {
protected:
    // The base fixture comes first: the UPDATE statements change rows that must already exist, and
    // on an empty table they would quietly change nothing.
    void SetUp() override {
        PersTest::SetUp();
        // Popescu (1) in May 2024: 172 hours at 8 a day, 12 hours absent, one day of leave.
        const char* const rows[] = {
            "UPDATE pCorvalt SET ore_zi = 8, OreEfLuc = 172, OreInvo = 0, zstudii = 0, zb_uni = 0, zb_cas = 0, "
            "OreNemot = 12, ZLipsa = 1, ZCFS_FV = 0, SalBaza = 3000, CastigBrut = 5000, CiSom = 0, CiAsS = 500, "
            "CiCAS = 1250, Impozit = 325 WHERE Cod_Unit = 1 AND Anul = 2024 AND Luna = 5 AND Marca = 1",
            "UPDATE pExtensii SET oregarda = 0, oregarda2 = 0, OreAcord = 0, OreRegie = 0, ZConc = 1, ZEvFam = 0, "
            "ZOblig = 0, zdeleg = 0, zile75 = 0, ziletm = 0, premspec = 100, DifCiSom = 0, DifCiAsS = 0, "
            "DifCiCAS = 0, ValTichCadou = 0 WHERE Cod_Unit = 1 AND Anul = 2024 AND Luna = 5 AND Marca = 1",
            // A second employee number of Popescu's, under his CNP.
            "INSERT INTO pPerson (Cod_Unit, Marca, Nume, Prenume, CNP, DataUnit, Plecat) VALUES (1, 5, 'Popescu', "
            "'Ion', '1800101400011', '2021-01-01', 0)",
            "INSERT INTO pCorvalt (Cod_Unit, Anul, Luna, Marca, SalBaza, CastigBrut, ore_zi) VALUES (1, 2024, 5, 5, "
            "2000, 2000, 8)",
            "INSERT INTO pExtensii (Cod_Unit, Anul, Luna, Marca) VALUES (1, 2024, 5, 5)",
        };
        for (const char* r : rows) DBConn->Execute(QLatin1String(r));
    }
    // Lists the rows as "year.month", for example "2024.5", in the order the recordset gives them,
    // so a comparison checks both the set of months and their order. It reads from the current row
    // and leaves the recordset at its end. A null pointer gives an empty list, the same as a
    // recordset without rows.
    static QStringList months(const std::shared_ptr<stravon::DBRecordset>& rs) {
        QStringList out;
        for (; rs && !rs->Eof(); rs->MoveNext())
            out << rs->GetFldAsString(QStringLiteral("Anul")) + QLatin1Char('.') + rs->GetFldAsString(QStringLiteral("Luna"));
        return out;
    }
    // Reads the current row only, so the recordset must stand on a record; after months() it no
    // longer does.
    static double amount(const std::shared_ptr<stravon::DBRecordset>& rs, const char* field) {
        return rs->Fields()->Item(QLatin1String(field))->Value().toDouble();
    }
};

TEST_F(AdevSalTest, IncomeRowsOfOneOrEveryMonthLatestFirst) {
    // The arguments are the per-person switch, the year, the month, the bonus switch and the
    // employee number. Year 0 with month 0 asks for every month. May comes from the working table
    // and April from the archive, so this one call checks that the two are joined and sorted.
    EXPECT_EQ(months(mod_LsAdev::RcsVen(0, 0, 0, 0, 1)), (QStringList{"2024.5", "2024.4"}));
    EXPECT_EQ(months(mod_LsAdev::RcsVen(0, 2024, 4, 0, 1)), (QStringList{"2024.4"}));
    EXPECT_TRUE(months(mod_LsAdev::RcsVen(0, 2023, 1, 0, 1)).isEmpty());
    // In an archived month both tables are read all the same.
    InArh = true;
    // Working month and archive switch are globals that outlive the test, so both are put back
    // below. The checks between use EXPECT, which carries on after a failure, so the resets are
    // still reached.
    GCf_L_s = 4;
    EXPECT_EQ(months(mod_LsAdev::RcsVen(0, 0, 0, 0, 1)), (QStringList{"2024.5", "2024.4"}));
    InArh = false;
    GCf_L_s = 5;
}

TEST_F(AdevSalTest, DaysDivideInDecimalsAndTheNetLeavesTheBonusOutWhenAsked) {
    const auto rs = mod_LsAdev::RcsVen(0, 2024, 5, 0, 1);
    ASSERT_FALSE(rs->IsEmpty());
    // 172 / 8 = 21.5 rounds to 22, plus one day of leave; an integer division would give 21.
    EXPECT_EQ(rs->GetFldAsLong(QStringLiteral("Zile")), 23);
    // The norm of 21 less 12 / 8 = 1.5 rounded to 2 and one day absent.
    EXPECT_EQ(rs->GetFldAsLong(QStringLiteral("ZileContrib")), 18);
    // The absence that was taken from the norm: 12 / 8 = 1.5 rounds to 2, plus the one day of
    // ZLipsa, makes 3, and 21 - 3 gives the 18 above.
    EXPECT_EQ(rs->GetFldAsLong(QStringLiteral("zlipsa")), 3);
    // 100 + 5000 - 500 - 1250 - 325.
    EXPECT_DOUBLE_EQ(amount(rs, "CastigNet"), 3025);
    // With -1 as the fourth argument the premspec of 100 stays out of the net: 3025 - 100 = 2925.
    // The other terms are unchanged.
    const auto without = mod_LsAdev::RcsVen(0, 2024, 5, -1, 1);
    EXPECT_DOUBLE_EQ(amount(without, "CastigNet"), 2925);
    // The person row works out the day counts by itself, so they are checked against the same 23
    // and 18 as the income row. Its Nume holds surname and first name together.
    const auto person = mod_LsAdev::GetRcsLsAdevSal(0, 1);
    ASSERT_FALSE(person->IsEmpty());
    EXPECT_EQ(person->GetFldAsLong(QStringLiteral("Zile")), 23);
    EXPECT_EQ(person->GetFldAsLong(QStringLiteral("ZileContrib")), 18);
    EXPECT_EQ(person->GetFldAsString(QStringLiteral("Nume")), QStringLiteral("Popescu Ion"));
}

TEST_F(AdevSalTest, ThePersonsOtherNumbersAddTheirBaseAndTheirIncome) {
    EXPECT_DOUBLE_EQ(amount(mod_LsAdev::GetRcsLsAdevSal(0, 1), "SalBaza"), 3000);
    // The first argument switches from the employee number to the person: 3000 of number 1 and
    // 2000 of number 5, found through the shared CNP, make 5000.
    EXPECT_DOUBLE_EQ(amount(mod_LsAdev::GetRcsLsAdevSal(-1, 1), "SalBaza"), 5000);
    const auto summed = mod_LsAdev::RcsVen(1, 2024, 5, 0, 1);
    ASSERT_FALSE(summed->IsEmpty());
    EXPECT_DOUBLE_EQ(amount(summed, "SalBaza"), 5000);
    EXPECT_DOUBLE_EQ(amount(summed, "CastigBrut"), 7000);
    // Number 1 alone has 18 days. Adding the days of number 5 must not take the month past its
    // norm of 21, so the sum is capped and not just added up.
    EXPECT_EQ(summed->GetFldAsLong(QStringLiteral("ZileContrib")), 21) << "never more than the norm";
    // A second row here would mean that the rows were still split by employee number instead of
    // being summed for the month.
    summed->MoveNext();
    EXPECT_TRUE(summed->Eof()) << "one row for the month";
}

TEST_F(AdevSalTest, ThePersonRowOfTheLatestMonthUpToTheWorkingMonth) {
    // Albu (20) has no pay row: one record without month values.
    const auto none = mod_LsAdev::GetRcsLsAdevSal(0, 20);
    // An employee who was never paid still gets a record, so a certificate can print the name. The
    // month values are null, while Plecat comes back as 0.
    ASSERT_FALSE(none->IsEmpty());
    EXPECT_TRUE(none->Fields()->Item(QStringLiteral("Salar"))->Value().isNull());
    EXPECT_EQ(none->GetFldAsLong(QStringLiteral("Plecat")), 0);
    // Pay rows after the working month only: no record.
    DBConn->Execute(QStringLiteral("INSERT INTO pCorvalt (Cod_Unit, Anul, Luna, Marca) VALUES (1, 2024, 6, 20)"));
    // The same employee now has a pay row, but only for June, and the working month is May. The
    // result changes from a record with null month values to no record at all, so callers have to
    // handle both cases.
    EXPECT_TRUE(mod_LsAdev::GetRcsLsAdevSal(0, 20)->IsEmpty());
    // Lungeanu (4) left: the leaving date is kept.
    EXPECT_EQ(mod_LsAdev::GetRcsLsAdevSal(0, 4)->GetFldAsLong(QStringLiteral("Plecat")), 1);
}

// Here RcsVen is called without its employee number, so it has to take the employee from the
// dispatch in progress. That can only be seen from inside a builder, which is why the test puts in
// one of its own.
TEST_F(AdevSalTest, TheEmployeeIsTheGridsCurrentRowDuringADispatch) {
    // The rights are set before the window is opened, because it is opened through its menu entry
    // under the current user.
    zhost->data()->SetRights(zhost->user().account, QStringLiteral("idAdev"), 6);
    zhost->data()->SetRights(zhost->user().account, QStringLiteral("idDoarAdevSan"), 0);
    lists::frmC_Adev* w = qobject_cast<lists::frmC_Adev*>(openThrough("idAdev", lists::kAdevWindowName));
    ASSERT_TRUE(w);
    QStringList seen;
    // This takes the place of the real salary builder under the same name. The lambda holds a
    // reference to the local list, so it must not stay registered once the test ends.
    mod_LsAdev::RegisterBuilder(QStringLiteral("LsAdevSal"), [&](mod_LsAdev::AdevWindow&, const mod_LsAdev::BuilderCall&) {
        const auto rs = mod_LsAdev::RcsVen(0, 2024, 5, 0);
        seen << rs->GetFldAsString(QStringLiteral("Marca"));
    });
    // The cursor is moved to number 2 and the same number is passed to the dispatch, so that the
    // grid and the call agree on the employee.
    w->Employees()->MoveFirst();
    while (!w->Employees()->Eof() && w->Employees()->GetFldAsLong(QStringLiteral("Marca")) != 2) w->Employees()->MoveNext();
    mod_LsAdev::SelLsAdev(w->handOver(), 2, 0, {});
    EXPECT_EQ(seen, QStringList{QStringLiteral("2")});
    // Puts the real builder back, since the registration is not tied to this fixture and later
    // tests print through it.
    mod_LsAdev::RegisterLsAdevSal();
    // This fixture has no TearDown that closes the window, unlike LsAdevSalTest, so the test
    // deletes it itself.
    delete w;
}

// No fixture is needed, as the function maps a code to a text without the database. Codes 19 to 21
// lie inside the range but give an empty name, just like 0, -1 and 24 outside it. The certificate
// prints "Fara banca" for such a code.
TEST(AdevBanks, TheCertificatesBankNames) {
    struct Case {
        int code;
        const char* name;
    };
    const Case cases[] = {{1, "BancPost"}, {8, "B.R.D."}, {18, "CEC Bank"}, {19, ""}, {20, ""},
                          {21, ""},        {22, "Libra Bank"}, {23, "First Bank"}, {0, ""}, {24, ""}, {-1, ""}};
    for (const Case& c : cases) EXPECT_EQ(mod_LsAdev::GetNumeBancaAdev(c.code), QLatin1String(c.name)) << c.code;
}


// Prints certificates through the real window. Each test opens the window, sets the flags and
// compares the cell dump taken while the preview was up.
class LsAdevSalTest : public AdevSalTest {
protected:
    void SetUp() override {
        AdevSalTest::SetUp();
        zhost->data()->SetRights(zhost->user().account, QStringLiteral("idAdev"), 6);
        zhost->data()->SetRights(zhost->user().account, QStringLiteral("idDoarAdevSan"), 0);
    }
    // The window goes first, while the database and host of the base fixture still exist, and the
    // queued events are run before those are taken down. It is looked up by name because the tests
    // keep only a local pointer; a window that was never opened gives null and is skipped.
    void TearDown() override {
        if (wfForm* w = modApp::WindowInstance(QLatin1String(lists::kAdevWindowName))) delete w;
        QApplication::processEvents();
        AdevSalTest::TearDown();
    }
    // Gives null when the window did not open or has another type, so every caller asserts the
    // result before using it.
    lists::frmC_Adev* open() {
        return qobject_cast<lists::frmC_Adev*>(openThrough("idAdev", lists::kAdevWindowName));
    }
    // The certificate of `marca` as the preview showed it: the cell dump.
    QString certificate(lists::frmC_Adev* w, int marca, const QString& number = QStringLiteral("12")) {
        // The certificate number goes in through the text box, because the dispatch below passes 0
        // as its number. The client edition's test does the opposite and passes the number in the
        // call.
        control<fernholt::DBTextBox>(w, QStringLiteral("DBtx_NrAdev"))->setText(number);
        const auto rs = w->Employees();
        // Puts the grid's cursor on the employee, since recordsets built during the dispatch may
        // take the employee from the current row. If the number is not in the list the loop stops
        // at the end of the recordset, with no employee selected.
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
            if (rs->GetFldAsLong(QStringLiteral("Marca")) == marca) break;
        // The cells have to be caught while the preview is shown: the builder clears the grid
        // afterwards, so reading it after the call would find no rows.
        const liststesting::Printed out = liststesting::PrintGrid(w->printGrid(1), false, [&] {
            mod_LsAdev::SelLsAdev(w->handOver(), marca, 0, flags);
        });
        EXPECT_EQ(out.previews, 1);
        return out.cells;
    }
    // Kept for the whole test and used by every certificate it prints, so a test that loops over
    // cases must reset it. The array starts at 0 while the dispatcher's numbers start at 1: number
    // 21 is values[20].
    mod_LsAdev::AdevFlags flags;
};

TEST_F(LsAdevSalTest, TheBodyOfAManEmployedWithHisBaseSalary) {
    lists::frmC_Adev* w = open();
    ASSERT_TRUE(w);
    // Each line of the dump gives the cell, its merged range, two format marks and the text
    // between bars. Matching whole lines therefore checks position and format as well as wording,
    // while an entry that starts with a bar checks the text alone.
    const QString cells = certificate(w, 1);
    for (const char* expected : {
             "R1 C2 R1C2:R1C65 L - |SC Exemplu Productie SRL|",
             "R3 C2 R3C2:R3C32 L - |COD FISCAL RO1234567 R.C. J40/123/2005|",
             "R7 C1 R7C1:R7C3 L B |Nr.|",
             "R7 C4 R7C4:R7C13 R B |12|",
             "R9 C1 R9C1:R9C65 C B |ADEVERINTA|",
             "R11 C4 R11C4:R11C32 L - |Prin prezenta se adevereste ca D-nul|",
             "R11 C33 R11C33:R11C64 C B |Popescu Ion|",
             "R12 C5 R12C5:R12C17 C B |1800101400011|",
             "R16 C49 R16C49:R16C65 L - |, este angajat la|",
             "R17 C1 R17C1:R17C41 C B |SC Test SRL|",
             "R18 C1 R18C1:R18C24 L - |cu un salariu de baza de|",
             "R18 C25 R18C25:R18C32 R B |3000|",
             "R19 C1 R19C1:R19C65 L - |Angajat cu contract pe perioada nedeterminata|",
             "|Prezenta serveste sus-numitului la:|",
         })
        EXPECT_TRUE(cells.contains(QLatin1String(expected))) << expected << "\n" << cells.toStdString();
    EXPECT_EQ(w->printGrid(1)->GetRowCount(), 0) << "the grid is cleared after the preview";
}

TEST_F(LsAdevSalTest, TheEdgeCasesOfTheBody) {
    // Prepares two employees for the cases below: number 2 gets the feminine wording and an
    // account without a bank, and number 3 a contract type for which the text speaks of income
    // earned and leaves out the salary and the starting date.
    DBConn->Execute(QStringLiteral("UPDATE pPerson SET Sex = 1, codbanca = NULL, contpers = 'RO49AAAA' WHERE Marca = 2"));
    DBConn->Execute(QStringLiteral("UPDATE pCorvalt SET TipContr = 4 WHERE Marca = 3 AND Anul = 2024 AND Luna = 5"));
    struct Case {
        const char* what;
        int marca;
        const char* update;
        std::vector<int> flags;  // set, by the dispatcher's numbers
        const char* number;
        QStringList present;
        QStringList absent;
    };
    // The cases share one database and one window, and their updates add up, so the order matters.
    // "both numbers' base" first sets the base back to 3000, after 2499.5 from the case before, to
    // reach 3000 + 2000 = 5000. The pair 2500.5 to 2501 and 2499.5 to 2500 shows that halves go
    // up; rounding to even would give 2500 for both.
    const Case cases[] = {
        {"a woman", 2, "", {}, "12",
         {"|Prin prezenta se adevereste ca D-na|", "|, este angajata la|", "|Prezenta serveste sus-numitei la:|"}, {}},
        {"no employment contract", 3, "", {}, "12", {"|, a realizat venit la|"},
         {"|cu un salariu de baza de|", "|, de la data de|"}},
        {"without the salary", 1, "", {17}, "12", {"R17 C65 - C - |.|"}, {"|cu un salariu de baza de|"}},
        {"a half up", 1, "UPDATE pCorvalt SET SalBaza = 2500.5 WHERE Marca = 1 AND Luna = 5", {}, "12",
         {"R18 C25 R18C25:R18C32 R B |2501|"}, {}},
        {"a half down", 1, "UPDATE pCorvalt SET SalBaza = 2499.5 WHERE Marca = 1 AND Luna = 5", {}, "12",
         {"R18 C25 R18C25:R18C32 R B |2500|"}, {}},
        {"both numbers' base", 1, "UPDATE pCorvalt SET SalBaza = 3000 WHERE Marca = 1 AND Luna = 5", {7}, "0",
         {"R18 C25 R18C25:R18C32 R B |5000|"}, {"R7 C4 R7C4:R7C13 R B |0|"}},
        {"no bank", 2, "", {8}, "12", {"|Banca: Fara banca IBAN: RO49AAAA|"}, {}},
        // Bank code 0 and a code the table names no bank for print "Fara banca", as
        // every certificate does.
        {"bank code 0", 2, "UPDATE pPerson SET codbanca = 0 WHERE Marca = 2", {8}, "12",
         {"|Banca: Fara banca IBAN: RO49AAAA|"}, {"|Banca:  IBAN:"}},
        {"a bank outside the table", 2, "UPDATE pPerson SET codbanca = 19 WHERE Marca = 2", {8}, "12",
         {"|Banca: Fara banca IBAN: RO49AAAA|"}, {"|Banca:  IBAN:"}},
        {"a bank of the table", 2, "UPDATE pPerson SET codbanca = 6 WHERE Marca = 2", {8}, "12",
         {"|Banca: Ing Bank IBAN: RO49AAAA|"}, {}},
        {"work place and function", 1, "", {4, 5}, "12", {"|Locul de munca: ", "|Functia: INGINER|"}, {}},
    };
    lists::frmC_Adev* w = open();
    ASSERT_TRUE(w);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty text means that the case changes nothing in the database and works on what the
        // earlier cases left.
        if (*c.update) DBConn->Execute(QLatin1String(c.update));
        flags = {};
        // Turns the dispatcher's numbers, counted from 1, into array positions: flag 17 sets
        // values[16].
        for (int n : c.flags) flags.values[size_t(n - 1)] = true;
        const QString cells = certificate(w, c.marca, QLatin1String(c.number));
        for (const QString& p : c.present) EXPECT_TRUE(cells.contains(p)) << p.toStdString() << "\n" << cells.toStdString();
        for (const QString& a : c.absent) EXPECT_FALSE(cells.contains(a)) << a.toStdString();
    }
}

TEST_F(LsAdevSalTest, SignersOfBothSidesAreSpacedFourRowsApart) {
    // The third and fourth signers are stored before the window is opened, so that its signature
    // grid comes up with four rows, as the assertion below requires.
    DBConn->Execute(QStringLiteral("UPDATE CFGCorvalt SET Semn3 = 'Sef HR', NumeSemn3 = 'Pop Ana', Semn4 = 'Casier', "
                                   "NumeSemn4 = 'Ilie Dan' WHERE CodNod = 1"));
    lists::frmC_Adev* w = open();
    ASSERT_TRUE(w);
    corvalt::print::TabulorGrid* g = w->signatures();
    ASSERT_EQ(g->GetRowCount(), 4);
    // A "1" in column 1 puts the signer on the left side, one in column 4 on the right. Three on
    // the left and one on the right show that the two sides count their rows separately.
    for (int r : {1, 2, 3}) g->SetCellValue(r, 1, QStringLiteral("1"));
    g->SetCellValue(4, 4, QStringLiteral("1"));
    const QString cells = certificate(w, 1);
    // Finds the text as a whole cell, goes back to the start of its dump line and reads the digits
    // between the "R" and the first blank, so a line starting "R40 C1" gives 40. A text that was
    // not printed gives -1, which can never pass as a row.
    auto rowOf = [&](const QString& text) {
        const int at = cells.indexOf(QStringLiteral("|") + text + QStringLiteral("|"));
        if (at < 0) return -1;
        const int start = cells.lastIndexOf(QLatin1Char('\n'), at) + 1;
        return cells.mid(start + 1, cells.indexOf(QLatin1Char(' '), start) - start - 1).toInt();
    };
    const int first = rowOf(QStringLiteral("Director"));
    ASSERT_GT(first, 0) << cells.toStdString();
    EXPECT_EQ(rowOf(QStringLiteral("Contabil sef")), first + 4);
    EXPECT_EQ(rowOf(QStringLiteral("Sef HR")), first + 8);
    EXPECT_EQ(rowOf(QStringLiteral("Casier")), first) << "the right side starts on the first row";
    // Both %1 marks take the same row number, so this also checks that the right side's cell spans
    // columns 40 to 65 on one row.
    EXPECT_TRUE(cells.contains(QStringLiteral(" C40 R%1C40:R%1C65 L B |Casier|").arg(first)));
}


// Adds two months with different figures, one in the working table and one in the archive, to
// check the income table and its total. The net is 3025 for May and 4000 - 400 - 1000 - 260 = 2340
// for April, together 5365.
class IncomeTableTest : public LsAdevSalTest {
protected:
    void SetUp() override {
        LsAdevSalTest::SetUp();
        const char* const rows[] = {
            "UPDATE pCorvalt SET CastigBrut = 5000, Retineri = 200, LeiMobilitate = 100.5 WHERE Marca = 1 AND Luna = 5",
            "UPDATE pArhCorvalt SET CastigBrut = 4000, CiAsS = 400, CiCAS = 1000, Impozit = 260, CiSom = 0, "
            "Retineri = 0, LeiMobilitate = 200.5 WHERE Marca = 1 AND Anul = 2024 AND Luna = 4",
            "UPDATE pArhExtensii SET premspec = 0, DifCiSom = 0, DifCiAsS = 0, DifCiCAS = 0, ValTichCadou = 0 "
            "WHERE Marca = 1 AND Anul = 2024 AND Luna = 4",
        };
        for (const char* r : rows) DBConn->Execute(QLatin1String(r));
    }
    // The certificate of Popescu for the period chosen by the option and its boxes.
    QString table(lists::frmC_Adev* w, int option, const QStringList& boxes, bool including = true) {
        // The option is clicked rather than set, so that the window reacts as it does to a user,
        // before the boxes of that option are filled.
        control<QRadioButton>(w, QStringLiteral("OptBut_Venituri(%1)").arg(option))->click();
        const char* const names[] = {"DBtx_NrL", "dbTxLuna", "dbTxAnul", "dbTxLuna_dela", "dbTxAnul_dela",
                                     "dbTxLuna_panala", "dbTxAnul_panala"};
        // The texts are matched to the boxes by position: the count of months, then the single
        // month and year, then the two ends of the period. A null QString leaves its box as it
        // was, whereas an empty but non-null text would clear it. The list may be shorter than the
        // names but not longer.
        for (int i = 0; i < boxes.size(); ++i)
            if (!boxes[i].isNull()) control<fernholt::DBTextBox>(w, QLatin1String(names[i]))->setText(boxes[i]);
        // Decides whether the last months are counted from the working month itself or from the
        // one before it.
        control<fernholt::DBCheckBox>(w, QStringLiteral("ck_IncLC"))->setValue(including ? 1 : 0);
        return certificate(w, 1);
    }
    // The texts of the month rows' first cells, in grid order.
    static QStringList monthsOf(const QString& cells) {
        // A month row is known by its first cell: column 1 holding one capitalised word, perhaps
        // with blanks after it, as the last text on the line. "T O T A L" does not fit the
        // pattern, but the head "Luna" does and is taken out below. Another single word of this
        // shape in column 1 would be counted as a month too.
        QStringList out;
        for (const QString& l : cells.split(QLatin1Char('\n')))
            if (l.contains(QStringLiteral(" C1 ")) && l.contains(QRegularExpression(QStringLiteral("\\|[A-Z][a-z]+ *\\|$"))))
                out << l.section(QLatin1Char('|'), 1, 1).trimmed();
        out.removeAll(QStringLiteral("Luna"));  // the head
        return out;
    }
    // Takes the row label of the total's cell, then joins the texts of all cells on that row with
    // semicolons. The blank added after the label keeps "R3" from also matching "R30". An empty
    // result means that there is no total row.
    static QString totalRow(const QString& cells) {
        const int at = cells.indexOf(QStringLiteral("|T O T A L |"));
        if (at < 0) return QString();
        const QString row = cells.mid(cells.lastIndexOf(QLatin1Char('\n'), at) + 1).section(QLatin1Char(' '), 0, 0);
        QStringList out;
        for (const QString& l : cells.split(QLatin1Char('\n')))
            if (l.startsWith(row + QLatin1Char(' '))) out << l.section(QLatin1Char('|'), 1, 1);
        return out.join(QLatin1Char(';'));
    }
};

TEST_F(IncomeTableTest, TheLastMonthsLatestFirstWithTheirTotal) {
    lists::frmC_Adev* w = open();
    ASSERT_TRUE(w);
    struct Case {
        const char* what;
        bool including;
        QStringList months;
        const char* total;
    };
    // May 2024 is held in pCorvalt, April in the archive, March nowhere.
    const Case cases[] = {
        {"May back to March", true, {"Mai", "Aprilie"}, "T O T A L ;9000;5365"},
        {"April back to February", false, {"Aprilie"}, "T O T A L ;4000;2340"},
    };
    // The window stays open across the cases, so the second one also shows that the rows and total
    // of the first are not carried over. table() sets the option, the count and the check box anew
    // each time.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString cells = table(w, 0, {QStringLiteral("3")}, c.including);
        EXPECT_TRUE(cells.contains(QStringLiteral("|In perioada mai jos mentionata a realizat urmatoarele venituri:|")));
        EXPECT_TRUE(cells.contains(QStringLiteral("|Venit brut|")));
        // The gross and net blocks follow the month and the year: columns 13-18 and 19-24.
        EXPECT_TRUE(cells.contains(QRegularExpression(QStringLiteral(" C13 R(\\d+)C13:R\\d+C18 C B \\|Venit brut\\|"))))
            << cells.toStdString();
        EXPECT_TRUE(cells.contains(QRegularExpression(QStringLiteral(" C19 R(\\d+)C19:R\\d+C24 C B \\|Venit net\\|"))));
        EXPECT_EQ(monthsOf(cells), c.months) << cells.toStdString();
        // May and April make 5000 + 4000 = 9000 gross and 3025 + 2340 = 5365 net. Without May only
        // April's own figures remain. The months without pay get no row and add nothing.
        EXPECT_EQ(totalRow(cells), QLatin1String(c.total));
    }
}

TEST_F(IncomeTableTest, OneMonthHasItsOwnIntroductionAndNoTotal) {
    lists::frmC_Adev* w = open();
    ASSERT_TRUE(w);
    // The benefits flag is on and April has 200.5 of them, yet the footnote is expected to be
    // absent: a single month is printed without it.
    flags.values[20] = true;  // Cu beneficii
    const QString cells = table(w, 1, {QString(), QStringLiteral("4"), QStringLiteral("2024")});
    EXPECT_TRUE(cells.contains(QStringLiteral("|Mentionam ca in luna Aprilie, anul 2024 a realizat urmatoarele venituri:|")))
        << cells.toStdString();
    EXPECT_EQ(monthsOf(cells), QStringList{QStringLiteral("Aprilie")});
    EXPECT_TRUE(totalRow(cells).isEmpty());
    EXPECT_FALSE(cells.contains(QStringLiteral("*Beneficii:")));
}

TEST_F(IncomeTableTest, BenefitsAddUpExactlyAndTheFootnoteFollows) {
    lists::frmC_Adev* w = open();
    ASSERT_TRUE(w);
    flags.values[20] = true;
    const QString cells = table(w, 0, {QStringLiteral("2")}, true);
    // The amounts are printed with the regional decimal sign, so the expected text is built from
    // the same setting and holds for a comma as well as a point.
    const QString sep = QString(corvalt::Regional::current().decimalSeparator);
    EXPECT_TRUE(cells.contains(QStringLiteral("|100") + sep + QStringLiteral("5|"))) << cells.toStdString();
    EXPECT_TRUE(cells.contains(QStringLiteral("|200") + sep + QStringLiteral("5|")));
    // Gross, net, benefits, and the total income with the benefits in it.
    EXPECT_EQ(totalRow(cells), QStringLiteral("T O T A L ;9000;5365;301;5666") ) << cells.toStdString();
    // 100.5 + 200.5 gives 301 with no decimals left, and 5365 + 301 = 5666 is the income with the
    // benefits. The footnote explains the starred heading and is expected only when the column is
    // shown over several months.
    EXPECT_TRUE(cells.contains(QStringLiteral("|*Beneficii: sume acordate pentru mobilitate")));
}

TEST_F(IncomeTableTest, NoMonthsForAnEmptyCountOrAReversedPeriod) {
    lists::frmC_Adev* w = open();
    ASSERT_TRUE(w);
    // A count of 0 gives no period at all, so both the introduction and the headings are missing.
    QString cells = table(w, 0, {QStringLiteral("0")});
    EXPECT_FALSE(cells.contains(QStringLiteral("In perioada mai jos")));
    EXPECT_FALSE(cells.contains(QStringLiteral("|Venit brut|"))) << "the head rows stay empty";
    EXPECT_TRUE(monthsOf(cells).isEmpty());
    // The third option reads the two ends of the period, here May back to April 2024. Unlike the
    // count of 0, the headings are printed, but no month falls inside the period, so there are
    // neither rows nor a total.
    cells = table(w, 2, {QString(), QString(), QString(), QStringLiteral("5"), QStringLiteral("2024"), QStringLiteral("4"),
                         QStringLiteral("2024")});
    EXPECT_TRUE(cells.contains(QStringLiteral("|Venit brut|")));
    EXPECT_TRUE(monthsOf(cells).isEmpty());
    EXPECT_TRUE(totalRow(cells).isEmpty());
}

TEST_F(IncomeTableTest, Edition255ShowsTheNetLessTheDeductionsWithoutTheirColumns) {
    // The edition number is a global; it is set before the window opens and put back to 0 at the
    // end, so that later tests print the ordinary certificate.
    GCf_ModCReal = Value(int32_t(255));
    lists::frmC_Adev* w = open();
    ASSERT_TRUE(w);
    QString cells = table(w, 1, {QString(), QStringLiteral("5"), QStringLiteral("2024")});
    // 3025 less 200 withheld.
    EXPECT_TRUE(cells.contains(QStringLiteral("|2825|"))) << cells.toStdString();
    // With the deductions flag the 200 withheld get a column of their own, so the net goes back to
    // 3025 and the reduced amount moves under "Rest plata". Without the flag the net column itself
    // has to carry the deduction.
    flags.values[10] = true;  // Cu Retineri
    cells = table(w, 1, {QString(), QStringLiteral("5"), QStringLiteral("2024")});
    EXPECT_TRUE(cells.contains(QStringLiteral("|3025|")));
    EXPECT_TRUE(cells.contains(QStringLiteral("|Retinut|")));
    EXPECT_TRUE(cells.contains(QStringLiteral("|Rest plata|")));
    GCf_ModCReal = Value(int32_t(0));
}


// This edition prints a different layout: the signers come from global settings instead of the
// window's grid, and months without pay are listed with empty amounts instead of being left out.
TEST_F(IncomeTableTest, TheClientEditionsCertificateListsTheLastMonthsGrossAndNet) {
    GCf_ModCReal = Value(int32_t(252));
    GCf_Semn = {};
    // The first index chooses title or name and the second the signer. The blanks around the name
    // are put there on purpose: the printed cell is expected without them.
    GCf_Semn[0][2] = Value(QStringLiteral("Director economic"));
    GCf_Semn[1][2] = Value(QStringLiteral(" Ene Maria "));
    lists::frmC_Adev* w = open();
    ASSERT_TRUE(w);
    DBConn->Execute(QStringLiteral("UPDATE pCorvalt SET Salar = 4500.5, SalNeg = 2630 WHERE Marca = 1 AND Luna = 5"));
    struct Case {
        const char* months;
        bool including;
        QStringList lines;  // month;year;gross;net
        int signRow;
    };
    // The first month stands on row 23 and the signatures follow three blank rows after the last
    // one: 4 months end on row 26 and sign on 30, 2 months end on 24 and sign on 28. With no
    // months the signatures move up to row 23 itself.
    const Case cases[] = {
        {"4", true, {"Mai;2024;5000;3025", "Aprilie;2024;4000;2340", "Martie;2024;;", "Februarie;2024;;"}, 30},
        {"2", false, {"Aprilie;2024;4000;2340", "Martie;2024;;"}, 28},
        {"0", true, {}, 23},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.months);
        control<fernholt::DBTextBox>(w, QStringLiteral("DBtx_NrL"))->setText(QLatin1String(c.months));
        control<fernholt::DBCheckBox>(w, QStringLiteral("ck_IncLC"))->setValue(c.including ? 1 : 0);
        // The dispatch is called directly instead of through certificate(), so that 7 goes in as
        // the certificate number and can be looked for in the head.
        const liststesting::Printed out =
            liststesting::PrintGrid(w->printGrid(1), false, [&] { mod_LsAdev::SelLsAdev(w->handOver(), 1, 7, flags); });
        ASSERT_EQ(out.previews, 1);
        const QString& cells = out.cells;
        EXPECT_TRUE(cells.contains(QStringLiteral("R1 C7 R1C7:R1C11 R B |7|"))) << cells.toStdString();
        EXPECT_TRUE(cells.contains(QStringLiteral("R12 C25 R12C25:R12C32 R B |4501|")));
        EXPECT_TRUE(cells.contains(QStringLiteral("R13 C25 R13C25:R13C32 R B |2630|")));
        EXPECT_TRUE(cells.contains(QStringLiteral("|, este angajat la|")));
        QStringList lines;
        for (int i = 1; i <= c.lines.size(); ++i) {
            const int row = 22 + i;
            QStringList cellsOfRow;
            // Month, year, gross and net start in these columns. The blank that ends the searched
            // label keeps column 1 from matching column 11 or 16. A cell that was never written
            // and one written empty both read as an empty text, as in "Martie;2024;;".
            for (int col : {1, 11, 16, 27}) {
                const QString head = QStringLiteral("R%1 C%2 ").arg(row).arg(col);
                const int at = cells.indexOf(head);
                cellsOfRow << (at < 0 ? QString() : cells.mid(at).section(QLatin1Char('|'), 1, 1).trimmed());
            }
            lines << cellsOfRow.join(QLatin1Char(';'));
        }
        EXPECT_EQ(lines, c.lines);
        EXPECT_TRUE(cells.contains(QStringLiteral("R%1 C1 R%1C1:R%1C23 L B |Director economic|").arg(c.signRow)));
        EXPECT_TRUE(cells.contains(QStringLiteral("R%1 C1 R%1C1:R%1C23 L B |Ene Maria|").arg(c.signRow + 1)));
    }
    GCf_ModCReal = Value(int32_t(0));
}


// Both certificates are printed from the same window and grid, so any cell left over from Popescu
// would show up in the second dump.
TEST_F(LsAdevSalTest, ASecondCertificateShowsNoTraceOfTheFirst) {
    lists::frmC_Adev* w = open();
    ASSERT_TRUE(w);
    flags.values[16] = false;
    const QString first = certificate(w, 1);
    ASSERT_TRUE(first.contains(QStringLiteral("|Popescu Ion|")));
    const QString second = certificate(w, 2);
    EXPECT_FALSE(second.contains(QStringLiteral("Popescu"))) << second.toStdString();
    // The surname takes 27 characters and the blank one more, which leaves two for the first name:
    // "Ma".
    EXPECT_TRUE(second.contains(QStringLiteral("|Ionescu-Dumitrescu-Popovici Ma|"))) << "the name cut to 30";
}

}  // namespace
}  // namespace corvalt::lists::adevsaltest

namespace corvalt::lists::adevsaltest {
namespace {

// The certificates of the three employees of the month, the salary certificate and
// the client edition's, read back from their PDF through the text tool and compared
// with texts written by hand (golden/ADEV_TEXT.md): every printed line with its runs
// of blanks made one, the empty lines left out.
class AdevTextFilesTest : public IncomeTableTest {
protected:
    // Both the PDF text and the golden file go through here, so differences in spacing and empty
    // lines never count. A form feed is white space too and disappears, which is why the tests
    // count the pages separately.
    static QStringList linesOf(const QString& text) {
        QStringList out;
        for (const QString& l : text.split(QLatin1Char('\n'))) {
            const QString t = l.simplified();
            if (!t.isEmpty()) out << t;
        }
        return out;
    }
    // A file that cannot be opened fails the check and then reads as no lines, so the comparison
    // that follows reports every printed line as well.
    static QStringList expected(const QString& name) {
        QFile f(corvalt::testing::testFolder("CORVALT_LISTS_GOLDEN", "/") + name);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
        return linesOf(QString::fromUtf8(f.readAll()));
    }
    int pages = 0;          // the pages of the last certificate's preview
    bool oneMonth = false;  // "Venituri pt o luna" of May 2024 instead of the last months
    QString months = QStringLiteral("2");  // "Venituri in ultimele" ... months
    // The certificate of `marca` dated 10.06.2024, numbered 12, for "la banca", over the
    // last two months up to the working month; the first page kept as a picture.
    QString pdfOf(lists::frmC_Adev* w, int marca, int number, const QString& picture) {
        // The date is fixed, because the golden texts contain it and today's date would change the
        // output from day to day.
        control<zenthor::TextDate>(w, QStringLiteral("TxDt_DataAdev"))->setCDateYMD(QStringLiteral("2024-06-10"));
        control<fernholt::DBTextBox>(w, QStringLiteral("DBtx_NrAdev"))->setText(QString::number(number));
        // The choice of period is made afresh for each call from the two members above, so the
        // caller sets them before printing.
        if (oneMonth) {
            control<QRadioButton>(w, QStringLiteral("OptBut_Venituri(1)"))->click();
            control<fernholt::DBTextBox>(w, QStringLiteral("dbTxLuna"))->setText(QStringLiteral("5"));
            control<fernholt::DBTextBox>(w, QStringLiteral("dbTxAnul"))->setText(QStringLiteral("2024"));
        } else {
            control<QRadioButton>(w, QStringLiteral("OptBut_Venituri(0)"))->click();
            control<fernholt::DBTextBox>(w, QStringLiteral("DBtx_NrL"))->setText(months);
        }
        control<fernholt::DBCheckBox>(w, QStringLiteral("ck_IncLC"))->setValue(1);
        const auto rs = w->Employees();
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
            if (rs->GetFldAsLong(QStringLiteral("Marca")) == marca) break;
        control<QLineEdit>(w, QStringLiteral("Tx_Serv"))->setText(QStringLiteral("la banca"));
        // The second argument asks for the text of the PDF. The last callback runs while the
        // preview is still open, the only time its page can be drawn to a picture.
        const liststesting::Printed out = liststesting::PrintGrid(
            w->printGrid(1), true, [&] { mod_LsAdev::SelLsAdev(w->handOver(), marca, number, flags); }, 0,
            [&](const corvalt::print::TabulorGrid&) {
                // The callback receives only the grid, so the preview is searched for among the
                // application's top-level windows.
                for (QWidget* top : QApplication::topLevelWidgets())
                    if (auto* preview = qobject_cast<corvalt::print::PreviewDialog*>(top)) {
                        // Saving an image does not create its folder, so the path is made first.
                        // The picture is for looking at; no check depends on it.
                        QDir().mkpath(corvalt::testing::testFolder("CORVALT_LISTS_ARTEFACTS"));
                        preview->renderPage(0).save(corvalt::testing::testFolder("CORVALT_LISTS_ARTEFACTS", "/") + picture);
                    }
            });
        EXPECT_EQ(out.previews, 1);
        // There is one starting row for each page, so the size of the list is the number of pages.
        pages = int(out.rowStarts.size());
        return out.pdfText;
    }
};

TEST_F(AdevTextFilesTest, EachEmployeesCertificateReadsAsWrittenByHand) {
    // The PDF is read back with an outside tool, so a machine without it skips the test instead of
    // failing it.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) GTEST_SKIP() << "no pdftotext";
    DBConn->Execute(QStringLiteral("UPDATE pCorvalt SET Salar = 4500.5, SalNeg = 2630 WHERE Marca = 1 AND Luna = 5"));
    GCf_Semn = {};
    GCf_Semn[0][2] = Value(QStringLiteral("Director economic"));
    GCf_Semn[1][2] = Value(QStringLiteral(" Ene Maria "));
    struct Case {
        int edition;
        int marca;
        const char* file;
    };
    const Case cases[] = {{0, 1, "adev_sal_1.txt"},      {0, 2, "adev_sal_2.txt"},      {0, 3, "adev_sal_3.txt"},
                          {252, 1, "adev_sal252_1.txt"}, {252, 2, "adev_sal252_2.txt"}, {252, 3, "adev_sal252_3.txt"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Set before the window is opened, and a new window is opened for every case, so each
        // certificate is built wholly under its own edition.
        GCf_ModCReal = Value(int32_t(c.edition));
        lists::frmC_Adev* w = open();
        ASSERT_TRUE(w);
        // The director signs the salary certificate on the left.
        w->signatures()->SetCellValue(1, 1, QStringLiteral("1"));
        const QString picture = QString::fromLatin1(c.file).replace(QStringLiteral(".txt"), QStringLiteral(".png"));
        const QString pdf = pdfOf(w, c.marca, 12, picture);
        const QStringList got = linesOf(pdf);
        const QStringList want = expected(QLatin1String(c.file));
        // Runs to the longer of the two lists and puts an empty text where one has ended. Real
        // lines are never empty, so a missing or extra line always shows as a difference with its
        // number.
        for (int i = 0; i < std::max(got.size(), want.size()); ++i)
            EXPECT_EQ(i < got.size() ? got[i] : QString(), i < want.size() ? want[i] : QString()) << "line " << i + 1;
        // The certificate fills less than its A4 page (its lines in the file above, two
        // months of income): one page in the preview and in the PDF (pdftotext ends
        // every page with a form feed), none for the blank rows under the signatures.
        EXPECT_EQ(pages, 1);
        EXPECT_EQ(pdf.count(QLatin1Char('\f')), 1);
        // Closes this case's window so that the next open() builds a new one, and lets the queued
        // events run before the edition changes.
        if (wfForm* win = modApp::WindowInstance(QLatin1String(lists::kAdevWindowName))) delete win;
        QApplication::processEvents();
    }
    GCf_ModCReal = Value(int32_t(0));
}

// The certificate as a clerk of a new unit prints it: of one month's income, and of
// the last 12 months (the window's own choice), most of them without pay: one page
// each, the signatures on it.
// With "Cu contributii" and "Cu zile CM / CO / Lipsa" ticked the table's row is wider
// than the page: the month 8 + the year 4 columns (18 + 11 x 10 = 128 wide), 8 amounts
// of 60 (brut, net, the bases and contributions, the taxable income, the tax: 480),
// the certificate's days 55, the holiday's 40 and the absence's 44: 747 against the
// 65 columns of 10 the page holds beside its margins; the last block ("Zile / Lipsa")
// went on a second page of its own. The table now fits the page's width, as one page.
TEST_F(AdevTextFilesTest, TheCertificateOfOneOrTwelveMonthsIsOnePage) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) GTEST_SKIP() << "no pdftotext";
    // Two widths, two periods and three employees make 12 certificates, each from a window of its
    // own.
    for (const bool wide : {false, true})
    for (const bool one : {true, false})
        for (int marca : {1, 2, 3}) {
            SCOPED_TRACE(std::string(wide ? "with contributions and days, " : "") + (one ? "one month, " : "12 months, ") +
                         std::to_string(marca));
            flags = {};
            // The dispatcher's 19 and 10: the certificate's 14 ("Cu contributii") and 8
            // ("Cu zile CM / CO / Lipsa").
            flags.values[18] = wide;
            flags.values[9] = wide;
            oneMonth = one;
            months = QStringLiteral("12");
            lists::frmC_Adev* w = open();
            ASSERT_TRUE(w);
            w->signatures()->SetCellValue(1, 1, QStringLiteral("1"));
            // Every combination gets its own picture name, such as "adev_sal_lat_luna_1.png" for
            // the wide table of one month, so no run overwrites another.
            const QString picture = QStringLiteral("adev_sal_%1%2_%3.png")
                                        .arg(wide ? QStringLiteral("lat_") : QString())
                                        .arg(one ? QStringLiteral("luna") : QStringLiteral("12"))
                                        .arg(marca);
            const QString pdf = pdfOf(w, marca, 12, picture);
            // Preview and PDF are checked apart: the first counts the pages laid out, the second
            // the form feeds in the text read back.
            EXPECT_EQ(pages, 1);
            EXPECT_EQ(pdf.count(QLatin1Char('\f')), 1) << pdf.toStdString();
            // The employee number 2 prints as "Ionescu-Dumitrescu-Popovici Ma", which does not
            // contain this text, so a match has to come from the signature.
            EXPECT_TRUE(pdf.contains(QStringLiteral("Ionescu Maria"))) << "the signer on the page";
            if (wide) {
                // "Lipsa" heads the last block of the wide table. Finding it shows that the table
                // was fitted to one page with its last columns kept, not cut off.
                EXPECT_TRUE(pdf.contains(QStringLiteral("Lipsa"))) << pdf.toStdString();
            }
            if (wfForm* win = modApp::WindowInstance(QLatin1String(lists::kAdevWindowName))) delete win;
            QApplication::processEvents();
        }
}

}  // namespace
}  // namespace corvalt::lists::adevsaltest
