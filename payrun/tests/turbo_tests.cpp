// The set-based pre-pass on both engines: F_Rot against Rot, the pass against the
// per-employee element functions on a generated month (and the cases where the two
// follow different rules), rounding, the failure and warning paths, and the rows
// whose daily or norm hours are 0.
#include <cmath>
#include <string_view>

#include "payrun/tests/TurboTestSupport.h"

namespace corvalt::payrun {

using corvalt::Value;
using namespace pay::mod_CalcTurbo;

namespace {

// NULL reads as 0, so a column that one computation leaves NULL and the other sets to 0 counts as
// equal in the comparisons below.
double Num0(const Value& v) {
    return v.isNull() ? 0 : v.toDouble();
}

// ---- F_Rot against Rot ----------------------------------------------------------

TEST_F(TurboTest, FRotGivesWhatRotGives) {
    struct Case {
        double value;
        int mode;
        double step;
        double expected;
    };
    // The negative halves fix the direction of mode 0: -2.5 goes up to -2, while -2.6 goes to -3.
    // Mode 1 goes towards plus infinity (-2.1 gives -2) and mode 2 towards minus infinity (-2.1
    // gives -3). A value already on the step stays, as 1230 by 10 does. The last two rows use
    // modes outside 0 to 3: the result is a plain -1, not scaled by the step, since a step of 10
    // gives -1 as well.
    const Case cases[] = {
        {2.5, 0, 1, 3},
        {-2.5, 0, 1, -2},
        {2.4999, 0, 1, 2},
        {-2.6, 0, 1, -3},
        {2.1, 1, 1, 3},
        {-2.1, 1, 1, -2},
        {3, 1, 1, 3},
        {2.9, 2, 1, 2},
        {-2.1, 2, 1, -3},
        {2.0001, 3, 1, 3},
        {1235, 0, 10, 1240},
        {1234.9, 0, 10, 1230},
        {-1235, 0, 10, -1230},
        {1231, 1, 10, 1240},
        {1239, 2, 10, 1230},
        {1230, 3, 10, 1230},
        {2.00005, 0, 0.0001, 2.0001},
        {2.00004, 0, 0.0001, 2},
        {1.00011, 1, 0.0001, 1.0002},
        {1.00019, 2, 0.0001, 1.0001},
        {2.5, 5, 1, -1},
        {2.5, -1, 10, -1},
    };
    // One statement object serves all the cases; the value, the mode and the step are passed anew
    // with each query.
    stravon::DBStatement st(DBConn, QStringLiteral("SELECT F_Rot(?,?,?) AS r"));
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("F_Rot(%1,%2,%3)").arg(c.value).arg(c.mode).arg(c.step).toStdString());
        const double rot = modGenerals::Rot(Value(c.value), int16_t(c.mode), Value(c.step));
        // The program's Rot is held against the table first and the server's F_Rot against Rot
        // afterwards, so the failing line tells which of the two has moved.
        EXPECT_DOUBLE_EQ(rot, c.expected);
        const double server = st.Query({Value(c.value), Value(int32_t(c.mode)), Value(c.step)})
                                  ->Fields()
                                  ->Item(0)
                                  ->Value()
                                  .toDouble();
        EXPECT_DOUBLE_EQ(server, rot);
    }
    // A step of 0 has no multiple to round to; the engine's refusal must reach the caller as an
    // exception, not come back as a number.
    EXPECT_THROW(DBConn->Execute(QStringLiteral("SELECT F_Rot(2.5,0,0) AS r")), corvalt::Error);
}

// ---- The pass against the per-employee computation ------------------------------

// Where the pass and the per-employee computation follow different rules on the
// generated month; every other column of every employee must be equal.
struct Allowed {
    // Serves both as the explanation for the reader and as the key under which the comparison
    // counts how often the rule was applied.
    const char* why;
    // The row given as `before` is a mix: MkSal, Ore_Zi and Marca as read before the pass, but
    // TarifOrar and OreEfLuc as the pass stored them. A rule that needs another input column must
    // have it added where the comparison reads its inputs.
    std::function<bool(const QString& column, const TurboTest::Row& before, double pass, double single)>
        applies;
};

// Tells whether the fraction of x lies within 1e-6 of one half. x - floor(x) is in [0, 1) for
// negative numbers too: -2.5 - (-3) = 0.5. So 14.4999999 passes, being 1e-7 away, and 14.49 does
// not.
bool nearHalf(double x) {
    return std::abs(std::abs(x - std::floor(x)) - 0.5) < 1e-6;
}

// The list is built once, but its conditions read the GCf_ settings at the time of the call, so
// the same list fits whichever configuration is being compared.
const std::vector<Allowed>& allowedDifferences() {
    static const std::vector<Allowed> list = {
        {"the rates are quotients in double on the server and with float hours in the program",
         [](const QString& c, const TurboTest::Row&, double pass, double single) {
             // The tolerance is relative, with a floor for small rates: a rate of 20 may differ by
             // 2e-8, a rate below 1 by 1e-9.
             return (c == QLatin1String("TOMed") || c == QLatin1String("TOLun") ||
                     c == QLatin1String("TarifOrar")) &&
                    std::abs(pass - single) <= 1e-9 * std::max(1.0, std::abs(single));
         }},
        {"the server rounds the double product of a rate, the program its 15 digits: a product a hair "
         "from a half may round apart",
         [](const QString& c, const TurboTest::Row& r, double pass, double single) {
             // The two salaries share the hourly rate but not the hours: SalEfLuc multiplies it by
             // the hours worked, SalLuna by the daily hours times the norm days.
             if (c != QLatin1String("SalEfLuc") && c != QLatin1String("SalLuna")) return false;
             const double rate = r.value(QStringLiteral("TarifOrar")).toDouble();
             const double hours = c == QLatin1String("SalEfLuc")
                                      ? r.value(QStringLiteral("OreEfLuc")).toDouble()
                                      : r.value(QStringLiteral("Ore_Zi")).toDouble() * GCf_ZiNorm;
             // Both conditions are needed. A difference of exactly 1 is excused when the product
             // sits on a half, as 14.5 going to 14 or 15; the same difference with a product of
             // 14.2 is a real error and still fails.
             return std::abs(pass - single) == 1 && nearHalf(rate * hours);
         }},
        {"a component not in use is cleared by the pass and left by the per-employee computation",
         [](const QString& c, const TurboTest::Row&, double pass, double) {
             // Applies when the pass wrote 0, whatever the per-employee value is. The numbers must
             // name components that are out of use in the configurations run; for one in use, this
             // rule would hide an amount wrongly set to 0.
             for (int j : {4, 7, 8})
                 if ((c == QStringLiteral("SalBz%1").arg(j) || c == QStringLiteral("Pr_SalBz%1").arg(j)) &&
                     pass == 0)
                     return true;
             return false;
         }},
        {"a fixed component's percent is set to 0 by the pass",
         [](const QString& c, const TurboTest::Row&, double pass, double) {
             // Covers the percent column alone; the amount SalBz of these components must still
             // agree.
             for (int j : {1, 2, 6, 9})
                 if (c == QStringLiteral("Pr_SalBz%1").arg(j) && pass == 0) return true;
             return false;
         }},
        {"edition 252 rates the negotiated salary in the pass, the per-employee rates only under edition 99",
         [](const QString& c, const TurboTest::Row& r, double, double) {
             // There is no tolerance here: for a marked employee under edition 252 these five
             // columns may differ by any amount. The rates expected in that case are checked with
             // worked numbers in NegotiatedSalariesRateTheirOwnSalaryUnderEdition252.
             return Num0(GCf_ModCReal) == 252 && r.value(QStringLiteral("MkSal")).toInt32() > 0 &&
                    (c == QLatin1String("TOMed") || c == QLatin1String("TOLun") ||
                     c == QLatin1String("TarifOrar") || c == QLatin1String("SalLuna") ||
                     c == QLatin1String("SalEfLuc"));
         }},
    };
    return list;
}

class TurboEqualityTest : public TurboTest, public ::testing::WithParamInterface<TurboConfig> {};

TEST_P(TurboEqualityTest, ThePassComputesWhatTheElementFunctionsCompute) {
    const TurboConfig& c = GetParam();
    configure(c);
    // The third argument depends on nothing but the configuration's ticket settings, so a failing
    // configuration is given the same arguments again when it is rerun.
    generateMonth(260, 12, 7u + uint32_t(c.dauTicMasa * 31 + c.limTicMasa * 7 + c.rotTicMasa));
    // The per-employee results are taken before the pass runs, because the pass overwrites the
    // stored month they start from.
    const std::map<int, Row> single = perEmployee();
    std::map<int, Row> inputs;
    {
        // The inputs must also be read before the pass: it changes OreEfLuc of the vacant posts,
        // for one. Only the columns the rules of allowed differences look at are kept.
        auto rs = joinedMonth();
        for (; !rs->Eof(); rs->MoveNext()) {
            Row r;
            for (const char* col : {"MkSal", "Ore_Zi", "OreEfLuc", "Marca"})
                r[QLatin1String(col)] = rs->Fields()->Item(QLatin1String(col))->Value();
            inputs[rs->Fields()->Item(QStringLiteral("Marca"))->Value().toInt32()] = r;
        }
    }
    // Drops what the preparation may have shown, so that the boxes checked below come from the
    // pass.
    host.clear();
    kT_CalcTurbo(MonthParams::Current());
    // Only the warnings of the brackets by years of stability (hire dates missing).
    for (const auto& b : host.boxes)
        EXPECT_TRUE(b.text.startsWith(QStringLiteral("Sunt "))) << b.text.toStdString();
    const std::map<int, Row> pass = storedMonth();
    // With equal sizes, and with at() throwing for an employee missing on the other side, neither
    // computation can leave somebody out unnoticed.
    ASSERT_EQ(pass.size(), single.size());
    std::map<std::string, int> allowedSeen;
    int compared = 0;
    for (const auto& [marca, row] : pass) {
        const Row& expected = single.at(marca);
        Row facts = inputs.at(marca);
        // The nearHalf rule has to judge the product the pass really rounded, so the rate and the
        // hours are those it stored. For a vacant post the hours read beforehand would be the
        // wrong factor, since the pass replaces them with the norm.
        facts[QStringLiteral("TarifOrar")] = row.value(QStringLiteral("TarifOrar"));
        facts[QStringLiteral("OreEfLuc")] = row.value(QStringLiteral("OreEfLuc"));
        for (const QString& col : passColumns()) {
            const double p = Num0(row.value(col)), s = Num0(expected.value(col));
            ++compared;
            // Exact equality comes first; the rules are asked only about values that differ.
            if (p == s) continue;
            const Allowed* why = nullptr;
            // One rule that applies is enough to excuse a difference. There is no break, so when
            // several apply the last of them is the one counted.
            for (const Allowed& a : allowedDifferences())
                if (a.applies(col, facts, p, s)) why = &a;
            if (why) {
                ++allowedSeen[why->why];
                continue;
            }
            ADD_FAILURE() << c.name << ": employee " << marca << " " << col.toStdString() << ": pass " << p
                          << ", per employee " << s;
        }
    }
    // Guards against an empty comparison: if passColumns() or the stored month came back short,
    // the loops above would find no difference and the test would pass without having tested much.
    EXPECT_GT(compared, 260 * 100);
    // The per-employee hours of the vacant posts are the month's norm.
    for (int m = kVacant + 1; m <= kVacant + 12; ++m)
        EXPECT_EQ(Num0(pass.at(m).value(QStringLiteral("OreEfLuc"))),
                  Num0(inputs.at(m).value(QStringLiteral("Ore_Zi"))) * GCf_ZiNorm);
}

// The instances are named c0 to c4 by their index, because the configurations' own names hold
// spaces and commas, which a GoogleTest parameter name may not. The readable name appears in the
// failure message instead.
INSTANTIATE_TEST_SUITE_P(
    Configurations, TurboEqualityTest,
    ::testing::Values(TurboConfig{"all, days, half up", 0, 0, 0, 1, 0},
                      TurboConfig{"main jobs, norm days, up", 1, 1, 1, 0, 0, 21.5f},
                      TurboConfig{"full-time main jobs, fixed x norm, down", 2, 3, 2, 1, 2},
                      TurboConfig{"marked by hand, days, up", 255, 0, 3, 1, 1},
                      TurboConfig{"negotiated salaries", 0, 1, 0, 0, 0, 21.0f, true}),
    [](const ::testing::TestParamInfo<TurboConfig>& info) { return "c" + std::to_string(info.index); });

// The cases where the two computations follow different rules, each on one employee.
TEST_F(TurboTest, WhereThePassFollowsItsOwnRule) {
    struct Case {
        const char* what;
        std::function<void()> setup;
        const char* column;
        double pass;
        double single;
    };
    // Needed for the last case alone, the one whose expected result depends on the engine.
    const bool pg = stravon::testing::onPostgres();
    const Case cases[] = {
        {"overlapping brackets: the smallest value, against the first band",
         [] {
             // Seniority 7 lies both in 0 to 10, worth 5, and in 5 to 20, worth 3. The pass takes
             // the smaller value, the per-employee computation the band listed first.
             cfg(GCf_Sp, 0, 1, 1);
             cfg(GCf_Sp, 6, 1, 1);
             cfg(GCf_Sp, 7, 1, 1);
             brackets(1, {{0, 10, 5}, {5, 20, 3}});
             put(QStringLiteral("A_Vec=7"), 1000);
         },
         "Pr_Sp1", 3, 5},
        {"component 12 is not computed by the pass",
         [] {
             // 10 % of the salary of 3000 gives the per-employee 300; the pass leaves the 7 typed
             // here as it was.
             cfg(GCf_SBz, 0, 12, 1);
             cfg(GCf_SBz, 3, 12, 1);
             components(QStringLiteral("Pr_SalBz12=10,SalBz12=7"), 1000);
         },
         "SalBz12", 7, 300},
        {"a fixed component of a negative half: rounded away from zero, against half up",
         [] {
             cfg(GCf_SBz, 0, 0, 1);
             components(QStringLiteral("SalBz0=-2.5"), 1000);
         },
         "SalBz0", -3, -2},
        {"a percent component is not looked up in its seniority brackets by the pass",
         [] {
             // The row's own 10 % of 3000 is 300. The per-employee computation takes the 20 % of
             // the bracket 0 to 99 instead and gets 600.
             cfg(GCf_SBz, 0, 0, 1);
             cfg(GCf_SBz, 3, 0, 1);
             cfg(GCf_SBz, 6, 0, 1);
             GCf_TranseS[0] = tranches({{0, 99, 20}});
             components(QStringLiteral("Pr_SalBz0=10"), 1000);
         },
         "SalBz0", 300, 600},
        {"the tickets of a fixed monthly number are prorated by days by the pass",
         [] {
             // 84 hours at 8 a day are 10.5 days. The pass takes that share of the monthly 20: 20
             // x 10.5 / 21 = 10. The per-employee 11 is the 10.5 days rounded half up.
             GCf_LimTicMasa = 2;
             GCf_RotTicMasa = 0;
             put(QStringLiteral("OreEfLuc=84"), 1000);  // 10.5 days of 21
         },
         "NrTichMasa", 10, 11},
        {"an unknown rule of who gets tickets leaves the marks to the pass",
         [] {
             GCf_DauTicMasa = 7;
             put(QStringLiteral("CuTichMasa=1"), 1000);
         },
         "CuTichMasa", 1, 0},
        {"a product a hair below a half in double: the server rounds the double, Rot its 15 digits",
         [] {
             // One norm day makes the rate 4.64 / 8 = 0.58. In decimals 25 x 0.58 is 14.5, but
             // 0.58 has no exact binary form and the double product falls just short of it. Rot,
             // working on 15 digits, sees 14.5 and gives 15.
             GCf_ZiNorm = 1;
             put(QStringLiteral("Salar=4.64,Ore_Zi=8,OreEfLuc=25"), 1000);  // TOLun 0.58, 25 x 0.58
         },
         "SalEfLuc", pg ? 15.0 : 14.0, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The settings are globals and the setups below change them, so they are put back before
        // each case. Without this the tranches of component 0 or the single norm day of one case
        // would carry over into the next.
        GCf_Sp = ValueMatrix(22, 30);
        GCf_SBz = ValueMatrix(7, 30);
        for (auto& t : GCf_TranseS) t = Value(int16_t(0));
        GCf_DauTicMasa = 0;
        GCf_LimTicMasa = 0;
        GCf_RotTicMasa = 0;
        GCf_ZiNorm = 21;
        generateMonth(1, 0, 3);
        // A plain employee whose numbers can be checked by hand: 3000 for 168 hours, which are 21
        // days of 8. These rows are written before the setup runs, so that a case can override any
        // of them.
        put(QStringLiteral(
                "Salar=3000,Ore_Zi=8,OreEfLuc=168,Retea=0,InAct=0,TipAnga=0,NeAc_Sp1=0,ExcTichMasa=0"),
            1000);
        components(QStringLiteral("Pr_SalBz12=0,SalBz12=300"), 1000);
        exec(QStringLiteral("DELETE FROM pTranse"));
        // Runs after the clearing of pTranse and the default rows; earlier, the brackets and
        // columns it writes would be lost again.
        c.setup();
        // The per-employee value is computed first and must leave the stored row alone: the
        // component 12 case expects the 7 put there to survive both computations.
        const double single = Num0(perEmployee().at(1000).value(QLatin1String(c.column)));
        kT_CalcTurbo(MonthParams::Current());
        // The table is told from the column's prefix. A new case on another pExtensii column,
        // Sum_Sp1 for example, needs its prefix added here, or it would be looked up in pCorvalt.
        const char* table =
            std::string_view(c.column).starts_with("SalBz") || std::string_view(c.column).starts_with("Pr_Sp")
                ? "pExtensii"
                : "pCorvalt";
        EXPECT_DOUBLE_EQ(Num0(stored(table, c.column, 1000)), c.pass);
        EXPECT_DOUBLE_EQ(single, c.single);
    }
}

// ---- Rounding on both engines ---------------------------------------------------

TEST_F(TurboTest, ExactHalvesRoundAwayFromZeroOnBothEngines) {
    // SalBaza 430.5 over 2 hours x 21 days: the rate 10.25, an exact binary fraction.
    generateMonth(2, 0, 5);
    // Both employees have the same rate and differ in the hours worked, 2 and 6, which makes the
    // products 20.5 and 61.5.
    for (int m : {1000, 1001})
        put(QStringLiteral("Salar=430.5,Ore_Zi=2,Ore_Normat=8,Retea=0,OreEfLuc=%1").arg(m == 1000 ? 2 : 6),
            m);
    // The steps are called one by one in the order of their data: the base salary, the two rates
    // made from it, the hourly rate chosen between those, and last the two salaries that multiply
    // it.
    kT_SalBaza(MonthParams::Current());
    kT_Tar_OLunOMed(MonthParams::Current());
    kT_TarifOrar(MonthParams::Current());
    kT_SalLuna(MonthParams::Current());
    kT_SalEfLuc(MonthParams::Current());
    for (int m : {1000, 1001}) {
        SCOPED_TRACE(m);
        EXPECT_DOUBLE_EQ(stored("pCorvalt", "TarifOrar", m).toDouble(), 10.25);
        EXPECT_DOUBLE_EQ(stored("pCorvalt", "SalLuna", m).toDouble(), 431);  // 430.5
    }
    // This half tells the rules apart: rounding to the even neighbour would give 20. The 61.5 of
    // the next line ends at 62 under either rule.
    EXPECT_DOUBLE_EQ(stored("pCorvalt", "SalEfLuc", 1000).toDouble(), 21);  // 20.5
    EXPECT_DOUBLE_EQ(stored("pCorvalt", "SalEfLuc", 1001).toDouble(), 62);  // 61.5
    EXPECT_TRUE(host.boxes.empty());
}

// ---- Rates, norm and vacant posts -----------------------------------------------

TEST_F(TurboTest, TheNetworkChoosesTheRateAndVacantPostsWorkTheNorm) {
    generateMonth(4, 2, 11);
    struct Case {
        int marca;
        int retea;
        const char* rate;
    };
    // Retea 3 and -1 lead to TOMed, 4 and 0 to TOLun.
    const Case cases[] = {{1000, 3, "TOMed"}, {1001, 4, "TOLun"}, {1002, -1, "TOMed"}, {1003, 0, "TOLun"}};
    // The average month must differ from the 21 norm days, or TOMed and TOLun would be equal and
    // the choice between them could not be seen. Here they are 4100 / 164 = 25 and 4100 / 168,
    // about 24.40.
    GCf_NMZL = 20.5f;
    for (const Case& c : cases) put(QStringLiteral("Retea=%1,Salar=4100,Ore_Zi=8").arg(c.retea), c.marca);
    // The 3 hours are there to be replaced: the posts must end at 6 x 21 = 126 and 8 x 21 = 168.
    put(QStringLiteral("OreEfLuc=3,Ore_Zi=6"), kVacant + 1);
    put(QStringLiteral("OreEfLuc=3,Ore_Zi=8"), kVacant + 2);
    // Kept to show that the norm is written to vacant posts and leaves the hours of an occupied
    // one as they were.
    const double hoursBefore = stored("pCorvalt", "OreEfLuc", 1000).toDouble();
    kT_CalcTurbo(MonthParams::Current());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.retea);
        EXPECT_DOUBLE_EQ(stored("pCorvalt", "TarifOrar", c.marca).toDouble(),
                         stored("pCorvalt", c.rate, c.marca).toDouble());
    }
    EXPECT_DOUBLE_EQ(stored("pCorvalt", "TOMed", 1000).toDouble(), 4100.0 / (20.5 * 8));
    EXPECT_DOUBLE_EQ(stored("pCorvalt", "TOLun", 1000).toDouble(), 4100.0 / (21 * 8));
    EXPECT_DOUBLE_EQ(stored("pCorvalt", "OreEfLuc", kVacant + 1).toDouble(), 6 * 21);
    EXPECT_DOUBLE_EQ(stored("pCorvalt", "OreEfLuc", kVacant + 2).toDouble(), 8 * 21);
    EXPECT_DOUBLE_EQ(stored("pCorvalt", "OreEfLuc", 1000).toDouble(), hoursBefore);
}

TEST_F(TurboTest, NegotiatedSalariesRateTheirOwnSalaryUnderEdition252) {
    generateMonth(2, 0, 13);
    GCf_ModCReal = Value(int16_t(252));
    // Both rows carry the same two salaries and differ in MkSal alone. Over 8 x 21 = 168 hours the
    // marked one is rated on 5040, giving 30, and the unmarked one on 3360, giving 20.
    put(QStringLiteral("Salar=3360,SalNeg=5040,MkSal=1,Ore_Zi=8"), 1000);
    put(QStringLiteral("Salar=3360,SalNeg=5040,MkSal=0,Ore_Zi=8"), 1001);
    kT_SalBaza(MonthParams::Current());
    kT_Tar_OLunOMed(MonthParams::Current());
    EXPECT_DOUBLE_EQ(stored("pCorvalt", "TOLun", 1000).toDouble(), 30);
    EXPECT_DOUBLE_EQ(stored("pCorvalt", "TOLun", 1001).toDouble(), 20);
    EXPECT_DOUBLE_EQ(stored("pCorvalt", "TOMed", 1000).toDouble(), 30);
}

// A row whose daily or norm hours are 0 no longer fails the statements for the whole
// month: its rates are 0, its norm and ticket count stay, every other row is computed.
TEST_F(TurboTest, HoursOfZeroLeaveTheirRowAndFailNothing) {
    generateMonth(3, 0, 17);
    GCf_DauTicMasa = 0;
    GCf_LimTicMasa = 1;
    GCf_RotTicMasa = 0;
    // The rates start at 5, so the zeros expected below must have been written by the pass and
    // cannot be what was there before. The ticket count of 9 is the reverse: it has to survive.
    put(QStringLiteral(
            "Ore_Zi=0,Ore_Normat=8,Norma=0.5,NrTichMasa=9,ExcTichMasa=0,InAct=0,TarifOrar=5,TOMed=5,"
            "TOLun=5"),
        1000);
    put(QStringLiteral("Ore_Zi=8,Ore_Normat=0,Norma=0.5,NrTichMasa=9,ExcTichMasa=0,InAct=0"), 1001);
    // The ordinary row that shows the month was still computed: a norm of 8 / 8 = 1 in place of
    // 0.5, and 80 / 8 = 10 tickets.
    put(QStringLiteral("Ore_Zi=8,Ore_Normat=8,Norma=0.5,OreEfLuc=80,ExcTichMasa=0,InAct=0,NeAc_Sp2=0"), 1002);
    cfg(GCf_Sp, 0, 2, 1);
    cfg(GCf_Sp, 6, 2, 1);
    cfg(GCf_Sp, 8, 2, 2);
    // The derived base sum divides by Ore_Normat, which is 0 for this employee, so the typed 100
    // must stay. Employee 1002, with a ratio of 1, gets the full 2400.
    put(QStringLiteral("SFL_Sp2=100,NeAc_Sp2=0"), 1001);
    kT_CalcTurbo(MonthParams::Current());
    EXPECT_TRUE(host.boxes.empty());
    for (const char* rate : {"TOMed", "TOLun", "TarifOrar", "SalLuna"})
        EXPECT_DOUBLE_EQ(stored("pCorvalt", rate, 1000).toDouble(), 0) << rate;
    EXPECT_DOUBLE_EQ(stored("pCorvalt", "Norma", 1000).toDouble(), 0);  // 0 / 8
    EXPECT_DOUBLE_EQ(stored("pCorvalt", "Norma", 1001).toDouble(), 0.5);
    EXPECT_DOUBLE_EQ(stored("pCorvalt", "NrTichMasa", 1000).toDouble(), 9);
    EXPECT_DOUBLE_EQ(stored("pCorvalt", "NrTichMasa", 1001).toDouble(), 9);
    EXPECT_DOUBLE_EQ(stored("pExtensii", "SFL_Sp2", 1001).toDouble(), 100);
    EXPECT_DOUBLE_EQ(stored("pCorvalt", "Norma", 1002).toDouble(), 1);
    EXPECT_DOUBLE_EQ(stored("pCorvalt", "NrTichMasa", 1002).toDouble(), 10);
    EXPECT_DOUBLE_EQ(stored("pExtensii", "SFL_Sp2", 1002).toDouble(), 2400);
    // What the per-employee rate gives for hours of 0.
    EXPECT_EQ(myModSF::kTarifPeOra(3000, 0, 0), 0);
}

// ---- Meal tickets ---------------------------------------------------------------

TEST_F(TurboTest, MealTickets) {
    struct Employee {
        int marca;
        const char* row;
    };
    // The hours are chosen for the limits: 200 are 25 days, over the norm of 21, and 84 are 10.5
    // days, where the rounding shows. TipAnga=1 is what takes employee 1001 out of the main jobs.
    const Employee employees[] = {
        {1000, "InAct=0,TipAnga=0,CuTichMasa=0,ExcTichMasa=0,NrTichMasa=3,OreEfLuc=200"},  // above the norm
        {1001, "InAct=0,TipAnga=1,CuTichMasa=1,ExcTichMasa=0,NrTichMasa=3,OreEfLuc=84"},   // 10.5 days
        {1002, "InAct=1,TipAnga=0,CuTichMasa=1,ExcTichMasa=1,NrTichMasa=7,OreEfLuc=80"},   // inactive
        {1003, "InAct=0,TipAnga=0,CuTichMasa=1,ExcTichMasa=1,NrTichMasa=7,OreEfLuc=80"},   // excepted
        {kVacant + 1, "InAct=0,TipAnga=0,CuTichMasa=1,ExcTichMasa=0,NrTichMasa=4,OreEfLuc=80"},
    };
    struct Case {
        const char* what;
        int16_t inUse, who, limit, rounding;
        // CuTichMasa / NrTichMasa / ExcTichMasa of each employee, in order.
        std::array<std::array<double, 3>, 5> expected;
    };
    // The inactive employee and the vacant post end at 0, 0, 0 throughout; the excepted one keeps
    // 1, 7, 1 until tickets are switched off. Under 255 the mark already in the row decides: 1000,
    // unmarked, gets nothing and 1001 keeps its tickets. Under the fixed number, 25 days of 21
    // still give no more than 20, and 10.5 days give 10.
    const Case cases[] = {
        {"switched off", 0, 0, 0, 0, {{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}}},
        {"everybody, days capped at the norm, half up",
         1,
         0,
         0,
         0,
         {{{1, 21, 0}, {1, 11, 0}, {0, 0, 0}, {1, 7, 1}, {0, 0, 0}}}},
        {"main jobs, down", 1, 1, 0, 2, {{{1, 21, 0}, {0, 0, 0}, {0, 0, 0}, {1, 7, 1}, {0, 0, 0}}}},
        {"marked by hand only", 1, 255, 0, 1, {{{0, 0, 0}, {1, 11, 0}, {0, 0, 0}, {1, 7, 1}, {0, 0, 0}}}},
        {"a fixed number capped", 1, 0, 2, 3, {{{1, 20, 0}, {1, 10, 0}, {0, 0, 0}, {1, 7, 1}, {0, 0, 0}}}},
        {"typed by hand: the number stays",
         1,
         0,
         0,
         4,
         {{{1, 3, 0}, {1, 3, 0}, {0, 0, 0}, {1, 7, 1}, {0, 0, 0}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The month is generated again for each case because kT_TichMasa overwrites the marks and
        // counts the next case starts from.
        generateMonth(4, 1, 19);
        for (const Employee& e : employees) put(QStringLiteral("Ore_Zi=8,Ore_Normat=8,") + e.row, e.marca);
        GCf_CuTicMasa = c.inUse;
        GCf_DauTicMasa = c.who;
        GCf_LimTicMasa = c.limit;
        GCf_RotTicMasa = c.rounding;
        kT_Norma(MonthParams::Current());
        EXPECT_TRUE(kT_TichMasa(MonthParams::Current()));
        for (size_t k = 0; k < 5; ++k) {
            SCOPED_TRACE(employees[k].marca);
            EXPECT_DOUBLE_EQ(stored("pCorvalt", "CuTichMasa", employees[k].marca).toDouble(),
                             c.expected[k][0]);
            EXPECT_DOUBLE_EQ(stored("pCorvalt", "NrTichMasa", employees[k].marca).toDouble(),
                             c.expected[k][1]);
            EXPECT_DOUBLE_EQ(stored("pCorvalt", "ExcTichMasa", employees[k].marca).toDouble(),
                             c.expected[k][2]);
        }
    }
}

// ---- Increments -----------------------------------------------------------------

TEST_F(TurboTest, BracketSlotsWarnOnceAndZeroTheUnmatched) {
    generateMonth(5, 0, 23);
    cfg(GCf_Sp, 0, 4, 1);
    cfg(GCf_Sp, 6, 4, 1);
    cfg(GCf_Sp, 7, 4, 1);
    // The blanks around the name must not reach the message: the box expected below reads "Pocent
    // Vechime se pune", with single spaces.
    GCf_Sp(3, 4) = Value(QStringLiteral("  Vechime  "));
    exec(QStringLiteral("DELETE FROM pTranse"));
    brackets(4, {{0, 9, 5}, {10, 19, 10}});
    // The 99 is outside what the brackets can give, so a row the step did not touch is recognised
    // at once.
    put(QStringLiteral("A_Vec=3,Pr_Sp4=99,NeAc_Sp4=0"), 1000);
    put(QStringLiteral("A_Vec=15,Pr_Sp4=99,NeAc_Sp4=0"), 1001);
    put(QStringLiteral("A_Vec=30,Pr_Sp4=99,NeAc_Sp4=0"), 1002);            // no bracket
    put(QStringLiteral("A_Vec=40,Pr_Sp4=99,NeAc_Sp4=0"), 1003);            // no bracket
    put(QStringLiteral("A_Vec=3,Pr_Sp4=99,Sum_Sp4=50,NeAc_Sp4=1"), 1004);  // inactive: cleared, not counted
    EXPECT_TRUE(kT_PrSpor(MonthParams::Current(), 4));
    // One box for the whole slot with the number of employees in it, 2 here, for 1002 and 1003.
    // Employee 1004 would fit the first bracket by its 3 years, yet is cleared for being inactive
    // and stays out of the count.
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text,
              QStringLiteral("Sunt 2 angajati care nu se incadreaza in nicio transa ...\r\n\r\n"
                             "Pocent Vechime se pune pe 0 pentru acestia."));
    EXPECT_EQ(host.boxes[0].flags, 48);
    const double expected[] = {5, 10, 0, 0, 0};
    for (int k = 0; k < 5; ++k)
        EXPECT_DOUBLE_EQ(stored("pExtensii", "Pr_Sp4", 1000 + k).toDouble(), expected[k]);
    EXPECT_DOUBLE_EQ(stored("pExtensii", "Sum_Sp4", 1004).toDouble(), 0);

    // Years of stability: an employee without a hire date is counted and zeroed.
    host.clear();
    cfg(GCf_Sp, 7, 4, 2);
    // This sets the whole unit, and the two updates after it make the exceptions, so it has to
    // come first.
    exec(
        QStringLiteral("UPDATE pPerson SET DataUnit='2014-01-10',CuPrZiLuc=1,LuniIntrer=0 WHERE Cod_Unit=1"));
    exec(QStringLiteral("UPDATE pPerson SET DataUnit=NULL WHERE Cod_Unit=1 AND Marca=1001"));
    exec(QStringLiteral(
        "UPDATE pPerson SET DataUnit='2020-06-01',CuPrZiLuc=0,LuniIntrer=2 WHERE Cod_Unit=1 AND "
        "Marca=1002"));  // 47 - 2 - 1 months: 3 years
    EXPECT_TRUE(kT_PrSpor(MonthParams::Current(), 4));
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_TRUE(host.boxes[0].text.startsWith(QStringLiteral(
        "Sunt 1 angajati cu data angajarii in unitate nula sau care nu se incadreaza in nicio transa ...")));
    // Each of these differs from what the first run stored (5, 10, 0, 0), so every one of the four
    // rows proves a new write. The 10 years also sit exactly on the lower edge of the second
    // bracket, which therefore belongs to it.
    const double stability[] = {10, 0, 5, 10};  // 10 years, none, 3 years, 10 years
    for (int k = 0; k < 4; ++k)
        EXPECT_DOUBLE_EQ(stored("pExtensii", "Pr_Sp4", 1000 + k).toDouble(), stability[k]);

    // An unknown bracket mode: logged and shown, nothing changed, the loop goes on.
    host.clear();
    cfg(GCf_Sp, 7, 4, 6);
    EXPECT_TRUE(kT_PrSpor(MonthParams::Current(), 4));
    EXPECT_TRUE(host.logged(HostServices::LogError, QStringLiteral("Neimplementat in kT_PrSpor")));
    EXPECT_TRUE(host.boxed(QStringLiteral("Neimplementat in kT Calcul % sporuri !")));
    // 10 is the value of the run by years of stability just above.
    EXPECT_DOUBLE_EQ(stored("pExtensii", "Pr_Sp4", 1000).toDouble(), 10);
}

TEST_F(TurboTest, SlotsOffAreClearedAndSumsFollowTheirKind) {
    generateMonth(2, 0, 29);
    GCf_VRSp = Value(2000.5);
    // 0 off, 1 percent of the base salary, 2 of a typed base sum, 3 of a derived base
    // sum, 4 per working day, 5 no kind at all.
    cfg(GCf_Sp, 0, 1, 1);
    cfg(GCf_Sp, 6, 1, 1);
    cfg(GCf_Sp, 0, 2, 1);
    cfg(GCf_Sp, 6, 2, 1);
    cfg(GCf_Sp, 8, 2, 1);
    cfg(GCf_Sp, 0, 3, 1);
    cfg(GCf_Sp, 6, 3, 1);
    cfg(GCf_Sp, 8, 3, 2);
    cfg(GCf_Sp, 0, 4, 1);
    cfg(GCf_Sp, 9, 4, 1);
    cfg(GCf_Sp, 0, 5, 1);
    // SalBaza is typed in directly, because kT_SalBaza is not run in this test.
    put(QStringLiteral("SalBaza=3001,Ore_Zi=6,Ore_Normat=8"), 1000);
    // Slot 0 is off and starts with 5 in all six of its columns, so each must be seen to become 0.
    // Slot 5 is in use without a kind: no rule computes its sum, and the typed 77 stays.
    put(QStringLiteral(
            "Ore_Sp0=5,Pr_Sp0=5,Sum_Sp0=5,SFL_Sp0=5,SFZ_Sp0=5,Lei_Sp0=5,Pr_Sp1=12.5,Pr_Sp2=10,"
            "SFL_Sp2=1234,Pr_Sp3=10,SFZ_Sp4=10.5,Sum_Sp5=77,NeAc_Sp1=0,NeAc_Sp2=0,NeAc_Sp3=0,NeAc_Sp4=0,"
            "NeAc_Sp5=0"),
        1000);
    // An inactive employee loses the percent or the daily amount along with the sum, although the
    // slots themselves are in use.
    put(QStringLiteral("Pr_Sp1=12.5,Sum_Sp1=9,NeAc_Sp1=1,Pr_Sp4=3,SFZ_Sp4=10,Sum_Sp4=9,NeAc_Sp4=1"), 1001);
    for (int16_t i = 0; i < 30; ++i) ASSERT_TRUE(kT_PrSpor(MonthParams::Current(), i));
    // For slot 3 this step first stores the derived base sum in SFL_Sp3 and then takes the percent
    // of it: 10 % of 1500 is 150.
    for (int16_t i = 0; i < 30; ++i) ASSERT_TRUE(kT_SumSpor(MonthParams::Current(), i));
    for (int16_t i = 0; i < 30; ++i) ASSERT_TRUE(kT_LeiSpor(i));
    for (const char* c : {"Ore_Sp0", "Pr_Sp0", "Sum_Sp0", "SFL_Sp0", "SFZ_Sp0", "Lei_Sp0"})
        EXPECT_DOUBLE_EQ(stored("pExtensii", c, 1000).toDouble(), 0) << c;
    struct Expect {
        const char* column;
        int marca;
        double value;
    };
    for (const Expect& e :
         {Expect{"Sum_Sp1", 1000, 375},                                // 12.5 % of 3001 = 375.125
          Expect{"Sum_Sp2", 1000, 123},                                // 10 % of 1234 = 123.4
          Expect{"SFL_Sp3", 1000, 1500},                               // 6 / 8 x 2000.5 = 1500.375
          Expect{"Sum_Sp3", 1000, 150}, Expect{"Sum_Sp4", 1000, 221},  // 10.5 x 21 = 220.5
          Expect{"Sum_Sp5", 1000, 77}, Expect{"Pr_Sp1", 1001, 0}, Expect{"Sum_Sp1", 1001, 0},
          Expect{"Pr_Sp4", 1001, 0}, Expect{"SFZ_Sp4", 1001, 0}, Expect{"Sum_Sp4", 1001, 0}}) {
        SCOPED_TRACE(e.column);
        EXPECT_DOUBLE_EQ(stored("pExtensii", e.column, e.marca).toDouble(), e.value);
    }
    EXPECT_TRUE(host.boxes.empty());
}

// ---- Failures -------------------------------------------------------------------

// A component that fails stops the component loop, and the pass goes on with the
// base salary and the rest; each failing step shows its own box.
TEST_F(TurboTest, AFailingStepReportsItselfAndThePassGoesOn) {
    generateMonth(2, 0, 31);
    configure(TurboConfig{"failing"});
    // The norm starts at 0.2, a value 6 / 8 cannot give, so the 0.75 checked at the end proves
    // that the norm step ran after the failures.
    put(QStringLiteral("Salar=3000,Ore_Zi=6,Ore_Normat=8,Norma=0.2"), 1000);
    put(QStringLiteral("Salar=3000,Ore_Zi=6,Ore_Normat=8,Norma=0.2"), 1001);
    // Only pExtensii refuses the update, and for one employee; the steps that write pCorvalt can
    // still succeed for both.
    refuseUpdates("pExtensii", 1001);
    kT_CalcTurbo(MonthParams::Current());
    QStringList texts;
    // Only the text up to the first carriage return is compared; for what follows it, the checks
    // below look at the separators and not at the wording.
    for (const auto& b : host.boxes) texts << b.text.section(QLatin1Char('\r'), 0, 0);
    // One box for the percents and one for the sums, although several slots are in use: the first
    // refused slot ends its loop, slot 1 for the percents and slot 0 for the sums.
    EXPECT_EQ(texts, QStringList({QStringLiteral("Eroare la actualizarea indemnizatiei Comp0 ..."),
                                  QStringLiteral("Eroare la calculul procent spor Spor1 ..."),
                                  QStringLiteral("Eroare la calculul sporului lunar Spor0 ...")}));
    EXPECT_TRUE(host.boxes[0].text.contains(QStringLiteral("\r\r")));
    EXPECT_TRUE(host.boxes[1].text.contains(QStringLiteral("\r\n\r\n")));
    for (const auto& b : host.boxes) EXPECT_EQ(b.flags, 16);
    EXPECT_TRUE(host.logged(HostServices::LogError,
                            QStringLiteral("Eroare la actualizarea indemnizatiei 0 mod_CT::kT_IndemnSBz")));
    EXPECT_TRUE(host.logged(HostServices::LogError,
                            QStringLiteral("Eroare la calcul PrSpor - mod_CT::kT_PrSpor(1)")));
    // The later steps ran for everybody.
    EXPECT_DOUBLE_EQ(stored("pCorvalt", "Norma", 1001).toDouble(), 0.75);
    EXPECT_GT(stored("pCorvalt", "SalBaza", 1001).toDouble(), 1);
    EXPECT_GT(stored("pCorvalt", "TarifOrar", 1001).toDouble(), 0);
}

TEST_F(TurboTest, AnUnknownBaseSalaryRoundingGivesWhatRotGives) {
    generateMonth(1, 0, 37);
    GCf_SBzRot = Value(int16_t(1));
    // Mode 5 is none of the known roundings. As in the F_Rot cases above, the result is -1, and
    // the step still reports success.
    GCf_ModRotSBz = Value(int16_t(5));
    GCf_SumRotSBz = Value(int16_t(10));
    put(QStringLiteral("Salar=3004"), 1000);
    EXPECT_TRUE(kT_SalBaza(MonthParams::Current()));
    EXPECT_DOUBLE_EQ(stored("pCorvalt", "SalBaza", 1000).toDouble(), -1);
    GCf_ModRotSBz = Value(int16_t(1));
    EXPECT_TRUE(kT_SalBaza(MonthParams::Current()));
    // 3004 rounded up to the next 10. The second run starts again from Salar, so the -1 stored by
    // the first does not affect it.
    EXPECT_DOUBLE_EQ(stored("pCorvalt", "SalBaza", 1000).toDouble(), 3010);
}

}  // namespace

}  // namespace corvalt::payrun
