// The daily timesheet of daily mode 1 ("time-daily" steps) and its server
// initialisation.
//
// Step time-daily.1: the daily timesheet row pPontZi and the month calendar pCaLun
// (both owned here: a text cell a day, empty by default, the lock Lkd and the author
// Oper; the day, its type and its notes), and, ensured because the marking of a row
// reads them, the columns of the suspended contracts pContracteSuspendate (staff-sat's).
//
// Step time-daily.2: the remark of a calendar day (Obs) is 255 characters wide, as
// the month closing declares it, on both engines: the first step made it 100 wide
// where it created the calendar, the month closing 255 where it came first.
#include "schema/StepsTimeDaily.h"

#include <QDate>

#include <map>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/RoutineRegistry.h"
#include "data/provider/Engine.h"
#include "platform/value/Error.h"
#include "schema/Schema.h"
#include "schema/TextWidth.h"

namespace corvalt::schema::daily {

namespace {

const QString kZero = QStringLiteral("0");

Table named(const char* name, bool archived) {
    Table t;
    t.name = QLatin1String(name);
    if (archived) t.archiveName = ArchiveNameOf(t.name);
    return t;
}

Table dailyRow() {
    Table t = MonthlyTable(QStringLiteral("pPontZi"), {Int(QStringLiteral("Marca"))});
    for (int d = 1; d <= 31; ++d) t.add(Text(QStringLiteral("p%1").arg(d), 10).byDefault(QStringLiteral("''")));
    t.add(Int(QStringLiteral("Lkd")).requiredDefault(kZero));
    t.add(Text(QStringLiteral("Oper"), 50));
    return t;
}

std::vector<Column> calendarColumns() {
    return {Int(QStringLiteral("TipZ")).requiredDefault(QStringLiteral("1")),
            Int(QStringLiteral("ZiSrb")).requiredDefault(kZero), Int(QStringLiteral("ZiLbP")).requiredDefault(kZero),
            Text(QStringLiteral("Obs"), 100), Text(QStringLiteral("Oper"), 50)};
}

std::vector<Column> suspensionColumns() {
    return {DateCol(QStringLiteral("DataEnd"))};
}

Table suspensions() {
    Table t = MonthlyTable(QStringLiteral("pContracteSuspendate"),
                           {Int(QStringLiteral("Marca")), Int(QStringLiteral("idTipSuspendare")),
                            DateCol(QStringLiteral("DataStart")).required()});
    t.add(suspensionColumns());
    return t;
}

void spellings() {
    using stravon::engine::registerSpelling;
    const Table row = dailyRow();
    registerSpelling(row.name);
    registerSpelling(row.archiveName);
    for (const Column& c : row.columns) registerSpelling(c.name);
    for (const Column& c : calendarColumns()) registerSpelling(c.name);
    const Table s = suspensions();
    registerSpelling(s.name);
    registerSpelling(s.archiveName);
    for (const Column& c : s.columns) registerSpelling(c.name);
}

void apply(StepContext& step) {
    step.ensureTable(dailyRow());
    step.ensureColumn(named("pPontZi", true), Text(QStringLiteral("Oper"), 50));
    Table calendar = MonthlyTable(QStringLiteral("pCaLun"), {Int(QStringLiteral("Ziua"))});
    calendar.add(calendarColumns());
    step.ensureTable(calendar);
    for (const Column& c : calendarColumns()) step.ensureColumn(named("pCaLun", true), c);
    step.ensureColumn(named("pContracteSuspendate", true), DateCol(QStringLiteral("DataStart")));
    for (const Column& c : suspensionColumns()) step.ensureColumn(named("pContracteSuspendate", true), c);
}

// The remark's width of the month calendar (step 2); the first step's stays as released.
void remarkWidth(StepContext& step) {
    WidenText(step, MonthlyTable(QStringLiteral("pCaLun"), {Int(QStringLiteral("Ziua"))}),
              {Text(QStringLiteral("Obs"), 255)});
}

const StepRegistration timeDaily{"time-daily", 1, "Pontajul zilnic pe zile", apply, spellings};
const StepRegistration timeDailyRemark{"time-daily", 2, "Observatiile calendarului lunar pe 255 de caractere",
                                       remarkWidth};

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

// SP_CORV_InitPontZi(unit, year, month, employee or 0, 0): on the caller's
// connection and in the caller's transaction. For the employee, or every employee
// of the month's payroll rows, the row is created when missing; each calendar day
// gets the employee's hours per day (a whole number, the fraction dropped) on a
// working day and "--" on a free day; the days outside the contract then become
// "NL" (working) or "--" (free), and the cells after the month's last day empty.
// Days the calendar lacks keep their cells. An employee without a payroll row in
// that month gets no row.
std::shared_ptr<stravon::DBRecordset> initPontZi(stravon::DBConnection& conn, stravon::RoutineArgs& args) {
    const QString source = QLatin1String(kInitPontZi);
    if (args.size() < 4)
        throw corvalt::Error(5, source, QStringLiteral("Parametrii CodUnit, Anul, Luna si Marca lipsesc"));
    for (size_t i = 0; i < 4; ++i)
        if (!given(args[i]))
            throw corvalt::Error(5, source, QStringLiteral("Parametrii CodUnit, Anul, Luna si Marca lipsesc"));
    const int32_t unit = args[0].toInt32();
    const int year = args[1].toInt32();
    const int month = args[2].toInt32();
    const int32_t marca = args[3].toInt32();
    if (month < 1 || month > 12 || year < 1900)
        throw corvalt::Error(5, source, QStringLiteral("Luna %1.%2 incorecta").arg(month).arg(year));
    const int days = QDate(year, month, 1).daysInMonth();
    const QString monthWhere = QStringLiteral(" WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3").arg(unit).arg(year).arg(month);

    std::map<int, int> tipZ;  // day -> TipZ
    for (auto cal = conn.Execute(QStringLiteral("SELECT Ziua, TipZ FROM pCaLun") + monthWhere); cal && !cal->Eof();
         cal->MoveNext())
        tipZ[field(cal, QStringLiteral("Ziua")).toInt32()] = field(cal, QStringLiteral("TipZ")).toInt32();

    QString employees = QStringLiteral("SELECT Marca, Ore_Zi FROM pCorvalt") + monthWhere;
    if (marca != 0) employees += QStringLiteral(" AND Marca=%1").arg(marca);
    auto rs = conn.Execute(employees + QStringLiteral(" ORDER BY Marca"));
    struct Employee {
        int32_t marca;
        int hours;
    };
    std::vector<Employee> list;
    for (; rs && !rs->Eof(); rs->MoveNext()) {
        const Value ore = field(rs, QStringLiteral("Ore_Zi"));
        list.push_back({field(rs, QStringLiteral("Marca")).toInt32(), ore.isNull() ? 0 : int(ore.toDouble())});
    }
    for (const Employee& e : list) {
        const QString key = monthWhere + QStringLiteral(" AND Marca=%1").arg(e.marca);
        auto row = conn.Execute(QStringLiteral("SELECT Marca FROM pPontZi") + key);
        if (!row || row->Eof())
            conn.Execute(QStringLiteral("INSERT INTO pPontZi (Cod_Unit, Anul, Luna, Marca) VALUES (%1, %2, %3, %4)")
                             .arg(unit)
                             .arg(year)
                             .arg(month)
                             .arg(e.marca));
        std::map<int, QString> cells;
        for (const auto& [d, tip] : tipZ)
            if (d >= 1 && d <= days) cells[d] = tip > 0 ? QString::number(e.hours) : QStringLiteral("--");
        auto person = conn.Execute(QStringLiteral("SELECT DataUnit, DataPlec FROM pPerson WHERE Cod_Unit=%1 AND Marca=%2")
                                       .arg(unit)
                                       .arg(e.marca));
        if (person && !person->Eof()) {
            for (int d : DaysOutsideContract(year, month, field(person, QStringLiteral("DataUnit")),
                                             field(person, QStringLiteral("DataPlec")))) {
                const auto it = tipZ.find(d);
                if (it != tipZ.end()) cells[d] = it->second > 0 ? QStringLiteral("NL") : QStringLiteral("--");
            }
        }
        for (int d = days + 1; d <= 31; ++d) cells[d] = QString();
        QStringList set;
        for (const auto& [d, v] : cells) set << QStringLiteral("p%1=%2").arg(d).arg(literal(v));
        if (!set.isEmpty()) conn.Execute(QStringLiteral("UPDATE pPontZi SET ") + set.join(QLatin1Char(',')) + key);
    }
    return nullptr;
}

const bool routinesRegistered = (RegisterDailyRoutines(), true);

}  // namespace

std::vector<int> DaysOutsideContract(int year, int month, const Value& hire, const Value& leave) {
    std::vector<int> out;
    const bool hasHire = given(hire);
    const bool hasLeave = given(leave);
    if (!hasHire && !hasLeave) return out;
    const int days = QDate(year, month, 1).daysInMonth();
    const Date first = Date::fromYmd(year, month, 1);
    const Date last = Date::fromYmd(year, month, days);
    const Date u = hasHire ? hire.toDate().datePart() : Date();
    const Date p = hasLeave ? leave.toDate().datePart() : Date();
    auto inside = [&](const Date& d) { return first <= d && d <= last; };
    bool before = false;  // the days before the hire day
    bool after = false;   // the days after the leaving day
    if (hasLeave && !hasHire) {
        after = inside(p);
    } else if (hasHire && !hasLeave) {
        before = inside(u);
    } else if (u < first && inside(p)) {
        after = true;
    } else if (inside(u) && p > last) {
        before = true;
    } else if (inside(u) && inside(p)) {
        before = after = true;
    }
    for (int d = 1; d <= days; ++d)
        if ((before && d < u.day()) || (after && d > p.day())) out.push_back(d);
    return out;
}

void RegisterDailyRoutines() {
    stravon::RoutineRegistry::instance().AddProcedure(QLatin1String(kInitPontZi), initPontZi);
}

}  // namespace corvalt::schema::daily
