/*
 * Runs a grid statement over a shared DBConnection and copies the answer into a QueryResult of
 * plain Qt values. The field types decide the column kinds first, then the held cells are
 * converted row by row. Column kind and cell value are mapped separately, so a cell's QVariant
 * follows its own value type and not its column's kind.
 */
#include "data/print/StravonSource.h"

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"

namespace corvalt::print {

namespace {

QueryColumn::Kind kindOf(int32_t adoType) {
    switch (adoType) {
        case stravon::adBoolean:
            return QueryColumn::Boolean;
        case stravon::adDate:
        case stravon::adDBDate:
            return QueryColumn::Date;
        case stravon::adDBTimeStamp:
            return QueryColumn::DateTime;
        default:
            return stravon::IsNumericDataType(adoType) ? QueryColumn::Number : QueryColumn::Text;
    }
}

QVariant toVariant(const corvalt::Value& v) {
    using T = corvalt::Value::Type;
    switch (v.type()) {
        // Blob values travel as Objects, so a binary cell comes out as an invalid QVariant, just
        // as NULL does.
        case T::Empty:
        case T::Null:
        case T::Object:
            return {};
        case T::Boolean:
            return v.toBool();
        case T::Integer:
        case T::Long:
            return v.toInt32();
        case T::Single:
        case T::Double:
            return v.toDouble();
        default:
            return v.toInvariantString();  // currency and decimals exact, dates ISO
    }
}

class StravonSource : public GridQuerySource {
public:
    explicit StravonSource(std::shared_ptr<stravon::DBConnection> c) : connection_(std::move(c)) {}

    QueryResult select(const QString& statement) override {
        QueryResult out;
        // With no connection or no recordset the result has neither columns nor rows. Errors
        // raised by Execute are not caught here.
        if (!connection_) return out;
        const std::shared_ptr<stravon::DBRecordset> rs = connection_->Execute(statement);
        if (!rs) return out;
        // Has to come before HeldRecCount, because the loop below copies only held rows.
        rs->FetchMore(true);
        const auto& fields = rs->Fields();
        const int cols = fields ? fields->Count() : 0;
        for (int c = 0; c < cols; ++c) {
            const auto& f = fields->Item(c);
            out.columns.push_back({f->Name(), kindOf(f->DataType())});
        }
        const int rows = rs->HeldRecCount();
        // A negative count cast to size_t would ask for an enormous reserve; -1 becomes 0 here.
        out.rows.reserve(static_cast<std::size_t>(std::max(rows, 0)));
        for (int r = 0; r < rows; ++r) {
            std::vector<QVariant> row;
            row.reserve(static_cast<std::size_t>(cols));
            for (int c = 0; c < cols; ++c) row.push_back(toVariant(rs->MatrixValue(r, c)));
            out.rows.push_back(std::move(row));
        }
        rs->CloseRecordset();
        return out;
    }

private:
    std::shared_ptr<stravon::DBConnection> connection_;
};

}  // namespace

std::shared_ptr<GridQuerySource> gridSourceFor(std::shared_ptr<stravon::DBConnection> connection) {
    return std::make_shared<StravonSource>(std::move(connection));
}

}  // namespace corvalt::print
