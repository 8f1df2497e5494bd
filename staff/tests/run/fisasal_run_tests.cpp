// The pay sheet's recalculation with the payroll run's own routines (its library is
// part of this program): the preparation and CalcBrut of the run, and the net-pay
// routines the run reaches through its deduction steps, here simple stand-ins. What
// the month stores goes in one unit with what the routines write; a routine that
// fails leaves the stored month and the sheet as they were.
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "pay/PayRecord.h"
#include "payrun/PayRun.h"
#include "payrun/PayRunWindows.h"
#include "paysums/PaySumsWindows.h"
#include "platform/value/Error.h"
#include "platform/widgets/testing/WindowWaits.h"
#include "staff/tests/FisaSalTestSupport.h"
#include "time/TimeWindows.h"

namespace corvalt::staff {

namespace staff_test {
namespace {

using corvalt::Currency;
using corvalt::Value;

class FisaSalRun : public FisaSalTest {
protected:
    void SetUp() override {
        FisaSalTest::SetUp();
        // The recalculation as the run's area sets it at start-up.
        corvalt::payrun::RegisterFisaSalRecalculation();
        ASSERT_TRUE(staff::FisaSalComputeHook()) << "the payroll run's library sets the recalculation";
        // A full-time day of 8 hours.
        store(QStringLiteral("Ore_Zi=8, Ore_Normat=8"));
        // The deduction routines are the program's, registered when the run's library
        // loaded: each test starts without them, puts its stand-ins in, and gives the
        // program's back at its end, so a test after it (of this suite or another one
        // in the process) runs with the routines a run has.
        ASSERT_TRUE(programDeductionSteps_.CalcDeRetinut && programDeductionSteps_.CalcRetineri &&
                    programDeductionSteps_.CalcRestPl)
            << "a test before this one left the run without the program's deduction routines";
        corvalt::payrun::myModSF::DeductionSteps() = corvalt::payrun::myModSF::RunDeductionSteps();
    }
    void TearDown() override {
        corvalt::payrun::myModSF::DeductionSteps() = programDeductionSteps_;
        FisaSalTest::TearDown();
    }
    // Taken when the test is made, before anything of it can fail.
    const corvalt::payrun::myModSF::RunDeductionSteps programDeductionSteps_ =
        corvalt::payrun::myModSF::DeductionSteps();
    // The net-pay stand-ins; `failAt` names the one that raises.
    void netPay(const QString& failAt = QString()) {
        corvalt::payrun::myModSF::RunDeductionSteps& net = corvalt::payrun::myModSF::DeductionSteps();
        net.CalcDeRetinut = [this, failAt](const MonthParams&, int32_t marca) {
            calls << QStringLiteral("CalcDeRetinut %1").arg(marca);
            return Currency::fromDouble(100);
        };
        net.CalcRetineri = [this, failAt](const MonthParams&, int32_t marca, Currency amount) {
            calls << QStringLiteral("CalcRetineri %1").arg(marca);
            available = amount.toDouble();
            // The rate paid on a debt is written with the month.
            exec(QStringLiteral("INSERT INTO pPontZi (Cod_Unit, Anul, Luna, Marca) VALUES (1, 2024, 5, 1)"));
            if (failAt == QLatin1String("CalcRetineri"))
                throw corvalt::Error(13, QStringLiteral("CalcRetineri"), QStringLiteral("Type mismatch"));
            return Currency::fromDouble(80);
        };
        net.CalcRestPl = [this, failAt](const MonthParams&, const myModSF::PayRecord& rec) {
            calls << QStringLiteral("CalcRestPl");
            if (failAt == QLatin1String("CalcRestPl"))
                throw corvalt::Error(11, QStringLiteral("CalcRestPl"), QStringLiteral("Division by zero"));
            rec.set(myModSF::FieldName("RestPlata"), Value(1234.0));
        };
    }
    static Value stored(const QString& c) {
        return scalar(QStringLiteral("SELECT ") + c +
                      QStringLiteral(" FROM pCorvalt WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=1"));
    }
    static int debtRows() {
        return count(QStringLiteral("pPontZi WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=1"));
    }
    void recalculate() {
        open();
        select(QStringLiteral("1"));
        ASSERT_EQ(sheet->sheetState(), 0) << shownBoxes();
        key(Qt::Key_F3);
    }
    QStringList calls;
    double available = -1;
};

TEST_F(FisaSalRun, TheRunsRoutinesComputeTheMonthAndItIsStoredAndShown) {
    netPay();
    recalculate();
    EXPECT_EQ(calls, (QStringList{QStringLiteral("CalcDeRetinut 1"), QStringLiteral("CalcRetineri 1"),
                                  QStringLiteral("CalcRestPl")}));
    EXPECT_DOUBLE_EQ(stored(QStringLiteral("DeRetinut")).toDouble(), 100);
    EXPECT_DOUBLE_EQ(stored(QStringLiteral("Retineri")).toDouble(), 80);
    EXPECT_DOUBLE_EQ(stored(QStringLiteral("RestPlata")).toDouble(), 1234);
    // The deductions are taken from the available net and the special bonus.
    const double premSpec = scalar(QStringLiteral("SELECT PremSpec FROM pExtensii WHERE Cod_Unit=1 AND Anul=2024 "
                                                  "AND Luna=5 AND Marca=1"))
                                .toDouble();
    EXPECT_DOUBLE_EQ(available, stored(QStringLiteral("Disponibil")).toDouble() + premSpec);
    EXPECT_EQ(debtRows(), 1);
    EXPECT_EQ(value(QStringLiteral("DBtx_RestPlata")), QStringLiteral("1234"));
    EXPECT_FALSE(sheet->progressOn());
    EXPECT_EQ(wfZorvexInterface::GetTextLCD(), QStringLiteral("Calcul efectuat ..."));
}

TEST_F(FisaSalRun, ARoutineThatFailsStoresNothingAndTheSheetKeepsWhatItShowed) {
    for (const char* failing : {"CalcRetineri", "CalcRestPl"}) {
        SCOPED_TRACE(failing);
        calls.clear();
        netPay(QLatin1String(failing));
        if (!sheet) open();
        select(QStringLiteral("1"));
        key(Qt::Key_F3);
        EXPECT_TRUE(calls.join(QLatin1Char(' ')).contains(QLatin1String(failing))) << calls.join(QLatin1Char(',')).toStdString();
        // The month row keeps the stored run, and what the routines wrote is undone.
        EXPECT_DOUBLE_EQ(stored(QStringLiteral("Brut")).toDouble(), 5000);
        EXPECT_DOUBLE_EQ(stored(QStringLiteral("RestPlata")).toDouble(), 2925);
        EXPECT_DOUBLE_EQ(stored(QStringLiteral("DeRetinut")).toDouble(), 0);
        EXPECT_EQ(debtRows(), 0);
        EXPECT_EQ(value(QStringLiteral("DBtx_RestPlata")), QStringLiteral("2925"));
        EXPECT_EQ(value(QStringLiteral("DBtx_Brut")), QStringLiteral("5000"));
        EXPECT_FALSE(sheet->progressOn());
        EXPECT_EQ(sheet->sheetState(), 0);
    }
}

TEST_F(FisaSalRun, WithoutTheNetPayRoutinesTheRecalculationIsNotAvailable) {
    recalculate();
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_EQ(wfZorvexInterface::GetTextLCD(), QStringLiteral("Recalculul nu este disponibil ..."));
    EXPECT_DOUBLE_EQ(stored(QStringLiteral("RestPlata")).toDouble(), 2925);
}

// The program's own timesheet, certificate and other-sums windows open over the
// sheet on the employee; closing them with F10 comes back to the sheet, which stays
// usable.
TEST_F(FisaSalRun, TheTimesheetTheCertificatesAndTheOtherSumsOpenOnTheEmployeeAndCloseBackToTheSheet) {
    corvalt::time::RegisterTimeWindows();
    corvalt::paysums::RegisterPaySumsWindows();
    open();
    select(QStringLiteral("1"));
    ASSERT_EQ(sheet->sheetState(), 0) << shownBoxes();
    for (const auto& [k, name] : {std::pair{Qt::Key_F2, "frmC_Pontaj"}, std::pair{Qt::Key_F4, "frmC_FB"},
                                 std::pair{Qt::Key_F6, "frmC_AlteSum"}}) {
        SCOPED_TRACE(name);
        wfZorvexInterface::SetTextLCD(QString());
        QString seen;
        // Answers any box the window shows while loading, then closes the window.
        corvalt::widgets::testing::WindowWatch closeIt(
            [name = QLatin1String(name)]() -> QWidget* {
                QWidget* modal = QApplication::activeModalWidget();
                return modal && (modal->inherits("QMessageBox") || modal->objectName() == name) ? modal
                                                                                                : nullptr;
            },
            [&seen, &closeIt](QWidget* modal) {
                if (modal->inherits("QMessageBox")) {
                    QTest::keyClick(modal, Qt::Key_Return);
                    return;
                }
                closeIt.stop();
                seen = modal->objectName();
                QWidget* f = QApplication::focusWidget();
                QTest::keyClick(f && modal->isAncestorOf(f) ? f : modal, Qt::Key_F10);
                // One that F10 leaves open (from where its focus stands) is closed all the same.
                if (modal->isVisible()) modal->close();
            },
            corvalt::widgets::testing::WindowWatch::Each);
        key(k);
        EXPECT_EQ(seen, QLatin1String(name));
        EXPECT_NE(wfZorvexInterface::GetTextLCD(), QStringLiteral("Fereastra nu este disponibila ..."));
        ASSERT_TRUE(sheet);
        EXPECT_EQ(sheet->sheetState(), 0);
        EXPECT_EQ(value(QStringLiteral("DBtx_Marca")), QStringLiteral("1"));
    }
}

}  // namespace
}  // namespace staff_test

}  // namespace corvalt::staff

