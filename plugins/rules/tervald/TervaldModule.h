// The module of the manufacturing client's library: the month switches the three
// controls read at Init, the rounding rules they share, the reading of the numbers
// typed in their boxes and the pieces of their statements.
#pragma once

#include <QString>

#include <cstdint>

#include "platform/value/Value.h"
#include "plugins/rules/common/ParticContext.h"

class QWidget;

namespace fernholt {
class DBTextBox;
}

namespace corvalt::plugins::tervald {

using corvalt::plugins::rules::ParticContext;

// The source of the errors the library raises to its hosts.
inline const QString kSource = QStringLiteral("Tervald.OCX");

// The month switches of the context's month (the archive tables for an archived
// month): pCfgLuna.InRON, pCfgExt.CuSalVal, pCfgExt.MkTEch. No row gives -1; a value
// that cannot be read gives -1 after its report. A query that cannot run raises.
int16_t GetRON(const ParticContext& ctx);
int16_t GetCuSalVal(const ParticContext& ctx);
int16_t GetMkTEch(const ParticContext& ctx);

// 0 for Null, the value unchanged otherwise (an empty text stays empty).
corvalt::Value NullToZero(const corvalt::Value& value);
// Half up to `decimals` places (halves towards plus infinity: -2.5 gives -2).
double RoundHalfUp(double value, int16_t decimals = 0);
// The nearest whole number, halves to the even neighbour (2.5 gives 2).
double RoundHalfEven(double value);
// The nearest whole number as the pattern "########0" writes it: halves away from zero.
double RoundByFormat(double value);

// The hourly rate of a salary in foreign currency: (GCf_CursSch x salVal / oreZi) / D,
// held as a currency value, where D is GCf_ZiNorm up to July 2007 or for an even
// pay-scale code and GCf_NMZL otherwise. A day count or oreZi of 0 raises 11.
corvalt::Currency CurrencyHourlyRate(const ParticContext& ctx, double salVal, double oreZi, double retea);

// The numeric value of the leading number of a text typed in one of the library's
// boxes ("." is the point; 0 when the text does not start with a number).
double Val(const QString& text);
// The same for a box of the host window, which may show its amounts in the
// regional form.
double HostVal(const QString& text);

// A number in the shortest text with a decimal point ("12.5", "4336", "-12").
QString NumText(double value);
// An amount as the month shows it: two decimals in a month in RON, else as NumText.
QString AmountText(double value, bool inRON);

// The text of a box as an SQL number; a text that is not a number (empty included)
// raises 13 naming the box. `regional` takes a comma as the decimal point too.
QString SqlNumber(const QString& text, const QString& box, bool regional = false);
// The employee number of the host's box as a whole number; any other text raises 13.
int32_t Marca(const QString& text);
// A text as an SQL string literal, apostrophes doubled.
QString SqlText(const QString& text, const QString& box);
// " WHERE Cod_Unit=<unit> AND Anul=<year> AND Luna=<month>" of the context.
QString MonthWhere(const ParticContext& ctx);

// Places a widget of a panel at a position and size given in twips.
void Place(QWidget* w, int left, int top, int width, int height);
// Twips to the screen's pixels, across and down.
int PixelsX(int twips);
int PixelsY(int twips);
// The box discards the typed characters of `refused` ("-", ".").
void RefuseKeys(fernholt::DBTextBox* box, const QString& refused);

}  // namespace corvalt::plugins::tervald
