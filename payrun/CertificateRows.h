// The sick-leave certificates of the payroll run's employees, read a stretch of the
// employees who have any at a time instead of one statement an employee.
#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/value/Value.h"
#include "shell/MonthParams.h"

namespace stravon {
class DBRecordset;
}

namespace corvalt::payrun::myModSF {

// An employee's certificates among those of his stretch: every column of the table, his
// rows (positions in `rs`) in the order of Id_FB.
struct CertificateRows {
    std::shared_ptr<stravon::DBRecordset> rs;
    std::vector<int32_t> rows;
};

// The employee's rows of `table` (p[Arh]FoiBoala) of the month `keys` (unit, year,
// month, employee), as "SELECT * FROM <table> WHERE Cod_Unit=? AND Anul=? AND Luna=? AND
// Marca=? ORDER BY Id_FB" reads them, read in one statement with those of the employees
// after him who have certificates (as the run's employee rows know them). Each
// employee's rows are handed out once, for his first computation: a later computation
// of him (his work undone or done again) reads them by his own statement, as they stand
// then. nullopt where the stretch does not hold him (no employee rows scope, the literal
// mode, a read that failed: his own statement reads them and meets its failure).
// `columns`: more columns of each row (", <expression> AS <name>", over the table
// named pfb), read with the table's; a stretch read with others is read again.
std::optional<CertificateRows> StretchCertificates(const MonthParams& p, const QString& table,
                                                   const std::vector<corvalt::Value>& keys,
                                                   const QString& columns = QString());

}  // namespace corvalt::payrun::myModSF
