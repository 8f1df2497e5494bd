// The seniority certificate on the personnel fixture (struct_pers_support.h) with a
// history over archived months:
//   Popescu (1), hired 01.03.2020: January 2024 function 10 (INGINER), work place 1
//     (Atelier), base 3000, 12 unexcused hours of 8 a day and 1 day absent; February
//     the same, 2 days of unpaid leave; March base 3500; April function 30 (CONTABIL
//     ARHIVA); May (the working month) function 10, work place 2 (Birou), base 4000.
//   Ionescu (2), hired 15.09.2015: May 2024 only, function 0, work place 2, base 2500.
//   Vasilescu (3), hired 10.01.2022: April and May 2024 alike.
//   Albu (20): no month row.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QStandardPaths>

#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include "controls/text/TextDate.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "data/RoutineRegistry.h"
#include "lists/certificates/LsAdevVechime.h"
#include "lists/certificates/frmC_Adev.h"
#include "lists/certificates/mod_LsAdev.h"
#include "lists/testing/ListKit.h"
#include "lists/certificates/tests/adev_tmpl_support.h"
#include "platform/host/ZorvexWorkSpace.h"
#include "platform/print/PreviewDialog.h"
#include "platform/print/TabulorGrid.h"
#include "schema/Schema.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::lists::adevvechime {
namespace {

using corvalt::Value;

// Leaves employees 1, 2, 3 and 20 with archive rows of 2024 alone, which is why later updates can
// filter by Luna without Anul. The April rows of 1 and 3 and the May rows in pCorvalt are not
// inserted here, so the base fixture must already hold them.
void PopulateHistory() {
    // Order matters: the update of employees 1 and 3 sets every archived month to the same base
    // values, and the narrower ones after it put in the differences. Run later, it would reset the
    // 12 hours, the unpaid days, the 3500 and function 30. Work place 1 gets its name for January
    // but not for February or March, so a March entry shows the code "1".
    const char* const statements[] = {
        "DELETE FROM pArhCorvalt WHERE Cod_Unit = 1 AND Marca IN (1, 2, 3, 20) AND NOT (Anul = 2024 AND Luna = 4)",
        "DELETE FROM pArhCorvalt WHERE Cod_Unit = 1 AND Anul = 2024 AND Luna = 4 AND Marca = 2",
        "INSERT INTO pArhCorvalt (Cod_Unit, Anul, Luna, Marca) VALUES (1, 2024, 1, 1)",
        "INSERT INTO pArhCorvalt (Cod_Unit, Anul, Luna, Marca) VALUES (1, 2024, 2, 1)",
        "INSERT INTO pArhCorvalt (Cod_Unit, Anul, Luna, Marca) VALUES (1, 2024, 3, 1)",
        "UPDATE pArhCorvalt SET Cod_Func = 10, Cod_LocM = 1, SalBaza = 3000, Ore_Zi = 8, OreNemot = 0, ZLipsa = 0, "
        "ZCFS_FV = 0 WHERE Cod_Unit = 1 AND Marca IN (1, 3)",
        "UPDATE pArhCorvalt SET OreNemot = 12, ZLipsa = 1 WHERE Cod_Unit = 1 AND Marca = 1 AND Luna = 1",
        "UPDATE pArhCorvalt SET ZCFS_FV = 2 WHERE Cod_Unit = 1 AND Marca = 1 AND Luna = 2",
        "UPDATE pArhCorvalt SET SalBaza = 3500 WHERE Cod_Unit = 1 AND Marca = 1 AND Luna IN (3, 4)",
        "UPDATE pArhCorvalt SET Cod_Func = 30 WHERE Cod_Unit = 1 AND Marca = 1 AND Luna = 4",
        "UPDATE pCorvalt SET Cod_Func = 10, Cod_LocM = 2, SalBaza = 4000, Ore_Zi = 8, OreNemot = 0, ZLipsa = 0, "
        "ZCFS_FV = 0 WHERE Cod_Unit = 1 AND Anul = 2024 AND Luna = 5 AND Marca = 1",
        "UPDATE pCorvalt SET Cod_Func = 0, Cod_LocM = 2, SalBaza = 2500, Ore_Zi = 8, OreNemot = 0, ZLipsa = 0, "
        "ZCFS_FV = 0 WHERE Cod_Unit = 1 AND Anul = 2024 AND Luna = 5 AND Marca = 2",
        "UPDATE pCorvalt SET Cod_Func = 10, Cod_LocM = 1, SalBaza = 3000, Ore_Zi = 8, OreNemot = 0, ZLipsa = 0, "
        "ZCFS_FV = 0 WHERE Cod_Unit = 1 AND Anul = 2024 AND Luna = 5 AND Marca = 3",
        "INSERT INTO pArhFunctii (Cod_Unit, Anul, Luna, Cod_Func, Den_Func) VALUES (1, 2024, 1, 10, 'INGINER')",
        "INSERT INTO pArhFunctii (Cod_Unit, Anul, Luna, Cod_Func, Den_Func) VALUES (1, 2024, 2, 10, 'INGINER')",
        "INSERT INTO pArhFunctii (Cod_Unit, Anul, Luna, Cod_Func, Den_Func) VALUES (1, 2024, 3, 10, 'INGINER')",
        "INSERT INTO pArhLocMunca (Cod_Unit, Anul, Luna, Cod_LocM, Den_LocM) VALUES (1, 2024, 1, 1, 'Atelier')",
    };
    for (const char* s : statements) DBConn->Execute(QLatin1String(s));
}

// The part of a history row that differs from entry to entry. The hire date and the day counts are
// left out because the tests read them from the first row of the record set.
struct Entry {
    QString modificare;
    int an, luna, zi;
    QString functia, locmunca;
    double salar;
};

// Reads from the current row to the end and leaves the record set there, so anything wanted from
// the first row must be read before this call. A null record set gives an empty list, the same as
// one without rows.
std::vector<Entry> entries(const std::shared_ptr<stravon::DBRecordset>& rs) {
    std::vector<Entry> out;
    for (; rs && !rs->Eof(); rs->MoveNext())
        out.push_back({rs->GetFldAsString(QStringLiteral("modificare")), int(rs->GetFldAsLong(QStringLiteral("an"))),
                       int(rs->GetFldAsLong(QStringLiteral("luna"))), int(rs->GetFldAsLong(QStringLiteral("zi"))),
                       rs->GetFldAsString(QStringLiteral("functia")), rs->GetFldAsString(QStringLiteral("locmunca")),
                       rs->Fields()->Item(QStringLiteral("salar"))->Value().toDouble()});
    return out;
}

// Prints certificates through the real window and grid and records what the grid held while the
// preview was shown, because the history rows are taken out again afterwards. SetUp builds the
// personnel data, lays the history over it and registers the certificate and its history routine.
// Tests then call open() once and print() as often as needed; all certificates of a window go
// through the same grid, so leftovers of one would show in the next. at() looks up the recorded
// cells.
class AdevVechimeTest : public adevtmpl::AdevTemplateTest {
protected:
    // The base set-up has to come first: PopulateHistory updates rows that it does not create
    // itself.
    void SetUp() override {
        AdevTemplateTest::SetUp();
        PopulateHistory();
        marker("AdeverintaVechime");
        mod_LsAdev::RegisterLsAdevVechime();
        mod_LsAdev::RegisterHistoryRoutine();
    }
    // Removes the header picture that one test writes, since with it in place the rows of the unit
    // stay hidden in the certificates printed later. For the other tests there is no such file and
    // the failed removal is ignored.
    void TearDown() override {
        QString folder;
        wfZorvexInterface::Wrk().GetHostFolder(folder);
        QFile::remove(folder + QStringLiteral("/Antet/antet_adevvechime.jpg"));
        AdevTemplateTest::TearDown();
    }
    lists::frmC_Adev* open() { return AdevTemplateTest::open(5); }
    // What the preview showed of one certificate, and the grid's shape during it.
    struct Shown {
        liststesting::Printed printed;
        // Taken inside the preview; compared with the grid's count after printing, it shows that
        // rows were added and then removed.
        int rowsDuring = 0;
        std::vector<int> topBorderRows;  // rows whose column 2 has a top border, below the head
        // Keyed by row and column, both from 1; cells without text are not stored.
        std::map<std::pair<int, int>, QString> cells;
    };
    // The employee is both chosen in the window and passed by number. A number of 0 or below
    // leaves the number cell empty, and an empty picture name means that no image of the first
    // page is kept.
    Shown print(lists::frmC_Adev* w, int marca, int number, bool withPdf = false, const QString& picture = QString()) {
        choose(w, marca);
        Shown s;
        corvalt::print::TabulorGrid* g = w->printGrid(3);
        // Everything about the grid is collected in the last callback, because by the time
        // PrintGrid returns the grid is back to the template's rows. The callback writes into s by
        // reference, so s must outlive the call.
        s.printed = liststesting::PrintGrid(
            g, withPdf, [&] { mod_LsAdev::SelLsAdev(w->handOver(), marca, number, {}); }, 0,
            [&](const corvalt::print::TabulorGrid& grid) {
                s.rowsDuring = grid.GetRowCount();
                // History starts at row 17 and each entry takes two rows, so entries begin on odd
                // rows. With four entries the borders looked for are at 17, 19, 21 and 23, plus
                // the closing one at 25.
                for (int r = 17; r <= grid.GetRowCount(); ++r)
                    if (grid.sheet().style(r, 2).border[1].width == 1 && r % 2 == 1) s.topBorderRows.push_back(r);
                for (int r = 1; r <= grid.GetRowCount(); ++r)
                    for (int c = 1; c <= grid.GetColCount(); ++c) {
                        const QString t = grid.GetCellValue(r, c);
                        if (!t.isEmpty()) s.cells[{r, c}] = t;
                    }
                if (!picture.isEmpty()) keepFirstPage(picture);
            });
        return s;
    }
    // An absent key and an empty cell give the same empty text, so a test cannot tell a blank cell
    // from one outside the grid.
    static QString at(const Shown& s, int r, int c) {
        const auto it = s.cells.find({r, c});
        return it == s.cells.end() ? QString() : it->second;
    }
};

TEST_F(AdevVechimeTest, TheHistoryRoutineGivesTheEntriesWorkedOutByHand) {
    stravon::RoutineArgs args{Value(int32_t(1)), Value(int32_t(1))};
    stravon::CallProcedure(DBConn, QStringLiteral("Corvalt_CumulareDateAdeverintaVechime"), args);
    const QString table = mod_LsAdev::HistoryTableName(QStringLiteral("1"));
    // The sort is needed because the checks below expect the hire entry first, and a SELECT
    // without it promises no order.
    const auto rs = DBConn->Execute(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" ORDER BY an, luna, zi"));
    ASSERT_FALSE(rs->IsEmpty());
    // The first row carries the hire date and the day counts: 1 + 12 / 8 rounded = 3
    // unexcused days, 2 unpaid.
    EXPECT_EQ(rs->GetFldAsString(QStringLiteral("dataven")), QStringLiteral("01.03.2020"));
    // 12 / 8 = 1.5 goes up to 2, and the one absent day makes 3; cutting the fraction off would
    // give 2.
    EXPECT_EQ(rs->GetFldAsLong(QStringLiteral("zilenemotivate")), 3);
    EXPECT_EQ(rs->GetFldAsLong(QStringLiteral("zilefaraplata")), 2);
    EXPECT_TRUE(rs->GetFldAsString(QStringLiteral("dataplec")).isEmpty());
    // Comes after the checks on the first row, since it moves the record set to its end.
    const std::vector<Entry> got = entries(rs);
    // Each month is set against the one before. February differs from January in unpaid leave
    // alone and gives no entry; May changes all three values (30 to 10, 1 to 2, 3500 to 4000) and
    // still gives one entry. The work place reads "1" in March and "Atelier" in April, yet April
    // reports a change of function alone: a different text for the same code is no change.
    const std::vector<Entry> want = {
        {"Angajare", 2020, 3, 1, "INGINER", "Atelier", 3000},
        {"Modificare salar", 2024, 3, 1, "INGINER", "1", 3500},
        {"Modificare functie", 2024, 4, 1, "CONTABIL ARHIVA", "Atelier", 3500},
        {"Modificare functie, loc de munca, salar", 2024, 5, 1, "INGINER", "Birou", 4000},
    };
    // Stops the test on a wrong count, as the loop indexes got by the size of want.
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got[i].modificare, want[i].modificare);
        // Folds the date into one number, 1 March 2024 becoming 20240301, so that a mismatch shows
        // the whole date at once.
        EXPECT_EQ(got[i].an * 10000 + got[i].luna * 100 + got[i].zi, want[i].an * 10000 + want[i].luna * 100 + want[i].zi);
        EXPECT_EQ(got[i].functia, want[i].functia);
        EXPECT_EQ(got[i].locmunca, want[i].locmunca);
        EXPECT_DOUBLE_EQ(got[i].salar, want[i].salar);
    }
    // The other employees: one entry each without a change, none without a month row.
    struct Case {
        int marca;
        size_t rows;
    };
    for (const Case c : {Case{2, 1}, Case{3, 1}, Case{20, 0}}) {
        EXPECT_EQ(entries(mod_LsAdev::GetRcsAdeverintaVechime(c.marca)).size(), c.rows) << c.marca;
    }
}

// The name goes into SQL text as it stands, so it is built from the parsed number and not from the
// text given: "0042" becomes AdevVechime_42. Zero, negatives, a leading blank, trailing text and a
// number beyond 32 bits all give an empty name.
TEST_F(AdevVechimeTest, TheTableNameIsMadeOfAValidNumberOnly) {
    struct Case {
        const char* marca;
        const char* table;
    };
    const Case cases[] = {{"5", "AdevVechime_5"}, {"0042", "AdevVechime_42"}, {"0", ""},       {"-1", ""},
                          {"5; DROP TABLE pPerson", ""}, {"abc", ""},    {"99999999999", ""}, {"", ""}, {" 5", ""}};
    for (const Case& c : cases)
        EXPECT_EQ(mod_LsAdev::HistoryTableName(QLatin1String(c.marca)), QLatin1String(c.table)) << c.marca;
    // The routine itself must refuse such an employee number with an error, and not just the name
    // function.
    stravon::RoutineArgs bad{Value(int32_t(1)), Value(QStringLiteral("1 OR 1=1"))};
    EXPECT_THROW(stravon::CallProcedure(DBConn, QStringLiteral("Corvalt_CumulareDateAdeverintaVechime"), bad),
                 corvalt::Error);
}

TEST_F(AdevVechimeTest, NoHistoryTableIsLeftAndEachConnectionHasItsOwn) {
    // This call builds, reads and drops the table by itself, unlike the direct procedure calls
    // below, which leave it on their connection.
    ASSERT_EQ(entries(mod_LsAdev::GetRcsAdeverintaVechime(1)).size(), 4u);
    for (const char* name : {"AdevVechime_1", "1AdevVechime"})
        EXPECT_FALSE(stravon::Dialect::ObjectExists(*DBConn, QLatin1String(name))) << name;
    auto second = stravon::DBConnection::create();
    second->OpenConnection(DBConn->ConnectionString());
    stravon::RoutineArgs one{Value(int32_t(1)), Value(int32_t(1))};
    stravon::RoutineArgs two{Value(int32_t(1)), Value(int32_t(1))};
    // Has to run before the update, so that this connection's table keeps the May entry. The
    // update makes May equal to April (function 30, work place 1, base 3500), which leaves the
    // second connection three entries. The differing counts, 4 and 3, prove that the same table
    // name leads to two tables.
    stravon::CallProcedure(DBConn, QStringLiteral("Corvalt_CumulareDateAdeverintaVechime"), one);
    // The second connection's employee 1 loses his May change before its call.
    DBConn->Execute(QStringLiteral("UPDATE pCorvalt SET Cod_Func = 30, Cod_LocM = 1, SalBaza = 3500 WHERE Cod_Unit = 1 "
                                   "AND Anul = 2024 AND Luna = 5 AND Marca = 1"));
    stravon::CallProcedure(second, QStringLiteral("Corvalt_CumulareDateAdeverintaVechime"), two);
    const auto count = [](stravon::DBConnection& c) {
        return c.Execute(QStringLiteral("SELECT COUNT(*) FROM AdevVechime_1"))->Fields()->Item(0)->Value().toInt32();
    };
    EXPECT_EQ(count(*DBConn), 4);
    EXPECT_EQ(count(*second), 3);
    // Dropping the table on one connection must not touch the other's, which the repeated count
    // confirms.
    second->Execute(QStringLiteral("DROP TABLE AdevVechime_1"));
    EXPECT_EQ(count(*DBConn), 4);
    second->CloseConnection();
}

TEST_F(AdevVechimeTest, HistoryRowsAreInsertedAndTakenOutAgain) {
    lists::frmC_Adev* w = open();
    ASSERT_TRUE(w);
    corvalt::print::TabulorGrid* g = w->printGrid(3);
    // Read before the first certificate, as the shape every later one must return to.
    const int loaded = g->GetRowCount();
    ASSERT_EQ(loaded, 31);
    struct Case {
        int marca;
        int entries;
        const char* row17;  // (17, 3)
        bool emptyHistory;  // the routine leaves an empty table
    };
    // Popescu 4 entries, Ionescu 1, Vasilescu none; each certificate right after the one before.
    const Case cases[] = {{1, 4, "Angajare", false}, {2, 1, "Angajare", false}, {3, 0, "", true},
                          {1, 4, "Angajare", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marca);
        if (c.emptyHistory)
            stravon::RoutineRegistry::instance().AddProcedure(
                QStringLiteral("Corvalt_CumulareDateAdeverintaVechime"),
                [](stravon::DBConnection& conn, stravon::RoutineArgs& args) -> std::shared_ptr<stravon::DBRecordset> {
                    conn.Execute(QStringLiteral("CREATE TEMP TABLE ") + mod_LsAdev::HistoryTableName(args[1].toText()) +
                                 QStringLiteral(" (modificare VARCHAR(100), an INTEGER, luna INTEGER, zi INTEGER, "
                                                "functia VARCHAR(100), locmunca VARCHAR(100), salar NUMERIC(15, 2), "
                                                "spor NUMERIC(15, 2), dataven VARCHAR(10), dataplec VARCHAR(10), "
                                                "artplec VARCHAR(50), zilenemotivate INTEGER, zilefaraplata INTEGER)"));
                    return nullptr;
                });
        const Shown s = print(w, c.marca, 12);
        // Brings the real routine back before the next case; without it the last case would find
        // no entries.
        mod_LsAdev::RegisterHistoryRoutine();
        EXPECT_EQ(s.printed.previews, 1);
        // The template already has the two rows of one entry, so four entries add 6 rows (31 to
        // 37), while one or none add nothing.
        EXPECT_EQ(s.rowsDuring, loaded + 2 * std::max(c.entries - 1, 0));
        EXPECT_EQ(at(s, 17, 3), QLatin1String(c.row17));
        // The closing border under the last entry, none below it.
        EXPECT_EQ(s.topBorderRows.empty() ? 0 : s.topBorderRows.back(), 17 + 2 * c.entries);
        EXPECT_EQ(g->GetRowCount(), loaded) << "back to the template's shape";
        if (c.entries == 0) {
            // These are the cells for the hire date, the first entry and, at row 21, the day
            // counts, which stay there when no rows are added.
            for (auto [r, col] : {std::pair{12, 6}, {17, 2}, {18, 18}, {21, 8}, {21, 16}})
                EXPECT_TRUE(at(s, r, col).isEmpty()) << r << "," << col;
        }
    }
}

TEST_F(AdevVechimeTest, TheCellsOfTheCertificate) {
    DBConn->Execute(QStringLiteral("UPDATE pPerson SET AI_DatEl = '1900-01-01', Adr_Sec = 3 WHERE Cod_Unit = 1 AND "
                                   "Marca = 1"));
    lists::frmC_Adev* w = open();
    ASSERT_TRUE(w);
    untick(w);
    // The two flags choose the side: the first prints the signer on the left, in column 3, the
    // second on the right, in column 16.
    signer(w, 1, QStringLiteral("Ionescu Maria"), QStringLiteral("Director"), false, true);
    signer(w, 2, QStringLiteral("Stanescu Stefan"), QStringLiteral("Contabil sef"), true, false);
    const Shown s = print(w, 1, 12);
    struct Cell {
        int r, c;
        const char* text;
    };
    // Cells below the history are given at their shifted rows: the day counts move from 21 to 27
    // and the first signer from 24 and 25 to 30 and 31. The date 1900-01-01 is expected in print
    // and not treated as blank.
    const Cell cells[] = {
        {1, 2, "SC Exemplu Productie SRL"}, {2, 15, "COD FISCAL RO1234567"}, {3, 15, "R.C. J40/123/2005"},
        {4, 3, "12"}, {4, 9, "10.06.2024"}, {6, 10, "dl"}, {6, 11, "Popescu Ion"}, {7, 4, "1800101400011"},
        {7, 17, "RX"}, {7, 20, "123456"},
        // Trimmed first, then the word taken out: the blank after it stays.
        {8, 2, " VOLUNTARI"}, {8, 13, "01.01.1900"}, {9, 24, "3"},
        {12, 6, "1/01.03.2020"},
        // Days and months below 10 with a leading 0.
        {17, 2, "1"}, {17, 10, "01.03.2020"}, {17, 13, "INGINER"}, {17, 18, "3000"}, {18, 18, "3000"},
        {19, 2, "2"}, {19, 3, "Modificare salar"}, {19, 10, "01.03.2024"}, {21, 13, "CONTABIL ARHIVA"},
        {23, 10, "01.05.2024"}, {23, 18, "4000"},
        // Shifted by the six rows added: the day counts and the signers.
        {27, 8, "3"}, {27, 16, "2"}, {30, 3, "Contabil sef"}, {31, 3, "Stanescu Stefan"}, {30, 16, "Director"},
        {31, 16, "Ionescu Maria"},
    };
    for (const Cell& c : cells) EXPECT_EQ(at(s, c.r, c.c), QString::fromUtf8(c.text)) << c.r << "," << c.c;
}

TEST_F(AdevVechimeTest, NumberZeroAndSignersOfEverySide) {
    lists::frmC_Adev* w = open();
    ASSERT_TRUE(w);
    untick(w);
    // Ionescu: one entry, nothing shifted. Left: rows 2 and 4; right: rows 1 and 3.
    signer(w, 1, QStringLiteral("A Unu"), QStringLiteral("Director"), false, true);
    signer(w, 2, QStringLiteral("B Doi"), QStringLiteral("Economist"), true, false);
    signer(w, 3, QStringLiteral("C Trei"), QStringLiteral("Jurist"), false, true);
    signer(w, 4, QStringLiteral("D Patru"), QStringLiteral("Resurse umane"), true, false);
    const Shown s = print(w, 2, 0);
    EXPECT_TRUE(at(s, 4, 3).isEmpty());
    // Each side fills from the top without gaps, two rows a signer with the function over the
    // name. Signer 4 is the second on the left and so lands on rows 26 and 27.
    EXPECT_EQ(at(s, 24, 3), QStringLiteral("Economist"));
    EXPECT_EQ(at(s, 25, 3), QStringLiteral("B Doi"));
    EXPECT_EQ(at(s, 26, 3), QStringLiteral("Resurse umane"));
    EXPECT_EQ(at(s, 27, 3), QStringLiteral("D Patru"));
    EXPECT_EQ(at(s, 24, 16), QStringLiteral("Director"));
    EXPECT_EQ(at(s, 26, 16), QStringLiteral("Jurist"));
    EXPECT_EQ(at(s, 27, 16), QStringLiteral("C Trei"));
    // Nobody ticked: no signer cell written, and nothing of the certificate before.
    untick(w);
    // A negative number is treated like 0. The grid is the one just used, so a signer left over
    // from the last print would be found in rows 24 to 31.
    const Shown none = print(w, 2, -3);
    EXPECT_TRUE(at(none, 4, 3).isEmpty());
    for (int r = 24; r <= 31; ++r) {
        EXPECT_TRUE(at(none, r, 3).isEmpty()) << r;
        EXPECT_TRUE(at(none, r, 16).isEmpty()) << r;
    }
}

TEST_F(AdevVechimeTest, TheHeaderPictureHidesTheUnitRows) {
    QString folder;
    wfZorvexInterface::Wrk().GetHostFolder(folder);
    // The picture must be on disk before the certificate is made, and QImage does not create
    // missing folders when it saves.
    QDir().mkpath(folder + QStringLiteral("/Antet"));
    {
        QImage img(40, 20, QImage::Format_RGB32);
        img.fill(Qt::gray);
        ASSERT_TRUE(img.save(folder + QStringLiteral("/Antet/antet_adevvechime.jpg"), "JPG"));
    }
    lists::frmC_Adev* w = open();
    ASSERT_TRUE(w);
    corvalt::print::TabulorGrid* g = w->printGrid(3);
    // Starts as false, so the test also fails if the callback never runs.
    bool hidden = false;
    int height20 = 0, height21 = 0;
    // Does not use print() because row visibility and heights must be read during the preview, and
    // Shown has no place for them.
    const Shown s = [&] {
        Shown out;
        const auto rs = w->Employees();
        // Leaves the record set standing on employee 2, the one passed to SelLsAdev below.
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
            if (rs->GetFldAsLong(QStringLiteral("Marca")) == 2) break;
        out.printed = liststesting::PrintGrid(g, false, [&] { mod_LsAdev::SelLsAdev(w->handOver(), 2, 7, {}); }, 0,
                                              [&](const corvalt::print::TabulorGrid& grid) {
                                                  hidden = !grid.sheet().rowShown(1) && !grid.sheet().rowShown(3);
                                                  height20 = grid.GetRowHeight(20);
                                                  height21 = grid.GetRowHeight(21);
                                                  for (int c : {2, 15, 23})
                                                      if (!grid.GetCellValue(2, c).isEmpty()) hidden = false;
                                              });
        return out;
    }();
    EXPECT_EQ(s.printed.previews, 1);
    EXPECT_TRUE(hidden) << "rows 1 to 3 hidden and empty";
    EXPECT_EQ(height20, 16) << "one entry: row 20 only";
    EXPECT_NE(height21, 16);
}

TEST_F(AdevVechimeTest, AnArchivedMonthWithoutTheUnitsRowPrintsNothing) {
    lists::frmC_Adev* w = open();
    ASSERT_TRUE(w);
    // The month is switched after the window is open. Employee 1 has a March row in the archive,
    // so the empty result comes from the unit's missing row and not from his.
    GCf_L_s = 3;
    const Shown s = print(w, 1, 12);
    // Put back before the checks because it is a global that outlives this test.
    GCf_L_s = 5;
    EXPECT_EQ(s.printed.previews, 0);
    EXPECT_EQ(workspace()->statusText(), QStringLiteral("Nu exista inregistrari pentru aceste conditii..."));
}

}  // namespace
}  // namespace corvalt::lists::adevvechime

namespace corvalt::lists::adevvechime {
namespace {

// The certificate read back from its PDF through the text tool against the text written
// by hand (golden/ADEV_VECHIME.md): every printed line with its runs of blanks made one,
// the empty lines left out; the first page kept as a picture.
TEST_F(AdevVechimeTest, TheCertificateReadsAsWrittenByHand) {
    // Without the tool there is no text to compare, so the test is skipped and not failed.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) GTEST_SKIP() << "no pdftotext";
    lists::frmC_Adev* w = open();
    ASSERT_TRUE(w);
    signer(w, 1, QStringLiteral("Ionescu Maria"), QStringLiteral("Director"), false, true);
    signer(w, 2, QStringLiteral("Stanescu Stefan"), QStringLiteral("Contabil sef"), true, false);
    const Shown s = print(w, 1, 12, true, QStringLiteral("adev_vechime_1.png"));
    expectAsWritten(QStringLiteral("adev_vechime_1.txt"), s.printed.pdfText);
}

}  // namespace
}  // namespace corvalt::lists::adevvechime
