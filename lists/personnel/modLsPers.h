// The personnel lists: the dispatcher SelLsPers, called by the personnel-list
// window (frmC_CfgLstPers), the WHERE tail of the window's filters, the ORDER BY of
// its order option, the SQL templates of the lists (kept as data, one per list) and
// the register lists drawn from them. Every list reads the clerk's choices from the
// window by control name, fills its template (modLsAdi::GetRcsSimplu), draws into
// the window's grid xSgr_Lst1 and previews it. The lists only read the database.
//
// Nothing the clerk types reaches a statement as text: the work places reach it as
// whole numbers only, the date bounds as the digits of the date boxes written as
// ISO dates (compared as dates on both engines), the type codes as whole numbers.
#pragma once

#include <QPointer>
#include <QString>

#include <memory>

class QWidget;

namespace corvalt {
class Error;
}

namespace stravon {
class DBRecordset;
}

namespace corvalt::lists {
// The personnel-list window's name, under which the opener keeps its one instance.
inline constexpr const char* kPersWindowName = "frmC_CfgLstPers";
}  // namespace corvalt::lists

namespace corvalt::lists::modLsPers {

// The personnel-list window, for the length of one SelLsPers.
extern QPointer<QWidget> frmLsPers;
// The record set of the list being drawn.
extern std::shared_ptr<stravon::DBRecordset> rcsLsPers;

// The list of the window's type and sub-type; a sub-type its type does not offer,
// or a list not built in this program yet, says so in a box.
void SelLsPers();

// The conditions of the window's filters, each beginning with " AND" (or "AND");
// a filter found empty is unticked on the window and adds nothing.
QString GetExtraWherePers();
// " ORDER BY ..." of the chosen order (the name when none is chosen).
QString GetOrderPersBy();

// The SQL template of a list type (types 0 to 5, 7, 8, 9 and 11); "" for the others.
QString PersTemplate(int type);

// A failure while a list is drawn: the rows and the signature pages go, the error is
// logged with the routine's context ("modLsPers::LsPersCartiMunca") and the busy
// flag is cleared.
void PersListFailed(const corvalt::Error& e, const QString& context);

// A date field as "dd/mm/yyyy"; "" when the field holds none.
QString PersDate(stravon::DBRecordset& rs, const QString& field);

// The dependants list (sub-type 0 the fiscal file's, 1 the co-insured, 2 all), its
// statement and its column header.
void LsPersPersIn(int subType, const QString& text);
std::shared_ptr<stravon::DBRecordset> GetRcsPersPersIn(int subType);
void CapLsPersPersIn(int subType);

// The register lists.
void LsPersNumeCNP();
void LsPersDataNast();
void LsPersActeId();
void LsPersAdrese();
void LsPersCartiMunca();
void LsPersLocMFunc();
// In the unit (sub-type 0 without seniority, 1 with it, 2 only above zero), by the
// contract period (0 indefinite, 1 fixed) and the bank accounts.
void LsPersInUnitate(int16_t subType);
void LsPersTipPerio(int16_t subType);
void LsPersBanca();
// Trades and specialisations (sub-type 1 with the four competences).
void LsPersMeseSpec();

// The studies lists: the highest study of each person, and all his studies.
void LsPersStudii();
void LsPersStudiiEfect();
// The column header of both.
void CapLsPersStudii();
// The name of an education level (0 to 40 by 5, -1 "Necunoscut"; "" for any other).
QString GetNivStudii_Den(int code);

}  // namespace corvalt::lists::modLsPers
