// Step setup-law.1: the table of legal values by date of effect (ValoriLegale) and
// its rows. The table belongs to no unit and no month: it is read when a unit is
// created and by the checks before the payroll run. The step writes the table only;
// no unit's month is touched, so an existing unit keeps every value it has.
#include <utility>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/provider/Engine.h"
#include "platform/value/Value.h"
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
    return LegalValue{QLatin1String(table), QLatin1String(column), r, QLatin1String(from), value, QLatin1String(act)};
}

QString numberText(double v) {
    return QString::number(v, 'f', 4);
}

QString quoted(const QString& v) {
    QString t = v;
    t.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}

void apply(StepContext& step) {
    step.ensureTable(legalValues());
    for (const LegalValue& v : LegalValueRows())
        step.execute(QStringLiteral("INSERT INTO ValoriLegale (Tabela, Coloana, Rand, DeLa, Valoare, Act) VALUES "
                                    "(%1, %2, %3, %4, %5, %6)")
                         .arg(quoted(v.table), quoted(v.column), QString::number(v.row), quoted(v.from),
                              numberText(v.value), quoted(v.act)));
}

void spellings() {
    const Table t = legalValues();
    if (stravon::engine::registeredSpelling(t.name).isEmpty()) stravon::engine::registerSpelling(t.name);
    for (const Column& c : t.columns)
        if (stravon::engine::registeredSpelling(c.name).isEmpty()) stravon::engine::registerSpelling(c.name);
}

const StepRegistration law{"setup-law", 1, "Valorile legale de salarizare pe date de intrare in vigoare", apply,
                           spellings};

}  // namespace

const std::vector<LegalValue>& LegalValueRows() {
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

std::vector<LegalValue> LegalValuesInForce(stravon::DBConnection& conn, int year, int month) {
    const QString first = stravon::Dialect::DateLiteral(conn, corvalt::Date::fromYmd(year, month, 1));
    auto rs = conn.Execute(
        QStringLiteral("SELECT v.Tabela, v.Coloana, v.Rand, v.DeLa, v.Valoare, v.Act FROM ValoriLegale v WHERE "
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

}  // namespace corvalt::schema
