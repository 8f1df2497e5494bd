// What a month lacks before it is computed: every value of the month that the
// computation reads and that is 0 or missing (working days, rates, minimum wage, the
// tax bands, the personal deduction's base, ceiling, limits or table, the vacant-post
// threshold), a tax that would not be computed where none is stored, and the
// employees whose timesheet holds no time at all. Then what contradicts the month's
// law (the table of legal values) or another value: an employer's CAS share below 0,
// the deduction's step, limits, table and the tax rate other than the law's, an
// employee with sick or leave days and no time worked, one whose timesheet holds more
// hours than the month's norm once his sick, leave and unpaid days are counted (the
// days of a certificate left among the hours worked), a certificate the run would
// pay 0 for, and a short certificate of ordinary illness at a percentage other than
// the law's for its episode (one at the law's is an information that stops nothing:
// the law's 75 % for a cardiovascular disease is the one case the program cannot
// tell); a month computed before a law step changed its values is an information too
// (the run computes it again). The recalculation window lists
// them among its warnings, and it and the pay sheet's recalculation ask the clerk
// before they compute anyway (pay/MonthGapsBox.h).
#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

#include <vector>
#include "pay/ModSF.h"
#include "shell/MonthParams.h"

namespace corvalt::pay {

namespace myModSF {

// The sick-leave certificate a warning is about: its indemnity code, month, series
// and number, those of the certificate it continues, its percentage and the days
// of its episode.
struct GapCertificate {
    QString code;
    int16_t year = 0, month = 0;
    QString series, number, initialSeries, initialNumber;
    double percent = 0, episodeDays = 0;
};

struct MonthGap {
    QString text;       // what lacks, with the caption the clerk knows it by
    int32_t marca = 0;  // the employee it concerns, 0 for the month
    // A value that is there but contradicts the month's law or another value (or a
    // certificate the run would pay wrongly), rather than one that lacks.
    bool contradiction = false;
    // An information that stops nothing: the run logs it and computes (the end of an
    // act whose values the month holds as the law gives them).
    bool note = false;
    // The certificate it names, when it names one.
    std::optional<GapCertificate> certificate;
};

// The gaps of the open month (working or archived) for all its employees, or for one
// (`marca` > 0). A failing query is a gap of its own, never a silent pass.
std::vector<MonthGap> MonthGaps(const MonthParams& p, int32_t marca = 0);

// A month of the unit computed before a law step changed its values (schema/LawRedo.h):
// "Informare: Luna <mm.yyyy> a fost calculata inainte de actualizarea legii (<the values
// changed>); " followed by `after`, what the caller does with it; empty when the month
// carries no such mark. A failing read throws.
QString LawRedoNote(int year, int month, const QString& after);

// For a reader of the month's stored figures (a list, a declaration): the note, when
// the month has the mark, in the log and in a box of information titled `title`, after
// `beforeBox` (a wait text taken away); a failing read is logged under `context` and
// tells nothing.
void TellLawRedo(int year, int month, const QString& after, const QString& title, const QString& context,
                 const std::function<void()>& beforeBox = {});

}  // namespace myModSF

}  // namespace corvalt::pay
