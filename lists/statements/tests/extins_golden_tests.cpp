// The four-row and five-row extended statements printed whole for one person
// (employee 1, Popescu, through the employee filter) with the general total, for
// tables of configurations, against cell dumps written by hand in golden/extins4r/
// and golden/extins5r/ (each one's derivation in the DERIVATION.md beside it); and
// the separator lines
// that the driver draws after a change of work place, of commission, or of both,
// read from the grid's bottom borders while the preview is up.
#include <algorithm>
#include <functional>
#include <map>

#include <QFile>

#include "lists/ListWindow.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/testing/TestFolders.h"
#include "shell/modGenerals.h"
#include "lists/statements/tests/extins_support.h"
#include "lists/tests/listcore_support.h"

namespace corvalt::lists::extinsgoldentest {
namespace {

using corvalt::Value;
using extinstest::MinimalConfiguration;

QString golden(const QString& name, const char* folder = "extins4r") {
    QFile f(corvalt::testing::testFolder("CORVALT_LISTS_GOLDEN", "/") + QLatin1String(folder) + QLatin1Char('/') + name);
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("<missing ") + name + QLatin1Char('>');
    return QString::fromUtf8(f.readAll());
}

class ExtinsGoldenTest : public listcoretest::ListCoreTest {
protected:
    void SetUp() override {
        ListCoreTest::SetUp();
        standard();
    }
    void standard() {
        MinimalConfiguration();
        modLsStPl::SuntBrenlow = false;
        GCf_AntetLinia = {Value(QStringLiteral("SC Test SRL")), Value(QString()), Value(QString()), Value(QString())};
        GCf_TipAngaMat = modGenerals::CodeListToMat(QStringLiteral("0-de baza;1-secundar;2-sec. cumul"));
        GCf_TipContrMat = modGenerals::CodeListToMat(QStringLiteral("0-[CIM]Contract ind. munca;1-[CD]Determinat"));
        GCf_ReteaMat = modGenerals::CodeListToMat(QStringLiteral("0-TESA;1-Productie"));
    }
    void levels(std::initializer_list<int> on) {
        for (int i = 0; i < 4; ++i) state().level(i, std::find(on.begin(), on.end(), i) != on.end());
    }
    // Popescu's amounts that only some columns show, set once (each shows only
    // where its column is on), and the working month copied to the months of
    // other rules.
    void popescuAmounts() {
        exec(QStringLiteral("UPDATE pExtensii SET ProcReal=112.5, LeiReal=700, ValTichCadou=50, ZDeleg=2, ODeleg=16, "
                            "LeiDeleg=300, Ore_Sp0=10, Lei_Sp0=250, Ledger='L-100', AsocCont=4 WHERE Marca=1"));
        exec(QStringLiteral("UPDATE pCorvalt SET ZSuspMan=2, ZCFS_FV=1, OreNemot=3, CiSom=37, ValTichMasa=200 "
                            "WHERE Marca=1"));
        for (const auto& [y, m] : {std::pair{2016, 1}, std::pair{2016, 2}, std::pair{2017, 12}, std::pair{2018, 1}})
            liststesting::CopyWorkingMonth(*DBConn, y, m);
    }
    // Every window choice that a statement reads, cleared.
    void clearBoxes() {
        for (const char* box : {"ck_ZileSuspMan", "ck_ZileConcFS", "ck_OreNemotivate", "ck_CuOreSpor",
                                "ck_CuZileDelegatii", "ck_CuOreInZileLibere", "ck_CuZileEvFam", "ck_CuZileOblig",
                                "ck_AjutDeces", "ck_CuRealizatNet", "x_SaltSemn(0)", "x_SaltSemn(1)"})
            state().tick(QLatin1String(box), false);
    }
};

// One person and the general total, the signatures in the footer (no signature
// block), whatever the configuration.
TEST_F(ExtinsGoldenTest, WholeStatementOfOnePersonByConfiguration) {
    popescuAmounts();
    const auto sp0 = [] {
        GCf_Sp(0, 0) = Value(int32_t(1));
        GCf_Sp(4, 0) = Value(int32_t(1));
        GCf_Sp(5, 0) = Value(QStringLiteral(" OreSp "));
        GCf_Sp(3, 0) = Value(QStringLiteral(" Spor "));
    };
    const auto components = [](std::initializer_list<int> inUse) {
        liststesting::UseComponents(inUse);
        for (int i : inUse) GCf_SBz(2, i) = Value(QStringLiteral(" C%1 ").arg(i));
    };
    struct Case {
        const char* file;
        int year, month;
        const char* subType;
        std::function<void()> configure;
        const char* undo = "";  // SQL that puts the month back after the case
    };
    const char* const plain = "1-Extinse (4rd)";
    const std::vector<Case> cases = {
        {"minimal.txt", 2024, 5, plain, [] {}},
        {"client.txt", 2024, 5, plain, [] {}},
        {"isbz3.txt", 2024, 5, "1-Ext. cu ISBz (4rd)", [&] { components({0, 2, 3}); }},
        {"isbzef4.txt", 2024, 5, "1-Ext. ISBzEf (4rd)", [&] { components({0, 2, 3, 7}); }},
        {"isbz5.txt", 2024, 5, "1-Ext. cu ISBz (4rd)", [&] { components({0, 2, 3, 7, 9}); }},
        {"isbzef3.txt", 2024, 5, "1-Ext. ISBzEf (4rd)", [&] { components({0, 2, 3}); }},
        {"isbz4.txt", 2024, 5, "1-Ext. cu ISBz (4rd)", [&] { components({0, 2, 3, 7}); }},
        {"isbzef5.txt", 2024, 5, "1-Ext. ISBzEf (4rd)", [&] { components({0, 2, 3, 7, 9}); }},
        {"acord_real.txt", 2024, 5, plain,
         [] {
             GCf_CuAcoReg = Value(int32_t(1));
             GCf_CuPrReal = Value(int32_t(1));
         }},
        {"procreal_2016_01.txt", 2016, 1, plain,
         [] {
             GCf_CuAcoReg = Value(int32_t(1));
             GCf_CuPrReal = Value(int32_t(1));
         }},
        {"procreal_2016_02.txt", 2016, 2, plain,
         [] {
             GCf_CuAcoReg = Value(int32_t(1));
             GCf_CuPrReal = Value(int32_t(1));
         }},
        {"real_only.txt", 2024, 5, plain, [] { GCf_CuPrReal = Value(int32_t(1)); }},
        {"day_switches.txt", 2024, 5, plain,
         [this] {
             state().tick(QStringLiteral("ck_ZileSuspMan")).tick(QStringLiteral("ck_ZileConcFS"))
                 .tick(QStringLiteral("ck_OreNemotivate"));
         }},
        {"bonus_by_hour.txt", 2024, 5, plain,
         [&] {
             sp0();
             state().tick(QStringLiteral("ck_CuOreSpor"));
         }},
        {"bonus_no_hours.txt", 2024, 5, plain, [&] { sp0(); }},
        {"deleg_days.txt", 2024, 5, plain,
         [this] {
             GCf_CuDeleg = Value(int32_t(1));
             state().tick(QStringLiteral("ck_CuZileDelegatii"));
         }},
        {"deleg_hours.txt", 2024, 5, plain,
         [this] {
             GCf_CuDeleg = Value(int32_t(2));
             state().tick(QStringLiteral("ck_CuZileDelegatii"));
         }},
        {"somaj_2017_12.txt", 2017, 12, plain, [] {}},
        {"somaj_2018_01.txt", 2018, 1, plain, [] {}},
        {"somaj_oug79_off.txt", 2024, 5, plain,
         [] {
             GCf_OUG79 = 0;
             GCf_Ca_Som = Value(0.5);
         }},
        {"tickets_one.txt", 2024, 5, plain, [] { GCf_TichMasaImpoz = 1; }},
        {"tickets_two.txt", 2024, 5, plain,
         [] {
             GCf_TichMasaImpoz = 1;
             GCf_IndemnLunaraHrana = corvalt::Currency::fromRaw(1000000);
         }},
        {"class_only.txt", 2024, 5, plain, [] { exec(QStringLiteral("UPDATE pExtensii SET Gradatia=NULL")); },
         "UPDATE pExtensii SET Gradatia='3' WHERE Marca=1"},
        {"grade_only.txt", 2024, 5, plain, [] { exec(QStringLiteral("UPDATE pExtensii SET Clasa='  '")); },
         "UPDATE pExtensii SET Clasa=NULL; UPDATE pExtensii SET Clasa='II' WHERE Marca=1"},
        {"no_class.txt", 2024, 5, plain, [] { exec(QStringLiteral("UPDATE pExtensii SET Clasa=NULL, Gradatia=NULL")); },
         "UPDATE pExtensii SET Clasa='II', Gradatia='3' WHERE Marca=1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        liststesting::UseListConfiguration();
        standard();
        GCf_A_s = int16_t(c.year);
        GCf_L_s = int16_t(c.month);
        std::unique_ptr<liststesting::ClientObjects> client;
        if (QLatin1String(c.file) == QLatin1String("client.txt"))
            client = std::make_unique<liststesting::ClientObjects>(*DBConn);
        clearBoxes();
        levels({0, 3});
        state().type(0, 1, QLatin1String(c.subType));
        state().tick(QStringLiteral("ck_SemnInFooter")).tick(QStringLiteral("ck_FiltMarca"));
        state().text(QStringLiteral("DBtx_Marca"), QStringLiteral("1"));
        c.configure();
        const auto p = liststesting::PrintList(window);
        EXPECT_TRUE(p.boxes.isEmpty()) << p.boxes.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(p.cells, golden(QLatin1String(c.file)));
        for (const QString& sql : QString::fromLatin1(c.undo).split(QLatin1Char(';'), Qt::SkipEmptyParts)) exec(sql);
    }
}

// The whole list month in the minimal configuration with every level, by
// commission, work place and number, and the signature block at the end: the
// captions, the running numbers, every total with its count and the break cases
// A (inside a commission) and C (to commission 2) in one dump.
TEST_F(ExtinsGoldenTest, WholeListMonthWithEveryLevel) {
    clearBoxes();
    levels({0, 1, 2, 3});
    state().type(0, 1, QStringLiteral("1-Extinse (4rd)"));
    state().order(2);
    state().tick(QStringLiteral("ck_SemnInFooter"), false);
    const auto p = liststesting::PrintList(window);
    EXPECT_TRUE(p.boxes.isEmpty()) << p.boxes.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(p.cells, golden(QStringLiteral("list_month.txt")));
}

// The five-row statement the same way. Choosing a five-row sub-type ticks the
// production hours as the window does; the cases clear it unless they want it.
TEST_F(ExtinsGoldenTest, WholeFiveRowStatementOfOnePersonByConfiguration) {
    popescuAmounts();
    const auto components = [](std::initializer_list<int> inUse) {
        liststesting::UseComponents(inUse);
        for (int i : inUse) GCf_SBz(2, i) = Value(QStringLiteral(" C%1 ").arg(i));
    };
    struct Case {
        const char* file;
        int year, month;
        const char* subType;
        std::function<void()> configure;
        const char* undo = "";
    };
    const char* const plain = "2-Extinse (5rd)";
    const char* const isbz = "10-Ext. cu ISBz (5rd)";
    const char* const isbzEf = "12-Ext. ISBzEf (5rd)";
    const auto tick = [this](const char* box) { state().tick(QLatin1String(box)); };
    const std::vector<Case> cases = {
        {"smallest.txt", 2024, 5, plain, [] {}},
        {"client.txt", 2024, 5, plain, [] {}},
        // The production hours change only the minimum count (25), below F + 10 = 31.
        {"client.txt", 2024, 5, plain, [&] { tick("ck_OreRealizari"); }},
        {"slots16.txt", 2024, 5, plain, [] { GCf_CuPenal = 1; }},
        {"slots17.txt", 2024, 5, plain,
         [] {
             GCf_CuPenal = 1;
             GCf_CuAdaos = 1;
         }},
        {"isbz3.txt", 2024, 5, isbz, [&] { components({0, 2, 3}); }},
        {"isbzef3.txt", 2024, 5, isbzEf, [&] { components({0, 2, 3}); }},
        {"isbz4.txt", 2024, 5, isbz, [&] { components({0, 2, 3, 7}); }},
        {"isbzef4.txt", 2024, 5, isbzEf, [&] { components({0, 2, 3, 7}); }},
        {"isbz5.txt", 2024, 5, isbz, [&] { components({0, 2, 3, 7, 9}); }},
        {"isbzef5.txt", 2024, 5, isbzEf, [&] { components({0, 2, 3, 7, 9}); }},
        {"acord_hours.txt", 2024, 5, plain,
         [&] {
             GCf_CuAcoReg = Value(int32_t(1));
             tick("ck_OreRealizari");
         }},
        {"acord.txt", 2024, 5, plain, [] { GCf_CuAcoReg = Value(int32_t(1)); }},
        {"real_only.txt", 2024, 5, plain, [] { GCf_CuPrReal = Value(int32_t(1)); }},
        {"kspor4.txt", 2024, 5, plain,
         [] {
             GCf_ModKSpor = Value(int32_t(4));
             GCf_SBz(5, 0) = Value(1.0);
             GCf_SBz(5, 3) = Value(1.0);
         }},
        {"kspor4_no_component.txt", 2024, 5, plain,
         [] {
             GCf_ModKSpor = Value(int32_t(4));
             liststesting::UseComponents({});
         }},
        {"deleg_days.txt", 2024, 5, plain,
         [&] {
             GCf_CuDeleg = Value(int32_t(1));
             tick("ck_CuZileDelegatii");
         }},
        {"deleg_hours.txt", 2024, 5, plain,
         [&] {
             GCf_CuDeleg = Value(int32_t(2));
             tick("ck_CuZileDelegatii");
         }},
        {"month_2017_12.txt", 2017, 12, plain, [] {}},
        {"month_2018_01.txt", 2018, 1, plain, [] {}},
        {"tickets_one.txt", 2024, 5, plain, [] { GCf_TichMasaImpoz = 1; }},
        {"tickets_two.txt", 2024, 5, plain,
         [] {
             GCf_TichMasaImpoz = 1;
             GCf_IndemnLunaraHrana = corvalt::Currency::fromRaw(1000000);
         }},
        {"captions_client.txt", 2024, 5, plain, [] { GCf_CuStudPl = 1; }},
        {"captions_default.txt", 2024, 5, plain, [] { GCf_CuStudPl = 1; }},
        {"overtime_2_5.txt", 2024, 5, plain,
         [] {
             GCf_CuOreSupli = 1;
             exec(QStringLiteral("UPDATE pExtensii SET OreSup0=2.5, OreSup1=0, OreSup2=0, LeiSupli=55 WHERE Marca=1"));
         }},
        {"overtime_3_5.txt", 2024, 5, plain,
         [] {
             GCf_CuOreSupli = 1;
             exec(QStringLiteral("UPDATE pExtensii SET OreSup0=3.5 WHERE Marca=1"));
         },
         "UPDATE pExtensii SET OreSup0=0, LeiSupli=0 WHERE Marca=1"},
        {"hide_cnp.txt", 2024, 5, plain, [&] { tick("ck_OreNemotivate"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        liststesting::UseListConfiguration();
        standard();
        GCf_ModKSpor = Value(int32_t(0));
        GCf_ModCReal = Value(int32_t(0));
        GCf_A_s = int16_t(c.year);
        GCf_L_s = int16_t(c.month);
        std::unique_ptr<liststesting::ClientObjects> client;
        if (QLatin1String(c.file) == QLatin1String("client.txt"))
            client = std::make_unique<liststesting::ClientObjects>(*DBConn);
        std::unique_ptr<liststesting::ClientFunction> captions;
        if (QLatin1String(c.file) == QLatin1String("captions_client.txt"))
            captions = std::make_unique<liststesting::ClientFunction>(
                QStringLiteral("Corvalt_NumeCampStatPlata"), [](const std::vector<Value>& a) {
                    return Value(QLatin1Char('[') + a.at(0).toText() + QLatin1Char(']'));
                });
        levels({0, 3});
        state().type(0, QString(QLatin1String(c.subType)).section(QLatin1Char('-'), 0, 0).toInt(),
                     QLatin1String(c.subType));
        clearBoxes();
        state().tick(QStringLiteral("ck_OreRealizari"), false);
        state().tick(QStringLiteral("ck_SemnInFooter")).tick(QStringLiteral("ck_FiltMarca"));
        state().text(QStringLiteral("DBtx_Marca"), QStringLiteral("1"));
        c.configure();
        const auto p = liststesting::PrintList(window);
        EXPECT_TRUE(p.boxes.isEmpty()) << p.boxes.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(p.cells, golden(QLatin1String(c.file), "extins5r"));
        for (const QString& sql : QString::fromLatin1(c.undo).split(QLatin1Char(';'), Qt::SkipEmptyParts)) exec(sql);
    }
}

// The same month in the smallest five-row statement: the five-row steps, the
// level writer's own salary columns, and the five-row signature block (the last
// five columns left out, the first cell two columns wider, nothing aligned).
TEST_F(ExtinsGoldenTest, WholeFiveRowListMonthWithEveryLevel) {
    GCf_ModKSpor = Value(int32_t(0));
    GCf_ModCReal = Value(int32_t(0));
    levels({0, 1, 2, 3});
    state().type(0, 2, QStringLiteral("2-Extinse (5rd)"));
    clearBoxes();
    state().tick(QStringLiteral("ck_OreRealizari"), false);
    state().order(2);
    state().tick(QStringLiteral("ck_SemnInFooter"), false);
    const auto p = liststesting::PrintList(window);
    EXPECT_TRUE(p.boxes.isEmpty()) << p.boxes.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(p.cells, golden(QStringLiteral("list_month.txt"), "extins5r"));
}

// The runs of top and bottom lines of each row, "R<row> <top|bottom> <first>-<last>
// w<width>", in row order, columns 1 to the grid's last.
QStringList bordersOf(const corvalt::print::TabulorGrid& g) {
    QStringList out;
    const auto& sheet = g.sheet();
    for (int r = 1; r <= g.GetRowCount(); ++r)
        for (const auto& [side, name] : {std::pair{int(corvalt::print::SideTop), "top"},
                                         std::pair{int(corvalt::print::SideBottom), "bottom"}}) {
            int c = 1;
            while (c <= g.GetColCount()) {
                const int w = sheet.style(r, c).border[side].width;
                int last = c;
                while (last < g.GetColCount() && sheet.style(r, last + 1).border[side].width == w) ++last;
                if (w >= 0) out << QStringLiteral("R%1 %2 %3-%4 w%5").arg(r).arg(QLatin1String(name)).arg(c).arg(last).arg(w);
                c = last + 1;
            }
        }
    return out;
}

// The lines that the driver draws around the blocks: after a work-place change in
// the same commission (A), a commission change in the same work place (B) and a
// change of both (C), with and without the persons. The employee filter picks the
// persons; with the work place and commission levels the list runs by commission,
// work place and number. Derivation: golden/extins4r/DERIVATION.md, "Lines".
TEST_F(ExtinsGoldenTest, SeparatorLinesAfterEachKindOfBreak) {
    struct Case {
        const char* name;
        const char* employees;
        std::vector<int> levels;
        QStringList lines;
        const char* subType = "1-Extinse (4rd)";
    };
    const std::vector<Case> cases = {
        {"A then B, persons", "1,2,6,9,10", {0, 1, 2},
         {"R1 top 1-24 w2", "R4 bottom 1-24 w1", "R5 bottom 1-24 w1", "R6 bottom 2-24 w1", "R10 bottom 3-24 w1",
          "R14 bottom 2-24 w1", "R18 bottom 2-24 w1", "R19 bottom 2-24 w1", "R23 bottom 3-24 w1",
          "R27 bottom 2-24 w1", "R31 bottom 1-24 w1", "R35 bottom 1-24 w1", "R36 bottom 1-24 w1",
          "R37 bottom 2-24 w1", "R41 bottom 2-24 w1", "R45 bottom 1-24 w1", "R49 bottom 1-24 w2"}},
        {"A then C, persons", "1,3,8", {0, 1, 2},
         {"R1 top 1-24 w2", "R4 bottom 1-24 w1", "R5 bottom 1-24 w1", "R6 bottom 2-24 w1", "R10 bottom 2-24 w1",
          "R14 bottom 2-24 w1", "R15 bottom 2-24 w1", "R19 bottom 2-24 w1", "R23 bottom 1-24 w1",
          "R27 bottom 1-24 w1", "R28 bottom 1-24 w1", "R29 bottom 2-24 w1", "R33 bottom 2-24 w1",
          "R37 bottom 1-24 w1", "R41 bottom 1-24 w2"}},
        // Without the persons the work-place total of case A keeps its shorter line.
        {"A then B, totals only", "1,2,6,9,10", {1, 2},
         {"R1 top 1-24 w2", "R4 bottom 1-24 w1", "R5 bottom 1-24 w1", "R9 bottom 2-22 w1", "R13 bottom 1-24 w1",
          "R17 bottom 1-24 w1", "R18 bottom 1-24 w1", "R22 bottom 1-24 w1", "R26 bottom 1-24 w2"}},
        // Five rows, 30 columns: the work-place total of case A closes over 2 to 30.
        {"five rows, A then B, totals only", "1,2,6,9,10", {1, 2},
         {"R1 top 1-30 w2", "R5 bottom 1-30 w1", "R6 bottom 1-30 w1", "R11 bottom 2-30 w1", "R16 bottom 1-30 w1",
          "R21 bottom 1-30 w1", "R22 bottom 1-30 w1", "R27 bottom 1-30 w1", "R32 bottom 1-30 w2"},
         "2-Extinse (5rd)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearBoxes();
        for (int i = 0; i < 4; ++i)
            state().level(i, std::find(c.levels.begin(), c.levels.end(), i) != c.levels.end());
        state().type(0, QString(QLatin1String(c.subType)).section(QLatin1Char('-'), 0, 0).toInt(),
                     QLatin1String(c.subType));
        state().order(2);
        state().tick(QStringLiteral("ck_SemnInFooter")).tick(QStringLiteral("ck_FiltMarca"));
        state().text(QStringLiteral("DBtx_Marca"), QLatin1String(c.employees));
        QStringList lines;
        auto* grid = lists::ListWindow(window).Grid(lists::ctl::xSgr_Lst1);
        const auto p = liststesting::PrintGrid(grid, false, [this] { modLsStPl::SelLsStPl(window); }, 0,
                                               [&lines](const corvalt::print::TabulorGrid& g) { lines = bordersOf(g); });
        EXPECT_TRUE(p.boxes.isEmpty()) << p.boxes.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(lines.join(QLatin1Char('\n')), c.lines.join(QLatin1Char('\n')));
    }
}

// The expanded frame on an emptied grid, with persons, work places and
// commissions for employees 1, 2, 6, 9 and 10 (cases A and B): its whole dump and
// its lines, the last column being the grid's own (the frame writes no header
// and takes the column count it finds). Derivation: golden/extins5r/DERIVATION.md,
// "The expanded frame".
TEST_F(ExtinsGoldenTest, ExpandedFrameWholeWithItsLines) {
    // The frame alone, and after a four-row statement of the whole month, whose
    // preview ended with the grid emptied: the frame starts at row 1 both times.
    for (const bool afterAnother : {false, true}) {
        SCOPED_TRACE(afterAnother ? "after a four-row statement" : "first list");
        clearBoxes();
        if (afterAnother) {
            levels({0, 3});
            state().type(0, 1, QStringLiteral("1-Extinse (4rd)"));
            state().tick(QStringLiteral("ck_FiltMarca"), false);
            ASSERT_EQ(liststesting::PrintList(window).previews, 1);
        }
        levels({0, 1, 2});
        state().type(0, 13, QStringLiteral("13-Expandate (5rd)"));
        state().order(2);
        state().tick(QStringLiteral("ck_FiltMarca"));
        state().text(QStringLiteral("DBtx_Marca"), QStringLiteral("1,2,6,9,10"));
        QStringList lines;
        int lc = 0;
        auto* grid = lists::ListWindow(window).Grid(lists::ctl::xSgr_Lst1);
        const auto p = liststesting::PrintGrid(grid, false, [this] { modLsStPl::SelLsStPl(window); }, 0,
                                               [&](const corvalt::print::TabulorGrid& g) {
                                                   lines = bordersOf(g);
                                                   lc = g.GetColCount();
                                               });
        ASSERT_EQ(p.boxes.size(), 1);
        EXPECT_EQ(p.boxes[0].section(QLatin1Char('|'), 0, 0).trimmed(), QStringLiteral("Expandatu'"));
        ASSERT_GT(lc, 9);
        const QString last = QString::number(lc);
        QString expected = golden(QStringLiteral("expandat.txt"), "extins5r");
        expected.replace(QStringLiteral("<lc>"), last);
        EXPECT_EQ(p.cells, expected);
        QStringList want;
        for (const char* l : {"R1 bottom 1-", "R2 bottom 2-", "R6 bottom 3-", "R10 bottom 2-", "R14 bottom 2-",
                              "R15 bottom 2-", "R19 bottom 3-", "R23 bottom 2-", "R27 bottom 1-", "R31 bottom 1-",
                              "R32 bottom 1-", "R33 bottom 2-", "R37 bottom 2-", "R41 bottom 1-"})
            want << QLatin1String(l) + last + QStringLiteral(" w1");
        want << QStringLiteral("R45 bottom 1-") + last + QStringLiteral(" w2");
        EXPECT_EQ(lines.join(QLatin1Char('\n')), want.join(QLatin1Char('\n')));
    }
}

}  // namespace
}  // namespace corvalt::lists::extinsgoldentest
