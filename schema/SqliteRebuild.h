// What the schema's steps do on SQLite without ALTER TABLE, which reads and checks the
// whole schema again for every column it adds or drops: a column added to a table
// without rows by making the table again with it, and columns dropped by making the
// table again without them, its rows kept.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

#include "schema/Tables.h"

namespace stravon {
class DBConnection;
}

namespace corvalt::schema::sqliterebuild {

// The first column of a statement's rows, as texts.
std::vector<QString> ReadColumn(stravon::DBConnection& conn, const QString& sql);

// On: every column is added with ALTER TABLE (the tests that compare both ways).
void SetAlwaysAlter(bool on);
bool AlwaysAlter();

// A column the making again can write into a table's definition exactly as ADD
// COLUMN would.
bool RebuildableColumn(const Column& column);
// The columns added to `table` by making it again, when it has no rows and its
// definition reads with certainty; false (nothing done) where ALTER TABLE must add them.
bool AddColumnsToEmptyTable(stravon::DBConnection& conn, const QString& table, const std::vector<Column>& columns);
// The columns dropped from `table` by making it again with its rows; false when its
// definition does not read with certainty (nothing done).
bool DropColumnsByRebuild(stravon::DBConnection& conn, const QString& table, const QStringList& columns);

}  // namespace corvalt::schema::sqliterebuild
