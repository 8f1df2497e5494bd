// The per-activity detail rows of the employees paid by activity: pDCorvalt and
// pDExtensii, one pair for each activity an employee works in during the month,
// keyed like his month rows and by the activity (Cod_Deta). They repeat, per
// activity, the pay-record columns the per-activity window edits, with the same
// types; a pair inserted with its key and a few conditions takes 0 for the rest.
// The month closing does not copy them, so the rows of every month stay here;
// the twins exist only because every monthly table has one.
#include <QStringList>

#include "data/provider/Engine.h"
#include "schema/Schema.h"

namespace corvalt::schema {

namespace {

const QString kZero = QStringLiteral("0");

QStringList names(const char* list) {
    return QString::fromLatin1(list).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

void ints(std::vector<Column>& out, const char* list) {
    for (const QString& n : names(list)) out.push_back(Int(n).requiredDefault(kZero));
}

void amounts(std::vector<Column>& out, const char* list) {
    for (const QString& n : names(list)) out.push_back(Money(n).requiredDefault(kZero));
}

std::vector<Column> detailKey() {
    return {Int(QStringLiteral("Marca")), Int(QStringLiteral("Cod_Deta"))};
}

std::vector<Column> corvaltColumns() {
    std::vector<Column> cs;
    ints(cs, "TipAnga TipContr Retea Grupa ScutSomA ScutSomU ScutAsSA ScutAsSU ScutImpA CuDeduceri");
    amounts(cs,
            "Ore_Zi Ore_Normat Norma A_Vec L_Vec A_VecB L_VecB ZCon_NTot ZCon_STot ZCon_S2Tot ZCon_RTot "
            "ZCon_ETot CfDedC NrPrsIntr CheltProf DedPersBz DedSupli Salar SalBaza OreEfLuc SalEfLuc OreInvo ZStudii "
            "ZCFS_CV OreNemot ZCFS_FV ZLipsa ZSuspClc ZSuspTot AlteDrept AjutDeces RegulImpo Diferente "
            "DifRestPl");
    return cs;
}

std::vector<Column> extensiiColumns() {
    std::vector<Column> cs;
    for (int n = 0; n < 30; ++n) {
        cs.push_back(Money(QStringLiteral("SalBz%1").arg(n)).requiredDefault(kZero));
        cs.push_back(Money(QStringLiteral("Pr_SalBz%1").arg(n)).requiredDefault(kZero));
    }
    for (int n = 0; n < 30; ++n)
        for (const char* stem : {"Pr_Sp", "SFL_Sp", "Sum_Sp", "SFZ_Sp", "Ore_Sp", "Lei_Sp"})
            cs.push_back(Money(QLatin1String(stem) + QString::number(n)).requiredDefault(kZero));
    amounts(cs,
            "PrAva AvaPlan OreAcord LeiAcord OreRegie LeiRegie RealBN Realiz ProcReal LeiReal OreZLib LeiZLib "
            "OreCuOra LeiOra LeiCuOra OreGarda LeiGarda OreNoapte LeiNoapte OreSup0 OreSup1 OreSup2 LeiSupli "
            "ZConc LeiConc ZEvFam LeiEvFam ZOblig LeiOblig OreIntre PrIntre LeiIntre ZDeleg LeiDeleg ODeleg "
            "ProcAdaos Adaos ProcDimin Dimin ProcPenal Penal Stimulente AlteFond AlteImpo AlteDed Neimpo "
            "DifCiSom DifCiAsS DifCiCAS DifImp LDCMFS ZDCMFS LDCMCAS ZDCMCAS Avans AvaCon AlteAvans PremBrut1 "
            "PremAva1 PremBrut2 PremAva2 PremCon PremConNet PremVac PremAn Benef PremSpec PremSpecNI");
    // The daily and hourly amounts keep four decimals in new lei.
    for (const char* n : {"MedZCo1", "MedZCo2", "LZEvFam", "LZOblig", "LZDeleg", "LODeleg"})
        cs.push_back(Numeric(QLatin1String(n), 19, 4).requiredDefault(kZero));
    return cs;
}

Table dCorvalt() {
    return MonthlyTable(QStringLiteral("pDCorvalt"), detailKey()).add(corvaltColumns());
}

Table dExtensii() {
    return MonthlyTable(QStringLiteral("pDExtensii"), detailKey()).add(extensiiColumns());
}

void spellings() {
    for (const char* t : {"pDCorvalt", "pArhDCorvalt", "pDExtensii", "pArhDExtensii", "Cod_Deta"})
        stravon::engine::registerSpelling(QLatin1String(t));
    for (const auto& group : {corvaltColumns(), extensiiColumns()})
        for (const Column& c : group)
            if (stravon::engine::registeredSpelling(c.name).isEmpty()) stravon::engine::registerSpelling(c.name);
}

void apply(StepContext& step) {
    step.ensureTable(dCorvalt());
    step.ensureTable(dExtensii());
    // The month's tables the window joins: the employee's switch and main activity.
    const Table extensii = MonthlyTable(QStringLiteral("pExtensii"));
    step.ensureColumn(extensii, Int(QStringLiteral("CuReal")).byDefault(kZero));
    step.ensureColumn(extensii, Int(QStringLiteral("Cod_Acti")).byDefault(kZero));
}

const StepRegistration payActivity{"pay-activity", 1, "Detalii de salarizare pe activitati", apply, spellings};

}  // namespace

}  // namespace corvalt::schema
