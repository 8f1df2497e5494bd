// The walk that the amount lists share over their record set: the captions of the
// payment commissions and work places, the persons with their running number, the
// totals per work place, per commission and of the whole list, the rules between
// them, and the page rules (a page break after the row that fills a page, a page
// closed and recorded after a total when the window asks for it, the general
// total's page recorded).
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

#include "lists/AmountListsCommon.h"

namespace stravon {
class DBRecordset;
}

namespace corvalt::lists::modLsStPl::amounts {

class GroupedList {
public:
    virtual ~GroupedList() = default;
    const std::vector<int32_t>& pages() const { return p_.pages; }

protected:
    // The levels chosen on the window, read once.
    void readLevels();
    // The grid and its page bookkeeping, before the caption rows are drawn.
    void startPages(corvalt::print::TabulorGrid* g, int16_t rowHeight, int16_t rowsPerPage);
    // The rows of the record set, from its first record, with the closing rule.
    // `lastCol` is the list's last column; the captions of the totals cover the
    // columns 1 (2 for a work place) to `totalTo`.
    void walk(stravon::DBRecordset& rs, int lastCol, int totalTo);

    // The record's amounts added to the sums of the three levels.
    virtual void addRecord(stravon::DBRecordset& rs) = 0;
    // The person row's cells after the running number (columns 4 on).
    virtual void personCells(int row, stravon::DBRecordset& rs) = 0;
    // A total row's amounts: level 0 work place, 1 commission, 2 general.
    virtual void totalCells(int row, int level) = 0;
    // The level's sums back to 0 after its total.
    virtual void resetLevel(int level) = 0;
    // Whether the running number starts again on the page after a closed one.
    virtual bool restartNumbers() const { return true; }
    // The running number of a person row: by default in column 2, merged over
    // columns 2 and 3 and aligned right.
    virtual void numberCell(int row, int running);

    corvalt::print::TabulorGrid* g_ = nullptr;
    ListPages p_;
    bool person_ = false, workPlace_ = false, commission_ = false, total_ = false;
    bool breakWorkPlace_ = false, breakCommission_ = false;

private:
    void ruleUnder(int r, int fromCol);
    void commissionHeader(bool opening);
    void workPlaceHeader(bool opening);
    void workPlaceTotal();
    void commissionTotal();
    void grandTotal();
    void endGroupPage(bool forced);
    void groupChange(int cosf, const QString& cosfName, int locm, const QString& locmName);

    int lastCol_ = 0;
    int totalTo_ = 6;
    int running_ = 0;
    int cosf_ = 0;
    QString cosfName_;
    int locm_ = 0;
    QString locmName_;
};

}  // namespace corvalt::lists::modLsStPl::amounts
