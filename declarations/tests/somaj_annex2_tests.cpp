// The printed annex 2 of the unemployment declaration, drawn into the list window's grid
// and written to PDF while the preview would be open: the employer page of each format
// against the hand-written layouts in golden/somaj_annex2, the period labels, the
// rectification mark, the head chosen by the marker object, the subsidy lines with
// their amounts, the authorised person, the signature and the authority's box, the
// failures of either part, and an empty grid for the next printout.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QProcess>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <set>
#include <tuple>

#include "data/ExecutionSeam.h"
#include "declarations/frmC_LsDeclSom.h"
#include "declarations/modDecSomPrint.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/testing/TestFolders.h"
#include "shell/modLsUtils.h"
#include "somaj_support.h"

namespace corvalt::declarations {

namespace {

using corvalt::Value;
using corvalt::print::Sheet;
using corvalt::print::Span;
using corvalt::print::TabulorGrid;

// The rows of the window's list, as print() selects them; SelLsDecSom reads the choice from there.
constexpr int kAnnex1 = 0, kAnnex2 = 1;

// One block of a hand-written layout: its rows and columns and its text.
struct GoldenBlock {
    // First and last row, then first and last column, both ends included and counted from 1 as in
    // the sheet. Equal ends in both directions mean a single cell, which must not be merged.
    int r1, r2, c1, c2;
    QString text;
};
struct Golden {
    // The stray-text search is limited to these rows. A file without a "rows:" line leaves both at
    // 0, and then no row is searched, because callers start from row 1 or later.
    int firstRow = 0, lastRow = 0;  // the rows the file covers entirely
    std::vector<GoldenBlock> blocks;
};

// Reads one layout file: blank lines and lines with # are skipped, "rows: 1 16" sets the covered
// rows, and any other line is a block such as "5 7 1 3 | text", meaning rows 5 to 7, columns 1 to
// 3.
Golden readGolden(const char* name) {
    Golden g;
    QFile f(corvalt::testing::testFolder("CORVALT_DECLARATIONS_GOLDEN", "/somaj_annex2/") + QLatin1String(name) +
            QStringLiteral(".txt"));
    // A file that cannot be opened gives an empty layout here, and expectLayout then stops on its
    // check for blocks.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    for (const QString& line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        if (line.startsWith(QLatin1String("rows:"))) {
            const QStringList n = line.mid(5).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            g.firstRow = n.value(0).toInt();
            g.lastRow = n.value(1).toInt();
            continue;
        }
        // The first " | " parts the numbers from the text, so the text may hold a bar itself, and
        // its blanks are kept and compared. A block line must have the bar and four numbers before
        // it, as they are read without a check.
        const int bar = line.indexOf(QLatin1String(" | "));
        const QStringList n = line.left(bar).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        g.blocks.push_back({n[0].toInt(), n[1].toInt(), n[2].toInt(), n[3].toInt(), line.mid(bar + 3)});
    }
    return g;
}

// The blocks of `name` that begin in rows from-to stand in the sheet with their text and
// extent, and no other cell of those rows (within the file's covered rows) has a text.
void expectLayout(const Sheet& s, const char* name, int from, int to) {
    // Puts the layout's name into each failure, since one case compares the same sheet with a head
    // file and a tail file.
    SCOPED_TRACE(name);
    const Golden g = readGolden(name);
    ASSERT_FALSE(g.blocks.empty());
    // First cells of the checked blocks. Only these may hold text; the other cells of a merged
    // block are searched as stray ones.
    std::set<std::pair<int, int>> firsts;
    for (const GoldenBlock& b : g.blocks) {
        // A block belongs to the range by its first row alone: one that begins in row 7 and runs
        // into row 8 is checked with rows 1 to 7, at its full extent.
        if (b.r1 < from || b.r1 > to) continue;
        firsts.insert({b.r1, b.c1});
        EXPECT_EQ(s.valueText(b.r1, b.c1), b.text) << b.r1 << "," << b.c1;
        const Span* span = s.spanAt(b.r1, b.c1);
        if (b.r2 > b.r1 || b.c2 > b.c1) {
            ASSERT_NE(span, nullptr) << b.r1 << "," << b.c1;
            // All four ends are compared, so a block merged one column too far fails even though
            // its text is right.
            EXPECT_EQ(std::tie(span->r1, span->c1, span->r2, span->c2), std::tie(b.r1, b.c1, b.r2, b.c2))
                << b.r1 << "," << b.c1;
        } else {
            // A single-cell block must stand unmerged, otherwise it would cover neighbours that
            // the layout treats as cells of their own.
            EXPECT_EQ(span, nullptr) << b.r1 << "," << b.c1;
        }
    }
    // The searched rows are those both asked for and covered by the file: with 8 to 16 asked and 1
    // to 16 covered, rows 8 to 16.
    for (int r = std::max(from, g.firstRow); r <= std::min(to, g.lastRow); ++r)
        for (int c = 1; c <= s.colCount(); ++c) {
            if (firsts.count({r, c})) continue;
            EXPECT_EQ(s.valueText(r, c), QString()) << "stray text at " << r << "," << c;
        }
}

class SomAnnex2Test : public somtest::SomTest {
protected:
    void SetUp() override {
        SomTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        GCf_DenUnit = Value(QStringLiteral("EXEMPLU PRODUCTIE SRL"));
    }
    void TearDown() override {
        // The preview callback holds references to locals of a print() that has returned, so it
        // must be removed before anything else can call it.
        modDecSom::SetSomPreview({});
        // The windows are locals of the test body or of print() and are gone by now; the global
        // must not go on pointing to one.
        modDecSom::DecSomListForm = nullptr;
        SomTest::TearDown();
    }

    // The period with its employer row (README of golden/somaj_annex2) and two insured rows.
    void month(int year, int month) {
        somtest::UsePeriod(year, month);
        // Both tables are emptied whatever the period, so a test may call month() several times
        // and find only the rows of the last call, with any change by employer() undone.
        somtest::exec(QStringLiteral("DELETE FROM pXA1"));
        somtest::exec(QStringLiteral("DELETE FROM pXA2"));
        somtest::exec(
            QStringLiteral(
                "INSERT INTO pXA2 (Cod_Unit,AD,LD,Den,CF,CNPA,CAEN,Rec,CFAnt,CNPAnt,Loc,Str,NrA,Bl,Sc,Et,Ap,Sect,Jud,"
                "Tara,Tel,Fax,Mail,CPost,Banca,IBAN,FS1,FS2,CAD1,CAD2,TCAD,TCID,SSRR,RP,RI,NA,NTA,NTASCA,NI,SCA,TCIDACC,"
                "Sub80Rec,Sub80Res,Sc80144Rec,Sc80144Res,Sub172Rec,Sub172Res,NumeA,PrenA,FuncA) VALUES "
                "(1,%1,%2,'EXEMPLU PRODUCTIE SRL',1234567,0,'2511',1,7654321,0,'CLUJ-NAPOCA','MEMORANDUMULUI','12',"
                "'B4','A','3','14',0,'CLUJ','RO',264123456,264123457,'office@exemplu.ro','400114','BANCA EXEMPLU',"
                "'RO49AAAA1B31007593840000',1234.5,2700,1234.50,0.5,1235,385,112,850,0,6,3,1,7,8,7.5,"
                "100,0,1234.50,-25.75,12,3,'POPESCU','ION','DIRECTOR')")
                .arg(year)
                .arg(month));
        // Two insured persons, Marca 11 and 12: they are the 2 in the row counts expected of annex
        // 1.
        for (int i = 0; i < 2; ++i)
            somtest::exec(QStringLiteral("INSERT INTO pXA1 (Cod_Unit,AD,LD,Marca,Nume,CNP,TC,NOL,BC,CID,TA,REC) VALUES "
                                         "(1,%1,%2,%3,'%4',%5,'N',168,1500,7.5,1,' ')")
                              .arg(year)
                              .arg(month)
                              .arg(11 + i)
                              .arg(i ? QStringLiteral("STAN DAN") : QStringLiteral("ANDREI ION"))
                              .arg(i ? QStringLiteral("1900303400033") : QStringLiteral("1800101400011")));
    }
    // Changes the employer row of the chosen period. The text goes into the UPDATE as it stands,
    // and the call has to follow month(), which writes the row anew.
    static void employer(const QString& assignments) {
        somtest::exec(QStringLiteral("UPDATE pXA2 SET ") + assignments + somtest::periodWhere());
    }

    struct Printed {
        // Stays 0 when the printout ends before its preview, which is how a refused or failed
        // annex is recognised.
        int previews = 0;
        // A copy taken inside the callback: the window's own grid is emptied once the preview
        // returns.
        Sheet sheet;  // as the preview saw it
        bool landscape = false;
        QString text;  // of the PDF ("" without pdftotext or without a PDF asked)
        // Rows in the window's grid after the call: 0 when it was emptied, more when a failure
        // left its lines there, -1 while not yet read.
        int rowsAfter = -1;
    };

    // Prints the annex chosen in the window (a new one unless given); `pdf` names the
    // PDF and its pictures in the test artefacts.
    Printed print(int annex, declarations::frmC_LsDeclSom* window = nullptr, const QString& pdf = {}) {
        // Selects the annex, hooks the preview, runs the window's print routine and collects what
        // the preview saw. The hook runs inside SelLsDecSom, so the result is complete when that
        // call returns.
        Printed out;
        // Keeps a window made here alive until the function ends. Tests that print several times
        // on one grid have to pass their own.
        std::unique_ptr<declarations::frmC_LsDeclSom> own;
        if (!window) {
            own = std::make_unique<declarations::frmC_LsDeclSom>();
            EXPECT_TRUE(own->Init());
            window = own.get();
        }
        // The choice is made in the list as the user makes it; without it the print routine would
        // take whatever row is current.
        window->list()->setCurrentRow(annex);
        const QString file = pdf.isEmpty() ? QString() : dir.filePath(pdf + QStringLiteral(".pdf"));
        modDecSom::SetSomPreview([&](TabulorGrid* g) {
            ++out.previews;
            out.sheet = g->sheet();
            out.landscape = g->pageSetup().landscape;
            // The PDF has to be written from within the preview, while the grid still holds the
            // annex; afterwards there is nothing left to write.
            if (!file.isEmpty()) {
                EXPECT_TRUE(g->WritePdf(file));
            }
        });
        modDecSom::SelLsDecSom(window);
        out.rowsAfter = window->grid()->GetRowCount();
        // No PDF was asked for, or the preview never came and none was written; the text stays
        // empty.
        if (file.isEmpty() || !QFile::exists(file)) return out;
        // The text needs pdftotext. On a machine without it the text stays empty, and the caller
        // skips its text checks but still runs those on the sheet.
        if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) out.text = decltest::pdfText(file);
        const QString ppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
        // The pictures are for looking at only: no test reads them, so a missing or failing
        // pdftoppm changes no result.
        if (!ppm.isEmpty()) {
            QDir().mkpath(corvalt::testing::testFolder("CORVALT_DECLARATIONS_ARTEFACTS"));
            QProcess p;
            p.start(ppm, {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"), file,
                          corvalt::testing::testFolder("CORVALT_DECLARATIONS_ARTEFACTS", "/") + pdf});
            p.waitForFinished(60000);
        }
        return out;
    }

    QTemporaryDir dir;
};

// The labels of the subsidy lines, newest format, and the amounts of the fixture row.
const char* const kLabels[] = {
    "Subventii cf. art. 80 din Legea 76/2002, cu modif. si compl. ulterioare",
    "Scutire de la plata contr. datorate de angajator cf. art. 80, L76/2002, cu modif. si compl. ulterioare",
    "Subventii cf. art. 85, L76/2002, cu modif. si compl. ulterioare",
    "Scutire de la plata contrib. datorate de angajator, cf. art. 85(1), L 76/2002, modif. si compl. ulterioare",
    "Subventii cf. art. 7 (3), OUG 58/2001, cu modif. si compl. ulterioare",
    "Subventii in baza L 116/2002 si a NM aprobate prin HG 1149/2002",
    "Reduceri ale contrib. datorate de angajator, cf. art. 93 si 94, L 76/2002, cu modif. si compl. ulterioare",
    "Subventii cf. art. 17(1/a), L 279/2005, cu modif. si compl. ulterioare",
    "Subventii cf. art. 17(1/b), L 279/2005, cu modif. si compl. ulterioare",
    "Subventii cf. art. 1 din Legea 72/2007, cu modif. si compl. ulterioare",
};
// In the same order as kLabels: index i is the line numbered i + 1 in both, and kAmounts follows
// the same order.
const char* const kLabels2007[] = {
    "Subv. cf. art. 80 din Legea 76/2002, modif. si compl.",
    "Scut. de la plata contr. datorate de angajator cf. art. 80, L76/2002, modif. si compl.",
    "Subv. cf. art. 85, L76/2002, modif. si compl.",
    "Scut. de la plata contrib. datorate de angajator, cf. art. 85(1), L 76/2002, modif. si compl.",
    "Subv. cf. art. 7 (3), OUG 58/2001, modif. si compl.",
    "Subv. cf. L 116/2002 si a NM aprobate prin HG 1149/2002",
    "Reduceri ale contrib. datorate de angajator, cf. art. 93 si 94, L 76/2002, modif. si compl.",
    "Subventii cf. art. 17(1/a), L 279/2005",
    "Subventii cf. art. 17(1/b), L 279/2005",
    "Subventii cf. art. 1 din Legea 72/2007",
};
// Recouped and refunded: 1234.50 keeps one decimal, a negative amount its minus.
const char* const kAmounts[10][2] = {{"100", "0"}, {"1234.5", "-25.75"}, {"0", "0"}, {"0", "0"}, {"0", "0"},
                                     {"0", "0"},   {"0", "0"},           {"0", "0"}, {"0", "0"}, {"12", "3"}};

// The one test that goes through the whole page, top to bottom, for each format: head, subsidy
// lines, closing block, the grid left behind and the text of the PDF.
TEST_F(SomAnnex2Test, EachFormatToPdfWithBothPages) {
    const struct {
        int year, month;
        const char* file;
        // The tenth line, that of Legea 72/2007, is printed from June 2007 on, so May has nine
        // lines on the same 17 columns.
        int columns, lines;
        const char* head;      // layout of rows 1-7
        // Rows 8 to 16 are alike in the three newer formats, so 2009-03 and 2010-07 are held
        // against the 2010L09 file here.
        const char* tail;      // layout of rows 8-16
        bool older;
    } cases[] = {
        {2007, 5, "somaj_annex2_2007L01_05", 17, 9, "2007L01", "2007L01", true},
        {2007, 6, "somaj_annex2_2007L01_06", 17, 10, "2007L01", "2007L01", true},
        {2009, 3, "somaj_annex2_2009L03", 19, 10, "2009L03", "2010L09", false},
        {2010, 7, "somaj_annex2_2010L07", 19, 10, "2010L07", "2010L09", false},
        {2010, 9, "somaj_annex2_2010L09", 19, 10, "2010L09", "2010L09", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        month(c.year, c.month);
        declarations::frmC_LsDeclSom w;
        ASSERT_TRUE(w.Init());
        // Landscape, so that the pictures show the page whole.
        w.findChild<QRadioButton*>(QStringLiteral("opt_Pag(1)"))->setChecked(true);
        decltest::Boxes boxes;
        const Printed p = print(kAnnex2, &w, QLatin1String(c.file));
        EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(u'|').toStdString();
        ASSERT_EQ(p.previews, 1);
        const Sheet& s = p.sheet;
        ASSERT_EQ(s.colCount(), c.columns);
        // 16 rows of head, the lines, then eight rows: a blank one, two for the declaration, one
        // for the person, a blank one and three for the signature and the authority's box. Ten
        // lines give 34 rows, nine give 33.
        ASSERT_EQ(s.rowCount(), 16 + c.lines + 8);
        EXPECT_EQ(s.frozenRows(), 16);
        EXPECT_EQ(s.frozenCols(), 16);
        // The annex draws its own head in rows 1 to 16, so the grid's ordinary heading row must
        // not show above it.
        EXPECT_FALSE(s.rowShown(0));
        expectLayout(s, c.head, 1, 7);
        expectLayout(s, c.tail, 8, 16);

        // The lines from row 17: number, label over the middle columns, the two amounts.
        const int last = c.columns;
        for (int i = 0; i < c.lines; ++i) {
            const int r = 17 + i;
            SCOPED_TRACE(r);
            EXPECT_EQ(s.valueText(r, 1), QString::number(i + 1));
            EXPECT_EQ(s.valueText(r, 2), QLatin1String(c.older ? kLabels2007[i] : kLabels[i]));
            const Span* label = s.spanAt(r, 2);
            ASSERT_NE(label, nullptr);
            // The label fills all columns between the number and the two amounts: 2 to 15 of 17,
            // or 2 to 17 of 19.
            EXPECT_EQ(label->c2, last - 2);
            EXPECT_EQ(s.valueText(r, last - 1), QLatin1String(kAmounts[i][0]));
            EXPECT_EQ(s.valueText(r, last), QLatin1String(kAmounts[i][1]));
            EXPECT_EQ(s.style(r, last).h, corvalt::print::HAlign::Right);
            // Border 0 is the left side, in the order that sidesOf below spells out as LTRB.
            EXPECT_EQ(s.style(r, 1).border[0].width, 1);
        }

        // The closing block two rows below the last line.
        const int R = 16 + c.lines + 2;
        EXPECT_EQ(s.valueText(R - 1, 1), QString());
        EXPECT_TRUE(s.valueText(R, 1).startsWith(c.older ? QLatin1String("Sub sanctiunile aplicate falsului in acte publice")
                                                         : QLatin1String("Sub sanctiunile aplicate falsului in declaratii")));
        ASSERT_NE(s.spanAt(R, 1), nullptr);
        EXPECT_EQ(s.spanAt(R, 1)->r2, R + 1);
        EXPECT_EQ(s.spanAt(R, 1)->c2, last);
        EXPECT_EQ(s.valueText(R + 2, 2),
                  c.older ? QStringLiteral("Persoana autorizata - Numele: POPESCU Prenumele: ION Functia: DIRECTOR")
                          : QStringLiteral("Persoana autorizata - Numele:  POPESCU   Prenumele:  ION   Functia:  DIRECTOR"));
        EXPECT_EQ(s.spanAt(R + 2, 2)->c2, last);
        // The signature: rows R + 4 to R + 6 of the last three columns (one row of four
        // columns in 2007-01), its text on the first cell.
        const int sigCol = c.older ? 14 : 17;
        EXPECT_EQ(s.valueText(R + 4, sigCol), c.older ? QStringLiteral("Semnatura si stampila___________________")
                                                      : QStringLiteral("Semnatura si stampila ___________________"));
        const Span* sig = s.spanAt(R + 4, sigCol);
        ASSERT_NE(sig, nullptr);
        EXPECT_EQ(std::tie(sig->r1, sig->c1, sig->r2, sig->c2),
                  std::make_tuple(R + 4, sigCol, c.older ? R + 4 : R + 6, last));
        EXPECT_EQ(s.valueText(R + 5, 1), c.older ? QStringLiteral("A.J.O.F.M./A.N.O.F.M")
                                                 : QStringLiteral("A.J.O.F.M. / A.N.O.F.M"));
        EXPECT_EQ(s.valueText(R + 6, 1), c.older ? QStringLiteral("Nr.___________/_________________")
                                                 : QStringLiteral("Nr. ___________ / _________________"));
        EXPECT_EQ(s.spanAt(R + 6, 1)->c2, 10);
        EXPECT_EQ(s.style(R + 6, 1).h, corvalt::print::HAlign::Centre);
        // Nothing of the printout may stay behind: the grid is empty and the shell's shared
        // LsPageRows holds no value.
        EXPECT_EQ(p.rowsAfter, 0);
        EXPECT_FALSE(shell::LsPageRows.has_value());

        // Empty when pdftotext is not installed; the layout has already been checked on the sheet
        // by then.
        if (!p.text.isEmpty()) {
            // Line breaks and runs of blanks from the page layout become single blanks, so a
            // caption is found however the page spaced it.
            const QString text = p.text.simplified();
            for (const char* t : {"ANEXA Nr. 2", "DATE DESPRE ANGAJATOR - SUBVENTII, SCUTIRI SI REDUCERI", "Rectificativa",
                                  "Denumire angajator", "EXEMPLU PRODUCTIE SRL", "BANCA EXEMPLU", "Nr. crt.",
                                  "Semnatura si stampila", "A.J.O.F.M", "POPESCU"})
                EXPECT_TRUE(text.contains(QLatin1String(t))) << t;
            // The month is written with two digits: May 2007 reads "05.2007".
            EXPECT_TRUE(text.contains(QStringLiteral("pentru luna : %1.%2")
                                          .arg(c.month, 2, 10, QLatin1Char('0'))
                                          .arg(c.year)));
            EXPECT_TRUE(text.contains(QLatin1String(c.older ? kLabels2007[0] : kLabels[0])));
            // No footer: the list's signatures are emptied.
            EXPECT_FALSE(text.contains(QStringLiteral("Ionescu Maria")));
        }
    }
}

TEST_F(SomAnnex2Test, RectificationMark) {
    // The mark is one character even when nothing is rectified: 0 prints a blank, not an empty
    // cell.
    const struct {
        int rec;
        const char* mark;
    } cases[] = {{0, " "}, {1, "M"}, {2, "C"}};
    month(2009, 3);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rec);
        // month() writes Rec=1, so each case sets its own value; the rest of the row stays the
        // same throughout.
        employer(QStringLiteral("Rec=%1").arg(c.rec));
        const Printed p = print(kAnnex2);
        ASSERT_EQ(p.previews, 1);
        EXPECT_EQ(p.sheet.valueText(5, 4), QLatin1String(c.mark));
        EXPECT_EQ(p.sheet.style(5, 4).h, corvalt::print::HAlign::Centre);
        EXPECT_EQ(p.sheet.style(5, 4).v, corvalt::print::VAlign::Centre);
    }
}

TEST_F(SomAnnex2Test, LabelsChangeInJanuary2008) {
    const struct {
        int year, month;
        const char *cad1, *cad2, *base, *fs1, *fs2;
    } cases[] = {
        {2007, 12, "Contr. angajator diminuata (CAD1)", "Contr. angajator nediminuata (CAD2)", "F.S. brute realiz. (LEI)",
         "F.S. contr.", "F.S. necontr."},
        {2008, 1, "Contr. angajator 1 (CAD1)", "Contr. angajator 2 (CAD2)", "Bz. calc. contr. angajator (lei)", "1 (FS1)",
         "2 (FS2)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year);
        month(c.year, c.month);
        const Printed p = print(kAnnex2);
        ASSERT_EQ(p.previews, 1);
        // Both months use the 17-column format: January 2008 changes the words and not the layout,
        // so the cells read below are the same for both.
        ASSERT_EQ(p.sheet.colCount(), 17);
        EXPECT_EQ(p.sheet.valueText(1, 6), QLatin1String(c.cad1));
        EXPECT_EQ(p.sheet.valueText(3, 6), QLatin1String(c.cad2));
        EXPECT_EQ(p.sheet.valueText(10, 16), QLatin1String(c.base));
        EXPECT_EQ(p.sheet.valueText(11, 16), QLatin1String(c.fs1));
        EXPECT_EQ(p.sheet.valueText(12, 16), QLatin1String(c.fs2));
    }
}

// From September 2010 the marker object decides the head; the lines stay those of 2010-07.
TEST_F(SomAnnex2Test, MarkerObjectChoosesThe2010Head) {
    // August is decided by the date alone, without asking the database. From September the
    // existence of the object is looked up, and without it the head is that of 2010-07.
    const struct {
        int month;
        bool dropMarker;
        bool head2010L09;
        bool probed;
    } cases[] = {
        {8, false, false, false},
        {9, false, true, true},
        {9, true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.month * 10 + c.dropMarker);
        month(2010, c.month);
        // Nothing in this test puts the view back, so the case that drops it has to stand last.
        if (c.dropMarker) somtest::exec(QStringLiteral("DROP VIEW FN_DeclSom092010"));
        // Sets the counters to zero after the month's rows are written, so that only lookups made
        // by the printout are counted.
        stravon::seam::Reset();
        const Printed p = print(kAnnex2);
        ASSERT_EQ(p.previews, 1);
        EXPECT_EQ(stravon::seam::Read().probes > 0, c.probed);
        const Sheet& s = p.sheet;
        if (c.head2010L09) {
            // The two heads place the same amount differently: TCID, 385, stands in row 1, column
            // 5 beside its caption in the September head, and in row 3 under a caption five
            // columns wide in the older one.
            EXPECT_EQ(s.valueText(3, 1), QStringLiteral("Total contributie datorata de PF (TCIDACC)"));
            EXPECT_EQ(s.valueText(1, 5), QStringLiteral("385"));
            EXPECT_EQ(s.valueText(3, 5), QStringLiteral("7.5"));
        } else {
            EXPECT_EQ(s.spanAt(1, 1)->c2, 5);
            EXPECT_EQ(s.valueText(3, 1), QStringLiteral("385"));
        }
        // Row 26 is the tenth line, 17 + 9, with the newest label under either head.
        EXPECT_EQ(s.valueText(26, 2), QLatin1String(kLabels[9]));
        EXPECT_TRUE(p.landscape);  // the 2010-07 lines preview landscape even in portrait
    }
}

TEST_F(SomAnnex2Test, OrientationOfTheOlderFormatsFollowsTheWindow) {
    month(2009, 3);
    declarations::frmC_LsDeclSom w;
    ASSERT_TRUE(w.Init());
    // A new window starts in portrait, and this format takes that over; on 2010-07 the same
    // setting would still give landscape.
    EXPECT_FALSE(print(kAnnex2, &w).landscape);
    w.findChild<QRadioButton*>(QStringLiteral("opt_Pag(1)"))->setChecked(true);
    EXPECT_TRUE(print(kAnnex2, &w).landscape);
}

TEST_F(SomAnnex2Test, AuthorisedPersonWithoutValuesPrintsBlanks) {
    // Each missing value counts as one blank between the captions.
    const struct {
        int year, month;
        // The person's row is R + 2 of the closing block: 16 + 10 + 4 = 30 with ten lines, 16 + 9
        // + 4 = 29 in May 2007 with nine.
        int row;
        QString text;
    } cases[] = {
        {2010, 7, 30,
         QStringLiteral("Persoana autorizata - Numele:  ") + u' ' + QStringLiteral("   Prenumele:  ") + u' ' +
             QStringLiteral("   Functia:  ") + u' '},
        {2007, 5, 29,
         QStringLiteral("Persoana autorizata - Numele: ") + u' ' + QStringLiteral(" Prenumele: ") + u' ' +
             QStringLiteral(" Functia: ") + u' '},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year);
        month(c.year, c.month);
        // NULL and the empty text are mixed on purpose: both have to print the same single blank.
        employer(QStringLiteral("NumeA=NULL, PrenA='', FuncA=NULL"));
        const Printed p = print(kAnnex2);
        ASSERT_EQ(p.previews, 1);
        EXPECT_EQ(p.sheet.valueText(c.row, 2), c.text);
    }
}

// A row without postal code, bank and account prints both pages with those cells empty.
TEST_F(SomAnnex2Test, EmployerWithoutPostalCodeBankAndAccount) {
    const struct {
        int year, month;
        // Where the values stand in row 13; the bank and account columns shift between the
        // 19-column and the 17-column format.
        int cpost, banca, ibanLabel, iban;  // columns in row 13
        int rows;
    } cases[] = {
        {2010, 9, 3, 7, 16, 18, 34},
        {2007, 6, 3, 6, 15, 16, 34},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year);
        month(c.year, c.month);
        // These three may be NULL without stopping the head, unlike an amount such as TCID in the
        // next test.
        employer(QStringLiteral("CPost=NULL, Banca=NULL, IBAN=NULL"));
        decltest::Boxes boxes;
        const Printed p = print(kAnnex2);
        EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(u'|').toStdString();
        ASSERT_EQ(p.previews, 1);
        const Sheet& s = p.sheet;
        EXPECT_EQ(s.valueText(13, 1), QStringLiteral("Cod postal"));
        // Only the values are empty; the captions beside them stay in place.
        for (int col : {c.cpost, c.banca, c.iban}) EXPECT_EQ(s.valueText(13, col), QString()) << col;
        EXPECT_EQ(s.valueText(13, c.ibanLabel), QStringLiteral("Cont IBAN"));
        // Row 16 is the last of the head, so a value there shows that drawing went on past the
        // empty cells of row 13.
        EXPECT_EQ(s.valueText(16, 1), QStringLiteral("0"));
        EXPECT_EQ(s.rowCount(), c.rows);
    }
}

// A head that fails is reported and the annex still previews with what was drawn.
TEST_F(SomAnnex2Test, HeadFailureIsReportedAndTheLinesFollow) {
    month(2010, 9);
    // TCID is the first amount the September head draws, so the failure comes right after its
    // caption and leaves the rest of the head undrawn.
    employer(QStringLiteral("TCID=NULL"));
    decltest::Boxes boxes;
    const Printed p = print(kAnnex2);
    // One box only, naming the routine that failed: the lines drawn afterwards report nothing.
    EXPECT_EQ(boxes.texts(),
              QStringList{QStringLiteral("Eroare la generarea capului de tabel - modDecSom::CapLsDecSom_2_2010L09")});
    ASSERT_EQ(p.previews, 1);
    EXPECT_EQ(p.sheet.valueText(1, 1), QStringLiteral("Total contributie datorata de asigurati (TCID)"));
    EXPECT_EQ(p.sheet.valueText(1, 5), QString());
    EXPECT_EQ(p.sheet.valueText(8, 1), QString());
    // The lines start at row 17 although the head above them broke off, so their place does not
    // depend on how far the head came.
    EXPECT_EQ(p.sheet.valueText(17, 2), QLatin1String(kLabels[0]));
    EXPECT_EQ(p.sheet.rowCount(), 34);
}

// An amount without value stops the annex before its preview; the next printout starts
// from an empty grid all the same.
TEST_F(SomAnnex2Test, LineFailureIsReportedWithoutPreview) {
    month(2009, 3);
    // The refunded amount of the third line. Two lines are complete by then, and an annex cut off
    // there is not shown.
    employer(QStringLiteral("Sub85Res=NULL"));
    // The window is kept for both printouts, so the second one meets the rows the failed one left.
    declarations::frmC_LsDeclSom w;
    ASSERT_TRUE(w.Init());
    {
        decltest::Boxes boxes;
        const Printed p = print(kAnnex2, &w);
        EXPECT_EQ(boxes.texts(),
                  QStringList{QStringLiteral("Eroare la generarea listei - modDecSom::LsDecSom_2_2009L03")});
        EXPECT_EQ(p.previews, 0);
        // The failure leaves its rows in the grid. The next printout therefore has to empty the
        // grid at its start and cannot rely on the end of the one before.
        EXPECT_GT(p.rowsAfter, 0);
    }
    const Printed annex1 = print(kAnnex1, &w);
    ASSERT_EQ(annex1.previews, 1);
    // The rows of annex 1 alone, with month()'s two insured persons as the 2. Any row left from
    // the failed annex would raise the count.
    EXPECT_EQ(annex1.sheet.rowCount(), 5 + 2 + 3);
    EXPECT_EQ(annex1.sheet.colCount(), 19);
    EXPECT_EQ(annex1.sheet.valueText(1, 1), QStringLiteral("CUI (Cod Fiscal) sau CNP"));
}

TEST_F(SomAnnex2Test, MonthWithoutEmployerRowAndBeforeTheFormats) {
    month(2010, 7);
    // The insured rows stay; annex 2 depends on the employer row alone and ends without preview
    // and without a message.
    somtest::exec(QStringLiteral("DELETE FROM pXA2"));
    declarations::frmC_LsDeclSom w;
    ASSERT_TRUE(w.Init());
    decltest::Boxes boxes;
    Printed p = print(kAnnex2, &w);
    EXPECT_EQ(p.previews, 0);
    EXPECT_EQ(p.rowsAfter, 0);
    // December 2006 has no employer page to head the lines: nothing is drawn.
    month(2006, 12);
    // month() has written an employer row for this period too, so it is the date that stops the
    // annex here, not missing data.
    p = print(kAnnex2, &w);
    EXPECT_EQ(p.previews, 0);
    EXPECT_EQ(p.rowsAfter, 0);
    // The boxes are collected over both printouts: neither case is told to the user as an error.
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(u'|').toStdString();
}

// Annex 1 and annex 2 in either order, and annex 2 twice: each drawn on an empty grid.
TEST_F(SomAnnex2Test, PrintoutsInARowStartFromAnEmptyGrid) {
    month(2010, 7);
    declarations::frmC_LsDeclSom w;
    ASSERT_TRUE(w.Init());
    // One unnamed type for both expectations, so that they can stand in one list below.
    const struct {
        int annex;
        int rows, columns;
    } annex1{kAnnex1, 5 + 2 + 3, 20}, annex2{kAnnex2, 34, 19};
    // Covers each change of annex and the same annex twice. Rows or columns kept from the step
    // before would show in the counts: 10 rows by 20 columns against 34 by 19.
    for (const auto& step : {annex1, annex2, annex2, annex1, annex2}) {
        SCOPED_TRACE(step.annex);
        const Printed p = print(step.annex, &w);
        ASSERT_EQ(p.previews, 1);
        EXPECT_EQ(p.sheet.rowCount(), step.rows);
        EXPECT_EQ(p.sheet.colCount(), step.columns);
        EXPECT_EQ(p.rowsAfter, 0);
    }
}

}  // namespace

namespace {

// The sides of a cell that carry a thin line, as "LTRB" letters.
QString sidesOf(const corvalt::print::CellStyle& st) {
    // The letters always come in the order left, top, right, bottom, which the expected texts have
    // to follow. A side with a width other than 1 counts as having no line.
    QString out;
    const char letters[] = "LTRB";
    for (int k = 0; k < 4; ++k)
        if (st.border[k].width == 1) out += QLatin1Char(letters[k]);
    return out;
}

// Lines (also those drawn along a range), shading and alignment of chosen cells.
TEST_F(SomAnnex2Test, LinesShadingAndAlignment) {
    using corvalt::print::HAlign;
    using corvalt::print::VAlign;
    const struct {
        int year, month;
        int row, col;
        // A line between two cells may belong to either, so a cell lists only its own sides: the
        // left block of 2010-09 has "LT" in row 1 and its lower line in row 2.
        const char* sides;
        bool grey;
        HAlign h;
        VAlign v;
    } cases[] = {
        // 2010-09: the TCID block and the top line over columns 1-5, the right line over rows 1-2.
        {2010, 9, 1, 1, "LT", false, HAlign::Left, VAlign::Centre},
        {2010, 9, 1, 5, "TR", false, HAlign::Right, VAlign::Centre},
        {2010, 9, 2, 5, "R", false, HAlign::Left, VAlign::Centre},
        {2010, 9, 2, 1, "LRB", false, HAlign::Left, VAlign::Centre},
        {2010, 9, 4, 15, "B", false, HAlign::Left, VAlign::Centre},
        {2010, 9, 4, 17, "RB", false, HAlign::Left, VAlign::Centre},
        {2010, 9, 5, 1, "LTRB", true, HAlign::Left, VAlign::Centre},
        {2010, 9, 5, 3, "T", false, HAlign::Left, VAlign::Centre},
        {2010, 9, 6, 17, "R", false, HAlign::Right, VAlign::Centre},
        {2010, 9, 7, 11, "B", false, HAlign::Right, VAlign::Centre},
        {2010, 9, 7, 18, "RB", true, HAlign::Left, VAlign::Centre},
        {2010, 9, 8, 4, "RB", false, HAlign::Centre, VAlign::Centre},
        {2010, 9, 11, 3, "RB", true, HAlign::Left, VAlign::Centre},
        {2010, 9, 11, 16, "RB", false, HAlign::Left, VAlign::Centre},
        {2010, 9, 13, 1, "LRB", true, HAlign::Left, VAlign::Centre},
        {2010, 9, 14, 1, "LRB", false, HAlign::Right, VAlign::Centre},
        // 2010-07: no top line over the rectification block.
        {2010, 7, 5, 1, "LRB", true, HAlign::Left, VAlign::Centre},
        {2010, 7, 3, 1, "LRB", false, HAlign::Right, VAlign::Centre},
        // 2007-06 on 17 columns.
        {2007, 6, 2, 15, "RB", false, HAlign::Right, VAlign::Centre},
        {2007, 6, 5, 6, "RB", false, HAlign::Right, VAlign::Centre},
        {2007, 6, 5, 16, "RB", true, HAlign::Left, VAlign::Centre},
        {2007, 6, 13, 15, "RB", true, HAlign::Left, VAlign::Centre},
    };
    int year = 0, mon = 0;
    Printed p;
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1-%2 %3,%4").arg(c.year).arg(c.month).arg(c.row).arg(c.col).toStdString());
        // A printout serves all cases of its period that follow one another, so cases of the same
        // period have to stay together in the table; scattered ones would pass too but print again
        // each time.
        if (c.year != year || c.month != mon) {
            year = c.year;
            mon = c.month;
            month(year, mon);
            p = print(kAnnex2);
            ASSERT_EQ(p.previews, 1);
        }
        const auto& st = p.sheet.style(c.row, c.col);
        EXPECT_EQ(sidesOf(st), QLatin1String(c.sides));
        // White cells are painted as well, not left without a background, so the colour can be
        // compared for each case.
        EXPECT_TRUE(st.hasBack);
        EXPECT_EQ(st.back, c.grey ? qRgb(205, 205, 205) : qRgb(255, 255, 255));
        EXPECT_EQ(st.h, c.h);
        EXPECT_EQ(st.v, c.v);
    }
}

}  // namespace

}  // namespace corvalt::declarations
