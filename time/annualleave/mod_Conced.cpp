/*
 * Turns the texts of the leave window's boxes into checked SQL updates, and computes the days, the
 * leave base and the correction shown there. The saves take a face struct of texts, read every
 * number strictly and build all their statements before inTransaction runs them as one unit, so a
 * refused box leaves the database untouched. The mode number steers the bases: ColumnsOf names the
 * numbered columns it uses and TakeOverExpression the archive amount that fills them. Unit, year
 * and month come from shared globals, so these must stand on the intended month before a save, a
 * recalculation or a take-over.
 */
#include "time/annualleave/mod_Conced.h"

#include <cmath>
#include <mutex>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/DBSavepoint.h"
#include "data/Dialect.h"
#include "data/RoutineRegistry.h"
#include "platform/value/Error.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"

namespace corvalt::time {

using corvalt::Value;

}  // namespace corvalt::time

namespace corvalt::time::mod_Conced {

namespace {

// Serves both as the name under which the function is registered and as the name RecalcCorrection
// calls, so the two cannot drift apart.
const QString kCorrection = QStringLiteral("GetNrZileCorectieConcediu");
const QString kCorrectionPersonal = QStringLiteral("GetNrZileCorectieConcediu_personal");

// A null, an empty value and a string of blanks all count as absent; number, dateOf and
// correctionFunction rest on this one test.
bool given(const Value& v) {
    if (v.isNull() || v.isEmpty()) return false;
    return !(v.isString() && v.toText().trimmed().isEmpty());
}

// Reads the current row without checking for one, so callers test Eof first.
Value field(const std::shared_ptr<stravon::DBRecordset>& rs, const QString& name) {
    return rs->Fields()->Item(name)->Value();
}

// An absent value counts as 0, which lets sums over nullable columns go through without a check at
// each term.
double number(const Value& v) {
    return given(v) ? v.toDouble() : 0.0;
}

// A box read as a number: trimmed, "." as the decimal separator, nothing else.
std::optional<double> strictNumber(const QString& text) {
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Writes a number for SQL with a point and at most four decimals: 12.5 goes from "12.5000" to
// "12.5". The loop stops once the point is gone, so 100 keeps its own zeros. A tiny negative such
// as -0.00001 would end as "-0" and becomes "0".
QString literal(double v) {
    QString s = QString::number(v, 'f', 4);
    while (s.contains(QLatin1Char('.')) && (s.endsWith(QLatin1Char('0')) || s.endsWith(QLatin1Char('.'))))
        s.chop(1);
    return s == QLatin1String("-0") ? QStringLiteral("0") : s;
}

// Doubles each single quote inside the text, so that it cannot end the SQL literal early.
QString quoted(const QString& text) {
    QString t = text;
    return QLatin1Char('\'') + t.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

QString plain(double v) {
    // A rounded number as the boxes show it without a format: no trailing zeros.
    return literal(v);
}

// Two-digit month, then the year: March 2024 gives "03.2024".
QString monthText(const QDate& d) {
    return QStringLiteral("%1.%2").arg(d.month(), 2, 10, QLatin1Char('0')).arg(d.year());
}

// Picks one employee's row of one month. The leading blank lets callers append it directly to a
// statement.
QString keyWhere(int year, int month, int marca) {
    return QStringLiteral(" WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3 AND Marca=%4")
        .arg(CCod_Unit)
        .arg(year)
        .arg(month)
        .arg(marca);
}

// Same "number - text" form that inTransaction gives a standard exception, with the column and the
// rejected text named for the clerk.
QString refused(const QString& what, const QString& text) {
    return QStringLiteral("13 - %1: valoare nenumerica '%2'").arg(what, text);
}

}  // namespace

// ---- Day cells ----

int DayCell(const QString& text, int month) {
    // The year is one string of two characters per month, so month 3 is read from position 4. A
    // month outside 1 to 12 gives 0 days.
    if (month < 1 || month > 12) return 0;
    return int(modGenerals::Val(text.mid(2 * (month - 1), 2)));
}

// Builds the 24-character year string that DayCell reads. "5" is stored as " 5" and a blank or
// missing box as two blanks; the fixed width matters, as a shorter cell would shift every later
// month. More than two characters, or anything but digits, gives nullopt.
std::optional<QString> DayCellsText(const QStringList& boxes) {
    QString out;
    for (int i = 0; i < 12; ++i) {
        const QString t = i < boxes.size() ? boxes.at(i).trimmed() : QString();
        if (t.size() > 2) return std::nullopt;
        for (QChar c : t)
            if (!c.isDigit()) return std::nullopt;
        out += t.rightJustified(2, QLatin1Char(' '));
    }
    return out;
}

// Merges what the clerk typed with what the database holds now. Example for month 3: February was
// read as 1, is now 4 and its box still says 1, so 4 is kept; had the clerk typed 2, the 2 would
// win. The current month comes from zConcNow, and later months become " 0".
std::optional<QString> TakenCells(const QStringList& boxes, const QString& read, const QString& now,
                                  const QString& zConcNow, int month) {
    const auto typed = DayCellsText(boxes);
    if (!typed) return std::nullopt;
    QString out;
    for (int i = 1; i <= 12; ++i) {
        const QString box = typed->mid(2 * (i - 1), 2);
        if (i < month) {
            const QString cell = now.mid(2 * (i - 1), 2);
            // Compared as numbers against the text first read, so a cell whose padding alone
            // differs does not count as typed over.
            const bool typedOver = DayCell(*typed, i) != DayCell(read, i);
            // The box also serves when the present string is too short to hold this month; a short
            // cell would break the two-character grid.
            out += typedOver || cell.size() < 2 ? box : cell;
        } else if (i == month) {
            const QString days = zConcNow.trimmed();
            // More than two characters, such as "10.5", cannot fit the cell and refuses the whole
            // string.
            if (days.size() > 2) return std::nullopt;
            out += days.isEmpty() ? box : days.rightJustified(2, QLatin1Char(' '));
        } else {
            out += QStringLiteral(" 0");
        }
    }
    return out;
}

// ---- Days ----

double TotalDue(const LeaveDays& d) {
    return d.normal + d.correction + d.supplementary + d.carried + d.supplementary2;
}

// With 21 normal, 3 supplementary and 2 carried days the total is 26; 10 taken and 2 compensated
// earlier leave 14. A current compensation of 4 lowers that to 10 when it is counted. The result
// may be negative.
double Remaining(const LeaveDays& d, bool countCurrentCompensation) {
    return TotalDue(d) - d.taken - d.compensatedPrev - (countCurrentCompensation ? d.compensated : 0.0);
}

// Adds January up to and including `month`, and rounds the sum once at the end rather than month
// by month. Under the default rounding mode a half goes to the even number, so 2.5 gives 2.
int TakenTotal(const std::array<double, 12>& taken, int month) {
    double sum = 0;
    for (int i = 0; i < 12 && i < month; ++i) sum += taken[size_t(i)];
    return int(std::nearbyint(sum));
}

// Past months come from the stored string, the current one from its own figure and later ones show
// 0, the same split that TakenCells makes on saving.
double TakenShown(const QString& coEf, double zConc, int i, int month) {
    if (i < month) return DayCell(coEf, i);
    return i == month ? zConc : 0.0;
}

// ---- Modes ----

QString ModeList() {
    return GCf_ListaParticConc;
}

bool IsThreeMonthMode(int mode) {
    switch (mode) {
        case 5: case 6: case 7: case 8: case 10: case 71: case 72: case 73: case 80: case 81: case 99:
            return true;
        default:
            return false;
    }
}

// The employee's own mode counts when individual modes are switched on and the stored value is not
// -1; -1 means that the unit's mode applies.
int EffectiveMode(int kConcIndiv, int unitMode, int modKConc) {
    return kConcIndiv != 0 && modKConc != -1 ? modKConc : unitMode;
}

// Counterpart of EffectiveMode. With unit mode 7, choosing 7 stores -1 and choosing 10 stores 10.
// An employee stored as -1 therefore follows a later change of the unit's mode, which a stored 7
// would not.
int StoredMode(int kConcIndiv, int unitMode, int chosen) {
    return kConcIndiv == 0 || chosen == unitMode ? -1 : chosen;
}

// Gives the stems of the columns; callers append 1 to 3. An empty amount stem means that the mode
// has no three-month columns, and callers test for that before building SQL.
ModeColumns ColumnsOf(int mode, bool unitMode) {
    switch (mode) {
        case 5: case 6:
            return {QStringLiteral("SbSP"), QStringLiteral("ZL")};
        case 7: case 71: case 72: case 73: case 8:
            return {QStringLiteral("VenBr"), QStringLiteral("ZL")};
        case 10:
            return {QStringLiteral("BCc"), QStringLiteral("BTc"), true};
        case 82:
            // As an employee's own mode, 82 has no columns; as the unit's mode it falls through
            // and shares those of 80 and 81.
            if (!unitMode) return {};
            [[fallthrough]];
        case 80: case 81:
            return {QStringLiteral("VenNt"), QStringLiteral("ZL")};
        case 99:
            // Mode 99 has amounts without day counts, so SaveBases has to test the day stem
            // separately.
            return {QStringLiteral("CoefLu_"), QString()};
        default:
            return {};
    }
}

// ---- Bases ----

QString BaseMessage(BaseResult::Kind kind) {
    if (kind == BaseResult::Mode99Unit) return QStringLiteral("Calcul cu Coef. CO neimplementat ...");
    if (kind == BaseResult::Mode99Employee) return QStringLiteral("Neimplementat cu Coef. CO ...");
    return QString();
}

// Averages three months and scales the result to the month's norm. The cleaned amounts and days
// are returned whatever the outcome. With amounts adding up to 12600 over 63 days and a norm of
// 21, the day is worth 200 and the base is 4200.
BaseResult CalcBzConc(const std::array<QString, 3>& amounts, const std::array<QString, 3>& days, int mode,
                      bool unitMode, int16_t inRon, int ziNorm, double oreZi) {
    BaseResult r;
    double s = 0;
    double d = 0;
    for (size_t i = 0; i < 3; ++i) {
        const double a = modGenerals::ValRegional(amounts[i]);
        const double c = modGenerals::ValRegional(days[i]);
        // The box is read in the regional format but written back with a point, the form
        // strictNumber accepts.
        r.amounts[i] = plain(a);
        r.days[i] = plain(c);
        // Rounded after each addition, not once at the end, so the running sum never carries more
        // than four decimals.
        s = modGenerals::RoundHalfUp(Value(s + a), 4);
        d = std::nearbyint(d + c);  // the count sum is a whole number after each addition
    }
    const bool newLei = inRon != 0;
    // Divides by ziNorm, so it may be called only after the guard below has ruled out a norm of
    // zero or less.
    const auto average = [&](double base) {
        const double m = modGenerals::RoundHalfUp(Value(base / ziNorm), newLei ? 4 : 2);
        return QString::number(m, 'f', newLei ? 4 : 2);
    };
    const ModeColumns cols = ColumnsOf(mode, unitMode);
    // Must precede the column test: ColumnsOf does give mode 99 an amount column, so it would
    // otherwise go on to the averaging.
    if (mode == 99) {
        r.kind = unitMode ? BaseResult::Mode99Unit : BaseResult::Mode99Employee;
        return r;
    }
    if (cols.amount.isEmpty() || ziNorm <= 0) return r;
    // Without any days there is nothing to divide by; the base becomes "0" and the average is not
    // set.
    if (d == 0) {
        r.kind = BaseResult::Zero;
        r.base = QStringLiteral("0");
        return r;
    }
    double base = 0;
    if (cols.hours) {
        // In hours mode the day's value is the amount per counted unit times oreZi: 12000 over 480
        // with 8 hours a day gives 200, and a norm of 21 makes the base 4200.
        const double h = oreZi * s / d;
        if (h > (newLei ? 99999.9999 : 99999999.0)) {
            r.kind = BaseResult::Zero;
            r.base = QStringLiteral("0");
            return r;
        }
        base = modGenerals::RoundHalfUp(Value(ziNorm * h), 0);
    } else {
        const double a = s / d;
        // A daily value above the limit is not cut down to it; the whole base becomes "0", as when
        // there are no days.
        if (a > (newLei ? 99999.9999 : 999999999.0)) {
            r.kind = BaseResult::Zero;
            r.base = QStringLiteral("0");
            return r;
        }
        // Four decimals with inRon set, whole numbers without it.
        base = modGenerals::RoundHalfUp(Value(a * ziNorm), newLei ? 4 : 0);
    }
    r.kind = BaseResult::Computed;
    r.base = plain(base);
    r.average = average(base);
    return r;
}

// Starting from the first of the month keeps the step exact, and the year follows by itself: three
// months back from February 2024 is November 2023.
QDate MonthBack(int year, int month, int n) {
    return QDate(year, month, 1).addMonths(-n);
}

// ---- Correction ----

int CorrectionDays(const QDate& hired, const QDate& left, int year, int days) {
    QDate from(year, 1, 1);
    QDate to(year, 12, 31);
    if (hired.isValid() && hired > from) from = hired;
    if (left.isValid() && left < to) to = left;
    const int months = from > to ? 0 : (to.month() - from.month() + 1);
    const double due = modGenerals::RoundHalfUp(Value(double(days) * months / 12.0), 0);
    return int(due) - days;
}

namespace {

// An absent date becomes an invalid QDate, which CorrectionDays takes as no limit on that side.
QDate dateOf(const Value& v) {
    if (!given(v)) return QDate();
    const corvalt::Date d = v.toDate();
    return QDate(d.year(), d.month(), d.day());
}

// Arguments come in the order unit, year, month, employee, days. The month must be given but does
// not enter the result. A missing argument or an unknown employee gives 0, while a wrong number of
// arguments throws.
Value correctionFunction(stravon::DBConnection& conn, const stravon::RoutineArgs& args) {
    if (args.size() != 5) throw corvalt::Error(450, kCorrection, QStringLiteral("Numar gresit de argumente"));
    for (const Value& a : args)
        if (!given(a)) return Value(int32_t(0));
    const int unit = args[0].toInt32();
    const int year = args[1].toInt32();
    const int marca = args[3].toInt32();
    const int days = args[4].toInt32();
    auto rs = conn.Execute(QStringLiteral("SELECT DataUnit, DataPlec FROM pPerson WHERE Cod_Unit=%1 AND Marca=%2")
                               .arg(unit)
                               .arg(marca));
    if (!rs || rs->Eof()) return Value(int32_t(0));
    return Value(int32_t(CorrectionDays(dateOf(field(rs, QStringLiteral("DataUnit"))),
                                        dateOf(field(rs, QStringLiteral("DataPlec"))), year, days)));
}

}  // namespace

// May be called repeatedly: call_once lets a single registration through, also when threads arrive
// together.
void RegisterLeaveRoutines() {
    static std::once_flag once;
    std::call_once(once, [] { stravon::RoutineRegistry::instance().AddFunction(kCorrection, correctionFunction); });
}

namespace {
// Registers while the program's statics are being initialised. Within one source file these run
// from top to bottom, so kCorrection has to stay defined above this line.
const bool leaveRoutinesRegistered = (RegisterLeaveRoutines(), true);
}

// The call as SQL text. RecalcCorrection writes it to the log and makes the call itself through
// CallFunction.
QString CorrectionStatement(bool personal, int unit, int year, int month, int marca, int days) {
    return QStringLiteral("select dbo.GetNrZileCorectieConcediu") +
           (personal ? QStringLiteral("_personal") : QString()) +
           QStringLiteral("( %1,%2,%3,%4,%5) as zile").arg(unit).arg(year).arg(month).arg(marca).arg(days);
}

int RecalcCorrection(int unit, int year, int month, int marca, int days) {
    RegisterLeaveRoutines();
    // A routine with the "_personal" suffix, when the database has one, takes precedence over the
    // standard function.
    const bool personal = stravon::Dialect::ObjectExists(*DBConn, kCorrectionPersonal);
    if (Host().traceOn()) Host().execLog(CorrectionStatement(personal, unit, year, month, marca, days));
    const Value v = stravon::CallFunction(DBConn, personal ? kCorrectionPersonal : kCorrection,
                                          {Value(int32_t(unit)), Value(int32_t(year)), Value(int32_t(month)),
                                           Value(int32_t(marca)), Value(int32_t(days))});
    return int(std::nearbyint(number(v)));
}

// ---- Saving ----

namespace {

// Runs the body inside a savepoint and turns exceptions into a SaveError; nullopt means success.
// Opening the savepoint also lies within the outer try, so a failure there is reported the same
// way.
template <typename Body>
std::optional<SaveError> inTransaction(Body body) {
    try {
        stravon::DBSavepoint unit(*DBConn);
        try {
            body();
        } catch (...) {
            // Undone here, before the error travels on; the rethrow is what lets the outer
            // handlers turn it into text.
            unit.Rollback();
            throw;
        }
        unit.Release();
    } catch (const corvalt::Error& e) {
        return SaveError{e.numberAndDescription()};
    } catch (const std::exception& e) {
        return SaveError{QStringLiteral("0 - ") + QString::fromUtf8(e.what())};
    }
    return std::nullopt;
}

// Adds one update to the caller's list and runs nothing itself, so the mode is saved or undone
// together with the rest.
std::optional<SaveError> modeStatement(int marca, int chosenMode, const QString& table, QStringList& out) {
    const int stored = StoredMode(GCf_KConcIndiv.toInt32(), GCf_ParticConc.toInt32(), chosenMode);
    out << QStringLiteral("UPDATE %1 SET ModKConc=%2").arg(table).arg(stored) + keyWhere(GCf_A_s, GCf_L_s, marca);
    return std::nullopt;
}

}  // namespace

std::vector<staff::WatchedRow> WatchedRows(int32_t marca) {
    return {staff::MonthRow(QStringLiteral("Corvalt"), marca, {QStringLiteral("zCon_ETot")}),
            staff::MonthRow(QStringLiteral("Extensii"), marca, {QStringLiteral("BzConc"), QStringLiteral("MedZCo1")}),
            staff::MonthRow(QStringLiteral("ConcStat"), marca)};
}

QString ChangedSinceRead(int32_t marca, const QString& name) {
    return staff::ChangedSinceRead(QStringLiteral("Datele de concediu ale"), marca, name);
}

QString NotInTheMonth(int32_t marca) {
    return QStringLiteral("Marca %1 nu mai este in salarizare in luna ").arg(marca) +
           modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")) + QStringLiteral(" ...");
}

// Builds four updates, for the mode, the day totals, the compensated days and the monthly cells,
// and returns at the first text it cannot accept. Nothing has been executed by then.
std::optional<SaveError> SaveDays(const DaysFace& face) {
    QStringList sql;
    modeStatement(face.marca, face.chosenMode, DBUtils::MonthTable(QStringLiteral("Extensii")), sql);
    const std::pair<const char*, const QString*> days[] = {
        {"zCon_NTot", &face.normal},     {"zCon_CTot", &face.correction}, {"zCon_STot", &face.supplementary},
        {"zCon_RTot", &face.carried},    {"zCon_ETot", &face.taken},      {"zCon_S2Tot", &face.supplementary2}};
    QStringList sets;
    for (const auto& [column, text] : days) {
        const auto v = strictNumber(*text);
        if (!v) return SaveError{refused(QLatin1String(column), *text)};
        sets << QLatin1String(column) + QLatin1Char('=') + literal(*v);
    }
    const QString where = keyWhere(GCf_A_s, GCf_L_s, face.marca);
    sql << QStringLiteral("UPDATE ") + DBUtils::MonthTable(QStringLiteral("Corvalt")) + QStringLiteral(" SET ") +
               sets.join(QLatin1Char(',')) + where;
    const auto prev = strictNumber(face.compensatedPrev);
    if (!prev) return SaveError{refused(QStringLiteral("zCompCoAnt"), face.compensatedPrev)};
    QString comp = QStringLiteral("zCompCoAnt=") + literal(*prev);
    // With compensation switched off, zCompConc is left out of the update and keeps its stored
    // value, and its box is not checked.
    if (GCf_CuCompConc.toInt32() > 0) {
        const auto cur = strictNumber(face.compensated);
        if (!cur) return SaveError{refused(QStringLiteral("zCompConc"), face.compensated)};
        comp += QStringLiteral(",zCompConc=") + literal(*cur);
    }
    sql << QStringLiteral("UPDATE ") + DBUtils::MonthTable(QStringLiteral("Extensii")) + QStringLiteral(" SET ") +
               comp + where;
    const auto coPl = DayCellsText(face.planned);
    if (!coPl) return SaveError{QStringLiteral("13 - Zilele planificate au cel mult doua cifre pe luna")};
    const auto coEf = TakenCells(face.takenMonths, face.takenRead, face.takenNow, face.zConcNow, GCf_L_s);
    if (!coEf) return SaveError{QStringLiteral("13 - Zilele efectuate au cel mult doua cifre pe luna")};
    // The four texts go into a single arg call, which fills all places in one pass; with chained
    // calls a "%1" inside the operator's name would be taken for a place to fill.
    sql << QStringLiteral("UPDATE %1 SET CoPl=%2,CoEf=%3,Oper=%4")
                   .arg(DBUtils::MonthTable(QStringLiteral("ConcStat")), quoted(*coPl), quoted(*coEf),
                        quoted(face.oper)) +
               where;
    return inTransaction([&] {
        for (const QString& s : sql) DBConn->Execute(s);
    });
}

// Writes the mode, then the three months' columns if the mode has them, then the base and its
// average. The last two must be numbers in every mode.
std::optional<SaveError> SaveBases(const BasesFace& face) {
    QStringList sql;
    modeStatement(face.marca, face.chosenMode, QStringLiteral("pExtensii"), sql);
    const bool indiv = GCf_KConcIndiv.toInt32() != 0;
    // With individual modes on, the chosen mode decides and ColumnsOf is told that it is not the
    // unit's; an individual 82 thus writes no monthly columns.
    const int mode = indiv ? face.chosenMode : GCf_ParticConc.toInt32();
    const ModeColumns cols = ColumnsOf(mode, !indiv);
    const QString where = keyWhere(GCf_A_s, GCf_L_s, face.marca);
    if (!cols.amount.isEmpty()) {
        QStringList sets;
        for (size_t i = 0; i < 3; ++i) {
            const auto a = strictNumber(face.amounts[i]);
            if (!a) return SaveError{refused(cols.amount + QString::number(i + 1), face.amounts[i])};
            sets << cols.amount + QString::number(i + 1) + QLatin1Char('=') + literal(*a);
            if (cols.days.isEmpty()) continue;
            const auto d = strictNumber(face.days[i]);
            if (!d) return SaveError{refused(cols.days + QString::number(i + 1), face.days[i])};
            sets << cols.days + QString::number(i + 1) + QLatin1Char('=') + literal(*d);
        }
        sql << QStringLiteral("UPDATE pConcStat SET ") + sets.join(QLatin1Char(',')) + where;
    }
    const auto base = strictNumber(face.base);
    if (!base) return SaveError{refused(QStringLiteral("BzConc"), face.base)};
    const auto avg = strictNumber(face.average);
    if (!avg) return SaveError{refused(QStringLiteral("MedZCo1"), face.average)};
    sql << QStringLiteral("UPDATE pExtensii SET BzConc=%1,MedZCo1=%2").arg(literal(*base), literal(*avg)) + where;
    return inTransaction([&] {
        for (const QString& s : sql) DBConn->Execute(s);
    });
}

// ---- Take-overs ----

QString TakeOverExpression(int mode) {
    switch (mode) {
        case 5: case 6:
            return QStringLiteral("pArhPs.SalBaza+pArhPs.SumSpPerm");
        case 7: case 8:
            return QStringLiteral("pArhPs.CastigBrut");
        case 71:
            return QStringLiteral(
                "pArhPs.CastigBrut-(pArhEx.PremAn+pArhEx.PremCon+pArhEx.PremBrut1+pArhEx.PremBrut2)");
        case 72:
            return QStringLiteral(
                "pArhPs.CastigBrut - pArhPs.LeiSpNePe - ROUND(pArhEx.OreRegieAcordate*pArhPs.TarifOrar,0)- "
                "pArhEx.LeiNoapte- pArhEx.LeiCompConc ");
        case 73:
            return QStringLiteral(
                "pArhPs.CastigBrut - pArhEx.PremBrut1 - pArhEx.PremBrut2 - pArhPs.LeiSpNePe - pArhEx.LeiCompConc - "
                "pArhEx.LeiNoapte ");
        case 80: case 81: case 82:
            return QStringLiteral("pArhPs.CastigBrut-pArhPs.CiSom-pArhEx.DifCiSom-pArhPs.CiAsS-pArhEx.DifCiAsS") +
                   QStringLiteral("-pArhPs.CiCAS-pArhEx.DifCiCAS-pArhPs.Impozit");
        default:
            return QString();
    }
}

namespace {

// A month whose InRON is 0 or absent has its amount divided by 10000: 12345678 becomes 1234.5678.
// Other months pass unchanged.
double convertedAmount(const std::shared_ptr<stravon::DBRecordset>& rs) {
    const double amount = number(field(rs, QStringLiteral("BzCo")));
    if (number(field(rs, QStringLiteral("InRON"))) != 0) return amount;
    return modGenerals::RoundHalfUp(Value(amount / 10000.0), 4);
}

// Both joins are inner, so a month lacking its extension or configuration row returns nothing and
// looks like a month that was never archived. The extra columns of mode 73 come partly from pArhEx
// and require `withExtensions`.
QString archiveQuery(const QString& expression, bool withExtensions, bool mode73, int marca, const QDate& m) {
    QString cols = QStringLiteral("SELECT pArhPs.Marca,pArhPs.Anul,pArhPs.Luna,(") + expression +
                   QStringLiteral(") AS BzCo,pArhCfL.ZiNorm,pArhCfL.InRON");
    if (mode73)
        cols += QStringLiteral(",pArhEx.oreacord,pArhEx.OreRegie,pArhEx.oreregieacordate,pArhPs.Ore_Zi,"
                               "pArhEx.ZConc,pArhPs.ZB_Uni,pArhPs.ZB_CAS");
    QString from = QStringLiteral(" FROM pArhCorvalt pArhPs");
    if (withExtensions)
        from += QStringLiteral(
            " JOIN pArhExtensii pArhEx ON pArhPs.Cod_Unit=pArhEx.Cod_Unit AND pArhPs.Anul=pArhEx.Anul"
            " AND pArhPs.Luna=pArhEx.Luna AND pArhPs.Marca=pArhEx.Marca");
    from += QStringLiteral(
        " JOIN pArhCfgLuna pArhCfL ON pArhPs.Cod_Unit=pArhCfL.Cod_Unit AND pArhPs.Anul=pArhCfL.Anul"
        " AND pArhPs.Luna=pArhCfL.Luna");
    return cols + from +
           QStringLiteral(" WHERE pArhPs.Cod_Unit=%1 AND pArhPs.Marca=%2 AND pArhPs.Anul=%3 AND pArhPs.Luna=%4")
               .arg(CCod_Unit)
               .arg(marca)
               .arg(m.year())
               .arg(m.month());
}

// Turns hours into days and adds the leave days: 100 + 44 - 8 = 136 hours and 4 leave days at 8
// hours a day give (136 + 32) / 8 = 21. A zero Ore_Zi gives 0 instead of a division by zero.
double mode73Days(const std::shared_ptr<stravon::DBRecordset>& rs) {
    const double oreZi = number(field(rs, QStringLiteral("Ore_Zi")));
    if (oreZi == 0) return 0;
    const double hours = number(field(rs, QStringLiteral("oreacord"))) + number(field(rs, QStringLiteral("OreRegie"))) -
                         number(field(rs, QStringLiteral("oreregieacordate")));
    const double leave = number(field(rs, QStringLiteral("ZConc"))) + number(field(rs, QStringLiteral("ZB_Uni"))) +
                         number(field(rs, QStringLiteral("ZB_CAS")));
    return modGenerals::RoundHalfUp(Value((hours + oreZi * leave) / oreZi), 0);
}

}  // namespace

QString TakeOverStop(int mode) {
    if (mode == 10) return QStringLiteral("Situatie neimplementata, preluare BC CO Tervald ...");
    if (mode == 99) return QStringLiteral("Situatie neimplementata, preluare coeficienti CO Marvento ...");
    return QString();
}

// Fills columns 1 to 3 from the archive, 1 being the month just before the current one. The three
// months are one unit: an error in the third also undoes the first two.
TakeOverResult PrelBzConc(int marca, int mode) {
    TakeOverResult r;
    r.message = TakeOverStop(mode);
    if (!r.message.isEmpty()) {
        r.stopped = true;
        return r;
    }
    const ModeColumns cols = ColumnsOf(mode, true);
    const QString expression = TakeOverExpression(mode);
    if (cols.amount.isEmpty() || expression.isEmpty()) return r;
    // Declared outside the body so that the error message can name the month being worked on when
    // it failed.
    QDate current;
    const auto failure = inTransaction([&] {
        for (int n = 1; n <= 3; ++n) {
            current = MonthBack(GCf_A_s, GCf_L_s, n);
            const QString sql = archiveQuery(expression, true, mode == 73, marca, current);
            Host().logDebug(sql);
            auto rs = DBConn->Execute(sql);
            // A month without an archive row is noted and skipped, and its columns keep what they
            // held.
            if (!rs || rs->Eof()) {
                r.missingMonths << monthText(current);
                continue;
            }
            const double days = mode == 73 ? mode73Days(rs) : number(field(rs, QStringLiteral("ZiNorm")));
            // ZL can be fixed here because modes 10 and 99, the ones with other day columns or
            // none, were stopped above.
            DBConn->Execute(QStringLiteral("UPDATE pConcStat SET %1%2=%3,ZL%2=%4")
                                .arg(cols.amount)
                                .arg(n)
                                .arg(literal(convertedAmount(rs)), literal(days)) +
                            keyWhere(GCf_A_s, GCf_L_s, marca));
        }
    });
    if (failure) {
        r.failed = true;
        // After the rollback no month was taken over, so the list of missing ones gives way to the
        // error.
        r.missingMonths.clear();
        r.message = QStringLiteral("Eroare la crearea recordset-ului ConcStat Luna:") + monthText(current) +
                    QStringLiteral("\r\r") + failure->text;
        r.failure = failure->text;
    }
    return r;
}

namespace {

// A static inside a function is built on first use, so the holding can be lent even while other
// statics are still being initialised.
MonthHolding& lentHolding() {
    static MonthHolding holding;
    return holding;
}

}  // namespace

// Replaces whatever was lent before. Until a holding is lent, PrelGenBzConc refuses to run.
void LendMonthHolding(MonthHolding holding) {
    lentHolding() = std::move(holding);
}

// Takes over the bases of every employee of the month in one transaction, so an error at one
// undoes them all. `employees` may be null; otherwise it receives the number listed, which stays
// set even if the updates then fail.
TakeOverResult PrelGenBzConc(int* employees) {
    TakeOverResult r;
    if (employees) *employees = 0;
    // Held from before the transaction begins to after it ends, its rollback too: a run
    // of the month meanwhile would compute some employees from the bases before and
    // some from those after, and a closing would archive half of them.
    std::shared_ptr<void> hold;
    // Default text, shown when no holding was lent or when the holding refuses without changing
    // it.
    QString refusal = QStringLiteral("Luna nu poate fi retinuta pentru preluare.");
    if (lentHolding()) hold = lentHolding()(kWorkTakeOver, &refusal);
    if (!hold) {
        r.refused = true;
        r.message = refusal;
        return r;
    }
    QDate current;
    const auto failure = inTransaction([&] {
        // The list is read to its end before the first update, so the loop that writes does not
        // depend on an open recordset.
        std::vector<int> marci;
        auto list = DBConn->Execute(
            QStringLiteral("SELECT Marca FROM pCorvalt WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3 ORDER BY Marca")
                .arg(CCod_Unit)
                .arg(GCf_A_s)
                .arg(GCf_L_s));
        for (; list && !list->Eof(); list->MoveNext()) marci.push_back(field(list, QStringLiteral("Marca")).toInt32());
        if (employees) *employees = int(marci.size());
        // The amount is that of mode 5 whatever mode is set, which is why the update names SbSP.
        // It uses pArhPs alone, so the extensions join is left out and a month without that row
        // still counts.
        const QString expression = TakeOverExpression(5);
        for (int marca : marci) {
            for (int n = 1; n <= 3; ++n) {
                current = MonthBack(GCf_A_s, GCf_L_s, n);
                auto rs = DBConn->Execute(archiveQuery(expression, false, false, marca, current));
                // A month without an archive row leaves that employee's columns as they were.
                if (!rs || rs->Eof()) continue;
                DBConn->Execute(QStringLiteral("UPDATE pConcStat SET SbSP%1=%2,ZL%1=%3")
                                    .arg(n)
                                    .arg(literal(convertedAmount(rs)), literal(number(field(rs, QStringLiteral("ZiNorm"))))) +
                                keyWhere(GCf_A_s, GCf_L_s, marca));
            }
        }
    });
    if (failure) {
        r.failed = true;
        r.failure = failure->text;
        r.message = QStringLiteral("Eroare la crearea recordset-ului ConcStat\r\rLuna:") + monthText(current);
    }
    return r;
}

}  // namespace corvalt::time::mod_Conced
