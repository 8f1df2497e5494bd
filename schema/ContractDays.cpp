#include "schema/ContractDays.h"

#include <algorithm>
#include <cmath>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "platform/value/Value.h"
#include "schema/CertificateKinds.h"
#include "schema/PublicHolidays.h"

namespace corvalt::schema::contract {

namespace {

using corvalt::Value;

bool given(const Value& v) {
    return !v.isNull() && !v.isEmpty() && !(v.isString() && v.toText().trimmed().isEmpty());
}

// A date column as a calendar date; invalid when missing.
QDate dateOf(const stravon::DBFields& row, const char* column) {
    const Value v = row.Item(column)->Value();
    if (!given(v)) return QDate();
    if (v.isString()) return QDate::fromString(v.toText().trimmed().left(10), QStringLiteral("yyyy-MM-dd"));
    const corvalt::Date d = v.toDate().datePart();
    return QDate(d.year(), d.month(), d.day());
}

double numberOf(const stravon::DBFields& row, const char* column) {
    const Value v = row.Item(column)->Value();
    return given(v) && v.isNumeric() ? v.toDouble() : 0.0;
}

// The days of the month an employee's contract is suspended, by day number, and the
// absences known only by their count of working days.
struct Suspended {
    explicit Suspended(int days)
        : day(size_t(days + 1), false), unpaid(size_t(days + 1), false), idle(size_t(days + 1), false),
          sick(size_t(days + 1), false), working(size_t(days + 1), false) {}
    std::vector<bool> day;     // any suspension
    std::vector<bool> unpaid;  // unpaid or training leave in the register
    std::vector<bool> idle;    // technical unemployment in the register
    std::vector<bool> sick;    // a certificate's dates
    double sickCounted = 0;    // the working days of certificates without dates
    std::vector<bool> working;  // the dates of certificates of a kind that does not suspend
    double workingCounted = 0;  // the working days of such certificates without dates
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

Suspended suspensions(const EmployeeMonth& e, int year, int month) {
    Suspended s(QDate(year, month, 1).daysInMonth());
    // A certificate suspends the contract on its days, but reduced working time and a
    // temporary transfer to other work (schema/CertificateKinds.h): the employee works
    // then, and the days the timesheet holds for them are no suspension either.
    for (const Certificate& c : e.certificates) {
        const bool suspends = SuspendsContract(c.kind);
        if (c.from.isValid() && c.to.isValid()) {
            if (suspends)
                mark(s.day, &s.sick, c.from, c.to, year, month);
            else
                mark(s.working, nullptr, c.from, c.to, year, month);
        } else {
            (suspends ? s.sickCounted : s.workingCounted) += c.zBu + c.zBa + c.zBLNp;
        }
    }
    for (const Suspension& r : e.suspensions) {
        if (r.type == kSecondedHere) continue;
        // The return day is a day at work again; without it the suspension lasts to its end.
        const QDate to = r.back.isValid() ? r.back.addDays(-1) : r.end;
        std::vector<bool>* kind = r.type == kUnpaidLeave || r.type == kTrainingLeave ? &s.unpaid
                                  : r.type == kTechnicalUnemployment                 ? &s.idle
                                                                                     : nullptr;
        mark(s.day, kind, r.start, to, year, month);
    }
    return s;
}

int countOf(const std::vector<bool>& days, const std::vector<bool>& working, const QDate& from, const QDate& to) {
    int n = 0;
    for (int d = from.day(); d <= to.day(); ++d)
        if (working[size_t(d)] && days[size_t(d)]) ++n;
    return n;
}

// The part of the month within the contract's span; `to` before `from` when none.
std::pair<QDate, QDate> span(int year, int month, const EmployeeMonth& e) {
    const QDate first(year, month, 1);
    const QDate last(year, month, first.daysInMonth());
    return {e.hire.isValid() ? std::max(first, e.hire) : first, e.leave.isValid() ? std::min(last, e.leave) : last};
}

// The rows of a month table of the unit (no employee's).
std::shared_ptr<stravon::DBRecordset> monthRows(stravon::DBConnection& conn, const char* columns, const char* table,
                                                int unit, int year, int month) {
    return conn.Execute(QStringLiteral("SELECT %1 FROM %2 WHERE Cod_Unit=%3 AND Anul=%4 AND Luna=%5")
                            .arg(QLatin1String(columns), QLatin1String(table))
                            .arg(unit)
                            .arg(year)
                            .arg(month));
}

}  // namespace

bool SpansMonth(int year, int month, const EmployeeMonth& e) {
    if (!e.person) return false;
    const auto [from, to] = span(year, month, e);
    return from <= to;
}

int ActiveContractDays(const MonthDays& month, const EmployeeMonth& e) {
    if (!SpansMonth(month.year, month.month, e)) return 0;
    const auto [from, to] = span(month.year, month.month, e);
    const std::vector<bool>& working = month.working;
    const std::vector<bool> all(working.size(), true);
    int n = countOf(all, working, from, to);

    // Out: the days the contract was suspended. Dated absences by their days; the
    // timesheet's counts of working days only for what the dates do not hold already.
    const Suspended s = suspensions(e, month.year, month.month);
    n -= countOf(s.day, working, from, to);
    double beyond = s.sickCounted;
    double hoursADay = 0;
    if (const std::optional<Timesheet>& t = e.timesheet) {
        hoursADay = t->Ore_Zi;
        // Unpaid leave, with or without seniority, and leave for studies.
        const double unpaid = t->ZCFS_CV + t->ZCFS_FV + t->ZStudii;
        beyond += std::max(0.0, unpaid - countOf(s.unpaid, working, from, to));
        // Certificate days typed on the timesheet without a certificate of their dates.
        const double sick = t->ZB_LNp + t->ZB_Uni + t->ZB_CAS;
        const double certified = countOf(s.sick, working, from, to) + s.sickCounted +
                                 countOf(s.working, working, from, to) + s.workingCounted;
        beyond += std::max(0.0, sick - certified);
        // The suspension days the clerk typed on the timesheet, beyond those the program
        // knows from the register and the absences.
        beyond += std::max(0.0, t->ZSuspMan);
    }
    if (const std::optional<Extension>& x = e.extension) {
        beyond += std::max(0.0, x->ZSoTeh - countOf(s.idle, working, from, to));
        // A strike suspends the contract on its whole days; some hours of a day do not.
        if (hoursADay > 0) beyond += std::floor(x->OreGreva / hoursADay + 1e-9);
    }
    n = std::max(0, n - int(std::floor(beyond + 1e-9)));

    // A whole month of contract is the month's working days, never more: a calendar
    // that holds more working days than the month is paid for raises no minimum
    // above the minimum wage.
    if (month.norm > 0 && n > month.norm) n = month.norm;
    return n;
}

void ReadPerson(const stravon::DBFields& row, EmployeeMonth& e) {
    e.person = true;
    e.hire = dateOf(row, "DataUnit");
    e.leave = dateOf(row, "DataPlec");
}

Certificate CertificateOf(const stravon::DBFields& row) {
    Certificate c;
    c.from = dateOf(row, "D_InFB");
    c.to = dateOf(row, "D_SfFB");
    c.zBu = numberOf(row, "zBu");
    c.zBa = numberOf(row, "zBa");
    c.zBLNp = numberOf(row, "zBLNp");
    const Value kind = row.Item("CodIAS")->Value();
    c.kind = given(kind) ? kind.toText().trimmed() : QString();
    return c;
}

Suspension SuspensionOf(const stravon::DBFields& row) {
    Suspension s;
    s.type = int(numberOf(row, "idTipSuspendare"));
    s.start = dateOf(row, "DataStart");
    s.end = dateOf(row, "DataEnd");
    s.back = dateOf(row, "DataRevenire");
    return s;
}

Timesheet TimesheetOf(const stravon::DBFields& row) {
    Timesheet t;
    t.ZCFS_CV = numberOf(row, "ZCFS_CV");
    t.ZCFS_FV = numberOf(row, "ZCFS_FV");
    t.ZStudii = numberOf(row, "ZStudii");
    t.ZB_LNp = numberOf(row, "ZB_LNp");
    t.ZB_Uni = numberOf(row, "ZB_Uni");
    t.ZB_CAS = numberOf(row, "ZB_CAS");
    t.Ore_Zi = numberOf(row, "Ore_Zi");
    t.ZSuspMan = numberOf(row, "ZSuspMan");
    return t;
}

Extension ExtensionOf(const stravon::DBFields& row) {
    return Extension{numberOf(row, "ZSoTeh"), numberOf(row, "OreGreva")};
}

MonthDays ReadMonthDays(stravon::DBConnection& conn, int unit, int year, int month) {
    MonthDays m;
    m.year = year;
    m.month = month;
    const int days = QDate(year, month, 1).daysInMonth();
    m.working.assign(size_t(days + 1), false);
    bool calendar = false;
    for (const char* table : {"pCaLun", "pArhCaLun"}) {
        auto rs = monthRows(conn, "Ziua, TipZ", table, unit, year, month);
        for (; rs && !rs->Eof(); rs->MoveNext()) {
            calendar = true;
            const Value ziua = rs->Fields()->Item(QStringLiteral("Ziua"))->Value();
            const Value tipZ = rs->Fields()->Item(QStringLiteral("TipZ"))->Value();
            if (!given(ziua)) continue;
            const int d = ziua.toInt32();
            if (d >= 1 && d <= days) m.working[size_t(d)] = given(tipZ) && tipZ.toDouble() > 0;
        }
        if (calendar) break;
    }
    // A month without its calendar: the working days of the law.
    if (!calendar)
        for (int d = 1; d <= days; ++d) m.working[size_t(d)] = LegalWorkingDay(QDate(year, month, d));
    for (const char* table : {"pCfgLuna", "pArhCfgLuna"}) {
        auto rs = monthRows(conn, "ZiNorm", table, unit, year, month);
        if (rs && !rs->Eof()) {
            const Value v = rs->Fields()->Item(QStringLiteral("ZiNorm"))->Value();
            m.norm = given(v) ? v.toInt32() : 0;
            break;
        }
    }
    return m;
}

}  // namespace corvalt::schema::contract
