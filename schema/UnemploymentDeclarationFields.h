/*
 * Describes the unemployment declaration once, as constant rows that serve the table columns, the
 * fixed-order export files, the monthly take-over and the editing grid together. A row is matched
 * to a format by its position arrays: 1 is the first place, 0 means absent, and in each format the
 * places run without gaps, so a field put in the middle means renumbering those after it. The
 * insured rows feed the employer row's totals, such as TCID from CID. The words tables are joined
 * to the field rows by column name, so a renamed column must be renamed in both.
 */
#pragma once

// The unemployment declaration's field tables: the insured rows and the employer's row.

#include "schema/DeclarationFieldRows.h"

namespace corvalt::schema {

// ---- The unemployment declaration's insured rows, p[Arh]XA1: a file (chapter 1) and a
// grid whose fields change with the declaration's format, a take-over whose INSERT
// changes with the template's period.
struct UnemploymentField {
    // The rows are filled by position, so the order of the members here is the order of the values
    // in each row below; moving or inserting a member shifts the meaning of the values after it.
    // The name is the key to kInsuredUnemploymentWords and, where fileName is empty, also the name
    // in the file. It is spelt in the database's case, as "Nume" or "CNPAnt".
    const char* column = nullptr;
    // A kind, with a width where the kind needs one: {DeclSql::Text, 61} for Nume. None marks a
    // row with no stored column: MarcaStr, CNPStr and CNPAntStr exist in the grid only and are
    // computed there. The personal codes use the BigInt kinds because 13 digits pass the limit of
    // a 32-bit integer, 2147483647. Id is an Identity beside the three Key columns, since one unit
    // has many insured rows in the same month.
    DeclType sql = {};
    // Counts schema steps, not declaration formats: TASCA has 1 here though its first file is that
    // of 2010-07, so a column can be in the table long before a format uses it. In this table the
    // rows have the same step; a column added by a later step takes that step's number, as five of
    // the employer's columns do with 3.
    int since = 0;  // the unemployment area's step that added the column
    // The file: the field's place in the formats 2004-01, 2004-08, 2007-01, 2009-03 and
    // 2010-07 (0: not in that format), its name (empty: the column), type and width.
    int filePlace[5] = {};
    // One name serves the five formats, so a field renamed between formats could not be told by
    // this member alone. Only two rows give one, and both differ from the column in letter case
    // alone: Nume goes out as "NUME" and REC as "Rec". The rows write "" for no name, while a row
    // cut short before this member would leave a null pointer instead, so keep the empty strings.
    const char* fileName = nullptr;
    // Stated for each row and not derived from sql: CIV is a Money0 column and yet has 'C'. Rows
    // that are in no file, such as Id and Marca, carry 'N' with width 0 as a filler, so the letter
    // does not tell whether a field is exported; only a filePlace above 0 does.
    char fileType = 0;
    // The width in the file, apart from the column's own: Nume may hold 61 characters in the table
    // but has 30 in the file, so a longer name does not fit whole. It is shared by the five
    // formats. A field whose width changes with the format needs a second row, the way the
    // employer's table splits Tel, Fax and Mail.
    int fileWidth = 0;
    // The take-over: the column's place in the INSERT of the templates before 2007,
    // from 2007-01, from 2009-03 and from 2010-07 (0: not written), the template's
    // SELECT giving the values in that order.
    int takeOverPlace[4] = {};
    // The grid: its place, the text computed from the table's column (empty: the
    // column), the caption and format, whether the grid shows it in the formats before
    // 2007, from 2007-01 and from 2009-03, the editor's limit (0: none), and the choice
    // list before 2009-03 and from it (empty: none).
    int gridPos = 0;
    // Used by the three text twins of number columns. For Marca, the number itself has place 5 and
    // stays hidden, and CAST(Marca AS VARCHAR(10)) has place 6 and is shown. The expression names
    // the source column inside a string, so the compiler will not notice when that column is
    // renamed. It carries no alias, and the thirteen characters of the CNP casts match the 13
    // digits the file gives those codes.
    const char* gridExpr = nullptr;
    // The short heading of the grid, kept apart from the fuller wording in
    // kInsuredUnemploymentWords: CID reads "Contr. ind. dator. (CID)" here and is spelt out there,
    // so a change of wording may concern both. Every row that some period shows has a caption. The
    // reverse does not hold: CF has one while its three inGrid flags are 0.
    const char* caption = nullptr;
    // Set on three rows only, the amounts CID, CIV and BC, whose "#0" has no decimal places. It
    // concerns what the grid shows; the type and width in the file come from fileType and
    // fileWidth. Counts such as NOL and NZN leave it empty.
    const char* format = nullptr;
    // Three periods against five file formats, so the flags cannot be worked out from filePlace.
    // The first covers both 2004 formats: NZN is in the 2004-01 file only, yet its {1, 0, 0} shows
    // it up to 2007. The last covers 2009-03 and 2010-07 together, so TASCA is shown from 2009-03
    // though its file place, 19, begins with 2010-07. CNPAntStr is hidden before 2007 although
    // CNPAnt is in the 2004-08 file. A 0 hides a row but does not take its gridPos away.
    int inGrid[3] = {};
    // Limits what can be typed, independently of the file's width: CID accepts 10 but has 8 places
    // in the file, and NON accepts 3 but has 2. Five rows set it (CID, CIV, BC, NON and NZN). With
    // 0 the editor sets no limit, so for NZL and NZS, for instance, fileWidth is the only width
    // given.
    int fieldSize = 0;
    // Entries are separated by ';' and each is a pair joined by '-', so "0-0;1-1;2-2;3-3;4-4"
    // offers the five digits 0 to 4. REC is the only row with a list. As its first inGrid flag is
    // 0, this list matters in the grid from 2007-01 until 2009-03, when the next member takes
    // over.
    const char* choice = nullptr;
    // Replaces the digits with letters from 2009-03: " - ;M-M;C-C;A-A;S-S" offers a blank and four
    // marks. The spaces around the first '-' are the blank's own pair, so trimming the string
    // would lose that choice. The marks are one character each, as REC's Text width of 1 requires.
    // A digit typed in an earlier month, such as 1, is not among these entries.
    const char* choice2009 = nullptr;
};

// clang-format off
inline constexpr UnemploymentField kInsuredUnemployment[] = {
    // column    sql                   since file places       name    type width  take-over      grid
    {"Id",       {DeclSql::Identity},  1, {0, 0, 0, 0, 0},    "",     'N', 0,  {0, 0, 0, 0},      1,  "", "", "", {0, 0, 0}, 0, "", ""},
    {"Cod_Unit", {DeclSql::Key},       1, {0, 0, 0, 0, 0},    "",     'N', 0,  {1, 1, 1, 1},      2,  "", "", "", {0, 0, 0}, 0, "", ""},
    {"AD",       {DeclSql::Key},       1, {2, 2, 2, 2, 2},    "",     'N', 4,  {3, 3, 3, 3},      3,  "", "", "", {0, 0, 0}, 0, "", ""},
    {"LD",       {DeclSql::Key},       1, {1, 1, 1, 1, 1},    "",     'N', 2,  {4, 4, 4, 4},      4,  "", "", "", {0, 0, 0}, 0, "", ""},
    {"Marca",    {DeclSql::Int0},      1, {0, 0, 0, 0, 0},    "",     'N', 0,  {2, 2, 2, 2},      5,  "", "", "", {0, 0, 0}, 0, "", ""},
    {"MarcaStr", {DeclSql::None},      1, {0, 0, 0, 0, 0},    "",     'N', 0,  {0, 0, 0, 0},      6,  "CAST(Marca AS VARCHAR(10))", "Marca", "", {1, 1, 1}, 0, "", ""},
    {"CF",       {DeclSql::BigInt0},   1, {3, 3, 3, 3, 3},    "",     'N', 10, {5, 5, 5, 5},      7,  "", "CUI (Cod Fiscal) sau CNP", "", {0, 0, 0}, 0, "", ""},
    {"CNPA",     {DeclSql::BigInt0},   1, {4, 4, 4, 4, 4},    "",     'N', 13, {6, 6, 6, 6},      8,  "", "", "", {0, 0, 0}, 0, "", ""},
    {"Nume",     {DeclSql::Text, 61},  1, {5, 5, 5, 5, 5},    "NUME", 'C', 30, {7, 7, 7, 7},      9,  "", "Nume si prenume asigurat", "", {1, 1, 1}, 0, "", ""},
    {"CNP",      {DeclSql::BigInt},    1, {6, 6, 6, 6, 6},    "",     'N', 13, {8, 8, 8, 8},      10, "", "", "", {0, 0, 0}, 0, "", ""},
    {"CNPStr",   {DeclSql::None},      1, {0, 0, 0, 0, 0},    "",     'N', 0,  {0, 0, 0, 0},      11, "CAST(CNP AS VARCHAR(13))", "Cod numeric personal asigurat", "", {1, 1, 1}, 0, "", ""},
    {"CNPAnt",   {DeclSql::BigInt},    1, {0, 7, 7, 7, 7},    "",     'N', 13, {0, 0, 0, 0},      12, "", "", "", {0, 0, 0}, 0, "", ""},
    {"CNPAntStr",{DeclSql::None},      1, {0, 0, 0, 0, 0},    "",     'N', 0,  {0, 0, 0, 0},      13, "CAST(CNPAnt AS VARCHAR(13))", "CNP anterior asigurat", "", {0, 1, 1}, 0, "", ""},
    {"CID",      {DeclSql::Money0},    1, {11, 13, 13, 13, 13}, "",   'N', 8,  {9, 9, 9, 9},      15, "", "Contr. ind. dator. (CID)", "#0", {1, 1, 1}, 10, "", ""},
    {"CIV",      {DeclSql::Money0},    1, {12, 0, 0, 0, 0},   "",     'C', 8,  {10, 10, 10, 10},  16, "", "CIV", "#0", {1, 0, 0}, 10, "", ""},
    {"BC",       {DeclSql::Money0},    1, {10, 12, 12, 12, 12}, "",   'N', 10, {11, 11, 11, 11},  14, "", "Baza de calcul (BC)", "#0", {1, 1, 1}, 10, "", ""},
    {"NOL",      {DeclSql::Int0},      1, {0, 0, 9, 9, 9},    "",     'N', 3,  {0, 12, 12, 12},   17, "", "NOL", "", {0, 1, 1}, 0, "", ""},
    {"NOEL",     {DeclSql::Int0},      1, {0, 0, 10, 10, 10}, "",     'N', 3,  {0, 13, 13, 13},   18, "", "NOEL", "", {0, 1, 1}, 0, "", ""},
    {"NOS",      {DeclSql::Int0},      1, {0, 0, 11, 11, 11}, "",     'N', 3,  {0, 14, 14, 14},   19, "", "NOS", "", {0, 1, 1}, 0, "", ""},
    {"TC",       {DeclSql::Text, 2},   1, {7, 8, 8, 8, 8},    "",     'C', 2,  {16, 15, 15, 15},  20, "", "Tip contr.", "", {1, 1, 1}, 0, "", ""},
    {"TA",       {DeclSql::Int0},      1, {0, 0, 14, 14, 14}, "",     'N', 1,  {0, 16, 16, 16},   21, "", "Tip ang.", "", {0, 1, 1}, 0, "", ""},
    {"REC",      {DeclSql::Text, 1},   1, {0, 14, 15, 15, 15}, "Rec", 'C', 1,  {0, 0, 0, 0},      22, "", "Rec.", "", {0, 1, 1}, 0, "0-0;1-1;2-2;3-3;4-4", " - ;M-M;C-C;A-A;S-S"},
    {"NON",      {DeclSql::Int0},      1, {8, 9, 0, 0, 0},    "",     'N', 2,  {14, 0, 0, 0},     23, "", "NON", "", {1, 0, 0}, 3, "", ""},
    {"NZN",      {DeclSql::Int0},      1, {9, 0, 0, 0, 0},    "",     'N', 2,  {12, 0, 0, 0},     24, "", "NZN", "", {1, 0, 0}, 2, "", ""},
    {"NZL",      {DeclSql::Int0},      1, {0, 10, 0, 0, 0},   "",     'N', 2,  {13, 0, 0, 0},     25, "", "NZL", "", {1, 0, 0}, 0, "", ""},
    {"NZS",      {DeclSql::Int0},      1, {0, 11, 0, 0, 0},   "",     'N', 2,  {15, 0, 0, 0},     26, "", "NZS", "", {1, 0, 0}, 0, "", ""},
    {"NOSST",    {DeclSql::Int0},      1, {0, 0, 0, 16, 16},  "",     'N', 3,  {0, 0, 17, 17},    27, "", "NO SST", "", {0, 0, 1}, 0, "", ""},
    {"NZSST",    {DeclSql::Int0},      1, {0, 0, 0, 17, 17},  "",     'N', 2,  {0, 0, 18, 18},    28, "", "NZ SST", "", {0, 0, 1}, 0, "", ""},
    {"SB",       {DeclSql::Int0},      1, {0, 0, 0, 18, 18},  "",     'N', 4,  {0, 0, 19, 19},    29, "", "SB", "", {0, 0, 1}, 0, "", ""},
    {"TASCA",    {DeclSql::Int0},      1, {0, 0, 0, 0, 19},   "",     'N', 1,  {0, 0, 0, 20},     30, "", "TASCA", "", {0, 0, 1}, 0, "", ""},
};
// clang-format on

// The words of the insured rows' columns: the grid's and the printed annex's captions
// (chapter 1); where the form gives only the letters (NOL, NOEL, NOS, SB, TASCA ...),
// the words say what the take-over writes into them.
// clang-format off
inline constexpr FieldWords kInsuredUnemploymentWords[] = {
    {"Id",        "identificator",                       "the row's identity, given by the database"},
    {"Cod_Unit",  "codul unității",                      "the unit (employer) of the row"},
    {"AD",        "anul declarației",                    "the declaration's year"},
    {"LD",        "luna declarației",                    "the declaration's month"},
    {"Marca",     "marca",                               "the employee's number in the unit"},
    {"MarcaStr",  "marca (text)",                        "the employee's number as text, for the grid"},
    {"CF",        "CUI (cod fiscal) sau CNP",            "the employer's fiscal code, taken from the employer row of the month"},
    {"CNPA",      "CNP-ul angajatorului persoană fizică", "the personal code of an employer who is a person, taken from the employer row"},
    {"Nume",      "nume și prenume asigurat",            "the insured person's surname and first name"},
    {"CNP",       "cod numeric personal asigurat",       "the insured person's personal code as a number"},
    {"CNPStr",    "cod numeric personal asigurat (text)", "the personal code as text, for the grid"},
    {"CNPAnt",    "CNP anterior asigurat",               "the insured person's former personal code, typed; in the files from 2004-08"},
    {"CNPAntStr", "CNP anterior asigurat (text)",        "the former personal code as text, for the grid from 2007"},
    {"CID",       "contribuție individuală datorată (CID)", "the insured's own unemployment contribution, the pay row's CiSom"},
    {"CIV",       "CIV",                                 "the take-over writes 0 (no voluntary contribution in the pay data); in the 2004-01 file and the grid before 2007"},
    {"BC",        "baza de calcul (BC)",                 "the contribution base: the pay row's Baza_CiSom; from 2018-01 the work-insurance base Baza_CAsM"},
    {"NOL",       "NOL",                                 "from 2007 the hours worked (OreEfLuc, rounded; the days of the day box times the hours a day where the timesheet keeps days)"},
    {"NOEL",      "NOEL",                                "the take-over writes 0; in the files from 2007"},
    {"NOS",       "NOS",                                 "the suspended days (zSuspTot) times the hours a day, rounded; from 2007"},
    {"TC",        "tip contract",                        "the pay row's contract type (TipContr) as text (\"Tip contr.\")"},
    {"TA",        "tip ang.",                            "1 for an employee with the guarantee-fund contribution (CuFGarS > 0), else 2; from 2007"},
    {"REC",       "rec.",                                "the row's rectification mark, typed: a digit 0 to 4 in the grid before 2009-03, from it blank, M, C, A or S"},
    {"NON",       "NON",                                 "before 2007 the hours worked, as NOL from 2007"},
    {"NZN",       "NZN",                                 "before 2007 the month's working-day norm"},
    {"NZL",       "NZL",                                 "before 2007 the days worked and of paid leave (the day box, else the hours over the hours a day)"},
    {"NZS",       "NZS",                                 "before 2007 the suspended days (zSuspTot), rounded"},
    {"NOSST",     "NO SST",                              "the take-over writes 0 (no special-conditions hours in the pay data); from 2009-03"},
    {"NZSST",     "NZ SST",                              "the take-over writes 0, as NOSST"},
    {"SB",        "SB",                                  "the take-over writes 0, as NOSST"},
    {"TASCA",     "TASCA",                               "2 for an employee whose employer contribution is exempt (ScutSomU <> 0), else 1; from 2010-07"},
};
// clang-format on

// ---- The unemployment declaration's employer row, p[Arh]XA2, and its file (chapter 2),
// whose fields change with the format. A field an earlier format carried in another
// name or width is a row of its own after its column's, of the file alone (its kind
// None), filled from the column. A month without the row gets the employer's columns
// from the unit's data (each row's `unit`).
struct UnemploymentEmployerField {
    // Not unique in this table: Tel, Fax and Mail each stand twice, first as the stored column and
    // then as a row of the file alone for the earlier width. A search by name has to look at sql
    // as well, or it may take the wrong one. The two rows of such a pair never have a place in the
    // same format: Tel has places up to 2007-06 in one row and from 2009-03 in the other.
    const char* column = nullptr;  // a field of the file alone: its name
    // None here means a field that is written to a file without a column of its own: CAD and the
    // second rows of Tel, Fax and Mail. Creating columns from those rows would declare the last
    // three twice. Unlike the insured table there is no Identity; a row is found by its unit, year
    // and month (Cod_Unit, AD, LD), as one employer row stands for the month.
    DeclType sql = {};
    // Most rows belong to step 1, and TCAV, TCAN, TCIV, TCIN and Ded to step 3. It says nothing
    // about formats: Sub172Rec is a step 1 column but enters the files with 2007-06, and the five
    // columns of step 3 have no file place at all. On a row whose kind is None no column is added,
    // whatever the number.
    int since = 0;  // the unemployment area's step that added the column
    // The field's place in the formats 2004-01, 2004-08, 2006-01, 2007-01, 2007-06,
    // 2009-03, 2010-07 and 2010-09 (0: not in that format), its name (empty: the
    // column), type and width, and the statement's expression (empty: the column).
    int filePlace[8] = {};
    // Five rows give a name other than the column's: "DEN", "PreA", "FunctA", "CNPAAnt" and "BL".
    // These are the spellings of the file, not of the database, so PrenA and "PreA" must not be
    // made alike. The former personal code differs between the two chapters too: the insured rows
    // leave it as CNPAnt, while the employer's file has "CNPAAnt".
    const char* fileName = nullptr;
    // Independent of the stored kind, in both directions. Rec is an Int0 column but goes out as
    // 'C', because fileSource turns its number into a letter. Tel and Fax are Text columns of 15
    // but go out as 'N'. As with the insured rows, 'N' with width 0 is a filler on rows that are
    // in no file, even for a text column such as Rj.
    char fileType = 0;
    // One width holds for all the formats in which the row has a place; that is why a changed
    // width takes a row of its own. Mail has 50 in the row placed from 2009-03 and 30 in the row
    // for the formats before, so an address of 40 characters fits the later files only. Den is
    // stored with up to 100 characters against 30 in the file. The width in the table is that of
    // sql.
    int fileWidth = 0;
    // Needed where the value is not simply the column of the row's name. CAD has no column, so it
    // reads TCAD; the second Tel row can leave this empty because a stored Tel exists. Rec maps 0
    // to a blank, 1 to 'M' and 2 to 'C', and another value, such as 3, gives NULL. The selected
    // value is then called xRec, or TCAD for CAD, so the result's column name is not the field's
    // name in the file.
    const char* fileSource = nullptr;
    // How to convert, and from which of the unit's columns, whose names often differ: NrA comes
    // from AdrNr and Sect from AdrSect as a Number. Being the last member, it can be left out, and
    // the row then gets an empty DeclUnit; a member added after it would force every row that
    // needs the new value to spell this one out. The second rows of Tel, Fax and Mail leave it
    // out, as the stored column is filled through the first. Banca, IBAN and NumeA have none here,
    // though their words name the unit as the source when they are empty.
    DeclUnit unit = {};  // the value the unit's data give the column
};

// clang-format off
inline constexpr UnemploymentEmployerField kEmployerUnemployment[] = {
    {"Cod_Unit", {DeclSql::Key}, 1, {0, 0, 0, 0, 0, 0, 0, 0}, "", 'N', 0, ""},
    {"AD", {DeclSql::Key}, 1, {2, 2, 2, 2, 2, 2, 2, 2}, "", 'N', 4, ""},
    {"LD", {DeclSql::Key}, 1, {1, 1, 1, 1, 1, 1, 1, 1}, "", 'N', 2, ""},
    {"CF", {DeclSql::BigInt0}, 1, {4, 4, 4, 4, 4, 4, 4, 4}, "", 'N', 10, "", {UnitValue::FiscalCode, "CodFiscal"}},
    {"CNPA", {DeclSql::BigInt0}, 1, {5, 6, 6, 6, 6, 6, 6, 6}, "", 'N', 13, "", {UnitValue::PersonCnpa, "CNPA"}},
    {"Den", {DeclSql::Text, 100}, 1, {3, 3, 3, 3, 3, 3, 3, 3}, "DEN", 'C', 30, "", {UnitValue::AsKept, "DenUnit"}},
    {"CAEN", {DeclSql::Text, 4}, 1, {0, 0, 0, 8, 8, 8, 8, 8}, "", 'C', 4, ""},
    {"Rj", {DeclSql::Text, 10}, 1, {0, 0, 0, 0, 0, 0, 0, 0}, "", 'N', 0, "", {UnitValue::BlankIfEmpty, "Rj"}},
    {"Rn", {DeclSql::Int0}, 1, {0, 0, 0, 0, 0, 0, 0, 0}, "", 'N', 0, "", {UnitValue::Number, "Rn"}},
    {"Ra", {DeclSql::Int0}, 1, {0, 0, 0, 0, 0, 0, 0, 0}, "", 'N', 0, "", {UnitValue::Number, "Ra"}},
    {"FS", {DeclSql::Money0}, 1, {18, 20, 20, 0, 0, 0, 0, 0}, "", 'N', 15, ""},
    {"FS1", {DeclSql::Money0}, 1, {0, 0, 0, 24, 24, 25, 25, 25}, "", 'N', 15, ""},
    {"FS2", {DeclSql::Money0}, 1, {0, 0, 0, 25, 25, 26, 26, 26}, "", 'N', 15, ""},
    {"CAD1", {DeclSql::Money0}, 1, {0, 0, 0, 26, 26, 27, 27, 27}, "", 'N', 10, ""},
    {"CAD2", {DeclSql::Money0}, 1, {0, 0, 0, 27, 27, 28, 28, 28}, "", 'N', 10, ""},
    {"TCAD", {DeclSql::Money0}, 1, {0, 0, 0, 28, 28, 29, 29, 29}, "", 'N', 10, ""},
    {"CAD", {DeclSql::None}, 1, {0, 0, 21, 0, 0, 0, 0, 0}, "", 'N', 10, "TCAD"},
    {"TCID", {DeclSql::Money0}, 1, {0, 0, 22, 29, 29, 30, 30, 30}, "", 'N', 10, ""},
    {"SSRR", {DeclSql::Money0}, 1, {0, 0, 23, 30, 30, 31, 31, 31}, "", 'N', 10, ""},
    {"RP", {DeclSql::Money0}, 1, {0, 0, 0, 31, 31, 32, 32, 32}, "", 'N', 10, ""},
    {"RI", {DeclSql::Money0}, 1, {0, 0, 0, 32, 32, 33, 33, 33}, "", 'N', 10, ""},
    {"RPI", {DeclSql::Money0}, 1, {0, 0, 24, 0, 0, 0, 0, 0}, "", 'N', 10, ""},
    {"NI", {DeclSql::Money0}, 1, {0, 0, 26, 34, 34, 35, 35, 35}, "", 'N', 6, ""},
    {"NA", {DeclSql::Money0}, 1, {0, 0, 25, 33, 33, 34, 34, 34}, "", 'N', 6, ""},
    {"NTA", {DeclSql::Money0}, 1, {0, 0, 0, 35, 35, 36, 36, 36}, "", 'N', 6, ""},
    {"NTASCA", {DeclSql::Money0}, 1, {0, 0, 0, 0, 0, 0, 62, 62}, "", 'N', 6, ""},
    {"SCA", {DeclSql::Money0}, 1, {0, 0, 0, 0, 0, 0, 61, 61}, "", 'N', 10, ""},
    {"TCIDACC", {DeclSql::Money0}, 1, {0, 0, 0, 0, 0, 0, 0, 63}, "", 'N', 6, ""},
    {"Sub80Rec", {DeclSql::Money0}, 1, {0, 0, 27, 36, 36, 37, 37, 37}, "", 'N', 10, ""},
    {"Sub80Res", {DeclSql::Money0}, 1, {0, 0, 28, 37, 37, 38, 38, 38}, "", 'N', 10, ""},
    {"Sc80144Rec", {DeclSql::Money0}, 1, {0, 0, 29, 38, 38, 39, 39, 39}, "", 'N', 10, ""},
    {"Sc80144Res", {DeclSql::Money0}, 1, {0, 0, 30, 39, 39, 40, 40, 40}, "", 'N', 10, ""},
    {"Sub85Rec", {DeclSql::Money0}, 1, {0, 0, 31, 40, 40, 41, 41, 41}, "", 'N', 10, ""},
    {"Sub85Res", {DeclSql::Money0}, 1, {0, 0, 32, 41, 41, 42, 42, 42}, "", 'N', 10, ""},
    {"Sc85144Rec", {DeclSql::Money0}, 1, {0, 0, 33, 42, 42, 43, 43, 43}, "", 'N', 10, ""},
    {"Sc85144Res", {DeclSql::Money0}, 1, {0, 0, 34, 43, 43, 44, 44, 44}, "", 'N', 10, ""},
    {"Sub58Rec", {DeclSql::Money0}, 1, {0, 0, 35, 44, 44, 45, 45, 45}, "", 'N', 10, ""},
    {"Sub58Res", {DeclSql::Money0}, 1, {0, 0, 36, 45, 45, 46, 46, 46}, "", 'N', 10, ""},
    {"Sub116Rec", {DeclSql::Money0}, 1, {0, 0, 37, 46, 46, 47, 47, 47}, "", 'N', 10, ""},
    {"Sub116Res", {DeclSql::Money0}, 1, {0, 0, 38, 47, 47, 48, 48, 48}, "", 'N', 10, ""},
    {"Red9394Rec", {DeclSql::Money0}, 1, {27, 29, 39, 48, 48, 49, 49, 49}, "", 'N', 10, ""},
    {"Red9394Res", {DeclSql::Money0}, 1, {28, 30, 40, 49, 49, 50, 50, 50}, "", 'N', 10, ""},
    {"Sub17ARec", {DeclSql::Money0}, 1, {0, 0, 41, 50, 50, 51, 51, 51}, "", 'N', 10, ""},
    {"Sub17ARes", {DeclSql::Money0}, 1, {0, 0, 42, 51, 51, 52, 52, 52}, "", 'N', 10, ""},
    {"Sub17BRec", {DeclSql::Money0}, 1, {0, 0, 43, 52, 52, 53, 53, 53}, "", 'N', 10, ""},
    {"Sub17BRes", {DeclSql::Money0}, 1, {0, 0, 44, 53, 53, 54, 54, 54}, "", 'N', 10, ""},
    {"Sub172Rec", {DeclSql::Money0}, 1, {0, 0, 0, 0, 54, 55, 55, 55}, "", 'N', 10, ""},
    {"Sub172Res", {DeclSql::Money0}, 1, {0, 0, 0, 0, 55, 56, 56, 56}, "", 'N', 10, ""},
    {"Ded80Rec", {DeclSql::Money0}, 1, {19, 21, 0, 0, 0, 0, 0, 0}, "", 'N', 10, ""},
    {"Ded80Res", {DeclSql::Money0}, 1, {20, 22, 0, 0, 0, 0, 0, 0}, "", 'N', 10, ""},
    {"Ded85Rec", {DeclSql::Money0}, 1, {21, 23, 0, 0, 0, 0, 0, 0}, "", 'N', 10, ""},
    {"Ded85Res", {DeclSql::Money0}, 1, {22, 24, 0, 0, 0, 0, 0, 0}, "", 'N', 10, ""},
    {"Ded58Rec", {DeclSql::Money0}, 1, {23, 25, 0, 0, 0, 0, 0, 0}, "", 'N', 10, ""},
    {"Ded58Res", {DeclSql::Money0}, 1, {24, 26, 0, 0, 0, 0, 0, 0}, "", 'N', 10, ""},
    {"Ded116Rec", {DeclSql::Money0}, 1, {25, 27, 0, 0, 0, 0, 0, 0}, "", 'N', 10, ""},
    {"Ded116Res", {DeclSql::Money0}, 1, {26, 28, 0, 0, 0, 0, 0, 0}, "", 'N', 10, ""},
    {"NumeA", {DeclSql::Text, 15}, 1, {29, 31, 45, 54, 56, 57, 57, 57}, "", 'C', 15, ""},
    {"PrenA", {DeclSql::Text, 15}, 1, {30, 32, 46, 55, 57, 58, 58, 58}, "PreA", 'C', 15, ""},
    {"FuncA", {DeclSql::Text, 15}, 1, {31, 33, 47, 56, 58, 59, 59, 59}, "FunctA", 'C', 15, ""},
    {"Sup", {DeclSql::Int0}, 1, {0, 0, 0, 0, 0, 0, 0, 0}, "", 'N', 0, ""},
    {"NrD", {DeclSql::Int0}, 1, {0, 0, 0, 0, 0, 0, 0, 0}, "", 'N', 0, ""},
    {"DataD", {DeclSql::Date}, 1, {0, 0, 0, 0, 0, 0, 0, 0}, "", 'N', 0, ""},
    {"Banca", {DeclSql::Text, 30}, 1, {0, 0, 0, 23, 23, 24, 24, 24}, "", 'C', 30, ""},
    {"IBAN", {DeclSql::Text, 24}, 1, {0, 0, 0, 22, 22, 23, 23, 23}, "", 'C', 24, ""},
    {"Rec", {DeclSql::Int0}, 1, {32, 34, 48, 57, 59, 60, 60, 60}, "", 'C', 1, "CASE Rec WHEN 0 THEN ' ' WHEN 1 THEN 'M' WHEN 2 THEN 'C' ELSE NULL END AS xRec"},
    {"CFAnt", {DeclSql::BigInt0}, 1, {0, 5, 5, 5, 5, 5, 5, 5}, "", 'N', 10, ""},
    {"CNPAnt", {DeclSql::BigInt0}, 1, {0, 7, 7, 7, 7, 7, 7, 7}, "CNPAAnt", 'N', 13, ""},
    {"Loc", {DeclSql::Text, 30}, 1, {6, 8, 8, 9, 9, 10, 10, 10}, "", 'C', 30, "", {UnitValue::AsKept, "AdrLoc"}},
    {"Str", {DeclSql::Text, 30}, 1, {7, 9, 9, 10, 10, 11, 11, 11}, "", 'C', 30, "", {UnitValue::AsKept, "AdrStr"}},
    {"NrA", {DeclSql::Text, 10}, 1, {8, 10, 10, 11, 11, 12, 12, 12}, "", 'C', 10, "", {UnitValue::AsKept, "AdrNr"}},
    {"Bl", {DeclSql::Text, 10}, 1, {9, 11, 11, 12, 12, 13, 13, 13}, "BL", 'C', 10, "", {UnitValue::AsKept, "AdrBL"}},
    {"Sc", {DeclSql::Text, 4}, 1, {10, 12, 12, 13, 13, 14, 14, 14}, "", 'C', 4, "", {UnitValue::AsKept, "AdrSc"}},
    {"Et", {DeclSql::Text, 2}, 1, {11, 13, 13, 14, 14, 15, 15, 15}, "", 'C', 2, "", {UnitValue::AsKept, "AdrEt"}},
    {"Ap", {DeclSql::Text, 4}, 1, {12, 14, 14, 15, 15, 16, 16, 16}, "", 'C', 4, "", {UnitValue::AsKept, "AdrAp"}},
    {"Sect", {DeclSql::Int0}, 1, {13, 15, 15, 16, 16, 17, 17, 17}, "", 'N', 1, "", {UnitValue::Number, "AdrSect"}},
    {"Jud", {DeclSql::Text, 15}, 1, {14, 16, 16, 17, 17, 18, 18, 18}, "", 'C', 15, "", {UnitValue::County, "AdrJud"}},
    {"Tel", {DeclSql::Text, 15}, 1, {0, 0, 0, 0, 0, 19, 19, 19}, "", 'N', 10, "", {UnitValue::TextOrNull, "Telefon"}},
    {"Tel", {DeclSql::None}, 1, {15, 17, 17, 18, 18, 0, 0, 0}, "", 'N', 9, ""},
    {"Fax", {DeclSql::Text, 15}, 1, {0, 0, 0, 0, 0, 20, 20, 20}, "", 'N', 10, "", {UnitValue::TextOrNull, "Fax"}},
    {"Fax", {DeclSql::None}, 1, {16, 18, 18, 19, 19, 0, 0, 0}, "", 'N', 9, ""},
    {"Mail", {DeclSql::Text, 50}, 1, {0, 0, 0, 0, 0, 21, 21, 21}, "", 'C', 50, "", {UnitValue::Mail, "Email"}},
    {"Mail", {DeclSql::None}, 1, {17, 19, 19, 20, 20, 0, 0, 0}, "", 'C', 30, ""},
    {"CPost", {DeclSql::Text, 6}, 1, {0, 0, 0, 21, 21, 22, 22, 22}, "", 'C', 6, "", {UnitValue::TextOrNull, "AdrCP"}},
    {"Tara", {DeclSql::Text, 2}, 1, {0, 0, 0, 0, 0, 9, 9, 9}, "", 'C', 2, ""},
    {"TCAV", {DeclSql::Money0}, 3, {0, 0, 0, 0, 0, 0, 0, 0}, "", 'N', 0, ""},
    {"TCAN", {DeclSql::Money0}, 3, {0, 0, 0, 0, 0, 0, 0, 0}, "", 'N', 0, ""},
    {"TCIV", {DeclSql::Money0}, 3, {0, 0, 0, 0, 0, 0, 0, 0}, "", 'N', 0, ""},
    {"TCIN", {DeclSql::Money0}, 3, {0, 0, 0, 0, 0, 0, 0, 0}, "", 'N', 0, ""},
    {"Ded", {DeclSql::Money0}, 3, {0, 0, 0, 0, 0, 0, 0, 0}, "", 'N', 0, ""},
};
// clang-format on

// The words of the employer row's columns: the window's captions ("Declaratia de Somaj
// - Angajator") and the printed chapter 2's. The subsidy pairs <X>Rec and <X>Res are the
// amounts recouped ("Recuperate") and to be refunded ("De restituit") under each act;
// the Ded pairs are those of the 2004 files.
// clang-format off
inline constexpr FieldWords kEmployerUnemploymentWords[] = {
    {"Cod_Unit",   "codul unității",                           "the unit (employer) of the row"},
    {"AD",         "anul declarației",                         "the declaration's year"},
    {"LD",         "luna declarației",                         "the declaration's month"},
    {"CF",         "cod fiscal / C.U.I.",                      "the employer's fiscal code as a number; 0 for an employer who is a person"},
    {"CNPA",       "CNP angajator",                            "the personal code of an employer who is a person; else 0"},
    {"Den",        "denumire / nume și prenume angajator",     "the employer's name"},
    {"CAEN",       "cod CAEN",                                 "the unit's activity code, typed (from the pension declaration's employer row when typed there since)"},
    {"Rj",         "registrul comerțului: județul",            "the trade register's county, from the unit's data; in no file"},
    {"Rn",         "registrul comerțului: numărul",            "the trade register's number, from the unit's data; in no file"},
    {"Ra",         "registrul comerțului: anul",               "the trade register's year, from the unit's data; in no file"},
    {"FS",         "total FS brute realizate: acceptat",       "the gross fund accepted (beside the computed one): before 2007 from the month's pay rows, from 2007 FS1 + FS2; in the files before 2007"},
    {"FS1",        "bz. calc. contr. angajator 1 (FS1)",       "the insured rows' BC with TA 1 added up (\"F.S. contr.\", the contributing fund, before 2008)"},
    {"FS2",        "bz. calc. contr. angajator 2 (FS2)",       "the insured rows' BC with TA 2 added up (\"F.S. necontr.\" before 2008)"},
    {"CAD1",       "contr. angajator 1 (CAD1)",                "FS1 at the employer's rate GetProcSom(1) (\"diminuata\" before 2008)"},
    {"CAD2",       "contr. angajator 2 (CAD2)",                "FS2 at the employer's rate GetProcSom(0) (\"nediminuata\" before 2008)"},
    {"TCAD",       "tot. contrib. datorate de angajator (TCAD)", "CAD1 + CAD2"},
    {"CAD",        "CAD",                                      "the 2006-01 file's name for TCAD, filled from it"},
    {"TCID",       "total contribuție datorată de asigurați (TCID)", "the insured rows' CID added up (ordinary contracts)"},
    {"SSRR",       "subv., scut. și red. recuperate (SSRR)",   "the recouped amounts of the subsidy pairs added up; no more than TCAD"},
    {"RP",         "rest de plată (RP)",                       "TCAD - SCA - SSRR when above 0, else 0"},
    {"RI",         "rest de încasat (RI)",                     "the amounts to be refunded added up, when TCAD - SCA is no more than SSRR; else 0"},
    {"RPI",        "RPI",                                      "a field of the 2006-01 file (place 24); no window or computation writes it"},
    {"NI",         "nr. înreg. (total contr. m-că) din CAP1",  "the number of insured rows of the month"},
    {"NA",         "număr de asigurați (CNP-uri unice) din CAP1", "the distinct personal codes of the ordinary rows"},
    {"NTA",        "număr de înreg. cu TA=2 din CAP1",         "the insured rows with TA 2 counted"},
    {"NTASCA",     "număr asig. cu TASCA = 2 din CAP1",        "the insured rows with TASCA 2 counted, from 2010-07"},
    {"SCA",        "scutire contribuție angajator (OUG 13/2010)", "the BC of the rows with TASCA 2 at the employer's rate, each TA's part rounded to whole lei, from 2010-07"},
    {"TCIDACC",    "total contribuție datorată de PF (TCIDACC)", "the CID of the rows of contract types 98 and 99 (author's rights, civil-code contracts) added up; in the file from 2010-09"},
    {"Sub80Rec",   "subvenții cf. art. 80, L 76/2002: recuperate", "typed; added into SSRR"},
    {"Sub80Res",   "subvenții cf. art. 80, L 76/2002: de restituit", "typed"},
    {"Sc80144Rec", "scutire cf. art. 80, L 76/2002: recuperate", "the exemption from the employer's contribution under art. 80, typed; added into SSRR"},
    {"Sc80144Res", "scutire cf. art. 80, L 76/2002: de restituit", "typed"},
    {"Sub85Rec",   "subvenții cf. art. 85, L 76/2002: recuperate", "typed; added into SSRR"},
    {"Sub85Res",   "subvenții cf. art. 85, L 76/2002: de restituit", "typed"},
    {"Sc85144Rec", "scutire cf. art. 85(1), L 76/2002: recuperate", "the exemption under art. 85 (1), typed; added into SSRR"},
    {"Sc85144Res", "scutire cf. art. 85(1), L 76/2002: de restituit", "typed"},
    {"Sub58Rec",   "subvenții cf. art. 7(3), OUG 58/2001: recuperate", "typed; added into SSRR"},
    {"Sub58Res",   "subvenții cf. art. 7(3), OUG 58/2001: de restituit", "typed"},
    {"Sub116Rec",  "subvenții cf. L 116/2002 și HG 1149/2002: recuperate", "typed; added into SSRR"},
    {"Sub116Res",  "subvenții cf. L 116/2002 și HG 1149/2002: de restituit", "typed"},
    {"Red9394Rec", "reduceri cf. art. 93 și 94, L 76/2002: recuperate", "the reductions of the employer's contribution, typed; added into SSRR"},
    {"Red9394Res", "reduceri cf. art. 93 și 94, L 76/2002: de restituit", "typed"},
    {"Sub17ARec",  "subvenții cf. art. 17(1/a), L 279/2005: recuperate", "typed; added into SSRR"},
    {"Sub17ARes",  "subvenții cf. art. 17(1/a), L 279/2005: de restituit", "typed"},
    {"Sub17BRec",  "subvenții cf. art. 17(1/b), L 279/2005: recuperate", "typed; added into SSRR"},
    {"Sub17BRes",  "subvenții cf. art. 17(1/b), L 279/2005: de restituit", "typed"},
    {"Sub172Rec",  "subvenții cf. art. 1, L 72/2007: recuperate", "typed, from 2007-06; added into SSRR"},
    {"Sub172Res",  "subvenții cf. art. 1, L 72/2007: de restituit", "typed, from 2007-06"},
    {"Ded80Rec",   "ded. din contr. datorată de angajator cf. art. 80, L 76/2002: recuperată", "in the 2004 files; the payroll summary prints it"},
    {"Ded80Res",   "ded. cf. art. 80, L 76/2002: de restituit", "in the 2004 files"},
    {"Ded85Rec",   "ded. din contr. datorată de angajator cf. art. 85, L 76/2002: recuperată", "in the 2004 files; the payroll summary prints it"},
    {"Ded85Res",   "ded. cf. art. 85, L 76/2002: de restituit", "in the 2004 files"},
    {"Ded58Rec",   "Ded58Rec",                                 "the 2004 files' pair named as Sub58 (OUG 58/2001); no window writes it"},
    {"Ded58Res",   "Ded58Res",                                 "the second of that pair"},
    {"Ded116Rec",  "ded. din contr. dat. de angajator cf. L 116/2002 și HG 1149/2002: recuperată", "in the 2004 files; the payroll summary prints it"},
    {"Ded116Res",  "ded. cf. L 116/2002: de restituit",        "in the 2004 files"},
    {"NumeA",      "persoana autorizată: nume",                "the authorised person's surname, from the unit's first signatory when empty"},
    {"PrenA",      "persoana autorizată: prenume",             "the authorised person's first name"},
    {"FuncA",      "persoana autorizată: funcția",             "the authorised person's title"},
    {"Sup",        "Sup",                                      "the save of the transmission page writes 0; in no file"},
    {"NrD",        "NrD",                                      "the save of the transmission page writes 0; in no file"},
    {"DataD",      "DataD",                                    "the save of the transmission page writes NULL; in no file"},
    {"Banca",      "banca",                                    "the employer's bank, from the unit's data when empty"},
    {"IBAN",       "IBAN",                                     "the employer's bank account, from the unit's account when empty"},
    {"Rec",        "declarație rectificativă",                 "0 initial, 1 'M', 2 'C' (the file's letter)"},
    {"CFAnt",      "CUI/CF anterior (dacă REC = 'C')",         "the former fiscal code of a declaration rectified with 'C'"},
    {"CNPAnt",     "CNP anterior (dacă REC = 'C')",            "the former personal code of an employer who is a person, with 'C'"},
    {"Loc",        "localitate",                               "the employer's locality, from the unit's data"},
    {"Str",        "strada",                                   "the street"},
    {"NrA",        "număr",                                    "the street number"},
    {"Bl",         "bloc",                                     "the block"},
    {"Sc",         "scara",                                    "the staircase"},
    {"Et",         "etaj",                                     "the floor"},
    {"Ap",         "apartament",                               "the flat"},
    {"Sect",       "sector",                                   "the Bucharest sector"},
    {"Jud",        "județ",                                    "the county's code as the declarations write it"},
    {"Tel",        "telefon",                                  "the telephone as text, 10 digits in the file from 2009-03, 9 before"},
    {"Fax",        "fax",                                      "the fax, as Tel"},
    {"Mail",       "e-mail",                                   "the e-mail address, 50 characters in the file from 2009-03, 30 before"},
    {"CPost",      "cod poștal",                               "the postal code"},
    {"Tara",       "țara de rezidență a angajatorului / contribuabilului nerezident", "the two-letter country code, chosen, from 2009-03"},
    {"TCAV",       "total contribuție virată de angajator",    "a figure of the declarations before 2007 that the payroll summary prints; nothing writes it"},
    {"TCAN",       "total contribuție nevirată de angajator",  "as TCAV"},
    {"TCIV",       "total contribuții individuale virate",     "as TCAV"},
    {"TCIN",       "total contribuții individuale nevirate",   "as TCAV"},
    {"Ded",        "deduceri",                                 "the deductions' total before 2007, as TCAV"},
};
// clang-format on

}  // namespace corvalt::schema
