// The statements that specific laws require, drawn as flat statements (one query,
// caption rows, one row per record, a total row, the closing calls, the preview):
// the persons paid on technical unemployment, the parents paid 75% for the
// supervision of their children, and the persons whose contribution bases fall
// below the minimum wage prorated to the days worked.
#pragma once

#include <QDate>
#include <QString>

#include <functional>

#include "platform/value/Value.h"

namespace modLsStPl {

// The statements' texts, as traced and run.
QString ComposeSomajTehnicSql();
QString ComposeParinti75Sql();
// `withProbe`: the database holds Corvalt_CuAcordRegieInD112.
QString ComposeOrd4OUG3Sql(bool withProbe);

// The cap of the parents' daily base: 75% of the month's average gross salary,
// to whole lei, per working day, to four decimals; 0 without working days.
double DailyBaseCap75();

// The technical-unemployment annex 3, the list of the persons whose contract the
// employer suspended: one row per person by name, with the start of the type-9
// suspension that covers the month (else of the latest one started by the month's
// end), the education level and residence; the first signatory and today's date.
QString ComposeSomajTehnicAnexa3Sql();
// The education level of an education code ("" for a code outside the ten).
QString IscedLevel(const corvalt::Value& code);
// Today's date for the documents; a test sets the clock, unset it is the system's.
inline std::function<QDate()> DocumentClock;
void LsStPlSomajTehnicAnexa3();

void LsStPlSomajTehnic();
void LsStPlParinti75();
void LsStPlOrd4OUG3();

}  // namespace modLsStPl
