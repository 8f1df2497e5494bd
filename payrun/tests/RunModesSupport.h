// What the suites comparing two ways of running the payroll share: every stored row
// of a database read into memory and compared table by table, row by row, column by
// column, with the first difference named; and a trace file read as it stands on the
// disk, its time-stamp lines apart.
#pragma once

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <map>
#include <memory>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/testing/TestDatabase.h"
#include "platform/value/CodePage.h"

namespace corvalt::payrun {

namespace runmodes {

// The rows of one table: each under its key (the key columns' values, the whole row
// for a table without them), the cells in the order of `columns`.
struct TableRows {
    QStringList columns;
    QStringList keyColumns;
    std::map<QString, QStringList> rows;
};
// Table name (folded) -> its rows.
using DatabaseRows = std::map<QString, TableRows>;

// The program's own tables of the connection's database.
inline QStringList Tables(stravon::DBConnection& conn) {
    const QString sql =
        stravon::testing::onPostgres()
            ? QStringLiteral("SELECT table_name FROM information_schema.tables WHERE table_schema = current_schema() "
                             "AND table_type = 'BASE TABLE' ORDER BY table_name")
            : QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' "
                             "ORDER BY name");
    QStringList out;
    for (auto rs = conn.Execute(sql); rs && !rs->Eof(); rs->MoveNext()) out << rs->Fields()->Item(0)->Value().toText();
    // Who last held a month (payrun/MonthHold) is no data of the month: each run names
    // itself there, with the time it began.
    out.removeIf([](const QString& t) { return t.compare(QLatin1String("BlocareLuna"), Qt::CaseInsensitive) == 0; });
    return out;
}

// The columns that tell the rows of the month tables apart, where a table has them.
inline const QStringList& KeyCandidates() {
    static const QStringList names = {QStringLiteral("Cod_Unit"), QStringLiteral("Anul"),   QStringLiteral("Luna"),
                                      QStringLiteral("Marca"),    QStringLiteral("Cod_Dato"), QStringLiteral("IdDato"),
                                      QStringLiteral("Id_FB"),    QStringLiteral("CodNod")};
    return names;
}

inline DatabaseRows ReadAll(stravon::DBConnection& conn) {
    DatabaseRows out;
    for (const QString& table : Tables(conn)) {
        TableRows& t = out[table.toLower()];
        auto rs = conn.Execute(QStringLiteral("SELECT * FROM ") + table);
        if (!rs) continue;
        std::vector<int> keys;
        for (int i = 0; i < rs->Fields()->Count(); ++i) t.columns << rs->Fields()->Item(i)->Name();
        for (const QString& k : KeyCandidates())
            for (int i = 0; i < int(t.columns.size()); ++i)
                if (t.columns[i].compare(k, Qt::CaseInsensitive) == 0) {
                    keys.push_back(i);
                    t.keyColumns << t.columns[i];
                }
        std::multimap<QString, QStringList> read;
        for (; !rs->Eof(); rs->MoveNext()) {
            QStringList cells;
            for (int i = 0; i < int(t.columns.size()); ++i) cells << rs->Fields()->Item(i)->Value().toInvariantString();
            QStringList key;
            if (keys.empty())
                key = cells;
            else
                for (int i : keys) key << t.columns[i] + QLatin1Char('=') + cells[i];
            read.emplace(key.join(QStringLiteral(", ")), cells);
        }
        // Rows the key does not tell apart are numbered in the order of their contents.
        for (auto it = read.begin(); it != read.end();) {
            const auto range = read.equal_range(it->first);
            std::vector<QStringList> same;
            for (auto r = range.first; r != range.second; ++r) same.push_back(r->second);
            std::sort(same.begin(), same.end());
            for (size_t n = 0; n < same.size(); ++n)
                t.rows[same.size() == 1 ? it->first : it->first + QStringLiteral(" #%1").arg(n + 1)] = same[n];
            it = range.second;
        }
    }
    return out;
}

// The first difference between two readings, "" when they hold the same rows:
// table, key, column and both values.
inline QString FirstDifference(const DatabaseRows& a, const DatabaseRows& b, const QString& nameA,
                               const QString& nameB) {
    for (const auto& [table, ta] : a) {
        const auto tb = b.find(table);
        if (tb == b.end()) return table + QStringLiteral(": only in ") + nameA;
        if (ta.columns != tb->second.columns)
            return table + QStringLiteral(": columns ") + ta.columns.join(QLatin1Char(',')) + QStringLiteral(" in ") +
                   nameA + QStringLiteral(", ") + tb->second.columns.join(QLatin1Char(',')) + QStringLiteral(" in ") +
                   nameB;
        for (const auto& [key, cells] : ta.rows) {
            const auto rb = tb->second.rows.find(key);
            if (rb == tb->second.rows.end())
                return table + QStringLiteral(" [") + key + QStringLiteral("]: a row only in ") + nameA;
            for (int i = 0; i < int(cells.size()); ++i)
                if (cells[i] != rb->second[i])
                    return table + QStringLiteral(" [") + key + QStringLiteral("] ") + ta.columns[i] +
                           QStringLiteral(": ") + nameA + QStringLiteral(" '") + cells[i] + QStringLiteral("', ") +
                           nameB + QStringLiteral(" '") + rb->second[i] + QLatin1Char('\'');
        }
        for (const auto& [key, cells] : tb->second.rows)
            if (!ta.rows.count(key))
                return table + QStringLiteral(" [") + key + QStringLiteral("]: a row only in ") + nameB;
    }
    for (const auto& [table, tb] : b)
        if (!a.count(table)) return table + QStringLiteral(": only in ") + nameB;
    return QString();
}

// The tables whose rows differ between two readings.
inline QStringList ChangedTables(const DatabaseRows& before, const DatabaseRows& after) {
    QStringList out;
    for (const auto& [table, rows] : after) {
        const auto b = before.find(table);
        if (b == before.end() || b->second.rows != rows.rows) out << table;
    }
    return out;
}

// A trace file as the disk holds it now (nothing is flushed first): the number of
// its records (each opens with a time-stamp line "/*y-m-d h:m:s */") and its other lines.
struct TraceFileLines {
    int records = 0;
    QStringList lines;
};
inline TraceFileLines ReadTrace(const QString& file) {
    static const QRegularExpression stamp(
        QStringLiteral("^/\\*\\d{4}-\\d{1,2}-\\d{1,2} \\d{1,2}:\\d{1,2}:\\d{1,2} \\*/$"));
    TraceFileLines out;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return out;
    QStringList lines = corvalt::CodePage::decode(f.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    for (const QString& line : lines) {
        if (stamp.match(line).hasMatch())
            ++out.records;
        else
            out.lines << line;
    }
    return out;
}

// The first line where two traces part, "" when they are the same.
inline QString FirstLineDifference(const QStringList& a, const QStringList& b, const QString& nameA,
                                   const QString& nameB) {
    for (int i = 0; i < int(std::min(a.size(), b.size())); ++i)
        if (a[i] != b[i])
            return QStringLiteral("line %1: %2 '%3', %4 '%5'").arg(i + 1).arg(nameA, a[i], nameB, b[i]);
    if (a.size() != b.size())
        return QStringLiteral("%1 has %2 lines, %3 has %4").arg(nameA).arg(a.size()).arg(nameB).arg(b.size());
    return QString();
}

}  // namespace runmodes

}  // namespace corvalt::payrun
