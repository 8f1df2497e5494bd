// The lists window of the health declarations: the printouts offered by fund and
// period, the dispatcher, the page header of a declaration printout and the employer
// and representative it names, in the working and in an archived month.
#include "ass_support.h"
#include "platform/value/testing/TestFolders.h"

#include <QDir>
#include <QListWidget>
#include <QProcess>
#include <QStandardPaths>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include "declarations/frmC_LsDeclAsS.h"
#include "declarations/mod_LsDeclAsS.h"
#include "platform/print/TabulorGrid.h"
#include <QTemporaryDir>
#include "platform/value/testing/LocalClock.h"
#include "platform/widgets/testing/WidgetTesting.h"

namespace corvalt::declarations {

namespace {

using corvalt::Value;
using declarations::frmC_LsDeclAsS;

// Keeps at most one lists window at a time. Tests may close and delete it themselves: the QPointer
// then turns null, and both open() and TearDown() look at it before they delete, so no window is
// freed twice.
class AssPrintTest : public asstest::AssTest {
protected:
    // The window goes before the base fixture is torn down, so that it does not outlive the state
    // the base fixture set up for it.
    void TearDown() override {
        if (window) {
            window->close();
            delete window.data();
        }
        AssTest::TearDown();
    }
    // Replaces a window still open, so a test can call this again for another fund or month. The
    // returned pointer holds only until the next open() or delete. A failed Init() is recorded but
    // does not stop the test.
    frmC_LsDeclAsS* open(int16_t fund) {
        if (window) {
            window->close();
            delete window.data();
        }
        window = new frmC_LsDeclAsS(fund);
        EXPECT_TRUE(window->Init());
        window->show();
        corvalt::widgets::testing::settle();
        return window;
    }
    static QStringList entries(frmC_LsDeclAsS* w) {
        QStringList out;
        for (int i = 0; i < w->list()->count(); ++i) out << w->list()->item(i)->text();
        return out;
    }
    QPointer<frmC_LsDeclAsS> window;
};

// The whole list is compared, so the order of the entries counts, and so does the blank at the end
// of "Cerere restituire ".
TEST_F(AssPrintTest, TheEntriesFollowTheFundAndThePeriod) {
    const QStringList common{QStringLiteral("Anexa a - asigurati"), QStringLiteral("Anexa b - coasigurati"),
                             QStringLiteral("Anexa c - angajator (detaliat)")};
    const QStringList moves{QStringLiteral("Anexa d/i - intrari"), QStringLiteral("Anexa d/e - iesiri")};
    const QStringList sick{QStringLiteral("Anexa CMA1 - angajator"), QStringLiteral("Anexa CMA2 - angajati"),
                           QStringLiteral("Cerere restituire ")};
    const QStringList contract{QStringLiteral("Anexa 1 la contract"), QStringLiteral("Anexa 2 la contract")};
    struct Case {
        int month;
        int16_t fund;
        QStringList expected;
    };
    // October 2007 adds the two contract annexes at the end; fund 255 has "(total)" and the three
    // sick leave entries where fund 1 has "(detaliu)" and none. The place of an entry therefore
    // depends on both: "Anexa 1 la contract" is row 9 for fund 255 and row 6 for fund 1. The annex
    // tests below pick entries by these rows.
    const std::vector<Case> cases = {
        {9, 255, common + QStringList{QStringLiteral("Anexa c - angajator (total)")} + moves + sick},
        {10, 255, common + QStringList{QStringLiteral("Anexa c - angajator (total)")} + moves + sick + contract},
        {9, 1, common + QStringList{QStringLiteral("Anexa c - angajator (detaliu)")} + moves},
        {10, 1, common + QStringList{QStringLiteral("Anexa c - angajator (detaliu)")} + moves + contract},
    };
    // The month is set before the window is made, because the list is already filled for that
    // month when open() returns.
    for (const Case& c : cases) {
        asstest::UseMonth(2007, c.month);
        auto* w = open(c.fund);
        EXPECT_EQ(entries(w), c.expected) << c.month << " " << c.fund;
        EXPECT_EQ(w->list()->currentRow(), 0);
        EXPECT_NE(w->findChild<corvalt::print::TabulorGrid*>(QStringLiteral("xSgr_Lst2")), nullptr);
        window->close();
        delete window.data();
    }
}

// An entry appended by the test stands for one the dispatcher does not know. Exactly one box must
// appear, no printout form may be left in LsDeclForm, and the window must remain usable.
TEST_F(AssPrintTest, AnEntryWithoutItsPrintoutIsToldSoAndTheWindowStays) {
    asstest::UseMonth(2007, 10);
    // Has to exist before the click: it closes the box that comes up and keeps its text, so the
    // click can return without a user.
    decltest::Boxes boxes;
    auto* w = open(255);
    // Every entry the window offers has its printout; an entry of no printout is told so.
    w->list()->addItem(QStringLiteral("Anexa x - necunoscuta"));
    w->list()->setCurrentRow(w->list()->count() - 1);
    w->findChild<QPushButton*>(QStringLiteral("bt_Tiparire"))->click();
    corvalt::widgets::testing::settle();
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Neimplementat ...")});
    EXPECT_EQ(modDeclAsS::LsDeclForm, nullptr);
    EXPECT_TRUE(w->isVisible());
}

// The same checks run on the working and then on the archive tables, with the month reopened as
// archived for the second pass.
TEST_F(AssPrintTest, ThePageHeaderNamesTheEmployerAndTheMoment) {
    for (const bool archived : {false, true}) {
        SCOPED_TRACE(archived);
        asstest::UseMonth(2007, 10, archived);
        // The prefix turns one statement into two: the rows go to pXAsCMA1 and pXAs3c in the first
        // pass, to pArhXAsCMA1 and pArhXAs3c in the second.
        const QString p = asstest::pfx(archived);
        // The doubled quote is SQL escaping, so the stored name is " SC D'ALE SRL " with a blank
        // at each end. The header must show it trimmed, with the single quote intact.
        exec(QStringLiteral("INSERT INTO %1XAsCMA1 (Cod_Unit,An,Ln,Den_Unit) VALUES (1,2007,10,' SC D''ALE SRL ')").arg(p));
        exec(QStringLiteral("INSERT INTO %1XAs3c (Cod_Unit,An,Ln,Cod_CAsS,NRep,PRep) VALUES (1,2007,10,255,NULL,NULL)")
                 .arg(p));
        // Both parts of the representative missing: one blank.
        EXPECT_EQ(modDeclAsS::GetNumeRepLegal(), QStringLiteral(" "));
        // Each part is trimmed before the two are joined by one blank; joined as stored they would
        // give " POPESCU  ION".
        exec(QStringLiteral("UPDATE %1XAs3c SET NRep=' POPESCU ', PRep='ION'").arg(p));
        EXPECT_EQ(modDeclAsS::GetNumeRepLegal(), QStringLiteral("POPESCU ION"));
        // A global that the header reads for the trade register number. It is emptied at the end
        // of each pass so that the value does not reach later tests.
        GCf_RC = Value(QStringLiteral("J12/345/2001"));
        // The header prints the current moment, so the clock is fixed for this pass. Day and month
        // tell their order apart (19/12), and 9:05:07 shows that each part of the time is padded
        // to two digits.
        corvalt::testing::FixedLocalNow clock(corvalt::Date::fromYmdHms(2026, 12, 19, 9, 5, 7));
        corvalt::print::TabulorGrid grid;
        // Bold and a fractional size are chosen on purpose: the header must drop the first, and
        // the second shows which parts had their size cut to a whole number.
        QFont font(QStringLiteral("Arial Narrow"));
        font.setPointSizeF(8.25);
        font.setBold(true);
        modDeclAsS::SetDeclPageHeader(&grid, font);
        const auto& h = grid.pageSetup().header;
        // Lines and parts count from 1 here and from 0 in the page setup: at(2, 3) reads h[1][2],
        // the right part of the second line.
        const auto at = [&](int line, int part) { return h[line - 1][part - 1]; };
        EXPECT_EQ(at(1, 1).text, QStringLiteral("DENUMIRE ANGAJATOR : SC D'ALE SRL"));
        EXPECT_EQ(at(2, 1).text, QStringLiteral("Cod fiscal (CUI) / CNP angajator (persoana fizica) : RO1234567"));
        EXPECT_EQ(at(2, 3).text, QStringLiteral("la normele metodologice"));
        EXPECT_EQ(at(3, 1).text, QStringLiteral("Nr. de inregistrare in Registrul Comertului : J12/345/2001"));
        EXPECT_EQ(at(3, 3).text, QStringLiteral("Data : 19/12/2026 Ora : 09:05:07"));
        EXPECT_EQ(at(4, 3).text, QStringLiteral("Pagina: $P/$N"));
        for (int line = 1; line <= 7; ++line)
            for (int part = 1; part <= 3; ++part) {
                EXPECT_FALSE(at(line, part).bold) << line << "." << part;
                // The texts take the whole size, then the font its own, except the centre of lines 1 to 4.
                EXPECT_EQ(at(line, part).size, line <= 4 && part == 2 ? 8.0 : 8.25) << line << "." << part;
            }
        for (int line = 5; line <= 7; ++line) EXPECT_TRUE(at(line, 2).text.isEmpty());
        GCf_RC = Value();
    }
}

// ---- Annex a

class AssAnnexATest : public AssPrintTest {
protected:
    // Puts a callback in the place of the preview, so a click on the print button ends in this
    // fixture's fields. The callback holds this fixture's address and must be withdrawn before the
    // fixture is gone.
    void SetUp() override {
        AssPrintTest::SetUp();
        ASSERT_TRUE(out.isValid());
        // Runs for each printout with the finished grid. The page starts and the total row
        // describe the latest printout only, while the texts pile up; a test that prints twice
        // clears texts or reads them by index.
        modDeclAsS::SetAssPreview([this](corvalt::print::TabulorGrid* g) {
            std::vector<int> rows, cols;
            g->GetPageBreaks(rows, cols);
            pageStarts = rows;
            // Reset first, so that a printout without a total row does not leave the row of the
            // one before. Rows count from 1, as in pageStarts, and the two can be compared.
            totalRow = -1;
            for (int r = 1; r <= g->GetRowCount(); ++r)
                if (g->GetCellValue(r, 1) == QLatin1String("T O T A L")) totalRow = r;
            // The counter gives each printout its own file, anexa_1.pdf, then anexa_2.pdf, within
            // one test.
            const QString pdf = out.filePath(QStringLiteral("anexa_%1.pdf").arg(++printed));
            // A fatal assertion here leaves only the callback, not the test. No text is added
            // then, and the test stops at its own check of texts.size().
            ASSERT_TRUE(g->WritePdf(pdf));
            texts << decltest::pdfText(pdf);
            // A picture of the first page, to look at.
            const QString ppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
            // The picture is an extra: where pdftoppm is not installed it is left out, and its
            // result is not checked, so it does not decide a test.
            if (!ppm.isEmpty()) {
                QDir().mkpath(corvalt::testing::testFolder("CORVALT_DECLARATIONS_ARTEFACTS"));
                const QString name = QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                                     QStringLiteral("_%1").arg(printed);
                QProcess p;
                p.start(ppm, {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"), QStringLiteral("-f"),
                              QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), pdf,
                              corvalt::testing::testFolder("CORVALT_DECLARATIONS_ARTEFACTS", "/") + name});
                // The wait is needed because the destructor of QProcess kills a process still
                // running, and because the PDF lies in a temporary folder that goes away with the
                // fixture.
                p.waitForFinished(60000);
            }
        });
    }
    // Withdrawn before the base closes the window, so that nothing can call into a fixture being
    // destroyed.
    void TearDown() override {
        modDeclAsS::SetAssPreview(nullptr);
        AssPrintTest::TearDown();
    }
    // 101 POPA ANA (fund 1 "B") and 102 IONESCU DAN (fund 2 "CJ"), 100.6 of SDL each.
    void storeInsured(int year, int month) {
        asstest::UseMonth(year, month);
        asstest::StoreMonth(year, month);
        // Serves as the first three values of a row, unit, year and month, for example
        // "1,2007,10". QString::arg replaces every %1, so one call fills both rows of the insert
        // below.
        const QString ym = QStringLiteral("1,%1,%2").arg(year).arg(month);
        exec(QStringLiteral("INSERT INTO pXAs3a (Cod_Unit,An,Ln,Marca,CNP,Nume,Prenume,Cod_CAsS,CtgAs,Ang,Pl,SDT,SDL,SVT,"
                            "SVL) VALUES (%1,101,'2800101400018','POPA','ANA',1,1,'2020-03-01',NULL,0,100.6,0,100.6),"
                            "(%1,102,'1790202400027','IONESCU','DAN',2,1,'2019-01-01',NULL,0,100.6,0,100.6)")
                 .arg(ym));
        exec(QStringLiteral("INSERT INTO pXAsCMA1 (Cod_Unit,An,Ln,Den_Unit) VALUES (%1,'SC Exemplu SRL')").arg(ym));
        // The representative is read from the row of fund 255, also when a single fund is printed:
        // the title test expects "POPESCU ION" for fund 2 as well.
        exec(QStringLiteral("INSERT INTO pXAs3c (Cod_Unit,An,Ln,Cod_CAsS,NRep,PRep) VALUES (%1,255,'POPESCU','ION')").arg(ym));
    }
    // Landscape, so that the nine columns stand on one page.
    frmC_LsDeclAsS* openLandscape(int16_t fund) {
        auto* w = open(fund);
        // Each open() makes a new window, so the orientation has to be chosen again every time.
        w->findChild<QRadioButton*>(QStringLiteral("opt_Pag(1)"))->setChecked(true);
        return w;
    }
    void printAnnexA(int16_t fund) { printEntry(fund, 0); }
    // The row is the place in the list, which changes with fund and month. The printout arrives
    // through the callback, so texts is read only after this returns. The window is left open for
    // the test to examine.
    void printEntry(int16_t fund, int row) {
        auto* w = openLandscape(fund);
        w->list()->setCurrentRow(row);
        w->findChild<QPushButton*>(QStringLiteral("bt_Tiparire"))->click();
        corvalt::widgets::testing::settle();
    }
    decltest::Boxes boxes;  // any box the printouts show, closed and kept
    QTemporaryDir out;
    int printed = 0;
    QStringList texts;
    std::vector<int> pageStarts;
    int totalRow = -1;
};

// From October 2007 the annex is 1a) and the fund goes by its name, with "TOATE CASS" for 255.
// Before, it is 3a), the fund goes by its code, and 255 adds nothing. The last column holds
// wording of the other period, which must not appear.
TEST_F(AssAnnexATest, TheTitleNamesTheFundAsThePeriodWants) {
    struct Case {
        int year, month;
        int16_t fund;
        const char* annex;
        const char* line7;
        const char* notShown;
    };
    const std::vector<Case> cases = {
        {2007, 10, 255, "Anexa nr. 1a)", "luna : 10.2007 - TOATE CASS", "Anexa nr. 3a)"},
        {2007, 10, 2, "Anexa nr. 1a)", "luna : 10.2007 - CLUJ", "TOATE CASS"},
        {2007, 5, 2, "Anexa nr. 3a)", "luna : 05.2007 - CJ", "CLUJ"},
        {2007, 5, 255, "Anexa nr. 3a)", "luna : 05.2007", "TOATE CASS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line7);
        // Two cases share each month, so without emptying the tables the second would add the same
        // insured again.
        exec(QStringLiteral("DELETE FROM pXAs3a"));
        exec(QStringLiteral("DELETE FROM pXAsCMA1"));
        exec(QStringLiteral("DELETE FROM pXAs3c"));
        storeInsured(c.year, c.month);
        texts.clear();
        printAnnexA(c.fund);
        ASSERT_EQ(texts.size(), 1);
        const QString& t = texts[0];
        EXPECT_TRUE(t.contains(QLatin1String(c.annex)));
        EXPECT_TRUE(t.contains(QLatin1String(c.line7))) << t.toStdString();
        EXPECT_FALSE(t.contains(QLatin1String(c.notShown)));
        EXPECT_TRUE(t.contains(QStringLiteral("LISTA NOMINALA")));
        EXPECT_TRUE(t.contains(QStringLiteral("DENUMIRE ANGAJATOR : SC Exemplu SRL")));
        EXPECT_TRUE(t.contains(QStringLiteral("POPESCU ION")));
        EXPECT_TRUE(t.contains(QStringLiteral("Reprezentant legal,")));
        // The window stays, on the same entry.
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->list()->currentRow(), 0);
        window->close();
        delete window.data();
    }
}

// The two amounts of 100.6 print as 101 each, but the total is 201.2 shown as 201. Adding the
// printed figures would give 202.
TEST_F(AssAnnexATest, TheTotalSumsThePrintedRowsFormattedOnceSummed) {
    storeInsured(2007, 10);
    printAnnexA(255);
    ASSERT_EQ(texts.size(), 1);
    const QStringList lines = texts[0].split(QLatin1Char('\n'));
    // Gives the first line holding the text with its blanks collapsed, or an empty string, which
    // then fails the comparison.
    const auto lineWith = [&](const QString& s) {
        for (const QString& l : lines)
            if (l.contains(s)) return l.simplified();
        return QString();
    };
    // Ordered by name: IONESCU first.
    EXPECT_EQ(lineWith(QStringLiteral("IONESCU")), QStringLiteral("1 1790202400027 IONESCU DAN S 101 101 01/01/2019"));
    EXPECT_EQ(lineWith(QStringLiteral("POPA")), QStringLiteral("2 2800101400018 POPA ANA S 101 101 01/03/2020"));
    // The label is printed as "T O T A L", so all blanks are removed before comparing; the two
    // sums of 201 then run together.
    QString total;
    for (const QString& l : lines)
        if (QString(l).remove(QLatin1Char(' ')).startsWith(QLatin1String("TOTAL"))) total = QString(l).remove(QLatin1Char(' '));
    EXPECT_EQ(total, QStringLiteral("TOTAL201201"));
}

TEST_F(AssAnnexATest, AFullPageOfRowsPushesTheTotalToTheNextPage) {
    storeInsured(2007, 10);
    auto* w = openLandscape(255);
    // A first printout tells how many rows a page holds.
    w->findChild<QPushButton*>(QStringLiteral("bt_Tiparire"))->click();
    corvalt::widgets::testing::settle();
    // Read only after a printout, which settles the number for the chosen orientation.
    const int perPage = modDeclAsS::AnnexARowsPerPage();
    ASSERT_GT(perPage, 5);
    texts.clear();
    // Two heading rows and one row for the total are taken off. If a page holds 40, 37 insured
    // fill rows 3 to 39 and the total is row 40, which must open the second page.
    const int perData = perPage - 2 - 1;
    exec(QStringLiteral("DELETE FROM pXAs3a"));
    // The number is padded to five digits, so that ordering by name as text is also ordering by
    // number: the seventh row is NUME00007.
    for (int i = 1; i <= perData; ++i)
        exec(QStringLiteral("INSERT INTO pXAs3a (Cod_Unit,An,Ln,Marca,CNP,Nume,Prenume,Cod_CAsS,SDL,SVL) VALUES "
                            "(1,2007,10,%1,'18001010%2','NUME%2','P',1,1,1)")
                 .arg(i)
                 .arg(i, 5, 10, QLatin1Char('0')));
    w->findChild<QPushButton*>(QStringLiteral("bt_Tiparire"))->click();
    corvalt::widgets::testing::settle();
    ASSERT_GT(totalRow, 0);
    EXPECT_EQ(totalRow, 2 + perData + 1);
    EXPECT_NE(std::find(pageStarts.begin(), pageStarts.end(), totalRow), pageStarts.end())
        << "the total row starts a page";
    // The heading rows repeat and the running number goes on over the page.
    const QString t = texts.value(0).simplified();
    EXPECT_EQ(t.count(QStringLiteral("Nr. Crt.")), 2);
    EXPECT_TRUE(t.contains(QStringLiteral("%1 18001010%2").arg(perData).arg(perData, 5, 10, QLatin1Char('0'))));
}

// ---- Annexes b and d

TEST_F(AssAnnexATest, AnnexBOrdersByTheInsuredsCodeAndLeavesOutAnUnknownFund) {
    // The order and the rows are the same on both sides of October 2007; only the annex number in
    // the title differs.
    for (const int month : {9, 10}) {
        SCOPED_TRACE(month);
        for (const char* t : {"pXAs3a", "pXAs3b", "pXAsCMA1", "pXAs3c"}) exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        storeInsured(2007, month);
        const QString ym = QStringLiteral("1,2007,%1").arg(month);
        // 105 is in a fund the month does not know.
        exec(QStringLiteral("INSERT INTO pXAs3a (Cod_Unit,An,Ln,Marca,CNP,Nume,Prenume,Cod_CAsS) VALUES "
                            "(%1,105,'1500101400099','FARA','CASA',9)").arg(ym));
        exec(QStringLiteral("INSERT INTO pXAs3b (Cod_Unit,An,Ln,Marca,CNPC,NumeC,PrenumeC,TipCoAs) VALUES "
                            "(%1,101,'1810303400011','POPA','ION',1),(%1,102,'1500505400033','IONESCU','IOAN',2),"
                            "(%1,101,'5100404400022','POPA','IOANA',0),(%1,105,'5100404400099','FARA','FIU',0)")
                 .arg(ym));
        texts.clear();
        printEntry(255, 1);
        ASSERT_EQ(texts.size(), 1);
        const QString t = texts[0].simplified();
        EXPECT_TRUE(t.contains(month == 10 ? QStringLiteral("Anexa nr. 1b)") : QStringLiteral("Anexa nr. 3b)")));
        EXPECT_TRUE(t.contains(QStringLiteral("luna : %1.2007 - TOATE CASS").arg(month, 2, 10, QLatin1Char('0'))));
        EXPECT_FALSE(t.contains(QStringLiteral("FIU")));
        // Insured 102 comes first although stored second, because the code 179... sorts before
        // 280... of insured 101. Dependant type 2 prints as P.
        const int ionescu = t.indexOf(QStringLiteral("1 1790202400027 1500505400033 IONESCU IOAN P"));
        EXPECT_GE(ionescu, 0) << t.toStdString();
        EXPECT_GT(t.indexOf(QStringLiteral("2800101400018"), ionescu), ionescu);
        EXPECT_EQ(t.count(QStringLiteral("2800101400018")), 2) << "the insured's code on each of her rows";
        window->close();
        delete window.data();
    }
}

// Insured 103 enters and leaves within October and so stands in both lists. 104 enters on 1
// November, one day too late, and 101 has neither date in the month.
TEST_F(AssAnnexATest, AnnexDListsEntriesAndExitsOfTheMonthOnly) {
    storeInsured(2007, 10);
    exec(QStringLiteral("INSERT INTO pXAs3a (Cod_Unit,An,Ln,Marca,CNP,Nume,Prenume,Cod_CAsS,CtgAs,Ang,Pl) VALUES "
                        "(1,2007,10,103,'2750505400033','ABCDEFGHIJKLMNOPQRSTUVWXYZABCD','ZYXWVUTSRQPONMLKJIHGFEDCBAZYXW',"
                        "1,1,'2007-10-05','2007-10-25'),(1,2007,10,104,'1700707400044','TARZIU','VINE',1,1,'2007-11-01',"
                        "NULL)"));
    // Both names have 30 letters, 61 characters with the blank between. The cut at 50 keeps the
    // surname, the blank and 19 letters of the first name.
    const QString cut = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZABCD ZYXWVUTSRQPONMLKJIH");  // 50 characters
    ASSERT_EQ(cut.size(), 50);
    // Rows 4 and 5 are the entries and the exits; each list shows its own date of the same person.
    for (const auto& [row, title, date] : {std::tuple{4, "intra in", "05/10/2007"}, std::tuple{5, "iese din", "25/10/2007"}}) {
        SCOPED_TRACE(title);
        texts.clear();
        printEntry(255, row);
        ASSERT_EQ(texts.size(), 1);
        const QString t = texts[0].simplified();
        EXPECT_TRUE(t.contains(QStringLiteral("Anexa nr. 1d)")));
        EXPECT_TRUE(t.contains(QStringLiteral("nominala cuprinzand personalul care %1 activitate").arg(QLatin1String(title))));
        EXPECT_TRUE(t.contains(QStringLiteral("luna : 10.2007 - TOTAL")));
        EXPECT_TRUE(t.contains(QStringLiteral("1 ") + cut + QStringLiteral(" 2750505400033 S ") + QLatin1String(date)))
            << t.toStdString();
        EXPECT_FALSE(t.contains(QStringLiteral("TARZIU")));
        EXPECT_FALSE(t.contains(QStringLiteral("POPA")));
        window->close();
        delete window.data();
    }
}

// ---- Annex c

TEST_F(AssAnnexATest, AnnexCListsTheFundsWithInsuredByCodeAndTotalsThem) {
    struct Case {
        int month;
        int row;  // the entry of the lists window for fund 255
        QStringList lines;  // rows of the printout, simplified
        QStringList absent;
    };
    // The employer's figures are fund x 10 plus 0 to 3. In October the total adds the second and
    // third of each: 11+21+31 = 63 and 12+22+32 = 66. In September all four are added, giving 60,
    // 63, 66 and 69. Fund 4 has figures but no insured, so it is in neither.
    const std::vector<Case> cases = {
        // "(detaliat)": the funds by code, a fund without insured left out, then TOTAL.
        // The insured sums are summed, then shown whole: 100.6 + 100.6 + 5 gives 206.
        {10, 2, {QStringLiteral("BUCURESTI 11 12 101 101"), QStringLiteral("CLUJ 21 22 101 101"),
                 QStringLiteral("-NEDEFINIT 31 32 5 0"), QStringLiteral("TOTAL 63 66 206 201")},
         {QStringLiteral("MARAMURES")}},
        // "(total)": the total row 255 with everyone's sums.
        {10, 3, {QStringLiteral("1 TOTAL 2551 2552 206 201")}, {QStringLiteral("CLUJ")}},
        // The 11 columns before 2007-10; a missing settlement date leaves its cell empty.
        {9, 2, {QStringLiteral("CJ 20 21 22 23 0 101 0 101"), QStringLiteral("XX 30 31 32 33 0 5 0 0"),
                QStringLiteral("_B 01/10/2007 10 11 12 13 0 101 0 101"), QStringLiteral("TOTAL 60 63 66 69 0 206 0 201")},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.month * 10 + c.row);
        for (const char* t : {"pXAs3a", "pXAsCMA1", "pXAs3c"}) exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        storeInsured(2007, c.month);
        const QString ym = QStringLiteral("1,2007,%1").arg(c.month);
        exec(QStringLiteral("UPDATE pCaseAsS SET Codif='_B' WHERE Cod_CAsS=1"));
        exec(QStringLiteral("INSERT INTO pCaseAsS (Cod_Unit,Anul,Luna,Cod_CAsS,Den_CAsS,Codif) VALUES "
                            "(%1,3,'Casa X','XX'),(%1,4,'Casa MM','MM')").arg(ym));
        exec(QStringLiteral("INSERT INTO pXAs3a (Cod_Unit,An,Ln,Marca,CNP,Nume,Prenume,Cod_CAsS,SDL,SVL) VALUES "
                            "(%1,103,'2750505400033','RADU','MARIA',3,5,NULL)").arg(ym));
        // These sums differ on purpose from what the funds add up to. Printing 2551 shows that
        // "(total)" takes the stored row 255, while 63 shows that "(detaliat)" adds the funds and
        // leaves this row out.
        exec(QStringLiteral("UPDATE pXAs3c SET SDTA=2550,SDLA=2551,SVTA=2552,SVLA=2553,DLich='2007-11-10' WHERE Cod_CAsS=255"));
        for (int fund : {1, 2, 3, 4})
            exec(QStringLiteral("INSERT INTO pXAs3c (Cod_Unit,An,Ln,Cod_CAsS,DLich,SDTA,SDLA,SVTA,SVLA) VALUES "
                                "(%1,%2,%3,%4,%5,%6,%7)")
                     .arg(ym)
                     .arg(fund)
                     .arg(fund == 1 ? QStringLiteral("'2007-10-01'") : QStringLiteral("NULL"))
                     .arg(fund * 10)
                     .arg(fund * 10 + 1)
                     .arg(fund * 10 + 2)
                     .arg(fund * 10 + 3));
        texts.clear();
        // Emptied for each case, so that the message below, shown when nothing was printed, tells
        // only of boxes from this case.
        boxes.shown.clear();
        printEntry(255, c.row);
        ASSERT_EQ(texts.size(), 1) << boxes.texts().join(QLatin1Char('|')).toStdString() << " "
                                   << (boxes.shown.empty() ? std::string() : boxes.shown[0].detail.toStdString());
        const QString t = texts[0].simplified();
        EXPECT_TRUE(t.contains(c.month == 10 ? QStringLiteral("Anexa nr. 1c)") : QStringLiteral("Anexa nr. 3c)")));
        EXPECT_TRUE(t.contains(QStringLiteral("CENTRALIZATOR")));
        EXPECT_TRUE(t.contains(QStringLiteral("luna : %1.2007").arg(c.month, 2, 10, QLatin1Char('0'))));
        // The funds follow their codes as the engine orders texts ("_B" stands where its
        // collation puts it); CJ comes before XX on both, and TOTAL last.
        for (const QString& line : c.lines) EXPECT_GE(t.indexOf(line), 0) << line.toStdString() << "\n" << t.toStdString();
        if (c.lines.size() > 1) {
            EXPECT_LT(t.indexOf(c.lines[c.month == 10 ? 1 : 0]), t.indexOf(c.lines[c.month == 10 ? 2 : 1]));
            EXPECT_GT(t.indexOf(QStringLiteral("TOTAL")), t.indexOf(c.lines[2]));
        }
        for (const QString& a : c.absent) EXPECT_FALSE(t.contains(a)) << a.toStdString();
        window->close();
        delete window.data();
    }
}

// ---- Contract annexes

TEST_F(AssAnnexATest, TheContractAnnexesListTheInsuredAndTheirDependants) {
    // Insured 105 shows how the annexes differ: the first lists him despite his unknown fund,
    // third by name and with his names trimmed, while the second leaves out his dependant.
    storeInsured(2007, 10);
    // 105 in a fund the month does not know, with a surname and a first name to trim.
    exec(QStringLiteral("INSERT INTO pXAs3a (Cod_Unit,An,Ln,Marca,CNP,Nume,Prenume,Cod_CAsS) VALUES "
                        "(1,2007,10,105,'1500101400099','ZAMFIR   ','  ION',9)"));
    exec(QStringLiteral("INSERT INTO pXAs3b (Cod_Unit,An,Ln,Marca,CNPC,NumeC,PrenumeC,TipCoAs) VALUES "
                        "(1,2007,10,101,'1810303400011','POPA ','ION',1),(1,2007,10,105,'5100404400099','ZAMFIR','FIU',0)"));
    // Both texts are kept, in the order printed: texts[0] is the first annex, texts[1] the second.
    printEntry(255, 9);
    printEntry(255, 10);
    ASSERT_EQ(texts.size(), 2);
    const QString one = texts[0].simplified(), two = texts[1].simplified();
    EXPECT_TRUE(one.contains(QStringLiteral("Anexa nr. 1")));
    EXPECT_TRUE(one.contains(QStringLiteral("la contract")));
    EXPECT_FALSE(one.contains(QStringLiteral("LISTA")));
    EXPECT_TRUE(one.contains(QStringLiteral("1 IONESCU DAN 1790202400027 2 POPA ANA 2800101400018 3 ZAMFIR ION "
                                            "1500101400099")))
        << one.toStdString();
    EXPECT_TRUE(two.contains(QStringLiteral("Anexa nr. 2")));
    EXPECT_TRUE(two.contains(QStringLiteral("1 2800101400018 1810303400011 POPA ION S")));
    EXPECT_FALSE(two.contains(QStringLiteral("FIU")));
}

// If a page holds 40, a contract annex takes 37 insured, in rows 3 to 39. The test stores 38, so
// row 40 must open the second page and carry the number 38.
TEST_F(AssAnnexATest, AContractAnnexPageHoldsThreeRowsLessThanThePage) {
    storeInsured(2007, 10);
    printEntry(255, 9);
    const int perPage = modDeclAsS::AnnexARowsPerPage();
    ASSERT_GT(perPage, 5);
    exec(QStringLiteral("DELETE FROM pXAs3a"));
    for (int i = 1; i <= perPage - 3 + 1; ++i)
        exec(QStringLiteral("INSERT INTO pXAs3a (Cod_Unit,An,Ln,Marca,CNP,Nume,Prenume,Cod_CAsS) VALUES "
                            "(1,2007,10,%1,'18001010%2','NUME%2','P',1)")
                 .arg(i)
                 .arg(i, 5, 10, QLatin1Char('0')));
    window->close();
    delete window.data();
    // Without this, the checks on the first text would read the printout made only to learn the
    // page size.
    texts.clear();
    printEntry(255, 9);
    // Two heading rows, then perPage - 3 data rows; the next data row starts the second page.
    EXPECT_NE(std::find(pageStarts.begin(), pageStarts.end(), 2 + perPage - 3 + 1), pageStarts.end());
    EXPECT_TRUE(texts.value(0).simplified().contains(
        QStringLiteral("%1 NUME%2").arg(perPage - 2).arg(perPage - 2, 5, 10, QLatin1Char('0'))));
}

TEST_F(AssAnnexATest, AnArchivedMonthPrintsFromTheArchiveTables) {
    asstest::UseMonth(2023, 12, true);
    asstest::StoreMonth(2023, 12, true);
    exec(QStringLiteral("INSERT INTO pArhXAs3a (Cod_Unit,An,Ln,Marca,CNP,Nume,Prenume,Cod_CAsS,CtgAs,SDL,SVL) VALUES "
                        "(1,2023,12,101,'2800101400018','ARHIVA','ANA',1,1,50,50)"));
    exec(QStringLiteral("INSERT INTO pArhXAsCMA1 (Cod_Unit,An,Ln,Den_Unit) VALUES (1,2023,12,'SC Arhiva SRL')"));
    exec(QStringLiteral("INSERT INTO pArhXAs3c (Cod_Unit,An,Ln,Cod_CAsS,NRep,PRep) VALUES (1,2023,12,255,'VECHI','REP')"));
    // A row for the same month in the working table. Were the printout to read that table, CURENT
    // would appear in it.
    exec(QStringLiteral("INSERT INTO pXAs3a (Cod_Unit,An,Ln,Marca,CNP,Nume,Prenume,Cod_CAsS) VALUES "
                        "(1,2023,12,102,'1790202400027','CURENT','DAN',1)"));
    printAnnexA(255);
    ASSERT_EQ(texts.size(), 1);
    const QString t = texts[0].simplified();
    EXPECT_TRUE(t.contains(QStringLiteral("ARHIVA ANA")));
    EXPECT_FALSE(t.contains(QStringLiteral("CURENT")));
    EXPECT_TRUE(t.contains(QStringLiteral("SC Arhiva SRL")));
    EXPECT_TRUE(t.contains(QStringLiteral("VECHI REP")));
    // The window itself marks the month as archived with "(A)" beside it.
    EXPECT_TRUE(window->findChild<QLabel*>(QStringLiteral("lb_LunAn"))->text().contains(QStringLiteral("(A)")));
}

}  // namespace

}  // namespace corvalt::declarations
