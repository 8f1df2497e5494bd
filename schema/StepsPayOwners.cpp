// Step "pay-owners.1": each column of the employee's month in its one table. An
// earlier step gave pCorvalt the base-salary components (SalBz<n>, Pr_SalBz<n>),
// SalBaza_S and Penal, and pExtensii OreInvo and CoNrTransa, beside the columns of the
// same names in the tables that keep them (pExtensii; pCorvalt; pConcStat). The
// queries that read whole rows of several tables find a field by its name, the first
// of that name, and so read the copy nothing writes. What such a copy holds is carried
// to the owner first where the owner holds nothing (a value in both that differs, or
// one without an owner row, is reported), then the copies are dropped, from the
// working tables and their archive twins alike.
#include <vector>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "schema/Schema.h"

namespace corvalt::schema {

namespace {

struct Moved {
    Table owner;
    Table copy;
    std::vector<Column> columns;  // as the owner declares them
};

std::vector<Moved> moved() {
    const QString zero = QStringLiteral("0");
    const Table corvalt = MonthlyTable(QStringLiteral("pCorvalt"));
    const Table extensii = MonthlyTable(QStringLiteral("pExtensii"));
    const Table concStat = MonthlyTable(QStringLiteral("pConcStat"));
    Moved salary{extensii, corvalt, {}};
    for (int n = 0; n < 30; ++n) {
        salary.columns.push_back(Money(QStringLiteral("SalBz%1").arg(n)).byDefault(zero));
        salary.columns.push_back(Money(QStringLiteral("Pr_SalBz%1").arg(n)).byDefault(zero));
    }
    for (const char* n : {"SalBaza_S", "Penal"}) salary.columns.push_back(Money(QLatin1String(n)).byDefault(zero));
    return {salary,
            {corvalt, extensii, {Money(QStringLiteral("OreInvo")).byDefault(zero)}},
            {concStat, extensii, {Int(QStringLiteral("CoNrTransa")).byDefault(zero)}}};
}

int count(StepContext& step, const QString& sql) {
    auto rs = step.connection().Execute(sql);
    const int n = rs && !rs->Eof() ? rs->Fields()->Item(0)->Value().toInt32() : 0;
    if (rs) rs->CloseRecordset();
    return n;
}

QString sameKey(const QString& a, const QString& b) {
    QStringList parts;
    for (const char* k : {"Cod_Unit", "Anul", "Luna", "Marca"})
        parts << QStringLiteral("%1.%3 = %2.%3").arg(a, b, QLatin1String(k));
    return parts.join(QStringLiteral(" AND "));
}

// Carries what the copy `from` holds to the owner `to`, for each column both have.
void carry(StepContext& step, const QString& to, const QString& from, const QStringList& columns) {
    if (count(step, QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 FROM %1 LIMIT 1) t").arg(from)) == 0) return;
    const QString key = sameKey(QStringLiteral("c"), to);
    for (const QString& col : columns) {
        const QString held = QStringLiteral("c.%1 IS NOT NULL AND c.%1 <> 0").arg(col);
        step.setObject(to + QLatin1Char('.') + col);
        step.execute(QStringLiteral("UPDATE %1 SET %2 = (SELECT c.%2 FROM %3 c WHERE %4) WHERE (%1.%2 IS NULL OR "
                                    "%1.%2 = 0) AND EXISTS (SELECT 1 FROM %3 c WHERE %4 AND %5)")
                         .arg(to, col, from, key, held));
        const int differing = count(
            step, QStringLiteral("SELECT COUNT(*) FROM %1 c JOIN %2 o ON %3 WHERE %4 AND o.%5 <> c.%5")
                      .arg(from, to, sameKey(QStringLiteral("c"), QStringLiteral("o")), held, col));
        if (differing > 0)
            step.report(QStringLiteral("Coloana %1: %2 randuri aveau in %3 alta valoare decat in %4; s-a pastrat "
                                       "cea din %4, verificati-le")
                            .arg(col)
                            .arg(differing)
                            .arg(from, to));
        const int orphans =
            count(step, QStringLiteral("SELECT COUNT(*) FROM %1 c WHERE %2 AND NOT EXISTS (SELECT 1 FROM %3 WHERE %4)")
                            .arg(from, held, to, key));
        if (orphans > 0)
            step.report(QStringLiteral("Coloana %1: %2 randuri din %3 nu au rand in %4; valoarea lor nu a fost "
                                       "pastrata")
                            .arg(col)
                            .arg(orphans)
                            .arg(from, to));
    }
}

void apply(StepContext& step) {
    for (const Moved& m : moved()) {
        for (const Column& c : m.columns) step.ensureColumn(m.owner, c);
        QStringList names;
        for (const Column& c : m.columns) names << c.name;
        for (const bool archive : {false, true}) {
            const QString owner = archive ? m.owner.archiveName : m.owner.name;
            const QString copy = archive ? m.copy.archiveName : m.copy.name;
            QStringList present;
            const QStringList has = stravon::Dialect::ColumnNames(step.connection(), copy);
            for (const QString& n : names)
                if (has.contains(n, Qt::CaseInsensitive)) present << n;
            if (present.isEmpty()) continue;
            carry(step, owner, copy, present);
            step.dropColumns(copy, present);
        }
    }
}

const StepRegistration owners{"pay-owners", 1, "Fiecare coloana a lunii angajatului in tabela ei", apply};

}  // namespace

}  // namespace corvalt::schema
