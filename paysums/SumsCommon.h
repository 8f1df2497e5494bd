// What the other-sums and advances windows share: the employee frame, the
// refusals of the employee load, the reading of box texts as numbers, the
// employee's month row, and the colours of the window modes.
#pragma once

#include <QHash>
#include <QString>

#include <memory>

#include "platform/value/Value.h"

class QEvent;
class QGroupBox;
class QObject;
namespace corvalt::shell {
class wfActions;
}
class QWidget;
class QLabel;

namespace stravon {
class DBRecordset;
}
namespace fernholt {
class DBTextBox;
}

namespace corvalt::paysums::sums {

// A switch of the configuration is on when its value is greater than 0.
bool on(const corvalt::Value& v);
// The leading number of a box text (the point or the regional decimal separator as
// the decimal point, 0 when none).
double number(const QString& text);
// A number as the boxes show it: no trailing zeros, "." before decimals.
QString shown(double v);
// Half up to a whole number, as the boxes round.
double whole(double v);

// The rows of one employee held by a window: column name to value.
using Held = QHash<QString, corvalt::Value>;
// The current row of the recordset as held values (every column).
Held HoldRow(stravon::DBRecordset& rs);
// The held value as a number (Null and Empty read 0).
double HeldNumber(const Held& row, const QString& column);

// The employee's pay record of the month joined to its work place and function
// (the archive twins when an archived month is consulted).
QString PersRowSql(int32_t marca);

// "Angajat" frame with its nine boxes (DBtx_Salar only when `withSalary`).
QGroupBox* BuildEmployeeFrame(QWidget* owner, bool withSalary);
// The frame's names from the employee row; cleared when `row` is null.
void FillEmployeeFrame(QWidget* owner, const Held* row);

// The refusals before an employee is read: a VIP number or a work place the user
// may not see. True when the number may be loaded; otherwise the box was shown.
// `vipWithBox` shows the VIP refusal in the program's message box.
bool MayLoad(int32_t marca);

// Not a vacant post: the number is at most GCf_Vacant.
bool IsRealPerson(double marca);

// Shows the modify action for a real person and a user holding right 4 on the
// window's identifier; enabled only in the working month.
void OfferModify(shell::wfActions* actions, const QString& action, const QString& aId, double marca);

// The employee picker over the window; true when a number was chosen into `marca`.
bool PickEmployee(QWidget* owner, fernholt::DBTextBox* marca);

// Tells when the focus really leaves an editor: once per entry, not when another
// window (a question, the host) takes it.
class LeaveTracker {
public:
    // True when `watched`, one of the window's editors, is being left.
    bool left(QObject* watched, QEvent* event);
    void reset() { entered_ = nullptr; }

private:
    QObject* entered_ = nullptr;
};

// The background of a window mode (-1 none, 0 browsing, 2 editing).
void PaintWidgets(QWidget* owner, int mode);

// A box of the window by name (null when it has none).
fernholt::DBTextBox* Box(const QWidget* owner, const QString& name);

}  // namespace corvalt::paysums::sums
