// The reduced statements over the list fixture: the contribution-base sums
// of the summary blocks, the record sets, the one-row layouts, the statement loop and
// the summary block under the statements.
#include <functional>
#include <map>
#include <vector>

#include "data/DBConnection.h"
#include "lists/statements/LsStPlRed.h"
#include "lists/statements/LsStPlRedSums.h"
#include "lists/ListWindow.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/testing/TestFolders.h"
#include <QFile>
#include "lists/tests/listcore_support.h"


namespace corvalt::lists::stplredtest {
namespace {

using corvalt::Currency;
using corvalt::Value;

class StPlRedSumsTest : public listcoretest::ListCoreTest {
protected:
    static QString at(int marca) {
        return QStringLiteral(" WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=%1").arg(marca);
    }
    static double aggr(const QString& expression, const QString& tail = QString()) {
        QString e = expression;
        QString t = tail;
        return modLsStPl::GetAggrPsEx(e, t).toDouble();
    }
    static double aggrFB(const QString& expression, const QString& tail = QString()) {
        QString e = expression;
        QString t = tail;
        return modLsStPl::GetAggrPsExFB(e, t).toDouble();
    }
};

// The list month's persons 1, 2, 3, 5, 6, 7, 8, 9, 10, 12 (11 inactive, 9001 a vacant
// post): CiCAS 19625; commission 2 holds 3, 5 and 9 (3750 + 925 + 2625 = 7300). The
// certificates: Ionescu 300 and Stan 500 of employer days; a second one of Ionescu
// (100) counts his pay columns twice.
TEST_F(StPlRedSumsTest, AggregatesOverThePayRowsAndTheCertificates) {
    struct Case {
        const char* name;
        std::function<double()> sum;
        double expected;
    };
    const std::vector<Case> cases = {
        {"CAS of the month", [] { return aggr(QStringLiteral("SUM(COALESCE(Ps.CiCAS,0))")); }, 19625},
        {"persons", [] { return aggr(QStringLiteral("COUNT(*)")); }, 10},
        {"one commission", [] { return aggr(QStringLiteral("SUM(COALESCE(Ps.CiCAS,0))"), QStringLiteral(" and cosf = 2")); },
         7300},
        {"no match", [] { return aggr(QStringLiteral("SUM(COALESCE(Ps.CiCAS,0))"), QStringLiteral(" and 1=0")); }, 0},
        {"no match counted", [] { return aggr(QStringLiteral("COUNT(*)"), QStringLiteral(" and 1=0")); }, 0},
        {"certificates", [] { return aggrFB(QStringLiteral("SUM(COALESCE(FB.LBU,0))")); }, 800},
        {"certificates, no match", [] { return aggrFB(QStringLiteral("SUM(COALESCE(FB.LBU,0))"), QStringLiteral(" and FB.CodBoala=9")); },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.sum(), c.expected);
    }
    exec(QStringLiteral("INSERT INTO pFoiBoala (Cod_Unit, Anul, Luna, Marca, CodBoala, LBu) VALUES (1, 2024, 5, %1, 0, 100)")
             .arg(liststesting::kIonescu));
    EXPECT_EQ(aggrFB(QStringLiteral("SUM(COALESCE(FB.LBU,0))")), 900);
    EXPECT_EQ(aggrFB(QStringLiteral("SUM(COALESCE(Ps.CiCAS,0))")), 1125 * 2 + 1000) << "one row per certificate";
    // April 2024, archived: 5800 + 4400 + 14800 + 3600; no certificate archived.
    liststesting::UseListConfiguration(true);
    EXPECT_EQ(aggr(QStringLiteral("SUM(Ps.CastigBrut)")), 28600);
    EXPECT_EQ(aggrFB(QStringLiteral("SUM(COALESCE(FB.LBU,0))")), 0);
}

// The window's filters apply: work place 2 holds 2, 6, 9 and 12.
TEST_F(StPlRedSumsTest, TheWindowFiltersNarrowTheAggregates) {
    state().tick(QStringLiteral("ck_Filt(1)")).text(QStringLiteral("DBtx_LocM"), QStringLiteral("2"));
    EXPECT_EQ(aggr(QStringLiteral("SUM(Ps.CiCAS)")), 1125 + 1000 + 2625 + 2025);
    EXPECT_EQ(aggrFB(QStringLiteral("SUM(FB.LBU)")), 800);
}

// The bases of the work-insurance contribution by month, facility setting and OUG 114.
// Owed (CuCAsM 1): Popescu 6000 (facility 0), Ionescu 4500 (1), Radu 20000 (2), Toma
// 10500 (3): 41000; Marin (3700, facility 3) does not owe it, Lungu is inactive.
TEST_F(StPlRedSumsTest, WorkInsuranceBasesByMonthAndFacility) {
    for (const auto& [marca, base, owes, facility] :
         {std::tuple{liststesting::kPopescu, 6000, 1, 0}, std::tuple{liststesting::kIonescu, 4500, 1, 1},
          std::tuple{liststesting::kRadu, 20000, 1, 2}, std::tuple{liststesting::kToma, 10500, 1, 3},
          std::tuple{liststesting::kMarin, 3700, 0, 3}, std::tuple{liststesting::kLungu, 100, 1, 0}})
        exec(QStringLiteral("UPDATE pCorvalt SET Baza_CAsM=%1, CuCAsM=%2, BenefFC=%3").arg(base).arg(owes).arg(facility) +
             at(marca));
    // The deductible part of those who owe it: Popescu 50 + 100 (food, the fixture's),
    // Ionescu 20 (education), Toma 30 (per diem); Marin's 999 is not counted.
    exec(QStringLiteral("UPDATE pCorvalt SET SumaDedCAM=50") + at(liststesting::kPopescu));
    exec(QStringLiteral("UPDATE pCorvalt SET LeiEduUnitateDed=20") + at(liststesting::kIonescu));
    exec(QStringLiteral("UPDATE pCorvalt SET DiurnaTotal_ded=30") + at(liststesting::kToma));
    exec(QStringLiteral("UPDATE pCorvalt SET SumaDedCAM=999") + at(liststesting::kMarin));
    for (const auto& [y, m] : {std::pair{2022, 6}, std::pair{2019, 1}, std::pair{2019, 2}})
        liststesting::CopyWorkingMonth(*DBConn, y, m);

    struct Case {
        const char* name;
        int year, month;
        int benefConstructii;
        int16_t oug114;
        double base, benefFC;
    };
    const Case cases[] = {
        {"2024-05: no facility month", 2024, 5, 1, 1, 41000, 0},
        {"2022-06, facilities 2", 2022, 6, 2, 0, 6000 + 20000, 4500 + 10500},
        {"2022-06, no facilities", 2022, 6, 0, 1, 41000, 0},
        {"2019-01, facilities 1, OUG 114", 2019, 1, 1, 1, 6000, 15000},
        {"2019-01, facilities 2, OUG 114", 2019, 1, 2, 1, 41000, 15000},
        {"2019-01, facilities 1, no OUG 114", 2019, 1, 1, 0, 41000, 0},
        {"2019-02, facilities 1, OUG 114", 2019, 2, 1, 1, 41000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GCf_A_s = int16_t(c.year);
        GCf_L_s = int16_t(c.month);
        GCf_BenefConstructii = Value(int32_t(c.benefConstructii));
        GCf_OUG114 = c.oug114;
        QString infix;
        QString tail;
        EXPECT_EQ(modLsStPl::GetBzCAsM(infix, tail).toDouble(), c.base);
        EXPECT_EQ(modLsStPl::GetBzCAsMBenefFC(infix, tail).toDouble(), c.benefFC);
        EXPECT_EQ(modLsStPl::GetBzCAsMDed(infix, tail).toDouble(), 200);
        QString none = QStringLiteral(" and 1=0");
        EXPECT_EQ(modLsStPl::GetBzCAsM(infix, none).toDouble(), 0);
        EXPECT_EQ(modLsStPl::GetBzCAsMDed(infix, none).toDouble(), 0);
    }
    // The bases read the infix the caller gives: April 2024 has none of them.
    QString arh = QStringLiteral("Arh");
    QString tail;
    GCf_A_s = 2024;
    GCf_L_s = 4;
    EXPECT_EQ(modLsStPl::GetBzCAsM(arh, tail).toDouble(), 0);
}

// ---- The one-row statements ----

QString golden(const QString& name) {
    QFile f(corvalt::testing::testFolder("CORVALT_LISTS_GOLDEN") + QStringLiteral("/stplred/") + name);
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("<missing ") + name + QLatin1Char('>');
    return QString::fromUtf8(f.readAll());
}

class StPlRedStatementTest : public StPlRedSumsTest {
protected:
    void SetUp() override {
        StPlRedSumsTest::SetUp();
        state().type(0, 200);
    }
    void levels(const std::vector<int>& on) {
        for (int i = 0; i < 4; ++i) state().level(i, std::find(on.begin(), on.end(), i) != on.end());
    }
    liststesting::Printed print2022() { return liststesting::PrintList(window); }
    liststesting::Printed print1rd() {
        return liststesting::PrintList(window, false, [this] {
            modLsStPl::frmLs = window;
            modLsStPl::LsStPlBrevik_1rd();
        });
    }
};

// Work place 3 (Marin, Radu) with persons, work-place totals and the general total,
// both layouts, against the dumps of golden/stplred/DERIVATION.md: each row adds up
// to its gross, Marin's other rights -150 keep their sign (his worked salary 3850 and
// -150 make his 3700), his null TotalBRUT leaves the cell empty (and counts 0 in the
// totals), column 28 of the 2022 totals adds ImpozitLC (200 + 1250) under the persons'
// Impozit (241, 1300).
TEST_F(StPlRedStatementTest, BothLayoutsAgainstTheHandWrittenDumps) {
    exec(QStringLiteral("UPDATE pCorvalt SET AlteDrept=-150, SalEfLuc=3850, Brut_r=NULL, ImpozitLC=200") +
         at(liststesting::kMarin));
    exec(QStringLiteral("UPDATE pCorvalt SET SalEfLuc=20000, ImpozitLC=1250") + at(liststesting::kRadu));
    levels({0, 1, 3});
    state().tick(QStringLiteral("ck_Filt(1)")).text(QStringLiteral("DBtx_LocM"), QStringLiteral("3")).tick(
        QStringLiteral("ck_SemnInFooter"));
    auto p = print2022();
    EXPECT_EQ(p.previews, 1);
    EXPECT_EQ(p.cells, golden(QStringLiteral("brevik_2022.txt")));
    p = print1rd();
    EXPECT_EQ(p.previews, 1);
    EXPECT_EQ(p.cells, golden(QStringLiteral("redus_1rd.txt")));
    EXPECT_TRUE(p.boxes.isEmpty()) << p.boxes.join(QLatin1Char('|')).toStdString();
}

// The record sets: who is in them, the certificates with a notice, the archive, and
// the day counts of a person without daily hours.
TEST_F(StPlRedStatementTest, RecordSetsByMonthAndPerson) {
    exec(QStringLiteral("DELETE FROM pExtensii") + at(liststesting::kStan));
    exec(QStringLiteral("INSERT INTO pFoiBoala (Cod_Unit, Anul, Luna, Marca, CodBoala, Aviz, LBa, LBa_diferente, zBa) "
                        "VALUES (1, 2024, 5, %1, 6, 1, 200, 10, 2)")
             .arg(liststesting::kRadu));
    for (const auto kind : {modLsStPl::RedColumns::Redus, modLsStPl::RedColumns::Brevik, modLsStPl::RedColumns::Ostrane}) {
        auto rs = DBConn->Execute(modLsStPl::ComposeLsStPlRedSql(kind));
        QStringList seen;
        for (; !rs->Eof(); rs->MoveNext()) {
            const int marca = rs->GetFldAsLong(QStringLiteral("Marca"));
            seen << QString::number(marca);
            const double lba = rs->GetFldAsDouble(QStringLiteral("LBA"));
            const double zb = rs->GetFldAsDouble(QStringLiteral("ZBFAAMBP"));
            // Only Radu's certificate has a notice; Ionescu's and Stan's have none.
            EXPECT_EQ(lba, marca == liststesting::kRadu ? 210 : 0) << marca;
            EXPECT_EQ(zb, marca == liststesting::kRadu ? 2 : 0) << marca;
            EXPECT_FALSE(rs->FldIsNull(QStringLiteral("LBA")));
            if (kind == modLsStPl::RedColumns::Ostrane && marca == liststesting::kDobre) {
                EXPECT_EQ(rs->GetFldAsDouble(QStringLiteral("Zile_EfL")), 0) << "no daily hours: no division";
            }
            if (kind == modLsStPl::RedColumns::Ostrane && marca == liststesting::kPopescu) {
                EXPECT_EQ(rs->GetFldAsDouble(QStringLiteral("Zile_EfL")), 21);
            }
        }
        seen.sort();
        // Stan has no extension row, Lungu is inactive, 9001 a vacant post.
        EXPECT_EQ(seen.join(QLatin1Char(',')), QStringLiteral("1,10,12,2,3,5,7,8,9"));
    }
    // The bank filter (bank 10: Popescu and Radu) and the order by CNP (Radu's
    // 165... before Popescu's 180...) reach all three.
    state().level(0, true).level(1, false).level(2, false).order(3).tick(QStringLiteral("ck_FiltBanca")).id(QStringLiteral("DBcb_Banca"),
                                                                             Value(int32_t(10)));
    for (const auto kind : {modLsStPl::RedColumns::Redus, modLsStPl::RedColumns::Brevik, modLsStPl::RedColumns::Ostrane}) {
        auto rs = DBConn->Execute(modLsStPl::ComposeLsStPlRedSql(kind));
        QStringList seen;
        for (; !rs->Eof(); rs->MoveNext()) seen << QString::number(rs->GetFldAsLong(QStringLiteral("Marca")));
        EXPECT_EQ(seen.join(QLatin1Char(',')), QStringLiteral("8,1"));
    }
    state().tick(QStringLiteral("ck_FiltBanca"), false);

    liststesting::UseListConfiguration(true);
    const QString arh = modLsStPl::ComposeLsStPlRedSql(modLsStPl::RedColumns::Brevik);
    for (const char* t : {"pArhCorvalt Ps", "pArhFunctii Fu", "pArhLocMunca Lm", "pArhPerson pn", "pArhExtensii Ex",
                          "pArhCoPlata Cp", "pArhFoiBoala FB"})
        EXPECT_TRUE(arh.contains(QLatin1String(t))) << t;
    EXPECT_TRUE(arh.contains(QStringLiteral("pn.Marca=Ps.Marca AND pn.Anul=Ps.Anul AND pn.Luna=Ps.Luna")));
    EXPECT_EQ(DBConn->Execute(arh)->RecCount(), 4) << "April: employees 1, 2, 3 and 5";
}

// The statement loop by level and page-break choice, on the captured pages.
TEST_F(StPlRedStatementTest, LoopByLevelsAndRecordedBreaks) {
    struct Case {
        const char* name;
        std::vector<int> levels;  // owned: a list's backing array ends with the case's own expression
        bool breakAfterPlace;
        std::function<void(const liststesting::Printed&)> check;
    };
    auto column = [](const QString& dump, int col) {
        QStringList out;
        for (const QString& l : dump.split(QLatin1Char('\n')))
            if (l.startsWith(QLatin1Char('R')) && l.section(QLatin1Char(' '), 1, 1) == QStringLiteral("C%1").arg(col) &&
                l.section(QLatin1Char(' '), 0, 0).mid(1).toInt() > 3)
                out << l.section(QLatin1Char('|'), 1, 1);
        return out;
    };
    auto totals = [](const QStringList& texts) {
        QStringList out;
        for (const QString& t : texts)
            if (t.startsWith(QStringLiteral("TOTAL"))) out << t;
        return out;
    };
    const std::vector<Case> cases = {
        {"no level: the header only", {}, false,
         [&](const liststesting::Printed& p) {
             EXPECT_TRUE(column(p.cells, 1).isEmpty());
             EXPECT_TRUE(column(p.cells, 3).isEmpty());
         }},
        {"only the general total", {3}, false,
         [&](const liststesting::Printed& p) {
             EXPECT_EQ(column(p.cells, 1), QStringList{"T O T A L    G E N E R A L : "});
             EXPECT_EQ(column(p.cells, 2), QStringList{"10"});
             EXPECT_EQ(column(p.cells, 21), QStringList{"78500"});
         }},
        // Work places 1 (Dobre, Enache, Popescu, VIP), 2 (Georgescu, Ionescu, Stan,
        // Toma), 3 (Marin, Radu): a recorded break after each total restarts the numbers.
        {"numbering restarts after each work place", {0, 1}, true,
         [&](const liststesting::Printed& p) {
             EXPECT_EQ(column(p.cells, 3), (QStringList{"1", "2", "3", "4", "1", "2", "3", "4", "1", "2"}));
             ASSERT_TRUE(p.pageRows.has_value());
             EXPECT_EQ(p.pageRows->size(), 4u) << "the first row and the three work places";
             EXPECT_EQ(p.rowStarts.size(), 3u);
         }},
        // Every work place under each commission: commission 1 holds work places 1, 2,
        // 3, commission 2 (Vasilescu, Toma, Marin) 1, 2, 3 again.
        {"work places interrupted by another commission", {1, 2}, false,
         [&](const liststesting::Printed& p) {
             EXPECT_EQ(totals(column(p.cells, 2)),
                       (QStringList{"TOTAL LOC DE MUNCA : 1 - Atelier", "TOTAL LOC DE MUNCA : 2 - Birou",
                                    "TOTAL LOC DE MUNCA : 3 - Depozit", "TOTAL LOC DE MUNCA : 1 - Atelier",
                                    "TOTAL LOC DE MUNCA : 2 - Birou", "TOTAL LOC DE MUNCA : 3 - Depozit"}));
             EXPECT_EQ(totals(column(p.cells, 1)),
                       (QStringList{"TOTAL COMISIA DE PLATA : 1 - Comisia 1", "TOTAL COMISIA DE PLATA : 2 - "}));
         }},
        {"numbering goes on without recorded breaks", {0, 1}, false,
         [&](const liststesting::Printed& p) {
             EXPECT_EQ(column(p.cells, 3), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
         }},
    };
    state().tick(QStringLiteral("ck_SemnInFooter"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        levels(c.levels);
        state().level(0, std::find(c.levels.begin(), c.levels.end(), 0) != c.levels.end());
        state().tick(QStringLiteral("x_SaltSemn(0)"), c.breakAfterPlace);
        const auto p = print2022();
        EXPECT_EQ(p.previews, 1);
        c.check(p);
    }
}

// The bank chosen as a filter is named on the right of header line 5.
TEST_F(StPlRedStatementTest, TheBankFilterNamesTheBankInTheHeader) {
    levels({3});
    state().tick(QStringLiteral("ck_SemnInFooter"));
    EXPECT_FALSE(print2022().cells.contains(QStringLiteral("H5.3")));
    state().tick(QStringLiteral("ck_FiltBanca")).id(QStringLiteral("DBcb_Banca"), Value(int32_t(10)));
    const QString bank = lists::ListWindow(window).Value(lists::ctl::DBcb_Banca);
    ASSERT_FALSE(bank.isEmpty());
    EXPECT_TRUE(print2022().cells.contains(QStringLiteral("H5.3 |       Pentru banca: ") + bank + QStringLiteral("|\n")));
}

// A commission change that keeps the work place: with Vasilescu and Toma moved to
// commission 1, commission 2 holds only Marin (work place 3), right after Radu
// (commission 1, work place 3). With the commission level the work place is totalled
// under each commission; without it the work place goes on, one total of 2 persons.
TEST_F(StPlRedStatementTest, ACommissionChangeThatKeepsTheWorkPlace) {
    exec(QStringLiteral("UPDATE pExtensii SET CoSF=1 WHERE Marca IN (3, 9)"));
    state().tick(QStringLiteral("ck_SemnInFooter"));
    auto place3 = [](const QString& dump) {
        QStringList out;
        const QStringList lines = dump.split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i)
            if (lines[i].contains(QStringLiteral("|TOTAL LOC DE MUNCA : 3 - Depozit|"))) {
                const QString row = QStringLiteral("R%1 C2 ").arg(lines[i].section(QLatin1Char(' '), 0, 0).mid(1).toInt() + 1);
                for (const QString& l : lines)
                    if (l.startsWith(row)) out << l.section(QLatin1Char('|'), 1, 1);
            }
        return out;
    };
    levels({1, 2});
    EXPECT_EQ(place3(print2022().cells), (QStringList{"1", "1"})) << "Radu under commission 1, Marin under 2";
    levels({1});
    EXPECT_EQ(place3(print2022().cells), QStringList{"2"});
}

// The signature rows: block width E = (30 - 5) / number of roles, halves to even;
// the roles keep their places; none filled gives no rows.
TEST_F(StPlRedStatementTest, SignatureRowsByFilledRoles) {
    levels({3});
    struct Case {
        const char* name;
        const char* set;
        QStringList cells;  // "C<col> <role>" of the roles row
    };
    const std::vector<Case> cases = {
        // Three roles: E = 25 / 3 = 8.33, 8: roles at 1, 8, 16; 4 and 5 would stand at
        // 24 and 32 (beyond the grid).
        {"three roles", "Semn1='Director', Semn2='Contabil', Semn3='Sef personal', Semn4=NULL, Semn5=NULL",
         {"C1 Director", "C8 Contabil", "C16 Sef personal"}},
        // Two roles, 1 and 5: E = 12.5, 12 (to even): role 5 at 48, beyond the grid.
        {"roles 1 and 5", "Semn1='Director', Semn2=NULL, Semn3=NULL, Semn4=NULL, Semn5='Casier'", {"C1 Director"}},
        {"no role", "Semn1=NULL, Semn2=NULL, Semn3=NULL, Semn4=NULL, Semn5=NULL", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec(QStringLiteral("UPDATE CFGCorvalt SET ") + QLatin1String(c.set) + QStringLiteral(" WHERE CodNod=1"));
        const auto p = print2022();
        QStringList cells;
        // The general total takes rows 4 and 5; the spacer is row 6, the roles row 7.
        for (const QString& l : p.cells.split(QLatin1Char('\n')))
            if (l.startsWith(QStringLiteral("R7 ")) && !l.section(QLatin1Char('|'), 1, 1).isEmpty())
                cells << l.section(QLatin1Char(' '), 1, 1) + QLatin1Char(' ') + l.section(QLatin1Char('|'), 1, 1);
        EXPECT_EQ(cells, c.cells);
    }
}

// ---- The summary block ----

// The cells of the block by the label of their group: "<label> = <amount>" of the
// row, the rows counted from the block's heading.
class StPlRedBlockTest : public StPlRedStatementTest {
protected:
    void SetUp() override {
        StPlRedStatementTest::SetUp();
        levels({3});
        state().tick(QStringLiteral("ck_SemnInFooter")).tick(QStringLiteral("ck_PuneCentralizator"));
        // Rates that leave the unit totals out of the employer's amounts, but for the
        // guarantee fund and CAM: the block's own sums stand by themselves.
        GCf_C_CASin = Value(25.0);
        GCf_Ca_AsS = Value(10.0);
        for (Value* v : {&GCf_C_CAS1, &GCf_C_CAS2, &GCf_C_CAS3}) *v = GCf_C_CASin;
        for (Value* v : {&GCf_Cu_AsS, &GCf_Cu_Som, &GCf_Cu_SomN, &GCf_Ca_Som, &GCf_Cu_ITM, &GCf_C_CASamBp, &GCf_pFUSan})
            *v = Value(0.0);
        GCf_pFGarS = Value(0.25);
        GCf_pCAsM = Value(2.25);
        GCf_MajContLa1 = 1;
        GCf_MkFGar = 1;
        exec(QStringLiteral("UPDATE pCorvalt SET Baza_CAsM=6000, CuFGarS=1, Baza_FdGar=160, Baza_CiSom=160") +
             at(liststesting::kPopescu));
        exec(QStringLiteral("INSERT INTO pFoiBoala (Cod_Unit, Anul, Luna, Marca, CodBoala, LBa) VALUES (1, 2024, 5, %1, 0, 300)")
                 .arg(liststesting::kStan));
        exec(QStringLiteral("INSERT INTO pFoiBoala (Cod_Unit, Anul, Luna, Marca, CodBoala, LBa) VALUES (1, 2024, 5, %1, 6, 200)")
                 .arg(liststesting::kRadu));
    }
    // Row offset from the heading -> "<label>=<amount>" per group that has a label.
    static std::map<int, QStringList> block(const QString& dump) {
        std::map<int, std::map<int, QString>> cells;
        int head = 0;
        for (const QString& l : dump.split(QLatin1Char('\n'))) {
            if (!l.startsWith(QLatin1Char('R'))) continue;
            const int r = l.section(QLatin1Char(' '), 0, 0).mid(1).toInt();
            const int c = l.section(QLatin1Char(' '), 1, 1).mid(1).toInt();
            const QString t = l.section(QLatin1Char('|'), 1, 1);
            if (t.startsWith(QStringLiteral("ANGAJATI - ")) && c == 1) head = r;
            cells[r][c] = t;
        }
        std::map<int, QStringList> out;
        if (head == 0) return out;
        for (const auto& [r, row] : cells) {
            if (r < head) continue;
            QStringList groups;
            for (int label : {1, 8, 14, 19, 25}) {
                const auto it = row.find(label);
                if (it == row.end() || it->second.isEmpty()) continue;
                const int amount = label == 1 ? 6 : label == 8 ? 12 : label == 14 ? 17 : label == 19 ? 23 : 29;
                const auto a = row.find(amount);
                groups << it->second + QLatin1Char('=') + (a == row.end() ? QString() : a->second);
            }
            out[r - head] = groups;
        }
        return out;
    }
};

// May 2024: employees 1, 3, 5, 6, 7, 8, 9, 10, 12 (Ionescu, employee type 1, is the
// collaborator). Masses: SalBaza 61101 - 2301, CastigBrut 78500 - 4500; CiCAS 19625
// (Ionescu 1125), CiAsS 7850 (450), Impozit 5105 (293). Certificates: Stan 300 of code
// 0 (health fund), Radu 200 of code 6 (accident fund). Guarantee fund 0.25 % of 160 =
// 0.4, shown 1; CAM base 6000 - 100 (Popescu's food deduction), 2.25 % = 132.75: 133.
// Accident fund to pay: 0 - 200 (Get_FAAMBP). Total: 5105 + 0 + 19625 + 0 + 7850 + 0
// + 0 - 200 + 0 + 1 + 133 = 32514; to recover 300 + 200.
TEST_F(StPlRedBlockTest, BlockAmountsOfTheListMonth) {
    const auto p = print2022();
    EXPECT_TRUE(p.boxes.isEmpty()) << p.boxes.join(QLatin1Char('|')).toStdString();
    const auto b = block(p.cells);
    auto at = [&b](int offset) { return b.count(offset) ? b.at(offset) : QStringList(); };
    EXPECT_EQ(at(0), (QStringList{"ANGAJATI - 9=", "ANGAJATOR - angajati=", "COLABORATORI - 1=",
                                  "ANGAJATOR - colaboratori=", "DE PLATA="}));
    EXPECT_EQ(at(1), (QStringList{"Salar negociat=58800", "CAS unitate =0", "CAS unitate=0", "Impozit=5105"}));
    EXPECT_EQ(at(2), (QStringList{"Venit brut=74000", "CAS cf. OUG 158/2005=0", "Venit brut=4500", "CAS unitate=0"}));
    EXPECT_EQ(at(3).last(), QStringLiteral("CAS individual =19625"));
    EXPECT_EQ(at(4).first(), QStringLiteral("d. c. foi boala FNUASS=300"));
    EXPECT_EQ(at(5).first(), QStringLiteral("d. c. foi boala FAAMBP=200"));
    EXPECT_EQ(at(5).last(), QStringLiteral("CASS individual=7850"));
    EXPECT_EQ(at(7).first(), QStringLiteral("CAS 25,00%=18500"));
    EXPECT_EQ(at(8), (QStringList{"CASS 10,00%=7400", "Fond accidente 0,000%=", "CASS10,00%=450", "Fond accidente =-200"}));
    EXPECT_EQ(at(9), (QStringList{"Impozit salar=4812", "Contr. pt. conc. si ind. 0,00%=0", "Impozit salar=293"}));
    EXPECT_EQ(at(10).last(), QStringLiteral("Contributie pt. conc. si ind.=0"));
    EXPECT_EQ(at(11), (QStringList{"Brut fara som.teh.=74000", "Fd. garantare 0,25%=1",
                                   "Fond de garantare pt. plata creantelor salariale=1"}));
    EXPECT_EQ(at(12), (QStringList{"Baza CAM=5900", "CAM 2,25%=133", "Baza CAM 2,25%=0", "CAM 2,25%=0", "CAM 2,25%=133"}));
    EXPECT_EQ(at(13), QStringList{"TOTAL=32514"});
    EXPECT_EQ(at(14), QStringList{"DE RECUPERAT=500"});
    // The block starts a page of its own: after the general total (rows 4 and 5) and
    // the spacer row 6.
    ASSERT_GE(p.rowStarts.size(), 2u);
    EXPECT_EQ(p.rowStarts.back(), 6);
}

// The edge cases: a contribution under 1 without the raise, the leave contribution
// under the benefits (negative to pay), edition 99's extra row, a failing amount.
TEST_F(StPlRedBlockTest, BlockEdgeCases) {
    GCf_MajContLa1 = 0;
    auto b = block(print2022().cells);
    EXPECT_EQ(b[11][1], QStringLiteral("Fd. garantare 0,25%=0")) << "0.4 without the raise to 1";

    // The leave rate 0.85 %: its base is 0 in the fixture, so 0 - 300 to pay; the
    // contribution on the accident benefits 0.85 % of 200 = 1.7, 2, out of the accident
    // fund's amount too. Total 32514 - 1 (no raise) - 300 - 2 = 32211.
    GCf_pFUSan = Value(0.85);
    b = block(print2022().cells);
    EXPECT_EQ(b[10][1], QStringLiteral(" d.c. CPCI din FAAMBP=2"));
    EXPECT_EQ(b[10].last(), QStringLiteral("Contributie pt. conc. si ind.=-300"));
    EXPECT_EQ(b[8].last(), QStringLiteral("Fond accidente =-202"));
    EXPECT_EQ(b[13], QStringList{"TOTAL=32211"});

    GCf_ModCReal = Value(int32_t(99));
    b = block(print2022().cells);
    EXPECT_EQ(b[1], QStringList{"Salar NET=0"});
    EXPECT_EQ(b[2].first(), QStringLiteral("Salar BRUT=58800"));
    EXPECT_EQ(b[15], QStringList{"DE RECUPERAT=500"});
    GCf_ModCReal = Value(int32_t(0));

    // A CAM base that the database cannot read: 0 in its cells and the total, and the
    // clerk is told before the preview.
    exec(QStringLiteral("ALTER TABLE pCorvalt RENAME COLUMN Baza_CAsM TO Baza_CAsM_x"));
    const auto p = print2022();
    EXPECT_EQ(p.previews, 1);
    ASSERT_EQ(p.boxes.size(), 1);
    EXPECT_TRUE(p.boxes[0].contains(QStringLiteral("incomplet"))) << p.boxes[0].toStdString();
    b = block(p.cells);
    EXPECT_EQ(b[12].first(), QStringLiteral("Baza CAM=0"));
    EXPECT_EQ(b[13], QStringList{"TOTAL=32078"}) << "32211 less the CAM of 133";
}

// May 2017 (the month copied, its certificates written again): before 2018 the health
// contribution on the accident benefits is due, 10 % of Radu's 200 = 20, shown for the
// employer and taken from the accident fund's amount to pay: -220; total 32514 - 20.
// April 2024, archived: employees 1, 3, 5 (Ionescu the collaborator), SalBaza 4300 +
// 12000 + 3000, tax 377 + 286 + 962 + 234 for the whole unit.
TEST_F(StPlRedBlockTest, BlockOf2017AndOfAnArchivedMonth) {
    liststesting::CopyWorkingMonth(*DBConn, 2017, 5);
    for (const auto& [marca, code, lba] : {std::tuple{liststesting::kStan, 0, 300}, std::tuple{liststesting::kRadu, 6, 200}})
        exec(QStringLiteral("INSERT INTO pFoiBoala (Cod_Unit, Anul, Luna, Marca, CodBoala, LBa) VALUES (1, 2017, 5, %1, %2, %3)")
                 .arg(marca)
                 .arg(code)
                 .arg(lba));
    GCf_A_s = 2017;
    auto b = block(print2022().cells);
    EXPECT_EQ(b[0].first(), QStringLiteral("ANGAJATI - 9="));
    EXPECT_EQ(b[4].mid(0, 2), (QStringList{"d. c. foi boala FNUASS=300", "CASS din FAAMBP 10,00%=20"}));
    EXPECT_EQ(b[8].last(), QStringLiteral("Fond accidente =-220"));
    EXPECT_EQ(b[13], QStringList{"TOTAL=32494"});
    EXPECT_EQ(b[14], QStringList{"DE RECUPERAT=500"});

    liststesting::UseListConfiguration(true);
    b = block(print2022().cells);
    EXPECT_EQ(b[0].first(), QStringLiteral("ANGAJATI - 3="));
    EXPECT_EQ(b[0][2], QStringLiteral("COLABORATORI - 1="));
    EXPECT_EQ(b[1].first(), QStringLiteral("Salar negociat=19300"));
    EXPECT_EQ(b[1].last(), QStringLiteral("Impozit=1859"));
}

// The bank filter narrows the block's sums and the unit totals alike: bank 10 holds
// Popescu and Radu, both employees: SalBaza 4300 + 16000, tax 390 + 1300; the
// guarantee fund's base (Popescu's) and the CAM base (6000 - 100) stay theirs.
TEST_F(StPlRedBlockTest, TheBankFilterNarrowsTheBlock) {
    state().tick(QStringLiteral("ck_FiltBanca")).id(QStringLiteral("DBcb_Banca"), Value(int32_t(10)));
    const auto p = print2022();
    EXPECT_EQ(p.previews, 1);
    EXPECT_TRUE(p.boxes.isEmpty()) << p.boxes.join(QLatin1Char('|')).toStdString();
    auto b = block(p.cells);
    EXPECT_EQ(b[0].first(), QStringLiteral("ANGAJATI - 2="));
    EXPECT_EQ(b[1].first(), QStringLiteral("Salar negociat=20300"));
    EXPECT_EQ(b[1].last(), QStringLiteral("Impozit=1690"));
    EXPECT_EQ(b[11][1], QStringLiteral("Fd. garantare 0,25%=1"));
    EXPECT_EQ(b[12].first(), QStringLiteral("Baza CAM=5900"));
    // Radu's accident benefit: the accident fund's amount to pay is 0 - 200.
    EXPECT_EQ(b[8].last(), QStringLiteral("Fond accidente =-200"));
}

}  // namespace
}  // namespace corvalt::lists::stplredtest
