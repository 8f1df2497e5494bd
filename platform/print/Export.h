// Spreadsheet and text exports of the visible grid: the heading row and column
// when shown and captioned, every shown row and column, hidden ones left out.
// Texts that read as plain numbers ("." decimals, no grouping, no leading
// zeros, at most 15 digits) are written as numbers with as many decimals as
// the text shows.
#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace corvalt::print {

class Sheet;
struct PageSetup;

// The number a cell text stands for, and its decimals; nothing for a text.
struct CellNumber {
    double value = 0;
    int decimals = 0;
};
std::optional<CellNumber> numberInText(const QString& text);

// The rows and columns an export writes, in order.
std::vector<int> exportRows(const Sheet& sheet);
std::vector<int> exportCols(const Sheet& sheet);

bool writeXlsx(const Sheet& sheet, const PageSetup& setup, const QString& path);
// Comma-separated UTF-8 (with a byte-order mark), CRLF line ends, quoted where needed.
bool writeCsv(const Sheet& sheet, const QString& path);

}  // namespace corvalt::print
