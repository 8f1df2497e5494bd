// The detailed list of the sick-leave certificates of a period (type 2, sub-type 1):
// one block per employee, each on pages of its own, with the person's paid and
// calendar days, two rows per certificate and the summary by indemnity code. Joins
// the statistical list dispatcher from this file.
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <memory>

class QFont;
namespace stravon {
class DBRecordset;
}
namespace corvalt::print {
class TabulorGrid;
}

namespace corvalt::lists::modLsStatis {

void LsStatisFoiBDet();
std::shared_ptr<stravon::DBRecordset> GetRcsStatisFoiBDet();

// The select and joins of the certificates with their employee, pay record,
// extension, commission, work place and function, over the archive tables or the
// month's tables; the caller adds its WHERE conditions. The persons table is the
// current one in both.
QString SickCertificatesSelect(bool archive);
// The statement of the certificates of the months of a range over the working month
// `working` (year x 12 + month): the `months` months before it, or up to it with
// `including`; the archive tables for the months before the working month, the
// month's own tables for the working month (united to the archive in the working
// month, from the archive alone in an archived one). `conditions` follows the range
// in each part; the rows are ordered by `orderLead`, then year, month and first day.
QString SickCertificatesSql(int working, int months, bool including, bool archived, const QString& conditions,
                           const QString& orderLead);
// The certificates of one employee over the `months` months before the month in
// context, or up to it with `including`, oldest first: the statement above with the
// employee's condition, the status texts of the fetch; null after a failure, which
// is logged and shown.
std::shared_ptr<stravon::DBRecordset> GetRcsStatisFoiBDet(int32_t marca, int months, bool including);
// The same text with every "[@Arh]" marker (letter case ignored) replaced by "Arh"
// in the archive form and removed in the current one.
QString ResolveArchiveMarker(const QString& text, bool archive);

// The position of an indemnity code in the summary (1 to 24), after the summary's
// own order: "51" 16, "91" 17, "16" 18, "92" 19, "17" 20; 0 when it has none.
int SummaryPosition(const QString& code);
// The daily base as the list writes it in working month `working` (year x 12 +
// month): four decimals up to January 2011, two from February 2011.
QString DailyBaseText(double base, int working);
// The fund of a certificate's second row, by its stored code and Aviz.
QString FundText(const QString& storedCode, const QString& code, double aviz);

// The days of one indemnity code: calendar and paid; a table holds positions 1 to 24
// (SummaryPosition), 1 to 20 shown in the summary, 0 unused.
struct SickCodeDays {
    int calendar = 0;
    int paid = 0;
};
using SickCodeTable = std::array<SickCodeDays, 25>;
// Adds the days under the code's position; false when the code has none.
bool AddSickCodeDays(const QString& code, double calendar, double paid, SickCodeTable& table);

// The drawing of the certificates' lists, shared with the employee's list of medical
// certificates: the 23 columns after the grid's own (width charWidth x (characters +
// 1): 7, 11, then 6) with their alignments, the grid's header row and column hidden.
void SetSickColumns(corvalt::print::TabulorGrid* g, double charWidth);
// The person's box in rows r and r + 1 (two rows appended): name, CNP, paid and
// calendar days; name and CNP in `valueFont` when one is given.
void DrawSickPersonBox(corvalt::print::TabulorGrid* g, int r, const QString& name, const QString& cnp,
                       const QString& paid, const QString& calendar, const QFont* valueFont);
// The certificates' captions in rows r + 1 and r + 2 (three rows appended).
void DrawSickCaptions(corvalt::print::TabulorGrid* g, int r);
// One certificate's two rows r and r + 1, its texts as the list writes them.
struct SickLine {
    QString series, number, code, from, to, fund;
    QString employerDays, fundDays, employerAmount, fundAmount;
    QString base, paid, calendar, cnpChild;
};
void DrawSickLine(corvalt::print::TabulorGrid* g, int r, const SickLine& line);
// The days per code in rows r + 1 to r + 3 (seven rows appended), the totals in the
// last column.
void DrawSickCodeSummary(corvalt::print::TabulorGrid* g, int r, const SickCodeTable& codes, int paid, int calendar);

}  // namespace corvalt::lists::modLsStatis
