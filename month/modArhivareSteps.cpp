// The archive phase of the month closing: the sixty copiers in their order, each
// with the label the progress window shows around it.
#include "month/modArhivare.h"

#include "platform/host/ZorvexWorkSpace.h"
#include "shell/Globals.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::month::modArhivare {

namespace {

// Swaps the first character of the name for "pArh": "pCfgLuna" gives "pCfgLuna -> pArhCfgLuna".
// The cut is blind, so "CFGCorvalt" would come out as "pArhFGCorvalt"; that step therefore has its
// label written out in the list.
QString label(const char* table) {
    const QString t = QLatin1String(table);
    return t + QStringLiteral(" -> pArh") + t.mid(1);
}

// The lambda holds its own copy of the name, because it is called long after this function has
// returned.
ArchiveStep generic(const char* table) {
    const QString t = QLatin1String(table);
    return {label(table), t, [t] { return PutInArh(t); }};
}

// The routine takes no argument, so the name given here feeds only the label and the source. It
// must be kept in line with the routine by hand.
ArchiveStep named(const char* table, bool (*routine)()) {
    return {label(table), QLatin1String(table), routine};
}

// The steps whose outcome goes to the progress window only.
bool progressOnly(const QString& source) {
    // The match is exact and on the source, not the label: the step labelled "pTimbraturi ->
    // pArhTimbraturi" is caught here as "p_PontajPerechi".
    for (const char* t : {"CFGCorvalt", "pCfgLuna", "pContracteSuspendate", "pExcPon", "p_PontajPerechi", "pRetea"})
        if (source == QLatin1String(t)) return true;
    return false;
}

}  // namespace

// The steps' tables are schema::kArchivedTables, in its order (the month's door reads
// that list; the month's tests hold the steps to it).
const std::vector<ArchiveStep>& ArchiveSteps() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Row order is run order.
    static const std::vector<ArchiveStep> steps = {
        {QStringLiteral("CFGCorvalt -> ArhCFGCorvalt"), QStringLiteral("CFGCorvalt"), PutInArh_CFGCorvalt},
        generic("pCfgLuna"),
        generic("pCfgSBzSp"),
        generic("pCfgExt"),
        generic("pCfgFB"),
        named("pImpozite", PutInArh_pImpozite),
        named("pDeduceri", PutInArh_pDeduceri),
        named("pTranse", PutInArh_pTranse),
        generic("pLocMunca"),
        generic("pLMAcces"),
        generic("pFunctii"),
        generic("pLocFunc"),
        generic("pFuncCon"),
        generic("pMeserii"),
        generic("pSpecializari"),
        generic("pSSectii"),
        generic("pActivitati"),
        generic("pCaseAsS"),
        generic("pCoPlata"),
        generic("pCodDat"),
        generic("pBenDat"),
        named("pCorvalt", PutInArh_pCorvalt),
        named("pExtensii", PutInArh_pExtensii),
        named("pConcStat", PutInArh_pConcStat),
        named("pBazeCAS", PutInArh_pBazeCAS),
        named("pFoiBoala", PutInArh_pFoiBoala),
        named("pDatorii", PutInArh_pDatorii),
        named("pPersIn", PutInArh_pPersIn),
        named("pPerson", PutInArh_pPerson),
        named("pXA12ST", PutInArh_pXA12ST),
        named("pXA11ST", PutInArh_pXA11ST),
        named("pXA12", PutInArh_pXA12),
        named("pXA11", PutInArh_pXA11),
        named("pXA2", PutInArh_pXA2),
        named("pXA1", PutInArh_pXA1),
        named("pXAs3c", PutInArh_pXAs3c),
        named("pXAs3a", PutInArh_pXAs3a),
        named("pXAs3b", PutInArh_pXAs3b),
        named("pXAsCMA1", PutInArh_pXAsCMA1),
        named("pXAsCMA2", PutInArh_pXAsCMA2),
        named("pXAsCMStag", PutInArh_pXAsCMStag),
        named("pXITM", PutInArh_pXITM),
        generic("pTervaldCCost"),
        generic("pTervaldCont"),
        generic("pEProduse"),
        generic("pProduse"),
        generic("pTarife"),
        named("pRealizat", PutInArh_pRealizat),
        generic("pTervaldProductivityGroups"),
        generic("pTervaldProductivityLines"),
        generic("pTervaldProductivityMarci"),
        generic("pPontElCent"),
        named("pPontEl", PutInArh_pPontEl),
        named("pCaLun", PutInArh_pCaLun),
        named("pPontZi", PutInArh_pPontZi),
        named("pDPontZi", PutInArh_pDPontZi),
        named("pContracteSuspendate", PutInArh_pContracteSuspendate),
        named("pExcPon", PutInArh_pExcPon),
        {QStringLiteral("pTimbraturi -> pArhTimbraturi"), QStringLiteral("p_PontajPerechi"), PutInArh_Timbraturi},
        named("pRetea", PutInArh_pRetea),
    };
    return steps;
}

// Runs the steps one after another and returns false at the first that fails; the later ones are
// then not started, while the earlier ones have already run.
bool RunArchiveSteps() {
    auto& wrk = wfZorvexInterface::Wrk();
    for (const ArchiveStep& step : ArchiveSteps()) {
        // Set before the copy starts, so that the window names the table being worked on; the
        // result then replaces it.
        wrk.SetProgressText(step.label + QStringLiteral(" ..."));
        const bool ok = step.run();
        const QString result = step.label + (ok ? QStringLiteral(" - OK") : QStringLiteral(" - Error"));
        wrk.SetProgressText(result);
        // The exclusion covers both outcomes: for a progress-only step, neither "- OK" nor "-
        // Error" is logged here.
        if (!progressOnly(step.source)) Host().logDebug(result);
        if (!ok) return false;
        // Reported only after success, for progress-only steps too, and by source: the pTimbraturi
        // step gives "copied:p_PontajPerechi".
        Reached(QStringLiteral("copied:") + step.source);
    }
    return true;
}

}  // namespace corvalt::month::modArhivare
