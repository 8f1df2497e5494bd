// The next-month preparation's sections that move each employee's histories on by one
// month, on the fixture's closing month (unit 1, May 2024 unless a case moves it:
// employees 1 and 3 active, 2 inactive). Every expected figure is derived beside its
// case from the inputs it sets.
#include <gtest/gtest.h>

#include "data/testing/TestDatabase.h"
#include "data/RoutineRegistry.h"
#include "month/tests/month_support.h"

namespace corvalt::month {

using namespace monthtest;
using corvalt::Currency;
using corvalt::Value;

namespace {

class RollTest : public MonthTest {
public:
    int year = 2024, month = 5;

protected:
    void SetUp() override {
        MonthTest::SetUp();
        closingMonth();
        exec(QStringLiteral("DELETE FROM pDatorii"));
        exec(QStringLiteral("UPDATE pCorvalt SET Ore_Zi=8, Ore_Normat=8") + where());
        exec(QStringLiteral("UPDATE pCfgLuna SET ZiNorm=21") + where());
        SetClosingParameters();
        host.clear();
    }

public:
    modArhivare::LunaInchisa closing() const { return {1, int16_t(year), int16_t(month)}; }

    QString where() const {
        return QStringLiteral(" WHERE Cod_Unit=1 AND Anul=%1 AND Luna=%2").arg(year).arg(month);
    }
    void set(const char* table, int marca, const QString& assignments) {
        exec(QStringLiteral("UPDATE %1 SET %2").arg(QLatin1String(table), assignments) + where() +
             QStringLiteral(" AND Marca=%1").arg(marca));
    }
    double val(const char* table, int marca, const char* column) {
        return scalar(QStringLiteral("SELECT %1 FROM %2").arg(QLatin1String(column), QLatin1String(table)) + where() +
                      QStringLiteral(" AND Marca=%1").arg(marca))
            .toDouble();
    }
    QString str(const char* table, int marca, const char* column) {
        return scalar(QStringLiteral("SELECT %1 FROM %2").arg(QLatin1String(column), QLatin1String(table)) + where() +
                      QStringLiteral(" AND Marca=%1").arg(marca))
            .toText();
    }
    // Gives the closing month's rows another month key, as the database carries them.
    void moveTo(int y, int m) {
        for (const char* t : {"pCorvalt", "pExtensii", "pConcStat", "pBazeCAS", "pCfgLuna", "pDatorii"})
            exec(QStringLiteral("UPDATE %1 SET Anul=%2, Luna=%3").arg(QLatin1String(t)).arg(y).arg(m) + where());
        exec(QStringLiteral("UPDATE pXA11 SET AN=%1, LN=%2 WHERE Cod_Unit=1 AND AN=%3 AND LN=%4")
                 .arg(y)
                 .arg(m)
                 .arg(year)
                 .arg(month));
        year = y;
        month = m;
    }
    // Runs `body` on the closing rows moved to another month, in a transaction that is
    // rolled back afterwards.
    template <class Body>
    void inMonth(int y, int m, Body body) {
        DBConn->BeginTrans();
        moveTo(y, m);
        body();
        DBConn->RollbackTrans();
        year = 2024;
        month = 5;
    }
    void declaration(int marca, const QString& cols, const QString& values) {
        exec(QStringLiteral("DELETE FROM pXA11 WHERE Marca=%1").arg(marca));
        exec(QStringLiteral("INSERT INTO pXA11 (Cod_Unit, AN, LN, Marca, %1) VALUES (1, %2, %3, %4, %5)")
                 .arg(cols)
                 .arg(year)
                 .arg(month)
                 .arg(marca)
                 .arg(values));
    }
    bool failedWithBranchEntry() const {
        for (const auto& l : host.logs)
            if (l.level == HostServices::LogError && l.message == QLatin1String("Eroare modArhivare::AfterArhLuna - "))
                return true;
        return false;
    }
};

QString slot(const char* stem, int i) {
    return QLatin1String(stem) + QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
}

constexpr const char* kStems[] = {"Z_CAS", "Z_Con", "Bz_CAS", "Z_PSan", "Bz_PSan"};

// ---- Contribution bases ----

// Each slot i of stem s holds 100 s + i before the roll (s 1 to 5 in the order of kStems).
TEST_F(RollTest, TwelveSlotRollMovesEveryHistoryByOneMonth) {
    for (int marca : {1, 2}) {
        QStringList sets;
        for (int s = 0; s < 5; ++s)
            for (int i = 1; i <= 12; ++i) sets << slot(kStems[s], i) + QStringLiteral("=%1").arg(100 * (s + 1) + i);
        set("pBazeCAS", marca, sets.join(QLatin1Char(',')));
    }
    ASSERT_TRUE(modArhivare::IncrementareBazeCAS(closing(), 20));
    for (int marca : {1, 2}) {
        for (int s = 0; s < 5; ++s)
            for (int i = 2; i <= 12; ++i)  // slot i holds the old slot i - 1; the old slot 12 is gone
                EXPECT_EQ(val("pBazeCAS", marca, qPrintable(slot(kStems[s], i))), 100 * (s + 1) + i - 1)
                    << marca << " " << qPrintable(slot(kStems[s], i));
        // With the sick-leave fund off and no declaration rows, slot 1 keeps the roll's zeros
        // except the contract days: Zc 20 for the active employee, 0 for the inactive one.
        EXPECT_EQ(val("pBazeCAS", marca, "Z_Con01"), marca == 1 ? 20 : 0) << marca;
        for (const char* c : {"Z_CAS01", "Bz_CAS01", "Z_PSan01", "Bz_PSan01"})
            EXPECT_EQ(val("pBazeCAS", marca, c), 0) << marca << " " << c;
    }
    EXPECT_TRUE(host.logged(HostServices::LogDebug, QStringLiteral("Preluare Baze CAS incheiata")));
}

// The newest slot of employee 1, closing with Zc 20 working days. Caps: pension
// 5000 x 5 = 25000; sick-leave 1000 x 12 = 12000 before August 2007, and from then
// 12000 x insured days / 20. Insured days = 20 - trunc(OreNemot / Ore_Zi) - ZLipsa -
// ZCFS_FV, never below 0; the pension days of the long query are the same without the
// floor.
TEST_F(RollTest, NewestSlotBySourceAndCaps) {
    struct Case {
        const char* name;
        int16_t fbd;
        int prest, plaf, casPlaf, psPlaf, fusAltFond;
        int y, m;
        const char* pay;          // pCorvalt assignments
        const char* declCols;     // pXA11 row of employee 1
        const char* declValues;
        double zCas, bzCas, zPSan, bzPSan;
    };
    const Case cases[] = {
        // TT 20; TV 3000 + CASTOT 500. No sick-leave slot while the fund is off.
        {"declaration with premiums", 0, 1, 0, 0, 0, 0, 2024, 5, "Brut=9999", "TT,TV,CASTOT", "20,3000,500", 20, 3500, 0, 0},
        // TT 20 - PP 2 - PPD 1 - PPS 1 = 16; TV 3000.
        {"declaration less the unpaid periods", 0, 0, 0, 0, 0, 0, 2024, 5, "Brut=9999", "TT,PP,PPD,PPS,TV", "20,2,1,1,3000",
         16, 3000, 0, 0},
        // Brut 30000 > 25000: stored as 25000; sick base 30000 capped at 12000 x 20 / 20.
        {"pension above the cap", 1, 1, 1, 1, 1, 0, 2024, 5, "Brut=30000", "TT", "0", 20, 25000, 20, 12000},
        // Equal to the cap: unchanged.
        {"pension equal to the cap", 1, 1, 1, 1, 1, 0, 2024, 5, "Brut=25000", "TT", "0", 20, 25000, 20, 12000},
        // 10 missing days: 10 insured days, the sick base 20000 capped at 12000 x 10 / 20 = 6000.
        {"ten base days of twenty", 1, 1, 1, 1, 1, 0, 2024, 5, "Brut=20000, ZLipsa=10", "TT", "0", 10, 20000, 10, 6000},
        // OreNemot 12 / Ore_Zi 8 = 1.5 days counts 1: 19 days.
        {"unpaid hours of one and a half days", 1, 1, 0, 0, 1, 0, 2024, 5, "Brut=1000, OreNemot=12", "TT", "0", 19, 1000,
         19, 1000},
        // 20 - 15 - 10 = -5: the pension days keep -5, the insured days give 0 and so the cap 0.
        {"insured days below zero", 1, 1, 0, 0, 1, 0, 2024, 5, "Brut=1000, ZLipsa=15, ZCFS_FV=10", "TT", "0", -5, 1000, 0,
         0},
        // Y*12+M = 24091: no days written, the whole-month cap 12000.
        {"July 2007", 1, 1, 0, 0, 1, 0, 2007, 7, "Brut=15000, ZLipsa=5", "TT", "0", 15, 15000, 0, 12000},
        // 24092: 15 insured days written, the cap 12000 x 15 / 20 = 9000.
        {"August 2007", 1, 1, 0, 0, 1, 0, 2007, 8, "Brut=15000, ZLipsa=5", "TT", "0", 15, 15000, 15, 9000},
        // Fund on without the premiums switch: pension 5000 - LB_UNI 200 = 4800 and TT 20 from
        // the declaration; the sick slot the insured income of its 20 insured days: the
        // gross 5000 with the employer's sick pay 200 in it, and the fund's sick pay (none).
        {"fund without premiums", 1, 0, 0, 0, 1, 0, 2024, 5, "Brut=5000, LB_UNI=200", "TT", "20", 20, 4800, 20, 5000},
        // ... with bonuses and other funds: 5000 + 100 + 50.
        {"fund without premiums, with other funds", 1, 0, 0, 0, 1, 1, 2024, 5, "Brut=5000, LB_UNI=200", "TT", "20", 20,
         4800, 20, 5150},
        // A sick month: salary 5714, the employer's indemnity 1548 (in Brut: 7262), the
        // fund's 929 (LB_CAS). The sick days are insured days (20 of 20), and so are the
        // indemnities insured income (CAS on them since 2018): 5714 + 1548 + 929 = 8191,
        // under the cap 12000. The pension slot stays the gross less the employer's
        // indemnity, 5714. (The slot held 5714 over the 20 days.)
        {"fund without premiums, a sick month", 1, 0, 0, 0, 1, 0, 2026, 12, "Brut=7262, LB_UNI=1548, LB_CAS=929", "TT",
         "20", 20, 5714, 20, 8191},
    };
    for (const Case& c : cases)
        inMonth(c.y, c.m, [&] {
            GCf_FBdAsS = c.fbd;
            GCf_BzFBPrest = Value(int16_t(c.prest));
            GCf_BzFBPlaf = Value(int16_t(c.plaf));
            GCf_CASplaf = Value(int16_t(c.casPlaf));
            GCf_BzPSPlaf = Value(int16_t(c.psPlaf));
            GCf_FUSAltFond = int16_t(c.fusAltFond);
            set("pCorvalt", 1, QLatin1String(c.pay));
            set("pExtensii", 1, QStringLiteral("Stimulente=100, AlteFond=50"));
            declaration(1, QLatin1String(c.declCols), QLatin1String(c.declValues));
            EXPECT_TRUE(modArhivare::IncrementareBazeCAS(closing(), 20)) << c.name;
            EXPECT_EQ(val("pBazeCAS", 1, "Z_CAS01"), c.zCas) << c.name;
            EXPECT_EQ(val("pBazeCAS", 1, "Bz_CAS01"), c.bzCas) << c.name;
            EXPECT_EQ(val("pBazeCAS", 1, "Z_PSan01"), c.zPSan) << c.name;
            EXPECT_EQ(val("pBazeCAS", 1, "Bz_PSan01"), c.bzPSan) << c.name;
        });
}

// The long query's optional terms: Brut 1000 + LB_CAS 100, bonuses 30 + other funds 20,
// the base difference 7, technical unemployment pay 40 replaced by its 5 days at the
// minimum wage: round(5 / 20 x 1000) = 250.
TEST_F(RollTest, LongQueryTerms) {
    struct Case {
        const char* name;
        int16_t casAlt, fusAlt;
        int dif, soTeh;
        double bzCas, bzPSan;
    };
    const Case cases[] = {
        {"gross and borne sick pay", 0, 0, 0, 0, 1100, 1100},
        {"bonuses and other funds", 1, 1, 0, 0, 1150, 1150},
        {"the base difference, pension only", 0, 0, 1, 0, 1107, 1100},
        {"technical unemployment at the minimum wage", 0, 0, 0, 1, 1100 - 40 + 250, 1100 - 40 + 250},
    };
    GCf_FBdAsS = 1;
    GCf_BzFBPrest = Value(int16_t(1));
    set("pCorvalt", 1, QStringLiteral("Brut=1000, LB_CAS=100"));
    set("pExtensii", 1, QStringLiteral("Stimulente=30, AlteFond=20, DifBCCiCAS=7, LeiSoTeh=40, ZSoTeh=5"));
    for (const Case& c : cases) {
        DBConn->BeginTrans();
        GCf_CASAltFond = c.casAlt;
        GCf_FUSAltFond = c.fusAlt;
        GCf_CuDifBCCiCAS = Value(int16_t(c.dif));
        GCf_SoTehCaStagiu = Value(int16_t(c.soTeh));
        EXPECT_TRUE(modArhivare::IncrementareBazeCAS(closing(), 20)) << c.name;
        EXPECT_EQ(val("pBazeCAS", 1, "Bz_CAS01"), c.bzCas) << c.name;
        EXPECT_EQ(val("pBazeCAS", 1, "Bz_PSan01"), c.bzPSan) << c.name;
        DBConn->RollbackTrans();
    }
}

// The legacy fills: Bz_CAS05 100 and Z_CAS05 7 of employee 1, every sick-leave slot 0.
// Bases copied from January 2006 (Y*12+M > 24072), days from August 2007 (> 24091).
TEST_F(RollTest, LegacyFillsByPeriod) {
    struct Case {
        const char* name;
        int y, m;
        double bz, z;
    };
    const Case cases[] = {
        {"December 2005", 2005, 12, 0, 0},
        {"January 2006", 2006, 1, 100, 0},
        {"July 2007", 2007, 7, 100, 0},
        {"August 2007", 2007, 8, 100, 7},
    };
    set("pBazeCAS", 1, QStringLiteral("Bz_CAS05=100, Z_CAS05=7"));
    for (const Case& c : cases)
        inMonth(c.y, c.m, [&] {
            modArhivare::PreluareBazeFNUASS(closing());
            EXPECT_EQ(val("pBazeCAS", 1, "Bz_PSan05"), c.bz) << c.name;
            EXPECT_EQ(val("pBazeCAS", 1, "Z_PSan05"), c.z) << c.name;
        });
    // One sick-leave value anywhere in the unit's month keeps every slot as it is.
    set("pBazeCAS", 3, QStringLiteral("Bz_PSan12=1, Z_PSan12=1"));
    modArhivare::PreluareBazeFNUASS(closing());
    EXPECT_EQ(val("pBazeCAS", 1, "Bz_PSan05"), 0);
    EXPECT_EQ(val("pBazeCAS", 1, "Z_PSan05"), 0);
}

TEST_F(RollTest, SummingProcedureRunsWhenRegistered) {
    std::vector<Value> calls;
    stravon::RoutineRegistry::instance().AddProcedure(
        QStringLiteral("SP_AdunaBazeCAS"), [&calls](stravon::DBConnection&, stravon::RoutineArgs& args) {
            calls.push_back(args.empty() ? Value() : args[0]);
            return std::shared_ptr<stravon::DBRecordset>();
        });
    const bool ok = modArhivare::IncrementareBazeCAS(closing(), 20);
    stravon::RoutineRegistry::instance().Remove(QStringLiteral("SP_AdunaBazeCAS"));
    EXPECT_TRUE(ok);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].toInt32(), 1);
    EXPECT_TRUE(host.logged(HostServices::LogDebug, QStringLiteral("EXEC  SP_AdunaBazeCAS 1")));
    EXPECT_TRUE(host.logged(HostServices::LogDebug, QStringLiteral("Executie procedura SP_AdunaBazeCAS incheiata")));
}

// A zero Ore_Zi fails the statement on both engines; the roll already ran.
TEST_F(RollTest, ZeroDailyHoursTakesTheFailureBranch) {
    GCf_FBdAsS = 1;
    GCf_BzFBPrest = Value(int16_t(1));
    set("pBazeCAS", 1, QStringLiteral("Bz_CAS01=70"));
    set("pCorvalt", 3, QStringLiteral("Ore_Zi=0"));
    DBConn->BeginTrans();
    EXPECT_FALSE(modArhivare::IncrementareBazeCAS(closing(), 20));
    EXPECT_TRUE(failedWithBranchEntry());
    EXPECT_FALSE(host.logged(HostServices::LogDebug, QStringLiteral("Preluare Baze CAS incheiata")));
    EXPECT_EQ(val("pBazeCAS", 1, "Bz_CAS02"), 70);  // left for the caller's rollback
    DBConn->RollbackTrans();
}

class RollWithoutDeclarationTest : public RollTest {
protected:
    void SetUp() override {
        MonthTest::SetUp();
        DropDeclarationTables();
        closingMonth(false);
        exec(QStringLiteral("UPDATE pCorvalt SET Ore_Zi=8, Ore_Normat=8") + where());
        GCf_FBdAsS = 0;
        GCf_BzFBPrest = Value(int16_t(0));
        GCf_BzFBPlaf = Value(int16_t(0));
        GCf_BzPSPlaf = Value(int16_t(0));
        GCf_FUSAltFond = 0;
        GCf_CASAltFond = 0;
        GCf_SoTehCaStagiu = Value(int16_t(0));
        GCf_CuDifBCCiCAS = Value(int16_t(0));
        host.clear();
    }
};

// Without pXA11 the declaration-only queries give no rows and the joined one the values
// of a missing row: pension days 0, base Brut - LB_UNI = 900, insured days 20 and their
// income Brut + LB_CAS = 1000.
TEST_F(RollWithoutDeclarationTest, ClosesAsOverAnEmptyDeclaration) {
    ASSERT_FALSE(stravon::Dialect::ObjectExists(*DBConn, QStringLiteral("pXA11")));
    set("pCorvalt", 1, QStringLiteral("Brut=1000, LB_UNI=100"));
    set("pBazeCAS", 1, QStringLiteral("Bz_CAS01=5"));
    for (int16_t fbd : {int16_t(0), int16_t(1)}) {
        DBConn->BeginTrans();
        host.clear();
        GCf_FBdAsS = fbd;
        EXPECT_TRUE(modArhivare::IncrementareBazeCAS(closing(), 20)) << fbd;
        EXPECT_TRUE(host.logged(HostServices::LogDebug, QStringLiteral("Tabela pXA11 nu exista"))) << fbd;
        EXPECT_EQ(val("pBazeCAS", 1, "Bz_CAS02"), 5) << fbd;
        EXPECT_EQ(val("pBazeCAS", 1, "Z_CAS01"), 0) << fbd;
        EXPECT_EQ(val("pBazeCAS", 1, "Bz_CAS01"), fbd ? 900 : 0) << fbd;
        EXPECT_EQ(val("pBazeCAS", 1, "Z_PSan01"), fbd ? 20 : 0) << fbd;
        EXPECT_EQ(val("pBazeCAS", 1, "Bz_PSan01"), fbd ? 1000 : 0) << fbd;
        DBConn->RollbackTrans();
    }
}

// ---- Annual-leave state ----

const QString kEmpty = QStringLiteral(" 0 0 0 0 0 0 0 0 0 0 0 0");

TEST_F(RollTest, YearStringsAndWindows) {
    struct Case {
        const char* name;
        int m;
        const char* coPl;
        const char* coEf;
        int zConc;
        const char* luc;  // zB_LucLun before; zB_CAS 7 + zB_Uni 5 = 12 appended
        const char* cal;  // zB_CalLun before; zB_Cal 15 appended
        const char* coPlAfter;
        const char* coEfAfter;
        const char* lucAfter;
        const char* calAfter;
    };
    const Case cases[] = {
        {"March", 3, " 7 7 7 7 7 7 7 7 7 7 7 7", " 1 2 0 0 0 0 0 0 0 0 0 0", 5, " 1 2 3 4 5 6 7 8 910 0 0",
         " 0 0 0 0 0 0 0 0 0 0 0 0", " 7 7 7 7 7 7 7 7 7 7 7 7", " 1 2 5 0 0 0 0 0 0 0 0 0", " 2 3 4 5 6 7 8 910 0 012",
         " 0 0 0 0 0 0 0 0 0 0 015"},
        {"January", 1, " 7 7 7 7 7 7 7 7 7 7 7 7", " 9 9 9 9 9 9 9 9 9 9 9 9", 3, " 0 0 0 0 0 0 0 0 0 0 0 0",
         "3130313031303130313031 1", " 7 7 7 7 7 7 7 7 7 7 7 7", " 3 0 0 0 0 0 0 0 0 0 0 0", " 0 0 0 0 0 0 0 0 0 0 012",
         "30313031303130313031 115"},
        {"December", 12, " 7 7 7 7 7 7 7 7 7 7 7 7", " 1 2 3 4 5 6 7 8 91011 9", 4, " 0 0 0 0 0 0 0 0 0 0 0 0",
         " 0 0 0 0 0 0 0 0 0 0 0 0", " 0 0 0 0 0 0 0 0 0 0 0 0", " 0 0 0 0 0 0 0 0 0 0 0 0", " 0 0 0 0 0 0 0 0 0 0 012",
         " 0 0 0 0 0 0 0 0 0 0 015"},
    };
    for (const Case& c : cases)
        inMonth(2024, c.m, [&] {
            set("pConcStat", 1,
                QStringLiteral("CoPl='%1', CoEf='%2', zB_LucLun='%3', zB_CalLun='%4'")
                    .arg(QLatin1String(c.coPl), QLatin1String(c.coEf), QLatin1String(c.luc), QLatin1String(c.cal)));
            set("pExtensii", 1, QStringLiteral("zConc=%1").arg(c.zConc));
            set("pCorvalt", 1, QStringLiteral("zB_CAS=7, zB_Uni=5, zB_Cal=15"));
            EXPECT_TRUE(modArhivare::IncrementareConcStat(closing())) << c.name;
            EXPECT_EQ(str("pConcStat", 1, "CoPl"), QLatin1String(c.coPlAfter)) << c.name;
            EXPECT_EQ(str("pConcStat", 1, "CoEf"), QLatin1String(c.coEfAfter)) << c.name;
            EXPECT_EQ(str("pConcStat", 1, "zB_LucLun"), QLatin1String(c.lucAfter)) << c.name;
            EXPECT_EQ(str("pConcStat", 1, "zB_CalLun"), QLatin1String(c.calAfter)) << c.name;
        });
}

// A row older than the strings (a Null year string, a short window) starts from empty
// months; 100 days do not fit.
TEST_F(RollTest, DayStringsEdges) {
    set("pConcStat", 1, QStringLiteral("CoEf=NULL, zB_LucLun='', zB_CalLun=' 3 4'"));
    set("pExtensii", 1, QStringLiteral("zConc=2"));
    DBConn->BeginTrans();
    ASSERT_TRUE(modArhivare::IncrementareConcStat(closing()));
    EXPECT_EQ(str("pConcStat", 1, "CoEf"), QStringLiteral(" 0 0 0 0 2 0 0 0 0 0 0 0"));
    EXPECT_EQ(str("pConcStat", 1, "zB_LucLun"), kEmpty);
    EXPECT_EQ(str("pConcStat", 1, "zB_CalLun"), QStringLiteral(" 0 0 0 0 0 0 0 0 0 3 4 0"));
    DBConn->RollbackTrans();
    set("pExtensii", 3, QStringLiteral("zConc=100"));
    DBConn->BeginTrans();
    EXPECT_FALSE(modArhivare::IncrementareConcStat(closing()));
    EXPECT_TRUE(failedWithBranchEntry());
    DBConn->RollbackTrans();
}

// The month's figures of employee 1 (employee 2, inactive, for ZL1):
//   Ex: LeiReal 100, LeiZLib 50, OreAcord 10, OreRegie 150, OreRegieAcordate 4, PremBrut1 30,
//       PremBrut2 20, PremCon 10, PremAn 5, LeiNoapte 40, LeiCompConc 60, zConc 2, PremAva1 25,
//       PremAva5 5, LeiConc 350;
//   CORV: SalBaza 3000, SumSpPerm 300, CastigBrut 4000, CiAsS 100, CiCAS 1000, Impozit 300,
//       LeiSpNepe 70, TarifOrar 20.5, zB_Uni 1, zB_CAS 1, OreNemot 12, ZLipsa 1, ZCFS_FV 2,
//       ZSuspMan 1, SalEfLuc 2800, LeiSpPerm 300; CfL.ZiNorm 21.
// BCc 150, BTc 160, SbSP 3300; VenNt 4000 - 100 - 1000 - 300 = 2600.
TEST_F(RollTest, NewestLeaveSlotByVariant) {
    struct Case {
        const char* name;
        int variant, edition;
        double zl, venBr, venNt, coef;
    };
    const Case cases[] = {
        // 4000 - (30 + 20 + 10 + 5)
        {"71", 71, 0, 21, 3935, 2600, 0},
        // 4000 - 70 - round(4 x 20.5 = 82) - 40 - 60
        {"72", 72, 0, 21, 3748, 2600, 0},
        // ZL round(((10 + 150 - 4) + 8 x (2 + 1 + 1)) / 8 = 23.5) = 24; 4000 - 30 - 20 - 70 - 40 - 60
        {"73", 73, 0, 24, 3780, 2600, 0},
        {"generic", 0, 0, 21, 4000, 2600, 0},
        // VenNt 2600 - 70 - 25 - 5; ZL 21 - trunc(12 / 8) - 1 - 2 - 1
        {"generic, edition 99", 0, 99, 16, 4000, 2500, 0},
        // (2800 + 300 + 70 + 0 + 0 + 350) / 3300 = 1.0666.. -> 1.067
        {"99", 99, 0, 21, 4000, 2600, 1.067},
    };
    set("pExtensii", 1,
        QStringLiteral("LeiReal=100, LeiZLib=50, OreAcord=10, OreRegie=150, OreRegieAcordate=4, PremBrut1=30, "
                       "PremBrut2=20, PremCon=10, PremAn=5, LeiNoapte=40, LeiCompConc=60, zConc=2, PremAva1=25, "
                       "PremAva5=5, LeiConc=350"));
    set("pCorvalt", 1,
        QStringLiteral("SalBaza=3000, SumSpPerm=300, CastigBrut=4000, CiAsS=100, CiCAS=1000, Impozit=300, LeiSpNepe=70, "
                       "TarifOrar=20.5, zB_Uni=1, zB_CAS=1, OreNemot=12, ZLipsa=1, ZCFS_FV=2, ZSuspMan=1, "
                       "SalEfLuc=2800, LeiSpPerm=300"));
    set("pConcStat", 1,
        QStringLiteral("BCc1=11, BCc2=12, BCc3=13, BTc1=21, BTc2=22, BTc3=23, SbSP1=31, SbSP2=32, SbSP3=33, ZL1=41, "
                       "ZL2=42, ZL3=43, CoefLu_1=1.5, CoefLu_2=2.5, CoefLu_3=3.5, VenBr1=51, VenBr2=52, VenBr3=53, "
                       "VenNt1=61, VenNt2=62, VenNt3=63"));
    for (const Case& c : cases) {
        DBConn->BeginTrans();
        GCf_ParticConc = Value(int16_t(c.variant));
        GCf_ModCReal = Value(int16_t(c.edition));
        EXPECT_TRUE(modArhivare::IncrementareConcStat(closing())) << c.name;
        // The three-month roll: slot 2 takes slot 1, slot 3 slot 2.
        const struct {
            const char* stem;
            double one, two;
        } rolled[] = {{"BCc", 11, 12}, {"BTc", 21, 22}, {"SbSP", 31, 32}, {"ZL", 41, 42}, {"VenBr", 51, 52}, {"VenNt", 61, 62}};
        for (const auto& r : rolled) {
            EXPECT_EQ(val("pConcStat", 1, qPrintable(QLatin1String(r.stem) + QStringLiteral("2"))), r.one) << c.name << r.stem;
            EXPECT_EQ(val("pConcStat", 1, qPrintable(QLatin1String(r.stem) + QStringLiteral("3"))), r.two) << c.name << r.stem;
        }
        EXPECT_EQ(val("pConcStat", 1, "CoefLu_2"), 1.5) << c.name;
        EXPECT_EQ(val("pConcStat", 1, "CoefLu_3"), 2.5) << c.name;
        EXPECT_EQ(val("pConcStat", 1, "BCc1"), 150) << c.name;
        EXPECT_EQ(val("pConcStat", 1, "BTc1"), 160) << c.name;
        EXPECT_EQ(val("pConcStat", 1, "SbSP1"), 3300) << c.name;
        EXPECT_EQ(val("pConcStat", 1, "ZL1"), c.zl) << c.name;
        EXPECT_EQ(val("pConcStat", 1, "VenBr1"), c.venBr) << c.name;
        EXPECT_EQ(val("pConcStat", 1, "VenNt1"), c.venNt) << c.name;
        EXPECT_EQ(val("pConcStat", 1, "CoefLu_1"), c.coef) << c.name;
        EXPECT_EQ(val("pConcStat", kInactive, "ZL1"), 0) << c.name;
        DBConn->RollbackTrans();
    }
}

TEST_F(RollTest, VariantNinetyNineWithZeroBase) {
    GCf_ParticConc = Value(int16_t(99));
    set("pCorvalt", 1, QStringLiteral("SalBaza=0, SumSpPerm=0, SalEfLuc=2000"));
    set("pConcStat", 1, QStringLiteral("CoefLu_1=1.2"));
    ASSERT_TRUE(modArhivare::IncrementareConcStat(closing()));
    EXPECT_EQ(val("pConcStat", 1, "CoefLu_1"), 0);
    EXPECT_EQ(val("pConcStat", 1, "CoefLu_2"), 1.2);
}

// ---- Debts, seniority, leave balance and deduction totals ----

TEST_F(RollTest, DebtsByKind) {
    struct Case {
        int id, kind;
        double total, paid, plan, instalment;
        bool kept;
        double paidAfter, planAfter;
    };
    const Case cases[] = {
        {101, 2, 1000, 900, 100, 100, false, 0, 0},  // 900 + 100 reaches the total: deleted
        {102, 2, 1000, 900, 100, 50, true, 950, 50},  // the plan never above the rest 50
        {103, 3, 1000, 0, 300, 100, true, 100, 300},  // rest 900 keeps the plan
        {104, 1, 100, 900, 50, 300, true, 1200, 50},  // a running total only grows
        {105, 0, 1000, 900, 100, 70, true, 900, 100},  // only the instalment is cleared
    };
    for (const Case& c : cases)
        exec(QStringLiteral("INSERT INTO pDatorii (IdDato, Cod_Unit, Anul, Luna, Marca, Cod_Dato, Tip_Dato, Tot_Dato, "
                            "Tot_Plat, Rata_Plan, Rata_Plat) VALUES (%1, 1, 2024, 5, 1, 1, %2, %3, %4, %5, %6)")
                 .arg(c.id)
                 .arg(c.kind)
                 .arg(c.total)
                 .arg(c.paid)
                 .arg(c.plan)
                 .arg(c.instalment));
    ASSERT_TRUE(modArhivare::PreluareDatorii(closing()));
    for (const Case& c : cases) {
        const QString row = QStringLiteral(" FROM pDatorii WHERE IdDato=%1").arg(c.id);
        ASSERT_EQ(count(QStringLiteral("pDatorii WHERE IdDato=%1").arg(c.id)), c.kept ? 1 : 0) << c.id;
        if (!c.kept) continue;
        EXPECT_EQ(scalar(QStringLiteral("SELECT Tot_Plat") + row).toDouble(), c.paidAfter) << c.id;
        EXPECT_EQ(scalar(QStringLiteral("SELECT Rata_Plan") + row).toDouble(), c.planAfter) << c.id;
        EXPECT_EQ(scalar(QStringLiteral("SELECT Rata_Plat") + row).toDouble(), 0) << c.id;
    }
    EXPECT_TRUE(host.logged(HostServices::LogDebug, QStringLiteral("Initializare Datorii incheiata")));
}

// Amounts with fractions sum as the program sums them, to the last decimal, on both
// engines: 0.7 paid before and 0.1 this month pay off a debt of 0.8, and a running total
// of 0.1 and 0.2 is 0.3 (compared by the database, as stored).
TEST_F(RollTest, FractionalInstalmentsSumToTheirDecimals) {
    exec(QStringLiteral("INSERT INTO pDatorii (IdDato, Cod_Unit, Anul, Luna, Marca, Cod_Dato, Tip_Dato, Tot_Dato, "
                        "Tot_Plat, Rata_Plan, Rata_Plat) VALUES (401, 1, 2024, 5, 1, 1, 2, 0.8, 0.7, 0.1, 0.1)"));
    exec(QStringLiteral("INSERT INTO pDatorii (IdDato, Cod_Unit, Anul, Luna, Marca, Cod_Dato, Tip_Dato, Tot_Dato, "
                        "Tot_Plat, Rata_Plan, Rata_Plat) VALUES (402, 1, 2024, 5, 1, 1, 1, 5, 0.1, 1, 0.2)"));
    ASSERT_TRUE(modArhivare::PreluareDatorii(closing()));
    EXPECT_EQ(count(QStringLiteral("pDatorii WHERE IdDato=401")), 0);
    EXPECT_EQ(count(QStringLiteral("pDatorii WHERE IdDato=402 AND Tot_Plat=0.3")), 1);
}

// n = L_Vec + Rot(q) - Rot(q x ZCFS_FV / Za), q = Ore_Zi / Ore_Normat, Rot to 0.001.
TEST_F(RollTest, Seniority) {
    struct Case {
        const char* name;
        double oreZi, unpaid, lVec;
        double aVecAfter, lVecAfter;
    };
    const Case cases[] = {
        {"full time from 11 months", 8, 0, 11, 6, 0},
        {"half time", 4, 0, 3, 5, 3.5},
        {"unpaid leave on all days", 8, 21, 3, 5, 3},
        // q 0.75; 0.75 x 2 / 21 = 0.0714.. -> 0.071: 4 + 0.75 - 0.071
        {"part time with unpaid days", 6, 2, 4, 5, 4.679},
    };
    for (const Case& c : cases) {
        DBConn->BeginTrans();
        set("pCorvalt", 1, QStringLiteral("Ore_Zi=%1, ZCFS_FV=%2, L_Vec=%3, A_Vec=5").arg(c.oreZi).arg(c.unpaid).arg(c.lVec));
        EXPECT_TRUE(modArhivare::InitializareVechimi(closing(), 21)) << c.name;
        EXPECT_EQ(val("pCorvalt", 1, "A_Vec"), c.aVecAfter) << c.name;
        EXPECT_DOUBLE_EQ(val("pCorvalt", 1, "L_Vec"), c.lVecAfter) << c.name;
        DBConn->RollbackTrans();
    }
}

// A month of more employees than one statement of the written values carries: 600
// more active employees, each with L_Vec 1 and a full month, all end with L_Vec 2.
TEST_F(RollTest, SeniorityOfAMonthLargerThanOneWrite) {
    const QString numbers = QStringLiteral("WITH RECURSIVE n(m) AS (SELECT 1001 UNION ALL SELECT m+1 FROM n WHERE m<1600) ");
    exec(QStringLiteral("INSERT INTO pCorvalt (Cod_Unit,Anul,Luna,Marca,Ore_Zi,Ore_Normat,L_Vec) ") + numbers +
         QStringLiteral("SELECT 1,2024,5,m,8,8,1 FROM n"));
    exec(QStringLiteral("INSERT INTO pExtensii (Cod_Unit,Anul,Luna,Marca) ") + numbers +
         QStringLiteral("SELECT 1,2024,5,m FROM n"));
    ASSERT_TRUE(modArhivare::InitializareVechimi(closing(), 21));
    EXPECT_EQ(count(QStringLiteral("pCorvalt") + where() + QStringLiteral(" AND Marca>1000 AND L_Vec=2")), 600);
}

// The trace takes each active employee's statement with his own values, written in as
// the text statement carried them: L_Vec 1 and 2 plus a full month (Ore_Zi = Ore_Normat).
TEST_F(RollTest, TheSeniorityTraceCarriesEachEmployeesOwnStatement) {
    set("pCorvalt", 1, QStringLiteral("L_Vec=1"));
    set("pCorvalt", 3, QStringLiteral("L_Vec=2"));
    host.clear();
    ASSERT_TRUE(modArhivare::InitializareVechimi(closing(), 21));
    QStringList statements;
    for (const QString& line : host.exec)
        if (line.startsWith(QLatin1String("UPDATE pCorvalt"))) statements << line;
    ASSERT_EQ(statements.size(), 2) << statements.join(QLatin1Char('\n')).toStdString();
    const QString tail = QStringLiteral(
        ", diurnaro_zile=0, diurnaro_total=0, diurnaro_ded=0 , diurnastrain_zile=0, diurnastrain_total=0, "
        "diurnastrain_ded=0, diurnatotal_ded=0  WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=");
    EXPECT_TRUE(statements[0].startsWith(QLatin1String("UPDATE pCorvalt SET L_Vec=2, LeiPensieDedTOT="))) << statements[0].toStdString();
    EXPECT_TRUE(statements[0].endsWith(tail + QLatin1Char('1'))) << statements[0].toStdString();
    EXPECT_TRUE(statements[1].startsWith(QLatin1String("UPDATE pCorvalt SET L_Vec=3, LeiPensieDedTOT="))) << statements[1].toStdString();
    EXPECT_TRUE(statements[1].endsWith(tail + QLatin1Char('3'))) << statements[1].toStdString();
}

// Employee 1: 21 + 0 + 0 + 3 + 0 entitled, 18 taken, 2 compensated earlier: 4 carried.
// Employee 3 is above GCf_Vacant 2; his compensated days carry 2 + 1 = 3 in May. Employee 2 is inactive and keeps everything.
// Deduction totals: TOT 500 and the month's 50 (Dobanda1 9, diurnaro_zile 3 cleared).
TEST_F(RollTest, LeaveBalanceAndDeductionTotals) {
    struct Case {
        const char* name;
        int m;
        double rTot1, rTot3, eTot1, dedTot1, compAnt3;
    };
    const Case cases[] = {
        {"May", 5, 3, 3, 18, 550, 3},
        {"December", 12, 4, 0, 0, 0, 0},
    };
    for (const Case& c : cases)
        inMonth(2024, c.m, [&] {
            const QString pay = QStringLiteral(
                "ZCon_Ntot=21, ZCon_Stot=0, ZCon_S2tot=0, ZCon_Rtot=3, ZCon_Ctot=1, ZCon_Etot=18, LeiPensieDedTOT=500, "
                "LeiPensieDedLC=50, Dobanda1=9, diurnaro_zile=3, L_Vec=1, A_Vec=1");
            for (int marca : {1, 2, 3}) set("pCorvalt", marca, pay);
            for (int marca : {1, 2, 3}) set("pExtensii", marca, QStringLiteral("ZCompCoAnt=2, ZCompConc=1"));
            set("pCorvalt", 1, QStringLiteral("ZCon_Ctot=0"));
            set("pExtensii", 1, QStringLiteral("ZCompConc=0"));
            EXPECT_TRUE(modArhivare::InitializareVechimi(closing(), 21)) << c.name;
            EXPECT_TRUE(modArhivare::InitializareZileCompensate(closing())) << c.name;
            EXPECT_EQ(val("pCorvalt", 1, "ZCon_Rtot"), c.rTot1) << c.name;
            EXPECT_EQ(val("pCorvalt", 3, "ZCon_Rtot"), c.rTot3) << c.name;
            EXPECT_EQ(val("pCorvalt", 1, "ZCon_Etot"), c.eTot1) << c.name;
            EXPECT_EQ(val("pCorvalt", 1, "LeiPensieDedTOT"), c.dedTot1) << c.name;
            for (const char* cleared : {"LeiPensieDedLC", "Dobanda1", "diurnaro_zile"})
                EXPECT_EQ(val("pCorvalt", 1, cleared), 0) << c.name << " " << cleared;
            // Compensated days: earlier 2 + the month's 0 for employee 1; all cleared in December.
            EXPECT_EQ(val("pExtensii", 1, "ZCompCoAnt"), c.m == 12 ? 0 : 2) << c.name;
            EXPECT_EQ(val("pExtensii", 3, "ZCompCoAnt"), c.compAnt3) << c.name;
            EXPECT_EQ(val("pExtensii", 3, "ZCompConc"), 0) << c.name;
            // The inactive employee's pay row is not touched.
            for (const auto& [col, v] : {std::pair{"ZCon_Rtot", 3.0}, {"ZCon_Etot", 18.0}, {"LeiPensieDedTOT", 500.0},
                                         {"LeiPensieDedLC", 50.0}, {"Dobanda1", 9.0}, {"L_Vec", 1.0}})
                EXPECT_EQ(val("pCorvalt", kInactive, col), v) << c.name << " " << col;
        });
}

// AlteDedEfCum 10, AlteDedEf 100, PrimaSanDedTOT 5, PrimaSanDedLCEf 7.
TEST_F(RollTest, OtherDeductionsAndPremiumTotals) {
    struct Case {
        const char* name;
        int y, m, euro;
        double rate;
        double cum, premiumTot, alteDedEf;
    };
    const Case cases[] = {
        {"lei", 2024, 5, 0, 5, 110, 12, 0},
        // 100 / 4.9 = 20.408 -> 20.41; 7 / 4.9 = 1.4285 -> 1.43
        {"reference currency", 2024, 5, 1, 4.9, 30.41, 6.43, 0},
        // 100 / 8 = 12.5 exactly; 7 / 8 = 0.875 -> 0.88 (the even neighbour)
        {"halves to even", 2024, 5, 1, 8, 22.5, 5.88, 0},
        {"December", 2024, 12, 0, 5, 0, 0, 0},
        // Up to 2007 only December clears the two totals; the month's amounts stay.
        {"November 2007", 2007, 11, 0, 5, 10, 5, 100},
        {"December 2007", 2007, 12, 0, 5, 0, 0, 100},
    };
    for (const Case& c : cases)
        inMonth(c.y, c.m, [&] {
            set("pExtensii", 1, QStringLiteral("AlteDedEfCum=10, AlteDedEf=100, AlteDed=3, PrimaSanDedTOT=5, PrimaSanDedLCEf=7"));
            GCf_PlafonarePensSanInEuro = Value(int16_t(c.euro));
            GCf_CursRef = Currency::fromDouble(c.rate);
            EXPECT_TRUE(modArhivare::InitializareAlteDeduceri(closing())) << c.name;
            EXPECT_DOUBLE_EQ(val("pExtensii", 1, "AlteDedEfCum"), c.cum) << c.name;
            EXPECT_DOUBLE_EQ(val("pExtensii", 1, "PrimaSanDedTOT"), c.premiumTot) << c.name;
            EXPECT_EQ(val("pExtensii", 1, "AlteDedEf"), c.alteDedEf) << c.name;
        });
}

TEST_F(RollTest, DivisionsByZeroTakeTheFailureBranch) {
    struct Case {
        const char* name;
        std::function<void(RollTest&)> prepare;
        std::function<bool(const modArhivare::LunaInchisa&)> run;
    };
    const Case cases[] = {
        {"Ore_Normat 0 of an active employee",
         [](RollTest& t) { t.set("pCorvalt", 3, QStringLiteral("Ore_Normat=0")); },
         [](const modArhivare::LunaInchisa& l) { return modArhivare::InitializareVechimi(l, 21); }},
        {"Za 0", [](RollTest&) {}, [](const modArhivare::LunaInchisa& l) { return modArhivare::InitializareVechimi(l, 0); }},
        {"reference rate 0",
         [](RollTest&) {
             GCf_PlafonarePensSanInEuro = Value(int16_t(1));
             GCf_CursRef = Currency();
         },
         [](const modArhivare::LunaInchisa& l) { return modArhivare::InitializareAlteDeduceri(l); }},
    };
    for (const Case& c : cases) {
        DBConn->BeginTrans();
        host.clear();
        c.prepare(*this);
        EXPECT_FALSE(c.run(closing())) << c.name;
        EXPECT_TRUE(failedWithBranchEntry()) << c.name;
        DBConn->RollbackTrans();
    }
    // The employee read before the failing one keeps his update for the caller's rollback.
    DBConn->BeginTrans();
    set("pCorvalt", 1, QStringLiteral("L_Vec=2"));
    set("pCorvalt", 3, QStringLiteral("Ore_Normat=0"));
    EXPECT_FALSE(modArhivare::InitializareVechimi(closing(), 21));
    EXPECT_EQ(val("pCorvalt", 1, "L_Vec"), 3);
    DBConn->RollbackTrans();
}

// A failing statement: the debts table without its instalment column.
TEST_F(RollTest, FailingStatementTakesTheFailureBranch) {
    exec(QStringLiteral("INSERT INTO pDatorii (IdDato, Cod_Unit, Anul, Luna, Marca, Cod_Dato, Tip_Dato) "
                        "VALUES (201, 1, 2024, 5, 1, 1, 1)"));
    // The views over every month depend on the table there.
    exec(stravon::testing::onPostgres() ? QStringLiteral("DROP TABLE pDatorii CASCADE")
                                        : QStringLiteral("DROP TABLE pDatorii"));
    EXPECT_FALSE(modArhivare::PreluareDatorii(closing()));
    EXPECT_TRUE(failedWithBranchEntry());
    EXPECT_FALSE(host.logged(HostServices::LogDebug, QStringLiteral("Initializare Datorii incheiata")));
}

// ---- A December closing and the January after it ----

TEST_F(RollTest, DecemberThenJanuary) {
    GCf_FBdAsS = 1;
    GCf_BzFBPrest = Value(int16_t(1));
    auto closeAll = [this](int16_t days) {
        const auto l = closing();
        modArhivare::PreluareBazeFNUASS(l);
        return modArhivare::IncrementareBazeCAS(l, days) && modArhivare::PreluareDatorii(l) &&
               modArhivare::IncrementareConcStat(l) && modArhivare::InitializareVechimi(l, days) &&
               modArhivare::InitializareZileCompensate(l) && modArhivare::InitializareAlteDeduceri(l);
    };
    moveTo(2024, 12);
    set("pCorvalt", 1,
        QStringLiteral("Brut=4000, zB_CAS=2, zB_Cal=3, L_Vec=11.5, A_Vec=3, ZCon_Ntot=21, ZCon_Etot=20, "
                       "LeiPensieDedTOT=300, LeiPensieDedLC=25"));
    set("pExtensii", 1, QStringLiteral("zConc=4, AlteDedEfCum=40, AlteDedEf=10"));
    set("pConcStat", 1, QStringLiteral("CoEf=' 1 1 1 1 1 1 1 1 1 1 1 1', zB_LucLun='%1'").arg(kEmpty));
    set("pBazeCAS", 1, QStringLiteral("Bz_CAS01=3000, Bz_PSan01=3000"));
    exec(QStringLiteral("INSERT INTO pDatorii (IdDato, Cod_Unit, Anul, Luna, Marca, Cod_Dato, Tip_Dato, Tot_Dato, "
                        "Tot_Plat, Rata_Plan, Rata_Plat) VALUES (301, 1, 2024, 12, 1, 1, 2, 500, 100, 200, 200)"));
    ASSERT_TRUE(closeAll(20));
    // The database carries the rows into January; January's own month figures follow.
    moveTo(2025, 1);
    set("pCorvalt", 1, QStringLiteral("Brut=4200, zB_CAS=0, zB_Cal=0, LeiPensieDedLC=30"));
    set("pExtensii", 1, QStringLiteral("zConc=2, AlteDedEf=5"));
    exec(QStringLiteral("UPDATE pDatorii SET Rata_Plat=200 WHERE IdDato=301"));
    ASSERT_TRUE(closeAll(22));

    // Bases: January's 4200 in slot 1, December's 4000 in slot 2, the old 3000 in slot 3.
    EXPECT_EQ(val("pBazeCAS", 1, "Bz_CAS01"), 4200);
    EXPECT_EQ(val("pBazeCAS", 1, "Bz_CAS02"), 4000);
    EXPECT_EQ(val("pBazeCAS", 1, "Bz_CAS03"), 3000);
    EXPECT_EQ(val("pBazeCAS", 1, "Z_Con01"), 22);
    EXPECT_EQ(val("pBazeCAS", 1, "Z_Con02"), 20);
    // Leave: December emptied the year strings, January recorded its 2 days.
    EXPECT_EQ(str("pConcStat", 1, "CoEf"), QStringLiteral(" 2 0 0 0 0 0 0 0 0 0 0 0"));
    EXPECT_EQ(str("pConcStat", 1, "zB_LucLun"), QStringLiteral(" 0 0 0 0 0 0 0 0 0 0 2 0"));
    // Seniority: 11.5 + 1 = 12.5 -> 4 years 0.5; then 1.5.
    EXPECT_EQ(val("pCorvalt", 1, "A_Vec"), 4);
    EXPECT_DOUBLE_EQ(val("pCorvalt", 1, "L_Vec"), 1.5);
    // The balance carried at the year's end (21 - 20) and the yearly totals restarted.
    EXPECT_EQ(val("pCorvalt", 1, "ZCon_Rtot"), 1);
    EXPECT_EQ(val("pCorvalt", 1, "LeiPensieDedTOT"), 30);
    EXPECT_EQ(val("pExtensii", 1, "AlteDedEfCum"), 5);
    // The debt: 100 + 200 paid in December, plan min(200, 200); 300 + 200 = 500 in January.
    EXPECT_EQ(count(QStringLiteral("pDatorii WHERE IdDato=301")), 0);
}

}  // namespace

}  // namespace corvalt::month
