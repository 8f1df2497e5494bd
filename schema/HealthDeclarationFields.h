/*
 * Describes, row by row, how the fields of the health-insurance and sick-leave declarations are
 * stored, taken over from the month's data, written to the handed-in file and shown in the window.
 * One row can serve several of these uses: the column comes from its kind and step, the file
 * layout from its place in each form, the take-over from its SQL text and first month, the grid
 * from its position. The words tables repeat the same names in the same order, so a new row needs
 * an entry in both. The tables are constants, and the $ names in their SQL must be replaced before
 * a statement can run.
 */
#pragma once

// The health-insurance and sick-leave declarations' field tables.

#include "schema/DeclarationFieldRows.h"

namespace corvalt::schema {

// ---- The health-insurance and sick-leave declarations' tables, p[Arh]XAs3a ... p[Arh]XAsCMStag.
// Each file is handed in in the forms of its periods: a field's place in each form (0:
// not in it). A field of the file alone (an employer's constant, a value of a joined
// table, a width an earlier form had) is a row of its own of the kind None, named after
// the file's field. "$CF", "$CNPA", "$RJ", "$RN", "$RA", "$NREP", "$PREP" in the file's
// sources stand for the fund's employer identification, "$ID13" for the identifier as a
// text of 13 and "$PERIOD" for the month's year x 12 + month, written in as constants.
struct HealthFile {
    // Four is the upper bound: the certificates fill four places, the insured persons and the
    // summary three, the co-insured and the funds two; places a row leaves out become 0, so the
    // field is absent there. Places run from 1 without a gap within each form, so inserting a
    // field means renumbering the later rows of that form. In kHealthInsured, An has {1, 2, 2} and
    // Ln {2, 1, 1}: the year leads in 2006-01, the month leads in the two later forms. Two rows
    // must not share a place in one form; a stable sort such as DeclOrdered's would simply keep
    // them in table order.
    int place[4] = {};           // the table's forms, in the order its comment gives them
    // Given where the file spells the field differently from the column, or where the row's own
    // name had to differ to stay unique. No name that reaches a file is longer than ten
    // characters, so Tot_Contrib goes out as Tot_Contri and Zi_Baza_Calc as Zi_BZ_Calc. Two rows
    // may give the same file name as long as no form holds both: Nr_Crt with {0, 6, 6, 6} and
    // Nr_crt4 with {6, 0, 0, 0} both write Nr_crt, and each form finds exactly one of them. The
    // tables write "" for no name; the null default applies only when a row leaves the file part
    // out.
    const char* name = nullptr;  // empty: the column
    // Chosen for the file, not derived from the column's kind. CNP is stored as Text of 13, yet
    // goes out as 'N' for the insured persons and as 'C' on the certificates; CtgAs is stored as a
    // number and goes out as 'C', because its source turns the number into a code. The source
    // expression therefore has to yield a value that suits this letter. The rows of type 'D' all
    // have width 8. Rows that are in no form still carry 'N' with width 0, so the letter means
    // something only when one of the places is above 0.
    char type = 0;               // 'N', 'C' or 'D'
    // One width serves every form the row is in, so a field whose width changes between forms
    // needs a second row. Zi_Pre_G1 has places {17, 20, 0} and width 4, and Zi_Pre_G1_2010 has {0,
    // 0, 20} and width 5; both read xCM1.Zi_Pre_G1, so the largest whole number goes from 9999 to
    // 99999 in the third form without a new column. The width is independent of the column's size:
    // Serie_CCM is stored as Text of 10 and takes 5 in the file. It is also unrelated to the
    // grid's width, which is in another unit.
    int width = 0;
    // Above 0 in two rows only, both 'N' with 4 decimals: MedZi, width 12, and MZBCI, width 13.
    // Both are taken over from the same BazaZil, but no form holds the two together: MedZi is at
    // place 23 of the extended annex, MZBCI at place 32 of the 2010-05 form. The other amounts
    // have 0 here and so go out as whole numbers, although their columns are of the same Money0
    // kind. A new field that needs its fraction in the file must say so here, since the column's
    // kind does not supply it.
    int decimals = 0;
    // It relies on the table aliases of its own file's statement: A for the insured, A3b and A3a
    // for the co-insured, A3c, A3a and CAsS for the funds, xCM1 for the summary, CM2 and CA for
    // the certificates. Some texts carry their own alias, such as "$CUI AS CF", so they fit only
    // as whole items of a SELECT list and cannot be wrapped in another expression. For 2007-10,
    // $PERIOD is 2007 x 12 + 10 = 24094, giving FN_CORV_GetTipAsig(24094,A.CtgAs). The funds'
    // SDL_Asig and SVT_Asig are SUMs, so that statement has to group by its other items.
    const char* source = nullptr;  // the statement's expression
};

// How the grid's editor treats a field.
enum HealthGridFlag : int { GridCapitals = 1, GridReadOnly = 2, GridMayBeEmpty = 4, GridLeftAligned = 8 };

// How one field appears in the window's rows. The insured, the co-insured and the certificate
// tables fill it; the funds, the summary and the periods write {0} throughout. The values are
// positional, and a row may stop early: most insured rows end at shown, which leaves flags at 0
// and mask and choice null. DeclGridFields works on spans of DeclField, so these rows do not go
// through it. A new member belongs at the end with a default, because one put in the middle would
// shift the values of every row that is written out.
struct HealthGrid {
    // Numbered separately from the file's places and from the order of the table's rows. The
    // positions run without a gap, 1 to 18 for the insured, 1 to 9 for the co-insured and 1 to 34
    // for the certificates, and hidden fields take a number too. In kHealthCertificates the first
    // row, Id_CM, has position 5 and Cod_Unit, the second, has 1, so the rows have to be sorted
    // before the SELECT list is built. Read this member first: with {0} the text members after it
    // are null pointers, and looking at their first character would be undefined behaviour.
    int pos = 0;                    // 1 the first field of the window's rows; 0 not in them
    // Used by two fields that have no column of their own: xMarca, from "X3A.Marca AS xMarca", and
    // Codif, from "CAsS.Codif". The text is the complete item with its alias, unlike the expr of a
    // DeclField, to which DeclGridDefinition adds " AS " and the name; adding one here as well
    // would give xMarca two aliases and break the statement. Codif needs no alias, because the
    // selected column already bears the row's name. The alias must equal the row's column, as that
    // is the name under which the result can be matched to this row.
    const char* expr = nullptr;     // the statement's item; empty: the table's column
    // Some captions are written to be read across two neighbouring columns: "Nume si" at position
    // 7 is completed by "Prenume coasigurat" at 8, and "CCM -Serie" at 10 by "/ Numar" at 11.
    // Moving one of such a pair without the other leaves half a heading. A caption does not
    // identify a field, since "CCM -Serie" occurs twice on the certificates, for Serie_CCM and for
    // Serie_CCM_. Hidden fields may have one (Cod_CAsS has "CodCasa"), and shown fields may have
    // none, such as MedZi and TipCoAs.
    const char* caption = nullptr;  // empty: none
    // For amounts, the pattern agrees with the decimals of the file: FN has "#######0" and goes
    // out with 0 decimals, MedZi has "######0.0000" and goes out with 4. Changing one without the
    // other would let the window show a precision that the file does not carry. A number pattern
    // does not mean a numeric column: CNP, CNPC and CNPCopil are stored as Text of 13 and still
    // have a pattern of digits. It concerns how a value is displayed; what can be typed is the
    // matter of the mask below.
    const char* format = nullptr;   // empty: none
    // A twip is 1/1440 of an inch, or 1/20 of a point, so the 1500 of CNP is 75 points, which is
    // 100 pixels at 96 dots per inch; a value meant as pixels would give a column about fifteen
    // times too narrow. The width does not decide whether the field is seen: the insured rows' An
    // has 550 and is hidden, while the amounts SDT, SDL, SVT and SVL have 0 and are shown. It says
    // nothing about the length of the stored text or of the file's field.
    int width = 0;                  // twips, 0: the grid's own
    // A field that is not shown still has a position and so is still among the items of the
    // window's rows, which keeps the keys at hand: Id, Cod_Unit, An and Ln are hidden on the
    // insured rows, and Cod_CAsS travels hidden beside the shown Codif. To take a field out of the
    // rows altogether, its position must be 0; setting this to false only hides it. Shown and
    // hidden fields are mixed in the order: on the certificates 28 to 32 are hidden, and 33 and
    // 34, Baza_Calc and Zi_Baza_Calc, are shown.
    bool shown = false;
    // A sum of bits, so test it with & and not with ==. Serie_CCM_ has GridMayBeEmpty |
    // GridCapitals, which is 4 + 1 = 5, and a comparison with GridCapitals alone would miss it.
    // The member is an int because | on two values of the enum gives an int, which does not
    // convert back to the enum by itself. A further flag has to take the next free power of two,
    // 16. Fields that differ in just one rule show the use: Serie_CCM has GridCapitals only, while
    // the series of the first certificate may also be left empty.
    int flags = 0;                 // HealthGridFlag
    // Given for the three dates of the certificates, DataI, DataS and DataAcordCM, as
    // "00/00/0000". Its groups of 2, 2 and 4 digits line up with the day, month and year of their
    // display format, so the two texts have to be changed together. The insured rows' dates Ang
    // and Pl have a format but no mask. Both forms of "none" occur: the certificates' other grid
    // rows write "", while the insured and the co-insured rows leave the member out and it is
    // null. Code that reads it must test the pointer before the first character.
    const char* mask = nullptr;    // the editor's input mask; empty: none
    // Entries are separated by ";" and each is the stored value, a "-" and the text to show: in
    // "0-Ini;1-Rec" the value 1 is shown as Rec, which matches TipD's 0 for initial and 1 for
    // rectifying. An entry's text may be empty, as in "0-" for LocPrescriere, whose column is 0 by
    // default, and a value may be a blank, as in " - " for Tip_Rectif. The values must fit the
    // column: Tip_Rectif is Text of 1, Cod_Indemn Text of 5. A ";" inside a text would start a new
    // entry. CtgAs and TipCoAs also hold codes but have no list here.
    const char* choice = nullptr;  // the choice list; empty: none
};

// One row type serves all six tables, so each row says by its empty parts what it is not: kind
// None means no column, places of 0 no file field, an empty take-over text no value from the pay
// data, grid position 0 no place in the window. The rows are written by position, so members
// cannot be reordered, and a new one goes last with a default that leaves the present rows as they
// are. Texts are const char* so that the tables can be constexpr and inline, shared by every
// source file that includes them without running code at start-up.
struct HealthField {
    // The name has to be unique in its table, which is why a field that changes between forms gets
    // a made-up one: CF13 stands beside CF, Nr_crt4 beside Nr_Crt, Zi_Pre_G1_2010 beside
    // Zi_Pre_G1. For such rows the name goes to the file only if the file part gives no other. For
    // a stored row it is the column name that DeclColumn puts into the table, so renaming it here
    // changes what new databases get and must be matched in the SQL texts that spell it, such as
    // "A.CNP" or "CM2.DataI". The words table has an entry under the same name.
    const char* column = nullptr;  // a field of the file or of the grid alone: its name
    // DeclColumn turns the kind into a column: Key becomes a required Int, Int0 and Money0 get the
    // default 0, and {DeclSql::Text, 13} becomes a text of 13. The default matters to the
    // take-over: TipD has no take-over text, so a row taken over starts at 0, an initial
    // declaration. Text and Date get no default, so they stay null when nothing writes them.
    // AddDeclColumns passes over kind None, which lets rows that exist only in the file or the
    // grid stand among the stored ones without adding anything to the table.
    DeclType sql = {};
    // AddDeclColumns adds a row's column only when this equals the step being run. Here every row
    // has 1: for kHealthInsured, step 1 adds 18 columns from its 28 rows, and the other 10 are of
    // kind None, where the number has no effect on the table. A column added later must carry the
    // number of a new step. Given 1 instead, it would be created in new databases, while one that
    // had already run step 1 would stay without it, and statements naming the column would fail
    // there.
    int since = 0;  // the step of the declarations-health area that added the column
    // The place decides whether this part is used, not whether the row has a column. Cod_Unit is
    // stored and has no place, CF13 has places and no column, and CNP has both. The same field may
    // be stored in one table and only computed in another: CAS_Asig is a column of the insured
    // rows, filled by the take-over from C.Codif, but in kHealthFunds it is of kind None and comes
    // from the joined CAsS.Codif. When a later form replaces a field, the old row keeps its places
    // and gets 0 for the new form, so that earlier months still produce their own layout.
    HealthFile file = {};
    // The take-over's expression over the month's pay rows; empty: not written.
    const char* takeOverSource = nullptr;
    // True for the five amounts of the insured persons, SDT, SDL, SVT, SVL and Baza, and false in
    // every other row of these tables. If one personal code has two rows with SDL 40 and 25, the
    // joined row must hold 65. Numbers that identify or classify, such as Marca, Cod_CAsS and
    // CtgAs, must stay false, as adding them would give a meaningless code. A new amount of the
    // insured persons needs true, or joining the rows would keep one person's figure from one row
    // and lose the rest.
    bool summed = false;  // the rows of one personal code add it up
    // Comes before the take-over's first month in the row, so a row that sets that month has to
    // write its grid part out even if it were {0}. The columns shown need not be columns of the
    // table: xMarca and Codif are of kind None and appear only here, through their expression.
    // Conversely, Baza and CAS_Asig are stored, taken over and written to the extended file, but
    // have {0} and so are not among the window's rows. Adding a field to the grid later changes
    // neither the table nor the file.
    HealthGrid grid = {};
    // Set to kHealth2007L08 in eleven rows of the certificates, from Cod_Urg to Me_Nr. That is
    // 2007 x 12 + 8 = 24092: 2007-07 gives 24091 and is left out, 2007-08 gives 24092 and is
    // written. Counting months this way keeps the comparison right over a year's end, since
    // 2007-12 is 24096 and 2008-01 is 24097. In earlier months numbers such as Sum_Ang keep their
    // default 0, and texts and dates stay null. MedZi has no limit although it reads the same
    // BazaZil as MZBCI, so the daily base is there for earlier months too.
    int takeOverFrom = 0;  // the first month (year x 12 + month) the take-over writes it; 0: every one
};

// ---- The insured persons, p[Arh]XAs3a. The file's forms: 2006-01, 2007-10, 2007-10
// extended (the base and the health fund of each person). The take-over reads the pay
// row Ps, its extension Ex, the person P and the fund C of the month; "$TOTAL" is the
// health contribution from 2006-01 to 2007-09 and 0 in the other months. The window's
// rows read the table as X3A and the funds of the month as CAsS. The grid shows the
// employee number once, in its frozen column: the read-only copy xMarca captioned
// "Marca"; the row's own Marca stays in the rows (0 for a person entered by hand, the
// co-insured and certificate rows hang on it) but is not a second column.
// clang-format off
inline constexpr HealthField kHealthInsured[] = {
    // column    sql                  since file: places  name       type width dec source                                   take-over                     summed grid
    {"Id",       {DeclSql::Identity}, 1, {{0, 0, 0},  "",        'N', 0,  0, ""},                                        "",                            false, {1,  "", "", "", 0, false}},
    {"Cod_Unit", {DeclSql::Key},      1, {{0, 0, 0},  "",        'N', 0,  0, ""},                                        "Ps.Cod_Unit",                 false, {2,  "", "", "", 0, false}},
    {"An",       {DeclSql::Key},      1, {{1, 2, 2},  "AN",      'N', 4,  0, "A.An"},                                    "Ps.Anul",                     false, {3,  "", "", "", 550, false}},
    {"Ln",       {DeclSql::Key},      1, {{2, 1, 1},  "LN",      'N', 2,  0, "A.Ln"},                                    "Ps.Luna",                     false, {4,  "", "", "", 0, false}},
    {"xMarca",   {DeclSql::None},     1, {{0, 0, 0},  "",        'N', 0,  0, ""},                                        "",                            false, {5,  "X3A.Marca AS xMarca", "Marca", "####0", 650, true}},
    {"Marca",    {DeclSql::Int0},     1, {{0, 0, 0},  "",        'N', 0,  0, ""},                                        "Ps.Marca",                    false, {6,  "", "", "####0", 650, false}},
    {"CF",       {DeclSql::None},     1, {{3, 0, 0},  "",        'N', 10, 0, "$CF"},                                     "",                            false, {0}},
    {"CNPA",     {DeclSql::None},     1, {{4, 0, 0},  "",        'N', 13, 0, "$CNPA"},                                   "",                            false, {0}},
    {"CF13",     {DeclSql::None},     1, {{0, 3, 3},  "CF",      'C', 13, 0, "$ID13"},                                   "",                            false, {0}},
    {"RJ",       {DeclSql::None},     1, {{5, 4, 4},  "",        'C', 3,  0, "$RJ"},                                     "",                            false, {0}},
    {"RN",       {DeclSql::None},     1, {{6, 5, 5},  "",        'N', 5,  0, "$RN"},                                     "",                            false, {0}},
    {"RA",       {DeclSql::None},     1, {{7, 6, 6},  "",        'N', 4,  0, "$RA"},                                     "",                            false, {0}},
    {"CNP",      {DeclSql::Text, 13}, 1, {{8, 7, 7},  "",        'N', 13, 0, "A.CNP"},                                   "P.CNP",                       false, {7,  "", "", "############0", 1500, true}},
    {"Nume",     {DeclSql::Text, 30}, 1, {{9, 8, 8},  "NUME",    'C', 30, 0, "A.Nume"},                                  "P.Nume",                      false, {8,  "", "", "", 2500, true, GridCapitals}},
    {"Prenume",  {DeclSql::Text, 30}, 1, {{10, 9, 9}, "PRENUME", 'C', 30, 0, "A.Prenume"},                               "P.Prenume",                   false, {9,  "", "", "", 2500, true, GridCapitals}},
    {"Cod_CAsS", {DeclSql::Int0},     1, {{0, 0, 0},  "",        'N', 0,  0, ""},                                        "COALESCE(P.CodCasaSan,0)",    false, {10, "", "CodCasa", "", 950, false}},
    {"Codif",    {DeclSql::None},     1, {{0, 0, 0},  "",        'N', 0,  0, ""},                                        "",                            false, {11, "CAsS.Codif", "Codif", "", 650, true}},
    {"CtgAs",    {DeclSql::Int0},     1, {{11, 10, 10}, "CAT",   'C', 3,  0, "FN_CORV_GetTipAsig($PERIOD,A.CtgAs)"},     "1",                           false, {12, "", "CtgAsig", "", 2200, true}},
    {"Ang",      {DeclSql::Date},     1, {{12, 11, 11}, "ANG",   'D', 8,  0, "A.Ang"},                                   "P.DataUnit",                  false, {13, "", "Angajat la", "dd/MM/yyyy", 1100, true}},
    {"Pl",       {DeclSql::Date},     1, {{13, 12, 12}, "PL",    'D', 8,  0, "A.Pl"},                                    "P.DataPlec",                  false, {14, "", "Plecat la", "dd/MM/yyyy", 1100, true}},
    {"SDT",      {DeclSql::Money0},   1, {{14, 0, 0}, "",        'N', 12, 0, "A.SDT"},                                   "$TOTAL",                      true,  {15, "", "Datorat tot.", "###########0", 0, true}},
    {"SDL",      {DeclSql::Money0},   1, {{15, 13, 13}, "",      'N', 12, 0, "A.SDL"},                                   "COALESCE(Ps.CiAsS,0)",        true,  {16, "", "Datorat LC", "###########0", 0, true}},
    {"SVT",      {DeclSql::Money0},   1, {{16, 0, 0}, "",        'N', 12, 0, "A.SVT"},                                   "$TOTAL",                      true,  {17, "", "Virat tot.", "###########0", 0, true}},
    {"SVL",      {DeclSql::Money0},   1, {{17, 14, 14}, "",      'N', 12, 0, "A.SVL"},                                   "COALESCE(Ps.CiAsS,0)",        true,  {18, "", "Virat LC", "###########0", 0, true}},
    {"NREP",     {DeclSql::None},     1, {{18, 15, 15}, "",      'C', 30, 0, "$NREP"},                                   "",                            false, {0}},
    {"PREP",     {DeclSql::None},     1, {{19, 16, 16}, "",      'C', 30, 0, "$PREP"},                                   "",                            false, {0}},
    {"Baza",     {DeclSql::Money0},   1, {{0, 0, 17}, "BAZA",    'N', 12, 0, "A.Baza"},                                  "COALESCE(Ps.Baza_CiAsS,0)",   true,  {0}},
    {"CAS_Asig", {DeclSql::Text, 2},  1, {{0, 0, 18}, "CAS_ASIG", 'C', 2, 0, "A.CAS_Asig"},                              "C.Codif",                     false, {0}},
};
// clang-format on

// The words of the employer's identification that the files of annexes a and b write
// in as constants (a file field of the form alone, no column).
// clang-format off
inline constexpr FieldWords kHealthFileCf = {"CF", "codul fiscal al angajatorului", "the employer's fiscal code, a file field of the 2006-01 form"};
// Shared by the words tables of the insured and of the co-insured, so a change of wording reaches
// both. The funds' table has its own entry for CNPA, because there it is a stored column; it is a
// BigInt0, as a code of 13 digits does not fit a 32-bit Int, whose largest value has ten. The
// field is at place 4 in the 2006-01 form and in no later one. The Romanian text has letters
// outside Latin-1, so it cannot be read through QLatin1String the way the grid captions are.
inline constexpr FieldWords kHealthFileCnpa = {"CNPA", "CNP-ul angajatorului persoană fizică", "the personal code of an employer who is a person, a file field of the 2006-01 form"};
// The key is the row's own name, CF13, and not the CF that the file shows, because the same table
// already has a row named CF. Looking the words up by the file's field name would find the wrong
// entry: the 2006-01 CF is a number of 10 from $CF, and this one is a text of 13 from $ID13. Both
// stand at place 3, each in its own forms, {3, 0, 0} and {0, 3, 3} for the insured persons, so no
// file holds the two together.
inline constexpr FieldWords kHealthFileCf13 = {"CF13", "codul fiscal (text de 13)", "the employer's identifier as a text of 13, the file's CF from 2007-10"};
// A text of 3 written from $RJ, the first of three trade-register fields that stand side by side.
// In 2006-01 it is at place 5, after CF and CNPA; from 2007-10 it is at 4, because CNPA is gone
// and everything behind it moves up by one. The name is spelled in capitals here, while the funds'
// table stores the field as Rj and therefore has an entry of its own. A case-sensitive match
// between rows and words depends on that difference being kept.
inline constexpr FieldWords kHealthFileRj = {"RJ", "registrul comerțului: județul", "the employer's trade-register county, a file field"};
// A number of width 5 from $RN, so at most 99999, at place 6 in the 2006-01 form and 5 from
// 2007-10. For the insured and the co-insured it is a constant written into each file row and is
// not kept in their tables. In the funds' table the field is stored as Rn with the default 0,
// although that file also takes its value from $RN and not from the column. Changing the stored
// number alone would thus not change what is handed in.
inline constexpr FieldWords kHealthFileRn = {"RN", "registrul comerțului: numărul", "the employer's trade-register number, a file field"};
// Closes the trade-register group as a number of width 4, at place 7 in the 2006-01 form and 6
// from 2007-10. Right after it comes the first field that differs between the rows: the insured
// person's CNP, at place 8 and then 7, in both files that use this entry. This year belongs to the
// registration and has nothing to do with An, the declaration's year, which is read from the row
// itself and not written in as a constant.
inline constexpr FieldWords kHealthFileRa = {"RA", "registrul comerțului: anul", "the employer's trade-register year, a file field"};
// A text of 30, written from $NREP for the insured and the co-insured. The funds' file has the
// same field name but reads it from the stored A3c.NRep, so its words are a separate entry, NRep.
// The field follows the amounts in the insured file, at place 18 in 2006-01 and 15 later: SDT and
// SVT fall out there in addition to CNPA, which makes three places fewer instead of one. In the
// co-insured file it moves only from 13 to 12.
inline constexpr FieldWords kHealthFileNrep = {"NREP", "reprezentant: nume", "the employer's representative's surname, a file field"};
// Stands directly after NREP in each form, so the two must be moved together: 19 and then 16 for
// the insured, 14 and then 13 for the co-insured. It is the last field of the co-insured forms and
// of the first two insured ones. The extended insured form goes on after it with Baza at 17 and
// CAS_Asig at 18, which leaves the first 16 places the same as in the plain 2007-10 form. A field
// added to a form goes after its last place for the same reason.
inline constexpr FieldWords kHealthFilePrep = {"PREP", "reprezentant: prenume", "the representative's first name, a file field"};
// clang-format on

// The words of the insured persons' columns (annex a): the grid's captions and the
// printed annex's ("Suma datorata", "Suma totala virata", each in all and of the
// current month, LC: luna curentă). The file's fields of the employer's identification
// are constants written in.
// clang-format off
inline constexpr FieldWords kHealthInsuredWords[] = {
    {"Id",       "identificator",                        "the row's identity, given by the database"},
    {"Cod_Unit", "codul unității",                       "the unit (employer) of the row"},
    {"An",       "anul",                                 "the declaration's year"},
    {"Ln",       "luna",                                 "the declaration's month"},
    {"xMarca",   "marca",                                "the grid's read-only copy of the employee number, its frozen column"},
    {"Marca",    "marca",                                "the employee's number; 0 for a person entered by hand"},
    kHealthFileCf, kHealthFileCnpa, kHealthFileCf13, kHealthFileRj, kHealthFileRn, kHealthFileRa,
    {"CNP",      "cod numeric personal",                 "the insured person's personal code, as the personal record holds it"},
    {"Nume",     "nume",                                 "the insured person's surname, in capitals"},
    {"Prenume",  "prenume",                              "the insured person's first name, in capitals"},
    {"Cod_CAsS", "cod casă de asigurări de sănătate",    "the person's health fund (\"CodCasa\"), from his record"},
    {"Codif",    "codif",                                "the health fund's code letters, shown beside Cod_CAsS from the month's funds"},
    {"CtgAs",    "ctg. asig.",                           "the insured's category (\"Ctg. asig.\", \"CtgAsig\"): the take-over writes 1; the file writes its code (S, CT, CM, AM ... by period)"},
    {"Ang",      "data angajării",                       "the date he joined the unit (\"Angajat la\")"},
    {"Pl",       "data plecării",                        "the date he left (\"Plecat la\")"},
    {"SDT",      "suma datorată: total",                 "the health contribution due in all (\"Datorat tot.\"): the take-over writes it from 2006-01 to 2007-09, 0 in the other months"},
    {"SDL",      "suma datorată: luna curentă",          "the contribution due for the month (\"Datorat LC\"), the pay row's CiAsS"},
    {"SVT",      "suma totală virată: total",            "the contribution paid over in all (\"Virat tot.\"), written as SDT"},
    {"SVL",      "suma totală virată: luna curentă",     "the contribution paid over for the month (\"Virat LC\"), the pay row's CiAsS"},
    kHealthFileNrep,
    kHealthFilePrep,
    {"Baza",     "baza de calcul",                       "the contribution's base, the pay row's Baza_CiAsS; in the extended file"},
    {"CAS_Asig", "casa asiguratului",                    "the code of the person's health fund, in the extended file"},
};
// clang-format on

// ---- The co-insured dependants, p[Arh]XAs3b. The file's forms: 2006-01 and 2007-10.
// The take-over reads the month's dependants PI marked for the declaration ("$UPPER" the
// capitals function), the file the dependants A3b under their insured person A3a.
// clang-format off
inline constexpr HealthField kHealthCoInsured[] = {
    // column    sql                  since file: places  name        type width dec source                              take-over                  summed grid
    {"IdCoAs",   {DeclSql::Identity}, 1, {{0, 0},   "",         'N', 0,  0, ""},                                   "",                          false, {1, "", "", "", 0, false}},
    {"Cod_Unit", {DeclSql::Key},      1, {{0, 0},   "",         'N', 0,  0, ""},                                   "PI.Cod_Unit",               false, {2, "", "", "", 0, false}},
    {"An",       {DeclSql::Key},      1, {{1, 2},   "AN",       'N', 4,  0, "A3b.An"},                             "PI.Anul",                   false, {3, "", "", "", 0, false}},
    {"Ln",       {DeclSql::Key},      1, {{2, 1},   "LN",       'N', 2,  0, "A3b.Ln"},                             "PI.Luna",                   false, {4, "", "", "", 0, false}},
    {"Marca",    {DeclSql::Int0},     1, {{0, 0},   "",         'N', 0,  0, ""},                                   "PI.Marca",                  false, {5, "", "", "", 0, false}},
    {"CF",       {DeclSql::None},     1, {{3, 0},   "",         'N', 10, 0, "$CF"},                                "",                          false, {0}},
    {"CNPA",     {DeclSql::None},     1, {{4, 0},   "",         'N', 13, 0, "$CNPA"},                              "",                          false, {0}},
    {"CF13",     {DeclSql::None},     1, {{0, 3},   "CF",       'C', 13, 0, "$ID13"},                              "",                          false, {0}},
    {"RJ",       {DeclSql::None},     1, {{5, 4},   "",         'C', 3,  0, "$RJ"},                                "",                          false, {0}},
    {"RN",       {DeclSql::None},     1, {{6, 5},   "",         'N', 5,  0, "$RN"},                                "",                          false, {0}},
    {"RA",       {DeclSql::None},     1, {{7, 6},   "",         'N', 4,  0, "$RA"},                                "",                          false, {0}},
    {"CNP",      {DeclSql::None},     1, {{8, 7},   "",         'N', 13, 0, "A3a.CNP"},                            "",                          false, {0}},
    {"CNPC",     {DeclSql::Text, 13}, 1, {{9, 8},   "",         'N', 13, 0, "A3b.CNPC"},                           "PI.CNP_PersIn",             false, {6, "", "", "############0", 1500, true}},
    {"NumeC",    {DeclSql::Text, 30}, 1, {{10, 9},  "NUMEC",    'C', 30, 0, "A3b.NumeC"},                          "$UPPER(PI.Nume)",           false, {7, "", "Nume si", "", 3000, true, GridCapitals}},
    {"PrenumeC", {DeclSql::Text, 30}, 1, {{11, 10}, "PRENUMEC", 'C', 30, 0, "A3b.PrenumeC"},                       "$UPPER(PI.Prenume)",        false, {8, "", "Prenume coasigurat", "", 3000, true, GridCapitals}},
    {"TipCoAs",  {DeclSql::Int0},     1, {{12, 0},  "TIPC",     'C', 3,  0, "A3b.TipCoAs"},
                                                                                    "CASE COALESCE(PI.CtgAsig,0) WHEN 1 THEN 1 WHEN 2 THEN 2 ELSE 0 END", false, {9, "", "", "", 1200, true}},
    {"TIPC",     {DeclSql::None},     1, {{0, 11},  "",         'C', 3,  0, "FN_CORV_GetTipCoAs(A3b.TipCoAs)"},    "",                          false, {0}},
    {"NREP",     {DeclSql::None},     1, {{13, 12}, "",         'C', 30, 0, "$NREP"},                              "",                          false, {0}},
    {"PREP",     {DeclSql::None},     1, {{14, 13}, "",         'C', 30, 0, "$PREP"},                              "",                          false, {0}},
};
// clang-format on

// The words of the co-insured dependants' columns (annex b, "Persoane co-asigurate").
// clang-format off
inline constexpr FieldWords kHealthCoInsuredWords[] = {
    {"IdCoAs",   "identificator",                        "the row's identity, given by the database"},
    {"Cod_Unit", "codul unității",                       "the unit (employer) of the row"},
    {"An",       "anul",                                 "the declaration's year"},
    {"Ln",       "luna",                                 "the declaration's month"},
    {"Marca",    "marca",                                "the number of the employee the dependant is insured through"},
    kHealthFileCf, kHealthFileCnpa, kHealthFileCf13, kHealthFileRj, kHealthFileRn, kHealthFileRa,
    {"CNP",      "CNP angajat",                          "the insured employee's personal code, a file field from his row of annex a"},
    {"CNPC",     "CNP co-asigurat",                      "the dependant's personal code"},
    {"NumeC",    "nume co-asigurat",                     "the dependant's surname, in capitals"},
    {"PrenumeC", "prenume co-asigurat",                  "the dependant's first name, in capitals"},
    {"TipCoAs",  "tip co-asigurat",                      "the dependant's kind (\"Tip\"): 1 or 2 from his category, else 0"},
    {"TIPC",     "tip co-asigurat (cod)",                "the file's letter for TipCoAs from 2007-10: S for 1, P for 2"},
    kHealthFileNrep,
    kHealthFilePrep,
};
// clang-format on

// ---- The employer's obligations per health fund, p[Arh]XAs3c, one row per fund and
// month and the unit's total row (Cod_CAsS 255). The file's forms: 2006-01 and 2007-10
// (the fund's code, the persons' contributions added up from p[Arh]XAs3a A3a, the
// table read as A3c and the funds of the month as CAsS). The rows are written by the
// employer's window and the totals' routines, not by the take-over.
// clang-format off
inline constexpr HealthField kHealthFunds[] = {
    // column    sql                  since file: places  name        type width dec source                                    take-over summed grid
    {"Cod_Unit", {DeclSql::Key},      1, {{0, 0},   "",         'N', 0,  0, ""},                                         "",       false, {0}},
    {"An",       {DeclSql::Key},      1, {{1, 2},   "AN",       'N', 4,  0, "A3c.An"},                                   "",       false, {0}},
    {"Ln",       {DeclSql::Key},      1, {{2, 1},   "LN",       'N', 2,  0, "A3c.Ln"},                                   "",       false, {0}},
    {"Cod_CAsS", {DeclSql::Key},      1, {{0, 0},   "",         'N', 0,  0, ""},                                         "",       false, {0}},
    {"CF",       {DeclSql::BigInt0},  1, {{3, 0},   "",         'N', 10, 0, "$CF"},                                      "",       false, {0}},
    {"CNPA",     {DeclSql::BigInt0},  1, {{4, 0},   "",         'N', 13, 0, "$CNPA"},                                    "",       false, {0}},
    {"CF13",     {DeclSql::None},     1, {{0, 3},   "CF",       'C', 13, 0, "$ID13"},                                    "",       false, {0}},
    {"Rj",       {DeclSql::Text, 3},  1, {{5, 4},   "RJ",       'C', 3,  0, "$RJ"},                                      "",       false, {0}},
    {"Rn",       {DeclSql::Int0},     1, {{6, 5},   "RN",       'N', 5,  0, "$RN"},                                      "",       false, {0}},
    {"Ra",       {DeclSql::Int0},     1, {{7, 6},   "RA",       'N', 4,  0, "$RA"},                                      "",       false, {0}},
    {"CAS_Asig", {DeclSql::None},     1, {{0, 7},   "",         'C', 2,  0, "CAsS.Codif"},                               "",       false, {0}},
    {"DLich",    {DeclSql::Date},     1, {{8, 0},   "DLICH",    'D', 8,  0, "A3c.DLich"},                                "",       false, {0}},
    {"AccBzAsSU",{DeclSql::Int0},     1, {{0, 0},   "",         'N', 0,  0, ""},                                         "",       false, {0}},
    {"BzAsSU",   {DeclSql::Money0},   1, {{0, 0},   "",         'N', 0,  0, ""},                                         "",       false, {0}},
    {"SDTA",     {DeclSql::Money0},   1, {{9, 0},   "",         'N', 12, 0, "A3c.SDTA"},                                 "",       false, {0}},
    {"SDLA",     {DeclSql::Money0},   1, {{10, 8},  "",         'N', 12, 0, "A3c.SDLA"},                                 "",       false, {0}},
    {"SVTA",     {DeclSql::Money0},   1, {{11, 9},  "",         'N', 12, 0, "A3c.SVTA"},                                 "",       false, {0}},
    {"SVLA",     {DeclSql::Money0},   1, {{12, 0},  "",         'N', 12, 0, "A3c.SVLA"},                                 "",       false, {0}},
    {"SDL_Asig", {DeclSql::None},     1, {{0, 10},  "",         'N', 12, 0, "COALESCE(SUM(COALESCE(A3a.SDL,0)),0)"},     "",       false, {0}},
    {"SVT_Asig", {DeclSql::None},     1, {{0, 11},  "",         'N', 12, 0, "COALESCE(SUM(COALESCE(A3a.SVL,0)),0)"},     "",       false, {0}},
    {"NRep",     {DeclSql::Text, 30}, 1, {{13, 12}, "NREP",     'C', 30, 0, "A3c.NRep"},                                 "",       false, {0}},
    {"PRep",     {DeclSql::Text, 30}, 1, {{14, 13}, "PREP",     'C', 30, 0, "A3c.PRep"},                                 "",       false, {0}},
    {"FRep",     {DeclSql::Text, 30}, 1, {{0, 0},   "",         'N', 0,  0, ""},                                         "",       false, {0}},
};
// clang-format on

// The words of the obligations per health fund (annex c): "Contributie angajator" and
// "Contributie asigurati", each "Suma datorata" and "Suma totala virata", in all (T) and
// of the current month (L).
// clang-format off
inline constexpr FieldWords kHealthFundsWords[] = {
    {"Cod_Unit",  "codul unității",                         "the unit (employer) of the row"},
    {"An",        "anul",                                   "the declaration's year"},
    {"Ln",        "luna",                                   "the declaration's month"},
    {"Cod_CAsS",  "casa de asigurări de sănătate",          "the health fund of the row; 255 the unit's total row"},
    {"CF",        "codul fiscal al angajatorului",          "the employer's fiscal code"},
    {"CNPA",      "CNP-ul angajatorului persoană fizică",   "the personal code of an employer who is a person"},
    {"CF13",      "codul fiscal (text de 13)",              "the employer's identifier as a text of 13, the file's CF from 2007-10"},
    {"Rj",        "registrul comerțului: județul",          "the employer's trade-register county"},
    {"Rn",        "registrul comerțului: numărul",          "the employer's trade-register number"},
    {"Ra",        "registrul comerțului: anul",             "the employer's trade-register year"},
    {"CAS_Asig",  "casa de asigurări de sănătate (cod)",    "the fund's code letters, a file field from 2007-10"},
    {"DLich",     "data lichidării drepturilor salariale",  "the date the pay was settled"},
    {"AccBzAsSU", "acceptat (baza angajatorului)",          "1 when the employer's base is accepted as computed (\"Accept :\"); else the typed BzAsSU stands"},
    {"BzAsSU",    "baza de calcul pt. angajator",           "the employer's health contribution base"},
    {"SDTA",      "contribuție angajator: suma datorată, total", "the employer's contribution due in all; the recomputation writes 0 from 2007-10"},
    {"SDLA",      "contribuție angajator: suma datorată, luna curentă", "the employer's contribution due for the month: BzAsSU at the employer's rate"},
    {"SVTA",      "contribuție angajator: suma totală virată", "the employer's contribution paid over, written as SDLA"},
    {"SVLA",      "contribuție angajator: suma virată, luna curentă", "the employer's contribution paid over for the month; the recomputation writes 0 from 2007-10"},
    {"SDL_Asig",  "contribuție asigurați: suma datorată",   "the insured rows' SDL added up, a file field from 2007-10"},
    {"SVT_Asig",  "contribuție asigurați: suma totală virată", "the insured rows' SVL added up, a file field from 2007-10"},
    {"NRep",      "reprezentant legal: nume",               "the legal representative's surname"},
    {"PRep",      "reprezentant legal: prenume",            "the legal representative's first name"},
    {"FRep",      "reprezentant legal: funcția",            "the legal representative's title; in no file"},
};
// clang-format on

// ---- The employer's summary of the sick-leave declaration, p[Arh]XAsCMA1, one row per
// month (key Cod_Unit, An, Ln). The file's forms: 2006-01, 2007-08 and 2010-05 (the days
// of the five groups one digit wider: a row of their own). The file reads the table as
// xCM1 ("$NAME" the employer's name, "$CUI" its identifier, "$REG" the trade register,
// "$SETTLED" the settlement date of the month's total row). The rows are written by the
// employer's window and the totals' routines, not by the take-over.
// clang-format off
inline constexpr HealthField kHealthSickLeaveSummary[] = {
    {"Cod_Unit", {DeclSql::Key}, 1, {{0, 0, 0}, "", 'N', 0, 0, ""}, "", false, {0}},
    {"An", {DeclSql::Key}, 1, {{3, 4, 4}, "AN", 'N', 4, 0, "xCM1.An"}, "", false, {0}},
    {"Ln", {DeclSql::Key}, 1, {{2, 3, 3}, "LN", 'N', 2, 0, "xCM1.Ln"}, "", false, {0}},
    {"CAS_Ang", {DeclSql::None}, 1, {{0, 1, 1}, "", 'C', 2, 0, "xCM1.Adr_Jud AS CAS_Ator"}, "", false, {0}},
    {"Data_Lich", {DeclSql::None}, 1, {{4, 0, 0}, "", 'D', 8, 0, "$SETTLED AS Data_Lich"}, "", false, {0}},
    {"Den_Ang", {DeclSql::None}, 1, {{5, 5, 5}, "", 'C', 50, 0, "$NAME"}, "", false, {0}},
    {"TipD", {DeclSql::Int0}, 1, {{1, 2, 2}, "", 'N', 1, 0, "xCM1.TipD"}, "", false, {0}},
    {"Den_Unit", {DeclSql::Text, 50}, 1, {{0, 0, 0}, "", 'N', 0, 0, ""}, "", false, {0}},
    {"CUI", {DeclSql::Text, 20}, 1, {{6, 6, 6}, "", 'C', 13, 0, "$CUI"}, "", false, {0}},
    {"Reg_Com", {DeclSql::Text, 30}, 1, {{7, 7, 7}, "", 'C', 20, 0, "$REG"}, "", false, {0}},
    {"Nr_Angaj", {DeclSql::Int0}, 1, {{8, 8, 8}, "", 'N', 6, 0, "xCM1.Nr_Angaj"}, "", false, {0}},
    {"Tot_Sal_Br", {DeclSql::Money0}, 1, {{9, 9, 9}, "", 'N', 18, 0, "xCM1.Tot_Sal_Br"}, "", false, {0}},
    {"AccContrib", {DeclSql::Int0}, 1, {{0, 0, 0}, "", 'N', 0, 0, ""}, "", false, {0}},
    {"Tot_Contrib", {DeclSql::Money0}, 1, {{10, 10, 10}, "Tot_Contri", 'N', 18, 0, "xCM1.Tot_Contrib"}, "", false, {0}},
    {"FAAMBP", {DeclSql::Money0}, 1, {{0, 11, 11}, "", 'N', 18, 0, "xCM1.FAAMBP"}, "", false, {0}},
    {"C_FAAMBP", {DeclSql::Money0}, 1, {{0, 12, 12}, "", 'N', 18, 0, "xCM1.C_FAAMBP"}, "", false, {0}},
    {"Fond_Contr", {DeclSql::Money0}, 1, {{0, 13, 13}, "", 'N', 18, 0, "xCM1.Fond_Contr"}, "", false, {0}},
    {"Tot_Cuant_FN", {DeclSql::Money0}, 1, {{11, 14, 14}, "Tot_Cuant_", 'N', 18, 0, "xCM1.Tot_Cuant_FN"}, "", false, {0}},
    {"Tot_Anter", {DeclSql::Money0}, 1, {{0, 35, 37}, "", 'N', 18, 0, "xCM1.Tot_Anter"}, "", false, {0}},
    {"Compensat", {DeclSql::Money0}, 1, {{0, 36, 38}, "", 'N', 18, 0, "xCM1.Compensat"}, "", false, {0}},
    {"Tot_Virat", {DeclSql::Money0}, 1, {{32, 37, 39}, "", 'N', 18, 0, "xCM1.Tot_Virat"}, "", false, {0}},
    {"Tot_Recup", {DeclSql::Money0}, 1, {{33, 38, 40}, "", 'N', 18, 0, "xCM1.Tot_Recup"}, "", false, {0}},
    {"Blocat", {DeclSql::Int0}, 1, {{0, 0, 0}, "", 'N', 0, 0, ""}, "", false, {0}},
    {"NrF", {DeclSql::Int0}, 1, {{51, 56, 58}, "", 'N', 2, 0, "xCM1.NrF"}, "", false, {0}},
    {"Caz_G1", {DeclSql::Int0}, 1, {{12, 15, 15}, "", 'N', 5, 0, "xCM1.Caz_G1"}, "", false, {0}},
    {"Caz_G2", {DeclSql::Int0}, 1, {{13, 16, 16}, "", 'N', 5, 0, "xCM1.Caz_G2"}, "", false, {0}},
    {"Caz_G3", {DeclSql::Int0}, 1, {{14, 17, 17}, "", 'N', 5, 0, "xCM1.Caz_G3"}, "", false, {0}},
    {"Caz_G4", {DeclSql::Int0}, 1, {{15, 18, 18}, "", 'N', 5, 0, "xCM1.Caz_G4"}, "", false, {0}},
    {"Caz_G5", {DeclSql::Int0}, 1, {{16, 19, 19}, "", 'N', 5, 0, "xCM1.Caz_G5"}, "", false, {0}},
    {"Zi_Pre_G1", {DeclSql::Int0}, 1, {{17, 20, 0}, "", 'N', 4, 0, "xCM1.Zi_Pre_G1"}, "", false, {0}},
    {"Zi_Pre_G1_2010", {DeclSql::None}, 1, {{0, 0, 20}, "Zi_Pre_G1", 'N', 5, 0, "xCM1.Zi_Pre_G1"}, "", false, {0}},
    {"Zi_Pre_G2", {DeclSql::Int0}, 1, {{18, 21, 0}, "", 'N', 4, 0, "xCM1.Zi_Pre_G2"}, "", false, {0}},
    {"Zi_Pre_G2_2010", {DeclSql::None}, 1, {{0, 0, 21}, "Zi_Pre_G2", 'N', 5, 0, "xCM1.Zi_Pre_G2"}, "", false, {0}},
    {"Zi_Pre_G3", {DeclSql::Int0}, 1, {{19, 22, 0}, "", 'N', 4, 0, "xCM1.Zi_Pre_G3"}, "", false, {0}},
    {"Zi_Pre_G3_2010", {DeclSql::None}, 1, {{0, 0, 22}, "Zi_Pre_G3", 'N', 5, 0, "xCM1.Zi_Pre_G3"}, "", false, {0}},
    {"Zi_Pre_G4", {DeclSql::Int0}, 1, {{20, 23, 0}, "", 'N', 4, 0, "xCM1.Zi_Pre_G4"}, "", false, {0}},
    {"Zi_Pre_G4_2010", {DeclSql::None}, 1, {{0, 0, 23}, "Zi_Pre_G4", 'N', 5, 0, "xCM1.Zi_Pre_G4"}, "", false, {0}},
    {"Zi_Pre_G5", {DeclSql::Int0}, 1, {{21, 24, 0}, "", 'N', 4, 0, "xCM1.Zi_Pre_G5"}, "", false, {0}},
    {"Zi_Pre_G5_2010", {DeclSql::None}, 1, {{0, 0, 24}, "Zi_Pre_G5", 'N', 5, 0, "xCM1.Zi_Pre_G5"}, "", false, {0}},
    {"Zi_FN_G1", {DeclSql::Int0}, 1, {{22, 25, 0}, "", 'N', 4, 0, "xCM1.Zi_FN_G1"}, "", false, {0}},
    {"Zi_FN_G1_2010", {DeclSql::None}, 1, {{0, 0, 27}, "Zi_FN_G1", 'N', 5, 0, "xCM1.Zi_FN_G1"}, "", false, {0}},
    {"Zi_FN_G2", {DeclSql::Int0}, 1, {{23, 26, 0}, "", 'N', 4, 0, "xCM1.Zi_FN_G2"}, "", false, {0}},
    {"Zi_FN_G2_2010", {DeclSql::None}, 1, {{0, 0, 28}, "Zi_FN_G2", 'N', 5, 0, "xCM1.Zi_FN_G2"}, "", false, {0}},
    {"Zi_FN_G3", {DeclSql::Int0}, 1, {{24, 27, 0}, "", 'N', 4, 0, "xCM1.Zi_FN_G3"}, "", false, {0}},
    {"Zi_FN_G3_2010", {DeclSql::None}, 1, {{0, 0, 29}, "Zi_FN_G3", 'N', 5, 0, "xCM1.Zi_FN_G3"}, "", false, {0}},
    {"Zi_FN_G4", {DeclSql::Int0}, 1, {{25, 28, 0}, "", 'N', 4, 0, "xCM1.Zi_FN_G4"}, "", false, {0}},
    {"Zi_FN_G4_2010", {DeclSql::None}, 1, {{0, 0, 30}, "Zi_FN_G4", 'N', 5, 0, "xCM1.Zi_FN_G4"}, "", false, {0}},
    {"Zi_FN_G5", {DeclSql::Int0}, 1, {{26, 29, 0}, "", 'N', 4, 0, "xCM1.Zi_FN_G5"}, "", false, {0}},
    {"Zi_FN_G5_2010", {DeclSql::None}, 1, {{0, 0, 31}, "Zi_FN_G5", 'N', 5, 0, "xCM1.Zi_FN_G5"}, "", false, {0}},
    {"FN_G1", {DeclSql::Money0}, 1, {{27, 30, 32}, "", 'N', 18, 0, "xCM1.FN_G1"}, "", false, {0}},
    {"FN_G2", {DeclSql::Money0}, 1, {{28, 31, 33}, "", 'N', 18, 0, "xCM1.FN_G2"}, "", false, {0}},
    {"FN_G3", {DeclSql::Money0}, 1, {{29, 32, 34}, "", 'N', 18, 0, "xCM1.FN_G3"}, "", false, {0}},
    {"FN_G4", {DeclSql::Money0}, 1, {{30, 33, 35}, "", 'N', 18, 0, "xCM1.FN_G4"}, "", false, {0}},
    {"FN_G5", {DeclSql::Money0}, 1, {{31, 34, 36}, "", 'N', 18, 0, "xCM1.FN_G5"}, "", false, {0}},
    {"SumAng_G1", {DeclSql::Money0}, 1, {{0, 0, 0}, "", 'N', 0, 0, ""}, "", false, {0}},
    {"SumAng_G2", {DeclSql::Money0}, 1, {{0, 0, 0}, "", 'N', 0, 0, ""}, "", false, {0}},
    {"SumAng_G3", {DeclSql::Money0}, 1, {{0, 0, 0}, "", 'N', 0, 0, ""}, "", false, {0}},
    {"SumAng_G4", {DeclSql::Money0}, 1, {{0, 0, 0}, "", 'N', 0, 0, ""}, "", false, {0}},
    {"SumAng_G5", {DeclSql::Money0}, 1, {{0, 0, 0}, "", 'N', 0, 0, ""}, "", false, {0}},
    {"Tot_Sum", {DeclSql::Money0}, 1, {{0, 0, 26}, "", 'N', 18, 0, "xCM1.Tot_Sum"}, "", false, {0}},
    {"Tot_Zi_Pre", {DeclSql::Int0}, 1, {{0, 0, 25}, "", 'N', 5, 0, "xCM1.Tot_Zi_Pre"}, "", false, {0}},
    {"Adr_Loc", {DeclSql::Text, 25}, 1, {{34, 39, 41}, "", 'C', 25, 0, "xCM1.Adr_Loc"}, "", false, {0}},
    {"Adr_Str", {DeclSql::Text, 25}, 1, {{35, 40, 42}, "", 'C', 25, 0, "xCM1.Adr_Str"}, "", false, {0}},
    {"Adr_Nr", {DeclSql::Text, 10}, 1, {{36, 41, 43}, "", 'C', 10, 0, "xCM1.Adr_Nr"}, "", false, {0}},
    {"Adr_Bl", {DeclSql::Text, 10}, 1, {{37, 42, 44}, "", 'C', 10, 0, "xCM1.Adr_Bl"}, "", false, {0}},
    {"Adr_Sc", {DeclSql::Text, 5}, 1, {{38, 43, 45}, "", 'C', 5, 0, "xCM1.Adr_Sc"}, "", false, {0}},
    {"Adr_Et", {DeclSql::Text, 2}, 1, {{39, 44, 46}, "", 'C', 2, 0, "xCM1.Adr_Et"}, "", false, {0}},
    {"Adr_Ap", {DeclSql::Text, 3}, 1, {{40, 45, 47}, "", 'C', 3, 0, "xCM1.Adr_Ap"}, "", false, {0}},
    {"Adr_Tel", {DeclSql::Text, 15}, 1, {{41, 46, 48}, "", 'C', 15, 0, "xCM1.Adr_Tel"}, "", false, {0}},
    {"Adr_Jud", {DeclSql::Text, 2}, 1, {{42, 47, 49}, "", 'C', 2, 0, "xCM1.Adr_Jud"}, "", false, {0}},
    {"Adr_Sect", {DeclSql::Int0}, 1, {{43, 48, 50}, "", 'N', 2, 0, "xCM1.Adr_Sect"}, "", false, {0}},
    {"E_mail", {DeclSql::Text, 50}, 1, {{44, 49, 51}, "", 'C', 50, 0, "xCM1.e_mail"}, "", false, {0}},
    {"B1", {DeclSql::Text, 30}, 1, {{45, 50, 52}, "", 'C', 25, 0, "xCM1.B1"}, "", false, {0}},
    {"F1", {DeclSql::Text, 30}, 1, {{46, 51, 53}, "", 'C', 25, 0, "xCM1.F1"}, "", false, {0}},
    {"C1", {DeclSql::Text, 35}, 1, {{47, 52, 54}, "", 'C', 50, 0, "xCM1.C1"}, "", false, {0}},
    {"B2", {DeclSql::Text, 30}, 1, {{48, 53, 55}, "", 'C', 25, 0, "xCM1.B2"}, "", false, {0}},
    {"F2", {DeclSql::Text, 30}, 1, {{49, 54, 56}, "", 'C', 25, 0, "xCM1.F2"}, "", false, {0}},
    {"C2", {DeclSql::Text, 35}, 1, {{50, 55, 57}, "", 'C', 50, 0, "xCM1.C2"}, "", false, {0}},
};
// clang-format on

// The words of the employer's summary (the sick-leave declaration's annex A1): its
// lettered lines as printed (A. to O.), and its five groups of indemnity codes (J1 to
// J5) by the certificates of annex A2.
// clang-format off
inline constexpr FieldWords kHealthSickLeaveSummaryWords[] = {
    {"Cod_Unit", "codul unității", "the unit (employer) of the row"},
    {"An", "anul", "the declaration's year"},
    {"Ln", "luna", "the declaration's month"},
    {"CAS_Ang", "casa de asigurări de sănătate a angajatorului", "a file field from 2007-08: the fund's code, kept in Adr_Jud"},
    {"Data_Lich", "data lichidării drepturilor salariale", "a file field of the 2006-01 form: the settlement date of the month's total row of annex c"},
    {"Den_Ang", "denumire angajator", "a file field: the employer's name"},
    {"TipD", "declarație inițială / rectificativă", "0 initial, 1 rectifying: 1 when a certificate of the month is rectifying"},
    {"Den_Unit", "A. denumire angajator", "the employer's name as the window keeps it"},
    {"CUI", "B. CUI (cod fiscal)", "the employer's fiscal code as text"},
    {"Reg_Com", "C. nr. înreg. Reg. Comerțului", "the trade-register number as text"},
    {"Nr_Angaj", "D. nr. angajați", "the number of employees"},
    {"Tot_Sal_Br", "E. total fond salarii brute realizate", "the gross fund, the unit's health base of the month"},
    {"AccContrib", "acceptat (contribuția)", "1 when Tot_Contrib is accepted as computed (\"Accept :\"); else the typed one stands"},
    {"Tot_Contrib", "F. total contribuții datorate pentru concedii și indemnizații calculate la fond salarii", "Tot_Sal_Br (cut to the ceiling of the minimum wages per insured) at the sick-leave fund's rate"},
    {"FAAMBP", "G. total indemnizații suportate de FAAMBP", "the indemnities the work-accident fund bears"},
    {"C_FAAMBP", "H. total contribuții pentru concedii și indemnizații datorate pentru indemnizațiile suportate din FAMBP", "FAAMBP at the sick-leave fund's rate"},
    {"Fond_Contr", "I. total contribuții datorate FNUASS pentru concedii și indemnizații", "Tot_Contrib + C_FAAMBP from 2007-08, 0 before"},
    {"Tot_Cuant_FN", "J. total cuantum prestații de suportat din FNUASS", "the certificates' FN added up"},
    {"Tot_Anter", "K. total sumă de recuperat de la FNUASS din luna / lunile anterioare", "the amount of earlier months to recoup, for which no refund was asked"},
    {"Compensat", "L. total sumă recuperată de angajator din contribuția lunii curente", "what the employer recoups from the month's contribution"},
    {"Tot_Virat", "M. total sumă de virat la FNUASS", "what is left to pay over to the fund"},
    {"Tot_Recup", "N. total sumă de recuperat de la FNUASS", "what is left to recoup from the fund"},
    {"Blocat", "blocat", "1 keeps the balance (M., N.) as computed, 0 lets the clerk type it; written 1 from 2007-08"},
    {"NrF", "nr. file anexa 2", "the number of sheets of annex A2, typed"},
    {"Caz_G1", "J1. indemnizații pentru incapacitate temporară de muncă: nr. cazuri", "the certificates of temporary incapacity (indemnity codes 01-06, 12-14) counted"},
    {"Caz_G2", "J2. prevenire îmbolnăvire: nr. cazuri", "the certificates of illness prevention (codes 07, 10, 11) counted"},
    {"Caz_G3", "J3. sarcină și lăuzie: nr. cazuri", "the certificates of pregnancy and confinement (code 08) counted"},
    {"Caz_G4", "J4. îngrijire copil bolnav: nr. cazuri", "the certificates of care of a sick child (code 09) counted"},
    {"Caz_G5", "J5. indemnizație de risc maternal: nr. cazuri", "the certificates of maternal risk (code 15) counted"},
    {"Zi_Pre_G1", "J1: total zile prestații", "the benefit days (Zi_Pre) of group J1 added up"},
    {"Zi_Pre_G1_2010", "J1: total zile prestații (2010-05)", "the file's Zi_Pre_G1 of the 2010-05 form, one digit wider"},
    {"Zi_Pre_G2", "J2: total zile prestații", "the benefit days (Zi_Pre) of group J2 added up"},
    {"Zi_Pre_G2_2010", "J2: total zile prestații (2010-05)", "the file's Zi_Pre_G2 of the 2010-05 form, one digit wider"},
    {"Zi_Pre_G3", "J3: total zile prestații", "the benefit days (Zi_Pre) of group J3 added up"},
    {"Zi_Pre_G3_2010", "J3: total zile prestații (2010-05)", "the file's Zi_Pre_G3 of the 2010-05 form, one digit wider"},
    {"Zi_Pre_G4", "J4: total zile prestații", "the benefit days (Zi_Pre) of group J4 added up"},
    {"Zi_Pre_G4_2010", "J4: total zile prestații (2010-05)", "the file's Zi_Pre_G4 of the 2010-05 form, one digit wider"},
    {"Zi_Pre_G5", "J5: total zile prestații", "the benefit days (Zi_Pre) of group J5 added up"},
    {"Zi_Pre_G5_2010", "J5: total zile prestații (2010-05)", "the file's Zi_Pre_G5 of the 2010-05 form, one digit wider"},
    {"Zi_FN_G1", "J1: total zile prestații din FNUASS", "the days the fund pays (Zi_FN) of group J1 added up"},
    {"Zi_FN_G1_2010", "J1: total zile prestații din FNUASS (2010-05)", "the file's Zi_FN_G1 of the 2010-05 form, one digit wider"},
    {"Zi_FN_G2", "J2: total zile prestații din FNUASS", "the days the fund pays (Zi_FN) of group J2 added up"},
    {"Zi_FN_G2_2010", "J2: total zile prestații din FNUASS (2010-05)", "the file's Zi_FN_G2 of the 2010-05 form, one digit wider"},
    {"Zi_FN_G3", "J3: total zile prestații din FNUASS", "the days the fund pays (Zi_FN) of group J3 added up"},
    {"Zi_FN_G3_2010", "J3: total zile prestații din FNUASS (2010-05)", "the file's Zi_FN_G3 of the 2010-05 form, one digit wider"},
    {"Zi_FN_G4", "J4: total zile prestații din FNUASS", "the days the fund pays (Zi_FN) of group J4 added up"},
    {"Zi_FN_G4_2010", "J4: total zile prestații din FNUASS (2010-05)", "the file's Zi_FN_G4 of the 2010-05 form, one digit wider"},
    {"Zi_FN_G5", "J5: total zile prestații din FNUASS", "the days the fund pays (Zi_FN) of group J5 added up"},
    {"Zi_FN_G5_2010", "J5: total zile prestații din FNUASS (2010-05)", "the file's Zi_FN_G5 of the 2010-05 form, one digit wider"},
    {"FN_G1", "J1: suma din FNUASS pentru concedii și indemnizații", "the amounts the fund pays (FN) of group J1 added up"},
    {"FN_G2", "J2: suma din FNUASS pentru concedii și indemnizații", "the amounts the fund pays (FN) of group J2 added up"},
    {"FN_G3", "J3: suma din FNUASS pentru concedii și indemnizații", "the amounts the fund pays (FN) of group J3 added up"},
    {"FN_G4", "J4: suma din FNUASS pentru concedii și indemnizații", "the amounts the fund pays (FN) of group J4 added up"},
    {"FN_G5", "J5: suma din FNUASS pentru concedii și indemnizații", "the amounts the fund pays (FN) of group J5 added up"},
    {"SumAng_G1", "J1: suma suportată de angajator", "the employer's amounts (Sum_Ang) of group J1 added up; printed, in no file"},
    {"SumAng_G2", "J2: suma suportată de angajator", "the employer's amounts (Sum_Ang) of group J2 added up; printed, in no file"},
    {"SumAng_G3", "J3: suma suportată de angajator", "the employer's amounts (Sum_Ang) of group J3 added up; printed, in no file"},
    {"SumAng_G4", "J4: suma suportată de angajator", "the employer's amounts (Sum_Ang) of group J4 added up; printed, in no file"},
    {"SumAng_G5", "J5: suma suportată de angajator", "the employer's amounts (Sum_Ang) of group J5 added up; printed, in no file"},
    {"Tot_Sum", "total sumă suportată de angajator", "the certificates' Sum_Ang added up; in the 2010-05 file"},
    {"Tot_Zi_Pre", "total zile prestații suportate de angajator", "the certificates' Zi_Pre_Ang added up; in the 2010-05 file"},
    {"Adr_Loc", "O. adresa angajator: localitate", "the employer's locality"},
    {"Adr_Str", "strada", "the street"},
    {"Adr_Nr", "număr", "the street number"},
    {"Adr_Bl", "bloc", "the block"},
    {"Adr_Sc", "scara", "the staircase"},
    {"Adr_Et", "etaj", "the floor"},
    {"Adr_Ap", "apartament", "the flat"},
    {"Adr_Tel", "telefon", "the telephone"},
    {"Adr_Jud", "cod casă sănătate", "the column under the box \"Cod casa san. :\": the file writes it as the employer's fund (CAS_Ang) and in its own place"},
    {"Adr_Sect", "sector", "the Bucharest sector"},
    {"E_mail", "e-mail", "the employer's e-mail address"},
    {"B1", "1 - banca", "the first account's bank"},
    {"F1", "filiala", "the first account's branch (the treasury the refund letter names)"},
    {"C1", "cont", "the first account's number"},
    {"B2", "2 - banca", "the second account's bank"},
    {"F2", "filiala", "the second account's branch"},
    {"C2", "cont", "the second account's number"},
};
// clang-format on

// ---- The sick-leave certificates, p[Arh]XAsCMA2, one row per certificate. The file's
// forms: 2006-01, 2007-08, 2010-05 and the extended annex A2 (of 2007-08). The take-over
// reads the month's certificates FB of the pay rows Ps and their persons P ("$NORM" the
// month's working days, "$WORKED" the days worked, no more than them); the columns of
// 2007-08 and later from that month. The file reads the table as CM2 and its health
// fund as CA ("$NAME" the employer's name, "$CUI" its identifier, as the fund's row
// holds them). The window's rows read the table as CMA2.
inline constexpr int kHealth2007L08 = 2007 * 12 + 8;
// clang-format off
inline constexpr HealthField kHealthCertificates[] = {
    // column        sql                  since file: places    name          type width dec source               take-over                       summed grid
    {"Id_CM",        {DeclSql::Identity}, 1, {{0, 0, 0, 0},     "",           'N', 0,  0, ""},                    "",                               false, {5,  "", "", "", 0, false, 0, "", ""}},
    {"Cod_Unit",     {DeclSql::Key},      1, {{0, 0, 0, 0},     "",           'N', 0,  0, ""},                    "FB.Cod_Unit",                    false, {1,  "", "", "", 0, false, 0, "", ""}},
    {"An",           {DeclSql::Key},      1, {{3, 3, 3, 3},     "AN",         'N', 4,  0, "CM2.An"},              "FB.Anul",                        false, {2,  "", "", "", 0, false, 0, "", ""}},
    {"Ln",           {DeclSql::Key},      1, {{2, 2, 2, 2},     "LN",         'N', 2,  0, "CM2.Ln"},              "FB.Luna",                        false, {3,  "", "", "", 0, false, 0, "", ""}},
    {"Marca",        {DeclSql::Int0},     1, {{0, 0, 0, 0},     "",           'N', 0,  0, ""},                    "FB.Marca",                       false, {4,  "", "", "", 0, false, 0, "", ""}},
    {"Nr_Crt",       {DeclSql::Int0},     1, {{0, 6, 6, 6},     "Nr_crt",     'N', 6,  0, "CM2.Nr_Crt"},          "",                               false, {0}},
    {"Nr_crt4",      {DeclSql::None},     1, {{6, 0, 0, 0},     "Nr_crt",     'N', 4,  0, "CM2.Nr_Crt"},          "",                               false, {0}},
    {"TipD",         {DeclSql::Int0},     1, {{1, 1, 1, 1},     "TipD",       'N', 1,  0, "CM2.TipD"},            "",                               false, {6,  "", "TipDec", "", 850, true, GridLeftAligned, "", "0-Ini;1-Rec"}},
    {"Tip_Rectif",   {DeclSql::Text, 1},  1, {{7, 7, 7, 7},     "",           'C', 1,  0, "CM2.Tip_Rectif"},      "",                               false, {7,  "", "TipRec", "", 850, true, GridMayBeEmpty, "", " - ;A-A;M-M;S-S"}},
    {"Nume_Asig",    {DeclSql::Text, 50}, 1, {{8, 8, 8, 8},     "",           'C', 50, 0, "CM2.Nume_Asig"},
                                                        "SUBSTR(TRIM(COALESCE(P.Nume,''))||' '||TRIM(COALESCE(P.Prenume,'')),1,50)",   false, {28, "", "", "", 0, false, 0, "", ""}},
    {"CNP",          {DeclSql::Text, 13}, 1, {{9, 9, 9, 9},     "",           'C', 13, 0, "CM2.CNP"},             "P.CNP",                          false, {29, "", "", "", 0, false, 0, "", ""}},
    {"Den_Ang",      {DeclSql::None},     1, {{4, 4, 4, 4},     "",           'C', 50, 0, "$NAME"},               "",                               false, {0}},
    {"CUI",          {DeclSql::None},     1, {{5, 5, 5, 5},     "",           'C', 13, 0, "$CUI AS CF"},          "",                               false, {0}},
    {"CAs_Asig",     {DeclSql::None},     1, {{10, 10, 11, 10}, "",           'C', 2,  0, "CA.Codif"},            "",                               false, {0}},
    {"Cod_CAsS",     {DeclSql::Int0},     1, {{0, 0, 0, 0},     "",           'N', 0,  0, ""},                    "COALESCE(P.CodCasaSan,0)",       false, {30, "", "", "", 0, false, 0, "", ""}},
    {"Zi_Lucrat",    {DeclSql::Int0},     1, {{11, 11, 12, 11}, "",           'N', 2,  0, "CM2.Zi_Lucrat"},       "$NORM",                          false, {8,  "", "zLL", "#0", 400, true, GridReadOnly, "", ""}},
    {"Tot_Zi_Luc",   {DeclSql::Int0},     1, {{12, 12, 13, 12}, "",           'N', 2,  0, "CM2.Tot_Zi_Luc"},      "$WORKED",                        false, {9,  "", "zLuc", "#0", 500, true, 0, "", ""}},
    {"DataI",        {DeclSql::Date},     1, {{0, 0, 0, 21},    "",           'D', 8,  0, "CM2.DataI"},           "FB.D_InFB",                      false, {12, "", "DataIncCM", "dd/mm/yyyy", 1100, true, 0, "00/00/0000", ""}},
    {"Data_Inc",     {DeclSql::None},     1, {{0, 0, 26, 0},    "",           'D', 8,  0, "CM2.DataI"},           "",                               false, {0}},
    {"DataS",        {DeclSql::Date},     1, {{0, 0, 0, 22},    "",           'D', 8,  0, "CM2.DataS"},           "FB.D_SfFB",                      false, {13, "", "DataSfrCM", "dd/mm/yyyy", 1100, true, 0, "00/00/0000", ""}},
    {"Data_Sf",      {DeclSql::None},     1, {{0, 0, 27, 0},    "",           'D', 8,  0, "CM2.DataS"},           "",                               false, {0}},
    {"Serie_CCM",    {DeclSql::Text, 10}, 1, {{13, 13, 14, 13}, "",           'C', 5,  0, "CM2.Serie_CCM"},       "FB.Se_CCM",                      false, {10, "", "CCM -Serie", "", 1200, true, GridCapitals, "", ""}},
    {"Numar_CCM",    {DeclSql::Text, 20}, 1, {{14, 14, 15, 14}, "",           'C', 10, 0, "CM2.Numar_CCM"},       "FB.Nr_CCM",                      false, {11, "", "/ Numar", "", 1200, true, GridCapitals, "", ""}},
    {"Zi_Pre",       {DeclSql::Int0},     1, {{15, 15, 22, 15}, "",           'N', 2,  0, "CM2.Zi_Pre"},          "COALESCE(FB.ZBU,0)+COALESCE(FB.ZBA,0)", false, {14, "", "zPr", "#0", 450, true, 0, "", ""}},
    {"Zi_FN",        {DeclSql::Int0},     1, {{16, 16, 21, 16}, "",           'N', 2,  0, "CM2.Zi_FN"},           "COALESCE(FB.ZBA,0)",             false, {15, "", "zFN", "#0", 500, true, 0, "", ""}},
    {"Cod_Indemn",   {DeclSql::Text, 5},  1, {{17, 17, 19, 17}, "",           'C', 2,  0, "CM2.Cod_Indemn"},      "FB.CodIAS",                      false, {16, "", "Cod", "", 650, true, GridMayBeEmpty, "",
                                                                                                                       "01-01;05-05;06-06;07-07;08-08;09-09;10-10;11-11;12-12;13-13;14-14;15-15"}},
    {"Serie_CCM_",   {DeclSql::Text, 10}, 1, {{18, 18, 16, 18}, "",           'C', 5,  0, "CM2.Serie_CCM_"},      "FB.Se_CCMi",                     false, {17, "", "CCM -Serie", "", 1200, true, GridMayBeEmpty | GridCapitals, "", ""}},
    {"Numar_CCM_",   {DeclSql::Text, 20}, 1, {{19, 19, 17, 19}, "",           'C', 10, 0, "CM2.Numar_CCM_"},      "FB.Nr_CCMi",                     false, {18, "", "/ Numar (ini.)", "", 1200, true, GridMayBeEmpty | GridCapitals, "", ""}},
    {"FN",           {DeclSql::Money0},   1, {{20, 20, 25, 20}, "",           'N', 18, 0, "CM2.FN"},              "COALESCE(FB.LBA,0)",             false, {19, "", "Suma FN", "#######0", 1000, true, 0, "", ""}},
    {"MedZi",        {DeclSql::Money0},   1, {{0, 0, 0, 23},    "TarifZi",    'N', 12, 4, "CM2.MedZi"},           "COALESCE(FB.BazaZil,0)",         false, {21, "", "", "######0.0000", 1400, true, 0, "", ""}},
    {"Cod_Urg",      {DeclSql::Text, 20}, 1, {{0, 21, 28, 24},  "",           'C', 3,  0, "CM2.Cod_Urg"},         "FB.Cod_Urg",                     false, {22, "", "CodUrg", "", 900, true, GridMayBeEmpty | GridCapitals, "", ""}, kHealth2007L08},
    {"Cod_Contag",   {DeclSql::Text, 20}, 1, {{0, 22, 29, 25},  "",           'C', 2,  0, "CM2.Cod_Contag"},      "FB.Cod_Contag",                  false, {23, "", "CodContag", "", 1100, true, GridMayBeEmpty | GridCapitals, "", ""}, kHealth2007L08},
    {"CNPCopil",     {DeclSql::Text, 13}, 1, {{0, 0, 10, 0},    "CNP_Copil",  'C', 13, 0, "CM2.CNPCopil"},        "FB.CNPCopil",                    false, {26, "", "CNP Copil Bolnav", "############0", 2000, true, 0, "", ""}, kHealth2007L08},
    {"DataAcordCM",  {DeclSql::Date},     1, {{0, 0, 18, 0},    "Data_Acord", 'D', 8,  0, "CM2.DataAcordCM"},     "FB.DataAcordCM",                 false, {24, "", "Data acord CM", "dd/mm/yyyy", 1100, true, 0, "00/00/0000", ""}, kHealth2007L08},
    {"Zi_Pre_Ang",   {DeclSql::Int0},     1, {{0, 0, 20, 0},    "",           'N', 1,  0, "CM2.Zi_Pre_Ang"},      "COALESCE(FB.ZBU,0)",             false, {32, "", "", "", 0, false, 0, "", ""}, kHealth2007L08},
    {"LocPrescriere",{DeclSql::Int0},     1, {{0, 0, 23, 0},    "Loc_Pres",   'N', 2,  0, "CM2.LocPrescriere"},   "COALESCE(FB.LocPrescriere,0)",   false, {25, "", "Loc prescriere", "", 2000, true, GridMayBeEmpty, "",
                                                                                                                       "0-;1-Medic familie;2-Spital;3-Ambulatoriu;4-CAS"}, kHealth2007L08},
    {"Sum_Ang",      {DeclSql::Money0},   1, {{0, 0, 24, 0},    "",           'N', 18, 0, "CM2.Sum_Ang"},         "COALESCE(FB.LBU,0)",             false, {20, "", "Suma Prest.Ang", "#######0", 1000, true, 0, "", ""}, kHealth2007L08},
    {"Baza_Calc",    {DeclSql::Money0},   1, {{0, 0, 30, 0},    "",           'N', 6,  0, "CM2.Baza_Calc"},       "COALESCE(FB.SLuniFB,0)",         false, {33, "", "", "", 0, true, 0, "", ""}, kHealth2007L08},
    {"Zi_Baza_Calc", {DeclSql::Int0},     1, {{0, 0, 31, 0},    "Zi_BZ_Calc", 'N', 3,  0, "CM2.Zi_Baza_Calc"},    "COALESCE(FB.zClcFB,0)",          false, {34, "", "", "", 0, true, 0, "", ""}, kHealth2007L08},
    {"MZBCI",        {DeclSql::Money0},   1, {{0, 0, 32, 0},    "",           'N', 13, 4, "CM2.MZBCI"},           "COALESCE(FB.BazaZil,0)",         false, {31, "", "", "", 0, false, 0, "", ""}, kHealth2007L08},
    {"Me_Nr",        {DeclSql::Text, 30}, 1, {{0, 0, 33, 0},    "ME_NR",      'C', 10, 0, "CM2.Me_Nr"},           "FB.NrAvizMedicExp",              false, {27, "", "Nr. aviz MedicExpert", "", 1200, true, GridMayBeEmpty | GridCapitals, "", ""}, kHealth2007L08},
};
// clang-format on

// The words of the sick-leave certificates' columns (annex A2): the grid's captions
// and the certificate's own fields (time/sickleave/) they are taken over from.
// clang-format off
inline constexpr FieldWords kHealthCertificatesWords[] = {
    {"Id_CM",         "identificator",                        "the row's identity, given by the database"},
    {"Cod_Unit",      "codul unității",                       "the unit (employer) of the row"},
    {"An",            "anul",                                 "the declaration's year"},
    {"Ln",            "luna",                                 "the declaration's month"},
    {"Marca",         "marca",                                "the employee's number"},
    {"Nr_Crt",        "număr curent",                         "the row's number in the file: the file numbers its rows 1, 2, 3 ... in the order of the names"},
    {"Nr_crt4",       "număr curent (2006-01)",               "the file's Nr_crt of the 2006-01 form, four digits"},
    {"TipD",          "tipul declarației",                    "0 initial, 1 rectifying (\"TipDec\")"},
    {"Tip_Rectif",    "tipul rectificării",                   "a rectifying row's kind (\"TipRec\"): blank, A, M or S"},
    {"Nume_Asig",     "numele asiguratului",                  "the insured person's surname and first name, at most 50 characters"},
    {"CNP",           "cod numeric personal",                 "the insured person's personal code"},
    {"Den_Ang",       "denumire angajator",                   "a file field: the employer's name as its fund's row holds it"},
    {"CUI",           "CUI angajator",                        "a file field: the employer's identifier as its fund's row holds it"},
    {"CAs_Asig",      "casa asiguratului",                    "a file field: the code letters of the person's health fund"},
    {"Cod_CAsS",      "casa de asigurări de sănătate",        "the person's health fund, from his record"},
    {"Zi_Lucrat",     "zile lucrătoare în lună",              "the month's working days (\"zLL\")"},
    {"Tot_Zi_Luc",    "total zile lucrate",                   "the days worked, no more than the working days (\"zLuc\")"},
    {"DataI",         "data începutului concediului medical", "the certificate's first day (\"DataIncCM\")"},
    {"Data_Inc",      "data început (2010-05)",               "the file's name for DataI in the 2010-05 form"},
    {"DataS",         "data sfârșitului concediului medical", "the certificate's last day (\"DataSfrCM\")"},
    {"Data_Sf",       "data sfârșit (2010-05)",               "the file's name for DataS in the 2010-05 form"},
    {"Serie_CCM",     "seria certificatului de concediu medical", "the certificate's series (\"CCM -Serie\")"},
    {"Numar_CCM",     "numărul certificatului",               "the certificate's number (\"/ Numar\")"},
    {"Zi_Pre",        "zile de prestații",                    "the benefit days, the employer's and the fund's (ZBU + ZBA; \"zPr\")"},
    {"Zi_FN",         "zile de prestații din FNUASS",         "the benefit days the fund pays (ZBA; \"zFN\")"},
    {"Cod_Indemn",    "cod indemnizație",                     "the indemnity's code (\"Cod\", 01 to 15), the certificate's CodIAS"},
    {"Serie_CCM_",    "seria certificatului inițial",         "the series of the first certificate this one extends"},
    {"Numar_CCM_",    "numărul certificatului inițial",       "its number (\"/ Numar (ini.)\")"},
    {"FN",            "suma din FNUASS",                      "the amount the fund pays (LBA; \"Suma FN\")"},
    {"MedZi",         "tarif zilnic",                         "the daily base (BazaZil), the file's TarifZi"},
    {"Cod_Urg",       "cod urgență",                          "the certificate's emergency code, from 2007-08"},
    {"Cod_Contag",    "cod boală contagioasă",                "the certificate's contagious-disease code (\"Cod contagioasa\"), from 2007-08"},
    {"CNPCopil",      "CNP copil bolnav",                     "the sick child's personal code, from 2007-08"},
    {"DataAcordCM",   "data acordării concediului medical",   "the date the certificate was granted (\"Data acord CM\"), from 2007-08"},
    {"Zi_Pre_Ang",    "zile de prestații suportate de angajator", "the benefit days the employer pays (ZBU), from 2007-08"},
    {"LocPrescriere", "loc prescriere",                       "where the certificate was written: 1 family doctor, 2 hospital, 3 outpatient clinic, 4 the fund; from 2007-08"},
    {"Sum_Ang",       "suma prestației suportată de angajator", "the amount the employer pays (LBU; \"Suma Prest.Ang\"), from 2007-08"},
    {"Baza_Calc",     "baza de calcul",                       "the sum of the months the certificate's base takes (SLuniFB), from 2007-08"},
    {"Zi_Baza_Calc",  "zile bază de calcul",                  "the days of those months (zClcFB), from 2007-08"},
    {"MZBCI",         "MZBCI", "the daily average base of the certificate (BazaZil), as MedZi; in the 2010-05 file"},
    {"Me_Nr",         "nr. aviz medic expert",                "the number of the medical expert's opinion, from 2007-08"},
};
// clang-format on

// ---- The contribution periods of the persons on sick leave, p[Arh]XAsCMStag, keyed by
// Cod_Unit, Anul, Luna and Marca: the days and the base of each of the twelve months
// before. The take-over copies them from the month's bases BZ of the persons with a
// certificate ("$DAYS" the days of the sick-leave base from 2007-09, the contribution
// days before); the window shows them in boxes of its own, the file is written month by
// month from them.
// clang-format off
inline constexpr HealthField kHealthPeriods[] = {
    {"Cod_Unit", {DeclSql::Key},    1, {{0}, "", 'N', 0, 0, ""}, "BZ.Cod_Unit", false, {0}},
    {"Anul",     {DeclSql::Key},    1, {{0}, "", 'N', 0, 0, ""}, "BZ.Anul",     false, {0}},
    {"Luna",     {DeclSql::Key},    1, {{0}, "", 'N', 0, 0, ""}, "BZ.Luna",     false, {0}},
    {"Marca",    {DeclSql::Key},    1, {{0}, "", 'N', 0, 0, ""}, "BZ.Marca",    false, {0}},
    {"zCon_01", {DeclSql::Int0},   1, {{0}, "", 'N', 0, 0, ""}, "COALESCE(BZ.$DAYS01,0)",    false, {0}},
    {"Suma_01", {DeclSql::Money0}, 1, {{0}, "", 'N', 0, 0, ""}, "COALESCE(BZ.Bz_PSan01,0)", false, {0}},
    {"zCon_02", {DeclSql::Int0},   1, {{0}, "", 'N', 0, 0, ""}, "COALESCE(BZ.$DAYS02,0)",    false, {0}},
    {"Suma_02", {DeclSql::Money0}, 1, {{0}, "", 'N', 0, 0, ""}, "COALESCE(BZ.Bz_PSan02,0)", false, {0}},
    {"zCon_03", {DeclSql::Int0},   1, {{0}, "", 'N', 0, 0, ""}, "COALESCE(BZ.$DAYS03,0)",    false, {0}},
    {"Suma_03", {DeclSql::Money0}, 1, {{0}, "", 'N', 0, 0, ""}, "COALESCE(BZ.Bz_PSan03,0)", false, {0}},
    {"zCon_04", {DeclSql::Int0},   1, {{0}, "", 'N', 0, 0, ""}, "COALESCE(BZ.$DAYS04,0)",    false, {0}},
    {"Suma_04", {DeclSql::Money0}, 1, {{0}, "", 'N', 0, 0, ""}, "COALESCE(BZ.Bz_PSan04,0)", false, {0}},
    {"zCon_05", {DeclSql::Int0},   1, {{0}, "", 'N', 0, 0, ""}, "COALESCE(BZ.$DAYS05,0)",    false, {0}},
    {"Suma_05", {DeclSql::Money0}, 1, {{0}, "", 'N', 0, 0, ""}, "COALESCE(BZ.Bz_PSan05,0)", false, {0}},
    {"zCon_06", {DeclSql::Int0},   1, {{0}, "", 'N', 0, 0, ""}, "COALESCE(BZ.$DAYS06,0)",    false, {0}},
    {"Suma_06", {DeclSql::Money0}, 1, {{0}, "", 'N', 0, 0, ""}, "COALESCE(BZ.Bz_PSan06,0)", false, {0}},
    {"zCon_07", {DeclSql::Int0},   1, {{0}, "", 'N', 0, 0, ""}, "COALESCE(BZ.$DAYS07,0)",    false, {0}},
    {"Suma_07", {DeclSql::Money0}, 1, {{0}, "", 'N', 0, 0, ""}, "COALESCE(BZ.Bz_PSan07,0)", false, {0}},
    {"zCon_08", {DeclSql::Int0},   1, {{0}, "", 'N', 0, 0, ""}, "COALESCE(BZ.$DAYS08,0)",    false, {0}},
    {"Suma_08", {DeclSql::Money0}, 1, {{0}, "", 'N', 0, 0, ""}, "COALESCE(BZ.Bz_PSan08,0)", false, {0}},
    {"zCon_09", {DeclSql::Int0},   1, {{0}, "", 'N', 0, 0, ""}, "COALESCE(BZ.$DAYS09,0)",    false, {0}},
    {"Suma_09", {DeclSql::Money0}, 1, {{0}, "", 'N', 0, 0, ""}, "COALESCE(BZ.Bz_PSan09,0)", false, {0}},
    {"zCon_10", {DeclSql::Int0},   1, {{0}, "", 'N', 0, 0, ""}, "COALESCE(BZ.$DAYS10,0)",    false, {0}},
    {"Suma_10", {DeclSql::Money0}, 1, {{0}, "", 'N', 0, 0, ""}, "COALESCE(BZ.Bz_PSan10,0)", false, {0}},
    {"zCon_11", {DeclSql::Int0},   1, {{0}, "", 'N', 0, 0, ""}, "COALESCE(BZ.$DAYS11,0)",    false, {0}},
    {"Suma_11", {DeclSql::Money0}, 1, {{0}, "", 'N', 0, 0, ""}, "COALESCE(BZ.Bz_PSan11,0)", false, {0}},
    {"zCon_12", {DeclSql::Int0},   1, {{0}, "", 'N', 0, 0, ""}, "COALESCE(BZ.$DAYS12,0)",    false, {0}},
    {"Suma_12", {DeclSql::Money0}, 1, {{0}, "", 'N', 0, 0, ""}, "COALESCE(BZ.Bz_PSan12,0)", false, {0}},
};
// clang-format on

// The words of the contribution periods' columns: months 01 to 12 are the twelve months
// before the declaration's, the latest first, as the window labels them.
// clang-format off
inline constexpr FieldWords kHealthPeriodsWords[] = {
    {"Cod_Unit", "codul unității", "the unit (employer) of the row"},
    {"Anul", "anul", "the declaration's year"},
    {"Luna", "luna", "the declaration's month"},
    {"Marca", "marca", "the number of the employee on sick leave"},
    {"zCon_01", "zile stagiu, luna 1", "the days of the first month before: the sick-leave base's days from 2007-09, the contribution days before"},
    {"Suma_01", "baza stagiului, luna 1", "the sick-leave base of that month (Bz_PSan01)"},
    {"zCon_02", "zile stagiu, luna 2", "the days of the second month before: the sick-leave base's days from 2007-09, the contribution days before"},
    {"Suma_02", "baza stagiului, luna 2", "the sick-leave base of that month (Bz_PSan02)"},
    {"zCon_03", "zile stagiu, luna 3", "the days of the third month before: the sick-leave base's days from 2007-09, the contribution days before"},
    {"Suma_03", "baza stagiului, luna 3", "the sick-leave base of that month (Bz_PSan03)"},
    {"zCon_04", "zile stagiu, luna 4", "the days of the fourth month before: the sick-leave base's days from 2007-09, the contribution days before"},
    {"Suma_04", "baza stagiului, luna 4", "the sick-leave base of that month (Bz_PSan04)"},
    {"zCon_05", "zile stagiu, luna 5", "the days of the fifth month before: the sick-leave base's days from 2007-09, the contribution days before"},
    {"Suma_05", "baza stagiului, luna 5", "the sick-leave base of that month (Bz_PSan05)"},
    {"zCon_06", "zile stagiu, luna 6", "the days of the sixth month before: the sick-leave base's days from 2007-09, the contribution days before"},
    {"Suma_06", "baza stagiului, luna 6", "the sick-leave base of that month (Bz_PSan06)"},
    {"zCon_07", "zile stagiu, luna 7", "the days of the seventh month before: the sick-leave base's days from 2007-09, the contribution days before"},
    {"Suma_07", "baza stagiului, luna 7", "the sick-leave base of that month (Bz_PSan07)"},
    {"zCon_08", "zile stagiu, luna 8", "the days of the eighth month before: the sick-leave base's days from 2007-09, the contribution days before"},
    {"Suma_08", "baza stagiului, luna 8", "the sick-leave base of that month (Bz_PSan08)"},
    {"zCon_09", "zile stagiu, luna 9", "the days of the ninth month before: the sick-leave base's days from 2007-09, the contribution days before"},
    {"Suma_09", "baza stagiului, luna 9", "the sick-leave base of that month (Bz_PSan09)"},
    {"zCon_10", "zile stagiu, luna 10", "the days of the tenth month before: the sick-leave base's days from 2007-09, the contribution days before"},
    {"Suma_10", "baza stagiului, luna 10", "the sick-leave base of that month (Bz_PSan10)"},
    {"zCon_11", "zile stagiu, luna 11", "the days of the eleventh month before: the sick-leave base's days from 2007-09, the contribution days before"},
    {"Suma_11", "baza stagiului, luna 11", "the sick-leave base of that month (Bz_PSan11)"},
    {"zCon_12", "zile stagiu, luna 12", "the days of the twelfth month before: the sick-leave base's days from 2007-09, the contribution days before"},
    {"Suma_12", "baza stagiului, luna 12", "the sick-leave base of that month (Bz_PSan12)"},
};
// clang-format on

}  // namespace corvalt::schema
