// The sick-leave lists of the month: the statement of the certificates by
// sick-leave group (the part paid by the employer, by the insurance fund, or both),
// the detailed list of every certificate under its employee (plain, or with the
// medical-certificate columns for units that itemise their certificates), and the
// reduced list of one row per person.
//
// All of them read the window held by the dispatcher (frmLs) and draw into its grid
// xSgr_Lst1; they join the personal data (Pn) and the functions (Fu) so that every
// order option and filter of the window can name them.
#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/value/Value.h"

namespace corvalt::print {
class TabulorGrid;
}
namespace stravon {
class DBRecordset;
}

namespace corvalt::lists::modLsStPl {

using FBRs = std::shared_ptr<stravon::DBRecordset>;

// ---------------------------------------------------------------- record sets

// The ORDER BY of the window for these lists: GetOrderBy, or, for an option that
// gives none ("Maistru, Marca"), commission, work place and employee as far as
// those levels are ticked.
QString GetOrderByFB();
// ",Ps.Marca" when the person level is ticked and the order is not by employee
// number, else "" (",t.Marca" for a derived table t).
QString GetOrderByMarca();
QString GetOrderByMarcaT();

// The statement's text and record set for part 0 (employer), 1 (insurance) or 2
// (both); errors go to the caller.
QString ComposeRcsLsStPlFB(int16_t part);
FBRs GetRcsLsStPlFB(int16_t part);
// The detailed lists' text and record set (the layout by GCf_CuDetFB).
QString ComposeRcsLsStPlFBdet();
FBRs GetRcsLsStPlFBdet();
// The reduced list's; a failure is reported here and gives no record set.
QString ComposeRcsFBRed();
FBRs GetRcsFBRed();

// ---------------------------------------------------------------- the statement

// The sums by group: rows 0 to 17 the days of group g, 18 + g its amount; columns
// the levels 0 person, 1 work place, 2 commission, 3 the grand total.
using FBSums = std::array<std::array<corvalt::Currency, 4>, 36>;

// The group of a sick-leave code (codes above 11 through MapCodFB); raises for a
// code that has none (Null or negative).
int16_t GroupOfFB(const corvalt::Value& code);
// Whether group g belongs to the part.
bool GroupInPartFB(int16_t part, int g);
// 7 plus the number of groups of the part.
int16_t GetColsLsStPlFB(int16_t part);
void CapLsStPlFB(int16_t part);
void PersLsStPlFB(int32_t row, stravon::DBRecordset& rs);
// Adds the current certificate to one level; a failure is logged and shown and the
// function answers false.
bool SumStPlFB(stravon::DBRecordset& rs, FBSums& sums, int16_t part, int16_t level);
// The certificate added to the four levels at once: a failing certificate adds to
// none and shows its box once.
bool SumStPlFBAll(stravon::DBRecordset& rs, FBSums& sums, int16_t part);
void ResetSumStPlFB(FBSums& sums, int16_t level);
void NivLsStPlFB(int32_t row, int16_t part, const FBSums& sums, int16_t level);

void LsStPlFB(int16_t part);

// ---------------------------------------------------------------- the detailed lists

// Nine amounts per level (first layout) or five (second layout, setting above 0).
using FBDetSums = std::array<std::array<corvalt::Currency, 9>, 4>;

void SelLsStPlFBdet(int16_t setting);
void LsStPlFBdet();
void LsStPlFBdetCCM();
void CapLsStPlFBdet();
void CapLsStPlFBdetCCM();
void PersLsStPlFBdet(int32_t row, stravon::DBRecordset& rs);
void SumStPlFBdet(stravon::DBRecordset& rs, FBDetSums& sums, int16_t level, int16_t setting);
void NivLsStPlFBdet(int32_t row, const FBDetSums& sums, int16_t level, int16_t setting);
void ResetSumStPlFBdet(FBDetSums& sums, int16_t level);
// The daily base's picture: four decimals in new lei or before February 2011.
QString DailyBaseFormat();

// ---------------------------------------------------------------- the reduced list

void CapLsStPlFBRed();
void LsStPlFBRed();

}  // namespace corvalt::lists::modLsStPl
