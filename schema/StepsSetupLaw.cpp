// Steps setup-law.N: the table of legal values by date of effect (ValoriLegale) and
// its rows. The table belongs to no unit and no month: it is read when a unit is
// created, when a month is opened and by the checks before the payroll run. Steps 1
// and 2 write the table only; step 3 gives each unit's working month the law of its
// month by the rule every month opened follows (SetLawOfMonth: a value the clerk
// typed is kept).
//
// Adding a value of a later date, or a value the table did not hold: a new step
// setup-law.N+1, a LawStep with a list of its own (`const LawStep law4{4, "<what it
// adds>", rows4};`): it stores its rows and then gives every unit's working month the
// law of its month by the rule the closing follows (ApplyLawStep), so that a unit whose
// working month is past the new date has the new value at once (each value set and each
// of the clerk's own values kept named, and shown at the start that ran the step; a
// month the payroll run had computed marked, for the run's check, to be computed again:
// LawRedo.h); its rows join LegalValueRows by themselves. Never add a row to the
// list of a released step: a database that
// has the step does not run it again and would never get the row, and a new one
// would hold rows an upgraded one lacks (the tests compare the two). A value whose
// act ends on a date gets its term in the step that adds it (or in a later step, as
// step 2 gives the untaxed amount of July 2026 its end).
#include <QHash>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "data/Catalogue.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "data/provider/Engine.h"
#include "platform/value/Value.h"
#include "schema/LawRedo.h"
#include "schema/LegalValues.h"
#include "schema/Schema.h"

namespace corvalt::schema {

namespace {

Table legalValues() {
    Table t{QLatin1String(kLegalValuesTable), QString(), {}, {}};
    t.add({Text(QStringLiteral("Tabela"), 20).required(), Text(QStringLiteral("Coloana"), 40).required(),
           Int(QStringLiteral("Rand")).requiredDefault(QStringLiteral("0")), DateCol(QStringLiteral("DeLa")).required(),
           Money(QStringLiteral("Valoare")).required(), Text(QStringLiteral("Act"), 120)});
    t.primaryKey = {QStringLiteral("Tabela"), QStringLiteral("Coloana"), QStringLiteral("Rand"), QStringLiteral("DeLa")};
    return t;
}

LegalValue row(const char* table, const char* column, int r, const char* from, double value, const char* act) {
    return LegalValue{QLatin1String(table), QLatin1String(column), r, QLatin1String(from), value, QLatin1String(act),
                      QString(), false};
}

const std::vector<LegalValue>& firstRows();
const std::vector<LegalValue>& laterSickLeaveRows();

// The values set for a term: the row of the given date ends on the given day.
struct Term {
    const char* table;
    const char* column;
    int row;
    const char* from;
    const char* until;
};

const std::vector<Term>& terms() {
    static const std::vector<Term> list = [] {
        std::vector<Term> t;
        // OUG 89/2025 art. III set the untaxed amount of July 2026 until 31.12.2026.
        for (const char* c : {"SumaDedCAS", "SumaDedCASS", "SumaDedIMP", "SumaDedCAM", "SalMax"})
            t.push_back({"CfgLuna", c, 0, "2026-07-01", "2026-12-31"});
        return t;
    }();
    return list;
}

bool sameAmount(double a, double b) {
    return std::fabs(a - b) < 0.00005;
}

QString numberText(double v) {
    return QString::number(v, 'f', 4);
}

QString quoted(const QString& v) {
    QString t = v;
    t.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}

Column untilColumn() {
    return DateCol(QStringLiteral("PanaLa"));
}

void insertRows(StepContext& step, const std::vector<LegalValue>& rows) {
    for (const LegalValue& v : rows)
        step.execute(QStringLiteral("INSERT INTO ValoriLegale (Tabela, Coloana, Rand, DeLa, Valoare, Act) VALUES "
                                    "(%1, %2, %3, %4, %5, %6)")
                         .arg(quoted(v.table), quoted(v.column), QString::number(v.row), quoted(v.from),
                              numberText(v.value), quoted(v.act)));
}

void apply(StepContext& step) {
    step.ensureTable(legalValues());
    insertRows(step, firstRows());
}

// Step 2: the sick-leave values of every kind of certificate, the bases the
// indemnities are in, the tax exemptions, and the terms of the values that end.
void apply2(StepContext& step) {
    step.ensureColumn(legalValues(), untilColumn());
    insertRows(step, laterSickLeaveRows());
    for (const Term& t : terms())
        step.execute(QStringLiteral("UPDATE ValoriLegale SET PanaLa = %1 WHERE Tabela = %2 AND Coloana = %3 AND "
                                    "Rand = %4 AND DeLa = %5")
                         .arg(quoted(QLatin1String(t.until)), quoted(QLatin1String(t.table)),
                              quoted(QLatin1String(t.column)), QString::number(t.row), quoted(QLatin1String(t.from))));
}

// The working month of every unit (none before the units' tables are there).
struct Month {
    int unit, year, month;
};
std::vector<Month> workingMonths(stravon::DBConnection& conn) {
    const auto catalogue = stravon::CatalogueSnapshot::Of(conn);
    catalogue->Refresh();
    if (!catalogue->UserTableExists(QStringLiteral("CFGCorvalt")) || !catalogue->UserTableExists(QStringLiteral("pCfgLuna")))
        return {};
    std::vector<Month> months;
    for (auto rs = conn.Execute(QStringLiteral("SELECT CodNod, AnDeLucru, LunaDeLucru FROM CFGCorvalt WHERE Curent>0 "
                                               "ORDER BY CodNod"));
         rs && !rs->Eof(); rs->MoveNext()) {
        const auto f = [&rs](int i) { return rs->Fields()->Item(i)->Value(); };
        if (f(1).isNull() || f(2).isNull()) continue;
        const Month m{f(0).toInt32(), f(1).toInt32(), f(2).toInt32()};
        if (m.month >= 1 && m.month <= 12) months.push_back(m);
    }
    return months;
}

// Names what the rule did to a working month where the law changed: each value it set
// (with what the month held before) and each of the clerk's own values it kept (those
// the upgrade would have set; his others the closing's box names, month by month). The
// program shows the notices at the start that ran the step: a month computed before it
// is computed again with the values set.
void reportLaw(StepContext& step, const Month& m, const std::vector<MonthLawValue>& values) {
    const auto name = [&m](const MonthLawValue& v) {
        return QStringLiteral("Unitatea %1, luna %2.%3: %4.%5%6")
            .arg(m.unit)
            .arg(m.month, 2, 10, QLatin1Char('0'))
            .arg(m.year)
            .arg(v.law.table, v.law.column, v.law.row ? QStringLiteral(" (%1)").arg(v.law.row) : QString());
    };
    for (const MonthLawValue& v : values) {
        if (v.set && !(v.held && sameAmount(*v.held, v.law.value)))
            step.report(name(v) + QStringLiteral(" : %1 pus dupa legea lunii (%2), era %3")
                                      .arg(QString::number(v.law.value, 'f', 2), v.law.act,
                                           v.held ? QString::number(*v.held, 'f', 2) : QStringLiteral("necompletat")));
        else if (v.kept && !(v.before && sameAmount(*v.before, v.law.value)))
            step.report(name(v) + QStringLiteral(" : %1 pastrat, legea lunii: %2 (%3)")
                                      .arg(QString::number(*v.held, 'f', 2), QString::number(v.law.value, 'f', 2),
                                           v.law.act));
    }
}

// A number as the month's windows show it: no trailing zeros.
QString shownAmount(double v) {
    QString t = QString::number(v, 'f', 4);
    while (t.endsWith(QLatin1Char('0'))) t.chop(1);
    if (t.endsWith(QLatin1Char('.'))) t.chop(1);
    return t == QLatin1String("-0") ? QStringLiteral("0") : t;
}

// The values the rule changed in the month, each with what it held and what it holds
// now ("CfgLuna.SalMin: 4325 -> 4500"), by table, row and column whatever order the
// engine read them in.
QString changedValues(const std::vector<MonthLawValue>& values) {
    std::vector<const MonthLawValue*> changed;
    for (const MonthLawValue& v : values)
        if (v.set && !(v.held && sameAmount(*v.held, v.law.value))) changed.push_back(&v);
    std::sort(changed.begin(), changed.end(), [](const MonthLawValue* a, const MonthLawValue* b) {
        if (const int t = a->law.table.compare(b->law.table, Qt::CaseInsensitive)) return t < 0;
        if (a->law.row != b->law.row) return a->law.row < b->law.row;
        return a->law.column.compare(b->law.column, Qt::CaseInsensitive) < 0;
    });
    QStringList out;
    for (const MonthLawValue* v : changed)
        out << QStringLiteral("%1.%2%3: %4 -> %5")
                   .arg(v->law.table, v->law.column,
                        v->law.row ? QStringLiteral(" (%1)").arg(v->law.row) : QString(),
                        v->held ? shownAmount(*v->held) : QStringLiteral("necompletat"), shownAmount(v->law.value));
    return out.join(QStringLiteral(", "));
}

// What the rule did to a working month, named; a month the run had computed before it
// changed a value is marked to be computed again (LawRedo.h).
void lawOfMonthDone(StepContext& step, const Month& m, const std::vector<MonthLawValue>& values) {
    reportLaw(step, m, values);
    const QString changed = changedValues(values);
    if (!changed.isEmpty() && MonthComputed(step.connection(), m.unit, m.year, m.month))
        MarkLawRedo(step, m.unit, m.year, m.month, changed);
}

// Step 3: the working month of every unit takes the law of its month by the rule a
// month opened follows (SetLawOfMonth): a month opened before the rule kept what the
// month before held, a value the law changed or ended at the month among them. The
// clerk's own values are kept, and the upgrade names them.
void apply3(StepContext& step) {
    stravon::DBConnection& conn = step.connection();
    for (const Month& m : workingMonths(conn)) lawOfMonthDone(step, m, SetLawOfMonth(conn, m.unit, m.year, m.month));
}

// The rows of the law steps from the fourth on, in the order of their steps.
std::vector<const std::vector<LegalValue>*>& lawStepRows() {
    static std::vector<const std::vector<LegalValue>*> rows;
    return rows;
}

void spellings() {
    Table t = legalValues();
    t.add(untilColumn());
    if (stravon::engine::registeredSpelling(t.name).isEmpty()) stravon::engine::registerSpelling(t.name);
    for (const Column& c : t.columns)
        if (stravon::engine::registeredSpelling(c.name).isEmpty()) stravon::engine::registerSpelling(c.name);
}

const StepRegistration law{"setup-law", 1, "Valorile legale de salarizare pe date de intrare in vigoare", apply,
                           spellings};
const StepRegistration law2{"setup-law", 2,
                            "Valorile legale ale concediilor medicale pe tipuri si valorile stabilite pe termen",
                            apply2, spellings};
const StepRegistration law3{"setup-law", 3, "Valorile legale ale lunii de lucru a fiecarei unitati", apply3, spellings};

// Step 1's rows, as released: never add to them (see the head of the file).
const std::vector<LegalValue>& firstRows() {
    static const char* const kMinWage2023 = "HG 1447/2022";
    static const char* const kMinWage2023b = "HG 900/2023";
    static const char* const kMinWage2024 = "HG 598/2024";
    static const char* const kMinWage2025 = "HG 1506/2024";
    static const char* const kMinWage2026 = "Hotararea Guvernului adoptata la 13.03.2026";
    static const char* const kCode = "Legea 227/2015";
    static const char* const kDeduction = "OG 16/2022 (Legea 227/2015 art. 77)";
    static const char* const kSick2025 = "Legea 141/2025 art. IX";
    static const std::vector<LegalValue> rows = [] {
        std::vector<LegalValue> r;
        // The minimum wage, and with it the limits of the personal deduction: the
        // minimum wage and 2000 lei above it.
        const struct {
            const char* from;
            double wage;
            const char* act;
        } wages[] = {{"2023-01-01", 3000, kMinWage2023},
                     {"2023-10-01", 3300, kMinWage2023b},
                     {"2024-07-01", 3700, kMinWage2024},
                     {"2025-01-01", 4050, kMinWage2025},
                     {"2026-07-01", 4325, kMinWage2026}};
        for (const auto& w : wages) {
            r.push_back(row("CfgLuna", "SalMin", 0, w.from, w.wage, w.act));
            r.push_back(row("CfgExt", "LimInfDeg", 0, w.from, w.wage, kDeduction));
            r.push_back(row("CfgExt", "LimSupDeg", 0, w.from, w.wage + 2000, kDeduction));
        }
        // The contributions. The conditions' CAS is the employee's 25 % and the
        // employer's share (0 % normal, 4 % particular, 8 % special conditions);
        // from 2018 the employee owes no unemployment contribution and the employer
        // none for unemployment, health or the guarantee fund: CAM replaces them.
        r.push_back(row("CfgLuna", "C_CASin", 0, "2018-01-01", 25, "Legea 227/2015 art. 138"));
        r.push_back(row("CfgLuna", "C_CAS3", 0, "2018-01-01", 25, "Legea 227/2015 art. 138"));
        r.push_back(row("CfgLuna", "C_CAS2", 0, "2018-01-01", 29, "Legea 227/2015 art. 138"));
        r.push_back(row("CfgLuna", "C_CAS1", 0, "2018-01-01", 33, "Legea 227/2015 art. 138"));
        r.push_back(row("CfgLuna", "Ca_AsS", 0, "2018-01-01", 10, "Legea 227/2015 art. 156"));
        r.push_back(row("CfgLuna", "pCAsM", 0, "2018-01-01", 2.25, "Legea 227/2015 art. 220^3"));
        for (const char* none : {"Ca_Som", "Cu_Som", "Cu_SomN", "Cu_AsS", "pFGarS"})
            r.push_back(row("CfgLuna", none, 0, "2018-01-01", 0, kCode));
        // The supplementary deduction: 15 % of the minimum wage under 26 years of
        // age, 100 lei a child in school.
        r.push_back(row("CfgLuna", "PrDedSupli", 0, "2023-01-01", 15, kDeduction));
        r.push_back(row("CfgLuna", "VarstaDedSupli", 0, "2023-01-01", 26, kDeduction));
        r.push_back(row("CfgLuna", "SumaDedSupli", 0, "2023-01-01", 100, kDeduction));
        // The untaxed part of the minimum wage and the gross up to which it applies.
        const struct {
            const char* from;
            double amount, ceiling;
            const char* act;
        } untaxed[] = {{"2025-01-01", 300, 4300, "OUG 156/2024"},
                       {"2026-01-01", 300, 4300, "OUG 89/2025 art. III"},
                       {"2026-07-01", 200, 4600, "OUG 89/2025 art. III (pana la 31.12.2026)"}};
        for (const auto& u : untaxed) {
            for (const char* c : {"SumaDedCAS", "SumaDedCASS", "SumaDedIMP", "SumaDedCAM"})
                r.push_back(row("CfgLuna", c, 0, u.from, u.amount, u.act));
            r.push_back(row("CfgLuna", "SalMax", 0, u.from, u.ceiling, u.act));
        }
        // The personal deduction of 2023: degressive, 20/25/30/35/45 % of the minimum
        // wage for 0 to 4 and more dependants, 0.5 points less a started 50 lei.
        r.push_back(row("CfgExt", "ModImp", 0, "2023-01-01", 1, kDeduction));
        r.push_back(row("CfgExt", "RotDed", 0, "2023-01-01", 0.5, kDeduction));
        const double percents[] = {20, 25, 30, 35, 45};
        for (int persons = 0; persons < 5; ++persons)
            r.push_back(row("Deduceri", "DedMax", persons, "2023-01-01", percents[persons], kDeduction));
        // One band of 10 % of the taxable income.
        for (const auto& [column, value] : {std::pair<const char*, double>{"LimInf", 0},
                                            {"LimSup", 99999999},
                                            {"ParteFixa", 0},
                                            {"Procent", 10},
                                            {"Plafon", 0}})
            r.push_back(row("Impozite", column, 1, "2018-01-01", value, "Legea 227/2015 art. 64"));
        // Sick leave of an ordinary illness: the employer pays the first five days, the
        // fund the rest; 75 % of the base, and from August 2025 by the episode's
        // length: 55 % up to 7 days, 65 % from 8 to 14, 75 % from 15.
        r.push_back(row("CfgFB", "CuFB_obU", 0, "2005-12-01", 1, "OUG 158/2005 art. 12"));
        r.push_back(row("CfgFB", "CuFB_obA", 0, "2005-12-01", 1, "OUG 158/2005 art. 12"));
        r.push_back(row("CfgFB", "PrFB_ob", 0, "2005-12-01", 75, "OUG 158/2005 art. 17"));
        r.push_back(row("CfgFB", "PrFB_ob", 0, "2025-08-01", 75, kSick2025));
        r.push_back(row("CfgFB", "PrFB_ob2", 0, "2025-08-01", 65, kSick2025));
        r.push_back(row("CfgFB", "PrFB_ob3", 0, "2025-08-01", 55, kSick2025));
        return r;
    }();
    return rows;
}

// Step 2's rows: each kind of certificate of the sick-leave percentages, by the law
// that pays it, with who may pay it (the unit its first days, the fund the rest; a
// kind the fund pays whole has no unit days); the indemnities in the CAS and CASS
// bases; the kinds exempt from income tax. The kinds the law does not give here
// (child raising under 2, burns and recovery, care of a child in quarantine, the
// percentage of the care of an oncology patient) keep the 0 a new row starts with.
const std::vector<LegalValue>& laterSickLeaveRows() {
    static const char* const kSick = "OUG 158/2005";
    static const char* const kPayers = "OUG 158/2005 art. 12";
    static const char* const kWork = "Legea 346/2002";
    static const char* const kTax = "Legea 227/2015 art. 62 lit. c";
    static const std::vector<LegalValue> rows = [] {
        std::vector<LegalValue> r;
        const struct {
            const char* kind;  // the column suffix of the kind
            double percent;
            bool unit;         // the unit pays the first days, the fund the rest
            const char* act;
        } kinds[] = {
            {"iCop3", 85, false, kSick},  // 09 care of a sick child
            {"SarLeh", 85, false, kSick},  // 08 maternity
            {"Cron", 100, true, kSick},    // 06 emergency, 12 tuberculosis, 14 neoplasia, AIDS
            {"Caran", 75, false, kSick},   // 07 quarantine
            {"AccM", 80, true, kWork},     // 03 accident at work
            {"Acc", 80, true, kWork},      // 02 accident on the way to or from work
            {"Prof", 80, true, kWork},     // 04 occupational disease
            {"CtgA", 100, true, kSick},    // 05 infectious disease of group A
            {"RiscM", 75, false, kSick},   // 15 maternal risk
            {"UCAcM", 100, true, kWork},   // emergencies of an accident at work or an occupational disease
            {"RDNL", 25, false, kSick},    // 10 reduced working time, 11 temporary transfer
        };
        for (const auto& k : kinds) {
            const QByteArray kind(k.kind);
            r.push_back(row("CfgFB", QByteArray("PrFB_" + kind).constData(), 0, "2006-01-01", k.percent, k.act));
            r.push_back(row("CfgFB", QByteArray("CuFB_" + kind + 'U').constData(), 0, "2006-01-01", k.unit ? 1 : 0,
                            k.unit ? kPayers : k.act));
            r.push_back(row("CfgFB", QByteArray("CuFB_" + kind + 'A').constData(), 0, "2006-01-01", 1, kPayers));
        }
        // The fund pays the indemnities; from 2018 they are in the employee's CAS base.
        r.push_back(row("CfgFB", "FBdAsS", 0, "2006-01-01", 1, kSick));
        // CASS on the indemnities: none from 2018, all of them from 2024, and from 12
        // April 2024 only ordinary illness, quarantine and reduced working time (the
        // run's filter of that date).
        r.push_back(row("CfgExt", "CASS_CMOug158", 0, "2018-01-01", 0, "Legea 227/2015 art. 154"));
        r.push_back(row("CfgExt", "CASS_CMOug158", 0, "2024-01-01", 1, "OUG 115/2023"));
        // Not taxable: maternity, care of a sick child, maternal risk; the care of an
        // oncology patient from 18 July 2022.
        for (const char* exempt : {"BoSLScImp", "BoCbScImp", "BoRmScImp"})
            r.push_back(row("CfgFB", exempt, 0, "2018-01-01", 1, kTax));
        r.push_back(row("CfgFB", "Bo17ScImp", 0, "2022-07-18", 1, "Legea 227/2015 art. 62 lit. c (OG 16/2022)"));
        // From 2018 an indemnity carries the employee's CAS: an untaxed one leaves the
        // taxable income net of that CAS, which the salary's tax must not lose too
        // ("Ded FB din impozit : 1-Indemnizatia neta").
        r.push_back(row("CfgExt", "ModDedFB", 0, "2018-01-01", 1, "Legea 227/2015 art. 62 lit. c, art. 78 (OUG 3/2018)"));
        return r;
    }();
    return rows;
}

}  // namespace

const std::vector<LegalValue>& LegalValueRows() {
    static const std::vector<LegalValue> rows = [] {
        std::vector<LegalValue> r = firstRows();
        const auto& later = laterSickLeaveRows();
        r.insert(r.end(), later.begin(), later.end());
        for (const Term& t : terms())
            for (LegalValue& v : r)
                if (v.table == QLatin1String(t.table) && v.column == QLatin1String(t.column) && v.row == t.row &&
                    v.from == QLatin1String(t.from))
                    v.until = QLatin1String(t.until);
        for (const std::vector<LegalValue>* step : lawStepRows()) r.insert(r.end(), step->begin(), step->end());
        return r;
    }();
    return rows;
}

std::vector<LegalValue> LegalValuesInForce(stravon::DBConnection& conn, int year, int month) {
    const QString first = stravon::Dialect::DateLiteral(conn, corvalt::Date::fromYmd(year, month, 1));
    auto rs = conn.Execute(
        QStringLiteral("SELECT v.Tabela, v.Coloana, v.Rand, v.DeLa, v.Valoare, v.Act, v.PanaLa FROM ValoriLegale v WHERE "
                       "v.DeLa <= %1 AND NOT EXISTS (SELECT 1 FROM ValoriLegale w WHERE w.Tabela = v.Tabela AND "
                       "w.Coloana = v.Coloana AND w.Rand = v.Rand AND w.DeLa > v.DeLa AND w.DeLa <= %1) "
                       "ORDER BY v.Tabela, v.Rand, v.Coloana")
            .arg(first));
    std::vector<LegalValue> out;
    for (; rs && !rs->Eof(); rs->MoveNext()) {
        auto f = [&rs](const char* name) { return rs->Fields()->Item(QLatin1String(name))->Value(); };
        LegalValue v;
        v.table = f("Tabela").toText();
        v.column = f("Coloana").toText();
        v.row = f("Rand").toInt32();
        v.from = f("DeLa").toDate().toIso();
        v.value = f("Valoare").toDouble();
        v.act = f("Act").isNull() ? QString() : f("Act").toText();
        const corvalt::Value until = f("PanaLa");
        if (!until.isNull() && !until.isEmpty()) {
            v.until = until.toDate().toIso();
            if (until.toDate() < corvalt::Date::fromYmd(year, month, 1)) {
                v.lapsed = true;
                v.value = 0;
            }
        }
        out.push_back(v);
    }
    return out;
}

const LegalValue* FindLegalValue(const std::vector<LegalValue>& values, const QString& table, const QString& column,
                                 int row) {
    for (const LegalValue& v : values)
        if (v.row == row && v.table.compare(table, Qt::CaseInsensitive) == 0 &&
            v.column.compare(column, Qt::CaseInsensitive) == 0)
            return &v;
    return nullptr;
}

std::vector<MonthLawValue> LawOfMonth(const std::vector<LegalValue>& law, const std::vector<LegalValue>* before,
                                      const std::function<bool(const LegalValue&, std::optional<double>&)>& held) {
    std::vector<MonthLawValue> out;
    for (const LegalValue& v : law) {
        MonthLawValue m;
        m.law = v;
        if (held && !held(v, m.held)) continue;
        if (before)
            if (const LegalValue* b = FindLegalValue(*before, v.table, v.column, v.row)) m.before = b->value;
        // Nothing of his own: a first month, a value never stored, the law of the month
        // before, or 0 where that month had no law of it.
        const bool typed = before && m.held && (m.before ? !sameAmount(*m.held, *m.before) : !sameAmount(*m.held, 0));
        // The law gives the month another value than the month before's (or its first).
        const bool changes = !before || !m.before || !sameAmount(*m.before, v.value);
        m.set = !typed && changes;
        m.kept = typed && !sameAmount(*m.held, v.value);
        out.push_back(m);
    }
    return out;
}

QString MonthTableOf(const LegalValue& v) {
    return QLatin1Char('p') + v.table;
}

QString MonthRowOf(const LegalValue& v) {
    if (v.table == QLatin1String("Deduceri")) return QStringLiteral("NrPers=%1").arg(v.row);
    if (v.table == QLatin1String("Impozite")) return QStringLiteral("Tip='L' AND Cod=0 AND Ord=%1").arg(v.row);
    return QString();
}

std::vector<MonthLawValue> SetLawOfMonth(stravon::DBConnection& conn, int unit, int year, int month,
                                         const std::vector<LegalValue>* heldLaw) {
    const int beforeYear = month == 1 ? year - 1 : year, beforeMonth = month == 1 ? 12 : month - 1;
    const std::vector<LegalValue> law = LegalValuesInForce(conn, year, month);
    const std::vector<LegalValue> before = heldLaw ? *heldLaw : LegalValuesInForce(conn, beforeYear, beforeMonth);
    const QString key =
        QStringLiteral(" WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3").arg(unit).arg(year).arg(month);
    // Each row of the month's tables the law has values in, read once: its columns by
    // their name in lower case (Null: none).
    std::map<QString, QHash<QString, std::optional<double>>> rows;
    const auto rowOf = [&](const LegalValue& v) -> const QHash<QString, std::optional<double>>* {
        const QString where = MonthRowOf(v);
        const QString name = MonthTableOf(v) + QLatin1Char('|') + where;
        auto it = rows.find(name);
        if (it == rows.end()) {
            QHash<QString, std::optional<double>> columns;
            if (!stravon::CatalogueSnapshot::Of(conn)->UserTableExists(MonthTableOf(v)))
                return nullptr;
            auto rs = conn.Execute(QStringLiteral("SELECT * FROM ") + MonthTableOf(v) + key +
                                   (where.isEmpty() ? QString() : QStringLiteral(" AND ") + where));
            if (rs && !rs->Eof())
                for (int i = 0; i < rs->Fields()->Count(); ++i) {
                    const corvalt::Value value = rs->Fields()->Item(i)->Value();
                    std::optional<double> number;
                    if (!value.isNull() && !value.isEmpty() && !value.isString()) number = value.toDouble();
                    columns.insert(rs->Fields()->Item(i)->Name().toLower(), number);
                }
            it = rows.emplace(name, std::move(columns)).first;
        }
        return it->second.isEmpty() ? nullptr : &it->second;
    };
    const std::vector<MonthLawValue> out =
        LawOfMonth(law, &before, [&](const LegalValue& v, std::optional<double>& held) {
            const auto* columns = rowOf(v);
            const QString column = v.column.toLower();
            if (!columns || !columns->contains(column)) return false;
            held = columns->value(column);
            return true;
        });
    // One statement a row, of the values the rule sets that it does not hold yet.
    std::map<QString, QStringList> sets;
    for (const MonthLawValue& m : out)
        if (m.set && !(m.held && sameAmount(*m.held, m.law.value))) {
            const QString where = MonthRowOf(m.law);
            sets[MonthTableOf(m.law) + QLatin1Char('|') + where]
                << m.law.column + QLatin1Char('=') + numberText(m.law.value);
        }
    for (const auto& [name, assignments] : sets) {
        const QString table = name.section(QLatin1Char('|'), 0, 0), where = name.section(QLatin1Char('|'), 1);
        conn.Execute(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + assignments.join(QStringLiteral(", ")) +
                     key + (where.isEmpty() ? QString() : QStringLiteral(" AND ") + where));
    }
    return out;
}

void ApplyLawStep(StepContext& step, const std::vector<LegalValue>& rows) {
    stravon::DBConnection& conn = step.connection();
    // The law each working month was given, as the table held it before these rows.
    const std::vector<Month> months = workingMonths(conn);
    std::vector<std::vector<LegalValue>> held;
    for (const Month& m : months) held.push_back(LegalValuesInForce(conn, m.year, m.month));
    for (const LegalValue& v : rows)
        step.execute(QStringLiteral("INSERT INTO ValoriLegale (Tabela, Coloana, Rand, DeLa, Valoare, Act, PanaLa) VALUES "
                                    "(%1, %2, %3, %4, %5, %6, %7)")
                         .arg(quoted(v.table), quoted(v.column), QString::number(v.row), quoted(v.from),
                              numberText(v.value), quoted(v.act),
                              v.until.isEmpty() ? QStringLiteral("NULL") : quoted(v.until)));
    for (size_t i = 0; i < months.size(); ++i)
        lawOfMonthDone(step, months[i],
                       SetLawOfMonth(conn, months[i].unit, months[i].year, months[i].month, &held[i]));
}

LawStep::LawStep(int number, const char* description, const std::vector<LegalValue>& rows) {
    lawStepRows().push_back(&rows);
    StepRegistration{"setup-law", number, description, [&rows](StepContext& step) { ApplyLawStep(step, rows); },
                     spellings};
}

}  // namespace corvalt::schema
