// The lists of one or a few stored amounts per person, drawn in one layout by
// LsGen_xE: running number, name, employee number, function (or cost centre in
// edition 99), the amount columns and the signature column, with group headers and
// totals per payment commission and work place, a grand total, page breaks with
// signatures after a work place or a commission, and the print preview.
//
// The negative rest-to-pay list (LsStPlRestNeg) and the benefits and holiday
// voucher lists (LsGenAvantaje, LsGenVoucherVacanta) sit here too.
//
// Every routine reads the list window the dispatcher holds (modLsStPl::frmLs).
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

namespace stravon {
class DBRecordset;
}

namespace corvalt::lists::modLsStPl {

struct OneAmountList;

// The statement of a one-amount list: the month's pay rows with their commission
// (every commission used in the month, its name when pCoPlata has one), work place
// and function, the amount columns as given (a piece "alias=expr" is written
// "expr AS alias"), the window's filters, the list's condition and the order.
QString ComposeLsGen_xESql(const QString& amountColumns, const QString& condition, const QString& extraWhere,
                           const QString& orderBy);

// Runs the statement for the window held by the dispatcher; null after a failure,
// which it has logged and shown itself.
std::shared_ptr<stravon::DBRecordset> GetRcsLsGen_xE(const QString& amountColumns, const QString& condition);
// The two header rows: the six fixed columns, one column per caption and, with the
// signature flag, "Semnatura".
void CapLsGen_xE(int16_t rowHeight, const QStringList& captions, bool signature);
// Draws, previews and clears the list. The signature flag is cleared in edition 99.
void LsGen_xE(const QString& title, const QString& amountColumns, const QStringList& fieldNames,
              const QStringList& captions, const QStringList& formats, const QString& condition, bool& signature);
// The dispatcher's one-amount list.
void LsGen_xE(const OneAmountList& list);

// The negative rest-to-pay list: one row per person whose rest to pay is below
// zero, 13 to 16 columns by GCf_CuAvans, GCf_CuAvaCon and GCf_CuDifRestPl. No item
// of the window leads to it.
QString ComposeLsStPlRestNegSql(const QString& extraWhere, const QString& orderBy);
std::shared_ptr<stravon::DBRecordset> GetRcsLsStPlRestNeg();
void CapLsStPlRestNeg();
void LsStPlRestNeg();

// The benefits in kind (Benef) and the holiday vouchers (LeiTurism and its
// deductible part).
enum class BenefitList { Avantaje, VoucherVacanta };
QString ComposeBenefitSql(BenefitList which, const QString& extraWhere, const QString& orderBy);
void CapLsAvantaje();
void CapLsVoucherVacanta();
void LsGenAvantaje();
void LsGenVoucherVacanta();

// Registers LsGen_xE as the dispatcher's one-amount builder and the benefits and
// voucher lists under their names.
void RegisterAmountLists();

}  // namespace corvalt::lists::modLsStPl
