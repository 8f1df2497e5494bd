// The pay sheet driven by keys: choosing the employee, the refusals, the actions
// by state, the daily timesheet row, the input windows and what is read again
// after them, the display of a stored month, and the arrangement by configuration.
#include <gtest/gtest.h>

#include <QLabel>
#include <QSet>

#include "staff/tests/FisaSalTestSupport.h"

namespace corvalt::staff {

namespace staff_test {
namespace {

using corvalt::Value;

// The actions that need an employee: hidden while none is shown (state -1), shown with one (state
// 0), and shown but disabled in an archived month. Closing and actRezFisaSal are not among them,
// as they stay available without an employee.
const char* const kEmployeeActions[] = {"actCalcul", "actPontaj", "actSporuri", "actAlteSume",
                                        "actDateSalarizare", "actFB", "actCoasig"};

// Adds nothing to the base fixture; it gives the selection tests a suite name of their own.
class FisaSalSelect : public FisaSalTest {};

TEST_F(FisaSalSelect, TheNumberIsReadAsAPlainPositiveNumber) {
    struct Case {
        const char* typed;
        const char* shown;  // the number box afterwards
        int state;
    };
    // "0" and "abc" are no employee number: the box is emptied without a message and the state
    // stays -1. "003" is read as the number 3 and written back without its zeros, and marca 3 is
    // shown (state 0).
    const Case cases[] = {{"0", "", -1}, {"abc", "", -1}, {"003", "3", 0}, {"1", "1", 0}};
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        host.boxes.clear();
        select(QLatin1String(c.typed));
        EXPECT_EQ(value(QStringLiteral("DBtx_Marca")), QLatin1String(c.shown));
        EXPECT_EQ(sheet->sheetState(), c.state);
        EXPECT_TRUE(host.boxes.empty()) << shownBoxes();
        EXPECT_FALSE(sheet->progressOn());
    }
    // "-" and "." cannot be typed.
    typeIn(QStringLiteral("DBtx_Marca"), QStringLiteral("-1.2"));
    // The refused keys are dropped one by one and the digits around them stay, so "-1.2" ends as
    // "12" and not as an empty box.
    EXPECT_EQ(value(QStringLiteral("DBtx_Marca")), QStringLiteral("12"));
}

TEST_F(FisaSalSelect, ANumberWithoutAMonthRowLeavesThePaleSheetAndNoEmployeeActions) {
    open();
    // The fixture's marca 4 has no row in the open month, so the sheet must refuse the number and
    // not show an empty employee.
    select(QString::number(corvalt::fixture::kMarcaLeft));
    // An ASSERT, because the next line reads the first box and would go past the end of an empty
    // list.
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, QStringLiteral("Marca : 4 nu este in salarizare ..."));
    EXPECT_EQ(sheet->sheetState(), -1);
    // The pale yellow of a sheet without an employee; a shown employee turns the background to the
    // grey 235, 235, 235 checked in the next test.
    EXPECT_EQ(sheet->palette().color(QPalette::Window), QColor(255, 255, 204));
    for (const char* a : kEmployeeActions) EXPECT_FALSE(actionShown(QLatin1String(a))) << a;
    EXPECT_TRUE(actionShown(QStringLiteral("actRezFisaSal")));
    EXPECT_TRUE(actionShown(QStringLiteral("actCancel")));
}

TEST_F(FisaSalSelect, EditingTheNumberOfAShownEmployeeClearsTheSheetAtOnce) {
    open();
    select(QStringLiteral("1"));
    ASSERT_EQ(sheet->sheetState(), 0) << shownBoxes();
    EXPECT_EQ(value(QStringLiteral("DBtx_RestPlata")), QStringLiteral("2925"));
    for (const char* a : kEmployeeActions) EXPECT_TRUE(actionShown(QLatin1String(a))) << a;
    EXPECT_EQ(sheet->palette().color(QPalette::Window), QColor(235, 235, 235));
    // One key and no Enter: the clearing must come from the edit itself, not from the validation
    // of the new number. Otherwise the amounts of marca 1 would stand beside another number.
    QTest::keyClick(edit(QStringLiteral("DBtx_Marca")), Qt::Key_2);
    QApplication::processEvents();
    EXPECT_EQ(sheet->sheetState(), -1);
    // A cleared amount reads "0", not an empty text.
    EXPECT_EQ(value(QStringLiteral("DBtx_RestPlata")), QStringLiteral("0"));
    for (const char* a : kEmployeeActions) EXPECT_FALSE(actionShown(QLatin1String(a))) << a;
    // F3 does nothing until the next selection.
    int calls = 0;
    // The routines are declared available, so that no call below can be due to the state of the
    // sheet and not to a missing computation.
    staff::FisaSalComputeAvailable() = [] { return true; };
    staff::FisaSalComputeHook() = [&](const auto&, int32_t) {
        ++calls;
        return true;
    };
    key(Qt::Key_F3);
    EXPECT_EQ(calls, 0);
}

TEST_F(FisaSalSelect, VipAndWorkPlaceAreRefusedOnlyWhenTheUnitLimitsAndTheUserLacksTheRight) {
    struct Case {
        int marca;
        int16_t limitVip, limitLM;
        bool accesVip, accesLM;
        const char* why;  // empty: shown
    };
    // A limit of 1 refuses the employee unless the user has the matching right; with the limit at
    // 0 the right is not asked for. The third case shows this: the VIP employee is shown to a user
    // without the VIP right.
    const Case cases[] = {
        {corvalt::fixture::kMarcaVip, 1, 0, false, false, "Marca 3 este VIP."},
        {corvalt::fixture::kMarcaVip, 1, 0, true, false, ""},
        {corvalt::fixture::kMarcaVip, 0, 0, false, false, ""},
        {corvalt::fixture::kMarcaIonescu, 0, 1, false, false, "Marca 2 este la un LM la care nu aveti drepturi."},
        {corvalt::fixture::kMarcaIonescu, 0, 1, false, true, ""},
    };
    // Opened once, before the limits and rights are set: the sheet has to read them at each
    // selection, not keep those it found when it opened.
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.marca) + " vip " + std::to_string(c.limitVip) + " lm " + std::to_string(c.limitLM));
        GCf_AccLimVIP = c.limitVip;
        GCf_AccLimLM = c.limitLM;
        AccesVIP = c.accesVip;
        AccesLM = c.accesLM;
        host.boxes.clear();
        select(QString::number(c.marca));
        if (*c.why) {
            ASSERT_EQ(host.boxes.size(), 1u) << shownBoxes();
            // The message is a fixed head with the number, a blank line, then the reason, which
            // differs between VIP and work place.
            EXPECT_EQ(host.boxes[0].text,
                      QStringLiteral("Nu aveti acces la marca %1...\r\r").arg(c.marca) + QLatin1String(c.why));
            EXPECT_EQ(value(QStringLiteral("DBtx_Marca")), QString());
            // It is enough here that no employee is shown, so any state but 0 passes.
            EXPECT_NE(sheet->sheetState(), 0);
        } else {
            EXPECT_EQ(sheet->sheetState(), 0) << shownBoxes();
        }
        // The progress display must be off after a refusal as well as after a successful load, or
        // the sheet would look busy for ever.
        EXPECT_FALSE(sheet->progressOn());
    }
}

TEST_F(FisaSalSelect, EscClosesTheSheet) {
    open();
    select(QStringLiteral("1"));
    key(Qt::Key_Escape);
    QApplication::processEvents();
    // The closed window may be deleted already; the null check comes first so that isHidden() is
    // not called on a window that is gone.
    EXPECT_TRUE(sheet.isNull() || sheet->isHidden());
    // The program's own list of windows must have let go of the sheet too, or the next opening
    // would find a closed one.
    EXPECT_EQ(modApp::WindowInstance(QStringLiteral("frmC_FisaSal")), nullptr);
}

TEST_F(FisaSalSelect, WithDailyTimesheetsOneRowIsCreatedAndNotASecond) {
    // With this switch on, selecting an employee writes to the database: it creates his row of the
    // daily timesheet if the month has none.
    GCf_CuPontZi = 1;
    open();
    select(QStringLiteral("1"));
    EXPECT_EQ(count(QStringLiteral("pPontZi WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=1")), 1);
    // Editing the number clears the sheet, so choosing marca 1 again is a new load, which must
    // find the row of the first one and not add another.
    typeIn(QStringLiteral("DBtx_Marca"), QStringLiteral("2"));
    select(QStringLiteral("1"));
    EXPECT_EQ(count(QStringLiteral("pPontZi WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=1")), 1);
}

TEST_F(FisaSalSelect, InAnArchivedMonthTheEmployeeActionsAreShownDisabled) {
    // The archive flag and the month are set before open(), since the heading with its "(A) " mark
    // is checked before an employee is chosen.
    InArh = true;
    GCf_A_s = corvalt::fixture::kArchivedYear;
    GCf_L_s = corvalt::fixture::kArchivedMonth;
    open();
    EXPECT_TRUE(sheet->findChild<QLabel*>(QStringLiteral("lb_LunAn"))->text().contains(QStringLiteral("(A) ")));
    select(QStringLiteral("1"));
    ASSERT_EQ(sheet->sheetState(), 0) << shownBoxes();
    for (const char* a : kEmployeeActions) {
        // Shown but disabled, unlike the sheet without an employee, which hides the same actions.
        EXPECT_TRUE(actionShown(QLatin1String(a))) << a;
        EXPECT_FALSE(actionEnabled(QLatin1String(a))) << a;
    }
    EXPECT_TRUE(actionEnabled(QStringLiteral("actRezFisaSal")));
}

TEST_F(FisaSalSelect, TheSheetIsReadAgainAfterTheTimesheetTheSalaryDataAndTheOtherSumsOnly) {
    struct Case {
        Qt::Key key;
        const char* action;
        bool readAgain;
    };
    // The keys whose windows change what the sheet displays cause a new reading; the two others
    // leave the sheet as it was.
    const Case cases[] = {{Qt::Key_F2, "actPontaj", true},
                          {Qt::Key_F4, "actFB", false},
                          {Qt::Key_F5, "actCoasig", false},
                          {Qt::Key_F6, "actAlteSume", true},
                          {Qt::Key_F8, "actDateSalarizare", true}};
    open();
    // Raised before each store, so each pass writes a value not stored before: F2 stores 3001 and
    // the box must show 3001, while F4 stores 3002 and the box must keep the text it had before
    // the key.
    int rest = 3000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        select(QStringLiteral("1"));
        // Taken after the selection and before the key, so the comparison does not depend on what
        // the earlier passes stored.
        const QString before = value(QStringLiteral("DBtx_RestPlata"));
        QString opened;
        // Takes the place of the input window and of the clerk who saves in it. It is set again in
        // each pass because it refers to that pass's own variable, opened.
        staff::frmC_FisaSal::OpenInput() = [&](staff::frmC_FisaSal*, const QString& action, int32_t marca) {
            opened = action + QLatin1Char(' ') + QString::number(marca);
            store(QStringLiteral("RestPlata=%1").arg(++rest));
        };
        key(c.key);
        // The hook gets the action's name and the number of the employee shown, here joined as
        // "actPontaj 1".
        EXPECT_EQ(opened, QLatin1String(c.action) + QStringLiteral(" 1"));
        EXPECT_EQ(value(QStringLiteral("DBtx_RestPlata")), c.readAgain ? QString::number(rest) : before);
    }
}

TEST_F(FisaSalSelect, AWindowThatIsNotPartOfTheProgramSaysSoAndTheSheetStays) {
    // This test program has neither the timesheet, nor the certificates, nor the
    // other sums window.
    open();
    select(QStringLiteral("1"));
    for (Qt::Key k : {Qt::Key_F2, Qt::Key_F4, Qt::Key_F6}) {
        SCOPED_TRACE(int(k));
        // A changed amount in the table makes an unwanted reading visible: the box would turn from
        // 2925 to 1.
        store(QStringLiteral("RestPlata=1"));
        // The status line is emptied first, so that the text found below comes from this key and
        // not from the one before.
        wfZorvexInterface::SetTextLCD(QString());
        key(k);
        EXPECT_EQ(wfZorvexInterface::GetTextLCD(), QStringLiteral("Fereastra nu este disponibila ..."));
        EXPECT_EQ(value(QStringLiteral("DBtx_RestPlata")), QStringLiteral("2925"));
        EXPECT_EQ(sheet->sheetState(), 0);
    }
}

TEST_F(FisaSalSelect, ThePickerSelectsTheChosenEmployee) {
    open();
    // The picker's answer is loaded at once, without Enter, unlike that of the name picker, which
    // waits for the number to be validated.
    staff::frmC_FisaSal::OpenPicker() = [](staff::frmC_FisaSal*, const QString&) { return Value(int32_t(2)); };
    key(Qt::Key_F7);
    EXPECT_EQ(value(QStringLiteral("DBtx_Marca")), QStringLiteral("2"));
    EXPECT_EQ(sheet->sheetState(), 0);
}

// ---- display ----

class FisaSalDisplay : public FisaSalTest {
protected:
    // Writes the columns first and then chooses marca 1 again, the number box emptied in between,
    // so that the row is read anew. The sheet is opened at the first call and kept, so a switch
    // that matters at opening must be set before that call.
    void show(const QString& assignments) {
        store(assignments);
        if (!sheet) open();
        typeIn(QStringLiteral("DBtx_Marca"), QString());
        select(QStringLiteral("1"));
        // A failed ASSERT leaves this method but not the test that called it; the checks after the
        // call still run.
        ASSERT_EQ(sheet->sheetState(), 0) << shownBoxes();
    }
};

TEST_F(FisaSalDisplay, PlainBoxesShowTheirColumn) {
    const std::pair<const char*, const char*> cases[] = {
        {"DBtx_SalBz", "SalBaza"}, {"DBtx_LeiConc", "LeiConc"},   {"DBtx_CiCAS", "CiCAS"},
        {"DBtx_VenitBC", "VenitBC"}, {"DBtx_Disponibil", "Disponibil"}, {"DBtx_LeiBoalCAS", "LB_CAS"}};
    // Each column gets a number of its own, 100 for SalBaza up to 105 for LB_CAS, so a box that
    // reads its neighbour's column fails.
    int n = 100;
    QString set;
    for (const auto& [b, column] : cases) set += QStringLiteral("%1%2=%3").arg(set.isEmpty() ? "" : ",").arg(column).arg(n++);
    show(set);
    // Counts again from 100 in the same order, so each box is compared with the number stored in
    // its own column.
    n = 100;
    for (const auto& [b, column] : cases) EXPECT_EQ(value(QLatin1String(b)), QString::number(n++)) << b;
}

TEST_F(FisaSalDisplay, TheSalaryKindChoosesTheHoursOrDaysAndTheCaptions) {
    struct Case {
        int mksal;
        const char* hours;
        const char* caption;
        const char* kind;
    };
    // Kinds 0 and 1 show the hours worked, 168, and kind 2 the days, 21, in the same box; the
    // caption has to change with them or the number would be read in the wrong unit.
    const Case cases[] = {{0, "168", "ore) :      ", "MK salar: brut"},
                          {1, "168", "ore) :      ", "MK salar: net/ore"},
                          {2, "21", "zile) :     ", "MK salar: net/zile"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mksal);
        show(QStringLiteral("mksal=%1").arg(c.mksal));
        EXPECT_EQ(value(QStringLiteral("DBtx_OreEfLuc")), QLatin1String(c.hours));
        EXPECT_EQ(sheet->Caption(QStringLiteral("DBtx_SalEfLuc")), QLatin1String(c.caption));
        EXPECT_EQ(sheet->Caption(QStringLiteral("lbMKSal")), QLatin1String(c.kind));
    }
}

TEST_F(FisaSalDisplay, TheHourlyRateHasFourDecimalsInRon) {
    // The sheet stays open between the two passes, so the switch has to be read at display:
    // 29.761905 is shown as 29.76 without it and as 29.7619 with it.
    for (int16_t inRon : {0, 1}) {
        GCf_InRon = inRon;
        show(QStringLiteral("TarifOrar=29.761905"));
        EXPECT_EQ(value(QStringLiteral("DBtx_TarOrar")), inRon ? QStringLiteral("29.7619") : QStringLiteral("29.76"));
    }
}

TEST_F(FisaSalDisplay, NullTermsMakeTheStrictSumsZero) {
    // Both terms present: 4000 + 500 = 4500.
    show(QStringLiteral("baza_cicas=4000, Bc_CiCASFB=500"));
    EXPECT_EQ(value(QStringLiteral("DBtx_BCCiCAS")), QStringLiteral("4500"));
    EXPECT_EQ(value(QStringLiteral("DBtx_CastigNet")), QStringLiteral("2925"));
    // The base of 4000 is still in the row, yet one NULL term makes the whole sum 0, not 4000; the
    // net earnings fall from 2925 to 0 in the same way through DifImp.
    show(QStringLiteral("Bc_CiCASFB=NULL, DifImp=NULL"));
    EXPECT_EQ(value(QStringLiteral("DBtx_BCCiCAS")), QStringLiteral("0"));
    EXPECT_EQ(value(QStringLiteral("DBtx_CastigNet")), QStringLiteral("0"));
}

// The boxes that say what the pay charged, from rows as the payroll run leaves them
// under the law of December 2026 (minimum wage 4325, an untaxed 200 lei at the
// minimum wage, CAS 25 %, CASS 10 %, CAM 2.25 %), stored in the fixture's month, whose
// rules are those of 2023 too (May 2024, its marker on) and whose CAM is 2.25 %:
// - the minimum-wage employee: every base 4325, of it 200 untaxed (SumaDedCAS,
//   SumaDedCASS, SumaDedCAM 200), so each contribution is charged on 4325 - 200 =
//   4125: CAS 1031.25 -> 1031, CASS 412.5 -> 413, CAM 92.8125 -> 93, and each base box
//   shows 4125 beside its "SumaDed" of 200;
// - an employee with a certificate of the fund: the pay without the sick pay 2500
//   (Baza_CiCAS) and the certificates' CAS base 1500 (Bc_CiCASFB), CAS on 4000; the
//   health base 4000; the CAM base 2500 (the gross 4000 less the fund's 1500, LB_CAS);
//   no untaxed part: CAM 56.25 -> 56;
// - a deduction above the base charges nothing: 100 of base and 200 untaxed show 0.
TEST_F(FisaSalDisplay, EachBaseBoxShowsTheBaseItsContributionIsChargedOn) {
    // Set before the first show(), which opens the sheet, because the deduction boxes are placed
    // only with this marker on.
    GCf_2023 = 1;
    struct Case {
        const char* row;
        // One expected deduction serves three boxes, since each row stores the same value in its
        // three deduction columns.
        const char *cas, *cass, *cam, *camAmount, *deduction;
    };
    const Case cases[] = {
        {"baza_cicas=4325, Bc_CiCASFB=0, baza_ciass=4325, Baza_CAsM=4325, sumadedcas=200, sumadedcass=200, "
         "sumadedcam=200",
         "4125", "4125", "4125", "93", "200"},
        {"baza_cicas=2500, Bc_CiCASFB=1500, baza_ciass=4000, Baza_CAsM=2500, sumadedcas=0, sumadedcass=0, "
         "sumadedcam=0",
         "4000", "4000", "2500", "56", "0"},
        {"baza_cicas=100, Bc_CiCASFB=0, baza_ciass=100, Baza_CAsM=100, sumadedcas=200, sumadedcass=200, sumadedcam=200",
         "0", "0", "0", "0", "200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        show(QLatin1String(c.row));
        EXPECT_EQ(value(QStringLiteral("DBtx_BCCiCAS")), QLatin1String(c.cas));
        EXPECT_EQ(value(QStringLiteral("DBtx_BCCiAsS")), QLatin1String(c.cass));
        EXPECT_EQ(value(QStringLiteral("DBtx_BCCAM")), QLatin1String(c.cam));
        EXPECT_EQ(value(QStringLiteral("DBtx_CAM")), QLatin1String(c.camAmount));
        // The deduction is shown as stored even when it is above the base: the last row shows 200
        // beside bases of 0.
        for (const char* b : {"DBtx_SumaDedCAS", "DBtx_SumaDedCASS", "DBtx_SumaDedCAM"})
            EXPECT_EQ(value(QLatin1String(b)), QLatin1String(c.deduction)) << b;
    }
}

// "CAS pl unitate" and "CAsS pl unitate": every contribution the unit pays in the
// employee's name, the benefits' share (CASPlUnitate, CASSPlUnitate), the top-up of
// the base to the minimum wage of Ord. 16/2022 (CAS_ORD162022, CASS_ORD162022) and the
// 2018 transfer (CAS_Oug32018, CAsS_Oug32018): 10 + 68 + 0 = 78, 4 + 28 + 0 = 32 for an
// employee paid 4050 in December 2026 (25 % of 4325 = 1081 less his 1013, 10 % of 4325
// = 433 less his 405), with benefits; 5 + 0 + 7 = 12 and 2 + 0 + 3 = 5 for a month of
// 2018.
TEST_F(FisaSalDisplay, TheUnitsShareShowsEveryContributionItPaysInTheEmployeesName) {
    // The terms differ, so a forgotten one shows in the sum: without CAS_ORD162022 the first row
    // would give 10 and not 78, and without CAS_Oug32018 the second would give 5 and not 12.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"CASPlUnitate=10, CAS_ORD162022=68, CAS_Oug32018=0, CASSPlUnitate=4, CASS_ORD162022=28, CAsS_Oug32018=0", "78",
         "32"},
        {"CASPlUnitate=5, CAS_ORD162022=0, CAS_Oug32018=7, CASSPlUnitate=2, CASS_ORD162022=0, CAsS_Oug32018=3", "12", "5"},
    };
    for (const auto& [row, cas, cass] : cases) {
        SCOPED_TRACE(row);
        show(QLatin1String(row));
        EXPECT_EQ(value(QStringLiteral("DBtx_CASPlUnitate")), QLatin1String(cas));
        EXPECT_EQ(value(QStringLiteral("DBtx_CASSPlUnitate")), QLatin1String(cass));
    }
}

// ">>> REST DE PLATA <<<" is the whole rest to pay, as the slip's; "REST DE PLATA card"
// the part of it paid to the card: the card part the unit keeps apart (RestPlCard,
// the rest then 0 in RestPlata), or the whole rest of an employee with a bank when
// the unit does not keep it apart, as the summary's "Rest de plata pe card" and the
// bank lists pay it; nothing for one without a bank.
TEST_F(FisaSalDisplay, TheRestToPayIsWholeAndItsCardPartIsWhatTheCardIsPaid) {
    // In the third case the rest is found in RestPlCard alone, 0 + 2699, and both boxes show it.
    // In the last the employee owes 15: the rest keeps its minus sign, but nothing goes to the
    // card, so that box shows 0 even with a bank.
    const std::tuple<int, const char*, const char*, const char*> cases[] = {
        {6, "RestPlata=2699, RestPlCard=0", "2699", "2699"},
        {0, "RestPlata=2699, RestPlCard=0", "2699", "0"},
        {6, "RestPlata=0, RestPlCard=2699", "2699", "2699"},
        {6, "RestPlata=-15, RestPlCard=0", "-15", "0"},
    };
    for (const auto& [bank, row, rest, card] : cases) {
        SCOPED_TRACE(std::to_string(bank) + " " + row);
        // The bank is in the employee's personal data, not in his month row, so it is written
        // separately, and before show() reads the employee again.
        exec(QStringLiteral("UPDATE pPerson SET CodBanca=%1 WHERE Cod_Unit=1 AND Marca=1").arg(bank));
        show(QLatin1String(row));
        EXPECT_EQ(value(QStringLiteral("DBtx_RestPlata")), QLatin1String(rest));
        EXPECT_EQ(value(QStringLiteral("DBtx_RestPlCard")), QLatin1String(card));
    }
}

TEST_F(FisaSalDisplay, TheSportDeductionCountsInTheTaxLineOnly) {
    show(QStringLiteral("LeiSportAngajatDedLC=100"));
    // The 100 appears in the tax deduction and in the total of deductions; if it also reached the
    // three contribution boxes, it would lower the bases they belong to.
    EXPECT_EQ(value(QStringLiteral("DBtx_SumaDedImp")), QStringLiteral("100"));
    EXPECT_EQ(value(QStringLiteral("DBtx_DedTot")), QStringLiteral("100"));
    for (const char* b : {"DBtx_SumaDedCAS", "DBtx_SumaDedCASS", "DBtx_SumaDedCAM"})
        EXPECT_EQ(value(QLatin1String(b)), QStringLiteral("0")) << b;
}

TEST_F(FisaSalDisplay, ABenefitCountsAsDeductibleOnlyByItsCashFlag) {
    GCf_AlteDedNumerar[1] = 1;  // mobility
    GCf_AlteDedNumerar[2] = 0;  // meals
    // Both benefits are stored but the flag is on for the first alone: the box shows 200, where a
    // sum that ignored the flags would show 500.
    show(QStringLiteral("LeiMobilitate=200, LeiHrana=300"));
    EXPECT_EQ(value(QStringLiteral("DBtx_AvantajeDed")), QStringLiteral("200"));
}

TEST_F(FisaSalDisplay, TheGrossBeforeTheReductionShowsWithTheReductionRule) {
    GCf_DimBrutL118 = 1;
    show(QStringLiteral("ValBrutDimL118=250, ValCastigBrutDimL118=250"));
    // The stored gross of 5000 plus the reduction of 250 is the gross before the reduction, 5250;
    // the two L118 boxes keep the reduced 5000.
    EXPECT_EQ(value(QStringLiteral("DBtx_Brut")), QStringLiteral("5250"));
    EXPECT_EQ(value(QStringLiteral("DBtx_BrutL118")), QStringLiteral("5000"));
    EXPECT_EQ(value(QStringLiteral("DBtx_CasBrutL118")), QStringLiteral("5000"));
}

TEST_F(FisaSalDisplay, NetSumsModeShowsTheNegotiatedSalaryAndTheNetTotal) {
    GCf_ModCReal = Value(int32_t(99));
    show(QStringLiteral("SalEfLuc=2000, LeiSpPerm=100, LeiConc=300, LeiDeleg=50"));
    EXPECT_EQ(value(QStringLiteral("DBtx_SalLuna")), QStringLiteral("3000"));
    // 2000 for the work, 100 of increments, 300 of leave and 50 of delegation make 2450.
    EXPECT_EQ(value(QStringLiteral("DBtx_TotalNet")), QStringLiteral("2450"));
    EXPECT_EQ(sheet->Caption(QStringLiteral("DBtx_SalLuna")), QStringLiteral("Sal. net :"));
}

TEST_F(FisaSalDisplay, ClearingStripsTheCountsFromTheCaptions) {
    // Both switches are set before show() opens the sheet; the captions checked below belong to
    // items that depend on them.
    GCf_CuOreNoapte = Value(int32_t(1));
    GCf_CuCompConc = Value(int32_t(1));
    show(QStringLiteral("OreNoapte=8, ZCompConc=3"));
    // The count is written into the caption itself, after its text, so clearing must take it off
    // again; otherwise the next employee would inherit it or get a second one behind it.
    EXPECT_EQ(sheet->Caption(QStringLiteral("DBtx_LeiNoapte")), QStringLiteral("Spor noapte 8 Ore"));
    EXPECT_EQ(sheet->Caption(QStringLiteral("DBtx_LeiCompConc")), QStringLiteral("Compensare CO 3 Zile"));
    // One digit typed in the number box is enough to clear the sheet.
    QTest::keyClick(edit(QStringLiteral("DBtx_Marca")), Qt::Key_5);
    QApplication::processEvents();
    EXPECT_EQ(sheet->Caption(QStringLiteral("DBtx_LeiNoapte")), QStringLiteral("Spor noapte"));
    EXPECT_EQ(sheet->Caption(QStringLiteral("DBtx_LeiCompConc")), QStringLiteral("Compensare CO"));
    // The cleared rate keeps its two decimals, "0.00", where a cleared amount shows "0".
    EXPECT_EQ(value(QStringLiteral("DBtx_TarOrar")), QStringLiteral("0.00"));
}

// ---- arrangement ----

class FisaSalLayout : public FisaSalTest {
protected:
    // No two items in one slot; a whole-row item keeps its row to itself.
    void expectNothingOverlaps() {
        QSet<QString> used;
        for (const QString& n : sheet->Placed()) {
            const auto p = sheet->PlaceOf(n);
            // Column, row and half of the row make the slot: "0/3/0" and "0/3/1" stand side by
            // side in one row and do not collide.
            const QString slot = QStringLiteral("%1/%2/%3").arg(p.column).arg(p.row).arg(p.half);
            if (n.startsWith(QLatin1String("DBtx_")) && sheet->findChild<QWidget*>(QStringLiteral("cell_") + n) == nullptr)
                continue;  // a box inside the cell of another item
            // An item without a cell widget of its own takes up no slot and is left out of the
            // comparison.
            if (sheet->findChild<QWidget*>(QStringLiteral("cell_") + n) == nullptr) continue;
            EXPECT_FALSE(used.contains(slot)) << n.toStdString() << " at " << slot.toStdString();
            used.insert(slot);
        }
    }
};

TEST_F(FisaSalLayout, EveryOptionalSwitchOffShowsTheAlwaysItemsOnly) {
    open();
    // The names of the items that were given a place when the sheet opened; an item that is
    // switched off is missing here.
    const QStringList placed = sheet->Placed();
    for (const char* b : {"DBtx_LeiSpPerm", "DBtx_ZBICop", "DBtx_Premii", "DBtx_TichCadou", "DBtx_CastigNet",
                          "DBtx_ImpPLUnitate", "DBtx_RestPlata", "DBtx_RestPlCard", "DBtx_Avantaje"})
        EXPECT_TRUE(placed.contains(QLatin1String(b))) << b;
    for (const char* b : {"DBtx_LeiDeleg", "DBtx_LeiNoapte", "DBtx_TotalNet", "DBtx_DifCiSom", "DBtx_AvantajeDed",
                          "DBtx_DiurnaTotal", "DBtx_SumaDedCAS", "DBtx_DedPersBz", "DBtx_Zile75", "DBtx_ImpozitScutit"})
        EXPECT_FALSE(placed.contains(QLatin1String(b))) << b;
    // An item left out is not destroyed: its widget still exists and must be hidden, or it would
    // show without a place.
    EXPECT_TRUE(ctl(QStringLiteral("DBtx_LeiDeleg"))->isHidden());
    // The order of the left column's always items, each after the one before.
    const auto before = [&](const char* a, const char* b) {
        // Compared by column, then row, then half, which is the reading order: row 5 half 0 comes
        // before row 5 half 1, and both before row 1 of the next column.
        const auto pa = sheet->PlaceOf(QLatin1String(a)), pb = sheet->PlaceOf(QLatin1String(b));
        return pa.column < pb.column || (pa.column == pb.column && (pa.row < pb.row || (pa.row == pb.row && pa.half < pb.half)));
    };
    EXPECT_TRUE(before("DBtx_LeiSpPerm", "lbLeiNelucrat"));
    EXPECT_TRUE(before("lbLeiNelucrat", "lbConcediu"));
    EXPECT_TRUE(before("lbCMCAS", "lbAlteSumePremii"));
    EXPECT_TRUE(before("DBtx_CastigNet", "DBtx_RestPlata"));
    // Headings start their own row.
    for (const char* h : {"lbLeiNelucrat", "lbAlteSumePremii", "lbImpozit", "lbRetineri"})
        EXPECT_EQ(sheet->PlaceOf(QLatin1String(h)).half, 0) << h;
    expectNothingOverlaps();
}

TEST_F(FisaSalLayout, TheDeductionBoxesNeedTheYear2023AndItsMarker) {
    struct Case {
        int year, month;
        int16_t marker;
        bool shown;
    };
    // Each condition fails once by itself: December 2022 with the marker on, then May 2024 with it
    // off. The boxes show in the last case, where both hold.
    const Case cases[] = {{2022, 12, 1, false}, {2024, 5, 0, false}, {2024, 5, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + "." + std::to_string(c.month) + " " + std::to_string(c.marker));
        // Month and marker are set before open(), where the items get their places; for the same
        // reason each pass closes and deletes its sheet and opens a new one.
        GCf_A_s = int16_t(c.year);
        GCf_L_s = int16_t(c.month);
        GCf_2023 = c.marker;
        open();
        for (const char* b : {"DBtx_AvantajeDed", "DBtx_DiurnaTotal", "DBtx_DiurnaDed", "DBtx_SumaDedCAS", "DBtx_DedPersBz",
                              "DBtx_SumaDedImp"})
            EXPECT_EQ(sheet->Placed().contains(QLatin1String(b)), c.shown) << b;
        sheet->close();
        delete sheet.data();
        QApplication::processEvents();
    }
}

TEST_F(FisaSalLayout, ContributionDifferencesShowForAnyNonZeroMask) {
    // -1 and not 1, so that a condition asking for a positive value would fail here.
    GCf_CuDifConImp = Value(int32_t(-1));
    // The unemployment contribution, its base and its difference show in a month that
    // charges it (a rate, or the rules before 2018); the month of the fixture (May
    // 2024, the rules of 2018, no rate) charges none, so the three boxes stay out while
    // the other differences show.
    struct Case {
        int16_t oug79;
        double rate;
        bool unemployment;
    };
    for (const Case& c : {Case{1, 0, false}, Case{1, 0.5, true}, Case{0, 0, true}}) {
        SCOPED_TRACE(std::to_string(c.oug79) + " " + std::to_string(c.rate));
        GCf_OUG79 = c.oug79;
        GCf_Ca_Som = Value(c.rate);
        open();
        // These are expected in each pass, so a change to the unemployment condition that took
        // them away as well is noticed.
        for (const char* b : {"DBtx_DifCiCAS", "DBtx_DifCiAsS", "DBtx_DifImpozit", "DBtx_BCCAM"})
            EXPECT_TRUE(sheet->Placed().contains(QLatin1String(b))) << b;
        for (const char* b : {"DBtx_CiSom", "DBtx_BCCiSom", "DBtx_DifCiSom"})
            EXPECT_EQ(sheet->Placed().contains(QLatin1String(b)), c.unemployment) << b;
        sheet->close();
        delete sheet.data();
        QApplication::processEvents();
    }
}

TEST_F(FisaSalLayout, NetSumsModeAddsTheNetTotalsAndMarksTheCaptions) {
    GCf_ModCReal = Value(int32_t(99));
    open();
    EXPECT_TRUE(sheet->Placed().contains(QStringLiteral("DBtx_TotalNet")));
    EXPECT_TRUE(sheet->Placed().contains(QStringLiteral("DBtx_TotalNetBrut")));
    // The star at the end of the caption marks the sums that are net in this mode.
    EXPECT_EQ(sheet->Caption(QStringLiteral("DBtx_LeiSpPerm")), QStringLiteral("Sporuri - Perm. :*"));
    EXPECT_FALSE(ctl(QStringLiteral("lbSumeNete"))->isHidden());
    const auto net = sheet->PlaceOf(QStringLiteral("DBtx_TotalNet"));
    // The net total starts a row and its gross counterpart must share that row, so that the two
    // are read side by side.
    EXPECT_EQ(net.half, 0);
    EXPECT_EQ(sheet->PlaceOf(QStringLiteral("DBtx_TotalNetBrut")).row, net.row);
}

TEST_F(FisaSalLayout, ALeftColumnLongerThanThirtyRowsLengthensTheColumnsWithoutOverlap) {
    allSwitches(Value(int32_t(1)));
    // Set after allSwitches(), so that these values hold whatever it gave the same variables.
    GCf_ModCReal = Value(int32_t(255));
    GCf_2023 = 1;
    open();
    // Becomes the highest row number used in the first column. Rows are counted from 1, so this is
    // also the length of that column.
    int leftRows = 0;
    for (const QString& n : sheet->Placed())
        if (sheet->PlaceOf(n).column == 0) leftRows = std::max(leftRows, sheet->PlaceOf(n).row);
    // A guard for the test itself: if the left column had thirty rows or fewer, the checks below
    // would prove nothing about lengthening.
    EXPECT_GT(leftRows, 30);
    EXPECT_EQ(sheet->RowsPerColumn(), leftRows);
    // Whatever its column, an item's row may not pass the length of the left column or 60,
    // whichever is greater.
    for (const QString& n : sheet->Placed()) EXPECT_LE(sheet->PlaceOf(n).row, std::max(leftRows, 60)) << n.toStdString();
    expectNothingOverlaps();
    // The gross still opens the second column at its first row: a longer left column must not run
    // over into it.
    EXPECT_EQ(sheet->PlaceOf(QStringLiteral("DBtx_Brut")).column, 1);
    EXPECT_EQ(sheet->PlaceOf(QStringLiteral("DBtx_Brut")).row, 1);
    // The picture is for looking at; no check reads it.
    saveArtefact(sheet.data(), QStringLiteral("fisasal_all_switches.png"));
}

// The incentives box shows with the unit's switch ("Unitatea acorda stimulente") and,
// the switch off, where a row of the month holds incentives, which the gross counts.
TEST_F(FisaSalLayout, TheIncentivesShowWhereTheSwitchOrARowHasThem) {
    // With the switch off, 300 in a row brings the box in; with the switch on, the box shows even
    // though the row holds 0.
    const std::tuple<int, const char*, bool> cases[] = {{0, "Stimulente=0", false}, {0, "Stimulente=300", true},
                                                       {1, "Stimulente=0", true}};
    for (const auto& [on, row, shown] : cases) {
        SCOPED_TRACE(row);
        GCf_CuStimul = Value(int32_t(on));
        // Stored in the row of marca 2 while no employee is chosen: any row of the month counts,
        // not that of the employee shown. It must be there before open(), which decides the
        // places.
        store(QLatin1String(row), 2);
        open();
        EXPECT_EQ(sheet->Placed().contains(QStringLiteral("DBtx_Stimul")), shown);
        sheet->close();
        delete sheet.data();
        QApplication::processEvents();
    }
}

// Checks nothing beyond the opening itself; it leaves a picture of the sheet with the fixture's
// own switches.
TEST_F(FisaSalLayout, ThePlainSheetPicture) {
    open();
    saveArtefact(sheet.data(), QStringLiteral("fisasal_plain.png"));
}

}  // namespace
}  // namespace staff_test

namespace staff_test {
namespace {

// Gives the three employees names that tell the searches apart: "pop" is in two of them, "escu" in
// two, and the percent sign in one.
class FisaSalNames : public FisaSalTest {
protected:
    void SetUp() override {
        FisaSalTest::SetUp();
        // The list shows the name, then Ind, then the number after a bar: "POPESCU ION I|1".
        store(QStringLiteral("Nume_Pren='POPESCU ION', Ind='I'"), 1);
        store(QStringLiteral("Nume_Pren='IONESCU 50% MARIA', Ind='M'"), 2);
        store(QStringLiteral("Nume_Pren='POPA VIP', Ind='V'"), 3);
        // The account granted work place 1 in the month.
        CurrentUser.Account = corvalt::fixture::kUser;
    }
    void typeName(const QString& t) {
        typeIn(QStringLiteral("DBtx_Nume"), t);
    }
};

TEST_F(FisaSalNames, TheNameSearchMatchesTheTypedTextLiterallyAndLeavesOutWhomTheUserMayNotSee) {
    struct Case {
        const char* typed;
        int16_t limitVip, limitLM;
        QStringList listed;
    };
    // "5_%" finds nobody because the underscore and the percent sign stand for themselves; as
    // wildcards they would match "50% MARIA". The apostrophe in "o'" must neither break the
    // statement nor find anyone. With the work place limit, "escu" leaves out marca 2, whose work
    // place was not granted to the account.
    const Case cases[] = {
        {"pop", 0, 0, {QStringLiteral("POPA VIP V|3"), QStringLiteral("POPESCU ION I|1")}},
        {"pop", 1, 0, {QStringLiteral("POPESCU ION I|1")}},
        {"50%", 0, 0, {QStringLiteral("IONESCU 50% MARIA M|2")}},
        {"5_%", 0, 0, {}},
        {"escu", 0, 1, {QStringLiteral("POPESCU ION I|1")}},
        {"o'", 0, 0, {}},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Changed while the sheet is open, so each search has to apply the limits as they are at
        // that moment.
        GCf_AccLimVIP = c.limitVip;
        GCf_AccLimLM = c.limitLM;
        typeName(QString::fromUtf8(c.typed));
        // The order counts too: POPA comes before POPESCU although her number, 3, is the higher
        // one.
        EXPECT_EQ(sheet->NameList(), c.listed);
        // The list stays open even when nobody matches; emptying the name box is what hides it, as
        // the last check shows.
        EXPECT_TRUE(ctl(QStringLiteral("dbGrid"))->isVisible());
    }
    typeName(QString());
    EXPECT_FALSE(ctl(QStringLiteral("dbGrid"))->isVisible());
}

TEST_F(FisaSalNames, EnterInTheListTakesTheEmployee) {
    open();
    // One employee matches, so the keys below can take nobody but marca 2.
    typeName(QStringLiteral("ionescu"));
    key(Qt::Key_Down);
    key(Qt::Key_Return);
    EXPECT_EQ(value(QStringLiteral("DBtx_Marca")), QStringLiteral("2"));
    // Enter in the list loads the employee at once; the number needs no further validation.
    EXPECT_EQ(sheet->sheetState(), 0);
    EXPECT_FALSE(ctl(QStringLiteral("dbGrid"))->isVisible());
}

// A long name with diacritics is read whole in the name box, as the clerk finds it.
TEST_F(FisaSalNames, ALongNameIsShownWhole) {
    const QString name = QStringLiteral("ȘTEFĂNESCU ȚÂRĂLUNGĂ MARIA-MAGDALENA");
    store(QStringLiteral("Nume_Pren='") + name + QStringLiteral("'"), 1);
    open();
    select(QStringLiteral("1"));
    // The measurement below means something only if the box holds the whole name, so the test
    // stops here if it does not.
    ASSERT_EQ(value(QStringLiteral("DBtx_Nume")), name);
    QLineEdit* e = edit(QStringLiteral("DBtx_Nume"));
    // The text's own width within the edit's room for text (its frame and margins off).
    const QMargins m = e->textMargins();
    // The frame is already outside contentsRect(); the margins and 4 more pixels are taken off, so
    // a name that just touches the border does not pass.
    const int room = e->contentsRect().width() - m.left() - m.right() - 4;
    // Measured with the edit's own font, so the result follows the font the test machine gives it.
    EXPECT_LE(QFontMetrics(e->font()).horizontalAdvance(name), room);
}

TEST_F(FisaSalNames, EscClosesTheSheetWhileTheNameListIsOpen) {
    open();
    typeName(QStringLiteral("pop"));
    // Without an open list, the test would repeat the plain closing by Esc and prove nothing about
    // the list.
    ASSERT_TRUE(ctl(QStringLiteral("dbGrid"))->isVisible());
    // One Esc closes the whole sheet, not just the list.
    key(Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(modApp::WindowInstance(QStringLiteral("frmC_FisaSal")), nullptr);
}

TEST_F(FisaSalNames, EnterInTheEmptyNameBoxOpensTheNamePickerOfTheOpenMonth) {
    QString definition;
    // Keeps the definition the sheet passes to the picker and answers with a number and a name.
    // The number comes as text here, so the sheet must accept "2" as well as an integer.
    staff::frmC_FisaSal::OpenNamePicker() = [&](staff::frmC_FisaSal*, const QString& d) {
        definition = d;
        return std::pair<Value, Value>{Value(QStringLiteral("2")), Value(QStringLiteral("IONESCU 50% MARIA M"))};
    };
    // With the VIP limit on, and a user without the right, the definition must carry a VIP
    // condition, or the picker would offer names the sheet then refuses.
    GCf_AccLimVIP = 1;
    open();
    // Enter acts by the box that has the focus, so the focus is moved and the events handled
    // before the key is sent.
    edit(QStringLiteral("DBtx_Nume"))->setFocus();
    QApplication::processEvents();
    key(Qt::Key_Return);
    // The picker must be limited to the open month, May 2024, so that it lists employees who have
    // a row in it.
    EXPECT_TRUE(definition.contains(QStringLiteral("Ps.Anul = 2024 AND Ps.Luna = 5"))) << definition.toStdString();
    EXPECT_TRUE(definition.contains(QStringLiteral("VIP"))) << definition.toStdString();
    EXPECT_EQ(value(QStringLiteral("DBtx_Marca")), QStringLiteral("2"));
    EXPECT_EQ(value(QStringLiteral("DBtx_Nume")), QStringLiteral("IONESCU 50% MARIA M"));
    // Loaded when the number is next validated.
    EXPECT_EQ(sheet->sheetState(), -1);
    // The second Enter validates the number the picker filled in, and the state goes from -1 to 0.
    key(Qt::Key_Return);
    EXPECT_EQ(sheet->sheetState(), 0);
    // The hook refers to the local definition and must not outlive it. The checks above are
    // EXPECTs, so this line is reached even when one of them fails.
    staff::frmC_FisaSal::OpenNamePicker() = nullptr;
}

}  // namespace
}  // namespace staff_test

namespace staff_test {
namespace {

TEST_F(FisaSalSelect, TheIncrementsMessageListsTheActiveSlotsWithTheirAmounts) {
    // A column is one slot of increments; row 0 tells whether the slot is active and row 2 holds
    // its name.
    GCf_Sp = ValueMatrix(22, 30);
    // The first name ends in two spaces, which must be gone in the message: "Spor vechime = 250".
    for (const auto& [slot, name] : {std::pair{0, "Spor vechime  "}, {3, "Spor toxic"}}) {
        GCf_Sp(0, slot) = Value(int32_t(1));
        GCf_Sp(2, slot) = Value(QString::fromLatin1(name));
    }
    // Slot 5 has a name and an amount of 10 but no active flag, so it must not appear in the
    // message.
    GCf_Sp(2, 5) = Value(QStringLiteral("Inactiv"));
    store(QStringLiteral("lei_Sp0=250.4, lei_Sp3=99.6, lei_Sp5=10"));
    open();
    select(QStringLiteral("1"));
    host.boxes.clear();
    key(Qt::Key_F1);
    ASSERT_EQ(host.boxes.size(), 1u);
    // Each slot begins with its own line break, and the amounts are rounded to whole lei: 250.4
    // gives 250 and 99.6 gives 100.
    EXPECT_EQ(host.boxes[0].text, QStringLiteral("\rSpor vechime = 250\rSpor toxic = 100"));
    EXPECT_EQ(host.boxes[0].flags, 48);
}

}  // namespace
}  // namespace staff_test

}  // namespace corvalt::staff
