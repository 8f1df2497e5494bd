/*
 * Interprets display patterns and writes a date or a number's decimal digits through them. Section
 * splitting, date detection and both formatters read patterns through scan, which handles quotes
 * and escapes. Each formatter first turns its section into a list of tokens, then settles what
 * depends on the whole list, such as month against minutes or how many decimals to keep, and only
 * then writes the text.
 */
#include "platform/value/FormatPatterns.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <QStringList>

#include "platform/value/Conversions.h"
#include "platform/value/Regional.h"

namespace corvalt {

namespace {

// ---------------------------------------------------------------- pattern scanning

// Calls `literal(text)` for quoted text and "\x" escapes and `plain(index)` for every
// other character of `section`, in order.
template <typename Literal, typename Plain>
void scan(const QString& section, Literal literal, Plain plain) {
    // An unclosed quote runs to the end of the section, and a backslash as the last character
    // gives nothing. After quoted text `i` rests on the closing quote, which the loop's own step
    // passes.
    for (int i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        if (c == QLatin1Char('"')) {
            const int end = section.indexOf(QLatin1Char('"'), i + 1);
            const int stop = end < 0 ? int(section.size()) : end;
            literal(section.mid(i + 1, stop - i - 1));
            i = stop;
        } else if (c == QLatin1Char('\\')) {
            if (i + 1 < section.size()) literal(QString(section[++i]));
        } else {
            plain(i);
        }
    }
}

// Leaves quotes and backslashes in the pieces, because each formatter scans its section again. The
// list has at least one entry, even for an empty pattern, so callers take the first without a
// check; "0;;x" gives "0", "" and "x".
QStringList splitSections(const QString& pattern) {
    QStringList sections;
    int start = 0;
    scan(
        pattern, [](const QString&) {},
        [&](int i) {
            if (pattern[i] == QLatin1Char(';')) {
                sections << pattern.mid(start, i - start);
                start = i + 1;
            }
        });
    sections << pattern.mid(start);
    return sections;
}

bool isDateLetter(QChar c) {
    switch (c.toLower().unicode()) {
        case 'd':
        case 'm':
        case 'y':
        case 'h':
        case 'n':
        case 's':
            return true;
        default:
            return false;
    }
}

bool hasDateLetter(const QString& pattern) {
    bool found = false;
    scan(
        pattern, [](const QString&) {}, [&](int i) { found = found || isDateLetter(pattern[i]); });
    return found;
}

// ---------------------------------------------------------------- dates

struct DateToken {
    QChar letter;  // d m y h n s, or 0 for literal text
    int count = 0;
    QString text;
};

QString pad2(int n) {
    return QString::number(n).rightJustified(2, QLatin1Char('0'));
}

int dayOfWeek(const Date& d) {
    // Day 0 (1899-12-30) was a Saturday; 0 is Sunday.
    const int64_t day = int64_t(d.datePart().serial());
    // Serial 0 gives 6 and serial 1 gives 0. Adding 7 and taking the remainder again brings the
    // negative remainders of earlier days back into 0 to 6.
    return int(((day + 6) % 7 + 7) % 7);
}

QString formatDatePattern(const Date& date, const QString& pattern, const Regional& r) {
    std::vector<DateToken> tokens;
    auto addLiteral = [&](const QString& t) {
        if (!tokens.empty() && tokens.back().letter.isNull())
            tokens.back().text += t;
        else
            tokens.push_back(DateToken{QChar(), 0, t});
    };
    // scan reports every letter of a run, so the first one takes the whole run and the rest are
    // skipped: "yyyy" becomes one token of count 4.
    int skipUntil = -1;
    scan(pattern, addLiteral, [&](int i) {
        if (i < skipUntil) return;
        const QChar c = pattern[i];
        if (!isDateLetter(c)) {
            addLiteral(QString(c));
            return;
        }
        const QChar l = c.toLower();
        int j = i + 1;
        while (j < pattern.size() && pattern[j].toLower() == l) ++j;
        tokens.push_back(DateToken{l, j - i, QString()});
        skipUntil = j;
    });

    // "m" and "mm" mean minutes right after an hour or right before seconds, literal text between.
    for (size_t k = 0; k < tokens.size(); ++k) {
        DateToken& t = tokens[k];
        if (t.letter != QLatin1Char('m') || t.count > 2) continue;
        const DateToken* prev = nullptr;
        for (size_t p = k; p-- > 0;)
            if (!tokens[p].letter.isNull()) {
                prev = &tokens[p];
                break;
            }
        const DateToken* next = nullptr;
        for (size_t q = k + 1; q < tokens.size(); ++q)
            if (!tokens[q].letter.isNull()) {
                next = &tokens[q];
                break;
            }
        // In "hh:mm:ss" the hour before turns mm into minutes, in "mm:ss" the seconds after do,
        // and in "dd/mm/yyyy" neither applies. A converted token counts as n from then on, so in
        // "hh:mm mm" the second mm stays a month.
        if ((prev && prev->letter == QLatin1Char('h')) || (next && next->letter == QLatin1Char('s')))
            t.letter = QLatin1Char('n');
    }

    int y, mo, d, h, mi, s;
    date.ymd(y, mo, d);
    date.hms(h, mi, s);
    QString out;
    for (const DateToken& t : tokens) {
        switch (t.letter.unicode()) {
            case 0:
                out += t.text;
                break;
            case 'd':
                // Five or more d's write the regional short date by a nested call, so that pattern
                // has to keep its own runs of d shorter than five.
                if (t.count == 1)
                    out += QString::number(d);
                else if (t.count == 2)
                    out += pad2(d);
                else if (t.count == 3)
                    out += r.dayAbbreviations.value(dayOfWeek(date));
                else if (t.count == 4)
                    out += r.dayNames.value(dayOfWeek(date));
                else
                    out += formatDatePattern(date.datePart(), r.shortDate, r);
                break;
            case 'm':
                if (t.count == 1)
                    out += QString::number(mo);
                else if (t.count == 2)
                    out += pad2(mo);
                else if (t.count == 3)
                    out += r.monthAbbreviations.value(mo - 1);
                else
                    out += r.monthNames.value(mo - 1);
                break;
            case 'y':
                if (t.count == 1) {
                    // The added one makes 1 January day 1, so 1 February gives 32.
                    out += QString::number(int64_t(date.datePart().serial()) -
                                           int64_t(Date::fromYmd(y, 1, 1).serial()) + 1);
                } else if (t.count == 2) {
                    out += pad2(y % 100);
                } else {
                    out += QString::number(y).rightJustified(4, QLatin1Char('0'));
                }
                break;
            case 'h':
                out += t.count == 1 ? QString::number(h) : pad2(h);
                break;
            case 'n':
                out += t.count == 1 ? QString::number(mi) : pad2(mi);
                break;
            case 's':
                out += t.count == 1 ? QString::number(s) : pad2(s);
                break;
        }
    }
    return out;
}

// ---------------------------------------------------------------- numbers

// Rounds |value| to `places` decimals, halves away from zero, and splits it into the
// integer digits (no leading zeros, empty for zero) and exactly `places` fraction digits.
void splitRounded(const DecimalText& dec, int places, std::string& intDigits, std::string& fracDigits) {
    std::string all;
    if (!dec.digits.empty()) {
        // The value is `digits` times ten to the `exponent`, so `shift` is the number of zeros to
        // append or, when negative, of digits to cut off the end. For 2.675 held as "2675" with
        // exponent -3 and two places it is -1: "267" is kept, the dropped 5 rounds it to "268",
        // and the split gives "2" and "68".
        const int shift = dec.exponent + places;
        if (shift >= 0) {
            all = dec.digits + std::string(size_t(shift), '0');
        } else {
            const size_t drop = size_t(-shift);
            // Stays '0' when more digits are dropped than there are, as the value is then too
            // small to round up. When exactly all are dropped the first one decides: at two places
            // 0.005 gives 0.01 and 0.004 gives zero.
            char first = '0';
            if (drop < dec.digits.size()) {
                all = dec.digits.substr(0, dec.digits.size() - drop);
                first = dec.digits[dec.digits.size() - drop];
            } else if (drop == dec.digits.size()) {
                first = dec.digits[0];
            }
            if (first >= '5') {
                // Trailing nines turn to zeros and carry left; with no digit left to take the
                // carry, a 1 goes in front, so 9.995 at two places turns "999" into "1000".
                int k = int(all.size()) - 1;
                while (k >= 0 && all[size_t(k)] == '9') all[size_t(k--)] = '0';
                if (k >= 0)
                    ++all[size_t(k)];
                else
                    all.insert(all.begin(), '1');
            }
        }
    }
    // Guarantees at least `places` digits, without which the unsigned subtractions below would
    // wrap around; 0.05 at two places becomes "05".
    if (all.size() < size_t(places)) all.insert(0, size_t(places) - all.size(), '0');
    intDigits = all.substr(0, all.size() - size_t(places));
    fracDigits = all.substr(all.size() - size_t(places));
    const size_t nz = intDigits.find_first_not_of('0');
    intDigits = nz == std::string::npos ? std::string() : intDigits.substr(nz);
}

struct NumToken {
    enum Kind { Zero, Hash, Point, Literal } kind;
    QString text;
};

QString formatNumberSection(const DecimalText& value, const QString& section, bool withMinus,
                            const Regional& r) {
    std::vector<NumToken> tokens;
    bool seenPoint = false, grouping = false;
    int percent = 0, scaleThousands = 0;
    auto addLiteral = [&](const QString& t) {
        if (!tokens.empty() && tokens.back().kind == NumToken::Literal)
            tokens.back().text += t;
        else
            tokens.push_back(NumToken{NumToken::Literal, t});
    };
    auto isDigitAt = [&](int i) {
        return i >= 0 && i < section.size() &&
               (section[i] == QLatin1Char('0') || section[i] == QLatin1Char('#'));
    };
    scan(section, addLiteral, [&](int i) {
        const QChar c = section[i];
        if (c == QLatin1Char('0')) {
            tokens.push_back(NumToken{NumToken::Zero, QString()});
        } else if (c == QLatin1Char('#')) {
            tokens.push_back(NumToken{NumToken::Hash, QString()});
        } else if (c == QLatin1Char('.') && !seenPoint) {
            seenPoint = true;
            tokens.push_back(NumToken{NumToken::Point, QString()});
        } else if (c == QLatin1Char(',') && !seenPoint) {
            // Between digit placeholders: thousands grouping; right after the last one: scale by 1000.
            if (isDigitAt(i - 1) || isDigitAt(i + 1)) {
                // Looks past a run of commas: in "#,##0" a placeholder follows and grouping is
                // turned on, while in "0,.0" the point follows and 1234 is scaled to 1.2.
                int j = i + 1;
                while (j < section.size() && section[j] == QLatin1Char(',')) ++j;
                if (isDigitAt(j))
                    grouping = true;
                else if (isDigitAt(i - 1))
                    ++scaleThousands;
            }
        } else if (c == QLatin1Char('%')) {
            ++percent;
            addLiteral(QStringLiteral("%"));
        } else {
            addLiteral(QString(c));
        }
    });

    DecimalText dec = value;
    // Percent signs and scaling commas only move the exponent, so the digits stay exact and
    // rounding sees the scaled value: 0.256 in "0.0%" gives 25.6%.
    if (!dec.digits.empty()) dec.exponent += 2 * percent - 3 * scaleThousands;

    // The outermost zeros fix the digits that must appear, and -1 means that side has none. In
    // "#00.0#" `firstIntZero` is 1 of 3 places, so at least 2 integer digits are written;
    // `lastFracZero` is 0 of 2, so a second decimal of zero is dropped.
    int intPlaces = 0, fracPlaces = 0, firstIntZero = -1, lastFracZero = -1;
    bool afterPoint = false;
    for (const NumToken& t : tokens) {
        if (t.kind == NumToken::Point) afterPoint = true;
        if (t.kind != NumToken::Zero && t.kind != NumToken::Hash) continue;
        if (afterPoint) {
            if (t.kind == NumToken::Zero) lastFracZero = fracPlaces;
            ++fracPlaces;
        } else {
            if (t.kind == NumToken::Zero && firstIntZero < 0) firstIntZero = intPlaces;
            ++intPlaces;
        }
    }

    std::string intDigits, fracDigits;
    splitRounded(dec, fracPlaces, intDigits, fracDigits);
    int fracShown = fracPlaces;
    while (fracShown > lastFracZero + 1 && fracDigits[size_t(fracShown - 1)] == '0') --fracShown;

    const int minDigits = firstIntZero < 0 ? 0 : intPlaces - firstIntZero;
    QString digits = QString::fromLatin1(intDigits.c_str());
    if (digits.size() < minDigits) digits = digits.rightJustified(minDigits, QLatin1Char('0'));
    // Comes after the zero padding so that padded zeros are grouped too: 5 in "0,000" is "0005" by
    // now. Going right to left keeps the positions still to be visited unshifted.
    if (grouping) {
        for (int k = int(digits.size()) - 3; k > 0; k -= 3) digits.insert(k, r.thousandsSeparator);
    }

    // Digits fill the integer placeholders from the right; the leftmost takes whatever is left.
    std::vector<QString> intOut(static_cast<size_t>(intPlaces));
    {
        // Separators take up placeholders like digits do. Giving each placeholder its own piece
        // lets literals sit in between: 12345 in "000-000" gives 012-345.
        int remaining = int(digits.size());
        for (int k = intPlaces - 1; k >= 0; --k) {
            if (k == 0) {
                intOut[0] = digits.left(remaining);
            } else if (remaining > 0) {
                intOut[size_t(k)] = digits.mid(remaining - 1, 1);
                --remaining;
            }
        }
    }

    QString out;
    // Tested on the rounded digits, so -0.4 in "0" gives 0 without a sign. The minus goes before
    // everything, leading literals included.
    bool allZero = intDigits.empty() && fracDigits.find_first_not_of('0') == std::string::npos;
    if (withMinus && !allZero) out += QLatin1Char('-');
    int intIndex = 0, fracIndex = 0;
    afterPoint = false;
    for (const NumToken& t : tokens) {
        switch (t.kind) {
            case NumToken::Literal:
                out += t.text;
                break;
            case NumToken::Point:
                // Without integer placeholders the whole integer part goes just before the
                // separator, so 12.5 in ".00" keeps its 12. The separator is written even when no
                // decimal follows: 3 in "0.##" ends with it.
                if (intPlaces == 0) out += digits;
                out += r.decimalSeparator;
                afterPoint = true;
                break;
            case NumToken::Zero:
            case NumToken::Hash:
                if (afterPoint) {
                    if (fracIndex < fracShown) out += QLatin1Char(fracDigits[size_t(fracIndex)]);
                    ++fracIndex;
                } else {
                    out += intOut[size_t(intIndex++)];
                }
                break;
        }
    }
    // With neither integer placeholders nor a point, the digits follow the literals. Zero and Null
    // have no digits, so quoted text alone stands as it is for them.
    if (intPlaces == 0 && !seenPoint) out += digits;
    return out;
}

}  // namespace

bool isDatePattern(const QString& pattern) {
    return hasDateLetter(pattern);
}

QString formatDate(const Date& date, const QString& pattern, const Regional& regional) {
    return formatDatePattern(date, splitSections(pattern).first(), regional);
}

QString formatNumber(DecimalText number, const QString& pattern, const Regional& regional) {
    const QStringList sections = splitSections(pattern);
    // The section is chosen before rounding, so -0.001 in "0.00;(0.00)" takes the negative section
    // and shows zero in brackets. The sign is then cleared and passed on separately, as only the
    // first section gets an automatic minus.
    const bool negative = number.negative && !number.digits.empty();
    const bool zero = number.digits.empty();
    number.negative = false;
    if (negative && sections.size() >= 2 && !sections[1].isEmpty())
        return formatNumberSection(number, sections[1], false, regional);
    if (zero && sections.size() >= 3 && !sections[2].isEmpty())
        return formatNumberSection(number, sections[2], false, regional);
    if (sections[0].isEmpty()) {
        number.negative = negative;
        return formatGeneralNumber(number.toDouble(), 15, regional.decimalSeparator);
    }
    return formatNumberSection(number, sections[0], negative, regional);
}

QString formatNullSection(const QString& pattern, const Regional& regional) {
    const QStringList sections = splitSections(pattern);
    return sections.size() >= 4 ? formatNumberSection(DecimalText(), sections[3], false, regional)
                                : QString();
}

}  // namespace corvalt
