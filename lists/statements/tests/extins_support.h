// What the tests of the extended statements share: the configuration with every
// optional column of the statements off.
#pragma once

#include "platform/value/Value.h"
#include "shell/Globals.h"

namespace corvalt::lists::extinstest {

template <class T>
inline void off(T& v) {
    v = T(0);
}

// Every optional column of the statement off, GCf_OUG79 on with no unemployment
// rate: the minimal configuration of the column plan.
inline void MinimalConfiguration() {
    using corvalt::Value;
    for (Value* v : {&GCf_CuAcoReg, &GCf_CuPrReal, &GCf_CuPlCuOra, &GCf_CuDeleg, &GCf_CuDifConImp, &GCf_Ca_Som,
                     &GCf_BenefConstructii, &GCf_ModImp})
        off(*v);
    off(GCf_CuOreZLib);
    off(GCf_CuOreNoapte);
    off(GCf_CuOreGarda);
    off(GCf_CuOreSupli);
    off(GCf_CuIntre);
    off(GCf_CuSoTeh);
    off(GCf_CuCompConc);
    off(GCf_CuStudPl);
    off(GCf_CuEvFam);
    off(GCf_CuOblig);
    off(GCf_CuOreReduse);
    off(GCf_CuOreGreva);
    off(GCf_CuZile75);
    off(GCf_CuTM);
    off(GCf_CuIB);
    off(GCf_CuPenal);
    off(GCf_CuAdaos);
    off(GCf_CuDimin);
    off(GCf_CuPremCadou);
    off(GCf_CuPremCon);
    off(GCf_CuPremVac);
    off(GCf_CuComExam);
    off(GCf_CuStimul);
    off(GCf_CuAlteFond);
    off(GCf_CuPremAn);
    off(GCf_CuPremProc);
    off(GCf_CuDifCM);
    off(GCf_DimBrutL118);
    off(GCf_CuDifBCCiCAS);
    off(GCf_CuAlteImpo);
    off(GCf_TichMasaImpoz);
    off(GCf_CuDifBCImpozit);
    off(GCf_CuAlteDed);
    off(GCf_CuAvans);
    off(GCf_CuAvaCon);
    off(GCf_CuNeimpo);
    off(GCf_CuPremSpec);
    off(GCf_CuRegImpo);
    off(GCf_CuDifRestPl);
    off(GCf_CuRestPlCard);
    GCf_IndemnLunaraHrana = corvalt::Currency();
    GCf_denlistetichetcadou = Value(QString());
    GCf_OUG79 = 1;
    GCf_C_CASin = Value(25.0);
    GCf_Ca_AsS = Value(10.0);
    for (int i = 0; i < 30; ++i) GCf_Sp(0, i) = Value(int32_t(0));
}

}  // namespace corvalt::lists::extinstest
