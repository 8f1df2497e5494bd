#include "payrun/testing/MonthRows.h"

#include "data/Catalogue.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/DBStatement.h"
#include "data/Dialect.h"
#include "platform/value/Error.h"

namespace corvalt::payrun::testing {

int Bucket(int marca, int salt) {
    return int((uint64_t(marca) * 2654435761u + uint64_t(salt) * 40503u) % 100u);
}

corvalt::Value Money(double v) {
    return corvalt::Value(corvalt::Currency::fromDouble(v));
}

RowInserter::RowInserter(stravon::DBConnection& conn, const QString& table, const QStringList& columns) {
    auto cat = stravon::CatalogueSnapshot::Of(conn);
    QStringList marks;
    for (int i = 0; i < columns.size(); ++i) {
        if (!cat->ColumnExists(table, columns[i])) continue;
        used_.push_back(i);
        names_ << columns[i];
        marks << QStringLiteral("?");
    }
    st_ = std::make_unique<stravon::DBStatement>(
        conn.shared_from_this(), QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                     .arg(table, names_.join(QLatin1Char(',')), marks.join(QLatin1Char(','))));
}

RowInserter::~RowInserter() = default;

void RowInserter::add(const std::vector<corvalt::Value>& values) {
    std::vector<corvalt::Value> bound;
    bound.reserve(used_.size());
    for (int i : used_) bound.push_back(values[size_t(i)]);
    try {
        st_->Execute(bound);
    } catch (const corvalt::Error&) {
        qWarning("%s", qPrintable(st_->Text()));
        throw;
    }
}

void AnalyzeTables(stravon::DBConnection& conn) {
    // So that the server plans the run's query over the month as it would there: on
    // PostgreSQL those of every table of the program in one ANALYZE, not of the
    // server's own catalogue as well (which a bare ANALYZE reads too, four times the
    // time of the program's tables in a new database); SQLite's ANALYZE reads the
    // program's tables alone.
    if (stravon::Dialect::Kind(conn) == stravon::Dialect::EngineKind::PostgreSQL) {
        auto tables = conn.Execute(QStringLiteral(
            "SELECT string_agg(format('%I.%I', schemaname, tablename), ', ') FROM pg_tables "
            "WHERE schemaname <> 'information_schema' AND schemaname NOT LIKE 'pg\\_%'"));
        conn.Execute(QStringLiteral("ANALYZE ") + tables->Fields()->Item(0)->Value().toText());
        tables->CloseRecordset();
    } else {
        conn.Execute(QStringLiteral("ANALYZE"));
    }
}

}  // namespace corvalt::payrun::testing
