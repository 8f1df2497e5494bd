#include "controls/grid/GridSort.h"

#include <QApplication>

#include "controls/grid/Column.h"
#include "controls/grid/DBGrid.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBProperties.h"
#include "data/DBRecordset.h"

using corvalt::Value;

namespace lattora {

namespace {

// The sort state kept on the recordset: the column sorted by, and whether the next
// double click on it sorts descending.
const QString kColumn = QStringLiteral("_dbGridTmp1");
const QString kDescending = QStringLiteral("_dbGridTmp2");

Value property(const std::shared_ptr<stravon::DBRecordset>& rs, const QString& name) {
    for (const auto& p : rs->Properties()->NewEnum())
        if (p->Name() == name) return p->Value();
    return Value();
}

}  // namespace

void SortGridByColumn(DBGrid* grid, int16_t idxColumn) {
    QCoreApplication::processEvents();
    const auto rs = grid ? grid->DBDataSource() : nullptr;
    if (!rs || !rs->ActiveConnection() || rs->UpdatePending() || idxColumn < 0 ||
        idxColumn >= grid->Columns()->Count()) {
        QApplication::beep();
        return;
    }
    QString sql = rs->SQLStatement();
    const int order = sql.indexOf(QStringLiteral("ORDER"), 0, Qt::CaseInsensitive);
    if (order >= 0) sql.truncate(order);
    sql += QStringLiteral(" ORDER BY ") + grid->Columns()->Item(idxColumn)->DataField();
    const Value last = property(rs, kColumn);
    const bool same = !last.isEmpty() && last.toInt32() == idxColumn;
    const bool descending = same && property(rs, kDescending).toBool();
    if (descending) sql += QStringLiteral(" DESC");

    const auto sorted = rs->ActiveConnection()->Execute(sql);
    for (int32_t i = 0; i < rs->Fields()->Count(); ++i) {
        const auto& from = rs->Fields()->Item(Value(i));
        const auto& to = sorted->Fields()->Item(from->Name());
        to->setCaption(from->Caption());
        to->setVisible(from->Visible());
        to->setFormatString(from->FormatString());
        if (from->hasProperties())
            for (const auto& p : from->Properties()->NewEnum()) to->AddProperty(p->Name(), p->Value());
    }
    sorted->setCacheUpdate(rs->CacheUpdate());
    sorted->AddProperty(kColumn, Value(idxColumn));
    sorted->AddProperty(kDescending, Value(!descending));
    grid->setDBDataSource(sorted);
}

}  // namespace lattora
