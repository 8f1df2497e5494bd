// What the tests of the gross-to-net lists and the allowance list share: the
// month's rules they start from, a one-bracket tax table, and the cells of one row
// of a cell dump.
#pragma once

#include <QString>
#include <QStringList>

#include "shell/Globals.h"

namespace corvalt::lists::grossnettest {

// One bracket from 0 up: the whole income at `percent`.
inline ValueMatrix FlatTax(double percent) {
    ValueMatrix m(5, 1);
    const double cells[] = {0, 9999999999.0, 0, percent, 0};
    for (int r = 0; r < 5; ++r) m(r, 0) = corvalt::Value(cells[r]);
    return m;
}

// New lei; no pension ceiling, construction facility, raising to 1 or tax rounding
// step (the taxable amount rounded half up to whole lei); incentives bearing the
// pension contribution, not diminished; the 2024 rates: no employee unemployment
// contribution, pension 25 %, health 10 %, tax 10 %.
inline void PlainRules() {
    using corvalt::Value;
    GCf_InRon = 1;
    GCf_MajContLa1 = 0;
    GCf_CASplaf = Value(0.0);
    GCf_BenefConstructii = Value(0.0);
    GCf_OUG114 = 0;
    GCf_ImpRot = Value(0.0);
    GCf_ModRotImp = Value(0.0);
    GCf_SumImpRot = Value(1.0);
    GCf_MajImpoLa1 = Value(0.0);
    GCf_DimBrutL118 = 0;
    GCf_DimBrutL118FaraStim = 0;
    GCf_CASAltFond = 1;
    GCf_ModKSom = 3;
    GCf_Ca_Som = Value(0.0);
    GCf_C_CASin = Value(25.0);
    GCf_Ca_AsS = Value(10.0);
    GCf_Impo0 = FlatTax(10);
}

// The cells of one row of a dump, from `fromCol`, as "text|text|...".
inline QString RowCells(const QString& dump, int row, int fromCol = 1) {
    QStringList out;
    const QString head = QStringLiteral("R%1 C").arg(row);
    for (const QString& line : dump.split(QLatin1Char('\n'))) {
        if (!line.startsWith(head)) continue;
        const int col = line.mid(head.size()).section(QLatin1Char(' '), 0, 0).toInt();
        if (col < fromCol) continue;
        const int bar = line.indexOf(QLatin1Char('|'));
        out << line.mid(bar + 1, line.size() - bar - 2);
    }
    return out.join(QLatin1Char('|'));
}

}  // namespace corvalt::lists::grossnettest
