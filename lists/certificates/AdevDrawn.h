// What the certificates drawn from code on the window's Tabulor1 share: the page of
// narrow equal columns with its labels and filled-in values, the drawing steps that
// are passed over when they fail, the number row and the title, the employee's
// identity, address and employment rows, the numbers and dates as the certificates
// write them, the unit's row of the text letterhead and the picture files.
#pragma once

#include <QByteArray>
#include <QFont>
#include <QString>

#include <cstdint>
#include <memory>

#include "platform/value/Value.h"

namespace stravon {
class DBRecordset;
}
namespace corvalt::print {
class TabulorGrid;
}

namespace corvalt::lists::mod_LsAdev {
class AdevWindow;
}

namespace corvalt::lists::mod_LsAdev::drawn {

// Runs one drawing step; a step that fails is passed over and the next one runs.
template <class F>
void Step(F&& f) {
    try {
        f();
    } catch (...) {
    }
}

// Horizontal alignment codes of the grid.
inline constexpr int kLeft = 0;
inline constexpr int kCentre = 1;
inline constexpr int kRight = 2;

// One certificate's page on a grid of narrow columns, with its two fonts.
struct Page {
    corvalt::print::TabulorGrid* g = nullptr;
    QFont regular{QStringLiteral("Courier New"), 10};
    QFont bold{QStringLiteral("Courier New"), 10, QFont::Bold};

    // A text merged over columns c1 to c2 of the row, in the grid font.
    void label(int row, int c1, int c2, const QString& text, int align = -1) const;
    // The same in the bold font.
    void boldLabel(int row, int c1, int c2, const QString& text, int align = -1) const;
    // A filled-in value: merged, bold, underlined by a bottom border.
    void value(int row, int c1, int c2, const QString& text, int align = kCentre) const;
    // Thin lines on the given sides (1 left, 2 top, 3 right, 4 bottom) of a range.
    void lines(int r1, int c1, int r2, int c2, std::initializer_list<int> sides) const;
    // The title "ADEVERINTA" over columns 1 to `cols` of the row: bold 18, row height 35.
    void title(int row, int cols) const;
};

// The employee number of the current row of FormObj's employee grid; 0 when none.
int32_t CurrentMarca();

// A builder's statement, written to the trace file and run; null when it fails (the
// builder stops then, as mod_LsAdev::StopsOn tells, without a message of its own).
std::shared_ptr<stravon::DBRecordset> Query(const QString& sql);

// The start of a certificate on the window's Tabulor1: the grid cleared, portrait, the
// status text of the reading; null when the window has no such grid.
corvalt::print::TabulorGrid* BeginCertificate(AdevWindow& w);
// The data read: the status text of the drawing, the busy flag, the grid's commands off.
void StartDrawing(corvalt::print::TabulorGrid* g);

// The purpose text at row r over the page's width and the row below it, top-aligned,
// the rows fitted to the text and never lower than the row above.
void PurposeText(const Page& p, int r, int cols, const QString& text);

// The page header of the free-layout certificates: the picture "antet.jpg" of the Antet
// folder when it can be read, its text lines emptied (none of an earlier certificate
// stays); otherwise the unit's header lines in the bold font.
void PageHeader(const Page& p);

// The end of a certificate: the grid's updating resumed, the busy flag and the status
// text cleared, the preview in `mode`, and the grid cleared once it closes.
void Finish(const Page& p, int mode);

// The rows r1 to r2 fitted to the wrapped text of the cell merged over them from
// (r1, c1) to column c2, measured over the merge's width (the grid's own fitting
// measures single cells only); the first row takes what the rows lack.
void FitMerged(const Page& p, int r1, int c1, int r2, int c2);

// The grid prepared as a page: header row and column hidden, the margins, the grid font
// and bottom alignment, `cols` columns 10 wide and `rows` rows 25 high appended.
void SetUpPage(const Page& p, int cols, int rows, double left, double top, double right, double bottom);

// The window's texts: a box's text, the certificate number as the number cell shows it
// (nothing for "" or "0"), the certificate date "dd.mm.yyyy" of TxDt_DataAdev.
QString NumberText(AdevWindow& w);
QString CertificateDate(AdevWindow& w);

// The number row "Nr." number "/" date at row r of the 65-column page.
void NumberRow(const Page& p, AdevWindow& w, int r);

// The employee's identity and address rows r to r + 5 (columns 1 to 65) of the person
// record `rs` (Nume, CNP, AI_*, Adr_*, Sex), the employment phrase at the end of row
// r + 5 after `Plecat`, and row r + 6: the unit's name, ", de la data de", the date
// `joined` and `end` in column 65.
void PersonRows(const Page& p, const std::shared_ptr<stravon::DBRecordset>& rs, int r, const QString& joined,
                const QString& end);

// A number as stored: no grouping, no fixed decimals, the system's decimal separator;
// an empty text for no value.
QString Plain(const corvalt::Value& v);
// An amount as Plain writes it.
QString Plain(const corvalt::Currency& amount);
// The value as a fixed-point amount of four decimals; 0 for no value.
corvalt::Currency AmountOf(const corvalt::Value& v);
// "dd/mm/yyyy" with the system's date separator; `empty` for no date.
QString Slashed(const corvalt::Value& v, const QString& empty = QString());
// The record's Sex is not 0 (an empty one included): the feminine wording.
bool IsWoman(const std::shared_ptr<stravon::DBRecordset>& rs);
// A field's text, trimmed.
QString Trimmed(const std::shared_ptr<stravon::DBRecordset>& rs, const char* field);
// The value of a field, Empty when the record has no such field.
corvalt::Value FieldValue(const std::shared_ptr<stravon::DBRecordset>& rs, const char* field);

// The unit's row for the text letterhead: CFGCorvalt of the unit, whatever the month.
QString UnitRowSql();

// The bytes of a file, empty when it cannot be read.
QByteArray BytesOf(const QString& path);
// A picture cell at (row, col): centred, of the picture kind, with the bytes (mode 2).
void PictureCell(corvalt::print::TabulorGrid* g, int row, int col, const QByteArray& bytes);
// The trace line of a picture file that could not be read.
void TraceMissingPicture();

}  // namespace corvalt::lists::mod_LsAdev::drawn
