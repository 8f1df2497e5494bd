// The detailed daily presence register of daily mode 2 ("time-presence" steps) and
// its server re-initialisation.
//
// Step time-presence.1: the presence rows pDPontZi (keyed by the generated IdDPZ)
// and their archive pArhDPontZi (owned here), both indexed by unit, month, employee
// and date;
// and, ensured because the re-initialisation reads them, the day and day type of the
// month calendar pCaLun (time-daily's). A table made earlier without the generated key
// (the personal data's first step made a stub of it in databases of earlier versions)
// is rebuilt with its rows.
#include "schema/StepsPresence.h"

#include <QDate>

#include <functional>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "data/RoutineRegistry.h"
#include "data/provider/Engine.h"
#include "platform/value/Error.h"
#include "schema/Schema.h"

namespace corvalt::schema::presence {

namespace {

const QString kZero = QStringLiteral("0");

std::vector<Column> rowColumns() {
    return {Int(QStringLiteral("Cod_Unit")).required(),
            Int(QStringLiteral("Anul")).required(),
            Int(QStringLiteral("Luna")).required(),
            Int(QStringLiteral("Marca")).required(),
            Int(QStringLiteral("Cod_LocM")).requiredDefault(kZero),
            Int(QStringLiteral("Sch")).requiredDefault(kZero),
            Int(QStringLiteral("Ech")).requiredDefault(kZero),
            DateCol(QStringLiteral("Data")),
            Text(QStringLiteral("Pontat"), 10),
            Int(QStringLiteral("Regie")).byDefault(kZero),
            Text(QStringLiteral("Oper"), 50),
            Int(QStringLiteral("Sters")).requiredDefault(kZero)};
}

// The register's rows, keyed by the generated IdDPZ.
Table presenceRows(const QString& name = QLatin1String(kTable)) {
    Table t;
    t.name = name;
    t.add(Identity(QStringLiteral("IdDPZ")));
    t.add(rowColumns());
    return t;
}

// The archive's copies: the same columns, IdDPZ a plain number the month closing
// leaves empty (the copies are only read).
Table archivedRows(const QString& name = ArchiveNameOf(QLatin1String(kTable))) {
    Table t;
    t.name = name;
    t.add(Int(QStringLiteral("IdDPZ")));
    t.add(rowColumns());
    return t;
}

std::vector<Column> calendarColumns() {
    return {Int(QStringLiteral("TipZ")).requiredDefault(QStringLiteral("1"))};
}

void spellings() {
    using stravon::engine::registerSpelling;
    const Table t = presenceRows();
    registerSpelling(t.name);
    registerSpelling(archivedRows().name);
    for (const Column& c : t.columns) registerSpelling(c.name);
}

// A table of that name without IdDPZ gets the shape `shape` makes; its rows keep
// the columns the two shapes share (and new keys where the shape generates them).
void rebuildWithoutKey(StepContext& step, const QString& name, const std::function<Table(const QString&)>& shape) {
    stravon::DBConnection& conn = step.connection();
    if (!stravon::Dialect::ObjectExists(conn, name) || stravon::Dialect::ColumnExists(conn, name, QStringLiteral("IdDPZ")))
        return;
    step.setObject(name);
    const QString rebuilt = name + QStringLiteral("_new");
    step.execute(CreateTableSql(step.kind(), shape(rebuilt), rebuilt));
    QStringList shared;
    for (const Column& c : rowColumns())
        if (stravon::Dialect::ColumnExists(conn, name, c.name)) shared << c.name;
    const QString list = shared.join(QLatin1Char(','));
    if (!shared.isEmpty())
        step.execute(QStringLiteral("INSERT INTO ") + rebuilt + QStringLiteral(" (") + list + QStringLiteral(") SELECT ") +
                     list + QStringLiteral(" FROM ") + name);
    step.execute(QStringLiteral("DROP TABLE ") + name);
    step.execute(QStringLiteral("ALTER TABLE ") + rebuilt + QStringLiteral(" RENAME TO ") + name);
}

void apply(StepContext& step) {
    const QStringList indexed{QStringLiteral("Cod_Unit"), QStringLiteral("Anul"), QStringLiteral("Luna"),
                              QStringLiteral("Marca"), QStringLiteral("Data")};
    const Table tables[] = {presenceRows(), archivedRows()};
    rebuildWithoutKey(step, tables[0].name, [](const QString& n) { return presenceRows(n); });
    rebuildWithoutKey(step, tables[1].name, [](const QString& n) { return archivedRows(n); });
    for (const Table& t : tables) {
        step.ensureTable(t);
        for (const Column& c : rowColumns()) step.ensureColumn(t, c);
        step.ensureIndex(t, t.name + QStringLiteral("_Marca"), indexed);
    }
    Table calendar = MonthlyTable(QStringLiteral("pCaLun"), {Int(QStringLiteral("Ziua"))});
    for (const Column& c : calendarColumns()) step.ensureColumn(calendar, c);
}

const StepRegistration timePresence{"time-presence", 1, "Pontajul zilnic detaliat", apply, spellings};

Value field(const std::shared_ptr<stravon::DBRecordset>& rs, const QString& name) {
    return rs->Fields()->Item(name)->Value();
}

bool given(const Value& v) {
    return !v.isNull() && !v.isEmpty() && !(v.isString() && v.toText().trimmed().isEmpty());
}

QString literal(const QString& text) {
    QString t = text;
    return QLatin1Char('\'') + t.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

QString number(const Value& v) {
    return given(v) ? QString::number(v.toInt32()) : kZero;
}

// CORV_Corvalt_ReinitializarePontajZilnic(unit, year, month, employee, account), on
// the caller's connection and in its transaction (see the header).
std::shared_ptr<stravon::DBRecordset> reinit(stravon::DBConnection& conn, stravon::RoutineArgs& args) {
    const QString source = QLatin1String(kReinit);
    if (args.size() < 4)
        throw corvalt::Error(5, source, QStringLiteral("Parametrii CodUnit, Anul, Luna si Marca lipsesc"));
    for (size_t i = 0; i < 4; ++i)
        if (!given(args[i]))
            throw corvalt::Error(5, source, QStringLiteral("Parametrii CodUnit, Anul, Luna si Marca lipsesc"));
    const int32_t unit = args[0].toInt32();
    const int year = args[1].toInt32();
    const int month = args[2].toInt32();
    const int32_t marca = args[3].toInt32();
    const QString account = args.size() > 4 && given(args[4]) ? args[4].toText() : QString();
    if (month < 1 || month > 12 || year < 1900)
        throw corvalt::Error(5, source, QStringLiteral("Luna %1.%2 incorecta").arg(month).arg(year));
    const QString key =
        QStringLiteral(" WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3").arg(unit).arg(year).arg(month);
    const QString employee = key + QStringLiteral(" AND Marca=%1").arg(marca);

    // The employee's month rows; none: zeros and a full day of 8 hours.
    QString locM = kZero, sch = kZero, ech = kZero, pontat = QStringLiteral("8");
    auto ps = conn.Execute(QStringLiteral("SELECT Ps.Cod_LocM, Ps.Ore_Zi, Ex.Sch, Ex.Ech FROM pCorvalt AS Ps LEFT JOIN "
                                          "pExtensii AS Ex ON (Ps.Cod_Unit=Ex.Cod_Unit AND Ps.Anul=Ex.Anul AND "
                                          "Ps.Luna=Ex.Luna AND Ps.Marca=Ex.Marca) WHERE Ps.Cod_Unit=%1 AND Ps.Anul=%2 "
                                          "AND Ps.Luna=%3 AND Ps.Marca=%4")
                               .arg(unit)
                               .arg(year)
                               .arg(month)
                               .arg(marca));
    if (ps && !ps->Eof()) {
        locM = number(field(ps, QStringLiteral("Cod_LocM")));
        sch = number(field(ps, QStringLiteral("Sch")));
        ech = number(field(ps, QStringLiteral("Ech")));
        pontat = PontatOfHours(field(ps, QStringLiteral("Ore_Zi")));
    }
    std::vector<int> days;
    for (auto cal = conn.Execute(QStringLiteral("SELECT Ziua FROM pCaLun") + key +
                                 QStringLiteral(" AND TipZ>0 ORDER BY Ziua"));
         cal && !cal->Eof(); cal->MoveNext())
        days.push_back(field(cal, QStringLiteral("Ziua")).toInt32());

    conn.Execute(QStringLiteral("DELETE FROM pDPontZi") + employee);
    const int last = QDate(year, month, 1).daysInMonth();
    for (int d : days) {
        if (d < 1 || d > last) continue;
        conn.Execute(QStringLiteral("INSERT INTO pDPontZi (Cod_Unit, Anul, Luna, Marca, Cod_LocM, Sch, Ech, Data, "
                                    "Pontat, Regie, Oper) VALUES (%1, %2, %3, %4, %5, %6, %7, '%8', '%9', 0, ")
                         .arg(unit)
                         .arg(year)
                         .arg(month)
                         .arg(marca)
                         .arg(locM, sch, ech, QDate(year, month, d).toString(QStringLiteral("yyyy-MM-dd")), pontat) +
                     literal(account) + QLatin1Char(')'));
    }
    return nullptr;
}

const bool routinesRegistered = (RegisterPresenceRoutines(), true);

}  // namespace

QString PontatOfHours(const Value& oreZi) {
    if (given(oreZi)) {
        const double h = oreZi.toDouble();
        const int whole = int(h);
        if (whole == h && whole >= 1 && whole <= 8) return QString::number(whole);
    }
    return QStringLiteral("8");
}

void RegisterPresenceRoutines() {
    stravon::RoutineRegistry::instance().AddProcedure(QLatin1String(kReinit), reinit);
}

}  // namespace corvalt::schema::presence
