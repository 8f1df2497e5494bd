/*
 * Presents a socket statement as an engine cursor: the constructor turns the statement's column
 * description into ColumnInfo entries, and fetch() then delivers rows cut or filled to that column
 * count. Failures reported in the statement's error status are raised as corvalt::Error, so the
 * status is read after the describe and after each fetch. The free functions convert type codes,
 * column names and timestamps.
 */
#include "data/socket/SocketAdapters.h"

#include <cmath>

#include "data/socket/SocketClient.h"
#include "platform/value/Error.h"

namespace stravon::socket {

using corvalt::Value;

int32_t OdbcToAdoType(int32_t odbcType) {
    switch (odbcType) {
        case 1:
            return engine::adChar;
        case 2:
            return engine::adNumeric;
        case 3:
            return engine::adDecimal;
        case 4:
            return engine::adInteger;
        case 5:
            return engine::adSmallInt;
        case 6:
            return engine::adSingle;
        case 7:
            return engine::adDecimal;
        case 8:
            return engine::adDouble;
        case -5:
            return engine::adBigInt;
        case 9:
        case 91:
            return engine::adDBDate;
        case 92:
            return engine::adDBTime;
        case 93:
            return engine::adDBTimeStamp;
        case 12:
            return engine::adVarChar;
        case -8:
        case -9:
            return engine::adVarWChar;
        case -10:
            return engine::adLongVarWChar;
        // An unlisted code is not an error: the column is still described, with type adEmpty.
        default:
            return engine::adEmpty;
    }
}

namespace {

// The conversion itself is the test, its exception meaning "not a number"; blank text is ruled out
// before it.
bool isNumericText(const QString& text) {
    if (text.trimmed().isEmpty()) return false;
    try {
        (void)Value(text).toDouble();
        return true;
    } catch (const corvalt::Error&) {
        return false;
    }
}

// Fills with zeros but does not cut: 7 at width 2 gives 07, and 123 stays 123.
QString padded(int32_t value, int width) {
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

}  // namespace

// The index counts from 0 and the made-up name from 1: an unnamed first column, or one named "1",
// becomes Cimp1.
QString SocketFieldName(const QString& name, int index) {
    if (name.isEmpty() || isNumericText(name)) return QStringLiteral("Cimp") + QString::number(index + 1);
    return name;
}

// A fraction above 1000000 is divided by 1000, so 123456789 ends the text with .123457; a smaller
// one is used as given, so 250 ends it with .000250.
QString FormatSocketTimeStamp(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute,
                              int32_t second, int32_t fraction) {
    // Rounded half to even, as the integer conversion of the original did.
    if (fraction > 1000000) fraction = int32_t(std::nearbyint(double(fraction) / 1000.0));
    return QString::number(year) + QLatin1Char('-') + padded(month, 2) + QLatin1Char('-') + padded(day, 2) +
           QLatin1Char(' ') + padded(hour, 2) + QLatin1Char(':') + padded(minute, 2) + QLatin1Char(':') +
           padded(second, 2) + QLatin1Char('.') + padded(fraction, 6);
}

SocketCursor::SocketCursor(std::shared_ptr<SocketStatement> statement) : statement_(std::move(statement)) {
    // Option 1 is on only while the columns are described. It is set back to 0 before the status
    // is tested, so that a reported failure does not leave it on.
    statement_->setOption(1);
    const std::vector<ColumnDescription> description = statement_->describeColumns();
    const ErrorStatus status = statement_->errorStatus();
    statement_->setOption(0);
    if (status.flag)
        throw corvalt::Error(status.number, QStringLiteral("DBRecordset::LoadFromSocket"), status.message);

    columns_.reserve(description.size());
    for (size_t i = 0; i < description.size(); ++i) {
        const ColumnDescription& d = description[i];
        engine::ColumnInfo c;
        c.name = SocketFieldName(d.name, int(i));
        c.baseColumn = c.name;
        c.adoType = OdbcToAdoType(d.type);
        c.nullable = d.nullable;
        c.definedSize = d.size;
        c.precision = d.precision;
        columns_.push_back(std::move(c));
    }
}

// Calls the statement's close() again even when the cursor was closed by hand before.
SocketCursor::~SocketCursor() {
    close();
}

bool SocketCursor::atEnd() {
    return statement_->endOfData() == 1;
}

int SocketCursor::fetch(int n, std::vector<Value>& out) {
    Rows rows;
    statement_->fetch(n, rows);
    // Checked before any row is moved, so a failed fetch adds nothing to `out`.
    const ErrorStatus status = statement_->errorStatus();
    if (status.flag) {
        throw corvalt::Error(status.number, QStringLiteral("DBRecordset::FetchMore"),
                             QStringLiteral("rst->BulkFetch ") + QString::number(n) + status.message);
    }
    for (auto& row : rows) {
        // Each row carries exactly one value per described column.
        row.resize(columns_.size(), Value::null());
        // Values are appended flat, row after row, behind what `out` already holds: two rows of
        // three columns add six values.
        for (auto& v : row) out.push_back(std::move(v));
    }
    // Counts rows, not values.
    return int(rows.size());
}

// The statement is shared, so this closes it for its other holders too.
void SocketCursor::close() {
    statement_->close();
}

}  // namespace stravon::socket
