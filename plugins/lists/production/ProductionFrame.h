// The frame every production list is drawn in: the busy flag, the query traced
// into the host's trace file, the empty-result text, a new hidden output window,
// the page set-up, the page header with the program's name, the date, the time and
// the page number, the title and period lines, the preview and the release of the
// window afterwards. A run-time error ends the list with the busy flag off and the
// window released, and is shown as "<number> - <description>".
#pragma once

#include <QFont>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

namespace corvalt::print {
class TabulorGrid;
}
namespace stravon {
class DBRecordset;
}

namespace corvalt::plugins::quillar929 {

class ListPanel;
using Grid = corvalt::print::TabulorGrid;
using Recordset = std::shared_ptr<stravon::DBRecordset>;

// Header and footer margins 30 and 90, page margins 5, 143, 5 and 107.
void SetPageMargins(Grid* grid);
// Header lines 1 to 5 in three columns: "Corvalt", "Data: dd/mm/yyyy", "Ora :  hh:MM:ss"
// and "Pagina: $P/$N" in column 3, the rest empty, in the font's size, not bold.
void SetListHeader(Grid* grid, const QFont& font);

// Alignments of a cell or a column.
inline constexpr int kLeft = 0;
inline constexpr int kCentre = 1;
inline constexpr int kRight = 2;
inline constexpr int kNone = -1;

// One caption of a heading block.
struct Heading {
    int row, col;
    const char* text;
    int spanTo;  // 0: none
    int align;   // kNone: none
    int axis;
};

class ProductionList {
public:
    explicit ProductionList(ListPanel& part) : part_(part) {}
    virtual ~ProductionList() = default;
    ProductionList(const ProductionList&) = delete;
    ProductionList& operator=(const ProductionList&) = delete;

    void Run();

protected:
    // The list's query, run with Execute; null when it failed (after its own report).
    virtual Recordset Query() = 0;
    virtual QString Title() const = 0;
    virtual QString PeriodText() const = 0;
    virtual void Headings() = 0;
    // Levels kept by the list (0: no totals).
    virtual int Levels() const { return 0; }
    // The level totals keep the tariff set (Ore, Real_Faza, LeiRz_Faza) only.
    virtual bool TariffTotals() const { return false; }
    // Grid options set before the header texts.
    virtual void BeforeHeaderTexts() {}
    // The rows and the closing lines.
    virtual void Body(const Recordset& rs) = 0;

    // Shown before the query runs (none when empty).
    virtual QString FetchingText() const { return {}; }

    // Traces the statement, then runs it on the host's connection (raises).
    Recordset Execute(const QString& sql);
    // Runs a query; a failure is logged (`log`) as "Eroare la obtinerea
    // recordset-ului <name>" with "<number> - <description>", shown (`box`) as
    // `boxText` + number + " - " + description (the log text when `boxText` is
    // empty), and gives null.
    Recordset Rcs(const QString& sql, const char* name, bool log, bool box, const QString& boxText = {});

    // The heading rows: the list font on the grid, the control's heading column and
    // row hidden, `cols` columns and two rows, both rows frozen, a thick line over
    // row 1 and a thin one under row 2 (unless `lines` is false), the column
    // alignments, the captions, the widths, the font again on both rows.
    void HeadingBlock(int cols, const std::vector<Heading>& captions, const std::vector<double>& widths,
                      const std::vector<std::pair<int, int>>& columnAligns, bool lines = true);

    // Grid helpers: a row appended (the row counter moves to it), a text, a covered
    // span, a cell alignment, a bottom border over columns c1 to c2.
    int32_t appendRow();
    void cell(int32_t row, int col, const QString& text);
    void span(int32_t row, int c1, int c2);
    void align(int32_t row, int col, int code);
    void ruleUnder(int32_t row, int c1, int c2, int width);
    // Column widths in letters of "X" in the list font.
    void width(int col, double chars);

    ListPanel& part_;
    Grid* grid_ = nullptr;
    QFont font_;
    double letterWidth_ = 0;
    int32_t row_ = 0;
};

}  // namespace corvalt::plugins::quillar929
