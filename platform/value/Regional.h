// The regional setting of the installation: decimal and thousands separators,
// the short date and time patterns and the names of days and months that
// conversions to text and the display formats use. One setting for the whole
// program, Romanian by default; the host's settings file replaces it at start-up,
// before other threads read it.
#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

namespace corvalt {

struct Regional {
    QChar decimalSeparator = QLatin1Char(',');
    QChar thousandsSeparator = QLatin1Char('.');
    // The separators that "/" and ":" in a display format stand for.
    QChar dateSeparator = QLatin1Char('.');
    QChar timeSeparator = QLatin1Char(':');
    // Short date and long time in display-format notation (d, dd, m, mm, yy, yyyy, h, hh, nn, ss).
    QString shortDate = QStringLiteral("dd.MM.yyyy");
    QString longTime = QStringLiteral("hh:nn:ss");
    // A two-digit year in a date text falls in the hundred years that end with this one:
    // with 2029, 00..29 are 2000..2029 and 30..99 are 1930..1999.
    int twoDigitYearMax = 2029;
    QString amDesignator = QStringLiteral("AM");
    QString pmDesignator = QStringLiteral("PM");
    // Sunday first, as the day of week counts.
    QStringList dayNames;
    QStringList dayAbbreviations;
    // January first.
    QStringList monthNames;
    QStringList monthAbbreviations;

    static Regional romanian();
    // English names, "." decimal, "," thousands, 'mm/dd/yyyy': the invariant preset for tests and files.
    static Regional english();

    static const Regional& current();
    static void setCurrent(const Regional& r);
};

}  // namespace corvalt
