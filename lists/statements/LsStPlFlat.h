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

namespace corvalt::lists::modLsStPl {

// The statements' texts, as traced and run.
QString ComposeSomajTehnicSql();
QString ComposeParinti75Sql();
// `withProbe`: the database holds Corvalt_CuAcordRegieInD112.
QString ComposeOrd4OUG3Sql(bool withProbe);

// The month's rates, in percent, that the statements of an amount paid apart (the
// technical unemployment, the parents' 75 %) charge on it, as the configuration holds
// them for the month: the employee's CAS ("Procent C.A.S. individual", `C_CASin`), his
// CASS (`Ca_AsS`) and the income tax of the month's first monthly band ("Transe:
// Impozit - Lunar", its `Procent`; 0 for a month without a band, which the run's
// check names).
struct MonthRates {
    double cas = 0;
    double cass = 0;
    double tax = 0;
};
MonthRates RatesOfMonth();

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

// The technical-unemployment forms: a shipped template loaded into xSgr_Lst2 and
// filled with the unit's data, the first signatory, today's date and the month's
// number of persons on technical unemployment with the sum of their amounts. Only
// for a user who sees every work place and every VIP employee: the figures are the
// whole unit's.
void LsStPlSomajTehnicAnexa1();
void LsStPlSomajTehnicAnexa2();
void LsStPlSomajTehnicCerere();
void LsStPlSomajTehnicDeclaratie();
// "<host folder>Aplicatii/Corvalt/Corvalt/", or ListTemplateTarget when a test sets it;
// without a host folder it raises 76 with the reason.
QString ListTemplateFolder();
inline QString ListTemplateTarget;
// The templates built into the program; a test points it elsewhere.
inline QString ListTemplateSource = QStringLiteral(":/lists/templates/");
// Writes each template of `source` into `folder` where that file is missing, through
// a temporary file renamed into place; a file there is kept. The number written;
// raises when the folder cannot be made or written.
int InstallListTemplates(const QString& folder, const QString& source);
// "a Municipiului" for Bucharest (or no county), else "Judeteana".
QString CountyWord(const corvalt::Value& county);

void LsStPlSomajTehnic();
void LsStPlParinti75();
void LsStPlOrd4OUG3();

}  // namespace corvalt::lists::modLsStPl
