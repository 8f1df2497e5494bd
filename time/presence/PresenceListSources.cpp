/*
 * Gives the list statements their inputs and their way to the database. The window set by
 * SetListWindow supplies the dates and filters, the globals supply the unit and month, and small
 * functions turn these into SQL fragments that the statement builders join. run and runCount log
 * and execute the finished text, and field, number and dateField read the records. A missing
 * window, grid or date box raises corvalt::Error, as a failed statement does, so the list
 * functions handle both in one catch.
 */
#include "time/presence/PresenceListSources.h"

#include <QCheckBox>
#include <QDate>
#include <QPointer>
#include <QWidget>

#include "codes/EmployeeAccess.h"
#include "controls/text/TextDate.h"
#include "data/DBConnection.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Error.h"
#include "schema/StepsTimeDiff.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/WindowControls.h"
#include "shell/modApp.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::time::mod_DPontZi {

namespace {

// A QPointer turns null by itself when the window is destroyed, so a closed window reads as no
// window and not as a dangling pointer. It does not own the window.
QPointer<QWidget> gForm;

}  // namespace

QWidget* ListWindow() {
    return gForm.data();
}

void SetListWindow(QWidget* f) {
    gForm = f;
}

bool FilterNumber(const QString& text, int64_t& value) {
    QString digits;
    // isDigit also accepts the digits of other scripts, so the test below 128 keeps only 0 to 9.
    // Everything else is skipped: "12-a3" gives 123 and "-5" gives 5.
    for (QChar c : text)
        if (c.isDigit() && c.unicode() < 128) digits += c;
    // Eighteen digits always fit into 64 bits, so the conversion cannot overflow; further digits
    // are dropped.
    digits = digits.left(18);
    // Here value keeps what it held, so callers must look at the result before using it.
    if (digits.isEmpty()) return false;
    value = digits.toLongLong();
    return true;
}

}  // namespace corvalt::time::mod_DPontZi

namespace corvalt::time::mod_DPontZi::sources {

using corvalt::Value;
using corvalt::print::TabulorGrid;

// ---- the window's controls

QWidget* form() {
    if (!ListWindow()) throw corvalt::Error(91, QStringLiteral("mod_DPontZi"), QStringLiteral("Fereastra listei lipseste"));
    return ListWindow();
}

TabulorGrid* grid() {
    auto* g = form()->findChild<TabulorGrid*>(QStringLiteral("xSgr_Lst1"));
    if (!g) throw corvalt::Error(730, QStringLiteral("mod_DPontZi"), QStringLiteral("xSgr_Lst1 lipseste"));
    return g;
}

// The year-month-day text of a date box ("    -  -  " when it holds no date).
QString dateBox(int index) {
    auto* d = form()->findChild<zenthor::TextDate*>(WindowControls::ElementName(QStringLiteral("TxDt_FiltPer"), index));
    if (!d) throw corvalt::Error(730, QStringLiteral("mod_DPontZi"), QStringLiteral("TxDt_FiltPer lipseste"));
    return d->GetCDateYMD();
}
// Box 1 holds the end of the period, which is also the single date of the daily lists; box 0 holds
// its start.
QString theDate() {
    return dateBox(1);
}
QString firstDate() {
    return dateBox(0);
}
QString dmy(const QString& ymd) {
    // Turns 2024-03-05 into 05/03/2024; a text that is no date, such as that of an empty box,
    // comes back unchanged.
    const QDate d = QDate::fromString(ymd, QStringLiteral("yyyy-MM-dd"));
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : ymd;
}

// The number of a ticked filter, or nothing.
bool filter(const char* tick, const char* box, int64_t& value) {
    auto* k = form()->findChild<QCheckBox*>(QLatin1String(tick));
    // A missing or unticked box means no filter, and a ticked one whose text holds no digit counts
    // as no filter too.
    if (!k || !k->isChecked()) return false;
    return FilterNumber(WindowControls(form()).Text(QLatin1String(box)), value);
}

// ---- the month context

QString unit() {
    return QString::number(CCod_Unit);
}
QString year() {
    return QString::number(GCf_A_s);
}
QString month() {
    return QString::number(GCf_L_s);
}
QString presenceTable() {
    return DBUtils::MonthTable(QStringLiteral("DPontZi"));
}
// With alias DP, unit 1 and March 2024 this gives "DP.Cod_Unit=1 AND DP.Anul=2024 AND DP.Luna=3";
// an empty alias gives bare column names. It has no leading AND.
QString monthKey(const QString& alias) {
    const QString a = alias.isEmpty() ? QString() : alias + QLatin1Char('.');
    return a + QStringLiteral("Cod_Unit=") + unit() + QStringLiteral(" AND ") + a + QStringLiteral("Anul=") + year() +
           QStringLiteral(" AND ") + a + QStringLiteral("Luna=") + month();
}

// The user's access to the employee of a presence row `alias`: a number above the
// vacant-post threshold is no employee; an employee whose month row fails the
// work-place or VIP test is not shown (one without a month row is).
QString rowAccess(const QString& alias) {
    // The vacant-post test needs only the number, so it is made on the presence row itself; the
    // other two tests need the month row and follow below.
    codes::EmployeeAccess::Options vacantOnly;
    vacantOnly.vip = false;
    vacantOnly.workPlaces = false;
    QString sql = codes::EmployeeAccess::Restriction(alias, vacantOnly);
    codes::EmployeeAccess::Options rights;
    rights.vacant = false;
    const QString r = codes::EmployeeAccess::Restriction(QStringLiteral("Ax"), rights);
    // The restriction begins with its own AND, so 1=1 gives it something to follow. Asking for a
    // month row that fails, and not for one that passes, is what keeps employees without a month
    // row. An empty restriction needs no subquery.
    if (!r.isEmpty())
        sql += QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM ") + DBUtils::MonthTable(QStringLiteral("Corvalt")) +
               QStringLiteral(" Ax WHERE ") + monthKey(QStringLiteral("Ax")) + QStringLiteral(" AND Ax.Marca=") + alias +
               QStringLiteral(".Marca AND NOT (1=1") + r + QStringLiteral("))");
    return sql;
}

QString digitsOnly(const QString& expr) {
    return corvalt::schema::DigitsOnlySql(expr);
}
// The hours of a digits-only text, Null for any other. Ten digits fit a Pontat
// but not a 32-bit number of the server engine.
QString hoursOf(const QString& expr) {
    // The CASE keeps the CAST away from texts that are no number: '8' gives 8, 'CO' gives Null.
    return QStringLiteral("CASE WHEN ") + digitsOnly(expr) + QStringLiteral(" THEN CAST(LTRIM(RTRIM(") + expr +
           QStringLiteral(")) AS BIGINT) END");
}

QString fullName(const QString& alias) {
    return QStringLiteral("LTRIM(RTRIM(") + alias + QStringLiteral(".Nume)) || ' ' || LTRIM(RTRIM(") + alias +
           QStringLiteral(".Prenume))");
}

// Needs the person table under the alias Pn and begins with AND. Both ends count: on 2024-03-15 an
// employee admitted or leaving that very day is on the books, one who left on 2024-03-14 is not.
QString booksConditions(const QString& date) {
    return QStringLiteral(" AND Pn.Sters=0") + QStringLiteral(" AND ((Pn.DataUnit IS NULL) OR (Pn.DataUnit<='") + date +
           QStringLiteral("'))") + QStringLiteral(" AND (Pn.Plecat=0 OR (Pn.Plecat=1 AND ((Pn.DataPlec IS NULL) OR (Pn.DataPlec>='") +
           date + QStringLiteral("'))))");
}

// The first row's Rezult of a count statement; a failure raises.
int32_t runCount(const QString& sql) {
    // The statement must name its count Rezult, since the result is read by that name.
    modApp::WriteExecLog(sql);
    auto rs = DBConn->Execute(sql);
    if (!rs || rs->Eof()) return 0;
    return rs->Fields()->Item(QStringLiteral("Rezult"))->Value().toInt32();
}

std::shared_ptr<stravon::DBRecordset> run(const QString& sql) {
    modApp::WriteExecLog(sql);
    return DBConn->Execute(sql);
}

void reportFailure(const QString& logText, const QString& boxText, const corvalt::Error& e) {
    Host().logError(logText, QString::number(e.number()) + QStringLiteral(" - ") + e.description());
    Host().messageBox(boxText + kCrLf + kCrLf + QString::number(e.number()) + QStringLiteral(" - ") + e.description(),
                      kTitle, kStop);
}

// The probe: the presence table holds a row of the date.
std::shared_ptr<stravon::DBRecordset> probe() {
    // One row is enough to know that the date has been recorded, so the summaries ask this before
    // their heavier statement.
    return run(QStringLiteral("SELECT * FROM ") + presenceTable() + QStringLiteral(" WHERE ") + monthKey(QString()) +
               QStringLiteral(" AND Data='") + theDate() + QStringLiteral("' LIMIT 1"));
}

QString field(const std::shared_ptr<stravon::DBRecordset>& rs, const char* name) {
    const Value v = rs->Fields()->Item(QLatin1String(name))->Value();
    return v.isNull() || v.isEmpty() ? QString() : v.toText();
}
int32_t number(const std::shared_ptr<stravon::DBRecordset>& rs, const char* name) {
    const Value v = rs->Fields()->Item(QLatin1String(name))->Value();
    return v.isNull() || v.isEmpty() ? 0 : v.toInt32();
}
QString dateField(const std::shared_ptr<stravon::DBRecordset>& rs, const char* name) {
    const Value v = rs->Fields()->Item(QLatin1String(name))->Value();
    if (v.isNull() || v.isEmpty()) return QString();
    corvalt::Date d;
    // A date may arrive as a date value or as ISO text; both end as dd/mm/yyyy, and any other text
    // is shown as it is.
    if (v.isDate())
        d = v.toDate();
    else if (!corvalt::Date::fromIso(v.toText().trimmed(), d))
        return v.toText();
    return QStringLiteral("%1/%2/%3")
        .arg(d.day(), 2, 10, QLatin1Char('0'))
        .arg(d.month(), 2, 10, QLatin1Char('0'))
        .arg(d.year(), 4, 10, QLatin1Char('0'));
}

}  // namespace corvalt::time::mod_DPontZi::sources
