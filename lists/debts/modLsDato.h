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

#include "lists/debts/DebtListFrame.h"
#include "lists/debts/DebtListStatements.h"

class QWidget;

namespace stravon {
class DBRecordset;
}

namespace corvalt::lists::modLsDato {

// The debt-list window while a list is built (taken by SelLsDato).
using debtlist::frmLsDato;

// The list of the type the window shows; "in lucru" for a type without a list.
void SelLsDato();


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
