// The tables of a unit's month as its closing treats them: those it copies to their
// archive twins (kArchivedTables, in the order of the closing's steps) and those whose
// rows it carries to the next month (kCarriedTables). Their writes, and those of the
// archive twins, pass the month's door (data/WriteDoor.h): this library names them to
// the data layer when it loads.
#pragma once

#include <QString>

#include <vector>

namespace corvalt::schema {

inline constexpr const char* kArchivedTables[] = {
    "CFGCorvalt", "pCfgLuna", "pCfgSBzSp", "pCfgExt", "pCfgFB", "pImpozite", "pDeduceri", "pTranse",
    "pLocMunca", "pLMAcces", "pFunctii", "pLocFunc", "pFuncCon", "pMeserii", "pSpecializari", "pSSectii",
    "pActivitati", "pCaseAsS", "pCoPlata", "pCodDat", "pBenDat", "pCorvalt", "pExtensii", "pConcStat",
    "pBazeCAS", "pFoiBoala", "pDatorii", "pPersIn", "pPerson", "pXA12ST", "pXA11ST", "pXA12", "pXA11",
    "pXA2", "pXA1", "pXAs3c", "pXAs3a", "pXAs3b", "pXAsCMA1", "pXAsCMA2", "pXAsCMStag", "pXITM",
    "pTervaldCCost", "pTervaldCont", "pEProduse", "pProduse", "pTarife", "pRealizat",
    "pTervaldProductivityGroups", "pTervaldProductivityLines", "pTervaldProductivityMarci", "pPontElCent",
    "pPontEl", "pCaLun", "pPontZi", "pDPontZi", "pContracteSuspendate", "pExcPon", "p_PontajPerechi", "pRetea"};

inline constexpr const char* kCarriedTables[] = {
    "pCfgLuna", "pCfgSBzSp", "pCfgExt", "pCfgFB", "pImpozite", "pDeduceri", "pTranse", "pLocMunca", "pFunctii",
    "pCodDat", "pBenDat", "pRetea", "pCorvalt", "pExtensii", "pConcStat", "pBazeCAS", "pDatorii", "pFoiBoala",
    "pProduse", "pRealizat", "pTervaldCCost", "pTervaldCont", "pEProduse", "pTarife",
    "pTervaldProductivityGroups", "pTervaldProductivityLines", "pTervaldProductivityMarci"};

// The archive twin of a month table: "pCorvalt" -> "pArhCorvalt", "p_PontajPerechi" ->
// "p_ArhPontajPerechi", "CFGCorvalt" -> "ArhCFGCorvalt".
QString ArchiveTwin(const QString& table);

// The tables whose writes pass the month's door: the archived and carried ones and
// their archive twins, each once.
std::vector<QString> DoorTables();

}  // namespace corvalt::schema
