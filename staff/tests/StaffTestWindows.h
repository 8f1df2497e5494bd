// The test windows of the builders: exactly the named controls that the salary-data,
// other-sums, advances, timesheet and sick-leave windows offer the builders. Arrays
// that follow the configuration (one element per active component or bonus of its
// kind) get the number of elements a test asks for.
#pragma once

#include "schema/OtherSums.h"
#include "staff/tests/StaffTestSupport.h"

namespace corvalt::staff {

namespace staff_test {

// The control lists as the windows declare them, several to a line.
// clang-format off

inline std::unique_ptr<TestWindow> DaSalWindow(int components, int bonuses) {
    // The name's prefix decides the widget that TestWindow makes: DBck_ and ck_ a check box, DBcb_
    // and cb_ a combo box, anything not recognised, such as TxFm_, a line edit. A list in braces
    // makes one control per number, named like "DBtx_ZConc(0)"; that array has no element 4. The
    // constructor also registers the form with modApp under the window's name, so the name must
    // stay exactly as written.
    auto w = std::make_unique<TestWindow>(
        QStringLiteral("frmC_DaSal"),
        std::initializer_list<Named>{
            {"DBtx_Marca"}, {"DBtx_NuPre"}, {"DBtx_Ind"}, {"DBtx_OreZi"}, {"DBtx_OreNormZi"}, {"DBtx_Norma"},
            {"DBtx_Vec"}, {"DBtx_VecZile"}, {"DBtx_ZConc", {0, 1, 2, 3, 5}}, {"DBtx_SalNeg"}, {"DBtx_Salar"},
            {"DBtx_SalarNet122017"}, {"DBtx_NrPrsIntr"}, {"DBtx_DedPersBz"}, {"DBtx_DedSupli"}, {"DBtx_SalBaza"},
            {"DBtx_Grupa"}, {"DBtx_BzGarda"}, {"DBtx_SBz_118"}, {"DBtx_SBz_S"}, {"DBtx_AvaPlan", {0, 1}},
            {"TxFm_vec"}, {"TxFm_CfDedC"}, {"DBcb_LocM"}, {"DBcb_Func"}, {"DBcb_TipAng"}, {"DBcb_TipContr"},
            {"DBcb_TipAsigD112"}, {"cb_ImpozitMod"}, {"cb_ImpozitT"}, {"DBcb_Retea"}, {"cb_MotivScutCASU"},
            {"cb_MotivScutImpA"}, {"cb_MotivScutOrd16"}, {"DBcb_MkSal"}, {"DBcb_ModKCO"}, {"DBcb_CuRealiz"},
            {"DBcb_Mese"}, {"DBck_VIP"}, {"DBck_CuTichMasa"}, {"DBck_ScutSom", {0, 1, 2}}, {"DBck_ScutCas", {0, 1}},
            {"DBck_Pilon2", {0}}, {"DBck_MC_CiAsS"}, {"DBck_ScutAsS", {0, 1}}, {"DBck_ScutImp", {0}},
            {"DBck_CuFGarS"}, {"DBck_CuCAsM"}, {"DBck_ExceptieOrd42017"}, {"DBck_ExceptieOrd162022"},
            {"DBck_CuDeduceri"}, {"DBck_DedDinPIn"}, {"DBck_CuRealiz"}, {"ck_ExcGarda"}});
    // Numbered from 0 without gaps: components = 3 adds DBtx_SBz(0) to DBtx_SBz(2) and the same
    // for DBtx_PrSbz, while 0 adds none. DBtx_SBz_118 and DBtx_SBz_S are separate controls, not
    // elements of this array.
    w->addArray(QStringLiteral("DBtx_SBz"), components);
    w->addArray(QStringLiteral("DBtx_PrSbz"), components);
    // Four controls per bonus, three line edits and one check box, so bonuses = 2 adds eight.
    for (const char* a : {"DBtx_PrSp", "DBtx_SfSp", "DBtx_SumSp", "DBck_NeacSp"}) w->addArray(QLatin1String(a), bonuses);
    // Comes after the arrays, because it reaches only the line edits that exist when it runs.
    // Check boxes keep Qt's default, unticked.
    w->fillTexts(QStringLiteral("0"));
    // A new combo box is empty and has no current entry. code() finds no entry with data 0, adds
    // one and selects it, so each combo box of this window starts on code 0. A combo box added to
    // the list above needs its name here too.
    for (const char* c : {"DBcb_LocM", "DBcb_Func", "DBcb_TipAng", "DBcb_TipContr", "DBcb_TipAsigD112", "cb_ImpozitMod",
                          "cb_ImpozitT", "DBcb_Retea", "cb_MotivScutCASU", "cb_MotivScutImpA", "cb_MotivScutOrd16",
                          "DBcb_MkSal", "DBcb_ModKCO", "DBcb_CuRealiz", "DBcb_Mese"})
        w->code(QLatin1String(c), 0);
    // The caller owns the window. The form and its controls are destroyed with the pointer, so it
    // must be kept for as long as a builder reads them.
    return w;
}

// The salary data of the golden month rows (derivations in golden/DERIVATIONS.md).
inline std::unique_ptr<TestWindow> GoldenDaSalWindow(int components = 0, int bonuses = 0) {
    // Starts from the zeroed window and overrides only what follows; the rest stays at "0", code 0
    // or unticked, for example DBtx_ZConc(2) and DBcb_TipAng. By default there are no component or
    // bonus boxes; those a test asks for hold "0".
    auto w = DaSalWindow(components, bonuses);
    // The spaces around " Popescu Ion " and the apostrophe in "a'b" are part of the data: trimming
    // or tidying them gives the builders a different input from the one the golden rows belong to.
    const std::pair<const char*, const char*> texts[] = {
        {"DBtx_Marca", "1"},          {"DBtx_NuPre", " Popescu Ion "}, {"DBtx_Ind", "a'b"},
        {"DBtx_OreZi", "8"},          {"DBtx_OreNormZi", "8"},         {"DBtx_Norma", "1"},
        {"DBtx_Vec", "12 ani"},       {"TxFm_vec", "3"},               {"DBtx_ZConc(0)", "21"},
        {"DBtx_ZConc(1)", "2"},       {"DBtx_ZConc(3)", "1"},          {"DBtx_SalNeg", "4300"},
        {"DBtx_Salar", "4200"},       {"TxFm_CfDedC", "1"},            {"DBtx_DedPersBz", "300"},
        {"DBtx_SalBaza", "4200"},     {"DBtx_Grupa", "0"}};
    for (const auto& [c, t] : texts) w->text(QLatin1String(c), QString::fromUtf8(t));
    // Each combo box already holds code 0, so code() appends the new code as a second entry and
    // selects it: DBcb_Func ends with entries 0 and 3, on 3.
    const std::pair<const char*, int> codes[] = {{"DBcb_LocM", 1},     {"DBcb_Func", 3},  {"DBcb_TipContr", 1},
                                                 {"DBcb_TipAsigD112", 2}, {"cb_ImpozitT", 1}, {"DBcb_Retea", 3}};
    for (const auto& [c, id] : codes) w->code(QLatin1String(c), id);
    // An array element is addressed by its full name, as in DBck_Pilon2(0). A name that matches no
    // check box is reported by check() as a test failure.
    for (const char* c : {"DBck_CuTichMasa", "DBck_Pilon2(0)", "DBck_CuFGarS", "DBck_CuDeduceri", "DBck_DedDinPIn"})
        w->check(QLatin1String(c), true);
    return w;
}

inline std::unique_ptr<TestWindow> AlteSumWindow() {
    // The names listed here are all line edits. The boxes of schema::kOtherSums are added from the
    // table itself, so a new entry there gets its control without a change here. add() does not
    // look for an existing control, so a name belongs either in this list or in the table.
    auto w = std::make_unique<TestWindow>(
        QStringLiteral("frmC_AlteSum"),
        std::initializer_list<Named>{
            {"DBtx_Marca"}, {"DBtx_Nume"}, {"DBtx_Diferente"},
            {"DBtx_RegulImpo"}, {"DBtx_DifRestP"}, {"DBtx_DifRestP2"}, {"DBtx_TichMasa"}, {"DBtx_MobilitateLC"},
            {"DBtx_HranaLC"}, {"DBtx_ChirieLC"}, {"DBtx_TurismLC"}, {"DBtx_PensieLC"}, {"DBtx_PensieDedTOT"},
            {"DBtx_SanatateLC"}, {"DBtx_SanatateDedTOT"}, {"DBtx_TeleMuncaLC"}, {"DBtx_SportLC"},
            {"DBtx_SportDedTOT"}, {"DBtx_LeiSportAngajatLC"}, {"DBtx_LeiSportAngajatDedTOT"},
            {"DBtx_LeiEDUAngajatLC"}, {"DBtx_LeiEDUAngajatDed"}, {"DBtx_EDUUnitateLC"},
            {"DBtx_EDUUnitateLC_nrcopii"}, {"DBtx_Dobanda1"}, {"DBtx_Dobanda2"}, {"DBtx_LeiTransport"},
            {"DBtx_DiurnaRO_zile"}, {"DBtx_DiurnaRO_total"}, {"DBtx_DiurnaRO_ded"}, {"DBtx_DiurnaStrain_zile"},
            {"DBtx_DiurnaStrain_total"}, {"DBtx_DiurnaStrain_ded"}, {"DBtx_DiurnaTotal_ded"},
            {"DBtx_Adaos", {0, 1}}, {"DBtx_Dimin", {0, 1}}, {"DBtx_Penal", {0, 1}}, {"DBtx_PremProc", {0, 1}},
            {"DBtx_ComExam"}, {"DBtx_AlteFond"}, {"DBtx_AlteImpo"}, {"DBtx_AlteDed"}, {"DBtx_PrimaSanDedLC"},
            {"DBtx_PrimaSanDedTOT"}, {"DBtx_Neimpo"}, {"DBtx_DifSom"}, {"DBtx_DifCAS"}, {"DBtx_DifAsS"},
            {"DBtx_DifImp"}, {"DBtx_LDCMFS"}, {"DBtx_ZDCMFS"}, {"DBtx_LDCMCAS"}, {"DBtx_ZDCMCAS"},
            {"DBtx_PensFac"}, {"DBtx_AlteDedEfCum"},
            {"DBtx_DifBCCiSom"}, {"DBtx_DifBCCiAsS"}, {"DBtx_DifBCCiCAS"}, {"DBtx_DifBCImpozit"},
            {"DBtx_DifBCImpozit_FDed"}, {"DBtx_TichCadou"},
            {"DBtx_Avantaje"}});
    // A box for each element of the window's table (schema/OtherSums.h).
    for (const schema::OtherSum& e : schema::kOtherSums) w->addControl(QLatin1String(e.box));
    // Runs after the loop so that the line edits made from the table hold "0" as well.
    w->fillTexts(QStringLiteral("0"));
    return w;
}

inline std::unique_ptr<TestWindow> AvansWindow() {
    // The helpers of TestWindow find controls by exact name, case included: ck_StimAvaPc ends in a
    // small c, unlike the other ck_ boxes here, which end in PC.
    auto w = std::make_unique<TestWindow>(
        QStringLiteral("frmC_Avans"),
        std::initializer_list<Named>{
            {"DBtx_Marca"}, {"DBtx_Nume"}, {"DBtx_AvaPlan"}, {"DBtx_Avans"}, {"DBtx_AvaCon"}, {"DBtx_AlteAva"},
            {"DBtx_PremBr", {0, 1}}, {"DBtx_PremAv", {0, 1}}, {"DBtx_PrCoBr"}, {"DBtx_PrCoNet"},
            {"DBtx_Stimulente"}, {"DBtx_StimAva"}, {"DBtx_PremVac"}, {"DBtx_PremVacAva"}, {"DBtx_PremAn"},
            {"DBtx_PremAnAva"}, {"DBtx_Benef"}, {"DBtx_PremSpec"}, {"DBtx_PremCadou"}, {"DBtx_PremSpecPers"},
            {"DBtx_B_TotalR"}, {"DBtx_B_Sarb"}, {"DBtx_B_Pomp"}, {"DBtx_B_SfAn"}, {"DBtx_B_1"}, {"DBtx_B_2"},
            {"DBtx_B_3"}, {"DBtx_B_Comp"}, {"ck_AvansPC"}, {"ck_AvaConPC"}, {"ck_AlteAvaPC"},
            {"ck_PremAvaPC", {0, 1}}, {"ck_PremConNetPC"}, {"ck_StimAvaPc"}, {"ck_PremVacAvaPC"},
            {"ck_PremAnAvaPC"}});
    // Sets the amounts only. The ck_ boxes stay unticked until a test calls check().
    w->fillTexts(QStringLiteral("0"));
    return w;
}

inline std::unique_ptr<TestWindow> PontajWindow(int hourly, int percent, int notGranted) {
    // The fixed controls come from the list, and the arrays sized by the caller follow below. The
    // meal-ticket box is ck_CuTichMasa here but DBck_CuTichMasa in the salary-data window, so a
    // name cannot be carried over from one window to the other.
    auto w = std::make_unique<TestWindow>(
        QStringLiteral("frmC_Pontaj"),
        std::initializer_list<Named>{
            {"DBtx_Marca"}, {"DBtx_Nume"}, {"DBtx_OreEfLuc"}, {"DBtx_ZileEfLuc"}, {"DBtx_SalEfLuc"},
            {"DBtx_NrTichMasa"}, {"DBtx_ValTichMasa"}, {"DBtx_OreInvo"}, {"DBtx_ZCFS_CV"}, {"DBtx_ZStudii"},
            {"DBtx_LZStudii"}, {"DBtx_LeiStudii"}, {"DBtx_OreNemot"}, {"DBtx_ZCFS_FV"}, {"DBtx_ZLipsa"},
            {"DBtx_ZBICop"}, {"DBtx_ZSuspTot"}, {"DBtx_ZSuspClc"}, {"DBtx_ZSuspMan"}, {"DBtx_OreAcord"},
            {"DBtx_LeiAcord"}, {"DBtx_OreRegie"}, {"DBtx_LeiRegie"}, {"DBtx_OreRealizate"}, {"DBtx_RealBN"},
            {"DBtx_Realiz"}, {"DBtx_LeiReal"}, {"DBtx_SalBz"}, {"DBtx_OreZLib"}, {"DBtx_LeiZLib"},
            {"DBtx_OreCuOra"}, {"DBtx_LeiOra"}, {"DBtx_LeiCuOra"}, {"DBtx_OreGarda", {0, 1, 2, 3}},
            {"DBtx_LeiGarda"}, {"DBtx_OreNoapte"}, {"DBtx_LeiNoapte"}, {"DBtx_OreSup", {0, 1, 2}},
            {"DBtx_LeiSupli"}, {"DBtx_ZCon"}, {"DBtx_MedZCo1"}, {"DBtx_MedZCo2"}, {"DBtx_LeiCon"},
            {"DBtx_ZCompConc"}, {"DBtx_LeiCompConc"}, {"DBtx_ZEvFam"}, {"DBtx_LZEvFam"}, {"DBtx_LeiEvFam"},
            {"DBtx_ZOblig"}, {"DBtx_LZOblig"}, {"DBtx_LeiOblig"}, {"DBtx_OreIntre"}, {"DBtx_PrIntre"},
            {"DBtx_LeiIntre"}, {"DBtx_ZDeleg"}, {"DBtx_LZDeleg"}, {"DBtx_ODeleg"}, {"DBtx_LODeleg"},
            {"DBtx_LeiDeleg"}, {"DBtx_OreReduse"}, {"DBtx_BzOreReduse"}, {"DBtx_LeiOreReduse"}, {"DBtx_OreGreva"},
            {"DBtx_Zile75"}, {"DBtx_LZ75"}, {"DBtx_Lei75"}, {"DBtx_Zile75Plus"}, {"DBtx_LZ75Plus"},
            {"DBtx_Lei75Plus"}, {"DBtx_ZileTM"}, {"DBtx_LZTM"}, {"DBtx_LeiTM"}, {"DBtx_ZileIB"}, {"DBtx_LZIB"},
            {"DBtx_LeiIB"}, {"DBtx_ZSoTeh"}, {"DBtx_LeiSoTeh"}, {"TxFm_ProcReal"}, {"ck_CuTichMasa"},
            {"ck_ExcTichMasa"}});
    // The three counts are independent and are not checked against each other. PontajWindow(2, 1,
    // 3) adds two each of DBtx_OreSp and DBtx_LeiSp, one each of DBtx_PrSp and DBtx_LeiSpPr, and
    // three DBck_NeacSp, nine controls in all. DBtx_OreSup is a different, fixed array.
    w->addArray(QStringLiteral("DBtx_OreSp"), hourly);
    w->addArray(QStringLiteral("DBtx_LeiSp"), hourly);
    w->addArray(QStringLiteral("DBtx_PrSp"), percent);
    w->addArray(QStringLiteral("DBtx_LeiSpPr"), percent);
    w->addArray(QStringLiteral("DBck_NeacSp"), notGranted);
    // Must follow the addArray calls, or the hourly and percent boxes would be left empty and not
    // "0".
    w->fillTexts(QStringLiteral("0"));
    return w;
}

inline std::unique_ptr<TestWindow> FBWindow() {
    // Several arrays have gaps, for example DBtx_zB with 1, 3, 4, 6, 9 and 10, so their numbers
    // are written out; addArray could only count up from 0. Setting an element that is not listed,
    // such as DBtx_zB(2), is reported by text() as a test failure. The TxDt_ names become date
    // boxes and DBgr_FB a grid.
    auto w = std::make_unique<TestWindow>(
        QStringLiteral("frmC_FB"),
        std::initializer_list<Named>{
            {"DBtx_Marca"}, {"DBtx_Nume"}, {"DBtx_zBU"}, {"DBtx_zBA"}, {"DBtx_zBCal"}, {"DBtx_zBCalTotale"},
            {"DBtx_PrMaj"}, {"DBtx_CodIAS"}, {"DBtx_zClcFB"}, {"DBtx_PrClcFB"}, {"DBtx_CodDiag"},
            {"DBtx_Cod_Contag"}, {"DBtx_Cod_Urg"}, {"DBtx_CodPonU"}, {"DBtx_CodPonA"},
            {"DBtx_zB", {1, 3, 4, 6, 9, 10}}, {"DBtx_LB", {0, 1, 3, 4}}, {"DBtx_CMser", {0, 1}},
            {"DBtx_CMnr", {0, 1}}, {"DBtx_zBT", {0, 1, 2, 4, 8}}, {"DBtx_LBT", {0, 1, 3, 4, 5}},
            {"txFm_BazaZil"}, {"txFm_SLuniFB"}, {"txFm_SumaZil"}, {"txFm_NrAvizMedic"}, {"txtCNPCopil"},
            {"TxDt_FB", {0, 1}}, {"TxDt_PlAsig"}, {"TxDt_Acordarii"}, {"TxDt_AvizDSP"}, {"TxDt_CMI", {0, 1}},
            {"DBck_Aviz"}, {"DBck_Urg_mc"}, {"DBck_CC_CFP"}, {"DBck_InContin"}, {"DBck_IntroMan"},
            {"DBck_AcceptSZil"}, {"DBck_RecalcProcFB"}, {"DBck_ProgramNational"}, {"DBck_Baza2"},
            {"DBcb_TipBoala"}, {"DBcb_LocPrescriere"}, {"DBgr_FB"}});
    // The two combo boxes are left without any entry, unlike those of DaSalWindow, so a test that
    // needs a code in them calls code() first.
    w->fillTexts(QStringLiteral("0"));
    return w;
}

// clang-format on

}  // namespace staff_test

}  // namespace corvalt::staff
