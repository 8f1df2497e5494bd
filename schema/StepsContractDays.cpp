// The function of the days of active contract (schema/StepsContractDays.h). Not an
// upgrade step: the file only registers the routine, and is named as the schema's
// routine files are so that the library's glob takes it.
#include "schema/StepsContractDays.h"

#include <QDate>

#include <algorithm>
#include <mutex>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/RoutineRegistry.h"
#include "platform/value/Error.h"
#include "schema/PublicHolidays.h"

namespace corvalt::schema::contract {

namespace {

using corvalt::Value;

bool given(const Value& v) {
    return !v.isNull() && !v.isEmpty() && !(v.isString() && v.toText().trimmed().isEmpty());
}

int whole(const Value& v, const char* what) {
    if (!given(v))
        throw corvalt::Error(94, QLatin1String(kZileContractActiv),
                             QStringLiteral("Parametrul %1 lipseste").arg(QLatin1String(what)));
    if (v.isString()) {
        bool ok = false;
        const int n = v.toText().trimmed().toInt(&ok);
        if (!ok)
            throw corvalt::Error(13, QLatin1String(kZileContractActiv),
                                 QStringLiteral("Parametrul %1 nu este un numar").arg(QLatin1String(what)));
        return n;
    }
    return v.toInt32();
}

// A date column as a calendar date; null when missing.
QDate dateOf(const Value& v) {
    if (!given(v)) return QDate();
    if (v.isString()) return QDate::fromString(v.toText().trimmed().left(10), QStringLiteral("yyyy-MM-dd"));
    const corvalt::Date d = v.toDate().datePart();
    return QDate(d.year(), d.month(), d.day());
}

// The working days of the month, by day number (1 .. last day).
std::vector<bool> workingDays(stravon::DBConnection& conn, int unit, int year, int month) {
    const int days = QDate(year, month, 1).daysInMonth();
    std::vector<bool> working(size_t(days + 1), false);
    for (const char* table : {"pCaLun", "pArhCaLun"}) {
        auto rs =
            conn.Execute(QStringLiteral("SELECT Ziua, TipZ FROM %1 WHERE Cod_Unit=%2 AND Anul=%3 AND Luna=%4")
                             .arg(QLatin1String(table))
                             .arg(unit)
                             .arg(year)
                             .arg(month));
        bool any = false;
        for (; rs && !rs->Eof(); rs->MoveNext()) {
            any = true;
            const Value ziua = rs->Fields()->Item(QStringLiteral("Ziua"))->Value();
            const Value tipZ = rs->Fields()->Item(QStringLiteral("TipZ"))->Value();
            if (!given(ziua)) continue;
            const int d = ziua.toInt32();
            if (d >= 1 && d <= days) working[size_t(d)] = given(tipZ) && tipZ.toDouble() > 0;
        }
        if (any) return working;
    }
    // A month without its calendar: the working days of the law.
    for (int d = 1; d <= days; ++d) working[size_t(d)] = LegalWorkingDay(QDate(year, month, d));
    return working;
}

// The month's working days as its parameters hold them; 0 when the month has none.
int monthNorm(stravon::DBConnection& conn, int unit, int year, int month) {
    for (const char* table : {"pCfgLuna", "pArhCfgLuna"}) {
        auto rs = conn.Execute(QStringLiteral("SELECT ZiNorm FROM %1 WHERE Cod_Unit=%2 AND Anul=%3 AND Luna=%4")
                                   .arg(QLatin1String(table))
                                   .arg(unit)
                                   .arg(year)
                                   .arg(month));
        if (rs && !rs->Eof()) {
            const Value v = rs->Fields()->Item(QStringLiteral("ZiNorm"))->Value();
            return given(v) ? v.toInt32() : 0;
        }
    }
    return 0;
}

Value zileContractActiv(stravon::DBConnection& conn, const stravon::RoutineArgs& args) {
    if (args.size() != 5)
        throw corvalt::Error(450, QLatin1String(kZileContractActiv),
                             QStringLiteral("Wrong number of arguments or invalid property assignment"));
    const int unit = whole(args[0], "unitate");
    const int year = whole(args[1], "an");
    const int month = whole(args[2], "luna");
    const int marca = whole(args[3], "marca");
    whole(args[4], "tip");  // both kinds count the same days
    if (month < 1 || month > 12 || year < 1900 || year > 9999)
        throw corvalt::Error(5, QLatin1String(kZileContractActiv),
                             QStringLiteral("Luna %1.%2 incorecta").arg(month).arg(year));

    auto person =
        conn.Execute(QStringLiteral("SELECT DataUnit, DataPlec FROM pPerson WHERE Cod_Unit=%1 AND Marca=%2")
                         .arg(unit)
                         .arg(marca));
    if (!person || person->Eof()) return Value(int32_t(0));
    const QDate hire = dateOf(person->Fields()->Item(QStringLiteral("DataUnit"))->Value());
    const QDate leave = dateOf(person->Fields()->Item(QStringLiteral("DataPlec"))->Value());

    const QDate first(year, month, 1);
    const QDate last(year, month, first.daysInMonth());
    const QDate from = hire.isValid() ? std::max(first, hire) : first;
    const QDate to = leave.isValid() ? std::min(last, leave) : last;
    if (to < from) return Value(int32_t(0));
    const std::vector<bool> working = workingDays(conn, unit, year, month);
    int32_t n = 0;
    for (int d = from.day(); d <= to.day(); ++d)
        if (working[size_t(d)]) ++n;
    // A whole month of contract is the month's working days, never more: a calendar
    // that holds more working days than the month is paid for raises no minimum
    // above the minimum wage.
    const int norm = monthNorm(conn, unit, year, month);
    if (norm > 0 && n > norm) n = norm;
    return Value(n);
}

const bool registered = (RegisterContractDays(), true);

}  // namespace

void RegisterContractDays() {
    (void)registered;
    static std::once_flag once;
    std::call_once(once, [] {
        stravon::RoutineRegistry::instance().AddFunction(QLatin1String(kZileContractActiv),
                                                         zileContractActiv);
    });
}

}  // namespace corvalt::schema::contract
