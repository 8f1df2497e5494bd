// The blocks of the payroll summary that are not built yet: each takes the cursor
// as the driver lends it and writes nothing, so that the summary's order of blocks
// and its running number stand as they will with the blocks in place.
#include "lists/modLsStPlCent.h"

namespace modLsStPl {

void PutCent_FB(const CentRs&, CentCursor&, const QString&, int16_t) {}
void PutCent_Angajator(int16_t, const QString&, CentCursor&, int32_t, int32_t) {}
void PutCent_AngajatorBuget(CentCursor&) {}
void PutCent_FondSolidaritate(CentCursor&, const QString&, int16_t) {}
void PutCent_NrMedL346(CentCursor&, const QString&, int16_t) {}
void PutCent_D112(CentCursor&, int16_t) {}
void PutCent_DeclCAS(CentCursor&) {}
void PutCent_DeclSomaj(CentCursor&) {}
void PutCent_FNUASS(CentCursor&, const QString&) {}
void PutCent_ITM(CentCursor&, const QString&) {}

}  // namespace modLsStPl
