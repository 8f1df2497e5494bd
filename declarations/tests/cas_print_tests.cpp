// Annex 1.1 of the pension declaration written to PDF while the preview would be open:
// the initial and the rectifying month, the technical-unemployment tables, the incomes
// of a professional nature, the contract mark and the heading captions by month, and
// the signature's page break by the rows a page holds; annex 1.2 on its two pages.
#include "cas_support.h"
#include "platform/value/testing/TestFolders.h"

#include <QListWidget>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "declarations/frmC_LsDeclCAS.h"
#include "declarations/modDecCASPrint.h"
#include "platform/print/PageLayout.h"
#include "platform/print/TabulorGrid.h"
#include "shell/OthersUtils.h"

namespace corvalt::declarations {

namespace cas_print_tests {

using castest::exec;
using corvalt::Value;
using corvalt::print::TabulorGrid;
using decltest::pdfText;

// Each test fills the month's tables, then print() drives the real list window while a preview
// handler catches the finished sheet and writes it to PDF. The checks run on the text read back
// from that PDF, so they cover the selection of rows, the drawing and the page layout together.
class CasPrintTest : public castest::CasTest {
protected:
    void SetUp() override {
        CasTest::SetUp();
        // The base is set up before the check because gtest still calls TearDown after a skip, and
        // TearDown ends in the base's.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            GTEST_SKIP() << "pdftotext is not installed";
        ASSERT_TRUE(dir.isValid());
    }
    void TearDown() override {
        // The handlers set by the tests capture locals by reference, and one stays installed after
        // the call that set it returns. Clearing it here keeps the next test from calling into
        // variables that are gone.
        modDecCAS::SetCasPreview(nullptr);
        CasTest::TearDown();
    }
    // The month's employer rows of both editions and insured rows: `rows` of
    // (marca, CM, TipD, TipR) in the table of the kind.
    void month(int year, int ln, const char* insured = "pXA11") {
        castest::UseMonth(year, ln);
        // Both editions get the same employer except for CF: 1234567 in pXA12 and 0 in pXA12ST, so
        // a test can tell from the printed code which table was read.
        for (const char* t : {"pXA12", "pXA12ST"})
            exec(QStringLiteral(
                     "INSERT INTO %1 (Cod_Unit,AN,LN,Den,CF,Rj,Rn,Ra,CNPA,SNume,SPrenume) VALUES "
                     "(1,%2,%3,'SC EXEMPLU SRL',%4,'J40',123,2005,1800101400011,'VASILESCU','MIHAI')")
                     .arg(QLatin1String(t))
                     .arg(year)
                     .arg(ln)
                     .arg(QLatin1String(t) == QLatin1String("pXA12") ? QStringLiteral("1234567")
                                                                     : QStringLiteral("0")));
        Q_UNUSED(insured);
    }
    void insured(const char* table, int year, int ln, int marca, const char* nume, int cm, const char* tipd,
                 const char* tipr = "") {
        // Every row is a full month: 21 days of 21, income 3000, contribution 285, so the sums
        // tests look for are multiples of these (two rows: 6000 and 570). The CNP is 1800101400000
        // plus marca, distinct for each employee; marca 11 would equal the employer's CNPA and
        // blur a check on it.
        exec(QStringLiteral(
                 "INSERT INTO %1 (Cod_Unit,AN,LN,Marca,Nume,CNP,CM,CV,TT,NN,TV,TVN,CASAT,TIPD,TIPR,Norma) "
                 "VALUES (1,%2,%3,%4,'%5',%6,%7,4,21,21,3000,3000,285,'%8','%9',8)")
                 .arg(QLatin1String(table))
                 .arg(year)
                 .arg(ln)
                 .arg(marca)
                 .arg(QLatin1String(nume))
                 .arg(1800101400000LL + marca)
                 .arg(cm)
                 .arg(QLatin1String(tipd), QLatin1String(tipr)));
    }
    struct Printed {
        QString text;
        int rows = 0;          // of the sheet while printed
        int pageBreakRow = 0;  // the signature row when a break is set before it
        // Starts at -1 so that an expected 0 can only come from reading the sheet after printing.
        int rowsAfter = -1;
        int pages = 0;        // laid out for the printer
        int columnPages = 0;  // column bands of those pages
        bool landscape = false;
    };
    // Annex 1.1 as the list window's print action prints entry `entry` for `kind`.
    Printed print(const QString& name, int16_t kind, int entry = 0, int perPageSpacing = 0) {
        Printed out;
        declarations::frmC_LsDeclCAS list;
        EXPECT_TRUE(list.Init(kind));
        // The current row of the list chooses the annex and edition, so it has to be set before
        // SelLsDecCAS; the kind passed to Init chooses between the ordinary and the
        // technical-unemployment tables.
        list.list()->setCurrentRow(entry);
        Q_UNUSED(perPageSpacing);
        const QString pdf = dir.filePath(name + QStringLiteral(".pdf"));
        // Everything about the sheet is recorded inside the handler, because the sheet is expected
        // to be empty again once SelLsDecCAS returns. If nothing is drawn the handler does not
        // run, and rows and pages stay 0.
        modDecCAS::SetCasPreview([&](TabulorGrid* g) {
            out.rows = g->GetRowCount();
            const corvalt::print::PageLayout layout = g->layout();
            out.pages = layout.pageCount();
            out.columnPages = int(layout.colPages.size());
            out.landscape = g->pageSetup().landscape;
            EXPECT_TRUE(g->WritePdf(pdf));
        });
        modDecCAS::SelLsDecCAS(&list, list.kind());
        out.rowsAfter = list.grid()->GetRowCount();
        out.text = pdfText(pdf);
        QProcess p;
        const QString ppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
        // A picture of page 1 at 60 dpi, kept for looking at by eye. No check depends on it:
        // without pdftoppm it is skipped, and a failed or slow conversion does not fail the test.
        if (!ppm.isEmpty() && QFile::exists(pdf)) {
            QDir().mkpath(corvalt::testing::testFolder("CORVALT_DECLARATIONS_ARTEFACTS"));
            p.start(ppm,
                    {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"), QStringLiteral("-f"),
                     QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), pdf,
                     corvalt::testing::testFolder("CORVALT_DECLARATIONS_ARTEFACTS", "/") + name});
            p.waitForFinished(60000);
        }
        return out;
    }
    // The pages' texts with their runs of blanks made one.
    static QStringList pages(const QString& text) {
        // pdftotext ends each page with a form feed, so two pages split into three pieces, the
        // last one empty. Blank pieces are dropped from the end only, which keeps the index of a
        // page equal to its number less one.
        QStringList p = text.split(QLatin1Char('\f'));
        while (!p.isEmpty() && p.last().trimmed().isEmpty()) p.removeLast();
        // Column gaps come out as runs of blanks of varying length; reducing them to one lets a
        // phrase spread over several cells be matched as plain text.
        for (QString& page : p) page = page.simplified();
        return p;
    }
    QTemporaryDir dir;
};

TEST_F(CasPrintTest, InitialAndRectifyingMonths) {
    month(2008, 1);
    insured("pXA11", 2008, 1, 1, "POPESCU ION", 1, "0");
    insured("pXA11", 2008, 1, 2, "IONESCU ANA", 1, "0");
    // A CM 6 row in the same table and month: entry 0 must leave it out, which is also why the row
    // count below reckons with two persons and not three.
    insured("pXA11", 2008, 1, 3, "PROFESIONAL DAN", 6, "0");
    const Printed initial = print(QStringLiteral("cas_a11_initiala"), 0);
    EXPECT_TRUE(initial.text.contains(QStringLiteral("initiala: [X]"))) << initial.text.toStdString();
    EXPECT_TRUE(initial.text.contains(QStringLiteral("rectificativa: [ ]")));
    EXPECT_TRUE(initial.text.contains(QStringLiteral("POPESCU ION")));
    EXPECT_TRUE(initial.text.contains(QStringLiteral("IONESCU ANA")));
    EXPECT_FALSE(initial.text.contains(QStringLiteral("PROFESIONAL DAN")));
    EXPECT_TRUE(initial.text.contains(QStringLiteral("pentru luna 01 anul 2008")));
    EXPECT_TRUE(initial.text.contains(QStringLiteral("BRUT, din care")));
    EXPECT_TRUE(initial.text.contains(QStringLiteral("SC EXEMPLU SRL")));
    EXPECT_TRUE(initial.text.contains(QStringLiteral("J40/123/2005")));
    EXPECT_TRUE(initial.text.contains(QStringLiteral("Reprezentant legal : VASILESCU MIHAI")));
    // Nine heading rows, six a person, the closing and the signature rows.
    EXPECT_EQ(initial.rows, 9 + 2 * 6 + 2);
    // The window's sheet is emptied after printing, so a following print starts from no rows.
    EXPECT_EQ(initial.rowsAfter, 0);

    // One rectifying row: only it is printed, marked so.
    exec(QStringLiteral("UPDATE pXA11 SET TIPD='1', TIPR='M' WHERE Marca=2"));
    // The employer row is the same as in the first print; one insured row with TIPD '1' is enough
    // to turn the whole annex into a rectifying one and to drop the rows still at '0'.
    const Printed rectifying = print(QStringLiteral("cas_a11_rectificativa"), 0);
    EXPECT_TRUE(rectifying.text.contains(QStringLiteral("rectificativa: [X]")));
    EXPECT_FALSE(rectifying.text.contains(QStringLiteral("POPESCU ION")));
    EXPECT_TRUE(rectifying.text.contains(QStringLiteral("IONESCU ANA")));
}

TEST_F(CasPrintTest, KindsReadTheirRowsAndTheirEmployerHeader) {
    month(2008, 1);
    insured("pXA11", 2008, 1, 1, "POPESCU ION", 1, "0");
    insured("pXA11", 2008, 1, 3, "PROFESIONAL DAN", 7, "0");
    insured("pXA11ST", 2008, 1, 4, "SOMER TEHNIC", 5, "0");
    // Kind 1: the technical-unemployment rows under their own employer row (CF 0: the CNPA).
    const Printed st = print(QStringLiteral("cas_a11_st"), 1);
    EXPECT_TRUE(st.text.contains(QStringLiteral("SOMER TEHNIC")));
    EXPECT_FALSE(st.text.contains(QStringLiteral("POPESCU ION")));
    // The employer row of pXA12ST has CF 0, so its CNPA is printed in place of a fiscal code. The
    // only insured row here has a CNP ending in 04, so this number cannot come from it.
    EXPECT_TRUE(st.text.contains(QStringLiteral("1800101400011")));
    // Kind 2 (the OUG 58/2010 entry): only contracts 6 and 7, registration "$".
    const Printed professional = print(QStringLiteral("cas_a11_profesional"), 0, 2);
    EXPECT_TRUE(professional.text.contains(QStringLiteral("PROFESIONAL DAN")));
    EXPECT_FALSE(professional.text.contains(QStringLiteral("POPESCU ION")));
    EXPECT_TRUE(professional.text.contains(QStringLiteral("$")));
    EXPECT_FALSE(professional.text.contains(QStringLiteral("J40/123/2005")));
}

TEST_F(CasPrintTest, ContractMarkAndCaptionsByMonth) {
    // The months stand on both sides of each change: the mark turns from [X] to [1] between August
    // and September 2007, the caption changes between December 2007 and January 2008.
    const struct {
        int year, ln;
        const char* mark;     // the contract cell of a CM 6 row... of CM 1
        const char* caption;  // row 7, column 13
    } cases[] = {{2007, 8, "[X]", "DIN CARE"},
                 {2007, 9, "[1]", "DIN CARE"},
                 {2007, 12, "[1]", "DIN CARE"},
                 {2008, 1, "[1]", "BRUT, din care"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1-%2").arg(c.year).arg(c.ln).toStdString());
        // Rows of the earlier cases are left in the tables; this works because no month occurs
        // twice in the list.
        month(c.year, c.ln);
        insured("pXA11", c.year, c.ln, 1, "POPESCU ION", 1, "0");
        const Printed p = print(QStringLiteral("cas_a11_%1_%2").arg(c.year).arg(c.ln), 0);
        // The label and its mark may be separated by any number of blanks in the extracted text,
        // so all of them are removed and the two are matched as one string.
        const QString flat = QString(p.text).remove(QLatin1Char(' '));
        EXPECT_TRUE(flat.contains(QStringLiteral("Contr.demunca") + QString::fromLatin1(c.mark)))
            << p.text.toStdString();
        EXPECT_TRUE(p.text.contains(QLatin1String(c.caption)));
    }
}

TEST_F(CasPrintTest, EveryPortraitPageHoldsTheSixteenColumnsAndItsPageNumber) {
    // Twelve persons take more than one page; the insured code is column 16.
    month(2008, 1);
    // With nine heading rows, six a person and two closing rows, twelve persons make 9 + 72 + 2 =
    // 83 rows.
    for (int m = 1; m <= 12; ++m) insured("pXA11", 2008, 1, m, "POPESCU ION", 1, "0");
    const Printed p = print(QStringLiteral("cas_a11_pagini"), 0);
    EXPECT_FALSE(p.landscape);
    // A single column band means the page count comes from row breaks alone; a sheet too wide for
    // the page would add further bands and multiply the pages.
    EXPECT_EQ(p.columnPages, 1);
    ASSERT_GE(p.pages, 2);
    const QStringList texts = pages(p.text);
    // Must stop the test on a mismatch, since the loop below indexes the texts up to the laid-out
    // page count.
    ASSERT_EQ(texts.size(), p.pages);
    for (int k = 1; k <= p.pages; ++k) {
        SCOPED_TRACE(k);
        const QString& page = texts[k - 1];
        EXPECT_TRUE(page.contains(QStringLiteral("Pagina: %1/%2").arg(k).arg(p.pages))) << page.toStdString();
        EXPECT_TRUE(page.contains(QStringLiteral("Nr. pagini : %1").arg(p.pages)));
        // Heading text looked for on every page: the caption of the last column shows that the
        // headings are repeated and that no column is cut off.
        EXPECT_TRUE(page.contains(QStringLiteral("COD ASIGURAT")));
        EXPECT_TRUE(page.contains(QStringLiteral("Nr. crt.")));
    }
}

// Annex 1.2: entry 1 is the employer annex, entry 3 its professional-incomes edition.
class CasA12PrintTest : public CasPrintTest {
protected:
    // The month with two ordinary insured rows (21 + 21 days), one of CM 6 and the
    // employer amounts the professional edition must print as zeros.
    void a12Month(int year, int ln, const char* tipd = "0") {
        month(year, ln);
        insured("pXA11", year, ln, 1, "POPESCU ION", 1, "0");
        insured("pXA11", year, ln, 2, "IONESCU ANA", 1, "0");
        insured("pXA11", year, ln, 3, "PROFESIONAL DAN", 6, "0");
        // The three amounts differ from each other and from any sum of the insured rows, so
        // finding one in the text identifies its column. Only pXA12 is changed; pXA12ST keeps what
        // month() wrote.
        exec(QStringLiteral("UPDATE pXA12 SET TIPD='%1', CASAN=7771, CASVir=7772, TBASS=7773, A_Jud='12', "
                            "A_Loca='CLUJ-NAPOCA', CodCAEN='6201', DCZZ=15, DCLL=2, DCAA=2008, NrF=3")
                 .arg(QLatin1String(tipd)));
    }
};

TEST_F(CasA12PrintTest, TwoPagesWithTheAddressOnTheSecond) {
    a12Month(2008, 1);
    const Printed out = print(QStringLiteral("cas_a12_initiala"), 0, 1);
    const QStringList p = pages(out.text);
    ASSERT_EQ(p.size(), 2) << out.text.toStdString();
    EXPECT_TRUE(p[0].contains(QStringLiteral("Anexa 1.2")));
    EXPECT_TRUE(p[0].contains(QStringLiteral("initiala [X]")));
    EXPECT_TRUE(p[0].contains(QStringLiteral("rectificativa [ ]")));
    EXPECT_TRUE(p[0].contains(QStringLiteral("pentru luna : 01.2008")));
    EXPECT_TRUE(p[0].contains(QStringLiteral("zi 15 , luna 02 , an 2008")));
    EXPECT_TRUE(p[0].contains(QStringLiteral("J40/123/2005")));
    EXPECT_TRUE(p[0].contains(QStringLiteral("6201")));
    // Two persons of 21 days over a norm of 21; the CM 6 row is not summed.
    EXPECT_TRUE(p[0].contains(QStringLiteral("2.00"))) << p[0].toStdString();
    // 2 x 3000, and below it 2 x 285 = 570; with the CM 6 row counted in they would be 9000 and
    // 855.
    EXPECT_TRUE(p[0].contains(QStringLiteral("6000")));
    EXPECT_TRUE(p[0].contains(QStringLiteral("570")));
    EXPECT_TRUE(p[0].contains(QStringLiteral("7771")));
    EXPECT_FALSE(p[0].contains(QStringLiteral("Localitatea")));
    EXPECT_TRUE(p[1].contains(QStringLiteral("Adresa angajator")));
    EXPECT_TRUE(p[1].contains(QStringLiteral("CLUJ-NAPOCA")));
    EXPECT_TRUE(p[1].contains(QStringLiteral("VASILESCU")));
    // The county is the code itself, not a tenth of it.
    EXPECT_TRUE(p[1].contains(OthersUtils::GetJudet_Den(12))) << p[1].toStdString();
    // Guards the check that follows: 12 divided by ten as an integer is 1, and the absence of
    // county 1's name proves something only if the two names differ.
    EXPECT_NE(OthersUtils::GetJudet_Den(12), OthersUtils::GetJudet_Den(1));
    EXPECT_FALSE(p[1].contains(OthersUtils::GetJudet_Den(1)));
    EXPECT_EQ(out.rowsAfter, 0);
}

TEST_F(CasA12PrintTest, MarkAndIncomeCaptionByRowAndMonth) {
    // A TIPD of '0' or blank marks the annex initial, '1' or 'R' rectifying. The opposite mark is
    // looked for too, so a form with both boxes crossed fails.
    const struct {
        int year, ln;
        const char* tipd;
        const char *marked, *unmarked, *caption;
    } cases[] = {
        {2007, 12, "0", "initiala [X]", "rectificativa [X]", "Total fond salarii brute realizate"},
        {2008, 1, " ", "initiala [X]", "rectificativa [X]", "Total venituri brute realizate"},
        {2008, 1, "R", "rectificativa [X]", "initiala [X]", "Total venituri brute realizate"},
        {2008, 1, "1", "rectificativa [X]", "initiala [X]", "Total venituri brute realizate"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1-%2 tipd '%3'").arg(c.year).arg(c.ln).arg(QLatin1String(c.tipd)).toStdString());
        a12Month(c.year, c.ln, c.tipd);
        const QString text = print(QStringLiteral("cas_a12_%1_%2").arg(c.year).arg(c.ln), 0, 1).text.simplified();
        EXPECT_TRUE(text.contains(QLatin1String(c.marked))) << text.toStdString();
        EXPECT_FALSE(text.contains(QLatin1String(c.unmarked)));
        EXPECT_TRUE(text.contains(QLatin1String(c.caption)));
        // January 2008 occurs three times in the cases, so the tables are emptied after each;
        // otherwise the employer and insured rows would pile up under the same month.
        exec(QStringLiteral("DELETE FROM pXA11"));
        exec(QStringLiteral("DELETE FROM pXA12"));
        exec(QStringLiteral("DELETE FROM pXA12ST"));
    }
}

TEST_F(CasA12PrintTest, ProfessionalIncomesPrintNoEmployerAmounts) {
    a12Month(2008, 1);
    const Printed out = print(QStringLiteral("cas_a12_profesional"), 0, 3);
    const QStringList p = pages(out.text);
    ASSERT_EQ(p.size(), 2) << out.text.toStdString();
    EXPECT_TRUE(p[0].contains(QStringLiteral("$")));
    EXPECT_FALSE(p[0].contains(QStringLiteral("J40")));
    // The employer row does hold these amounts, so their absence comes from the edition and not
    // from missing data.
    for (const char* amount : {"7771", "7772", "7773"}) EXPECT_FALSE(p[0].contains(QLatin1String(amount))) << amount;
    // The one CM 6 row: one insured on average, its income.
    EXPECT_TRUE(p[0].contains(QStringLiteral("1.00")));
    EXPECT_TRUE(p[0].contains(QStringLiteral("3000")));
    EXPECT_FALSE(p[0].contains(QStringLiteral("6000")));
    EXPECT_TRUE(p[0].contains(QStringLiteral("6201")));
    EXPECT_TRUE(p[1].contains(QStringLiteral("CLUJ-NAPOCA")));
}

TEST_F(CasA12PrintTest, TechnicalUnemploymentReadsItsOwnTables) {
    a12Month(2009, 3);
    insured("pXA11ST", 2009, 3, 4, "SOMER TEHNIC", 5, "0");
    exec(QStringLiteral("UPDATE pXA11ST SET TV=143, TVN=143, NN=5"));
    // Values found only in the technical-unemployment tables. The registration prints as Rj/Rn/Ra,
    // so '*40' with the 123 and 2005 of month() gives *40/123/2005.
    exec(QStringLiteral("UPDATE pXA12ST SET Rj='*40', CASVir=4321"));
    const Printed out = print(QStringLiteral("cas_a12_st"), 1, 1);
    EXPECT_TRUE(out.text.contains(QStringLiteral("143"))) << out.text.toStdString();
    EXPECT_TRUE(out.text.contains(QStringLiteral("4321")));
    EXPECT_TRUE(out.text.contains(QStringLiteral("*40/123/2005")));
    EXPECT_TRUE(out.text.contains(QStringLiteral("0.24"))) << out.text.toStdString();  // 5 days over 21
    // 6000 and 7772 belong to pXA11 and pXA12, which are filled for the same month; either one
    // here would mean the wrong table was read.
    EXPECT_FALSE(out.text.contains(QStringLiteral("6000")));
    EXPECT_FALSE(out.text.contains(QStringLiteral("7772")));
}

TEST_F(CasA12PrintTest, NoEmployerOrNoInsuredRowDrawsNothing) {
    for (const bool withEmployer : {false, true}) {
        SCOPED_TRACE(withEmployer ? "no insured row" : "no employer row");
        // The month is selected without the month() helper, which would insert the employer rows
        // that the first round must lack.
        castest::UseMonth(2008, 1);
        if (withEmployer)
            exec(QStringLiteral("INSERT INTO pXA12 (Cod_Unit,AN,LN,Den) VALUES (1,2008,1,'SC EXEMPLU SRL')"));
        else
            insured("pXA11", 2008, 1, 1, "POPESCU ION", 1, "0");
        declarations::frmC_LsDeclCAS list;
        ASSERT_TRUE(list.Init(0));
        list.list()->setCurrentRow(1);
        bool previewed = false;
        modDecCAS::SetCasPreview([&](TabulorGrid*) { previewed = true; });
        modDecCAS::SelLsDecCAS(&list, list.kind());
        EXPECT_FALSE(previewed);
        EXPECT_EQ(list.grid()->GetRowCount(), 0);
        // The first round leaves an insured row and the second adds an employer row; without this
        // cleanup the second would have both and draw the annex.
        exec(QStringLiteral("DELETE FROM pXA11"));
        exec(QStringLiteral("DELETE FROM pXA12"));
    }
}

}  // namespace cas_print_tests

}  // namespace corvalt::declarations
