// Step cards.1: the electronic timekeeping's two tables.
//   p[Arh]PontEl: the card movements read from the gates' files, one row a pass,
//     identified by the IdAcces the database gives. The punch views of the client
//     edition 252 read it, and their step (time-ext252.2, which runs first) creates it
//     with every column; this step indexes it by unit, current card, date and time,
//     the order every card's selection reads.
//   p[Arh]PontElCent: the electronic timesheet summary, a row per employee of the
//     month, with his card, the day values z1..z31, the day times o1..o31 and the
//     month's totals.
// Ensured as well: the columns of the employee's month row that the summary shows.
#include <QStringList>

#include "data/provider/Engine.h"
#include "schema/Schema.h"

namespace corvalt::schema {

namespace {

const QString kZero = QStringLiteral("0");

// The movements' table with its twin; its columns are those step time-ext252.2
// ensures, which always runs before this one.
Table movements() {
    Table t;
    t.name = QStringLiteral("pPontEl");
    t.archiveName = ArchiveNameOf(t.name);
    return t;
}

Table summary() {
    Table t = MonthlyTable(QStringLiteral("pPontElCent"), {Int(QStringLiteral("Marca"))});
    t.add(Text(QStringLiteral("CardAcces"), 14).requiredDefault(QStringLiteral("''")))
        .add(Int(QStringLiteral("Tracked")).requiredDefault(kZero));
    for (int d = 1; d <= 31; ++d) t.add(Text(QStringLiteral("z%1").arg(d), 12).requiredDefault(QStringLiteral("' '")));
    for (int d = 1; d <= 31; ++d) t.add(Text(QStringLiteral("o%1").arg(d), 5).requiredDefault(QStringLiteral("''")));
    t.add(Int(QStringLiteral("Total")).requiredDefault(kZero))
        .add(Text(QStringLiteral("TotOrig"), 6).requiredDefault(QStringLiteral("'  0:00'")))
        .add(Text(QStringLiteral("Oper"), 50));
    return t;
}

void spellings() {
    for (const Table& t : {summary()}) {
        stravon::engine::registerSpelling(t.name);
        stravon::engine::registerSpelling(t.archiveName);
        for (const Column& c : t.columns)
            if (stravon::engine::registeredSpelling(c.name).isEmpty()) stravon::engine::registerSpelling(c.name);
    }
}

void apply(StepContext& step) {
    step.ensureIndex(movements(), QStringLiteral("pPontEl_Card"),
                     {QStringLiteral("Cod_Unit"), QStringLiteral("CardActual"), QStringLiteral("Data"),
                      QStringLiteral("Ora")});
    const Table sum = summary();
    step.ensureTable(sum);
    for (const Column& c : sum.columns) step.ensureColumn(sum, c);
    // What the summary shows of the employee's month row.
    const Table month = MonthlyTable(QStringLiteral("pCorvalt"), {Int(QStringLiteral("Marca"))});
    step.ensureColumn(month, Text(QStringLiteral("Nume_Pren"), 50));
    step.ensureColumn(month, Money(QStringLiteral("Ore_Normat")).byDefault(kZero));
    step.ensureColumn(month, Numeric(QStringLiteral("Ore_Zi"), 5, 2).requiredDefault(QStringLiteral("8")));
}

const StepRegistration cardsStep{"cards", 1, "Pontajul electronic", apply, spellings};

}  // namespace

}  // namespace corvalt::schema
