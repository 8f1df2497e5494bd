// The studies lists printed through the dispatcher with the host's key 21: the
// highest study of each person (two at one level: the lower Ord), a person without
// studies, an empty and an unknown level, every study in the order Ord then level
// from the highest, the status filter, the names of the levels; the golden cell dump
// of the all-studies list and of the dependants list over two pages
// (tests/golden/PERS2.md).
//
// The studies of unit 1 (pStudii), over the persons of the shared personnel fixture:
//   1 Popescu: Ord 3 level 30 "Politehnica" (entered first), Ord 1 level 20
//     "Liceul 1", Ord 2 level 30 "ASE": two at the highest level;
//   2 Ionescu-...: one study without a level or any detail;
//   3 Vasilescu: at Ord 1 level 45 (outside the table) "Curs" and level 5
//     "Scoala 5";
//   4 Lungeanu and 20 Albu: none.
#include <QFile>

#include <vector>

#include "lists/testing/ListKit.h"
#include "lists/tests/struct_pers_support.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/testing/TestFolders.h"
#include "shell/modGenerals.h"

namespace corvalt::lists::pers2 {
namespace {

using corvalt::Value;
using corvalt::print::TabulorGrid;

// Every cell of the rows under the two header rows, joined by "|".
QStringList rowsBelowHeader(const TabulorGrid& g) {
    // An empty first or second cell shows as leading bars, so "||1|Albu Ana|20" is two blank
    // margins, the number, the name and the Marca. A grid with just its header gives an empty
    // list.
    QStringList rows;
    for (int r = 3; r <= g.GetRowCount(); ++r) {
        QStringList cells;
        for (int c = 1; c <= g.GetColCount(); ++c) cells << g.GetCellValue(r, c);
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

// The cells of the last row that carry the closing line.
int closingCells(const TabulorGrid& g) {
    // Counts bottom borders of width exactly 2 on the last row, whatever that row is. In a list
    // without records it is row 2, so the line under the header is counted.
    int n = 0;
    for (int c = 1; c <= g.GetColCount(); ++c)
        if (g.sheet().style(g.GetRowCount(), c).border[corvalt::print::SideBottom].width == 2) ++n;
    return n;
}

// Draws the studies lists over a small set of studies chosen so that the order of entry, the order
// of Ord and the order of level all differ.
class StudiesTest : public structpers::PersTest {
protected:
    void SetUp() override {
        // The base fixture comes first, because the statements below need its connection and add
        // studies to its persons.
        PersTest::SetUp();
        // Unit 1's studies are deleted first, so the rows below are all there is. Popescu's are
        // entered as Ord 3, 1, 2, so a list that forgot to sort would show it.
        const char* const statements[] = {
            "DELETE FROM pStudii WHERE Cod_Unit=1",
            "INSERT INTO pStudii (Cod_Unit, Marca, Ord, Niv, SubGr, Scoala, NumeLung, DataAbs, Nota, Calif, NrDipl) "
            "VALUES (1, 1, 3, 30, 'C', 'Politehnica', 'Automatica', '2003-07-01', 8.75, 'FB', 'S3')",
            "INSERT INTO pStudii (Cod_Unit, Marca, Ord, Niv, SubGr, Scoala, NumeLung, DataAbs, Nota, Calif, NrDipl) "
            "VALUES (1, 1, 1, 20, 'A', 'Liceul 1', 'Real', '1998-06-30', 9.5, 'Bine', 'D1')",
            "INSERT INTO pStudii (Cod_Unit, Marca, Ord, Niv, SubGr, Scoala, NumeLung, DataAbs, Nota, Calif, NrDipl) "
            "VALUES (1, 1, 2, 30, 'B', 'ASE', 'Finante', '2002-07-01', 10, 'FB', 'S2')",
            "INSERT INTO pStudii (Cod_Unit, Marca, Ord, Niv) VALUES (1, 2, 1, NULL)",
            "INSERT INTO pStudii (Cod_Unit, Marca, Ord, Niv, Scoala) VALUES (1, 3, 1, 45, 'Curs')",
            "INSERT INTO pStudii (Cod_Unit, Marca, Ord, Niv, SubGr, Scoala, DataAbs) "
            "VALUES (1, 3, 1, 5, 'Z', 'Scoala 5', '1985-06-15')",
        };
        for (const char* s : statements) DBConn->Execute(QLatin1String(s));
    }

    // What is read from the grid while it is still drawn, since its cells cannot be counted on
    // after the preview.
    struct Drawn {
        liststesting::Printed printed;
        QStringList rows;  // below the two header rows, every cell joined by "|"
        int rule = 0;      // cells of the last row with the closing line
    };
    // Sub-type 0 is the highest study and 1 all studies; a status of -1 draws without the status
    // filter.
    Drawn draw(QWidget* w, int sub, int status = -1) {
        chooseType(w, 6);
        combo(w, QStringLiteral("DBcb_TipLista(1)"))->setID(Value(int32_t(sub)));
        // Set both ways on each draw, because the window is reused from case to case and a filter
        // left ticked would narrow the next list.
        tick(w, QStringLiteral("ck_FiltTipPers"))->setValue(status >= 0 ? 1 : 0);
        if (status >= 0) combo(w, QStringLiteral("DBcb_FiltTipPers"))->setID(Value(int32_t(status)));
        Drawn d;
        // The first function sends the key that starts the list; the second is handed the drawn
        // grid and copies from it what the checks need.
        d.printed = liststesting::PrintGrid(
            qobject_cast<lists::frmC_CfgLstPers*>(w)->grid(), false, [&] { hostKey21(); }, 0,
            [&](const TabulorGrid& g) {
                d.rows = rowsBelowHeader(g);
                d.rule = closingCells(g);
            });
        return d;
    }
};

TEST_F(StudiesTest, EachStudiesListPrintsItsRows) {
    struct Case {
        const char* what;
        int sub;
        int status;
        QStringList rows;
    };
    // The name as these lists print it, cut at 40 characters: 27 for the surname, one space and 12
    // of the first names.
    const QString ionescu = QStringLiteral("Ionescu-Dumitrescu-Popovici Maria-Magdal");
    // The two lists treat gaps differently. The highest-study list puts "-" for a missing detail
    // and "Necunoscut" for a missing level, even for a person without studies. The all-studies
    // list leaves that person's study cells blank; for a study that exists, the sub-group, school
    // and field stay blank when missing, and the last four columns get "-". Further studies of one
    // person leave the first five cells empty and take no number.
    const std::vector<Case> cases = {
        {"highest: two at level 30, the lower Ord (ASE); no studies and a null level alike; level 45 empty", 0, -1,
         {"||1|Albu Ana|20|Necunoscut|-|-|-|-|-|-|-", "||2|" + ionescu + "|2|Necunoscut|-|-|-|-|-|-|-",
          "||3|Lungeanu Petre|4|Necunoscut|-|-|-|-|-|-|-", "||4|Popescu Ion|1|Superioare|B|ASE|Finante|01/07/2002|10|FB|S2",
          "||5|Vasilescu Dan|3||-|Curs|-|-|-|-|-"}},
        {"highest, in pay only", 0, 0,
         {"||1|" + ionescu + "|2|Necunoscut|-|-|-|-|-|-|-",
          "||2|Popescu Ion|1|Superioare|B|ASE|Finante|01/07/2002|10|FB|S2"}},
        {"all: by Ord, at one Ord the higher level first; no studies: number, name and Marca only", 1, -1,
         {"||1|Albu Ana|20||||||||", "||2|" + ionescu + "|2|Necunoscut||||-|-|-|-", "||3|Lungeanu Petre|4||||||||",
          "||4|Popescu Ion|1|Liceale|A|Liceul 1|Real|30/06/1998|9.5|Bine|D1",
          "|||||Superioare|B|ASE|Finante|01/07/2002|10|FB|S2",
          "|||||Superioare|C|Politehnica|Automatica|01/07/2003|8.75|FB|S3",
          "||5|Vasilescu Dan|3|||Curs||-|-|-|-", "|||||Primare|Z|Scoala 5||15/06/1985|-|-|-"}},
        {"all, out of pay", 1, 1,
         {"||1|Albu Ana|20||||||||", "||2|Lungeanu Petre|4||||||||", "||3|Vasilescu Dan|3|||Curs||-|-|-|-",
          "|||||Primare|Z|Scoala 5||15/06/1985|-|-|-"}},
    };
    QWidget* w = open();
    ASSERT_TRUE(w);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Drawn d = draw(w, c.sub, c.status);
        EXPECT_EQ(d.printed.previews, 1);
        // Boxes are recorded in two places, and both have to be empty; the recorded texts are
        // printed when the check fails.
        EXPECT_TRUE(d.printed.boxes.isEmpty() && boxes.texts.isEmpty()) << d.printed.boxes.join('#').toStdString();
        EXPECT_EQ(d.rows, c.rows);
        // The list has 13 columns, so the closing line must run under all of them, even when the
        // last row is a further study with blank person cells.
        EXPECT_EQ(d.rule, 13);
        // The studies lists hand over no page rows, unlike the dependants list, which does so even
        // when it fits on one page.
        EXPECT_FALSE(d.printed.pageRows.has_value());
        EXPECT_FALSE(zhost->busy());
    }
}

TEST_F(StudiesTest, TheAllStudiesListMatchesItsGoldenDump) {
    QWidget* w = open();
    ASSERT_TRUE(w);
    const Drawn d = draw(w, 1);
    ASSERT_EQ(d.printed.previews, 1);
    // The folder comes from the CORVALT_LISTS_GOLDEN setting. The dump is compared whole, so a
    // change of layout or title that is meant needs a new golden file as well.
    QFile golden(corvalt::testing::testFolder("CORVALT_LISTS_GOLDEN", "/pers2_studii_efectuate.txt"));
    // Opened without text mode, so line ends are compared as they stand in the file.
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    EXPECT_EQ(d.printed.cells.toUtf8(), golden.readAll());
}

TEST_F(StudiesTest, AFailureWhileDrawingIsLoggedAndClearsTheBusyFlag) {
    // The studies table gone: the all-studies list fails after its persons came.
    QWidget* w = open();
    ASSERT_TRUE(w);
    // Renamed, not dropped, so the table and its rows can be put back at the end. The window is
    // asserted before this point, so a failed opening never leaves the table renamed.
    DBConn->Execute(QStringLiteral("ALTER TABLE pStudii RENAME TO pStudiiAlte"));
    const Drawn d = draw(w, 1);
    EXPECT_EQ(d.printed.previews, 0);
    EXPECT_TRUE(d.printed.boxes.isEmpty() && boxes.texts.isEmpty());
    bool logged = false;
    // The context is compared whole, so renaming the routine's log context breaks this test. Other
    // log entries may stand beside it.
    for (const auto& l : host.logs)
        logged = logged || (l.level == HostServices::LogError && l.context == "modLsAdi_Pers::LsPersStudiiEfect");
    EXPECT_TRUE(logged);
    EXPECT_FALSE(zhost->busy());
    // The failed list must let go of its record set, or the next list would find rows of this one.
    EXPECT_FALSE(modLsPers::rcsLsPers);
    // The checks above are EXPECTs, which let the test run on, so the table gets its name back
    // even when one of them fails.
    DBConn->Execute(QStringLiteral("ALTER TABLE pStudiiAlte RENAME TO pStudii"));
}

// The dependants of May 2024 (pPersIn) over the employees with a pay row:
//   1 Popescu (work place 1 "Atelier", type 0): Maria, spouse, in the fiscal file
//     and co-insured; Andrei, child, in the fiscal file only;
//   2 Ionescu-... (work place 2 "Birou", type 1): Ana, spouse, co-insured only;
//   3 Vasilescu (work place 1, type 0): Elena, parent, in the fiscal file only;
//   20 Albu (no pay row): a dependant that is never listed.
class DependantsTest : public structpers::PersTest {
protected:
    void SetUp() override {
        PersTest::SetUp();
        // Names the two contract types; the last filled cell of an employee's row shows them, "de
        // baza" for type 0 and "secundar" for type 1.
        GCf_TipAngaMat = modGenerals::CodeListToMat(QStringLiteral("0-de baza;1-secundar"));
        // The first row holds the titles and the second the names, five places each. Only the
        // first place is filled, which gives the footers "F1.1 |Director|" and "F2.1 |Ion Popa|".
        GCf_Semn = {{{Value(QStringLiteral("Director")), Value(QString()), Value(QString()), Value(QString()),
                      Value(QString())},
                     {Value(QStringLiteral("Ion Popa")), Value(QString()), Value(QString()), Value(QString()),
                      Value(QString())}}};
        // InFisFis=1 brings a dependant into sub-type 0 and InDecAsS=1 into sub-type 1; CtgAsig 1,
        // 2 and 3 print as "Sot/ie", "Parinte" and "Copil". Albu's dependant has both marks, so
        // just the missing pay row can keep him out.
        const char* const statements[] = {
            "DELETE FROM pPersIn WHERE Cod_Unit=1",
            "INSERT INTO pPersIn (Cod_Unit, Anul, Luna, Marca, Nume, Prenume, CNP_PersIn, InFisFis, InDecAsS, CtgAsig) "
            "VALUES (1, 2024, 5, 1, 'Popescu', 'Maria', '2800101400012', 1, 1, 1)",
            "INSERT INTO pPersIn (Cod_Unit, Anul, Luna, Marca, Nume, Prenume, CNP_PersIn, InFisFis, InDecAsS, CtgAsig) "
            "VALUES (1, 2024, 5, 1, 'Popescu', 'Andrei', '5100101400013', 1, 0, 3)",
            "INSERT INTO pPersIn (Cod_Unit, Anul, Luna, Marca, Nume, Prenume, CNP_PersIn, InFisFis, InDecAsS, CtgAsig) "
            "VALUES (1, 2024, 5, 2, 'Ionescu', 'Ana', '6100101400021', 0, 1, 1)",
            "INSERT INTO pPersIn (Cod_Unit, Anul, Luna, Marca, Nume, Prenume, CNP_PersIn, InFisFis, InDecAsS, CtgAsig) "
            "VALUES (1, 2024, 5, 3, 'Vasilescu', 'Elena', '2750101400031', 1, 0, 2)",
            "INSERT INTO pPersIn (Cod_Unit, Anul, Luna, Marca, Nume, Prenume, CNP_PersIn, InFisFis, InDecAsS, CtgAsig) "
            "VALUES (1, 2024, 5, 20, 'Albu', 'Ion', '1700101400201', 1, 1, 1)",
        };
        for (const char* s : statements) DBConn->Execute(QLatin1String(s));
    }
    // The rows come back through the pointer, because they must be copied while the grid is still
    // drawn.
    liststesting::Printed draw(QWidget* w, int sub, QStringList* rows, bool byPlace = false) {
        chooseType(w, 10);
        combo(w, QStringLiteral("DBcb_TipLista(1)"))->setID(Value(int32_t(sub)));
        // Order 3 groups by work place and the tick starts each on a new page. Neither is taken
        // back here, so a plain draw must not follow such a draw on the same window.
        if (byPlace) {
            order(w, 3)->setChecked(true);
            tick(w, QStringLiteral("x_SaltSemn(0)"))->setValue(1);
        }
        // A PDF is asked for only with page breaks, where the text of each page has to be looked
        // at.
        const bool pdf = byPlace;
        return liststesting::PrintGrid(
            qobject_cast<lists::frmC_CfgLstPers*>(w)->grid(), pdf, [&] { hostKey21(); }, 0,
            [&](const TabulorGrid& g) {
                *rows = rowsBelowHeader(g);
            });
    }
};

TEST_F(DependantsTest, EachKindOfDependantIsListedUnderItsEmployeeNumberedOn) {
    struct Case {
        const char* what;
        int sub;
        QStringList rows;
    };
    // The part of an employee's row that all sub-types share, from the Marca to the contract type.
    // The cases put the running number before it and, for sub-type 2, two empty mark cells after
    // it.
    const QString ionescu = QStringLiteral("2|Ionescu-Dumitrescu-Popovici||Maria-Magdalena Alexandra|||2850202400022|secundar");
    const QString popescu = QStringLiteral("1|Popescu||Ion|||1800101400011|de baza");
    const QString vasilescu = QStringLiteral("3|Vasilescu||Dan|||1750303400033|de baza");
    // Employees are counted in the first cell and dependants in the fifth, and the second count
    // runs on from one employee to the next: in sub-type 0 Popescu has 1 and 2, and Vasilescu's
    // first is 3. An employee with no dependant of the kind is left out and takes no number. Of
    // the two marks, the first is co-insured and the second the fiscal file, so Ana has "X|" and
    // Andrei "|X".
    const std::vector<Case> cases = {
        {"in the fiscal file", 0,
         {"1|||" + popescu, "||||1|Popescu||Maria||2800101400012|Sot/ie", "||||2|Popescu||Andrei||5100101400013|Copil",
          "2|||" + vasilescu, "||||3|Vasilescu||Elena||2750101400031|Parinte"}},
        {"co-insured", 1,
         {"1|||" + ionescu, "||||1|Ionescu||Ana||6100101400021|Sot/ie", "2|||" + popescu,
          "||||2|Popescu||Maria||2800101400012|Sot/ie"}},
        {"all, with both marks", 2,
         {"1|||" + ionescu + "||", "||||1|Ionescu||Ana||6100101400021|Sot/ie|X|", "2|||" + popescu + "||",
          "||||2|Popescu||Maria||2800101400012|Sot/ie|X|X", "||||3|Popescu||Andrei||5100101400013|Copil||X",
          "3|||" + vasilescu + "||", "||||4|Vasilescu||Elena||2750101400031|Parinte||X"}},
    };
    QWidget* w = open();
    ASSERT_TRUE(w);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList rows;
        const liststesting::Printed p = draw(w, c.sub, &rows);
        EXPECT_EQ(p.previews, 1);
        EXPECT_TRUE(p.boxes.isEmpty() && boxes.texts.isEmpty()) << p.boxes.join('#').toStdString();
        EXPECT_EQ(rows, c.rows);
        // One page: the signatures stand on it.
        ASSERT_TRUE(p.pageRows.has_value());
        // Without this an empty list of footers would pass the loop below unchecked.
        ASSERT_FALSE(p.footers.isEmpty());
        for (const QString& f : p.footers) EXPECT_EQ(f, QStringLiteral("F1.1 |Director|; F2.1 |Ion Popa|"));
        // The page rows are handed over in a global; it must be empty again after printing, or the
        // next list would break its pages at these rows.
        EXPECT_FALSE(LsPageRows.has_value());
        EXPECT_FALSE(zhost->busy());
    }
}

// The signatures belong under the end of the list, so with two pages the first has to stay bare.
TEST_F(DependantsTest, EachWorkPlaceOnANewPageWithTheSignaturesUnderTheLast) {
    QWidget* w = open();
    ASSERT_TRUE(w);
    QStringList rows;
    const liststesting::Printed p = draw(w, 2, &rows, true);
    ASSERT_EQ(p.previews, 1);
    // A work place row carries its code and name in the first cell and takes no number. Both
    // counts run on across the places: Ionescu is employee 3 although she is the first under
    // "Birou", and her dependant is number 4.
    EXPECT_EQ(rows, (QStringList{"1        Atelier||||||||||||", "1|||1|Popescu||Ion|||1800101400011|de baza||",
                                 "||||1|Popescu||Maria||2800101400012|Sot/ie|X|X",
                                 "||||2|Popescu||Andrei||5100101400013|Copil||X",
                                 "2|||3|Vasilescu||Dan|||1750303400033|de baza||",
                                 "||||3|Vasilescu||Elena||2750101400031|Parinte||X", "2        Birou||||||||||||",
                                 "3|||2|Ionescu-Dumitrescu-Popovici||Maria-Magdalena Alexandra|||2850202400022|secundar||",
                                 "||||4|Ionescu||Ana||6100101400021|Sot/ie|X|"}));
    QFile golden(corvalt::testing::testFolder("CORVALT_LISTS_GOLDEN", "/pers2_persin.txt"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    EXPECT_EQ(p.cells.toUtf8(), golden.readAll());
    // Rows 1 and 2 are the header, so the first page starts at row 3. "Atelier" takes six rows, 3
    // to 8, and "Birou" opens the second page at row 9.
    EXPECT_EQ(p.rowStarts, (std::vector<int>{3, 9}));
    ASSERT_TRUE(p.pageRows.has_value());
    EXPECT_EQ(*p.pageRows, (std::vector<int32_t>{3, 9}));
    // Each drawing of the two pages (preview, then print): the first bare, the second signed.
    ASSERT_FALSE(p.footers.isEmpty());
    // An odd count would mean that one drawing missed a page, and the alternation checked below
    // would then be out of step.
    ASSERT_EQ(p.footers.size() % 2, 0);
    for (qsizetype i = 0; i < p.footers.size(); ++i)
        EXPECT_EQ(p.footers[i], i % 2 ? QStringLiteral("F1.1 |Director|; F2.1 |Ion Popa|") : QString()) << i;
    // The page texts are checked only when the PDF gave any text; the footers above have already
    // covered the same rule.
    if (!p.pdfText.isEmpty()) {
        const QStringList pages = p.pdfText.split(QLatin1Char('\f'));
        // At least two, not exactly two, because a form feed after the last page adds an empty
        // piece to the split.
        ASSERT_GE(pages.size(), 2);
        EXPECT_FALSE(pages[0].contains(QStringLiteral("Ion Popa")));
        EXPECT_TRUE(pages[1].contains(QStringLiteral("Ion Popa")));
    }
}

// Both ways of having nothing to draw must end without a preview, but only the refused statement
// may show a box.
TEST_F(DependantsTest, NoDependantsOrAFailedStatementDrawNothing) {
    struct Case {
        const char* what;
        const char* before;
        const char* after;
        const char* status;  // null: not looked at
        const char* box;     // null: none
    };
    // The deleted rows are not put back, which does no harm to the second case: its statement
    // fails whatever the table holds. The renamed table is restored through the third string.
    const Case cases[] = {
        {"nobody with a dependant", "DELETE FROM pPersIn WHERE Cod_Unit=1", nullptr,
         "Nu exista inregistrari pentru conditiile date...", nullptr},
        {"the statement refused", "ALTER TABLE pPersIn RENAME TO pPersInAlte", "ALTER TABLE pPersInAlte RENAME TO pPersIn",
         nullptr, "Eroare la obtinerea recordsetului"},
    };
    QWidget* w = open();
    ASSERT_TRUE(w);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Makes the list window active again and lets waiting events run before the key is sent,
        // as the cases share one window.
        QApplication::setActiveWindow(w);
        w->activateWindow();
        QApplication::processEvents();
        DBConn->Execute(QLatin1String(c.before));
        // Empties the boxes of the case before, so a message is counted for the case that raised
        // it.
        boxes.texts.clear();
        QStringList rows;
        const liststesting::Printed p = draw(w, 2, &rows);
        // Put back before the checks, so that no failing check can leave the table under its other
        // name.
        if (c.after) DBConn->Execute(QLatin1String(c.after));
        EXPECT_EQ(p.previews, 0);
        // The box may have been recorded in either place, so the two lists are searched as one.
        const QStringList shown = p.boxes + boxes.texts;
        if (c.box)
            EXPECT_TRUE(shown.join('#').contains(QLatin1String(c.box))) << shown.join('#').toStdString();
        else
            EXPECT_TRUE(shown.isEmpty());
        if (c.status) {
            EXPECT_EQ(workspace()->statusText(), QLatin1String(c.status));
        }
        EXPECT_FALSE(zhost->busy());
        // Holds for both cases: an empty record set is released just like one that never came.
        EXPECT_FALSE(modLsPers::rcsLsPers);
    }
    // Looked at once after the loop; the entry can come only from the refused statement, because
    // an empty result is no error.
    EXPECT_TRUE(host.logged(HostServices::LogError, QStringLiteral("Eroare la obtinerea recordsetului::GetRcsPersPersIn")));
}

// The bank data, contract periods and seniority of the personnel fixture's persons:
//   1 Popescu: bank 5 (Finans Bank), account RO01, indefinite, 4 years 2 months;
//   2 Ionescu-...: no bank, account RO02, fixed period, no seniority;
//   3 Vasilescu: bank 88 (unknown), account RO03, indefinite, 0 years 3 months;
//   4 Lungeanu: bank 255, no account, fixed period, no pay row;
//   20 Albu: neither bank nor account, indefinite, no pay row.
class SubTypeListsTest : public structpers::PersTest {
protected:
    void SetUp() override {
        PersTest::SetUp();
        // The five persons cover the combinations of bank and account: both, account only, both
        // with an unknown bank, bank only, and neither. A CodBanca of 0 counts as no bank, while
        // 255 is a bank of its own. A_vec and L_vec are the years and months the seniority columns
        // print.
        const char* const statements[] = {
            "UPDATE pPerson SET CodBanca=5, ContPers='RO01', TipPerAnga=0 WHERE Cod_Unit=1 AND Marca=1",
            "UPDATE pPerson SET CodBanca=0, ContPers='RO02', TipPerAnga=1 WHERE Cod_Unit=1 AND Marca=2",
            "UPDATE pPerson SET CodBanca=88, ContPers='RO03', TipPerAnga=0 WHERE Cod_Unit=1 AND Marca=3",
            "UPDATE pPerson SET CodBanca=255, ContPers='', TipPerAnga=1 WHERE Cod_Unit=1 AND Marca=4",
            "UPDATE pPerson SET CodBanca=0, ContPers='', TipPerAnga=0 WHERE Cod_Unit=1 AND Marca=20",
            "UPDATE pCorvalt SET A_vec=4, L_vec=2 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=1",
            "UPDATE pCorvalt SET A_vec=0, L_vec=0 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=2",
            "UPDATE pCorvalt SET A_vec=0, L_vec=3 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=3",
        };
        for (const char* s : statements) DBConn->Execute(QLatin1String(s));
    }
};

TEST_F(SubTypeListsTest, EachSubTypePrintsItsPersonsAndColumns) {
    struct Case {
        const char* what;
        int type, sub;
        // The update is not undone, so the cases after it run with no seniority at all. A case
        // that needs the seeded values has to stand before it.
        bool noSeniority;  // every pay row's seniority set to 0 first
        int columns;
        QStringList rows;
        const char* title;
    };
    const QString ionescu = QStringLiteral("Ionescu-Dumitrescu-Popovici Maria-Magdal");
    // In the list by unit the name is joined with an empty former name, which leaves the trailing
    // space in "Albu Ana "; the long name is already cut at 40 characters and has none. Seniority
    // above zero is met by either part, so Vasilescu's 0 years and 3 months count. Albu, with
    // neither bank nor account, appears in none of the three bank lists.
    const std::vector<Case> cases = {
        {"in the unit: the name with the former one, untrimmed", 4, 0, false, 8,
         {"||1|Albu Ana ||20|29/02/2024|", "||2|" + ionescu + "||2|15/09/2015|", "||3|Lungeanu Petre ||4|01/06/2019|31/03/2024",
          "||4|Popescu Ion ||1|01/03/2020|", "||5|Vasilescu Dan ||3|10/01/2022|"},
         "Lista personal - data angajarii in unitate"},
        {"in the unit with seniority: 0 without a pay row", 4, 1, false, 10,
         {"||1|Albu Ana ||20|29/02/2024||0|0", "||2|" + ionescu + "||2|15/09/2015||0|0",
          "||3|Lungeanu Petre ||4|01/06/2019|31/03/2024|0|0", "||4|Popescu Ion ||1|01/03/2020||4|2",
          "||5|Vasilescu Dan ||3|10/01/2022||0|3"},
         nullptr},
        {"seniority above zero: months alone count, the others take no number", 4, 2, false, 10,
         {"||1|Popescu Ion ||1|01/03/2020||4|2", "||2|Vasilescu Dan ||3|10/01/2022||0|3"}, nullptr},
        {"seniority above zero with nobody: the header and its closing line only", 4, 2, true, 10, {}, nullptr},
        {"bank and account: a code the bank table lacks", 8, 0, false, 6,
         {"1|1800101400011|Popescu Ion|1|Finans Bank|RO01", "2|1750303400033|Vasilescu Dan|3|COD BANCA NEGASIT|RO03"},
         "Lista personal - Banci-Conturi"},
        {"an account without a bank: \"-\" as bank", 8, 1, false, 6, {"1|2850202400022|" + ionescu + "|2|-|RO02"}, nullptr},
        {"a bank without an account: \"-\" as account", 8, 2, false, 6, {"1|1690404400044|Lungeanu Petre|4|ALTE BANCI|-"},
         nullptr},
        {"indefinite period", 9, 0, false, 5, {"||1|Albu Ana|20", "||2|Popescu Ion|1", "||3|Vasilescu Dan|3"},
         "Lista personal - angajati pe perioada nedeterminata"},
        {"fixed period", 9, 1, false, 5, {"||1|" + ionescu + "|2", "||2|Lungeanu Petre|4"},
         "Lista personal - angajati pe perioada determinata"},
    };
    QWidget* w = open();
    ASSERT_TRUE(w);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Has to run before the draw below, which reads the pay rows afresh for each case.
        if (c.noSeniority) DBConn->Execute(QStringLiteral("UPDATE pCorvalt SET A_vec=0, L_vec=0 WHERE Cod_Unit=1"));
        chooseType(w, c.type);
        combo(w, QStringLiteral("DBcb_TipLista(1)"))->setID(Value(int32_t(c.sub)));
        QStringList rows;
        // Filled inside the function that sees the drawn grid, like the rows, and checked after
        // printing is over.
        int columns = 0, rule = 0, ruleRow = 0;
        const liststesting::Printed p = liststesting::PrintGrid(
            qobject_cast<lists::frmC_CfgLstPers*>(w)->grid(), false, [&] { hostKey21(); }, 0,
            [&](const TabulorGrid& g) {
                rows = rowsBelowHeader(g);
                columns = g.GetColCount();
                ruleRow = g.GetRowCount();
                rule = closingCells(g);
            });
        EXPECT_EQ(p.previews, 1);
        EXPECT_TRUE(p.boxes.isEmpty() && boxes.texts.isEmpty()) << p.boxes.join('#').toStdString();
        EXPECT_EQ(columns, c.columns);
        EXPECT_EQ(rows, c.rows);
        // The closing line must reach as far as the sub-type's own column count, for example 8
        // without seniority and 10 with it.
        EXPECT_EQ(rule, c.columns);
        // With nobody listed the last row is the second header row, so the line counted above is
        // the one that closes the header.
        if (c.rows.isEmpty()) {
            EXPECT_EQ(ruleRow, 2);
        }
        // The bar after the title makes the check match the whole text, so a longer title with the
        // same beginning would fail. Cases without a title leave it unchecked.
        if (c.title) {
            EXPECT_TRUE(p.cells.contains(QStringLiteral("H3.2 |") + QLatin1String(c.title) + '|'));
        }
        EXPECT_FALSE(zhost->busy());
    }
}

// Trades and specialisations: beside the code tables' 0 "-nedefinit", trade 5
// "Strungar" and specialisations 7 "CNC" and 8 "Sudura" of May 2024, 8 "Sudura
// veche" of April; a trade 6 of April only.
//   1 Popescu: trade 5, specialisations 7 and 8, competences 1 and 3;
//   2 Ionescu-...: trade 5, specialisation 8, no second (0);
//   20 Albu: trade and specialisation 0, listed with their "-nedefinit";
//   3 Vasilescu: trade 6 (not in May), 4 Lungeanu: specialisation 99 (none): not
//   listed.
class TradesTest : public structpers::PersTest {
protected:
    void SetUp() override {
        PersTest::SetUp();
        // The rows of April test that names are taken from the month in context. "Sudura veche"
        // must not replace or double "Sudura", and Vasilescu drops out because trade 6 has no row
        // in May. Lungeanu has a valid trade, so only the unknown specialisation 99 keeps him out.
        const char* const statements[] = {
            "INSERT INTO pSpecializari (Cod_Unit, Anul, Luna, Cod_Spec, Den_Spec) VALUES (1, 2024, 5, 7, 'CNC')",
            "INSERT INTO pSpecializari (Cod_Unit, Anul, Luna, Cod_Spec, Den_Spec) VALUES (1, 2024, 5, 8, 'Sudura')",
            "INSERT INTO pSpecializari (Cod_Unit, Anul, Luna, Cod_Spec, Den_Spec) VALUES (1, 2024, 4, 8, 'Sudura veche')",
            "INSERT INTO pMeserii (Cod_Unit, Anul, Luna, Cod_Mese, Den_Mese) VALUES (1, 2024, 5, 5, 'Strungar')",
            "INSERT INTO pMeserii (Cod_Unit, Anul, Luna, Cod_Mese, Den_Mese) VALUES (1, 2024, 4, 6, 'Lacatus')",
            "UPDATE pPerson SET Cod_Mese=5, Cod_Spec=7, Cod_Spec2=8, Competente1='Excel', Competente3='Engleza' "
            "WHERE Cod_Unit=1 AND Marca=1",
            "UPDATE pPerson SET Cod_Mese=5, Cod_Spec=8, Cod_Spec2=0 WHERE Cod_Unit=1 AND Marca=2",
            "UPDATE pPerson SET Cod_Mese=6, Cod_Spec=7, Cod_Spec2=0 WHERE Cod_Unit=1 AND Marca=3",
            "UPDATE pPerson SET Cod_Mese=5, Cod_Spec=99, Cod_Spec2=0 WHERE Cod_Unit=1 AND Marca=4",
            "UPDATE pPerson SET Cod_Mese=0, Cod_Spec=0, Cod_Spec2=0 WHERE Cod_Unit=1 AND Marca=20",
        };
        for (const char* s : statements) DBConn->Execute(QLatin1String(s));
    }
};

TEST_F(TradesTest, TradesWithOrWithoutCompetences) {
    struct Case {
        const char* what;
        int sub;
        int columns;
        bool landscape;  // with "Portret" chosen
        QStringList rows;
    };
    // A second specialisation of 0 prints as an empty last cell, although a 0 in the first one
    // prints "-nedefinit".
    const QString albu = QStringLiteral("1|Albu Ana|20|-nedefinit|-nedefinit|");
    const QString ionescu = QStringLiteral("2|Ionescu-Dumitrescu-Popovici Maria-Magdal|2|Strungar|Sudura|");
    // The second case appends four competence cells to the same rows. Popescu has the first and
    // the third, so the second and fourth stay empty in their places and nothing moves up.
    const std::vector<Case> cases = {
        {"without competences: the window's page", 0, 6, false, {albu, ionescu, "3|Popescu Ion|1|Strungar|CNC|Sudura"}},
        {"with competences: landscape, the closing line over 10 columns", 1, 10, true,
         {albu + "||||", ionescu + "||||", "3|Popescu Ion|1|Strungar|CNC|Sudura|Excel||Engleza|"}},
    };
    QWidget* w = open();
    ASSERT_TRUE(w);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        chooseType(w, 5);
        combo(w, QStringLiteral("DBcb_TipLista(1)"))->setID(Value(int32_t(c.sub)));
        // Portrait is chosen before each draw, so the landscape page of the second case can come
        // only from the list itself, overriding the window.
        control<QRadioButton>(w, QStringLiteral("opt_Pag(0)"))->setChecked(true);
        QStringList rows;
        int columns = 0, rule = 0;
        bool landscape = false;
        const liststesting::Printed p = liststesting::PrintGrid(
            qobject_cast<lists::frmC_CfgLstPers*>(w)->grid(), false, [&] { hostKey21(); }, 0,
            [&](const TabulorGrid& g) {
                rows = rowsBelowHeader(g);
                columns = g.GetColCount();
                // Read while the list is drawn, because the page setup belongs to the grid and may
                // change once the preview is over.
                landscape = g.pageSetup().landscape;
                rule = closingCells(g);
            });
        EXPECT_EQ(p.previews, 1);
        EXPECT_TRUE(p.boxes.isEmpty() && boxes.texts.isEmpty()) << p.boxes.join('#').toStdString();
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(columns, c.columns);
        EXPECT_EQ(rule, c.columns);
        EXPECT_EQ(landscape, c.landscape);
    }
}

TEST(StudyLevels, NamesEveryLevelAndNothingForOthers) {
    // Beside the ten named levels, three values test the gaps: 45 lies above the table, 7 between
    // two steps and -5 below 0. The last shows that -1 is a single special code and not a rule for
    // negatives.
    const std::pair<int, const char*> levels[] = {
        {-1, "Necunoscut"}, {0, "Fara"},         {5, "Primare"},     {10, "Gimnaziale"},      {15, "Meserii"},
        {20, "Liceale"},    {25, "Postliceale"}, {30, "Superioare"}, {35, "Postuniversitare"}, {40, "Perfectionare"},
        {45, ""},           {7, ""},             {-5, ""},
    };
    // The code is added to the message because the loop checks all pairs in one test, and a bare
    // mismatch of names would not tell which level failed.
    for (const auto& [code, name] : levels) EXPECT_EQ(modLsPers::GetNivStudii_Den(code), QLatin1String(name)) << code;
}

}  // namespace
}  // namespace corvalt::lists::pers2
