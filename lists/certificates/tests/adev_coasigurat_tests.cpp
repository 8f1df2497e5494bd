// The co-insured certificate on the personnel fixture (struct_pers_support.h):
//   July 2024 (header picture, so no unit row is needed): Popescu (1) with two co-insured
//     persons and three children marked or not: born 15.09.2006 (215 months to
//     01.08.2024, listed), 20.08.2006 (216, not listed), 01.01.2010 not marked;
//   May 2024: Ionescu (2) with five co-insured persons and seven marked children.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>

#include "data/DBConnection.h"
#include "lists/certificates/LsAdevCoasigurat.h"
#include "lists/certificates/tests/adev_tmpl_support.h"
#include "platform/host/ZorvexWorkSpace.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::lists::adevcoasigurat {
namespace {

// Prints certificate type 14 from the certificates window and compares the cells of the finished
// grid by row and column. SetUp stores insured persons for two employees in two different months,
// so a test picks its data through the working month GCf_L_s and the employee number it prints.
// Both tests go through open() and printCells() of the base fixture and read the captured cells
// with at(). The working month, GCf_2023 and the picture file outlive a test, so TearDown puts
// them back before the base class tears down.
class AdevCoasiguratTest : public adevtmpl::AdevTemplateTest {
protected:
    void SetUp() override {
        AdevTemplateTest::SetUp();
        // Global, so TearDown puts it back to 0 for the tests that run afterwards.
        GCf_2023 = 1;
        mod_LsAdev::RegisterLsAdevCoasigurat();
        // InDecAsS = 1 makes a person co-insured and PtDedPersSupli = 1 marks a child. Dan and Ana
        // are born 26 days apart, on the two sides of the age limit, while Radu is young enough
        // but unmarked, so age and mark are tested separately.
        const char* const rows[] = {
            "INSERT INTO pPersIn (Cod_Unit, Anul, Luna, Marca, Nume, Prenume, CNP_PersIn, DataNastere_PersIn, InDecAsS, "
            "PtDedPersSupli) VALUES (1, 2024, 7, 1, 'Popescu', 'Elena', '2820303400031', '1982-03-03', 1, 0)",
            "INSERT INTO pPersIn (Cod_Unit, Anul, Luna, Marca, Nume, Prenume, CNP_PersIn, DataNastere_PersIn, InDecAsS, "
            "PtDedPersSupli) VALUES (1, 2024, 7, 1, 'Popescu', 'Ilie', '1500404400041', '1950-04-04', 1, 0)",
            "INSERT INTO pPersIn (Cod_Unit, Anul, Luna, Marca, Nume, Prenume, CNP_PersIn, DataNastere_PersIn, InDecAsS, "
            "PtDedPersSupli) VALUES (1, 2024, 7, 1, 'Popescu', 'Dan', '5060915400051', '2006-09-15', 0, 1)",
            "INSERT INTO pPersIn (Cod_Unit, Anul, Luna, Marca, Nume, Prenume, CNP_PersIn, DataNastere_PersIn, InDecAsS, "
            "PtDedPersSupli) VALUES (1, 2024, 7, 1, 'Popescu', 'Ana', '6060820400061', '2006-08-20', 0, 1)",
            "INSERT INTO pPersIn (Cod_Unit, Anul, Luna, Marca, Nume, Prenume, CNP_PersIn, DataNastere_PersIn, InDecAsS, "
            "PtDedPersSupli) VALUES (1, 2024, 7, 1, 'Popescu', 'Radu', '5100101400071', '2010-01-01', 0, 0)",
        };
        for (const char* r : rows) DBConn->Execute(QLatin1String(r));
        // One number fills both placeholders: i = 3 gives 'P3' with '003'. Five persons are one
        // more than the template's four lines, rows 15 to 18.
        for (int i = 1; i <= 5; ++i)
            DBConn->Execute(QStringLiteral("INSERT INTO pPersIn (Cod_Unit, Anul, Luna, Marca, Nume, Prenume, CNP_PersIn, "
                                           "InDecAsS) VALUES (1, 2024, 5, 2, 'Coasigurat', 'P%1', '00%1', 1)")
                                .arg(i));
        // The date pattern has room for a single digit: i = 7 gives '2015-01-07', while 10 would
        // give '2015-01-010', which is no date. Seven children are one more than the template's
        // six lines.
        for (int i = 1; i <= 7; ++i)
            DBConn->Execute(QStringLiteral("INSERT INTO pPersIn (Cod_Unit, Anul, Luna, Marca, Nume, Prenume, CNP_PersIn, "
                                           "DataNastere_PersIn, PtDedPersSupli) VALUES (1, 2024, 5, 2, 'Copil', 'C%1', "
                                           "'10%1', '2015-01-0%1', 1)")
                                .arg(i));
    }
    // The picture written by one test must not be found by the next, which expects the unit's name
    // in row 1. Removing a file that is not there does no harm, as QFile::remove then just returns
    // false.
    void TearDown() override {
        GCf_2023 = 0;
        GCf_L_s = 5;
        QString folder;
        wfZorvexInterface::Wrk().GetHostFolder(folder);
        QFile::remove(folder + QStringLiteral("/Antet/antet_adevsan.jpg"));
        AdevTemplateTest::TearDown();
    }
};

TEST_F(AdevCoasiguratTest, CoInsuredPersonsAndChildrenByTheMonthBoundary) {
    QString folder;
    wfZorvexInterface::Wrk().GetHostFolder(folder);
    QDir().mkpath(folder + QStringLiteral("/Antet"));
    QImage img(40, 20, QImage::Format_RGB32);
    img.fill(Qt::gray);
    ASSERT_TRUE(img.save(folder + QStringLiteral("/Antet/antet_adevsan.jpg"), "JPG"));
    lists::frmC_Adev* w = open(14);
    ASSERT_TRUE(w);
    // The month is switched after the window is open and before printing, so the print takes the
    // July rows.
    GCf_L_s = 7;
    int previews = 0;
    const Cells s = printCells(w, 10, 1, 0, &previews);
    EXPECT_EQ(previews, 1);
    struct Cell {
        int r, c;
        const char* text;
    };
    // Rows 15 to 18 are the co-insured lines and rows 21 to 26 the children's. The cells checked
    // after Popescu Ilie and Popescu Dan are the lines where a wrongly listed person would turn
    // up.
    const Cell cells[] = {
        {5, 7, ""}, {5, 12, "10.06.2024"}, {7, 10, "domnul"}, {7, 13, "Popescu Ion"}, {11, 13, "01.03.2020"},
        {15, 10, "Popescu Elena"}, {15, 22, "2820303400031"}, {16, 10, "Popescu Ilie"}, {17, 10, ""}, {18, 10, ""},
        {21, 10, "Popescu Dan"}, {21, 22, "5060915400051"}, {22, 10, ""}, {26, 10, ""}, {30, 3, ""},
    };
    for (const Cell& c : cells) EXPECT_EQ(at(s, c.r, c.c), QLatin1String(c.text)) << c.r << "," << c.c;
}

TEST_F(AdevCoasiguratTest, MorePeopleThanLinesGetRowsOfTheirOwn) {
    lists::frmC_Adev* w = open(14);
    ASSERT_TRUE(w);
    signer(w, 1, QStringLiteral("A Unu"), QStringLiteral("Director general"), true, false);
    int previews = 0;
    const Cells s = printCells(w, 10, 2, 15, &previews, [&] {
        control<QLineEdit>(w, QStringLiteral("Tx_Serv"))->setText(QStringLiteral("medicul de familie"));
    });
    EXPECT_EQ(previews, 1);
    EXPECT_EQ(at(s, 5, 7), QStringLiteral("15"));
    EXPECT_EQ(at(s, 1, 2), QStringLiteral("SC Exemplu Productie SRL"));
    // Five co-insured persons: one row inserted after row 18; the children's block moves down by one.
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(at(s, 14 + i, 10), QStringLiteral("Coasigurat P%1").arg(i));
    EXPECT_EQ(at(s, 21, 2), QStringLiteral("Copiii sub 18 ani aflati in intretinerea salariatului:"));
    // Seven children: rows 22 to 28, one inserted after the template's six.
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(at(s, 21 + i, 10), QStringLiteral("Copil C%1").arg(i));
    // Everything below both blocks has moved down by two, one row for each insertion. The signer's
    // title shows it: row 33 here, row 31 on the next certificate, which needs no extra rows.
    EXPECT_EQ(at(s, 30, 2), QStringLiteral("Datele de mai sus corespund evidentelor angajatorului."));
    EXPECT_EQ(at(s, 32, 3), QStringLiteral("Prezenta serveste sus-numitului la: medicul de familie"));
    EXPECT_EQ(at(s, 33, 3), QStringLiteral("Director general"));
    EXPECT_EQ(at(s, 34, 3), QStringLiteral("A Unu"));
    // The next certificate starts from the template again: nothing of Ionescu's.
    const Cells next = printCells(w, 10, 1, 16, &previews);
    // The whole sheet is searched, since a leftover could sit in an inserted row as well as in a
    // template one. Popescu's insured persons are stored for July, so in May neither name may
    // appear anywhere.
    for (const auto& [key, text] : next) {
        EXPECT_FALSE(text.startsWith(QStringLiteral("Coasigurat"))) << key.first;
        EXPECT_FALSE(text.startsWith(QStringLiteral("Copil"))) << key.first;
    }
    EXPECT_EQ(at(next, 31, 3), QStringLiteral("Director general")) << "the signer at the template's row";
}

}  // namespace
}  // namespace corvalt::lists::adevcoasigurat
