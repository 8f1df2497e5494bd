// The all-employees slip grid on a fixture cell list: the employee list and the
// cells come from test routines in place of the database's, over a table of cells.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include "data/DBRecordset.h"
#include "data/RoutineRegistry.h"
#include "platform/print/PreviewDialog.h"
#include "platform/print/Sheet.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Error.h"
#include "slips/modPersFlut.h"
#include "slips/tests/slips_support.h"

namespace corvalt::slips {

namespace {

using corvalt::print::TabulorGrid;

// The window owns the layout, the label and the grid as Qt children, so the raw pointers are never
// deleted here and stay valid as long as the fixture does.
class PersFlut : public slipstest::SlipsTest {
protected:
    void SetUp() override {
        SlipsTest::SetUp();
        // One row here is one grid cell: its employee, its line, its first and last column, then
        // text, alignment and border. The routine below selects these columns with an asterisk, so
        // their order is the order the printing code receives.
        exec(QStringLiteral("CREATE TABLE tCells (Marca INTEGER, nLineNo INTEGER, nFirstCell INTEGER, nLastCell INTEGER, "
                            "cValue VARCHAR(50), cAlignment INTEGER, nBorder INTEGER)"));
        exec(QStringLiteral("CREATE TABLE tEmployees (nMarca INTEGER)"));
        auto& r = stravon::RoutineRegistry::instance();
        r.AddProcedure(QStringLiteral("SP_CORVF_GetAllFluts"), [](stravon::DBConnection& c, stravon::RoutineArgs&) {
            return c.Execute(QStringLiteral("SELECT nMarca FROM tEmployees ORDER BY nMarca"));
        });
        // The second argument carries the employee number. Sorting by line and then by first
        // column hands the cells over top to bottom and left to right, whatever order a test
        // inserted them in.
        r.AddProcedure(QStringLiteral("FN_CORVF_GetPersFlut"), [](stravon::DBConnection& c, stravon::RoutineArgs& a) {
            return c.Execute(QStringLiteral("SELECT * FROM tCells WHERE Marca=%1 ORDER BY nLineNo, nFirstCell")
                                 .arg(a[1].toInt32()));
        });
        auto* l = new QVBoxLayout(&window);
        img = new QLabel(&window);
        img->setObjectName(QStringLiteral("img"));
        l->addWidget(img);
        grid = new TabulorGrid(&window);
        l->addWidget(grid);
        // Each preview is counted and then closed by a zero timer, which fires once the event loop
        // runs, so no test waits for a user. The dialog is also the timer's context, so the call
        // is dropped if the dialog is destroyed first.
        QObject::connect(grid, &TabulorGrid::previewOpened, grid, [this](corvalt::print::PreviewDialog* p) {
            ++previews;
            QTimer::singleShot(0, p, [p] { p->reject(); });
        });
    }
    // The module's own routines go back over the fixture's before the base class tears down, so a
    // later test in the same process does not query tables that only this fixture creates.
    void TearDown() override {
        modPersFlut::RegisterRoutines();
        SlipsTest::TearDown();
    }
    static void employees(std::initializer_list<int> numbers) {
        for (int m : numbers) exec(QStringLiteral("INSERT INTO tEmployees VALUES (%1)").arg(m));
    }
    // The text goes into the statement as it is, between single quotes, so it must hold no quote
    // of its own and no percent marker that a later arg call would fill.
    static void cellOf(int marca, int line, int first, int last, const char* text, int alignment, int border) {
        exec(QStringLiteral("INSERT INTO tCells VALUES (%1, %2, %3, %4, '%5', %6, %7)")
                 .arg(marca)
                 .arg(line)
                 .arg(first)
                 .arg(last)
                 .arg(QLatin1String(text))
                 .arg(alignment)
                 .arg(border));
    }
    // Rows and columns count from 1, and the sheet is read live from the grid, so a count needed
    // from before a second call must be copied first.
    const corvalt::print::Sheet& sheet() const { return grid->sheet(); }
    QString text(int r, int c) const { return sheet().cell(r, c).text; }

    QWidget window;
    QLabel* img = nullptr;
    TabulorGrid* grid = nullptr;
    int previews = 0;
};

TEST_F(PersFlut, CellsMergeAlignAndFrameAsTheyAsk) {
    employees({1});
    cellOf(1, 1, 1, 5, "Fluturas", 1, 0);    // merged, centred, no border
    cellOf(1, 2, 1, 1, "Salar", 0, 0);       // one column: no merge
    cellOf(1, 2, 5, 5, "5000", 2, 3);        // right, border
    cellOf(1, 3, 8, 10, "Net", 2, -1);       // merged, a negative border draws none
    modPersFlut::TiparesteFluturasi(grid);
    EXPECT_EQ(previews, 1);
    ASSERT_EQ(sheet().rowCount(), 4);  // three lines and the empty row before them
    EXPECT_EQ(text(2, 1), QStringLiteral("Fluturas"));
    EXPECT_EQ(text(3, 1), QStringLiteral("Salar"));
    EXPECT_EQ(text(3, 5), QStringLiteral("5000"));
    EXPECT_EQ(text(4, 8), QStringLiteral("Net"));
    std::vector<std::array<int, 4>> spans;
    for (const auto& s : sheet().spans()) spans.push_back({s.r1, s.c1, s.r2, s.c2});
    // The comparison is exact, so it also proves that the two single-column cells of row 3 added
    // no span.
    EXPECT_EQ(spans, (std::vector<std::array<int, 4>>{{2, 1, 2, 5}, {4, 8, 4, 10}}));
    using corvalt::print::HAlign;
    EXPECT_EQ(sheet().style(2, 1).h, HAlign::Centre);
    EXPECT_EQ(sheet().style(3, 1).h, HAlign::Left);
    EXPECT_EQ(sheet().style(3, 5).h, HAlign::Right);
    // A side counts as drawn from width 0 upwards; only a negative width means no line, and one
    // drawn side is enough.
    auto framed = [&](int r, int c) {
        for (const auto& b : sheet().style(r, c).border)
            if (b.width >= 0) return true;
        return false;
    };
    EXPECT_TRUE(framed(3, 5));
    EXPECT_FALSE(framed(3, 1));
    EXPECT_FALSE(framed(2, 1));
    EXPECT_FALSE(framed(4, 8));
}

TEST_F(PersFlut, AnEmployeeWithoutCellsLeavesTwoEmptyRowsBetweenHisNeighbours) {
    employees({1, 2, 3});
    cellOf(1, 1, 1, 1, "Unu", 0, 0);
    cellOf(1, 2, 1, 1, "Unu bis", 0, 0);
    cellOf(3, 1, 1, 1, "Trei", 0, 0);
    modPersFlut::TiparesteFluturasi(grid);
    QStringList column;
    for (int r = 1; r <= sheet().rowCount(); ++r) column << text(r, 1);
    // Row 1 is the first employee's empty row and rows 2 and 3 are his lines. Row 4 belongs to
    // employee 2, who has nothing to follow it, and row 5 to employee 3, whose line is row 6.
    EXPECT_EQ(column, (QStringList{QString(), QStringLiteral("Unu"), QStringLiteral("Unu bis"), QString(), QString(),
                                   QStringLiteral("Trei")}));
}

// The engine's setting 17 with 3, given before the columns, empties the grid, so a
// grid that had columns gets the thirteen from column 1 (the blocks read the count).
TEST_F(PersFlut, TheThirteenColumnsComeAtTheCharacterWidth) {
    grid->SetColCount(2);
    employees({1});
    cellOf(1, 1, 3, 3, "A treia", 0, 0);
    modPersFlut::TiparesteFluturasi(grid);
    ASSERT_EQ(sheet().colCount(), 13);
    // The character width w: column 1 of the first block is 30 w, its second 3 w,
    // the gaps 2 w and the third block's first 16 w (w = 6: 180 and 12).
    const int w = sheet().colWidth(2) / 3;
    // The division is an integer one, so a second column narrower than 3 would give 0 and every
    // width below would be compared with 0.
    ASSERT_GT(w, 0);
    const int expected[] = {30, 3, 9, 3, 10, 2, 2, 16, 4, 7, 5, 7, 10};
    for (int k = 0; k < 13; ++k) EXPECT_EQ(sheet().colWidth(1 + k), expected[k] * w) << k;
    // The cells keep the database's column numbers.
    EXPECT_EQ(text(2, 3), QStringLiteral("A treia"));
    EXPECT_EQ(img->font().family(), QStringLiteral("Lucida Console"));
}

// The column count staying at 0 shows that an empty list ends the work before the grid is laid
// out, not merely before the preview.
TEST_F(PersFlut, AnEmptyEmployeeListWritesNothingAndOpensNoPreview) {
    modPersFlut::TiparesteFluturasi(grid);
    EXPECT_EQ(sheet().rowCount(), 0);
    EXPECT_EQ(sheet().colCount(), 0);
    EXPECT_EQ(previews, 0);
}

TEST_F(PersFlut, AnErrorIsLoggedAtEachLevelAndRaisedToTheCaller) {
    employees({1});
    // Adding the name again replaces the fixture's routine. The return type is spelled out because
    // a lambda that only throws would otherwise be deduced as returning void.
    stravon::RoutineRegistry::instance().AddProcedure(
        QStringLiteral("FN_CORVF_GetPersFlut"), [](stravon::DBConnection&, stravon::RoutineArgs&) -> std::shared_ptr<stravon::DBRecordset> {
            throw corvalt::Error(5, QStringLiteral("celule"), QStringLiteral("Celule lipsa"));
        });
    try {
        modPersFlut::TiparesteFluturasi(grid);
        FAIL() << "no error";
    } catch (const corvalt::Error& e) {
        EXPECT_EQ(e.number(), 5);
        // Number and description pass through unchanged, while the source is rewritten on the way
        // up and ends as the outermost method.
        EXPECT_EQ(e.source(), QStringLiteral("Fluturas::TiparireFluturasi()"));
        EXPECT_EQ(e.description(), QStringLiteral("Celule lipsa"));
    }
    std::vector<std::pair<QString, QString>> errors;
    for (const auto& l : host.logs)
        if (l.level == 3) errors.emplace_back(l.message, l.context);
    // The inner level logs first, still with the thrower's source "celule", then raises the error
    // under its own name, which is why the second entry shows the inner method as its source.
    EXPECT_EQ(errors, (std::vector<std::pair<QString, QString>>{
                          {QStringLiteral("Error:5 - Celule lipsa [source: celule]"),
                           QStringLiteral("o-----> Fluturasi::GenPersFlut() [level: 1]")},
                          {QStringLiteral("Error:5 - Celule lipsa [source: Fluturasi::GenPersFlut()]"),
                           QStringLiteral("o-----> Fluturas::TiparireFluturasi() [level: 1]")}}));
    EXPECT_EQ(previews, 0);
}

// The database's own cells: the lines of the employee's monthly slip, one grid row a line.
TEST_F(PersFlut, TheDatabaseCellsAreTheMonthlySlipsLines) {
    // This replaces the fixture's routines, so the employees and cells now come from the database
    // and tCells and tEmployees play no part.
    modPersFlut::RegisterRoutines();
    modPersFlut::TiparesteFluturasi(grid);
    EXPECT_EQ(previews, 1);
    QStringList all;
    for (int r = 1; r <= sheet().rowCount(); ++r)
        for (int c = 1; c <= sheet().colCount(); ++c) all << text(r, c);
    for (const char* expected : {"Popescu Ion", "Ionescu Maria", "Vasilescu Dan"})
        EXPECT_TRUE(all.join(QLatin1Char('|')).contains(QLatin1String(expected))) << expected;
    // Beside an existing slip the same lines land from column 8, rows added only past the end.
    const int rows = sheet().rowCount();
    const int last = modPersFlut::GenPersXFlut(grid, 1, 0, 1, 1, 1);
    EXPECT_GT(last, 0);
    // Line n again sits on row n + 1. With 10 rows present, a last line of 4 leaves 10 rows, while
    // a last line of 12 makes 13.
    EXPECT_EQ(sheet().rowCount(), std::max(rows, last + 1));
}

// Every employee's slip below an empty row, each of its lines in one grid row, its
// texts placed by the line's type: what the procedure fills for the month, employee
// after employee.
TEST_F(PersFlut, EachLineOfTheMonthIsPlacedByItsTypeBelowTheEmployeesEmptyRow) {
    modPersFlut::RegisterRoutines();
    modPersFlut::TiparesteFluturasi(grid);
    auto month = DBConn->Execute(QStringLiteral("SELECT AnDeLucru, LunaDeLucru FROM CFGCorvalt WHERE CodNod=1 AND Curent=1"));
    ASSERT_TRUE(month && !month->Eof());
    stravon::RoutineArgs args{corvalt::Value(int32_t(1)), month->Fields()->Item(0)->Value(),
                              month->Fields()->Item(1)->Value(), corvalt::Value(int32_t(78)), corvalt::Value(int32_t(0))};
    // The procedure's fourth argument, 78, is also the ending of the table read next, so the two
    // must change together.
    stravon::CallProcedure(DBConn, QStringLiteral("sp_GetFlutLines"), args);
    auto lines = DBConn->Execute(
        QStringLiteral("SELECT Marca, TipLinie, C1, C2, C3, C4, C5 FROM TGetFlutLines78 ORDER BY Marca, nrOrdine"));
    // The columns of each text by line type.
    const std::map<int, std::vector<std::pair<int, int>>> places{
        {11, {{1, 5}}},
        {12, {{1, 5}}},
        {21, {{1, 4}, {5, 5}}},
        {31, {{1, 1}, {2, 4}, {5, 5}}},
        {41, {{1, 1}, {2, 3}, {4, 4}, {5, 5}}},
        {51, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}},
    };
    // Only a span on this single row with exactly these end columns counts; a wider or taller
    // merge over the same cell does not.
    auto spanned = [&](int r, int c1, int c2) {
        for (const auto& sp : sheet().spans())
            if (sp.r1 == r && sp.r2 == r && sp.c1 == c1 && sp.c2 == c2) return true;
        return false;
    };
    // The loop rebuilds the expected row number from the sorted lines alone. An employee with 3
    // lines takes rows 1 to 4, so the next one's empty row is 5.
    int row = 0;
    int employee = -1;
    int employees = 0;
    for (; !lines->Eof(); lines->MoveNext()) {
        const int marca = lines->Fields()->Item(0)->Value().toInt32();
        if (marca != employee) {
            employee = marca;
            ++employees;
            ++row;
            for (int c = 1; c <= 5; ++c) EXPECT_EQ(text(row, c), QString()) << "empty row " << row;
        }
        ++row;
        const int type = lines->Fields()->Item(1)->Value().toInt32();
        ASSERT_TRUE(places.count(type)) << type;
        const auto& cells = places.at(type);
        for (size_t k = 0; k < cells.size(); ++k) {
            const auto [first, last] = cells[k];
            // Fields 0 and 1 are the employee and the line type, so text k is field k + 2. For
            // type 31, k = 1 reads C2 and expects it at column 2, merged through column 4.
            EXPECT_EQ(text(row, first), lines->Fields()->Item(int(k) + 2)->Value().toText()) << row << "," << first;
            if (last > first) {
                EXPECT_TRUE(spanned(row, first, last)) << row << "," << first;
            }
        }
    }
    EXPECT_EQ(employees, 3);
    // Equality rules out trailing rows, and also an employee who has an empty row in the grid but
    // no lines in the table.
    EXPECT_EQ(sheet().rowCount(), row);
}

}  // namespace

}  // namespace corvalt::slips
