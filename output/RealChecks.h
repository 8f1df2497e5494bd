// The checks of the output window's entry before a save: the row's date against the
// working month and the server's day, the foreman's limits, each kind's boxes. A
// failed check tells the clerk why and puts the focus on the box to correct. The
// window (frmC_Real) owns them.
#pragma once

#include <QString>

#include "platform/value/Date.h"

class QWidget;

namespace corvalt::output {

class RealWindow;

class RealChecks {
public:
    explicit RealChecks(RealWindow& window) : w_(window) {}

    // The date of the row: not empty, not before the working month, after it only up
    // to today; not in a locked working month.
    bool ValDataReal();
    // The boxes of a kind (0 piece-work, 1 product, 2 phase, 3 time-work, 4 rate,
    // 5 combined record); false with the clerk told why.
    bool ValRealiz(int code);
    // Whether the foreman may still change the record modified.
    bool TermenMaistru();
    // A record dated in the working month stays open to a foreman up to and
    // including the 3rd of the next month (the year of the record is not compared).
    static bool ForemanMayChange(const corvalt::Date& recordDate, int year, int month, const corvalt::Date& today);
    // The date typed lies in another month or year than the record modified.
    bool DataAltaLuna();
    // The server's day (the machine's when the server cannot tell).
    static corvalt::Date ServerToday();

private:
    bool refuse(const QString& text, QWidget* focus);

    RealWindow& w_;
};

}  // namespace corvalt::output
