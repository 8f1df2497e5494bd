// The staff establishment statements ("Stat de functii") on k = 2, 3 or 4 grid
// rows per employee: the statement's rows, the walk by payment commission and
// work place with the level sums, the page accounting that keeps a block of k
// rows together, the signature rows, and the column layout (column count,
// caption block, person block and level block).
#pragma once

#include <QFont>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/value/Value.h"

namespace stravon {
class DBRecordset;
}
namespace corvalt::print {
class TabulorGrid;
}

namespace corvalt::plugins::listcore {

class ListPartBase;

// One amount item of the amount area, in its order.
struct AmountItem {
    QString field;     // the amount field ("SalBz3", "SalBaza", "Sum_Sp0", "TotDrept")
    QString percent;   // the percentage field of a percentage item, else empty
    QString caption;   // "SalarBaza", "TotDrepturi" or the configured name
    int width = 2;     // 3 for a percentage item
};

// Where the layout puts a block's cells, relative to its first row.
struct BlockLayout {
    int L = 0;                   // the last column
    std::vector<int> itemRow;    // per item: its row offset
    std::vector<int> itemCol;    // per item: its first column
    int nameRow = 0;             // row offset of the name and number
    int captionNameRow = 0;      // row offset of their captions
    int rows = 0;                // rows of a block (k, or more when the name needs one)
};

class StaffStatement {
public:
    StaffStatement(ListPartBase& part, int k);

    // LsStatFunctii<k>rd.
    void Run();

    // The statement's rows; null after a failed query (logged).
    std::shared_ptr<stravon::DBRecordset> RcsStatFunctii();
    // SalBaza plus every increment in use of the current row.
    static corvalt::Value CalcTotDrept(const std::shared_ptr<stravon::DBRecordset>& rs);

    // The amount items of the month's configuration.
    static std::vector<AmountItem> Items();
    // ColCountStatFunctii<k>rd.
    static int ColCount(int k);
    // The placement of the items and of the name in a block of the statement;
    // `nameBelowAmounts`: in the three- and four-row blocks the name and number go
    // to the row below the last amount row.
    static BlockLayout Layout(int k, bool nameBelowAmounts = false);

    // The routine names, as the logs give them.
    QString Context(const char* routine) const;

private:
    int F0() const { return k_ == 2 ? 11 : 9; }
    int SalarCol() const { return k_ == 2 ? 12 : 10; }

    void CapLsStatFunctii();
    void PersLsStatFunctii(int32_t row, const std::shared_ptr<stravon::DBRecordset>& rs);
    void NivLsStatFunctii(int32_t row, const std::shared_ptr<stravon::DBRecordset>& rs, int level);

    // The body.
    void walk(const std::shared_ptr<stravon::DBRecordset>& rs);
    int32_t addRows(int n);
    void ruleUnder(int32_t row, int fromCol, int width = 1);
    void merge(int32_t row, int c1, int c2);
    void cell(int32_t row, int col, const QString& text);
    void align(int32_t row, int col, int code);
    // Page accounting around a block of `rows_` rows and a one-row line.
    bool blockBefore(int32_t first);
    void blockAfter(int32_t first);
    void lineBefore(int32_t row);
    void lineAfter(int32_t row);
    // The lines.
    void commissionHeader(const corvalt::Value& code, int ruleAboveFrom, int ruleUnderFrom);
    void placeHeader(const corvalt::Value& code, const QString& name, int ruleAboveFrom, int ruleUnderFrom);
    // A total block of `level` with its label; returns true when a page break came before it.
    bool totalBlock(const std::shared_ptr<stravon::DBRecordset>& rs, int level, int labelCol, int mergeTo,
                    const QString& label, int ruleAboveFrom, int ruleUnderFrom);
    void personBlock(const std::shared_ptr<stravon::DBRecordset>& rs, bool ruleAbove);

    QString amount(const corvalt::Value& v) const;

    ListPartBase& part_;
    int k_;
    corvalt::print::TabulorGrid* grid_ = nullptr;
    QFont font_;
    BlockLayout layout_;
    std::vector<AmountItem> items_;
    QString amountFormat_;
    int h_ = 0;          // row height
    int16_t R_ = 50;     // rows per page
    int L_ = 0;
    int32_t row_ = 0;    // the last row written
    int F_ = 0;          // free rows on the page
    int32_t P_ = 0;      // first row of the page
    std::vector<int32_t> signatures_;
    int64_t running_ = 0;
};

}  // namespace corvalt::plugins::listcore
