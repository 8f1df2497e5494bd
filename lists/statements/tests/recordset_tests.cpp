// The record set of the extended statements on the list month (golden/DERIVATION.md
// gives every amount and who is listed): the component columns of the four- and
// five-row layouts, the net-threshold choices by period, the new persons, the rest
// to pay, the archived month, and the rows that are never listed.
#include <QRegularExpression>

#include <map>

#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "lists/statements/StatementRecordset.h"
#include "lists/tests/listcore_support.h"

namespace corvalt::lists::listcoretest {
namespace {

using corvalt::Value;
using namespace liststesting;

// Checks which rows and columns modLsStPl::GetRcsLsStPlExtins returns, and what they hold, against
// the fixture persons of the list month. Its inputs reach it by three ways: the arguments of
// fetch, the controls of the list window set through state(), and globals such as GCf_A_s,
// GCf_L_s, GCf_ZiNorm and InArh. A test must therefore set the window, the components and the
// globals before it calls fetch. The results are then read by column order, by the list of
// personal numbers, or as one employee's row.
class RecordsetTest : public ListCoreTest {
protected:
    // The base set-up comes first, since state() works on what it prepares. The order by number
    // matters to the tests: they compare lists as vectors, so the right persons in another order
    // would fail.
    void SetUp() override {
        ListCoreTest::SetUp();
        // Persons ordered by number, no filters.
        state().level(0, true).level(1, false).level(2, false).order(2);
    }
    // Both net choices are off by default, so a plain fetch lists people whatever their net pay.
    // Each call asks for a new record set, so a changed setting shows only after another fetch.
    std::shared_ptr<stravon::DBRecordset> fetch(int rows, bool isBz, bool isBzEf, bool peste = false,
                                                bool sub = false) {
        // The statement takes its switches as numbers, -1 for true and 0 for false.
        return modLsStPl::GetRcsLsStPlExtins(int16_t(rows), isBz ? -1 : 0, isBzEf ? -1 : 0, peste ? -1 : 0,
                                             sub ? -1 : 0);
    }
    // Reads the names only and leaves the cursor where it is, so marcas can still follow on the
    // same record set.
    static QStringList columns(const std::shared_ptr<stravon::DBRecordset>& rs) {
        QStringList out;
        for (int i = 0; i < rs->Fields()->Count(); ++i) out << rs->Fields()->Item(i)->Name();
        return out;
    }
    // Reads from the current row to the end without rewinding. It needs a freshly fetched set:
    // after a first pass the cursor stands at Eof and a second call would give an empty list.
    static std::vector<int> marcas(const std::shared_ptr<stravon::DBRecordset>& rs) {
        std::vector<int> out;
        while (!rs->Eof()) {
            out.push_back(rs->Fields()->Item("Marca")->Value().toInt32());
            rs->MoveNext();
        }
        return out;
    }
    // Field values of one employee's row.
    static std::map<QString, Value> rowOf(const std::shared_ptr<stravon::DBRecordset>& rs, int marca) {
        std::map<QString, Value> out;
        // Rewinds first, so one record set can be asked for several employees in any order.
        rs->MoveFirst();
        while (!rs->Eof()) {
            if (rs->Fields()->Item("Marca")->Value().toInt32() == marca) {
                for (int i = 0; i < rs->Fields()->Count(); ++i)
                    out[rs->Fields()->Item(i)->Name()] = rs->Fields()->Item(i)->Value();
                return out;
            }
            rs->MoveNext();
        }
        // An employee who is not listed gives an empty map.
        return out;
    }
    static const std::vector<int> kListed;
};

// Everyone of the month but the inactive record and the vacant post.
const std::vector<int> RecordsetTest::kListed = {kPopescu, kIonescu, kVip,  kMarin,  kStan,
                                                 kDobre,   kRadu,    kToma, kEnache, kGeorgescu};

TEST_F(RecordsetTest, TheComponentColumnsFollowTheLayout) {
    struct Case {
        const char* name;
        std::initializer_list<int> inUse;
        int rows;
        bool isBz, isBzEf;
        QStringList extra;  // the computed columns before AlteDeduceriEf
    };
    // With four rows slot 3 has no column of its own once 7 and 9 are in use: it joins their sum.
    // Five rows give slot 3 its own effective column and leave 7 and 9 in the sum. With three
    // components there is nothing to sum, so the raw layout adds no column.
    const Case cases[] = {
        {"3 components, four rows, raw", {0, 2, 3}, 4, true, false, {}},
        {"3 components, four rows, effective", {0, 2, 3}, 4, true, true,
         {QStringLiteral("SalEf0"), QStringLiteral("SalEf2"), QStringLiteral("SalEf3")}},
        {"5 components, four rows, raw", {0, 2, 3, 7, 9}, 4, true, false, {QStringLiteral("AlteIndSB")}},
        {"5 components, four rows, effective", {0, 2, 3, 7, 9}, 4, true, true,
         {QStringLiteral("SalEf0"), QStringLiteral("SalEf2"), QStringLiteral("AlteIndSBEf")}},
        {"5 components, five rows, effective", {0, 2, 3, 7, 9}, 5, true, true,
         {QStringLiteral("SalEf0"), QStringLiteral("SalEf2"), QStringLiteral("SalEf3"), QStringLiteral("AlteIndSBEf")}},
        {"5 components, five rows, raw", {0, 2, 3, 7, 9}, 5, true, false, {QStringLiteral("AlteIndSB")}},
        {"3 components, five rows, effective", {0, 2, 3}, 5, true, true,
         {QStringLiteral("SalEf0"), QStringLiteral("SalEf2"), QStringLiteral("SalEf3")}},
        {"without the detail", {0, 2, 3, 7, 9}, 5, false, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseComponents(c.inUse);
        auto rs = fetch(c.rows, c.isBz, c.isBzEf);
        ASSERT_TRUE(rs);
        const QStringList cols = columns(rs);
        const int at = int(cols.indexOf(QStringLiteral("AlteDeduceriEf")));
        ASSERT_GE(at, 0);
        // The computed columns start right after the trade code, whose name is matched whole and
        // in either case. A missing column gives -1 + 1 = 0, which the next check refuses.
        const int first = int(cols.indexOf(QRegularExpression(QStringLiteral("^cod_mese$"),
                                                              QRegularExpression::CaseInsensitiveOption))) +
                          1;
        ASSERT_GT(first, 0);
        EXPECT_EQ(cols.mid(first, at - first).join(QLatin1Char(',')), c.extra.join(QLatin1Char(',')));
        EXPECT_EQ(cols.value(0), QStringLiteral("Marca"));
        // The layout changes the columns only; the persons listed stay the same.
        EXPECT_EQ(marcas(rs), kListed);
    }
}

TEST_F(RecordsetTest, ComputedColumnsHoldTheDerivedAmounts) {
    UseComponents({0, 2, 3, 7, 9});
    auto rs = fetch(4, true, true);
    // Popescu works every hour: the components stand; 7 and 9 are summed.
    auto p = rowOf(rs, kPopescu);
    EXPECT_EQ(p["SalEf0"].toDouble(), 3000);
    EXPECT_EQ(p["SalEf2"].toDouble(), 500);
    // In four rows the sum takes in slot 3 (400) beside 7 and 9.
    EXPECT_EQ(p["AlteIndSBEf"].toDouble(), 400 + 250 + 150);
    EXPECT_EQ(p["AlteDeduceriEf"].toDouble(), 100);
    EXPECT_EQ(p["Den_CoPl"].toText(), QStringLiteral("Comisia 1"));
    EXPECT_EQ(p["Den_Mese"].toText(), QStringLiteral("Strungar"));
    EXPECT_EQ(p["Marca_1"].toInt32(), kPopescu) << "the pay row's key after the personal number";
    // Ionescu works half the hours: 301 / 2 = 150.5 rounds to 151.
    auto i = rowOf(rs, kIonescu);
    EXPECT_EQ(i["SalEf0"].toDouble(), 1000);
    EXPECT_EQ(i["SalEf2"].toDouble(), 151);
    // Dobre has no daily hours: 0, and the statement runs.
    EXPECT_EQ(rowOf(rs, kDobre)["SalEf0"].toDouble(), 0);
    // The commission without a row has no name; no trade code is trade 0.
    EXPECT_TRUE(rowOf(rs, kMarin)["Den_CoPl"].isNull());
    EXPECT_EQ(rowOf(rs, kStan)["Den_Mese"].toText(), QStringLiteral("-nedefinit"));
    auto raw = fetch(4, true, false);
    EXPECT_EQ(rowOf(raw, kPopescu)["AlteIndSB"].toDouble(), 800);
    // Five rows: slot 3 stands alone, 7 and 9 are summed.
    auto five = fetch(5, true, true);
    EXPECT_EQ(rowOf(five, kPopescu)["SalEf3"].toDouble(), 400);
    EXPECT_EQ(rowOf(five, kPopescu)["AlteIndSBEf"].toDouble(), 250 + 150);
    // A month without working days gives 0 too.
    GCf_ZiNorm = 0;
    // The working days are part of the divisor (hours a day times days), so 0 must be caught
    // before the division.
    EXPECT_EQ(rowOf(fetch(4, true, true), kPopescu)["SalEf0"].toDouble(), 0);
}

TEST_F(RecordsetTest, TheOptionsOfTheStatementsChooseTheirEmployees) {
    struct Case {
        const char* name;
        int year, month;  // 0: the working month
        bool peste, sub, faraPersNoi, cuRestPlata;
        std::vector<int> listed;
    };
    // The first two cases split the ten listed persons, 2 and 8. Toma is the one between the
    // thresholds: not above 8000 in December 2025, above 6000 in January 2026. Asking for both
    // choices joins two opposite conditions, so nobody is left.
    const Case cases[] = {
        {"net above 8000", 2025, 12, true, false, false, false, {kVip, kRadu}},
        {"net not above 8000", 2025, 12, false, true, false, false,
         {kPopescu, kIonescu, kMarin, kStan, kDobre, kToma, kEnache, kGeorgescu}},
        {"net above 6000 from 2026", 2026, 1, true, false, false, false, {kVip, kRadu, kToma}},
        {"both choices", 2026, 1, true, true, false, false, {}},
        {"no new persons", 0, 0, false, false, true, false,
         {kPopescu, kIonescu, kVip, kMarin, kStan, kDobre, kRadu, kToma, kGeorgescu}},
        {"only with a rest to pay", 0, 0, false, false, false, true,
         {kPopescu, kIonescu, kVip, kMarin, kStan, kDobre, kRadu, kEnache, kGeorgescu}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.year) {
            // The month's rows must exist under the new year and month before the globals point
            // there.
            CopyWorkingMonth(*DBConn, c.year, c.month);
            GCf_A_s = int16_t(c.year);
            GCf_L_s = int16_t(c.month);
        }
        // Both boxes are set in each case, so a tick from the case before does not linger.
        state().tick(QStringLiteral("ck_FaraPersNoi"), c.faraPersNoi).tick(QStringLiteral("ck_CuRestPlata"), c.cuRestPlata);
        auto rs = fetch(4, false, false, c.peste, c.sub);
        ASSERT_TRUE(rs);
        EXPECT_EQ(marcas(rs), c.listed);
        // Two cases use the same copied month, so its rows are removed before the next copy. The
        // configuration is then set again, because the cases with year 0 set no month themselves.
        if (c.year) {
            for (const char* t : {"pCorvalt", "pExtensii", "pFunctii", "pLocMunca", "pMeserii", "pCoPlata", "pLMAcces"})
                exec(QStringLiteral("DELETE FROM %1 WHERE Anul=%2 AND Luna=%3").arg(QLatin1String(t)).arg(c.year).arg(c.month));
            liststesting::UseListConfiguration();
        }
    }
}

TEST_F(RecordsetTest, TheArchivedMonthReadsItsOwnTables) {
    UseListConfiguration(true);
    UseComponents({0, 2});
    auto rs = fetch(5, true, true);
    ASSERT_TRUE(rs);
    EXPECT_EQ(marcas(rs), (std::vector<int>{kPopescu, kIonescu, kVip, kMarin}));
    auto p = rowOf(rs, kPopescu);
    EXPECT_EQ(p["CastigBrut"].toDouble(), 5800);
    // 3000 * 160 / (8 * 20) = 3000.
    EXPECT_EQ(p["SalEf0"].toDouble(), 3000);
}

TEST_F(RecordsetTest, TheWindowFiltersAndTheClientColumnReachTheStatement) {
    state().text(QStringLiteral("DBtx_LocM"), QStringLiteral("2")).tick(QStringLiteral("ck_Filt(1)"));
    EXPECT_EQ(marcas(fetch(4, false, false)), (std::vector<int>{kIonescu, kStan, kToma, kGeorgescu}));
    state().text(QStringLiteral("DBtx_LocM"), QString());
    // A trade row 0 missing: the employee without a trade code is not listed.
    exec(QStringLiteral("DELETE FROM pMeserii WHERE Cod_Mese=0"));
    // The set is fetched again after the delete. Stan was shown under trade 0, so he goes with
    // that row, while Popescu, who has a trade of his own, stays.
    const std::vector<int> listed = marcas(fetch(4, false, false));
    EXPECT_EQ(std::count(listed.begin(), listed.end(), kStan), 0);
    EXPECT_EQ(std::count(listed.begin(), listed.end(), kPopescu), 1);
}

TEST_F(RecordsetTest, TheNetTestIsASubQueryOfTheMonthsPayRows) {
    GCf_A_s = 2025;
    GCf_L_s = 12;
    // An empty amount counts as 0 and the comparison is strict. A gross of 14000 less 3500, 1400
    // and 910 leaves 8190, which gives 1; a net of exactly 8000 gives 0.
    EXPECT_EQ(modLsStPl::NetCondition(1),
              QStringLiteral(" and (SELECT CASE WHEN COALESCE(cn.CastigBrut,0)-COALESCE(cn.CiCAS,0)-COALESCE(cn.CiAsS,0)-"
                             "COALESCE(cn.Impozit,0) > 8000 THEN 1 ELSE 0 END FROM pCorvalt cn WHERE "
                             "cn.Cod_Unit=ps.cod_unit AND cn.Anul=ps.anul AND cn.Luna=ps.luna AND "
                             "cn.Marca=ps.marca)=1 "));
    // November 2026 has a lower month number than December 2025 but the later threshold, so the
    // choice cannot rest on the month alone.
    GCf_L_s = 11;
    GCf_A_s = 2026;
    // In the archive the sub-query must read the archived pay table, under the same alias.
    InArh = true;
    EXPECT_TRUE(modLsStPl::NetCondition(0).contains(QStringLiteral("> 6000 THEN 1 ELSE 0 END FROM pArhCorvalt cn")));
    EXPECT_TRUE(modLsStPl::NetCondition(0).endsWith(QStringLiteral(")=0 ")));
}

}  // namespace
}  // namespace corvalt::lists::listcoretest
