// The key discovery of a recordset read over the socket path, from the SYSCAT views.
#pragma once

#include <QString>

namespace stravon {
class DBRecordset;
}

namespace stravon::socket {

// Marks the key, table, default, generated and identity attributes of the fields of
// `rs` (read from `table` of the current schema, the name as the FROM rule gives it)
// and returns true when every column of the table's primary key is a field of the
// recordset. Runs its two catalogue queries on the recordset's ActiveConnection.
bool DiscoverKeysSocket(DBRecordset& rs, const QString& table);

}  // namespace stravon::socket
