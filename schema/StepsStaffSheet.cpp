// Step staff-sheet.1: the employee's identification and employment data as the pay
// sheet shows them, the view V_FisaSalarizare: one row per unit, month and employee
// of the working and of the archived months, from his month row (p[Arh]Corvalt and
// p[Arh]Extensii), his personal data of that month (pPerson, pArhPerson) and the
// code tables of the month (health funds, work places, functions, trades).
//
// The columns the view reads are ensured first, as their owners declare them, so
// that the view can be made whichever step added them.
#include <QStringList>

#include "data/provider/Engine.h"
#include "schema/Schema.h"

namespace corvalt::schema {

namespace {

const QString kZero = QStringLiteral("0");
const QString kView = QStringLiteral("V_FisaSalarizare");

QStringList names(const char* list) {
    return QString::fromLatin1(list).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

Table person() {
    Table t;
    t.name = QStringLiteral("pPerson");
    t.archiveName = QStringLiteral("pArhPerson");
    return t;
}

// The personal data the sheet shows: the address, the identity document, the health
// fund and the bank, the employment and its end.
std::vector<Column> personColumns() {
    std::vector<Column> cs;
    const auto text = [&cs](const char* list, int size) {
        for (const QString& n : names(list)) cs.push_back(Text(n, size));
    };
    const auto flags = [&cs](const char* list) {
        for (const QString& n : names(list)) cs.push_back(Int(n).byDefault(kZero));
    };
    const auto dates = [&cs](const char* list) {
        for (const QString& n : names(list)) cs.push_back(DateCol(n));
    };
    text("Adr_Tara Adr_Jud Adr_Loc AI_Elib ContPers", 50);
    text("Adr_Str", 100);
    text("Adr_Nr Adr_Bloc Adr_Sc Adr_Et Adr_Ap AI_Ser ArtPlec LitPlec AliPlec", 10);
    text("AI_Nr NrContrM", 20);
    flags("Adr_Sec AI_Tip CodCasaSan CodBanca TipPerAnga Cod_Mese");
    dates("AI_DatEl AI_DatEx DataPrAnga DataUnit ContrMdin DataDurDet DataConfirmare DataPlec");
    return cs;
}

// The employment conditions of the month row.
std::vector<Column> corvaltColumns() {
    std::vector<Column> cs;
    for (const QString& n : names("Cod_LocM Cod_Func TipAnga TipContr Retea Grupa CuDeduceri ScutSomA ScutSomU "
                                  "ScutSomU_OUG13 MC_CiAsS ScutAsSA ScutAsSU ScutImpA CuFGarS"))
        cs.push_back(Int(n).byDefault(kZero));
    for (const QString& n : names("Ore_zi Ore_Normat Norma NrPrsIntr A_Vec L_Vec Z_Vec zCon_NTot zCon_CTot "
                                  "zCon_STot zCon_S2Tot zCon_RTot"))
        cs.push_back(Money(n).byDefault(kZero));
    return cs;
}

// The view's columns: (name, expression over Ps the month row, Ex its extension, Pn
// the personal data, Ca, Lm, Fu, Me the code tables).
const std::vector<std::pair<const char*, const char*>>& viewColumns() {
    static const std::vector<std::pair<const char*, const char*>> columns = {
        {"Cod_Unit", "Ps.Cod_Unit"},
        {"Anul", "Ps.Anul"},
        {"Luna", "Ps.Luna"},
        {"Marca", "Ps.Marca"},
        {"Adr_Tara", "Pn.Adr_Tara"},
        {"Adr_Jud", "Pn.Adr_Jud"},
        {"Adr_Loc", "Pn.Adr_Loc"},
        {"Adr_Sec", "Pn.Adr_Sec"},
        {"Adr_Str", "Pn.Adr_Str"},
        {"Adr_Nr", "Pn.Adr_Nr"},
        {"Adr_Bloc", "Pn.Adr_Bloc"},
        {"Adr_Sc", "Pn.Adr_Sc"},
        {"Adr_Et", "Pn.Adr_Et"},
        {"Adr_Ap", "Pn.Adr_Ap"},
        {"AI_Tip", "Pn.AI_Tip"},
        {"AI_Ser", "Pn.AI_Ser"},
        {"AI_Nr", "Pn.AI_Nr"},
        {"AI_Elib", "Pn.AI_Elib"},
        {"AI_DatEl", "Pn.AI_DatEl"},
        {"AI_DatEx", "Pn.AI_DatEx"},
        {"Den_Cass", "Ca.Den_CAsS"},
        {"CodBanca", "Pn.CodBanca"},
        {"ContPers", "Pn.ContPers"},
        {"DataPrAnga", "Pn.DataPrAnga"},
        {"DataUnit", "Pn.DataUnit"},
        {"NrContrM", "Pn.NrContrM"},
        {"ContrMDin", "Pn.ContrMdin"},
        {"tipPerAnga", "Pn.TipPerAnga"},
        {"DataDurDet", "Pn.DataDurDet"},
        {"DataConfirmare", "Pn.DataConfirmare"},
        {"TipContr", "Ps.TipContr"},
        {"TipAnga", "Ps.TipAnga"},
        {"Retea", "Ps.Retea"},
        {"CuReal", "Ex.CuReal"},
        {"Den_LocM", "Lm.Den_LocM"},
        {"Den_Func", "Fu.Den_Func"},
        {"Den_Mese", "Me.Den_Mese"},
        {"DataPlec", "Pn.DataPlec"},
        // The legal ground of the leaving: article, letter and paragraph.
        {"Art", "TRIM(COALESCE(TRIM(Pn.ArtPlec), '') || ' ' || COALESCE(TRIM(Pn.LitPlec), '') || ' ' || "
                "COALESCE(TRIM(Pn.AliPlec), ''))"},
        {"Ore_Zi", "Ps.Ore_zi"},
        {"Ore_normat", "Ps.Ore_Normat"},
        {"Norma", "Ps.Norma"},
        {"Grupa", "Ps.Grupa"},
        {"CuDeduceri", "Ps.CuDeduceri"},
        {"NrPrsIntr", "Ps.NrPrsIntr"},
        {"A_Vec", "Ps.A_Vec"},
        {"L_Vec", "Ps.L_Vec"},
        {"Z_Vec", "Ps.Z_Vec"},
        {"ZCon_NTot", "Ps.zCon_NTot"},
        {"ZCon_CTot", "Ps.zCon_CTot"},
        {"ZCon_STot", "Ps.zCon_STot"},
        {"ZCon_RTot", "Ps.zCon_RTot"},
        // The leave days of the year: normal, corrected, the two supplementary and the
        // outstanding ones.
        {"Total_Concediu", "COALESCE(Ps.zCon_NTot, 0) + COALESCE(Ps.zCon_CTot, 0) + COALESCE(Ps.zCon_STot, 0) + "
                           "COALESCE(Ps.zCon_S2Tot, 0) + COALESCE(Ps.zCon_RTot, 0)"},
        {"ScutSomA", "Ps.ScutSomA"},
        {"ScutSomU", "Ps.ScutSomU"},
        {"ScutSomU_OUG13", "Ps.ScutSomU_OUG13"},
        {"MC_CiAss", "Ps.MC_CiAsS"},
        {"ScutAssA", "Ps.ScutAsSA"},
        {"ScutAssU", "Ps.ScutAsSU"},
        {"ScutImpA", "Ps.ScutImpA"},
        {"CuFGarS", "Ps.CuFGarS"},
    };
    return columns;
}

// One half of the view: the working months (A empty) or the archived ones ("Arh").
// The personal data of an archived month is that month's copy.
QString part(const QString& a) {
    QStringList list;
    for (const auto& [name, expression] : viewColumns())
        list << QLatin1String(expression) + QStringLiteral(" AS ") + QLatin1String(name);
    const QString month = QStringLiteral("%1.Cod_Unit = Ps.Cod_Unit AND %1.Anul = Ps.Anul AND %1.Luna = Ps.Luna");
    const auto code = [&](const char* table, const char* alias, const char* on) {
        return QStringLiteral(" LEFT JOIN p%1%2 %3 ON ").arg(a, QLatin1String(table), QLatin1String(alias)) +
               month.arg(QLatin1String(alias)) + QStringLiteral(" AND ") + QLatin1String(on);
    };
    QString sql = QStringLiteral("SELECT ") + list.join(QStringLiteral(", ")) +
                  QStringLiteral(" FROM p%1Corvalt Ps LEFT JOIN p%1Extensii Ex ON ").arg(a) +
                  month.arg(QStringLiteral("Ex")) + QStringLiteral(" AND Ex.Marca = Ps.Marca") +
                  QStringLiteral(" LEFT JOIN p%1Person Pn ON Pn.Cod_Unit = Ps.Cod_Unit AND Pn.Marca = Ps.Marca").arg(a);
    if (!a.isEmpty()) sql += QStringLiteral(" AND Pn.Anul = Ps.Anul AND Pn.Luna = Ps.Luna");
    sql += code("CaseAsS", "Ca", "Ca.Cod_CAsS = Pn.CodCasaSan") + code("LocMunca", "Lm", "Lm.Cod_LocM = Ps.Cod_LocM") +
           code("Functii", "Fu", "Fu.Cod_Func = Ps.Cod_Func") + code("Meserii", "Me", "Me.Cod_Mese = Pn.Cod_Mese");
    return sql;
}

void spellings() {
    using stravon::engine::registerSpelling;
    using stravon::engine::registeredSpelling;
    if (registeredSpelling(kView).isEmpty()) registerSpelling(kView);
    for (const auto& c : viewColumns())
        if (registeredSpelling(QLatin1String(c.first)).isEmpty()) registerSpelling(QLatin1String(c.first));
}

void apply(StepContext& step) {
    for (const Column& c : personColumns()) step.ensureColumn(person(), c);
    const Table corvalt = MonthlyTable(QStringLiteral("pCorvalt"));
    for (const Column& c : corvaltColumns()) step.ensureColumn(corvalt, c);
    step.ensureColumn(MonthlyTable(QStringLiteral("pExtensii")), Int(QStringLiteral("CuReal")).byDefault(kZero));
    step.ensureColumn(MonthlyTable(QStringLiteral("pCaseAsS")), Text(QStringLiteral("Den_CAsS"), 20));
    step.setObject(kView);
    step.execute(QStringLiteral("DROP VIEW IF EXISTS ") + kView);
    step.execute(QStringLiteral("CREATE VIEW ") + kView + QStringLiteral(" AS ") + part(QString()) +
                 QStringLiteral(" UNION ALL ") + part(QStringLiteral("Arh")));
}

const StepRegistration staffSheet{"staff-sheet", 1, "Datele de identificare si incadrare ale fisei de salarizare",
                                  apply, spellings};

}  // namespace

}  // namespace corvalt::schema
