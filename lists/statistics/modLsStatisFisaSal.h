// The pay-history sheet ("Fisa de salarizare", list types 254 and 255 of the
// statistical list window): what every employee of the unit was paid month by
// month over a run of months, either one four-row band per month (254) or one
// band of the period's sums (255), under a five-row caption block whose columns
// follow the pay elements the unit used in the period.
//
// The record set unites the working month's tables with their archive twins; the
// caption block and the bands learn which columns it selected by reading its
// statement text back (SQLStatement) and searching it for ".Name" markers, so the
// three agree on one caption sequence (FisaSalLayout).
#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace stravon {
class DBRecordset;
}
namespace corvalt::print {
class TabulorGrid;
}

namespace corvalt::lists::modLsStatis {

// ---- the record set

// The period of the window's choices: the statement form (A: the working month's
// tables united with the archive, B: the archive only) and the archive months
// first..last as month indexes (year × 12 + month).
struct FisaSalPeriod {
    bool formA = false;
    int first = 0;
    int last = 0;
};
FisaSalPeriod GetPeriodFisaSal();
// The month index of one of the window's month pickers (the day plays no part).
int PickedMonthFisaSal(const char* picker);

// The sheet's record set: one row per employee and month of the period, ordered by
// employee, year and month; none after a failure, which has been logged and shown
// ("Eroare la obtinerea recordset-ului FisaSal"). Busy while it works.
std::shared_ptr<stravon::DBRecordset> GetRcsFisaSal();
// The column lists, every column preceded by a comma.
QString GetFldsPsFisaSal();
QString GetFldsExFisaSal();
QString GetFldsSBzSpFisaSal(stravon::DBRecordset& cfg);
// A switch over all rows of the configuration: some row above 0, or some row with
// every bit of `mask` set. Each starts from the first row.
bool IsCfgFisaSal(stravon::DBRecordset& cfg, const QString& column);
bool IsCfgBitFisaSal(stravon::DBRecordset& cfg, const QString& column, int16_t mask);
// The configuration rows (components, bonuses and switches) of the months the
// month count and "current month included" give; raises on a refused statement.
std::shared_ptr<stravon::DBRecordset> GetRcsCfgFisaSal();
QString GetFldsCfgSBzSp(const QString& alias);
// " AND ..." of the employee range and the filters that hold a value.
QString GetWhereFisaSal(const QString& alias);
// The work-place restriction of the user over the working month's grants, or empty.
QString GetAccessFisaSal(const QString& alias, bool spaced);

// ---- the caption sequence, the header and the column count

// One present caption and where it stands: caption row (2 to 5) and the first
// column of its pair. Band row = caption row - 2.
struct FisaSalSlot {
    int entry = 0;  // 1 to 70; the bonus cells are entry 4
    int bonus = -1; // the bonus slot of entry 4
    QString caption;
    int row = 0;
    int col = 0;
};
struct FisaSalLayout {
    bool pieceWork = false;  // the statement selects ".LeiAcord"
    std::vector<FisaSalSlot> cells;
    int columns = 14;
};
// The layout of the record set's statement (cached for the record set in use).
const FisaSalLayout& LayoutFisaSal(stravon::DBRecordset& rs);

int16_t GetColsForFisaSal(stravon::DBRecordset& rs);
// Columns, widths and the five header rows, kept on top of every page.
void CapLsStatisFisaSal(stravon::DBRecordset& rs, int16_t rowHeight);

// ---- the bands

// What went wrong in the bands of a sheet: how many bands stopped short and the
// first failure as "[<number>]<description>".
struct BandFailures {
    int count = 0;
    QString first;
};

// The band of the month row on which rs stands, in rows firstRow to firstRow + 3.
// A failure ends the band at its cell: it is logged, counted in `failures` when
// given, and the writer answers false.
bool PersLeiFisaSal(stravon::DBRecordset& rs, corvalt::print::TabulorGrid* grid, int32_t firstRow,
                    int16_t rowHeight, BandFailures* failures = nullptr);
// The band of the person's sums (every field's first property), rs standing on his
// last month row; the realisation percentage is divided by `months`.
bool PersLeiFisaSalCen(stravon::DBRecordset& rs, corvalt::print::TabulorGrid* grid, int32_t firstRow,
                       int16_t rowHeight, int16_t months, BandFailures* failures = nullptr);

// ---- the sheet

void CapPersFisaSal(stravon::DBRecordset& rs, corvalt::print::TabulorGrid* grid, int32_t row, int16_t rowHeight,
                    int32_t number);
void AddLevelProps(stravon::DBRecordset& rs, int16_t levels);
void SumFisaSalCen(stravon::DBRecordset& rs, int16_t level);
void ResetSumFisaSalCen(stravon::DBRecordset& rs, int16_t level);
// The period titles of the page header (lines 3 and 4) without the filter text.
QString TitleFisaSal();
QString PeriodFisaSal();
QString FilterTextFisaSal();

void LsStatisFisaSal();
void LsStatisFisaSalCen();

}  // namespace corvalt::lists::modLsStatis
