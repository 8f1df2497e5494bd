// The health-insurance status certificate (type 1) printed from the certificates window
// through the dispatcher on the fixture of adev_drawn_support.h, with Popescu's four
// co-insured persons of May 2024 and his sick-leave days of 2023 and 2024.
#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <QTest>

#include "lists/certificates/LsAdevSan.h"
#include "lists/certificates/tests/adev_drawn_support.h"
#include "platform/host/ZorvexWorkSpace.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::lists::adevdrawn {
namespace {

// Both editions' tests rest on this fixture: SanClientTest derives from it and so works on the
// same stored persons and sick-leave days. The expected rows, sums and table lines further down
// are counted from these records, so adding or changing one here shifts them in several tests at
// once.
class SanTest : public AdevDrawnTest {
protected:
    // The base fixture goes first because the two UPDATE statements at the end of the list insert
    // nothing: they need Popescu's pay rows of April and May 2024 to exist already, and on a
    // missing row they would change nothing without an error.
    void SetUp() override {
        AdevDrawnTest::SetUp();
        mod_LsAdev::RegisterLsAdevSan();
        // The days of 2023 add up to 2+0+5+0+10+1+3 = 21 and those of 2024 to 4+6 = 10, the totals
        // expected in the printed sentence. February and June 2023 are stored with 0 days on
        // purpose: a month with a pay row is listed even at zero, while a month without one, such
        // as April 2023, is left out.
        const char* const rows[] = {
            "INSERT INTO pPersIn (Cod_Unit, Anul, Luna, Marca, Nume, Prenume, CNP_PersIn, InDecAsS) VALUES "
            "(1, 2024, 5, 1, 'Popescu', 'Elena', '2810101400012', 1)",
            "INSERT INTO pPersIn (Cod_Unit, Anul, Luna, Marca, Nume, Prenume, CNP_PersIn, InDecAsS) VALUES "
            "(1, 2024, 5, 1, 'Popescu', 'Andrei', '5100101400013', 1)",
            "INSERT INTO pPersIn (Cod_Unit, Anul, Luna, Marca, Nume, Prenume, CNP_PersIn, InDecAsS) VALUES "
            "(1, 2024, 5, 1, 'Popescu', 'Ioana', '6120101400014', 1)",
            "INSERT INTO pPersIn (Cod_Unit, Anul, Luna, Marca, Nume, Prenume, CNP_PersIn, InDecAsS) VALUES "
            "(1, 2024, 5, 1, 'Popescu', 'Vasile', '1500101400015', 1)",
            // Not declared on the health-insurance declaration: never listed.
            "INSERT INTO pPersIn (Cod_Unit, Anul, Luna, Marca, Nume, Prenume, CNP_PersIn, InDecAsS) VALUES "
            "(1, 2024, 5, 1, 'Popescu', 'Maria', '2500101400016', 0)",
            // Sick-leave calendar days: seven months of 2023 in the archive, April (archive) and May 2024.
            "INSERT INTO pArhCorvalt (Cod_Unit, Anul, Luna, Marca, ZB_Cal) VALUES (1, 2023, 1, 1, 2)",
            "INSERT INTO pArhCorvalt (Cod_Unit, Anul, Luna, Marca, ZB_Cal) VALUES (1, 2023, 2, 1, 0)",
            "INSERT INTO pArhCorvalt (Cod_Unit, Anul, Luna, Marca, ZB_Cal) VALUES (1, 2023, 3, 1, 5)",
            "INSERT INTO pArhCorvalt (Cod_Unit, Anul, Luna, Marca, ZB_Cal) VALUES (1, 2023, 6, 1, 0)",
            "INSERT INTO pArhCorvalt (Cod_Unit, Anul, Luna, Marca, ZB_Cal) VALUES (1, 2023, 7, 1, 10)",
            "INSERT INTO pArhCorvalt (Cod_Unit, Anul, Luna, Marca, ZB_Cal) VALUES (1, 2023, 11, 1, 1)",
            "INSERT INTO pArhCorvalt (Cod_Unit, Anul, Luna, Marca, ZB_Cal) VALUES (1, 2023, 12, 1, 3)",
            "UPDATE pArhCorvalt SET ZB_Cal = 4 WHERE Cod_Unit = 1 AND Anul = 2024 AND Luna = 4 AND Marca = 1",
            "UPDATE pCorvalt SET ZB_Cal = 6 WHERE Cod_Unit = 1 AND Anul = 2024 AND Luna = 5 AND Marca = 1",
        };
        for (const char* r : rows) DBConn->Execute(QLatin1String(r));
    }
    // Prints one certificate with number 7 and a fixed purpose, so that two results differ just by
    // the person, the table and whether the current month counts. The flags are emptied before the
    // table's flag is set, which keeps a choice from an earlier call on the same window out of
    // this one.
    liststesting::Printed certificate(lists::frmC_Adev* w, int marca, bool table, bool including = false) {
        chooseType(w, 1);
        fill(w, QStringLiteral("7"), QStringLiteral("la medicul de familie"), QString(), including);
        flags = {};
        flags.values[0] = table;  // Tabel cu zilele de CM
        return print(w, marca);
    }
};

// Months are passed as one running number, year * 12 + month, and both ends of the window belong
// to it. May 2024 is 24293: without the current month the window is 24281 to 24292, May 2023 to
// April 2024; with it, both ends move up by one. The length stays twelve either way.
TEST(AdevSickDays, TheTwelveMonthsOfTheTable) {
    struct Case {
        int year, month;
        bool including;
        int firstYear, firstMonth, lastYear, lastMonth;
    };
    // The first two cases put December at the end of the window, where the running number is
    // easily misread: December 2023 is 2023 * 12 + 12 = 24288, which also equals 2024 * 12 + 0.
    // Turning such a number back into a year and a month takes a subtraction of one before
    // dividing by 12.
    const Case cases[] = {
        {2024, 1, false, 2023, 1, 2023, 12},
        {2024, 12, true, 2024, 1, 2024, 12},
        {2024, 5, false, 2023, 5, 2024, 4},
        {2024, 5, true, 2023, 6, 2024, 5},
    };
    for (const Case& c : cases) {
        int32_t first = 0, last = 0;
        mod_LsAdev::SickDaysWindow(c.year * 12 + c.month, c.including, first, last);
        EXPECT_EQ(first, c.firstYear * 12 + c.firstMonth) << c.year << "." << c.month << c.including;
        EXPECT_EQ(last, c.lastYear * 12 + c.lastMonth) << c.year << "." << c.month << c.including;
    }
}

// One window prints three times with 0, 4 and 5 declared persons. The block has max(3, persons)
// lines, so the validity sentence directly below it lands 3, 4 and 5 rows after the block's first
// line.
TEST_F(SanTest, TheCoInsuredLinesAreAtLeastThreeAndMoveTheRowsBelow) {
    const char* const validity = "Prezenta adeverinta are o perioada de valabilitate de 3 luni de la data emiterii.";
    lists::frmC_Adev* w = open();
    ASSERT_TRUE(w);
    // Vasilescu has none: three empty lines.
    liststesting::Printed out = certificate(w, 3, true);
    ASSERT_EQ(out.previews, 1);
    // This row is measured on Vasilescu's certificate and reused for Popescu's, which works
    // because the co-insured lines push down what lies below them and leave their own start in
    // place. A text that is not printed gives -1 from rowOf, as the check for a fourth line shows.
    const int first = rowOf(out.cells, QStringLiteral("1. Nume, prenume,"));
    EXPECT_EQ(rowOf(out.cells, QStringLiteral("3. Nume, prenume,")), first + 2);
    EXPECT_EQ(rowOf(out.cells, QStringLiteral("4. Nume, prenume,")), -1);
    const int threeLines = rowOf(out.cells, QLatin1String(validity));
    EXPECT_EQ(threeLines, first + 3);
    // Popescu has four declared, then a fifth: everything below moves by one and by two.
    out = certificate(w, 1, true);
    // Vasile comes fourth by order of insertion as well as by first name, so this check holds
    // under either sorting and does not tell which one is in use.
    EXPECT_EQ(rowOf(out.cells, QStringLiteral("Popescu Vasile")), first + 3) << out.cells.toStdString();
    // A line of the cell dump gives the cell, the range it spans, two format marks and the text
    // between bars. Repeating %1 is intended: arg() replaces all its occurrences with the same
    // row.
    EXPECT_TRUE(out.cells.contains(QStringLiteral("R%1 C55 R%1C55:R%1C67 C B |1500101400015|").arg(first + 3)));
    EXPECT_FALSE(out.cells.contains(QStringLiteral("Popescu Maria")));
    EXPECT_EQ(rowOf(out.cells, QLatin1String(validity)), threeLines + 1);
    // Declaring Maria turns the person who was just proved absent into the fifth line, without any
    // new record.
    DBConn->Execute(QStringLiteral("UPDATE pPersIn SET InDecAsS = 1 WHERE Nume = 'Popescu' AND Prenume = 'Maria'"));
    out = certificate(w, 1, true);
    EXPECT_EQ(rowOf(out.cells, QLatin1String(validity)), threeLines + 2);
    // The distance from the validity sentence to the signatures is checked with five co-insured
    // lines, where both have moved by two. It shows that the lower part moves as a whole and is
    // not stretched.
    EXPECT_EQ(rowOf(out.cells, QStringLiteral("Reprezentant legal")) - rowOf(out.cells, QLatin1String(validity)), 14);
}

// The shifts add up down the page when the table is left out: the title moves from row 8 to 9, the
// validity sentence by two rows and the purpose sentence by three. A changed row near the top
// therefore shows up in the later differences too.
TEST_F(SanTest, WithoutTheTableEachBlockMovesOneRowDownAndThePurposeHasItsOwnBlock) {
    lists::frmC_Adev* w = open();
    ASSERT_TRUE(w);
    const liststesting::Printed with = certificate(w, 3, true);
    const liststesting::Printed without = certificate(w, 3, false);
    ASSERT_EQ(without.previews, 1);
    EXPECT_TRUE(with.cells.contains(QStringLiteral("R8 C1 R8C1:R8C67 C B |ADEVERINTA|"))) << with.cells.toStdString();
    EXPECT_TRUE(without.cells.contains(QStringLiteral("R9 C1 R9C1:R9C67 C B |ADEVERINTA|")));
    const QString validity = QStringLiteral("Prezenta adeverinta are o perioada de valabilitate de 3 luni de la data emiterii.");
    EXPECT_EQ(rowOf(without.cells, validity), rowOf(with.cells, validity) + 2);
    // P is the purpose row of the certificate without the table; the same sentence in the other
    // one stands at P - 3. The checks that follow express both layouts through this one number.
    const int P = rowOf(without.cells, QStringLiteral("Prezenta serveste sus-numitului la"));
    EXPECT_EQ(P, rowOf(with.cells, QStringLiteral("Prezenta serveste sus-numitului la")) + 3);
    // Without the table the purpose fills a block of its own, rows P + 2 to P + 5 over the full
    // width of 67 columns, and the signatures start at P + 7 after one free row. With the table it
    // shares the row of its introductory sentence, from column 32 on.
    EXPECT_TRUE(without.cells.contains(QStringLiteral("R%1 C1 R%1C1:R%2C67 L B |la medicul de familie|").arg(P + 2).arg(P + 5)))
        << without.cells.toStdString();
    EXPECT_TRUE(with.cells.contains(QStringLiteral(" C32 R%1C32:R%1C67 L B |la medicul de familie|").arg(P - 3)));
    EXPECT_EQ(rowOf(without.cells, QStringLiteral("Reprezentant legal")), P + 7);
    EXPECT_FALSE(without.cells.contains(QStringLiteral("In perioada:")));
}

// Moves the working month over the same stored days, so that the sentence's period, its total and
// the table's rows can be compared for a full, a partly filled and an empty window. Positions are
// taken relative to the sentence, since its own row depends on the blocks above.
TEST_F(SanTest, TheSickLeaveDaysOfTheTwelveMonths) {
    lists::frmC_Adev* w = open();
    ASSERT_TRUE(w);
    struct Case {
        const char* what;
        int year, month;
        bool including;
        const char* sentence;
        QStringList left, right;  // year;month;days of the table's rows
    };
    // January 2024 has seven pay rows in its window: six fill the left half and December goes over
    // to the right. December 2024 finds the rows of April and May, 4 + 6 = 10 days. The window of
    // June 2022 lies before all the sick-leave rows stored here, and still gets its sentence with
    // 0 days and an empty table.
    const Case cases[] = {
        {"January 2024 without it", 2024, 1, false,
         "In perioada:01/2023 - 12/2023 a beneficiat de 21 zile de concediu pentru incapacitate temporar\u00e3 de "
         "munc\u00e3 dupa cum urmeaza:",
         {"2023;1;2", "2023;2;0", "2023;3;5", "2023;6;0", "2023;7;10", "2023;11;1"}, {"2023;12;3"}},
        {"December 2024 with it", 2024, 12, true,
         "In perioada:01/2024 - 12/2024 a beneficiat de 10 zile de concediu pentru incapacitate temporar\u00e3 de "
         "munc\u00e3 dupa cum urmeaza:",
         {"2024;4;4", "2024;5;6"}, {}},
        {"no pay row in the window", 2022, 6, false,
         "In perioada:06/2021 - 05/2022 a beneficiat de 0 zile de concediu pentru incapacitate temporar\u00e3 de "
         "munc\u00e3 dupa cum urmeaza:",
         {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The working year and month are globals read while printing, so the window opened before
        // the loop serves all three cases.
        GCf_A_s = int16_t(c.year);
        GCf_L_s = int16_t(c.month);
        const liststesting::Printed out = certificate(w, 1, true, c.including);
        ASSERT_EQ(out.previews, 1);
        // The sentence holds letters outside ASCII, stored as UTF-8 bytes; QLatin1String, used for
        // the plain texts elsewhere, would turn each such letter into two characters and the
        // search would fail.
        const int I = rowOf(out.cells, QString::fromUtf8(QByteArray(c.sentence)));
        ASSERT_GT(I, 0) << out.cells.toStdString();
        EXPECT_TRUE(out.cells.contains(QStringLiteral("R%1 C1 R%1C1:R%1C12 L - |Anul|").arg(I + 1)));
        // The texts of three cells of a table row, joined; empty when none is written.
        auto cellsOf = [&](int row, std::initializer_list<int> cols) {
            // A cell that was not written adds nothing to the list, so a wholly empty row gives an
            // empty string and the loop below can skip it. A partly written row gives fewer parts
            // and fails the comparison.
            QStringList texts;
            for (int col : cols) {
                const QString head = QStringLiteral("R%1 C%2 ").arg(row).arg(col);
                // The newline in front ties the match to the start of a dump line, and the blank
                // after the column keeps C1 from matching C13. From a line ending in |2023| the
                // first section() cuts the line off at its end and the second takes the part
                // between the bars, 2023.
                const int at = out.cells.indexOf(QLatin1Char('\n') + head);
                if (at >= 0) texts << out.cells.mid(at + 1).section(QLatin1Char('\n'), 0, 0).section(QLatin1Char('|'), 1, 1);
            }
            return texts.join(QLatin1Char(';'));
        };
        QStringList left, right;
        // The table's heading is at I + 1, so k = 1 to 6 reads rows I + 2 to I + 7. Left and right
        // are collected apart because the order is down the left half first, not across.
        for (int k = 1; k <= 6; ++k) {
            if (const QString l = cellsOf(I + 1 + k, {1, 13, 24}); !l.isEmpty()) left << l;
            if (const QString r = cellsOf(I + 1 + k, {35, 46, 57}); !r.isEmpty()) right << r;
        }
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(right, c.right);
        // The same distance is asked for with seven, two and no table rows: the table keeps its
        // six-row height whatever it holds, and the signatures stay nine rows below the sentence.
        EXPECT_EQ(rowOf(out.cells, QStringLiteral("Reprezentant legal")), I + 1 + 8);
    }
}

// Covers the wording that depends on the person: the form of address, "sus-numitului" or
// "sus-numitei", county or sector, and the hire date, for which a line of underscores is printed
// when the field is NULL.
TEST_F(SanTest, TheEmployeesRowsFollowThePerson) {
    struct Case {
        const char* what;
        const char* update;
        QStringList present;
    };
    const Case cases[] = {
        {"a man of Ilfov", "", {"|Prin prezenta se certifica faptul ca D-nul|", "|Popescu Ion|", "|10.05.2019|",
                                "|Ilfov|", "|Prezenta serveste sus-numitului la|",
                                "|salariat incepand cu data de 01.03.2020 si i s-a retinut"}},
        {"a woman of sector 3 without a hire date",
         "UPDATE pPerson SET Sex = 1, Adr_Sec = 3, DataUnit = NULL WHERE Marca = 1",
         {"|Prin prezenta se certifica faptul ca D-na|", "C28 R15C28:R15C50 C B |3|",
          "|Prezenta serveste sus-numitei la|", "|salariat incepand cu data de __________ si i s-a retinut"}},
    };
    lists::frmC_Adev* w = open();
    ASSERT_TRUE(w);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty update means the employee as stored. That case has to stand first, because the
        // update of the second one remains in the database for whatever is printed after it.
        if (*c.update) DBConn->Execute(QLatin1String(c.update));
        const liststesting::Printed out = certificate(w, 1, true);
        for (const QString& p : c.present) EXPECT_TRUE(out.cells.contains(p)) << p.toStdString() << "\n" << out.cells.toStdString();
    }
}

// The same certificate is printed without and then with Antet/antet.jpg in the host folder. When
// the picture is there, the employer's label and name are no longer written as text, while the
// annex title still is.
TEST_F(SanTest, TheHeaderPictureCarriesTheEmployer) {
    lists::frmC_Adev* w = open();
    ASSERT_TRUE(w);
    liststesting::Printed out = certificate(w, 3, true);
    EXPECT_TRUE(out.cells.contains(QStringLiteral("R4 C1 R4C1:R4C20 L B |Denumirea angajatorului|")));
    EXPECT_TRUE(out.cells.contains(QStringLiteral("R4 C21 R4C21:R4C66 C B |SC Test SRL|"))) << out.cells.toStdString();
    EXPECT_TRUE(out.cells.contains(QStringLiteral("H1.1 |")));
    QString folder;
    wfZorvexInterface::Wrk().GetHostFolder(folder);
    // QImage::save does not create missing folders, so the folder is made first; otherwise the
    // ASSERT on saving would end the test before the second print.
    QDir(folder).mkpath(QStringLiteral("Antet"));
    const QString path = QDir(folder).filePath(QStringLiteral("Antet/antet.jpg"));
    QImage picture(8, 4, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(path, "JPG"));
    out = certificate(w, 3, true);
    // The picture goes away right after printing and ahead of the checks, because its presence
    // changes the header of any certificate printed later from this folder.
    QFile::remove(path);
    EXPECT_FALSE(out.cells.contains(QStringLiteral("Denumirea angajatorului"))) << out.cells.toStdString();
    EXPECT_FALSE(out.cells.contains(QStringLiteral("|SC Test SRL|")));
    EXPECT_FALSE(out.cells.contains(QStringLiteral("H1.1 |")));
    EXPECT_TRUE(out.cells.contains(QStringLiteral("|ANEXA Nr. 2|")));
}

// Renaming the column lets the real query fail in the database. One message, no preview, an empty
// grid and an empty status text are expected together: the failure must not leave a half-drawn
// certificate or a progress text behind. The column stays renamed for the last print, which
// succeeds because the query is not needed without the table.
TEST_F(SanTest, AFailingSickLeaveQueryShowsItsMessageAndLeavesNothingDrawn) {
    lists::frmC_Adev* w = open();
    ASSERT_TRUE(w);
    DBConn->Execute(QStringLiteral("ALTER TABLE pArhCorvalt RENAME COLUMN ZB_Cal TO ZB_Cal_x"));
    // Messages from opening the window are dropped, so that the one found below can come just from
    // this print.
    boxes.texts.clear();
    const liststesting::Printed out = certificate(w, 1, true);
    EXPECT_EQ(out.previews, 0);
    EXPECT_TRUE(boxed(QStringLiteral("Eroare la obtinerea recordset-ului mod_LsAdev::GetRcsLsAdevZileCM")))
        << boxes.texts.join(QLatin1Char('/')).toStdString();
    EXPECT_EQ(w->printGrid(1)->GetRowCount(), 0);
    EXPECT_TRUE(workspace()->statusText().isEmpty());
    // Without the table the certificate needs no sick-leave days.
    EXPECT_EQ(certificate(w, 1, false).previews, 1);
}

// The first certificate is the fuller one, with four co-insured persons, the table and a signer,
// and the second is the barest, so any cell not cleared in between stays visible.
TEST_F(SanTest, ASecondCertificateShowsNothingOfTheFirst) {
    lists::frmC_Adev* w = open();
    ASSERT_TRUE(w);
    w->signatures()->SetCellValue(1, 4, QStringLiteral("1"));
    const liststesting::Printed first = certificate(w, 1, true);
    ASSERT_TRUE(first.cells.contains(QStringLiteral("|Popescu Vasile|")));
    w->signatures()->SetCellValue(1, 4, QStringLiteral("0"));
    const liststesting::Printed second = certificate(w, 3, false);
    for (const char* gone : {"Popescu", "4. Nume, prenume,", "In perioada:", "Director", "|2023|"})
        EXPECT_FALSE(second.cells.contains(QLatin1String(gone))) << gone << "\n" << second.cells.toStdString();
    // The title is in row 8 with the table and in row 9 without it. A title left over from the
    // first certificate would not be overwritten by the second and would be counted here as a
    // second one.
    EXPECT_EQ(second.cells.count(QStringLiteral("|ADEVERINTA|")), 1);
}

TEST_F(SanTest, TheRightSidesFirstSignerBeginsTwoRowsLower) {
    lists::frmC_Adev* w = open();
    ASSERT_TRUE(w);
    // In the signature grid column 1 ticks a signer for the left side and column 4 for the right.
    // Row 2 is ticked for both, so "Contabil sef" has to appear twice.
    corvalt::print::TabulorGrid* g = w->signatures();
    g->SetCellValue(1, 4, QStringLiteral("1"));
    g->SetCellValue(2, 4, QStringLiteral("1"));
    g->SetCellValue(2, 1, QStringLiteral("1"));
    const liststesting::Printed out = certificate(w, 3, false);
    // The left side starts at S + 1 and the right one at S + 3. On the right a signer takes three
    // rows, role, name and a free one, which puts the second role at S + 6.
    const int S = rowOf(out.cells, QStringLiteral("Reprezentant legal"));
    ASSERT_GT(S, 0);
    EXPECT_TRUE(out.cells.contains(QStringLiteral("R%1 C1 R%1C1:R%1C26 L B |Contabil sef|").arg(S + 1))) << out.cells.toStdString();
    EXPECT_TRUE(out.cells.contains(QStringLiteral("R%1 C40 R%1C40:R%1C65 L B |Director|").arg(S + 3)));
    EXPECT_TRUE(out.cells.contains(QStringLiteral("R%1 C40 R%1C40:R%1C65 L B |Ionescu Maria|").arg(S + 4)));
    EXPECT_TRUE(out.cells.contains(QStringLiteral("R%1 C40 R%1C40:R%1C65 L B |Contabil sef|").arg(S + 6)));
}

}  // namespace
}  // namespace corvalt::lists::adevdrawn

namespace corvalt::lists::adevdrawn {
namespace {

// The client edition's certificate: the running numbers of a run, the fiscal code, the
// fixed signatory and the rows the co-insured lines push.
class SanClientTest : public SanTest {
protected:
    // The client edition is registered on top of the standard one from the base SetUp. The role is
    // stored with blanks on both ends because the printed text is expected without them, and the
    // pair is read by column: role in [0][0], name in [1][0].
    void SetUp() override {
        SanTest::SetUp();
        mod_LsAdev::RegisterLsAdevSanClient();
        GCf_ModCReal = Value(int32_t(252));
        GCf_Semn = {};
        GCf_Semn[0][0] = Value(QStringLiteral(" Director general "));
        GCf_Semn[1][0] = Value(QStringLiteral("Ene Maria"));
    }
    // These globals outlive the test object, so the edition number and the fiscal code are put
    // back before the base fixture takes down the rest.
    void TearDown() override {
        GCf_ModCReal = Value(int32_t(0));
        GCf_CodFiscal = savedFiscal;
        SanTest::TearDown();
    }
    // Filled when the fixture object is built, which is before SetUp and before a test body can
    // change the fiscal code.
    QString savedFiscal = GCf_CodFiscal;
};

// One key press prints all three employees. Declaring Maria and adding Dan gives Popescu six
// co-insured persons, three more than the minimum, so his signatory stands at 35 + 3 = 38 and the
// others' at 35. The numbers run from the entered 120 to 122 in grid order, not by employee
// number.
TEST_F(SanClientTest, ARunNumbersTheCertificatesAndTheSignatoryFollowsTheCoInsured) {
    DBConn->Execute(QStringLiteral("UPDATE pPersIn SET InDecAsS = 1 WHERE Marca = 1"));
    DBConn->Execute(QStringLiteral("INSERT INTO pPersIn (Cod_Unit, Anul, Luna, Marca, Nume, Prenume, CNP_PersIn, "
                                   "InDecAsS) VALUES (1, 2024, 5, 1, 'Popescu', 'Dan', '1600101400017', 1)"));
    GCf_CodFiscal.clear();
    lists::frmC_Adev* w = open();
    ASSERT_TRUE(w);
    chooseType(w, 1);
    fill(w, QStringLiteral("120"), QStringLiteral("la medicul de familie"));
    control<QLineEdit>(w, QStringLiteral("Tx_Serv"))->setText(QStringLiteral("la medicul de familie"));
    flags = {};
    flags.values[0] = true;  // the table is not part of this edition's certificate
    pressKey(w, Qt::Key_F3);
    struct Seen {
        QString number, fiscal, role, name;
        int nameRow = 0, rows = 0;
    };
    std::vector<Seen> seen;
    // The callback reads the grid once per printed certificate, while its cells are still there;
    // afterwards the grid could show one certificate at most.
    const liststesting::Printed out = liststesting::PrintGrid(
        w->printGrid(1), false,
        [&] { pressKey(w, Qt::Key_F9); },
        0,
        [&](const corvalt::print::TabulorGrid& g) {
            Seen s;
            s.number = g.GetCellValue(1, 53);
            s.fiscal = g.GetCellValue(5, 40);
            s.rows = g.GetRowCount();
            // The signatory is searched for by name, as the row is what the test wants to find
            // out, and the role is taken from the row above. If the name is missing, nameRow stays
            // 0 and the comparison fails.
            for (int r = 1; r <= g.GetRowCount(); ++r)
                if (g.GetCellValue(r, 1) == QLatin1String("Ene Maria")) {
                    s.nameRow = r;
                    s.role = g.GetCellValue(r - 1, 1);
                }
            seen.push_back(s);
        });
    ASSERT_EQ(out.previews, 3);
    ASSERT_EQ(seen.size(), 3u);
    // The grid's order: Ionescu (2), Popescu (1) with six co-insured persons, Vasilescu (3).
    const int rows[] = {35, 38, 35};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(seen[i].number, QString::number(120 + int(i)));
        EXPECT_EQ(seen[i].fiscal, QStringLiteral(" RO0"));
        EXPECT_EQ(seen[i].role, QStringLiteral("Director general"));
        EXPECT_EQ(seen[i].nameRow, rows[i]) << i;
        EXPECT_GE(seen[i].rows, rows[i]);
    }
}

// The table's flag is set, and still neither the period sentence nor the hire-date wording may
// appear: this edition ignores the flag.
TEST_F(SanClientTest, TheEarlierModelWithoutTableOrHireDate) {
    GCf_CodFiscal = QStringLiteral("RO1234567");
    lists::frmC_Adev* w = open();
    ASSERT_TRUE(w);
    chooseType(w, 1);
    fill(w, QStringLiteral("5"), QStringLiteral("la medicul de familie"));
    flags = {};
    flags.values[0] = true;
    const liststesting::Printed out = print(w, 3);
    ASSERT_EQ(out.previews, 1);
    // The number cell shows 0 although 5 was typed into the form, so on this path the printed
    // number does not come from the field.
    for (const char* line : {"R1 C3 R1C3:R1C22 L B |Ordin 903 din 19/11/2007|", "R1 C53 R1C53:R1C57 R B |0|",
                             "R3 C3 R3C3:R3C13 R B |ANEXA Nr. 1^1|", "R4 C21 R4C21:R4C51 C B |SC Test SRL|",
                             "R5 C40 R5C40:R5C51 C B | RORO1234567|", "R9 C1 R9C1:R9C67 C B |ADEVERINTA|",
                             "R17 C1 R17C1:R17C67 L - |salariat si i s-a retinut si virat lunar contributia pentru "
                             "asigurari sociale de|",
                             "R29 C4 R29C4:R29C31 L - |Prezenta serveste sus-numitului la|",
                             "R30 C1 R30C1:R32C66 C B |la medicul de familie|"})
        EXPECT_TRUE(out.cells.contains(QLatin1String(line))) << line << "\n" << out.cells.toStdString();
    EXPECT_TRUE(out.cells.contains(QStringLiteral("R22 C4 R22C4:R22C18 L - |1. Nume, prenume,|")));
    EXPECT_FALSE(out.cells.contains(QStringLiteral("In perioada")));
    EXPECT_FALSE(out.cells.contains(QStringLiteral("salariat incepand cu data de")));
}

}  // namespace
}  // namespace corvalt::lists::adevdrawn

namespace corvalt::lists::adevdrawn {
namespace {

// The status certificates of the three employees of May 2024 read back from their PDF,
// written by hand in golden/ADEV_SAN.md: number 7, date 10.06.2024, purpose "la
// medicul de familie", the table of the sick-leave days without May, the director
// signing on the left.
TEST_F(SanTest, EachStatusCertificateReadsAsWrittenByHand) {
    if (!havePdfText()) GTEST_SKIP() << "no pdftotext";
    // A new window per employee starts the form and the signature grid afresh. It is deleted and
    // the pending events are handled before the next one opens. Without pdftotext there is no text
    // to compare, hence the skip above.
    for (int marca : {1, 2, 3}) {
        const QString file = QStringLiteral("adev_san_%1.txt").arg(marca);
        SCOPED_TRACE(file.toStdString());
        lists::frmC_Adev* w = open();
        ASSERT_TRUE(w);
        w->signatures()->SetCellValue(1, 1, QStringLiteral("1"));
        chooseType(w, 1);
        fill(w, QStringLiteral("7"), QStringLiteral("la medicul de familie"), QString(), false);
        flags = {};
        flags.values[0] = true;
        const liststesting::Printed out =
            print(w, marca, true, marca == 1 ? QStringLiteral("adev_san_1.png") : QString());
        ASSERT_EQ(out.previews, 1);
        compareLines(linesOf(out.pdfText), expected(file));
        delete w;
        QApplication::processEvents();
    }
}

}  // namespace
}  // namespace corvalt::lists::adevdrawn

namespace corvalt::lists::adevdrawn {
namespace {

// The client edition's status certificates of the three employees read back from their
// PDF (golden/ADEV_SAN.md): number 12 from the run, the unit's first signatory.
TEST_F(SanClientTest, EachClientCertificateReadsAsWrittenByHand) {
    if (!havePdfText()) GTEST_SKIP() << "no pdftotext";
    for (int marca : {1, 2, 3}) {
        const QString file = QStringLiteral("adev_san252_%1.txt").arg(marca);
        SCOPED_TRACE(file.toStdString());
        lists::frmC_Adev* w = open();
        ASSERT_TRUE(w);
        chooseType(w, 1);
        fill(w, QString(), QStringLiteral("la medicul de familie"));
        flags = {};
        choose(w, marca);
        control<QLineEdit>(w, QStringLiteral("Tx_Serv"))->setText(serv_);
        // SelLsAdev is called directly with 12 as the running number, which is why the number
        // field was filled with an empty text. The person has to be chosen in the window before
        // this call, and the true asks for the PDF text that is compared below.
        const liststesting::Printed out = liststesting::PrintGrid(
            w->printGrid(1), true, [&] { mod_LsAdev::SelLsAdev(w->handOver(), marca, 12, flags); });
        ASSERT_EQ(out.previews, 1);
        compareLines(linesOf(out.pdfText), expected(file));
        delete w;
        QApplication::processEvents();
    }
}

}  // namespace
}  // namespace corvalt::lists::adevdrawn
