// The contribution-bases (type 6), night-work (type 7) and withholding (type 3)
// certificates printed from the certificates window through the dispatcher on the
// fixture of adev_drawn_support.h: the months of each table, the amounts and their
// totals, the body's wording, the signers and pictures, the stops, and the source of
// the withheld amounts.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>

#include "data/Dialect.h"
#include "data/testing/TestDatabase.h"
#include "lists/certificates/LsAdevBazeCAS.h"
#include "lists/certificates/LsAdevRetineri.h"
#include "lists/certificates/LsAdevSporNoapte.h"
#include "lists/certificates/tests/adev_drawn_support.h"
#include "platform/print/Sheet.h"
#include "platform/value/Regional.h"
#include "shell/wfZorvexInterface.h"
#include "platform/host/ZorvexWorkSpace.h"

namespace corvalt::lists::adevdrawn {
namespace {

// A picture file under the host's Antet folder; removed again by the test's end.
class AntetFile {
public:
    // The extension chooses the format: a name ending in ".jpg" is written as JPEG and any other
    // name as BMP, so a ".png" name would hold BMP data. EXPECT_TRUE is used because a fatal gtest
    // assertion returns from the function, which a constructor does not allow.
    explicit AntetFile(const QString& name) {
        QString folder;
        wfZorvexInterface::Wrk().GetHostFolder(folder);
        QDir(folder).mkpath(QStringLiteral("Antet"));
        path_ = QDir(folder).filePath(QStringLiteral("Antet/") + name);
        QImage picture(8, 4, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        EXPECT_TRUE(picture.save(path_, name.endsWith(QStringLiteral(".jpg")) ? "JPG" : "BMP"));
    }
    // The file lives as long as the object, so a test must keep the object in scope until the
    // certificate is printed. Created halfway through a test, it gives a print without the picture
    // followed by one with it.
    ~AntetFile() { QFile::remove(path_); }

private:
    // The full path is kept so that the destructor removes exactly the file that was written,
    // without asking for the host folder again.
    QString path_;
};

// Amounts are printed with the decimal separator of the current regional settings. Expected texts
// are built with it, so "4900" + s + "5" matches 4900.5 or 4900,5 alike.
QString sep() { return QString(corvalt::Regional::current().decimalSeparator); }

// ---- the contribution bases certificate

TEST(AdevBasesMonths, TheTwelveMonthsBeforeTheWorkingMonth) {
    struct Case {
        int year, month, k, rowYear, rowMonth;
    };
    // k counts months backwards from the working month. From March 2024, k = 1 is February 2024
    // and k = 12 is March 2023, the same month a year earlier. January and December test the two
    // ends of the year: from January, k = 1 already falls in the previous year, while from
    // December only k = 12 does.
    const Case cases[] = {
        {2024, 3, 1, 2024, 2}, {2024, 3, 12, 2023, 3}, {2024, 1, 1, 2023, 12},
        {2024, 1, 12, 2023, 1}, {2024, 12, 1, 2024, 11}, {2024, 12, 12, 2023, 12},
    };
    for (const Case& c : cases) {
        int y = 0, m = 0;
        mod_LsAdev::BasesMonth(c.year, c.month, c.k, y, m);
        // Year and month are joined into one number, such as 202402, so one comparison covers both
        // and a failure shows the whole month.
        EXPECT_EQ(y * 100 + m, c.rowYear * 100 + c.rowMonth) << c.year << "." << c.month << " k=" << c.k;
    }
}

class BasesTest : public AdevDrawnTest {
protected:
    // Expects exactly one preview, so a test in which printing must stop calls print() itself. The
    // options come from the member flags, which print() hands to the dispatcher; they have to be
    // set before this call.
    QString certificate(lists::frmC_Adev* w, int marca, const QString& number = QStringLiteral("12")) {
        chooseType(w, 6);
        fill(w, number, QStringLiteral("la banca"));
        const liststesting::Printed out = print(w, marca);
        EXPECT_EQ(out.previews, 1);
        return out.cells;
    }
    // The four cells of the month rows and of the total row, top to bottom.
    static QStringList table(const QString& cells) {
        // The table is located from its end: twelve month rows stand directly above the total,
        // which makes 13 entries. The searched text includes the trailing blank of the cell. If
        // there is no such row, rowOf gives -1, the loop does not start and the list stays empty.
        const int total = rowOf(cells, QStringLiteral("T O T A L "));
        QStringList out;
        for (int r = total - 12; total > 0 && r <= total; ++r) out << rowTexts(cells, r);
        return out;
    }
};

TEST_F(BasesTest, TheMonthsOfTheBasesRowWithTheirTotals) {
    lists::frmC_Adev* w = open();
    ASSERT_TRUE(w);
    const QString s = sep();
    // April 2024 back to May 2023; November 2023 has no bases.
    const QStringList want = {
        "Aprilie   ;2024;5000;21 / 21",     "Martie    ;2024;4900" + s + "5;20 / 21",
        "Februarie ;2024;4900;22 / 22",     "Ianuarie  ;2024;4800;21 / 21",
        "Decembrie ;2023;4800;19 / 20",     "Noiembrie ;2023;0;0 / 0",
        "Octombrie ;2023;4700;22 / 22",     "Septembrie;2023;4700;21 / 21",
        "August    ;2023;4600;20 / 22",     "Iulie     ;2023;4600;21 / 21",
        "Iunie     ;2023;4500;22 / 22",     "Mai       ;2023;4500" + s + "25;20 / 20",
        "T O T A L ;52000" + s + "75;229 / 233",
    };
    const QString cells = certificate(w, 1);
    // The bases add up to 52000.75, fractions included, and the days to 229 and 233. Bz_PSan01
    // belongs to the newest month, April 2024, and Bz_PSan12 to May 2023. November keeps its row
    // with zeros, so the table has twelve months whatever the amounts are.
    EXPECT_EQ(table(cells), want) << cells.toStdString();
    // The cells are captured while the preview is up. A test that needs the grid itself, for row
    // counts, heights or pictures, must therefore look at it in the callback of PrintGrid.
    EXPECT_EQ(w->printGrid(1)->GetRowCount(), 0) << "the grid is cleared after the preview";
}

TEST_F(BasesTest, InMarchTheTableRunsFromFebruaryBackToMarch) {
    lists::frmC_Adev* w = open();
    ASSERT_TRUE(w);
    // Only the first and the last base are filled, which pins both ends of the period: 111 goes to
    // February 2024 and 1212 to March 2023. The total is 111 + 1212 = 1323, so the columns left
    // out count as nothing.
    DBConn->Execute(QStringLiteral("INSERT INTO pBazeCAS (Cod_Unit, Anul, Luna, Marca, Bz_PSan01, Bz_PSan12) VALUES "
                                   "(1, 2024, 3, 1, 111, 1212)"));
    // AdevDrawnTest::TearDown puts the month back to May.
    GCf_L_s = 3;
    const QStringList rows = table(certificate(w, 1));
    // Fatal, because the lines below index the list up to 12.
    ASSERT_EQ(rows.size(), 13);
    EXPECT_EQ(rows.first(), QStringLiteral("Februarie ;2024;111;0 / 0")) << "the name padded to ten";
    EXPECT_EQ(rows[11], QStringLiteral("Martie    ;2023;1212;0 / 0"));
    EXPECT_EQ(rows[12], QStringLiteral("T O T A L ;1323;0 / 0"));
}

TEST_F(BasesTest, TheBodyFollowsThePersonAndTheOptions) {
    // A half shows how the salary is made whole: 3000.5 prints as 3001. The total of the
    // night-work certificate goes the other way, 800.5 to 800, so the two roundings must not be
    // merged.
    DBConn->Execute(QStringLiteral("UPDATE pCorvalt SET SalBaza = 3000.5 WHERE Cod_Unit = 1 AND Marca = 1"));
    struct Case {
        const char* what;
        int marca;
        const char* update;
        std::vector<int> flags;  // the dispatcher's numbers
        const char* number;
        QStringList present;
        QStringList absent;
    };
    // The cases share one database and their updates are not undone, so their order matters. The
    // account RO49AAAA set for the bank outside the table is still there in the two bank cases
    // after it, and the sex and leaving date of "a woman who left" stay for all that follow. A new
    // case has to reckon with what the earlier ones wrote.
    const Case cases[] = {
        {"a man", 1, "", {}, "12",
         {"|Prin prezenta se adevereste ca D-nul|", "|, este angajat la|", "|Prezenta serveste sus-numitului la:|",
          "R18 C25 R18C25:R18C32 R B |3001|", "R7 C4 R7C4:R7C13 R B |12|"},
         {}},
        {"an empty sex", 1, "UPDATE pPerson SET Sex = NULL WHERE Marca = 1", {}, "12", {"|, este angajata la|"}, {}},
        {"a woman who left", 1, "UPDATE pPerson SET Sex = 1, DataPlec = '2024-05-31' WHERE Marca = 1", {}, "0",
         {"|Prin prezenta se adevereste ca D-na|", "|, a fost angajata la|", "|Prezenta serveste sus-numitei la:|",
          "R20 C1 R20C1:R20C65 L - |Plecat din unitate cu data: 31.05.2024|"},
         {"R7 C4 R7C4:R7C13 R B |0|"}},
        {"a sector", 1, "UPDATE pPerson SET Adr_Sec = 3 WHERE Marca = 1", {}, "12", {"R16 C28 R16C28:R16C49 C B |3|"},
         {}},
        {"no hire date", 1, "UPDATE pPerson SET DataUnit = NULL WHERE Marca = 1", {}, "", {"|  /  /    |"},
         {"R7 C4 R7C4:R7C13 R B |0|"}},
        {"without the salary, with the lines under the unit's row", 1, "", {17, 4, 5}, "12",
         {"R18 C1 R18C1:R18C65 L - |Locul de munca: Atelier|", "R19 C1 R19C1:R19C65 L - |Functia: INGINER|"},
         {"|cu un salariu de baza de|"}},
        {"a bank outside the table", 1, "UPDATE pPerson SET codbanca = 19, contpers = 'RO49AAAA' WHERE Marca = 1", {8},
         "12", {"R20 C1 R20C1:R20C65 L - |Banca: Fara banca IBAN: RO49AAAA|"}, {}},
        {"no bank", 1, "UPDATE pPerson SET codbanca = NULL WHERE Marca = 1", {8}, "12",
         {"|Banca: Fara banca IBAN: RO49AAAA|"}, {}},
        {"a bank of the table", 1, "UPDATE pPerson SET codbanca = 8 WHERE Marca = 1", {8}, "12",
         {"|Banca: B.R.D. IBAN: RO49AAAA|"}, {}},
        {"the name cut to 30", 2, "", {}, "12", {"|Ionescu-Dumitrescu-Popovici Ma|"}, {}},
    };
    lists::frmC_Adev* w = open();
    ASSERT_TRUE(w);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without an update text the case prints the data as the previous cases left it.
        if (*c.update) DBConn->Execute(QLatin1String(c.update));
        flags = {};
        // The options are numbered from 1 and stored from 0: number 17 sets values[16]. They are
        // cleared first, so no option carries over from the case before.
        for (int n : c.flags) flags.values[size_t(n - 1)] = true;
        const QString cells = certificate(w, c.marca, QLatin1String(c.number));
        // The bars around a text make it match a whole cell; with the position in front, the row,
        // the merged range and the alignment are checked as well.
        for (const QString& p : c.present) EXPECT_TRUE(cells.contains(p)) << p.toStdString() << "\n" << cells.toStdString();
        for (const QString& a : c.absent) EXPECT_FALSE(cells.contains(a)) << a.toStdString();
    }
}

TEST_F(BasesTest, AllNumbersOfThePersonAddTheirBaseSalariesOnly) {
    // Number 5 repeats Popescu's name and CNP, so 1 and 5 stand for the same person. The salaries
    // give 3000.5 + 2000 = 5000.5, printed as 5001. The base of 7777 is there to be noticed if it
    // were added to April's 5000.
    const char* const rows[] = {
        "UPDATE pCorvalt SET SalBaza = 3000.5 WHERE Cod_Unit = 1 AND Marca = 1",
        "INSERT INTO pPerson (Cod_Unit, Marca, Nume, Prenume, CNP, DataUnit, Plecat) VALUES (1, 5, 'Popescu', 'Ion', "
        "'1800101400011', '2021-01-01', 0)",
        "INSERT INTO pCorvalt (Cod_Unit, Anul, Luna, Marca, SalBaza) VALUES (1, 2024, 5, 5, 2000)",
        "INSERT INTO pBazeCAS (Cod_Unit, Anul, Luna, Marca, Bz_PSan01) VALUES (1, 2024, 5, 5, 7777)",
    };
    for (const char* r : rows) DBConn->Execute(QLatin1String(r));
    lists::frmC_Adev* w = open();
    ASSERT_TRUE(w);
    flags.values[5] = true;  // Veniturile insumate pt toate marcile
    QString cells = certificate(w, 1);
    EXPECT_TRUE(cells.contains(QStringLiteral("R18 C25 R18C25:R18C32 R B |5001|"))) << cells.toStdString();
    EXPECT_EQ(table(cells).first(), QStringLiteral("Aprilie   ;2024;5000;21 / 21")) << "only the number's own bases";
    // Cleared first, so that option 7 acts alone; with option 6 still set the salary would remain
    // 5001.
    flags = {};
    flags.values[6] = true;  // Sal. baza insumat pt toate marcile: nothing on this certificate
    cells = certificate(w, 1);
    EXPECT_TRUE(cells.contains(QStringLiteral("R18 C25 R18C25:R18C32 R B |3001|")));
}

TEST_F(BasesTest, SignersWithTheirPicturesOrTheStampOfTheAccount) {
    DBConn->Execute(QStringLiteral("UPDATE CFGCorvalt SET Semn3 = 'Sef HR', NumeSemn3 = 'Pop Ana' WHERE CodNod = 1"));
    // Both pictures exist during both runs. The first run can then show the stamp standing in for
    // a signer, and the second that a signer keeps the stamp away even though its file is there.
    const AntetFile stamp(QStringLiteral("SemnaturaAdevBazeCASS_") + wfZorvexInterface::GetUserName().Account +
                          QStringLiteral(".bmp"));
    const AntetFile director(QStringLiteral("semnatura_Director.bmp"));
    lists::frmC_Adev* w = open();
    ASSERT_TRUE(w);
    chooseType(w, 6);
    fill(w, QStringLiteral("12"), QStringLiteral("la banca"));
    struct Seen {
        int total = 0, rows = 0, stampRow = 0, directorPictureRow = 0, directorHeight = 0;
    };
    // Calls PrintGrid directly, not print(), because the row numbers and pictures have to be read
    // before the grid is cleared. Both runs use the same window, so the ticks set between them are
    // the one difference.
    auto run = [&] {
        Seen seen;
        choose(w, 1);
        const liststesting::Printed out = liststesting::PrintGrid(
            w->printGrid(1), false, [&] { mod_LsAdev::SelLsAdev(w->handOver(), 1, 0, flags); }, 0,
            [&](const corvalt::print::TabulorGrid& g) {
                seen.rows = g.GetRowCount();
                // The column tells the pictures apart: the stamp is placed in column 3 and the
                // director's signature in column 19. A row number left at 0 means that no such
                // picture was found, as grid rows start at 1.
                for (int r = 1; r <= g.GetRowCount(); ++r) {
                    if (g.GetCellValue(r, 1) == QLatin1String("T O T A L ")) seen.total = r;
                    if (g.sheet().cell(r, 3).picture) seen.stampRow = r;
                    if (g.sheet().cell(r, 19).picture) {
                        seen.directorPictureRow = r;
                        seen.directorHeight = g.GetRowHeight(r);
                    }
                }
            });
        EXPECT_EQ(out.previews, 1);
        return std::make_pair(seen, out.cells);
    };
    // Nobody signs: the stamp below the table, in the row after the empty one.
    auto [none, noneCells] = run();
    EXPECT_EQ(none.stampRow, none.total + 2);
    // Without a signer the rows reserved for signatures stay, eleven below the total.
    EXPECT_EQ(none.rows, none.total + 11);
    // The director on the left, the head of HR on the right: four rows apart by side.
    w->signatures()->SetCellValue(1, 1, QStringLiteral("1"));
    // In the signature grid the row is the person and the column the side: column 1 ticks the
    // left, column 4 the right. Row 3 is the head of HR written to CFGCorvalt above.
    w->signatures()->SetCellValue(3, 4, QStringLiteral("1"));
    auto [signed_, cells] = run();
    EXPECT_EQ(signed_.stampRow, 0) << "never the stamp with a signer";
    EXPECT_EQ(rowOf(cells, QStringLiteral("Director")), signed_.total + 2);
    EXPECT_EQ(rowOf(cells, QStringLiteral("Ionescu Maria")), signed_.total + 3);
    EXPECT_EQ(rowOf(cells, QStringLiteral("Sef HR")), signed_.total + 2);
    // Column 40 proves the side; the row alone would not, since both blocks begin in the same row.
    EXPECT_TRUE(cells.contains(QStringLiteral("C40 R%1C40:R%1C65 L B |Sef HR|").arg(signed_.total + 2)));
    EXPECT_EQ(signed_.directorPictureRow, signed_.total + 3);
    EXPECT_EQ(signed_.directorHeight, 60);
    // A block takes four rows. Starting at total + 2, after the empty row, it ends at total + 5,
    // and that is the last row of the grid.
    EXPECT_EQ(signed_.rows, signed_.total + 5) << "the rows below the last block are deleted";
}

// The unit's lines take six rows, and the picture replaces them: "Nr." moves from row 7 to row 1
// and the title from row 9 to row 3. The next test holds the same two positions without the
// picture, so a change to the header rows has to keep both in step.
TEST_F(BasesTest, WithTheHeaderPictureTheCertificateStartsAtTheTop) {
    const AntetFile header(QStringLiteral("antet.jpg"));
    lists::frmC_Adev* w = open();
    ASSERT_TRUE(w);
    const QString cells = certificate(w, 1);
    EXPECT_TRUE(cells.contains(QStringLiteral("R1 C1 R1C1:R1C3 L B |Nr.|"))) << cells.toStdString();
    EXPECT_TRUE(cells.contains(QStringLiteral("R3 C1 R3C1:R3C65 C B |ADEVERINTA|")));
    EXPECT_FALSE(cells.contains(QStringLiteral("SC Exemplu Productie SRL")));
}

TEST_F(BasesTest, WithoutAHeaderPictureTheUnitsLinesComeFirst) {
    lists::frmC_Adev* w = open();
    ASSERT_TRUE(w);
    const QString cells = certificate(w, 1);
    for (const char* line : {"R1 C2 R1C2:R1C32 L - |SC Exemplu Productie SRL|",
                             "R3 C2 R3C2:R3C32 L - |COD FISCAL RO1234567 R.C. J40/123/2005|",
                             "R7 C1 R7C1:R7C3 L B |Nr.|", "R9 C1 R9C1:R9C65 C B |ADEVERINTA|"})
        EXPECT_TRUE(cells.contains(QLatin1String(line))) << line << "\n" << cells.toStdString();
}

TEST_F(BasesTest, AUnitWithRowsOfSeveralMonthsKeepsItsSixHeaderRows) {
    // Gives the same unit a second row, for April. A header read without regard to the month would
    // repeat the unit's lines and push "Nr." below row 7.
    DBConn->Execute(QStringLiteral("INSERT INTO CFGCorvalt (CodNod, AnDeLucru, LunaDeLucru, DenUnit, CodFiscal) SELECT "
                                   "CodNod, 2024, 4, DenUnit, CodFiscal FROM CFGCorvalt WHERE CodNod = 1"));
    lists::frmC_Adev* w = open();
    ASSERT_TRUE(w);
    // The contribution-bases and night-work certificates are both run, as both print these header
    // lines.
    for (int type : {6, 7}) {
        SCOPED_TRACE(type);
        chooseType(w, type);
        fill(w, QStringLiteral("12"), QString());
        const liststesting::Printed out = print(w, 1);
        EXPECT_TRUE(out.cells.contains(QStringLiteral("R7 C1 R7C1:R7C3 L B |Nr.|"))) << out.cells.toStdString();
        EXPECT_EQ(out.cells.count(QStringLiteral("|SC Exemplu Productie SRL|")), 1);
    }
}

TEST_F(BasesTest, AnEmployeeWithoutABasesRowGetsNoCertificate) {
    lists::frmC_Adev* w = open();
    ASSERT_TRUE(w);
    DBConn->Execute(QStringLiteral("DELETE FROM pBazeCAS WHERE Marca = 2"));
    chooseType(w, 6);
    fill(w, QStringLiteral("12"), QString());
    // Printed with print(), because certificate() would count the absent preview as a failure.
    const liststesting::Printed out = print(w, 2);
    EXPECT_EQ(out.previews, 0);
    EXPECT_EQ(workspace()->statusText(), QStringLiteral("Nu exista inregistrari pentru aceste conditii..."));
    // A second certificate starts from an empty grid.
    const QString next = certificate(w, 1);
    EXPECT_EQ(next.count(QStringLiteral("|ADEVERINTA|")), 1);
    EXPECT_FALSE(next.contains(QStringLiteral("Ionescu")));
}

TEST_F(BasesTest, AFailingEmployeeStatementIsReportedAndStops) {
    lists::frmC_Adev* w = open();
    ASSERT_TRUE(w);
    // PostgreSQL refuses to drop a table that views depend on unless CASCADE is given, and SQLite
    // does not know the word. The table goes after the window is open, so the error comes from the
    // printing.
    DBConn->Execute(stravon::testing::onPostgres() ? QStringLiteral("DROP TABLE pFunctii CASCADE")
                                                   : QStringLiteral("DROP TABLE pFunctii"));
    // Emptied so that the message checked below can only come from this print.
    boxes.texts.clear();
    chooseType(w, 6);
    fill(w, QStringLiteral("12"), QString());
    const liststesting::Printed out = print(w, 1);
    EXPECT_EQ(out.previews, 0);
    EXPECT_TRUE(boxed(QStringLiteral("Eroare la obtinerea recordset-ului mod_LsAdev::GetRcsLsAdev_BazeCAS")))
        << boxes.texts.join(QLatin1Char('/')).toStdString();
    // A failed statement is reported in a box alone; the "no records" text in the status bar is
    // kept for a statement that ran and found nothing.
    EXPECT_TRUE(workspace()->statusText().isEmpty());
}

// ---- the night-work certificate

class NightTest : public AdevDrawnTest {
protected:
    // The purpose comes before the number here, while in BasesTest the third argument is the
    // number. Both are strings, so a call copied from one class to the other compiles and fills
    // the wrong boxes.
    QString certificate(lists::frmC_Adev* w, int marca, const QString& serv = QStringLiteral("la banca"),
                        const QString& number = QStringLiteral("12")) {
        chooseType(w, 7);
        fill(w, number, serv);
        const liststesting::Printed out = print(w, marca);
        EXPECT_EQ(out.previews, 1);
        return out.cells;
    }
    // The month rows between the table head and the total row, and the total row.
    static QStringList table(const QString& cells) {
        // The months begin three rows below the cell "An", as the table head is taller than one
        // row. With no months the total stands right there and is the one entry returned.
        const int head = rowOf(cells, QStringLiteral("An"));
        const int total = rowOf(cells, QStringLiteral("T O T A L "));
        QStringList out;
        for (int r = head + 3; head > 0 && r <= total; ++r) out << rowTexts(cells, r);
        return out;
    }
};

// The rows join the archive with the current month, oldest first, and carry the name held for that
// month, hence POPESCU I. in 2005 and POPESCU ION in 2024. A month with a zero amount gives no
// row, as for Vasilescu, but May 2005 keeps its row although its 0.4 is shown as 0.
TEST_F(NightTest, TheMonthsHeldWithTheOldLeiMadeNewAndAnExactTotal) {
    lists::frmC_Adev* w = open();
    ASSERT_TRUE(w);
    const QString s = sep();
    struct Case {
        int marca;
        QStringList rows;
    };
    const Case cases[] = {
        // 4000 / 10000 = 0.4 and 1500000 / 10000 = 150, up to June 2005; July as stored;
        // 0 + 150 + 150 + 200.5 + 300 = 800.5, made whole once: 800 (halves to even).
        {1,
         {"2005;Mai       ;POPESCU I.;0", "2005;Iunie     ;POPESCU I.;150", "2005;Iulie     ;POPESCU I.;150",
          "2024;Aprilie   ;POPESCU ION;200" + s + "5", "2024;Mai       ;POPESCU ION;300", "T O T A L ;800"}},
        // 0.5 + 0.5 = 1, where a total made whole after every month gives 0.
        {2, {"2024;Aprilie   ;IONESCU MARIA;0" + s + "5", "2024;Mai       ;IONESCU MARIA;0" + s + "5", "T O T A L ;1"}},
        // No increment: the head, then the total 0.
        {3, {"T O T A L ;0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marca);
        const QString cells = certificate(w, c.marca);
        EXPECT_EQ(table(cells), c.rows) << cells.toStdString();
    }
}

TEST_F(NightTest, TheGroupedMonthsSumTheirAmounts) {
    // Runs the two forms of the statement directly, without the window. The first argument asks
    // for grouping by month and the second is the employee.
    const auto plain = DBConn->Execute(mod_LsAdev::GetRcsSporNoapteSql(false, 1));
    const auto grouped = DBConn->Execute(mod_LsAdev::GetRcsSporNoapteSql(true, 1));
    QStringList a, b;
    for (; !plain->Eof(); plain->MoveNext())
        a << plain->GetFldAsString(QStringLiteral("Anul")) + QLatin1Char('.') + plain->GetFldAsString(QStringLiteral("Luna"));
    for (; !grouped->Eof(); grouped->MoveNext())
        b << grouped->GetFldAsString(QStringLiteral("Anul")) + QLatin1Char('.') + grouped->GetFldAsString(QStringLiteral("Luna"));
    EXPECT_EQ(a, (QStringList{"2005.5", "2005.6", "2005.7", "2024.4", "2024.5"}));
    // Grouping must leave the same months in the same order, because the table is printed in the
    // order of the rows.
    EXPECT_EQ(b, a);
}

TEST_F(NightTest, TheBodyFollowsThePersonAndTheOptions) {
    struct Case {
        const char* what;
        int marca;
        const char* update;
        std::vector<int> flags;
        const char* serv;
        const char* number;
        QStringList present;
        QStringList absent;
    };
    // Updates add up from case to case here too. "The lines after the body" starts at row 19
    // because the leaving date set two cases earlier than the hire date still fills row 18. The
    // hire date is the earliest one held: 01.03.2020 at first, then 01.02.2018 once the archive
    // has it.
    const Case cases[] = {
        {"a man", 1, "", {}, "la banca", "12",
         {"|Prin prezenta se adevereste ca D-nul|", "|, este angajat la|", "|Prezenta serveste sus-numitului la:|",
          "R17 C55 R17C55:R17C64 C B |01.03.2020|", "R17 C65 - C - |.|", "R7 C4 R7C4:R7C13 R B |12|"},
         {"|Plecat din unitate"}},
        {"a woman who left", 1, "UPDATE pPerson SET Sex = 1, DataPlec = '2024-05-31' WHERE Marca = 1", {}, "la banca",
         "0",
         {"|Prin prezenta se adevereste ca D-na|", "|, a fost angajata la|", "|Prezenta serveste sus-numitei la:|",
          "R18 C1 R18C1:R18C65 L - |Plecat din unitate cu data: 31.05.2024|"},
         {"R7 C4 R7C4:R7C13 R B |0|"}},
        {"a sector", 1, "UPDATE pPerson SET Adr_Sec = 3 WHERE Marca = 1", {}, "", "12",
         {"R16 C28 R16C28:R16C49 C B |3|"}, {"|Prezenta serveste"}},
        {"the earliest hire date held", 1, "UPDATE pArhPerson SET DataUnit = '2018-02-01' WHERE Marca = 1", {}, "",
         "12", {"R17 C55 R17C55:R17C64 C B |01.02.2018|"}, {}},
        {"the lines after the body", 1, "UPDATE pPerson SET codbanca = 19, contpers = 'RO49AAAA' WHERE Marca = 1",
         {4, 5, 8}, "", "12",
         {"R19 C1 R19C1:R19C65 L - |Locul de munca: Atelier|", "R20 C1 R20C1:R20C65 L - |Functia: INGINER|",
          "R21 C1 R21C1:R21C65 L - |Banca: Fara banca IBAN: RO49AAAA|"},
         {}},
        {"the name cut to 30", 2, "", {}, "", "12", {"|Ionescu-Dumitrescu-Popovici Ma|"}, {}},
    };
    lists::frmC_Adev* w = open();
    ASSERT_TRUE(w);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (*c.update) DBConn->Execute(QLatin1String(c.update));
        flags = {};
        for (int n : c.flags) flags.values[size_t(n - 1)] = true;
        const QString cells = certificate(w, c.marca, QLatin1String(c.serv), QLatin1String(c.number));
        for (const QString& p : c.present) EXPECT_TRUE(cells.contains(p)) << p.toStdString() << "\n" << cells.toStdString();
        for (const QString& a : c.absent) EXPECT_FALSE(cells.contains(a)) << a.toStdString();
    }
}

TEST_F(NightTest, ThreeLeftSignersAndOneRight) {
    // The third and fourth signers get a title and a name here, so that four persons can be
    // ticked.
    DBConn->Execute(QStringLiteral("UPDATE CFGCorvalt SET Semn3 = 'Sef HR', NumeSemn3 = 'Pop Ana', Semn4 = 'Casier', "
                                   "NumeSemn4 = 'Ilie Dan' WHERE CodNod = 1"));
    lists::frmC_Adev* w = open();
    ASSERT_TRUE(w);
    corvalt::print::TabulorGrid* g = w->signatures();
    for (int r : {1, 2, 3}) g->SetCellValue(r, 1, QStringLiteral("1"));
    g->SetCellValue(4, 4, QStringLiteral("1"));
    int rows = 0;
    chooseType(w, 7);
    fill(w, QStringLiteral("12"), QString());
    choose(w, 1);
    const liststesting::Printed out = liststesting::PrintGrid(
        w->printGrid(1), false, [&] { mod_LsAdev::SelLsAdev(w->handOver(), 1, 0, flags); }, 0,
        [&](const corvalt::print::TabulorGrid& grid) { rows = grid.GetRowCount(); });
    const QString& cells = out.cells;
    const int total = rowOf(cells, QStringLiteral("T O T A L "));
    // Everything below is an offset from the total row, so without that row the comparisons would
    // mean nothing.
    ASSERT_GT(total, 0) << cells.toStdString();
    // Left-hand blocks follow one another every four rows, at total + 1, + 5 and + 9, with the
    // name one row under the title. Unlike on the bases certificate, no empty row comes first. The
    // right side counts for itself, so its one signer also starts at total + 1.
    EXPECT_EQ(rowOf(cells, QStringLiteral("Director")), total + 1);
    EXPECT_EQ(rowOf(cells, QStringLiteral("Contabil sef")), total + 5);
    EXPECT_EQ(rowOf(cells, QStringLiteral("Sef HR")), total + 9);
    EXPECT_EQ(rowOf(cells, QStringLiteral("Pop Ana")), total + 10);
    EXPECT_TRUE(cells.contains(QStringLiteral("R%1 C40 R%1C40:R%1C65 L B |Casier|").arg(total + 1)));
    // Three blocks of four rows end at total + 12.
    EXPECT_EQ(rows, total + 12) << "the rows below the last block of four are deleted";
}

TEST_F(NightTest, NoSignerPlacesTheUsersSignatureWhenItsFileExists) {
    lists::frmC_Adev* w = open();
    ASSERT_TRUE(w);
    chooseType(w, 7);
    fill(w, QStringLiteral("12"), QString());
    // Prints for Vasilescu, who has no night work, and gives back the total row, the row of a
    // picture in column 3 and the row count. The position 0 means no picture.
    auto picture = [&] {
        int total = 0, at = 0, rows = 0;
        choose(w, 3);
        liststesting::PrintGrid(w->printGrid(1), false, [&] { mod_LsAdev::SelLsAdev(w->handOver(), 3, 0, flags); }, 0,
                                [&](const corvalt::print::TabulorGrid& g) {
                                    rows = g.GetRowCount();
                                    for (int r = 1; r <= rows; ++r) {
                                        if (g.GetCellValue(r, 1) == QLatin1String("T O T A L ")) total = r;
                                        if (g.sheet().cell(r, 3).picture) at = r;
                                    }
                                });
        return std::make_tuple(total, at, rows);
    };
    auto [total, at, rows] = picture();
    EXPECT_EQ(at, 0);
    EXPECT_EQ(rows, total) << "the certificate ends after the total row";
    // Created between the two prints, so the file is the one thing that differs. Its name carries
    // the account of the current user.
    const AntetFile signature(QStringLiteral("SemnaturaAdevSal_") + wfZorvexInterface::GetUserName().Account +
                              QStringLiteral(".bmp"));
    std::tie(total, at, rows) = picture();
    EXPECT_EQ(at, total + 1);
    // The picture's row and the seven after it are kept, where the print without a file stopped at
    // the total.
    EXPECT_EQ(rows, total + 8);
}

TEST_F(NightTest, AFailingMonthsStatementStillGivesTheCertificateWithAnEmptyTable) {
    lists::frmC_Adev* w = open();
    ASSERT_TRUE(w);
    // The failing table feeds the months, not the person. This is why certificate() can be used
    // below: one preview is still expected, together with the error box, unlike the bases
    // certificate, which stops when its employee statement fails.
    DBConn->Execute(stravon::testing::onPostgres() ? QStringLiteral("DROP TABLE pArhExtensii CASCADE")
                                                   : QStringLiteral("DROP TABLE pArhExtensii"));
    boxes.texts.clear();
    const QString cells = certificate(w, 1);
    EXPECT_EQ(table(cells), QStringList{QStringLiteral("T O T A L ;0")}) << cells.toStdString();
    EXPECT_TRUE(boxed(QStringLiteral("Eroare la obtienerea spor noapte ..."))) << boxes.texts.join(QLatin1Char('/')).toStdString();
}

TEST_F(NightTest, F9PrintsTheCertificateOfTheNumberTyped) {
    lists::frmC_Adev* w = open();
    ASSERT_TRUE(w);
    chooseType(w, 7);
    fill(w, QStringLiteral("12"), QString());
    // The number is typed in the box and no employee row is chosen, so the certificate must follow
    // the text. Ionescu's name in the table shows that it did.
    control<fernholt::DBTextBox>(w, QStringLiteral("DBtx_Marca"))->setText(QStringLiteral("2"));
    const liststesting::Printed out = liststesting::PrintGrid(w->printGrid(1), false, [&] { pressKey(w, Qt::Key_F9); });
    EXPECT_EQ(out.previews, 1);
    EXPECT_TRUE(out.cells.contains(QStringLiteral("|IONESCU MARIA|"))) << out.cells.toStdString();
    EXPECT_TRUE(out.cells.contains(QStringLiteral("|T O T A L |")));
}

TEST_F(NightTest, DroppingTheMarkerTakesTheTypeOffTheList) {
    {
        lists::frmC_Adev* w = open();
        ASSERT_TRUE(w);
        EXPECT_TRUE(control<fernholt::DBComboBox>(w, QStringLiteral("DBcb_AdevTip"))
                        ->ListItems()
                        .contains(QStringLiteral("7-Adeverinta spor noapte")));
        // The first window has to be gone before the second one opens, so that the list of types
        // is built anew and not taken from the window already open.
        delete w;
        QApplication::processEvents();
    }
    // The presence of this view is what puts type 7 on the list.
    DBConn->Execute(QStringLiteral("DROP VIEW AdeverintaSporNoapte"));
    lists::frmC_Adev* w = open();
    ASSERT_TRUE(w);
    EXPECT_FALSE(control<fernholt::DBComboBox>(w, QStringLiteral("DBcb_AdevTip"))->ListItems().contains(QStringLiteral("7-")));
}

// ---- the withholding certificate

TEST(AdevWithheld, ThePeriodOfTheMonths) {
    struct Case {
        int months;
        bool including;
        int first, last;  // offsets from the working month
    };
    const Case cases[] = {{3, true, -2, 0}, {3, false, -3, -1}, {1, true, 0, 0}, {1, false, -1, -1}, {0, true, 1, 0}};
    // Months are counted as year * 12 + month, so periods cross the year by plain subtraction.
    // March 2024 is 24291; three months without it run from 24288, December 2023, to 24290,
    // February 2024.
    const int march = 2024 * 12 + 3;
    for (const Case& c : cases) {
        int32_t first = 0, last = 0;
        // With the working month included, n months run from n - 1 back up to it; without it, the
        // whole period moves one month earlier. Zero months put the first after the last, which is
        // an empty period.
        mod_LsAdev::WithheldRange(march, c.months, c.including, first, last);
        EXPECT_EQ(first - march, c.first) << c.months << c.including;
        EXPECT_EQ(last - march, c.last) << c.months << c.including;
    }
}

TEST(AdevWithheld, OnlyATableOrViewNameIsTakenAsTheSource) {
    struct Case {
        const char* text;
        const char* sqlite;
        const char* postgres;
    };
    // A plain name or one with a single schema in front is taken, and blanks around it are
    // dropped. A second word, punctuation, quotes or a leading digit rule the text out. For
    // PostgreSQL the name is put in lower case, because unquoted names are stored that way there
    // and a quoted name must match exactly.
    const Case cases[] = {
        {"V_CorvaltPrinting_AdevRetineri", "\"V_CorvaltPrinting_AdevRetineri\"", "\"v_corvaltprinting_adevretineri\""},
        {"public.V_Ret", "\"public\".\"V_Ret\"", "\"public\".\"v_ret\""},
        {" pDatorii ", "\"pDatorii\"", "\"pdatorii\""},
        {"V_Ret x", "", ""},
        {"pDatorii; DELETE FROM pPerson", "", ""},
        {"pDatorii--", "", ""},
        {"\"pDatorii\"", "", ""},
        {"a.b.c", "", ""},
        {"1abc", "", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(mod_LsAdev::QuotedSourceName(QLatin1String(c.text), false), QLatin1String(c.sqlite)) << c.text;
        EXPECT_EQ(mod_LsAdev::QuotedSourceName(QLatin1String(c.text), true), QLatin1String(c.postgres)) << c.text;
    }
}

class WithheldTest : public AdevDrawnTest {
protected:
    void TearDown() override {
        // The provider of texts is shared by the whole program, so a test's own function has to be
        // taken out again before the next test prints.
        mod_LsAdev::SetAdeverintaRetinereText(nullptr);
        AdevDrawnTest::TearDown();
    }
    // Leaves the number of previews to the caller, since tests of this class expect one preview or
    // none.
    liststesting::Printed certificate(lists::frmC_Adev* w, int marca, const QString& months, bool including,
                                      const QString& serv = QStringLiteral("la banca")) {
        chooseType(w, 3);
        fill(w, QStringLiteral("12"), serv, months, including);
        return print(w, marca);
    }
    // The rows of the table: number;year;month;amount, the total row last.
    static QStringList table(const QString& cells) {
        // The head is a single row here, so the first month follows directly under "NrCrt".
        const int head = rowOf(cells, QStringLiteral("NrCrt"));
        const int total = rowOf(cells, QStringLiteral("TOTAL"));
        QStringList out;
        for (int r = head + 1; head > 0 && r <= total; ++r) out << rowTexts(cells, r);
        return out;
    }
};

TEST_F(WithheldTest, TheMonthsOfThePeriodNewestFirstWithTheTotalAsShown) {
    lists::frmC_Adev* w = open();
    ASSERT_TRUE(w);
    const QString s = sep();
    struct Case {
        const char* what;
        int month;  // of the month context in 2024
        const char* months;
        bool including;
        QStringList rows;
    };
    // Months without an instalment give no row and no number: February back to December lists two
    // months, as nothing is stored for December. The amounts keep their fractions in the total,
    // 100.75 + 50 = 150.75.
    const Case cases[] = {
        {"March back to January", 3, "3", true,
         {"1;2024;3;100", "2;2024;2;100" + s + "75", "3;2024;1;50", "TOTAL;250" + s + "75"}},
        {"February back to December", 3, "3", false, {"1;2024;2;100" + s + "75", "2;2024;1;50", "TOTAL;150" + s + "75"}},
        // 150.25 + 200.5 + 100 added as shown; whole numbers would give 450.
        {"May back to March", 5, "3", true,
         {"1;2024;5;150" + s + "25", "2;2024;4;200" + s + "5", "3;2024;3;100", "TOTAL;450" + s + "75"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GCf_L_s = int16_t(c.month);
        const liststesting::Printed out = certificate(w, 1, QLatin1String(c.months), c.including);
        ASSERT_EQ(out.previews, 1);
        QStringList rows = table(out.cells);
        // The empty texts of the total row are no cells of the dump.
        EXPECT_EQ(rows, c.rows) << out.cells.toStdString();
    }
}

TEST_F(WithheldTest, ASourceThatIsNoTableNameFallsBackToTheDebtsWithThePerson) {
    lists::frmC_Adev* w = open();
    ASSERT_TRUE(w);
    const QString s = sep();
    // The first entry names the view itself and sets the standard: the other sources must give the
    // same table. The third begins with that name but goes on with a second statement, so the text
    // as a whole has to be refused.
    const char* const sources[] = {"V_CorvaltPrinting_AdevRetineri", "V_CorvaltPrinting AdevRetineri",
                                   "V_CorvaltPrinting_AdevRetineri; DELETE FROM pPerson", ""};
    struct Case {
        int month;
        bool including;
        QStringList rows;
    };
    // In the working month the fallback reads pDatorii for May and the archive before it;
    // without May, the archive alone.
    const Case cases[] = {
        {5, true, {"1;2024;5;150" + s + "25", "2;2024;4;200" + s + "5", "TOTAL;350" + s + "75"}},
        {5, false, {"1;2024;4;200" + s + "5", "2;2024;3;100", "TOTAL;300" + s + "5"}},
    };
    for (const char* source : sources) {
        // Kind 3 asks for the source of the amounts. The pointer is captured by value and points
        // to a string literal, so it stays valid for as long as the function is installed.
        mod_LsAdev::SetAdeverintaRetinereText([source](int kind) { return kind == 3 ? QLatin1String(source) : QString(); });
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(source) + (c.including ? " with May" : " without May"));
            GCf_L_s = int16_t(c.month);
            const liststesting::Printed out = certificate(w, 1, QStringLiteral("2"), c.including);
            ASSERT_EQ(out.previews, 1);
            EXPECT_EQ(table(out.cells), c.rows) << out.cells.toStdString();
            // The fallback has to supply the person as well as the amounts; the name and CNP of
            // this line are checked for each source and period.
            EXPECT_TRUE(out.cells.contains(
                QStringLiteral("R7 C1 R7C1:R7C67 L - |Prin prezenta se confirma ca D-nul Popescu Ion, cu CNP 1800101400011|")))
                << out.cells.toStdString();
        }
    }
    // The employees are still there, so the DELETE in the third source was not carried out.
    EXPECT_FALSE(DBConn->Execute(QStringLiteral("SELECT Marca FROM pPerson WHERE Cod_Unit = 1"))->IsEmpty());
}

TEST_F(WithheldTest, TheLinesBetweenTheConfirmationAndTheTable) {
    lists::frmC_Adev* w = open();
    ASSERT_TRUE(w);
    // Makes Ionescu a woman, which changes both "D-na" and "sus-numitei" below.
    DBConn->Execute(QStringLiteral("UPDATE pPerson SET Sex = 1 WHERE Marca = 2"));
    // Without the extra line and with the purpose: the purpose rows follow row 8.
    liststesting::Printed out = certificate(w, 2, QStringLiteral("1"), true);
    ASSERT_EQ(out.previews, 1);
    EXPECT_TRUE(out.cells.contains(
        QStringLiteral("R7 C1 R7C1:R7C67 L - |Prin prezenta se confirma ca D-na Ionescu-Dumitrescu-Popovici M, cu CNP "
                       "2850202400022|")))
        << "the name cut to 29\n" << out.cells.toStdString();
    EXPECT_TRUE(out.cells.contains(QStringLiteral("R9 C4 R9C4:R9C31 L - |Prezenta serveste sus-numitei la|")));
    EXPECT_TRUE(out.cells.contains(QStringLiteral("R10 C32 R10C32:R10C67 L - |la banca|")));
    // The purpose takes rows 9 and 10, which puts the head in row 11. In the second print the
    // extra line takes one row and the purpose none, so the head is in row 10.
    EXPECT_EQ(rowOf(out.cells, QStringLiteral("NrCrt")), 11);
    // The unit's extra line moves everything one row down; no purpose, no purpose rows.
    mod_LsAdev::SetAdeverintaRetinereText([](int kind) {
        // Kind 2 is the extra line. The new function replaces the provider altogether, so it must
        // also answer kind 3, or the amounts would come from the fallback.
        return kind == 2 ? QStringLiteral("Retinerile sunt cele din statele de plata.")
                         : kind == 3 ? QStringLiteral("V_CorvaltPrinting_AdevRetineri") : QString();
    });
    out = certificate(w, 2, QStringLiteral("1"), true, QString());
    EXPECT_TRUE(out.cells.contains(QStringLiteral("R8 C1 R8C1:R8C67 L - |Retinerile sunt cele din statele de plata.|")))
        << out.cells.toStdString();
    EXPECT_FALSE(out.cells.contains(QStringLiteral("Prezenta serveste")));
    EXPECT_EQ(rowOf(out.cells, QStringLiteral("NrCrt")), 10);
    EXPECT_TRUE(out.cells.contains(QStringLiteral("H2.1 |SERVICIUL FINANCIAR CONTABILITATE|")));
}

TEST_F(WithheldTest, TheRightSidesFirstSignerBeginsTwoRowsLower) {
    lists::frmC_Adev* w = open();
    ASSERT_TRUE(w);
    corvalt::print::TabulorGrid* g = w->signatures();
    struct Case {
        std::vector<int> rightRows;  // signature rows ticked on the right
        int directorOffset, accountantOffset;  // from row R; -1 when not printed
    };
    // The two extra rows belong to the first signature row, not to whoever is printed first: the
    // accountant alone starts at R, the director alone at R + 2. Together the accountant follows
    // three rows after the director, at R + 5.
    const Case cases[] = {{{2}, -1, 0}, {{1, 2}, 2, 5}, {{1}, 2, -1}};
    for (const Case& c : cases) {
        // The ticks stay in the window from case to case, so the right side is cleared before the
        // new ones are set.
        for (int r = 1; r <= g->GetRowCount(); ++r) g->SetCellValue(r, 4, QStringLiteral("0"));
        for (int r : c.rightRows) g->SetCellValue(r, 4, QStringLiteral("1"));
        const liststesting::Printed out = certificate(w, 3, QStringLiteral("2"), true);
        ASSERT_EQ(out.previews, 1);
        // R is the row below "Reprezentant legal", from which the offsets of the cases are
        // measured.
        const int R = rowOf(out.cells, QStringLiteral("Reprezentant legal")) + 1;
        auto at = [&](const char* text) {
            const int r = rowOf(out.cells, QLatin1String(text));
            return r < 0 ? -1 : r - R;
        };
        EXPECT_EQ(at("Director"), c.directorOffset) << out.cells.toStdString();
        EXPECT_EQ(at("Contabil sef"), c.accountantOffset);
        if (c.directorOffset >= 0) {
            EXPECT_TRUE(out.cells.contains(QStringLiteral("R%1 C40 R%1C40:R%1C65 L B |Director|").arg(R + 2)));
        }
    }
}

TEST_F(WithheldTest, AFailingAmountsStatementIsReportedAndStops) {
    lists::frmC_Adev* w = open();
    ASSERT_TRUE(w);
    // V_Nicaieri is a well-formed name, so it is taken as the source and the fallback is not used.
    // No such view exists, and the statement fails.
    mod_LsAdev::SetAdeverintaRetinereText([](int kind) { return kind == 3 ? QStringLiteral("V_Nicaieri") : QString(); });
    boxes.texts.clear();
    const liststesting::Printed out = certificate(w, 1, QStringLiteral("1"), true);
    EXPECT_EQ(out.previews, 0);
    EXPECT_TRUE(boxed(QStringLiteral("Eroare la obtinerea recordset-ului mod_LsAdev::GetRcsAdevRetineri")));
    EXPECT_TRUE(workspace()->statusText().isEmpty());
}

TEST_F(WithheldTest, NoMonthWithheldGivesNoCertificate) {
    lists::frmC_Adev* w = open();
    ASSERT_TRUE(w);
    // One month with the working month included is May alone, and Vasilescu's single instalment is
    // in April. With two months, as in the signer test, the same employee does get a certificate.
    const liststesting::Printed out = certificate(w, 3, QStringLiteral("1"), true);
    EXPECT_EQ(out.previews, 0);
    EXPECT_EQ(workspace()->statusText(), QStringLiteral("Nu exista inregistrari pentru aceste conditii..."));
}

// ---- every certificate of the fixture read back from its PDF

// The certificates of the three employees of May 2024, written by hand in
// golden/ADEV_DRAWN.md: number 12, date 10.06.2024, purpose "la banca", the
// director signing on the left; the withholding certificate over the last three
// months with the working month.
TEST_F(AdevDrawnTest, EachCertificateReadsAsWrittenByHand) {
    // The text is read back with an outside program, so a machine without it skips the test and
    // does not fail.
    if (!havePdfText()) GTEST_SKIP() << "no pdftotext";
    DBConn->Execute(QStringLiteral("UPDATE pCorvalt SET SalBaza = 3000.5 WHERE Cod_Unit = 1 AND Marca = 1"));
    struct Case {
        int type;
        int marca;
        const char* file;
    };
    const Case cases[] = {
        {6, 1, "adev_baze_1.txt"},      {6, 2, "adev_baze_2.txt"},      {6, 3, "adev_baze_3.txt"},
        {7, 1, "adev_noapte_1.txt"},    {7, 2, "adev_noapte_2.txt"},    {7, 3, "adev_noapte_3.txt"},
        {3, 1, "adev_retineri_1.txt"}, {3, 2, "adev_retineri_2.txt"}, {3, 3, "adev_retineri_3.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // A new window for each certificate, closed at the end of the pass, so that no tick,
        // purpose or number is inherited. If a fatal check leaves the loop early, TearDown deletes
        // the open window.
        lists::frmC_Adev* w = open();
        ASSERT_TRUE(w);
        w->signatures()->SetCellValue(1, 1, QStringLiteral("1"));
        chooseType(w, c.type);
        fill(w, QStringLiteral("12"), QStringLiteral("la banca"), QStringLiteral("3"), true);
        // A picture of the first page is kept for Popescu's certificates, under the name of the
        // expected text with .png. For the other employees the name is empty and print() saves
        // nothing.
        const QString picture =
            c.marca == 1 ? QString::fromLatin1(c.file).replace(QStringLiteral(".txt"), QStringLiteral(".png")) : QString();
        const liststesting::Printed out = print(w, c.marca, true, picture);
        ASSERT_EQ(out.previews, 1);
        // Blanks are reduced and empty lines dropped on both sides, so the wording and its order
        // are compared but not the spacing that pdftotext produces.
        compareLines(linesOf(out.pdfText), expected(QLatin1String(c.file)));
        // The pages in the preview and in the PDF (pdftotext ends every page with a
        // form feed). The night-work and the deductions certificates fill less than
        // their A4 page: one page, none for the blank rows the layout leaves under the
        // signatures. The bases certificate's rows are 25 px each: its 46 rows (the
        // twelve months and the signers) need more than the 1123 - 50 - 50 = 1023 px
        // between its margins, so its signers begin a second page.
        const int pages = c.type == 6 ? 2 : 1;
        // Preview and PDF break pages in separate steps, so both counts are checked against the
        // same number.
        EXPECT_EQ(out.rowStarts.size(), size_t(pages));
        EXPECT_EQ(out.pdfText.count(QLatin1Char('\f')), pages);
        delete w;
        QApplication::processEvents();
    }
}

}  // namespace
}  // namespace corvalt::lists::adevdrawn
