// The gross pay element functions of an employee's month: the base salary and its
// components, the increments and their totals, the hourly rates, the planned
// advance, the meal tickets, the leave days taken, and the small helpers they share
// (products, tranche lookup, hourly rate).
//
// Calling pattern. An element function reads the employee's month row through one
// or two records (PayRecord, over the payroll run's joined recordset or the
// timesheet's two recordsets) or, in window mode, the figures a window hands it
// (pay/Entries.h: the salary-data window's SalaryEntry, the timesheet's
// TimesheetEntry and MealTicketEntry), and gives its results back through them; no
// element reads or writes a window itself. showMsg = -1 lets a function show its
// data-error and unlisted-mode boxes; any other value keeps them quiet. Boxes of
// failures caught by a function's own handler are shown regardless.
//
// The month's parameters. A function that depends on the month's settings takes them
// as its first argument, `p` (shell/MonthParams.h), and reads no global: the payroll
// run hands in the object it built once for the month, a window or list
// MonthParams::Current() built at the call.
//
// Failures. A function with its own handler logs, shows its box and returns 0; one
// without lets the error reach its caller. Either way a failure that the function
// swallows (its handler, a data error, an unlisted mode) leaves a failure record,
// LastFailure(), that the caller reads after the call; a call that succeeds leaves
// none.
//
// Numbers. Amounts are corvalt::Currency; bases and rates doubles; products and
// rounding work on exact decimals (modGenerals::Dec), a double entering with its
// first 15 significant digits.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

#include "pay/Entries.h"
#include "pay/ModSF.h"
#include "pay/PayRecord.h"
#include "platform/value/Value.h"
#include "shell/Decimal.h"
#include "shell/MonthParams.h"

namespace corvalt::pay {

namespace myModSF {

// What a failing element function leaves for its caller.
struct Failure {
    QString function;     // "kTarifPeOra"
    int number = 0;       // the error number (5 for a data error or an unlisted mode)
    QString description;  // the error's text, or the sentence of the function's box
};

// The failure of the last outermost element function call; empty when that call
// succeeded.
std::optional<Failure> LastFailure();

using modGenerals::Dec;

// ---- General helpers ----

// The product of two numbers rounded to aRound decimals, as an exact decimal: half
// up (InRon <> 0) or half to even (InRon = 0). A failure gives 0 after its
// logged error and box.
Dec kProdus(const MonthParams& p, const corvalt::Value& aFactor1, const corvalt::Value& aFactor2,
            const corvalt::Value& aRound);
// kProdus(aInteger, aReal, 0).
Dec kProdus0(const MonthParams& p, int16_t aInteger, double aReal);

// The value of the first band of a tranche table (a ValueMatrix of rows lower bound,
// upper bound, value; one column per band) with lower <= aValue <= upper; 0 when none
// (also for Null). A value that is no such table raises 13 (no matrix) or 9.
corvalt::Value kTransa(const corvalt::Value& aTable, const corvalt::Value& aValue);

// Ore_Zi of the employee's month row; a failure is logged and raised again with
// source "myModSF::GetOreZi()".
int16_t GetOreZi(const MonthParams& p, int32_t aMarca);
// Called before the one-employee recalculation; does nothing.
void PreCalcBrut(int32_t aMarca);

// ---- Base salary and its components ----

// The base salary: Salar (or the salary-law cut of SalBaza_S) plus the components of
// SBz, percent ones written into SalBz<i> (window mode: into the entry's sbz(j)),
// rounded by the base-salary rounding. A failure gives 0 after its log line (and, in
// window mode, its box).
Dec kSalarBaza(const MonthParams& p, const PayRecord& rec, int16_t onScreen);
Dec kSalarBaza(const MonthParams& p, SalaryEntry& typed);
// Writes the component amounts SalBz<i> and their total SalBaza (window mode: the
// entry's prSbz(j) left empty become "0", sbz(j) and salBaza). Failures reach the
// caller.
void kIndemnSBz(const MonthParams& p, const PayRecord& rec, const PayRecord& recExt, int16_t onScreen,
                int16_t showMsg);
void kIndemnSBz(const MonthParams& p, SalaryEntry& typed);
// Salar plus the components, percent ones written into SalBz<j>; in window mode from
// the entry's salar, prSbz(j) and sbz(j), j counting every slot (the percent ones
// written into sbz(j)). Failures reach the caller.
Dec kSalarBazaSF(const MonthParams& p, const PayRecord& rcs, int16_t onScreen);
Dec kSalarBazaSF(const MonthParams& p, SalaryEntry& typed);

// ---- Increments ----

// The full-month amounts Sum_Sp<i> (and tranche percents Pr_Sp<i>) of every increment;
// window mode fills the entry's prSp(k), sumSp(k) and sfSp(k). Failures reach the
// caller.
void kSumSpor(const MonthParams& p, const PayRecord& recExt, int16_t onScreen, int16_t showMsg);
void kSumSpor(const MonthParams& p, SalaryEntry& typed, int16_t showMsg);
// The amounts due Lei_Sp<i> in proportion to the time worked; window mode does
// nothing. Failures reach the caller.
void kLeiSpor(const MonthParams& p, const PayRecord& recExt, int16_t onScreen, int16_t showMsg);
// The reduced kSumSpor of the per-activity window (window mode: the entry's salBaza
// and vec, its prSp(k) and sumSp(k) given back).
void kSumSporAct(const MonthParams& p, const PayRecord& rec, int16_t onScreen, int16_t showMsg);
void kSumSporAct(const MonthParams& p, SalaryEntry& typed);

struct SporTotals {
    corvalt::Currency permanent;
    corvalt::Currency nonPermanent;
};
// Sum_Sp<i> of the active increments (from November 2023 only those granted), split
// by Perm_Sp; zeros in window mode.
SporTotals kTotSumSpor(const MonthParams& p, const PayRecord& rcsExt, int16_t onScreen, int16_t showMsg);
// The same over Lei_Sp<i>.
SporTotals kTotLeiSpor(const MonthParams& p, const PayRecord& rcsExt, int16_t onScreen, int16_t showMsg);

// ---- Hourly rates ----

// Writes TOMed, TOLun, TOMedRef, TOLunRef, TarifOrar, TarifOrarRef, SalLuna and
// TOrarL285. Failures reach the caller.
void kTarifeOrare(const MonthParams& p, const PayRecord& rec);
// The hourly base of night work, by BzSpNoapte; an unlisted mode gives 0 (with
// its box when showMsg = -1), a failure 0 after its log line and box.
corvalt::Value kBzNoapte(const MonthParams& p, const PayRecord& rec, const PayRecord& rec2, int16_t showMsg);
// The hourly base of hours worked on free days, by BzSpZLib.
corvalt::Value kBzZLib(const MonthParams& p, const PayRecord& rec, const PayRecord& rec2, int16_t showMsg);

// ---- Planned advance and meal tickets ----

// The advance percent: PrGenAvans, or the employee's PrAva, or 0.
double kPrAva(const MonthParams& p, const PayRecord& rcsExt, int16_t onScreen, int16_t showMsg);
// The planned advance: PrAva of SalBaza rounded (to RotAvans when set), or the
// typed AvaPlan rounded; 0 without the planned advance.
corvalt::Currency kAvaPlan(const MonthParams& p, const PayRecord& rcs, const PayRecord& rcsExt,
                           int16_t onScreen, int16_t showMsg);
// The meal tickets due for aOre hours worked, by LimTicMasa and RotTicMasa.
// Failures (daily or norm hours 0, more than 32767 tickets) reach the caller.
int16_t kNrTichMasa(const MonthParams& p, int16_t aOre, int16_t aOreZi, int16_t aOreNormat, int16_t aZDeleg);

// The meal tickets of the month: writes CuTichMasa, ExcTichMasa, NrTichMasa and, with
// tickets in use, ValTichMasa (window mode: into the entry, from its ticks, hours,
// delegation days and number). The number is recomputed by kNrTichMasa unless
// excepted or RotTicMasa = 4. Failures reach the caller.
void kTichMasa(const MonthParams& p, const PayRecord& rec, const PayRecord& recExt, int16_t onScreen,
               int16_t showMsg);
void kTichMasa(const MonthParams& p, const PayRecord& rec, const PayRecord& recExt, MealTicketEntry& typed);

// ---- Timesheet hour total and output amount ----
// Every hour and day of the timesheet as hours: Ore_Zi x days + hours, rounded half
// to even to a 16-bit integer (window mode: the timesheet's typed figures). Traced as
// "kOrePont = <n>". Failures (beyond 32767) reach the caller.
int16_t kOrePont(const MonthParams& p, const PayRecord& rec, const PayRecord& rec2, const PayRecord& recExt,
                 TypedFrom from, int16_t showMsg);
// The output amount LeiReal (with LeiAcord, LeiRegie, RealBN, Realiz) by the
// production-output edition ModCReal. Failures reach the caller.
void kLeiReal(const MonthParams& p, const PayRecord& rec, const PayRecord& rec2, const PayRecord& recExt);

// aSalarBaza / aOreCalcul in double. Hours 0 or negative give 0, with the stop box
// "Numarul de ore de calcul trebuie sa fie pozitiv ..." when showMsg = -1; a
// quotient beyond the double range gives 0 after its logged error and box.
double kTarifPeOra(double aSalarBaza, float aOreCalcul, int16_t showMsg);

// ---- Elements paid by the day ----
// Bases (numbers) and amounts (money, rounded half up to whole units) of the day
// elements. Each amount calls its base first with its own arguments. Handed the
// timesheet's figures (TypedFrom), the days and typed bases are the typed ones. An unlisted base
// mode gives 0 (with its box when showMsg = -1); other failures reach the caller.
corvalt::Value kBzStudii(const MonthParams& p, const PayRecord& rcs, const PayRecord& rcsExt, TypedFrom from,
                         int16_t showMsg);
corvalt::Currency kLeiStudii(const MonthParams& p, const PayRecord& rcs, const PayRecord& rcsExt,
                             TypedFrom from, int16_t showMsg);
corvalt::Value kBzEvFam(const MonthParams& p, const PayRecord& rcs, const PayRecord& rcsExt, TypedFrom from,
                        int16_t showMsg);
corvalt::Currency kLeiEvFam(const MonthParams& p, const PayRecord& rcs, const PayRecord& rcsExt,
                            TypedFrom from, int16_t showMsg);
corvalt::Currency kLeiOblig(const MonthParams& p, const PayRecord& rcs, const PayRecord& rcsExt,
                            TypedFrom from, int16_t showMsg);
corvalt::Currency kLeiDeleg(const MonthParams& p, const PayRecord& rcs, const PayRecord& rcsExt,
                            TypedFrom from, int16_t showMsg);
// Capped at round(0.75 x days x SalMed / ZiNorm).
corvalt::Currency kLei75(const MonthParams& p, const PayRecord& rcs, const PayRecord& rcsExt, TypedFrom from,
                         int16_t showMsg);
corvalt::Currency kLei75Plus(const MonthParams& p, const PayRecord& rcs, const PayRecord& rcsExt,
                             TypedFrom from, int16_t showMsg);
corvalt::Value kBzTM(const MonthParams& p, const PayRecord& rcs, const PayRecord& rcsExt, TypedFrom from,
                     int16_t showMsg);
corvalt::Currency kLeiTM(const MonthParams& p, const PayRecord& rcs, const PayRecord& rcsExt, TypedFrom from,
                         int16_t showMsg);
corvalt::Value kBzIB(const MonthParams& p, const PayRecord& rcs, const PayRecord& rcsExt, TypedFrom from,
                     int16_t showMsg);
corvalt::Currency kLeiIB(const MonthParams& p, const PayRecord& rcs, const PayRecord& rcsExt, TypedFrom from,
                         int16_t showMsg);
// Technical unemployment: base and amount in one, capped when SoTehPlafonat = 1.
corvalt::Currency kLeiSoTeh(const MonthParams& p, const PayRecord& rcs, const PayRecord& rcsExt,
                            TypedFrom from, int16_t showMsg);

// ---- Daily bases of special days and the guard base ----
// The daily base of obligation days (typed LZOblig of rec2), of the two kinds of days
// paid at 75 % (typed LZ75 / LZ75Plus), and of delegation by the day (LZDeleg) or by
// the hour (LODeleg); handed the timesheet's figures, the typed base is the typed one. A failure
// gives 0 after its log line and box; an unlisted mode 0 (box when showMsg = -1).
// Mode 5 of kBzOblig reads the employee's increments with one bound statement.
corvalt::Value kBzOblig(const MonthParams& p, const PayRecord& rec, const PayRecord& recExt, TypedFrom from,
                        int16_t showMsg);
corvalt::Value kBz75(const MonthParams& p, const PayRecord& rec, const PayRecord& recExt, TypedFrom from,
                     int16_t showMsg);
corvalt::Value kBz75Plus(const MonthParams& p, const PayRecord& rec, const PayRecord& recExt, TypedFrom from,
                         int16_t showMsg);
corvalt::Value kBzDeleg(const MonthParams& p, const PayRecord& rec, const PayRecord& recExt, TypedFrom from,
                        int16_t showMsg);

// ---- Elements paid by the hour ----
// Amounts rounded half up to whole units. Negative night, free-day, by-the-hour and
// first two guard counts give 0 (with the data-error box when showMsg = -1). The
// handled step's failure is logged and boxed and gives 0; other failures reach the
// caller.
corvalt::Currency kLeiNoapte(const MonthParams& p, const PayRecord& rcs, const PayRecord& rcsExt,
                             TypedFrom from, int16_t showMsg);
corvalt::Currency kLeiZlib(const MonthParams& p, const PayRecord& rcs, const PayRecord& rcsExt,
                           TypedFrom from, int16_t showMsg);
// The hourly base of hours paid by the hour, by BzPlCuOra (mode 0 in window mode:
// the typed text of the hourly rate, leiOra).
corvalt::Value kBzCuOra(const MonthParams& p, const PayRecord& rcs, const PayRecord& rcsExt, TypedFrom from,
                        int16_t showMsg);
corvalt::Currency kLeiCuOra(const MonthParams& p, const PayRecord& rcs, const PayRecord& rcsExt,
                            TypedFrom from, int16_t showMsg);
// Guard duty: the four counts at PrGarda..4 percent of the hourly rate of
// aBazaGarda (over the average month when BzGarda holds "OMed").
corvalt::Currency kLeiGarda(const MonthParams& p, int16_t aOre1, int16_t aOre2, int16_t aOre3, int16_t aOre4,
                            int16_t aOreNormat, const corvalt::Currency& aOreZi,
                            const corvalt::Currency& aBazaGarda, int16_t onScreen, int16_t showMsg);
// The hourly base of overtime, by BzOreSup.
corvalt::Value kBzSupli(const MonthParams& p, const PayRecord& rcs, int16_t showMsg);
// Overtime: the increment only (TipKOreSup = 0) or the hours and their increment.
corvalt::Currency kLeiSupli(const MonthParams& p, const PayRecord& rcs, float aOreSup0, float aOreSup1,
                            float aOreSup2, int16_t onScreen, int16_t showMsg);
corvalt::Value kBzOreReduse(const MonthParams& p, const PayRecord& rcs, const PayRecord& rcsExt,
                            TypedFrom from, int16_t showMsg);
corvalt::Currency kLeiOreReduse(const MonthParams& p, const PayRecord& rcs, const PayRecord& rcsExt,
                                TypedFrom from, int16_t showMsg);
// Interruptions: hours x base (by BzIntre) x percent / 100. Mode 4 asks the
// database function Corvalt_BazaLeiIntreruperi; its failure reaches the caller with
// the failure record set.
corvalt::Currency kLeiIntre(const MonthParams& p, const PayRecord& rcs, const PayRecord& rcsExt,
                            TypedFrom from, int16_t showMsg);
// The guard-duty base: the typed BazaGarda, or the parts listed in BzGarda
// ("+" before each whole token: Salar, ProcInd<n>, Indemn<n>, Spor<n>).
corvalt::Currency kBzGarda(const MonthParams& p, const PayRecord& rec, const PayRecord& recExt);

// ---- Annual leave ----

// Leave days taken in the year up to and including the working month: the days of
// months 1 to month-1 kept two characters each in pConcStat.CoEf, plus the month's
// pExtensii.zConc. A failure is logged and boxed and gives the days summed until it.
int16_t kZiConcEf(const MonthParams& p, int32_t aMarca);
// Leave days due in the year: the stored zCon_NTot when the database has
// SP_CalculConcediuAnual (asked of the catalogue snapshot) or no seniority rule,
// else the seniority's band of the leave tranche table (TranseC; the employee's
// CoNrTransa with several tables: below 1 boxes and raises 9999). Window mode
// (onScreen = -1 with the typed table) reads the typed seniority and table.
// Failures reach the caller.
int16_t kZileConc(const MonthParams& p, const PayRecord& rcs, const PayRecord& rcsExt, int16_t onScreen,
                  const LeaveTableEntry* typed, int16_t showMsg);
// The leave amount: Rot(ZConc x (MedZCo1 + MedZCo2), 0, 1); window mode the typed
// zCon (whole days, half to even), medZCo1, medZCo2.
corvalt::Currency kLeiConc(const PayRecord& rcs, const PayRecord& rcsExt, TypedFrom from, int16_t showMsg);

// ---- Leave pay bases ----
// Both by the leave-pay mode: ParticConc, or with KConcIndiv set the
// employee's ModKConc (of recExt) unless it is -1; a mode without a formula gives 0.
// The monthly leave base BzConc; the fields of the month come from rec. Failures
// reach the caller.
corvalt::Currency kBazaConc(const MonthParams& p, const PayRecord& rec, const PayRecord& recExt,
                            int16_t onScreen, int16_t showMsg);
// The daily leave average MedZCo1 from the stored BzConc (modes 0 and 1: of recExt;
// the others: of rec), or the typed MedZCo1 in mode 255. Failures reach the caller.
corvalt::Currency kMedZCo1(const MonthParams& p, const PayRecord& rec, const PayRecord& recExt,
                           int16_t onScreen, int16_t showMsg);

// The leave bases of the three months kept in the employee's p[Arh]ConcStat row of
// the month. A missing row is inserted (key only) and gives 0; three months without
// working days give 0. A failure is logged and boxed and gives 0. The two 16-bit
// values after the employee number are not read.
// ZiNorm x (SbSP1 + SbSP2 + SbSP3) / (ZL1 + ZL2 + ZL3).
corvalt::Currency kBazaConcMed3LSbSP(const MonthParams& p, int32_t aMarca, int16_t aUnused1,
                                     int16_t aUnused2);
// The base salaries of the three archived months before the month, per working day
// of the three months, times ZiNorm; aReduce = -1 takes 3.5 / 4 of it.
corvalt::Currency kBazaConcMed3LSb(const MonthParams& p, int32_t aMarca, int16_t aUnused1, int16_t aUnused2,
                                   int16_t aReduce);
// The same average over VenBr1..3; the four differ only in their messages.
corvalt::Currency kBazaConcMed3LVenBr(const MonthParams& p, int32_t aMarca, int16_t aUnused1,
                                      int16_t aUnused2);
corvalt::Currency kBazaConcMed3LVenBr71(const MonthParams& p, int32_t aMarca, int16_t aUnused1,
                                        int16_t aUnused2);
corvalt::Currency kBazaConcMed3LVenBr72(const MonthParams& p, int32_t aMarca, int16_t aUnused1,
                                        int16_t aUnused2);
corvalt::Currency kBazaConcMed3LVenBr73(const MonthParams& p, int32_t aMarca, int16_t aUnused1,
                                        int16_t aUnused2);
// The same average over VenNt1..3.
corvalt::Currency kBazaConcMed3LVenNt(const MonthParams& p, int32_t aMarca, int16_t aUnused1,
                                      int16_t aUnused2);
// The average of CoefLu_1..3 (to 0.001, kept in Coef_Con, written only when it
// changes) times SalBaza + Sum_Sp0. A failure of the first read reaches the caller.
corvalt::Currency kBazaConcDravello(const MonthParams& p, int32_t aMarca, int16_t aUnused1, int16_t aUnused2);
// ZiNorm x aOreZi x (BCc1 + BCc2 + BCc3) / (BTc1 + BTc2 + BTc3).
corvalt::Currency kBazaConcTervald(const MonthParams& p, int32_t aMarca, int16_t aOreZi, int16_t aUnused1,
                                   int16_t aUnused2);
// From the row: SalBaza (plus Sum_Sp0 when increment 0 is a percent one) plus the
// percents of the other percent increments but 6, at most 10, of SalBaza.
corvalt::Currency kBazaConcHarnwick(const MonthParams& p, const PayRecord& rcs, int16_t aUnused1,
                                    int16_t aUnused2);

// ---- Sick-leave certificate pay ----

// The amounts of one sick-leave certificate, as the payroll run stores them.
struct SumeFB {
    corvalt::Currency LBU, LBUMaj;  // the employer's amount (increment included) and its increment
    corvalt::Currency LBA, LBAMaj;  // the fund's amount and its increment
    corvalt::Currency LBTot;        // LBU + LBA
    corvalt::Currency LBU_diferente, LBA_diferente, LBDifTot;  // the corrections as passed, their sum
};
// The daily rate is aPrClcFB % of aBazaZil at the simple level or with aAccBzZClc > 0,
// else aBzZClc; each part is rounded half up to whole units; iCop2DTM > 0 makes a
// type-1 certificate all 0; RotFB > 0 rounds a positive total up to its step and
// splits it in proportion. No database access.
SumeFB kSumeFB(const MonthParams& p, int16_t aCodBoala, int16_t aPrClcFB, int16_t aAccBzZClc,
               corvalt::Currency aBazaZil, corvalt::Currency aBzZClc, int16_t aZBU, int16_t aZBUMaj,
               int16_t aZBA, int16_t aZBAMaj, int16_t aProcMaj, corvalt::Currency aLBU_diferente,
               corvalt::Currency aLBA_diferente);

}  // namespace myModSF

}  // namespace corvalt::pay

#include "pay/myModSFTax.h"
