/*
 * Derives and stores timesheet data for one employee or a whole unit by building SQL text and
 * running it on the shared connection DBConn. Hire and leaving dates go through CalcInAct to a 0
 * or 1 flag, and PutInActLCrt stores the flags that changed. For a sick-leave certificate,
 * GetCodPonFB gives the code pair, CheckCodPonInterv counts the filled cells that disagree and
 * UpdPontZiFromFB_Brevik writes the cells; the last two move the cursor of the calendar recordset
 * handed in. Some routines take year and month as arguments, others use the working month in
 * GCf_A_s and GCf_L_s.
 */
#include "time/edition252/mod_Brevik.h"

#include <utility>
#include <vector>

#include "shell/BoxTexts.h"
#include "time/daily/mod_PontZiCaLun.h"

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/RoutineRegistry.h"
#include "platform/value/Error.h"
#include "schema/StepsTime.h"
#include "shell/OwnMonthWrite.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"

namespace corvalt::time {

using corvalt::Date;
using corvalt::Value;
namespace daycell = corvalt::schema::daycell;

}  // namespace corvalt::time

namespace corvalt::time::mod_Brevik {

namespace {

constexpr int kCritical = 16;
constexpr int kInformation = 64;

Value field(const std::shared_ptr<stravon::DBRecordset>& rs, const QString& name) {
    return rs->Fields()->Item(name)->Value();
}

// Day cells are the columns p1 to p31, so day must lie in that range and the recordset must stand
// on a row.
QString cellOf(const std::shared_ptr<stravon::DBRecordset>& row, int day) {
    return field(row, QStringLiteral("p%1").arg(day)).toText();
}

Date firstDay(int year, int month) {
    return Date::fromYmd(year, month, 1);
}

// Steps one day back from the first of the next month, so leap years need no table: February 2024
// gives 1 March less one, 29 February. December rolls over to January of year + 1.
Date lastDay(int year, int month) {
    return Date(Date::fromYmd(month == 12 ? year + 1 : year, month == 12 ? 1 : month + 1, 1).serial() - 1);
}

// Starts with a space because callers append it straight after a table name or a SET list. The
// columns carry no alias, so it suits single-table statements.
QString keyOf(int16_t anul, int16_t luna, int32_t marca) {
    return QStringLiteral(" WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3 AND Marca=%4")
        .arg(CCod_Unit)
        .arg(anul)
        .arg(luna)
        .arg(marca);
}

}  // namespace

// Compares whole-day serials: f and l bound the month, h is the hire date and p the leaving date.
// Both bounds count as employed, so leaving on 1 March gives 0 for March, while leaving on 28
// February gives 1.
int16_t CalcInAct(int16_t aAnul, int16_t aLuna, int32_t, const Value& aDataUnit, const Value& aDataPlec) {
    int16_t result = 0;
    try {
        const double f = firstDay(aAnul, aLuna).serial();
        const double l = lastDay(aAnul, aLuna).serial();
        // Null and empty both mean no date; the 0 then put into h or p is a filler that the three
        // returns below keep out of the comparisons.
        const bool hasH = !aDataUnit.isNull() && !aDataUnit.isEmpty();
        const bool hasP = !aDataPlec.isNull() && !aDataPlec.isEmpty();
        const double h = hasH ? aDataUnit.toDate().datePart().serial() : 0;
        const double p = hasP ? aDataPlec.toDate().datePart().serial() : 0;
        if (!hasH && !hasP) return 0;
        if (!hasH) return p < f ? 1 : 0;
        if (!hasP) return h > l ? 1 : 0;
        // The first rule that applies decides.
        if (h <= f && p >= l) return 0;
        // Must precede the rules below, which take h <= p for granted: with h 20 March and p 10
        // March, the rule for both dates inside the month would answer 0.
        if (h > p) return 1;
        if (f <= h && h <= l && p > l) return 0;
        if (h < f && f <= p && p <= l) return 0;
        if (f <= h && h <= l && f <= p && p <= l) return 0;
        if ((h < f && p < f) || (h > l && p > l)) return 1;
        Host().messageBox(QStringLiteral("Situatie nedefinita, va rugam sa ne anuntati ..."), kTitle, kCritical);
        return 0;
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la stabilirea Activi - mod_Brevik::CalcInAct()"),
                        e.numberAndDescription());
        Host().messageBox(QStringLiteral("Eroare la stabilirea Activi - CalcInAct ...\r\r") +
                              e.numberAndDescription(),
                          kTitle, kCritical);
    }
    return result;
}

// Reads first and writes afterwards: the loop collects just the flags that differ from the stored
// ones, so a month already in order causes no UPDATE. True also covers nothing to change and a
// write left undone.
bool PutInActLCrt(int32_t aMarca) {
    try {
        const QString month = DBUtils::MonthTable(QStringLiteral("Corvalt"));
        QString sql = QStringLiteral(
                          "SELECT P.Marca, P.DataUnit, P.DataPlec, C.InAct FROM pPerson P JOIN %1 C ON "
                          "C.Cod_Unit=P.Cod_Unit AND C.Marca=P.Marca WHERE P.Cod_Unit=%2 AND C.Anul=%3 AND "
                          "C.Luna=%4")
                          .arg(month)
                          .arg(CCod_Unit)
                          .arg(GCf_A_s)
                          .arg(GCf_L_s);
        if (aMarca != -1) sql += QStringLiteral(" AND P.Marca=%1").arg(aMarca);
        std::vector<std::pair<int32_t, int16_t>> changed;
        auto rs = DBConn->Execute(sql);
        for (; rs && !rs->Eof(); rs->MoveNext()) {
            const int32_t marca = field(rs, QStringLiteral("Marca")).toInt32();
            const int16_t flag = CalcInAct(GCf_A_s, GCf_L_s, marca, field(rs, QStringLiteral("DataUnit")),
                                           field(rs, QStringLiteral("DataPlec")));
            const Value stored = field(rs, QStringLiteral("InAct"));
            // A null flag counts as different, so such a row gets a value even when that is 0.
            if (stored.isNull() || stored.toInt16() != flag) changed.emplace_back(marca, flag);
        }
        // Drops the SELECT's recordset before the UPDATEs go to the same month table over the same
        // connection.
        rs.reset();
        // Set as the employees are shown, not a clerk's save: left undone while another
        // work holds the month (the next showing sets it), an archived month untouched.
        if (changed.empty() || InArh) return true;
        shell::WriteOwnOrLeave(QStringLiteral("Indicatorul de activitate"), [&] {
            for (const auto& [marca, flag] : changed)
                DBConn->Execute(QStringLiteral("UPDATE ") + month + QStringLiteral(" SET InAct=") +
                                QString::number(flag) + keyOf(GCf_A_s, GCf_L_s, marca));
        });
        return true;
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la stabilirea Activi - mod_Brevik::PutInActLCrt()"),
                        e.numberAndDescription());
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la stabilirea Activi ..."), e.numberAndDescription(), kCritical,
                           kTitle);
        return false;
    }
}

// Null means the query failed, which is logged without a box; a recordset at Eof means the
// employee has no row. Callers need both tests, as in CheckCodPonInterv.
std::shared_ptr<stravon::DBRecordset> GetRcsPontZiOm(int16_t aAnul, int16_t aLuna, int32_t aMarca) {
    try {
        return DBConn->Execute(QStringLiteral("SELECT * FROM ") + DBUtils::MonthTable(QStringLiteral("PontZi")) +
                               keyOf(aAnul, aLuna, aMarca));
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la obtinerea recordset-ului - mod_PontZi::GetRcsPontZiOm"),
                        e.numberAndDescription());
        return nullptr;
    }
}

std::shared_ptr<stravon::DBRecordset> GetRcsCaLun(int16_t aAnul, int16_t aLuna) {
    return mod_PontZi::GetRcsCaLun(aAnul, aLuna);
}

int16_t GetZileEfLucTESA_Brevik(int16_t aAnul, int16_t aLuna, int32_t aMarca, bool aCuMesaj) {
    int16_t count = 0;
    try {
        auto row = DBConn->Execute(QStringLiteral("SELECT * FROM ") +
                                   DBUtils::MonthTable(QStringLiteral("PontZi")) + keyOf(aAnul, aLuna, aMarca));
        if (!row || row->Eof()) {
            if (aCuMesaj)
                Host().messageBox(QStringLiteral("Marca %1 nu are pontaj zilnic in luna %2 ...")
                                      .arg(aMarca)
                                      .arg(modGenerals::LunAn(aLuna, aAnul, QStringLiteral("."))),
                                  kTitle, kInformation);
            return 0;
        }
        // The loop uses its counter as the day number, which holds only with this order and no gap
        // in the calendar; a missing day would pair the later rows with the wrong cells.
        auto cal = DBConn->Execute(QStringLiteral("SELECT * FROM ") + DBUtils::MonthTable(QStringLiteral("CaLun")) +
                                   QStringLiteral(" WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3 ORDER BY Ziua")
                                       .arg(CCod_Unit)
                                       .arg(aAnul)
                                       .arg(aLuna));
        // Calendar row i is day i.
        for (int i = 1; cal && !cal->Eof() && i <= 31; cal->MoveNext(), ++i) {
            if (field(cal, QStringLiteral("TipZ")).toInt32() <= 0) continue;
            const QString cell = cellOf(row, i);
            const QString h = daycell::Hours(cell);
            // A numeric cell counts only with minutes above 0, so a booked zero is no worked day,
            // while DL counts without minutes. A day adds 1 however many hours it holds.
            if ((daycell::IsNumber(h) && daycell::CellMinutes(cell) > 0) || h == QLatin1String("DL")) ++count;
        }
    } catch (const corvalt::Error& e) {
        const QString text =
            QStringLiteral("Eroare la obtinerea zilelor lucrate TESA - mod_PontZi::GetZileEfLucTESA_Brevik");
        Host().logError(text, e.numberAndDescription());
        Host().messageBox(text + QStringLiteral("\r\r") + e.numberAndDescription(), kTitle, kCritical);
    }
    return count;
}

int32_t kMinPont_Brevik(int32_t aMarca) {
    // Stands outside the try: moved inside, a failed query would become a logged 0 instead of
    // reaching the caller.
    auto row = DBConn->Execute(QStringLiteral("SELECT * FROM ") + DBUtils::MonthTable(QStringLiteral("PontZi")) +
                               keyOf(GCf_A_s, GCf_L_s, aMarca));
    int32_t total = 0;
    try {
        if (!row || row->Eof()) throw corvalt::Error(3021, QStringLiteral("mod_Brevik::kMinPont_Brevik"),
                                                     QStringLiteral("Nu exista pontaj zilnic"));
        for (int d = 1; d <= 31; ++d) total += daycell::CellMinutes(cellOf(row, d));
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la obtinerea minutelor pontate mod_Brevik::kMinPont_Brevik(%1)")
                            .arg(aMarca),
                        e.numberAndDescription());
    }
    return total;
}

// The error stops at the log and nothing is returned, so the caller cannot tell a failed run; in
// the debug log it shows as a Start without its Finish.
void RunSP_pSP_CentralizarePontaj(int32_t aMarca) {
    const QString context = QStringLiteral("oCommandExecute RunSP_pSP_CentralizarePontaj");
    try {
        // CodUnit: text of at most 19 characters; Marca: 32-bit.
        stravon::RoutineArgs args{Value(QString::number(CCod_Unit).left(19)), Value(aMarca)};
        Host().logDebug(QStringLiteral("Start"), context);
        stravon::CallProcedure(DBConn, QLatin1String(corvalt::schema::kCentralizarePontaj), args);
        Host().logDebug(QStringLiteral("Finish"), context);
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare mod_Brevik::RunSP_pSP_CentralizarePontaj"),
                        e.numberAndDescription());
    }
}

// The calendar drives the check, giving for each day the content the certificate would write. A
// missing timesheet row or an empty calendar also returns 0, so 0 alone does not prove that the
// cells agree.
int16_t CheckCodPonInterv(int16_t aZiStart, int16_t aZiEnd, int16_t aZiAsig, int32_t aMarca, const QString& aCodU,
                          const QString& aCodA, const std::shared_ptr<stravon::DBRecordset>& aRcsCaLun) {
    auto row = GetRcsPontZiOm(GCf_A_s, GCf_L_s, aMarca);
    if (!row) {
        Host().messageBox(QStringLiteral("Eroare la obtinerea recordsetului pontaj zilnic ..."), kTitle, kCritical);
        return 0;
    }
    if (row->Eof()) {
        Host().messageBox(QStringLiteral("Angajatul nu are pontaj zilnic in luna de lucru ..."), kTitle, kCritical);
        return 0;
    }
    int16_t conflicts = 0;
    if (!aRcsCaLun || aRcsCaLun->IsEmpty()) return 0;
    for (aRcsCaLun->MoveFirst(); !aRcsCaLun->Eof(); aRcsCaLun->MoveNext()) {
        const int day = field(aRcsCaLun, QStringLiteral("Ziua")).toInt32();
        // Rows outside the interval are passed over rather than ending the loop, so this check
        // does not depend on the calendar's order.
        if (day < aZiStart || day > aZiEnd || day < 1 || day > 31) continue;
        QString expected;
        // With aZiStart 10, aZiEnd 20 and aZiAsig 15, working day 12 expects aCodU, working day 16
        // expects aCodA and a free day expects "--".
        if (field(aRcsCaLun, QStringLiteral("TipZ")).toInt32() == 0)
            expected = QStringLiteral("--");
        else
            expected = (aZiAsig < 1 || day < aZiAsig) ? aCodU : aCodA;
        const QString cell = cellOf(row, day).trimmed();
        if (!cell.isEmpty() && cell != expected) ++conflicts;
    }
    return conflicts;
}

// Brings the calendar to the first certificate day, goes through days and calendar rows in step
// while collecting the column assignments, then runs one UPDATE. The checks all lie before that
// UPDATE, so a stop part-way leaves the row as it was.
bool UpdPontZiFromFB_Brevik(const Date& aDataStart, const Date& aDataEnd, const Value& aDataAsig,
                            const QString& aCodU, const QString& aCodA, int32_t aMarca,
                            const std::shared_ptr<stravon::DBRecordset>& aRcsCaLun) {
    const int32_t kMessage = -1;
    try {
        const Date start = aDataStart.datePart();
        const Date end = aDataEnd.datePart();
        // Refuses without a message, unlike the stops below, so a caller that wants the user told
        // must do it itself.
        if (start < firstDay(GCf_A_s, GCf_L_s) || end > lastDay(GCf_A_s, GCf_L_s)) return false;
        // Shows the message and leaves through an Error numbered kMessage, which the catch turns
        // into false without logging it or showing a second box.
        auto stop = [&](const QString& text) {
            Host().messageBox(text, kTitle, kCritical);
            throw corvalt::Error(kMessage, QString(), text);
        };
        const bool noAsig = aDataAsig.isNull() || aDataAsig.isEmpty();
        const Date asig = noAsig ? Date() : aDataAsig.toDate().datePart();
        if (!aRcsCaLun) stop(QStringLiteral("Nu exista ziua %1 in calendarul lunar ...").arg(start.day()));
        bool found = false;
        for (aRcsCaLun->MoveFirst(); !aRcsCaLun->Eof(); aRcsCaLun->MoveNext())
            if (field(aRcsCaLun, QStringLiteral("Ziua")).toInt32() == start.day()) {
                found = true;
                break;
            }
        if (!found) stop(QStringLiteral("Nu exista ziua %1 in calendarul lunar ...").arg(start.day()));

        QStringList sets;
        for (double s = start.serial(); s <= end.serial(); s += 1) {
            const int day = Date(s).day();
            // The cursor already stands on the first day's row, so it moves from the second pass
            // on. Each row must then carry exactly the next day number; a gap in the calendar ends
            // in a stop, not in a code in the wrong cell.
            if (s > start.serial()) {
                aRcsCaLun->MoveNext();
                if (aRcsCaLun->Eof()) stop(QStringLiteral("Ziua %1 negasita in calendarul lunar ...").arg(day));
            }
            if (field(aRcsCaLun, QStringLiteral("Ziua")).toInt32() != day)
                stop(QStringLiteral("Nu exista ziua %1 in calendarul lunar ...").arg(day));
            QString code;
            bool insurer = false;
            if (field(aRcsCaLun, QStringLiteral("TipZ")).toInt32() == 0) {
                code = QStringLiteral("--");
            } else {
                // With a start on the 10th and asig on the 14th of the month, working days 10 to
                // 13 take aCodU and those from the 14th take aCodA. When asig equals the start,
                // aCodA holds throughout.
                insurer = !noAsig && (asig == start || day >= asig.day());
                code = insurer ? aCodA : aCodU;
                // Tested only when a working day needs the code, so an empty aCodU passes if the
                // insurer pays from the start.
                if (code.trimmed().isEmpty())
                    stop(insurer
                             ? QStringLiteral("Nu exista cod pontaj pentru foaia de boala platita de asigurari ...")
                             : QStringLiteral("Nu exista cod pontaj pentru foaia de boala platita de unitate ..."));
            }
            sets << QStringLiteral("p%1='%2'").arg(day).arg(DBUtils::QuoteSql(code));
        }
        DBConn->Execute(QStringLiteral("UPDATE ") + DBUtils::MonthTable(QStringLiteral("PontZi")) +
                        QStringLiteral(" SET ") + sets.join(QLatin1Char(',')) + keyOf(GCf_A_s, GCf_L_s, aMarca));
        return true;
    } catch (const corvalt::Error& e) {
        if (e.number() == kMessage) return false;
        const QString text = QStringLiteral("Eroare UpdPontZiFromFB_Brevik la marca %1").arg(aMarca);
        Host().logError(text, e.numberAndDescription());
        Host().messageBox(text + QStringLiteral("\r\r") + e.numberAndDescription(), kTitle, kCritical);
        return false;
    }
}

std::shared_ptr<stravon::DBRecordset> GetRcsDateSal(int16_t aAnul, int16_t aLuna, int32_t aMarca) {
    const QString sql = QStringLiteral("SELECT Retea,Ore_Zi,InAct FROM ") +
                        DBUtils::MonthTable(QStringLiteral("Corvalt")) + keyOf(aAnul, aLuna, aMarca);
    try {
        // Logged before the query runs, so the statement is on record when the query fails.
        Host().logDebug(sql, QStringLiteral("mod_Brevik::GetRcsDateSal"));
        return DBConn->Execute(sql);
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare obtinere recordset RcsDateSal - mod_Brevik::GetRcsDateSal"),
                        e.numberAndDescription());
        Host().messageBox(QStringLiteral("Eroare obtinere recordset RcsDateSal...\r\r") + e.numberAndDescription(),
                          kTitle, kCritical);
        return nullptr;
    }
}

// Type 5 gives (BC, BA) when aBaza2 is 0 and (U2, D2) otherwise; type 2 with aBaza2 0 gives an
// empty employer code and IB. A type not in the table gives two empty strings.
std::pair<QString, QString> GetCodPonFB(int16_t aCodBoala, int16_t, int16_t aBaza2) {
    struct Row {
        // The list does not own its numbers: they live as long as the table because kRows is
        // static and brace-initialised directly. Giving Row a constructor that takes the list
        // would break that.
        std::initializer_list<int> types;
        const char* employer[2];
        const char* insurer[2];
    };
    // The first match wins, so a type belongs in one row. An empty employer code makes
    // UpdPontZiFromFB_Brevik stop at a working day before the insurer's day.
    static const Row kRows[] = {
        {{0, 5, 13}, {"BC", "U2"}, {"BA", "D2"}},
        {{1}, {"", ""}, {"IC", "CC"}},
        {{2}, {"", ""}, {"IB", "I2"}},
        {{3}, {"", ""}, {"MA", "M2"}},
        {{4, 9, 12, 14}, {"BD", "U3"}, {"BT", "C2"}},
        {{6, 7, 8, 11, 15, 16}, {"AC", "A2"}, {"AA", "A3"}},
        {{10}, {"", ""}, {"RM", "R2"}},
    };
    const int base = aBaza2 != 0 ? 1 : 0;
    for (const Row& r : kRows)
        for (int t : r.types)
            if (t == aCodBoala) return {QLatin1String(r.employer[base]), QLatin1String(r.insurer[base])};
    return {};
}

}  // namespace corvalt::time::mod_Brevik
