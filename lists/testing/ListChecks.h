// Whether a list printed by the kit came out whole, for the benchmarks that check
// the list they timed (the suite checks the same case by case on a smaller month).
#pragma once

#include <QString>
#include <QStringList>

#include <map>

#include "lists/testing/ListKit.h"

namespace corvalt::lists::liststesting {

// Empty when the list showed one preview, no message box and no failed amount (the
// builder's failures), and its cells hold `mustShow` when given; else what was not.
inline QString IncompleteList(const Printed& p, const QStringList& failures, const QString& mustShow = QString()) {
    if (p.previews != 1) return QStringLiteral("%1 previews").arg(p.previews);
    if (!p.boxes.isEmpty()) return QStringLiteral("a message box: ") + p.boxes.join(QLatin1Char('|'));
    if (!failures.isEmpty()) return QStringLiteral("failed amounts: ") + failures.join(QLatin1Char('|'));
    if (!mustShow.isEmpty() && !p.cells.contains(mustShow)) return mustShow + QStringLiteral(" is missing");
    return QString();
}

// The cells of a cell dump (ListKit.h), row -> column -> text.
inline std::map<int, std::map<int, QString>> DumpCells(const QString& dump) {
    std::map<int, std::map<int, QString>> rows;
    for (const QString& line : dump.split(QLatin1Char('\n'))) {
        if (!line.startsWith(QLatin1Char('R'))) continue;
        const int r = line.section(QLatin1Char(' '), 0, 0).mid(1).toInt();
        const int c = line.section(QLatin1Char(' '), 1, 1).mid(1).toInt();
        const int bar = line.indexOf(QLatin1Char('|'));
        rows[r][c] = line.mid(bar + 1, line.size() - bar - 2);
    }
    return rows;
}

}  // namespace corvalt::lists::liststesting
