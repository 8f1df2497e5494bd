// The month's parameters as the payroll computation reads them: one object built once
// for the month from the values the initialisation loaded (the month's row, the unit's
// settings, InitParamCalcul, InitSporuri, InitFB and the tax tables), handed to every
// stage of an employee's computation. The windows go on reading the GCf_* globals; the
// computation reads this object, so that what a stage depends on is a member here and
// "who reads the minimum wage" is found by the member's uses.
//
// Each value is listed once below, under the name of the global it copies (X) or a
// name of its own (Y: the member, then the global's name) and with the global's type;
// a new one is one more entry in the list.
#pragma once

#include <array>
#include <memory>
#include <type_traits>

#include "shell/Globals.h"
#include "shell/ShellNames.h"

// clang-format off
#define CORVALT_MONTH_PARAMS(X, Y)                                                                      \
    /* the month */                                                                                     \
    X(A_s) X(L_s) X(ZiNorm) Y(Rules2023, 2023) X(InRon)                                                 \
    /* wages and caps */                                                                                \
    X(SalMin) X(SalMed) X(SalMax) X(SalMinConstructii) X(SalMaxConstructii)                             \
    X(SalMinStudiiSuperioare) X(CASSplaf) X(NrSMedASS) X(ZileContractActivPersonal)                     \
    /* the acts in force */                                                                             \
    X(OUG114) X(OUG3) X(OUG79) X(OUG8) X(Ord42017) X(Ord16Din2022) X(OUG168ORD16_exclusive)             \
    X(BenefConstructii) X(BMIncluseInLimita) X(ContributiiPlAngajator) X(TichCadouContrib)              \
    X(MkFGar) X(FBdAsS)                                                                                 \
    /* the limit of the reduced gross and what it leaves out */                                         \
    X(DimBrutL118) X(DimBrutL118CuDif) X(DimBrutL118FaraPrimaVac) X(DimBrutL118FaraStim)                \
    /* deductions */                                                                                    \
    X(SumaDedCAS) X(SumaDedCASS) X(SumaDedCAM) X(SumaDedIMP) X(AlteDedNumerar) X(OrdineaAlteDed)        \
    /* the calculation switches and bases */                                                            \
    X(ModCReal) X(CuAcoReg) X(CuAcordRegie) X(Vacant) X(CuSoTeh) X(SoTehScAjat) X(CuPremCadou)          \
    X(CuZile75) X(Bz75) X(CuDeleg) X(BzDeleg) X(CuEvFam) X(BzEvFam) X(CuIB) X(BzIB) X(BzInvo)           \
    X(CuOblig) X(BzOblig) X(CuOreReduse) X(BzOreReduse) X(CuPlCuOra) X(BzPlCuOra) X(CuStudPl)           \
    X(BzStudPl) X(CuTM) X(BzTM) X(CuAdaos) X(CuAlteFond) X(CuAlteImpo) X(CuComExam) X(CuCompConc)       \
    X(CuDifBCCiCAS) X(CuDifCM) X(CuDimin) X(CuIntre) X(CuL285) X(CuNeimpo) X(CuOreGarda)                \
    X(CuOreNoapte) X(CuOreSupli) X(CuOreZLib) X(CuPenal) X(CuPrAdaos) X(CuPrDimin) X(CuPrPenal)         \
    X(CuPremAn) X(CuPremCon) X(CuPremProc) X(CuPremSpec) X(CuPremVac) X(CASAltFond) X(CASComExam)       \
    /* the sick-leave certificates */                                                                   \
    X(CuDetFB) X(iCop2DTM) X(CuPontZi) X(C_CASin) X(PCastigMed) X(CASS_CMOug158) X(OUG34din2024)        \
    X(DataOUG34) X(BoSLScImp) X(BoCbScImp) X(BoIcScImp) X(BoRmScImp) X(Bo17ScImp) X(ModDedFB)           \
    X(Ca_AsS)                                                                                           \
    /* the deductible benefits' limits */                                                               \
    X(PrAlteDed) X(LimDedEduUnitate) X(maxmobilitate) X(maxhrana) X(maxchirie) X(maxpensie)             \
    X(maxsanatate) X(maxsport) X(maxtelemunca)                                                          \
    /* the contribution rates and their bases */                                                        \
    X(AccComExam) X(AssComExam) X(BoIcScAsS) X(BoIcScSom) X(BzPSPlaf) X(CASplaf) X(CAsMComExam)         \
    X(C_CAS1) X(C_CAS2) X(C_CAS3) X(C_CASamBp) X(C_CASinConstructii) X(Ca_Pen) X(Ca_Som) X(Cu_AsS)      \
    X(FUSAltFond) X(GarComExam) X(MajContLa1) X(ModKSom) X(NrSMed) X(NrSMin) X(SalMaxBenef)             \
    X(SomComExam) X(TichMasaContrib) X(pCAsM) X(pCAsMConstructii) X(pFUSan)                             \
    /* the income tax and the personal deductions */                                                    \
    X(AlteDedAvans) X(AlteDedLa) X(CuAlteDed) X(CuDifBCImpozit) X(CursRef) X(DedPersBz) X(Deduceri)     \
    X(ImpRot) X(Impo0) X(Impo1) X(LimDedPPriv) X(LimDedPS) X(LimInfDeg) X(LimSupDeg) X(MajImpoLa1)      \
    X(ModImp) X(ModRotImp) X(NrTImpo) X(PlafonarePensSanInEuro) X(PlfCDC) X(PrDedSupli) X(Pr_ChProf)    \
    X(Pr_DedAsPro) X(Pr_DedSindi) X(RotDed) X(SoTehAplicDedPers) X(SoTehCalcDedPers)                    \
    X(SoTehPlafonat) X(SoTehScAtor) X(SumImpRot) X(SumaDedSupli) X(TichCadouImpoz) X(TichMasaImpoz)     \
    X(TichMasaImpozSiScut) X(VarstaDedSupli) X(curecalculimpozit) X(limdededuangajat)                   \
    X(limdedsportangajat) X(tichetcadounumerar)                                                         \
    /* the advance and the meal tickets */                                                              \
    X(CuAvans) X(CuAvansPlan) X(CuPrAvans) X(CuPrGenAvans) X(CuRotAvans) X(CuTicMasa) X(DauTicMasa)     \
    X(LimTicMasa) X(NrTicMasa) X(PrGenAvans) X(PretTichMasa) X(RotAvans) X(RotTicMasa)                  \
    X(TipAcoTichMasa) X(TipRotTichMasa) X(ZecValTichMasa)                                               \
    /* the hour and day elements */                                                                     \
    X(BzGarda) X(BzIntre) X(BzOreSup) X(BzSoTeh) X(BzSpNoapte) X(BzSpZLib) X(CuExcGarda)                \
    X(CuL285_OUG19) X(CuL285_OUG19_74) X(CuOreGreva) X(CuPrGenIntre) X(CuPrReal) X(CuRestPlCard)        \
    X(CuStimul) X(NMZL) X(PrGarda) X(PrGarda2) X(PrGarda3) X(PrGarda4) X(PrGenIntre) X(PrOreSup)        \
    X(PrSoTeh) X(PrSpNoapte) X(PrSpZLib) X(TipKOreSup) X(ZiNormAnt)                                     \
    /* the base salary, the increments and the leave */                                                 \
    X(CuVechSpor) X(KConcIndiv) X(ModKSpor) X(ModRotSBz) X(ModRotSpor) X(NrTConc) X(ParticConc)         \
    X(RotFB) X(SBz) X(SBzRot) X(SumRotSBz) X(TranseC) X(TranseS) X(VRSp)                                \
    /* the bonuses' table */                                                                            \
    X(Sp)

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

}  // namespace corvalt::shell
