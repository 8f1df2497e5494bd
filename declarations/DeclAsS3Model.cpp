#include "declarations/DeclAsS3Model.h"

namespace corvalt::declarations::declass3 {

namespace {

// The window's controls in screen order, tab by tab.
// clang-format off
const Control kControlsArray[] = {
    {"DBtx_DenAtor", "Angajator - Denumire : ", Kind::Text, 0, "", 50, false, true, Edit::Always, false},
    {"DBtx_CF", "CF sau CUI :", Kind::Text, 0, "", 10, true, false, Edit::Never, false},
    {"DBtx_CNPA", "/ CNP :", Kind::Text, 0, "", 13, true, false, Edit::Never, false},
    {"DBtx_RC(0)", "Numar in Reg. Com. :", Kind::Text, 0, "", 3, false, true, Edit::Never, false},
    {"DBtx_RC(1)", "/", Kind::Text, 0, "", 5, true, false, Edit::Never, false},
    {"DBtx_RC(2)", "/", Kind::Text, 0, "", 4, true, false, Edit::Never, false},
    {"DBtx_BzClcAsSU(0)", "Baza de calcul pt. Angajator :", Kind::Text, 0, "", 11, true, false, Edit::Never, false},
    {"DBtx_BzClcAsSU(1)", "", Kind::Text, 0, "", 11, true, false, Edit::UnlessAccFS, false},
    {"DBck_AccFS", "Accept :", Kind::Check, 0, "", 0, false, false, Edit::Always, false},
    {"DBtx_ConAsSClc", "Contributie datorata LC :", Kind::Text, 0, "", 11, true, false, Edit::Never, false},
    {"DBtx_Dato(0)", "total :", Kind::Text, 0, "fr_Dato(0)", 10, true, false, Edit::Always, false},
    {"DBtx_Dato(1)", "luna curenta :", Kind::Text, 0, "fr_Dato(0)", 10, true, false, Edit::Always, false},
    {"DBtx_Vir(0)", "total :", Kind::Text, 0, "fr_Vir(0)", 10, true, false, Edit::Always, false},
    {"DBtx_Vir(1)", "luna curenta :", Kind::Text, 0, "fr_Vir(0)", 10, true, false, Edit::Always, false},
    {"DBtx_Dato(2)", "total :", Kind::Text, 0, "fr_Dato(1)", 10, true, false, Edit::Never, false},
    {"DBtx_Dato(3)", "luna curenta :", Kind::Text, 0, "fr_Dato(1)", 10, true, false, Edit::Never, false},
    {"DBtx_Vir(2)", "total :", Kind::Text, 0, "fr_Vir(1)", 10, true, false, Edit::Never, false},
    {"DBtx_Vir(3)", "luna curenta :", Kind::Text, 0, "fr_Vir(1)", 10, true, false, Edit::Never, false},
    {"DBtx_LocCAsS", "Localitate :", Kind::Text, 0, "fr_DetCAsS", 0, false, false, Edit::Never, false},
    {"DBtx_StrCAsS", "Strada :", Kind::Text, 0, "fr_DetCAsS", 0, false, false, Edit::Never, false},
    {"DBtx_NrCAsS", "Nr. :", Kind::Text, 0, "fr_DetCAsS", 0, false, false, Edit::Never, false},
    {"DBtx_JudSecCAsS", "Judet / Sector :", Kind::Text, 0, "fr_DetCAsS", 0, false, false, Edit::Never, false},
    {"DBtx_TelFax", "Telefon / Fax :", Kind::Text, 0, "fr_DetCAsS", 0, false, false, Edit::Never, false},
    {"DBtx_DirPresCAsS", "Director / Presedinte general :", Kind::Text, 0, "fr_DetCAsS", 0, false, false, Edit::Never, false},

    {"DBtx_TotFSBR", "Total FS brute realizate :", Kind::Text, 1, "", 12, true, false, Edit::Never, true},
    {"DBck_AccTConCI", "Accept :", Kind::Check, 1, "", 0, false, false, Edit::Always, true},
    {"DBtx_TConCI", "Tot. contrib. dat. pt. conc. si ind. :", Kind::Text, 1, "", 12, true, false, Edit::UnlessAccTConCI, true},
    {"DBtx_TotIndSupFAAMBP", "Tot. indem. sup. din FAAMBP :", Kind::Text, 1, "", 12, true, false, Edit::Never, true},
    {"DBtx_TotConPtCISupFAAMBP", "Tot. contrib. dat. pt. C si I sup. FAMBP :", Kind::Text, 1, "", 12, true, false, Edit::Never, true},
    {"DBtx_TotConDatFNUASS", "Total contrib. datorate FNUASS pt. conc. si indemn. :", Kind::Text, 1, "", 13, true, false, Edit::Never, true},
    {"DBtx_TotCuantFNU", "Total cuantum prestatii de suportat din bugetul FNUASS :", Kind::Text, 1, "", 13, true, false, Edit::Never, true},
    {"DBtx_Tot_Anter", "Total suma de recup. la FNUASS pt. conc. si ind. din luna / lunile anter. fara cerere de restituire :", Kind::Text, 1, "", 13, true, false, Edit::Always, true},
    {"DBtx_Compensat", "Total suma recuperata de angajator din contributia lunii curente :", Kind::Text, 1, "", 13, true, false, Edit::Never, true},
    {"DBck_Blocat", "Blocat :", Kind::Check, 1, "", 0, false, false, Edit::Always, true},
    {"DBtx_TotVirFNU", "Total suma de virat la FNUASS :", Kind::Text, 1, "", 13, true, false, Edit::UnlessBlocat, true},
    {"DBtx_TotRecFNU", "Total suma de recuperat de la FNUASS :", Kind::Text, 1, "", 13, true, false, Edit::UnlessBlocat, true},
    {"DBtx_NrAngaj", "Nr. angajati :", Kind::Text, 1, "", 6, true, false, Edit::Never, true},
    {"DBtx_NrFile", "Nr. file anexa 2 :", Kind::Text, 1, "", 3, true, false, Edit::Always, true},

    {"DBtx_AdrLoc", "Localitate : ", Kind::Text, 2, "fr_Adr", 25, false, true, Edit::Always, true},
    {"DBtx_AdrStr", "Strada : ", Kind::Text, 2, "fr_Adr", 25, false, true, Edit::Always, true},
    {"DBtx_AdrNr", "Numar : ", Kind::Text, 2, "fr_Adr", 10, false, true, Edit::Always, true},
    {"DBtx_AdrBl", "Bloc : ", Kind::Text, 2, "fr_Adr", 10, false, true, Edit::Always, true},
    {"DBtx_AdrSc", "Scara : ", Kind::Text, 2, "fr_Adr", 5, false, true, Edit::Always, true},
    {"DBtx_AdrEt", "Etaj : ", Kind::Text, 2, "fr_Adr", 2, false, true, Edit::Always, true},
    {"DBtx_AdrAp", "Ap. : ", Kind::Text, 2, "fr_Adr", 3, false, true, Edit::Always, true},
    {"DBtx_AdrSect", "Sector : ", Kind::Text, 2, "fr_Adr", 2, true, false, Edit::Always, true},
    {"DBtx_AdrTel", "Tel. : ", Kind::Text, 2, "fr_Adr", 15, false, false, Edit::Always, true},
    {"DBtx_CodCAsS", "Cod casa san. : ", Kind::Text, 2, "fr_Adr", 2, false, true, Edit::Always, true},
    {"DBtx_eMail", "e-mail : ", Kind::Text, 2, "fr_Adr", 50, false, false, Edit::Always, true},
    {"DBtx_Banca(0)", "1 - Banca : ", Kind::Text, 2, "fr_Banci", 25, false, true, Edit::Always, true},
    {"DBtx_Fili(0)", "Filiala : ", Kind::Text, 2, "fr_Banci", 25, false, true, Edit::Always, true},
    {"DBtx_Cont(0)", "Cont : ", Kind::Text, 2, "fr_Banci", 25, false, true, Edit::Always, true},
    {"DBtx_Banca(1)", "2 - Banca : ", Kind::Text, 2, "fr_Banci", 25, false, true, Edit::Always, true},
    {"DBtx_Fili(1)", "Filiala : ", Kind::Text, 2, "fr_Banci", 25, false, true, Edit::Always, true},
    {"DBtx_Cont(1)", "Cont : ", Kind::Text, 2, "fr_Banci", 25, false, true, Edit::Always, true},
    {"DBtx_RepLeg(0)", "Nume :", Kind::Text, 2, "fr_RepLeg", 30, false, true, Edit::Always, true},
    {"DBtx_RepLeg(1)", "Prenume :", Kind::Text, 2, "fr_RepLeg", 30, false, true, Edit::Always, true},
    {"DBtx_Functia", "Functia:", Kind::Text, 2, "fr_RepLeg", 30, false, true, Edit::Always, true},
    {"TxDt_DataLich", "Data lichidarii drepturilor salariale :", Kind::Date, 2, "", 0, false, false, Edit::Always, true},
};
// clang-format on

const std::pair<const char*, const char*> kFramesArray[] = {
    {"fr_Dato(0)", " Datorata"}, {"fr_Vir(0)", " Virata "},       {"fr_Dato(1)", " Datorata"},
    {"fr_Vir(1)", " Virata "},   {"fr_DetCAsS", " Detalii Casa Asigurari Sanatate "},
    {"fr_Adr", " Adresa "},      {"fr_Banci", " Banci / conturi"}, {"fr_RepLeg", " Reprezentant legal "},
};

// The A1 columns of tab 2 and 3 boxes, as ShowValues and the in-memory copy use them.
const std::pair<const char*, const char*> kSummaryBoxesArray[] = {
    {"DBtx_TConCI", "Tot_Contrib"},          {"DBtx_TotIndSupFAAMBP", "FAAMBP"},
    {"DBtx_TotConPtCISupFAAMBP", "C_FAAMBP"}, {"DBtx_TotConDatFNUASS", "Fond_Contr"},
    {"DBtx_TotCuantFNU", "Tot_Cuant_FN"},    {"DBtx_Tot_Anter", "Tot_Anter"},
    {"DBtx_Compensat", "Compensat"},         {"DBtx_TotVirFNU", "Tot_Virat"},
    {"DBtx_TotRecFNU", "Tot_Recup"},         {"DBtx_NrAngaj", "Nr_Angaj"},
    {"DBtx_NrFile", "NrF"},
};
const std::pair<const char*, const char*> kAddressBoxesArray[] = {
    {"DBtx_AdrLoc", "Adr_Loc"}, {"DBtx_AdrStr", "Adr_Str"}, {"DBtx_AdrNr", "Adr_Nr"},   {"DBtx_AdrBl", "Adr_Bl"},
    {"DBtx_AdrSc", "Adr_Sc"},   {"DBtx_AdrEt", "Adr_Et"},   {"DBtx_AdrAp", "Adr_Ap"},   {"DBtx_AdrTel", "Adr_Tel"},
    {"DBtx_CodCAsS", "Adr_Jud"}, {"DBtx_AdrSect", "Adr_Sect"}, {"DBtx_eMail", "E_mail"},
    {"DBtx_Banca(0)", "B1"},     {"DBtx_Fili(0)", "F1"},       {"DBtx_Cont(0)", "C1"},
    {"DBtx_Banca(1)", "B2"},     {"DBtx_Fili(1)", "F2"},       {"DBtx_Cont(1)", "C2"},
};

}  // namespace

const std::span<const Control> kControls{kControlsArray};
const std::span<const std::pair<const char*, const char*>> kFrames{kFramesArray};
const std::span<const std::pair<const char*, const char*>> kSummaryBoxes{kSummaryBoxesArray};
const std::span<const std::pair<const char*, const char*>> kAddressBoxes{kAddressBoxesArray};

}  // namespace corvalt::declarations::declass3
