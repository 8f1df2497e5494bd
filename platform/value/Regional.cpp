#include "platform/value/Regional.h"

namespace corvalt {

Regional Regional::romanian() {
    Regional r;
    r.decimalSeparator = QLatin1Char(',');
    r.thousandsSeparator = QLatin1Char('.');
    r.dateSeparator = QLatin1Char('.');
    r.timeSeparator = QLatin1Char(':');
    r.shortDate = QStringLiteral("dd.MM.yyyy");
    r.longTime = QStringLiteral("hh:nn:ss");
    r.amDesignator = QStringLiteral("AM");
    r.pmDesignator = QStringLiteral("PM");
    r.dayNames = {QStringLiteral("duminică"), QStringLiteral("luni"), QStringLiteral("marți"),
                  QStringLiteral("miercuri"), QStringLiteral("joi"),  QStringLiteral("vineri"),
                  QStringLiteral("sâmbătă")};
    r.dayAbbreviations = {QStringLiteral("dum."), QStringLiteral("lun."), QStringLiteral("mar."),
                          QStringLiteral("mie."), QStringLiteral("joi"),  QStringLiteral("vin."),
                          QStringLiteral("sâm.")};
    r.monthNames = {QStringLiteral("ianuarie"),  QStringLiteral("februarie"), QStringLiteral("martie"),
                    QStringLiteral("aprilie"),   QStringLiteral("mai"),       QStringLiteral("iunie"),
                    QStringLiteral("iulie"),     QStringLiteral("august"),    QStringLiteral("septembrie"),
                    QStringLiteral("octombrie"), QStringLiteral("noiembrie"), QStringLiteral("decembrie")};
    r.monthAbbreviations = {QStringLiteral("ian."), QStringLiteral("feb."), QStringLiteral("mar."),
                            QStringLiteral("apr."), QStringLiteral("mai"),  QStringLiteral("iun."),
                            QStringLiteral("iul."), QStringLiteral("aug."), QStringLiteral("sept."),
                            QStringLiteral("oct."), QStringLiteral("nov."), QStringLiteral("dec.")};
    return r;
}

Regional Regional::english() {
    Regional r;
    r.decimalSeparator = QLatin1Char('.');
    r.thousandsSeparator = QLatin1Char(',');
    r.dateSeparator = QLatin1Char('/');
    r.timeSeparator = QLatin1Char(':');
    r.shortDate = QStringLiteral("mm/dd/yyyy");
    r.longTime = QStringLiteral("hh:nn:ss");
    r.amDesignator = QStringLiteral("AM");
    r.pmDesignator = QStringLiteral("PM");
    r.dayNames = {QStringLiteral("Sunday"),    QStringLiteral("Monday"),   QStringLiteral("Tuesday"),
                  QStringLiteral("Wednesday"), QStringLiteral("Thursday"), QStringLiteral("Friday"),
                  QStringLiteral("Saturday")};
    r.dayAbbreviations = {QStringLiteral("Sun"), QStringLiteral("Mon"), QStringLiteral("Tue"),
                          QStringLiteral("Wed"), QStringLiteral("Thu"), QStringLiteral("Fri"),
                          QStringLiteral("Sat")};
    r.monthNames = {QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),
                    QStringLiteral("April"),   QStringLiteral("May"),      QStringLiteral("June"),
                    QStringLiteral("July"),    QStringLiteral("August"),   QStringLiteral("September"),
                    QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December")};
    r.monthAbbreviations = {QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"),
                            QStringLiteral("Apr"), QStringLiteral("May"), QStringLiteral("Jun"),
                            QStringLiteral("Jul"), QStringLiteral("Aug"), QStringLiteral("Sep"),
                            QStringLiteral("Oct"), QStringLiteral("Nov"), QStringLiteral("Dec")};
    return r;
}

namespace {
Regional& storage() {
    static Regional r = Regional::romanian();
    return r;
}
}  // namespace

const Regional& Regional::current() {
    return storage();
}

void Regional::setCurrent(const Regional& r) {
    storage() = r;
}

}  // namespace corvalt
