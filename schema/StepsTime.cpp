// The tables of the client edition 252's daily timesheet ("time-ext252" steps) and
// its centralisation routine.
//
// Step time-ext252.1: the sick follow-up register pEvidentaBolnavi (owned here, the
// same rows in every month), and, ensured because this edition reads and writes
// them, the columns of the daily timesheet row pPontZi and of the month calendar
// pCaLun (both time-daily's), the month columns that the centralisation writes and
// the work places' timesheet restriction.
//
// Step time-ext252.2: the permits pExcPon (exits during working hours, owned here,
// with the twin the month closing fills), keyed by the Id_Perm the database gives;
// the card movements' columns that the punch views read (pPontEl, created with them
// where it is missing); and the two punch views:
//   pV_DetaliuPontajIO: a row per counted pair (an entry in state 255 and the next
//     exit in state 255 of the same card, by Data and Ora), Ast empty, and a row per
//     movement left alone (state 0 or 2) with the other end Null and Ast "*"; AnI and
//     LunaI are those of the entry's date, or of the lone movement's.
//   pV_PontatiAbsent: for each employee and day of the working month, the day's
//     counted pairs (Intrare and Iesire as hh:mm texts) and, for a working day without
//     any pair, one row "0:0" - "0:0"; RoSemnificatie is the meaning of the day cell's
//     external code, empty when the cell holds none.
#include "schema/StepsTime.h"

#include <array>
#include <cmath>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "data/RoutineRegistry.h"
#include "data/provider/Engine.h"
#include "platform/value/Error.h"
#include "schema/Schema.h"

namespace corvalt::schema {

namespace daycell {

QString Hours(const QString& cell) {
    const QString t = cell.trimmed();
    if (t.isEmpty() || t == QLatin1String("0")) return QString();
    const int colon = t.indexOf(QLatin1Char(':'));
    if (colon == 0) return QString();
    if (colon == 1 || colon == 2) return QString::number(LeadingNumber(t.left(colon)));
    if (colon > 2) return QStringLiteral("ER");
    return t.left(2);
}

QString Minutes(const QString& cell) {
    const QString t = cell.trimmed();
    if (t.isEmpty()) return QString();
    const int colon = t.indexOf(QLatin1Char(':'));
    if (colon >= 0) return t.mid(colon + 1).rightJustified(2, QLatin1Char('0'));
    if (IsNumber(t) && LeadingNumber(t) > 0) return QStringLiteral("00");
    const int blank = t.indexOf(QLatin1Char(' '));
    return blank < 0 ? QString() : t.mid(blank + 1).trimmed();
}

bool IsNumber(const QString& text) {
    if (text.isEmpty()) return false;
    for (const QChar c : text)
        if (!c.isDigit()) return false;
    return true;
}

int32_t LeadingNumber(const QString& text) {
    int64_t n = 0;
    int i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' ')) ++i;
    for (; i < text.size() && text[i].isDigit() && n < 100000000; ++i) n = n * 10 + text[i].digitValue();
    return int32_t(n);
}

int32_t CellMinutes(const QString& cell) {
    const QString h = Hours(cell);
    return (IsNumber(h) ? 60 * LeadingNumber(h) : 0) + LeadingNumber(Minutes(cell));
}

}  // namespace daycell

namespace {

const QString kZero = QStringLiteral("0");

// Where the centralisation counts the days of a code: each day cell holding the
// code adds one day to the month column. The sick-leave codes, "--", "01", "02",
// DL, PR, IT, DS and PA are not here: the certificates and the payroll run own
// those days. NM (unexcused absence) is written in hours (days x Ore_Zi) apart.
struct DayColumn {
    const char* table;
    const char* column;
    std::array<const char*, 3> codes;
};
constexpr DayColumn kDayColumns[] = {
    {"pExtensii", "ZConc", {"CO", nullptr, nullptr}},
    {"pExtensii", "ZEvFam", {"EF", "ED", "EN"}},
    {"pExtensii", "ZOblig", {"OB", nullptr, nullptr}},
    {"pExtensii", "ZSoTeh", {"SP", "ST", nullptr}},
    {"pCorvalt", "ZStudii", {"CS", "AE", nullptr}},
    {"pCorvalt", "ZCFS_FV", {"CF", "PN", nullptr}},
    {"pCorvalt", "ZLipsa", {"NL", nullptr, nullptr}},
    {"pCorvalt", "ZB_ICop", {"IC", "CC", nullptr}},
};
constexpr const char* kUnexcusedCode = "NM";

Table named(const char* name, bool archived) {
    Table t;
    t.name = QLatin1String(name);
    if (archived) t.archiveName = ArchiveNameOf(t.name);
    return t;
}

Table sickFollowUp() {
    Table t;
    t.name = QStringLiteral("pEvidentaBolnavi");
    for (const char* key : {"Cod_Unit", "Anul", "Luna", "Ziua", "Marca"}) t.add(Int(QLatin1String(key)).required());
    t.add(Text(QStringLiteral("TipEvidenta"), 1)).add(Text(QStringLiteral("CodPontaj"), 2));
    t.primaryKey = {QStringLiteral("Cod_Unit"), QStringLiteral("Anul"), QStringLiteral("Luna"),
                    QStringLiteral("Ziua"), QStringLiteral("Marca")};
    return t;
}

Table dailyRow() {
    Table t = MonthlyTable(QStringLiteral("pPontZi"), {Int(QStringLiteral("Marca"))});
    for (int d = 1; d <= 31; ++d) t.add(Text(QStringLiteral("p%1").arg(d), 10));
    t.add(Int(QStringLiteral("Lkd")).requiredDefault(kZero));
    return t;
}

Table monthCalendar() {
    Table t = MonthlyTable(QStringLiteral("pCaLun"), {Int(QStringLiteral("Ziua"))});
    t.add(Int(QStringLiteral("TipZ")).requiredDefault(QStringLiteral("1")))
        .add(Int(QStringLiteral("ZiLbP")).requiredDefault(kZero));
    return t;
}

std::vector<std::pair<Table, Column>> monthColumns() {
    std::vector<std::pair<Table, Column>> out;
    for (const DayColumn& c : kDayColumns)
        out.emplace_back(named(c.table, true), Int(QLatin1String(c.column)).requiredDefault(kZero));
    out.emplace_back(named("pCorvalt", true), Money(QStringLiteral("OreNemot")).requiredDefault(kZero));
    out.emplace_back(named("pCorvalt", true), Money(QStringLiteral("OreEfLuc")).requiredDefault(kZero));
    return out;
}

void spellings() {
    using stravon::engine::registerSpelling;
    for (const Table& t : {sickFollowUp(), dailyRow(), monthCalendar()}) {
        registerSpelling(t.name);
        if (!t.archiveName.isEmpty()) registerSpelling(t.archiveName);
        for (const Column& c : t.columns) registerSpelling(c.name);
    }
    for (const auto& [t, c] : monthColumns()) registerSpelling(c.name);
    registerSpelling(QStringLiteral("CodPontRestrictie"));
}

void apply(StepContext& step) {
    step.ensureTable(sickFollowUp());
    // The daily row and the calendar are time-daily's: only the columns read here.
    for (const Table& t : {dailyRow(), monthCalendar()})
        for (const Column& c : t.columns)
            if (!t.primaryKey.contains(c.name)) step.ensureColumn(t, c);
    for (const auto& [t, c] : monthColumns()) step.ensureColumn(t, c);
    // The timesheet restriction of a work place, which picks the follow-up codes.
    step.ensureColumn(named("pLocMunca", true), Int(QStringLiteral("CodPontRestrictie")).requiredDefault(kZero));
}

const StepRegistration ext252{"time-ext252", 1, "Registrul bolnavilor, pontajul zilnic si calendarul lunii", apply,
                              spellings};

// One permit: the working month it was entered in, the exit and the return, the
// reason (external code and its alternative), the two flags and the author.
Table permits() {
    Table t;
    t.name = QStringLiteral("pExcPon");
    t.archiveName = ArchiveNameOf(t.name);
    t.add(Identity(QStringLiteral("Id_Perm")));
    for (const char* k : {"Cod_Unit", "Anul", "Luna", "Marca"}) t.add(Int(QLatin1String(k)).required());
    t.add(TimestampCol(QStringLiteral("DT_In")))
        .add(TimestampCol(QStringLiteral("DT_Sf")))
        .add(Text(QStringLiteral("CodPon"), 10))
        .add(Int(QStringLiteral("TipOp")).requiredDefault(kZero))
        .add(Text(QStringLiteral("CodAlt"), 10))
        .add(Int(QStringLiteral("Ver")).requiredDefault(QStringLiteral("1")))
        .add(Text(QStringLiteral("Expl"), 255))
        .add(Text(QStringLiteral("Oper"), 50));
    return t;
}

// The card movements as the punch views read them.
Table movements() {
    Table t;
    t.name = QStringLiteral("pPontEl");
    t.archiveName = ArchiveNameOf(t.name);
    t.add(Identity(QStringLiteral("IdAcces")));
    for (const char* k : {"Cod_Unit", "Anul", "Luna"}) t.add(Int(QLatin1String(k)).required());
    t.add(Int(QStringLiteral("Marca")).requiredDefault(kZero))
        .add(Text(QStringLiteral("Poarta"), 3))
        .add(Text(QStringLiteral("CardAcces"), 14))
        .add(Text(QStringLiteral("CardActual"), 14))
        .add(Int(QStringLiteral("Miscare")).requiredDefault(kZero))
        .add(DateCol(QStringLiteral("Data")))
        .add(Text(QStringLiteral("Ora"), 8))
        .add(Int(QStringLiteral("Stare")).requiredDefault(kZero));
    return t;
}

// The movements with their moment as a "yyyy-mm-dd hh:mm:ss" text, on both engines.
QString momentsSql() {
    return QStringLiteral("(SELECT Cod_Unit,Marca,CardActual,Miscare,Stare,Data,Ora,"
                          "CAST(Data AS VARCHAR(10))||' '||Ora AS M FROM pPontEl)");
}

QString pairsViewSql(StepContext& step) {
    auto& c = step.connection();
    const bool pg = step.kind() == EngineKind::PostgreSQL;
    auto moment = [pg](const QString& text) {
        return pg ? QStringLiteral("CAST(%1 AS TIMESTAMP)").arg(text) : text;
    };
    const QString exitOf = QStringLiteral("(SELECT MIN(X.M) FROM %1 X WHERE X.Cod_Unit=E.Cod_Unit AND "
                                          "X.CardActual=E.CardActual AND X.Stare=255 AND X.Miscare=0 AND X.M>E.M)")
                               .arg(momentsSql());
    return QStringLiteral("CREATE VIEW pV_DetaliuPontajIO AS SELECT E.Marca AS Marca,'' AS Ast,%1 AS Intrare,%2 AS Iesire,"
                          "E.Cod_Unit AS CodDiagrama,%3 AS AnI,%4 AS LunaI FROM %5 E WHERE E.Stare=255 AND E.Miscare=1 "
                          "UNION ALL SELECT S.Marca,'*',CASE WHEN S.Miscare=1 THEN %6 END,CASE WHEN S.Miscare=0 THEN %6 END,"
                          "S.Cod_Unit,%7,%8 FROM %5 S WHERE S.Stare IN (0,2)")
        .arg(moment(QStringLiteral("E.M")), moment(exitOf), stravon::Dialect::YearOf(c, QStringLiteral("E.Data")),
             stravon::Dialect::MonthOf(c, QStringLiteral("E.Data")), momentsSql(), moment(QStringLiteral("S.M")),
             stravon::Dialect::YearOf(c, QStringLiteral("S.Data")), stravon::Dialect::MonthOf(c, QStringLiteral("S.Data")));
}

QString absentViewSql(StepContext& step) {
    auto& c = step.connection();
    QString cell = QStringLiteral("CASE C.Ziua");
    for (int d = 1; d <= 31; ++d) cell += QStringLiteral(" WHEN %1 THEN Z.p%1").arg(d);
    cell += QStringLiteral(" END");
    // The counted pairs by the entry's day: card, date, entry and exit as hh:mm.
    const QString pairs =
        QStringLiteral("(SELECT E.Cod_Unit,E.Marca,E.CardActual,%1 AS Y,%2 AS Mo,%3 AS D,SUBSTR(E.Ora,1,5) AS TIn,"
                       "(SELECT SUBSTR(MIN(X.M),12,5) FROM %4 X WHERE X.Cod_Unit=E.Cod_Unit AND X.CardActual=E.CardActual "
                       "AND X.Stare=255 AND X.Miscare=0 AND X.M>E.M) AS TOut FROM %4 E WHERE E.Stare=255 AND E.Miscare=1)")
            .arg(stravon::Dialect::YearOf(c, QStringLiteral("E.Data")), stravon::Dialect::MonthOf(c, QStringLiteral("E.Data")),
                 stravon::Dialect::DayOf(c, QStringLiteral("E.Data")), momentsSql());
    const QString days =
        QStringLiteral(" FROM pCorvalt Ps INNER JOIN CFGCorvalt W ON W.CodNod=Ps.Cod_Unit AND W.Curent=1 AND "
                       "W.AnDeLucru=Ps.Anul AND W.LunaDeLucru=Ps.Luna INNER JOIN pPerson Pn ON Pn.Cod_Unit=Ps.Cod_Unit AND "
                       "Pn.Marca=Ps.Marca INNER JOIN pCaLun C ON C.Cod_Unit=Ps.Cod_Unit AND C.Anul=Ps.Anul AND "
                       "C.Luna=Ps.Luna LEFT JOIN pLocMunca LM ON LM.Cod_Unit=Ps.Cod_Unit AND LM.Anul=Ps.Anul AND "
                       "LM.Luna=Ps.Luna AND LM.Cod_LocM=COALESCE(Ps.Cod_LocM,0) LEFT JOIN pPontZi Z ON "
                       "Z.Cod_Unit=Ps.Cod_Unit AND Z.Anul=Ps.Anul AND Z.Luna=Ps.Luna AND Z.Marca=Ps.Marca LEFT JOIN "
                       "p_ExportAS400CoduriPrezAbs K ON K.CodDiagrama=Ps.Cod_Unit AND RTRIM(K.CodCorvalt)=RTRIM(%1)")
            .arg(cell);
    const QString columns = QStringLiteral("Ps.Cod_Unit AS CodDiagrama,C.Anul AS AnI,C.Luna AS LunaI,C.Ziua AS ZiuaI,"
                                           "Ps.Marca AS Marca,LM.CentruCost1 AS CentruCost1,%1 AS CodCartela,Pn.Nume AS Nume,"
                                           "Pn.Prenume AS Prenume,COALESCE(K.RoSemnificatie,'') AS RoSemnificatie,");
    const QString pairOn = QStringLiteral("P.Cod_Unit=Ps.Cod_Unit AND P.Marca=Ps.Marca AND P.Y=C.Anul AND P.Mo=C.Luna AND "
                                          "P.D=C.Ziua");
    const QString anyCard = QStringLiteral("(SELECT MAX(V.CardActual) FROM pPontEl V WHERE V.Cod_Unit=Ps.Cod_Unit AND "
                                           "V.Marca=Ps.Marca)");
    return QStringLiteral("CREATE VIEW pV_PontatiAbsent AS SELECT ") + columns.arg(QStringLiteral("P.CardActual")) +
           QStringLiteral("P.TIn AS Intrare,P.TOut AS Iesire,Ps.Cod_LocM AS Cod_LocM") + days +
           QStringLiteral(" INNER JOIN ") + pairs + QStringLiteral(" P ON ") + pairOn +
           QStringLiteral(" UNION ALL SELECT ") + columns.arg(anyCard) +
           QStringLiteral("'0:0','0:0',Ps.Cod_LocM") + days + QStringLiteral(" WHERE C.TipZ>0 AND NOT EXISTS (SELECT * FROM ") +
           pairs + QStringLiteral(" P WHERE ") + pairOn + QLatin1Char(')');
}

void permitSpellings() {
    for (const Table& t : {permits(), movements()}) {
        stravon::engine::registerSpelling(t.name);
        stravon::engine::registerSpelling(t.archiveName);
        for (const Column& c : t.columns) stravon::engine::registerSpelling(c.name);
    }
    for (const char* n : {"pV_DetaliuPontajIO", "pV_PontatiAbsent", "Ast", "Intrare", "Iesire", "AnI", "LunaI", "ZiuaI",
                          "CodCartela", "RoSemnificatie"})
        stravon::engine::registerSpelling(QLatin1String(n));
}

void applyPermits(StepContext& step) {
    step.ensureTable(permits());
    const Table cards = movements();
    step.ensureTable(cards);
    for (const Column& c : cards.columns)
        if (c.type != ColumnType::Identity) step.ensureColumn(cards, c);
    for (const char* view : {"pV_DetaliuPontajIO", "pV_PontatiAbsent"})
        step.execute(QStringLiteral("DROP VIEW IF EXISTS ") + QLatin1String(view));
    step.execute(pairsViewSql(step));
    step.execute(absentViewSql(step));
}

const StepRegistration ext252Permits{"time-ext252", 2, "Permisele pontajului zilnic extern", applyPermits,
                                     permitSpellings};

Value field(const std::shared_ptr<stravon::DBRecordset>& rs, const QString& name) {
    return rs->Fields()->Item(name)->Value();
}

}  // namespace

std::optional<std::vector<CentralisedValue>> CentraliseMonth(stravon::DBConnection& conn, int32_t unit, int32_t marca) {
    const QString source = QLatin1String(kCentralizarePontaj);
    auto month = conn.Execute(
        QStringLiteral("SELECT AnDeLucru, LunaDeLucru FROM CFGCorvalt WHERE CodNod=%1 AND Curent=1").arg(unit));
    if (!month || month->Eof())
        throw corvalt::Error(5, source, QStringLiteral("Unitatea %1 nu are luna de lucru").arg(unit));
    const QString where = QStringLiteral(" WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3 AND Marca=%4")
                              .arg(unit)
                              .arg(field(month, QStringLiteral("AnDeLucru")).toInt32())
                              .arg(field(month, QStringLiteral("LunaDeLucru")).toInt32())
                              .arg(marca);
    auto row = conn.Execute(QStringLiteral("SELECT * FROM pPontZi") + where);
    if (!row || row->Eof()) return std::nullopt;
    auto pay = conn.Execute(QStringLiteral("SELECT Ore_Zi FROM pCorvalt") + where);
    const double oreZi = pay && !pay->Eof() ? field(pay, QStringLiteral("Ore_Zi")).toDouble() : 0.0;

    int64_t minutes = 0;
    int unexcused = 0;
    std::array<int, std::size(kDayColumns)> days{};
    for (int d = 1; d <= 31; ++d) {
        const QString cell = field(row, QStringLiteral("p%1").arg(d)).toText();
        minutes += daycell::CellMinutes(cell);
        const QString code = daycell::Hours(cell).toUpper();
        if (code.isEmpty()) continue;
        if (code == QLatin1String(kUnexcusedCode)) ++unexcused;
        for (size_t i = 0; i < std::size(kDayColumns); ++i)
            for (const char* c : kDayColumns[i].codes)
                if (c && code == QLatin1String(c)) ++days[i];
    }

    std::vector<CentralisedValue> out;
    out.push_back({QStringLiteral("pCorvalt"), QStringLiteral("OreEfLuc"), double((minutes + 30) / 60)});
    out.push_back({QStringLiteral("pCorvalt"), QStringLiteral("OreNemot"), unexcused * oreZi});
    for (size_t i = 0; i < std::size(kDayColumns); ++i)
        out.push_back({QLatin1String(kDayColumns[i].table), QLatin1String(kDayColumns[i].column), double(days[i])});
    return out;
}

namespace {

// pSP_CentralizarePontaj(unit, marca): runs on the caller's connection and in the
// caller's transaction. Every column of the rule is written, 0 where no cell
// counts, so that running it again gives the same month. An employee without a
// daily timesheet row in the working month is left as he is.
std::shared_ptr<stravon::DBRecordset> centralise(stravon::DBConnection& conn, stravon::RoutineArgs& args) {
    const QString source = QLatin1String(kCentralizarePontaj);
    if (args.size() < 2 || args[0].isNull() || args[0].isEmpty() || args[1].isNull() || args[1].isEmpty())
        throw corvalt::Error(5, source, QStringLiteral("Parametrii CodUnit si Marca lipsesc"));
    const int32_t unit = args[0].toInt32();
    const int32_t marca = args[1].toInt32();
    const auto values = CentraliseMonth(conn, unit, marca);
    if (!values) return nullptr;
    auto month = conn.Execute(
        QStringLiteral("SELECT AnDeLucru, LunaDeLucru FROM CFGCorvalt WHERE CodNod=%1 AND Curent=1").arg(unit));
    const QString where = QStringLiteral(" WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3 AND Marca=%4")
                              .arg(unit)
                              .arg(field(month, QStringLiteral("AnDeLucru")).toInt32())
                              .arg(field(month, QStringLiteral("LunaDeLucru")).toInt32())
                              .arg(marca);
    QStringList corvalt;
    QStringList extensii;
    for (const CentralisedValue& v : *values) {
        const QString number = v.column == QLatin1String("OreNemot") ? QString::number(v.value, 'f', 4)
                                                                      : QString::number(qint64(v.value));
        (v.table == QLatin1String("pCorvalt") ? corvalt : extensii) << v.column + QLatin1Char('=') + number;
    }
    conn.Execute(QStringLiteral("UPDATE pCorvalt SET ") + corvalt.join(QLatin1Char(',')) + where);
    conn.Execute(QStringLiteral("UPDATE pExtensii SET ") + extensii.join(QLatin1Char(',')) + where);
    return nullptr;
}

const bool routinesRegistered = (RegisterTimeRoutines(), true);

}  // namespace

void RegisterTimeRoutines() {
    stravon::RoutineRegistry::instance().AddProcedure(QLatin1String(kCentralizarePontaj), centralise);
}

}  // namespace corvalt::schema
