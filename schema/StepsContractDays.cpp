// The function of the days of active contract (schema/StepsContractDays.h). Not an
// upgrade step: the file only registers the routine, and is named as the schema's
// routine files are so that the library's glob takes it.
#include "schema/StepsContractDays.h"

#include <memory>
#include <mutex>

#include "data/Catalogue.h"
#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "data/RoutineRegistry.h"
#include "platform/value/Error.h"
#include "schema/ContractDays.h"

namespace corvalt::schema::contract {

namespace {

using corvalt::Value;

// Null, empty and blank text all count as not given, so "   " is treated like a missing argument
// and not like a malformed number.
bool given(const Value& v) {
    return !v.isNull() && !v.isEmpty() && !(v.isString() && v.toText().trimmed().isEmpty());
}

// Reads one argument as a whole number or throws: error 94 when it is not given, error 13 when it
// is text that does not parse. The name in `what` goes into the message.
int whole(const Value& v, const char* what) {
    if (!given(v))
        throw corvalt::Error(94, QLatin1String(kZileContractActiv),
                             QStringLiteral("Parametrul %1 lipseste").arg(QLatin1String(what)));
    // Text is trimmed and must be an integer in full: " 7 " gives 7, while "7.5" or "7a" raises
    // error 13. Other types go through toInt32.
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

// A table of the database (a unit of the month layout has no unit-wide register).
bool exists(stravon::DBConnection& conn, const QString& table) {
    return stravon::CatalogueSnapshot::Of(conn)->UserTableExists(table);
}

// The rows of a month table for the employee: the current table's, the archive
// twin's when the current one holds none (a closed month).
std::shared_ptr<stravon::DBRecordset> monthRows(stravon::DBConnection& conn, const QString& table,
                                                const char* columns, int unit, int year, int month, int marca) {
    std::shared_ptr<stravon::DBRecordset> rs;
    // mid(1) drops the leading p, so pFoiBoala becomes pArhFoiBoala; `table` must therefore begin
    // with that one-letter prefix.
    for (const QString& t : {table, QStringLiteral("pArh") + table.mid(1)}) {
        if (!exists(conn, t)) continue;
        rs = conn.Execute(QStringLiteral("SELECT %1 FROM %2 WHERE Cod_Unit=%3 AND Anul=%4 AND Luna=%5 AND Marca=%6")
                              .arg(QLatin1String(columns), t)
                              .arg(unit)
                              .arg(year)
                              .arg(month)
                              .arg(marca));
        // The first table with a row wins, so current and archive rows are never mixed.
        if (rs && !rs->Eof()) return rs;
    }
    // Null when neither table exists, otherwise a recordset already at its end; callers have to
    // test for both.
    return rs;
}

// Checks the arguments, then gathers the employee's rows into one EmployeeMonth and leaves the
// counting to ActiveContractDays. Bad arguments throw before any query is run.
Value zileContractActiv(stravon::DBConnection& conn, const stravon::RoutineArgs& args) {
    if (args.size() != 5)
        throw corvalt::Error(450, QLatin1String(kZileContractActiv),
                             QStringLiteral("Wrong number of arguments or invalid property assignment"));
    const int unit = whole(args[0], "unitate");
    const int year = whole(args[1], "an");
    const int month = whole(args[2], "luna");
    const int marca = whole(args[3], "marca");
    // The result is dropped, but the call still rejects a missing or non-numeric kind.
    whole(args[4], "tip");  // both kinds count the same days
    if (month < 1 || month > 12 || year < 1900 || year > 9999)
        throw corvalt::Error(5, QLatin1String(kZileContractActiv),
                             QStringLiteral("Luna %1.%2 incorecta").arg(month).arg(year));

    EmployeeMonth e;
    auto person = conn.Execute(QStringLiteral("SELECT %1 FROM pPerson WHERE Cod_Unit=%2 AND Marca=%3")
                                   .arg(QLatin1String(kPersonColumns))
                                   .arg(unit)
                                   .arg(marca));
    if (!person || person->Eof()) return Value(int32_t(0));
    ReadPerson(*person->Fields(), e);
    // Leaving here spares the calendar and month table queries for an employee whose span does not
    // touch the month.
    if (!SpansMonth(year, month, e)) return Value(int32_t(0));
    const MonthDays days = ReadMonthDays(conn, unit, year, month);

    for (auto fb = monthRows(conn, QStringLiteral("pFoiBoala"), kCertificateColumns, unit, year, month, marca);
         fb && !fb->Eof(); fb->MoveNext())
        e.certificates.push_back(CertificateOf(*fb->Fields()));
    // The register of suspended contracts: the unit's, and the month's.
    auto registerRows = [&](const std::shared_ptr<stravon::DBRecordset>& rs) {
        // Appends to the same list for both registers, without merging or sorting; a null
        // recordset adds nothing.
        for (; rs && !rs->Eof(); rs->MoveNext()) e.suspensions.push_back(SuspensionOf(*rs->Fields()));
    };
    // This query has no month condition, so it brings the employee's suspensions of other months
    // too. The existence test keeps the SELECT from naming an absent table.
    if (exists(conn, QStringLiteral("pCSTot")))
        registerRows(conn.Execute(QStringLiteral("SELECT %1 FROM pCSTot WHERE Cod_Unit=%2 AND Marca=%3")
                                      .arg(QLatin1String(kSuspensionColumns))
                                      .arg(unit)
                                      .arg(marca)));
    registerRows(
        monthRows(conn, QStringLiteral("pContracteSuspendate"), kSuspensionColumns, unit, year, month, marca));
    // Only the first row is used; without one, e.timesheet keeps its initial value, as e.extension
    // does below.
    if (auto ps = monthRows(conn, QStringLiteral("pCorvalt"), kTimesheetColumns, unit, year, month, marca);
        ps && !ps->Eof())
        e.timesheet = TimesheetOf(*ps->Fields());
    if (auto ex = monthRows(conn, QStringLiteral("pExtensii"), kExtensionColumns, unit, year, month, marca);
        ex && !ex->Eof())
        e.extension = ExtensionOf(*ex->Fields());
    return Value(int32_t(ActiveContractDays(days, e)));
}

// Initialising this constant makes the registration call at load time; the comma expression then
// yields true.
const bool registered = (RegisterContractDays(), true);

}  // namespace

// May be called again at any time: the once_flag lets a single AddFunction through, whether the
// call comes from the initialiser above or from other code.
void RegisterContractDays() {
    (void)registered;
    static std::once_flag once;
    std::call_once(once, [] {
        stravon::RoutineRegistry::instance().AddFunction(QLatin1String(kZileContractActiv),
                                                         zileContractActiv);
    });
}

}  // namespace corvalt::schema::contract
