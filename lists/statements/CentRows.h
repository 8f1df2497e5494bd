// The rows of the payroll summary: the cursor every row goes through, and the rows
// the summary writes itself with how it reads their amounts: from the
// month's person sums (P) and extension sums (E), each read guarded, so that a failed
// statement or field costs its row alone and is listed among the summary's failures,
// or, in the summary's strict part, ends it.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/value/Error.h"
#include "platform/value/Value.h"

namespace corvalt::print {
class TabulorGrid;
}
namespace stravon {
class DBRecordset;
}

namespace corvalt::lists::modLsStPl {

// The summary cursor: where the next row goes and how much of the page is left.
struct CentCursor {
    corvalt::print::TabulorGrid* grid = nullptr;
    int16_t rowsPerPage = 0;
    int16_t headerRows = 2;  // given back to the column header on every new page
    int16_t rowsNeeded = 1;  // one summary row
    int32_t pageStart = 3;   // first grid row of the current page
    int16_t rowsLeft = 0;
    int32_t row = 3;      // last grid row written (3: the spacer under the header)
    int32_t textCol = 2;  // the explanation; secondary amount +2, amount +3
    int32_t nr = 0;       // running number of the last numbered row
    int16_t rowHeight = 0;
    QFont bold;  // the list font in bold: header lines and bold cells

    // The page check made before every row: a row that no longer fits starts the
    // next page.
    void check();
    // An ordinary numbered row: the check, then PutCentRow.
    void put(const QString& text, const corvalt::Currency& amount);
    // A numbered row with two amounts: the first (none: the cell stays empty) in the
    // secondary column, the second in the amount column.
    void putTwo(const QString& text, const std::optional<corvalt::Currency>& first, const corvalt::Currency& second);
    // The bonus hours of the row just written ("12 H"), in the secondary column.
    void hours(int16_t h);
    // The text and amount cells of the current row in bold; the whole row in bold.
    void boldCells();
    void boldRow();
    // A heading row without number: appended after the grid's last row.
    void heading(const QString& text);
    // A line under the current row, from `firstCol` to the grid's last column.
    void closingLine(int32_t firstCol, int width);
};

}  // namespace corvalt::lists::modLsStPl

namespace corvalt::lists::modLsStPl::cent {

using Rs = std::shared_ptr<stravon::DBRecordset>;

// The summary's name in the log and in its error boxes.
extern const QString kCentContext;
// What failed in the summary last built, one line each.
QStringList& CentFailureList();
// "[number]description".
QString ErrorDetail(const corvalt::Error& e);

// When a row is shown: always, when its amount is not 0, or also with the zero
// rows switch on.
enum class Show { Always, NotZero, OrZero };

// A row of a table: its texts (English: nullopt for the Romanian text, "" for an
// empty explanation), its amount as P.<field> and E.<field> terms joined by + and -,
// when it is shown and whether it is bold.
struct RowDef {
    QString ro;
    std::optional<QString> en;
    QString amount;
    Show show;
    bool bold = false;
};

// The failed statement of a strict part: ends the summary through its error box.
struct Strict {
    corvalt::Error error;
};

class CentRows {
protected:
    explicit CentRows(bool english) : en_(english) {}

    // ---- values ----
    Value field(const Rs& rs, const QString& name) const;
    static Currency money(const Value& v);
    // "P.sBrut+P.sValBrutDimL118-E.sX": the terms of the person (P) and extension (E) sums.
    Currency eval(const QString& expr) const;
    Currency P(const char* name) const;
    Currency E(const char* name) const;

    // ---- failures ----
    void fail(const QString& what, const corvalt::Error& e);
    // A value read or computed; 0 when its statement or field read fails.
    std::optional<Currency> read(const QString& what, const std::function<Currency()>& f);
    Currency value(const QString& what, const std::function<Currency()>& f);
    // Grid calls and whole statements of the summary: skipped when they fail.
    void guarded(const QString& what, const std::function<void()>& f);

    // ---- rows ----
    bool shows(Show s, const Currency& a) const;
    QString text(const RowDef& d) const;
    // A row whose amount is read first; a failed read shows 0 whatever its rule.
    void row(const QString& t, const std::function<Currency()>& amount, Show show, bool bold = false);
    void row(const RowDef& d);
    void rows(const std::vector<RowDef>& defs);
    // A two-amount row shown by its first amount (or both, as the caller says).
    void two(const QString& t, const std::function<Currency()>& first, const std::function<Currency()>& second,
             const std::function<bool(const Currency&, const Currency&)>& shown);
    QString ro_en(const QString& ro, const QString& en) const;

    const bool en_;
    int32_t cuZero_ = 0;
    Rs p_;
    Rs e_;
    CentCursor c_;
    bool strict_ = false;
};

}  // namespace corvalt::lists::modLsStPl::cent
