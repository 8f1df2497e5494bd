// The printouts of the sick-leave declaration: annex A2 line by line and on its 2010-05
// form, annex A1 in its three forms, the refund request, their layouts, the form chosen
// by the month, the rectification code of a person and the amount in words.
#include "ass_support.h"
#include "platform/value/testing/TestFolders.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <set>

#include "data/RoutineRegistry.h"
#include "declarations/frmC_LsDeclAsS.h"
#include "declarations/modValoareInLitere.h"
#include "declarations/mod_LsDeclAsS.h"
#include "declarations/mod_LsDeclAsSCM.h"
#include "platform/host/HalmereMessageBox.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/testing/LocalClock.h"
#include "platform/widgets/testing/WidgetTesting.h"
#include "shell/modApp.h"

namespace corvalt::declarations {

namespace {

using corvalt::Value;
using corvalt::print::TabulorGrid;
using declarations::frmC_LsDeclAsS;

// ---- the rules without a database

TEST(SickLeaveRules, TheRectificationCodeOfAPersonFollowsItsTable) {
    // The codes are given in the order of the certificates and folded from the left. For " ", "Z"
    // the running code goes " ", then "X".
    struct Case {
        std::vector<const char*> codes;
        const char* expected;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {{" "}, " "}, {{"A"}, "A"}, {{"M"}, "M"}, {{"S"}, "S"}, {{"Z"}, "Z"},
        {{" ", " "}, " "}, {{" ", "A"}, "M"}, {{" ", "M"}, "M"}, {{" ", "S"}, "M"}, {{" ", "Z"}, "X"},
        {{"A", " "}, "M"}, {{"A", "A"}, "A"}, {{"A", "M"}, "M"}, {{"A", "S"}, "M"}, {{"A", "Z"}, "X"},
        {{"M", " "}, "M"}, {{"M", "A"}, "M"}, {{"M", "S"}, "M"}, {{"M", "Z"}, "M"},
        {{"S", " "}, "M"}, {{"S", "A"}, "M"}, {{"S", "M"}, "M"}, {{"S", "S"}, "S"}, {{"S", "Z"}, "X"},
        {{"A", "Z", "A"}, ""},  // after an "X" nothing more is known
        {{"a", "a"}, "A"},      // lower case counts as its capital
        {{"s", "S"}, "S"},
        {{"Z", "A"}, ""},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Starts as a null string in each case, so the first call combines "nothing yet" with the
        // first code. The single-code rows pin that this gives the code itself, blank included.
        // With "A", "Z", "A" the steps are "A", "X", "", and the empty result is what is compared.
        QString code;
        for (const char* k : c.codes) code = modDeclAsS::CombineTipRectif(code, QLatin1String(k));
        EXPECT_EQ(code, QLatin1String(c.expected)) << c.codes.size() << " " << c.codes.front();
    }
}

TEST(SickLeaveRules, AnAmountIsSpelledInWordsByItsRules) {
    // The amount is kept as text and turned into a value by asstest::money, so that 7.005 reaches
    // the routine as a decimal and not as the nearest binary fraction. It lies exactly between
    // 7.00 and 7.01 and must give "sapte lei si un ban".
    struct Case {
        const char* amount;
        const char* words;
    };
    // Written by hand from the rules of the routine's header.
    // clang-format off
    const std::vector<Case> cases = {
        {"0", "zero lei"},
        {"1", "un leu"},
        {"2", "doi lei"},
        {"10", "zece lei"},
        {"11", "unsprezece lei"},
        {"12", "doisprezece lei"},
        {"19", "nouasprezece lei"},
        {"20", "douazeci de lei"},
        {"21", "douazeci si unu de lei"},
        {"22", "douazeci si doi de lei"},
        {"100", "o suta de lei"},
        {"101", "o suta unu lei"},
        {"119", "o suta nouasprezece lei"},
        {"120", "o suta douazeci de lei"},
        {"200", "doua sute de lei"},
        {"1000", "una mie de lei"},
        {"1001", "una mie unu lei"},
        {"2000", "doua mii de lei"},
        {"12000", "douasprezece mii de lei"},
        {"21000", "douazeci si una de mii de lei"},
        {"22000", "douazeci si doua de mii de lei"},
        {"1000000", "un milion de lei"},
        {"2000000", "doua milioane de lei"},
        {"1234.5", "una mie doua sute treizeci si patru de lei si cincizeci de bani"},
        {"0.01", "zero lei si un ban"},
        {"2.02", "doi lei si doi bani"},
        {"15.19", "cincisprezece lei si nouasprezece bani"},
        {"7.005", "sapte lei si un ban"},  // rounded to whole bani, half away from zero
        {"-3", "minus trei lei"},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(modDeclAsS::ValoareInLitere(asstest::money(c.amount)), QLatin1String(c.words)) << c.amount;
    // A null amount gives no words at all, unlike zero, which gives "zero lei". QString compares a
    // null and an empty string as equal, so either would pass here.
    EXPECT_EQ(modDeclAsS::ValoareInLitere(Value::null()), QString());
}

// ---- the printouts

// A certificate of pXAsCMA2; null texts as nullptr.
struct Cert {
    // Certificates with the same number here belong to one person on the printout. The name does
    // not group them, as the namesakes test shows.
    int marca;
    // The printouts are ordered by name first; for equal names the personal code decides. Neither
    // may be nullptr, because storeCertificates puts both between quotes without a check.
    const char *nume, *cnp;
    // Row key of the fund: 1 prints as "B", 2 as "CJ". A number unknown to the month, such as 9,
    // prints as "?" on the line form of annex A2.
    int fund;
    // The type is the rectification code that CombineTipRectif folds per person. Type and series
    // may be nullptr and are then stored as NULL; the number must be given.
    const char *tip, *serie, *numar;
    // Place of prescription. Values 1 to 4 choose which mark of the 2010-05 form gets its " X"; 0
    // and 5 are used to show that no mark is set.
    int loc;
    const char* dataAcord;  // nullptr: none
    // Also decides the initial number: with a series the row gets number '77', without one both
    // columns are NULL. "XY" therefore prints as "XY/77".
    const char* serieIni;   // nullptr: none
};

// The layouts a printout was previewed with: its grid's cells and header, its PDF's text.
struct Printed {
    int rows = 0, cols = 0;
    // Keyed by row and column, both counted from 1 as in the grid. Cells without text are not
    // stored.
    std::map<std::pair<int, int>, QString> cells;
    // First index the header line from 0, second the section of that line. header[4][1] is thus
    // the middle section of the fifth line, where the initial or rectifying mark stands.
    QString header[7][3];
    std::vector<corvalt::print::Span> spans;
    // Counted from 0 while grid rows count from 1: row r is at heights[r - 1].
    std::vector<int> heights;  // of rows 1 to the last
    QString pdf;
    // Tells the two grids apart by object name. The 2010-05 forms of both annexes come from the
    // grid named xSgr_Lst2, the older forms from another one.
    bool onTemplateGrid = false;
    // Gives a null string for a cell that was empty and also for one outside the grid, so a test
    // that expects an empty cell should check rows and cols as well.
    QString cell(int r, int c) const {
        const auto it = cells.find({r, c});
        return it == cells.end() ? QString() : it->second;
    }
    // Looks for a bare "@" and so catches both the "@@" cells and the named placeholders such as
    // "@Jud". It holds only as long as the test data has no "@" of its own.
    bool anyPlaceholder() const {
        for (const auto& [k, v] : cells)
            if (v.contains(QLatin1Char('@'))) return true;
        return false;
    }
};

// Drives the printouts through the real lists window and catches them in the preview hook instead
// of on screen. The usual order in a test is storeMonth, then storeCertificates, then one of the
// print helpers, then checks on printed, which grows by one entry for each preview. A test that
// prints in several rounds clears printed between them.
class SickLeavePrintTest : public asstest::AssTest {
protected:
    void SetUp() override {
        AssTest::SetUp();
        ASSERT_TRUE(out.isValid());
        GCf_DenUnit = Value(QStringLiteral("SC Exemplu SRL"));
        GCf_RC = Value(QStringLiteral("J12/345/2001"));
        // The hook copies what the tests look at, so nothing depends on how long the grid lives
        // after the preview. It captures this, which is why TearDown has to take it off again
        // before the fixture goes away.
        modDeclAsS::SetAssPreview([this](TabulorGrid* g) {
            Printed p;
            p.rows = g->GetRowCount();
            p.cols = g->GetColCount();
            p.onTemplateGrid = g->objectName() == QLatin1String("xSgr_Lst2");
            for (int r = 1; r <= p.rows; ++r)
                for (int c = 1; c <= p.cols; ++c)
                    if (const QString t = g->GetCellValue(r, c); !t.isEmpty()) p.cells[{r, c}] = t;
            for (int l = 0; l < 7; ++l)
                for (int s = 0; s < 3; ++s) p.header[l][s] = g->pageSetup().header[l][s].text;
            p.spans = g->sheet().spans();
            for (int r = 1; r <= p.rows; ++r) p.heights.push_back(g->GetRowHeight(r));
            // Named by the current size of printed, so a round after printed.clear() starts again
            // at p0.pdf and writes over the old file. That does no harm, as the text has been read
            // into Printed before the hook returns.
            const QString pdf = out.filePath(QStringLiteral("p%1.pdf").arg(printed.size()));
            // An EXPECT and not an ASSERT: if the PDF fails, the cells are still recorded, and the
            // tests that count the printouts do not fail for a second reason.
            EXPECT_TRUE(g->WritePdf(pdf));
            p.pdf = decltest::pdfText(pdf);
            picture(pdf);
            printed.push_back(p);
        });
    }
    void TearDown() override {
        // The hook goes first, so that nothing set off by closing the window can still write into
        // this fixture. The window is then deleted before the base class tears down.
        modDeclAsS::SetAssPreview(nullptr);
        if (window) {
            window->close();
            delete window.data();
        }
        GCf_RC = Value();
        AssTest::TearDown();
    }
    // Pictures of the pages, to look at.
    void picture(const QString& pdf) {
        // The pictures are an extra. Without pdftoppm on the path the function leaves quietly, and
        // the test's result does not depend on it.
        const QString ppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
        if (ppm.isEmpty()) return;
        QDir().mkpath(corvalt::testing::testFolder("CORVALT_DECLARATIONS_ARTEFACTS"));
        // Test name plus a running number. shots is not reset with printed, so the rounds of one
        // test do not write over each other's pictures.
        const QString name = QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                             QStringLiteral("_%1").arg(++shots);
        QProcess p;
        // Pages 1 and 2 at most, at 50 dots per inch, which is enough to judge a layout by eye.
        p.start(ppm, {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-png"), QStringLiteral("-l"),
                      QStringLiteral("2"), pdf, corvalt::testing::testFolder("CORVALT_DECLARATIONS_ARTEFACTS", "/") + name});
        // Waits so that the PDF is still there while it is read; the temporary folder goes away
        // with the fixture. The outcome is not checked: a timeout after a minute costs the
        // picture, not the test.
        p.waitForFinished(60000);
    }

    // The month with its funds (1 "B", 2 "CJ"), the employer's sick-leave row and the
    // total row of annex c.
    void storeMonth(int year, int month, bool archived = false, int tipD = 0, const char* adrJud = "CJ") {
        // Makes the month the current one as well as storing it. The last storeMonth call of a
        // test therefore decides which month, working or archived, the next printout reads.
        asstest::UseMonth(year, month, archived);
        asstest::StoreMonth(year, month, archived);
        const QString p = asstest::pfx(archived);
        const QString key = QStringLiteral("1,%1,%2").arg(year).arg(month);
        // Clears the month's rows first, so that a test can store the same month twice with other
        // values, as the 2010-05 cases do. This also removes its certificates: they have to be
        // stored after storeMonth, and a month stored alone has none.
        for (const char* t : {"XAsCMA1", "XAs3c", "XAsCMA2"})
            exec(QStringLiteral("DELETE FROM %1%2 WHERE Cod_Unit=1 AND An=%3 AND Ln=%4")
                     .arg(p, QLatin1String(t))
                     .arg(year)
                     .arg(month));
        // Some texts carry blanks at both ends on purpose (' SC Exemplu SRL ', ' RO12TREZ ') and
        // the printouts are expected to show them trimmed. For group 1 there are 10 days, 7 of
        // them from the fund, so the 2010-05 form must show 3 for the difference. tipD 0 is an
        // initial declaration, 1 a rectifying one.
        exec(QStringLiteral("INSERT INTO %1XAsCMA1 (Cod_Unit,An,Ln,TipD,Den_Unit,Nr_Angaj,Tot_Sal_Br,Tot_Contrib,"
                            "Fond_Contr,Tot_Cuant_FN,Tot_Recup,Tot_Virat,Caz_G1,Zi_Pre_G1,Zi_FN_G1,FN_G1,FN_G2,"
                            "SumAng_G1,Adr_Loc,Adr_Str,Adr_Jud,C1,F1,B1,NrF) VALUES (%2,%3,' SC Exemplu SRL ',4,"
                            "9000,76.5,80,1234.5,1234.5,0,2,10,7,1234.5,0,300,'Cluj','Horea',%4,' RO12TREZ ',"
                            "' Cluj ','BT',1)")
                 .arg(p, key)
                 .arg(tipD)
                 .arg(adrJud ? QStringLiteral("'%1'").arg(QLatin1String(adrJud)) : QStringLiteral("NULL")));
        // The settlement date is the 10th of the following month, and December moves on to January
        // of the next year: 2006-01 gives 2006-02-10, 2005-12 gives 2006-01-10. Code 255 marks the
        // total row, which also carries the representative's name and post.
        exec(QStringLiteral("INSERT INTO %1XAs3c (Cod_Unit,An,Ln,Cod_CAsS,NRep,PRep,FRep,DLich) VALUES "
                            "(%2,255,' POPESCU ','ION','Director','%3-%4-10')")
                 .arg(p, key)
                 .arg(month == 12 ? year + 1 : year)
                 .arg(month == 12 ? 1 : month + 1, 2, 10, QLatin1Char('0')));
    }
    // Takes year and month from GCf_A_s and GCf_L_s and not from parameters, so the month must
    // have been made current by storeMonth. The archived flag is a separate argument and has to
    // match the one given there.
    void storeCertificates(const std::vector<Cert>& certs, bool archived = false) {
        const QString p = asstest::pfx(archived);
        for (const Cert& c : certs) {
            // Gives a quoted SQL text, or the bare word NULL for nullptr.
            const auto lit = [](const char* s) {
                return s ? QStringLiteral("'%1'").arg(QLatin1String(s)) : QStringLiteral("NULL");
            };
            // The markers are filled in ascending order, so the arg calls must keep the order of
            // the numbers. The month goes in twice: plain as %3 for the key, and with two digits
            // as %15 for the dates, so May gives '2010-05-03' to '2010-05-07'. TipD is fixed at 0
            // here; a rectifying header on the 2010-05 form thus comes from the month's own row
            // and not from the certificates.
            exec(QStringLiteral("INSERT INTO %1XAsCMA2 (Cod_Unit,An,Ln,Marca,TipD,Tip_Rectif,Nume_Asig,CNP,Cod_CAsS,"
                                "Zi_Lucrat,Tot_Zi_Luc,Serie_CCM,Numar_CCM,Zi_Pre,Zi_FN,Cod_Indemn,Serie_CCM_,"
                                "Numar_CCM_,FN,Cod_Urg,Cod_Contag,CNPCopil,DataAcordCM,Zi_Pre_Ang,LocPrescriere,"
                                "Sum_Ang,Baza_Calc,Zi_Baza_Calc,MZBCI,Me_Nr,DataI,DataS) VALUES (1,%2,%3,%4,0,%5,"
                                "'%6','%7',%8,18,16,%9,'%10',5,3,'01',%11,%12,150,'U1','C2',NULL,%13,2,%14,100,6000,"
                                "120,50.1234,'ME1','%2-%15-03','%2-%15-07')")
                     .arg(p)
                     .arg(GCf_A_s)
                     .arg(GCf_L_s)
                     .arg(c.marca)
                     .arg(lit(c.tip), QLatin1String(c.nume), QLatin1String(c.cnp))
                     .arg(c.fund)
                     .arg(lit(c.serie), QLatin1String(c.numar), lit(c.serieIni),
                          c.serieIni ? QStringLiteral("'77'") : QStringLiteral("NULL"), lit(c.dataAcord))
                     .arg(c.loc)
                     .arg(GCf_L_s, 2, 10, QLatin1Char('0')));
        }
    }
    // Three certificates of two persons, stored out of their printed order.
    void storeThree() {
        // Expected order in print: IONESCU 2001, POPA 1002, POPA 1003. In that order the places of
        // prescription are 3, 2 and 1, so a block filled from the wrong certificate shows in its
        // marks. One certificate has an agreement date and an initial series, another has no
        // series, which covers the filled and the empty cells.
        storeCertificates({
            {102, "POPA ANA", "2800101400018", 1, "A", "AB", "1002", 2, nullptr, nullptr},
            {101, "IONESCU DAN", "1790202400027", 2, " ", "CD", "2001", 3, "2010-05-04", "XY"},
            {102, "POPA ANA", "2800101400018", 1, "A", nullptr, "1003", 1, nullptr, nullptr},
        });
    }
    // The entry of the lists window (opened for every fund) printed.
    void printEntry(const QString& entry) {
        // Deleting through an empty QPointer does nothing, so the first call of a test needs no
        // check.
        delete window.data();  // the window of the test's previous printout
        window = new frmC_LsDeclAsS(255);
        // An ASSERT in a helper ends the helper, not the test. The caller goes on and then fails
        // on the number of printouts.
        ASSERT_TRUE(window->Init());
        window->show();
        corvalt::widgets::testing::settle();
        // The widgets are found by object name, and a renamed one gives a null pointer here. Page
        // option and list entry must both be set before the click, since the click starts the
        // printout.
        window->findChild<QRadioButton*>(QStringLiteral("opt_Pag(1)"))->setChecked(true);
        // The match is exact, so the blank at the end of "Cerere restituire " is part of the
        // entry's name. Exactly one entry may bear it, or the choice of the first would be by
        // chance.
        const auto items = window->list()->findItems(entry, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << entry.toStdString();
        window->list()->setCurrentItem(items.front());
        window->findChild<QPushButton*>(QStringLiteral("bt_Tiparire"))->click();
        corvalt::widgets::testing::settle();
    }
    void printA2() { printEntry(QStringLiteral("Anexa CMA2 - angajati")); }
    void printA1() { printEntry(QStringLiteral("Anexa CMA1 - angajator")); }
    void printRefund() { printEntry(QStringLiteral("Cerere restituire ")); }

    // Records the message boxes of the declaration's own code. They add up over a test and are not
    // cleared with printed, which is why a later check may expect two.
    decltest::Boxes boxes;
    // The host's own boxes: their texts, closed (their escape button).
    QStringList hostTexts;
    // Must stay below hostTexts: members are built from the top and destroyed from the bottom, so
    // the list exists for as long as this can still add to it. It answers the boxes with the
    // host's object name, so a printout does not stop and wait for a user.
    corvalt::widgets::testing::EveryBox hostAnswers{
        [this](const corvalt::widgets::Question& q) {
            hostTexts << q.text;
            return -1;
        },
        corvalt::widgets::testing::EveryBox::named(QString::fromLatin1(corvalt::host::kHalmereMessageBoxName))};
    QTemporaryDir out;
    std::vector<Printed> printed;
    int shots = 0;
    // Becomes null by itself when the window is deleted elsewhere. The tests therefore accept
    // either a null pointer or a hidden window as "closed", and TearDown does not delete twice.
    QPointer<frmC_LsDeclAsS> window;
};

TEST_F(SickLeavePrintTest, TheFormOfEachPrintoutFollowsTheMonthAndTheObject) {
    struct Case {
        int year, month;
        // With this object present, 2010-05 keeps the form in use since 2007-08: 17 columns for A2
        // and 33 rows for A1. Without it the month moves on to the new forms.
        bool object;  // FN_DeclAss052010 in the database
        // Three meanings in one number: -1 expects no printout, 0 the grid of the new form with
        // its 12 columns, a positive value the column count of the line form.
        int a2Cols;   // 0: the 2010-05 form on the second grid
        int a1Rows;   // rows of the cell-by-cell A1; 0: the 2010-05 form
    };
    // The months lie on both sides of the change to the new form: 2010-04 still has the old one,
    // 2010-05 the new one.
    const std::vector<Case> cases = {
        {2005, 12, false, -1, -1},  // before 2006-01: nothing
        {2006, 3, false, 15, 30},   {2007, 8, false, 17, 33}, {2010, 4, false, 17, 33},
        {2010, 5, false, 0, 0},     {2010, 5, true, 17, 33},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1-%2 %3").arg(c.year).arg(c.month).arg(c.object).toStdString());
        printed.clear();
        storeMonth(c.year, c.month);
        // One certificate is enough, but it is needed: annex A2 prints nothing for a month without
        // certificates.
        storeCertificates({{101, "IONESCU DAN", "1790202400027", 2, " ", "CD", "2001", 3, nullptr, nullptr}});
        if (c.object) exec(QStringLiteral("CREATE VIEW FN_DeclAss052010 AS SELECT 1 AS x"));
        printA2();
        EXPECT_TRUE(window.isNull() || !window->isVisible());  // the lists window closes
        printA1();
        EXPECT_TRUE(window.isNull() || !window->isVisible());
        // Dropped before the ASSERT below, so a failure there cannot leave the view behind to
        // change the form in later tests.
        if (c.object) exec(QStringLiteral("DROP VIEW FN_DeclAss052010"));
        EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(QLatin1Char('|')).toStdString();
        // Before 2006-01 both entries end silently: no printout, and no message either, as the
        // check on the boxes above has shown. The continue keeps the code below from indexing an
        // empty list.
        if (c.a2Cols < 0) {
            EXPECT_TRUE(printed.empty());
            continue;
        }
        // A2 was printed first and A1 second, and the indexes below rely on it. The references
        // stay valid because nothing prints again within this round.
        ASSERT_EQ(printed.size(), 2u);
        const Printed& a2 = printed[0];
        const Printed& a1 = printed[1];
        if (c.a2Cols) {
            EXPECT_FALSE(a2.onTemplateGrid);
            EXPECT_EQ(a2.cols, c.a2Cols);
        } else {
            EXPECT_TRUE(a2.onTemplateGrid);
            EXPECT_EQ(a2.cols, 12);
        }
        if (c.a1Rows) {
            EXPECT_FALSE(a1.onTemplateGrid);
            EXPECT_EQ(a1.rows, c.a1Rows);
            EXPECT_EQ(a1.cols, 29);
        } else {
            EXPECT_TRUE(a1.onTemplateGrid);
            EXPECT_EQ(a1.rows, 58);
            EXPECT_EQ(a1.cols, 41);
        }
        // Header lines of every form, and no placeholder left.
        const QString lunAn = QStringLiteral("%1.%2").arg(c.month, 2, 10, QLatin1Char('0')).arg(c.year);
        for (const Printed& p : printed) {
            EXPECT_FALSE(p.pdf.contains(QLatin1Char('@'))) << p.pdf.toStdString();
            EXPECT_FALSE(p.anyPlaceholder());
            // Compares addresses, which works because a1 refers to an element of the same vector.
            if (&p == &a1 && !c.a1Rows) continue;  // the 2010-05 A1 form has its own heading
            EXPECT_TRUE(p.pdf.contains(QStringLiteral("Anexa nr. 2)"))) << p.pdf.toStdString();
            // pdftotext closes up the double blanks.
            EXPECT_TRUE(p.pdf.simplified().contains(QStringLiteral("DECLARATIE initiala [X] rectificativa [ ]")))
                << p.pdf.toStdString();
        }
        // Cell (5, 22) is the "initial" box of the 2010-05 form. In this test storeMonth leaves
        // the declaration type at 0.
        if (!c.a1Rows) {
            EXPECT_EQ(a1.cell(5, 22), QStringLiteral("X"));
        }
        EXPECT_TRUE(a2.pdf.contains(QStringLiteral("concedii si indemnizatii pentru luna : ") + lunAn))
            << a2.pdf.toStdString();
        // The older forms write the month in the header with two digits, "08.2007". The 2010-05
        // form writes it in a cell without padding, "luna 5 anul 2010".
        if (c.a1Rows)
            EXPECT_TRUE(a1.pdf.contains(QStringLiteral("Sanatate pentru luna : ") + lunAn)) << a1.pdf.toStdString();
        else
            EXPECT_EQ(a1.cell(9, 11), QStringLiteral("pentru concedii si indemnizatii pentru luna 5 anul 2010"));
    }
}

TEST_F(SickLeavePrintTest, AnnexA2PrintsAPersonLineAndOneLinePerCertificate) {
    for (const int month : {3, 8}) {  // 2006-03 and 2007-08
        SCOPED_TRACE(month);
        printed.clear();
        const int year = month == 3 ? 2006 : 2007;
        // The 2007-08 round is a rectifying declaration, and yet the header line at the end of the
        // loop is expected to be the "initial" one in both rounds.
        storeMonth(year, month, false, month == 8 ? 1 : 0);  // 2007-08 rectifying
        storeThree();
        // A certificate of a fund the month does not know, with nothing but its number.
        storeCertificates({{103, "RADU MARIA", "2750505400033", 9, nullptr, nullptr, "3001", 0, nullptr, nullptr}});
        // storeCertificates writes 5 days and 150 lei into every row, so the NULLs have to be set
        // afterwards.
        exec(QStringLiteral("UPDATE pXAsCMA2 SET Zi_Pre=NULL, FN=NULL WHERE Marca=103"));
        printA2();
        ASSERT_EQ(printed.size(), 1u);
        const Printed& p = printed[0];
        const bool f2007 = month == 8;
        const int days = f2007 ? 17 : 15;
        EXPECT_EQ(p.cols, days);
        // The data starts at row 8: one line per person, then one per certificate. Three persons
        // and four certificates fill rows 8 to 14, and the line of the representative stands two
        // rows further down, hence 16 rows.
        EXPECT_EQ(p.cell(1, 1), QStringLiteral("Denumire angajator : SC Exemplu SRL / CUI : RO1234567"));
        // Rows 8.. : IONESCU (one certificate), POPA (two), RADU (one), by name.
        EXPECT_EQ(p.cell(8, 1), QStringLiteral("1"));
        EXPECT_EQ(p.cell(8, 4), QStringLiteral("IONESCU DAN"));
        EXPECT_EQ(p.cell(8, 14), QStringLiteral("CJ"));
        // The last column has two meanings: on a person's line the days worked (18), on the line
        // of the first certificate the total of working days (16).
        EXPECT_EQ(p.cell(8, days), QStringLiteral("18"));
        EXPECT_EQ(p.cell(8, 2), QStringLiteral(" "));
        EXPECT_EQ(p.cell(9, 1), QStringLiteral("CD"));
        EXPECT_EQ(p.cell(9, 2), QStringLiteral("2001"));
        EXPECT_EQ(p.cell(9, days), QStringLiteral("16"));
        EXPECT_EQ(p.cell(10, 1), QStringLiteral("2"));
        EXPECT_EQ(p.cell(10, 4), QStringLiteral("POPA ANA"));
        EXPECT_EQ(p.cell(10, 2), QStringLiteral("A"));  // "A" and "A"
        EXPECT_EQ(p.cell(11, 2), QStringLiteral("1002"));
        EXPECT_EQ(p.cell(11, days), QStringLiteral("16"));
        EXPECT_EQ(p.cell(12, 2), QStringLiteral("1003"));
        EXPECT_EQ(p.cell(12, 1), QString());      // a NULL series: an empty cell
        EXPECT_EQ(p.cell(12, days), QString());   // the total days on the first certificate only
        // Fund 9 has no row in the month, so its short name is a question mark and the person is
        // still printed.
        EXPECT_EQ(p.cell(13, 14), QStringLiteral("?"));
        EXPECT_EQ(p.cell(14, 6), QString());      // NULL days and amount print empty
        EXPECT_EQ(p.cell(14, 9), QString());
        EXPECT_EQ(p.cell(14, 5), QString());
        EXPECT_EQ(p.cell(13, 2), QStringLiteral(" "));  // no type counts as not rectifying
        // Column 15 is the last one of the 2006 form and holds the total days there. The 2007 form
        // is two columns wider and has the emergency code in this place.
        EXPECT_EQ(p.cell(9, 15), f2007 ? QStringLiteral("U1") : QStringLiteral("16"));
        EXPECT_EQ(p.cell(p.rows, 1), QStringLiteral("Reprezentant legal : POPESCU ION") + QString(25, QLatin1Char(' ')) +
                                         QStringLiteral("Semnatura si stampila .................."));
        EXPECT_EQ(p.rows, 16);
        // The same line for an initial and a rectifying declaration.
        EXPECT_EQ(p.header[4][1], QStringLiteral("DECLARATIE  initiala  [X]    rectificativa  [ ]"));
    }
}

TEST_F(SickLeavePrintTest, NamesakesAreToldApartByTheirCodeAndTheirNumber) {
    storeMonth(2010, 4);
    // Two persons of one name: the personal code orders them, Marca groups their certificates.
    storeCertificates({
        {102, "POPA ANA", "2800101400018", 1, "S", "AB", "1002", 1, nullptr, nullptr},
        {104, "POPA ANA", "1700707400044", 2, "A", "EF", "4001", 1, nullptr, nullptr},
        {102, "POPA ANA", "2800101400018", 1, "s", "AB", "1003", 1, nullptr, nullptr},
    });
    printA2();
    ASSERT_EQ(printed.size(), 1u);
    const Printed& p = printed[0];
    // 1700707400044 comes before 2800101400018, although its Marca, 104, is the higher one and its
    // row was stored between the two others.
    EXPECT_EQ(p.cell(8, 11), QStringLiteral("1700707400044"));
    EXPECT_EQ(p.cell(8, 2), QStringLiteral("A"));
    EXPECT_EQ(p.cell(9, 2), QStringLiteral("4001"));
    EXPECT_EQ(p.cell(10, 1), QStringLiteral("2"));
    EXPECT_EQ(p.cell(10, 11), QStringLiteral("2800101400018"));
    EXPECT_EQ(p.cell(10, 2), QStringLiteral("S"));  // "S" and "s"
    EXPECT_EQ(p.cell(11, 2), QStringLiteral("1002"));
    EXPECT_EQ(p.cell(12, 2), QStringLiteral("1003"));
    // Seven heading rows, two persons, three certificates and two closing rows. Grouping by name
    // alone would give one person line less.
    EXPECT_EQ(p.rows, 14);
}

TEST_F(SickLeavePrintTest, TheFormOf2010HasOneBlockPerCertificate) {
    storeMonth(2010, 5, false, 1);
    storeCertificates({{101, "IONESCU DAN", "1790202400027", 2, " ", "CD", "2001", 3, "2010-05-04", "XY"}});
    printA2();
    ASSERT_EQ(printed.size(), 1u);
    {
        const Printed& p = printed[0];
        // A block has 8 rows, so one certificate gives 8 and three give 24.
        EXPECT_EQ(p.rows, 8);  // no copy
        EXPECT_EQ(p.cell(2, 1), QStringLiteral("1"));
        EXPECT_EQ(p.cell(1, 8), QStringLiteral("1790202400027"));
        EXPECT_EQ(p.cell(2, 9), QStringLiteral("Casa CJ"));
        // Series and number share one cell with a slash between them. The slash stays when the
        // series is NULL, as "/1003" shows further down.
        EXPECT_EQ(p.cell(3, 4), QStringLiteral("CD/2001"));
        EXPECT_EQ(p.cell(3, 9), QStringLiteral("XY/77"));
        EXPECT_EQ(p.cell(4, 2), QStringLiteral("04.05.2010"));
        // The dates replace a placeholder inside the layout's text, so the long run of blanks
        // comes from the layout and must match exactly.
        EXPECT_EQ(p.cell(6, 1), QStringLiteral("Valabil de la          03.05.2010"));
        EXPECT_EQ(p.cell(6, 4), QStringLiteral("Valabil pana la      07.05.2010"));
        // Four decimals are kept, with the decimal comma of the regional setting.
        EXPECT_EQ(p.cell(8, 3), QStringLiteral("50,1234"));
        EXPECT_EQ(p.header[4][1], QStringLiteral("DECLARATIE  initiala  [ ]    rectificativa  [X]"));
        EXPECT_FALSE(p.anyPlaceholder());
        EXPECT_FALSE(p.pdf.contains(QLatin1Char('@'))) << p.pdf.toStdString();
    }

    // Three certificates, then every place of prescription.
    printed.clear();
    // Removes the certificates but leaves the month's other rows, so that storeThree can fill it
    // again without another storeMonth.
    exec(QStringLiteral("DELETE FROM pXAsCMA2"));
    storeThree();
    printA2();
    ASSERT_EQ(printed.size(), 1u);
    const Printed& p = printed[0];
    EXPECT_EQ(p.rows, 24);
    const QStringList order{QStringLiteral("IONESCU DAN"), QStringLiteral("POPA ANA"), QStringLiteral("POPA ANA")};
    // Cell (r, c) of the first block lies at row r + 8 * b in block b. Row 12 below is thus row 4
    // of the second block, and row 19 is row 3 of the third.
    for (int b = 0; b < 3; ++b) {
        EXPECT_EQ(p.cell(1 + 8 * b, 1), QStringLiteral("Nr.Crt")) << b;
        EXPECT_EQ(p.cell(2 + 8 * b, 1), QString::number(b + 1)) << b;
        EXPECT_EQ(p.cell(2 + 8 * b, 3), order[b]) << b;
    }
    EXPECT_EQ(p.cell(4, 2), QStringLiteral("04.05.2010"));
    EXPECT_EQ(p.cell(12, 2), QString());        // no date: empty
    EXPECT_EQ(p.cell(11, 9), QString());        // no initial certificate: empty
    EXPECT_EQ(p.cell(19, 4), QStringLiteral("/1003"));
    EXPECT_FALSE(p.anyPlaceholder());
    // Every block has the merges and the tall rows of the first.
    std::set<std::tuple<int, int, int, int>> spans;
    for (const auto& sp : p.spans) spans.insert({sp.r1, sp.c1, sp.r2, sp.c2});
    int first = 0;
    for (const auto& sp : p.spans) {
        // Keeps the merges that lie wholly in the first block and looks for each of them 8 and 16
        // rows further down. The total of 81, three times 27, then rules out stray merges.
        if (sp.r2 > 8) continue;
        ++first;
        for (int b = 1; b < 3; ++b)
            EXPECT_EQ(spans.count({sp.r1 + 8 * b, sp.c1, sp.r2 + 8 * b, sp.c2}), 1u) << sp.r1 << "," << sp.c1 << " " << b;
    }
    EXPECT_EQ(first, 27);
    EXPECT_EQ(p.spans.size(), 81u);
    for (int b = 0; b < 3; ++b)
        for (int r = 1; r <= 8; ++r) {
            const bool tall = r == 4 || r == 5 || r == 7 || r == 8;
            // Tested in both directions: rows 4, 5, 7 and 8 have the height 48 and the other rows
            // must not. For b = 1 and r = 4 the index is 11, which is grid row 12.
            EXPECT_EQ(p.heights[8 * b + r - 1] == 48, tall) << b << " " << r;
        }
    // The marks by the place: 3 (block 1), 2 (block 2), 1 (block 3).
    const auto marks = [&](int block) {
        // The cell has two lines: the names of the places, then the marks. Only what follows the
        // line break is compared.
        QString t = p.cell(5 + 8 * block, 2);
        return t.mid(t.indexOf(QLatin1Char('\n')) + 1);
    };
    EXPECT_EQ(marks(0).count(QStringLiteral(" X")), 1);
    // The marks stand from left to right in the order of the places, so place 2 must be found left
    // of place 3, and place 1 left of place 2.
    EXPECT_LT(marks(1).indexOf(QStringLiteral(" X")), marks(0).indexOf(QStringLiteral(" X")));
    EXPECT_LT(marks(2).indexOf(QStringLiteral(" X")), marks(1).indexOf(QStringLiteral(" X")));

    // Every place, and one outside 1 to 4, against the marks written by hand.
    const QString layoutMarks = [] {
        // Read from a fresh copy of the layout and not from a printout, so the expected text does
        // not pass through the code under test.
        TabulorGrid g;
        g.LoadLayoutBytes(modDeclAsS::SickLeaveLayout(202));
        const QString t = g.GetCellValue(5, 2);
        return t.mid(t.indexOf(QLatin1Char('\n')) + 1);
    }();
    for (const int place : {1, 2, 3, 4, 0, 5}) {
        SCOPED_TRACE(place);
        printed.clear();
        // Without a WHERE the place changes on all three certificates, so the three blocks must
        // look the same.
        exec(QStringLiteral("UPDATE pXAsCMA2 SET LocPrescriere=%1").arg(place));
        printA2();
        ASSERT_EQ(printed.size(), 1u);
        QString expected = layoutMarks;
        // Each "@n" is replaced by two characters, " X" or two blanks, which keeps the later marks
        // in their positions. For place 2 the marks @1, @3 and @4 turn blank; for 0 and 5 all four
        // do.
        for (int i = 1; i <= 4; ++i)
            expected.replace(QStringLiteral("@%1").arg(i), i == place ? QStringLiteral(" X") : QStringLiteral("  "));
        for (int b = 0; b < 3; ++b) {
            const QString t = printed[0].cell(5 + 8 * b, 2);
            EXPECT_EQ(t.mid(t.indexOf(QLatin1Char('\n')) + 1), expected) << b;
        }
    }
}

TEST_F(SickLeavePrintTest, AnnexA1PrintsTheRecordInTheFormOfTheMonth) {
    // 2006-01: the settlement date of 10 February 2006 ends the first row.
    storeMonth(2006, 1, false, 1);
    printA1();
    ASSERT_EQ(printed.size(), 1u);
    // The date is the one storeMonth puts into annex c's total row: the 10th of the month after
    // 2006-01.
    EXPECT_TRUE(printed[0].cell(1, 1).endsWith(QStringLiteral("zi 10 luna 02 an 2006"))) << printed[0].cell(1, 1).toStdString();
    EXPECT_EQ(printed[0].cell(2, 8), QStringLiteral("SC Exemplu SRL"));
    EXPECT_EQ(printed[0].header[4][1], QStringLiteral("DECLARATIE  initiala  [ ]    rectificativa  [X]"));
    // The 2006 form names its first group G1 and has it in row 8. From 2007-08 on it is J1 in row
    // 9.
    EXPECT_EQ(printed[0].cell(8, 4), QStringLiteral("G1."));
    EXPECT_EQ(printed[0].cell(8, 19), QStringLiteral("10"));

    // 2010-04: the 2007-08 form; 04.2010 in the header.
    printed.clear();
    storeMonth(2010, 4);
    printA1();
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0].header[6][1], QStringLiteral("Asigurari Sociale de Sanatate pentru luna : 04.2010"));
    EXPECT_EQ(printed[0].cell(9, 4), QStringLiteral("J1."));
    EXPECT_EQ(printed[0].cell(28, 5), QStringLiteral("POPESCU"));
    EXPECT_EQ(printed[0].cell(28, 16), QStringLiteral("ION"));

    // 2010-05: the form of the layout.
    printed.clear();
    storeMonth(2010, 5);
    printA1();
    ASSERT_EQ(printed.size(), 1u);
    const Printed& p = printed[0];
    // Row 24 is the first group: 10 days in all, 7 from the fund, and in column 25 the difference
    // of 3. The second group was stored without days and shows 0 there.
    EXPECT_EQ(p.cell(24, 21), QStringLiteral("10"));
    EXPECT_EQ(p.cell(24, 33), QStringLiteral("7"));
    EXPECT_EQ(p.cell(24, 25), QStringLiteral("3"));
    EXPECT_EQ(p.cell(25, 25), QStringLiteral("0"));
    EXPECT_EQ(p.cell(9, 11), QStringLiteral("pentru concedii si indemnizatii pentru luna 5 anul 2010"));
    EXPECT_EQ(p.cell(1, 1), QStringLiteral("Casa de Asigurari de Sanatate Casa CJ"));
    // For an initial declaration the mark stands in column 22 and column 27 gets a blank. A
    // rectifying one has its mark in column 27, as the archive test checks.
    EXPECT_EQ(p.cell(5, 22), QStringLiteral("X"));
    EXPECT_EQ(p.cell(5, 27), QString(" "));
    EXPECT_EQ(p.cell(11, 6), QStringLiteral("SC Exemplu SRL"));
    EXPECT_EQ(p.cell(52, 5), QStringLiteral("Director"));
    EXPECT_FALSE(p.anyPlaceholder());
}

TEST_F(SickLeavePrintTest, TheRefundRequestFillsEveryPlaceholder) {
    QTemporaryDir trace;
    // Sends the program's statement log into a file of this test, written synchronously so that
    // its contents can be checked at the end.
    TraceFile = trace.filePath(QStringLiteral("exec.log"));
    modApp::SetSynchronousExecLog(true);
    // Runs on a failed ASSERT too. Declared after trace, it is destroyed before it, so the log is
    // switched off while its folder still exists. It also registers the usual amount-in-words
    // function again, because the one added below refers to a local variable.
    struct Restore {
        ~Restore() {
            modApp::SetSynchronousExecLog(false);
            TraceFile.clear();
            modDeclAsS::RegisterValoareInLitere();
        }
    } restore;
    // The unit's address is read from this table in both rounds. The archive copy gets a different
    // number and block, so reading the wrong table would show "99" and "Z9" in row 3.
    exec(QStringLiteral("UPDATE CFGCorvalt SET AdrLoc='Cluj-Napoca', AdrStr='Horea', AdrNr='5', AdrBl='B2', "
                        "AdrSc='1', AdrEt='3', AdrAp='12', AdrJud='CJ' WHERE CodNod=1"));
    // The archived month's copy of the unit row is not what the request reads.
    exec(QStringLiteral("UPDATE ArhCFGCorvalt SET AdrNr='99', AdrBl='Z9' WHERE CodNod=1"));
    // What reaches the amount-in-words function, while the regional setting is Romanian.
    std::vector<Value> received;
    // Takes the place of the registered function, keeps its arguments and still returns the real
    // words, so the printout comes out as usual.
    stravon::RoutineRegistry::instance().AddFunction(
        QLatin1String(modDeclAsS::kGetValoareInLitere), [&](stravon::DBConnection&, const stravon::RoutineArgs& a) {
            received = a;
            return Value(modDeclAsS::ValoareInLitere(a.at(0)));
        });
    for (const bool archived : {false, true}) {
        SCOPED_TRACE(archived);
        printed.clear();
        received.clear();
        // The archived round uses 2010-04 and the working round 2010-05, so the period printed
        // tells which month was read.
        storeMonth(2010, archived ? 4 : 5, archived);
        printRefund();
        ASSERT_EQ(printed.size(), 1u);
        const Printed& p = printed[0];
        EXPECT_EQ(p.rows, 52);
        EXPECT_FALSE(p.anyPlaceholder());
        EXPECT_FALSE(p.pdf.contains(QLatin1Char('@'))) << p.pdf.toStdString();
        EXPECT_EQ(p.cell(1, 1), QStringLiteral("UNITATEA  SC Exemplu SRL"));
        EXPECT_EQ(p.cell(3, 1), QStringLiteral("Nr  5, bl.  B2, sc.  1, et.  3, ap.  12"));
        EXPECT_EQ(p.cell(6, 1), QStringLiteral("Contul  RO12TREZ"));
        EXPECT_EQ(p.cell(15, 1), QStringLiteral("Catre Casa de Asigurari de Sanatate Casa CJ"));
        EXPECT_EQ(p.cell(21, 1), QStringLiteral("va rugam a ne vira suma de  1234,5"));
        EXPECT_EQ(p.cell(22, 1), QStringLiteral("((          una mie doua sute treizeci si patru de lei si cincizeci de "
                                                "bani          )"));
        // Two blanks, then the sum set to the right in ten places: "1234,5" has six characters and
        // gets four blanks more. The zero of J2 gets nine.
        EXPECT_EQ(p.cell(24, 1), QStringLiteral("J1      1234,5"));
        EXPECT_EQ(p.cell(25, 1), QStringLiteral("J2           0"));
        const QString period = archived ? QStringLiteral("4/2010") : QStringLiteral("5/2010");
        EXPECT_EQ(p.cell(31, 1), QStringLiteral("luna/perioada  ") + period + QStringLiteral(", dupa cum urmeaza:"));
        EXPECT_EQ(p.cell(48, 1), period + QStringLiteral(" ."));
        // One printout asks for the words once, and with a number. The comma of the printed sum
        // must not reach the function, since "1234,5" written into a statement would read as two
        // arguments.
        ASSERT_EQ(received.size(), 1u);
        EXPECT_TRUE(received[0].isNumeric());
        EXPECT_EQ(received[0].toCurrency(), asstest::money("1234.5").toCurrency());
    }
    // What is still pending must be on disk before the file is read below.
    modApp::FlushExecLog();
    QFile log(TraceFile);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // The statement shows the decimal point although the printed sum has a comma.
    EXPECT_TRUE(log.readAll().contains("select dbo.FN_GetValoareInLitere(1234.5)"));
    EXPECT_TRUE(hostTexts.isEmpty());
}

TEST_F(SickLeavePrintTest, ARefundRequestToAnUnknownFundIsToldAndHasNoAddressee) {
    storeMonth(2010, 5, false, 0, "ZZ");
    // A group sum longer than its ten places is written whole.
    exec(QStringLiteral("UPDATE pXAsCMA1 SET FN_G3=12345678901.25"));
    printRefund();
    ASSERT_EQ(printed.size(), 1u);
    // The unknown fund is reported by the host's box and not by the declaration's own. It does not
    // stop the request: the printout is there, with an empty row for the addressee.
    EXPECT_EQ(hostTexts, QStringList{QStringLiteral("Codul casei de sanatate introdus la `Date Suplimentare` nu exista "
                                                    "in nomenclatorul caselor de sanatate.")});
    EXPECT_EQ(printed[0].cell(15, 1), QString());
    EXPECT_EQ(printed[0].cell(22, 1).contains(QStringLiteral("una mie")), true);
    // At 14 characters the sum is wider than its ten places. It moves the end of the line and is
    // not cut off.
    EXPECT_EQ(printed[0].cell(26, 1), QStringLiteral("J3  12345678901,25"));
}

TEST_F(SickLeavePrintTest, AMonthWithoutCertificatesPrintsNothing) {
    storeMonth(2010, 5);
    // storeMonth has removed earlier certificates of the month. Both kinds of form are tried, the
    // blocks of 2010-05 and the lines of 2007-08, and neither prints an empty page or shows a
    // message.
    printA2();
    EXPECT_TRUE(printed.empty());
    storeMonth(2007, 8);
    printA2();
    EXPECT_TRUE(printed.empty());
    EXPECT_TRUE(boxes.texts().isEmpty());
}

TEST_F(SickLeavePrintTest, TheAmountInWordsIsOneFunctionOnTheEngine) {
    // Through the program's one call, as the refund request reaches it, on either engine.
    for (const auto& [amount, words] : std::vector<std::pair<const char*, const char*>>{
             {"21000", "douazeci si una de mii de lei"}, {"1234.5", "una mie doua sute treizeci si patru de lei si "
                                                                    "cincizeci de bani"}}) {
        // Looked up by its SQL name through CallFunction, so this covers the registration as well
        // as the wording.
        EXPECT_EQ(stravon::CallFunction(DBConn, QLatin1String(modDeclAsS::kGetValoareInLitere), {asstest::money(amount)})
                      .toText(),
                  QLatin1String(words));
    }
    // Through the engine a null amount stays null.
    EXPECT_TRUE(stravon::CallFunction(DBConn, QLatin1String(modDeclAsS::kGetValoareInLitere), {Value::null()}).isNull());
}

TEST_F(SickLeavePrintTest, AnArchivedMonthPrintsItsFormsFromTheArchiveTables) {
    // The working month holds other rows, which must not show.
    storeMonth(2010, 5, false, 0, "B");
    // Same person number as the archived row but with another name, fund and series, so a read
    // from the working table would change the cells checked below.
    storeCertificates({{101, "ALTUL ION", "1111111111111", 1, " ", "ZZ", "9", 1, nullptr, nullptr}});
    // Makes the archived month the current one. It differs from the working month in declaration
    // type and in county, and the two show in different places: the header or mark, and the name
    // of the fund on A1.
    storeMonth(2010, 5, true, 1, "CJ");
    storeCertificates({{101, "IONESCU DAN", "1790202400027", 2, " ", "CD", "2001", 3, nullptr, nullptr}}, true);
    printA2();
    printA1();
    ASSERT_EQ(printed.size(), 2u);
    EXPECT_EQ(printed[0].cell(2, 3), QStringLiteral("IONESCU DAN"));
    EXPECT_EQ(printed[0].cell(2, 9), QStringLiteral("Casa CJ"));
    EXPECT_EQ(printed[0].header[4][1], QStringLiteral("DECLARATIE  initiala  [ ]    rectificativa  [X]"));
    EXPECT_EQ(printed[1].cell(1, 1), QStringLiteral("Casa de Asigurari de Sanatate Casa CJ"));
    EXPECT_EQ(printed[1].cell(5, 27), QStringLiteral("X"));
}

TEST_F(SickLeavePrintTest, AFailedQueryOrAMissingTotalRowIsToldAndNothingPrints) {
    storeMonth(2010, 5);
    storeCertificates({{101, "IONESCU DAN", "1790202400027", 2, " ", "CD", "2001", 3, nullptr, nullptr}});
    // A condition the engine refuses: the certificates' query fails and says so.
    EXPECT_EQ(modDeclAsS::GetRcsAxCMA2(QStringLiteral(" AND X.NoSuchColumn=1")), nullptr);
    // The failed query yields a null pointer and exactly one box, so a caller has to test the
    // result before using it.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Eroare la obtinerea anexei CMA2 ..."));
    EXPECT_EQ(boxes.shown[0].title, QStringLiteral("Corvalt"));

    // 2006-01 without the total row of annex c: no settlement date, no printout.
    storeMonth(2006, 1);
    // The settlement date in the first row of the 2006 form comes from this table, so the form
    // cannot be built without it.
    exec(QStringLiteral("DELETE FROM pXAs3c"));
    printA1();
    EXPECT_TRUE(printed.empty());
    // Two in all, the first being that of the failed query above.
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].text, QStringLiteral("Eroare la generarea listei - modDeclAsS::LsAxCMA1_2006L01"));
    EXPECT_TRUE(boxes.shown[1].detail.startsWith(QLatin1Char('['))) << boxes.shown[1].detail.toStdString();
    // The lists window closes after a failed printout just as after a good one.
    EXPECT_TRUE(window.isNull() || !window->isVisible());
}

// ---- the layouts

TEST(SickLeaveLayouts, ACellsPlaceholdersAreAllReplacedAsWritten) {
    // Needs neither database nor window: a grid of one cell is enough for the replacement.
    TabulorGrid g;
    g.InsertCols(1, 1);
    g.InsertRows(1, 1);
    struct Case {
        const char *text, *value, *expected;
    };
    const std::vector<Case> cases = {
        {"@@", "12", "12"},
        {"Valabil de la   @@ si @@", "03.05.2010", "Valabil de la   03.05.2010 si 03.05.2010"},
        {"@@", "", ""},
        {"fara", "X", "fara"},
        {"@1 @ @@@", "v", "@1 @ v@"},  // "@@" only, from the left
    };
    for (const Case& c : cases) {
        g.SetCellValue(1, 1, QLatin1String(c.text));
        // In the last case the scan goes from the left: "@1" and the lone "@" stay, the first two
        // characters of "@@@" become "v" and the third "@" is left over.
        modDeclAsS::ReplaceCellText(&g, 1, 1, QLatin1String(c.value));
        EXPECT_EQ(g.GetCellValue(1, 1), QLatin1String(c.expected)) << c.text;
    }
}

TEST(SickLeaveLayouts, EachLayoutHoldsThePlaceholdersAndCellsItsPrintoutFills) {
    // One grid serves the three layouts in turn. Loading replaces what was there, which the
    // changing row and column counts confirm.
    TabulorGrid g;
    // 202: the "@@" cells of the block, every other text without a placeholder.
    g.LoadLayoutBytes(modDeclAsS::SickLeaveLayout(202));
    EXPECT_EQ(g.GetRowCount(), 8);
    EXPECT_EQ(g.GetColCount(), 12);
    // Row and column of the cells that the printout fills through ReplaceCellText. A placeholder
    // added to the layout without a line here fails the test, and so does one that was removed.
    const std::set<std::pair<int, int>> at = {{1, 8}, {1, 12}, {2, 1}, {2, 2}, {2, 3}, {2, 8}, {2, 9}, {2, 12},
                                              {3, 4}, {3, 9},  {4, 2}, {4, 6}, {4, 9}, {4, 12}, {5, 9}, {5, 12},
                                              {6, 1}, {6, 4},  {7, 3}, {7, 6}, {7, 9}, {7, 12}, {8, 3}, {8, 6},
                                              {8, 11}};
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 12; ++c) {
            EXPECT_EQ(g.GetCellValue(r, c).contains(QStringLiteral("@@")), at.count({r, c}) == 1) << r << "," << c;
            if (at.count({r, c})) {
                // In a merged area the text of the top left cell is the one shown. A placeholder
                // elsewhere in the area would be filled but not seen.
                const auto* sp = g.sheet().spanAt(r, c);
                EXPECT_TRUE(!sp || (sp->r1 == r && sp->c1 == c)) << r << "," << c;
            }
        }
    const QString marks = g.GetCellValue(5, 2);
    EXPECT_TRUE(marks.startsWith(QStringLiteral("Medic de familie       Spital       Ambulatoriu       CAS\n")));
    // Each mark occurs exactly once, so replacing it changes one place in the text.
    for (const char* m : {"@1", "@2", "@3", "@4"}) EXPECT_EQ(marks.count(QLatin1String(m)), 1) << m;
    EXPECT_LT(marks.indexOf(QStringLiteral("@1")), marks.indexOf(QStringLiteral("@2")));
    EXPECT_LT(marks.indexOf(QStringLiteral("@3")), marks.indexOf(QStringLiteral("@4")));
    EXPECT_EQ(g.GetCellValue(3, 1), QStringLiteral("Serie si nr. certicat  CM"));
    EXPECT_EQ(g.GetCellValue(8, 7), QStringLiteral("Nr. aviz medic expert"));

    // 203: the placeholders of each row.
    g.LoadLayoutBytes(modDeclAsS::SickLeaveLayout(203));
    EXPECT_EQ(g.GetRowCount(), 52);
    EXPECT_EQ(g.GetColCount(), 1);
    // Names in the order in which they stand in the row, since the lists are compared element by
    // element.
    const std::map<int, QStringList> names = {
        {1, {"@DenUnit"}},
        {2, {"@AdrStr"}},
        {3, {"@AdrNr", "@AdrBl", "@AdrSc", "@AdrEt", "@AdrAp"}},
        {4, {"@AdrJud"}},
        {5, {"@CodFiscal"}},
        {6, {"@C1"}},
        {7, {"@F1"}},
        {15, {"@CAS"}},
        {17, {"@DenUnit", "@CodFiscal"}},
        {18, {"@AdrLoc", "@AdrStr", "@AdrNr"}},
        {19, {"@AdrBl", "@AdrSc", "@AdrEt", "@AdrAp", "@AdrJud"}},
        {20, {"@C1", "@F1"}},
        {21, {"@SumaDeVirat"}},
        {22, {"@SumaLitereDeVirat"}},
        {24, {"@J1"}},
        {25, {"@J2"}},
        {26, {"@J3"}},
        {27, {"@J4"}},
        {28, {"@J5"}},
        {31, {"@Perioada"}},
        {34, {"@PerTotalCuantum", "@SumaTotalCuantum"}},
        {37, {"@PerTotalContributii", "@SumaTotalContributii"}},
        {40, {"@PerTotalSuma", "@Suma"}},
        {48, {"@Perioada"}},
    };
    // Takes the whole name after the "@", so "@Suma" is told apart from "@SumaDeVirat" and
    // "@SumaTotalCuantum", which begin with the same letters.
    static const QRegularExpression name(QStringLiteral("@[A-Za-z][A-Za-z0-9]*"));
    for (int r = 1; r <= 52; ++r) {
        QStringList found;
        for (auto it = name.globalMatch(g.GetCellValue(r, 1)); it.hasNext();) found << it.next().captured();
        // Rows without an entry in the map must have no named placeholder.
        EXPECT_EQ(found, names.count(r) ? names.at(r) : QStringList()) << r;
    }

    // 204: the texts the form needs where it needs them, the printout's cells empty.
    g.LoadLayoutBytes(modDeclAsS::SickLeaveLayout(204));
    EXPECT_EQ(g.GetRowCount(), 58);
    EXPECT_EQ(g.GetColCount(), 41);
    EXPECT_EQ(g.GetCellValue(1, 1), QStringLiteral("Casa de Asigurari de Sanatate @Jud"));
    EXPECT_EQ(g.GetCellValue(9, 11), QStringLiteral("pentru concedii si indemnizatii pentru luna @Luna anul @Anul"));
    EXPECT_EQ(g.GetCellValue(38, 6), QStringLiteral("Localitatea: "));
    EXPECT_EQ(g.GetCellValue(28, 2), QStringLiteral("J5. Indemnizatie de risc maternal"));
    EXPECT_EQ(g.GetCellValue(54, 34), QStringLiteral("Numar total de file Anexa 2"));
    // The cells the printout writes: empty, and not hidden under another cell's merge.
    std::vector<std::pair<int, int>> written = {{3, 9},   {3, 12},  {3, 15},  {5, 22},  {5, 27},  {11, 6},
                                                {11, 30}, {13, 7},  {13, 30}, {15, 8},  {15, 37}, {17, 9},
                                                {17, 37}, {19, 18}, {21, 18}, {30, 37}, {32, 37}, {34, 37},
                                                {36, 37}, {38, 9},  {38, 25}, {40, 3},  {40, 8},  {40, 13},
                                                {40, 20}, {40, 26}, {40, 33}, {42, 4},  {42, 14}, {42, 19},
                                                {44, 8},  {44, 17}, {44, 32}, {46, 8},  {46, 17}, {46, 32},
                                                {50, 5},  {50, 20}, {52, 5},  {50, 35}, {54, 40}};
    // The five groups take rows 24 to 28, with the same six columns in each. For n = 1 this
    // includes (24, 21), (24, 25) and (24, 33), which the A1 test reads back as 10, 3 and 7.
    for (int n = 1; n <= 5; ++n)
        for (int c : {17, 21, 25, 30, 33, 37}) written.push_back({23 + n, c});
    for (const auto& [r, c] : written) {
        // Text already in the layout at these places would point to a shifted row or column: the
        // printout would then write over a label.
        EXPECT_TRUE(g.GetCellValue(r, c).isEmpty()) << r << "," << c;
        const auto* sp = g.sheet().spanAt(r, c);
        EXPECT_TRUE(!sp || (sp->r1 == r && sp->c1 == c)) << r << "," << c;
    }
    // An unknown number gives empty bytes and not an error, so a caller has to tell a missing
    // layout by that.
    EXPECT_TRUE(modDeclAsS::SickLeaveLayout(205).isEmpty());
}

}  // namespace

}  // namespace corvalt::declarations
