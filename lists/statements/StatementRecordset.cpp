/*
 * Builds one SQL text for the extended statements and runs it. GetRcsLsStPlExtins turns its flags
 * and two ticks of the window into ExtinsOptions, and ComposeLsStPlExtinsSql joins the tables and
 * appends the conditions asked for. Unit, month, archive switch and salary slots come from
 * globals, which must be set before a call. The composer only returns text; tracing, execution and
 * the busy sign belong to its caller.
 */
#include "lists/statements/StatementRecordset.h"

#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "lists/ListClauses.h"
#include "lists/ListWindow.h"
#include "lists/statements/modLsStPl.h"
#include "shell/Globals.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::lists::modLsStPl {

namespace {

using corvalt::Value;

// The archive tables bear the same names behind pArh, so pPerson becomes pArhPerson and one
// statement text serves both.
QString prefix() {
    return InArh ? QStringLiteral("pArh") : QStringLiteral("p");
}

bool slotInUse(int slot) {
    return GCf_SBz.rows() > 0 && slot < GCf_SBz.cols() && !GCf_SBz(0, slot).isNull() &&
           !GCf_SBz(0, slot).isEmpty() && GCf_SBz(0, slot).toDouble() > 0;
}


}  // namespace

bool GroupChanges(const corvalt::Value& now, const corvalt::Value& last) {
    if (now.isNull() || last.isNull() || now.isEmpty() || last.isEmpty()) return false;
    return now.toText() != last.toText();
}

// With SalBz 3000, 80 hours worked, 8 hours a day and 20 days, the result is 3000 * 80 / 160 =
// 1500. The factor 1.0 keeps the division from being done in whole numbers.
QString ProratedComponentSql(int slot, int ziNorm) {
    const QString z = QString::number(ziNorm);
    return QStringLiteral("ROUND(CAST(CASE WHEN Ps.Ore_Zi * %2 = 0 THEN 0 ELSE Ex.SalBz%1 * 1.0 * Ps.OreEfLuc / "
                          "(Ps.Ore_Zi * %2) END AS NUMERIC), 0)")
        .arg(slot)
        .arg(z);
}

int NetThreshold(int16_t year, int16_t month) {
    // December 2025 gives 24312 and January 2026 gives 24313, the first value to reach the limit.
    // LayoutListWindow in frmC_CfgLst1.cpp makes the same switch for its captions, so the two must
    // change together.
    return int(year) * 12 + int(month) >= 2026 * 12 + 1 ? 6000 : 8000;
}

QString NetCondition(int answer) {
    return QStringLiteral(" and (SELECT CASE WHEN COALESCE(cn.CastigBrut,0)-COALESCE(cn.CiCAS,0)-COALESCE(cn.CiAsS,0)-"
                          "COALESCE(cn.Impozit,0) > %1 THEN 1 ELSE 0 END FROM %2Corvalt cn WHERE "
                          "cn.Cod_Unit=ps.cod_unit AND cn.Anul=ps.anul AND cn.Luna=ps.luna AND cn.Marca=ps.marca)=%3 ")
        .arg(NetThreshold(GCf_A_s, GCf_L_s))
        .arg(prefix())
        .arg(answer);
}

QString ComposeLsStPlExtinsSql(const stravon::DBConnection& conn, const ExtinsOptions& o, const QString& extraWhere,
                               const QString& orderBy) {
    const QString p = prefix();
    const QString u = QString::number(CCod_Unit);
    const QString y = QString::number(GCf_A_s);
    const QString m = QString::number(GCf_L_s);
    QString s = QStringLiteral(
        "SELECT Pn.Marca as Marca,Pn.CNP,Ps.*,Ex.*,Fu.Den_Func,Lm.Den_LocM,mese.Den_Mese, mese.cod_mese");
    if (SuntBrenlow) s += QStringLiteral(", Corvalt_ReteaText(ps.retea, ex.asoccont) AS retea_text");
    if (o.isBz) {
        const int a = modGenerals::CountSalBz();
        // With nrRanduri 4 there are 3 places. Three components or fewer get one each; of five,
        // the first two (j below 2) do, and the other three are added up in the last place.
        const int n = o.nrRanduri;
        const bool allFit = a <= n - 1;
        int j = 0;
        bool others = false;
        for (int i = 0; i < 30; ++i) {
            if (!slotInUse(i)) continue;
            if (allFit || j < n - 2) {
                // Only effective values need columns of their own here: the plain SalBz amounts
                // already arrive through Ex.*.
                if (o.isBzEf) s += QLatin1Char(',') + ProratedComponentSql(i, GCf_ZiNorm) + QStringLiteral(" AS SalEf") +
                                   QString::number(i);
            } else {
                // The 0.00 opens a single column to which each further component is added with a
                // plus; the alias after the loop closes it.
                if (!others) s += QStringLiteral(",0.00");
                others = true;
                s += QLatin1Char('+') +
                     (o.isBzEf ? ProratedComponentSql(i, GCf_ZiNorm) : QStringLiteral("ROUND(Ex.SalBz%1, 0)").arg(i));
            }
            ++j;
        }
        if (others) s += o.isBzEf ? QStringLiteral(" AS AlteIndSBEf") : QStringLiteral(" AS AlteIndSB");
    }
    s += QStringLiteral(
        ", LeiMobilitateDedLC+LeiHranaDedLC+LeiChirieDedLC+LeiTurismDedLC+LeiPensieDedLC+LeiSanatateDedLC+"
        "LeiTeleMuncaDedLC+LeiSportDedLC+SumaDedIMP+LeiSportAngajatDedLC+DiurnaTotal_ded+LeiEduUnitateDed+"
        "LeiEduAngajatDed AS AlteDeduceriEf");
    s += QStringLiteral(" FROM %1Person Pn, %1Corvalt Ps, %1Functii Fu, %1LocMunca Lm, %1Meserii mese ,(SELECT "
                        "Ex.*,Cp.Den_CoPl FROM %1Extensii AS Ex LEFT JOIN %1CoPlata AS Cp ON Ex.Cod_Unit=Cp.Cod_Unit "
                        "AND Ex.Anul=Cp.Anul AND Ex.Luna=Cp.Luna AND Ex.CoSF=Cp.Cod_CoPl WHERE Ex.Cod_Unit=%2 AND "
                        "Ex.Anul=%3 AND Ex.Luna=%4) AS Ex")
             .arg(p, u, y, m);
    s += QStringLiteral(" WHERE Pn.Cod_Unit=%1 AND Ps.Cod_Unit=Pn.Cod_Unit AND Ps.Marca=Pn.Marca").arg(u);
    if (InArh) s += QStringLiteral(" AND Ps.Anul=Pn.Anul AND Ps.Luna = Pn.Luna");
    // These are inner joins: an employee whose function, work place or trade has no row for the
    // month drops out. An employee without a trade is matched to trade 0. The commission alone is
    // joined from the left, so its absence leaves Den_CoPl null.
    s += QStringLiteral(
             " AND Ex.Cod_Unit=Pn.Cod_Unit AND Ex.Marca=Pn.Marca AND Ps.Anul=%1 AND Ps.Luna=%2 AND Ex.Anul=Ps.Anul "
             "AND Ex.Luna=Ps.Luna AND Fu.Cod_Unit=Pn.Cod_Unit AND Fu.Cod_Func=Ps.Cod_Func AND Fu.Anul=Ps.Anul AND "
             "Fu.Luna=Ps.Luna AND Lm.Cod_Unit=Pn.Cod_Unit AND Lm.Cod_LocM=Ps.Cod_LocM AND Lm.Anul=Ps.Anul AND "
             "Lm.Luna=Ps.Luna AND mese.Cod_Unit=Pn.Cod_Unit AND mese.Cod_Mese=coalesce(pn.Cod_Mese,0) AND "
             "mese.Anul=Ps.Anul AND mese.Luna=Ps.Luna AND Pn.Marca<=%3 AND Ps.InAct=0")
             .arg(y, m, modGenerals::TrimStr(GCf_Vacant.isNull() || GCf_Vacant.isEmpty() ? Value(0) : GCf_Vacant)
                            .toText());
    if (o.doarPeste) s += NetCondition(1);
    if (o.doarSub) s += NetCondition(0);
    // Year * 100 + month makes months comparable: joining in March 2025 (202503) passes for April
    // 2025 (202504). An employee without a joining date passes too.
    if (o.faraPersNoi)
        s += QStringLiteral(" and ( PN.DataUnit is null or (%1*100+%2)<= (100*%3 + %4) )")
                 .arg(stravon::Dialect::YearOf(conn, QStringLiteral("PN.DataUnit")),
                      stravon::Dialect::MonthOf(conn, QStringLiteral("pn.dataunit")), y, m);
    if (o.cuRestPlata) s += QStringLiteral(" and (ps.restplata<>0 or ex.restplcard<>0)");
    // extraWhere continues the WHERE clause, so unless it is empty it must start with its own AND,
    // and orderBy has to come after it.
    return s + QLatin1Char(' ') + extraWhere + QLatin1Char(' ') + orderBy;
}

std::shared_ptr<stravon::DBRecordset> GetRcsLsStPlExtins(int16_t NrRanduri, int16_t ISBz, int16_t ISBzEf,
                                                         int16_t DoarPeste8000, int16_t DoarSub8000) {
    wfZorvexInterface::SetTextLCD(QStringLiteral("Asteptati... Se aduc datele"));
    wfZorvexInterface::SetBusy(true);
    const lists::ListWindow w(frmLs);
    ExtinsOptions o;
    o.nrRanduri = NrRanduri;
    o.isBz = ISBz != 0;
    o.isBzEf = ISBzEf != 0;
    o.doarPeste = DoarPeste8000 != 0;
    o.doarSub = DoarSub8000 != 0;
    o.faraPersNoi = w.Ticked(lists::ctl::ck_FaraPersNoi);
    o.cuRestPlata = w.Ticked(lists::ctl::ck_CuRestPlata);
    const QString extraWhere = GetExtraWhere();
    const QString orderBy = GetOrderBy();
    const QString sql = ComposeLsStPlExtinsSql(*DBConn, o, extraWhere, orderBy);
    modApp::WriteExecLog(sql);
    auto rs = DBConn->Execute(sql);
    // An error in Execute skips these two calls; SelLsStPl then clears the busy flag.
    wfZorvexInterface::SetBusy(false);
    wfZorvexInterface::SetTextLCD(QStringLiteral("Date aduse"));
    return rs;
}

}  // namespace corvalt::lists::modLsStPl
