/*
 * Composes and runs the query behind the reduced statements for the current unit, year and month.
 * The requested kind decides the column list, while the tables, joins and filters are common to
 * all kinds. Each public getter goes through one runner, which shows progress, logs the SQL and
 * executes it. The column aliases are the link to the row writers, which look values up by name,
 * so an alias can change only together with its readers. The archive switch, the period and the
 * extra clauses are read from shared state when the text is composed.
 */
#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "lists/ListClauses.h"
#include "lists/statements/LsStPlRed.h"
#include "shell/Globals.h"
#include "shell/modApp.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::lists::modLsStPl {

namespace {

// Ind is coalesced because joining a Null with || would make the whole name Null.
const char* const kShared[] = {
    "Ps.Marca AS Marca", "TRIM(Ps.Nume_pren) || ' ' || TRIM(COALESCE(Ps.Ind, '')) AS Nume",
    "Ps.Cod_LocM AS Cod_LocM", "Lm.Den_LocM AS Den_LocM", "Ps.Cod_Func AS Cod_Func", "Fu.Den_Func AS Den_Func",
    "Ex.CoSF AS CoSF", "COALESCE(Ex.Den_CoPl, '') AS Den_CoPl", "Ps.Retea AS Retea", "Ps.SalBaza AS SalBaza"};

// The employee's net as paid: earnings less his contributions and the tax withheld,
// with their differences.
const QString kSalarNet = QStringLiteral(
    "Ps.CastigBrut - Ps.CiSom - Ex.DifCiSom - Ps.CiCAS - Ex.DifCiCAS - Ps.CiAsS - Ex.DifCiAsS - "
    "(Ps.ImpozitLC - Ps.ImpozitScutit) - Ex.DifImp");
// A bare sum, so it needs parentheses wherever it is subtracted. With parts 100, 50, 200 and 0,
// 1000 - (100 + 50 + 200 + 0) is 650; without them it would be 1150.
const QString kLeiFB = QStringLiteral("Ps.LB_Uni + Ex.LDCMFS + Ps.LB_CAS + Ex.LDCMCAS");
// As in any SQL sum, one Null term makes the whole result Null.
const QString kRetSiAva = QStringLiteral(
    "Ex.Avans + Ex.AlteAvans + Ex.PremAva1 + Ex.PremAva2 + Ex.PremAva3 + Ex.PremAva4 + Ex.PremAva5 + Ex.PremAva6 + "
    "Ex.StimAva + Ex.PremConNet + Ex.PremVacAva + Ex.PremAnAva + Ex.AvaCon + Ps.Retineri");

// A day count of hours divided by the daily hours; 0 without daily hours.
QString days(const char* hours, int decimals) {
    // The cast and the 1.0 keep the division from being cut to whole days: 170 hours at 8 a day
    // are 21.25 with two decimals and 21 with none. The result carries no alias; the caller adds
    // it.
    return QStringLiteral("CASE WHEN Ps.Ore_Zi = 0 THEN 0 ELSE ROUND(CAST(Ps.%1 AS NUMERIC) * 1.0 / Ps.Ore_Zi, %2) END")
        .arg(QLatin1String(hours))
        .arg(decimals);
}

// Returns complete "expression AS alias" items. The same amount can have another alias in another
// kind, and some columns exist in certain kinds only.
QStringList columns(RedColumns kind) {
    const bool redus = kind == RedColumns::Redus;
    const bool brevik = kind == RedColumns::Brevik;
    const bool ostrane = kind == RedColumns::Ostrane;
    QStringList c;
    if (ostrane) c << QStringLiteral("pn.cnp AS CNP");
    for (const char* s : kShared) c << QLatin1String(s);
    auto add = [&c](const QString& expr, const QString& name) { c << expr + QStringLiteral(" AS ") + name; };
    if (brevik)
        add(QStringLiteral("Ps.SalEfLuc + Ex.LeiDeleg"), QStringLiteral("SalReal"));
    else
        add(QStringLiteral("Ps.CastigBrut - Ex.LeiSoTeh - (") + kLeiFB + QLatin1Char(')'), QStringLiteral("SalReal"));
    if (!brevik) add(QStringLiteral("Ex.LeiConc"), QStringLiteral("SpCoAlte"));
    // These groups and SalReal are subtracted again in AlteDrepturi, so a term moved here must
    // move there too. With a gross of 5000, 4000 realised, 300, 200 and 250 in the three groups,
    // no SomajTehnic and 150 sick pay, AlteDrepturi is 100.
    if (brevik) {
        add(QStringLiteral("Ps.LeiSpPerm + Ps.LeiSpNepe + Ex.LeiNoapte + Ex.LeiSupli"), QStringLiteral("Sporuri"));
        add(QStringLiteral("Ex.LeiEvFam + Ex.LeiOblig + Ps.LeiStudii"), QStringLiteral("LeiObEvZs"));
        add(QStringLiteral("Ex.LeiConc + Ex.LeiCompConc"), QStringLiteral("Concedii"));
        // The net of every employee, not only the net to reach of one paid by his net
        // (Net_nec, 0 for the others), so that the column and its totals add up.
        add(kSalarNet, QStringLiteral("TotalNET"));
        add(QStringLiteral("Ps.Brut_r"), QStringLiteral("TotalBRUT"));
    }
    add(QStringLiteral("Ex.LeiSoTeh"), brevik ? QStringLiteral("SomajTehnic") : QStringLiteral("LeiSoTeh"));
    // "Alte drep": every part of the gross the row's other columns leave out (the other
    // rights, bonuses, incentives, additions and the rest), so that the row adds up to
    // its gross.
    if (brevik)
        add(QStringLiteral("Ps.CastigBrut - (Ps.SalEfLuc + Ex.LeiDeleg) - (Ps.LeiSpPerm + Ps.LeiSpNepe + Ex.LeiNoapte + "
                           "Ex.LeiSupli) - (Ex.LeiEvFam + Ex.LeiOblig + Ps.LeiStudii) - (Ex.LeiConc + Ex.LeiCompConc) - "
                           "Ex.LeiSoTeh - (") +
                kLeiFB + QLatin1Char(')'),
            QStringLiteral("AlteDrepturi"));
    add(kLeiFB, brevik ? QStringLiteral("LeiFoiBoala") : QStringLiteral("LeiFB"));
    add(QStringLiteral("Ps.CastigBrut"), QStringLiteral("CastigBrut"));
    // This and the next two sums are the contributions that `kSalarNet` deducts term by term; a
    // change to one side must be made on the other, or the row's net no longer follows from its
    // columns.
    add(QStringLiteral("Ps.CiSom + Ex.DifCiSom"), QStringLiteral("Somaj"));
    add(QStringLiteral("Ps.CiAsS + Ex.DifCiAsS"), brevik ? QStringLiteral("CASSind") : QStringLiteral("Sanat"));
    add(QStringLiteral("Ps.CiCAS + Ex.DifCiCAS"), QStringLiteral("CASind"));
    add(QStringLiteral("Ps.VenitBC"), brevik ? QStringLiteral("VenitBazaCalcul") : QStringLiteral("VenitBC"));
    if (brevik) add(QStringLiteral("Ps.ValTichMasa"), QStringLiteral("TicheteMasa"));
    add(QStringLiteral("Ps.Impozit"), QStringLiteral("Impozit"));
    add(QStringLiteral("Ps.ImpozitScutit"), QStringLiteral("ImpozitScutit"));
    add(kRetSiAva, brevik ? QStringLiteral("avansretineri") : QStringLiteral("RetSiAva"));
    add(QStringLiteral("Ps.RestPlata + Ex.RestPlCard"), brevik ? QStringLiteral("RestPlata") : QStringLiteral("RestDePlat"));
    // mid(3) drops the table prefix, so Ex.zEvFam gets the alias zEvFam. An entry added here needs
    // a two-letter prefix and a dot.
    for (const char* s : {"Ex.zEvFam", "Ex.zDeleg", "Ex.oDeleg", "Ex.zOblig", "Ps.Ore_Zi", "Ex.ZConc", "Ps.LB_Uni",
                          "Ps.ZB_Uni", "Ps.LB_CAS"})
        add(QLatin1String(s), QString::fromLatin1(s).mid(3));
    if (!ostrane) {
        add(QStringLiteral("Ps.OreEfLuc"), QStringLiteral("OreEfLuc"));
        add(QStringLiteral("Ps.ZileEfLuc"), QStringLiteral("ZileEfLuc"));
    }
    add(QStringLiteral("Ex.OreReduse"), QStringLiteral("OreReduse"));
    add(QStringLiteral("Ex.BzOreReduse"), QStringLiteral("BzOreReduse"));
    add(QStringLiteral("Ex.LeiOreReduse"), QStringLiteral("LeiOreReduse"));
    if (!redus) add(QStringLiteral("Ex.OreGreva"), QStringLiteral("OreGreva"));
    add(QStringLiteral("Ps.ZB_CAS"), QStringLiteral("ZB_CAS"));
    add(QStringLiteral("Ps.Brut"), QStringLiteral("Brut"));
    // The join to pFoiBoala is an outer one, so an employee without a matching row would get Null
    // here instead of 0.
    add(QStringLiteral("COALESCE(pFoiBoala.LBA, 0)"), QStringLiteral("LBA"));
    if (!brevik) add(QStringLiteral("Ps.AlteDrept"), QStringLiteral("AlteDrept"));
    add(QStringLiteral("Ps.ZCFS_CV"), QStringLiteral("ZCFS_CV"));
    add(QStringLiteral("COALESCE(pFoiBoala.ZBFAAMBP, 0)"), QStringLiteral("ZBFAAMBP"));
    add(QStringLiteral("Ps.VenitNet"), QStringLiteral("VenitNet"));
    add(QStringLiteral("Ps.DedPersBz"), QStringLiteral("DedPersBz"));
    add(QStringLiteral("Ex.Avans + Ex.AlteAvans"), QStringLiteral("Avans"));
    add(QStringLiteral("Ps.ImpozitLC"), QStringLiteral("ImpozitLC"));
    if (!brevik) {
        add(QStringLiteral("Ps.CiSom"), QStringLiteral("CiSom"));
        add(QStringLiteral("Ps.Retineri"), QStringLiteral("Retineri"));
    }
    if (brevik)
        add(QStringLiteral("Ps.LeiMobilitate + Ps.LeiHrana + Ps.LeiChirie + Ps.LeiTurism + Ps.LeiPensieLC + "
                           "Ps.LeiSanatateLC + Ps.LeiTeleMunca + Ps.LeiSportLC + Ps.LeiEduUnitateLC"),
            "Beneficii");
    // The exempt tax is given back: with a gross of 5000, contributions of 1750, ImpozitLC 325 and
    // no differences, the net is 2925, or 3250 when ImpozitScutit is also 325. Brevik selects this
    // expression as TotalNET too.
    add(kSalarNet, "SalarNet");
    if (!brevik) add(QStringLiteral("Ps.ValTichMasa"), QStringLiteral("ValTichMasa"));
    if (ostrane) {
        add(days("OreEfLuc", 0), QStringLiteral("Zile_EfL"));
        add(QStringLiteral("Ps.ZCFS_CV + Ps.ZCFS_FV"), QStringLiteral("Zile_CFS"));
        add(QStringLiteral("Ex.ZConc"), QStringLiteral("Zile_CO"));
        add(QStringLiteral("Ps.ZB_Uni + Ps.ZB_CAS"), QStringLiteral("Zile_CM"));
        add(days("OreInvo", 2), QStringLiteral("Zile_Invo"));
        add(days("OreNemot", 2), QStringLiteral("Zile_Nemot"));
        add(QStringLiteral("Ps.ZSuspMan"), QStringLiteral("Zile_Intr"));
        add(QStringLiteral("Ps.ZSuspTot"), QStringLiteral("Zile_ST"));
        add(QStringLiteral("Ex.LeiConc"), QStringLiteral("LeiConc"));
        add(QStringLiteral("Ps.CheltProfEf"), QStringLiteral("CheltProfEf"));
        add(QStringLiteral("Ps.VenitNet"), QStringLiteral("VenitNet_1"));
        add(QStringLiteral("Ps.DedSupli"), QStringLiteral("DedSupli"));
    }
    return c;
}

// The SQL is logged before it runs, so a statement that fails is in the log as well. `traceTwice`
// logs it again once Execute has returned.
RedRs run(RedColumns kind, bool traceTwice) {
    wfZorvexInterface::SetTextLCD(QStringLiteral("Asteptati... Se aduc datele"));
    wfZorvexInterface::SetBusy(true);
    struct Done {
        // Runs on return and on an exception alike, so the busy state never outlives the call.
        ~Done() { wfZorvexInterface::SetBusy(false); }
    } done;
    const QString sql = ComposeLsStPlRedSql(kind);
    modApp::WriteExecLog(sql);
    try {
        auto rs = DBConn->Execute(sql);
        if (traceTwice) modApp::WriteExecLog(sql);
        wfZorvexInterface::SetTextLCD(QStringLiteral("Date aduse"));
        return rs;
    } catch (...) {
        // The status line is not left saying that the data is on its way.
        wfZorvexInterface::SetTextLCD(QString());
        throw;
    }
}

}  // namespace

QString ComposeLsStPlRedSql(RedColumns kind) {
    const QString p = InArh ? QStringLiteral("pArh") : QStringLiteral("p");
    auto keyOf = [&](const QString& alias) {
        // Each arg() replaces every occurrence of its marker, so one alias fills all three places:
        // for Ex, unit 1, May 2024 it gives Ex.Cod_Unit=1 AND Ex.Anul=2024 AND Ex.Luna=5.
        return QStringLiteral("%1.Cod_Unit=%2 AND %1.Anul=%3 AND %1.Luna=%4")
            .arg(alias)
            .arg(CCod_Unit)
            .arg(GCf_A_s)
            .arg(GCf_L_s);
    };
    auto join = [](const QString& a) {
        return QStringLiteral("%1.Cod_Unit=Ps.Cod_Unit AND %1.Anul=Ps.Anul AND %1.Luna=Ps.Luna").arg(a);
    };
    QString s = QStringLiteral("SELECT ") + columns(kind).join(QStringLiteral(", "));
    s += QStringLiteral(" FROM ") + p + QStringLiteral("Corvalt Ps");
    // Inner joins: an employee whose Functii or LocMunca row is absent for that month drops out of
    // the statement.
    s += QStringLiteral(" INNER JOIN ") + p + QStringLiteral("Functii Fu ON ") + join(QStringLiteral("Fu")) +
         QStringLiteral(" AND Fu.Cod_Func=Ps.Cod_Func");
    s += QStringLiteral(" INNER JOIN ") + p + QStringLiteral("LocMunca Lm ON ") + join(QStringLiteral("Lm")) +
         QStringLiteral(" AND Lm.Cod_LocM=Ps.Cod_LocM");
    s += QStringLiteral(" INNER JOIN ") + p + QStringLiteral("Person pn ON pn.Cod_Unit=Ps.Cod_Unit AND pn.Marca=Ps.Marca");
    // Archived persons are matched by period as well; by unit and Marca alone, a pay row would
    // also match the person's rows from other archived months.
    if (InArh) s += QStringLiteral(" AND pn.Anul=Ps.Anul AND pn.Luna=Ps.Luna");
    // The subquery takes the alias Ex again, so the column list can use Ex for its own fields and
    // for Den_CoPl. Its LEFT JOIN keeps rows whose CoSF has no CoPlata match.
    s += QStringLiteral(" INNER JOIN (SELECT Ex.*, Cp.Den_CoPl FROM ") + p + QStringLiteral("Extensii Ex LEFT JOIN ") + p +
         QStringLiteral("CoPlata Cp ON Cp.Cod_Unit=Ex.Cod_Unit AND Cp.Anul=Ex.Anul AND Cp.Luna=Ex.Luna AND "
                        "Ex.CoSF=Cp.Cod_CoPl WHERE ") +
         keyOf(QStringLiteral("Ex")) + QStringLiteral(") Ex ON ") + join(QStringLiteral("Ex")) +
         QStringLiteral(" AND Ex.Marca=Ps.Marca");
    // Grouping leaves one row per employee, so several FoiBoala rows do not repeat the pay row.
    // Two of them with LBA 200 and 150 and differences 0 and 10 give an LBA of 360.
    s += QStringLiteral(" LEFT OUTER JOIN (SELECT FB.Cod_Unit, FB.Anul, FB.Luna, FB.Marca, SUM(FB.LBA + "
                        "FB.lba_diferente) AS LBA, SUM(FB.ZBA) AS ZBFAAMBP FROM ") +
         p + QStringLiteral("FoiBoala FB WHERE ") + keyOf(QStringLiteral("FB")) +
         QStringLiteral(" AND FB.Aviz<>0 GROUP BY FB.Cod_Unit, FB.Anul, FB.Luna, FB.Marca) pFoiBoala ON ") +
         join(QStringLiteral("pFoiBoala")) + QStringLiteral(" AND pFoiBoala.Marca=Ps.Marca");
    s += QStringLiteral(" WHERE ") + keyOf(QStringLiteral("Ps")) + QStringLiteral(" AND Ps.Marca<=") +
         QString::number(GCf_Vacant.toInt32()) + QStringLiteral(" AND Ps.InAct=0");
    // Only blanks are added around these two texts. The first continues the WHERE above, so unless
    // empty it must begin with its own AND; the ordering has to come last.
    return s + QLatin1Char(' ') + GetExtraWhere() + QLatin1Char(' ') + GetOrderBy();
}

RedRs GetRcsLsStPlRedus() { return run(RedColumns::Redus, true); }
RedRs GetRcsLsStPlBrevik() { return run(RedColumns::Brevik, true); }
RedRs GetRcsLsStPlOstrane() { return run(RedColumns::Ostrane, false); }

}  // namespace corvalt::lists::modLsStPl
