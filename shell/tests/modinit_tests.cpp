// The configuration loaders against the shared test database, on the engine of
// the test run: every value group, the archived month, the loaders' rules and the
// cases where a month lacks its rows.
#include "shell/modInit.h"

#include <functional>

#include "data/RoutineRegistry.h"
#include "shell/modGenerals.h"
#include "shell/tests/ShellTestSupport.h"

namespace corvalt::shell {

using corvalt::Currency;
using corvalt::Value;
namespace fixture = corvalt::fixture;

namespace {

Currency money(const char* text) {
    return Currency::parse(QLatin1String(text));
}

// The loaders fill globals, so the tests either run the whole load through startUp or call single
// loaders for the month in GCf_A_s and GCf_L_s, and then compare the globals with what the tables
// hold.
class ModInitTest : public FixtureTest {
protected:
    // Start-up's order: the unit's row, the code-0 rows, the load sequence.
    bool startUp() {
        auto unit = DBConn->Execute(QStringLiteral("SELECT * FROM CfgCorvalt WHERE CodNod=1 AND Curent>0"));
        // The && chain stops at the first step that fails, so a later loader does not run after a
        // failed one.
        return modInit::InitCfgUnit(unit) && modInit::InitCodeZeroRows() && modInit::InitConfig();
    }

    // Flattens one row into doubles, so that one comparison covers the values, their order and the
    // number of columns. A matrix without columns gives an empty vector.
    static std::vector<double> row(const ValueMatrix& m, int r) {
        std::vector<double> out;
        for (int c = 0; c < m.cols(); ++c) out.push_back(m(r, c).toDouble());
        return out;
    }
};

TEST_F(ModInitTest, InitConfigLoadsEveryValueGroup) {
    ASSERT_TRUE(startUp());
    // The message after << is evaluated only when the check fails, and then a first box exists, so
    // front() is valid.
    EXPECT_TRUE(host.boxes.empty()) << host.boxes.front().text.toStdString();
    EXPECT_EQ(TraceDepth, 0);

    // The unit's row.
    EXPECT_EQ(GCf_A_s, 2024);
    EXPECT_EQ(GCf_L_s, 5);
    EXPECT_EQ(GCf_CodFiscal, QStringLiteral("RO1234567"));
    // Three parts joined by slashes, the number right-aligned in 5 characters, so 123 gets two
    // blanks in front. A part that is NULL becomes blanks of its full width, as the short trade
    // register in LoaderRules shows.
    EXPECT_EQ(GCf_RC.toText(), QStringLiteral("J40/  123/2005"));
    EXPECT_EQ(GCf_CNPA, Value(int16_t(0)));
    EXPECT_EQ(GCf_AntetLinia[1].toText(), QStringLiteral("Str. Fabricii nr. 1, Bucuresti"));
    EXPECT_EQ(GCf_Semn[1][1].toText(), QStringLiteral("Stănescu Ștefan"));
    EXPECT_TRUE(GCf_Semn[0][4].isNull());
    EXPECT_EQ(GCf_CuActi, 1);
    EXPECT_EQ(GCf_AccLimVIP, 1);

    // The month's parameters and rule flags.
    EXPECT_EQ(GCf_InRon, 1);
    EXPECT_EQ(GCf_ZiNorm, 21);
    EXPECT_EQ(GCf_ZileLuna, 31);
    EXPECT_FLOAT_EQ(GCf_NMOL, 168);
    EXPECT_EQ(GCf_SalMin.toCurrency(), money("3700"));
    EXPECT_EQ(GCf_C_CASinBenef.toCurrency(), money("21.25"));
    EXPECT_EQ(GCf_SalMaxBenef.toInt32(), 10000);
    EXPECT_EQ(GCf_maxpensie, money("400"));
    const int16_t cash[] = {0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 1};
    // The loop starts at 1 so that index k stands for character k of AlteDedInNumerar; here 1, 3
    // and 10 are set.
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(GCf_AlteDedNumerar[size_t(k)], cash[k]) << k;
    EXPECT_EQ(GCf_L19, 1);
    EXPECT_EQ(GCf_2023, 1);
    EXPECT_EQ(GCf_Ord42017, 1);
    EXPECT_EQ(GCf_OUG34din2024, 1);
    EXPECT_EQ(GCf_DataOUG34, QStringLiteral("'2024-04-12'"));
    EXPECT_EQ(GCf_CuAcordRegie, 0);
    EXPECT_EQ(GCf_ZileContractActivPersonal, 0);
    EXPECT_EQ(GCf_ZiNormAnt.toInt32(), 20);  // April, archived

    // The calculation switches.
    EXPECT_EQ(GCf_PrGenAvans.toInt32(), 40);
    EXPECT_EQ(GCf_RotAvans.toCurrency(), money("10"));
    EXPECT_EQ(GCf_PrGarda.toInt32(), 100);
    EXPECT_EQ(GCf_PrOreSup[1].toInt32(), 100);
    EXPECT_FLOAT_EQ(GCf_PrSpNoapte, 25);
    EXPECT_EQ(GCf_CuZile75, 0);
    EXPECT_EQ(GCf_CuTM, 1);
    EXPECT_EQ(GCf_CuIB, 0);
    EXPECT_EQ(GCf_Vacant.toInt32(), 9000);
    EXPECT_EQ(GCf_TipAngaMat.cols(), 3);
    EXPECT_EQ(GCf_ReteaMat.cols(), 3);
    EXPECT_EQ(GCf_TipContrMat.cols(), 14);
    EXPECT_EQ(modGenerals::CodeListToMat(GCf_ListaParticConc).cols(), 24);
    EXPECT_EQ(modGenerals::CodeListToMat(GCf_TipAsigD112_AB).cols(), 42);
    EXPECT_EQ(GCf_NumeCampTM2, QStringLiteral("TM"));
    EXPECT_EQ(GCf_NumeCampPlataCuOra1, QStringLiteral("Plata cu ora: "));
    // A tranche table is a matrix wrapped in a Value, and AsMatrix takes it out again. The size is
    // asserted before the element is read.
    ASSERT_EQ(GCf_TranseC.size(), 1u);
    EXPECT_EQ(row(*AsMatrix(GCf_TranseC[0]), 2), (std::vector<double>{21, 25}));
    EXPECT_EQ(GCf_FmtOreGarda[0][0], 6);
    EXPECT_EQ(GCf_FmtOreGarda[1][0], 2);
    EXPECT_EQ(GCf_FmtOreGarda[0][1], 6);

    // Pay components and bonuses.
    EXPECT_EQ(GCf_SBz(1, 0).toText(), QStringLiteral("Indemnizatie conducere"));
    EXPECT_EQ(GCf_SBz(1, 2).toText(), QString());
    EXPECT_EQ(GCf_SBz(3, 0).toCurrency(), money("10"));
    // A slot without tranches holds the number 0 and no matrix, so code that uses a slot must look
    // at what it holds before taking a matrix out.
    EXPECT_EQ(GCf_TranseS[0], Value(int16_t(0)));
    const auto fidelity = AsMatrix(GCf_TranseS[1]);
    ASSERT_TRUE(fidelity);
    EXPECT_EQ(row(*fidelity, 0), (std::vector<double>{0, 10}));
    EXPECT_EQ(row(*fidelity, 2), (std::vector<double>{100, 300}));
    ASSERT_TRUE(AsMatrix(GCf_TranseS[3]));  // loaded by the bonus of slot 3
    EXPECT_EQ(GCf_Sp(2, 0).toText(), QStringLiteral("Spor vechime"));
    EXPECT_EQ(GCf_Sp(15, 0).toText(), QStringLiteral("1"));
    EXPECT_EQ(GCf_Sp(15, 1).toText(), QStringLiteral("0"));
    EXPECT_EQ(GCf_Sp(15, 2).toText(), QStringLiteral("1"));
    EXPECT_EQ(GCf_Sp(15, 3).toText(), QString());
    EXPECT_EQ(GCf_Sp(16, 0), Value(int16_t(0)));  // RetineCASS is NULL

    // Sick-leave parameters.
    EXPECT_EQ(GCf_NrLuniBoOb.toInt32(), 6);
    EXPECT_EQ(GCf_NrLuniBoSp.toInt32(), 12);
    EXPECT_EQ(GCf_NrLuniBoIc.toInt32(), 10);
    EXPECT_EQ(GCf_RotFB, money("1"));
    EXPECT_EQ(GCf_PrFB[0][0], 75);
    EXPECT_EQ(GCf_PrFB[0][16], 80);
    EXPECT_EQ(GCf_PrFB[1][16], GCf_PrFB[1][0]);
    EXPECT_EQ(GCf_PrFB[2][17], 1);
    EXPECT_EQ(GCf_PrFB[2][3], 1);
    EXPECT_EQ(GCf_BoIcScImp, 1);

    // Tax tables, deductions, daily timekeeping, the bonus caption.
    ASSERT_EQ(GCf_Impo0.rows(), 5);
    EXPECT_EQ(row(GCf_Impo0, 3), (std::vector<double>{10}));
    // The second tax table stays empty unless pCfgExt asks for it with NrTImpo, as the case of two
    // tax tables does in LoaderRules.
    EXPECT_TRUE(GCf_Impo1.isEmpty());
    EXPECT_EQ(row(GCf_Deduceri, 0), (std::vector<double>{0, 1, 2, 3, 4}));
    EXPECT_EQ(row(GCf_Deduceri, 1), (std::vector<double>{510, 660, 810, 960, 1110}));
    EXPECT_EQ(GCf_CuPontZi, 1);
    EXPECT_EQ(GCf_DenPremBrut1, QStringLiteral("Prima de productivitate:"));
}

TEST_F(ModInitTest, EnteringAndLeavingAnArchivedMonthReloads) {
    ASSERT_TRUE(startUp());
    // The archive rows get values of their own (19, 30 and 16 against 21, 40 and 10), so that each
    // result shows which table was read.
    exec(QStringLiteral("UPDATE pArhCfgLuna SET ZiNorm=19"));
    exec(QStringLiteral("UPDATE pArhCfgExt SET PrGenAvans=30"));
    exec(QStringLiteral("UPDATE pArhImpozite SET Procent=16"));

    enterArchive();
    ASSERT_TRUE(modInit::InitCodeZeroRows());
    ASSERT_TRUE(modInit::InitConfig());
    EXPECT_EQ(GCf_ZiNorm, 19);
    EXPECT_EQ(GCf_ZileLuna, 30);
    EXPECT_EQ(GCf_PrGenAvans.toInt32(), 30);
    EXPECT_EQ(row(GCf_Impo0, 3), (std::vector<double>{16}));
    EXPECT_EQ(GCf_ZiNormAnt.toInt32(), 10);                           // March was never archived
    EXPECT_EQ(GCf_DenPremBrut1, QStringLiteral("Premiu Brut (1):"));  // always the current table

    leaveArchive();
    ASSERT_TRUE(modInit::InitConfig());
    EXPECT_EQ(GCf_ZiNorm, 21);
    EXPECT_EQ(GCf_PrGenAvans.toInt32(), 40);
    EXPECT_EQ(row(GCf_Impo0, 3), (std::vector<double>{10}));
    // Back in May the previous month is April, read from the archive row changed above, hence 19
    // and not 20.
    EXPECT_EQ(GCf_ZiNormAnt.toInt32(), 19);
}

TEST_F(ModInitTest, LoaderRules) {
    struct Case {
        const char* name;
        std::vector<const char*> setup;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"guard duty defaults",
         {"UPDATE pCfgExt SET PrGarda=NULL, PrGarda2=NULL, BzGarda=NULL"},
         [] {
             // A NULL falls back to a different default in each field: 100 for PrGarda, 0 for
             // PrGarda2 and an empty text for BzGarda.
             EXPECT_EQ(GCf_PrGarda.toInt32(), 100);
             EXPECT_EQ(GCf_PrGarda2, Value(int16_t(0)));
             EXPECT_EQ(GCf_BzGarda, Value(QString()));
         }},
        {"no base-salary rounding gives step 1",
         {"UPDATE pCfgExt SET SBzRot=0, SumRotSBz=5"},
         [] { EXPECT_EQ(GCf_SumRotSBz.toInt32(), 1); }},
        {"rounding without a step gives 1",
         {"UPDATE pCfgExt SET SBzRot=2, SumRotSBz=NULL"},
         [] { EXPECT_EQ(GCf_SumRotSBz.toInt32(), 1); }},
        {"rounding with a step",
         {"UPDATE pCfgExt SET SBzRot=2, SumRotSBz=5"},
         [] { EXPECT_EQ(GCf_SumRotSBz.toInt32(), 5); }},
        {"deduction rounding NULL or 0 gives 1",
         {"UPDATE pCfgExt SET RotDed=NULL, SumImpRot=0"},
         [] {
             // A rounding step of 0 cannot be used, since Rot throws error 11 for it, so NULL and
             // 0 both become 1.
             EXPECT_EQ(GCf_RotDed.toInt32(), 1);
             EXPECT_EQ(GCf_SumImpRot.toInt32(), 1);
         }},
        {"no advance forces its options off",
         {"UPDATE pCfgExt SET CuAvans=0"},
         [] {
             // The row still holds 40 for PrGenAvans and 10 for RotAvans; CuAvans=0 overrides them
             // in memory.
             for (const Value* v : {&GCf_CuAvansPlan, &GCf_CuPrAvans, &GCf_CuPrGenAvans, &GCf_PrGenAvans,
                                    &GCf_CuRotAvans, &GCf_RotAvans})
                 EXPECT_EQ(v->toInt32(), 0);
         }},
        {"advance percentages need the planned advance",
         {"UPDATE pCfgExt SET CuPrAvans=0"},
         [] {
             EXPECT_EQ(GCf_CuAvansPlan.toInt32(), 1);
             EXPECT_EQ(GCf_PrGenAvans.toInt32(), 0);
         }},
        {"delegations in days", {"UPDATE pCfgExt SET CuDeleg=1"}, [] { EXPECT_EQ(GCf_DelegMod2, 0); }},
        {"delegations in hours", {"UPDATE pCfgExt SET CuDeleg=2"}, [] { EXPECT_EQ(GCf_DelegMod2, 1); }},
        {"days at 75% with the rule in force",
         {"UPDATE pCfgExt SET Bz75=5"},
         [] { EXPECT_EQ(GCf_CuZile75, 1); }},
        {"days at 75% without the rule",
         {"UPDATE pCfgExt SET Bz75=5", "DROP VIEW L19Din2020"},
         [] {
             // The rule counts as in force while its view exists. With L19Din2020 dropped, Bz75=5
             // no longer turns on the days at 75%, and GCf_CuTM goes from 1 to 0 as well.
             EXPECT_EQ(GCf_L19, 0);
             EXPECT_EQ(GCf_CuZile75, 0);
             EXPECT_EQ(GCf_CuTM, 0);
         }},
        {"a NULL base is not 99",
         {"UPDATE pCfgExt SET Bz75=NULL, BzIB=NULL, BzOreReduse=NULL"},
         [] {
             // NULL turns these options on, as the base 5 did above, and GCf_Bz75_2 keeps the
             // NULL, so code that uses the base must be ready for it.
             EXPECT_EQ(GCf_CuZile75, 1);
             EXPECT_EQ(GCf_CuIB, 1);
             EXPECT_EQ(GCf_CuOreReduse, 1);
             EXPECT_TRUE(GCf_Bz75_2.isNull());
         }},
        {"networks extended",
         {"UPDATE pCfgExt SET Retea=';3-ALT'"},
         [] {
             // A text that starts with a semicolon is appended to the built-in list of three,
             // giving four columns; one without it, as in the next case, replaces the list.
             EXPECT_EQ(GCf_Retea, QStringLiteral("0-TESA;1-M.DIR;2-M.IND;3-ALT"));
             EXPECT_EQ(GCf_ReteaMat.cols(), 4);
         }},
        {"networks replaced",
         {"UPDATE pCfgExt SET Retea='5-X'"},
         [] {
             EXPECT_EQ(GCf_Retea, QStringLiteral("5-X"));
             EXPECT_EQ(GCf_ReteaMat(0, 0).toInt32(), 5);
         }},
        {"one on-call column",
         {"UPDATE pCfgExt SET CuOreGarda=1"},
         [] {
             EXPECT_EQ(GCf_FmtOreGarda[0][0], 6);
             EXPECT_EQ(GCf_FmtOreGarda[0][1], 77);  // not read, keeps its value
         }},
        {"three leave tranche tables",
         {"UPDATE pCfgExt SET NrTConc=3"},
         [] {
             // NrTConc sets the number of tables, even where one has no rows; that one gets a
             // single band, with the upper limit in row 1.
             ASSERT_EQ(GCf_TranseC.size(), 3u);
             EXPECT_EQ(AsMatrix(GCf_TranseC[0])->cols(), 2);
             const auto band = AsMatrix(GCf_TranseC[2]);
             ASSERT_EQ(band->cols(), 1);  // no rows: the one band 0 to 99
             EXPECT_EQ(row(*band, 1), (std::vector<double>{99}));
         }},
        {"no leave tranches keeps the previous tables",
         {"UPDATE pCfgExt SET NrTConc=0"},
         [] { EXPECT_EQ(GCf_TranseC.size(), 1u); }},
        {"tranches from the component win over none from the bonus",
         {"UPDATE pCfgSBzSp SET Tran_SBz1=0, Tran_Sp1=1", "UPDATE pCfgSBzSp SET Tran_Sp3=0"},
         [] {
             // Slot 1 has two sources, the base-salary component and the bonus: with Tran_SBz1
             // off, Tran_Sp1 alone still brings the table. Slot 3 loses its table with Tran_Sp3
             // and falls back to 0.
             ASSERT_TRUE(AsMatrix(GCf_TranseS[1]));  // from the bonus now
             EXPECT_EQ(GCf_TranseS[3], Value(int16_t(0)));
         }},
        {"trade register short and missing parts",
         {"UPDATE CFGCorvalt SET Rn='12', Rj=NULL, Ra=NULL"},
         [] { EXPECT_EQ(GCf_RC.toText(), QStringLiteral("   /   12/    ")); }},
        {"trade register longer than its field",
         {"UPDATE CFGCorvalt SET Rn='1234567'"},
         [] { EXPECT_EQ(GCf_RC.toText(), QStringLiteral("J40/1234567/2005")); }},
        {"fiscal code NULL",
         {"UPDATE CFGCorvalt SET CodFiscal=NULL"},
         [] { EXPECT_EQ(GCf_CodFiscal, QStringLiteral("0")); }},
        {"short deduction flags",
         {"UPDATE pCfgLuna SET AlteDedInNumerar='10100000'"},
         [] {
             EXPECT_EQ(GCf_AlteDedNumerar[3], 1);
             // The flag text has 8 characters, so positions 9 and 10 lie past its end; they read
             // as 0 and raise no error.
             EXPECT_EQ(GCf_AlteDedNumerar[9], 0);
             EXPECT_EQ(GCf_AlteDedNumerar[10], 0);
         }},
        {"sick-leave defaults",
         {"UPDATE pCfgFB SET NrLuniBoIc=NULL, RotFB=NULL, PrFB_ob=NULL"},
         [] {
             EXPECT_EQ(GCf_NrLuniBoIc.toInt32(), 10);
             EXPECT_EQ(GCf_RotFB, Currency());
             EXPECT_EQ(GCf_PrFB[0][0], 0);
         }},
        {"two tax tables",
         {"UPDATE pCfgExt SET NrTImpo=1",
          "INSERT INTO pImpozite (Cod_Unit,Anul,Luna,Tip,Cod,Ord,LimInf,LimSup,ParteFixa,Procent,Plafon)"
          " VALUES (1,2024,5,'L',1,2,1000,9999999999,100,16,0),(1,2024,5,'L',1,1,0,1000,0,8,0)"},
         [] {
             EXPECT_EQ(row(GCf_Impo0, 3), (std::vector<double>{10}));
             // The rows were inserted with Ord 2 first, yet 8 comes before 16: the brackets are
             // read in the order of Ord.
             EXPECT_EQ(row(GCf_Impo1, 3), (std::vector<double>{8, 16}));
         }},
        {"the 2024 sick-leave rule absent",
         {"DROP VIEW FN_OUG34Din2024"},
         [] {
             EXPECT_EQ(GCf_OUG34din2024, 0);
             // Without the rule the date is not written at all, so it keeps the text set before
             // the load. The flag, not the date, tells whether the rule applies.
             EXPECT_EQ(GCf_DataOUG34, QStringLiteral("previous"));
         }},
        {"the unit's D112 marker present",
         {"CREATE VIEW Corvalt_CuAcordRegieInD112 AS SELECT 1 AS Marker"},
         [] { EXPECT_EQ(GCf_CuAcordRegie, 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Marks for the cases that expect a global to be left alone: 77 for the second on-call
        // column, one entry in GCf_TranseC, and the text "previous". Without them a value from the
        // case before could decide the check by chance.
        GCf_FmtOreGarda[0][1] = 77;
        GCf_TranseC.assign(1, Value(int16_t(0)));
        GCf_DataOUG34 = QStringLiteral("previous");
        // The transaction holds the setup and the load, including the views dropped or created, so
        // RollbackTrans gives the next case the fixture's tables again. The globals are not rolled
        // back.
        DBConn->BeginTrans();
        for (const char* sql : c.setup) exec(QString::fromUtf8(sql));
        auto unit = DBConn->Execute(QStringLiteral("SELECT * FROM CfgCorvalt WHERE CodNod=1 AND Curent>0"));
        EXPECT_TRUE(modInit::InitCfgUnit(unit));
        EXPECT_TRUE(modInit::InitConfig());
        // An ASSERT_ that fails inside the check returns from that lambda alone, so the rollback
        // below still runs.
        c.check();
        DBConn->RollbackTrans();
    }
}

TEST_F(ModInitTest, CaptionsFromTheUnitsOwnFunctions) {
    // The registry is one shared instance, so the function is removed again before the results are
    // compared. The load is an EXPECT, not an ASSERT, so that a failed check cannot skip the
    // removal.
    stravon::RoutineRegistry::instance().AddFunction(
        QStringLiteral("Corvalt_NumeCampTM"), [](stravon::DBConnection&, const stravon::RoutineArgs& args) {
            return Value(QStringLiteral("Munca la domiciliu ") + args.at(0).toInvariantString());
        });
    EXPECT_TRUE(modInit::InitConfig());
    stravon::RoutineRegistry::instance().Remove(QStringLiteral("Corvalt_NumeCampTM"));
    // The function is called with the number of the caption, 2 or 3. GCf_NumeCampIB2 has no
    // function registered here and gets the built-in text.
    EXPECT_EQ(GCf_NumeCampTM2, QStringLiteral("Munca la domiciliu 2"));
    EXPECT_EQ(GCf_NumeCampTM3, QStringLiteral("Munca la domiciliu 3"));
    EXPECT_EQ(GCf_NumeCampIB2, QStringLiteral("IB_in_lista"));
}

TEST_F(ModInitTest, InsuredTypeListByPeriod) {
    // Period, version, number of items. Periods are year x 12 + month, so 24213 is September 2017
    // (24204 + 9). The pairs stand on both sides of each change: 24213 still gives version 1,
    // 24214 version 2. A newer list may be shorter, 42 items after 46.
    const int cases[][3] = {{24213, 1, 9},  {24214, 2, 23}, {24220, 2, 23}, {24221, 3, 25},
                            {24228, 3, 25}, {24229, 4, 29}, {24269, 4, 29}, {24270, 5, 46},
                            {24286, 5, 46}, {24287, 6, 42}, {24300, 6, 42}};
    for (const auto& c : cases) {
        int version = 0;
        const QString list = modInit::TipAsigD112_AB(c[0], &version);
        EXPECT_EQ(version, c[1]) << c[0];
        EXPECT_EQ(modGenerals::CodeListToMat(list).cols(), c[2]) << c[0];
    }
    EXPECT_TRUE(modInit::TipAsigD112_AB(24213).startsWith(QStringLiteral("0-Neselectat;1-1. Salariat;")));
    EXPECT_TRUE(modInit::TipAsigD112_AB(24287).endsWith(QStringLiteral(";99-Persoana nedeclarata in 112")));
    const ValueMatrix outside = modGenerals::CodeListToMat(modInit::TipAsigD112_C());
    EXPECT_EQ(outside.cols(), 20);
    EXPECT_EQ(outside(1, 19).toText(), QStringLiteral("Persoana nedeclarata in 112"));

    // The loader writes the version and both lists to the SQL trace.
    GCf_A_s = 2017;
    // September 2017 is period 24213, the last with version 1, which is the number expected in the
    // trace. A bare pCfgExt row is enough for InitParamCalcul.
    GCf_L_s = 9;
    exec(QStringLiteral("INSERT INTO pCfgExt (Cod_Unit,Anul,Luna) VALUES (1,2017,9)"));
    auto rs = DBConn->Execute(QStringLiteral("SELECT * FROM pCfgExt WHERE Anul=2017"));
    ASSERT_TRUE(modInit::InitParamCalcul(rs));
    EXPECT_TRUE(host.exec.contains(QStringLiteral(" GCf_TipAsigD112_AB 1 ")));
    EXPECT_TRUE(host.exec.contains(GCf_TipAsigD112_AB));
    EXPECT_TRUE(host.exec.contains(GCf_TipAsigD112_C));
}

// ---- The month's parameters ----

TEST_F(ModInitTest, OldLeiMonthsAreConvertedOnlyFromJuly2005AndNeverInTheArchive) {
    // Both tables get the same two months, marked InRON=0 and with the same amounts, so that the
    // month and the archive flag alone decide what happens.
    for (const char* table : {"pCfgLuna", "pArhCfgLuna"})
        for (int month : {6, 7})
            exec(QStringLiteral(
                     "INSERT INTO %1 (Cod_Unit,Anul,Luna,InRON,SalMin,SalMed) VALUES (1,2005,%2,0,3100000,"
                     "9000000)")
                     .arg(QLatin1String(table))
                     .arg(month));
    GCf_A_s = 2005;
    GCf_L_s = 6;
    ASSERT_TRUE(modInit::InitPer());
    EXPECT_EQ(GCf_InRon, 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT SalMin FROM pCfgLuna WHERE Luna=6 AND Anul=2005")).toInt32(),
              3100000);

    GCf_L_s = 7;
    ASSERT_TRUE(modInit::InitPer());
    EXPECT_EQ(GCf_InRon, 1);
    // These are not the stored amounts divided by 10000, which would be 310 and 900: the load sets
    // other figures for the month, 330 and 1077.
    EXPECT_EQ(GCf_SalMin.toInt32(), 330);
    EXPECT_EQ(GCf_SalMed.toInt32(), 1077);
    EXPECT_EQ(scalar(QStringLiteral("SELECT SalMin FROM pCfgLuna WHERE Luna=7 AND Anul=2005")).toInt32(),
              330);
    // The flag is written along with the amounts, so the row no longer counts as old lei at the
    // next load.
    EXPECT_EQ(scalar(QStringLiteral("SELECT InRON FROM pCfgLuna WHERE Luna=7 AND Anul=2005")).toInt32(), 1);

    // A consulted archived month is read, not written.
    InArh = true;
    ASSERT_TRUE(modInit::InitPer());
    EXPECT_EQ(GCf_SalMin.toInt32(), 330);
    EXPECT_EQ(scalar(QStringLiteral("SELECT SalMin FROM pArhCfgLuna WHERE Luna=7 AND Anul=2005")).toInt32(),
              3100000);
    EXPECT_EQ(scalar(QStringLiteral("SELECT InRON FROM pArhCfgLuna WHERE Luna=7 AND Anul=2005")).toInt32(),
              0);
}

TEST_F(ModInitTest, ANewUnitsFirstMonthKeepsItsOwnValues) {
    exec(QStringLiteral(
        "INSERT INTO pCfgLuna (Cod_Unit,Anul,Luna,SalMin,SalMed) VALUES (2,2024,6,3700,8050)"));
    // The INSERT names no InRON, so the flag has the column's default. The 3700 must stay both in
    // memory and in the table and not be replaced as the amounts of July 2005 were.
    CCod_Unit = 2;
    GCf_L_s = 6;
    ASSERT_TRUE(modInit::InitPer());
    EXPECT_EQ(GCf_InRon, 1);
    EXPECT_EQ(GCf_SalMin.toInt32(), 3700);
    EXPECT_EQ(scalar(QStringLiteral("SELECT SalMin FROM pCfgLuna WHERE Cod_Unit=2")).toInt32(), 3700);
}

TEST_F(ModInitTest, MissingMonthRowFailsInitPerButTheOtherStepsRun) {
    ASSERT_TRUE(startUp());
    GCf_L_s = 7;
    // Emptied so that the caption found below proves that a later step ran after InitPer had
    // failed.
    GCf_DenPremBrut1.clear();
    // InitConfig reports the failure but goes on with its other steps. After a false the globals
    // can belong to two months: GCf_ZiNorm still has May's 21, while the caption is the one for
    // July.
    EXPECT_FALSE(modInit::InitConfig());
    EXPECT_EQ(GCf_ZiNorm, 21);  // unchanged
    EXPECT_TRUE(host.logged(HostServices::LogWarn, QStringLiteral("Tabela CfgLuna e goala pentru 07.2024")));
    ASSERT_FALSE(host.boxes.empty());
    EXPECT_EQ(host.boxes.front().text,
              QStringLiteral("Tabela CfgLuna e goala pentru 07.2024\r\rSelectati o luna existenta ..."));
    EXPECT_EQ(host.boxes.front().flags, 64);
    EXPECT_EQ(GCf_DenPremBrut1, QStringLiteral("Premiu Brut (1):"));
    EXPECT_EQ(TraceDepth, 0);
}

// ---- Months without their rows ----

// Neither another month's table nor a made-up bracket of 0 % (which would tax every
// income at 0 without a word): the tables stay empty, and the tax and the maximum
// deduction then say that they found nothing.
TEST_F(ModInitTest, MonthWithoutTaxOrDeductionRowsGetsEmptyTables) {
    ASSERT_TRUE(startUp());
    ASSERT_EQ(row(GCf_Impo0, 3), (std::vector<double>{10}));
    // Another unit's month, with parameters but no tax rows.
    exec(QStringLiteral("INSERT INTO pCfgLuna (Cod_Unit,Anul,Luna) VALUES (2,2024,5)"));
    CCod_Unit = 2;
    // GCf_Impo1 is empty after start-up; the copy gives it something to lose, otherwise the check
    // for no columns would pass without a load.
    GCf_Impo1 = GCf_Impo0;
    // Missing rows are not a failure: the loaders return true and leave no columns, so callers
    // must test cols() before they read a bracket.
    EXPECT_TRUE(modInit::InitImpo(QStringLiteral("L"), 0));
    EXPECT_TRUE(modInit::InitImpo(QStringLiteral("L"), 1));
    EXPECT_TRUE(modInit::InitDed());
    EXPECT_EQ(GCf_Impo0.cols(), 0);
    EXPECT_EQ(GCf_Impo1.cols(), 0);
    EXPECT_EQ(GCf_Deduceri.cols(), 0);
    modInit::InitConfig();
    EXPECT_EQ(GCf_Impo0.cols(), 0);
    EXPECT_EQ(GCf_Deduceri.cols(), 0);
}

TEST_F(ModInitTest, MissingComponentAndSwitchRowsAreCreatedAndLoaded) {
    ASSERT_TRUE(startUp());
    exec(QStringLiteral("DELETE FROM pCfgSBzSp"));
    exec(QStringLiteral("DELETE FROM pCfgExt"));
    // The first load's messages go, so the boxes found below belong to the load that met the
    // missing rows.
    host.clear();
    // A missing row is made good, not refused: the loader says so in a box, inserts one row for
    // the unit and month, reads it and returns true.
    EXPECT_TRUE(modInit::InitConfig());
    EXPECT_EQ(count(QStringLiteral("pCfgSBzSp WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5")), 1);
    EXPECT_EQ(count(QStringLiteral("pCfgExt WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5")), 1);
    EXPECT_TRUE(host.boxed(QStringLiteral("Nu exista in CfgSBzSp date pentru aceasta perioada")));
    EXPECT_TRUE(host.boxed(QStringLiteral("Nu exista in CfgExt date pentru aceasta perioada")));
    // The new rows are read at once, with the table's defaults.
    EXPECT_EQ(GCf_SBz(1, 0).toText(), QString());
    EXPECT_EQ(GCf_TranseS[1], Value(int16_t(0)));
    EXPECT_EQ(GCf_PrGenAvans.toInt32(), 0);
    EXPECT_EQ(GCf_CuZile75, 0);  // a new month does not grant the days at 75%
}

TEST_F(ModInitTest, ArchivedMonthWithoutSwitchesGetsItsRowInTheArchive) {
    exec(QStringLiteral("DELETE FROM pArhCfgExt"));
    enterArchive();
    EXPECT_TRUE(modInit::InitConfig());
    // In the archive the row has to go into pArhCfgExt; the second count makes sure that April
    // does not appear in the current table.
    EXPECT_EQ(count(QStringLiteral("pArhCfgExt WHERE Anul=2024 AND Luna=4")), 1);
    EXPECT_EQ(count(QStringLiteral("pCfgExt WHERE Anul=2024 AND Luna=4")), 0);
    EXPECT_TRUE(host.logged(HostServices::LogWarn, QStringLiteral("Nu exista date pentru 04.2024")));
}

TEST_F(ModInitTest, FailedComponentBonusOrSwitchLoadFailsInitConfig) {
    struct Case {
        const char* name;
        std::vector<const char*> setup;
        const char* box;  // the failure box expected, or nullptr
    };
    // The bonus case sets Tran_SBz1=0 first, because the component loader would otherwise need the
    // dropped pTranse too and the failure would not be the bonuses' own. Its box is nullptr, so
    // just the result is checked. A pCfgFB without rows fails the load, unlike pCfgExt, whose row
    // is created.
    const Case cases[] = {
        {"base-salary components", {"DROP TABLE pTranse"}, "Eroare la initializarea indemnizatiilor"},
        {"bonuses", {"UPDATE pCfgSBzSp SET Tran_SBz1=0", "DROP TABLE pTranse"}, nullptr},
        {"switches",
         {"ALTER TABLE pCfgExt DROP COLUMN Retea"},
         "Eroare la initializarea parametrilor de calcul"},
        {"sick-leave parameters",
         {"DELETE FROM pCfgFB"},
         "Eroare la initializarea parametrilor foilor de boala"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A database of its own: on PostgreSQL a failed statement would end a shared transaction.
        DBConn = fixture::CreateFixtureDatabase();
        // The new database has to load without fault first, so the false below can be put down to
        // the setup.
        EXPECT_TRUE(modInit::InitConfig());
        host.clear();
        for (const char* sql : c.setup) exec(QString::fromLatin1(sql));
        EXPECT_FALSE(modInit::InitConfig());
        if (c.box) {
            EXPECT_TRUE(host.boxed(QLatin1String(c.box)));
        }
    }
}

// ---- Daily timekeeping mode and the bonus caption ----

TEST_F(ModInitTest, DailyTimekeepingModeAndItsParameterRow) {
    exec(QStringLiteral(
        "INSERT INTO resParam (ResID,StartDate,Flag,PValue) VALUES ('Corvalt.CuPontZi',NULL,2,'1')"));
    exec(
        QStringLiteral("INSERT INTO resParam (ResID,StartDate,Flag,PValue) VALUES "
                       "('Corvalt.CuPontZi','2022-01-01',2,'1')"));
    ASSERT_TRUE(modInit::InitCuPontZi());
    EXPECT_EQ(GCf_CuPontZi, 1);  // the newest dated row

    exec(QStringLiteral("DELETE FROM resParam"));
    GCf_L_s = 6;  // the unit's current row is not this month's: nothing is created
    ASSERT_TRUE(modInit::InitCuPontZi());
    EXPECT_EQ(GCf_CuPontZi, 0);
    EXPECT_EQ(count(QStringLiteral("resParam")), 0);

    // May is the unit's current month, so now the load creates the row. It starts at a fixed
    // 2023-01-01, not in the month loaded, and goes with mode 0: PValue is 1, but Flag is 0.
    GCf_L_s = 5;
    ASSERT_TRUE(modInit::InitCuPontZi());
    EXPECT_EQ(GCf_CuPontZi, 0);
    auto rs = DBConn->Execute(QStringLiteral("SELECT * FROM resParam WHERE ResID='Corvalt.CuPontZi'"));
    ASSERT_FALSE(rs->Eof());
    EXPECT_EQ(rs->Fields()->Item("StartDate")->Value().toDate(), corvalt::Date::fromYmd(2023, 1, 1));
    EXPECT_EQ(rs->Fields()->Item("Flag")->Value().toInt32(), 0);
    EXPECT_EQ(rs->Fields()->Item("PValue")->Value().toText(), QStringLiteral("1"));
    EXPECT_EQ(rs->Fields()->Item("CData")->Value().toText(), QString());
    EXPECT_TRUE(rs->Fields()->Item("EndDate")->Value().isNull());
}

TEST_F(ModInitTest, CaptionOfTheFirstGrossBonus) {
    ASSERT_TRUE(modInit::InitDenPremBrut1());
    EXPECT_EQ(GCf_DenPremBrut1, QStringLiteral("Prima de productivitate:"));
    exec(QStringLiteral("UPDATE pSetAvaPrem SET DenPremBrut1='  '"));
    // A caption of blanks counts as none, and a missing table is no failure either:
    // InitDenPremBrut1 returns true both times and uses the default text.
    ASSERT_TRUE(modInit::InitDenPremBrut1());
    EXPECT_EQ(GCf_DenPremBrut1, QStringLiteral("Premiu Brut (1):"));
    exec(QStringLiteral("DROP TABLE pSetAvaPrem"));
    ASSERT_TRUE(modInit::InitDenPremBrut1());
    EXPECT_EQ(GCf_DenPremBrut1, QStringLiteral("Premiu Brut (1):"));
}

// ---- Code-0 rows ----

TEST_F(ModInitTest, CodeZeroRowsOfANewMonth) {
    // Table name without its prefix, and the ending of its columns: Activitati and Acti stand for
    // pActivitati with Cod_Acti and Den_Acti, or pArhActivitati in the archive.
    static const char* const tables[][2] = {
        {"Activitati", "Acti"},   {"CaseAsS", "CAsS"}, {"CoPlata", "CoPl"},  {"FuncCon", "FCon"},
        {"Functii", "Func"},      {"LocFunc", "LocF"}, {"LocMunca", "LocM"}, {"Meserii", "Mese"},
        {"Specializari", "Spec"}, {"SSectii", "SSec"}};
    auto zeroRows = [](const char* prefix) {
        int n = 0;
        for (const auto& t : tables)
            n += count(QStringLiteral("%1%2 WHERE Anul=2024 AND Luna=6 AND Cod_%3=0 AND Den_%3='-nedefinit'")
                           .arg(QLatin1String(prefix), QLatin1String(t[0]), QLatin1String(t[1])));
        return n;
    };
    GCf_L_s = 6;
    ASSERT_TRUE(modInit::InitCodeZeroRows());
    EXPECT_EQ(zeroRows("p"), 10);
    EXPECT_EQ(zeroRows("pArh"), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Codif FROM pCaseAsS WHERE Luna=6")).toText(),
              QStringLiteral("XX"));

    // Existing rows stay as they are, whatever their names.
    exec(QStringLiteral("UPDATE pLocMunca SET Den_LocM='Fara loc' WHERE Luna=6"));
    // The loader does not go by the name, so a renamed row is found and no second one is added.
    ASSERT_TRUE(modInit::InitLocMunca());
    EXPECT_EQ(count(QStringLiteral("pLocMunca WHERE Luna=6")), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Den_LocM FROM pLocMunca WHERE Luna=6")).toText(),
              QStringLiteral("Fara loc"));

    // With InArh set the code-0 rows are created in the archive tables too; the count of 0 above
    // shows that the first call left those alone.
    InArh = true;
    ASSERT_TRUE(modInit::InitCodeZeroRows());
    EXPECT_EQ(zeroRows("pArh"), 10);
}

// A new unit's month holds only the undefined fund: it gets the funds the program
// knows, one for each county of the county table (numbers 1 to 41, Bucharest's the
// 41st, and Ilfov's 47: 42) under the county's number and two-letter code, and the
// two national ones, 44 in all; a month that holds a fund of its own, and an archived
// month, are left alone.
TEST_F(ModInitTest, AMonthWithoutFundsGetsTheFundsTheProgramKnows) {
    GCf_L_s = 6;
    ASSERT_TRUE(modInit::InitCodeZeroRows());
    ASSERT_EQ(count(QStringLiteral("pCaseAsS WHERE Luna=6")), 1);
    ASSERT_TRUE(modInit::InitHealthFunds());
    EXPECT_EQ(count(QStringLiteral("pCaseAsS WHERE Cod_Unit=1 AND Anul=2024 AND Luna=6 AND Cod_CAsS<>0")), 44);
    struct Fund {
        int code;
        const char* name;
        const char* codif;
    };
    // From the county table: Alba 1 AB, Cluj 12 CJ, Bucuresti 41 _B, Ilfov 47 IF,
    // Bistrita-Nasaud 6 BN (the longest name, 19 characters with "CAS ").
    for (const Fund& f : {Fund{1, "CAS Alba", "AB"}, Fund{12, "CAS Cluj", "CJ"}, Fund{41, "CAS Bucuresti", "_B"},
                          Fund{47, "CAS Ilfov", "IF"}, Fund{6, "CAS Bistrita-Nasaud", "BN"},
                          Fund{50, "CASAOPSNAJ", "_A"}, Fund{51, "CASMTCT", "_T"}}) {
        const QString where = QStringLiteral(" FROM pCaseAsS WHERE Cod_Unit=1 AND Anul=2024 AND Luna=6 AND Cod_CAsS=%1")
                                  .arg(f.code);
        EXPECT_EQ(scalar(QStringLiteral("SELECT Den_CAsS") + where).toText().trimmed(), QLatin1String(f.name)) << f.code;
        EXPECT_EQ(scalar(QStringLiteral("SELECT Codif") + where).toText().trimmed(), QLatin1String(f.codif)) << f.code;
    }
    EXPECT_EQ(scalar(QStringLiteral("SELECT Den_CAsS FROM pCaseAsS WHERE Luna=6 AND Cod_CAsS=0")).toText().trimmed(),
              QStringLiteral("-nedefinit"));

    // Once there, or with a fund of the clerk's own: nothing more.
    ASSERT_TRUE(modInit::InitHealthFunds());
    EXPECT_EQ(count(QStringLiteral("pCaseAsS WHERE Luna=6")), 45);
    // Code 12 alone stays beside code 0. One fund is enough to stop the filling, so the 43 others
    // are not put back and 2 rows remain.
    exec(QStringLiteral("DELETE FROM pCaseAsS WHERE Luna=6 AND Cod_CAsS NOT IN (0, 12)"));
    ASSERT_TRUE(modInit::InitHealthFunds());
    EXPECT_EQ(count(QStringLiteral("pCaseAsS WHERE Luna=6")), 2);

    // An archived month is read, never written.
    exec(QStringLiteral("DELETE FROM pArhCaseAsS WHERE Cod_CAsS<>0"));
    enterArchive();
    // With its funds deleted the archived month looks like one that would be filled, so an
    // unchanged count shows that the archive flag stops it.
    const int archived = count(QStringLiteral("pArhCaseAsS"));
    ASSERT_TRUE(modInit::InitHealthFunds());
    EXPECT_EQ(count(QStringLiteral("pArhCaseAsS")), archived);
    leaveArchive();
    EXPECT_TRUE(host.boxes.empty());
}

TEST_F(ModInitTest, OneFailingCodeTableDoesNotStopTheOthers) {
    // The views that read the table depend on it (PostgreSQL refuses otherwise).
    exec(QStringLiteral("DROP VIEW V_CorvaltPrinting_AllpMeserii"));
    exec(QStringLiteral("DROP VIEW IF EXISTS V_FisaSalarizare"));
    exec(QStringLiteral("DROP TABLE pMeserii"));
    GCf_L_s = 6;
    // The result is false because one table failed, but the loader shows one box for it and goes
    // on to the rest. In startUp that false would keep InitConfig from running.
    EXPECT_FALSE(modInit::InitCodeZeroRows());
    EXPECT_EQ(host.boxes.size(), 1u);
    EXPECT_TRUE(host.boxed(QStringLiteral("Eroare la initializarea Meseriilor ...")));
    EXPECT_TRUE(host.logged(HostServices::LogError, QStringLiteral("Eroare la initializarea Meseriilor")));
    EXPECT_EQ(count(QStringLiteral("pSSectii WHERE Luna=6")), 1);  // the one after it ran
}

}  // namespace

}  // namespace corvalt::shell
