// The employer's pension-insurance (CAS) figures of the month for the lists: the
// insured persons, the employer's and the sick-leave CAS bases per work group from
// the month's declaration annexes, the employer's effective rate, and the one-page
// summary "Distributie baze CAS pe grupe de munca".
#pragma once

#include "platform/value/Value.h"

namespace corvalt::print {
class TabulorGrid;
}

namespace quillar821 {

class ListPart;

namespace modOthers {

// Work group 1, 2 or 3, or 0 for all. A failing query is logged and shown; the
// result is then Empty.
corvalt::Value GetNrAsigCAS(int16_t grupa);
corvalt::Value GetBazaCASUni(int16_t grupa);
corvalt::Value GetBazaCASFBUni(int16_t grupa);
corvalt::Value GetProcEfCASu(int16_t grupa);

}  // namespace modOthers

// The summary, built on the given empty grid of the library's output window and
// previewed; the grid is cleared afterwards.
void LsDistribBazeCAS(ListPart& part, corvalt::print::TabulorGrid* grid);

}  // namespace quillar821
