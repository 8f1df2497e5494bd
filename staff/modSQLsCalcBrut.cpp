// The pay results of one employee, from the current row of the payroll run's (or
// the pay sheet's) recordset: two statements for pCorvalt, two for pExtensii.
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/DBSavepoint.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/modApp.h"
#include "staff/ModSQLs.h"
#include "staff/ModSQLsCommon.h"

namespace ModSQLs {

using namespace internal;

namespace {

using Columns = std::initializer_list<const char*>;

// "<column>=<field of the same name>" for each column.
void fields(Update& u, const stravon::DBRecordset& rs, Columns columns) {
    for (const char* c : columns) {
        const QString column = QLatin1String(c);
        u.set(column, fieldNumber(rs, column));
    }
}

QString corvaltResults(const stravon::DBRecordset& rs, const QString& where) {
    Update u(DBUtils::MonthTable(QStringLiteral("Corvalt")));
    fields(u, rs, {"Norma", "zCon_Ntot", "zCon_Etot", "CfDedC"});
    if (on(GCf_ModImp)) fields(u, rs, {"DedPersMax"});
    fields(u, rs,
           {"CheltProf", "CheltProfEf", "DedPersBz", "DedPersBzEf", "DedPersSupli", "DedPersSupliEf", "DedSupli",
            "DedSupliEf", "Salar"});
    // A negotiated salary of 0 takes the salary.
    const QString salNeg = fieldNumber(rs, QStringLiteral("SalNeg"));
    const bool noSalNeg = rs.Fields()->Item(QStringLiteral("SalNeg"))->Value().toDouble() == 0;
    u.set(QStringLiteral("SalNeg"), noSalNeg ? fieldNumber(rs, QStringLiteral("Salar")) : salNeg);
    fields(u, rs,
           {"SalBaza",   "TarifOrar", "TOMed",     "TOLun",     "SalLuna",  "OreEfLuc", "ZileEfLuc", "SalEfLuc",
            "CuTichMasa", "ExcTichMasa", "NrTichMasa", "ValTichMasa", "SumSpPerm", "SumSpNepe", "LeiSpPerm",
            "LeiSpNepe", "Diferente", "LZStudii",  "LeiStudii", "zSuspClc",  "zSuspMan", "zSuspTot", "ZB_Cal",
            "ZB_LNp",    "ZB_Uni",    "LB_Uni",    "ZB_CAS",    "LB_CAS",   "ZB_ICop",  "LB_ICop",  "Brut_r",
            "Brut",      "CastigBrut"});
    if (GCf_DimBrutL118 > 0) fields(u, rs, {"ValBrutDimL118", "ValCastigBrutDimL118"});
    fields(u, rs,
           {"Baza_CiSom", "CiSom",    "Baza_CiAsS", "CiAsS",      "Baza_FdGar", "Baza_CAsM",   "Baza_CiCAS",
            "zBcCASFB",   "Bc_CiCASFB", "CiCAS",    "VenitNet",   "VenitBC",    "ImpozitLC",   "Impozit",
            "ImpozitScutit", "AltePlati", "Disponibil", "DeRetinut", "Retineri", "RestPlata",
            "BzCAS_Oug32018", "BzCAsS_Oug32018", "CAS_Oug32018", "CAsS_Oug32018", "CAsSDed_Oug32018",
            "BzCAS_Oug82018", "zCAS_Oug82018", "BenefFC", "ScutImpA", "MotivScutImpA", "BzCASS_CFC", "CASS_CFC",
            "BzCAS_CFC", "CAS_CFC", "BzCASS_FFC", "CASS_FFC", "BzCAS_FFC", "CAS_FFC", "LB_BCCiAsS",
            "BzCAS_ORD162022", "CAS_ORD162022", "BzCASS_ORD162022", "CASS_ORD162022"});
    return u.finish(where);
}

QString corvaltDeductions(const stravon::DBRecordset& rs, const QString& where) {
    Update u(DBUtils::MonthTable(QStringLiteral("Corvalt")));
    fields(u, rs,
           {"SumaDedCAS",        "SumaDedCASS",        "SumaDedImp",        "SumaDedCAM",
            "LeiMobilitateDedLC", "LeiHranaDedLC",     "LeiChirieDedLC",    "LeiTurismDedLC",
            "LeiPensieDedLC",    "LeiSanatateDedLC",   "LeiTeleMuncaDedLC", "LeiSportDedLC",
            "LeiEduUnitateDed",  "LeiSportAngajatDedLC", "LeiEDUAngajatDed", "CASPlUnitate",
            "CASSPlUnitate",     "ImpPLUnitate",       "DiurnaRO_zile",     "DiurnaRO_total",
            "DiurnaRO_ded",      "DiurnaStrain_zile",  "DiurnaStrain_total", "DiurnaStrain_ded",
            "DiurnaTotal_ded"});
    return u.finish(where);
}

QString extensiiSlots(const stravon::DBRecordset& rs) {
    Update u(DBUtils::MonthTable(QStringLiteral("Extensii")));
    for (int n = 0; n < 10; ++n)
        for (const char* stem : {"Pr_SalBz", "SalBz"}) {
            const QString column = QLatin1String(stem) + QString::number(n);
            u.set(column, fieldNumber(rs, column));
        }
    for (int n = 0; n < 30; ++n)
        for (const char* stem : {"Ore_Sp", "Pr_Sp", "Sum_Sp", "SFL_Sp", "SFZ_Sp", "Lei_Sp"}) {
            const QString column = QLatin1String(stem) + QString::number(n);
            u.set(column, fieldNumber(rs, column));
        }
    const QString marca = fieldNumber(rs, QStringLiteral("Marca"));
    return u.finish(QStringLiteral(" WHERE Marca=") + marca + QStringLiteral(" AND Cod_Unit=") +
                    QString::number(CCod_Unit) + QStringLiteral(" AND Anul=") + QString::number(GCf_A_s) +
                    QStringLiteral(" AND Luna=") + QString::number(GCf_L_s));
}

QString extensiiResults(const stravon::DBRecordset& rs, const QString& where) {
    Update u(DBUtils::MonthTable(QStringLiteral("Extensii")));
    fields(u, rs,
           {"PrAva",    "AvaPlan",    "OreZLib",  "LeiZLib",  "OreCuOra",   "LeiOra",    "LeiCuOra",  "OreNoapte",
            "PremAva5", "LeiNoapte",  "OreGarda", "OreGarda2", "OreGarda3", "OreGarda4", "LeiGarda",  "OreSup0",
            "OreSup1",  "OreSup2",    "LeiSupli", "OreAcord", "LeiAcord",   "OreRegie",  "LeiRegie",  "RealBN",
            "Realiz",   "ProcReal",   "LeiReal",  "ZEvFam",   "LZEvFam",    "LeiEvFam",  "ZOblig",    "LZOblig",
            "LeiOblig", "OreIntre",   "PrIntre",  "LeiIntre", "ZSoTeh",     "LeiSoTeh",  "Zile75",    "LZ75",
            "Lei_75",   "Zile75Plus", "LZ75Plus", "Lei_75Plus", "ZileTM",   "LZTM",      "LeiTM",     "ZDeleg",
            "LZDeleg",  "ODeleg",     "LODeleg",  "LeiDeleg", "OreReduse",  "BzOreReduse", "LeiOreReduse",
            "OreGreva", "ProcAdaos",  "Adaos",    "ProcDimin", "Dimin",     "ProcPenal", "Penal",     "PremBrut1",
            "PremAva1", "PremBrut2",  "PremAva2", "PremNet",  "DifPrem",    "BzConc",    "ZConc",     "MedZCo1",
            "MedZCo2",  "LeiConc",    "Stimulente", "PremProc", "PremVac",  "VBCPremVac", "ImpPremVac", "PremCon",
            "PremConNet", "PremAn",   "VBCPremAn", "ImpPremAn", "Benef",    "VBCBenef",  "ImpBenef",  "SumeScutImp"});
    if (on(GCf_ModImp))
        fields(u, rs, {"AlteDed", "PrimaSanDedLC", "AlteDedSP", "AlteDedEf", "PrimaSanDedLCEf", "PrimaSanDedLCSP", "CotSind"});
    fields(u, rs, {"RestPlCard", "SalBaza_L118", "Net_nec"});
    return u.finish(where);
}

}  // namespace

void UpdCalcBrut(const stravon::DBRecordset& rcs) {
    Dump dump("UpdCalcBrut.txt", "UpdCalcBrut");
    QString marca;
    try {
        if (!DBConn) throw corvalt::Error(91, QStringLiteral("UpdCalcBrut"), QStringLiteral("Conexiune inexistenta"));
        marca = rcs.Fields()->Item(QStringLiteral("Marca"))->Value().toText();
        const QString where = marcaWhere(rcs.Fields()->Item(QStringLiteral("Marca"))->Value().toInt32());
        const QString statements[4] = {corvaltResults(rcs, where), corvaltDeductions(rcs, where), extensiiSlots(rcs),
                                       extensiiResults(rcs, where)};
        dump.line(QStringLiteral("SqlStmtCorvalt="), statements[0]);
        dump.line(QStringLiteral("SqlStmtExtSBzSp="), statements[2]);
        dump.line(QStringLiteral("SqlStmtExtensii="), statements[3]);
        {
            // The employee's four statements stay together: all kept or none.
            stravon::DBSavepoint unit(*DBConn);
            for (const QString& sql : statements) {
                modApp::WriteExecLog(sql);
                DBConn->Execute(sql);
            }
            unit.Release();
        }
        dump.close();
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("[EROARE] ModSQL::UpdCalcBrut="), e.description());
        Host().messageBox(QStringLiteral("Eroare la generarea sirului de update/update CalcBrut - Marca:") + marca +
                              QStringLiteral(" - eroare") + kBoxBreak + e.numberAndDescription(),
                          kTitle, 16);
    }
}

}  // namespace ModSQLs
