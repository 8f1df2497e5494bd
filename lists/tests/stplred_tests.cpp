// The reduced statements' pieces over the list fixture: the contribution-base sums
// of the summary blocks.
#include <functional>
#include <vector>

#include "data/DBConnection.h"
#include "lists/LsStPlRedSums.h"
#include "lists/tests/listcore_support.h"

namespace stplredtest {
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

}  // namespace
}  // namespace stplredtest
