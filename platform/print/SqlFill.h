// Filling the grid from a SELECT over a connection of its own.
//
// The grid composes "SELECT <select-list> FROM <source>" and appends
// " WHERE <condition>" when the condition is not blank; nothing else is
// appended, because source and condition may carry their own WHERE and ORDER BY.
// The statement runs on a GridQuerySource, the read-only seam between the
// engine and the data access library.
#pragma once

#include "platform/print/Sheet.h"

#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

namespace corvalt::print {

// The column list of a fill: "_NO_CUSTOM_HEADER_;*" (every column, captions
// from the result's column names) or entries "field[,caption[,width]]"
// separated by ";" (blank entries ignored, entries trimmed).
struct ColumnSpecEntry {
    QString field;
    QString caption;  // empty: the field's name
    int width = -1;   // -1: not given
};

struct ColumnSpec {
    bool noCustomHeader = false;
    std::vector<ColumnSpecEntry> entries;  // "*" is an entry of its own
    bool selectsAll() const;
};

ColumnSpec parseColumnSpec(const QString& text);
QString composeSelect(const ColumnSpec& spec, const QString& source, const QString& condition);

// What a query answered.
struct QueryColumn {
    enum Kind { Text, Number, Boolean, Date, DateTime };
    QString name;
    Kind kind = Text;
};

struct QueryResult {
    std::vector<QueryColumn> columns;
    std::vector<std::vector<QVariant>> rows;
};

// The connection a grid fills itself over. Implementations throw on failure.
class GridQuerySource {
public:
    virtual ~GridQuerySource() = default;
    virtual QueryResult select(const QString& statement) = 0;
};

// A cell's text for a result value: NULL empty, numbers with "." and no
// grouping, Booleans "1"/"0", dates "dd.MM.yyyy".
QString cellTextFor(const QVariant& value, QueryColumn::Kind kind);
// The value a result value fills a cell with, beside `text` (its cellTextFor):
// numbers (exact decimals given as text are currency), dates and times, texts;
// nothing for NULL and Booleans (tick boxes read their text).
CellValue cellValueFor(const QVariant& value, QueryColumn::Kind kind, const QString& text);

// Removes the password from a connection text before it is logged.
QString redactConnectionText(const QString& text);

}  // namespace corvalt::print

Q_DECLARE_METATYPE(std::shared_ptr<corvalt::print::GridQuerySource>)
