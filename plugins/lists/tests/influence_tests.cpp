// The hospital's salary-influence and on-call statements over a few rows put in
// their tables: the cell dumps of the 2015 and the on-call statements against the
// hand-written ones (golden/DERIVATION.md), the captions and columns of the wide
// forms, the values as plain text and Null as an empty cell, the 2015 statement's
// page accounting and numbering, the month without rows, a missing table, an
// archived month and the user's employee restriction.
#include <QDir>
#include <QFile>

#include "platform/value/testing/TestFolders.h"
#include "plugins/lists/hospital/InfluenceStatements.h"
#include "plugins/lists/tests/hospital_support.h"
#include "schema/HospitalInfluenceTables.h"

namespace corvalt::plugins::hospitaltest {
namespace {

enum List { k2015 = 4, k2015_2018 = 5, kTbc = 6, kGarzi = 7, kSept2022 = 8, k2023 = 9 };

class InfluenceTest : public HospitalTest {
protected:
    static QString golden(const char* name) {
        QFile f(corvalt::testing::testFolder("CORVALT_QUILLAR821_GOLDEN", "/") + QLatin1String(name));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
        return QString::fromUtf8(f.readAll());
    }
    // One row of a statement's table for unit 1 and the month (columns and SQL values).
    void row(const char* table, const QString& columns, const QString& values, int year = 2024, int month = 5) {
        exec(*conn, QStringLiteral("INSERT INTO %1 (Cod_Unit,Anul,Luna,%2) VALUES (1,%3,%4,%5)")
                        .arg(QLatin1String(table), columns)
                        .arg(year)
                        .arg(month)
                        .arg(values));
    }
    // A person of the 2015 statement: number (NULL for none), name, section and the 26
    // amounts as the README of the dumps gives them.
    void person2015(const QString& marca, const QString& name, const QString& section, const QString& amounts) {
        QStringList cols{QStringLiteral("marca"), QStringLiteral("nume"), QStringLiteral("functia"),
                         QStringLiteral("Sectia")};
        for (const char* a : corvalt::schema::hospital::k2015Amounts) cols << QLatin1String(a);
        row("Statinfluenta2015Sept", cols.join(QLatin1Char(',')),
            marca + QStringLiteral(",'") + name + QStringLiteral("',") +
                (marca == QLatin1String("NULL") ? QStringLiteral("NULL") : QStringLiteral("'Asistent'")) +
                QStringLiteral(",'") + section + QStringLiteral("',") + amounts);
    }
    // The month's configuration rows copied from May 2024 to another month of 2024, which
    // becomes the unit's working month.
    void copyMonth(int month) {
        exec(*conn, QStringLiteral("UPDATE CFGCorvalt SET LunaDeLucru=%1 WHERE CodNod=1").arg(month));
        for (const char* t : {"pCfgLuna", "pCfgExt"}) {
            QStringList cols;
            auto rs = conn->Execute(QStringLiteral("SELECT * FROM %1 WHERE 1=0").arg(QLatin1String(t)));
            for (int i = 0; i < rs->Fields()->Count(); ++i) cols << rs->Fields()->Item(Value(int32_t(i)))->Name();
            QStringList sel = cols;
            for (int i = 0; i < cols.size(); ++i)
                if (cols[i].compare(QStringLiteral("Luna"), Qt::CaseInsensitive) == 0) sel[i] = QString::number(month);
            exec(*conn, QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %1 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5")
                            .arg(QLatin1String(t), cols.join(QLatin1Char(',')), sel.join(QLatin1Char(','))));
        }
    }
    static QString cell(const Shown& s, int r, int c) {
        // The dump line of a cell: "R<r> C<c> <span> <align> <bold> |text|".
        const QString head = QStringLiteral("R%1 C%2 ").arg(r).arg(c);
        for (const QString& line : s.cells.split(QLatin1Char('\n')))
            if (line.startsWith(head)) return line.mid(line.indexOf(QLatin1Char('|')) + 1).chopped(1);
        return QString();
    }
    // The first page of a preview, kept among the test artefacts.
    static void keep(const Shown& s, const char* name) {
        if (s.firstPage.isNull()) return;
        QDir().mkpath(corvalt::testing::testFolder("CORVALT_QUILLAR821_ARTEFACTS"));
        s.firstPage.save(corvalt::testing::testFolder("CORVALT_QUILLAR821_ARTEFACTS", "/") + QLatin1String(name) + QStringLiteral(".png"));
    }
    static QString amounts(int n, const QString& v) {
        QStringList out;
        for (int i = 0; i < n; ++i) out << v;
        return out.join(QLatin1Char(','));
    }
};

// Two persons and the section's total row (no employee number): numbered 1 and 2,
// the total unnumbered; Null prints empty; amounts as their plain text.
TEST_F(InfluenceTest, Statement2015MatchesItsDump) {
    person2015(QStringLiteral("101"), QStringLiteral("Avram Ana"), QStringLiteral("A"),
               QStringLiteral("5000,4000,3000,1000,400,300,1.25,450,350,100,0,347,NULL,0,5197,3650,1547,0,0,0,4000,"
                              "3000,1.3333,112.5,1234.5,10"));
    person2015(QStringLiteral("NULL"), QStringLiteral("Total sectia A"), QStringLiteral("A"), amounts(26, "7"));
    person2015(QStringLiteral("103"), QStringLiteral("Cazan Ion"), QStringLiteral("B"), amounts(26, "-2.5"));
    ASSERT_TRUE(init());
    const Shown s = print(k2015, true);
    ASSERT_EQ(s.previews, 1);
    EXPECT_EQ(s.cells.toStdString(), golden("influente_2015.txt").toStdString());
    keep(s, "influente_2015_p1");
    EXPECT_TRUE(logged(QStringLiteral("d"),
                       QStringLiteral("from dbo.Statinfluenta2015Sept(2024,5,1) tab order by Sectia, nume")));
}

// Three rows per person under three caption rows: with 12 rows a page the fourth person
// flows onto the next page without a break; with 11 the third and the fifth get one.
TEST_F(InfluenceTest, Statement2015KeepsEachPersonOnOnePage) {
    for (int i = 0; i < 5; ++i)
        person2015(QString::number(201 + i), QStringLiteral("Pers %1").arg(i), QStringLiteral("A"), amounts(26, "1"));
    ASSERT_TRUE(init());
    const struct {
        int16_t perPage;
        std::vector<int> breaks;  // rows with a page break set
    } cases[] = {{12, {}}, {11, {10, 16}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.perPage);
        std::vector<int> breaks;
        quillar821::InfluenceStatements::SetRowsPerPageForTests(c.perPage);
        choose(k2015);
        const Shown s = Capture([&] { part->SelLsPart(); }, false, [&](Shown&) {
            corvalt::print::TabulorGrid* g = LibraryGrid();
            for (int r = 1; g && r <= g->GetRowCount(); ++r)
                if (g->sheet().row(r).pageBreak) breaks.push_back(r);
        });
        quillar821::InfluenceStatements::SetRowsPerPageForTests(0);
        ASSERT_EQ(s.previews, 1);
        EXPECT_EQ(breaks, c.breaks);
    }
}

TEST_F(InfluenceTest, OnCallStatementMatchesItsDump) {
    QStringList cols;
    for (int c = 1; c <= 19; ++c) cols << QStringLiteral("C%1").arg(c);
    row("LstGarzi_Din2023", cols.join(QLatin1Char(',')),
        QStringLiteral("1,'Avram Ana','2800101400011','Chirurgie','Medic','primar',1234.5,'03/03/2024',2,600,NULL,0,0,"
                       "NULL,0,0,634.5,'',0"),
        2024, 3);
    row("LstGarzi_Din2023", cols.join(QLatin1Char(',')),
        QStringLiteral("2,'Barbu Dan','1850202400022','ATI','Asistent','principal',300,'',0,0,'',0,0,'',0,0,0,"
                       "'10/03/2024',300"),
        2024, 3);
    copyMonth(3);
    ASSERT_TRUE(init(2024, 3)) << "the month of March 2024";
    choose(kGarzi);
    const Shown s = Capture([this] { part->SelLsPart(); }, true);
    ASSERT_EQ(s.previews, 1);
    EXPECT_EQ(s.cells.toStdString(), golden("continuitate_garzi.txt").toStdString());
    if (!s.pdfText.isEmpty()) {
        const QString text = s.pdfText.simplified();
        EXPECT_TRUE(text.contains(QStringLiteral("03.2024"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("NOTA")));
        EXPECT_TRUE(text.contains(QStringLiteral("Raspundem pentru corectitudinea")));
    }
    keep(s, "continuitate_garzi_p1");
}

// The two Pelmar forms of one month: 33 and 46 columns, Marca in column 29 and 42, the
// 2023 form without C24 (column 25 shows C25 under the caption "24").
TEST_F(InfluenceTest, PelmarFormsOfOneMonth) {
    for (const auto& [table, last] : {std::pair{"StatInfluente_DinSept2022", 27}, std::pair{"StatInfluente_Din2023", 41}}) {
        QStringList cols{QStringLiteral("C0"), QStringLiteral("C1"), QStringLiteral("C2"), QStringLiteral("C3"),
                         QStringLiteral("C4")};
        QStringList values{QStringLiteral("1"), QStringLiteral("'Avram Ana'"), QStringLiteral("'ATI'"),
                           QStringLiteral("'Medic'"), QStringLiteral("'primar'")};
        for (int c = 5; c <= last; ++c) {
            cols << QStringLiteral("C%1").arg(c);
            values << QString::number(c * 100 + 0.5, 'f', 1);
        }
        cols << QStringLiteral("marca") << QStringLiteral("SalBaza201509") << QStringLiteral("SalBaza201712")
             << QStringLiteral("SalBaza201801") << QStringLiteral("SalBaza");
        values << QStringLiteral("101") << QStringLiteral("3000") << QStringLiteral("3500") << QStringLiteral("NULL")
               << QStringLiteral("4000");
        row(table, cols.join(QLatin1Char(',')), values.join(QLatin1Char(',')));
    }
    ASSERT_TRUE(init());
    const struct {
        int list;
        int columns, marcaColumn;
        std::vector<std::tuple<int, int, const char*>> cells;  // row, column, text
    } cases[] = {
        {kSept2022, 33, 29,
         {{1, 1, "NrCrt"}, {2, 1, "0"}, {2, 11, "10=11+12+16+17+21+22+23+24"}, {1, 25, "Total OUG 115/2022"},
          {2, 25, "24=25+26"}, {3, 25, "2400,5"}, {3, 28, "2700,5"}, {3, 29, "101"}, {1, 29, "Marca"}, {2, 29, ""},
          {3, 31, "3500"}, {3, 32, ""}, {3, 33, "4000"}, {3, 2, "Avram Ana"}}},
        {k2023, 46, 42,
         {{2, 11, "10=11+12+16+17+21+22+23+26"}, {2, 25, "24"}, {3, 24, "2300,5"}, {3, 25, "2500,5"}, {1, 29, ""},
          {2, 29, "28"}, {3, 29, "2900,5"}, {1, 33, ""}, {2, 33, "32"}, {2, 41, "40"}, {3, 41, "4100,5"},
          {3, 42, "101"}, {1, 42, "Marca"}, {3, 46, "4000"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        const Shown s = print(c.list, true);
        ASSERT_EQ(s.previews, 1);
        keep(s, c.list == k2023 ? "influente_din2023_p1" : "influente_dinsept2022_p1");
        EXPECT_EQ(s.colCount, c.columns);
        EXPECT_EQ(cell(s, 1, c.marcaColumn), QStringLiteral("Marca"));
        for (const auto& [r, col, text] : c.cells) EXPECT_EQ(cell(s, r, col), QString::fromUtf8(text)) << r << "," << col;
        // C24 of the 2023 form (2400.5) is printed nowhere.
        if (c.list == k2023) {
            EXPECT_FALSE(s.cells.contains(QStringLiteral("|2400,5|")));
        }
    }
}

// The 91 columns: column 15 with an empty caption showing the field O, Marca repeated
// in column 91; and the 2015-2018 statement's numbered captions and widths.
TEST_F(InfluenceTest, WideStatementsCaptionsAndColumns) {
    QStringList cols, values;
    for (const char* f : corvalt::schema::hospital::kTbcFields) {
        const QString n = QLatin1String(f);
        cols << n;
        values << (n == QLatin1String("A_nrCrt")     ? QStringLiteral("1")
                   : n == QLatin1String("B_Nume")    ? QStringLiteral("'Avram Ana'")
                   : n == QLatin1String("C_Functia") ? QStringLiteral("'Medic'")
                   : n == QLatin1String("Marca")     ? QStringLiteral("101")
                   : n == QLatin1String("O")         ? QStringLiteral("15.25")
                                                     : QStringLiteral("%1").arg(values.size() + 1));
    }
    row("Statinfluenta_2015_2017_2018_2019_2021", cols.join(QLatin1Char(',')), values.join(QLatin1Char(',')));
    QStringList c18{QStringLiteral("nrcrt"), QStringLiteral("nume")};
    QStringList v18{QStringLiteral("1"), QStringLiteral("'Avram Ana'")};
    for (int k = 1; k <= 16; ++k) {
        c18 << QStringLiteral("C%1").arg(k);
        v18 << QString::number(k);
    }
    c18 << QStringLiteral("marca") << QStringLiteral("Gradatia") << QStringLiteral("functia") << QStringLiteral("SalBaza");
    v18 << QStringLiteral("101") << QStringLiteral("'3'") << QStringLiteral("'Medic'") << QStringLiteral("1234.5");
    row("StatInfluente_2015_2018", c18.join(QLatin1Char(',')), v18.join(QLatin1Char(',')));
    ASSERT_TRUE(init());

    int width2 = 0, width18 = 0;
    const Shown tbc = print(kTbc, true);
    ASSERT_EQ(tbc.previews, 1);
    keep(tbc, "influente_tbc_p1");
    EXPECT_EQ(tbc.colCount, 91);
    EXPECT_EQ(cell(tbc, 1, 15), QString());
    EXPECT_EQ(cell(tbc, 2, 15), QStringLiteral("15,25"));
    EXPECT_EQ(cell(tbc, 1, 91), QStringLiteral("Marca"));
    EXPECT_EQ(cell(tbc, 2, 91), QStringLiteral("101"));
    EXPECT_EQ(cell(tbc, 1, 2), QStringLiteral("Numele si prenumele"));
    EXPECT_EQ(cell(tbc, 2, 90), QStringLiteral("90"));
    // The only row is aligned as the columns are: amounts right.
    EXPECT_TRUE(tbc.cells.contains(QStringLiteral("R2 C5 - R B |5|")));

    choose(k2015_2018);
    const Shown s = Capture([this] { part->SelLsPart(); }, true, [&](Shown&) {
        if (corvalt::print::TabulorGrid* g = LibraryGrid()) {
            width2 = g->GetColWidth(2);
            width18 = g->GetColWidth(18);
        }
    });
    ASSERT_EQ(s.previews, 1);
    keep(s, "influente_2015_2018_p1");
    EXPECT_EQ(s.colCount, 26);
    const char* const numbers[] = {"1=2+3+7+8+11+12+13+14", "2", "3=4+5+6", "4", "5", "6", "7", "8=9+10",
                                   "9", "10", "11", "12", "13", "14", "15", "16"};
    for (int k = 0; k < 16; ++k) EXPECT_EQ(cell(s, 2, k + 3), QLatin1String(numbers[k])) << k + 3;
    EXPECT_EQ(cell(s, 2, 1), QStringLiteral("NrCrt"));
    EXPECT_EQ(cell(s, 2, 26), QStringLiteral("SB201803"));
    EXPECT_EQ(cell(s, 3, 22), QStringLiteral("1234,5"));
    EXPECT_EQ(cell(s, 3, 23), QString());  // Null prints empty
    // Columns 2 to 17 are given 140, column 18 no width of its own (the column fit from
    // column 16 on may change 17 and 18 after it).
    EXPECT_EQ(width2, 140);
    EXPECT_NE(width18, 140);
}

// Nothing for the month: the status says so and no preview opens. A missing table is
// logged with the routine's name, and no box or preview follows.
TEST_F(InfluenceTest, EmptyMonthAndMissingTable) {
    ASSERT_TRUE(init());
    const struct {
        int list;
        const char* table;
        const char* routine;
    } lists[] = {
        {k2015, "Statinfluenta2015Sept", "GetRcsInfluente"},
        {k2015_2018, "StatInfluente_2015_2018", "GetRcsInfluente2015_2018"},
        {kTbc, "Statinfluenta_2015_2017_2018_2019_2021", "GetRcsInfluenteTBC"},
        {kGarzi, "LstGarzi_Din2023", "GetRcsGarzi_Din2023"},
        {kSept2022, "StatInfluente_DinSept2022", "GetRcsInfluente_DinSept2022"},
        {k2023, "StatInfluente_Din2023", "GetRcsInfluente_DinSept2022"},
    };
    for (const auto& l : lists) {
        SCOPED_TRACE(l.table);
        ws->setTextLCD(QString());
        EXPECT_EQ(print(l.list).previews, 0);
        EXPECT_EQ(ws->TextLCD(), QStringLiteral("Nu exista inregistrari pentru conditiile date..."));
    }
    for (const auto& l : lists) {
        SCOPED_TRACE(l.table);
        exec(*conn, QStringLiteral("DROP TABLE ") + QLatin1String(l.table));
        EXPECT_EQ(print(l.list).previews, 0);
        EXPECT_TRUE(logged(QStringLiteral("e"), QStringLiteral("Eroare la obtinerea recordset-ului ") +
                                                    QLatin1String(l.routine)));
    }
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join(QLatin1Char('#')).toStdString();
}

TEST_F(InfluenceTest, ArchivedMonthAsksTheSameArguments) {
    row("StatInfluente_2015_2018", QStringLiteral("nrcrt,nume,marca"), QStringLiteral("1,'Avram Ana',101"), 2024, 4);
    ASSERT_TRUE(init(2024, 4, true));
    const Shown s = print(k2015_2018);
    ASSERT_EQ(s.previews, 1);
    EXPECT_EQ(cell(s, 3, 2), QStringLiteral("Avram Ana"));
    EXPECT_TRUE(logged(QStringLiteral("d"),
                       QStringLiteral("select * from dbo.StatInfluente_2015_2018(2024,4,1) tab order by nrcrt")));
}

// A user who may see only some employees: the rows of the others go, the rows without
// an employee number (the statement's sums) stay.
TEST_F(InfluenceTest, RowsOfEmployeesTheUserMayNotSeeAreLeftOut) {
    for (const auto& [nr, name, marca] : {std::tuple{1, "Avram Ana", "101"}, std::tuple{2, "Cazan Ion", "103"},
                                          std::tuple{3, "Total", "NULL"}})
        row("StatInfluente_2015_2018", QStringLiteral("nrcrt,nume,marca"),
            QStringLiteral("%1,'%2',%3").arg(nr).arg(QLatin1String(name), QLatin1String(marca)));
    vars.values[QStringLiteral("GCf_FiltruAccesPs")] = Value(QStringLiteral(" AND Ps.Cod_LocM=1"));
    ASSERT_TRUE(init());
    const Shown s = print(k2015_2018);
    ASSERT_EQ(s.previews, 1);
    // 101 works at place 1; 103 at 40000.
    EXPECT_EQ(cell(s, 3, 2), QStringLiteral("Avram Ana"));
    EXPECT_EQ(cell(s, 4, 2), QStringLiteral("Total"));
    EXPECT_FALSE(s.cells.contains(QStringLiteral("Cazan Ion")));
}

// The on-call statement names its people by personal code (column 3): a restricted
// user keeps the rows of the codes of employees he may see and the rows without one.
TEST_F(InfluenceTest, OnCallRowsOfEmployeesTheUserMayNotSeeAreLeftOut) {
    for (const auto& [nr, name, cnp] : {std::tuple{1, "Avram Ana", "'1800101000101'"},
                                        std::tuple{2, "Cazan Ion", "'1800101000103'"},
                                        std::tuple{3, "Total", "NULL"}, std::tuple{4, "Rezerva", "''"}})
        row("LstGarzi_Din2023", QStringLiteral("C1,C2,C3"),
            QStringLiteral("%1,'%2',%3").arg(nr).arg(QLatin1String(name), QLatin1String(cnp)));
    vars.values[QStringLiteral("GCf_FiltruAccesPs")] = Value(QStringLiteral(" AND Ps.Cod_LocM=1"));
    ASSERT_TRUE(init());
    const Shown s = print(kGarzi);
    ASSERT_EQ(s.previews, 1);
    // 101 works at place 1; 103 at 40000.
    EXPECT_TRUE(s.cells.contains(QStringLiteral("Avram Ana")));
    EXPECT_TRUE(s.cells.contains(QStringLiteral("Total")));
    EXPECT_TRUE(s.cells.contains(QStringLiteral("Rezerva")));
    EXPECT_FALSE(s.cells.contains(QStringLiteral("Cazan Ion")));
}

}  // namespace
}  // namespace corvalt::plugins::hospitaltest
