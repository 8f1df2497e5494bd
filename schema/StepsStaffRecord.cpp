// The monthly pay record as the statement builders write it: the columns of
// pCorvalt and pExtensii (with their twins), the leave profile of pConcStat and
// the sick-leave certificates of pFoiBoala.
#include <QStringList>

#include "data/provider/Engine.h"
#include "schema/Schema.h"

namespace corvalt::schema {

namespace {

// Declares the columns of the employee's month row in pCorvalt and pExtensii, one text column of
// pConcStat and the whole pFoiBoala table, and has the schema step put them in the database. Lists
// of names separated by spaces pass through names() into ints() and amounts(), which turn them
// into columns, and the builder functions assemble these afresh on every call. spellings() and
// apply() read the same builders, so a column added to one of them reaches the spelling register
// and the tables alike. The registration at the end hands both functions to the schema library;
// nothing here calls them directly.
const QString kZero = QStringLiteral("0");

// Adjacent string literals join without a separator, so each piece of a list but the last must end
// in a space: without it MkSal and ScutSomA would become the one name MkSalScutSomA.
// SkipEmptyParts keeps a doubled space from making a column without a name.
QStringList names(const char* list) {
    return QString::fromLatin1(list).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Appends to what out already holds, so the columns follow the order of the calls and, within a
// call, of the list. A row inserted without one of them gets 0.
void ints(std::vector<Column>& out, const char* list) {
    for (const QString& n : names(list)) out.push_back(Int(n).byDefault(kZero));
}
void amounts(std::vector<Column>& out, const char* list) {
    for (const QString& n : names(list)) out.push_back(Money(n).byDefault(kZero));
}

// Some of these columns are declared again in corvaltColumns() of StepsStaffSheet.cpp, for
// instance Cod_LocM as Int and Norma as Money, both with default 0. Either step may be the one
// that adds a column, so its type and default have to agree in both places.
std::vector<Column> corvaltColumns() {
    std::vector<Column> cs;
    cs.push_back(Text(QStringLiteral("Nume_Pren"), 50));
    cs.push_back(Text(QStringLiteral("Ind"), 5));
    cs.push_back(Text(QStringLiteral("ImportFROMSAP"), 50));
    // CuDeduceri and DedDinPIn default to 0 like the others, although a new hire starts with 1:
    // the hiring has to write that 1 itself, from Corvalt_BifeazaCuDed.
    ints(cs,
         "Cod_LocM Cod_Func TipAnga TipContr TipAsigD112 Retea Grupa VIP ImpozitMod ImpozitTab MkSal "
         "ScutSomA ScutSomU ScutSomU_OUG13 ScutCASA ScutCASU ScutAsSA ScutAsSU ScutImpA BifaPilon2 MC_CiAsS "
         "CuFGarS CuCAsM ExceptieOrd42017 ExceptieOrd162022 MotivscutCASU MotivscutImpA MotivScutOrd16 "
         "CuDeduceri DedDinPIn CuTichMasa ExcTichMasa");
    // The hourly rates are kept unrounded.
    for (const char* n : {"TarifOrar", "TOMed", "TOLun"})
        cs.push_back(Double(QLatin1String(n)).byDefault(kZero));
    // Hours and counts such as Ore_zi and NrTichMasa are Money just as the sums are, so they can
    // hold fractions.
    amounts(
        cs,
        "Ore_zi Ore_Normat Norma A_Vec L_Vec Z_Vec zCon_NTot zCon_CTot zCon_STot zCon_S2Tot zCon_RTot "
        "zCon_ETot Salar SalNeg SalarNet122017 SalBaza SalLuna CfDedC NrPrsIntr DedPersBz DedPersBzEf "
        "DedPersSupli DedPersSupliEf DedSupli DedSupliEf DedPersMax CheltProf CheltProfEf SumaDedCAS "
        "SumaDedCASS SumaDedImp SumaDedCAM OreEfLuc ZileEfLuc SalEfLuc OreInvo OreNemot ZLipsa ZCFS_CV "
        "ZCFS_FV ZStudii LZStudii LeiStudii zSuspTot zSuspClc zSuspMan NrTichMasa ValTichMasa AlteDrept "
        "Diferente AjutDeces RegulImpo DifRestPl DifRestPl2 Dobanda1 Dobanda2 LeiTransport LeiMobilitate "
        "LeiHrana LeiChirie LeiTurism LeiTeleMunca LeiPensieLC LeiPensieDedTOT LeiSanatateLC "
        "LeiSanatateDedTOT LeiSportLC LeiSportDedTOT LeiSportAngajatLC LeiSportAngajatDedTOT "
        "LeiEDUAngajatLC LeiEDUAngajatDed LeiEduUnitateLC LeiEduUnitateLC_nrcopii LeiEduUnitateDed "
        "LeiMobilitateDedLC LeiHranaDedLC LeiChirieDedLC LeiTurismDedLC LeiPensieDedLC LeiSanatateDedLC "
        "LeiTeleMuncaDedLC LeiSportDedLC LeiSportAngajatDedLC DiurnaRO_zile DiurnaRO_total DiurnaRO_ded "
        "DiurnaStrain_zile DiurnaStrain_total DiurnaStrain_ded DiurnaTotal_ded ZB_Cal ZB_LNp ZB_Uni LB_Uni "
        "ZB_CAS LB_CAS ZB_ICop LB_ICop zBcCASFB Bc_CiCASFB SumSpPerm SumSpNepe LeiSpPerm LeiSpNepe Brut_r "
        "Brut CastigBrut ValBrutDimL118 ValCastigBrutDimL118 Baza_CiSom CiSom Baza_CiAsS CiAsS Baza_FdGar "
        "Baza_CAsM Baza_CiCAS CiCAS LB_BCCiAsS BzCAS_Oug32018 BzCAsS_Oug32018 CAS_Oug32018 CAsS_Oug32018 "
        "CAsSDed_Oug32018 BzCAS_Oug82018 zCAS_Oug82018 BenefFC BzCASS_CFC CASS_CFC BzCAS_CFC CAS_CFC "
        "BzCASS_FFC CASS_FFC BzCAS_FFC CAS_FFC BzCAS_ORD162022 CAS_ORD162022 BzCASS_ORD162022 "
        "CASS_ORD162022 CASPlUnitate CASSPlUnitate VenitNet VenitBC ImpozitLC Impozit ImpozitScutit "
        "ImpPLUnitate AltePlati Disponibil DeRetinut Retineri RestPlata");
    return cs;
}

std::vector<Column> extensiiColumns() {
    std::vector<Column> cs;
    cs.push_back(Text(QStringLiteral("OpDaSal"), 50));
    // Makes 60 columns in pairs, from SalBz0 and Pr_SalBz0 to SalBz29 and Pr_SalBz29. The
    // numbering starts at 0, so there is no SalBz30.
    for (int n = 0; n < 30; ++n) {
        cs.push_back(Money(QStringLiteral("SalBz%1").arg(n)).byDefault(kZero));
        cs.push_back(Money(QStringLiteral("Pr_SalBz%1").arg(n)).byDefault(kZero));
    }
    // Seven columns for each n, 210 in all: n = 3 gives the integer Neac_Sp3, then Pr_Sp3,
    // SFL_Sp3, Sum_Sp3, SFZ_Sp3, Ore_Sp3 and Lei_Sp3 as Money.
    for (int n = 0; n < 30; ++n) {
        cs.push_back(Int(QStringLiteral("Neac_Sp%1").arg(n)).byDefault(kZero));
        for (const char* stem : {"Pr_Sp", "SFL_Sp", "Sum_Sp", "SFZ_Sp", "Ore_Sp", "Lei_Sp"})
            cs.push_back(Money(QLatin1String(stem) + QString::number(n)).byDefault(kZero));
    }
    ints(cs,
         "ExcGarda ModKConc CuReal AvansPC AvaConPC AlteAvansPC PremAva1PC PremAva2PC PremConNetPC StimAvaPC "
         "PremVacAvaPC PremAnAvaPC");
    amounts(
        cs,
        "SalBaza_L118 SalBaza_S BazaGarda OreGarda OreGarda2 OreGarda3 OreGarda4 LeiGarda ZConc BzConc "
        "MedZCo1 MedZCo2 LeiConc zCompConc LeiCompConc PrAva AvaPlan Avans AvaCon AlteAvans OreAcord "
        "LeiAcord OreRegie LeiRegie OreRealizari RealBN ProcReal Realiz LeiReal OreZLib LeiZLib OreCuOra "
        "LeiOra LeiCuOra OreNoapte LeiNoapte OreSup0 OreSup1 OreSup2 LeiSupli OreIntre PrIntre LeiIntre "
        "OreReduse BzOreReduse LeiOreReduse OreGreva ZEvFam LZEvFam LeiEvFam ZOblig LZOblig LeiOblig ZDeleg "
        "LZDeleg ODeleg LODeleg LeiDeleg ZSoTeh LeiSoTeh Zile75 LZ75 Lei_75 Zile75Plus LZ75Plus Lei_75Plus "
        "ZileTM LZTM LeiTM ZileIB LZIB LeiIB ProcAdaos Adaos ProcDimin Dimin ProcPenal Penal PrPremProc "
        "PremProc PremBrut1 PremAva1 PremBrut2 PremAva2 PremNet DifPrem PremAva5 PremCon PremConNet "
        "Stimulente StimAva PremVac PremVacAva VBCPremVac ImpPremVac PremAn PremAnAva VBCPremAn ImpPremAn "
        "PremSpec PremSpecNI PremCadou Benef VBCBenef ImpBenef B_TotalR B_Sarb B_Pomp B_SfAn B_1 B_2 B_3 "
        "B_Comp ComExam AlteFond AlteImpo Neimpo AlteDed AlteDedEfCum AlteDedSP AlteDedEf PrimaSanDedLC "
        "PrimaSanDedTOT PrimaSanDedLCEf PrimaSanDedLCSP CotSind PensFacPlus CheltuieliProf Stimulent "
        "ValTichCadou AjutNastereFP AjutDecesFP SumeScutImp DifCiSom DifCiCAS DifCiAsS DifImp DifBCCiSom "
        "DifBCCiAsS DifBCCiCAS DifBCImpozit DifBCImpozit_FDed LDCMFS ZDCMFS LDCMCAS ZDCMCAS RestPlCard "
        "Net_nec");
    return cs;
}

// A certificate row, identified by its generated Id_FB; several per employee and month.
Table foiBoala() {
    Table t;
    // Step staff-room.1 names this table by a literal of its own to set its page fill, so a new
    // name has to be carried there too.
    t.name = QStringLiteral("pFoiBoala");
    t.archiveName = ArchiveNameOf(t.name);
    t.add(Identity(QStringLiteral("Id_FB")));
    for (const char* k : {"Cod_Unit", "Anul", "Luna", "Marca"}) t.add(Int(QLatin1String(k)).required());
    std::vector<Column> cs;
    ints(cs,
         "CodBoala Aviz Urg_MC CC_CFP InContin IntroMan AccBzZClc RecalculProcFB ProgramNational EBaza2 "
         "LocPrescriere");
    amounts(
        cs,
        "zBu zBa zBCal zBCalTotale BazaZil LBu LBa LBu_diferente LBa_diferente zBLNp zBLNp_unit zBLNp_ass "
        "zBu50 zBuMaj zBaMaj ProcMaj SLuniFB zClcFB PrClcFB BzZClc");
    t.add(cs);
    // As text a code keeps its leading zeros: "01" stays "01", where a number column would hold 1.
    for (const char* n : {"CodIAS", "CodPonU", "CodPonA"}) t.add(Text(QLatin1String(n), 5));
    for (const char* n : {"Se_CCM", "Se_CCMi"}) t.add(Text(QLatin1String(n), 10));
    for (const char* n : {"Nr_CCM", "Nr_CCMi", "Cod_Diag", "Cod_Contag", "Cod_Urg"})
        t.add(Text(QLatin1String(n), 20));
    t.add(Text(QStringLiteral("Oper"), 50))
        .add(Text(QStringLiteral("NrAvizMedicExp"), 30))
        .add(Text(QStringLiteral("CNPCopil"), 13));
    // The dates get no default, so one that is not given stays null instead of taking a made-up
    // day.
    for (const char* n :
         {"D_InFB", "D_SfFB", "D_PlAsig", "DataAcordCM", "DataAvizDSP", "Data_CCMI", "Data_CCMI_acordare"})
        t.add(DateCol(QLatin1String(n)));
    return t;
}

// Kept apart from the two column lists because it goes to pConcStat; apply() and spellings() both
// take it from here, so its name is written once.
Column coEf() {
    return Text(QStringLiteral("CoEf"), 24);
}

void spellings() {
    // The elements of a braced list in a range for must share one type, hence the single column
    // wrapped in a vector. A name that already has a spelling is skipped, so the first one
    // registered stands.
    for (const auto& group :
         {corvaltColumns(), extensiiColumns(), foiBoala().columns, std::vector<Column>{coEf()}})
        for (const Column& c : group)
            if (stravon::engine::registeredSpelling(c.name).isEmpty())
                stravon::engine::registerSpelling(c.name);
    // The archive name is written out here while foiBoala() derives it with ArchiveNameOf(), so a
    // change of the table name touches both places.
    for (const char* n : {"pFoiBoala", "pArhFoiBoala"}) stravon::engine::registerSpelling(QLatin1String(n));
}

// pCorvalt, pExtensii and pConcStat are extended column by column, whereas pFoiBoala is handed
// over whole, with its columns inside the Table.
void apply(StepContext& step) {
    const Table corvalt = MonthlyTable(QStringLiteral("pCorvalt"));
    for (const Column& c : corvaltColumns()) step.ensureColumn(corvalt, c);
    const Table extensii = MonthlyTable(QStringLiteral("pExtensii"));
    for (const Column& c : extensiiColumns()) step.ensureColumn(extensii, c);
    // pBazeCAS takes the key alone from these builders; pConcStat its leave profile.
    step.ensureColumn(MonthlyTable(QStringLiteral("pConcStat")), coEf());
    step.ensureTable(foiBoala());
}

const StepRegistration staffRecord{"staff-record", 1, "Fisa lunara de salarizare", apply, spellings};

}  // namespace

}  // namespace corvalt::schema
