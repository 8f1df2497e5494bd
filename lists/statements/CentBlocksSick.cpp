// The summary's sick-leave block: the month's certificates paid from the insurance
// and by the employer, each part with its indicative contribution bases,
// contributions and income tax under the rules of the month. Informative only:
// nothing is written.
//
// The 2018 rules took effect by certificate: the codes "08", "09" and "15" from
// October 2018, every other code from July 2018, and a continuation certificate keeps
// the rule of its initial certificate.
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "lists/statements/CentBlocks.h"
#include "lists/statements/IndicativeTax.h"
#include "lists/ListClauses.h"
#include "lists/ListWindow.h"
#include "lists/statements/LsStPlRedSums.h"
#include "lists/statements/modLsStPl.h"
#include "lists/statements/modLsStPlCent.h"
#include "platform/value/Error.h"
#include "shell/Globals.h"
#include "shell/modGenerals.h"

namespace corvalt::lists::modLsStPl {

using corvalt::Currency;
using corvalt::Value;
using namespace cent;

namespace {

const QString kLateCodes = QStringLiteral("('08','09','15')");
const QString kNonTaxable = QStringLiteral("(fb.CodBoala IN (3,2,10,23) OR Ps.ScutImpA = 1)");

QString date34() {
    if (GCf_DataOUG34.trimmed().isEmpty())
        throw corvalt::Error(5, QStringLiteral("PutCent_FB"),
                             QStringLiteral("Data regulii OUG 34/2024 lipseste (functia FN_OUG34Din2024)."));
    return GCf_DataOUG34;
}

QString healthBase() {
    const QString d = date34();
    return QStringLiteral("((fb.d_sffb < ") + d +
           QStringLiteral(" AND (fb.CodBoala NOT IN (7,15,6,11,8,16) OR fb.Aviz = 0)) OR (fb.d_sffb >= ") + d +
           QStringLiteral(" AND fb.CodBoala IN (0,5,17)))");
}

// An initial certificate of the continuation from before `switchPeriod`.
QString initialBefore(int switchPeriod) {
    return QStringLiteral("EXISTS (SELECT 1 FROM V_CorvaltPrinting_AllpFoiBoala i WHERE i.Cod_Unit = fb.Cod_Unit AND "
                          "i.Marca = fb.Marca AND i.se_ccm = fb.se_ccmi AND i.nr_ccm = fb.nr_ccmi AND "
                          "i.Anul*100+i.Luna < ") +
           QString::number(switchPeriod) + QLatin1Char(')');
}

QString currentRule() {
    const QString period = QStringLiteral("fb.Anul*100+fb.Luna");
    return QStringLiteral(" AND ((fb.codias NOT IN ") + kLateCodes + QStringLiteral(" AND ") + period +
           QStringLiteral(" >= 201807 AND (COALESCE(fb.incontin,0) = 0 OR NOT ") + initialBefore(201807) +
           QStringLiteral(")) OR (fb.codias IN ") + kLateCodes + QStringLiteral(" AND ") + period +
           QStringLiteral(" >= 201810 AND (COALESCE(fb.incontin,0) = 0 OR NOT ") + initialBefore(201810) +
           QStringLiteral(")))");
}

QString earlierRule() {
    const QString period = QStringLiteral("fb.Anul*100+fb.Luna");
    return QStringLiteral(" AND ((fb.codias NOT IN ") + kLateCodes + QStringLiteral(" AND ") + period +
           QStringLiteral(" < 201807) OR (fb.codias NOT IN ") + kLateCodes + QStringLiteral(" AND ") + period +
           QStringLiteral(" >= 201807 AND fb.incontin = 1 AND ") + initialBefore(201807) +
           QStringLiteral(") OR (fb.codias IN ") + kLateCodes + QStringLiteral(" AND ") + period +
           QStringLiteral(" < 201810) OR (fb.codias IN ") + kLateCodes + QStringLiteral(" AND ") + period +
           QStringLiteral(" >= 201810 AND fb.incontin = 1 AND ") + initialBefore(201810) + QStringLiteral("))");
}

struct SickMonth {
    QString infix;
    QString tail;
    bool splitRules = false;  // from 2018-01 with the OUG 8 object: the current rule's sums apart

    // One row of sums over the month's certificates of the class and rule given.
    Rs sums(const QString& columns, const QString& cls, const QString& rule) const {
        const QString u = QString::number(CCod_Unit);
        const QString sql =
            QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM p") + infix +
            QStringLiteral("FoiBoala fb INNER JOIN p") + infix +
            QStringLiteral("Extensii Ex ON Ex.Cod_Unit=fb.Cod_Unit AND Ex.Anul=fb.Anul AND Ex.Luna=fb.Luna AND "
                           "Ex.Marca=fb.Marca INNER JOIN p") +
            infix +
            QStringLiteral("Corvalt Ps ON Ps.Cod_Unit=fb.Cod_Unit AND Ps.Anul=fb.Anul AND Ps.Luna=fb.Luna AND "
                           "Ps.Marca=fb.Marca WHERE fb.Cod_Unit=") +
            u + QStringLiteral(" AND fb.Anul=") + QString::number(GCf_A_s) + QStringLiteral(" AND fb.Luna=") +
            QString::number(GCf_L_s) + QStringLiteral(" AND Ex.Marca<=") +
            modGenerals::TrimStr(Value(GCf_Vacant.isNull() ? 0.0 : GCf_Vacant.toDouble())).toString() +
            QStringLiteral(" AND Ps.InAct=0 AND ") + cls + rule + tail;
        return Run(sql);
    }
    QString current() const { return splitRules ? currentRule() : QString(); }
};

QString sum(const char* expr, const char* as) {
    return QStringLiteral("COALESCE(SUM(") + QLatin1String(expr) + QStringLiteral("),0) AS ") + QLatin1String(as);
}
QString sumIf(const QString& cond, const char* expr, const char* as) {
    return QStringLiteral("COALESCE(SUM(CASE WHEN ") + cond + QStringLiteral(" THEN ") + QLatin1String(expr) +
           QStringLiteral(" ELSE 0 END),0) AS ") + QLatin1String(as);
}

// The sums of one part (insurance: "a", employer: "u").
struct PartSums {
    double days = 0, daysNS = 0, exempt = 0, base = 0;
    double days0 = 0, daysNS0 = 0, exempt0 = 0;
    double aviz = 0, aviz0 = 0;
};

PartSums partSums(const SickMonth& m, bool employer) {
    const char* z = employer ? "fb.zbu" : "fb.zba";
    const char* l = employer ? "fb.lbu" : "fb.lba";
    const char* lt = employer ? "fb.lbu+fb.lbu_diferente" : "fb.lba+fb.lba_diferente";
    const QString cols = sum(z, "d") + QStringLiteral(", ") + sumIf(kNonTaxable, z, "dns") + QStringLiteral(", ") +
                         sumIf(kNonTaxable, l, "ex") + QStringLiteral(", ") + sum(lt, "b");
    const QString avizCls = QStringLiteral("fb.Aviz = 1 AND ") + kNonTaxable;
    PartSums p;
    Rs rs = m.sums(sum(lt, "v"), avizCls, m.current());
    p.aviz = Num(rs, QStringLiteral("v"));
    rs = m.sums(cols, QStringLiteral("fb.Aviz = 0"), m.current());
    p.days = Num(rs, QStringLiteral("d"));
    p.daysNS = Num(rs, QStringLiteral("dns"));
    p.exempt = Num(rs, QStringLiteral("ex"));
    p.base = Num(rs, QStringLiteral("b"));
    if (m.splitRules) {
        rs = m.sums(sum(lt, "v"), avizCls, earlierRule());
        p.aviz0 = Num(rs, QStringLiteral("v"));
        rs = m.sums(cols, QStringLiteral("fb.Aviz = 0"), earlierRule());
        p.days0 = Num(rs, QStringLiteral("d"));
        p.daysNS0 = Num(rs, QStringLiteral("dns"));
        p.exempt0 = Num(rs, QStringLiteral("ex"));
    }
    return p;
}

double R(double x) { return modGenerals::RoundHalfUp(Value(x), 0); }
QString days(double d) { return QString::number(qint64(d)); }
QString label(const char* name, double d) {
    return QStringLiteral("   ---") + QLatin1String(name) + QStringLiteral(" pt ") + days(d) + QStringLiteral(" zile");
}
Currency money(double x) { return Currency::fromDouble(x); }

// The rules of the month and the rates of one summary.
struct Rates {
    double casIn = 0;  // employee pension rate
    double assIn = 0;  // employee health rate
    double zi = 1;     // working days of the month
    // The indicative tax of the certificates in the month: its periods, rates and
    // labels are one table (IndicativeTax.h), shared with the flat certificate lists.
    const IndicativeTax* tax = &kIndicativeTaxes[0];
    double b35(double d) const { return 3131 * 0.35 * d / zi; }
};

// What one part writes the same way for the insurance and the employer: `fb` the
// part's amount, `tail` the end of its tax label.
struct Part {
    CentCursor& c;
    const Rates& r;
    const PartSums& s;
    double fb;
    QString tail;

    void tax(const QString& prefix, double d, double t) const {
        c.put(prefix + days(d) + tail, money(t < 0 ? 0 : t));
    }
    // From 2024: the pension and health bases and contributions; the health base is
    // shown as it is (also by the employer's part). `aviz` the approved amount.
    void from2024(double cassBase, double cassEx, double aviz, const QString& prefix) const {
        const double cas = R(0.01 * r.casIn * s.base);
        const double cs = R(0.01 * r.assIn * cassBase);
        c.put(label("Baza CAS (orientativ)", s.days), money(R(s.base)));
        c.put(label("CAS (orientativ)", s.days), money(cas));
        c.put(label("Baza CASS (orientativ)", s.days), money(R(cassBase)));
        c.put(label("CASS (orientativ)", s.days), money(cs));
        tax(prefix, s.daysNS,
            R(r.tax->rate *
              ((fb - cas - cs) - (s.exempt - R(0.01 * r.casIn * s.exempt) - R(0.01 * r.assIn * cassEx)) - aviz)));
    }
    // 2018 to 2023 with both rule objects: the current rule's CAS, the earlier rule's
    // on the 2018 base, the two added (contributions and days).
    void bothRules(const char* cas3Label, const QString& prefix) const {
        const double cas3 = R(0.01 * r.casIn * s.base);
        const double cas8 = R(R(0.01 * 10.5 * r.b35(s.days0)));
        c.put(label("Baza CAS OUG3 (orientativ)", s.days), money(R(s.base)));
        c.put(label(cas3Label, s.days), money(cas3));
        c.put(label("Baza CAS OUG8 (orientativ)", s.days0), money(R(r.b35(s.days0))));
        c.put(label("CAS OUG8(orientativ)", s.days0), money(cas8));
        c.put(label("CAS total (orientativ)", s.days + s.days0), money(cas8 + cas3));
        tax(prefix, s.daysNS + s.daysNS0,
            R(r.tax->rate * (fb - cas3 - cas8 - (s.exempt - R(0.01 * r.casIn * s.exempt)) -
                              (s.exempt0 - R(R(0.01 * 10.5 * r.b35(s.daysNS0)))) - s.aviz - s.aviz0)));
    }
    // 2018 to 2023 with the OUG 3 object alone: the pension contribution on the base.
    void currentOnly(const QString& prefix) const {
        const double cas = R(0.01 * r.casIn * s.base);
        c.put(label("Baza CAS (orientativ)", s.days), money(R(s.base)));
        c.put(label("CAS (orientativ)", s.days), money(cas));
        tax(prefix, s.daysNS, R(r.tax->rate * ((fb - cas) - (s.exempt - R(0.01 * r.casIn * s.exempt)))));
    }
    // Before 2024 without the 2018 rules: the base of the average salary.
    void averageBase(double bMed) const {
        c.put(label("Baza CAS (orientativ)", s.days), money(R(bMed)));
        c.put(label("CAS (orientativ)", s.days), money(R(R(0.01 * r.casIn * bMed))));
    }
};

}  // namespace

void PutCent_FB(const CentRs& personSums, CentCursor& c, const QString& infix, int16_t) {
    // Without the box the block writes nothing: its sums are not read either, so that
    // a database without the 2024 rule's date gives no failure for rows not asked for.
    const lists::ListWindow w(frmLs);
    if (!w.Ticked(lists::ctl::ck_OreNemotivate)) return;
    SickMonth m;
    m.infix = infix;
    m.tail = UnitTotalsTail(GetExtraWhere(), infix);
    const int32_t pi = int32_t(GCf_A_s) * 12 + GCf_L_s;
    m.splitRules = pi >= 24217 && GCf_OUG8 == 1;
    const QString both = QStringLiteral("COALESCE(SUM(fb.lba+fb.lba_diferente),0) AS lb_cas, "
                                        "COALESCE(SUM(fb.lbu+fb.lbu_diferente),0) AS lb_uni");
    const Rs cass = m.sums(both, healthBase(), m.current());
    const QString d = date34();
    const Rs cassExempt = m.sums(
        both,
        QStringLiteral("fb.Aviz = 0 AND ((fb.CodBoala IN (3,2,10,23) AND fb.d_sffb < ") + d +
            QStringLiteral(") OR (Ps.ScutImpA = 1 AND ") + healthBase() + QStringLiteral("))"),
        m.current());

    Rates r;
    r.casIn = MonthRate(GCf_C_CASin).toDouble();
    r.assIn = MonthRate(GCf_Ca_AsS).toDouble();
    r.zi = GCf_ZiNorm == 0 ? 1 : GCf_ZiNorm;
    r.tax = &IndicativeTaxIn(GCf_A_s, GCf_L_s);
    auto bMed = [&r](double dd) {
        return MonthRate(GCf_SalMed).toDouble() * 0.01 * MonthRate(GCf_PCastigMed).toDouble() * dd / r.zi;
    };
    const bool before2018 = pi < 24217;
    const bool from2024 = pi >= 24289;
    const bool noRules2018 = before2018 || GCf_OUG3 != 1;
    auto field = [&personSums](const char* f) {
        const Value v = personSums->Fields()->Item(Value(QLatin1String(f)))->Value();
        return v.isNull() || v.isEmpty() ? 0.0 : v.toDouble();
    };
    const QString insTax = IndicativeTaxLabel(*r.tax, "FB asig-CAS calc-FB Scutit");
    const QString uniTax = IndicativeTaxLabel(*r.tax, "FB uni-CAS calc-FB Scutit");

    // ---- Insurance part ----
    const double fbIns = field("sLB_CAS");
    if (fbIns != 0) {
        const PartSums s = partSums(m, false);
        const Part part{c, r, s, fbIns, QStringLiteral(" zile boala din asig.")};
        c.put(QStringLiteral("Foi de boala platite de asigurari (") + days(s.days0 + s.days) + QStringLiteral(") zile"),
              money(fbIns));
        if (from2024) {
            part.from2024(Num(cass, QStringLiteral("lb_cas")), Num(cassExempt, QStringLiteral("lb_cas")), s.aviz,
                          IndicativeTaxLabel(*r.tax, "FB asig-CAS calc-CASS calc-FB Scutit"));
        } else if (noRules2018) {
            part.averageBase(bMed(s.days));
            // Before 2018 a negative tax is printed as it comes out.
            c.put(insTax + days(s.daysNS) + part.tail,
                  money(R(r.tax->rate *
                          ((fbIns - s.exempt) - R(R(0.01 * r.casIn * bMed(s.daysNS)))))));
        } else if (GCf_OUG8 != 0) {
            part.bothRules("CAS OUG3(orientativ)", insTax);
        } else {
            part.currentOnly(insTax);
        }
    }

    // ---- Employer part ----
    const double fbEmp = field("sLB_Uni");
    if (fbEmp == 0) return;
    const PartSums s = partSums(m, true);
    const Part part{c, r, s, fbEmp, QStringLiteral(" zile boala unitate")};
    c.put(QStringLiteral("Foi de boala platite de angajator (") + days(s.days0 + s.days) + QStringLiteral(") zile"),
          money(fbEmp));
    if (from2024) {
        part.from2024(Num(cass, QStringLiteral("lb_uni")), Num(cassExempt, QStringLiteral("lb_uni")), 0,
                      IndicativeTaxLabel(*r.tax, "FB uni-CAS calc-CASS calc-FB Scutit"));
    } else if (noRules2018) {
        part.averageBase(bMed(s.days));
        if (before2018) {
            const double som = MonthRate(GCf_Ca_Som).toDouble();
            c.put(label("Somaj angajat (orientativ)", s.days), money(R(0.01 * som * fbEmp)));
            c.put(IndicativeTaxLabel(*r.tax, "FB uni-CAS calc-somaj-FB Scutit") +
                      days(s.daysNS) + part.tail,
                  money(R(r.tax->rate * (fbEmp - R(0.01 * som * (fbEmp - s.exempt)) - s.exempt -
                                            R(R(0.01 * r.casIn * bMed(s.daysNS)))))));
        } else {
            c.put(uniTax + days(s.daysNS) + part.tail,
                  money(R(r.tax->rate * ((fbEmp - s.exempt) - R(R(0.01 * r.casIn * bMed(s.daysNS)))))));
        }
    } else if (GCf_OUG8 == 1) {
        part.bothRules("CAS OUG3 (orientativ)", uniTax);
    } else {
        // The insurance part's wording.
        part.currentOnly(insTax);
    }
}

}  // namespace corvalt::lists::modLsStPl
