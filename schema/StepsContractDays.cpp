// The function of the days of active contract (schema/StepsContractDays.h). Not an
// upgrade step: the file only registers the routine, and is named as the schema's
// routine files are so that the library's glob takes it.
#include "schema/StepsContractDays.h"

#include <QDate>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>

#include "data/Catalogue.h"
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

// A table of the database (a unit of the month layout has no unit-wide register).
bool exists(stravon::DBConnection& conn, const QString& table) {
    return stravon::CatalogueSnapshot::Of(conn)->UserTableExists(table);
}

// The rows of a month table for the employee: the current table's, the archive
// twin's when the current one holds none (a closed month).
std::shared_ptr<stravon::DBRecordset> monthRows(stravon::DBConnection& conn, const QString& table,
                                                const QString& columns, int unit, int year, int month, int marca) {
    std::shared_ptr<stravon::DBRecordset> rs;
    for (const QString& t : {table, QStringLiteral("pArh") + table.mid(1)}) {
        if (!exists(conn, t)) continue;
        rs = conn.Execute(QStringLiteral("SELECT %1 FROM %2 WHERE Cod_Unit=%3 AND Anul=%4 AND Luna=%5 AND Marca=%6")
                              .arg(columns, t)
                              .arg(unit)
                              .arg(year)
                              .arg(month)
                              .arg(marca));
        if (rs && !rs->Eof()) return rs;
    }
    return rs;
}

double numberOf(const std::shared_ptr<stravon::DBRecordset>& rs, const char* column) {
    const Value v = rs->Fields()->Item(QLatin1String(column))->Value();
    return given(v) && v.isNumeric() ? v.toDouble() : 0.0;
}

// The days of the month an employee's contract is suspended, by day number, and the
// absences known only by their count of working days.
struct Suspended {
    explicit Suspended(int days) : day(size_t(days + 1), false), unpaid(size_t(days + 1), false),
                                   idle(size_t(days + 1), false), sick(size_t(days + 1), false) {}
    std::vector<bool> day;     // any suspension
    std::vector<bool> unpaid;  // unpaid or training leave in the register
    std::vector<bool> idle;    // technical unemployment in the register
    std::vector<bool> sick;    // a certificate's dates
    double sickCounted = 0;    // the working days of certificates without dates
};

// Marks the days of [from, to] that lie in the month; a missing date leaves nothing.
void mark(std::vector<bool>& days, std::vector<bool>* kind, const QDate& from, const QDate& to, int year,
          int month) {
    if (!from.isValid() || !to.isValid()) return;
    const QDate first(year, month, 1);
    const QDate last(year, month, first.daysInMonth());
    for (QDate d = std::max(from, first); d <= std::min(to, last); d = d.addDays(1)) {
        days[size_t(d.day())] = true;
        if (kind) (*kind)[size_t(d.day())] = true;
    }
}

// Register types: 1 child care, 2 unpaid leave, 5 training leave, 6 seconded to
// another employer, 7 other suspensions, 8 seconded from another employer, 9
// technical unemployment, 10 quarantine. A secondment from another employer
// suspends that employer's contract, not this one: his days here are worked.
constexpr int kUnpaidLeave = 2, kTrainingLeave = 5, kSecondedHere = 8, kTechnicalUnemployment = 9;

void readRegister(const std::shared_ptr<stravon::DBRecordset>& rs, Suspended& s, int year, int month) {
    for (; rs && !rs->Eof(); rs->MoveNext()) {
        const int type = int(numberOf(rs, "idTipSuspendare"));
        if (type == kSecondedHere) continue;
        const QDate from = dateOf(rs->Fields()->Item(QStringLiteral("DataStart"))->Value());
        // The return day is a day at work again; without it the suspension lasts to its end.
        const QDate back = dateOf(rs->Fields()->Item(QStringLiteral("DataRevenire"))->Value());
        const QDate to =
            back.isValid() ? back.addDays(-1) : dateOf(rs->Fields()->Item(QStringLiteral("DataEnd"))->Value());
        std::vector<bool>* kind = type == kUnpaidLeave || type == kTrainingLeave ? &s.unpaid
                                  : type == kTechnicalUnemployment             ? &s.idle
                                                                               : nullptr;
        mark(s.day, kind, from, to, year, month);
    }
}

Suspended suspensions(stravon::DBConnection& conn, int unit, int year, int month, int marca) {
    Suspended s(QDate(year, month, 1).daysInMonth());
    // Every certificate suspends the contract on its days, whatever its kind.
    auto fb = monthRows(conn, QStringLiteral("pFoiBoala"), QStringLiteral("D_InFB, D_SfFB, zBu, zBa, zBLNp"), unit,
                        year, month, marca);
    for (; fb && !fb->Eof(); fb->MoveNext()) {
        const QDate from = dateOf(fb->Fields()->Item(QStringLiteral("D_InFB"))->Value());
        const QDate to = dateOf(fb->Fields()->Item(QStringLiteral("D_SfFB"))->Value());
        if (from.isValid() && to.isValid())
            mark(s.day, &s.sick, from, to, year, month);
        else
            s.sickCounted += numberOf(fb, "zBu") + numberOf(fb, "zBa") + numberOf(fb, "zBLNp");
    }
    // The register of suspended contracts: the unit's, and the month's.
    const QString columns = QStringLiteral("idTipSuspendare, DataStart, DataEnd, DataRevenire");
    if (exists(conn, QStringLiteral("pCSTot")))
        readRegister(conn.Execute(QStringLiteral("SELECT %1 FROM pCSTot WHERE Cod_Unit=%2 AND Marca=%3")
                                      .arg(columns)
                                      .arg(unit)
                                      .arg(marca)),
                     s, year, month);
    readRegister(monthRows(conn, QStringLiteral("pContracteSuspendate"), columns, unit, year, month, marca), s, year,
                 month);
    return s;
}

int countOf(const std::vector<bool>& days, const std::vector<bool>& working, const QDate& from, const QDate& to) {
    int n = 0;
    for (int d = from.day(); d <= to.day(); ++d)
        if (working[size_t(d)] && days[size_t(d)]) ++n;
    return n;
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
    const std::vector<bool> all(working.size(), true);
    int n = countOf(all, working, from, to);

    // Out: the days the contract was suspended. Dated absences by their days; the
    // timesheet's counts of working days only for what the dates do not hold already.
    const Suspended s = suspensions(conn, unit, year, month, marca);
    n -= countOf(s.day, working, from, to);
    double beyond = s.sickCounted;
    double hoursADay = 0;
    if (auto ps = monthRows(conn, QStringLiteral("pCorvalt"),
                            QStringLiteral("ZCFS_CV, ZCFS_FV, ZStudii, ZB_LNp, ZB_Uni, ZB_CAS, Ore_Zi"), unit, year,
                            month, marca);
        ps && !ps->Eof()) {
        hoursADay = numberOf(ps, "Ore_Zi");
        // Unpaid leave, with or without seniority, and leave for studies.
        const double unpaid = numberOf(ps, "ZCFS_CV") + numberOf(ps, "ZCFS_FV") + numberOf(ps, "ZStudii");
        beyond += std::max(0.0, unpaid - countOf(s.unpaid, working, from, to));
        // Certificate days typed on the timesheet without a certificate of their dates.
        const double sick = numberOf(ps, "ZB_LNp") + numberOf(ps, "ZB_Uni") + numberOf(ps, "ZB_CAS");
        beyond += std::max(0.0, sick - countOf(s.sick, working, from, to) - s.sickCounted);
    }
    if (auto ex = monthRows(conn, QStringLiteral("pExtensii"), QStringLiteral("ZSoTeh, OreGreva"), unit, year, month,
                            marca);
        ex && !ex->Eof()) {
        beyond += std::max(0.0, numberOf(ex, "ZSoTeh") - countOf(s.idle, working, from, to));
        // A strike suspends the contract on its whole days; some hours of a day do not.
        if (hoursADay > 0) beyond += std::floor(numberOf(ex, "OreGreva") / hoursADay + 1e-9);
    }
    n = std::max(0, n - int(std::floor(beyond + 1e-9)));

    // A whole month of contract is the month's working days, never more: a calendar
    // that holds more working days than the month is paid for raises no minimum
    // above the minimum wage.
    const int norm = monthNorm(conn, unit, year, month);
    if (norm > 0 && n > norm) n = norm;
    return Value(int32_t(n));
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
