// The summary blocks under the four-row payroll statement: the month's contributions
// of the whole unit or of one payment commission, the employer's contributions and
// the amounts to pay with their total, in the layout of the months before 2018 or in
// the one from 2018.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

#include "platform/value/Value.h"

namespace corvalt::print {
class TabulorGrid;
}

namespace corvalt::lists::modLsStPl {

// A group of a summary block: its label columns and its amount columns.
struct SummaryGroup {
    int label1, label2, amount1, amount2;
};
// A group's cell pair of one row: the label merged over its columns, left; the amount
// merged over its own, right (an empty text for none).
void SummaryCells(corvalt::print::TabulorGrid* g, int row, const SummaryGroup& group, const QString& label,
                  const QString& amount);
// A rate in a label of a summary block, in `picture` and followed by "%"; a rate the
// month never stored reads 0, as it counts in the amounts.
QString SummaryRate(const corvalt::Value& rate, const char* picture = "#0.00");
// A step of a summary block that may fail: its amount, or 0 when it fails, the failure
// logged under the block's name and kept in `failures` as "<block> <what>: [n]description".
corvalt::Currency SoftAmount(QStringList& failures, const QString& block, const QString& what,
                             const std::function<corvalt::Currency()>& f);

// One block (layout 1), appended after the grid's last row; commission -1 is the
// whole unit, which starts a new page. Before 2018: until the to-pay amount of the
// tenth body row a failure goes to the statement; from there on a failing amount
// counts 0 and is named in the statement's message before the preview.
void LsSt_PuneCentralizatorExt(int16_t layout, int32_t commission);
// From 2018: any failure goes to the statement.
void LsSt_PuneCentralizatorExt2018(int16_t layout, int32_t commission);

// The blocks the window asks for under the statement: the whole unit when
// "Centralizator " is ticked, then one per distinct commission of the month's
// extension rows when "Centralizator pe comisii" is, each in the layout of its month.
void PuneCentralizatoareExt4R();

}  // namespace corvalt::lists::modLsStPl
