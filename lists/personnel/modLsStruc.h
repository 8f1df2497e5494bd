// The lists of the unit's code tables of the month: debt types, debt
// beneficiaries, work places, functions, trades and specialisations. The entry
// SelLsStruc is called by the structure-list window (frmC_CfgLstStru); the lists
// read the clerk's choices from that window by control name (DBcb_TipLista(0),
// x_Ord(0..1), the font combos, img), fetch the chosen table of the month in
// context (its archive twin while an archived month is consulted), draw a numbered
// list under a two-row column header into the window's grid xSgr_Lst1 and preview
// it. They only read the database.
#pragma once

#include <QPointer>
#include <QString>

#include <memory>

#include "platform/value/Value.h"

class QWidget;

namespace stravon {
class DBRecordset;
}

namespace corvalt::lists::modLsStruc {

// The structure-list window, taken by SelLsStruc from the program's instance.
extern QPointer<QWidget> frmLsStruc;
// The record set of the list being drawn, kept until the next list replaces it.
extern std::shared_ptr<stravon::DBRecordset> rcsLsStruc;

// The list of the type the window shows; a type without a list says so in a box.
void SelLsStruc();

// The chosen table's rows for the month, in the chosen order; null after a
// failure that has been logged and shown.
std::shared_ptr<stravon::DBRecordset> GetRcsStruc();
// The statement GetRcsStruc runs for the window's choices ("" for a type without
// a list).
QString StrucSql();
// " ORDER BY <alias>.<code or name column>" of the chosen table.
QString GetOrderStrucBy();

// Draw and preview one list each.
void LsStrucDato();
void LsStrucBene();
void LsStrucLocM();
void LsStrucFunc();
void LsStrucMese();
void LsStrucSpec();

// The columns and the two header rows of the debt types, of the beneficiaries
// and of the two-column lists.
void CapLsStrucDato();
void CapLsStrucBene();
void CapLsStrucLocM();

// The deductibility of a debt type: 0 "Nu", 1 "Sindicat", 2 "As. prof.",
// 3 "Pens. pr."; any other value (or none) gives "".
QString DeductibilaDen(const corvalt::Value& seDed);

}  // namespace corvalt::lists::modLsStruc
