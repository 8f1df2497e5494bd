/*
 * Builds what the controls need from a month: switches read from its configuration rows, the
 * hourly rate, rounded figures, and texts for boxes and SQL statements. The unit, the month and
 * the connection come from the ParticContext passed in, and the functions keep no results between
 * calls. MonthWhere narrows the switch queries, and monthSwitch chooses between the stored value,
 * the default and -1. Typed text takes one of two paths: Val and HostVal read it leniently, while
 * SqlNumber and Marca raise 13 before it can reach a statement.
 */
#include "plugins/rules/tervald/TervaldModule.h"

#include <QRegularExpression>
#include <QWidget>

#include <cmath>

#include "controls/bound/DBTextBox.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "plugins/rules/common/RuleFrame.h"
#include "pluginsdk/PluginSdk.h"
#include "shell/DBUtils.h"
#include "shell/modGenerals.h"
#include "shell/wfForm.h"

namespace corvalt::plugins::tervald {

namespace modulelocal {

// A switch the month's row leaves empty (a new unit's first month has only the key)
// is the switch's default, `unset`, without a word: nothing was set there to read.
int16_t monthSwitch(const ParticContext& ctx, const char* column, const char* table, const char* text,
                    const char* routine, int16_t unset) {
    const QString sql = QStringLiteral("SELECT ") + QLatin1String(column) + QStringLiteral(" FROM ") +
                        ctx.tableName(QLatin1String(table)) + MonthWhere(ctx);
    if (!ctx.dbConn) throw corvalt::plugins::PluginError(91, kSource, QStringLiteral("Nu exista conexiune"));
    // The query runs outside the try, so its failure goes straight to the caller; only a failure
    // in reading the row becomes a report.
    auto rs = ctx.dbConn->Execute(sql);
    try {
        if (!rs || rs->Eof()) return -1;
        const corvalt::Value v = rs->Fields()->Item(0)->Value();
        if (v.isNull() || v.isEmpty()) return unset;
        return v.toInt16();
    } catch (const corvalt::Error& e) {
        return corvalt::plugins::rules::reportSwitchFailure(ctx, QLatin1String(text), QLatin1String(routine), e);
    }
}

}  // namespace modulelocal

using modulelocal::monthSwitch;

// Unset, a month is in new lei (the column's own default), pays no salary in
// currency and keeps equivalent times without seconds.
int16_t GetRON(const ParticContext& ctx) {
    return monthSwitch(ctx, "InRON", "CfgLuna", "Eroare la obtinerea RON/ROL", "GetRON", 1);
}

int16_t GetCuSalVal(const ParticContext& ctx) {
    return monthSwitch(ctx, "CuSalVal", "CfgExt", "Eroare la obtinerea CuSalVal", "GetCuSalVal", 0);
}

int16_t GetMkTEch(const ParticContext& ctx) {
    return monthSwitch(ctx, "MkTEch", "CfgExt", "Eroare la obtinerea MkTEch", "GetMkTEch", 0);
}

corvalt::Value NullToZero(const corvalt::Value& value) {
    return value.isNull() ? corvalt::Value(int16_t(0)) : value;
}

double RoundHalfUp(double value, int16_t decimals) {
    return modGenerals::RoundHalfUp(corvalt::Value(value), decimals);
}

double RoundHalfEven(double value) {
    // On the value's own decimal digits, as the half-up rule reads them.
    return corvalt::Currency::fromDouble(value).roundHalfEven(0).toDouble();
}

// Rounds the magnitude and puts the sign back, since the half-up rule alone sends halves towards
// plus infinity: -2.5 becomes 2.5, then 3, then -3, where RoundHalfUp gives -2.
double RoundByFormat(double value) {
    const double t = modGenerals::RoundHalfUp(corvalt::Value(std::fabs(value)), 0);
    return value < 0 ? -t : t;
}

corvalt::Currency CurrencyHourlyRate(const ParticContext& ctx, double salVal, double oreZi, double retea) {
    // Year and month become one count of months: July 2007 is 2007 x 12 + 7 = 24091 and still
    // divides by working days, August is 24092 and does so only for an even `retea`.
    const bool byWorkingDays =
        int(ctx.GCf_A_s) * 12 + int(ctx.GCf_L_s) < 24092 || retea / 2 == std::floor(retea / 2);
    const double days = byWorkingDays ? double(ctx.GCf_ZiNorm) : ctx.GCf_NMZL.toDouble();
    // Checked before the division, because doubles divided by zero give infinity or NaN without
    // raising.
    if (oreZi == 0 || days == 0) throw corvalt::plugins::PluginError(11, kSource, QStringLiteral("Division by zero"));
    return corvalt::Currency::fromDouble(ctx.GCf_CursSch.toDouble() * salVal / oreZi / days);
}

double Val(const QString& text) {
    return modGenerals::Val(text);
}

double HostVal(const QString& text) {
    return modGenerals::ValRegional(text);
}

QString NumText(double value) {
    // Four fixed decimals guarantee a point, which stops the removal of zeros: 100 goes from
    // "100.0000" to "100." to "100". A tiny negative such as -0.00001 ends as "-0" and loses its
    // sign below.
    QString t = QString::number(value, 'f', 4);
    while (t.endsWith(QLatin1Char('0'))) t.chop(1);
    if (t.endsWith(QLatin1Char('.'))) t.chop(1);
    if (t == QLatin1String("-0")) t = QStringLiteral("0");
    return t;
}

QString AmountText(double value, bool inRON) {
    if (!inRON) return NumText(value);
    const QString t = QString::number(value, 'f', 2);
    return t == QLatin1String("-0.00") ? QStringLiteral("0.00") : t;
}

QString SqlNumber(const QString& text, const QString& box, bool regional) {
    static const QRegularExpression point(QStringLiteral("^[-+]?(\\d+(\\.\\d*)?|\\.\\d+)$"));
    static const QRegularExpression comma(QStringLiteral("^[-+]?(\\d+(,\\d*)?|,\\d+)$"));
    QString t = text.trimmed();
    // With `regional` set, "12,5" becomes "12.5", while "1.234,5" fits neither pattern and raises
    // 13. NumText then leaves at most four decimals.
    if (regional && comma.match(t).hasMatch()) t.replace(QLatin1Char(','), QLatin1Char('.'));
    if (!point.match(t).hasMatch())
        throw corvalt::plugins::PluginError(
            13, kSource, QStringLiteral("Valoare nenumerica in ") + box + QStringLiteral(": \"") + text + QLatin1Char('"'));
    return NumText(t.toDouble());
}

int32_t Marca(const QString& text) {
    // Nine digits at most keep toInt within 32 bits; a sign or an empty text fails the match.
    static const QRegularExpression whole(QStringLiteral("^\\d{1,9}$"));
    const QString t = text.trimmed();
    if (!whole.match(t).hasMatch())
        throw corvalt::plugins::PluginError(13, kSource,
                                            QStringLiteral("Marca nu este un numar: \"") + text + QLatin1Char('"'));
    return t.toInt();
}

QString SqlText(const QString& text, const QString& box) {
    return QLatin1Char('\'') + DBUtils::QuoteSql(text, box) + QLatin1Char('\'');
}

QString MonthWhere(const ParticContext& ctx) {
    return QStringLiteral(" WHERE Cod_Unit=") + QString::number(ctx.CCod_Unit.toInt32()) + QStringLiteral(" AND Anul=") +
           QString::number(ctx.GCf_A_s) + QStringLiteral(" AND Luna=") + QString::number(ctx.GCf_L_s);
}

int PixelsX(int twips) {
    return int(std::lround(twips / API::TwipsPerPixelX()));
}

int PixelsY(int twips) {
    return int(std::lround(twips / API::TwipsPerPixelY()));
}

void Place(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(PixelsX(left), PixelsY(top), PixelsX(width), PixelsY(height));
}

void RefuseKeys(fernholt::DBTextBox* box, const QString& refused) {
    QObject::connect(
        box, &fernholt::DBTextBox::KeyPress, box,
        [refused](int16_t& ascii) {
            // `ascii` is a reference and the connection is direct, so the 0 is already in place
            // when the signal returns to the box.
            if (ascii > 0 && refused.contains(QChar(char16_t(ascii)))) ascii = 0;
        },
        Qt::DirectConnection);
}

}  // namespace corvalt::plugins::tervald
