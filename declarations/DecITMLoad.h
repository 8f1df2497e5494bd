// The labour-inspectorate declaration's load: the month's record in memory shown
// in the window's boxes, the liquidator's from the record or cleared.
#pragma once

namespace corvalt::declarations {
class DecITMFields;
}

namespace corvalt::declarations::DecITMLoad {

// Every box of the identification and the declaration from the record (the
// employer's code as the unit's kind keeps it, the December 2005 amounts only in
// January 2006), the bankruptcy tick and the liquidator's boxes with it.
void ShowRecord(const DecITMFields& fields);

// The liquidator's boxes from the record, or cleared (0 for the numbers, no date).
void FillLiquidator(const DecITMFields& fields, bool fromRecord);

}  // namespace corvalt::declarations::DecITMLoad
