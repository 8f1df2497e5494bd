// The rules a sick-leave certificate is judged by before it is kept: when a date box
// is left, and when it is saved. They read the certificate as the window holds it
// and the month it lies in, and say what they find to the answers given
// (CheckAnswers.h): the window shows it in its boxes, a test reads it. Nothing here
// touches a window.
#pragma once

#include <QDate>
#include <QString>

#include <cstdint>
#include <memory>

#include "time/sickleave/CheckAnswers.h"
#include "time/sickleave/FoaieBoala.h"

namespace stravon {
class DBRecordset;
}

namespace corvalt::time::mod_FB {

// The working month and the unit's settings the checks read.
struct CheckMonth {
    int32_t an = 0, luna = 0;
    int16_t cuDetFB = 0;       // certificates typed in detail
    int32_t zileLuna = 0;      // calendar days of the month
    int32_t ziNorm = 0;        // working days of the month
    bool editie252 = false;    // the external daily timesheet

    // The unit's month as the program holds it now.
    static CheckMonth Current();
    int32_t lunaLucru() const { return an * 12 + luna; }
    bool inMonth(const QDate& d) const { return d.isValid() && d.year() == an && d.month() == luna; }
    bool otherMonth(const QDate& d) const { return d.isValid() && !inMonth(d); }
};

// The day counts of the employee's other certificates lying in the month.
struct OtherCertificates {
    int32_t zCal = 0, zU = 0, zA = 0, zNp = 0;
};

// What the window holds of a continuation's initial certificate besides the row.
struct InitialDates {
    QString dataInc, dataAcord;  // as its boxes show them
};

class CertificateChecks {
public:
    CertificateChecks(const CheckMonth& month, CheckAnswers& answers) : month_(month), answers_(answers) {}

    // A date box of the certificate left (`date` the one left), the clerk told what
    // cannot stand. Stand: the days are counted again. OtherMonth: a date of another
    // month (unless an ordinary-illness continuation), the days counted again all the
    // same. OutOfOrder: an end before the start (DatesInOrder), refused where it was
    // typed: the box keeps the focus and the days stay as they were.
    enum class DatesVerdict { Stand, OtherMonth, OutOfOrder };
    DatesVerdict datesLeft(const FoaieBoala& fb, const QDate& date) const;

    // The save's checks, in the order the clerk meets them. False stops the save;
    // `focus` then names the box the clerk should go to (or stays empty). `fb` may be
    // completed: the timesheet codes of the external daily timesheet, and the child's
    // or patient's personal number cleared for a code that has none. `kept` is the
    // certificate as a save at the simple level would keep it (KeptAtSimpleLevel).
    bool beforeSave(FoaieBoala& fb, const FoaieBoala& kept, const OtherCertificates& others,
                    const InitialDates& initial, const std::shared_ptr<stravon::DBRecordset>& caLun,
                    QString& focus) const;

private:
    bool refuse(const QString& text, int flags = kBoxExclamation) const;

    CheckMonth month_;
    CheckAnswers& answers_;
};

// The certificate as its row will hold it after a save at the simple level, whose
// statements write neither its dates, its series and number nor its indemnity and
// diagnosis codes: a new one has none, a stored one (`modifying`) keeps its own.
FoaieBoala KeptAtSimpleLevel(const FoaieBoala& panel, bool modifying);

// The certificate pays its paid days nothing: a daily base of 0, no daily amount
// typed instead, and no amount. A certificate without indemnity (CC_CFP) is meant so.
bool PaysNothingAtBaseZero(const FoaieBoala& fb);

// The question F9 asks of such a certificate (its paid days named).
QString ZeroBaseQuestion(const FoaieBoala& fb);

// The refusal of a certificate that lacks, as it will be kept at the simple level,
// what the save at the detailed level requires of it; empty when it has them.
QString RefusalAtSimpleLevel(const FoaieBoala& kept);

}  // namespace corvalt::time::mod_FB
