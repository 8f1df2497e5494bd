// A new unit's first month as the law of that month has it, from an empty database:
// the unit created as the README says, then only the month's working days, the
// employees, their salaries and timesheets typed, one of them with a three-day
// certificate of ordinary illness, another with a dependant typed in "Coasigurati";
// the pay sheets and the summary's contribution lines against the figures derived by
// hand in first_month_derivation.md beside this file ("A new unit's real month").
#include "app/tests/firstmonth/first_month_fixture.h"


namespace {

// March 2025 (21 working days of 8 hours, minimum wage 4050): the employees of the
// month. The third is ill from Monday 10 to Wednesday 12 March (3 working days), so
// he works 18 days. The fourth has one dependant, his daughter.
const Employee kRealStaff[] = {
    {1, "Popescu", "Ion", "1850312400012", 5000, "RO29INGB0000999900000001"},
    {2, "Ionescu", "Maria", "2900715400020", 4600, "RO02INGB0000999900000002"},
    {3, "Stan", "Vasile", "1781102400035", 10000, "RO72INGB0000999900000003", 144},
    {4, "Dobre", "Mihai", "1880205400040", 4500, "RO45INGB0000999900000004"},
};

// The pay sheets, derived by hand in first_month_derivation.md.
struct RealPay {
    int marca;
    double salary, sickDaysUnit, sickPayUnit, brut, cas, cass, dedPers, impozit, restPlata, bcCam, cam;
};
const RealPay kRealMarch[] = {
    {1, 5000, 0, 0, 5000, 1250, 500, 425, 283, 2967, 5000, 113},
    {2, 4600, 0, 0, 4600, 1150, 460, 587, 240, 2750, 4600, 104},
    {3, 8571, 3, 1071, 9642, 2143, 857, 0, 664, 5978, 9642, 217},
    {4, 4500, 0, 0, 4500, 1125, 450, 830, 210, 2715, 4500, 101},
};

class RealMonthTest : public FirstMonthTest {
protected:
    RealMonthTest() { staff.assign(std::begin(kRealStaff), std::end(kRealStaff)); }

    // ---- the month's working days, which no law gives: "Parametrii lunii", F6, the
    // working days and their mean, F9 ----
    void workingDays() {
        fromMenu(QStringLiteral("idCfgPL"), QStringLiteral("frmC_CfgPL"), [&](QWidget* w) {
            fkey(6);
            fill(control(w, QStringLiteral("DBtx_ZiNorm")), QStringLiteral("21"));
            fill(control(w, QStringLiteral("TxFm_NMZL")), QStringLiteral("21"));
            key(Qt::Key_Tab);
            picture(w, QStringLiteral("idCfgPL-days"));
            fkey(9);
            fkey(10);
        });
        EXPECT_EQ(number(QStringLiteral("SELECT ZiNorm FROM pCfgLuna")), 21);
    }

    // ---- employee 3's certificate: "Foi de boala", the number, Enter, F8, the type,
    // series and number, the days 10 to 12 March, the grant date, F4 "BazeCAS" with six
    // months of 21 days and 10000 lei (F6, the months, F9, F7 "Depune"), F6
    // "CalcZile", F9 ----
    void certificate() {
        fromMenu(QStringLiteral("idFoiBoala"), QStringLiteral("frmC_FB"), [&](QWidget* w) {
            fill(control(w, QStringLiteral("DBtx_Marca")), QStringLiteral("3"));
            key(Qt::Key_Return);
            fkey(8);
            chooseIn(control(w, QStringLiteral("DBcb_TipBoala")), QStringLiteral("Obisnuita"));
            fill(control(w, QStringLiteral("DBtx_CMser(0)")), QStringLiteral("CCMAG"));
            key(Qt::Key_Return);
            fill(control(w, QStringLiteral("DBtx_CMnr(0)")), QStringLiteral("7654321"));
            key(Qt::Key_Return);
            typeDate(w, "TxDt_FB(0)", QStringLiteral("10032025"));
            typeDate(w, "TxDt_FB(1)", QStringLiteral("12032025"));
            typeDate(w, "TxDt_Acordarii", QStringLiteral("10032025"));
            inWindow(QStringLiteral("frmC_BzCAS"), [] { fkey(4); }, [&](QWidget* b) {
                fkey(6);
                for (int i = 0; i < 6; ++i) {
                    fill(control(b, QStringLiteral("DBtx_zcCAS(%1)").arg(i)), QStringLiteral("21"));
                    fill(control(b, QStringLiteral("DBtx_zLu(%1)").arg(i)), QStringLiteral("21"));
                    fill(control(b, QStringLiteral("DBtx_BzCASi(%1)").arg(i)), QStringLiteral("10000"));
                }
                key(Qt::Key_Tab);
                fkey(9);
                picture(b, QStringLiteral("idBzCAS-typed"));
                fkey(7);
            });
            fkey(6);
            // The days the employer pays, as the clerk reads them off the certificate.
            fill(control(w, QStringLiteral("DBtx_zBU")), QStringLiteral("3"));
            key(Qt::Key_Tab);
            picture(w, QStringLiteral("idFoiBoala-real-typed"));
            fkey(9);
            fkey(10);
        });
        const QString where = QStringLiteral(" FROM pFoiBoala WHERE Anul=2025 AND Luna=3 AND Marca=3");
        ASSERT_EQ(number(QStringLiteral("SELECT COUNT(*)") + where), 1) << "the certificate was not saved";
        EXPECT_EQ(number(QStringLiteral("SELECT ZBCal") + where), 3);
        EXPECT_EQ(number(QStringLiteral("SELECT zBu") + where), 3);
        EXPECT_EQ(number(QStringLiteral("SELECT zBa") + where), 0);
        EXPECT_NEAR(number(QStringLiteral("SELECT BazaZil") + where), 476.19, 0.005);
        EXPECT_EQ(number(QStringLiteral("SELECT PrClcFB") + where), 75);
    }

    // ---- employee 4's daughter: "Date personale", the number, Enter, F4 "Coasig", F8,
    // the name, Enter, the first name, Enter, the personal code, F9, F10; then in "Date
    // salariale" F6, "Preluare din Pers. in Intretinere" ticked, F9 ----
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
        // The new unit's deduction for one dependant.
        EXPECT_NEAR(number(QStringLiteral("SELECT DedMax FROM pDeduceri WHERE Anul=2025 AND Luna=3 AND NrPers=1")), 25,
                    1e-6);
    }

    void realPaySheets() {
        fromMenu(QStringLiteral("idFisaSal"), QStringLiteral("frmC_FisaSal"), [&](QWidget* w) {
            for (const RealPay& p : kRealMarch) {
                SCOPED_TRACE(p.marca);
                fill(control(w, QStringLiteral("DBtx_Marca")), QString::number(p.marca));
                key(Qt::Key_Return);
                picture(w, QStringLiteral("idFisaSal-real-%1").arg(p.marca));
                EXPECT_EQ(shownAmount(w, "DBtx_CiCAS"), p.cas);
                EXPECT_EQ(shownAmount(w, "DBtx_CiAsS"), p.cass);
                EXPECT_EQ(shownAmount(w, "DBtx_DedPersBz"), p.dedPers);
                EXPECT_EQ(shownAmount(w, "DBtx_ImpozitLC"), p.impozit);
                EXPECT_EQ(shownAmount(w, "DBtx_RestPlata"), p.restPlata);
                EXPECT_EQ(shownAmount(w, "DBtx_BCCAM"), p.bcCam);
                EXPECT_EQ(shownAmount(w, "DBtx_CAM"), p.cam);
            }
            fkey(10);
        });
        for (const RealPay& p : kRealMarch) {
            SCOPED_TRACE(p.marca);
            const QString where = QStringLiteral(" FROM pCorvalt WHERE Marca=%1").arg(p.marca);
            EXPECT_NEAR(number(QStringLiteral("SELECT ZB_Uni") + where), p.sickDaysUnit, 0.005);
            EXPECT_NEAR(number(QStringLiteral("SELECT LB_Uni") + where), p.sickPayUnit, 0.005);
            EXPECT_NEAR(number(QStringLiteral("SELECT CastigBrut") + where), p.brut, 0.005);
            EXPECT_NEAR(number(QStringLiteral("SELECT CiCAS") + where), p.cas, 0.005);
            EXPECT_NEAR(number(QStringLiteral("SELECT CiAsS") + where), p.cass, 0.005);
            EXPECT_NEAR(number(QStringLiteral("SELECT DedPersBz") + where), p.dedPers, 0.005)
                << "CuDeduceri " << number(QStringLiteral("SELECT CuDeduceri") + where) << " DedPersMax "
                << number(QStringLiteral("SELECT DedPersMax") + where);
            EXPECT_NEAR(number(QStringLiteral("SELECT ImpozitLC") + where), p.impozit, 0.005)
                << "taxable " << number(QStringLiteral("SELECT VenitBC") + where);
            EXPECT_NEAR(number(QStringLiteral("SELECT RestPlata") + where), p.restPlata, 0.005);
            EXPECT_NEAR(number(QStringLiteral("SELECT Baza_CAsM") + where), p.bcCam, 0.005);
        }
    }

    // ---- the summary: "Liste de salarizare", "State de plata", "Centralizator", F13,
    // exported as a table; its sick-leave, contribution and employer lines ----
    void summary() {
        fromMenu(QStringLiteral("idLsSal"), QStringLiteral("frmC_CfgLst1"), [&](QWidget* w) {
            chooseIn(control(w, QStringLiteral("DBcb_TipLista(0)")), QStringLiteral("State de plata"));
            chooseIn(control(w, QStringLiteral("DBcb_TipLista(1)")), QStringLiteral("Centralizator"));
            previewToFile({QStringLiteral("centralizator-real.csv")}, [] { fkey(13); });
            fkey(10);
        });
        const QStringList lines = tableLines(QStringLiteral("centralizator-real.csv"));
        ASSERT_FALSE(lines.isEmpty()) << "the summary was not exported as a table";
        const std::pair<const char*, const char*> totals[] = {
            {"Foi de boala platite de angajator", "1071"},
            {"Contributia individuala a angajatilor la fondul CAS (25.00%)", "5668"},
            {"Contributia individuala a angajatilor la fondul AsS (10.00%)", "2267"},
            {"Contributia asiguratorie pentru munca 2.25%", "534"},
            {"Total CAS angajator de virat", "5668"},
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
        EXPECT_TRUE(three.contains(QRegularExpression(QStringLiteral("\\b1[.,]?071([.,]00)?\\b"))))
            << "the slip of employee 3 shows no sick pay of 1071";
    }

    void realMonth() {
        const std::pair<const char*, void (RealMonthTest::*)()> all[] = {
            {"unit", &RealMonthTest::unit},
            {"workingDays", &RealMonthTest::workingDays},
            {"workPlaceAndFunction", &RealMonthTest::workPlaceAndFunction},
            {"employees", &RealMonthTest::employees},
            {"addressAndEmail", &RealMonthTest::addressAndEmail},
            {"salaryData", &RealMonthTest::salaryData},
            {"allowDeductions", &RealMonthTest::allowDeductions},
            {"dependant", &RealMonthTest::dependant},
            {"timesheets", &RealMonthTest::timesheets},
            {"certificate", &RealMonthTest::certificate},
            {"payrollRun", &RealMonthTest::payrollRun},
            {"paySheets", &RealMonthTest::realPaySheets},
            {"summary", &RealMonthTest::summary},
            {"slip", &RealMonthTest::slip},
        };
        for (const auto& [name, run] : all) {
            SCOPED_TRACE(name);
            (this->*run)();
            if (HasFatalFailure()) {
                ADD_FAILURE() << "the month stopped at " << name;
                return;
            }
        }
    }
};

TEST_F(RealMonthTest, ANewUnitsFirstMonthPaysTheLawOfTheMonth) {
    realMonth();
}

}  // namespace
