// The employer's pension-insurance (CAS) figures of the month for the lists: the
// insured persons, the employer's and the sick-leave CAS bases per work group from
// the month's declaration annexes, the employer's effective rate, and the one-page
// summary "Distributie baze CAS pe grupe de munca".
#pragma once

#include <QString>

#include "platform/value/Value.h"

namespace corvalt::plugins::listcore {
class ListPartBase;
}
namespace corvalt::print {
class TabulorGrid;
}

namespace corvalt::plugins::quillar821 {

namespace modOthers {

// Work group 1, 2 or 3, or 0 for all. A failing query is logged and shown; the
// result is then Empty.
corvalt::Value GetNrAsigCAS(int16_t grupa);
corvalt::Value GetBazaCASUni(int16_t grupa);
corvalt::Value GetBazaCASFBUni(int16_t grupa);
corvalt::Value GetProcEfCASu(int16_t grupa);

}  // namespace modOthers

// A work group's share of the employer's health, unemployment and CAS contributions,
// whole (halves to the even number). `tail` is " AND ..." conditions on the pay row
// Ps and the extension row Ex that select the group. The unemployment and CAS shares
// divide the employer's amount of the month's declaration in proportion to the
// group's gross or CAS base; without that declaration the status says so and the
// result is Null. A failing query is logged and shown, and gives Empty.
corvalt::Value PutContribAsSUnitate(const QString& tail);
corvalt::Value PutContribSomajUnitate(const QString& tail);
corvalt::Value PutContribCASUnitate(const QString& tail);

// The summary, built on the given empty grid of the library's output window and
// previewed; the grid is cleared afterwards.
// The options read are the list control's (the hospital's ListPart).
void LsDistribBazeCAS(corvalt::plugins::listcore::ListPartBase& part, corvalt::print::TabulorGrid* grid);

}  // namespace corvalt::plugins::quillar821
