/*
 * Gives the data layer, as the library loads, one duplicate-free list of month tables and their
 * archive twins.
 */
#include "schema/MonthTables.h"

#include <QSet>

#include "data/WriteDoor.h"

namespace corvalt::schema {

QString ArchiveTwin(const QString& table) {
    // This test comes first because "p_PontajPerechi" also starts with 'p' and would otherwise
    // become "pArh_PontajPerechi".
    if (table.startsWith(QLatin1String("p_"))) return QStringLiteral("p_Arh") + table.mid(2);
    if (table.startsWith(QLatin1Char('p'))) return QStringLiteral("pArh") + table.mid(1);
    return QStringLiteral("Arh") + table;
}

std::vector<QString> DoorTables() {
    std::vector<QString> tables;
    QSet<QString> seen;
    auto add = [&](const QString& t) {
        if (!seen.contains(t.toLower())) {
            seen.insert(t.toLower());
            tables.push_back(t);
        }
    };
    for (const char* t : kArchivedTables) add(QLatin1String(t));
    for (const char* t : kCarriedTables) add(QLatin1String(t));
    // Counted before the twins are appended, so the loop makes no twins of twins.
    const size_t months = tables.size();
    for (size_t i = 0; i < months; ++i) add(ArchiveTwin(tables[i]));
    return tables;
}

namespace {

const bool kNamed = [] {
    stravon::door::SetTables(DoorTables());
    return true;
}();

}  // namespace

}  // namespace corvalt::schema
