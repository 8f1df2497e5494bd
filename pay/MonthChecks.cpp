#include "pay/MonthChecks.h"

#include <QStringList>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "platform/value/Error.h"
#include "shell/Globals.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace myModSF {

using corvalt::Value;

namespace {

constexpr int kDecember2017 = 24216, kJuly2022 = 24271, kDecember2022 = 24276;

double number(const Value& v) {
    if (v.isNull() || v.isEmpty()) return 0;
    if (v.isString()) return v.toText().trimmed().toDouble();
    return v.toDouble();
}

QString missing(const char* caption) {
    return QStringLiteral("Lipseste (0) in Parametrii lunii: ") + QLatin1String(caption);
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
    bool active = false;
    double tax = 0;
};

std::vector<Employee> employees(int32_t marca) {
    const QString p = InArh ? QStringLiteral("pArh") : QStringLiteral("p");
    QString sql =
        QStringLiteral("SELECT Ps.Marca, Ps.CuDeduceri, Ps.TipAnga, Ps.ImpozitTab, Ps.InAct, Ps.ImpozitLC, "
                       "COALESCE(Ps.OreEfLuc,0) + COALESCE(Ps.ZileEfLuc,0) + COALESCE(Ps.ZB_Uni,0) + "
                       "COALESCE(Ps.ZB_CAS,0) + COALESCE(Ex.ZConc,0) AS Timp FROM ") +
        p + QStringLiteral("Corvalt Ps LEFT JOIN ") + p +
        QStringLiteral("Extensii Ex ON Ex.Cod_Unit=Ps.Cod_Unit AND Ex.Anul=Ps.Anul AND Ex.Luna=Ps.Luna AND "
                       "Ex.Marca=Ps.Marca WHERE Ps.Cod_Unit=%1 AND Ps.Anul=%2 AND Ps.Luna=%3")
            .arg(CCod_Unit)
            .arg(GCf_A_s)
            .arg(GCf_L_s);
    if (marca > 0) sql += QStringLiteral(" AND Ps.Marca=%1").arg(marca);
    sql += QStringLiteral(" ORDER BY Ps.Marca");
    std::vector<Employee> out;
    auto rs = DBConn->Execute(sql);
    for (; rs && !rs->Eof(); rs->MoveNext()) {
        auto f = [&rs](const char* name) { return rs->Fields()->Item(QLatin1String(name))->Value(); };
        Employee e;
        e.marca = int32_t(number(f("Marca")));
        e.active = number(f("InAct")) == 0;
        e.deductions = number(f("CuDeduceri")) > 0 && number(f("TipAnga")) == 0;
        e.secondTable = number(f("ImpozitTab")) != 0;
        e.noTime = number(f("Timp")) == 0;
        e.tax = number(f("ImpozitLC"));
        out.push_back(e);
    }
    return out;
}

}  // namespace

std::vector<MonthGap> MonthGaps(int32_t marca) {
    std::vector<MonthGap> gaps;
    const auto add = [&gaps](const QString& text, int32_t m = 0) { gaps.push_back({text, m}); };
    const int key = int(GCf_A_s) * 12 + GCf_L_s;
    const bool rules2018 = key > kDecember2017 && GCf_OUG79 == 1;
    const bool rules2023 = key > kDecember2022 && GCf_2023 != 0;

    if (GCf_ZiNorm <= 0) add(missing("Numar zile lucratoare:"));
    if (!(GCf_NMZL > 0)) add(missing("Numar mediu zile lucratoare:"));
    if (number(GCf_SalMin) <= 0 && key > kJuly2022) add(missing("Salar minim:"));
    if (number(GCf_C_CASin) <= 0) add(missing("Procent C.A.S. individual (%) :"));
    if (number(GCf_Ca_AsS) <= 0) add(missing("Contributia angajatului la fondul de asigurari de sanatate (%) :"));
    if (rules2018) {
        if (number(GCf_pCAsM) <= 0) add(missing("Contributia asig. pentru munca (%) :"));
        // 0 is the law's unemployment rate of the employee from 2018; a month whose
        // parameters were never saved holds none at all, and the run cannot compute it.
        if (GCf_Ca_Som.isNull())
            add(QStringLiteral("Lipseste in Parametrii lunii: Contributia angajatului la fondul de somaj (%) :"));
    } else {
        if (number(GCf_C_CAS3) <= 0) add(missing("C.A.S. pentru conditii (%) / normale :"));
        if (number(GCf_Ca_Som) <= 0) add(missing("Contributia angajatului la fondul de somaj (%) :"));
        if (number(GCf_Cu_AsS) <= 0) add(missing("Contributia unitatii la fondul de asigurari de sanatate (%) :"));
    }

    std::vector<Employee> staff;
    try {
        staff = employees(marca);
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

    if (noRows(GCf_Impo0)) add(QStringLiteral("Lipseste in Transe: Impozit - Lunar (1)"));
    if (anySecondTable && number(GCf_NrTImpo) > 0 && noRows(GCf_Impo1))
        add(QStringLiteral("Lipseste in Transe: Impozit - Lunar (2)"));
    if (number(GCf_curecalculimpozit) == 0 && !anyTax)
        add(QStringLiteral("Parametrii lunii: Se recalculeaza impozitul: NU, iar luna nu are impozit calculat"));

    if (anyDeduction) {
        if (number(GCf_ModImp) == 0) {
            // The base personal deduction and its coefficient, the regime before the
            // degressive deductions.
            if (rules2023)
                add(QStringLiteral("Parametri generali: Impozarea se face prin deduceri degresive : NU, iar "
                                   "deducerea personala a lunii scade cu venitul brut"));
            if (number(GCf_DedPersBz) <= 0) add(missing("Deducerea personala de baza :"));
            if (number(GCf_PlfCDC) <= 0) add(missing("Plafonul coeficientului de deducere calculat :"));
        } else {
            if (noRows(GCf_Deduceri) || allZero(GCf_Deduceri, 1))
                add(QStringLiteral("Lipseste in Transe: Impozit - Deduceri degresive"));
            if (number(GCf_LimInfDeg) <= 0 || number(GCf_LimSupDeg) <= 0)
                add(missingGeneral("Limite de degresie :"));
        }
    }

    // Employee numbers above the threshold are vacant posts: a threshold below every
    // employee of the month leaves nobody on the statements.
    if (lowest > 0 && number(GCf_Vacant) < lowest)
        add(missingGeneral("Marca peste care posturile sunt vacante :"));

    for (const Employee& e : staff)
        if (e.active && e.noTime && e.marca <= number(GCf_Vacant))
            add(QStringLiteral("Fara ore si zile in pontaj: marca %1").arg(e.marca), e.marca);
    return gaps;
}

bool ComputeDespiteGaps(const std::vector<MonthGap>& gaps) {
    if (gaps.empty()) return true;
    QStringList lines;
    for (const MonthGap& g : gaps) lines << g.text;
    const QString month = modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral("."));
    // Yes, No with No the default, the question icon.
    const int16_t answer =
        wfCommon::MsgBoxEx(QStringLiteral("Lunii ") + month + QStringLiteral(" ii lipsesc date de calcul. Se "
                                                                             "calculeaza totusi ?"),
                           lines.join(QLatin1Char('\n')), 4 + 32 + 256, QStringLiteral("Corvalt - Atentionari"));
    if (answer == 6) return true;
    wfZorvexInterface::SetTextLCD(QStringLiteral("Nu s-a calculat: luna are atentionari ..."));
    return false;
}

}  // namespace myModSF
