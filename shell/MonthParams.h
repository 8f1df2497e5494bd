// The month's parameters as the payroll computation reads them: one object built once
// for the month from the values the initialisation loaded (the month's row, the unit's
// settings, InitParamCalcul, InitSporuri, InitFB and the tax tables), handed to every
// stage of an employee's computation. The windows go on reading the GCf_* globals; the
// computation reads this object, so that what a stage depends on is a member here and
// "who reads the minimum wage" is found by the member's uses.
//
// Each value is listed once below, under the name of the global it copies (X) or a
// name of its own (Y: the member, then the global's name) and with the global's type,
// with a line saying what it holds and in which unit (lei, days, a percent, a flag 0/1,
// a code); a new one is one more entry in the list.
#pragma once

#include <QString>

#include <array>
#include <memory>
#include <type_traits>

#include "shell/Globals.h"
#include "shell/ShellNames.h"

// clang-format off
#define CORVALT_MONTH_PARAMS(X, Y)                                                                            \
    /* the month */                                                                                           \
    X(A_s) /* the year of the month context */                                                                \
    X(L_s) /* the month of the month context (1 to 12) */                                                     \
    X(ZiNorm) /* the month's working days ("Numar zile lucratoare:") */                                       \
    Y(Rules2023, 2023) /* the 2023 parameters in force (an object of the database), 1 or 0 */                 \
    X(InRon) /* the month's amounts are in new lei (RON), a flag */                                           \
    /* wages and caps */                                                                                      \
    X(SalMin) /* the gross minimum wage, lei */                                                               \
    X(SalMed) /* the average gross salary, lei */                                                             \
    X(SalMax) /* the gross up to which the untaxed part of the minimum wage applies, lei */                   \
    X(SalMinConstructii) /* the minimum wage of the construction / agriculture / IT facility, lei */          \
    X(SalMaxConstructii) /* the gross up to which that facility applies, lei */                               \
    X(SalMinStudiiSuperioare) /* the minimum wage of a post needing higher education, lei */                  \
    X(CASSplaf) /* the health contribution capped: 0 not, 1 both, 2 the employer, 3 the employee */           \
    X(NrSMedASS) /* the number of average salaries the health base is capped at */                            \
    X(ZileContractActivPersonal) /* the personal activity's contract days kept (a database object), a flag */ \
    /* the acts in force */                                                                                   \
    X(OUG114) /* emergency ordinance 114/2018 in force, a flag */                                             \
    X(OUG3) /* emergency ordinance 3/2018 in force (the indemnities in the CAS base), a flag */               \
    X(OUG79) /* emergency ordinance 79/2017 in force (the contributions of 2018), a flag */                   \
    X(OUG8) /* ordinance 8/2018 in force, a flag */                                                           \
    X(Ord42017) /* ordinance 4/2017 in force, a flag */                                                       \
    X(Ord16Din2022) /* ordinance 16/2022 in force (the base made up to the minimum wage), a flag */           \
    X(OUG168ORD16_exclusive) /* the untaxed part and the made-up base exclude each other, 1 or 0 */           \
    X(BenefConstructii) /* the unit's facility: 0 none, 1 construction, 2 agriculture, 3 IT */                \
    X(BMIncluseInLimita) /* the meal vouchers count within the benefits' limit, 1 or 0 */                     \
    X(ContributiiPlAngajator) /* the employer pays the employee's contributions, a flag */                    \
    X(TichCadouContrib) /* gift vouchers carry the contributions, a flag */                                   \
    X(MkFGar) /* the wage-guarantee fund's base: 0 the unemployment base, 1 its own */                        \
    X(FBdAsS) /* the sick-leave indemnities are paid from the health fund and enter the CAS base, a flag */   \
    /* the limit of the reduced gross and what it leaves out */                                               \
    X(DimBrutL118) /* the gross is reduced to the limit of Law 118/2010, a flag */                            \
    X(DimBrutL118CuDif) /* the reduction counts the differences of earlier months, a flag */                  \
    X(DimBrutL118FaraPrimaVac) /* the reduction leaves out the holiday bonus, a flag */                       \
    X(DimBrutL118FaraStim) /* the reduction leaves out the incentives, a flag */                              \
    /* deductions */                                                                                          \
    X(SumaDedCAS) /* the untaxed part of the minimum wage in the CAS base, lei */                             \
    X(SumaDedCASS) /* the untaxed part in the health base, lei */                                             \
    X(SumaDedCAM) /* the untaxed part in the work-insurance base, lei */                                      \
    X(SumaDedIMP) /* the untaxed part in the taxable income, lei */                                           \
    X(AlteDedNumerar) /* the other deductions paid in cash: flag k of kind k (1 mobility .. 10 education) */  \
    X(OrdineaAlteDed) /* the order the other deductions are granted in, a text of rank digits */              \
    /* the calculation switches and bases */                                                                  \
    X(ModCReal) /* the production-output rules' edition (0, 1, 200, 253 to 255; 99 negotiated pay) */         \
    X(CuAcoReg) /* piece-work and time-work in use, a flag */                                                 \
    X(CuAcordRegie) /* the piece-work rule of the database in force, a flag */                                \
    X(Vacant) /* the highest employee number that is not a vacant post */                                     \
    X(CuSoTeh) /* technical unemployment in use, a flag */                                                    \
    X(SoTehScAjat) /* the technical-unemployment pay exempt from the employee's contributions, a flag */      \
    X(CuPremCadou) /* gift bonuses in use, a flag */                                                          \
    X(CuZile75) /* days paid at 75 % in use (derived: 0 when Bz75 is 99) */                                   \
    X(Bz75) /* the base of the days paid at 75 % (99: not used) */                                            \
    X(CuDeleg) /* delegation in use (2 or more: counted in hours) */                                          \
    X(BzDeleg) /* the base of the delegation days */                                                          \
    X(CuEvFam) /* days of family events in use, a flag */                                                     \
    X(BzEvFam) /* the base of the family-event days */                                                        \
    X(CuIB) /* the second kind of daily allowance in use (derived: 0 when BzIB is 99) */                      \
    X(BzIB) /* its base (99: not used) */                                                                     \
    X(BzInvo) /* the hours of the idle time count for the bonuses: 0 never, 1 the permanent ones only */      \
    X(CuOblig) /* days of civic obligations in use, a flag */                                                 \
    X(BzOblig) /* the base of those days */                                                                   \
    X(CuOreReduse) /* reduced hours in use (derived: 0 when BzOreReduse is 99) */                             \
    X(BzOreReduse) /* their base (99: not used) */                                                            \
    X(CuPlCuOra) /* hourly payments in use, a flag */                                                         \
    X(BzPlCuOra) /* their base */                                                                             \
    X(CuStudPl) /* paid study leave in use, a flag */                                                         \
    X(BzStudPl) /* its base */                                                                                \
    X(CuTM) /* the second kind of time-off in use (derived: 0 when BzTM is 99) */                             \
    X(BzTM) /* its base (99: not used) */                                                                     \
    X(CuAdaos) /* additions to the pay in use, a flag */                                                      \
    X(CuAlteFond) /* sums from other funds in use, a flag */                                                  \
    X(CuAlteImpo) /* other taxable sums in use, a flag */                                                     \
    X(CuComExam) /* examination commissions in use, a flag */                                                 \
    X(CuCompConc) /* leave compensation in use, a flag */                                                     \
    X(CuDifBCCiCAS) /* differences of the CAS base of earlier months in use, a flag */                        \
    X(CuDifCM) /* differences of sick leave of earlier months in use, a flag */                               \
    X(CuDimin) /* reductions of the pay in use, a flag */                                                     \
    X(CuIntre) /* the maintenance allowance in use, a flag */                                                 \
    X(CuL285) /* the salary cut of Law 285/2010 in force, a flag */                                           \
    X(CuNeimpo) /* untaxed sums in use, a flag */                                                             \
    X(CuOreGarda) /* guard-duty hours in use, a flag */                                                       \
    X(CuOreNoapte) /* night hours in use, a flag */                                                           \
    X(CuOreSupli) /* overtime in use, a flag */                                                               \
    X(CuOreZLib) /* hours on days off in use, a flag */                                                       \
    X(CuPenal) /* penalties in use, a flag */                                                                 \
    X(CuPrAdaos) /* the addition is a percentage, a flag */                                                   \
    X(CuPrDimin) /* the reduction is a percentage, a flag */                                                  \
    X(CuPrPenal) /* the penalty is a percentage, a flag */                                                    \
    X(CuPremAn) /* the yearly bonus in use, a flag */                                                         \
    X(CuPremCon) /* the leave bonus in use, a flag */                                                         \
    X(CuPremProc) /* the bonus as a percentage in use, a flag */                                              \
    X(CuPremSpec) /* the special bonus in use, a flag */                                                      \
    X(CuPremVac) /* the holiday bonus in use, a flag */                                                       \
    X(CASAltFond) /* the sums of funds other than the wage fund enter the CAS base, a flag */                 \
    X(CASComExam) /* the examination commissions carry CAS, a flag */                                         \
    /* the sick-leave certificates */                                                                         \
    X(CuDetFB) /* the certificates kept at the detailed level, a flag */                                      \
    X(iCop2DTM) /* the raising of a child under 2 paid by the labour directorate, a flag */                   \
    X(CuPontZi) /* daily timekeeping: 0 none, 2 detailed, 3 detailed with hours and minutes */                \
    X(C_CASin) /* the employee's pension contribution (CAS), percent */                                       \
    X(PCastigMed) /* the share of the average gross earnings the average-base indemnities take, percent */    \
    X(CASS_CMOug158) /* the indemnities carry the employee's health contribution (from 2024), a flag */       \
    X(OUG34din2024) /* emergency ordinance 34/2024 in force (CASS on some kinds only), a flag */              \
    X(DataOUG34) /* the date that ordinance applies from, an SQL date between apostrophes */                  \
    X(BoSLScImp) /* maternity indemnities exempt from the income tax, a flag */                               \
    X(BoCbScImp) /* the care of a sick child exempt from the income tax, a flag */                            \
    X(BoIcScImp) /* child care under 2 exempt from the income tax, a flag */                                  \
    X(BoRmScImp) /* maternal-risk indemnities exempt from the income tax, a flag */                           \
    X(Bo17ScImp) /* the care of an oncology patient exempt from the income tax, a flag */                     \
    X(ModDedFB) /* how an untaxed indemnity is taken off the tax base (1 the net indemnity) */                \
    X(Ca_AsS) /* the employee's health contribution (CASS), percent */                                        \
    /* the deductible benefits' limits */                                                                     \
    X(PrAlteDed) /* the percentage the other deductions are limited to */                                     \
    X(LimDedEduUnitate) /* the monthly limit of early education paid by the unit, lei */                      \
    X(maxmobilitate) /* the limit of the mobility sums, lei */                                                \
    X(maxhrana) /* the limit of the meal allowance, lei */                                                    \
    X(maxchirie) /* the limit of the rent allowance, lei */                                                   \
    X(maxpensie) /* the limit of the voluntary pension, lei */                                                \
    X(maxsanatate) /* the limit of the voluntary health insurance, lei */                                     \
    X(maxsport) /* the limit of the sport sums, lei */                                                        \
    X(maxtelemunca) /* the limit of the telework sums, lei */                                                 \
    /* the contribution rates and their bases */                                                              \
    X(AccComExam) /* the examination commissions carry the accident contribution, a flag */                   \
    X(AssComExam) /* the examination commissions carry the health contribution, a flag */                     \
    X(BoIcScAsS) /* child care under 2 exempt from the health contribution, a flag */                         \
    X(BoIcScSom) /* child care under 2 exempt from the unemployment contribution, a flag */                   \
    X(BzPSPlaf) /* the FNUASS base capped at SalMin x NrSMin x the insured, a flag */                         \
    X(CASplaf) /* how CAS is capped (0 not, 1 employee and employer, 2 employer) */                           \
    X(CAsMComExam) /* the examination commissions carry CAM, a flag */                                        \
    X(C_CAS1) /* the CAS of special working conditions, percent (the employee's share with it) */             \
    X(C_CAS2) /* the CAS of particular working conditions, percent */                                         \
    X(C_CAS3) /* the CAS of normal working conditions, percent */                                             \
    X(C_CASamBp) /* the employer's accident and occupational-disease contribution, percent */                 \
    X(C_CASinConstructii) /* the employee's CAS under the construction / agriculture / IT facility, % */      \
    X(Ca_Pen) /* the employee's supplementary pension contribution, percent */                                \
    X(Ca_Som) /* the employee's unemployment contribution, percent */                                         \
    X(Cu_AsS) /* the employer's health contribution, percent */                                               \
    X(FUSAltFond) /* the sums of funds other than the wage fund enter the FNUASS base, a flag */              \
    X(GarComExam) /* the examination commissions carry the wage-guarantee fund, a flag */                     \
    X(MajContLa1) /* a contribution between 0 and 1 is raised to 1, a flag */                                 \
    X(ModKSom) /* how the unemployment and guarantee-fund bases are made (0 the base salary, ...) */          \
    X(NrSMed) /* the number of average salaries CAS is capped at */                                           \
    X(NrSMin) /* the number of minimum wages the health fund's indemnity base is capped at */                 \
    X(SalMaxBenef) /* the facility's other categories' salary ceiling, 10000 a unit of working time */        \
    X(SomComExam) /* the examination commissions carry the unemployment contribution, a flag */               \
    X(TichMasaContrib) /* meal vouchers carry the contributions, a flag */                                    \
    X(pCAsM) /* the employer's work-insurance contribution (CAM), percent */                                  \
    X(pCAsMConstructii) /* CAM under the construction / agriculture / IT facility, percent */                 \
    X(pFUSan) /* the employer's contribution to the sick-leave fund (FNUASS), percent */                      \
    /* the income tax and the personal deductions */                                                          \
    X(AlteDedAvans) /* the kinds of the other deductions paid with the advance: flag k of kind k */           \
    X(AlteDedLa) /* where the other deductions are taken (the switch's code) */                               \
    X(CuAlteDed) /* other deductions in use, a flag */                                                        \
    X(CuDifBCImpozit) /* differences of the tax base of earlier months in use, a flag */                      \
    X(CursRef) /* the reference exchange rate, lei */                                                         \
    X(DedPersBz) /* the basic personal deduction before 2023, lei */                                          \
    X(Deduceri) /* the personal deductions' table: (0, c) the dependants, (1, c) the maximum */               \
    X(ImpRot) /* the tax is rounded, a flag */                                                                \
    X(Impo0) /* the monthly tax bands of table 0 (5 rows: lower, upper, fixed part, percent, ceiling) */      \
    X(Impo1) /* the tax bands of table 1, the same rows */                                                    \
    X(LimDedPPriv) /* the limit of the private pension deduction, lei */                                      \
    X(LimDedPS) /* the limit of the health subscription deduction, lei */                                     \
    X(LimInfDeg) /* the gross from which the personal deduction decreases (the minimum wage), lei */          \
    X(LimSupDeg) /* the gross above which no personal deduction is granted, lei */                            \
    X(MajImpoLa1) /* a tax between 0 and 1 is raised to 1, a flag */                                          \
    X(ModImp) /* the tax mode (1 the degressive deduction of 2023) */                                         \
    X(ModRotImp) /* the tax's rounding mode */                                                                \
    X(NrTImpo) /* the number of tax tables in use */                                                          \
    X(PlafonarePensSanInEuro) /* the pension and health deductions capped in euro, a flag */                  \
    X(PlfCDC) /* the ceiling of the computed deduction coefficient */                                         \
    X(PrDedSupli) /* the supplementary deduction, percent of the minimum wage */                              \
    X(Pr_ChProf) /* the professional expenses' share, percent */                                              \
    X(Pr_DedAsPro) /* the deduction of professional associations' dues, percent */                            \
    X(Pr_DedSindi) /* the deduction of the union's dues, percent */                                           \
    X(RotDed) /* the deduction's step: points less for each started 50 lei */                                 \
    X(SoTehAplicDedPers) /* the technical-unemployment indemnity takes the personal deduction, a flag */      \
    X(SoTehCalcDedPers) /* the personal deduction computed on it, a flag */                                   \
    X(SoTehPlafonat) /* the technical-unemployment indemnity capped, a flag */                                \
    X(SoTehScAtor) /* the technical-unemployment pay exempt from the employer's contributions, a flag */      \
    X(SumImpRot) /* the tax's rounding step (1 when not set) */                                               \
    X(SumaDedSupli) /* the supplementary deduction for a child in school, lei */                              \
    X(TichCadouImpoz) /* gift vouchers taxed, a flag */                                                       \
    X(TichMasaImpoz) /* meal vouchers taxed, a flag */                                                        \
    X(TichMasaImpozSiScut) /* meal vouchers taxed with an exempt part, a flag */                              \
    X(VarstaDedSupli) /* the age under which the supplementary deduction is granted, years */                 \
    X(curecalculimpozit) /* the tax is recomputed by the run, 1 or 0 */                                       \
    X(limdededuangajat) /* the monthly limit of early education paid by the employee, lei */                  \
    X(limdedsportangajat) /* the yearly limit of sport paid by the employee, lei */                           \
    X(tichetcadounumerar) /* gift vouchers granted in cash, 1 or 0 */                                         \
    /* the advance and the meal tickets */                                                                    \
    X(CuAvans) /* advances in use, a flag */                                                                  \
    X(CuAvansPlan) /* the advance planned (0 when advances are off) */                                        \
    X(CuPrAvans) /* the advance is a percentage (0 when advances are off) */                                  \
    X(CuPrGenAvans) /* one percentage for every employee's advance, a flag */                                 \
    X(CuRotAvans) /* the advance is rounded, a flag */                                                        \
    X(CuTicMasa) /* meal tickets in use (1 or more) */                                                        \
    X(DauTicMasa) /* meal tickets granted this month, a flag */                                               \
    X(LimTicMasa) /* how the tickets are counted (1 or less: from the working days) */                        \
    X(NrTicMasa) /* the month's number of tickets */                                                          \
    X(PrGenAvans) /* the general percentage of the advance */                                                 \
    X(PretTichMasa) /* the value of one meal ticket, lei */                                                   \
    X(RotAvans) /* the advance's rounding step, lei */                                                        \
    X(RotTicMasa) /* the tickets' rounding */                                                                 \
    X(TipAcoTichMasa) /* the tickets granted in tickets (0) or with the rest to pay (1) */                    \
    X(TipRotTichMasa) /* the tickets' rounding mode (0 simple, 1 inverse, 2 cut, 3 raise) */                  \
    X(ZecValTichMasa) /* the decimals of the tickets' value */                                                \
    /* the hour and day elements */                                                                           \
    X(BzGarda) /* the parts of the guard-duty base, a text of tokens */                                       \
    X(BzIntre) /* the base of the maintenance allowance */                                                    \
    X(BzOreSup) /* the base of overtime */                                                                    \
    X(BzSoTeh) /* the base of the technical-unemployment indemnity */                                         \
    X(BzSpNoapte) /* the base of the night bonus */                                                           \
    X(BzSpZLib) /* the base of the days-off bonus */                                                          \
    X(CuExcGarda) /* guard duty above the norm paid apart, a flag */                                          \
    X(CuL285_OUG19) /* the raise of emergency ordinance 19/2012 after the cut, a flag */                      \
    X(CuL285_OUG19_74) /* the 7.4 % raise after it, a flag */                                                 \
    X(CuOreGreva) /* strike hours in use, a flag */                                                           \
    X(CuPrGenIntre) /* one percentage for the maintenance allowance, a flag */                                \
    X(CuPrReal) /* the achievement percentage applied to the salary, a flag */                                \
    X(CuRestPlCard) /* the rest to pay paid by card, a flag */                                                \
    X(CuStimul) /* incentives in use, a flag */                                                               \
    X(NMZL) /* the average working days of a month, which some daily rates divide by */                       \
    X(PrGarda) /* the guard-duty percentage */                                                                \
    X(PrGarda2) /* the guard-duty percentage of the second kind */                                            \
    X(PrGarda3) /* the guard-duty percentage of the third kind */                                             \
    X(PrGarda4) /* the guard-duty percentage of the fourth kind */                                            \
    X(PrGenIntre) /* the general percentage of the maintenance allowance */                                   \
    X(PrOreSup) /* the overtime percentages of the three tranches */                                          \
    X(PrSoTeh) /* the technical-unemployment indemnity, percent of its base */                                \
    X(PrSpNoapte) /* the night bonus, percent */                                                              \
    X(PrSpZLib) /* the days-off bonus, percent */                                                             \
    X(TipKOreSup) /* how overtime is paid, the switch's code */                                               \
    X(ZiNormAnt) /* the working days of the month before (10 when it is not kept) */                          \
    /* the base salary, the increments and the leave */                                                       \
    X(CuVechSpor) /* the seniority increment in use, a flag */                                                \
    X(KConcIndiv) /* the leave-pay mode set per employee, a flag */                                           \
    X(ModKSpor) /* the base of the increments (0, 1, 3 or 4) */                                               \
    X(ModRotSBz) /* the base salary's rounding mode */                                                        \
    X(ModRotSpor) /* the increments' rounding mode */                                                         \
    X(NrTConc) /* the number of leave tables in use */                                                        \
    X(ParticConc) /* the unit's leave-pay mode */                                                             \
    X(RotFB) /* the sick-leave amounts' rounding step, lei */                                                 \
    X(SBz) /* the base-salary components (7 columns, 30 slots) */                                             \
    X(SBzRot) /* the base salary is rounded (above 0) */                                                      \
    X(SumRotSBz) /* the base salary's rounding step (1 when not set) */                                       \
    X(TranseC) /* the "C" tranche tables by code */                                                           \
    X(TranseS) /* the "S" tranche table of each bonus slot, or 0 */                                           \
    X(VRSp) /* the reference sum of the increments of a fixed monthly sum, lei */                             \
    /* the bonuses' table */                                                                                  \
    X(Sp) /* the bonuses (22 columns, 30 slots) */

namespace corvalt::shell {

// clang-format on

// What the computation derives from the parameters for every employee (a table's cells
// as numbers), made at its first use and kept with them. A copy of the parameters starts
// without it, so that a copy changed is derived anew; the parameters themselves are not
// changed after a use (the month's computation reads them, it does not write them).
class MonthDerived {
public:
    enum Slot { SpNumbers, SBzNumbers, kSlots };

    MonthDerived() = default;
    MonthDerived(const MonthDerived&) {}
    MonthDerived& operator=(const MonthDerived&) {
        made_ = {};
        return *this;
    }

    // What `make` makes (a T), made at the slot's first use.
    template <class T, class Make>
    const T& get(Slot slot, Make make) const {
        std::shared_ptr<const void>& kept = made_[size_t(slot)];
        if (!kept) kept = std::make_shared<const T>(make());
        return *static_cast<const T*>(kept.get());
    }
    // What the slot holds (the T get made), null before its first use.
    template <class T>
    const T* made(Slot slot) const {
        return static_cast<const T*>(made_[size_t(slot)].get());
    }

private:
    mutable std::array<std::shared_ptr<const void>, kSlots> made_;
};

struct MonthParams {
#define CORVALT_MONTH_PARAM(name) std::remove_cvref_t<decltype(GCf_##name)> name{};
#define CORVALT_MONTH_PARAM_AS(member, name) std::remove_cvref_t<decltype(GCf_##name)> member{};
    CORVALT_MONTH_PARAMS(CORVALT_MONTH_PARAM, CORVALT_MONTH_PARAM_AS)
#undef CORVALT_MONTH_PARAM
#undef CORVALT_MONTH_PARAM_AS

    MonthDerived derived;

    // The month key, year x 12 + month.
    int monthKey() const { return A_s * 12 + L_s; }

    // The parameters as the initialisation left them.
    static MonthParams Current();

    // The same with every rate and amount of the month row read by MonthRate (an
    // empty one is 0), for a window that shows a figure computed from them. The
    // payroll run keeps them as stored: its checks name an empty rate before it
    // runs, and a charge made at an empty rate fails rather than charge nothing.
    MonthParams RatesAsRead() const;
};

// The unit's row and the month's configuration as the database holds them now, read by
// one statement a table (the unit's current row in CFGCorvalt; CfgLuna, CfgExt,
// CfgSBzSp, CfgFB, Transe, Impozite and Deduceri of the month context), kept as one
// text, so that what was loaded can be told from what is stored.
class StoredConfiguration {
public:
    // Read on DBConn, for the month context (CCod_Unit, GCf_A_s, GCf_L_s, InArh). A
    // statement that fails raises.
    static StoredConfiguration Read();
    bool operator==(const StoredConfiguration& other) const = default;
    // The database it was read from (its connection string).
    const QString& database() const { return database_; }

private:
    QString database_;
    QString context_;  // the unit, the month and whether its archive is consulted
    QString rows_;     // every column of every row read, in order
};

// The configuration loaded (modInit::InitConfig) from the tables as `read` found them
// just before the load: what ReloadStoredConfiguration compares with.
void RememberLoadedConfiguration(StoredConfiguration read);
// Nothing loaded remembered (the configuration back to the program's start).
void ForgetLoadedConfiguration();
// What the last load remembered, or null.
const StoredConfiguration* LoadedConfiguration();

// At the start of a work over the whole month (the payroll run, the closing, a
// declaration's take-over, a list): the unit's row and the month's parameters loaded
// again (the unit's values, then modInit::InitConfig) where the tables no longer hold
// what was loaded from them, changed by another program or by a window of this one
// since; unchanged, a few statements read them and nothing is loaded. The month context
// stays the one in force. False when they could not be read or loaded again, or the
// working month was closed meanwhile, `refusal` then the message for the clerk (the
// loaders told their own failures first). A program that never loaded its
// configuration from this database (it set the values itself) keeps its values.
bool ReloadStoredConfiguration(QString* refusal = nullptr);
// The same for a work that tells its refusal in a box of its own title: false after
// the box.
bool ReloadStoredConfigurationOrSay(const QString& title);
// The same after a work of this program that wrote the month's parameters itself (the
// closing, which made the next month's rows and went on into it): loaded again from the
// rows as that work left them, and nothing told, since no other program changed them.
bool LoadAfterOwnWork(QString* refusal = nullptr);
// "Parametrii lunii 05.2024 nu au putut fi recititi ... Operatia nu s-a facut."
QString ReloadFailedText();
// What a work's start tells (the event log, the status line) when it loaded the month's
// parameters again: "Parametrii lunii 05.2024 au fost schimbati de alt program dupa
// ultima lucrare a acestuia; lucrarea ii foloseste asa cum sunt salvati acum."
QString ChangedElsewhereText();

// A save of the month's parameters by a window of this program, for its scope: made
// while the tables hold what this program loaded (taken after the work's reload, or
// with nothing changed elsewhere since), Saved() after its commit remembers the tables
// as they are then, so that the next work neither loads them again nor says another
// program changed them. Made while they held another program's change, Saved() leaves
// that to the next work, which loads it and says so.
class OwnConfigurationSave {
public:
    OwnConfigurationSave();
    OwnConfigurationSave(const OwnConfigurationSave&) = delete;
    OwnConfigurationSave& operator=(const OwnConfigurationSave&) = delete;
    void Saved();

private:
    bool asLoaded_ = false;
};

}  // namespace corvalt::shell
