// What the sick-leave lists share inside the lists library: the walk over the
// certificates with the levels and the group remembered, the run of a list from its
// record set to its preview, and, for the two layouts of the detailed list, the
// header drawn from a table of cells, the cell writers and the certificate rows.
#pragma once

#include <QFont>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "lists/ListWindow.h"
#include "platform/value/Value.h"

namespace corvalt::print {
class TabulorGrid;
}
namespace stravon {
class DBRecordset;
}

namespace corvalt::lists::modLsStPl::fbdet {

// The state a list keeps while it reads the certificates in order: the window's
// levels, the grid, the current record and the employee, commission and work place
// remembered from it.
class CertificateWalk {
protected:
    CertificateWalk();
    QString text(const char* name) const;
    int32_t number(const char* name) const;
    // The record set and the grid taken, the levels read.
    void begin(stravon::DBRecordset& rs);
    // The current record's employee, commission and work place remembered.
    void remember();
    void rememberCommission();
    void rememberPlace();
    // "COMISIA DE PLATA : " and "LOC DE MUNCA : " with the current record's code and
    // name; the totals' captions with the remembered ones.
    QString commissionCaption() const;
    QString placeCaption() const;
    QString totalCaption(bool place) const;

    const lists::ListWindow w_;
    corvalt::print::TabulorGrid* g_ = nullptr;
    stravon::DBRecordset* rs_ = nullptr;
    bool l_[4] = {false, false, false, false};
    int16_t rowHeight_ = 0;
    int lastCol_ = 0;
    std::vector<int32_t> pages_;
    int32_t marca_ = 0;
    int32_t cosf_ = 0;
    QString cosfName_;
    int32_t locm_ = 0;
    QString locmName_;
};

// The list font of the window, the width of "X" in it and the row height of its
// spacing.
struct Measures {
    QFont font;
    double charWidth = 0;
    int16_t rowHeight = 0;
};
Measures ListMeasures();

// A list from its record set to its preview: no record set, nothing; no row, the
// status text; a failure of the record set or of `draw` logged with the context and
// shown, without preview. `draw` gives the signature pages and counts the
// certificates left out of the sums. The page rows stay in LsPageRows after the
// preview unless `dropPages`.
void RunList(const QString& context, const std::function<std::shared_ptr<stravon::DBRecordset>()>& records,
             const std::function<std::vector<int32_t>(stravon::DBRecordset&, int& failed)>& draw, bool dropPages);

struct ColWidth {
    int col = 0;
    double chars = 0;
};

// A caption of the header: its cell and range, its alignment (-1 none, 0 left, 1
// centred, 2 right), the whole column right-aligned, its thin rules right and left,
// the width of the rule under it (0 none), and the widths of up to three columns.
struct HeaderCell {
    int row = 0;
    int col = 0;
    const char* text = nullptr;
    int row2 = 0;
    int col2 = 0;
    int align = -1;
    bool columnRight = false;
    bool ruleRight = false;
    bool ruleLeft = false;
    int ruleUnder = 0;
    std::array<ColWidth, 3> widths{};
};

// The list font on the grid and on the left of the page-header lines 1 to 4, the
// grid's own headings hidden, the columns and rows appended with the row height,
// a thick rule above and below them, the rows frozen, then the cells.
void Header(corvalt::print::TabulorGrid* g, const std::vector<HeaderCell>& cells, int rows, int columns);

// A field as its plain text (Null: empty).
QString Plain(stravon::DBRecordset& rs, const char* name);
// A certificate's amount: two decimals in new lei, none in old lei.
QString Money(stravon::DBRecordset& rs, const char* name);
// A level's amount and a level's count.
QString TotalMoney(const corvalt::Currency& c);
QString Count(const corvalt::Currency& c);
// A text from c1 merged to c2 on row r, with its alignment (-1: the grid's own).
void Cell(corvalt::print::TabulorGrid* g, int32_t r, int c1, int c2, const QString& text, int align);

void CertificateRow(corvalt::print::TabulorGrid* g, int32_t r, stravon::DBRecordset& rs);
void CertificateRowsCCM(corvalt::print::TabulorGrid* g, int32_t r, stravon::DBRecordset& rs);

}  // namespace corvalt::lists::modLsStPl::fbdet

namespace corvalt::lists::modLsStPl {

// The end of the statement and the detailed lists: the clerk told first of the
// certificates whose sums are missing, LsPageRows set to the pages (and left after
// the preview), the preview, the grid emptied.
void PreviewFB(corvalt::print::TabulorGrid* grid, const std::vector<int32_t>& pages, int failed);

}  // namespace corvalt::lists::modLsStPl
