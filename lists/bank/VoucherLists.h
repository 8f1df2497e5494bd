// The meal-voucher and gift-voucher lists of the miscellaneous lists: the generic
// meal-voucher list and its test layout, the lists by hours worked (with the card
// account variant), the reduced list with the voucher price, and the gift-voucher
// list. All but the reduced list are drawn by one grouping procedure (VoucherLayout),
// which each list parameterises with its columns, texts, merges and amounts.
//
// The voucher lists insert no page breaks, count their persons through the whole
// list and carry their own signature column: no printed page gets the unit's
// signature footer, whatever list was printed before.
#pragma once

#include <QString>

#include <cstdint>
#include <memory>

namespace stravon {
class DBRecordset;
}

namespace corvalt::lists::modLsDive {

using VoucherRows = std::shared_ptr<stravon::DBRecordset>;

// ---- the generic lists (no voucher data of the payroll run needed)
VoucherRows RcsBonMasaGener();
void CapBonMasaGener();
void CapBonMasaGenerSpat();
void LsBonMasaGener();
void LsBonMasaGenerSpat();

// Days worked of the generic list: hours / norm hours rounded halves to even; false
// when the norm hours are 0 (the row then shows empty day and voucher cells).
bool GenericDays(double hoursWorked, double normHours, int16_t& days);

// ---- the lists by hours worked and the reduced list
VoucherRows RcsBonMasaOreLuc();
VoucherRows RcsBonMasaOreLucCont();
VoucherRows RcsBonMasaValori();
void CapBonMasaOreLuc();
void CapBonMasaOreLucCont();
void CapBonMasaValori();
void LsBonMasaOreLuc();
void LsBonMasaOreLucCont();
void LsBonMasaValori();

// The calculated count of one employee: kNrTichMasa over the values converted to
// 16-bit whole numbers, 0 without calling it when a divisor it would use is 0 (the
// hours per day, the norm hours, or the month's working days in rule 3).
int16_t CalculatedVouchers(double hoursWorked, double hoursPerDay, double normHours, double delegationDays);

// ---- the gift vouchers
VoucherRows GetRcsDiveTicheteCadou();
void CapDiveTicheteCadou();
void LsDiveTicheteCadou();

// Registers the voucher lists' builders with the dispatcher.
void RegisterVoucherListBuilders();

}  // namespace corvalt::lists::modLsDive
