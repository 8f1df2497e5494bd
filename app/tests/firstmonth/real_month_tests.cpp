// A new unit's first month as the law of that month has it, from an empty database:
// the unit created for December 2026 as the README says, then only the employees, their
// salaries and timesheets typed (the month's working days are its calendar's, nothing
// is typed in "Parametrii lunii"), one of them with a three-day
// certificate of ordinary illness paid at the percentage the clerk types over the law's,
// another with a dependant typed in "Coasigurati", a third on the minimum wage with its
// untaxed part; the pay sheets, the summary's lines and the sick employee's slip against
// the figures derived by hand in first_month_derivation.md beside this file ("A new
// unit's real month").
#include "app/tests/firstmonth/first_month_fixture.h"
#include "controls/text/TextNrFormat.h"
#include "data/RoutineRegistry.h"
#include "staff/frmC_FisaSal.h"

namespace corvalt::app {

namespace {

// The text a box of a window shows.
QString shownText(QWidget* w, const char* name) {
    auto* box = w->findChild<QWidget*>(QLatin1String(name));
    EXPECT_TRUE(box) << name;
    auto* e = box ? (qobject_cast<QLineEdit*>(box) ? qobject_cast<QLineEdit*>(box) : box->findChild<QLineEdit*>()) : nullptr;
    return e ? e->text().trimmed() : QString();
}

// December 2026: 23 weekdays less 1 December (a Tuesday) and 25 December (a Friday), 21
// working days of 8 hours; minimum wage 4325. The third is ill from Wednesday 9 to
// Friday 11 December (3 working days), so he works 18 days. The fourth has one
// dependant, his daughter; the fifth is paid the minimum wage.
const Employee kRealStaff[] = {
    {1, "Popescu", "Ion", "1850312400012", 5000, "RO29INGB0000999900000001"},
    {2, "Ionescu", "Maria", "2900715400020", 4600, "RO02INGB0000999900000002"},
    {3, "Stan", "Vasile", "1781102400035", 10000, "RO72INGB0000999900000003", 144},
    {4, "Dobre", "Mihai", "1880205400040", 4500, "RO45INGB0000999900000004"},
    {5, "Marin", "Elena", "2920410400057", 4325, "RO18INGB0000999900000005"},
};

// The pay sheets, derived by hand in first_month_derivation.md: the pay of the hours
// worked, the certificate's days (unpaid first day, the employer's) and sick pay, the
// gross, the CAS and CASS with their bases, the untaxed part of the minimum wage, the
// personal deduction, the taxable income, the tax, the net, the CAM base and CAM.
struct RealPay {
    int marca;
    double hoursPay, sickDaysUnpaid, sickDaysUnit, sickPayUnit, brut, casBase, cas, cassBase, cass, untaxed, dedPers,
        taxable, impozit, restPlata, bcCam, cam;
};
const RealPay kRealDecember[] = {
    {1, 5000, 0, 0, 0, 5000, 5000, 1250, 5000, 500, 0, 562, 2688, 269, 2981, 5000, 113},
    {2, 4600, 0, 0, 0, 4600, 4600, 1150, 4600, 460, 0, 735, 2255, 226, 2764, 4600, 104},
    {3, 8571, 1, 2, 714, 9285, 9285, 2321, 9285, 929, 0, 0, 6035, 604, 5431, 9285, 209},
    {4, 4500, 0, 0, 0, 4500, 4500, 1125, 4500, 450, 0, 995, 1930, 193, 2732, 4500, 101},
    {5, 4325, 0, 0, 0, 4325, 4325, 1031, 4325, 413, 200, 865, 1816, 182, 2699, 4325, 93},
};

// A new unit's own first month, on the clerk's hands of FirstMonthTest.
class NewUnitMonthTest : public FirstMonthTest {
protected:
    // The clerk's steps in their order; the month stops at the first that fails
    // fatally, naming it.
    void runSteps(std::initializer_list<std::pair<const char*, std::function<void()>>> steps) {
        for (const auto& [name, run] : steps) {
            SCOPED_TRACE(name);
            run();
            if (HasFatalFailure()) {
                ADD_FAILURE() << "the month stopped at " << name;
                return;
            }
        }
    }

    QString monthWhere() const { return QStringLiteral(" WHERE Anul=%1 AND Luna=%2").arg(startYear).arg(startMonth); }

    // ---- "Parametrii lunii" as it opens, left with F10, nothing typed: the working
    // days of the month's calendar in "Numar zile lucratoare:" and the year's mean in
    // "Numar mediu zile lucratoare:", stored and loaded. The units here are made in
    // 2026: 250 working days / 12 = 20.83 (counted in setup/tests/unitdata_tests.cpp,
    // TheFirstMonthsWorkingDaysAreItsCalendars) ----
    static constexpr double kMean2026 = 20.83;
    void monthAsItOpens(int days) {
        const bool opened = fromMenu(QStringLiteral("idCfgPL"), QStringLiteral("frmC_CfgPL"), [&](QWidget* w) {
            picture(w, QStringLiteral("idCfgPL-as-it-opens"));
            EXPECT_EQ(shownText(w, "DBtx_ZiNorm"), QString::number(days)) << "\"Numar zile lucratoare:\"";
            auto* box = w->findChild<zenthor::TextNrFormat*>(QStringLiteral("TxFm_NMZL"));
            ASSERT_TRUE(box);
            EXPECT_EQ(box->Text(), QStringLiteral("20.830")) << "\"Numar mediu zile lucratoare:\"";
            fkey(10);
        });
        EXPECT_TRUE(opened);
        EXPECT_EQ(number(QStringLiteral("SELECT ZiNorm FROM pCfgLuna") + monthWhere()), days);
        EXPECT_NEAR(number(QStringLiteral("SELECT NMZL FROM pCfgLuna") + monthWhere()), kMean2026, 1e-5);
        EXPECT_EQ(GCf_ZiNorm, days);
        EXPECT_NEAR(double(GCf_NMZL), kMean2026, 1e-5);
    }
};

class RealMonthTest : public NewUnitMonthTest {
protected:
    RealMonthTest() {
        staff.assign(std::begin(kRealStaff), std::end(kRealStaff));
        startYear = 2026;
        startMonth = 12;
    }

    // ---- what the new unit starts with, the premises of the derivation: the law of
    // December 2026 (minimum wage and the deduction's limits, the untaxed part, the
    // sick leave's percentages and payers, the indemnities in the CAS and CASS bases)
    // and the month's calendar; nothing of it typed ----
    void lawOfTheMonth() {
        const QString month = monthWhere();
        const std::pair<const char*, double> values[] = {
            {"SalMin FROM pCfgLuna", 4325},      {"C_CASin FROM pCfgLuna", 25},      {"C_CAS3 FROM pCfgLuna", 25},
            {"Ca_AsS FROM pCfgLuna", 10},        {"pCAsM FROM pCfgLuna", 2.25},      {"SumaDedCAS FROM pCfgLuna", 200},
            {"SumaDedCASS FROM pCfgLuna", 200},  {"SumaDedIMP FROM pCfgLuna", 200},  {"SumaDedCAM FROM pCfgLuna", 200},
            {"SalMax FROM pCfgLuna", 4600},      {"ModImp FROM pCfgExt", 1},         {"LimInfDeg FROM pCfgExt", 4325},
            {"LimSupDeg FROM pCfgExt", 6325},    {"RotDed FROM pCfgExt", 0.5},       {"CASS_CMOug158 FROM pCfgExt", 1},
            {"FBdAsS FROM pCfgFB", 1},           {"CuDetFB FROM pCfgFB", 1},         {"CuFB_obU FROM pCfgFB", 1},
            {"CuFB_obA FROM pCfgFB", 1},         {"PrFB_ob FROM pCfgFB", 75},        {"PrFB_ob2 FROM pCfgFB", 65},
            {"PrFB_ob3 FROM pCfgFB", 55},
        };
        for (const auto& [what, value] : values)
            EXPECT_NEAR(number(QStringLiteral("SELECT ") + QLatin1String(what) + month), value, 1e-6) << what;
        for (const auto& [persons, percent] : {std::pair{0, 20}, {1, 25}, {2, 30}, {3, 35}, {4, 45}})
            EXPECT_NEAR(number(QStringLiteral("SELECT DedMax FROM pDeduceri") + month +
                               QStringLiteral(" AND NrPers=%1").arg(persons)),
                        percent, 1e-6)
                << persons << " dependants";
        // The calendar of the unit's first month, made with the unit: 21 working days,
        // 1 and 25 December public holidays, 26 December a Saturday.
        EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM pCaLun") + month + QStringLiteral(" AND TipZ<>0")), 21)
            << "the month has no calendar of its 21 working days";
        for (const auto& [day, working] : {std::pair{1, 0}, {9, 1}, {10, 1}, {11, 1}, {25, 0}, {26, 0}, {31, 1}})
            EXPECT_EQ(number(QStringLiteral("SELECT TipZ FROM pCaLun") + month + QStringLiteral(" AND Ziua=%1").arg(day)),
                      working)
                << day << " December";
    }

    // ---- the month's working days, which the unit starts with from its calendar:
    // "Parametrii lunii" opened and left with F10, nothing typed ----
    void workingDays() { monthAsItOpens(21); }

    // The payroll summary ("State de plata", "Centralizator", F13), its preview exported
    // to `file` of the month's folder: its lines.
    QStringList summaryLines(const QString& file) {
        fromMenu(QStringLiteral("idLsSal"), QStringLiteral("frmC_CfgLst1"), [&](QWidget* w) {
            chooseIn(control(w, QStringLiteral("DBcb_TipLista(0)")), QStringLiteral("State de plata"));
            chooseIn(control(w, QStringLiteral("DBcb_TipLista(1)")), QStringLiteral("Centralizator"));
            previewToFile({file}, [] { fkey(13); });
            fkey(10);
        });
        return tableLines(file);
    }

    // A certificate as the clerk types it (the fixture's `certificateOfKind`: the
    // head, F4 "BazeCAS" with six months of 21 days and 10000 lei, F6 "CalcZile"), of
    // ordinary illness unless told; the law's percentage read, and where the clerk types
    // his own, "the percentage follows the type" unticked and it typed, F6 again; F9.
    struct Certificate {
        int marca;
        const char* number;
        const char* from;  // ddmmyyyy
        const char* to;
        int lawPercent;
        int typedPercent;  // 0: the law's stays
        const char* type = "Obisnuita";  // the item of the list of types
        const char* code = "01";         // the indemnity code
    };
    void typeCertificate(const Certificate& c) {
        certificateOfKind(c.marca, QLatin1String(c.type), QLatin1String(c.code), QLatin1String(c.number),
                          QLatin1String(c.from), QLatin1String(c.to), QStringLiteral("idFoiBoala-real-days"),
                          [&](QWidget* w) {
            EXPECT_EQ(shownAmount(w, "DBtx_PrClcFB"), c.lawPercent) << "the law's percentage of the episode";
            if (c.typedPercent > 0) {
                EXPECT_TRUE(setTick(w, QStringLiteral("DBck_RecalcProcFB"), false))
                    << "\"the percentage follows the type\" not unticked";
                auto* percent = control(w, QStringLiteral("DBtx_PrClcFB"));
                EXPECT_TRUE(percent && percent->isEnabled()) << "the percentage stays greyed with its switch unticked";
                fill(percent, QString::number(c.typedPercent));
                key(Qt::Key_Tab);
                fkey(6);
                picture(w, QStringLiteral("idFoiBoala-real-typed"));
            }
        });
    }

    // ---- employee 3's certificate: "Foi de boala", the number, Enter, F8, the type,
    // the indemnity code, series and number, the days 9 to 11 December, the grant date,
    // F4 "BazeCAS" with six months of 21 days and 10000 lei (F6, the months, F9, F7
    // "Depune"), F6 "CalcZile"; the law's percentage unticked and 75 typed over it, F6
    // again, F9 ----
    void certificate() {
        typeCertificate({3, "7654321", "09122026", "11122026", 55, 75});
        const QString where = QStringLiteral(" FROM pFoiBoala") + monthWhere() + QStringLiteral(" AND Marca=3");
        ASSERT_EQ(number(QStringLiteral("SELECT COUNT(*)") + where), 1) << "the certificate was not saved";
        EXPECT_EQ(text(QStringLiteral("SELECT CodIAS") + where), QStringLiteral("01"));
        EXPECT_EQ(day(QStringLiteral("SELECT D_InFB") + where), QStringLiteral("2026-12-09"));
        EXPECT_EQ(day(QStringLiteral("SELECT D_SfFB") + where), QStringLiteral("2026-12-11"));
        // 3 calendar days, all working days: the first unpaid (granted after 1 February
        // 2026), the other 2 within the employer's days 2 to 6 of an ordinary illness.
        EXPECT_EQ(number(QStringLiteral("SELECT ZBCal") + where), 3);
        EXPECT_EQ(number(QStringLiteral("SELECT ZBLNp") + where), 1);
        EXPECT_EQ(number(QStringLiteral("SELECT zBu") + where), 2);
        EXPECT_EQ(number(QStringLiteral("SELECT zBa") + where), 0);
        // 6 × 10000 over 6 × 21 days: 60000 / 126 = 476.1905, to 0.01.
        EXPECT_NEAR(number(QStringLiteral("SELECT BazaZil") + where), 476.19, 0.005);
        EXPECT_EQ(number(QStringLiteral("SELECT PrClcFB") + where), 75);
        EXPECT_EQ(number(QStringLiteral("SELECT RecalculProcFB") + where), 0);
    }

    // ---- employee 4's daughter: "Date personale", the number, Enter, F4 "Coasig", F8,
    // the name, Enter, the first name, Enter, the personal code, F9, F10; then in "Date
    // salariale" F6, "Preluare din Pers. in Intretinere" ticked (as his hiring left
    // it), F9 ----
    void dependant() {
        fromMenu(QStringLiteral("idDaPers"), QStringLiteral("frmC_DaPers"), [&](QWidget* w) {
            fill(control(w, QStringLiteral("DBtx_Marca")), QStringLiteral("4"));
            key(Qt::Key_Return);
            const bool opened = inWindow(QStringLiteral("frmC_PersIn"), [] { fkey(4); }, [&](QWidget* d) {
                fkey(8);
                const auto typeInCell = [&](const QString& text) {
                    ASSERT_TRUE(QTest::qWaitFor(
                        [&] {
                            auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget());
                            return e && d->isAncestorOf(e) && e->isVisible() && !e->isReadOnly();
                        },
                        wt::kWaitMs))
                        << "no cell editor";
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
                    typeText(text);
                };
                typeInCell(QStringLiteral("DOBRE"));
                key(Qt::Key_Return);
                typeInCell(QStringLiteral("ELENA"));
                key(Qt::Key_Return);
                typeInCell(QStringLiteral("6150601400044"));
                picture(d, QStringLiteral("frmC_PersIn-typed"));
                fkey(9);
                picture(d, QStringLiteral("frmC_PersIn-saved"));
                fkey(10);
            });
            EXPECT_TRUE(opened) << "F4 opened no dependants window";
            fkey(10);
        });
        const QString where = QStringLiteral(" FROM pPersIn WHERE Marca=4");
        ASSERT_EQ(number(QStringLiteral("SELECT COUNT(*)") + where), 1)
            << "the dependant was not stored; the boxes: " << boxes.seen.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(text(QStringLiteral("SELECT Nume") + where), QStringLiteral("DOBRE"));
        EXPECT_EQ(text(QStringLiteral("SELECT CNP_PersIn") + where), QStringLiteral("6150601400044"));
        EXPECT_EQ(number(QStringLiteral("SELECT InFisFis") + where), 1) << "not counted for the base deduction";
        fromMenu(QStringLiteral("idDaSal"), QStringLiteral("frmC_DaSal"), [&](QWidget* w) {
            fill(control(w, QStringLiteral("DBtx_Marca")), QStringLiteral("4"));
            key(Qt::Key_Return);
            fkey(6);
            EXPECT_TRUE(tickBox(w, QStringLiteral("DBck_DedDinPIn"))) << "\"Preluare din Pers. in Intretinere\" not ticked";
            picture(w, QStringLiteral("idDaSal-dependants-4"));
            fkey(9);
            fkey(10);
        });
        EXPECT_EQ(number(QStringLiteral("SELECT DedDinPIn FROM pCorvalt WHERE Marca=4")), 1);
    }

    void realPaySheets() {
        fromMenu(QStringLiteral("idFisaSal"), QStringLiteral("frmC_FisaSal"), [&](QWidget* w) {
            for (const RealPay& p : kRealDecember) {
                SCOPED_TRACE(p.marca);
                fill(control(w, QStringLiteral("DBtx_Marca")), QString::number(p.marca));
                key(Qt::Key_Return);
                picture(w, QStringLiteral("idFisaSal-real-%1").arg(p.marca));
                EXPECT_EQ(shownAmount(w, "DBtx_ZileBoalUni"), p.sickDaysUnit);
                EXPECT_EQ(shownAmount(w, "DBtx_LeiBoalUni"), p.sickPayUnit);
                EXPECT_EQ(shownAmount(w, "DBtx_CiCAS"), p.cas);
                // A base box shows the base charged: the untaxed part taken off.
                EXPECT_EQ(shownAmount(w, "DBtx_BCCiAsS"), p.cassBase - p.untaxed);
                EXPECT_EQ(shownAmount(w, "DBtx_CiAsS"), p.cass);
                EXPECT_EQ(shownAmount(w, "DBtx_DedPersBz"), p.dedPers);
                EXPECT_EQ(shownAmount(w, "DBtx_VenitBC"), p.taxable);
                EXPECT_EQ(shownAmount(w, "DBtx_ImpozitLC"), p.impozit);
                EXPECT_EQ(shownAmount(w, "DBtx_RestPlata"), p.restPlata);
                EXPECT_EQ(shownAmount(w, "DBtx_BCCAM"), p.bcCam - p.untaxed);
                EXPECT_EQ(shownAmount(w, "DBtx_CAM"), p.cam);
            }
            fkey(10);
        });
        for (const RealPay& p : kRealDecember) {
            SCOPED_TRACE(p.marca);
            const QString where = QStringLiteral(" FROM pCorvalt") + monthWhere() + QStringLiteral(" AND Marca=%1").arg(p.marca);
            const auto column = [&](const char* c) { return number(QStringLiteral("SELECT ") + QLatin1String(c) + where); };
            // The CAS base is the pay without the sick pay plus the certificates' base.
            const std::pair<const char*, double> expected[] = {
                {"SalEfLuc", p.hoursPay},
                {"ZB_LNp", p.sickDaysUnpaid},
                {"ZB_Uni", p.sickDaysUnit},
                {"LB_Uni", p.sickPayUnit},
                {"LB_CAS", 0},
                {"CastigBrut", p.brut},
                {"Baza_CiCAS", p.casBase - p.sickPayUnit},
                {"Bc_CiCASFB", p.sickPayUnit},
                {"CiCAS", p.cas},
                {"LB_BCCiAsS", p.sickPayUnit},
                {"Baza_CiAsS", p.cassBase},
                {"CiAsS", p.cass},
                {"SumaDedCAS", p.untaxed},
                {"SumaDedCASS", p.untaxed},
                {"SumaDedImp", p.untaxed},
                {"SumaDedCAM", p.untaxed},
                {"BzCAS_ORD162022", 0},
                {"CAS_ORD162022", 0},
                {"BzCASS_ORD162022", 0},
                {"CASS_ORD162022", 0},
                {"DedPersBz", p.dedPers},
                {"VenitBC", p.taxable},
                {"ImpozitLC", p.impozit},
                {"RestPlata", p.restPlata},
                {"Baza_CAsM", p.bcCam},
            };
            for (const auto& [c, value] : expected) EXPECT_NEAR(column(c), value, 0.005) << c;
        }
    }

    // ---- the summary: "Liste de salarizare", "State de plata", "Centralizator", F13,
    // exported as a table; its gross, sick-leave, contribution, tax and employer lines ----
    void summary() {
        fromMenu(QStringLiteral("idLsSal"), QStringLiteral("frmC_CfgLst1"), [&](QWidget* w) {
            chooseIn(control(w, QStringLiteral("DBcb_TipLista(0)")), QStringLiteral("State de plata"));
            chooseIn(control(w, QStringLiteral("DBcb_TipLista(1)")), QStringLiteral("Centralizator"));
            previewToFile({QStringLiteral("centralizator-real.csv")}, [] { fkey(13); });
            fkey(10);
        });
        const QStringList lines = tableLines(QStringLiteral("centralizator-real.csv"));
        ASSERT_FALSE(lines.isEmpty()) << "the summary was not exported as a table";
        // Derived in first_month_derivation.md ("The summary").
        const std::pair<const char*, const char*> totals[] = {
            {"Brut", "27710"},                                                         // 5000 + 4600 + 9285 + 4500 + 4325
            {"Foi de boala platite de angajator", "714"},                             // employee 3's 2 days
            {"Contributia individuala a angajatilor la fondul CAS (25.00%)", "6877"},  // 1250 + 1150 + 2321 + 1125 + 1031
            {"Contributia individuala a angajatilor la fondul AsS (10.00%)", "2752"},  // 500 + 460 + 929 + 450 + 413
            // Nobody's base is below the minimum wage but by the untaxed part, which owes
            // no CAS or CASS: the employer pays none in his employees' name.
            {"Contributie CAS angajator platita in numele angajatului ORD 16/2022 (25.00%)", "0"},
            {"Contributia AsS angajator platita in numele angajatilor ORD 16/2022 (10.00%)", "0"},
            {"Contributia datorata de angajati la fondul CAS (25.00%)", "6877"},
            {"Contributia datorata de angajati la fondul AsS (10.00%)", "2752"},
            {"Impozit calculat si retinut", "1474"},                                  // 269 + 226 + 604 + 193 + 182
            {"Baza calcul contributie asiguratorie pentru munca", "27710"},           // the CAM bases
            {"Baza calcul contributie asiguratorie pentru munca - deductibila", "200"},  // employee 5's untaxed part
            {"Contributia asiguratorie pentru munca 2.25%", "619"},                   // 27510 × 2.25 % = 618.975
            {"Total CAS angajator de virat", "6877"},                                 // 0 % of its own + what it withheld
        };
        for (const auto& [explanation, total] : totals)
            EXPECT_EQ(lineAmount(lines, QLatin1String(explanation)), QLatin1String(total)) << explanation;
        for (const QString& line : lines)
            EXPECT_FALSE(line.contains(QStringLiteral("-25.00%")) || line.contains(QStringLiteral("(-")))
                << "a negative employer rate: " << line.toStdString();
    }

    // ---- the slips: employee 3's shows the sick pay the employer owes ----
    void slip() {
        slipsToPdfAndMail();
        const QString three = slips[3];
        EXPECT_TRUE(three.contains(QRegularExpression(QStringLiteral("\\b714([.,]00)?\\b"))))
            << "the slip of employee 3 shows no sick pay of 714";
    }

    void realMonth() {
        runSteps({
            {"unit", [this] { unit(); }},
            {"lawOfTheMonth", [this] { lawOfTheMonth(); }},
            {"workingDays", [this] { workingDays(); }},
            {"workPlaceAndFunction", [this] { workPlaceAndFunction(); }},
            {"employees", [this] { employees(); }},
            {"addressAndEmail", [this] { addressAndEmail(); }},
            {"salaryData", [this] { salaryData(); }},
            {"newHiresDeduct", [this] { newHiresDeduct(); }},
            {"dependant", [this] { dependant(); }},
            {"timesheets", [this] { timesheets(); }},
            {"certificate", [this] { certificate(); }},
            {"payrollRun", [this] { payrollRun(); }},
            {"paySheets", [this] { realPaySheets(); }},
            {"summary", [this] { summary(); }},
            {"slip", [this] { slip(); }},
        });
    }
};

TEST_F(RealMonthTest, ANewUnitsFirstMonthPaysTheLawOfTheMonth) {
    realMonth();
}

// Every number box of the pay sheet and the summary's contributions against the pay's
// own columns, in December 2026 (the law of RealMonthTest), for a month with the
// untaxed part of the minimum wage, a certificate the fund pays part of and the rest
// to pay by card: figures derived by hand in first_month_derivation.md ("The pay
// sheet's boxes").
const Employee kBoxesStaff[] = {
    {1, "Popescu", "Ion", "1850312400012", 4325, "RO29INGB0000999900000001"},
    {2, "Ionescu", "Maria", "2900715400020", 5000, "RO02INGB0000999900000002"},
    {3, "Stan", "Vasile", "1781102400035", 10000, "RO72INGB0000999900000003", 104},
};

// What a box shows, worked out from the pay's own columns of the employee's month (c
// reads one: pCorvalt's, else pExtensii's; the bank code from pPerson). The month has
// no benefits, per-diems or differences, so the deductions the run takes off the bases
// are the untaxed part alone.
using Column = std::function<double(const char*)>;
struct BoxRule {
    const char* box;
    std::function<double(const Column&)> pay;
};
double roundHalfUp(double x) { return std::floor(x + 0.5); }
const BoxRule kBoxRules[] = {
    {"DBtx_OreZi", [](const Column& c) { return c("Ore_Zi"); }},
    {"DBtx_OreNorm", [](const Column& c) { return c("Ore_Normat"); }},
    {"DBtx_Grupa", [](const Column& c) { return c("Grupa"); }},
    {"DBtx_OreEfLuc", [](const Column& c) { return c("OreEfLuc"); }},
    {"DBtx_SalEfLuc", [](const Column& c) { return c("SalEfLuc"); }},
    {"DBtx_LeiSpPerm", [](const Column& c) { return c("LeiSpPerm"); }},
    {"DBtx_LeiSpNepe", [](const Column& c) { return c("LeiSpNepe"); }},
    {"DBtx_ZiConc", [](const Column& c) { return c("ZConc"); }},
    {"DBtx_LeiConc", [](const Column& c) { return c("LeiConc"); }},
    {"DBtx_ZileBoalUni", [](const Column& c) { return c("ZB_Uni"); }},
    {"DBtx_LeiBoalUni", [](const Column& c) { return c("LB_Uni"); }},
    {"DBtx_ZiBoalCAS", [](const Column& c) { return c("ZB_CAS"); }},
    {"DBtx_LeiBoalCAS", [](const Column& c) { return c("LB_CAS"); }},
    {"DBtx_ZBICop", [](const Column& c) { return c("ZB_ICop"); }},
    {"DBtx_AlteDrept", [](const Column& c) { return c("AlteDrept"); }},
    {"DBtx_Diferente", [](const Column& c) { return c("Diferente"); }},
    {"DBtx_Avantaje", [](const Column& c) { return c("Benef"); }},
    {"DBtx_Premii", [](const Column& c) { return c("PremBrut1") + c("PremBrut2"); }},
    {"DBtx_TichCadou", [](const Column& c) { return c("ValTichCadou"); }},
    {"DBtx_AvantajeDed", [](const Column&) { return 0.0; }},
    {"DBtx_DiurnaTotal", [](const Column& c) { return c("DiurnaRO_total") + c("DiurnaStrain_total"); }},
    {"DBtx_DiurnaDed", [](const Column& c) { return c("DiurnaTotal_ded"); }},
    {"DBtx_Brut", [](const Column& c) { return c("Brut"); }},
    {"DBtx_CasBrut", [](const Column& c) { return c("CastigBrut"); }},
    // The bases as charged: the untaxed part off.
    {"DBtx_BCCAM", [](const Column& c) { return c("Baza_CAsM") - c("SumaDedCAM"); }},
    {"DBtx_CAM", [](const Column& c) { return roundHalfUp((c("Baza_CAsM") - c("SumaDedCAM")) * 2.25 / 100); }},
    {"DBtx_SumaDedCAM", [](const Column& c) { return c("SumaDedCAM"); }},
    {"DBtx_CiCAS", [](const Column& c) { return c("CiCAS"); }},
    {"DBtx_BCCiCAS", [](const Column& c) { return c("Baza_CiCAS") + c("Bc_CiCASFB") - c("SumaDedCAS"); }},
    {"DBtx_SumaDedCAS", [](const Column& c) { return c("SumaDedCAS"); }},
    {"DBtx_CASPlUnitate", [](const Column& c) { return c("CASPlUnitate") + c("CAS_ORD162022") + c("CAS_Oug32018"); }},
    {"DBtx_CiAsS", [](const Column& c) { return c("CiAsS"); }},
    {"DBtx_BCCiAsS", [](const Column& c) { return c("Baza_CiAsS") - c("SumaDedCASS"); }},
    {"DBtx_SumaDedCASS", [](const Column& c) { return c("SumaDedCASS"); }},
    {"DBtx_CASSPlUnitate",
     [](const Column& c) { return c("CASSPlUnitate") + c("CASS_ORD162022") + c("CAsS_Oug32018"); }},
    {"DBtx_VenitNet", [](const Column& c) { return c("VenitNet"); }},
    {"DBtx_SumeScutImp", [](const Column& c) { return c("SumeScutImp"); }},
    {"DBtx_DedPersBz", [](const Column& c) { return c("DedPersBzEf"); }},
    {"DBtx_DedPersSupli", [](const Column& c) { return c("DedPersSupliEf"); }},
    {"DBtx_DedSupli", [](const Column& c) { return c("DedSupliEf"); }},
    {"DBtx_DedPensieP", [](const Column& c) { return c("AlteDedEf"); }},
    {"DBtx_DedASSP", [](const Column& c) { return c("PrimaSanDedLCEf"); }},
    {"DBtx_SumaDedImp", [](const Column& c) { return c("SumaDedImp"); }},
    {"DBtx_DedTot",
     [](const Column& c) {
         return c("DedPersBzEf") + c("DedPersSupliEf") + c("DedSupliEf") + c("AlteDedEf") + c("PrimaSanDedLCEf") +
                c("SumaDedImp");
     }},
    {"DBtx_VenitBC", [](const Column& c) { return c("VenitBC"); }},
    {"DBtx_ImpozitLC", [](const Column& c) { return c("ImpozitLC"); }},
    {"DBtx_ImpPLUnitate", [](const Column& c) { return c("ImpPLUnitate"); }},
    {"DBtx_CastigNet",
     [](const Column& c) {
         return c("CastigBrut") - c("CiSom") - c("CiCAS") - c("CiAsS") - (c("ImpozitLC") - c("ImpozitScutit")) -
                c("DifImp");
     }},
    {"DBtx_AlteAvans", [](const Column& c) { return c("AlteAvans"); }},
    {"DBtx_Disponibil", [](const Column& c) { return c("Disponibil"); }},
    {"DBtx_DeRetinut", [](const Column& c) { return c("DeRetinut"); }},
    {"DBtx_Retineri", [](const Column& c) { return c("Retineri"); }},
    {"DBtx_AjutDeces", [](const Column& c) { return c("AjutDeces"); }},
    {"DBtx_RestPlata", [](const Column& c) { return c("RestPlata") + c("RestPlCard"); }},
    {"DBtx_RestPlCard",
     [](const Column& c) { return c("RestPlCard") != 0 ? c("RestPlCard") : (c("CodBanca") != 0 ? c("RestPlata") : 0); }},
};

// The hand figures of the boxes that are not 0 (first_month_derivation.md).
struct BoxFigures {
    int marca;
    std::map<QString, double> boxes;
};
const BoxFigures kBoxFigures[] = {
    {1,
     {{"DBtx_OreZi", 8},        {"DBtx_OreNorm", 8},       {"DBtx_Grupa", 3},          {"DBtx_OreEfLuc", 168},
      {"DBtx_SalEfLuc", 4325},  {"DBtx_Brut", 4325},       {"DBtx_CasBrut", 4325},     {"DBtx_BCCAM", 4125},
      {"DBtx_CAM", 93},         {"DBtx_SumaDedCAM", 200},  {"DBtx_CiCAS", 1031},       {"DBtx_BCCiCAS", 4125},
      {"DBtx_SumaDedCAS", 200}, {"DBtx_CiAsS", 413},       {"DBtx_BCCiAsS", 4125},     {"DBtx_SumaDedCASS", 200},
      {"DBtx_VenitNet", 2881},  {"DBtx_DedPersBz", 865},   {"DBtx_SumaDedImp", 200},   {"DBtx_DedTot", 1065},
      {"DBtx_VenitBC", 1816},   {"DBtx_ImpozitLC", 182},   {"DBtx_CastigNet", 2699},   {"DBtx_Disponibil", 2699},
      {"DBtx_RestPlata", 2699}, {"DBtx_RestPlCard", 2699}}},
    {2,
     {{"DBtx_OreZi", 8},         {"DBtx_OreNorm", 8},       {"DBtx_Grupa", 3},        {"DBtx_OreEfLuc", 168},
      {"DBtx_SalEfLuc", 5000},   {"DBtx_Brut", 5000},       {"DBtx_CasBrut", 5000},   {"DBtx_BCCAM", 5000},
      {"DBtx_CAM", 113},         {"DBtx_CiCAS", 1250},      {"DBtx_BCCiCAS", 5000},   {"DBtx_CiAsS", 500},
      {"DBtx_BCCiAsS", 5000},    {"DBtx_VenitNet", 3250},   {"DBtx_DedPersBz", 562},  {"DBtx_DedTot", 562},
      {"DBtx_VenitBC", 2688},    {"DBtx_ImpozitLC", 269},   {"DBtx_CastigNet", 2981}, {"DBtx_Disponibil", 2981},
      {"DBtx_RestPlata", 2981},  {"DBtx_RestPlCard", 2981}}},
    {3,
     {{"DBtx_OreZi", 8},          {"DBtx_OreNorm", 8},        {"DBtx_Grupa", 3},         {"DBtx_OreEfLuc", 104},
      {"DBtx_SalEfLuc", 6190},    {"DBtx_ZileBoalUni", 5},    {"DBtx_LeiBoalUni", 1548}, {"DBtx_ZiBoalCAS", 2},
      {"DBtx_LeiBoalCAS", 619},   {"DBtx_Brut", 7738},        {"DBtx_CasBrut", 8357},    {"DBtx_BCCAM", 7738},
      {"DBtx_CAM", 174},          {"DBtx_CiCAS", 2089},       {"DBtx_BCCiCAS", 8357},    {"DBtx_CiAsS", 836},
      {"DBtx_BCCiAsS", 8357},     {"DBtx_VenitNet", 5432},    {"DBtx_VenitBC", 5432},    {"DBtx_ImpozitLC", 543},
      {"DBtx_CastigNet", 4889},   {"DBtx_Disponibil", 4889},  {"DBtx_RestPlata", 4889},  {"DBtx_RestPlCard", 4889}}},
};

class PaySheetBoxesTest : public RealMonthTest {
protected:
    PaySheetBoxesTest() { staff.assign(std::begin(kBoxesStaff), std::end(kBoxesStaff)); }

    // ---- employee 3's certificate: an ordinary illness from Monday 14 to Wednesday 23
    // December, 10 calendar days, the law's 65 % of an episode of 8 to 14 days ----
    void fundCertificate() {
        typeCertificate({3, "7654322", "14122026", "23122026", 65, 0});
        const QString where = QStringLiteral(" FROM pFoiBoala") + monthWhere() + QStringLiteral(" AND Marca=3");
        ASSERT_EQ(number(QStringLiteral("SELECT COUNT(*)") + where), 1) << "the certificate was not saved";
        // 8 working days (14-18, 21-23): the first unpaid, the employer's five, the
        // fund's two.
        const std::pair<const char*, double> days[] = {{"ZBCal", 10}, {"ZBLNp", 1}, {"zBu", 5}, {"zBa", 2}};
        for (const auto& [c, n] : days) EXPECT_EQ(number(QStringLiteral("SELECT ") + QLatin1String(c) + where), n) << c;
    }

    double payColumn(int marca, const char* name) const {
        const QString key = monthWhere() + QStringLiteral(" AND Marca=%1").arg(marca);
        if (QLatin1String(name) == QLatin1String("CodBanca"))
            return number(QStringLiteral("SELECT CodBanca FROM pPerson WHERE Marca=%1").arg(marca));
        for (const char* table : {"pCorvalt", "pExtensii"}) {
            try {
                const corvalt::Value v = scalar(QStringLiteral("SELECT %1 FROM %2").arg(QLatin1String(name), QLatin1String(table)) + key);
                return v.isNull() || v.isEmpty() ? 0.0 : v.toDouble();
            } catch (const corvalt::Error&) {
                // not a column of this table
            }
        }
        ADD_FAILURE() << name << " is no column of the month";
        return std::nan("");
    }

    void everyBox() {
        fromMenu(QStringLiteral("idFisaSal"), QStringLiteral("frmC_FisaSal"), [&](QWidget* w) {
            auto* sheet = qobject_cast<staff::frmC_FisaSal*>(w);
            ASSERT_TRUE(sheet);
            for (const BoxFigures& f : kBoxFigures) {
                SCOPED_TRACE(f.marca);
                fill(control(w, QStringLiteral("DBtx_Marca")), QString::number(f.marca));
                key(Qt::Key_Return);
                picture(w, QStringLiteral("idFisaSal-boxes-%1").arg(f.marca));
                const Column column = [&](const char* c) { return payColumn(f.marca, c); };
                QStringList unknown;
                int checked = 0;
                for (const QString& name : sheet->Placed()) {
                    if (!name.startsWith(QLatin1String("DBtx_"), Qt::CaseInsensitive)) continue;
                    if (name == QLatin1String("DBtx_Norma")) {
                        // "0.00": a whole norm of 8 hours of 8.
                        EXPECT_EQ(shownText(w, "DBtx_Norma"), QStringLiteral("1.00"));
                        continue;
                    }
                    const BoxRule* rule = nullptr;
                    for (const BoxRule& r : kBoxRules)
                        if (name == QLatin1String(r.box)) rule = &r;
                    if (!rule) {
                        unknown << name;
                        continue;
                    }
                    const double shown = shownAmount(w, name.toLatin1().constData());
                    const auto hand = f.boxes.find(name);
                    EXPECT_EQ(shown, hand == f.boxes.end() ? 0.0 : hand->second) << name.toStdString() << " by hand";
                    EXPECT_NEAR(shown, rule->pay(column), 0.005) << name.toStdString() << " against the pay's columns";
                    ++checked;
                }
                EXPECT_TRUE(unknown.isEmpty()) << "number boxes this test has no rule for: "
                                               << unknown.join(QLatin1Char(' ')).toStdString();
                // Every figure of the hand table is a box the sheet shows.
                for (const auto& [box, value] : f.boxes)
                    EXPECT_TRUE(sheet->Placed().contains(box)) << box.toStdString() << " is not on the sheet";
                EXPECT_GT(checked, 0);
            }
            fkey(10);
        });
    }

    // ---- the summary's contributions and rest to pay, each the sum of the pay rows'
    // (the CAM the unit's base rounded once) ----
    void summaryContributions() {
        const QStringList lines = summaryLines(QStringLiteral("centralizator-boxes.csv"));
        ASSERT_FALSE(lines.isEmpty()) << "the summary was not exported as a table";
        const auto sum = [&](const char* c) {
            double s = 0;
            for (const Employee& e : kBoxesStaff) s += payColumn(e.marca, c);
            return QString::number(s, 'f', 0);
        };
        const std::tuple<const char*, const char*, QString> totals[] = {
            // The gross of the pay rows (Brut) holds the employer's sick pay, the fund's
            // has a row of its own: 4325 + 5000 + 7738.
            {"Brut", "17063", sum("Brut")},
            {"Foi de boala platite de angajator", "1548", sum("LB_Uni")},
            {"Foi de boala platite de asigurari", "619", sum("LB_CAS")},
            {"Contributia individuala a angajatilor la fondul CAS (25.00%)", "4370", sum("CiCAS")},  // 1031 + 1250 + 2089
            {"Contributia individuala a angajatilor la fondul AsS (10.00%)", "1749", sum("CiAsS")},  // 413 + 500 + 836
            {"Impozit calculat si retinut", "994", sum("ImpozitLC")},                                 // 182 + 269 + 543
            {"Baza calcul contributie asiguratorie pentru munca", "17063", sum("Baza_CAsM")},        // 4325 + 5000 + 7738
            {"Baza calcul contributie asiguratorie pentru munca - deductibila", "200", sum("SumaDedCAM")},
            // 2.25 % x (17063 - 200) = 379.4175, the unit's base rounded once; the pay
            // sheets' CAM boxes, each rounded on its own, add up to 93 + 113 + 174 = 380.
            {"Contributia asiguratorie pentru munca 2.25%", "379", QStringLiteral("379")},
            {"Total CAS angajator de virat", "4370", sum("CiCAS")},
            {"Rest de plata pe card LUNA CURENTA", "10569", sum("RestPlata")},  // 2699 + 2981 + 4889, all by card
            {"Total rest de plata LUNA CURENTA", "10569", sum("RestPlata")},
        };
        for (const auto& [explanation, hand, pay] : totals) {
            EXPECT_EQ(lineAmount(lines, QLatin1String(explanation)), QLatin1String(hand)) << explanation << " by hand";
            EXPECT_EQ(lineAmount(lines, QLatin1String(explanation)), pay) << explanation << " against the pay rows";
        }
    }

    void boxesMonth() {
        runSteps({
            {"unit", [this] { unit(); }},
            {"lawOfTheMonth", [this] { lawOfTheMonth(); }},
            {"workingDays", [this] { workingDays(); }},
            {"workPlaceAndFunction", [this] { workPlaceAndFunction(); }},
            {"employees", [this] { employees(); }},
            {"salaryData", [this] { salaryData(); }},
            {"newHiresDeduct", [this] { newHiresDeduct(); }},
            {"timesheets", [this] { timesheets(); }},
            {"bankAccounts", [this] { bankAccounts(); }},
            {"fundCertificate", [this] { fundCertificate(); }},
            {"payrollRun", [this] { payrollRun(); }},
            {"everyBox", [this] { everyBox(); }},
            {"summaryContributions", [this] { summaryContributions(); }},
        });
    }
};

TEST_F(PaySheetBoxesTest, EveryBoxOfThePaySheetAndTheSummarysContributionsSayWhatThePayComputed) {
    boxesMonth();
}

// The employer's CAS of a month with a certificate, on the days of active contract: the
// unit made for December 2026, one employee at the minimum wage 4325 with a certificate
// from Monday 14 to Wednesday 16 December (3 working days), who works the other 18
// days, 144 hours. The minimum base of CAS and CASS (Law 227/2015 art. 146 (5^6), 168
// (6^1)) is the minimum wage prorated to the working days on which the contract was
// active, less his untaxed amount; the employer pays the contribution on what his base
// lacks: RI(rate x minimum) - RI(rate x his base), RI half up to a whole leu. His base
// is the salary's (the indemnity has a CAS base of its own, and is taken out of the
// health base), less the untaxed amount.
//
// Common to every case: the salary 4325 x 144 / 168 = 3707.14 -> 3707; the bases of the
// certificate, six months of 21 days at 10000 lei, 60000 / 126 = 476.19 a day; the
// untaxed amount (the minimum wage, gross up to 4600) 200 x D / 21, D = the 18 days
// worked + the certificate's paid days; the employer's own CAS of normal conditions
// 0 %, so the pay sheet's "CAS pl unitate" (CASPlUnitate + CAS_ORD162022 +
// CAS_Oug32018) is the top-up's CAS alone and "CAsS pl unitate" its CASS; the
// summary's "Total CAS angajator de virat" and the CAS declaration's A12 CASVIR are
// the CAS withheld plus that top-up.
//
// - Ordinary illness (01): it suspends the contract (Labour Code art. 50), 21 - 3 = 18
//   days of active contract. The first day is unpaid (OUG 91/2025), the employer pays
//   the other 2 at 55 % (an episode up to 7 days): 476.19 x 55 % = 261.9045, x 2 =
//   523.809 -> 524, in both bases. Untaxed: D = 18 + 2, 200 x 20 / 21 = 190.48 -> 190.
//   CAS withheld 25 % x (3707 + 524 - 190) = 25 % x 4041 = 1010.25 -> 1010; CASS 10 % x
//   4041 = 404.1 -> 404. The minimum RI(18 x 4325 / 21) - 190 = RI(3707.14) - 190 =
//   3517; his bases 3707 - 190 = 3517 (the health base 3707 + 524 - 524 - 190): no
//   top-up. CAS to pay over 1010.
// - Reduced working time (10): no suspension (the employee works, fewer hours), 21 days
//   of active contract. The fund pays the whole certificate, its first day too (no
//   incapacity for work), at 25 %: 476.19 x 25 % = 119.0475, x 3 = 357.1425 -> 357.
//   Untaxed: D = 18 + 3 = 21, 200. CAS withheld 25 % x (3707 + 357 - 200) = 25 % x
//   3864 = 966; CASS on code 10 (OUG 34/2024) 10 % x 3864 = 386.4 -> 386. The minimum
//   RI(21 x 4325 / 21) - 200 = 4125; his bases 3707 - 200 = 3507: a top-up of 618 on
//   each, CAS RI(1031.25) - RI(876.75) = 1031 - 877 = 154, CASS RI(412.5) - RI(350.7) =
//   413 - 351 = 62. CAS to pay over 966 + 154 = 1120.
// - A temporary transfer to other work (11): as 10, but no CASS on its indemnity
//   (OUG 34/2024: 01, 07, 10 only): CASS 10 % x 3507 = 350.7 -> 351; the top-up the same.
struct ActiveMonth {
    const char* name;
    const char* type;  // the item of the list of types
    const char* code;
    int percent;       // the law's of the kind (of the episode for 01)
    int unpaid, unit, fund;  // the certificate's working days: unpaid, the employer's, the fund's
    int lbUni, lbCAS;        // its amounts
    int activeDays, untaxed, cicas, ciass;
    int topUp, casTopUp, cassTopUp;  // on each base; its CAS and CASS
    int paidOver;                    // CAS withheld + the top-up's
};
const ActiveMonth kActiveMonths[] = {
    {"OrdinaryIllness01", "Obisnuita", "01", 55, 1, 2, 0, 524, 0, 18, 190, 1010, 404, 0, 0, 0, 1010},
    {"ReducedWorkingTime10", "10.Reducere", "10", 25, 0, 0, 3, 0, 357, 21, 200, 966, 386, 618, 154, 62, 1120},
    {"TransferToOtherWork11", "11.Trecere", "11", 25, 0, 0, 3, 0, 357, 21, 200, 966, 351, 618, 154, 62, 1120},
};

void PrintTo(const ActiveMonth& m, std::ostream* os) {
    *os << m.name;
}

class ActiveContractMonthTest : public RealMonthTest, public ::testing::WithParamInterface<ActiveMonth> {
protected:
    ActiveContractMonthTest() { staff = {{5, "Marin", "Elena", "2920410400057", 4325, "RO18INGB0000999900000005", 144}}; }

    void minimumWageCertificate() {
        const ActiveMonth& m = GetParam();
        typeCertificate({5, "7654329", "14122026", "16122026", m.percent, 0, m.type, m.code});
        const QString where = QStringLiteral(" FROM pFoiBoala") + monthWhere() + QStringLiteral(" AND Marca=5");
        ASSERT_EQ(number(QStringLiteral("SELECT COUNT(*)") + where), 1) << "the certificate was not saved";
        EXPECT_EQ(text(QStringLiteral("SELECT CodIAS") + where), QLatin1String(m.code));
        EXPECT_EQ(number(QStringLiteral("SELECT ZBLNp") + where), m.unpaid);
        EXPECT_EQ(number(QStringLiteral("SELECT zBu") + where), m.unit);
        EXPECT_EQ(number(QStringLiteral("SELECT zBa") + where), m.fund);
    }

    double payOf(const char* c) const {
        return number(QStringLiteral("SELECT %1 FROM pCorvalt").arg(QLatin1String(c)) + monthWhere() +
                      QStringLiteral(" AND Marca=5"));
    }

    void employersPay() {
        const ActiveMonth& m = GetParam();
        EXPECT_EQ(stravon::CallFunction(DBConn, QStringLiteral("Corvalt_ZileContractActiv"),
                                        {Value(int32_t(1)), Value(int16_t(2026)), Value(int16_t(12)), Value(int32_t(5)),
                                         Value(int16_t(2))})
                      .toInt32(),
                  m.activeDays)
            << "the days of active contract";
        const std::pair<const char*, double> figures[] = {
            {"SalEfLuc", 3707},
            {"LB_Uni", m.lbUni},
            {"LB_CAS", m.lbCAS},
            {"SumaDedCAS", m.untaxed},
            {"CiCAS", m.cicas},
            {"CiAsS", m.ciass},
            {"BzCAS_ORD162022", m.topUp},
            {"CAS_ORD162022", m.casTopUp},
            {"BzCASS_ORD162022", m.topUp},
            {"CASS_ORD162022", m.cassTopUp},
        };
        for (const auto& [c, v] : figures) EXPECT_EQ(payOf(c), v) << c;
        fromMenu(QStringLiteral("idFisaSal"), QStringLiteral("frmC_FisaSal"), [&](QWidget* w) {
            fill(control(w, QStringLiteral("DBtx_Marca")), QStringLiteral("5"));
            key(Qt::Key_Return);
            picture(w, QStringLiteral("idFisaSal-active-days-%1").arg(QLatin1String(m.code)));
            EXPECT_EQ(shownAmount(w, "DBtx_CiCAS"), m.cicas);
            EXPECT_EQ(shownAmount(w, "DBtx_CASPlUnitate"), m.casTopUp) << "\"CAS pl unitate\"";
            EXPECT_EQ(shownAmount(w, "DBtx_CASSPlUnitate"), m.cassTopUp) << "\"CAsS pl unitate\"";
            fkey(10);
        });
    }

    void summary() {
        const ActiveMonth& m = GetParam();
        const QStringList lines =
            summaryLines(QStringLiteral("centralizator-active-days-%1.csv").arg(QLatin1String(m.code)));
        ASSERT_FALSE(lines.isEmpty()) << "the summary was not exported as a table";
        const std::pair<const char*, int> totals[] = {
            {m.lbUni ? "Foi de boala platite de angajator" : "Foi de boala platite de asigurari", m.lbUni + m.lbCAS},
            {"Contributia individuala a angajatilor la fondul CAS (25.00%)", m.cicas},
            {"Contributia individuala a angajatilor la fondul AsS (10.00%)", m.ciass},
            {"Contributie CAS angajator platita in numele angajatului ORD 16/2022 (25.00%)", m.casTopUp},
            {"Contributia AsS angajator platita in numele angajatilor ORD 16/2022 (10.00%)", m.cassTopUp},
            {"Total CAS angajator de virat", m.paidOver},
        };
        for (const auto& [explanation, total] : totals)
            EXPECT_EQ(lineAmount(lines, QLatin1String(explanation)), QString::number(total)) << explanation;
    }

    // "Declaratia CAS", F9, the employer's annex (Alt+D): its CAEN code typed (F6, the
    // code, F9), its export (F14, F13). The declaration's working days of the month as
    // its own dialog stores them: 21.
    void casDeclaration() {
        const ActiveMonth& m = GetParam();
        DBConn->Execute(QStringLiteral("DELETE FROM pZileLuna WHERE Cod_Unit=1 AND An=2026 AND Ln=12"));
        DBConn->Execute(QStringLiteral("INSERT INTO pZileLuna (Cod_Unit, An, Ln, ZiNorm) VALUES (1, 2026, 12, 21)"));
        Saver saver;
        fromMenu(QStringLiteral("idDeclCAS"), QStringLiteral("frmC_DeclCAS1"), [&](QWidget*) {
            fkey(9);
            inWindow(QStringLiteral("frmC_DecCAS2"), [] { key(Qt::Key_D, Qt::AltModifier); }, [&](QWidget* a) {
                auto* tabs = a->findChild<QTabBar*>(QStringLiteral("tabDecl"));
                EXPECT_TRUE(tabs && tabs->count() > 2) << "no transmission tab in the employer's annex";
                if (tabs && tabs->count() > 2)
                    QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(2).center());
                fkey(6);
                fill(a->findChild<QWidget*>(QStringLiteral("DBtx_CodCAEN")), QStringLiteral("2511"));
                key(Qt::Key_Tab);
                fkey(9);
                inWindow(QStringLiteral("frmC_ExDecCAS"), [] { fkey(14); }, [&](QWidget*) {
                    fkey(13);
                    fkey(10);
                });
                fkey(10);
            });
            fkey(10);
        });
        const auto employer = dbfRecords(writtenFile(QStringLiteral("A12.DBF")));
        ASSERT_EQ(employer.size(), 1u) << fieldNames(employer).toStdString() << "; boxes " << boxes.all().toStdString();
        const auto* a = &employer.front();
        EXPECT_EQ(dbfNumber(a, "CASS"), m.cicas) << "the insured's CAS";
        EXPECT_EQ(dbfNumber(a, "CASAN"), 0) << "the employer's own CAS";
        EXPECT_EQ(dbfNumber(a, "CASVIR"), m.paidOver) << "the CAS to pay over";
    }
};

TEST_P(ActiveContractMonthTest, TheEmployerPaysOverTheCASItWithheldAndTheTopUpOfTheDaysOfActiveContract) {
    runSteps({
        {"unit", [this] { unit(); }},
        {"workingDays", [this] { workingDays(); }},
        {"workPlaceAndFunction", [this] { workPlaceAndFunction(); }},
        {"employees", [this] { employees(); }},
        {"salaryData", [this] { salaryData(); }},
        {"timesheets", [this] { timesheets(); }},
        {"certificate", [this] { minimumWageCertificate(); }},
        {"payrollRun", [this] { payrollRun(); }},
        {"employersPay", [this] { employersPay(); }},
        {"summary", [this] { summary(); }},
        {"casDeclaration", [this] { casDeclaration(); }},
    });
}

INSTANTIATE_TEST_SUITE_P(CertificateKinds, ActiveContractMonthTest, ::testing::ValuesIn(kActiveMonths),
                         [](const ::testing::TestParamInfo<ActiveMonth>& i) { return std::string(i.param.name); });

// A new unit's first salary and run with nothing typed in "Parametrii lunii", in a
// month without public holidays and in one with: the unit made for the month, its
// window of the month's parameters as it opens, one employee hired on the 1st at 5000
// lei for the whole month (the salary saved with F9 in "Date de salarizare", the hours
// in "Pontaj lunar"), the run (F9 "Recalcul"), the pay sheet.
//
// October 2026: the 1st a Thursday (1 January 2026 a Thursday, 273 days before it, 273
// = 39 x 7); 31 days = 4 weeks + Thursday to Saturday: 20 + 2 = 22 weekdays, no public
// holiday: 22 working days, 176 hours.
// November 2026: the 1st a Sunday (31 days after 1 October, 31 = 4 x 7 + 3); weekdays
// 2-6, 9-13, 16-20, 23-27 and 30 = 21, less Sfantul Andrei on Monday 30: 20 working
// days, 160 hours.
//
// The hourly rates the salary's F9 stores: over the month's days 5000 / (days x 8),
// over the year's mean 20.83: 5000 / (20.83 x 8) = 5000 / 166.64 = 30.0048 in both.
// The pay, the law of the second half of 2026 (minimum wage 4325, the deduction's
// limits 4325 and 6325, CAS 25 %, CASS 10 %, tax 10 %; the untaxed 200 lei only at
// the minimum wage): gross 5000 (every hour of the month worked); CAS 1250, CASS 500;
// the deduction of no dependant: (5000 - 4325) / 50 = 13.5, 14 started steps, 20 - 0.5
// x 14 = 13 % of 4325 = 562.25 -> 562; taxable 5000 - 1250 - 500 - 562 = 2688, tax
// 268.8 -> 269; net 5000 - 1250 - 500 - 269 = 2981.
class FirstSalaryTest : public NewUnitMonthTest {
protected:
    void firstSalary(int year, int month, int days) {
        startYear = year;
        startMonth = month;
        staff = {{1, "Popescu", "Ion", "1850312400012", 5000, "RO29INGB0000999900000001", days * 8}};
        runSteps({
            {"unit", [&] { unit(); }},
            {"monthAsItOpens", [&] { monthAsItOpens(days); }},
            {"workPlaceAndFunction", [&] { workPlaceAndFunction(); }},
            {"employees", [&] { employees(); }},
            {"salaryData", [&] { salaryData(); }},
            {"timesheets", [&] { timesheets(); }},
            {"payrollRun", [&] { payrollRun(); }},
        });
        if (HasFatalFailure()) return;
        EXPECT_FALSE(boxes.shown(QStringLiteral("Lipseste din parametrii lunii"))) << boxes.all().toStdString();
        EXPECT_FALSE(boxes.shown(QStringLiteral("zile lucratoare"))) << boxes.all().toStdString();
        const QString where = QStringLiteral(" FROM pCorvalt") + monthWhere() + QStringLiteral(" AND Marca=1");
        const auto column = [&](const char* c) { return number(QStringLiteral("SELECT ") + QLatin1String(c) + where); };
        const double rate = 5000.0 / (days * 8);
        const std::pair<const char*, double> expected[] = {
            {"TOLun", rate},      {"TOMed", 30.0048}, {"OreEfLuc", days * 8.0}, {"CastigBrut", 5000},
            {"CiCAS", 1250},      {"CiAsS", 500},     {"DedPersBz", 562},       {"VenitBC", 2688},
            {"ImpozitLC", 269},   {"RestPlata", 2981},
        };
        for (const auto& [c, value] : expected) EXPECT_NEAR(column(c), value, 0.005) << c;
        fromMenu(QStringLiteral("idFisaSal"), QStringLiteral("frmC_FisaSal"), [&](QWidget* w) {
            fill(control(w, QStringLiteral("DBtx_Marca")), QStringLiteral("1"));
            key(Qt::Key_Return);
            picture(w, QStringLiteral("idFisaSal-first-salary"));
            EXPECT_EQ(shownAmount(w, "DBtx_RestPlata"), 2981);
            fkey(10);
        });
    }
};

TEST_F(FirstSalaryTest, AMonthWithoutPublicHolidaysNeedsNoDayTyped) {
    firstSalary(2026, 10, 22);
}

TEST_F(FirstSalaryTest, AMonthWithAPublicHolidayNeedsNoDayTyped) {
    firstSalary(2026, 11, 20);
}

}  // namespace

}  // namespace corvalt::app
