// The reduced statements of two rows per person over the list fixture: the extended
// statement of 27 columns and the detailed statement's gross and net sheets, against
// the dumps of golden/stplred2/DERIVATION.md.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>

#include "lists/ListWindow.h"
#include "lists/statements/LsStPlRed2.h"
#include "lists/statements/StPlDispatch.h"
#include "lists/statements/modLsStPl.h"
#include "platform/print/Sheet.h"
#include "platform/print/TabulorGrid.h"
#include "lists/tests/listcore_support.h"
#include "platform/value/testing/TestFolders.h"


namespace corvalt::lists::stplred2test {
namespace {

using corvalt::Value;

QString golden(const QString& name) {
    QFile f(corvalt::testing::testFolder("CORVALT_LISTS_GOLDEN") + QStringLiteral("/stplred2/") + name);
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("<missing ") + name + QLatin1Char('>');
    return QString::fromUtf8(f.readAll());
}

QStringList rowOf(const QString& dump, int row) {
    QStringList out;
    const QString head = QStringLiteral("R%1 ").arg(row);
    for (const QString& l : dump.split(QLatin1Char('\n')))
        if (l.startsWith(head)) out << l;
    return out;
}

class StPlRed2Test : public listcoretest::ListCoreTest {
protected:
    void SetUp() override {
        ListCoreTest::SetUp();
        levels({0, 1, 3});
        state().tick(QStringLiteral("ck_Filt(1)")).text(QStringLiteral("DBtx_LocM"), QStringLiteral("3"));
    }
    void levels(std::initializer_list<int> on) {
        for (int i = 0; i < 4; ++i) state().level(i, std::find(on.begin(), on.end(), i) != on.end());
    }
    static QString at(int marca) {
        return QStringLiteral(" WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=%1").arg(marca);
    }
    liststesting::Printed printOstrane() {
        state().type(0, 1, QStringLiteral("1-Extinse (2rd)"));
        return liststesting::PrintList(window);
    }
};

// ---- The extended statement, two rows per person ----

TEST_F(StPlRed2Test, OstraneAgainstTheHandWrittenDump) {
    exec(QStringLiteral("UPDATE pCorvalt SET AlteDrept=-150") + at(liststesting::kMarin));
    exec(QStringLiteral("UPDATE pCorvalt SET OreInvo=14, OreNemot=10, CheltProfEf=100, VenitNet=13000") +
         at(liststesting::kRadu));
    exec(QStringLiteral("UPDATE CFGCorvalt SET Semn1='Director', NumeSemn1='Ion Pop', Semn2='Contabil sef', "
                        "NumeSemn2='Ana Vlad', Semn3=NULL, NumeSemn3=NULL, Semn4='Casier', NumeSemn4=NULL, "
                        "Semn5='Sef personal', NumeSemn5='Dan Toma' WHERE CodNod=1"));
    const auto p = printOstrane();
    EXPECT_EQ(p.previews, 1);
    EXPECT_TRUE(p.boxes.isEmpty()) << p.boxes.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(p.cells, golden(QStringLiteral("ostrane.txt")));
}

// The signature rows stand right under the statement, above the summary block; with
// the signatures in the footer the general total ends a recorded section.
TEST_F(StPlRed2Test, OstraneSignaturesSummaryAndRecordedSections) {
    levels({3});
    state().tick(QStringLiteral("ck_PuneCentralizator"));
    auto p = printOstrane();
    EXPECT_TRUE(p.boxes.isEmpty()) << p.boxes.join(QLatin1Char('|')).toStdString();
    // General total rows 5 and 6, roles 7, names 8, then the summary block's title row
    // and its heading.
    EXPECT_TRUE(rowOf(p.cells, 7).join('\n').contains(QStringLiteral("|Director|"))) << p.cells.toStdString();
    EXPECT_TRUE(rowOf(p.cells, 8).join('\n').contains(QStringLiteral("|Ionescu Maria|")));
    EXPECT_TRUE(rowOf(p.cells, 10).join('\n').contains(QStringLiteral("|ANGAJATI - ")));
    ASSERT_TRUE(p.pageRows.has_value());
    EXPECT_EQ(*p.pageRows, (std::vector<int32_t>{5}));

    state().tick(QStringLiteral("ck_PuneCentralizator"), false).tick(QStringLiteral("ck_SemnInFooter"));
    p = printOstrane();
    EXPECT_TRUE(rowOf(p.cells, 7).isEmpty());
    ASSERT_TRUE(p.pageRows.has_value());
    EXPECT_EQ(*p.pageRows, (std::vector<int32_t>{5, 5}));
}

// Each person block is framed: a thin line under its second row across the columns,
// one under the function's first row cell (column 9), thin lines left of column 1 and
// right of column 27 over both rows; the total blocks after the loop get the side
// lines too. Work place 3: Marin in rows 6-7, Radu 8-9, the totals 10-11 and 12-13.
TEST_F(StPlRed2Test, OstraneFramesEachPersonBlock) {
    state().tick(QStringLiteral("ck_SemnInFooter")).type(0, 1, QStringLiteral("1-Extinse (2rd)"));
    using corvalt::print::SideBottom;
    using corvalt::print::SideLeft;
    using corvalt::print::SideRight;
    struct Line {
        int row, col, side;
    };
    std::vector<Line> thin;
    for (int r : {6, 8}) {
        for (int c = 1; c <= 27; ++c) thin.push_back({r + 1, c, SideBottom});
        thin.push_back({r, 9, SideBottom});
    }
    for (int r = 6; r <= 13; ++r) {
        thin.push_back({r, 1, SideLeft});
        thin.push_back({r, 27, SideRight});
    }
    std::vector<int> widths;
    int inside = 0;  // under the first row of a block, outside the function's cell
    auto* grid = lists::ListWindow(window).Grid(lists::ctl::xSgr_Lst1);
    liststesting::PrintGrid(grid, false, [this] { modLsStPl::SelLsStPl(window); }, 0,
                            [&](const corvalt::print::TabulorGrid& g) {
                                for (const Line& l : thin)
                                    widths.push_back(g.sheet().style(l.row, l.col).border[l.side].width);
                                inside = g.sheet().style(6, 13).border[SideBottom].width;
                            });
    EXPECT_EQ(inside, -1);
    ASSERT_EQ(widths.size(), thin.size());
    for (size_t i = 0; i < thin.size(); ++i)
        EXPECT_EQ(widths[i], 1) << "R" << thin[i].row << " C" << thin[i].col << " side " << thin[i].side;
}

// A record set that the database refuses ends the statement without a preview, the
// clerk told which statement failed.
TEST_F(StPlRed2Test, OstraneARefusedRecordSetEndsTheStatement) {
    exec(QStringLiteral("ALTER TABLE pCorvalt RENAME COLUMN DedSupli TO DedSupli_x"));
    auto p = printOstrane();
    EXPECT_EQ(p.previews, 0);
    ASSERT_EQ(p.boxes.size(), 1);
    EXPECT_TRUE(p.boxes[0].contains(QStringLiteral("LsStPlOstrane"))) << p.boxes[0].toStdString();
}

// ---- The detailed statement: the gross sheet, then the net sheet ----

class BrevikDetTest : public StPlRed2Test {
protected:
    // The dump of each preview, in order.
    struct Sheets {
        liststesting::Printed printed;
        QStringList dumps;
    };
    Sheets printDet(const std::function<void(const corvalt::print::TabulorGrid&)>& also = {}) {
        state().type(0, 1, QStringLiteral("1-Redus, cu detalii (2rd)"));
        Sheets s;
        auto* grid = lists::ListWindow(window).Grid(lists::ctl::xSgr_Lst1);
        s.printed = liststesting::PrintGrid(grid, false, [this] { modLsStPl::SelLsStPl(window); }, 0,
                                            [&](const corvalt::print::TabulorGrid& g) {
                                                s.dumps << liststesting::CellDump(g);
                                                if (also) also(g);
                                            });
        return s;
    }
    // Marin: a month of 600 hours; Radu: 160 hours and one family-event day of 8 hours,
    // sick pay of the health fund 500 over 5 days of which a certificate with a notice
    // of 200 over 2 days; both without a base salary; their tax as calculated.
    void detailedMonth() {
        exec(QStringLiteral("UPDATE pCorvalt SET SalBaza=0, OreEfLuc=600, ImpozitLC=241") + at(liststesting::kMarin));
        exec(QStringLiteral("UPDATE pCorvalt SET SalBaza=0, OreEfLuc=160, LB_CAS=500, ZB_CAS=5, ImpozitLC=1300") +
             at(liststesting::kRadu));
        exec(QStringLiteral("UPDATE pExtensii SET ZEvFam=1") + at(liststesting::kRadu));
        exec(QStringLiteral("INSERT INTO pFoiBoala (Cod_Unit, Anul, Luna, Marca, CodBoala, Aviz, zBu, zBa, LBu, LBa, "
                            "LBa_diferente) VALUES (1, 2024, 5, %1, 6, 1, 0, 2, 0, 200, 0)")
                 .arg(liststesting::kRadu));
    }
};

TEST_F(BrevikDetTest, BothSheetsAgainstTheHandWrittenDumps) {
    detailedMonth();
    const auto s = printDet();
    EXPECT_TRUE(s.printed.boxes.isEmpty()) << s.printed.boxes.join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(s.dumps.size(), 2);
    EXPECT_EQ(s.dumps[0], golden(QStringLiteral("brevik_det1.txt")));
    EXPECT_EQ(s.dumps[1], golden(QStringLiteral("brevik_det2.txt")));
}

// The minutes are made whole (halves to the even minute) before the division by 60;
// a month beyond 546 hours (32767 minutes) is shown too.
TEST_F(BrevikDetTest, WholeHoursOfTheMinutes) {
    for (const auto& [minutes, hours] : {std::pair{10080.5, 168}, std::pair{10081.5, 168}, std::pair{10138.5, 168},
                                         std::pair{10139.5, 169}, std::pair{10140.5, 169}, std::pair{59.5, 1}, std::pair{36000.0, 600}})
        EXPECT_EQ(modLsStPl::DetWholeHours(minutes), hours) << minutes;
}

// Closing the gross sheet's preview always opens the net sheet, read afresh; an empty
// record set ends the statement with the status text and no net sheet.
TEST_F(BrevikDetTest, TheNetSheetFollowsTheGrossSheet) {
    auto s = printDet();
    ASSERT_EQ(s.printed.previews, 2);
    EXPECT_TRUE(rowOf(s.dumps[0], 1).join('\n').contains(QStringLiteral("|negociat|")) ||
                rowOf(s.dumps[0], 2).join('\n').contains(QStringLiteral("|negociat|")));
    EXPECT_TRUE(rowOf(s.dumps[1], 2).join('\n').contains(QStringLiteral("|Ajutor|")));
    // A pay row changed while the gross sheet is shown reaches the net sheet.
    s = printDet([](const corvalt::print::TabulorGrid&) {
        static int n = 0;
        if (n++ == 0) DBConn->Execute(QStringLiteral("UPDATE pCorvalt SET CastigBrut=21000 WHERE Marca=8"));
    });
    ASSERT_EQ(s.dumps.size(), 2);
    EXPECT_TRUE(s.dumps[0].contains(QStringLiteral("|20000|")));
    EXPECT_TRUE(rowOf(s.dumps[1], 7).join('\n').contains(QStringLiteral("|21000|"))) << s.dumps[1].toStdString();

    state().text(QStringLiteral("DBtx_LocM"), QStringLiteral("99"));
    s = printDet();
    EXPECT_EQ(s.printed.previews, 0);
}

// Work place 1 by commission: Popescu, Dobre and Enache of commission 1, then Vip of
// commission 2. The commission change closes the work place's block (rows 11-12, no
// caption) and repeats its heading (row 13); the commission has no heading and no
// total. Hours: 168 + 160 (Dobre, no daily hours: his 160 alone) + 168 = 496 since the
// first heading, 168 since the second, 664 in all.
TEST_F(BrevikDetTest, ACommissionChangeRepeatsTheWorkPlace) {
    levels({0, 1, 2, 3});
    state().text(QStringLiteral("DBtx_LocM"), QStringLiteral("1"));
    const auto s = printDet();
    ASSERT_EQ(s.dumps.size(), 2);
    const QString& d = s.dumps[0];
    EXPECT_FALSE(d.contains(QStringLiteral("COMISIA")));
    EXPECT_EQ(d.count(QStringLiteral("|LOC DE MUNCA : 1 - Atelier|")), 2);
    EXPECT_TRUE(rowOf(d, 4).join('\n').contains(QStringLiteral("LOC DE MUNCA")));
    EXPECT_TRUE(rowOf(d, 13).join('\n').contains(QStringLiteral("LOC DE MUNCA")));
    for (const QString& l : rowOf(d, 11)) EXPECT_GE(l.section(QLatin1Char(' '), 1, 1).mid(1).toInt(), 5) << l.toStdString();
    EXPECT_TRUE(rowOf(d, 12).contains(QStringLiteral("R12 C7 R12C7:R12C8 R - |496+  0|"))) << d.toStdString();
    EXPECT_TRUE(rowOf(d, 14).contains(QStringLiteral("R14 C1 - R - |4|")));
    EXPECT_TRUE(rowOf(d, 17).contains(QStringLiteral("R17 C7 R17C7:R17C8 R - |168+  0|")));
    EXPECT_TRUE(rowOf(d, 18).contains(QStringLiteral("R18 C1 R18C1:R18C4 L - |TOTAL    GENERAL : |")));
    EXPECT_TRUE(rowOf(d, 19).contains(QStringLiteral("R19 C7 R19C7:R19C8 R - |664+  0|")));
}

// The gross sheet in PDF, read back with pdftotext: in the fixed-width font every
// value of a column ends at the same character as its caption above it.
TEST_F(BrevikDetTest, TheGrossSheetInPdfKeepsItsColumns) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) GTEST_SKIP() << "no pdftotext";
    detailedMonth();
    QDir().mkpath(corvalt::testing::testFolder("CORVALT_LISTS_ARTEFACTS"));
    const QString pdf = corvalt::testing::testFolder("CORVALT_LISTS_ARTEFACTS", "/brevik-det1.pdf");
    int n = 0;
    printDet([&](const corvalt::print::TabulorGrid& g) {
        if (n++ == 0) const_cast<corvalt::print::TabulorGrid&>(g).WritePdf(pdf);
    });
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(tool.waitForFinished(20000));
    const QStringList lines = QString::fromUtf8(tool.readAllStandardOutput()).split(QLatin1Char('\n'));
    auto lineWith = [&lines](const QString& text) {
        for (const QString& l : lines)
            if (l.contains(text)) return l;
        return QString();
    };
    // The person rows: "1 Marin Ana ... 3700 ... 3700" and "2 Radu Mihai ... 19500 ... 20000";
    // the hours "600+" and "168+" of the second rows.
    const QString marin = lineWith(QStringLiteral("Marin Ana"));
    const QString radu = lineWith(QStringLiteral("Radu Mihai"));
    ASSERT_FALSE(marin.isEmpty());
    ASSERT_FALSE(radu.isEmpty());
    const auto end = [](const QString& line, const QString& value) {
        const int at = line.lastIndexOf(value);
        return at < 0 ? -1 : at + int(value.size());
    };
    EXPECT_EQ(end(marin, QStringLiteral("3700")), end(radu, QStringLiteral("20000"))) << marin.toStdString() << "\n"
                                                                                       << radu.toStdString();
    EXPECT_EQ(end(lineWith(QStringLiteral("600+")), QStringLiteral("600+")),
              end(lineWith(QStringLiteral("168+")), QStringLiteral("168+")));
    // The realised salaries, right-aligned in the columns 7-8: 3700 and 19500.
    EXPECT_EQ(marin.indexOf(QStringLiteral("3700")) + 4, radu.indexOf(QStringLiteral("19500")) + 5);
}

// With a sub-section chosen, header line 8 names it; without one the line is empty.
TEST_F(BrevikDetTest, TheSubSectionInHeaderLine8) {
    state().id(QStringLiteral("DBcb_SubSectia"), Value(int32_t(0)));
    auto s = printDet();
    ASSERT_EQ(s.dumps.size(), 2);
    for (const QString& d : s.dumps) EXPECT_TRUE(d.contains(QStringLiteral("H8.2 | - Sectia: -nedefinit - |"))) << d.toStdString();
    state().id(QStringLiteral("DBcb_SubSectia"), Value(int32_t(-1)));
    s = printDet();
    ASSERT_EQ(s.dumps.size(), 2);
    EXPECT_FALSE(s.dumps[0].contains(QStringLiteral("H8.")));
}

// The net sheet's record set refused while the gross sheet is shown: the net sheet
// ends with its own message, the statement closes normally and the grid is cleared.
TEST_F(BrevikDetTest, ANetSheetThatFailsLeavesTheGrossSheetDone) {
    auto s = printDet([](const corvalt::print::TabulorGrid&) {
        DBConn->Execute(QStringLiteral("ALTER TABLE pCorvalt RENAME COLUMN CiSom TO CiSom_x"));
    });
    EXPECT_EQ(s.printed.previews, 1);
    ASSERT_EQ(s.printed.boxes.size(), 1);
    EXPECT_TRUE(s.printed.boxes[0].contains(QStringLiteral("frm_CfgLst1::LsStPlBrevik_det2")))
        << s.printed.boxes[0].toStdString();
    EXPECT_EQ(lists::ListWindow(window).Grid(lists::ctl::xSgr_Lst1)->GetRowCount(), 0);
}

}  // namespace
}  // namespace corvalt::lists::stplred2test
