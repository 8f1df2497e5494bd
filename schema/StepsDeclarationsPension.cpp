// Step declarations-pension.1: the stored templates of the pension declaration's
// insured annex, written on a new database (a database in use keeps its own rows):
//   "Corvalt.DeclCASAsiguratiProps"  the grid's recordset definition over p[Arh]XA11
//   "Corvalt.DeclCASAsigPrelGen"     the take-over's SELECT over the month's pay data,
//                                    one row before 2007-01, one from 2007-01 (NrZ_CFP)
//   "Corvalt.DeclCASZileLucrLuna"    the working days of the unit's months, pZileLuna
#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "data/provider/Engine.h"
#include "schema/ChargedBase.h"
#include "schema/DeclarationDays.h"
#include "schema/DeclarationFields.h"
#include "schema/Schema.h"

namespace corvalt::schema {

namespace {

// The grid of the insured rows: every column of the month's rows, the employee
// number and the personal code also as text; "{ORDER}" after the month's WHERE. The
// text of the fields this step's release had, the declarations' first step's.
QString insuredGrid() { return DeclGridDefinition(kInsuredPension, 1, QStringLiteral("@pXA11")); }

// ---- The take-over: one row per insured person of the month, columns by name
//
// The rows are the month's pay rows (@pCorvalt, unit @CodUnit, year @AN, month @LN) of
// active employees (InAct 0) whose employee number is not a vacant post (@Vacant),
// with their file in pPerson. Sources:
//   cod_unit, marca    the pay row's unit and employee number
//   AN, LN             @AN, @LN
//   CF                 the digits of the unit's fiscal code (@CfgCorvalt.CodFiscal
//                      without "RO"), 0 for an employer who is a person (PersFiz > 0)
//   CNPA               the unit's CNPA for an employer who is a person, else 0
//   RJ, RN, RA         the unit's trade-register entry (Rj, Rn, Ra; blank: null)
//   NUME               TRIM(pPerson.Nume) || ' ' || TRIM(pPerson.Prenume), as the
//                      person picker forms it (the insert keeps its first 29)
//   CNP                pPerson.CNP as a number (null when blank)
//   CM                 1 (an employment contract)
//   CV                 the hours a day of a part-time contract (Ore_Zi below 8), else 0
//   PE, SOM            0 (the pay data carry no pensioner or unemployed mark)
//   NORMA              8
//   NN, DD, SS         the days worked and the paid leave of the month
//                      (DeclaredDaysSql: the day box ZileEfLuc where the timesheet
//                      keeps days, else the hours OreEfLuc over the hours a day),
//                      under the work group of the pay row: 3 normal, 2 particular,
//                      1 special conditions
//   PP, PPD, PPS       the benefit days (zBu + zBa) of the month's certificates
//                      (pFoiBoala, or pArhFoiBoala when @InArh is 1),
//                      rounded, under the same group (the fifth step: with
//                      the certificates' unpaid days zBLNp, see
//                      certificateDays below)
//   PPT                PP + PPD + PPS
//   PPBASS / PPCAS     the certificates' days paid from the state budget (zBa), but
//                      for the work accidents (CodBoala 6 and 15)
//   PPFAAMBP           the work accidents' days zBa
//   NrZ_CFP            (from 2007-01) the suspended days zSuspTot, rounded
//   TT                 NN + DD + SS + PPT (+ NrZ_CFP from 2007-01)
//   TVN, TVD, TVS      the CAS base Baza_CiCAS under the work group; TV their sum
//                      (the fourth step: the base as the pay charged it, see
//                      chargedIncome below)
//   CASAT              the insured's contribution CiCAS
//   CASTOT             CiCAS + the contribution on the sick-leave base,
//                      Bc_CiCASFB x @CASin / 100 rounded (the released text;
//                      the third step mends it, see pensionTotal below)
//   BASS               the certificates' amounts paid from the state budget (LBa),
//                      but for the work accidents (the fourth step: with @FBdAsS 1
//                      the indemnities' CAS base, see indemnitiesBase below)
//   FAAMBP             the work accidents' amounts LBa
// The days worked as the first databases' template read them: the day box alone, 0
// for every timesheet kept in hours.
QString dayBoxOnly() { return QStringLiteral("CAST(ROUND(COALESCE(Ps.ZileEfLuc, 0)) AS INTEGER)"); }

// CASTOT as the first two steps wrote it: the contribution on the sick-leave base added
// to CiCAS in every month.
QString releasedTotal() {
    return QStringLiteral("COALESCE(Ps.CiCAS, 0) + ROUND(COALESCE(Ps.Bc_CiCASFB, 0) * @CASin / 100)");
}

// CASTOT as the third step writes it. When the sick leave is paid from the health fund
// (@FBdAsS 1) the pay run works CiCAS out on Baza_CiCAS + Bc_CiCASFB: the contribution on
// the sick-leave base is in CiCAS already, and adding it again counted it twice. Without
// the option the pay run leaves it out of CiCAS, and it is added as before.
QString mendedTotal() {
    return QStringLiteral(
        "COALESCE(Ps.CiCAS, 0) + CASE WHEN @FBdAsS > 0 THEN 0 ELSE ROUND(COALESCE(Ps.Bc_CiCASFB, 0) * @CASin / 100) END");
}

// What the rows declare as the insured's CAS bases: TV and BASS as the first three steps
// wrote them, or as the pay charged the contribution (the fourth).
struct Bases {
    QString income;  // TVN, TVD, TVS under the work group
    QString bass;    // BASS
};

Bases releasedBases() {
    return {QStringLiteral("COALESCE(Ps.Baza_CiCAS, 0)"), QStringLiteral("COALESCE(F.LBASS, 0)")};
}

// The fourth step's bases. CiCAS is worked out on Baza_CiCAS less the untaxed part of the
// minimum wage and the benefits' deductible parts, and, when the sick leave is paid from
// the health fund (@FBdAsS 1), plus the certificates' CAS base Bc_CiCASFB. TV declares the
// first part; BASS, "Bc CAS pt. ind." under the option, the second, which the employer's
// "Tot. BC a contr. BASS af. conc. si indemn." sums: CASAT = (TV + BASS) x the rate. No
// indemnity is paid from the state budget under the option; without it BASS keeps that
// amount.
Bases chargedBases() {
    return {ChargedBaseSql(QStringLiteral("Ps"), "Baza_CiCAS", "SumaDedCAS"),
            QStringLiteral("CASE WHEN @FBdAsS > 0 THEN COALESCE(Ps.Bc_CiCASFB, 0) ELSE COALESCE(F.LBASS, 0) END")};
}

// The certificates' days the rows declare as benefit days (PP, PPD, PPS): the days
// the employer and the fund pay (zBu + zBa), as the first four steps wrote them, or
// those and the certificate's unpaid working days (zBLNp, the fifth step).
QString releasedSickDays() { return QStringLiteral("COALESCE(FB.zBu, 0) + COALESCE(FB.zBa, 0)"); }

// An employee on sick leave stays insured on every day of the certificate, the unpaid
// first day too: without it the row's days fell short of the month's.
QString certificateDays() {
    return QStringLiteral("COALESCE(FB.zBu, 0) + COALESCE(FB.zBa, 0) + COALESCE(FB.zBLNp, 0)");
}

QString takeOver(bool from2007, const QString& days = DeclaredDaysSql(QStringLiteral("Ps"), ExtensionsOfTemplateMonth()),
                 const QString& total = releasedTotal(), const Bases& bases = releasedBases(),
                 const QString& sickDays = releasedSickDays()) {
    const QString accident = QStringLiteral("FB.CodBoala IN (6, 15)");
    auto byGroup = [](const QString& value, int g) {
        return QStringLiteral("CASE WHEN COALESCE(Ps.Grupa, 3) = %1 THEN %2 ELSE 0 END").arg(g).arg(value);
    };
    const QString sick = QStringLiteral("COALESCE(F.ZP, 0)");
    const QString& base = bases.income;
    const QString cfp = from2007 ? QStringLiteral("CAST(ROUND(COALESCE(Ps.zSuspTot, 0)) AS INTEGER)") : QStringLiteral("0");
    QString sql = QStringLiteral(
        "SELECT Ps.Cod_Unit AS cod_unit, Ps.Marca AS marca, @AN AS AN, @LN AS LN, "
        "CASE WHEN COALESCE(C.PersFiz, 0) > 0 THEN 0 ELSE "
        "CAST(COALESCE(NULLIF(CASE WHEN UPPER(SUBSTR(TRIM(C.CodFiscal), 1, 2)) = 'RO' THEN SUBSTR(TRIM(C.CodFiscal), 3) "
        "ELSE TRIM(C.CodFiscal) END, ''), '0') AS BIGINT) END AS CF, "
        "NULLIF(TRIM(C.Rj), '') AS RJ, CAST(NULLIF(TRIM(C.Rn), '') AS INTEGER) AS RN, "
        "CAST(NULLIF(TRIM(C.Ra), '') AS INTEGER) AS RA, "
        "TRIM(Pn.Nume) || ' ' || TRIM(Pn.Prenume) AS NUME, CAST(NULLIF(TRIM(Pn.CNP), '') AS BIGINT) AS CNP, "
        "1 AS CM, CASE WHEN COALESCE(Ps.Ore_Zi, 8) < 8 THEN CAST(ROUND(COALESCE(Ps.Ore_Zi, 8)) AS INTEGER) "
        "ELSE 0 END AS CV, 0 AS PE, 0 AS SOM, ");
    sql += days + QStringLiteral(" + ") + sick + QStringLiteral(" + ") + cfp + QStringLiteral(" AS TT, ");
    sql += byGroup(days, 3) + QStringLiteral(" AS NN, ") + byGroup(days, 2) + QStringLiteral(" AS DD, ") +
           byGroup(days, 1) + QStringLiteral(" AS SS, ");
    sql += sick + QStringLiteral(" AS PPT, ") + byGroup(sick, 3) + QStringLiteral(" AS PP, ") + byGroup(sick, 2) +
           QStringLiteral(" AS PPD, ") + byGroup(sick, 1) + QStringLiteral(" AS PPS, ");
    sql += QStringLiteral("COALESCE(F.ZBASS, 0) AS PPBASS, COALESCE(F.ZBASS, 0) AS PPCAS, "
                          "COALESCE(F.ZAMBP, 0) AS PPFAAMBP, ");
    if (from2007) sql += cfp + QStringLiteral(" AS NrZ_CFP, ");
    sql += base + QStringLiteral(" AS TV, ") + byGroup(base, 3) + QStringLiteral(" AS TVN, ") + byGroup(base, 2) +
           QStringLiteral(" AS TVD, ") + byGroup(base, 1) + QStringLiteral(" AS TVS, ");
    sql += QStringLiteral("COALESCE(Ps.CiCAS, 0) AS CASAT, ") + total + QStringLiteral(" AS CASTOT, ");
    sql += QStringLiteral(
        "%1 AS BASS, COALESCE(F.LAMBP, 0) AS FAAMBP, "
        "CASE WHEN COALESCE(C.PersFiz, 0) > 0 THEN "
        "CAST(COALESCE(NULLIF(TRIM(C.CNPA), ''), '0') AS BIGINT) ELSE 0 END AS CNPA, 8 AS NORMA "
        "FROM @pCorvalt Ps JOIN pPerson Pn ON Pn.Cod_Unit = Ps.Cod_Unit AND Pn.Marca = Ps.Marca "
        "JOIN @CfgCorvalt C ON C.CodNod = Ps.Cod_Unit AND C.AnDeLucru = @AN AND C.LunaDeLucru = @LN "
        "LEFT JOIN (SELECT FB.Marca AS Marca, "
        "CAST(ROUND(SUM(%2)) AS INTEGER) AS ZP, ")
               .arg(bases.bass, sickDays);
    sql += QStringLiteral("CAST(ROUND(SUM(CASE WHEN %1 THEN 0 ELSE COALESCE(FB.zBa, 0) END)) AS INTEGER) AS ZBASS, "
                          "CAST(ROUND(SUM(CASE WHEN %1 THEN COALESCE(FB.zBa, 0) ELSE 0 END)) AS INTEGER) AS ZAMBP, "
                          "SUM(CASE WHEN %1 THEN 0 ELSE COALESCE(FB.LBa, 0) END) AS LBASS, "
                          "SUM(CASE WHEN %1 THEN COALESCE(FB.LBa, 0) ELSE 0 END) AS LAMBP ")
               .arg(accident);
    sql += QStringLiteral(
        "FROM (SELECT Cod_Unit, Anul, Luna, Marca, CodBoala, zBu, zBa, %1LBa FROM pFoiBoala WHERE @InArh = 0 "
        "UNION ALL SELECT Cod_Unit, Anul, Luna, Marca, CodBoala, zBu, zBa, %1LBa FROM pArhFoiBoala WHERE @InArh = 1) FB "
        "WHERE FB.Cod_Unit = @CodUnit AND FB.Anul = @AN AND FB.Luna = @LN GROUP BY FB.Marca) F "
        "ON F.Marca = Ps.Marca "
        "WHERE Ps.Cod_Unit = @CodUnit AND Ps.Anul = @AN AND Ps.Luna = @LN AND Ps.Marca <= @Vacant "
        "AND COALESCE(Ps.InAct, 0) = 0")
               .arg(sickDays.contains(QLatin1String("zBLNp")) ? QStringLiteral("zBLNp, ") : QString());
    return sql;
}

QString workingDays() {
    const std::pair<const char*, DeclGrid> fields[] = {{"Cod_Unit", {1, "", "", "", "", false, 0, 0}},
                                                       {"An", {2, "", "", "Anul", "", true, 800, 0}},
                                                       {"Ln", {3, "", "", "Luna", "", true, 800, 0}},
                                                       {"ZiNorm", {4, "", "", "Zile lucratoare", "", true, 1500, 0}}};
    QString xml;
    for (const auto& [name, grid] : fields) xml += DeclGridFieldXml(QLatin1String(name), grid);
    return DeclRecordsetXml(QStringLiteral("SELECT Cod_Unit, An, Ln, ZiNorm FROM pZileLuna{WHERE} ORDER BY An, Ln"), xml);
}

void insertTemplate(StepContext& step, const char* key, const char* start, const char* end, const QString& text) {
    auto date = [](const char* d) {
        return d ? QLatin1Char('\'') + QLatin1String(d) + QLatin1Char('\'') : QStringLiteral("NULL");
    };
    step.execute(QStringLiteral("INSERT INTO resParam (ResID,UName,Flag,PValue,StartDate,EndDate,CData) VALUES (") +
                 SqlText(QLatin1String(key)) + QStringLiteral(",'',0,'',") + date(start) + QLatin1Char(',') +
                 date(end) + QLatin1Char(',') + SqlText(text) + QLatin1Char(')'));
}

bool keyHasRows(StepContext& step, const char* key) {
    auto rs = step.connection().Execute(QStringLiteral("SELECT COUNT(*) AS N FROM resParam WHERE ResID=") +
                                        SqlText(QLatin1String(key)));
    return rs && !rs->IsEmpty() && rs->GetFldAsLong(QStringLiteral("N")) > 0;
}

void pensionTemplates(StepContext& step) {
    auto units = step.connection().Execute(QStringLiteral("SELECT COUNT(*) AS N FROM CFGCorvalt"));
    if (units && !units->IsEmpty() && units->GetFldAsLong(QStringLiteral("N")) > 0) return;
    struct Row {
        const char* key;
        const char* start;
        const char* end;
        QString text;
    };
    const Row rows[] = {
        {"Corvalt.DeclCASAsiguratiProps", nullptr, nullptr, insuredGrid()},
        {"Corvalt.DeclCASAsigPrelGen", nullptr, "2007-01-01", takeOver(false)},
        {"Corvalt.DeclCASAsigPrelGen", "2007-01-01", nullptr, takeOver(true)},
        {"Corvalt.DeclCASZileLucrLuna", nullptr, nullptr, workingDays()},
    };
    QString done;
    for (const Row& r : rows) {
        step.setObject(QStringLiteral("resParam.") + QLatin1String(r.key));
        if (done != QLatin1String(r.key) && keyHasRows(step, r.key)) continue;
        done = QLatin1String(r.key);
        insertTemplate(step, r.key, r.start, r.end, r.text);
    }
}

void pensionSpellings() {
    for (const char* n : {"MarcaStr", "CNPStr", "ZP", "ZBASS", "ZAMBP", "LBASS", "LAMBP"})
        if (stravon::engine::registeredSpelling(QLatin1String(n)).isEmpty())
            stravon::engine::registerSpelling(QLatin1String(n));
}

const StepRegistration pension{"declarations-pension", 1,
                               "Declaratia CAS: sabloanele grilei asiguratilor, ale preluarii si ale zilelor lucratoare",
                               pensionTemplates, pensionSpellings};

// The take-over as the first databases have it counts the days of the day box alone,
// 0 for a timesheet kept in hours: a row still holding that text takes the days worked
// from the hours and the paid leave; a template the unit changed stays as it is.
void pensionDaysFromHours(StepContext& step) {
    EnsureDeclaredDaysColumns(step);
    step.setObject(QStringLiteral("resParam.Corvalt.DeclCASAsigPrelGen"));
    for (const bool from2007 : {false, true})
        step.execute(QStringLiteral("UPDATE resParam SET CData=") + SqlText(takeOver(from2007)) +
                     QStringLiteral(" WHERE ResID='Corvalt.DeclCASAsigPrelGen' AND CData=") +
                     SqlText(takeOver(from2007, dayBoxOnly())));
}

const StepRegistration pension2{"declarations-pension", 2,
                                "Declaratia CAS: zilele lucrate din ore si concediul platit in preluare",
                                pensionDaysFromHours};

// The take-over's CASTOT counted the contribution on the sick-leave base twice when the
// sick leave is paid from the health fund: a row holding the text of the steps before
// takes the mended total; a template the unit changed stays as it is.
void pensionTotalOnce(StepContext& step) {
    step.setObject(QStringLiteral("resParam.Corvalt.DeclCASAsigPrelGen"));
    const QString days = DeclaredDaysSql(QStringLiteral("Ps"), ExtensionsOfTemplateMonth());
    for (const bool from2007 : {false, true})
        step.execute(QStringLiteral("UPDATE resParam SET CData=") + SqlText(takeOver(from2007, days, mendedTotal())) +
                     QStringLiteral(" WHERE ResID='Corvalt.DeclCASAsigPrelGen' AND CData=") +
                     SqlText(takeOver(from2007)));
}

const StepRegistration pension3{"declarations-pension", 3,
                                "Declaratia CAS: CASTOT fara dublarea contributiei pe baza concediilor medicale",
                                pensionTotalOnce};

// The take-over declared Baza_CiCAS as the income whatever the pay took off it, and the
// budget's amounts as BASS where the pay charged CAS on the indemnities' base: a row
// holding the third step's text takes the bases as charged; a template the unit changed
// stays as it is.
void pensionChargedBases(StepContext& step) {
    step.setObject(QStringLiteral("resParam.Corvalt.DeclCASAsigPrelGen"));
    const QString days = DeclaredDaysSql(QStringLiteral("Ps"), ExtensionsOfTemplateMonth());
    for (const bool from2007 : {false, true})
        step.execute(QStringLiteral("UPDATE resParam SET CData=") +
                     SqlText(takeOver(from2007, days, mendedTotal(), chargedBases())) +
                     QStringLiteral(" WHERE ResID='Corvalt.DeclCASAsigPrelGen' AND CData=") +
                     SqlText(takeOver(from2007, days, mendedTotal())));
}

const StepRegistration pension4{"declarations-pension", 4,
                                "Declaratia CAS: bazele declarate ca bazele pe care s-a calculat CAS",
                                pensionChargedBases};

// The take-over declared as benefit days only the certificates' paid days: the unpaid
// first day of a certificate was in no column, and the row's days fell short of the
// month's. A row holding the fourth step's text counts the unpaid days with the
// certificate's; a template the unit changed stays as it is.
void pensionUnpaidSickDays(StepContext& step) {
    step.setObject(QStringLiteral("resParam.Corvalt.DeclCASAsigPrelGen"));
    const QString days = DeclaredDaysSql(QStringLiteral("Ps"), ExtensionsOfTemplateMonth());
    for (const bool from2007 : {false, true})
        step.execute(QStringLiteral("UPDATE resParam SET CData=") +
                     SqlText(takeOver(from2007, days, mendedTotal(), chargedBases(), certificateDays())) +
                     QStringLiteral(" WHERE ResID='Corvalt.DeclCASAsigPrelGen' AND CData=") +
                     SqlText(takeOver(from2007, days, mendedTotal(), chargedBases())));
}

const StepRegistration pension5{"declarations-pension", 5,
                                "Declaratia CAS: zilele neplatite ale concediului medical intre zilele de prestatii",
                                pensionUnpaidSickDays};

}  // namespace

}  // namespace corvalt::schema
