// The printed annex 1 of the unemployment declaration, drawn into the list window's
// grid and written to PDF while the preview would be open, in the three formats
// (months 2007-05, 2009-03, 2010-07): the page header texts, the employer block, the
// table head with its column numbers, the body patterns, the TOTAL row of 2010-07, the
// orientation, and an empty sheet afterwards.
#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QProcess>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "controls/bound/DBComboBox.h"
#include "declarations/frmC_LsDeclSom.h"
#include "declarations/modDecSomPrint.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/testing/TestFolders.h"
#include "somaj_support.h"

namespace corvalt::declarations {

namespace {

using corvalt::Value;
using corvalt::print::TabulorGrid;

using decltest::pdfText;

class SomPrintTest : public somtest::SomTest {
protected:
    void SetUp() override {
        SomTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        GCf_DenUnit = Value(QStringLiteral("EXEMPLU PRODUCTIE SRL"));
    }
    void TearDown() override {
        modDecSom::SetSomPreview({});
        modDecSom::DecSomListForm = nullptr;
        SomTest::TearDown();
    }
    // The month with three insured rows (REC as given) and the employer row.
    void month(int year, int month, const char* cnpa = "0", const char* recs[3] = nullptr) {
        somtest::UsePeriod(year, month);
        const char* rows[] = {
            "(1,%1,%2,11,'STAN DAN',1900303400033,NULL,'N',168,0,0,1500.4,7.5,1,%3,0,0,0,2)",
            "(1,%1,%2,12,'ANDREI ION',1800101400011,1800101400099,'N',160,8,0,1200.6,6,2,%3,8,1,700,1)",
            "(1,%1,%2,13,'BARBU ANA',2930606400066,0,'N',40,0,0,700,3.5,1,%3,0,0,0,1)",
        };
        for (int i = 0; i < 3; ++i)
            somtest::exec(QStringLiteral("INSERT INTO pXA1 (Cod_Unit,AD,LD,Marca,Nume,CNP,CNPAnt,TC,NOL,NOEL,NOS,BC,CID,"
                                         "TA,REC,NOSST,NZSST,SB,TASCA) VALUES ") +
                          QString::fromLatin1(rows[i])
                              .arg(year)
                              .arg(month)
                              .arg(QLatin1String(recs ? recs[i] : "' '")));
        somtest::exec(QStringLiteral("INSERT INTO pXA2 (Cod_Unit,AD,LD,Den,CF,CNPA,Rec) VALUES "
                                     "(1,%1,%2,'EXEMPLU PRODUCTIE SRL',1234567,%3,0)")
                          .arg(year)
                          .arg(month)
                          .arg(QLatin1String(cnpa)));
    }

    struct Printed {
        QString text;                 // of the PDF ("" without pdftotext)
        std::vector<QStringList> rows;  // the grid's cells, rows 1.., columns 1..
        int columns = 0, frozen = 0;
        bool landscape = false;
        int rowsAfter = -1;
        std::vector<int> breaks;
        int pages = 0, columnPages = 0;  // as laid out for the printer
    };
    Printed print(const QString& name, declarations::frmC_LsDeclSom* window = nullptr) {
        Printed out;
        std::unique_ptr<declarations::frmC_LsDeclSom> own;
        if (!window) {
            own = std::make_unique<declarations::frmC_LsDeclSom>();
            EXPECT_TRUE(own->Init());
            window = own.get();
        }
        const QString pdf = dir.filePath(name + QStringLiteral(".pdf"));
        modDecSom::SetSomPreview([&](TabulorGrid* g) {
            out.columns = g->GetColCount();
            out.landscape = g->pageSetup().landscape;
            for (int r = 1; r <= g->GetRowCount(); ++r) {
                QStringList cells;
                for (int c = 1; c <= g->GetColCount(); ++c) cells << g->GetCellValue(r, c);
                out.rows.push_back(cells);
            }
            std::vector<int> cols;
            g->GetPageBreaks(out.breaks, cols);
            out.pages = g->layout().pageCount();
            out.columnPages = int(g->layout().colPages.size());
            EXPECT_TRUE(g->WritePdf(pdf));
        });
        modDecSom::SelLsDecSom(window);
        out.rowsAfter = window->grid()->GetRowCount();
        if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) out.text = pdfText(pdf);
        const QString ppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
        if (!ppm.isEmpty() && QFile::exists(pdf)) {
            QDir().mkpath(corvalt::testing::testFolder("CORVALT_DECLARATIONS_ARTEFACTS"));
            QProcess p;
            p.start(ppm, {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"), pdf,
                          corvalt::testing::testFolder("CORVALT_DECLARATIONS_ARTEFACTS", "/") + name});
            p.waitForFinished(60000);
        }
        return out;
    }

    QTemporaryDir dir;
};

TEST_F(SomPrintTest, Annex1InEachFormat) {
    const struct {
        int year, month;
        int columns;
        const char* lastNumber;
        bool totalRow;
        const char* file;
    } cases[] = {
        {2007, 5, 16, "11", false, "somaj_annex1_2007L01"},
        {2009, 3, 19, "14", false, "somaj_annex1_2009L03"},
        {2010, 7, 20, "15", true, "somaj_annex1_2010L07"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        somtest::exec(QStringLiteral("DELETE FROM pXA1"));
        somtest::exec(QStringLiteral("DELETE FROM pXA2"));
        month(c.year, c.month);
        decltest::Boxes boxes;
        const Printed p = print(QLatin1String(c.file));
        EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(u'|').toStdString();
        ASSERT_EQ(p.columns, c.columns);
        ASSERT_GE(p.rows.size(), 9u);
        // The employer without a personal code: the name beside the fiscal code.
        EXPECT_EQ(p.rows[0][0], QStringLiteral("CUI (Cod Fiscal) sau CNP"));
        EXPECT_EQ(p.rows[0][2], QStringLiteral("1234567"));
        EXPECT_EQ(p.rows[1][2], QStringLiteral("0"));
        EXPECT_EQ(p.rows[0][4], QStringLiteral("EXEMPLU PRODUCTIE SRL"));
        EXPECT_EQ(p.rows[1][4], QString());
        EXPECT_EQ(p.rows[2][0], QStringLiteral("Nr. Crt."));
        EXPECT_EQ(p.rows[4][0], QStringLiteral("0"));
        // The last column number of row 5 on its group's first column.
        EXPECT_EQ(p.rows[4][c.columns - 1], QLatin1String(c.lastNumber));
        // Body by name, numbered from 1; decimals rounded; an empty CNPAnt "0"; a blank mark.
        EXPECT_EQ(p.rows[5][0], QStringLiteral("1"));
        EXPECT_EQ(p.rows[5][1], QStringLiteral("ANDREI ION"));
        EXPECT_EQ(p.rows[5][12], QStringLiteral("1201"));
        EXPECT_EQ(p.rows[6][1], QStringLiteral("BARBU ANA"));
        EXPECT_EQ(p.rows[6][13], QStringLiteral("4"));
        EXPECT_EQ(p.rows[7][0], QStringLiteral("3"));
        EXPECT_EQ(p.rows[7][6], QStringLiteral("0"));
        EXPECT_EQ(p.rows[7][12], QStringLiteral("1500"));
        EXPECT_EQ(p.rows[7][15], QStringLiteral(" "));
        if (c.totalRow) {
            EXPECT_EQ(p.rows[8][0], QStringLiteral("TOTAL"));
            EXPECT_EQ(p.rows[8][12], QStringLiteral("3401"));  // 1500.4 + 1200.6 + 700
            EXPECT_EQ(p.rows[8][13], QStringLiteral("17"));    // 7.5 + 6 + 3.5
            EXPECT_EQ(p.rows[7][19], QStringLiteral("2"));
        } else {
            EXPECT_EQ(p.rows[8][0], QString());
        }
        EXPECT_EQ(p.rows[9][0], QStringLiteral("Reprezentant legal,"));
        // Portrait chosen in the window; 2010-07 previews in landscape all the same.
        EXPECT_EQ(p.landscape, c.totalRow);
        EXPECT_EQ(p.rowsAfter, 0);
        if (!p.text.isEmpty()) {
            for (const char* t : {"ANEXA Nr. 1", "DECLARATIE",
                                  "privind evidenta nominala a asiguratilor si a obligatiilor de plata la bugetul "
                                  "asigurarilor pentru somaj"})
                EXPECT_TRUE(p.text.simplified().contains(QLatin1String(t))) << t;
            EXPECT_TRUE(p.text.contains(QStringLiteral("pentru luna : %1.%2")
                                            .arg(c.month, 2, 10, QLatin1Char('0'))
                                            .arg(c.year)));
            // The signature footer of the list set-up is emptied on every page.
            EXPECT_FALSE(p.text.contains(QStringLiteral("Ionescu Maria")));
            // The caption rows stand above the body on every page, every column of them.
            for (const char* t : {"Nr. Crt.", "Baza de calcul", "Contr. ind. dator."})
                EXPECT_TRUE(p.text.contains(QLatin1String(t))) << t;
        }
    }
}

TEST_F(SomPrintTest, TheOlderAnnexes1HoldAllTheirColumnsOnEachPortraitPage) {
    // A hundred insured persons take more than one page of the 2007-01 and 2009-03 forms,
    // which are wider than a portrait page.
    const struct {
        int year, month;
        const char* file;
    } cases[] = {{2007, 5, "somaj_annex1_2007L01_pagini"}, {2009, 3, "somaj_annex1_2009L03_pagini"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        somtest::exec(QStringLiteral("DELETE FROM pXA1"));
        somtest::exec(QStringLiteral("DELETE FROM pXA2"));
        month(c.year, c.month);
        for (int m = 20; m < 117; ++m)
            somtest::exec(QStringLiteral("INSERT INTO pXA1 (Cod_Unit,AD,LD,Marca,Nume,CNP,TC,NOL,BC,CID,TA,REC) "
                                         "VALUES (1,%1,%2,%3,'POPA DAN',1900303400033,'N',168,1000,5,1,' ')")
                              .arg(c.year)
                              .arg(c.month)
                              .arg(m));
        const Printed p = print(QLatin1String(c.file));
        EXPECT_FALSE(p.landscape);
        EXPECT_EQ(p.columnPages, 1);
        ASSERT_GE(p.pages, 2);
        if (p.text.isEmpty()) continue;
        QStringList pages = p.text.split(QLatin1Char('\f'));
        while (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
        ASSERT_EQ(pages.size(), p.pages);
        // The caption rows repeat on every page, the first column's and the last's.
        const QString last = p.rows[2][p.columns - 1].simplified();
        ASSERT_FALSE(last.isEmpty());
        for (const QString& page : pages) {
            EXPECT_TRUE(page.contains(QStringLiteral("Nr. Crt.")));
            EXPECT_TRUE(page.simplified().contains(last)) << last.toStdString();
        }
    }
}

TEST_F(SomPrintTest, EmployerWithPersonalCodeAndRectificationTotals) {
    const char* recs[] = {"' '", "'M'", "' '"};
    month(2010, 7, "1700101400011", recs);
    const Printed p = print(QStringLiteral("somaj_annex1_rectification"));
    ASSERT_GE(p.rows.size(), 7u);
    EXPECT_EQ(p.rows[0][4], QString());
    EXPECT_EQ(p.rows[1][4], QStringLiteral("EXEMPLU PRODUCTIE SRL"));
    EXPECT_EQ(p.rows[1][2], QStringLiteral("1700101400011"));
    // Only the rectified row is listed, and the total is its own.
    EXPECT_EQ(p.rows[5][1], QStringLiteral("ANDREI ION"));
    EXPECT_EQ(p.rows[5][15], QStringLiteral("M"));
    EXPECT_EQ(p.rows[6][0], QStringLiteral("TOTAL"));
    EXPECT_EQ(p.rows[6][12], QStringLiteral("1201"));
    EXPECT_EQ(p.rows[6][13], QStringLiteral("6"));
}

TEST_F(SomPrintTest, WindowPrintsFromItsKeyAndEachPrintoutStartsEmpty) {
    month(2009, 3);
    declarations::frmC_LsDeclSom w;
    ASSERT_TRUE(w.Init());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Liste declaratii Somaj - EXEMPLU PRODUCTIE SRL"));
    EXPECT_EQ(w.list()->currentRow(), 0);
    EXPECT_EQ(w.list()->count(), 2);
    auto* portrait = w.findChild<QRadioButton*>(QStringLiteral("opt_Pag(0)"));
    ASSERT_NE(portrait, nullptr);
    EXPECT_TRUE(portrait->isChecked());
    int printed = 0;
    int rowsAtPreview = 0;
    modDecSom::SetSomPreview([&](TabulorGrid* g) {
        ++printed;
        rowsAtPreview = g->GetRowCount();
    });
    w.show();
    w.activateWindow();
    QApplication::setActiveWindow(&w);
    for (int i = 0; i < 2; ++i) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus && focus->window() == &w ? focus : static_cast<QWidget*>(&w), Qt::Key_F13);
    }
    EXPECT_EQ(printed, 2);
    EXPECT_EQ(rowsAtPreview, 5 + 3 + 3);
    EXPECT_EQ(w.grid()->GetRowCount(), 0);
    // Annex 2 from the same window: its head, ten lines and the closing block, on a
    // grid that annex 1 left empty, and emptied again after it.
    w.list()->setCurrentRow(1);
    modDecSom::SelLsDecSom(&w);
    EXPECT_EQ(printed, 3);
    EXPECT_EQ(rowsAtPreview, 16 + 10 + 8);
    EXPECT_EQ(w.grid()->GetRowCount(), 0);
    w.close();
}

TEST_F(SomPrintTest, EmptyMonthAndBeforeTheFormats) {
    somtest::UsePeriod(2010, 7);
    int printed = 0;
    modDecSom::SetSomPreview([&](TabulorGrid*) { ++printed; });
    declarations::frmC_LsDeclSom w;
    ASSERT_TRUE(w.Init());
    modDecSom::SelLsDecSom(&w);
    EXPECT_EQ(printed, 0);
    EXPECT_EQ(w.grid()->GetRowCount(), 0);
    month(2006, 12);
    modDecSom::SelLsDecSom(&w);
    EXPECT_EQ(printed, 0);
}

// A month without its employer row: the head reports its failure, the list goes on.
TEST_F(SomPrintTest, HeadWithoutEmployerRowIsReported) {
    month(2010, 7);
    somtest::exec(QStringLiteral("DELETE FROM pXA2"));
    int printed = 0;
    modDecSom::SetSomPreview([&](TabulorGrid*) { ++printed; });
    declarations::frmC_LsDeclSom w;
    ASSERT_TRUE(w.Init());
    decltest::Boxes boxes;
    modDecSom::SelLsDecSom(&w);
    EXPECT_EQ(boxes.texts(),
              QStringList{QStringLiteral("Eroare la generarea capului de tabel - modDecSom::CapLsDecSom_1_2010L07")});
    EXPECT_EQ(printed, 1);
}

// The font size and the spacing chosen in the window reach the printout.
TEST_F(SomPrintTest, FontSizeAndSpacingReachThePrintout) {
    month(2010, 7);
    declarations::frmC_LsDeclSom w;
    ASSERT_TRUE(w.Init());
    struct Seen {
        int bodyHeight = 0;
        double totalSize = 0;
    };
    auto printWith = [&](int size, int spacing) {
        w.findChild<fernholt::DBComboBox*>(QStringLiteral("DBcb_DimFont"))->setListIndex(int16_t(size));
        w.findChild<fernholt::DBComboBox*>(QStringLiteral("DBcb_Spat"))->setListIndex(int16_t(spacing));
        Seen seen;
        modDecSom::SetSomPreview([&](TabulorGrid* g) {
            seen.bodyHeight = g->GetRowHeight(6);
            seen.totalSize = g->sheet().style(9, 1).size;
        });
        modDecSom::SelLsDecSom(&w);
        return seen;
    };
    const Seen small = printWith(0, 0), large = printWith(4, 3);
    EXPECT_GT(large.bodyHeight, small.bodyHeight);
    // The TOTAL row: the list font two points larger.
    EXPECT_NEAR(small.totalSize, 5.25 + 2, 0.01);
    EXPECT_NEAR(large.totalSize, 9.75 + 2, 0.01);
}

}  // namespace

}  // namespace corvalt::declarations
