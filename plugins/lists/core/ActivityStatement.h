// The extended pay statement of the month by activity ("State de plata extinse
// pe activitati"): the month's configuration row with its column switches, the
// statement's rows, the walk by activity and work place with headings, numbered
// four-row person blocks and the totals of the level sums, the page accounting
// that keeps a block together, the signature pages, and the column band (column
// count, caption rows, person block and total block). When no filter is ticked
// the summary of the CAS bases per work group follows it.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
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

// One place of the amount flow: its caption and the fields whose sum it shows.
struct FlowPlace {
    QString caption;
    QStringList fields;
    QString personFormat;  // empty: the amount format of the month
};

// The column band of the month: the first leave column, the flow and the count.
struct Band {
    bool acoReg = false;
    bool prReal = false;
    int C0 = 8;
    std::vector<FlowPlace> flow;
    int colCount = 24;

    // Built from the month's switches (`on(name)`: a Cu column above 0, or the
    // CuDifConImp bits) and the increments 0 to 9 in use.
    // `shortList`: without the competition leave, paid studies, examination boards
    // and card pay places, whatever their switches say.
    static Band Make(const std::function<double(const QString&)>& value, bool shortList = false);
    // Row offset (1..3) and first column of flow place s.
    int flowRow(int s) const { return 1 + s % 3; }
    int flowCol(int s) const { return C0 + 3 + 2 * (s / 3); }
};

class ActivityStatement {
public:
    explicit ActivityStatement(ListPartBase& part);
    ~ActivityStatement();

    // LsStPlActi.
    void Run();

    // The month's configuration row (CfgLuna with CfgExt); null after a failed query.
    std::shared_ptr<stravon::DBRecordset> RcsCfgLunaExt();
    // The statement's rows; null after a failed query (logged).
    std::shared_ptr<stravon::DBRecordset> RcsStPlActi();
    // The band of the configuration row read last.
    const Band& band() const { return band_; }

private:
    using Recordset = std::shared_ptr<stravon::DBRecordset>;

    void CapLsStPlActi();
    void PersLsStPlActi(int32_t r, const Recordset& rs);
    void NivLsStPlActi(int32_t r, const Recordset& rs, int level);

    void walk(const Recordset& rs);
    int32_t addRows(int n);
    void ruleUnder(int32_t row, int fromCol);
    void put(int32_t row, int col, const QString& t, int mergeTo = 0, int alignment = -1);
    QString amount(const corvalt::Value& v) const;

    // Page accounting.
    void makeRoom(int k);
    void pageFull();
    void signatureBreak();
    void breakBeforeNext();

    // Lines and blocks.
    void activityHeading(const corvalt::Value& code, const QString& name);
    void placeHeading(const corvalt::Value& code, const QString& name, bool ruleAbove);
    void totalBlock(const Recordset& rs, int level, int count, const QString& caption, int captionFrom, int mergeTo,
                    int alignment, int ruleAboveFrom, int ruleUnderFrom);

    ListPartBase& part_;
    corvalt::print::TabulorGrid* grid_ = nullptr;
    QFont font_;
    Band band_;
    Recordset cfg_;
    QString amountFormat_;
    int h_ = 0;
    int16_t P_ = 50;        // rows per page
    int rowsLeft_ = 0;
    int32_t pageFirst_ = 5;
    int32_t last_ = 4;
    int n_ = 24;
    int32_t ordinal_ = 0;
    std::vector<int32_t> signatures_;
};

}  // namespace corvalt::plugins::listcore
