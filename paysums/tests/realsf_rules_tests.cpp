// The per-activity salary window: the rules of the salary conditions while they are
// edited, the boxes Modify opens, the save's statements, the tab order and the
// timesheet panel's arrangement.
#include "paysums/tests/RealSFTestSupport.h"

namespace corvalt::paysums {

namespace {

class RealSFRulesTest : public RealSFTest {
protected:
    void SetUp() override {
        RealSFTest::SetUp();
        allSwitchesOff();
        // Components: slot 0 10 % joining the base, slot 1 a percentage, slot 2 a sum.
        for (int slot : {0, 1, 2}) cfg(GCf_SBz, 0, slot, 1);
        cfg(GCf_SBz, 3, 0, 1);
        cfg(GCf_SBz, 4, 0, 1);
        cfg(GCf_SBz, 3, 1, 1);
        // Increments: slot 0 a percentage of a fixed sum, slot 1 of the base salary.
        for (int slot : {0, 1}) {
            cfg(GCf_Sp, 0, slot, 1);
            cfg(GCf_Sp, 6, slot, 1);
        }
        cfg(GCf_Sp, 8, 0, 1);
        GCf_DedPersBz = Value(300.0);
        GCf_PlfCDC = Value(2.0);
        open();
        choose(kPacking);
        key(Qt::Key_F6);
        key(Qt::Key_F9);  // "DateSal"
        key(Qt::Key_F6);  // "Modific"
        ASSERT_EQ(window->Mode(), 2);
    }
    QString get(const QString& box) const { return static_cast<QLineEdit*>(window->Box(box))->text(); }
    // The text a box shows for a value given with a point under the format "0.00"
    // (the separator of the regional setting); an empty value shows nothing.
    static QString twoDecimals(const char* value) {
        return *value ? realsf::ShownText(QString::fromLatin1(value).toDouble(), QStringLiteral("0.00")) : QString();
    }
    void set(const QString& box, const QString& text) {
        auto* e = qobject_cast<QLineEdit*>(window->Box(box));
        ASSERT_TRUE(e) << box.toStdString();
        e->setText(text);
    }
};


}  // namespace

TEST_F(RealSFRulesTest, TheComponentsAndTheBaseSalaryFollowTheSalary) {
    struct Case {
        const char* salary;
        const char* pr0;
        const char* pr1;
        const char* sum2;
        const char* sbz0;
        const char* sbz1;
        const char* base;
    };
    const Case cases[] = {
        {"3000", "10", "5", "0", "300", "165", "3465"},  // 5 % of 3300: the first joins the base
        {"3000", "10", "", "0", "300", "0", "3300"},     // an empty percentage adds nothing
        {"3020", "0", "2.5", "0", "0", "76", "3096"},    // 75.5 half up
        {"3010", "0", "2.5", "0", "0", "75", "3085"},    // 75.25
        {"1000", "0", "0", "49.5", "0", "0", "1050"},    // a sum is rounded whole
    };
    for (const Case& c : cases) {
        set(QStringLiteral("DBtx_PrSbz(0)"), QLatin1String(c.pr0));
        set(QStringLiteral("DBtx_PrSbz(1)"), QLatin1String(c.pr1));
        set(QStringLiteral("DBtx_SBz(2)"), QLatin1String(c.sum2));
        set(QStringLiteral("DBtx_Salar"), QLatin1String(c.salary));
        window->BoxLeft(QStringLiteral("DBtx_Salar"));
        EXPECT_EQ(get(QStringLiteral("DBtx_SBz(0)")), QLatin1String(c.sbz0)) << c.salary << c.pr1;
        EXPECT_EQ(get(QStringLiteral("DBtx_SBz(1)")), QLatin1String(c.sbz1)) << c.salary << c.pr1;
        EXPECT_EQ(get(QStringLiteral("DBtx_SalBaza")), QLatin1String(c.base)) << c.salary << c.pr1;
        if (!*c.pr1) {
            EXPECT_EQ(get(QStringLiteral("DBtx_PrSbz(1)")), QStringLiteral("0"));
        }
    }
}

TEST_F(RealSFRulesTest, TheIncrementsFollowTheBaseSalaryExceptAFixedSumOne) {
    set(QStringLiteral("DBtx_SumSp(0)"), QStringLiteral("120"));
    set(QStringLiteral("DBtx_SfSp(0)"), QStringLiteral("1000.4"));
    set(QStringLiteral("DBtx_PrSp(1)"), QStringLiteral("10"));
    set(QStringLiteral("DBtx_PrSbz(0)"), QStringLiteral("0"));
    set(QStringLiteral("DBtx_PrSbz(1)"), QStringLiteral("0"));
    set(QStringLiteral("DBtx_SBz(2)"), QStringLiteral("0"));
    set(QStringLiteral("DBtx_Salar"), QStringLiteral("2000"));
    window->BoxLeft(QStringLiteral("DBtx_Salar"));
    EXPECT_EQ(get(QStringLiteral("DBtx_SumSp(1)")), QStringLiteral("200"));
    EXPECT_EQ(get(QStringLiteral("DBtx_SumSp(0)")), QStringLiteral("120")) << "the fixed-sum increment keeps its amount";
    EXPECT_EQ(get(QStringLiteral("DBtx_SfSp(0)")), QStringLiteral("1000"));
}

TEST_F(RealSFRulesTest, WorkingTimeAndGroup) {
    struct Case {
        const char* box;
        const char* norm;
        const char* hours;
        const char* group;
        const char* wantNorm;
        const char* wantHours;
        const char* wantNorma;
        const char* wantGroup;
    };
    const Case cases[] = {
        {"DBtx_OreZi", "8", "6", "2", "8", "6", "0.75", "2"},
        {"DBtx_OreZi", "8", "1", "2", "8", "8", "1.00", "2"},     // fewer than 2 hours: the norm
        {"DBtx_OreZi", "8", "10", "2", "8", "8", "1.00", "2"},    // more than the norm
        {"DBtx_OreZi", "7.5", "6", "2", "7.5", "6", "0.80", "2"}, // 7.5 stays while only hours are edited
        {"DBtx_OreNormZi", "7.5", "6", "2", "8", "6", "0.75", "2"},
        {"DBtx_Grupa", "8", "8", "0", "8", "8", "", "3"},
        {"DBtx_Grupa", "8", "8", "4", "8", "8", "", "3"},
    };
    for (const Case& c : cases) {
        set(QStringLiteral("DBtx_OreNormZi"), QLatin1String(c.norm));
        set(QStringLiteral("DBtx_OreZi"), QLatin1String(c.hours));
        set(QStringLiteral("DBtx_Grupa"), QLatin1String(c.group));
        set(QStringLiteral("DBtx_Norma"), QString());
        window->BoxLeft(QLatin1String(c.box));
        EXPECT_EQ(get(QStringLiteral("DBtx_OreNormZi")), QLatin1String(c.wantNorm)) << c.box << c.norm << c.hours;
        EXPECT_EQ(get(QStringLiteral("DBtx_OreZi")), QLatin1String(c.wantHours)) << c.box << c.norm << c.hours;
        EXPECT_EQ(get(QStringLiteral("DBtx_Norma")), twoDecimals(c.wantNorma)) << c.box << c.norm << c.hours;
        EXPECT_EQ(get(QStringLiteral("DBtx_Grupa")), QLatin1String(c.wantGroup)) << c.box << c.group;
    }
}

TEST_F(RealSFRulesTest, ThePersonalDeductions) {
    auto* ck = static_cast<QCheckBox*>(window->Box(QStringLiteral("DBck_CuDeduceri")));
    struct Case {
        bool ticked;
        int modImp;
        const char* coef;
        const char* wantCoef;
        const char* bz;
        const char* supli;
        const char* tot;
    };
    const Case cases[] = {
        {true, 0, "0.5", "1.00", "300", "0", "300"},   // below 1 becomes 1
        {true, 0, "1.5", "1.50", "300", "150", "450"},
        {true, 0, "3", "3.00", "300", "300", "600"},   // the ceiling of 2
        {false, 0, "1.5", "1.50", "0", "0", "0"},
        {true, 1, "1.5", "1.50", "7", "7", "7"},       // another tax mode leaves them
    };
    for (const Case& c : cases) {
        GCf_ModImp = Value(int16_t(c.modImp));
        ck->setChecked(c.ticked);
        for (const char* b : {"DBtx_DedPersBz", "DBtx_DedSupli", "DBtx_DedTot"}) set(QLatin1String(b), QStringLiteral("7"));
        set(QStringLiteral("TxFm_CfDedC"), QLatin1String(c.coef));
        window->BoxLeft(QStringLiteral("TxFm_CfDedC"));
        EXPECT_EQ(get(QStringLiteral("TxFm_CfDedC")), twoDecimals(c.wantCoef)) << c.coef;
        EXPECT_EQ(realsf::BoxNumber(window->Box(QStringLiteral("TxFm_CfDedC"))), QString::fromLatin1(c.wantCoef).toDouble())
            << c.coef;
        EXPECT_EQ(get(QStringLiteral("DBtx_DedPersBz")), QLatin1String(c.bz)) << c.coef << c.ticked;
        EXPECT_EQ(get(QStringLiteral("DBtx_DedSupli")), QLatin1String(c.supli)) << c.coef << c.ticked;
        EXPECT_EQ(get(QStringLiteral("DBtx_DedTot")), QLatin1String(c.tot)) << c.coef << c.ticked;
    }
}

TEST_F(RealSFRulesTest, TheKeysOfTheBoxes) {
    // Typed with real keys: no sign, no point; Enter moves on and the box's rule runs.
    auto* salar = static_cast<QLineEdit*>(window->Box(QStringLiteral("DBtx_Salar")));
    set(QStringLiteral("DBtx_PrSbz(0)"), QStringLiteral("10"));
    set(QStringLiteral("DBtx_PrSbz(1)"), QStringLiteral("0"));
    set(QStringLiteral("DBtx_SBz(2)"), QStringLiteral("0"));
    salar->setFocus();
    salar->clear();
    QTest::keyClicks(salar, QStringLiteral("-1.500"));
    EXPECT_EQ(salar->text(), QStringLiteral("1500"));
    QTest::keyClick(salar, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FALSE(salar->hasFocus());
    EXPECT_EQ(get(QStringLiteral("DBtx_SalBaza")), QStringLiteral("1650"));
    auto* zc = static_cast<QLineEdit*>(window->Box(QStringLiteral("DBtx_ZConc(0)")));
    zc->setFocus();
    zc->clear();
    QTest::keyClicks(zc, QStringLiteral("2.1"));
    EXPECT_EQ(zc->text(), QStringLiteral("21"));
}

TEST_F(RealSFTest, WhichBoxesModifyOpens) {
    allSwitchesOff();
    struct Case {
        const char* view;
        const char* column;
        std::function<void()> configure;
        bool editable;
    };
    const Case cases[] = {
        {"Dive", "Adaos", [] { GCf_CuPrAdaos = Value(int16_t(0)); }, true},
        {"Dive", "ProcAdaos", [] { GCf_CuPrAdaos = Value(int16_t(0)); }, false},
        {"Dive", "Adaos", [] { GCf_CuPrAdaos = Value(int16_t(1)); }, false},
        {"Dive", "ProcAdaos", [] { GCf_CuPrAdaos = Value(int16_t(1)); }, true},
        {"Avans", "AvaPlan", [] {}, false},
        {"Avans", "PremBrut1", [] {}, true},
        {"DaSal", "SalBaza", [] {}, false},
        {"DaSal", "Pr_Sp0", [] { cfg(GCf_Sp, 7, 0, 1); }, false},  // from a tranche table
        {"DaSal", "Pr_Sp0", [] { cfg(GCf_Sp, 7, 0, 0); }, true},
        {"DaSal", "Sum_Sp0", [] { cfg(GCf_Sp, 6, 0, 1); }, false},  // a percentage's amount
        {"DaSal", "Sum_Sp0", [] { cfg(GCf_Sp, 6, 0, 0); cfg(GCf_Sp, 8, 0, 0); }, false},  // a plain sum
        {"DaSal", "SFZ_Sp0", [] { cfg(GCf_Sp, 6, 0, 0); cfg(GCf_Sp, 8, 0, 0); }, true},
        {"DaSal", "SalBz0", [] { cfg(GCf_SBz, 3, 0, 1); }, false},
        {"DaSal", "SalBz0", [] { cfg(GCf_SBz, 3, 0, 0); }, true},
        {"Pont", "OreEfLuc", [] {}, true},
        {"Pont", "SalEfLuc", [] {}, false},
        {"Pont", "ZSuspClc", [] {}, false},
    };
    for (const Case& c : cases) {
        c.configure();
        EXPECT_EQ(realsf::Editable(QLatin1String(c.view), QLatin1String(c.column)), c.editable)
            << c.view << " " << c.column;
    }
}

TEST_F(RealSFTest, ModifyOpensOnlyTheShownPanelAndTheHeaderWithTheSalaryData) {
    open();
    choose(kPacking);
    key(Qt::Key_F6);
    key(Qt::Key_F8);  // "Avans"
    host.logs.clear();
    key(Qt::Key_F6);  // "Modific"
    auto* tipAnga = window->Box(QStringLiteral("DBcb_TipAnga"));
    EXPECT_FALSE(tipAnga->isEnabled()) << "the header stays read-only with the advances";
    EXPECT_FALSE(static_cast<QLineEdit*>(window->Box(QStringLiteral("DBtx_AlteAva")))->isReadOnly());
    EXPECT_TRUE(static_cast<QLineEdit*>(window->Box(QStringLiteral("DBtx_OreEfLuc")))->isReadOnly())
        << "the hidden timesheet stays as it was";
    EXPECT_FALSE(window->findChild<QCheckBox*>(QStringLiteral("ck_ForFocus"))->isEnabled());
    int entries = 0;
    for (const auto& l : host.logs) entries += l.message.contains(QLatin1String("AccDDetaliu")) ? 1 : 0;
    EXPECT_EQ(entries, 2) << "one entry on the way in, one on the way out";
    key(Qt::Key_F10);  // "Renunt"
    key(Qt::Key_F9);   // "DateSal"
    key(Qt::Key_F6);
    EXPECT_TRUE(tipAnga->isEnabled());
    // The colours of the states: modifying, then viewing again.
    auto colour = [&] { return window->findChild<QGroupBox*>(QStringLiteral("fr_Alte"))->palette().color(QPalette::Window); };
    EXPECT_EQ(colour(), QColor(255, 225, 205));
    key(Qt::Key_F10);
    EXPECT_FALSE(tipAnga->isEnabled());
    EXPECT_EQ(colour(), QColor(235, 235, 235));
}

// The three saves for one configuration, written from the saves' rules by hand:
// unit 1, May 2024, employee 2 in activity 3; tax mode 0 with deductions and a 15 %
// professional-expenses rate; component slot 0 a 10 % percentage; increment slot 1
// (slot 0 unused, so its boxes are row 0) a 5 % percentage of a fixed 1000; no
// planned advance; additions with their percentage; every other switch off.
TEST_F(RealSFTest, TheSavesStatementsForOneConfiguration) {
    allSwitchesOff();
    GCf_Pr_ChProf = Value(15.0);
    cfg(GCf_SBz, 0, 0, 1);
    cfg(GCf_SBz, 3, 0, 1);
    cfg(GCf_Sp, 0, 1, 1);
    cfg(GCf_Sp, 6, 1, 1);
    cfg(GCf_Sp, 8, 1, 1);
    GCf_CuAdaos = GCf_CuPrAdaos = Value(int16_t(1));
    const QHash<QString, double> numbers = {
        {"DBtx_OreZi", 8},        {"DBtx_OreNormZi", 8},    {"DBtx_Norma", 1},       {"DBtx_Grupa", 3},
        {"DBtx_ZConc(0)", 21},    {"DBtx_ZConc(1)", 2},     {"DBtx_ZConc(2)", 0},    {"TxFm_CfDedC", 1.5},
        {"DBtx_DedPersBz", 250},  {"DBtx_DedSupli", 125},   {"DBtx_Salar", 3000},    {"DBtx_SalBaza", 3300},
        {"DBtx_PrSbz(0)", 10},    {"DBtx_SBz(0)", 300},     {"DBtx_PrSp(0)", 5},     {"DBtx_SfSp(0)", 1000},
        {"DBtx_SumSp(0)", 50},    {"DBtx_AlteAva", 12.5},   {"DBtx_PremBr(0)", 300}, {"DBtx_PremAv(0)", 100},
        {"DBtx_PremBr(1)", 0},    {"DBtx_PremAv(1)", 0},    {"DBtx_Adaos(0)", 7.5},  {"DBtx_Adaos(1)", 225},
        {"DBtx_AlteDrept", 40},   {"DBtx_AjutDeces", 0},    {"DBtx_Diferente", -10},
    };
    realsf::BoxReader read;
    read.number = [&](const QString& b) { return numbers.value(b); };
    read.checked = [](const QString& b) {
        return b == QLatin1String("DBck_ScutAsSA") || b == QLatin1String("DBck_CuDeduceri") ? 1 : 0;
    };
    read.code = [](const QString& c) { return c == QLatin1String("DBcb_TipContr") ? 1 : c == QLatin1String("DBcb_Retea") ? 2 : 0; };
    const QString key = QStringLiteral(" WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=2 AND Cod_Deta=3");
    // Salary data: the header's three codes, the conditions, the leave days, the five
    // exemptions and the deductions box; tax mode 0: the coefficient, no dependants, and
    // with deductions CheltProf = 15 x 250 / 100 = 37.5, half up 38; salary and base
    // last. Then the component (percentage, amount) and the increment (percentage,
    // fixed sum, amount) of the extension row.
    EXPECT_EQ(realsf::SaveDaSalSql(read, 2, 3),
              QStringList({QStringLiteral("UPDATE pDCorvalt SET TipAnga=0,TipContr=1,Retea=2,Ore_Zi=8,Ore_Normat=8,"
                                          "Norma=1,Grupa=3,zCon_NTot=21,zCon_STot=2,zCon_RTot=0,ScutSomA=0,ScutSomU=0,"
                                          "ScutAsSA=1,ScutAsSU=0,ScutImpA=0,CuDeduceri=1,CfDedC=1.5,NrPrsIntr=0,"
                                          "CheltProf=38,DedPersBz=250,DedSupli=125,Salar=3000,SalBaza=3300") + key,
                           QStringLiteral("UPDATE pDExtensii SET Pr_SalBz0=10,SalBz0=300,Pr_Sp1=5,SFL_Sp1=1000,"
                                          "Sum_Sp1=50") + key}));
    // Advances with every switch off: the other sums in advance and the two bonuses.
    EXPECT_EQ(realsf::SaveAvansSql(read, 2, 3),
              QStringList({QStringLiteral("UPDATE pDExtensii SET AlteAvans=12.5,PremBrut1=300,PremAva1=100,"
                                          "PremBrut2=0,PremAva2=0") + key}));
    // Other sums: other rights, death aid and the difference to gross in the month row;
    // the additions' percentage and amount in the extension row.
    EXPECT_EQ(realsf::SaveDiverSql(read, 2, 3),
              QStringList({QStringLiteral("UPDATE pDCorvalt SET AlteDrept=40,AjutDeces=0,Diferente=-10") + key,
                           QStringLiteral("UPDATE pDExtensii SET ProcAdaos=7.5,Adaos=225") + key}));
}

TEST_F(RealSFTest, TabFollowsTheItemsOfTheView) {
    allSwitchesOff();
    GCf_CuPremVac = Value(int16_t(1));
    open();
    choose(kPacking);
    key(Qt::Key_F6);
    key(Qt::Key_F8);  // "Avans"
    key(Qt::Key_F6);
    window->Box(QStringLiteral("DBtx_PremAv(1)"))->setFocus();
    QApplication::processEvents();
    key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window->Box(QStringLiteral("DBtx_PrimVaca")));
    key(Qt::Key_Backtab);
    key(Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), window->Box(QStringLiteral("DBtx_PremBr(1)")));
}

// The timesheet panel's arrangement for three configurations, written from the
// panel's rules by hand: the fixed rows 1 and 3 (row 2 with piece-work), the flow
// items two to a row (the first on the left), the leave row on a row of its own
// (a new row first when the flow stands in the right column), then the absences.
TEST_F(RealSFTest, TheTimesheetPanelsArrangement) {
    allSwitchesOff();
    const QString fixedTail = QStringLiteral(
        "row Cu vechime :: DBtx_OreInvo DBtx_ZCFS_CV DBtx_ZStudii\n"
        "%2 row Fara vechime :: DBtx_OreNemot DBtx_ZCFS_FV DBtx_ZLipsa\n"
        "%3 row : DBtx_ZSuspTot DBtx_ZSuspClc\n");
    auto tail = [&](int from) { return QString::number(from) + QLatin1Char(' ') + fixedTail.arg(from + 1).arg(from + 2); };
    const QString leaveOne = QStringLiteral("row : DBtx_ZCon lb:x DBtx_MedZCo1 lb:= DBtx_LeiCon DBtx_Zco(0) DBtx_Zco(1) "
                                            "DBtx_Zco(2)\n");
    // Every switch off: rows 1 and 3, the leave row and the absences, packed.
    EXPECT_EQ(realsf::Describe(realsf::PontLayout()),
              QStringLiteral("0 row : DBtx_OreEfLuc DBtx_SalEfLuc\n1 row : DBtx_LeiReal\n2 ") + leaveOne + tail(3));

    // One flow item, night hours: the left column; the leave row then starts a new row.
    GCf_CuOreNoapte = Value(int16_t(1));
    EXPECT_EQ(realsf::Describe(realsf::PontLayout()),
              QStringLiteral("0 row : DBtx_OreEfLuc DBtx_SalEfLuc\n1 row : DBtx_LeiReal\n"
                             "2 left : DBtx_OreNoapte DBtx_LeiNoapte\n3 ") + leaveOne + tail(4));

    // A full unit: piece-work and the output percentage, one increment paid by the hour
    // (slot 3 "Ore tura"), days off, hours by the hour, on-call, night, three overtime
    // tranches (75, 100, 150 %: the short caption), two leave averages, family events,
    // obligations, interruptions and delegation by hours.
    for (corvalt::Value* v : {&GCf_CuAcoReg, &GCf_CuPrReal, &GCf_CuOreZLib, &GCf_CuPlCuOra, &GCf_CuOreGarda,
                              &GCf_CuOreSupli, &GCf_CuMedZCo2, &GCf_CuEvFam, &GCf_CuOblig, &GCf_CuIntre})
        *v = Value(int16_t(1));
    GCf_CuDeleg = Value(int16_t(2));
    GCf_NrOreSup = Value(int16_t(2));
    GCf_PrOreSup = {Value(int16_t(75)), Value(int16_t(100)), Value(int16_t(150))};
    cfg(GCf_Sp, 0, 3, 1);
    cfg(GCf_Sp, 4, 3, 1);
    GCf_Sp(5, 3) = Value(QStringLiteral("Ore tura"));
    EXPECT_EQ(realsf::Describe(realsf::PontLayout()),
              QStringLiteral("0 row : DBtx_OreEfLuc DBtx_SalEfLuc\n"
                             "1 row : DBtx_OreAcord DBtx_LeiAcord DBtx_OreRegie DBtx_LeiRegie lb:BRUT DBtx_REalBN "
                             "DBtx_Realiz\n"
                             "2 row : DBtx_LeiReal lb:Procente de realizare : TxFm_ProcReal\n"
                             "3 left Ore tura: DBtx_OreSp(0) DBtx_LeiSp(0)\n"
                             "3 right : DBtx_OreZLib DBtx_LeiZLib\n"
                             "4 left : DBtx_OreCuOra lb:x DBtx_LeiOra lb:lei/h DBtx_LeiCuOra\n"
                             "4 right : DBtx_OreGarda DBtx_LeiGarda\n"
                             "5 left : DBtx_OreNoapte DBtx_LeiNoapte\n"
                             "5 right Ore suplim. :: lb:(75%) DBtx_OreSup(0) lb:(100%) DBtx_OreSup(1) lb:(150%) "
                             "DBtx_OreSup(2) DBtx_LeiSupli\n"
                             "6 row : DBtx_ZCon lb:x( DBtx_MedZCo1 DBtx_MedZCo2 lb:)= DBtx_LeiCon DBtx_Zco(0) "
                             "DBtx_Zco(1) DBtx_Zco(2)\n"
                             "7 left : DBtx_ZEvFam DBtx_LZEvFam DBtx_LeiEvFam\n"
                             "7 right : DBtx_ZOblig DBtx_LZOblig DBtx_LeiOblig\n"
                             "8 left : DBtx_OreIntre DBtx_PrIntre DBtx_LeiIntre\n"
                             "8 right : DBtx_ODeleg DBtx_LODeleg DBtx_LeiDeleg\n") +
                  tail(9));
    // One tranche with the long caption; delegation by days.
    GCf_NrOreSup = Value(int16_t(0));
    GCf_CuDeleg = Value(int16_t(1));
    const QString layout = realsf::Describe(realsf::PontLayout());
    EXPECT_TRUE(layout.contains(QStringLiteral("Ore suplimentare :: lb:(75%) DBtx_OreSup(0) DBtx_LeiSupli\n")));
    EXPECT_TRUE(layout.contains(QStringLiteral(": DBtx_ZDeleg DBtx_LZDeleg DBtx_LeiDeleg\n")));

    // The window places the panel so: the hours of the increment are on screen.
    open();
    choose(kPacking);
    key(Qt::Key_F6);
    ASSERT_TRUE(window->Box(QStringLiteral("DBtx_OreSp(0)")));
    EXPECT_TRUE(window->Box(QStringLiteral("DBtx_OreSp(0)"))->isVisible());
    EXPECT_FALSE(window->Box(QStringLiteral("DBtx_ZCon_NTot"))->isVisible());
    // A picture of the panel for people to look at.
    QDir().mkpath(corvalt::testing::testFolder("CORVALT_PAY_ARTEFACTS"));
    window->grab().save(corvalt::testing::testFolder("CORVALT_PAY_ARTEFACTS", "/realsf_timesheet.png"));
}

}  // namespace corvalt::paysums
