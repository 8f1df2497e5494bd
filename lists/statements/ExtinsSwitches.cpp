/*
 * Gives the extended statements' switches their one program-wide storage, starting at false or 0.
 * The values outlive a statement, so a driver has to set them afresh before its writers read them.
 */
#include "lists/statements/ExtinsSwitches.h"

namespace corvalt::lists::modLsStPl {

bool CuAjutFP = false;
int32_t NrZileSuspMan = 0;
int32_t NrPremBrut12 = 0;
int32_t NrAlteDrept = 0;
int32_t NrStimulente = 0;
int32_t NrZileConcFS = 0;
int32_t NrOreNemot = 0;
int32_t NrDifBCImpozit = 0;
int32_t NrDifBCImpozitFDed = 0;
int32_t NrCheltuieliProf = 0;
int32_t NrAvantaje = 0;
int32_t NrImpScutit = 0;
int16_t SelAjutDeces = 0;
int16_t SelCuZileDelegatii = 0;
int16_t SelCuOreInZileLibere = 0;
int16_t SelCuZileEvFam = 0;
int16_t SelCuZileOblig = 0;
int16_t SelCuOreSpor = 0;
int16_t SelCuRealizatNet = 0;
int16_t SelPeste8000 = 0;
int16_t SelSub8000 = 0;

}  // namespace corvalt::lists::modLsStPl
