// A worksheet file of the BIFF2 format written record by record: the caller creates
// the file, writes fonts, margins, header, footer, column widths and cells in the
// order it wants them, marks page breaks and closes the file. Row and column
// numbers count from 1. Every operation answers 0 or the number of the error that
// stopped it (6 for a value that does not fit its field, a text whose character
// the installation's code page lacks among them) and then writes nothing.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/value/Value.h"

namespace corvalt::lists {

class cExcelFile {
public:
    // The kinds of a cell.
    enum ValueType : int32_t { Integer = 0, Number = 1, Text = 2 };
    // The margin records.
    enum Margin : int32_t { Left = 38, Right = 39, Top = 40, Bottom = 41 };

    cExcelFile();
    ~cExcelFile();

    // Replaces a file of that name with one holding the opening record, the 24
    // default formats and the code page the texts are written in; the page breaks
    // start empty.
    int16_t CreateFile(const QString& fileName);
    // The page breaks (rows in ascending order) and the closing record; 0 and nothing
    // done without a file.
    int16_t CloseFile();
    // A new page starts at the row.
    int16_t InsertHorizPageBreak(int32_t row);
    // An integer cell below 0 is written as a number cell (the format's integer cell
    // is unsigned); one outside the 16-bit range does not fit.
    int16_t WriteValue(int32_t valueType, int32_t cellFontUsed, int32_t alignment, int32_t hiddenLocked, int32_t row,
                       int32_t col, const corvalt::Value& value, int32_t cellFormat = 0);
    int16_t XWriteValue(int32_t row, int32_t col, const corvalt::Value& value, int32_t valueType,
                        int32_t cellFontUsed = 0, int32_t alignment = 0, int32_t hiddenLocked = 0,
                        int32_t cellFormat = 0);
    int16_t SetMargin(int32_t margin, double value);
    int32_t SetColumnWidth(int32_t firstColumn, int32_t lastColumn, int32_t width);
    int16_t SetFont(const QString& name, int32_t height, int32_t format);
    int16_t SetHeader(const QString& text);
    int16_t SetFooter(const QString& text);
    // The password record (the password's key and verifier, never its characters);
    // the data of every record written after it is obfuscated with that password, so
    // that a spreadsheet program opens the file only with it. A password of 1 to 15
    // printable ASCII characters; an empty one, or a second password, answers 5 and
    // writes nothing; a longer one or another character answers 6.
    int16_t SetFilePassword(const QString& password);
    // The code page's number as the CODEPAGE record holds it (1250 for "CP1250"); 0
    // for a code page the record has no number for.
    static uint16_t codePageNumber(const QString& codePage);
    void PrintGridLines(bool on);
    void ProtectSpreadsheet(bool on);
    // The format count and the 24 default formats; an error reaches the caller.
    int16_t WriteDefaultFormats();
    // The two bytes of x, low byte first.
    static QByteArray MKI(int16_t x);

private:
    // The record's bytes written whole, or the error's number.
    int16_t put(const QByteArray& bytes);

    std::unique_ptr<QFile> file_;
    std::vector<uint16_t> breaks_;
    // The 16 obfuscation bytes once a password was written; empty before.
    QByteArray key_;
};

}  // namespace corvalt::lists
