/*
 * Recomputes the stored output of employees for the working month and the totals kept from it. For
 * each employee the piece-work rows are joined to their phases and the time-work rows to their
 * rates; times, night minutes and amounts are worked out and written back row by row, and the sums
 * go to the employee's Extensii record. Sums are held in whole minutes or seconds and in Currency,
 * and are rounded only when the totals are written. RecalcLuna runs this for the whole month
 * inside one savepoint, with update statements shared by all employees. Unit, year, month and
 * currency settings are read from globals, which must be set beforehand and stay unchanged during
 * a run.
 */
#include "output/RealRecalc.h"

#include <QDate>

#include <optional>
#include <vector>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/DBSavepoint.h"
#include "data/DBStatement.h"
#include "output/OutputBoxes.h"
#include "output/mod_TimeClc.h"
#include "shell/BoxTexts.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/modGenerals.h"

namespace corvalt::output::RealRecalc {

using corvalt::Currency;
using corvalt::Value;

namespace {

QString num(int64_t v) {
    return QString::number(v);
}

// A value scaled by 10^decimals as a plain decimal literal.
QString scaled(int64_t v, int decimals) {
    // Currency keeps four decimals in its raw integer, so the value is raised to that scale first:
    // 9750 with 2 decimals becomes 975000, which is 97.50. More than 4 decimals would not be
    // scaled down.
    int64_t raw = v;
    for (int i = decimals; i < 4; ++i) raw *= 10;
    return Currency::fromRaw(raw).toString();
}

// An empty alias gives bare column names, for queries on one table. In a join both tables need
// their own condition; with only one of them, rows would also match phases or rates of other
// months.
QString unitMonth(const QString& alias) {
    const QString p = alias.isEmpty() ? QString() : alias + QLatin1Char('.');
    return p + QStringLiteral("Cod_Unit=") + num(CCod_Unit) + QStringLiteral(" AND ") + p + QStringLiteral("Anul=") +
           num(GCf_A_s) + QStringLiteral(" AND ") + p + QStringLiteral("Luna=") + num(GCf_L_s);
}

// Starts with its own space and WHERE, so it is appended straight after a table name or the last
// SET value. GetTarifOrar uses it on the Corvalt table too, which has the same key columns.
QString extensiiWhere(int32_t marca) {
    return QStringLiteral(" WHERE Cod_Unit=") + num(CCod_Unit) + QStringLiteral(" AND Anul=") + num(GCf_A_s) +
           QStringLiteral(" AND Luna=") + num(GCf_L_s) + QStringLiteral(" AND Marca=") + num(marca);
}

// A row without a date belongs to no month: it may still be recalculated, but it is left out of
// the totals.
bool inWorkingMonth(const Value& data) {
    if (data.isNull() || data.isEmpty()) return false;
    const corvalt::Date d = data.toDate();
    return d.year() == GCf_A_s && d.month() == GCf_L_s;
}

Value field(stravon::DBRecordset& rs, const char* name) {
    return rs.Fields()->Item(QLatin1String(name))->Value();
}

// Null reads as 0, so a missing hour or minute counts as midnight or the full hour.
int16_t int16Of(stravon::DBRecordset& rs, const char* name) {
    const Value v = field(rs, name);
    return v.isNull() ? int16_t(0) : v.toInt16();
}

double doubleOf(stravon::DBRecordset& rs, const char* name) {
    const Value v = field(rs, name);
    return v.isNull() ? 0.0 : v.toDouble();
}

double halfUp(double v, int decimals) {
    return modGenerals::RoundHalfUp(Value(v), int16_t(decimals));
}

// The norm time of `pieces` of a row's phase to the minute, whatever GCf_MkTEch says.
QString minutesNorm(stravon::DBRecordset& rs, int16_t pieces) {
    return mod_TimeClc::TimpNorm(field(rs, "Timp_Norm").toText(), field(rs, "Buc_Norm"), pieces, false);
}

// The first day of the working month and of the month after, as SQL dates.
QString monthStart() {
    // The quotes are part of the result: year 2023 and month 5 give '2023-05-01'.
    return QStringLiteral("'%1-%2-01'").arg(GCf_A_s, 4, 10, QLatin1Char('0')).arg(GCf_L_s, 2, 10, QLatin1Char('0'));
}
QString nextMonthStart() {
    // Going through QDate carries the year over: December 2023 gives '2024-01-01'. RecalcLuna uses
    // the day as an excluded upper bound, so a time of day on the month's last date still falls
    // inside.
    const QDate next = QDate(GCf_A_s, GCf_L_s, 1).addMonths(1);
    return QLatin1Char('\'') + next.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('\'');
}

// The per-row updates, prepared once for a run.
struct Statements {
    std::optional<stravon::DBStatement> piece;
    std::optional<stravon::DBStatement> time;

    // Prepared on first use, so a run without piece-work rows never prepares it. The values in
    // recalcAcord's Execute must follow the order of the question marks, with Real_Id last for the
    // WHERE.
    stravon::DBStatement& pieceRow() {
        if (!piece)
            piece.emplace(DBConn, QStringLiteral("UPDATE ") + DBUtils::MonthTable(QStringLiteral("Realizat")) +
                                      QStringLiteral(" SET Ore=?,Real_Faza=?,LeiRz_Faza=?,Ore_Ech=?,CentCost=?,"
                                                     "Min_Noap=? WHERE Real_Id=?"));
        return *piece;
    }
    // The time-work counterpart writes the account taken from the rate and has no equivalent time,
    // so its parameter order differs from pieceRow's.
    stravon::DBStatement& timeRow() {
        if (!time)
            time.emplace(DBConn, QStringLiteral("UPDATE ") + DBUtils::MonthTable(QStringLiteral("Realizat")) +
                                     QStringLiteral(" SET Ore=?,Real_Faza=?,LeiRz_Faza=?,CentCost=?,Cont=?,"
                                                    "Min_Noap=? WHERE Real_Id=?"));
        return *time;
    }
};

// Rows without a rate code are piece-work. The inner join drops rows whose product and phase are
// not in the month's product table; those keep their stored values and do not count in the totals.
void recalcAcord(int32_t marca, Statements& st, const Policy& policy) {
    const QString realizat = DBUtils::MonthTable(QStringLiteral("Realizat"));
    const QString produse = DBUtils::MonthTable(QStringLiteral("Produse"));
    const QString sql =
        QStringLiteral("SELECT pR.Real_Id,pR.Model,pR.Nr_Faza,pR.Data,pR.Ora_Start,pR.Min_Start") +
        QStringLiteral(",pR.Ora_Stop,pR.Min_Stop,pR.Ore,pR.Buc_Faza,pR.Real_Faza,pR.LeiRz_Faza,pR.Min_Noap") +
        QStringLiteral(",pP.Deco_Faza,pP.Buc_Norm,pP.Timp_Norm,pP.CentCost") + QStringLiteral(" FROM ") + realizat +
        QStringLiteral(" pR INNER JOIN ") + produse +
        QStringLiteral(" pP ON pR.Model=pP.Model AND pR.Nr_Faza=pP.Nr_Faza WHERE ") + unitMonth(QStringLiteral("pR")) +
        QStringLiteral(" AND pR.Marca=") + num(marca) + QStringLiteral(" AND ") + unitMonth(QStringLiteral("pP")) +
        QStringLiteral(" AND pR.Cod_Tarif IS NULL ORDER BY pR.Model,pR.Nr_Faza,pR.Real_Id");
    auto rs = DBConn->Execute(sql);
    // Fixes the unit of the summed norm. It has to agree with the way echiv is produced below,
    // because NormFromText, the percentage and OreEchivText all rely on it.
    const bool seconds = GCf_MkTEch != 0 && !policy.minutesOnly;
    // Without rows there are no hours to value, so the hourly rate is not looked up and its
    // failure message cannot appear for nothing.
    const double rate = rs->Eof() ? 0.0 : GetTarifOrar(marca, policy);
    int64_t worked = 0, night = 0, norm = 0;
    Currency lei;
    for (; !rs->Eof(); rs->MoveNext()) {
        const bool inMonth = inWorkingMonth(field(*rs, "Data"));
        // Under this policy rows dated outside the month are neither rewritten nor summed;
        // otherwise they are rewritten and only the sums leave them out.
        if (policy.monthRowsOnly && !inMonth) continue;
        const int16_t h1 = int16Of(*rs, "Ora_Start"), m1 = int16Of(*rs, "Min_Start");
        const int16_t h2 = int16Of(*rs, "Ora_Stop"), m2 = int16Of(*rs, "Min_Stop");
        const Currency ore = mod_TimeClc::GetInterval(h1, m1, h2, m2);
        const int16_t minNoap = mod_TimeClc::GetMinNoapte(h1, m1, h2, m2);
        const Amounts a = PieceAmounts(doubleOf(*rs, "Buc_Faza"), doubleOf(*rs, "Deco_Faza"),
                                       policy.alwaysInCurrency || GCf_CuSalVal >= 1);
        const QString echiv = policy.minutesOnly ? minutesNorm(*rs, int16Of(*rs, "Buc_Faza"))
                                                 : mod_TimeClc::GetTimpNorm(*rs, int16Of(*rs, "Buc_Faza"));
        st.pieceRow().Execute({Value(ore), Value(a.realFaza), Value(a.leiRz), Value(echiv),
                               field(*rs, "CentCost"), Value(int32_t(minNoap)), field(*rs, "Real_Id")});
        if (inMonth) {
            worked += mod_TimeClc::SpanMinutes(ore);
            // The rounded amount stored in the row is what gets added, so the total agrees with
            // the rows.
            lei += Currency::fromDouble(a.leiRz);
            night += minNoap;
            norm += mod_TimeClc::NormFromText(echiv, seconds);
        }
    }
    // 390 minutes are 6.5 hours: OreAcord becomes 7 when GCf_InRon is set and 6 when it is not,
    // while the hours valued below are 6 in both cases.
    const int64_t hours = RoundRule(worked, 60, 0);
    // The hours valued at the hourly rate round half to even whatever the currency.
    const int64_t evenHours = RoundRuleWith(worked, 60, 0, false);
    // The raw rate is in ten-thousandths, hence the divisor: a rate of 12.35 is 123500, times 6
    // hours is 741000, which rounds to 74.
    const int64_t leiAcord = RoundRule(Currency::fromDouble(rate).raw() * evenHours, 10000, 0);
    const int64_t real = RoundRule(lei.raw(), 10000, 0);
    const int64_t normMinutesNum = seconds ? norm : norm * 60;  // in seconds
    // Norm time as a percentage of time worked, in hundredths. A norm of 468 minutes over 480
    // worked is 28080 * 100 / 28800, or 97.5, held as 9750 and written as 97.50. No time worked
    // gives 0 rather than a division by zero.
    const int64_t procReal = worked <= 0 ? 0 : RoundRule(normMinutesNum * 100, 60 * worked, 2);
    // Runs even when the loop met no rows, which sets the totals back to zero after the last
    // piece-work row is gone.
    DBConn->Execute(QStringLiteral("UPDATE ") + DBUtils::MonthTable(QStringLiteral("Extensii")) +
                    QStringLiteral(" SET OreAcord=") + num(hours) + QStringLiteral(",LeiAcord=") + num(leiAcord) +
                    QStringLiteral(",RealAco=") + num(real) + QStringLiteral(",RealBN=") + num(real) +
                    QStringLiteral(",OreEchiv='") + DBUtils::QuoteSql(OreEchivText(norm, seconds)) +
                    QStringLiteral("',OreNoapA=") + num(RoundRule(night, 60, 0)) + QStringLiteral(",ProcReal=") +
                    scaled(procReal, 2) + extensiiWhere(marca));
}

// Time-work rows are those with a rate code and neither product nor phase, so no row is handled
// both here and in recalcAcord. The totals go to other columns as well, which makes the two
// independent of their order.
void recalcRegie(int32_t marca, Statements& st, const Policy& policy) {
    const QString sql =
        QStringLiteral("SELECT pR.Real_Id,pR.Cod_Tarif,pR.Data,pR.Ora_Start,pR.Min_Start") +
        QStringLiteral(",pR.Ora_Stop, pR.Min_Stop, pR.Ore, pR.Real_Faza, pR.LeiRz_Faza,pR.Min_Noap") +
        QStringLiteral(",pT.Tarif, pT.CentCost, pT.Cont") + QStringLiteral(" FROM ") +
        DBUtils::MonthTable(QStringLiteral("Realizat")) + QStringLiteral(" pR INNER JOIN ") +
        DBUtils::MonthTable(QStringLiteral("Tarife")) + QStringLiteral(" pT ON pR.Cod_Tarif=pT.Cod_Tarif WHERE ") +
        unitMonth(QStringLiteral("pR")) + QStringLiteral(" AND pR.Marca=") + num(marca) + QStringLiteral(" AND ") +
        unitMonth(QStringLiteral("pT")) +
        QStringLiteral(" AND pR.Model IS NULL AND pR.Nr_Faza IS NULL ORDER BY pR.Cod_Tarif,pR.Real_Id");
    auto rs = DBConn->Execute(sql);
    int64_t worked = 0, night = 0;
    Currency lei;
    for (; !rs->Eof(); rs->MoveNext()) {
        const bool inMonth = inWorkingMonth(field(*rs, "Data"));
        if (policy.monthRowsOnly && !inMonth) continue;
        const int16_t h1 = int16Of(*rs, "Ora_Start"), m1 = int16Of(*rs, "Min_Start");
        const int16_t h2 = int16Of(*rs, "Ora_Stop"), m2 = int16Of(*rs, "Min_Stop");
        const Currency ore = mod_TimeClc::GetInterval(h1, m1, h2, m2);
        const int16_t minNoap = mod_TimeClc::GetMinNoapte(h1, m1, h2, m2);
        // Each row is valued from its own span and the rate's present value; the stored hours and
        // amounts are selected but do not enter the result.
        const Amounts a = TimeAmounts(doubleOf(*rs, "Tarif"), ore, policy.alwaysInCurrency || GCf_CuSalVal >= 1);
        st.timeRow().Execute({Value(ore), Value(a.realFaza), Value(a.leiRz), field(*rs, "CentCost"),
                              field(*rs, "Cont"), Value(int32_t(minNoap)), field(*rs, "Real_Id")});
        if (inMonth) {
            worked += mod_TimeClc::SpanMinutes(ore);
            lei += Currency::fromDouble(a.leiRz);
            night += minNoap;
        }
    }
    // As for piece-work, an employee without such rows gets zeros here.
    DBConn->Execute(QStringLiteral("UPDATE ") + DBUtils::MonthTable(QStringLiteral("Extensii")) +
                    QStringLiteral(" SET OreRegie=") + num(RoundRule(worked, 60, 0)) + QStringLiteral(",RealReg=") +
                    num(RoundRule(lei.raw(), 10000, 0)) + QStringLiteral(",OreNoapR=") +
                    num(RoundRule(night, 60, 0)) + extensiiWhere(marca));
}

// A failure in the box of the edition: the program's one (message and description)
// or the product's (one text).
void showFailure(const Policy& policy, const QString& msg, const QString& descr, const QString& joined, int buttons) {
    if (policy.programBox)
        output::MsgBox(msg, descr, buttons, QString());
    else
        Host().messageBox(joined, kTitle, buttons);
}

// Logs the failure and shows it in the edition's box. The lookups that call it then return null,
// so their callers need no message of their own.
void reportRead(const char* routine, const char* what, const corvalt::Error& e, const Policy& policy) {
    Host().logError(QStringLiteral("Eroare la obtinerea recordset-ului frm_Real::") + QLatin1String(routine) +
                        QStringLiteral(" - [") + num(e.number()) + QStringLiteral("] - ") + e.description(),
                    QString());
    const QString msg = QStringLiteral("Eroare la obtinerea recordset-ului ") + QLatin1String(what);
    showFailure(policy, msg, QStringLiteral("[") + num(e.number()) + QStringLiteral("] - ") + e.description(),
         msg + QStringLiteral("\n\n") + e.numberAndDescription(), 16);
}

}  // namespace

// Divides two integers and returns the quotient scaled by 10^decimals, rounded exactly because no
// floating point is involved. The divisor must not be 0, and the numerator must still fit 64 bits
// after scaling.
int64_t RoundRuleWith(int64_t num, int64_t den, int decimals, bool halfUp) {
    if (den < 0) {
        num = -num;
        den = -den;
    }
    for (int i = 0; i < decimals; ++i) num *= 10;
    int64_t q = num / den;
    int64_t r = num % den;
    // C++ division truncates towards zero; this turns it into a floor with a remainder from 0 up
    // to the divisor. For -7 / 2 the quotient -3 and remainder -1 become -4 and 1.
    if (r < 0) {
        --q;
        r += den;
    }
    // An exact half goes up with halfUp and otherwise to the even neighbour: 5 / 2 gives 3 or 2, 7
    // / 2 gives 4 either way, and -7 / 2 gives -3 or -4.
    if (2 * r > den || (2 * r == den && (halfUp || q % 2 != 0))) ++q;
    return q;
}

int64_t RoundRule(int64_t num, int64_t den, int decimals) {
    return RoundRuleWith(num, den, decimals, GCf_InRon != 0);
}

Amounts PieceAmounts(double pieces, double decoFaza) {
    return PieceAmounts(pieces, decoFaza, GCf_CuSalVal >= 1);
}

Amounts PieceAmounts(double pieces, double decoFaza, bool euro) {
    const double value = pieces * decoFaza;
    Amounts a;
    const double rate = GCf_CursSch.toDouble();
    // The old lei's formats ("######0.00", "###0.000000") round halves away from zero too.
    const int leiPlaces = GCf_InRon != 0 ? 4 : 2;
    if (euro) {
        a.realFaza = halfUp(value, 6);
        // Taken from the unrounded product, unlike TimeAmounts, which converts the rounded
        // currency amount. Making the two alike could change stored amounts in the last decimal.
        a.leiRz = halfUp(rate * value, leiPlaces);
    } else {
        a.leiRz = halfUp(value, leiPlaces);
    }
    return a;
}

Amounts TimeAmounts(double tarif, Currency span) {
    return TimeAmounts(tarif, span, GCf_CuSalVal >= 1);
}

Amounts TimeAmounts(double tarif, Currency span, bool euro) {
    // The span goes through OreMinToOre because the rate is per hour and has to be multiplied by
    // decimal hours: 7.5 hours at 2.4 is 18.
    const double value = tarif * mod_TimeClc::OreMinToOre(span).toDouble();
    Amounts a;
    const int leiPlaces = GCf_InRon != 0 ? 4 : 2;
    if (euro) {
        a.realFaza = halfUp(value, 6);
        // Starts from the amount as stored, so realFaza times the exchange rate reproduces leiRz:
        // 18 at 4.97 gives 89.46.
        a.leiRz = halfUp(GCf_CursSch.toDouble() * a.realFaza, leiPlaces);
    } else {
        a.leiRz = halfUp(value, leiPlaces);
    }
    return a;
}

// The flag must name the unit norm was summed in. 27125 seconds give "  7:32:05" and 452 minutes
// give "  7:32"; hours are padded to three places with spaces and are not cut when they need more.
QString OreEchivText(int64_t norm, bool seconds) {
    auto two = [](int64_t v) { return QString::number(v).rightJustified(2, QLatin1Char('0')); };
    if (seconds)
        return QString::number(norm / 3600).rightJustified(3, QLatin1Char(' ')) + QLatin1Char(':') +
               two(norm % 3600 / 60) + QLatin1Char(':') + two(norm % 60);
    return QString::number(norm / 60).rightJustified(3, QLatin1Char(' ')) + QLatin1Char(':') + two(norm % 60);
}

// Returns null after a reported failure and an empty recordset when the month has no such phase.
// The phase text is turned into a whole number before it enters the SQL, so a fraction is dropped;
// the product code is quoted instead.
std::shared_ptr<stravon::DBRecordset> GetRcsModelFaza(const QString& model, const QString& nrFaza,
                                                      const Policy& policy) {
    try {
        return DBConn->Execute(QStringLiteral("SELECT Model,Desc_Faza,Deco_Faza,") +
                               (policy.programBox ? QStringLiteral("UM,") : QString()) +
                               QStringLiteral("Buc_Norm,Timp_Norm,CentCost FROM ") +
                               DBUtils::MonthTable(QStringLiteral("Produse")) + QStringLiteral(" WHERE ") +
                               unitMonth(QString()) + QStringLiteral(" AND Model='") + DBUtils::QuoteSql(model) +
                               QStringLiteral("' AND Nr_Faza=") + num(int64_t(modGenerals::Val(nrFaza))));
    } catch (const corvalt::Error& e) {
        reportRead("GetRcsModelFaza", "Model-Faza", e, policy);
        return nullptr;
    }
}

// Follows the same convention as GetRcsModelFaza: null means a failure already reported, while an
// unknown code gives an empty recordset.
std::shared_ptr<stravon::DBRecordset> GetRcsTarife(const QString& codTarif, const Policy& policy) {
    try {
        return DBConn->Execute(QStringLiteral("SELECT * FROM ") + DBUtils::MonthTable(QStringLiteral("Tarife")) +
                               QStringLiteral(" WHERE ") + unitMonth(QString()) + QStringLiteral(" AND Cod_Tarif='") +
                               DBUtils::QuoteSql(codTarif) + QLatin1Char('\''));
    } catch (const corvalt::Error& e) {
        reportRead("GetRcsTarife", "Tarife", e, policy);
        return nullptr;
    }
}

// A failure is logged and shown but not passed on: the result is 0, so recalcAcord goes on and
// writes a LeiAcord of 0 for that employee.
double GetTarifOrar(int32_t marca, const Policy& policy) {
    try {
        auto rs = DBConn->Execute(QStringLiteral("SELECT TarifOrar FROM ") +
                                  DBUtils::MonthTable(QStringLiteral("Corvalt")) + extensiiWhere(marca));
        return rs->Fields()->Item(QStringLiteral("TarifOrar"))->Value().toDouble();
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la obtinerea tarifului orar la marca:  ") + num(marca) +
                            QStringLiteral(" frm_Real::GetTarifOrar. Se pune pe 0 ...") + e.numberAndDescription(),
                        QString());
        const QString msg = QStringLiteral("Eroare la obtinerea tarifului orar la marca: ") + num(marca) +
                            QStringLiteral(". Se pune pe 0 ...");
        showFailure(policy, msg, e.numberAndDescription(), msg + QStringLiteral("\n\n") + e.numberAndDescription(), 16);
        return 0;
    }
}

// The statements live for this one call. No savepoint is opened here, unlike in RecalcLuna, and
// errors from the updates reach the caller.
void RecalcAcord(int32_t marca, const Policy& policy) {
    Statements st;
    recalcAcord(marca, st, policy);
}

void RecalcRegie(int32_t marca, const Policy& policy) {
    Statements st;
    recalcRegie(marca, st, policy);
}

// Returns false only when the month has no employees, before anything is changed or progress is
// called. A database error during the run leaves through the exception, without reaching Release
// or the final 100.
bool RecalcLuna(const std::function<void(int)>& progress, const Policy& policy) {
    const QString corvaltT = DBUtils::MonthTable(QStringLiteral("Corvalt"));
    const QString realizat = DBUtils::MonthTable(QStringLiteral("Realizat"));
    auto rs = DBConn->Execute(
        QStringLiteral("SELECT Ps.Marca,Ps.Anul,Ps.Luna,Ex.CuReal,Ex.RealAco,Ex.RealReg") +
        QStringLiteral(",Ex.OreNoapA,Ex.OreNoapR") + QStringLiteral(" FROM ") + corvaltT + QStringLiteral(" Ps INNER JOIN ") +
        DBUtils::MonthTable(QStringLiteral("Extensii")) + QStringLiteral(" Ex") +
        QStringLiteral(" ON Ps.Cod_Unit=Ex.Cod_Unit AND Ps.Anul=Ex.Anul AND Ps.Luna=Ex.Luna") +
        QStringLiteral(" AND Ps.Marca = Ex.marca") + QStringLiteral(" WHERE ") + unitMonth(QStringLiteral("Ps")));
    if (rs->Eof()) {
        showFailure(policy, QStringLiteral("Nu exista angajati ..."), QString(), QStringLiteral("Nu exista angajati ..."), 64);
        return false;
    }
    struct Employee {
        int32_t marca;
        bool withOutput;
    };
    // The employees are copied out and the recordset is closed before the updates start, which
    // also gives the count that the percentage needs.
    std::vector<Employee> employees;
    for (; !rs->Eof(); rs->MoveNext()) {
        const Value cuReal = field(*rs, "CuReal");
        // A null CuReal counts as no output, the same as 0.
        employees.push_back({field(*rs, "Marca").toInt32(), !cuReal.isNull() && cuReal.toInt32() > 0});
    }
    rs.reset();
    const int64_t n = int64_t(employees.size());
    if (progress) progress(0);
    stravon::DBSavepoint unit(*DBConn);
    Statements st;
    // First removes the month's output of people who are not among its employees, since the loop
    // below would never reach those rows.
    DBConn->Execute(QStringLiteral("DELETE FROM ") + realizat + QStringLiteral(" WHERE ") + unitMonth(QString()) +
                    QStringLiteral(" AND Marca NOT IN (SELECT DISTINCT Marca") + QStringLiteral(" FROM ") + corvaltT +
                    QStringLiteral(" WHERE ") + unitMonth(QString()) + QLatin1Char(')'));
    // Limits the deletion for employees without output to rows dated inside the month; rows filed
    // under it with another date, or with none, are kept.
    const QString ownMonth = QStringLiteral(" AND Data>=") + monthStart() + QStringLiteral(" AND Data<") +
                             nextMonthStart() + QStringLiteral(" AND Marca=");
    int shown = 0;
    for (int64_t k = 0; k < n; ++k) {
        const Employee& e = employees[size_t(k)];
        if (e.withOutput) {
            recalcAcord(e.marca, st, policy);
            recalcRegie(e.marca, st, policy);
        } else {
            DBConn->Execute(QStringLiteral("DELETE FROM ") + realizat + QStringLiteral(" WHERE ") +
                            unitMonth(QString()) + ownMonth + num(e.marca));
        }
        const int percent = int(k * 100 / n);
        // Reports only steps of at least two points: with 200 employees the index 2 gives 1 and
        // stays silent, index 4 gives 2 and is reported. The division is safe from zero because an
        // empty list has already returned.
        if (percent > shown + 1) {
            shown = percent;
            if (progress) progress(shown);
        }
    }
    // The statements are declared after the savepoint and would live until the function ends, so
    // they are dropped by hand to be gone before it is released.
    st.piece.reset();
    st.time.reset();
    unit.Release();
    if (progress) progress(100);
    return true;
}

// The percentage of one entry before it is stored, by the same formula as ProcReal in recalcAcord
// but writing nothing. It is 0 when the phase could not be read, when the date lies outside the
// working month or when the span is empty.
double CalcProcReal(const QString& model, const QString& nrFaza, const QString& start, const QString& end,
                    int16_t pieces, const corvalt::Date& date) {
    auto phase = GetRcsModelFaza(model.trimmed(), nrFaza.trimmed());
    if (!phase) return 0;
    // Cuts two digits at a fixed place, so the texts must be "hh:mm" with the hour padded: "07:30"
    // gives 7 at position 0 and 30 at position 3.
    const auto part = [](const QString& t, int from) { return int16_t(modGenerals::Val(t.mid(from, 2))); };
    const Currency span = mod_TimeClc::GetInterval(part(start, 0), part(start, 3), part(end, 0), part(end, 3));
    const QString echiv = mod_TimeClc::GetTimpNorm(*phase, pieces);
    if (date.year() != GCf_A_s || date.month() != GCf_L_s) return 0;
    const bool seconds = GCf_MkTEch != 0;
    const int64_t worked = mod_TimeClc::SpanMinutes(span);
    const int64_t norm = mod_TimeClc::NormFromText(echiv, seconds);
    if (worked <= 0) return 0;
    // A norm in minutes is brought to seconds to match 60 * worked: 100 minutes over 90 is 600000
    // / 5400, rounded to 11111 hundredths and returned as 111.11. Halves go up here whatever
    // GCf_InRon says, so an exact half can differ from the stored total.
    return double(RoundRuleWith(norm * (seconds ? 1 : 60) * 100, 60 * worked, 2, true)) / 100.0;
}

}  // namespace corvalt::output::RealRecalc
