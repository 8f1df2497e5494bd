// The statements of the debt lists: the WHERE tail of the window's filters and the
// user's access, the orders, the statements of each list and their record sets, and
// the column counts of the lists whose layout depends on the window's choices.
#pragma once

#include <QString>

#include <memory>

class QWidget;

namespace stravon {
class DBRecordset;
}  // namespace stravon

namespace corvalt::lists::modLsDato {

// The WHERE tail of the window's filters and the user's access limits, each
// condition opening with " AND "; unticks the switch of every filter without a value.
QString GetExtraWhereDato();
// The ORDER BY clauses of the lists per person, per beneficiary and per debt type
// ("" when no level asks for an order).
QString GetOrderDatoPers();
QString GetOrderDatoBene();
QString GetOrderDatoTipD();

// The statements of the three lists, tail and order included.
QString SqlDatoPers();
QString SqlDatoBene();
QString SqlDatoTipD();
// The arrears: the debts whose withheld instalment differs from the planned one.
QString SqlDatoRestant();
// The reduced list per beneficiary, with the personal codes of the current person table.
QString SqlDatoBeneRed();
// The reduced lists per debt type, with the personal code of the person row.
QString SqlDatoTipDRed();
// The history over the window's two months (current and archived alike): the debts
// withheld in each month of the range, one row per debt and month.
QString SqlDatoIstoric();
// The record sets; null after a failure that has been logged and shown.
std::shared_ptr<stravon::DBRecordset> GetRcsDatoPers();
std::shared_ptr<stravon::DBRecordset> GetRcsDatoBene();
std::shared_ptr<stravon::DBRecordset> GetRcsDatoTipD();
std::shared_ptr<stravon::DBRecordset> GetRcsDatoRestant();
std::shared_ptr<stravon::DBRecordset> GetRcsDatoBeneRed();
std::shared_ptr<stravon::DBRecordset> GetRcsDatoTipDRed();
std::shared_ptr<stravon::DBRecordset> GetRcsDatoIstoric();

// The column counts of the lists per beneficiary and per debt type: 17 with one
// row per debt ("Datorie" ticked), 10 otherwise.
int NrColLsDatoBene(QWidget* window);
int NrColLsDatoTipD(QWidget* window);
// The reduced list per beneficiary: 10 in both layouts.
int NrColLsDatoBeneRed(QWidget* window);
// The reduced list per debt type of type 5: 9 with one row per debt, else 10; the
// types 6 and 8 have two columns fewer.
int NrColLsDatoTipDRed(QWidget* window);
// The history: 7 with one row per debt and month, else 5.
int NrColLsDatoIstoric(QWidget* window);

}  // namespace corvalt::lists::modLsDato
