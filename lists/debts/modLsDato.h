// The lists of the month's debts and deductions (debt-list window
// frmC_CfgLstDato): per employee, per beneficiary, per debt type, the arrears and the reduced lists
// per beneficiary and per debt type. SelLsDato
// takes the open window from the program's instance, reads the list type and runs
// its builder; every builder reads the window's choices by control name, composes
// its statement (the month's tables, or their archive twins while an archived month
// is consulted), draws the list page by page into the window's grid xSgr_Lst1 with
// group totals and the pages that carry signatures (LsPageRows), previews it and
// empties the grid again. The lists only read the database.
#pragma once

#include <QPointer>
#include <QString>

#include <cstdint>
#include <memory>

class QWidget;

namespace stravon {
class DBRecordset;
}

namespace corvalt::lists::modLsDato {

// The debt-list window while a list is built (taken by SelLsDato).
extern QPointer<QWidget> frmLsDato;

// The list of the type the window shows; "in lucru" for a type without a list.
void SelLsDato();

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

// The header writers: columns and the two header rows.
void CapLsDatoDetal(int32_t rowHeight);
void CapLsDatoBene(int32_t rowHeight);
void CapLsDatoTipD(int32_t rowHeight);
void CapLsDatoRestant(int32_t rowHeight);
void CapLsDatoBeneRed(int32_t rowHeight);
void CapLsDatoTipDRed(int32_t rowHeight, int listType);
void CapLsDatoIstoric(int32_t rowHeight);

// The builders.
void LsDatoPers();
void LsDatoBene();
void LsDatoTipD();
void LsDatoRestant();
void LsDatoBeneRed();
// The reduced lists per debt type: listType 5, 6 or 8.
void LsDatoTipDRed(int listType);
void LsDatoIstoric();

}  // namespace corvalt::lists::modLsDato
