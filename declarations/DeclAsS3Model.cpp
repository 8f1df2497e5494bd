/*
 * Describes the window as constant tables: its controls, the frames around them, and the record
 * columns behind two sets of boxes. The tables refer to one another by control or frame name, as
 * plain strings that the compiler does not compare, so a renamed control has to be changed in each
 * table that mentions it. The arrays stay private to this unit and are reached through the spans
 * at the end. Nothing here runs logic or changes after start-up.
 */
#include "declarations/DeclAsS3Model.h"

namespace corvalt::declarations::declass3 {

using shell::EditRule;

namespace {

// The window's controls in screen order, tab by tab.
// clang-format off
const Control kControlsArray[] = {
    {.name = "DBtx_DenAtor", .caption = "Angajator - Denumire : ", .kind = Kind::Text, .length = 50, .upper = true},
    {.name = "DBtx_CF", .caption = "CF sau CUI :", .kind = Kind::Text, .length = 10, .number = true, .edit = EditRule::Never},
    {.name = "DBtx_CNPA", .caption = "/ CNP :", .kind = Kind::Text, .length = 13, .number = true, .edit = EditRule::Never},
    {.name = "DBtx_RC(0)", .caption = "Numar in Reg. Com. :", .kind = Kind::Text, .length = 3, .upper = true, .edit = EditRule::Never},
    {.name = "DBtx_RC(1)", .caption = "/", .kind = Kind::Text, .length = 5, .number = true, .edit = EditRule::Never},
    {.name = "DBtx_RC(2)", .caption = "/", .kind = Kind::Text, .length = 4, .number = true, .edit = EditRule::Never},
    {.name = "DBtx_BzClcAsSU(0)", .caption = "Baza de calcul pt. Angajator :", .kind = Kind::Text, .length = 11, .number = true, .edit = EditRule::Never},
    {.name = "DBtx_BzClcAsSU(1)", .caption = "", .kind = Kind::Text, .length = 11, .number = true, .edit = EditRule::UnlessTicked, .master = "DBck_AccFS"},
    {.name = "DBck_AccFS", .caption = "Accept :", .kind = Kind::Check},
    {.name = "DBtx_ConAsSClc", .caption = "Contributie datorata LC :", .kind = Kind::Text, .length = 11, .number = true, .edit = EditRule::Never},
    {.name = "DBtx_Dato(0)", .caption = "total :", .kind = Kind::Text, .group = "fr_Dato(0)", .length = 10, .number = true},
    {.name = "DBtx_Dato(1)", .caption = "luna curenta :", .kind = Kind::Text, .group = "fr_Dato(0)", .length = 10, .number = true},
    {.name = "DBtx_Vir(0)", .caption = "total :", .kind = Kind::Text, .group = "fr_Vir(0)", .length = 10, .number = true},
    {.name = "DBtx_Vir(1)", .caption = "luna curenta :", .kind = Kind::Text, .group = "fr_Vir(0)", .length = 10, .number = true},
    {.name = "DBtx_Dato(2)", .caption = "total :", .kind = Kind::Text, .group = "fr_Dato(1)", .length = 10, .number = true, .edit = EditRule::Never},
    {.name = "DBtx_Dato(3)", .caption = "luna curenta :", .kind = Kind::Text, .group = "fr_Dato(1)", .length = 10, .number = true, .edit = EditRule::Never},
    {.name = "DBtx_Vir(2)", .caption = "total :", .kind = Kind::Text, .group = "fr_Vir(1)", .length = 10, .number = true, .edit = EditRule::Never},
    {.name = "DBtx_Vir(3)", .caption = "luna curenta :", .kind = Kind::Text, .group = "fr_Vir(1)", .length = 10, .number = true, .edit = EditRule::Never},
    {.name = "DBtx_LocCAsS", .caption = "Localitate :", .kind = Kind::Text, .group = "fr_DetCAsS", .edit = EditRule::Never},
    {.name = "DBtx_StrCAsS", .caption = "Strada :", .kind = Kind::Text, .group = "fr_DetCAsS", .edit = EditRule::Never},
    {.name = "DBtx_NrCAsS", .caption = "Nr. :", .kind = Kind::Text, .group = "fr_DetCAsS", .edit = EditRule::Never},
    {.name = "DBtx_JudSecCAsS", .caption = "Judet / Sector :", .kind = Kind::Text, .group = "fr_DetCAsS", .edit = EditRule::Never},
    {.name = "DBtx_TelFax", .caption = "Telefon / Fax :", .kind = Kind::Text, .group = "fr_DetCAsS", .edit = EditRule::Never},
    {.name = "DBtx_DirPresCAsS", .caption = "Director / Presedinte general :", .kind = Kind::Text, .group = "fr_DetCAsS", .edit = EditRule::Never},

    {.name = "DBtx_TotFSBR", .caption = "Total FS brute realizate :", .kind = Kind::Text, .page = 1, .length = 12, .number = true, .edit = EditRule::Never},
    {.name = "DBck_AccTConCI", .caption = "Accept :", .kind = Kind::Check, .page = 1},
    {.name = "DBtx_TConCI", .caption = "Tot. contrib. dat. pt. conc. si ind. :", .kind = Kind::Text, .page = 1, .length = 12, .number = true, .edit = EditRule::UnlessTicked, .master = "DBck_AccTConCI"},
    {.name = "DBtx_TotIndSupFAAMBP", .caption = "Tot. indem. sup. din FAAMBP :", .kind = Kind::Text, .page = 1, .length = 12, .number = true, .edit = EditRule::Never},
    {.name = "DBtx_TotConPtCISupFAAMBP", .caption = "Tot. contrib. dat. pt. C si I sup. FAMBP :", .kind = Kind::Text, .page = 1, .length = 12, .number = true, .edit = EditRule::Never},
    {.name = "DBtx_TotConDatFNUASS", .caption = "Total contrib. datorate FNUASS pt. conc. si indemn. :", .kind = Kind::Text, .page = 1, .length = 13, .number = true, .edit = EditRule::Never},
    {.name = "DBtx_TotCuantFNU", .caption = "Total cuantum prestatii de suportat din bugetul FNUASS :", .kind = Kind::Text, .page = 1, .length = 13, .number = true, .edit = EditRule::Never},
    {.name = "DBtx_Tot_Anter", .caption = "Total suma de recup. la FNUASS pt. conc. si ind. din luna / lunile anter. fara cerere de restituire :", .kind = Kind::Text, .page = 1, .length = 13, .number = true},
    {.name = "DBtx_Compensat", .caption = "Total suma recuperata de angajator din contributia lunii curente :", .kind = Kind::Text, .page = 1, .length = 13, .number = true, .edit = EditRule::Never},
    {.name = "DBck_Blocat", .caption = "Blocat :", .kind = Kind::Check, .page = 1},
    {.name = "DBtx_TotVirFNU", .caption = "Total suma de virat la FNUASS :", .kind = Kind::Text, .page = 1, .length = 13, .number = true, .edit = EditRule::UnlessTicked, .master = "DBck_Blocat"},
    {.name = "DBtx_TotRecFNU", .caption = "Total suma de recuperat de la FNUASS :", .kind = Kind::Text, .page = 1, .length = 13, .number = true, .edit = EditRule::UnlessTicked, .master = "DBck_Blocat"},
    {.name = "DBtx_NrAngaj", .caption = "Nr. angajati :", .kind = Kind::Text, .page = 1, .length = 6, .number = true, .edit = EditRule::Never},
    {.name = "DBtx_NrFile", .caption = "Nr. file anexa 2 :", .kind = Kind::Text, .page = 1, .length = 3, .number = true},

    {.name = "DBtx_AdrLoc", .caption = "Localitate : ", .kind = Kind::Text, .group = "fr_Adr", .page = 2, .length = 25, .upper = true},
    {.name = "DBtx_AdrStr", .caption = "Strada : ", .kind = Kind::Text, .group = "fr_Adr", .page = 2, .length = 25, .upper = true},
    {.name = "DBtx_AdrNr", .caption = "Numar : ", .kind = Kind::Text, .group = "fr_Adr", .page = 2, .length = 10, .upper = true},
    {.name = "DBtx_AdrBl", .caption = "Bloc : ", .kind = Kind::Text, .group = "fr_Adr", .page = 2, .length = 10, .upper = true},
    {.name = "DBtx_AdrSc", .caption = "Scara : ", .kind = Kind::Text, .group = "fr_Adr", .page = 2, .length = 5, .upper = true},
    {.name = "DBtx_AdrEt", .caption = "Etaj : ", .kind = Kind::Text, .group = "fr_Adr", .page = 2, .length = 2, .upper = true},
    {.name = "DBtx_AdrAp", .caption = "Ap. : ", .kind = Kind::Text, .group = "fr_Adr", .page = 2, .length = 3, .upper = true},
    {.name = "DBtx_AdrSect", .caption = "Sector : ", .kind = Kind::Text, .group = "fr_Adr", .page = 2, .length = 2, .number = true},
    {.name = "DBtx_AdrTel", .caption = "Tel. : ", .kind = Kind::Text, .group = "fr_Adr", .page = 2, .length = 15},
    {.name = "DBtx_CodCAsS", .caption = "Cod casa san. : ", .kind = Kind::Text, .group = "fr_Adr", .page = 2, .length = 2, .upper = true},
    {.name = "DBtx_eMail", .caption = "e-mail : ", .kind = Kind::Text, .group = "fr_Adr", .page = 2, .length = 50},
    {.name = "DBtx_Banca(0)", .caption = "1 - Banca : ", .kind = Kind::Text, .group = "fr_Banci", .page = 2, .length = 25, .upper = true},
    {.name = "DBtx_Fili(0)", .caption = "Filiala : ", .kind = Kind::Text, .group = "fr_Banci", .page = 2, .length = 25, .upper = true},
    {.name = "DBtx_Cont(0)", .caption = "Cont : ", .kind = Kind::Text, .group = "fr_Banci", .page = 2, .length = 25, .upper = true},
    {.name = "DBtx_Banca(1)", .caption = "2 - Banca : ", .kind = Kind::Text, .group = "fr_Banci", .page = 2, .length = 25, .upper = true},
    {.name = "DBtx_Fili(1)", .caption = "Filiala : ", .kind = Kind::Text, .group = "fr_Banci", .page = 2, .length = 25, .upper = true},
    {.name = "DBtx_Cont(1)", .caption = "Cont : ", .kind = Kind::Text, .group = "fr_Banci", .page = 2, .length = 25, .upper = true},
    {.name = "DBtx_RepLeg(0)", .caption = "Nume :", .kind = Kind::Text, .group = "fr_RepLeg", .page = 2, .length = 30, .upper = true},
    {.name = "DBtx_RepLeg(1)", .caption = "Prenume :", .kind = Kind::Text, .group = "fr_RepLeg", .page = 2, .length = 30, .upper = true},
    {.name = "DBtx_Functia", .caption = "Functia:", .kind = Kind::Text, .group = "fr_RepLeg", .page = 2, .length = 30, .upper = true},
    {.name = "TxDt_DataLich", .caption = "Data lichidarii drepturilor salariale :", .kind = Kind::Date, .page = 2},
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
// Pairs the boxes of the frames fr_Adr and fr_Banci with their columns, all seventeen of them. The
// names do not always follow one another, so a column cannot be worked out from its box:
// DBtx_CodCAsS goes with Adr_Jud, and DBtx_eMail with E_mail. The bank boxes count from 0 and
// their columns from 1, so DBtx_Banca(0) pairs with B1 and DBtx_Banca(1) with B2. DBtx_AdrSect is
// the one box here marked as a number in the controls table; the others hold text. The
// representative's boxes and the date on the same page are not listed.
const std::pair<const char*, const char*> kAddressBoxesArray[] = {
    {"DBtx_AdrLoc", "Adr_Loc"}, {"DBtx_AdrStr", "Adr_Str"}, {"DBtx_AdrNr", "Adr_Nr"},   {"DBtx_AdrBl", "Adr_Bl"},
    {"DBtx_AdrSc", "Adr_Sc"},   {"DBtx_AdrEt", "Adr_Et"},   {"DBtx_AdrAp", "Adr_Ap"},   {"DBtx_AdrTel", "Adr_Tel"},
    {"DBtx_CodCAsS", "Adr_Jud"}, {"DBtx_AdrSect", "Adr_Sect"}, {"DBtx_eMail", "E_mail"},
    {"DBtx_Banca(0)", "B1"},     {"DBtx_Fili(0)", "F1"},       {"DBtx_Cont(0)", "C1"},
    {"DBtx_Banca(1)", "B2"},     {"DBtx_Fili(1)", "F2"},       {"DBtx_Cont(1)", "C2"},
};

}  // namespace

// Rows use designated initialisers, which must keep the order in which Control declares its
// members; a member left out takes its default. Each row with EditRule::UnlessTicked names in
// master a check box of the same page: DBtx_TotVirFNU and DBtx_TotRecFNU both depend on
// DBck_Blocat. The master need not come first, since DBtx_BzClcAsSU(1) stands before DBck_AccFS,
// so code that links the two by name cannot count on the check box having been met already. No row
// sets both upper and number, and the rows of fr_DetCAsS set no length and are never edited.
const std::span<const Control> kControls{kControlsArray};
// Each group named in the controls table has its entry here, so a control placed in a new group
// needs a frame added as well. The index in a frame's name is not that of its boxes: fr_Dato(0)
// holds DBtx_Dato(0) and DBtx_Dato(1), while fr_Dato(1) holds DBtx_Dato(2) and DBtx_Dato(3), and
// the fr_Vir frames follow the same pattern. Captions repeat between such frames, so only the name
// tells them apart. The blanks inside the captions are part of the text shown.
const std::span<const std::pair<const char*, const char*>> kFrames{kFramesArray};
// The boxes listed all stand on page 1 and are marked as numbers, so a reader of this table can
// treat its columns alike. DBtx_TotFSBR and the check boxes of that page are left out, and code
// that walks only these pairs does not reach them. Box and column names differ freely, as with
// DBtx_NrFile and NrF, so a new box needs its pair written out here besides its row among the
// controls.
const std::span<const std::pair<const char*, const char*>> kSummaryBoxes{kSummaryBoxesArray};
// A span holds only a pointer and a length and owns nothing; it stays valid because the arrays
// live as long as the program. The length is taken from the array, so a row can be added without
// changing a count. A const at namespace scope is visible to other units only when an extern
// declaration comes before it, so the include at the top has to stay ahead of these definitions.
const std::span<const std::pair<const char*, const char*>> kAddressBoxes{kAddressBoxesArray};

}  // namespace corvalt::declarations::declass3
