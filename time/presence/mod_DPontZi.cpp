/*
 * Sums one employee's daily presence rows for the session's month and shows them in a window's
 * totals boxes. SumDPontZiSql writes the statement, GetRcsSumDPontZi runs it, and PutSumDPontZi
 * routes the returned codes to boxes through kTargets, then computes the totals from the box
 * texts. Codes without rows bring no result and leave their box alone, so ResetsPontZi has to run
 * first when another employee's numbers may still be there. Unit, year and month come from the
 * session globals.
 */
#include "time/presence/mod_DPontZi.h"

#include <QDate>
#include <QRegularExpression>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "platform/host/HostUtilities.h"
#include "platform/value/Error.h"
#include "shell/BoxTexts.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/Session.h"
#include "shell/WindowControls.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"

namespace corvalt::time {

using corvalt::Value;

}  // namespace corvalt::time

namespace corvalt::time::mod_DPontZi {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// The day codes summed one by one, in the statement's order.
const char* const kDayCodes[] = {"CC", "CO", "CM", "Dl", "EF", "FS", "Gr", "Iv",
                                 "OC", "NA", "N",  "St", "ZL", "Z75", "ZTM", "ZST"};

// Code -> box; "0", "Dl" and "ZL" have none.
struct Target {
    const char* code;
    const char* box;
};
// PutSumDPontZi passes over a code that is not listed here, so a new code needs an entry both here
// and in the statement.
const Target kTargets[] = {
    {"OL", "DBtx_DpOreEfLuc"}, {"CC", "DBtx_DpZCrestCop"}, {"CM", "DBtx_DpZFB"},     {"CO", "DBtx_DpZConc"},
    {"Z75", "DBtx_DpZile75"},  {"ZTM", "DBtx_DpZileTM"},   {"ZST", "DBtx_DpZileST"}, {"EF", "DBtx_DpZEvFam"},
    {"FS", "DBtx_DpZCFS"},     {"Gr", "DBtx_DpZGreva"},    {"Iv", "DBtx_DpZInvo"},   {"OC", "DBtx_DpZOblig"},
    {"NA", "DBtx_DpZNeang"},   {"N", "DBtx_DpZNemot"},     {"St", "DBtx_DpZStud"},   {"Ac", "DBtx_DpOAcord"},
    {"Re", "DBtx_DpORegie"},
};

// The thirteen day counts that turn into hours in the month's total.
const char* const kCountedDays[] = {"DBtx_DpZCrestCop", "DBtx_DpZFB",    "DBtx_DpZConc",  "DBtx_DpZile75",
                                    "DBtx_DpZileTM",    "DBtx_DpZileST", "DBtx_DpZEvFam", "DBtx_DpZCFS",
                                    "DBtx_DpZGreva",    "DBtx_DpZInvo",  "DBtx_DpZOblig", "DBtx_DpZNemot",
                                    "DBtx_DpZStud"};

// A calculation switch that is set (a number other than 0).
bool switched(const Value& v) {
    // A setting that is not numeric counts as off.
    return v.isNumeric() && v.toDouble() != 0;
}

QString isoDate(const QDate& d) {
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

}  // namespace

// Blanks around the number are accepted and the decimal sign is the point: " 7.5 " gives 7.5,
// while "7,5" gives 0.
double BoxNumber(const QString& text) {
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok ? v : 0.0;
}

// Fifteen significant digits drop trailing zeros and binary noise: 160.0 becomes "160" and 0.1 +
// 0.2 becomes "0.3". BoxNumber reads the result back.
QString PlainNumber(double v) {
    return QString::number(v, 'g', 15);
}

QString GetLstCodDP(int16_t form) {
    if (form == 0)
        return QStringLiteral("0- ;1-1;2-2;3-3;4-4;5-5;6-6;7-7;8-8;CC-CC;CM-CM;CO-CO") +
               QStringLiteral(";EF-EF;FS-FS;Gr-Gr;Iv-Iv;N-N;NA-NA;OC-OC;St-St;ZL-ZL");
    QStringList items{QStringLiteral("0-Nedefinit"), QStringLiteral("1-1 ora")};
    // Both %1 marks take the same number, so 2 gives "2-2 ore". One hour is added separately
    // because its word is the singular.
    for (int h = 2; h <= 8; ++h) items << QStringLiteral("%1-%1 ore").arg(h);
    items << QStringLiteral("CC-Crest. copil") << QStringLiteral("CM-Conc. med.") << QStringLiteral("CO-Conc. odihna");
    if (switched(GCf_CuEvFam)) items << QStringLiteral("EF-Ev. familiale");
    items << QStringLiteral("FS-Fara salar") << QStringLiteral("Iv-Invoire");
    if (switched(GCf_CuOblig)) items << QStringLiteral("OC-Oblig. cet.");
    items << QStringLiteral("NA-Neangajat") << QStringLiteral("N-Nemotivat");
    if (switched(GCf_CuStudPl)) items << QStringLiteral("St-Studii");
    items << QStringLiteral("ZL-Zi libera") << QStringLiteral("Z75-Z75") << QStringLiteral("ZTM-ZTM")
          << QStringLiteral("ZST-ZST");
    return items.join(QLatin1Char(';'));
}

// The month is a half-open range: for December 2024 it runs from 2024-12-01 up to, but not
// including, 2025-01-01, so the month's length and the turn of the year need no special case.
QString SumDPontZiSql(int32_t marca) {
    const QDate first(GCf_A_s, GCf_L_s, 1);
    const QString table = DBUtils::MonthTable(QStringLiteral("DPontZi"));
    const QString where = QStringLiteral(" WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3").arg(CCod_Unit).arg(GCf_A_s).arg(GCf_L_s) +
                          QStringLiteral(" AND Data>='") + isoDate(first) + QStringLiteral("' AND Data<'") +
                          isoDate(first.addMonths(1)) + QStringLiteral("' AND Marca=") + QString::number(marca);
    // The hours as numbers, halves kept ("7.5"), alike on both engines.
    const QString hours = QStringLiteral("COALESCE(SUM(CAST(Pontat AS NUMERIC)), 0)");
    const QString count = QStringLiteral("COALESCE(COUNT(*), 0)");
    // Pontat is text and is compared as text: "7.5" lies between "1" and "8", while "0" and the
    // letter codes fall outside. This keeps the letter codes out of the numeric CAST.
    const QString inRange = QStringLiteral(" AND Pontat>='1' AND Pontat<='8'");
    // The closing carriage return separates Marca from the UNION that join puts after it. As the
    // code literal differs in every SELECT, UNION finds no equal rows to merge.
    auto select = [&](const QString& code, const QString& aggregate, const QString& condition) {
        return QStringLiteral("SELECT Marca, '") + code + QStringLiteral("' AS CodDP, ") + aggregate +
               QStringLiteral(" AS SPontZi FROM ") + table + where + condition + QStringLiteral(" GROUP BY Marca") +
               QLatin1Char('\r');
    };
    QStringList parts;
    parts << select(QStringLiteral("0"), count, QStringLiteral(" AND Pontat='0'"));
    parts << select(QStringLiteral("OL"), hours, inRange);
    for (const char* c : kDayCodes)
        parts << select(QLatin1String(c), count, QStringLiteral(" AND Pontat='") + QLatin1String(c) + QLatin1Char('\''));
    // "Ac" and "Re" split the hours already summed under "OL" by Regie, which is why the total
    // hours leave them out.
    parts << select(QStringLiteral("Ac"), hours, inRange + QStringLiteral(" and Regie=0"));
    parts << select(QStringLiteral("Re"), hours, inRange + QStringLiteral(" and Regie=1"));
    return parts.join(QStringLiteral("UNION\r"));
}

std::shared_ptr<stravon::DBRecordset> GetRcsSumDPontZi(int32_t marca) {
    try {
        const QString sql = SumDPontZiSql(marca);
        // Logged before it runs, so a failing statement is in the log too.
        modApp::WriteExecLog(sql);
        return DBConn->Execute(sql);
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la obtinerea recordsetului cu sumarea det. pont. zilnic ..."),
                        QString::number(e.number()) + QStringLiteral(" - ") + e.description());
        Host().messageBox(QStringLiteral("Eroare la obtinerea recordsetului cu sumarea det. pont. zilnic "), kTitle, 16);
        return nullptr;
    }
}

const QStringList& TotalsBoxes() {
    static const QStringList boxes{
        QStringLiteral("DBtx_DpOreEfLuc"), QStringLiteral("DBtx_DpZCrestCop"), QStringLiteral("DBtx_DpZConc"),
        QStringLiteral("DBtx_DpZFB"),      QStringLiteral("DBtx_DpZEvFam"),    QStringLiteral("DBtx_DpZCFS"),
        QStringLiteral("DBtx_DpZGreva"),   QStringLiteral("DBtx_DpZInvo"),     QStringLiteral("DBtx_DpZOblig"),
        QStringLiteral("DBtx_DpZNeang"),   QStringLiteral("DBtx_DpZNemot"),    QStringLiteral("DBtx_DpZStud"),
        QStringLiteral("DBtx_DpOAcord"),   QStringLiteral("DBtx_DpORegie"),    QStringLiteral("DBtx_DpTotOPon"),
        QStringLiteral("DBtx_DpTotZPon"),  QStringLiteral("DBtx_DpZile75"),    QStringLiteral("DBtx_DpZileTM"),
        QStringLiteral("DBtx_DpZileST")};
    return boxes;
}

void ResetsPontZi(QWidget* form) {
    Host().logDebug(QStringLiteral("ResetsPontZi GCf_CuPontZi") + QString::number(GCf_CuPontZi));
    const WindowControls c(form);
    for (const QString& b : TotalsBoxes()) c.SetText(b, QStringLiteral("0"));
}

void PutSumDPontZi(QWidget* form, int32_t marca, int16_t oreZi) {
    // Null means the failure has already been logged and shown, so the boxes are left untouched.
    const auto rs = GetRcsSumDPontZi(marca);
    if (!rs) return;
    const WindowControls c(form);
    for (; !rs->Eof(); rs->MoveNext()) {
        const QString code = rs->Fields()->Item(QStringLiteral("CodDP"))->Value().toText();
        for (const Target& t : kTargets)
            if (code == QLatin1String(t.code)) {
                c.SetText(QLatin1String(t.box),
                          PlainNumber(rs->Fields()->Item(QStringLiteral("SPontZi"))->Value().toDouble()));
                break;
            }
    }
    double days = 0;
    // Counts days whose codes came without rows from whatever their boxes hold. DBtx_DpZNeang is
    // not among the counted boxes, so "NA" days add no hours.
    for (const char* b : kCountedDays) days += BoxNumber(c.Text(QLatin1String(b)));
    // With 120 hours worked, 5 counted days and oreZi 8 the total is 120 + 8 x 5 = 160 hours, and
    // 160 / 8 = 20 days.
    const double hours = BoxNumber(c.Text(QStringLiteral("DBtx_DpOreEfLuc"))) + double(oreZi) * days;
    c.SetText(QStringLiteral("DBtx_DpTotOPon"), PlainNumber(hours));
    const double total = BoxNumber(c.Text(QStringLiteral("DBtx_DpTotOPon")));
    // Avoids dividing by 0. With oreZi 0 the absences add no hours either, so 120 hours worked
    // give 120 / 8 = 15 days.
    const double per = oreZi != 0 ? double(oreZi) : 8.0;
    c.SetText(QStringLiteral("DBtx_DpTotZPon"), PlainNumber(modGenerals::Rot(Value(total / per), 0, Value(0.01))));
}

}  // namespace corvalt::time::mod_DPontZi
