// What joins the socket client to the library: the cursor adapter through which a
// DBRecordset reads a socket cursor, and the rules the connection and the recordset
// apply to what the client gives back.
#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

#include "data/provider/Engine.h"

namespace stravon::socket {

class SocketStatement;

// The ADO type number of an ODBC SQL data type code (0 for a code without one).
int32_t OdbcToAdoType(int32_t odbcType);

// The field name of result column `index` (0-based): the column's name, or "Cimp"
// followed by index + 1 when the name is empty or numeric.
QString SocketFieldName(const QString& name, int index);

// "yyyy-mm-dd hh:mm:ss.ffffff" from the client's seven parts: month, day, hour,
// minute and second padded to two digits, the fraction to six; a fraction above
// 1 000 000 (nanoseconds) is first divided by 1000 and rounded. A part already
// wider is written unchanged.
QString FormatSocketTimeStamp(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute,
                              int32_t second, int32_t fraction);

// A socket cursor seen as an engine cursor. The columns come from the statement's
// column description (read between option 1 and option 0): name by SocketFieldName,
// type by OdbcToAdoType, size and precision as described, no base table and no
// default. A failed fetch raises the client's number with source
// "DBRecordset::FetchMore" and the text "rst->BulkFetch " + n + the client's message.
class SocketCursor final : public engine::ResultCursor {
public:
    // Reads the column description; throws corvalt::Error with the client's number
    // and message when the description fails.
    explicit SocketCursor(std::shared_ptr<SocketStatement> statement);
    ~SocketCursor() override;

    const std::vector<engine::ColumnInfo>& columns() const override { return columns_; }
    bool atEnd() override;
    int fetch(int n, std::vector<corvalt::Value>& out) override;
    void close() override;

private:
    std::shared_ptr<SocketStatement> statement_;
    std::vector<engine::ColumnInfo> columns_;
};

}  // namespace stravon::socket
