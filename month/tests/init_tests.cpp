// The month initialisation on the fixture's working month (May 2024, 21 working days).
#include <gtest/gtest.h>

#include <functional>

#include "data/RoutineRegistry.h"
#include "month/tests/month_support.h"
#include "schema/OtherSums.h"

namespace corvalt::month {

using namespace monthtest;
using corvalt::Value;

namespace {

const QString kS = QStringLiteral(" WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5");

class InitTest : public MonthTest {
protected:
    void SetUp() override {
        MonthTest::SetUp();
        GCf_ZiNorm = 21;
        GCf_CuTicMasa = 1;
        GCf_LimTicMasa = 0;
        GCf_IndemnLunaraHrana = corvalt::Currency::fromInt(200);
        GCf_CuAcoReg = Value(int16_t(0));
        GCf_CuAvansPlan = Value(int16_t(0));
        GCf_ModCReal = Value(int16_t(0));
        GCf_PretTichMasa = Value(0.0);
        GCf_NMZL = 0;
        for (int i = 0; i < 30; ++i) GCf_Sp(19, i) = Value(QStringLiteral("0"));
        exec(QStringLiteral("UPDATE pCorvalt SET Ore_Zi=8") + kS);
    }

    bool init() {
        int16_t an = 2024, ln = 5;
        return modArhivare::InitializareLuna(an, ln);
    }
    static QString text(const QString& sql) {
        const Value v = scalar(sql);
        return v.isNull() ? QStringLiteral("null") : v.toInvariantString();
    }
    // One column of the month's pay rows, by employee: "1:168 2:168 3:0".
    static QString byEmployee(const char* table, const char* column) {
        QStringList out;
        auto rs = DBConn->Execute(QStringLiteral("SELECT Marca, %1 FROM %2").arg(QLatin1String(column), QLatin1String(table)) +
                                  kS + QStringLiteral(" ORDER BY Marca"));
        for (; !rs->Eof(); rs->MoveNext())
            out << rs->Fields()->Item(0)->Value().toInvariantString() + QLatin1Char(':') +
                       rs->Fields()->Item(1)->Value().toInvariantString();
        return out.join(QLatin1Char(' '));
    }
    void registerUnitInit(int flag) {
        exec(QStringLiteral("INSERT INTO resParam (ResID, PValue, Flag) VALUES (' Corvalt.ParticInitLuna ', '1', %1)")
                 .arg(flag));
    }
};

TEST_F(InitTest, MealTickets) {
    exec(QStringLiteral("UPDATE pCfgExt SET NrTicMasa=17") + kS);
    exec(QStringLiteral("UPDATE pCfgLuna SET PretTichMasa=7.5") + kS);
    // 200 / 21 = 9.5238..., half up to the cent: 9.52.
    const struct {
        const char* name;
        int16_t withTickets, limit;
        int allowance;
        const char* tickets;
        const char* price;
    } cases[] = {
        {"one ticket a working day", 1, 0, 200, "21", "9.52"},
        {"limit 1 still counts", 1, 1, 200, "21", "9.52"},
        {"no allowance keeps the price", 1, 0, 0, "21", "7.5"},
        {"limit 2 changes nothing", 1, 2, 200, "17", "7.5"},
        {"no tickets changes nothing", 0, 0, 200, "17", "7.5"},
    };
    for (const auto& c : cases) {
        DBConn->BeginTrans();
        GCf_CuTicMasa = c.withTickets;
        GCf_LimTicMasa = c.limit;
        GCf_IndemnLunaraHrana = corvalt::Currency::fromInt(c.allowance);
        EXPECT_TRUE(init()) << c.name;
        EXPECT_EQ(text(QStringLiteral("SELECT NrTicMasa FROM pCfgExt") + kS), QLatin1String(c.tickets)) << c.name;
        EXPECT_EQ(text(QStringLiteral("SELECT PretTichMasa FROM pCfgLuna") + kS), QLatin1String(c.price)) << c.name;
        DBConn->RollbackTrans();
    }
    EXPECT_EQ(text(QStringLiteral("SELECT ZiNorm FROM pCfgLuna") + kS), QStringLiteral("21"));
}

TEST_F(InitTest, ZeroWorkingDaysWithAnAllowanceFails) {
    GCf_ZiNorm = 0;
    EXPECT_FALSE(init());
    EXPECT_TRUE(host.logged(HostServices::LogError, QStringLiteral("Eroare la initializarea lunii - ")));
    ASSERT_FALSE(host.boxes.empty());
    EXPECT_EQ(host.boxes.back().text, QStringLiteral("Eroare la initializarea lunii - modArhivare::InitializareLuna"));
    EXPECT_EQ(host.boxes.back().flags, 16);
}

// H = working days x Ore_Zi - Ore_Zi x ZB_ICop, the child-care days cleared first: 21 x 8.
TEST_F(InitTest, ExpectedHoursAndAdvance) {
    exec(QStringLiteral("UPDATE pCorvalt SET TipContr=13, ZB_ICop=2") + kS + QStringLiteral(" AND Marca=3"));
    exec(QStringLiteral("UPDATE pExtensii SET AvaPlan=500") + kS);
    const struct {
        const char* name;
        int acoReg, advance, edition;
        const char* oreEfLuc;
        const char* oreRegie;
        const char* avans;
    } cases[] = {
        {"hours from the norm", 0, 0, 0, "1:168 2:168 3:0", "1:0 2:0 3:0", "1:0 2:0 3:0"},
        {"time-work hours too", 1, 0, 0, "1:168 2:168 3:0", "1:168 2:168 3:168", "1:0 2:0 3:0"},
        {"planned advance", 0, 1, 0, "1:168 2:168 3:0", "1:0 2:0 3:0", "1:500 2:500 3:500"},
        {"edition 255 clears time-work", 1, 0, 255, "1:168 2:168 3:0", "1:0 2:0 3:0", "1:0 2:0 3:0"},
    };
    for (const auto& c : cases) {
        DBConn->BeginTrans();
        GCf_CuAcoReg = Value(int16_t(c.acoReg));
        GCf_CuAvansPlan = Value(int16_t(c.advance));
        GCf_ModCReal = Value(int16_t(c.edition));
        EXPECT_TRUE(init()) << c.name;
        EXPECT_EQ(byEmployee("pCorvalt", "OreEfLuc"), QLatin1String(c.oreEfLuc)) << c.name;
        EXPECT_EQ(byEmployee("pExtensii", "OreRegie"), QLatin1String(c.oreRegie)) << c.name;
        EXPECT_EQ(byEmployee("pExtensii", "Avans"), QLatin1String(c.avans)) << c.name;
        DBConn->RollbackTrans();
    }
}

// The hours and the advance go to the rows that have both their pay row and their
// extension row: employee 2 without an extension row keeps his hours, and the extension
// row of employee 9, who has no pay row, keeps its advance (its time-work hours are
// cleared with the month's inputs). Employee 2's extension row is then made by the
// opening, after the month's inputs, with its key alone: Avans and OreRegie at the
// columns' default, 0.
TEST_F(InitTest, HoursAndAdvanceOnlyWhereBothRowsExist) {
    exec(QStringLiteral("UPDATE pCorvalt SET OreEfLuc=7") + kS + QStringLiteral(" AND Marca=2"));
    exec(QStringLiteral("DELETE FROM pExtensii") + kS + QStringLiteral(" AND Marca=2"));
    exec(QStringLiteral("UPDATE pExtensii SET AvaPlan=500") + kS);
    exec(QStringLiteral("INSERT INTO pExtensii (Cod_Unit, Anul, Luna, Marca, AvaPlan, Avans, OreRegie) "
                        "VALUES (1, 2024, 5, 9, 500, 40, 3)"));
    GCf_CuAcoReg = Value(int16_t(1));
    GCf_CuAvansPlan = Value(int16_t(1));
    EXPECT_TRUE(init());
    EXPECT_EQ(byEmployee("pCorvalt", "OreEfLuc"), QStringLiteral("1:168 2:7 3:168"));
    EXPECT_EQ(byEmployee("pExtensii", "Avans"), QStringLiteral("1:500 2:0 3:500 9:40"));
    EXPECT_EQ(byEmployee("pExtensii", "OreRegie"), QStringLiteral("1:168 2:0 3:168 9:0"));
}

// The month opened holds, for every employee with a pay row, the rows his windows read
// beside it: an employee lacking his extension row, his contribution bases or his leave
// row gets it with its key alone (every other column at its default: SalBz0, Bz_CAS01,
// SbSP1 0 in their schema); a row already there keeps what it holds, and an employee
// without a pay row (9) gets none.
TEST_F(InitTest, EveryEmployeeHasTheRowsHisWindowsRead) {
    exec(QStringLiteral("UPDATE pExtensii SET SalBz0=250") + kS);
    exec(QStringLiteral("UPDATE pBazeCAS SET Bz_CAS01=4000") + kS);
    exec(QStringLiteral("UPDATE pConcStat SET SbSP1=3900") + kS);
    exec(QStringLiteral("DELETE FROM pExtensii") + kS + QStringLiteral(" AND Marca=2"));
    exec(QStringLiteral("DELETE FROM pBazeCAS") + kS + QStringLiteral(" AND Marca IN (1,2)"));
    exec(QStringLiteral("DELETE FROM pConcStat") + kS + QStringLiteral(" AND Marca=3"));
    ASSERT_TRUE(init());
    EXPECT_EQ(byEmployee("pExtensii", "SalBz0"), QStringLiteral("1:250 2:0 3:250"));
    EXPECT_EQ(byEmployee("pBazeCAS", "Bz_CAS01"), QStringLiteral("1:0 2:0 3:4000"));
    EXPECT_EQ(byEmployee("pConcStat", "SbSP1"), QStringLiteral("1:3900 2:3900 3:0"));
}

// The fixture's bonus hours: Ore_Sp0 168 (160.5 for 2), Ore_Sp3 2.5 x Marca; here also
// Ore_Sp1 3 for employee 1 and Ore_Sp12 5 for all.
TEST_F(InitTest, BonusHoursByTheUnitsRegistration) {
    exec(QStringLiteral("UPDATE pExtensii SET Ore_Sp12=5") + kS);
    exec(QStringLiteral("UPDATE pExtensii SET Ore_Sp1=3") + kS + QStringLiteral(" AND Marca=1"));
    exec(QStringLiteral("UPDATE pExtensii SET OreAcord=4") + kS);
    const struct {
        const char* name;
        int flag;  // -1: no registration
        const char* sp0;
        const char* sp1;
        const char* sp12;
        const char* oreEfLuc;
        const char* oreAcord;
    } cases[] = {
        {"no registration clears all thirty", -1, "1:0 2:0 3:0", "1:0 2:0 3:0", "1:0 2:0 3:0", "1:168 2:168 3:168",
         "1:0 2:0 3:0"},
        // Slot 1 where it was not 0 becomes Ore_Zi x working days; slots from 10 stay.
        {"flag 5", 5, "1:0 2:0 3:0", "1:168 2:0 3:0", "1:5 2:5 3:5", "1:168 2:168 3:168", "1:0 2:0 3:0"},
        // Every employee of the unit ends without hours.
        {"flag 71", 71, "1:0 2:0 3:0", "1:0 2:0 3:0", "1:5 2:5 3:5", "1:0 2:0 3:0", "1:0 2:0 3:0"},
    };
    for (const auto& c : cases) {
        DBConn->BeginTrans();
        if (c.flag >= 0) registerUnitInit(c.flag);
        GCf_CuAcoReg = Value(int16_t(1));
        EXPECT_TRUE(init()) << c.name;
        EXPECT_EQ(byEmployee("pExtensii", "Ore_Sp0"), QLatin1String(c.sp0)) << c.name;
        EXPECT_EQ(byEmployee("pExtensii", "Ore_Sp1"), QLatin1String(c.sp1)) << c.name;
        EXPECT_EQ(byEmployee("pExtensii", "Ore_Sp12"), QLatin1String(c.sp12)) << c.name;
        EXPECT_EQ(byEmployee("pCorvalt", "OreEfLuc"), QLatin1String(c.oreEfLuc)) << c.name;
        EXPECT_EQ(byEmployee("pExtensii", "OreAcord"), QLatin1String(c.oreAcord)) << c.name;
        if (c.flag == 71) {
            EXPECT_EQ(byEmployee("pExtensii", "OreRegie"), QStringLiteral("1:0 2:0 3:0"));
            // The two unit-wide statements run once, after the loop over the three employees.
            int unitWide = 0;
            for (const auto& l : host.logs)
                if (l.message == QLatin1String("UPDATE pCorvalt SET OreEfLuc = 0 WHERE Cod_Unit = 1")) ++unitWide;
            EXPECT_EQ(unitWide, 1);
        }
        DBConn->RollbackTrans();
    }
}

TEST_F(InitTest, KeptBonusSlotKeepsItsAmount) {
    exec(QStringLiteral("UPDATE pExtensii SET sum_sp3=50, sum_sp4=60, sum_sp29=70, Adaos=9, ProcReal=80") + kS);
    GCf_Sp(19, 3) = Value(QStringLiteral("1"));
    ASSERT_TRUE(init());
    EXPECT_EQ(byEmployee("pExtensii", "sum_sp3"), QStringLiteral("1:50 2:50 3:50"));
    EXPECT_EQ(byEmployee("pExtensii", "sum_sp4"), QStringLiteral("1:0 2:0 3:0"));
    EXPECT_EQ(byEmployee("pExtensii", "sum_sp29"), QStringLiteral("1:0 2:0 3:0"));
    EXPECT_EQ(byEmployee("pExtensii", "Adaos"), QStringLiteral("1:0 2:0 3:0"));
    EXPECT_EQ(byEmployee("pExtensii", "ProcReal"), QStringLiteral("1:100 2:100 3:100"));
}

// The leave base and its daily amount are the run's: a month opens without the month
// before's (the timesheet then says "la recalcul" until the run), but a daily amount
// the clerk types (mode 255, the unit's, or an employee's own where the unit allows
// one) is his and stays. Employee 2 has his own mode 255, employee 3 the unit's (-1).
TEST_F(InitTest, TheLeaveAmountsOfTheMonthBeforeAreTheRunsAndGo) {
    struct Case {
        const char* name;
        int unitMode, individual;
        const char* daily;  // MedZCo1 by employee after the opening
    };
    const Case cases[] = {
        {"the law's mode", 6, 0, "1:0 2:0 3:0"},
        {"typed by the unit", 255, 0, "1:150.5 2:150.5 3:150.5"},
        {"the unit's mode 6, the second employee's own 255", 6, 1, "1:0 2:150.5 3:0"},
        {"the unit's 255, the first employee's own 6", 255, 1, "1:0 2:150.5 3:150.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec(QStringLiteral("UPDATE pExtensii SET BzConc=3160.5, MedZCo1=150.5, ModKConc=-1") + kS);
        exec(QStringLiteral("UPDATE pExtensii SET ModKConc=255") + kS + QStringLiteral(" AND Marca=2"));
        exec(QStringLiteral("UPDATE pExtensii SET ModKConc=6") + kS + QStringLiteral(" AND Marca=1"));
        GCf_ParticConc = Value(int16_t(c.unitMode));
        GCf_KConcIndiv = Value(int16_t(c.individual));
        ASSERT_TRUE(init());
        EXPECT_EQ(byEmployee("pExtensii", "MedZCo1"), QLatin1String(c.daily));
        EXPECT_EQ(byEmployee("pExtensii", "BzConc"), QStringLiteral("1:0 2:0 3:0"));
    }
}

// Every element typed in "Alte sume" (the window's table of them) starts the new month
// at 0, in the table that holds it; a figure of the window carried across the month
// stays (the other deductions granted before this month).
TEST_F(InitTest, EveryElementOfOtherSumsStartsTheMonthAtZero) {
    for (const schema::OtherSum& e : schema::kOtherSums)
        exec(QStringLiteral("UPDATE %1 SET %2=7")
                 .arg(QLatin1String(schema::MonthTableName(e.table)), QLatin1String(e.column)) +
             kS);
    exec(QStringLiteral("UPDATE pExtensii SET AlteDedEfCum=40") + kS);
    ASSERT_TRUE(init());
    for (const schema::OtherSum& e : schema::kOtherSums)
        EXPECT_EQ(byEmployee(schema::MonthTableName(e.table), e.column), QStringLiteral("1:0 2:0 3:0")) << e.column;
    EXPECT_EQ(byEmployee("pExtensii", "AlteDedEfCum"), QStringLiteral("1:40 2:40 3:40"));
}

// A certificate of the month's key that began and ended before the month goes; one that
// runs into the month stays.
TEST_F(InitTest, CertificatesThatEndedBeforeTheMonthGo) {
    const char* certificates[] = {"1, '2024-04-20', '2024-05-05'", "2, '2024-04-01', '2024-04-30'",
                                  "3, '2024-05-06', '2024-05-10'"};
    for (const char* c : certificates)
        exec(QStringLiteral("INSERT INTO pFoiBoala (Cod_Unit, Anul, Luna, Marca, CodBoala, d_infb, d_sffb) VALUES "
                            "(1, 2024, 5, 1, %1)")
                 .arg(QLatin1String(c)));
    ASSERT_TRUE(init());
    auto rs = DBConn->Execute(QStringLiteral("SELECT CodBoala FROM pFoiBoala") + kS + QStringLiteral(" ORDER BY 1"));
    QStringList left;
    for (; !rs->Eof(); rs->MoveNext()) left << rs->Fields()->Item(0)->Value().toInvariantString();
    EXPECT_EQ(left, (QStringList{QStringLiteral("1"), QStringLiteral("3")}));
}

TEST_F(InitTest, AtMostOneTimesheetProcedureRuns) {
    QStringList calls;
    auto recorder = [&calls](const char* name) {
        return [&calls, name](stravon::DBConnection&, stravon::RoutineArgs& args) {
            calls << QLatin1String(name) + QLatin1Char('(') + args.at(0).toInvariantString() + QLatin1Char(')');
            return std::shared_ptr<stravon::DBRecordset>();
        };
    };
    auto& registry = stravon::RoutineRegistry::instance();
    registry.AddProcedure(QStringLiteral("SP_PontajDinSuspendate"), recorder("SP_PontajDinSuspendate"));
    EXPECT_TRUE(init());
    EXPECT_EQ(calls, QStringList{QStringLiteral("SP_PontajDinSuspendate(1)")});

    calls.clear();
    registry.AddProcedure(QStringLiteral("SP_PontajDinCSTot"), recorder("SP_PontajDinCSTot"));
    EXPECT_TRUE(init());
    EXPECT_EQ(calls, QStringList{QStringLiteral("SP_PontajDinCSTot(1)")});
    EXPECT_TRUE(host.logged(HostServices::LogDebug, QStringLiteral("EXEC  SP_PontajDinCSTot 1")));
    EXPECT_TRUE(host.logged(HostServices::LogDebug, QStringLiteral("Executie procedura SP_PontajDinCSTot incheiata")));
    registry.Remove(QStringLiteral("SP_PontajDinCSTot"));
    registry.Remove(QStringLiteral("SP_PontajDinSuspendate"));
}

TEST_F(InitTest, WithoutTheDeclarationTablesTheirDeletesAreSkipped) {
    DropDeclarationTables();
    ASSERT_TRUE(init());
    for (const char* t : {"pXA11ST", "pXA12ST", "pXA11", "pXA12", "pXA1", "pXA2", "pXAs3b", "pXAs3a", "pXAs3c",
                          "pXAsCMStag", "pXAsCMA2", "pXAsCMA1"})
        EXPECT_TRUE(host.logged(HostServices::LogDebug, QStringLiteral("Tabela %1 nu exista").arg(QLatin1String(t)))) << t;
    EXPECT_FALSE(host.logged(HostServices::LogDebug, QStringLiteral("InitLuna XITM")));
    // The end is told by the caller once its transaction is committed: the routine
    // itself shows no box, so that none waits inside the transaction.
    EXPECT_FALSE(host.boxed(QStringLiteral("S-a incheiat initializarea lunii."))) << host.boxes.size();
}

// The tables keyed by the declared month lose May's rows; those whose statement reads
// "<>" keep only May's (row Nr 1 is May's, Nr 2 June's).
TEST_F(InitTest, DeclarationRowsOfTheMonth) {
    closingMonth();
    ASSERT_TRUE(init());
    const struct {
        const char* table;
        const char* left;
    } cases[] = {
        {"pXA11ST", "2"},   {"pXA12ST", "1"}, {"pXA11", "2"},      {"pXA12", "1"},      {"pXA1", "2"},
        {"pXA2", "1"},      {"pXAs3b", "2"},  {"pXAs3a", "2"},     {"pXAs3c", "1"},     {"pXAsCMStag", "2"},
        {"pXAsCMA2", "2"},  {"pXAsCMA1", "1"},
    };
    for (const auto& c : cases) {
        auto rs = DBConn->Execute(QStringLiteral("SELECT ") + TagOf(QLatin1String(c.table)) + QStringLiteral(" FROM ") +
                                  QLatin1String(c.table) +
                                  QStringLiteral(" WHERE Cod_Unit=1 ORDER BY 1"));
        QStringList left;
        for (; !rs->Eof(); rs->MoveNext()) left << rs->Fields()->Item(0)->Value().toInvariantString();
        EXPECT_EQ(left.join(QLatin1Char(',')), QLatin1String(c.left)) << c.table;
    }
    EXPECT_EQ(text(QStringLiteral("SELECT NrAng + FS FROM pXITM WHERE Cod_Unit=1 AND An=2024 AND Ln=5")),
              QStringLiteral("0"));
}

TEST_F(InitTest, ClientEditionSetsItsOwnWorkingDays) {
    corvalt::schema::StepContext(*DBConn).createMarker(QStringLiteral("Corvalt_SuntBrenlow"));
    RefreshCatalogue();
    ASSERT_TRUE(init());
    EXPECT_EQ(text(QStringLiteral("SELECT nmzl FROM pCfgLuna") + kS), QStringLiteral("21"));
    EXPECT_EQ(GCf_NMZL, 21.0f);
}

TEST_F(InitTest, EmptyingTheCalendarAndTheDailyTimesheet) {
    exec(QStringLiteral("INSERT INTO pCaLun (Cod_Unit, Anul, Luna, Ziua) VALUES (1, 2024, 5, 1)"));
    exec(QStringLiteral("INSERT INTO pCaLun (Cod_Unit, Anul, Luna, Ziua) VALUES (1, 2024, 6, 1)"));
    exec(QStringLiteral("INSERT INTO pPontZi (Cod_Unit, Anul, Luna, Marca) VALUES (1, 2024, 5, 1)"));
    EXPECT_TRUE(modArhivare::GolCaLun());
    EXPECT_TRUE(modArhivare::GolPontZi());
    EXPECT_EQ(count(QStringLiteral("pCaLun")), 1);
    EXPECT_EQ(count(QStringLiteral("pPontZi")), 0);

    exec(QStringLiteral("DROP TABLE pArhPontZi"));
    enterArchive();
    EXPECT_FALSE(modArhivare::GolPontZi());
    leaveArchive();
    EXPECT_TRUE(host.logged(HostServices::LogError, QStringLiteral("Eroare la golirea pontajului zilnic - modArhivare::GolPontZi()")));
    EXPECT_TRUE(host.logged(HostServices::LogError, QStringLiteral("sqlStmt:[DELETE FROM pArhPontZi WHERE Cod_Unit=1")));
    EXPECT_TRUE(host.boxed(QStringLiteral("Eroare la golirea pontajului zilnic - modArhivare::GolPontZi()")));
}

}  // namespace

}  // namespace corvalt::month
