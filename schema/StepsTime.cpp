// The tables of the client edition 252's daily timesheet ("time-ext252" steps) and
// its centralisation routine.
//
// Step time-ext252.1: the sick follow-up register pEvidentaBolnavi (owned here, the
// same rows in every month), and, ensured because this edition reads and writes
// them, the daily timesheet row pPontZi, the month calendar pCaLun, the month
// columns that the centralisation writes and the work places' timesheet restriction.
#include "schema/StepsTime.h"

#include <array>
#include <cmath>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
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
    step.ensureTable(dailyRow());
    step.ensureTable(monthCalendar());
    for (const auto& [t, c] : monthColumns()) step.ensureColumn(t, c);
    // The timesheet restriction of a work place, which picks the follow-up codes.
    step.ensureColumn(named("pLocMunca", true), Int(QStringLiteral("CodPontRestrictie")).requiredDefault(kZero));
}

const StepRegistration ext252{"time-ext252", 1, "Registrul bolnavilor, pontajul zilnic si calendarul lunii", apply,
                              spellings};

Value field(const std::shared_ptr<stravon::DBRecordset>& rs, const QString& name) {
    return rs->Fields()->Item(name)->Value();
}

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
    if (!row || row->Eof()) return nullptr;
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

    const QString hours = QString::number((minutes + 30) / 60);
    QStringList corvalt{QStringLiteral("OreEfLuc=") + hours,
                        QStringLiteral("OreNemot=") + QString::number(unexcused * oreZi, 'f', 4)};
    QStringList extensii;
    for (size_t i = 0; i < std::size(kDayColumns); ++i) {
        const QString set = QLatin1String(kDayColumns[i].column) + QLatin1Char('=') + QString::number(days[i]);
        (QLatin1String(kDayColumns[i].table) == QLatin1String("pCorvalt") ? corvalt : extensii) << set;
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
