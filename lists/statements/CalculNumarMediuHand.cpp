// The head count per calendar day of a month, as a derived table.
#include "lists/statements/CalculNumarMediuHand.h"

#include <QDate>
#include <QStringList>

#include "data/DBConnection.h"
#include "data/Dialect.h"
#include "lists/ListClauses.h"
#include "platform/value/Error.h"
#include "shell/modApp.h"
#include "shell/Globals.h"
#include "shell/modGenerals.h"

namespace corvalt::lists::modLsStPl {

namespace {

// An employee's row counts on day d when the span [from, to] covers it: dates are
// compared with the day and the next day so that a stored time of day (midnight on
// SQLite's text dates) does not move the bounds.
QString covers(const QString& from, const QString& to) {
    // Someone who starts on day 5 counts from day 5, since that date is before day 6 but not
    // before day 5. A leaving date of day 5 still counts on day 5 and no longer on day 6. A NULL
    // bound leaves the span open on that side.
    return QStringLiteral("(") + from + QStringLiteral(" IS NULL OR ") + from + QStringLiteral(" < d.urm) AND (") + to +
           QStringLiteral(" IS NULL OR ") + to + QStringLiteral(" >= d.zi)");
}

// Relies on an outer query that names the person P, and on filter rows stored under this code
// before the statement runs.
QString commissionOf(const QString& table, int year, int month, int64_t code) {
    return QStringLiteral("EXISTS (SELECT 1 FROM ") + table +
           QStringLiteral(" E INNER JOIN pFiltruDinamic F ON F.ValNr = E.CoSF WHERE E.Cod_Unit = P.Cod_Unit AND "
                          "E.Anul = ") +
           QString::number(year) + QStringLiteral(" AND E.Luna = ") + QString::number(month) +
           QStringLiteral(" AND E.Marca = P.Marca AND F.CodUnic = ") + QString::number(code) +
           QStringLiteral(" AND F.Ce = 'CoSF')");
}

}  // namespace

QString CalculNumarMediuHand(const stravon::DBConnection& conn, int year, int month, int64_t unit, int flag,
                             int64_t code, const QString& alias) {
    // The month has to be valid, since the number of day rows is taken from it.
    const QDate first(year, month, 1);
    const auto literal = [&conn](const QDate& d) {
        return stravon::Dialect::DateLiteral(conn, corvalt::Date::fromYmd(d.year(), d.month(), d.day()));
    };
    QStringList days;
    // One row per day with its own date and the next, so the last day's urm is the first of the
    // following month. Both dates go into a single arg call, so neither text is searched again for
    // place markers.
    for (int d = 1; d <= first.daysInMonth(); ++d)
        days << QStringLiteral("SELECT %1 AS ziua, %2 AS zi, %3 AS urm")
                    .arg(d)
                    .arg(literal(first.addDays(d - 1)), literal(first.addDays(d)));
    // Refers to d, so it is evaluated for each day, and a day without anyone gives 0 rather than
    // no row. Employee numbers above GCf_Vacant are left out; when that is not set the limit is 0.
    QString counted = QStringLiteral("SELECT COUNT(*) FROM pPerson P WHERE P.Cod_Unit = ") + QString::number(unit) +
                      QStringLiteral(" AND P.Marca <= ") +
                      modGenerals::TrimStr(GCf_Vacant.isNull() || GCf_Vacant.isEmpty() ? corvalt::Value(0.0)
                                                                                      : GCf_Vacant)
                          .toString() +
                      QStringLiteral(" AND ") + covers(QStringLiteral("P.DataUnit"), QStringLiteral("P.DataPlec"));
    // Only flag 1 takes out persons with a pCSTot span covering the day; other values count them.
    if (flag == 1)
        counted += QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM pCSTot S WHERE S.Cod_Unit = P.Cod_Unit AND "
                                  "S.Marca = P.Marca AND ") +
                   covers(QStringLiteral("S.DataStart"), QStringLiteral("S.DataEnd")) + QStringLiteral(")");
    // A match in either the current or the archive table is enough, so the same statement serves a
    // month held in either one. Code 0 means no commission filter.
    if (code != 0)
        counted += QStringLiteral(" AND (") + commissionOf(QStringLiteral("pExtensii"), year, month, code) +
                   QStringLiteral(" OR ") + commissionOf(QStringLiteral("pArhExtensii"), year, month, code) +
                   QStringLiteral(")");
    return QStringLiteral("(SELECT d.ziua AS ziua, d.zi AS data, (") + counted + QStringLiteral(") AS angajati FROM (") +
           days.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(") d) ") + alias;
}

// ---- Dynamic filter rows ----

DynamicCommissionFilter::~DynamicCommissionFilter() {
    // An exception leaving a destructor would end the program, so a failed delete is only logged.
    try {
        clear();
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("[") + QString::number(e.number()) + QStringLiteral("]") + e.description(),
                        QStringLiteral("modLsStPl::DynamicCommissionFilter"));
    }
}

void DynamicCommissionFilter::clear() const {
    if (code_ == 0) return;
    DBConn->Execute(QStringLiteral("DELETE FROM pFiltruDinamic WHERE CodUnic=") + QString::number(code_) +
                    QStringLiteral(" AND Ce='CoSF'"));
}

bool DynamicCommissionFilter::write(int64_t code, const QString& infix, const QString& codes, bool notIn) {
    if (code == 0) return false;
    // Set before the delete, which works on code_, and before the insert, so the destructor also
    // cleans up when the insert fails.
    code_ = code;
    clear();
    const QString list = CodeList(codes);
    // By now earlier rows under this code are already gone, so an empty list also removes the old
    // filter. False tells the caller that there are no filter rows to use.
    if (list.isEmpty()) return false;
    const QString sql = QStringLiteral("INSERT INTO pFiltruDinamic (CodUnic, Ce, ValNr) SELECT ") +
                        QString::number(code) + QStringLiteral(", 'CoSF', Cod_CoPl FROM p") + infix +
                        QStringLiteral("CoPlata WHERE Cod_Unit=") + QString::number(CCod_Unit) +
                        QStringLiteral(" AND Anul=") + QString::number(GCf_A_s) + QStringLiteral(" AND Luna=") +
                        QString::number(GCf_L_s) + QStringLiteral(" AND Cod_CoPl ") +
                        (notIn ? QStringLiteral("NOT IN (") : QStringLiteral("IN (")) + list + QStringLiteral(")");
    modApp::WriteExecLog(sql);
    DBConn->Execute(sql);
    // True means the insert ran, even if no commission matched and no row was stored.
    return true;
}

}  // namespace corvalt::lists::modLsStPl
