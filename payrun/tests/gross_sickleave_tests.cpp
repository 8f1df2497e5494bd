// The pay of the sick-leave certificates: the amounts of one certificate, their
// recomputation and totals in the run, child care, the exempt sums, the pension days
// and base of sick days in each period, the health base before and after the rule of
// 2024, and a failure that keeps the employee's previous rows.
#include <QDate>

#include "payrun/tests/gross_TestSupport.h"

namespace corvalt::payrun {

using corvalt::Currency;
using corvalt::Value;

namespace {

const int kM = corvalt::fixture::kMarcaPopescu;

Currency lei(double v) {
    return Currency::fromDouble(v);
}

class SickLeaveTest : public GrossTest {
protected:
    // CalcFB on the employee's row, which must succeed.
    myModSF::PayRecord calc() {
        auto rec = row(kM);
        const auto failure = myModSF::CalcFB(rec, rec, MonthParams::Current());
        EXPECT_FALSE(failure) << (failure ? failure->description.toStdString() : std::string());
        return rec;
    }
    static Value cert(const char* column, const QString& where = QStringLiteral("1=1")) {
        return scalar(QStringLiteral("SELECT %1 FROM pFoiBoala WHERE Marca=%2 AND %3")
                          .arg(QLatin1String(column))
                          .arg(kM)
                          .arg(where));
    }
};

TEST_F(SickLeaveTest, AmountsOfOneCertificate) {
    struct Case {
        const char* name;
        int16_t type, percent, acc;
        double bazaZil, bzZClc;
        int16_t zbu, zbuMaj, zba, zbaMaj, procMaj;
        double difU, difA;
        int16_t detailed, iCop2DTM;
        double rotFB;
        std::array<double, 8> sums;  // LBU LBUMaj LBA LBAMaj LBTot LBU_dif LBA_dif LBDifTot
    } cases[] = {
        {"75 % of 100 for 3 and 2 days", 0, 75, 0, 100, 0, 3, 0, 2, 0, 0, 0, 0, 0, 0, 0,
         {225, 0, 150, 0, 375, 0, 0, 0}},
        {"total rounded up to 10 and split in proportion", 0, 75, 0, 100, 0, 3, 0, 2, 0, 0, 0, 0, 0, 0, 10,
         {228, 0, 152, 0, 380, 0, 0, 0}},
        {"a total already a multiple stays", 0, 80, 0, 100, 0, 3, 0, 2, 0, 0, 0, 0, 0, 0, 10,
         {240, 0, 160, 0, 400, 0, 0, 0}},
        {"the typed daily base in the detailed mode", 0, 75, 0, 100, 90.5, 2, 0, 0, 0, 0, 0, 0, 1, 0, 0,
         {181, 0, 0, 0, 181, 0, 0, 0}},
        {"the computed one when asked", 0, 75, 1, 100, 90.5, 2, 0, 0, 0, 0, 0, 0, 1, 0, 0,
         {150, 0, 0, 0, 150, 0, 0, 0}},
        {"increment of 25 % on some days", 0, 100, 0, 80, 0, 3, 1, 2, 2, 25, 0, 0, 0, 0, 0,
         {260, 20, 200, 40, 460, 0, 0, 0}},
        {"corrections passed through", 0, 75, 0, 100, 0, 1, 0, 1, 0, 0, 5, -2, 0, 0, 0,
         {75, 0, 75, 0, 150, 5, -2, 3}},
        {"child care paid outside the payroll: all 0", 1, 85, 0, 100, 0, 3, 0, 2, 0, 0, 5, 5, 0, 1, 10,
         {0, 0, 0, 0, 0, 0, 0, 0}},
        {"other types are paid with that switch", 2, 85, 0, 100, 0, 0, 0, 2, 0, 0, 0, 0, 0, 1, 0,
         {0, 0, 170, 0, 170, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GCf_CuDetFB = c.detailed;
        GCf_iCop2DTM = c.iCop2DTM;
        GCf_RotFB = lei(c.rotFB);
        const myModSF::SumeFB s =
            myModSF::kSumeFB(MonthParams::Current(), c.type, c.percent, c.acc, lei(c.bazaZil), lei(c.bzZClc),
                             c.zbu, c.zbuMaj, c.zba, c.zbaMaj, c.procMaj, lei(c.difU), lei(c.difA));
        const Currency got[] = {s.LBU, s.LBUMaj, s.LBA, s.LBAMaj, s.LBTot, s.LBU_diferente, s.LBA_diferente,
                                s.LBDifTot};
        for (size_t i = 0; i < 8; ++i) EXPECT_EQ(got[i], lei(c.sums[i])) << i;
    }
}

TEST_F(SickLeaveTest, DetailedModeStoresEachCertificateAndTotalsThem) {
    GCf_CuDetFB = 1;
    certificate(QStringLiteral("CodBoala=0, CodIAS='01', PrClcFB=75, AccBzZClc=1, BazaZil=100.123, zBu=3, zBa=2, "
                               "LBu_diferente=4, zBCal=7, zBLNp=1"));
    certificate(QStringLiteral("CodBoala=11, CodIAS='  ', PrClcFB=100, BazaZil=100, zBu=1, LBu=50, zBCal=2"));
    auto rec = calc();
    // 75 % of 100.123 = 75.09225: 225 and 150 of the unrounded rate
    EXPECT_DOUBLE_EQ(cert("LBu", QStringLiteral("CodBoala=0")).toDouble(), 225);
    EXPECT_DOUBLE_EQ(cert("LBa", QStringLiteral("CodBoala=0")).toDouble(), 150);
    EXPECT_DOUBLE_EQ(cert("BzZClc", QStringLiteral("CodBoala=0")).toDouble(), 75.0923);
    EXPECT_EQ(cert("CodIAS", QStringLiteral("CodBoala=0")).toText(), QStringLiteral("01"));
    // Completed only: the code of its type and the flags; its amounts wait for the next run.
    EXPECT_EQ(cert("CodIAS", QStringLiteral("CodBoala=11")).toText(), QStringLiteral("03"));
    EXPECT_EQ(cert("Urg_MC", QStringLiteral("CodBoala=11")).toInt32(), 1);
    EXPECT_EQ(cert("IntroMan", QStringLiteral("CodBoala=11")).toInt32(), 1);
    EXPECT_EQ(cert("AccBzZClc", QStringLiteral("CodBoala=11")).toInt32(), 1);
    EXPECT_DOUBLE_EQ(cert("LBu", QStringLiteral("CodBoala=11")).toDouble(), 50);
    const std::pair<const char*, double> expected[] = {{"ZB_Cal", 9}, {"ZB_LNp", 1}, {"ZB_Uni", 4},
                                                       {"LB_Uni", 279}, {"ZB_CAS", 2}, {"LB_CAS", 150}};
    for (const auto& [name, v] : expected) EXPECT_DOUBLE_EQ(field(rec, name), v) << name;
}

// The external edition with daily timekeeping: the day split comes from the month's
// calendar and the payers of the type, the codes from the edition's table.
TEST_F(SickLeaveTest, ExternalEditionTakesTheDaysFromTheCalendar) {
    GCf_CuDetFB = GCf_CuPontZi = 1;
    GCf_ModCReal = Value(int16_t(252));
    const auto payers = GCf_PrFB;
    for (int r = 0; r < 18; ++r) {
        GCf_PrFB[0][size_t(r)] = 100;
        GCf_PrFB[1][size_t(r)] = GCf_PrFB[2][size_t(r)] = 1;  // both pay
    }
    const QDate first(2024, 5, 1);
    for (int d = 1; d <= first.daysInMonth(); ++d)
        exec(QStringLiteral("INSERT INTO pCaLun (Cod_Unit, Anul, Luna, Ziua, TipZ) VALUES (1, 2024, 5, %1, %2)")
                 .arg(d)
                 .arg(first.addDays(d - 1).dayOfWeek() >= 6 ? 0 : 1));
    // Monday 6 to Friday 10 May, the fund from Wednesday 8: 2 days and 3 days.
    certificate(QStringLiteral("CodBoala=13, CodIAS='13', EBaza2=0, PrClcFB=100, AccBzZClc=1, BazaZil=100, zBu=9, "
                               "zBa=9, D_InFB='2024-05-06', D_SfFB='2024-05-10', D_PlAsig='2024-05-08'"));
    auto rec = calc();
    EXPECT_DOUBLE_EQ(cert("zBu").toDouble(), 2);
    EXPECT_DOUBLE_EQ(cert("zBa").toDouble(), 3);
    EXPECT_EQ(cert("CodPonU").toText(), QStringLiteral("BC"));
    EXPECT_EQ(cert("CodPonA").toText(), QStringLiteral("BA"));
    EXPECT_DOUBLE_EQ(cert("LBu").toDouble(), 200);
    EXPECT_DOUBLE_EQ(cert("LBa").toDouble(), 300);
    EXPECT_DOUBLE_EQ(field(rec, "LB_Uni"), 200);
    EXPECT_DOUBLE_EQ(field(rec, "ZB_CAS"), 3);
    GCf_PrFB = payers;
}

// A typed indemnity code is the certificate's own and stays.
TEST_F(SickLeaveTest, TypedCodeIsKept) {
    GCf_CuDetFB = 1;
    certificate(QStringLiteral("CodBoala=0, CodIAS='06', PrClcFB=75, BazaZil=100, zBu=1"));
    calc();
    EXPECT_EQ(cert("CodIAS").toText(), QStringLiteral("06"));
}

TEST_F(SickLeaveTest, ChildCare) {
    certificate(QStringLiteral("CodBoala=1, zBu=0, zBa=5, LBa=400, LBa_diferente=10"));
    certificate(QStringLiteral("CodBoala=0, zBu=2, zBa=3, LBu=100, LBa=150"));
    GCf_BoIcScImp = 1;
    auto rec = calc();
    EXPECT_DOUBLE_EQ(field(rec, "ZB_ICop"), 5);
    EXPECT_DOUBLE_EQ(field(rec, "LB_ICop"), 410);
    EXPECT_DOUBLE_EQ(field(rec, "ZB_CAS"), 3);    // 8 less the child-care days
    EXPECT_DOUBLE_EQ(field(rec, "LB_CAS"), 560);  // not reduced
    EXPECT_DOUBLE_EQ(field(rec, "SumeScutImp"), 410);

    // The child-care certificate deleted: nothing of it stays in the pay.
    put(QStringLiteral("ZB_ICop=5, LB_ICop=410"));
    exec(QStringLiteral("DELETE FROM pFoiBoala WHERE CodBoala=1"));
    auto after = calc();
    EXPECT_DOUBLE_EQ(field(after, "ZB_ICop"), 0);
    EXPECT_DOUBLE_EQ(field(after, "LB_ICop"), 0);
    EXPECT_DOUBLE_EQ(field(after, "ZB_CAS"), 3);
    EXPECT_DOUBLE_EQ(field(after, "SumeScutImp"), 0);

    // No certificate at all: every total is 0.
    exec(QStringLiteral("DELETE FROM pFoiBoala"));
    GCf_FBdAsS = 1;
    auto none = calc();
    for (const char* f : {"ZB_Cal", "ZB_LNp", "ZB_Uni", "LB_Uni", "ZB_CAS", "LB_CAS", "zBcCASFB", "Bc_CiCASFB"})
        EXPECT_DOUBLE_EQ(field(none, f), 0) << f;
}

TEST_F(SickLeaveTest, ExemptSumsByTypeAndPeriod) {
    struct Case {
        const char* name;
        int year, month;
        int16_t modDed;
        double exempt;
    } cases[] = {
        {"whole amount without the deduction mode", 2024, 2, 0, 1000},
        {"less pension and health in the first quarter of 2024", 2024, 2, 1, 650},
        {"less pension only from April 2024", 2024, 4, 1, 750},
        {"less pension only before 2024", 2023, 12, 1, 750},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec(QStringLiteral("DELETE FROM pFoiBoala"));
        GCf_A_s = c.year, GCf_L_s = c.month;
        GCf_ModDedFB = Value(c.modDed);
        GCf_BoSLScImp = 1;
        // type 3 exempt; type 2 is not, without its switch
        certificate(QStringLiteral("CodBoala=3, LBu=600, LBa=400"), kM, c.year, c.month);
        certificate(QStringLiteral("CodBoala=2, LBu=300"), kM, c.year, c.month);
        auto rec = calc();
        EXPECT_DOUBLE_EQ(field(rec, "SumeScutImp"), c.exempt);
    }
}

// The pension days and base of sick days. Simple mode: the stored amounts count.
TEST_F(SickLeaveTest, PensionDaysAndBaseByPeriod) {
    struct Case {
        const char* name;
        int year, month;
        int16_t tipContr, oug3;
        double days, base;
    } cases[] = {
        {"before 2011: the minimum wage", 2010, 6, 0, 0, 5, 143},  // 600 x 5 / 21 = 142.86
        {"before 2011: none for services", 2010, 6, 4, 0, 0, 0},
        {"before 2011: none for the military", 2010, 6, 7, 0, 0, 0},
        {"from 2011: 35 % of the average wage", 2012, 3, 0, 0, 5, 417},  // 5000 x 0.35 x 5 / 21 = 416.67
        {"from 2011: the military have them", 2012, 3, 7, 0, 5, 417},
        {"from 2011: none for services", 2012, 3, 4, 0, 0, 0},
        {"from 2018 with its rule: the sick pay", 2018, 3, 0, 1, 5, 375},
        {"from 2018 without it: the average wage", 2018, 3, 0, 0, 5, 417},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec(QStringLiteral("DELETE FROM pFoiBoala"));
        GCf_A_s = c.year, GCf_L_s = c.month;
        GCf_FBdAsS = 1;
        GCf_OUG3 = c.oug3;
        GCf_SalMin = Value(Currency::fromInt(600));
        put(QStringLiteral("TipContr=%1").arg(c.tipContr));
        certificate(QStringLiteral("CodBoala=0, CodIAS='01', zBu=3, zBa=2, LBu=225, LBa=150"), kM, c.year, c.month);
        // Types 6, 8, 11 never count.
        certificate(QStringLiteral("CodBoala=8, CodIAS='04', zBu=4, LBu=400"), kM, c.year, c.month);
        auto rec = row(kM);
        rec.set(myModSF::FieldName("Anul"), Value(int16_t(c.year)));
        rec.set(myModSF::FieldName("Luna"), Value(int16_t(c.month)));
        ASSERT_FALSE(myModSF::CalcFB(rec, rec, MonthParams::Current()));
        EXPECT_DOUBLE_EQ(field(rec, "zBcCASFB"), c.days);
        EXPECT_DOUBLE_EQ(field(rec, "Bc_CiCASFB"), c.base);
        EXPECT_DOUBLE_EQ(field(rec, "zCAS_OUG82018"), 0);
    }
}

// November 2018 with both rules: a continuation of code 08 whose initial certificate
// is of September keeps the earlier rules and takes the cheaper of two bases; without
// a stored initial it is under the new ones.
TEST_F(SickLeaveTest, EarlierRulesTakeTheCheaperBase) {
    struct Case {
        const char* name;
        bool initial;
        double lba;
        double days, base, daysOld, baseOld;
    } cases[] = {
        // pension at 25 % of 500 is 125; the conventional base round(3131 x 0.35 x 5 / 21)
        // = 261 costs round(261 x 0.105) = 27: the conventional base stays
        {"the conventional base is cheaper", true, 500, 3, 225, 5, 261},
        // 25 % of 100 is 25 < 27: the certificate joins the others with its pay
        {"its own pay is cheaper", true, 100, 8, 325, 0, 0},
        {"no initial certificate stored", false, 500, 8, 725, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec(QStringLiteral("DELETE FROM pFoiBoala"));
        exec(QStringLiteral("DELETE FROM pArhFoiBoala"));
        GCf_A_s = 2018, GCf_L_s = 11;
        GCf_FBdAsS = GCf_OUG3 = GCf_OUG8 = 1;
        certificate(QStringLiteral("CodBoala=0, CodIAS='01', InContin=0, zBu=3, LBu=225"), kM, 2018, 11);
        certificate(QStringLiteral("CodBoala=3, CodIAS='08', InContin=1, Se_CCMi='AB', Nr_CCMi='17', zBa=5, "
                                   "LBa=%1")
                        .arg(c.lba),
                    kM, 2018, 11);
        if (c.initial)
            exec(QStringLiteral("INSERT INTO pArhFoiBoala (Id_FB,Cod_Unit,Anul,Luna,Marca,CodBoala,CodIAS,Se_CCM,"
                                "Nr_CCM) VALUES (900,1,2018,9,%1,3,'08','AB','17')")
                     .arg(kM));
        auto rec = row(kM);
        rec.set(myModSF::FieldName("Anul"), Value(int16_t(2018)));
        rec.set(myModSF::FieldName("Luna"), Value(int16_t(11)));
        ASSERT_FALSE(myModSF::CalcFB(rec, rec, MonthParams::Current()));
        EXPECT_DOUBLE_EQ(field(rec, "zBcCASFB"), c.days);
        EXPECT_DOUBLE_EQ(field(rec, "Bc_CiCASFB"), c.base);
        EXPECT_DOUBLE_EQ(field(rec, "zCAS_OUG82018"), c.daysOld);
        EXPECT_DOUBLE_EQ(field(rec, "BzCAS_OUG82018"), c.baseOld);
    }
}

TEST_F(SickLeaveTest, HealthBaseBeforeAndFromTheRuleOf2024) {
    GCf_CASS_CMOug158 = 1;
    certificate(QStringLiteral("CodBoala=7, Aviz=1, D_SfFB='2024-03-20', LBu=1000"));
    certificate(QStringLiteral("CodBoala=2, D_SfFB='2024-03-31', LBu=100, LBa=10"));
    certificate(QStringLiteral("CodBoala=2, D_SfFB='2024-04-01', LBa=200, LBa_diferente=5"));
    certificate(QStringLiteral("CodBoala=0, D_SfFB='2024-04-10', LBu=40, LBa=30"));
    struct Case {
        const char* name;
        int16_t rule;
        const char* date;
        double base;
    } cases[] = {
        {"without the rule: all but the notified types", 0, "", 385},
        {"with it: after its date only types 0, 5, 17", 1, "'2024-04-01'", 180},
        {"with the date unquoted", 1, "2024-04-01", 180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GCf_OUG34din2024 = c.rule;
        GCf_DataOUG34 = QLatin1String(c.date);
        auto rec = calc();
        EXPECT_DOUBLE_EQ(field(rec, "LB_BCCiAsS"), c.base);
    }
    // Before April 2024 the rule does not apply.
    exec(QStringLiteral("UPDATE pFoiBoala SET Luna=3"));
    GCf_L_s = 3;
    auto march = calc();
    EXPECT_DOUBLE_EQ(field(march, "LB_BCCiAsS"), 385);
}

// A date that is no date never reaches a statement: the certificates fail, the
// employee keeps his previous rows and the run lists him.
TEST_F(SickLeaveTest, FailureKeepsThePreviousRowsAndIsListed) {
    GCf_CASS_CMOug158 = GCf_OUG34din2024 = 1;
    GCf_DataOUG34 = QStringLiteral("'2024-04-01') OR (1=1");
    certificate(QStringLiteral("CodBoala=0, zBu=2, LBu=100"));
    put(QStringLiteral("Brut=777, LB_Uni=55, ZB_Uni=1"));
    keepOnly({kM});
    payrun::PayRun run;
    run.Run();
    EXPECT_DOUBLE_EQ(stored("pCorvalt", "Brut", kM).toDouble(), 777);
    EXPECT_DOUBLE_EQ(stored("pCorvalt", "LB_Uni", kM).toDouble(), 55);
    bool listed = false;
    for (const payrun::RunFailure& f : run.Failures())
        if (f.marca == kM && f.stage == 17 && f.step == QStringLiteral("CalcFB") && !f.stored) listed = true;
    EXPECT_TRUE(listed);
    EXPECT_EQ(run.timing().stored, 0);
    ASSERT_FALSE(host.boxes.empty());
    EXPECT_TRUE(host.boxes.front().text.startsWith(QStringLiteral("Nu s-au putut calcula foile de boala !\r\n\r\n13 - ")));
    EXPECT_EQ(host.boxes.front().flags, 16);
    bool logged = false;
    for (const auto& l : host.logs)
        if (l.level == HostServices::LogError && l.message == QStringLiteral("Eroare de calcul - MyModSF::CalcFB - Marca - 1"))
            logged = true;
    EXPECT_TRUE(logged);
}

}  // namespace

}  // namespace corvalt::payrun
