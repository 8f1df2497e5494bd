/*
 * Writes a Sheet out as UTF-8 CSV or, through libxlsxwriter, as an XLSX workbook. Both writers
 * take their rows and columns from exportRows and exportCols and put untyped texts through
 * numberInText, so one rule decides what counts as a number. The workbook writer also recognises
 * dates, carries over styles, merged cells and rich text, sets the page header's titles above the
 * data and repeats the page breaks found by paginate. ExportOptions brings the separators and the
 * date pattern into these steps, while the caches of formats and font families live for a single
 * workbook.
 */
#include "platform/print/Export.h"

#include "platform/print/CellPainter.h"
#include "platform/print/Fonts.h"
#include "platform/print/PageLayout.h"
#include "platform/print/PageSetup.h"
#include "platform/print/PrintLog.h"
#include "platform/print/Sheet.h"

#include "platform/value/Regional.h"

#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>

#include <xlsxwriter.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <tuple>

namespace corvalt::print {

// ------------------------------------------------------------------ options

ExportOptions ExportOptions::regional() {
    const Regional& r = Regional::current();
    ExportOptions o;
    o.decimalSeparator = r.decimalSeparator;
    o.thousandsSeparator = r.thousandsSeparator;
    // The regional pattern writes months "m" or "M" and "/" for the date
    // separator; the date parser wants "M" and the separator itself.
    QString pattern;
    // With a date separator of ".", the regional pattern "d/m/yyyy" becomes "d.M.yyyy".
    for (const QChar ch : r.shortDate)
        pattern += (ch == u'm' || ch == u'M') ? QLatin1Char('M') : ch == u'/' ? r.dateSeparator : ch;
    o.shortDate = pattern;
    return o;
}

QChar ExportOptions::fieldSeparator() const {
    // A null csvSeparator means "choose one": a decimal comma then takes the semicolon, so that an
    // amount such as "2537,25" does not collide with the field separator.
    if (!csvSeparator.isNull()) return csvSeparator;
    return decimalSeparator == u',' ? QLatin1Char(';') : QLatin1Char(',');
}

// ------------------------------------------------------------------ numbers in texts

namespace {

// ASCII digits alone count. QChar::isDigit would also accept the digits of other scripts, which
// scanNumber could not narrow to a char.
bool isDigit(QChar c) {
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

// One reading of a text as a number: digits grouped by `thousands` (none when
// null) and a fraction after `decimal`. Hand-written: it runs for every cell.
std::optional<CellNumber> scanNumber(QStringView t, QChar decimal, QChar thousands) {
    const qsizetype n = t.size();
    qsizetype i = 0;
    // The loops below stop the integer digits at 40 characters and the fraction at 46, so the
    // sign, the digits and the point stay inside the buffer. A change to one of these limits has
    // to keep that so.
    char buf[48];
    int len = 0;
    if (i < n && t[i] == u'-') {
        buf[len++] = '-';
        ++i;
    }
    const qsizetype start = i;
    int intDigits = 0, groupLen = 0, groups = 0;
    for (; i < n; ++i) {
        const QChar ch = t[i];
        if (isDigit(ch)) {
            if (len >= 40) return std::nullopt;
            buf[len++] = static_cast<char>(ch.unicode());
            ++intDigits;
            ++groupLen;
        } else if (!thousands.isNull() && ch == thousands) {
            // The first group may have one to three digits, later ones exactly three. With "." as
            // the separator "1.234.567" passes, while "1234.567" fails here because four digits
            // stand before the first separator.
            if (groups == 0 ? (groupLen < 1 || groupLen > 3) : groupLen != 3) return std::nullopt;
            ++groups;
            groupLen = 0;
        } else {
            break;
        }
    }
    // The last group is checked here because no separator follows it: "1.23" with "." for
    // thousands is refused. The test for no digits has to come before the next line, which reads
    // t[start], a position that an empty text or a lone "-" does not have.
    if (intDigits == 0 || (groups > 0 && groupLen != 3)) return std::nullopt;
    if (t[start] == u'0' && intDigits > 1) return std::nullopt;  // leading zeros: a code
    int decimals = 0;
    if (i < n && t[i] == decimal) {
        buf[len++] = '.';
        for (++i; i < n && isDigit(t[i]); ++i) {
            if (len >= 46) return std::nullopt;
            buf[len++] = static_cast<char>(t[i].unicode());
            ++decimals;
        }
        if (decimals == 0) return std::nullopt;
    }
    // Anything left after the number, such as a unit, makes the whole text no number. Fifteen
    // significant digits are what a double holds without changing one of them.
    if (i != n || intDigits + decimals > 15) return std::nullopt;
    // A long run of digits with neither grouping nor decimals is taken for a code and stays text,
    // so that a spreadsheet does not shorten or round it.
    if (groups == 0 && decimals == 0 && intDigits > kCodeDigits) return std::nullopt;
    double v = 0;
    // The buffer holds the invariant form, whatever separators the text used, and from_chars
    // ignores the locale. It needs no terminating zero, since the end is passed.
    const auto res = std::from_chars(buf, buf + len, v);
    if (res.ec != std::errc() || res.ptr != buf + len) return std::nullopt;
    if (v == 0) v = 0;  // no "-0"
    // Up to three digits before the decimals a grouped format shows them as
    // written, and a column of amounts keeps one format.
    const bool grouped = groups > 0 || (!thousands.isNull() && intDigits <= 3);
    // With "." for thousands, "250,00" is marked grouped just as "1.250,00" is, but "1250,00" is
    // not.
    return CellNumber{v, decimals, grouped};
}

// "1.2025" to "12.2025": a month and its year, not a number.
bool isMonthText(QStringView t, const CellNumber& n) {
    // Four decimals and a value from 1 to below 13 are the cheap filter; the text is taken apart
    // after that. "12.2025" passes as December 2025, whereas "1.1850" stays a number because its
    // year lies outside 1900 to 2099.
    if (n.decimals != 4 || n.value < 1 || n.value >= 13) return false;
    const qsizetype dot = t.indexOf(u'.');
    // A number written with a decimal comma, "1,2025", has no point and so is not read as a month.
    if (dot < 1) return false;
    bool okMonth = false, okYear = false;
    const int month = t.left(dot).toInt(&okMonth);
    const int year = t.mid(dot + 1).toInt(&okYear);
    return okMonth && okYear && month >= 1 && month <= 12 && year >= 1900 && year <= 2099;
}

}  // namespace

// Tries the regional form first and the invariant form second, so the regional reading wins where
// both are possible: with "." for thousands, "1.234" is 1234, while "1.23" fails as a group and is
// then read as 1.23. The text must start with a digit or a minus sign, so a leading blank or "+"
// makes it no number.
std::optional<CellNumber> numberInText(QStringView text, QChar decimalSeparator, QChar thousandsSeparator) {
    if (text.isEmpty() || !(isDigit(text[0]) || text[0] == u'-')) return std::nullopt;
    std::optional<CellNumber> n = scanNumber(text, decimalSeparator, thousandsSeparator);
    if (!n && decimalSeparator != u'.') n = scanNumber(text, QLatin1Char('.'), QChar());
    // Without this test a month such as "1.2025" would reach the workbook as the number 1.2025.
    if (n && n->decimals > 0 && isMonthText(text, *n)) return std::nullopt;
    return n;
}

namespace {

// A text that numberInText reads in the invariant form ("2537.25") in the list's
// regional form ("2537,25"); any other text as it stands, a number already in the
// regional form too ("2.537,25").
QString regionalNumberText(const QString& text, const ExportOptions& o) {
    if (o.decimalSeparator == u'.' || !numberInText(text, o.decimalSeparator, o.thousandsSeparator) ||
        scanNumber(text, o.decimalSeparator, o.thousandsSeparator))
        return text;
    // A text that gets here was read by the invariant scan, which allows no grouping, so it has a
    // single point and replacing every point changes one character.
    QString out = text;
    out.replace(u'.', o.decimalSeparator);
    return out;
}

}  // namespace

// Returns an invalid date for whatever is not a date. The text may be shorter than the pattern but
// not longer, which also refuses every text when the pattern is empty.
QDate dateInText(const QString& text, const QString& pattern) {
    // Cheap refusals first: most texts are names and numbers.
    if (text.size() < 6 || text.size() > pattern.size() || !isDigit(text[0]) || !isDigit(text.back()))
        return {};
    // A pattern with other letters, digits, a backslash or an apostrophe is refused as a whole,
    // since fromString may give such characters a meaning of their own.
    for (const QChar ch : pattern)
        if (ch != u'd' && ch != u'M' && ch != u'y' && (ch.isLetterOrNumber() || ch == u'\\' || ch == u'\''))
            return {};
    return QDate::fromString(text, pattern);
}

// Makes a worksheet name from a title by dropping the characters a spreadsheet does not allow in
// one, then shortening it. The result may be empty, and writeXlsx then leaves the naming to the
// library.
QString sheetNameFor(const QString& title) {
    QString out;
    for (const QChar ch : title.simplified()) {
        if (ch.unicode() < 0x20 || QStringView(u"[]:*?/\\").contains(ch)) continue;
        out += ch;
    }
    out = out.trimmed();
    while (out.startsWith(u'\'')) out.remove(0, 1);
    if (out.size() > kSheetNameLength) {
        // Cut before the word that does not fit whole; a single word longer than
        // the name is cut where the name ends.
        qsizetype cut = kSheetNameLength;
        // A blank exactly at the limit means that the last word fits whole, so the cut can stay
        // there. Otherwise it moves back to the last blank before the limit, if there is one.
        if (!out[cut].isSpace()) {
            const qsizetype blank = out.left(kSheetNameLength).lastIndexOf(u' ');
            if (blank > 0) cut = blank;
        }
        out.truncate(cut);
        // No separator left hanging at the end ("... LUNA —").
        while (!out.isEmpty() && (out.back().isSpace() || QStringView(u"-\u2013\u2014,;").contains(out.back())))
            out.chop(1);
    }
    // A cut in the middle of a surrogate pair would leave half a character, which has no valid
    // UTF-8 form.
    if (!out.isEmpty() && out.back().isHighSurrogate()) out.chop(1);
    while (out.endsWith(u'\'')) out.chop(1);
    return out.trimmed();
}

// ------------------------------------------------------------------ rows and columns

namespace {

// Row 0 and column 0 hold the headings. The corner cell is not looked at, so a text standing there
// alone does not bring the heading into the export.
bool headingHasText(const Sheet& s, bool row) {
    const int n = row ? s.colCount() : s.rowCount();
    for (int i = 1; i <= n; ++i)
        if (!(row ? s.cell(0, i) : s.cell(i, 0)).text.isEmpty()) return true;
    return false;
}

}  // namespace

// Returns sheet row numbers in ascending order without the hidden rows. The heading row 0 comes
// first, and is left out when it has no text.
std::vector<int> exportRows(const Sheet& sheet) {
    std::vector<int> rows;
    if (sheet.rowShown(0) && headingHasText(sheet, true)) rows.push_back(0);
    for (int r = 1; r <= sheet.rowCount(); ++r)
        if (sheet.rowShown(r)) rows.push_back(r);
    return rows;
}

std::vector<int> exportCols(const Sheet& sheet) {
    std::vector<int> cols;
    if (sheet.colShown(0) && headingHasText(sheet, false)) cols.push_back(0);
    for (int c = 1; c <= sheet.colCount(); ++c)
        if (sheet.colShown(c)) cols.push_back(c);
    return cols;
}

// ------------------------------------------------------------------ CSV

bool writeCsv(const Sheet& sheet, const QString& path, const ExportOptions& options) {
    QFile f(path);
    // Opening truncates the file, so a write that fails later does not leave the previous content
    // in place.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    const QChar sep = options.fieldSeparator();
    // The UTF-8 byte order mark lets spreadsheet programs recognise the encoding; without it they
    // may read accented letters in the local code page.
    QByteArray out("\xEF\xBB\xBF");
    const auto rows = exportRows(sheet);
    const auto cols = exportCols(sheet);
    QString line;
    for (int r : rows) {
        line.clear();
        bool first = true;
        for (int c : cols) {
            // The separator is written before any of the skips below, so a covered or empty cell
            // still takes up its field and the columns stay aligned.
            if (!first) line += sep;
            first = false;
            const Span* span = sheet.spanAt(r, c);
            // In a merged area the top left cell carries the text; the cells it covers stay empty
            // fields.
            if (span && !(span->r1 == r && span->c1 == c)) continue;
            QString t = sheet.displayText(r, c);
            if (t.isEmpty()) continue;
            // A filled number shows "." and no grouping: written in the regional format.
            // A text that the workbook takes for a number is written as the list's
            // regional format reads it, so that a spreadsheet sums it too.
            const ValueKind kind = sheet.cell(r, c).value.kind;
            // For a heading, a tick box or a list cell the stored value is passed over and the
            // shown text decides. xlsxCell applies the same condition, and the two should change
            // together.
            const bool typed = r > 0 && !sheet.isTickBox(r, c) && sheet.style(r, c).kind != KindList;
            if (typed && (kind == ValueKind::Number || kind == ValueKind::Currency))
                t.replace(u'.', options.decimalSeparator);
            else if (!typed || kind == ValueKind::None)
                t = regionalNumberText(t, options);
            // The number test keeps "-5" as it is, while "-abc" gets the apostrophe. "+40" gets
            // one too, because numberInText does not accept a plus sign.
            const QChar lead = t.front();
            if ((lead == u'=' || lead == u'+' || lead == u'-' || lead == u'@') &&
                !numberInText(t, options.decimalSeparator, options.thousandsSeparator))
                t.prepend(u'\'');  // a text, not a formula
            // This comes last, so that the quotes enclose the final text with its apostrophe and
            // decimal separator: an explicit comma as field separator makes "2537,25" a quoted
            // field.
            if (t.contains(sep) || t.contains(u'"') || t.contains(u'\n') || t.contains(u'\r') ||
                t.startsWith(u' ') || t.endsWith(u' '))
                t = u'"' + t.replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
            line += t;
        }
        out += line.toUtf8();
        out += "\r\n";
    }
    return f.write(out) == out.size() && f.flush();
}

// ------------------------------------------------------------------ XLSX

namespace {

lxw_color_t rgb(QRgb c) {
    return static_cast<lxw_color_t>(c & 0xFFFFFFu);
}

// Width 0 is still a line, the thinnest one. A negative width or one above 2 draws none.
uint8_t borderKind(int width) {
    switch (width) {
        case 0:
            return LXW_BORDER_HAIR;
        case 1:
            return LXW_BORDER_THIN;
        case 2:
            return LXW_BORDER_MEDIUM;
        default:
            return LXW_BORDER_NONE;
    }
}

// The family the engine draws a font name with ("MS Sans Serif" is drawn as
// Liberation Sans), so that the workbook names a font the machine has.
class FamilyResolver {
public:
    // The answer is kept by family name alone, so the size of the first request serves for later
    // sizes too.
    QString operator()(const QString& family, double size) {
        auto it = known_.find(family);
        if (it != known_.end()) return it->second;
        QString resolved = family;
        // Font lookup needs a running QGuiApplication. Without one the name is passed on
        // unresolved.
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            const QString real = QFontInfo(makeFont(family, size)).family();
            if (!real.isEmpty()) resolved = real;
        }
        return known_.emplace(family, resolved).first->second;
    }

private:
    std::map<QString, QString> known_;
};

// A cell's number format: none, a number with decimals (and grouping), a date.
enum : int { kFmtNone = -1, kFmtDate = 1000, kFmtDateTime = 1001, kFmtGrouped = 100 };

// The spreadsheet's number format: dates in the short date pattern, months "m".
QByteArray numFormatCode(int fmt, const QString& shortDate) {
    // Dates are built from the pattern: "dd.MM.yyyy" becomes "dd.mm.yyyy", and any other letter
    // gets a backslash so that the spreadsheet prints it as it stands. kFmtNone is not handled
    // here; the caller leaves it out.
    if (fmt == kFmtDate || fmt == kFmtDateTime) {
        QByteArray code;
        for (const QChar ch : shortDate) {
            if (ch == u'M')
                code += 'm';
            else if (ch == u'd' || ch == u'y')
                code += static_cast<char>(ch.unicode());
            else if (ch.isLetter())
                code += "\\" + QString(ch).toUtf8();
            else
                code += QString(ch).toUtf8();
        }
        return fmt == kFmtDate ? code : code + " hh:mm:ss";
    }
    // The remainder gives the decimals and the hundred marks grouping: 2 gives "0.00" and 102
    // gives "#,##0.00".
    const int decimals = fmt % kFmtGrouped;
    QByteArray code = fmt >= kFmtGrouped ? "#,##0" : "0";
    if (decimals > 0) code += "." + QByteArray(decimals, '0');
    return code;
}

// What goes into one workbook cell.
struct XlsxCell {
    enum Kind { Blank, Number, Text } kind = Blank;
    double number = 0;
    int fmt = kFmtNone;
};

// Decides what a cell becomes in the workbook. A typed value comes first and keeps its stored
// number, whatever the shown text is; after that the text is tried as a number, then as a date,
// and otherwise stays text.
XlsxCell xlsxCell(const Sheet& sheet, int r, int c, const QString& text, const ExportOptions& o) {
    XlsxCell out;
    const CellValue& v = sheet.cell(r, c).value;
    const bool typed = r > 0 && !sheet.isTickBox(r, c) && sheet.style(r, c).kind != KindList;
    if (typed && v.kind != ValueKind::None) {
        switch (v.kind) {
            case ValueKind::Number:
            case ValueKind::Currency:
                out.kind = XlsxCell::Number;
                out.number = v.number;
                // The clamp keeps the decimals well below kFmtGrouped. A larger count would run
                // into the grouping mark and be decoded as another format.
                out.fmt = std::clamp<int>(v.decimals, 0, 30) + (v.grouped ? kFmtGrouped : 0);
                return out;
            case ValueKind::Date:
            case ValueKind::DateTime:
                out.kind = XlsxCell::Number;
                out.number = v.number;
                out.fmt = v.kind == ValueKind::Date ? kFmtDate : kFmtDateTime;
                return out;
            default:
                out.kind = text.isEmpty() ? XlsxCell::Blank : XlsxCell::Text;
                return out;
        }
    }
    if (text.isEmpty()) return out;
    // Heading cells go through this test as well, so a heading "2024" is written as a number; the
    // date test below leaves row 0 out.
    if (auto num = numberInText(text, o.decimalSeparator, o.thousandsSeparator)) {
        out.kind = XlsxCell::Number;
        out.number = num->value;
        out.fmt = num->decimals + (num->grouped ? kFmtGrouped : 0);
        return out;
    }
    if (r > 0) {
        const QDate d = dateInText(text, o.shortDate);
        if (d.isValid()) {
            // Spreadsheets store a date as a count of days. Counting from this day matches their
            // numbering from March 1900 on: 1 January 2025 gives 45658.
            static const QDate epoch(1899, 12, 30);
            out.kind = XlsxCell::Number;
            out.number = static_cast<double>(epoch.daysTo(d));
            out.fmt = kFmtDate;
            return out;
        }
    }
    out.kind = XlsxCell::Text;
    return out;
}

// A text cell's text without the blanks at its end: on paper they only pad the
// cell, in a workbook they stay in the value ("POPESCU ION   ") and spoil sorting,
// filters and formulas. Leading blanks, an indent, stay.
QString withoutTrailingBlanks(QString text) {
    while (!text.isEmpty() && text.back().isSpace()) text.chop(1);
    return text;
}

QString hfSection(const QString& text) {
    QString t = text;
    // The ampersand has to be doubled before the fields are replaced, or the "&" of "&P" would be
    // doubled too. "A&B $P" becomes "A&&B &P".
    t.replace(u'&', QStringLiteral("&&"));
    t.replace(QStringLiteral("$P"), QStringLiteral("&P"));
    t.replace(QStringLiteral("$N"), QStringLiteral("&N"));
    t.replace(QStringLiteral("$D"), QStringLiteral("&D"));
    return t;
}

}  // namespace

// Goes through the header line by line and, within a line, from left to right. Every section with
// text becomes a title line of its own, so one header line can give up to three.
std::vector<TitleLine> titleLines(const PageSetup& setup) {
    std::vector<TitleLine> out;
    for (const auto& line : setup.header)
        for (int s = 0; s < kSections; ++s) {
            const HeaderFooterCell& cell = line[static_cast<std::size_t>(s)];
            const QString text = cell.text.trimmed();
            // The page's own fields (its number, the count, the date) belong to a page.
            if (text.isEmpty() || text.contains(QLatin1String("$P")) || text.contains(QLatin1String("$N")) ||
                text.contains(QLatin1String("$D")))
                continue;
            out.push_back({text, cell, s == 0 ? HAlign::Left : s == 1 ? HAlign::Centre : HAlign::Right});
        }
    return out;
}

namespace {

// The header or footer text: a section per position, a line per header line,
// each line with its font when the whole fits the 255 characters allowed.
template <class Lines>
QByteArray hfText(const Lines& lines, FamilyResolver& family) {
    auto compose = [&](bool fonts) {
        QString out;
        const char* codes[] = {"&L", "&C", "&R"};
        for (int s = 0; s < kSections; ++s) {
            QStringList parts;
            // Empty lines above the last filled one are kept, so that the lines of the three
            // sections stay level with each other. A section with no text at all keeps -1 and
            // writes no code.
            int last = -1;
            for (int l = 0; l < static_cast<int>(lines.size()); ++l)
                if (!lines[l][s].text.isEmpty()) last = l;
            for (int l = 0; l <= last; ++l) {
                const HeaderFooterCell& cell = lines[l][s];
                QString part = hfSection(cell.text);
                if (fonts && !part.isEmpty()) {
                    const char* style = cell.bold && cell.italic ? "Bold Italic"
                                        : cell.bold              ? "Bold"
                                        : cell.italic            ? "Italic"
                                                                 : "Regular";
                    QString code = QStringLiteral("&\"%1,%2\"&%3")
                                       .arg(family(cell.family, cell.size), QLatin1String(style))
                                       .arg(std::max(1, static_cast<int>(std::lround(cell.size))));
                    if (cell.underline) code += QStringLiteral("&U");
                    // The font size ends the code, so a digit right after it would be read as part
                    // of the size: size 12 before "2024" needs "&12 2024".
                    if (isDigit(part.front())) code += u' ';
                    part = code + part;
                }
                parts << part;
            }
            if (!parts.isEmpty()) out += QLatin1String(codes[s]) + parts.join(u'\n');
        }
        return out.toUtf8();
    };
    // Falls back in steps: with fonts, then without them, then cut short. size() counts UTF-8
    // bytes here, so a text with accented letters gives up its fonts before it reaches 255
    // characters.
    QByteArray text = compose(true);
    if (text.size() > 255) text = compose(false);
    if (text.size() > 255) text = QString::fromUtf8(text).left(250).toUtf8();
    return text;
}

// An unknown or empty paper name is treated as A4.
uint8_t paperCode(const QString& paper) {
    static const struct {
        const char* name;
        uint8_t code;
    } known[] = {{"A4", 9}, {"A3", 8}, {"A5", 11}, {"B4", 12}, {"B5", 13}, {"LETTER", 1}, {"LEGAL", 5}};
    const QString n = paper.trimmed().toUpper();
    for (const auto& k : known)
        if (n == QLatin1String(k.name)) return k.code;
    return 9;
}

}  // namespace

// Builds the workbook in memory and writes it out at the end. The order counts: the default font
// is set before the column widths are worked out, rowAt and colAt are filled before spans and page
// breaks use them, and workbook_close comes last. That call also frees the workbook, so an early
// return added in between would have to close it as well.
bool writeXlsx(const Sheet& sheet, const PageSetup& setup, const QString& path,
               const ExportOptions& options) {
    const QByteArray file = QFile::encodeName(path);
    lxw_workbook* wb = workbook_new(file.constData());
    if (!wb) return false;
    const QByteArray name = sheetNameFor(options.title).toUtf8();
    // A title that is empty or that the library refuses gives a null name, and the library then
    // picks a default sheet name.
    const bool named = !name.isEmpty() && workbook_validate_sheet_name(wb, name.constData()) == LXW_NO_ERROR;
    lxw_worksheet* ws = workbook_add_worksheet(wb, named ? name.constData() : nullptr);

    // The workbook's default font is the list's own: column widths are counted
    // in its digits, and a spreadsheet program lays the pages out with it.
    FamilyResolver family;
    const CellStyle& base = sheet.defaultStyle();
    const QByteArray baseFamily = family(base.family, base.size).toUtf8();
    if (lxw_format* def = STAILQ_FIRST(wb->formats)) {
        format_set_font_name(def, baseFamily.constData());
        format_set_font_size(def, base.size);
    }
    const QFont baseFont = makeFont(QString::fromUtf8(baseFamily), base.size);
    // Widths are measured on the print device, not the screen. The lower bound of 1 keeps the
    // division in the column widths from meeting zero.
    const double digit =
        std::max(1.0, std::round(QFontMetricsF(baseFont, measureDevice()).horizontalAdvance(u'0')));
    const double padding = 2 * std::ceil(digit / 4) + 1;

    std::map<std::pair<std::uint32_t, int>, lxw_format*> formats;
    // Makes one workbook format for each pair of style and number format in use. The number format
    // belongs in the key because cells of one style can hold texts, amounts and dates. The
    // workbook owns the formats and frees them when it is closed.
    auto format = [&](std::uint32_t si, int fmt) {
        auto key = std::make_pair(si, fmt);
        auto it = formats.find(key);
        if (it != formats.end()) return it->second;
        const CellStyle& s = sheet.pool().at(si);
        lxw_format* f = workbook_add_format(wb);
        format_set_font_name(f, family(s.family, s.size).toUtf8().constData());
        format_set_font_size(f, s.size);
        if (s.bold) format_set_bold(f);
        if (s.italic) format_set_italic(f);
        if (s.underline) format_set_underline(f, LXW_UNDERLINE_SINGLE);
        // Black is left at the format's default colour; the mask ignores the alpha byte.
        if ((s.fore & 0xFFFFFFu) != 0) format_set_font_color(f, rgb(s.fore));
        if (s.hasBack) {
            format_set_pattern(f, LXW_PATTERN_SOLID);
            format_set_bg_color(f, rgb(s.back));
        }
        format_set_align(f, s.h == HAlign::Centre  ? LXW_ALIGN_CENTER
                            : s.h == HAlign::Right ? LXW_ALIGN_RIGHT
                                                   : LXW_ALIGN_LEFT);
        format_set_align(f, s.v == VAlign::Top      ? LXW_ALIGN_VERTICAL_TOP
                            : s.v == VAlign::Centre ? LXW_ALIGN_VERTICAL_CENTER
                                                    : LXW_ALIGN_VERTICAL_BOTTOM);
        if (s.wrap) format_set_text_wrap(f);
        format_set_left(f, borderKind(s.border[SideLeft].width));
        format_set_top(f, borderKind(s.border[SideTop].width));
        format_set_right(f, borderKind(s.border[SideRight].width));
        format_set_bottom(f, borderKind(s.border[SideBottom].width));
        if (s.border[SideLeft].width >= 0) format_set_left_color(f, rgb(s.border[SideLeft].colour));
        if (s.border[SideTop].width >= 0) format_set_top_color(f, rgb(s.border[SideTop].colour));
        if (s.border[SideRight].width >= 0) format_set_right_color(f, rgb(s.border[SideRight].colour));
        if (s.border[SideBottom].width >= 0) format_set_bottom_color(f, rgb(s.border[SideBottom].colour));
        if (fmt != kFmtNone) format_set_num_format(f, numFormatCode(fmt, options.shortDate).constData());
        formats.emplace(key, f);
        return f;
    };
    // Fonts of the runs of rich-text cells.
    std::map<std::tuple<QString, double, int>, lxw_format*> runFormats;
    auto runFormat = [&](const TextRun& run, const CellStyle& st) {
        // A run without a family of its own takes that of its cell.
        const QString fam = run.family.isEmpty() ? st.family : run.family;
        const int flags = (run.bold ? 1 : 0) | (run.italic ? 2 : 0) | (run.underline ? 4 : 0);
        auto key = std::make_tuple(fam, run.size, flags);
        auto it = runFormats.find(key);
        if (it != runFormats.end()) return it->second;
        lxw_format* f = workbook_add_format(wb);
        format_set_font_name(f, family(fam, run.size).toUtf8().constData());
        format_set_font_size(f, run.size);
        if (run.bold) format_set_bold(f);
        if (run.italic) format_set_italic(f);
        if (run.underline) format_set_underline(f, LXW_UNDERLINE_SINGLE);
        if ((st.fore & 0xFFFFFFu) != 0) format_set_font_color(f, rgb(st.fore));
        return runFormats.emplace(key, f).first->second;
    };

    const auto rows = exportRows(sheet);
    const auto cols = exportCols(sheet);
    // These map a sheet row or column to its place in the workbook, with -1 for one that is not
    // exported. The extra element is for heading 0. With two title lines and exported rows 0, 1
    // and 3, rowAt holds 2, 3, -1 and 4.
    std::vector<int> rowAt(static_cast<std::size_t>(sheet.rowCount()) + 1, -1);
    std::vector<int> colAt(static_cast<std::size_t>(sheet.colCount()) + 1, -1);
    // The list's title lines (its page header without the page fields) stand as the
    // first rows of the sheet, so that the file reads on screen as the list does on
    // paper; the print area starts under them, the page header printing them.
    const std::vector<TitleLine> titles = titleLines(setup);
    const int T = static_cast<int>(titles.size());
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) rowAt[rows[i]] = T + i;
    for (int j = 0; j < static_cast<int>(cols.size()); ++j) colAt[cols[j]] = j;

    // Column widths are given in digits of the default font, without the cell padding. A digit of
    // 7 makes the padding 5, so a column 75 wide comes to 10 digits. One narrower than the padding
    // gets 0.
    for (int j = 0; j < static_cast<int>(cols.size()); ++j)
        worksheet_set_column(ws, j, j, std::max(0.0, (sheet.colWidth(cols[j]) - padding) / digit), nullptr);
    // Every height explicit, so that a spreadsheet program does not fit rows to its fonts.
    for (int i = 0; i < static_cast<int>(rows.size()); ++i)
        worksheet_set_row(ws, T + i, sheet.rowHeight(rows[i]) * 0.75, nullptr);
    for (int t = 0; t < T; ++t) {
        const TitleLine& line = titles[static_cast<std::size_t>(t)];
        lxw_format* f = workbook_add_format(wb);
        format_set_font_name(f, family(line.cell.family, line.cell.size).toUtf8().constData());
        format_set_font_size(f, line.cell.size);
        if (line.cell.bold) format_set_bold(f);
        if (line.cell.italic) format_set_italic(f);
        if (line.cell.underline) format_set_underline(f, LXW_UNDERLINE_SINGLE);
        format_set_align(f, line.align == HAlign::Centre  ? LXW_ALIGN_CENTER
                            : line.align == HAlign::Right ? LXW_ALIGN_RIGHT
                                                          : LXW_ALIGN_LEFT);
        const QByteArray text = line.text.toUtf8();
        // The library refuses to merge a single cell, so a sheet of one column takes the title as
        // a plain string.
        if (cols.size() > 1)
            worksheet_merge_range(ws, t, 0, t, static_cast<lxw_col_t>(cols.size() - 1), text.constData(), f);
        else
            worksheet_write_string(ws, t, 0, text.constData(), f);
    }

    // Writes sheet cell (r, c) at workbook position (i, j). The positions are passed separately
    // because title lines and hidden rows or columns shift them.
    auto writeCell = [&](int i, int j, int r, int c) {
        const Cell& cell = sheet.cell(r, c);
        const QString shown = sheet.displayText(r, c);
        const XlsxCell x = xlsxCell(sheet, r, c, shown, options);
        const QString text = x.kind == XlsxCell::Text ? withoutTrailingBlanks(shown) : shown;
        lxw_format* f = format(cell.style, x.fmt);
        if (x.kind == XlsxCell::Number) {
            worksheet_write_number(ws, i, j, x.number, f);
        } else if (x.kind == XlsxCell::Blank) {
            // An empty cell is still written, so that its borders and fill appear.
            worksheet_write_blank(ws, i, j, f);
        } else if (cell.runs && cell.runs->size() > 1) {
            std::vector<QByteArray> texts;
            std::vector<lxw_rich_string_tuple> tuples;
            const CellStyle& st = sheet.pool().at(cell.style);
            // Finds the last run that has text, since that is where the blanks at the end of the
            // cell stand. Blanks at the end of earlier runs separate words and are kept. The start
            // value matches no run.
            std::size_t lastRun = cell.runs->size();
            for (std::size_t k = 0; k < cell.runs->size(); ++k)
                if (!(*cell.runs)[k].text.isEmpty()) lastRun = k;
            for (std::size_t k = 0; k < cell.runs->size(); ++k) {
                const TextRun& run = (*cell.runs)[k];
                const QString runText = k == lastRun ? withoutTrailingBlanks(run.text) : run.text;
                if (runText.isEmpty()) continue;
                texts.push_back(runText.toUtf8());
                tuples.push_back({runFormat(run, st), nullptr});
            }
            // The pointers are taken once tuples has its final size, because growing the vector
            // would move its elements. texts has to outlive the call below for the same reason:
            // the tuples point into it.
            std::vector<lxw_rich_string_tuple*> list;
            for (std::size_t k = 0; k < tuples.size(); ++k) {
                tuples[k].string = texts[k].data();
                list.push_back(&tuples[k]);
            }
            list.push_back(nullptr);
            // Rich text needs at least two fragments. With fewer left after the empty runs are
            // dropped, or when the library refuses the list, the cell is written as a plain string
            // in the cell's own format.
            if (tuples.size() < 2 || worksheet_write_rich_string(ws, i, j, list.data(), f) != LXW_NO_ERROR)
                worksheet_write_string(ws, i, j, text.toUtf8().constData(), f);
        } else {
            worksheet_write_string(ws, i, j, text.toUtf8().constData(), f);
        }
    };

    for (int i = 0; i < static_cast<int>(rows.size()); ++i)
        for (int j = 0; j < static_cast<int>(cols.size()); ++j) {
            const int r = rows[i], c = cols[j];
            // Cells of merged areas are left to the loop over the spans below, which knows how
            // much of each area is exported.
            if (sheet.spanAt(r, c)) continue;
            writeCell(T + i, j, r, c);
        }
    for (const Span& s : sheet.spans()) {
        // Finds the first and last exported row and column of the area. If it covers rows 2 to 4
        // and row 2 is hidden, the merge runs over rows 3 and 4, and the text still comes from the
        // area's own top left cell.
        int i1 = -1, i2 = -1, j1 = -1, j2 = -1;
        for (int r = s.r1; r <= s.r2; ++r)
            if (rowAt[r] >= 0) {
                if (i1 < 0) i1 = rowAt[r];
                i2 = rowAt[r];
            }
        for (int c = s.c1; c <= s.c2; ++c)
            if (colAt[c] >= 0) {
                if (j1 < 0) j1 = colAt[c];
                j2 = colAt[c];
            }
        if (i1 < 0 || j1 < 0) continue;
        if (i1 != i2 || j1 != j2) {
            const XlsxCell x = xlsxCell(sheet, s.r1, s.c1, sheet.displayText(s.r1, s.c1), options);
            // The merge writes its string into the first cell, so it is made with an empty one and
            // writeCell then puts the real number or text over it. In the other order the merge
            // would wipe out the value. Both ask for the same style and number format and so share
            // one format.
            worksheet_merge_range(ws, i1, j1, i2, j2, "", format(sheet.cell(s.r1, s.c1).style, x.fmt));
        }
        writeCell(i1, j1, s.r1, s.c1);
    }

    // Page set-up, and the engine's own pages: a break before every page it
    // starts, so that a spreadsheet program prints the same pages.
    if (setup.landscape) worksheet_set_landscape(ws);
    worksheet_set_paper(ws, paperCode(setup.paper));
    // The library takes margins in inches, hence the division by the units per inch.
    worksheet_set_margins(ws, setup.marginLeft / kUnitDpi, setup.marginRight / kUnitDpi,
                          setup.marginTop / kUnitDpi, setup.marginBottom / kUnitDpi);
    if (setup.centreHorizontally) worksheet_center_horizontally(ws);
    const QByteArray header = hfText(setup.header, family), footer = hfText(setup.footer, family);
    // The library wants a distance above zero, so 0 is passed as 0.01 inch.
    lxw_header_footer_options headerOpt{std::max(0.01, setup.headerDistance / kUnitDpi), nullptr, nullptr,
                                        nullptr};
    lxw_header_footer_options footerOpt{std::max(0.01, setup.footerDistance / kUnitDpi), nullptr, nullptr,
                                        nullptr};
    worksheet_set_header_opt(ws, header.isEmpty() ? "" : header.constData(), &headerOpt);
    worksheet_set_footer_opt(ws, footer.isEmpty() ? "" : footer.constData(), &footerOpt);

    // Texts running over the last column print on no page of their own.
    if (!rows.empty() && !cols.empty())
        worksheet_print_area(ws, static_cast<lxw_row_t>(T), 0, static_cast<lxw_row_t>(T + rows.size() - 1),
                             static_cast<lxw_col_t>(cols.size() - 1));
    const PageLayout layout = paginate(sheet, setup);
    // Both count from the workbook's first row and column to just past the last heading, title
    // lines included. With two title lines and the heading row alone, headRows is 3: rows 0 to 2
    // are frozen on screen, while row 2 alone repeats on paper.
    int headRows = 0, headCols = 0;
    for (int r : layout.headRows)
        if (rowAt[r] >= 0) headRows = std::max(headRows, rowAt[r] + 1);
    // Starts at the heading column, which is therefore frozen even when frozenCols is 0. The upper
    // bound keeps the index inside colAt.
    for (int c = 0; c <= std::min(sheet.frozenCols(), sheet.colCount()); ++c)
        if (colAt[c] >= 0) headCols = std::max(headCols, colAt[c] + 1);
    if (headRows > 0 || headCols > 0) worksheet_freeze_panes(ws, headRows, headCols);
    if (headRows > T) worksheet_repeat_rows(ws, static_cast<lxw_row_t>(T), static_cast<lxw_row_t>(headRows - 1));
    if (!layout.headCols.empty() && colAt[0] >= 0) worksheet_repeat_columns(ws, 0, 0);
    if (layout.ok) {
        std::vector<lxw_row_t> hBreaks;
        // The first page needs no break, so counting starts at 1. A break is given as the row that
        // opens the new page, and the comparison with T leaves out both a row that is not exported
        // and the first data row.
        for (std::size_t k = 1; k < layout.rowPages.size(); ++k)
            if (!layout.rowPages[k].empty() && rowAt[layout.rowPages[k].front()] > T)
                hBreaks.push_back(rowAt[layout.rowPages[k].front()]);
        std::vector<lxw_col_t> vBreaks;
        for (std::size_t k = 1; k < layout.colPages.size(); ++k)
            if (!layout.colPages[k].empty() && colAt[layout.colPages[k].front()] > 0)
                vBreaks.push_back(static_cast<lxw_col_t>(colAt[layout.colPages[k].front()]));
        // The library reads the list up to a zero, so the zero is appended last and no break may
        // itself be 0, which the conditions above ensure. With more than 1023 breaks none are set,
        // and the spreadsheet program divides the pages itself.
        if (!hBreaks.empty() && hBreaks.size() <= 1023) {
            hBreaks.push_back(0);
            worksheet_set_h_pagebreaks(ws, hBreaks.data());
        }
        if (!vBreaks.empty() && vBreaks.size() <= 1023) {
            vBreaks.push_back(0);
            worksheet_set_v_pagebreaks(ws, vBreaks.data());
        }
    }
    // The file is written here, so a path that cannot be written shows up at this point. The
    // workbook, its sheet and its formats are freed by the call, even when it fails, and must not
    // be used afterwards.
    const lxw_error err = workbook_close(wb);
    if (err != LXW_NO_ERROR) {
        qCWarning(lcPrint) << "spreadsheet export failed:" << lxw_strerror(err);
        return false;
    }
    return true;
}

}  // namespace corvalt::print
