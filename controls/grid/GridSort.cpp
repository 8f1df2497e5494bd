#include "controls/grid/GridSort.h"

#include <QApplication>

#include "controls/grid/Column.h"
#include "controls/grid/DBGrid.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBProperties.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "platform/flexgrid/FlexGrid.h"

namespace lattora {

using corvalt::Value;

namespace {

// The sort state kept on the recordset: the column sorted by, and whether the next
// double click on it sorts descending.
const QString kColumn = QStringLiteral("_dbGridTmp1");
const QString kDescending = QStringLiteral("_dbGridTmp2");

SortedRecordsetMaker& maker() {
    static SortedRecordsetMaker m;
    return m;
}

Value property(const std::shared_ptr<stravon::DBRecordset>& rs, const QString& name) {
    for (const auto& p : rs->Properties()->NewEnum())
        if (p->Name() == name) return p->Value();
    return Value();
}

bool wordChar(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'@' || c == u'$' || c == u'#'; }

bool wordAt(const QString& s, int i, const QString& word) {
    if (s.mid(i, word.size()).compare(word, Qt::CaseInsensitive) != 0) return false;
    if (i > 0 && wordChar(s.at(i - 1))) return false;
    const int end = i + int(word.size());
    return end >= s.size() || !wordChar(s.at(end));
}

// Without a maker: the statement run on the old recordset's connection and the old
// fields' settings copied onto the new ones.
std::shared_ptr<stravon::DBRecordset> copySettings(const std::shared_ptr<stravon::DBRecordset>& rs,
                                                   const QString& sql) {
    const auto sorted = rs->ActiveConnection()->Execute(sql);
    for (int32_t i = 0; i < rs->Fields()->Count(); ++i) {
        const auto& from = rs->Fields()->Item(Value(i));
        const auto& to = sorted->Fields()->Item(from->Name());
        to->setCaption(from->Caption());
        to->setVisible(from->Visible());
        to->setFormatString(from->FormatString());
        to->setDataType(from->DataType());
        if (from->hasProperties())
            for (const auto& p : from->Properties()->NewEnum()) to->AddProperty(p->Name(), p->Value());
    }
    for (const auto& p : rs->Properties()->NewEnum())
        if (!p->Name().startsWith(u'_')) sorted->AddProperty(p->Name(), p->Value());
    sorted->setCacheUpdate(rs->CacheUpdate());
    return sorted;
}

}  // namespace

SortedRecordsetMaker setSortedRecordsetMaker(SortedRecordsetMaker m) {
    SortedRecordsetMaker previous = std::move(maker());
    maker() = std::move(m);
    return previous;
}

QString StatementWithoutOrder(const QString& sql) {
    int depth = 0;
    int last = -1;
    for (int i = 0; i < sql.size(); ++i) {
        const QChar c = sql.at(i);
        if (c == u'\'' || c == u'"' || c == u'[' || c == u'`') {
            const QChar close = c == u'[' ? QChar(u']') : c;
            int j = i + 1;
            while (j < sql.size()) {
                if (sql.at(j) == close) {
                    // A doubled quote stands for one inside the literal or name.
                    if (close != u']' && j + 1 < sql.size() && sql.at(j + 1) == close) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            i = j;
            continue;
        }
        if (c == u'-' && i + 1 < sql.size() && sql.at(i + 1) == u'-') {
            while (i < sql.size() && sql.at(i) != u'\n') ++i;
            continue;
        }
        if (c == u'(') ++depth;
        else if (c == u')') depth = std::max(0, depth - 1);
        else if (depth == 0 && (c == u'o' || c == u'O') && wordAt(sql, i, QStringLiteral("ORDER"))) {
            int j = i + 5;
            while (j < sql.size() && sql.at(j).isSpace()) ++j;
            if (j > i + 5 && wordAt(sql, j, QStringLiteral("BY"))) last = i;
        }
    }
    if (last < 0) return sql;
    QString cut = sql.left(last);
    while (!cut.isEmpty() && cut.back().isSpace()) cut.chop(1);
    return cut;
}

QString QuotedFieldName(const QString& field, bool postgres) {
    bool plain = !field.isEmpty() && (field.at(0).isLetter() || field.at(0) == u'_');
    for (const QChar c : field) plain = plain && c.unicode() < 128 && (c.isLetterOrNumber() || c == u'_');
    QString name = postgres && plain ? field.toLower() : field;
    name.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return QStringLiteral("\"") + name + QStringLiteral("\"");
}

void SortGridByColumn(DBGrid* grid, int16_t idxColumn) {
    QCoreApplication::processEvents();
    const auto rs = grid ? grid->DBDataSource() : nullptr;
    if (!rs || !rs->ActiveConnection() || rs->State() != 0 || rs->UpdatePending() || idxColumn < 0 ||
        idxColumn >= grid->Columns()->Count()) {
        QApplication::beep();
        return;
    }
    const auto column = grid->Columns()->Item(idxColumn);
    QString fieldName = column->DataField();
    if (column->idxField() >= 0 && column->idxField() < rs->Fields()->Count())
        fieldName = rs->Fields()->Item(Value(int32_t(column->idxField())))->Name();
    const bool postgres = stravon::Dialect::Kind(*rs->ActiveConnection()) == stravon::Dialect::EngineKind::PostgreSQL;
    QString sql = StatementWithoutOrder(rs->SQLStatement()) + QStringLiteral(" ORDER BY ") +
                  QuotedFieldName(fieldName, postgres);
    const Value last = property(rs, kColumn);
    const bool same = !last.isEmpty() && !last.isNull() && last.toInt32() == idxColumn;
    const bool descending = same && property(rs, kDescending).toBool();
    if (descending) sql += QStringLiteral(" DESC");

    corvalt::flexgrid::FlexGrid* flex = grid->hFlex();
    const int32_t leftCol = flex->LeftCol();
    const int32_t col = flex->Col();
    grid->setRedraw(false);
    try {
        const auto sorted = maker() ? maker()(rs, sql) : copySettings(rs, sql);
        sorted->AddProperty(kColumn, Value(idxColumn));
        sorted->AddProperty(kDescending, Value(!descending));
        grid->setDBDataSource(sorted);
        if (col >= 0 && col < flex->Cols()) flex->setCol(col);
        if (leftCol >= 0 && leftCol < flex->Cols()) flex->setLeftCol(leftCol);
    } catch (...) {
        grid->setRedraw(true);
        throw;
    }
    grid->setRedraw(true);
}

}  // namespace lattora
