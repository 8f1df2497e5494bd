// The fields of a declaration's table, each named once: its column and SQL type, the
// step that added it, its place, type and width in the file the declaration is handed
// in as, where the take-over fills it from, whether it is one of the figures, and its
// place and caption in the window's grid.
//
// Everything that spells the fields is derived from the rows: the schema step's
// columns, the take-over's INSERT (and the technical-unemployment edition's), the
// duplicate codes' sums and the empty rows' test, the file's layout and the statement
// that fills it, the grid's stored recordset definition, and the employer's row a month
// without one gets from the unit's data. The rows sit here, below the schema steps and
// the declarations both read them.
//
// A new field is one row, by one of two routes:
// - a field the file computes from the table's columns: no column (DeclSql::None), no
//   take-over, its place at the end of the file and its source, the SQL over the row;
//   nothing else changes;
// - a stored field: its column, and the number of the schema step that adds it (a new
//   step of the table's area, which ensures the columns of its rows: a step already run
//   keeps making the columns of its own rows and nothing else), where the take-over and
//   the technical-unemployment take-over fill it from (empty: the table's default), its
//   place at the end of the file when the file carries it, and its place in the grid.
// The stored statements of a database in use are its own: a new grid text reaches them
// by a step that writes it over the text the earlier rows give.
#pragma once

#include <QString>
#include <QStringList>

#include <algorithm>
#include <span>
#include <vector>

#include "schema/SchemaModel.h"

namespace corvalt::schema {

// The column's SQL type; "0": defaults to 0. None: a field of the grid alone.
enum class DeclSql { None, Identity, Key, Int, Int0, BigInt, BigInt0, Money0, Numeric0, Text, Date };

struct DeclType {
    DeclSql kind = DeclSql::None;
    int size = 0;   // Text: its width; Numeric0: its precision
    int scale = 0;  // Numeric0
};

// Which take-overs write the column from the template's row.
enum class TakeOverWhen {
    Never,
    Always,
    From2007,    // the suspended days, a field from 2007-01
    BudgetDays,  // the benefit days under the state budget's column (the option 0)
    CasDays,     // the same days under the pension fund's column (the option 1)
};

struct DeclFile {
    int pos = 0;                 // 1 the first field of the file; 0 not in the file
    const char* name = nullptr;  // empty: the column
    char type = 0;               // 'N' or 'C'
    int width = 0;
    int decimals = 0;
    const char* source = nullptr;            // the statement's expression for the ordinary file
    const char* techUnemployment = nullptr;  // empty: the ordinary one
    const char* professional = nullptr;      // empty: the ordinary one
};

struct DeclGrid {
    int pos = 0;                 // 1 the first column of the grid; 0 not in the grid
    const char* name = nullptr;  // empty: the column
    const char* expr = nullptr;  // empty: the table's column; else a text computed from it
    const char* caption = nullptr;
    const char* format = nullptr;
    bool shown = false;
    int width = 0;      // twips, 0: the grid's own
    int maxLength = 0;  // the in-grid editor's limit, 0: none
};

// How an employer's row is written from the unit's data (the unit row of the month):
// the value the column takes from the unit's column `source`.
enum class UnitValue {
    None,          // not from the unit's data
    Unit,          // the month's key: the unit, the year, the month
    Year,
    Month,
    FiscalCode,    // the code's digits; 0 for an employer who is a person
    PersonCnpa,    // the CNPA's digits for an employer who is a person; else 0
    Trimmed,       // the text trimmed (cut to `cut` characters when given)
    AsKept,        // the text as the unit keeps it
    BlankIfEmpty,  // the text as kept; one blank when empty
    TextOrNull,    // the text trimmed; NULL when empty (a telephone: a leading 0 stays)
    Whole,         // a whole number; 0 when missing or not one
    Number,        // a whole number; 0 when missing; a text that is not one is an error
    County,        // the county's code as the declarations write it
    Mail,          // the address, cut at 45 characters from 2009-03, at 30 before
    Constant,      // `source` itself, a number
};

struct DeclUnit {
    UnitValue form = UnitValue::None;
    const char* source = "";
    int cut = 0;
};

struct DeclField {
    const char* column = nullptr;
    DeclType sql = {};
    int since = 0;  // the schema step of the table's area that added the column
    DeclFile file = {};
    TakeOverWhen takeOver = TakeOverWhen::Never;
    const char* takeOverSource = nullptr;  // the expression over the template's row
    // A figure of the person's month: the rows of one personal code add it up, and a
    // row whose figures are all 0 is empty.
    bool figure = false;
    DeclGrid grid = {};
    DeclUnit unit = {};  // the employer's row: the value the unit's data give it
    // The technical-unemployment take-over's expression over the month's rows (Ps the
    // month row, Pn the person, Ex the extension row; "$SALMIN", "$ZINORM" the month's
    // minimum wage and working days); empty: the column keeps the table's default.
    const char* techTakeOver = "";
};

// ---- The pension declaration's insured rows, p[Arh]XA11 and the technical-unemployment
// edition p[Arh]XA11ST. "$CF", "$RJ", ... in the file's sources stand for the
// employer's identification, written in as constants; "@pXA11" in the grid's is the
// month's table.
// clang-format off
inline constexpr DeclField kInsuredPension[] = {
    // column    sql                   since  file                                                     take-over                                 figure  grid
    {"ID",       {DeclSql::Identity}, 1, {0},                                                          TakeOverWhen::Never,  "",                    false, {1,  "", "", "", "", false, 0, 0}},
    {"Cod_Unit", {DeclSql::Key}, 1, {0},                                                          TakeOverWhen::Always, "cod_unit",            false, {2,  "cod_unit", "", "", "", false, 0, 0}, {}, "Ps.Cod_Unit"},
    {"AN",       {DeclSql::Key}, 1, {1,  "", 'N', 4, 0, "AN"},                                    TakeOverWhen::Always, "AN",                  false, {3,  "", "", "", "", false, 0, 0}, {}, "Ps.Anul"},
    {"LN",       {DeclSql::Key}, 1, {2,  "", 'N', 2, 0, "LN"},                                    TakeOverWhen::Always, "LN",                  false, {4,  "", "", "", "", false, 0, 0}, {}, "Ps.Luna"},
    {"Marca",    {DeclSql::Int}, 1, {0},                                                          TakeOverWhen::Always, "marca",               false, {5,  "marca", "", "", "", false, 0, 0}, {}, "Ps.Marca"},
    {"MarcaStr", {DeclSql::None}, 1, {0},                                                          TakeOverWhen::Never,  "",                    false, {6,  "", "CAST(@pXA11.marca AS VARCHAR(10))", "Marca", "", true, 700, 0}},
    {"CF",       {DeclSql::BigInt0}, 1, {3,  "", 'N', 10, 0, "$CF"},                                  TakeOverWhen::Always, "CF",                  false, {7,  "", "", "", "", false, 0, 0}},
    {"RJ",       {DeclSql::Text, 3}, 1, {4,  "", 'C', 3, 0, "$RJ"},                                   TakeOverWhen::Always, "RJ",                  false, {8,  "", "", "", "", false, 0, 0}},
    {"RN",       {DeclSql::Int0}, 1, {5,  "", 'N', 5, 0, "$RN"},                                   TakeOverWhen::Always, "coalesce(RN, 0)",     false, {9,  "", "", "", "", false, 0, 0}},
    {"RA",       {DeclSql::Int0}, 1, {6,  "", 'N', 4, 0, "$RA"},                                   TakeOverWhen::Always, "coalesce(RA, 0)",     false, {10, "", "", "", "", false, 0, 0}},
    {"Nume",     {DeclSql::Text, 29}, 1, {7,  "NUME", 'C', 29, 0, "Nume"},                             TakeOverWhen::Always, "SUBSTR(NUME, 1, 29)", false, {11, "NUME", "", "Nume si prenume", "", true, 2800, 0}, {}, "SUBSTR(Ps.Nume_Pren,1,29)"},
    {"CNP",      {DeclSql::BigInt}, 1, {8,  "", 'N', 13, 0, "CNP"},                                  TakeOverWhen::Always, "CNP",                 false, {12, "", "", "", "", false, 0, 0}, {}, "CAST(NULLIF(TRIM(Pn.CNP),'') AS BIGINT)"},
    {"CNPStr",   {DeclSql::None}, 1, {0},                                                          TakeOverWhen::Never,  "",                    false, {13, "", "CAST(@pXA11.CNP AS VARCHAR(13))", "CNP", "", true, 1500, 13}},
    {"CM",       {DeclSql::Int0}, 1, {9,  "", 'N', 1, 0, "CASE WHEN COALESCE(CM,0)=0 THEN 0 WHEN CM=3 THEN 3 ELSE 1 END", "5", "CASE WHEN CM=7 THEN 7 ELSE 1 END"},
                                                                                                        TakeOverWhen::Always, "CM",                  false, {14, "", "", "CM", "", true, 600, 0}, {}, "5"},
    {"CV",       {DeclSql::Int0}, 1, {10, "", 'N', 1, 0, "CV"},                                    TakeOverWhen::Always, "CV",                  false, {15, "", "", "CV", "", true, 600, 1}},
    {"PE",       {DeclSql::Int0}, 1, {11, "", 'N', 1, 0, "PE"},                                    TakeOverWhen::Always, "PE",                  false, {16, "", "", "PE", "", true, 600, 1}},
    {"SOM",      {DeclSql::Int0}, 1, {12, "", 'N', 1, 0, "SOM"},                                   TakeOverWhen::Always, "SOM",                 false, {17, "", "", "SOM", "", true, 600, 1}},
    {"Norma",    {DeclSql::Int0}, 1, {26, "NORMA", 'N', 1, 0, "Norma"},                            TakeOverWhen::Always, "NORMA",               false, {18, "", "", "Norma", "", true, 600, 1}, {}, "8"},
    {"NN",       {DeclSql::Int0}, 1, {14, "", 'N', 2, 0, "COALESCE(NN,0)"},                        TakeOverWhen::Always, "COALESCE(NN,0)",      true,  {20, "", "", "", "", false, 0, 0}, {}, "Ex.ZSoTeh"},
    {"DD",       {DeclSql::Int0}, 1, {15, "", 'N', 2, 0, "COALESCE(DD,0)"},                        TakeOverWhen::Always, "DD",                  true,  {21, "", "", "", "", false, 0, 0}},
    {"SS",       {DeclSql::Int0}, 1, {16, "", 'N', 2, 0, "COALESCE(SS,0)"},                        TakeOverWhen::Always, "SS",                  true,  {22, "", "", "", "", false, 0, 0}},
    {"PP",       {DeclSql::Int0}, 1, {17, "", 'N', 2, 0, "COALESCE(PP,0)"},                        TakeOverWhen::Always, "PP",                  true,  {23, "", "", "", "", false, 0, 0}},
    {"PPD",      {DeclSql::Int0}, 1, {32, "", 'N', 2, 0, "COALESCE(PPD,0)"},                       TakeOverWhen::Always, "PPD",                 true,  {24, "", "", "", "", false, 0, 0}},
    {"PPS",      {DeclSql::Int0}, 1, {31, "", 'N', 2, 0, "COALESCE(PPS,0)"},                       TakeOverWhen::Always, "PPS",                 true,  {25, "", "", "", "", false, 0, 0}},
    {"PPT",      {DeclSql::Int0}, 1, {0},                                                          TakeOverWhen::Always, "PPT",                 true,  {26, "", "", "", "", false, 0, 0}},
    {"TT",       {DeclSql::Int0}, 1, {13, "", 'N', 2, 0, "COALESCE(TT,0)"},                        TakeOverWhen::Always, "COALESCE(TT,0)",      true,  {19, "", "", "Total zile", "", false, 0, 0}, {}, "Ex.ZSoTeh"},
    {"PPBASS",   {DeclSql::Int0}, 1, {33, "", 'N', 2, 0, "COALESCE(PPBASS,0)"},                    TakeOverWhen::BudgetDays, "PPBASS",          true,  {27, "", "", "", "", false, 0, 0}},
    {"PPCAS",    {DeclSql::Int0}, 1, {36, "", 'N', 2, 0, "COALESCE(PPCAS,0)"},                     TakeOverWhen::CasDays, "PPCAS",              true,  {28, "", "", "", "", false, 0, 0}},
    {"PPFAAMBP", {DeclSql::Int0}, 1, {34, "", 'N', 2, 0, "COALESCE(PPFAAMBP,0)"},                  TakeOverWhen::Always, "PPFAAMBP",            true,  {29, "", "", "", "", false, 0, 0}},
    {"NrZ_CFP",  {DeclSql::Int0}, 1, {38, "", 'N', 2, 0, "COALESCE(NrZ_CFP,0)"},                   TakeOverWhen::From2007, "NrZ_CFP",           true,  {30, "", "", "", "", false, 0, 0}},
    {"Ind_CS",   {DeclSql::Int0}, 1, {37, "", 'N', 1, 0, "COALESCE(Ind_CS,0)"},                    TakeOverWhen::Never,  "",                    false, {0}},
    {"TV",       {DeclSql::Money0}, 1, {18, "", 'N', 10, 0, "COALESCE(TV,0)"},                       TakeOverWhen::Always, "TV",                  true,  {31, "", "", "", "", false, 0, 0}, {}, "ROUND($SALMIN.0*Ex.ZSoTeh/$ZINORM,0)"},
    {"TVN",      {DeclSql::Money0}, 1, {19, "", 'N', 10, 0, "COALESCE(TVN,0)"},                      TakeOverWhen::Always, "TVN",                 true,  {32, "", "", "", "", false, 0, 0}, {}, "ROUND($SALMIN.0*Ex.ZSoTeh/$ZINORM,0)"},
    {"TVD",      {DeclSql::Money0}, 1, {20, "", 'N', 10, 0, "COALESCE(TVD,0)"},                      TakeOverWhen::Always, "TVD",                 true,  {33, "", "", "", "", false, 0, 0}},
    {"TVS",      {DeclSql::Money0}, 1, {21, "", 'N', 10, 0, "COALESCE(TVS,0)"},                      TakeOverWhen::Always, "TVS",                 true,  {34, "", "", "", "", false, 0, 0}},
    {"CASAT",    {DeclSql::Money0}, 1, {22, "", 'N', 9, 0, "COALESCE(CASAT,0)"},                     TakeOverWhen::Always, "CASAT",               true,  {35, "", "", "CASAT", "#0", true, 1000, 10}},
    {"CASTOT",   {DeclSql::Money0}, 1, {23, "", 'N', 9, 0, "COALESCE(CASTOT,0)"},                    TakeOverWhen::Always, "CASTOT",              true,  {36, "", "", "CASTOT", "#0", true, 1000, 10}},
    {"BASS",     {DeclSql::Money0}, 1, {24, "", 'N', 9, 0, "COALESCE(BASS,0)"},                      TakeOverWhen::Always, "BASS",                true,  {37, "", "", "BASS", "#0", true, 1000, 10}},
    {"FAAMBP",   {DeclSql::Money0}, 1, {35, "", 'N', 9, 0, "COALESCE(FAAMBP,0)"},                    TakeOverWhen::Always, "FAAMBP",              true,  {38, "", "", "", "", false, 0, 0}},
    {"AjutDeces",{DeclSql::Money0}, 1, {0},                                                          TakeOverWhen::Never,  "",                    true,  {0}},
    {"CNPA",     {DeclSql::BigInt0}, 1, {25, "", 'N', 13, 0, "$CNPA"},                                TakeOverWhen::Always, "CNPA",                false, {0}},
    {"TIPD",     {DeclSql::Text, 1}, 1, {27, "TipD", 'C', 1, 0, "CASE WHEN COALESCE(TRIM(TIPD),'') IN ('','0') THEN '' ELSE 'R' END"},
                                                                                                        TakeOverWhen::Never,  "",                    false, {39, "", "", "", "", false, 0, 0}},
    {"TIPR",     {DeclSql::Text, 1}, 1, {28, "TipR", 'C', 1, 0, "TIPR"},                              TakeOverWhen::Never,  "",                    false, {40, "", "", "TipR", "", true, 600, 0}},
    {"NumeAnt",  {DeclSql::Text, 29}, 1, {29, "", 'C', 29, 0, "NUMEANT"},                              TakeOverWhen::Never,  "",                    false, {41, "", "", "Nume anterior", "", true, 2000, 0}},
    {"CNPAnt",   {DeclSql::BigInt}, 1, {30, "", 'N', 13, 0, "CNPANT"},                               TakeOverWhen::Never,  "",                    false, {42, "", "", "CNP anterior", "", true, 1500, 0}},
};
// clang-format on

// ---- The pension declaration's employer row, p[Arh]XA12 and the technical-unemployment
// edition p[Arh]XA12ST, with the employer's file. "pXA11." in the file's sources
// names the summary of the month's insured rows, "$PCAMBP" the month's work-accident
// rate, "$TELEFON" the telephone's digits. The window shows the row in boxes of its own;
// a month without the row gets it from the unit's data (each row's `unit`).
// clang-format off
inline constexpr DeclField kEmployerPension[] = {
    {"Cod_Unit", {DeclSql::Key}, 1, {0}, TakeOverWhen::Never, "", false, {0}, {UnitValue::Unit}},
    {"AN", {DeclSql::Key}, 1, {1, "", 'N', 4, 0, "pXA12.AN"}, TakeOverWhen::Never, "", false, {0}, {UnitValue::Year}},
    {"LN", {DeclSql::Key}, 1, {2, "", 'N', 2, 0, "pXA12.LN"}, TakeOverWhen::Never, "", false, {0}, {UnitValue::Month}},
    {"Den", {DeclSql::Text, 30}, 1, {6, "", 'C', 29, 0, "pXA12.DEN"}, TakeOverWhen::Never, "", false, {0}, {UnitValue::Trimmed, "DenUnit", 30}},
    {"CF", {DeclSql::BigInt0}, 1, {7, "", 'N', 10, 0, "pXA12.CF"}, TakeOverWhen::Never, "", false, {0}, {UnitValue::FiscalCode, "CodFiscal"}},
    {"CNPA", {DeclSql::BigInt0}, 1, {34, "", 'N', 13, 0, "pXA12.CNPA"}, TakeOverWhen::Never, "", false, {0}, {UnitValue::PersonCnpa, "CNPA"}},
    {"Rj", {DeclSql::Text, 3}, 1, {8, "RJ", 'C', 3, 0, "pXA12.RJ", "", "'$'"}, TakeOverWhen::Never, "", false, {0}, {UnitValue::Trimmed, "Rj"}},
    {"Rn", {DeclSql::Int0}, 1, {9, "RN", 'N', 5, 0, "pXA12.RN"}, TakeOverWhen::Never, "", false, {0}, {UnitValue::Whole, "Rn"}},
    {"Ra", {DeclSql::Int0}, 1, {10, "RA", 'N', 4, 0, "pXA12.RA"}, TakeOverWhen::Never, "", false, {0}, {UnitValue::Whole, "Ra"}},
    {"AngPersFiz", {DeclSql::Int}, 1, {0}, TakeOverWhen::Never, "", false, {0}},
    {"Accept_NrM", {DeclSql::Int0}, 1, {0}, TakeOverWhen::Never, "", false, {0}, {UnitValue::Constant, "1"}},
    {"Accept145", {DeclSql::Int0}, 1, {0}, TakeOverWhen::Never, "", false, {0}, {UnitValue::Constant, "0"}},
    {"NrM", {DeclSql::Numeric0, 10, 2}, 1, {11, "", 'N', 8, 2, "pXA11.NRM", "pXA12.NRM", ""}, TakeOverWhen::Never, "", false, {0}, {UnitValue::Constant, "0"}},
    {"FS", {DeclSql::Money0}, 1, {12, "", 'N', 13, 0, "pXA11.TV", "pXA12.FS", ""}, TakeOverWhen::Never, "", false, {0}, {UnitValue::Constant, "0"}},
    {"FSN", {DeclSql::Money0}, 1, {13, "", 'N', 13, 0, "pXA11.TVN", "pXA12.FSN", ""}, TakeOverWhen::Never, "", false, {0}, {UnitValue::Constant, "0"}},
    {"FSD", {DeclSql::Money0}, 1, {14, "", 'N', 13, 0, "pXA11.TVD", "pXA12.FSD", ""}, TakeOverWhen::Never, "", false, {0}, {UnitValue::Constant, "0"}},
    {"FSS", {DeclSql::Money0}, 1, {15, "", 'N', 13, 0, "pXA11.TVS", "pXA12.FSS", ""}, TakeOverWhen::Never, "", false, {0}, {UnitValue::Constant, "0"}},
    {"TBASS", {DeclSql::Money0}, 1, {95, "", 'N', 13, 0, "pXA12.TBASS", "", "0"}, TakeOverWhen::Never, "", false, {0}},
    {"TBASS_N", {DeclSql::Money0}, 1, {96, "", 'N', 13, 0, "pXA12.TBASS_N", "", "0"}, TakeOverWhen::Never, "", false, {0}},
    {"TBASS_D", {DeclSql::Money0}, 1, {97, "", 'N', 13, 0, "pXA12.TBASS_D", "", "0"}, TakeOverWhen::Never, "", false, {0}},
    {"TBASS_S", {DeclSql::Money0}, 1, {98, "", 'N', 13, 0, "pXA12.TBASS_S", "", "0"}, TakeOverWhen::Never, "", false, {0}},
    {"CASS", {DeclSql::Money0}, 1, {16, "", 'N', 13, 0, "pXA11.CASAT", "pXA12.CASS", ""}, TakeOverWhen::Never, "", false, {0}},
    {"CASAn", {DeclSql::Money0}, 1, {17, "CASAN", 'N', 13, 0, "pXA12.CASAN", "", "0"}, TakeOverWhen::Never, "", false, {0}},
    {"CASAn_CM", {DeclSql::Money0}, 1, {99, "CASAN_CM", 'N', 13, 0, "pXA12.CASAN_CM", "", "0"}, TakeOverWhen::Never, "", false, {0}},
    {"CASTotAsig", {DeclSql::Money0}, 1, {0}, TakeOverWhen::Never, "", false, {0}},
    {"BASSAsig", {DeclSql::Money0}, 1, {0}, TakeOverWhen::Never, "", false, {0}},
    {"AjutDeces", {DeclSql::Money0}, 1, {0}, TakeOverWhen::Never, "", false, {0}},
    {"BASS", {DeclSql::Money0}, 1, {18, "", 'N', 13, 0, "pXA12.BASS", "", "0"}, TakeOverWhen::Never, "", false, {0}},
    {"CASS145", {DeclSql::Money0}, 1, {19, "", 'N', 13, 0, "pXA12.CASS145", "", "0"}, TakeOverWhen::Never, "", false, {0}, {UnitValue::Constant, "0"}},
    {"CASVir", {DeclSql::Money0}, 1, {20, "CASVIR", 'N', 13, 0, "pXA12.CASVIR", "", "0"}, TakeOverWhen::Never, "", false, {0}, {UnitValue::Constant, "0"}},
    {"CAAMBP", {DeclSql::Money0}, 1, {35, "", 'N', 13, 0, "pXA12.CAAMBP", "", "0"}, TakeOverWhen::Never, "", false, {0}},
    {"NrCazBoala", {DeclSql::Int0}, 1, {48, "NrCazB", 'N', 5, 0, "pXA12.NrCazBOALA", "", "0"}, TakeOverWhen::Never, "", false, {0}},
    {"NrZPBoala", {DeclSql::Int0}, 1, {56, "NrPpB", 'N', 6, 0, "pXA12.NrZPBOALA", "", "0"}, TakeOverWhen::Never, "", false, {0}},
    {"NrCazAMBP", {DeclSql::Int0}, 1, {49, "NrCazA", 'N', 5, 0, "pXA12.NrCazAMBP", "", "0"}, TakeOverWhen::Never, "", false, {0}},
    {"NrZPAMBP", {DeclSql::Int0}, 1, {57, "NrPpA", 'N', 6, 0, "pXA12.NrZPAMBP", "", "0"}, TakeOverWhen::Never, "", false, {0}},
    {"NrCazPI", {DeclSql::Int0}, 1, {50, "NrCazP", 'N', 5, 0, "pXA12.NrCazPI", "", "0"}, TakeOverWhen::Never, "", false, {0}},
    {"NrZPPI", {DeclSql::Int0}, 1, {58, "NrPpP", 'N', 6, 0, "pXA12.NrZPPI", "", "0"}, TakeOverWhen::Never, "", false, {0}},
    {"NrCazSL", {DeclSql::Int0}, 1, {51, "NrCazL", 'N', 5, 0, "pXA12.NrCazSL", "", "0"}, TakeOverWhen::Never, "", false, {0}},
    {"NrZPSL", {DeclSql::Int0}, 1, {59, "NrPpL", 'N', 6, 0, "pXA12.NrZPSL", "", "0"}, TakeOverWhen::Never, "", false, {0}},
    {"NrCazIC", {DeclSql::Int0}, 1, {52, "NrCazI", 'N', 5, 0, "pXA12.NrCazIC", "", "0"}, TakeOverWhen::Never, "", false, {0}},
    {"NrZPIC", {DeclSql::Int0}, 1, {60, "NrPpI", 'N', 6, 0, "pXA12.NrZPIC", "", "0"}, TakeOverWhen::Never, "", false, {0}},
    {"NrCazCC", {DeclSql::Int0}, 1, {53, "NrCazC", 'N', 5, 0, "pXA12.NrCazCC", "", "0"}, TakeOverWhen::Never, "", false, {0}},
    {"NrZPCC", {DeclSql::Int0}, 1, {61, "NrPpC", 'N', 6, 0, "pXA12.NrZPCC", "", "0"}, TakeOverWhen::Never, "", false, {0}},
    {"NrCazAD", {DeclSql::Int0}, 1, {54, "NrCazD", 'N', 5, 0, "pXA12.NrCazAD", "", "0"}, TakeOverWhen::Never, "", false, {0}},
    {"NrCazRM", {DeclSql::Int0}, 1, {55, "NrCazR", 'N', 5, 0, "pXA12.NrCazRM", "", "0"}, TakeOverWhen::Never, "", false, {0}},
    {"NrZPRM", {DeclSql::Int0}, 1, {62, "NrPpR", 'N', 6, 0, "pXA12.NrZPRM", "", "0"}, TakeOverWhen::Never, "", false, {0}},
    {"SumaBoala", {DeclSql::Money0}, 1, {63, "SumaB", 'N', 12, 0, "pXA12.SumaBOALA", "", "0"}, TakeOverWhen::Never, "", false, {0}},
    {"SumaAMBP", {DeclSql::Money0}, 1, {64, "SumaA", 'N', 12, 0, "pXA12.SumaAMBP", "", "0"}, TakeOverWhen::Never, "", false, {0}},
    {"SumaPI", {DeclSql::Money0}, 1, {65, "SumaP", 'N', 12, 0, "pXA12.SumaPI", "", "0"}, TakeOverWhen::Never, "", false, {0}},
    {"SumaSL", {DeclSql::Money0}, 1, {66, "SumaL", 'N', 12, 0, "pXA12.SumaSL", "", "0"}, TakeOverWhen::Never, "", false, {0}},
    {"SumaIC", {DeclSql::Money0}, 1, {67, "SumaI", 'N', 12, 0, "pXA12.SumaIC", "", "0"}, TakeOverWhen::Never, "", false, {0}},
    {"SumaCC", {DeclSql::Money0}, 1, {68, "SumaC", 'N', 12, 0, "pXA12.SumaCC", "", "0"}, TakeOverWhen::Never, "", false, {0}},
    {"SumaAD", {DeclSql::Money0}, 1, {69, "SumaD", 'N', 12, 0, "pXA12.SumaAD", "", "0"}, TakeOverWhen::Never, "", false, {0}},
    {"SumaRM", {DeclSql::Money0}, 1, {70, "SumaR", 'N', 12, 0, "pXA12.SumaRM", "", "0"}, TakeOverWhen::Never, "", false, {0}},
    {"TipD", {DeclSql::Text, 1}, 1, {47, "", 'C', 1, 0, "CASE WHEN COALESCE(TRIM(pXA12.TIPD),'') IN ('','0') THEN '' ELSE 'R' END"}, TakeOverWhen::Never, "", false, {0}},
    {"SNume", {DeclSql::Text, 50}, 1, {0}, TakeOverWhen::Never, "", false, {0}},
    {"SPrenume", {DeclSql::Text, 50}, 1, {0}, TakeOverWhen::Never, "", false, {0}},
    {"SFunc", {DeclSql::Text, 50}, 1, {0}, TakeOverWhen::Never, "", false, {0}},
    {"TPP", {DeclSql::Int0}, 1, {72, "", 'N', 6, 0, "pXA12.TPP", "", "0"}, TakeOverWhen::Never, "", false, {0}},
    {"TPPA", {DeclSql::Int0}, 1, {74, "", 'N', 6, 0, "pXA12.TPPA", "", "0"}, TakeOverWhen::Never, "", false, {0}},
    {"PCAMBP", {DeclSql::Numeric0, 18, 4}, 1, {73, "", 'N', 5, 3, "$PCAMBP", "0", "0"}, TakeOverWhen::Never, "", false, {0}},
    {"CASS145A", {DeclSql::Money0}, 1, {75, "", 'N', 13, 0, "pXA12.CASS145A", "", "0"}, TakeOverWhen::Never, "", false, {0}},
    {"PFAAMBP", {DeclSql::Money0}, 1, {76, "", 'N', 13, 0, "pXA12.PFAAMBP", "", "0"}, TakeOverWhen::Never, "", false, {0}},
    {"NrCazIT", {DeclSql::Int0}, 1, {77, "", 'N', 5, 0, "pXA12.NRCAZIT", "", "0"}, TakeOverWhen::Never, "", false, {0}},
    {"NrPPIT", {DeclSql::Int0}, 1, {81, "NrPpIT", 'N', 6, 0, "pXA12.NRPPIT", "", "0"}, TakeOverWhen::Never, "", false, {0}},
    {"NrCazTT", {DeclSql::Int0}, 1, {78, "", 'N', 5, 0, "pXA12.NRCAZTT", "", "0"}, TakeOverWhen::Never, "", false, {0}},
    {"NrPPTT", {DeclSql::Int0}, 1, {82, "NrPpTT", 'N', 6, 0, "pXA12.NRPPTT", "", "0"}, TakeOverWhen::Never, "", false, {0}},
    {"NrCazRT", {DeclSql::Int0}, 1, {79, "", 'N', 5, 0, "pXA12.NRCAZRT", "", "0"}, TakeOverWhen::Never, "", false, {0}},
    {"NrPPRT", {DeclSql::Int0}, 1, {83, "NrPpRT", 'N', 6, 0, "pXA12.NRPPRT", "", "0"}, TakeOverWhen::Never, "", false, {0}},
    {"NrCazCurs", {DeclSql::Int0}, 1, {80, "NrCazCC", 'N', 5, 0, "pXA12.NRCAZCurs", "", "0"}, TakeOverWhen::Never, "", false, {0}},
    {"NrPPCC", {DeclSql::Int0}, 1, {84, "NrPpCC", 'N', 6, 0, "pXA12.NRPPCC", "", "0"}, TakeOverWhen::Never, "", false, {0}},
    {"TSumaIT", {DeclSql::Money0}, 1, {91, "", 'N', 12, 0, "pXA12.TSumaIT", "", "0"}, TakeOverWhen::Never, "", false, {0}},
    {"SumaIT", {DeclSql::Money0}, 1, {85, "", 'N', 12, 0, "pXA12.SUMAIT", "", "0"}, TakeOverWhen::Never, "", false, {0}},
    {"TSumaTT", {DeclSql::Money0}, 1, {92, "", 'N', 12, 0, "pXA12.TSumaTT", "", "0"}, TakeOverWhen::Never, "", false, {0}},
    {"SumaTT", {DeclSql::Money0}, 1, {86, "", 'N', 12, 0, "pXA12.SUMATT", "", "0"}, TakeOverWhen::Never, "", false, {0}},
    {"TSumaRT", {DeclSql::Money0}, 1, {93, "", 'N', 12, 0, "pXA12.TSumaRT", "", "0"}, TakeOverWhen::Never, "", false, {0}},
    {"SumaRT", {DeclSql::Money0}, 1, {87, "", 'N', 12, 0, "pXA12.SUMART", "", "0"}, TakeOverWhen::Never, "", false, {0}},
    {"TSumaCC", {DeclSql::Money0}, 1, {94, "", 'N', 12, 0, "pXA12.TSumaCC", "", "0"}, TakeOverWhen::Never, "", false, {0}},
    {"SumaCurs", {DeclSql::Money0}, 1, {88, "SumaCC", 'N', 12, 0, "pXA12.SUMACurs", "", "0"}, TakeOverWhen::Never, "", false, {0}},
    {"FAMBPV", {DeclSql::Money0}, 1, {89, "", 'N', 13, 0, "pXA12.FAMBPV", "", "0"}, TakeOverWhen::Never, "", false, {0}},
    {"Datorat", {DeclSql::Int0}, 1, {90, "", 'N', 1, 0, "1", "0", "0"}, TakeOverWhen::Never, "", false, {0}},
    {"Contr_CM", {DeclSql::Money0}, 1, {100, "CONTR_CM", 'N', 13, 0, "pXA12.CONTR_CM", "", "0"}, TakeOverWhen::Never, "", false, {0}},
    {"A_Loca", {DeclSql::Text, 21}, 1, {36, "", 'C', 21, 0, "pXA12.A_LOCA"}, TakeOverWhen::Never, "", false, {0}, {UnitValue::Trimmed, "AdrLoc"}},
    {"A_Str", {DeclSql::Text, 21}, 1, {37, "", 'C', 21, 0, "pXA12.A_STR"}, TakeOverWhen::Never, "", false, {0}, {UnitValue::Trimmed, "AdrStr"}},
    {"A_Nr", {DeclSql::Text, 7}, 1, {38, "", 'C', 7, 0, "pXA12.A_NR"}, TakeOverWhen::Never, "", false, {0}, {UnitValue::Trimmed, "AdrNr"}},
    {"A_Bl", {DeclSql::Text, 5}, 1, {39, "", 'C', 5, 0, "pXA12.A_BL"}, TakeOverWhen::Never, "", false, {0}, {UnitValue::Trimmed, "AdrBl"}},
    {"A_Sc", {DeclSql::Text, 4}, 1, {40, "", 'C', 4, 0, "pXA12.A_SC"}, TakeOverWhen::Never, "", false, {0}, {UnitValue::Trimmed, "AdrSc"}},
    {"A_Et", {DeclSql::Text, 2}, 1, {41, "", 'C', 2, 0, "pXA12.A_ET"}, TakeOverWhen::Never, "", false, {0}, {UnitValue::Trimmed, "AdrEt"}},
    {"A_Ap", {DeclSql::Text, 4}, 1, {42, "", 'C', 4, 0, "pXA12.A_AP"}, TakeOverWhen::Never, "", false, {0}, {UnitValue::Trimmed, "AdrAp"}},
    {"Telefon", {DeclSql::Text, 15}, 1, {43, "", 'N', 10, 0, "$TELEFON"}, TakeOverWhen::Never, "", false, {0}, {UnitValue::TextOrNull, "Telefon"}},
    {"A_Sect", {DeclSql::Int0}, 1, {45, "", 'N', 2, 0, "pXA12.A_SECT"}, TakeOverWhen::Never, "", false, {0}, {UnitValue::Whole, "AdrSect"}},
    {"E_mail", {DeclSql::Text, 45}, 1, {46, "E-mail", 'C', 45, 0, "pXA12.E_MAIL"}, TakeOverWhen::Never, "", false, {0}, {UnitValue::Trimmed, "Email"}},
    {"NrF", {DeclSql::Int0}, 1, {21, "", 'N', 3, 0, "pXA12.NRF"}, TakeOverWhen::Never, "", false, {0}},
    {"A_Jud", {DeclSql::Text, 3}, 1, {44, "", 'C', 3, 0, "pXA12.A_JUD"}, TakeOverWhen::Never, "", false, {0}, {UnitValue::Trimmed, "CodJud"}},
    {"CodCaen", {DeclSql::Text, 4}, 1, {71, "CodCAEN", 'C', 4, 0, "pXA12.CODCAEN"}, TakeOverWhen::Never, "", false, {0}},
    {"DCZZ", {DeclSql::Int0}, 1, {3, "DcZZ", 'N', 2, 0, "pXA12.DCZZ"}, TakeOverWhen::Never, "", false, {0}},
    {"DCLL", {DeclSql::Int0}, 1, {4, "DcLL", 'N', 2, 0, "pXA12.DCLL"}, TakeOverWhen::Never, "", false, {0}},
    {"DCAA", {DeclSql::Int0}, 1, {5, "DcAA", 'N', 4, 0, "pXA12.DCAA"}, TakeOverWhen::Never, "", false, {0}},
    {"B1", {DeclSql::Text, 16}, 1, {22, "", 'C', 16, 0, "pXA12.B1"}, TakeOverWhen::Never, "", false, {0}},
    {"F1", {DeclSql::Text, 16}, 1, {23, "", 'C', 16, 0, "pXA12.F1"}, TakeOverWhen::Never, "", false, {0}},
    {"C1", {DeclSql::Text, 35}, 1, {24, "", 'C', 35, 0, "pXA12.C1"}, TakeOverWhen::Never, "", false, {0}},
    {"B2", {DeclSql::Text, 16}, 1, {25, "", 'C', 16, 0, "pXA12.B2"}, TakeOverWhen::Never, "", false, {0}},
    {"F2", {DeclSql::Text, 16}, 1, {26, "", 'C', 16, 0, "pXA12.F2"}, TakeOverWhen::Never, "", false, {0}},
    {"C2", {DeclSql::Text, 35}, 1, {27, "", 'C', 35, 0, "pXA12.C2"}, TakeOverWhen::Never, "", false, {0}},
    {"B3", {DeclSql::Text, 16}, 1, {28, "", 'C', 16, 0, "pXA12.B3"}, TakeOverWhen::Never, "", false, {0}},
    {"F3", {DeclSql::Text, 16}, 1, {29, "", 'C', 16, 0, "pXA12.F3"}, TakeOverWhen::Never, "", false, {0}},
    {"C3", {DeclSql::Text, 35}, 1, {30, "", 'C', 35, 0, "pXA12.C3"}, TakeOverWhen::Never, "", false, {0}},
    {"B4", {DeclSql::Text, 16}, 1, {31, "", 'C', 16, 0, "pXA12.B4"}, TakeOverWhen::Never, "", false, {0}},
    {"F4", {DeclSql::Text, 16}, 1, {32, "", 'C', 16, 0, "pXA12.F4"}, TakeOverWhen::Never, "", false, {0}},
    {"C4", {DeclSql::Text, 35}, 1, {33, "", 'C', 35, 0, "pXA12.C4"}, TakeOverWhen::Never, "", false, {0}},
};
// clang-format on

// ---- The unemployment declaration's insured rows, p[Arh]XA1: a file (chapter 1) and a
// grid whose fields change with the declaration's format, a take-over whose INSERT
// changes with the template's period.
struct UnemploymentField {
    const char* column = nullptr;
    DeclType sql = {};
    int since = 0;  // the unemployment area's step that added the column
    // The file: the field's place in the formats 2004-01, 2004-08, 2007-01, 2009-03 and
    // 2010-07 (0: not in that format), its name (empty: the column), type and width.
    int filePlace[5] = {};
    const char* fileName = nullptr;
    char fileType = 0;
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
    const char* gridExpr = nullptr;
    const char* caption = nullptr;
    const char* format = nullptr;
    int inGrid[3] = {};
    int fieldSize = 0;
    const char* choice = nullptr;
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

// ---- The labour-inspectorate declaration's row of the month, p[Arh]XITM, handed in as
// one line of values separated by commas.

// How the line writes a value.
enum class LineValue {
    Month,         // the month in two digits, the year as it is, quoted
    Number,        // its plain form; empty for none
    AsStored,      // the text quoted
    BlankIfEmpty,  // the text quoted, one blank when empty
    County,        // the county's code in two digits, quoted
    LiqCounty,     // the same for a unit in bankruptcy, else one blank
    Date,          // three values: the day, the month and the year; 0 0 0 for none
};

struct InspectorateField {
    const char* column = nullptr;
    DeclType sql = {};
    int since = 0;      // the declarations area's step that added the column
    int linePlace = 0;  // the value's place in the line (0: not in it); a date takes three
    LineValue form = {};
    bool commaAllowed = false;         // a text the window lets a comma into
    const char* unitSource = nullptr;  // the unit row's column the month's new row copies; empty: none
};

// clang-format off
inline constexpr InspectorateField kInspectorate[] = {
    // column     sql                   since line form                      comma  unit's column
    {"Cod_Unit",  {DeclSql::Key},       1, 0,  LineValue::Number,       false, ""},
    {"An",        {DeclSql::Key},       1, 2,  LineValue::Month,        false, ""},
    {"Ln",        {DeclSql::Key},       1, 1,  LineValue::Month,        false, ""},
    // The line's third value is the CNPA for an employer who is a person.
    {"CF",        {DeclSql::BigInt0},   1, 3,  LineValue::Number,       false, ""},
    {"CNPA",      {DeclSql::BigInt0},   1, 0,  LineValue::Number,       false, ""},
    {"Pref",      {DeclSql::Int0},      1, 4,  LineValue::Number,       false, ""},
    {"Den",       {DeclSql::Text, 50},  1, 5,  LineValue::AsStored,     false, "DenUnit"},
    {"Suf",       {DeclSql::Int0},      1, 6,  LineValue::Number,       false, ""},
    {"CodJud",    {DeclSql::Int0},      1, 7,  LineValue::County,       false, ""},
    {"Loc",       {DeclSql::Text, 30},  1, 8,  LineValue::AsStored,     false, "AdrLoc"},
    {"Sect",      {DeclSql::Int0},      1, 9,  LineValue::Number,       false, ""},
    {"Str",       {DeclSql::Text, 30},  1, 10, LineValue::AsStored,     false, "AdrStr"},
    {"Nr",        {DeclSql::Text, 10},  1, 11, LineValue::AsStored,     false, "AdrNr"},
    {"Bl",        {DeclSql::Text, 10},  1, 12, LineValue::BlankIfEmpty, false, "AdrBl"},
    {"Sc",        {DeclSql::Text, 10},  1, 13, LineValue::BlankIfEmpty, false, "AdrSc"},
    {"Ap",        {DeclSql::Text, 10},  1, 14, LineValue::BlankIfEmpty, false, "AdrAp"},
    {"CP",        {DeclSql::Text, 10},  1, 15, LineValue::BlankIfEmpty, false, "AdrCP"},
    {"Tel",       {DeclSql::Text, 10},  1, 16, LineValue::BlankIfEmpty, false, "Telefon"},
    {"Banca",     {DeclSql::Text, 30},  1, 18, LineValue::AsStored,     false, "Banca"},
    {"IBAN",      {DeclSql::Text, 24},  1, 19, LineValue::AsStored,     false, "ContBancar"},
    {"eMail",     {DeclSql::Text, 50},  1, 17, LineValue::BlankIfEmpty, false, "Email"},
    {"CodProc",   {DeclSql::Int0},      1, 21, LineValue::Number,       false, ""},
    {"Rectif",    {DeclSql::Int0},      1, 20, LineValue::Number,       false, ""},
    {"NrAng",     {DeclSql::Int0},      1, 22, LineValue::Number,       false, ""},
    {"FS",        {DeclSql::Money0},    1, 23, LineValue::Number,       false, ""},
    {"ComDat",    {DeclSql::Money0},    1, 24, LineValue::Number,       false, ""},
    {"ComAch",    {DeclSql::Money0},    1, 25, LineValue::Number,       false, ""},
    {"ComDatIni", {DeclSql::Money0},    1, 26, LineValue::Number,       false, ""},
    {"ComAchIni", {DeclSql::Money0},    1, 27, LineValue::Number,       false, ""},
    {"NRep",      {DeclSql::Text, 20},  1, 28, LineValue::AsStored,     true,  ""},
    {"PRep",      {DeclSql::Text, 20},  1, 29, LineValue::AsStored,     true,  ""},
    {"FRep",      {DeclSql::Text, 20},  1, 30, LineValue::AsStored,     true,  ""},
    {"Falim",     {DeclSql::Int0},      1, 31, LineValue::Number,       false, ""},
    {"DataIncL",  {DeclSql::Date},      1, 45, LineValue::Date,         false, ""},
    {"CFL",       {DeclSql::BigInt0},   1, 32, LineValue::Number,       false, ""},
    {"DenL",      {DeclSql::Text, 50},  1, 33, LineValue::BlankIfEmpty, false, ""},
    {"CodJudL",   {DeclSql::Int0},      1, 34, LineValue::LiqCounty,    false, ""},
    {"LocL",      {DeclSql::Text, 30},  1, 35, LineValue::BlankIfEmpty, false, ""},
    {"SectL",     {DeclSql::Int0},      1, 36, LineValue::Number,       false, ""},
    {"StrL",      {DeclSql::Text, 30},  1, 37, LineValue::BlankIfEmpty, false, ""},
    {"NrL",       {DeclSql::Text, 10},  1, 38, LineValue::BlankIfEmpty, false, ""},
    {"BlL",       {DeclSql::Text, 10},  1, 39, LineValue::BlankIfEmpty, false, ""},
    {"ScL",       {DeclSql::Text, 10},  1, 40, LineValue::BlankIfEmpty, false, ""},
    {"ApL",       {DeclSql::Text, 10},  1, 41, LineValue::BlankIfEmpty, false, ""},
    {"CPL",       {DeclSql::Text, 10},  1, 42, LineValue::BlankIfEmpty, false, ""},
    {"TelL",      {DeclSql::Text, 10},  1, 44, LineValue::BlankIfEmpty, false, ""},
    {"eMailL",    {DeclSql::Text, 50},  1, 43, LineValue::BlankIfEmpty, false, ""},
};
// clang-format on

// ---- The unemployment declaration's employer row, p[Arh]XA2, and its file (chapter 2),
// whose fields change with the format. A field an earlier format carried in another
// name or width is a row of its own after its column's, of the file alone (its kind
// None), filled from the column. A month without the row gets the employer's columns
// from the unit's data (each row's `unit`).
struct UnemploymentEmployerField {
    const char* column = nullptr;  // a field of the file alone: its name
    DeclType sql = {};
    int since = 0;  // the unemployment area's step that added the column
    // The field's place in the formats 2004-01, 2004-08, 2006-01, 2007-01, 2007-06,
    // 2009-03, 2010-07 and 2010-09 (0: not in that format), its name (empty: the
    // column), type and width, and the statement's expression (empty: the column).
    int filePlace[8] = {};
    const char* fileName = nullptr;
    char fileType = 0;
    int fileWidth = 0;
    const char* fileSource = nullptr;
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

// ---- The health-insurance and sick-leave declarations' tables, p[Arh]XAs3a ... p[Arh]XAsCMStag.
// Each file is handed in in the forms of its periods: a field's place in each form (0:
// not in it). A field of the file alone (an employer's constant, a value of a joined
// table, a width an earlier form had) is a row of its own of the kind None, named after
// the file's field. "$CF", "$CNPA", "$RJ", "$RN", "$RA", "$NREP", "$PREP" in the file's
// sources stand for the fund's employer identification, "$ID13" for the identifier as a
// text of 13 and "$PERIOD" for the month's year x 12 + month, written in as constants.
struct HealthFile {
    int place[4] = {};           // the table's forms, in the order its comment gives them
    const char* name = nullptr;  // empty: the column
    char type = 0;               // 'N', 'C' or 'D'
    int width = 0;
    int decimals = 0;
    const char* source = nullptr;  // the statement's expression
};

// How the grid's editor treats a field.
enum HealthGridFlag : int { GridCapitals = 1, GridReadOnly = 2, GridMayBeEmpty = 4, GridLeftAligned = 8 };

struct HealthGrid {
    int pos = 0;                    // 1 the first field of the window's rows; 0 not in them
    const char* expr = nullptr;     // the statement's item; empty: the table's column
    const char* caption = nullptr;  // empty: none
    const char* format = nullptr;   // empty: none
    int width = 0;                  // twips, 0: the grid's own
    bool shown = false;
    int flags = 0;                 // HealthGridFlag
    const char* mask = nullptr;    // the editor's input mask; empty: none
    const char* choice = nullptr;  // the choice list; empty: none
};

struct HealthField {
    const char* column = nullptr;  // a field of the file or of the grid alone: its name
    DeclType sql = {};
    int since = 0;  // the step of the declarations-health area that added the column
    HealthFile file = {};
    // The take-over's expression over the month's pay rows; empty: not written.
    const char* takeOverSource = nullptr;
    bool summed = false;  // the rows of one personal code add it up
    HealthGrid grid = {};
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

// ---- Derived for the schema

// The column of a row (of any of the tables); a grid's field has none (its kind None).
template <typename Row>
Column DeclColumn(const Row& f, const QString& identity = QString()) {
    const QString n = QLatin1String(f.column);
    const QString zero = QStringLiteral("0");
    switch (f.sql.kind) {
    case DeclSql::Identity: return Identity(identity.isEmpty() ? n : identity);
    case DeclSql::Key: return Int(n).required();
    case DeclSql::Int: return Int(n);
    case DeclSql::Int0: return Int(n).byDefault(zero);
    case DeclSql::BigInt: return BigInt(n);
    case DeclSql::BigInt0: return BigInt(n).byDefault(zero);
    case DeclSql::Money0: return Money(n).byDefault(zero);
    case DeclSql::Numeric0: return Numeric(n, f.sql.size, f.sql.scale).byDefault(zero);
    case DeclSql::Text: return Text(n, f.sql.size);
    case DeclSql::Date: return DateCol(n);
    case DeclSql::None: break;
    }
    return Column{};
}

// The columns the step `step` of the table's area adds, in the rows' order; the
// identity column under the edition's own name.
template <typename Rows>
void AddDeclColumns(Table& t, const Rows& fields, int step, const QString& identity = QString()) {
    for (const auto& f : fields)
        if (f.sql.kind != DeclSql::None && f.since == step) t.add(DeclColumn(f, identity));
}

// The rows that have a place by `place` (0: none), in the order of their places.
template <typename Row, typename Place>
std::vector<const Row*> DeclOrdered(std::span<const Row> fields, Place place) {
    std::vector<const Row*> out;
    for (const Row& f : fields)
        if (place(f) > 0) out.push_back(&f);
    std::stable_sort(out.begin(), out.end(), [&place](const Row* a, const Row* b) { return place(*a) < place(*b); });
    return out;
}

// The rows of the grid (of the fields added up to the step `upTo`), in its order.
inline std::vector<const DeclField*> DeclGridFields(std::span<const DeclField> fields, int upTo) {
    return DeclOrdered(fields, [upTo](const DeclField& f) { return f.since <= upTo ? f.grid.pos : 0; });
}

inline QString DeclGridName(const DeclField& f) {
    return QLatin1String(*f.grid.name ? f.grid.name : f.column);
}

// One field of a stored recordset definition.
inline QString DeclGridFieldXml(const QString& name, const DeclGrid& g) {
    QString x = QStringLiteral("\t<Field Name='") + name + QStringLiteral("'>\r\n");
    if (*g.caption)
        x += QStringLiteral("\t\t<Caption><![CDATA[") + QLatin1String(g.caption) + QStringLiteral("]]></Caption>\r\n");
    if (*g.format)
        x += QStringLiteral("\t\t<FormatString>") + QLatin1String(g.format) + QStringLiteral("</FormatString>\r\n");
    if (!g.shown) x += QStringLiteral("\t\t<Visible>0</Visible>\r\n");
    QString properties;
    auto property = [&properties](const char* pname, int value) {
        properties += QStringLiteral("\t\t\t<Property>\r\n\t\t\t\t<Name>") + QLatin1String(pname) +
                      QStringLiteral("</Name>\r\n\t\t\t\t<Value>") + QString::number(value) +
                      QStringLiteral("</Value>\r\n\t\t\t</Property>\r\n");
    };
    if (g.width > 0) property("DisplayWidth", g.width);
    if (g.maxLength > 0) property("MaxLength", g.maxLength);
    if (!properties.isEmpty())
        x += QStringLiteral("\t\t<Properties>\r\n") + properties + QStringLiteral("\t\t</Properties>\r\n");
    return x + QStringLiteral("\t</Field>\r\n");
}

inline QString DeclRecordsetXml(const QString& sql, const QString& fields) {
    return QStringLiteral("<DBRecordset>\r\n<SQLStatement><![CDATA[") + sql +
           QStringLiteral("]]></SQLStatement>\r\n<Fields>\r\n") + fields + QStringLiteral("</Fields>\r\n</DBRecordset>");
}

// The grid's stored definition over the month's table `table` ("@pXA11"): every field
// of the grid, the month's WHERE, "{ORDER}" after it.
inline QString DeclGridDefinition(std::span<const DeclField> fields, int upTo, const QString& table) {
    QStringList select;
    QString xml;
    for (const DeclField* f : DeclGridFields(fields, upTo)) {
        const QString name = DeclGridName(*f);
        select << (*f->grid.expr ? QLatin1String(f->grid.expr) + QStringLiteral(" AS ") + name
                                 : table + QLatin1Char('.') + name);
        xml += DeclGridFieldXml(name, f->grid);
    }
    return DeclRecordsetXml(QStringLiteral("SELECT ") + select.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") +
                                table + QStringLiteral(" WHERE %1.cod_unit=@CodUnit AND %1.AN=@AN AND %1.LN=@LN {ORDER}")
                                            .arg(table),
                            xml);
}

// ---- The unemployment declaration's insured grid: the stored definition of the grid in
// the format `format` (0 before 2007, 1 from 2007-01, 2 from 2009-03), of the fields
// added up to the step `upTo`.
inline QString UnemploymentGridFieldXml(const UnemploymentField& f, int format) {
    const char* choice = format == 2 ? f.choice2009 : f.choice;
    QString x = QStringLiteral("\t<Field Name='") + QLatin1String(f.column) + QStringLiteral("'>\r\n");
    if (*f.caption) x += QStringLiteral("\t\t<Caption><![CDATA[") + QLatin1String(f.caption) + QStringLiteral("]]></Caption>\r\n");
    if (*f.format) x += QStringLiteral("\t\t<FormatString>") + QLatin1String(f.format) + QStringLiteral("</FormatString>\r\n");
    if (*choice)
        x += QStringLiteral("\t\t<Style>2</Style>\r\n\t\t<StyleData><![CDATA[") + QLatin1String(choice) +
             QStringLiteral("]]></StyleData>\r\n");
    x += QStringLiteral("\t\t<Properties>\r\n");
    auto property = [&x](const char* name, int value) {
        x += QStringLiteral("\t\t\t<Property>\r\n\t\t\t\t<Name>") + QLatin1String(name) +
             QStringLiteral("</Name>\r\n\t\t\t\t<Value>") + QString::number(value) +
             QStringLiteral("</Value>\r\n\t\t\t</Property>\r\n");
    };
    property("InGrid", f.inGrid[format]);
    if (f.fieldSize > 0) property("FieldSize", f.fieldSize);
    x += QStringLiteral("\t\t</Properties>\r\n\t</Field>\r\n");
    return x;
}

inline QString UnemploymentGridDefinition(std::span<const UnemploymentField> fields, int format, int upTo) {
    const auto shown = DeclOrdered(fields, [upTo](const UnemploymentField& f) { return f.since <= upTo ? f.gridPos : 0; });
    QStringList select;
    QString xml;
    for (const UnemploymentField* f : shown) {
        select << (*f->gridExpr ? QLatin1String(f->gridExpr) + QStringLiteral(" AS ") + QLatin1String(f->column)
                                : QLatin1String(f->column));
        xml += UnemploymentGridFieldXml(*f, format);
    }
    return DeclRecordsetXml(QStringLiteral("SELECT ") + select.join(QStringLiteral(", ")) +
                                QStringLiteral(" FROM @pXA1 WHERE Cod_Unit=@CodUnit AND AD=@AN AND LD=@LN {ORDER}"),
                            xml);
}

}  // namespace corvalt::schema
