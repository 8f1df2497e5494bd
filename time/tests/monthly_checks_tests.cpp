// The leaving checks of the monthly timesheet: every bound taken at the bound and
// one unit above, with the one warning (or none) it gives and the boxes it
// recomputes; the cleaning of the typed text; the rules of their own (night hours,
// annual leave, guard hours, overtime, other suspension days); the amount-style
// base boxes; the increments; Enter moving on; the change of the child-care days.
//
// The month: 8 h a day, 20 working days (hours bound 160), 31 calendar days
// (calendar hours bound 248, 11 free days: 88 free-day hours).
#include <QLineEdit>

#include "data/testing/TestDatabase.h"
#include "platform/value/Regional.h"
#include "time/tests/monthly_support.h"

namespace corvalt::time {

using namespace monthlytest;
using corvalt::fixture::kMarcaPopescu;

namespace {

const QString kA = QStringLiteral("\r\nDaca nu ati introdus intentionat astfel, trebuie sa corectati");
const QString kB = QStringLiteral("\r\nDaca nu ati introdus intentionat astfel, trebuie sa corectati.");
const QString kC = QStringLiteral("\r\nSe incearca corectia ...");

// A decimal text as the amount-style boxes show it, with the regional separator.
QString shown(const char* text) {
    return QString::fromLatin1(text).replace(QLatin1Char('.'), corvalt::Regional::current().decimalSeparator);
}

class MonthlyChecksTest : public MonthlyTest {
protected:
    void SetUp() override {
        MonthlyTest::SetUp();
        keep(GCf_ZileLuna, int16_t(31));
        // Every group of the flow shown, so that each box has its item.
        for (Value* v : {&GCf_CuAcoReg, &GCf_CuOreZLib, &GCf_CuPlCuOra, &GCf_CuOreNoapte, &GCf_CuOreSupli,
                         &GCf_CuCompConc, &GCf_CuEvFam, &GCf_CuOblig, &GCf_CuIntre, &GCf_CuDeleg, &GCf_CuSoTeh,
                         &GCf_CuOreGreva})
            keep(*v, Value(int32_t(1)));
        keep(GCf_CuOreGarda, Value(int32_t(4)));
        keep(GCf_NrOreSup, Value(int32_t(2)));
        for (int16_t* v : {&GCf_CuZile75, &GCf_CuTM, &GCf_CuIB, &GCf_CuOreReduse}) keep(*v, int16_t(1));
        keep(GCf_ModKSom, int16_t(5));
    }
    void edit() {
        open();
        load(kMarcaPopescu);
        ASSERT_EQ(window->Mode(), 0) << logs().toStdString();
        window->ModPontaj();
        ASSERT_EQ(window->Mode(), 2);
    }
    void record(const char* field, const Value& v) const {
        window->rcsPontaj()->Fields()->Item(QLatin1String(field))->setValue(v);
    }
    // The warnings shown, in order.
    QStringList warnings() const {
        QStringList w;
        for (const auto& b : host.boxes)
            if (b.text.startsWith(QStringLiteral("Atentie")) && b.title == QStringLiteral("Corvalt") && b.flags == 48)
                w << b.text;
        return w;
    }
    QString allBoxes() const {
        QStringList l;
        for (const auto& b : host.boxes) l << b.text;
        return l.join(QStringLiteral(" | "));
    }
};

TEST_F(MonthlyChecksTest, EveryBoundAtTheBoundAndOneAbove) {
    struct Case {
        const char* box;
        const char* typed;
        QString warning;  // empty: none
        std::vector<const char*> recomputed;
        std::vector<std::pair<const char*, const char*>> before = {};  // other boxes first
        const char* shows = nullptr;  // the box's text afterwards, when not the typed one
    };
    auto w = [](const char* t, const QString& advice) { return QString::fromLatin1(t) + advice; };
    const QString efLuc = w("Atentie, OreEfectivLucrate > ZileLucLuna * OrePeZi ...", kA);
    const QString garda = w("Atentie, OreGarda > ZileLucLuna * OrePeZi ...", kA);
    const QString sup = w("Atentie, OreSuplimentare > ZileLucLuna * OrePeZi ...", kA);
    const std::vector<Case> cases = {
        {"DBtx_OreEfLuc", "160", {}, {"DBtx_SalEfLuc", "DBtx_ValTichMasa", "DBtx_OrePont(0)", "DBtx_LeiRegie"}},
        {"DBtx_OreEfLuc", "161", efLuc, {"DBtx_SalEfLuc"}},
        // Without meal tickets the recount puts their number back to 0.
        {"DBtx_NrTichMasa", "5", {}, {"DBtx_ValTichMasa"}, {}, "0"},
        {"DBtx_OreAcord", "160", {}, {"DBtx_LeiAcord", "DBtx_LeiRegie"}},
        {"DBtx_OreAcord", "161", w("Atentie, OreAcord > ZileLucLuna * OrePeZi ...", kB), {}},
        {"DBtx_OreRegie", "160", {}, {"DBtx_LeiRegie"}},
        {"DBtx_OreRegie", "161", w("Atentie, OreRegie > ZileLucLuna * OrePeZi ...", kA), {}},
        // The output amounts give the piece-work amount again from its hours.
        {"DBtx_LeiAcord", "5", {}, {"DBtx_LeiRegie"}, {}, "0"},
        {"DBtx_OreZLib", "88", {}, {"DBtx_LeiZLib"}, {{"DBtx_OreEfLuc", "160"}}},
        {"DBtx_OreZLib", "89", w("Atentie, OreInZileLibere > ZileLibere * OrePeZi ...", kA), {}, {{"DBtx_OreEfLuc", "160"}}},
        {"DBtx_OreZLib", "51", w("Atentie, OreInZileLibere > OreEfLucrat ...", kA), {}, {{"DBtx_OreEfLuc", "50"}}},
        {"DBtx_OreZLib", "50", {}, {}, {{"DBtx_OreEfLuc", "50"}}},
        {"DBtx_OreCuOra", "160", {}, {"DBtx_LeiCuOra", "DBtx_OrePont(0)"}},
        {"DBtx_OreCuOra", "161", w("Atentie, OrePlatiteCuOra > ZileLucLuna * OrePeZi ...", kA), {}},
        {"DBtx_OreGarda(0)", "100", {}, {"DBtx_LeiGarda", "DBtx_OrePont(0)"}, {{"DBtx_OreGarda(1)", "60"}}},
        {"DBtx_OreGarda(0)", "101", garda, {}, {{"DBtx_OreGarda(1)", "60"}}},
        {"DBtx_OreGarda(1)", "61", garda, {}, {{"DBtx_OreGarda(0)", "100"}}},
        // The third and fourth kinds do not count in the bound.
        {"DBtx_OreGarda(2)", "500", {}, {"DBtx_LeiGarda"}, {{"DBtx_OreGarda(0)", "100"}, {"DBtx_OreGarda(1)", "60"}}},
        {"DBtx_OreSup(0)", "50", {}, {"DBtx_LeiSupli", "DBtx_OrePont(0)"}, {{"DBtx_OreSup(1)", "60"}, {"DBtx_OreSup(2)", "50"}}},
        {"DBtx_OreSup(0)", "51", sup, {}, {{"DBtx_OreSup(1)", "60"}, {"DBtx_OreSup(2)", "50"}}},
        {"DBtx_OreSup(2)", "51", sup, {}, {{"DBtx_OreSup(0)", "50"}, {"DBtx_OreSup(1)", "60"}}},
        {"DBtx_ZStud", "20", {}, {"DBtx_LeiStudii", "DBtx_OrePont(0)"}},
        {"DBtx_ZStud", "21", w("Atentie, zile concediu studii > ZileLucLuna ...", kA), {}},
        {"DBtx_ZStudii", "20", {}, {"DBtx_OrePont(0)"}},
        {"DBtx_ZStudii", "21", w("Atentie, zile concediu studii > ZileLucLuna ...", kB), {}},
        {"DBtx_ZL1_072019", "20", {}, {}},
        {"DBtx_ZL1_072019", "21", w("Atentie, zile lucrate in per 01.07 - 21.07 2019  > ZileLucLuna ...", kA), {}},
        {"DBtx_ZL2_072019", "20", {}, {}},
        {"DBtx_ZL2_072019", "21", w("Atentie, zile lucrate in per 21.07 - 31.07 2019  > ZileLucLuna ...", kA), {}},
        {"DBtx_ZEvFam", "20", {}, {"DBtx_LeiEvFam", "DBtx_OrePont(0)"}},
        {"DBtx_ZEvFam", "21", w("Atentie, zile evenimente familiale > ZileLucLuna ...", kA), {}},
        {"DBtx_ZOblig", "20", {}, {"DBtx_LeiOblig", "DBtx_OrePont(0)"}},
        {"DBtx_ZOblig", "21", w("Atentie, zile obligatii/ drepturi platite  > ZileLucLuna ...", kA), {}},
        {"DBtx_OreIntre", "160", {}, {"DBtx_LeiIntre", "DBtx_OrePont(0)"}},
        {"DBtx_OreIntre", "161", w("Atentie, ore intrerupere > ZileLucLuna * OrePeZi ...", kA), {}},
        {"DBtx_PrIntre", "500", {}, {"DBtx_LeiIntre"}},
        // Delegation days: bounded by the calendar days, not by the working days.
        {"DBtx_ZDeleg", "25", {}, {"DBtx_LeiDeleg", "DBtx_ValTichMasa", "DBtx_OrePont(0)"}},
        {"DBtx_ZDeleg", "31", {}, {}},
        {"DBtx_ZDeleg", "32", w("Atentie, zile delegatie > Zile calendaristice ...", kB), {}},
        {"DBtx_ODeleg", "248", {}, {"DBtx_LeiDeleg", "DBtx_ValTichMasa", "DBtx_OrePont(0)"}},
        {"DBtx_ODeleg", "249", w("Atentie, ore delegatie > Ore   ...", kB), {}},
        {"DBtx_Zile75", "31", {}, {"DBtx_Lei75", "DBtx_ValTichMasa", "DBtx_OrePont(0)"}},
        {"DBtx_Zile75", "32", w("Atentie, zile platite 75 > Zile calendaristice ...", kB), {}},
        {"DBtx_Zile75Plus", "31", {}, {"DBtx_Lei75Plus"}},
        {"DBtx_Zile75Plus", "32", w("Atentie, zile platite cu plus 75 > Zile calendaristice ...", kB), {}},
        {"DBtx_ZileTM", "31", {}, {"DBtx_LeiTM", "DBtx_ValTichMasa", "DBtx_OrePont(0)"}},
        {"DBtx_ZileTM", "32", w("Atentie, zile tele munca > Zile calendaristice ...", kB), {}},
        {"DBtx_ZileIB", "31", {}, {"DBtx_LeiIB", "DBtx_ValTichMasa", "DBtx_OrePont(0)"}},
        {"DBtx_ZileIB", "32", w("Atentie, zile IB > Zile calendaristice ...", kB), {}},
        {"DBtx_OreReduse", "248", {}, {"DBtx_LeiOreReduse", "DBtx_ValTichMasa", "DBtx_OrePont(0)"}},
        {"DBtx_OreReduse", "249", w("Atentie, ore reduse > Ore   ...", kB), {}},
        {"DBtx_OreGreva", "248", {}, {"DBtx_ValTichMasa", "DBtx_OrePont(0)"}},
        {"DBtx_OreGreva", "249", w("Atentie, ore greva > Ore   ...", kB), {}},
        {"DBtx_ZSoTeh", "20", {}, {"DBtx_LeiSoTeh", "DBtx_OrePont(0)"}},
        {"DBtx_ZSoTeh", "21", w("Atentie, zile somaj tehnic > ZileLucLuna ...", kB), {}},
        {"DBtx_OreInvo", "160", {}, {"DBtx_OrePont(0)"}},
        {"DBtx_OreInvo", "161", w("Atentie, ore invoiri > ZileLucLuna * OrePeZi ...", kB), {}},
        {"DBtx_OreNemot", "160", {}, {"DBtx_OrePont(0)", "DBtx_ZSuspClc"}},
        {"DBtx_OreNemot", "161", w("Atentie, ore nemotivat > ZileLucLuna * OrePeZi ...", kB), {}},
        {"DBtx_ZCFS_CV", "20", {}, {"DBtx_OrePont(0)"}},
        {"DBtx_ZCFS_CV", "21", w("Atentie, zile conc. fara sal. cu vech. > ZileLucLuna ...", kB), {}},
        {"DBtx_ZCFS_FV", "20", {}, {"DBtx_OrePont(0)", "DBtx_ZSuspClc"}},
        {"DBtx_ZCFS_FV", "21", w("Atentie, zile conc. fara salar fara vech. > ZileLucLuna ...", kB), {}},
        {"DBtx_ZBICop", "20", {}, {"DBtx_OrePont(0)"}},
        {"DBtx_ZBICop", "21", QStringLiteral("Atentie, zile crestere copil (2, 3 ani) > Zile lucratoare in luna."), {}},
        {"DBtx_ZLipsa", "20", {}, {"DBtx_ZSuspClc"}},
        {"DBtx_ZLipsa", "21", w("Atentie, zile neangajat / lipsa > ZileLucLuna ...", kB), {}},
        {"DBtx_ZSuspMan", "20", {}, {}, {{"DBtx_ZLipsa", "0"}}},
        {"DBtx_ZSuspMan", "21", w("Atentie, zile pt. alte situatii de suspendare > ZileLucLuna", kC), {}, {{"DBtx_ZLipsa", "0"}}},
        // Within the month, but above the days that the missing days leave.
        {"DBtx_ZSuspMan", "20", w("Atentie, zile pt. alte situatii de suspendare > ZileDisponibile", kC), {},
         {{"DBtx_ZLipsa", "5"}}},
        {"DBtx_ZSuspMan", "15", {}, {}, {{"DBtx_ZLipsa", "5"}}},
    };
    edit();
    for (const Case& c : cases) {
        for (const auto& [b, t] : c.before) type(QLatin1String(b), QLatin1String(t));
        for (const char* r : c.recomputed) type(QLatin1String(r), QStringLiteral("-1"));
        type(QLatin1String(c.box), QLatin1String(c.typed));
        host.clear();
        window->LeaveBox(QLatin1String(c.box));
        const QString id = QLatin1String(c.box) + QLatin1Char(' ') + QLatin1String(c.typed);
        EXPECT_EQ(text(QLatin1String(c.box)), QLatin1String(c.shows ? c.shows : c.typed)) << id.toStdString();
        EXPECT_EQ(warnings(), c.warning.isEmpty() ? QStringList() : QStringList{c.warning})
            << id.toStdString() << "\n" << allBoxes().toStdString();
        for (const char* r : c.recomputed)
            EXPECT_NE(text(QLatin1String(r)), QStringLiteral("-1")) << id.toStdString() << " recomputes " << r;
        // Put the boxes back for the next case.
        for (const auto& [b, t] : c.before) type(QLatin1String(b), QStringLiteral("0"));
        type(QLatin1String(c.box), QStringLiteral("0"));
        host.clear();
    }
}

TEST_F(MonthlyChecksTest, CleaningOfTheTypedText) {
    edit();
    struct Case {
        const char* box;
        const char* typed;
        const char* cleaned;
    };
    // "7,5" is 7.5 as the regional setting shows it, as "7.5" is.
    for (const Case c : {Case{"DBtx_OreInvo", "7,5", "7.5"}, Case{"DBtx_OreInvo", "abc", "0"}, Case{"DBtx_OreInvo", "", "0"},
                         Case{"DBtx_ZCon", "7,5", "7.5"}, Case{"DBtx_OreGarda(0)", "7.5", "7.5"},
                         Case{"DBtx_ZCompConc", "-3", "-3"}, Case{"DBtx_LeiCompConc", "2.5", "3"}}) {
        type(QLatin1String(c.box), QLatin1String(c.typed));
        window->LeaveBox(QLatin1String(c.box));
        EXPECT_EQ(text(QLatin1String(c.box)), QLatin1String(c.cleaned)) << c.box << " " << c.typed;
    }
    // A base box cleans its quantity box and keeps its own text.
    type(QStringLiteral("DBtx_ZDeleg"), QStringLiteral("3,5"));
    type(QStringLiteral("DBtx_LZDeleg"), QStringLiteral("100"));
    type(QStringLiteral("DBtx_LeiDeleg"), QStringLiteral("-1"));
    window->LeaveBox(QStringLiteral("DBtx_LZDeleg"));
    EXPECT_EQ(text(QStringLiteral("DBtx_ZDeleg")), QStringLiteral("3.5"));
    EXPECT_NE(text(QStringLiteral("DBtx_LeiDeleg")), QStringLiteral("-1"));
}

TEST_F(MonthlyChecksTest, NightHoursGiveOneMessage) {
    edit();
    struct Case {
        const char* night;
        const char* worked;
        QString warning;
    };
    for (const Case& c :
         {Case{"161", "100", QStringLiteral("Atentie, OreNoapte > ZileLucLuna * OrePeZi,\rOreNoape > OreEfLuc ...") + kA},
          Case{"161", "170", QStringLiteral("Atentie, OreNoapte > ZileLucLuna * OrePeZi ...") + kA},
          Case{"101", "100", QStringLiteral("Atentie, OreNoapte > OreEfLucrat ...") + kA}, Case{"100", "100", QString()},
          Case{"160", "160", QString()}}) {
        type(QStringLiteral("DBtx_OreEfLuc"), QLatin1String(c.worked));
        type(QStringLiteral("DBtx_OreNoapte"), QLatin1String(c.night));
        type(QStringLiteral("DBtx_LeiNoapte"), QStringLiteral("-1"));
        host.clear();
        window->LeaveBox(QStringLiteral("DBtx_OreNoapte"));
        EXPECT_EQ(warnings(), c.warning.isEmpty() ? QStringList() : QStringList{c.warning}) << c.night << " " << c.worked;
        EXPECT_NE(text(QStringLiteral("DBtx_LeiNoapte")), QStringLiteral("-1"));
    }
}

TEST_F(MonthlyChecksTest, AnnualLeaveAgainstTheMonthAndTheBalance) {
    edit();
    struct Case {
        double due;  // the year's leave days
        const char* typed;
        QString warning;
    };
    for (const Case& c :
         {Case{30, "20", QString()}, Case{30, "21", QStringLiteral("Atentie, zile CO > ZileLucLuna ...") + kA},
          Case{15, "15", QString()}, Case{15, "16", QStringLiteral("Atentie, zile CO ramas negative ...") + kA},
          Case{15, "21", QStringLiteral("Atentie, zile CO > ZileLucLuna, zile CO ramas negative ...") + kA}}) {
        for (const char* f : {"ZCon_CTot", "ZCon_STot", "ZCon_S2Tot", "ZCon_RTot", "zCon_ETot", "zConc", "ZCompCoAnt"})
            record(f, Value(int32_t(0)));
        record("ZCon_NTot", Value(c.due));
        type(QStringLiteral("DBtx_ZCompConc"), QStringLiteral("0"));
        type(QStringLiteral("DBtx_ZCon"), QLatin1String(c.typed));
        type(QStringLiteral("DBtx_LeiCon"), QStringLiteral("-1"));
        host.clear();
        window->LeaveBox(QStringLiteral("DBtx_ZCon"));
        EXPECT_EQ(warnings(), c.warning.isEmpty() ? QStringList() : QStringList{c.warning}) << c.due << " " << c.typed;
        EXPECT_EQ(text(QStringLiteral("DBtx_Zco(2)")), QString::number(c.due - QString::fromLatin1(c.typed).toDouble()));
        EXPECT_NE(text(QStringLiteral("DBtx_LeiCon")), QStringLiteral("-1"));
    }
    // Compensated days count in the balance.
    record("ZCon_NTot", Value(10.0));
    type(QStringLiteral("DBtx_ZCon"), QStringLiteral("0"));
    for (const auto& [typed, warned] : {std::pair{"10", false}, std::pair{"11", true}}) {
        type(QStringLiteral("DBtx_ZCompConc"), QLatin1String(typed));
        host.clear();
        window->LeaveBox(QStringLiteral("DBtx_ZCompConc"));
        EXPECT_EQ(warnings(), warned ? QStringList{QStringLiteral("Atentie, zile CO ramas negative ...") + kA} : QStringList())
            << typed;
    }
}

TEST_F(MonthlyChecksTest, SuspensionDaysWithinTheMonthChangeNothing) {
    edit();
    type(QStringLiteral("DBtx_ZLipsa"), QStringLiteral("5"));
    type(QStringLiteral("DBtx_ZSuspMan"), QStringLiteral("20"));
    const QString clc = text(QStringLiteral("DBtx_ZSuspClc"));
    host.clear();
    window->LeaveBox(QStringLiteral("DBtx_ZSuspMan"));
    EXPECT_EQ(warnings(),
              QStringList{QStringLiteral("Atentie, zile pt. alte situatii de suspendare > ZileDisponibile") + kC});
    EXPECT_EQ(text(QStringLiteral("DBtx_ZSuspMan")), QStringLiteral("20"));
    EXPECT_EQ(text(QStringLiteral("DBtx_ZLipsa")), QStringLiteral("5"));
    EXPECT_EQ(text(QStringLiteral("DBtx_ZSuspClc")), clc);
}

TEST_F(MonthlyChecksTest, TypedParentsDaysAmountIsReplacedByTheComputedOne) {
    edit();
    type(QStringLiteral("DBtx_Zile75"), QStringLiteral("0"));
    type(QStringLiteral("DBtx_Zile75Plus"), QStringLiteral("0"));
    for (const char* b : {"DBtx_Lei75", "DBtx_Lei75Plus"}) {
        type(QLatin1String(b), QStringLiteral("999"));
        window->LeaveBox(QLatin1String(b));
        EXPECT_EQ(text(QLatin1String(b)), QStringLiteral("0")) << b << ": no days, no amount";
    }
}

TEST_F(MonthlyChecksTest, HourlyRateShowsTheDecimalsOfTheCurrency) {
    keep(GCf_BzPlCuOra, Value(int32_t(0)));
    for (const auto& [inRon, expected] : {std::pair{int16_t(0), "12.50"}, std::pair{int16_t(1), "12.5000"}}) {
        keep(GCf_InRon, inRon);
        edit();
        type(QStringLiteral("DBtx_OreCuOra"), QStringLiteral("10"));
        type(QStringLiteral("DBtx_LeiOra"), QStringLiteral("12.5"));
        window->LeaveBox(QStringLiteral("DBtx_LeiOra"));
        EXPECT_EQ(text(QStringLiteral("DBtx_LeiOra")), shown(expected)) << inRon;
        EXPECT_EQ(text(QStringLiteral("DBtx_LeiCuOra")), QStringLiteral("125")) << inRon;
        // Leaving it again keeps the decimals the box shows.
        window->LeaveBox(QStringLiteral("DBtx_LeiOra"));
        EXPECT_EQ(text(QStringLiteral("DBtx_LeiOra")), shown(expected)) << inRon;
        EXPECT_EQ(text(QStringLiteral("DBtx_LeiCuOra")), QStringLiteral("125")) << inRon;
    }
}

TEST_F(MonthlyChecksTest, OvertimeOfNetworkZeroInEdition252ShowsZero) {
    keep(GCf_ModCReal, Value(int32_t(252)));
    edit();
    record("Retea", Value(int32_t(0)));
    type(QStringLiteral("DBtx_OreSup(0)"), QStringLiteral("10"));
    type(QStringLiteral("DBtx_LeiSupli"), QStringLiteral("-1"));
    window->LeaveBox(QStringLiteral("DBtx_OreSup(0)"));
    EXPECT_EQ(text(QStringLiteral("DBtx_LeiSupli")), QStringLiteral("0"));
}

TEST_F(MonthlyChecksTest, IncrementsWriteTheirColumnAndShowTheRecomputedAmount) {
    slot(2, 1, 0, 0);   // hours, slot 2
    slot(4, 0, 10, 0);  // percentage entered here, slot 4
    edit();
    struct Case {
        const char* box;
        const char* column;
        const char* amountBox;
        const char* amountColumn;
        const char* tag;
    };
    for (const Case c : {Case{"DBtx_OreSp(0)", "ore_sp2", "DBtx_LeiSp(0)", "lei_sp2", "DBtx_OreSp_Validate"},
                         Case{"DBtx_PrSp(0)", "pr_sp4", "DBtx_LeiSpPr(0)", "lei_sp4", "DBtx_PrSp_Validate"}}) {
        type(QLatin1String(c.box), QStringLiteral("12"));
        type(QLatin1String(c.amountBox), QStringLiteral("-1"));
        host.clear();
        window->LeaveBox(QLatin1String(c.box));
        const auto f = window->rcsPontaj()->Fields();
        EXPECT_DOUBLE_EQ(f->Item(QLatin1String(c.column))->Value().toDouble(), 12) << c.box;
        EXPECT_DOUBLE_EQ(text(QLatin1String(c.amountBox)).toDouble(), f->Item(QLatin1String(c.amountColumn))->Value().toDouble())
            << c.box;
        EXPECT_NE(text(QLatin1String(c.amountBox)), QStringLiteral("-1")) << c.box;
        EXPECT_TRUE(logs().contains(QLatin1String(c.tag) + QStringLiteral(" --- begin"))) << logs().toStdString();
        EXPECT_TRUE(logs().contains(QLatin1String(c.tag) + QStringLiteral(" --- end"))) << c.box;
        EXPECT_EQ(text(QLatin1String(c.box)), QStringLiteral("12")) << "not cleaned";
    }
}

TEST_F(MonthlyChecksTest, EnterMovesOnAndTheLeftBoxIsChecked) {
    edit();
    type(QStringLiteral("DBtx_OreInvo"), QString());
    // Coming into the box checks the box left (the worked hours) first.
    box(QStringLiteral("DBtx_OreInvo"))->findChild<QLineEdit*>(QStringLiteral("txtValueS"))->setFocus();
    QApplication::processEvents();
    host.clear();
    keys(QStringLiteral("DBtx_OreInvo"), QStringLiteral("161"));
    QWidget* f = QApplication::focusWidget();
    EXPECT_FALSE(f && box(QStringLiteral("DBtx_OreInvo"))->isAncestorOf(f)) << "the focus moved on";
    EXPECT_EQ(warnings(), QStringList{QStringLiteral("Atentie, ore invoiri > ZileLucLuna * OrePeZi ...") + kB});
    // Giving the changes up checks nothing.
    auto* editor = box(QStringLiteral("DBtx_OreNemot"))->findChild<QLineEdit*>(QStringLiteral("txtValueS"));
    editor->setFocus();
    QApplication::processEvents();
    QTest::keyClicks(editor, QStringLiteral("500"));
    host.clear();
    host.answer = 6;
    window->RenuntPontaj();
    EXPECT_TRUE(warnings().isEmpty()) << allBoxes().toStdString();
}

TEST_F(MonthlyChecksTest, ChildCareDaysAreCleanedAsTheyChange) {
    edit();
    type(QStringLiteral("DBtx_ZSuspClc"), QStringLiteral("-1"));
    type(QStringLiteral("DBtx_ZBICop"), QStringLiteral("7,5"));
    EXPECT_EQ(text(QStringLiteral("DBtx_ZBICop")), QStringLiteral("7.5"));
    EXPECT_NE(text(QStringLiteral("DBtx_ZSuspClc")), QStringLiteral("-1"));
    EXPECT_TRUE(warnings().isEmpty()) << "the bound is the leaving check's";
}

}  // namespace

}  // namespace corvalt::time
