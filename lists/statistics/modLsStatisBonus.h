// The periodic bonus calculation (list type 253, "Calcul premii"): for a run of one
// to twelve months, each employee's monthly calculation base, the sum of the run
// and a bonus by percentage, monthly average or fixed sum, grouped by payment
// commission and work place with signature sections, and then the offer to hand
// the bonuses to the bonus take-over window (frmC_PrelPrem).
//
// The rows are gathered in two work tables of the connection (TmpPrsPremPer, one row
// per person with the attributes of his newest active month, and TmpPremPer, one row
// per person and month with the base), filled month by month, newest first, from
// the working month's tables and the archive tables. Being temporary tables of the
// connection, two runs on two connections never see each other's rows.
#pragma once

#include <QString>

#include <memory>

namespace stravon {
class DBRecordset;
}

namespace corvalt::lists::modLsStatis {

// Drops and re-creates both work tables of this connection.
void CreateTmpPremPer();
// The select expression of the month's base for the window's DBcb_BzCalc choice
// (alias BzClc; empty for a choice outside 0 to 11).
QString GetBzClcPremPer();
// " AND Tp...." conditions of the filters that hold a value (the others unticked).
QString GetWherePremPer();
// " ORDER BY Tp...." by the detail levels and the order option.
QString GetOrderPremPer();
// The rows of the list (one per person and month, a person's rows together and in
// month order), or none after a failed statement (logged). Turns the busy flag on.
std::shared_ptr<stravon::DBRecordset> GetRcsStatisPremPer();

// The month count of the window's DBtx_LuniCum: the leading whole number, 0 without one.
int BonusMonthCount();
// The rounding step of the bonus for the month context: 0.0001 for a month before
// August 2006 kept in new lei, else 1.
double BonusRoundingStep();

// The list: the month-count checks, the rows, the grid, the preview and the hand-over.
void LsStatisPremPer(int subType);
// Rows 1 and 2 of the grid: the columns, their widths and captions.
void CapLsStatisPremPer(int rowHeight);

}  // namespace corvalt::lists::modLsStatis
