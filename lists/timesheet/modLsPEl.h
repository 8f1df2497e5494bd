// The lists of the electronic timekeeping: the employees with and without an
// access card, the card-reader movements (paired, unpaired, not processed, not
// allocated to any employee) and the processed electronic timesheet. The entry
// SelLsPEl receives the access-card list window (frmC_CfgLstPEl), reads the
// clerk's choices from its controls by name, fetches the month in context (the
// archive twins while an archived month is consulted), draws the chosen list into
// the grid of the list output window frmC_Tabulor and shows that window modally
// over the list window. They only read the database.
//
// "No card" is a card row whose CardAcces is '', NULL or blanks: the statements
// compare the card with its trailing blanks cut off, so that both engines agree.
#pragma once

#include <QPointer>
#include <QString>

#include <cstdint>
#include <memory>

class QWidget;

namespace stravon {
class DBRecordset;
}

namespace corvalt::lists::modLsPEl {

// The list window, kept by SelLsPEl after it returns.
extern QPointer<QWidget> frmLsPEl;

// Runs the list of the window's type and sub-type.
void SelLsPEl(QWidget* window);

// The filter tail of the window (each piece starting with " AND"); a filter
// without a value unticks its switch.
QString GetExtraWherePEl();
// The ORDER BY of the chosen list and order option.
QString GetOrderPEl();

// ---- helpers of the lists
// The whole number at the start of a text (blanks before it allowed), 0 when the
// text does not start with one or the number does not fit.
int64_t LeadingNumber(const QString& text);
// Minutes as "H:MM": 75 gives "1:15", 5 "0:05", 1500 "25:00".
QString HoursMinutes(int64_t minutes);
// hours * 60 + minutes of a time text: the numbers in characters 1-2 and 4-5.
int TimeMinutes(const QString& ora);
// The minutes from an entry to an exit, across midnight when the exit is earlier.
int PairMinutes(const QString& entry, const QString& exit);
// "<d>-<Du|Lu|Ma|Mi|Jo|Vi|Sa>" of a day of the month.
QString DayCaption(int year, int month, int day);

// ---- the statements of the lists, for the window's choices
QString SqlCardOm();
QString SqlOmFaraCard();
QString SqlMiscMarried();
QString SqlMiscOrphan();
QString SqlMiscNoProces();
QString SqlMiscNoAlloc();
QString SqlPontElCent();

// ---- record sets: null after a failure that has been logged and shown
std::shared_ptr<stravon::DBRecordset> GetRcsCardOm();
std::shared_ptr<stravon::DBRecordset> GetRcsOmFaraCard();
std::shared_ptr<stravon::DBRecordset> GetRcsMiscMarried();
std::shared_ptr<stravon::DBRecordset> GetRcsMiscOrphan();
std::shared_ptr<stravon::DBRecordset> GetRcsMiscNoProces();
std::shared_ptr<stravon::DBRecordset> GetRcsMiscNoAlloc();
std::shared_ptr<stravon::DBRecordset> GetRcsPontElCent();

// ---- the lists and their column headers
void LsCardOm();
void LsOmFaraCard();
void LsMiscMarried();
void LsMiscOrphan();
void LsMiscNoProces();
void LsMiscNoAlloc();
void LsPontElCent();

void CapLsCardOm();
void CapLsOmFaraCard();
void CapLsMiscMarried();
void CapLsMiscOrphan();
void CapLsMiscNoProces();
void CapLsMiscNoAlloc();
void CapLsPontElCent();

}  // namespace corvalt::lists::modLsPEl
