// The 2016 and 2020 health-insurance forms filled through the certificates window, on the
// shared fixture's sick-leave history (adev_health_support.h, adev_health_tests.cpp): the
// month in context May 2024, the certificate dated 10.06.2024, the months box at 12.
// Marin (41) has twelve codes in the window (60 days, 42 without the codes left out) and
// four co-insured persons, so the 2016 table gets one row more and the 2020 table seven,
// and the co-insured block one row more on both.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "data/DBConnection.h"
#include "lists/certificates/tests/adev_health_support.h"

namespace corvalt::lists::adevhealth {
namespace {

struct Cell {
    int r, c;
    const char* text;
};

void expectCells(const Shown& s, std::initializer_list<Cell> cells) {
    for (const Cell& c : cells) EXPECT_EQ(s.at(c.r, c.c), QString::fromUtf8(c.text)) << c.r << "," << c.c;
}

const Options kAll{true, true, true, false};

class HealthFormsTest : public HealthFormTest {
protected:
    Shown marinAll(lists::frmC_Adev* w, int type) {
        signers(w, true, false);
        return print(w, type, 41, 12, kAll, [&] {
            control<QLineEdit>(w, QStringLiteral("Tx_Serv"))->setText(QStringLiteral("medicul de familie"));
        });
    }
};

TEST_F(HealthFormsTest, The2016FormOfAnEmployeeWithEveryBlock) {
    lists::frmC_Adev* w = openForm(4);
    ASSERT_TRUE(w);
    const Shown s = marinAll(w, 4);
    EXPECT_EQ(s.printed.previews, 1);
    ASSERT_EQ(s.sheet.rowCount(), 48) << "a day row and a co-insured row inserted";
    expectCells(s, {
        {1, 2, "SC Exemplu Productie SRL"}, {2, 15, "COD FISCAL RO1234567"}, {3, 15, "R.C. J40/123/2005"},
        {2, 23, "TEL. "}, {3, 2, "STR. , NR. "},
        {4, 3, "12"}, {4, 9, "10.06.2024"}, {6, 10, "domnul"}, {6, 13, "Marin Gheorghe"},
        {7, 4, "1700707120071"}, {7, 13, "CI"}, {7, 17, "CJ"}, {7, 20, "445566"},
        // "SPCLEP" taken out of the capitals, the blank before the rest kept.
        {8, 2, " CLUJ"}, {8, 13, "12.04.2018"}, {8, 21, "Cluj-Napoca"},
        {9, 3, "Horea"}, {9, 14, "5"}, {9, 17, "B2"}, {9, 20, "7"}, {9, 24, "Cluj"},
        {16, 23, "12"}, {16, 27, "60"}, {17, 6, "30.04.2024"},
        {19, 16, "Seria si numarul certificatului de concediu medical anterior, pentru codul de diagnostic ..... "
                 "valabil pana la ....."},
        {20, 5, "01"}, {20, 9, "8"}, {20, 16, "Seria:AB Nr:0003 Cod diag:102 Valabil pana:09.06.2023"},
        {22, 5, "03"}, {22, 9, "6"}, {26, 5, "08"}, {26, 16, "Seria:CCMAB Nr:1000 Cod diag:821 Valabil pana:14.01.2024"},
        // The twelfth code in the inserted row, the closing row after it.
        {30, 5, "51"}, {31, 5, "91"}, {31, 9, "4"}, {31, 16, "Seria:AE Nr:0014 Cod diag:910 Valabil pana:18.04.2024"},
        {32, 16, ""}, {32, 2, ""},
        {34, 3, "Domnul"}, {34, 6, "Marin Gheorghe"}, {34, 17, "este angajatul societatii noastre din data de"},
        {34, 27, "01.02.2010"},
        {35, 3, "Domnul"}, {35, 6, "Marin Gheorghe"}, {35, 17, "are urmatorii coasigurati:"},
        {36, 10, "Marin Ana"}, {36, 22, "2720808120082"}, {38, 10, "Marin Vlad"},
        {39, 3, "nume si prenume"}, {39, 10, "Marin Maria"}, {39, 22, "2450404120044"},
        {40, 3, "Prezenta serveste sus-numitului la: medicul de familie"},
        {41, 3, "Director"}, {42, 3, "Ionescu Maria"}, {43, 3, "Contabil sef"}, {44, 3, "Stanescu Stefan"},
        {41, 16, ""},
    });
    // A code's row at 40 for its two lines, the rows of the table otherwise at the
    // default height (0), and the lines of the co-insured rows.
    for (int r = 20; r <= 31; ++r) EXPECT_EQ(s.height(r), 40) << r;
    EXPECT_TRUE(s.merged(31, 5, 8) && s.merged(31, 16, 25) && s.merged(39, 10, 19)) << "inserted rows shaped";
    for (int r = 36; r <= 39; ++r) EXPECT_EQ(s.bottom(r, 22), 1) << r;
    EXPECT_EQ(s.bottom(34, 27), 1);
    EXPECT_EQ(s.sheet.style(31, 5).border[corvalt::print::SideLeft].width, 1) << "the inserted row keeps the box";
}

TEST_F(HealthFormsTest, The2020FormOfAnEmployeeWithEveryBlock) {
    lists::frmC_Adev* w = openForm(10);
    ASSERT_TRUE(w);
    const Shown s = marinAll(w, 10);
    EXPECT_EQ(s.printed.previews, 1);
    ASSERT_EQ(s.sheet.rowCount(), 48) << "seven day rows and a co-insured row inserted";
    expectCells(s, {
        {1, 2, "SC Exemplu Productie SRL"}, {2, 2, " STR. , NR. "}, {3, 2, "COD FISCAL RO1234567 R.C. J40/123/2005"},
        {4, 2, "TEL.  FAX.     Email: "},
        {5, 7, "12"}, {5, 12, "10.06.2024"}, {7, 10, "domnul"}, {7, 13, "Marin Gheorghe"},
        {8, 4, "1700707120071"}, {9, 2, " CLUJ"}, {10, 24, "Cluj"},
        {14, 27, "60"}, {14, 23, ""}, {15, 6, "30.04.2024"},
        {18, 16, "Seria si numarul certificatului de concediu medical anterior ****), pentru codul de diagnostic "
                 "........, valabil pana la ........"},
        {19, 5, "01"}, {19, 16, "Seria:AB Nr:0003 Cod diag:102 Valabil pana:09.06.2023"}, {23, 5, "05"},
        {24, 5, "06"}, {30, 5, "91"}, {30, 9, "4"},
        {32, 3, "Domnul"}, {32, 27, "01.02.2010"}, {33, 6, "Marin Gheorghe"}, {34, 10, "Marin Ana"},
        {37, 10, "Marin Maria"}, {38, 3, "Prezenta serveste sus-numitului la: medicul de familie"},
        {39, 3, "Director"}, {40, 3, "Ionescu Maria"}, {41, 3, "Contabil sef"}, {42, 3, "Stanescu Stefan"},
    });
    // No heights on the table; the hire-date row 30 high; the signers' rows sized, the
    // unused ones left at the default height.
    for (int r = 19; r <= 30; ++r) EXPECT_EQ(s.height(r), 0) << r;
    EXPECT_EQ(s.height(32), 30);
    EXPECT_EQ(s.height(39), 40);
    EXPECT_EQ(s.height(40), 20);
    for (int r = 43; r <= 46; ++r) EXPECT_EQ(s.height(r), 0) << r;
    EXPECT_TRUE(s.merged(30, 16, 26) && s.merged(30, 9, 12)) << "the last inserted row shaped";
}

// The edge cases of both forms, each a certificate of its own; `cells` give the 2016
// form's cells, `cells2020` the 2020 form's.
TEST_F(HealthFormsTest, TheEdgeCasesOfBothForms) {
    struct Case {
        const char* what;
        int marca;
        int number;
        Options o;
        std::function<void(HealthFormsTest&, lists::frmC_Adev*)> setup;
        std::vector<Cell> cells;
        std::vector<Cell> cells2020;
    };
    const Case cases[] = {
        {"no month: an empty table and 0", 41, 12, {}, [](HealthFormsTest&, lists::frmC_Adev* w) { months(w, QString()); },
         {{16, 23, "0"}, {16, 27, "0"}, {20, 5, ""}, {20, 9, ""}, {30, 5, ""}, {17, 6, "30.04.2024"}},
         {{14, 27, "0"}, {19, 5, ""}, {23, 5, ""}}},
        {"the codes left out", 41, 12, {false, false, false, true}, nullptr,
         {{16, 27, "42"}, {20, 5, "01"}, {23, 5, "04"}, {24, 5, "08"}, {27, 5, "12"}, {28, 5, ""}},
         {{14, 27, "42"}, {22, 5, "04"}, {23, 5, "08"}, {26, 5, "12"}}},
        {"one total over the person's two numbers", 42, 12, {}, nullptr,
         {{16, 27, "60"}, {20, 9, "8"}, {6, 13, "Marin Gheorghe"}, {4, 3, "12"}},
         {{14, 27, "60"}, {19, 9, "8"}}},
        {"the current month included, dated in the month", 41, 12, {},
         [](HealthFormsTest&, lists::frmC_Adev* w) {
             including(w, true);
             dated(w, "2024/05/20");
         },
         {{16, 27, "63"}, {17, 6, "20.05.2024"}, {4, 9, "20.05.2024"}}, {{14, 27, "63"}, {15, 6, "20.05.2024"}}},
        {"no CNP: her own certificates, sector 3, no issue date of 1900", 43, 12, {}, nullptr,
         {{16, 27, "6"}, {20, 5, "01"}, {20, 9, "4"}, {21, 5, "15"}, {22, 5, ""}, {6, 10, "doamna"},
          {7, 4, ""}, {8, 2, "SPCEP S3"}, {8, 13, ""}, {9, 24, "3"}},
         {{14, 27, "6"}, {20, 5, "15"}, {7, 10, "doamna"}, {9, 13, ""}, {10, 24, "3"}}},
        {"no CNP and no document data", 44, 12, {}, nullptr,
         {{16, 27, "7"}, {20, 9, "7"}, {21, 5, ""}, {8, 2, ""}, {9, 24, ""}, {7, 13, "CI"}},
         {{14, 27, "7"}, {20, 5, ""}}},
        {"a number below 1 is no number", 41, 0, {}, nullptr, {{4, 3, ""}, {4, 9, "10.06.2024"}}, {{5, 7, ""}}},
        {"a negative number neither", 41, -4, {}, nullptr, {{4, 3, ""}}, {{5, 7, ""}}},
    };
    for (int type : {4, 10}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << type << ": " << c.what);
            lists::frmC_Adev* w = openForm(type);
            ASSERT_TRUE(w);
            if (c.setup) c.setup(*this, w);
            const Shown s = print(w, type, c.marca, c.number, c.o);
            EXPECT_EQ(s.printed.previews, 1);
            for (const Cell& cell : type == 4 ? c.cells : c.cells2020)
                EXPECT_EQ(s.at(cell.r, cell.c), QString::fromUtf8(cell.text)) << cell.r << "," << cell.c;
            delete w;
            QApplication::processEvents();
        }
    }
}

// December with the current month: the certificate dated the first day of the next month
// ends the 2016 period on that day and the 2020 period on 31 December; the header
// picture stands for the unit rows, which December does not have.
TEST_F(HealthFormsTest, DecemberDatedOnTheFirstOfJanuary) {
    pictureFile(QStringLiteral("antet_adevsan.jpg"));
    struct Case {
        int type;
        const char* date;
        int row, col;
        const char* end;
    };
    const Case cases[] = {{4, "2024/01/01", 17, 6, "01.01.2024"}, {10, "2024/01/01", 15, 6, "31.12.2023"},
                          {4, "2024/01/02", 17, 6, "31.12.2023"}, {10, "2023/12/31", 15, 6, "31.12.2023"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.type << " " << c.date);
        lists::frmC_Adev* w = openForm(c.type);
        ASSERT_TRUE(w);
        including(w, true);
        dated(w, c.date);
        GCf_A_s = 2023;
        GCf_L_s = 12;
        const Shown s = print(w, c.type, 41, 3, {});
        GCf_A_s = 2024;
        GCf_L_s = 5;
        EXPECT_EQ(s.printed.previews, 1);
        EXPECT_EQ(s.at(c.row, c.col), QLatin1String(c.end));
        // January 2023 to December 2023: 01 of April, May and June, 02, 03, 04, 05, 06.
        EXPECT_EQ(s.at(c.type == 4 ? 16 : 14, 27), QStringLiteral("39"));
        EXPECT_FALSE(s.shown(1));
        EXPECT_TRUE(s.at(1, 2).isEmpty());
        delete w;
        QApplication::processEvents();
    }
}

TEST_F(HealthFormsTest, SignersOnTheRightOnlyStartAtTheTopOfTheirColumn) {
    for (int type : {4, 10}) {
        SCOPED_TRACE(type);
        lists::frmC_Adev* w = openForm(type);
        ASSERT_TRUE(w);
        signers(w, false, true);
        const Shown s = print(w, type, 44, 1, {});
        const int top = type == 4 ? 39 : 31;
        EXPECT_EQ(s.at(top, 16), QStringLiteral("Director"));
        EXPECT_EQ(s.at(top + 1, 16), QStringLiteral("Ionescu Maria"));
        EXPECT_EQ(s.at(top + 2, 16), QStringLiteral("Contabil sef"));
        EXPECT_EQ(s.at(top + 3, 16), QStringLiteral("Stanescu Stefan"));
        for (int r = top; r < top + 8; ++r) EXPECT_TRUE(s.at(r, 3).isEmpty()) << r;
        delete w;
        QApplication::processEvents();
    }
}

TEST_F(HealthFormsTest, CoInsuredBoxWithoutCoInsuredPersons) {
    for (int type : {4, 10}) {
        SCOPED_TRACE(type);
        lists::frmC_Adev* w = openForm(type);
        ASSERT_TRUE(w);
        const int title = type == 4 ? 34 : 26;
        const Shown on = print(w, type, 44, 1, {true, false, false, false});
        EXPECT_EQ(on.sheet.rowCount(), type == 4 ? 46 : 40);
        EXPECT_EQ(on.at(title, 3), QStringLiteral("Domnul"));
        EXPECT_EQ(on.at(title, 6), QStringLiteral("Stan Vasile"));
        for (int r = title; r <= title + 3; ++r) EXPECT_TRUE(on.shown(r)) << r;
        for (int r = title + 1; r <= title + 3; ++r) {
            EXPECT_TRUE(on.at(r, 10).isEmpty() && on.at(r, 22).isEmpty()) << r;
            EXPECT_EQ(on.bottom(r, 10), 1) << r;
        }
        const Shown off = print(w, type, 44, 1, {});
        for (int r = title; r <= title + 3; ++r) EXPECT_FALSE(off.shown(r)) << r;
        EXPECT_EQ(off.bottom(title + 1, 10), -1);
        delete w;
        QApplication::processEvents();
    }
}

// Two certificates in one run: the second is drawn on a fresh template, so nothing of the
// first (persons, codes, last certificates, inserted rows, signers, row states) is left.
TEST_F(HealthFormsTest, TheSecondCertificateOfARunShowsNothingOfTheFirst) {
    for (int type : {4, 10}) {
        SCOPED_TRACE(type);
        lists::frmC_Adev* w = openForm(type);
        ASSERT_TRUE(w);
        const TemplateShape shape =
            ReadTemplateShape(type == 4 ? QStringLiteral("AdeverintaSanatate2016") : QStringLiteral("AdeverintaSanatate2020"));
        const Shown first = marinAll(w, type);
        ASSERT_EQ(first.sheet.rowCount(), 48);
        untick(w);
        const Shown second = print(w, type, 44, 13, {});
        EXPECT_EQ(second.sheet.rowCount(), shape.rows);
        for (int r = 1; r <= second.sheet.rowCount(); ++r)
            for (int c = 1; c <= second.sheet.colCount(); ++c) {
                const QString t = second.at(r, c);
                EXPECT_FALSE(t.contains(QStringLiteral("Marin")) || t.startsWith(QStringLiteral("Seria")) ||
                             t.contains(QStringLiteral("Director")) || t.contains(QStringLiteral("Prezenta")) ||
                             t == QStringLiteral("08"))
                    << r << "," << c << " " << t.toStdString();
                EXPECT_TRUE(second.height(r) == 0 || (type == 4 && (r == 5 || r == 19)) ||
                            (type == 10 && (r == 6 || r == 18 || r == 25)))
                    << r << " height " << second.height(r);
            }
        EXPECT_EQ(second.at(type == 4 ? 16 : 14, 27), QStringLiteral("7"));
        EXPECT_EQ(second.bottom(type == 4 ? 33 : 25, 6), -1) << "no hire-date line";
        EXPECT_FALSE(second.shown(type == 4 ? 34 : 26));
        delete w;
        QApplication::processEvents();
    }
}

// Every cell the builders write lies on a cell the template declares, with its fixed
// text unchanged, every merge is one of the template's, and no row is added beyond those
// the data asks for; with the fixture holding a value for each, no value cell is left
// empty.
TEST_F(HealthFormsTest, EveryWriteLandsOnTheTemplatesCells) {
    struct Case {
        int type;
        const char* name;
        int dayModel, dayExtra;  // the row the inserted day rows copy, and their number
        int coModel, coExtra;
        std::set<std::pair<int, int>> emptyAllowed;  // template cells the data leaves empty
    };
    // The fixture's unit has no locality; the 2016 table's closing row has no text; two
    // signers on each side use half of the signature rows; no signature picture exists.
    std::set<std::pair<int, int>> empty2016 = {{2, 2}, {31, 16}}, empty2020;
    for (int r = 43; r <= 46; ++r) empty2016.insert({{r, 3}, {r, 16}});
    for (int r = 35; r <= 40; ++r) empty2020.insert({{r, 3}, {r, 16}});
    for (int r = 32; r <= 40; r += 2) empty2020.insert({{r, 11}, {r, 25}});
    const Case cases[] = {
        {4, "AdeverintaSanatate2016", 30, 1, 37, 1, empty2016},
        {10, "AdeverintaSanatate2020", 23, 7, 29, 1, empty2020},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TemplateShape t = ReadTemplateShape(QLatin1String(c.name));
        ASSERT_GT(t.rows, 0);
        lists::frmC_Adev* w = openForm(c.type);
        ASSERT_TRUE(w);
        signers(w, true, true);
        const Shown s = print(w, c.type, 41, 12, kAll, [&] {
            control<QLineEdit>(w, QStringLiteral("Tx_Serv"))->setText(QStringLiteral("medicul de familie"));
        });
        ASSERT_EQ(s.sheet.rowCount(), t.rows + c.dayExtra + c.coExtra);
        EXPECT_EQ(s.colCount, t.cols);
        // A row of the filled form as the template row it stands for.
        auto templateRow = [&](int r) {
            const int dayAt = c.dayModel + 1, coAt = c.coModel + 1 + c.dayExtra;
            if (r >= dayAt && r < dayAt + c.dayExtra) return c.dayModel;
            if (r >= dayAt + c.dayExtra) r -= c.dayExtra;
            const int coFrom = coAt - c.dayExtra;
            if (r >= coFrom && r < coFrom + c.coExtra) return c.coModel;
            if (r >= coFrom + c.coExtra) r -= c.coExtra;
            return r;
        };
        std::set<std::pair<int, int>> written;
        for (int r = 1; r <= s.sheet.rowCount(); ++r)
            for (int col = 1; col <= s.sheet.colCount(); ++col) {
                const QString text = s.at(r, col);
                if (text.isEmpty()) continue;
                const auto key = std::make_pair(templateRow(r), col);
                const auto it = t.cells.find(key);
                ASSERT_NE(it, t.cells.end()) << "written outside the template's cells: " << r << "," << col << " "
                                             << text.toStdString();
                if (!it->second.isEmpty()) {
                    EXPECT_EQ(text, it->second) << r << "," << col;
                }
                written.insert(key);
            }
        std::set<std::tuple<int, int, int, int>> spans;
        for (const corvalt::print::Span& sp : t.spans) spans.insert({sp.r1, sp.c1, sp.r2, sp.c2});
        for (const corvalt::print::Span& sp : s.sheet.spans()) {
            const int r = templateRow(sp.r1);
            EXPECT_TRUE(sp.r1 == sp.r2 && spans.count({r, sp.c1, r, sp.c2}))
                << "a merge the template does not hold: " << sp.r1 << "," << sp.c1 << "-" << sp.r2 << "," << sp.c2;
        }
        for (const auto& [key, text] : t.cells)
            if (text.isEmpty() && !c.emptyAllowed.count(key)) {
                EXPECT_TRUE(written.count(key)) << "value cell left empty: " << key.first << "," << key.second;
            }
        delete w;
        QApplication::processEvents();
    }
}

// The stops: a unit row that the month does not have, an employee who is not in the
// register, a failing sick-leave reading; nothing previewed, the busy flag off and the
// grid's filling ended.
TEST_F(HealthFormsTest, EveryStopEndsTheFillingOfTheGrid) {
    struct Case {
        const char* what;
        std::function<void()> before;
        std::function<void()> after;
        const char* status;
    };
    const Case cases[] = {
        {"no unit row", [] { GCf_L_s = 3; }, [] { GCf_L_s = 5; }, "Nu exista inregistrari pentru aceste conditii..."},
        {"no person", [] { DBConn->Execute(QStringLiteral("UPDATE pPerson SET Marca = 45 WHERE Marca = 44")); },
         [] { DBConn->Execute(QStringLiteral("UPDATE pPerson SET Marca = 44 WHERE Marca = 45")); },
         "Nu exista inregistrari pentru aceste conditii..."},
        {"the sick-leave reading fails",
         [] { DBConn->Execute(QStringLiteral("ALTER TABLE pArhFoiBoala RENAME TO pArhFoiBoalaX")); },
         [] { DBConn->Execute(QStringLiteral("ALTER TABLE pArhFoiBoalaX RENAME TO pArhFoiBoala")); }, ""},
    };
    for (int type : {4, 10}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << type << ": " << c.what);
            lists::frmC_Adev* w = openForm(type);
            ASSERT_TRUE(w);
            choose(w, 44);
            c.before();
            boxes.texts.clear();
            const Shown s = print(w, type, 44, 1, {});
            if (c.after) c.after();
            EXPECT_EQ(s.printed.previews, 0);
            EXPECT_FALSE(w->printGrid(type == 4 ? 2 : 6)->Filling());
            EXPECT_FALSE(workspace()->busy());
            EXPECT_EQ(workspace()->statusText(), QLatin1String(c.status));
            if (!*c.status) {
                EXPECT_EQ(boxes.texts.size(), 1) << "the failure told once";
            }
            delete w;
            QApplication::processEvents();
        }
    }
}

}  // namespace
}  // namespace corvalt::lists::adevhealth

namespace corvalt::lists::adevhealth {
namespace {

// The clerk's way: the employee's number and the certificate's number typed, the boxes
// ticked, F9; the printing run passes the boxes to the form's builder.
TEST_F(HealthFormsTest, F9PrintsTheFormWithTheTickedBoxes) {
    for (int type : {4, 10}) {
        SCOPED_TRACE(type);
        lists::frmC_Adev* w = openForm(type);
        ASSERT_TRUE(w);
        control<fernholt::DBTextBox>(w, QStringLiteral("DBtx_Marca"))->setText(QStringLiteral("41"));
        control<fernholt::DBTextBox>(w, QStringLiteral("DBtx_NrAdev"))->setText(QStringLiteral("7"));
        for (const char* box : {"chk_CuCoasig", "chk_CuUltCM", "chk_Fara567"})
            control<fernholt::DBCheckBox>(w, QLatin1String(box))->setValue(1);
        control<fernholt::DBCheckBox>(w, QStringLiteral("chk_CuDataAng"))->setValue(0);
        Shown s;
        s.printed = liststesting::PrintGrid(
            w->printGrid(type == 4 ? 2 : 6), false,
            [&] {
                QApplication::setActiveWindow(w);
                QWidget* f = QApplication::focusWidget();
                QTest::keyClick(f && (f == w || w->isAncestorOf(f)) ? f : w, Qt::Key_F9);
                QApplication::processEvents();
            },
            0, [&](const corvalt::print::TabulorGrid& g) { s.sheet = g.sheet(); });
        EXPECT_EQ(s.printed.previews, 1) << boxes.texts.join(QLatin1Char('/')).toStdString();
        const bool y2016 = type == 4;
        EXPECT_EQ(s.at(y2016 ? 4 : 5, y2016 ? 3 : 7), QStringLiteral("7"));
        EXPECT_EQ(s.at(y2016 ? 6 : 7, 13), QStringLiteral("Marin Gheorghe"));
        EXPECT_EQ(s.at(y2016 ? 16 : 14, 27), QStringLiteral("42")) << "without the codes left out";
        EXPECT_TRUE(s.at(y2016 ? 19 : 18, 16).startsWith(QStringLiteral("Seria si numarul")));
        EXPECT_EQ(s.at(y2016 ? 20 : 19, 16), QStringLiteral("Seria:AB Nr:0003 Cod diag:102 Valabil pana:09.06.2023"));
        // Eight codes: no day row added to the 2016 table, three to the 2020 one; a
        // co-insured row added to both; the hire-date row empty.
        const int shift = y2016 ? 0 : 3;
        EXPECT_EQ(s.at((y2016 ? 37 : 29) + shift + 1, 10), QStringLiteral("Marin Maria"));
        EXPECT_TRUE(s.at((y2016 ? 33 : 25) + shift, 6).isEmpty());
        delete w;
        QApplication::processEvents();
    }
}

}  // namespace
}  // namespace corvalt::lists::adevhealth
