// The unit's totals of the month, each compared with the same total worked out here
// from the rows the test stores.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "pay/modBzClcUnit.h"
#include "pay/modDeclAsS.h"
#include "shell/tests/ShellTestSupport.h"

namespace corvalt::pay {

namespace {

namespace fixture = corvalt::fixture;
using corvalt::Currency;
using corvalt::Value;
namespace U = modBzClcUnit;

// Turns a month into one number so that periods compare with plain < and >=: 2017-12 gives 24216
// and 2018-01 gives 24217, the very next value. This holds for months 1 to 12.
constexpr int ym(int year, int month) {
    return year * 12 + month;
}

// An employee of the stored month: the flags the sums filter on; every amount comes
// from amount() below.
struct Person {
    int marca;
    // The place filter of EachSumMatchesTheStoredRows keeps the value 1. Among the active,
    // non-vacant people that leaves 1, 3, 6 and 7.
    int locm;
    // A value of 1 takes the person out of the expected totals, whatever the other flags say.
    int inAct;
    int grupa;
    int tipContr;
    int tipAnga;
    int scutAsSU;
    int scutCASU;
    // Matters only beside scutCASU = 1: reason 3 keeps the person in the accident base (person 3),
    // while reason 2 does not (person 4).
    int motiv;
    int scutSomU;
    int scutSomA;
    int scutAsSA;
    int cuFGarS;
    int cuCAsM;
    // Values 1 and 3 are treated alike and split the people into two sets: 2, 3 and 6 on one side,
    // 1, 4 and 7 on the other.
    int benefFC;
};

// clang-format off
const Person kPeople[] = {
    // marca locm inAct grupa tipContr tipAnga scutAsSU scutCASU motiv scutSomU scutSomA scutAsSA cuFGarS cuCAsM benefFC
    {1,    1, 0, 1, 0,  0, 0, 0, 0, 0, 0, 0, 1, 1, 0},
    {2,    2, 0, 2, 1,  0, 1, 0, 0, 0, 0, 1, 0, 1, 1},
    {3,    1, 0, 3, 4,  1, 0, 1, 3, 1, 0, 0, 1, 0, 3},
    {4,    2, 0, 3, 7,  0, 0, 1, 2, 0, 1, 0, 1, 1, 0},
    {5,    1, 1, 2, 0,  0, 0, 0, 0, 0, 0, 0, 1, 1, 0},  // inactive
    {6,    1, 0, 1, 11, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1},
    {7,    1, 0, 2, 9,  0, 0, 0, 0, 0, 0, 0, 1, 1, 0},
    {9001, 1, 0, 1, 0,  0, 0, 0, 0, 0, 0, 0, 1, 1, 0},  // vacant post
};
// clang-format on

const char* const kPsAmounts[] = {"Brut",
                                  "ValBrutDimL118",
                                  "Diferente",
                                  "LB_Uni",
                                  "Baza_CiCAS",
                                  "Baza_CiSom",
                                  "Baza_FdGar",
                                  "Baza_CAsM",
                                  "CiCAS",
                                  "CiAsS",
                                  "AjutDeces",
                                  "BzCAsS_Oug32018",
                                  "CAsS_Oug32018",
                                  "BzCAS_Oug32018",
                                  "CAS_Oug32018",
                                  "CAsS_Ord162022",
                                  "CASSPlUnitate",
                                  "CAS_Ord162022",
                                  "CASPlUnitate",
                                  "SumaDedCAM",
                                  "LeiMobilitateDedLC",
                                  "LeiHranaDedLC",
                                  "LeiChirieDedLC",
                                  "LeiTurismDedLC",
                                  "LeiPensieDedLC",
                                  "LeiSanatateDedLC",
                                  "LeiTeleMuncaDedLC",
                                  "LeiSportDedLC",
                                  "LeiEDUAngajatDed",
                                  "DiurnaTotal_ded",
                                  "LeiEduUnitateDed",
                                  "CastigBrut",
                                  "ValCastigBrutDimL118",
                                  "LB_CAS",
                                  "Bc_CiCASFB"};
// These columns go to the Extensii row, those of kPsAmounts to the Corvalt row. A column that an
// expected value reads through amount() has to stand in one of the two lists with the same
// spelling, otherwise the expectation counts an amount that store() did not write.
const char* const kExAmounts[] = {"DifBCCiAsS",    "AlteFond",    "Stimulente", "ComExam", "LeiSoTeh",
                                  "AjutNastereFP", "AjutDecesFP", "Stimulent",  "LDCMFS",  "DifBCCiCAS",
                                  "LDCMCAS",       "LeiDeleg",    "DifBCCiSom"};

// The stored amount of a column for an employee: a quarter-unit value (exact in binary)
// that differs from column to column and from employee to employee.
double amount(const Person& p, const char* column) {
    // The hash runs over the characters of the column name, so a different letter case gives a
    // different amount. Being unsigned, it wraps on overflow in a defined way and gives the same
    // figure in store() and in the expectation.
    unsigned h = 0;
    for (const char* c = column; *c; ++c) h = h * 31 + unsigned(*c);
    // The result lies between 100 and 999.75. No amount is zero, so a row wrongly added or left
    // out shifts the total, and the quarters survive both the two-decimal text of the INSERT and
    // the additions in double without rounding.
    return 100 + double((h * 7 + unsigned(p.marca) * 53) % 900) + double((h + unsigned(p.marca)) % 4) * 0.25;
}

// Adds the first list and subtracts the second, so the result can be negative. Quarter units of
// this size add exactly in a double, which is what lets the tests compare without a tolerance.
double sumOf(const Person& p, std::initializer_list<const char*> plus,
             std::initializer_list<const char*> minus = {}) {
    double s = 0;
    for (const char* c : plus) s += amount(p, c);
    for (const char* c : minus) s -= amount(p, c);
    return s;
}

// The counterpart of an SQL IN list; an empty set gives false.
bool in(int v, std::initializer_list<int> set) {
    for (int x : set)
        if (x == v) return true;
    return false;
}

// Holds the common settings and the row writers. The settings are globals that the members read
// through MonthParams::Current(), so a test changes a global first and calls the member
// afterwards.
class UnitSumsTest : public FixtureTest {
protected:
    void SetUp() override {
        // The base set-up comes first, so the values below stand over whatever it leaves in the
        // same globals.
        FixtureTest::SetUp();
        // Marca values above 9000 are vacant posts, which puts row 9001 of kPeople outside the
        // totals while 1 to 7 stay in.
        GCf_Vacant = Value(int32_t(9000));
        // With these switches on, the month alone decides whether the transfers are summed.
        // GuardsSendNoStatement later clears two of them to show that a switch by itself gives 0.
        GCf_OUG3 = GCf_Ord16Din2022 = GCf_OUG114 = 1;
        // Keeps the minimum-wage base out of the plain sums, which would otherwise replace stored
        // amounts in months such as 2018-05. MinimumBaseTest sets it to 1.
        GCf_Ord42017 = 0;
        GCf_BenefConstructii = Value(int16_t(1));
        GCf_FUSAltFond = 1;
        // No health ceiling here, so Get_FSBrut and Get_FSBrutAsS return their full sums;
        // HealthCeilingOfTheContributors changes it case by case.
        GCf_CASSplaf = 0;
        GCf_MkFGar = 1;
        GCf_CuComExam = Value(int16_t(1));
        GCf_AssComExam = GCf_CASComExam = GCf_AccComExam = Value(int16_t(0));
        GCf_DimBrutL118 = GCf_DimBrutL118FaraStim = 0;
        GCf_SoTehScAtor = Value(int16_t(1));
        GCf_CuDifCM = GCf_CuDeleg = Value(int16_t(1));
        GCf_CuAcoReg = Value(int16_t(0));
        GCf_BzPSPlaf = Value(int16_t(0));
        // The wage behind the worked figures of the derived tests, for instance 1900 x 20 / 21 =
        // 1809.52, rounded to 1810.
        GCf_SalMin = Value(Currency::fromInt(1900));
        // The working days of the month, by which the minimum wage is divided: 5 days count as 5 /
        // 21 of 1900. It does not follow the month a test chooses.
        GCf_ZiNorm = 21;
        GCf_MajContLa1 = 0;
        GCf_CuDetFB = 0;
    }
    void TearDown() override {
        // InArh is a global that emptyMonth() may have set to true; without the reset an archived
        // month would carry over into the next test.
        InArh = false;
        FixtureTest::TearDown();
    }

    // Sets the month context and clears its employee rows and certificates.
    static void emptyMonth(int year, int month, bool archived = false) {
        // The month globals are set here as well as the rows cleared, so the members called
        // afterwards look at the month just prepared, and certificate() writes into it.
        GCf_A_s = int16_t(year);
        GCf_L_s = int16_t(month);
        InArh = archived;
        // Tables of the current year start with "p" and those of the archive with "pArh". Only the
        // chosen set is cleared; rows of the same month under the other prefix stay.
        const QString p = archived ? QStringLiteral("pArh") : QStringLiteral("p");
        for (const char* t : {"Corvalt", "Extensii", "FoiBoala"})
            exec(QStringLiteral("DELETE FROM %1%2 WHERE Cod_Unit=1 AND Anul=%3 AND Luna=%4")
                     .arg(p, QLatin1String(t))
                     .arg(year)
                     .arg(month));
    }
    // The same, then kPeople (and nothing else) in its rows.
    static void storeMonth(int year, int month, bool archived) {
        // Clearing first lets a test store the same month twice without the earlier rows doubling
        // the totals. It also removes certificates, which kPeople does not write.
        emptyMonth(year, month, archived);
        for (const Person& person : kPeople)
            store(archived ? QStringLiteral("pArh") : QStringLiteral("p"), person, year, month);
    }
    // Writes one person as two rows with the same key, one in Corvalt and one in Extensii. Both
    // are needed: the members join the tables on unit, year, month and Marca, so a person without
    // an Extensii row would drop out of the joined sums.
    static void store(const QString& p, const Person& e, int year, int month) {
        QString columns = QStringLiteral("Cod_Unit,Anul,Luna,Marca");
        const QString key = QStringLiteral("1,%1,%2,%3").arg(year).arg(month).arg(e.marca);
        QString values = key;
        // Adds a column and its value together, which keeps the two lists of the INSERT in step.
        // It captures both strings by reference, so it goes on working after they are reset for
        // the second table.
        const auto add = [&](const char* column, double v) {
            columns += QLatin1Char(',') + QLatin1String(column);
            values += QLatin1Char(',') + QString::number(v, 'f', 2);
        };
        add("Cod_LocM", e.locm);
        add("InAct", e.inAct);
        add("Grupa", e.grupa);
        add("TipContr", e.tipContr);
        add("TipAnga", e.tipAnga);
        add("ScutAsSU", e.scutAsSU);
        add("ScutCASU", e.scutCASU);
        add("MotivScutCASU", e.motiv);
        add("ScutSomU", e.scutSomU);
        add("ScutSomA", e.scutSomA);
        add("ScutAsSA", e.scutAsSA);
        add("CuFGarS", e.cuFGarS);
        add("CuCAsM", e.cuCAsM);
        add("BenefFC", e.benefFC);
        for (const char* c : kPsAmounts) add(c, amount(e, c));
        exec(QStringLiteral("INSERT INTO %1Corvalt (%2) VALUES (%3)").arg(p, columns, values));
        // Both strings go back to the bare key before the second INSERT; otherwise the Corvalt
        // columns would be sent to Extensii as well.
        columns = QStringLiteral("Cod_Unit,Anul,Luna,Marca");
        values = key;
        for (const char* c : kExAmounts) add(c, amount(e, c));
        exec(QStringLiteral("INSERT INTO %1Extensii (%2) VALUES (%3)").arg(p, columns, values));
    }
};

// A member, and what it sums for one employee in a month (0 outside its conditions).
struct Member {
    // Shown in the trace of a failed comparison. A number after the name is the mode, flag or
    // group passed to the member.
    const char* name;
    // The prefix is empty or "Arh", without the leading "p" of the table names; extra is empty or
    // a condition that starts with " AND ", since it is appended to the member's own WHERE.
    std::function<Currency(const QString& prefix, const QString& extra)> call;
    // Covers the member's own conditions only. Inactive people, vacant posts and the place filter
    // are left out by the loop that adds these values up, and the month is a ym() number.
    std::function<double(const Person&, int month)> value;
};

using ByGroup = Currency (*)(const MonthParams&, const QString&, int16_t, const QString&);
using ByPrefix = Currency (*)(const MonthParams&, const QString&, const QString&);

// A member with the month's parameters as the initialisation left them, built at the
// call as the statements' callers build them.
std::function<Currency(const QString&, const QString&)> ofGroup(ByGroup member, int16_t group) {
    // The member and the group are captured by value, because the returned function outlives this
    // call. MonthParams::Current() stands inside the lambda so that it is evaluated for the month
    // being tested, not when the list is built.
    return [=](const QString& p, const QString& w) { return member(MonthParams::Current(), p, group, w); };
}
std::function<Currency(const QString&, const QString&)> now(ByPrefix member) {
    return [=](const QString& p, const QString& w) { return member(MonthParams::Current(), p, w); };
}

// Builds the table of calls and expected values. The helper lambdas are local, so whatever goes
// into the list copies its captures; a capture by reference would dangle once the function
// returns.
std::vector<Member> members() {
    // Sums from 2018-01 on. With exempt set, people with scutAsSU = 1 are left out;
    // Get_CASU_Oug3din2018 passes false, so person 2 counts there but not in the other three.
    const auto oug3 = [](const char* column, bool exempt) {
        return [=](const Person& p, int m) {
            return m >= ym(2018, 1) && (!exempt || p.scutAsSU == 0) ? amount(p, column) : 0.0;
        };
    };
    // The period starts at 2022-08, so the stored month 2022-09 is inside it and 2018-05 gives 0.
    // The four members share the condition and differ only in the column.
    const auto ord16 = [](const char* column) {
        return [=](const Person& p, int m) {
            return m >= ym(2022, 8) && p.scutAsSU == 0 ? amount(p, column) : 0.0;
        };
    };
    // Two things change with time. Before 2007-01 the flag is ignored, so in 2006-03 flags 1 and 0
    // expect the same total; from then on they split people by cuFGarS. Before 2008-01 the amount
    // is the gross, afterwards the stored base. Person 2, with cuFGarS = 0, counts for both flags
    // in 2006-03 but only for flag 0 in 2008-05.
    const auto unemployment = [](int flag) {
        return [=](const Person& p, int m) {
            const bool covered = m < ym(2007, 1) || (flag != 0 ? p.cuFGarS > 0 : p.cuFGarS == 0);
            return p.scutSomU == 0 && covered ? amount(p, m < ym(2008, 1) ? "Brut" : "Baza_CiSom") : 0.0;
        };
    };
    // Group 0 stands for every group, not for rows whose Grupa is 0. This base is put together
    // from amounts of both tables, while pensionGroup below reads one stored column.
    const auto pensionBase = [](int group) {
        return [=](const Person& p, int) {
            return p.scutCASU == 0 && (group == 0 || p.grupa == group)
                       ? sumOf(p, {"Brut", "ValBrutDimL118", "AlteFond", "Stimulente", "DifBCCiCAS"},
                               {"LB_Uni", "LDCMFS", "ComExam", "Diferente"})
                       : 0.0;
        };
    };
    // With group 2 the people left are 2 and 7, as person 5 is inactive; the place filter then
    // leaves only 7.
    const auto pensionGroup = [](int group) {
        return [=](const Person& p, int) {
            return p.scutCASU == 0 && (group == 0 || p.grupa == group) ? amount(p, "Baza_CiCAS") : 0.0;
        };
    };
    // Wider than the pension base in one way: an exempt person with reason 3 still counts. It is
    // narrower in another from 2011-01, when contract types 11 and 12 leave. So group 1 holds
    // persons 1 and 6 in 2010-12 but only person 1 in 2018-05.
    const auto accidentBase = [](int group) {
        return [=](const Person& p, int m) {
            const bool counted = (p.scutCASU == 0 || (p.scutCASU == 1 && p.motiv == 3)) &&
                                 (m < ym(2011, 1) || !in(p.tipContr, {11, 12})) &&
                                 (group == 0 || p.grupa == group);
            return counted ? amount(p, "Baza_CiCAS") : 0.0;
        };
    };
    // Rounds each person's earnings to whole units, halves upwards, before they are added up:
    // 812.5 becomes 813. The place of the rounding matters, because two people with 0.5 give 2
    // this way, whereas rounding their sum would give 1.
    const auto earnings = [](const Person& p) {
        return std::floor(
            sumOf(p, {"CastigBrut", "ValCastigBrutDimL118"}, {"LB_CAS", "Diferente", "LDCMCAS", "LeiDeleg"}) +
            0.5);
    };
    // Either exemption is enough to leave a person out: person 3 goes by scutSomU and person 4 by
    // scutSomA. DifBCCiSom is added after the rounding, so the total can still hold quarters.
    const auto unemploymentFromEarnings = [=](const Person& p) {
        return p.scutSomU == 0 && p.scutSomA == 0 ? earnings(p) + amount(p, "DifBCCiSom") : 0.0;
    };
    // The comparison needs one result type, so the count of GetNrAsigAsS at the end is turned into
    // a Currency and each counted person is worth 1.
    return {
        {"Get_BzCAsSU_Oug3din2018", now(U::Get_BzCAsSU_Oug3din2018), oug3("BzCAsS_Oug32018", true)},
        {"Get_CAsSU_Oug3din2018", now(U::Get_CAsSU_Oug3din2018), oug3("CAsS_Oug32018", true)},
        {"Get_BzCASU_Oug3din2018", now(U::Get_BzCASU_Oug3din2018), oug3("BzCAS_Oug32018", true)},
        {"Get_CASU_Oug3din2018", now(U::Get_CASU_Oug3din2018), oug3("CAS_Oug32018", false)},
        {"Get_CAsSU_Ord16din2022", now(U::Get_CAsSU_Ord16din2022), ord16("CAsS_Ord162022")},
        {"Get_CAsSU_Ord16din2022_2023", now(U::Get_CAsSU_Ord16din2022_2023), ord16("CASSPlUnitate")},
        {"Get_CASU_Ord16din2022", now(U::Get_CASU_Ord16din2022), ord16("CAS_Ord162022")},
        {"Get_CASU_Ord16din2022_2023", now(U::Get_CASU_Ord16din2022_2023), ord16("CASPlUnitate")},
        {"Get_CASU 0",
         [](const QString& p, const QString& w) { return U::Get_CASU(MonthParams::Current(), p, w, 0); },
         [](const Person& p, int) {
             // Mode 0 takes the people outside benefFC 1 and 3, mode 1 those inside, so the two
             // add up to mode 2, which has no such condition. Mode 5 is an unknown mode and gives
             // 0.
             return in(p.benefFC, {1, 3}) ? 0.0 : amount(p, "CiCAS");
         }},
        {"Get_CASU 1",
         [](const QString& p, const QString& w) { return U::Get_CASU(MonthParams::Current(), p, w, 1); },
         [](const Person& p, int) {
             return in(p.benefFC, {1, 3}) ? amount(p, "CiCAS") : 0.0;
         }},
        {"Get_CASU 2",
         [](const QString& p, const QString& w) { return U::Get_CASU(MonthParams::Current(), p, w, 2); },
         [](const Person& p, int) { return amount(p, "CiCAS"); }},
        {"Get_CASU 5",
         [](const QString& p, const QString& w) { return U::Get_CASU(MonthParams::Current(), p, w, 5); },
         [](const Person&, int) { return 0.0; }},
        {"Get_BC_SomU 1",
         [](const QString& p, const QString& w) { return U::Get_BC_SomU(MonthParams::Current(), p, 1, w); },
         unemployment(1)},
        {"Get_BC_SomU 0",
         [](const QString& p, const QString& w) { return U::Get_BC_SomU(MonthParams::Current(), p, 0, w); },
         unemployment(0)},
        {"Get_BC_FGarU", now(U::Get_BC_FGarU),
         [](const Person& p, int m) {
             // The flag is required in every period. What changes with the month is the column and
             // whether the unemployment exemption counts.
             if (p.cuFGarS <= 0) return 0.0;
             // From 2009-05 the fund has its own stored base and scutSomU no longer matters:
             // person 3, who is exempt, is left out in 2008-05 but counted in 2010-12.
             if (m >= ym(2009, 5)) return amount(p, "Baza_FdGar");
             return p.scutSomU == 0 ? amount(p, m < ym(2008, 1) ? "Brut" : "Baza_CiSom") : 0.0;
         }},
        {"Get_BC_CAsMU", now(U::Get_BC_CAsMU),
         [](const Person& p, int m) {
             // Only in 2019-01 are people with a benefFC other than 0 taken out of this base; in
             // the other months they stay in it.
             return p.cuCAsM > 0 && (m != ym(2019, 1) || p.benefFC == 0) ? amount(p, "Baza_CAsM") : 0.0;
         }},
        {"Get_BC_CAsMConstructii", now(U::Get_BC_CAsMConstructii),
         [](const Person& p, int m) {
             // The other half of Get_BC_CAsMU for 2019-01: together the two cover everyone with
             // cuCAsM set. Persons 2 and 6 land here; person 3 has benefFC 3 but no cuCAsM.
             return m == ym(2019, 1) && p.cuCAsM > 0 && in(p.benefFC, {1, 3}) ? amount(p, "Baza_CAsM") : 0.0;
         }},
        {"Get_BC_CAsMDed", now(U::Get_BC_CAsMDed),
         [](const Person& p, int) {
             // Unlike in Get_BC_CAsMU, benefFC has to be 0 in every month, which leaves persons 1,
             // 4 and 7.
             return p.cuCAsM > 0 && p.benefFC == 0
                        ? sumOf(p,
                                {"SumaDedCAM", "LeiMobilitateDedLC", "LeiHranaDedLC", "LeiChirieDedLC",
                                 "LeiTurismDedLC", "LeiPensieDedLC", "LeiSanatateDedLC", "LeiTeleMuncaDedLC",
                                 "LeiSportDedLC", "LeiEDUAngajatDed", "DiurnaTotal_ded", "LeiEduUnitateDed"})
                        : 0.0;
         }},
        {"Get_FSBrutBaza", now(U::Get_FSBrutBaza),
         [](const Person& p, int) {
             // Person 3 fails on both conditions and person 7 on contract type 9, so 1, 2, 4 and 6
             // remain.
             return p.tipAnga == 0 && !in(p.tipContr, {4, 5, 9}) ? amount(p, "Brut") : 0.0;
         }},
        {"Get_ComExamU", now(U::Get_ComExamU),
         [](const Person& p, int) { return p.scutCASU == 0 ? amount(p, "ComExam") : 0.0; }},
        {"Get_AjutDeces", now(U::Get_AjutDeces),
         [](const Person& p, int) {
             return in(p.tipContr, {4, 7}) ? 0.0 : amount(p, "AjutDeces");
         }},
        {"Get_FSBrut", now(U::Get_FSBrut),
         [](const Person& p, int) {
             // Contract type 7 is left out here but not in Get_FSBrutAsS below, so person 4 tells
             // the two sums apart.
             return p.scutAsSU == 0 && p.tipContr != 7
                        ? sumOf(p, {"Brut", "DifBCCiAsS", "ValBrutDimL118", "AlteFond"}, {"Diferente"})
                        : 0.0;
         }},
        {"Get_FSBrutAsS",
         [](const QString& p, const QString& w) {
             // The -1 asks for the health ceiling, which has no effect while GCf_CASSplaf is 0.
             // The last 0 leaves the minimum-wage rule in force, but GCf_Ord42017 is 0 in this
             // fixture, so plain sums are expected.
             return U::Get_FSBrutAsS(MonthParams::Current(), p, w, -1, 0);
         },
         [](const Person& p, int) {
             // Starts from nearly the same gross as Get_FSBrut but adds Stimulente and takes off
             // exams, aids and the other listed amounts, while Diferente is not subtracted.
             return p.scutAsSU == 0
                        ? sumOf(p, {"Brut", "DifBCCiAsS", "Stimulente", "AlteFond"},
                                {"ComExam", "LeiSoTeh", "AjutNastereFP", "AjutDecesFP", "Stimulent"})
                        : 0.0;
         }},
        {"Get_BC_CAS 0", ofGroup(U::Get_BC_CAS, 0), pensionBase(0)},
        {"Get_BC_CAS 3", ofGroup(U::Get_BC_CAS, 3), pensionBase(3)},
        {"Get_BC_CASGrupa 0", ofGroup(U::Get_BC_CASGrupa, 0), pensionGroup(0)},
        {"Get_BC_CASGrupa 2", ofGroup(U::Get_BC_CASGrupa, 2), pensionGroup(2)},
        {"Get_BzCiCASU 0", ofGroup(U::Get_BzCiCASU, 0), accidentBase(0)},
        {"Get_BzCiCASU 1", ofGroup(U::Get_BzCiCASU, 1), accidentBase(1)},
        {"kBC_SomDinCastig",
         [](const QString& p, const QString& w) {
             return U::kBC_SomDinCastig(MonthParams::Current(), p, 0, w);
         },
         [=](const Person& p, int) { return unemploymentFromEarnings(p); }},
        {"Get_BC_SomUFGarS 1",
         [](const QString& p, const QString& w) {
             // A named local copy is passed, so whatever the member does with its argument, the
             // filter text shared with the other calls stays as it was.
             QString extra = w;
             return U::Get_BC_SomUFGarS(MonthParams::Current(), p, 1, extra);
         },
         [=](const Person& p, int) { return p.cuFGarS > 0 ? unemploymentFromEarnings(p) : 0.0; }},
        {"Get_BC_SomUFGarS 0",
         [](const QString& p, const QString& w) {
             QString extra = w;
             return U::Get_BC_SomUFGarS(MonthParams::Current(), p, 0, extra);
         },
         [=](const Person& p, int) { return p.cuFGarS == 0 ? unemploymentFromEarnings(p) : 0.0; }},
        {"Get_BC_FGarDinCastig", now(U::Get_BC_FGarDinCastig),
         [=](const Person& p, int) { return p.cuFGarS > 0 ? earnings(p) : 0.0; }},
        {"GetNrAsigAsS",
         [](const QString& p, const QString& w) { return Currency::fromInt(modDeclAsS::GetNrAsigAsS(p, w)); },
         [](const Person& p, int) { return p.scutAsSA == 0 ? 1.0 : 0.0; }},
    };
}

// Runs the whole list against a set of months, with and without the place filter. Everything is
// recomputed from kPeople, so a new person or column needs no new expected figures here.
TEST_F(UnitSumsTest, EachSumMatchesTheStoredRows) {
    struct Month {
        int year;
        int month;
        bool archived;
    };
    // The months fall on different sides of the period limits: 2006-03 before 2007 and 2008,
    // 2008-05 between 2008-01 and 2009-05, 2010-12 as the last month before 2011-01, 2019-01 as
    // the month with its own rule, and 2022-09 just after 2022-08. 2024-04 covers the archive
    // tables.
    const Month months[] = {{2024, 5, false}, {2024, 4, true},   {2006, 3, false},
                            {2008, 5, false}, {2010, 12, false}, {2018, 5, false},
                            {2019, 1, false}, {2022, 9, false},  {2023, 12, false}};
    const QString placeFilter = QStringLiteral(" AND Ps.Cod_LocM = 1");
    for (const Month& month : months) {
        storeMonth(month.year, month.month, month.archived);
        // The members get "Arh" while the rows were stored under "pArh", because the statements
        // put the "p" in front themselves.
        const QString prefix = month.archived ? QStringLiteral("Arh") : QString();
        for (const Member& m : members()) {
            for (const QString& extra : {QString(), placeFilter}) {
                SCOPED_TRACE(QStringLiteral("%1-%2 %3%4")
                                 .arg(month.year)
                                 .arg(month.month)
                                 .arg(QLatin1String(m.name), extra)
                                 .toStdString());
                double expected = 0;
                // Repeats the conditions the members share: active, not a vacant post and, with
                // the filter, place 1. An inactive or vacant row that slipped into a statement
                // would raise the actual sum by at least its amounts.
                for (const Person& p : kPeople)
                    if (p.inAct == 0 && p.marca <= 9000 && (extra.isEmpty() || p.locm == 1))
                        expected += m.value(p, ym(month.year, month.month));
                // Exact equality is intended: the amounts are quarters, and the only rounding
                // involved is the per-person one that the expected value repeats.
                EXPECT_EQ(m.call(prefix, extra), Currency::fromDouble(expected));
            }
        }
    }
}

// With the rows stored but inactive, the sums run over no row at all. SQL then gives NULL for a
// SUM, and the members have to return 0 instead.
TEST_F(UnitSumsTest, NoActiveEmployeeGivesZeroEverywhere) {
    storeMonth(2018, 5, false);
    exec(QStringLiteral("UPDATE pCorvalt SET InAct=1 WHERE Cod_Unit=1 AND Anul=2018 AND Luna=5"));
    for (const Member& m : members()) {
        SCOPED_TRACE(m.name);
        EXPECT_EQ(m.call(QString(), QString()), Currency());
    }
    // These three are not in the list of members(), so they are checked one by one here; their
    // amounts have tests of their own further down.
    EXPECT_EQ(U::Get_CAMBP(MonthParams::Current(), QString(), QString()), Currency());
    EXPECT_EQ(U::Get_BcCASFBGrupa(MonthParams::Current(), QString(), 0, QString()), Currency());
    EXPECT_EQ(U::Get_FAAMBP(MonthParams::Current(), QString(), QString()), Currency());
}

// A guard that gives 0 sends no statement: a condition naming no column would fail.
TEST_F(UnitSumsTest, GuardsSendNoStatement) {
    // Appended to a statement, this names an unknown column and makes the server refuse it. A
    // result of 0 therefore shows that the member returned before sending anything.
    const QString broken = QStringLiteral(" AND no_such_column = 1");
    struct Case {
        int year;
        int month;
        std::function<Currency()> call;
    };
    // The dated cases sit outside a member's period, many of them one month away: 2017-12 before
    // 2018-01, 2022-07 before 2022-08, 2019-02 after 2019-01. Get_BC_CASS145A has a limit on both
    // sides. The two cases of 2024-05 are stopped by the mode or group 3 instead of the month.
    const Case cases[] = {
        {2017, 12, [&] { return U::Get_BzCAsSU_Oug3din2018(MonthParams::Current(), QString(), broken); }},
        {2017, 12, [&] { return U::Get_CAsSU_Oug3din2018(MonthParams::Current(), QString(), broken); }},
        {2017, 12, [&] { return U::Get_BzCASU_Oug3din2018(MonthParams::Current(), QString(), broken); }},
        {2017, 12, [&] { return U::Get_CASU_Oug3din2018(MonthParams::Current(), QString(), broken); }},
        {2022, 7, [&] { return U::Get_CAsSU_Ord16din2022(MonthParams::Current(), QString(), broken); }},
        {2022, 7, [&] { return U::Get_CAsSU_Ord16din2022_2023(MonthParams::Current(), QString(), broken); }},
        {2022, 7, [&] { return U::Get_CASU_Ord16din2022(MonthParams::Current(), QString(), broken); }},
        {2022, 7, [&] { return U::Get_CASU_Ord16din2022_2023(MonthParams::Current(), QString(), broken); }},
        {2019, 2, [&] { return U::Get_BC_CAsMConstructii(MonthParams::Current(), QString(), broken); }},
        {2024, 5, [&] { return U::Get_CASU(MonthParams::Current(), QString(), broken, 3); }},
        {2024, 5, [&] { return U::Get_BC_CASFB(MonthParams::Current(), QString(), 3, broken); }},
        {2005, 12, [&] { return U::Get_FAAMBP(MonthParams::Current(), QString(), broken); }},
        {2005, 12, [&] { return U::Get_BC_CASS145A(MonthParams::Current(), QString(), broken); }},
        {2018, 1, [&] { return U::Get_BC_CASS145A(MonthParams::Current(), QString(), broken); }},
        {2006, 10, [&] { return U::Get_BC_Contr_CM(MonthParams::Current(), QString(), broken); }},
    };
    for (const Case& c : cases) {
        // Only the month globals are set and no rows are stored, as no table is expected to be
        // read. They have to come before the call, since the lambda builds its MonthParams when it
        // runs.
        GCf_A_s = int16_t(c.year);
        GCf_L_s = int16_t(c.month);
        EXPECT_EQ(c.call(), Currency());
    }
    // The switches: without the server objects the transfers are 0 in any month.
    GCf_A_s = 2024;
    // The month number is still 10 from the last case, so the date is now 2024-10, later than the
    // start of both transfers. Only the switches can give the 0 expected below.
    GCf_OUG3 = GCf_Ord16Din2022 = 0;
    EXPECT_EQ(U::Get_CASU_Oug3din2018(MonthParams::Current(), QString(), broken), Currency());
    EXPECT_EQ(U::Get_CASU_Ord16din2022(MonthParams::Current(), QString(), broken), Currency());
    // The control for the whole test: where no guard applies, the same condition does reach the
    // server and raises an error. Without this, the zeros above would prove little.
    EXPECT_THROW(U::Get_CASU(MonthParams::Current(), QString(), broken, 2), corvalt::Error);
}

TEST_F(UnitSumsTest, APrefixOtherThanTheArchiveIsRefused) {
    // The prefix becomes part of a table name in the statement text, so a text that is not the
    // archive mark has to throw before it gets there.
    EXPECT_THROW(U::Get_FSBrutBaza(MonthParams::Current(), QStringLiteral("Corvalt; DROP TABLE pCorvalt; --"),
                                   QString()),
                 corvalt::Error);
    // Lower case is accepted as the archive mark. The sum is 0 because this test stores no archive
    // rows.
    EXPECT_EQ(U::Get_FSBrutBaza(MonthParams::Current(), QStringLiteral("arh"), QString()), Currency());
}

// Get_CASU, mode 0, May 2024, GCf_Vacant 9000, list filter " AND Ps.Cod_LocM = 1":
// "SELECT COALESCE(SUM(" "Ps.CiCAS" "),0) AS " "cas" " FROM p" "" "Corvalt Ps, p" ""
// "Extensii Ex" " WHERE Ps.Cod_unit = 1 AND Ps.Anul = 2024 AND Ps.Luna = 5", the join on
// the key, the own condition (BenefFC not in (1,3)), "Ps.Marca <= 9000", "InAct = 0",
// then the filter; traced after the entry text "Get_CASU".
TEST_F(UnitSumsTest, TheComposedStatementAsTraced) {
    // The amount returned is of no interest here, only what the call leaves in host.exec. No month
    // is set in the test, so the 2024-05 in the expected text comes from the fixture's own set-up.
    U::Get_CASU(MonthParams::Current(), QString(), QStringLiteral(" AND Ps.Cod_LocM = 1"), 0);
    // An ASSERT stops the test when the count differs, so that the indexing below cannot run past
    // the end of the list.
    ASSERT_EQ(host.exec.size(), 2);
    EXPECT_EQ(host.exec[0], QStringLiteral("Get_CASU"));
    EXPECT_EQ(host.exec[1],
              QStringLiteral(
                  "SELECT COALESCE(SUM(Ps.CiCAS),0) AS cas FROM pCorvalt Ps, pExtensii Ex WHERE "
                  "Ps.Cod_unit = 1 AND Ps.Anul = 2024 AND Ps.Luna = 5 AND Ps.Cod_Unit = Ex.Cod_Unit AND "
                  "Ps.Anul = Ex.Anul AND Ps.Luna = Ex.Luna AND Ps.Marca = Ex.Marca AND Ps.BenefFC NOT IN "
                  "(1,3) AND Ps.Marca <= 9000 AND Ps.InAct = 0 AND Ps.Cod_LocM = 1"));
    // Empties the trace so that the entries of the next call start at index 0 again.
    host.clear();
    GCf_A_s = 2019;
    GCf_L_s = 1;
    U::Get_BC_CAsMU(MonthParams::Current(), QStringLiteral("Arh"), QString());
    // This member traces the two settings that decide its condition before it sends the statement,
    // so the statement is the third entry.
    ASSERT_EQ(host.exec.size(), 3);
    EXPECT_EQ(host.exec[0], QStringLiteral("GCf_BenefConstructii = 1"));
    EXPECT_EQ(host.exec[1], QStringLiteral("OUG114Din2018 = 1"));
    EXPECT_TRUE(host.exec[2].contains(QStringLiteral(" FROM pArhCorvalt Ps, pArhExtensii Ex ")));
    // With both settings on and the month 2019-01, the extra condition on BenefFC has to appear;
    // it is the one that the expected value of Get_BC_CAsMU repeats.
    EXPECT_TRUE(host.exec[2].contains(QStringLiteral(" AND Ps.CuCAsM > 0 AND Ps.BenefFC = 0 AND")));
}

// The health ceiling: 10 persons with an employee health contribution, 1 without.
TEST_F(UnitSumsTest, HealthCeilingOfTheContributors) {
    // Starts from an empty month instead of kPeople, so that the fund is a round figure: 11 people
    // with 10000 each make 110000.
    emptyMonth(2024, 5);
    for (int marca = 1; marca <= 11; ++marca) {
        // Person 11 has a gross but no contribution. The gross enters the fund, while the person
        // does not raise the ceiling: a count of 11 would allow 88000 instead of 80000.
        exec(QStringLiteral(
                 "INSERT INTO pCorvalt (Cod_Unit,Anul,Luna,Marca,Brut,CiAsS) VALUES (1,2024,5,%1,10000,%2)")
                 .arg(marca)
                 .arg(marca <= 10 ? 100 : 0));
        exec(QStringLiteral("INSERT INTO pExtensii (Cod_Unit,Anul,Luna,Marca) VALUES (1,2024,5,%1)")
                 .arg(marca));
    }
    GCf_SalMed = Value(Currency::fromInt(4000));
    // Together with the average wage this allows 4000 x 2 = 8000 per contributor, below the 10000
    // each one earns, so that the ceiling takes effect.
    GCf_NrSMedASS = 2;
    struct Case {
        int plafond;
        int16_t ceilingFlag;
        const char* extra;
        int64_t expected;
    };
    // In the second case the filter leaves 9 x 10000 = 90000, which is cut to 80000; had the count
    // followed the filter, the ceiling would be 9 x 8000 = 72000. In the third, 50000 is already
    // below 80000 and stays.
    const Case cases[] = {
        {1, -1, "", 80000},                    // 110000 capped at 10 x 4000 x 2
        {2, -1, " AND Ps.Marca <= 9", 80000},  // the count ignores the list's filter
        {2, -1, " AND Ps.Marca <= 5", 50000},  // below the ceiling
        {0, -1, "", 110000},
        {3, -1, "", 110000},  // no ceiling
        {1, 0, "", 110000},   // Get_FSBrutAsS without its ceiling
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plafond);
        GCf_CASSplaf = int16_t(c.plafond);
        const QString extra = QLatin1String(c.extra);
        // Get_FSBrut has no parameter to switch its ceiling off, so it is compared only in the
        // cases where the flag asks for one. Both members give the same figure because Brut is the
        // only amount of the fund stored here.
        if (c.ceilingFlag == -1) {
            EXPECT_EQ(U::Get_FSBrut(MonthParams::Current(), QString(), extra), Currency::fromInt(c.expected));
        }
        EXPECT_EQ(U::Get_FSBrutAsS(MonthParams::Current(), QString(), extra, c.ceilingFlag, 0),
                  Currency::fromInt(c.expected));
    }
}

TEST_F(UnitSumsTest, InsuredCeilingAfterOctober2006) {
    storeMonth(2024, 5, false);
    GCf_NrSMin = Value(int16_t(1));
    GCf_SalMin = Value(Currency::fromInt(100));
    // Insured (ScutAsSA = 0), active, not vacant: 1, 3, 4, 6, 7 -> 5 x 100 = 500.
    const Currency ceiling = Currency::fromInt(500);
    // Taken as the reference for the capped sum. It is measured rather than written out, because
    // its value follows from the amounts of kPeople.
    const Currency fund = U::Get_FSBrut(MonthParams::Current(), QString(), QString());
    EXPECT_EQ(U::Get_FSBrutPlafonat(MonthParams::Current(), QString(), QString()), fund);  // GCf_BzPSPlaf 0
    // From here on the ceiling is active, and it stays so for the archived months at the end of
    // the test.
    GCf_BzPSPlaf = Value(int16_t(1));
    EXPECT_EQ(U::Get_FSBrutPlafonat(MonthParams::Current(), QString(), QString()), std::min(fund, ceiling));
    // The arguments 0 and -1 ask for the fund without the health ceiling and without the
    // minimum-wage rule; that plain fund is what Get_AjutorFP caps.
    EXPECT_EQ(U::Get_AjutorFP(MonthParams::Current(), QString(), QString()),
              std::min(U::Get_FSBrutAsS(MonthParams::Current(), QString(), QString(), 0, -1), ceiling));
    GCf_SalMin = Value(Currency::fromInt(10));  // 50: below either
    EXPECT_EQ(U::Get_FSBrutPlafonat(MonthParams::Current(), QString(), QString()), Currency::fromInt(50));
    // Here the count of insured people follows the filter, unlike the health ceiling: at place 1
    // they are 1, 3, 6 and 7, so 4 x 10 = 40.
    EXPECT_EQ(U::Get_AjutorFP(MonthParams::Current(), QString(), QStringLiteral(" AND Ps.Cod_LocM = 1")),
              Currency::fromInt(40));
    // An archived month after 2006-10 takes the ceiling as well; one up to it does not.
    storeMonth(2024, 4, true);
    EXPECT_EQ(U::Get_FSBrutPlafonat(MonthParams::Current(), QStringLiteral("Arh"), QString()),
              Currency::fromInt(50));
    // 2006-10 itself is still outside the rule, so the capped sum equals the full fund although
    // GCf_BzPSPlaf is 1.
    storeMonth(2006, 10, true);
    EXPECT_EQ(U::Get_FSBrutPlafonat(MonthParams::Current(), QStringLiteral("Arh"), QString()),
              U::Get_FSBrut(MonthParams::Current(), QStringLiteral("Arh"), QString()));
}

class MinimumBaseTest : public UnitSumsTest {
protected:
    void SetUp() override {
        UnitSumsTest::SetUp();
        // Turned on after the parent's set-up, which writes 0 into the same global.
        GCf_Ord42017 = 1;
        GCf_SalMin = Value(Currency::fromInt(1900));
        GCf_ZiNorm = 21;
    }
    // One part-time group-3 employee with 20 days worked (160 hours of 8) and a
    // gross of 1000, and one full-time group-1 employee with a gross of 3000.
    void storeEmployees(int year, int month) {
        emptyMonth(year, month);
        // The gross and the pension base are separate columns because the members read different
        // ones: Get_FSBrutAsS sums Brut and Get_BC_CASGrupa sums Baza_CiCAS.
        const auto row = [&](int marca, int group, int gross, double base) {
            exec(QStringLiteral(
                     "INSERT INTO pCorvalt (Cod_Unit,Anul,Luna,Marca,Grupa,Brut,Baza_CiCAS,OreEfLuc,Ore_Zi) "
                     "VALUES (1,%1,%2,%3,%4,%5,%6,160,8)")
                     .arg(year)
                     .arg(month)
                     .arg(marca)
                     .arg(group)
                     .arg(gross)
                     .arg(base));
            exec(QStringLiteral("INSERT INTO pExtensii (Cod_Unit,Anul,Luna,Marca) VALUES (1,%1,%2,%3)")
                     .arg(year)
                     .arg(month)
                     .arg(marca));
        };
        // 1000 lies below the minimum wage for 20 of 21 days, so the rule can raise it. The 3000
        // of the second employee is a plain amount that should come through unchanged in each
        // case.
        row(1, 3, 1000, 1000);
        row(2, 1, 3000, 3000);
    }
};

TEST_F(MinimumBaseTest, PartTimeWorkEntersAtTheMinimumWage) {
    struct Case {
        int year;
        int month;
        bool certificate;
        int ord42017;
        int64_t base;
    };
    // The rule applies from 2017-08 to 2019-12, and the cases take the months on both sides of
    // each limit. In the raised cases 1900 x 20 / 21 = 1809.52 becomes 1810, to which the 3000 is
    // added.
    const Case cases[] = {
        {2018, 5, false, 1, 1810 + 3000},  // round(1900 x 20 / 21)
        {2018, 5, true, 1, 1000 + 3000},   // a certificate in the month: the gross counts
        {2018, 5, false, 0, 1000 + 3000},  // without the rule's object
        {2017, 7, false, 1, 1000 + 3000},  // before the rule
        {2017, 8, false, 1, 1810 + 3000}, {2019, 12, false, 1, 1810 + 3000},
        {2020, 1, false, 1, 1000 + 3000},  // plain sums again
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year * 100 + c.month);
        // Storing anew for each case also deletes the certificate of the previous one; the third
        // case uses the same month as the second and would otherwise inherit it.
        storeEmployees(c.year, c.month);
        if (c.certificate)
            exec(QStringLiteral(
                     "INSERT INTO pFoiBoala (Cod_Unit,Anul,Luna,Marca,CodBoala) VALUES (1,%1,%2,1,0)")
                     .arg(c.year)
                     .arg(c.month));
        GCf_Ord42017 = int16_t(c.ord42017);
        EXPECT_EQ(U::Get_FSBrutAsS(MonthParams::Current(), QString(), QString(), 0, 0),
                  Currency::fromInt(c.base));
        // Group 0 adds the raised base of group 3 to the plain base of group 1, so it has to reach
        // the same total as the health fund.
        EXPECT_EQ(U::Get_BC_CASGrupa(MonthParams::Current(), QString(), 0, QString()),
                  Currency::fromInt(c.base));
        // With -1 as the last argument the rule is passed over in every month, which gives the
        // stored 1000 + 3000.
        EXPECT_EQ(U::Get_FSBrutAsS(MonthParams::Current(), QString(), QString(), 0, -1),
                  Currency::fromInt(4000));  // the skip flag
    }
}

TEST_F(MinimumBaseTest, TheRowsThatKeepTheirGross) {
    struct Case {
        const char* change;
        int64_t group3;
    };
    // In the second row only Brut changes while Baza_CiCAS stays at 1000: the gross decides
    // whether the rule applies, but the amount counted is the stored base, hence 1000 and not
    // 1810.
    const Case cases[] = {
        {"ExceptieOrd42017=1", 1000},
        {"Brut=1810", 1000},             // at the minimum: its own base
        {"OreEfLuc=0", 1000},            // no day worked
        {"ScutCASU=1", 0},               // exempt: neither part counts it
        {"OreEfLuc=164", 1900},          // 20.5 days round to 21: round(1900 x 21 / 21)
        {"Ore_Zi=0, OreEfLuc=0", 1000},  // without daily hours no day counts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // The employees are written again before each change, so that the changes do not add up
        // from one case to the next.
        storeEmployees(2018, 5);
        exec(QStringLiteral("UPDATE pCorvalt SET %1 WHERE Cod_Unit=1 AND Anul=2018 AND Luna=5 AND Marca=1")
                 .arg(QLatin1String(c.change)));
        // Asking for group 3 leaves out the second employee, who is in group 1, so the result is
        // that of the changed row alone.
        EXPECT_EQ(U::Get_BC_CASGrupa(MonthParams::Current(), QString(), 3, QString()),
                  Currency::fromInt(c.group3));
    }
}

// The days come from accord and overtime hours: (100 + 60) / 8 = 20. The norm of 21 less 2
// suspended days allows 19, so 1900 x 19 / 21 = 1719.05 gives 1719; without the limit it would be
// 1810.
TEST_F(MinimumBaseTest, AccordWorkCountsItsHoursUpToTheNormLessSuspension) {
    GCf_CuAcoReg = Value(int16_t(1));
    storeEmployees(2018, 5);
    // 100 + 60 hours of accord and overtime: 20 days; 2 suspended: at most 19 -> 1719.
    exec(QStringLiteral(
        "UPDATE pExtensii SET OreAcord=100, OreSup1=60 WHERE Cod_Unit=1 AND Anul=2018 AND Luna=5 AND "
        "Marca=1"));
    exec(QStringLiteral(
        "UPDATE pCorvalt SET zSuspTot=2 WHERE Cod_Unit=1 AND Anul=2018 AND Luna=5 AND Marca=1"));
    EXPECT_EQ(U::Get_BC_CASGrupa(MonthParams::Current(), QString(), 3, QString()), Currency::fromInt(1719));
}

class SickLeaveSumsTest : public UnitSumsTest {
protected:
    // One employee per group; certificates of the given days.
    void storeGroups(int year, int month) {
        emptyMonth(year, month);
        // The loop number serves as both Marca and Grupa, so certificate(2, ...) is a certificate
        // in group 2 unless a test changes the group. The whole base of 1000 and its 5 days are
        // stored on the employee of group 1.
        for (int group = 1; group <= 3; ++group) {
            exec(QStringLiteral(
                     "INSERT INTO pCorvalt (Cod_Unit,Anul,Luna,Marca,Grupa,Bc_CiCASFB,zBcCASFB) VALUES "
                     "(1,%1,%2,%3,%3,%4,%5)")
                     .arg(year)
                     .arg(month)
                     .arg(group)
                     .arg(group == 1 ? 1000 : 0)
                     .arg(group == 1 ? 5 : 0));
            exec(QStringLiteral("INSERT INTO pExtensii (Cod_Unit,Anul,Luna,Marca) VALUES (1,%1,%2,%3)")
                     .arg(year)
                     .arg(month)
                     .arg(group));
        }
    }
    // Writes into the month held in the globals, so storeGroups() has to run first. The days go to
    // zBu while zBa stays 0; the two amounts are passed separately because some sums read only one
    // of them.
    static void certificate(int marca, int type, int days, double lbu, double lba, int aviz = 0) {
        exec(QStringLiteral(
                 "INSERT INTO pFoiBoala (Cod_Unit,Anul,Luna,Marca,CodBoala,Aviz,zBu,zBa,LBu,LBa) VALUES "
                 "(1,%1,%2,%3,%4,%5,%6,0,%7,%8)")
                 .arg(GCf_A_s)
                 .arg(GCf_L_s)
                 .arg(marca)
                 .arg(type)
                 .arg(aviz)
                 .arg(days)
                 .arg(lbu)
                 .arg(lba));
    }
};

// The stored base is shared out by the certificate days of the groups. The shares are whole units
// that must add up to the total, so the last group with days takes what the others leave: with 1
// and 2 days, round(1000 / 3) = 333 and 1000 - 333 = 667.
TEST_F(SickLeaveSumsTest, TheGroupSplitLeavesTheRemainderInTheLastGroupWithDays) {
    struct Cert {
        int marca;
        int type;
        int days;
        int aviz;
    };
    struct Case {
        const char* name;
        std::vector<Cert> certificates;
        // The shares expected for groups 1, 2 and 3 in that order, so group g is read at index g -
        // 1.
        int64_t shares[3];
    };
    // In "second set" the 5 days with a notice must not count: with them group 3 would hold 7 of 8
    // days instead of 2 of 3. In the last two cases no day counts, so no group gets a share
    // although the total is still 1000.
    const Case cases[] = {
        {"one day each", {{1, 0, 1, 0}, {2, 4, 1, 0}, {3, 9, 1, 0}}, {333, 333, 334}},
        {"only group 2", {{2, 12, 4, 0}}, {0, 1000, 0}},
        {"groups 1 and 2", {{1, 0, 1, 0}, {2, 0, 2, 0}}, {333, 667, 0}},
        {"groups 1 and 3", {{1, 0, 2, 0}, {3, 0, 1, 0}}, {667, 0, 333}},
        // The second type set counts for group 3 even for an employee of group 1; with
        // a notice (Aviz) it does not count.
        {"second set", {{1, 0, 1, 0}, {1, 2, 2, 0}, {1, 3, 5, 1}}, {333, 0, 667}},
        {"no days", {}, {0, 0, 0}},
        {"other types", {{1, 6, 3, 0}, {2, 1, 3, 0}}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        storeGroups(2016, 5);
        for (const Cert& cert : c.certificates)
            certificate(cert.marca, cert.type, cert.days, 0, 0, cert.aviz);
        // Group 0 gives the stored total without looking at the days, which is why it is 1000 even
        // in the cases without certificates.
        EXPECT_EQ(U::Get_BcCASFBGrupa(MonthParams::Current(), QString(), 0, QString()),
                  Currency::fromInt(1000));
        for (int g = 1; g <= 3; ++g)
            EXPECT_EQ(U::Get_BcCASFBGrupa(MonthParams::Current(), QString(), int16_t(g), QString()),
                      Currency::fromInt(c.shares[g - 1]))
                << "group " << g;
        // A group number above 3 gives 0 and not an error.
        EXPECT_EQ(U::Get_BcCASFBGrupa(MonthParams::Current(), QString(), 4, QString()), Currency());
        // In 2016 this member reads the same stored base for group 0; from 2018 it adds up
        // certificate amounts, as the next test shows.
        EXPECT_EQ(U::Get_BC_CASFB(MonthParams::Current(), QString(), 0, QString()), Currency::fromInt(1000));
    }
}

// From 2018 the sum is LBu + LBa of the certificates of the first type set, by the employee's
// group: 100 + 50 + 10 + 5 = 165 for group 1 and 70 for group 2. The stored base of 1000 plays no
// part.
TEST_F(SickLeaveSumsTest, SickLeavePayOfAGroupFrom2018) {
    storeGroups(2018, 5);
    certificate(1, 0, 3, 100, 50);
    certificate(1, 20, 2, 10, 5);
    certificate(2, 4, 2, 70, 0);
    certificate(2, 2, 2, 1000, 1000);  // not of the first set
    // Moves the third employee to group 0. Here that number means exactly Grupa = 0 and not every
    // group, so the result below is 7 rather than 242, and group 3 is left with nothing.
    exec(QStringLiteral("UPDATE pCorvalt SET Grupa=0 WHERE Cod_Unit=1 AND Anul=2018 AND Luna=5 AND Marca=3"));
    certificate(3, 0, 1, 7, 0);
    EXPECT_EQ(U::Get_BC_CASFB(MonthParams::Current(), QString(), 1, QString()), Currency::fromInt(165));
    EXPECT_EQ(U::Get_BC_CASFB(MonthParams::Current(), QString(), 2, QString()), Currency::fromInt(70));
    EXPECT_EQ(U::Get_BC_CASFB(MonthParams::Current(), QString(), 0, QString()),
              Currency::fromInt(7));  // only Grupa 0
    EXPECT_EQ(U::Get_BC_CASFB(MonthParams::Current(), QString(), 3, QString()), Currency());
}

TEST_F(SickLeaveSumsTest, MinimumWageBaseOfSickLeaveDays) {
    storeGroups(2016, 5);
    // round(5 / 21 x 1900) = round(452.38) = 452.
    EXPECT_EQ(U::Get_BC_CASFBMin(MonthParams::Current(), QString(), 0, QString()), Currency::fromInt(452));
    certificate(2, 0, 1, 0, 0);
    // The 5 days are stored on the employee of group 1, but the split follows the certificates.
    // The only one belongs to group 2, so that group takes the full 452.
    EXPECT_EQ(U::Get_BC_CASFBMin(MonthParams::Current(), QString(), 2, QString()), Currency::fromInt(452));
    EXPECT_EQ(U::Get_BC_CASFBMin(MonthParams::Current(), QString(), 1, QString()), Currency());
}

TEST_F(SickLeaveSumsTest, WorkAccidentSums) {
    storeGroups(2016, 5);
    // Types 6 and 16 count in each sum of this test. Type 17 enters Get_FAAMBP through its notice
    // when GCf_CuDetFB is 1; type 18 without a notice and type 1 should stay out.
    certificate(1, 6, 4, 100, 200);
    certificate(2, 16, 2, 50, 300.5);
    certificate(2, 17, 2, 0, 40, 1);
    certificate(3, 18, 2, 0, 60, 0);  // without a notice
    certificate(3, 1, 2, 0, 999);     // not a work accident
    GCf_Ca_AsS = Value(5.2);
    GCf_pFUSan = Value(0.85);
    GCf_CuDetFB = 0;
    // Only LBa is added: 200 + 300.5 = 500.5. The LBu amounts of 100 and 50 are not part of this
    // sum.
    EXPECT_EQ(U::Get_FAAMBP(MonthParams::Current(), QString(), QString()),
              Currency::parse(QStringLiteral("500.5")));
    // The setting brings in the 40 of the type 17 certificate, which has a notice, but not the 60
    // of type 18, which has none.
    GCf_CuDetFB = 1;
    EXPECT_EQ(U::Get_FAAMBP(MonthParams::Current(), QString(), QString()),
              Currency::parse(QStringLiteral("540.5")));
    EXPECT_EQ(U::Get_FAAMBP(MonthParams::Current(), QString(), QStringLiteral(" AND Ps.Marca = 1")),
              Currency::fromInt(200));
    // 5.2 % of 500.5 = 26.026 -> 26; 0.85 % of 500.5 = 4.25 -> 4.
    EXPECT_EQ(U::Get_BC_CASS145A(MonthParams::Current(), QString(), QString()), Currency::fromInt(26));
    EXPECT_EQ(U::Get_BC_Contr_CM(MonthParams::Current(), QString(), QString()), Currency::fromInt(4));
    GCf_A_s = 2007;  // 2006-06 to 2008-07: LBU + LBA: 5.2 % of 650.5 = 33.826 -> 34
    // The year is changed in the three tables alike, because the sums join them on unit, year,
    // month and Marca; a table left behind would empty the result.
    exec(QStringLiteral("UPDATE pCorvalt SET Anul=2007 WHERE Cod_Unit=1 AND Anul=2016 AND Luna=5"));
    exec(QStringLiteral("UPDATE pExtensii SET Anul=2007 WHERE Cod_Unit=1 AND Anul=2016 AND Luna=5"));
    exec(QStringLiteral("UPDATE pFoiBoala SET Anul=2007 WHERE Cod_Unit=1 AND Anul=2016 AND Luna=5"));
    EXPECT_EQ(U::Get_BC_CASS145A(MonthParams::Current(), QString(), QString()), Currency::fromInt(34));
    // The 6 days are the 4 of type 6 and the 2 of type 16. In this period the formula uses the
    // days and twice the minimum wage, and the certificate amounts do not enter.
    GCf_A_s = 2006;  // up to 2006-05: 6 days x 5.2 x 2 x 1900 / 100 / 21 = 56.457 -> 56
    GCf_L_s = 3;
    exec(QStringLiteral("UPDATE pCorvalt SET Anul=2006, Luna=3 WHERE Cod_Unit=1 AND Anul=2007 AND Luna=5"));
    exec(QStringLiteral("UPDATE pExtensii SET Anul=2006, Luna=3 WHERE Cod_Unit=1 AND Anul=2007 AND Luna=5"));
    exec(QStringLiteral("UPDATE pFoiBoala SET Anul=2006, Luna=3 WHERE Cod_Unit=1 AND Anul=2007 AND Luna=5"));
    EXPECT_EQ(U::Get_BC_CASS145A(MonthParams::Current(), QString(), QString()), Currency::fromInt(56));
    EXPECT_EQ(U::Get_BC_Contr_CM(MonthParams::Current(), QString(), QString()), Currency());
}

// The base has two parts, the stored Baza_CiCAS and the sick-leave days at the minimum wage: 5
// days make 452 of 1900, without a certificate being needed.
TEST_F(SickLeaveSumsTest, AccidentInsuranceContribution) {
    storeGroups(2016, 5);
    exec(QStringLiteral(
        "UPDATE pCorvalt SET Baza_CiCAS=10000, Brut=8000 WHERE Cod_Unit=1 AND Anul=2016 AND Luna=5 AND "
        "Marca=2"));
    exec(QStringLiteral(
        "UPDATE pExtensii SET ComExam=500 WHERE Cod_Unit=1 AND Anul=2016 AND Luna=5 AND Marca=2"));
    GCf_C_CASamBp = Value(0.15);
    // 0.15 % of (10000 + 452 at the minimum wage) = 15.678 -> 16.
    EXPECT_EQ(U::Get_CAMBP(MonthParams::Current(), QString(), QString()), Currency::fromInt(16));
    // The exams of 500 come off the whole base: 10000 + 452 - 500 = 9952.
    GCf_CASComExam = Value(int16_t(1));  // less the exams: 0.15 % of 9952 = 14.928 -> 15
    EXPECT_EQ(U::Get_CAMBP(MonthParams::Current(), QString(), QString()), Currency::fromInt(15));
    // A quarter of the pension base (8000 - 500) x 0.15 % = 2.8125 -> 3.
    EXPECT_EQ(U::Get_CAMBPRedus(MonthParams::Current(), QString(), QString()), Currency::fromInt(3));
    // A rate this small gives 7500 x 0.001 / 100 / 4 = 0.01875, which rounds to 0. It prepares the
    // next step, where the setting lifts the same value to 1.
    GCf_C_CASamBp = Value(0.001);
    EXPECT_EQ(U::Get_CAMBPRedus(MonthParams::Current(), QString(), QString()), Currency());
    GCf_MajContLa1 = 1;  // a value between 0 and 1 is 1
    EXPECT_EQ(U::Get_CAMBPRedus(MonthParams::Current(), QString(), QString()), Currency::fromInt(1));
}

// The sick-leave part of the accident insurance by period: none before 2008-01, the
// sick-leave pension base (1000) up to 2010-12, its minimum-wage form (452) after.
TEST_F(SickLeaveSumsTest, AccidentInsuranceBySickLeavePeriod) {
    struct Case {
        int year;
        int64_t contribution;
    };
    // The figures tell the three forms apart: 16.5 rounds up to 17, so using 452 in 2009 would
    // show as 16, and using 1000 in 2016 would show as 17.
    const Case cases[] = {
        {2007, 15},  // 0.15 % of 10000
        {2009, 17},  // of 11000 = 16.5
        {2016, 16},  // of 10452 = 15.678
    };
    GCf_C_CASamBp = Value(0.15);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        storeGroups(c.year, 5);
        exec(QStringLiteral(
                 "UPDATE pCorvalt SET Baza_CiCAS=10000 WHERE Cod_Unit=1 AND Anul=%1 AND Luna=5 AND Marca=2")
                 .arg(c.year));
        EXPECT_EQ(U::Get_CAMBP(MonthParams::Current(), QString(), QString()),
                  Currency::fromInt(c.contribution));
    }
}

TEST_F(UnitSumsTest, BenefitSettingsOfTheMonth) {
    // The rows of April carry other values than those of May, so a member that missed the month
    // condition would give a wrong name or sum; the benefit total, for instance, would be 127.5.
    exec(QStringLiteral(
        "INSERT INTO hr_beneficiicfg (codnod,An,Luna,inavans3,denumire3) VALUES (1,2024,5,1,'Tichete')"));
    exec(QStringLiteral(
        "INSERT INTO hr_beneficiicfg (codnod,An,Luna,inavans3,denumire3) VALUES (1,2024,4,0,'Vechi')"));
    exec(QStringLiteral(
        "INSERT INTO hr_beneficii (codnod,An,Luna,Marca,beneficiu3) VALUES (1,2024,5,1,100.5)"));
    exec(QStringLiteral("INSERT INTO hr_beneficii (codnod,An,Luna,Marca,beneficiu3) VALUES (1,2024,5,2,20)"));
    exec(QStringLiteral("INSERT INTO hr_beneficii (codnod,An,Luna,Marca,beneficiu3) VALUES (1,2024,4,2,7)"));
    EXPECT_EQ(U::Get_BeneficiuInAvans_1(MonthParams::Current(), 3), 1);
    EXPECT_EQ(U::Get_BeneficiuInAvans_2(MonthParams::Current(), 3), QStringLiteral("Tichete"));
    // The benefit number picks the column, here beneficiu3, and the amounts of the month's
    // employees are added: 100.5 + 20 = 120.5.
    EXPECT_EQ(U::Get_BeneficiuInAvans_3(MonthParams::Current(), 3), Currency::parse(QStringLiteral("120.5")));
    // A benefit number with no column of its own gives 0 and not a database error.
    EXPECT_EQ(U::Get_BeneficiuInAvans_1(MonthParams::Current(), 30), 0);
    EXPECT_TRUE(host.exec.contains(QStringLiteral(
        "SELECT inavans3 AS inavans FROM hr_beneficiicfg  WHERE codnod = 1 AND An = 2024 AND Luna = 5")));
    EXPECT_TRUE(host.exec.contains(QStringLiteral("Get_BeneficiuInAvans_3")));
    // Without rows each member falls back to the empty value of its type: 0, an empty text or a
    // zero amount.
    GCf_L_s = 3;  // a month without settings
    EXPECT_EQ(U::Get_BeneficiuInAvans_1(MonthParams::Current(), 3), 0);
    EXPECT_EQ(U::Get_BeneficiuInAvans_2(MonthParams::Current(), 3), QString());
    EXPECT_EQ(U::Get_BeneficiuInAvans_3(MonthParams::Current(), 3), Currency());
    EXPECT_EQ(U::Get_SalMin(MonthParams::Current(), QString(), QString()), Currency::fromInt(1900));
}

}  // namespace

}  // namespace corvalt::pay
