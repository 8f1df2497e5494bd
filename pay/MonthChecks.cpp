#include "pay/MonthChecks.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <functional>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "pay/Fields.h"
#include "platform/value/Error.h"
#include "schema/LawRedo.h"
#include "schema/LegalValues.h"
#include "shell/Globals.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::pay {

namespace myModSF {

using corvalt::Value;

namespace {

constexpr int kDecember2017 = 24216, kJuly2022 = 24271, kDecember2022 = 24276, kJuly2025 = 24307;

double number(const Value& v) {
    if (v.isNull() || v.isEmpty()) return 0;
    if (v.isString()) return v.toText().trimmed().toDouble();
    return v.toDouble();
}

QString missing(const char* caption, const Value& v = Value(int16_t(0))) {
    return QStringLiteral("Lipseste (") + (v.isNull() ? QStringLiteral("Null") : QStringLiteral("0")) +
           QStringLiteral(") in Parametrii lunii: ") + QLatin1String(caption);
}

// A number as the windows show it: no trailing zeros.
QString shown(double v) {
    QString t = QString::number(v, 'f', 4);
    while (t.endsWith(QLatin1Char('0'))) t.chop(1);
    if (t.endsWith(QLatin1Char('.'))) t.chop(1);
    return t == QLatin1String("-0") ? QStringLiteral("0") : t;
}

bool differs(double a, double b) {
    return std::fabs(a - b) > 0.00005;
}
QString missingGeneral(const char* caption) {
    return QStringLiteral("Lipseste (0) in Parametri generali: ") + QLatin1String(caption);
}

// A table of the month without a row the computation needs.
bool noRows(const ValueMatrix& m) {
    return m.isEmpty();
}
// The deduction table holds rows, but every maximum in it is 0.
bool allZero(const ValueMatrix& m, int row) {
    for (int c = 0; c < m.cols(); ++c)
        if (number(m(row, c)) != 0) return false;
    return true;
}

struct Employee {
    int32_t marca = 0;
    bool deductions = false;  // gets the personal deduction: CuDeduceri and main employment
    bool secondTable = false;  // taxed by the second monthly table
    bool noTime = false;       // neither hours nor days of any kind in the timesheet
    double worked = 0;         // hours and days worked
    double sickDays = 0, leaveDays = 0;
    // The hours the timesheet accounts for by the items every unit keeps (the hours
    // worked, excused and unexcused, and the days of sick leave, annual, unpaid and
    // study leave at his hours a day), and the month's norm of his hours.
    double hoursHeld = 0, normHours = 0, hoursWorked = 0, absenceHours = 0, absenceDays = 0, hoursADay = 0;
    int group = 0;             // the working conditions: 1 special, 2 particular, 3 normal
    bool active = false;
    double tax = 0;
};

std::vector<Employee> employees(const MonthParams& p, int32_t marca) {
    const QString prefix = InArh ? QStringLiteral("pArh") : QStringLiteral("p");
    using namespace fields;
    // A column of the month row (Ps) or of its extension (Ex), and the same with Null as 0.
    const auto ps = [](const FieldName& f) { return QStringLiteral("Ps.") + f.name(); };
    const auto nz = [](const char* alias, const FieldName& f) {
        return QStringLiteral("COALESCE(%1.%2,0)").arg(QLatin1String(alias), f.name());
    };
    const QString worked = nz("Ps", kOreEfLuc) + QStringLiteral(" + ") + nz("Ps", kZileEfLuc);
    const QString sick = nz("Ps", kZBUni) + QStringLiteral(" + ") + nz("Ps", kZBCAS);
    const QString leave = nz("Ex", kZConc);
    const QString absentHours = nz("Ps", kOreInvo) + QStringLiteral(" + ") + nz("Ps", kOreNemot);
    const QString absentDays = QStringList{nz("Ps", kZBLNp), nz("Ps", kZBUni), nz("Ps", kZBCAS), nz("Ps", kZBICop),
                                           nz("Ex", kZConc), nz("Ps", kZCFSCV), nz("Ps", kZCFSFV), nz("Ps", kZStudii)}
                                   .join(QStringLiteral(" + "));
    QString sql =
        QStringLiteral("SELECT ") +
        QStringList{ps(kMarca), ps(kCuDeduceri), ps(kTipAnga), ps(kImpozitTab), ps(kInAct), ps(kImpozitLC)}
            .join(QStringLiteral(", ")) +
        QStringLiteral(", %1 + %2 + %3 AS Timp, %1 AS Lucrat, %2 AS Boala, %3 AS Concediu, %4")
            .arg(worked, sick, leave, ps(kGrupa)) +
        QStringLiteral(", %1 AS OreLucrate, %2 AS OreAbsente, %3 AS ZileAbsente, %4 AS OreZi FROM ")
            .arg(nz("Ps", kOreEfLuc), absentHours, absentDays, nz("Ps", kOreZi)) +
        prefix + QStringLiteral("Corvalt Ps LEFT JOIN ") + prefix +
        QStringLiteral(
            "Extensii Ex ON Ex.Cod_Unit=Ps.Cod_Unit AND Ex.Anul=Ps.Anul AND Ex.Luna=Ps.Luna AND "
            "Ex.Marca=Ps.Marca WHERE Ps.Cod_Unit=%1 AND Ps.Anul=%2 AND Ps.Luna=%3")
            .arg(CCod_Unit)
            .arg(p.A_s)
            .arg(p.L_s);
    if (marca > 0) sql += QStringLiteral(" AND Ps.Marca=%1").arg(marca);
    sql += QStringLiteral(" ORDER BY Ps.Marca");
    std::vector<Employee> out;
    auto rs = DBConn->Execute(sql);
    for (; rs && !rs->Eof(); rs->MoveNext()) {
        auto f = [&rs](const QString& name) { return rs->Fields()->Item(name)->Value(); };
        auto sum = [&rs](const char* alias) { return rs->Fields()->Item(QLatin1String(alias))->Value(); };
        Employee e;
        e.marca = int32_t(number(f(kMarca.name())));
        e.active = number(f(kInAct.name())) == 0;
        e.deductions = number(f(kCuDeduceri.name())) > 0 && number(f(kTipAnga.name())) == 0;
        e.secondTable = number(f(kImpozitTab.name())) != 0;
        e.noTime = number(sum("Timp")) == 0;
        e.worked = number(sum("Lucrat"));
        e.sickDays = number(sum("Boala"));
        e.leaveDays = number(sum("Concediu"));
        e.group = int(number(f(kGrupa.name())));
        e.hoursADay = number(sum("OreZi"));
        e.hoursWorked = number(sum("OreLucrate"));
        e.absenceHours = number(sum("OreAbsente"));
        e.absenceDays = number(sum("ZileAbsente"));
        e.hoursHeld = e.hoursWorked + e.absenceHours + e.hoursADay * e.absenceDays;
        e.normHours = e.hoursADay * p.ZiNorm;
        e.tax = number(f(kImpozitLC.name()));
        out.push_back(e);
    }
    return out;
}

struct Certificate {
    int32_t marca = 0;
    QString name;  // series and number
    QString code;  // the indemnity code
    GapCertificate shown;  // what the warning list shows of it
    double employerDays = 0, fundDays = 0, employerAmount = 0, fundAmount = 0;
    double percent = 0, base = 0, episodeDays = 0;
    bool percentOfKind = false;  // the percentage follows the kind (RecalculProcFB), not typed
};

std::vector<Certificate> certificates(const MonthParams& p, int32_t marca) {
    const QString prefix = InArh ? QStringLiteral("pArh") : QStringLiteral("p");
    QString sql = QStringLiteral(
                      "SELECT Marca, Se_CCM, Nr_CCM, Se_CCMi, Nr_CCMi, CodIAS, zBu, zBa, LBu, LBa, PrClcFB, "
                      "BazaZil, ZBCalTotale, RecalculProcFB FROM ") +
                  prefix +
                  QStringLiteral("FoiBoala WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3")
                      .arg(CCod_Unit)
                      .arg(p.A_s)
                      .arg(p.L_s);
    if (marca > 0) sql += QStringLiteral(" AND Marca=%1").arg(marca);
    sql += QStringLiteral(" ORDER BY Marca, Se_CCM, Nr_CCM");
    std::vector<Certificate> out;
    auto rs = DBConn->Execute(sql);
    for (; rs && !rs->Eof(); rs->MoveNext()) {
        auto f = [&rs](const char* name) { return rs->Fields()->Item(QLatin1String(name))->Value(); };
        auto text = [&f](const char* name) {
            const Value v = f(name);
            return v.isNull() ? QString() : v.toText().trimmed();
        };
        Certificate c;
        c.marca = int32_t(number(f("Marca")));
        c.name = (text("Se_CCM") + QLatin1Char(' ') + text("Nr_CCM")).trimmed();
        c.code = text("CodIAS");
        c.employerDays = number(f("zBu"));
        c.fundDays = number(f("zBa"));
        c.employerAmount = number(f("LBu"));
        c.fundAmount = number(f("LBa"));
        c.percent = number(f("PrClcFB"));
        c.base = number(f("BazaZil"));
        c.episodeDays = number(f("ZBCalTotale"));
        c.percentOfKind = number(f("RecalculProcFB")) != 0;
        c.shown = {c.code,         p.A_s,         p.L_s,       text("Se_CCM"), text("Nr_CCM"), text("Se_CCMi"),
                   text("Nr_CCMi"), c.percent, c.episodeDays};
        out.push_back(c);
    }
    return out;
}

QString certificateName(const Certificate& c) {
    return QStringLiteral("marca %1, CM %2").arg(c.marca).arg(c.name.isEmpty() ? QStringLiteral("fara serie si numar") : c.name);
}

// dd.mm.yyyy of an ISO date.
QString dayText(const QString& iso) {
    const QStringList parts = iso.split(QLatin1Char('-'));
    return parts.size() == 3 ? parts[2] + QLatin1Char('.') + parts[1] + QLatin1Char('.') + parts[0] : iso;
}

// The values of the month's parameters that the law set for a term, with their
// captions in "Parametrii lunii".
struct TermedValue {
    const char* column;
    const char* caption;
    corvalt::Currency MonthParams::*value;
};
const TermedValue kTermed[] = {{"SumaDedCAS", "Suma max deductibila din CAS", &MonthParams::SumaDedCAS},
                               {"SumaDedCASS", "Suma max deductibila din CASS", &MonthParams::SumaDedCASS},
                               {"SumaDedIMP", "Suma max deductibila din Impozit", &MonthParams::SumaDedIMP},
                               {"SumaDedCAM", "Suma max deductibila din CAM", &MonthParams::SumaDedCAM},
                               {"SalMax", "Venit brut max pentru deducere", &MonthParams::SalMax}};

// A month past the end of a value the law set for a term: the program knows no later
// value. A value the month still holds is named as carried past its term, and the
// act's end with it, for the clerk to answer; a month that holds the law's none for
// every value of the act only has the end told once, in its first month, as an
// information that does not stop the run.
void lapsedTerms(const MonthParams& p, const std::function<void(const QString&, int32_t)>& add,
                 const std::function<void(const QString&)>& note,
                 const std::vector<corvalt::schema::LegalValue>& law, const QString& month) {
    QStringList ends;  // "act|until", in the table's order
    QHash<QString, QStringList> captions;
    QSet<QString> carried;  // the ends of which the month still holds a value
    for (const corvalt::schema::LegalValue& v : law) {
        if (!v.lapsed) continue;
        const TermedValue* known = nullptr;
        for (const TermedValue& t : kTermed)
            if (v.table == QLatin1String("CfgLuna") && v.column.compare(QLatin1String(t.column), Qt::CaseInsensitive) == 0)
                known = &t;
        const QString caption = known ? QLatin1String(known->caption) : v.table + QLatin1Char('.') + v.column;
        const QString key = v.act + QLatin1Char('|') + v.until;
        if (!ends.contains(key)) ends << key;
        captions[key] << caption;
        if (known && (p.*known->value).toDouble() != 0) carried.insert(key);
        if (known && (p.*known->value).toDouble() != 0)
            add(QStringLiteral("Parametrii lunii: %1 : %2, dupa %3, data pana la care legea a stabilit-o")
                    .arg(caption, shown((p.*known->value).toDouble()), dayText(v.until)),
                0);
    }
    for (const QString& key : ends) {
        // The act as the table names it, without the end it already says.
        const QString act = key.section(QLatin1Char('|'), 0, 0).section(QStringLiteral(" (pana la"), 0, 0);
        const QString until = key.section(QLatin1Char('|'), 1);
        // The end is said in the first month after it, and in a later one only while
        // the month still holds a value of the act: a month that holds the law's none
        // has nothing to check again every month.
        const QDate last = QDate::fromString(until, Qt::ISODate);
        const bool firstAfter = last.isValid() && last.addDays(1).year() == p.A_s && last.addDays(1).month() == p.L_s;
        if (!carried.contains(key)) {
            if (firstAfter)
                note(QStringLiteral("Informare: la %1 s-a incheiat termenul pana la care %2 a stabilit: %3 (Parametrii "
                                    "lunii); luna %4 le are 0, cum da legea lunii, fara o valoare ulterioara cunoscuta")
                         .arg(dayText(until), act, captions.value(key).join(QStringLiteral(", ")), month));
            continue;
        }
        add(QStringLiteral("Luna %1 este dupa %2, data pana la care %3 a stabilit: %4 (Parametrii lunii); nu se "
                           "cunoaste o valoare ulterioara: verificati legea lunii")
                .arg(month, dayText(until), act, captions.value(key).join(QStringLiteral(", "))),
            0);
    }
}

// What contradicts the month's law or another value of the month, each under the
// caption and window it is typed in.
void contradictions(const MonthParams& p, const std::function<void(const QString&, int32_t)>& add,
                    const std::function<void(const QString&)>& note, const std::vector<Employee>& staff,
                    bool anyDeduction, bool rules2018, bool rules2023) {
    std::vector<corvalt::schema::LegalValue> law;
    try {
        law = corvalt::schema::LegalValuesInForce(*DBConn, p.A_s, p.L_s);
    } catch (const corvalt::Error& e) {
        add(QStringLiteral("Valorile legale ale lunii nu s-au putut citi: ") + e.numberAndDescription(), 0);
    }
    const QString month = modGenerals::LunAn(p.L_s, p.A_s, QStringLiteral("."));
    lapsedTerms(p, add, note, law, month);
    const auto legal = [&law](const char* table, const char* column, int row = 0) {
        return corvalt::schema::FindLegalValue(law, QLatin1String(table), QLatin1String(column), row);
    };

    // The employer's CAS share of each working condition: the condition's CAS less the
    // employee's. Normal conditions always, the others where an employee works in them.
    static const struct {
        int group;
        const char* column;
        const char* caption;
        Value MonthParams::*rate;
    } kShares[] = {{3, "C_CAS3", "C.A.S. pentru conditii (%) / normale :", &MonthParams::C_CAS3},
                   {2, "C_CAS2", "C.A.S. pentru conditii (%) / deosebite :", &MonthParams::C_CAS2},
                   {1, "C_CAS1", "C.A.S. pentru conditii (%) / speciale :", &MonthParams::C_CAS1}};
    for (const auto& share : kShares) {
        const bool used = share.group == 3 || std::any_of(staff.begin(), staff.end(), [&share](const Employee& e) {
                              return e.active && e.group == share.group;
                          });
        if (!used) continue;
        if ((p.*share.rate).isNull()) {
            // Before 2018 the month's own check names the normal conditions' rate.
            if (rules2018 || share.group != 3) add(missing(share.caption, p.*share.rate), 0);
            continue;
        }
        if (p.C_CASin.isNull()) continue;
        const double employer = number(p.*share.rate) - number(p.C_CASin);
        if (employer >= 0) continue;
        const auto* own = legal("CfgLuna", share.column);
        const auto* employee = legal("CfgLuna", "C_CASin");
        QString text =
            QStringLiteral("Parametrii lunii: ") + QLatin1String(share.caption) + QLatin1Char(' ') +
            shown(number(p.*share.rate)) +
            QStringLiteral(" este sub Procent C.A.S. individual (%) : %1: cota angajatorului ar fi %2 %")
                .arg(shown(number(p.C_CASin)), shown(employer));
        if (own && employee)
            text += QStringLiteral(" (legea lunii: %1 = %2 al angajatului + %3 al angajatorului)")
                        .arg(shown(own->value), shown(employee->value), shown(own->value - employee->value));
        add(text, 0);
    }

    // The personal deduction of 2023: its step and its limits, and its table.
    if (anyDeduction && rules2023 && number(p.ModImp) != 0) {
        if (const auto* step = legal("CfgExt", "RotDed"); step && differs(number(p.RotDed), step->value))
            add(QStringLiteral(
                    "Parametri generali: Rotunjirea deducerii (fav. angaj.) la : %1, iar legea lunii %2 "
                    "scade deducerea cu %3 puncte pentru fiecare 50 lei inceputi peste limita de jos")
                    .arg(shown(number(p.RotDed)), month, shown(step->value)),
                0);
        const double wage = number(p.SalMin), lower = number(p.LimInfDeg), upper = number(p.LimSupDeg);
        if (legal("CfgExt", "LimInfDeg") && wage > 0 && lower > 0 && upper > 0 &&
            (differs(lower, wage) || differs(upper, wage + 2000)))
            add(QStringLiteral("Parametri generali: Limite de degresie : %1 / %2, iar legea lunii le cere egale cu "
                               "salarul minim si cu 2000 lei peste el: %3 / %4 (Parametrii lunii: Salar minim: %3)")
                    .arg(shown(lower), shown(upper), shown(wage), shown(wage + 2000)),
                0);
        const ValueMatrix& table = p.Deduceri;
        for (int c = 0; c < table.cols(); ++c) {
            const int persons = int(number(table(0, c)));
            const auto* percent = legal("Deduceri", "DedMax", persons);
            if (percent && differs(number(table(1, c)), percent->value))
                add(QStringLiteral("Transe: Impozit - Deduceri degresive: %1 persoane in intretinere %2, iar legea "
                                   "lunii da %3 % din salarul minim")
                        .arg(persons)
                        .arg(shown(number(table(1, c))), shown(percent->value)),
                    0);
        }
    }

    // The tax: every band at the law's rate.
    if (const auto* rate = legal("Impozite", "Procent", 1)) {
        const ValueMatrix& bands = p.Impo0;
        for (int c = 0; c < bands.cols(); ++c)
            if (differs(number(bands(3, c)), rate->value)) {
                add(QStringLiteral("Transe: Impozit - Lunar (1): transa %1 - %2 are %3 %, iar legea lunii impoziteaza "
                                   "cu %4 % tot venitul impozabil")
                        .arg(shown(number(bands(0, c))), shown(number(bands(1, c))), shown(number(bands(3, c))),
                             shown(rate->value)),
                    0);
                break;
            }
    }
}

}  // namespace

std::vector<MonthGap> MonthGaps(const MonthParams& p, int32_t marca) {
    std::vector<MonthGap> gaps;
    const auto add = [&gaps](const QString& text, int32_t m = 0) {
        MonthGap gap;
        gap.text = text;
        gap.marca = m;
        gaps.push_back(std::move(gap));
    };
    const auto note = [&gaps](const QString& text) {
        MonthGap gap;
        gap.text = text;
        gap.note = true;
        gaps.push_back(std::move(gap));
    };
    const int key = int(p.A_s) * 12 + p.L_s;
    const bool rules2018 = key > kDecember2017 && p.OUG79 == 1;
    const bool rules2023 = key > kDecember2022 && p.Rules2023 != 0;

    if (p.ZiNorm <= 0) add(missing("Numar zile lucratoare:"));
    if (!(p.NMZL > 0)) add(missing("Numar mediu zile lucratoare:"));
    if (number(p.SalMin) <= 0 && key > kJuly2022) add(missing("Salar minim:", p.SalMin));
    if (number(p.C_CASin) <= 0) add(missing("Procent C.A.S. individual (%) :", p.C_CASin));
    if (number(p.Ca_AsS) <= 0)
        add(missing("Contributia angajatului la fondul de asigurari de sanatate (%) :", p.Ca_AsS));
    if (rules2018) {
        if (number(p.pCAsM) <= 0) add(missing("Contributia asig. pentru munca (%) :", p.pCAsM));
        // 0 is the law's unemployment rate of the employee from 2018; a month whose
        // parameters were never saved holds none at all, and the run cannot compute it.
        if (p.Ca_Som.isNull())
            add(QStringLiteral("Lipseste in Parametrii lunii: Contributia angajatului la fondul de somaj (%) :"));
    } else {
        if (number(p.C_CAS3) <= 0) add(missing("C.A.S. pentru conditii (%) / normale :", p.C_CAS3));
        if (number(p.Ca_Som) <= 0) add(missing("Contributia angajatului la fondul de somaj (%) :", p.Ca_Som));
        if (number(p.Cu_AsS) <= 0)
            add(missing("Contributia unitatii la fondul de asigurari de sanatate (%) :", p.Cu_AsS));
    }

    std::vector<Employee> staff;
    try {
        staff = employees(p, marca);
    } catch (const corvalt::Error& e) {
        add(QStringLiteral("Angajatii lunii nu s-au putut citi: ") + e.numberAndDescription());
    }
    bool anyDeduction = false, anySecondTable = false, anyTax = false;
    int32_t lowest = 0;
    for (const Employee& e : staff) {
        if (!e.active) continue;
        if (lowest == 0 || e.marca < lowest) lowest = e.marca;
        anyDeduction = anyDeduction || e.deductions;
        anySecondTable = anySecondTable || e.secondTable;
        anyTax = anyTax || e.tax != 0;
    }

    if (noRows(p.Impo0)) add(QStringLiteral("Lipseste in Transe: Impozit - Lunar (1)"));
    if (anySecondTable && number(p.NrTImpo) > 0 && noRows(p.Impo1))
        add(QStringLiteral("Lipseste in Transe: Impozit - Lunar (2)"));
    if (number(p.curecalculimpozit) == 0 && !anyTax)
        add(QStringLiteral("Parametrii lunii: Se recalculeaza impozitul: NU, iar luna nu are impozit calculat"));

    if (anyDeduction) {
        if (number(p.ModImp) == 0) {
            // The base personal deduction and its coefficient, the regime before the
            // degressive deductions.
            if (rules2023)
                add(QStringLiteral("Parametri generali: Impozarea se face prin deduceri degresive : NU, iar "
                                   "deducerea personala a lunii scade cu venitul brut"));
            if (number(p.DedPersBz) <= 0) add(missing("Deducerea personala de baza :", p.DedPersBz));
            if (number(p.PlfCDC) <= 0)
                add(missing("Plafonul coeficientului de deducere calculat :", p.PlfCDC));
        } else {
            if (noRows(p.Deduceri) || allZero(p.Deduceri, 1))
                add(QStringLiteral("Lipseste in Transe: Impozit - Deduceri degresive"));
            if (number(p.LimInfDeg) <= 0 || number(p.LimSupDeg) <= 0)
                add(missingGeneral("Limite de degresie :"));
        }
    }

    // Employee numbers above the threshold are vacant posts: a threshold below every
    // employee of the month leaves nobody on the statements.
    if (lowest > 0 && number(p.Vacant) < lowest)
        add(missingGeneral("Marca peste care posturile sunt vacante :"));

    for (const Employee& e : staff)
        if (e.active && e.noTime && e.marca <= number(p.Vacant))
            add(QStringLiteral("Fara ore si zile in pontaj: marca %1").arg(e.marca), e.marca);

    const size_t missingCount = gaps.size();
    contradictions(
        p, [&add](const QString& text, int32_t m) { add(text, m); }, note, staff, anyDeduction, rules2018,
        rules2023);

    // Employees whose month holds sick or leave days and no time worked.
    for (const Employee& e : staff)
        if (e.active && !e.noTime && e.worked == 0 && e.marca <= number(p.Vacant))
            add(QStringLiteral("Doar zile de boala (%1) si de concediu de odihna (%2) in pontaj, fara timp lucrat: "
                               "marca %3")
                    .arg(shown(e.sickDays), shown(e.leaveDays))
                    .arg(e.marca),
                e.marca);

    // Employees whose timesheet holds more time than the month has: the days of a
    // certificate or of a leave saved after the timesheet was filled are still among
    // the hours worked, and the run would pay them twice.
    for (const Employee& e : staff)
        if (e.active && e.marca <= number(p.Vacant) && p.ZiNorm > 0 && e.hoursADay > 0 && e.hoursHeld > e.hoursWorked &&
            e.hoursHeld > e.normHours)
            add(QStringLiteral("Pontaj lunar peste norma lunii: marca %1: %2 ore lucrate + %3 ore invoiri si nemotivate "
                               "+ %4 zile de boala, de concediu si fara salar x %5 ore/zi = %6 ore > %7 ore (%8 zile "
                               "lucratoare x %5): scadeti din orele lucrate zilele foilor de boala si ale concediilor, "
                               "altfel se platesc de doua ori")
                    .arg(e.marca)
                    .arg(shown(e.hoursWorked), shown(e.absenceHours), shown(e.absenceDays), shown(e.hoursADay),
                         shown(e.hoursHeld), shown(e.normHours))
                    .arg(p.ZiNorm),
                e.marca);

    // The certificates the run would pay nothing for, and those of ordinary illness
    // that the law pays by the episode's length.
    std::vector<Certificate> sick;
    try {
        sick = certificates(p, marca);
    } catch (const corvalt::Error& e) {
        add(QStringLiteral("Foile de boala ale lunii nu s-au putut citi: ") + e.numberAndDescription());
    }
    const bool byLength = key > kJuly2025;
    // A warning about a certificate names it for the warning list's columns.
    const auto addAbout = [&gaps, &add](const QString& text, const Certificate& c) {
        add(text, c.marca);
        gaps.back().certificate = c.shown;
    };
    const auto noteAbout = [&gaps, &note](const QString& text, const Certificate& c) {
        note(text);
        gaps.back().marca = c.marca;
        gaps.back().certificate = c.shown;
    };
    for (const Certificate& c : sick) {
        const bool employerUnpaid = c.employerDays > 0 && c.employerAmount == 0;
        const bool fundUnpaid = c.fundDays > 0 && c.fundAmount == 0;
        if (employerUnpaid || fundUnpaid) {
            // At the detailed level the run computes the amounts from the base and the
            // percentage; it pays nothing only where either is 0.
            QString why;
            if (p.CuDetFB < 1)
                why = QStringLiteral("Parametri generali: Foile de boala se detaliaza : NU, iar suma nu se calculeaza");
            else if (c.base <= 0)
                why = QStringLiteral("baza zilnica 0");
            else if (c.percent <= 0 && c.percentOfKind)
                why = QStringLiteral("procent 0: tipul foii are 0 in Parametri generali: Procente foi boala");
            else if (c.percent <= 0)
                why = QStringLiteral("procent 0");
            if (!why.isEmpty())
                addAbout(QStringLiteral("Foaie de boala cu zile platite si suma 0: %1: zile unitate %2, suma %3, zile "
                                        "FNUASS %4, suma %5 (%6)")
                             .arg(certificateName(c), shown(c.employerDays), shown(c.employerAmount),
                                  shown(c.fundDays), shown(c.fundAmount), why),
                         c);
        }
        if (byLength && c.code == QLatin1String("01") && c.episodeDays > 0 && c.episodeDays <= 14) {
            const bool shortOne = c.episodeDays <= 7;
            const double lawPercent = shortOne ? 55 : 65;
            const QString episode = shortOne ? QStringLiteral("un episod de pana la 7 zile")
                                             : QStringLiteral("un episod de 8 - 14 zile");
            if (!differs(c.percent, lawPercent)) {
                // The law's own percentage: nothing to ask; the reminder of the one
                // case the program cannot tell goes to the run's log.
                noteAbout(QStringLiteral("Informare: Foaie de boala obisnuita de %1 zile: %2: procent %3 %, cum da "
                                         "legea lunii pentru %4; o boala cardiovasculara se plateste cu 75 %, pe care "
                                         "programul nu o deosebeste")
                              .arg(shown(c.episodeDays), certificateName(c), shown(c.percent), episode),
                          c);
            } else {
                addAbout(QStringLiteral("Foaie de boala obisnuita de %1 zile: %2: procent %3 %; legea lunii da %4 % "
                                        "pentru %5, iar 75 % pentru o boala cardiovasculara, pe care programul nu o "
                                        "deosebeste: verificati procentul")
                             .arg(shown(c.episodeDays), certificateName(c), shown(c.percent), shown(lawPercent),
                                  episode),
                         c);
            }
        }
    }
    // A month whose stored figures predate a law step: the run computes it again anyway.
    try {
        const QString redo =
            LawRedoNote(p.A_s, p.L_s,
                        marca > 0 ? QStringLiteral("calculul de acum calculeaza din nou marca %1; ceilalti angajati "
                                                   "raman cu calculul de dinainte pana la recalculul lunii.")
                                        .arg(marca)
                                  : QStringLiteral("calculul de acum o calculeaza din nou."));
        if (!redo.isEmpty()) note(redo);
    } catch (const corvalt::Error& e) {
        add(QStringLiteral("Actualizarile legii de dupa calculul lunii nu s-au putut citi: ") + e.numberAndDescription());
    }
    for (size_t i = missingCount; i < gaps.size(); ++i) gaps[i].contradiction = !gaps[i].note;
    return gaps;
}

void TellLawRedo(int year, int month, const QString& after, const QString& title, const QString& context,
                 const std::function<void()>& beforeBox) {
    QString text;
    try {
        text = LawRedoNote(year, month, after);
    } catch (const corvalt::Error& e) {
        Host().logError(context, e.numberAndDescription());
        return;
    }
    if (text.isEmpty()) return;
    Host().logInfo(text);
    if (beforeBox) beforeBox();
    wfCommon::MsgBoxEx(text, QString(), 64, title, 0);
}

QString LawRedoNote(int year, int month, const QString& after) {
    const QString values = corvalt::schema::LawRedoValues(*DBConn, CCod_Unit, year, month);
    if (values.isEmpty()) return QString();
    return QStringLiteral("Informare: Luna ") + modGenerals::LunAn(int16_t(month), int16_t(year), QStringLiteral(".")) +
           QStringLiteral(" a fost calculata inainte de actualizarea legii (") + values + QStringLiteral("); ") + after;
}

}  // namespace myModSF

}  // namespace corvalt::pay
