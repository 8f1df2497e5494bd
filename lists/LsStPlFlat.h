// The statements that specific laws require, drawn as flat statements (one query,
// caption rows, one row per record, a total row, the closing calls, the preview):
// the persons paid on technical unemployment, the parents paid 75% for the
// supervision of their children, and the persons whose contribution bases fall
// below the minimum wage prorated to the days worked.
#pragma once

#include <QString>

namespace modLsStPl {

// The statements' texts, as traced and run.
QString ComposeSomajTehnicSql();
QString ComposeParinti75Sql();
// `withProbe`: the database holds Corvalt_CuAcordRegieInD112.
QString ComposeOrd4OUG3Sql(bool withProbe);

// The cap of the parents' daily base: 75% of the month's average gross salary,
// to whole lei, per working day, to four decimals; 0 without working days.
double DailyBaseCap75();

void LsStPlSomajTehnic();
void LsStPlParinti75();
void LsStPlOrd4OUG3();

}  // namespace modLsStPl
