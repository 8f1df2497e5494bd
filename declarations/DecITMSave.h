// The labour-inspectorate declaration's save, one tab at a time: the tab's boxes
// written to the month's row in one statement (the numbers checked first, so that
// a box that holds no number stops the save before any statement), then the
// record in memory given what was written. A refused or failed write is told and
// leaves the record as it was.
#pragma once

namespace corvalt::declarations {
class DecITMFields;
}

namespace corvalt::declarations::DecITMSave {

// The identification and the declaration: the employer's code in the column of
// the unit's kind (the other 0), the lists' codes, the amounts, the texts.
bool MainTab(const DecITMFields& fields);

// The liquidator: the bankruptcy tick and, when ticked, his boxes; when not, his
// columns cleared.
bool LiquidatorTab(const DecITMFields& fields);

}  // namespace corvalt::declarations::DecITMSave
