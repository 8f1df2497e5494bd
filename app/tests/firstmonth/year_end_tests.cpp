// A unit through the year's end, from an empty database, on the clerk's hands of
// FirstMonthTest: the unit made for December 2026, three employees (5000 lei with a
// certificate of ordinary illness from 9 to 11 December, 10000 lei, the minimum wage
// 4325), December's run, "Inchidere perioada" of December with every question answered
// and January's calendar confirmed as proposed; then January 2027 as the closing made
// it: the law of January in its parameters, nothing of December's certificate in its
// timesheet, the 10000 lei employee's certificate from 11 to 13 January, the run
// without a warning of either, the pay sheets, the summary, the slips and the CAS
// declaration against the figures derived by hand in year_end_derivation.md beside this
// file; then January closed and February's pay. A unit made for January 2027 with the
// same employees and the same certificate pays the same January to the leu.
#include "app/tests/firstmonth/first_month_fixture.h"

namespace corvalt::app {

namespace {

// December 2026: 21 working days of 8 hours; the first employee is ill three of them.
const Employee kYearEndStaff[] = {
    {1, "Popescu", "Ion", "1850312400012", 5000, "RO29INGB0000999900000001", 144},
    {2, "Stan", "Vasile", "1781102400035", 10000, "RO72INGB0000999900000003"},
    {3, "Marin", "Elena", "2920410400057", 4325, "RO18INGB0000999900000005"},
};

// A month's pay, derived in year_end_derivation.md: the pay of the hours worked, the
// certificate's days (unpaid, the employer's) and the employer's sick pay, the gross,
// the contributions, the deduction, the taxable income, the tax, the rest to pay, CAM.
struct MonthPay {
    int marca;
    double hoursPay, sickUnpaid, sickUnit, sickPay, brut, cas, cass, dedPers, taxable, impozit, restPlata, bcCam, cam;
};
// January 2027: 18 working days, 144 hours; employee 2 ill from Monday 11 to Wednesday
// 13 January (120 hours worked); no untaxed amount (its act ended on 31.12.2026).
const MonthPay kJanuary[] = {
    {1, 5000, 0, 0, 0, 5000, 1250, 500, 562, 2688, 269, 2981, 5000, 113},
    {2, 8333, 1, 2, 524, 8857, 2214, 886, 0, 5757, 576, 5181, 8857, 199},
    {3, 4325, 0, 0, 0, 4325, 1081, 433, 865, 1946, 195, 2616, 4325, 97},
};
// February 2027: 20 working days, 160 hours, every one of them worked.
const MonthPay kFebruary[] = {
    {1, 5000, 0, 0, 0, 5000, 1250, 500, 562, 2688, 269, 2981, 5000, 113},
    {2, 10000, 0, 0, 0, 10000, 2500, 1000, 0, 6500, 650, 5850, 10000, 225},
    {3, 4325, 0, 0, 0, 4325, 1081, 433, 865, 1946, 195, 2616, 4325, 97},
};

class YearEndTest : public FirstMonthTest {
protected:
    YearEndTest() {
        staff.assign(std::begin(kYearEndStaff), std::end(kYearEndStaff));
        startYear = 2026;
        startMonth = 12;
    }

    static QString january() { return QStringLiteral(" WHERE Anul=2027 AND Luna=1"); }

    // ---- the first employee's certificate of 9 to 11 December, the law's percentage
    // kept ----
    void decemberCertificate() {
        ordinaryCertificate(1, QStringLiteral("7654322"), QStringLiteral("09122026"), QStringLiteral("11122026"),
                            QStringLiteral("idFoiBoala-december"));
        const QString where = QStringLiteral(" FROM pFoiBoala WHERE Anul=2026 AND Luna=12 AND Marca=1");
        ASSERT_EQ(number(QStringLiteral("SELECT COUNT(*)") + where), 1) << "the certificate was not saved";
        // 3 working days: the first unpaid, the other 2 the employer's.
        EXPECT_EQ(number(QStringLiteral("SELECT ZBLNp") + where), 1);
        EXPECT_EQ(number(QStringLiteral("SELECT zBu") + where), 2);
    }

    // ---- the second employee's certificate of Monday 11 to Wednesday 13 January, the
    // law's percentage kept (55 % for an episode of up to 7 days) ----
    void januaryCertificate() {
        ordinaryCertificate(2, QStringLiteral("7654323"), QStringLiteral("11012027"), QStringLiteral("13012027"),
                            QStringLiteral("idFoiBoala-january"));
        const QString where = QStringLiteral(" FROM pFoiBoala") + january() + QStringLiteral(" AND Marca=2");
        ASSERT_EQ(number(QStringLiteral("SELECT COUNT(*)") + where), 1) << "the certificate was not saved";
        EXPECT_EQ(number(QStringLiteral("SELECT ZBLNp") + where), 1);
        EXPECT_EQ(number(QStringLiteral("SELECT zBu") + where), 2);
        EXPECT_EQ(number(QStringLiteral("SELECT zBa") + where), 0);
        // 6 x 10000 over 6 x 21 days: 60000 / 126 = 476.1905, to 0.01.
        EXPECT_NEAR(number(QStringLiteral("SELECT BazaZil") + where), 476.19, 0.005);
        EXPECT_EQ(number(QStringLiteral("SELECT PrClcFB") + where), 55);
    }

    // ---- January's timesheets: the second employee's 120 hours, the others' 144 as
    // the month opened them, typed as the clerk confirms them ----
    void januaryHours() {
        for (Employee& e : staff) e.ore = e.marca == 2 ? 120 : 144;
        timesheets();
    }

    // ---- December as its run left it: the day not paid and the untaxed amount, the
    // premises of what January must not hold ----
    void december() {
        const QString d = QStringLiteral(" WHERE Anul=2026 AND Luna=12");
        EXPECT_EQ(number(QStringLiteral("SELECT ZB_LNp FROM pCorvalt") + d + QStringLiteral(" AND Marca=1")), 1);
        EXPECT_EQ(number(QStringLiteral("SELECT ZB_Uni FROM pCorvalt") + d + QStringLiteral(" AND Marca=1")), 2);
        EXPECT_EQ(number(QStringLiteral("SELECT SumaDedCAS FROM pCorvalt") + d + QStringLiteral(" AND Marca=3")), 200);
        EXPECT_EQ(number(QStringLiteral("SELECT SumaDedCAS FROM pCfgLuna") + d), 200);
    }

    // ---- "Inchidere perioada" of the working month: both questions Yes, the next
    // month's calendar confirmed as proposed (F9); the next month's working days ----
    void closeTheMonth(int days, bool ownValues = false) {
        const int next = GCf_A_s * 12 + GCf_L_s + 1;
        boxes.seen.clear();
        const wt::WindowWatch calendar([] { return wt::activeModal(QStringLiteral("frmC_InitLuna")); },
                                       [](QWidget* w) {
                                           QApplication::setActiveWindow(w);
                                           picture(w, QStringLiteral("idArhLuna-calendar-%1").arg(GCf_L_s));
                                           fkey(9);
                                       });
        chooseOnMenu(QStringLiteral("idArhLuna"));
        (void)QTest::qWaitFor([&] { return GCf_A_s * 12 + GCf_L_s == next; }, wt::kWaitMs);
        ASSERT_EQ(GCf_A_s * 12 + GCf_L_s, next) << "the month was not closed; the boxes: " << boxes.all().toStdString();
        EXPECT_TRUE(boxes.shown(QStringLiteral("S-a incheiat initializarea lunii."))) << boxes.all().toStdString();
        // A new unit holds the law's values: nothing of the clerk's own to name.
        if (!ownValues) {
            EXPECT_FALSE(boxes.shown(QStringLiteral("Valori pastrate"))) << boxes.all().toStdString();
        }
        EXPECT_EQ(GCf_ZiNorm, days);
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

    // ---- "Pontaj lunar" of an employee ill the month before, as the month opens: no
    // sick day, the month's hours ----
    void noSickDays(int marca, int hours) {
        fromMenu(QStringLiteral("idPontaj"), QStringLiteral("frmC_Pontaj"), [&](QWidget* w) {
            fill(control(w, QStringLiteral("DBtx_Marca")), QString::number(marca));
            key(Qt::Key_Return);
            picture(w, QStringLiteral("idPontaj-opened-%1-%2").arg(GCf_L_s).arg(marca));
            EXPECT_EQ(shownAmount(w, "DBtx_zFBneplatite"), 0) << "\"Zile boala neplatite/platite :\"";
            EXPECT_EQ(shownAmount(w, "DBtx_zFBplatite"), 0);
            EXPECT_EQ(shownAmount(w, "DBtx_OrePont(0)"), hours) << "\"Pontat > Ore :\"";
            EXPECT_EQ(shownAmount(w, "DBtx_OrePont(1)"), hours);
            fkey(10);
        });
        const QString where = QStringLiteral(" FROM pCorvalt WHERE Anul=%1 AND Luna=%2 AND Marca=%3")
                                  .arg(GCf_A_s)
                                  .arg(GCf_L_s)
                                  .arg(marca);
        for (const char* c : {"ZB_Cal", "ZB_LNp", "ZB_Uni", "LB_Uni", "ZB_CAS", "LB_CAS"})
            EXPECT_EQ(number(QStringLiteral("SELECT COALESCE(%1,0)").arg(QLatin1String(c)) + where), 0) << c;
        EXPECT_EQ(number(QStringLiteral("SELECT OreEfLuc") + where), hours);
    }

    // ---- the run's check: neither December's untaxed amount nor its sick day ----
    void noWarnings() {
        EXPECT_FALSE(boxes.shown(QStringLiteral("Pontaj lunar peste norma lunii"))) << boxes.all().toStdString();
        EXPECT_FALSE(boxes.shown(QStringLiteral("data pana la care legea a stabilit-o"))) << boxes.all().toStdString();
    }

    // ---- the pay sheets of the working month: "Fisa de salarizare", each number,
    // Enter; then the pay rows ----
    void paySheetsOf(const MonthPay (&pays)[3]) {
        // The boxes of the pay sheet and the figure each shows.
        const std::pair<const char*, double MonthPay::*> shown[] = {
            {"DBtx_ZileBoalUni", &MonthPay::sickUnit}, {"DBtx_LeiBoalUni", &MonthPay::sickPay},
            {"DBtx_CiCAS", &MonthPay::cas},            {"DBtx_CiAsS", &MonthPay::cass},
            {"DBtx_DedPersBz", &MonthPay::dedPers},    {"DBtx_VenitBC", &MonthPay::taxable},
            {"DBtx_ImpozitLC", &MonthPay::impozit},    {"DBtx_RestPlata", &MonthPay::restPlata},
            {"DBtx_BCCAM", &MonthPay::bcCam},          {"DBtx_CAM", &MonthPay::cam},
        };
        fromMenu(QStringLiteral("idFisaSal"), QStringLiteral("frmC_FisaSal"), [&](QWidget* w) {
            for (const MonthPay& p : pays) {
                fill(control(w, QStringLiteral("DBtx_Marca")), QString::number(p.marca));
                key(Qt::Key_Return);
                picture(w, QStringLiteral("idFisaSal-%1-%2").arg(GCf_L_s).arg(p.marca));
                for (const auto& [box, figure] : shown) EXPECT_EQ(shownAmount(w, box), p.*figure) << p.marca << " " << box;
            }
            fkey(10);
        });
        for (const MonthPay& p : pays) {
            SCOPED_TRACE(p.marca);
            const QString where = QStringLiteral(" FROM pCorvalt WHERE Anul=%1 AND Luna=%2 AND Marca=%3")
                                      .arg(GCf_A_s)
                                      .arg(GCf_L_s)
                                      .arg(p.marca);
            const auto column = [&](const char* c) { return number(QStringLiteral("SELECT ") + QLatin1String(c) + where); };
            // The CAS base is the pay without the sick pay, plus the certificates' base;
            // the CASS base holds the sick pay of an ordinary illness.
            const std::pair<const char*, double> expected[] = {
                {"SalEfLuc", p.hoursPay},      {"ZB_LNp", p.sickUnpaid},        {"ZB_Uni", p.sickUnit},
                {"LB_Uni", p.sickPay},         {"CastigBrut", p.brut},          {"Baza_CiCAS", p.brut - p.sickPay},
                {"Bc_CiCASFB", p.sickPay},     {"CiCAS", p.cas},                {"LB_BCCiAsS", p.sickPay},
                {"Baza_CiAsS", p.brut},        {"CiAsS", p.cass},               {"SumaDedCAS", 0},
                {"SumaDedCASS", 0},            {"SumaDedImp", 0},               {"SumaDedCAM", 0},
                {"DedPersBz", p.dedPers},      {"VenitBC", p.taxable},          {"ImpozitLC", p.impozit},
                {"RestPlata", p.restPlata},    {"Baza_CAsM", p.bcCam},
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
            {"Brut", "18182"},                                                         // 5000 + 8857 + 4325
            {"Foi de boala platite de angajator", "524"},                             // employee 2's 2 days
            {"Contributia individuala a angajatilor la fondul CAS (25.00%)", "4545"},  // 1250 + 2214 + 1081
            {"Contributia individuala a angajatilor la fondul AsS (10.00%)", "1819"},  // 500 + 886 + 433
            {"Impozit calculat si retinut", "1040"},                                  // 269 + 576 + 195
            {"Baza calcul contributie asiguratorie pentru munca", "18182"},
            {"Baza calcul contributie asiguratorie pentru munca - deductibila", "0"},  // no untaxed amount
            {"Contributia asiguratorie pentru munca 2.25%", "409"},                   // 18182 x 2.25 % = 409.095
            {"Total CAS angajator de virat", "4545"},
        };
        for (const auto& [explanation, total] : totals)
            EXPECT_EQ(lineAmount(lines, QLatin1String(explanation)), QLatin1String(total)) << explanation;
    }

    // ---- January's slips: each with its rest to pay ----
    void januarySlips() {
        slipsToPdfAndMail();
        for (const MonthPay& p : kJanuary) {
            SCOPED_TRACE(p.marca);
            const QString rest = QString::number(p.restPlata, 'f', 0);
            const QString grouped = rest.size() > 3 ? rest.left(rest.size() - 3) + QStringLiteral("[.,]?") + rest.right(3) : rest;
            EXPECT_TRUE(slips[p.marca].contains(QRegularExpression(QStringLiteral("\\b") + grouped + QStringLiteral("([.,]00)?\\b"))))
                << "the slip shows no rest to pay of " << rest.toStdString();
        }
        EXPECT_TRUE(slips[2].contains(QRegularExpression(QStringLiteral("\\b524([.,]00)?\\b"))))
            << "the slip of employee 2 shows no sick pay of 524";
    }

    // ---- January's CAS declaration: its files read back (year_end_derivation.md, "The
    // CAS declaration") ----
    void januaryDeclaration() {
        casDeclarationOf(2027, 1, 18);
        const auto insured = dbfRecords(writtenFile(QStringLiteral("A11.DBF")));
        EXPECT_EQ(insured.size(), 3u) << fieldNames(insured).toStdString();
        // The days declared, the certificate's days, the base charged, the certificate's
        // base and the CAS of each insured.
        const struct {
            int marca;
            double nn, pp, tt, tv, bass, casat;
        } rows[] = {
            {1, 18, 0, 18, 5000, 0, 1250},
            {2, 15, 3, 18, 8333, 524, 2214},
            {3, 18, 0, 18, 4325, 0, 1081},
        };
        for (const auto& row : rows) {
            SCOPED_TRACE(row.marca);
            const auto* r = recordWith(insured, QStringLiteral("CNP"), QLatin1String(staff[size_t(row.marca - 1)].cnp));
            ASSERT_TRUE(r) << fieldNames(insured).toStdString();
            EXPECT_EQ(dbfNumber(r, "AN"), 2027);
            EXPECT_EQ(dbfNumber(r, "LN"), 1);
            EXPECT_EQ(dbfNumber(r, "NN"), row.nn);
            EXPECT_EQ(dbfNumber(r, "PP"), row.pp);
            EXPECT_EQ(dbfNumber(r, "TT"), row.tt);
            EXPECT_EQ(dbfNumber(r, "TV"), row.tv);
            EXPECT_EQ(dbfNumber(r, "TVN"), row.tv);
            EXPECT_EQ(dbfNumber(r, "BASS"), row.bass);
            EXPECT_EQ(dbfNumber(r, "CASAT"), row.casat);
        }
        const auto employer = dbfRecords(writtenFile(QStringLiteral("A12.DBF")));
        ASSERT_EQ(employer.size(), 1u) << fieldNames(employer).toStdString();
        const std::pair<const char*, double> totals[] = {
            {"FS", 17658},  {"FSN", 17658}, {"TBASS", 524}, {"CASS", 4545},
            {"CASAN", 0},   {"CASVIR", 4545}, {"NRM", 3},
        };
        for (const auto& [field, value] : totals)
            EXPECT_EQ(dbfNumber(&employer.front(), field), value) << field << " " << fieldNames(employer).toStdString();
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
            {"januaryPaySheets", [this] { paySheetsOf(kJanuary); }},
            {"januarySummary", [this] { januarySummary(); }},
            {"januarySlips", [this] { januarySlips(); }},
            {"januaryDeclaration", [this] { januaryDeclaration(); }},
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
             {"decemberCertificate", [&] { decemberCertificate(); }},
             {"payrollRun", [&] { payrollRun(); }},
             {"december", [&] { december(); }},
             {"closeDecember", [&] { closeTheMonth(18); }},
             {"lawOfJanuary", [&] { lawOfJanuary(); }},
             {"noSickDays", [&] { noSickDays(1, 144); }},
             {"januaryCertificate", [&] { januaryCertificate(); }},
             {"januaryHours", [&] { januaryHours(); }},
         },
         januaryPapers(),
         {
             {"closeJanuary", [&] { closeTheMonth(20); }},
             {"noSickDaysInFebruary", [&] { noSickDays(2, 160); }},
             {"februaryRun", [&] { boxes.seen.clear(); payrollRun(); }},
             {"noWarningsInFebruary", [&] { noWarnings(); }},
             {"februaryPaySheets", [&] { paySheetsOf(kFebruary); }},
         }});
}

// The same employees in a unit made for January 2027, every one of them hired on the
// 1st, the second with the same certificate: the same January to the leu.
TEST_F(YearEndTest, AUnitMadeForJanuaryPaysTheSameJanuary) {
    startYear = 2027;
    startMonth = 1;
    for (Employee& e : staff) e.ore = e.marca == 2 ? 120 : 144;
    run({firstMonth(), {{"januaryCertificate", [&] { januaryCertificate(); }}}, januaryPapers()});
}

// A clerk who typed his own untaxed amount in December ("Parametrii lunii", F6, "Suma
// max deductibila din CAS" 250, F9) keeps it in January, although the law's ended on
// 31.12.2026, and the closing's last box names it beside the law's none; the values he
// left as the law had them are January's law (year_end_derivation.md, "The clerk's own
// amount").
TEST_F(YearEndTest, AClerksOwnUntaxedAmountIsKeptAndNamed) {
    run({{
        {"unit", [&] { unit(); }},
        {"ownAmount",
         [&] {
             fromMenu(QStringLiteral("idCfgPL"), QStringLiteral("frmC_CfgPL"), [&](QWidget* w) {
                 fkey(6);
                 fill(control(w, QStringLiteral("TxFm_SumaDedCAS")), QStringLiteral("250"));
                 key(Qt::Key_Tab);
                 picture(w, QStringLiteral("idCfgPL-own-untaxed"));
                 fkey(9);
                 fkey(10);
             });
             EXPECT_EQ(number(QStringLiteral("SELECT SumaDedCAS FROM pCfgLuna WHERE Anul=2026 AND Luna=12")), 250);
         }},
        {"closeDecember", [&] { closeTheMonth(18, true); }},
        {"kept",
         [&] {
             for (const char* line : {"Valori pastrate asa cum le-ati introdus, altfel decat legea lunii 01.2027:",
                                      "Parametrii lunii: Suma max deductibila din CAS : 250, legea lunii: 0 (OUG 89/2025 "
                                      "art. III a stabilit-o pana la 31.12.2026)"})
                 EXPECT_TRUE(boxes.shown(QLatin1String(line))) << boxes.all().toStdString();
             // Only that one: the others were December's law.
             EXPECT_FALSE(boxes.shown(QStringLiteral("Suma max deductibila din CASS"))) << boxes.all().toStdString();
             const std::pair<const char*, double> values[] = {
                 {"SumaDedCAS", 250}, {"SumaDedCASS", 0}, {"SumaDedIMP", 0}, {"SumaDedCAM", 0}, {"SalMax", 0}};
             for (const auto& [column, value] : values)
                 EXPECT_EQ(number(QStringLiteral("SELECT %1 FROM pCfgLuna").arg(QLatin1String(column)) + january()), value)
                     << column;
         }},
    }});
}

// ---- annual leave paid by its law, through a new unit's first three months ----

// A unit made for January 2027 (defaults), three employees at 5000 lei: the first with
// 2 days of annual leave in each of January, February and March; the second ill from
// Monday 8 to Friday 12 February and on 2 days of leave in March; the third raised to
// 7000 lei in March, with 2 days of leave in March. The figures are derived in
// annual_leave_derivation.md beside this file.
const Employee kLeaveStaff[] = {
    {1, "Popescu", "Ion", "1850312400012", 5000, "RO29INGB0000999900000001"},
    {2, "Stan", "Vasile", "1781102400035", 5000, "RO72INGB0000999900000003"},
    {3, "Marin", "Elena", "2920410400057", 5000, "RO18INGB0000999900000005"},
};

class AnnualLeaveTest : public YearEndTest {
protected:
    AnnualLeaveTest() {
        staff.assign(std::begin(kLeaveStaff), std::end(kLeaveStaff));
        startYear = 2027;
        startMonth = 1;
    }

    // The month's hours and leave days of each employee: `hours[i]` worked, `leave[i]`
    // days of annual leave.
    void hoursOf(std::initializer_list<int> hours, std::initializer_list<int> leave) {
        auto h = hours.begin();
        auto l = leave.begin();
        for (Employee& e : staff) {
            e.ore = *h++;
            e.zConc = *l++;
        }
        timesheets();
    }

    QString row(int marca) const {
        return QStringLiteral(" WHERE Anul=%1 AND Luna=%2 AND Marca=%3").arg(GCf_A_s).arg(GCf_L_s).arg(marca);
    }

    // ---- every employee, the first hired too, starts with the fund of the unit's
    // county (Cluj: CJ, the fund numbered 12) ----
    void countyFund() {
        const double cluj = number(QStringLiteral("SELECT Cod_CAsS FROM pCaseAsS WHERE Anul=2027 AND Luna=1 AND Codif='CJ'"));
        EXPECT_EQ(cluj, 12) << "the month holds no fund of Cluj";
        for (const Employee& e : staff)
            EXPECT_EQ(number(QStringLiteral("SELECT COALESCE(CodCasaSan,0) FROM pPerson WHERE Marca=%1").arg(e.marca)),
                      cluj)
                << "employee " << e.marca;
        EXPECT_EQ(number(QStringLiteral("SELECT ParticConc FROM pCfgExt WHERE Anul=2027 AND Luna=1")), 6)
            << "a new unit starts with the leave mode of the law";
    }

    // ---- "Pontaj lunar" before the run: the daily leave amount and the leave amount
    // are the run's, shown empty with "la recalcul" ----
    void leaveAtTheRun(int marca) {
        fromMenu(QStringLiteral("idPontaj"), QStringLiteral("frmC_Pontaj"), [&](QWidget* w) {
            fill(control(w, QStringLiteral("DBtx_Marca")), QString::number(marca));
            key(Qt::Key_Return);
            picture(w, QStringLiteral("idPontaj-leave-%1-%2").arg(GCf_L_s).arg(marca));
            for (const char* name : {"DBtx_MedZCo1", "DBtx_LeiCon"}) {
                auto* box = control(w, QLatin1String(name));
                auto* e = box ? box->findChild<QLineEdit*>(QStringLiteral("txtValueS")) : nullptr;
                ASSERT_TRUE(e) << name;
                EXPECT_EQ(e->text(), QString()) << name;
                EXPECT_EQ(e->placeholderText(), QStringLiteral("la recalcul")) << name;
            }
            fkey(10);
        });
    }

    // ---- the run: no question where the month holds its law ----
    void runWithoutAQuestion() {
        boxes.seen.clear();
        payrollRun();
        EXPECT_FALSE(boxes.shown(QStringLiteral("Se calculeaza totusi"))) << boxes.all().toStdString();
    }

    // ---- the run's leave of each employee: the daily amount (to 0.0001) and the
    // amount (to the leu) ----
    void leavePaid(std::initializer_list<std::pair<double, double>> paid) {
        int marca = 1;
        for (const auto& [daily, amount] : paid) {
            SCOPED_TRACE(marca);
            if (amount > 0) {
                EXPECT_NEAR(number(QStringLiteral("SELECT MedZCo1 FROM pExtensii") + row(marca)), daily, 0.00005);
            }
            EXPECT_NEAR(number(QStringLiteral("SELECT LeiConc FROM pExtensii") + row(marca)), amount, 0.005);
            ++marca;
        }
    }

    // ---- the second employee's certificate of Monday 8 to Friday 12 February ----
    void februaryCertificate() {
        ordinaryCertificate(2, QStringLiteral("7654324"), QStringLiteral("08022027"), QStringLiteral("12022027"),
                            QStringLiteral("idFoiBoala-february"));
        EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM pFoiBoala WHERE Anul=2027 AND Luna=2 AND Marca=2")), 1)
            << "the certificate was not saved";
    }

    // ---- "Date de salarizare": the third employee's salary raised ----
    void raise(int marca, int salary) {
        fromMenu(QStringLiteral("idDaSal"), QStringLiteral("frmC_DaSal"), [&](QWidget* w) {
            fill(control(w, QStringLiteral("DBtx_Marca")), QString::number(marca));
            key(Qt::Key_Return);
            fkey(6);
            fill(control(w, QStringLiteral("DBtx_Salar")), QString::number(salary));
            key(Qt::Key_Tab);
            fkey(9);
            fkey(10);
        });
        EXPECT_NEAR(number(QStringLiteral("SELECT Salar FROM pCorvalt") + row(marca)), salary, 1e-6);
    }
};

TEST_F(AnnualLeaveTest, ANewUnitPaysAnnualLeaveByTheThreeMonthAverage) {
    run({{
        {"unit", [&] { unit(); }},
        {"workPlaceAndFunction", [&] { workPlaceAndFunction(); }},
        {"employees", [&] { employees(); }},
        {"countyFund", [&] { countyFund(); }},
        {"salaryData", [&] { salaryData(); }},
        {"newHiresDeduct", [&] { newHiresDeduct(); }},
        // January: 18 working days (144 hours).
        {"januaryHours", [&] { hoursOf({128, 144, 144}, {2, 0, 0}); }},
        {"januaryLeaveAtTheRun", [&] { leaveAtTheRun(1); }},
        {"januaryRun", [&] { runWithoutAQuestion(); }},
        {"januaryLeave", [&] { leavePaid({{277.7778, 556}, {0, 0}, {0, 0}}); }},
        {"closeJanuary", [&] { closeTheMonth(20); }},
        // February: 20 working days (160 hours); the second employee ill 5 of them.
        {"februaryCertificate", [&] { februaryCertificate(); }},
        {"februaryHours", [&] { hoursOf({144, 120, 160}, {2, 0, 0}); }},
        {"februaryLeaveAtTheRun", [&] { leaveAtTheRun(1); }},
        // The short certificate's percentage is asked about (a cardiovascular illness
        // pays 75 %): the clerk answers Yes.
        {"februaryRun", [&] { boxes.seen.clear(); payrollRun(); }},
        {"februaryLeave", [&] { leavePaid({{277.7778, 556}, {0, 0}, {0, 0}}); }},
        {"closeFebruary", [&] { closeTheMonth(23); }},
        // March: 23 working days (184 hours).
        {"marchRaise", [&] { raise(3, 7000); }},
        {"marchHours", [&] { hoursOf({168, 168, 168}, {2, 2, 2}); }},
        {"marchLeaveAtTheRun", [&] { leaveAtTheRun(1); }},
        {"marchRun", [&] { runWithoutAQuestion(); }},
        {"marchLeave", [&] { leavePaid({{263.1579, 526}, {263.1579, 526}, {304.3478, 609}}); }},
    }});
}

// The mean working days of a month ("Numar mediu zile lucratoare", the divisor of an
// hourly rate over an average month): a unit made for December 2026 starts with
// 2026's, 250 working days / 12 = 20.83; December's closing carries it into January,
// whose opening proposes 2027's, 252 / 12 = 21 (the years' working days counted in
// setup/tests/unitdata_tests.cpp, TheFirstMonthsWorkingDaysAreItsCalendars), and names
// nothing. A mean the clerk typed in December (20) is his own: January keeps it and
// the closing's last box names it beside the year's.
class YearMeanTest : public YearEndTest {
protected:
    void acrossTheYear(bool own) {
        run({{
            {"unit", [&] { unit(); }},
            {"december",
             [&] {
                 EXPECT_NEAR(number(QStringLiteral("SELECT nmzl FROM pCfgLuna WHERE Anul=2026 AND Luna=12")), 20.83, 0.00001);
                 if (!own) return;
                 fromMenu(QStringLiteral("idCfgPL"), QStringLiteral("frmC_CfgPL"), [&](QWidget* w) {
                     fkey(6);
                     fill(control(w, QStringLiteral("TxFm_NMZL")), QStringLiteral("20"));
                     key(Qt::Key_Tab);
                     fkey(9);
                     fkey(10);
                 });
                 EXPECT_EQ(number(QStringLiteral("SELECT nmzl FROM pCfgLuna WHERE Anul=2026 AND Luna=12")), 20);
             }},
            {"closeDecember", [&] { closeTheMonth(18, own); }},
            {"january",
             [&] {
                 EXPECT_NEAR(number(QStringLiteral("SELECT nmzl FROM pCfgLuna") + january()), own ? 20 : 21, 0.00001);
                 const QString line =
                     QStringLiteral("Numar mediu zile lucratoare : 20, media anului 2027: 21 (252 zile lucratoare / 12)");
                 EXPECT_EQ(boxes.shown(line), own) << boxes.all().toStdString();
             }},
        }});
    }
};

TEST_F(YearMeanTest, JanuaryProposesTheYearsMeanWorkingDays) {
    acrossTheYear(false);
}

TEST_F(YearMeanTest, JanuaryKeepsAndNamesTheClerksOwnMean) {
    acrossTheYear(true);
}

}  // namespace

}  // namespace corvalt::app
