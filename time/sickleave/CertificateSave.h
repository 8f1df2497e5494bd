// The save and the delete of a sick-leave certificate without its window: the day
// counts of the employee's other certificates in the month, the checks before a save
// with what they completed of the certificate, and the statements of the save's and
// the delete's unit of work. The window hands in the certificate, its record set and
// the statements it built, writes back into its boxes what comes out, and keeps the
// boxes, the focus and the grid; nothing here reads or calls the window.
#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

#include "time/sickleave/CertificateChecks.h"
#include "time/sickleave/FoaieBoala.h"
#include "time/sickleave/TotaluriFB.h"

namespace stravon {
class DBRecordset;
}

namespace corvalt::time::mod_FB {

// The day counts of the certificates of `rcs` lying whole in the month, the current
// row left out when `leaveOutCurrent` (the certificate being changed); the current
// row is kept.
OtherCertificates OthersInMonth(const std::shared_ptr<stravon::DBRecordset>& rcs, const CheckMonth& month,
                                bool leaveOutCurrent);

// What the checks before a save give back: whether the save goes on, the box the
// clerk is sent to (may be empty), and the certificate as they completed it (the
// timesheet codes of the external daily timesheet, the personal number dropped for a
// code that has none), for the window to write into its boxes.
struct SaveVerdict {
    bool ok = false;
    QString focus;
    FoaieBoala fb;
};
// The panel's certificate judged as the save judges it; at the simple level as its
// row will be kept (a stored one when `modifying`).
SaveVerdict CheckBeforeSave(const FoaieBoala& panel, bool modifying, const CheckMonth& month,
                            const OtherCertificates& others, const InitialDates& initial,
                            const std::shared_ptr<stravon::DBRecordset>& caLun, CheckAnswers& answers);

// The steps of the save's unit of work, run inside the window's savepoint; each
// throws a corvalt::Error when it cannot be done.
// The certificate's row written by `sql` (an insert when `insert`); the key of the new
// row read back, else `id`.
int32_t WriteCertificateRow(const QString& sql, bool insert, int32_t id);
// The employee's totals over his certificates as they are now stored, with the stored
// type-1 pair and the child-care certificate changed into another type (`before`).
TotaluriFB TotalsAsStored(int32_t marca, const PerecheICop& stored, const std::optional<FoaieBoala>& before);
// In edition 252, the codes of the external daily timesheet over the certificate's days.
void WriteTimesheetCodes(const FoaieBoala& fb, const std::shared_ptr<stravon::DBRecordset>& caLun);

// The delete of a stored certificate with the statement of the totals the employee
// keeps without it, in one transaction; false with the error's "<number> - <text>".
bool DeleteCertificate(int32_t id, const QString& totalsSql, QString* error);

}  // namespace corvalt::time::mod_FB
