// Step declarations-somaj.1: the unemployment-insurance declaration. Its insured rows
// p[Arh]XA1 (one per person and month, a generated Id, keyed by Cod_Unit, AD, LD) and
// its employer rows p[Arh]XA2 (one per unit and month, keyed by Cod_Unit, AD, LD),
// each with its archive twin; the pay-row columns the take-over and the employer's
// totals read; the stored templates of the insured grid and of the take-over, one row
// per declaration format; and a starter set of consistency rules.
//
// The insured name is as wide as the employee file's surname, a blank and first name
// (61), so that a take-over never cuts it and the person picker, which compares the
// stored name with the one it forms, does not list a row just taken over.
#include <QStringList>

#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "data/provider/Engine.h"
#include "schema/CodesAsText.h"
#include "schema/DeclarationDays.h"
#include "schema/DeclarationFields.h"
#include "schema/DeclarationRules.h"
#include "schema/Schema.h"

namespace corvalt::schema {

namespace {

const QString kZero = QStringLiteral("0");

QStringList somNames(const char* list) {
    return QString::fromLatin1(list).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

Table keyed(const char* name) {
    Table t;
    t.name = QLatin1String(name);
    t.archiveName = ArchiveNameOf(t.name);
    return t;
}

Table insuredRows() {
    Table t = keyed("pXA1");
    AddDeclColumns(t, kInsuredUnemployment, 1);
    return t;
}

Table employerRows() {
    Table t = keyed("pXA2");
    t.primaryKey = {QStringLiteral("Cod_Unit"), QStringLiteral("AD"), QStringLiteral("LD")};
    AddDeclColumns(t, kEmployerUnemployment, 1);
    return t;
}

// The pay-row columns the take-over, the gross fund and the 2007 totals read.
Table payRow() {
    Table t = keyed("pCorvalt");
    for (const QString& n : somNames("InAct TipContr TipAnga ScutSomA ScutSomU CuFGarS"))
        t.add(Int(n).byDefault(kZero));
    for (const QString& n : somNames("Brut Baza_CiSom CiSom OreEfLuc ZileEfLuc zSuspTot Ore_Zi"))
        t.add(Money(n).byDefault(kZero));
    return t;
}

std::vector<Table> somTables() {
    return {insuredRows(), employerRows()};
}

// ---- The insured grid: one recordset definition per declaration format

enum class Format { Before2007, From2007, From2009 };

// The columns of the grid in the order the printed annex lists them; the text forms of
// the employee number and of the codes are the ones the grid edits. The fields of the
// rows of the area's first step, the text its release wrote.
QString insuredGridDefinition(Format format) {
    return UnemploymentGridDefinition(kInsuredUnemployment, int(format), 1);
}

// ---- The take-over: one SELECT per INSERT column list, ending inside its WHERE
//
// The sources of the columns, in the order of the period's INSERT:
//   Cod_Unit, marca   the pay row's unit and employee number
//   AD, LD            the declared year and month (@AN, @LN)
//   CF, CNPA          the employer row of the period (p[Arh]XA2; a period is either
//                     working or archived, so the two tables never both hold it)
//   Nume              the employee file's surname, a blank and first name, trimmed,
//                     as the person picker forms it
//   CNP               the employee file's personal code as a number (null when blank)
//   CID               the pay row's individual contribution CiSom
//   CIV               0 (no voluntary contribution in the pay data)
//   BC                the pay row's contribution base Baza_CiSom; from 2018-01 the
//                     work-insurance base Baza_CAsM
//   NOL               the hours worked OreEfLuc, rounded
//   NOEL              0
//   NOS               the suspended days times the hours a day, rounded
//   TC                the pay row's contract type TipContr as text
//   TA                1 for an employee with the guarantee-fund contribution
//                     (CuFGarS > 0), else 2
//   NOSST, NZSST, SB  0 (no special-conditions hours in the pay data)
//   TASCA             2 for an employee whose employer contribution is exempt
//                     (ScutSomU <> 0), else 1
//   NZN               the month's working-day norm (@GCf_ZiNorm)
//   NZL               the days worked and the paid leave (DeclaredDaysSql: the day
//                     box, else the hours over the hours a day)
//   NON               the hours worked OreEfLuc, rounded; the days of the day box
//                     times the hours a day where the timesheet keeps days
//   NZS               the suspended days zSuspTot, rounded
// The rows are the pay rows of the unit and month whose employee number is not a
// vacant post (@Vacant). The inner SELECT names ScutSomA and Baza_CiSom for the
// condition the program appends.
enum class TakeOver { Before2007, From2007, From2009, From2010 };

// The base, the hours and the days of an insured row. From January 2018 the month
// computes no unemployment contribution (the work-insurance contribution took its
// place) and its unemployment base follows an old rule of the unit (the base salary of
// the days present, sick days included): the base is the one the work-insurance
// contribution was computed on, the gross without the sick pay borne by the fund.
// Before, the unemployment base of the pay.
// The first databases' templates read the unemployment base in every month, and the
// hours box and the day box alone, 0 for the one the timesheet does not keep.
struct InsuredSources {
    QString base = QStringLiteral(
        "CASE WHEN @AN * 12 + @LN >= 24217 THEN COALESCE(Ps.Baza_CAsM, 0) ELSE COALESCE(Ps.Baza_CiSom, 0) END");
    QString hours = QStringLiteral("CAST(ROUND(") + HoursWorkedSql(QStringLiteral("Ps")) + QStringLiteral(") AS INTEGER)");
    QString days = DeclaredDaysSql(QStringLiteral("Ps"), QStringLiteral("@pExtensii"));
};
InsuredSources boxesOnly() {
    return {QStringLiteral("COALESCE(Ps.Baza_CiSom, 0)"), QStringLiteral("CAST(ROUND(COALESCE(Ps.OreEfLuc, 0)) AS INTEGER)"),
            QStringLiteral("CAST(ROUND(COALESCE(Ps.ZileEfLuc, 0)) AS INTEGER)")};
}

QString takeOverTemplate(TakeOver kind, const InsuredSources& time = {}) {
    const QString employer = QStringLiteral(
        "(SELECT MAX(CF) FROM (SELECT CF, CNPA FROM pXA2 WHERE Cod_Unit=@CodUnit AND AD=@AN AND LD=@LN UNION ALL "
        "SELECT CF, CNPA FROM pArhXA2 WHERE Cod_Unit=@CodUnit AND AD=@AN AND LD=@LN) E)");
    QString cnpa = employer;
    cnpa.replace(QStringLiteral("MAX(CF)"), QStringLiteral("MAX(CNPA)"));
    QString outer = QStringLiteral("SELECT Cod_Unit, Marca, @AN, @LN, COALESCE(") + employer +
                    QStringLiteral(", 0), COALESCE(") + cnpa +
                    QStringLiteral(", 0), Nume, CNP, CID, 0, BC, ");
    if (kind == TakeOver::Before2007) {
        outer += QStringLiteral("@GCf_ZiNorm, NZL, NON, NZS, TC");
    } else {
        outer += QStringLiteral("NON, 0, NOS, TC, TA");
        if (kind == TakeOver::From2009) outer += QStringLiteral(", 0, 0, 0");
        if (kind == TakeOver::From2010) outer += QStringLiteral(", 0, 0, 0, TASCA");
    }
    return outer + QStringLiteral(
                       " FROM (SELECT Ps.Cod_Unit AS Cod_Unit, Ps.Marca AS Marca, "
                       "TRIM(Pn.Nume) || ' ' || TRIM(Pn.Prenume) AS Nume, "
                       "CAST(NULLIF(TRIM(Pn.CNP), '') AS BIGINT) AS CNP, "
                       "COALESCE(Ps.CiSom, 0) AS CID, ") + time.base + QStringLiteral(" AS BC, ") +
                       time.hours + QStringLiteral(" AS NON, ") + time.days + QStringLiteral(" AS NZL, "
                       "CAST(ROUND(COALESCE(Ps.zSuspTot, 0)) AS INTEGER) AS NZS, "
                       "CAST(ROUND(COALESCE(Ps.zSuspTot, 0) * COALESCE(Ps.Ore_Zi, 8)) AS INTEGER) AS NOS, "
                       "CAST(COALESCE(Ps.TipContr, 0) AS VARCHAR(2)) AS TC, "
                       "CASE WHEN COALESCE(Ps.CuFGarS, 0) > 0 THEN 1 ELSE 2 END AS TA, "
                       "CASE WHEN COALESCE(Ps.ScutSomU, 0) <> 0 THEN 2 ELSE 1 END AS TASCA, "
                       "COALESCE(Ps.ScutSomA, 0) AS ScutSomA, COALESCE(Ps.Baza_CiSom, 0) AS Baza_CiSom "
                       "FROM @pCorvalt Ps JOIN pPerson Pn ON Pn.Cod_Unit = Ps.Cod_Unit AND Pn.Marca = Ps.Marca "
                       "WHERE Ps.Cod_Unit = @CodUnit AND Ps.Anul = @AN AND Ps.Luna = @LN AND Ps.Marca <= @Vacant) T "
                       "WHERE 1 = 1");
}

// ---- The starter consistency rules

std::vector<std::pair<QString, QString>> somRules() {
    const QString month = QStringLiteral(" WHERE a.Cod_Unit=@CodUnit AND a.AD=@AN AND a.LD=@LN");
    const QString employerRow = QStringLiteral(
        "(SELECT Cod_Unit,AD,LD,CF,CNPA,FS,FS1,FS2,0 AS Arh FROM pXA2 UNION ALL "
        "SELECT Cod_Unit,AD,LD,CF,CNPA,FS,FS1,FS2,1 AS Arh FROM pArhXA2)");
    return {
        {QStringLiteral("Acelasi cod numeric personal pe mai multi asigurati (luna @LN.@AN)"),
         ruleDefinition(QStringLiteral("SELECT a.CNP,COUNT(*) AS NrAsig FROM @pXA1 a") + month +
                               QStringLiteral(" GROUP BY a.CNP HAVING COUNT(*)>1 ORDER BY a.CNP"),
                           {{"CNP", "Cod numeric personal", 130}, {"NrAsig", "Numar asigurati", 110}})},
        {QStringLiteral("Contributie individuala fara baza de calcul (luna @LN.@AN)"),
         ruleDefinition(QStringLiteral("SELECT a.Marca,a.Nume,a.CID FROM @pXA1 a") + month +
                               QStringLiteral(" AND COALESCE(a.CID,0)<>0 AND COALESCE(a.BC,0)=0 ORDER BY a.Marca"),
                           {{"Marca", "Marca", 50}, {"Nume", "Nume si prenume", 220}, {"CID", "CID", 100}})},
        {QStringLiteral("Fondul de salarii FS diferit de FS1 + FS2 (luna @LN.@AN)"),
         ruleDefinition(QStringLiteral("SELECT e.FS,e.FS1,e.FS2 FROM ") + employerRow +
                               QStringLiteral(" e WHERE e.Arh=@InArh AND e.Cod_Unit=@CodUnit AND e.AD=@AN AND "
                                              "e.LD=@LN AND COALESCE(e.FS,0)<>COALESCE(e.FS1,0)+COALESCE(e.FS2,0)"),
                           {{"FS", "FS", 100}, {"FS1", "FS1", 100}, {"FS2", "FS2", 100}})},
        {QStringLiteral("Asigurati cu codul angajatorului diferit de cel din capitolul 2"),
         ruleDefinition(QStringLiteral("SELECT a.Marca,a.Nume,a.CF,a.CNPA,e.CF AS CFAngajator,e.CNPA AS "
                                          "CNPAAngajator FROM @pXA1 a JOIN ") +
                               employerRow +
                               QStringLiteral(" e ON e.Arh=@InArh AND e.Cod_Unit=a.Cod_Unit AND e.AD=a.AD AND "
                                              "e.LD=a.LD") +
                               month +
                               QStringLiteral(" AND (COALESCE(a.CF,0)<>COALESCE(e.CF,0) OR "
                                              "COALESCE(a.CNPA,0)<>COALESCE(e.CNPA,0)) ORDER BY a.Marca"),
                           {{"Marca", "Marca", 50},
                            {"Nume", "Nume si prenume", 220},
                            {"CF", "CF asigurat", 110},
                            {"CNPA", "CNPA asigurat", 130},
                            {"CFAngajator", "CF angajator", 110},
                            {"CNPAAngajator", "CNPA angajator", 130}})},
    };
}

void insertTemplate(StepContext& step, const char* key, const char* start, const char* end, const QString& text) {
    step.execute(QStringLiteral("INSERT INTO resParam (ResID,UName,Flag,PValue,StartDate,EndDate,CData) VALUES (") +
                 SqlText(QLatin1String(key)) + QStringLiteral(",'',0,''") + QLatin1Char(',') +
                 (start ? QLatin1Char('\'') + QLatin1String(start) + QLatin1Char('\'') : QStringLiteral("NULL")) +
                 QLatin1Char(',') +
                 (end ? QLatin1Char('\'') + QLatin1String(end) + QLatin1Char('\'') : QStringLiteral("NULL")) +
                 QLatin1Char(',') + SqlText(text) + QLatin1Char(')'));
}

// The templates of a key are written once: a database whose key holds rows keeps its own.
bool keyHasRows(StepContext& step, const char* key) {
    auto rs = step.connection().Execute(QStringLiteral("SELECT COUNT(*) AS N FROM resParam WHERE ResID=") +
                                        SqlText(QLatin1String(key)));
    return rs && !rs->IsEmpty() && rs->GetFldAsLong(QStringLiteral("N")) > 0;
}

// On a new database (no unit yet): a database in use keeps its own rows.
void addTemplates(StepContext& step) {
    auto units = step.connection().Execute(QStringLiteral("SELECT COUNT(*) AS N FROM CFGCorvalt"));
    if (units && !units->IsEmpty() && units->GetFldAsLong(QStringLiteral("N")) > 0) return;
    const char* grid = "Corvalt.DeclSomAsiguratiProps";
    step.setObject(QStringLiteral("resParam.") + QLatin1String(grid));
    if (!keyHasRows(step, grid)) {
        insertTemplate(step, grid, nullptr, "2007-01-01", insuredGridDefinition(Format::Before2007));
        insertTemplate(step, grid, "2007-01-01", "2009-03-01", insuredGridDefinition(Format::From2007));
        insertTemplate(step, grid, "2009-03-01", nullptr, insuredGridDefinition(Format::From2009));
    }
    const char* takeOver = "Corvalt.DeclSomAsigPrelGen";
    step.setObject(QStringLiteral("resParam.") + QLatin1String(takeOver));
    if (!keyHasRows(step, takeOver)) {
        insertTemplate(step, takeOver, nullptr, "2007-01-01", takeOverTemplate(TakeOver::Before2007));
        insertTemplate(step, takeOver, "2007-01-01", "2009-03-01", takeOverTemplate(TakeOver::From2007));
        insertTemplate(step, takeOver, "2009-03-01", "2010-07-01", takeOverTemplate(TakeOver::From2009));
        insertTemplate(step, takeOver, "2010-07-01", nullptr, takeOverTemplate(TakeOver::From2010));
    }
    const char* rules = "Corvalt.DeclSomajValid";
    step.setObject(QStringLiteral("resParam.") + QLatin1String(rules));
    if (!keyHasRows(step, rules))
        for (const auto& [description, definition] : somRules())
            step.execute(QStringLiteral("INSERT INTO resParam (ResID,UName,Flag,PValue,CData) VALUES (") +
                         SqlText(QLatin1String(rules)) + QStringLiteral(",'',0,") + SqlText(description) +
                         QLatin1Char(',') + SqlText(definition) + QLatin1Char(')'));
}

void somSpellings() {
    using stravon::engine::registerSpelling;
    std::vector<Table> all = somTables();
    all.push_back(payRow());
    for (const Table& t : all) {
        if (stravon::engine::registeredSpelling(t.name).isEmpty()) registerSpelling(t.name);
        if (!t.archiveName.isEmpty() && stravon::engine::registeredSpelling(t.archiveName).isEmpty())
            registerSpelling(t.archiveName);
        for (const Column& c : t.columns)
            if (stravon::engine::registeredSpelling(c.name).isEmpty()) registerSpelling(c.name);
    }
    for (const char* n : {"MarcaStr", "CNPStr", "CNPAntStr", "FSBrut", "NrAsig", "CFAngajator", "CNPAAngajator"})
        if (stravon::engine::registeredSpelling(QLatin1String(n)).isEmpty()) registerSpelling(QLatin1String(n));
}

void somApply(StepContext& step) {
    for (const Table& t : somTables()) {
        step.ensureTable(t);
        for (const Column& c : t.columns)
            if (c.type != ColumnType::Identity) step.ensureColumn(t, c);
    }
    const Table pay = payRow();
    for (const Column& c : pay.columns) step.ensureColumn(pay, c);
    addTemplates(step);
}

const StepRegistration somaj{"declarations-somaj", 1,
                             "Declaratia de somaj: asigurati, angajator, sabloanele preluarii si ale grilei",
                             somApply, somSpellings};

// The September 2010 format of the employer file is the law for those months: its
// marker object switches the format on; a unit that must keep the July 2010 format
// drops it.
void somFormatMarker(StepContext& step) {
    step.createMarker(QStringLiteral("FN_DeclSom092010"));
}
const StepRegistration somaj2{"declarations-somaj", 2, "Declaratia de somaj: formatul din septembrie 2010",
                              somFormatMarker};

// The employer row's figures of the declarations before 2007 that the payroll summary
// prints: the contributions paid and unpaid by the employer and by the insured, and
// the deductions' total.
Table earlyTotals() {
    Table t = keyed("pXA2");
    AddDeclColumns(t, kEmployerUnemployment, 3);
    return t;
}
void somEarlyTotals(StepContext& step) {
    const Table employer = earlyTotals();
    for (const Column& c : employer.columns) step.ensureColumn(employer, c);
}
void somEarlyTotalsSpellings() {
    for (const Column& c : earlyTotals().columns)
        if (stravon::engine::registeredSpelling(c.name).isEmpty()) stravon::engine::registerSpelling(c.name);
}
const StepRegistration somaj3{"declarations-somaj", 3, "Declaratia de somaj: totalurile de dinainte de 2007",
                              somEarlyTotals, somEarlyTotalsSpellings};

// The take-over as the first databases have it reads the hours box and the day box
// alone, and the unemployment base in every month: a row still holding that text takes
// the hours and the days from whichever the timesheet keeps and the base of 2018 on; a
// template the unit changed stays as it is.
void somTimeFromEitherBox(StepContext& step) {
    EnsureDeclaredDaysColumns(step);
    step.ensureColumn(keyed("pCorvalt"), Money(QStringLiteral("Baza_CAsM")).byDefault(kZero));
    step.setObject(QStringLiteral("resParam.Corvalt.DeclSomAsigPrelGen"));
    for (const TakeOver kind : {TakeOver::Before2007, TakeOver::From2007, TakeOver::From2009, TakeOver::From2010})
        step.execute(QStringLiteral("UPDATE resParam SET CData=") + SqlText(takeOverTemplate(kind)) +
                     QStringLiteral(" WHERE ResID='Corvalt.DeclSomAsigPrelGen' AND CData=") +
                     SqlText(takeOverTemplate(kind, boxesOnly())));
}
const StepRegistration somaj4{"declarations-somaj", 4,
                              "Declaratia de somaj: orele si zilele din pontajul tinut in ore sau in zile, baza din 2018",
                              somTimeFromEitherBox};

// The employer row's telephone and fax were number columns, so a leading 0 was lost:
// they become text, as the unit row's are.
void somPhonesText(StepContext& step) {
    CodesAsText(step, keyed("pXA2"), {Text(QStringLiteral("Tel"), 15), Text(QStringLiteral("Fax"), 15)});
}
const StepRegistration somaj5{"declarations-somaj", 5, "Declaratia de somaj: telefonul si faxul angajatorului ca text",
                              somPhonesText};

}  // namespace

}  // namespace corvalt::schema
