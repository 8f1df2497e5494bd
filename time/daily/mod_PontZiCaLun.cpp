/*
 * Builds SELECT statements over one month of the unit's calendar and runs them on the shared
 * connection DBConn. All four reads start from the same FROM and WHERE text and add their own
 * columns, conditions or ordering; the three that return a number hand the statement to one helper
 * that reads a single value. The helpers let a corvalt::Error pass, and the public routine catches
 * it, logs it, then shows the box and returns its failure value.
 */
#include "time/daily/mod_PontZiCaLun.h"

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "platform/value/Error.h"
#include "shell/BoxTexts.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"

namespace corvalt::time::mod_PontZi {

namespace {

constexpr int kCritical = 16;

// The text starts with the table name and ends inside the WHERE clause. It therefore has to follow
// "FROM ", and a caller may add only " AND ..." or a closing clause such as ORDER BY.
QString calendarOf(int16_t aAnul, int16_t aLuna) {
    return DBUtils::MonthTable(QStringLiteral("CaLun")) +
           QStringLiteral(" WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3").arg(CCod_Unit).arg(aAnul).arg(aLuna);
}

// Reads the named column of the first row, so `name` has to match the alias in the SELECT. A SUM
// over no rows still returns one row holding NULL, which the Eof test does not catch; the null
// test turns it into 0.
int16_t scalar(const QString& sql, const QString& name) {
    auto rs = DBConn->Execute(sql);
    if (!rs || rs->Eof()) return 0;
    const corvalt::Value v = rs->Fields()->Item(name)->Value();
    return (v.isNull() || v.isEmpty()) ? int16_t(0) : static_cast<int16_t>(v.toInt32());
}

// The failure of a count: logged with the routine's name, shown without it.
void countFailed(const QString& what, const QString& routine, int16_t aAnul, int16_t aLuna,
                 const corvalt::Error& e) {
    const QString month = modGenerals::LunAn(aLuna, aAnul, QStringLiteral("."));
    Host().logError(what + QStringLiteral(" - mod_PontZi::") + routine + QStringLiteral(", ") + month,
                    e.numberAndDescription());
    Host().messageBox(what + QStringLiteral(", ") + month + QStringLiteral("\r\r") + e.numberAndDescription(),
                      kTitle, kCritical);
}

}  // namespace

std::shared_ptr<stravon::DBRecordset> GetRcsCaLun(int16_t aAnul, int16_t aLuna) {
    try {
        return DBConn->Execute(QStringLiteral("SELECT * FROM ") + calendarOf(aAnul, aLuna) +
                               QStringLiteral(" ORDER BY Ziua"));
    } catch (const corvalt::Error& e) {
        const QString text = QStringLiteral("Eroare obtinere calendar lunar - modPontZi::GetRcsCaLun()");
        Host().logError(text, e.numberAndDescription());
        wfCommon::MsgBoxEx(text, e.numberAndDescription(), kCritical);
        return nullptr;
    }
}

// Adds TipZ up, where GetNrZLucIntervFrCaLun counts rows: a day with TipZ 2 would add 2 here and 1
// there. The two agree as long as working days carry 1.
int16_t GetNrZLucLunaFrCaLun(int16_t aAnul, int16_t aLuna) {
    try {
        return scalar(QStringLiteral("SELECT SUM(TipZ) AS NrZileLuc FROM ") + calendarOf(aAnul, aLuna),
                      QStringLiteral("NrZileLuc"));
    } catch (const corvalt::Error& e) {
        Host().logError(
            QStringLiteral("Eroare la obtinerea nr. de zile lucratoare din calendar lunar - "
                           "modPontZi::GetNrZLucLunaFrCaLun"),
            e.numberAndDescription());
        Host().messageBox(QStringLiteral("Eroare la obtinerea nr. de zile lucratoare din luna ") +
                              modGenerals::LunAn(aLuna, aAnul, QStringLiteral(".")) +
                              QStringLiteral(" din calendar lunar ...\r\r") + e.numberAndDescription(),
                          kTitle, kCritical);
        return 0;
    }
}

int16_t GetCountCaLun(int16_t aAnul, int16_t aLuna) {
    try {
        return scalar(QStringLiteral("SELECT COUNT(*) AS NrRec FROM ") + calendarOf(aAnul, aLuna),
                      QStringLiteral("NrRec"));
    } catch (const corvalt::Error& e) {
        countFailed(QStringLiteral("Eroare la obtinere numar inregistrari din CaLun"),
                    QStringLiteral("GetCountCaLun"), aAnul, aLuna, e);
        return -1;
    }
}

// Both limits are joined by AND, so days 10 to 12 examine three rows, and a start after the end,
// such as 10 to 5, matches none and gives 0.
int16_t GetNrZLucIntervFrCaLun(int16_t aAnul, int16_t aLuna, int16_t aZiInc, int16_t aZiSf) {
    try {
        return scalar(QStringLiteral("SELECT COUNT(*) AS NrRec FROM ") + calendarOf(aAnul, aLuna) +
                          QStringLiteral(" AND TipZ>0 AND Ziua>=%1 AND Ziua<=%2").arg(aZiInc).arg(aZiSf),
                      QStringLiteral("NrRec"));
    } catch (const corvalt::Error& e) {
        countFailed(QStringLiteral("Eroare la obtinere numar zile lucratoare din CaLun"),
                    QStringLiteral("GetNrZLucIntervFrCaLun"), aAnul, aLuna, e);
        return -1;
    }
}

}  // namespace corvalt::time::mod_PontZi
