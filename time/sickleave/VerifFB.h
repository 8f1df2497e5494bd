// The checks of one certificate's fields and day counts, and the split of its
// working days between the employer and the fund for the payroll run. The checks
// take the window's values, return a result and say their message to the answers
// given (none: the result alone).
#pragma once

#include <QDate>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/value/Value.h"
#include "time/sickleave/CheckAnswers.h"

namespace stravon {
class DBRecordset;
}

namespace corvalt::time::mod_FB {

// The values VerifCampuriFB judges (the opinion and emergency flags, the daily base
// and the accept flag are passed by the callers and not used).
struct CampuriFB {
    QString codIAS, serie, numar;
    QString dataInc, dataSf;  // "yyyy-mm-dd"
    int16_t aviz = 0, urg = 0;
    double sumaLuni = 0;
    int32_t zileCalcul = 0;
    int16_t introMan = 0;
    double bazaZil = 0;
    int16_t accept = 0;
    double sumaZil = 0;
    int16_t inContin = 0;
    QString serieI, numarI, codUrg, codContag;
};

// 0 when every check passes, else the number (1 to 12) of the first that fails.
int16_t VerifCampuriFB(const CampuriFB& c, CheckAnswers* answers);

// The certificate's last day against its first: the one rule of the dates' order, which
// leaving a date box and the save both apply. True when the end is not before the
// start, or when either is not a date yet.
bool DatesInOrder(const QDate& inc, const QDate& sf);
// What the clerk is told when they are not in order.
inline constexpr char kSfarsitInainteInceput[] = "Data de sfarsit este inaintea celei de inceput ...";

// The message of the first field check, on a certificate without its indemnity code.
inline constexpr char kCodIASInvalid[] = "Cod indemnizatie de asigurari de sanatate invalid ...";
// The text of the box VerifCampuriFB shows for a failed check's message.
QString TextEroareCampuriFB(const QString& aMesaj);

// 0, or the first inequality (1 to 6) the day counts break.
int16_t VerifInegalitatiFB(int32_t aZBCal, int32_t aZBLNp, int32_t aZBU, double aZBU50, int32_t aZBUMaj,
                           int32_t aZBA, int32_t aZBAMaj, CheckAnswers* answers);

// True when the certificate can be paid by its type's payers from the fund's start
// date (empty: "" or the zero date 1899-12-30).
bool VerifPlataFB(const QString& aDataInc, const QString& aDataSf, const QString& aDataPlAsig, int16_t aCodBoala,
                  int16_t aAviz, int16_t aUrgMC, int32_t aZileTotale, CheckAnswers& answers = BoxAnswers());

// The certificate of the record set's current row: fund days x 65536 + employer
// days; none when a count of the month calendar failed (the count has reported it).
std::optional<int32_t> GetZileLucFB(const std::shared_ptr<stravon::DBRecordset>& rcs);

}  // namespace corvalt::time::mod_FB
