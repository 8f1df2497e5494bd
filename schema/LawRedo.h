// The months whose stored figures predate a change of the law (table LuniDeRecalculat,
// step setup-law-redo.1): a law step that sets a value of a unit's working month the
// payroll run has already computed records the month with the values it changed; the
// check before the run names it, and a run of the whole month that stores every
// employee takes the mark away. One row a unit's month; a second law step over the same
// month adds its values to the row.
#pragma once

#include <QString>

namespace stravon {
class DBConnection;
}

namespace corvalt::schema {

class StepContext;

inline constexpr const char* kLawRedoTable = "LuniDeRecalculat";

// Creates the table where it is missing (the step setup-law-redo.1, and a law step that
// runs before it in the same upgrade).
void EnsureLawRedoTable(StepContext& step);

// Whether the payroll run has stored results for the unit's working month: an employee
// of it with a gross pay.
bool MonthComputed(stravon::DBConnection& conn, int unit, int year, int month);

// Records that the unit's month was computed before the values `changed` (as the check
// names them: "CfgLuna.SalMin: 4325 -> 4500, ...") were set; added after those an
// earlier step recorded.
void MarkLawRedo(StepContext& step, int unit, int year, int month, const QString& changed);

// The values the law steps changed in the month since it was computed; empty: none.
// A failing query throws.
QString LawRedoValues(stravon::DBConnection& conn, int unit, int year, int month);

// The month computed again whole: its mark goes.
void ClearLawRedo(stravon::DBConnection& conn, int unit, int year, int month);

}  // namespace corvalt::schema
