// A unit through the year's end, from an empty database, on the clerk's hands of
// FirstMonthTest: the unit made for December 2026, three employees (5000 lei, 10000
// lei with a certificate of ordinary illness from 9 to 11 December, the minimum wage
// 4325), December's run, "Inchidere perioada" of December with every question answered
// and January's calendar confirmed as proposed; then January 2027 as the closing made
// it: the law of January in its parameters, nothing of December's certificate in its
// timesheet, the run without a warning of either, the pay sheets, the summary and the
// slips against the figures derived by hand in year_end_derivation.md beside this
// file. A unit made for January 2027 with the same employees pays the same January to
// the leu.
#include "app/tests/firstmonth/first_month_fixture.h"

namespace corvalt::app {

namespace {

// December 2026: 21 working days of 8 hours; the second employee is ill three of them.
const Employee kYearEndStaff[] = {
    {1, "Popescu", "Ion", "1850312400012", 5000, "RO29INGB0000999900000001"},
    {2, "Stan", "Vasile", "1781102400035", 10000, "RO72INGB0000999900000003", 144},
    {3, "Marin", "Elena", "2920410400057", 4325, "RO18INGB0000999900000005"},
};

// January 2027, derived in year_end_derivation.md: 18 working days, 144 hours, all of
// them worked by every employee; no untaxed amount (its act ended on 31.12.2026).
struct JanuaryPay {
    int marca;
    double brut, cas, cass, dedPers, taxable, impozit, restPlata, bcCam, cam;
};
const JanuaryPay kJanuary[] = {
    {1, 5000, 1250, 500, 562, 2688, 269, 2981, 5000, 113},
    {2, 10000, 2500, 1000, 0, 6500, 650, 5850, 10000, 225},
    {3, 4325, 1081, 433, 865, 1946, 195, 2616, 4325, 97},
};

class YearEndTest : public FirstMonthTest {
protected:
    YearEndTest() {
        staff.assign(std::begin(kYearEndStaff), std::end(kYearEndStaff));
        startYear = 2026;
        startMonth = 12;
    }

    static QString january() { return QStringLiteral(" WHERE Anul=2027 AND Luna=1"); }

    // ---- employee 2's certificate of 9 to 11 December, the law's percentage kept ----
    void certificate() {
        ordinaryCertificate(2, QStringLiteral("7654322"), QStringLiteral("09122026"), QStringLiteral("11122026"),
                            QStringLiteral("idFoiBoala-december"));
        const QString where = QStringLiteral(" FROM pFoiBoala WHERE Anul=2026 AND Luna=12 AND Marca=2");
        ASSERT_EQ(number(QStringLiteral("SELECT COUNT(*)") + where), 1) << "the certificate was not saved";
        // 3 working days: the first unpaid, the other 2 the employer's.
        EXPECT_EQ(number(QStringLiteral("SELECT ZBLNp") + where), 1);
        EXPECT_EQ(number(QStringLiteral("SELECT zBu") + where), 2);
    }

    // ---- December as its run left it: the day not paid and the untaxed amount, the
    // premises of what January must not hold ----
    void december() {
        const QString d = QStringLiteral(" WHERE Anul=2026 AND Luna=12");
        EXPECT_EQ(number(QStringLiteral("SELECT ZB_LNp FROM pCorvalt") + d + QStringLiteral(" AND Marca=2")), 1);
        EXPECT_EQ(number(QStringLiteral("SELECT ZB_Uni FROM pCorvalt") + d + QStringLiteral(" AND Marca=2")), 2);
        EXPECT_EQ(number(QStringLiteral("SELECT SumaDedCAS FROM pCorvalt") + d + QStringLiteral(" AND Marca=3")), 200);
        EXPECT_EQ(number(QStringLiteral("SELECT SumaDedCAS FROM pCfgLuna") + d), 200);
    }

    // ---- "Inchidere perioada" of December: both questions Yes, January's calendar
    // confirmed as proposed (F9) ----
    void closeDecember() {
        const wt::WindowWatch calendar([] { return wt::activeModal(QStringLiteral("frmC_InitLuna")); },
                                       [](QWidget* w) {
                                           QApplication::setActiveWindow(w);
                                           picture(w, QStringLiteral("idArhLuna-calendar-january"));
                                           fkey(9);
                                       });
        chooseOnMenu(QStringLiteral("idArhLuna"));
        (void)QTest::qWaitFor([] { return GCf_A_s == 2027; }, wt::kWaitMs);
        ASSERT_EQ(GCf_A_s * 12 + GCf_L_s, 2027 * 12 + 1)
            << "December was not closed; the boxes: " << boxes.all().toStdString();
        EXPECT_TRUE(boxes.shown(QStringLiteral("S-a incheiat initializarea lunii."))) << boxes.all().toStdString();
        // The new unit holds the law's values: nothing of the clerk's own to name.
        EXPECT_FALSE(boxes.shown(QStringLiteral("Valori pastrate"))) << boxes.all().toStdString();
        // 31 days less 10 of the weekends, less 1, 6 and 7 January: 18 working days.
        EXPECT_EQ(GCf_ZiNorm, 18);
    }

    // ---- January's parameters as the closing made them: the law of January 2027 ----
    void lawOfJanuary() {
        const std::pair<const char*, double> values[] = {
            {"SumaDedCAS FROM pCfgLuna", 0},  {"SumaDedCASS FROM pCfgLuna", 0}, {"SumaDedIMP FROM pCfgLuna", 0},
            {"SumaDedCAM FROM pCfgLuna", 0},  {"SalMax FROM pCfgLuna", 0},      {"SalMin FROM pCfgLuna", 4325},
            {"C_CASin FROM pCfgLuna", 25},    {"Ca_AsS FROM pCfgLuna", 10},     {"pCAsM FROM pCfgLuna", 2.25},
            {"LimInfDeg FROM pCfgExt", 4325}, {"LimSupDeg FROM pCfgExt", 6325}, {"ZiNorm FROM pCfgLuna", 18},
        };
        for (const auto& [what, value] : values)
            EXPECT_NEAR(number(QStringLiteral("SELECT ") + QLatin1String(what) + january()), value, 1e-6) << what;
        EXPECT_NEAR(GCf_SumaDedCAS.toDouble(), 0, 1e-6) << "the work goes on with December's untaxed amount";
        EXPECT_NEAR(GCf_SalMax.toDouble(), 0, 1e-6);
    }

    // ---- "Pontaj lunar" of employee 2 in January: no sick day, the month's hours ----
    void januaryTimesheet() {
        fromMenu(QStringLiteral("idPontaj"), QStringLiteral("frmC_Pontaj"), [&](QWidget* w) {
            fill(control(w, QStringLiteral("DBtx_Marca")), QStringLiteral("2"));
            key(Qt::Key_Return);
            picture(w, QStringLiteral("idPontaj-january-2"));
            EXPECT_EQ(shownAmount(w, "DBtx_zFBneplatite"), 0) << "\"Zile boala neplatite/platite :\"";
            EXPECT_EQ(shownAmount(w, "DBtx_zFBplatite"), 0);
            EXPECT_EQ(shownAmount(w, "DBtx_OrePont(0)"), 144) << "\"Pontat > Ore :\"";
            EXPECT_EQ(shownAmount(w, "DBtx_OrePont(1)"), 144);
            fkey(10);
        });
        for (const char* c : {"ZB_Cal", "ZB_LNp", "ZB_Uni", "LB_Uni", "ZB_CAS", "LB_CAS"})
            EXPECT_EQ(number(QStringLiteral("SELECT COALESCE(%1,0) FROM pCorvalt").arg(QLatin1String(c)) + january() +
                             QStringLiteral(" AND Marca=2")),
                      0)
                << c;
        EXPECT_EQ(number(QStringLiteral("SELECT OreEfLuc FROM pCorvalt") + january() + QStringLiteral(" AND Marca=2")),
                  144);
    }

    // ---- the run's check: neither December's untaxed amount nor its sick day ----
    void noWarnings() {
        EXPECT_FALSE(boxes.shown(QStringLiteral("Pontaj lunar peste norma lunii"))) << boxes.all().toStdString();
        EXPECT_FALSE(boxes.shown(QStringLiteral("data pana la care legea a stabilit-o"))) << boxes.all().toStdString();
    }

    void januaryPaySheets() {
        // The boxes of the pay sheet and the figure each shows.
        const std::pair<const char*, double JanuaryPay::*> shown[] = {
            {"DBtx_CiCAS", &JanuaryPay::cas},         {"DBtx_CiAsS", &JanuaryPay::cass},
            {"DBtx_DedPersBz", &JanuaryPay::dedPers}, {"DBtx_VenitBC", &JanuaryPay::taxable},
            {"DBtx_ImpozitLC", &JanuaryPay::impozit}, {"DBtx_RestPlata", &JanuaryPay::restPlata},
            {"DBtx_BCCAM", &JanuaryPay::bcCam},       {"DBtx_CAM", &JanuaryPay::cam},
        };
        fromMenu(QStringLiteral("idFisaSal"), QStringLiteral("frmC_FisaSal"), [&](QWidget* w) {
            for (const JanuaryPay& p : kJanuary) {
                fill(control(w, QStringLiteral("DBtx_Marca")), QString::number(p.marca));
                key(Qt::Key_Return);
                picture(w, QStringLiteral("idFisaSal-january-%1").arg(p.marca));
                for (const auto& [box, figure] : shown) EXPECT_EQ(shownAmount(w, box), p.*figure) << p.marca << " " << box;
            }
            fkey(10);
        });
        for (const JanuaryPay& p : kJanuary) {
            SCOPED_TRACE(p.marca);
            const QString where = QStringLiteral(" FROM pCorvalt") + january() + QStringLiteral(" AND Marca=%1").arg(p.marca);
            const auto column = [&](const char* c) { return number(QStringLiteral("SELECT ") + QLatin1String(c) + where); };
            const std::pair<const char*, double> expected[] = {
                {"CastigBrut", p.brut}, {"Baza_CiCAS", p.brut}, {"CiCAS", p.cas},          {"Baza_CiAsS", p.brut},
                {"CiAsS", p.cass},      {"SumaDedCAS", 0},      {"SumaDedCASS", 0},        {"SumaDedImp", 0},
                {"SumaDedCAM", 0},      {"DedPersBz", p.dedPers}, {"VenitBC", p.taxable},  {"ImpozitLC", p.impozit},
                {"RestPlata", p.restPlata}, {"Baza_CAsM", p.bcCam}, {"ZB_LNp", 0},
            };
            for (const auto& [c, value] : expected) EXPECT_NEAR(column(c), value, 0.005) << c;
        }
    }

    // ---- January's summary: "Liste de salarizare", "State de plata", "Centralizator",
    // F13, exported as a table ----
    void januarySummary() {
        fromMenu(QStringLiteral("idLsSal"), QStringLiteral("frmC_CfgLst1"), [&](QWidget* w) {
            chooseIn(control(w, QStringLiteral("DBcb_TipLista(0)")), QStringLiteral("State de plata"));
            chooseIn(control(w, QStringLiteral("DBcb_TipLista(1)")), QStringLiteral("Centralizator"));
            previewToFile({QStringLiteral("centralizator-ianuarie.csv")}, [] { fkey(13); });
            fkey(10);
        });
        const QStringList lines = tableLines(QStringLiteral("centralizator-ianuarie.csv"));
        ASSERT_FALSE(lines.isEmpty()) << "the summary was not exported as a table";
        // Derived in year_end_derivation.md ("The summary").
        const std::pair<const char*, const char*> totals[] = {
            {"Brut", "19325"},                                                         // 5000 + 10000 + 4325
            {"Contributia individuala a angajatilor la fondul CAS (25.00%)", "4831"},  // 1250 + 2500 + 1081
            {"Contributia individuala a angajatilor la fondul AsS (10.00%)", "1933"},  // 500 + 1000 + 433
            {"Impozit calculat si retinut", "1114"},                                  // 269 + 650 + 195
            {"Baza calcul contributie asiguratorie pentru munca", "19325"},
            {"Baza calcul contributie asiguratorie pentru munca - deductibila", "0"},  // no untaxed amount
            {"Contributia asiguratorie pentru munca 2.25%", "435"},                   // 19325 x 2.25 % = 434.8125
            {"Total CAS angajator de virat", "4831"},
        };
        for (const auto& [explanation, total] : totals)
            EXPECT_EQ(lineAmount(lines, QLatin1String(explanation)), QLatin1String(total)) << explanation;
    }

    // ---- January's slips: each with its rest to pay ----
    void januarySlips() {
        slipsToPdfAndMail();
        for (const JanuaryPay& p : kJanuary) {
            SCOPED_TRACE(p.marca);
            const QString rest = QString::number(p.restPlata, 'f', 0);
            const QString grouped = rest.size() > 3 ? rest.left(rest.size() - 3) + QStringLiteral("[.,]?") + rest.right(3) : rest;
            EXPECT_TRUE(slips[p.marca].contains(QRegularExpression(QStringLiteral("\\b") + grouped + QStringLiteral("([.,]00)?\\b"))))
                << "the slip shows no rest to pay of " << rest.toStdString();
        }
    }

    using Steps = std::vector<std::pair<const char*, std::function<void()>>>;

    // The unit's first month as the clerk sets it up: the unit, its employees, their
    // salaries and timesheets, the run.
    Steps firstMonth() {
        return {
            {"unit", [this] { unit(); }},
            {"workPlaceAndFunction", [this] { workPlaceAndFunction(); }},
            {"employees", [this] { employees(); }},
            {"addressAndEmail", [this] { addressAndEmail(); }},
            {"salaryData", [this] { salaryData(); }},
            {"newHiresDeduct", [this] { newHiresDeduct(); }},
            {"timesheets", [this] { timesheets(); }},
        };
    }
    // January's run and papers.
    Steps januaryPapers() {
        return {
            {"januaryRun", [this] { boxes.seen.clear(); payrollRun(); }},
            {"noWarnings", [this] { noWarnings(); }},
            {"januaryPaySheets", [this] { januaryPaySheets(); }},
            {"januarySummary", [this] { januarySummary(); }},
            {"januarySlips", [this] { januarySlips(); }},
        };
    }

    void run(const std::vector<Steps>& parts) {
        for (const Steps& steps : parts)
            for (const auto& [name, step] : steps) {
                SCOPED_TRACE(name);
                step();
                if (HasFatalFailure()) {
                    ADD_FAILURE() << "the months stopped at " << name;
                    return;
                }
            }
    }
};

TEST_F(YearEndTest, AUnitMadeForDecemberPaysJanuaryByTheLawOfJanuary) {
    run({firstMonth(),
         {
             {"certificate", [&] { certificate(); }},
             {"payrollRun", [&] { payrollRun(); }},
             {"december", [&] { december(); }},
             {"closeDecember", [&] { closeDecember(); }},
             {"lawOfJanuary", [&] { lawOfJanuary(); }},
             {"januaryTimesheet", [&] { januaryTimesheet(); }},
         },
         januaryPapers()});
}

// The same employees in a unit made for January 2027: every one of them hired on the
// 1st, 144 hours worked; the same January to the leu.
TEST_F(YearEndTest, AUnitMadeForJanuaryPaysTheSameJanuary) {
    startYear = 2027;
    startMonth = 1;
    for (Employee& e : staff) e.ore = 144;
    run({firstMonth(), januaryPapers()});
}

}  // namespace

}  // namespace corvalt::app
