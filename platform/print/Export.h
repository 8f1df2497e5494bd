// Spreadsheet and text exports of the visible grid: the heading row and column
// when shown and captioned, every shown row and column, hidden ones left out.
//
// A cell that keeps the value it was filled with is written as that value (a
// number with the decimals and grouping its text shows, a date with its
// format, a text as a text however it looks). A cell that has only its text is
// written as a number when the text is one in the list's regional format
// ("2.537,25") or in the invariant one ("2537.25"); leading zeros, long digit
// runs (personal numeric codes, accounts) and month texts ("12.2025") stay
// texts. A text that is a whole date in the regional short date is a date.
#pragma once

#include <QChar>
#include <QDate>
#include <QString>
#include <QStringView>

#include "platform/print/PageSetup.h"
#include "platform/print/Sheet.h"

#include <optional>
#include <vector>

namespace corvalt::print {

class Sheet;
struct PageSetup;

// How a list is exported.
struct ExportOptions {
    QString title;  // the list's title: the workbook's sheet is named after it
    // The list's regional number format.
    QChar decimalSeparator = QLatin1Char(',');
    QChar thousandsSeparator = QLatin1Char('.');
    // The regional short date ("dd.MM.yyyy"): a text that is a whole date in
    // it is written as that date.
    QString shortDate = QStringLiteral("dd.MM.yyyy");
    // The CSV field separator; none: ";" where the decimal separator is ",", else ",".
    QChar csvSeparator;

    // The installation's regional setting, no title.
    static ExportOptions regional();
    QChar fieldSeparator() const;
};

// The number a cell text stands for, its decimals and whether it is shown with
// thousands grouped (so is a number of up to three whole digits in a format
// that groups); nothing for a text. No more than 15 significant digits; an
// integer of more than `kCodeDigits` digits without grouping is a code.
struct CellNumber {
    double value = 0;
    int decimals = 0;
    bool grouped = false;
};
inline constexpr int kCodeDigits = 10;
std::optional<CellNumber> numberInText(QStringView text, QChar decimalSeparator, QChar thousandsSeparator);
// The day a text written in `pattern` (days, months, years and separators, as
// "dd.MM.yyyy") stands for; an invalid date when it is not a whole date.
QDate dateInText(const QString& text, const QString& pattern);

// The name a workbook sheet gets for a list title: without the characters a
// sheet name may not hold, at most kSheetNameLength characters, a longer title
// cut before its first word that does not fit whole; empty when nothing is left.
inline constexpr int kSheetNameLength = 31;
QString sheetNameFor(const QString& title);

// The rows and columns an export writes, in order.
std::vector<int> exportRows(const Sheet& sheet);
std::vector<int> exportCols(const Sheet& sheet);

// The title rows a spreadsheet starts with: each text of the page header other
// than the page's number, count or date, line by line and left, centre, right, in
// its font and at its place.
struct TitleLine {
    QString text;
    HeaderFooterCell cell;
    HAlign align = HAlign::Centre;
};
std::vector<TitleLine> titleLines(const PageSetup& setup);

bool writeXlsx(const Sheet& sheet, const PageSetup& setup, const QString& path,
               const ExportOptions& options = ExportOptions::regional());
// UTF-8 (with a byte-order mark), CRLF line ends, the options' field separator,
// quoted where needed; numbers a fill gave, and texts the workbook writes as
// numbers, in the regional decimal separator;
// a text that a spreadsheet would run as a formula is written with the text
// mark "'" before it.
bool writeCsv(const Sheet& sheet, const QString& path,
              const ExportOptions& options = ExportOptions::regional());

}  // namespace corvalt::print
