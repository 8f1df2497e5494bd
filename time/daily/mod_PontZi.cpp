/*
 * Keeps the daily timesheet rows: one row per employee and month, with the cells p1 to p31 for its
 * days. PutPontZiMarca creates or removes the row of a month and the following one, then marks
 * free days and days outside the contract; GenPontZiAll does this for the whole unit. Other
 * functions check whether a new hire or leaving date collides with recorded presence, save a row
 * typed by the clerk and split a cell into hours and minutes. Unit, working month and connection
 * come from globals, while Link offers a few of the functions to other modules through an
 * interface.
 */
#include "time/daily/mod_PontZi.h"

#include <QDate>

#include <algorithm>

#include "codes/EmployeeAccess.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/DBSavepoint.h"
#include "data/RoutineRegistry.h"
#include "platform/value/Error.h"
#include "schema/StepsTime.h"
#include "schema/StepsTimeDaily.h"
#include "shell/BoxTexts.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/OthersUtils.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"
#include "time/edition252/mod_Brevik.h"

namespace corvalt::time {

using corvalt::Value;

}  // namespace corvalt::time

namespace corvalt::time::mod_PontZi {

namespace {

constexpr int kCritical = 16;

Value field(const std::shared_ptr<stravon::DBRecordset>& rs, const QString& name) {
    return rs->Fields()->Item(name)->Value();
}

// Null and empty cells both come back as an empty text, so callers need a single test. The day
// must lie in 1 to 31, since it forms the column name.
QString cellOf(const std::shared_ptr<stravon::DBRecordset>& rs, int day) {
    const Value v = field(rs, QStringLiteral("p%1").arg(day));
    return (v.isNull() || v.isEmpty()) ? QString() : v.toText();
}

QString table() {
    return DBUtils::MonthTable(QStringLiteral("PontZi"));
}

// Starts with a blank and WHERE and ends after the last comparison, so a caller can append further
// conditions beginning with AND, as writeCell does.
QString keyOf(int16_t aAnul, int16_t aLuna, int32_t aMarca) {
    return QStringLiteral(" WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3 AND Marca=%4")
        .arg(CCod_Unit)
        .arg(aAnul)
        .arg(aLuna)
        .arg(aMarca);
}

QString literal(const QString& text) {
    return QLatin1Char('\'') + DBUtils::QuoteSql(text) + QLatin1Char('\'');
}

// One cell of the row, by a statement of its own.
void writeCell(int16_t aAnul, int16_t aLuna, int32_t aMarca, int day, const QString& value,
               const QString& condition = QString()) {
    // The day is filled in before the value is joined on, so the value is not searched for
    // placeholders. If the extra condition is not met, the statement touches no row and the cell
    // keeps its content without an error.
    DBConn->Execute(QStringLiteral("UPDATE ") + table() + QStringLiteral(" SET p%1=").arg(day) + literal(value) +
                    keyOf(aAnul, aLuna, aMarca) + condition);
}

// Decides what counts as a date: null, empty and blank text mean that there is none. The contract
// dates are tested with it before they are converted.
bool given(const Value& v) {
    return !v.isNull() && !v.isEmpty() && !(v.isString() && v.toText().trimmed().isEmpty());
}

// Accounts for leap years, giving 29 for February 2024 and 28 for February 2023.
int daysIn(int16_t aAnul, int16_t aLuna) {
    return QDate(aAnul, aLuna, 1).daysInMonth();
}

// The name ends up in the Oper column of a new row. If the host cannot supply it, the account of
// the current user is taken, so the insert does not fail over it.
QString operatorName() {
    try {
        return wfZorvexInterface::GetUserName().Account;
    } catch (const corvalt::Error&) {
        return CurrentUser.Account;
    }
}

// The failure of the row's insert or delete: "<what>[Arh]PontZi - ...".
void rowFailed(const QString& what, const QString& routine, int16_t aAnul, int16_t aLuna, int32_t aMarca,
               const corvalt::Error& e) {
    // Reports and does not raise; InsPontZiOm and DelPontZiOm return false after it.
    const QString name = what + (InArh ? QStringLiteral("Arh") : QString()) + QStringLiteral("PontZi - ");
    const QString where = QStringLiteral("Marca=%1, Anul=%2, Luna=%3").arg(aMarca).arg(aAnul).arg(aLuna);
    Host().logError(name + QStringLiteral("mod_PontZi::") + routine + QLatin1Char(' ') + where,
                    e.numberAndDescription());
    Host().messageBox(name + where + QStringLiteral("\r\r") + e.numberAndDescription(), kTitle, kCritical);
}

// The marks of one month: the row is created or removed, then marked.
void putMonth(int16_t aAnul, int16_t aLuna, int32_t aMarca, const Value& aDataUnit, const Value& aDataPlec) {
    if (EsteActivInLuna(aAnul, aLuna, aMarca, aDataUnit, aDataPlec)) {
        // The result of the insert is not tested here. If the row is still missing, PutZileLibere
        // returns quietly and PutZileNelucrate raises error 3021.
        if (!ExistaPontZiOm(aAnul, aLuna, aMarca)) InsPontZiOm(aAnul, aLuna, aMarca);
        const auto calendar = GetRcsCaLun(aAnul, aLuna);
        // Fills blank cells only, whereas the next call overwrites. A free day outside the
        // contract that gets "OB" here therefore ends as "--". Both calls walk the same calendar
        // recordset and rewind it themselves.
        PutZileLibere(aAnul, aLuna, aMarca, calendar);
        PutZileNelucrate(aAnul, aLuna, aMarca, aDataUnit, aDataPlec, calendar);
    } else if (ExistaPontZiOm(aAnul, aLuna, aMarca)) {
        DelPontZiOm(aAnul, aLuna, aMarca);
    }
}

// The check of a new hire or leaving date over the days [from, to].
bool checkDays(int32_t aMarca, int16_t aLunaUrm, int from, int to, const QString& failure) {
    int16_t anul = GCf_A_s;
    int16_t luna = GCf_L_s;
    if (aLunaUrm != 0) {
        // December rolls over: working month 12 of 2023 with a non-zero aLunaUrm becomes month 1
        // of 2024.
        luna = int16_t(luna == 12 ? 1 : luna + 1);
        if (luna == 1) ++anul;
    }
    try {
        const auto rs = GetRcsPontZiOm(anul, luna, aMarca);
        // GetRcsPontZiOm reports its own failure as null. Raising here keeps that apart from an
        // empty result, which would count as no presence.
        if (!rs) throw corvalt::Error(5, QStringLiteral("mod_PontZi::GetRcsPontZiOm"),
                                      QStringLiteral("Eroare la obtinerea recordset-ului"));
        if (rs->Eof()) return true;
        static const QStringList kNoPresence{QStringLiteral("--"), QStringLiteral("NL"), QStringLiteral("NA")};
        // The range is clamped to the existing columns. If from is greater than to, the loop does
        // not run and the answer is true.
        for (int d = std::max(from, 1); d <= std::min(to, 31); ++d) {
            const QString c = cellOf(rs, d).trimmed();
            // Blank cells and the marks "--", "NL" and "NA" do not count as presence, in upper or
            // lower case. Other content does, so a single "CO" or "8" in the range is enough for
            // false.
            if (!c.isEmpty() && !kNoPresence.contains(c, Qt::CaseInsensitive)) return false;
        }
        return true;
    } catch (const corvalt::Error& e) {
        Host().logError(failure, e.numberAndDescription());
        return false;
    }
}

// Applies the same move to the following month as checkDays; the two must agree, or the range
// would be measured on another month than the row that is read.
int lastDayOf(int16_t aLunaUrm) {
    int anul = GCf_A_s;
    int luna = GCf_L_s;
    if (aLunaUrm != 0) {
        luna = luna == 12 ? 1 : luna + 1;
        if (luna == 1) ++anul;
    }
    return QDate(anul, luna, 1).daysInMonth();
}

// Holds no state and forwards to the functions of this module, and for PutInActLCrt to mod_Brevik.
// The namespace in front of each call is needed: a bare name would find the member itself and call
// it without end.
class Link final : public corvalt::DailyTimesheetLink {
public:
    void PutPontZiMarca(int16_t aAnul, int16_t aLuna, int32_t aMarca, const Value& aDataUnit,
                        const Value& aDataPlec) override {
        mod_PontZi::PutPontZiMarca(aAnul, aLuna, aMarca, aDataUnit, aDataPlec);
    }
    bool ChecPontZi_DataUnit(int32_t aMarca, int16_t aLunaUrm, int16_t aZi) override {
        return mod_PontZi::ChecPontZi_DataUnit(aMarca, aLunaUrm, aZi);
    }
    bool ChecPontZi_DataPlec(int32_t aMarca, int16_t aLunaUrm, int16_t aZi) override {
        return mod_PontZi::ChecPontZi_DataPlec(aMarca, aLunaUrm, aZi);
    }
    int16_t GetZiSapt(const corvalt::Date& aData) override { return mod_PontZi::GetZiSapt(aData); }
    bool PutInActLCrt(int32_t aMarca) override { return mod_Brevik::PutInActLCrt(aMarca); }
};

}  // namespace

// Counts from Monday as 1 to Sunday as 7, as QDate does.
int16_t GetZiSapt(const corvalt::Date& aData) {
    const QDate d(aData.year(), aData.month(), aData.day());
    return int16_t(d.dayOfWeek());
}

// Three results have to be told apart: null after an error, which has been logged, a recordset at
// Eof when there is no such row, and otherwise the row.
std::shared_ptr<stravon::DBRecordset> GetRcsPontZiOm(int16_t aAnul, int16_t aLuna, int32_t aMarca) {
    const QString sql = QStringLiteral("SELECT * FROM ") + table() + keyOf(aAnul, aLuna, aMarca);
    try {
        modApp::WriteExecLog(sql);
        return DBConn->Execute(sql);
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la obtinerea recordset-ului - mod_PontZi::GetRcsPontZiOm"),
                        e.numberAndDescription());
        return nullptr;
    }
}

// Unlike GetRcsPontZiOm this lets a database error through to the caller, so false is not a sign
// of a failed query.
bool ExistaPontZiOm(int16_t aAnul, int16_t aLuna, int32_t aMarca) {
    const auto rs = DBConn->Execute(QStringLiteral("SELECT Marca FROM ") + table() + keyOf(aAnul, aLuna, aMarca));
    return rs && !rs->Eof();
}

std::shared_ptr<stravon::DBRecordset> GetRcsPontZi() {
    try {
        // The employee table is joined on the full key to bring in the name and daily hours. The
        // access restriction is appended to the WHERE clause under the alias C, so that alias must
        // stay the same in both places.
        const QString sql = QStringLiteral("SELECT C.Nume_Pren, C.Ore_Zi, P.* FROM ") +
                            DBUtils::MonthTable(QStringLiteral("Corvalt")) + QStringLiteral(" C JOIN ") + table() +
                            QStringLiteral(" P ON P.Cod_Unit=C.Cod_Unit AND P.Anul=C.Anul AND P.Luna=C.Luna AND "
                                           "P.Marca=C.Marca WHERE C.Cod_Unit=%1 AND C.Anul=%2 AND C.Luna=%3")
                                .arg(CCod_Unit)
                                .arg(GCf_A_s)
                                .arg(GCf_L_s) +
                            codes::EmployeeAccess::Restriction(QStringLiteral("C")) + QStringLiteral(" ORDER BY P.Marca");
        return DBConn->Execute(sql);
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la obtinerea recordset-ului de pontaj zilnic - modPontZi::GetRcsPontZi"),
                        e.numberAndDescription());
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la obtinerea recordset-ului de pontaj zilnic..."),
                           e.numberAndDescription(), kCritical);
        return nullptr;
    }
}

bool EsteActivInLuna(int16_t aAnul, int16_t aLuna, int32_t aMarca, const Value& aDataUnit, const Value& aDataPlec) {
    const corvalt::Date first = corvalt::Date::fromYmd(aAnul, aLuna, 1);
    const corvalt::Date last = corvalt::Date::fromYmd(aAnul, aLuna, daysIn(aAnul, aLuna));
    // The pay row is looked up in the working month, even when aAnul and aLuna name another month,
    // as they do for the second call of PutPontZiMarca. Without that row the employee counts as
    // not active.
    const auto pay = modGenerals::GetRcsMarcaCorvalt(GCf_A_s, GCf_L_s, aMarca);
    if (!pay || pay->Eof()) {
        Host().logInfo(QStringLiteral("Marca : ") + QString::number(aMarca) + QStringLiteral(" nu este in salarizare ..."),
                       QString());
        return false;
    }
    const bool hasU = given(aDataUnit);
    const bool hasP = given(aDataPlec);
    if (!hasU && !hasP) return true;
    // The time of day is cut off, so that a date on the last day of the month with an hour
    // attached is not taken as later than that day.
    const corvalt::Date u = hasU ? aDataUnit.toDate().datePart() : corvalt::Date();
    const corvalt::Date p = hasP ? aDataPlec.toDate().datePart() : corvalt::Date();
    if (!hasU) return p >= first;
    if (!hasP) return u <= last;
    // Covers a contract round the whole month, one ending in it, one starting in it and running
    // on, and one lying inside it. For April, 10 to 20 April is active; 1 to 31 March is not, and
    // neither are reversed dates such as 20 to 10 April.
    return (u < first && p > last) || (u < first && p >= first) || (u <= last && p > last) ||
           (u >= first && p <= last && u <= p);
}

void PutPontZiMarca(int16_t aAnul, int16_t aLuna, int32_t aMarca, const Value& aDataUnit, const Value& aDataPlec) {
    putMonth(aAnul, aLuna, aMarca, aDataUnit, aDataPlec);
    const int16_t luna = int16_t(aLuna == 12 ? 1 : aLuna + 1);
    const int16_t anul = int16_t(aLuna == 12 ? aAnul + 1 : aAnul);
    // The following month is marked only if its calendar already has days; without them there is
    // nothing to mark from. After December comes January of the next year.
    if (GetCountCaLun(anul, luna) <= 0) return;
    putMonth(anul, luna, aMarca, aDataUnit, aDataPlec);
}

// The day cells are not named in the statement. PutZileLibere treats null and blank cells alike,
// so it can fill the new row either way.
bool InsPontZiOm(int16_t aAnul, int16_t aLuna, int32_t aMarca) {
    try {
        DBConn->Execute(QStringLiteral("INSERT INTO ") + table() +
                        QStringLiteral(" (Cod_Unit, Anul, Luna, Marca, Oper) VALUES (%1, %2, %3, %4, ")
                            .arg(CCod_Unit)
                            .arg(aAnul)
                            .arg(aLuna)
                            .arg(aMarca) +
                        literal(operatorName()) + QStringLiteral(")"));
        return true;
    } catch (const corvalt::Error& e) {
        rowFailed(QStringLiteral("Eroare la inserarea in p"), QStringLiteral("InsPontZiOm"), aAnul, aLuna, aMarca, e);
        return false;
    }
}

bool DelPontZiOm(int16_t aAnul, int16_t aLuna, int32_t aMarca) {
    try {
        // A DELETE that matches no row is not an error, so true means that the statement ran, not
        // that a row was there.
        DBConn->Execute(QStringLiteral("DELETE FROM ") + table() + keyOf(aAnul, aLuna, aMarca));
        return true;
    } catch (const corvalt::Error& e) {
        rowFailed(QStringLiteral("Eroare la stergerea din p"), QStringLiteral("DelPontZiOm"), aAnul, aLuna, aMarca, e);
        return false;
    }
}

void PutZileLibere(int16_t aAnul, int16_t aLuna, int32_t aMarca, const std::shared_ptr<stravon::DBRecordset>& aRcsCaLun) {
    try {
        // The row is read once before the loop, and the blank test further down works on this
        // copy. That is enough as long as the calendar has each day once.
        const auto row = GetRcsPontZiOm(aAnul, aLuna, aMarca);
        // A row with Lkd other than 0 is locked and keeps its cells.
        if (!row || row->Eof() || field(row, QStringLiteral("Lkd")).toInt32() != 0) return;
        if (!aRcsCaLun || aRcsCaLun->IsEmpty()) return;
        for (aRcsCaLun->MoveFirst(); !aRcsCaLun->Eof(); aRcsCaLun->MoveNext()) {
            if (field(aRcsCaLun, QStringLiteral("TipZ")).toInt32() > 0) continue;
            const int day = field(aRcsCaLun, QStringLiteral("Ziua")).toInt32();
            // Filled cells are left as they are, so a mark already entered for a free day is not
            // lost when the month is generated again.
            if (day < 1 || day > 31 || !cellOf(row, day).trimmed().isEmpty()) continue;
            if (field(aRcsCaLun, QStringLiteral("ZiLbP")).toInt32() > 0) {
                const QString date = corvalt::Date::fromYmd(aAnul, aLuna, day).toIso();
                // The condition sits in the UPDATE itself: if a suspended contract covers the
                // date, its first and last day included, no row matches and the cell stays blank.
                writeCell(aAnul, aLuna, aMarca, day, QStringLiteral("OB"),
                          QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM pContracteSuspendate S WHERE S.Marca=%1 AND "
                                         "S.Cod_Unit=%2 AND '%3' BETWEEN S.DataStart AND S.DataEnd)")
                              .arg(aMarca)
                              .arg(CCod_Unit)
                              .arg(date));
            } else {
                writeCell(aAnul, aLuna, aMarca, day, QStringLiteral("--"));
            }
        }
    } catch (const corvalt::Error& e) {
        // The error ends here after the log and the box, so the caller goes on with
        // PutZileNelucrate.
        Host().logError(QStringLiteral("Eroare la stabilirea zilelor libere - mod_PontZi:PutZileLibere()"),
                        e.numberAndDescription());
        Host().messageBox(QStringLiteral("Eroare la stabilirea zilelor libere ...\r\r") + e.numberAndDescription(),
                          kTitle, kCritical);
    }
}

void PutZileNelucrate(int16_t aAnul, int16_t aLuna, int32_t aMarca, const Value& aDataUnit, const Value& aDataPlec,
                      const std::shared_ptr<stravon::DBRecordset>& aRcsCaLun) {
    const auto lock = DBConn->Execute(QStringLiteral("SELECT Lkd FROM ") + table() + keyOf(aAnul, aLuna, aMarca));
    // The row must exist by now; a missing one is raised as an error and not passed over, because
    // the marks would have nowhere to go.
    if (!lock || lock->Eof())
        throw corvalt::Error(3021, QStringLiteral("mod_PontZi::PutZileNelucrate"),
                             QStringLiteral("Nu exista inregistrarea curenta"));
    if (field(lock, QStringLiteral("Lkd")).toInt32() > 0) return;
    // Without either date no day lies outside the contract. The function then leaves all cells
    // alone, those after the end of the month included.
    if (!given(aDataUnit) && !given(aDataPlec)) return;
    const std::vector<int> marked = corvalt::schema::daily::DaysOutsideContract(aAnul, aLuna, aDataUnit, aDataPlec);
    if (aRcsCaLun && !aRcsCaLun->IsEmpty() && !marked.empty()) {
        for (aRcsCaLun->MoveFirst(); !aRcsCaLun->Eof(); aRcsCaLun->MoveNext()) {
            const int day = field(aRcsCaLun, QStringLiteral("Ziua")).toInt32();
            if (std::find(marked.begin(), marked.end(), day) == marked.end()) continue;
            // Written without looking at the old content: a day outside the contract loses what it
            // held. Working days get "NL" and the others "--".
            writeCell(aAnul, aLuna, aMarca, day,
                      field(aRcsCaLun, QStringLiteral("TipZ")).toInt32() > 0 ? QStringLiteral("NL")
                                                                              : QStringLiteral("--"));
        }
    }
    // Empties the cells for days the month does not have: p31 in April, p29 to p31 in February
    // 2023.
    for (int d = daysIn(aAnul, aLuna) + 1; d <= 31; ++d) writeCell(aAnul, aLuna, aMarca, d, QString());
}

bool ChecPontZi_DataUnit(int32_t aMarca, int16_t aLunaUrm, int16_t aZi) {
    // Presence is forbidden before the hire day: for day 10 the range is 1 to 9, and for day 1 it
    // is empty. Day 0 checks the whole month.
    const int to = aZi == 0 ? lastDayOf(aLunaUrm) : aZi - 1;
    return checkDays(aMarca, aLunaUrm, 1, to,
                     QStringLiteral("Eroare verificare pontaj zilnic DataUnit - mod_PontZi::ChecPontZi_DataUnit"));
}

bool ChecPontZi_DataPlec(int32_t aMarca, int16_t aLunaUrm, int16_t aZi) {
    // The leaving day itself may hold presence, so day 20 checks from 21 to the end of the month.
    // Day 0 checks the whole month.
    const int from = aZi == 0 ? 1 : aZi + 1;
    return checkDays(aMarca, aLunaUrm, from, lastDayOf(aLunaUrm),
                     QStringLiteral("Eroare verificare pontaj zilnic DataPlec - mod_PontZi::ChecPontZi_DataPlec"));
}

bool IsNumeric(const QString& aText) {
    const QString t = aText.trimmed();
    if (t.isEmpty()) return false;
    bool ok = false;
    t.toDouble(&ok);
    return ok;
}

// Takes the part before the colon: "08:30" gives "8", ":30" gives an empty text, and a colon after
// more than two characters, as in "123:00", gives "ER". Without a colon the first two characters
// are returned, so a code such as "CO" comes back whole.
QString GetOrePontZi(const QString& aText) {
    const QString t = aText.trimmed();
    if (t.isEmpty()) return QString();
    const int colon = int(t.indexOf(QLatin1Char(':'))) + 1;  // 1-based, 0 none
    auto number = [](const QString& part) {
        return IsNumeric(part) ? QString::number(part.trimmed().toDouble()) : part;
    };
    switch (colon) {
        case 0:
            // Cut from the untrimmed text, so the code "1 " keeps its blank.
            return t == QLatin1String("0") ? QString() : aText.left(2);
        case 1:
            return QString();
        case 2:
            return number(t.left(1));
        case 3:
            return number(t.left(2));
        default:
            return QStringLiteral("ER");
    }
}

QString GetMinPontZi(const QString& aText) {
    const QString t = aText.trimmed();
    if (t.isEmpty()) return QString();
    const int colon = int(t.indexOf(QLatin1Char(':')));
    // One digit is padded on the left and not read as tens: "8:5" gives "05" and "8:" gives "00".
    if (colon >= 0) return t.mid(colon + 1).rightJustified(2, QLatin1Char('0'));
    const QString hours = GetOrePontZi(aText);
    if (IsNumeric(hours)) {
        if (t == QLatin1String("0")) return QString();
        // Whole hours have "00" minutes, so "8" gives "00", while "00" gives an empty text.
        return hours.trimmed().toDouble() > 0 ? QStringLiteral("00") : QString();
    }
    // For a code followed by a value the part after the first blank is returned: "CO 4" gives "4"
    // and "CO" alone an empty text.
    const int blank = int(t.indexOf(QLatin1Char(' ')));
    return blank < 0 ? QString() : t.mid(blank + 1).trimmed();
}

bool UpdPontZiOm(int32_t aMarca, const QStringList& aZile) {
    // No row shown: the cells are written as they are.
    shell::WatchedRow row = DailyRow(GCf_A_s, GCf_L_s, aMarca);
    return UpdPontZiOm(row, aMarca, aZile, QString()) != DailySave::NotSaved;
}

DailySave UpdPontZiOm(shell::WatchedRow& row, int32_t aMarca, const QStringList& aZile, const QString& name) {
    std::vector<std::pair<QString, Value>> cells;
    // All 31 cells are always passed on. Entry 0 of the list is day 1, days beyond the end of a
    // short list become empty, and entries after the 31st are ignored.
    for (int d = 1; d <= 31; ++d)
        cells.emplace_back(QStringLiteral("p%1").arg(d), Value(d <= aZile.size() ? aZile[d - 1] : QString()));
    return SaveDailyRow(row, aMarca, name, cells, {}, [aMarca](const corvalt::Error& e) {
        const QString text = QStringLiteral("Eroare actualizare pontaj zilnic, Marca=%1").arg(aMarca);
        Host().logError(text, e.numberAndDescription());
        wfCommon::MsgBoxEx(text, e.numberAndDescription(), kCritical, kTitle);
    });
}

bool GenPontZiAll() {
    // Declared outside the try block so that the error message can name the employee being worked
    // on; it is still 0 if the list itself could not be read.
    int32_t marca = 0;
    try {
        // The numbers are collected first, so the query is finished before the rows are written.
        std::vector<int32_t> employees;
        for (auto rs = DBConn->Execute(QStringLiteral("SELECT Cod_Unit, Anul, Luna, Marca FROM ") +
                                       DBUtils::MonthTable(QStringLiteral("Corvalt")) +
                                       QStringLiteral(" WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3 ORDER BY Marca")
                                           .arg(CCod_Unit)
                                           .arg(GCf_A_s)
                                           .arg(GCf_L_s));
             rs && !rs->Eof(); rs->MoveNext())
            employees.push_back(field(rs, QStringLiteral("Marca")).toInt32());
        for (const int32_t m : employees) {
            marca = m;
            wfZorvexInterface::SetTextLCD(QStringLiteral("Marca - %1 -").arg(m));
            // Opened anew for each employee. Release is reached only when all steps for that
            // employee went through; an error leaves the block without it and also ends the loop,
            // so later employees are not processed.
            stravon::DBSavepoint unit(*DBConn);
            if (!mod_Brevik::PutInActLCrt(m))
                throw corvalt::Error(5, QStringLiteral("mod_Brevik::PutInActLCrt"),
                                     QStringLiteral("Eroare la stabilirea Activi ..."));
            Value hire, leave;
            const auto dates = OthersUtils::GetRcsDateAngPlec(m);
            if (!dates)
                throw corvalt::Error(5, QStringLiteral("OthersUtils::GetRcsDateAngPlec"),
                                     QStringLiteral("Eroare obtinere recordset RcsDateAngPlec"));
            if (!dates->Eof()) {
                hire = field(dates, QStringLiteral("DataUnit"));
                leave = field(dates, QStringLiteral("DataPlec"));
            }
            PutPontZiMarca(GCf_A_s, GCf_L_s, m, hire, leave);
            stravon::RoutineArgs args{Value(int32_t(CCod_Unit)), Value(int32_t(m))};
            // Called after the day marks are written, so that the procedure works on the new state
            // of the row.
            stravon::CallProcedure(DBConn, QLatin1String(corvalt::schema::kCentralizarePontaj), args);
            unit.Release();
        }
        return true;
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la generarea pontajului zilnic - mod_PontZI::GenPontZiAll Marca=%1 ...")
                            .arg(marca),
                        e.numberAndDescription());
        Host().messageBox(QStringLiteral("Eroare la generarea pontajului zilnic - Marca=%1 ...\r\r").arg(marca) +
                              e.numberAndDescription(),
                          kTitle, kCritical);
        return false;
    }
}

// Prepares the calendar recordset for display and editing: the key columns and the operator are
// hidden and the day number is locked, since it identifies the row. A null recordset is ignored.
void PrepRcsCaLun(const std::shared_ptr<stravon::DBRecordset>& aRcs) {
    if (!aRcs) return;
    auto fields = aRcs->Fields();
    for (const char* hidden : {"Cod_Unit", "Anul", "Luna", "Oper"}) fields->Item(QLatin1String(hidden))->setVisible(false);
    fields->Item(QStringLiteral("Ziua"))->setReadOnly(true);
    const auto tip = fields->Item(QStringLiteral("TipZ"));
    tip->setCaption(QStringLiteral("Lucratoare"));
    tip->setDataType(11);  // a check box
    // The numeric test comes first, so that other content is not converted. The two extra day
    // flags become check boxes for the value 252 and are hidden otherwise.
    const bool edition252 = GCf_ModCReal.isNumeric() && GCf_ModCReal.toInt32() == 252;
    for (const char* flag : {"ZiSrb", "ZiLbP"}) {
        const auto f = fields->Item(QLatin1String(flag));
        if (edition252)
            f->setDataType(11);
        else
            f->setVisible(false);
    }
    fields->Item(QStringLiteral("Obs"))->AddProperty(QStringLiteral("DisplayWidth"), Value(int16_t(2800)));
    aRcs->setCacheUpdate(true);
}

// Link is local to this module, so this is the way to obtain one; the caller shares ownership
// through the pointer.
std::shared_ptr<corvalt::DailyTimesheetLink> MakeLink() {
    return std::make_shared<Link>();
}

}  // namespace corvalt::time::mod_PontZi
