// The switches of the extended payroll statements: which optional columns the
// month's data and the window's choices call for. A statement driver
// (ExtinsStatement.h) sets them before its writers run; the column plans
// (ExtinsPlan.h) and the writers read them.
#pragma once

#include <cstdint>

namespace corvalt::lists::modLsStPl {

// The statement switches, set by a driver before its writers run and read by them.
extern bool CuAjutFP;
extern int32_t NrZileSuspMan;
extern int32_t NrPremBrut12;
extern int32_t NrAlteDrept;
// The month's rows with incentives: their column shows with the unit's switch off too.
extern int32_t NrStimulente;
extern int32_t NrZileConcFS;
extern int32_t NrOreNemot;
extern int32_t NrDifBCImpozit;
extern int32_t NrDifBCImpozitFDed;
extern int32_t NrCheltuieliProf;
extern int32_t NrAvantaje;
// Counted by the statement driver for its own writers (the pay sheet keeps its own).
extern int32_t NrImpScutit;
extern int16_t SelAjutDeces;
extern int16_t SelCuZileDelegatii;
extern int16_t SelCuOreInZileLibere;
extern int16_t SelCuZileEvFam;
extern int16_t SelCuZileOblig;
extern int16_t SelCuOreSpor;
extern int16_t SelCuRealizatNet;
extern int16_t SelPeste8000;
extern int16_t SelSub8000;

}  // namespace corvalt::lists::modLsStPl
