/*
 * Common helpers of the program: month arithmetic and names, rounding to a step or to decimals,
 * conversion between values and text, small queries on the month's tables, error boxes, row
 * colours, and grid and focus handling. Rounding exists in two forms, one on values or doubles and
 * one on exact decimals, and each pair follows the same rules, halves going towards plus infinity.
 * The helpers share little state: the queries go through DBConn for the unit or employee asked,
 * the basic salaries are read from GCf_SBz, and logs and boxes go through Host(). Bad input is met
 * in different ways, some routines raising corvalt::Error, others telling the user and returning a
 * stand-by result, so look at each one before relying on either.
 */
#include "shell/modGenerals.h"

#include <QDate>

#include <cmath>
#include <exception>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "shell/BoxTexts.h"
#include "shell/DBUtils.h"
#include "shell/Decimal.h"
#include "controls/grid/Column.h"
#include "controls/grid/DBGrid.h"
#include "data/DBProperties.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/value/Regional.h"
#include "platform/widgets/OleColor.h"

#include <QWidget>

namespace corvalt::shell {

namespace modGenerals {

namespace {

// Errors raised here are of the same type the database calls are caught by, so one handler for
// corvalt::Error takes both. The numbers used are 5 for a bad argument, 11 for a zero step and 94
// for a Null.
[[noreturn]] void raise(int number, const char* source, const char* text) {
    throw corvalt::Error(number, QString::fromLatin1(source), QString::fromLatin1(text));
}

[[noreturn]] void raiseNull(const char* source) {
    raise(94, source, "Invalid use of Null");
}

// A power of ten as the rounding routine computes it: in double precision.
Dec powerOfTen(int16_t decimals) {
    return Dec::fromDouble(std::pow(10.0, double(decimals)), 15);
}

// Each name is filled with blanks to 10 characters, so cutting it to a length below 10 still gives
// exactly that length. November is null because GetMonthName builds it itself; this entry must not
// be read.
const char* const kMonthNames[12] = {"ianuarie  ", "februarie ", "martie    ", "aprilie   ",
                                     "mai       ", "iunie     ", "iulie     ", "august    ",
                                     "septembrie", "octombrie ", nullptr,      "decembrie "};

// 3 at width 2 gives "03". A text longer than the width raises 5 instead of being cut, so a month
// of three digits or a year of five never gives a misleading result.
QString padLeft(const QString& text, int width, QChar fill, const char* source) {
    if (text.size() > width) raise(5, source, "Invalid procedure call or argument");
    return QString(width - text.size(), fill) + text;
}

// The recordset carries Marca alone, so it tells whether the employee has a row in that month, not
// what the row holds. The arg calls bind to the WHERE text only, before it is joined to the table
// name that MonthTable gives.
std::shared_ptr<stravon::DBRecordset> marcaRow(const char* table, int16_t year, int16_t month,
                                               int32_t marca) {
    return DBConn->Execute(QStringLiteral("SELECT Marca FROM ") + DBUtils::MonthTable(QLatin1String(table)) +
                           QStringLiteral(" WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3 AND Marca=%4")
                               .arg(CCod_Unit)
                               .arg(year)
                               .arg(month)
                               .arg(marca));
}

// Orders two values the way the comparison operators of the program do: numbers
// (and dates, Booleans) by value, texts by their characters, a numeric text
// against a number as a number.
int compareValues(const corvalt::Value& a, const corvalt::Value& b) {
    // Two texts go character by character, so "10" comes before "9"; as soon as one side is not a
    // text both are read as numbers, and "10" comes after 9.
    if (a.isString() && b.isString()) return QString::compare(a.toText(), b.toText(), Qt::CaseSensitive);
    const double x = a.toDouble();
    const double y = b.toDouble();
    return x < y ? -1 : (x > y ? 1 : 0);
}

}  // namespace

QString GetMonthName(int16_t month, bool showMsg, int16_t format, int16_t length) {
    // A negative length raises, while a wrong month or format below is only logged, told if
    // showMsg asks for it, and answered with blanks of the wanted length.
    if (length < 0) raise(5, "modGenerals::GetMonthName", "Invalid procedure call or argument");
    if (month < 1 || month > 12 || format < 0 || format > 2) {
        Host().logDebug(QStringLiteral("Numarul lunii:1-12, Format:0-2 - GetMonthName - parametru incorect"));
        if (showMsg)
            Host().messageBox(QStringLiteral("Numarul lunii:1-12, Format:0-2") + kCr + kCr +
                                  QStringLiteral("GetMonthName - parametru incorect"),
                              kTitle, 48);
        return QString(length, QLatin1Char(' '));
    }
    // November is "novembrie" only when exactly three characters are asked for, giving "Nov"; any
    // other length starts from "noiembrie", so length 5 gives "Noiem".
    QString name;
    if (month == 11)
        name = (length == 3 ? QStringLiteral("nov") : QStringLiteral("noi")) + QStringLiteral("embrie ");
    else
        name = QString::fromLatin1(kMonthNames[month - 1]);
    // Format 1 is all capitals; 0 and 2 both give a capital first letter and the rest small.
    if (format == 1)
        name = name.toUpper();
    else
        name = name.left(1).toUpper() + name.mid(1);
    // From length 10 upwards the name comes back at its 10 characters, trailing blanks included;
    // it is not filled further.
    return length < 10 ? name.left(length) : name;
}

QString LunAn(int16_t month, int16_t year, const QString& separator, int16_t withName, int16_t nameLength) {
    if (withName != 0) {
        Host().messageBox(QStringLiteral("de tratat LunAn cu nume luna"), kTitle, 64);
        return QString();
    }
    // Month 3, year 2024 and "/" give "03/2024". The month is not checked against 1-12; only its
    // width is.
    return padLeft(QString::number(month), 2, QLatin1Char('0'), "modGenerals::LunAn") + separator +
           padLeft(QString::number(year), 4, QLatin1Char('0'), "modGenerals::LunAn");
}

// The working month as one running number, year * 12 + month: March 2024 is 24291, and December
// 2024 and January 2025 are the neighbours 24300 and 24301. To go back, the year is (n - 1) / 12.
// Both a unit without a current row and a failed query give 0, the latter after a log entry and a
// box.
int32_t GetAnXLnCFG(int32_t unit) {
    try {
        auto rs = DBConn->Execute(QStringLiteral("SELECT AnDeLucru*12+LunaDeLucru AS AnXLn FROM CFGCorvalt"
                                                 " WHERE CodNod=%1 AND Curent=1")
                                      .arg(unit));
        if (!rs || rs->Eof()) return 0;
        return rs->Fields()->Item("AnXLn")->Value().toInt32();
    } catch (const corvalt::Error& e) {
        const QString message = QStringLiteral("Eroare la obtinerea AnXLn - modGenerals::GetAnXLnCFG");
        const QString detail = QString::number(e.number()) + QStringLiteral(" - ") + e.description();
        Host().logError(message, detail);
        Host().messageBox(message + kCr + kCr + detail, kTitle, 16);
        return 0;
    }
}

// Counts the days from the first of the month to the first of the next. Year 2024 with month 14
// becomes index 24301, that is February 2025, and gives 28.
int16_t GetZileLuna(int16_t year, int16_t month) {
    // Months beyond 1-12 roll over into the neighbouring years, as date arithmetic does.
    const int first = year * 12 + (month - 1);
    auto dateOf = [](int index) {
        // Division in C++ cuts towards zero, so a negative index needs its own form to round down;
        // index -1 then falls in month 12 of year -1 instead of in a month 0.
        const int y = index >= 0 ? index / 12 : -((-index + 11) / 12);
        return QDate(y, index - y * 12 + 1, 1);
    };
    return int16_t(dateOf(first).daysTo(dateOf(first + 1)));
}

namespace {

// The trace line of every rounding to a step, composed only when the trace is on.
void traceStep(const Dec& step) {
    // The lambda holds the step by reference, so it is valid only while this call runs.
    Host().execLog(
        [&step] { return QStringLiteral("t_SumRot = ") + corvalt::Value(step.toDouble()).toString(); });
}

// A wrong mode does not raise: after the log entry and the box, -1 goes back to the caller as if
// it were the rounded amount.
double badRoundingMode() {
    Host().logError(QStringLiteral("Mod de rotunjire eronat (<>0,1,2,3)"),
                    QStringLiteral("ModGenerals::Rot()"));
    Host().messageBox(QStringLiteral("Mod de rotunjire eronat  (<>0,1,2,3)") + kCr + kCr +
                          QStringLiteral("ModGenerals::Rot()"),
                      kTitle, 16);
    return -1;
}

}  // namespace

// Rounds to a multiple of the step. With step 5, 12.3 is 2.46 steps: mode 0 gives 10, mode 2 gives
// 10, modes 1 and 3 give 15; 12.5 in mode 0 gives 15. A Null value raises 94 and a zero step
// raises 11, both before the mode is looked at.
double Rot(const corvalt::Value& value, int16_t mode, const corvalt::Value& step) {
    static const char* source = "modGenerals::Rot";
    const Dec s = Dec::fromValue(step, source);
    traceStep(s);
    if (value.isNull()) raiseNull(source);
    const double divisor = step.toDouble();
    if (divisor == 0) raise(11, source, "Division by zero");
    const double q = value.toDouble() / divisor;
    // The floor goes down for negative amounts too: -12.5 with step 5 is -2.5 steps, so n is -3,
    // the fraction is 0.5, and mode 0 gives -10.
    const Dec n = Dec::fromDouble(std::floor(q), 17).floor();
    const Dec qd = Dec::fromDouble(q, 15);
    const Dec f = qd - n;
    const Dec one = Dec::integer(1);
    switch (mode) {
        case 0:
            return (f.atLeastHalf() ? s * (n + one) : s * n).toDouble();
        case 2:
            return (s * n).toDouble();
        case 1:  // rounds in the employee's favour: up whenever a remainder is left
        case 3:
            return (qd == n ? s * n : s * (n + one)).toDouble();
        default:
            return badRoundingMode();
    }
}

// The same modes as the form above, worked out on whole numbers so that no binary fraction enters
// the choice between up and down.
Dec Rot(const Dec& value, int16_t mode, const Dec& step) {
    traceStep(step);
    if (step.isZero()) raise(11, "modGenerals::Rot", "Division by zero");
    // value / step = a / b on a common scale; n = floor(a / b), r = a - n b in [0, b).
    const int scale = std::max(value.scale(), step.scale());
    Dec::int128 a = value.withScale(scale).mantissa();
    Dec::int128 b = step.withScale(scale).mantissa();
    // Turning both signs keeps the quotient and makes b positive, which the range of r and the
    // half test below depend on.
    if (b < 0) {
        a = -a;
        b = -b;
    }
    Dec::int128 n = a / b;
    // Integer division cuts towards zero, so a negative quotient with a remainder is one too high.
    // For -12.5 and step 5, a = -125 and b = 50 give -2, corrected to -3; r is then 25, exactly
    // half, and mode 0 goes up to -10.
    if (a % b != 0 && a < 0) n -= 1;
    const Dec::int128 r = a - n * b;
    const Dec down = step * Dec(n, 0);
    const Dec up = step * Dec(n + 1, 0);
    switch (mode) {
        case 0:
            return r * 2 >= b ? up : down;
        case 2:
            return down;
        case 1:
        case 3:
            return r == 0 ? down : up;
        default:
            return Dec::integer(int64_t(badRoundingMode()));
    }
}

namespace {

// RoundHalfUp on a value whose digits fit 64 bits, to 0..18 decimals, worked out on
// them alone: floor(value 10^decimals + 1/2) / 10^decimals, without trailing zeros.
// False for any other value, which the general form below takes.
bool roundHalfUpShort(const Dec& value, int16_t decimals, Dec& out) {
    // Indexed by the exponent. 10^18 is the largest power of ten that fits 64 signed bits, hence
    // the limit of 18 on both scale and decimals below.
    static constexpr int64_t kPowers[] = {1,
                                          10,
                                          100,
                                          1000,
                                          10000,
                                          100000,
                                          1000000,
                                          10000000,
                                          100000000,
                                          1000000000,
                                          10000000000,
                                          100000000000,
                                          1000000000000,
                                          10000000000000,
                                          100000000000000,
                                          1000000000000000,
                                          10000000000000000,
                                          100000000000000000,
                                          1000000000000000000};
    const int scale = value.scale();
    const Dec::int128 m = value.mantissa();
    // INT64_MIN is turned away as well, so the accepted range is the same on both sides of zero.
    if (decimals < 0 || decimals > 18 || scale < 0 || scale > 18 || m > INT64_MAX || m < -INT64_MAX) return false;
    int64_t q = int64_t(m);
    int s = scale;
    if (scale > decimals) {
        // value 10^decimals = m / p: its whole part q, the rest in [0, p).
        const int64_t p = kPowers[scale - decimals];
        q = int64_t(m) / p;
        int64_t rest = int64_t(m) - q * p;
        // Brings the cut quotient down to the floor, so negative halves also go up: -12.345 to 2
        // decimals gives q = -1234 and rest -5, corrected to -1235 and 5, then raised to -1234,
        // that is -12.34. The positive 12.345 gives 12.35.
        if (rest < 0) {
            --q;
            rest += p;
        }
        if (rest >= p - rest) ++q;  // the rest is at least one half
        s = decimals;
    }
    // 12.30 becomes 12.3, but the loop ends at scale 0, so the zeros of a whole 100 stay. This
    // also runs when the value had few enough decimals and needed no rounding.
    while (s > 0 && q % 10 == 0) {
        q /= 10;
        --s;
    }
    out = Dec(Dec::int128(q), s);
    return true;
}

}  // namespace

Dec RoundHalfUp(const Dec& value, int16_t decimals) {
    // Most of the work is spared for short values; long mantissas, and decimals that are negative
    // or above 18, go on to the general form.
    if (Dec out; roundHalfUpShort(value, decimals, out)) return out;
    // Moves the wanted digits before the point, takes the floor, adds one from a half upwards and
    // moves the point back.
    const Dec s = value * powerOfTen(decimals);
    const Dec n = s.floor();
    const Dec r = (s - n).atLeastHalf() ? n + Dec::integer(1) : n;
    return r.shifted(decimals);
}

double RoundHalfUp(const corvalt::Value& value, int16_t decimals) {
    return RoundHalfUp(Dec::fromValue(value, "modGenerals::RoundHalfUp"), decimals).toDouble();
}

// With minOne a positive amount never vanishes: 0.2 gives 1 instead of 0. Zero stays 0 and
// negative amounts are rounded as usual.
Dec RoundInt(const Dec& value, bool minOne) {
    if (minOne && value > Dec() && value < Dec::integer(1)) return Dec::integer(1);
    return RoundHalfUp(value, 0);
}

double RoundInt(const corvalt::Value& value, bool minOne) {
    // The Null test comes first so that a Null is not read as a number here; it goes on to
    // RoundHalfUp like any other value.
    if (minOne && !value.isNull()) {
        const double v = value.toDouble();
        if (v > 0 && v < 1) return 1;
    }
    return RoundHalfUp(value, 0);
}

// Writes a number with "." as the decimal point whatever the regional settings, and without the
// zero before it. A Null comes back as Null, not as a text, so the caller must expect both.
corvalt::Value TrimStr(const corvalt::Value& value) {
    using T = corvalt::Value::Type;
    QString text;
    switch (value.type()) {
        case T::Null:
            return value;
        case T::Empty:
            text = QStringLiteral("0");
            break;
        case T::Integer:
        case T::Long:
            text = QString::number(value.toInt32());
            break;
        case T::Boolean:
            text = value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
            break;
        case T::Currency:
            text = value.toCurrency().toString();
            break;
        case T::Single:
            text = QString::number(double(value.toSingle()), 'g', 7);
            break;
        case T::Date:
            return corvalt::Value(value.toString());
        default:  // Double, and a text read as a number (13 when it is none)
            text = QString::number(value.toDouble(), 'g', 15);
            break;
    }
    text.replace(QLatin1Char('e'), QLatin1Char('E'));
    // A negative zero is formatted as "-0"; it is brought to "0" before the leading zeros are
    // looked at.
    if (text == QLatin1String("-0")) text = QStringLiteral("0");
    // 0.5 becomes ".5", and the next line turns -0.25 into "-.25".
    if (text.startsWith(QLatin1String("0."))) text.remove(0, 1);
    if (text.startsWith(QLatin1String("-0."))) text.remove(1, 1);
    return corvalt::Value(text);
}

ValueMatrix TransposeMat(const ValueMatrix& a) {
    ValueMatrix t(a.cols(), a.rows());
    for (int i = 0; i < a.rows(); ++i)
        for (int j = 0; j < a.cols(); ++j) t(j, i) = a(i, j);
    return t;
}

// An empty text is replaced in the caller's own variable as well as in the result; a Null gives 0
// but leaves the variable Null.
corvalt::Value NzZero(corvalt::Value& value) {
    if (value.isNull()) return corvalt::Value(int16_t(0));
    if (value.isString() && value.toText().isEmpty()) value = corvalt::Value(int16_t(0));
    return value;
}

// The counterpart of NzZero with one blank: here too an empty text changes the caller's variable
// and a Null does not.
corvalt::Value NzBlank(corvalt::Value& value) {
    if (value.isNull()) return corvalt::Value(QStringLiteral(" "));
    if (value.isString() && value.toText().isEmpty()) value = corvalt::Value(QStringLiteral(" "));
    return value;
}

void ErrBox(const QString& text, const QString& text2, bool flag, const corvalt::Error& error) {
    Host().messageBox(text + kCr + kCr + QLatin1Char('[') + QString::number(error.number()) +
                          QLatin1Char(']') + error.description() + QStringLiteral("\r\n") + text2,
                      kTitle, 16);
}

// Finds the error by itself from the exception being handled, so call it inside a catch block;
// elsewhere there is none and the box shows number 0 with no description.
void ErrBox(const QString& text, const QString& text2, bool flag) {
    try {
        if (std::current_exception()) std::rethrow_exception(std::current_exception());
        ErrBox(text, text2, flag, corvalt::Error(0, QString(), QString()));
    } catch (const corvalt::Error& e) {
        ErrBox(text, text2, flag, e);
    } catch (const std::exception& e) {
        ErrBox(text, text2, flag, corvalt::Error(-1, QString(), QString::fromLocal8Bit(e.what())));
    } catch (...) {
        ErrBox(text, text2, flag, corvalt::Error(-1, QString(), QString()));
    }
}

int32_t RowColor(int32_t index) {
    // Red sits in the lowest byte, so index 1 packs to 0xF5FCFC. Anything that takes the colour
    // apart must use the same order.
    auto rgb = [](int r, int g, int b) { return int32_t(r | (g << 8) | (b << 16)); };
    switch (index) {
        case 0:
            return rgb(235, 235, 235);
        case 1:
            return rgb(252, 252, 245);
        case 2:
            return rgb(255, 225, 205);
        default:
            return rgb(255, 255, 204);
    }
}

// Unpacks byte by byte because QColor, given a packed number, expects red in the high byte and
// would swap red and blue.
QColor RowQColor(int32_t index) {
    const int32_t c = RowColor(index);
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

namespace {

// The leading number of a text: blanks, a sign, digits with one decimal point that is
// "." or `other`; 0 when there is none.
double leadingNumber(const QString& text, QChar other) {
    int i = 0;
    while (i < text.size() && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t'))) ++i;
    QString number;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) number += text[i++];
    bool point = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            number += c;
        } else if (!point && (c == QLatin1Char('.') || c == other)) {
            point = true;
            number += QLatin1Char('.');
        } else {
            break;
        }
    }
    bool ok = false;
    // A lone sign, a lone point or no digits at all fails here and gives 0.
    const double v = number.toDouble(&ok);
    return ok ? v : 0.0;
}

}  // namespace

double Val(const QString& text) {
    return leadingNumber(text, QLatin1Char('.'));
}

// Where the regional separator is a comma, "12,5" gives 12.5 here, while Val stops at the comma
// and gives 12.
double ValRegional(const QString& text) {
    return leadingNumber(text, corvalt::Regional::current().decimalSeparator);
}

// Row 0 holds the codes and row 1 the texts, one column an item: "1-abc; 2-def" gives (1, "abc")
// and (2, "def"). An empty list still returns one column, left unfilled, so a column count of 1
// does not prove there was an item.
ValueMatrix CodeListToMat(const QString& list) {
    ValueMatrix m(2, 1);
    QString rest = list.trimmed();
    int i = 0;
    while (!rest.isEmpty()) {
        const int semicolon = int(rest.indexOf(QLatin1Char(';')));
        const QString item = semicolon < 0 ? rest : rest.left(semicolon);
        // Since the loop tests what is left, a closing ";" adds no column, while an empty item
        // between two semicolons adds one with code 0 and an empty text.
        rest = semicolon < 0 ? QString() : rest.mid(semicolon + 1).trimmed();
        // The first dash parts code from text, so later dashes stay in the text and a code cannot
        // be negative: "-5" is read as code 0 with text "5".
        const int dash = int(item.indexOf(QLatin1Char('-')));
        if (i > 0) m.resizeCols(i + 1);
        m(0, i) = corvalt::Value(Val(dash < 0 ? item : item.left(dash)));
        m(1, i) = corvalt::Value(dash < 0 ? QString() : item.mid(dash + 1).trimmed());
        ++i;
    }
    return m;
}

corvalt::Value GetMin(const corvalt::Value& a, const corvalt::Value& b, bool flag) {
    // The two sides differ: a Null in a gives b, but a Null in b gives that Null, not a. On equal
    // values b is returned too.
    if (a.isNull() || b.isNull()) return b;
    return compareValues(a, b) < 0 ? a : b;
}

// Counts the positive entries of row 0 within the first 30 columns. Gaps are skipped, not taken as
// the end, so the count is not the index of the last salary.
int16_t CountSalBz() {
    int16_t count = 0;
    for (int i = 0; i < GCf_SBz.cols() && i < 30; ++i)
        if (GCf_SBz.rows() > 0 && !GCf_SBz(0, i).isNull() && GCf_SBz(0, i).toDouble() > 0) ++count;
    return count;
}

std::shared_ptr<stravon::DBRecordset> GetRcsMarcaCorvalt(int16_t year, int16_t month, int32_t marca) {
    return marcaRow("Corvalt", year, month, marca);
}

std::shared_ptr<stravon::DBRecordset> GetRcsMarcaExtensii(int16_t year, int16_t month, int32_t marca) {
    return marcaRow("Extensii", year, month, marca);
}

std::shared_ptr<stravon::DBRecordset> GetRcsMarcaBazeCAS(int16_t year, int16_t month, int32_t marca) {
    return marcaRow("BazeCAS", year, month, marca);
}

std::shared_ptr<stravon::DBRecordset> GetRcsMarcaConcStat(int16_t year, int16_t month, int32_t marca) {
    return marcaRow("ConcStat", year, month, marca);
}

void FormatGridHeader(lattora::DBGrid& grid, int16_t autoSizeColumn) {
    corvalt::flexgrid::FlexGrid* flex = grid.hFlex();
    // Drawing stays off until the last line, so moving the current cell below does not flicker on
    // the screen.
    grid.setRedraw(false);
    flex->setGridLinesFixed(1);
    // The cell colour applies to the current cell, so the header is painted by moving through row
    // 0; the user's position is kept here and put back afterwards.
    const int32_t row = flex->Row();
    const int32_t col = flex->Col();
    flex->setRowHeight(0, 300);
    flex->setRow(0);
    for (int32_t i = 0; i < flex->Cols(); ++i) {
        flex->setCol(i);
        flex->setCellBackColor(corvalt::widgets::ole::ButtonFace);
    }
    // Each column as wide as its field's DisplayWidth; from here on a column without
    // a field or a width keeps what it has.
    const auto& source = grid.DBDataSource();
    const auto& columns = grid.Columns();
    for (int32_t i = 0; source && columns && i < columns->Count(); ++i) {
        // Guarded column by column, so one without a field or a DisplayWidth does not keep the
        // later ones from getting their width.
        try {
            const auto column = columns->Item(int16_t(i));
            const auto width = source->Fields()->Item(corvalt::Value(column->idxField()))->Properties()->Item(
                corvalt::Value(QStringLiteral("DisplayWidth")));
            column->setWidth(width->Value().toInt32());
        } catch (...) {
        }
    }
    // The old position may no longer be accepted by the grid; a failure is swallowed here so that
    // drawing is still switched on again.
    try {
        flex->setRow(row);
        flex->setCol(col);
        grid.setAutoSizeColumn(autoSizeColumn);
        flex->setGridColor(corvalt::widgets::OleColor(224 | (224 << 8) | (224 << 16)));
    } catch (...) {
    }
    grid.setRedraw(true);
}

// Sends the focus to the other control and back, so that the bound control goes through losing and
// regaining it without the user leaving. Nothing happens unless the focus lies in a control whose
// class name, without its namespace, starts with "DB".
void RefocusDBControl(QWidget* window, QWidget* other) {
    if (!window || !other) return;
    QWidget* focused = window->focusWidget();
    QWidget* control = nullptr;
    // The focus may sit on an inner editor of the bound control, so the parents are tried up to
    // the window, which is itself left out.
    for (QWidget* w = focused; w && w != window; w = w->parentWidget()) {
        const QString type = QString::fromLatin1(w->metaObject()->className()).section(QStringLiteral("::"), -1);
        if (type.startsWith(QLatin1String("DB"))) {
            control = w;
            break;
        }
    }
    if (!control) return;
    other->setFocus(Qt::OtherFocusReason);
    // Goes back to the very widget that had the focus, not to the bound control found around it,
    // so an inner editor keeps its place.
    focused->setFocus(Qt::OtherFocusReason);
}

}  // namespace modGenerals

}  // namespace corvalt::shell
