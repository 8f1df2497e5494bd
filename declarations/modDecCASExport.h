// The two dBASE files of the pension (CAS) declaration: the insured persons' annex
// A11.dbf and the employer's annex A12.dbf, their layouts (public: the month-closing
// tools write A12 too) and the statements that select each layout's values in
// layout order, for the ordinary declaration, its technical-unemployment edition and
// the professional incomes (the insured rows with contract code 6 or 7).
#pragma once

#include <QString>

#include "shell/modDBF.h"

namespace corvalt::declarations {

namespace modDecCAS {

// 38 fields, none with decimals.
modDBF::DBFLayout GetStruDecCAS_A11();
// 100 fields; "E-mail" keeps its hyphen.
modDBF::DBFLayout GetStruDecCAS_A12();

enum class CasExport {
    Ordinary,          // pXA11 / pXA12 without the professional incomes
    TechUnemployment,  // pXA11ST / pXA12ST
    Professional,      // pXA11 rows with CM 6 or 7, under the pXA12 row
};

// The employer's identification that every A11 record carries, read from the month's
// annex row before the insured rows.
struct CasEmployerId {
    qint64 CF = 0;
    qint64 CNPA = 0;
    QString Rj;  // blank when null
    int Rn = 0;
    int Ra = 0;
};

// Reads the identification of the month's annex row (pXA12 or pXA12ST by the variant,
// the archive twin while an archived month is consulted); the professional incomes
// take CF and CNPA of pXA12 and "$", 0, 0. Raises when the month has no annex row.
CasEmployerId ReadCasEmployerId(CasExport variant);

// The statement of the A11 records, the employer's values written in as constants.
QString A11Sql(CasExport variant, const CasEmployerId& employer);

// The telephone of the month's annex row (pXA12 or pXA12ST by the variant) as the
// number its digits make, which the file's number field takes: 0 when it has none or
// the month has no row. The table keeps it as typed, leading 0 included.
qint64 ReadCasTelephone(CasExport variant);

// The statement of the A12 record. `norm` is the month's working days (GCf_ZiNorm);
// the average number of insured divides by it, so a norm of 0 raises 11 before any
// statement runs (the same on both engines); `accidentRate` is field 73's rate;
// `telephone` the one ReadCasTelephone gives, written in as a constant.
QString A12Sql(CasExport variant, int norm, double accidentRate, qint64 telephone);

}  // namespace modDecCAS

}  // namespace corvalt::declarations
