// The labour-inspectorate declaration's checks before a save, one tab at a time:
// the first fault found told to the clerk with what to do, and false; a few boxes
// set as the save wants them on the way (a Bucharest locality trimmed, the sector
// of another locality 0).
#pragma once

namespace corvalt::declarations {
class DecITMFields;
}

namespace corvalt::declarations::DecITMChecks {

// The identification and the declaration ("Date principale"): the employer's
// code, the name, the county and locality (Bucharest with a sector 1 to 6), the
// street, number, bank and account, the representative.
bool MainTab(const DecITMFields& fields);

// The liquidator ("Lichidator"), only when the unit is marked bankrupt: the date
// the procedure began (no later than the declaration's month), his code (a CNP
// checked as one), name, county, locality, street and number.
bool LiquidatorTab(const DecITMFields& fields);

}  // namespace corvalt::declarations::DecITMChecks
