// The employer row of the pension (CAS) declaration, p[Arh]XA12, one per unit and
// month: its recordset for the employer window, its creation from the employer's data
// of the month, the six updates a save runs, and the authorised person the printed
// forms read.
#pragma once

#include <QString>

#include <functional>
#include <memory>

#include "shell/SavedRows.h"

namespace stravon {
class DBRecordset;
}

namespace corvalt::declarations {

namespace modDecCAS {

// Every column of the month's row ("SELECT *"), possibly without a row; null after
// a failure, which is logged.
std::shared_ptr<stravon::DBRecordset> GetRcsCAS2();

// The month's employer row of the declaration, watched by the window that edits it
// (not read yet).
shell::WatchedRow EmployerRow();
// The question of a save over the employer row changed since the window showed it.
QString EmployerChangedSinceShownText();

// "NUME", "PRENUME" or "FUNCTIE" of the authorised person, trimmed; `what` is put in
// capitals. Any other item, or a failure, shows a box and gives an empty text.
QString GetRepLegCAS(QString& what);

// Each writes its columns of the month's row from the record copy (a row read with
// GetRcsCAS2 and changed by the window) in one statement, in the caller's transaction.
// A number column whose text is not a number is refused before anything runs. False
// after a failure, which is logged and shown.
bool UpdDecCAS2_Main(const std::shared_ptr<stravon::DBRecordset>& record);
bool DecCAS1_From_2(const std::shared_ptr<stravon::DBRecordset>& record);
bool UpdDecCAS2_Values(const std::shared_ptr<stravon::DBRecordset>& record);
bool UpdDecCAS2_Adr(const std::shared_ptr<stravon::DBRecordset>& record);
bool UpdDecCAS2_Banks(const std::shared_ptr<stravon::DBRecordset>& record);
bool UpdDecCAS2_Tran(const std::shared_ptr<stravon::DBRecordset>& record);

// Makes sure the month's row of "p" + prefix + "XA12" exists ("Arh" or empty),
// creating it from the employer's data (`unitData`, or RstDateUnit when null) in one
// transaction. True also when the working month has changed meanwhile (the row is
// then not created); false when there are no employer data or after a failure.
bool SolveRecXA12(const QString& prefix, const std::shared_ptr<stravon::DBRecordset>& unitData = nullptr);

// For the tests: runs between the creation of the row and the test of the working
// month before the commit.
extern std::function<void()> BeforeWorkingMonthRecheck;

}  // namespace modDecCAS

}  // namespace corvalt::declarations
