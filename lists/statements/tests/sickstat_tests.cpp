// The sick-leave statement, the detailed lists and the reduced list on the list
// fixture (lists/testing/ListFixture.cpp, May 2024) with certificates of their own:
// the hand-written dumps of golden/sickstat/DERIVATION.md, the group configurations,
// the level and page rules, the layouts of the detailed list, the reduced list's
// funds, every order option and the failing certificate.
//
// The certificates (the fixture's own are removed first):
//   c1, c2  1 Popescu (LM 1, CP 1)  code 0   zBu 3, LBu 300 / zBu 2, LBu 200
//   c3      2 Ionescu (LM 2, CP 1)  code 3   zBa 10, LBa 1234.5
//   c4      5 Marin   (LM 3, CP 2)  code 17  zBu 4, LBu 400, zBa 1, LBa 100
//   c5      6 Stan    (LM 2, CP 1)  code 30  zBu 1, LBu 100
// Groups paid: by the employer 0 (so 16 and 17) and 12, by the insurance 3 and 12.
#include <QFile>

#include <algorithm>
#include <vector>

#include "lists/statements/LsStPlFB.h"
#include "lists/ListWindow.h"
#include "lists/tests/listcore_support.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/testing/TestFolders.h"
#include "shell/modLsUtils.h"

namespace corvalt::lists::sickstattest {
namespace {

using corvalt::Value;

QString golden(const QString& name) {
    QFile f(corvalt::testing::testFolder("CORVALT_LISTS_GOLDEN") + QStringLiteral("/sickstat/") + name);
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("<missing ") + name + QLatin1Char('>');
    return QString::fromUtf8(f.readAll());
}

QStringList rowsOf(const QString& dump) {
    QStringList out;
    for (const QString& line : dump.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1Char('R'))) out << line;
    return out;
}

// The lines of the dump that hold the text.
QStringList holding(const QString& dump, const QString& text) {
    QStringList out;
    for (const QString& line : rowsOf(dump))
        if (line.contains(text)) out << line;
    return out;
}

class SickListsTest : public listcoretest::ListCoreTest {
protected:
    void SetUp() override {
        ListCoreTest::SetUp();
        GCf_InRon = 1;
        GCf_iCop2DTM = 0;
        GCf_CuDetFB = 0;
        for (auto& row : GCf_PrFB) row.fill(0);
        for (int g : {0, 16, 17, 12}) GCf_PrFB[1][size_t(g)] = 1;
        for (int g : {3, 12}) GCf_PrFB[2][size_t(g)] = 1;
        exec(QStringLiteral("DELETE FROM pFoiBoala"));
        exec(QStringLiteral("UPDATE pCorvalt SET zB_Uni=0, LB_Uni=0, zB_CAS=0, LB_CAS=0"));
        cert(1, 0, 3, 300, 0, 0);
        cert(1, 0, 2, 200, 0, 0);
        cert(2, 3, 0, 0, 10, 1234.5);
        cert(5, 17, 4, 400, 1, 100);
        cert(6, 30, 1, 100, 0, 0);
    }
    // A certificate of May; `more` gives further columns as ", Col" / ", value" pairs.
    static void cert(int marca, int code, double zbu, double lbu, double zba, double lba,
                     const QString& cols = QString(), const QString& values = QString()) {
        exec(QStringLiteral("INSERT INTO pFoiBoala (Cod_Unit, Anul, Luna, Marca, CodBoala, zBu, LBu, zBa, LBa, zBCal, "
                            "D_InFB, D_SfFB%1) VALUES (1, 2024, 5, %2, %3, %4, %5, %6, %7, %8, '2024-05-06', "
                            "'2024-05-10'%9)")
                 .arg(cols)
                 .arg(marca)
                 .arg(code)
                 .arg(zbu)
                 .arg(lbu)
                 .arg(zba)
                 .arg(lba)
                 .arg(zbu + zba)
                 .arg(values));
    }
    void levels(std::initializer_list<int> on) {
        for (int i = 0; i < 4; ++i) state().level(i, std::find(on.begin(), on.end(), i) != on.end());
    }
    // The list of that sub-type from the window's catalogue: 0 Angajator, 1
    // Asigurari, 2 Total, 3 Detaliat, 4 Redus.
    liststesting::Printed print(int subType) {
        state().type(2, subType);
        return liststesting::PrintList(window);
    }
    static QString boxes(const liststesting::Printed& p) { return p.boxes.join(QLatin1Char('|')); }
};

// ---- The statement ----

// The three parts on persons, work places and the grand total, by employee number:
// the code 17 certificate in group 12, the code 30 one reported and counted in group
// 0, Popescu's two certificates of group 0 in one column, 1234.5 with two decimals.
TEST_F(SickListsTest, StatementPartsAgainstTheHandWrittenDumps) {
    levels({0, 1, 3});
    state().order(2);
    struct Case {
        int subType;
        const char* file;
        int mapBoxes;  // the code 30 certificate is in the part
    };
    for (const Case& c : {Case{0, "angajator.txt", 1}, Case{1, "asigurari.txt", 0}, Case{2, "total.txt", 1}}) {
        SCOPED_TRACE(c.file);
        host.boxes.clear();
        const auto p = print(c.subType);
        EXPECT_EQ(p.previews, 1);
        EXPECT_EQ(p.cells, golden(QLatin1String(c.file)));
        EXPECT_TRUE(p.boxes.isEmpty()) << boxes(p).toStdString();
        // The mapping routine's own box, once for the certificate.
        const auto mapped = std::count_if(host.boxes.begin(), host.boxes.end(),
                                          [](const auto& b) { return b.text.contains(QStringLiteral("Caz netratat")); });
        EXPECT_EQ(mapped, c.mapBoxes);
        ASSERT_TRUE(p.pageRows.has_value());
        EXPECT_EQ(*p.pageRows, (std::vector<int32_t>{3, 3}));
        // The statement leaves its pages for the window's page event.
        ASSERT_TRUE(LsPageRows.has_value());
        EXPECT_EQ(*LsPageRows, (std::vector<int32_t>{3, 3}));
    }
}

// The columns each configuration of groups gives, and the amounts of an old-lei month.
TEST_F(SickListsTest, StatementColumnsByGroupConfiguration) {
    levels({3});
    struct Case {
        const char* name;
        std::vector<int> employer, insurance;
        int subType;
        int16_t inRon;
        QStringList lines;  // lines of the dump that must be there
        int columns;        // the last caption's column
    };
    const std::vector<Case> cases = {
        {"the ordinary group alone", {0}, {}, 0, 1,
         {"R1 C5 - R - |Obisnuita|", "R1 C6 - R - |Obisnuita 1-7|", "R1 C7 - R - |Obisnuita 8-14|",
          "R3 C5 - R - |6|", "R4 C5 - R - |600,00|", "R3 C6 - R - |0|", "R4 C7 - R - |0,00|"},
         7},
        {"no group of the part", {}, {3}, 0, 1, {"R3 C1 R3C1:R3C4 L - |T O T A L    G E N E R A L : |"}, 4},
        {"group 3 paid by the insurance only", {0}, {3}, 1, 1, {"R1 C5 - R - |Sarc.-Leh.|", "R4 C5 - R - |1234,50|"}, 5},
        {"group 3 in the total statement", {0}, {3}, 2, 1,
         {"R1 C5 - R - |Obisnuita|", "R1 C6 - R - |Sarc.-Leh.|", "R1 C7 - R - |Obisnuita 1-7|"}, 8},
        {"an old-lei month", {}, {3}, 1, 0, {"R4 C5 - R - |1235|"}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (auto& row : GCf_PrFB) row.fill(0);
        for (int g : c.employer) GCf_PrFB[1][size_t(g)] = 1;
        for (int g : c.insurance) GCf_PrFB[2][size_t(g)] = 1;
        for (int g : c.employer)
            if (g == 0) GCf_PrFB[1][16] = GCf_PrFB[1][17] = 1;
        GCf_InRon = c.inRon;
        const auto p = print(c.subType);
        const QStringList rows = rowsOf(p.cells);
        for (const QString& l : c.lines) EXPECT_TRUE(rows.contains(l)) << l.toStdString() << "\n" << p.cells.toStdString();
        EXPECT_EQ(modLsStPl::GetColsLsStPlFB(int16_t(c.subType)) - 3, c.columns);
        // Nothing is written beyond the part's columns.
        for (const QString& l : rows) EXPECT_LE(l.section(QLatin1Char(' '), 1, 1).mid(1).toInt(), c.columns) << l.toStdString();
    }
}

// The levels: persons only, all four with a change of commission, the total only,
// none; on the total statement (rows by commission, work place, employee).
TEST_F(SickListsTest, StatementLevels) {
    state().order(2);
    levels({0});
    auto p = print(2);
    EXPECT_TRUE(holding(p.cells, QStringLiteral("LOC DE MUNCA")).isEmpty()) << p.cells.toStdString();
    EXPECT_TRUE(holding(p.cells, QStringLiteral("TOTAL")).isEmpty()) << p.cells.toStdString();
    for (const char* l : {"R3 C1 - L - |1|", "R5 C1 - L - |2|", "R7 C1 - L - |3|", "R9 C1 - L - |4|"})
        EXPECT_TRUE(rowsOf(p.cells).contains(QLatin1String(l))) << l << "\n" << p.cells.toStdString();
    EXPECT_EQ(*p.pageRows, (std::vector<int32_t>{3}));

    // Commission 1: work places 1 (Popescu) and 2 (Ionescu, Stan); commission 2: work
    // place 3 (Marin). The change of both gives the totals of work place 2 and of
    // commission 1, then both captions over every column.
    levels({0, 1, 2, 3});
    p = print(2);
    QStringList expected = {"R3 C1 R3C1:R3C6 L - |COMISIA DE PLATA : 1 - Comisia 1|",
                            "R4 C2 R4C2:R4C6 L - |LOC DE MUNCA : 1 - Atelier|",
                            "R7 C2 R7C2:R7C4 L - |TOTAL LOC DE MUNCA : 1 - Atelier|",
                            "R9 C2 R9C2:R9C6 L - |LOC DE MUNCA : 2 - Birou|",
                            "R14 C2 R14C2:R14C4 L - |TOTAL LOC DE MUNCA : 2 - Birou|",
                            "R16 C1 R16C1:R16C4 L - |TOTAL COMISIA DE PLATA : 1 - Comisia 1|",
                            "R18 C1 R18C1:R18C9 L - |COMISIA DE PLATA : 2 - |",
                            "R19 C2 R19C2:R19C9 L - |LOC DE MUNCA : 3 - Depozit|",
                            "R20 C1 - L - |4|",
                            "R22 C2 R22C2:R22C4 L - |TOTAL LOC DE MUNCA : 3 - Depozit|",
                            "R24 C1 R24C1:R24C4 L - |TOTAL COMISIA DE PLATA : 2 - |",
                            "R26 C1 R26C1:R26C4 L - |T O T A L    G E N E R A L : |"};
    QStringList captions;
    for (const QString& l : rowsOf(p.cells))
        if (l.contains(QStringLiteral(" : ")) || l.contains(QStringLiteral(" - L - |4|"))) captions << l;
    EXPECT_EQ(captions.join('\n'), expected.join('\n'));

    levels({3});
    p = print(2);
    QStringList rows = rowsOf(p.cells);
    EXPECT_EQ(rows.filter(QRegularExpression(QStringLiteral("^R[34] "))).size(), 1 + 5 + 5);
    EXPECT_TRUE(rows.filter(QRegularExpression(QStringLiteral("^R([5-9]|\\d\\d) "))).isEmpty()) << p.cells.toStdString();
    EXPECT_EQ(*p.pageRows, (std::vector<int32_t>{3, 3}));

    levels({});
    p = print(2);
    EXPECT_TRUE(rowsOf(p.cells).filter(QRegularExpression(QStringLiteral("^R[3-9] "))).isEmpty());
    EXPECT_EQ(p.previews, 1);
}

// A page closed after each work-place total: the grand total alone on the last page.
TEST_F(SickListsTest, StatementSignaturePageAfterEachWorkPlace) {
    levels({1, 3});
    state().tick(QStringLiteral("x_SaltSemn(0)"));
    const auto p = print(2);
    // The work-place totals in rows 3-4, 5-6 and 7-8, the grand total in 9-10.
    EXPECT_EQ(*p.pageRows, (std::vector<int32_t>{3, 3, 5, 7, 9}));
    EXPECT_EQ(p.rowStarts, (std::vector<int>{3, 5, 7, 9}));
}

// Many persons over several pages (the rows made tall): no two-row block is split,
// whether a page ends on a block or on a caption.
TEST_F(SickListsTest, StatementBlocksNeverSplitOverPages) {
    for (int marca : {3, 7, 8, 9, 12}) cert(marca, 0, 1, 10, 0, 0);
    state().order(2).id(QStringLiteral("DBcb_Spat"), Value(QStringLiteral("6")));
    WindowControls(window).SetValue(QStringLiteral("DBcb_Spat"), Value(QStringLiteral("6")));
    for (const auto& lv : {std::vector<int>{0}, std::vector<int>{0, 1}}) {
        SCOPED_TRACE(lv.size());
        for (int i = 0; i < 4; ++i) state().level(i, std::find(lv.begin(), lv.end(), i) != lv.end());
        const auto p = print(0);
        ASSERT_GE(p.rowStarts.size(), 2u) << "the rows fit on one page";
        // The first rows of the persons' blocks.
        std::vector<int> blocks;
        for (const QString& l : rowsOf(p.cells))
            if (l.contains(QStringLiteral(" C1 - L - |"))) blocks.push_back(l.section(' ', 0, 0).mid(1).toInt());
        for (int start : p.rowStarts) EXPECT_EQ(std::count(blocks.begin(), blocks.end(), start - 1), 0) << start;
    }
}

// A certificate whose sum fails (no sick-leave code): one error box, and the clerk
// told before the preview that sums are missing.
TEST_F(SickListsTest, FailingCertificateShowsOneBoxAndTheClerkIsTold) {
    exec(QStringLiteral("UPDATE pFoiBoala SET CodBoala=NULL WHERE Marca=2"));
    levels({0, 1, 2, 3});
    const auto p = print(1);
    EXPECT_EQ(p.previews, 1);
    ASSERT_EQ(p.boxes.size(), 2) << boxes(p).toStdString();
    EXPECT_TRUE(p.boxes[0].contains(QStringLiteral("Eroare la sumarea foilor de boala"))) << boxes(p).toStdString();
    EXPECT_TRUE(p.boxes[1].contains(QStringLiteral("nu cuprinde sumele a 1 foi de boala"))) << boxes(p).toStdString();
}

// ---- Every order option and the bank filter, on the three kinds of list ----

TEST_F(SickListsTest, EveryOrderOptionAndTheBankFilterRun) {
    levels({0, 1, 2, 3});
    struct State {
        int option;
        bool bank;
    };
    std::vector<State> states;
    for (int o = 0; o <= 10; ++o) states.push_back({o, false});
    states.push_back({2, true});
    for (const State& s : states)
        for (int sub : {2, 3, 4}) {
            SCOPED_TRACE(::testing::Message() << "option " << s.option << " bank " << s.bank << " list " << sub);
            state().order(s.option).tick(QStringLiteral("ck_FiltBanca"), s.bank);
            if (s.bank) state().id(QStringLiteral("DBcb_Banca"), Value(int32_t(10)));
            GCf_CuDetFB = 0;
            const auto p = print(sub);
            EXPECT_EQ(p.previews, 1);
            EXPECT_FALSE(boxes(p).contains(QStringLiteral("Eroare"))) << boxes(p).toStdString();
        }
}

// ---- The detailed lists ----

// The daily base: four decimals in new lei or before February 2011.
TEST_F(SickListsTest, DailyBasePicture) {
    struct Case {
        int16_t inRon, year, month;
        const char* picture;
    };
    for (const Case& c : {Case{0, 2011, 1, "#######0.0000"}, Case{0, 2011, 2, "#########0.00"},
                          Case{1, 2024, 5, "#######0.0000"}, Case{0, 2024, 5, "#########0.00"}}) {
        GCf_InRon = c.inRon;
        GCf_A_s = c.year;
        GCf_L_s = c.month;
        EXPECT_EQ(modLsStPl::DailyBaseFormat(), QLatin1String(c.picture)) << c.year << "-" << c.month;
    }
}

// Popescu's two certificates with their person total and the list's totals, in
// the plain layout; a commission without a name row; code 1 left out of every total
// with the labour directorate paying it.
TEST_F(SickListsTest, DetailedListPlainLayout) {
    exec(QStringLiteral("UPDATE pFoiBoala SET BazaZil=100.12345, zBLNp=1, ProcMaj=0, zBu50=0, zBuMaj=0, zBaMaj=0"));
    cert(6, 1, 7, 700, 0, 0);
    GCf_InRon = 0;
    levels({0, 2, 3});
    state().order(2);
    for (int16_t dtm : {int16_t(0), int16_t(1)}) {
        SCOPED_TRACE(dtm);
        GCf_iCop2DTM = dtm;
        const auto p = print(3);
        EXPECT_EQ(p.previews, 1);
        const QStringList rows = rowsOf(p.cells);
        for (const char* l : {"R1 C1 R1C1:R1C4 C - |Nivel|", "R2 C1 R2C1:R2C4 R - |Nr. crt|",
                              "R3 C1 R3C1:R3C16 L - |COMISIA DE PLATA : 1 - Comisia 1|",
                              "R4 C3 R4C3:R4C4 R - |1|", "R4 C5 - L - |Popescu Ion|", "R4 C6 - C - |1800101400011|",
                              "R5 C5 - L - |Boli obisnuite|", "R5 C6 - R - |100,12|", "R5 C7 - R - |3|",
                              "R5 C13 - R - |300|", "R7 C3 R7C3:R7C6 L - |TOTAL : Popescu Ion|",
                              "R7 C7 - R - |5|", "R7 C13 - R - |500|"})
            EXPECT_TRUE(rows.contains(QLatin1String(l))) << l << "\n" << p.cells.toStdString();
        EXPECT_EQ(holding(p.cells, QStringLiteral("|COMISIA DE PLATA : 2 - |")).size(), 1) << p.cells.toStdString();
        // Stan: code 30 (1 day, 100) and, unless left out, code 1 (7 days, 700).
        const QString stan = holding(p.cells, QStringLiteral("TOTAL : Stan Gheorghe")).value(0);
        const QString row = stan.section(' ', 0, 0);
        EXPECT_TRUE(rows.contains(row + QStringLiteral(" C13 - R - |") + (dtm ? "100" : "800") + "|"))
            << p.cells.toStdString();
        EXPECT_EQ(holding(p.cells, QStringLiteral("Crest. si ing.")).size(), dtm ? 0 : 1);
        const QString grand = holding(p.cells, QStringLiteral("G E N E R A L")).value(0).section(' ', 0, 0);
        // 300 + 200 + 400 + 100 (+ 700); Ionescu's insurance days count in column 14.
        EXPECT_TRUE(rows.contains(grand + QStringLiteral(" C13 - R - |") + (dtm ? "1000" : "1700") + "|"))
            << p.cells.toStdString();
    }
}

// The layout with the certificate columns: the base entered by hand without "X",
// the two rows of a certificate, and a change of commission within a work place
// that closes and opens the work place again (the plain layout keeps one group).
TEST_F(SickListsTest, DetailedListCertificateColumns) {
    exec(QStringLiteral("UPDATE pFoiBoala SET IntroMan=1, Se_CCM='AB', Nr_CCM='123', Aviz=1 WHERE Marca=5"));
    cert(3, 0, 2, 200, 0, 0);  // Vasilescu: LM 1, commission 2, after Popescu
    levels({0, 1});
    state().order(2);
    struct Case {
        int16_t setting;
        int placeTotals;  // of work place 1
    };
    for (const Case& c : {Case{1, 2}, Case{0, 1}}) {
        SCOPED_TRACE(c.setting);
        GCf_CuDetFB = c.setting;
        const auto p = print(3);
        EXPECT_EQ(p.previews, 1);
        EXPECT_EQ(holding(p.cells, QStringLiteral("TOTAL LOC DE MUNCA : 1 - Atelier")).size(), c.placeTotals)
            << p.cells.toStdString();
        EXPECT_EQ(holding(p.cells, QStringLiteral("|LOC DE MUNCA : 1 - Atelier|")).size(), c.placeTotals);
        if (c.setting == 0) continue;
        const QStringList rows = rowsOf(p.cells);
        EXPECT_TRUE(rows.contains(QStringLiteral("R1 C1 R1C1:R1C4 C - |Nivel|"))) << p.cells.toStdString();
        EXPECT_TRUE(rows.contains(QStringLiteral("R4 C18 R4C18:R4C20 L - |CCM init. ser./nr.|")));
        // Marin's certificate: its flags on the first row, its identification and
        // amounts on the second.
        const QString first = holding(p.cells, QStringLiteral("|Red. DNL cu 25%|")).value(0).section(' ', 0, 0);
        ASSERT_FALSE(first.isEmpty()) << p.cells.toStdString();
        const int r = first.mid(1).toInt();
        for (const QString& l : {QStringLiteral("R%1 C11 - C - | |").arg(r), QStringLiteral("R%1 C18 - C - |X|").arg(r),
                                 QStringLiteral("R%1 C6 - L - |AB|").arg(r + 1),
                                 QStringLiteral("R%1 C8 - C - |06/05/2024|").arg(r + 1),
                                 QStringLiteral("R%1 C13 R%1C13:R%1C14 R - |400,00|").arg(r + 1)})
            EXPECT_TRUE(rows.contains(l)) << l.toStdString() << "\n" << p.cells.toStdString();
        // Popescu's base was computed: "X".
        EXPECT_FALSE(rows.filter(QRegularExpression(QStringLiteral(" C11 - C - \\|X\\|"))).isEmpty());
        EXPECT_TRUE(rows.contains(QStringLiteral("R6 C3 R6C3:R6C4 R - |1|"))) << p.cells.toStdString();
    }
}

// ---- The reduced list ----

// Popescu's two certificates in one row; Marin's certificate with a notice in the
// work-accident columns; the days with two decimals in new lei; the page rows gone
// after the preview. Total: 500 + 1234.50 + (400 + 100) + 100 = 2334.50.
TEST_F(SickListsTest, ReducedListRows) {
    exec(QStringLiteral("UPDATE pFoiBoala SET Aviz=1 WHERE Marca=5"));
    levels({0, 3});
    state().order(2);
    const auto p = print(4);
    EXPECT_EQ(p.previews, 1);
    const QStringList expected = {
        "R3 C3 - R - |1|",      "R3 C4 - L - |Popescu Ion|", "R3 C6 - R - |1|",      "R3 C7 - R - |5,00|",
        "R3 C8 - R - |500,00|", "R3 C9 - R - |0,00|",        "R3 C12 - R - |0,00|",  "R3 C13 - R - |500,00|",
        "R4 C3 - R - |2|",      "R4 C9 - R - |10,00|",       "R4 C10 - R - |1234,50|", "R5 C3 - R - |3|",
        "R5 C4 - L - |Marin Ana|", "R5 C9 - R - |0,00|",     "R5 C11 - R - |1,00|",  "R5 C12 - R - |100,00|",
        "R5 C13 - R - |500,00|", "R7 C1 R7C1:R7C6 L - |T O T A L    G E N E R A L : |", "R6 C4 - L - |Stan Gheorghe|", "R7 C13 - R - |2334,50|"};
    const QStringList rows = rowsOf(p.cells);
    for (const QString& l : expected) EXPECT_TRUE(rows.contains(l)) << l.toStdString() << "\n" << p.cells.toStdString();
    ASSERT_TRUE(p.pageRows.has_value());
    EXPECT_EQ(*p.pageRows, (std::vector<int32_t>{3, 3}));
    EXPECT_FALSE(LsPageRows.has_value());
}

// The numbering starts again after a recorded break, and the labour directorate's
// child-raising leave counts for the employer only.
TEST_F(SickListsTest, ReducedListBreaksAndFunds) {
    cert(8, 1, 2, 20, 3, 30);
    GCf_iCop2DTM = 1;
    levels({0, 1, 3});
    state().order(2).tick(QStringLiteral("x_SaltSemn(0)"));
    const auto p = print(4);
    const QStringList rows = rowsOf(p.cells);
    // Work place 1 from row 3 (heading, Popescu, total), closed after row 5; work place
    // 2 from row 6 (Ionescu 1, Stan 2), closed after row 9; work place 3 from row 10
    // (Marin 1, Radu 2 with only his employer part), closed after row 13; the grand
    // total in row 14.
    for (const char* l : {"R4 C3 - R - |1|", "R7 C3 - R - |1|", "R8 C3 - R - |2|", "R11 C3 - R - |1|",
                          "R12 C3 - R - |2|", "R12 C9 - R - |0,00|", "R12 C13 - R - |20,00|"})
        EXPECT_TRUE(rows.contains(QLatin1String(l))) << l << "\n" << p.cells.toStdString();
    ASSERT_TRUE(p.pageRows.has_value());
    EXPECT_EQ(*p.pageRows, (std::vector<int32_t>{3, 3, 6, 10, 14}));
}

// A month without certificates: the status text and no preview, on every list.
TEST_F(SickListsTest, NoCertificatesNoPreview) {
    exec(QStringLiteral("DELETE FROM pFoiBoala"));
    levels({0, 1, 2, 3});
    for (int sub : {0, 1, 2, 3, 4}) {
        const auto p = print(sub);
        EXPECT_EQ(p.previews, 0) << sub;
        EXPECT_TRUE(p.boxes.isEmpty()) << boxes(p).toStdString();
    }
}

}  // namespace
}  // namespace corvalt::lists::sickstattest
