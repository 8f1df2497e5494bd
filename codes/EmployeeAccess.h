// The restriction every employee query of the month applies: numbers above the
// vacant-post threshold are not employees, a user of a unit that restricts by work
// place sees only the work places granted to his account for the month in
// context, and a user without the VIP right in a unit that hides VIP employees
// never sees them.
#pragma once

#include <QString>

namespace corvalt::codes::EmployeeAccess {

struct Options {
    // Numbers above GCf_Vacant (when it is above 0) are vacant posts.
    bool vacant = true;
    // The work-place grants (GCf_AccLimLM above 0 and no AccesLM right).
    bool workPlaces = true;
    // The VIP flag (GCf_AccLimVIP above 0 and no AccesVIP right).
    bool vip = true;
    // The month row is outer-joined: an employee without one passes the work-place
    // and VIP tests, as the single-employee test of the shell lets him through.
    bool monthRowOptional = false;
};

// The unit hides VIP employees from this user.
bool HidesVip();
// The unit hides VIP employees and this user may see them: the lists show the flag.
bool ShowsVipColumn();
// The unit restricts this user to his granted work places.
bool LimitsWorkPlaces();

// " AND ..." conditions on the month row aliased `alias` (Marca, Cod_LocM, VIP of
// p[Arh]Corvalt or of a row set with those columns); empty when nothing applies.
// The grants are read from p[Arh]LMAcces of the unit and the month in context for
// the account of the host user, written as a literal with its apostrophes doubled.
QString Restriction(const QString& alias, const Options& options = Options());

}  // namespace corvalt::codes::EmployeeAccess
