/*
 * Turns a list of table names into ANALYZE commands for the connected engine. The names are first
 * filtered through the catalogue snapshot, then given a column list where one applies, and only
 * then sent. An empty answer means done or nothing to do.
 */
#include "data/DBStatistics.h"

#include "data/Catalogue.h"
#include "data/DBConnection.h"
#include "data/Dialect.h"
#include "data/ExecutionSeam.h"
#include "platform/value/Error.h"

namespace stravon {

QString RefreshStatistics(DBConnection& conn, const QStringList& tables, bool keysOnly, bool skipLocked) {
    try {
        if (conn.State() == 0) return QString();
        const Dialect::EngineKind kind = Dialect::Kind(conn);
        if (kind == Dialect::EngineKind::Unknown) return QString();
        const auto cat = CatalogueSnapshot::Of(conn);
        QStringList seen, targets;
        for (const QString& table : tables) {
            // Names are compared without case, so T1 and t1 count as one table.
            if (seen.contains(table, Qt::CaseInsensitive) || !cat->UserTableExists(table)) continue;
            seen << table;
            QStringList keys;
            if (keysOnly && kind == Dialect::EngineKind::PostgreSQL)
                for (const char* c : {"Cod_Unit", "Anul", "Luna", "Marca", "An", "Ln"})
                    if (cat->ColumnExists(table, QLatin1String(c))) keys << QLatin1String(c);
            // With Anul and Luna found, T becomes "T (Anul,Luna)"; a table with none of the key
            // columns is analysed whole.
            targets << (keys.isEmpty() ? table : table + QStringLiteral(" (") + keys.join(QLatin1Char(',')) + QLatin1Char(')'));
        }
        if (targets.isEmpty()) return QString();
        if (kind == Dialect::EngineKind::PostgreSQL) {
            conn.Execute((skipLocked ? QStringLiteral("ANALYZE (SKIP_LOCKED) ") : QStringLiteral("ANALYZE ")) +
                         targets.join(QStringLiteral(", ")));
        } else {
            for (const QString& t : targets) conn.Execute(QStringLiteral("ANALYZE ") + t);
        }
        seam::CountAnalysis();
    } catch (const corvalt::Error& e) {
        // An empty description would read as success, so a fixed word takes its place.
        return e.description().isEmpty() ? QStringLiteral("ANALYZE") : e.description();
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
    }
    return QString();
}

}  // namespace stravon
