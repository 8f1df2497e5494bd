// The contribution-base sums of the summary blocks under the payroll statements:
// one aggregate over the month's real, active persons each, 0 when no row matches.
//
// GetAggrPsEx and GetAggrPsExFB take the archive infix from the month context and
// the window's filter tail themselves, the caller's tail last; the person table is
// joined as pn so that the bank filter of the tail applies too. The three bases of
// the work-insurance contribution take the infix and the tail from the caller. Errors
// go to the caller.
#pragma once

#include <QString>

#include "platform/value/Value.h"

namespace corvalt::lists::modLsStPl {

// The amount in `column` of the statement's first row; 0 for no row or Null.
corvalt::Currency OneAmount(const QString& sql, const QString& column);

// The window's filter tail made fit for the unit totals of the payroll run, whose
// statements name the pay and extension rows only: the bank filter on the person
// table (pn) becomes a condition on the person's number.
QString UnitTotalsTail(const QString& tail, const QString& infix);

// COALESCE(<expression>,0) over the month's pay and extension rows.
corvalt::Currency GetAggrPsEx(QString& expression, QString& tail);
// The same over one row per sick-leave certificate (pFoiBoala as FB).
corvalt::Currency GetAggrPsExFB(QString& expression, QString& tail);
// The base of the work-insurance contribution of the persons who owe it, without the
// construction and agriculture beneficiaries in the months that set them apart.
corvalt::Currency GetBzCAsM(QString& infix, QString& tail);
// The deductible part of that base.
corvalt::Currency GetBzCAsMDed(QString& infix, QString& tail);
// The base of the construction and agriculture beneficiaries, in the months that set
// them apart; 0 without a query otherwise.
corvalt::Currency GetBzCAsMBenefFC(QString& infix, QString& tail);

}  // namespace corvalt::lists::modLsStPl
